// The cheque books on each engine against the in-process server on the demo: the screen's search
// and save checks (one active book per branch and account, no number in two books), the new book's
// defaults, the server's own checks for two workstations saving at once, and the book's last number
// following the cheques issued from it.
#include "appserver/db/Database.h"
#include "finance/cheques/CadastroChequeTaloes.h"
#include "finance/cheques/RegrasDosTaloes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include <array>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::finance::cheques;
using data::ClientDataSet;

namespace {

// Decodes as UTF-8 because the expected messages hold accented letters, such as "Já existe"; read
// as Latin-1 they would no longer equal the screen's text. The helper below uses Latin-1 because
// parameter names are plain ASCII.
QString s(const char *t) { return QString::fromUtf8(t); }
data::Param p(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// Runs confereTalao with no server or database: it takes the candidate book and the list of the
// others, and gives back either the refusal text or no value.
TEST(RegrasDosTaloes, rangesMayNotShareANumber)
{
    // The book already there: id 7, active, numbers 150 to 160. Its date and user matter too, as
    // the refusal quotes them.
    const QList<TalaoDeCheques> outros{{7, s("SIM"), 150, 160, QDate(2026, 12, 1), s("JOAO")}};
    struct Caso {
        const char *nome;
        TalaoDeCheques talao;
        const char *comeco;   // of the refusal; null: accepted
    };
    // Both ends of a range belong to it: 1 to 150 is refused for sharing 150, while 1 to 149 and
    // 161 to 200 pass. The active candidate at 161 to 200 shares no number and is refused for the
    // flag alone. The last case overlaps 150 to 160 and is active as well, yet passes because its
    // id 7 is that of the listed book.
    const Caso casos[] = {
        {"contém o outro", {0, s("NAO"), 100, 200, {}, {}}, "Número de cheque já está selecionado para outro talão!\r\r01/12/2026: Cheque Inicial: 150 Cheque Final:160 usuário JOAO"},
        {"começa dentro", {0, s("NAO"), 155, 300, {}, {}}, "Número de cheque já está selecionado"},
        {"termina no primeiro", {0, s("NAO"), 1, 150, {}, {}}, "Número de cheque já está selecionado"},
        {"depois", {0, s("NAO"), 161, 200, {}, {}}, nullptr},
        {"antes", {0, s("NAO"), 1, 149, {}, {}}, nullptr},
        {"ativo ao lado de ativo", {0, s("SIM"), 161, 200, {}, {}}, "Já existe um talão ativo para a filial de destino selecionada!\r\r01/12/2026: Cheque Inicial: 150"},
        {"o próprio talão", {7, s("SIM"), 150, 170, {}, {}}, nullptr},
    };
    for (const Caso &c : casos) {
        const std::optional<QString> r = confereTalao(c.talao, outros);
        // A null start means the case must be accepted. The other branch tests r before reading
        // through it, so a case wrongly accepted fails with its name instead of dereferencing an
        // empty optional.
        if (!c.comeco)
            EXPECT_FALSE(r.has_value()) << c.nome << ": " << r.value_or(QString()).toStdString();
        else
            EXPECT_TRUE(r && r->startsWith(s(c.comeco))) << c.nome << ": " << r.value_or(QString()).toStdString();
    }
    // The last number of an unused book is the one before its first, with zero as the floor: 101
    // gives 100, 1 gives 0, and 0 stays 0 instead of becoming -1.
    EXPECT_EQ(ultimoChequeInicial(1), 0);
    EXPECT_EQ(ultimoChequeInicial(0), 0);
    EXPECT_EQ(ultimoChequeInicial(101), 100);
}

// Googletest builds a new fixture object for each test, so the database, server and screen are not
// shared between tests. The session and the connection brokers are global, which is why SetUp
// fills them and TearDown puts them back.
class CadastroChequeTaloes : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // Config() hands out a reference to the shared session, so a copy is kept before the lines
        // below overwrite it. Login and Filial are the values a new book is expected to show as
        // its user and branch.
        antes = shell::Config();
        auto &c = shell::Config();
        c.Login = s("MASTER");
        c.Filial = s("01");
        c.Sigla = s("MATRIZSP");
        shell::TdmConexao &m = shell::dmConexao();
        // The global brokers are given the address of sockets that belong to f. They must be
        // unhooked before f goes, or they would point at destroyed objects.
        m.ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
        m.ConnectionBroker_Faturamento->setConnection(&f->socket(remote::identity::Faturamento));
        // Empties the demo's books, since the tests count the whole table and read single values
        // from it without a where clause.
        db->exec(s("Delete from ChequeTaloes"));
    }
    // Undoes SetUp from the outside in: the screen, which was built on a broker of f, then the
    // global connections to f's sockets, then the session, the database handle, and the server
    // last. Resetting f earlier would leave the others holding pointers into it.
    void TearDown() override
    {
        tela.reset();
        shell::TdmConexao &m = shell::dmConexao();
        m.ConnectionBroker_Licenca->setConnection(nullptr);
        m.ConnectionBroker_Faturamento->setConnection(nullptr);
        shell::Config() = antes;
        db = {};
        f.reset();
    }
    // Opens a fresh screen in place of any former one. Several rounds of processEvents are run
    // because handling one event may queue another, and the tests need the screen settled after
    // show().
    TForm_CadastroChequeTaloes &abre()
    {
        tela = std::make_unique<TForm_CadastroChequeTaloes>(&f->broker(remote::identity::Faturamento));
        tela->show();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        return *tela;
    }
    // Writes the book straight into the table, past the screen's and the server's checks, so a
    // test can start from the state it wants. The fixed date 01/12/2026 and user JOAO are the ones
    // the refusal texts are compared with. The last number starts at 0.
    void talao(int inicial, int final_, const char *ativo = "SIM", const char *destino = "01", const char *conta = "002")
    {
        db->exec(s("Insert into ChequeTaloes (Filial, ChequeInicial, ChequeFinal, FilialDestino, ContaBancaria, Data, Usuario, Ativo, "
                   "UltimoCheque) values ('01', :I, :F, :D, :C, :Dt, 'JOAO', :A, 0)"),
                 {p("I", inicial), p("F", final_), p("D", s(destino)), p("C", s(conta)),
                  data::Param{s("Dt"), QDateTime(QDate(2026, 12, 1), QTime(0, 0)), data::FieldType::DateTime}, p("A", s(ativo))});
    }
    // Sets a field of the register's current row. The callers bring the dataset into insert or
    // edit state first, through novo() or edit().
    void poe(const char *campo, const QVariant &v) { tela->ClientDataSet_Cadastro->fieldByName(QLatin1String(campo))->setValue(v); }
    int taloes() { return db->scalar(s("Select Count(*) from ChequeTaloes")).toInt(); }
    // A new book typed on the screen and saved; the messages it gave.
    QStringList novo(int inicial, int final_, const char *ativo = "NAO")
    {
        // The sink is local to the call, so the returned list holds the messages of this one book
        // and an empty list means that it was saved without a word.
        ui::RecordingMessageSink sink;
        tela->novo();
        poe("FilialDestino", s("01"));
        poe("ContaBancaria", s("002"));
        poe("ChequeInicial", inicial);
        poe("ChequeFinal", final_);
        poe("Ativo", s(ativo));
        tela->Confirmar();
        // A refused save leaves the row in edit, so it is cancelled before the next book is typed.
        if (tela->ClientDataSet_Cadastro->isEditing())
            tela->cancelar();
        // A row may also have been posted locally and then refused. It would stay in the change
        // log and go out again with the next save, so the log is emptied.
        if (tela->ClientDataSet_Cadastro->changeCount() > 0)
            tela->ClientDataSet_Cadastro->cancelUpdates();
        return sink.texts();
    }

    // Declared first because f is built from its options, and members are destroyed in reverse
    // order, so the database description outlasts the server using it.
    test::BancoDoTeste banco{"cvtal_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    shell::TConfig antes;
    std::unique_ptr<TForm_CadastroChequeTaloes> tela;
};

// Confirmar stops at the first check that fails, so each refused attempt adds one message. Filling
// one field between attempts brings out the order: destination branch, first number, last number.
TEST_F(CadastroChequeTaloes, aNewBookTakesItsDefaultsAndTheSaveChecksInOrder)
{
    abre();
    ui::RecordingMessageSink sink;
    tela->novo();
    ClientDataSet *t = tela->ClientDataSet_Cadastro;
    EXPECT_EQ(t->fieldByName(s("Filial"))->asString().trimmed(), s("01"));
    EXPECT_EQ(t->fieldByName(s("FilialSigla"))->asString().trimmed(), s("01 MATRIZ"));
    EXPECT_EQ(t->fieldByName(s("Usuario"))->asString().trimmed(), s("MASTER"));
    EXPECT_EQ(t->fieldByName(s("Ativo"))->asString().trimmed(), s("NAO"));
    EXPECT_EQ(t->fieldByName(s("ContaBancaria"))->asString().trimmed(), s("001"));
    EXPECT_FALSE(tela->Confirmar());
    poe("FilialDestino", s("01"));
    EXPECT_FALSE(tela->Confirmar());
    poe("ChequeInicial", 1);
    tela->SaiDoChequeInicial();
    // With first number 1 the last issued number is 0, not yet a real cheque.
    EXPECT_EQ(t->fieldByName(s("UltimoCheque"))->asInteger(), 0);
    EXPECT_FALSE(tela->Confirmar());
    EXPECT_EQ(sink.texts(), (QStringList{s("Informe a Filial de Destino!"), s("Informe a numeração inicial do talão!"),
                                         s("Informe a numeração final do talão!")}));
    poe("ChequeInicial", 101);
    poe("UltimoCheque", 0);
    tela->SaiDoChequeInicial();
    // Leaving the first-number box with 101 in it stores 100 as the last number, so the book
    // counts as unused up to there; the value then reaches the table with the save.
    EXPECT_EQ(t->fieldByName(s("UltimoCheque"))->asInteger(), 100);
    poe("ChequeFinal", 150);
    EXPECT_TRUE(tela->Confirmar()) << sink.texts().join(s(" | ")).toStdString();
    EXPECT_EQ(db->scalar(s("Select UltimoCheque from ChequeTaloes")).toInt(), 100);
    EXPECT_EQ(db->scalar(s("Select Usuario from ChequeTaloes")).toString().trimmed(), s("MASTER"));
    EXPECT_GT(db->scalar(s("Select IDTalao from ChequeTaloes")).toLongLong(), 0);
}

TEST_F(CadastroChequeTaloes, theRangeAndActiveBookChecks)
{
    talao(150, 160, "SIM");
    abre();
    // an active book beside the branch's active book
    QStringList m = novo(300, 400, "SIM");
    // Asserted, not just expected, because first() on an empty list is undefined.
    ASSERT_EQ(m.size(), 1);
    EXPECT_TRUE(m.first().startsWith(s("Já existe um talão ativo para a filial de destino selecionada!\r\r01/12/2026: Cheque Inicial: 150 "
                                       "Cheque Final:160 usuário JOAO")))
        << m.first().toStdString();
    // 100 to 200 holds 150 to 160: refused
    m = novo(100, 200);
    ASSERT_EQ(m.size(), 1);
    EXPECT_TRUE(m.first().startsWith(s("Número de cheque já está selecionado para outro talão!"))) << m.first().toStdString();
    EXPECT_EQ(taloes(), 1);
    // 161 is the first number after the stored book's last, so the ranges touch without sharing a
    // number. The new book is inactive and can therefore stand beside the active one.
    EXPECT_TRUE(novo(161, 200).isEmpty());
    EXPECT_EQ(taloes(), 2);
    // the search finds both; editing one never clashes with itself
    ui::RecordingMessageSink sink;
    tela->Edit_FilialDestinoPesquisa->setText(s("01"));
    tela->Pesquisar();
    ASSERT_EQ(tela->ClientDataSet_Pesquisa->recordCount(), 2);
    // The search loads the first book found into the register, so the Previous button is off and
    // Next is on.
    EXPECT_EQ(tela->ClientDataSet_Cadastro->fieldByName(s("ChequeInicial"))->asInteger(), 150);
    EXPECT_FALSE(tela->button(s("ToolButton_Anterior"))->isEnabled());
    EXPECT_TRUE(tela->button(s("ToolButton_Proximo"))->isEnabled());
    tela->ClientDataSet_Cadastro->edit();
    // The shortened range 150 to 155 lies wholly inside the stored 150 to 160 of the same book.
    // The save passes because the check leaves the edited book out of the comparison.
    poe("ChequeFinal", 155);
    EXPECT_TRUE(tela->Confirmar()) << sink.texts().join(s(" | ")).toStdString();
    EXPECT_EQ(db->scalar(s("Select ChequeFinal from ChequeTaloes where ChequeInicial=150")).toInt(), 155);
    tela->button(s("ToolButton_Proximo"))->click();
    EXPECT_EQ(tela->ClientDataSet_Cadastro->fieldByName(s("ChequeInicial"))->asInteger(), 161);
    // Pictures of both pages are written when CV_SHOTS names a folder. The first page is selected
    // again afterwards, so the remaining steps run on the same page with or without the pictures.
    if (qEnvironmentVariableIsSet("CV_SHOTS")) {
        tela->resize(1000, 480);
        tela->pageControl()->setCurrentIndex(0);
        tela->grab().save(qEnvironmentVariable("CV_SHOTS") + s("/taloes-consulta.png"));
        tela->pageControl()->setCurrentIndex(1);
        tela->grab().save(qEnvironmentVariable("CV_SHOTS") + s("/taloes-cadastro.png"));
        tela->pageControl()->setCurrentIndex(0);
    }
    EXPECT_FALSE(tela->button(s("ToolButton_Proximo"))->isEnabled());
    // the other search modes and their checks
    tela->ComboBox_PesquisarPor->setCurrentIndex(2);
    // This mode looks for the book that holds a cheque number. An empty box is refused before
    // searching, 170 finds the book 161 to 200 although no book starts there, and 999 lies in
    // neither range.
    tela->Edit_Numero->clear();
    sink.clear();
    tela->Pesquisar();
    EXPECT_EQ(sink.texts(), QStringList{s("Informe o nro do Cheque!")});
    tela->Edit_Numero->setText(s("170"));
    tela->Pesquisar();
    EXPECT_EQ(tela->ClientDataSet_Pesquisa->recordCount(), 1);
    tela->Edit_Numero->setText(s("999"));
    sink.clear();
    tela->Pesquisar();
    EXPECT_EQ(sink.texts(), QStringList{s("Nenhum Talão de Cheques foi encontrado com o filtro aplicado!")});
    // deleting asks and sends the deletion at once
    tela->Edit_Numero->setText(s("170"));
    tela->Pesquisar();
    sink.clear();
    // The No leaves both books in the table and the Yes removes one, the question being asked each
    // time. The search on 170 had selected the book 161 to 200, so the one starting at 150
    // remains.
    sink.answerNo();
    tela->Deletar();
    EXPECT_EQ(taloes(), 2);
    sink.answerYes();
    tela->Deletar();
    EXPECT_EQ(sink.texts(), (QStringList{s("Deseja excluir este Talão de Cheques?"), s("Deseja excluir este Talão de Cheques?")}));
    EXPECT_EQ(taloes(), 1);
    EXPECT_EQ(db->scalar(s("Select ChequeInicial from ChequeTaloes")).toInt(), 150);
}

TEST_F(CadastroChequeTaloes, twoWorkstationsSavingOverlappingBooksAtOnceOneIsRefused)
{
    // both passed their screen's check before either stored its book
    std::array<std::unique_ptr<ClientDataSet>, 2> ds;
    // The second range lies inside the first, so whichever is stored first must shut the other
    // out.
    const int faixas[2][2] = {{100, 200}, {150, 160}};
    for (int i = 0; i < 2; ++i) {
        ds[i] = std::make_unique<ClientDataSet>();
        ds[i]->setRemoteServer(&f->broker(remote::identity::Faturamento));
        ds[i]->setProviderName(s("DataSetProvider_ChequeTaloes"));
        ds[i]->setCommandText(s(consultas::Talao));
        // Id 0 matches no stored book, so the dataset opens with its fields and without rows,
        // ready for the append.
        ds[i]->setParam(s("IdTalao"), 0);
        ds[i]->open();
        ds[i]->append();
        ds[i]->fieldByName(s("FilialDestino"))->setAsString(s("01"));
        ds[i]->fieldByName(s("ContaBancaria"))->setAsString(s("002"));
        ds[i]->fieldByName(s("ChequeInicial"))->setValue(faixas[i][0]);
        ds[i]->fieldByName(s("ChequeFinal"))->setValue(faixas[i][1]);
        ds[i]->fieldByName(s("Ativo"))->setAsString(s("NAO"));
        // post() keeps the row in this client's change log and sends nothing. Both books are thus
        // complete before either applyUpdates, which is the state of two screens whose checks saw
        // no clash.
        ds[i]->post();
    }
    QString erro;
    // The refusal may come back as a reconcile error or as an exception from the call. Both routes
    // fill erro, so the test fixes the message and not the way it travels.
    ds[1]->onReconcileError = [&erro](data::ReconcileEvent &e) {
        erro = e.error.message;
        return data::ReconcileAction::Abort;
    };
    EXPECT_EQ(ds[0]->applyUpdates(0), 0);
    try {
        EXPECT_GT(ds[1]->applyUpdates(0), 0);
    } catch (const std::exception &e) {
        erro = QString::fromUtf8(e.what());
    }
    EXPECT_TRUE(erro.contains(s("Número de cheque já está selecionado para outro talão!"))) << erro.toStdString();
    EXPECT_EQ(taloes(), 1);
    // the generic provider writes no book
    ClientDataSet geral;
    geral.setRemoteServer(&f->broker(remote::identity::Faturamento));
    geral.setProviderName(s("DataSetProvider_Geral"));
    geral.setCommandText(s("Select * from ChequeTaloes"));
    geral.open();
    geral.edit();
    geral.fieldByName(s("ChequeFinal"))->setValue(999);
    geral.post();
    geral.onReconcileError = [](data::ReconcileEvent &) { return data::ReconcileAction::Abort; };
    try {
        // How the refusal shows is left open here, so an exception is swallowed. The proof is the
        // stored last number, still 200 and not 999.
        geral.applyUpdates(0);
    } catch (const std::exception &) {
    }
    EXPECT_EQ(db->scalar(s("Select ChequeFinal from ChequeTaloes")).toInt(), 200);
}

// One active and one inactive book of the same account, with cheques stored through the cheque
// provider, the way that makes the server move the book's last number. The fixture's direct
// inserts are used for the books only.
TEST_F(CadastroChequeTaloes, issuingACheckRaisesTheBooksLastNumber)
{
    talao(150, 160, "SIM");
    talao(170, 180, "NAO");
    ClientDataSet ch;
    ch.setRemoteServer(&f->broker(remote::identity::Faturamento));
    ch.setProviderName(s("DataSetProvider_Cheque"));
    // The impossible id gives an empty dataset that still has all the table's fields.
    ch.setCommandText(s(" Select Ch.* from Cheque Ch Where Ch.IDCheque = 0"));
    ch.open();
    // The order matters, as each cheque is applied before the next is added. 155 raises the active
    // book from 0 to 155, 152 comes later and is lower, so it must not pull the number back, and
    // 175 falls in the inactive book 170 to 180, which keeps its 0.
    for (int n : {155, 152, 175}) {
        ch.append();
        ch.fieldByName(s("ContaBancaria"))->setAsString(s("002"));
        ch.fieldByName(s("Cheque"))->setValue(n);
        ch.fieldByName(s("Portador"))->setAsString(s("POSTO"));
        ch.fieldByName(s("Valor"))->setValue(10.0);
        ch.fieldByName(s("Situacao"))->setAsString(s("AGUARDANDO IMPRESSAO"));
        ch.fieldByName(s("ChequeTipo"))->setAsString(s("PAGAR"));
        ch.fieldByName(s("Filial"))->setAsString(s("01"));
        ch.post();
        ASSERT_EQ(ch.applyUpdates(0), 0) << n;
    }
    // the active book holding the number moves up, never back; the inactive one stays
    EXPECT_EQ(db->scalar(s("Select UltimoCheque from ChequeTaloes where ChequeInicial=150")).toInt(), 155);
    EXPECT_EQ(db->scalar(s("Select UltimoCheque from ChequeTaloes where ChequeInicial=170")).toInt(), 0);
    // a re-issue on number 158
    const qint64 id = db->scalar(s("Select IDCheque from Cheque where Cheque=155 and ContaBancaria='002'")).toLongLong();
    // Passed by reference so the server can write into it; the text is printed if the call returns
    // false.
    QString motivo;
    EXPECT_TRUE(f->broker(remote::identity::Faturamento)
                    .appServer()
                    .call(s("NovoCheque"), {remote::Arg(id), remote::Arg(s("158")), remote::Arg::ref(motivo)})
                    .toBool())
        << motivo.toStdString();
    // 158 still lies within 150 to 160, so the re-issue raises the same book from 155 to 158.
    EXPECT_EQ(db->scalar(s("Select UltimoCheque from ChequeTaloes where ChequeInicial=150")).toInt(), 158);
}

} // namespace
