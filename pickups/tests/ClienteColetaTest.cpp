/*
 * Plays a clerk at two modal dialogs, one that registers a pickup client and one that looks a
 * client up, against a test server with its own database. Two helpers, cadastra and pesquisa, open
 * a dialog through its public function, hand it to a lambda that types and clicks, and return the
 * key a caller would get. The checks then look at three places: the dialog's datasets, the
 * messages caught by a recording sink, and the stored rows read straight by SQL. The configuration
 * and the brokers are process-wide, so SetUp installs them and TearDown must put them back.
 */
#include "appserver/db/Database.h"
#include "pickups/ClienteColeta.h"
#include "pickups/ConsultaClienteColeta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::pickups;
using data::ClientDataSet;

namespace {

// gtest builds a new object of this class for every test, so the server, the sink and the list of
// titles start afresh each time. What lives outside the object, the shell configuration and the
// two brokers, needs the explicit undoing in TearDown.
class ClientesDaColeta : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The copy has to come before the first write to shell::Config(), because TearDown
        // restores from it. Taken later, it would carry branch 02 into whatever test runs next in
        // the process.
        salvo = shell::Config();
        shell::Config().Filial = QStringLiteral("02");
        aceitaCnpjErrado("NAO");
        // New rows are stamped from this clock: the first test expects Cadastro to be 2026-06-01,
        // whatever the day of the run.
        f.setClock(QDateTime(QDate(2026, 6, 1), QTime(8, 0)));
        DefineBrokersDosClientesDaColeta(&f.broker(remote::identity::Coleta), &f.broker(remote::identity::Licenca));
        // completa writes classification 353 into each row it fills, so that code gets a known
        // description here before any dialog opens.
        db->exec("UPDATE CLASSIFICACAOFISCAL SET Descricao = 'CONTRIBUINTE' WHERE ClassificaoFiscal = '353'");
    }
    void TearDown() override
    {
        // The brokers belong to f, which is destroyed after TearDown has run. Clearing the
        // pointers here keeps the dialogs' code from holding on to brokers that are gone.
        DefineBrokersDosClientesDaColeta(nullptr, nullptr);
        shell::Config() = salvo;
    }
    // the session's setting and the stored one the server reads agree
    void aceitaCnpjErrado(const char *valor)
    {
        shell::Config().AceitaCnpjErrado = QString::fromLatin1(valor);
        // There is no WHERE, so every company row gets the value and it does not matter which of
        // them the server consults.
        db->exec(QStringLiteral("UPDATE EMPRESA SET AceitaCnpjErrado='%1'").arg(QLatin1String(valor)));
    }
    // Opens the registration dialog and returns what its caller would receive: the client's key,
    // or an empty string when nothing was chosen. The lambda has to finish the dialog itself, by a
    // button, a key or reject(), as the result is read right after it returns. Note the order:
    // titulo comes last here, but before pesquisa in the call below.
    QString cadastra(const QString &modo, const QString &valor, const QString &tipo, const QString &pesquisa,
                     const std::function<void(TForm_ClienteColeta &)> &dirige, const QString &titulo = {})
    {
        ui::ScopedModalRunner runner([&](QDialog &d) {
            titulos << d.windowTitle();
            // A cast to a reference throws std::bad_cast on a mismatch, so a dialog of another
            // type fails the test at once instead of being driven through a bad pointer.
            dirige(dynamic_cast<TForm_ClienteColeta &>(d));
            return d.result();
        });
        return CadastraClienteDaColeta(modo, valor, tipo, titulo, pesquisa);
    }
    // The counterpart of cadastra for the look-up dialog. Both flags are the words SIM and NAO:
    // edita opens the pickup address for changes and shows BitBtn_Mesmo, while aguarda keeps the
    // list closed until the search button is clicked.
    QString pesquisa(const QString &campo, const QString &texto, const QString &edita, const QString &aguarda,
                     const std::function<void(TForm_ConsultaClienteColeta &)> &dirige)
    {
        ui::ScopedModalRunner runner([&](QDialog &d) {
            titulos << d.windowTitle();
            dirige(dynamic_cast<TForm_ConsultaClienteColeta &>(d));
            return d.result();
        });
        return PesquisaClienteDaColeta(campo, texto, {}, edita, aguarda);
    }
    // Writes to the field and not to the box on the screen, so no exit handler runs. Tests that
    // depend on one, such as Edit_CepExit, call it themselves afterwards, and those that change an
    // existing row call edit() first.
    static void set(ClientDataSet *ds, const char *campo, const QVariant &v) { ds->fieldByName(QString::fromLatin1(campo))->setValue(v); }
    static QString get(ClientDataSet *ds, const char *campo) { return ds->fieldByName(QString::fromLatin1(campo))->asString().trimmed(); }
    // Fills the main address and the names, but leaves out Cnpj and Inscricao, which are what the
    // tests vary. It overwrites Fantasia and RazaoSocial, so a seeded value has to be checked
    // before this is called.
    static void completa(ClientDataSet *ds)
    {
        set(ds, "Fantasia", "LOJA NOVA");
        set(ds, "RazaoSocial", "LOJA NOVA LTDA");
        set(ds, "TipoDeEndereco", "RUA");
        set(ds, "Endereco", "BARAO DE JAGUARA");
        set(ds, "Numero", "10");
        set(ds, "Bairro", "CENTRO");
        set(ds, "Cidade", "CAMPINAS");
        set(ds, "Uf", "SP");
        set(ds, "Cep", "13015001");
        set(ds, "ClassificacaoFiscal", "353");
    }
    // QPushButton::click() does nothing while the button is disabled, just as for a user. The name
    // must be the widget's object name exactly, because findChild gives null for an unknown one.
    static void clica(QWidget &d, const char *botao) { d.findChild<QPushButton *>(QString::fromLatin1(botao))->click(); }
    // Reads the database past the dialogs and their datasets, so it shows what was really stored
    // and not what a screen still holds.
    QString sql(const QString &s) { return db->scalar(s).toString().trimmed(); }
    // The sink gathers messages until it is cleared, so this covers every dialog opened so far in
    // the test. An empty string means that none has spoken.
    std::string textos() const { return sink.texts().join(" | ").toStdString(); }
    static void foto(QWidget &d, const char *nome)
    {
        // mkpath also succeeds when the folder is already there. The result of save() is not
        // looked at: the picture is for a person to view and cannot fail a test.
        QDir().mkpath(test::binDir() + "/shots");
        d.grab().save(test::binDir() + "/shots/" + nome + ".png");
    }

    shell::TConfig salvo;
    test::ServerFixture f;
    // Members are built in the order they are declared, so f must stay above db, which is
    // initialised from it. Destruction runs the other way and lets go of the connection before the
    // server.
    db::ConnectionHandle db = f.connection();
    ui::RecordingMessageSink sink;
    QStringList titulos;
};

} // namespace

// Runs a whole registration for each kind of value a caller can start from: a key, a telephone, a
// trade name, a company name, or nothing. The cases share one database, so each has a key of its
// own.
TEST_F(ClientesDaColeta, newClientIsSeededByTheCallersKindAndEverySaveCopiesTheMainAddressToBilling)
{
    // One caller: what it passes in, what the new row must show on opening, and what the database
    // must hold after the save. A null cnpj means that the value passed was already the key.
    struct Caso {
        const char *valor, *tipoDeContato, *pesquisa;
        const char *cnpj;                                   // key typed when the seed is not one
        const char *cnpjVisto, *fantasia, *razao, *contato; // what the new row holds on opening
        bool cnpjSomenteLeitura;
        const char *tipoGravado, *inscricao, *classificacao;
    };
    // Take the second row: the telephone lands in the contact and leaves Cnpj empty, so a key is
    // typed, and the contact is stored under the caller's kind. In the first row the value is
    // itself the key, so the box is read-only.
    const Caso casos[] = {
        {"123.456.789-01", "", "CNPJ", nullptr, "123.456.789-01", "", "", "", true, "", "ISENTO", "357"},
        {"(19)3344-5566", "TELEFONE DE COLETA", "TELEFONE", "11.444.777/0001-61", "", "", "", "(19)3344-5566", false,
         "TELEFONE DE COLETA", "ISENTO", "353"},
        {"LOJA DO ZE", "", "FANTASIA", "22.333.444/0001-81", "", "LOJA DO ZE", "", "", false, "", "ISENTO", "353"},
        {"LOJA DO ZE LTDA", "", "RAZÃO SOCIAL", "06.990.590/0001-23", "", "", "LOJA DO ZE LTDA", "", false, "", "ISENTO", "353"},
        {"", "", "Fornecedor", "34.028.316/0001-03", "", "", "", "", false, "", "ISENTO", "353"},
    };
    aceitaCnpjErrado("SIM");   // the CPF of the caller's example has wrong check digits
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.pesquisa);
        // Filled inside the lambda, since the key comes from the seed in one case and from the
        // keyboard in the others. It is needed out here to compare with the returned value and to
        // find the stored row.
        QString chave;
        const QString r = cadastra("Inclusão", QString::fromUtf8(c.valor), QString::fromUtf8(c.tipoDeContato), QString::fromUtf8(c.pesquisa),
                                   [&](TForm_ClienteColeta &d) {
            ClientDataSet *ds = d.ClientDataSet_Cliente;
            auto *cnpj = d.findChild<ui::DBEdit *>("DBEdit_Cnpj");
            EXPECT_EQ(get(ds, "Cnpj"), c.cnpjVisto);
            EXPECT_EQ(get(ds, "Fantasia"), c.fantasia);
            EXPECT_EQ(get(ds, "RazaoSocial"), c.razao);
            EXPECT_EQ(get(ds, "Filial"), "02");
            EXPECT_EQ(get(ds, "Ativo"), "SIM");
            EXPECT_EQ(ds->fieldByName("Cadastro")->asDateTime().date(), QDate(2026, 6, 1));
            EXPECT_EQ(cnpj->isReadOnly(), c.cnpjSomenteLeitura);
            // A formatted CPF such as 123.456.789-01 has 14 characters, while an empty key has 0.
            // So the right side is true for the first case alone, and the other cases must not
            // open with the CPF mask.
            EXPECT_EQ(cnpj->editMask().source().startsWith("999.999.999-99"), QByteArray(c.cnpjVisto).size() == 14);
            // With no telephone passed there may be no contact row at all, and that counts as an
            // empty contact instead of reading a field without a row.
            EXPECT_EQ(d.ClientDataSet_Contato->isEmpty() ? QString() : get(d.ClientDataSet_Contato, "Contato"), c.contato);
            if (c.cnpj) {
                cnpj->setFocus();
                cnpj->setValue(QString::fromLatin1(c.cnpj));
                // Called by hand with the typed text, because setting a value and clicking by code
                // do not make the focus leave the box.
                d.Edit_CnpjExit(QString::fromLatin1(c.cnpj));
            }
            // Read after the exit handler, when the row holds its final key whether seeded or
            // typed.
            chave = get(ds, "Cnpj");
            completa(ds);
            set(ds, "Inscricao", "");
            EXPECT_FALSE(d.findChild<QPushButton *>("BitBtn_Ok")->isEnabled());   // nothing saved yet
            clica(d, "BitBtn_Gravar");
            EXPECT_TRUE(d.findChild<QPushButton *>("BitBtn_Ok")->isEnabled()) << textos();
            clica(d, "BitBtn_Ok");
        });
        EXPECT_EQ(r, chave);
        EXPECT_EQ(textos(), "");
        const QString onde = QStringLiteral(" FROM CLIENTE WHERE Cnpj='%1'").arg(chave);
        // Inscricao was sent blank and must come back as ISENTO. completa wrote 353 each time, yet
        // the row with a CPF must be stored with 357, so the save has the last word on the
        // classification.
        EXPECT_EQ(sql("SELECT Inscricao || '/' || ClassificacaoFiscal" + onde), QString::fromUtf8(c.inscricao) + '/' + c.classificacao);
        // Nothing in the test writes a Cob field, so these values can only have come from the main
        // address during the save.
        EXPECT_EQ(sql("SELECT CobTipoDeEndereco || '/' || CobEndereco || '/' || CobNumero || '/' || CobBairro || '/' || CobCidade || '/' || "
                      "CobUf || '/' || CobCep" + onde),
                  "RUA/BARAO DE JAGUARA/10/CENTRO/CAMPINAS/SP/13015001");
        EXPECT_EQ(sql("SELECT Filial || '/' || Ativo" + onde), "02/SIM");
        EXPECT_EQ(sql(QStringLiteral("SELECT TipoDeContato FROM CLIENTECONTATO WHERE Cnpj='%1'").arg(chave)), c.tipoGravado);
    }
    // No title was passed, so this is the dialog's own default; the next test passes one and
    // expects it instead.
    EXPECT_EQ(titulos.first(), "Cadastro de Clientes");
}

// Leaves a filled-in registration by the close button and then by the Escape key. Both must return
// an empty key and write nothing, which is also why the two rounds can use the same Cnpj.
TEST_F(ClientesDaColeta, cancelAndEscapeReturnNothingAndSaveNothing)
{
    const std::function<void(TForm_ClienteColeta &)> formas[] = {
        [](TForm_ClienteColeta &d) { clica(d, "BitBtn_Fechar"); },
        [](TForm_ClienteColeta &d) {
            // sendEvent delivers before it returns, so the dialog already has its result when the
            // lambda ends and the runner reads it.
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&d, &esc);
        },
    };
    for (const auto &forma : formas) {
        const QString r = cadastra("Inclusão", "11.444.777/0001-61", "", "CNPJ", [&](TForm_ClienteColeta &d) {
            completa(d.ClientDataSet_Cliente);
            forma(d);
        }, "Inclusão de Remetente");
        EXPECT_EQ(r, "");
    }
    EXPECT_EQ(sql("SELECT COUNT(*) FROM CLIENTE WHERE Cnpj='11.444.777/0001-61'"), "0");
    EXPECT_EQ(titulos.join(" | "), "Inclusão de Remetente | Inclusão de Remetente");
}

TEST_F(ClientesDaColeta, changeReadsTheClientWithItsPickupAddressAndAnyOtherModeOpensEmpty)
{
    const QString r = cadastra("Alteração", "77.889.900/0001-66", "TELEFONE DE COLETA", "", [&](TForm_ClienteColeta &d) {
        EXPECT_EQ(get(d.ClientDataSet_Cliente, "Fantasia"), "100% ALGODAO");
        EXPECT_EQ(get(d.ClientDataSet_Endereco, "ColetaComplemento"), "PORTARIA 2");
        EXPECT_EQ(d.ClientDataSet_Contato->recordCount(), 2);
        // the caller's kind of contact is shown; an e-mail is shown without the telephone mask
        auto *fone = d.findChild<ui::DBEdit *>("DBEdit_Contato");
        // The client has two contacts, and the current one on opening must be the kind the caller
        // named. Moving to the other with locate() changes what the bound box shows, so the same
        // widget is checked twice.
        EXPECT_EQ(get(d.ClientDataSet_Contato, "TipoDeContato"), "TELEFONE DE COLETA");
        EXPECT_EQ(fone->value(), "(19)3232-4545");
        d.ClientDataSet_Contato->locate("TipoDeContato", "E-MAIL COLETA");
        EXPECT_EQ(fone->value().trimmed(), "expedicao@cemporcentoalgodao.com.br");
        EXPECT_TRUE(d.findChild<ui::DBEdit *>("DBEdit_Cnpj")->isReadOnly());
        foto(d, "ClienteColeta");
        clica(d, "BitBtn_Ok");
    });
    EXPECT_EQ(r, "77.889.900/0001-66");

    // Consulta is neither of the two modes handled by name, so no client is read and the Ok button
    // stays disabled. The click therefore does nothing, and reject() is what ends the dialog.
    EXPECT_EQ(cadastra("Consulta", "", "", "CNPJ", [&](TForm_ClienteColeta &d) {
        EXPECT_TRUE(d.ClientDataSet_Cliente->isEmpty());
        EXPECT_FALSE(d.findChild<QPushButton *>("BitBtn_Ok")->isEnabled());
        clica(d, "BitBtn_Ok");
        d.reject();
    }), "");
}

TEST_F(ClientesDaColeta, wrongStateRegistrationStopsTheSaveBeforeAnythingReachesTheServer)
{
    struct Caso { const char *inscricao, *uf; bool grava; };
    // The first and third numbers are for the same state and differ in the last digit alone, 5
    // against 4, so the refusal rests on the check digit and not on length or format.
    const Caso casos[] = {{"110042490115", "SP", false}, {"0623079040082", "MG", false}, {"110042490114", "SP", true}};
    const char *chaves[] = {"11.444.777/0001-61", "22.333.444/0001-81", "06.990.590/0001-23"};
    for (int i = 0; i < 3; ++i) {
        const Caso &c = casos[i];
        // Without this, messages.first() below could be the message of an earlier case.
        sink.clear();
        cadastra("Inclusão", QString::fromLatin1(chaves[i]), "", "CNPJ", [&](TForm_ClienteColeta &d) {
            completa(d.ClientDataSet_Cliente);
            set(d.ClientDataSet_Cliente, "Uf", c.uf);
            set(d.ClientDataSet_Cliente, "Inscricao", c.inscricao);
            clica(d, "BitBtn_Gravar");
            // A refused save leaves the row in edit, with the typed values still there to correct;
            // an accepted one has posted it. The reject() that follows does not undo the third
            // case, whose row is counted below.
            EXPECT_EQ(d.ClientDataSet_Cliente->isEditing(), !c.grava);
            d.reject();
        });
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE Cnpj='%1'").arg(QLatin1String(chaves[i]))), c.grava ? "1" : "0");
        if (!c.grava) {
            ASSERT_FALSE(sink.messages.isEmpty());
            EXPECT_EQ(sink.messages.first().text, QStringLiteral("Inscrição inválida para o Estado ") + c.uf);
            EXPECT_EQ(sink.messages.first().icon, ui::MessageIcon::Error);
        }
    }
}

TEST_F(ClientesDaColeta, cancelledStreetLookUpLeavesBothAddressesAsTheyWere)
{
    cadastra("Alteração", "77.889.900/0001-66", "", "", [&](TForm_ClienteColeta &d) {
        // consultaRua stands for the street search and hands back six values by reference. This
        // one blanks them all and returns false, so a dialog that copied them without looking at
        // the result would wipe the address.
        d.consultaRua = [](QString &t, QString &r, QString &b, QString &c, QString &u, QString &cep) {
            t = r = b = c = u = cep = QString();
            return false;
        };
        d.ClientDataSet_Cliente->edit();
        clica(d, "BitBtn_Rua");
        clica(d, "BitBtn_EnderecoColeta");
        EXPECT_EQ(get(d.ClientDataSet_Cliente, "Endereco"), "ANDRADE NEVES");
        EXPECT_EQ(get(d.ClientDataSet_Cliente, "Cep"), "13013160");
        EXPECT_EQ(get(d.ClientDataSet_Endereco, "Endereco"), "ANDRADE NEVES");
        // The pickup code is stored with a hyphen and the main one without. Both must keep their
        // own form, which shows that the cancelled search rewrote neither.
        EXPECT_EQ(get(d.ClientDataSet_Endereco, "Cep"), "13013-160");

        // a street chosen fills the main address and, from its postal code, the pickup one that followed it
        d.consultaRua = [](QString &t, QString &r, QString &b, QString &c, QString &u, QString &cep) {
            t = "RUA", r = "BARAO DE JAGUARA", b = "CENTRO", c = "CAMPINAS", u = "SP", cep = "13015001";
            return true;
        };
        clica(d, "BitBtn_Rua");
        EXPECT_EQ(get(d.ClientDataSet_Cliente, "Endereco"), "BARAO DE JAGUARA");
        d.reject();
    });
}

// The pickup address follows the main one while it is empty or still equal to it, and is left
// alone once it differs. The first dialog covers the address that differs, the second the one that
// follows.
TEST_F(ClientesDaColeta, newMainPostalCodeFillsAnEmptyPickupAddressAndLeavesADifferentOneAlone)
{
    // a pickup address of the client's own
    cadastra("Alteração", "77.889.900/0001-66", "", "", [&](TForm_ClienteColeta &d) {
        d.ClientDataSet_Cliente->edit();
        d.ClientDataSet_Endereco->edit();
        set(d.ClientDataSet_Endereco, "Endereco", "RUA DO DEPOSITO");
        set(d.ClientDataSet_Endereco, "Cep", "99999999");
        // Posted before the main postal code changes, so that the exit handler finds a pickup
        // address already different from the main one.
        d.ClientDataSet_Endereco->post();
        set(d.ClientDataSet_Cliente, "Cep", "13015001");
        d.Edit_CepExit();
        EXPECT_EQ(get(d.ClientDataSet_Cliente, "Endereco"), "BARAO DE JAGUARA");
        EXPECT_EQ(get(d.ClientDataSet_Endereco, "Endereco"), "RUA DO DEPOSITO");
        EXPECT_EQ(get(d.ClientDataSet_Endereco, "Cep"), "99999999");
        d.reject();
    });
    cadastra("Inclusão", "11.444.777/0001-61", "", "CNPJ", [&](TForm_ClienteColeta &d) {
        // This dialog is really shown, unlike the others here, because the steps below depend on
        // the focus moving from box to box.
        d.show();
        QApplication::processEvents();
        // Types key by key into a box after giving it the focus. Taking the focus is also what
        // makes the previous box be left, so the order of the calls matters: the postal code is
        // acted on when DBEdit_Numero is entered.
        const auto digita = [&](const char *caixa, const char *texto) {
            auto *e = d.findChild<QLineEdit *>(QString::fromLatin1(caixa));
            e->setFocus();
            QApplication::processEvents();
            QTest::keyClicks(e, QString::fromLatin1(texto));
        };
        // typed as the user does: the postal code fills both addresses, the number goes to the pickup one too
        digita("DBEdit_Fantasia", "LOJA NOVA");
        digita("DBEdit_Cep", "13015001");
        digita("DBEdit_Numero", "10");
        EXPECT_EQ(get(d.ClientDataSet_Endereco, "Endereco"), "BARAO DE JAGUARA");
        EXPECT_EQ(get(d.ClientDataSet_Endereco, "Cep"), "13015001");
        // Ten bare digits go in and the mask supplies the rest: 1932321000 is stored as
        // (19)3232-1000. No kind of contact was passed, so it is saved as TELEFONE COMERCIAL.
        digita("DBEdit_Contato", "1932321000");
        digita("DBEdit_ContatoNome", "PEDRO");
        // still equal to the main address: it follows the next correction too
        set(d.ClientDataSet_Cliente, "Cep", "13013160");
        d.Edit_CepExit();
        EXPECT_EQ(get(d.ClientDataSet_Endereco, "Endereco"), "ANDRADE NEVES");
        clica(d, "BitBtn_Gravar");
        clica(d, "BitBtn_Ok");
    });
    // The street and the postal code are those of the second correction, while the number 10 typed
    // before it is kept.
    EXPECT_EQ(sql("SELECT Endereco || '/' || Numero || '/' || Cep FROM ClienteColeta WHERE Cnpj='11.444.777/0001-61'"),
              "ANDRADE NEVES/10/13013160");
    EXPECT_EQ(sql("SELECT TipoDeContato || '/' || Contato FROM CLIENTECONTATO WHERE Cnpj='11.444.777/0001-61'"),
              "TELEFONE COMERCIAL/(19)3232-1000");
}

// SetUp left the setting at NAO, so a key with a wrong check digit, 62 where 61 is right, must be
// stopped twice: by the dialog, and by the server when a row arrives without passing through the
// dialog.
TEST_F(ClientesDaColeta, wrongKeyIsRefusedOnTheScreenAndByTheServerWhenTheCompanyDoesNotAcceptIt)
{
    cadastra("Inclusão", "11.444.777/0001-62", "", "CNPJ", [&](TForm_ClienteColeta &d) {
        completa(d.ClientDataSet_Cliente);
        clica(d, "BitBtn_Gravar");
        EXPECT_TRUE(d.ClientDataSet_Cliente->isEditing());
        d.reject();
    });
    EXPECT_EQ(textos(), "Cnpj/Cpf do Remetente não é válido!");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM CLIENTE WHERE Cnpj='11.444.777/0001-62'"), "0");

    // the same row sent without the dialog
    const auto envia = [&](const char *cnpj) {
        ClientDataSet ds;
        ds.setRemoteServer(&f.broker(remote::identity::Coleta));
        ds.setProviderName("DataSetProvider_ClienteCol");
        // The condition is there to bring the columns without any client, so that the appended row
        // is the only one sent.
        ds.setCommandText("Select Cnpj, Filial, Fantasia, RazaoSocial From CLIENTE where Cnpj is null");
        ds.open();
        ds.append();
        set(&ds, "Cnpj", cnpj);
        set(&ds, "Fantasia", "DIRETO");
        ds.post();
        // A refused key comes out of here as a RemoteError, while an accepted row gives 0.
        return ds.applyUpdates(0);
    };
    EXPECT_THROW(envia("11.444.777/0001-62"), data::RemoteError);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM CLIENTE WHERE Cnpj='11.444.777/0001-62'"), "0");
    EXPECT_EQ(envia("11.444.777/0001-61"), 0);
    aceitaCnpjErrado("SIM");
    // The same kind of wrong key passes once the company accepts them, so the refusal above came
    // from the setting and not from the shape of the row.
    EXPECT_EQ(envia("22.333.444/0001-00"), 0);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM CLIENTE WHERE Cnpj IN ('11.444.777/0001-61', '22.333.444/0001-00')"), "2");
}

TEST_F(ClientesDaColeta, lookUpByNameListsAtOnceOrWaitsAndIncrementalFindsTheTextAnywhere)
{
    const QString r = pesquisa("FANTASIA", "DIST", "NAO", "NAO", [&](TForm_ConsultaClienteColeta &d) {
        EXPECT_EQ(d.ClientDataSet_Cliente->recordCount(), 1);
        EXPECT_EQ(get(d.ClientDataSet_Cliente, "Cnpj"), "45.789.123/0001-91");
        EXPECT_EQ(d.Label_Encontrados->text(), "Encontrado 1 Clientes");
        // isVisibleTo asks whether the button would show if the dialog did. A plain isVisible() is
        // false for every child of a window that is not on the screen.
        EXPECT_FALSE(d.findChild<QPushButton *>("BitBtn_Mesmo")->isVisibleTo(&d));
        EXPECT_TRUE(d.findChild<ui::DBEdit *>("DBEdit_ColetaEndereco")->isReadOnly());
        EXPECT_TRUE(d.findChild<ui::DBEdit *>("DBEdit_Fantasia")->isReadOnly());
        clica(d, "BitBtn_Ok");
    });
    EXPECT_EQ(r, "45.789.123/0001-91");
    EXPECT_EQ(titulos.last(), "Consulta de Clientes");

    pesquisa("FANTASIA", "ALGODAO", "SIM", "SIM", [&](TForm_ConsultaClienteColeta &d) {
        EXPECT_FALSE(d.ClientDataSet_Cliente->active());   // waits for "Pesquisar"
        // The text passed in is ALGODAO, but the client is called 100% ALGODAO. A plain search
        // compares from the start of the name and finds nothing; the incremental one further down
        // finds it in the middle.
        d.Button_Pesquisar->click();
        EXPECT_EQ(textos(), "Cliente não Encontrado");       // no name begins with it
        // A search without result empties the box, so the text has to be typed again before the
        // next one.
        EXPECT_EQ(d.MaskEdit_Pesquisar->value().trimmed(), "");
        d.MaskEdit_Pesquisar->setValue("ALGODAO");
        d.CheckBox_Incremental->setChecked(true);
        d.Button_Pesquisar->click();
        EXPECT_EQ(get(d.ClientDataSet_Cliente, "Fantasia"), "100% ALGODAO");
        d.MaskEdit_Pesquisar->setValue("AL");
        d.Button_Pesquisar->click();   // too short: the result stays
        EXPECT_EQ(get(d.ClientDataSet_Cliente, "Fantasia"), "100% ALGODAO");
        d.reject();
    });
    EXPECT_EQ(sink.texts().last(), "Para efetuar uma pesquisa, digite no minimo 3 ou mais caracteres!");
}

TEST_F(ClientesDaColeta, lookUpByTelephoneFindsOnlyPickupContactsAndTypedWildcardsAreLiteral)
{
    // Gives another client the very same number under a commercial kind. If the search did not
    // look at the kind of contact, it would list two clients instead of one.
    db->exec("INSERT INTO CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Nome) VALUES "
             "('61.234.567/0001-17', 'TELEFONE COMERCIAL', '(19)3232-4545', 'RECEPCAO')");
    for (bool incremental : {false, true}) {
        pesquisa("TELEFONE", "(19)3232-4545", "NAO", "SIM", [&](TForm_ConsultaClienteColeta &d) {
            d.CheckBox_Incremental->setChecked(incremental);
            d.MaskEdit_Pesquisar->setValue("(19)3232-4545");
            d.Button_Pesquisar->click();
            EXPECT_EQ(d.ClientDataSet_Cliente->recordCount(), 1);
            EXPECT_EQ(get(d.ClientDataSet_Cliente, "Cnpj"), "77.889.900/0001-66");
            d.reject();
        });
    }
    struct Caso { const char *texto; bool incremental; int achados; };
    // In an SQL LIKE, % and _ match other characters: %ALGODAO would find 100% ALGODAO and J_SE
    // would find JOSE DA SILVA. Both must give 0 here, while the real percent sign in 100% and 00%
    // must still be found.
    for (const Caso &c : {Caso{"100%", false, 1}, Caso{"%ALGODAO", false, 0}, Caso{"J_SE", false, 0}, Caso{"00%", true, 1}}) {
        pesquisa("FANTASIA", QString::fromLatin1(c.texto), "NAO", "SIM", [&](TForm_ConsultaClienteColeta &d) {
            d.CheckBox_Incremental->setChecked(c.incremental);
            d.MaskEdit_Pesquisar->setValue(QString::fromLatin1(c.texto));
            d.Button_Pesquisar->click();
            // A search that finds nothing may leave the dataset closed, and that counts as 0
            // instead of asking a closed dataset for its count.
            EXPECT_EQ(d.ClientDataSet_Cliente->active() ? d.ClientDataSet_Cliente->recordCount() : 0, c.achados) << c.texto;
            d.reject();
        });
    }
}

// The search is by CNPJ, but 11 digits make a CPF. The box must show them again as 123.456.789-09,
// the form in which the key is stored, or the client would not be found.
TEST_F(ClientesDaColeta, cpfTypedIntoTheCnpjMaskIsSearchedAsACpf)
{
    const QString r = pesquisa("CNPJ", "", "NAO", "SIM", [&](TForm_ConsultaClienteColeta &d) {
        d.MaskEdit_Pesquisar->setValue("12345678909");
        d.Button_Pesquisar->click();
        EXPECT_EQ(d.MaskEdit_Pesquisar->value(), "123.456.789-09");
        clica(d, "BitBtn_Ok");
    });
    EXPECT_EQ(r, "123.456.789-09");
}

TEST_F(ClientesDaColeta, pickupAddressSavedFromTheLookUpStaysWhenTheDialogIsCancelled)
{
    sink.answerYes();
    const QString r = pesquisa("RAZÃO SOCIAL", "TECIDOS", "SIM", "NAO", [&](TForm_ConsultaClienteColeta &d) {
        ASSERT_EQ(get(d.ClientDataSet_Cliente, "Cnpj"), "33.445.566/0001-86");
        EXPECT_TRUE(d.findChild<QPushButton *>("BitBtn_Mesmo")->isVisibleTo(&d));
        EXPECT_FALSE(d.findChild<ui::DBEdit *>("DBEdit_ColetaEndereco")->isReadOnly());
        EXPECT_TRUE(d.findChild<ui::DBEdit *>("DBEdit_RazaoSocial")->isReadOnly());
        // Asks the question that answerYes() settles, then copies the client's address to the
        // pickup one and saves it at once. That is why the row is in the database although the
        // dialog is closed without a choice and returns nothing.
        clica(d, "BitBtn_Mesmo");
        foto(d, "ConsultaClienteColeta");
        // a cancelled street look-up leaves it as it is
        d.consultaRua = [](QString &, QString &, QString &, QString &, QString &, QString &) { return false; };
        clica(d, "BitBtn_ConsultaEndereco");
        EXPECT_FALSE(d.ClientDataSet_Endereco->isEditing());
        clica(d, "BitBtn_Fechar");
    });
    EXPECT_EQ(r, "");
    EXPECT_EQ(textos(), "Deseja que o Endereço de Coleta seja o mesmo Endereço do Cliente?");
    EXPECT_EQ(sql("SELECT Endereco || '/' || Numero || '/' || Cep FROM ClienteColeta WHERE Cnpj='33.445.566/0001-86'"),
              "BARAO DE JAGUARA/900/13015001");

    // a new postal code of the pickup address brings its street and asks for the number, which saves it
    pesquisa("RAZÃO SOCIAL", "TECIDOS", "SIM", "NAO", [&](TForm_ConsultaClienteColeta &d) {
        d.ClientDataSet_Endereco->edit();
        set(d.ClientDataSet_Endereco, "Cep", "13013160");
        d.Edit_CepColetaExit();
        EXPECT_EQ(get(d.ClientDataSet_Endereco, "Endereco"), "ANDRADE NEVES");
        // The old number belonged to the old street, so it is blanked. Leaving the number box then
        // gives false while it is empty, and true once 77 is there and has been saved.
        EXPECT_EQ(get(d.ClientDataSet_Endereco, "Numero"), "");
        EXPECT_FALSE(d.Edit_NumeroColetaExit());
        set(d.ClientDataSet_Endereco, "Numero", "77");
        EXPECT_TRUE(d.Edit_NumeroColetaExit());
        d.reject();
    });
    EXPECT_EQ(sql("SELECT Endereco || '/' || Numero FROM ClienteColeta WHERE Cnpj='33.445.566/0001-86'"), "ANDRADE NEVES/77");
}

TEST_F(ClientesDaColeta, supplierKeyTypedReadsAKnownClientOrKeepsTheNewRowAndAnEmptyBoxChangesNothing)
{
    const QString r = cadastra("Inclusão", "", "", "Fornecedor", [&](TForm_ClienteColeta &d) {
        ClientDataSet *ds = d.ClientDataSet_Cliente;
        set(ds, "Fantasia", "FORNECEDOR NOVO");
        // This is what an untouched mask holds, separators and blanks with no digit. It must count
        // as empty and not as an unknown key.
        d.Edit_CnpjExit("  .   .   /    -  ");
        EXPECT_EQ(get(ds, "Fantasia"), "FORNECEDOR NOVO");
        d.Edit_CnpjExit("22.333.444/0001-81");
        EXPECT_EQ(get(ds, "Cnpj"), "22.333.444/0001-81");
        EXPECT_EQ(get(ds, "Fantasia"), "FORNECEDOR NOVO");   // the row being typed takes the new key
        d.Edit_CnpjExit("123.456.789-09");
        EXPECT_EQ(get(ds, "Fantasia"), "JOSE DA SILVA");       // a registered one is read instead
        // Reading the registered client drops the row being typed, so nothing is pending, Ok can
        // be clicked without a save, and the earlier key 22.333.444/0001-81 never reaches the
        // table.
        EXPECT_FALSE(ds->isEditing());
        clica(d, "BitBtn_Ok");
    });
    EXPECT_EQ(r, "123.456.789-09");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM CLIENTE WHERE Cnpj='22.333.444/0001-81'"), "0");
}

TEST_F(ClientesDaColeta, deletedClientReachesTheServerWithTheNextSave)
{
    sink.answerYes();
    cadastra("Alteração", "10.203.040/0001-94", "", "", [&](TForm_ClienteColeta &d) {
        QKeyEvent f8(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
        QApplication::sendEvent(&d, &f8);
        EXPECT_TRUE(d.ClientDataSet_Cliente->isEmpty());
        // The row has gone from the dataset but not from the server: the deletion is held until
        // the save sends it. So the save button has work to do even with an empty dataset.
        EXPECT_EQ(sql("SELECT COUNT(*) FROM CLIENTE WHERE Cnpj='10.203.040/0001-94'"), "1");
        clica(d, "BitBtn_Gravar");
        d.reject();
    });
    EXPECT_EQ(sql("SELECT COUNT(*) FROM CLIENTE WHERE Cnpj='10.203.040/0001-94'"), "0");
}

TEST_F(ClientesDaColeta, openingAListsPopupIsNotLeavingTheBox)
{
    // a clerk who typed the city then opens the state's list must get to choose a state: the
    // popup takes the focus, the city check waits for the box really left
    const QString r = cadastra("Inclusão", "11.444.777/0001-61", "", "CNPJ", [&](TForm_ClienteColeta &d) {
        set(d.ClientDataSet_Cliente, "Cidade", "CAMPINAS");
        // Each box gets the two kinds of focus loss that do not mean leaving it: a popup opening
        // and the whole window losing the focus. No check may run on either, so no message is
        // expected after the loop.
        for (const char *nome : {"DBComboBox_Uf", "DBComboBox_ClassificacaoFiscal", "DBEdit_Cidade"}) {
            QWidget *w = d.findChild<QWidget *>(QString::fromLatin1(nome));
            ASSERT_NE(w, nullptr) << nome;
            QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
            QApplication::sendEvent(w, &popup);
            QFocusEvent janela(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(w, &janela);
        }
        EXPECT_EQ(textos(), "");
        // really leaving the state with no state still warns, as before
        QFocusEvent sai(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(d.findChild<QWidget *>(QStringLiteral("DBComboBox_Uf")), &sai);
        EXPECT_EQ(textos(), "Cidade não localizada");
        clica(d, "BitBtn_Fechar");
    });
    EXPECT_EQ(r, "");
}
