/*
 * Runs the two client look-up dialogs against a test server holding demo rows plus three clients
 * added for each test. Data goes from the database through the brokers into the dialog's data set,
 * and the choice comes back as the return value or through the caller's strings. A scoped modal
 * runner stands in for the user: it gets the dialog once it is ready, drives it and returns the
 * modal result. Some tests call the dialog's handlers directly, while those at the end send real
 * keys and so need an active window. Messages go to a recorder, so a test can also check that
 * nothing was said.
 */
#include "shell/ClienteBasicoConsulta.h"
#include "shell/ConsultaComum.h"
#include "shell/PesquisaCliente.h"

#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/ServerIdentities.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace cv;
using shell::TForm_ClienteBasicoConsulta;
using shell::TForm_PesquisaCliente;

namespace {

// Googletest builds a new fixture for each test, so each one starts with its own server, its own
// rows and an empty message list.
class ClienteConsultas : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The look-ups take their brokers from a shared setting, so it has to be filled before a
        // dialog searches.
        shell::DefineBrokersDasConsultas(&f.broker(remote::identity::Licenca), &f.broker(remote::identity::Comercial));
        // Texts that mean something to LIKE, to show they are taken literally.
        auto c = f.connection();
        // The names are chosen as false hits. If "%" worked as a wildcard, a search for "100%"
        // would also find "1000 ALGODAO"; if "_" did, "A_B" would also find "AXB TEXTIL".
        c->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, Filial, Fantasia, RazaoSocial, SiglaDoCliente, Cidade, Uf) VALUES "
                               "('11.111.111/0001-91', '01', '1000 ALGODAO', 'MIL ALGODAO LTDA', 'MIL', 'SAO PAULO', 'SP'),"
                               "('22.222.222/0001-81', '01', 'A_B TEXTIL', 'A_B TEXTIL LTDA', 'AB', 'SAO PAULO', 'SP'),"
                               "('33.333.333/0001-71', '01', 'AXB TEXTIL', 'AXB TEXTIL LTDA', 'AXB', 'SAO PAULO', 'SP')"));
    }
    // The brokers belong to the server fixture, which is destroyed after TearDown, so the shared
    // pointers are cleared while it still exists.
    void TearDown() override { shell::DefineBrokersDasConsultas(nullptr, nullptr); }

    test::ServerFixture f;
    ui::RecordingMessageSink mensagens;
};

// Collects the keys in data set order, without the blanks that pad them, and goes back to the
// first row. A data set that was never opened gives an empty list, the same as a search with no
// result.
QStringList cnpjs(data::ClientDataSet *ds)
{
    QStringList r;
    if (!ds->active())
        return r;
    for (ds->first(); !ds->eof(); ds->next())
        r << ds->fieldByName(QStringLiteral("Cnpj"))->asString().trimmed();
    ds->first();
    return r;
}

TEST_F(ClienteConsultas, initialTextIsSearchedBeforeTheDialogShowsAndOkReturnsTheKey)
{
    // The -1 makes the test fail if the runner is never called, since no search gives that count.
    int linhasAoMostrar = -1;
    QString titulo, tipo;
    // The values are copied out here, while the dialog is sure to exist; the checks come after the
    // look-up has returned.
    ui::ScopedModalRunner runner([&](QDialog &d) {
        auto &dlg = dynamic_cast<TForm_ClienteBasicoConsulta &>(d);
        linhasAoMostrar = dlg.ClientDataSet_Cliente->recordCount();
        titulo = dlg.windowTitle();
        tipo = dlg.ComboBox_Pesquisar->currentText();
        return int(QDialog::Accepted);
    });
    // An empty search type searches by trade name.
    EXPECT_EQ(shell::ConsultaClienteBasica(QString(), QStringLiteral("metal"), QString()).trimmed(),
              QStringLiteral("61.234.567/0001-17"));
    // The row was there when the runner got the dialog, so the search for the initial text had
    // already run.
    EXPECT_EQ(linhasAoMostrar, 1);
    EXPECT_EQ(titulo, QStringLiteral("Consulta de Clientes"));
    EXPECT_EQ(tipo, QStringLiteral("FANTASIA"));
    EXPECT_TRUE(mensagens.messages.isEmpty());
}

TEST_F(ClienteConsultas, cancelOrEscapeReturnsEmptyEvenWithAClientShown)
{
    ui::ScopedModalRunner runner([&](QDialog &d) {
        auto &dlg = dynamic_cast<TForm_ClienteBasicoConsulta &>(d);
        // A client is on show, so the empty result below comes from the cancel and not from a
        // search that found nothing.
        EXPECT_EQ(dlg.ClientDataSet_Cliente->recordCount(), 1);
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(shell::ConsultaClienteBasica(QStringLiteral("RAZÃO SOCIAL"), QStringLiteral("JOSE"), QStringLiteral("Remetente")).isEmpty());
    // Without this the test would also pass if the dialog never opened, as that could give an
    // empty result too.
    EXPECT_EQ(runner.calls(), 1);
}

TEST_F(ClienteConsultas, searchModesMatchWhatTheyPromise)
{
    TForm_ClienteBasicoConsulta dlg;
    // The expected keys must be listed in ascending order, because only the keys found are sorted
    // before the comparison.
    struct Caso { const char *tipo; const char *texto; bool incremental; QStringList esperados; };
    // The first two cases differ only in the box: no trade name begins with "TEXTIL", but "A_B
    // TEXTIL" and "AXB TEXTIL" contain it.
    const Caso casos[] = {
        // trade name: a prefix without the incremental box, anywhere with it
        {"FANTASIA", "TEXTIL", false, {}},
        {"FANTASIA", "TEXTIL", true, {"22.222.222/0001-81", "33.333.333/0001-71"}},
        // typed wildcards are literal: "%" and "_" match only themselves
        {"FANTASIA", "100%", false, {"77.889.900/0001-66"}},
        {"FANTASIA", "A_B", false, {"22.222.222/0001-81"}},
        {"RAZÃO SOCIAL", "MERCADO", false, {"10.203.040/0001-94"}},
        {"SIGLA", "AXB", false, {"33.333.333/0001-71"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.texto);
        // The type is chosen before the text is set, because the field's mask depends on the type.
        dlg.ComboBox_Pesquisar->setCurrentText(QString::fromUtf8(c.tipo));
        dlg.CheckBox_Incremental->setChecked(c.incremental);
        dlg.MaskEdit_Pesquisar->setValue(QString::fromUtf8(c.texto));
        // One dialog and one recorder serve all the cases, so messages left by the case before are
        // dropped first.
        mensagens.clear();
        dlg.Pesquisa();
        QStringList esperados = c.esperados;
        QStringList achados = cnpjs(dlg.ClientDataSet_Cliente);
        achados.sort();
        EXPECT_EQ(achados, esperados);
        if (esperados.isEmpty()) {
            EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Cliente não Encontrado")});
        }
    }
}

TEST_F(ClienteConsultas, cnpjSearchTakesACpfTypedIntoTheCnpjMaskAndExactMatchWithoutIncremental)
{
    TForm_ClienteBasicoConsulta dlg;
    dlg.show();
    // Index 0 is the search by CNPJ, which puts the CNPJ mask on the field.
    dlg.ComboBox_Pesquisar->setCurrentIndex(0);
    dlg.CheckBox_Incremental->setChecked(false);
    dlg.MaskEdit_Pesquisar->setFocus();
    // Typing goes in at the cursor, so it has to stand at the start of the blank mask.
    dlg.MaskEdit_Pesquisar->setCursorPosition(0);
    ui::typeText(dlg.MaskEdit_Pesquisar, QStringLiteral("12345678909"));
    dlg.Pesquisa();
    // The 11 digits do not fill the 14 places of a CNPJ; the search takes them as a CPF and
    // rewrites the field in that form before looking it up.
    EXPECT_EQ(dlg.MaskEdit_Pesquisar->value(), QStringLiteral("123.456.789-09"));
    EXPECT_EQ(cnpjs(dlg.ClientDataSet_Cliente), QStringList{QStringLiteral("123.456.789-09")});

    // Without the incremental box a partial CNPJ finds nothing, and the field is cleared.
    dlg.ComboBox_Pesquisar->setCurrentIndex(1);
    // The step through index 1 is needed because a QComboBox signals no change when it is set to
    // the index it already has. Coming back to 0 puts the CNPJ mask on again after the CPF.
    dlg.ComboBox_Pesquisar->setCurrentIndex(0);
    dlg.MaskEdit_Pesquisar->setFocus();
    dlg.MaskEdit_Pesquisar->setCursorPosition(0);
    // These are the first 12 digits of 61.234.567/0001-17, a client that exists, so a search by
    // prefix would have found it.
    ui::typeText(dlg.MaskEdit_Pesquisar, QStringLiteral("612345670001"));
    mensagens.clear();
    dlg.Pesquisa();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Cliente não Encontrado")});
    EXPECT_TRUE(shell::MascaraCnpjVazia(dlg.MaskEdit_Pesquisar->value()));

    // The failed search left the mask blank, so the full number can be typed from the start
    // without clearing anything.
    dlg.MaskEdit_Pesquisar->setCursorPosition(0);
    ui::typeText(dlg.MaskEdit_Pesquisar, QStringLiteral("61234567000117"));
    dlg.Pesquisa();
    EXPECT_EQ(cnpjs(dlg.ClientDataSet_Cliente), QStringList{QStringLiteral("61.234.567/0001-17")});
    // The nested contacts come with the client (the demo gives it a freight-table address and
    // the address its invoices are mailed to too).
    ASSERT_TRUE(dlg.ClientDataSet_Contato->active());
    QStringList contatos;
    for (dlg.ClientDataSet_Contato->first(); !dlg.ClientDataSet_Contato->eof(); dlg.ClientDataSet_Contato->next())
        contatos << dlg.ClientDataSet_Contato->fieldByName(QStringLiteral("Contato"))->asString().trimmed();
    // Sorted so that the check does not depend on the order in which the contacts come.
    contatos.sort();
    EXPECT_EQ(contatos, (QStringList{QStringLiteral("compras@metalurgicapaulista.com.br"), QStringLiteral("compras@metpaulista.com.br"),
                                     QStringLiteral("faturas@cliente-demonstracao.com.br")}));
}

TEST_F(ClienteConsultas, emptyMaskDoesNotSearch)
{
    TForm_ClienteBasicoConsulta dlg;
    dlg.ComboBox_Pesquisar->setCurrentIndex(0);
    dlg.Pesquisa();
    // The data set was not even opened, and the user gets no message: a blank mask is no search at
    // all, which is not the same as a search that finds nobody.
    EXPECT_FALSE(dlg.ClientDataSet_Cliente->active());
    EXPECT_TRUE(mensagens.messages.isEmpty());
}

TEST_F(ClienteConsultas, smallLookUpFillsBothOnOkAndEmptiesBothOtherwise)
{
    // The old values show that both strings are written in either outcome: with the client on OK,
    // with empty text on cancel.
    QString razao = QStringLiteral("velho"), cnpj = QStringLiteral("velho");
    // Both start as true, the opposite of what is expected, so a runner that is never called fails
    // the test.
    bool okAntes = true, okSemResultado = true;
    ui::ScopedModalRunner runner([&](QDialog &d) {
        auto &dlg = dynamic_cast<TForm_PesquisaCliente &>(d);
        okAntes = dlg.Button_OK->isEnabled();
        dlg.MaskEdit_Cliente->setValue(QStringLiteral("NINGUEM"));
        // Leaving the field is what starts the search, so the handler is called directly in place
        // of moving the focus.
        dlg.MaskEdit_ClienteExit();
        okSemResultado = dlg.Button_OK->isEnabled();
        dlg.MaskEdit_Cliente->setValue(QStringLiteral("TECIDOS"));
        dlg.MaskEdit_ClienteExit();
        // Accepting only with OK enabled ties the result to the button: it must be off before a
        // search, off after one without result and on once a client is found.
        return int(dlg.Button_OK->isEnabled() ? QDialog::Accepted : QDialog::Rejected);
    });
    TForm_PesquisaCliente::SelecionaCliente(razao, cnpj);
    EXPECT_FALSE(okAntes);
    EXPECT_FALSE(okSemResultado);
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Cliente não Encontrado")});
    EXPECT_EQ(razao.trimmed(), QStringLiteral("TECIDOS CAMPINAS INDUSTRIA LTDA"));
    EXPECT_EQ(cnpj.trimmed(), QStringLiteral("33.445.566/0001-86"));

    // The first runner is still in scope here, so this one has to take over for the second call.
    ui::ScopedModalRunner cancela([](QDialog &d) {
        auto &dlg = dynamic_cast<TForm_PesquisaCliente &>(d);
        dlg.CheckBox_Incremental->setChecked(true);
        dlg.MaskEdit_Cliente->setValue(QStringLiteral("ALGODAO"));
        dlg.MaskEdit_ClienteExit();
        // Only one of the added clients has "ALGODAO" in its name; the other comes from the demo
        // rows.
        EXPECT_EQ(dlg.ClientDataSet_Cliente->recordCount(), 2);
        return int(QDialog::Rejected);
    });
    TForm_PesquisaCliente::SelecionaCliente(razao, cnpj);
    // Two clients had been found, yet the cancel empties the strings filled by the first call.
    EXPECT_TRUE(razao.isEmpty());
    EXPECT_TRUE(cnpj.isEmpty());
}

// The key must match in full and with its punctuation: one digit short, digits alone and an empty
// key are all answered with false.
TEST_F(ClienteConsultas, existeClienteAnswersForTheExactKeyOnly)
{
    auto &lic = f.broker(remote::identity::Licenca);
    // Calls the server method by name through the broker, with no dialog involved.
    auto existe = [&](const QString &k) { return lic.appServer().call(QStringLiteral("ExisteCliente"), {k}).toBool(); };
    EXPECT_TRUE(existe(QStringLiteral("61.234.567/0001-17")));
    EXPECT_FALSE(existe(QStringLiteral("61.234.567/0001-1")));
    EXPECT_FALSE(existe(QStringLiteral("61234567000117")));
    EXPECT_FALSE(existe(QString()));
}

// A screen opened by name is found only after registration, so this catches a look-up left out of
// it or registered under another name.
TEST_F(ClienteConsultas, screensAreRegisteredByClassName)
{
    shell::RegistraTelasDeConsulta();
    for (const char *n : {"TForm_Cep", "TForm_CidadeConsulta", "TForm_ClienteBasicoConsulta", "TForm_PesquisaCliente"})
        EXPECT_TRUE(ui::isScreenRegistered(QString::fromLatin1(n))) << n;
}

TEST_F(ClienteConsultas, resultComesOrderedByCompanyName)
{
    TForm_ClienteBasicoConsulta dlg;
    // Fills the dialog without running it as a modal one, so no runner is needed.
    dlg.Ativa(QStringLiteral("FANTASIA"), QStringLiteral("A"), QString());
    // With CV_SHOTS set to a folder, a picture of the dialog is saved there; the checks are the
    // same either way.
    if (!qEnvironmentVariableIsEmpty("CV_SHOTS"))
        dlg.grab().save(qEnvironmentVariable("CV_SHOTS") + QStringLiteral("/ClienteBasicoConsulta.png"));
    QStringList nomes;
    auto *ds = dlg.ClientDataSet_Cliente;
    // Only first letters are compared, so the order of names that begin with the same letter is
    // not checked.
    for (ds->first(); !ds->eof(); ds->next())
        nomes << ds->fieldByName(QStringLiteral("RazaoSocial"))->asString().left(1);
    QStringList ordenados = nomes;
    ordenados.sort();
    // A result of one or two rows could be in order by chance.
    EXPECT_GE(nomes.size(), 5);
    EXPECT_EQ(nomes, ordenados);
}

// Uses no shared fixture, so the three clients added there do not enter the counts.
TEST(ConsultasDemo, clientsAndStreetsOnlyOnTheDemoCompanysDatabase)
{
    auto conta = [](test::ServerFixture &f, const char *tabela) {
        // A table name cannot be bound as a parameter, so it is put into the text; the names come
        // only from the calls below.
        return f.connection()->query(QStringLiteral("Select Count(*) from %1").arg(QLatin1String(tabela))).rows.first().value(0).toInt();
    };
    test::ServerFixtureOptions semDemo;
    semDemo.seedDemo = false;
    test::ServerFixture vazio(semDemo);
    EXPECT_EQ(conta(vazio, "CLIENTE"), 0);
    EXPECT_EQ(conta(vazio, "LOGRADOURO"), 0);
    // The 26 Brazilian states and the Federal District.
    EXPECT_EQ(conta(vazio, "ESTADO"), 27);      // reference rows come with the schema
    EXPECT_GT(conta(vazio, "CIDADE"), 20);

    test::ServerFixture demo;
    // with the delivery-efficiency and proof-of-delivery shippers, the accounting files' four, the
    // loads' partner carrier and the campaigns' second brand's three stores
    EXPECT_EQ(conta(demo, "CLIENTE"), 20);
    EXPECT_EQ(conta(demo, "LOGRADOURO"), 22);
}

} // namespace

// The quick look-up worked from the keyboard: type, Tab to "Pesquisar", Enter searches and goes
// to OK, F10 and F9 move in the clients found, Enter on OK hands back the client highlighted.
// Escape leaves without a client.
TEST_F(ClienteConsultas, quickLookUpWorkedWithTheKeysReturnsTheHighlightedClient)
{
    QString destacado;
    ui::ScopedModalRunner runner([&](QDialog &d) {
        auto &dlg = dynamic_cast<TForm_ClienteBasicoConsulta &>(d);
        d.show();
        // Focus and keys mean nothing in a window that is not active. Rejecting leaves both the
        // result and destacado empty; they would compare equal, and the check that destacado is
        // not empty is the one that fails.
        if (!QTest::qWaitForWindowActive(&d))
            return int(QDialog::Rejected);
        EXPECT_TRUE(dlg.MaskEdit_Pesquisar->hasFocus());
        QTest::keyClicks(dlg.MaskEdit_Pesquisar, QStringLiteral("textil"));
        QTest::keyClick(dlg.MaskEdit_Pesquisar, Qt::Key_Tab);
        EXPECT_TRUE(dlg.Button_Pesquisar->hasFocus());
        QTest::keyClick(dlg.Button_Pesquisar, Qt::Key_Return);
        EXPECT_GE(dlg.ClientDataSet_Cliente->recordCount(), 2);
        EXPECT_TRUE(dlg.Button_OK->hasFocus());
        QTest::keyClick(dlg.Button_OK, Qt::Key_F10);
        EXPECT_EQ(dlg.DBGrid_Clientes->currentIndex().row(), 1);
        // Back to row 0 and forward again, so both keys are seen to move. Ending on row 1 shows
        // that the client returned is the highlighted one and not simply the first.
        QTest::keyClick(dlg.Button_OK, Qt::Key_F9);
        QTest::keyClick(dlg.Button_OK, Qt::Key_F10);
        const QModelIndex linha = dlg.DBGrid_Clientes->currentIndex();
        EXPECT_EQ(linha.row(), 1);
        // Column 0 of the grid holds the key that the look-up returns.
        destacado = linha.siblingAtColumn(0).data().toString().trimmed();
        QTest::keyClick(dlg.Button_OK, Qt::Key_Return);
        // Hands on the result the dialog set for itself when Enter was pressed, so the keys decide
        // the outcome and not the test.
        return dlg.result();
    });
    EXPECT_EQ(shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QString()).trimmed(), destacado);
    EXPECT_FALSE(destacado.isEmpty());

    ui::ScopedModalRunner escape([&](QDialog &d) {
        auto &dlg = dynamic_cast<TForm_ClienteBasicoConsulta &>(d);
        d.show();
        if (!QTest::qWaitForWindowActive(&d))
            return int(QDialog::Accepted);
        // Returning Accepted above makes the test fail when the window does not become active: a
        // client would come back where none is expected.
        EXPECT_GE(dlg.ClientDataSet_Cliente->recordCount(), 1);
        QTest::keyClick(dlg.MaskEdit_Pesquisar, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        return dlg.result();
    });
    EXPECT_TRUE(shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QStringLiteral("textil"), QString()).isEmpty());
    EXPECT_TRUE(mensagens.messages.isEmpty()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
}

// The small look-up from the keyboard: one client found puts the focus on OK and Enter takes it;
// several put it on the grid, and OK takes the one highlighted with the arrows.
TEST_F(ClienteConsultas, smallLookUpWorkedWithTheKeysTakesTheHighlightedClient)
{
    // Types the text and leaves the field with Tab, which runs the search. It gives false if the
    // window does not become active; the callers then reject, and their checks on the key fail.
    const auto digita = [](TForm_PesquisaCliente &dlg, const QString &texto, bool incremental = false) {
        dlg.show();
        if (!QTest::qWaitForWindowActive(&dlg))
            return false;
        EXPECT_TRUE(dlg.MaskEdit_Cliente->hasFocus());
        if (incremental) {
            // The click lands near the left edge, on the box itself, since the middle of a wide
            // check box may lie outside the part that reacts.
            QTest::mouseClick(dlg.CheckBox_Incremental, Qt::LeftButton, {}, QPoint(6, dlg.CheckBox_Incremental->height() / 2));
            // The click on the box may take the focus, so the field is clicked again before
            // typing.
            QTest::mouseClick(dlg.MaskEdit_Cliente, Qt::LeftButton);
        }
        QTest::keyClicks(dlg.MaskEdit_Cliente, texto);
        QTest::keyClick(dlg.MaskEdit_Cliente, Qt::Key_Tab);
        return true;
    };
    QString razao, cnpj;
    {
        // The block ends this runner before the next one is made.
        ui::ScopedModalRunner runner([&](QDialog &d) {
            auto &dlg = dynamic_cast<TForm_PesquisaCliente &>(d);
            if (!digita(dlg, QStringLiteral("tecidos")))
                return int(QDialog::Rejected);
            EXPECT_TRUE(dlg.Button_OK->hasFocus());
            QTest::keyClick(dlg.Button_OK, Qt::Key_Return);
            return dlg.result();
        });
        TForm_PesquisaCliente::SelecionaCliente(razao, cnpj);
    }
    EXPECT_EQ(cnpj.trimmed(), QStringLiteral("33.445.566/0001-86"));

    QString destacado;
    {
        ui::ScopedModalRunner runner([&](QDialog &d) {
            auto &dlg = dynamic_cast<TForm_PesquisaCliente &>(d);
            if (!digita(dlg, QStringLiteral("algodao"), true))
                return int(QDialog::Rejected);
            EXPECT_TRUE(dlg.CheckBox_Incremental->isChecked());
            EXPECT_TRUE(dlg.DBGrid_Cliente->hasFocus());
            // Moves off the first row, so taking the first client found would not pass.
            QTest::keyClick(dlg.DBGrid_Cliente, Qt::Key_Down);
            EXPECT_EQ(dlg.DBGrid_Cliente->currentIndex().row(), 1);
            destacado = dlg.DBGrid_Cliente->currentIndex().siblingAtColumn(0).data().toString().trimmed();
            QTest::mouseClick(dlg.Button_OK, Qt::LeftButton);
            return dlg.result();
        });
        TForm_PesquisaCliente::SelecionaCliente(razao, cnpj);
    }
    EXPECT_FALSE(destacado.isEmpty());
    EXPECT_EQ(cnpj.trimmed(), destacado);
    EXPECT_TRUE(mensagens.messages.isEmpty()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
}
