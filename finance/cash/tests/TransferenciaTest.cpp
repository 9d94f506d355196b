// Transfers between the company's accounts from the screen, on SQLite and PostgreSQL: one debit
// and one credit through the cash book, and the refusals that write nothing and say why.
#include "appserver/db/Database.h"
#include "finance/cash/TransferenciaEmpresa.h"
#include "finance/cash/server/Transferencia.h"
#include "finance/server/ContasAPagar.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::finance::caixa;

namespace {

// Also the latest date the server accepts for a transfer, since SetUp pins its clock here; the
// refusal test uses the day after.
const QDate kHoje(2026, 4, 15);

// Keeps one open transfer screen over a fresh server with two accounts of its own, 091 and 092.
// Results are read back directly from Caixa through db, so the checks don't rely on what the
// screen shows.
class Transferencia : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(QDateTime(kHoje, QTime(9, 0)));
        db = f->connection();
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Filial = QStringLiteral("01");
        // Inserted before the screen is created and shown, so that both accounts are in its lists.
        db->exec(QStringLiteral("Insert into ContaBancaria (CodigoDaConta, Tipo, Descricao, Banco, ContaCorrente) values "
                                "('091', 'BANCO', 'BANCO DA TRANSFERENCIA', '341', '12345'), ('092', 'CAIXA', 'CARTEIRA', '000', '0')"));
        t = std::make_unique<TForm_TransferenciaEmpresa>(&f->broker(remote::identity::Licenca), &f->broker(remote::identity::Faturamento));
        t->show();
        QApplication::processEvents();
        t->DateEdit_Data->setDate(kHoje);
        // Rows already in Caixa before the test acts; movimentos() subtracts them.
        semente = db->scalar(QStringLiteral("Select Count(*) from Caixa")).toInt();
    }
    void TearDown() override
    {
        // The screen holds pointers to the fixture's brokers, so it goes first, then the
        // connection, and the server last.
        t.reset();
        db = {};
        f.reset();
    }
    // Picks each account by its code, as the list entries begin with it ("091-BANCO DA
    // TRANSFERENCIA-..."). A code that isn't listed makes findText return -1, which leaves the box
    // with no selection.
    void escolhe(const char *origem, const char *destino, double valor)
    {
        t->ComboBox_Origem->setCurrentIndex(t->ComboBox_Origem->findText(QLatin1String(origem), Qt::MatchStartsWith));
        t->ComboBox_Destino->setCurrentIndex(t->ComboBox_Destino->findText(QLatin1String(destino), Qt::MatchStartsWith));
        t->Edit_Valor->setValue(valor);
    }
    // the movements this test wrote, whatever the demo keeps on its own accounts
    int movimentos() { return db->scalar(QStringLiteral("Select Count(*) from Caixa")).toInt() - semente; }
    int semente = 0;

    test::BancoDoTeste banco{"cvtransf_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    // Declared last, so it's also destroyed before the server and the sink if TearDown hasn't
    // already released it.
    std::unique_ptr<TForm_TransferenciaEmpresa> t;
};

// Follows a transfer of 500,00 from the question to the two rows in the cash book.
TEST_F(Transferencia, UmDebitoNaOrigemEUmCreditoNoDestino)
{
    EXPECT_GE(t->ComboBox_Origem->findText(QStringLiteral("091-BANCO DA TRANSFERENCIA-Banco 341-Conta 12345")), 0);
    EXPECT_EQ(t->ComboBox_Destino->count(), t->ComboBox_Origem->count());
    escolhe("091", "092", 500.0);
    // Transferir asks for confirmation inside the call, so the answer has to be waiting.
    mensagens.answerYes();
    ASSERT_TRUE(t->Transferir()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(mensagens.texts(),
              (QStringList{QString::fromUtf8("Deseja Transferir R$ 500,00 da Conta 091-BANCO DA TRANSFERENCIA-Banco 341-Conta 12345 para a "
                                             "Conta 092-CARTEIRA-Banco 000-Conta 0"),
                           QString::fromUtf8("Transferência efeuada com sucesso...")}));
    // Ordering by account fixes the rows: 0 is the origin 091 and 1 the destination 092.
    const data::DataPacket p = db->query(QStringLiteral("Select ContaCaixa, Filial, Debito, Credito, Data, TipoDeConta, TipoDeTransacao, "
                                                        "Usuario from Caixa where ContaCaixa in ('091', '092') order by ContaCaixa"));
    ASSERT_EQ(p.rows.size(), 2);
    EXPECT_EQ(movimentos(), 2);   // and nothing on another account
    // Columns are numbered in the order of the select above, so 2 is Debito, 3 is Credito and 7 is
    // Usuario. Changing the select means renumbering the checks below.
    const auto v = [&](int linha, int coluna) { return p.rows[linha].value(coluna); };
    EXPECT_EQ(v(0, 0).toString().trimmed(), QStringLiteral("091"));
    EXPECT_DOUBLE_EQ(v(0, 2).toDouble(), 500.0);
    EXPECT_DOUBLE_EQ(v(0, 3).toDouble(), 0.0);
    EXPECT_EQ(v(1, 0).toString().trimmed(), QStringLiteral("092"));
    EXPECT_DOUBLE_EQ(v(1, 2).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(v(1, 3).toDouble(), 500.0);
    // Apart from the account and the side of the amount, both rows must carry the same branch,
    // date, types and user.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v(i, 1).toString().trimmed(), QStringLiteral("01"));
        EXPECT_EQ(v(i, 4).toDateTime().date(), kHoje);
        EXPECT_EQ(v(i, 5).toString().trimmed(), QStringLiteral("TED"));
        EXPECT_EQ(v(i, 6).toString().trimmed(), QStringLiteral("ENTRE_CONTA_DA_EMRPESA"));
        EXPECT_EQ(v(i, 7).toString().trimmed(), QStringLiteral("MASTER"));
    }
    QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
    t->grab().save(test::binDir() + QStringLiteral("/shots/TransferenciaEmpresa.png"));
}

// Each case breaks a single rule and keeps the others valid, so the reason shown can come from
// that rule alone.
TEST_F(Transferencia, AsRecusasNadaEscrevemEDizemPorque)
{
    struct Caso { const char *origem, *destino; double valor; QDate data; const char *motivo; };
    const Caso casos[] = {
        {"091", "091", 500.0, kHoje, "A conta de origem e a de destino são a mesma."},
        {"091", "092", 0.0, kHoje, "O valor da transferência deve ser maior que zero."},
        {"091", "092", 10.0, kHoje.addDays(1), "Data da transferência posterior à data do servidor."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.motivo);
        escolhe(c.origem, c.destino, c.valor);
        t->DateEdit_Data->setDate(c.data);
        // Cleared in each round so that text 0 is the question and text 1 the refusal. The
        // question is asked even for invalid data; the refusal comes after the Yes.
        mensagens.clear();
        mensagens.answerYes();
        EXPECT_FALSE(t->Transferir());
        // An ASSERT, because the next line indexes the second message directly.
        ASSERT_EQ(mensagens.texts().size(), 2);
        EXPECT_EQ(mensagens.texts()[1], QString::fromUtf8("Transferência não efetuada.\r") + QString::fromUtf8(c.motivo));
    }
    // No at the question sends nothing
    escolhe("091", "092", 10.0);
    // The last case left the date on 16 April. It's put back so that the No is the one thing
    // stopping the transfer.
    t->DateEdit_Data->setDate(kHoje);
    mensagens.clear();
    mensagens.answerNo();
    EXPECT_FALSE(t->Transferir());
    EXPECT_EQ(mensagens.texts().size(), 1);
    // an unknown account, as another workstation might send it
    db->exec(QStringLiteral("Delete from ContaBancaria where CodigoDaConta='092'"));
    // The screen still has 092 selected from before the delete, so the request goes out and it's
    // the server that finds the account gone.
    mensagens.clear();
    mensagens.answerYes();
    EXPECT_FALSE(t->Transferir());
    // value(1) gives an empty string if there's no second message, so the check fails without an
    // out-of-range access.
    EXPECT_EQ(mensagens.texts().value(1), QString::fromUtf8("Transferência não efetuada.\rConta 092 não cadastrada."));
    // One count at the end covers every refusal above: a lone debit or credit left by any of them
    // would show here.
    EXPECT_EQ(movimentos(), 0);
}

// The branch travels from the workstation: a user below level 3 cannot move another branch's accounts.
TEST_F(Transferencia, OutraFilialSoAcimaDoNivelTres)
{
    namespace cxs = cv::finance::caixa::server;
    // Calls the server routine directly, without the screen, with accounts sent under branch "02"
    // by a user of branch "01". The fields are filled by position and many are strings, so
    // swapping two of them would still compile.
    const auto pede = [&](const char *nivel) {
        cxs::Transferencia p{QStringLiteral("091"), QStringLiteral("092"), QStringLiteral("02"), kHoje, 10.0, QStringLiteral("TED"),
                             QStringLiteral("BANCO"), QStringLiteral("JOAO"), kHoje, QLatin1String(nivel), QStringLiteral("01")};
        db::Transaction tx(*db);
        cxs::transfereValores(*db, p);
        // Not reached when transfereValores throws, so a refused request commits nothing.
        tx.commit();
    };
    EXPECT_THROW(pede("1"), cv::finance::server::ErroDoFinanceiro);
    EXPECT_EQ(movimentos(), 0);
    // Level 3 itself is accepted: the limit is inclusive, and the two rows counted next are the
    // debit and the credit.
    EXPECT_NO_THROW(pede("3"));
    EXPECT_EQ(movimentos(), 2);
}

} // namespace
