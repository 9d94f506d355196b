/*
 * Turns a batch of CT-e XML into the datasets of a DACTE report and hands them, serialized as
 * JSON, to Assinador, which prints, previews, designs or exports it. The caller first stores the
 * parameter text and the XML in the print settings; the four public operations then share
 * executar, which frees old data, reads the parameters, loads the documents and starts the report.
 * m_dados holds the CT-e datasets and the helper datasets built here, while m_modais holds one
 * dataset group per transport mode. Most steps walk the root records and rely on linked datasets
 * showing just the rows of the current CT-e. Pointers such as m_relatorio, m_dcl and m_idDocAntPap
 * refer into those groups, so they are reset together in liberarDataSets.
 */
#include "fiscaldocs/cte_mdfe/CTeDacte.h"

#include "fiscaldocs/cte_mdfe/Assinador.h"
#include "fiscaldocs/cte_mdfe/Serializador.h"
#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/xml/XmlDocument.h"

#include <QDir>
#include <QFileInfo>

namespace cv::fiscal {

using cv::data::ClientDataSet;
using cv::data::Field;

namespace {

const QString kDacteNamespace = QStringLiteral("http://www.portalfiscal.inf.br/cte");
const QString kDacteRaiz = QStringLiteral("cteProc");
// The order matters: executar takes the first five names, or six for vm200, so "multimodal" has to
// stay last. The names are also compared with the element found inside infModal.
const QStringList kDacteModais{QStringLiteral("rodo"),  QStringLiteral("aereo"), QStringLiteral("aquav"),
                          QStringLiteral("ferrov"), QStringLiteral("duto"),  QStringLiteral("multimodal")};

// The field of `ds` whose node's XPath ends with one of `sufixos` (case ignored); null when none.
Field *dacteCampo(const XsdClientDataSet *ds, std::initializer_list<const char *> sufixos)
{
    if (!ds)
        return nullptr;
    // The suffixes are tried in the order given, so an earlier one wins even when a later one
    // matches a field nearer the start of the dataset.
    for (const char *sufixo : sufixos) {
        // The leading slash makes the suffix match whole path steps: "CNPJ" matches ".../rem/CNPJ"
        // but not a path ending in "xCNPJ".
        const QString s = QLatin1Char('/') + QLatin1String(sufixo);
        for (int i = 0; i < ds->xsdFieldCount(); ++i) {
            XsdField *f = ds->xsdField(i);
            if (!f->field() || f->kind() == XsdField::Kind::Handle || f->kind() == XsdField::Kind::Link)
                continue;
            for (const QString &xp : f->XPath())
                if (xp.endsWith(s, Qt::CaseInsensitive))
                    return f->field();
        }
    }
    return nullptr;
}

// Yields an empty string for a null dataset, an unknown field, a null value or a dataset with no
// rows, so callers can chain fallbacks with isEmpty() but cannot tell these cases apart.
QString dacteValor(const XsdClientDataSet *ds, std::initializer_list<const char *> sufixos)
{
    Field *f = dacteCampo(ds, sufixos);
    return f && !f->isNull() && ds->recordCount() > 0 ? f->asString() : QString();
}

// Digits placed into the '0' places of a mask; "\x" writes x.
QString dacteMascara(const QString &mascara, const QString &valor)
{
    // With mask 000.000.000\-00 the value 12345678901 becomes 123.456.789-01. A value that is too
    // short leaves spaces in the remaining places, and characters beyond the last place are
    // dropped.
    QString r;
    int v = 0;
    for (int i = 0; i < mascara.size(); ++i) {
        const QChar c = mascara[i];
        if (c == QLatin1Char('\\') && i + 1 < mascara.size())
            r += mascara[++i];
        else if (c == QLatin1Char('0'))
            r += v < valor.size() ? valor[v++] : QLatin1Char(' ');
        else
            r += c;
    }
    return r;
}

}  // namespace

TfdCTeDacte::TfdCTeDacte(Assinador *assinador, Utilitarios *utilitarios)
    : m_assinador(assinador), m_utilitarios(utilitarios)
{
    m_dados = std::make_unique<TfdXsdCTeDados>();
    // A null assinador is tolerated here alone; the setters and executar dereference it without a
    // check.
    if (m_assinador)
        m_assinador->printSettings().copias = 1;
    SetVersaoManual(TVersaoManualCTe::vm104);
}

TfdCTeDacte::~TfdCTeDacte() = default;

// Replaces m_dados with a new object, so phrases, configuration and datasets set on the old one
// are gone. Whatever customises m_dados has to run after this call.
void TfdCTeDacte::SetVersaoManual(TVersaoManualCTe versao)
{
    m_versao = versao;
    m_dados = std::make_unique<TfdXsdCTeDados>();
    // The hook is installed before any configuration is loaded, so that AoCriarDataSet sees the
    // datasets while they are still being defined.
    m_dados->OnBeforeCreateNewDataSet = [this](XsdClientDataSet *ds) { AoCriarDataSet(ds); };
    m_dados->FraseHomologacao = QStringLiteral("SEM VALOR FISCAL");
    m_dados->FraseContingencia = QStringLiteral("DACTE em Contingência - impresso em decorrência de problemas técnicos");
}

void TfdCTeDacte::DefinirParametros(const QString &texto) { m_assinador->printSettings().parametros = texto; }
void TfdCTeDacte::DefinirXml(const QString &xml) { m_assinador->printSettings().xmlDocumento = xml; }

int TfdCTeDacte::Imprimir() { return executar(Operacao::Imprimir); }
int TfdCTeDacte::Visualizar() { return executar(Operacao::Visualizar); }
int TfdCTeDacte::Editar() { return executar(Operacao::Editar); }
int TfdCTeDacte::Exportar() { return executar(Operacao::Exportar); }

QString TfdCTeDacte::parametro(const QString &nome) const
{
    return m_utilitarios->NameValue(m_assinador->printSettings().parametros, nome);
}

// Runs one report from start to finish. Failures of the listed types are reduced to their message,
// the datasets are released, and a single EfdCTeException is thrown, so callers have one type to
// handle. A normal return is 0.
int TfdCTeDacte::executar(Operacao operacao)
{
    // Data kept by an earlier run with ManterDados is still there at this point and would
    // otherwise mix with the new batch.
    liberarDataSets();
    QString falha;
    // Starts as true and is cleared after the operation returns, so an exception at any step
    // before that counts as a failure.
    bool falhou = true;
    try {
        m_ordemModais.clear();
        // vm200 adds the sixth mode, "multimodal"; the other versions get the first five.
        const int n = m_versao == TVersaoManualCTe::vm200 ? 6 : 5;
        for (int i = 0; i < n; ++i) {
            m_modais[kDacteModais[i]] = std::make_unique<TfdXSDDatasetCTe>();
            m_ordemModais << kDacteModais[i];
        }
        CarregarParametros();
        CarregarDados();
        switch (operacao) {
        case Operacao::Imprimir: m_assinador->PrintReport(); break;
        case Operacao::Visualizar: m_assinador->PreviewReport(); break;
        case Operacao::Editar: m_assinador->DesignReport(); break;
        case Operacao::Exportar: m_assinador->ExportReport(); break;
        }
        falhou = false;
    } catch (const EfdCTeBaseException &e) {
        falha = e.message();
    } catch (const EfdException &e) {
        falha = e.message();
    } catch (const AssinadorError &e) {
        falha = e.message();
    } catch (const cv::data::DataSetError &e) {
        falha = e.message();
    } catch (const std::exception &e) {
        falha = QString::fromUtf8(e.what());
    }
    // After a success with ManterDados set, the datasets stay available until the next run; after
    // a failure they are released regardless of that flag.
    if (!ManterDados || falhou)
        liberarDataSets();
    if (falhou)
        throw EfdCTeException(falha);
    return 0;
}

void TfdCTeDacte::liberarDataSets()
{
    // These are borrowed pointers into the dataset groups, so they are dropped before the datasets
    // they refer to are destroyed.
    m_relatorio.clear();
    m_idDocAntPap = nullptr;
    m_dcl = nullptr;
    // Details first: a master freed before them would leave them pointing at it.
    for (auto &[nome, modal] : m_modais)
        modal->DataSets().Clear();
    m_modais.clear();
    if (m_dados) {
        // The datasets in this list point at one another as masters. All links are cut first, so
        // that clearing the list cannot leave a detail referring to a master already destroyed,
        // whatever the order of destruction.
        auto &lista = m_dados->DataSets();
        for (int i = lista.Count() - 1; i >= 0; --i)
            lista.Items(i)->setMasterSource(nullptr, QString());
        m_dados->Clear();
        lista.Clear();
    }
}

// Falls back to a lookup by name when no root is registered. The result can still be null when
// there is no cteProc dataset.
XsdClientDataSet *TfdCTeDacte::raiz() const { return m_dados->RootDataSet() ? m_dados->RootDataSet() : m_dados->DataSetByName(kDacteRaiz); }

QString TfdCTeDacte::ArquivoModelo()
{
    // The value "2" selects the landscape model; any other value, or none, selects portrait.
    // ModeloRetrato and ModeloPaisagem must already be filled from the parameters.
    return ValorDaTag(QStringLiteral("tpImp"), m_assinador->printSettings().xmlDocumento) == QStringLiteral("2") ? ModeloPaisagem
                                                                                                              : ModeloRetrato;
}

void TfdCTeDacte::CarregarParametros()
{
    PrintSettings &ps = m_assinador->printSettings();
    // An empty parameter leaves the current number of copies alone, while text that is not an
    // integer stops the run.
    if (const QString v = parametro(QStringLiteral("QtdeCopias")); !v.isEmpty()) {
        bool ok = false;
        const int copias = v.trimmed().toInt(&ok);
        if (!ok)
            throw EfdCTeException(QStringLiteral("'%1' não é um valor inteiro válido").arg(v));
        ps.copias = copias;
    }
    if (const QString v = parametro(QStringLiteral("Impressora")); !v.isEmpty())
        ps.impressora = v;
    if (const QString v = parametro(QStringLiteral("SalvarComo")); !v.isEmpty())
        ps.salvarComo = v;
    // toInt() gives 0 for empty or non-numeric text, so anything but 2 ends up as format 1.
    ps.formato = parametro(QStringLiteral("FormatoExportacao")).trimmed().toInt() == 2 ? 2 : 1;
    ModeloRetrato = parametro(QStringLiteral("ModeloRetrato"));
    ModeloPaisagem = parametro(QStringLiteral("ModeloPaisagem"));
    const QString rtm = parametro(QStringLiteral("ArquivoRtm"));
    // An explicit ArquivoRtm overrides the choice by orientation. ArquivoModelo reads the two
    // model names, which is why they are assigned just above.
    ps.modelo = rtm.isEmpty() ? ArquivoModelo() : rtm;
    ps.logotipo = parametro(QStringLiteral("LogotipoEmitente"));
    // This has to come before the phrases, the section and the mapping file below, because it
    // recreates m_dados and would discard them.
    SetVersaoManual(TfdCTEUtils::TextoParaVersaoManual(parametro(QStringLiteral("VersaoManual"))));

    // The forecast mode replaces a phrase only when its parameter is filled in. A blank parameter
    // keeps the default text given by SetVersaoManual, in either mode.
    const bool prever = parametro(QStringLiteral("PreverDacte")).compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
    if (const QString v = parametro(QStringLiteral("FraseContingencia")); !v.trimmed().isEmpty())
        m_dados->FraseContingencia = prever ? QStringLiteral("PREVISÃO DE DACTE") : v;
    if (const QString v = parametro(QStringLiteral("FraseHomologacao")); !v.trimmed().isEmpty())
        m_dados->FraseHomologacao = prever ? QStringLiteral("SEM VALOR FISCAL") : v;

    // The section and the mapping file are set before LoadConfig, and VerificarModelos comes last
    // because it checks the element name and schema file held by m_dados once it is configured.
    m_dados->SetConfigSection(QStringLiteral("DACTE"));
    const QString mapping = parametro(QStringLiteral("MappingFileName"));
    // isFile() also rejects a path that exists but is a folder.
    if (mapping.isEmpty() || !QFileInfo(mapping).isFile())
        throw EfdCTeCheckParams(QStringLiteral("MappingFile não configurado ou arquivo inexistente."));
    m_dados->SetMappingFileName(mapping);
    m_dados->LoadConfig();
    VerificarModelos();
}

// Gathers all the problems into one message, so a configuration with several gaps is reported in a
// single pass. One of the two models is enough, but a filled ArquivoRtm does not replace them
// here.
void TfdCTeDacte::VerificarModelos()
{
    QString erros;
    if (ModeloRetrato.isEmpty() && ModeloPaisagem.isEmpty())
        erros += QStringLiteral("Modelos paisagem e retrato não configurados. Favor configurar ao menos um dos dois.\r\n");
    if (m_dados->XSDElementName.isEmpty())
        erros += QStringLiteral("XSDElementName não configurado.\r\n");
    if (m_dados->XsdFile().isEmpty())
        erros += QStringLiteral("XsdFile não configurado.\r\n");
    if (!erros.isEmpty())
        throw EfdCTeCheckParams(erros);
}

// Adjusts datasets by name as m_dados creates them: the root gets extra fields and a posting
// handler, three datasets lose their master link, and two are remembered for the later assembly
// steps. Names are compared without regard to case.
void TfdCTeDacte::AoCriarDataSet(XsdClientDataSet *dataSet)
{
    const QString nome = dataSet->objectName();
    if (nome.compare(kDacteRaiz, Qt::CaseInsensitive) == 0) {
        for (const char *campo : {"FraseHomologacao", "FraseContingencia", "CodBarAdicional"}) {
            XsdField *f = dataSet->addXsdField(QLatin1String(campo), XsdField::Kind::String, 100);
            // The path gives these added fields a suffix dacteCampo can find:
            // "cteProc/CodBarAdicional" matches the lookup for "CodBarAdicional" in
            // CodigoDeBarrasAdicional.
            f->SetXPath({nome + QLatin1Char('/') + QLatin1String(campo)});
            f->GenerateFieldInXML = false;
        }
        // The free texts are longer than the schema's default text size.
        for (int i = 0; i < dataSet->xsdFieldCount(); ++i) {
            XsdField *f = dataSet->xsdField(i);
            const QString xp = f->XPathText();
            if (xp.endsWith(QStringLiteral("/compl/xObs"), Qt::CaseInsensitive)
                || xp.endsWith(QStringLiteral("/infAdFisco"), Qt::CaseInsensitive))
                f->SetSize(2000);
        }
        // The handler already present is kept and runs first; assigning the new one alone would
        // silently drop it.
        auto anterior = dataSet->beforePost;
        dataSet->beforePost = [this, anterior](ClientDataSet &ds) {
            if (anterior)
                anterior(ds);
            AntesDeGravar(ds);
        };
    } else if (nome.compare(QStringLiteral("ContVag"), Qt::CaseInsensitive) == 0
               || nome.compare(QStringLiteral("ContDCL"), Qt::CaseInsensitive) == 0
               || nome.compare(QStringLiteral("detVagDCL"), Qt::CaseInsensitive) == 0) {
        // Without a master these datasets show all their rows, whichever record is current
        // elsewhere.
        dataSet->linkToMaster(nullptr);
    } else if (nome.compare(QStringLiteral("idDocAntPap"), Qt::CaseInsensitive) == 0) {
        // The pointer stays null when the configuration creates no such dataset, and
        // MontarDocumentosOriginarios then returns without building anything.
        m_idDocAntPap = dataSet;
    } else if (nome.compare(QStringLiteral("DCL"), Qt::CaseInsensitive) == 0) {
        m_dcl = dataSet;
    }
}

// Runs before a root record is posted, so the phrases are written again on later edits too, such
// as those of the bar code and line break steps. A missing field is skipped.
void TfdCTeDacte::AntesDeGravar(ClientDataSet &dataSet)
{
    if (Field *f = dataSet.findField(QStringLiteral("FraseHomologacao")))
        f->setAsString(m_dados->FraseHomologacao);
    if (Field *f = dataSet.findField(QStringLiteral("FraseContingencia")))
        f->setAsString(m_dados->FraseContingencia);
}

// Loads the whole batch first, then builds the helper datasets across all CT-e, and serializes at
// the end. The order matters because the helpers read the loaded rows and the JSON must contain
// the helpers.
void TfdCTeDacte::CarregarDados()
{
    const QString xml = m_assinador->printSettings().xmlDocumento;
    const int n = m_xmlUtils.ContarCTeNoLote(xml);
    if (n == 0)
        throw EfdCTeReportException(
            QStringLiteral("XML para impressão do Dacte está vazio, ou não é um XML válido para impressão"));
    // Decided once for the whole batch. With a protocol, the extracted text brings its own closing
    // CTe tag and only cteProc is closed here; without one, both tags are added.
    const bool comProtocolo = xml.contains(QStringLiteral("<nProt>"));
    // The extracted text starts at infCte: the CTe element opens here in both cases.
    const QString abertura = QStringLiteral("<cteProc xmlns=\"") + kDacteNamespace + QStringLiteral("\"><CTe>");
    const bool debug = parametro(QStringLiteral("DebugMode")).compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
    for (int i = 0; i < n; ++i) {
        const QString texto = comProtocolo
                                  ? abertura + m_xmlUtils.ExtrairCTeDoLote(i, xml, true) + QStringLiteral("</cteProc>")
                                  : abertura + m_xmlUtils.ExtrairCTeDoLote(i, xml, false)
                                        + QStringLiteral("</CTe></cteProc>");
        // Successive loads accumulate in the same datasets, giving one root record per CT-e in
        // batch order. CodigoDeBarrasAdicional and CarregarModais depend on that order.
        m_dados->LoadFromXmlText(texto);
        // A CT-e with no seg row receives one whose xSeg is a single space, so the dataset is not
        // empty for that document.
        if (XsdClientDataSet *seg = m_dados->DataSetByName(QStringLiteral("seg")); seg && seg->recordCount() == 0) {
            seg->append();
            if (Field *f = dacteCampo(seg, {"seg/xSeg"}))
                f->setAsString(QStringLiteral(" "));
            seg->post();
        }
        if (debug) {
            QString dados;
            m_dados->GetXml(dados);
            // Into the installation's log folder: the process's current folder is nobody's.
            const QString arquivo =
                QDir(os::installFolder()).filePath(QStringLiteral("Log/XmlDados%1.xml").arg(i));
            m_utilitarios->SaveText(m_utilitarios->PrettyPrint(dados), arquivo);
        }
        if (m_versao != TVersaoManualCTe::vm103)
            CodigoDeBarrasAdicional();
    }
    // vm103 keeps 12 originating documents in the main dataset and splits the DCL rows; the other
    // versions keep 8 and load the transport mode datasets instead.
    if (m_versao == TVersaoManualCTe::vm103) {
        MontarDocumentosOriginarios(12);
        MontarContinuacaoDCL();
    } else {
        MontarDocumentosOriginarios(8);
        CarregarModais();
    }
    CalcularInfQ();
    try {
        // Must run before serialization, since it rewrites the text in the loaded records. Any
        // standard exception is rethrown as a line break error that carries the class name and the
        // original message.
        TrocarDelimitadores();
    } catch (const EfdCTeBaseException &e) {
        throw EfdCTeQuebraDeLinhaException::CreateFmt(QStringLiteral("Erro durante o tratamento de quebra de linha: %s - %s"),
                                                      {QString::fromLatin1(e.className()), e.message()});
    } catch (const std::exception &e) {
        throw EfdCTeQuebraDeLinhaException::CreateFmt(QStringLiteral("Erro durante o tratamento de quebra de linha: %s - %s"),
                                                      {QStringLiteral("Exception"), QString::fromUtf8(e.what())});
    }
    const QString rtm = parametro(QStringLiteral("ArquivoRtm"));
    m_assinador->printSettings().modelo = rtm.isEmpty() ? ArquivoModelo() : rtm;
    // Taken after the assembly steps, because novoDataSet adds its datasets to the same list and
    // an earlier snapshot would miss them.
    m_relatorio = todosOsDataSets();
    QString json;
    SerializarDataSets(m_relatorio, json);
    m_assinador->printSettings().dadosRelatorio = json;
}

QList<ClientDataSet *> TfdCTeDacte::todosOsDataSets() const
{
    QList<ClientDataSet *> lista;
    for (int i = 0; i < m_dados->DataSets().Count(); ++i)
        lista << m_dados->DataSets().Items(i);
    // Follows m_ordemModais rather than the container of modes, so the report receives the groups
    // in the order of kDacteModais.
    for (const QString &nome : m_ordemModais) {
        auto it = m_modais.find(nome);
        if (it == m_modais.end())
            continue;
        for (int i = 0; i < it->second->DataSets().Count(); ++i)
            lista << it->second->DataSets().Items(i);
    }
    return lista;
}

// m_dados takes ownership; the returned pointer is valid until liberarDataSets clears the list.
// The caller still has to add the fields and call finish().
XsdClientDataSet *TfdCTeDacte::novoDataSet(const QString &nome)
{
    auto ds = std::make_unique<XsdClientDataSet>(XsdVariant::CTe);
    ds->setObjectName(nome);
    XsdClientDataSet *p = ds.get();
    m_dados->DataSets().Add(std::move(ds));
    return p;
}

void TfdCTeDacte::CodigoDeBarrasAdicional()
{
    XsdClientDataSet *r = raiz();
    if (!r || r->recordCount() == 0)
        return;
    // The CT-e just loaded is the last root record, so calling this once per load covers the batch
    // one document at a time.
    r->last();
    if (dacteValor(r, {"ide/tpEmis"}) != QStringLiteral("5"))
        return;
    QString uf = dacteValor(r, {"ide/cUF"});
    QString emitente;
    if (uf == QStringLiteral("EX")) {
        uf = QStringLiteral("99");
        emitente = m_utilitarios->PadLeft(QString(), 14);
    } else {
        emitente = dacteValor(r, {"rem/CNPJ"});
        if (emitente.isEmpty())
            emitente = dacteValor(r, {"rem/CPF"});
    }
    QString valor = dacteValor(r, {"vPrest/vTPrest"});
    // Brings the amount to digits only: both "150.00" and "150" become "15000".
    if (valor.contains(QLatin1Char('.')))
        valor.remove(QLatin1Char('.'));
    else
        valor += QStringLiteral("00");
    // Only the presence of the tag's text counts, so "0.00" also gives "1". Each pair of names
    // covers two spellings of the group, ICMS00 or CST00 for example.
    const bool icms = !dacteValor(r, {"ICMS00/vICMS", "CST00/vICMS"}).isEmpty()
                      || !dacteValor(r, {"ICMS20/vICMS", "CST20/vICMS"}).isEmpty()
                      || !dacteValor(r, {"ICMS90/vICMS", "CST90/vICMS"}).isEmpty();
    const bool icmsSt = !dacteValor(r, {"ICMS60/vICMSSTRet", "CST60/vICMSSTRet"}).isEmpty();
    const QDateTime emissao = XsdDateTimeParaDateTime(dacteValor(r, {"ide/dhEmi"}));
    // The day is padded to two digits, so the 7th becomes "07".
    const QString dia = QStringLiteral("%1").arg(emissao.date().day(), 2, 10, QLatin1Char('0'));
    r->edit();
    // The field exists because AoCriarDataSet added it to the root; removing it there would make
    // this lookup return null.
    dacteCampo(r, {"CodBarAdicional"})
        ->setAsString(TfdCTEUtils::ChaveDeContingencia(uf, QStringLiteral("5"), emitente, valor,
                                                       icms ? QStringLiteral("1") : QStringLiteral("2"),
                                                       icmsSt ? QStringLiteral("1") : QStringLiteral("2"), dia));
    r->post();
}

QString TfdCTeDacte::NomeDoDocumentoAnterior(const QString &codigo)
{
    static const QStringList nomes{QStringLiteral("CTRC"), QStringLiteral("CTAC"),    QStringLiteral("ACT"),
                                   QStringLiteral("NF7"),  QStringLiteral("NF27"),    QStringLiteral("Aéreo N"),
                                   QStringLiteral("CTMC"), QStringLiteral("ATRE"),    QStringLiteral("DTA"),
                                   QStringLiteral("Aéreo I"), QStringLiteral("Carta"), QStringLiteral("Avulso"),
                                   QStringLiteral("TIF")};
    // The code is a position in the list: "07" gives ATRE and "10" gives Carta. Text that is not a
    // number, negative numbers and codes from 13 up give Outros.
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    return ok && n >= 0 && n < nomes.size() ? nomes[n] : QStringLiteral("Outros");
}

// Flattens previous transport documents, paper invoices, electronic invoices and other documents
// into one dataset with uniform columns, then leaves the first `quantidade` rows per CT-e there
// and moves the rest to a continuation.
void TfdCTeDacte::MontarDocumentosOriginarios(int quantidade)
{
    if (!m_idDocAntPap)
        return;
    XsdClientDataSet *r = raiz();
    XsdClientDataSet *docs = novoDataSet(QStringLiteral("DocumentosOriginarios"));
    const QString link = QStringLiteral("HANDLE_") + r->objectName();
    docs->addXsdField(QStringLiteral("HANDLE"), XsdField::Kind::Handle);
    docs->addXsdField(link, XsdField::Kind::Handle);
    for (const char *c : {"tpDoc", "CpfCnpjChave", "SerieNroDoc"})
        docs->addXsdField(QLatin1String(c), XsdField::Kind::String, 255);
    docs->finish();
    // Indexed by the link and tied to the root's HANDLE, the dataset shows just the rows of the
    // current CT-e, which the per-document counts in DividirContinuacao need.
    docs->setIndexFieldNames(link);
    docs->setMasterSource(r, QStringLiteral("HANDLE"));

    XsdClientDataSet *emiDocAnt = m_dados->DataSetByName(QStringLiteral("emiDocAnt"));
    XsdClientDataSet *idDocAnt = m_dados->DataSetByName(QStringLiteral("idDocAnt"));
    XsdClientDataSet *idDocAntEle = m_dados->DataSetByName(QStringLiteral("idDocAntEle"));
    XsdClientDataSet *infNF = m_dados->DataSetByName(QStringLiteral("infNF"));
    XsdClientDataSet *infNFe = m_dados->DataSetByName(QStringLiteral("infNFe"));
    XsdClientDataSet *infOutros = m_dados->DataSetByName(QStringLiteral("infOutros"));
    // The handle keeps growing across the batch, so it is unique and also records the order in
    // which rows were added.
    int handle = 0;
    auto linha = [&](const QString &nome, const QString &cnpj, const QString &cpf, const QString &chave,
                     const QString &serie, const QString &numero) {
        docs->append();
        docs->fieldByName(QStringLiteral("HANDLE"))->setAsInteger(++handle);
        docs->fieldByName(link)->setAsInteger(r->fieldByName(QStringLiteral("HANDLE"))->asInteger());
        docs->fieldByName(QStringLiteral("tpDoc"))->setAsString(nome.trimmed());
        // The first identifier that is filled wins: CNPJ, then CPF, then the access key text. A
        // CNPJ of 12345678000195 is written as 12.345.678/0001-95.
        QString id;
        if (!cnpj.trimmed().isEmpty())
            id = dacteMascara(QStringLiteral("00.000.000\\/0000\\-00"), cnpj.trimmed());
        else if (!cpf.trimmed().isEmpty())
            id = dacteMascara(QStringLiteral("000.000.000\\-00"), cpf.trimmed());
        else
            id = chave;
        docs->fieldByName(QStringLiteral("CpfCnpjChave"))->setAsString(id.trimmed());
        // Series 1 and number 123 give "1/123"; when one of them is missing the other stands
        // alone, without a slash.
        const QString s = serie.trimmed(), nr = numero.trimmed();
        docs->fieldByName(QStringLiteral("SerieNroDoc"))
            ->setAsString(!s.isEmpty() && !nr.isEmpty() ? s + QLatin1Char('/') + nr : (s.isEmpty() ? nr : s));
        docs->post();
    };
    // Visits the rows visible under the current master and skips a missing or empty dataset.
    // Nested calls depend on the detail rows following the cursor that the outer call moves.
    auto cada = [](XsdClientDataSet *ds, const std::function<void()> &f) {
        if (!ds || ds->recordCount() == 0)
            return;
        for (ds->first(); !ds->eof(); ds->next())
            f();
    };
    // Outside vm200 an invoice takes the CNPJ or CPF of its locRet group, and the sender's when
    // both are empty. With vm200 the sender's is used directly.
    const bool notaDoPapel = m_versao != TVersaoManualCTe::vm200;
    for (r->first(); !r->eof(); r->next()) {
        cada(emiDocAnt, [&] {
            const QString cnpj = dacteValor(emiDocAnt, {"emiDocAnt/CNPJ"});
            const QString cpf = dacteValor(emiDocAnt, {"emiDocAnt/CPF"});
            cada(idDocAnt, [&] {
                cada(m_idDocAntPap, [&] {
                    linha(NomeDoDocumentoAnterior(dacteValor(m_idDocAntPap, {"idDocAntPap/tpDoc"})), cnpj, cpf, QString(),
                          dacteValor(m_idDocAntPap, {"idDocAntPap/serie"}), dacteValor(m_idDocAntPap, {"idDocAntPap/nDoc"}));
                });
                cada(idDocAntEle, [&] {
                    linha(QStringLiteral("CT-E"), QString(), QString(),
                          QStringLiteral("CHAVE: ") + dacteValor(idDocAntEle, {"idDocAntEle/chave"}), QString(), QString());
                });
            });
        });
        cada(infNF, [&] {
            QString cnpj, cpf;
            if (notaDoPapel) {
                cnpj = dacteValor(infNF, {"locRet/CNPJ"});
                cpf = dacteValor(infNF, {"locRet/CPF"});
            }
            if (!notaDoPapel || (cnpj.isEmpty() && cpf.isEmpty())) {
                cnpj = dacteValor(r, {"rem/CNPJ"});
                cpf = dacteValor(r, {"rem/CPF"});
            }
            linha(QStringLiteral("NF"), cnpj, cpf, QString(), dacteValor(infNF, {"infNF/serie"}),
                  dacteValor(infNF, {"infNF/nDoc"}));
        });
        cada(infNFe, [&] {
            linha(QStringLiteral("NF-E"), QString(), QString(),
                  QStringLiteral("CHAVE: ") + dacteValor(infNFe, {"infNFe/chave"}), QString(), QString());
        });
        cada(infOutros, [&] {
            linha(NomeDoDocumentoAnterior(dacteValor(infOutros, {"infOutros/tpDoc"})), QString(), QString(), QString(),
                  QString(), dacteValor(infOutros, {"infOutros/nDoc"}));
        });
    }
    DividirContinuacao(docs, quantidade);
}

// Copies all rows and then trims both sides per CT-e. With a limit of 8 and 11 rows, the original
// keeps rows 1 to 8 and the copy keeps 9 to 11; with 5 rows the copy ends up empty.
void TfdCTeDacte::DividirContinuacao(XsdClientDataSet *dataSet, int quantidade)
{
    XsdClientDataSet *r = raiz();
    XsdClientDataSet *copia = novoDataSet(dataSet->objectName() + QStringLiteral("Continuacao"));
    for (int i = 0; i < dataSet->xsdFieldCount(); ++i) {
        const XsdField *f = dataSet->xsdField(i);
        copia->addXsdField(f->name(), f->kind(), f->size());
    }
    copia->finish();
    auto copiar = [&] {
        if (dataSet->recordCount() == 0)
            return;
        for (dataSet->first(); !dataSet->eof(); dataSet->next()) {
            // Values are matched by position, which works because the copy received its fields in
            // the same order as the source.
            QVariantList valores;
            for (int i = 0; i < dataSet->fieldCount(); ++i)
                valores << dataSet->field(i)->value();
            copia->appendRecord(valores);
        }
    };
    // A linked dataset exposes only the rows of the current root record, so the root has to be
    // walked to reach them all. An unlinked one is copied in a single pass.
    if (dataSet->masterSource())
        for (r->first(); !r->eof(); r->next())
            copiar();
    else
        copiar();
    const QString indice = dataSet->indexFieldNames();
    // HANDLE is appended to the index so that rows within one CT-e keep their creation order.
    // Without it, removing the first rows below might not remove the same ones that stay in the
    // original.
    copia->setIndexFieldNames(indice.isEmpty() ? QStringLiteral("HANDLE") : indice + QStringLiteral(";HANDLE"));
    copia->setMasterSource(dataSet->masterSource(), dataSet->masterFields());
    // Both datasets now follow the root, so the limit applies to each CT-e separately rather than
    // to the whole batch.
    for (r->first(); !r->eof(); r->next()) {
        while (dataSet->recordCount() > quantidade) {
            dataSet->last();
            dataSet->remove();
        }
        for (int i = 0; i < quantidade && copia->recordCount() > 0; ++i) {
            copia->first();
            copia->remove();
        }
    }
}

// Copies the DCL rows of all CT-e into a dataset without a master and drops the first 8 of the
// whole set, so 10 rows leave the last two. Unlike DividirContinuacao, it does not trim the
// source.
void TfdCTeDacte::MontarContinuacaoDCL()
{
    if (!m_dcl)
        return;
    XsdClientDataSet *cont = novoDataSet(QStringLiteral("DCLContinuacao"));
    for (int i = 0; i < m_dcl->xsdFieldCount(); ++i) {
        const XsdField *f = m_dcl->xsdField(i);
        cont->addXsdField(f->name(), f->kind(), f->size());
    }
    cont->finish();
    auto copiar = [&] {
        if (m_dcl->recordCount() == 0)
            return;
        for (m_dcl->first(); !m_dcl->eof(); m_dcl->next()) {
            QVariantList valores;
            for (int i = 0; i < m_dcl->fieldCount(); ++i)
                valores << m_dcl->field(i)->value();
            cont->appendRecord(valores);
        }
    };
    if (XsdClientDataSet *r = raiz(); r && m_dcl->masterSource())
        for (r->first(); !r->eof(); r->next())
            copiar();
    else
        copiar();
    for (int i = 0; i < 8 && cont->recordCount() > 0; ++i) {
        cont->first();
        cont->remove();
    }
}

// Works in three stages: build the datasets of all modes, load the matching part of each CT-e, and
// finally link the mode roots to the CT-e root.
void TfdCTeDacte::CarregarModais()
{
    XsdClientDataSet *r = raiz();
    const QString link = QStringLiteral("HANDLE_") + r->objectName();
    for (const QString &nome : m_ordemModais) {
        TfdXSDDatasetCTe *modal = m_modais[nome].get();
        // Each mode has its own section of the shared mapping file, such as MODAL_RODO.
        modal->SetConfigSection(QStringLiteral("MODAL_") + nome.toUpper());
        // The part's root (finished after its details) is the one the CT-e record owns.
        modal->OnBeforeCreateNewDataSet = [nome, link](XsdClientDataSet *ds) {
            if (ds->objectName().compare(nome, Qt::CaseInsensitive) == 0)
                ds->addXsdField(link, XsdField::Kind::Handle);
        };
        modal->SetMappingFileName(m_dados->MappingFileName());
        modal->BuildDataSets();
        // The hook is needed only while the datasets are built, when the link field can still be
        // added to the definition.
        modal->OnBeforeCreateNewDataSet = nullptr;
        for (int i = 0; i < modal->DataSets().Count(); ++i) {
            XsdClientDataSet *ds = modal->DataSets().Items(i);
            // The mode datasets are later listed together with those of m_dados, so a name already
            // in use there gets a suffix such as _rodo to stay distinct.
            if (m_dados->DataSetByName(ds->objectName()))
                ds->setObjectName(ds->objectName() + QLatin1Char('_') + nome);
        }
    }

    const QString xml = m_assinador->printSettings().xmlDocumento;
    int i = 0;
    for (r->first(); !r->eof(); r->next()) {
        // Pairs root records with documents by position: the counter starts at 1 for the error
        // message, and i - 1 is the index in the batch. Reordering the root records would attach a
        // mode to the wrong CT-e.
        ++i;
        const QString documento = m_xmlUtils.ExtrairCTeDoLote(i - 1, xml, false);
        if (!m_xmlUtils.XmlBemFormado(documento))
            throw EfdCTeReportException::CreateFmt(QStringLiteral("Conteúdo do %dº CT-e do lote é inválido"), {i});
        const cv::xml::Document doc = cv::xml::Document::parse(documento);
        const cv::xml::Node modalNo = doc.selectOne(QStringLiteral("//*[local-name()=\"modal\"]"));
        if (modalNo.isNull())
            throw EfdCTeReportException(
                QStringLiteral("Não foi possível descobrir o modal utilizado (campo \"modal\" não foi encontrado)"));
        bool ok = false;
        // The code is only validated here; the part to load is chosen by the name of the element
        // inside infModal.
        const int codigo = modalNo.text().trimmed().toInt(&ok);
        if (!ok || codigo < 1 || codigo > 6)
            throw EfdCTeReportException::CreateFmt(
                QStringLiteral("Modal presente no XmlTomadorServico não é suportado: \"%s\""), {modalNo.text()});
        QString modalXml, modalNome;
        // A CT-e without infModal is accepted: modalNome stays empty and no mode is loaded for it.
        if (!doc.selectOne(QStringLiteral("//*[local-name()=\"infModal\"]")).isNull()) {
            // Whitespace between tags is filtered out so that indentation does not count as a
            // child. Exactly one node must remain; an empty infModal is rejected as well.
            const QList<cv::xml::Node> filhos = doc.select(QStringLiteral("//*[local-name()=\"infModal\"]/node()[not(self::text()[normalize-space()=''])]"));
            if (filhos.size() != 1)
                throw EfdCTeReportException(
                    QStringLiteral("Conteúdo dos modais inválido (encontrado mais de um nó de modal)"));
            modalXml = filhos.first().markup();
            modalNome = filhos.first().localName();
            if (!kDacteModais.contains(modalNome))
                throw EfdCTeReportException::CreateFmt(
                    QStringLiteral("Modal presente no XmlTomadorServico não é suportado: \"%s\""), {modalNome});
        }
        // For a part starting with "<rodo versao", the namespace goes in at position 0 + 1 + 4 =
        // 5, right after the tag name. That arithmetic expects an element name without a prefix.
        for (auto &[nome, modal] : m_modais) {
            if (modalNome.isEmpty() || nome.compare(modalNome, Qt::CaseInsensitive) != 0)
                continue;
            // The part's element carries no namespace declaration of its own once cut out.
            if (!modalXml.contains(QStringLiteral("xmlns=")))
                modalXml.insert(modalXml.indexOf(QLatin1Char('<')) + 1 + modalNome.size(),
                                QStringLiteral(" xmlns=\"") + kDacteNamespace + QLatin1Char('"'));
            modal->LoadFromXmlText(modalXml);
            XsdClientDataSet *primeiro = modal->RootDataSet();
            if (primeiro && primeiro->findField(link) && primeiro->recordCount() > 0) {
                // The record just loaded is the last one, and it receives the HANDLE of the
                // current CT-e as its link value.
                primeiro->last();
                primeiro->edit();
                primeiro->fieldByName(link)->setAsInteger(r->fieldByName(QStringLiteral("HANDLE"))->asInteger());
                primeiro->post();
            }
        }
    }
    // The links are made after all parts are loaded. With them active earlier, the mode roots
    // would already be filtered by the current CT-e while their link values were still being
    // filled in.
    for (auto &[nome, modal] : m_modais) {
        XsdClientDataSet *primeiro = modal->RootDataSet();
        if (!primeiro || !primeiro->findField(link))
            continue;
        primeiro->setIndexFieldNames(link);
        primeiro->setMasterSource(r, QStringLiteral("HANDLE"));
    }
}

// Adds up the infQ rows of each CT-e into one row of five totals. A CT-e without infQ still gets
// its row, with zeros.
void TfdCTeDacte::CalcularInfQ()
{
    XsdClientDataSet *r = raiz();
    XsdClientDataSet *calc = novoDataSet(QStringLiteral("InfQCalc"));
    const QString link = QStringLiteral("XSDDS_ID_") + r->objectName();
    calc->addXsdField(QStringLiteral("HANDLE"), XsdField::Kind::Handle);
    calc->addXsdField(link, XsdField::Kind::Handle);
    const QStringList nomes{QStringLiteral("PesoBrutoInfQ"), QStringLiteral("PesoBaseInfQ"), QStringLiteral("PesoAferidoInfQ"),
                            QStringLiteral("CubagemInfQ"), QStringLiteral("QtdeVolumesInfQ")};
    for (const QString &n : nomes)
        calc->addXsdField(n, XsdField::Kind::String, 255);
    calc->finish();
    calc->setIndexFieldNames(link);
    calc->setMasterSource(r, QStringLiteral("HANDLE"));

    XsdClientDataSet *infQ = m_dados->DataSetByName(QStringLiteral("infQ"));
    int handle = 0;
    for (r->first(); !r->eof(); r->next()) {
        double bruto = 0, base = 0, aferido = 0, cubagem = 0, volumes = 0;
        if (infQ && infQ->recordCount() > 0) {
            for (infQ->first(); !infQ->eof(); infQ->next()) {
                // The XML writes quantities with a point whatever the workstation's locale.
                bool ok = false;
                double q = dacteValor(infQ, {"infQ/qCarga"}).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
                // An unreadable quantity counts as zero, whereas an unreadable unit code skips the
                // row altogether.
                if (!ok)
                    q = 0;
                const QString unidade = dacteValor(infQ, {"infQ/cUnid"}).trimmed();
                const int codigo = unidade.toInt(&ok);
                if (!ok)
                    continue;
                const QString medida = dacteValor(infQ, {"infQ/tpMed"}).toUpper();
                // The description is compared in upper case and must match one of the three texts
                // exactly; a weight with any other description goes into no total.
                auto peso = [&](double valor) {
                    if (medida == QStringLiteral("PESO BRUTO"))
                        bruto += valor;
                    else if (medida == QStringLiteral("PESO BASE DE CALCULO"))
                        base += valor;
                    else if (medida == QStringLiteral("PESO AFERIDO"))
                        aferido += valor;
                };
                // Unit 2 is scaled by 1000 to share the scale of unit 1: a quantity of 1.5000 with
                // PESO BRUTO adds 1500. Unit codes may have leading zeros, since they are compared
                // as numbers.
                switch (codigo) {
                case 0: cubagem += q; break;
                case 1: peso(q); break;
                case 2: peso(q * 1000); break;
                case 3: volumes += q; break;
                default: break;
                }
            }
        }
        calc->append();
        calc->fieldByName(QStringLiteral("HANDLE"))->setAsInteger(++handle);
        calc->fieldByName(link)->setAsInteger(r->fieldByName(QStringLiteral("HANDLE"))->asInteger());
        // The values must stay in the same order as `nomes`, because the loop below pairs them by
        // index. Formatting with 'g' drops trailing zeros, so 1500.0 is written as 1500.
        const double totais[] = {bruto, base, aferido, cubagem, volumes};
        for (int i = 0; i < nomes.size(); ++i)
            calc->fieldByName(nomes[i])->setAsString(QString::number(totais[i], 'g', 15));
        calc->post();
    }
}

void TfdCTeDacte::TrocarDelimitadores()
{
    // Without a configured delimiter the texts are left as they are, and the check on ObsCont and
    // ObsFisco is skipped too.
    const QString delimitador = parametro(QStringLiteral("LineDelimiter"));
    if (delimitador.isEmpty())
        return;
    XsdClientDataSet *r = raiz();
    XsdClientDataSet *obsCont = m_dados->DataSetByName(QStringLiteral("ObsCont"));
    XsdClientDataSet *obsFisco = m_dados->DataSetByName(QStringLiteral("ObsFisco"));
    // Both must be direct details of the root, because the loop below relies on the root cursor to
    // bring up their rows. CarregarDados turns this error into its line break exception.
    for (XsdClientDataSet *d : {obsCont, obsFisco})
        if (!d || d->masterSource() != r)
            throw std::runtime_error("ObsCont e ObsFisco devem ser detalhes de cteProc");
    const QString quebra = QStringLiteral("\r\n");
    auto trocar = [&](XsdClientDataSet *ds, Field *f) {
        if (!f)
            return;
        ds->edit();
        // With "|" as the delimiter, "a|b" becomes two lines, "a" and "b". All occurrences in the
        // text are replaced.
        f->setAsString(f->asString().replace(delimitador, quebra));
        ds->post();
    };
    for (r->first(); !r->eof(); r->next()) {
        for (XsdClientDataSet *d : {obsCont, obsFisco}) {
            if (d->recordCount() == 0)
                continue;
            // One lookup serves all rows, since the field object gives access to whichever record
            // is current.
            Field *f = dacteCampo(d, {"xTexto"});
            for (d->first(); !d->eof(); d->next())
                trocar(d, f);
        }
        // The general remarks belong to the root record itself, so they are handled once per CT-e,
        // outside the loop over the details.
        trocar(r, dacteCampo(r, {"compl/xObs"}));
    }
}

}  // namespace cv::fiscal
