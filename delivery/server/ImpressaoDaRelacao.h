#pragma once
// The delivery-list printouts' part of the application server: the list as the printouts read
// it (DataSetProvider_RelacaoDeEntrega, set by ConsultaRelacaoDeEntrega) and the mark of a list
// printed (AtualizaSituacaoRE).

#include "appserver/db/Providers.h"

#include <QStringList>

namespace cv::db { class Connection; }

namespace cv::delivery::server {

inline constexpr auto ProviderRelacaoDeEntrega = "DataSetProvider_RelacaoDeEntrega";

// The screens that print lists: the entry screens, the print screen and the vehicle search.
QStringList telasQueImprimemRE();

db::ProviderDef providerDeRelacaoDeEntrega();

enum class MarcaDaImpressao { Marcada, NaoEncontrada, OutraSituacao, SemItens };
// A list of `filialDaSessao` awaiting printing with at least one item becomes "DOCUMENTO
// IMPRESSO"; any other list is left as it is and the answer says why. Throws
// data::RemoteError("denied") for a list of another branch.
MarcaDaImpressao atualizaSituacaoRE(db::Connection &c, const QString &filialDaSessao, const QString &filial,
                                    const QString &serie, const QString &numero);

// On the demo company's database: the printing list menu row, and bills, invoices and a pickup on
// the demo lists awaiting printing and printed.
void semeiaImpressaoDeDemonstracao(db::Connection &c);

} // namespace cv::delivery::server
