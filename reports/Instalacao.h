#pragma once
// Installation-specific rules of the management reports, each one named predicate over the
// session record (the installation name, trimmed, compared exactly).

#include "shell/Config.h"

namespace cv::reports::instalacao {

// The bills per origin and destination start on the flat listing by number.
inline bool emitidosPorFilialSemQuebra(const shell::TConfig &c) { return c.NomeFantasia.trimmed() == QLatin1String("CABRUNEL"); }

// A client's movement leaves out the bills to the anonymous consignee ("00.000.000/0000-00") of
// counter sales; the stored name is compared whole, blanks included.
inline bool movimentoSemConsignatarioAnonimo(const shell::TConfig &c) { return c.NomeFantasia == QLatin1String("ZEMBA"); }
// A client's movement opens with the series "UNI" only, until a client is chosen.
inline bool movimentoComSerieUni(const shell::TConfig &c) { return c.NomeFantasia.trimmed() == QLatin1String("FENDRAL"); }
// A client's movement is offered as a spreadsheet after it is printed or mailed.
inline bool movimentoEmPlanilha(const shell::TConfig &c) { return c.NomeFantasia.trimmed() == QLatin1String("ZANQUESA"); }

// The origin and destination report by registration date names each payer with its sender's city.
inline bool origemComCidadeDoRemetente(const shell::TConfig &c) { return c.NomeFantasia.trimmed() == QLatin1String("ZEMBA"); }

} // namespace cv::reports::instalacao
