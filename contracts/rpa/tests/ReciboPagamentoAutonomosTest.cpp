// The receipt screen against the in-process server, offscreen: the list's search and marking
// keys, the selection with its check list, the generation, the removal walk and the payables.
#include "contracts/rpa/Consultas.h"
#include "contracts/rpa/ReciboPagamentoAutonomos.h"
#include "contracts/rpa/tests/SementeDoRecibo.h"

#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QApplication>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::contracts::rpa;
using teste::kJose;
using teste::kMaria;

namespace {

// Falls after the 15 December cut-off the tests type in and before the seeded debit of 20
// December, so neither date depends on the day the tests run.
const QDateTime kAgora(QDate(2026, 12, 18), QTime(10, 30));

// Each test gets its own database, server and seeded rows, and opens the screen itself through
// abre(), because many tests must add rows before the screen loads its first list. The seed's
// helpers write through the same connection handle that conta() reads with.
class TelaDeRecibos : public ::testing::Test, public teste::SementeDoRecibo {
protected:
    void SetUp() override
    {
        banco = std::make_unique<cv::test::BancoDoTeste>("cvrpatela_");
        // A skip leaves SetUp here with the server still null. TearDown runs all the same, and its
        // resets accept the null pointers.
        if (cv::test::onPostgres() && cv::test::postgresUrl().isEmpty())
            GTEST_SKIP() << "CARROVELOX_TEST_PG not set";
        f = std::make_unique<cv::test::ServerFixture>(banco->opcoes);
        f->setClock(kAgora);
        c = f->connection();
        // The seed keeps only a pointer to the member c, so this must come before semeia(), and
        // cx() must not be used once TearDown has emptied c.
        conexao = &c;
        semeia();
        // The seed files its lists, movements and pay table under branch 01, so the shell has to
        // work in that same branch.
        shell::Config().Filial = QStringLiteral("01");
    }
    void TearDown() override
    {
        // The order matters: the screen holds brokers obtained from the server fixture, and the
        // fixture was built on the database, so each goes before what it depends on.
        tela.reset();
        c = {};
        f.reset();
        banco.reset();
    }
    TForm_ReciboPagamentoAutonomos &abre()
    {
        // Cleared before the constructor runs, so that textos() also shows what the screen says
        // while opening.
        caixa.clear();
        tela = std::make_unique<TForm_ReciboPagamentoAutonomos>(&f->broker(remote::identity::Operacional), &f->broker(remote::identity::Licenca),
                                                                 &f->broker(remote::identity::OperacionalCadastro));
        // The unique_ptr owns the screen. If closing it also deleted it, the later reset would
        // free it a second time.
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        return *tela;
    }
    QStringList textos() const
    {
        QStringList out;
        for (const ui::Message &m : caixa.messages)
            out << m.text;
        return out;
    }
    QStringList marcas(TForm_ReciboPagamentoAutonomos &t)
    {
        QStringList out;
        // Rows are read by index instead of by moving the cursor, since the marking test checks
        // recNo() after calling this.
        data::ClientDataSet *ds = t.ClientDataSet_Recibos;
        for (int i = 0; i < ds->recordCount(); ++i)
            out << ds->valueAt(i, ds->fieldByName(QStringLiteral("Marcado"))).toString().trimmed();
        return out;
    }
    void tecla(TForm_ReciboPagamentoAutonomos &t, Qt::KeyboardModifiers m)
    {
        // sendEvent delivers synchronously and does not take ownership, so the event can live on
        // the stack. Sending it straight to the grid avoids depending on keyboard focus, which an
        // offscreen run may not give.
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Space, m);
        QApplication::sendEvent(t.DBGrid_Recibos, &e);
    }
    // "Selecionar" at the cut-off, every holder checked, "Gerar recibos" answered Yes.
    void geraPelaTela(TForm_ReciboPagamentoAutonomos &t, QDate corte)
    {
        t.DateEdit_DataFinal->setDate(corte);
        t.BitBtn_Selecionar->click();
        t.BitBtn_MarcarTodos->click();
        // The answer is set before the click because the confirmation is asked and answered inside
        // click().
        caixa.answerYes();
        t.BitBtn_GerarRecibos->click();
    }
    int conta(const char *sql) { return c->scalar(QLatin1String(sql)).toInt(); }

    std::unique_ptr<cv::test::BancoDoTeste> banco;
    std::unique_ptr<cv::test::ServerFixture> f;
    db::ConnectionHandle c;
    ui::RecordingMessageSink caixa;
    std::unique_ptr<TForm_ReciboPagamentoAutonomos> tela;
};

TEST(ConsultaDeRecibos, numeroDoReciboEConfirmacao)
{
    EXPECT_EQ(consulta::numeroDoRecibo(QStringLiteral("12")), QStringLiteral("00000012"));
    // Text without a number becomes the all-zero number instead of an error; the search test below
    // relies on this to find nothing.
    EXPECT_EQ(consulta::numeroDoRecibo(QStringLiteral("abc")), QStringLiteral("00000000"));
    EXPECT_EQ(consulta::numeroDoRecibo(QStringLiteral(" 00000007 ")), QStringLiteral("00000007"));
    EXPECT_EQ(consulta::confirmacaoDosRecibos(1), QStringLiteral("Será gerado 1 recibo. Deseja continuar?"));
    EXPECT_EQ(consulta::confirmacaoDosRecibos(3), QStringLiteral("Serão gerados 3 recibos. Deseja continuar?"));
    // The name is trimmed before the wildcards go on, giving a "contains" search. A query that
    // takes no value yields a null variant even when text was typed.
    EXPECT_EQ(consulta::parametroDaConsulta(QStringLiteral("Nome"), QStringLiteral(" JOSE ")).toString(), QStringLiteral("%JOSE%"));
    EXPECT_TRUE(consulta::parametroDaConsulta(QStringLiteral("Impressos"), QStringLiteral("x")).isNull());
}

TEST_F(TelaDeRecibos, selecionaGeraEncontraPagaECancela)
{
    estradaDoPagamento();
    // One consignee under the seeded pay table makes 100 + 50 + 10 = 160.00, the credit expected
    // for Maria below.
    lista("00000003", "DOCUMENTO IMPRESSO", kMaria, QDate(2026, 12, 12), {"33.333.333/0001-33"});
    TForm_ReciboPagamentoAutonomos &t = abre();
    // nothing awaits print yet: an empty list, and no message on opening
    EXPECT_TRUE(t.ClientDataSet_Recibos->isEmpty());
    EXPECT_EQ(textos(), QStringList{});

    caixa.clear();
    t.DateEdit_DataFinal->setDate(QDate(2026, 12, 15));
    t.BitBtn_Selecionar->click();
    // Tab indexes start at zero, so a successful selection brings the third page forward.
    EXPECT_EQ(t.PageControl->currentIndex(), 2);
    ASSERT_EQ(t.CheckListBox_Titulares->count(), 2);
    EXPECT_EQ(t.CheckListBox_Titulares->item(0)->text(), QLatin1String(kJose) + QStringLiteral(" - JOSE DA SILVA"));
    // the check list moves the grids to its holder
    t.VaiParaTitular(t.CheckListBox_Titulares->item(1)->text());
    EXPECT_EQ(t.ClientDataSet_Lancamentos->recordCount(), 4);
    EXPECT_EQ(t.Label_TotalCredito->text(), QStringLiteral("Créditos: 160,00"));
    t.VaiParaTitular(t.CheckListBox_Titulares->item(0)->text());
    EXPECT_EQ(t.ClientDataSet_Movimentos->recordCount(), 3);
    // The credits are 170 + 200 + 80 = 450.00. INSS takes 11% of a 20% base (9.90), SEST/SENAT
    // 2.5% of that base (2.25) and ISS 5% of the whole (22.50). No income tax falls due in the
    // first bracket, so 450.00 - 34.65 = 415.35.
    EXPECT_EQ(t.Label_Saldo->text(), QStringLiteral("Saldo: 415,35"));

    // none checked: warned, nothing sent
    t.BitBtn_GerarRecibos->click();
    EXPECT_EQ(textos().last(), QString::fromUtf8(MsgNenhumMarcado));
    // only José checked, confirmed: Maria's rows leave the packets
    t.CheckListBox_Titulares->item(0)->setCheckState(Qt::Checked);
    caixa.answerYes();
    t.BitBtn_GerarRecibos->click();
    EXPECT_EQ(textos().last(), QStringLiteral("Será gerado 1 recibo. Deseja continuar?"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM RPA"), 1);
    // Generating empties the check list and closes the packets, so another receipt needs a fresh
    // selection.
    EXPECT_EQ(t.CheckListBox_Titulares->count(), 0);
    EXPECT_FALSE(t.ClientDataSet_Cabecalhos->active());

    // Maria's list is still offered, and goes in a second receipt
    geraPelaTela(t, QDate(2026, 12, 15));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM RPA"), 2);

    // "12" searches "00000012"; "2" finds the second receipt
    t.ComboBox_ConsultaPor->setCurrentText(QStringLiteral("Numero do Recibo"));
    // The handlers are called directly: setCurrentText is not a user's choice, so Qt does not emit
    // activated for it, and setText does not move the focus out of the search field.
    t.EscolheConsulta();
    t.MaskEdit_Pesquisa->setText(QStringLiteral("2"));
    t.SaiuDaPesquisa();
    EXPECT_EQ(t.MaskEdit_Pesquisa->text(), QStringLiteral("00000002"));
    ASSERT_TRUE(t.CarregaLista());
    EXPECT_EQ(t.ClientDataSet_Recibos->recordCount(), 1);
    EXPECT_EQ(t.Label_Recibo->text(), QStringLiteral("00000002"));
    EXPECT_EQ(t.ClientDataSet_LancamentosDoRecibo->recordCount(), 4);
    t.MaskEdit_Pesquisa->setText(QStringLiteral("abc"));
    t.SaiuDaPesquisa();
    EXPECT_EQ(t.MaskEdit_Pesquisa->text(), QStringLiteral("00000000"));
    caixa.clear();
    // No receipt is numbered 00000000, so the load reports failure through its result as well as
    // through the message.
    EXPECT_FALSE(t.CarregaLista());
    EXPECT_EQ(textos(), QStringList{QString::fromUtf8(MsgNenhumRecibo)});

    // every receipt; the first marked goes to the payables and then cannot be removed
    t.ComboBox_ConsultaPor->setCurrentText(QStringLiteral("Todos os recibos"));
    // Choosing this query fills the list at once, with no call to CarregaLista().
    t.EscolheConsulta();
    ASSERT_EQ(t.ClientDataSet_Recibos->recordCount(), 2);
    t.ClientDataSet_Recibos->first();
    t.MarcaLinha();
    t.BitBtn_ContasAPagar->click();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM RPAContaPagar"), 1);
    // Read from the current record, which is still the marked one: the list shows the new state
    // without being reloaded.
    EXPECT_EQ(t.ClientDataSet_Recibos->fieldByName(QStringLiteral("CtasAPagar"))->asString(), QStringLiteral("SIM"));
    caixa.clear();
    caixa.answerYes();
    t.BitBtn_Apagar->click();
    // The first number counts marked rows and the second those really removed. The mark outlived
    // the payables step, so the row still counts as selected.
    EXPECT_EQ(textos().last(), QStringLiteral("Registros selecionados: 1\rRegistros excluídos: 0"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM RPA WHERE Situacao='CANCELADO'"), 0);

    // marking both and removing: the one in the payables stays, the other is cancelled
    t.MarcaTodas();
    caixa.clear();
    caixa.answerYes();
    t.BitBtn_Apagar->click();
    EXPECT_EQ(textos().last(), QStringLiteral("Registros selecionados: 2\rRegistros excluídos: 1"));
    EXPECT_EQ(t.ClientDataSet_Recibos->recordCount(), 1);
    // Removal changes the status and keeps the RPA row; the receipt only leaves the list on
    // screen.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM RPA WHERE Situacao='CANCELADO'"), 1);
}

TEST_F(TelaDeRecibos, teclasDeMarcacaoGuardamALinha)
{
    // Inserted as awaiting print, the status the screen lists on opening, so three rows are there
    // without running a generation.
    for (const char *n : {"00000001", "00000002", "00000003"})
        cx().exec(QStringLiteral("INSERT INTO RPA (Filial, NumeroDoRecibo, Titular, Situacao) VALUES ('01', :N, :T, "
                                 "'AGUARDANDO IMPRESSAO')"),
                  {p("N", QLatin1String(n)), p("T", QLatin1String(kJose))});
    TForm_ReciboPagamentoAutonomos &t = abre();
    ASSERT_EQ(t.ClientDataSet_Recibos->recordCount(), 3);
    // The middle row shows whether a key acts on the current row or on all of them, and whether
    // the cursor comes back after a pass over the list.
    t.ClientDataSet_Recibos->setRecNo(2);
    tecla(t, Qt::NoModifier);
    EXPECT_EQ(marcas(t), (QStringList{"NAO", "SIM", "NAO"}));
    // Shift inverts every row, so NAO, SIM, NAO becomes SIM, NAO, SIM.
    tecla(t, Qt::ShiftModifier);
    EXPECT_EQ(marcas(t), (QStringList{"SIM", "NAO", "SIM"}));
    EXPECT_EQ(t.ClientDataSet_Recibos->recNo(), 2);
    // Ctrl marks every row whatever its state; a second inversion would have given NAO, SIM, NAO.
    tecla(t, Qt::ControlModifier);
    EXPECT_EQ(marcas(t), (QStringList{"SIM", "SIM", "SIM"}));
    EXPECT_EQ(t.ClientDataSet_Recibos->recNo(), 2);
    // the "Sel" column is drawn as a check picture
    EXPECT_EQ(t.DBGrid_Recibos->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_EQ(t.Label_Teclas->text(), QString::fromUtf8(LinhaDasTeclas));
}

TEST_F(TelaDeRecibos, apagarComTodosNoContasAPagarNaoChamaNada)
{
    // Each receipt gets a payables link, which is what bars its removal.
    for (const char *n : {"00000001", "00000002"}) {
        cx().exec(QStringLiteral("INSERT INTO RPA (Filial, NumeroDoRecibo, Titular, Situacao, ValorLiquido) VALUES ('01', :N, :T, "
                                 "'AGUARDANDO IMPRESSAO', 10)"),
                  {p("N", QLatin1String(n)), p("T", QLatin1String(kJose))});
        cx().exec(QStringLiteral("INSERT INTO RPAContaPagar (Filial, NumeroDoRecibo, FilialLancamento, Controle) VALUES ('01', :N, "
                                 "'01', '000000000001')"),
                  {p("N", QLatin1String(n))});
    }
    int chamadas = 0;
    // A counting handler stands under the removal method's name. It answers true, so a call that
    // did get through would show in the counter and could also pass for a removal in the summary.
    f->server().methods().add(QLatin1String(remote::identity::Operacional.progId), QStringLiteral("ExcluirRPA"),
                              appserver::MethodRight::anyUser(), [&chamadas](appserver::CallContext &, appserver::CallArgs &) {
                                  ++chamadas;
                                  return QVariant(true);
                              });
    TForm_ReciboPagamentoAutonomos &t = abre();
    t.MarcaTodas();
    caixa.clear();
    caixa.answerYes();
    t.BitBtn_Apagar->click();
    // The screen itself leaves out receipts already in the payables, before any remote call. The
    // question and the summary still appear, and both rows stay listed.
    EXPECT_EQ(chamadas, 0);
    EXPECT_EQ(textos(), (QStringList{QString::fromUtf8(PerguntaExcluir), QStringLiteral("Registros selecionados: 2\rRegistros excluídos: 0")}));
    EXPECT_EQ(t.ClientDataSet_Recibos->recordCount(), 2);
}

TEST_F(TelaDeRecibos, semCreditosAvisaENadaMuda)
{
    // semeia() alone creates holders and tables but no lists or movements, so there is nothing to
    // select.
    TForm_ReciboPagamentoAutonomos &t = abre();
    caixa.clear();
    t.BitBtn_Selecionar->click();
    EXPECT_EQ(textos(), QStringList{QString::fromUtf8(MsgSemCreditos)});
    EXPECT_EQ(t.CheckListBox_Titulares->count(), 0);
}

} // namespace
