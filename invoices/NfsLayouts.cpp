/*
 * Builds the printed forms of a service invoice from the named fields, lists and look-ups of a
 * LayoutSource. Codes "0001", "0002" and "0004" are text layouts: fixed cells for the heading plus
 * one custom item whose function prints the variable rows on a running line. "0003" is drawn
 * directly into a PageDocument instead. The text layouts are built once and hold no invoice data,
 * because their expressions and functions read c.source when the form is rendered, so one layout
 * serves one invoice after another.
 */
#include "invoices/NfsLayouts.h"

#include "platform/print/Report.h"
#include "platform/text/NumberFormat.h"
#include "shell/Diversos.h"
#include "shell/Impressao.h"

#include <cmath>

namespace cv::invoices::nfservico {

namespace {

using namespace cv::print;
using namespace cv::print::layout;

const QString MascaraValor = QStringLiteral("###,##0.00");

// Pads on the left to the ten characters of the mask so that amounts line up at their right edge:
// 5 becomes four characters behind six spaces. An amount wider than the mask is not cut; it runs
// further to the right.
QString nfsMascarado(double v)
{
    return cv::text::formatFloat(MascaraValor, v).rightJustified(MascaraValor.size(), QLatin1Char(' '));
}

QString nfsFormatado(const char *mask, double v) { return cv::text::formatFloat(QString::fromLatin1(mask), v); }

// Defers the read until rendering, since the layouts are kept from one invoice to the next. The
// lambda keeps the bare pointer, not a copy of the name, so field must live as long as the static
// layouts, as string literals do. Without a Cliente row the text is empty.
Text nfsCliente(const char *field)
{
    return Text([field](const LayoutContext &c) {
        return c.source.rowCount(QLatin1String(lista::Cliente)) > 0
                   ? c.source.rowText(QLatin1String(lista::Cliente), 0, QLatin1String(field))
                   : QString();
    });
}

Text nfsEndereco()
{
    return trim(nfsCliente("TipoDeEndereco")) + lit(QStringLiteral(" ")) + trim(nfsCliente("Endereco")) + lit(QStringLiteral(" "))
           + trim(nfsCliente("Numero"));
}

// The complement lines of the item on `row`, in order.
QStringList nfsComplementos(const LayoutSource &s, int row)
{
    // The service code is the only link between an item and its complements; trimming both sides
    // keeps padding from breaking the match. Two items with the same code both get the full set of
    // lines.
    const QString item = s.rowText(QLatin1String(lista::Itens), row, QStringLiteral("CodigoDoServico")).trimmed();
    QStringList r;
    const int n = s.rowCount(QLatin1String(lista::Complementos));
    for (int i = 0; i < n; ++i)
        if (s.rowText(QLatin1String(lista::Complementos), i, QStringLiteral("CodigoDoServico")).trimmed() == item)
            r << s.rowText(QLatin1String(lista::Complementos), i, QStringLiteral("Complemento"));
    return r;
}

QString nfsItem(const LayoutSource &s, int row, const char *field)
{
    return s.rowText(QLatin1String(lista::Itens), row, QLatin1String(field));
}

double nfsItemNum(const LayoutSource &s, int row, const char *field)
{
    return s.rowNumber(QLatin1String(lista::Itens), row, QLatin1String(field));
}

// Items from line 35 below 38; the totals go out with each item, so none without items.
void itensNfs0001(LayoutContext &c)
{
    const LayoutSource &s = c.source;
    const int n = s.rowCount(QLatin1String(lista::Itens));
    int linha = 35;
    for (int r = 0; r < n && linha < 38; ++r) {
        c.job.print(linha, 3, nfsItem(s, r, "DescricaoDoServico"));
        c.job.print(36, 88, nfsMascarado(s.number(QStringLiteral("TotalDoIss"))));
        c.job.print(38, 88, nfsMascarado(s.number(QStringLiteral("TotalDaNota"))));
        ++linha;
        for (const QString &compl_ : nfsComplementos(s, r)) {
            // Needed besides the outer test because linha also advances in this loop: without it a
            // long list of complements would run on into the lines below 37.
            if (linha >= 38)
                break;
            c.job.print(linha, 3, compl_.trimmed().left(80));
            ++linha;
        }
        c.job.print(43, 88, nfsMascarado(s.number(QStringLiteral("TotalDaNota"))));
        c.job.print(62, 84, s.text(QStringLiteral("NotaFiscal")));
    }
}

// Items from line 25 without limit; observations upwards from line 50 (the last line first);
// the total below the 51-line page, where the text engine keeps it.
void corpoNfs0002(LayoutContext &c)
{
    const LayoutSource &s = c.source;
    const int n = s.rowCount(QLatin1String(lista::Itens));
    int linha = 25;
    for (int r = 0; r < n; ++r) {
        c.job.print(linha, 7, nfsFormatado("##,#0.###", nfsItemNum(s, r, "Quantidade")));
        c.job.print(linha, 11, nfsItem(s, r, "UnidadeDeMedida"));
        c.job.print(linha, 18, nfsItem(s, r, "DescricaoDoServico"));
        c.job.print(linha, 76, nfsFormatado("###,##0.00", nfsItemNum(s, r, "Unitario")));
        c.job.print(linha, 91, nfsFormatado("###,##0.00", nfsItemNum(s, r, "TotalDoItem")));
        ++linha;
        // Complements continue under the description, cut to 50 characters so that they end before
        // the unit price at column 76.
        for (const QString &compl_ : nfsComplementos(s, r)) {
            c.job.print(linha, 18, compl_.left(50));
            ++linha;
        }
    }
    linha = 50;
    for (int r = s.rowCount(QLatin1String(lista::Observacoes)) - 1; r >= 0; --r, --linha)
        c.job.print(linha, 18, s.rowText(QLatin1String(lista::Observacoes), r, QStringLiteral("Linha")));
    c.job.print(52, 91, nfsFormatado("###,##0.00", s.number(QStringLiteral("TotalDaNota"))));
}

// The rate as a whole number, its fraction dropped.
int nfsAliquota(const LayoutSource &s)
{
    const QStringList r = s.lookup(QLatin1String(consulta::AliquotaDeIcms));
    if (r.isEmpty())
        return 0;
    return static_cast<int>(std::trunc(QString(r.first()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble()));
}

void corpoNfs0004(LayoutContext &c)
{
    const LayoutSource &s = c.source;
    const int aliquota = nfsAliquota(s);
    const double total = s.number(QStringLiteral("TotalDaNota"));
    c.job.print(42, 145, nfsMascarado(total));
    c.job.print(42, 10, nfsMascarado(total));
    // The total is a double, so the whole-number rate causes no integer division: 250.00 at 18
    // gives 45.00.
    c.job.print(42, 40, nfsMascarado(total * aliquota / 100));
    c.job.print(44, 145, nfsMascarado(total));
    c.job.print(63, 147, s.text(QStringLiteral("NotaFiscal")));
    const int n = s.rowCount(QLatin1String(lista::Itens));
    for (int r = 0, linha = 23; r < n && linha < 38; ++r, ++linha) {
        c.job.print(linha, 3, nfsItem(s, r, "DescricaoDoServico"));
        c.job.print(linha, 76, nfsItem(s, r, "UnidadeDeMedida"));
        c.job.print(linha, 87, nfsFormatado("######0", nfsItemNum(s, r, "Quantidade")));
        c.job.print(linha, 105, nfsFormatado("###,##0.00", nfsItemNum(s, r, "Unitario")));
        c.job.print(linha, 130, nfsFormatado("###,##0.00", nfsItemNum(s, r, "TotalDoItem")));
        c.job.print(linha, 148, nfsFormatado("##", aliquota) + QLatin1Char('%'));
    }
}

// The page settings common to the three text forms, which pass in only their length and pitch. The
// title is an expression, so its number comes from the invoice being rendered.
LayoutPage paginaNfs(int lines, Pitch pitch)
{
    return {.lines = lines, .columns = 120, .lpi = LinesPerInch::Seis, .pitch = pitch, .printer = PrinterModel::Epson,
            .title = lit(QStringLiteral("Nota Serviço: ")) + fld(QStringLiteral("NotaFiscal"))};
}

} // namespace

// The layout is built on the first call and then kept, so the returned reference stays valid for
// later calls. The same holds for the other two text layouts.
const TextLayout &layoutNfs0001()
{
    static const TextLayout l{
        paginaNfs(66, Pitch::S12cpp),
        {
            cell(1, 93, fld(QStringLiteral("NotaFiscal"))),
            cell(2, 61, lit(QStringLiteral("X"))),
            cell(6, 3, lit(QStringLiteral("PRESTACAO DE SERVICO"))),
            cell(9, 84, fld(QStringLiteral("Emissao"))),
            cell(11, 84, fld(QStringLiteral("Emissao"))),
            cell(9, 3, nfsCliente("RazaoSocial")),
            cell(9, 60, nfsCliente("Cnpj")),
            cell(11, 3, nfsEndereco()),
            cell(11, 50, trim(nfsCliente("Bairro"))),
            cell(11, 71, nfsCliente("Cep")),
            cell(13, 3, nfsCliente("Cidade")),
            cell(13, 31, nfsCliente("Contato")),
            cell(13, 54, nfsCliente("Uf")),
            cell(13, 60, nfsCliente("Inscricao")),
            cell(16, 3, lit(QStringLiteral("NF da Fatura: ")) + fld(QStringLiteral("NotaFiscal"))),
            cell(16, 38, lit(QStringLiteral("Total da NF: ")) + formatted(MascaraValor, num(QStringLiteral("TotalDaNota")))),
            cell(16, 72, lit(QStringLiteral("Vencimento: ")) + rowField(QLatin1String(lista::Duplicatas), 0, QStringLiteral("Vencimento"))),
            custom(QStringLiteral("itens"), itensNfs0001),
        }};
    return l;
}

const TextLayout &layoutNfs0002()
{
    static const TextLayout l{
        paginaNfs(51, Pitch::S12cpp),
        {
            cell(10, 79, fld(QStringLiteral("Emissao"))),
            cell(14, 17, nfsCliente("RazaoSocial")),
            cell(16, 17, nfsEndereco()),
            cell(16, 82, nfsCliente("Cep")),
            cell(17, 17, nfsCliente("Cidade")),
            cell(17, 63, nfsCliente("Uf")),
            cell(19, 17, nfsCliente("Cnpj")),
            cell(19, 45, nfsCliente("Inscricao")),
            cell(21, 17, lookupColumn(QLatin1String(consulta::CondicaoDeFaturamento), 0)),
            custom(QStringLiteral("corpo"), corpoNfs0002),
        }};
    return l;
}

const TextLayout &layoutNfs0004()
{
    static const TextLayout l{
        paginaNfs(66, Pitch::S20cpp),
        {
            cell(2, 147, fld(QStringLiteral("NotaFiscal"))),
            cell(3, 102, lit(QStringLiteral("X"))),
            cell(8, 3, lit(QStringLiteral("NOTA FISCAL DE VENDA"))),
            cell(11, 145, fld(QStringLiteral("Emissao"))),
            cell(11, 3, nfsCliente("RazaoSocial")),
            cell(11, 100, nfsCliente("Cnpj")),
            cell(13, 3, nfsEndereco()),
            cell(13, 87, trim(nfsCliente("Bairro"))),
            cell(13, 115, nfsCliente("Cep")),
            cell(15, 3, nfsCliente("Cidade")),
            cell(15, 61, nfsCliente("Contato")),
            cell(15, 90, nfsCliente("Uf")),
            cell(15, 100, nfsCliente("Inscricao")),
            custom(QStringLiteral("corpo"), corpoNfs0004),
        }};
    return l;
}

// Reads the source during the call and returns a finished document, unlike the text layouts. The
// canvas, line height and column width are set before the first Imprime, whose line and column
// arguments count in those units.
PageDocument paginaNfs0003(const LayoutSource &s)
{
    PageDocument doc;
    doc.setup = PageSetup::a4();
    doc.setup.marginsMm = {0, 0, 0, 0};
    doc.setup.title = QStringLiteral("Nota Serviço: ") + s.text(QStringLiteral("NotaFiscal"));
    Canvas canvas(doc);
    shell::TImpressao imp;
    imp.DefineSistema(&canvas);
    imp.DefineAlturaDaLinha(4);
    imp.DefineLarguraDaColuna(1);
    // Sets the plain body font. The heading changes typeface, size, bold and italic on the same
    // imp object, so padrao runs again after it; otherwise the rest would keep the heading's look.
    const auto padrao = [&] {
        imp.DefineFonte(QStringLiteral("Courier New"));
        imp.DefineTamanhoDaFonte(10);
        imp.DefineCorDaFonte(Qt::black);
        imp.Negrito(false);
        imp.Italico(false);
    };
    // Reads row 0 only when the list has one, so a missing party or due date leaves empty text
    // after its label.
    const auto de = [&s](const char *lista, const char *campo) {
        return s.rowCount(QLatin1String(lista)) > 0 ? s.rowText(QLatin1String(lista), 0, QLatin1String(campo)) : QString();
    };
    const auto cli = [&](const char *campo) { return de(lista::Cliente, campo); };
    const auto fil = [&](const char *campo) { return de(lista::Filial, campo); };
    const QString nota = s.text(QStringLiteral("NotaFiscal"));

    padrao();
    imp.DefineFonte(QStringLiteral("Verdana"));
    imp.DefineTamanhoDaFonte(12);
    imp.Negrito(true);
    imp.Italico(true);
    imp.Imprime(QStringLiteral("NOTA FISCAL N. ") + nota, 4, 75);
    padrao();
    imp.Imprime(fil("RazaoSocial"), 7, 4);
    imp.Imprime(fil("TipoDeEndereco") + QStringLiteral(" ") + fil("Endereco") + QStringLiteral(", ") + fil("Numero"), 8, 4);
    imp.Imprime(fil("Cidade") + QStringLiteral(" - ") + fil("Uf") + QStringLiteral(" - ") + fil("Cnpj"), 9, 4);
    imp.Imprime(QStringLiteral("NOTA FISCAL  : ") + nota, 13, 4);
    imp.Imprime(QStringLiteral("EMISSÃO : ") + s.text(QStringLiteral("Emissao")), 13, 80);
    imp.Imprime(QStringLiteral("VENCIMENTO : ") + de(lista::Duplicatas, "Vencimento"), 13, 150);
    imp.Imprime(QStringLiteral("CLIENTE      : ") + cli("RazaoSocial"), 17, 4);
    imp.Imprime(QStringLiteral("ENDEREÇO     : ") + cli("TipoDeEndereco").trimmed() + QStringLiteral(" ") + cli("Endereco").trimmed()
                    + QStringLiteral(", ") + cli("Numero").trimmed(),
                18, 4);
    imp.Imprime(QStringLiteral("CEP          : ") + cli("Cep"), 19, 4);
    imp.Imprime(QStringLiteral("CIDADE - UF  : ") + cli("Cidade") + QStringLiteral(" - ") + cli("Uf"), 20, 4);
    imp.Imprime(QStringLiteral("END COBRANÇA : ") + cli("CobTipoDeEndereco").trimmed() + QStringLiteral(" ") + cli("CobEndereco").trimmed()
                    + QStringLiteral(" ") + cli("CobNumero").trimmed(),
                22, 4);
    // The fifteen spaces equal the length of the label on the line above, so in fixed-pitch
    // Courier New the city starts under the street.
    imp.Imprime(QString(15, QLatin1Char(' ')) + cli("CobCidade").trimmed() + QStringLiteral(" - ") + cli("CobUf") + QStringLiteral(" - ")
                    + cli("CobCep"),
                23, 4);
    imp.Imprime(QStringLiteral("CNPJ         : ") + cli("Cnpj") + QStringLiteral("IE : ") + cli("Inscricao"), 24, 4);
    const QString extenso = shell::ValorPorExtenso(s.number(QStringLiteral("TotalDaNota")));
    // The amount in words is split into two pieces of at most 73 characters, and the 19 spaces on
    // the next line match this label's length so the pieces align. Shorter words leave the second
    // piece empty; characters past 146 are not printed.
    imp.Imprime(QStringLiteral("VALOR POR EXTENSO: ") + extenso.mid(0, 73), 28, 4);
    imp.Imprime(QString(19, QLatin1Char(' ')) + extenso.mid(73, 73), 29, 4);
    const QString traco(92, QLatin1Char('-'));
    imp.Imprime(traco, 33, 4);
    imp.Imprime(QStringLiteral("QUANT   UNID   DESCRIÇÃO DO SERVIÇO                                   UNITÁRIO         TOTAL"), 34, 4);
    imp.Imprime(traco, 35, 4);
    int linha = 36;
    const int n = s.rowCount(QLatin1String(lista::Itens));
    for (int r = 0; r < n; ++r) {
        imp.Imprime(nfsFormatado("##,#0.0", nfsItemNum(s, r, "Quantidade")), linha, 4);
        imp.Imprime(nfsItem(s, r, "UnidadeDeMedida").left(5), linha, 21);
        imp.Imprime(nfsItem(s, r, "DescricaoDoServico"), linha, 36);
        imp.Imprime(nfsFormatado("###,##0.00", nfsItemNum(s, r, "Unitario")), linha, 157);
        imp.Imprime(nfsFormatado("###,##0.00", nfsItemNum(s, r, "TotalDoItem")), linha, 186);
        ++linha;
        for (const QString &compl_ : nfsComplementos(s, r)) {
            imp.Imprime(compl_.left(50), linha, 4);
            ++linha;
        }
    }
    return doc;
}

// The comparison is exact, so a code such as "1" gives null and the caller must test for it. The
// pointer refers to a static layout and must not be deleted.
const TextLayout *layoutDeNotaDeServico(const QString &codigo)
{
    if (codigo == QLatin1String("0001"))
        return &layoutNfs0001();
    if (codigo == QLatin1String("0002"))
        return &layoutNfs0002();
    if (codigo == QLatin1String("0004"))
        return &layoutNfs0004();
    return nullptr;
}

} // namespace cv::invoices::nfservico
