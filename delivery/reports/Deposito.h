#pragma once
// The bills lying in a branch's deposit (a row of CONHECIMENTOAEMBARCAR "AGUARDANDO EMBARQUE" or
// "AGUARDANDO ENTREGA"): who may see which branch on each screen, the selections the server's
// DataSetProvider_NotasNoDeposito serves, and the dot-matrix lists of the deposit screens.
// Every branch and state travels as a parameter.

#include "delivery/reports/ConsultasDeEficiencia.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace cv::data { struct DataPacket; }
namespace cv::print { class TextJob; struct TextSettings; }

namespace cv::delivery::deposito {

using eficiencia::Selecao;

inline constexpr auto AguardandoEntrega = "AGUARDANDO ENTREGA";
inline constexpr auto AguardandoEmbarque = "AGUARDANDO EMBARQUE";
inline constexpr auto Todas = "TODAS";
inline constexpr auto AguardandoCalculo = "AGUARDANDO CALCULO";

// The screen a selection is for; each has its own rule for who sees every branch.
enum class Relatorio {
    Indisponibilizar, NotasNoDeposito, ComDestinoAEstaFilial, AguardandoEntrega, PesoPorDestino,
    // the depot lists of two carrier installations, one row per bill
    DepositoCabrunel, DepositoZNQ
};
// The name the wire carries ("NOTASNODEPOSITO", ...) and back; nullopt for an unknown one.
QString nomeDoRelatorio(Relatorio r);
std::optional<Relatorio> relatorioDoNome(const QString &nome);
// The menu row (Form) of the screen, whose right the selection asks.
QString telaDoRelatorio(Relatorio r);

// Kept to the session's branch: a user whose trimmed login is neither "MASTER" nor
// "ADMINISTRADOR", unless his level is "9" (making unavailable), "3" (the deposit list), "3" or
// "9" (bills to this branch). The weight and awaiting-delivery lists restrict nobody.
bool restritoAFilial(Relatorio r, const QString &login, const QString &nivel);

struct Pedido {
    Relatorio relatorio = Relatorio::NotasNoDeposito;
    // Making unavailable and awaiting delivery: the branch holding the bills (FilialAtual); the
    // deposit list: the origin (FilialLancamento); bills to this branch and weights: the
    // destination.
    QString filial;
    // The deposit list: the destination, "TODAS" for every one; bills to this branch: the origin.
    QString outra;
    // Making unavailable: "AGUARDANDO ENTREGA" or "AGUARDANDO EMBARQUE". The Cabrunel list: the
    // shipment type ("ANBOS" for both); the ZNQ list: "AGUARDANDO CALCULO" for only the bills
    // whose freight waits for its calculation.
    QString situacao;
    bool ordemDeCadastro = false;   // instalacao::ordemDeCadastroNoDeposito
    // The carriers' lists, put in by the server: the ZNQ installation's rule
    // (instalacao::depositoDaZNQ) and the session's branch.
    bool depositoDaZNQ = false;
    QString filialDaSessao;
};
// The request as a restricted user may make it: his own branch in place of the one he is kept to.
Pedido restringe(Pedido p, const QString &login, const QString &nivel, const QString &filialDaSessao);
// The selection of a request as given (restringe first on the server). The deposit list, the
// bills to this branch and the awaiting delivery give one row per invoice of a bill (a bill
// without invoices one row), its invoices together and in number order.
Selecao selecao(const Pedido &p);

// ---- the printouts' rows ----
struct NotaNoDeposito {
    QString filialLancamento, controle, filialAtual, filialDestino, siglaDestino, serie, conhecimento, remetente,
        destinatario, cidade, uf, cidadeEntrega, ufEntrega, notaFiscal;
    QDateTime emissao, previsao, cadastro;
    double frete = 0, volumes = 0, peso = 0, pesoCubado = 0, valorDaNota = 0;
    // the carriers' lists
    QString codigoDoErroCte, siglaOrigem, cidadeDaFilialDestino, bloqueioDoPagador, filialOrigem;
    int quantasNotas = 0;
};
QList<NotaNoDeposito> notasNoDeposito(const data::DataPacket &p);

// "NAO EMITIDO" for a number that is not eight characters long once trimmed.
QString numeroImpresso(const QString &conhecimento);
// Whole days from the registration to the server's day.
int diasNoDeposito(const QDateTime &cadastro, const QDate &hoje);

// 66 x 138 at 17 cpi, Epson, through the spooler, previewed under `titulo`.
print::TextSettings configuracaoDoDeposito(int colunas, const QString &titulo);

// The deposit list by destination group: group and general totals per invoice line.
struct CabecalhoDoDeposito {
    QString dataHora;     // the server's, as text
    QString origem;       // as the screen shows it
    QString destino;      // bills to this branch only
    QDate hoje;           // the server's day: days in the deposit
};
void imprimeNotasNoDeposito(print::TextJob &job, const CabecalhoDoDeposito &c, bool cidadeDeEntrega,
                            const QList<NotaNoDeposito> &notas);

// Bills with their invoices: the bill's line carries its first invoice, a bill whose invoices
// run past line 60 is printed again on the next page, counted once.
enum class ListaDeNotas { ComDestinoAEstaFilial, AguardandoEntrega };
void imprimeNotasDosConhecimentos(print::TextJob &job, ListaDeNotas lista, const CabecalhoDoDeposito &c,
                                  const QList<NotaNoDeposito> &notas);

// One line per destination branch.
struct PesoDoDestino {
    QString filial, sigla;
    double volumes = 0, peso = 0, frete = 0;
};
void imprimePesoPorDestino(print::TextJob &job, const QString &data, const QList<PesoDoDestino> &linhas);

namespace consultas {
inline constexpr auto Filiais = "Select Filial, Sigla From FILIAL order by Filial";
inline constexpr auto FiliaisMenosFR = "Select Filial,Sigla from FILIAL where Filial<>:P0 Order By Filial";
} // namespace consultas

// The server's method that sets DataSetProvider_NotasNoDeposito for the next open:
// (report name, filial, outra, situacao).
inline constexpr auto MetodoConsulta = "ConsultaNotasNoDeposito";
inline constexpr auto Provider = "DataSetProvider_NotasNoDeposito";
// (FilialLancamento, Controle): the bill taken out of the deposit list, and out of the lists of
// bills to make unavailable.
inline constexpr auto MetodoLimpar = "LimparNotasNoDeposito";
inline constexpr auto MetodoIndisponibilizar = "IndisponibilizaNotaParaEntrega";

} // namespace cv::delivery::deposito
