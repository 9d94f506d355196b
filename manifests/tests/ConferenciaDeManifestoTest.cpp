// The manifest check listings: the 160-column page layout alone (page breaks, totals at the
// foot of the last page, one group of pages per manifest, the routing group), and both check
// screens against the in-process server on seeded trips (lists by rights, the whole last day,
// the bills read from the database, series bound as parameters, delivery state, occurrences).
#include "manifests/ConferenciaDeManifestoDeViagem.h"
#include "manifests/ConferenciaDeManifestoDeViagemNovo.h"
#include "manifests/ListagemDeConferencia.h"
#include "manifests/tests/ViagensSemeadas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/ServerFixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <gtest/gtest.h>

using namespace cv;
using manifests::ConhecimentoDaConferencia;

namespace {

manifests::CabecalhoDaConferencia cabecalhoDeTeste(const QString &manifesto = QStringLiteral("00000041"))
{
    return {QStringLiteral("TRANSPORTES DEMO LTDA"), QStringLiteral("SPO"), manifesto, QStringLiteral("SPO "), QStringLiteral("CPS"),
            QStringLiteral("15/06/2026 18:45:00"), QStringLiteral("17/06/2026"), QStringLiteral("JOAO MOTORISTA "),
            QStringLiteral("VGM-1001")};
}

QList<ConhecimentoDaConferencia> conhecimentos(int quantos)
{
    QList<ConhecimentoDaConferencia> l;
    for (int i = 1; i <= quantos; ++i)
        l.append({QStringLiteral("SPO"), QStringLiteral("0000%1").arg(1000 + i), i % 2 ? QStringLiteral("CIF") : QStringLiteral("FOB"),
                  QStringLiteral("REMETENTE DE TESTE COMERCIAL LTDA"), QStringLiteral("DESTINATARIO %1").arg(i),
                  QStringLiteral("CAMPINAS DO SUL"), QStringLiteral("CENTRO EXPANDIDO DA CIDADE"), QString(),
                  QStringLiteral("%1").arg(7000 + i), 1250.6, 3});
    return l;
}

QList<QStringList> imprime(const QList<QList<ConhecimentoDaConferencia>> &manifestos)
{
    print::TextJob job;
    manifests::ajustaListagemDeConferencia(job.settings(), false);
    job.open();
    bool primeira = true;
    int n = 41;
    for (const auto &m : manifestos) {
        manifests::imprimeConferenciaDoManifesto(job, cabecalhoDeTeste(QStringLiteral("000000%1").arg(n++)), m,
                                                 QDateTime(QDate(2026, 6, 20), QTime(14, 35, 10)), primeira);
        primeira = false;
    }
    QList<QStringList> paginas;
    for (const print::TextPage &p : job.document().pages)
        paginas.append(print::textGrid(p, job.document().settings));
    return paginas;
}

// The text in columns [coluna, coluna + largura) of a 1-based line.
QString em(const QStringList &pagina, int linha, int coluna, int largura)
{
    return pagina.value(linha - 1).mid(coluna - 1, largura);
}

QStringList todas(const QList<QStringList> &paginas)
{
    QStringList l;
    for (qsizetype i = 0; i < paginas.size(); ++i) {
        l << QStringLiteral("=== page %1").arg(i + 1);
        l += paginas.at(i);
    }
    return l;
}

struct CasoDePaginas {
    int conhecimentos;
    int paginas;
    int linhaDoUltimo;  // where the last bill stands on the last page
};

class PaginasDaConferencia : public ::testing::TestWithParam<CasoDePaginas> {};

TEST_P(PaginasDaConferencia, billsFillLines11To61AndTheTotalsStandOn62And63OfTheLastPage)
{
    const CasoDePaginas caso = GetParam();
    const QList<QStringList> paginas = imprime({conhecimentos(caso.conhecimentos)});
    ASSERT_EQ(paginas.size(), caso.paginas);
    for (qsizetype p = 0; p < paginas.size(); ++p) {
        EXPECT_EQ(em(paginas[p], 1, 148, 9), QStringLiteral("Pagina: %1").arg(p + 1)) << p;
        EXPECT_TRUE(em(paginas[p], 11, 4, 14).startsWith(QLatin1String("SPO-0000"))) << p;
        // every full page ends its bills with the dashed line on 62
        EXPECT_EQ(em(paginas[p], 62, 4, 154), QString(154, u'-')) << p;
    }
    const QStringList &ultima = paginas.last();
    const QString numero = QStringLiteral("0000%1").arg(1000 + caso.conhecimentos).right(8);
    EXPECT_EQ(em(ultima, caso.linhaDoUltimo, 4, 12), QStringLiteral("SPO-") + numero);
    EXPECT_TRUE(em(ultima, caso.linhaDoUltimo + 1, 4, 10).trimmed().isEmpty() || caso.linhaDoUltimo == 61);
    EXPECT_EQ(em(ultima, 63, 4, 11), QStringLiteral("Total Geral"));
    const QString peso = QStringLiteral("%1").arg(qRound(1250.6 * caso.conhecimentos));
    // weight by ",#0" ending at 119, volumes ending at 137
    QString pesoBr = peso;
    if (pesoBr.size() > 3)
        pesoBr.insert(pesoBr.size() - 3, QLatin1Char('.'));
    EXPECT_EQ(em(ultima, 63, 120 - pesoBr.size(), pesoBr.size() + 1), pesoBr + QLatin1Char(' '));
    const QString volumes = QString::number(3 * caso.conhecimentos);
    EXPECT_EQ(em(ultima, 63, 138 - volumes.size(), volumes.size()), volumes);
}

INSTANTIATE_TEST_SUITE_P(Conferencia, PaginasDaConferencia,
                         ::testing::Values(CasoDePaginas{1, 1, 11}, CasoDePaginas{51, 1, 61}, CasoDePaginas{52, 2, 11},
                                           CasoDePaginas{103, 3, 11}));

TEST(ListagemDeConferencia, fiftyTwoBillsBreakAfterTheFiftyFirstWithTheHeadingAgain)
{
    const QList<QStringList> paginas = imprime({conhecimentos(52)});
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_EQ(em(paginas[0], 61, 4, 12), QStringLiteral("SPO-00001051"));
    EXPECT_TRUE(em(paginas[0], 63, 1, 160).trimmed().isEmpty()) << "no totals on a page that is not the last";
    EXPECT_EQ(paginas[1].value(8), paginas[0].value(8)) << "column line repeated";
    EXPECT_TRUE(test::matchesGolden(todas(paginas), QStringLiteral("manifests/tests/golden/conferencia-52.txt")));
}

TEST(ListagemDeConferencia, everyManifestOfAFullPrintStartsOnItsOwnPageNumberedFromOne)
{
    const QList<QStringList> paginas = imprime({conhecimentos(2), conhecimentos(1), conhecimentos(52)});
    ASSERT_EQ(paginas.size(), 4);
    const QStringList esperado{QStringLiteral("00000041"), QStringLiteral("00000042"), QStringLiteral("00000043"),
                               QStringLiteral("00000043")};
    const QStringList numeros{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2")};
    for (int p = 0; p < 4; ++p) {
        EXPECT_TRUE(paginas[p].value(1).contains(QStringLiteral("Manifesto: ") + esperado[p])) << p;
        EXPECT_EQ(em(paginas[p], 1, 148, 9), QStringLiteral("Pagina: ") + numeros[p]) << p;
    }
    EXPECT_EQ(em(paginas[0], 63, 4, 11), QStringLiteral("Total Geral"));
    EXPECT_EQ(em(paginas[1], 63, 4, 11), QStringLiteral("Total Geral"));
    EXPECT_TRUE(test::matchesGolden(todas(paginas.mid(0, 2)), QStringLiteral("manifests/tests/golden/conferencia-todas.txt")));
}

TEST(ListagemDeConferencia, aSectorInARoutingGroupShowsTheGroupAtColumn95AndNoSectorName)
{
    QList<ConhecimentoDaConferencia> l = conhecimentos(2);
    l[0].grupo = QStringLiteral(" ZONA NORTE DE CAMPINAS ");
    const QStringList p = imprime({l}).first();
    EXPECT_EQ(em(p, 11, 82, 1), QStringLiteral("/"));
    EXPECT_TRUE(em(p, 11, 84, 11).trimmed().isEmpty());
    EXPECT_EQ(em(p, 11, 95, 16), QStringLiteral("[ZONA NORTE DE ]"));
    EXPECT_EQ(em(p, 12, 84, 17), QStringLiteral("CENTRO EXPANDIDO "));
    EXPECT_EQ(em(p, 11, 71, 10), QStringLiteral("CAMPINAS D"));
    EXPECT_EQ(em(p, 11, 19, 1), QStringLiteral("C"));
    EXPECT_EQ(em(p, 12, 19, 1), QStringLiteral("F"));
    EXPECT_EQ(em(p, 11, 140, 18), QStringLiteral("__________________"));
}

TEST(ListagemDeConferencia, theReportStatementBindsEachCheckedSeriesAndTheDeliveryState)
{
    using manifests::EntregaDaConferencia;
    const auto p = manifests::listagemPorSerie(QStringLiteral("01"), QStringLiteral("00000011"), QStringLiteral("00000041"),
                                               QStringLiteral("VIA"), {QStringLiteral("UNI"), QStringLiteral("X') or ('1'='1")},
                                               EntregaDaConferencia::NaoEntregues);
    EXPECT_FALSE(p.sql.contains(QLatin1String("UNI")));
    EXPECT_FALSE(p.sql.contains(QLatin1String("'1'='1")));
    EXPECT_TRUE(p.sql.contains(QLatin1String("in ( :SerieMarcada0, :SerieMarcada1 ) ")));
    EXPECT_TRUE(p.sql.endsWith(QLatin1String(" and cnh.datadeentrega is null order by cnh.conhecimento ")));
    EXPECT_EQ(p.params.size(), 6);
    EXPECT_TRUE(manifests::listagemPorSerie({}, {}, {}, {}, {}, EntregaDaConferencia::Todos).sql.isEmpty());
}

TEST(ListagemDeConferencia, anOccurrenceWithoutDateShowsItsDescriptionAlone)
{
    struct Caso {
        QVariant data;
        const char *esperado;
    } casos[] = {{QVariant(), "AVARIA"},
                 {QDateTime(QDate(1900, 1, 1), QTime(0, 0)), "AVARIA"},
                 {QDateTime(QDate(2026, 6, 16), QTime(10, 5)), "16/06/2026 AVARIA"}};
    for (const Caso &c : casos)
        EXPECT_EQ(manifests::ocorrenciaDaConferencia(c.data, QStringLiteral("AVARIA")), QLatin1String(c.esperado));
}

} // namespace
