// Printing a service invoice through the in-process operational server: the invoice, its
// client and lists as the forms read them, the not-found message, the missing ICMS rate and
// codes without a text form.
#include "invoices/NfsImpressao.h"

#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/print/TextJob.h"
#include "shell/Diversos.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// Stands in for the dialog: it answers Ok at once, so no test waits for a user, and keeps the
// texts in the order they came so a test can compare the whole list.
class MensagensDaNfs : public ui::MessageSink {
public:
    ui::MessageResult show(const ui::Message &m) override
    {
        texts << m.text;
        return ui::MessageResult::Ok;
    }
    QStringList texts;
};

// Holds one complete invoice, control number 000000000077, in the server's database, and catches
// what is printed in impressos. The message sink, text output hook, broker and Config().Uf are
// shared by the process, so TearDown has to undo what SetUp changes or later tests would inherit
// it.
class NfsImpressaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::setMessageSink(&mensagens);
        // The printing function takes no broker argument, so the module has to be given one before
        // the first print.
        invoices::DefineBrokerDaNotaDeServico(&f.broker(remote::identity::Operacional));
        // Returning true reports the output as done. The previous hook comes back from the call
        // and is kept for TearDown.
        anterior = print::setTextOutputHook([this](const print::TextDocument &d) {
            impressos << d;
            return true;
        });
        ufAntes = shell::Config().Uf;
        // SP is the origin state for the ICMS rate; the client below is in MG, so form 0004 looks
        // for the pair SP to MG.
        shell::Config().Uf = QStringLiteral("SP");
        auto c = f.connection();
        c->exec("Insert Into CLIENTE (Cnpj, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, Inscricao) "
                "Values ('11.222.333/0001-44', 'LOJAS REUNIDAS LTDA', 'RUA', 'DAS FLORES', '45', 'CENTRO', 'CAMPINAS', 'MG', "
                "'13010-000', '123')");
        c->exec("Insert Into CLIENTECONTATO (Cnpj, TipoDeContato, Contato) Values ('11.222.333/0001-44', 'TELEFONE COMERCIAL', "
                "'19 3333-4444')");
        // The totals agree with the rows that follow: two items of 170 make 340, and 17 of ISS is
        // 5% of that. The issue date is 10/12/2026.
        c->exec("Insert Into NOTAFISCALDESERVICO (FilialLancamento, Controle, FilialOrigem, NotaFiscal, Cnpj, Emissao, "
                "CodigoDeFaturamento, SerieDaNotaFiscal, TotalDaNota, TotalDoIss, SituacaoImpressao) Values ('01', '000000000077', "
                "'01', '00000042', '11.222.333/0001-44', :E, '001', 'NFS', 340, 17, 'DOCUMENTO IMPRESSO')",
                {{"E", QDateTime(QDate(2026, 12, 10), QTime(0, 0))}});
        // Two items of 85 x 2 = 170. The service code is repeated in the description, so a printed
        // line shows which row it came from.
        for (const char *s : {"000001", "000002"})
            c->exec("Insert Into NOTAFISCALDESERVICOITEM (FilialLancamento, Controle, CodigoDoServico, UnidadeDeMedida, Unitario, "
                    "Quantidade, TotalDoItem, DescricaoDoServico) Values ('01', '000000000077', :S, 'HR', 85, 2, 170, :D)",
                    {{"S", s}, {"D", QStringLiteral("SERVICO ") + QLatin1String(s)}});
        // Only the first item gets a complement, which shows that complements are matched by
        // service code: it has to print between SERVICO 000001 and SERVICO 000002.
        c->exec("Insert Into NOTAFISCALDESERVICOITEMCOMPTO (FilialLancamento, Controle, CodigoDoServico, Linha, Complemento) Values "
                "('01', '000000000077', '000001', '001', 'DETALHE DO PRIMEIRO')");
        // One instalment for the full 340, due 30 days after the issue date.
        c->exec("Insert Into NOTAFISCALDESERVICODUPLICATAS (FilialLancamento, Controle, Vencimento, Valor) Values "
                "('01', '000000000077', :V, 340)",
                {{"V", QDateTime(QDate(2027, 1, 9), QTime(0, 0))}});
        c->exec("Insert Into OBSERVACAONOTAFISCAL (CodigoDaObs, Observacao) Values ('0001', 'ENTREGA')");
        // Two lines under one observation code; their sequence numbers fix the order the forms
        // have to keep.
        c->exec("Insert Into OBSERVACAONOTAFISCALLINHA (CodigoDaObs, Sequencia, Linha) Values ('0001', '001', 'LINHA UM'), "
                "('0001', '002', 'LINHA DOIS')");
        c->exec("Insert Into notafiscaldeservicoobs (FilialLancamento, Controle, CodigoDaObservacao) Values "
                "('01', '000000000077', '0001')");
    }
    // Runs while f and mensagens still exist. The sink is a pointer to a member and the module
    // holds the broker's address, so both are cleared before the members are destroyed.
    void TearDown() override
    {
        print::setTextOutputHook(anterior);
        invoices::LiberaForm_NFSI();
        invoices::DefineBrokerDaNotaDeServico(nullptr);
        shell::Config().Uf = ufAntes;
        ui::setMessageSink(nullptr);
    }

    // Reads the first page of the latest document. Later writes at the same place win, and the
    // text must begin exactly at that column. It needs at least one caught document, because
    // last() on an empty list is not allowed; a document without pages just gives an empty string.
    QString em(int linha, int coluna) const
    {
        QString t;
        for (const print::TextCell &c : impressos.last().pages.value(0).cells)
            if (c.line == linha && c.column == coluna)
                t = c.text;
        return t;
    }

    // Declared first, so it is destroyed last and the server outlives the other members.
    test::ServerFixture f;
    MensagensDaNfs mensagens;
    print::TextOutputHook anterior;
    QList<print::TextDocument> impressos;
    QString ufAntes;
};

} // namespace

TEST_F(NfsImpressaoTest, eachTextFormReadsTheInvoiceItsClientAndItsLists)
{
    const struct {
        const char *codigo;
        int linha, coluna;
        const char *texto;
    } casos[] = {
        {"0001", 1, 93, "00000042"},
        {"0001", 9, 3, "LOJAS REUNIDAS LTDA"},
        {"0001", 13, 31, "19 3333-4444"},
        {"0001", 16, 72, "Vencimento: 09/01/2027"},
        {"0001", 35, 3, "SERVICO 000001"},
        {"0001", 36, 3, "DETALHE DO PRIMEIRO"},
        {"0001", 37, 3, "SERVICO 000002"},
        {"0001", 36, 88, "     17,00"},
        {"0002", 21, 17, "30/60/90 DIAS"},
        {"0002", 25, 18, "SERVICO 000001"},
        {"0002", 26, 18, "DETALHE DO PRIMEIRO"},
        {"0002", 50, 18, "LINHA DOIS"},
        {"0002", 49, 18, "LINHA UM"},
        {"0002", 52, 91, "340,00"},
    };
    for (const auto &caso : casos) {
        // Each row prints the invoice again; clearing first makes the size check below speak of
        // this print alone.
        impressos.clear();
        EXPECT_TRUE(invoices::ImprimirNotaFiscalServico("01", "000000000077", QLatin1String(caso.codigo)));
        // Must stop the test on failure, since em() and last() below need a document.
        ASSERT_EQ(impressos.size(), 1) << caso.codigo;
        EXPECT_EQ(em(caso.linha, caso.coluna), QString::fromUtf8(caso.texto)) << caso.codigo << " " << caso.linha << "/" << caso.coluna;
        EXPECT_EQ(impressos.last().settings.title, "Nota Serviço: 00000042");
    }
    // Reported texts are joined into the failure output, so a refused print shows its reason.
    EXPECT_TRUE(mensagens.texts.isEmpty()) << mensagens.texts.join(u'\n').toStdString();
}

TEST_F(NfsImpressaoTest, form0004NeedsTheRateOfTheTwoStates)
{
    // Without the SP to MG row the lookup finds nothing, and the print has to stop with a message
    // before anything reaches the output hook.
    f.connection()->exec("Delete From ICMS where UFOrigem='SP' and UFDestino='MG'");   // the demo's rate
    EXPECT_FALSE(invoices::ImprimirNotaFiscalServico("01", "000000000077", "0004"));
    EXPECT_TRUE(impressos.isEmpty());
    EXPECT_EQ(mensagens.texts, QStringList{"Não foi possível definir uma Alíquota de ICMS para a Origem SPcom Destino MG"});

    // The fraction tells dropping from rounding: 12.9 prints as 12%, and the amount uses the same
    // whole rate, 340 x 12 / 100 = 40,80. With 12.9 it would be 43,86.
    f.connection()->exec("Insert Into ICMS (UFOrigem, UFDestino, AliquotaContribuinte) Values ('SP', 'MG', 12.9)");
    EXPECT_TRUE(invoices::ImprimirNotaFiscalServico("01", "000000000077", "0004"));
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(em(23, 148), "12%");
    EXPECT_EQ(em(42, 40), "     40,80");
}

// Form 0003 goes out as a page document to the preview hook, so the text hook must stay unused.
TEST_F(NfsImpressaoTest, form0003IsAPageReportInThePreview)
{
    QList<print::PageDocument> vistos;
    // The lambda refers to the local list, so the old hook goes back right after the print and
    // before the first ASSERT that could leave the test early.
    const print::PagePreviewHook antes = print::setPagePreviewHook([&](const print::PageDocument &d) { vistos << d; });
    EXPECT_TRUE(invoices::ImprimirNotaFiscalServico("01", "000000000077", "0003"));
    print::setPagePreviewHook(antes);
    EXPECT_TRUE(impressos.isEmpty());
    ASSERT_EQ(vistos.size(), 1);
    const QStringList textos = vistos[0].pages.value(0).texts();
    EXPECT_TRUE(textos.contains("NOTA FISCAL N. 00000042"));
    EXPECT_TRUE(textos.contains("CLIENTE      : LOJAS REUNIDAS LTDA"));
    EXPECT_TRUE(textos.contains("VENCIMENTO : 09/01/2027"));

    // what a user saves from the preview reads back with the value in words
    QTemporaryDir dir;
    const QString pdf = print::exportPdf(vistos[0], dir.filePath("nfs.pdf"));
    ASSERT_FALSE(pdf.isEmpty());
    QProcess p;
    // Runs the external pdftotext tool, which must be installed. The final "-" sends the text to
    // standard output, and -layout keeps words of one printed line together.
    p.start("pdftotext", {"-layout", pdf, "-"});
    // False when the tool cannot start as well as after 30 seconds, so a machine without it fails
    // here and not on an empty text below.
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    // Comparing just the first 20 characters of the words keeps the check clear of the place where
    // the form breaks them onto a second line.
    EXPECT_TRUE(texto.contains("VALOR POR EXTENSO: " + shell::ValorPorExtenso(340).left(20))) << texto.toStdString();
    EXPECT_TRUE(texto.contains("SERVICO 000002")) << texto.toStdString();
}

// The two refusals differ: an unknown control number tells the user, while a code without a text
// form returns false silently.
TEST_F(NfsImpressaoTest, aMissingInvoiceOrACodeWithoutTextFormPrintsNothing)
{
    EXPECT_FALSE(invoices::ImprimirNotaFiscalServico("01", "000000000099", "0001"));
    EXPECT_EQ(mensagens.texts, QStringList{"Este Número de controle 000000000099 de Nota Fiscal não foi encontrada"});
    // Emptied so that the last check covers the code loop alone.
    mensagens.texts.clear();
    // The invoice exists here, so the form code is the one reason left for the refusal.
    for (const char *codigo : {"0005", "0009", ""})
        EXPECT_FALSE(invoices::ImprimirNotaFiscalServico("01", "000000000077", QLatin1String(codigo))) << codigo;
    EXPECT_TRUE(impressos.isEmpty());
    EXPECT_TRUE(mensagens.texts.isEmpty());
}

// ---- the printing screen ------------------------------------------------------------------

#include "invoices/NfsImprime.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Adds to the base fixture what the printing screen needs: a branch, a form assigned to series
// NFT, a last used number of 00000041 and two unnumbered invoices waiting to be printed.
class NfsImprimeTelaTest : public NfsImpressaoTest {
protected:
    void SetUp() override
    {
        // Has to come first: the update below changes the invoice that the base SetUp inserts.
        NfsImpressaoTest::SetUp();
        filialAntes = shell::Config().Filial;
        shell::Config().Filial = QStringLiteral("01");
        // A week after invoice 77 was issued, so an issue date rewritten from this clock would
        // differ from the stored one.
        f.setClock(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
        auto c = f.connection();
        c->exec("Insert Into FormularioSerieFilial (Filial, Serie, TipoDeFormulario, CodigoDoFormulario) Values "
                "('01', 'NFT', 'NOTA FISCAL DE SERVICOS', '0001')");
        // There is no where clause, so this must run before the waiting invoices are inserted;
        // after them it would number those too. With 00000041 as the last number, the screen has
        // to propose 00000042.
        c->exec("Update NOTAFISCALDESERVICO set SerieDaNotaFiscal='NFT', NotaFiscal='00000041'");
        // NotaFiscal is left out, so both start without a number. They have no items either, which
        // does not stop them from being printed.
        for (const char *controle : {"000000000080", "000000000081"})
            c->exec("Insert Into NOTAFISCALDESERVICO (FilialLancamento, Controle, FilialOrigem, Cnpj, DataCadastro, SerieDaNotaFiscal, "
                    "TotalDaNota, SituacaoImpressao) Values ('01', :C, '01', '11.222.333/0001-44', :D, 'NFT', 10, "
                    "'AGUARDANDO IMPRESSAO')",
                    {{"C", QLatin1String(controle)}, {"D", QDateTime(QDate(2026, 12, 16), QTime(0, 0))}});
    }
    // The screens were built on the fixture's broker, so they go before the base TearDown releases
    // it.
    void TearDown() override
    {
        telas.clear();
        shell::Config().Filial = filialAntes;
        NfsImpressaoTest::TearDown();
    }
    // Opens a new screen on each call and clicks forward until series NFT is current. A test may
    // hold several at once: the vector stores pointers, so adding a screen leaves earlier
    // references valid.
    invoices::TForm_NotaFiscalServicoImpressao &tela()
    {
        telas.push_back(std::make_unique<invoices::TForm_NotaFiscalServicoImpressao>(&f.broker(remote::identity::Operacional)));
        auto &t = *telas.back();
        t.AbreFormularios();
        // The limit of ten clicks ends the loop even if NFT does not turn up; the test then fails
        // on its own checks instead of hanging.
        for (int i = 0; i < 10 && t.Edit_Serie->text() != "NFT"; ++i)
            t.BitBtn_Proximo->click();
        return t;
    }
    // Reads straight from the database, so it shows what was stored and not what the screen holds.
    // A column name cannot be bound as a parameter, so it goes into the SQL text and must be a
    // literal from the test. A null column reads as an empty string.
    QString daNota(const char *controle, const char *coluna)
    {
        return f.connection()
            ->scalar(QStringLiteral("Select %1 From NOTAFISCALDESERVICO where Controle=:C").arg(QLatin1String(coluna)),
                     {{"C", QLatin1String(controle)}})
            .toString()
            .trimmed();
    }

    std::vector<std::unique_ptr<invoices::TForm_NotaFiscalServicoImpressao>> telas;
    QString filialAntes;
};

} // namespace

TEST_F(NfsImprimeTelaTest, theWaitingInvoicesGetTheNextNumbersOneOrAllInTurn)
{
    auto &t = tela();
    EXPECT_EQ(t.Edit_Serie->text(), "NFT");
    EXPECT_EQ(t.Edit_Formulario->text(), "0001");
    // The search fills the list and also sets the proposed number, one above 00000041.
    ASSERT_TRUE(t.Pesquisar());
    EXPECT_EQ(t.Label_Total->text(), "2");
    EXPECT_EQ(t.Edit_NotaFiscal->text(), "00000042");

    // checked: only the current invoice
    t.ClientDataSet_NotasFiscais->last();
    // The order of the list is not assumed: the control number at the end is read, and the other
    // waiting invoice follows by elimination.
    const QString ultima = t.ClientDataSet_NotasFiscais->fieldByName("Controle")->asString().trimmed();
    const QString primeira = ultima == "000000000081" ? "000000000080" : "000000000081";
    t.Imprimir();
    EXPECT_EQ(impressos.size(), 1);
    EXPECT_EQ(daNota(ultima.toLatin1(), "NotaFiscal"), "00000042");
    EXPECT_EQ(daNota(ultima.toLatin1(), "SituacaoImpressao"), "DOCUMENTO IMPRESSO");
    // The invoice that was not current stays without a number, and the proposal moves on to
    // 00000043.
    EXPECT_EQ(daNota(primeira.toLatin1(), "NotaFiscal"), "");
    EXPECT_EQ(t.Edit_NotaFiscal->text(), "00000043");

    // unchecked: every listed invoice from the first; the one printed keeps its number
    impressos.clear();
    t.CheckBox_SomenteMarcada->setChecked(false);
    t.Imprimir();
    // Both rows are still listed from the earlier search, so the printed one goes out again with
    // 00000042 and the other takes the proposed 00000043.
    EXPECT_EQ(impressos.size(), 2);
    EXPECT_EQ(daNota(primeira.toLatin1(), "NotaFiscal"), "00000043");
    EXPECT_EQ(daNota(ultima.toLatin1(), "NotaFiscal"), "00000042");
    EXPECT_EQ(daNota(primeira.toLatin1(), "SituacaoImpressao"), "DOCUMENTO IMPRESSO");
    EXPECT_TRUE(mensagens.texts.isEmpty()) << mensagens.texts.join(u'\n').toStdString();

    // nothing waits any more
    EXPECT_FALSE(t.Pesquisar());
    EXPECT_EQ(mensagens.texts, QStringList{"Não há notas desta série para serem impressas"});
}

TEST_F(NfsImprimeTelaTest, theSecondWorkstationIsRefusedTheNumberAndPrintsNothing)
{
    auto &a = tela();
    auto &b = tela();
    // Both screens search before either prints, so both propose 00000042.
    ASSERT_TRUE(a.Pesquisar());
    ASSERT_TRUE(b.Pesquisar());
    // b goes to the last row while a prints from where its search left it. The clash is then about
    // the proposed number, which a stores first.
    b.ClientDataSet_NotasFiscais->last();
    a.Imprimir();
    ASSERT_EQ(impressos.size(), 1);
    b.Imprimir();
    // Still the single document from a: the refusal comes before any output.
    EXPECT_EQ(impressos.size(), 1);
    EXPECT_EQ(mensagens.texts, QStringList{"Número de Nota Fiscal: 00000042 já existente"});
    EXPECT_EQ(b.Edit_NotaFiscal->text(), "00000042");
}

TEST_F(NfsImprimeTelaTest, aFailedPrintLeavesTheInvoiceNumberedAndWaitingAndKeepsItsNumber)
{
    auto &t = tela();
    ASSERT_TRUE(t.Pesquisar());
    const QString controle = t.ClientDataSet_NotasFiscais->fieldByName("Controle")->asString().trimmed();
    // Simulates a printer that fails. The number is stored before the output and the status
    // changes after it, so a failure leaves 00000042 saved with the status still waiting.
    print::setTextOutputHook([](const print::TextDocument &) { return false; });
    t.Imprimir();
    EXPECT_EQ(daNota(controle.toLatin1(), "NotaFiscal"), "00000042");
    EXPECT_EQ(daNota(controle.toLatin1(), "SituacaoImpressao"), "AGUARDANDO IMPRESSAO");

    // Puts the recording hook back; anterior still holds the hook from before SetUp, so TearDown
    // is not affected.
    print::setTextOutputHook([this](const print::TextDocument &d) {
        impressos << d;
        return true;
    });
    ASSERT_TRUE(t.Pesquisar());
    // 00000042 is taken by the failed invoice, so the new search proposes the number after it.
    EXPECT_EQ(t.Edit_NotaFiscal->text(), "00000043");
    t.ClientDataSet_NotasFiscais->first();
    // There is no end test here: the walk relies on the failed invoice still being listed, which
    // its waiting status ensures.
    while (t.ClientDataSet_NotasFiscais->fieldByName("Controle")->asString().trimmed() != controle)
        t.ClientDataSet_NotasFiscais->next();
    t.Imprimir();
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(impressos.last().settings.title, "Nota Serviço: 00000042");
    EXPECT_EQ(daNota(controle.toLatin1(), "NotaFiscal"), "00000042");
    EXPECT_EQ(daNota(controle.toLatin1(), "SituacaoImpressao"), "DOCUMENTO IMPRESSO");
    // the proposal stays free for the next waiting invoice
    EXPECT_EQ(t.Edit_NotaFiscal->text(), "00000043");
}

TEST_F(NfsImprimeTelaTest, aReprintKeepsNumberAndStatusAndTheRangeIsNormalised)
{
    auto &t = tela();
    // Index 1 selects the reprint of a range, so the range panel replaces the one for the next
    // number.
    t.ComboBox_Selecionar->setCurrentIndex(1);
    // isHidden reports the explicit setting. isVisible would be false for both panels, because the
    // screen is not shown in this test.
    EXPECT_FALSE(t.Panel_Faixa->isHidden());
    EXPECT_TRUE(t.Panel_ProximoNumero->isHidden());
    t.Edit_Inicial->setText("50");
    // Setting the text in code does not move the focus, so the leave handler is called directly.
    // It pads 50 to 00000050 and gives the end of the range the same number.
    t.Edit_InicialExit();
    EXPECT_EQ(t.Edit_Inicial->text(), "00000050");
    EXPECT_EQ(t.Edit_Final->text(), "00000050");
    EXPECT_FALSE(t.Pesquisar());
    EXPECT_EQ(mensagens.texts, QStringList{"Notas não encontrada para re impressão"});

    t.Edit_Inicial->setText("41");
    t.Edit_InicialExit();
    // 00000041 is invoice 77, renumbered in SetUp and already printed.
    ASSERT_TRUE(t.Pesquisar());
    EXPECT_EQ(t.Label_Total->text(), "1");
    t.Imprimir();
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(daNota("000000000077", "NotaFiscal"), "00000041");
    EXPECT_EQ(daNota("000000000077", "SituacaoImpressao"), "DOCUMENTO IMPRESSO");
    // The date stays a week behind the server clock, so the reprint did not stamp a new one.
    EXPECT_EQ(daNota("000000000077", "Emissao").left(10), "2026-12-10");
}

TEST_F(NfsImprimeTelaTest, anyOtherFailureStopsWithUpdatesNotDone)
{
    auto &t = tela();
    ASSERT_TRUE(t.Pesquisar());
    // With the box cleared the run would go through both rows, so an empty output shows that it
    // stopped at the first failure.
    t.CheckBox_SomenteMarcada->setChecked(false);
    // the first listed invoice went away after the listing: the server does not find it
    t.ClientDataSet_NotasFiscais->first();
    const QString controle = t.ClientDataSet_NotasFiscais->fieldByName("Controle")->asString().trimmed();
    // The row disappears from the database but stays in the screen's list, so the print asks for
    // an invoice the server no longer has.
    f.connection()->exec("Delete From NOTAFISCALDESERVICO where Controle=:C", {{"C", controle}});
    t.Imprimir();
    EXPECT_EQ(mensagens.texts, QStringList{"Atualizações não efetuadas"});
    EXPECT_TRUE(impressos.isEmpty());
    // The proposed number was not given to the second invoice either. Invoice 77 does not count
    // here, since SetUp moved it to 00000041.
    EXPECT_EQ(f.connection()->scalar("Select Count(*) From NOTAFISCALDESERVICO where NotaFiscal='00000042'").toInt(), 0);
}
