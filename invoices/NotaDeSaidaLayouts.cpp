/*
 * Prints outgoing invoices on dot-matrix forms, with one text layout for each of the codes "0001",
 * "0002" and "0003". Each layout holds a single custom item whose body function runs the whole
 * job: it renders a heading list, lets imprimeItens fill the page with items, prints what else the
 * form carries and starts new pages itself. The shared state is the LayoutContext: imprimeItens
 * sets its line, list and row for the item cells and leaves c.line after the last item, where the
 * bodies of "0002" and "0003" pick it up.
 */
#include "invoices/NotaDeSaidaLayouts.h"

#include "platform/text/NumberFormat.h"
#include "shell/Formatacao.h"

#include <QDate>
#include <QSet>
#include <algorithm>

namespace cv::invoices::notasaida {

namespace {

using namespace cv::print;
using namespace cv::print::layout;

// Passed as the style of a print or cell and combined with other style flags by bitwise or, as in
// textoDeBaixo0003.
constexpr int Condensado = Cpi17;

// A field of the one row of a party's list; empty when the list has none.
Text doRegistro(const char *list, const char *field)
{
    // The read happens at rendering time, so the static heading lists can hold this expression
    // across invoices. Only the pointers are captured; both names must outlive those lists, as
    // literals and the lista constants do.
    return Text([list, field](const LayoutContext &c) {
        return c.source.rowCount(QLatin1String(list)) > 0 ? c.source.rowText(QLatin1String(list), 0, QLatin1String(field)) : QString();
    });
}

// The immediate counterpart of doRegistro, for body functions that already have the source in
// hand.
QString textoDoRegistro(const LayoutSource &s, const char *list, const char *field)
{
    return s.rowCount(QLatin1String(list)) > 0 ? s.rowText(QLatin1String(list), 0, QLatin1String(field)) : QString();
}

// Ten characters are the length of dd/MM/yyyy, so a time following such a date is cut off.
Text comoData(const Text &t) { return first(10, t); }

// "5" inside the branch's state, "6" outside, then the CFOP of the row.
Text cfopComEstado(int row)
{
    return Text([row](const LayoutContext &c) {
        // Without the look-up row the states cannot be compared and the prefix falls to "6". With
        // SP on both sides and a row holding 124, the text is 5124. The row itself is not checked
        // here, so callers pair this cell with temCfop.
        const QStringList uf = c.source.lookup(QLatin1String(consulta::UfDaFilial));
        const bool dentro = !uf.isEmpty() && textoDoRegistro(c.source, lista::Destinatario, "Uf").trimmed() == uf.first().trimmed();
        return QLatin1String(dentro ? "5" : "6") + c.source.rowText(QLatin1String(lista::Cfops), row, QStringLiteral("Cfop"));
    });
}

Text descricaoDoCfop(int row, int length)
{
    return Text([row, length](const LayoutContext &c) {
        return c.source.rowText(QLatin1String(lista::Cfops), row, QStringLiteral("Descricao")).left(length);
    });
}

Cond temCfop(int row)
{
    return Cond([row](const LayoutContext &c) { return c.source.rowCount(QLatin1String(lista::Cfops)) > row; });
}

// Used to leave a rate cell blank instead of printing a zero. The expression is evaluated at
// rendering time, so with numCol the answer can differ from item to item.
Cond positivo(const Num &n)
{
    return Cond([n](const LayoutContext &c) { return n(c) > 0; });
}

// Pads on the left to width but never cuts, so a longer number keeps its digits and extends to the
// right.
QString valor(const QString &mask, double v, int width)
{
    return cv::text::formatFloat(mask, v).rightJustified(width, QLatin1Char(' '));
}

const QString Total14 = QStringLiteral("###,###,##0.00");

// The mask is fourteen characters long, the same as the padding width, so totals printed at one
// column share their right edge, thirteen columns further on.
void printTotal(LayoutContext &c, int line, int column, double v, int style)
{
    c.job.print(line, column, valor(Total14, v, 14), style);
}

// Items of one page, each on the running line, from row `from` while `last` is not passed.
// Returns the row after the last one printed.
int imprimeItens(LayoutContext &c, const QList<LayoutItem> &linha, int from, int firstLine, int lastLine)
{
    const int n = c.source.rowCount(QLatin1String(lista::Itens));
    int r = from;
    for (c.line = firstLine; r < n && c.line <= lastLine; ++r, ++c.line) {
        c.list = QLatin1String(lista::Itens);
        c.row = r;
        renderItems(linha, c);
    }
    // Takes the context off the item row again, so what is rendered next is not tied to the last
    // item.
    c.list.clear();
    c.row = -1;
    return r;
}

double numeroDoItem(const LayoutSource &s, int row, const char *field)
{
    return s.rowNumber(QLatin1String(lista::Itens), row, QLatin1String(field));
}

// Observation lines ending on `lastLine`, at column 3.
void imprimeObservacoes(LayoutContext &c, int lastLine, int style)
{
    const QString obs = QLatin1String(lista::Observacoes);
    const int n = c.source.rowCount(obs);
    // Counting back from lastLine keeps the block's bottom fixed while it grows upwards: with
    // lastLine 44 and three rows, they land on 42, 43 and 44. With no rows nothing is printed.
    for (int k = 0; k < n; ++k)
        c.job.print(lastLine + 1 - n + k, 3, c.source.rowText(obs, k, QStringLiteral("Linha")), style);
}

// The carrier block of "0003" from `line`; "0002" has it one line higher.
void imprimeTransportadora(LayoutContext &c, int line, int style)
{
    const LayoutSource &s = c.source;
    const char *t = lista::Transportadora;
    const QString cnpj = textoDoRegistro(s, t, "Cnpj");
    // The CNPJ decides whether there is a carrier at all. When it is blank the form says only "O
    // MESMO", even if other carrier fields or the plate are filled.
    if (cnpj.trimmed().isEmpty()) {
        c.job.print(line, 2, QStringLiteral("O MESMO"), style);
        return;
    }
    c.job.print(line, 2, textoDoRegistro(s, t, "RazaoSocial"), style);
    // Only the exact text CIF gives "1"; FOB, an empty field or other text gives "2".
    c.job.print(line, 55, s.text(QStringLiteral("CifFob")) == QLatin1String("CIF") ? QStringLiteral("1") : QStringLiteral("2"), style);
    c.job.print(line, 59, s.text(QStringLiteral("Placa")), style);
    c.job.print(line, 75, cnpj, style);
    c.job.print(line + 2, 2,
                textoDoRegistro(s, t, "TipoDeEndereco").trimmed() + QLatin1Char(' ') + textoDoRegistro(s, t, "Endereco") +
                    QLatin1Char(' ') + textoDoRegistro(s, t, "Numero"),
                style);
    c.job.print(line + 2, 46, textoDoRegistro(s, t, "Bairro"), style);
    c.job.print(line + 2, 72, textoDoRegistro(s, t, "Uf"), style);
    c.job.print(line + 2, 75, textoDoRegistro(s, t, "Inscricao"), style);
}

Text enderecoComN()
{
    return doRegistro(lista::Destinatario, "TipoDeEndereco") + " " + doRegistro(lista::Destinatario, "Endereco") + " N." +
           doRegistro(lista::Destinatario, "Numero");
}

// ---- "0003" ----------------------------------------------------------------------------------

const QList<LayoutItem> &cabecalho0003()
{
    static const QList<LayoutItem> itens{
        cell(4, 62, "XX", Condensado),
        cell(12, 3, descricaoDoCfop(0, 38), Condensado).when(temCfop(0)),
        cell(12, 34, cfopComEstado(0), Condensado).when(temCfop(0)),
        cell(15, 3, doRegistro(lista::Destinatario, "RazaoSocial"), Condensado),
        cell(15, 64, doRegistro(lista::Destinatario, "Cnpj"), Condensado),
        cell(15, 88, comoData(fld("Emissao")), Condensado),
        cell(17, 3, enderecoComN(), Condensado),
        cell(17, 46, doRegistro(lista::Destinatario, "Bairro"), Condensado),
        cell(17, 70, doRegistro(lista::Destinatario, "Cep"), Condensado),
        cell(19, 3, doRegistro(lista::Destinatario, "Cidade"), Condensado),
        cell(19, 56, doRegistro(lista::Destinatario, "Uf"), Condensado),
        cell(19, 63, doRegistro(lista::Destinatario, "Inscricao"), Condensado),
    };
    return itens;
}

// Observacao belongs to the invoice, not the item, and the first two cells test it in opposite
// ways, so one invoice shows either client codes or product codes on all its rows. The ICMS rate
// is read from each item, while the ISS rate is the invoice's and repeats on each row.
const QList<LayoutItem> &item0003()
{
    static const QList<LayoutItem> itens{
        cell(run(), 2, first(6, col("CodigoDoCliente")), Condensado).when(!blank(fld("Observacao"))),
        cell(run(), 2, col("CodigoDoProduto"), Condensado).when(blank(fld("Observacao"))),
        cell(run(), 11, first(50, col("DescricaoDoProduto")), Condensado),
        cell(run(), 61, col("Unidade"), Condensado),
        cell(run(), 65, padLeft(7, formatted("####0", numCol("Quantidade"))), Condensado),
        cell(run(), 71, padLeft(9, formatted("###,##0.0000", numCol("ValorUnitario"))), Condensado),
        cell(run(), 85, padLeft(9, formatted("###,##0.00", numCol("TotalDoItem"))), Condensado),
        cell(run(), 95, padLeft(3, formatted("###", numCol("AliquotaDeIcms"))), Condensado).when(positivo(numCol("AliquotaDeIcms"))),
        // three columns after the ICMS rate, as "0002" has it: column 85 would overstrike the item total
        cell(run(), 98, padLeft(3, formatted("###", num("AliquotaDeIss"))), Condensado).when(positivo(num("AliquotaDeIss"))),
    };
    return itens;
}

void textoDeBaixo0003(LayoutContext &c, bool ultimaPagina)
{
    const LayoutSource &s = c.source;
    const int negrito = Condensado | Bold;
    const QString obs = s.text(QStringLiteral("Observacao"));
    if (!obs.trimmed().isEmpty()) {
        for (int i = 0; i < 3; ++i)
            c.job.print(58 + i, 2, obs.mid(i * 33, 33), negrito);
        return;
    }
    c.job.print(58, 2, QStringLiteral("NUMERO DA CAMPANHA/PEDIDO ") + s.text(QStringLiteral("CodigoDaCampanhaVRK")), negrito);
    c.job.print(59, 2, QStringLiteral("INSENTO DE ICMS CONFORME PORTARIA CAT 54 DE 16/10/1981"), negrito);
    if (ultimaPagina) {
        c.job.print(60, 2, QStringLiteral("LOJA    - ") + textoDoRegistro(s, lista::Destinatario, "NumeroDaLoja"), negrito | Expanded);
        c.job.print(61, 2, QStringLiteral("ROTEIRO - ") + textoDoRegistro(s, lista::Destinatario, "NumeroDoRoteiro"), negrito | Expanded);
    }
}

// The totals accumulate over all pages and are printed once, after the loop. An invoice without
// items skips the loop and still gets its heading, text blocks and totals on one page.
void corpo0003(LayoutContext &c)
{
    const LayoutSource &s = c.source;
    // continuation pages carry the numbers the printing screen reserved after the invoice's
    QString numero = s.text(QStringLiteral("NotaFiscal")).left(8);
    // Captures numero by reference, so a call after the increment prints the new page's number.
    const auto cabecalho = [&] {
        renderItems(cabecalho0003(), c);
        c.job.print(3, 89, numero, Condensado);
    };
    cabecalho();
    double base = 0, icms = 0, produtos = 0;
    const int n = s.rowCount(QLatin1String(lista::Itens));
    // r is advanced only by the inner loop, up to the row imprimeItens stopped at. Each pass
    // prints at least one item because the first line lies within the limits, so the loop ends.
    for (int r = 0; r < n;) {
        const int fim = imprimeItens(c, item0003(), r, 23, 45);
        for (; r < fim; ++r) {
            const double total = numeroDoItem(s, r, "TotalDoItem");
            if (numeroDoItem(s, r, "AliquotaDeIcms") > 0)
                base += total;
            // the box beside the base of all taxed items sums them too
            icms += numeroDoItem(s, r, "Icms");
            produtos += total;
        }
        if (c.line > 45) {   // line 45 was printed: the page closes even when no item follows
            c.job.print(48, 82, QStringLiteral("#####.##"));
            textoDeBaixo0003(c, false);
            c.job.print(67, 89, numero, Condensado);
            c.job.newPage();
            numero = cv::shell::IncrementaComZeros(numero, 1, 8);
            cabecalho();
        }
    }
    imprimeObservacoes(c, 44, Condensado);
    imprimeTransportadora(c, 51, Condensado);
    const double iss = s.number(QStringLiteral("ValorDoIss"));
    // The base holds only items with a positive rate, while produtos holds all of them. Items of
    // 100 at rate 18 and 50 at rate 0 give a base of 100 and products of 150.
    if (icms > 0) {
        printTotal(c, 45, 8, base, Condensado);
        printTotal(c, 45, 27, icms, Condensado);
    }
    if (iss > 0)
        printTotal(c, 47, 66, iss, Condensado);
    printTotal(c, 46, 82, produtos, Condensado);
    printTotal(c, 48, 82, produtos + iss + icms, Condensado);
    textoDeBaixo0003(c, true);
    c.job.print(67, 89, numero, Condensado);
}

// ---- "0002" ----------------------------------------------------------------------------------

const QList<LayoutItem> &cabecalho0002()
{
    // Rendered anew on every page, so volumes, weights and the number at the foot repeat along
    // with the heading. The two CFOP lines appear only when the list has that many rows.
    static const QList<LayoutItem> itens{
        cell(3, 62, "XX", Condensado),
        cell(2, 88, fld("NotaFiscal"), Condensado),
        cell(9, 3, descricaoDoCfop(0, 35), Condensado).when(temCfop(0)),
        cell(9, 32, cfopComEstado(0), Condensado).when(temCfop(0)),
        cell(10, 3, descricaoDoCfop(1, 35), Condensado).when(temCfop(1)),
        cell(10, 32, cfopComEstado(1), Condensado).when(temCfop(1)),
        cell(13, 3, doRegistro(lista::Destinatario, "RazaoSocial"), Condensado),
        cell(13, 63, doRegistro(lista::Destinatario, "Cnpj"), Condensado),
        cell(13, 88, comoData(fld("Emissao")), Condensado),
        cell(15, 3, enderecoComN(), Condensado),
        cell(15, 50, doRegistro(lista::Destinatario, "Bairro"), Condensado),
        cell(15, 75, doRegistro(lista::Destinatario, "Cep"), Condensado),
        cell(17, 3, doRegistro(lista::Destinatario, "Cidade"), Condensado),
        cell(17, 56, doRegistro(lista::Destinatario, "Uf"), Condensado),
        cell(17, 63, doRegistro(lista::Destinatario, "Inscricao"), Condensado),
        cell(54, 7, padLeft(9, formatted("###,##0", num("Volumes"))), Condensado),
        cell(54, 15, fld("Especie"), Condensado),
        cell(54, 67, padLeft(14, formatted("###,##0.000", Num([](const LayoutContext &c) {
                                               // The greater of the two weights is printed: 12.5
                                               // cubed against 10 gross gives 12.500.
                                               return std::max(c.source.number(QStringLiteral("PesoCubado")),
                                                               c.source.number(QStringLiteral("PesoBruto")));
                                           }))),
             Condensado),
        cell(54, 86, padLeft(14, formatted("###,##0.000", num("PesoLiquido"))), Condensado),
        cell(61, 2, doRegistro(lista::Pedidos, "Pedido"), Condensado),
        cell(67, 88, fld("NotaFiscal"), Condensado),
    };
    return itens;
}

// Description and content are joined first and then cut to 49 characters together, so a long
// description pushes the content out. Both tax rates come from the invoice and are the same on
// each row, unlike the ICMS rate of "0003".
const QList<LayoutItem> &item0002()
{
    static const QList<LayoutItem> itens{
        cell(run(), 3, col("CodigoDoProdutoCliente"), Condensado),
        cell(run(), 14, first(49, col("Descricao") + " " + col("Conteudo")), Condensado),
        cell(run(), 44, "051", Condensado),
        cell(run(), 48, col("Unidade"), Condensado),
        cell(run(), 52, padLeft(7, formatted("##0.000", numCol("Quantidade"))), Condensado),
        cell(run(), 63, padLeft(9, formatted("###,##0.00", numCol("ValorUnitario"))), Condensado),
        cell(run(), 75, padLeft(9, formatted("###,##0.00", numCol("TotalDoItem"))), Condensado),
        cell(run(), 82, padLeft(3, formatted("###", num("AliquotaDeIcms"))), Condensado).when(positivo(num("AliquotaDeIcms"))),
        cell(run(), 85, padLeft(3, formatted("###", num("AliquotaDeIss"))), Condensado).when(positivo(num("AliquotaDeIss"))),
    };
    return itens;
}

bool temCfop124(const LayoutSource &s)
{
    const QString l = QLatin1String(lista::Cfops);
    for (int i = 0; i < s.rowCount(l); ++i)
        if (s.rowText(l, i, QStringLiteral("Cfop")).trimmed() == QLatin1String("124"))
            return true;
    return false;
}

// The material block under the items; returns the sum of the origin invoices it listed.
double materialUtilizado(LayoutContext &c, int line)
{
    const LayoutSource &s = c.source;
    const QString l = QLatin1String(lista::NotasDeEntrada);
    c.job.print(line, 3, QStringLiteral("MATERIAL UTILIZADO:"), Condensado);
    double soma = 0;
    // line is advanced before each print, so the heading keeps its own line: started at 30 with
    // two invoices, the rows go to 31 and 32 and the total to 33. An empty list gives the heading
    // and a zero total. c.line is not moved.
    for (int i = 0; i < s.rowCount(l); ++i) {
        const auto t = [&](const char *f) { return s.rowText(l, i, QLatin1String(f)); };
        const auto n = [&](const char *f) { return s.rowNumber(l, i, QLatin1String(f)); };
        soma += n("ValorDaNota");
        c.job.print(++line, 3,
                    t("CodigoDoProdutoCliente") + QStringLiteral(" - ") + t("Descricao").left(26) + QStringLiteral(" - ") +
                        t("Unidade").left(2) + QStringLiteral(" - ") + cv::text::formatFloat(u"###,##0.00", n("Quantidade")) +
                        QLatin1Char(' ') + cv::text::formatFloat(u"R$ ##0.00", n("ValorUnitario")) + QStringLiteral(" - ") +
                        cv::text::formatFloat(u"R$ ##0.00", n("ValorDaNota")) + QStringLiteral(" - NF ") + t("NotaFiscal").trimmed() +
                        QStringLiteral(" - ") + t("Emissao").trimmed(),
                    Condensado);
    }
    c.job.print(++line, 3, QStringLiteral("VALOR TOTAL: "), Condensado);
    c.job.print(line, 18, cv::text::formatFloat(u"R$ ##0.00", soma), Condensado);
    return soma;
}

// Up to seven distinct origin invoices, number and date.
void notasDeOrigem(LayoutContext &c)
{
    const LayoutSource &s = c.source;
    const QString l = QLatin1String(lista::NotasDeEntrada);
    QSet<QString> vistas;
    int line = 57;
    for (int i = 0; i < s.rowCount(l) && line <= 63; ++i) {
        const QString nota = s.rowText(l, i, QStringLiteral("NotaFiscal")).trimmed();
        const QString emissao = s.rowText(l, i, QStringLiteral("Emissao")).left(10);
        if (vistas.contains(nota + QLatin1Char('|') + emissao))
            continue;
        // Number and date form the key together: the same number with another date counts as a
        // different invoice. The separator keeps the two parts apart.
        vistas.insert(nota + QLatin1Char('|') + emissao);
        c.job.print(line, 29, nota.left(35), Condensado);
        c.job.print(line, 40, emissao, Condensado);
        ++line;
    }
}

// Unlike "0003", each page prints the full set of blocks. produtos and base run on from page to
// page, so an earlier page shows the sum so far and the last one the whole, while icms and iss are
// the invoice's own amounts from the start.
void corpo0002(LayoutContext &c)
{
    const LayoutSource &s = c.source;
    const QString itens = QLatin1String(lista::Itens);
    const int n = s.rowCount(itens);
    const bool com124 = temCfop124(s);
    const double aliquotaIcms = s.number(QStringLiteral("AliquotaDeIcms"));
    const double icms = s.number(QStringLiteral("ValorDoIcms"));
    const double iss = s.number(QStringLiteral("ValorDoIss"));
    double produtos = 0, base = 0;
    int r = 0;
    do {
        if (r > 0)
            c.job.newPage();
        renderItems(cabecalho0002(), c);
        const int inicio = r;
        r = imprimeItens(c, item0002(), r, 24, 70);
        for (int i = inicio; i < r; ++i) {
            produtos += numeroDoItem(s, i, "TotalDoItem");
            // The rate is the invoice's, so the base ends up either equal to the products or zero.
            if (aliquotaIcms > 0)
                base += numeroDoItem(s, i, "TotalDoItem");
        }
        double origem = 0;
        // The last item on the page decides whether the material block follows it. The test on
        // inicio comes first because without items r - 1 would be -1.
        if (r > inicio && s.rowText(itens, r - 1, QStringLiteral("ImprimeKitNaNf")).trimmed() == QLatin1String("SIM"))
            origem = materialUtilizado(c, c.line + 1);
        if (com124) {
            c.job.print(20, 3, s.text(QStringLiteral("NotaFiscal")), Condensado);
            const QStringList hoje = s.lookup(QLatin1String(consulta::DataDoServidor));
            // An empty look-up leaves an invalid date; addDays keeps it invalid and toString then
            // gives empty text, so the due date stays blank.
            const QDate data = hoje.isEmpty() ? QDate() : QDate::fromString(hoje.first(), QStringLiteral("dd/MM/yyyy"));
            // The term is in days and loses any fraction. Without a Cliente row it is 0, which
            // makes the due date the server's own date.
            const int prazo = int(s.rowCount(QLatin1String(lista::Cliente)) > 0
                                      ? s.rowNumber(QLatin1String(lista::Cliente), 0, QStringLiteral("Prazo"))
                                      : 0);
            c.job.print(20, 12, data.addDays(prazo).toString(QStringLiteral("dd/MM/yyyy")), Condensado);
            c.job.print(20, 20, valor(Total14, produtos, 14), Condensado);
            printTotal(c, 58, 10, produtos, Condensado);
        }
        imprimeObservacoes(c, 41, Condensado);
        imprimeTransportadora(c, 50, Condensado);
        printTotal(c, 57, 12, origem, Condensado);
        if (icms > 0) {
            printTotal(c, 45, 8, base, Condensado);
            printTotal(c, 45, 27, icms, Condensado);
        }
        if (iss > 0)
            printTotal(c, 47, 66, iss, Condensado);
        printTotal(c, 45, 86, produtos, Condensado);
        printTotal(c, 47, 86, produtos + iss, Condensado);
        notasDeOrigem(c);
    } while (r < n);
}

// ---- "0001" ----------------------------------------------------------------------------------

const QList<LayoutItem> &cabecalho0001()
{
    // The date comes from the server look-up rather than from Emissao. These cells carry no style,
    // so they print in the page's own pitch, and long texts are cut to fit before the next column:
    // the address to 45 characters from column 2, ahead of the district at 49.
    static const QList<LayoutItem> itens{
        cell(2, 62, "X"),
        cell(10, 2, first(55, doRegistro(lista::Destinatario, "RazaoSocial"))),
        cell(10, 62, doRegistro(lista::Destinatario, "Cnpj")),
        cell(10, 85, lookupColumn(QLatin1String(consulta::DataDoServidor), 0)),
        cell(12, 2, first(45, trim(doRegistro(lista::Destinatario, "TipoDeEndereco") + " " +
                                   doRegistro(lista::Destinatario, "Endereco") + ", " + doRegistro(lista::Destinatario, "Numero")))),
        cell(12, 49, first(22, doRegistro(lista::Destinatario, "Bairro"))),
        cell(12, 71, doRegistro(lista::Destinatario, "Cep")),
        cell(14, 2, first(29, doRegistro(lista::Destinatario, "Cidade"))),
        cell(14, 59, doRegistro(lista::Destinatario, "Uf")),
        cell(14, 62, doRegistro(lista::Destinatario, "Inscricao")),
    };
    return itens;
}

// The numeric cells are aligned by their right end, so the column given is the one the text stops
// before, not where it starts. Quantity and rate are printed as the source's text, without a mask.
const QList<LayoutItem> &item0001()
{
    static const QList<LayoutItem> itens{
        cell(run(), 2, first(5, col("CodigoDoProdutoCliente"))),
        cell(run(), 9, first(50, col("Descricao"))),
        cell(run(), 67, col("Quantidade")).align(Align::RightEndsBefore),
        cell(run(), 77, formatted("###,##0.00", numCol("ValorUnitario"))).align(Align::RightEndsBefore),
        cell(run(), 87, formatted("###,##0.00", numCol("TotalDoItem"))).align(Align::RightEndsBefore),
        cell(run(), 97, col("AliquotaDeIcms")).align(Align::RightEndsBefore),
    };
    return itens;
}

void corpo0001(LayoutContext &c)
{
    const int n = c.source.rowCount(QLatin1String(lista::Itens));
    int r = 0;
    do {
        if (r > 0)
            c.job.newPage();
        renderItems(cabecalho0001(), c);
        r = imprimeItens(c, item0001(), r, 17, 30);
    } while (r < n);
}

// Settings shared by the three forms; the line count and the preview flag are what differ.
LayoutPage pagina(int lines, bool preview)
{
    LayoutPage p;
    p.lines = lines;
    p.columns = 120;
    p.lpi = LinesPerInch::Seis;
    p.pitch = Pitch::S12cpp;
    p.printer = PrinterModel::Epson;
    p.alwaysPreview = preview;
    p.title = lit(QStringLiteral("Nota de Saida: ")) + fld("NotaFiscal");
    return p;
}

} // namespace

const TextLayout &layout0001()
{
    static const TextLayout l{pagina(51, true), {custom(QStringLiteral("itens"), corpo0001)}};
    return l;
}

const TextLayout &layout0002()
{
    // The lambda lets the page be adjusted before the static layout is built from it. The plain
    // flag is replaced by a choice that is false by default and true for Reimpressao, so the
    // decision is left open in the stored layout.
    static const TextLayout l = [] {
        LayoutPage p = pagina(72, false);
        p.alwaysPreview = Choice<bool>(false, {{QStringLiteral("Reimpressao"), true}});
        return TextLayout{p, {custom(QStringLiteral("paginas"), corpo0002)}};
    }();
    return l;
}

const TextLayout &layout0003()
{
    static const TextLayout l{pagina(72, false), {custom(QStringLiteral("paginas"), corpo0003)}};
    return l;
}

// Codes are compared exactly, and an unknown one gives null, which the caller has to test. The
// layouts are static, so the pointer stays valid and must not be deleted.
const TextLayout *layoutDeNotaDeSaida(const QString &codigo)
{
    if (codigo == QLatin1String("0001"))
        return &layout0001();
    if (codigo == QLatin1String("0002"))
        return &layout0002();
    if (codigo == QLatin1String("0003"))
        return &layout0003();
    return nullptr;
}

} // namespace cv::invoices::notasaida
