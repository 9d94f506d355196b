// Freight-table prints as PDF (their text read back with pdftotext) and the e-mail of the
// table to a loopback SMTP server.
#include "freight/telas/ImpressaoTabela.h"
#include "tests/support/TextoDoPdf.h"
#include "platform/net/Smtp.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/net/tests/FakeSmtpServer.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using cv::test::textoDoPdf;

using namespace cv;
using namespace cv::freight;

namespace {

// Exercises one print screen against the fixture's server: Define picks the table, route, bracket
// and client name, setLayout or the combo picks the layout, and GeraPdf, ImprimeTabela or
// EnviarEmail produces the output. The PDF is checked through its extracted text, the previews
// through documents caught by a hook, and the e-mail through what the fake SMTP server received.
// The screen keeps its layout and table between calls, so the steps inside a test build on one
// another and their order matters. The preview hook outlives the call that installs it, so the
// tests that set it also empty it.
const QString kDemo = QStringLiteral("61.234.567/0001-17");

class ImpressaoTabela : public ::testing::Test {
protected:
    // The company data goes into the shared configuration before the screen exists; the company
    // name set here is looked for later in the printed heading.
    void SetUp() override
    {
        shell::Config().RazaoSocial = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
        shell::Config().Cidade = QStringLiteral("SAO PAULO");
        shell::Config().Uf = QStringLiteral("SP");
        shell::Config().Fone = QStringLiteral("(11)3333-4444");
        tela.reset(new TForm_TipoDeImpressaoTF(&f.broker(remote::identity::Comercial), &f.broker(remote::identity::Licenca)));
        // The unique_ptr owns the screen. If closing deleted it as well, it would be destroyed
        // twice.
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
    }

    static QString texto(const QString &pdf) { return textoDoPdf(pdf); }
    // Keeps the first page of a PDF as a picture for a look by eye.
    static void foto(const QString &pdf, const char *nome)
    {
        // A picture is a by-product: the exit code of pdftoppm is ignored, so a machine without it
        // still passes the test.
        QDir().mkpath(test::binDir() + "/shots");
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
                                                      QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf,
                                                      test::binDir() + "/shots/" + nome});
    }
    // Stores the sending account on the server through a remote call, with the port of the fake
    // SMTP server. The user and password given here are the ones the e-mail test expects in the
    // SMTP session.
    void conta(quint16 porta)
    {
        f.socket(remote::identity::Comercial)
            .appServer()
            .call("GravarContaDeEmailDeEnvio", {"01", "TABELA DE FRETE", "tabelas@demonstracao.com.br", "TABELAS DEMONSTRACAO", "127.0.0.1",
                                                "", int(porta), "tabelas", "s3gr3d0", "Tabela de Frete", "NAO"});
    }

    // Members are destroyed in reverse order: the screen goes first, while the brokers of the
    // server fixture it was built with still exist, and the temporary home goes last.
    cv::test::TemporaryHome home;
    test::ServerFixture f;
    ui::RecordingMessageSink sink;
    std::unique_ptr<TForm_TipoDeImpressaoTF> tela;
};

TEST_F(ImpressaoTabela, layoutsWriteOnePdfPerTableWithItsPrices)
{
    // Empty route and bracket select no particular price, as the whole-table layouts need none.
    tela->Define(kDemo, QString(), QString(), QStringLiteral("METALURGICA PAULISTA LTDA"));
    const QString pdf = tela->GeraPdf();
    // The name is the table's code without its punctuation: 61.234.567/0001-17 gives
    // 61234567000117. It is lowered before comparing because the file on disk ends in .PDF.
    EXPECT_EQ(QFileInfo(pdf).fileName().toLower(), "tabela_61234567000117.pdf");
    EXPECT_EQ(QFileInfo(pdf).dir().dirName(), "Tabela");
    foto(pdf, "TabelaInteira");
    const QString inteira = texto(pdf);
    for (const char *esperado : {"TABELA DE FRETE/ROTAS E TARIFAS", "TRANSPORTES DEMONSTRACAO LTDA", "METALURGICA PAULISTA LTDA",
                                 "Rota/Percurso", "SAO PAULO/SP - CAMPINAS/SP", "48,9000", "0,5680", "28000,00", "Observações da Tabela",
                                 "PRECOS VALIDOS PARA CARGA SECA", "OS PRECOS NAO INCLUEM DESCARGA", "Frete", "Minimo", "PECAS METALICAS"})
        EXPECT_TRUE(inteira.contains(QString::fromUtf8(esperado))) << esperado;

    // The table chosen by Define stays in force, so changing the layout is enough to print it
    // another way.
    tela->setLayout(LayoutDaTabela::PrincipaisTarifas);
    const QString principais = texto(tela->GeraPdf());
    EXPECT_TRUE(principais.contains("TX COLETA"));
    EXPECT_TRUE(principais.contains("AD-VALORE"));
    EXPECT_FALSE(principais.contains("Complemento"));

    // one bracket: route 00003, bracket 00002
    tela->Define(kDemo, QStringLiteral("00003"), QStringLiteral("00002"), QStringLiteral("METALURGICA PAULISTA LTDA"));
    tela->setLayout(LayoutDaTabela::TarifaSelecionada);
    const QString umaPdf = tela->GeraPdf();
    foto(umaPdf, "TarifaSelecionada");
    const QString uma = texto(umaPdf);
    for (const char *esperado : {"TARIFA PARA O PERCURSO", "X 0,6720", "101,00", "500,00", "Atenciosamente,",
                                 "OBSERVAÇÕES GERAIS"})
        EXPECT_TRUE(uma.contains(QString::fromUtf8(esperado))) << esperado;

    // The heading's letters may come out of the text extraction spaced apart, so gaps are allowed
    // inside the words and required between them. On failure the first 600 characters are shown.
    EXPECT_TRUE(uma.contains(QRegularExpression("T\\s*A\\s*B\\s*E\\s*L\\s*A\\s+D\\s*E\\s+F\\s*R\\s*E\\s*T\\s*E"))) << uma.left(600).toStdString();

    // opened from the print choice: no route, no bracket, no values
    tela->Define(kDemo, QString(), QString(), QStringLiteral("METALURGICA PAULISTA LTDA"));
    // Define did not reset the layout: this is still the selected-tariff one, now with its heading
    // but without the price 0,6720 printed before.
    const QString vazia = texto(tela->GeraPdf());
    EXPECT_TRUE(vazia.contains("TARIFA PARA O PERCURSO"));
    EXPECT_FALSE(vazia.contains("0,6720"));
}

// What the user reaches on the print-type screen: the layout choice, the cover letter and its
// addressee, each previewed by its button.
TEST_F(ImpressaoTabela, buttonsPreviewTheChosenLayoutAndTheCoverLetter)
{
    // Declared ahead of the hook, which appends to it by reference.
    QList<print::PageDocument> vistas;
    print::setPagePreviewHook([&](const print::PageDocument &d) { vistas << d; });
    tela->Define(kDemo, QStringLiteral("00003"), QStringLiteral("00002"), QStringLiteral("METALURGICA PAULISTA LTDA"));
    // isVisible is true only for widgets whose window is shown, so the visibility checks below
    // need this.
    tela->show();
    auto *capa = tela->CheckBox_Capa;
    auto *botaoCapa = tela->findChild<QPushButton *>("BitBtn_ImprimeCapa");
    ASSERT_TRUE(botaoCapa);
    EXPECT_EQ(tela->ComboBox_TipoDeImpressao->currentText(), "Tabela Inteira");
    EXPECT_TRUE(capa->isVisible());
    EXPECT_FALSE(botaoCapa->isVisible());
    capa->click();
    EXPECT_TRUE(botaoCapa->isVisible());
    EXPECT_TRUE(tela->PageControl_Capa->isVisible());

    // Hides the fixture's function of the same name: this one reads the first page of a caught
    // document directly, with no PDF. A missing document gives an empty text rather than a crash.
    auto texto = [&](int i) { return vistas.value(i).pages.value(0).texts().join(u'\n'); };
    // Clicks a button and requires exactly one new preview from it, then returns that preview's
    // text. Without the count, a button that did nothing would be judged by the previous document.
    auto prever = [&](const char *botao) {
        const int antes = vistas.size();
        tela->findChild<QPushButton *>(botao)->click();
        EXPECT_EQ(vistas.size(), antes + 1) << botao;
        return texto(vistas.size() - 1);
    };
    EXPECT_TRUE(prever("BitBtn_ImprimeTabela").contains("TABELA DE FRETE/ROTAS E TARIFAS"));

    // One way to address the letter: the tab to select, what to type in it, and the person and
    // contact that must be printed.
    struct Caso { int pagina; std::function<void()> preenche; const char *pessoa, *contato; };
    // Tab 0 needs no typing and prints a fixed addressee with an empty contact. Tab 2 prints what
    // is typed: the name turns to capitals, and the digits 11987654321 become (11)98765-4321.
    const Caso casos[] = {
        {0, [] {}, "SETOR DE COMPRAS", ""},
        {2, [&] { tela->Edit_Nome->setText("joana silva"); static_cast<ui::MaskEdit *>(tela->Edit_Telefone)->setValue("11987654321"); },
         "JOANA SILVA", "(11)98765-4321"},
    };
    for (const Caso &c : casos) {
        // The selected tab decides the addressee, so it is set before printing.
        tela->PageControl_Capa->setCurrentIndex(c.pagina);
        c.preenche();
        const QString carta = prever("BitBtn_ImprimeCapa");
        // Texts are joined by line breaks, so the match also proves that the client's name comes
        // right after the salutation.
        EXPECT_TRUE(carta.contains(QString::fromUtf8("Á\nMETALURGICA PAULISTA LTDA\n"))) << carta.toStdString();
        EXPECT_TRUE(carta.contains(QStringLiteral("A/C SR(a)\n") + c.pessoa + u'\n')) << carta.toStdString();
        // For tab 0 this looks for CONTATO followed by a blank line, so the empty contact must
        // still be present as a text of its own.
        EXPECT_TRUE(carta.contains(QStringLiteral("CONTATO\n") + c.contato + u'\n')) << carta.toStdString();
    }

    // another layout hides the cover letter and previews its own pages
    tela->ComboBox_TipoDeImpressao->setCurrentText("Tarifa Selecionada");
    EXPECT_FALSE(capa->isVisible());
    EXPECT_FALSE(capa->isChecked());
    EXPECT_FALSE(botaoCapa->isVisible());
    // The price belongs to route 00003, bracket 00002, given to Define at the start.
    EXPECT_TRUE(prever("BitBtn_ImprimeTabela").contains("X 0,6720"));
    tela->ComboBox_TipoDeImpressao->setCurrentText("Tabela (Principais Tarifas)");
    EXPECT_TRUE(prever("BitBtn_ImprimeTabela").contains("FRETE MIN"));
    // The hook refers to the local list, so it is emptied before that list goes out of scope.
    print::setPagePreviewHook({});
}

// Each amount of the two column layouts fits its column, so neighbouring numbers never read as one
// ("501,0028000,00").
TEST_F(ImpressaoTabela, everyAmountFitsItsColumn)
{
    QList<print::PageDocument> vistas;
    print::setPagePreviewHook([&](const print::PageDocument &d) { vistas << d; });
    tela->Define(kDemo, QString(), QString(), QStringLiteral("METALURGICA PAULISTA LTDA"));
    for (LayoutDaTabela l : {LayoutDaTabela::TabelaInteira, LayoutDaTabela::PrincipaisTarifas}) {
        tela->setLayout(l);
        tela->ImprimeTabela();
    }
    print::setPagePreviewHook({});
    ASSERT_EQ(vistas.size(), 2);
    // Accepts texts made only of digits, dots and commas, which leaves headings and labels
    // unmeasured.
    const QRegularExpression numero(QStringLiteral("^[0-9.,]+$"));
    for (const auto &doc : vistas) {
        SCOPED_TRACE(doc.setup.title.toStdString());
        int medidos = 0;
        for (const print::PageItem &i : doc.pages.value(0).items) {
            if (i.kind != print::PageItem::Kind::Text || !numero.match(i.text).hasMatch())
                continue;
            QFont f(print::resolveFontFamily(i.font.family));
            // Measuring at 1000 pixels keeps rounding small, and dividing by 1000 gives the width
            // in units of the font size.
            f.setPixelSize(1000);
            f.setBold(i.font.bold);
            // Font units to points to millimetres: an advance of 4000 is 4 font sizes, at 9 points
            // that is 36 points, and 36 * 25.4 / 72 = 12.7 mm.
            const double mm = QFontMetricsF(f).horizontalAdvance(i.text) / 1000.0 * i.font.pointSize * 25.4 / 72.0;
            EXPECT_LE(mm, i.rectMm.width()) << i.text.toStdString();
            ++medidos;
        }
        // Guards against an empty pass: if no text matched, the loop would have checked nothing.
        EXPECT_GT(medidos, 30);
    }
}

TEST_F(ImpressaoTabela, emailCarriesTheTablesPdfToTheAddressOfThatTableOnly)
{
    tela->Define(kDemo, QString(), QString(), QStringLiteral("METALURGICA PAULISTA LTDA"));
    EXPECT_FALSE(tela->EnviarEmail());
    EXPECT_EQ(sink.texts().last(), QString::fromUtf8("NÃO EXISTE UM E-MAIL DE ENVIO DE TABELA DE FRETE CONFIGURADO NA SUA FILIAL"));

    net::test::FakeSmtpServer smtp;
    // The account is stored after the refusal and Define is not called again, so the screen must
    // look it up when it sends.
    conta(smtp.port());
    ASSERT_EQ(tela->ComboBox_Email->currentText(), "compras@metalurgicapaulista.com.br");
    tela->findChild<QPushButton *>("BitBtn_EnviarEmail")->click();
    ASSERT_EQ(sink.texts().last(), "email envido com sucesso!") << sink.texts().join('|').toStdString();
    const auto sessoes = smtp.sessions();
    ASSERT_EQ(sessoes.size(), 1);
    EXPECT_EQ(sessoes[0].recipients, QStringList{"compras@metalurgicapaulista.com.br"});
    EXPECT_EQ(sessoes[0].authUser, "tabelas");
    EXPECT_EQ(sessoes[0].authPassword, "s3gr3d0");
    const QByteArray &mime = sessoes[0].data;
    EXPECT_TRUE(mime.contains("filename=\"Tabela_61234567000117.pdf\""));
    EXPECT_TRUE(mime.contains("Subject: Tabela de Frete"));
    // The attachment's body starts after the blank line that ends its part's headers, hence the 4
    // characters skipped. It runs up to the next "--", which cannot occur inside it because base64
    // has no hyphen.
    const qsizetype inicio = mime.indexOf("\r\n\r\n", mime.indexOf("filename=\"Tabela_61234567000117.pdf\"")) + 4;
    const QByteArray anexo = QByteArray::fromBase64(mime.mid(inicio, mime.indexOf("--", inicio) - inicio).replace("\r\n", ""));
    QFile arquivo(QDir(home.path()).filePath("Tabela/Tabela_61234567000117.PDF"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // The attachment must be byte for byte the file left under the temporary home.
    EXPECT_EQ(anexo, arquivo.readAll());

    // another table on the same open screen: the first client's address is gone
    tela->Define(QStringLiteral("GERAL SP"), QString(), QString(), QStringLiteral("TABELA GERAL"));
    EXPECT_EQ(tela->ComboBox_Email->count(), 0);
    EXPECT_FALSE(tela->EnviarEmail());
    EXPECT_EQ(sink.texts().last(), QString::fromUtf8("Você precisa indicar um e-mail de destino da Tabela de Frete!"));
    // Still the one session from before: the send refused for lack of an address never reached the
    // server.
    EXPECT_EQ(smtp.sessions(1, 200).size(), 1);

    // a refused send is reported, not taken for success
    tela->Define(kDemo, QString(), QString(), QStringLiteral("METALURGICA PAULISTA LTDA"));
    // Stands in for the real sending. EnviarEmail has to catch the exception, show its text and
    // return false.
    tela->envia = [](const net::MailMessage &) { throw net::SmtpError(QStringLiteral("550 caixa cheia")); };
    EXPECT_FALSE(tela->EnviarEmail());
    EXPECT_EQ(sink.texts().last(), "550 caixa cheia");
}

} // namespace
