// The quotation screen against the in-process server: items priced on their own figures from
// the client's table, the stored total, cubage, closed quotations, and the letter's PDF.
#include "appserver/db/Database.h"
#include "freight/telas/CotacaoDeFrete.h"
#include "freight/telas/CotacaoImpressao.h"
#include "freight/telas/InformaFrete.h"
#include "freight/telas/LocalizarRota.h"
#include "freight/telas/CotacaoRegras.h"
#include "freight/telas/Telas.h"
#include "pickups/ClienteColeta.h"
#include "platform/net/tests/FakeSmtpServer.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::freight;
using data::ClientDataSet;

namespace {

// The number does double duty: the stubbed client look-up returns it, and SetUp uses it as the
// Tabela key. That is how a quotation for this client finds the rates inserted for these tests.
const QString kCliente = QStringLiteral("45.789.123/0001-91");

// Googletest builds a new fixture for each test, so the server, the database rows and the screens
// start afresh. Tests drive the screen through its methods or its widgets, read messages from
// sink, and check the outcome twice where it matters: in the screen's datasets and, by SQL on db,
// in what was stored.
class Cotacao : public ::testing::Test {
protected:
    // Prepares one client table with one route and one tariff. With these rows 100 kg from SP to
    // RJ costs 100 x 1.0 = 100.00, of which 12 % = 12.00 is tax. Changing a rate here shifts the
    // expected figures of many tests below.
    void SetUp() override
    {
        // The configuration is shared by the whole process, so the copy has to be taken before the
        // assignments below; TearDown puts it back.
        salvo = shell::Config();
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().RazaoSocial = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
        shell::Config().NomeFantasia = QStringLiteral("DEMONSTRACAO");
        shell::Config().Fone = QStringLiteral("(11)3333-4444");
        exec("DELETE FROM ICMS");   // the demo's rates give way to this test's
        // Both rates of a pair are 12, so the expected tax does not depend on whether the client
        // counts as a contributor.
        exec("INSERT INTO ICMS (UFOrigem, UFDestino, AliquotaContribuinte, AliquotaNaoContribuinte) VALUES ('SP','RJ',12,12), "
             "('SP','MG',12,12), ('SP','SP',12,12)");
        // The client's table: SP to RJ by the kilo, prices with the tax inside.
        exec("INSERT INTO TabelaDeFrete (Tabela, TipoDeTabela) VALUES ('" + kCliente + "', 'TABELA DE CLIENTE')");
        exec("INSERT INTO TabelaDeFreteVigencia (Tabela, Vigencia) VALUES ('" + kCliente + "', '001')");
        // The route matches by state at both ends. A delivery in RJ fits it and one in MG does
        // not, which the tests of a missing route and of the general table rely on.
        exec("INSERT INTO TabelaDeFreteRota (Tabela, Vigencia, Rota, AcessarOrigem, ChaveOrigem, AcessarDestino, ChaveDestino, Cubagem) "
             "VALUES ('" + kCliente + "', '001', '00001', 'UF', 'SP', 'UF', 'RJ', 0)");
        // A single bracket reaching 99999 covers the weights used here. With 'NAO' in
        // TabelaMaisIcms the price already contains the tax, so the total stays at weight x 1.0.
        exec("INSERT INTO TabelaDeFreteTarifa (Tabela, Vigencia, Rota, Tarifa, UnidadeDeMedida, Operador, Ate, Valor, TabelaMaisIcms) "
             "VALUES ('" + kCliente + "', '001', '00001', '00001', 'KG', 'X', 99999, 1.0, 'NAO')");
    }
    // Googletest also calls this after a failed ASSERT in the test body, so a broken test does not
    // leave its configuration to the next one.
    void TearDown() override
    {
        shell::Config() = salvo;
    }
    // Goes straight to the database, past the screen and its brokers. Rows written this way are
    // not seen by a dataset that is already open until it reads again.
    void exec(const QString &sql) { db->exec(sql); }
    QVariant scalar(const QString &sql) { return db->scalar(sql); }
    // Assigns through the field object, so the screen's reactions to a changed field run as well.
    // The cubage tests depend on that: they set four measures and then read a volume nobody
    // assigned.
    static void set(ClientDataSet *ds, const char *campo, const QVariant &v) { ds->fieldByName(QLatin1String(campo))->setValue(v); }
    // Trimmed, so that blanks around a stored code do not decide a comparison.
    static QString get(ClientDataSet *ds, const char *campo) { return ds->fieldByName(QLatin1String(campo))->asString().trimmed(); }
    static double num(ClientDataSet *ds, const char *campo) { return ds->fieldByName(QLatin1String(campo))->asFloat(); }

    // Opens the screen on the fixture's own server connections and shows it, since focus and key
    // tests need a visible window. The returned pointer is only borrowed: telas keeps the
    // ownership until the fixture ends.
    TForm_CotacaoDeFrete *tela()
    {
        auto *t = new TForm_CotacaoDeFrete(&f.broker(remote::identity::Licenca), &f.broker(remote::identity::Comercial),
                                           &f.broker(remote::identity::Operacional));
        // The unique_ptr in telas deletes the screen. If closing the window deleted it too, it
        // would be destroyed twice.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        telas.emplace_back(t);
        // Stands in for the client look-up, so novo() gets its client without a dialog. A test
        // that wants another client, or none, replaces this function after tela() and before
        // novo().
        t->consultaCliente = [] { return kCliente; };
        t->resize(1100, 700);
        t->show();
        QApplication::processEvents();
        return t;
    }
    // Adds an item of two volumes to Rio and posts it to the screen's dataset. That alone does not
    // put it in the database: a test that reads it back by SQL calls confirmar() first.
    void item(TForm_CotacaoDeFrete *t, const char *nota, double peso, double valor)
    {
        t->novoItem();
        ClientDataSet *it = t->ClientDataSet_CotacaoItem;
        set(it, "NotaFiscal", nota);
        set(it, "Peso", peso);
        set(it, "ValorDaNota", valor);
        set(it, "Valumes", 2);
        set(it, "UfEntrega", "RJ");
        set(it, "CidadeEntrega", "RIO DE JANEIRO");
        it->post();
    }
    // A quotation of two items to Rio, stored.
    TForm_CotacaoDeFrete *cotacaoDeDoisItens()
    {
        auto *t = tela();
        t->novo();
        set(t->ClientDataSet_Cotacao, "PessoaCliente", "FULANO DE TAL");
        set(t->ClientDataSet_Cotacao, "Obs1", "VALIDA POR 15 DIAS");
        item(t, "123", 100, 1000);
        item(t, "124", 50, 500);
        // EXPECT and not ASSERT, because ASSERT leaves the function with a plain return, which
        // does not compile in a function that returns a pointer.
        EXPECT_TRUE(t->confirmar());
        return t;
    }
    // Saves a picture of the widget for a person to look at. Nothing compares it, and the result
    // of save() is not checked, so a picture that cannot be written does not fail the test.
    void foto(QWidget *w, const char *nome)
    {
        QDir().mkpath(test::binDir() + "/shots");
        w->grab().save(test::binDir() + "/shots/" + nome + ".png");
    }

    // The order of these members matters. db is initialised from f, so f must come first; and as
    // members are destroyed in reverse, the screens in telas go before the server whose brokers
    // they hold.
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    // Collects the messages the screen would show and gives the prepared answers to its questions.
    // Tests clear it just before an action, so that a count or the last message belongs to that
    // action.
    ui::RecordingMessageSink sink;
    cv::test::TemporaryHome home;
    shell::TConfig salvo;
    std::vector<std::unique_ptr<QWidget>> telas;
};

// Follows the two items of 100 kg and 50 kg from entry to the stored total: first the values the
// screen fills in by itself, then the pricing, then the rows in the database.
TEST_F(Cotacao, eachItemIsPricedOnItsOwnWeightAndTheQuotationStoresTheirSum)
{
    auto *t = cotacaoDeDoisItens();
    ClientDataSet *c = t->ClientDataSet_Cotacao, *it = t->ClientDataSet_CotacaoItem;
    EXPECT_EQ(get(c, "Controle"), "000000000001");
    EXPECT_EQ(get(c, "Usuario"), "MASTER");
    EXPECT_EQ(get(c, "Situacao"), "ABERTA");
    EXPECT_EQ(t->ComboBox_Email->count(), 0);
    // calcular() works on the current item, so the cursor is put on the first one here and moved
    // with next() before the second call.
    it->first();
    // The note was typed as "123" and is padded with zeros to eight digits. The queries below have
    // to use the padded form.
    EXPECT_EQ(get(it, "NotaFiscal"), "00000123");
    // Neither this code nor the one in Coleta was set by the test; the screen supplied them.
    EXPECT_EQ(get(it, "Entrega"), "000010");
    EXPECT_EQ(get(it, "Coleta"), "000001");
    // Kilos per cubic metre, filled in by default. The cubage tests count on this 300: 0.72 cubic
    // metres become 216 kg.
    EXPECT_DOUBLE_EQ(num(it, "Razao"), 300);
    EXPECT_EQ(get(it, "CifFob"), "CIF");

    ASSERT_TRUE(t->calcular());
    it->next();
    ASSERT_TRUE(t->calcular());
    // Stores the calculated freights. The queries below read the database, so they would not see
    // them reliably without this step.
    ASSERT_TRUE(t->confirmar());

    const QString onde = QStringLiteral(" FROM CotacaoItem WHERE Controle='000000000001' AND NotaFiscal='%1'");
    // 100 kg and 50 kg at 1.00 a kilo: each on its own weight, not on the 150 kg of both. Pricing
    // every item on the whole quotation's weight quoted each as if it carried all of them; that
    // was mended as a fault, against the older behaviour of 150 kg per item.
    EXPECT_DOUBLE_EQ(scalar("SELECT FreteTotal" + onde.arg("00000123")).toDouble(), 100.0);
    EXPECT_DOUBLE_EQ(scalar("SELECT FreteTotal" + onde.arg("00000124")).toDouble(), 50.0);
    // The tax is inside the price: 12 % of 100.00 is 12.00 and the total remains 100.00. Tax put
    // on top would give 100 / 0.88 = 113.64, as with an informed freight.
    EXPECT_DOUBLE_EQ(scalar("SELECT FreteIcms" + onde.arg("00000123")).toDouble(), 12.0);
    EXPECT_EQ(scalar("SELECT TipoDeDocumento" + onde.arg("00000123")).toString().trimmed(), "ICMS");
    EXPECT_EQ(scalar("SELECT Tabela" + onde.arg("00000124")).toString().trimmed(), kCliente);
    EXPECT_EQ(scalar("SELECT Rota" + onde.arg("00000124")).toString().trimmed(), "00001");
    // The header's total is the sum of its items, 100.00 + 50.00.
    EXPECT_DOUBLE_EQ(scalar("SELECT FreteTotal FROM Cotacao WHERE Controle='000000000001'").toDouble(), 150.0);
    // and the screen shows what was stored
    EXPECT_DOUBLE_EQ(num(c, "FreteTotal"), 150.0);
    t->PageControl->setCurrentIndex(1);
    foto(t, "CotacaoDeFrete");
}

// The client's only route goes to RJ, so an item for MG finds no price. The 77 typed by hand must
// survive the failed calculation instead of being set to zero.
TEST_F(Cotacao, anItemWithoutARouteKeepsItsFreight)
{
    auto *t = tela();
    t->novo();
    t->novoItem();
    ClientDataSet *it = t->ClientDataSet_CotacaoItem;
    set(it, "Peso", 10);
    set(it, "UfEntrega", "MG");
    set(it, "CidadeEntrega", "BELO HORIZONTE");
    set(it, "FreteTotal", 77);
    it->post();
    // Stored before the calculation, so that the last check compares against a value that was
    // really in the database.
    ASSERT_TRUE(t->confirmar());
    sink.messages.clear();
    EXPECT_FALSE(t->calcular());
    ASSERT_FALSE(sink.messages.isEmpty());
    EXPECT_EQ(sink.messages.last().text, "Não há Tabela Cadastrada para esta Rota");
    EXPECT_DOUBLE_EQ(scalar("SELECT FreteTotal FROM CotacaoItem").toDouble(), 77.0);
}

// A measurement's volume and cubed weight are worked out while its fields are set, and posting it
// carries the sums to the item it belongs to.
TEST_F(Cotacao, cubageOfAMeasurementFlowsIntoItsItem)
{
    auto *t = tela();
    t->novo();
    item(t, "9", 10, 100);
    // Opens a measurement for the current item; the note's number comes along already padded, as
    // the next check shows.
    t->cubagem();
    ClientDataSet *m = t->ClientDataSet_CotacaoCubagem;
    EXPECT_EQ(get(m, "NotaFiscal"), "00000009");
    set(m, "Largura", 1.2);
    set(m, "Altura", 0.5);
    set(m, "Comprimento", 0.4);
    set(m, "Quantidade", 3);
    // 1.2 x 0.5 x 0.4 = 0.24 cubic metres a piece, times 3 pieces = 0.72. It is read before
    // post(), so the calculation cannot wait for the row to be posted.
    EXPECT_DOUBLE_EQ(num(m, "MetragemCubica"), 0.72);
    // 0.72 x 300 kg per cubic metre = 216.
    EXPECT_DOUBLE_EQ(num(m, "PesoCubado"), 216.0);
    m->post();
    foto(t, "CotacaoCubagem");
    ClientDataSet *it = t->ClientDataSet_CotacaoItem;
    EXPECT_DOUBLE_EQ(num(it, "MetragemCubica"), 0.72);
    EXPECT_DOUBLE_EQ(num(it, "PesoCubado"), 216.0);
    // typing the cubed weight gives back the cubic metres, and the other way round
    it->edit();
    set(it, "PesoCubado", 100);
    // 100 / 300 = 0.3333..., kept to three decimals.
    EXPECT_DOUBLE_EQ(num(it, "MetragemCubica"), 0.333);
    set(it, "MetragemCubica", 0);
    // Zero cubic metres must bring the weight down to zero too; the 100 typed a moment ago may not
    // stay behind.
    EXPECT_DOUBLE_EQ(num(it, "PesoCubado"), 0.0);
    it->post();
    ASSERT_TRUE(t->confirmar());
    // Typing over the item's own figures leaves the measurement alone: its 216 kg is what gets
    // stored.
    EXPECT_DOUBLE_EQ(scalar("SELECT SUM(PesoCubado) FROM CotacaoCubagem").toDouble(), 216.0);
}

// The closed quotation is written by SQL and then found through the search. The test then tries to
// change it from three sides: the dataset, the client look-up and the keyboard.
TEST_F(Cotacao, closedQuotationIsFoundByNumberButCannotBeChanged)
{
    exec("INSERT INTO Cotacao (FilialLancamento, Controle, Situacao, CnpjDoCliente, FreteTotal) VALUES "
         "('01', '000000000042', 'FECHADA', '" + kCliente + "', 10)");
    exec("INSERT INTO CotacaoCubagem (FilialLancamento, Controle, Ordem, NotaFiscal, Altura, Largura, Comprimento, Quantidade) VALUES "
         "('01', '000000000042', '000001', '00000001', 0.5, 1, 1, 1)");
    auto *t = tela();
    // Search mode 2 looks for a quotation by branch and number. The number may be typed without
    // its leading zeros: "42" finds 000000000042.
    t->ComboBox_Pesquisa->setCurrentIndex(2);
    t->Edit_Filial->setText("01");
    t->Edit_Cotacao->setText("42");
    ASSERT_TRUE(t->pesquisa());
    ClientDataSet *c = t->ClientDataSet_Cotacao;
    // The inserted row holds only the client's CNPJ; the name shown is looked up from the client's
    // register.
    EXPECT_EQ(get(c, "RazaoSocial"), "DISTRIBUIDORA CENTRO COMERCIO S/A");
    foto(t, "CotacaoConsulta");
    sink.messages.clear();
    // The refusal does two things: it throws, so the dataset never enters edit, and it tells the
    // user why, once.
    EXPECT_ANY_THROW(c->edit());
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text, "Não pode ser alterada, Motivo -> Situação da Cotação FECHADA");
    // Choosing another client is refused on its own path, with a message of its own, rather than
    // through the exception above.
    t->consultaDeCliente();
    EXPECT_EQ(sink.messages.last().text, "Coleta não esta mais disponível para alteração, status atual da coleta FECHADA");
    // nor can its measurements be typed over
    t->PageControl->setCurrentIndex(2);
    // Key tests need the window active and its events handled, or setFocus() may not give the
    // field the keyboard.
    t->activateWindow();
    QApplication::processEvents();
    auto *altura = t->findChild<QLineEdit *>("DBEdit_Altura");
    ASSERT_TRUE(altura);
    altura->setFocus();
    sink.messages.clear();
    QTest::keyClicks(altura, "9");
    QTest::keyClick(altura, Qt::Key_Tab);
    QApplication::processEvents();
    // Neither the measurement nor the header may have slipped into edit through the field's
    // typing.
    EXPECT_FALSE(t->ClientDataSet_CotacaoCubagem->isEditing());
    EXPECT_FALSE(c->isEditing());
    EXPECT_DOUBLE_EQ(scalar("SELECT Altura FROM CotacaoCubagem").toDouble(), 0.5);
    // One digit and a Tab were sent, yet the user is told just once.
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text, "Não pode ser alterada, Motivo -> Situação da Cotação FECHADA");

    // Searches that find nothing, each with its message. Mode 0 looks for open quotations and the
    // only one here is closed; mode 2 is tried with a number that does not exist and with one that
    // contains a letter.
    const struct { int modo; const char *numero; const char *mensagem; } vazias[] = {
        {0, "", "Não há Registros em Aberto...!"},
        {2, "7", "Cotação de Frete não Cadastrada...!"},
        {2, "7A", "Digite Apenas Números para o Número de Cotação...!"},
    };
    for (const auto &v : vazias) {
        t->ComboBox_Pesquisa->setCurrentIndex(v.modo);
        t->Edit_Cotacao->setText(QString::fromLatin1(v.numero));
        sink.messages.clear();
        EXPECT_FALSE(t->pesquisa()) << v.mensagem;
        ASSERT_FALSE(sink.messages.isEmpty()) << v.mensagem;
        // The expected texts carry accents and are read as UTF-8; the numbers typed are plain
        // ASCII, so Latin-1 is enough for them.
        EXPECT_EQ(sink.messages.last().text, QString::fromUtf8(v.mensagem));
    }
}

// Prints the letter to PDF, reads its text back, and then checks the preview button and a number
// that does not exist.
TEST_F(Cotacao, letterPdfCarriesTheClientTheCompositionAndTheItems)
{
    auto *t = cotacaoDeDoisItens();
    t->ClientDataSet_CotacaoItem->first();
    ASSERT_TRUE(t->calcular());
    t->ClientDataSet_CotacaoItem->next();
    ASSERT_TRUE(t->calcular());
    // ImprimeCotacao receives a branch, a number and a broker, not the screen, so the freights
    // have to be stored before the letter can show them.
    ASSERT_TRUE(t->confirmar());

    const QString pdf = ImprimeCotacao(false, "01", "000000000001", &f.broker(remote::identity::Licenca));
    EXPECT_EQ(QFileInfo(pdf).fileName(), QStringLiteral("Cotação_000000000001.pdf"));
    EXPECT_EQ(QFileInfo(pdf).dir().dirName(), QStringLiteral("Cotação"));
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess p;
    // Needs the pdftotext program on the machine. "-layout" keeps the columns in place and the
    // final "-" sends the text to standard output.
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    // "150,00" is the sum of both items, 100.00 + 50.00, printed with a decimal comma.
    for (const char *esperado : {"DISTRIBUIDORA CENTRO COMERCIO S/A", "CNPJ: 45.789.123/0001-91", "COTAÇÃO nº 000000000001",
                                 "A/C do Sr(a) FULANO DE TAL", "VALIDA POR 15 DIAS", "COMPOSIÇÃO DO FRETE", "150,00",
                                 "TRANSPORTES DEMONSTRACAO LTDA", "00000123", "RIO DE JANEIRO", "TOTAIS - NF(s)"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    QFile::copy(pdf, test::binDir() + "/shots/CotacaoCarta.pdf");

    // "Imprimir" shows the letter of the quotation on screen, and only while it is not edited
    QList<print::PageDocument> vistas;
    // The hook receives the pages in place of a preview window. The call returns the hook that was
    // set before, which is put back right after the click so that no later preview writes into
    // this local list.
    const auto antes = print::setPagePreviewHook([&vistas](const print::PageDocument &d) { vistas.append(d); });
    auto *imprimir = t->findChild<QPushButton *>("BitBtn_Imprimir");
    // Editing alone must disable the button, and cancelling must bring it back without the
    // quotation being stored again.
    t->ClientDataSet_Cotacao->edit();
    EXPECT_FALSE(imprimir->isEnabled());
    t->ClientDataSet_Cotacao->cancel();
    ASSERT_TRUE(imprimir->isEnabled());
    imprimir->click();
    print::setPagePreviewHook(antes);
    ASSERT_EQ(vistas.size(), 1);
    ASSERT_EQ(vistas[0].pages.size(), 1);
    EXPECT_TRUE(vistas[0].pages[0].texts().join('\n').contains("COTAÇÃO nº 000000000001"));

    sink.messages.clear();
    // An unknown number ends in one message to the user, not in an exception.
    ImprimeCotacao(false, "01", "000000000099", &f.broker(remote::identity::Licenca));
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text, "Não há Registros Selecionado para ser Impresso...!");
}

// Checks that the screens can be opened from the menu: the class names must be registered, and the
// demo's Menu table must have the rows that point to them.
TEST_F(Cotacao, screensOpenByTheirClassNamesFromTheirMenuRows)
{
    // Registration is an explicit call; the look-ups by name below depend on it.
    registraTelasCotacao();
    for (const char *c : {"TForm_CotacaoDeFrete", "TForm_RecalcularFrete", "TForm_ConsultarCotacao", "TForm_TabelaGeral",
                          "TForm_TabelaGeralCotacao"})
        EXPECT_TRUE(ui::isScreenRegistered(QString::fromLatin1(c))) << c;
    // and the route location of the program chooses in the chooser screen
    EXPECT_TRUE(dynamic_cast<EscolhaPelaTela *>(escolhaDeRota()));
    // Menu rows store the form's name without the leading T of the class name: Form_CotacaoDeFrete
    // for TForm_CotacaoDeFrete. A null Id means there is no such row.
    for (const char *form : {"Form_CotacaoDeFrete", "Form_RecalcularFrete"})
        EXPECT_FALSE(scalar(QStringLiteral("SELECT Id FROM Menu WHERE Form='%1'").arg(QLatin1String(form))).isNull()) << form;
}

// The client's table stops at RJ, so a price for MG must come from the table the user picks by
// hand.
TEST_F(Cotacao, generalTablePickedPricesAnItemTheClientsTableDoesNotReach)
{
    // A second table with a route from SP to MG at 2.0 a kilo, different from the client's 1.0, so
    // the result shows which of the two was used.
    exec("INSERT INTO TabelaDeFrete (Tabela, TipoDeTabela) VALUES ('GERAL TESTE', 'TABELA GERAL')");
    exec("INSERT INTO TabelaDeFreteRota (Tabela, Vigencia, Rota, AcessarOrigem, ChaveOrigem, AcessarDestino, ChaveDestino, Cubagem) "
         "VALUES ('GERAL TESTE', '001', '00007', 'UF', 'SP', 'UF', 'MG', 0)");
    exec("INSERT INTO TabelaDeFreteTarifa (Tabela, Vigencia, Rota, Tarifa, UnidadeDeMedida, Operador, Ate, Valor, TabelaMaisIcms) "
         "VALUES ('GERAL TESTE', '001', '00007', '00001', 'KG', 'X', 99999, 2.0, 'NAO')");
    auto *t = tela();
    t->novo();
    t->novoItem();
    ClientDataSet *it = t->ClientDataSet_CotacaoItem;
    set(it, "Peso", 10);
    set(it, "UfEntrega", "MG");
    set(it, "CidadeEntrega", "BELO HORIZONTE");
    it->post();
    // "Geral" opens the quotation's picker; Enter in its grid takes the row
    ui::ScopedModalRunner runner([](QDialog &d) {
        // The runner hands the dialog to this function instead of waiting for a user, and the
        // value returned counts as the dialog's result. It must be in place before the click that
        // opens the dialog.
        EXPECT_EQ(d.objectName(), "Form_TabelaGeralCotacao");
        auto *grade = d.findChild<QTableView *>("DBGrid_TabelaGeral");
        auto *ds = d.findChild<ClientDataSet *>("ClientDataSet_TabelaGeral");
        // Moves to the wanted row first, because Enter takes whichever row is current.
        EXPECT_TRUE(ds && ds->locate(QStringLiteral("Tabela"), QStringLiteral("GERAL TESTE")));
        QTest::keyClick(grade, Qt::Key_Return);
        return d.result();
    });
    t->findChild<QPushButton *>("BitBtn_Geral")->click();
    EXPECT_EQ(runner.calls(), 1);
    // 10 kg x 2.00. Tabela and Rota below show that the item also remembers where its price came
    // from.
    EXPECT_DOUBLE_EQ(num(it, "FreteTotal"), 20.0);
    EXPECT_EQ(get(it, "Tabela"), "GERAL TESTE");
    EXPECT_EQ(get(it, "Rota"), "00007");
}

// A payer with a route by state and one by state and city to Rio: both fit, F12 opens the
// route chooser, and the route taken there prices the item.
TEST_F(Cotacao, severalFittingRoutesAreChosenInTheRouteChooser)
{
    // A second route in the client's table, keyed by state and city in one text, "RJ RIO DE
    // JANEIRO". The route from SetUp fits the same item by its state, so two remain to choose
    // from.
    exec("INSERT INTO TabelaDeFreteRota (Tabela, Vigencia, Rota, AcessarOrigem, ChaveOrigem, AcessarDestino, ChaveDestino, "
         "Produto, Observacao, ObservacaoRota, Cubagem) VALUES ('" + kCliente + "', '001', '00002', 'UF', 'SP', 'UF + CIDADE', "
         "'RJ RIO DE JANEIRO', 'ELETRONICOS', 'CAPITAL', 'ENTREGA AGENDADA', 0)");
    // Two brackets: 3.00 a kilo up to 50 kg and 2.50 above that. The bracket reached prices the
    // whole weight: 80 kg cost 80 x 2.50 = 200.00, not 50 x 3.00 + 30 x 2.50 = 225.00.
    exec("INSERT INTO TabelaDeFreteTarifa (Tabela, Vigencia, Rota, Tarifa, UnidadeDeMedida, Operador, Ate, Valor, TabelaMaisIcms) "
         "VALUES ('" + kCliente + "', '001', '00002', '00001', 'KG', 'X', 50, 3.0, 'NAO'), "
         "('" + kCliente + "', '001', '00002', '00002', 'KG', 'X', 99999, 2.5, 'NAO')");
    auto *t = tela();
    t->novo();
    item(t, "77", 80, 800);
    ClientDataSet *it = t->ClientDataSet_CotacaoItem;
    ASSERT_TRUE(t->confirmar());

    // Reads the price of the tariff row the chooser is on. When the dataset is missing, closed or
    // empty it gives -1, which no tariff here has, so the comparison fails instead of the test
    // crashing.
    auto valorDaTarifa = [](QDialog &d) {
        auto *ds = d.findChild<ClientDataSet *>("ClientDataSet_Tarifa");
        return ds && ds->active() && !ds->isEmpty() ? ds->fieldByName(QStringLiteral("Valor"))->asFloat() : -1.0;
    };
    // Captured by reference: setting it to true later makes the same runner leave the chooser with
    // Escape the second time. It has to outlive the runner, hence its place before it.
    bool sair = false;
    ui::ScopedModalRunner runner([&](QDialog &d) {
        EXPECT_EQ(d.objectName(), "Form_LocalizarRota");
        EXPECT_EQ(d.windowTitle(), "Rotas de Cálculo de Frete");
        // The function shows and activates the dialog itself, so that the grid can take focus and
        // keys.
        d.show();
        d.activateWindow();
        QApplication::processEvents();
        auto *rotas = d.findChild<QTableWidget *>("DBGrid_Rotas");
        if (!rotas) {
            // ASSERT cannot be used here because the function returns an int. The failure is
            // recorded and the dialog is rejected, so the code that opened it can go on.
            ADD_FAILURE() << "no route grid";
            return int(QDialog::Rejected);
        }
        // These checks run both times the chooser opens, so pricing the item the first time must
        // not reduce the routes offered the second time.
        EXPECT_EQ(rotas->rowCount(), 2);
        EXPECT_EQ(d.findChild<QLabel *>("Label_Destino")->text(), "RJ RIO DE JANEIRO");
        EXPECT_EQ(rotas->item(0, 0)->text(), "00001");
        // The suffix marks the route that carries notes; the first route has none and shows its
        // bare number.
        EXPECT_EQ(rotas->item(1, 0)->text(), "00002   OBS");
        // Origin and destination share a cell, one above the other, and the keys in the next
        // column follow the same order.
        EXPECT_EQ(rotas->item(1, 1)->text(), "UF\nUF + CIDADE");
        EXPECT_EQ(rotas->item(1, 2)->text(), "SP\nRJ RIO DE JANEIRO");
        EXPECT_EQ(rotas->item(1, 3)->text(), "CAPITAL\n  ELETRONICOS");
        EXPECT_DOUBLE_EQ(valorDaTarifa(d), 1.0);   // the tariff of the first route
        rotas->setFocus();
        // Moving to the second route brings in its own tariffs, starting at the first bracket,
        // 3.00.
        QTest::keyClick(rotas, Qt::Key_Down);
        EXPECT_DOUBLE_EQ(valorDaTarifa(d), 3.0);
        EXPECT_EQ(d.findChild<QPlainTextEdit *>("DBMemo_ObservacaoRota")->toPlainText(), "ENTREGA AGENDADA");
        // F10 steps to the next bracket of the current route and F9 goes back.
        QTest::keyClick(rotas, Qt::Key_F10);
        EXPECT_DOUBLE_EQ(valorDaTarifa(d), 2.5);
        QTest::keyClick(rotas, Qt::Key_F9);
        EXPECT_DOUBLE_EQ(valorDaTarifa(d), 3.0);
        // The picture is needed once, on the first opening.
        if (!sair) {
            if (!QTest::qWaitForWindowExposed(&d))
                ADD_FAILURE() << "chooser not shown";
            foto(&d, "LocalizarRota");
        }
        // The second route is still the current one, so Enter takes 00002 and Escape leaves
        // without a choice.
        QTest::keyClick(rotas, sair ? Qt::Key_Escape : Qt::Key_Return);
        return d.result();
    });
    t->DBGrid_Itens->setFocus();
    sink.messages.clear();
    // F12 in the items grid starts the pricing. It stops at the chooser because more than one
    // route fits.
    QTest::keyClick(t->DBGrid_Itens, Qt::Key_F12);
    EXPECT_EQ(runner.calls(), 1);
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_EQ(get(it, "Rota"), "00002");
    EXPECT_DOUBLE_EQ(num(it, "FreteTotal"), 200.0);   // 80 kg in the second bracket at 2.50
    ASSERT_TRUE(t->confirmar());
    EXPECT_DOUBLE_EQ(scalar("SELECT FreteTotal FROM CotacaoItem").toDouble(), 200.0);
    EXPECT_EQ(scalar("SELECT Rota FROM CotacaoItem").toString().trimmed(), "00002");

    // leaving the chooser with Escape prices nothing and says nothing
    sair = true;
    sink.messages.clear();
    // Leaving the chooser counts as not priced, so the result is false. The route and freight from
    // before stay as they were, in the dataset and in the database.
    EXPECT_FALSE(t->calcular());
    EXPECT_EQ(runner.calls(), 2);
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_EQ(get(it, "Rota"), "00002");
    EXPECT_DOUBLE_EQ(scalar("SELECT FreteTotal FROM CotacaoItem").toDouble(), 200.0);
}

// The user types the freight instead of taking it from a table; the item still gets its tax and a
// name in Tabela that tells where the price came from.
TEST_F(Cotacao, informedFreightIsWrittenIntoTheItem)
{
    auto *t = tela();
    t->novo();
    item(t, "5", 100, 1000);
    ui::ScopedModalRunner runner([](QDialog &d) {
        auto *peso = d.findChild<QLineEdit *>("Edit_FretePeso");
        // Selected first so that the typing replaces what the field already shows instead of
        // adding to it.
        peso->selectAll();
        QTest::keyClicks(peso, "100,00");
        d.findChild<QPushButton *>("BitBtn_Ok")->click();
        return d.result();
    });
    t->findChild<QPushButton *>("BitBtn_InfFrete")->click();
    EXPECT_EQ(runner.calls(), 1);
    ClientDataSet *it = t->ClientDataSet_CotacaoItem;
    EXPECT_EQ(get(it, "Tabela"), "FRETE INFORMADO");
    // The 100.00 typed is the amount without tax. 100 / (1 - 0.12) = 113.636..., rounded to
    // 113.64, and the tax is the difference, 13.64.
    EXPECT_DOUBLE_EQ(num(it, "FreteTotal"), 113.64);   // SP to RJ at 12 %, tax on top
    EXPECT_DOUBLE_EQ(num(it, "FreteIcms"), 13.64);
}

// When the look-up returns nothing, novo() offers to register the client and asks for the number.
// A valid number is formatted and used, an invalid one leaves the field empty, and a client
// already known is not registered again.
TEST_F(Cotacao, clientTypedWhenTheLookUpFindsNone)
{
    auto *t = tela();
    t->consultaCliente = [] { return QString(); };
    QStringList cadastrados;
    t->cadastraCliente = [&](const QString &cnpj) { cadastrados << cnpj; };
    // Eleven digits come out formatted as a CPF and fourteen as a CNPJ. The third case differs
    // from the second only in its last check digit and is therefore refused. A nullptr message
    // means that no particular text is expected.
    const struct { const char *digitado; const char *cnpj; const char *mensagem; bool cadastra; } casos[] = {
        {"52998224725", "529.982.247-25", nullptr, true},
        {"11222333000181", "11.222.333/0001-81", nullptr, true},
        {"11222333000182", "", "Atenção! CNPJ ou CPF Inválido...", false},
        {"45789123000191", "45.789.123/0001-91", nullptr, false},   // already a client
    };
    for (const auto &c : casos) {
        cadastrados.clear();
        // Drops the quotation the previous case left open, so that novo() starts from the same
        // state each time.
        t->cancelar();
        ui::ScopedModalRunner runner([&](QDialog &d) {
            // The cast is unchecked and relies on the number prompt being the only dialog here;
            // registering opens none because cadastraCliente has been replaced above.
            static_cast<QInputDialog &>(d).setTextValue(QString::fromLatin1(c.digitado));
            return int(QDialog::Accepted);
        });
        sink.messages.clear();
        // The answer has to be ready before novo(), which asks its question while it runs.
        sink.answerYes();
        t->novo();
        EXPECT_EQ(sink.messages.first().text, "Cadastrar o Cliente agora ?") << c.digitado;
        EXPECT_EQ(get(t->ClientDataSet_Cotacao, "CnpjDoCliente"), QString::fromLatin1(c.cnpj)) << c.digitado;
        // an unknown client is registered on the spot
        EXPECT_EQ(cadastrados, c.cadastra ? QStringList{QString::fromLatin1(c.cnpj)} : QStringList{}) << c.digitado;
        if (c.mensagem)
            EXPECT_EQ(sink.messages.last().text, QString::fromUtf8(c.mensagem)) << c.digitado;
    }
}

// Here cadastraCliente is left as it is, so the real client register opens and must receive the
// number already typed.
TEST_F(Cotacao, unknownClientIsRegisteredThroughThePickupClientRegister)
{
    pickups::DefineBrokersDosClientesDaColeta(&f.broker(remote::identity::Coleta), &f.broker(remote::identity::Licenca));
    auto *t = tela();
    t->consultaCliente = [] { return QString(); };
    QStringList vistos;
    ui::ScopedModalRunner runner([&](QDialog &d) {
        // Two dialogs come one after the other, first the number prompt and then the register. The
        // cast gives null for the second, which tells them apart.
        if (auto *pergunta = qobject_cast<QInputDialog *>(&d)) {
            pergunta->setTextValue(QStringLiteral("11444777000161"));
            return int(QDialog::Accepted);
        }
        // Cast to a reference, so a dialog of another type throws instead of being used as the
        // register.
        auto &cadastro = dynamic_cast<pickups::TForm_ClienteColeta &>(d);
        vistos << d.windowTitle() << get(cadastro.ClientDataSet_Cliente, "Cnpj");
        // A new contact is appended just to read the type it starts with; the register is then
        // rejected.
        cadastro.ClientDataSet_Contato->append();
        vistos << get(cadastro.ClientDataSet_Contato, "TipoDeContato");
        d.reject();
        return d.result();
    });
    sink.answerYes();
    t->novo();
    // These brokers are set for the whole module and belong to this fixture's server. They are
    // cleared before the fixture goes, so that nothing keeps a pointer to them.
    pickups::DefineBrokersDosClientesDaColeta(nullptr, nullptr);
    EXPECT_EQ(runner.calls(), 2);
    EXPECT_EQ(vistos.join(" | "), "Inclusão de Cliente | 11.444.777/0001-61 | TELEFONE DE COMERCIAL");
}

// Sending has three conditions, and the test meets them one at a time: a quotation on the screen,
// a sending account for the branch, and a destination address. The mail itself goes to a local
// fake server that keeps what it received.
TEST_F(Cotacao, letterGoesByMailToTheAddressChosen)
{
    net::test::FakeSmtpServer smtp;
    auto *t = tela();
    EXPECT_FALSE(t->enviarEmail());
    EXPECT_EQ(sink.messages.last().text, "Não há Cotação para ser enviada!");

    // Empties the table first, so that the branch has no sending account and the second refusal
    // can be seen.
    exec("DELETE FROM TipoDeInformacao");
    t->consultaCliente = [] { return QStringLiteral("61.234.567/0001-17"); };
    t->novo();
    item(t, "77", 10, 100);
    ASSERT_TRUE(t->confirmar());
    EXPECT_FALSE(t->enviarEmail());
    EXPECT_EQ(sink.messages.last().text.toStdString(), "NÃO EXISTE UM E-MAIL DE ENVIO DE COTAÇÃO CONFIGURADO NA SUA FILIAL");

    // The account is saved through the application server, with the fake server's host and port,
    // so the letter travels the ordinary sending path without leaving the machine.
    f.socket(remote::identity::Comercial)
        .appServer()
        .call("GravarContaDeEmailDeEnvio", {"01", "COTACAO", "comercial@demonstracao.com.br", "COMERCIAL DEMONSTRACAO", "127.0.0.1",
                                            "", int(smtp.port()), "comercial", "s3gr3d0", "Cotação de Frete", "NAO"});
    // The list and the typed text are both emptied, because an address left in either place could
    // serve as the destination.
    t->ComboBox_Email->clear();
    t->ComboBox_Email->setEditText(QString());
    EXPECT_FALSE(t->enviarEmail());
    EXPECT_EQ(sink.messages.last().text, "Você precisa indicar um e-mail de destino da Cotação!");

    // the client's quotation contact fills the combo when the client is chosen
    t->escolheCliente("33.445.566/0001-86");
    ASSERT_GE(t->ComboBox_Email->count(), 1);
    EXPECT_EQ(t->ComboBox_Email->currentText(), "comercial@tecidoscampinas.com.br");
    // Changing the client altered the quotation, so it is stored again before the letter is sent.
    ASSERT_TRUE(t->confirmar());
    t->findChild<QPushButton *>("BitBtn_Email")->click();
    EXPECT_EQ(sink.messages.last().text, "email envido com sucesso!");
    const auto sessoes = smtp.sessions(1);
    ASSERT_EQ(sessoes.size(), 1);
    EXPECT_EQ(sessoes[0].recipients, QStringList{"comercial@tecidoscampinas.com.br"});
    EXPECT_EQ(sessoes[0].mailFrom, "comercial@demonstracao.com.br");
    EXPECT_EQ(sessoes[0].authPassword, "s3gr3d0");
    const QString dados = QString::fromUtf8(sessoes[0].data);
    // Either the content type or a file name ending in .pdf is accepted as proof of the
    // attachment.
    EXPECT_TRUE(dados.contains("application/pdf") || dados.contains(".pdf")) << dados.left(2000).toStdString();
    // Sending leaves the letter's file on disk, under the path given by the quotation's number.
    EXPECT_TRUE(QFile::exists(arquivoDaCarta(get(t->ClientDataSet_Cotacao, "Controle"))));
}

// Uses the demo's own client and table rather than the rows from SetUp, to show that the delivered
// demo data can price an item.
TEST_F(Cotacao, demoClientToCampinasIsPricedFromTheDemoTable)
{
    auto *t = tela();
    t->consultaCliente = [] { return QStringLiteral("61.234.567/0001-17"); };
    t->novo();
    // Campinas is served by the demo's branch 02: the table's branch route prices it
    set(t->ClientDataSet_Cotacao, "FilialDestino", "02");
    // Created after FilialDestino is set, because a new item takes its delivery place from the
    // destination branch. The state is not typed here for that reason.
    t->novoItem();
    ClientDataSet *it = t->ClientDataSet_CotacaoItem;
    set(it, "Peso", 120);
    set(it, "ValorDaNota", 5000);
    set(it, "CidadeEntrega", "CAMPINAS");
    it->post();
    // On failure the screen's last message is printed, since it tells why the item was not priced.
    ASSERT_TRUE(t->calcular()) << (sink.messages.isEmpty() ? std::string() : sink.messages.last().text.toStdString());
    // A lower bound and not an exact figure, as this test does not set the demo's rates itself.
    EXPECT_GT(num(it, "FreteTotal"), 50.0);
    EXPECT_EQ(get(it, "Tabela"), "61.234.567/0001-17");
    EXPECT_EQ(get(it, "TipoDeDocumento"), "ICMS");
    t->PageControl->setCurrentIndex(1);
    foto(t, "CotacaoDemo");
}

// One quotation with two items and a measurement; deleting the header must leave no row in any of
// the three tables.
TEST_F(Cotacao, deletingAQuotationTakesItsItemsAndMeasurementsAlong)
{
    auto *t = cotacaoDeDoisItens();
    t->cubagem();
    ClientDataSet *m = t->ClientDataSet_CotacaoCubagem;
    set(m, "Largura", 1);
    set(m, "Altura", 1);
    set(m, "Comprimento", 1);
    set(m, "Quantidade", 1);
    m->post();
    ASSERT_TRUE(t->confirmar());
    // Makes sure there is something to delete, or the zero counts at the end would prove nothing.
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM CotacaoCubagem").toInt(), 1);
    // deletar() asks before it acts, so the answer is prepared first. No confirmar() follows: the
    // rows are gone from the database when it returns.
    sink.answerYes();
    t->deletar();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Cotacao").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CotacaoItem").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CotacaoCubagem").toInt(), 0);
}

// Changing the destination branch in the header rewrites the delivery place of an item already
// entered, and leaves the collection place alone.
TEST_F(Cotacao, anotherDestinationBranchMovesTheItemsDeliveryPlace)
{
    auto *t = tela();
    t->novo();
    t->novoItem();
    ClientDataSet *it = t->ClientDataSet_CotacaoItem;
    EXPECT_EQ(get(it, "CidadeEntrega"), "SAO PAULO");
    // Posted first, so the change has to reach a finished row and not merely one still being
    // typed.
    it->post();
    ClientDataSet *c = t->ClientDataSet_Cotacao;
    c->edit();
    set(c, "FilialDestino", "02");
    EXPECT_EQ(get(it, "UfEntrega"), "SP");
    EXPECT_EQ(get(it, "CidadeEntrega"), "CAMPINAS");
    // The delivery code follows the city; a leftover code from the earlier place would contradict
    // it.
    EXPECT_EQ(get(it, "Entrega"), "000002");
    EXPECT_EQ(get(it, "CidadeColeta"), "SAO PAULO");
}

// Walks through the screen with its buttons and keys instead of calling its methods, so it also
// covers focus, input masks, shortcuts and the grid's editors.
TEST_F(Cotacao, buttonsAndKeysAsTheUserReachesThem)
{
    auto *t = tela();
    // Finds a button by its object name. A wrong name is reported with that name before the null
    // pointer is used.
    auto botao = [t](const char *nome) {
        auto *b = t->findChild<QPushButton *>(QLatin1String(nome));
        EXPECT_TRUE(b) << nome;
        return b;
    };
    botao("BitBtn_Novo")->click();
    ASSERT_EQ(t->PageControl->currentIndex(), 1);
    auto *pessoa = t->findChild<QLineEdit *>("DBEdit_PessoaCliente");
    ASSERT_TRUE(pessoa);
    EXPECT_TRUE(pessoa->hasFocus());
    QTest::keyClicks(pessoa, "BELTRANO");
    // the phone is typed as an area code in parentheses and eight digits
    auto *fone = t->findChild<QLineEdit *>("DBEdit_Fone");
    ASSERT_TRUE(fone);
    fone->setFocus();
    // Puts the cursor at the start, so that the first digit falls in the area code and not
    // wherever the cursor happened to be.
    fone->home(false);
    QTest::keyClicks(fone, "1133334444");
    botao("BitBtn_NovoItem")->click();
    ClientDataSet *it = t->ClientDataSet_CotacaoItem;
    set(it, "Peso", 80);
    set(it, "ValorDaNota", 800);
    set(it, "UfEntrega", "RJ");
    set(it, "CidadeEntrega", "RIO DE JANEIRO");
    // The new item has not been posted; F12 has to finish that row by itself.
    t->DBGrid_Itens->setFocus();
    QTest::keyClick(t->DBGrid_Itens, Qt::Key_F12);   // confirms, then prices the item
    EXPECT_EQ(scalar("SELECT PessoaCliente FROM Cotacao").toString().trimmed(), "BELTRANO");
    EXPECT_EQ(scalar("SELECT Fone FROM Cotacao").toString().trimmed(), "(11)33334444");
    EXPECT_DOUBLE_EQ(num(it, "FreteTotal"), 80.0);
    // the item's freight is shown field by field
    auto *peso = t->findChild<QLineEdit *>("DBEdit_FretePeso");
    ASSERT_TRUE(peso);
    EXPECT_EQ(peso->text(), "80,00");
    // 12 % of the 80.00 freight, contained in the price.
    EXPECT_EQ(t->findChild<QLineEdit *>("DBEdit_FreteIcms")->text(), "9,60");
    foto(t, "CotacaoManutencao");
    QTest::keyClick(pessoa, Qt::Key_F6);
    EXPECT_DOUBLE_EQ(scalar("SELECT FreteTotal FROM CotacaoItem").toDouble(), 80.0);

    // a measurement typed, stored, then taken away with Ctrl+Del
    botao("BitBtn_Cubagem")->click();
    ASSERT_EQ(t->PageControl->currentIndex(), 2);
    ClientDataSet *m = t->ClientDataSet_CotacaoCubagem;
    t->activateWindow();
    QApplication::processEvents();
    // typed in the grid the Brazilian way, whatever the workstation's locale
    QTableView *g = t->DBGrid_Cubagem;
    // Columns 1 to 4 of the grid with decimal commas: 0.5 x 2 x 1.5 x 2 pieces = 3.0 cubic metres.
    const struct { int coluna; const char *texto; } medidas[] = {{1, "0,5"}, {2, "2"}, {3, "1,5"}, {4, "2"}};
    for (const auto &md : medidas) {
        // Enter closes the cell's editor, so each round gives the grid the focus and picks its
        // cell again.
        g->setFocus();
        g->setCurrentIndex(g->model()->index(0, md.coluna));
        QTest::keyClick(g, Qt::Key_F2);
        // F2 must have opened an editor that now holds the focus. Without this check the keys
        // below would go to the grid itself.
        ASSERT_NE(QApplication::focusWidget(), g) << md.coluna;
        QTest::keyClicks(QApplication::focusWidget(), md.texto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    EXPECT_DOUBLE_EQ(num(m, "MetragemCubica"), 3.0);
    QTest::keyClick(t->DBGrid_Cubagem, Qt::Key_F6);
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM CotacaoCubagem").toInt(), 1);
    // Storing from the measurements page also stores the item, with the volume summed up from its
    // measurements.
    EXPECT_DOUBLE_EQ(scalar("SELECT MetragemCubica FROM CotacaoItem").toDouble(), 3.0);
    sink.messages.clear();
    // Answering no must leave the stored row in place; the same keys are then repeated with yes.
    sink.answerNo();
    QTest::keyClick(t->DBGrid_Cubagem, Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text, "Deseja Excluir este item de Cubagem?");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CotacaoCubagem").toInt(), 1);
    sink.answerYes();
    QTest::keyClick(t->DBGrid_Cubagem, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CotacaoCubagem").toInt(), 0);   // applied at once
    // With its last measurement gone, the item's volume returns to zero in the database as well.
    EXPECT_DOUBLE_EQ(scalar("SELECT MetragemCubica FROM CotacaoItem").toDouble(), 0.0);

    // Ctrl+K in a field saves a capture
    t->activateWindow();
    QApplication::processEvents();
    sink.messages.clear();
    QTest::keyClick(pessoa, Qt::Key_K, Qt::ControlModifier);
    ASSERT_EQ(sink.messages.size(), 1);
    // Only the beginning is compared; the remainder of the message is left open.
    EXPECT_TRUE(sink.messages[0].text.startsWith("Tela Capturada com Sucesso")) << sink.messages[0].text.toStdString();
}

// "Imprimir" waits while the quotation or an item is being edited; F1 presses "Ajuda" and goes
// no further.
TEST_F(Cotacao, printWaitsForTheEditAndF1StaysOnTheScreen)
{
    auto *t = tela();
    auto *imprimir = t->findChild<QPushButton *>("BitBtn_Imprimir");
    auto *ajuda = t->findChild<QPushButton *>("BitBtn_Ajuda");
    ASSERT_TRUE(imprimir && ajuda);
    t->novo();
    // A new quotation is in insert, which counts as being edited.
    EXPECT_FALSE(imprimir->isEnabled());
    item(t, "1", 10, 100);
    ASSERT_TRUE(t->confirmar());
    EXPECT_TRUE(imprimir->isEnabled());
    // The header is not in edit here: the item alone is enough to hold the button back.
    t->ClientDataSet_CotacaoItem->edit();
    EXPECT_FALSE(imprimir->isEnabled());
    t->ClientDataSet_CotacaoItem->cancel();
    EXPECT_TRUE(imprimir->isEnabled());

    QSignalSpy ajudas(ajuda, &QPushButton::clicked);
    sink.messages.clear();
    t->DBGrid_Itens->setFocus();
    // Built by hand and sent directly, because the test needs to look at the event afterwards;
    // QTest::keyClick does not give it back.
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(t, &f1);
    EXPECT_EQ(ajudas.count(), 1);
    // An accepted key is not passed on to a parent widget, so the screen is the last to see it.
    EXPECT_TRUE(f1.isAccepted());
    EXPECT_TRUE(sink.messages.isEmpty());
}

// The measurements typed field by field: leaving "Quantidade" opens the next row, leaving
// "Altura" empty ends the entry, and the empty row the entry leaves open is never stored.
TEST_F(Cotacao, measurementsTypedOneAfterAnother)
{
    auto *t = tela();
    auto botao = [t](const char *nome) { return t->findChild<QPushButton *>(QLatin1String(nome)); };
    botao("BitBtn_Novo")->click();
    botao("BitBtn_NovoItem")->click();
    ClientDataSet *it = t->ClientDataSet_CotacaoItem;
    set(it, "NotaFiscal", "77");
    set(it, "UfEntrega", "RJ");
    set(it, "CidadeEntrega", "RIO DE JANEIRO");
    t->activateWindow();
    QApplication::processEvents();
    // The item is still unposted at this point; opening the measurements must cope with that and
    // take over its note number.
    botao("BitBtn_Cubagem")->click();
    ASSERT_EQ(t->PageControl->currentIndex(), 2);
    auto *altura = t->findChild<QLineEdit *>("DBEdit_Altura");
    ASSERT_TRUE(altura);
    ASSERT_TRUE(altura->hasFocus());
    ClientDataSet *m = t->ClientDataSet_CotacaoCubagem;
    // Altura, Largura, Comprimento, Quantidade; Tab out of each
    const char *medidas[][4] = {{"0,5", "1,2", "0,4", "3"}, {"1", "1", "1", "2"}};
    // The first row gives 0.5 x 1.2 x 0.4 x 3 = 0.72 and the second 1 x 1 x 1 x 2 = 2, together
    // 2.72 cubic metres. At 300 kg each that makes 816 kg.
    for (const auto &linha : medidas) {
        for (const char *valor : linha) {
            // Tab moves the focus from field to field, so the keys go to whichever widget holds it
            // now.
            QTest::keyClicks(QApplication::focusWidget(), valor);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
        }
        // The fourth Tab posts the row and opens the next: back in "Altura", in insert, with the
        // note number already filled in.
        ASSERT_TRUE(altura->hasFocus());
        EXPECT_EQ(m->state(), data::DataSetState::Insert);
        EXPECT_EQ(get(m, "NotaFiscal"), "00000077");
    }
    // Two typed rows and the empty one just opened, which adds nothing to the sums.
    EXPECT_EQ(m->recordCount(), 3);
    EXPECT_DOUBLE_EQ(num(it, "MetragemCubica"), 2.72);
    EXPECT_DOUBLE_EQ(num(it, "PesoCubado"), 816.0);
    // Volumes are the quantities added up, 3 + 2 = 5.
    EXPECT_EQ(t->Label_TotaisCubagem->text(), "Volumes 5   M3 2,720   Peso Cubado 816,000");
    foto(t, "CotacaoCubagemDigitada");

    // F6 from the empty row: the two measurements are stored, the empty row is not, and
    // nothing is said
    sink.messages.clear();
    QTest::keyClick(altura, Qt::Key_F6);
    EXPECT_TRUE(sink.messages.isEmpty()) << sink.messages.value(0).text.toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CotacaoCubagem").toInt(), 2);
    // A zero volume would betray the empty row, had it been stored.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CotacaoCubagem WHERE MetragemCubica = 0").toInt(), 0);
    EXPECT_DOUBLE_EQ(scalar("SELECT MetragemCubica FROM CotacaoItem").toDouble(), 2.72);
    // The empty row is also gone from the screen's dataset, not merely skipped when storing.
    EXPECT_EQ(m->recordCount(), 2);

    // a new row left with Altura empty goes away, and the entry goes back to the header
    botao("BitBtn_Cubagem")->click();
    ASSERT_TRUE(altura->hasFocus());
    EXPECT_EQ(m->recordCount(), 3);
    QTest::keyClick(altura, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(m->recordCount(), 2);
    EXPECT_FALSE(m->isEditing());
    EXPECT_EQ(t->PageControl->currentIndex(), 1);
    auto *obs1 = t->findChild<QLineEdit *>("DBEdit_Obs1");
    ASSERT_TRUE(obs1);
    EXPECT_TRUE(obs1->hasFocus());
    QTest::keyClick(obs1, Qt::Key_F6);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CotacaoCubagem").toInt(), 2);
    EXPECT_TRUE(sink.messages.isEmpty());
}

// The addresses in the combo belong to the client of the current quotation, so moving from one
// record to another must replace them, even when the new client has none.
TEST_F(Cotacao, eMailAddressesFollowTheQuotationShown)
{
    exec("INSERT INTO Cotacao (FilialLancamento, Controle, Situacao, CnpjDoCliente, FreteTotal, Data) VALUES "
         "('01', '000000000051', 'ABERTA', '33.445.566/0001-86', 10, '2026-01-05'), "
         "('01', '000000000052', 'ABERTA', '" + kCliente + "', 10, '2026-01-06')");
    auto *t = tela();
    // Searches with the screen's default settings, which bring in both open quotations.
    ASSERT_TRUE(t->pesquisa());
    ClientDataSet *c = t->ClientDataSet_Cotacao;
    ASSERT_TRUE(c->locate(QStringLiteral("Controle"), QStringLiteral("000000000051")));
    EXPECT_EQ(t->ComboBox_Email->currentText(), "comercial@tecidoscampinas.com.br");
    // the next quotation's client has no address: nothing is left of the one before
    ASSERT_TRUE(c->locate(QStringLiteral("Controle"), QStringLiteral("000000000052")));
    EXPECT_EQ(t->ComboBox_Email->count(), 0);
    EXPECT_TRUE(t->ComboBox_Email->currentText().isEmpty());
    // With no address left, sending must be refused; a leftover one would send this quotation to
    // the previous client.
    sink.messages.clear();
    EXPECT_FALSE(t->enviarEmail());
    EXPECT_EQ(sink.messages.last().text, "Você precisa indicar um e-mail de destino da Cotação!");
    // entering the combo fills it again for the quotation shown
    ASSERT_TRUE(c->locate(QStringLiteral("Controle"), QStringLiteral("000000000051")));
    t->ComboBox_Email->clear();
    // The page holding the combo has to be in front and the window active, or the combo cannot
    // receive the focus that refills it.
    t->PageControl->setCurrentIndex(1);
    t->activateWindow();
    QApplication::processEvents();
    t->ComboBox_Email->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(t->ComboBox_Email->currentText(), "comercial@tecidoscampinas.com.br");
}

// The letter's table has room for sixteen items. With twenty given, both the lines and the totals
// must stop at the sixteenth, so that the totals agree with what is printed above them.
TEST(CartaDeCotacao, tableListsSixteenItemsAndTotalsOnlyThose)
{
    QList<LinhaDaCarta> itens;
    for (int i = 0; i < 20; ++i) {
        LinhaDaCarta l;
        l.NotaFiscal = QStringLiteral("%1").arg(i + 1, 8, 10, QLatin1Char('0'));
        l.CidadeColeta = QStringLiteral("SAO JOSE DOS CAMPOS");
        l.UfColeta = QStringLiteral("SP");
        l.CidadeEntrega = QStringLiteral("RIO DE JANEIRO");
        l.UfEntrega = QStringLiteral("RJ");
        l.CifFob = QStringLiteral("CIF");
        l.Volumes = 2;
        l.Peso = 10.6;
        l.ValorDaNota = 1000;
        l.FreteTotal = 25.5;
        itens.append(l);
    }
    const QStringList t = tabelaDaCarta(itens);
    // Two lines before the items, sixteen items and two lines after them; the last is the totals
    // line.
    ASSERT_EQ(t.size(), 2 + 16 + 2);
    EXPECT_EQ(t[1], QString(88, u'-'));
    // origin cut at 16 characters, weight 10.6 printed as 11
    EXPECT_EQ(t[2], QStringLiteral("00000001     SAO JOSE DOS CAM-SP         RIO DE JANEIRO  -RJ   2    11  CIF  1000,00  25,50"));
    // 16 x 2 = 32 volumes, 16 x 11 = 176 kg, 16 x 1000 = 16000,00 in goods and 16 x 25.50 = 408,00
    // in freight. The weight adds the rounded 11s, not 16 x 10.6 = 169.6.
    EXPECT_EQ(t.last(), QStringLiteral("TOTAIS - NF(s)    16") + QString(35, u' ') + QStringLiteral("32   176")
                            + QStringLiteral("        16000,00   408,00"));

    // two weights of 10.6 add up to 22 in the totals, each taken as a whole number
    const QStringList dois = tabelaDaCarta(itens.mid(0, 2));
    // Rounding after the sum would give 21.2, printed as 21, which would not match the two 11s
    // above it.
    EXPECT_TRUE(dois.last().contains(QStringLiteral("    22"))) << dois.last().toStdString();
}

// Unlike the table with its sixteen lines, the composition takes in all twenty items: 20 x 10 =
// 200.
TEST(CartaDeCotacao, compositionAddsUpEveryItem)
{
    QList<ItemDaCarta> itens(20);
    for (ItemDaCarta &i : itens) {
        i.frete.FretePeso = 10;
        i.frete.FreteIcms = 1.2;
        i.frete.FreteTotal = 10;
    }
    const TFrete s = somaDosItens(itens);
    EXPECT_DOUBLE_EQ(s.FretePeso, 200);
    // 1.2 has no exact binary form and twenty additions gather a small error, hence the tolerance.
    EXPECT_NEAR(s.FreteIcms, 24, 1e-9);
    EXPECT_DOUBLE_EQ(s.FreteTotal, 200);
}

// Tests the calculation rules apart from the screen: volume, cubed weight in both directions, and
// the operation code.
TEST(CubagemDaCotacao, roundsToThreeDecimals)
{
    EXPECT_DOUBLE_EQ(metragemDaMedida(1.2, 0.5, 0.4, 3), 0.72);
    EXPECT_DOUBLE_EQ(pesoCubadoDe(300, 0.72), 216.0);
    EXPECT_DOUBLE_EQ(pesoCubadoDe(300, 0), 0.0);
    EXPECT_DOUBLE_EQ(metragemDoPesoCubado(300, 100), 0.333);
    // A ratio of zero gives zero cubic metres instead of a division by zero.
    EXPECT_DOUBLE_EQ(metragemDoPesoCubado(0, 100), 0.0);
    // The first digit depends on the states: 6 when the freight crosses a state border, 5 when it
    // stays inside one. The given three digits follow unchanged.
    EXPECT_EQ(codigoDeOperacao("SP", "RJ", "353"), "6353");
    EXPECT_EQ(codigoDeOperacao("SP", "SP", "357"), "5357");
}

} // namespace
