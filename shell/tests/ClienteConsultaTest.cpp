/*
 * Tests the full client screen against a test server, from the search field through the client
 * list to the details, the map address and the button that blanks a client's branch. Searches run
 * when the search field is left; the row then current in the client data set decides what the
 * other pages show and which buttons are enabled. Login and branch come from the shared
 * configuration, which the fixture resets for each test. Map addresses go to a recorder in place
 * of a browser, and messages to another. The last test works the screen with real keys.
 */
#include "shell/ClienteConsulta.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"

#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/ServerIdentities.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "tests/support/ServerFixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace cv;
using shell::TForm_ClienteConsultaCompleta;

namespace {

// Adds three clients whose names begin with "ZETA": one in branch 01, one in branch 02 and one
// with no branch. A search for "ZETA" therefore gives a known list of three that a choice of
// branch can narrow.
class ConsultaCompleta : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell::DefineBrokersDasConsultas(&f.broker(remote::identity::Licenca), &f.broker(remote::identity::Comercial));
        // The configuration is shared by the whole program, so it goes back to its defaults before
        // the login and branch are set.
        shell::Config() = shell::TConfig{};
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Filial = QStringLiteral("01");
        // The "&" and "#" in the first address have a meaning of their own in a URL, and the
        // second client has no address at all; the map test needs both.
        f.connection()->exec(QStringLiteral(
            "INSERT INTO CLIENTE (Cnpj, Filial, Fantasia, RazaoSocial, TipoDeEndereco, Endereco, Numero, Cidade, Uf, Cep) VALUES "
            "('11.111.111/0001-91', '01', 'ZETA UM', 'ZETA UM LTDA', 'RUA', 'A&B #1', '10', 'SAO PAULO', 'SP', '01001000'),"
            "('22.222.222/0001-81', '02', 'ZETA DOIS', 'ZETA DOIS LTDA', NULL, NULL, NULL, NULL, NULL, NULL),"
            "('33.333.333/0001-71', '', 'ZETA TRES', 'ZETA TRES LTDA', NULL, NULL, NULL, NULL, NULL, NULL)"));
        previousOpener = TForm_ClienteConsultaCompleta::AbridorDeUrl();
        // Keeps the address and reports success, so no browser opens during the tests.
        TForm_ClienteConsultaCompleta::AbridorDeUrl() = [this](const QUrl &u) { abertas << u; return true; };
    }
    void TearDown() override
    {
        // The recorder points to this fixture and must not outlive it, so the opener that was
        // there before is put back.
        TForm_ClienteConsultaCompleta::AbridorDeUrl() = previousOpener;
        shell::DefineBrokersDasConsultas(nullptr, nullptr);
    }

    // Sorted, so the checks do not depend on the order of the list; the data set is left on its
    // first row.
    static QStringList cnpjs(data::ClientDataSet *ds)
    {
        QStringList r;
        for (ds->first(); !ds->eof(); ds->next())
            r << ds->fieldByName(QStringLiteral("Cnpj"))->asString().trimmed();
        ds->first();
        r.sort();
        return r;
    }

    // Keys are fixed-width: the rows hold them blank-padded.
    static bool vaiPara(TForm_ClienteConsultaCompleta &tela, const QString &cnpj)
    {
        // The partial match lets the bare key find its padded row.
        return tela.ClientDataSet_Cliente->locate(QStringLiteral("Cnpj"), cnpj, data::LocateOption::PartialKey);
    }

    test::ServerFixture f;
    ui::RecordingMessageSink mensagens;
    QList<QUrl> abertas;
    std::function<bool(const QUrl &)> previousOpener;
};

TEST_F(ConsultaCompleta, nameSearchHonoursTheChosenBranch)
{
    TForm_ClienteConsultaCompleta tela;
    ASSERT_EQ(tela.ComboBox_Filial->itemText(0), QStringLiteral("Todas"));
    // Index 0 stands for all branches, which is why branch 02 is at index 2.
    EXPECT_EQ(tela.ComboBox_Filial->itemText(2), QStringLiteral("02 - CPS"));
    tela.MaskEdit_Pesquisa->setValue(QStringLiteral("ZETA"));
    tela.MaskEdit_PesquisaExit();
    EXPECT_EQ(cnpjs(tela.ClientDataSet_Cliente),
              QStringList({"11.111.111/0001-91", "22.222.222/0001-81", "33.333.333/0001-71"}));
    // With a branch chosen, the client without one is left out as well, though the search over all
    // branches finds it.
    tela.ComboBox_Filial->setCurrentIndex(2);
    tela.MaskEdit_PesquisaExit();
    EXPECT_EQ(cnpjs(tela.ClientDataSet_Cliente), QStringList{QStringLiteral("22.222.222/0001-81")});

    tela.MaskEdit_Pesquisa->setValue(QStringLiteral("ZZZ"));
    tela.MaskEdit_PesquisaExit();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Nenhum Cliente foi Encontrado com esta Pesquisa")});
}

TEST_F(ConsultaCompleta, cpfTypedIntoTheCnpjMaskIsSearchedAsCpfAndItsDetailsCome)
{
    TForm_ClienteConsultaCompleta tela;
    tela.ComboBox_PesquisarPor->setCurrentIndex(TForm_ClienteConsultaCompleta::PorCnpj);
    // A CNPJ names a single client, and the choice of branch is switched off for that search.
    EXPECT_FALSE(tela.ComboBox_Filial->isEnabled());
    tela.MaskEdit_Pesquisa->setCursorPosition(0);
    ui::typeText(tela.MaskEdit_Pesquisa, QStringLiteral("12345678909"));
    tela.MaskEdit_PesquisaExit();
    // The 11 digits typed into the CNPJ mask are rewritten as a CPF, and the search uses that
    // form.
    EXPECT_EQ(tela.MaskEdit_Pesquisa->value(), QStringLiteral("123.456.789-09"));
    EXPECT_EQ(cnpjs(tela.ClientDataSet_Cliente), QStringList{QStringLiteral("123.456.789-09")});

    tela.ComboBox_PesquisarPor->setCurrentIndex(TForm_ClienteConsultaCompleta::PorRazaoSocial);
    tela.MaskEdit_Pesquisa->setValue(QStringLiteral("METALURGICA"));
    tela.MaskEdit_PesquisaExit();
    ASSERT_TRUE(tela.ClientDataSet_Contato->active());
    // its purchase e-mail and the addresses its freight table and its invoices are mailed to
    EXPECT_EQ(tela.ClientDataSet_Contato->recordCount(), 3);
}

TEST_F(ConsultaCompleta, leavingTheCnpjOfAnExistingClientNarrowsTheListToIt)
{
    TForm_ClienteConsultaCompleta tela;
    tela.MaskEdit_Pesquisa->setValue(QStringLiteral("ZETA"));
    tela.MaskEdit_PesquisaExit();
    // Makes the second client current, so the handler below takes its key from that row.
    vaiPara(tela, QStringLiteral("22.222.222/0001-81"));
    tela.DBEdit_CnpjExit();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Cliente já esta Cadastrado")});
    // The list had three clients; now it has only the one whose key was left.
    EXPECT_EQ(cnpjs(tela.ClientDataSet_Cliente), QStringList{QStringLiteral("22.222.222/0001-81")});
}

TEST_F(ConsultaCompleta, mapAddressIsEncodedAndKeepsEmptyPartsBetweenCommas)
{
    TForm_ClienteConsultaCompleta tela;
    tela.MaskEdit_Pesquisa->setValue(QStringLiteral("ZETA"));
    tela.MaskEdit_PesquisaExit();
    struct Caso { const char *cnpj; const char *q; };
    // The parts are city, state, street and postal code, with the street made of type, name and
    // number joined by blanks. For the client without an address all four are empty and the three
    // commas stay.
    const Caso casos[] = {
        {"11.111.111/0001-91", "SAO PAULO,SP,RUA A&B #1 10,01001000"},
        {"22.222.222/0001-81", ",,,"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.cnpj);
        ASSERT_TRUE(vaiPara(tela, QString::fromLatin1(c.cnpj)));
        // Emptied for each case, so the count below is of the addresses opened by this one page
        // change.
        abertas.clear();
        // The second case begins with the map page already open, and a tab widget signals no
        // change when set to its current page, so the test goes to page 0 first.
        tela.PageControl_Clientes->setCurrentIndex(0);
        tela.PageControl_Clientes->setCurrentIndex(7);
        if (!qEnvironmentVariableIsEmpty("CV_SHOTS"))
            tela.grab().save(qEnvironmentVariable("CV_SHOTS") + QStringLiteral("/ClienteConsultaMapa.png"));
        ASSERT_EQ(abertas.size(), 1);
        const QUrl u = abertas.first();
        EXPECT_EQ(u.path(), QStringLiteral("/maps"));
        // Compared after decoding, so the check is on the address the map service receives and not
        // on how it was encoded.
        EXPECT_EQ(QUrlQuery(u).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), QString::fromLatin1(c.q));
        EXPECT_EQ(QUrlQuery(u).queryItems().size(), 1);   // "&" and "#" did not split the address
        EXPECT_TRUE(u.fragment().isEmpty());
    }
}

TEST_F(ConsultaCompleta, blankBranchButtonFollowsRightsAndChangesNothing)
{
    // A freight table whose key is the client's CNPJ is what makes the button refuse that client
    // further down.
    f.connection()->exec(QStringLiteral("INSERT INTO TabelaDeFrete (Tabela) VALUES ('11.111.111/0001-91')"));
    shell::Config().Login = QStringLiteral("JOAO");
    shell::Config().Filial = QStringLiteral("01");
    TForm_ClienteConsultaCompleta tela;
    tela.MaskEdit_Pesquisa->setValue(QStringLiteral("ZETA"));
    tela.MaskEdit_PesquisaExit();
    vaiPara(tela, QStringLiteral("22.222.222/0001-81"));
    EXPECT_FALSE(tela.Button_FilialEmBranco->isEnabled());   // another branch's client
    // The button is set again whenever the current row changes: JOAO, of branch 01, gets it for
    // the client of branch 01 but not for the one of branch 02.
    vaiPara(tela, QStringLiteral("11.111.111/0001-91"));
    EXPECT_TRUE(tela.Button_FilialEmBranco->isEnabled());
    tela.Button_FilialEmBrancoClick();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Este Cliente possui Tabela de Frete Cadastrada.")});

    shell::Config().Login = QStringLiteral("MASTER");
    // The login changed while the screen was open, and moving to another row makes the button
    // follow it. MASTER gets the button for a client of another branch too.
    vaiPara(tela, QStringLiteral("22.222.222/0001-81"));
    EXPECT_TRUE(tela.Button_FilialEmBranco->isEnabled());
    mensagens.clear();
    // The answer has to be ready before the click, because the question is asked inside the
    // handler.
    mensagens.answerYes();
    tela.Button_FilialEmBrancoClick();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Deseja deixar a Filial em Branco para este cliente?")});
    // Even after a yes nothing is pending in the data set, and the row read straight from the
    // database still has branch 02.
    EXPECT_EQ(tela.ClientDataSet_Cliente->changeCount(), 0);
    const auto linha = f.connection()->query(QStringLiteral("Select Filial from CLIENTE where Cnpj='22.222.222/0001-81'"));
    EXPECT_EQ(linha.rows.first().value(0).toString().trimmed(), QStringLiteral("02"));
}

} // namespace

// Worked from the keyboard: leaving the search field searches and goes to the grid; the arrows,
// F9/F10 and the toolbar's "F10 " move the client whose details the other pages show; Escape
// closes the screen.
TEST_F(ConsultaCompleta, keysMoveTheClientShownAndEscapeCloses)
{
    TForm_ClienteConsultaCompleta tela;
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    tela.MaskEdit_Pesquisa->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(tela.MaskEdit_Pesquisa, QStringLiteral("zeta"));
    QTest::keyClick(tela.MaskEdit_Pesquisa, Qt::Key_Tab);
    // The search has finished by the time the Tab key returns, so the rows can be counted at once.
    ASSERT_EQ(tela.DBGrid_Clientes->model()->rowCount(), 3);
    // The wait window took the activation for the search; the desktop gives it back.
    tela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    EXPECT_TRUE(tela.DBGrid_Clientes->hasFocus());
    // Column 1 of the grid holds the CNPJ.
    const auto cnpjDaLinha = [&tela](int linha) {
        return tela.DBGrid_Clientes->model()->index(linha, 1).data().toString().trimmed();
    };
    // Reads the field of the details, so each check compares what the grid highlights with what
    // the other pages show.
    const auto mostrado = [&tela] { return tela.DBEdit_Cnpj->text().trimmed(); };
    QTest::keyClick(tela.DBGrid_Clientes, Qt::Key_Down);
    EXPECT_EQ(mostrado(), cnpjDaLinha(1));
    // F10 goes from row 1 to row 2, the last of the three; F9 comes back to row 1, which leaves
    // the toolbar button a row to move to.
    QTest::keyClick(tela.DBGrid_Clientes, Qt::Key_F10);
    EXPECT_EQ(tela.DBGrid_Clientes->currentIndex().row(), 2);
    EXPECT_EQ(mostrado(), cnpjDaLinha(2));
    QTest::keyClick(tela.DBGrid_Clientes, Qt::Key_F9);
    EXPECT_EQ(tela.DBGrid_Clientes->currentIndex().row(), 1);
    EXPECT_EQ(mostrado(), cnpjDaLinha(1));
    QPushButton *proximo = nullptr;
    for (QPushButton *b : tela.findChildren<QPushButton *>())
        if (b->text() == u"F10 ")
            proximo = b;
    ASSERT_TRUE(proximo);
    proximo->click();
    EXPECT_EQ(mostrado(), cnpjDaLinha(2));
    QTest::keyClick(tela.DBGrid_Clientes, Qt::Key_Escape);
    EXPECT_FALSE(tela.isVisible());
    EXPECT_TRUE(mensagens.messages.isEmpty()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
}
