#pragma once
// The warehouse's rules without widgets, shared by the product and position screens and the
// warehouse server: packaging checks and cubed weights, the save checks of a product, the group
// path, the next NossoCodigo of a prefix, the odometer that generates positions, and the LIKE
// patterns of the position search.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

namespace cv::warehouse {

inline constexpr auto MsgFatorDaUnidadeMinima = "Essa embalagem foi escolhida como unidade minima. Portanto o fator tem que ser 1!";
inline constexpr auto MsgUnidadeVazia = "Favor informar unidade!";
inline constexpr auto MsgQuantidadeInvalida = "Quantidade Inválida";
inline constexpr auto MsgKitDeSiMesmo = "O Produto não pode usar ele mesmo para ser Fabricado";
inline constexpr auto MsgKitDeOutroCliente = "Produto não Encontrado para este Cliente.";

// The refusal of a packaging row about to be posted, empty when it may be: an empty unit, or a
// minimum unit ("SIM") whose factor rounds to anything but 1.
QString erroDaEmbalagem(const QString &unidade, double fator, const QString &unidadeMinima);

// Width x height x length once all three are set (above zero); nothing otherwise.
std::optional<double> cubagemDe(double largura, double altura, double comprimento);
double pesoCubadoRodoviario(double cubagem);   // x 300
double pesoCubadoAereo(double cubagem);        // x 165

// The lines of "Cadastro não efetuado:" for a product about to be posted, in their order.
QStringList pendenciasDoProduto(const QString &cliente, const QString &descricao, const QString &movimentacao,
                                const QString &areaDeColeta);
// The message box text of those lines ("Cadastro não efetuado:\r" + lines joined by "\r").
QString mensagemCadastroNaoEfetuado(const QStringList &pendencias);

// A group read by its code: its name and its parent's code; nothing when it is missing.
using LeGrupo = std::function<std::optional<std::pair<QString, QString>>(const QString &codigo)>;
// The group's path, top first, joined by " - ". A top group's parent is empty or "000000"; a
// missing parent ends the walk, and so does a parent met twice (a loop stored by hand).
QString caminhoDoGrupo(const QString &codigo, const LeGrupo &le);

// The NossoCodigo after `maximo`, the highest stored under `prefixo`: prefix + "0001" when there
// is none, else prefix + its last four characters plus one on four digits. Nothing when those
// four characters are not digits (the code is then left empty).
std::optional<QString> proximoNossoCodigo(const QString &prefixo, const QString &maximo);

// One level of a generation: a location type with its first and last value as typed.
struct NivelDeGeracao {
    QString tipo;
    QString inicio;
    QString fim;
};
struct PosicaoGerada {
    QString nome;              // the levels' values joined without separator
    QStringList valores;       // one per level, in level order
    bool picking = false;      // characters 5 and 6 of the name are "01"
};
// The first level whose start or end is not a whole number, as a message; empty when all are.
QString erroDosNiveis(const QList<NivelDeGeracao> &niveis);
// Every position of the levels, the last level turning fastest; each value keeps its width and
// grows when the number needs it. Call erroDosNiveis first: a bad value gives no position.
void geraPosicoes(const QList<NivelDeGeracao> &niveis, const std::function<void(const PosicaoGerada &)> &cada);

// The LIKE pattern of the position search: "Inicia" text + "%", "Termina" "%" + text, anything
// else ("Contém") "%" + text + "%"; the typed wildcards are escaped (shell::ClausulaEscape).
QString padraoDaPosicao(const QString &filtro, const QString &texto);

// The menu codes a web profile code grants in its place ("000081" the basic profile, "000000"
// the general one), in their order; empty for an ordinary item.
QStringList itensDoPerfilWeb(const QString &codigo);

// --- entry invoices -----------------------------------------------------------------------

// An item's total: Q x V less D percent of it, as money of four decimals.
double totalDoItemDeEntrada(double quantidade, double valorUnitario, double descontoPercentual);
// The next line number of an invoice: the highest of `usados` plus one, on three digits ("001"
// for none), so an item added to an older invoice never takes a number it holds.
QString proximaSequenciaDaNota(const QStringList &usados);
// Who an invoice with no depositor belongs to: the addressee, unless the addressee is the
// warehouse company itself, then the sender.
QString clienteDaNotaDeEntrada(const QString &destinatario, const QString &remetente, const QString &cnpjDaEmpresa);
// The first refusal of "Incluir", in the order the screen checks them; empty when the item may go in.
struct ItemDigitado {
    QString situacao, produto, lote;
    double quantidade = 0, valorUnitario = 0;
    bool loteHabilitado = false;
};
enum class CampoDoItem { Nenhum, Codigo, Quantidade, Valor, Lote };
struct RecusaDoItem {
    QString mensagem;
    CampoDoItem campo = CampoDoItem::Nenhum;
};
RecusaDoItem recusaDoItemDeEntrada(const ItemDigitado &item);
// The first header field an invoice lacks, in the order the screen asks for them, as its
// message; `valor` gives a column's trimmed text. Empty when none is missing.
QString faltaNoCabecalhoDaNota(const std::function<QString(const char *coluna)> &valor);
// Why an invoice in `situacao` may not be deleted; empty when it may.
QString motivoParaNaoApagarANota(const QString &situacao);
// Only an invoice waiting for a receiving list is released to one.
bool podeGerarRomaneio(const QString &situacao);
// Item changes and typing are closed once the goods are in stock.
bool notaFechada(const QString &situacao);

// --- dock booking of entry invoices ---------------------------------------------------------

// The slots offered to the invoices whose orders arrive on one day: `horarios` are the slot times
// up to that day that are free or already the supplier's, newest first. Times are taken while
// fewer than four changes of day were met after one was taken, so several slots a day give the
// latest three or four days and one a day the latest four.
QList<QDateTime> ofertaDeHorarios(const QList<QDateTime> &horarios);
// The arrival-date group of each listed row, in listing order: the first row opens group 0 and a
// row whose date differs from its group's opens the next one.
QList<int> gruposPorChegada(const QList<QDate> &chegadas);
// How a slot time is shown and offered in the booking screen.
QString textoDoHorario(const QDateTime &horario);

// --- the mirror by e-mail -----------------------------------------------------------------

// The client information kind whose mail settings send the mirror.
inline constexpr auto ConfiguracaoDoCorreioDaNota = "SMTP NOTA FISCAL";
struct CorreioDaNota {
    QString assunto;   // "Nota Fiscal: " + number + " Serie: " + series, both trimmed
    QString corpo;     // its one line
    QString anexo;     // "NF" + the number as stored + ".PDF"
};
CorreioDaNota correioDaNotaDeEntrada(const QString &notaFiscal, const QString &serie);

} // namespace cv::warehouse
