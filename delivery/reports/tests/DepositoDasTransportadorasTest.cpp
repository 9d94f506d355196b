// The carriers' depot lists from fixture rows: the Cabrunel layouts A and B by golden grids
// ("NAO EMIT", the chargeable weight, the freight per kilogram, group and general totals), the
// ZNQ page report by its golden grid (a group without freight, a bill without freight, the
// larger weight, the blocked payer), and its spreadsheet's columns.
#include "delivery/reports/DepositoDasTransportadoras.h"
#include "platform/office/Spreadsheet.h"
#include "platform/print/PageRender.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "tests/support/GoldenGrid.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery::deposito;

namespace {

// A fixed day in place of the clock, so the days in the depot come out the same on every run: from
// the 11th to the 18th is 7.
const QDate kDiaDoServidor(2026, 12, 18);

// Builds one bill with only the tested fields open to the caller. The rest is constant, so
// differences between bills come from the arguments.
NotaNoDeposito conhecimentoDoDeposito(const char *controle, const char *destino, const char *numero, const char *erro, double peso,
                                      double pesoCubado, double frete, int notas = 1)
{
    NotaNoDeposito n;
    n.filialLancamento = QStringLiteral("01");
    n.filialOrigem = QStringLiteral("01");
    n.siglaOrigem = QStringLiteral("SPO");
    n.controle = QLatin1String(controle);
    n.filialAtual = QStringLiteral("01");
    n.filialDestino = QLatin1String(destino);
    // Only 02 has an abbreviation and city of its own; another destination code would be given
    // those of SPO.
    n.siglaDestino = QLatin1String(destino) == QLatin1String("02") ? QStringLiteral("CPS") : QStringLiteral("SPO");
    n.cidadeDaFilialDestino = QLatin1String(destino) == QLatin1String("02") ? QStringLiteral("CAMPINAS") : QStringLiteral("SAO PAULO");
    n.serie = QStringLiteral("UNI");
    n.conhecimento = QLatin1String(numero);
    n.codigoDoErroCte = QLatin1String(erro);
    n.remetente = QStringLiteral("INDUSTRIA REMETENTE DE NOME COMPRIDO LTDA");
    n.destinatario = QStringLiteral("MERCADO DESTINATARIO SA");
    n.cidade = QStringLiteral("CAMPINAS");
    n.uf = QStringLiteral("SP");
    n.notaFiscal = QStringLiteral("00012345");
    n.quantasNotas = notas;
    n.cadastro = QDateTime(QDate(2026, 12, 11), QTime(10, 15));
    n.volumes = 3;
    n.peso = peso;
    n.pesoCubado = pesoCubado;
    // The same on each bill, so three bills make the grand total 3703.50.
    n.valorDaNota = 1234.5;
    n.frete = frete;
    return n;
}

// An authorised bill, one whose CT-e was refused, one numbered by another rule; cubed weights
// none, above and below the weight.
QList<NotaNoDeposito> conhecimentosDasTransportadoras()
{
    // The first two bills form the group of destination 01, with freight 50 + 20 = 70 and
    // chargeable weight 100 + 80 = 180. The third is alone in the group of 02, without freight.
    QList<NotaNoDeposito> l{conhecimentoDoDeposito("000000009931", "01", "00009931", "100", 100, 0, 50),
                            conhecimentoDoDeposito("000000009932", "01", "00009932", "204", 40, 80, 20, 2),
                            conhecimentoDoDeposito("000000009933", "02", "9933", "100", 60, 30, 0)};
    // Only the second bill has a delivery city, different from the recipient's, and a blocked
    // payer.
    l[1].cidadeEntrega = QStringLiteral("JUNDIAI");
    l[1].ufEntrega = QStringLiteral("SP");
    l[1].bloqueioDoPagador = QStringLiteral("SIM");
    return l;
}

TEST(DepositoDasTransportadoras, numeroEPesoTaxado)
{
    const QList<NotaNoDeposito> l = conhecimentosDasTransportadoras();
    EXPECT_EQ(numeroDaTransportadora(l[0]), QStringLiteral("00009931"));
    EXPECT_EQ(numeroDaTransportadora(l[1]), QStringLiteral("NAO EMIT")) << "a CT-e not authorised";
    EXPECT_EQ(numeroDaTransportadora(l[2]), QStringLiteral("NAO EMIT")) << "a number not eight long";
    struct Caso { int linha; double cabrunel, znq; };
    // Cabrunel takes the cubed weight whenever there is one, ZNQ the larger of the two. The third
    // bill, 60 with 30 cubed, is where they part: 30 against 60.
    for (const Caso &k : {Caso{0, 100, 100}, Caso{1, 80, 80}, Caso{2, 30, 60}}) {
        EXPECT_EQ(pesoTaxadoCabrunel(l[k.linha]), k.cabrunel) << k.linha;
        EXPECT_EQ(pesoTaxadoZNQ(l[k.linha]), k.znq) << k.linha;
    }
    // by the bill's cubed weight when there is one; nothing without freight; a group without weight 0,000
    EXPECT_EQ(fretePorQuiloDaNota(l[1]), QStringLiteral("0,250"));
    // A bill without freight gives an empty text, while a group gives 0,000, as the next check
    // shows.
    EXPECT_EQ(fretePorQuiloDaNota(l[2]), QString());
    // Zero weight must not lead to a division.
    EXPECT_EQ(fretePorQuiloDoGrupo(0, 0), QStringLiteral("0,000"));
    // 70 / 180 = 0.3888..., rounded to three places and written with a decimal comma.
    EXPECT_EQ(fretePorQuiloDoGrupo(70, 180), QStringLiteral("0,389"));
}

TEST(DepositoDasTransportadoras, cabrunelNosDoisLayoutsPorGrade)
{
    struct Caso { bool layoutA, pesoCubado; const char *golden; };
    // Layout A runs without the cubed weight and B with it, each against its own golden file. A
    // change of column or text in a layout needs its golden file changed too.
    for (const Caso &k : {Caso{true, false, "DepositoCabrunelA"}, Caso{false, true, "DepositoCabrunelB"}}) {
        const CabecaDoDepositoCabrunel c{QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA "), QStringLiteral("18/12/2026 15:00:00"),
                                         QStringLiteral("01 SPO"), kDiaDoServidor, k.layoutA, k.pesoCubado};
        // The job's width comes from the layout's columns, so the settings have to be built for
        // the same layout the header names. The job is opened before printing and closed before
        // its document is read.
        print::TextJob job(configuracaoDoDeposito(colunasDoDepositoCabrunel(k.layoutA), QStringLiteral("Relação")));
        job.open();
        imprimeDepositoCabrunel(job, c, conhecimentosDasTransportadoras());
        job.close();
        EXPECT_EQ(job.settings().columns, k.layoutA ? 134 : 137);
        const QStringList g = print::documentGrid(job.document());
        EXPECT_TRUE(test::matchesGolden(g, QStringLiteral("delivery/reports/tests/golden/%1.txt").arg(QLatin1String(k.golden))));
        // The refused bill and the one whose number is not eight long, one line each.
        EXPECT_EQ(g.filter(QStringLiteral("NAO EMIT")).size(), 2);
        // Two destination groups still end in a single general total.
        EXPECT_EQ(g.filter(QStringLiteral("TOTAL GERAL")).size(), 1);
    }
}

TEST(DepositoDasTransportadoras, znqPorGradeComGrupoSemFrete)
{
    const CabecaDoDepositoZNQ c{QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA"), QStringLiteral("RUA DAS FLORES 100"),
                                QStringLiteral("SAO PAULO SP"), QStringLiteral("www.demonstracao.com.br"),
                                QStringLiteral("18/12/2026 15:00:00"), QStringLiteral("01 SPO"), QStringLiteral("TODAS"), false,
                                kDiaDoServidor};
    const print::PageDocument d = relatorioDoDepositoZNQ(c, conhecimentosDasTransportadoras());
    EXPECT_TRUE(d.setup.landscape);
    // An ASSERT, since pages[0] is read below.
    ASSERT_EQ(d.pages.size(), 1);
    QStringList g;
    // The lines come page by page and are joined into one grid for the golden file.
    for (const QStringList &p : print::plainTextLines(d, 17, 8))
        g << p;
    EXPECT_TRUE(test::matchesGolden(g, QStringLiteral("delivery/reports/tests/golden/DepositoZNQ.txt")));
    const QStringList t = d.pages[0].texts();
    // contains compares whole entries, so each of these must be a text of its own on the page,
    // letter for letter. The subtotal names both origin and destination.
    EXPECT_TRUE(t.contains(QStringLiteral("SUB-TOTAL ORIGRM 01 DESTINO 02")));
    EXPECT_TRUE(t.contains(QStringLiteral("(D)")));
    EXPECT_TRUE(t.contains(QStringLiteral("www.demonstracao.com.br")));
    // the group of 02 carries no freight: 0,000 a kilogram; the group of 01 70 over 180 kilograms
    EXPECT_EQ(t.count(QStringLiteral("0,000")), 1);
    EXPECT_TRUE(t.contains(QStringLiteral("0,389")));
    // 3 x 1234.50, printed without a thousands separator.
    EXPECT_TRUE(t.contains(QStringLiteral("3703,50"))) << "the grand total of the note values";
}

TEST(DepositoDasTransportadoras, planilhaComAsColunasDaLista)
{
    // Takes the same bills as the page report, plus the server's day from which the Dias column is
    // counted.
    const office::Sheet s = planilhaDoDepositoZNQ(conhecimentosDasTransportadoras(), kDiaDoServidor);
    QStringList titulos;
    for (const office::SheetColumn &c : s.columns)
        titulos << c.title;
    // The order matters as well as the names: the checks below reach cells and formats by
    // position, 4 being Qtde NF-e, 11 Peso, 13 Valor da NF-e and 14 Dias.
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Filial"), QStringLiteral("Controle"), QStringLiteral("CT-e"), QStringLiteral("NF-e"),
                                    QStringLiteral("Qtde NF-e"), QStringLiteral("Remetente"), QString::fromUtf8("Destinatário"),
                                    QStringLiteral("Cidade"), QStringLiteral("Uf"), QStringLiteral("Entrada"), QStringLiteral("Volumes"),
                                    QStringLiteral("Peso"), QStringLiteral("Peso Cubado"), QString::fromUtf8("Valor da NF-e"),
                                    QStringLiteral("Dias"), QStringLiteral("Frete")}));
    // One row per bill, with no subtotal or total rows among them.
    ASSERT_EQ(s.rows.size(), 3);
    EXPECT_EQ(s.rows[1].value(4).toInt(), 2);
    // Whole calendar days count, from the entry on the 11th at 10:15 to the 18th.
    EXPECT_EQ(s.rows[0].value(14).toInt(), 7) << "days from the server's day";
    // Weights keep three decimals and money two. The format codes use a point, unlike the decimal
    // comma of the printed report.
    EXPECT_EQ(s.columns[11].numberFormat, QStringLiteral("0.000"));
    EXPECT_EQ(s.columns[13].numberFormat, QStringLiteral("0.00"));
}

} // namespace
