// The occurrence posting screen against the real server on the demo database, on each engine:
// the opening, the codes of each page, a bill found by its invoice on the demo's printed list and
// posted with a history line (tied to the list, out of its delivery, the named invoice covered),
// the second occurrence on that list refused with the latest described, the bulletin's key, the
// bill mode with its padding and the list awaiting printing, and the pickup page (padding, the
// refusals, the pickup taken off its list).
#include "appserver/db/Database.h"
#include "delivery/occurrences/OcorrenciaComNotaFiscalNovo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "delivery/occurrences/OcorrenciaSerie.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery;
using data::Param;

namespace {

// Expected texts with accents are decoded from UTF-8 here; QLatin1String would turn each accented
// letter into two characters.
QString u8l(const char *t) { return QString::fromUtf8(t); }

// Sets up a database, a server, a connection for checking stored rows and the screen anew for each
// test, so the rows a test changes belong to its own setup. The tests call the screen's handlers
// directly, then compare the recorded messages, the widgets and the tables.
class LancamentoPelaTela : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        banco = std::make_unique<test::BancoDoTeste>("cvocnf_");
        f = std::make_unique<test::ServerFixture>(banco->opcoes);
        // The server's clock is put at ten o'clock on the machine's current day, to agree with the
        // dates the tests build from QDate::currentDate().
        f->setClock(QDateTime(QDate::currentDate(), QTime(10, 0)));
        db = std::make_unique<db::ConnectionHandle>(f->connection());
        // Config() hands out a shared object that outlives the test, so these values are set each
        // time, and before the screen is constructed: the opening test expects branch 01 already
        // in its fields.
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        c.NomeFantasia.clear();
        // The list's number is read from the demo data instead of being written into the tests. It
        // stays empty if bill 000000009101 is on no list, which the opening test checks first.
        lista = texto("SELECT RelacaoDeEntrega FROM RelacaoDeEntregaConhecimento WHERE FilialLancamento='01' AND Controle='000000009101'");
        tela = std::make_unique<TForm_OcorrenciaComNotaFiscalNovo>(&f->broker(remote::identity::Operacional),
                                                                   &f->broker(remote::identity::Licenca));
        // The unique_ptr owns the screen; if closing it also deleted it, the pointer would delete
        // it a second time.
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        // Replaces the printing step with a recorder of the key it receives, as branch/number, so
        // no bulletin window is needed.
        tela->imprimeOcorrencia = [this](const QString &a, const QString &b) { impressa << a + u'/' + b; };
        // isVisible() is true only when the ancestors are shown as well, so the visibility checks
        // below need the screen itself on display.
        tela->show();
    }
    // Trims the value so that padding in a text column does not affect the comparisons.
    QString texto(const QString &sql, const data::Params &p = {}) { return (*db)->scalar(sql, p).toString().trimmed(); }
    int conta(const QString &sql) { return (*db)->scalar(sql).toInt(); }
    // Walks the dataset under its current filter and leaves the cursor at the end, so a code has
    // to be chosen after this call, not before it.
    QStringList codigosVisiveis()
    {
        QStringList out;
        data::ClientDataSet *ds = tela->ClientDataSet_Ocorrencia;
        for (ds->first(); !ds->eof(); ds->next())
            out << ds->fieldByName(QStringLiteral("CodigoDaOcorrencia"))->asString().trimmed();
        return out;
    }
    // Moves the cursor to the code, which is how the tests choose the occurrence to post. The
    // result is asserted because a failed search would leave another row current.
    bool escolheCodigo(const char *codigo)
    {
        return tela->ClientDataSet_Ocorrencia->locate(QStringLiteral("CodigoDaOcorrencia"), QLatin1String(codigo));
    }
    // setText() does not emit editingFinished, so the handler for leaving the field is called by
    // hand.
    void pelaNota(const char *nota)
    {
        tela->Edit_NotaFiscal->setText(QLatin1String(nota));
        tela->SaiDaNotaFiscal();
    }

    // Declaration order matters: members are destroyed in reverse, so the screen goes before the
    // server fixture whose brokers it points to, and the fixture goes before its database.
    std::unique_ptr<test::BancoDoTeste> banco;
    std::unique_ptr<test::ServerFixture> f;
    std::unique_ptr<db::ConnectionHandle> db;
    std::unique_ptr<TForm_OcorrenciaComNotaFiscalNovo> tela;
    // Takes the place of the dialogs: it keeps every text until clear() and gives the answer set
    // beforehand. Tests that compare the whole list of texts therefore clear it between steps.
    ui::RecordingMessageSink mensagens;
    QString lista;
    QStringList impressa;
};

TEST_F(LancamentoPelaTela, aberturaECodigosDeCadaPagina)
{
    ASSERT_FALSE(lista.isEmpty());
    EXPECT_EQ(tela->windowTitle(), u8l("Ocorrencia com Nota Fiscal Entrega e Coleta"));
    EXPECT_EQ(tela->Edit_FilialColeta->text(), QStringLiteral("01"));
    EXPECT_EQ(tela->Edit_SerieColeta->text(), QStringLiteral("COLETA"));
    EXPECT_EQ(tela->DateTimePicker_Data->date(), QDate::currentDate());
    EXPECT_FALSE(tela->BitBtn_LancarOcorrencia->isEnabled());
    EXPECT_FALSE(tela->DBGrid_Historico->isVisible());
    // the first page: "AMBOS" and "CTRC", never the normal delivery
    EXPECT_EQ(codigosVisiveis(), (QStringList{"0000000002", "0000000003", "0000000004", "0000000005", "0000000006"}));
    tela->PageControl->setCurrentIndex(1);
    EXPECT_EQ(codigosVisiveis(), (QStringList{"0000000003", "0000000005", "0000000006", "0000000021", "20"}));
    tela->PageControl->setCurrentIndex(0);
    // The two pages share only codes 3, 5 and 6, so getting five codes again shows that the first
    // page's filter replaced the second's; filters piled up would leave three.
    EXPECT_EQ(codigosVisiveis().size(), 5);
    // the menu row opens it through the registry
    registraTelasDeOcorrencias();
    // The registry key carries the class name with its leading T, while the Menu row stores the
    // name without it.
    EXPECT_TRUE(ui::isScreenRegistered(QStringLiteral("TForm_OcorrenciaComNotaFiscalNovo")));
    EXPECT_EQ(texto(QStringLiteral("SELECT Form FROM Menu WHERE Id='1797'")), QStringLiteral("Form_OcorrenciaComNotaFiscalNovo"));
}

TEST_F(LancamentoPelaTela, notaDaListaImpressaLancadaComHistoricoEImpressa)
{
    // nothing posted yet: the long notice
    tela->Imprimir();
    // The size is asserted first because first() must not be called on an empty list.
    ASSERT_EQ(mensagens.texts().size(), 1);
    EXPECT_TRUE(mensagens.texts().first().startsWith(u8l("Você Precisa Selecionar uma Nota Fiscal e Cadastrar uma Ocorrência \rpara")));
    mensagens.clear();

    pelaNota("910101");
    ASSERT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_TRUE(tela->BitBtn_LancarOcorrencia->isEnabled());
    EXPECT_EQ(tela->Label_RelacaoDeEntrega->text(), lista);
    EXPECT_EQ(tela->Label_SituacaoRE->text(), QStringLiteral("DOCUMENTO IMPRESSO"));
    // the list's number blinks, shown first
    EXPECT_TRUE(tela->Timer_Pisca->isActive());
    EXPECT_EQ(tela->Timer_Pisca->interval(), 800);
    ASSERT_TRUE(escolheCodigo("0000000003"));   // MERCADORIA AVARIADA blocks loading
    // The answer has to be set before the call, since the question is asked inside
    // LancarOcorrencia. After "No" the history grid must still be hidden.
    mensagens.answerNo();
    tela->LancarOcorrencia();
    EXPECT_EQ(mensagens.texts(), QStringList{u8l("Inclui a Ocorrência (MERCADORIA AVARIADA)\rem ") +
                                             QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) +
                                             u8l(" para esta Nota Fiscal 910101?")});
    EXPECT_FALSE(tela->DBGrid_Historico->isVisible());
    mensagens.clear();
    mensagens.answerYes();
    // "Yes" opens the history for typing and disables the button, but stores nothing yet: the
    // count below is still 0 until F6.
    tela->LancarOcorrencia();
    EXPECT_TRUE(tela->DBGrid_Historico->isVisible());
    EXPECT_FALSE(tela->BitBtn_LancarOcorrencia->isEnabled());
    tela->NovaLinha();
    // The history is a dataset nested in a field of the new occurrence, so its lines are reached
    // through the parent record.
    data::ClientDataSet *h = tela->ClientDataSet_CnhOcoNova->fieldByName(QStringLiteral("SQLDataSet_CnhOcoHstNova"))->nestedDataSet();
    h->fieldByName(QStringLiteral("Historico"))->setValue(QStringLiteral("CAIXA AMASSADA NA DESCARGA"));
    // NovaLinha added the first line and F5 adds a second, left blank. The client holds two lines
    // here; after saving, the table must hold one.
    ui::pressKey(tela->DBGrid_Historico, Qt::Key_F5);   // a line left blank is no history
    EXPECT_EQ(h->recordCount(), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM ConhecimentoOcorrencia WHERE Controle='000000009101'")), 0);
    // F6 from the grid, where the focus is
    ui::pressKey(tela->DBGrid_Historico, Qt::Key_F6);

    // The values below are read by position: 1 is Lancamento, 2 SituacaoDaOcorrencia and 4
    // TodasNfs. A column added in the middle of this SELECT would shift them.
    const data::DataPacket oco = (*db)->query(QStringLiteral(
        "SELECT Filial, Lancamento, SituacaoDaOcorrencia, Solucionada, TodasNfs, Nfs FROM ConhecimentoOcorrencia WHERE "
        "FilialLancamento='01' AND Controle='000000009101'"));
    ASSERT_EQ(oco.rows.size(), 1);
    const QString lancamento = oco.rows.first().value(1).toString().trimmed();
    EXPECT_EQ(oco.rows.first().value(2).toString().trimmed(), QStringLiteral("AGUARDANDO SOLUCAO"));
    // The search was made by invoice, so the occurrence covers 910101 alone; the bill mode test
    // expects "SIM" and two covered invoices.
    EXPECT_EQ(oco.rows.first().value(4).toString().trimmed(), QStringLiteral("NAO"));
    const data::Params chave{Param{QStringLiteral("L"), lancamento}};
    EXPECT_EQ(texto(QStringLiteral("SELECT Historico FROM ConhecimentoOcorrenciaHst WHERE Filial='01' AND Lancamento=:L"), chave),
              QStringLiteral("CAIXA AMASSADA NA DESCARGA"));
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM ConhecimentoOcorrenciaHst WHERE Lancamento='%1'").arg(lancamento)), 1);
    // tied to the printed list, out of its delivery, only the invoice named
    EXPECT_EQ(texto(QStringLiteral("SELECT RelacaoDeEntrega FROM ConhecimentoOcorrenciaRE WHERE Lancamento=:L"), chave), lista);
    EXPECT_EQ(texto(QStringLiteral("SELECT Situacao FROM ConhecimentoAEmbarcar WHERE FilialLancamento='01' AND Controle='000000009101'")),
              QStringLiteral("AGUARDANDO ENTREGA"));
    EXPECT_EQ(texto(QStringLiteral("SELECT NotaFiscal FROM ConhecimentoOcorrenciaNf WHERE Lancamento=:L"), chave), QStringLiteral("910101"));

    // printed with the key the server gave
    EXPECT_TRUE(tela->ToolButton_Imprimir->isEnabled());
    tela->Imprimir();
    EXPECT_EQ(impressa, QStringList{QStringLiteral("01/") + lancamento});

    // a second one on the same list: refused with the latest described
    mensagens.clear();
    // Invoice 910102 belongs to the same bill but was not covered by the first occurrence. The
    // refusal still applies, so it goes by the bill and its list, not by the invoice; it comes
    // before the question, leaving one message.
    pelaNota("910102");
    ASSERT_TRUE(escolheCodigo("0000000005"));
    tela->LancarOcorrencia();
    ASSERT_EQ(mensagens.texts().size(), 1);
    EXPECT_TRUE(mensagens.texts().first().startsWith(u8l("Já Existe uma a Ocorrência MERCADORIA AVARIADA Cadastrada para esta \rNota "
                                                        "Fiscal nº 910102 com a RE 01-") + lista))
        << mensagens.texts().first().toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM ConhecimentoOcorrencia WHERE Controle='000000009101'")), 1);
}

TEST_F(LancamentoPelaTela, serieDoClienteENotaJaEntregue)
{
    // the sender has a series of its own: the codes are reloaded from it
    (*db)->exec(QStringLiteral("DELETE FROM OCORRENCIACLIENTE WHERE Cnpj='61.234.567/0001-17'"));
    (*db)->exec(QStringLiteral("INSERT INTO OCORRENCIACLIENTE (Cnpj, SerieDaOcorrencia) VALUES ('61.234.567/0001-17', '002')"));
    pelaNota("910101");
    ASSERT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    // With the page's filter off, every loaded code is checked, including those the first page
    // hides.
    tela->ClientDataSet_Ocorrencia->setFiltered(false);
    QStringList series;
    data::ClientDataSet *ds = tela->ClientDataSet_Ocorrencia;
    for (ds->first(); !ds->eof(); ds->next())
        series << ds->fieldByName(QStringLiteral("SerieDaOcorrencia"))->asString().trimmed();
    series.removeDuplicates();
    // An empty dataset would fail here too, because the expected list holds one series.
    EXPECT_EQ(series, QStringList{QStringLiteral("002")});
    // without one, series "001" again
    (*db)->exec(QStringLiteral("DELETE FROM OCORRENCIACLIENTE WHERE Cnpj='61.234.567/0001-17'"));
    pelaNota("910101");
    // The filter was switched off above, so a count of five also requires the screen to filter
    // again when it reloads the codes.
    EXPECT_EQ(codigosVisiveis().size(), 5);

    // a delivered bill takes no occurrence here
    (*db)->exec(QStringLiteral("UPDATE CONHECIMENTO SET DataDeEntrega=:D WHERE FilialLancamento='01' AND Controle='000000009102'"),
                {Param{QStringLiteral("D"), QDateTime(QDate(2026, 12, 18), QTime(0, 0)), data::FieldType::DateTime}});
    mensagens.clear();
    // This invoice is on bill 000000009102, the one just marked as delivered.
    pelaNota("910201");
    EXPECT_EQ(mensagens.texts(), QStringList{u8l("Impossível Lançar Ocorrencia...\rEsta nota fiscal já foi entregue em 18/12/2026!")});
    EXPECT_FALSE(tela->BitBtn_LancarOcorrencia->isEnabled());
    // an invoice no bill carries
    mensagens.clear();
    pelaNota("99887766");
    EXPECT_EQ(mensagens.texts(), QStringList{u8l("Nota Fiscal não Cadastrada")});
}

TEST_F(LancamentoPelaTela, conhecimentoPeloNumeroEListaAguardandoImpressao)
{
    // Index 1 switches the search from the invoice to the bill's own number, with its branch and
    // series fields.
    tela->ComboBox_Modo->setCurrentIndex(1);
    EXPECT_TRUE(tela->Edit_Conhecimento->isVisibleTo(tela.get()));
    EXPECT_EQ(tela->Edit_FilialOrigem->text(), QStringLiteral("01"));
    tela->Edit_SerieConhecimento->setText(QStringLiteral("MINUTA"));
    tela->Edit_Conhecimento->setText(QStringLiteral("9101"));
    tela->SaiDoConhecimento();
    // The typed number is padded with zeros to eight digits, and the field shows the padded form.
    EXPECT_EQ(tela->Edit_Conhecimento->text(), QStringLiteral("00009101"));
    ASSERT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_TRUE(tela->BitBtn_LancarOcorrencia->isEnabled());
    // two invoices: "Todas NFs?" shown, ticked
    EXPECT_TRUE(tela->CheckBox_TodasNfs->isVisibleTo(tela.get()));
    EXPECT_TRUE(tela->CheckBox_TodasNfs->isChecked());
    ASSERT_TRUE(escolheCodigo("0000000006"));
    mensagens.answerYes();
    tela->LancarOcorrencia();
    // No history line was added, and the occurrence is still stored: history is optional.
    tela->Confirmar();
    EXPECT_EQ(texto(QStringLiteral("SELECT TodasNfs FROM ConhecimentoOcorrencia WHERE Controle='000000009101'")), QStringLiteral("SIM"));
    // The covered invoices are linked by branch and Lancamento, so the join to the occurrence is
    // what allows selecting them by the bill's Controle. Both invoices of the bill are expected.
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM ConhecimentoOcorrenciaNf N INNER JOIN ConhecimentoOcorrencia O ON "
                                   "(O.Filial=N.Filial AND O.Lancamento=N.Lancamento) WHERE O.Controle='000000009101'")),
              2);

    // a text that is no number stops without a message; a newer list awaiting printing refuses
    mensagens.clear();
    tela->Edit_Conhecimento->setText(QStringLiteral("91A"));
    tela->SaiDoConhecimento();
    // Unlike the pickup page, which warns about a number with letters, the bill field stays
    // silent.
    EXPECT_TRUE(mensagens.texts().isEmpty());
    (*db)->exec(QStringLiteral("INSERT INTO RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Situacao) VALUES ('01', 'REC', "
                               "'00000099', :E, 'AGUARDANDO IMPRESSAO')"),
                {Param{QStringLiteral("E"), QDateTime(QDate::currentDate(), QTime(0, 0)), data::FieldType::DateTime}});
    (*db)->exec(QStringLiteral("INSERT INTO RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) "
                               "VALUES ('01', 'REC', '00000099', '01', '000000009102')"));
    // The series typed earlier, MINUTA, is still in its field, so only the number changes.
    tela->Edit_Conhecimento->setText(QStringLiteral("9102"));
    tela->SaiDoConhecimento();
    EXPECT_EQ(mensagens.texts(), QStringList{u8l("Impossível Lançar Ocorrencia...\rRelação de Entrega esta (AGUARDANDO IMPRESSAO)")});
    EXPECT_FALSE(tela->BitBtn_LancarOcorrencia->isEnabled());
}

TEST_F(LancamentoPelaTela, coletaSaiDasListas)
{
    tela->PageControl->setCurrentIndex(1);
    tela->Edit_Coleta->setText(QStringLiteral("9A"));
    // The false result tells the caller that the number was not accepted; the valid number below
    // returns true after padding.
    EXPECT_FALSE(tela->SaiDaColeta());
    EXPECT_EQ(mensagens.texts(), QStringList{u8l("Digite somente Números para Coelta!")});
    mensagens.clear();
    tela->Edit_Coleta->setText(QStringLiteral("9101"));
    ASSERT_TRUE(tela->SaiDaColeta());
    EXPECT_EQ(tela->Edit_Coleta->text(), QStringLiteral("00009101"));
    tela->PesquisarColeta();
    ASSERT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    ASSERT_EQ(tela->ClientDataSet_ConsultaREColeta->recordCount(), 1);
    // Code 21 is listed only on the second page, so the page has to be changed before it can be
    // found.
    ASSERT_TRUE(escolheCodigo("0000000021"));
    // dated before its order
    tela->DateTimePicker_DataColeta->setDate(QDate::currentDate().addDays(-5));
    // No answer is set because the date is refused before the question is asked.
    tela->LancarOcorrenciaColeta();
    EXPECT_EQ(mensagens.texts(), QStringList{u8l("Data de Ocorrência Menor que a Data de Pedido da Coleta!")});
    mensagens.clear();
    tela->DateTimePicker_DataColeta->setDate(QDate::currentDate());
    mensagens.answerYes();
    // There is no Confirmar step for a pickup: the occurrence is already stored when this call
    // returns, and the question is its only message.
    tela->LancarOcorrenciaColeta();
    EXPECT_EQ(mensagens.texts().size(), 1);
    EXPECT_EQ(texto(QStringLiteral("SELECT SituacaoDaOcorrencia FROM ColetaOcorrencia WHERE Controle='000000009101'")),
              QStringLiteral("AGUARDANDO SOLUCAO"));
    // Posting also removes the pickup from its delivery list, which held it once before.
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM RelacaoDeEntregaColeta WHERE Controle='000000009101'")), 0);
    EXPECT_TRUE(tela->GroupBox_Historico->isVisible());
    // an open occurrence refuses another
    mensagens.clear();
    // The first occurrence is still AGUARDANDO SOLUCAO, so the second is refused with the first
    // one's description in the message.
    tela->LancarOcorrenciaColeta();
    ASSERT_EQ(mensagens.texts().size(), 1);
    EXPECT_TRUE(mensagens.texts().first().startsWith(u8l("Já Existe uma a Ocorrência COLETA CANCELADA PELO CLIENTE Cadastrada para a ")));
}

} // namespace
