// "0013": a pre-printed form, values only; the bills first, a continuation block on every page
// the bills fill, the final block on the last page.
#include "billing/layouts/ComumDosLayouts.h"

#include "platform/text/NumberFormat.h"

namespace cv::billing::layouts {

using namespace lay;

namespace {

// The client's lines, the same on continuation pages and on the last one; fatura0013 appends them
// to its own cells.
const QList<LayoutItem> &cliente0013()
{
    static const QList<LayoutItem> b{
        cell(31, 28, fld(QStringLiteral("RazaoSocial"))),
        cell(32, 28, fld(QStringLiteral("TipoDeEndereco")) + lit(QStringLiteral(" ")) + fld(QStringLiteral("Endereco")) + lit(QStringLiteral(" "))
                         + fld(QStringLiteral("Numero"))),
        cell(32, 68, lit(QStringLiteral("Cep ")) + fld(QStringLiteral("Cep"))),
        cell(33, 28, fld(QStringLiteral("Cidade"))),
        cell(34, 28, join(QStringLiteral(" "), {trim(fld(QStringLiteral("CobTipoDeEndereco"))), trim(fld(QStringLiteral("CobEndereco"))),
                                                trim(fld(QStringLiteral("CobNumero"))), trim(fld(QStringLiteral("CobCidade"))),
                                                trim(fld(QStringLiteral("CobUf")))})
                         + lit(QStringLiteral(" Cep ")) + trim(fld(QStringLiteral("CobCep")))),
        cell(35, 28, fld(QStringLiteral("Cnpj"))),
        cell(35, 65, fld(QStringLiteral("Inscricao"))),
    };
    return b;
}

// The amount is a parameter because the same block serves two kinds of page: zero on a
// continuation page, the amount to pay on the last.
QList<LayoutItem> fatura0013(const Num &valor)
{
    return QList<LayoutItem>{
        cell(22, 70, soData(fld(QStringLiteral("Emissao")))),
        cell(26, 17, fld(QStringLiteral("SerieDaFatura")) + lit(QStringLiteral("-")) + fld(QStringLiteral("Fatura"))),
        cell(26, 41, f82(valor)),
        cell(26, 55, fld(QStringLiteral("Fatura"))),
        cell(26, 65, soData(fld(QStringLiteral("Duplicata.Vencimento")))),
    } + cliente0013();
}

const QList<LayoutItem> &continuacao0013()
{
    static const QList<LayoutItem> b = fatura0013(0.0) + QList<LayoutItem>{
        cell(37, 28, lit(QString(50, u'*'))),
        cell(38, 28, lit(QString(50, u'*'))),
        cell(39, 28, lit(QString(50, u'*'))),
    };
    return b;
}

// From (2, 1) three bills to a line; the bill that lands past line 14 makes its page a
// continuation page, and the list goes on from line 1 of the next, its column moving on.
void conhecimentos0013(LayoutContext &c)
{
    const QString lista = QStringLiteral("Controle");
    const Text valor = f82(freteDoConhecimento());
    int linha = 2, coluna = 1;
    for (int i = 0, n = c.source.rowCount(lista); i < n; ++i) {
        c.job.print(linha, coluna, textoDaLinha(c, lista, i, col(QStringLiteral("Conhecimento"))));
        c.job.print(linha, coluna + 17, textoDaLinha(c, lista, i, valor));
        if (linha > 14) {
            // Must come before newPage, as the block belongs to the page just filled.
            renderItems(continuacao0013(), c);
            c.job.newPage();
            linha = 1;
        }
        // After 65 comes 97, which is past 82, so the line moves on and the column returns to 1.
        coluna += 32;
        if (coluna > 82) {
            ++linha;
            coluna = 1;
        }
    }
}

} // namespace

const TextLayout &layout0013()
{
    static const TextLayout l{
        {.lines = 48, .columns = 100, .pitch = Pitch::S12cpp, .title = lit(QStringLiteral("FATURA NR: ")) + fld(QStringLiteral("Fatura"))},
        QList<LayoutItem>{custom(QStringLiteral("conhecimentos"), conhecimentos0013),
                          cell(15, 75, lit(QStringLiteral("QTDE DE CTRC ")) + Text([](const LayoutContext &c) {
                                           // Counts the bills of the whole invoice, not those of
                                           // the last page.
                                           return text::format(u"%d", {c.source.rowCount(QStringLiteral("Controle"))});
                                       })),
                          cell(29, 28, lit(QStringLiteral("JUROS AO DIA:"))),
                          cell(29, 41, f82(num(QStringLiteral("Duplicata.ValorJurosAoDia")))),
                          Pieces{.text = extenso(), .length = 57, .places = consecutive(37, 28, 3)}}
            + fatura0013(valorAPagar())};
    return l;
}

} // namespace cv::billing::layouts
