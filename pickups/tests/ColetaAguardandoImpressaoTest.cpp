// The batch of pickup orders awaiting print on the in-process server with the demo database and
// a recording layout: the lists, the range boxes, each print recorded only after it happened,
// the marked order alone, and a printer that fails in the middle of a batch.
#include "appserver/db/Database.h"
#include "pickups/Col.h"
#include "pickups/ColetaAguardandoImpressao.h"
#include "pickups/ImprimeOrdemDeColeta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::pickups;

namespace {

// Starting point of both the server's clock and relogio, so the first order printed in a test
// carries exactly this time.
const QDateTime kAgoraDoLote(QDate(2026, 12, 17), QTime(8, 0, 0));

// Sets up five orders awaiting print and replaces the printer with a function that notes each
// order and its time. A test can then compare what was printed with what the database recorded.
class ColetaAguardandoImpressaoTela : public ::testing::Test {
protected:
    void SetUp() override
    {
        antes = shell::Config();
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().NomeFantasia = QStringLiteral("DEMO");
        f.setClock(kAgoraDoLote);
        DefineBrokerDaImpressaoDeColeta(&f.broker(remote::identity::Coleta));
        // each print moves the server's clock on, so every order gets a time of its own
        layoutAntes = defineLayoutDeColeta("0001", [this](TForm_Col &form, bool visualizar) {
            // The dataset holds the order about to be printed. Its time is noted before the clock
            // moves, so three orders in a row get 08:00, 08:01 and 08:02.
            data::ClientDataSet *o = form.ClientDataSet_ColetaImp;
            impressas << o->fieldByName("Coleta")->asString() + (visualizar ? "V" : "");
            horas << o->fieldByName("DataHoraImpressao")->asDateTime();
            relogio = relogio.addSecs(60);
            f.setClock(relogio);
            // The order was added to impressas first, so the size is the number of this call: with
            // falhaNa at 2, the second call reports failure. The default of -1 equals no size, so
            // nothing fails.
            return impressas.size() != falhaNa;
        });
        // The tables that hang on an order are emptied before the orders themselves.
        db->exec("Delete From ColetaHistorico");
        db->exec("Delete From ColetaObservacao");
        db->exec("Delete From ColetaCubagem");
        db->exec("Delete From Coleta");
        for (int i = 1; i <= 5; ++i)
            ordem("01", "01", i, "AGUARDANDO IMPRESSAO");
    }
    void TearDown() override
    {
        // The layout captures this fixture, so it must be taken out of the process-wide table
        // before the object goes away.
        defineLayoutDeColeta("0001", layoutAntes);
        DefineBrokerDaImpressaoDeColeta(nullptr);
        LiberaForm_Col();
        shell::Config() = antes;
    }

    // Inserts one order with numbers padded to their stored width: 7 becomes Coleta 00000007 and
    // Controle 900000000007. The branch that entered the order and the one that collects it are
    // separate, because the lists differ in which one they use.
    void ordem(const char *lancamento, const char *origem, int numero, const char *situacao)
    {
        db->exec("Insert Into Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, DataParaColeta, "
                 "CadastroDestinatario, CnpjRemetente, Usuario, SituacaoImpressao) Values (:F, :C, '01', :O, :N, :D, :D, "
                 "'NÃO INFORMADO', '61.234.567/0001-17', 'MASTER', :S)",
                 {{"F", lancamento}, {"C", QStringLiteral("9%1").arg(numero, 11, 10, QLatin1Char('0'))}, {"O", origem},
                  {"N", QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0'))}, {"D", kAgoraDoLote}, {"S", situacao}});
    }

    std::unique_ptr<TForm_ColetaAguardandoImpressao> tela()
    {
        auto t = std::make_unique<TForm_ColetaAguardandoImpressao>(&f.broker(remote::identity::Coleta), &f.broker(remote::identity::Licenca));
        // The unique_ptr owns the window. If closing also deleted it, it would be destroyed twice.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->Abertura();
        return t;
    }
    static QStringList listadas(TForm_ColetaAguardandoImpressao &t)
    {
        QStringList l;
        data::ClientDataSet *ds = t.ClientDataSet_Coleta;
        if (!ds->active())
            return l;
        for (ds->first(); !ds->eof(); ds->next())
            l << ds->fieldByName("Coleta")->asString();
        // Leaves the first row current. Imprime starts from the current row, so a list left at its
        // end would change what gets printed afterwards.
        ds->first();
        return l;
    }
    // An order's lines are found by Controle together with the entering branch, and come in the
    // order they were written, so tests can compare the whole list.
    QStringList historico(int numero)
    {
        QStringList l;
        for (const data::Row &r : db->query("Select H.Historico From ColetaHistorico H, Coleta C where H.Controle=C.Controle and "
                                            "H.FilialLancamento=C.FilialLancamento and C.Coleta=:N Order By H.Sequencia",
                                            {{"N", QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0'))}}).rows)
            l << r.value(0).toString();
        return l;
    }
    QVariant da(int numero, const char *coluna)
    {
        // A column name cannot be bound as a parameter, so it goes into the text, while the
        // order's number is bound.
        return db->scalar(QStringLiteral("Select %1 From Coleta where Coleta=:N").arg(QLatin1String(coluna)),
                          {{"N", QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0'))}});
    }

    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    ui::RecordingMessageSink sink;
    shell::TConfig antes;
    LayoutDeColeta layoutAntes;
    QStringList impressas;
    QList<QDateTime> horas;
    QDateTime relogio = kAgoraDoLote;
    int falhaNa = -1;
};

} // namespace

// Prints a batch of three, then the same three again chosen by range. The stored time must be the
// one the layout saw, and a second printing by range must replace it.
TEST_F(ColetaAguardandoImpressaoTela, aBatchRecordsEachOrderWithTheTimeItPrintedAndAgainFromTheRange)
{
    db->exec("Delete From Coleta where Coleta in ('00000004', '00000005')");
    auto t = tela();
    EXPECT_EQ(t->windowTitle(), QString::fromUtf8("Impressão de Ordem de Coleta"));
    EXPECT_EQ(listadas(*t), (QStringList{"00000001", "00000002", "00000003"}));
    EXPECT_EQ(t->Edit_Total->text(), "3");
    EXPECT_EQ(t->Edit_Serie->text(), "UNI");
    EXPECT_EQ(t->Edit_Formulario->text(), "0001");
    EXPECT_FALSE(t->CheckBox_Marcada->isChecked());

    EXPECT_EQ(t->Imprime(false), 3);
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join('|').toStdString();
    EXPECT_EQ(impressas, (QStringList{"00000001", "00000002", "00000003"}));
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(historico(i), QStringList{"COLETA IMPRESSA"});
        EXPECT_EQ(da(i, "SituacaoImpressao").toString(), "IMPRESSAO EFETUADA");
        EXPECT_EQ(da(i, "DataHoraImpressao").toDateTime(), horas.value(i - 1));   // the time printed is the time stored
    }
    EXPECT_EQ(horas.value(0), kAgoraDoLote);
    EXPECT_NE(horas.value(1), horas.value(0));

    // the same orders again from the range: each stamped anew
    impressas.clear();
    // Both lists are cleared so that horas.value(i - 1) again belongs to order i in the second
    // round.
    horas.clear();
    t->Seleciona(1);
    EXPECT_FALSE(t->Panel_Faixa->isHidden());
    EXPECT_TRUE(t->BitBtn_OkNaoImpressos->isHidden());
    // Leaving the first box pads 1 to 00000001 and copies it to the last box, so a single order
    // needs one entry. The last box is then widened to 20, beyond the existing orders, and the
    // list simply stops at 3.
    t->Edit_ColetaInicial->setText("1");
    t->saiDaColetaInicial();
    EXPECT_EQ(t->Edit_ColetaInicial->text(), "00000001");
    EXPECT_EQ(t->Edit_ColetaFinal->text(), "00000001");
    t->Edit_ColetaFinal->setText("20");
    t->saiDaColetaFinal();
    EXPECT_EQ(t->Edit_ColetaFinal->text(), "00000020");
    ASSERT_TRUE(t->Faixa());
    EXPECT_EQ(listadas(*t), (QStringList{"00000001", "00000002", "00000003"}));
    EXPECT_EQ(t->Imprime(false), 3);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(historico(i), (QStringList{"COLETA IMPRESSA", "RE-COLETA IMPRESSA"}));
        EXPECT_EQ(da(i, "DataHoraImpressao").toDateTime(), horas.value(i - 1));
    }

    // No order is numbered 50 or above, so the range is empty: Faixa gives false and the one
    // message of the whole test appears.
    t->Edit_ColetaInicial->setText("50");
    t->saiDaColetaInicial();
    EXPECT_FALSE(t->Faixa());
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Coletas não encontradas")});
}

TEST_F(ColetaAguardandoImpressaoTela, fromTheCurrentRowToTheEndAndVideoRecordsLikePrint)
{
    auto t = tela();
    ASSERT_EQ(listadas(*t).size(), 5);
    t->ClientDataSet_Coleta->first();
    // The second of five rows is now current, so 4 orders print and the first keeps its waiting
    // state. The V marks a run on the screen, which is recorded just like one on paper.
    t->ClientDataSet_Coleta->next();
    EXPECT_EQ(t->Imprime(true), 4);
    EXPECT_EQ(impressas, (QStringList{"00000002V", "00000003V", "00000004V", "00000005V"}));
    EXPECT_TRUE(historico(1).isEmpty());
    EXPECT_EQ(da(1, "SituacaoImpressao").toString(), "AGUARDANDO IMPRESSAO");
    for (int i = 2; i <= 5; ++i)
        EXPECT_EQ(historico(i), QStringList{"COLETA IMPRESSA"}) << i;
}

TEST_F(ColetaAguardandoImpressaoTela, aPrinterThatFailsOnTheSecondStopsTheBatch)
{
    db->exec("Delete From Coleta where Coleta in ('00000004', '00000005')");
    falhaNa = 2;
    auto t = tela();
    EXPECT_EQ(t->Imprime(false), 1);
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Atualizações não efetuadas")});
    // Two orders reached the layout but one was recorded: the second failed and the third was not
    // tried. Both stay waiting without a time, so a later batch can pick them up.
    EXPECT_EQ(impressas.size(), 2);
    EXPECT_EQ(historico(1), QStringList{"COLETA IMPRESSA"});
    for (int i = 2; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(historico(i).isEmpty());
        EXPECT_EQ(da(i, "SituacaoImpressao").toString(), "AGUARDANDO IMPRESSAO");
        EXPECT_TRUE(da(i, "DataHoraImpressao").isNull());
    }
}

// With the box ticked, the batch is the current row alone, though three more orders follow it.
TEST_F(ColetaAguardandoImpressaoTela, onlyTheMarkedOrder)
{
    auto t = tela();
    t->CheckBox_Marcada->setChecked(true);
    t->ClientDataSet_Coleta->first();
    t->ClientDataSet_Coleta->next();
    EXPECT_EQ(t->Imprime(false), 1);
    EXPECT_EQ(impressas, QStringList{"00000002"});
    EXPECT_EQ(historico(2), QStringList{"COLETA IMPRESSA"});
    const QDateTime primeira = da(2, "DataHoraImpressao").toDateTime();
    EXPECT_EQ(primeira, kAgoraDoLote);
    EXPECT_EQ(t->ClientDataSet_Coleta->fieldByName("SituacaoImpressao")->asString(), "IMPRESSAO EFETUADA");   // shown until reloaded

    // again: a history line and nothing else
    EXPECT_EQ(t->Imprime(false), 1);
    EXPECT_EQ(historico(2), (QStringList{"COLETA IMPRESSA", "COLETA RE-IMPRESSA"}));
    EXPECT_EQ(da(2, "DataHoraImpressao").toDateTime(), primeira);
    // The clock had moved on a minute by the second printing, yet the layout was given the first
    // time. A reprint of a marked order keeps its original stamp, unlike a reprint by range.
    EXPECT_EQ(horas.value(1), primeira);
    EXPECT_TRUE(historico(1).isEmpty());
}

// The list shown on opening goes by the collecting branch, and so holds order 7; the one from
// NaoImpressos goes by the entering branch, and so holds order 8. Order 9 belongs to branch 01 on
// both counts but is already printed, so neither lists it.
TEST_F(ColetaAguardandoImpressaoTela, theFirstLoadListsByOriginAndNaoImpressosByEnteringBranch)
{
    db->exec("Delete From Coleta");
    ordem("02", "01", 7, "AGUARDANDO IMPRESSAO");   // entered elsewhere, collected here
    ordem("01", "02", 8, "AGUARDANDO IMPRESSAO");   // entered here, collected elsewhere
    ordem("01", "01", 9, "IMPRESSAO EFETUADA");
    auto t = tela();
    EXPECT_EQ(listadas(*t), QStringList{"00000007"});
    t->Seleciona(0);
    EXPECT_FALSE(t->BitBtn_OkNaoImpressos->isHidden());
    EXPECT_TRUE(t->Panel_Faixa->isHidden());
    // Changing the kind of selection closes the list, so orders from the previous one cannot be
    // printed by mistake.
    EXPECT_FALSE(t->ClientDataSet_Coleta->active());
    ASSERT_TRUE(t->NaoImpressos());
    EXPECT_EQ(listadas(*t), QStringList{"00000008"});

    db->exec("Update Coleta Set SituacaoImpressao='IMPRESSAO EFETUADA'");
    EXPECT_FALSE(t->NaoImpressos());
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não há Coletas aguardando impressão")});
    EXPECT_EQ(t->Imprime(false), 0);   // an empty list prints nothing
    EXPECT_TRUE(impressas.isEmpty());
}

TEST_F(ColetaAguardandoImpressaoTela, aBranchWithoutAFormSeriesPrintsAndRecordsNothing)
{
    db->exec("Delete From FormularioSerieFilial where Filial='01'");
    auto t = tela();
    EXPECT_EQ(t->Edit_Formulario->text(), "");
    // With no form number there is no layout to pick, so Imprime returns 0 before touching any
    // order, and without a message.
    EXPECT_EQ(t->Imprime(false), 0);
    EXPECT_TRUE(impressas.isEmpty());
    EXPECT_TRUE(sink.texts().isEmpty());
    EXPECT_TRUE(db->query("Select * From ColetaHistorico").rows.isEmpty());
    EXPECT_EQ(da(1, "SituacaoImpressao").toString(), "AGUARDANDO IMPRESSAO");
}
