#pragma once
// The complaints on the general data server (licence identity):
//   - DataSetProvider_ClienteTipoReclamacao: codes from the numbering ("001" on, never "000");
//     "000" is the system's and neither deleted nor changed; ColetaOuCtrc one of CTRC, COLETA, AMBOS;
//   - DataSetProvider_Reclamacao: the complaint with its two nested line sets, each search mode a
//     statement of its own; Controle numbered per branch, FilialLancamento, the recording stamps
//     and the document key the server's; an information request stored concluded at its opening;
//     Situacao and the conclusion stamps change only through ConcluirReclamacao and
//     CancelarReclamacao, so no save (a stale copy) reopens an ended complaint; a deletion only
//     of an open complaint addressed to the session's branch, with its lines;
//   - concluiReclamacao / cancelaReclamacao: the two methods, the row locked, true only for an
//     open complaint addressed to the session's branch, stamped with its login and the server's clock.

#include "appserver/db/Providers.h"

#include <QDateTime>
#include <QString>

namespace cv::service::server {

inline constexpr auto AguardandoSolucao = "AGUARDANDO SOLUCAO";
inline constexpr auto Solucionada = "SOLUCIONADA";
inline constexpr auto Cancelada = "CANCELADA";

db::ProviderDef provedorTiposDeReclamacao();
db::TableRule regraDosTipos();
db::ProviderDef provedorReclamacao();
db::TableRule regraDasReclamacoes();

struct QuemEncerra {
    QString login, filial;
    QDateTime agora;
};
bool concluiReclamacao(db::Connection &c, const QString &filialLancamento, const QString &controle, const QuemEncerra &quem);
bool cancelaReclamacao(db::Connection &c, const QString &filialLancamento, const QString &controle, const QuemEncerra &quem);

} // namespace cv::service::server
