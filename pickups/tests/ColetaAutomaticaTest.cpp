// The automatic pickups screen on the in-process server with the demo database: the day
// allowed, the note when no client is marked, the confirmation, one order per marked client of
// the branch, and a failure in the middle that stores none.
#include "appserver/db/Database.h"
#include "pickups/ColetaAutomatica.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::pickups;

namespace {

// The server clock stands still at this moment, so "today" for the screen's date check is
// 17/12/2026 whatever day the tests run.
const QDateTime kAgoraDaAutomatica(QDate(2026, 12, 17), QTime(6, 30, 0));

// Members are built in declaration order: `f` has to come before `db`, which takes its connection
// from it, and the brokers used by `tela()` belong to `f` too.
class ColetaAutomaticaTela : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The configuration is shared by the whole process, so it is copied before the login and
        // branch change; `TearDown` puts the copy back, or later tests would run as this user and
        // branch.
        antes = shell::Config();
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Filial = QStringLiteral("01");
        f.setClock(kAgoraDaAutomatica);
        // Marks that come with the demo data are wiped first, so the totals depend only on the
        // four clients marked next: three of branch 01 and one of branch 02, hence the 3 expected
        // below.
        db->exec("Update Cliente Set ColetaAutomatica='NAO'");
        db->exec("Update Cliente Set ColetaAutomatica='SIM' where Cnpj in ('61.234.567/0001-17', '45.789.123/0001-91', "
                 "'123.456.789-09', '33.445.566/0001-86')");   // the last one is of branch 02
    }
    void TearDown() override { shell::Config() = antes; }

    std::unique_ptr<TForm_ColetaAutomatica> tela()
    {
        auto t = std::make_unique<TForm_ColetaAutomatica>(&f.broker(remote::identity::Coleta), &f.broker(remote::identity::Licenca));
        // The `unique_ptr` owns the form; if closing also deleted it, the form would be destroyed
        // twice.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        return t;
    }
    int automaticas() { return db->scalar("Select Count(*) From Coleta where ColetaAutomatica='SIM'").toInt(); }

    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    ui::RecordingMessageSink sink;
    shell::TConfig antes;
};

} // namespace

TEST_F(ColetaAutomaticaTela, theDayBeforeIsRefusedAndTheServersDayMakesOneOrderPerMarkedClient)
{
    auto t = tela();
    EXPECT_EQ(t->windowTitle(), QString::fromUtf8("Gerar Coletas Automáticas"));
    // `isHidden` tells whether the bar itself was hidden. The form is not shown in this test, so a
    // visibility check would be false in both states.
    EXPECT_TRUE(t->ProgressBar->isHidden());
    t->DateTimePicker_Dia->setDate(kAgoraDaAutomatica.date().addDays(-1));
    // The day before stops the run ahead of the question: the sink holds just the refusal, and no
    // answer had to be queued.
    EXPECT_EQ(t->Ok(), -1);
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Data para geração de ordem de coleta deverá ser igual ou maior a data de hoje")});
    EXPECT_EQ(automaticas(), 0);

    // not confirmed: nothing
    sink.clear();
    t->DateTimePicker_Dia->setDate(kAgoraDaAutomatica.date());
    sink.answerNo();
    EXPECT_EQ(t->Ok(), -1);
    EXPECT_EQ(sink.texts(), QStringList{"Confirma a geração das coletas automáticas ? "});
    // The total is already filled in when the user says no, so the marked clients are counted
    // before the question is asked.
    EXPECT_EQ(t->Edit_Total->text(), "3");
    EXPECT_EQ(automaticas(), 0);

    sink.clear();
    sink.answerYes();
    EXPECT_EQ(t->Ok(), 3);
    EXPECT_EQ(sink.texts(), QStringList{"Confirma a geração das coletas automáticas ? "});
    EXPECT_EQ(t->Edit_Total->text(), "3");
    EXPECT_FALSE(t->ProgressBar->isHidden());
    EXPECT_EQ(automaticas(), 3);
    EXPECT_EQ(db->scalar("Select Count(*) From Coleta where ColetaAutomatica='SIM' and CnpjRemetente='33.445.566/0001-86'").toInt(), 0);
    EXPECT_EQ(db->scalar("Select Count(Distinct Usuario) From Coleta where ColetaAutomatica='SIM' and Usuario='MASTER'").toInt(), 1);

    // a second run for the same day makes three more
    sink.answerYes();
    EXPECT_EQ(t->Ok(), 3);
    EXPECT_EQ(automaticas(), 6);
    // Six different numbers over two runs show that the second run takes new order numbers instead
    // of reusing those of the first.
    EXPECT_EQ(db->scalar("Select Count(Distinct Coleta) From Coleta where ColetaAutomatica='SIM'").toInt(), 6);
}

TEST_F(ColetaAutomaticaTela, noMarkedClientShowsTheNoteAndStoresNothing)
{
    // This undoes the marks made by `SetUp`. With nobody to generate for, the run ends in the note
    // and does not reach the confirmation, so no answer is queued.
    db->exec("Update Cliente Set ColetaAutomatica='NAO'");
    auto t = tela();
    EXPECT_EQ(t->Ok(), -1);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].caption, QString::fromUtf8("Geração de coleta automática"));
    EXPECT_EQ(sink.messages[0].text.split(u'\r'),
              (QStringList{QString::fromUtf8("Não há clientes cadastrado com coleta automática."),
                           QString::fromUtf8("Vá até o cadastro de cliente e informe a filial a qual o cliente pertence e"),
                           QString::fromUtf8("informe SIM para o item \"Coleta automática\"")}));
    EXPECT_EQ(automaticas(), 0);
}

TEST_F(ColetaAutomaticaTela, aDatabaseFailureInTheMiddleStoresNoneAndSaysSo)
{
    // the second order's Controle is already taken
    const qint64 ultimo = db->scalar("Select Ultimo From Numeracao where Nome='Coleta.Controle.01'").toLongLong();
    // The next order takes `ultimo` + 1 and the one after it `ultimo` + 2, written with 12 digits:
    // with 7 as the last number, this row holds "000000000009". The first insert therefore
    // succeeds and the second collides, which leaves something to roll back.
    db->exec("Insert Into Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, DataParaColeta, "
             "CadastroDestinatario, CnpjRemetente) Values ('01', :C, '01', '01', '99999999', :D, :D, 'X', '99')",
             {{"C", QStringLiteral("%1").arg(ultimo + 2, 12, 10, QLatin1Char('0'))}, {"D", kAgoraDaAutomatica}});
    // Counted after the blocking row is in, so that row is part of the baseline.
    const int antesDaFalha = db->scalar("Select Count(*) From Coleta").toInt();
    auto t = tela();
    sink.answerYes();
    EXPECT_EQ(t->Ok(), -1);
    // Message 0 is the confirmation and message 1 the failure; the assertion on the size guards
    // the index below.
    ASSERT_EQ(sink.messages.size(), 2);
    EXPECT_TRUE(sink.messages[1].text.startsWith(QString::fromUtf8("Nenhuma coleta automática foi gerada."))) << sink.messages[1].text.toStdString();
    EXPECT_EQ(db->scalar("Select Count(*) From Coleta").toInt(), antesDaFalha);
}
