#pragma once
// The service invoices' part of the application server: the invoice with its items, item
// complements, instalments and observation links (operational server), the query method that
// prepares its list per kind, the service, unit and billing-condition registers, and the
// numbering of their keys.

#include "appserver/db/Providers.h"

#include <QStringList>

namespace cv::invoices::server {

inline constexpr auto ProviderNotaFiscalDeServico = "DataSetProvider_NotaFiscalDeServico";
inline constexpr auto ProviderServico = "DataSetProvider_Servico";
inline constexpr auto ProviderUnidadeMedida = "DataSetProvider_UnidadeMedida";
inline constexpr auto ProviderCondicaoDeFaturamento = "DataSetProvider_CondicaoDeFaturamento";
// the general data server's copies the invoice screen reads
inline constexpr auto ProviderCondicaoDeFaturamen = "DataSetProvider_CondicaoDeFaturamen";
inline constexpr auto ProviderConsultaCondFatur = "DataSetProvider_ConsultaCondFatur";

// Counters of the server's numbering; the invoice's takes "." + its FilialLancamento.
inline constexpr auto ContadorDaNotaDeServico = "NotaFiscalDeServico.Controle";
inline constexpr auto ContadorDoServico = "Servico.CodigoDoServico";
inline constexpr auto ContadorDaCondicao = "CondicaoDeFaturamento.CodigoDeFaturamento";

db::ProviderDef providerDeNotaFiscalDeServico();
// The service invoice and its rows are written only through its provider and the numbering and
// printing methods; client SQL only reads them.
db::TableRule regraDasNotasDeServico();
db::ProviderDef providerDeServico();
db::ProviderDef providerDeUnidadeMedida();
db::ProviderDef providerDeCondicaoDeFaturamento(const char *nome, bool somenteLeitura);
db::ProviderDef providerDeConsultaCondFatur();

struct SelecaoDeNotas {
    QString sql;
    cv::data::Params params;
};
// What ConsultaNotaFiscalServico prepares from its eight texts for a session of `filial`:
// "0" the branch's invoices without number, "1" one number, "2" the issue dates from the 4th
// to the 5th text (dd/mm/yyyy, both days whole), "3" the client's CNPJ (3rd text) in those
// dates. Throws cv::data::RemoteError("check") for an unknown kind or a date that is no date.
SelecaoDeNotas selecaoDeNotasDeServico(const QStringList &argumentos, const QString &filial);

// Brings a counter past the numeric codes already stored in `tabela`.`coluna` (rows made by
// hand or before the counter existed). Needs the caller's write transaction.
void acertaContador(db::Connection &c, const QString &contador, const QString &tabela, const QString &coluna);

// The demo company's series, units, services, billing conditions and menu rows (the observations
// are the outgoing invoices' and start empty).
void semeiaNotasDeServico(db::Connection &c);

} // namespace cv::invoices::server
