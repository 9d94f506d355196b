// The campaign follow-up report: its three forms against golden page grids (a shared truck with a
// store of another campaign, a store without its delivery, a break past line 60, the waiting
// stores' page with each form's rule), the text file, and the screen over the in-process server
// with the demo: the apology, the order shown only by store, cancelled lists, the file and the
// spreadsheet.
#include "platform/office/Spreadsheet.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "sales/campaigns/RelatorioDeCampanha.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/PlanilhaLida.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace cv;
using Forma = sales::FormaDoRelatorioDeCampanha;

namespace {

// Literals go through UTF-8 so that an accented letter is one character; read byte by byte, "Ó"
// would count as two and shift every mid() column checked to its right.
QString rc(const char *t) { return QString::fromUtf8(t); }

// The number 0000000001 is also the one carried by two of the stores in relacoesDeTeste(). Change
// it in one place only and the follow-up form no longer finds its stores.
sales::CabecalhoDoRelatorioDeCampanha cabecalhoDeTeste()
{
    return {rc("VRK TRANSPORTES"), rc("0000000001"), rc("RUA DAS OFICINAS 100"), rc("SAO PAULO SP"), rc("0000000001"), rc("CAMPANHA DE NATAL"),
            rc("MAGAZINE"), QDate(2026, 12, 1)};
}

// Two truck lists. The first mixes stores of this campaign with one of another, placed in the
// middle so that leaving it out moves the next store up a line. The second carries only the other
// campaign's store and has no second phone.
QList<sales::RelacaoDaCampanha> relacoesDeTeste()
{
    const QDateTime saida(QDate(2026, 12, 10), QTime(8, 30));
    // The delivery day is held at midnight and the hour as separate text; the follow-up line
    // prints them side by side, "11/12/2026 10:20".
    sales::LojaDaSaida entregue{rc("0000000101"), rc("LOJA SE"), rc("SAO PAULO"), rc("SP"), rc("0000000001"), true, rc("GERENTE"), rc("GERENTE DA LOJA"),
                                rc("10:20"), QDateTime(QDate(2026, 12, 11), QTime(0, 0))};
    // The members after the campaign number keep their defaults, which makes this the store
    // without a delivery: the follow-up form draws the fill-in blanks for it.
    sales::LojaDaSaida semData{rc("0000000102"), rc("LOJA NORTE"), rc("SANTANA DE PARNAIBA"), rc("SP"), rc("0000000001")};
    sales::LojaDaSaida outra{rc("0000000301"), rc("OUTRA CAMPANHA"), rc("CAMPINAS"), rc("SP"), rc("0000000009")};
    return {{rc("CMP-7703"), rc("JOSE DA SILVA SAURO MOTORISTA"), rc("00007703"), saida, rc("(11)3333-0001"), rc("(11)98888-0001"), rc("55*1*2"),
             {entregue, outra, semData}},
            {rc("CMP-7704"), rc("MARIA MOTORISTA"), rc("00007704"), saida.addDays(1), rc("(11)3333-0002"), QString(), QString(), {outra}}};
}

// The last number separates the two stores: 0 for LOJA LESTE, listed by both forms, and 1 for LOJA
// SE, already on a delivery list and so dropped by the follow-up form.
QList<sales::LojaAguardando> aguardandoDeTeste()
{
    return {{rc("0000000103"), rc("LOJA LESTE"), rc("SAO PAULO"), rc("SP"), 0}, {rc("0000000101"), rc("LOJA SE"), rc("SAO PAULO"), rc("SP"), 1}};
}

// The job is returned already opened, ready for montaRelatorioDeCampanha. The 66 lines by 132
// columns are what the golden pages and the closing rule of 132 dashes rest on.
print::TextJob novoTrabalho()
{
    print::TextJob job(print::previewedReport(print::Pitch::S17cpp, 66, 132, rc("Relatório de Campanha")));
    job.open();
    return job;
}

// Lays out one form and returns its lines counted from 0, with a line holding "\f" between pages.
// The tests read them with value(), which gives an empty string past the end, so a short report
// fails an expectation instead of stopping the run.
QStringList grade(Forma forma, bool soDaCampanha, const QList<sales::SaidaDaCampanha> &porLoja = {})
{
    print::TextJob job = novoTrabalho();
    sales::montaRelatorioDeCampanha(job, forma, cabecalhoDeTeste(), porLoja, relacoesDeTeste(), aguardandoDeTeste(), soDaCampanha);
    return print::documentGrid(job.document());
}

TEST(RelatorioDeCampanha, eachFormMatchesItsGoldenPagesAndTheWaitingStoresFollowTheirOwnRule)
{
    const QStringList simples = grade(Forma::PorVeiculo, false), acompanhamento = grade(Forma::Acompanhamento, true);
    EXPECT_TRUE(test::matchesGolden(simples, rc("sales/campaigns/tests/golden/relatorio-de-campanha-simples.txt")));
    EXPECT_TRUE(test::matchesGolden(acompanhamento, rc("sales/campaigns/tests/golden/relatorio-de-campanha-acompanhamento.txt")));
    // the header: the firm and the title on one line, the page in three digits
    EXPECT_TRUE(simples.value(0).startsWith(rc("VRK TRANSPORTES")));
    // The title is 35 characters long and starts at column 39, so the slice fails if it moves by
    // even one column.
    EXPECT_EQ(simples.value(0).mid(39, 35), rc("RELATÓRIO DE CAMPANHA Nº 0000000001"));
    EXPECT_EQ(simples.value(0).mid(98), rc("PAGINA................:        001"));
    // plain: the phones share the first store's line; the other campaign's store is shown
    EXPECT_TRUE(simples.value(7).startsWith(rc("TEL: (11)3333-0001 - (11)98888-0001")));
    // Columns 65 to 74 hold the ten-digit store number in the plain and by-store forms.
    EXPECT_EQ(simples.value(7).mid(65, 10), rc("0000000101"));
    EXPECT_EQ(simples.value(8).mid(65, 10), rc("0000000301"));
    // follow-up: only this campaign's stores, the fill-in blanks where no delivery was launched
    const QString todas = acompanhamento.join(u'\n');
    // All pages are joined first, so the other campaign's store has to be absent from the whole
    // report, the second truck's list included.
    EXPECT_FALSE(todas.contains(rc("OUTRA CAMPANHA")));
    EXPECT_TRUE(acompanhamento.value(8).contains(rc("GERENTE              GERENTE DA LOJA 11/12/2026 10:20")));
    // LOJA NORTE is the third store of its list but the second line here, because the other
    // campaign's store between them was left out.
    EXPECT_EQ(acompanhamento.value(9).mid(78), rc("____________________ _______________ ____/____ ___:___"));
    // the waiting stores: the plain form lists every waiting bill, the follow-up leaves out a store
    // already on a delivery list
    const auto aguardando = [](const QStringList &g) {
        // Keeps only what follows the last page mark. LOJA SE also stands on the first truck's
        // list, so a search of the whole report would find it there and say nothing about the
        // waiting stores.
        return g.mid(g.lastIndexOf(rc("\f"))).join(u'\n');
    };
    EXPECT_TRUE(aguardando(simples).contains(rc("LOJA SE")));
    EXPECT_TRUE(aguardando(simples).contains(rc("___-____   LOJAS QUE AINDA ESTÃO AGUARDANDO EMBARQUE")));
    EXPECT_FALSE(aguardando(acompanhamento).contains(rc("LOJA SE")));
    EXPECT_TRUE(aguardando(acompanhamento).contains(rc("0000000103  LOJA LESTE")));
}

TEST(RelatorioDeCampanha, byStoreBreaksPastLine60WithTheHeaderAgainAndTheFileKeepsEveryFullPageAt66Lines)
{
    QList<sales::SaidaDaCampanha> porLoja;
    // The store number is 100 + i padded to ten digits, so a line shows which store it is: i = 54
    // gives 0000000154.
    for (int i = 1; i <= 60; ++i)
        porLoja.append({rc("CMP-7703"), rc("JOSE"), rc("00007703"), QDateTime(QDate(2026, 12, 10), QTime(0, 0)),
                        QStringLiteral("%1").arg(100 + i, 10, 10, QLatin1Char('0')), QStringLiteral("LOJA %1").arg(i), rc("SAO PAULO"), rc("SP")});
    print::TextJob job = novoTrabalho();
    sales::montaRelatorioDeCampanha(job, Forma::PorLoja, cabecalhoDeTeste(), porLoja, {}, {}, false);
    const QStringList g = print::documentGrid(job.document());
    ASSERT_EQ(job.currentPage(), 2);
    EXPECT_EQ(g.value(59).mid(65, 10), rc("0000000154"));   // line 60, the 54th store
    // One past the page mark is the first line of page 2. Without a mark this would be 0, and the
    // check for page 002 would fail on the first header.
    const int segunda = int(g.indexOf(rc("\f"))) + 1;
    EXPECT_EQ(g.value(segunda).mid(98), rc("PAGINA................:        002"));
    EXPECT_EQ(g.value(segunda + 6).mid(65, 10), rc("0000000155"));
    // Stores 55 to 60 fill indexes 6 to 11 of the second page, and the rule closes the list on
    // index 12.
    EXPECT_EQ(g.value(segunda + 12), QString(132, u'-'));

    const QStringList arquivo = print::plainTextLines(job.document(), sales::formaDoArquivoDeTexto());
    ASSERT_EQ(arquivo.size(), 66 + 13);
    EXPECT_EQ(arquivo.value(0).left(15), rc("VRK TRANSPORTES"));
    EXPECT_EQ(arquivo.value(0).mid(39, 35), rc("RELATÓRIO DE CAMPANHA Nº 0000000001"));
    EXPECT_EQ(arquivo.value(66).mid(98), rc("PAGINA................:        002"));
    EXPECT_EQ(arquivo.value(59).mid(65, 10), rc("0000000154"));
    // No escape character may reach the file, since printer control sequences begin with one.
    EXPECT_FALSE(arquivo.join(QString()).contains(u'\x1b'));
}

// Runs the screen against a server of its own and replaces the ways out of it: printed documents
// land in impressos and opened files in abertos, so a test can examine both without a printer or a
// spreadsheet program.
class TelaDoRelatorioDeCampanha : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        auto &c = shell::Config();
        c.Login = rc("MASTER");
        c.Filial = rc("01");
        // A dialog run through this hook is answered as cancelled at once, so no test waits for a
        // user.
        ui::setModalRunner([](QDialog &) { return int(QDialog::Rejected); });
        // Questions are answered Yes unless a test says otherwise; this is what lets AbrirComExcel
        // go past its own question.
        mensagens.defaultAnswer = ui::MessageResult::Yes;
        // The hook captures this fixture, so the previous one is kept and must be put back before
        // the fixture is destroyed.
        saidaAntes = print::setTextOutputHook([this](const print::TextDocument &d) {
            impressos << d;
            return true;
        });
        abreAntes = office::setFileOpener([this](const QString &p) {
            abertos << p;
            return true;
        });
        db = f->connection();
        // the demo campaign's two bills on a list, the first also on a cancelled one
        for (const char *rel : {"00007703", "00007799"})
            db->exec(rc("Insert into RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Placa, Motorista, Situacao) values ('01', 'REC', "
                        ":R, :E, 'CMP-7703', '529.982.247-25', :S)"),
                     {data::Param{rc("R"), rc(rel)}, data::Param{rc("E"), QDateTime(QDate(2026, 12, 10), QTime(8, 30)), data::FieldType::DateTime},
                      data::Param{rc("S"), rc(QByteArray(rel) == "00007703" ? "EM ENTREGA" : "CANCELADA")}});
        // Both bills are put on list 00007703; 00007799 gets none here, so its cancelled row adds
        // nothing to the report by vehicle.
        for (const char *controle : {"000000009106", "000000009107"})
            db->exec(rc("Insert into RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) values ('01', 'REC', "
                        "'00007703', '02', :C)"),
                     {data::Param{rc("C"), QLatin1String(controle)}});
        // The delivery data is cleared so that the follow-up prints its blanks for these stores.
        db->exec(rc("Update CampanhaDestino set DataDeEntrega=Null, HoraDeEntrega=Null, Recebedor=Null, Cargo=Null where Filial='01' and "
                    "CodigoDaCampanha='0000000001'"));
    }
    // The hooks go first, as they point into this fixture, and the connection handle is released
    // before the server it came from.
    void TearDown() override
    {
        print::setTextOutputHook(saidaAntes);
        office::setFileOpener(abreAntes);
        ui::setModalRunner({});
        db = {};
        f.reset();
    }
    // Declared first, so it is built before the database and the server and destroyed after them.
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvrelcamp_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    QList<print::TextDocument> impressos;
    print::TextOutputHook saidaAntes;
    office::FileOpener abreAntes;
    QStringList abertos;
};

// The steps share one screen and their order counts: the spreadsheet is refused before a report
// has run and accepted after it, and the text file option comes last because it keeps later runs
// from printing.
TEST_F(TelaDoRelatorioDeCampanha, theChoicesTheVehicleListsOfTheDemoCampaignTheFileAndTheSpreadsheet)
{
    sales::TForm_RelatorioDeCampanha tela(&f->broker(remote::identity::Operacional));
    // isVisible() is false for a child of a window that is not shown, so the visibility checks
    // below need this call.
    tela.show();
    tela.ComboBox_TipoDeRelatorio->setCurrentIndex(1);
    EXPECT_EQ(mensagens.texts(), QStringList{rc("Desculpe o Transtorno - Relatório ainda em Contrução!")});
    EXPECT_EQ(tela.ComboBox_TipoDeRelatorio->currentIndex(), 0);
    EXPECT_FALSE(tela.ComboBox_OrdemDeSaida->isVisible());
    tela.ComboBox_QuebraPagina->setCurrentIndex(1);
    EXPECT_TRUE(tela.ComboBox_OrdemDeSaida->isVisible());
    tela.ComboBox_QuebraPagina->setCurrentIndex(0);

    mensagens.clear();
    // The question is answered Yes and the refusal comes after it, which is why both texts are
    // recorded.
    EXPECT_FALSE(tela.AbrirComExcel());
    EXPECT_EQ(mensagens.texts(), (QStringList{rc("Deseja Abrir os dados com o Microsoft Excel?"), rc("Visualize o Relatório Primeiro!")}));

    // a text that is not a number is said and the run goes on to find nothing
    mensagens.clear();
    tela.Edit_CodigoDaCampanha->setText(rc("1A"));
    EXPECT_EQ(tela.ImprimirRelatorio(), 0);
    EXPECT_EQ(mensagens.texts(), (QStringList{rc("Utilize apenas números para este campo."), rc("Campanha não Cadastrada!")}));

    // follow-up of the demo campaign: one list (the cancelled one carries no bill), both stores
    mensagens.clear();
    tela.Edit_CodigoDaCampanha->setText(rc("1"));
    EXPECT_EQ(tela.ImprimirRelatorio(), 1);
    // The run stops here if nothing was printed, as first() may not be called on an empty list.
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(impressos.first().settings.title, rc("Campanha 0000000001"));
    EXPECT_EQ(impressos.first().settings.preview.caption, rc("Visualização Relatório de Campanha"));
    EXPECT_EQ(impressos.first().settings.printer, print::PrinterModel::Grafico);
    const QStringList g = print::documentGrid(impressos.first());
    EXPECT_TRUE(g.value(7).startsWith(rc("CMP-7703")));
    EXPECT_EQ(g.value(8).mid(78), rc("____________________ _______________ ____/____ ___:___"));

    // the spreadsheet of the list the report ended on
    ASSERT_TRUE(tela.AbrirComExcel());
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(QFileInfo(abertos.first()).fileName(), rc("Campanha0000000001.xlsx"));
    // Three lines are the column names and one row for each of the campaign's two bills.
    const auto planilha = test::lePlanilha(abertos.first());
    ASSERT_EQ(planilha.linhas.size(), 3);
    EXPECT_EQ(planilha.linhas.first().value(2), rc("RelacaoDeEntrega"));
    EXPECT_EQ(planilha.linhas.value(1).value(2), rc("00007703"));

    // into the text file: nothing printed, the file in the installation folder
    impressos.clear();
    mensagens.clear();
    tela.CheckBox_SalvarEmTxt->setChecked(true);
    EXPECT_EQ(tela.ImprimirRelatorio(), 1);
    EXPECT_TRUE(impressos.isEmpty());
    ASSERT_EQ(mensagens.texts().size(), 1);
    EXPECT_TRUE(mensagens.texts().first().startsWith(rc("TXT Gerado na Pasta ")));
    QFile txt(tela.arquivoDeTexto());
    EXPECT_EQ(QFileInfo(txt).fileName(), rc("Relatório de Campanha 0000000001.TXT"));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    const QByteArray bytes = txt.readAll();
    EXPECT_TRUE(bytes.startsWith("VRK TRANSPORTES"));
    // Each accented character is a single byte here, D3 for "Ó" and BA for "º"; in UTF-8 each
    // would take two and the search would fail.
    EXPECT_TRUE(bytes.contains("RELAT\xd3RIO DE CAMPANHA N\xba 0000000001"));   // Windows-1252
    EXPECT_TRUE(bytes.contains("CMP-7703"));
}

TEST_F(TelaDoRelatorioDeCampanha, byStoreListsTheLiveListsOnlyAndACampaignWithOnlyCancelledListsIsNotFound)
{
    sales::TForm_RelatorioDeCampanha tela(&f->broker(remote::identity::Operacional));
    // The by-store form needs both choices: the page break that makes the order available, and
    // then the order itself.
    tela.ComboBox_QuebraPagina->setCurrentIndex(1);
    tela.ComboBox_OrdemDeSaida->setCurrentIndex(1);   // "Loja"
    tela.Edit_CodigoDaCampanha->setText(rc("1"));
    EXPECT_EQ(tela.ImprimirRelatorio(), 1);
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(impressos.first().settings.title, rc("Campanha0000000001"));
    const QStringList g = print::documentGrid(impressos.first());
    EXPECT_TRUE(g.value(6).startsWith(rc("CMP-7703")));
    EXPECT_TRUE(g.value(7).startsWith(rc("CMP-7703")));
    // The numbers are padded to ten digits, so comparing them as text gives their numeric order.
    EXPECT_LT(g.value(6).mid(65, 10), g.value(7).mid(65, 10));   // ordered by store number
    // The rule right after two store lines shows that nothing else was listed.
    EXPECT_EQ(g.value(8), QString(132, u'-'));

    db->exec(rc("Update RelacaoDeEntrega set Situacao='CANCELADA' where RelacaoDeEntrega='00007703'"));
    impressos.clear();
    EXPECT_EQ(tela.ImprimirRelatorio(), 0);
    EXPECT_TRUE(impressos.isEmpty());
    // The messages were not cleared after the first run, so finding this text at position 0 also
    // proves that the successful run said nothing.
    EXPECT_EQ(mensagens.texts().value(0), rc("Campanha não Cadastrada!"));
}

} // namespace
