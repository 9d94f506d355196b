#pragma once
// The pickup order's dot-matrix layouts as tables (codes 0001, 0002, 0003, 0004, 0005, 0007,
// 0008, 0009 and 1000), and the print data they read from the holder: the loaded order, its
// nested lists, the installation's rules as named predicates and the look-ups through the
// holder's general dataset (sector, branch of the city, vehicle, the server's time).

#include "pickups/ImprimeOrdemDeColeta.h"

#include <QString>

namespace cv::print::layout {
class DataSetLayoutSource;
struct TextLayout;
} // namespace cv::print::layout

namespace cv::pickups {

class TForm_Col;

// The table of a text layout code; null for a code that has none.
const print::layout::TextLayout *layoutDeTextoDaColeta(const QString &codigo);
// The dispatcher's entry for a text layout code: prints its table over the holder.
LayoutDeColeta layoutDeTextoParaImpressao(const QString &codigo);

// Predicates and look-ups of the layouts over the holder, for the installation in the session
// record. Look-ups run once per print.
void preparaFonteDaColeta(print::layout::DataSetLayoutSource &fonte, TForm_Col &form);

// The second firm's legal name that layout 0001 prints at the installation of two firms, for
// its branch "02": installation data, a setting (CARROVELOX_RAZAO_SOCIAL_SEGUNDA_FIRMA in the
// environment) with an empty default.
QString razaoSocialDaSegundaFirma();
void defineRazaoSocialDaSegundaFirma(const QString &razaoSocial);

} // namespace cv::pickups
