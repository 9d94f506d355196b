#pragma once
// The vehicle departure reports: the delivery lists of a period one by one, or counted per
// vehicle. Their selections, conditions and page heading are the fleet's departures count's
// (registers/RelatoriosFrota.h); no widgets here.

#include "delivery/reports/ConsultasDeEficiencia.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "registers/RelatoriosFrota.h"

#include <functional>

namespace cv::delivery::saidas {

enum class Relatorio { PorRelacao, PorVeiculo };

// Order: the list's 0 plate, 1 driver, 2 list, 3 emission; the count's 0 count (fewest first),
// 1 driver, 2 plate. Kind 0 own, 1 aggregated, 2 all; `ativo` (count only) 0 active, 1 inactive,
// 2 all. The list takes printed and written-off lists, the count printed ones only.
eficiencia::Selecao selecao(Relatorio r, int ordem, int tipo, int ativo, const QDate &inicio, const QDate &fim);

// 66 x 132 at 17 cpi in the preview; "Grafico", or "Epson" codes when the count goes to a file.
print::TextSettings configuracao(Relatorio r, bool emArquivo);
void imprime(print::TextJob &job, Relatorio r, const data::DataPacket &linhas, const registers::OpcoesRelatorioSaidas &o,
             const std::function<void(int)> &progresso = {});
// The count as the text printer's export writes it: "Relatório de Saídas.TXT".
print::PlainTextOptions opcoesDoArquivo();

// "PROPRIO", "AGREGADO" or nothing, from `ProprioParticular`.
QString tipoDoVeiculo(const QString &proprioParticular);

} // namespace cv::delivery::saidas
