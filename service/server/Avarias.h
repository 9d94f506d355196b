#pragma once
// The damage processes on the operational server:
//   - DataSetProvider_Avaria: the damage view (the process widened by its bill, trip and delivery
//     list, read-only) with the editable damaged invoices and the bill's invoices; its three modes
//     statements of their own. Lancamento numbered per branch (12 digits), Filial the session's;
//     one process per bill of lading ("UNI"), indemnified party its sender or recipient; a line's
//     invoice one of the bill's; ValorDaIndenizacao the sum of the lines, kept by the server in the
//     same transaction; a process other than "ABERTA" takes no change; Situacao, Pagamento, the
//     value and the payable key only the server's methods write;
//   - DataSetProvider_ConsultaCTe: the bill look-up of the damage screen;
//   - gerarPagamentoDeAvaria / deletarCadastroDeAvaria: the two methods, all or nothing;
//   - the payable's last instalment paid: the process becomes "PAGAMENTO EFETUADO".

#include "appserver/db/Providers.h"

#include <QDate>
#include <QString>

namespace cv::service::server {

inline constexpr auto AvariaAberta = "ABERTA";
inline constexpr auto AvariaAguardandoPagamento = "AGUARDANDO PAGAMENTO";
inline constexpr auto AvariaPagamentoEfetuado = "PAGAMENTO EFETUADO";

db::ProviderDef provedorAvaria();
db::ProviderDef provedorConsultaCTe();
db::TableRule regraDasAvarias();

// Throws ErroDaAvaria only through the payable writer; answers false for every refusal the
// screen words itself (no rule, not open, nothing to pay), writing nothing.
bool gerarPagamentoDeAvaria(db::Connection &c, const QString &filial, const QString &lancamento, const QString &filialDaSessao,
                            const QDateTime &agora);
bool deletarCadastroDeAvaria(db::Connection &c, const QString &filial, const QString &lancamento, const QString &filialDaSessao);
// The pay method's notice: the process whose payable this is, paid on `data`.
void avariaPaga(db::Connection &c, const QString &filialLancamento, const QString &controle, const QDate &data);

} // namespace cv::service::server
