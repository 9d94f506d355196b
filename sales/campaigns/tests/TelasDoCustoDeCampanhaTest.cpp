// The campaign cost reports: the single campaign's lines (a list without freight entries, own and
// aggregated vehicles, a paying campaign's share, a riding campaign's nothing) and the period's
// totals against their columns, then both screens over the in-process server with the demo
// campaign and a second paying one sharing its contracted truck.
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "sales/campaigns/CustoDeCampanha.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// Decoding as UTF-8 turns "Ó" or "º" into one character, which the column checks below depend on.
QString cu(const char *t) { return QString::fromUtf8(t); }

// Builds a report without a screen or a server: the job is opened, the given function writes into
// it, and the page comes back as lines of text. The width is 132 columns, the same as the ruled
// lines the tests expect.
QStringList gradeDoCusto(const std::function<void(print::TextJob &)> &monta)
{
    print::TextJob job(print::previewedReport(print::Pitch::S17cpp, 66, 132, cu("Campanha nº")));
    job.open();
    monta(job);
    return print::documentGrid(job.document());
}

// the line of the grid that starts with `inicio`
QString linhaQueComeca(const QStringList &g, const QString &inicio)
{
    // Takes the first match, so a prefix found on several lines gives the topmost one.
    for (const QString &l : g)
        if (l.startsWith(inicio))
            return l;
    // An empty result makes a column comparison fail cleanly, and also lets a test show that a
    // campaign is not printed.
    return QString();
}

// The figures are given ready-made, so this covers the layout and the sharing without a database.
// Offsets in mid() count from 0: offset 122 with 10 characters ends in column 132.
TEST(CustoDeCampanha, theListsShareTheirFreightAmongPayingCampaignsAndTheSummaryCountsOwnAndAggregatedTrucks)
{
    const sales::CabecalhoDoCusto cab{cu("TRANSPORTES DEMONSTRACAO LTDA"), cu("0000000001"), cu("RUA DAS OFICINAS 100"), cu("SAO PAULO SP"),
                                      cu("0000000001"), cu("CAMPANHA DE NATAL"), QDate(2026, 12, 1)};
    const QDateTime saida(QDate(2026, 12, 10), QTime(8, 30));
    // One own vehicle with a freight of 1000 and counts 2, 1 and 0, and one private vehicle with
    // no freight at all. The missing value is not the same as a freight of zero.
    const QList<sales::RelacaoDoCusto> relacoes{
        {cu("CMP-7703"), cu("JOSE"), cu("00007703"), saida, cu("TRUCK"), cu("PROPRIO"), 1000.0, 2, 1, 0},
        {cu("CMP-7704"), cu("MARIA"), cu("00007704"), saida, cu("TOCO"), cu("PARTICULAR"), std::nullopt, 0, 0, 0}};
    // A paying campaign with an amount of 1500 and a cost of 500, and a riding one with an amount
    // of 300 and no cost.
    const QList<sales::CampanhaDoCusto> associadas{{cu("0000000001"), cu("CAMPANHA DE NATAL"), saida, cu("PAGANTE"), 1500, 500},
                                                   {cu("0000000002"), cu("BRINDES"), saida, cu("CARONA"), 300, 0}};
    // The true says that the reported campaign is a paying one, which gives it a share of the
    // freight.
    const QStringList g = gradeDoCusto([&](print::TextJob &j) { sales::montaCustoDaCampanha(j, cab, true, relacoes, associadas); });
    EXPECT_EQ(g.value(0).mid(39, 44), cu("RELATÓRIO DE CUSTO DA CAMPANHA Nº 0000000001"));
    const QString paga = g.value(6), semFrete = g.value(7);
    EXPECT_TRUE(paga.startsWith(cu("CMP-7703   JOSE")));
    EXPECT_EQ(paga.mid(45, 8), cu(" 2  1  0"));          // P, C and J
    // 1000 divided by the 2 paying campaigns gives 500; the riding one does not enter the
    // division.
    EXPECT_EQ(paga.mid(103, 10), cu("    500,00"));      // this campaign's share
    EXPECT_EQ(paga.mid(122, 10), cu("  1.000,00"));
    // A list without a freight value prints this mark in place of an amount.
    EXPECT_EQ(semFrete.mid(121), cu("S/C"));
    // Three zero counts leave the space blank here, while the zero of the first list is printed
    // beside its other counts.
    EXPECT_EQ(semFrete.mid(45, 8).trimmed(), QString());
    // One own and one private vehicle out of two lists: half each.
    EXPECT_EQ(g.value(9).left(44), cu(" 50 % CARRO DA CASA  -   50 % CARRO AGREGADO"));
    EXPECT_EQ(g.value(9).mid(122), cu("  1.000,00"));   // the freight total: the list without entries adds nothing
    EXPECT_EQ(g.value(11).mid(49), cu("CAMPANHAS ASSOCIADAS"));
    const QString carona = linhaQueComeca(g, cu("0000000002"));
    EXPECT_EQ(carona.mid(99, 10), cu("    300,00"));
    // The riding campaign shows its amount of 300,00 but a cost of 0,00, printed as a figure and
    // not left blank.
    EXPECT_EQ(carona.mid(122, 10), cu("      0,00"));
    EXPECT_EQ(g.value(17), QString(132, u'-'));
    EXPECT_EQ(g.value(18).mid(122), cu("    500,00"));   // the cost total

    // a campaign that rides along bears no share of a list's freight
    const QStringList naoPaga = gradeDoCusto([&](print::TextJob &j) { sales::montaCustoDaCampanha(j, cab, false, relacoes, associadas); });
    EXPECT_EQ(naoPaga.value(6).mid(103, 10).trimmed(), QString());
}

// The two totals follow different rules: the amounts add up over both campaigns, while the riding
// one contributes nothing to the cost.
TEST(CustoDeCampanha, thePeriodTotalsCountTheAmountOfEveryCampaignAndTheCostOfThePayingOnes)
{
    const sales::CabecalhoDoCusto cab{cu("TRANSPORTES DEMONSTRACAO LTDA"), QString(), cu("RUA DAS OFICINAS 100"), cu("SAO PAULO SP"), QString(), QString(), QDate()};
    const QDateTime dia(QDate(2026, 12, 3), QTime(0, 0));
    const QStringList g = gradeDoCusto([&](print::TextJob &j) {
        sales::montaCustoDoPeriodo(j, cab, {{cu("0000000001"), cu("CAMPANHA DE NATAL COM NOME BEM LONGO"), dia, cu("PAGANTE"), 1500, 500},
                                            {cu("0000000002"), cu("BRINDES"), dia.addDays(1), cu("CARONA"), 300, 0}});
    });
    // The header was given no date. The campaigns are of 3 and 4 December, so the date printed is
    // that of the first one.
    EXPECT_EQ(g.value(2).mid(98), cu("EMISSAO...............: 03/12/2026"));
    EXPECT_EQ(g.value(6).mid(11, 30), cu("CAMPANHA DE NATAL COM NOME   0"));   // 27 characters, then the date at 41
    EXPECT_EQ(g.value(6).mid(90, 9), cu(" 1.500,00"));   // ends in column 99
    EXPECT_EQ(g.value(6).mid(124, 8), cu("  500,00"));   // ends in column 132
    EXPECT_EQ(g.value(7).mid(124), cu("    0,00"));
    EXPECT_EQ(g.value(8), QString(132, u'-'));
    // 1500 plus 300, the riding campaign included; the cost beside it stays at 500.
    EXPECT_EQ(g.value(9).mid(90, 9), cu(" 1.800,00"));
    EXPECT_EQ(g.value(9).mid(124), cu("  500,00"));
}

// Printed documents are caught by a hook and kept in a list, so the tests read the pages the
// screens produced. The data has two campaigns sharing one delivery list whose contract is worth
// 1000, and the expected costs come from dividing that.
class TelasDoCusto : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        auto &c = shell::Config();
        c.Login = cu("MASTER");
        c.Filial = cu("01");
        ui::setModalRunner([](QDialog &) { return int(QDialog::Rejected); });
        // The former hook is kept for TearDown to put back. The new one captures this, so it must
        // not stay installed once the fixture is gone.
        saidaAntes = print::setTextOutputHook([this](const print::TextDocument &d) {
            impressos << d;
            return true;
        });
        db = f->connection();
        // Both campaigns are issued today, inside the period the second screen offers by default,
        // so its search finds them without a change of dates.
        const auto hoje = data::Param{cu("D"), QDateTime(QDate::currentDate(), QTime(9, 0)), data::FieldType::DateTime};
        // the demo campaign and a second paying one, each with a bill on one contracted truck
        db->exec(cu("Update CampanhaVRK set TipoDeCampanha='PAGANTE', ValorDaCampanha=1500, SituacaoDaCampanha='AGUARDANDO IMPRESSAO', "
                    "DataDeEmissao=:D where Filial='01' and CodigoDaCampanha='0000000001'"),
                 {hoje});
        db->exec(cu("Insert into CampanhaVRK (Filial, CodigoDaCampanha, DescricaoDaCampanha, TipoDeCampanha, ValorDaCampanha, SituacaoDaCampanha, "
                    "DataDeEmissao, NFGerada, CampanhaLiberada) values ('01', '0000008301', 'BRINDES DE ANO NOVO', 'PAGANTE', 300, "
                    "'AGUARDANDO IMPRESSAO', :D, 'NAO', 'NAO')"),
                 {hoje});
        // Moves an existing bill to the second campaign, so that it has one to put on the shared
        // truck.
        db->exec(cu("Update Conhecimento set CodigoDaCampanhaVRK='0000008301' where FilialLancamento='02' and Controle='000000009107'"));
        // The last two columns point to the contract inserted next; through them the freight of
        // the list is found.
        db->exec(cu("Insert into RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Placa, Motorista, Situacao, FilialContrato, "
                    "ControleContrato) values ('01', 'REC', '00007703', :D, 'CMP-7703', '529.982.247-25', 'DOCUMENTO IMPRESSO', '01', '000000008301')"),
                 {hoje});
        db->exec(cu("Insert into ContratoDeFrete (Filial, Controle, FilialViagem, NumeroDaViagem) values ('01', '000000008301', '01', '00007703')"));
        // Two entries, 600 and 400, so the 1000 expected in the reports has to come from a sum.
        for (const auto &[seq, credito] : {std::pair{"001", 600.0}, std::pair{"002", 400.0}})
            db->exec(cu("Insert into ContratoDeFreteLancamento (Filial, Controle, Sequencia, Credito) values ('01', '000000008301', :S, :C)"),
                     {data::Param{cu("S"), cu(seq)}, data::Param{cu("C"), credito}});
        // Both bills go on the same list, and this is what makes the two campaigns share one
        // freight.
        for (const char *controle : {"000000009106", "000000009107"})
            db->exec(cu("Insert into RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) values ('01', 'REC', "
                        "'00007703', '02', :C)"),
                     {data::Param{cu("C"), QLatin1String(controle)}});
    }
    // The output hook goes back first, while the fixture still exists; the connection is dropped
    // before the server it came from.
    void TearDown() override
    {
        print::setTextOutputHook(saidaAntes);
        ui::setModalRunner({});
        db = {};
        f.reset();
    }
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvcustocamp_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    QList<print::TextDocument> impressos;
    print::TextOutputHook saidaAntes;
};

TEST_F(TelasDoCusto, twoPayingCampaignsOnOneTruckEachBearHalfItsContractAndTheFileIsWritten)
{
    sales::TForm_RelatorioCustoDeCampanha tela(&f->broker(remote::identity::Operacional));
    // An empty number or one of zeros means that nothing was asked for: leaving the field prints
    // nothing and gives no message.
    for (const char *nada : {"", "0000000000"}) {
        tela.Edit_CodigoDaCampanha->setText(cu(nada));
        tela.CodigoSaiu();
    }
    EXPECT_TRUE(impressos.isEmpty());
    EXPECT_TRUE(mensagens.texts().isEmpty());

    tela.Edit_CodigoDaCampanha->setText(cu("1"));
    // Leaving the field is enough to print. "1" is padded on the way, as the document title shows.
    tela.CodigoSaiu();
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(impressos.first().settings.title, cu("Campanha nº0000000001"));
    EXPECT_TRUE(tela.Edit_CodigoDaCampanha->text().isEmpty());
    const QStringList g = print::documentGrid(impressos.first());
    EXPECT_TRUE(g.value(6).startsWith(cu("CMP-7703")));
    // Two paying campaigns on the list and zeros in the other two counts.
    EXPECT_EQ(g.value(6).mid(45, 8), cu(" 2  0  0"));
    // Half of the contract: 600 plus 400 is 1000, shared by two paying campaigns.
    EXPECT_EQ(g.value(6).mid(103, 10), cu("    500,00"));
    EXPECT_EQ(g.value(6).mid(122, 10), cu("  1.000,00"));
    // The other campaign appears among the associated ones with its own half, so the two costs
    // together make up the contract.
    EXPECT_EQ(linhaQueComeca(g, cu("0000008301")).mid(122, 10), cu("    500,00"));
    EXPECT_EQ(linhaQueComeca(g, cu("0000000001")).mid(122, 10), cu("    500,00"));

    impressos.clear();
    tela.CheckBox_SalvarEmTxt->setChecked(true);
    tela.Edit_CodigoDaCampanha->setText(cu("8301"));
    // Returns 1 although nothing reaches the print hook, because the ticked box sends the report
    // to a file.
    EXPECT_EQ(tela.ImprimirCusto(), 1);
    EXPECT_TRUE(impressos.isEmpty());
    // The path comes from the program's own function and takes the padded number, not the "8301"
    // that was typed.
    QFile txt(sales::arquivoDoRelatorioDeCampanha(cu("Custo com Campanha "), cu("0000008301")));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    // The bytes d3 and ba are "Ó" and "º" in Latin-1, one byte each. A file written as UTF-8 would
    // hold two bytes for each and would not match.
    EXPECT_TRUE(txt.readAll().contains("RELAT\xd3RIO DE CUSTO DA CAMPANHA N\xba 0000008301"));

    mensagens.clear();
    tela.Edit_CodigoDaCampanha->setText(cu("9999"));
    // An unknown campaign gives 0 and a message, where a printed or saved one gives 1.
    EXPECT_EQ(tela.ImprimirCusto(), 0);
    EXPECT_EQ(mensagens.texts().value(0), cu("Campanha não Cadastrada!"));
}

TEST_F(TelasDoCusto, thePeriodPrintsFromTheCursorAndARidingCampaignCostsNothing)
{
    // With the second campaign riding, a single paying one is left on the truck and bears the full
    // 1000 in place of 500.
    db->exec(cu("Update CampanhaVRK set TipoDeCampanha='CARONA' where Filial='01' and CodigoDaCampanha='0000008301'"));
    sales::TForm_RelatorioCustoDeCampanhaNovo tela(&f->broker(remote::identity::Operacional));
    EXPECT_EQ(tela.DateTimePicker_Inicio->date(), QDate::currentDate().addDays(-30));
    tela.Pesquisar();
    // The rows are addressed by position below, so the test stops here unless both campaigns are
    // listed.
    ASSERT_EQ(tela.DBGrid_Campanhas->rowCount(), 2);
    EXPECT_EQ(tela.ImprimirCusto(), 1);
    ASSERT_EQ(impressos.size(), 1);
    QStringList g = print::documentGrid(impressos.first());
    EXPECT_EQ(linhaQueComeca(g, cu("0000000001")).mid(124, 8), cu("1.000,00"));   // its list's whole contract
    EXPECT_EQ(linhaQueComeca(g, cu("0000008301")).mid(124, 8), cu("    0,00"));
    // The amounts are still added up for both campaigns, 1500 plus 300, although one of them has
    // no cost.
    EXPECT_EQ(g.value(9).mid(90, 9), cu(" 1.800,00"));

    // from the second campaign on, and again the same without a new search
    tela.DBGrid_Campanhas->setCurrentCell(1, 1);
    // Printing walks through the campaigns from the current row. The second round shows that the
    // position is the same again afterwards; if it stayed at the end, the repeat would not give
    // this page.
    for (int vez = 0; vez < 2; ++vez) {
        impressos.clear();
        EXPECT_EQ(tela.ImprimirCusto(), 1);
        ASSERT_EQ(impressos.size(), 1);
        g = print::documentGrid(impressos.first());
        EXPECT_TRUE(linhaQueComeca(g, cu("0000000001")).isEmpty());
        EXPECT_EQ(g.value(8).mid(90, 9), cu("   300,00"));
    }
}

} // namespace
