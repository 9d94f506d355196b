// The manifest report for billing: its three kinds against the in-process server on SQLite or
// PostgreSQL (a bill of a cancelled invoice counts as not invoiced, a payer without billing group
// is listed), golden pages, a long manifest over two pages and the totals by CIF/FOB.
#include "appserver/db/Database.h"
#include "billing/ImprimeManifestoFaturamento.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::billing;
using data::FieldType;
using data::Param;

namespace {

// Leaves the field type out, which suits the strings and numbers bound through it. Dates and a
// term that may be null are built as a full Param with an explicit FieldType instead.
Param p(const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; }

// Captures what a job sends out; the set-up answers `aceita`.
struct Saida {
    Saida()
    {
        // The hook holds a pointer to this object and setTextOutputHook hands back the previous
        // hook, which is kept for the destructor. A copy of a Saida would not be the one that
        // receives the documents, so tests use it in place as a local.
        antes = print::setTextOutputHook([this](const print::TextDocument &d) {
            docs << d;
            return true;
        });
        // `aceita` is read when the set-up is asked for, not here, so a test can switch it between
        // two reports on the same Saida.
        antesDoSetup = print::setTextSetupHook([this](print::TextSettings &) { return aceita; });
    }
    ~Saida()
    {
        // Both hooks outlive this object unless they are put back; a later report would then call
        // into a destroyed Saida. The golden test makes one per kind, so this runs between reports
        // as well as between tests.
        print::setTextOutputHook(antes);
        print::setTextSetupHook(antesDoSetup);
    }
    QList<print::TextDocument> docs;
    bool aceita = true;
    print::TextOutputHook antes;
    print::TextSetupHook antesDoSetup;
};

// Builds one trip with two manifests and five bills before each test, through the same server
// connection settings the report later uses. Reports are asked for manifest 00000061, which
// carries bills 1 to 4.
class RelatorioDoManifesto : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // Set before any report runs, so the company name does not depend on what the
        // configuration held earlier.
        shell::Config().RazaoSocial = QStringLiteral("TRANSPORTADORA DEMONSTRACAO LTDA");
        // Starts from an empty link table, so the bills on the manifest are exactly the ones
        // linked below; the row positions checked later count on that.
        db->exec(QStringLiteral("Delete from ViagemManifestoConhecimento"));
        db->exec(QStringLiteral("Insert into FATURAMENTOGRUPO (Grupo, Descricao) values ('077', 'GRUPO DOS METALURGICOS DE SAO PAULO')"));
        struct Cliente { const char *cnpj, *nome, *grupo; QVariant prazo; };
        // ALFA belongs to group 077 and BETA has an empty group code, the case of a payer that
        // finds no group row. BETA's term is an invalid QVariant, which carries no type of its
        // own, hence the Integer given with that parameter.
        for (const Cliente &c : {Cliente{"41.111.111/0001-01", "ALFA METAIS INDUSTRIA E COMERCIO", "077", 30},
                                 Cliente{"42.222.222/0001-02", "BETA QUIMICA", "", QVariant()}})
            db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Condicao, Prazo, FaturamentoGrupo) values (:C, :N, "
                                    "'QUINZENAL', :P, :G)"),
                     {p("C", QLatin1String(c.cnpj)), p("N", QLatin1String(c.nome)), Param{QStringLiteral("P"), c.prazo, FieldType::Integer},
                      p("G", QLatin1String(c.grupo))});
        db->exec(QStringLiteral("Insert into VIAGEM (Filial, NumeroDaViagem, Emissao) values ('01', '00000600', :E)"),
                 {Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 18), QTime(8, 0)), FieldType::DateTime}});
        // Two manifests share the trip number and the series. Selecting by trip alone would bring
        // in bill 5 from 00000062 and upset both the rows and the totals of 00000061.
        for (const char *m : {"00000061", "00000062"})
            db->exec(QStringLiteral("Insert into VIAGEMMANIFESTO (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino, Situacao) "
                                    "values ('01', '00000600', 'UNI', :M, '02', 'MANIFESTO LIBERADO')"),
                     {p("M", QLatin1String(m))});
        // 1: invoiced; 2: its invoice cancelled; 3: never invoiced, payer without group; 4: CON;
        // 5: on the trip's other manifest
        struct Conhecimento { int n; const char *pagador, *cifFob, *manifesto; double frete; const char *vinculo; };
        // On manifest 00000061 the freights add up to 1424.65: 1234.50 CIF, 80.25 + 99.90 = 180.15
        // FOB and 10.00 CON. A null `vinculo` means the bill gets no invoice rows at all.
        for (const Conhecimento &k : {Conhecimento{1, "41.111.111/0001-01", "CIF", "00000061", 1234.5, "FATURADO"},
                                      Conhecimento{2, "41.111.111/0001-01", "FOB", "00000061", 80.25, "CANCELADO"},
                                      Conhecimento{3, "42.222.222/0001-02", "FOB", "00000061", 99.9, nullptr},
                                      Conhecimento{4, "42.222.222/0001-02", "CON", "00000061", 10, nullptr},
                                      Conhecimento{5, "42.222.222/0001-02", "CIF", "00000062", 55, nullptr}}) {
            // The control number has twelve digits and the bill number eight, both from 8100 + n:
            // bill 1 is control 000000008101 and number 00008101. The link tables use the control
            // number; the checks on the printed page look for the bill number.
            const QString controle = QStringLiteral("%1").arg(8100 + k.n, 12, 10, QLatin1Char('0'));
            db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Empresa, Servico, FilialOrigem, FilialDestino, "
                                    "SerieDoConhecimento, Conhecimento, CnpjResponsavelPeloFrete, CifFob, FreteTotal) values ('01', :C, "
                                    "'01', '01', '01', '02', 'UNI', :N, :P, :CF, :V)"),
                     {p("C", controle), p("N", QStringLiteral("%1").arg(8100 + k.n, 8, 10, QLatin1Char('0'))), p("P", QLatin1String(k.pagador)),
                      p("CF", QLatin1String(k.cifFob)), p("V", k.frete)});
            db->exec(QStringLiteral("Insert into ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, "
                                    "Controle) values ('01', '00000600', 'UNI', :M, '01', :C)"),
                     {p("M", QLatin1String(k.manifesto)), p("C", controle)});
            // Bills 1 and 2 get invoices 00000901 and 00000902, inserted alike. What tells them
            // apart is Situacao on the link row, FATURADO against CANCELADO, so a report that
            // looked just for the presence of a link would take bill 2 as invoiced.
            if (k.vinculo) {
                const QString fatura = QStringLiteral("%1").arg(900 + k.n, 8, 10, QLatin1Char('0'));
                db->exec(QStringLiteral("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Emissao) values ('01', :F, 'F01', :E)"),
                         {p("F", fatura), Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 19), QTime(0, 0)), FieldType::DateTime}});
                db->exec(QStringLiteral("Insert into CONTARECEBERCONHECIMENTO (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura, "
                                        "Situacao) values ('01', :C, '01', :F, 'F01', :S)"),
                         {p("C", controle), p("F", fatura), p("S", QLatin1String(k.vinculo))});
            }
        }
    }
    void TearDown() override
    {
        // The connection goes before the server it came from. GoogleTest also calls this when
        // SetUp stopped early, and resetting members that are still empty does no harm.
        db = {};
        f.reset();
    }
    // Fixes all but the kind, the order column and the values switch: no preview, branch 01,
    // manifest 00000061 of trip 00000600. The result is the report's own, false when the set-up is
    // turned down.
    bool imprime(const char *tipo, const char *ordem = "R.RazaoSocial", bool valores = true)
    {
        return ImprimeManifestoFaturamento(QStringLiteral("NAO"), valores, QStringLiteral("01"), QLatin1String(tipo),
                                           QString::fromUtf8("Razão Social"), QStringLiteral("18/12/2026"), QLatin1String(ordem),
                                           QStringLiteral("00000061"), QStringLiteral("UNI"), QStringLiteral("00000600"),
                                           &f->broker(remote::identity::Licenca));
    }

    // Declared first and so destroyed last: the server fixture is built from its options and must
    // be gone before the database set-up is.
    test::BancoDoTeste banco{"cvrelman_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

TEST_F(RelatorioDoManifesto, EachKindListsItsBillsOnItsGoldenPage)
{
    for (const char *tipo : {"F", "N", "T"}) {
        SCOPED_TRACE(tipo);
        Saida s;
        ASSERT_TRUE(imprime(tipo));
        // Stops the test here if nothing or more than one document came out, since the next line
        // indexes the list.
        ASSERT_EQ(s.docs.size(), 1);
        const print::TextDocument &d = s.docs[0];
        EXPECT_EQ(d.settings.columns, 132);
        EXPECT_EQ(d.settings.lines, 66);
        EXPECT_EQ(d.settings.pitch, print::Pitch::S17cpp);
        EXPECT_FALSE(d.settings.preview.enabled);
        EXPECT_EQ(d.settings.title, "Viagem Numero.: 00000600 Manifesto 00000061");
        EXPECT_TRUE(test::matchesGolden(print::documentGrid(d),
                                        QStringLiteral("billing/tests/golden/manifesto_%1.txt").arg(QLatin1String(tipo))));
    }
}

TEST_F(RelatorioDoManifesto, APreviewCarriesItsCaptionAndACancelledSetUpPrintsNothing)
{
    Saida s;
    // Called directly because the helper asks for no preview. This run also switches the values
    // off and orders by the payer's number.
    ASSERT_TRUE(ImprimeManifestoFaturamento(QStringLiteral("SIM"), false, QStringLiteral("01"), QStringLiteral("T"), QStringLiteral("Cnpj"),
                                            QStringLiteral("18/12/2026"), QStringLiteral("C.CnpjResponsavelPeloFrete"),
                                            QStringLiteral("00000061"), QStringLiteral("UNI"), QStringLiteral("00000600"),
                                            &f->broker(remote::identity::Licenca)));
    ASSERT_EQ(s.docs.size(), 1);
    EXPECT_TRUE(s.docs[0].settings.preview.enabled);
    EXPECT_FALSE(s.docs[0].settings.preview.showRead);
    EXPECT_EQ(s.docs[0].settings.preview.caption, QString::fromUtf8("Visualização do Relatório de Manifesto de Viagem Nº 00000061"));
    // without values: no freight heading, no freight on the lines or the totals
    const QStringList g = print::documentGrid(s.docs[0]);
    EXPECT_EQ(g.value(5).mid(56, 5).trimmed(), "");
    // Bill 1 is the one CIF bill of this manifest, so with values on 1.234,50 would stand on its
    // line and again as the CIF subtotal. Searching the whole page covers both.
    EXPECT_FALSE(g.join(u'\n').contains(QStringLiteral("1.234,50")));
    s.aceita = false;
    // The refusal comes back as false, and the count of documents stays at the one from the
    // preview above.
    EXPECT_FALSE(imprime("T"));
    EXPECT_EQ(s.docs.size(), 1);
}

TEST_F(RelatorioDoManifesto, OnlyTheSixOrderColumnsReachTheStatement)
{
    Saida s;
    // The order column is given as text, so a value outside the accepted list must be refused
    // before it gets near a statement. An unknown kind is refused the same way, and no document
    // comes out of either call.
    EXPECT_THROW(imprime("T", "C.Conhecimento; Delete from CONHECIMENTO"), std::invalid_argument);
    EXPECT_THROW(imprime("X"), std::invalid_argument);
    EXPECT_TRUE(s.docs.isEmpty());
    ASSERT_TRUE(imprime("T", "C.Conhecimento"));
    const QStringList g = print::documentGrid(s.docs[0]);
    EXPECT_TRUE(g.value(7).mid(43).startsWith(QStringLiteral("00008101")));
    EXPECT_TRUE(g.value(10).mid(43).startsWith(QStringLiteral("00008104")));
}

TEST(PaginasDoManifesto, FiftyFourBillsGoOnTwoPagesWithTheTotals)
{
    QList<LinhaDoManifestoFaturamento> linhas;
    for (int i = 0; i < 54; ++i) {
        LinhaDoManifestoFaturamento l;
        l.cnpj = QStringLiteral("41.111.111/0001-01");
        l.razaoSocial = QStringLiteral("ALFA");
        l.conhecimento = QStringLiteral("%1").arg(i + 1, 8, 10, QLatin1Char('0'));
        l.cifFob = i % 3 == 0 ? QStringLiteral("CIF") : i % 3 == 1 ? QStringLiteral("FOB") : QStringLiteral("CON");
        l.frete = 10;
        linhas << l;
    }
    CabecalhoDoManifestoFaturamento c;
    c.empresa = QStringLiteral("EMPRESA");
    c.manifesto = QStringLiteral("00000061");
    print::TextJob job;
    job.settings().columns = 132;
    job.open();
    int passos = 0;
    // Runs the page writer on its own, without server or database. The callback is called once per
    // bill, not per page or printed line.
    imprimeManifestoFaturamento(job, c, linhas, [&] { ++passos; });
    EXPECT_EQ(passos, 54);
    ASSERT_EQ(job.document().pages.size(), 2);
    const QStringList p1 = print::textGrid(job.document().pages[0], job.settings());
    const QStringList p2 = print::textGrid(job.document().pages[1], job.settings());
    // The eleven characters from column 121 end exactly at column 132, the right edge of the page.
    EXPECT_EQ(p1.value(0).mid(121, 11), "PAGINA  001");
    EXPECT_EQ(p2.value(0).mid(121, 11), "PAGINA  002");
    EXPECT_TRUE(p1.value(59).mid(43).startsWith(QStringLiteral("00000053")));
    EXPECT_TRUE(p1.value(60).trimmed().isEmpty());
    EXPECT_TRUE(p2.value(5).startsWith(QStringLiteral("C.N.P.J")));
    EXPECT_TRUE(p2.value(7).mid(43).startsWith(QStringLiteral("00000054")));
    EXPECT_EQ(p2.value(8), QString(132, u'-'));
    EXPECT_TRUE(p2.value(9).startsWith(QStringLiteral("Total de CTRC(s) 54 ")));
    // The grand total takes in the CON bills: 54 × 10.00 = 540.00, while CIF and FOB together make
    // 360.00.
    EXPECT_EQ(p2.value(9).mid(52, 10), "    540,00");
    // 18 bills each of CIF and FOB; the CON ones in neither
    EXPECT_EQ(p2.value(10).mid(52, 14), "    180,00 CIF");
    EXPECT_EQ(p2.value(11).mid(52, 14), "    180,00 FOB");
}

} // namespace
