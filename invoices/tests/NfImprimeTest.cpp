// The outgoing-invoice printing screen over the in-process server: the searches and their
// messages, printing with server-given numbers (a failed print keeps the invoice unprinted and
// its number), batches, marks, cancel for a new number, the release for loading, the bill for
// a carrier that wants one, and the limits of the maintenance tabs.
#include "invoices/NfImprime.h"

#include "appserver/db/Database.h"
#include "invoices/NFSaidaImpressao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Processa.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::invoices;

namespace {

// The order code in its stored ten-digit form. Tests that type the short "777" rely on the screen
// padding it to this value, while nota() binds it as it stands.
constexpr auto Pedido = "0000000777";

// Every text the wait window showed.
class EsperasVistas : public QObject {
public:
    // Meant to be installed on qApp, where a filter sees the events of all the objects of the GUI
    // thread, so the wait window is caught without a pointer to it, although it is gone once the
    // search returns.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // The labels are read while the Show event is being delivered, so a text that is set after
        // the window has appeared would not be recorded.
        if (e->type() == QEvent::Show)
            if (auto *p = qobject_cast<shell::TForm_Processa *>(o))
                textos << p->Label_Mensagem->text() + p->Label1->text();
        // False lets the event go on to its receiver. True would swallow it and keep the windows
        // under test from working.
        return false;
    }
    QStringList textos;
};

// Fixture with a fresh server, a fresh screen and recorded messages and printouts for each test.
// The brokers and the configuration are shared with code outside the fixture, so whatever SetUp
// changes there TearDown has to put back.
class NfImprimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The brokers, the print hooks and the configuration are all in place before the screen is
        // built at the end of SetUp.
        DefineBrokerDaNotaDeSaida(&f.broker(remote::identity::Logistica));
        shell::DefineBrokersDasConsultas(&f.broker(remote::identity::Licenca), nullptr);
        // Stands in for the printer. While falhas is above zero a print is reported as failed and
        // the counter drops by one, so falhas = 1 fails just the next document. Failed documents
        // are not kept, so impressos holds the successful ones in print order.
        anterior = print::setTextOutputHook([this](const print::TextDocument &d) {
            if (falhas > 0) {
                --falhas;
                return false;
            }
            impressos << d;
            return true;
        });
        // The printing layer's own messages are swallowed here. What the tests compare is the text
        // that reaches the mensagens sink.
        mensagemAnterior = print::setPrintMessageHook([](const QString &) {});
        // A copy of the whole configuration, taken before the first change, so that TearDown can
        // restore it in one assignment and no later test sees this branch, login or trade name.
        configAntes = shell::Config();
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().NomeFantasia = QStringLiteral("CARROVELOX");
        // Questions are answered Yes unless a test queues something else, so confirmations do not
        // stop the flow. They are still recorded, which is why expected message lists contain
        // questions as well as notices.
        mensagens.defaultAnswer = ui::MessageResult::Yes;
        c = f.connection();
        // Two shops as recipients and one carrier. The carrier also gets a row in TRANSPORTADORAS
        // with GerarCtrc 'SIM', which is what makes printing an invoice sent through it produce a
        // bill.
        c->exec("Insert Into CLIENTE (Cnpj, RazaoSocial, NumeroDaLoja, NumeroDoRoteiro) Values "
                "('71.000.000/0001-01', 'LOJA UM', '0001', 'R1'), ('71.000.000/0002-01', 'LOJA DOIS', '0002', 'R2'), "
                "('72.000.000/0001-01', 'TRANSPORTES QUE QUEREM', '', '')");
        c->exec("Insert Into TRANSPORTADORAS (Cnpj, GerarCtrc) Values ('72.000.000/0001-01', 'SIM')");
        // Three known orders: 777 for the tests' own invoices, 779 for printed ones that push the
        // number series up, and 778, which gets no invoice at all.
        c->exec("Insert Into CampanhaVRK (Filial, CodigoDaCampanha) Values ('01', '0000000777'), ('01', '0000000778'), "
                "('01', '0000000779')");
        tela = new TForm_NfImprime(&f.broker(remote::identity::Logistica), &f.broker(remote::identity::Licenca));
    }
    void TearDown() override
    {
        // The screen goes first, while the brokers, hooks and configuration it was built with are
        // still set. The connection handle is dropped next, ahead of the server fixture, which is
        // destroyed after TearDown.
        delete tela;
        c = {};
        print::setTextOutputHook(anterior);
        print::setPrintMessageHook(mensagemAnterior);
        LiberaForm_NFSaidaImpressao();
        DefineBrokerDaNotaDeSaida(nullptr);
        shell::DefineBrokersDasConsultas(nullptr, nullptr);
        shell::Config() = configAntes;
    }

    // An unprinted invoice of the campaign (or printed, with a number).
    void nota(const char *controle, const char *destino = "71.000.000/0001-01", const char *numero = nullptr,
              const char *situacao = "AGUARDANDO IMPRESSAO", const char *campanha = Pedido, const char *transportadora = "")
    {
        // The recipient is bound to both Cliente and Destinatario. Without numero the number
        // column is stored as NULL, which marks an invoice that was never numbered; passing a
        // number together with the default status gives one that was numbered but not printed.
        c->exec("Insert Into NOTAFISCALDESAIDA (FilialLancamento, Controle, Filial, SerieDaNotaFiscal, NotaFiscal, Situacao, "
                "Cliente, Destinatario, FilialVRK, CodigoDaCampanhaVRK, Transportadora, CifFob, AliquotaDeIcms, ValorDoIcms, "
                "AliquotaDeIss, ValorDoIss) Values ('01', :C, '01', 'NF', :N, :S, :D, :D, '01', :P, :T, 'CIF', 0, 0, 0, 0)",
                {{"C", QLatin1String(controle)}, {"N", numero ? QVariant(QLatin1String(numero)) : QVariant()},
                 {"S", QLatin1String(situacao)}, {"D", QLatin1String(destino)}, {"P", QLatin1String(campanha)},
                 {"T", QLatin1String(transportadora)}});
        // One item of 2 x 5 = 10 with zero taxes. The quantity, weight and tax tests compute their
        // expected values from these figures, so changing them here breaks those tests.
        c->exec("Insert Into NOTAFISCALDESAIDAITEM (FilialLancamento, Controle, Sequencia, CodigoDoProduto, Quantidade, "
                "ValorUnitario, TotalDoItem, AliquotaDeIcms, Icms, Unidade) Values ('01', :C, '001', 'P1', 2, 5, 10, 0, 0, 'UN')",
                {{"C", QLatin1String(controle)}});
    }
    // Reads the stored row, not the screen's dataset, so a check proves that the change reached
    // the database. The column name is spliced into the text because SQL cannot bind an
    // identifier. NULL comes back as an empty string, so isEmpty() stands for "no value".
    QString coluna(const char *col, const char *controle)
    {
        return c->scalar(QStringLiteral("Select %1 From NOTAFISCALDESAIDA where Controle=:C").arg(QLatin1String(col)),
                         {{"C", QLatin1String(controle)}})
            .toString()
            .trimmed();
    }
    // Leaves ComboBox_Selecionar as it is. A test that wants another selection than the current
    // one has to set the index before calling this.
    bool pesquisaPedido(const char *pedido = Pedido)
    {
        tela->Edit_Pedido->setText(QLatin1String(pedido));
        return tela->PesquisaPedido();
    }
    // linha counts from 0, unlike recNo(), which is 1 on the first row. The value is read without
    // moving the current row, so checks between two steps do not disturb the screen.
    QString marcaDa(int linha)
    {
        data::ClientDataSet &n = *tela->ClientDataSet_NotaFiscal;
        return n.valueAt(linha, n.fieldByName("Marcada")).toString();
    }
    // Declared first and therefore destroyed last: the members after it, the connection handle
    // among them, go away while the server still exists.
    test::ServerFixture f;
    db::ConnectionHandle c;
    ui::RecordingMessageSink mensagens;
    print::TextOutputHook anterior;
    print::MessageHook mensagemAnterior;
    QList<print::TextDocument> impressos;
    // How many of the next prints are to fail. The fixture's output hook counts it down.
    int falhas = 0;
    shell::TConfig configAntes;
    TForm_NfImprime *tela = nullptr;
};

} // namespace

TEST_F(NfImprimeTest, theOrderAndRangeSearchesSayWhyNothingIsListed)
{
    // The numbers go in as 10, 12, 11, so the highest belongs to the middle invoice. The expected
    // "00000010 até 00000012" thus needs the smallest and greatest number, not those of the first
    // and last row.
    nota("000000007701", "71.000.000/0001-01", "00000010", "NOTA FISCAL IMPRESSA", "0000000779");
    nota("000000007702", "71.000.000/0002-01", "00000012", "NOTA FISCAL IMPRESSA", "0000000779");
    nota("000000007703", "71.000.000/0002-01", "00000011", "NOTA FISCAL IMPRESSA", "0000000779");
    // The three orders differ in what exists: 999 has no campaign row, 779 has invoices that are
    // all printed, and 778 has a campaign row but no invoices. The null entry switches the loop to
    // a number range, 500 to 600, that holds nothing.
    const struct {
        const char *pedido;   // null: the range search
        const char *mensagem;
    } casos[] = {
        {"999", "Pedido não Cadastrado..."},
        {"779", "Todas as Notas deste Pedido já foram Impressas...Nota(s) Número 00000010 até 00000012"},
        {"778", "As notas ainda não foram Geradas para este Pedido 0000000778!"},
        {nullptr, "Nota Fiscal não Cadastrada!!!"},
    };
    for (const auto &caso : casos) {
        mensagens.clear();
        if (caso.pedido) {
            tela->ComboBox_Selecionar->setCurrentIndex(0);
            EXPECT_FALSE(pesquisaPedido(caso.pedido)) << caso.mensagem;
        } else {
            tela->ComboBox_Selecionar->setCurrentIndex(2);
            tela->Edit_Nota->setText(QStringLiteral("500"));
            tela->Edit_NotaFim->setText(QStringLiteral("600"));
            EXPECT_FALSE(tela->PesquisaFaixa());
        }
        // The whole list is compared, so a second message after the right one would fail the case
        // too. This is why the sink is cleared at the start of each round.
        EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8(caso.mensagem)});
    }
    // a text that is no number is refused before any search
    mensagens.clear();
    EXPECT_FALSE(pesquisaPedido("12A"));
    EXPECT_EQ(mensagens.texts(), QStringList{"Utiliza apenas Númeos para Nota Fiscal!!!"});
}

TEST_F(NfImprimeTest, theListOpensUnderTheWaitWindowWithEveryMarkReset)
{
    nota("000000007710");
    nota("000000007711", "71.000.000/0002-01");
    nota("000000007712", "71.000.000/0001-01", "00000020", "NOTA FISCAL IMPRESSA");
    // Installed just around the search, so that no other window's texts are collected. Should the
    // assertion in between leave the test early, Qt drops the filter when the object is destroyed.
    EsperasVistas esperas;
    qApp->installEventFilter(&esperas);
    ASSERT_TRUE(pesquisaPedido("777"));
    qApp->removeEventFilter(&esperas);
    EXPECT_TRUE(esperas.textos.join(u' ').contains("Aguarde! Pesquisando Notas Fiscais...")) << esperas.textos.join(u'|').toStdString();
    // The wait window must be gone once the search returns, not merely hidden behind the list.
    EXPECT_EQ(shell::Form_Processa(), nullptr);
    EXPECT_EQ(tela->Edit_Pedido->text(), Pedido);
    data::ClientDataSet &n = *tela->ClientDataSet_NotaFiscal;
    ASSERT_EQ(n.recordCount(), 2);   // "Não impressas" leaves the printed one out
    EXPECT_EQ(marcaDa(0), "NAO");
    EXPECT_EQ(marcaDa(1), "NAO");
    EXPECT_EQ(n.recNo(), 1);
    // Resetting the marks must leave no pending change in the dataset, or a mere search would
    // leave edits behind for a later save.
    EXPECT_EQ(n.changeCount(), 0);
    // the recipient's route, which the mark is read from, stays as it was
    EXPECT_EQ(c->scalar("Select NumeroDoRoteiro From CLIENTE where Cnpj='71.000.000/0001-01'").toString().trimmed(), "R1");
    EXPECT_EQ(tela->Edit_NotaFiscal->text(), "00000021");   // the greatest number + 1 as a proposal
}

TEST_F(NfImprimeTest, printingTakesTheServersNumberAndProposesTheNextOne)
{
    nota("000000007720", "71.000.000/0001-01", nullptr, "AGUARDANDO IMPRESSAO", Pedido, "72.000.000/0001-01");
    // This printed invoice belongs to another order, yet its 40 counts: the series runs across
    // orders, so the next number is 41.
    nota("000000007799", "71.000.000/0002-01", "00000040", "NOTA FISCAL IMPRESSA", "0000000779");
    ASSERT_TRUE(pesquisaPedido());
    tela->Edit_NotaFiscal->setText(QStringLiteral("5"));   // behind the series: the server decides
    tela->Imprimir();
    // The question is asked before the server gives a number, so it shows the typed 5, padded to
    // eight digits, although the invoice ends up as 41.
    EXPECT_EQ(mensagens.texts(), QStringList{"Confirma Impressão da Nota Fiscal Nº 00000005 ?"});
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(coluna("NotaFiscal", "000000007720"), "00000041");
    EXPECT_EQ(coluna("Situacao", "000000007720"), "NOTA FISCAL IMPRESSA");
    EXPECT_EQ(tela->Edit_NotaFiscal->text(), "00000042");
    // The open list must show the number the server gave as well, without a new search.
    EXPECT_EQ(tela->ClientDataSet_NotaFiscal->fieldByName("NotaFiscal")->asString().trimmed(), "00000041");
    // the carrier wants its bill, linked to the invoice, once
    EXPECT_EQ(c->scalar("Select Count(*) From CONHECIMENTO C, NOTAFISCALDESAIDA N where N.Controle='000000007720' and "
                        "C.FilialLancamento=N.FilialConhecimento and C.Controle=N.ControleConhecimento")
                  .toInt(),
              1);
    mensagens.clear();
    // The second call stops at the notice: no question is asked, no document is printed and no
    // further number is used.
    tela->Imprimir();
    EXPECT_EQ(mensagens.texts(), QStringList{"Nota Fiscal já foi Impressa..."});
    EXPECT_EQ(impressos.size(), 1);
}

TEST_F(NfImprimeTest, aFailedPrintLeavesTheInvoiceNumberedAndUnprintedAndTheNextPrintKeepsTheNumber)
{
    nota("000000007730");
    ASSERT_TRUE(pesquisaPedido());
    tela->Edit_NotaFiscal->setText(QStringLiteral("00000100"));
    // The server's number is stored before the document is output, so a failing printer leaves the
    // invoice with number 100 and its old status.
    falhas = 1;
    tela->Imprimir();
    EXPECT_TRUE(mensagens.texts().contains("Ocorreu um problema na impressão da Nota Fiscal Nº 00000100, Favor Re-Imprimir a Nota"))
        << mensagens.texts().join(u'|').toStdString();
    EXPECT_EQ(coluna("NotaFiscal", "000000007730"), "00000100");
    EXPECT_EQ(coluna("Situacao", "000000007730"), "AGUARDANDO IMPRESSAO");
    EXPECT_TRUE(impressos.isEmpty());

    // The invoice already owns 100, so the typed 150 is not used. The next proposal follows the
    // number really printed, 100 + 1 = 101, and not the typed one.
    tela->Edit_NotaFiscal->setText(QStringLiteral("00000150"));
    tela->Imprimir();
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(coluna("NotaFiscal", "000000007730"), "00000100");
    EXPECT_EQ(coluna("Situacao", "000000007730"), "NOTA FISCAL IMPRESSA");
    EXPECT_EQ(tela->Edit_NotaFiscal->text(), "00000101");
}

TEST_F(NfImprimeTest, aBatchStopsAtTheFailingRowAndTheRowsBeforeKeepTheirStatus)
{
    nota("000000007740");
    nota("000000007741");
    nota("000000007742");
    // Sets the greatest number of the series to 199, so the batch is expected to start at 200
    // instead of the typed 900.
    nota("000000007749", "71.000.000/0002-01", "00000199", "NOTA FISCAL IMPRESSA", "0000000779");
    ASSERT_TRUE(pesquisaPedido());
    // going to the first row proposes the series' next number, whatever was typed
    tela->Edit_NotaFiscal->setText(QStringLiteral("00000900"));
    tela->RadioButton_TodasAsNotas->setChecked(true);
    // the first row prints; the second fails once its number was given
    int chamadas = 0;
    // Replaces the fixture's hook, because falhas can only fail the next prints and here the first
    // has to succeed. The hook returned by this call can be ignored: TearDown restores the one
    // saved in SetUp.
    print::setTextOutputHook([&](const print::TextDocument &d) {
        if (++chamadas == 2)
            return false;
        impressos << d;
        return true;
    });
    tela->Imprimir();
    EXPECT_EQ(impressos.size(), 1);
    EXPECT_EQ(coluna("Situacao", "000000007740"), "NOTA FISCAL IMPRESSA");
    EXPECT_EQ(coluna("NotaFiscal", "000000007740"), "00000200");
    EXPECT_EQ(coluna("Situacao", "000000007741"), "AGUARDANDO IMPRESSAO");
    EXPECT_EQ(coluna("NotaFiscal", "000000007741"), "00000201");
    // The third row never got a number, which shows that numbers are taken row by row as the batch
    // advances and are not reserved for the whole batch beforehand.
    EXPECT_TRUE(coluna("NotaFiscal", "000000007742").isEmpty());
    EXPECT_TRUE(mensagens.texts().contains("Ocorreu um problema na impressão da Nota Fiscal Nº 00000201, Favor Re-Imprimir a Nota"));
}

TEST_F(NfImprimeTest, onlyMarkedRowsPrintInListOrderAndEveryMarkIsResetEvenAfterAnError)
{
    nota("000000007750");
    nota("000000007751");
    nota("000000007752");
    nota("000000007759", "71.000.000/0002-01", "00000299", "NOTA FISCAL IMPRESSA", "0000000779");
    ASSERT_TRUE(pesquisaPedido());
    data::ClientDataSet &n = *tela->ClientDataSet_NotaFiscal;
    // MarcaDesmarca works on the current row and toggles it, so the row must be chosen first, and
    // calling this twice without a print in between would take both marks off again.
    const auto marcaPrimeiraEUltima = [&] {
        n.first();
        tela->MarcaDesmarca();
        n.last();
        tela->MarcaDesmarca();
    };
    marcaPrimeiraEUltima();
    // Marking a row switches the print choice to the marked rows by itself; the test never touches
    // that radio button.
    EXPECT_TRUE(tela->RadioButton_SomenteMarcadas->isChecked());
    EXPECT_EQ(marcaDa(0), "SIM");
    EXPECT_EQ(marcaDa(1), "NAO");
    EXPECT_EQ(marcaDa(2), "SIM");
    n.last();
    tela->MarcaDesmarca();   // unmarks
    EXPECT_EQ(marcaDa(2), "NAO");
    // Puts the mark back, so that the batch below has the first and third rows, with an unmarked
    // one between them.
    tela->MarcaDesmarca();

    // The first marked row fails after it was given 299 + 1 = 300. The third then stays without a
    // number, and all marks are cleared although the batch did not finish.
    falhas = 1;
    tela->Imprimir();
    EXPECT_TRUE(impressos.isEmpty());
    EXPECT_EQ(coluna("NotaFiscal", "000000007750"), "00000300");
    EXPECT_TRUE(coluna("NotaFiscal", "000000007752").isEmpty());   // the batch stopped
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(marcaDa(i), "NAO") << i;
    EXPECT_EQ(n.recNo(), 1);

    // The marks were lost with the failed batch and have to be set again. The first row keeps its
    // 300, the third gets 301, and the unmarked middle one stays without a number.
    marcaPrimeiraEUltima();
    tela->Imprimir();
    ASSERT_EQ(impressos.size(), 2);
    EXPECT_EQ(coluna("NotaFiscal", "000000007750"), "00000300");
    EXPECT_TRUE(coluna("NotaFiscal", "000000007751").isEmpty());
    EXPECT_EQ(coluna("NotaFiscal", "000000007752"), "00000301");
    EXPECT_EQ(coluna("Situacao", "000000007752"), "NOTA FISCAL IMPRESSA");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(marcaDa(i), "NAO") << i;

    // a printed row cannot be marked
    n.first();
    mensagens.clear();
    tela->MarcaDesmarca();
    EXPECT_EQ(mensagens.texts(), QStringList{"Esta nota Fiscal já foi Impressa...\rUtilize o botão (Re-Imp NF) para re-imprimir esta nota!"});
    EXPECT_EQ(marcaDa(0), "NAO");
}

TEST_F(NfImprimeTest, allInvoicesOfARangeStartOnlyFromAnUnprintedFirstRowAndReprintLaterPrintedOnesUnderTheirNumber)
{
    // The pair differs in status: 50 has a number but still waits for printing, 51 is already
    // printed. Whether the batch starts depends on which of them comes first in the range.
    nota("000000007760", "71.000.000/0001-01", "00000050");   // numbered by an earlier failed print
    nota("000000007761", "71.000.000/0001-01", "00000051", "NOTA FISCAL IMPRESSA");
    tela->ComboBox_Selecionar->setCurrentIndex(2);
    tela->RadioButton_TodasAsNotas->setChecked(true);
    tela->Edit_Nota->setText(QStringLiteral("51"));
    tela->Edit_NotaFim->setText(QStringLiteral("51"));
    ASSERT_TRUE(tela->PesquisaFaixa());
    // The order and the next number are both filled in because printing stops early when either is
    // missing. With them present, the silence checked below comes from the printed first row.
    tela->Edit_Pedido->setText(QStringLiteral("777"));
    tela->Edit_NotaFiscal->setText(QStringLiteral("00000900"));
    mensagens.clear();
    tela->Imprimir();
    EXPECT_TRUE(impressos.isEmpty());
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'|').toStdString();

    // Widening the range to 50 puts the unprinted invoice first. The batch now starts and also
    // prints the already printed 51, each under its own number, so the typed 900 is not used.
    tela->Edit_Nota->setText(QStringLiteral("50"));
    tela->Edit_NotaFim->setText(QStringLiteral("51"));
    ASSERT_TRUE(tela->PesquisaFaixa());
    tela->Imprimir();
    ASSERT_EQ(impressos.size(), 2);
    EXPECT_EQ(coluna("NotaFiscal", "000000007760"), "00000050");
    EXPECT_EQ(coluna("Situacao", "000000007760"), "NOTA FISCAL IMPRESSA");
    EXPECT_EQ(coluna("NotaFiscal", "000000007761"), "00000051");
    // Both invoices already had numbers, so the server must not have recorded a new number for the
    // series.
    EXPECT_EQ(c->scalar("Select Count(*) From Numeracao where Nome like 'NotaFiscalDeSaida.%'").toInt(), 0);
}

TEST_F(NfImprimeTest, aCancelledInvoiceIsListedAgainAndPrintedUnderANewNumber)
{
    nota("000000007770", "71.000.000/0001-01", "00000060", "NOTA FISCAL IMPRESSA");
    tela->ComboBox_Selecionar->setCurrentIndex(1);
    tela->Edit_Nota->setText(QStringLiteral("60"));
    tela->Edit_NotaFim->setText(QStringLiteral("60"));
    ASSERT_TRUE(tela->PesquisaFaixa());
    tela->CheckBox_ReImprime->setChecked(true);
    // In Qt setChecked does not emit clicked, so the handler is called directly. It is what
    // enables the cancel button for a printed row.
    tela->ReImprimeClick();
    ASSERT_TRUE(tela->BitBtn_CancelaNota->isEnabled());
    mensagens.clear();
    tela->CancelaNotaAtual();
    EXPECT_EQ(mensagens.texts(), (QStringList{"Confirma o Cancelamento da desta Nota para ser re-impressas com outro número?",
                                              "As notas já estão prontas para serem re-impressa com outro número!\rEscolha notas "
                                              "não impressas desta mesma campanha..."}));
    // Cancelling closes the list, so the order has to be searched again before the invoice can be
    // printed.
    EXPECT_FALSE(tela->ClientDataSet_NotaFiscal->active());
    EXPECT_EQ(coluna("Situacao", "000000007770"), "AGUARDANDO IMPRESSAO");

    tela->ComboBox_Selecionar->setCurrentIndex(0);
    ASSERT_TRUE(pesquisaPedido());
    // The cancelled number is typed on purpose: 60 must not be used a second time, so the invoice
    // comes out as 61.
    tela->Edit_NotaFiscal->setText(QStringLiteral("00000060"));
    tela->Imprimir();
    EXPECT_EQ(coluna("NotaFiscal", "000000007770"), "00000061");
    EXPECT_EQ(coluna("Situacao", "000000007770"), "NOTA FISCAL IMPRESSA");

    // an unprinted row cannot be cancelled
    nota("000000007771", "71.000.000/0001-01", "00000070");
    tela->ComboBox_Selecionar->setCurrentIndex(1);
    tela->Edit_Nota->setText(QStringLiteral("70"));
    tela->Edit_NotaFim->setText(QStringLiteral("70"));
    ASSERT_TRUE(tela->PesquisaFaixa());
    tela->CheckBox_ReImprime->setChecked(true);
    mensagens.clear();
    tela->ReImprimeClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Impossível...Esta Nota esta disponível para Impressão!\rvocê não precisa re-imprimi-la, "
                                             "faça a impressão normalmente!"});
    EXPECT_FALSE(tela->CheckBox_ReImprime->isChecked());
    EXPECT_FALSE(tela->BitBtn_CancelaNota->isEnabled());
}

TEST_F(NfImprimeTest, theReleaseMarksEveryUnprintedInvoiceOfTheOrder)
{
    nota("000000007780");
    nota("000000007781", "71.000.000/0002-01");
    nota("000000007782", "71.000.000/0001-01", "00000080", "NOTA FISCAL IMPRESSA");
    // The release works from the typed order alone, without a search before it, and pads "777" as
    // the search does. Afterwards the list is still closed.
    tela->Edit_Pedido->setText(QStringLiteral("777"));
    tela->Disponibilizar();
    EXPECT_EQ(mensagens.texts(), (QStringList{"Deseja liberar as notas não impressas para carregamento?", "Processo efetuado com Sucesso..."}));
    EXPECT_EQ(coluna("LiberadaParaCarregamento", "000000007780"), "SIM");
    EXPECT_EQ(coluna("LiberadaParaCarregamento", "000000007781"), "SIM");
    // The printed invoice belongs to the same order but is not touched; its release column stays
    // NULL.
    EXPECT_TRUE(coluna("LiberadaParaCarregamento", "000000007782").isEmpty());
    EXPECT_FALSE(tela->ClientDataSet_NotaFiscal->active());
}

TEST_F(NfImprimeTest, theTabsHoldSevenObservationsAndTwoCfopsAndAnObservationAfterReopeningIsStored)
{
    nota("000000007790");
    c->exec("Insert Into OBSERVACAONOTAFISCAL (CodigoDaObs, Observacao) Values ('0009', 'FRAGIL')");
    c->exec("Insert Into NotaFiscalDeSaidaObs (FilialLancamento, Controle, Sequencia, CodigoDaObs) Values "
            "('01', '000000007790', '001', '0009')");
    c->exec("Insert Into NOTAFISCALDESAIDACFOP (FilialLancamento, Controle, TipoDeOperacao, ClasseCfop, Cfop) Values "
            "('01', '000000007790', 'SAIDA', '5', '949'), ('01', '000000007790', 'SAIDA', '5', '910')");
    // Accepts each dialog at once in place of a user, so a call to NovaObservacao runs through to
    // the stored row without waiting for input.
    ui::ScopedModalRunner escolhe([](QDialog &) { return int(QDialog::Accepted); });
    ASSERT_TRUE(pesquisaPedido());
    // a fresh screen: a counter of its own would start again at the stored "001"
    tela->NovaObservacao();
    EXPECT_EQ(c->scalar("Select Count(*) From NotaFiscalDeSaidaObs where Controle='000000007790'").toInt(), 2);
    EXPECT_EQ(c->scalar("Select Max(Sequencia) From NotaFiscalDeSaidaObs where Controle='000000007790'").toString(), "002");
    // Two observations exist by now. Five of the six calls bring them to seven, and the sixth is
    // refused, which gives the single message expected below.
    for (int i = 0; i < 6; ++i)
        tela->NovaObservacao();
    EXPECT_EQ(c->scalar("Select Count(*) From NotaFiscalDeSaidaObs where Controle='000000007790'").toInt(), 7);
    EXPECT_EQ(mensagens.texts(), QStringList{"Não é possivel colocar mais de sete observações"});

    mensagens.clear();
    // The two CFOPs inserted above already fill the limit, so the first attempt is refused, and it
    // must not leave the dataset in a half-begun insert.
    tela->NovoCfop();
    EXPECT_EQ(mensagens.texts(), QStringList{"Nao é possivel colocar mais de dois Cfop"});
    EXPECT_FALSE(tela->ClientDataSet_NotaFiscalDeSaidaCfop->isEditing());
}

TEST_F(NfImprimeTest, theDeleteKeyRemovesAnUnprintedInvoiceAndReopensItsOrder)
{
    c->exec("Insert Into Pedido (FilialLancamento, Controle, Pedido, Situacao) Values ('01', '000000000044', 'P-44', 'GERADO')");
    nota("000000007800");
    nota("000000007801", "71.000.000/0001-01", "00000090", "NOTA FISCAL IMPRESSA");
    // There is no where clause: both invoices, the printed one too, are linked to the order.
    // Deleting the unprinted one is still expected to set the order from GERADO back to ABERTO.
    c->exec("Update NOTAFISCALDESAIDA set FilialLancamentoPedido='01', ControlePedido='000000000044'");
    // This selection lists printed and unprinted invoices together, which the test needs to try
    // the delete on one of each.
    tela->ComboBox_Selecionar->setCurrentIndex(2);
    tela->Edit_Pedido->setText(QStringLiteral("777"));
    ASSERT_TRUE(tela->PesquisaPedido());
    data::ClientDataSet &n = *tela->ClientDataSet_NotaFiscal;
    ASSERT_EQ(n.recordCount(), 2);
    ASSERT_TRUE(n.locate("Controle", "000000007801"));
    tela->DeletaNota();
    EXPECT_EQ(mensagens.texts(), QStringList{"A Nota Fiscal não pode ser deletada!"});
    ASSERT_TRUE(n.locate("Controle", "000000007800"));
    mensagens.clear();
    // The queued No serves for one question only. The next call falls back to the default Yes, so
    // the same question is recorded twice but a single row disappears.
    mensagens.answerNo();
    tela->DeletaNota();
    EXPECT_EQ(n.recordCount(), 2);
    tela->DeletaNota();
    EXPECT_EQ(mensagens.texts(), (QStringList{"Deseja Excluir esta Nota Fiscal?", "Deseja Excluir esta Nota Fiscal?"}));
    EXPECT_EQ(n.recordCount(), 1);
    EXPECT_EQ(c->scalar("Select Count(*) From NOTAFISCALDESAIDA where Controle='000000007800'").toInt(), 0);
    EXPECT_EQ(c->scalar("Select Situacao From Pedido where Controle='000000000044'").toString().trimmed(), "ABERTO");
}

TEST_F(NfImprimeTest, aQuantityChangeStoresTheItemWithItsTotal)
{
    nota("000000007810");
    ASSERT_TRUE(pesquisaPedido());
    data::ClientDataSet &itens = *tela->ClientDataSet_ItensVRK;
    ASSERT_EQ(itens.recordCount(), 1);
    // 3 x 5 = 15 shows in the item at once and the confirm button becomes available. The database
    // is checked after ConfirmaAlteracao, which stores quantity and total together and disables
    // the button again.
    tela->AlteraQuantidade(3);
    EXPECT_TRUE(tela->BitBtn_ConfirmaAlteracao->isEnabled());
    EXPECT_DOUBLE_EQ(itens.fieldByName("TotalDoItem")->asFloat(), 15.0);
    tela->ConfirmaAlteracao();
    EXPECT_FALSE(tela->BitBtn_ConfirmaAlteracao->isEnabled());
    EXPECT_DOUBLE_EQ(c->scalar("Select Quantidade From NOTAFISCALDESAIDAITEM where Controle='000000007810'").toDouble(), 3.0);
    EXPECT_DOUBLE_EQ(c->scalar("Select TotalDoItem From NOTAFISCALDESAIDAITEM where Controle='000000007810'").toDouble(), 15.0);
}

TEST_F(NfImprimeTest, theTransportTabRecomputesWeightsByModalAndSavesTheTaxes)
{
    nota("000000007820");
    // Product and unit match the item made by nota(). For its 2 units this gives gross 5, net 4,
    // cubed by air 8 and cubed by road 2.
    c->exec("Insert Into ProdutoEmbalagem (CodigoDoProduto, Unidade, PesoBruto, PesoLiquido, PesoCubadoAereo, PesoCubadoRodoviario) "
            "Values ('P1', 'UN', 2.5, 2, 4, 1)");
    ASSERT_TRUE(pesquisaPedido());
    data::ClientDataSet &n = *tela->ClientDataSet_NotaFiscal;
    // The gross weight shown is the larger of the real and the cubed weight for the modal.
    // EXCLUSIVO comes after AEREO, so it also shows that the weight returns from 8 to 5, and that
    // 5 is what gets saved at the end.
    const struct { const char *modal; double bruto; } casos[] = {
        {"RODOVIARIO", 5.0},   // the cubed weight is below the gross one: 2 x 2.5
        {"AEREO", 8.0},        // 2 x 4
        {"EXCLUSIVO", 5.0},
    };
    for (const auto &caso : casos) {
        n.edit();
        n.fieldByName("ModalDeTransporte")->setValue(QLatin1String(caso.modal));
        tela->ModalChange();
        EXPECT_DOUBLE_EQ(n.fieldByName("PesoBruto")->asFloat(), caso.bruto) << caso.modal;
        EXPECT_DOUBLE_EQ(n.fieldByName("PesoLiquido")->asFloat(), 4.0) << caso.modal;
    }
    n.fieldByName("AliquotaDeIss")->setValue(5.0);
    n.fieldByName("AliquotaDeIcms")->setValue(10.0);
    n.post();
    n.edit();
    // The rates were set on the fields and not typed, so the two edits are brought in step with
    // them before the save.
    ui::DataControl::of(tela->DBEdit_AliquotaDeIss)->refresh();
    ui::DataControl::of(tela->DBEdit_AliquotaDeIcms)->refresh();
    auto *placa = tela->findChild<ui::DBEdit *>(QStringLiteral("DBEdit_Placa"));
    ASSERT_NE(placa, nullptr);
    placa->setCursorPosition(0);
    // Typed key by key so that the edit's own formatting takes part: ABC1234 is stored as
    // ABC-1234. commit() then hands the text to the field without the focus having to leave the
    // edit.
    QTest::keyClicks(placa, QStringLiteral("ABC1234"));
    ui::DataControl::of(placa)->commit();
    tela->SalvaNota();
    EXPECT_EQ(c->scalar("Select Placa From NOTAFISCALDESAIDA where Controle='000000007820'").toString().trimmed(), "ABC-1234");
    // ISS on the items' total (10), then ICMS on the total with the ISS
    EXPECT_DOUBLE_EQ(c->scalar("Select ValorDoIss From NOTAFISCALDESAIDA where Controle='000000007820'").toDouble(), 0.5);
    // 10% of 10 + 0.5 is 1.05. Computed on the items alone it would be 1.00, so this value fixes
    // the order: ISS first, then ICMS.
    EXPECT_DOUBLE_EQ(c->scalar("Select ValorDoIcms From NOTAFISCALDESAIDA where Controle='000000007820'").toDouble(), 1.05);
    EXPECT_DOUBLE_EQ(c->scalar("Select PesoBruto From NOTAFISCALDESAIDA where Controle='000000007820'").toDouble(), 5.0);
}

TEST_F(NfImprimeTest, theSwitchedInstallationLoadsNoTabsOnRowChangeAndNeitherSavesNorDeletes)
{
    nota("000000007830");
    nota("000000007831", "71.000.000/0002-01", nullptr, "AGUARDANDO IMPRESSAO", Pedido, "72.000.000/0001-01");
    // The blanks around the name are deliberate: the installation must be recognised in spite of
    // them.
    shell::Config().NomeFantasia = QStringLiteral(" VRK TRANSPORTES ");
    ASSERT_TRUE(pesquisaPedido());
    data::ClientDataSet &n = *tela->ClientDataSet_NotaFiscal;
    n.last();
    EXPECT_FALSE(tela->ClientDataSet_NFSaidaObs->active());
    EXPECT_FALSE(tela->ClientDataSet_SaidaNfEntrada->active());
    EXPECT_TRUE(n.fieldByName("NomeTranportadora")->asString().isEmpty());
    // Returns without a question or a notice, and both rows stay in the list.
    tela->DeletaNota();
    EXPECT_TRUE(mensagens.texts().isEmpty());
    EXPECT_EQ(n.recordCount(), 2);

    // The same screen object is used again, so the trade name has to be read when it is needed and
    // not just once when the screen is built. The last row now gets its tabs and the carrier's
    // name.
    shell::Config().NomeFantasia = QStringLiteral("CARROVELOX");
    ASSERT_TRUE(pesquisaPedido());
    n.last();
    EXPECT_TRUE(tela->ClientDataSet_NFSaidaObs->active());
    EXPECT_EQ(n.fieldByName("NomeTranportadora")->asString().trimmed(), "TRANSPORTES QUE QUEREM");
}

TEST(NfImprimeDireitos, everyMethodAsksTheScreensMenuRightAndChangesNothingWithoutIt)
{
    test::ServerFixtureOptions o;
    // Logs on as a user without the menu right, unlike the tests with default options, whose
    // session belongs to MASTER.
    o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(o);
    auto db = f.connection();
    // the demo order's first invoice
    const char *controle = "000000990501";
    struct Caso { const char *metodo; QVariantList args; };
    // The arguments are complete and name an existing invoice, so the missing right is the reason
    // for a refusal. AtualizaNota gets its number by value here, since no number is expected back.
    const Caso casos[] = {{"AtualizaNota", {"01", controle, "00000001", "NF"}},
                          {"MarcaNotaImpressa", {"01", controle}},
                          {"GerarCtrc", {"01", controle, "MASTER"}},
                          {"CancelaNF", {"01", controle, "00000001"}},
                          {"AtualizaNotaNaoImpressa", {"01", controle}},
                          {"ExcluiNotaFiscalDeSaida", {"01", controle}}};
    for (const Caso &c : casos) {
        try {
            remote::Args args;
            for (const QVariant &v : c.args)
                args << remote::Arg(v);
            f.socket(remote::identity::Logistica).appServer().call(QLatin1String(c.metodo), args);
            // ADD_FAILURE records the error and lets the loop go on, so one method that lets the
            // user in does not hide the results of the others.
            ADD_FAILURE() << c.metodo << " ran without the menu right";
        } catch (const data::RemoteError &e) {
            EXPECT_EQ(e.code(), "denied") << c.metodo;
        }
    }
    // Checked once after all the calls: the row still exists, so nothing was deleted, and number,
    // status and release are as they were.
    const data::DataPacket nota = db->query(QStringLiteral(
        "SELECT NotaFiscal, Situacao, LiberadaParaCarregamento FROM NOTAFISCALDESAIDA WHERE Controle='000000990501'"));
    ASSERT_EQ(nota.rows.size(), 1);
    EXPECT_TRUE(nota.rows[0].value(0).isNull());
    EXPECT_EQ(nota.rows[0].value(1).toString().trimmed(), "AGUARDANDO IMPRESSAO");
    EXPECT_TRUE(nota.rows[0].value(2).isNull());
}

TEST(NfImprimeDireitos, theBillIsTheSessionUsersWhateverLoginTheWorkstationSends)
{
    test::ServerFixture f;
    auto db = f.connection();
    db->exec("Insert Into CLIENTE (Cnpj, RazaoSocial) Values ('72.000.000/0001-01', 'TRANSPORTES QUE QUEREM')");
    db->exec("Insert Into TRANSPORTADORAS (Cnpj, GerarCtrc) Values ('72.000.000/0001-01', 'SIM')");
    // Gives the demo invoice a carrier that wants bills; GerarCtrc is expected to return the new
    // bill's control number.
    db->exec("Update NOTAFISCALDESAIDA set Transportadora='72.000.000/0001-01' where Controle='000000990501'");
    remote::AppServer servidor = f.socket(remote::identity::Logistica).appServer();
    // Passed by reference because the server may write back another number than the one proposed.
    // Here 1 is accepted as it is.
    QString numero = QStringLiteral("00000001");
    servidor.call(QStringLiteral("AtualizaNota"), {"01", "000000990501", remote::Arg::ref(numero), "NF"});
    EXPECT_EQ(numero, "00000001");
    // The third argument is the login a workstation would send. The stored Usuario must be the
    // session's MASTER, not this OUTRO.
    const QString conhecimento = servidor.call(QStringLiteral("GerarCtrc"), {"01", "000000990501", "OUTRO"}).toString();
    ASSERT_FALSE(conhecimento.isEmpty());
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Usuario FROM CONHECIMENTO WHERE Controle=:C"), {{"C", conhecimento}}).toString().trimmed(),
              "MASTER");
}

TEST_F(NfImprimeTest, printingNeedsANextNumberAndAnOrderUnlessReprinting)
{
    nota("000000007840");
    ASSERT_TRUE(pesquisaPedido());
    // Zeros and an empty text both count as no number and give the same notice. The last case has
    // a valid number and lacks only the order.
    const struct {
        const char *proximo, *pedido;
        QStringList mensagens;
    } casos[] = {
        {"00000000", "777", {"Indique o Numero da Próxima Nota Fiscal a ser Impressa..."}},
        {"", "777", {"Indique o Numero da Próxima Nota Fiscal a ser Impressa..."}},
        {"00000010", "", {}},   // no order: nothing happens, nothing is said
    };
    for (const auto &caso : casos) {
        mensagens.clear();
        tela->Edit_NotaFiscal->setText(QLatin1String(caso.proximo));
        tela->Edit_Pedido->setText(QLatin1String(caso.pedido));
        tela->Imprimir();
        EXPECT_EQ(mensagens.texts(), caso.mensagens) << caso.proximo << "/" << caso.pedido;
    }
    // None of the refused attempts may use up a number, so the invoice still has none after all
    // three cases.
    EXPECT_TRUE(impressos.isEmpty());
    EXPECT_TRUE(coluna("NotaFiscal", "000000007840").isEmpty());
    mensagens.clear();
    tela->Edit_NotaFiscal->setText(QStringLiteral("1A"));
    // The check made on leaving the field: false reports that the text was refused.
    EXPECT_FALSE(tela->Edit_NotaFiscalExit());
    EXPECT_EQ(mensagens.texts(), QStringList{"Utilize apenas Números para este campo!"});
}

TEST_F(NfImprimeTest, anOriginInvoiceTakesTheNextSequenceAProductByCodeOrDescriptionAndItsValue)
{
    nota("000000007850");
    // The row of branch 02 repeats P1 and 501 with another description, so a lookup that ignored
    // the branch would find two products. "50% MAIOR" and "500 MAIOR" are both matched by 50% when
    // the percent sign is taken as a wildcard.
    c->exec("Insert Into PRODUTO (Filial, CodigoDoProduto, NossoCodigo, CodigoDoProdutoCliente, Descricao, ValorUnitario) Values "
            "('01', 'P1', '501', 'CLI-501', 'DISPLAY 50% MAIOR', 3), ('01', 'P2', '502', 'CLI-502', 'DISPLAY 500 MAIOR', 4), "
            "('02', 'P1', '501', 'CLI-X', 'OUTRA FILIAL', 1)");
    // The only stored row has sequence 004, so the next must be 005. A number counted from the
    // rows would give 002.
    c->exec("Insert Into NotaFiscalDeSaidaNfEntrada (FilialLancamento, Controle, Sequencia, Filial, NotaFiscal, CodigoDoProduto) "
            "Values ('01', '000000007850', '004', '01', '123', 'P1')");
    ASSERT_TRUE(pesquisaPedido());
    data::ClientDataSet &o = *tela->ClientDataSet_SaidaNfEntrada;
    ASSERT_EQ(o.recordCount(), 1);
    tela->NovaNotaDeOrigem();
    EXPECT_EQ(o.fieldByName("Sequencia")->asString(), "005");
    EXPECT_EQ(o.fieldByName("SerieDaNotaFiscal")->asString().trimmed(), "NFS");
    tela->Edit_CodigoDoProduto->setText(QStringLiteral("999"));
    tela->CodigoDoProdutoExit();
    EXPECT_EQ(mensagens.texts(), QStringList{"Produto não Cadastrado!"});
    // "50%" is the typed text, not a pattern: only the first product matches
    ui::ScopedModalRunner escolhe([](QDialog &d) {
        auto *texto = d.findChild<QLineEdit *>(QStringLiteral("Edit_Descricao"));
        texto->setText(QStringLiteral("50%"));
        emit texto->returnPressed();
        auto *lista = d.findChild<data::ClientDataSet *>(QStringLiteral("ClientDataSet_ProdutoPorDescricao"));
        return lista && lista->recordCount() == 1 ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    tela->PesquisaProdutoPorDescricao();
    EXPECT_EQ(escolhe.calls(), 1);
    // The edit shows NossoCodigo, 501, while the field stores the product's key, P1.
    EXPECT_EQ(tela->Edit_CodigoDoProduto->text(), "501");
    EXPECT_EQ(o.fieldByName("CodigoDoProduto")->asString().trimmed(), "P1");
    o.fieldByName("NotaFiscal")->setValue("456");
    o.fieldByName("Quantidade")->setValue(4.0);
    o.fieldByName("ValorUnitario")->setValue(2.5);
    // The value follows quantity and unit price as soon as both are set, 4 x 2.5 = 10, before
    // anything is saved.
    EXPECT_DOUBLE_EQ(o.fieldByName("ValorDaNota")->asFloat(), 10.0);
    tela->SalvaNotaDeOrigem();
    EXPECT_DOUBLE_EQ(c->scalar("Select ValorDaNota From NotaFiscalDeSaidaNfEntrada where Sequencia='005'").toDouble(), 10.0);
}
