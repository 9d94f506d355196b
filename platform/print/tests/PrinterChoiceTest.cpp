// Printing on a machine without a system printer, and the print set-up's PDF choice kept for the
// run: every print that would go to a printer ends in the preview or a PDF, never in an error.
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/print/PrinterChoice.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"

#include "tests/support/PrintQString.h"
#include "tests/support/TextoDoPdf.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

using namespace cv::print;

namespace {

class SemImpressora : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_lista = setPrinterListHook([this] { return impressoras; });
        m_pdf = setPdfPathHook([this](const QString &titulo) {
            pedidos << titulo;
            return nomeDoPdf;
        });
        m_previa = setPagePreviewHook([this](const PageDocument &) { ++previasDePagina; });
        m_previaTexto = setTextPreviewHook([this](const TextDocument &) { ++previasDeTexto; });
        m_msg = setPrintMessageHook([this](const QString &m) { mensagens << m; });
        setPrinterChoice({});
    }
    void TearDown() override
    {
        setPrinterListHook(m_lista);
        setPdfPathHook(m_pdf);
        setPagePreviewHook(m_previa);
        setTextPreviewHook(m_previaTexto);
        setPrintMessageHook(m_msg);
        setPagePreviewChoiceHook({});
        setTextPreviewChoiceHook({});
        setPrinterChoice({});
    }
    static PageDocument paginas()
    {
        PageDocument d;
        d.setup.title = QStringLiteral("DACTE");
        Page p;
        PageItem t;
        t.kind = PageItem::Kind::Text;
        t.rectMm = QRectF(20, 20, 120, 10);
        t.text = QStringLiteral("CONTRATO 000123");
        p.items << t;
        d.pages << p;
        return d;
    }
    static TextJob trabalho(bool previa)
    {
        TextSettings s;
        s.lines = 10;
        s.columns = 40;
        s.title = QStringLiteral("ORDEM DE COLETA");
        s.preview.enabled = previa;
        TextJob j(s);
        j.open();
        j.print(2, 3, QStringLiteral("COLETA 000045"));
        return j;
    }
    QString arquivo(const char *nome) const { return QDir(pasta.path()).filePath(QLatin1String(nome)); }

    QTemporaryDir pasta;
    QStringList impressoras;
    QString nomeDoPdf;
    QStringList pedidos, mensagens;
    int previasDePagina = 0, previasDeTexto = 0;

private:
    PrinterListHook m_lista;
    PdfPathHook m_pdf;
    PagePreviewHook m_previa;
    TextPreviewHook m_previaTexto;
    MessageHook m_msg;
};

} // namespace

TEST_F(SemImpressora, PagesGoToThePreviewAndFromItToAPdfTheUserNames)
{
    // a screen's print: the preview instead of an error, and nothing said to have printed
    EXPECT_FALSE(printPages(paginas()));
    EXPECT_FALSE(printPages(paginas(), QStringLiteral("Nenhuma impressora Padrão foi detectada")));
    EXPECT_EQ(previasDePagina, 2);
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u'\n').toStdString();

    // the print button of that preview: a PDF, asked by the page's title; cancelled, nothing
    setPagePreviewChoiceHook([](const PageDocument &) { return true; });
    EXPECT_FALSE(printPages(paginas()));
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("DACTE")});
    nomeDoPdf = arquivo("dacte.pdf");
    EXPECT_TRUE(printPages(paginas()));
    EXPECT_EQ(previasDePagina, 4);
    EXPECT_TRUE(cv::test::textoDoPdf(nomeDoPdf).contains(QStringLiteral("CONTRATO 000123")));
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u'\n').toStdString();
}

TEST_F(SemImpressora, TextJobsGoToThePreviewAndFromItToAPdf)
{
    // a job without preview would have gone to lp: the preview instead
    TextJob direto = trabalho(false);
    EXPECT_FALSE(direto.close());
    EXPECT_EQ(previasDeTexto, 1);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u'\n').toStdString();

    // printed from the preview: the PDF the user named, told as printed from the preview
    nomeDoPdf = arquivo("coleta.pdf");
    setTextPreviewChoiceHook([](const TextDocument &) { return true; });
    TextJob comPrevia = trabalho(true);
    EXPECT_EQ(comPrevia.closeAndTell(), TextJob::Outcome::PrintedFromPreview);
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("ORDEM DE COLETA")});
    EXPECT_TRUE(cv::test::textoDoPdf(nomeDoPdf).contains(QStringLiteral("COLETA 000045")));
    // the user cancels the file: not printed
    nomeDoPdf.clear();
    TextJob cancelado = trabalho(true);
    EXPECT_EQ(cancelado.closeAndTell(), TextJob::Outcome::NotPrinted);
    // a raw file stays a raw file, printer or not
    TextJob bruto = trabalho(false);
    bruto.settings().rawFile = arquivo("lpt1.prn");
    EXPECT_TRUE(bruto.close());
    EXPECT_TRUE(QFile::exists(bruto.settings().rawFile));
}

TEST_F(SemImpressora, TheSetUpsPdfChoiceIsKeptAndHonoured)
{
    impressoras = {QStringLiteral("HP")};   // a printer exists: the file is still what was chosen
    QPrinter escolhida;
    escolhida.setOutputFormat(QPrinter::PdfFormat);
    escolhida.setOutputFileName(arquivo("escolhido.pdf"));
    keepPrinterChoice(escolhida);
    EXPECT_EQ(printerChoice().pdfFile, arquivo("escolhido.pdf"));

    // page reports: no printer named, or the text a screen shows for none
    EXPECT_TRUE(printPages(paginas(), QStringLiteral("Nenhuma impressora Padrão foi detectada")));
    EXPECT_TRUE(cv::test::textoDoPdf(arquivo("escolhido.pdf")).contains(QStringLiteral("CONTRATO 000123")));
    // text jobs without a queue of their own; the next print of the run never writes over the first
    TextJob j = trabalho(false);
    EXPECT_TRUE(j.close());
    EXPECT_TRUE(cv::test::textoDoPdf(arquivo("escolhido-2.pdf")).contains(QStringLiteral("COLETA 000045")));
    EXPECT_TRUE(cv::test::textoDoPdf(arquivo("escolhido.pdf")).contains(QStringLiteral("CONTRATO 000123")));
    // a new set-up starts over with the file it names
    keepPrinterChoice(escolhida);
    EXPECT_EQ(takeChosenPdf(QString()), arquivo("escolhido.pdf"));
    EXPECT_EQ(previasDePagina + previasDeTexto, 0);
    EXPECT_TRUE(pedidos.isEmpty());

    // a job's own set-up that chose a file writes there, whatever the run's choice
    setPrinterChoice({});
    auto antes = setTextSetupHook([this](TextSettings &s) {
        s.pdfFile = arquivo("proprio.pdf");
        return true;
    });
    TextJob proprio = trabalho(false);
    ASSERT_TRUE(proprio.setup());
    EXPECT_TRUE(proprio.close());
    setTextSetupHook(antes);
    EXPECT_TRUE(cv::test::textoDoPdf(arquivo("proprio.pdf")).contains(QStringLiteral("COLETA 000045")));

    // a printer chosen by name is not a file
    QPrinter nomeada;
    nomeada.setPrinterName(QStringLiteral("HP"));
    keepPrinterChoice(nomeada);
    EXPECT_TRUE(printerChoice().pdfFile.isEmpty());
    EXPECT_TRUE(chosenPdfFor(QString()).isEmpty());
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u'\n').toStdString();
}
