#pragma once
// Page layouts of the fleet's dot-matrix reports, over the rows of their queries, and the
// per-vehicle work of the advanced search. No widgets: the screens run the queries, hand the rows
// in and close the job.

#include "platform/data/Provider.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

namespace cv::data { struct DataPacket; class ProviderConnection; }
namespace cv::print { class TextJob; }

namespace cv::registers {

// Vehicle report (133 columns): vehicles grouped by the branch they serve.
struct OpcoesRelatorioVeiculos {
    QString dataHora;     // the server's date and time, as printed on line 1
    QString ordenacao;    // the ordering's caption
    bool sintetico = false;
};
QString SqlRelatorioVeiculos(int ordenacao);   // 0 "Placa", 1 driver + type, 2 type + driver
// `progresso` is told the number of rows printed so far.
void ImprimeRelatorioVeiculos(print::TextJob &job, const data::DataPacket &veiculos, const OpcoesRelatorioVeiculos &o,
                              const std::function<void(int)> &progresso = {});

// Departures and last changes (132 columns).
struct OpcoesRelatorioSaidas {
    QString razaoSocial, endereco, cidadeUf;
    QString ordenacao, tipoDeVeiculo;
    QDate inicio, fim;
};
// Query text for the choices: ordering 0 quantity, 1 driver's name, 2 plate; tipo 0 own, 1 aggregated,
// 2 all; ativo 0 active, 1 inactive, 2 all. The parameters come from ParametrosDeSaidas.
QString SqlRelatorioSaidas(int ordenacao, int tipo, int ativo);

// What every departures report shares, the fleet's and the delivery lists': the conditions of
// the vehicle kind and of the active state (-1: not asked), and the parameters of the period
// (the whole final day), of the list states and of those conditions.
QString CondicoesDeSaidas(int tipo, int ativo);
data::Params ParametrosDeSaidas(const QDate &inicio, const QDate &fim, const QStringList &situacoes, int tipo, int ativo);
// The page heading's lines 1 to 4: the title at 40 and the page label at `colunaDaPagina` with
// the number ("000") at 130, the address, order, city, vehicle kind and period, the rule; the
// lines other than the address's in `estilo`.
void CabecalhoDeSaidas(print::TextJob &job, const OpcoesRelatorioSaidas &o, const QString &titulo, const QString &rotuloDaPagina,
                       int colunaDaPagina, int estilo);
void ImprimeRelatorioSaidas(print::TextJob &job, const data::DataPacket &saidas, const OpcoesRelatorioSaidas &o,
                            const std::function<void(int)> &progresso = {});

// Where one vehicle stands: its latest delivery list that is neither cancelled nor waiting to be
// printed, its departures since `desde`, and its status ("Carregado", "Vazio", ...).
struct SituacaoDoVeiculo {
    int qtdeSaidas = 0;
    QString filial, serie, relacaoDeEntrega, emissao, status;
};
SituacaoDoVeiculo CalculaSituacao(data::ProviderConnection *c, const QString &placa, const QString &veiculoAtivo, const QDate &desde);

} // namespace cv::registers
