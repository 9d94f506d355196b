// The write-off, cancellation and reversal screens on the in-process server with the demo
// database: search by number, the checks before the remark, the call and what it left.
#include "appserver/db/Database.h"
#include "pickups/ColetaBaixar.h"
#include "pickups/ColetaCancelar.h"
#include "pickups/ColetaEstornar.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::pickups;

namespace {

// Drives the three screens through their widgets and reads the tables back over its own
// connection, so a result counts only once it is in the database. Two orders are added before each
// test: 915, waiting to be collected and not printed, and 916, already cancelled.
class ColetaMovimentoTela : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The server's day decides which write-off dates pass. With the clock at 17/12/2026, 18/12
        // is refused and 16/12 is accepted, whatever day the tests run.
        f.setClock(QDateTime(QDate(2026, 12, 17), QTime(14, 5, 9)));
        shell::Config().Login = QStringLiteral("MASTER");
        // The orders below are entered under the same branch, 01.
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().Sigla = QStringLiteral("MTZ");
        ordem("000000000915", "00000015", "AGUARDANDO COLETAR", "AGUARDANDO IMPRESSAO");
        ordem("000000000916", "00000016", "CANCELADA", "IMPRESSAO EFETUADA");
    }
    // Inserts straight into the table, past the server's rules, so an order can start in any
    // state. The insert adds no remark or history lines, so the counts the tests expect come from
    // the actions they perform.
    void ordem(const char *controle, const char *numero, const char *situacao, const char *impressao)
    {
        // :D is bound once and fills both Pedido and DataParaColeta with 10/12/2026, a week before
        // the server's day.
        db->exec(QStringLiteral("INSERT INTO Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, DataParaColeta, "
                                "CadastroDestinatario, CnpjRemetente, SituacaoDaColeta, SituacaoImpressao, Natureza) "
                                "VALUES ('01', :C, '01', '01', :N, :D, :D, 'NÃO INFORMADO', '77.889.900/0001-66', :S, :I, 'CONF NF')"),
                 {{QStringLiteral("C"), QLatin1String(controle)}, {QStringLiteral("N"), QLatin1String(numero)},
                  {QStringLiteral("D"), QDateTime(QDate(2026, 12, 10), QTime(0, 0))}, {QStringLiteral("S"), QLatin1String(situacao)},
                  {QStringLiteral("I"), QLatin1String(impressao)}});
    }
    // Reads one column as the database holds it now, not as the screen shows it. Blanks at the
    // ends are cut so that the tests can compare exact texts.
    QString coluna(const char *col, const char *controle)
    {
        // A column name cannot be a bound parameter, so it is put into the SQL text. Callers pass
        // literals from this file; the control number is still bound.
        return db->scalar(QStringLiteral("SELECT %1 FROM Coleta WHERE Controle=:C").arg(QLatin1String(col)),
                          {{QStringLiteral("C"), QLatin1String(controle)}})
            .toString()
            .trimmed();
    }
    // Counts by Controle alone, without the branch, so it suits tables that hold several lines for
    // one order.
    int contagem(const char *tabela, const char *controle)
    {
        return db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Controle=:C").arg(QLatin1String(tabela)),
                          {{QStringLiteral("C"), QLatin1String(controle)}})
            .toInt();
    }
    // click() runs the search before it returns, so the messages, fields and buttons can be
    // checked on the next line.
    static void pesquisa(QuadroDeMovimentoDeColeta &t, const char *numero)
    {
        t.Edit_Coleta->setText(QLatin1String(numero));
        t.Button_Pesquisar->click();
    }
    // The remark's input box: records what it asked and answers `resposta`.
    void responde(QuadroDeMovimentoDeColeta &t, const QString &resposta, std::function<void()> antes = {})
    {
        // Copies of the answer and of `antes` are kept in the lambda, so callers may pass
        // temporaries. It also holds the fixture's address, which is valid because the screens are
        // destroyed before the fixture.
        t.perguntaObservacao = [this, resposta, antes](const QString &titulo, const QString &pergunta) {
            perguntas << titulo + u'|' + pergunta;
            // Runs after the question is recorded and before the answer goes back. A test can
            // change the database here, between the screen's own checks and the call to the
            // server.
            if (antes)
                antes();
            return resposta;
        };
    }

    // Has to stay the first member: db and coleta are initialised from it, and members are
    // destroyed in reverse order, so the connection goes before the server does.
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    remote::ConnectionBroker *coleta = &f.broker(remote::identity::Coleta);
    ui::RecordingMessageSink sink;
    // Grows over the whole test and is not cleared by sink.clear(). Each entry is
    // "title|question", so an empty list proves that no remark was asked for.
    QStringList perguntas;
};

// Takes order 915 through a refused write-off and then an accepted one. The order is searched
// again in between because the refusal disables the save button, and click() on a disabled button
// does nothing.
TEST_F(ColetaMovimentoTela, writeOffFindsThePaddedNumberAndSavesDateRemarkAndLines)
{
    TForm_ColetaBaixar t(coleta);
    EXPECT_EQ(t.windowTitle(), "Baixar Ordem de Coleta");
    EXPECT_EQ(t.BitBtn_Gravar->text(), "&Salvar F6");
    EXPECT_FALSE(t.BitBtn_Gravar->isEnabled());   // no order yet
    EXPECT_FALSE(t.ComboBox_Filial->isEnabled());

    // The number typed is filled with zeros to the eight characters stored in Coleta: 15 becomes
    // 00000015.
    pesquisa(t, "15");
    EXPECT_EQ(t.Edit_Coleta->text(), "00000015");
    ASSERT_TRUE(t.temOrdem());
    // The inserted row gives the sender's CNPJ but no name, so the name has to come with the
    // search.
    EXPECT_EQ(t.ClientDataSet_Coleta->fieldByName("RazaoSocial")->asString().trimmed().isEmpty(), false);
    EXPECT_TRUE(t.BitBtn_Gravar->isEnabled());

    // one day after the server's: refused before the remark is asked, nothing written
    t.Edit_DataDaColeta->setText("18/12/2026");
    responde(t, QStringLiteral("NAO DEVE SER PEDIDA"));
    t.BitBtn_Gravar->click();
    EXPECT_EQ(sink.texts(), QStringList{mensagemDataDaBaixa()});
    EXPECT_TRUE(perguntas.isEmpty());
    EXPECT_EQ(coluna("SituacaoDaColeta", "000000000915"), "AGUARDANDO COLETAR");
    EXPECT_FALSE(t.BitBtn_Gravar->isEnabled());

    sink.clear();
    pesquisa(t, "15");
    // One day before the server's day, so the date check lets it through to the remark.
    t.Edit_DataDaColeta->setText("16/12/2026");
    responde(t, QStringLiteral("RETIRADO NA PORTARIA"));
    t.BitBtn_Gravar->click();
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'/').toStdString();
    EXPECT_EQ(perguntas, QStringList{QString::fromUtf8("Observação da Baixa|Digite a Observação")});
    EXPECT_EQ(coluna("SituacaoDaColeta", "000000000915"), "COLETA EFETUADA");
    // One write-off with a typed remark leaves two lines here and two in the history.
    EXPECT_EQ(contagem("ColetaObservacao", "000000000915"), 2);
    EXPECT_EQ(contagem("ColetaHistorico", "000000000915"), 2);
    // the page shows the order as saved, and the write-off of a collected order stays closed
    EXPECT_EQ(t.ClientDataSet_Coleta->fieldByName("SituacaoDaColeta")->asString().trimmed(), "COLETA EFETUADA");
    // The grid has the same two lines as the table without another search, so the page was loaded
    // again after the save.
    EXPECT_EQ(t.DBGrid_Observacao->model()->rowCount(), 2);
    EXPECT_FALSE(t.BitBtn_Gravar->isEnabled());
}

// The two screens treat an unknown number differently: the write-off empties the field, while the
// cancellation keeps it, padded to 00000099. Both leave the save button disabled. The texts are
// compared whole, including the blank that ends the first one.
TEST_F(ColetaMovimentoTela, numbersNotFoundSayTheScreensMessage)
{
    TForm_ColetaBaixar baixa(coleta);
    pesquisa(baixa, "99");
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Coleta não Encontrada ou já ")});
    EXPECT_TRUE(baixa.Edit_Coleta->text().isEmpty());
    EXPECT_FALSE(baixa.BitBtn_Gravar->isEnabled());

    sink.clear();
    TForm_ColetaCancelar cancela(coleta);
    pesquisa(cancela, "99");
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Coleta não encontrada")});
    EXPECT_EQ(cancela.Edit_Coleta->text(), "00000099");
    EXPECT_FALSE(cancela.BitBtn_Gravar->isEnabled());
}

// The reversal needs the cancelled order that the first block leaves, so the two parts must run in
// this order.
TEST_F(ColetaMovimentoTela, cancellationAndReversalAskTheirReason)
{
    {
        TForm_ColetaCancelar t(coleta);
        EXPECT_EQ(t.BitBtn_Gravar->text(), "&Cancelar F6");
        pesquisa(t, "15");
        responde(t, QStringLiteral("CLIENTE DESISTIU"));
        t.BitBtn_Gravar->click();
        EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'/').toStdString();
        EXPECT_EQ(coluna("SituacaoDaColeta", "000000000915"), "CANCELADA");
        // The order was still waiting to be printed; the cancellation marks it as printed too.
        EXPECT_EQ(coluna("SituacaoImpressao", "000000000915"), "IMPRESSAO EFETUADA");
        // once more: the order is cancelled now
        t.BitBtn_Gravar->click();
        EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Coleta já Cancelada")});
    }
    sink.clear();
    TForm_ColetaEstornar t(coleta);
    EXPECT_EQ(t.windowTitle(), "Estorno de Baixa e Cancelamento de Coleta");
    pesquisa(t, "15");
    // An empty reason does not stop the reversal. It just adds no line of its own, which is why
    // the count below is three and not four.
    responde(t, QString());
    t.BitBtn_Gravar->click();
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'/').toStdString();
    EXPECT_EQ(coluna("SituacaoDaColeta", "000000000915"), "AGUARDANDO COLETAR");
    // Two questions for three clicks: the second cancellation was refused before its reason was
    // asked.
    EXPECT_EQ(perguntas, (QStringList{"Motivo do Cancelamento|Digite o Motivo do Cancelamento", "Motivo do Estorno|Digite o Motivo do Estorno"}));
    EXPECT_EQ(contagem("ColetaObservacao", "000000000915"), 3);   // cancellation, its reason, reversal

    // The order is waiting to be collected again, so a second reversal has nothing to undo and
    // must be refused.
    sink.clear();
    ui::pressKey(&t, Qt::Key_F6);   // F6 presses the save button
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Coleta não esta Cancelada ou Baixada")});
}

// Covers two late failures: a rule broken after the screen has checked it, and an error during the
// save. In both, the order's state and remarks must stay as they were.
TEST_F(ColetaMovimentoTela, whatChangedAfterTheScreensCheckIsRefusedByTheServer)
{
    TForm_ColetaCancelar t(coleta);
    pesquisa(t, "15");
    // while the user types the reason, a delivery list takes the order
    responde(t, QStringLiteral("MOTIVO"), [this] {
        db->exec(QStringLiteral("INSERT INTO RelacaoDeEntregaColeta (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) "
                                "VALUES ('01', 'UNI', '00000012', '01', '000000000915')"));
    });
    t.BitBtn_Gravar->click();
    // The list's branch and number are joined in the message, 01 and 00000012 giving 01-00000012;
    // the series is left out.
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Esta coleta não pode ser Cancelada, pois esta na Relação de Entrega nº 01-00000012")});
    EXPECT_EQ(coluna("SituacaoDaColeta", "000000000915"), "AGUARDANDO COLETAR");
    EXPECT_EQ(contagem("ColetaObservacao", "000000000915"), 0);

    // a failure of the save itself
    sink.clear();
    TForm_ColetaEstornar e(coleta);
    pesquisa(e, "16");
    // The sequence is not a number, which makes the save fail. The row goes in after the search,
    // so the screen has already loaded the order normally.
    db->exec(QStringLiteral("INSERT INTO ColetaHistorico (FilialLancamento, Controle, Sequencia, Usuario, Historico) "
                            "VALUES ('01', '000000000916', 'ABC', 'X', 'X')"));
    responde(e, QString());
    e.BitBtn_Gravar->click();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Lançamento não efetuado")});
    // The order is still cancelled and has no remark, so a failed save leaves no half-made
    // reversal.
    EXPECT_EQ(coluna("SituacaoDaColeta", "000000000916"), "CANCELADA");
    EXPECT_EQ(contagem("ColetaObservacao", "000000000916"), 0);
}

TEST_F(ColetaMovimentoTela, keysReachTheScreenFromItsNumberField)
{
    // The capture made by Ctrl+K is written to a folder, so the test works in a temporary home.
    test::TemporaryHome home;
    // Created on the heap because Escape makes the screen delete itself. QPointer becomes null
    // when that happens, which the last check relies on.
    QPointer<TForm_ColetaCancelar> t = new TForm_ColetaCancelar(coleta);
    t->show();
    QApplication::setActiveWindow(t);
    // The keys are meant for a focused field in an active window. Some platforms never activate
    // one, and there the test is skipped rather than failed.
    if (QApplication::activeWindow() != t)
        GTEST_SKIP() << "no active window on this platform";
    t->Edit_Coleta->setFocus();
    t->Edit_Coleta->setText("16");
    // an edit takes Ctrl+K for itself unless the screen sees it first
    ui::pressKey(t->Edit_Coleta, Qt::Key_K, Qt::ControlModifier);
    // Stops the test here if there is no message, because the next line reads the first one.
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_TRUE(sink.messages[0].text.startsWith("Tela Capturada com Sucesso na pasta ")) << sink.messages[0].text.toStdString();
    EXPECT_EQ(t->Edit_Coleta->text(), "16");
    ui::pressKey(t->Edit_Coleta, Qt::Key_Escape);
    // Qt carries out a deferred delete from the event loop, and none is running in this test, so
    // the pending deletion is delivered by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(t.isNull());
}

} // namespace
