// The DAMDFE as a user gets it: an MDF-e authorised by the fake tax authority printed through
// the component, and the pages read back by outside tools (pdftotext, pdfinfo, pdftoppm,
// zbarimg).
#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/cte_mdfe/MDFe.h"
#include "fiscaldocs/cte_mdfe/MDFeDamdfe.h"
#include "fiscaldocs/cte_mdfe/RenderizadorPaginas.h"
#include "fiscaldocs/cte_mdfe/tests/MDFeDeTeste.h"
#include "fiscaldocs/cte_mdfe/tests/SefazEnvelopes.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "tests/support/LeituraDoPdf.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv::fiscal;
using namespace cv::fiscal::mdfe;
using cv::fiscal::test::MDFeDeTeste;
using cv::fiscal::test::kChaveMDFeDeTeste;
using cv::test::FakeSefaz;

namespace {

// A tool that does not start or does not end within 60 seconds marks the test as failed but does
// not stop it. The caller then gets whatever output there was, often an empty string, and its own
// checks fail on that text too.
QString rodarDamdfe(const QString &programa, const QStringList &argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    EXPECT_TRUE(p.waitForFinished(60000)) << programa.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Callers number pages from 1. The default 0 is used by the tests whose PDF has a single page.
QString textoDoPdf(const QString &pdf, int pagina = 0) { return cv::test::textoDaPaginaDoPdf(pdf, pagina); }

// Every code zbarimg finds on the pages of a PDF, its data alone.
QStringList codigosDoDamdfe(const QString &pdf, const QString &pasta)
{
    // zbarimg prints one line per code as type, colon, data. Taking section 1 to the end drops the
    // type only, so "CODE-128:3512" gives "3512" and a colon inside the data would survive.
    QStringList codigos;
    for (const QString &linha : cv::test::codigosLidosNoPdf(pdf, pasta, 300))
        codigos << linha.section(QLatin1Char(':'), 1);
    return codigos;
}

QString tamanhoDaPagina(const QString &pdf)
{
    // Only the whole points are kept: "Page size: 595.32 x 842.04 pts" gives "595x842". Without a
    // match both captures are empty and the result is "x", which equals no expected size.
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+(\\d+)(\\.\\d+)? x (\\d+)")).match(rodarDamdfe(QStringLiteral("pdfinfo"), {pdf}));
    return m.captured(1) + QLatin1Char('x') + m.captured(3);
}

int paginasDoPdf(const QString &pdf)
{
    // Without a "Pages:" line the capture is empty and toInt() gives 0, so a PDF that pdfinfo
    // cannot read fails the page count checks.
    return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(rodarDamdfe(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

// Every test gets a fresh home, output folder, component and renderer. Members are built in the
// order they are declared and destroyed in reverse, so m_home exists before mdfe is built and is
// still there when mdfe goes away.
class DamdfeImpressaoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstalarArquivosDoCTe();
        // The layouts are registered on the renderer before the component receives it. The two
        // template names set below are what an export falls back on when its parameters name no
        // template.
        RegistrarLayoutsDamdfe(*renderizador);
        mdfe.ObterAssinador().setRenderizador(renderizador);
        mdfe.DAMDFESettings().ModeloRetrato = QStringLiteral("damdfe_retrato.rtm");
        mdfe.DAMDFESettings().ModeloPaisagem = QStringLiteral("damdfe_paisagem.rtm");
        ASSERT_TRUE(saida.isValid());
        // Setting CV_DAMDFE_MANTER to a non-empty value keeps the output folder after the run, so
        // that the PDFs can be opened and looked at.
        saida.setAutoRemove(qEnvironmentVariableIsEmpty("CV_DAMDFE_MANTER"));
    }
    // The log folder is set through a free function and not on mdfe, so it does not go away with
    // the fixture. It is put back to empty after each test.
    void TearDown() override { DefinirPastaDoLogDeExcecaoMDFe({}); }

    // The printer's own export, with the component's parameter lines and a save-as file.
    QString exportar(const QString &xml, const QString &nome, const QString &extra = {})
    {
        // The parameter lines have to be assembled before they are joined and handed over, and
        // both the parameters and the XML must be set before Exportar(). The extra text comes last
        // and has to be made of whole lines, each with its own line break.
        mdfe.MontarParametrosDamdfe();
        mdfe.Damdfe().DefinirParametros(mdfe.ParametrosDamdfe().join(QLatin1Char('\n')) + QStringLiteral("\nSalvarComo=")
                                        + saida.filePath(nome) + QLatin1Char('\n') + extra);
        mdfe.Damdfe().DefinirXml(xml);
        mdfe.Damdfe().Exportar();
        // An export that produced nothing returns an empty string. The landscape test exports
        // twice with the same renderer, so the first entry has to be the file of the latest export
        // and not of an earlier one.
        return renderizador->arquivosGerados().value(0);
    }

    cv::test::TemporaryHome m_home;
    QTemporaryDir saida{QStringLiteral("/tmp/damdfe-saida-XXXXXX")};
    TfdMDFe mdfe;
    // Shared with the component's printing side, so the tests can ask this same object which files
    // it generated.
    std::shared_ptr<RenderizadorPaginas> renderizador = std::make_shared<RenderizadorPaginas>();
};

}  // namespace

// Follows one manifest the whole way: signed, sent, its receipt queried, the authorised XML read
// back from disk, printed into a captured page model, and that model exported to a PDF which the
// outside tools read.
TEST_F(DamdfeImpressaoTest, ManifestAuthorisedByTheAuthorityPrintsWithItsKeyProtocolVehicleAndDocuments)
{
    // Authorised through the component, as the manifest screens do it.
    FakeSefaz sefaz;
    // The receipt is queried only once below, so the answer must be ready at the first query.
    sefaz.setPendingQueries(0);
    const QDir h(m_home.path());
    ASSERT_TRUE(h.mkpath(QStringLiteral("Certificados")));
    ASSERT_TRUE(QFile::copy(cv::test::testPki().caPem, h.filePath(QStringLiteral("Certificados/ac-confiaveis.pem"))));
    sefaz.writeMdfeServerList(h.filePath(QStringLiteral("servidoresHom.ini")), {QStringLiteral("SP")});
    mdfe.CNPJ = QStringLiteral("11222333000181");
    mdfe.UF = QStringLiteral("SP");
    mdfe.SetArquivoServidoresHom(QStringLiteral("servidoresHom.ini"));
    // Both environments read the list written for the fake authority, so neither setting leads to
    // another server.
    mdfe.SetArquivoServidoresProd(QStringLiteral("servidoresHom.ini"));
    // The folder is given with a Windows separator, yet the file is opened below under "/XML/" in
    // the home folder. The component has to translate the backslash for the test to find it.
    mdfe.SetDiretorioXmlDestinatario(QStringLiteral("XML\\"));
    mdfe.NomeCertificado = cv::test::testPki().validP12;
    mdfe.PinCode = cv::test::testPki().password;
    MDFeDeTeste documento;
    documento.ctes = 3;
    documento.infCpl = QStringLiteral("ENTREGAR NA DOCA 3|CARGA FRAGIL");
    QString assinado, retorno, recibo;
    // Each step feeds the next: the signed text is sent, and the receipt number in that answer is
    // what gets queried. The last answer is used only as the message if no file was saved.
    mdfe.AssinarMDFe(documento.mdfe(), assinado);
    mdfe.EnviarMDFe(QStringLiteral("0001"), assinado, retorno);
    mdfe.ConsultarReciboMDFe(cv::test::sefaz::tag(retorno, QStringLiteral("nRec")), recibo);
    QFile arquivo(m_home.path() + QStringLiteral("/XML/") + kChaveMDFeDeTeste + QStringLiteral("-mdfe.xml"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << recibo.toStdString();
    const QString destinatario = QString::fromUtf8(arquivo.readAll());
    const QString protocolo = cv::test::sefaz::tag(destinatario, QStringLiteral("nProt"));
    // The length check also protects the search further down: an empty protocol would be
    // "contained" in any text and the check on the page would pass without proving anything.
    ASSERT_EQ(protocolo.size(), 15);

    // Printed through the component: two copies on the named printer.
    cv::print::PageDocument impresso;
    QString impressora;
    // The hook takes the place of a real printer and keeps a copy of the pages. It captures locals
    // by reference, so the former hook must be put back before this test returns.
    auto antes = cv::print::setPagePrintHook([&](const cv::print::PageDocument &d, const QString &nome) {
        impresso = d;
        impressora = nome;
        return true;
    });
    mdfe.DAMDFESettings().QtdeCopias = 2;
    mdfe.ImprimirMDFe(destinatario, {}, QStringLiteral("Laser 1"));
    cv::print::setPagePrintHook(antes);
    EXPECT_EQ(impressora, QStringLiteral("Laser 1"));
    // Copies are a setting of the print job and not repeated pages: two copies still mean one page
    // in the model.
    EXPECT_EQ(impresso.setup.copies, 2);
    ASSERT_EQ(impresso.pages.size(), 1);

    const QString pdf = cv::print::exportPdf(impresso, saida.filePath(QStringLiteral("autorizado.pdf")));
    ASSERT_FALSE(pdf.isEmpty());
    // A4 portrait in points.
    EXPECT_EQ(tamanhoDaPagina(pdf), QStringLiteral("595x842"));
    const QString texto = textoDoPdf(pdf);
    // This text is not simplified first, so each value must come out of the page in one piece,
    // with its mask and Brazilian number format.
    QStringList esperados{ChaveEmGrupos(kChaveMDFeDeTeste), protocolo, QStringLiteral("ABC1234"), QStringLiteral("XYZ9876"),
                          QStringLiteral("JOSE DA SILVA"), QStringLiteral("123.456.789-09"), QStringLiteral("123456789012"),
                          QStringLiteral("TRANSPORTES TESTE LTDA"), QStringLiteral("11.222.333/0001-81"), QStringLiteral("SAO PAULO"),
                          QStringLiteral("CAMPINAS"), QStringLiteral("5.000,00"), QStringLiteral("120,0000"), QStringLiteral("1/1")};
    for (int i = 1; i <= documento.ctes; ++i)
        esperados << MDFeDeTeste::chaveCTe(i);
    for (const QString &e : esperados)
        EXPECT_TRUE(texto.contains(e)) << e.toStdString() << "\n" << texto.toStdString();
    // The delimiter became a line break.
    EXPECT_FALSE(texto.contains(QStringLiteral("DOCA 3|CARGA")));
    // At least one real line break must stand between the two phrases; blanks around it do not
    // matter.
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("ENTREGAR NA DOCA 3\\s*\\n\\s*CARGA FRAGIL"))));
    EXPECT_EQ(codigosDoDamdfe(pdf, saida.filePath(QStringLiteral("autorizado"))), QStringList{kChaveMDFeDeTeste});
}

TEST_F(DamdfeImpressaoTest, SixtyCTeKeysContinueOnASecondPage)
{
    MDFeDeTeste documento;
    documento.ctes = 60;
    const QString pdf = exportar(documento.autorizado(), QStringLiteral("sessenta.pdf"));
    // Fatal, because the checks below read pages one and two separately.
    ASSERT_EQ(paginasDoPdf(pdf), 2);
    const QString primeira = textoDoPdf(pdf, 1), segunda = textoDoPdf(pdf, 2);
    EXPECT_TRUE(primeira.contains(QStringLiteral("1/2")));
    EXPECT_TRUE(segunda.contains(QStringLiteral("2/2")));
    EXPECT_TRUE(segunda.contains(QStringLiteral("CONTINUAÇÃO - DOCUMENTOS VINCULADOS")));
    EXPECT_TRUE(segunda.contains(ChaveEmGrupos(kChaveMDFeDeTeste)));
    // Each key once, in order: what page one holds does not come again.
    for (int i = 1; i <= 60; ++i)
        EXPECT_EQ(int(primeira.contains(MDFeDeTeste::chaveCTe(i))) + int(segunda.contains(MDFeDeTeste::chaveCTe(i))), 1) << i;
    // The sum above is 0 for a lost key and 2 for one repeated across the break, but it would also
    // be 1 with every key on the same page. The first and last keys pin down that the list really
    // runs from one page to the next.
    EXPECT_TRUE(primeira.contains(MDFeDeTeste::chaveCTe(1)));
    EXPECT_TRUE(segunda.contains(MDFeDeTeste::chaveCTe(60)));
    // Both pages carry the key as a bar code.
    EXPECT_EQ(codigosDoDamdfe(pdf, saida.filePath(QStringLiteral("sessenta"))), (QStringList{kChaveMDFeDeTeste, kChaveMDFeDeTeste}));
}

TEST_F(DamdfeImpressaoTest, LandscapeTemplateAndContingencyPhrase)
{
    MDFeDeTeste contingencia;
    // This emission type makes the contingency phrases appear. The document is printed without
    // having been sent, so the protocol heading must be absent.
    contingencia.tpEmis = QStringLiteral("2");
    // The template name differs from the configured one in folder and letter case and must still
    // select the landscape layout.
    const QString pdf = exportar(contingencia.lote(), QStringLiteral("paisagem.pdf"), QStringLiteral("ArquivoRtm=Modelos\\DAMDFE_Paisagem.RTM\n"));
    EXPECT_EQ(tamanhoDaPagina(pdf), QStringLiteral("842x595"));
    EXPECT_EQ(paginasDoPdf(pdf), 1);
    // Runs of blanks and line breaks become one blank, so a phrase that wraps on the page can
    // still be matched whole.
    const QString texto = textoDoPdf(pdf).simplified();
    EXPECT_TRUE(texto.contains(QStringLiteral("EMISSÃO EM CONTINGÊNCIA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Impressão em contingência. Obrigatória a autorização em 24 horas após esta impressão.")))
        << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO")));
    EXPECT_EQ(codigosDoDamdfe(pdf, saida.filePath(QStringLiteral("paisagem"))), QStringList{kChaveMDFeDeTeste});

    // Orientation is always sent as portrait: without a template of its own the portrait one prints.
    EXPECT_EQ(tamanhoDaPagina(exportar(contingencia.lote(), QStringLiteral("retrato.pdf"))), QStringLiteral("595x842"));
}

TEST_F(DamdfeImpressaoTest, IssuerLogoIsDrawnAndPreviewShowsThePages)
{
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    ASSERT_TRUE(logo.save(m_home.path() + QStringLiteral("/logo.png")));
    // A bare file name, which has to be found in the home folder where the image was just saved.
    mdfe.DAMDFESettings().LogotipoEmitente = QStringLiteral("logo.png");
    int imagens = 0, paginas = 0;
    auto antes = cv::print::setPagePreviewHook([&](const cv::print::PageDocument &d) {
        paginas += int(d.pages.size());
        // value(0) gives an empty page when there is none, so the count stays 0 instead of reading
        // out of range. An image item counts only if its picture was really loaded.
        for (const cv::print::PageItem &i : d.pages.value(0).items)
            imagens += i.kind == cv::print::PageItem::Kind::Image && !i.image.isNull();
    });
    mdfe.VisualizarMDFe(MDFeDeTeste().autorizado());
    cv::print::setPagePreviewHook(antes);
    // Pages add up over the calls of the hook, so a second preview of the same document would show
    // here as 2.
    EXPECT_EQ(paginas, 1);
    EXPECT_EQ(imagens, 1);
}
