// The screen kit's search panel on the in-process server, over SQLite and PostgreSQL: the
// branches a user sees by the rights the server logged in, the whole last day of a period in
// a statement, the number field and the buttons' keys.

#include "shell/PainelDePesquisa.h"

#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace cv::shell {
namespace {

// Each test gets its own database, server, connection and dataset, plus one widget, tela, that
// parents the panels. The rights come from the global Config(), which outlives a test, so tests
// that depend on them call sessao() first.
class PainelDePesquisaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // The blanks around RIO are deliberate: the list must show "03-RIO", so the abbreviation
        // has to be trimmed when the entry is built.
        db->exec(QStringLiteral("Insert into FILIAL (Filial, Empresa, Sigla) values ('03', '01', ' RIO ')"));
        ds = new data::ClientDataSet(&tela);
        ds->setRemoteServer(&f->broker(remote::identity::Operacional));
        ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
        ds->setPacketRecords(-1);
    }
    void TearDown() override
    {
        // The dataset was given a broker that belongs to f, and db is a connection obtained from
        // f, so both are let go before the server itself is reset.
        delete ds;
        db = {};
        f.reset();
    }
    // Overwrites login, level and branch together, so no value of an earlier case stays behind in
    // the shared configuration.
    static void sessao(const char *login, const char *nivel, const char *filial)
    {
        TConfig &c = Config();
        c.Login = QLatin1String(login);
        c.Nivel = QLatin1String(nivel);
        c.Filial = QLatin1String(filial);
    }
    static QStringList itens(const QComboBox *c)
    {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l.append(c->itemText(i));
        return l;
    }

    test::BancoDoTeste banco{"painel"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    QWidget tela;
    data::ClientDataSet *ds = nullptr;
    ui::RecordingMessageSink mensagens;
};

// The parameter names a branch to leave out. The test binds 'FR', which matches none of 01, 02 and
// 03, so the query itself returns all three and whatever is missing from a list was removed by the
// panel's own rules.
constexpr auto Filiais = "Select Filial, Sigla from FILIAL where Filial<>:Filial order by Filial";

TEST_F(PainelDePesquisaTest, theBranchesFollowTheUsersRightsWithTheSessionsBranchChosen)
{
    // One row per combination of user and list rule. The strings todas and the two flags go to
    // regraDasFiliais(): an empty todas adds no "all" entry, filialDaSessao preselects the
    // session's branch, and porDireito cuts the list down by the user's level. The remaining
    // members are the expected outcome.
    struct Caso {
        const char *login, *nivel, *filial;
        const char *todas;
        bool filialDaSessao, porDireito;
        QStringList lista;
        const char *escolhida;
        // It is the part of the entry before the dash, "02" for "02-CPS", and an empty string when
        // the "all" entry is chosen.
        const char *codigo;   // what the statements get
    };
    const QStringList todas = {QStringLiteral("01-SPO"), QStringLiteral("02-CPS"), QStringLiteral("03-RIO")};
    // ADMINISTRADOR has level 0 and still gets every branch, so the login counts before the level.
    // MARIA has level 3, which is enough for the full list, but her row does not ask for the
    // session's branch: the first entry, "TODAS AS FILIAIS", stays chosen and the code is empty.
    const Caso casos[] = {
        {"MASTER", "9", "02", "", true, true, todas, "02-CPS", "02"},
        {"ADMINISTRADOR", "0", "03", "TODAS AS FILIAIS", true, true,
         QStringList{QStringLiteral("TODAS AS FILIAIS")} + todas, "03-RIO", "03"},
        {"MARIA", "3", "02", "TODAS AS FILIAIS", false, true, QStringList{QStringLiteral("TODAS AS FILIAIS")} + todas,
         "TODAS AS FILIAIS", ""},
        // below level 3 only the branch the server logged the user in for, and no "all"
        {"JOAO", "1", "02", "TODAS AS FILIAIS", true, true, {QStringLiteral("02-CPS")}, "02-CPS", "02"},
        {"JOAO", "2", "01", "", false, true, {QStringLiteral("01-SPO")}, "01-SPO", "01"},
        // a list that shows every branch whatever the rights
        {"JOAO", "1", "02", "", false, false, todas, "01-SPO", "01"},
        // a session branch the list leaves out: the first entry
        {"MASTER", "9", "FR", "", true, true, todas, "01-SPO", "01"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.login) + " " + c.nivel + " " + c.filial);
        sessao(c.login, c.nivel, c.filial);
        PainelDePesquisa p(&tela);
        p.criaFiliais("ComboBox_Filial");
        // The rule has to be in place before carregaFiliais() fills the list, because it decides
        // which rows are kept and which one is selected.
        p.regraDasFiliais(QLatin1String(c.todas), c.filialDaSessao, c.porDireito);
        p.carregaFiliais(ds, QString::fromUtf8(Filiais), {{QStringLiteral("Filial"), QStringLiteral("FR")}});
        EXPECT_EQ(itens(p.filial), c.lista);
        EXPECT_EQ(p.filial->currentText(), QLatin1String(c.escolhida));
        EXPECT_EQ(p.filialEscolhida(), QLatin1String(c.codigo));
        // Loading must leave the dataset closed again, since all the cases share this one.
        EXPECT_FALSE(ds->active());
        // Removed in each round so that the next case does not start with an earlier
        // ComboBox_Filial still around.
        delete p.filial;
    }
}

TEST_F(PainelDePesquisaTest, thePeriodTakesTheWholeLastDayInTheStatement)
{
    // The moments sit on both edges of the period 10 to 12 March: one second before it, its first
    // instant, one inside, its last full second, and the midnight just after it. They are stored
    // with Contato 1 to 5 in this order, so 2, 3 and 4 are the ones to be found.
    const char *momentos[] = {"2026-03-09 23:59:59", "2026-03-10 00:00:00", "2026-03-12 14:30:00", "2026-03-12 23:59:59",
                              "2026-03-13 00:00:00"};
    int i = 0;
    for (const char *m : momentos)
        db->exec(QStringLiteral("Insert into CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Data) values ('C', 'T', :C, :D)"),
                 {{QStringLiteral("C"), QString::number(++i)},
                  {QStringLiteral("D"), QDateTime::fromString(QLatin1String(m), QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                   data::FieldType::DateTime}});
    sessao("MASTER", "9", "01");
    DeclaracaoDaPesquisa d;
    d.filial = "ComboBox_Filial";
    d.periodo = "Panel_Periodo";
    d.numero = "Edit_Numero";
    d.digitos = 6;
    PainelDePesquisa p(&tela);
    // This call creates the widgets named in the declaration; inicio, fim, numero and filial can
    // be used only after it. No print button is declared, so no second callback is passed.
    p.montaLinha(d, [] {});
    p.inicio->setDate(QDate(2026, 3, 10));
    p.fim->setDate(QDate(2026, 3, 12));
    p.numero->setText(QStringLiteral(" 42 "));
    // Fills the list directly, without a query; with the session on branch 01 the only entry is
    // the chosen one.
    p.preencheFiliais({QStringLiteral("01-SPO")});

    // The four arguments are the parameter names for the statement, and the values come back in
    // the same order: branch, start, end, number.
    const data::Params params = p.parametros(QStringLiteral("Filial"), QStringLiteral("Inicio"), QStringLiteral("Fim"),
                                             QStringLiteral("Numero"));
    ASSERT_EQ(params.size(), 4);
    EXPECT_EQ(params[0].value.toString(), QStringLiteral("01"));
    EXPECT_EQ(params[1].value.toDateTime(), QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
    // The end is the last millisecond of the day. With midnight of 12 March instead, "between"
    // would lose rows 3 and 4; with midnight of the 13th it would wrongly take in row 5.
    EXPECT_EQ(params[2].value.toDateTime(), QDateTime(QDate(2026, 3, 12), QTime(23, 59, 59, 999)));
    EXPECT_EQ(params[3].value.toString(), QStringLiteral("000042"));

    // Only the dates filter here. The other two conditions are true for every inserted row, as
    // Cnpj is 'C' and no Contato is '000042'; they are there so that the statement uses all four
    // parameters.
    ds->setCommandText(QStringLiteral("Select Contato from CLIENTECONTATO where Cnpj<>:Filial and Data between :Inicio and "
                                      ":Fim and Contato<>:Numero order by Contato"));
    ds->params() = params;
    ds->open();
    QStringList achados;
    for (ds->first(); !ds->eof(); ds->next())
        achados.append(ds->fieldByName(QStringLiteral("Contato"))->asString());
    EXPECT_EQ(achados, (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
}

// Leaving the field by keyboard checks its text: digits are padded with zeros, anything else gives
// a message and keeps the focus. Other ways of losing the focus skip the check.
TEST_F(PainelDePesquisaTest, theNumberIsPaddedOrRefusedWhenLeft)
{
    PainelDePesquisa p(&tela);
    auto *fechar = new QPushButton(&tela);
    auto *outro = new QLineEdit(&tela);
    p.criaNumero("Edit_Viagem", 8);
    // The list names the widgets that may take the focus by mouse without the number being
    // checked, here the close button.
    p.ligaSaidaDoNumero({fechar});
    tela.show();
    tela.activateWindow();
    // Qt moves the keyboard focus only within an active window, so without this wait the focus
    // checks below would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));

    // Blanks are trimmed before padding, so " 7 " becomes 00000007. An empty field stays empty
    // instead of turning into zeros, nine digits are kept uncut although the width is 8, and the
    // dot in "1.5" is refused like a letter.
    const struct {
        const char *digitado, *fica;
        bool recusado;
    } casos[] = {{"123", "00000123", false}, {" 7 ", "00000007", false}, {"", "", false},
                 {"123456789", "123456789", false}, {"12A", "12A", true}, {"1.5", "1.5", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        mensagens.messages.clear();
        p.numero->setText(QLatin1String(c.digitado));
        p.numero->setFocus();
        // The reason matters: it is Tab that makes the field treat this as the user leaving it.
        outro->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(p.numero->text(), QLatin1String(c.fica));
        EXPECT_EQ(mensagens.texts(), c.recusado ? QStringList{QString::fromUtf8(ApenasNumeros)} : QStringList{});
        EXPECT_EQ(p.numero->hasFocus(), c.recusado);
    }
    // a click on the close button leaves the text as typed; the program moving the focus too
    mensagens.messages.clear();
    p.numero->setText(QStringLiteral("X"));
    p.numero->setFocus();
    fechar->setFocus(Qt::MouseFocusReason);
    p.numero->setFocus();
    outro->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(mensagens.messages.isEmpty());
    EXPECT_EQ(p.numero->text(), QStringLiteral("X"));
    // The text that slipped past the focus check is caught here, because parametros() converts the
    // number again and throws. The other names are empty since this panel has neither branch nor
    // period.
    EXPECT_THROW(p.parametros({}, {}, {}, QStringLiteral("Numero")), ErroDeConversao);
}

// Shortcuts and mouse clicks must end in the same two callbacks, so counting the calls is enough
// to tell them apart.
TEST_F(PainelDePesquisaTest, theButtonsKeysClickThemOnlyWhileEnabled)
{
    DeclaracaoDaPesquisa d;
    d.periodo = "Panel_Periodo";
    d.teclaDoPesquisar = QKeySequence(Qt::Key_F3);
    d.imprimir = "Button_Imprimir";
    d.teclaDoImprimir = QKeySequence(Qt::Key_F4);
    int pesquisas = 0, impressoes = 0;
    PainelDePesquisa p(&tela);
    auto *raiz = new QVBoxLayout(&tela);
    // montaLinha() only returns the layout; adding it to tela's own layout is what puts the row
    // into the window.
    raiz->addLayout(p.montaLinha(d, [&] { ++pesquisas; }, [&] { ++impressoes; }));
    EXPECT_EQ(p.pesquisar->objectName(), QStringLiteral("Button_Pesquisar"));
    EXPECT_EQ(p.pesquisar->text(), QStringLiteral("Pesquisar"));
    EXPECT_EQ(p.imprimir->text(), QStringLiteral("Imprimir"));
    EXPECT_EQ(p.inicio->objectName(), QStringLiteral("DateTimePicker_Inicial"));
    EXPECT_EQ(p.inicio->date(), QDate::currentDate());
    tela.show();
    tela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    p.inicio->setFocus();

    // The keys go to the date field, not to the buttons, so they work wherever the focus is in the
    // window.
    QTest::keyClick(p.inicio, Qt::Key_F3);
    QTest::keyClick(p.inicio, Qt::Key_F4);
    QTest::keyClick(p.inicio, Qt::Key_F4);
    EXPECT_EQ(pesquisas, 1);
    EXPECT_EQ(impressoes, 2);
    // F4 is now ignored, so impressoes stays at 2, while the mouse click raises pesquisas from 1
    // to 2.
    p.imprimir->setEnabled(false);
    QTest::keyClick(p.inicio, Qt::Key_F4);
    QTest::mouseClick(p.pesquisar, Qt::LeftButton);
    EXPECT_EQ(impressoes, 2);
    EXPECT_EQ(pesquisas, 2);
}

} // namespace
} // namespace cv::shell
