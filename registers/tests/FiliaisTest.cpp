/*
 * Works the branch and catalogue registers (served cities, regions, deadlines, sectors, holidays,
 * weeks, form codes and others) against a server fixture, first through their methods and later
 * through buttons, keys and focus changes. A typical test seeds tables with SQL, opens a screen
 * through mostra, acts on it, and then checks both the screen's data set and the stored rows,
 * which shows what was sent and what is still in memory. Messages and answers to questions go
 * through a recording sink, and answers are queued before the action that asks. Print hooks
 * collect each printed document in a list instead of sending it to a printer. Listing functions
 * and small rules, such as overlapping CEP ranges, are also called directly.
 */
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/RegisterScreen.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/CidadesAtendidas.h"
#include "registers/CodigoDoFormulario.h"
#include "registers/FilialTransbordo.h"
#include "registers/FontePrazoDeEntregaRemota.h"
#include "registers/FormularioCodigo.h"
#include "registers/FormularioSerieFilial.h"
#include "registers/LicencaParaTransportre.h"
#include "registers/CadastroDeFeriado.h"
#include "registers/PrazoDeEntrega.h"
#include "registers/Regioes.h"
#include "registers/Semana.h"
#include "registers/Setor.h"
#include "registers/Telas.h"
#include "registers/TipoDeCarga.h"
#include "registers/TipoDeMercadoria.h"
#include "registers/TipoDeServico.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/SemSetoresDaDemo.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QToolBar>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::registers;
using data::ClientDataSet;

namespace {

// Shared base of the tests. telas is declared after f, db and sink, so the screens are destroyed
// while the server, the connection and the sink still exist.
class Filiais : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session values are shared state outside the fixture. They are set before each test
        // because some tests change them, such as the branch with a trailing blank or level 1.
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().Nivel = QStringLiteral("9");
        shell::Config().RazaoSocial = QStringLiteral("TRANSPORTES DEMO LTDA");
        // the register's cases start from branches that serve no city (the demo seeds theirs)
        db->exec(QStringLiteral("Delete From CidadeAtendidaPelaFilial"));
        // and have no sector register of their own
        test::semSetoresDaDemo(*db);
        // Answering true accepts the print settings without a dialog. Both calls return the hook
        // they replace, which TearDown needs.
        anteriorSetup = print::setTextSetupHook([](print::TextSettings &) { return true; });
        // Each document printed is added to impressos, so a test can count the print jobs as well
        // as read their lines.
        anteriorSaida = print::setTextOutputHook([this](const print::TextDocument &d) {
            impressos.append(d);
            return true;
        });
    }
    void TearDown() override
    {
        // The output hook holds a pointer to this fixture, so it must be gone before the fixture
        // is. TearDown also runs when a test stops at a failed ASSERT.
        print::setTextSetupHook(anteriorSetup);
        print::setTextOutputHook(anteriorSaida);
    }
    remote::ConnectionBroker *operacional() { return &f.broker(remote::identity::Operacional); }
    remote::ConnectionBroker *licenca() { return &f.broker(remote::identity::Licenca); }
    void exec(const QString &sql) { db->exec(sql); }
    QVariant scalar(const QString &sql) { return db->scalar(sql); }
    template <class T> T *mostra(T *tela)
    {
        // The fixture takes ownership of the screen. Delete on close is switched off for that
        // reason: a screen that closes itself is just hidden, can still be asked isVisible(), and
        // is deleted once, with telas. The events are processed so that the screen is laid out
        // before the test goes on.
        telas.emplace_back(tela);
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        tela->resize(1000, 700);
        tela->show();
        QApplication::processEvents();
        return tela;
    }
    void foto(QWidget *w, const char *nome)
    {
        // Pictures for a person to look at; whether the file could be written is not checked.
        QDir().mkpath(test::binDir() + "/shots");
        w->grab().save(test::binDir() + "/shots/" + nome + ".png");
    }
    // Writes through the field, as an edit would, so a screen can react to the change. Setting
    // Serie, for instance, brings the form type with it.
    static void set(ClientDataSet *ds, const char *campo, const QVariant &v) { ds->fieldByName(QString::fromLatin1(campo))->setValue(v); }
    // Branch 02-CPS chosen on the served-cities screen and every city of SP found; answers how many.
    static int achaCidadesDeSpPara02(TForm_CidadesAtendidas *t)
    {
        // Setting the index from code does not emit activated(), so the branch is loaded by an
        // explicit call. The search comes after it, because cities the loaded branch already
        // serves are left out of the found list.
        t->ComboBox_Filial->setCurrentIndex(1);   // 02-CPS
        t->CarregaFilial("02");
        t->ComboBox_TipoBusca->setCurrentIndex(1);
        t->ComboBox_Uf->setCurrentText("SP");
        t->ProcuraCidades();
        return t->ClientDataSet_Cidades->recordCount();
    }
    // Pages count from 0 but lines from 1, as in a print layout. A line beyond the grid gives an
    // empty text, not a failure.
    static QString linha(const print::TextDocument &d, int pagina, int n) { return print::textGrid(d.pages[pagina], d.settings).value(n - 1); }

    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    ui::RecordingMessageSink sink;
    std::vector<std::unique_ptr<QWidget>> telas;
    QList<print::TextDocument> impressos;
    print::TextSetupHook anteriorSetup;
    print::TextOutputHook anteriorSaida;
};

} // namespace

TEST_F(Filiais, everyScreenOfTheDemoMenuGroupOpensFromItsMenuRow)
{
    // Fills the registry that createScreen looks classes up in, so it has to run before the loop.
    registraTelasCadastros();
    // the module's connections lead to the test server
    shell::TdmConexao &m = shell::dmConexao();
    // Screens made by name get no broker from the test; they use those of the shared connection
    // module. Each broker is pointed at the fixture's socket for its own identity.
    for (const auto &[broker, id] : {std::pair{m.ConnectionBroker_Operacional, remote::identity::Operacional},
                                     std::pair{m.ConnectionBroker_OperacionalCadastro, remote::identity::OperacionalCadastro},
                                     std::pair{m.ConnectionBroker_Comercial, remote::identity::Comercial},
                                     std::pair{m.ConnectionBroker_Licenca, remote::identity::Licenca}})
        broker->setConnection(&f.socket(id));
    const data::DataPacket menu = db->query(QStringLiteral("SELECT Form FROM Menu WHERE Parent='0610' ORDER BY Id"));
    // A fixed count, so that a menu row lost from the demo data fails here and does not just
    // shorten the loop.
    ASSERT_EQ(menu.rows.size(), 15);
    for (const auto &row : menu.rows) {
        // The menu stores the form name without its leading T; Form_Setor, for example, would
        // become TForm_Setor.
        const QString classe = u'T' + row.value(0).toString().trimmed();
        QWidget *tela = ui::createScreen(classe);
        ASSERT_NE(tela, nullptr) << classe.toStdString();
        mostra(tela);
        QApplication::processEvents();
        EXPECT_FALSE(tela->windowTitle().isEmpty()) << classe.toStdString();
        EXPECT_TRUE(sink.texts().isEmpty()) << classe.toStdString() << ": " << sink.texts().join(u'|').toStdString();
        // Some screens of the group are not register screens and have no main data set to check,
        // so the cast decides.
        if (auto *r = qobject_cast<ui::RegisterScreen *>(tela))
            EXPECT_TRUE(r->dataSet()->active()) << classe.toStdString();
        foto(tela, classe.toLatin1().constData());
        // Cleared on each pass so that a message is blamed on the screen that raised it.
        sink.clear();
    }
    // The module outlives the fixture, so its brokers must not keep pointing at sockets that end
    // with this test.
    for (auto *b : {m.ConnectionBroker_Operacional, m.ConnectionBroker_OperacionalCadastro, m.ConnectionBroker_Comercial, m.ConnectionBroker_Licenca})
        b->setConnection(nullptr);
}

// What the print dispatchers read: the code of a branch, form type and series as stored by
// the branch register; another branch, type or series has none.
TEST_F(Filiais, layoutCodeStoredForABranchIsReadBackByBranchTypeAndSeries)
{
    // the demo's own bill series step aside for the ones this test stores
    exec("DELETE FROM FormularioSerieFilial WHERE TipoDeFormulario='CTRC'");
    auto *t = mostra(new TForm_FormularioSerieFilial(operacional()));
    ClientDataSet *ds = t->dataSet();
    ASSERT_TRUE(ds->active());
    // Filial and Serie are set before the code: the series decides the form type, and the type
    // decides which codes are offered.
    t->novo();
    set(ds, "Filial", "01");
    set(ds, "Serie", "COL");
    EXPECT_EQ(ds->fieldByName("TipoDeFormulario")->asString(), "COLETA") << "the series brings its form type";
    EXPECT_EQ(t->ClientDataSet_Codigo->recordCount(), 1) << "only the codes of that type are offered";
    set(ds, "CodigoDoFormulario", "0001");
    set(ds, "Descricao", "COLETA DA MATRIZ");
    t->confirmar();
    // A second row for the same branch with another series, so that the lookups below must tell
    // the two apart.
    t->novo();
    set(ds, "Filial", "01");
    set(ds, "Serie", "UNI");
    set(ds, "CodigoDoFormulario", "0002");
    t->confirmar();
    foto(t, "FormularioSerieFilial");
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();

    auto *c = operacional();
    EXPECT_EQ(CodigoDoFormularioDaFilial(c, "01", TipoDeFormulario::Coleta, "COL"), "0001");
    EXPECT_EQ(CodigoDoFormularioDaFilial(c, "01", TipoDeFormulario::Ctrc, "UNI"), "0002");
    EXPECT_EQ(CodigoDoFormularioDaFilial(c, "02", TipoDeFormulario::Ctrc, "UNI"), "");
    // Both halves of this key exist, but not together: COL was stored for Coleta and UNI for Ctrc.
    EXPECT_EQ(CodigoDoFormularioDaFilial(c, "01", TipoDeFormulario::Ctrc, "COL"), "");
    EXPECT_EQ(SeriesDaFilial(c, "01", TipoDeFormulario::Ctrc), QStringList{"UNI"});
    // The last argument names a series to leave out. UNI is the only Ctrc series of the branch, so
    // the list comes back empty.
    EXPECT_EQ(SeriesDaFilial(c, "01", TipoDeFormulario::Ctrc, "UNI"), QStringList{});
    // This list takes no branch: 0001 is among the Ctrc codes though no branch row uses it for
    // that type, so it offers the registered codes and not those in use.
    EXPECT_EQ(CodigosDoFormulario(c, TipoDeFormulario::Ctrc), (QStringList{"0001", "0002"}));
}

TEST_F(Filiais, layoutCodeIsKeptWithFourDigitsAndCodeTwoPrintsTheAlignmentRuler)
{
    // Digits are trimmed and filled with zeros to four places, an empty text becomes 0000, and a
    // code that is not a number is left as typed.
    for (const auto &[typed, kept] : {std::pair{"7", "0007"}, std::pair{"", "0000"}, std::pair{" 12 ", "0012"}, std::pair{"A1", "A1"}})
        EXPECT_EQ(CodigoDoFormularioComZeros(QString::fromLatin1(typed)), QString::fromLatin1(kept)) << typed;

    // A ruler line starts with its line number and then marks each tenth column with its tens
    // digit: 1 at column 10, 2 at column 20, 3 at column 30.
    EXPECT_EQ(LinhaDaRegua(1).left(30), "1........1.........2.........3");
    EXPECT_EQ(LinhaDaRegua(10).left(21), "10.......1.........2.");
    EXPECT_EQ(LinhaDaRegua(25).left(10), "5........1");
    EXPECT_EQ(LinhaDaRegua(36).size(), 130);
    // Column 130 is the thirteenth ten and shows the 3 of 13, since one column has room for one
    // digit.
    EXPECT_TRUE(LinhaDaRegua(36).endsWith(".3"));

    auto *t = mostra(new TForm_FormularioCodigo(operacional()));
    ClientDataSet *ds = t->dataSet();
    ASSERT_TRUE(ds->locate("CodigoDoFormulario", "0001"));
    // Ajuda acts on the current row and answers whether it printed. Code 0001 has no ruler, so the
    // print list must stay empty.
    EXPECT_FALSE(t->Ajuda());
    EXPECT_TRUE(impressos.isEmpty());
    ASSERT_TRUE(ds->locate("CodigoDoFormulario", "0002"));
    EXPECT_TRUE(t->Ajuda());
    ASSERT_EQ(impressos.size(), 1);
    const print::TextDocument &d = impressos.first();
    // One ruler line for each of the 36 lines of the page, so the first and the last are compared
    // below.
    EXPECT_EQ(d.settings.lines, 36);
    EXPECT_EQ(d.settings.pitch, print::Pitch::S12cpp);
    ASSERT_EQ(d.pages.size(), 1);
    EXPECT_EQ(linha(d, 0, 1).trimmed(), LinhaDaRegua(1));
    EXPECT_EQ(linha(d, 0, 36).trimmed(), LinhaDaRegua(36));
    QDir().mkpath(test::binDir() + "/shots");
    EXPECT_TRUE(print::writeTextPdf(d, test::binDir() + "/shots/ReguaDeAlinhamento.pdf"));

    t->novo();
    set(ds, "TipoDeFormulario", "COLETA");
    set(ds, "CodigoDoFormulario", "7");
    // The zeros are added as soon as the field is set, before the row is confirmed, so the stored
    // key and the shown one agree.
    EXPECT_EQ(ds->fieldByName("CodigoDoFormulario")->asString(), "0007");
    t->confirmar();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FORMULARIOCODIGO WHERE TipoDeFormulario='COLETA' AND CodigoDoFormulario='0007'").toInt(), 1);
    foto(t, "FormularioCodigo");
}

// Wednesday 07/01/2026 plus three days is a Saturday; the deadline moves to Monday, and a
// national holiday on that Monday moves it to Tuesday. A holiday of another city does not count.
TEST_F(Filiais, holidaysAndWeekendsMoveTheDeliveryDeadline)
{
    // The deadline counts from the server's date, so its clock is fixed before anything is
    // calculated.
    f.setClock(QDateTime(QDate(2026, 1, 7), QTime(10, 0)));
    // The generic deadline needs three linked rows: the region, the destination city inside it,
    // and a deadline of 3 days from SAO PAULO to that region.
    exec("INSERT INTO REGIOESNOME (Cliente, CodigoDaRegiao, NomeDaRegiao) VALUES ('GENERICO','000050','INTERIOR PAULISTA')");
    exec("INSERT INTO REGIOESNOMECIDADE (Cliente, CodigoDaRegiao, CodigoDaCidade) VALUES ('GENERICO','000050','000002')");
    exec("INSERT INTO PRAZODEENTREGA (Cliente, CodigoDaRegiao, UfOrigem, CidadeOrigem, Prazo) VALUES ('GENERICO','000050','SP','SAO PAULO',3)");
    FontePrazoDeEntregaRemota fonte(operacional(), licenca());
    // The origin is always city 000001. The cases differ in the destination, the client, and the
    // holidays stored by the time of the call, so their order matters.
    const auto prazo = [&](const char *cliente, const char *destino) {
        return shell::CalculaPrazoDeEntrega(fonte, QStringLiteral("000001"), QString::fromLatin1(destino), QString::fromLatin1(cliente));
    };

    // 7 January plus 3 days is Saturday the 10th, and the weekend moves it to Monday the 12th.
    EXPECT_EQ(prazo("11222333000144", "000002"), QDate(2026, 1, 12)) << "a client without regions takes the generic deadline";
    EXPECT_EQ(prazo("11222333000144", "000003"), QDate(2026, 1, 7)) << "no region at all: the server's date";

    exec("INSERT INTO FERIADO (Chave, Tipo, UF, Cidade, Data, Descricao) VALUES "
         "('000001','MUNICIPAL','SP','SANTOS','2026-01-12 00:00:00','ANIVERSARIO DE SANTOS')");
    EXPECT_EQ(prazo("GENERICO", "000002"), QDate(2026, 1, 12)) << "another city's holiday";
    exec("INSERT INTO FERIADO (Chave, Tipo, UF, Cidade, Data, Descricao) VALUES "
         "('000002','NACIONAL','','','2026-01-12 00:00:00','FERIADO NACIONAL')");
    // The 12th now has two holidays, one municipal elsewhere and one national. Finding the first
    // must not end the search, and the date moves to the 13th.
    EXPECT_EQ(prazo("GENERICO", "000002"), QDate(2026, 1, 13)) << "the national holiday counts though another city's falls on that day too";
    exec("INSERT INTO FERIADO (Chave, Tipo, UF, Cidade, Data, Descricao) VALUES "
         "('000003','MUNICIPAL','SP','CAMPINAS','2026-01-13 00:00:00','ANIVERSARIO DE CAMPINAS')");
    // The rules chain: the 10th is a Saturday, the 12th a national holiday and the 13th a holiday
    // in CAMPINAS, which is city 000002, so the 14th is the first day left.
    EXPECT_EQ(prazo("GENERICO", "000002"), QDate(2026, 1, 14)) << "the destination city's own holiday";

    // a client's own region wins over the generic one
    exec("INSERT INTO REGIOES (Cliente) VALUES ('11222333000144')");
    // The same city is put in a region of the client's own with 1 day instead of 3. The generic
    // rows stay stored, so the result shows which of the two is preferred.
    exec("INSERT INTO REGIOESNOME (Cliente, CodigoDaRegiao, NomeDaRegiao) VALUES ('11222333000144','000060','EXPRESSA')");
    exec("INSERT INTO REGIOESNOMECIDADE (Cliente, CodigoDaRegiao, CodigoDaCidade) VALUES ('11222333000144','000060','000002')");
    exec("INSERT INTO PRAZODEENTREGA (Cliente, CodigoDaRegiao, UfOrigem, CidadeOrigem, Prazo) VALUES ('11222333000144','000060','SP','SAO PAULO',1)");
    // One day after the 7th is Thursday the 8th, which is neither a weekend nor a stored holiday.
    EXPECT_EQ(prazo("11222333000144", "000002"), QDate(2026, 1, 8));
}

TEST_F(Filiais, servedCitiesAreAddedOnlyForAChosenBranchAndServedOnesAreNotOfferedAgain)
{
    auto *t = mostra(new TForm_CidadesAtendidas(operacional(), licenca()));
    t->PageControl->setCurrentIndex(1);
    t->ComboBox_Uf->setCurrentText("SP");
    t->Edit_Busca->setText("CAMP");
    t->ProcuraCidades();
    // Exactly one match is required, since AdicionaCidade works on the current row of the found
    // list.
    ASSERT_EQ(t->ClientDataSet_Cidades->recordCount(), 1);

    // a double click with no branch chosen once stored a row for no branch
    t->ComboBox_Filial->setCurrentIndex(-1);
    EXPECT_FALSE(t->AdicionaCidade(false));
    EXPECT_EQ(sink.texts().value(0), "Informe a Filial que voce deseja cadastrar esta cidade");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CidadeAtendidaPelaFilial").toInt(), 0);

    t->ComboBox_Filial->setCurrentIndex(0);
    // The index set from code does not load the branch by itself. The search is then run again,
    // because what it offers depends on the cities the loaded branch serves.
    t->CarregaFilial("01");
    t->Edit_Busca->setText("CAMP");
    t->ProcuraCidades();
    EXPECT_TRUE(t->AdicionaCidade(false));
    // The text joins branch 01, city 000002 and region 000002. No region was chosen, so the last
    // part is the one a newly added city receives.
    EXPECT_EQ(scalar("SELECT Filial || CodigoDaCidade || Regiao FROM CidadeAtendidaPelaFilial").toString(), "01000002000002");
    EXPECT_EQ(t->ClientDataSet_CidadeAtendida->recordCount(), 1);
    EXPECT_EQ(t->ClientDataSet_CidadeAtendida->fieldByName("Descricao")->asString().trimmed(), "INTERIOR");

    sink.clear();
    t->Edit_Busca->setText("CAMP");
    t->ProcuraCidades();
    // CAMPINAS is the one match and is now served, so the list is empty. The message says why,
    // which tells this case apart from a search that matched nothing.
    EXPECT_TRUE(t->ClientDataSet_Cidades->isEmpty());
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("As Cidades encontradas já estão cadastradas!"));
    foto(t, "CidadesAtendidas");

    // the consult page and its listing
    t->PageControl->setCurrentIndex(0);
    // Type 1 consults by branch, and index 0 of the other list is branch 01, the one that was just
    // given a city.
    t->ComboBox_TipoConsulta->setCurrentIndex(1);
    t->ComboBox_FilialConsulta->setCurrentIndex(0);
    t->Pesquisar();
    ASSERT_EQ(t->ClientDataSet_Consulta->recordCount(), 1);
    EXPECT_EQ(t->Imprimir(), 1);
    ASSERT_EQ(impressos.size(), 1);
    const print::TextDocument &d = impressos.first();
    EXPECT_EQ(linha(d, 0, 2).mid(27).trimmed(), "CIDADES ATENDIDA PELA FILIAL");
    // The whole line is compared, so a shifted column fails as well as a wrong value.
    EXPECT_EQ(linha(d, 0, 5).trimmed(), "01     SPO     000002  CAMPINAS                                             SP");
}

TEST_F(Filiais, rangeThatSharesACepWithAStoredOneIsRefusedOnTheScreen)
{
    // Two ranges overlap when each starts no later than the other ends, both ends included.
    // 01000050-01000100 shares one CEP with 01000100-01000199, while 01000200 and 01000099 lie
    // just outside on either side.
    for (const auto &[a, b, c, d, sobrepoem] : {std::tuple{"01000100", "01000199", "01000120", "01000130", true},
                                                std::tuple{"01000100", "01000199", "01000050", "01000100", true},
                                                std::tuple{"01000100", "01000199", "01000199", "01000300", true},
                                                std::tuple{"01000100", "01000199", "01000200", "01000300", false},
                                                std::tuple{"01000100", "01000199", "01000000", "01000099", false}})
        EXPECT_EQ(FaixasDeCepSobrepoem(a, b, c, d), sobrepoem) << c << "-" << d;

    // a sector brought from elsewhere, with a key outside the server's counter
    exec("INSERT INTO SETOR (ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Bairro) VALUES ('SE00000001','BAI','000001','SE0001','SE')");
    // The stored range that the attempts below are measured against: 01000100 to 01000199.
    exec("INSERT INTO SETORCEP (CepInicial, CepFinal, ChaveDoSetor) VALUES ('01000100','01000199','SE00000001')");
    auto *t = mostra(new TForm_Setor(operacional()));
    ClientDataSet *ds = t->dataSet();
    ASSERT_EQ(ds->recordCount(), 1);
    t->novo();
    set(ds, "TipoDeSetor", "BAI");
    set(ds, "Bairro", "BELA VISTA");
    set(ds, "CodigoDaCidade", "000001");
    // 01000150 lies inside the stored range though 01000250 does not; sharing a part is enough to
    // refuse.
    t->Edit_CepInicial->setText("01000150");
    t->Edit_CepFinal->setText("01000250");
    EXPECT_FALSE(t->IncluiFaixa()) << "overlapping the end of the stored range";
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Esta Faixa de Cep já existe no cadastro!"));
    EXPECT_FALSE(ds->isEditing()) << "the sector's edit is cancelled with it";

    // The refusal ended the insert, so the sector has to be started and filled in again.
    t->novo();
    set(ds, "TipoDeSetor", "BAI");
    set(ds, "Bairro", "BELA VISTA");
    set(ds, "CodigoDaCidade", "000001");
    // Starts at the CEP right after the stored range ends, which is allowed.
    t->Edit_CepInicial->setText("01000200");
    t->Edit_CepFinal->setText("01000299");
    EXPECT_TRUE(t->IncluiFaixa());
    t->confirmar();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SETORCEP").toInt(), 2) << sink.texts().join(u'|').toStdString();
    // Joining on the sector key shows that the range was stored under the key of the new sector,
    // which the test never sets itself.
    EXPECT_EQ(scalar("SELECT S.Bairro FROM SETOR S JOIN SETORCEP C ON C.ChaveDoSetor=S.ChaveDoSetor WHERE C.CepInicial='01000200'").toString(),
              "BELA VISTA");

    // the CEP search finds it typed with its hyphen
    t->ComboBox_TipoConsulta->setCurrentText("CEP");
    // 01000250 is neither end of a stored range; it is found because it lies between 01000200 and
    // 01000299.
    t->Edit_Cep->setText("01000-250");
    t->Pesquisar();
    ASSERT_EQ(ds->recordCount(), 1);
    EXPECT_EQ(ds->fieldByName("Bairro")->asString(), "BELA VISTA");
    foto(t, "Setor");
}

TEST_F(Filiais, regionsReportGroupsCitiesByRegionAndRepeatsAHeadingThatRunsOver)
{
    data::DataPacket p;
    for (const char *n : {"Cliente", "CodigoDaRegiao", "NomeDaRegiao", "CodigoDaCidade", "Cidade", "Uf"}) {
        data::FieldDef d;
        d.name = QString::fromLatin1(n);
        d.type = data::FieldType::String;
        p.fields << d;
    }
    // One city in the first region and sixty in the second, enough for the second group to run
    // past the end of the first page.
    p.rows << data::Row{"GENERICO", "000001", "CAPITAL", "000001", "SAO PAULO", "SP"};
    for (int i = 0; i < 60; ++i)
        p.rows << data::Row{"GENERICO", "000002", "INTERIOR", "X", QStringLiteral("CIDADE %1").arg(i), "SP"};
    print::TextJob job;
    // The width is set before the job opens; the heading is checked to end exactly at column 130.
    job.settings().columns = 130;
    job.open();
    EXPECT_EQ(ListagemDeRegioes(job, p, QDateTime(QDate(2026, 1, 7), QTime(9, 7, 5))), 2);
    const print::TextDocument &d = job.document();
    EXPECT_TRUE(linha(d, 0, 1).startsWith("07/01/2026 09:07:05"));
    EXPECT_TRUE(linha(d, 0, 1).trimmed().endsWith("Pagina: 1"));
    EXPECT_EQ(linha(d, 0, 1).trimmed().size(), 130);
    EXPECT_EQ(linha(d, 0, 5).left(40).trimmed(), "GENERICO              000001   CAPITAL");
    EXPECT_TRUE(linha(d, 0, 6).trimmed().isEmpty()) << "a blank line between groups";
    EXPECT_EQ(linha(d, 0, 7).left(40).trimmed(), "GENERICO              000002   INTERIOR");
    EXPECT_EQ(linha(d, 0, 63).mid(72).trimmed(), "CIDADE 56");
    EXPECT_EQ(linha(d, 1, 5).left(40).trimmed(), "GENERICO              000002   INTERIOR");
    EXPECT_EQ(linha(d, 1, 5).mid(72).trimmed(), "CIDADE 57");
}

TEST_F(Filiais, weeksListingShowsThePeriodOfTheSearchFields)
{
    data::DataPacket p;
    for (const auto &[n, tipo] : {std::pair{"CodigoDaSemanaAno", data::FieldType::String}, std::pair{"PeriodoInicial", data::FieldType::DateTime},
                                  std::pair{"PeriodoFinal", data::FieldType::DateTime}}) {
        data::FieldDef d;
        d.name = QString::fromLatin1(n);
        d.type = tipo;
        p.fields << d;
    }
    // The week number is padded to two digits and followed by the year, giving 012008 to 552008.
    // Each row moves the Sunday-to-Saturday period on by seven days.
    for (int i = 0; i < 55; ++i)
        p.rows << data::Row{QStringLiteral("%1%2").arg(i + 1, 2, 10, QLatin1Char('0')).arg(2008),
                            QDateTime(QDate(2008, 1, 6).addDays(7 * i), QTime()), QDateTime(QDate(2008, 1, 12).addDays(7 * i), QTime())};
    print::TextJob job;
    job.settings().columns = 132;
    job.open();
    // Answers the number of pages: the 55 weeks need two.
    EXPECT_EQ(ListagemDeSemanas(job, p, "TRANSPORTES DEMO", QDate(2008, 1, 1), QDate(2008, 12, 31)), 2);
    const print::TextDocument &d = job.document();
    EXPECT_EQ(linha(d, 0, 1).mid(109).trimmed(), "Pagina            :001");
    // The heading shows the dates passed in and not those of the rows, whose last week falls in
    // January 2009.
    EXPECT_EQ(linha(d, 0, 3).mid(91).trimmed(), "PERIODO IMPRESSO 01/01/2008 A 31/12/2008");
    EXPECT_EQ(linha(d, 0, 5).trimmed(), "012008        06/01/2008    12/01/2008");
    EXPECT_EQ(linha(d, 0, 58).left(7).trimmed(), "542008");
    EXPECT_EQ(linha(d, 1, 5).left(7).trimmed(), "552008");
}

TEST_F(Filiais, cargoProfileGetsItsCodeFromTheServerAndASearchWithoutRowsSaysSo)
{
    auto *t = mostra(new TForm_TipoDeCarga(&f.broker(remote::identity::Comercial)));
    ClientDataSet *ds = t->dataSet();
    // Only descriptions are typed. The codes come from the server in order, so the second profile
    // gets 002.
    for (const char *descricao : {"CARGA SECA", "CARGA FRIA"}) {
        t->novo();
        set(ds, "Descricao", descricao);
        t->confirmar();
    }
    EXPECT_EQ(scalar("SELECT CodigoPerfilCarga FROM PERFILDACARGA WHERE Descricao='CARGA FRIA'").toString(), "002");
    // The text must tell CARGA SECA from CARGA FRIA, so it goes one letter past the words they
    // share.
    t->Edit_Pesquisa->setText("CARGA S");
    t->Pesquisar();
    EXPECT_EQ(ds->recordCount(), 1);
    t->Edit_Pesquisa->setText("PERIGOSA");
    t->Pesquisar();
    EXPECT_TRUE(ds->isEmpty());
    EXPECT_EQ(sink.texts().value(0), "Nenhum Perfil de Carga foi Encontrado");
    t->Todos();
    EXPECT_EQ(ds->recordCount(), 2);
    foto(t, "TipoDeCarga");
}

// The three catalogues with a description search, worked the same way: the search field has the
// focus when the screen shows, a text that finds nothing says so and keeps the focus there, one
// that finds rows hands it to the grid, "OK" lists all again; a code the server hands out is
// hidden with its label while inserting, a typed code stays.
TEST_F(Filiais, catalogueScreensSearchFocusAndCodeField)
{
    // Two rows in each catalogue, so that none, one and all can be told apart by the record count.
    exec("INSERT INTO PERFILDACARGA (CodigoPerfilCarga, Descricao) VALUES ('001','CARGA SECA'),('002','CARGA VIVA')");
    exec("INSERT INTO LICENCAPARATRANSPORTE (CodigoDaLicenca, DescricaoDaLicenca) VALUES ('001','AMBIENTAL'),('002','EXERCITO')");
    // the catalogue holds these two alone (the demo's warehouse types taken out)
    exec("DELETE FROM TipoDeMaterial");
    exec("INSERT INTO TipoDeMaterial (TipoDeMaterial, Descricao) VALUES ('A','AREIA'),('B','BRITA')");
    remote::ConnectionBroker *comercial = &f.broker(remote::identity::Comercial);
    // cria is a function so that each screen is built on its own turn in the loop, with the rows
    // in place and the window free to take the focus. codigoDoServidor tells whether the code is
    // handed out by the server or typed.
    struct Caso {
        const char *nome;
        std::function<CadastroComPesquisa *()> cria;
        const char *codigo, *acha, *semLinhas;
        bool codigoDoServidor;
    };
    const Caso casos[] = {
        {"cargo profile", [&] { return mostra(new TForm_TipoDeCarga(comercial)); }, "CodigoPerfilCarga", "CARGA S",
         "Nenhum Perfil de Carga foi Encontrado", true},
        {"transport licence", [&] { return mostra(new TForm_LicencaParaTransportre(comercial)); }, "CodigoDaLicenca", "AMB",
         "Nenhuma Licenca para Transporte foi Encontrada", true},
        {"merchandise type", [&] { return mostra(new TForm_TipoDeMercadoria(comercial)); }, "TipoDeMaterial", "BR",
         "Nenhum Tipo de Material foi Encontrado", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        CadastroComPesquisa *t = c.cria();
        // focusWidget() belongs to the active window, so the screen is activated and the events
        // processed before the focus is asked for.
        t->activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(t->dataSet()->recordCount(), 2);
        EXPECT_EQ(QApplication::focusWidget(), t->Edit_Pesquisa);
        sink.clear();
        // Real key strokes are sent, because the search and the change of focus hang on Return
        // pressed in the field and not on a method call.
        QTest::keyClicks(t->Edit_Pesquisa, "NADA");
        QTest::keyClick(t->Edit_Pesquisa, Qt::Key_Return);
        EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8(c.semLinhas)});
        EXPECT_TRUE(t->dataSet()->isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), t->Edit_Pesquisa);
        t->Edit_Pesquisa->clear();
        QTest::keyClicks(t->Edit_Pesquisa, c.acha);
        QTest::keyClick(t->Edit_Pesquisa, Qt::Key_Return);
        EXPECT_EQ(t->dataSet()->recordCount(), 1);
        // The focus moves to the grid after a hit, so the arrow keys work on the result at once.
        EXPECT_EQ(QApplication::focusWidget(), t->grid());
        t->findChild<QPushButton *>("Button_OK")->click();
        EXPECT_EQ(t->dataSet()->recordCount(), 2);

        // The label is reached through the form layout that holds the control, since hiding the
        // field alone would leave its caption on the page.
        QWidget *codigo = t->control(QString::fromLatin1(c.codigo));
        ASSERT_TRUE(codigo);
        auto *form = qobject_cast<QFormLayout *>(codigo->parentWidget()->layout());
        ASSERT_TRUE(form);
        QWidget *rotulo = form->labelForField(codigo);
        ASSERT_TRUE(rotulo);
        t->novo();
        EXPECT_EQ(codigo->isVisible(), !c.codigoDoServidor);
        EXPECT_EQ(rotulo->isVisible(), !c.codigoDoServidor);
        t->cancelar();
        // isVisible() is false for a control on a page that is not in front, so the edit page is
        // brought up before the check.
        t->pageControl()->setCurrentWidget(t->editTab());
        EXPECT_TRUE(codigo->isVisible());
        EXPECT_TRUE(rotulo->isVisible());
        // Closed so that the next screen can become the active window; the object itself stays
        // with the fixture.
        t->close();
    }
}

// The service types: the code takes the focus on insert, and a title click does not sort.
TEST_F(Filiais, serviceTypeFocusesItsCodeAndDoesNotSortByTitle)
{
    exec("DELETE FROM CONHECIMENTOSERVICO");
    // ZZ is stored before AA, so a sort by code would change the first row and be noticed.
    exec("INSERT INTO CONHECIMENTOSERVICO (Servico, Descricao, PercentualValorDoServico) VALUES ('ZZ','A ULTIMA',1),('AA','Z PRIMEIRA',2)");
    auto *t = mostra(new TForm_TipoDeServico(&f.broker(remote::identity::OperacionalCadastro)));
    t->activateWindow();
    QApplication::processEvents();
    ClientDataSet *ds = t->dataSet();
    ASSERT_EQ(ds->recordCount(), 2);
    ds->first();
    ASSERT_EQ(ds->fieldByName("Servico")->asString().trimmed(), "ZZ");   // as stored, not by code
    QHeaderView *titulo = t->grid()->horizontalHeader();
    // The header is a scroll area and takes clicks on its viewport. Five pixels past the start of
    // the first section hits the title without touching the edge used for resizing.
    QTest::mouseClick(titulo->viewport(), Qt::LeftButton, {}, QPoint(titulo->sectionViewportPosition(0) + 5, 5));
    QApplication::processEvents();
    ds->first();
    EXPECT_EQ(ds->fieldByName("Servico")->asString().trimmed(), "ZZ");
    t->grid()->setFocus();
    QTest::keyClick(t->grid(), Qt::Key_F5);
    // F5 starts an insert from the grid, and the typing must then go to the code field.
    EXPECT_EQ(QApplication::focusWidget(), t->control("Servico"));
    t->cancelar();
}

TEST_F(Filiais, regionsScreenCreatesTheGenericClientOnceAndKeepsACityInOneRegionOfAClient)
{
    // Both tables are emptied so that the first screen opened has to create the generic client.
    // The second must find it there and add nothing.
    exec("DELETE FROM REGIOESNOME");
    exec("DELETE FROM REGIOES");
    mostra(new TForm_Regioes(operacional(), licenca()));
    auto *t = mostra(new TForm_Regioes(operacional(), licenca()));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM REGIOES").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM REGIOESNOME WHERE CodigoDaRegiao='000001'").toInt(), 1);
    ASSERT_EQ(t->ClientDataSet_Regioes->recordCount(), 1);

    t->PageControl->setCurrentIndex(2);
    // Typed in small letters on purpose; the stored name is checked in capitals further down.
    t->Edit_NomeDaRegiao->setText("capital");
    t->NovaRegiao();
    // 000001 went to the generic region made when the screen opened, so the next one is 000002.
    EXPECT_EQ(t->ClientDataSet_RegioesNome->fieldByName("CodigoDaRegiao")->asString(), "000002") << "the server's next region code";
    t->ComboBox_Uf->setCurrentText("SP");
    t->Edit_Cidade->setText("SAO PA");
    t->ProcuraCidades();
    ASSERT_EQ(t->ClientDataSet_Cidades->recordCount(), 1);
    EXPECT_TRUE(t->AdicionaCidade());
    // The same city again in the same region is refused, with a message different from the one for
    // another region of the client.
    EXPECT_FALSE(t->AdicionaCidade());
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Cidade já está nessa região"));
    // Regions and their cities are sent together here; the stored rows are read after this call.
    ASSERT_TRUE(t->Salvar());
    EXPECT_EQ(scalar("SELECT CodigoDaRegiao FROM REGIOESNOMECIDADE WHERE Cliente='GENERICO' AND CodigoDaCidade='000001'").toString(), "000002");
    EXPECT_EQ(scalar("SELECT NomeDaRegiao FROM REGIOESNOME WHERE CodigoDaRegiao='000002'").toString(), "CAPITAL");

    sink.clear();
    // A second region of the same client, with SAO PAULO still current in the found list. The city
    // is already held by CAPITAL, so it is refused and the new region's list stays empty.
    t->Edit_NomeDaRegiao->setText("GRANDE SP");
    t->NovaRegiao();
    EXPECT_FALSE(t->AdicionaCidade());
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Cidade já está em outra região"));
    EXPECT_EQ(t->ListBox_CidadesDaRegiao->count(), 0);
    foto(t, "Regioes");

    // the report of regions with their cities
    EXPECT_TRUE(t->Imprimir());
    ASSERT_EQ(impressos.size(), 1);
    // The report holds the region that was saved with a city; GRANDE SP was never saved.
    EXPECT_EQ(linha(impressos.first(), 0, 5).left(40).trimmed(), "GENERICO              000002   CAPITAL");
    EXPECT_EQ(impressos.first().settings.title, QString::fromUtf8("Reltório de Regioes"));
}

TEST_F(Filiais, deadlineRowKeepsItsNamesOffTheTableAndADeletionIsSentAtOnce)
{
    auto *t = mostra(new TForm_PrazoDeEntrega(operacional(), licenca()));
    ClientDataSet *ds = t->dataSet();
    // Replaces the region picker. Its answer is one text cut by position: the client padded to 20
    // characters, then six for the region code, then the region name.
    t->buscaDeRegiao = [] { return QStringLiteral("GENERICO").leftJustified(20) + QStringLiteral("000001GENERICO"); };
    t->novo();
    t->EscolheRegiao();
    // The client's name is shown in a label beside the record, as the stored row holds codes and
    // not names.
    EXPECT_EQ(t->Label_Cliente->text(), "GENERICO");
    set(ds, "CidadeOrigem", "SAO PAULO");
    set(ds, "UfOrigem", "SP");
    set(ds, "Prazo", 2);
    t->confirmar();
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    // The columns are joined to check the whole row at once; the trailing 2 is the deadline in
    // days.
    EXPECT_EQ(scalar("SELECT Cliente || CodigoDaRegiao || UfOrigem || CidadeOrigem || Prazo FROM PRAZODEENTREGA").toString(),
              "GENERICO000001SPSAO PAULO2");
    foto(t, "PrazoDeEntrega");

    // a deletion used to wait for the next post, and closing the screen kept the row
    t->deletar();
    // Read straight after deletar, with no confirmation in between, so the row must already be
    // gone from the server.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PRAZODEENTREGA").toInt(), 0);
}

TEST_F(Filiais, holidaySearchByYearAndCityAndTheBranchCityForANewStateHoliday)
{
    exec("INSERT INTO FERIADO (Chave, Tipo, UF, Cidade, Data, Descricao) VALUES "
         "('000101','NACIONAL','','','2026-04-21 00:00:00','TIRADENTES'), ('000102','MUNICIPAL','SP','SAO PAULO','2026-01-25 00:00:00','ANIVERSARIO')");
    auto *t = mostra(new TForm_CadastroDeFeriado(&f.broker(remote::identity::OperacionalCadastro)));
    ClientDataSet *ds = t->dataSet();
    EXPECT_TRUE(ds->isEmpty()) << "opens empty";
    t->Edit_Ano->setText("2026");
    t->Edit_CidadePesquisa->setText("SAO PAULO");
    t->ComboBox_UfPesquisa->setCurrentText("SP");
    t->Pesquisar();
    ASSERT_EQ(ds->recordCount(), 1) << "a national holiday is not a city's";
    t->RadioButton_Todos->setChecked(true);
    t->Pesquisar();
    EXPECT_EQ(ds->recordCount(), 2);
    // No holiday is stored for 2011. The message carries the year, so the whole text is compared.
    t->Edit_Ano->setText("2011");
    t->Pesquisar();
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Feriado não Cadastrado para o Ano !2011"));

    t->novo();
    set(ds, "Tipo", "ESTADUAL");
    // Called by hand because the type is set through the field and not picked on the screen. For a
    // state holiday it fills in city and state from the session branch, here 01 in SAO PAULO.
    t->TipoEscolhido();
    EXPECT_EQ(ds->fieldByName("Cidade")->asString().trimmed(), "SAO PAULO");
    EXPECT_EQ(ds->fieldByName("UF")->asString(), "SP");
    EXPECT_EQ(t->DBLookupComboBox_UF->currentText(), "SP   SAO PAULO");
    // Puts the picked day into the record, as choosing it on the calendar would.
    t->DiaEscolhido(QDate(2026, 7, 9));
    set(ds, "Descricao", "REVOLUCAO CONSTITUCIONALISTA");
    t->confirmar();
    // The stored keys 000101 and 000102 do not influence the new one: the server counts from its
    // own counter.
    EXPECT_EQ(scalar("SELECT Chave FROM FERIADO WHERE Tipo='ESTADUAL'").toString().trimmed(), "000001") << "the key comes from the server";
    EXPECT_EQ(scalar("SELECT Data FROM FERIADO WHERE Tipo='ESTADUAL'").toString().left(10), "2026-07-09");
    foto(t, "CadastroDeFeriado");
}

TEST_F(Filiais, removingEveryServedCityIsSentOnlyWhenTheSecondQuestionIsAnsweredYes)
{
    auto *t = mostra(new TForm_CidadesAtendidas(operacional(), licenca()));
    const int achadas = achaCidadesDeSpPara02(t);
    // More than two cities are needed, so that moving all of them cannot be mistaken for moving
    // just one.
    ASSERT_GT(achadas, 2);
    // Two answers are queued because the action asks twice: before the cities are moved on the
    // screen and before the change is sent.
    sink.answerYes();
    sink.answerYes();
    t->AdicionaTodas();
    const QString servidas = QStringLiteral("SELECT COUNT(*) FROM CidadeAtendidaPelaFilial WHERE Filial='02'");
    ASSERT_EQ(scalar(servidas).toInt(), achadas);
    ASSERT_EQ(t->ClientDataSet_CidadeAtendida->recordCount(), achadas);

    sink.clear();
    sink.answerYes();
    // Yes to the first question and no to the second, so the cities are moved in memory but the
    // change must not reach the server.
    sink.answerNo();
    t->RemoveTodas();
    ASSERT_EQ(sink.texts().size(), 2);
    EXPECT_TRUE(sink.texts().value(0).contains("não serão mais Cidades atendidas pela filial 02-CPS\r"));
    EXPECT_TRUE(sink.texts().value(1).contains("não são mais atendidas pela Filial 02-CPS\r"));
    EXPECT_EQ(scalar(servidas).toInt(), achadas) << "refused: nothing is sent";
    EXPECT_EQ(t->ClientDataSet_CidadeAtendida->recordCount(), achadas) << "the branch is read again";
    // No pending change may survive the refusal, or a later save would send the removals that were
    // turned down.
    EXPECT_EQ(t->ClientDataSet_CidadeAtendida->changeCount(), 0);
    EXPECT_TRUE(t->ClientDataSet_Cidades->isEmpty()) << "the cities moved back are dropped";

    // The same removal again with both answers yes; it starts from the full list, which shows that
    // the refusal restored it.
    sink.answerYes();
    sink.answerYes();
    t->RemoveTodas();
    EXPECT_EQ(scalar(servidas).toInt(), 0);
    EXPECT_TRUE(t->ClientDataSet_CidadeAtendida->isEmpty());
    EXPECT_EQ(t->ClientDataSet_CidadeAtendida->changeCount(), 0);
    EXPECT_TRUE(t->ClientDataSet_Cidades->isEmpty()) << "the found list starts empty again";
}

TEST_F(Filiais, addingEveryFoundCityAnsweredNoAtTheSecondQuestionLeavesTheServerAlone)
{
    auto *t = mostra(new TForm_CidadesAtendidas(operacional(), licenca()));
    const int achadas = achaCidadesDeSpPara02(t);
    ASSERT_GT(achadas, 2);

    sink.answerYes();
    // The refusal comes after the cities were moved, so the screen must undo what it did in
    // memory.
    sink.answerNo();
    t->AdicionaTodas();
    ASSERT_EQ(sink.texts().size(), 2);
    EXPECT_TRUE(sink.texts().value(0).contains("serão cadastradas como Cidades atendidas pela filial 02-CPS\r"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CidadeAtendidaPelaFilial").toInt(), 0);
    EXPECT_TRUE(t->ClientDataSet_CidadeAtendida->isEmpty()) << "the branch is read again";
    EXPECT_TRUE(t->ClientDataSet_Cidades->isEmpty());

    // The refusal also emptied the found list, so the search is repeated before the second try.
    t->ProcuraCidades();
    sink.answerYes();
    sink.answerYes();
    t->AdicionaTodas();
    // Each added city gets region 000002, as with a city added alone, and the count matches the
    // number found.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CidadeAtendidaPelaFilial WHERE Filial='02' AND Regiao='000002'").toInt(), achadas);

    // a region assigned stays in memory until "Gravar"; closing asks once and stays open
    sink.clear();
    exec("INSERT INTO REGIAO (Regiao, Descricao) VALUES ('000003','CAPITAL')");
    // The region was inserted behind the screen's back, so its region list has to be read again
    // before locate can find it.
    t->ClientDataSet_Regiao->refresh();
    ASSERT_TRUE(t->ClientDataSet_Regiao->locate("Regiao", "000003"));
    t->PageControl->setCurrentIndex(2);
    t->ClientDataSet_CidadeAtendida->first();
    // Gives the current city the region that is current in the other list, which is why both
    // positions are set first.
    t->AtribuiRegiao();
    EXPECT_EQ(t->ClientDataSet_CidadeAtendida->recNo(), 2) << "Enter moves to the next city";
    sink.answerYes();
    // With a change pending, Fechar asks, saves on yes and leaves the screen open. The second call
    // finds nothing pending and closes it.
    t->Fechar();
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Existe dados que não foram gravados! Deseja Gravar Agora"));
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(t->ClientDataSet_CidadeAtendida->changeCount(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CidadeAtendidaPelaFilial WHERE Regiao='000003'").toInt(), 1);
    t->Fechar();
    EXPECT_FALSE(t->isVisible());
}

TEST_F(Filiais, newWeekTakesTheSessionBranchAndIsFoundByItsCode)
{
    // The trailing blank checks that the session branch is trimmed before it is stored with the
    // week.
    shell::Config().Filial = QStringLiteral("02 ");
    auto *t = mostra(new TForm_Semana(operacional()));
    ClientDataSet *ds = t->dataSet();
    EXPECT_TRUE(ds->isEmpty());
    t->novo();
    set(ds, "CodigoDaSemanaAno", "022008");
    set(ds, "PeriodoInicial", QDateTime(QDate(2008, 1, 6), QTime()));
    set(ds, "PeriodoFinal", QDateTime(QDate(2008, 1, 12), QTime()));
    t->confirmar();
    EXPECT_EQ(scalar("SELECT Filial FROM Semana WHERE CodigoDaSemanaAno='022008'").toString(), "02");
    // A code that was not stored, tried first, so that the later hit cannot be the row left on
    // screen from the insert.
    t->Edit_Codigo->setText("032008");
    t->PesquisaCodigo();
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Semana não Cadastrada!"));
    t->Edit_Codigo->setText("022008");
    t->PesquisaCodigo();
    EXPECT_EQ(ds->recordCount(), 1);
    // The listing takes its period from these two fields and not from the code search above; the
    // week of the 6th to the 12th lies inside January.
    t->DateEdit_Inicio->setDate(QDate(2008, 1, 1));
    t->DateEdit_Fim->setDate(QDate(2008, 1, 31));
    EXPECT_EQ(t->Imprimir(), 1);
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(linha(impressos.first(), 0, 5).trimmed(), "022008        06/01/2008    12/01/2008");
}

TEST_F(Filiais, clientSectorHidesItsRanges)
{
    // One sector of each kind, so that moving between them shows the panel following the current
    // row.
    exec("INSERT INTO SETOR (ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Bairro) VALUES "
         "('SE00000001','BAI','000001','SE0001','SE'), ('SE00000002','CLI','000001','SE0002','CLIENTES DO CENTRO')");
    auto *t = mostra(new TForm_Setor(operacional()));
    ClientDataSet *ds = t->dataSet();
    ASSERT_EQ(ds->recordCount(), 2);
    // The panel sits on the second page and would count as not visible while the first is in
    // front.
    t->pageControl()->setCurrentIndex(1);
    ASSERT_TRUE(ds->locate("TipoDeSetor", "CLI"));
    EXPECT_FALSE(t->Panel_Faixas->isVisible());
    ASSERT_TRUE(ds->locate("TipoDeSetor", "BAI"));
    EXPECT_TRUE(t->Panel_Faixas->isVisible());

    // a city picked while editing a stored sector changes nothing
    t->escolheCidade = [](QString &codigo, QString &cidade, QString &uf) {
        // Replaces the city picker: it fills the three references and answers true, as if CAMPINAS
        // had been chosen.
        codigo = "000002";
        cidade = "CAMPINAS";
        uf = "SP";
        return true;
    };
    ds->edit();
    t->EscolheCidade();
    // The picker did answer, but the sector is already stored, so its city must remain 000001.
    EXPECT_EQ(ds->fieldByName("CodigoDaCidade")->asString(), "000001");
    ds->cancel();
}

TEST_F(Filiais, serviceTypePercentageShowsTwoDecimals)
{
    exec("DELETE FROM CONHECIMENTOSERVICO");
    exec("INSERT INTO CONHECIMENTOSERVICO (Servico, Descricao, PercentualValorDoServico) VALUES ('EN','ENTREGA',10.5)");
    auto *t = mostra(new TForm_TipoDeServico(&f.broker(remote::identity::OperacionalCadastro)));
    ClientDataSet *ds = t->dataSet();
    ASSERT_EQ(ds->recordCount(), 1);
    // Shown with a decimal comma and a filled second place, though 10.5 is stored.
    EXPECT_EQ(ds->fieldByName("PercentualValorDoServico")->displayText(), "10,50");
    t->novo();
    set(ds, "Servico", "CO");
    set(ds, "Descricao", "COLETA");
    // setText takes what a user would type, comma included; the stored number is then 2.25.
    ds->fieldByName("PercentualValorDoServico")->setText("2,25");
    t->confirmar();
    EXPECT_DOUBLE_EQ(scalar("SELECT PercentualValorDoServico FROM CONHECIMENTOSERVICO WHERE Servico='CO'").toDouble(), 2.25);
}

// ---- what the user reaches: buttons, keys and the fields left ------------------------------

namespace {
// The toolbar action of a screen without a navigator, by its caption.
void aciona(QWidget *tela, const char *texto)
{
    // Goes through the toolbar's actions for an exact caption, with its ampersand and blanks:
    // "Gravar" and "&Gravar F6 " are two different actions on one screen. The first match is
    // triggered and ends the search.
    for (QAction *a : tela->findChild<QToolBar *>()->actions())
        if (a->text() == QString::fromUtf8(texto)) {
            a->trigger();
            return;
        }
    // A caption that is not found fails the test, so a renamed action cannot pass unnoticed.
    ADD_FAILURE() << "no toolbar action " << texto;
}
void escolhe(QComboBox *c, const QString &texto)
{
    // The item must exist; index -1 would just clear the box. A failed ASSERT leaves this helper,
    // not the test that called it.
    const int i = c->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    c->setCurrentIndex(i);
    // setCurrentIndex alone does not emit activated(), the signal of a choice made by the user, so
    // it is emitted here.
    emit c->activated(i);
}
void duploClique(QTableView *g, int linha)
{
    // The centre of the first cell of the row, in viewport coordinates. A plain click goes before
    // the double click, as with a real mouse, so that the row is current when the double click
    // arrives.
    const QPoint p = g->visualRect(g->model()->index(linha, 0)).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
}
} // namespace

TEST_F(Filiais, layoutCodeLeftEmptyBecomes0000AndF1OrAjudaPrintsTheRuler)
{
    auto *t = mostra(new TForm_FormularioCodigo(operacional()));
    ClientDataSet *ds = t->dataSet();
    ASSERT_TRUE(ds->locate("CodigoDoFormulario", "0002"));
    // The key is sent to the grid, as F1 has to work from there and not just from the button.
    t->grid()->setFocus();
    QTest::keyClick(t->grid(), Qt::Key_F1);
    EXPECT_EQ(impressos.size(), 1);
    t->button("ToolButton_Ajuda")->click();
    EXPECT_EQ(impressos.size(), 2);
    ASSERT_TRUE(ds->locate("CodigoDoFormulario", "0001"));
    QTest::keyClick(t->grid(), Qt::Key_F1);
    // The count staying at 2 shows that code 0001 added no print job.
    EXPECT_EQ(impressos.size(), 2) << "any other code prints nothing";

    // the field left without typing, then typed "7" and left
    t->button("ToolButton_Novo")->click();
    auto *codigo = t->findChild<QLineEdit *>("DBEdit_CodigoDoFormulario");
    auto *descricao = t->findChild<QLineEdit *>("DBEdit_Descricao");
    ASSERT_TRUE(codigo && descricao);
    // Moving the focus in and out without typing runs the same handling as leaving the field, and
    // empty becomes 0000.
    codigo->setFocus();
    descricao->setFocus();
    EXPECT_EQ(ds->fieldByName("CodigoDoFormulario")->asString(), "0000");
    codigo->setFocus();
    // The 0000 now in the field is selected so that the 7 replaces it and is not added to it.
    codigo->selectAll();
    QTest::keyClicks(codigo, "7");
    descricao->setFocus();
    EXPECT_EQ(ds->fieldByName("CodigoDoFormulario")->asString(), "0007");
    // The edit box must show the padded code as well, not just the data set.
    EXPECT_EQ(codigo->text(), "0007");
}

// The record buttons work on the served rows in memory and "Gravar" sends what they did.
TEST_F(Filiais, servedCitiesRecordButtonsDeleteInMemoryAndGravarSendsIt)
{
    exec("INSERT INTO CidadeAtendidaPelaFilial (Filial, CodigoDaCidade, Regiao) VALUES ('01','000001','000002'), ('01','000002','000002')");
    auto *t = mostra(new TForm_CidadesAtendidas(operacional(), licenca()));
    QStringList textos;
    // The captions are gathered first so that a missing one can be reported with the list of those
    // present.
    for (QAction *a : t->findChild<QToolBar *>()->actions())
        textos << a->text();
    for (const char *b : {"&Fechar", "Gravar", "Imprimir", "&Novo F5", "&Deletar  F8 ", "&Gravar F6 ", "&Cancelar F7 "})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(b))) << b << " in " << textos.join(u'|').toStdString();

    t->PageControl->setCurrentIndex(1);
    escolhe(t->ComboBox_Filial, "01-SPO");
    ASSERT_EQ(t->ClientDataSet_CidadeAtendida->recordCount(), 2);
    // Moves to the last served city, 000002, so the deletion that follows leaves 000001 behind.
    aciona(t, ">|");
    aciona(t, "&Deletar  F8 ");
    EXPECT_EQ(t->ClientDataSet_CidadeAtendida->recordCount(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CidadeAtendidaPelaFilial").toInt(), 2) << "only in memory";
    // The caption without F6 is the screen's own save, which sends the deletion. The stored count
    // drops from 2 to 1 at this point.
    aciona(t, "Gravar");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CidadeAtendidaPelaFilial").toInt(), 1);
    EXPECT_EQ(scalar("SELECT CodigoDaCidade FROM CidadeAtendidaPelaFilial").toString().trimmed(), "000001");
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
}

TEST_F(Filiais, servedCitiesWorkedThroughClicksAndKeys)
{
    auto *t = mostra(new TForm_CidadesAtendidas(operacional(), licenca()));
    t->PageControl->setCurrentIndex(1);
    // Picks the item as a user would, so the branch is loaded by the screen itself and no
    // CarregaFilial call is needed.
    escolhe(t->ComboBox_Filial, "02-CPS");
    t->ComboBox_Uf->setCurrentText("SP");
    t->Edit_Busca->setFocus();
    QTest::keyClicks(t->Edit_Busca, "CAMP");
    QTest::keyClick(t->Edit_Busca, Qt::Key_Return);
    ASSERT_EQ(t->ClientDataSet_Cidades->recordCount(), 1);
    // A double click on a found city adds it and sends it at once; the next line reads it from the
    // table without a save.
    duploClique(t->DBGrid_Cidades, 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CidadeAtendidaPelaFilial WHERE Filial='02'").toInt(), 1) << sink.texts().join(u'|').toStdString();

    // leaving the branch list loads the branch it shows
    t->ComboBox_Filial->setFocus();
    // The index is changed without activated(), so the load can only come from the focus leaving
    // the list on the next line.
    t->ComboBox_Filial->setCurrentIndex(0);
    t->Edit_Busca->setFocus();
    EXPECT_TRUE(t->ClientDataSet_CidadeAtendida->isEmpty()) << "branch 01 serves nothing";
    escolhe(t->ComboBox_Filial, "02-CPS");
    ASSERT_EQ(t->ClientDataSet_CidadeAtendida->recordCount(), 1);

    // the region page: Enter on a city gives it the region chosen, "Gravar" sends it
    exec("INSERT INTO REGIAO (Regiao, Descricao) VALUES ('000003','CAPITAL')");
    t->ClientDataSet_Regiao->refresh();
    t->PageControl->setCurrentIndex(2);
    // Steps from the region in front to the next one, the CAPITAL row just inserted.
    t->findChild<QPushButton *>("Button_RegiaoProxima")->click();
    t->DBGrid_Regioes->setFocus();
    QTest::keyClick(t->DBGrid_Regioes, Qt::Key_Return);
    // The assigned region waits in memory until this save.
    aciona(t, "Gravar");
    EXPECT_EQ(scalar("SELECT Regiao FROM CidadeAtendidaPelaFilial WHERE Filial='02'").toString(), "000003");

    // the consult page: leaving the branch list searches like "Pesquisar"
    t->PageControl->setCurrentIndex(0);
    t->ComboBox_TipoConsulta->setCurrentIndex(1);
    t->ComboBox_FilialConsulta->setCurrentIndex(1);
    t->ComboBox_FilialConsulta->setFocus();
    // The focus moving away from the branch list runs the search, with no click on the button.
    t->ComboBox_TipoConsulta->setFocus();
    EXPECT_EQ(t->ClientDataSet_Consulta->recordCount(), 1);
    // Branch 01 serves no city here, so the same search by button finds nothing and must also
    // clear the earlier result.
    t->ComboBox_FilialConsulta->setCurrentIndex(0);
    t->findChild<QPushButton *>("Button_Pesquisar")->click();
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Cidade não é atendida por esta Filial!"));
    EXPECT_TRUE(t->ClientDataSet_Consulta->isEmpty());
    sink.clear();
    aciona(t, "Imprimir");
    // With the consult list empty, printing gives a message and sends no document.
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Não há Registro para ser Impresso..."));
    EXPECT_TRUE(impressos.isEmpty());
}

TEST_F(Filiais, regionsScreenWorkedThroughItsButtons)
{
    exec("INSERT INTO CLIENTE (Cnpj, RazaoSocial) VALUES ('11222333000144','ACME LTDA')");
    auto *t = mostra(new TForm_Regioes(operacional(), licenca()));
    // Replaces the client picker with the CNPJ of the client inserted above; its name must then be
    // looked up for the label.
    t->escolheCliente = [] { return QStringLiteral("11222333000144"); };
    aciona(t, "Novo");
    EXPECT_EQ(t->PageControl->currentIndex(), 1);
    EXPECT_TRUE(t->Label_RazaoSocial->text().contains("ACME LTDA")) << t->Label_RazaoSocial->text().toStdString();
    t->PageControl->setCurrentIndex(2);
    t->Edit_NomeDaRegiao->setText("SUL");
    // The navigator creates the region under the name typed so far, SUL, which the next step
    // renames.
    t->findChild<QPushButton *>("Button_RegiaoNova")->click();
    // the name typed and confirmed with the navigator's OK renames the current region
    t->Edit_NomeDaRegiao->setText("sul de minas");
    t->findChild<QPushButton *>("Button_RegiaoGrava")->click();
    EXPECT_EQ(t->ClientDataSet_RegioesNome->fieldByName("NomeDaRegiao")->asString(), "SUL DE MINAS");
    t->ComboBox_Uf->setCurrentText("SP");
    t->Edit_Cidade->setText("CAMPINAS");
    t->findChild<QPushButton *>("Button_Procurar")->click();
    ASSERT_EQ(t->ClientDataSet_Cidades->recordCount(), 1);
    t->findChild<QPushButton *>("Button_AdicionaCidade")->click();
    EXPECT_EQ(t->ListBox_CidadesDaRegiao->count(), 1);
    // The new client, its region and the city are all still in memory here and are stored by this
    // one save.
    aciona(t, "Salvar");
    EXPECT_EQ(scalar("SELECT NomeDaRegiao FROM REGIOESNOME WHERE Cliente='11222333000144'").toString(), "SUL DE MINAS")
        << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM REGIOESNOMECIDADE WHERE Cliente='11222333000144'").toInt(), 1);
    EXPECT_GE(t->ComboBox_Cliente->findData("11222333000144"), 0) << "the new client is offered in the list";

    // The remove button works on the selected city of the list, so a row has to be selected first.
    t->ListBox_CidadesDaRegiao->setCurrentRow(0);
    t->findChild<QPushButton *>("Button_RemoveCidade")->click();
    aciona(t, "Salvar");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM REGIOESNOMECIDADE WHERE Cliente='11222333000144'").toInt(), 0);
    // The emptied region is deleted and saved before the client itself, so the checks follow one
    // level at a time: cities, regions, client.
    t->findChild<QPushButton *>("Button_RegiaoExclui")->click();
    aciona(t, "Salvar");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM REGIOESNOME WHERE Cliente='11222333000144'").toInt(), 0);
    aciona(t, "Deletar");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM REGIOES WHERE Cliente='11222333000144'").toInt(), 0);
    EXPECT_TRUE(sink.texts().isEmpty()) << "deleting asks nothing: " << sink.texts().join(u'|').toStdString();

    // The test knows the client's key but not the caption shown, so the item is found by its data
    // and then chosen by its text.
    escolhe(t->ComboBox_Cliente, t->ComboBox_Cliente->itemText(t->ComboBox_Cliente->findData("GENERICO")));
    EXPECT_EQ(t->ClientDataSet_Regioes->fieldByName("Cliente")->asString().trimmed(), "GENERICO");
    aciona(t, "Impressao");
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Não há cadastro de regiões para ser impresso"));
}

TEST_F(Filiais, deadlineScreenWorkedThroughItsButtonsAndWithoutKeys)
{
    auto *t = mostra(new TForm_PrazoDeEntrega(operacional(), licenca()));
    ClientDataSet *ds = t->dataSet();
    t->button("ToolButton_Novo")->click();
    EXPECT_EQ(t->pageControl()->currentIndex(), 1);
    // the region picker: "Cancelar" clears the choice, "OK" takes the current region
    const char *botao = "Button_Cancelar";
    // Runs in place of the user for each modal dialog while picker lives. botao is captured by
    // reference, so changing it below changes the button pressed in the next dialog.
    ui::ScopedModalRunner picker([&botao](QDialog &d) {
        d.findChild<QPushButton *>(QString::fromLatin1(botao))->click();
        return d.result();
    });
    t->findChild<QPushButton *>("Button_Regiao")->click();
    EXPECT_TRUE(ds->fieldByName("Cliente")->asString().isEmpty());
    botao = "Button_OK";
    t->findChild<QPushButton *>("Button_Regiao")->click();
    // Two dialogs were opened, one for each click, so neither result came without the picker.
    EXPECT_EQ(picker.calls(), 2);
    EXPECT_EQ(ds->fieldByName("Cliente")->asString(), "GENERICO");
    EXPECT_EQ(ds->fieldByName("CodigoDaRegiao")->asString(), "000001");
    EXPECT_EQ(t->Label_Regiao->text(), "GENERICO");
    EXPECT_EQ(t->Label_Cliente->text(), "GENERICO");
    set(ds, "CidadeOrigem", "SAO PAULO");
    set(ds, "UfOrigem", "SP");
    set(ds, "Prazo", 2);
    t->button("ToolButton_Salvar")->click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PRAZODEENTREGA").toInt(), 1) << sink.texts().join(u'|').toStdString();

    // worked with the mouse: F8 and F5 do nothing here
    t->grid()->setFocus();
    QTest::keyClick(t->grid(), Qt::Key_F8);
    QTest::keyClick(t->grid(), Qt::Key_F5);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PRAZODEENTREGA").toInt(), 1);
    EXPECT_FALSE(ds->isEditing());

    // The button does delete, unlike the key, and it asks nothing first.
    t->button("ToolButton_Deletar")->click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PRAZODEENTREGA").toInt(), 0);
    EXPECT_TRUE(sink.texts().isEmpty()) << "deleting asks nothing: " << sink.texts().join(u'|').toStdString();
}

TEST_F(Filiais, holidayScreenHasNoKeysAndNoTitleSort)
{
    exec("INSERT INTO FERIADO (Chave, Tipo, UF, Cidade, Data, Descricao) VALUES "
         "('000101','NACIONAL','','','2026-04-21 00:00:00','TIRADENTES'), ('000102','NACIONAL','','','2026-01-01 00:00:00','ANO NOVO')");
    auto *t = mostra(new TForm_CadastroDeFeriado(&f.broker(remote::identity::OperacionalCadastro)));
    ClientDataSet *ds = t->dataSet();
    t->Edit_Ano->setText("2026");
    // Both stored holidays are national, so the search must not be limited to a city.
    t->RadioButton_Todos->setChecked(true);
    EXPECT_FALSE(t->Edit_CidadePesquisa->isVisible()) << "\"Todos\" hides the city";
    t->findChild<QPushButton *>("Button_Pesquisar")->click();
    ASSERT_EQ(ds->recordCount(), 2);
    // The first key before the click on the title; the order is right if the same row is still
    // first after it.
    const QString primeira = ds->fieldByName("Chave")->asString();
    QHeaderView *titulos = t->grid()->horizontalHeader();
    QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {}, QPoint(titulos->sectionViewportPosition(5) + 5, 5));   // "Descrição"
    ds->first();
    EXPECT_EQ(ds->fieldByName("Chave")->asString(), primeira);

    t->grid()->setFocus();
    // A yes is queued so that, if F8 did ask, the holiday would be deleted and the count below
    // would show it.
    sink.answerYes();
    QTest::keyClick(t->grid(), Qt::Key_F8);
    QTest::keyClick(t->grid(), Qt::Key_F5);
    QTest::keyClick(t->grid(), Qt::Key_Escape);
    EXPECT_EQ(ds->recordCount(), 2);
    EXPECT_FALSE(ds->isEditing());
    // Escape came last among the keys, and the screen must not have closed on it.
    EXPECT_TRUE(t->isVisible());
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
}

TEST_F(Filiais, sectorWorkedThroughItsButtons)
{
    exec("INSERT INTO SETOR (ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Bairro) VALUES "
         "('SE00000001','BAI','000001','SE0001','SE'), ('SE00000002','GEO','000002','SE0002','CAMPINAS CENTRO')");
    auto *t = mostra(new TForm_Setor(operacional()));
    ClientDataSet *ds = t->dataSet();
    ASSERT_EQ(ds->recordCount(), 2);
    EXPECT_EQ(t->ComboBox_TipoConsulta->currentText(), "UF+CIDADE+BAIRRO");
    // The search opens on state, city and district. With the district empty, OK lists the sectors
    // of the city, which leaves out the one in CAMPINAS.
    t->findChild<QPushButton *>("Button_OK")->click();
    EXPECT_EQ(ds->recordCount(), 1) << "every sector of SAO PAULO";
    // Choosing this type runs the search at once, without OK.
    escolhe(t->ComboBox_TipoConsulta, "SETOR GEOMAPAS");
    ASSERT_EQ(ds->recordCount(), 1);
    EXPECT_EQ(ds->fieldByName("TipoDeSetor")->asString(), "GEO");
    escolhe(t->ComboBox_TipoConsulta, "BAIRRO");
    t->Edit_Texto->setFocus();
    QTest::keyClicks(t->Edit_Texto, "CAMP");
    QTest::keyClick(t->Edit_Texto, Qt::Key_Return);
    ASSERT_EQ(ds->recordCount(), 1);
    EXPECT_EQ(ds->fieldByName("Bairro")->asString().trimmed(), "CAMPINAS CENTRO");

    // a new sector with its range, confirmed with the toolbar button
    t->escolheCidade = [](QString &codigo, QString &cidade, QString &uf) {
        // Replaces the city picker with SAO PAULO; on a sector being inserted the choice is
        // accepted.
        codigo = "000001";
        cidade = "SAO PAULO";
        uf = "SP";
        return true;
    };
    t->button("ToolButton_Novo")->click();
    t->findChild<QPushButton *>("Button_Cidade")->click();
    EXPECT_EQ(ds->fieldByName("CodigoDaCidade")->asString(), "000001");
    // The type's control is a combo box, so it is chosen the way a user would choose it.
    escolhe(qobject_cast<QComboBox *>(t->control("TipoDeSetor")), "BAI");
    set(ds, "Bairro", "MOOCA");
    t->Edit_CepInicial->setText("03100000");
    t->Edit_CepFinal->setText("03199999");
    t->findChild<QPushButton *>("Button_IncluiFaixa")->click();
    // The range is in the screen's own data set by now, but the server gets it with the sector
    // when it is saved.
    ASSERT_EQ(t->ClientDataSet_SetorCep->recordCount(), 1);
    ASSERT_TRUE(t->button("ToolButton_Salvar")->isEnabled()) << "the range waits for Confirmar";
    t->button("ToolButton_Salvar")->click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SETORCEP WHERE CepInicial='03100000'").toInt(), 1) << sink.texts().join(u'|').toStdString();
    // The test never sets CodigoDoSetor, so a value here shows that it was given on saving.
    EXPECT_FALSE(scalar("SELECT CodigoDoSetor FROM SETOR WHERE Bairro='MOOCA'").toString().trimmed().isEmpty());

    // a range added and then cancelled is dropped with the sector's edit
    t->Edit_CepInicial->setText("03300000");
    // MOOCA is stored by now, and this range belongs to an edit of it that is cancelled two lines
    // down.
    t->Edit_CepFinal->setText("03399999");
    t->findChild<QPushButton *>("Button_IncluiFaixa")->click();
    t->button("ToolButton_Cancelar")->click();
    EXPECT_EQ(ds->changeCount(), 0);
    escolhe(t->ComboBox_TipoConsulta, "SETORES");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SETORCEP WHERE CepInicial='03300000'").toInt(), 0);
    // The list was read again, so MOOCA is made current before the next range is added to it.
    ASSERT_TRUE(ds->locate("Bairro", "MOOCA"));

    // a range added to a stored sector is sent by Confirmar too
    t->Edit_CepInicial->setText("03200000");
    t->Edit_CepFinal->setText("03299999");
    t->findChild<QPushButton *>("Button_IncluiFaixa")->click();
    // No field of the sector was touched; adding the range alone must put it in edit, or it could
    // not be confirmed.
    ASSERT_TRUE(t->button("ToolButton_Salvar")->isEnabled());
    t->button("ToolButton_Salvar")->click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SETORCEP WHERE CepInicial='03200000'").toInt(), 1) << sink.texts().join(u'|').toStdString();

    sink.answerYes();
    t->findChild<QPushButton *>("Button_ExcluiFaixa")->click();
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Deseja excluir esta Faixa de Cep?"));
    // MOOCA had two stored ranges, 03100000 and 03200000, and one is left without a save in
    // between.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SETORCEP S JOIN SETOR T ON T.ChaveDoSetor=S.ChaveDoSetor WHERE T.Bairro='MOOCA'").toInt(), 1)
        << "the deletion is sent at once";
}

TEST_F(Filiais, catalogueSearchRunsOnLeavingTheFieldAndOkListsAllAgain)
{
    // the catalogue holds these two alone (the demo's warehouse types taken out)
    exec("DELETE FROM TipoDeMaterial");
    exec("INSERT INTO TipoDeMaterial (TipoDeMaterial, Descricao) VALUES ('A','AREIA'),('B','BRITA')");
    auto *t = mostra(new TForm_TipoDeMercadoria(&f.broker(remote::identity::Comercial)));
    ASSERT_EQ(t->dataSet()->recordCount(), 2);
    t->Edit_Pesquisa->setFocus();
    QTest::keyClicks(t->Edit_Pesquisa, "BR");
    // Return ends the typing and runs the search; BR matches BRITA and not AREIA.
    QTest::keyClick(t->Edit_Pesquisa, Qt::Key_Return);
    EXPECT_EQ(t->dataSet()->recordCount(), 1);
    t->findChild<QPushButton *>("Button_OK")->click();
    EXPECT_EQ(t->dataSet()->recordCount(), 2);
    t->button("ToolButton_Novo")->click();
    set(t->dataSet(), "TipoDeMaterial", "C");
    set(t->dataSet(), "Descricao", "CIMENTO");
    t->button("ToolButton_Salvar")->click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TipoDeMaterial").toInt(), 3);
    // The question is answered with no, so the three rows must still be stored afterwards.
    sink.answerNo();
    t->button("ToolButton_Deletar")->click();
    EXPECT_EQ(sink.texts().value(0), "Deseja Excluir este Tipo de Material?");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TipoDeMaterial").toInt(), 3);
}

TEST_F(Filiais, weeksSearchedAndPrintedThroughTheirButtons)
{
    exec("INSERT INTO Semana (Filial, CodigoDaSemanaAno, PeriodoInicial, PeriodoFinal) VALUES ('01','022008','2008-01-06 00:00:00','2008-01-12 00:00:00')");
    auto *t = mostra(new TForm_Semana(operacional()));
    t->Edit_Codigo->setText("022008");
    t->findChild<QPushButton *>("Button_OkCodigo")->click();
    EXPECT_EQ(t->dataSet()->recordCount(), 1);
    // The period starts one day after the week does. A week that begins before the period is not
    // found, even though most of its days fall inside.
    t->DateEdit_Inicio->setDate(QDate(2008, 1, 7));
    t->DateEdit_Fim->setDate(QDate(2008, 1, 31));
    t->findChild<QPushButton *>("Button_OkPeriodo")->click();
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Não foi possível encontrar nenhuma semana para o Peróodo informado!"));
    // With the start moved back to the 1st, the week of the 6th to the 12th lies wholly inside and
    // is found.
    t->DateEdit_Inicio->setDate(QDate(2008, 1, 1));
    t->findChild<QPushButton *>("Button_OkPeriodo")->click();
    EXPECT_EQ(t->dataSet()->recordCount(), 1);
    t->button("ToolButton_Imprimir")->click();
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(linha(impressos.first(), 0, 5).trimmed(), "022008        06/01/2008    12/01/2008");
}

TEST_F(Filiais, branchLayoutRowsOfAnotherLevelAreTheSessionBranchsAndASeriesPickedLimitsTheCodes)
{
    // The other tests run at level 9. At this level the screen must limit itself to the session
    // branch, 01.
    shell::Config().Nivel = QStringLiteral("1");
    exec("DELETE FROM FormularioSerieFilial");   // the demo's pickup series aside
    // One row for each of two branches, so a list of one row shows that the other branch was left
    // out.
    exec("INSERT INTO FormularioSerieFilial (Filial, Serie, TipoDeFormulario, CodigoDoFormulario) VALUES ('02','UNI','CTRC','0001'),('01','UNI','CTRC','0002')");
    auto *t = mostra(new TForm_FormularioSerieFilial(operacional()));
    EXPECT_EQ(t->dataSet()->recordCount(), 1);
    EXPECT_EQ(t->ClientDataSet_Filial->recordCount(), 1) << "the branch list holds the session branch alone";
    t->button("ToolButton_Novo")->click();
    // The series is picked on the form this time, and the type and the list of codes must follow
    // it as they do when the field is set directly.
    escolhe(t->DBLookupComboBox_Serie, "COL");
    EXPECT_EQ(t->dataSet()->fieldByName("TipoDeFormulario")->asString(), "COLETA");
    EXPECT_EQ(t->DBLookupComboBox_Codigo->count(), 1);
    EXPECT_EQ(t->DBLookupComboBox_Tipo->currentText(), "COLETA");
}

TEST_F(Filiais, transshipmentRegisterFocusesTheOriginOnNewAndAsksBeforeDeleting)
{
    exec("INSERT INTO FILIALTRANSBORDO (FilialOrigem, FilialDestino, FilialTransbordo) VALUES ('01','03','02')");
    auto *t = mostra(new TForm_FilialTransbordo(operacional()));
    ASSERT_EQ(t->dataSet()->recordCount(), 1);
    t->grid()->setFocus();
    QTest::keyClick(t->grid(), Qt::Key_F5);
    EXPECT_EQ(QApplication::focusWidget(), t->control("FilialOrigem"));
    // The keys go to whatever has the focus, so the entry fails if F5 left it elsewhere.
    QTest::keyClicks(QApplication::focusWidget(), "02");
    // The focus is moved by hand from field to field, so each typed value is left before the next
    // is typed.
    t->control("FilialDestino")->setFocus();
    QTest::keyClicks(t->control("FilialDestino"), "03");
    t->control("FilialTransbordo")->setFocus();
    QTest::keyClicks(t->control("FilialTransbordo"), "01");
    // F6 confirms from inside the last field, which still has the focus, so its text must be taken
    // over before the row is sent.
    QTest::keyClick(t->control("FilialTransbordo"), Qt::Key_F6);
    EXPECT_EQ(scalar("SELECT FilialTransbordo FROM FILIALTRANSBORDO WHERE FilialOrigem='02'").toString(), "01") << sink.texts().join(u'|').toStdString();
    t->grid()->setFocus();
    // The question is refused, so both routes, the seeded one and the one just typed, must remain.
    sink.answerNo();
    QTest::keyClick(t->grid(), Qt::Key_F8);
    EXPECT_EQ(sink.texts().value(0), "Deseja excluir esta Rota ?");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FILIALTRANSBORDO").toInt(), 2);
}
