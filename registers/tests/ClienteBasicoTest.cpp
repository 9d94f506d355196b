/*
 * Runs the modal client registration dialog through its entry routine, with a test server behind
 * it, and checks three results: the key returned, the messages raised and the rows left in the
 * tables. A test passes `chama` a callback that plays the user while the dialog is open, setting
 * dataset fields, clicking buttons or calling handlers. Once the routine has returned, SQL on the
 * same database shows what was really stored. Configuration and brokers live outside the fixture,
 * so they are set before each test and put back after it.
 */
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/RegisterScreen.h"
#include "registers/ClienteBasico.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::registers;
using data::ClientDataSet;

namespace {

class ClienteBasico : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The copy has to be taken before the assignments below, because they write to the shared
        // configuration itself; a later copy would make TearDown restore the test's values.
        salvo = shell::Config();
        shell::Config().Filial = QStringLiteral("02");
        shell::Config().AceitaCnpjErrado = QStringLiteral("NAO");
        // The clock is pinned so that the registration date stored by a save is predictable:
        // 2026-06-01.
        f.setClock(QDateTime(QDate(2026, 6, 1), QTime(8, 0)));
        DefineBrokersDoCadastroBasico(&f.broker(remote::identity::Coleta), &f.broker(remote::identity::Licenca));
    }
    void TearDown() override
    {
        // The brokers belong to `f`, which is destroyed after TearDown, so the pointers handed
        // over in SetUp must not outlive it.
        DefineBrokersDoCadastroBasico(nullptr, nullptr);
        shell::Config() = salvo;
    }
    // Runs the routine as a calling screen does, with `dirige` playing the user in the dialog.
    QString chama(const QString &modo, const QString &cnpj, const std::function<void(TForm_ClienteBasicoCadastro &)> &dirige,
                  const QString &tipo = {}, const QString &titulo = {})
    {
        // The runner has to stay in scope during the call below, which opens the dialog. The cast
        // is to a reference, so a dialog of another class throws instead of being driven by
        // mistake.
        ui::ScopedModalRunner runner([&](QDialog &d) {
            auto &dlg = dynamic_cast<TForm_ClienteBasicoCadastro &>(d);
            titulos << d.windowTitle();
            dirige(dlg);
            // Read after `dirige` has acted, so the click or reject() made there decides the
            // result the routine sees.
            return d.result();
        });
        return CadastraClienteBasico(modo, cnpj, tipo, titulo, true);
    }
    static void set(ClientDataSet *ds, const char *campo, const QVariant &v) { ds->fieldByName(QString::fromLatin1(campo))->setValue(v); }
    // Trimmed so that padding does not decide a comparison: a CPF key has 14 characters where a
    // CNPJ has 18.
    static QString get(ClientDataSet *ds, const char *campo) { return ds->fieldByName(QString::fromLatin1(campo))->asString().trimmed(); }
    QVariant scalar(const QString &sql) { return db->scalar(sql); }
    // Fills what a save needs to pass its checks. The city is a parameter so that a test can
    // supply one the lookup does not find.
    static void endereco(ClientDataSet *ds, const char *cidade = "CAMPINAS")
    {
        set(ds, "Fantasia", "LOJA NOVA");
        set(ds, "RazaoSocial", "LOJA NOVA LTDA");
        set(ds, "Endereco", "BARAO DE JAGUARA");
        set(ds, "Numero", "10");
        set(ds, "Cidade", cidade);
        set(ds, "Uf", "SP");
        set(ds, "Cep", "13015001");
        set(ds, "ClassificacaoFiscal", "353");
    }

    shell::TConfig salvo;
    test::ServerFixture f;
    // Initialised from `f`, so it must stay declared after it; members are built in declaration
    // order.
    db::ConnectionHandle db = f.connection();
    ui::RecordingMessageSink sink;
    // Joining the messages lets one comparison check their text, number and order; an empty string
    // means none was shown.
    std::string textos() const { return sink.texts().join(" | ").toStdString(); }
    QStringList titulos;
};

} // namespace

TEST_F(ClienteBasico, newPartyIsRegisteredWithItsContactAndBillingAddressAndTheRoutineReturnsEmpty)
{
    db->exec("UPDATE CLASSIFICACAOFISCAL SET Descricao = 'CONTRIBUINTE' WHERE ClassificaoFiscal = '353'");
    const QString r = chama("Inclusão", "11444777000161", [&](TForm_ClienteBasicoCadastro &d) {
        ClientDataSet *ds = d.ClientDataSet_Cliente;
        EXPECT_EQ(get(ds, "Cnpj"), "11.444.777/0001-61");   // the caller's digits laid out as a CNPJ
        EXPECT_EQ(get(ds, "Filial"), "02");
        EXPECT_EQ(get(ds, "Inscricao"), "ISENTO");
        endereco(ds);
        set(ds, "Endereco", "");
        // The street was emptied just before, so the one compared next can only come from this
        // call, looked up by CEP 13015001.
        d.Edit_CepExit();   // the postal directory fills the address and the pickup address
        EXPECT_EQ(get(ds, "Endereco"), "BARAO DE JAGUARA");
        EXPECT_EQ(get(d.ClientDataSet_Endereco, "Cep"), "13015001");
        // Only number and name are given here; the contact's type in the saved row is the `tipo`
        // passed to the routine.
        d.ClientDataSet_Contato->fieldByName("Contato")->setValue("(19)3232-1000");
        d.ClientDataSet_Contato->fieldByName("Nome")->setValue("PEDRO");
        QDir().mkpath(test::binDir() + "/shots");
        d.grab().save(test::binDir() + "/shots/ClienteBasicoCadastro.png");
        d.findChild<QPushButton *>("BitBtn_Gravar")->click();
    }, "TELEFONE DE COLETA", "Cadastro do Remetente");
    // Empty does not mean that nothing was stored: saving with this button writes the rows queried
    // below, yet no key is returned.
    EXPECT_EQ(r, "");
    EXPECT_EQ(titulos.join(" | "), "Cadastro do Remetente");
    EXPECT_EQ(textos(), "");
    // The test never sets the billing fields, so CAMPINAS and 10 were copied from the main
    // address. The substr drops the time and keeps the date.
    EXPECT_EQ(scalar("SELECT Filial || '/' || CobCidade || '/' || CobNumero || '/' || substr(Cadastro, 1, 10) FROM CLIENTE "
                     "WHERE Cnpj='11.444.777/0001-61'").toString(),
              "02/CAMPINAS/10/2026-06-01");
    EXPECT_EQ(scalar("SELECT TipoDeContato || '/' || Contato FROM CLIENTECONTATO WHERE Cnpj='11.444.777/0001-61'").toString(),
              "TELEFONE DE COLETA/(19)3232-1000");
    EXPECT_EQ(scalar("SELECT Endereco || '/' || Cidade FROM ClienteColeta WHERE Cnpj='11.444.777/0001-61'").toString(), "BARAO DE JAGUARA/CAMPINAS");
}

TEST_F(ClienteBasico, keyOfAnExistingClientSwitchesToItAndOkReturnsItsKey)
{
    const QString r = chama("Inclusão", "61.234.567/0001-17", [&](TForm_ClienteBasicoCadastro &d) {
        EXPECT_EQ(get(d.ClientDataSet_Cliente, "Fantasia"), "METALURGICA PAULISTA");
        // Unlike a save, confirming with this button hands the client's key back to the caller.
        d.findChild<QPushButton *>("BitBtn_Ok")->click();
    });
    EXPECT_EQ(r, "61.234.567/0001-17");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLIENTE WHERE Cnpj='61.234.567/0001-17'").toInt(), 1);

    // closing any other way returns nothing
    EXPECT_EQ(chama("Alteração", "61.234.567/0001-17", [](TForm_ClienteBasicoCadastro &d) { d.reject(); }), "");
}

TEST_F(ClienteBasico, unknownCityOrMissingClassificationStopsTheSaveAndNothingReachesTheServer)
{
    const QString r = chama("Inclusão", "11.444.777/0001-61", [&](TForm_ClienteBasicoCadastro &d) {
        ClientDataSet *ds = d.ClientDataSet_Cliente;
        endereco(ds, "CAMPINAS DO NORTE");
        // The classification is still 353 here, so the city is the only thing to refuse. The
        // dialog stays open, which lets the same row be corrected and tried again.
        d.BitBtn_GravarClick();
        EXPECT_EQ(textos(), "Cidade não localizada");
        set(ds, "ClassificacaoFiscal", "");
        set(ds, "Cidade", "CAMPINAS");
        d.BitBtn_GravarClick();
        // The city message is still in the sink, hence last() and not the whole text.
        EXPECT_EQ(sink.texts().last(), "Infome a Classificacao Fiscal deste Cliente");
        d.reject();
    });
    EXPECT_EQ(r, "");
    EXPECT_TRUE(scalar("SELECT Cnpj FROM CLIENTE WHERE Cnpj='11.444.777/0001-61'").isNull());
}

TEST_F(ClienteBasico, cpfKeysAndTheirChecks)
{
    // three digits are padded to eleven; such a CPF is wrong and the branch refuses wrong keys
    chama("Inclusão", "123", [&](TForm_ClienteBasicoCadastro &d) {
        EXPECT_EQ(get(d.ClientDataSet_Cliente, "Cnpj"), "000.000.001-23");
        // "123" becomes 00000000123 and then 000.000.001-23. The complaint is already there before
        // the callback touches anything, so the key is checked on opening.
        EXPECT_EQ(textos(), "Cnpj/Cpf do Remetente não é válido!");
        d.reject();
    });
    sink.clear();
    // a CPF's registration other than "ISENTO" goes through the state check
    chama("Inclusão", "52998224725", [&](TForm_ClienteBasicoCadastro &d) {
        ClientDataSet *ds = d.ClientDataSet_Cliente;
        EXPECT_EQ(get(ds, "Cnpj"), "529.982.247-25");
        endereco(ds);
        set(ds, "Inscricao", "110.042.490.115");
        d.BitBtn_GravarClick();
        EXPECT_EQ(textos(), "Inscrição inválida para o Estado SP");
        d.reject();
    });
    EXPECT_TRUE(scalar("SELECT Cnpj FROM CLIENTE WHERE Cnpj='529.982.247-25'").isNull());
}


TEST_F(ClienteBasico, aClientWithoutContactIsShownReadyForOkAndTypingItsNumberAddsOne)
{
    db->exec("DELETE FROM CLIENTECONTATO WHERE Cnpj='45.789.123/0001-91'");
    // With a classification in place, the save further down is not stopped for lack of one.
    db->exec("UPDATE CLIENTE SET ClassificacaoFiscal='353' WHERE Cnpj='45.789.123/0001-91'");
    EXPECT_EQ(chama("Alteração", "45.789.123/0001-91", [&](TForm_ClienteBasicoCadastro &d) {
                  auto *ok = d.findChild<QPushButton *>("BitBtn_Ok");
                  EXPECT_TRUE(ok->isEnabled());
                  EXPECT_TRUE(d.findChild<QPushButton *>("BitBtn_Fechar")->isEnabled());
                  ok->click();
              }),
              "45.789.123/0001-91");

    chama("Alteração", "45.789.123/0001-91", [&](TForm_ClienteBasicoCadastro &d) {
        const auto digita = [&d](const char *nome, const char *texto) {
            auto *e = d.findChild<QLineEdit *>(QString::fromLatin1(nome));
            // Typing has to begin at the start of the field for the digits to fall into its mask:
            // 1132321000 becomes (11)3232-1000.
            e->setCursorPosition(0);
            QTest::keyClicks(e, QString::fromLatin1(texto));
        };
        digita("DBEdit_ContatoNome", "ANA");
        EXPECT_FALSE(d.findChild<QPushButton *>("BitBtn_Ok")->isEnabled());   // something is being typed
        digita("DBEdit_Contato", "1132321000");
        d.findChild<QPushButton *>("BitBtn_Gravar")->click();
    });
    EXPECT_EQ(textos(), "");
    // No contact type was passed this time, so TELEFONE COMERCIAL is the dialog's own default.
    EXPECT_EQ(scalar("SELECT TipoDeContato || '/' || Contato || '/' || Nome FROM CLIENTECONTATO WHERE Cnpj='45.789.123/0001-91'")
                  .toString()
                  .toStdString(),
              "TELEFONE COMERCIAL/(11)3232-1000/ANA");
}

TEST_F(ClienteBasico, ctrlKCapturesTheDialog)
{
    QStringList capturas;
    // The hook is shared and its replacement refers to a local list, so the old one must be back
    // before this test ends.
    const auto antes = ui::screenHooks().capture;
    ui::screenHooks().capture = [&](QWidget *, const QString &titulo) { capturas << titulo; };
    chama("Alteração", "61.234.567/0001-17", [&](TForm_ClienteBasicoCadastro &d) {
        // The key goes to a button, not to the dialog, which shows that the shortcut works from a
        // focused control.
        QTest::keyClick(d.findChild<QPushButton *>("BitBtn_Ok"), Qt::Key_K, Qt::ControlModifier);
        d.reject();
    }, {}, "Cadastro do Destinatário");
    ui::screenHooks().capture = antes;
    EXPECT_EQ(capturas.join(" | ").toStdString(), "Form_ClienteBasicoCadastro - Cadastro do Destinatário");
}

TEST_F(ClienteBasico, openingTheClassificationsListDoesNotSaveTheClient)
{
    // leaving the classification saves the client; opening its list to choose one is not leaving it
    const QString r = chama("Inclusão", "11.444.777/0001-61", [&](TForm_ClienteBasicoCadastro &d) {
        endereco(d.ClientDataSet_Cliente);
        set(d.ClientDataSet_Cliente, "ClassificacaoFiscal", "");
        QWidget *lista = d.findChild<QWidget *>(QStringLiteral("DBComboBox_ClassificacaoFiscal"));
        // A failed ASSERT leaves only the callback; the checks after `chama` still run.
        ASSERT_NE(lista, nullptr);
        // This is the event Qt sends when a control loses focus to a popup, built by hand so that
        // no list has to open.
        QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(lista, &popup);
        // The classification is empty, so an attempted save would have raised its message; silence
        // shows that none was tried.
        EXPECT_EQ(textos(), "");
        EXPECT_TRUE(d.ClientDataSet_Cliente->isEditing());
        d.reject();
    });
    EXPECT_EQ(r, "");
    EXPECT_TRUE(scalar("SELECT Cnpj FROM CLIENTE WHERE Cnpj='11.444.777/0001-61'").isNull());
}
