// The manifest check listings: the 160-column page layout alone (page breaks, totals at the
// foot of the last page, one group of pages per manifest, the routing group), and both check
// screens against the in-process server on seeded trips (lists by rights, the whole last day,
// the bills read from the database, series bound as parameters, delivery state, occurrences).
#include "manifests/ConferenciaDeManifestoDeViagem.h"
#include "manifests/ConferenciaDeManifestoDeViagemNovo.h"
#include "manifests/ListagemDeConferencia.h"
#include "manifests/tests/ViagensSemeadas.h"
#include "manifests/tests/SessaoDasTelas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TextoDoPdf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QDateEdit>
#include <QListWidget>
#include <QTableView>
#include <gtest/gtest.h>

using namespace cv;
using manifests::ConhecimentoDaConferencia;

namespace {

// The values are matched to the fields by position, so a field added to CabecalhoDaConferencia in
// the middle would shift them. Some carry a trailing blank, as padded database text does, and the
// printed heading has to cope with it.
manifests::CabecalhoDaConferencia cabecalhoDeTeste(const QString &manifesto = QStringLiteral("00000041"))
{
    return {QStringLiteral("TRANSPORTES DEMO LTDA"), QStringLiteral("SPO"), manifesto, QStringLiteral("SPO "), QStringLiteral("CPS"),
            QStringLiteral("15/06/2026 18:45:00"), QStringLiteral("17/06/2026"), QStringLiteral("JOAO MOTORISTA "),
            QStringLiteral("VGM-1001")};
}

// Makes bills numbered from 00001001 on, odd ones CIF and even ones FOB, each weighing 1250.6 with
// 3 volumes, so totals can be worked out from the count. The names are longer than their columns,
// which lets the tests see where text is cut. None has a routing group until a test sets one.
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

// Prints the given manifests into one job, numbered from 00000041 on, and returns each page as
// lines of characters. Nothing here needs a database or a printer.
QList<QStringList> imprime(const QList<QList<ConhecimentoDaConferencia>> &manifestos)
{
    print::TextJob job;
    // The settings are adjusted before open(), so the job starts with the listing's page size.
    manifests::ajustaListagemDeConferencia(job.settings(), false);
    job.open();
    bool primeira = true;
    int n = 41;
    for (const auto &m : manifestos) {
        // The print moment is fixed, since it appears on the page and the golden files compare the
        // whole text.
        manifests::imprimeConferenciaDoManifesto(job, cabecalhoDeTeste(QStringLiteral("000000%1").arg(n++)), m,
                                                 QDateTime(QDate(2026, 6, 20), QTime(14, 35, 10)), primeira);
        // True for the first manifest and false from then on, so the layout knows when pages
        // already stand before the one it starts.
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
    // Turns 1-based positions into 0-based ones: em(p, 62, 4, 154) reads index 61 from offset 3. A
    // line past the end of the page reads as empty text and a short line gives fewer characters,
    // so a missing line fails the comparison without crashing.
    return pagina.value(linha - 1).mid(coluna - 1, largura);
}

// Joins all pages into one list with a marker before each, so that a page break in another place
// also shows up in the golden comparison.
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

// Empty on purpose: it only ties the parameter type to the test, and the cases are listed with
// INSTANTIATE_TEST_SUITE_P below.
class PaginasDaConferencia : public ::testing::TestWithParam<CasoDePaginas> {};

// Checks the fixed frame on each page, then the last bill and the totals on the last page. The
// totals are computed here from the number of bills and not read from the layout.
TEST_P(PaginasDaConferencia, billsFillLines11To61AndTheTotalsStandOn62And63OfTheLastPage)
{
    const CasoDePaginas caso = GetParam();
    const QList<QStringList> paginas = imprime({conhecimentos(caso.conhecimentos)});
    // Fatal, because paginas.last() needs at least one page.
    ASSERT_EQ(paginas.size(), caso.paginas);
    for (qsizetype p = 0; p < paginas.size(); ++p) {
        EXPECT_EQ(em(paginas[p], 1, 148, 9), QStringLiteral("Pagina: %1").arg(p + 1)) << p;
        EXPECT_TRUE(em(paginas[p], 11, 4, 14).startsWith(QLatin1String("SPO-0000"))) << p;
        // every full page ends its bills with the dashed line on 62
        EXPECT_EQ(em(paginas[p], 62, 4, 154), QString(154, u'-')) << p;
    }
    const QStringList &ultima = paginas.last();
    // For 51 bills this is "0000" followed by 1051, giving 00001051. right(8) keeps the width at
    // eight digits.
    const QString numero = QStringLiteral("0000%1").arg(1000 + caso.conhecimentos).right(8);
    EXPECT_EQ(em(ultima, caso.linhaDoUltimo, 4, 12), QStringLiteral("SPO-") + numero);
    EXPECT_TRUE(em(ultima, caso.linhaDoUltimo + 1, 4, 10).trimmed().isEmpty() || caso.linhaDoUltimo == 61);
    EXPECT_EQ(em(ultima, 63, 4, 11), QStringLiteral("Total Geral"));
    // The total is rounded once, after adding: 51 bills give 63780.6, which prints as 63.781.
    const QString peso = QStringLiteral("%1").arg(qRound(1250.6 * caso.conhecimentos));
    // weight by ",#0" ending at 119, volumes ending at 137
    QString pesoBr = peso;
    // One thousands point is enough for these cases: the largest, 103 bills, gives 128.812. A case
    // reaching a million would need a second one.
    if (pesoBr.size() > 3)
        pesoBr.insert(pesoBr.size() - 3, QLatin1Char('.'));
    // Right-aligned, so the start depends on the length. "1.251" has five characters, starts at
    // 115 and ends at 119; the extra column read shows that nothing follows it.
    EXPECT_EQ(em(ultima, 63, 120 - pesoBr.size(), pesoBr.size() + 1), pesoBr + QLatin1Char(' '));
    const QString volumes = QString::number(3 * caso.conhecimentos);
    // Same reckoning with column 137 as the end: 52 bills give 156 volumes, which start at 135.
    EXPECT_EQ(em(ultima, 63, 138 - volumes.size(), volumes.size()), volumes);
}

// The cases sit on the page limits: one bill, a page exactly full with 51, one more that opens a
// second page, and 103, which is two full pages and one bill on a third.
INSTANTIATE_TEST_SUITE_P(Conferencia, PaginasDaConferencia,
                         ::testing::Values(CasoDePaginas{1, 1, 11}, CasoDePaginas{51, 1, 61}, CasoDePaginas{52, 2, 11},
                                           CasoDePaginas{103, 3, 11}));

TEST(ListagemDeConferencia, fiftyTwoBillsBreakAfterTheFiftyFirstWithTheHeadingAgain)
{
    const QList<QStringList> paginas = imprime({conhecimentos(52)});
    ASSERT_EQ(paginas.size(), 2);
    // Bill 51 is number 1051 and takes the last bill line of the first page. The 52nd is the one
    // that forces the break.
    EXPECT_EQ(em(paginas[0], 61, 4, 12), QStringLiteral("SPO-00001051"));
    EXPECT_TRUE(em(paginas[0], 63, 1, 160).trimmed().isEmpty()) << "no totals on a page that is not the last";
    EXPECT_EQ(paginas[1].value(8), paginas[0].value(8)) << "column line repeated";
    EXPECT_TRUE(cv::test::matchesGolden(todas(paginas), QStringLiteral("manifests/tests/golden/conferencia-52.txt")));
}

// Two bills, one bill and 52 bills take 1, 1 and 2 pages. Manifests don't share a page even when
// there is room, and the page number starts again at 1 for each.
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
    // Compares the first two pages; the layout of a 52-bill manifest has its own golden file.
    EXPECT_TRUE(cv::test::matchesGolden(todas(paginas.mid(0, 2)), QStringLiteral("manifests/tests/golden/conferencia-todas.txt")));
}

// The group takes the place of the sector name. Bill 1 has a group and bill 2 does not, so both
// forms are seen on neighbouring lines.
TEST(ListagemDeConferencia, aSectorInARoutingGroupShowsTheGroupAtColumn95AndNoSectorName)
{
    QList<ConhecimentoDaConferencia> l = conhecimentos(2);
    // The blanks around the name show that it is trimmed before it is cut.
    l[0].grupo = QStringLiteral(" ZONA NORTE DE CAMPINAS ");
    const QStringList p = imprime({l}).first();
    EXPECT_EQ(em(p, 11, 82, 1), QStringLiteral("/"));
    EXPECT_TRUE(em(p, 11, 84, 11).trimmed().isEmpty());
    // The brackets hold 14 characters. "ZONA NORTE DE CAMPINAS" is cut after "ZONA NORTE DE ",
    // whose last character is a blank.
    EXPECT_EQ(em(p, 11, 95, 16), QStringLiteral("[ZONA NORTE DE ]"));
    EXPECT_EQ(em(p, 12, 84, 17), QStringLiteral("CENTRO EXPANDIDO "));
    // The city column takes ten characters, so "CAMPINAS DO SUL" ends in "CAMPINAS D".
    EXPECT_EQ(em(p, 11, 71, 10), QStringLiteral("CAMPINAS D"));
    // CIF and FOB are reduced to their first letter.
    EXPECT_EQ(em(p, 11, 19, 1), QStringLiteral("C"));
    EXPECT_EQ(em(p, 12, 19, 1), QStringLiteral("F"));
    EXPECT_EQ(em(p, 11, 140, 18), QStringLiteral("__________________"));
}

TEST(ListagemDeConferencia, theReportStatementBindsEachCheckedSeriesAndTheDeliveryState)
{
    using manifests::EntregaDaConferencia;
    // The second series holds quotes and an "or", so it would be easy to spot in the statement if
    // a series were pasted in as text.
    const auto p = manifests::listagemPorSerie(QStringLiteral("01"), QStringLiteral("00000011"), QStringLiteral("00000041"),
                                               QStringLiteral("VIA"), {QStringLiteral("UNI"), QStringLiteral("X') or ('1'='1")},
                                               EntregaDaConferencia::NaoEntregues);
    EXPECT_FALSE(p.sql.contains(QLatin1String("UNI")));
    EXPECT_FALSE(p.sql.contains(QLatin1String("'1'='1")));
    // There is one placeholder for each checked series, numbered from 0, so the statement grows
    // with the number of series checked.
    EXPECT_TRUE(p.sql.contains(QLatin1String("in ( :SerieMarcada0, :SerieMarcada1 ) ")));
    EXPECT_TRUE(p.sql.endsWith(QLatin1String(" and cnh.datadeentrega is null order by cnh.conhecimento ")));
    // Four values for branch, trip, manifest and manifest series, plus the two checked series.
    EXPECT_EQ(p.params.size(), 6);
    // With no series checked the result is an empty statement, because an "in ( )" without values
    // is not valid SQL. The caller has to test for it before running the query.
    EXPECT_TRUE(manifests::listagemPorSerie({}, {}, {}, {}, {}, EntregaDaConferencia::Todos).sql.isEmpty());
}

// A null date and 01/01/1900 both count as no date, so neither prints in front of the description.
// A real date is printed without its time.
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

namespace {

// Seeded trips (ViagensSemeadas.h): bill 1 on manifest 01/00000011 VIA 00000041 (trip stamped
// 18:45 on 15/06), bills 3 and 4 on 02/00000021 PAR 00000031; the bills are of series "UNI".
class TelasDeConferencia : public manifests::test::SessaoDasTelas {
protected:
    // Adds to the seeds the rows that tell the listing's sources apart: sender, group, sector,
    // delivery place and invoices. Then it captures all output.
    void SetUp() override
    {
        abreSessao(QDateTime(QDate(2026, 6, 20), QTime(14, 35, 10)));
        shell::TConfig &cfg = shell::Config();
        cfg.Sigla = QStringLiteral("SPO");
        cfg.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        cfg.RazaoSocial = QStringLiteral("TRANSPORTES DEMO LTDA");
        manifests::test::semeiaViagens(*c);
        exec("INSERT INTO Cliente (Cnpj, RazaoSocial, Cidade, Uf) VALUES ('10.000.000/0001-01', 'REMETENTE SA', 'SAO PAULO', 'SP')");
        // Sets the sender on all the bills, since the listing prints the sender's name.
        exec("UPDATE CONHECIMENTO SET CnpjRemetente='10.000.000/0001-01'");
        exec("INSERT INTO Grupo (ChaveDoGrupo, Filial, OrdemDoGrupo, NomeDoGrupo) VALUES ('GT00000009', '01', '01', 'LESTE')");
        // Two sectors, of which the next insert puts just the first in a group. Bill 1 therefore
        // prints the group LESTE, and bill 3 prints its sector name, TAQUARAL.
        exec("INSERT INTO SETOR (ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Bairro) VALUES "
             "('ST00000009', 'BAI', '000101', '000009', 'CENTRO'), ('ST00000010', 'BAI', '000101', '000010', 'TAQUARAL')");
        exec("INSERT INTO GrupoSetor (Filial, ChaveDoGrupo, ChaveDoSetor, OrdemDoSetor) VALUES ('01', 'GT00000009', 'ST00000009', 4)");
        exec("UPDATE CONHECIMENTO SET ChaveDoSetor='ST00000009' WHERE Controle='000000000001'");
        exec("UPDATE CONHECIMENTO SET ChaveDoSetor='ST00000010' WHERE Controle='000000000003'");
        // Bill 3 is delivered in a city other than the addressee's, which shows that the delivery
        // place wins. Bill 4 has no such row and falls back to the addressee's city.
        exec("INSERT INTO ConhecimentoLocalDeEntrega (FilialLancamento, Controle, Cidade, Uf) VALUES ('01', '000000000003', "
             "'VALINHOS', 'SP')");
        // The higher invoice goes in first, so taking the first row inserted would give 000900
        // instead of the lowest, 000120.
        exec("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico) VALUES "
             "('01', '000000000003', '10.000.000/0001-01', '000900', '1', '01'), "
             "('01', '000000000003', '10.000.000/0001-01', '000120', '1', '01')");
        // Returning true stands for a user who accepts the print setup. Each set function hands
        // back the hook it replaces, and that is kept for TearDown.
        antes.setup = print::setTextSetupHook([](print::TextSettings &) { return true; });
        // This hook and the preview hook capture the fixture and append to its lists, so they must
        // not stay installed once the test object is gone.
        antes.saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            textos.append(d);
            return true;
        });
        antes.previa = print::setPagePreviewHook([this](const print::PageDocument &d) { relatorios.append(d); });
    }
    void TearDown() override
    {
        // The hooks live outside the fixture. Left in place, they would write into a destroyed
        // object the next time a test prints.
        print::setTextSetupHook(antes.setup);
        print::setTextOutputHook(antes.saida);
        print::setPagePreviewHook(antes.previa);
        fechaSessao();
    }
    // The first and last day are both 15/06. A trip stamped 18:45 is found only when the upper
    // limit covers the whole day and doesn't stop at midnight at its start.
    void pesquisa(manifests::BaseDaConferenciaDeManifesto &t)
    {
        t.DateTimePicker_Inicial->setDate(QDate(2026, 6, 15));
        t.DateTimePicker_Final->setDate(QDate(2026, 6, 15));
        t.Pesquisar();
    }
    void escolhe(manifests::BaseDaConferenciaDeManifesto &t, const char *manifesto)
    {
        // Moves the dataset to the manifest, which becomes the one to print. A failed ASSERT
        // leaves this helper but not the calling test, which goes on after it.
        ASSERT_TRUE(t.ClientDataSet_ViagemManifesto->locate(QStringLiteral("Manifesto"), QLatin1String(manifesto))) << manifesto;
    }
    static QStringList itens(QComboBox *cb)
    {
        QStringList l;
        for (int i = 0; i < cb->count(); ++i)
            l << cb->itemText(i);
        return l;
    }

    // The hooks in force before the test, given back in TearDown.
    struct {
        print::TextSetupHook setup;
        print::TextOutputHook saida;
        print::PagePreviewHook previa;
    } antes;
    // One document for each text print sent out. A test that prints again clears the list first.
    QList<print::TextDocument> textos;
    // One document for each report sent to the preview.
    QList<print::PageDocument> relatorios;
};

// Both screens share one base class and must apply the same rule, so the loop runs it on each.
TEST_F(TelasDeConferencia, anOrdinaryUserLeavingAllOriginsGetsOnlyTheOwnBranchAsDestination)
{
    // The login and level are set before a screen is built, so that it opens with the rights of an
    // ordinary user.
    shell::Config().Login = QStringLiteral("JOSE");
    shell::Config().Nivel = QStringLiteral("1");
    for (bool novo : {false, true}) {
        std::unique_ptr<manifests::BaseDaConferenciaDeManifesto> t;
        if (novo)
            t.reset(new manifests::TForm_ConferenciaDeManifestoDeViagemNovo);
        else
            t.reset(new manifests::TForm_ConferenciaDeManifestoDeViagem);
        // Entry 0 is the choice of all origins. The handlers are called directly, in place of the
        // signals of a user who picks it and leaves the field.
        t->ComboBox_Origem->setCurrentIndex(0);
        t->OrigemChange();
        t->OrigemExit();
        EXPECT_EQ(itens(t->ComboBox_Destino), QStringList{QStringLiteral("01-SPO")}) << novo;
        t->ComboBox_Origem->setCurrentIndex(1);  // the own branch: every destination
        t->OrigemExit();
        EXPECT_EQ(itens(t->ComboBox_Destino).size(), 3) << novo;
        // The list of destinations was filled again in between, and refilling must bring back the
        // earlier choice.
        EXPECT_EQ(t->ComboBox_Destino->currentText(), QStringLiteral("01-SPO")) << "the earlier choice kept";
    }
}

// Follows bills 3 and 4 from the database to their columns, first for one manifest and then for
// all of them.
TEST_F(TelasDeConferencia, theTextListingReadsTheBillsOfTheManifestsFoundOnTheWholeLastDay)
{
    manifests::TForm_ConferenciaDeManifestoDeViagem t;
    pesquisa(t);
    ASSERT_EQ(t.ClientDataSet_ViagemManifesto->recordCount(), 2) << "00000041 stamped 18:45 on the last day and 00000031";
    escolhe(t, "00000031");
    // With true, one page comes out for the current manifest alone, and the preview is on.
    t.ImprimeListagemDeConferencia(true);
    ASSERT_EQ(textos.size(), 1);
    const print::TextDocument &d = textos.first();
    EXPECT_EQ(d.settings.columns, 160);
    EXPECT_EQ(d.settings.pitch, print::Pitch::S20cpp);
    EXPECT_TRUE(d.settings.preview.enabled);
    ASSERT_EQ(d.pages.size(), 1);
    const QStringList p = print::textGrid(d.pages.first(), d.settings);
    EXPECT_TRUE(p.value(1).contains(QLatin1String("Emissao: 20/06/2026 14:35:10"))) << "the server's clock";
    EXPECT_TRUE(p.value(5).contains(QLatin1String("Motorista: JOAO MOTORISTA")));
    // bill 3: delivery place city, sector without group, lowest invoice
    EXPECT_EQ(em(p, 11, 4, 12), QStringLiteral("SPO-00000503"));
    EXPECT_EQ(em(p, 11, 23, 12), QStringLiteral("REMETENTE SA"));
    EXPECT_EQ(em(p, 11, 47, 12), QStringLiteral("DESTINO LTDA"));
    // Ten columns for the city, then " / ": VALINHOS has eight letters, so two blanks fill it up
    // and the slash stands at column 82.
    EXPECT_EQ(em(p, 11, 71, 13), QStringLiteral("VALINHOS   / "));
    EXPECT_EQ(em(p, 11, 84, 8), QStringLiteral("TAQUARAL"));
    EXPECT_EQ(em(p, 11, 122, 6), QStringLiteral("000120"));
    EXPECT_EQ(em(p, 11, 116, 4), QStringLiteral("  10"));
    // bill 4: the addressee's city
    EXPECT_EQ(em(p, 12, 71, 10), QStringLiteral("CAMPINAS  "));
    // Two bills of weight 10 give 20, ending at column 119 like the weights above it.
    EXPECT_EQ(em(p, 63, 117, 3), QStringLiteral(" 20"));
    EXPECT_EQ(em(p, 63, 136, 2), QStringLiteral(" 4"));

    // every manifest: the first one's bill sits in the group "LESTE"
    textos.clear();
    t.ComboBox_TipoDeImpressao->setCurrentText(QStringLiteral("TODAS"));
    t.ImprimeListagemDeConferencia(false);
    ASSERT_EQ(textos.size(), 1);
    ASSERT_EQ(textos.first().pages.size(), 2);
    QStringList primeira = print::textGrid(textos.first().pages.at(0), textos.first().settings);
    QStringList segunda = print::textGrid(textos.first().pages.at(1), textos.first().settings);
    const QStringList &daLeste = primeira.value(10).contains(QLatin1String("00000501")) ? primeira : segunda;
    // Eleven blanks from column 84 put the bracket at 95. A short name is not padded: the closing
    // bracket follows it at once.
    EXPECT_EQ(em(daLeste, 11, 84, 18), QStringLiteral("           [LESTE]"));
}

// Also fixes the state the screen opens in: the one series VIA, checked, and no filter on
// delivery. The report test further down starts from it.
TEST_F(TelasDeConferencia, theReportScreenHidesTheTripColumnOnlyForTheInstallationThatAsksForIt)
{
    for (const char *nome : {"TRANSPORTES PORVENDIL", "DEMONSTRACAO"}) {
        // Set before the screen is built. The first name holds the text that hides column 1 and
        // the second does not.
        shell::Config().NomeFantasia = QLatin1String(nome);
        manifests::TForm_ConferenciaDeManifestoDeViagemNovo t;
        t.show();
        EXPECT_EQ(t.DBGrid_Manifesto->isColumnHidden(1), QByteArray(nome).contains("PORVENDIL")) << nome;
        EXPECT_EQ(t.seriesMarcadas(), QStringList{QStringLiteral("VIA")});
        EXPECT_TRUE(t.CheckBox_Todos->isChecked());
        EXPECT_EQ(t.ComboBox_Entregues->currentText(), QStringLiteral("TODOS"));
    }
}

// The first call has a destination but no manifest, as nothing was searched. The second lacks both
// and complains about the destination, which shows that this check comes first.
TEST_F(TelasDeConferencia, printingNeedsADestinationAndAManifest)
{
    manifests::TForm_ConferenciaDeManifestoDeViagem t;
    t.ImprimeListagemDeConferencia(false);
    t.ComboBox_Destino->clear();
    t.ImprimeListagemDeConferencia(false);
    EXPECT_EQ(sink.texts(), (QStringList{QString::fromUtf8("Não há Manifesto para ser Impresso"),
                                         QStringLiteral("Escolha o Destino do Manifesto")}));
    EXPECT_TRUE(textos.isEmpty());
}

// Bill 3 is delivered and bill 4 is not, so each delivery filter must list exactly one of them.
TEST_F(TelasDeConferencia, theReportFiltersBySeriesAndDeliveryAndShowsOccurrences)
{
    exec("UPDATE CONHECIMENTO SET DataDeEntrega='2026-06-16 10:00:00' WHERE Controle='000000000003'");
    exec("INSERT INTO Ocorrencia (SerieDaOcorrencia, CodigoDaOcorrencia, Descricao) VALUES ('001', '0000000007', 'AVARIA')");
    // The occurrence is stored on bill 4 without a date, which the report has to print as the
    // description alone.
    exec("INSERT INTO ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle, SerieDaOcorrencia, "
         "CodigoDaOcorrencia) VALUES ('01', '1', '01', '000000000004', '001', '0000000007')");
    manifests::TForm_ConferenciaDeManifestoDeViagemNovo t;
    pesquisa(t);
    escolhe(t, "00000031");
    // only "VIA" is offered and checked: the "UNI" bills are not listed
    t.ImprimeListagemDeConferencia(true);
    // A query that finds no bills gives a message naming the trip, and no empty report is opened.
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Não tem conhecimento na Viagem: 00000021 para as condições informadas!"));
    t.CheckBox_Todos->click();  // unchecks every series
    t.ImprimeListagemDeConferencia(true);
    EXPECT_EQ(sink.texts().value(1), QString::fromUtf8("É necessário escolher pelo menos uma série!"));
    ASSERT_TRUE(relatorios.isEmpty());

    // Built with the list as its parent, so the item joins the list and belongs to it. This offers
    // the series of the seeded bills, which the screen does not offer by itself.
    auto *uni = new QListWidgetItem(QStringLiteral("UNI"), t.CheckListBox_Serie);
    uni->setFlags(uni->flags() | Qt::ItemIsUserCheckable);
    uni->setCheckState(Qt::Checked);
    // Clicking CheckBox_Todos unchecked VIA too. Checking it again makes the filter run with two
    // series.
    t.CheckListBox_Serie->item(0)->setCheckState(Qt::Checked);
    t.ComboBox_Entregues->setCurrentIndex(2);  // "NÃO ENTREGUES"
    t.ImprimeListagemDeConferencia(false);
    ASSERT_EQ(relatorios.size(), 1);
    const QStringList textosDaPagina = relatorios.first().pages.first().texts();
    // The joined text is for looking up part of a line. The checks on the list itself ask for one
    // whole printed text, so "AVARIA" fails there if a date stands before it.
    const QString tudo = textosDaPagina.join(QLatin1Char('|'));
    EXPECT_TRUE(tudo.contains(QLatin1String("SPO - 00000504"))) << tudo.toStdString();
    EXPECT_FALSE(tudo.contains(QLatin1String("00000503"))) << "delivered";
    EXPECT_TRUE(textosDaPagina.contains(QStringLiteral("AVARIA"))) << "an occurrence without date: its description alone";
    EXPECT_TRUE(textosDaPagina.contains(QStringLiteral(" - "))) << "no delivery date";
    // The total covers the listed bill alone: 10,00 and not the 20,00 of both.
    EXPECT_TRUE(textosDaPagina.contains(QStringLiteral("10,00")));
    EXPECT_TRUE(textosDaPagina.contains(QStringLiteral("1 de 1")));

    relatorios.clear();
    // The opposite filter on the same screen: bill 3 appears with its delivery date, and bill 4
    // goes.
    t.ComboBox_Entregues->setCurrentIndex(1);  // "ENTREGUES"
    t.ImprimeListagemDeConferencia(false);
    ASSERT_EQ(relatorios.size(), 1);
    const QString entregues = relatorios.first().pages.first().texts().join(QLatin1Char('|'));
    EXPECT_TRUE(entregues.contains(QLatin1String("SPO - 00000503"))) << entregues.toStdString();
    EXPECT_TRUE(entregues.contains(QLatin1String("16/06/2026")));
    EXPECT_FALSE(entregues.contains(QLatin1String("00000504")));
}

} // namespace

namespace {

// Builds the report from rows made by hand, without screen or database, then reads its text back
// from an exported PDF.
TEST(RelatorioDaConferencia, countsItsPagesInTheFooterAndReadsBackFromThePdf)
{
    // The field names must match those the report's layout asks for, and each row must give its
    // values in this same order.
    data::DataPacket d;
    for (const char *nome : {"filialconhecimento", "conhecimento", "ciffob", "remetente", "destinatario", "cidade", "uf",
                             "notafiscal", "peso", "datadeentrega", "ocorrencia", "datadaocorrencia"})
    {
        data::FieldDef campo;
        campo.name = QLatin1String(nome);
        d.fields.append(campo);
    }
    // Eighty rows are enough to need a second page. Row 1 alone has a delivery date and row 2
    // alone an occurrence; the others are null there, so a date found in the text can be traced to
    // one row.
    for (int i = 1; i <= 80; ++i)
        d.rows.append({QStringLiteral("SPO "), QStringLiteral("%1").arg(500 + i, 8, 10, QLatin1Char('0')), QStringLiteral("CIF"),
                       QStringLiteral("REMETENTE SA"), QStringLiteral("DESTINO LTDA"), QStringLiteral("CAMPINAS"), QStringLiteral("SP"),
                       QStringLiteral("000120"), 10.5, i == 1 ? QVariant(QDateTime(QDate(2026, 6, 16), QTime(10, 0))) : QVariant(),
                       i == 2 ? QStringLiteral("AVARIA") : QString(),
                       i == 2 ? QVariant(QDateTime(QDate(2026, 6, 17), QTime(8, 0))) : QVariant()});
    print::Report r;
    // The total weight is handed over ready, not added up by the report: 80 rows of 10.5 make 840.
    manifests::montaRelatorioDaConferencia(r, cabecalhoDeTeste(), 840);
    print::PacketRowSource fonte(d);
    // The report is given a pointer to the source, so fonte must still exist when prepare reads
    // the rows.
    r.setData(&fonte);
    // A fixed clock makes the printed date checkable.
    r.setClock(QDateTime(QDate(2026, 6, 20), QTime(14, 35, 10)));
    const print::PageDocument &doc = r.prepare();
    ASSERT_EQ(doc.pages.size(), 2);
    // The number of pages is known once the last one is laid out, yet page 1 already has to show
    // it.
    EXPECT_TRUE(doc.pages[0].texts().contains(QStringLiteral("1 de 2")));
    EXPECT_TRUE(doc.pages[1].texts().contains(QStringLiteral("2 de 2")));
    EXPECT_TRUE(doc.pages[1].texts().contains(QStringLiteral("840,00")));
    // The total belongs to the last page and must not appear at the foot of the first.
    EXPECT_FALSE(doc.pages[0].texts().contains(QStringLiteral("Total Geral:")));

    // The process number in the name keeps test runs going on at the same time from writing to one
    // file.
    const QString pdf = QDir::temp().filePath(QStringLiteral("conferencia-%1.pdf").arg(QCoreApplication::applicationPid()));
    ASSERT_FALSE(r.exportPdf(pdf).isEmpty());
    const QString texto = cv::test::textoDoPdf(pdf);
    // Removed before the checks on the text, so the file does not stay behind whatever they find.
    QFile::remove(pdf);
    EXPECT_TRUE(texto.contains(QLatin1String("Listagem de Conferencia do Manifesto")));
    EXPECT_TRUE(texto.contains(QLatin1String("Empresa:")));
    EXPECT_TRUE(texto.contains(QLatin1String("TRANSPORTES DEMO LTDA - SPO")));
    // The branch code comes in as "SPO " with a trailing blank, and it is trimmed before being
    // joined to the number.
    EXPECT_TRUE(texto.contains(QLatin1String("SPO - 00000501 CIF")));
    EXPECT_TRUE(texto.contains(QLatin1String("16/06/2026")));
    EXPECT_TRUE(texto.contains(QLatin1String("17/06/2026 AVARIA")));
    EXPECT_TRUE(texto.contains(QLatin1String("CAMPINAS - SP")));
    EXPECT_TRUE(texto.contains(QLatin1String("Total Geral:")));
    EXPECT_TRUE(texto.contains(QLatin1String("Data: 20/06/2026")));
}

} // namespace
