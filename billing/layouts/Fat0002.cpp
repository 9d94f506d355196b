// "0002": a pre-printed form, values only; the block again on every page while bills remain.
#include "billing/layouts/ComumDosLayouts.h"

namespace cv::billing::layouts {

using namespace lay;

namespace {

const QList<LayoutItem> &bloco0002()
{
    static const QList<LayoutItem> b{
        cell(9, 59, fld(QStringLiteral("Emissao"))),
        cell(14, 4, fld(QStringLiteral("Fatura"))),
        cell(14, 15, masked(QLatin1String(M), valorAPagar())),
        cell(14, 30, masked(QLatin1String(M), valorAPagar())),
        cell(14, 42, fld(QStringLiteral("Duplicata.Ordem"))),
        cell(14, 53, fld(QStringLiteral("Duplicata.Vencimento"))),
        cell(19, 37, fld(QStringLiteral("RazaoSocial"))),
        cell(20, 37, linhaDeEndereco()),
        cell(20, 73, fld(QStringLiteral("Cep"))),
        cell(21, 37, trim(fld(QStringLiteral("Cidade")))),
        cell(21, 73, fld(QStringLiteral("Uf"))),
        cell(22, 37, trim(fld(QStringLiteral("CobCidade")))),
        cell(22, 73, fld(QStringLiteral("CobUf"))),
        cell(23, 37, linhaDeEndereco(QStringLiteral("Cob"))),
        cell(24, 37, trim(fld(QStringLiteral("Cnpj")))),
        cell(24, 63, fld(QStringLiteral("Inscricao"))),
        cell(26, 33, mid(1, 50, extenso())),
        cell(27, 33, mid(51, 100, extenso())),
    };
    return b;
}

constexpr int PrimeiraLinha0002 = 40;
constexpr int UltimaLinha0002 = 74;

// Per page: the block, the bills four to a line from line 40, then the user notes from the
// first one, two lines each, starting two lines below the next bill's line. Notes that pass
// line 74 go on from line 40 of a new page, which carries the block only when bills remain.
void paginas0002(LayoutContext &c)
{
    const QString lista = QStringLiteral("Controle");
    const Text valor = masked(QLatin1String(M), freteDoConhecimento());
    const int total = c.source.rowCount(lista);
    const int notas = c.source.rowCount(QStringLiteral("Historico"));
    static const int colunas[] = {4, 24, 44, 64};
    for (int i = 0; i < total;) {
        if (i > 0)
            c.job.newPage();
        renderItems(bloco0002(), c);
        int linha = PrimeiraLinha0002, naLinha = 0;
        for (; i < total && linha <= UltimaLinha0002; ++i) {
            const int coluna = colunas[naLinha];
            c.job.print(linha, coluna, textoDaLinha(c, lista, i, col(QStringLiteral("Conhecimento"))));
            c.job.print(linha, coluna + 8, textoDaLinha(c, lista, i, valor));
            if (++naLinha == 4) {
                naLinha = 0;
                ++linha;
            }
        }
        // two lines below the line that would have taken the next bill
        int nota = linha + 2;
        for (int n = 0; n < notas; ++n) {
            if (nota + 1 > UltimaLinha0002) {
                c.job.newPage();
                nota = PrimeiraLinha0002;
            }
            const QString texto = textoDaLinha(c, QStringLiteral("Historico"), n, col(QStringLiteral("Observacao")));
            c.job.print(nota, 10, texto.mid(0, 70));
            c.job.print(nota + 1, 10, texto.mid(70, 70));
            nota += 2;
        }
    }
}

} // namespace

const TextLayout &layout0002()
{
    static const TextLayout l{
        {.lines = 78, .columns = 83, .pitch = Pitch::S10cpp, .title = lit(QStringLiteral("FATURA NR: ")) + fld(QStringLiteral("Fatura"))},
        {custom(QStringLiteral("paginas"), paginas0002)}};
    return l;
}

} // namespace cv::billing::layouts
