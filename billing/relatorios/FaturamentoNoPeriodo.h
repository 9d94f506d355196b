#pragma once
// The two dot-matrix reports of a period's billing: every duplicata of the invoices issued in it,
// its value under "A VISTA" (bearer "001") or "A PRAZO" (any other or none), and the sum of the
// duplicatas per bearer by issue, due or settlement date. Each page prints the server's date,
// read once a page.

#include "billing/relatorios/DuplicatasAbertas.h"
#include "platform/print/TextJob.h"

#include <functional>

namespace cv::billing::relatorios {

enum class OrdemPorEmissao { Fatura, Sacado, Portador, Emissao };
// "Fatura", "Sacado", "Portador", "Emissão"
QString textoDaOrdem(OrdemPorEmissao o);

Selecao selecaoPorEmissao(const QDate &inicio, const QDate &fim, OrdemPorEmissao ordem);
// 66 x 132 at 17 cpi with preview, titled "Relatório de Faturas por Emissão".
print::TextSettings folhaPorEmissao();
// Writes the pages into `job` (open); `passo` runs before each row.
void imprimePorEmissao(print::TextJob &job, const data::DataPacket &linhas, const QDate &inicio, const QDate &fim, OrdemPorEmissao ordem,
                       const QString &razaoSocial, const std::function<QDate()> &dataDoServidor,
                       const std::function<void()> &passo = {});

enum class DataDoResumo { Emissao, Vencimento, Liquidacao };
// "Emissão da Duplicata", "Venciemento da Duplicata", "Liquidação da Duplicata"
QString textoDoResumo(DataDoResumo d);

Selecao selecaoDoResumo(const QString &empresa, const QDate &inicio, const QDate &fim, DataDoResumo tipo);
// 66 x 130 at 10 cpi on the graphic printer, with preview, titled "Resumo de Faturamento por Portador".
print::TextSettings folhaDoResumo();
void imprimeResumo(print::TextJob &job, const data::DataPacket &linhas, const QDate &inicio, const QDate &fim, DataDoResumo tipo,
                   const QString &razaoSocial, const std::function<QDate()> &dataDoServidor);

} // namespace cv::billing::relatorios
