// The DAMDFE data: the component's print settings and operations, and the printer that turns
// an MDF-e into the renderer's report data.
#include "fiscaldocs/cte_mdfe/Assinador.h"
#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/cte_mdfe/MDFe.h"
#include "fiscaldocs/cte_mdfe/MDFeDamdfe.h"
#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "fiscaldocs/cte_mdfe/tests/Levantada.h"
#include "fiscaldocs/cte_mdfe/tests/MDFeDeTeste.h"
#include "platform/data/ClientDataSet.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace cv::fiscal;
using namespace cv::fiscal::mdfe;
using cv::data::ClientDataSet;
using cv::fiscal::test::MDFeDeTeste;
using cv::fiscal::test::raised;

namespace {

// Stands in for the real renderer. Each operation copies the settings it was given, so a test can
// still read them after the call returns. recebido holds just the latest settings, while operacoes
// grows with each call and is not cleared, so a test's second operation has to be checked against
// the end of the list.
struct RenderizadorQueGuarda : RenderizadorRelatorio
{
    PrintSettings recebido;
    QStringList operacoes;
    void imprimir(const PrintSettings &s) override { recebido = s, operacoes << QStringLiteral("imprimir"); }
    void visualizar(const PrintSettings &s) override { recebido = s, operacoes << QStringLiteral("visualizar"); }
    void editarModelo(const PrintSettings &s) override { recebido = s, operacoes << QStringLiteral("editar"); }
    void exportar(const PrintSettings &s) override { recebido = s, operacoes << QStringLiteral("exportar"); }
};

// The value of the field of `ds` whose XPath ends with `sufixo`, on the current record.
QString valorPorXPath(ClientDataSet *ds, const QString &sufixo)
{
    // A dataset of another class gives a null xsd. The loop then does not run and the lookup ends
    // in the failure below.
    auto *xsd = dynamic_cast<XsdClientDataSet *>(ds);
    // The slash put before sufixo makes the match start at a whole path step: infProt/nProt
    // matches a path ending in /infProt/nProt, but placa would not match one ending in /xplaca. A
    // field may have several paths. The first match that has a data field behind it wins, so a
    // suffix must be long enough to single out one field.
    for (int i = 0; xsd && i < xsd->xsdFieldCount(); ++i)
        for (const QString &xp : xsd->xsdField(i)->XPath())
            if (xp.endsWith(QLatin1Char('/') + sufixo) && xsd->xsdField(i)->field())
                return xsd->xsdField(i)->field()->asString();
    // A field that is not found fails the test as well as giving an empty string. A check that a
    // value is empty therefore can't pass just because the field is missing.
    ADD_FAILURE() << "sem campo " << sufixo.toStdString() << " em " << ds->objectName().toStdString();
    return {};
}

// Gives the tests two routes to the same printer code: damdfe, driven directly with parameter
// text, and mdfe, the component that builds those parameters from its settings. Both end in the
// one renderizador, so the checks read the same place whichever route a test takes.
class DamdfeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstalarArquivosDoCTe();
        // The two routes have separate signers, and each signer must be given the renderer. With
        // one of the two calls left out, prints on that route would not be recorded here.
        assinador.setRenderizador(renderizador);
        mdfe.ObterAssinador().setRenderizador(renderizador);
        mdfe.OnProgress = [this](const QString &t) { progresso << t; };
        // The component refuses to print when neither template is set, so the portrait one is
        // given here. The name is relative on purpose, since the tests look at how it is completed
        // with the home folder.
        mdfe.DAMDFESettings().ModeloRetrato = QStringLiteral("damdfe_retrato.rtm");
    }
    // The log folder is set by a free function, not on an object of the fixture, so it would
    // outlast the test. It is cleared while m_home still exists.
    void TearDown() override { DefinirPastaDoLogDeExcecaoMDFe({}); }

    QString mapping() const { return m_home.path() + QStringLiteral("/Esquemas/1.00/Mapping.txt"); }
    // Builds the parameter text as Name=value lines. delimitador is read at the moment of the
    // call, so a test that wants another delimiter must change it before calling visualizar. Lines
    // in extra go after the common ones and each needs its own line end. A name already present
    // has to be taken out first if it is to appear once.
    QString parametros(const QString &extra = {}) const
    {
        return QStringLiteral("MappingFile=") + mapping()
               + QStringLiteral("\nModeloRetrato=damdfe_retrato.rtm\nModeloPaisagem=damdfe_paisagem.rtm\nVersaoManual=1.00\n"
                                "FraseContingencia=EM CONTINGENCIA\nQtdeCopias=2\nLineDelimiter=")
               + delimitador + QLatin1Char('\n') + extra;
    }
    // Runs a preview and keeps the datasets for reading.
    void visualizar(const QString &xml, const QString &extra = {})
    {
        // Must be set before the print: without it the datasets are gone when the call returns, as
        // the last test of this file shows. Parameters and XML must also be in place before
        // Visualizar runs.
        damdfe.ManterDados = true;
        damdfe.DefinirParametros(parametros(extra));
        damdfe.DefinirXml(xml);
        damdfe.Visualizar();
    }
    // Finds a report dataset by its object name. The datasets belong to the printer and are built
    // for a run, so a test asks for the pointer again after each visualizar.
    ClientDataSet *ds(const QString &nome) const
    {
        for (ClientDataSet *d : damdfe.DataSetsDoRelatorio())
            if (d->objectName() == nome)
                return d;
        ADD_FAILURE() << "sem " << nome.toStdString();
        return nullptr;
    }

    cv::test::TemporaryHome m_home;
    std::shared_ptr<RenderizadorQueGuarda> renderizador = std::make_shared<RenderizadorQueGuarda>();
    Assinador assinador;
    Utilitarios utilitarios;
    // Keeps the addresses of assinador and utilitarios, so both must stay declared above it:
    // members are built in order of declaration and destroyed in reverse.
    TfdMDFeDamdfe damdfe{&assinador, &utilitarios};
    TfdMDFe mdfe;
    QStringList progresso;
    QString delimitador = QStringLiteral("|");
};

}  // namespace

TEST_F(DamdfeTest, SettingsStartAsDocumentedAndBecomeTheNineParameterLines)
{
    // A new component is needed for the defaults, because SetUp has already given the fixture's
    // one a portrait template.
    TfdMDFe novo;
    const TDAMDFESettings &s = novo.DAMDFESettings();
    EXPECT_TRUE(s.ModeloRetrato.isEmpty());
    EXPECT_TRUE(s.ModeloPaisagem.isEmpty());
    EXPECT_TRUE(s.LogotipoEmitente.isEmpty());
    EXPECT_EQ(s.QtdeCopias, 1);
    EXPECT_EQ(s.LineDelimiter, QStringLiteral("|"));
    EXPECT_EQ(s.FraseContingencia,
              QStringLiteral("Impressão em contingência. Obrigatória a autorização em 24 horas após esta impressão."));
    EXPECT_EQ(s.Orientacao(), 1);

    TDAMDFESettings &d = mdfe.DAMDFESettings();
    // Written with a backslash to show that a Windows style path in the settings is still
    // completed under the home folder, whatever the platform's separator is.
    d.ModeloPaisagem = QStringLiteral("Modelos\\paisagem.rtm");
    d.LogotipoEmitente = QStringLiteral("logo.png");
    d.QtdeCopias = 3;
    d.LineDelimiter = QStringLiteral("<br>");
    mdfe.MontarParametrosDamdfe();
    const QString home = QDir(m_home.path()).absolutePath();
    // The list comparison covers order and number of lines as well as text. The mapping file and
    // ModeloImpressao are not set by this test, so those lines show what the component adds by
    // itself. Paths go through toNativeSeparators so that the same list holds on Windows and
    // elsewhere.
    const QStringList esperadas{QStringLiteral("MappingFile=") + QDir::toNativeSeparators(home + QStringLiteral("/Esquemas/1.00/Mapping.txt")),
                                QStringLiteral("ModeloRetrato=") + QDir::toNativeSeparators(home + QStringLiteral("/damdfe_retrato.rtm")),
                                QStringLiteral("ModeloPaisagem=") + QDir::toNativeSeparators(home + QStringLiteral("/Modelos/paisagem.rtm")),
                                QStringLiteral("VersaoManual=1.00"),
                                QStringLiteral("QtdeCopias=3"),
                                QStringLiteral("FraseContingencia=") + d.FraseContingencia,
                                QStringLiteral("ModeloImpressao=Retrato"),
                                QStringLiteral("LogotipoEmitente=") + QDir::toNativeSeparators(home + QStringLiteral("/logo.png")),
                                QStringLiteral("LineDelimiter=<br>")};
    EXPECT_EQ(mdfe.ParametrosDamdfe(), esperadas);
}

TEST_F(DamdfeTest, PrintAndPreviewSetTemplateAndPrinterByNameAndReportProgress)
{
    const QString xml = MDFeDeTeste().autorizado();
    // A template given in the call takes the place of the configured one and reaches the renderer
    // exactly as written, without the home folder in front.
    mdfe.ImprimirMDFe(xml, QStringLiteral("outro.rtm"), QStringLiteral("Laser 1"));
    EXPECT_EQ(renderizador->operacoes, QStringList{QStringLiteral("imprimir")});
    EXPECT_EQ(renderizador->recebido.impressora, QStringLiteral("Laser 1"));
    EXPECT_EQ(renderizador->recebido.modelo, QStringLiteral("outro.rtm"));
    // The first nine lines come from the settings, so mid(9) leaves just what this call added: the
    // template, then the printer.
    EXPECT_EQ(mdfe.ParametrosDamdfe().mid(9), (QStringList{QStringLiteral("ArquivoRtm=outro.rtm"), QStringLiteral("Impressora=Laser 1")}));
    EXPECT_EQ(progresso, (QStringList{QStringLiteral("ImprimirMDFe: Carregando as configurações"),
                                      QStringLiteral("ImprimirMDFe: Imprimindo usando modelo outro.rtm"),
                                      QStringLiteral("ImprimirMDFe: Iniciando impressão do MDFe"),
                                      QStringLiteral("ImprimirMDFe: Impressão do MDFe finalizada")}));

    // Without a printer no line names one, and the printer of the last print does not stay.
    progresso.clear();
    mdfe.ImprimirMDFe(xml);
    // A count of nine shows that both extra lines of the first print were dropped when the
    // parameters were built again, not just the printer's.
    EXPECT_EQ(mdfe.ParametrosDamdfe().size(), 9);
    EXPECT_FALSE(mdfe.ParametrosDamdfe().join(QLatin1Char('\n')).contains(QStringLiteral("Impressora")));
    EXPECT_TRUE(renderizador->recebido.impressora.isEmpty());
    // Here the template comes from the settings, so it arrives with the home folder in front.
    // Comparing the end of the path keeps the check free of that folder and of its separators.
    EXPECT_TRUE(renderizador->recebido.modelo.endsWith(QStringLiteral("damdfe_retrato.rtm")));

    progresso.clear();
    mdfe.VisualizarMDFe(xml, QStringLiteral("visto.rtm"));
    // The two prints above are still in the list, so just its last entry belongs to the preview.
    EXPECT_EQ(renderizador->operacoes.last(), QStringLiteral("visualizar"));
    EXPECT_EQ(mdfe.ParametrosDamdfe().mid(9), QStringList{QStringLiteral("ArquivoRtm=visto.rtm")});
    EXPECT_EQ(progresso, (QStringList{QStringLiteral("VisualizarMDFe: Carregando as configurações"),
                                      QStringLiteral("VisualizarMDFe: Visualizando arquivo visto.rtm"),
                                      QStringLiteral("VisualizarMDFe: Iniciando visualização do MDFe"),
                                      QStringLiteral("VisualizarMDFe: Visualização do MDFe finalizada")}));
}

TEST_F(DamdfeTest, ComponentFailuresArriveAsTheirDocumentedClasses)
{
    MDFeDeTeste modal5;
    modal5.modal = QStringLiteral("5");
    MDFeDeTeste aereo;
    aereo.comRodo = false;
    const QString semModal = MDFeDeTeste().autorizado().remove(QStringLiteral("<modal>1</modal>"));
    // The replaced text ends both the opening and the closing tag, so one call renames the pair
    // and the XML stays well formed. The modal number is left as it was: it is the name of the
    // part that gets refused.
    const QString parteDesconhecida = aereo.autorizado().replace(QStringLiteral("aereo>"), QStringLiteral("outro>"));
    const QString doisModais = MDFeDeTeste().autorizado().replace(
        QStringLiteral("</infModal>"), QStringLiteral("</infModal><infModal versaoModal=\"1.00\"><rodo/></infModal>"));
    // Has neither template set, unlike the fixture's component. It needs the renderer set again
    // because it has a signer of its own, and this way the missing templates are what stops it.
    TfdMDFe semModelo;
    semModelo.ObterAssinador().setRenderizador(renderizador);
    struct Caso { const char *nome; std::function<void()> chamada; QString classe, mensagem; };
    // Each entry holds a call to run later, with the locals captured by reference, so the list
    // must be used while they are alive. Print and preview check for an empty XML separately and
    // answer with different texts. The last case is well formed XML, refused because it holds no
    // MDFe.
    const QList<Caso> casos{
        {"impressão sem XML", [&] { mdfe.ImprimirMDFe({}); }, QStringLiteral("EfdMDFeCheckParamsException"),
         QStringLiteral("O parâmetro aXMLDestinatario não pode ser vazio")},
        {"visualização sem XML", [&] { mdfe.VisualizarMDFe({}); }, QStringLiteral("EfdMDFeCheckParamsException"),
         QStringLiteral("Favor preencher o campo aXML")},
        {"sem modelos", [&] { semModelo.VisualizarMDFe(MDFeDeTeste().autorizado()); }, QStringLiteral("EfdMDFeReportException"),
         QStringLiteral("Modelos paisagem e retrato não configurados. Favor configurar ao menos um dos dois.")},
        {"modal 5", [&] { mdfe.ImprimirMDFe(modal5.autorizado()); }, QStringLiteral("EfdMDFeReportException"),
         QStringLiteral("Modal presente no Xml não é suportado: \"5\"")},
        {"sem modal", [&] { mdfe.ImprimirMDFe(semModal); }, QStringLiteral("EfdMDFeReportException"),
         QStringLiteral("Não foi possível descobrir o modal utilizado (campo \"modal\" não foi encontrado)")},
        {"parte desconhecida", [&] { mdfe.ImprimirMDFe(parteDesconhecida); }, QStringLiteral("EfdMDFeReportException"),
         QStringLiteral("Modal presente no Xml não é suportado: \"outro\"")},
        {"dois modais", [&] { mdfe.ImprimirMDFe(doisModais); }, QStringLiteral("EfdMDFeReportException"),
         QStringLiteral("Conteúdo dos modais inválido (encontrado mais de um nó de modal)")},
        {"sem MDFe", [&] { mdfe.VisualizarMDFe(QStringLiteral("<enviMDFe><idLote>1</idLote></enviMDFe>")); },
         QStringLiteral("EfdMDFeReportException"), QStringLiteral("Conteúdo do XML é inválido")},
    };
    for (const Caso &c : casos) {
        const auto r = raised(c.chamada);
        ASSERT_TRUE(r.has_value()) << c.nome;
        EXPECT_EQ(r->className, c.classe) << c.nome;
        EXPECT_EQ(r->message, c.mensagem) << c.nome;
    }
    // The refusals come before the renderer is reached, so a document that fails leaves no partial
    // print.
    EXPECT_TRUE(renderizador->operacoes.isEmpty());
    // A failed print leaves no dataset behind.
    EXPECT_EQ(mdfe.Damdfe().Dados()->DataSets().Count(), 0);
}

TEST_F(DamdfeTest, PrinterChecksItsParameters)
{
    struct Caso { const char *nome; QString parametros; QString classe, mensagem; };
    // One fault per case, with the rest valid as far as the check needs. The manual version is
    // compared as text: 1.0 is refused although it equals 1.00 as a number. In the copies case the
    // common QtdeCopias=2 line is removed, so the line with dois is the one that is read.
    const QList<Caso> casos{
        {"sem mapping", QStringLiteral("ModeloRetrato=r.rtm\nVersaoManual=1.00\nMappingFile=nada.txt"),
         QStringLiteral("EfdMDFeCheckParamsException"), QStringLiteral("MappingFile não configurado ou arquivo inexistente.")},
        {"versão", QStringLiteral("ModeloRetrato=r.rtm\nVersaoManual=1.0\nMappingFile=") + mapping(),
         QStringLiteral("EfdMDFeVersaoManualException"), QStringLiteral("Versão do Manual informada: 1.0 não é suportada. \rUtilize: 1.00")},
        {"cópias", parametros(QStringLiteral("QtdeCopias=dois\n")).replace(QStringLiteral("QtdeCopias=2\n"), QString()),
         QStringLiteral("EfdMDFeReportException"), QStringLiteral("'dois' não é um valor inteiro válido")},
    };
    for (const Caso &c : casos) {
        // The same printer is used for all cases, and each round sets parameters and XML again, so
        // a refused print must not keep the next from running.
        damdfe.DefinirParametros(c.parametros);
        damdfe.DefinirXml(MDFeDeTeste().autorizado());
        const auto r = raised([&] { damdfe.Imprimir(); });
        ASSERT_TRUE(r.has_value()) << c.nome;
        EXPECT_EQ(r->className, c.classe) << c.nome;
        EXPECT_EQ(r->message, c.mensagem) << c.nome;
    }
}

TEST_F(DamdfeTest, SignedBatchIsWrappedInMdfeProcAndPreviewed)
{
    visualizar(MDFeDeTeste().lote());
    EXPECT_EQ(renderizador->operacoes, QStringList{QStringLiteral("visualizar")});
    EXPECT_TRUE(damdfe.XmlDocumento().startsWith(QStringLiteral("<mdfeProc")));
    EXPECT_FALSE(damdfe.XmlDocumento().contains(QStringLiteral("enviMDFe")));
    ClientDataSet *raiz = ds(QStringLiteral("mdfeProc"));
    // Must hold before first() and the field reads, which work on the current record.
    ASSERT_EQ(raiz->recordCount(), 1);
    raiz->first();
    EXPECT_EQ(valorPorXPath(raiz, QStringLiteral("infMDFe/@Id")), QStringLiteral("MDFe") + cv::fiscal::test::kChaveMDFeDeTeste);
    // A batch has no protocol yet. The field must still exist in the dataset, since the lookup
    // fails the test when it is absent, and it must be empty.
    EXPECT_TRUE(valorPorXPath(raiz, QStringLiteral("infProt/nProt")).isEmpty());
    EXPECT_EQ(renderizador->recebido.copias, 2);
    // On the direct route the template name reaches the renderer as given. Completing it with the
    // home folder is the work of the component, not of the printer.
    EXPECT_EQ(renderizador->recebido.modelo, QStringLiteral("damdfe_retrato.rtm"));

    // Without infModal the road part is still there, empty, and the free text keeps its length.
    MDFeDeTeste longo;
    longo.infCpl = QString(600, QLatin1Char('X'));
    QString semInfModal = longo.autorizado();
    // Cuts from the start of the opening tag to the end of the closing one, whose text is 11
    // characters long. With the opening at 1000 and the closing at 1500, the length removed is
    // 1500 + 11 - 1000 = 511.
    semInfModal.remove(semInfModal.indexOf(QStringLiteral("<infModal")),
                       semInfModal.indexOf(QStringLiteral("</infModal>")) + 11 - semInfModal.indexOf(QStringLiteral("<infModal")));
    visualizar(semInfModal);
    ClientDataSet *rodo = ds(QStringLiteral("rodo"));
    ASSERT_NE(rodo, nullptr);
    // Both an empty dataset and a single blank record are accepted. What matters is that the
    // dataset is there for the template.
    EXPECT_LE(rodo->recordCount(), 1);
    raiz = ds(QStringLiteral("mdfeProc"));
    raiz->first();
    EXPECT_EQ(valorPorXPath(raiz, QStringLiteral("infAdic/infCpl")).size(), 600);
}

TEST_F(DamdfeTest, RoadModalLoadsFromItsContentAndTheOthersFromEmptyElements)
{
    visualizar(MDFeDeTeste().autorizado());
    ClientDataSet *rodo = ds(QStringLiteral("rodo"));
    ASSERT_EQ(rodo->recordCount(), 1);
    rodo->first();
    // The parent step in the suffix asks for the towing vehicle's plate. The trailers and the
    // drivers are lists, so they are counted below in datasets of their own.
    EXPECT_EQ(valorPorXPath(rodo, QStringLiteral("veicTracao/placa")), QStringLiteral("ABC1234"));
    EXPECT_EQ(valorPorXPath(rodo, QStringLiteral("CIOT")), QStringLiteral("123456789012"));
    EXPECT_EQ(ds(QStringLiteral("condutor"))->recordCount(), 2);
    EXPECT_EQ(ds(QStringLiteral("veicReboque"))->recordCount(), 1);
    // The XML has a road part alone, yet the other three must exist as datasets. If one has a
    // record, its fields must be empty, apart from those whose names start with HANDLE or XSDDS,
    // which the check leaves out.
    for (const char *outro : {"aereo", "aquav", "ferrov"}) {
        ClientDataSet *d = ds(QLatin1String(outro));
        ASSERT_NE(d, nullptr) << outro;
        EXPECT_LE(d->recordCount(), 1) << outro;
        if (d->recordCount() == 1) {
            d->first();
            for (int i = 0; i < d->fieldCount(); ++i)
                if (!d->field(i)->fieldName().startsWith(QStringLiteral("HANDLE")) && !d->field(i)->fieldName().startsWith(QStringLiteral("XSDDS")))
                    EXPECT_TRUE(d->field(i)->asString().isEmpty()) << outro << " " << d->field(i)->fieldName().toStdString();
        }
    }

    // The report data: the document first, then the modal parts as datasets of their own.
    const QJsonArray json = QJsonDocument::fromJson(renderizador->recebido.dadosRelatorio.toUtf8()).array();
    QStringList nomes;
    for (const QJsonValue &v : json)
        nomes << v.toObject().value(QStringLiteral("Name")).toString();
    // Text that is not a JSON array would give an empty list here, so this line also catches
    // report data that could not be parsed.
    ASSERT_FALSE(nomes.isEmpty());
    EXPECT_EQ(nomes.first(), QStringLiteral("mdfeProc"));
    EXPECT_LT(nomes.indexOf(QStringLiteral("rodo")), nomes.indexOf(QStringLiteral("aereo")));
    EXPECT_LT(nomes.indexOf(QStringLiteral("aquav")), nomes.indexOf(QStringLiteral("ferrov")));
    EXPECT_FALSE(nomes.contains(QStringLiteral("infCTe")));   // inside its master's records
}

TEST_F(DamdfeTest, ContingencyPhraseTakesTheProtocolsPlaceAndTheDelimiterBreaksLines)
{
    MDFeDeTeste contingencia;
    // The emission type alone switches the phrase on. Its text comes from the FraseContingencia
    // line of the parameters, not from the XML.
    contingencia.tpEmis = QStringLiteral("2");
    contingencia.infCpl = QStringLiteral("ENTREGAR NA DOCA 3|CARGA FRAGIL");
    visualizar(contingencia.autorizado());
    ClientDataSet *raiz = ds(QStringLiteral("mdfeProc"));
    raiz->first();
    EXPECT_EQ(valorPorXPath(raiz, QStringLiteral("infProt/nProt")), QStringLiteral("EM CONTINGENCIA"));
    EXPECT_EQ(valorPorXPath(raiz, QStringLiteral("infAdic/infCpl")), QStringLiteral("ENTREGAR NA DOCA 3\r\nCARGA FRAGIL"));

    // Normal emission keeps the authority's number; another delimiter, in any case, leaves "|" alone.
    MDFeDeTeste normal;
    // The parser turns the escaped text into BR between angle brackets, in capitals, while the
    // delimiter is set in lower case, so a match that heeds case would leave it as it is. The bar
    // stays because it is no longer the delimiter.
    normal.infCpl = QStringLiteral("A|B&lt;BR&gt;C");
    delimitador = QStringLiteral("<br>");
    visualizar(normal.autorizado());
    raiz = ds(QStringLiteral("mdfeProc"));
    raiz->first();
    EXPECT_EQ(valorPorXPath(raiz, QStringLiteral("infAdic/infCpl")), QStringLiteral("A|B\r\nC"));
    EXPECT_EQ(valorPorXPath(raiz, QStringLiteral("infProt/nProt")), cv::fiscal::test::kProtocoloMDFeDeTeste);
}

TEST_F(DamdfeTest, DebugFilesGoToTheLogFolderAndNoDatasetOutlivesAPrint)
{
    // Does not use the visualizar helper, since that one asks for the datasets to be kept and this
    // test checks that they are released.
    damdfe.DefinirParametros(parametros(QStringLiteral("DebugMode=TRUE\n")));
    damdfe.DefinirXml(MDFeDeTeste().autorizado());
    damdfe.Exportar();
    EXPECT_EQ(renderizador->operacoes, QStringList{QStringLiteral("exportar")});
    EXPECT_EQ(damdfe.Dados()->DataSets().Count(), 0);
    EXPECT_TRUE(damdfe.DataSetsDoRelatorio().isEmpty());
    const QDir log(m_home.path() + QStringLiteral("/Log"));
    // Both files must hold this document's key, which shows they were written by this run with its
    // data. The last check makes sure none was left in the folder the test was started from.
    for (const char *nome : {"XmlDamdfe.xml", "XmlDados.xml"}) {
        QFile f(log.filePath(QLatin1String(nome)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
        EXPECT_TRUE(f.readAll().contains(cv::fiscal::test::kChaveMDFeDeTeste.toUtf8())) << nome;
        EXPECT_FALSE(QFile::exists(QDir::current().filePath(QLatin1String(nome)))) << nome;
    }
}
