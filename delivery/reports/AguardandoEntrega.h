#pragma once
// The printed bills awaiting delivery and those delivered, by client: the filter's selection
// (every CNPJ, date and branch a parameter; the CNPJ root a prefix with its own wildcards
// escaped), the client-side order, the two dot-matrix reports, the coloured page report of
// the bills awaiting delivery and its spreadsheet.

#include "delivery/reports/ConsultasDeEficiencia.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace cv::data { struct DataPacket; }
namespace cv::office { struct Sheet; }
namespace cv::print { class Report; class RowSource; class TextJob; struct TextSettings; }

namespace cv::delivery::aguardando {

using eficiencia::Selecao;

enum class Tela { AguardandoEntrega, Entregues, Grafico };
enum class TipoDeCliente { Todos, PorRemetente, PorDestinatario };

inline constexpr auto Todas = "TODAS";
inline constexpr auto MensagemDoCliente =
    "Favor Escolher um Cliente ou Desmarque essa opção para a impressão de todos os Clietnes!";
inline constexpr auto MensagemVazia = "Não há Conhecimentos para os dados informado!";

struct Filtro {
    Tela tela = Tela::AguardandoEntrega;
    QString filial = QLatin1String(Todas);    // as chosen: "TODAS" or "01-CPS"
    QString destino = QLatin1String(Todas);   // not on the delivered screen
    std::optional<QDate> inicio, fim;          // only checked dates filter (the page report always both)
    QString ordem;                             // the "Ordem de Saida" / "Sub-Totais por" choice
    TipoDeCliente cliente = TipoDeCliente::Todos;
    QString cnpj;                              // as the masked edit holds it
    bool baseCnpj = false;
    bool naoEntregues = false;                 // delivered screen: "Lista Conhecimentos não Entregue"
    QDate hoje;                                // page report: the server's day for the delay
};

// The client check: a client choice whose CNPJ holds no digit.
bool faltaCliente(const Filtro &f);
// The selection the screen sends to DataSetProvider_Geral.
Selecao selecao(const Filtro &f);

struct Conhecimento {
    QString cidade, uf, filialLancamento, controle, remetente, destinatario, cifFob, filialOrigem, conhecimento, sigla,
        codigoDaOcorrencia, cnpjRemetente, cnpjDestinatario;
    QDateTime emissao, entrega, previsao;
    double frete = 0;
    // the latest occurrence
    QDateTime dataDaOcorrencia, lancamentoDaOcorrencia;
    QString descricao, solucionada, historico;
    // the page report's
    QString notaFiscal;
    std::optional<int> atraso;
};
QList<Conhecimento> conhecimentos(const data::DataPacket &p);
// The client-side order of the rows by the choice: sender, consignee, number or emission; a
// stable sort, so the reports, the page report and its spreadsheet read the same order.
void ordena(data::DataPacket &p, const QString &ordem);

// "PERIODO DE a A b", "PERIODO A PARTIR DE a", "PERIODO ATE b", "PERIODO - NAO INFORMADO".
QString textoDoPeriodo(const std::optional<QDate> &inicio, const std::optional<QDate> &fim);

struct Cabecalho {
    QString empresa;
    QDate hoje;                 // the workstation's
    QString ordem, filial, destino, nomeDoCliente;   // nomeDoCliente empty: every client
    std::optional<QDate> inicio, fim;
    bool naoEntregues = false;
};

// 66 x 158 at 20 cpi, Rima, through the spooler, previewed at the window's zoom.
print::TextSettings configuracaoDoTexto(const QString &titulo);
void imprimeAguardando(print::TextJob &job, const Cabecalho &c, const QList<Conhecimento> &l);
// Grouped by sender (order "REMETENTE") or consignee, each group with its "SUB-TOTAIS".
void imprimeEntregues(print::TextJob &job, const Cabecalho &c, const QList<Conhecimento> &l);

// ---- the page report and its spreadsheet ----
struct CabecalhoDoGrafico {
    QString empresa, endereco, cidade;
    QString filial, destino, ordem, tipoDeRelatorio;
    QDate inicio, fim;
    QDateTime impressoEm;       // the workstation's
    QDate dataDoServidor;       // the forecast's colour
};
// A4 landscape; `linhas` is read while the report prepares.
std::unique_ptr<print::Report> relatorioGrafico(const CabecalhoDoGrafico &c, print::RowSource *linhas);
// Whether a row prints red: late (a delay above zero); the forecast by the server's day.
bool atrasado(const QVariant &atraso);
bool previsaoVencida(const QVariant &previsao, const QDate &dataDoServidor);

office::Sheet planilha(const data::DataPacket &p);
// The spreadsheet in the installation folder, and the message when it cannot be written.
QString arquivoDaPlanilha(const QString &pasta);
QString mensagemDaPlanilha(const QString &arquivo);
inline constexpr auto PerguntaDaPlanilha = "Deseja Gerar uma Planilha Excel do Relatório?";

namespace consultas {
inline constexpr auto Filiais = "Select Filial,Sigla from Filial where Filial<>:Filial Order By Filial";
inline constexpr auto RazaoSocial = "Select RazaoSocial from Cliente where Cnpj=:P0";
} // namespace consultas

} // namespace cv::delivery::aguardando
