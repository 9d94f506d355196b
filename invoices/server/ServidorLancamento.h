#pragma once
// The invoice entry's part of the application server: the bill-of-lading provider with its
// nested detail rows and server-given Controle, the guards every writer of a bill meets, and
// the party and pickup providers the entry opens.

#include "appserver/db/Providers.h"

namespace cv::db { class Connection; }

namespace cv::invoices::server {

inline constexpr auto ProviderConhecimento = "DataSetProvider_Conhecimento";
inline constexpr auto ProviderResponsavelPeloFrete = "DataSetProvider_ResponsavelPeloFrete";
inline constexpr auto ProviderMostrarColeta = "DataSetProvider_MostrarColeta";

inline constexpr auto MensagemCteEnviado = "CT-e já enviado ao SEFAZ não pode mais ser alterado!";
inline constexpr auto MensagemCancelado = "Este Conhecimento foi Cancelado e não poderá ser Excluido!";
inline constexpr auto MensagemImpresso = "Este Conhecimento foi Impresso e não poderá ser Excluido!";
inline constexpr auto MensagemAgrupado = "Conhecimento foi Agrupado e não poderá ser Excluido";

// DataSetProvider_Conhecimento: one bill by FilialLancamento + Controle with its nine nested
// details. A new bill gets Controle from its branch's counter (12 digits) whatever the
// workstation sent, and a Conhecimento equal to the workstation's placeholder takes it too;
// FilialLancamento and Usuario come from the session; every detail row is stored under the
// bill's key; a packet is stored whole or not at all.
db::ProviderDef providerDeConhecimento();

// What only the server's methods write on a bill (SEFAZ's answer, the CT-e numbering, the batch
// and the remote sending): the entry's provider refuses them, with a change of the key, of the
// number of a CT-e ("UNI") and of another branch's bill.
const QStringList &colunasDoServidorNoConhecimento();

// The next Controle of a bill entered at `filialLancamento`, from the counter the provider uses
// (12 digits), for every other writer of new bills. Needs the caller's write transaction.
QString proximoControleDoConhecimento(db::Connection &c, const QString &filialLancamento);
// For a bill stored with a Controle of its own (a seed, an import): the counter moves past it.
void avancaControleDoConhecimento(db::Connection &c, const QString &filialLancamento, const QString &controle);

// Every provider, the generic one included, for CONHECIMENTO and ConhecimentoNotaFiscal: neither
// a "UNI" bill whose stored CodigoDoErroCte SEFAZ will not take again nor its invoices change,
// and a bill stored as cancelled, printed or grouped is not deleted. Through
// DataSetProvider_Conhecimento no detail of a locked bill changes either.
db::TableRule regraDoConhecimentoTravado();

// The bill and its detail tables are written only through DataSetProvider_Conhecimento (its
// server key, stamps and guards) and by server methods; every other provider is refused.
db::TableRule regraDoConhecimentoSoPeloProvider();

// The refusal text for a row of `table` (CONHECIMENTO or one of its details) of the bill
// FilialLancamento + Controle, read from the stored rows; empty when allowed.
QString recusaDoConhecimento(db::Connection &c, const QString &table, bool exclusao, const QString &filialLancamento,
                             const QString &controle);

db::ProviderDef providerDeResponsavelPeloFrete();
db::ProviderDef providerDeMostrarColeta();

// Reference rows the entry's lists show on the demo database (product "00000" and the rest).
// Idempotent.
void semeiaLancamento(db::Connection &c);

} // namespace cv::invoices::server
