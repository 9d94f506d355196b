// The production-by-driver text report from fixture rows: bold only when the account pays more
// than the realised pay (equal is plain, the separators always plain), a page and a total per
// branch, the grand total only for more than one branch; a golden page.
#include "loads/reports/RelatorioProducaoMotorista.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "tests/support/GoldenGrid.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::loads::reports;

namespace {

// Only the branch, name, plate and the three amounts vary; the document and the counts are the
// same in each row. A total is therefore a multiple of the row count: three rows give 3 x 12 = 36
// deliveries and 3 x 3 = 9 lists.
LinhaDoMotorista motorista(const char *filial, const char *nome, const char *placa, double calculado, double creditos, double debitos)
{
    LinhaDoMotorista l;
    l.filial = QLatin1String(filial);
    l.motorista = QStringLiteral("123.456.789-09");
    l.nome = QLatin1String(nome);
    l.placa = QLatin1String(placa);
    l.entregas = 12;
    l.coletas = 2;
    l.vlrPrevisto = 506.5;
    l.entregasEfetuadas = 9;
    l.coletasEfetuadas = 1;
    l.vlrCalculado = calculado;
    l.creditos = creditos;
    l.debitos = debitos;
    l.qtdRelacaoDeEntrega = 3;
    l.qtdRelacaoDeEntregaBaixada = 1;
    return l;
}

// Branch code to abbreviation, handed to the report by its caller; the total lines name the branch
// by this abbreviation, so the tests look for "SPO" and "CPS", not "01" and "02".
const QHash<QString, QString> kSiglas{{QStringLiteral("01"), QStringLiteral("SPO")}, {QStringLiteral("02"), QStringLiteral("CPS")}};

// The document is read straight from the open job, so these tests need no output hook and send
// nothing to a printer.
print::TextDocument imprime(const QList<LinhaDoMotorista> &linhas)
{
    print::TextJob job(configuracaoDoMotorista());
    job.open();
    imprimeProducaoPorMotorista(job, QDate(2026, 12, 16), QDate(2026, 12, 31), kSiglas, linhas);
    return job.document();
}

// value() gives a default page for an index out of range, so a page that was not produced shows up
// as a failed expectation and not as an invalid access.
QStringList grade(const print::TextDocument &d, int pagina) { return print::textGrid(d.pages.value(pagina), d.settings); }

// The style of the cell that starts with `texto` on the page.
int estiloDe(const print::TextDocument &d, int pagina, const QString &texto)
{
    // The first match in cell order decides, and -1 marks a text that no cell starts with, which
    // keeps it apart from the plain style 0.
    for (const print::TextCell &c : d.pages.value(pagina).cells)
        if (c.text.startsWith(texto))
            return c.style;
    return -1;
}

TEST(ProducaoPorMotorista, NegritoSoQuandoAContaPagaMaisQueORealizado)
{
    // The account pays credits minus debits. 150 - 40 = 110 against 100 is bold; 150.004 - 40 =
    // 110.004 is the same as 110 in cents and stays plain; 110 against 200 stays plain.
    struct Caso {
        const char *nome;
        double calculado, creditos, debitos;
        bool negrito;
    } casos[] = {
        {"credits minus debits above", 100, 150, 40, true},
        {"equal after rounding", 110, 150.004, 40, false},
        {"below", 200, 150, 40, false},
    };
    for (const Caso &c : casos) {
        const print::TextDocument d = imprime({motorista("01", "ANTONIO PEREIRA", "BRA2E19", c.calculado, c.creditos, c.debitos)});
        // Comparing two booleans lets one line check both the bold and the plain cases; the case
        // name tells which one failed.
        EXPECT_EQ(estiloDe(d, 0, QStringLiteral("ANTONIO PEREIRA")) == print::Bold, c.negrito) << c.nome;
        EXPECT_EQ(estiloDe(d, 0, QStringLiteral("|")), 0) << c.nome;
    }
}

TEST(ProducaoPorMotorista, UmaPaginaPorFilialETotalGeralSoComMaisDeUma)
{
    // The rows go in with BENEDITO first, so the order checked below can only come from the
    // report's own sorting.
    const print::TextDocument uma = imprime({motorista("01", "BENEDITO", "ABC1234", 100, 0, 0), motorista("01", "ANTONIO", "BRA2E19", 100, 0, 0)});
    ASSERT_EQ(uma.pages.size(), 1);
    const QStringList g = grade(uma, 0);
    EXPECT_TRUE(g.value(8).startsWith(QStringLiteral("ANTONIO")));   // by name within the branch
    EXPECT_TRUE(g.value(9).startsWith(QStringLiteral("BENEDITO")));
    EXPECT_TRUE(g.value(11).startsWith(QStringLiteral("TOTAL FILIAL \"SPO\"")));
    EXPECT_EQ(g.filter(QStringLiteral("TOTAL GERAL")).size(), 0);

    // Branch 02 is given first, yet its total is expected on the second page: the branches are
    // sorted as well. ANTONIO appears with two plates, which stay two lines.
    const print::TextDocument duas = imprime({motorista("02", "CARLOS", "CPS0001", 100, 0, 0), motorista("01", "ANTONIO", "BRA2E19", 100, 0, 0),
                                              motorista("01", "ANTONIO", "ABC1234", 100, 0, 0)});
    ASSERT_EQ(duas.pages.size(), 2);
    EXPECT_TRUE(grade(duas, 1).filter(QStringLiteral("TOTAL FILIAL \"CPS\"")).size() == 1);
    // The grand total stands on the last branch's page and not on a page of its own, since the
    // document has just two pages.
    const QStringList geral = grade(duas, 1).filter(QStringLiteral("*** TOTAL GERAL ***"));
    ASSERT_EQ(geral.size(), 1);
    // three lines of 12 deliveries and 3 lists
    EXPECT_EQ(geral[0].mid(27, 7).trimmed(), QStringLiteral("36"));
    EXPECT_EQ(geral[0].mid(123, 6).trimmed(), QStringLiteral("9"));
}

TEST(ProducaoPorMotorista, PaginaDoRelatorio)
{
    // One row on each side of the bold rule: 100 - 10 = 90 against 267, and 120 - 0 = 120 against
    // 80.5.
    const print::TextDocument d = imprime({motorista("01", "ANTONIO PEREIRA DA SILVA", "BRA2E19", 267, 100, 10),
                                           motorista("01", "BENEDITO SOUZA", "ABC1234", 80.5, 120, 0)});
    EXPECT_TRUE(test::matchesGolden(grade(d, 0), QStringLiteral("loads/reports/tests/golden/ProducaoPorMotorista.txt")));
}

} // namespace
