// The DACTE as a user gets it: PDF and PNG pages read back by outside tools (pdftotext,
// pdfinfo, pdftoppm, zbarimg).
#include "fiscaldocs/cte_mdfe/Assinador.h"
#include "fiscaldocs/cte_mdfe/CTeDacte.h"
#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/cte_mdfe/RenderizadorPaginas.h"
#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "platform/office/Barcode.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/print/TextJob.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv::fiscal;

namespace {

// The 44 digits read as state 35, year and month 1205, CNPJ 11222333000181, model 57, series 001,
// number 000000123, emission type 1, code 00000456 and check digit 3.
const QString kChave = QStringLiteral("35120511222333000181570010000001231000004563");

// Builds an authorised document from the fixture by wrapping it in cteProc with a protocol. The
// environment goes into both the CT-e and the protocol so that they agree. The key is not
// recomputed: with tpEmis 5 it still carries emission digit 1. EXPECT is used because a function
// returning a value cannot use ASSERT.
QString cteAutorizado(const QString &tpAmb = QStringLiteral("2"), const QString &tpEmis = QStringLiteral("1"))
{
    QFile f(QStringLiteral(CV_FISCAL_FIXTURES "/cte_v2.00.xml"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QString cte = QString::fromUtf8(f.readAll());
    // Everything before the root element is dropped, since an XML declaration may not stand inside
    // another element.
    cte = cte.mid(cte.indexOf(QStringLiteral("<CTe")));
    // These replacements match the fixture's exact text and change nothing when it is not found,
    // so the fixture and these strings must be edited together.
    cte.replace(QStringLiteral("<tpAmb>2</tpAmb>"), QStringLiteral("<tpAmb>%1</tpAmb>").arg(tpAmb));
    cte.replace(QStringLiteral("<tpEmis>1</tpEmis>"), QStringLiteral("<tpEmis>%1</tpEmis>").arg(tpEmis));
    // The bar inside the remark is the line delimiter that exportar configures, so the two parts
    // should print on separate lines.
    cte.replace(QStringLiteral("<emit>"), QStringLiteral("<compl><xObs>ENTREGAR NO DOCA 3|FRAGIL</xObs></compl><emit>"));
    return QStringLiteral("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\">") + cte
           + QStringLiteral("<protCTe versao=\"2.00\"><infProt><tpAmb>%1</tpAmb><verAplic>SP-CTE</verAplic><chCTe>%2</chCTe>"
                            "<dhRecbto>2012-05-10T10:31:12</dhRecbto><nProt>135120000012345</nProt>"
                            "<digVal>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</digVal><cStat>100</cStat>"
                            "<xMotivo>Autorizado o uso do CT-e</xMotivo></infProt></protCTe></cteProc>")
                 .arg(tpAmb, kChave);
}

// Adds n earlier paper documents just before the transport mode data, numbered from 2001 on: with
// n = 20 the last is 2020, printed with its series as 1/2020.
QString comDocumentos(QString xml, int n)
{
    QString docs = QStringLiteral("<docAnt><emiDocAnt><CNPJ>44555666000172</CNPJ><IE>1</IE><UF>SP</UF><xNome>X</xNome><idDocAnt>");
    for (int i = 1; i <= n; ++i)
        docs += QStringLiteral("<idDocAntPap><tpDoc>00</tpDoc><serie>1</serie><nDoc>%1</nDoc><dEmi>2012-05-01</dEmi></idDocAntPap>")
                    .arg(2000 + i);
    docs += QStringLiteral("</idDocAnt></emiDocAnt></docAnt>");
    return xml.replace(QStringLiteral("<infModal"), docs + QStringLiteral("<infModal"));
}

// Runs an outside tool for up to 60 seconds and returns its standard output only. A tool that is
// not installed fails the expectation with its name and yields empty text. The exit code is not
// examined, so callers judge by the text.
QString rodar(const QString &programa, const QStringList &argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    EXPECT_TRUE(p.waitForFinished(60000)) << programa.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Every code of one kind ("CODE-128", "QR-Code") zbarimg finds on the pages of a PDF. A page
// is read once: what zbarimg found on it (every kind) serves the next kind asked of the folder.
QStringList codigosDoPdf(const QString &pdf, const QString &pasta, const QString &tipo = QStringLiteral("CODE-128"))
{
    // Static, so it outlives a single test. Size and modification time are part of the key, which
    // keeps a page written later to the same path from being answered with old codes.
    static QHash<QString, QString> lidos;
    // Pages are rendered only into a folder that has none yet. Each PDF therefore needs a folder
    // of its own, or the codes of the earlier one would be returned.
    if (QDir(pasta).entryList({QStringLiteral("pg*.png")}).isEmpty())
        rodar(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("300"), pdf, pasta + QStringLiteral("/pg")});
    QStringList codigos;
    for (const QString &png : QDir(pasta).entryList({QStringLiteral("pg*.png")}, QDir::Files, QDir::Name)) {
        const QString pagina = QDir(pasta).filePath(png);
        const QFileInfo info(pagina);
        const QString chave = pagina + QString::number(info.size()) + info.lastModified().toString(Qt::ISODateWithMs);
        if (!lidos.contains(chave))
            lidos.insert(chave, rodar(QStringLiteral("zbarimg"), {QStringLiteral("-q"), pagina}));
        // zbarimg prints one line per symbol as kind, colon and content; the kind and its colon
        // are cut off.
        for (const QString &linha : lidos.value(chave).split(QLatin1Char('\n')))
            if (linha.startsWith(tipo + QLatin1Char(':')))
                codigos << linha.mid(tipo.size() + 1);
    }
    return codigos;
}

// The fixture in an older layout: the documents carried under the sender (1.04), the road data
// straight in the normal CT-e and the cargo value as vMerc (1.03).
QString naVersao(QString xml, const QString &versao)
{
    if (versao == QStringLiteral("2.00"))
        return xml;
    // This does not touch versaoModal, whose name differs before the equals sign, so the search
    // for the infModal tag further down still finds 2.00.
    xml.replace(QStringLiteral("versao=\"2.00\""), QStringLiteral("versao=\"%1\"").arg(versao));
    const int ini = xml.indexOf(QStringLiteral("<infDoc>")), fim = xml.indexOf(QStringLiteral("</infDoc>"));
    if (ini >= 0 && fim > ini) {
        // The opening tag has 8 characters and the closing one 9: the inner text starts at ini +
        // 8, and the removal runs to fim + 9 so that both tags go with it.
        const QString docs = xml.mid(ini + 8, fim - ini - 8);
        xml.remove(ini, fim + 9 - ini);
        xml.replace(QStringLiteral("</enderReme>"), QStringLiteral("</enderReme>") + docs);
    }
    if (versao == QStringLiteral("1.03")) {
        // Leaving out the opening bracket lets one replacement rename both the start tag and the
        // end tag.
        xml.replace(QStringLiteral("vCarga>"), QStringLiteral("vMerc>"));
        // Only the two wrapper tags are removed, so the road data they enclosed moves up one
        // level.
        xml.replace(QStringLiteral("<infModal versaoModal=\"2.00\">"), QString());
        xml.replace(QStringLiteral("</infModal>"), QString());
    } else {
        xml.replace(QStringLiteral("versaoModal=\"2.00\""), QStringLiteral("versaoModal=\"%1\"").arg(versao));
    }
    return xml;
}

// Invoices carried, as electronic ones with their keys.
QString comNotas(QString xml, int n)
{
    QString docs = QStringLiteral("<infDoc>");
    // Each key is a fixed prefix of 25 digits plus the counter padded to 19, which makes the 44
    // digits of an access key. The third invoice thus ends in 18 zeros and a 3.
    for (int i = 1; i <= n; ++i)
        docs += QStringLiteral("<infNFe><chave>3512054455566600017255001%1</chave></infNFe>").arg(i, 19, 10, QLatin1Char('0'));
    return xml.replace(QStringLiteral("</infCarga>"), QStringLiteral("</infCarga>") + docs + QStringLiteral("</infDoc>"));
}

class DacteImpressaoTest : public ::testing::Test
{
protected:
    // The installation files are laid first, since the mapping that exportar names is read from
    // there. The renderer gets its layouts and then goes to this fixture's own signer, so the
    // tests do not depend on the shared default renderer.
    void SetUp() override
    {
        InstalarArquivosDoCTe();
        RegistrarLayoutsDacte(*renderizador);
        assinador.setRenderizador(renderizador);
        ASSERT_TRUE(saida.isValid());
        // Setting CV_DACTE_MANTER to a non-empty value keeps the output folder after the run, so
        // the pages can be looked at.
        saida.setAutoRemove(qEnvironmentVariableIsEmpty("CV_DACTE_MANTER"));
    }

    // Exports one document and returns the first file the renderer produced, or an empty string
    // when there is none. Tests that expect several files ask the renderer for the whole list
    // afterwards.
    QString exportar(const QString &xml, const QString &extra = {}, const QString &nome = QStringLiteral("dacte.pdf"),
                     const QString &versao = QStringLiteral("2.00"))
    {
        TfdCTeDacte dacte(&assinador, &utilitarios);
        // The parameters are lines of name=value. Both the portrait and the landscape template are
        // named, which leaves the choice to the document. The caller's extra lines come last and
        // must each end with a line break.
        dacte.DefinirParametros(QStringLiteral("ModeloRetrato=Retrato.RTM\nModeloPaisagem=paisagem.rtm\nVersaoManual=") + versao
                                + QStringLiteral("\nLineDelimiter=|\nMappingFileName=")
                                + m_home.path() + QStringLiteral("/Esquemas/") + versao + QStringLiteral("/MappingCte.txt\nSalvarComo=") + saida.filePath(nome)
                                + QLatin1Char('\n') + extra);
        dacte.DefinirXml(xml);
        EXPECT_EQ(dacte.Exportar(), 0);
        return renderizador->arquivosGerados().value(0);
    }

    // Declared first, so the temporary home exists before the signer and the renderer are built
    // and is removed only after they are gone.
    cv::test::TemporaryHome m_home;
    QTemporaryDir saida{QStringLiteral("/tmp/dacte-saida-XXXXXX")};
    Assinador assinador;
    Utilitarios utilitarios;
    // Shared with the signer; the fixture keeps its own pointer to ask which files were generated.
    std::shared_ptr<RenderizadorPaginas> renderizador = std::make_shared<RenderizadorPaginas>();
};

}  // namespace

TEST_F(DacteImpressaoTest, AuthorisedDocumentReadsBackFromThePdf)
{
    const QString pdf = exportar(cteAutorizado());
    ASSERT_TRUE(QFile::exists(pdf));
    // The -layout option keeps text of one printed row on one line, and the final dash sends the
    // result to standard output.
    const QString texto = rodar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const QString &esperado :
         {QStringLiteral("3512 0511 2223 3300 0181 5700 1000 0001 2310 0000 4563"), QStringLiteral("135120000012345"),
          QStringLiteral("TRANSPORTES TESTE LTDA"), QStringLiteral("INDUSTRIA REMETENTE SA"),
          QStringLiteral("COMERCIO DESTINATARIO LTDA"), QStringLiteral("150,00"), QStringLiteral("120"),
          QStringLiteral("SEM VALOR FISCAL"), QStringLiteral("FRAGIL"), QStringLiteral("12345678"), QStringLiteral("RODOVIÁRIO")})
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
    // The delimiter became a line break: the two parts are not on one line.
    EXPECT_FALSE(texto.contains(QStringLiteral("DOCA 3|FRAGIL")));
    // Comparing whole lists also proves that the page carries exactly one Code 128 symbol.
    EXPECT_EQ(codigosDoPdf(pdf, saida.path()), QStringList{kChave});
    // The QR code: the state's query address with the key and the homologation environment.
    EXPECT_EQ(codigosDoPdf(pdf, saida.path(), QStringLiteral("QR-Code")),
              QStringList{QStringLiteral("https://homologacao.nfe.fazenda.sp.gov.br/CTeConsulta/qrCode?chCTe=") + kChave
                          + QStringLiteral("&tpAmb=2")});
    // Sizes are in points, and A4 portrait is 595 by 842. The width may be printed with decimals.
    EXPECT_TRUE(rodar(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 842"))));
}

TEST_F(DacteImpressaoTest, ProductionHasNoWatermarkAndFsDaPrintsItsSecondCode)
{
    const QString producao = rodar(QStringLiteral("pdftotext"), {exportar(cteAutorizado(QStringLiteral("1"))), QStringLiteral("-")});
    EXPECT_FALSE(producao.contains(QStringLiteral("SEM VALOR FISCAL")));

    const QString pdf = exportar(cteAutorizado(QStringLiteral("1"), QStringLiteral("5")), {}, QStringLiteral("fsda.pdf"));
    // The second PDF gets its own folder because codigosDoPdf does not render into one that
    // already holds pages.
    QDir().mkpath(saida.filePath(QStringLiteral("fsda")));
    const QStringList codigos = codigosDoPdf(pdf, saida.filePath(QStringLiteral("fsda")));
    // Fatal, because the lines below take the first and last entries of the list.
    ASSERT_EQ(codigos.size(), 2) << codigos.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(codigos.contains(kChave));
    // The order in which the symbols are read is not relied on: whichever is not the access key is
    // the additional code.
    const QString adicional = codigos.first() == kChave ? codigos.last() : codigos.first();
    EXPECT_EQ(adicional.size(), 36);
    // The additional code opens with state 35 followed by emission type 5.
    EXPECT_TRUE(adicional.startsWith(QStringLiteral("355")));
    EXPECT_TRUE(rodar(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).contains(QStringLiteral("Contingência")));
}

TEST_F(DacteImpressaoTest, TwentyEarlierDocumentsPrintAContinuationPage)
{
    // Twenty documents number from 2001 to 2020, more than the first page holds. The last one has
    // to show up on page two, while 2008 must not be repeated there.
    const QString pdf = exportar(comDocumentos(cteAutorizado(), 20));
    EXPECT_TRUE(rodar(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));
    // The options -f 2 and -l 2 limit the text to the second page, so a match cannot come from the
    // first.
    const QString pagina2 = rodar(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(pagina2.contains(QStringLiteral("CONTINUAÇÃO")));
    EXPECT_TRUE(pagina2.contains(QStringLiteral("1/2020")));
    EXPECT_FALSE(pagina2.contains(QStringLiteral("1/2008\n")));
    EXPECT_TRUE(pagina2.contains(QStringLiteral("2 de 2")));
}

TEST_F(DacteImpressaoTest, LandscapeTemplateAndPngPages)
{
    QString xml = cteAutorizado();
    // The orientation is taken from tpImp: exportar names both templates, and the value 2 selects
    // the landscape one.
    xml.replace(QStringLiteral("<tpImp>1</tpImp>"), QStringLiteral("<tpImp>2</tpImp>"));
    const QString pdf = exportar(xml);
    EXPECT_TRUE(rodar(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Page size:\\s+842(\\.\\d+)? x 595"))));
    EXPECT_EQ(codigosDoPdf(pdf, saida.path()), QStringList{kChave});

    // Format 2 writes images, one file per page, with the page number placed before the extension:
    // paginas.png gives paginas_1.png for the first page.
    exportar(comDocumentos(cteAutorizado(), 20), QStringLiteral("FormatoExportacao=2\n"), QStringLiteral("paginas.png"));
    const QStringList pngs = renderizador->arquivosGerados();
    ASSERT_EQ(pngs.size(), 2);
    EXPECT_TRUE(pngs[0].endsWith(QStringLiteral("paginas_1.png")));
    // The exported image is read directly, without the pdftoppm step, so the renderer's own
    // resolution has to be good enough for both symbols.
    const QString lido = rodar(QStringLiteral("zbarimg"), {QStringLiteral("-q"), pngs[0]});
    EXPECT_TRUE(lido.contains(QStringLiteral("CODE-128:") + kChave)) << lido.toStdString();
    EXPECT_TRUE(lido.contains(QStringLiteral("QR-Code:https://homologacao.nfe.fazenda.sp.gov.br/"))) << lido.toStdString();
}

TEST_F(DacteImpressaoTest, DesignWritesTheDataBesideTheTemplateAndPreviews)
{
    int previstas = 0;
    // Both hooks outlive this test and capture its locals by reference. The earlier hooks are kept
    // here and put back as soon as the two calls are done, before previstas and mensagem go out of
    // scope. The calls in between use EXPECT, so a failed check still reaches the restoring lines.
    auto antesPreview = cv::print::setPagePreviewHook([&](const cv::print::PageDocument &d) { previstas += int(d.pages.size()); });
    QString mensagem;
    auto antesMensagem = cv::print::setPrintMessageHook([&](const QString &m) { mensagem = m; });
    TfdCTeDacte dacte(&assinador, &utilitarios);
    // The template path belongs to another machine. Only its base name counts: retrato.rtm leads
    // to Templates/retrato.json under the installation.
    dacte.DefinirParametros(QStringLiteral("ModeloRetrato=C:\\Modelos\\retrato.rtm\nVersaoManual=2.00\nMappingFileName=") + m_home.path()
                            + QStringLiteral("/Esquemas/2.00/MappingCte.txt\n"));
    dacte.DefinirXml(cteAutorizado());
    EXPECT_EQ(dacte.Editar(), 0);
    EXPECT_EQ(dacte.Visualizar(), 0);
    cv::print::setPagePreviewHook(antesPreview);
    cv::print::setPrintMessageHook(antesMensagem);
    // The hook adds up the pages of Editar and Visualizar together.
    EXPECT_EQ(previstas, 2);
    const QString dados = m_home.path() + QStringLiteral("/Templates/retrato.json");
    QFile f(dados);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("[{\"Name\":\"cteProc\""));
    EXPECT_TRUE(mensagem.contains(QStringLiteral("retrato.json")));

    // A template no layout answers to fails as the printer's exception.
    dacte.DefinirParametros(QStringLiteral("ArquivoRtm=outro.rtm\nModeloRetrato=r\nVersaoManual=2.00\nMappingFileName=") + m_home.path()
                            + QStringLiteral("/Esquemas/2.00/MappingCte.txt\n"));
    // The XML set earlier is still in the object, so only the parameters were replaced. The
    // failure therefore comes from the template name and not from an absent document.
    EXPECT_THROW(dacte.Imprimir(), EfdCTeException);
}

TEST_F(DacteImpressaoTest, SignersWithoutTheirOwnRendererUseTheInstalledOne)
{
    Assinador semRenderizador;
    semRenderizador.printSettings().modelo = QStringLiteral("nenhum.rtm");
    semRenderizador.printSettings().salvarComo = saida.filePath(QStringLiteral("x.pdf"));
    // Installs the default renderer used by signers that were given none. A second call must
    // return the very same object, as the next line checks by address.
    RenderizadorPaginas &padrao = InstalarRenderizadorDePaginas();
    EXPECT_EQ(&padrao, &InstalarRenderizadorDePaginas());
    try {
        semRenderizador.ExportReport();
        ADD_FAILURE() << "sem exceção";
    } catch (const AssinadorError &e) {
        // The installed renderer answered: it knows no such template.
        EXPECT_TRUE(e.message().contains(QStringLiteral("nenhum.rtm"))) << e.message().toStdString();
    }
    // The default is shared by the signers of the whole process, so it is cleared to leave nothing
    // behind for the tests that follow.
    Assinador::setRenderizadorPadrao(nullptr);
}

TEST_F(DacteImpressaoTest, EveryLayoutVersionAndOrientationReadsBackWithItsCodes)
{
    const QString qr = QStringLiteral("https://homologacao.nfe.fazenda.sp.gov.br/CTeConsulta/qrCode?chCTe=") + kChave
                       + QStringLiteral("&tpAmb=2");
    // The last two numbers are the invoices added and the pages expected, so a change to how many
    // rows a layout holds has to be followed here.
    const struct {
        const char *caso, *versao;
        bool paisagem;
        int notas, paginas;
    } casos[] = {
        {"2.00 portrait", "2.00", false, 3, 1},
        {"2.00 landscape", "2.00", true, 3, 1},
        {"1.04", "1.04", false, 3, 1},
        {"1.03", "1.03", false, 0, 1},
        {"forty invoices continue on two more pages", "2.00", false, 40, 3},
    };
    // The key's bar code is Code 128 in set C all along: start, 22 digit pairs, check, stop.
    EXPECT_EQ(cv::office::encodeBarcode(cv::office::BarcodeKind::Code128, kChave).size.width(), 11 + 22 * 11 + 11 + 13);
    int n = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        QString xml = comNotas(cteAutorizado(), c.notas);
        if (c.paisagem)
            xml.replace(QStringLiteral("<tpImp>1</tpImp>"), QStringLiteral("<tpImp>2</tpImp>"));
        // Converted last, because the move to an older layout has to carry along the invoice block
        // that comNotas inserted.
        xml = naVersao(xml, QLatin1String(c.versao));
        // The running number gives every case its own PDF and its own page folder, so no case
        // reads the pages of another.
        const QString nome = QStringLiteral("v%1").arg(++n);
        const QString pdf = exportar(xml, {}, nome + QStringLiteral(".pdf"), QLatin1String(c.versao));
        ASSERT_TRUE(QFile::exists(pdf));
        const QString info = rodar(QStringLiteral("pdfinfo"), {pdf});
        // The pattern ends at the line break so that an expected 1 does not match a count such as
        // 10.
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(c.paginas)))) << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression(c.paisagem ? QStringLiteral("Page size:\\s+842(\\.\\d+)? x 595")
                                                                : QStringLiteral("Page size:\\s+595(\\.\\d+)? x 842"))));
        const QString texto = rodar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        for (const QString &esperado :
             {QStringLiteral("3512 0511 2223 3300 0181 5700 1000 0001 2310 0000 4563"), QStringLiteral("135120000012345 - 10/05/2012 10:31:12"),
              QStringLiteral("TRANSPORTES TESTE LTDA"), QStringLiteral("INDUSTRIA REMETENTE SA"), QStringLiteral("COMERCIO DESTINATARIO LTDA"),
              QStringLiteral("5.000,00"), QStringLiteral("150,00"), QStringLiteral("SEM VALOR FISCAL"), QStringLiteral("PECAS"),
              QStringLiteral("5353 - PRESTACAO DE SERVICO DE TRANSPORTE")})
            EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
        const QStringList numero = texto.split(QLatin1Char('\n')).filter(QStringLiteral("57 "));
        // Looks for one row with model 57, series 1, number 123 and the page mark, for instance "1
        // de 3" for forty invoices. The candidate lines are filtered first so that a failure
        // prints just those.
        EXPECT_FALSE(numero.filter(QRegularExpression(QStringLiteral("57\\s+1\\s+123\\s+1 de %1").arg(c.paginas))).isEmpty())
            << numero.join(QLatin1Char('\n')).toStdString();
        // The last key added is the one checked, as it is the first to be lost if the list of
        // invoices were cut short.
        if (c.notas)
            EXPECT_TRUE(texto.contains(QStringLiteral("CHAVE: 3512054455566600017255001%1").arg(c.notas, 19, 10, QLatin1Char('0'))));
        const QString pasta = saida.filePath(nome);
        QDir().mkpath(pasta);
        // QStringList(n, value) holds the value n times: each page, continuation pages included,
        // must carry exactly one bar code and one QR code, both with the content of the first
        // page.
        EXPECT_EQ(codigosDoPdf(pdf, pasta), QStringList(c.paginas, kChave));
        EXPECT_EQ(codigosDoPdf(pdf, pasta, QStringLiteral("QR-Code")), QStringList(c.paginas, qr));
    }
}
