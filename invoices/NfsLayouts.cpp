#include "invoices/NfsLayouts.h"

#include "platform/text/NumberFormat.h"

#include <cmath>

namespace cv::invoices::nfservico {

namespace {

using namespace cv::print;
using namespace cv::print::layout;

const QString MascaraValor = QStringLiteral("###,##0.00");

QString nfsMascarado(double v)
{
    return cv::text::formatFloat(MascaraValor, v).rightJustified(MascaraValor.size(), QLatin1Char(' '));
}

QString nfsFormatado(const char *mask, double v) { return cv::text::formatFloat(QString::fromLatin1(mask), v); }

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

LayoutPage paginaNfs(int lines, Pitch pitch)
{
    return {.lines = lines, .columns = 120, .lpi = LinesPerInch::Seis, .pitch = pitch, .printer = PrinterModel::Epson,
            .title = lit(QStringLiteral("Nota Serviço: ")) + fld(QStringLiteral("NotaFiscal"))};
}

} // namespace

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
