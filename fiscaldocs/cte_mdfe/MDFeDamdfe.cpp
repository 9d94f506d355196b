/*
 * Turns an MDF-e and its Name=Value parameters into report data and runs one of four report
 * operations on it. Print, preview, design and export all pass through executar, which puts the
 * XML into a common shape, reads the parameters, loads the document and its modal part into
 * datasets and serialises them to JSON. Input and result both travel in the signer's print
 * settings, so parameters and XML must be set there before an operation starts. The datasets live
 * for one run unless ManterDados keeps them until the next.
 */
#include "fiscaldocs/cte_mdfe/MDFeDamdfe.h"

#include "fiscaldocs/cte_mdfe/Assinador.h"
#include "fiscaldocs/cte_mdfe/Serializador.h"
#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"

#include <QDir>
#include <QFileInfo>

namespace cv::fiscal::mdfe {

using cv::data::ClientDataSet;
using cv::data::Field;

namespace {

// Compared without case when datasets are created and used again to find the root dataset;
// PrepararXml spells the same name out in its XPath and wrapper, so the two must stay in step.
const QString kDamdfeRaiz = QStringLiteral("mdfeProc");

// The field of `ds` whose node's XPath ends with `sufixo` (case ignored); null when none.
XsdField *damdfeCampo(const ClientDataSet &ds, const QString &sufixo)
{
    // A dataset of another class has no XPaths to search and gives null, which callers treat like
    // a missing field.
    const auto *xsd = dynamic_cast<const XsdClientDataSet *>(&ds);
    if (!xsd)
        return nullptr;
    // The leading slash makes the match start at a node name: "ide/tpEmis" fits a path ending in
    // "/ide/tpEmis" but not one ending in "/xide/tpEmis".
    const QString s = QLatin1Char('/') + sufixo;
    for (int i = 0; i < xsd->xsdFieldCount(); ++i) {
        XsdField *f = xsd->xsdField(i);
        // Handle and link fields are passed over even if their path fits; among the rest, the
        // first in field order wins.
        if (f->kind() == XsdField::Kind::Handle || f->kind() == XsdField::Kind::Link)
            continue;
        for (const QString &xp : f->XPath())
            if (xp.endsWith(s, Qt::CaseInsensitive))
                return f;
    }
    return nullptr;
}

}  // namespace

// Both pointers are used later without a null check, so they must stay valid for as long as
// operations are run.
TfdMDFeDamdfe::TfdMDFeDamdfe(Assinador *assinador, Utilitarios *utilitarios)
    : m_assinador(assinador), m_utilitarios(utilitarios)
{
    SetVersaoManual(TVersaoManualMDFe::vm10);
}

TfdMDFeDamdfe::~TfdMDFeDamdfe() { liberarDataSets(); }

// Builds a new m_dados, which drops the configuration and data of the old one. It therefore has to
// come before the section, mapping and XML are set; the constructor calls it so that m_dados
// exists from the start.
void TfdMDFeDamdfe::SetVersaoManual(TVersaoManualMDFe versao)
{
    m_versao = versao;
    m_dados = std::make_unique<TfdXsdMDFeDados>();
    // Hooked up before any configuration or load, so that no dataset can be created without
    // passing through AoCriarDataSet.
    m_dados->OnBeforeCreateNewDataSet = [this](XsdClientDataSet *ds) { AoCriarDataSet(ds); };
    // Holds only until CarregarParametros, which assigns the parameter's text over it.
    m_dados->FraseContingencia =
        QStringLiteral("Impressão em contingência. Obrigatória a autorização em 24 horas após esta impressão.");
}

void TfdMDFeDamdfe::DefinirParametros(const QString &texto) { m_assinador->printSettings().parametros = texto; }
void TfdMDFeDamdfe::DefinirXml(const QString &xml) { m_assinador->printSettings().xmlDocumento = xml; }
// After an operation this may differ from the text given to DefinirXml, since PrepararXml writes
// its wrapped form back to the same setting.
QString TfdMDFeDamdfe::XmlDocumento() const { return m_assinador->printSettings().xmlDocumento; }

void TfdMDFeDamdfe::Imprimir() { executar(Operacao::Imprimir); }
void TfdMDFeDamdfe::Visualizar() { executar(Operacao::Visualizar); }
void TfdMDFeDamdfe::Editar() { executar(Operacao::Editar); }
void TfdMDFeDamdfe::Exportar() { executar(Operacao::Exportar); }

QString TfdMDFeDamdfe::parametro(const QString &nome) const
{
    return m_utilitarios->NameValue(m_assinador->printSettings().parametros, nome);
}

// The order is fixed: parameters before data, because reading them replaces m_dados and loads its
// mapping, and data before the operation, because the report reads the JSON made there.
void TfdMDFeDamdfe::executar(Operacao operacao)
{
    // Data kept by ManterDados from an earlier run is dropped here.
    liberarDataSets();
    try {
        PrepararXml();
        // liberarDataSets emptied the map, and CarregarModais dereferences each entry, so all must
        // exist before the data is loaded.
        for (const QString &nome : kNomesDosModais)
            m_modais[nome] = std::make_unique<TfdXSDMDFeDataset>();
        CarregarParametros();
        CarregarDados();
        switch (operacao) {
        case Operacao::Imprimir: m_assinador->PrintReport(); break;
        case Operacao::Visualizar: m_assinador->PreviewReport(); break;
        case Operacao::Editar: m_assinador->DesignReport(); break;
        case Operacao::Exportar: m_assinador->ExportReport(); break;
        }
    } catch (...) {
        // A failed run frees its datasets even when ManterDados is set, and the caller gets the
        // original exception.
        liberarDataSets();
        throw;
    }
    if (!ManterDados)
        liberarDataSets();
}

void TfdMDFeDamdfe::liberarDataSets()
{
    // The list holds plain pointers to datasets that belong to m_dados and m_modais, so it is
    // emptied before they are.
    m_relatorio.clear();
    // Details first: a master freed before them would leave them pointing at it.
    for (auto &[nome, modal] : m_modais) {
        auto &lista = modal->DataSets();
        for (int i = lista.Count() - 1; i >= 0; --i)
            lista.Items(i)->setMasterSource(nullptr, QString());
        modal->Clear();
        lista.Clear();
    }
    m_modais.clear();
    if (m_dados) {
        auto &lista = m_dados->DataSets();
        for (int i = lista.Count() - 1; i >= 0; --i)
            lista.Items(i)->setMasterSource(nullptr, QString());
        m_dados->Clear();
        lista.Clear();
    }
}

// Leaves a document whose root is already mdfeProc untouched. Otherwise the MDFe element is cut
// out and wrapped: a signed batch becomes an mdfeProc holding that MDFe and nothing else, so no
// protocol is present. Names are matched without their namespace.
void TfdMDFeDamdfe::PrepararXml()
{
    PrintSettings &ps = m_assinador->printSettings();
    // Text that is not XML is left as it is; CarregarDados refuses it when blank and
    // CarregarModais checks it again.
    if (!m_utilitarios->IsXml(ps.xmlDocumento))
        return;
    QString achado;
    if (m_utilitarios->SelectNode(ps.xmlDocumento, QStringLiteral("/*[local-name()=\"mdfeProc\"]"), {}, 0, achado))
        return;
    QString mdfe;
    if (!m_utilitarios->SelectNode(ps.xmlDocumento, QStringLiteral(".//*[local-name()=\"MDFe\"]"), {}, 0, mdfe))
        throw EfdMDFeReportException(QStringLiteral("Conteúdo do XML é inválido"));
    ps.xmlDocumento = QStringLiteral("<mdfeProc>") + mdfe + QStringLiteral("</mdfeProc>");
}

QString TfdMDFeDamdfe::ArquivoModelo()
{
    // Only orientation 2 picks the landscape model; every other value falls to portrait.
    return TextoParaOrientacao(m_modeloImpressao) == 2 ? m_modeloPaisagem : m_modeloRetrato;
}

void TfdMDFeDamdfe::CarregarParametros()
{
    PrintSettings &ps = m_assinador->printSettings();
    // Without the parameter the copies already in the settings stay. Blanks around the number are
    // accepted, so " 3 " gives 3, while "2x" throws.
    if (const QString v = parametro(QStringLiteral("QtdeCopias")); !v.isEmpty()) {
        bool ok = false;
        const int copias = v.trimmed().toInt(&ok);
        if (!ok)
            throw EfdMDFeReportException(QStringLiteral("'%1' não é um valor inteiro válido").arg(v));
        ps.copias = copias;
    }
    // Assigned even when empty: a printer or file of an earlier print must not stay.
    ps.impressora = parametro(QStringLiteral("Impressora"));
    ps.salvarComo = parametro(QStringLiteral("SalvarComo"));
    // Only 2 selects format 2; an empty or non-numeric text converts to 0 and so ends as 1.
    ps.formato = parametro(QStringLiteral("FormatoExportacao")).trimmed().toInt() == 2 ? 2 : 1;
    m_modeloRetrato = parametro(QStringLiteral("ModeloRetrato"));
    m_modeloPaisagem = parametro(QStringLiteral("ModeloPaisagem"));
    m_lineDelimiter = parametro(QStringLiteral("LineDelimiter"));
    m_modeloImpressao = parametro(QStringLiteral("ModeloImpressao"));
    const QString rtm = parametro(QStringLiteral("ArquivoRtm"));
    // An explicit ArquivoRtm wins over the choice by orientation, which needs the models and
    // ModeloImpressao read above.
    ps.modelo = rtm.isEmpty() ? ArquivoModelo() : rtm;
    ps.logotipo = parametro(QStringLiteral("LogotipoEmitente"));
    // Replaces m_dados, so the phrase, section and mapping must be set after this line or they
    // would be lost with the old object.
    SetVersaoManual(TextoParaVersaoManualMDFe(parametro(QStringLiteral("VersaoManual"))));
    m_dados->FraseContingencia = parametro(QStringLiteral("FraseContingencia"));

    m_dados->SetConfigSection(kSecaoDAMDFE);
    const QString mapping = parametro(QStringLiteral("MappingFile"));
    if (mapping.isEmpty() || !QFileInfo(mapping).isFile())
        throw EfdMDFeCheckParamsException(QStringLiteral("MappingFile não configurado ou arquivo inexistente."));
    m_dados->SetMappingFileName(mapping);
    m_dados->LoadConfig();
    // Comes after LoadConfig because it also checks the element name and schema file of the
    // m_dados just configured.
    VerificarModelos();
}

// One of the two models is required even when ArquivoRtm names the file to print.
void TfdMDFeDamdfe::VerificarModelos()
{
    if (m_modeloRetrato.isEmpty() && m_modeloPaisagem.isEmpty())
        throw EfdMDFeCheckParamsException(
            QStringLiteral("Modelos paisagem e retrato não configurados. Favor configurar ao menos um dos dois."));
    if (m_dados->XSDElementName.isEmpty())
        throw EfdMDFeCheckParamsException(QStringLiteral("XSDElementName não configurado."));
    if (m_dados->XsdFile().isEmpty())
        throw EfdMDFeCheckParamsException(QStringLiteral("XsdFile não configurado."));
}

void TfdMDFeDamdfe::AoCriarDataSet(XsdClientDataSet *dataSet)
{
    if (dataSet->objectName().compare(kDamdfeRaiz, Qt::CaseInsensitive) != 0)
        return;
    // The handler already on the dataset is kept and runs first, so this hook adds to it instead
    // of replacing it.
    auto anterior = dataSet->beforePost;
    dataSet->beforePost = [this, anterior](ClientDataSet &ds) {
        if (anterior)
            anterior(ds);
        AntesDeGravar(ds);
    };
    AjustarTamanhoDosCamposMDFe(*dataSet);
    // The mapping numbers its fields its own way: the free texts are found by their node.
    for (const char *sufixo : {"infAdic/infAdFisco", "infAdic/infCpl"})
        if (XsdField *f = damdfeCampo(*dataSet, QLatin1String(sufixo)))
            f->SetSize(2000);
}

// For emission type "2" the contingency phrase takes the place of the protocol number, so the
// report shows it where the protocol would be. It runs on every post of the root dataset,
// including those of TrocarDelimitador; repeating it gives the same result.
void TfdMDFeDamdfe::AntesDeGravar(ClientDataSet &dataSet)
{
    XsdField *tpEmis = damdfeCampo(dataSet, QStringLiteral("ide/tpEmis"));
    XsdField *nProt = damdfeCampo(dataSet, QStringLiteral("infProt/nProt"));
    if (tpEmis && nProt && tpEmis->field() && nProt->field() && tpEmis->field()->asString() == QLatin1String("2"))
        nProt->field()->setAsString(m_dados->FraseContingencia);
}

void TfdMDFeDamdfe::CarregarDados()
{
    const QString xml = m_assinador->printSettings().xmlDocumento;
    if (xml.trimmed().isEmpty())
        throw EfdMDFeReportException(QStringLiteral("XML para impressão do Damdfe está vazio."));
    m_dados->LoadFromXmlText(xml);
    // Must precede the serialisation below, or the JSON would still carry the raw delimiter.
    TrocarDelimitador();
    // Debug mode writes two files to compare: the prepared XML as loaded, and the dataset contents
    // after the delimiter was replaced.
    if (parametro(QStringLiteral("DebugMode")).compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) {
        QString dados;
        m_dados->GetXml(dados);
        const QDir log(QDir(os::installFolder()).filePath(QStringLiteral("Log")));
        m_utilitarios->SaveText(m_utilitarios->PrettyPrint(xml), log.filePath(QStringLiteral("XmlDamdfe.xml")));
        m_utilitarios->SaveText(m_utilitarios->PrettyPrint(dados), log.filePath(QStringLiteral("XmlDados.xml")));
    }
    // Runs after the main load because modal datasets are renamed against the names already
    // present there.
    CarregarModais();
    for (int i = 0; i < m_dados->DataSets().Count(); ++i)
        m_relatorio << m_dados->DataSets().Items(i);
    for (const QString &nome : kNomesDosModais)
        for (int i = 0; i < m_modais[nome]->DataSets().Count(); ++i)
            m_relatorio << m_modais[nome]->DataSets().Items(i);
    QString json;
    // The JSON is a snapshot: later edits to the datasets do not reach it.
    SerializarDataSets(m_relatorio, json);
    m_assinador->printSettings().dadosRelatorio = json;
}

void TfdMDFeDamdfe::TrocarDelimitador()
{
    XsdClientDataSet *raiz = m_dados->DataSetByName(kDamdfeRaiz);
    // An empty delimiter has to stop here, since QString::replace would then insert a line break
    // around every character.
    if (!raiz || m_lineDelimiter.isEmpty() || raiz->recordCount() == 0)
        return;
    XsdField *infCpl = damdfeCampo(*raiz, QStringLiteral("infAdic/infCpl"));
    if (!infCpl || !infCpl->field())
        return;
    for (raiz->first(); !raiz->eof(); raiz->next()) {
        raiz->edit();
        // With "|" as delimiter, "A|B" becomes A and B on separate lines. Case is ignored, so a
        // delimiter made of letters matches in either case.
        infCpl->field()->setAsString(
            infCpl->field()->asString().replace(m_lineDelimiter, QStringLiteral("\r\n"), Qt::CaseInsensitive));
        raiz->post();
    }
}

void TfdMDFeDamdfe::CarregarModais()
{
    const QString xml = m_assinador->printSettings().xmlDocumento;
    if (!m_utilitarios->IsXml(xml))
        throw EfdMDFeReportException(QStringLiteral("Conteúdo do XML destinatário é inválido"));
    QString codigo;
    if (!m_utilitarios->SelectNode(xml, QStringLiteral("//*[local-name()=\"modal\"]"), {}, -1, codigo))
        throw EfdMDFeReportException(
            QStringLiteral("Não foi possível descobrir o modal utilizado (campo \"modal\" não foi encontrado)"));
    bool ok = false;
    const int numero = codigo.trimmed().toInt(&ok);
    // The code counts from 1 and the list from 0, so 2 picks kNomesDosModais[1]; 0, a number past
    // the list's end or a text is refused.
    if (!ok || numero < 1 || numero > kNomesDosModais.size())
        throw EfdMDFeReportException::CreateFmt(QStringLiteral("Modal presente no Xml não é suportado: \"%s\""), {codigo});
    const QString modalDoDocumento = kNomesDosModais[numero - 1];

    QString modalXml;
    QStringList infModal;
    m_utilitarios->SelectNodes(xml, QStringLiteral("//*[local-name()=\"infModal\"]"), infModal, {}, 0);
    if (infModal.size() > 1)
        throw EfdMDFeReportException(QStringLiteral("Conteúdo dos modais inválido (encontrado mais de um nó de modal)"));
    // infModal may be absent, which leaves modalXml empty and is no error; when present, its first
    // child must carry a known modal name.
    if (infModal.size() == 1) {
        const QString nome = m_utilitarios->FirstChildName(infModal.first());
        if (!kNomesDosModais.contains(nome))
            throw EfdMDFeReportException::CreateFmt(QStringLiteral("Modal presente no Xml não é suportado: \"%s\""), {nome});
        if (!m_utilitarios->SelectNode(infModal.first(), QStringLiteral("/*/*[1]"), {}, 0, modalXml) || modalXml.isEmpty())
            throw EfdMDFeReportException(QStringLiteral("Não foi possível obter o XML do Modal"));
    }

    // Collects every dataset name in use, starting with the main document's, so that the loop
    // below can tell repeated ones.
    QStringList nomes;
    for (int i = 0; i < m_dados->DataSets().Count(); ++i)
        nomes << m_dados->DataSets().Items(i)->objectName();
    for (const QString &nome : kNomesDosModais) {
        TfdXSDMDFeDataset *modal = m_modais[nome].get();
        // A document without infModal still gets the parts' datasets, empty.
        const QString texto = nome.compare(modalDoDocumento, Qt::CaseInsensitive) == 0 && !modalXml.isEmpty()
                                  ? modalXml
                                  : QStringLiteral("<%1></%1>").arg(nome);
        // All modals share the main mapping file and differ by section: a modal named "abc" reads
        // MODAL_ABC.
        modal->SetConfigSection(QStringLiteral("MODAL_") + nome.toUpper());
        modal->SetMappingFileName(m_dados->MappingFileName());
        modal->LoadFromXmlText(texto);
        for (int i = 0; i < modal->DataSets().Count(); ++i) {
            XsdClientDataSet *ds = modal->DataSets().Items(i);
            // The report receives all datasets in one list, so a repeated name gets the modal as
            // suffix: a second "inf" in modal "abc" becomes "inf_abc". The final name is recorded
            // for the modals that follow.
            if (nomes.contains(ds->objectName(), Qt::CaseInsensitive))
                ds->setObjectName(ds->objectName() + QLatin1Char('_') + nome);
            nomes << ds->objectName();
        }
    }
}

}  // namespace cv::fiscal::mdfe
