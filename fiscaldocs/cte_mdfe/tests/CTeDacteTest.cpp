/*
 * Runs TfdCTeDacte from its parameters and XML to the renderer, with a renderer that records its
 * settings instead of drawing. The tests start from one CT-e fixture, change it by text
 * replacement, hand it over with a key=value parameter text and call Exportar or Imprimir. Results
 * are then read from two places: the report datasets, which the component keeps on request, and
 * the PrintSettings given to the renderer. Detail datasets follow the current row of cteProc, so a
 * test positions that dataset before it reads a detail. The failure test also reads the exception
 * log under the temporary home.
 */
#include "fiscaldocs/cte_mdfe/Assinador.h"
#include "fiscaldocs/cte_mdfe/CTeDacte.h"
#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"
#include "platform/data/ClientDataSet.h"
#include "tests/support/TestEnv.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <clocale>

using namespace cv::fiscal;
using cv::data::ClientDataSet;

namespace {

// Takes the renderer's place: each operation keeps a copy of the settings and its own name, and
// draws nothing. A later call overwrites both, so a test sees the last one.
struct RenderizadorDeTeste : RenderizadorRelatorio
{
    PrintSettings recebido;
    QString operacao;
    void imprimir(const PrintSettings &s) override { recebido = s, operacao = QStringLiteral("imprimir"); }
    void visualizar(const PrintSettings &s) override { recebido = s, operacao = QStringLiteral("visualizar"); }
    void editarModelo(const PrintSettings &s) override { recebido = s, operacao = QStringLiteral("editar"); }
    void exportar(const PrintSettings &s) override { recebido = s, operacao = QStringLiteral("exportar"); }
};

// Returns the fixture from its first CTe tag on, which cuts off an XML declaration or other text
// ahead of it. Callers can then place the result inside enviCTe or cteProc, where a declaration in
// the middle would not be well-formed.
QString cteDeTeste()
{
    QFile f(QStringLiteral(CV_FISCAL_FIXTURES "/cte_v2.00.xml"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QString xml = QString::fromUtf8(f.readAll());
    return xml.mid(xml.indexOf(QStringLiteral("<CTe")));
}

// Swaps the whole run of infQ elements for the given text, from the first opening tag to the last
// closing one; 7 is the length of the closing tag. Whatever stands between them goes too, and the
// document must already hold an infQ.
QString comInfQ(QString xml, const QString &infQ)
{
    const auto a = xml.indexOf(QStringLiteral("<infQ>"));
    const auto b = xml.lastIndexOf(QStringLiteral("</infQ>")) + 7;
    return xml.replace(a, b - a, infQ);
}

// The three texts are set in one arg call, so a percent sign inside a value is not taken for a
// further placeholder.
QString infQ(const char *unidade, const char *medida, const char *quantidade)
{
    return QStringLiteral("<infQ><cUnid>%1</cUnid><tpMed>%2</tpMed><qCarga>%3</qCarga></infQ>")
        .arg(QLatin1String(unidade), QLatin1String(medida), QLatin1String(quantidade));
}

// Adds one earlier issuer with the asked number of paper documents, ahead of infModal. Odd
// positions get type 07 and even ones 00, and the numbers run from 1001: three documents give
// 07/1001, 00/1002 and 07/1003. The paging test relies on this order and these numbers.
QString comDocumentosAnteriores(QString xml, int quantidade)
{
    QString docs = QStringLiteral("<docAnt><emiDocAnt><CNPJ>44555666000172</CNPJ><IE>222333444555</IE><UF>SP</UF>"
                                  "<xNome>EMISSOR ANTERIOR</xNome><idDocAnt>");
    for (int i = 1; i <= quantidade; ++i)
        docs += QStringLiteral("<idDocAntPap><tpDoc>%1</tpDoc><serie>1</serie><nDoc>%2</nDoc><dEmi>2012-05-01</dEmi></idDocAntPap>")
                    .arg(i % 2 == 0 ? QStringLiteral("00") : QStringLiteral("07"))
                    .arg(1000 + i);
    docs += QStringLiteral("</idDocAnt></emiDocAnt></docAnt>");
    return xml.replace(QStringLiteral("<infModal"), docs + QStringLiteral("<infModal"));
}

// Gives each test its own temporary home with the CT-e files installed, and an Assinador wired to
// the recording renderer.
class CTeDacteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstalarArquivosDoCTe();
        assinador.setRenderizador(renderizador);
    }

    // extra goes last, after a finished line, so its entries need no leading line break. Both
    // templates are set, which leaves the choice between them to the document's print type.
    QString parametros(const QString &versao, const QString &extra = {}) const
    {
        return QStringLiteral("ModeloRetrato=retrato.rtm\nModeloPaisagem=paisagem.rtm\nVersaoManual=") + versao
               + QStringLiteral("\nMappingFileName=") + m_home.path() + QStringLiteral("/Esquemas/") + versao
               + QStringLiteral("/MappingCte.txt\n") + extra;
    }

    // Runs an export and keeps the datasets for reading.
    void exportar(TfdCTeDacte &dacte, const QString &versao, const QString &xml, const QString &extra = {})
    {
        // Set before Exportar, since the datasets are read after that call has returned. Exportar
        // reports success as 0; the check is an EXPECT, so after a failed export the test still
        // goes on.
        dacte.ManterDados = true;
        dacte.DefinirParametros(parametros(versao, extra));
        dacte.DefinirXml(xml);
        EXPECT_EQ(dacte.Exportar(), 0);
    }

    // Finds a report dataset by its exact, case-sensitive object name. An unknown name records a
    // failure and gives null, so callers must pass names the report has.
    static ClientDataSet *ds(TfdCTeDacte &dacte, const QString &nome)
    {
        for (ClientDataSet *d : dacte.DataSetsDoRelatorio())
            if (d->objectName() == nome)
                return d;
        ADD_FAILURE() << "sem " << nome.toStdString();
        return nullptr;
    }

    // Collects one column from the rows the dataset shows at present, which for a detail are those
    // of the current cteProc row. The walk moves the cursor and leaves it at the end.
    static QStringList coluna(ClientDataSet *d, const QString &campo)
    {
        QStringList r;
        if (d->recordCount() == 0)
            return r;
        for (d->first(); !d->eof(); d->next())
            r << d->fieldByName(campo)->asString();
        return r;
    }

    // Declared first, so the temporary home exists before the objects below are built and is
    // destroyed after them.
    cv::test::TemporaryHome m_home;
    Assinador assinador;
    Utilitarios utilitarios;
    // The test keeps its own pointer, to read the recorded settings after the export.
    std::shared_ptr<RenderizadorDeTeste> renderizador = std::make_shared<RenderizadorDeTeste>();
};

}  // namespace

TEST_F(CTeDacteTest, BatchWithoutProtocolGivesOneTotalsRowPerDocument)
{
    // Units 02 and 01 both feed PESO BRUTO, with 02 counted a thousandfold: 2.0000 x 1000 +
    // 500.0000 = 2500. Unit 00 goes to the cubage and 03 to the volumes.
    const QString um = comInfQ(cteDeTeste(), infQ("02", "PESO BRUTO", "2.0000") + infQ("01", "PESO BRUTO", "500.0000")
                                                 + infQ("00", "M3", "1.5") + infQ("03", "UNIDADE", "7"));
    // This document has PESO AFERIDO alone, so its other totals are expected as 0 and not as empty
    // text.
    QString dois = comInfQ(cteDeTeste(), infQ("01", "PESO AFERIDO", "10.25"));
    dois.replace(QStringLiteral("<nCT>123</nCT>"), QStringLiteral("<nCT>124</nCT>"));
    const QString lote = QStringLiteral("<enviCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"><idLote>1</idLote>")
                         + um + dois + QStringLiteral("</enviCTe>");
    TfdCTeDacte dacte(&assinador, &utilitarios);
    exportar(dacte, QStringLiteral("2.00"), lote);
    EXPECT_EQ(renderizador->operacao, QStringLiteral("exportar"));

    ClientDataSet *raiz = ds(dacte, QStringLiteral("cteProc"));
    ASSERT_EQ(raiz->recordCount(), 2);
    ClientDataSet *calc = ds(dacte, QStringLiteral("InfQCalc"));
    QStringList bruto, aferido, cubagem, volumes;
    // Each step of the master must bring the detail to that document's single totals row. A broken
    // link would show as another count or as the other document's figures.
    for (raiz->first(); !raiz->eof(); raiz->next()) {
        EXPECT_EQ(calc->recordCount(), 1);
        bruto << calc->fieldByName(QStringLiteral("PesoBrutoInfQ"))->asString();
        aferido << calc->fieldByName(QStringLiteral("PesoAferidoInfQ"))->asString();
        cubagem << calc->fieldByName(QStringLiteral("CubagemInfQ"))->asString();
        volumes << calc->fieldByName(QStringLiteral("QtdeVolumesInfQ"))->asString();
    }
    EXPECT_EQ(bruto, (QStringList{QStringLiteral("2500"), QStringLiteral("0")}));
    EXPECT_EQ(aferido, (QStringList{QStringLiteral("0"), QStringLiteral("10.25")}));
    EXPECT_EQ(cubagem, (QStringList{QStringLiteral("1.5"), QStringLiteral("0")}));
    EXPECT_EQ(volumes, (QStringList{QStringLiteral("7"), QStringLiteral("0")}));

    // The report data is the contract with the renderer: one element per top-level dataset.
    const QJsonArray json = QJsonDocument::fromJson(renderizador->recebido.dadosRelatorio.toUtf8()).array();
    // Text that is not a JSON array also ends up empty here, so the test stops before json[0] is
    // used.
    ASSERT_FALSE(json.isEmpty());
    EXPECT_EQ(json[0].toObject()[QStringLiteral("Name")].toString(), QStringLiteral("cteProc"));
    EXPECT_EQ(json[0].toObject()[QStringLiteral("Items")].toArray().size(), 2);
    // Both templates are configured; the fixture's print type 1 picks the portrait one.
    EXPECT_EQ(renderizador->recebido.modelo, QStringLiteral("retrato.rtm"));
}

TEST_F(CTeDacteTest, QuantityWithPointReadAsDecimalUnderCommaLocale)
{
    // A workstation whose decimal separator is the comma must still read "2.5" as two and a half.
    const char *antes = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because the text setlocale returns may be overwritten by the next call.
    const std::string salvo = antes ? antes : "C";
    // Either locale has a comma as its decimal separator. If neither is installed, the C locale
    // stays as it was and Qt's default alone changes.
    const bool trocou = std::setlocale(LC_NUMERIC, "pt_BR.UTF-8") || std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // Qt's default locale is separate from the C one, so both are switched.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    TfdCTeDacte dacte(&assinador, &utilitarios);
    exportar(dacte, QStringLiteral("2.00"), comInfQ(cteDeTeste(), infQ("02", "PESO BRUTO", "2.5")));
    // Both settings are process-wide and would otherwise carry over into later tests.
    QLocale::setDefault(QLocale::c());
    if (trocou)
        std::setlocale(LC_NUMERIC, salvo.c_str());
    // 2.5 in unit 02 gives 2500. A parser that stopped at the point would read 2 and give 2000.
    EXPECT_EQ(coluna(ds(dacte, QStringLiteral("InfQCalc")), QStringLiteral("PesoBrutoInfQ")), QStringList{QStringLiteral("2500")});
}

TEST_F(CTeDacteTest, EarlierDocumentsKeepAPageAndContinue)
{
    struct Caso
    {
        const char *versao;
        int documentos, naPagina, naContinuacao;
    };
    // The page holds 12 rows in layout 1.03 and 8 in 2.00: 15 splits into 12 + 3, 20 into 8 + 12,
    // and 5 fits with nothing left over.
    for (const Caso &c : {Caso{"1.03", 15, 12, 3}, Caso{"2.00", 20, 8, 12}, Caso{"2.00", 5, 5, 0}}) {
        SCOPED_TRACE(c.versao);
        QString xml = comDocumentosAnteriores(cteDeTeste(), c.documentos);
        // The fixture is a 2.00 document, so its version is rewritten to agree with the
        // parameters.
        if (QLatin1String(c.versao) == QLatin1String("1.03"))
            xml.replace(QStringLiteral("versao=\"2.00\""), QStringLiteral("versao=\"1.03\""));
        TfdCTeDacte dacte(&assinador, &utilitarios);
        exportar(dacte, QLatin1String(c.versao), xml);
        ClientDataSet *docs = ds(dacte, QStringLiteral("DocumentosOriginarios"));
        ClientDataSet *cont = ds(dacte, QStringLiteral("DocumentosOriginariosContinuacao"));
        // Puts the master on its row, so that both details show this document's rows.
        ds(dacte, QStringLiteral("cteProc"))->first();
        const QStringList nrs = coluna(docs, QStringLiteral("SerieNroDoc"));
        EXPECT_EQ(nrs.size(), c.naPagina);
        EXPECT_EQ(coluna(cont, QStringLiteral("SerieNroDoc")).size(), c.naContinuacao);
        ASSERT_FALSE(nrs.isEmpty());
        EXPECT_EQ(nrs.first(), QStringLiteral("1/1001"));
        // Types 07 and 00 of the first two documents turn into these labels.
        EXPECT_EQ(coluna(docs, QStringLiteral("tpDoc")).mid(0, 2), (QStringList{QStringLiteral("ATRE"), QStringLiteral("CTRC")}));
        EXPECT_EQ(coluna(docs, QStringLiteral("CpfCnpjChave")).first(), QStringLiteral("44.555.666/0001-72"));
        // The continuation takes up where the page stops, with no gap or repeat: after 8 rows it
        // starts at 1/1009, after 12 at 1/1013.
        if (c.naContinuacao > 0)
            EXPECT_EQ(coluna(cont, QStringLiteral("SerieNroDoc")).first(),
                      QStringLiteral("1/%1").arg(1001 + c.naPagina));
    }
}

TEST_F(CTeDacteTest, EarlierIssuerWithCpfShowsElevenDigits)
{
    QString xml = comDocumentosAnteriores(cteDeTeste(), 1);
    // The search text has to match what comDocumentosAnteriores writes. With a CPF the column must
    // take the 11-digit mask instead of the 14-digit one.
    xml.replace(QStringLiteral("<emiDocAnt><CNPJ>44555666000172</CNPJ>"), QStringLiteral("<emiDocAnt><CPF>12345678909</CPF>"));
    TfdCTeDacte dacte(&assinador, &utilitarios);
    exportar(dacte, QStringLiteral("2.00"), xml);
    ds(dacte, QStringLiteral("cteProc"))->first();
    EXPECT_EQ(coluna(ds(dacte, QStringLiteral("DocumentosOriginarios")), QStringLiteral("CpfCnpjChave")),
              QStringList{QStringLiteral("123.456.789-09")});
}

TEST_F(CTeDacteTest, ContingencyCodeOnlyUnderFsDa)
{
    // Type 5 must produce the extra code; type 1, the fixture's own value, must leave the field
    // empty.
    for (const char *tpEmis : {"5", "1"}) {
        SCOPED_TRACE(tpEmis);
        QString xml = cteDeTeste();
        xml.replace(QStringLiteral("<tpEmis>1</tpEmis>"), QStringLiteral("<tpEmis>%1</tpEmis>").arg(QLatin1String(tpEmis)));
        TfdCTeDacte dacte(&assinador, &utilitarios);
        exportar(dacte, QStringLiteral("2.00"), xml);
        ClientDataSet *raiz = ds(dacte, QStringLiteral("cteProc"));
        raiz->first();
        const QString codigo = raiz->fieldByName(QStringLiteral("CodBarAdicional"))->asString();
        if (QLatin1String(tpEmis) == QLatin1String("1")) {
            EXPECT_TRUE(codigo.isEmpty());
            continue;
        }
        // The widths 2 + 1 + 14 + 14 + 1 + 1 + 2 make 35 digits: 35, 5, 44555666000172,
        // 00000000015000 for 150.00, 1, 2 and 10. The 36th is the check digit over them.
        ASSERT_EQ(codigo.size(), 36) << codigo.toStdString();
        // State, emission type, sender, value in cents, ICMS own (1) and by substitution (2), day.
        EXPECT_EQ(codigo.left(35), QStringLiteral("35544555666000172000000000150001210"));
        EXPECT_EQ(codigo.right(1), TfdCTEUtils::DigitoVerificador(codigo.left(35), 9));
    }
}

TEST_F(CTeDacteTest, PhrasesInsuranceAndLineBreaks)
{
    QString xml = cteDeTeste();
    xml.replace(QStringLiteral("<emit>"), QStringLiteral("<compl><xObs>LINHA UM|LINHA DOIS</xObs></compl><emit>"));
    TfdCTeDacte dacte(&assinador, &utilitarios);
    // PreverDacte wins over both phrases given here: neither "outra" nor "mais outra" reaches the
    // report. The bar inside xObs is the line delimiter.
    exportar(dacte, QStringLiteral("2.00"), xml,
             QStringLiteral("PreverDacte=TRUE\nFraseContingencia=outra\nFraseHomologacao=mais outra\nLineDelimiter=|\n"));
    ClientDataSet *raiz = ds(dacte, QStringLiteral("cteProc"));
    raiz->first();
    EXPECT_EQ(raiz->fieldByName(QStringLiteral("FraseContingencia"))->asString(), QStringLiteral("PREVISÃO DE DACTE"));
    EXPECT_EQ(raiz->fieldByName(QStringLiteral("FraseHomologacao"))->asString(), QStringLiteral("SEM VALOR FISCAL"));
    // The report text is JSON, so the CR LF that replaced the bar appears as escape sequences and
    // not as real line breaks.
    EXPECT_TRUE(renderizador->recebido.dadosRelatorio.contains(QStringLiteral("LINHA UM\\r\\nLINHA DOIS")));
    ClientDataSet *seg = ds(dacte, QStringLiteral("seg"));
    ASSERT_EQ(seg->recordCount(), 1);
    // At least one field of the row must hold exactly one space; the check does not tie it to a
    // certain field.
    bool branco = false;
    for (int i = 0; i < seg->fieldCount(); ++i)
        branco = branco || seg->field(i)->asString() == QStringLiteral(" ");
    EXPECT_TRUE(branco);

    // Without PreverDacte the phrase from the parameters is used, accent included.
    TfdCTeDacte outro(&assinador, &utilitarios);
    exportar(outro, QStringLiteral("2.00"), cteDeTeste(), QStringLiteral("FraseContingencia=Própria\n"));
    ds(outro, QStringLiteral("cteProc"))->first();
    EXPECT_EQ(ds(outro, QStringLiteral("cteProc"))->fieldByName(QStringLiteral("FraseContingencia"))->asString(),
              QStringLiteral("Própria"));
}

TEST_F(CTeDacteTest, FailuresReachTheCallerAsCTeExceptionsWithTheirLogLine)
{
    struct Caso
    {
        QString parametros, xml, mensagem;
    };
    const QString ok = parametros(QStringLiteral("2.00"));
    // Each case expects a part of the message, not the whole. The last one names no mapping file
    // either, so the version has to be checked before the mapping.
    const QList<Caso> casos{
        {ok, QStringLiteral("<CTe><nada/></CTe>"),
         QStringLiteral("XML para impressão do Dacte está vazio, ou não é um XML válido para impressão")},
        {QStringLiteral("ModeloRetrato=r.rtm\nVersaoManual=2.00\nMappingFileName=") + m_home.path() + QStringLiteral("/nao.txt"), cteDeTeste(),
         QStringLiteral("MappingFile não configurado ou arquivo inexistente.")},
        {QStringLiteral("VersaoManual=2.00\nMappingFileName=") + m_home.path() + QStringLiteral("/Esquemas/2.00/MappingCte.txt"),
         cteDeTeste(), QStringLiteral("Modelos paisagem e retrato não configurados. Favor configurar ao menos um dos dois.\r\n")},
        {ok + QStringLiteral("QtdeCopias=duas\n"), cteDeTeste(), QStringLiteral("duas")},
        {QStringLiteral("ModeloRetrato=r.rtm\nVersaoManual=3.00"), cteDeTeste(), QStringLiteral("Versão do Manual informada: 3.00")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        TfdCTeDacte dacte(&assinador, &utilitarios);
        // The setters stand outside the try: bad parameters or XML must come up in Imprimir, not
        // here.
        dacte.DefinirParametros(c.parametros);
        dacte.DefinirXml(c.xml);
        try {
            dacte.Imprimir();
            ADD_FAILURE() << "sem exceção";
        } catch (const EfdCTeException &e) {
            EXPECT_STREQ(e.className(), "EfdCTeException");
            EXPECT_TRUE(e.message().contains(c.mensagem)) << e.message().toStdString();
        }
        // The log is not cleared between cases, so the message is searched for in the whole text.
        // It is trimmed first because one of the messages ends in a line break.
        QFile log(m_home.path() + QLatin1Char('/') + EfdCTeException::logFileName());
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(c.mensagem.trimmed()));
    }
}

TEST_F(CTeDacteTest, TemplateByPrintTypeAndDebugFilesInTheLogFolder)
{
    QString xml = cteDeTeste();
    // Print type 2 selects the landscape template although both are configured.
    xml.replace(QStringLiteral("<tpImp>1</tpImp>"), QStringLiteral("<tpImp>2</tpImp>"));
    TfdCTeDacte dacte(&assinador, &utilitarios);
    exportar(dacte, QStringLiteral("2.00"), xml, QStringLiteral("DebugMode=true\nQtdeCopias=3\nFormatoExportacao=2\n"));
    EXPECT_EQ(renderizador->recebido.modelo, QStringLiteral("paisagem.rtm"));
    EXPECT_EQ(renderizador->recebido.copias, 3);
    EXPECT_EQ(renderizador->recebido.formato, 2);
    QFile debug(m_home.path() + QStringLiteral("/Log/XmlDados0.xml"));
    ASSERT_TRUE(debug.open(QIODevice::ReadOnly));
    EXPECT_TRUE(debug.readAll().contains("TRANSPORTES TESTE LTDA"));
    // 12 is a known code; 13 and a text that is no number both fall back to Outros.
    EXPECT_EQ(TfdCTeDacte::NomeDoDocumentoAnterior(QStringLiteral("12")), QStringLiteral("TIF"));
    EXPECT_EQ(TfdCTeDacte::NomeDoDocumentoAnterior(QStringLiteral("13")), QStringLiteral("Outros"));
    EXPECT_EQ(TfdCTeDacte::NomeDoDocumentoAnterior(QStringLiteral("x")), QStringLiteral("Outros"));
}

TEST_F(CTeDacteTest, ElectronicInvoicesShowTheirKeysInEveryLayout)
{
    const QString chave = QStringLiteral("35120544555666000172550010000000011000000011");
    for (const char *versao : {"2.00", "1.04"}) {
        SCOPED_TRACE(versao);
        QString xml = cteDeTeste();
        // The same key twice: two rows are expected, so repeated keys are not merged.
        const QString nfe = QStringLiteral("<infNFe><chave>") + chave + QStringLiteral("</chave></infNFe><infNFe><chave>") + chave
                            + QStringLiteral("</chave></infNFe>");
        // In 2.00 the invoices sit in an infDoc after the cargo; in 1.04 they sit inside the
        // sender.
        if (QLatin1String(versao) == QLatin1String("2.00")) {
            xml.replace(QStringLiteral("</infCarga>"), QStringLiteral("</infCarga><infDoc>") + nfe + QStringLiteral("</infDoc>"));
        } else {
            xml.replace(QStringLiteral("versao=\"2.00\""), QStringLiteral("versao=\"1.04\""));
            xml.replace(QStringLiteral("</enderReme>"), QStringLiteral("</enderReme>") + nfe);
        }
        // As authorised: with its protocol.
        xml = QStringLiteral("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"%1\">").arg(QLatin1String(versao)) + xml
              + QStringLiteral("<protCTe versao=\"%1\"><infProt><tpAmb>2</tpAmb><chCTe>35120511222333000181570010000001231000004563"
                               "</chCTe><nProt>135120000012345</nProt><cStat>100</cStat></infProt></protCTe></cteProc>")
                    .arg(QLatin1String(versao));
        TfdCTeDacte dacte(&assinador, &utilitarios);
        exportar(dacte, QLatin1String(versao), xml);
        ds(dacte, QStringLiteral("cteProc"))->first();
        EXPECT_EQ(coluna(ds(dacte, QStringLiteral("DocumentosOriginarios")), QStringLiteral("CpfCnpjChave")),
                  QStringList(2, QStringLiteral("CHAVE: ") + chave));
    }
}
