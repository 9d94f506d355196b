// The write-off screen on the in-process server with the demo database: the number padded, the
// list found and not found, the confirmation text, the write-off and the reversal from the
// screen, the server's reason shown when it refuses, the reversal refused with several lists
// loaded, and a pickup re-scheduled.
#include "appserver/db/Database.h"
#include "delivery/lists/BaixaRelacaoDeEntregaNovo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery;

namespace {

// Each test gets its own server fixture and demo data, so a write-off made in one does not reach
// the next. The members below are built in order: the connection and both brokers come from f,
// which must stay declared before them.
class BaixaRelacaoDeEntregaNovo : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        // The server's clock is put on today's date because the tests compare the server's results
        // with the screen's QDate::currentDate(); ten o'clock keeps the fixture away from
        // midnight.
        f.setClock(QDateTime(QDate::currentDate(), QTime(10, 0)));
        // The list number is looked up through a bill known to be on it, so the tests do not
        // depend on how the demo data numbers its lists. It is trimmed because it is later
        // compared with screen texts.
        numero = db->scalar(QStringLiteral("SELECT RelacaoDeEntrega FROM RelacaoDeEntregaConhecimento WHERE Controle='000000009101'"))
                     .toString()
                     .trimmed();
    }
    std::unique_ptr<TForm_BaixaRelacaoDeEntregaNovo> tela()
    {
        auto t = std::make_unique<TForm_BaixaRelacaoDeEntregaNovo>(operacional, licenca);
        // The unique_ptr owns the screen; were it also deleted on close, it would be destroyed
        // twice.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->show();
        return t;
    }
    static void pesquisa(TForm_BaixaRelacaoDeEntregaNovo &t, const QString &n)
    {
        t.MaskEdit_Pesquisa->setText(n);
        t.Pesquisar();
    }
    // Reads the state from the table itself, not from the screen's dataset, so a test can tell
    // what was saved from what is merely shown.
    QString situacao()
    {
        return db->scalar(QStringLiteral("SELECT Situacao FROM RelacaoDeEntrega WHERE Serie='REC' AND RelacaoDeEntrega=:N"),
                          {data::Param{QStringLiteral("N"), numero}})
            .toString()
            .trimmed();
    }

    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    remote::ConnectionBroker *operacional = &f.broker(remote::identity::Operacional);
    remote::ConnectionBroker *licenca = &f.broker(remote::identity::Licenca);
    ui::RecordingMessageSink mensagens;
    QString numero;
};

// An unknown number and a mistyped one give different messages: 123 becomes 00000123 and is
// searched, while 12A is turned down for its letter. Comparing the whole list of texts also proves
// that nothing else was said.
TEST_F(BaixaRelacaoDeEntregaNovo, NumeroComZerosENaoEncontrada)
{
    auto t = tela();
    EXPECT_EQ(t->DataDoDia, QDate::currentDate());
    EXPECT_EQ(t->DateTimePicker_Baixa->date(), QDate::currentDate());
    EXPECT_EQ(t->MaskEdit_Serie->text(), QStringLiteral("REC"));
    // Before any search there is no row to act on, so the buttons start disabled.
    EXPECT_FALSE(t->BitBtn_Pesquisar->isEnabled());
    EXPECT_FALSE(t->BitBtn_Baixar->isEnabled());
    pesquisa(*t, QStringLiteral("123"));
    EXPECT_EQ(t->MaskEdit_Pesquisa->text(), QStringLiteral("00000123"));
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Relação de Entrega não Encontrada")});
    EXPECT_FALSE(t->BitBtn_Estornar->isEnabled());
    mensagens.clear();
    pesquisa(*t, QStringLiteral("12A"));
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Digite somente Numero para pesquisar a RE")});
}

// Follows one list through its whole cycle, printed, written off, reversed and refused a second
// reversal. The steps build on each other, so their order matters.
TEST_F(BaixaRelacaoDeEntregaNovo, BaixaEEstornoPelaTela)
{
    auto t = tela();
    // Just the last digit is typed and the padding restores the rest: 4 would find 00000004. This
    // works while the demo list's number is below 10.
    pesquisa(*t, numero.right(1));
    ASSERT_EQ(t->ClientDataSet_RelacaoDeEntrega->recordCount(), 1) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_TRUE(t->BitBtn_Baixar->isEnabled());
    EXPECT_TRUE(t->DateTimePicker_Baixa->isEnabled());
    EXPECT_EQ(t->ClientDataSet_RelacaoDeEntregaNF->recordCount(), 3);
    // the delivery date is typed only on an open row
    EXPECT_FALSE(t->ClientDataSet_RelacaoDeEntregaNF->fieldByName(QStringLiteral("DataDeEntrega"))->readOnly());
    EXPECT_TRUE(t->ClientDataSet_RelacaoDeEntregaNF->fieldByName(QStringLiteral("NotaFiscal"))->readOnly());

    // No to the confirmation: nothing sent
    mensagens.answerNo();
    t->BaixarRE();
    // An ASSERT, because first() below would fail on an empty list of messages.
    ASSERT_EQ(mensagens.messages.size(), 1);
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // The whole text is compared, with its \r line ends, the total in Brazilian format (2080.40 as
    // 2.080,40) and today's date, which is the picker's initial value.
    EXPECT_EQ(mensagens.texts().first(),
              QString::fromUtf8("Baixa da Relação de Entrega No ") + numero
                  + QString::fromUtf8(" - Valor das Notas: R$ 2.080,40\r\rDeseja Baixar a Relação de Entrega?\r\rOBS: As notas sem "
                                      "ocorrência que ainda não estiverem baixadas e cuja data de \rentrega não foi informada, serão "
                                      "baixadas automaticamente com a data de ")
                  + hoje);
    EXPECT_EQ(situacao(), QStringLiteral("DOCUMENTO IMPRESSO"));

    mensagens.clear();
    mensagens.answerYes();
    t->BaixarRE();
    // One message means the question alone: a refusal by the server would have added a second, and
    // its text is printed if this fails.
    EXPECT_EQ(mensagens.messages.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(situacao(), QStringLiteral("BAIXADA"));
    // The screen's own row has to show the new state too, since the buttons and the read-only
    // fields checked next depend on what the user sees.
    EXPECT_EQ(t->ClientDataSet_RelacaoDeEntrega->fieldByName(QStringLiteral("Situacao"))->asString().trimmed(), QStringLiteral("BAIXADA"));
    EXPECT_FALSE(t->BitBtn_Baixar->isEnabled());
    EXPECT_FALSE(t->BitBtn_AtualizarDatas->isEnabled());
    // The same field was editable before the write-off; once the list is BAIXADA its delivery
    // dates are closed.
    EXPECT_TRUE(t->ClientDataSet_RelacaoDeEntregaNF->fieldByName(QStringLiteral("DataDeEntrega"))->readOnly());
    // No delivery date was typed, so both bills got theirs from the write-off itself, as the
    // confirmation text announced.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Count(*) FROM Conhecimento WHERE Controle IN ('000000009101','000000009102') AND "
                                        "DataDeEntrega IS NOT NULL")).toInt(),
              2);
    // No change may stay pending in the dataset after the write-off, or a later save could send it
    // again.
    EXPECT_EQ(t->ClientDataSet_RelacaoDeEntrega->changeCount(), 0);

    mensagens.clear();
    mensagens.answerYes();
    t->EstornarRE();
    ASSERT_EQ(mensagens.messages.size(), 1);
    EXPECT_TRUE(mensagens.texts().first().startsWith(
        QString::fromUtf8("Deseja estornar todas as notas e coletas contidas nesta Relação de Entrega ") + numero));
    // The reversal takes the list back to the printed state, which is what makes the write-off
    // button available again.
    EXPECT_EQ(situacao(), QStringLiteral("DOCUMENTO IMPRESSO"));
    EXPECT_TRUE(t->BitBtn_Baixar->isEnabled());

    // the printed list again: the reversal refused
    mensagens.clear();
    t->EstornarRE();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Esta Relação de Entrega ainda não foi Baixada!")});
}

// The screen sends the list as it read it, and the server compares that with the present row.
// Changing the plate directly in the database makes the two differ, so the write-off has to fail
// and leave everything as it was.
TEST_F(BaixaRelacaoDeEntregaNovo, RecusaDoServidorMostraOMotivo)
{
    auto t = tela();
    pesquisa(*t, numero);
    ASSERT_EQ(t->ClientDataSet_RelacaoDeEntrega->recordCount(), 1);
    // the list's vehicle changed since the screen read it
    db->exec(QStringLiteral("UPDATE RelacaoDeEntrega SET Placa='ABC-1234' WHERE Serie='REC' AND RelacaoDeEntrega=:N"),
             {data::Param{QStringLiteral("N"), numero}});
    mensagens.answerYes();
    t->BaixarRE();
    // Two messages: the confirmation, answered Yes, and then the server's reason.
    ASSERT_EQ(mensagens.messages.size(), 2);
    EXPECT_EQ(mensagens.texts().last(),
              QString::fromUtf8("Placa da Relação de Entrega foi alterado(a); pesquise a Relação de Entrega novamente"));
    EXPECT_EQ(situacao(), QStringLiteral("DOCUMENTO IMPRESSO"));
    EXPECT_EQ(t->ClientDataSet_RelacaoDeEntrega->fieldByName(QStringLiteral("Situacao"))->asString().trimmed(),
              QStringLiteral("DOCUMENTO IMPRESSO"));
    EXPECT_TRUE(t->BitBtn_Baixar->isEnabled());

    // a picker date after today refuses before anything is asked of the server
    mensagens.clear();
    // Tomorrow is the smallest date that must be refused.
    t->DateTimePicker_Baixa->setDate(QDate::currentDate().addDays(1));
    t->AlterarDataDeBaixa();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Você esta Tentando Lançar uma Data Entrega que é Maior que a Data de Hoje")});
}

// The write-off acts on the current row even when several lists are loaded, but the reversal asks
// for a search that leaves a single list.
TEST_F(BaixaRelacaoDeEntregaNovo, EstornoComVariasListasCarregadas)
{
    auto t = tela();
    t->ListarTodas();
    ASSERT_GE(t->ClientDataSet_RelacaoDeEntrega->recordCount(), 2);
    // Moves the current row to the known list; without this the write-off would fall on whichever
    // list came first.
    ASSERT_TRUE(t->ClientDataSet_RelacaoDeEntrega->locate(QStringLiteral("RelacaoDeEntrega"), numero));
    mensagens.answerYes();
    t->BaixarRE();
    ASSERT_EQ(situacao(), QStringLiteral("BAIXADA")) << mensagens.texts().join(u'\n').toStdString();
    mensagens.clear();
    t->EstornarRE();
    // The refusal is the sole message, so the reversal stopped before asking its question.
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Selecione apenas uma Relação de Entrega para esta Operação")});
    EXPECT_EQ(situacao(), QStringLiteral("BAIXADA"));
}

// Re-scheduling a pickup is recorded as an already solved occurrence that names the list, plus a
// row tying the two together.
TEST_F(BaixaRelacaoDeEntregaNovo, ReAgendaAColeta)
{
    auto t = tela();
    pesquisa(*t, numero);
    ASSERT_EQ(t->ClientDataSet_ConsultaREBaixaCol->recordCount(), 1);
    mensagens.answerYes();
    t->ReAgendarColeta();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Deseja Re-Agendar esta Coleta")});
    const data::DataPacket o = db->query(QStringLiteral("SELECT Filial, Lancamento, CodigoDaOcorrencia, SituacaoDaOcorrencia, Usuario, "
                                                        "RelacaoDeEntrega FROM ColetaOcorrencia WHERE Controle='000000009101'"));
    ASSERT_EQ(o.rows.size(), 1);
    // The values are read by position in the SELECT above: 1 is Lancamento, 2 the occurrence code,
    // 3 its state and 5 the list number.
    EXPECT_EQ(o.rows.first().value(1).toString().trimmed().size(), 12);
    EXPECT_EQ(o.rows.first().value(2).toString().trimmed(), QStringLiteral("20"));
    EXPECT_EQ(o.rows.first().value(3).toString().trimmed(), QStringLiteral("SOLUCIONADA"));
    EXPECT_EQ(o.rows.first().value(5).toString().trimmed(), numero);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Count(*) FROM COLETAOCORRENCIARE WHERE Controle='000000009101'")).toInt(), 1);
}

} // namespace
