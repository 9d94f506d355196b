#pragma once
// What the delivery-list layouts share: the page (66 x 132, 6 lines per inch, 17 cpi, Epson,
// "RE " + number), the preview look of each code, the page loop that repeats the page header,
// groups a bill's invoice rows under its bill part, starts a new page past line 60, and carries
// totals and observation lines that would pass line 66 to a new page under the page header.

#include "delivery/printouts/DadosDaRE.h"
#include "delivery/printouts/ImprimeRelacaoDeEntrega.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextLayout.h"

#include <functional>

namespace cv::delivery {

namespace lay = print::layout;

// The data a layout's step reads.
inline const FonteDaRE &fonteDaRE(const lay::LayoutContext &c) { return static_cast<const FonteDaRE &>(c.source); }

// Running values the tables print: the page number and the totals.
inline constexpr auto Pagina = "Pagina";

struct DefinicaoDaRE {
    lay::TextLayout layout;
    print::PageLook aparencia = print::PageLook::Striped;
    bool configuraNaFendral = true;   // the set-up dialog before a direct print at "FENDRAL"
    bool botaoSalvar = false;         // the preview's save button
};

// A layout's item loop, declared: the page header (lines 1 to 12), the first body line, the
// bill part (on a bill's first line, again on the first body line of a page its invoices
// continue on), the invoice part (every row), the line after a bill (the address line of
// "CABRUNEL") and the rows' own sums. Totals and observations follow the last row.
struct CorpoDaRE {
    QList<lay::LayoutItem> cabecalho;
    std::function<int(const FonteDaRE &)> primeiraLinha = [](const FonteDaRE &) { return 13; };
    bool agrupaPorConhecimento = true;
    int linhasPorItem = 1;
    QList<lay::LayoutItem> parteDoConhecimento;
    QList<lay::LayoutItem> parteDaNota;
    QList<lay::LayoutItem> depoisDoConhecimento;
    lay::Cond linhaDepoisDoConhecimento = lay::Cond([](const lay::LayoutContext &) { return false; });
    // On each bill part, before it prints: its running values; `soma` is false where the bill
    // continues on a new page, whose sums were made already. Totals live in FonteDaRE::corrente.
    std::function<void(const FonteDaRE &, const Registro &item, bool soma)> somaConhecimento;
    // Once per row.
    std::function<void(const FonteDaRE &, const Registro &item)> somaNota;
    // Totals from the line after the last row (run(0)), `linhasDosTotais` lines; then the
    // observation lines from run(linhasDosTotais), `estiloDasObs`, each cut to 80 characters.
    QList<lay::LayoutItem> totais;
    int linhasDosTotais = 0;
    bool imprimeObservacoes = true;
    int colunaDasObs = 1;
    int estiloDasObs = print::Bold;
};

// The custom step that prints every page of a list by its declared body.
lay::Custom paginasDaRE(CorpoDaRE corpo);

// The items in the order a layout prints them: by branch and bill number (stable, so a bill's
// invoices keep the server's order), by recipient at "CABRUNEL" when `porDestinatario`, or as
// the server gave them.
enum class OrdemDosItens { DoServidor, PorConhecimento, PorConhecimentoOuDestinatario };
QList<int> ordemDosItens(const DadosDaRE &d, OrdemDosItens ordem);

// The job with the layout's page, opened, every item rendered; not closed.
print::TextJob renderizaRE(const DefinicaoDaRE &def, const DadosDaRE &d, const ArgumentosDaRE &a, OrdemDosItens ordem);
// Renders, asks the set-up at "FENDRAL" for a direct print, and prints or previews.
ResultadoDaImpressaoRE imprimeRE(const DefinicaoDaRE &def, const DadosDaRE &d, const ArgumentosDaRE &a, OrdemDosItens ordem);
// The pages as grid lines, pages after the first behind a "\f" line (golden files).
QStringList gradeDaRE(const print::TextJob &job);

// Adds to a running total.
void soma(const FonteDaRE &f, const char *total, double valor);

// Shared cells.
lay::Text dashes();
// The date-and-time printing line of "0001": "IMPRESSO EM......: " ... " PELO USUARIO " + login.
lay::Text impressoEm();
// A value of the current row through the data's look-ups.
lay::Text doItem(std::function<QString(const FonteDaRE &, const Registro &)> f);
lay::Num numDoItem(std::function<double(const FonteDaRE &, const Registro &)> f);
lay::Cond condDoItem(std::function<bool(const FonteDaRE &, const Registro &)> f);
// "0001"'s bill reference: first 2 characters of FilialLancamento + "-" + last 8 of Conhecimento.
QString referenciaDoConhecimento(const Registro &item);
bool ehColeta(const Registro &item);

// The tables' shared pieces.
lay::Text daFonte(std::function<QString(const FonteDaRE &)> f);
lay::Num numDaFonte(std::function<double(const FonteDaRE &)> f);
lay::Cell direita(lay::LinePos l, int coluna, lay::Text t, int estilo = 0);
lay::Text filialDaSessao();
// Lines 1 to 4: the company line, the branch's address, the title, page, number and emission.
enum class LinhaDaEmpresa {
    Razao,           // the letterhead's legal name
    RazaoOuFilial,   // "FILIAL xx-SIGLA" and no address at "KELBUTO", "ZHVW", "ZHVSSA"
    Campanha,        // at "VRK TRANSPORTES" by the session's branch
};
QList<lay::LayoutItem> topoDaRE(const QString &titulo, int colunaDoTitulo, LinhaDaEmpresa empresa);
// Lines 5 to 9, the short driver block; the owner's name cut to `larguraDoDono` (0: whole).
QList<lay::LayoutItem> motoristaCurto(int larguraDoDono);
// The short block with the vehicle's type and make and the printing line ("0007" to "0009").
QList<lay::LayoutItem> blocoDaCampanha(int larguraDoDono);
lay::Text tipoDoVeiculo();
lay::Text marcaDoVeiculo();
const Registro *destinatarioDaColeta(const FonteDaRE &f, const Registro &item);
// A bill's recipient field, or a pickup's recipient's client field by its CNPJ (empty: unknown).
lay::Text destinatario(const char *campoDoConhecimento, const char *campoDoCliente);
lay::Text enderecoDoItem();
// Invoice and pickup rows counted, volumes, weight and goods value added.
void somaNota(const FonteDaRE &f, const Registro &item);
lay::Custom zeraTotais();
lay::Cond jlm();
lay::Cond comFrete();
lay::Cond cabrunel();
lay::Cond temDiaria();
lay::LayoutPage paginaDaRE();

// The layouts by code, and their registration in the dispatcher.
const DefinicaoDaRE &layoutRE0001();
const DefinicaoDaRE &layoutRE0002();
const DefinicaoDaRE &layoutRE0003();
const DefinicaoDaRE &layoutRE0004();
const DefinicaoDaRE &layoutRE0005();
const DefinicaoDaRE &layoutRE0006();
const DefinicaoDaRE &layoutRE0007();
const DefinicaoDaRE &layoutRE0008();
const DefinicaoDaRE &layoutRE0009();
OrdemDosItens ordemDoLayoutRE(const QString &codigo);
const DefinicaoDaRE *definicaoDoLayoutRE(const QString &codigo);

} // namespace cv::delivery
