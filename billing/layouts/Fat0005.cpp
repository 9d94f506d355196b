// "0005" and "0014": the freight-collection receipt with its own labels, the paged bill table,
// the totals and the issuer of the invoice's company.
#include "billing/layouts/ComumDosLayouts.h"

#include "platform/text/NumberFormat.h"

namespace cv::billing::layouts {

using namespace lay;
using shell::TConfig;

namespace {

constexpr int UltimaLinhaDaTabela = 50;

bool ehNfst(LayoutContext &c, int i)
{
    // The series comes from the row itself, so service notes and ordinary bills can be mixed in
    // one table; the comparison is exact.
    return textoDaLinha(c, QStringLiteral("Controle"), i, col(QStringLiteral("SerieDoConhecimento"))) == QLatin1String("NFST");
}

// Page by page from line r (18 on the first page, 2 on the next): the page number, the table
// heading and a row per bill up to line 50; the running line ends on the line after the last row.
void tabela0005(LayoutContext &c)
{
    const QString lista = QStringLiteral("Controle");
    const Text frete = f82(freteDoConhecimento());
    const int total = c.source.rowCount(lista);
    int r = 18, pagina = 1, linha = 0;
    // The loop has no condition, since the heading has to print even when there are no bills; the
    // exit is the test after the rows. The index i is not reset, so the next page goes on from the
    // first bill not yet printed.
    for (int i = 0;;) {
        c.job.print(1, 87, QStringLiteral("Pagina:") + text::formatFloat(u"000", pagina));
        c.job.print(r + 1, 1, hifens(97));
        c.job.print(r + 2, 1, QStringLiteral("DOCUMENTO / SERIE     EMISSAO      FRETE TOTAL       ABAT/DESCONTO      LIQ. PAGAR   OBSERVACAO  "));
        c.job.print(r + 3, 1, hifens(97));
        for (linha = r + 4; i < total && linha <= UltimaLinhaDaTabela; ++i, ++linha) {
            c.job.print(linha, 1, ehNfst(c, i) ? QStringLiteral("N FIS") : QStringLiteral("CTRC"));
            // The count in mid starts at 1: "00004030" taken from its third character gives
            // "004030".
            c.job.print(linha, 7, textoDaLinha(c, lista, i, mid(3, 9, col(QStringLiteral("Conhecimento")))));
            c.job.print(linha, 15, textoDaLinha(c, lista, i, col(QStringLiteral("SerieDoConhecimento"))));
            c.job.print(linha, 22, textoDaLinha(c, lista, i, col(QStringLiteral("DataDeEmissao"))));
            const QString valor = textoDaLinha(c, lista, i, frete);
            // The same freight stands under FRETE TOTAL and LIQ. PAGAR; the discount column stays
            // blank in the rows and shows 0,00 in the totals.
            c.job.print(linha, 39, valor);
            c.job.print(linha, 75, valor);
        }
        // Tested before the page is turned, so 29 bills that fill the first page exactly do not
        // open an empty second one.
        if (i >= total)
            break;
        c.job.newPage();
        r = 2;
        ++pagina;
    }
    // The cells placed with run(n) in itens0005 count from this line. That is why linha is
    // declared outside both loops: it must outlive the last row.
    c.line = linha;
}

// Sums the freights at four decimals and leaves the cents to f82, so the total can differ from the
// sum of the printed rows: three freights of 10.004 make 30.012, not three times 10.00.
Num somaDosFretes()
{
    return Num([](const LayoutContext &c) {
        double s = 0;
        for (int i = 0, n = c.source.rowCount(QStringLiteral("Controle")); i < n; ++i)
            s += text::roundHalfEven(c.source.rowNumber(QStringLiteral("Controle"), i, QStringLiteral("FreteTotal")), 4);
        return s;
    });
}

// The column is an index into the list that FonteDoLayout::lookup returns for "Emitente": 0 is the
// CNPJ, 1 the company name, 2 to 7 the address from street type to state, 8 the CEP and 9 the
// phone.
Text emitente0005(int coluna) { return lookupColumn(QStringLiteral("Emitente"), coluna); }

// Builds the items shared by both codes; the flag decides whether the postal registration line at
// the foot is added.
QList<LayoutItem> itens0005(bool rodapeDoCorreio)
{
    QList<LayoutItem> l{
        cell(1, 1, lit(QStringLiteral("VIA - 1 - CLIENTE"))),
        cell(3, 30, lit(QStringLiteral("RECIBO DE COBRANCA DE FRETE - RCF NR: ")) + fld(QStringLiteral("Fatura"))),
        cell(5, 1, lit(QStringLiteral("Data de Emissao: Zidudizir, : ")) + fld(QStringLiteral("Emissao"))),
        cell(7, 1, lit(QStringLiteral("CLIENTE     : ")) + fld(QStringLiteral("RazaoSocial"))),
        cell(7, 60, lit(QStringLiteral("+-------------- C N P J -------------+"))),
        cell(8, 1, lit(QStringLiteral("ENDERECO    : ")) + linhaDeEndereco()),
        cell(9, 1, lit(QStringLiteral("MUNICIPIO   : ")) + trim(fld(QStringLiteral("Cidade"))) + lit(QStringLiteral("   UF: "))
                       + fld(QStringLiteral("Uf")) + lit(QStringLiteral("    CEP: ")) + fld(QStringLiteral("Cep"))),
        cell(10, 1, lit(QStringLiteral("CNPJ        : ")) + fld(QStringLiteral("Cnpj"))),
        cell(12, 1, lit(QStringLiteral("END COBRANCA: ")) + linhaDeEndereco(QStringLiteral("Cob"))),
        cell(14, 1, lit(QStringLiteral("Apolice"))),
        // the carrier's insurer as the session names it
        cell(16, 1, sessao(&TConfig::NomeDaSeguradora)),
        cell(17, 60, lit(QStringLiteral("+------------------------------------+"))),
        custom(QStringLiteral("tabela"), tabela0005),
        cell(run(0), 1, lit(hifens(97))),
        cell(run(1), 39, f82(somaDosFretes())),
        cell(run(1), 59, f82(0.0)),
        cell(run(1), 75, f82(somaDosFretes())),
        cell(run(3), 1, lit(QStringLiteral("Data de Vencimento  : ")) + soData(fld(QStringLiteral("Duplicata.Vencimento")))),
        cell(run(3), 40, lit(QStringLiteral("Liquido a Pagar     : "))),
        cell(run(3), 75, f82(valorAPagar())),
        cell(run(5), 1, lit(QStringLiteral("Encargos Financeiros: ")) + f82(num(QStringLiteral("Duplicata.ValorJurosAoDia")))),
        cell(run(5), 40, lit(QStringLiteral("Por dia de atraso"))),
        cell(run(8), 1, lit(hifens(51))),
        cell(run(9), 1, first(40, emitente0005(1))),
        cell(run(10), 1, emitente0005(2) + lit(QStringLiteral(" ")) + emitente0005(3) + lit(QStringLiteral(", ")) + emitente0005(4)
                             + lit(QStringLiteral(" - ")) + emitente0005(5)),
        cell(run(11), 1, emitente0005(8) + lit(QStringLiteral(" ")) + emitente0005(6) + lit(QStringLiteral(" - ")) + emitente0005(7)
                             + lit(QStringLiteral(" Fone/Fax ")) + emitente0005(9)),
        cell(run(12), 1, first(20, emitente0005(0))),
    };
    if (rodapeDoCorreio)
        l << cell(60, 1, lit(QStringLiteral("ECT ____/____/________ REGISTRO ________________________________")));
    return l;
}

} // namespace

const TextLayout &layout0005()
{
    // Built on the first call and kept for the whole run, so the reference handed out stays valid.
    // The table holds no invoice data; its texts are worked out against the source at each
    // rendering.
    static const TextLayout l{
        {.lines = 66, .columns = 97, .pitch = Pitch::S12cpp, .title = lit(QStringLiteral("FATURA No ")) + fld(QStringLiteral("Fatura"))},
        itens0005(true)};
    return l;
}

const TextLayout &layout0014()
{
    // Same items as "0005" without the postal line, but shown on screen first. The caption, look
    // and save button of that preview are set later, in MontaLayoutDeTexto.
    static const TextLayout l{{.lines = 66,
                               .columns = 97,
                               .pitch = Pitch::S12cpp,
                               .zoom = -1,
                               .alwaysPreview = true,
                               .title = lit(QStringLiteral("FATURA NR: ")) + fld(QStringLiteral("Fatura"))},
                              itens0005(false)};
    return l;
}

} // namespace cv::billing::layouts
