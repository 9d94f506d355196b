// The cheque issue screen on each engine against the in-process server on the demo: its search as
// a table of conditions, "Localizar", the print of the marked rows and the reprint's question, and a
// status change from the maintenance page.
#include "appserver/db/Database.h"
#include "finance/cheques/Cheques.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::finance::cheques;
using data::ClientDataSet;

namespace {

// Decodes as UTF-8 because the literals carry accents: "NÃO COMPENSADOS" read as Latin-1 would
// gain an extra character, and neither the combo texts nor the values in the table would match.
QString s(const char *t) { return QString::fromUtf8(t); }
// CV_SHOTS keeps a picture of the screen where a developer looks at it.
void foto(QWidget *w, const char *nome)
{
    // With the variable unset nothing is drawn or written. The result of the save is not checked,
    // so a picture that cannot be stored leaves the test's outcome alone.
    if (qEnvironmentVariableIsSet("CV_SHOTS"))
        w->grab().save(qEnvironmentVariable("CV_SHOTS") + QLatin1Char('/') + QLatin1String(nome) + QStringLiteral(".png"));
}
// Short form for plain values. A date, or a null that must keep its type, is built as data::Param
// with the field type given, as cheque() does.
data::Param p(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// Runs without server or screen: montaPesquisaDaEmissao turns a filter into SQL text plus a list
// of named values, and both are looked at directly.
TEST(PesquisaDaEmissao, notClearedSendsItsConditionTwiceAndAnyStateAsTheParameter)
{
    FiltroDaEmissao f;
    f.situacao = s("NÃO COMPENSADOS");
    // The filter receives today from its caller, so the end of the period below can be compared
    // with a fixed date.
    f.hoje = QDate(2026, 12, 18);
    f.conta = s("002");
    // The branch arrives as the combo shows it, code and then name; the parameter below must hold
    // just the code "02".
    f.filial = s("02 FIL");
    const PesquisaMontada m = montaPesquisaDaEmissao(f);
    EXPECT_EQ(m.sql.count(s("DataDeCompensacao is null")), 2) << m.sql.toStdString();
    // Pins the place of the second copy: it has to come after the branch condition, not right
    // beside the first one.
    EXPECT_LT(m.sql.indexOf(s("Ch.Filial = :Filial")), m.sql.lastIndexOf(s("DataDeCompensacao is null")));
    EXPECT_TRUE(m.sql.endsWith(s(" order by cheque"))) << m.sql.toStdString();
    QHash<QString, QVariant> v;
    for (const auto &[n, x] : m.parametros)
        v.insert(n, x);
    // The chosen status is already written into the SQL as a condition on the clearing date, so
    // the status parameter is left matching anything. The cheque number, which this filter does
    // not set, gets the same "%".
    EXPECT_EQ(v.value(s("Situacao")).toString(), s("%"));
    EXPECT_EQ(v.value(s("Cheque")).toString(), s("%"));
    EXPECT_EQ(v.value(s("Filial")).toString(), s("02"));
    EXPECT_FALSE(v.contains(s("SituacaoEscolhida")));
    // no period: from the zero date to the end of today
    EXPECT_EQ(v.value(s("DataInicial")).toDateTime(), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    // The last millisecond of the day is used so that a cheque entered at any hour of 18/12/2026
    // still falls within the period.
    EXPECT_EQ(v.value(s("DataFinal")).toDateTime(), QDateTime(QDate(2026, 12, 18), QTime(23, 59, 59, 999)));
    // the branch and the login travel as parameters
    f.situacao = s("SUSTADO");
    // Level 1 is the level whose searches are narrowed to the user's own cheques, which brings the
    // login into the query. The filter is reused, so the branch is still "02 FIL".
    f.nivel = s("1");
    // The quote would end a string literal if the name were pasted into the SQL, so a login like
    // this shows whether it travels apart from the text.
    f.login = s("JOAO' OR '1'='1");
    const PesquisaMontada u = montaPesquisaDaEmissao(f);
    EXPECT_FALSE(u.sql.contains(s("JOAO"))) << u.sql.toStdString();
    EXPECT_FALSE(u.sql.contains(s("'02'"))) << u.sql.toStdString();
}

// Each test fills the Cheque table with cheque(), opens the screen with abre(), drives its widgets
// and reads the outcome back through db. The shell's configuration, its two broker connections and
// the print hooks are shared by the whole process, so SetUp saves or replaces them and TearDown
// puts them back or clears them.
class Cheques : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Stands before anything else so that no server is started and no shared state is changed
        // ahead of it.
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        // The server keeps the real date because cheque() counts its days from
        // QDate::currentDate(); just the hour is fixed.
        f->setClock(QDateTime(QDate::currentDate(), QTime(11, 0)));
        db = f->connection();
        // A copy, taken before the reference below starts changing the shared object.
        antes = shell::Config();
        auto &c = shell::Config();
        c.Login = s("MASTER");
        c.Nivel = s("9");
        c.Filial = s("01");
        c.Cidade = s("SAO PAULO");
        shell::TdmConexao &m = shell::dmConexao();
        m.ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
        m.ConnectionBroker_Faturamento->setConnection(&f->socket(remote::identity::Faturamento));
        // Cheque goes last, after ChequeObservacao, whose rows point to it by IdCheque. Starting
        // from empty tables is what lets the tests compare whole lists and read the observation
        // without a condition.
        for (const char *t : {"ChequeObservacao", "ChequeConta", "ChequeFatura", "Cheque"})
            db->exec(s("Delete from ") + QLatin1String(t));
        // Stands in for the printer set-up and accepts it, returning the hook it replaced so
        // TearDown can restore it.
        previoSetup = print::setTextSetupHook([this](print::TextSettings &) {
            ++ajustes;
            return true;
        });
        previaSaida = print::setTextOutputHook([this](const print::TextDocument &) {
            ++trabalhos;
            return true;
        });
    }
    void TearDown() override
    {
        // The screen goes first, while the broker it was built on still exists. If the test never
        // called abre() the pointer is null and the delete does nothing.
        delete tela;
        // Both hooks capture this fixture, so they must be replaced before it is destroyed or a
        // later print would call into a dead object.
        print::setTextSetupHook(previoSetup);
        print::setTextOutputHook(previaSaida);
        shell::TdmConexao &m = shell::dmConexao();
        m.ConnectionBroker_Licenca->setConnection(nullptr);
        m.ConnectionBroker_Faturamento->setConnection(nullptr);
        shell::Config() = antes;
        // The connection came from the server fixture, so it is let go before the fixture is.
        db = {};
        f.reset();
    }
    TForm_Cheques &abre()
    {
        tela = new TForm_Cheques(&f->broker(remote::identity::Faturamento));
        // TearDown owns the deletion; a screen that also deleted itself on closing would be freed
        // twice.
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        tela->impressao().pausaEntreChequesMs = 0;
        tela->show();
        QApplication::processEvents();
        return *tela;
    }
    // The defaults give a printed, uncleared cheque of MASTER in branch 01, entered three days
    // ago, so a test names just what differs.
    void cheque(int numero, const char *situacao = "CHEQUE IMPRESSO", const char *usuario = "MASTER", const char *filial = "01",
                const char *compensado = nullptr, QDate dia = QDate::currentDate().addDays(-3))
    {
        // A missing clearing date is bound as a null that still carries the DateTime type, which
        // is what makes "is null" hold for the row. The entry date also serves as the due date.
        db->exec(s("Insert into Cheque (ContaBancaria, Cheque, DataDeLancamento, Vencimento, DataDeCompensacao, Portador, Valor, Situacao, "
                   "ChequeTipo, Filial, Usuario) values ('002', :N, :D, :D, :C, 'POSTO', 100, :S, 'PAGAR', :F, :U)"),
                 {p("N", numero), data::Param{s("D"), QDateTime(dia, QTime(0, 0)), data::FieldType::DateTime},
                  compensado ? data::Param{s("C"), QDateTime(QDate::fromString(s(compensado), Qt::ISODate), QTime(0, 0)), data::FieldType::DateTime}
                             : data::Param{s("C"), QVariant(QMetaType(QMetaType::QDateTime)), data::FieldType::DateTime},
                  p("S", s(situacao)), p("F", s(filial)), p("U", s(usuario))});
    }
    // Gives the numbers in the order of the list, so comparing them checks the sorting too. A
    // dataset that was never opened gives an empty list.
    QStringList numeros() const
    {
        QStringList r;
        ClientDataSet *l = tela->ClientDataSet_Pesquisa;
        for (int i = 0; l->active() && i < l->recordCount(); ++i)
            r << l->valueAt(i, l->fieldByName(s("Cheque"))).toString();
        return r;
    }
    QString situacao(int numero)
    {
        return db->scalar(s("Select Situacao from Cheque where Cheque=:N"), {p("N", numero)}).toString().trimmed();
    }
    // The mark is posted to the screen's own dataset and not applied to the server. The ASSERT
    // leaves just this helper, not the calling test, when the number is not in the list.
    void marca(int numero)
    {
        ClientDataSet *l = tela->ClientDataSet_Pesquisa;
        ASSERT_TRUE(l->locate(s("Cheque"), numero));
        l->edit();
        l->fieldByName(s("Selecionado"))->setAsBoolean(true);
        l->post();
    }

    // Declared before the server fixture that uses its options, so it is destroyed after it.
    test::BancoDoTeste banco{"cvemch_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    shell::TConfig antes;
    TForm_Cheques *tela = nullptr;
    print::TextSetupHook previoSetup;
    print::TextOutputHook previaSaida;
    int ajustes = 0, trabalhos = 0;
};

// Eight cheques are laid out so that each filter picks a different subset, and one open screen
// serves all the rows of the table.
TEST_F(Cheques, searchConditionsAsATable)
{
    cheque(1, "CHEQUE IMPRESSO", "JOAO");
    cheque(2, "CHEQUE IMPRESSO", "MASTER", "02");
    // Has a clearing date but is still "CHEQUE IMPRESSO": it must appear among the printed ones
    // and be missing from the uncleared ones.
    cheque(3, "CHEQUE IMPRESSO", "MASTER", "01", "2026-12-12");
    cheque(4, "COMPENSADO", "JOAO", "01", "2026-12-12");
    cheque(5, "SUSTADO", "MASTER");
    cheque(6, "AGUARDANDO IMPRESSAO", "MASTER");
    cheque(7, "DEVOLVIDO 1ª VEZ", "MASTER");
    // an old cheque: without the period every date up to today
    cheque(8, "TROCADO", "MASTER", "01", nullptr, QDate(2001, 3, 4));
    struct Caso {
        const char *nome, *nivel, *login, *situacao, *filial;
        QStringList esperado;
    };
    // Uncleared means more than an empty clearing date: cheques 5 to 8 have none either, yet the
    // expected list is 1 and 2, the printed ones without a date.
    const Caso casos[] = {
        {"todas", "9", "MASTER", "TODAS", "TODAS FILIAIS", {s("1"), s("2"), s("3"), s("4"), s("5"), s("6"), s("7"), s("8")}},
        {"nível 1 vê os seus", "1", "JOAO", "TODAS", "TODAS FILIAIS", {s("1"), s("4")}},
        {"filial 02", "9", "MASTER", "TODAS", "02", {s("2")}},
        {"impressos", "9", "MASTER", "CHEQUE IMPRESSO", "TODAS FILIAIS", {s("1"), s("2"), s("3")}},
        {"não compensados", "9", "MASTER", "NÃO COMPENSADOS", "TODAS FILIAIS", {s("1"), s("2")}},
        {"não compensados da 01", "9", "MASTER", "NÃO COMPENSADOS", "01", {s("1")}},
        {"compensados", "9", "MASTER", "COMPENSADO", "TODAS FILIAIS", {s("4")}},
        {"aguardando", "9", "MASTER", "AGUARDANDO IMPRESSAO", "TODAS FILIAIS", {s("6")}},
        {"devolvidos", "9", "MASTER", "DEVOLVIDO 1ª VEZ", "TODAS FILIAIS", {s("7")}},
        {"sustados", "9", "MASTER", "SUSTADO", "TODAS FILIAIS", {s("5")}},
        {"trocados", "9", "MASTER", "TROCADO", "TODAS FILIAIS", {s("8")}},
    };
    abre();
    for (const Caso &c : casos) {
        // Level and login are set again for each row, or the level 1 of the second case would go
        // on narrowing the searches after it.
        shell::Config().Nivel = s(c.nivel);
        shell::Config().Login = s(c.login);
        tela->ComboBox_Situacao->setCurrentText(s(c.situacao));
        // Matches by the start because an entry may carry the branch's name after its code. A
        // branch not in the combo gives -1 and stops the test.
        const int i = tela->ComboBox_Filial->findText(s(c.filial), Qt::MatchStartsWith);
        ASSERT_GE(i, 0) << c.filial;
        tela->ComboBox_Filial->setCurrentIndex(i);
        ui::RecordingMessageSink sink;
        tela->Pesquisar();
        EXPECT_EQ(numeros(), c.esperado) << c.nome;
    }
    // a period leaves the old cheque out; nothing found says so
    shell::Config().Nivel = s("9");
    tela->ComboBox_Filial->setCurrentIndex(0);
    tela->ComboBox_Situacao->setCurrentText(s("TROCADO"));
    tela->CheckBox_Periodo->setChecked(true);
    // Cheque 8 is the one "TROCADO" and dates from 2001, so a period starting thirty days ago
    // leaves the list empty.
    tela->DateEdit_Inicial->setDate(QDate::currentDate().addDays(-30));
    ui::RecordingMessageSink sink;
    tela->Pesquisar();
    EXPECT_TRUE(numeros().isEmpty());
    EXPECT_EQ(sink.texts(), QStringList{s("Cheque(s) não localizado (s)")});
}

TEST_F(Cheques, localizarWithLettersDoesNothingAndANumberIsMarked)
{
    cheque(31);
    cheque(32);
    abre();
    ui::RecordingMessageSink sink;
    // Text that is not a number must end quietly: no message, and the list is not even opened.
    tela->Edit_NumeroCheque->setText(s("ABC"));
    tela->Localizar();
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_FALSE(tela->ClientDataSet_Pesquisa->active());
    // an empty list reads the cheque of the account by its number
    tela->Edit_NumeroCheque->setText(s("32"));
    tela->Localizar();
    EXPECT_EQ(numeros(), QStringList{s("32")});
    // The number is cleared so that the search brings both cheques, and the next "Localizar" works
    // on a list that is already filled.
    tela->Edit_NumeroCheque->clear();
    tela->Pesquisar();
    tela->Edit_NumeroCheque->setText(s("31"));
    tela->Localizar();
    EXPECT_TRUE(tela->ClientDataSet_Pesquisa->fieldByName(s("Selecionado"))->asBoolean());
    EXPECT_EQ(tela->ClientDataSet_Pesquisa->fieldByName(s("Cheque"))->asInteger(), 31);
    tela->Edit_NumeroCheque->setText(s("99"));
    tela->Localizar();
    EXPECT_EQ(sink.texts(), QStringList{s("Cheque não Localizado!")});
    tela->Edit_NumeroCheque->setText(s("X1"));
    tela->Localizar();
    // Still the one message from 99: a digit after a letter does not make "X1" a number.
    EXPECT_EQ(sink.texts().size(), 1);
}

TEST_F(Cheques, printFromTheSearchMarksTheMarkedRowsAndSelectAll)
{
    cheque(41, "AGUARDANDO IMPRESSAO");
    cheque(42, "AGUARDANDO IMPRESSAO");
    cheque(43, "AGUARDANDO IMPRESSAO");
    abre();
    tela->ComboBox_Situacao->setCurrentText(s("AGUARDANDO IMPRESSAO"));
    tela->Pesquisar();
    // Leaves 42 unmarked between two marked rows, so printing a range or the whole list would be
    // noticed.
    marca(41);
    marca(43);
    tela->resize(1150, 520);
    foto(tela, "cheques-consulta");
    tela->ToolButton_Imprimir->click();
    EXPECT_EQ(trabalhos, 2);
    // Two jobs but one set-up: the printer is chosen once for the whole batch.
    EXPECT_EQ(ajustes, 1);
    EXPECT_EQ(situacao(41), s("CHEQUE IMPRESSO"));
    EXPECT_EQ(situacao(42), s("AGUARDANDO IMPRESSAO"));
    EXPECT_EQ(situacao(43), s("CHEQUE IMPRESSO"));
    tela->SelecionarTodos(true);
    ClientDataSet *l = tela->ClientDataSet_Pesquisa;
    for (int i = 0; i < l->recordCount(); ++i)
        EXPECT_TRUE(l->valueAt(i, l->fieldByName(s("Selecionado"))).toBool());
    // After marking every row the cursor must stand on the first one, not on the last row visited.
    EXPECT_EQ(l->recNo(), 1);
}

TEST_F(Cheques, reprintAnsweredNoPrintsNothingAndYesReprints)
{
    cheque(51, "CHEQUE IMPRESSO");
    abre();
    tela->Pesquisar();
    tela->PageControl->setCurrentIndex(1);
    EXPECT_EQ(tela->ToolButton_Imprimir->text(), s("Reimprimir Cheque"));
    ASSERT_EQ(tela->ClientDataSet_Cheque->fieldByName(s("Cheque"))->asInteger(), 51);
    // Counted beforehand because a reprint writes a line here; the checks compare against this
    // number.
    const int linhas = db->scalar(s("Select Count(*) from ChequeObservacao")).toInt();
    {
        ui::RecordingMessageSink sink;
        sink.answerNo();
        tela->Imprimir();
        EXPECT_EQ(sink.texts(), QStringList{s("Deseja reimprimir esse cheque?")});
    }
    EXPECT_EQ(trabalhos, 0);
    // The question comes before the printer set-up, so a "no" must not reach even that.
    EXPECT_EQ(ajustes, 0);
    EXPECT_EQ(db->scalar(s("Select Count(*) from ChequeObservacao")).toInt(), linhas);
    EXPECT_EQ(situacao(51), s("CHEQUE IMPRESSO"));
    ui::RecordingMessageSink sink;
    sink.answerYes();
    tela->Imprimir();
    EXPECT_EQ(trabalhos, 1);
    EXPECT_EQ(ajustes, 1);
    EXPECT_EQ(db->scalar(s("Select Count(*) from ChequeObservacao")).toInt(), linhas + 1);
    tela->PageControl->setCurrentIndex(0);
    EXPECT_EQ(tela->ToolButton_Imprimir->text(), s("Imprimir Cheque(s)"));
}

TEST_F(Cheques, aStatusChangeFromTheMaintenancePage)
{
    cheque(61, "CHEQUE IMPRESSO");
    abre();
    tela->Pesquisar();
    tela->PageControl->setCurrentIndex(1);
    tela->ComboBox_Acao->setCurrentText(s("SUSTADO"));
    EXPECT_EQ(tela->Button_Acao->text(), s("&Sustar"));
    tela->Memo_Motivo->setPlainText(s("EXTRAVIADO"));
    ui::RecordingMessageSink sink;
    tela->Button_Acao->click();
    tela->resize(1150, 520);
    foto(tela, "cheques-manutencao");
    EXPECT_EQ(sink.texts(), QStringList{s("Alteração efetuada com sucesso!")});
    EXPECT_EQ(situacao(61), s("SUSTADO"));
    // Needs no condition: SetUp emptied the table and this status change is the first thing to
    // write to it.
    const QString linha = db->scalar(s("Select Observacao from ChequeObservacao")).toString();
    // The line holds the time of the change between these two parts, so its start and end are
    // compared and the moment itself is left out.
    EXPECT_TRUE(linha.startsWith(s("CHEQUE SUSTADO EM: "))) << linha.toStdString();
    EXPECT_TRUE(linha.endsWith(s(" PELO USUÁRIO: MASTER MOTIVO: EXTRAVIADO"))) << linha.toStdString();
    // "BAIXAR" shows the compensation panel, whose button does nothing here
    tela->ComboBox_Acao->setCurrentText(s("BAIXAR"));
    tela->Button_Baixar->click();
    EXPECT_EQ(situacao(61), s("SUSTADO"));
    // cancelling needs a motive, in this screen's words
    tela->ComboBox_Acao->setCurrentText(s("CANCELAR"));
    tela->Memo_Motivo->clear();
    // Drops the success message of the first change, so the list below holds just the refusal.
    sink.clear();
    tela->Button_Acao->click();
    EXPECT_EQ(sink.texts(), QStringList{s("Informe o motivo/observação!")});
}

} // namespace
