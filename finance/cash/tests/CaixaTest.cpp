// The cash book screen against the in-process server on SQLite or PostgreSQL: the future date
// refused by the screen and by the provider, a system row kept, the automatic receipt numbers,
// the server's serials and orders, the search and the delete.
#include "appserver/db/Database.h"
#include "finance/cash/Caixa.h"
#include "finance/server/ContasAPagar.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::finance::caixa;
using data::ClientDataSet;
namespace fs = cv::finance::server;

namespace {

// Drives the cash entry form as a user would, then checks the result in two places: the form's own
// dataset, and the Caixa table read through a connection that goes round the provider. The fixture
// gives each test a fresh server whose clock starts on kHoje. Refusals are gathered apart, the
// screen's in `mensagens` and the provider's reconcile errors in `recusas`, so a test can tell who
// said no. The usual path is abre(), preenche(), Confirmar() and then linhas().
const QDate kHoje(2026, 4, 15);

// The order of the members matters: `f` is built from banco.opcoes and `db` comes from `f`, so
// `banco` is declared first and destroyed last.
class TelaCaixa : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(QDateTime(kHoje, QTime(9, 0)));
        db = f->connection();
        // Config() hands out one shared object that TearDown does not restore, so SetUp writes the
        // login, level and branch again for each test.
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Nivel = QStringLiteral("9");
        shell::Config().Filial = QStringLiteral("01");
        // The default handler is static. It records the server's text and cancels, so a refused
        // row shows up in `recusas` instead of waiting for somebody to decide.
        ClientDataSet::setDefaultReconcileHandler([this](data::ReconcileEvent &e) {
            recusas << e.error.message;
            return data::ReconcileAction::Cancel;
        });
    }
    // GoogleTest runs this even when SetUp stopped early, so the steps must also work with `f` and
    // `db` still empty.
    void TearDown() override
    {
        // The handler captured `this` and would outlive the fixture, so it is taken away first.
        ClientDataSet::setDefaultReconcileHandler({});
        // The connection handle is given back before the server fixture that issued it goes.
        db = {};
        f.reset();
    }
    // The form is really shown and its events run, because isVisible() is false for any child of a
    // hidden window and the receipt test reads it.
    std::unique_ptr<TForm_Caixa> abre()
    {
        auto t = std::make_unique<TForm_Caixa>(&f->broker(remote::identity::Faturamento), &f->broker(remote::identity::Licenca),
                                               &f->broker(remote::identity::Acesso));
        t->show();
        QApplication::processEvents();
        return t;
    }
    // Writes to the dataset field and not through the control, which is why preenche() refreshes
    // the controls afterwards.
    static void poe(TForm_Caixa &t, const char *campo, const QVariant &v) { t.ClientDataSet_Caixa->fieldByName(QLatin1String(campo))->setValue(v); }
    // A complete debit of `valor` on account "001", of the kind given.
    static void preenche(TForm_Caixa &t, double valor, const char *tipo = "NOTA FISCAL")
    {
        t.Novo();
        if (!t.RadioButton_Debito->isChecked()) {
            // setChecked() from code does not emit clicked(), so the change of direction is made
            // by an explicit call; false is the debit side.
            t.RadioButton_Debito->setChecked(true);
            t.Direcao(false);
        }
        poe(t, "ContaCaixa", QStringLiteral("001"));
        t.DBLookupComboBox_ContaBancaria->refresh();
        poe(t, "TipoDeConta", QLatin1String(tipo));
        t.DBLookupComboBox_TipoDeConta->refresh();
        // Called by hand because no focus change happens here; the type must already be in the
        // field and the box.
        t.SaiDoTipo();
        // A receipt leaves Documento empty, since its number is given automatically on confirming.
        if (QLatin1String(tipo) != QLatin1String("RECIBO"))
            poe(t, "Documento", QStringLiteral("NF 77"));
        t.DBEdit_Documento->refresh();
        t.PoePlanoDeContas(QStringLiteral("0003"));
        t.PoeCentroDeCusto(QStringLiteral("0003"));
        poe(t, "Debito", valor);
        poe(t, "ClienteFornecedorTransacao", QStringLiteral("PAPELARIA"));
    }
    QList<data::Row> linhas()
    {
        // The tests read these columns by position: 0 Controle, 1 OrdemDeLancamento, 2 Documento,
        // 3 Usuario, 4 Sistema, 5 Debito, 6 Credito. A new column belongs at the end.
        return c()->query(QStringLiteral("Select Controle, OrdemDeLancamento, Documento, Usuario, Sistema, Debito, Credito from Caixa where "
                                         "ContaCaixa='001' order by Controle"))
            .rows;
    }
    db::Connection *c() { return &*db; }
    void foto(QWidget *w, const char *nome)
    {
        QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
        w->grab().save(test::binDir() + QStringLiteral("/shots/") + QLatin1String(nome) + QStringLiteral(".png"));
    }

    test::BancoDoTeste banco{"cvcx_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    QStringList recusas;
};

TEST_F(TelaCaixa, UmLancamentoFuturoERecusadoPelaTelaEPeloServidor)
{
    auto t = abre();
    preenche(*t, 25.0);
    poe(*t, "Data", QDateTime(kHoje.addDays(1), QTime(0, 0)));
    EXPECT_FALSE(t->Confirmar());
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Não é possível efetuar lançamentos futuro no Caixa")});
    // The refusal leaves the entry in edit, so what was typed is kept and the post() below has a
    // row to work on.
    EXPECT_TRUE(t->ClientDataSet_Caixa->isEditing());
    EXPECT_TRUE(linhas().isEmpty());
    // the same entry sent past the screen's check
    t->ClientDataSet_Caixa->post();
    // This refusal arrives as an exception from the whole call, not as a count of refused rows as
    // with a system row.
    EXPECT_THROW(t->ClientDataSet_Caixa->applyUpdates(0), data::RemoteError);
    EXPECT_TRUE(linhas().isEmpty());
    // The refused insert is still in the pending changes; without this the next Confirmar() would
    // send it again.
    t->ClientDataSet_Caixa->cancelUpdates();
    mensagens.clear();
    // today's is taken, with the server's serial, order, branch and user
    preenche(*t, 25.0);
    ASSERT_TRUE(t->Confirmar()) << mensagens.texts().join(QLatin1Char('|')).toStdString() << recusas.join(QLatin1Char('|')).toStdString();
    const QList<data::Row> l = linhas();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].value(0).toString().size(), 12);
    // The order is the last ten digits of the twelve-digit serial: 000000000123 gives 0000000123.
    EXPECT_EQ(l[0].value(1).toString().trimmed(), l[0].value(0).toString().right(10));
    EXPECT_EQ(l[0].value(3).toString().trimmed(), QStringLiteral("MASTER"));
    EXPECT_EQ(l[0].value(4).toString().trimmed(), QStringLiteral("NAO"));
    // The unused side of a debit is stored as null, not as zero.
    EXPECT_TRUE(l[0].value(6).isNull());
    // The serial made by the server must also have come back into the form's row, or later edits
    // could not find it.
    EXPECT_EQ(t->ClientDataSet_Caixa->fieldByName(QStringLiteral("Controle"))->asString(), l[0].value(0).toString());
    foto(t.get(), "Caixa");
    // a manual row is not made the system's by a delta
    t->ClientDataSet_Caixa->edit();
    poe(*t, "Sistema", QStringLiteral("SIM"));
    t->ClientDataSet_Caixa->post();
    EXPECT_THROW(t->ClientDataSet_Caixa->applyUpdates(0), data::RemoteError);
    EXPECT_EQ(linhas().value(0).value(4).toString().trimmed(), QStringLiteral("NAO"));
}

TEST_F(TelaCaixa, DoisLancamentosNoMesmoSegundoTemSeriaisEOrdens)
{
    auto t = abre();
    for (int i = 0; i < 2; ++i) {
        // The amounts are 10.00 and 11.00, with nothing in the test moving the clock between them,
        // so the serial and the order have to differ by more than the time.
        preenche(*t, 10.0 + i);
        ASSERT_TRUE(t->Confirmar()) << recusas.join(QLatin1Char('|')).toStdString();
    }
    const QList<data::Row> l = linhas();
    ASSERT_EQ(l.size(), 2);
    EXPECT_NE(l[0].value(0).toString(), l[1].value(0).toString());
    EXPECT_FALSE(l[0].value(1).toString().trimmed().isEmpty());
    EXPECT_FALSE(l[1].value(1).toString().trimmed().isEmpty());
    EXPECT_NE(l[0].value(1).toString(), l[1].value(1).toString());
}

TEST_F(TelaCaixa, UmaLinhaDoSistemaNaoMudaNemSai)
{
    // Written by the server's own routine instead of the form, which is what makes it a system
    // row.
    fs::MovimentoDeCaixa m;
    m.contaCaixa = QStringLiteral("001");
    m.filial = QStringLiteral("01");
    m.data = kHoje;
    m.debito = 90.0;
    m.historico = QStringLiteral("PAGAMENTO");
    {
        // The inner block ends the transaction before the form opens and searches.
        db::Transaction tx(*db);
        fs::lancaNoCaixa(*db, m);
        tx.commit();
    }
    auto t = abre();
    t->DateTimePicker_Inicio->setDate(kHoje);
    t->DateTimePicker_Fim->setDate(kHoje);
    // The box shows more than the code, so the account is found by its prefix.
    t->ComboBox_ContaBancaria->setCurrentIndex(t->ComboBox_ContaBancaria->findText(QStringLiteral("001"), Qt::MatchStartsWith));
    t->Pesquisar();
    ASSERT_EQ(t->ClientDataSet_Caixa->recordCount(), 1);
    EXPECT_FALSE(t->DBEdit_Historico->isEnabled());
    EXPECT_FALSE(t->Button_PlanoDeContas->isEnabled());
    // a change the screen lets through is cancelled with the system row's message
    t->ClientDataSet_Caixa->edit();
    poe(*t, "ClienteFornecedorTransacao", QStringLiteral("OUTRO"));
    EXPECT_FALSE(t->Confirmar());
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Este Lançamento não pode ser alterado...\rLançamento efetuado pelo sistema.")});
    // Unlike the future date, this refusal drops the change and leaves edit mode.
    EXPECT_FALSE(t->ClientDataSet_Caixa->isEditing());
    // the server refuses a direct delta, a change and a delete alike
    t->ClientDataSet_Caixa->edit();
    poe(*t, "ClienteFornecedorTransacao", QStringLiteral("OUTRO"));
    t->ClientDataSet_Caixa->post();
    // applyUpdates(0) returns the number of refused rows, here the single change.
    EXPECT_EQ(t->ClientDataSet_Caixa->applyUpdates(0), 1);
    // Clears the refused change so that the delete is sent alone and is counted alone.
    t->ClientDataSet_Caixa->cancelUpdates();
    t->ClientDataSet_Caixa->remove();
    EXPECT_EQ(t->ClientDataSet_Caixa->applyUpdates(0), 1);
    // One refusal for the change and one for the delete; the earlier one from the screen went to
    // `mensagens` and is not counted here.
    EXPECT_EQ(recusas.size(), 2);
    for (const QString &r : recusas)
        EXPECT_EQ(r, QString::fromUtf8("Este Lançamento não pode ser alterado...\rLançamento efetuado pelo sistema."));
    const QList<data::Row> l = linhas();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].value(5).toDouble(), 90.0);
}

TEST_F(TelaCaixa, ONumeroAutomaticoDoReciboDaFilial)
{
    auto t = abre();
    preenche(*t, 5.0, "RECIBO");
    EXPECT_FALSE(t->DBEdit_Documento->isVisible());
    ASSERT_TRUE(t->Confirmar()) << mensagens.texts().join(QLatin1Char('|')).toStdString() << recusas.join(QLatin1Char('|')).toStdString();
    // With no earlier receipt in the branch the numbering starts at 1, padded to eight digits.
    EXPECT_EQ(linhas().value(0).value(2).toString().trimmed(), QStringLiteral("00000001"));
    // a receipt payable of the branch numbered 41: the next is 42, then 43
    db->exec(QStringLiteral("Insert into ContaPagar (FilialLancamento, Controle, Filial, TipoDeConta, Chave) values ('01', '000000000999', '01', "
                            "'RECIBO', '00000041')"));
    // The first round gives 41 + 1 = 42, so the payable's number outweighs the cash book's 1. The
    // second gives 43 while ContaPagar still ends at 41, so the stored cash entry counts as well.
    for (const char *esperado : {"00000042", "00000043"}) {
        preenche(*t, 5.0, "RECIBO");
        ASSERT_TRUE(t->Confirmar()) << recusas.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(t->ClientDataSet_Caixa->fieldByName(QStringLiteral("Documento"))->asString().trimmed(), QLatin1String(esperado));
    }
}

TEST_F(TelaCaixa, PesquisaImprimeEExclui)
{
    auto t = abre();
    t->DateTimePicker_Inicio->setDate(kHoje);
    t->DateTimePicker_Fim->setDate(kHoje);
    t->ComboBox_ContaBancaria->setCurrentIndex(t->ComboBox_ContaBancaria->findText(QStringLiteral("001"), Qt::MatchStartsWith));
    t->Pesquisar();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Não há Movimento de Caixa para o Período Informado")});
    mensagens.clear();
    // Printing after an empty search has a message of its own and does not repeat the search's.
    t->Imprimir();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Não há Registros para Impressão!")});
    mensagens.clear();
    preenche(*t, 12.5);
    ASSERT_TRUE(t->Confirmar());
    t->Pesquisar();
    ASSERT_EQ(t->ClientDataSet_Caixa->recordCount(), 1);
    QList<print::TextDocument> impressos;
    // The hook keeps the document and reports success, so nothing goes to a printer. It captures a
    // local list by reference and is therefore replaced by the previous hook right after
    // Imprimir().
    const auto antes = print::setTextOutputHook([&](const print::TextDocument &d) {
        impressos << d;
        return true;
    });
    t->Imprimir();
    print::setTextOutputHook(antes);
    ASSERT_EQ(impressos.size(), 1);
    bool achou = false;
    for (const print::TextCell &c : impressos[0].pages.value(0).cells)
        achou = achou || (c.line == 10 && c.column == 58 && c.text == QStringLiteral("PAPELARIA"));
    EXPECT_TRUE(achou);
    // The answer is set before Deletar() asks; the question itself is still recorded in
    // `mensagens`.
    mensagens.answerYes();
    t->Deletar();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Deseja Excluir este Lançamento?")});
    EXPECT_TRUE(linhas().isEmpty());
}

} // namespace
