/*
 * Exercises the full client registration screen on a test server: searching, inserting and editing
 * clients, the checks on keys and state registrations, and the detail pages for contacts, sellers,
 * billing and credit information. The usual path is `abre` to build the screen, `pesquisa` or
 * `novo` to put a client in its dataset, changes made through fields or real keystrokes,
 * `confirmar` to save, and then SQL to compare the tables. The recorded messages are compared as
 * well, so an unexpected notice fails a test. The shared configuration (login, level, branch, key
 * policy) steers what the screen allows, and tests change it before opening a screen or between
 * two saves.
 */
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/ClienteCadastro.h"
#include "registers/Telas.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::registers;
using data::ClientDataSet;

namespace {

// Member order matters here. `db` is initialised from `f`, and `tela` comes after both, so the
// screen is destroyed before the server whose brokers it was given.
class ClienteCadastro : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Taken before the reference below is written through, since `c` is the shared
        // configuration and not a copy of it.
        salvo = shell::Config();
        shell::TConfig &c = shell::Config();
        // This login and level carry the right to edit seller links; the seller test later
        // switches to a user without it.
        c.Login = QStringLiteral("MASTER");
        c.Nivel = QStringLiteral("9");
        c.Filial = QStringLiteral("01");
        c.AceitaCnpjErrado = QStringLiteral("NAO");
        c.AceitaIEErradaSim = false;
        c.MinutaAutomatica = QStringLiteral("NAO");
        c.NomeFantasia = QStringLiteral("TRANSPORTADORA DEMO");
        // New clients take their registration date from this clock, so the default can be compared
        // with 2026-05-04.
        f.setClock(QDateTime(QDate(2026, 5, 4), QTime(10, 0)));
        // the sellers and their links are the tests' own, not the demo's
        for (const char *tabela : {"ClienteVendedor", "VENDEDOR"})
            db->exec(QStringLiteral("DELETE FROM ") + QLatin1String(tabela));
    }
    void TearDown() override { shell::Config() = salvo; }

    // The fixture keeps ownership and the returned pointer is only borrowed. A second call
    // destroys the earlier screen, so pointers obtained from the first one, including its widgets
    // and datasets, must not be used afterwards.
    TForm_ClienteCadastro *abre()
    {
        auto *t = new TForm_ClienteCadastro(&f.broker(remote::identity::Comercial), &f.broker(remote::identity::Licenca));
        tela.reset(t);
        // Addresses are collected instead of being opened, so the map test can read them and no
        // browser starts.
        t->abreUrl = [this](const QString &u) { urls << u; };
        t->resize(1000, 720);
        t->show();
        // Delivers the pending show and layout events; visibility and focus checks depend on them.
        QApplication::processEvents();
        return t;
    }
    static void set(ClientDataSet *ds, const char *campo, const QVariant &v) { ds->fieldByName(QString::fromLatin1(campo))->setValue(v); }
    // Not trimmed, unlike the values many tests expect, so callers trim keys themselves: a CPF
    // fills only 14 of the 18 characters of a CNPJ.
    static QString get(ClientDataSet *ds, const char *campo) { return ds->fieldByName(QString::fromLatin1(campo))->asString(); }
    QVariant scalar(const QString &sql) { return db->scalar(sql); }
    // The picture is for looking at and is compared with nothing. The folder is created first
    // because saving into a missing one fails, and the result of the save is not checked.
    void foto(QWidget *w, const char *nome)
    {
        QDir().mkpath(test::binDir() + "/shots");
        w->grab().save(test::binDir() + "/shots/" + nome + ".png");
    }
    // Sets every criterion before searching, so nothing carries over from an earlier search; the
    // branch in particular goes back to the first entry. With `incremental` the text may stand
    // anywhere in the name, without it the name must begin with it.
    void pesquisa(TForm_ClienteCadastro *t, const QString &tipo, const QString &texto, bool incremental = false)
    {
        t->ComboBox_TipoDePesquisa->setCurrentText(tipo);
        t->ComboBox_Filial->setCurrentIndex(0);
        t->CheckBox_Incremental->setChecked(incremental);
        t->Edit_Pesquisa->setText(texto);
        t->BitBtn_OkClick();
    }

    shell::TConfig salvo;
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    ui::RecordingMessageSink sink;
    // An empty string means that no message was shown; several are joined in the order they came,
    // so one comparison covers text, number and order.
    std::string textos() const { return sink.texts().join(" | ").toStdString(); }
    std::unique_ptr<TForm_ClienteCadastro> tela;
    QStringList urls;
};

} // namespace

TEST_F(ClienteCadastro, opensFromTheDemoMenuRow)
{
    // Registration has to come first, since createScreen finds the screen by its class name. The
    // menu row stores that name without the leading T.
    registraTelasCadastros();
    EXPECT_EQ(scalar("SELECT Form FROM Menu WHERE Id='0002'").toString(), "Form_ClienteCadastro");
    std::unique_ptr<QWidget> w(ui::createScreen(QStringLiteral("TForm_ClienteCadastro")));
    // An ASSERT, because the pointer is used on the next line.
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Cadastro de Cliente");
}

TEST_F(ClienteCadastro, newCpfClientTypedIntoTheCnpjMaskIsSavedExemptWithCashTermsAndItsPickupAddress)
{
    auto *t = abre();
    ClientDataSet *ds = t->dataSet();
    t->novo();
    EXPECT_EQ(get(ds, "Ativo"), "SIM");
    EXPECT_EQ(get(ds, "Inscricao"), "ISENTO");
    EXPECT_EQ(get(ds, "ClassificacaoFiscal"), "353");
    EXPECT_EQ(ds->fieldByName("Cadastro")->asDateTime().date(), QDate(2026, 5, 4));

    set(ds, "Cnpj", "52.998.224/725 -  ");   // eleven digits typed into the CNPJ mask
    // Leaving the field recognises a CPF by its digit count: 52.998.224/725 holds 52998224725,
    // eleven digits, which are laid out again as 529.982.247-25.
    t->Edit_CnpjExit();
    EXPECT_EQ(get(ds, "Cnpj").trimmed(), "529.982.247-25");
    set(ds, "Inscricao", "110.042.490.115");
    set(ds, "Fantasia", "JOAO DAS COUVES");
    set(ds, "RazaoSocial", "JOAO DAS COUVES");
    set(ds, "Endereco", "DAS FLORES");
    set(ds, "Numero", "7");
    set(ds, "Cidade", "SAO PAULO");
    set(ds, "Uf", "SP");
    set(ds, "Cep", "03101000");
    set(ds, "Condicao", "A VISTA");
    set(ds, "Cobranca", "BANCO");
    set(ds, "FaturamentoGrupo", "005");
    // For a CPF client the save replaces what was entered: the registration becomes ISENTO,
    // classification 353 becomes 357, BANCO becomes CARTEIRA and group 005 becomes 001. The
    // registration typed above is one that SP refuses for a CNPJ client, yet no message appears,
    // because it is replaced.
    t->confirmar();
    EXPECT_EQ(textos(), "");
    EXPECT_EQ(scalar("SELECT Inscricao || '/' || ClassificacaoFiscal || '/' || Cobranca || '/' || FaturamentoGrupo FROM CLIENTE "
                     "WHERE Cnpj='529.982.247-25'").toString(),
              "ISENTO/357/CARTEIRA/001");
    // The test writes no pickup address; the save creates it from the main one.
    EXPECT_EQ(scalar("SELECT Endereco || ',' || Numero || ',' || Cidade FROM ClienteColeta WHERE Cnpj='529.982.247-25'").toString(),
              "DAS FLORES,7,SAO PAULO");
    foto(t, "ClienteCadastro");
}

TEST_F(ClienteCadastro, keyOfAnExistingClientOnANewRowShowsThatClientAndInsertsNothing)
{
    auto *t = abre();
    ClientDataSet *ds = t->dataSet();
    const int antes = scalar("SELECT COUNT(*) FROM CLIENTE").toInt();
    t->novo();
    set(ds, "Cnpj", "61.234.567/0001-17");
    // Leaving the key looks it up. As the client exists, the insertion is given up and the stored
    // row is shown, so the dataset is no longer editing.
    t->Edit_CnpjExit();
    EXPECT_EQ(textos(), "Cliente já esta Cadastrado");
    EXPECT_FALSE(ds->isEditing());
    EXPECT_EQ(get(ds, "Fantasia"), "METALURGICA PAULISTA");
    // With no edit open this must do nothing; the count below would show a second row.
    t->confirmar();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLIENTE").toInt(), antes);
}

TEST_F(ClienteCadastro, leavingTheKeyWhileEditingKeepsTheEditAndRefusesAnotherClientsKey)
{
    auto *t = abre();
    ClientDataSet *ds = t->dataSet();
    pesquisa(t, "CNPJ/CPF", "61.234.567/0001-17");
    ASSERT_EQ(ds->recordCount(), 1);
    ds->edit();
    set(ds, "Fantasia", "METALURGICA NOVA");
    // The key is unchanged, so finding it in the table must not count as a duplicate, and
    // reloading the row here would lose the name just typed.
    t->Edit_CnpjExit();
    EXPECT_EQ(textos(), "");
    EXPECT_TRUE(ds->isEditing());
    EXPECT_EQ(get(ds, "Fantasia"), "METALURGICA NOVA");

    set(ds, "Cnpj", "45.789.123/0001-91");
    // Now the key belongs to another client. Only the key is put back; the edit stays open with
    // the new name, which the save below then stores.
    t->Edit_CnpjExit();
    EXPECT_EQ(textos(), "Cliente já esta Cadastrado");
    EXPECT_TRUE(ds->isEditing());
    EXPECT_EQ(get(ds, "Cnpj").trimmed(), "61.234.567/0001-17");
    t->confirmar();
    EXPECT_EQ(scalar("SELECT Fantasia FROM CLIENTE WHERE Cnpj='61.234.567/0001-17'").toString(), "METALURGICA NOVA");
}

TEST_F(ClienteCadastro, wrongKeyIsRefusedAtSaveUnlessTheBranchAcceptsWrongKeys)
{
    auto *t = abre();
    ClientDataSet *ds = t->dataSet();
    t->novo();
    set(ds, "Cnpj", "61.234.567/0001-18");
    set(ds, "RazaoSocial", "ERRADA LTDA");
    // The key differs from a stored one only in its last digit, 8 for 7, so its check digits fail.
    // The row stays in edit and can be saved again below without retyping.
    t->confirmar();
    EXPECT_EQ(textos(), "CNPJ ou CPF Está Incorreto, favor Verificar");
    EXPECT_TRUE(ds->isEditing());
    EXPECT_TRUE(scalar("SELECT Cnpj FROM CLIENTE WHERE Cnpj='61.234.567/0001-18'").isNull());

    sink.clear();
    // Changed while the screen is open: the policy is read at each save, not once when the screen
    // is built.
    shell::Config().AceitaCnpjErrado = QStringLiteral("SIM");
    t->confirmar();
    EXPECT_EQ(textos(), "");
    EXPECT_FALSE(scalar("SELECT Cnpj FROM CLIENTE WHERE Cnpj='61.234.567/0001-18'").isNull());
}

TEST_F(ClienteCadastro, wrongStateRegistrationStopsTheSaveOfACnpjClient)
{
    auto *t = abre();
    ClientDataSet *ds = t->dataSet();
    t->novo();
    set(ds, "Cnpj", "11.444.777/0001-61");
    set(ds, "Inscricao", "110.042.490.115");
    set(ds, "Uf", "SP");
    // The registration of a CNPJ client is checked against the state in Uf, so both must be set
    // before saving.
    t->confirmar();
    EXPECT_EQ(textos(), "Inscrição inválida para o Estado SP");
    EXPECT_EQ(sink.messages.last().icon, ui::MessageIcon::Error);
    EXPECT_TRUE(scalar("SELECT Cnpj FROM CLIENTE WHERE Cnpj='11.444.777/0001-61'").isNull());
    // The sink is emptied so that the second save is judged alone. Its registration differs only
    // in the last digit, 4 for 5, and passes.
    sink.clear();
    set(ds, "Inscricao", "110.042.490.114");
    t->confirmar();
    EXPECT_EQ(textos(), "");
    EXPECT_EQ(scalar("SELECT Inscricao FROM CLIENTE WHERE Cnpj='11.444.777/0001-61'").toString(), "110.042.490.114");
}

TEST_F(ClienteCadastro, searchesByNamePrefixOrAnywhereAndTypedWildcardsAreLiteral)
{
    auto *t = abre();
    ClientDataSet *ds = t->dataSet();
    pesquisa(t, "Fantasia", "DISTRIB");
    EXPECT_EQ(ds->recordCount(), 1);
    // CENTRO is in the name DISTRIBUIDORA CENTRO but does not begin it, so the prefix search finds
    // nothing and says so; the same text with the incremental option finds it.
    pesquisa(t, "Fantasia", "CENTRO");
    EXPECT_TRUE(ds->isEmpty());
    EXPECT_EQ(textos(), "Nenhum Cliente foi Encontrado com esta Pesquisa");
    pesquisa(t, "Fantasia", "CENTRO", true);
    EXPECT_EQ(ds->recordCount(), 1);
    pesquisa(t, "Fantasia", "100%", true);
    ASSERT_EQ(ds->recordCount(), 1);
    EXPECT_EQ(get(ds, "Fantasia"), "100% ALGODAO");
    // Taken as a wildcard, %ALG would turn the prefix search into one for ALG anywhere in the name
    // and bring back the cotton client.
    pesquisa(t, "Razão Social", "%ALG", false);   // a typed % is a character, not a wildcard
    EXPECT_TRUE(ds->isEmpty());

    // the branch narrows the name search
    t->ComboBox_TipoDePesquisa->setCurrentText("Fantasia");
    // Set by hand because `pesquisa` would put the branch back to the first entry.
    t->ComboBox_Filial->setCurrentIndex(2);   // "02 - CPS"
    t->CheckBox_Incremental->setChecked(true);
    t->Edit_Pesquisa->setText("A");
    // Earlier empty searches left their notices in the sink, and the next check counts messages.
    sink.clear();
    t->BitBtn_OkClick();
    EXPECT_EQ(sink.texts().size(), 1);   // fewer than three characters
    t->Edit_Pesquisa->setText("CAMPINAS");
    t->BitBtn_OkClick();
    EXPECT_EQ(ds->recordCount(), 1);
}

TEST_F(ClienteCadastro, storeNumberSearchPadsToTenDigits)
{
    // Set before `abre`, so the screen is already built under this trade name.
    shell::Config().NomeFantasia = QStringLiteral("GESTROVA");
    db->exec("UPDATE CLIENTE SET NumeroDaLoja='0000000012' WHERE Cnpj='45.789.123/0001-91'");
    auto *t = abre();
    // The typed 12 gets eight zeros in front and so matches the stored 0000000012.
    pesquisa(t, "Número da Loja", "12");
    ASSERT_EQ(t->dataSet()->recordCount(), 1);
    EXPECT_EQ(get(t->dataSet(), "Fantasia"), "DISTRIBUIDORA CENTRO");
    // A letter is refused with a message, and no padding or search takes its place.
    pesquisa(t, "Número da Loja", "1X");
    EXPECT_EQ(sink.texts().last(), "Digite apenas número para pesquisar por número da Loja!");
}

TEST_F(ClienteCadastro, proposedKeyComesFromTheServerAndIsDroppedWhenTheKeyIsEntered)
{
    shell::Config().MinutaAutomatica = QStringLiteral("SIM");
    auto *t = abre();
    ClientDataSet *ds = t->dataSet();
    t->novo();
    const QString proposta = get(ds, "Cnpj").trimmed();
    // A laid-out CNPJ has 18 characters, punctuation included, so the proposal already has the
    // form of a complete key.
    EXPECT_EQ(proposta.size(), 18);
    // Cancelling does not give the proposed key back; the next insertion gets a different one.
    t->cancelar();
    t->novo();
    EXPECT_NE(get(ds, "Cnpj").trimmed(), proposta);   // never the same proposal twice
    // Entering the field empties the proposal, so the user types into a blank key instead of over
    // the automatic one.
    t->Edit_CnpjEnter();
    EXPECT_TRUE(get(ds, "Cnpj").trimmed().isEmpty());
}

// A branch that refuses wrong keys still saves a new client under the automatic key (whose
// check digits are rarely right) and a stored client whose key has wrong check digits.
TEST_F(ClienteCadastro, automaticKeyAndAnUnchangedStoredKeySaveUnderNao)
{
    shell::Config().MinutaAutomatica = QStringLiteral("SIM");
    auto *t = abre();
    ClientDataSet *ds = t->dataSet();
    t->novo();
    const QString proposta = get(ds, "Cnpj").trimmed();
    // An ASSERT, because the proposal is used as the key in the query that follows; without one
    // that query would prove nothing.
    ASSERT_EQ(proposta.size(), 18);
    set(ds, "RazaoSocial", "AUTOMATICA LTDA");
    t->confirmar();
    EXPECT_EQ(textos(), "");
    EXPECT_EQ(scalar("SELECT RazaoSocial FROM CLIENTE WHERE Cnpj='" + proposta + "'").toString().trimmed(), "AUTOMATICA LTDA");

    // Written straight into the table, since under NAO the screen refuses this key when it is
    // typed in. Only the trade name is edited below, which shows that the check spares a stored
    // key left as it was.
    db->exec("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Fantasia, Filial, Inscricao, Ativo) "
             "VALUES ('61.234.567/0001-18', 'IMPORTADA LTDA', 'IMPORTADA', '01', 'ISENTO', 'SIM')");
    pesquisa(t, "Fantasia", "IMPORTADA");
    ASSERT_EQ(ds->recordCount(), 1);
    ds->edit();
    set(ds, "Fantasia", "IMPORTADA NOVA");
    sink.clear();
    t->confirmar();
    EXPECT_EQ(textos(), "");
    EXPECT_EQ(scalar("SELECT Fantasia FROM CLIENTE WHERE Cnpj='61.234.567/0001-18'").toString().trimmed(), "IMPORTADA NOVA");
}

// Removing the brand saves the client: one whose stored key has wrong check digits (imported)
// loses its brand too, under a branch that refuses wrong keys.
TEST_F(ClienteCadastro, removingTheStoreBrandClearsItInTheTable)
{
    shell::Config().NomeFantasia = QStringLiteral("VRK TRANSPORTES");
    db->exec("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Fantasia, Filial, Inscricao, Ativo, CodigoDaBandeira, NumeroDoRoteiro) "
             "VALUES ('61.234.567/0001-18', 'IMPORTADA LTDA', 'IMPORTADA', '01', 'ISENTO', 'SIM', '00001', '001')");
    auto *t = abre();
    // the brand catalogue as the list offers it
    auto *lista = t->findChild<QComboBox *>(QStringLiteral("DBComboBox_CodigoDaBandeira"));
    ASSERT_TRUE(lista);
    // The list has to contain the code before the client is loaded, or it could not show it as its
    // current text.
    lista->addItem(QStringLiteral("00001"));
    pesquisa(t, "Fantasia", "IMPORTADA");
    ASSERT_EQ(t->dataSet()->recordCount(), 1);
    EXPECT_EQ(lista->currentText(), "00001");
    // The answer is prepared before the click because the question is asked, and must be answered,
    // inside that call.
    sink.answerYes();
    t->BitBtn_ExcluirBandeiraClick();
    EXPECT_EQ(sink.texts().first(), "Deseja excluir esta bandeira do Cliente IMPORTADA?");
    // Exactly one message, the question: a refusal of the client's key on the way to the save
    // would add a second.
    EXPECT_EQ(sink.texts().size(), 1) << textos();
    // No `confirmar` was called, so the handler itself saved the change.
    EXPECT_TRUE(scalar("SELECT CodigoDaBandeira FROM CLIENTE WHERE Cnpj='61.234.567/0001-18'").toString().trimmed().isEmpty());
}

TEST_F(ClienteCadastro, releasingTheBranchIsRefusedForAClientWithAFreightTable)
{
    // The condition avoids a second row when the table already holds one for this client.
    db->exec("INSERT INTO TabelaDeFrete (Tabela) SELECT '61.234.567/0001-17' WHERE NOT EXISTS "
             "(SELECT 1 FROM TabelaDeFrete WHERE Tabela='61.234.567/0001-17')");
    auto *t = abre();
    ClientDataSet *ds = t->dataSet();
    pesquisa(t, "CNPJ/CPF", "61.234.567/0001-17");
    t->BitBtn_FilialBrancoClick();
    EXPECT_EQ(textos(), "Este Cliente possui Tabela de Frete Cadastrada.");
    // The refusal comes before the row is put into edit, so nothing is left to cancel.
    EXPECT_FALSE(ds->isEditing());

    sink.clear();
    pesquisa(t, "CNPJ/CPF", "45.789.123/0001-91");
    sink.answerYes();
    // Here the branch is only cleared in the open row; it reaches the table with the `confirmar`
    // that follows.
    t->BitBtn_FilialBrancoClick();
    t->confirmar();
    EXPECT_TRUE(scalar("SELECT Filial FROM CLIENTE WHERE Cnpj='45.789.123/0001-91'").toString().trimmed().isEmpty());
}

TEST_F(ClienteCadastro, mapOpensTheClientsAddressEncoded)
{
    auto *t = abre();
    pesquisa(t, "CNPJ/CPF", "61.234.567/0001-17");
    t->mostraMapa();
    // An ASSERT, because first() needs a list that is not empty.
    ASSERT_EQ(urls.size(), 1);
    // The address is built as city, state, street with number, and CEP, separated by commas.
    // Encoded, each space becomes %20 and each comma %2C. Only the ending is compared, so the map
    // service's own address may change.
    EXPECT_TRUE(urls.first().endsWith("?q=SAO%20PAULO%2CSP%2CRUA%20DOS%20METALURGICOS%20250%2C03010000")) << urls.first().toStdString();
}

TEST_F(ClienteCadastro, sellerLinksWithTheBasicCommissionSchemeOnlyForThoseWithTheRight)
{
    db->exec("INSERT INTO VENDEDOR (Vendedor, Filial, Nome) VALUES ('001', '01', 'CARLOS VENDAS')");
    auto *t = abre();
    // through the page's own buttons, as the user works
    const auto clica = [t](const char *nome) {
        // The ASSERTs in this helper return from the helper alone, so after a failed lookup the
        // test goes on to its next line; the button name in the message tells which step broke.
        auto *b = t->findChild<QPushButton *>(QString::fromLatin1(nome));
        ASSERT_NE(b, nullptr) << nome;
        ASSERT_TRUE(b->isEnabled()) << nome;
        b->click();
    };
    pesquisa(t, "CNPJ/CPF", "61.234.567/0001-17");
    // The seller inserted above has to be listed, since a new link takes its branch 01 and code
    // 001 from there.
    ASSERT_EQ(t->ClientDataSet_Vendedor->recordCount(), 1);
    clica("BitBtn_NovoVendedor");
    t->ClientDataSet_CliVen->fieldByName("Comissao")->setValue(2.5);
    // Fills in the five payment flags and leaves the commission typed before it. The order is new
    // link, commission, scheme, save.
    t->vendedoresBasico();
    clica("BitBtn_GravaVendedor");
    EXPECT_EQ(textos(), "");
    // The flags are read in the order freight weight, freight value, discount, net invoices only,
    // GRIS: four times SIM, then NAO.
    EXPECT_EQ(scalar("SELECT Filial || '/' || Vendedor || '/' || Comissao || '/' || PagaFretePeso || PagaFreteValor || DeduzDesconto || "
                     "PagaSomenteFatLiq || PagaFreteGris FROM ClienteVendedor WHERE Cnpj='61.234.567/0001-17'").toString(),
              "01/001/2.5/SIMSIMSIMSIMNAO");

    sink.answerNo();
    clica("BitBtn_DeletarVendedor");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ClienteVendedor WHERE Cnpj='61.234.567/0001-17'").toInt(), 1);
    sink.answerYes();
    clica("BitBtn_DeletarVendedor");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ClienteVendedor WHERE Cnpj='61.234.567/0001-17'").toInt(), 0);
    sink.clear();
    // With no link left, the button gives a notice instead of asking, and the sink was cleared so
    // that the earlier questions do not mix with it.
    clica("BitBtn_DeletarVendedor");
    EXPECT_EQ(textos(), "Não há Vinculo com Vendedor para ser Deletados");

    // a user without the right sees the notice and changes nothing
    shell::Config().Login = QStringLiteral("JOAO");
    shell::Config().Nivel = QStringLiteral("1");
    // The new screen is opened after the change of user, so its seller panel is built for the
    // lesser right. `t` is gone from here on.
    auto *outra = abre();
    EXPECT_FALSE(outra->findChild<QWidget *>("Vendedor_Edicao")->isEnabled());
    pesquisa(outra, "CNPJ/CPF", "61.234.567/0001-17");
    // Called directly because the panel's buttons are disabled: the method has to refuse by itself
    // too.
    outra->novoVendedor();
    EXPECT_FALSE(outra->ClientDataSet_CliVen->isEditing());
}

TEST_F(ClienteCadastro, billingAddressFollowsTheMainOneOnlyWhileInsertingAndDeleteInTheContactGridAsks)
{
    auto *t = abre();
    ClientDataSet *ds = t->dataSet();
    t->novo();
    set(ds, "Endereco", "DAS PALMEIRAS");
    set(ds, "Numero", "45");
    set(ds, "Cidade", "SANTOS");
    set(ds, "Uf", "SP");
    // Selecting the billing page is what copies the address here, as the fields above were set on
    // the dataset and not typed.
    t->pageControl()->setCurrentWidget(t->findChild<QWidget *>("TabSheet_Cobranca"));
    EXPECT_EQ(get(ds, "CobEndereco"), "DAS PALMEIRAS");
    EXPECT_EQ(get(ds, "CobNumero"), "45");
    t->cancelar();

    pesquisa(t, "CNPJ/CPF", "61.234.567/0001-17");
    ds->edit();
    set(ds, "Endereco", "OUTRA RUA");
    // Moves away first, because Qt signals no change when the page already shown is selected
    // again, and the copy that must not happen would then go untested.
    t->pageControl()->setCurrentIndex(0);
    t->pageControl()->setCurrentWidget(t->findChild<QWidget *>("TabSheet_Cobranca"));
    EXPECT_NE(get(ds, "CobEndereco"), "OUTRA RUA");
    t->cancelar();

    const int antes = scalar("SELECT COUNT(*) FROM CLIENTECONTATO WHERE Cnpj='61.234.567/0001-17'").toInt();
    ASSERT_GE(t->contatos()->recordCount(), 1);
    // A refused question must leave the contact in place; the sink then holds that question and
    // the one for the accepted deletion, hence the same text twice below.
    sink.answerNo();
    t->excluiLinhaDaGrade(true);
    EXPECT_EQ(t->contatos()->recordCount(), antes);
    sink.answerYes();
    t->excluiLinhaDaGrade(true);
    EXPECT_EQ(textos(), "Deseja Excluir este Contato? | Deseja Excluir este Contato?");
    // The contact is already gone from the table without a `confirmar`: the deletion in the grid
    // is sent at once.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLIENTECONTATO WHERE Cnpj='61.234.567/0001-17'").toInt(), antes - 1);
}

TEST_F(ClienteCadastro, toolbarMovesToTheFirstAndLastClientAndF9F10StepThroughThem)
{
    auto *t = abre();
    ClientDataSet *ds = t->dataSet();
    pesquisa(t, "Razão Social", "LTDA", true);
    // With at least three rows the steps below stay distinct. For n = 3 the positions are 3, then
    // 2 after F9, 1 at the start and 2 after F10.
    ASSERT_GE(ds->recordCount(), 3);
    const int n = ds->recordCount();
    QToolButton *primeiro = t->button("ToolButton_Primeiro");
    QToolButton *ultimo = t->button("ToolButton_Ultimo");
    ASSERT_NE(primeiro, nullptr);
    ASSERT_NE(ultimo, nullptr);
    EXPECT_EQ(primeiro->text(), "Primeiro");
    EXPECT_EQ(ultimo->text(), "Ultimo");
    // in the toolbar: "Primeiro", "F9 ", "F10 ", "Ultimo"
    QStringList ordem;
    for (QAction *a : t->toolBar()->actions())
        if (QWidget *w = t->toolBar()->widgetForAction(a))
            ordem << w->objectName();
    // Neighbouring positions are required, so a button or other named or unnamed widget between
    // the two would fail the test.
    EXPECT_EQ(ordem.indexOf("ToolButton_Primeiro") + 1, ordem.indexOf("ToolButton_Anterior")) << ordem.join(",").toStdString();
    EXPECT_EQ(ordem.indexOf("ToolButton_Proximo") + 1, ordem.indexOf("ToolButton_Ultimo")) << ordem.join(",").toStdString();

    ultimo->click();
    EXPECT_EQ(ds->recNo(), n);
    // Sent to the grid, which is where the focus lies while browsing.
    QTest::keyClick(t->grid(), Qt::Key_F9);
    EXPECT_EQ(ds->recNo(), n - 1);
    primeiro->click();
    EXPECT_EQ(ds->recNo(), 1);
    QTest::keyClick(t->grid(), Qt::Key_F10);
    EXPECT_EQ(ds->recNo(), 2);

    // Moving to another row would leave the one being inserted, so the navigation is disabled
    // until the insertion ends.
    t->button("ToolButton_Novo")->click();
    EXPECT_FALSE(primeiro->isEnabled());
    EXPECT_FALSE(ultimo->isEnabled());
    t->cancelar();
    EXPECT_TRUE(ultimo->isEnabled());
}

TEST_F(ClienteCadastro, typingANewClientsTradeNameAndAddressFillsTheLegalNameAndTheBillingAddress)
{
    auto *t = abre();
    ClientDataSet *ds = t->dataSet();
    // Types into the real line edits, because the copying under test reacts to the user's typing.
    // Selecting the old text first makes the new one replace it.
    const auto digita = [t](const char *campo, const QString &texto) {
        auto *e = t->editPage()->findChild<QLineEdit *>(QStringLiteral("DBEdit_") + QLatin1String(campo));
        ASSERT_NE(e, nullptr) << campo;
        e->selectAll();
        QTest::keyClicks(e, texto);
    };
    t->button("ToolButton_Novo")->click();
    digita("Fantasia", "LOJA AZUL");
    digita("Endereco", "DAS FLORES");
    digita("Numero", "12");
    digita("Cidade", "SANTOS");
    auto *uf = t->editPage()->findChild<QComboBox *>("DBComboBox_Uf");
    ASSERT_NE(uf, nullptr);
    const int sp = uf->findText("SP");
    ASSERT_GE(sp, 0);
    uf->setCurrentIndex(sp);
    // Qt emits this signal only when a user picks an item, not for setCurrentIndex, so it is
    // raised by hand to play the user's choice.
    emit uf->activated(sp);
    // Nothing has been saved or left by page yet: the legal name and the billing fields follow
    // while the client is typed in.
    EXPECT_EQ(get(ds, "RazaoSocial"), "LOJA AZUL");
    EXPECT_EQ(get(ds, "CobEndereco"), "DAS FLORES");
    EXPECT_EQ(get(ds, "CobNumero"), "12");
    EXPECT_EQ(get(ds, "CobCidade"), "SANTOS");
    EXPECT_EQ(get(ds, "CobUf").trimmed(), "SP");
    t->cancelar();

    // a stored client's names and addresses stay apart
    pesquisa(t, "CNPJ/CPF", "61.234.567/0001-17");
    // Typing alone puts the stored client into edit, but its legal name keeps its own value.
    digita("Fantasia", "METAL SP");
    EXPECT_TRUE(ds->isEditing());
    EXPECT_EQ(get(ds, "RazaoSocial"), "METALURGICA PAULISTA LTDA");
    t->cancelar();
}

TEST_F(ClienteCadastro, detailEntryPanelsShowOnlyWhileTheirRowIsInserted)
{
    auto *t = abre();
    pesquisa(t, "CNPJ/CPF", "61.234.567/0001-17");
    ASSERT_EQ(textos(), "");
    const auto clica = [t](const char *nome) {
        auto *b = t->findChild<QPushButton *>(QString::fromLatin1(nome));
        ASSERT_NE(b, nullptr) << nome;
        // The button must be visible as well as present, so a page that was not brought to the
        // front fails here and not later.
        ASSERT_TRUE(b->isVisible()) << nome;
        b->click();
        QApplication::processEvents();
    };
    // Each case names a page, its entry panel, the button that starts a row and the one that ends
    // it.
    struct Caso { const char *pagina, *painel, *novo, *fim; };
    for (const Caso &c : {Caso{"TabSheet_Contatos", "Panel_Contato", "BitBtn_NovoContato", "BitBtn_CancelaContato"},
                          Caso{"TabSheet_Informacao", "Panel_Informacao", "BitBtn_NovaInformacao", "BitBtn_CancelaInformacao"},
                          Caso{"TabSheet_Serasa", "Panel_Serasa", "BitBtn_NovoSerasa", "BitBtn_GravaSerasa"}}) {
        t->pageControl()->setCurrentWidget(t->findChild<QWidget *>(c.pagina));
        QApplication::processEvents();
        auto *painel = t->findChild<QWidget *>(c.painel);
        ASSERT_NE(painel, nullptr) << c.painel;
        EXPECT_FALSE(painel->isVisible()) << c.painel << ": the grid fills the page";
        clica(c.novo);
        EXPECT_TRUE(painel->isVisible()) << c.painel << ": shown while a row is inserted";
        if (std::string(c.painel) == "Panel_Serasa")
            foto(t, "ClienteCadastro_Serasa");
        clica(c.fim);
        EXPECT_FALSE(painel->isVisible()) << c.painel;
    }
    EXPECT_EQ(textos(), "");
    // The test sets neither value: NADA CONSTA is the default situation and MASTER is the
    // configured login.
    EXPECT_EQ(scalar("SELECT Situacao || '/' || Usuario FROM CLIENTESERASA WHERE Cnpj='61.234.567/0001-17'").toString(), "NADA CONSTA/MASTER");

    // a new client's contact starts when the classification is left, with its panel in view
    t->novo();
    t->pageControl()->setCurrentWidget(t->findChild<QWidget *>("TabSheet_Contatos"));
    t->novoContato();
    QApplication::processEvents();
    // The contact panel opens although the client itself is still being inserted and has not been
    // saved.
    EXPECT_TRUE(t->findChild<QWidget *>("Panel_Contato")->isVisible());
    foto(t, "ClienteCadastro_Contato");
    t->cancelar();
}

TEST_F(ClienteCadastro, leavingTheSearchTextGoesToOkAndLeavingTheSellerSearchSearches)
{
    // Both names begin with CARL and the sellers are in different branches, so finding two shows
    // that this search is not narrowed by branch.
    db->exec("INSERT INTO VENDEDOR (Vendedor, Filial, Nome) VALUES ('001', '01', 'CARLOS VENDAS'), ('002', '02', 'CARLA LIMA')");
    auto *t = abre();
    // Focus moves only inside an active window; without this the focus checks below would have
    // nothing to observe.
    QApplication::setActiveWindow(t);
    t->Edit_Pesquisa->setFocus();
    QTest::keyClicks(t->Edit_Pesquisa, "METAL");
    QTest::keyClick(t->Edit_Pesquisa, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), t->findChild<QPushButton *>("BitBtn_Ok"));
    EXPECT_EQ(t->dataSet()->recordCount(), 0) << "leaving searches nothing by itself";
    // The space key presses whatever has the focus, here the OK button reached by Tab. After a hit
    // the focus goes on to the grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(t->dataSet()->recordCount(), 1);
    EXPECT_EQ(QApplication::focusWidget(), t->grid());

    t->pageControl()->setCurrentWidget(t->findChild<QWidget *>("TabSheet_Vendedor"));
    QApplication::processEvents();
    auto *busca = t->findChild<QLineEdit *>("Edit_PesquisaVendedor");
    busca->setFocus();
    QTest::keyClicks(busca, "CARL");
    QTest::keyClick(busca, Qt::Key_Tab);
    EXPECT_EQ(t->ClientDataSet_Vendedor->recordCount(), 2) << "every seller whose name starts so";
    busca->setFocus();
    busca->clear();
    QTest::keyClicks(busca, "NINGUEM");
    QTest::keyClick(busca, Qt::Key_Tab);
    EXPECT_EQ(textos(), "Vendedor não Cadastrado.");
    // After a failed search the focus comes back to the text, so it can be corrected at once.
    EXPECT_EQ(QApplication::focusWidget(), busca);
    // "OK" searches once, not once more for the leaving
    sink.clear();
    // The click takes the focus from the search text, and both leaving it and pressing the button
    // can start a search. A single message shows that only one ran.
    QTest::mouseClick(t->findChild<QPushButton *>("BitBtn_PesquisaVendedor"), Qt::LeftButton);
    EXPECT_EQ(textos(), "Vendedor não Cadastrado.");
}

TEST_F(ClienteCadastro, birthDateContactIsTypedInTheDateBoxAndShownReadOnlyOnItsRow)
{
    auto *t = abre();
    QApplication::setActiveWindow(t);
    pesquisa(t, "CNPJ/CPF", "61.234.567/0001-17");
    ASSERT_EQ(textos(), "");
    t->pageControl()->setCurrentWidget(t->findChild<QWidget *>("TabSheet_Contatos"));
    QApplication::processEvents();
    ClientDataSet *con = t->contatos();
    ASSERT_GE(con->recordCount(), 1);
    auto *dataLida = t->findChild<QWidget *>("Panel_DataContato");
    ASSERT_NE(dataLida, nullptr);
    EXPECT_FALSE(dataLida->isVisible()) << "a contact without a date shows none";

    t->findChild<QPushButton *>("BitBtn_NovoContato")->click();
    QApplication::processEvents();
    auto *tipo = t->findChild<QComboBox *>("DBComboBox_TipoDeContato");
    auto *contato = t->findChild<QLineEdit *>("DBEdit_Contato");
    auto *nascimento = t->findChild<QLineEdit *>("DBDateEdit_Data");
    ASSERT_NE(nascimento, nullptr);
    EXPECT_TRUE(contato->isVisible());
    EXPECT_FALSE(nascimento->isVisible());
    tipo->setFocus();
    // Typing in the list picks the entry that begins with these letters, and the type reaches the
    // dataset at once, which swaps the two boxes.
    QTest::keyClicks(tipo, "DATA");
    EXPECT_EQ(get(con, "TipoDeContato"), "DATA DE NASCIMENTO");
    EXPECT_FALSE(contato->isVisible()) << "the date box takes the contact field's place";
    EXPECT_TRUE(nascimento->isVisible());
    // Looked up inside the contact panel, so that a field of the same name elsewhere on the screen
    // is not taken.
    auto *nome = t->findChild<QWidget *>("Panel_Contato")->findChild<QLineEdit *>("DBEdit_Nome");
    ASSERT_NE(nome, nullptr);
    nome->setFocus();
    QTest::keyClicks(nome, "MARIA DO CARMO");
    nascimento->setFocus();
    // The cursor must be at the start of the date mask for the eight digits to fall in place:
    // 15031980 becomes 15/03/1980.
    nascimento->home(false);
    QTest::keyClicks(nascimento, "15031980");
    foto(t, "ClienteCadastro_DataNascimento");
    t->findChild<QPushButton *>("BitBtn_GravaContato")->click();
    QApplication::processEvents();
    EXPECT_EQ(textos(), "");
    // A birth date has no number to store, so the contact column receives the person's name as
    // well.
    EXPECT_EQ(scalar("SELECT Contato || '|' || Nome FROM CLIENTECONTATO WHERE Cnpj='61.234.567/0001-17' AND TipoDeContato='DATA DE NASCIMENTO'")
                  .toString(),
              "MARIA DO CARMO|MARIA DO CARMO");
    EXPECT_EQ(QDateTime::fromString(scalar("SELECT Data FROM CLIENTECONTATO WHERE TipoDeContato='DATA DE NASCIMENTO'").toString(), Qt::ISODate).date(),
              QDate(1980, 3, 15));

    // the stored row shows its date read-only; a row without one hides the box
    ASSERT_TRUE(con->locate(QStringLiteral("TipoDeContato"), QStringLiteral("DATA DE NASCIMENTO")));
    QApplication::processEvents();
    EXPECT_TRUE(dataLida->isVisible());
    auto *data = t->findChild<QLineEdit *>("Edit_DataContato");
    EXPECT_EQ(data->text(), "15/03/1980");
    EXPECT_TRUE(data->isReadOnly());
    foto(t, "ClienteCadastro_DataNascimentoGravada");
    auto *grade = t->findChild<QTableView *>("DBGrid_Contato");
    // Selecting a grid row moves the dataset to it, so each pass compares the box with the type of
    // that same row, both for the birth date and for the others.
    for (int linha = 0; linha < con->recordCount(); ++linha) {
        grade->selectRow(linha);
        QApplication::processEvents();
        EXPECT_EQ(dataLida->isVisible(), get(con, "TipoDeContato") == "DATA DE NASCIMENTO") << linha;
    }
}

TEST_F(ClienteCadastro, instructionsOfferedAreThoseOfTheBearerAccountsBank)
{
    db->exec("DELETE FROM ContaBancaria");   // the test's two accounts in place of the demo's
    // The code 001 is deliberately both an account and a bank. Account 001 belongs to bank 341, so
    // its instructions are 01 and 02; matching the account code against the bank column would
    // offer 09 instead.
    db->exec("INSERT INTO ContaBancaria (CodigoDaConta, Descricao, Banco) VALUES ('001', 'CONTA AZUL', '341'), ('002', 'CONTA VERDE', '001')");
    db->exec("INSERT INTO BancoInstrucao (Banco, Codigo, Descricao) VALUES ('341', '01', 'PROTESTAR'), ('341', '02', 'NAO PROTESTAR'), ('001', '09', 'OUTRO BANCO')");
    auto *t = abre();
    QApplication::setActiveWindow(t);
    pesquisa(t, "CNPJ/CPF", "61.234.567/0001-17");
    t->pageControl()->setCurrentWidget(t->findChild<QWidget *>("TabSheet_Cobranca"));
    QApplication::processEvents();
    auto *portador = t->findChild<QComboBox *>("DBComboBox_Portador");
    auto *instrucao = t->findChild<QComboBox *>("DBComboBox_Instrucao");
    // Items are joined with commas, so ",01,02" is three entries of which the first is blank,
    // letting the user choose no instruction.
    const auto itens = [instrucao] {
        QStringList r;
        for (int i = 0; i < instrucao->count(); ++i)
            r << instrucao->itemText(i);
        return r.join(u',').toStdString();
    };
    EXPECT_EQ(itens(), "") << "no bearer account, no instruction";

    portador->setFocus();
    QTest::keyClicks(portador, "001");
    ASSERT_EQ(portador->currentText(), "001");
    // Leaving the account field loads the instructions of its bank.
    QTest::keyClick(portador, Qt::Key_Tab);
    EXPECT_EQ(itens(), ",01,02");
    instrucao->setFocus();
    QTest::keyClicks(instrucao, "02");
    foto(t, "ClienteCadastro_Instrucao");
    // F6 saves the client from inside the field, including the instruction just typed there.
    QTest::keyClick(instrucao, Qt::Key_F6);
    EXPECT_EQ(textos(), "");
    EXPECT_EQ(scalar("SELECT Portador || '/' || Instrucao FROM CLIENTE WHERE Cnpj='61.234.567/0001-17'").toString(), "001/02");

    // moving to another client and back reloads them for that client's account
    pesquisa(t, "Razão Social", "LTDA", true);
    ClientDataSet *ds = t->dataSet();
    ASSERT_GE(ds->recordCount(), 2);
    // The loop has no step of its own: F10 moves the dataset forward. It stops at the first other
    // client or at the end.
    for (ds->first(); !ds->eof() && get(ds, "Cnpj").trimmed() == "61.234.567/0001-17";)
        QTest::keyClick(t->grid(), Qt::Key_F10);
    EXPECT_EQ(itens(), "") << get(ds, "Cnpj").toStdString();
    ds->first();
    // The bound on the row number ends the loop if the client is never met; the ASSERT below then
    // reports it.
    while (get(ds, "Cnpj").trimmed() != "61.234.567/0001-17" && ds->recNo() < ds->recordCount())
        QTest::keyClick(t->grid(), Qt::Key_F10);
    ASSERT_EQ(get(ds, "Cnpj").trimmed(), "61.234.567/0001-17");
    EXPECT_EQ(itens(), ",01,02");
    // The stored instruction shows again only if the list was reloaded before it was selected.
    EXPECT_EQ(instrucao->currentText(), "02");
}

TEST_F(ClienteCadastro, detailPagesKeysAndButtonsAnswerOnlyWhileTheirRowIsWorkedOn)
{
    auto *t = abre();
    QApplication::setActiveWindow(t);
    pesquisa(t, "CNPJ/CPF", "61.234.567/0001-17");
    ClientDataSet *ds = t->dataSet();
    t->pageControl()->setCurrentWidget(t->findChild<QWidget *>("TabSheet_Cobranca"));
    QApplication::processEvents();
    auto *mesmo = t->findChild<QPushButton *>("BitBtn_Mesmo");
    // Copying the main address changes the client, so the button waits for an edit to be open.
    EXPECT_FALSE(mesmo->isEnabled()) << "a client only shown";
    auto *numero = t->findChild<QLineEdit *>("DBEdit_CobNumero");
    numero->setFocus();
    numero->selectAll();
    QTest::keyClicks(numero, "99");
    ASSERT_TRUE(ds->isEditing());
    EXPECT_TRUE(mesmo->isEnabled());
    mesmo->click();
    EXPECT_EQ(get(ds, "CobEndereco").trimmed(), get(ds, "Endereco").trimmed());
    // F7 cancels the edit, which drops the copied address and disables the button again.
    QTest::keyClick(numero, Qt::Key_F7);
    EXPECT_FALSE(mesmo->isEnabled());

    struct Caso { const char *pagina, *grade, *novo, *cancela, *caixa; };
    for (const Caso &c : {Caso{"TabSheet_Contatos", "DBGrid_Contato", "BitBtn_NovoContato", "BitBtn_CancelaContato", "DBComboBox_TipoDeContato"},
                          Caso{"TabSheet_Informacao", "DBGrid_Informacao", "BitBtn_NovaInformacao", "BitBtn_CancelaInformacao", "DBComboBox_Sistema"}}) {
        t->pageControl()->setCurrentWidget(t->findChild<QWidget *>(c.pagina));
        QApplication::processEvents();
        auto *grade = t->findChild<QTableView *>(c.grade);
        grade->setFocus();
        QTest::keyClick(grade, Qt::Key_Insert);
        // With no row being inserted the Insert key leaves the focus where it was.
        EXPECT_EQ(QApplication::focusWidget(), grade) << c.grade << ": nothing being inserted";
        t->findChild<QPushButton *>(c.novo)->click();
        QApplication::processEvents();
        // Starting the row may have moved the focus, so it is returned to the grid; otherwise the
        // next check could pass without the key doing anything.
        grade->setFocus();
        QTest::keyClick(grade, Qt::Key_Insert);
        EXPECT_EQ(QApplication::focusWidget(), t->findChild<QWidget *>(c.caixa)) << c.grade;
        t->findChild<QPushButton *>(c.cancela)->click();
    }

    // the credit-bureau situation, left, leads to the history
    t->pageControl()->setCurrentWidget(t->findChild<QWidget *>("TabSheet_Serasa"));
    QApplication::processEvents();
    t->findChild<QPushButton *>("BitBtn_NovoSerasa")->click();
    QApplication::processEvents();
    auto *situacao = t->findChild<QComboBox *>("DBComboBox_Situacao");
    situacao->setFocus();
    // The click goes to the viewport because that is the part of a Qt table that receives the
    // mouse. It would give the grid the focus, but leaving the situation sends it to the history
    // text.
    QTest::mouseClick(t->findChild<QTableView *>("DBGrid_Serasa")->viewport(), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), t->findChild<QWidget *>("DBMemo_Historico"));
    // The row is cancelled, so this visit to the page leaves nothing behind and raises no message.
    t->findChild<QPushButton *>("BitBtn_CancelaSerasa")->click();
    EXPECT_EQ(textos(), "");
}
