/*
 * Turns field values given by name into the XML of a manifest batch. One schema-driven engine
 * holds the batch, and further ones, built on first use, hold the modal parts; a stack of open
 * groups decides which occurrence a new value or group belongs to. Closing a group posts its
 * record and drops it when nothing was filled in. Taking the XML posts what is pending, grafts the
 * modal parts into infModal, completes the access key and refuses the result when the schemas
 * report missing elements. The public operations go through lote(), which builds the batch engine
 * when absent, and the helpers that read m_lote rely on that.
 */
#include "fiscaldocs/cte_mdfe/MDFeDatasetX.h"

#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"
#include "fiscaldocs/cte_mdfe/UtilitariosMDFe.h"
#include "platform/os/IniFile.h"
#include "platform/xml/SchemaCache.h"
#include "platform/xml/XmlDocument.h"

#include <libxml/tree.h>

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <vector>

namespace cv::fiscal::mdfe {

namespace {

using cv::data::DataSetState;

// The layout's qCTe counts at most 2,000 CT-e (its schema lets each unloading town hold 4,000,
// which would only fail later, on the total, naming another group).
constexpr int kMaximoDeCTeNoMDFe = 2000;

bool ehGrupoDeCTe(const XsdClientDataSet *ds)
{
    return ds->objectName().compare(QLatin1String("infCTe"), Qt::CaseInsensitive) == 0;
}

bool ehCampoDeValorDoAdaptador(const XsdField *f)
{
    // Handle and Link fields neither count as content when an occurrence is tested for emptiness
    // nor can be set through DefinirCampo.
    return f->kind() != XsdField::Kind::Handle && f->kind() != XsdField::Kind::Link;
}

void gravarNoRegistroDoAdaptador(XsdClientDataSet *ds)
{
    // Does nothing in browse state, so callers may post without checking whether a change is
    // pending.
    if (ds->state() == DataSetState::Edit || ds->state() == DataSetState::Insert)
        ds->post();
}

void editarNoAdaptador(XsdClientDataSet *ds)
{
    // A record already in Edit or Insert is left as it is; from Browse there must be a current
    // record to edit, hence the refusal on an empty group.
    if (ds->state() == DataSetState::Browse) {
        if (ds->recordCount() == 0)
            throw EfdMDFeDataSetException::CreateFmt(QStringLiteral("Grupo %s sem ocorrência aberta."), {ds->objectName()});
        ds->edit();
    }
}

// An occurrence with no value and no inner occurrence.
bool ocorrenciaVaziaNoAdaptador(XsdCustomDataset &motor, XsdClientDataSet *ds)
{
    // Null and empty text count alike as no value.
    for (int i = 0; i < ds->xsdFieldCount(); ++i) {
        XsdField *f = ds->xsdField(i);
        if (ehCampoDeValorDoAdaptador(f) && f->field() && !f->field()->asString().isEmpty())
            return false;
    }
    // An inner group points to this one through masterSource, so the scan needs the engine that
    // owns ds: another engine would show no inner groups and make a filled occurrence look empty.
    for (int i = 0; i < motor.DataSets().Count(); ++i) {
        XsdClientDataSet *d = motor.DataSets().Items(i);
        if (d->masterSource() == ds && d->recordCount() > 0)
            return false;
    }
    return true;
}

// What "//*[local-name()='a']/*[local-name()='b']/..." finds first, walked on the tree: the XPath
// engine scanned the whole batch and called local-name() on every node, once per value read.
xmlNodePtr descePorNomesLocais(xmlNodePtr no, const std::vector<QByteArray> &passos, size_t i)
{
    // Every step is matched, so this node is the answer. A branch that matches some steps and then
    // fails returns null, and the loop goes on to the next sibling: for a/b/c, a first b without c
    // does not hide a second b that has one.
    if (i == passos.size())
        return no;
    for (xmlNodePtr filho = no->children; filho; filho = filho->next)
        if (filho->type == XML_ELEMENT_NODE && passos[i] == reinterpret_cast<const char *>(filho->name))
            if (xmlNodePtr achado = descePorNomesLocais(filho, passos, i + 1))
                return achado;
    return nullptr;
}

xmlNodePtr primeiroPorNomesLocais(xmlNodePtr no, const std::vector<QByteArray> &passos)
{
    // Preorder walk: a node is tried before its children and those before its next sibling, which
    // gives the first match in document order. The path must have at least one step, since front()
    // is read without a check.
    for (; no; no = no->next) {
        if (no->type != XML_ELEMENT_NODE)
            continue;
        if (passos.front() == reinterpret_cast<const char *>(no->name))
            if (xmlNodePtr achado = descePorNomesLocais(no, passos, 1))
                return achado;
        if (xmlNodePtr achado = primeiroPorNomesLocais(no->children, passos))
            return achado;
    }
    return nullptr;
}

xmlNodePtr noDoLoteDoAdaptador(const cv::xml::Document &doc, std::vector<QByteArray> passos)
{
    return primeiroPorNomesLocais(xmlDocGetRootElement(doc.raw()), passos);
}

QString valorNoLoteDoAdaptador(const cv::xml::Document &doc, const char *caminho)
{
    // Paths are relative to infMDFe: "ide/cUF" becomes the steps infMDFe, ide, cUF. A path that
    // leads nowhere yields an empty string, the same as an empty element.
    std::vector<QByteArray> passos{"infMDFe"};
    for (const QByteArray &passo : QByteArray(caminho).split('/'))
        passos.push_back(passo);
    xmlNodePtr no = noDoLoteDoAdaptador(doc, std::move(passos));
    if (!no)
        return {};
    // libxml2 hands over an allocated copy of the text, which the caller must release with xmlFree
    // once it is converted.
    xmlChar *texto = xmlNodeGetContent(no);
    const QString valor = QString::fromUtf8(reinterpret_cast<const char *>(texto));
    xmlFree(texto);
    return valor.trimmed();
}

}  // namespace

TfdMDFeDatasetX::TfdMDFeDatasetX()
{
    // The mapping file and the templates the manifest screens rely on.
    cv::fiscal::InstalarArquivosDoCTe();
}

TfdMDFeDatasetX::~TfdMDFeDatasetX() = default;

QString TfdMDFeDatasetX::ConfigSection()
{
    if (m_configSection.isEmpty())
        m_configSection = QStringLiteral("XMLENVIO");
    return m_configSection;
}

QString TfdMDFeDatasetX::Versao()
{
    if (m_versao.isEmpty())
        m_versao = kVersaoMDFe;
    return m_versao;
}

void TfdMDFeDatasetX::enviarConfiguracao()
{
    if (!m_diretorioLogErro.isEmpty())
        DefinirPastaDoLogDeExcecaoMDFe(TfdMDFeUtils::ResolverCaminho(m_diretorioLogErro));
}

// Gives the batch engine, building it on first call. The log folder is passed on at each call, so
// a folder set after the build still takes effect.
TfdXSDMDFeDataset &TfdMDFeDatasetX::lote()
{
    enviarConfiguracao();
    if (!m_lote) {
        // Built in a local and moved into m_lote only once BuildDataSets has succeeded: a failure
        // leaves m_lote null and the next call tries again instead of using a half-built engine.
        auto lote = std::make_unique<TfdXSDMDFeDataset>();
        lote->SetConfigSection(ConfigSection());
        lote->SetMappingFileName(m_mappingFileName);
        lote->DecodeEntitiesOnce = false;
        lote->BuildDataSets();
        m_lote = std::move(lote);
        // Must follow the move, because it reads the mapping file name from m_lote.
        carregarApelidos();
    }
    return *m_lote;
}

// Joins two tables through the XPath: the alias section gives alias to path, the field sections
// give name to path. With alias "UfEmit" and field "cUF_5" on the same path, m_apelidos holds
// "ufemit" -> "cUF_5".
void TfdMDFeDatasetX::carregarApelidos()
{
    m_apelidos.clear();
    if (m_lote->MappingFileName().isEmpty())
        return;
    const cv::os::IniFile ini(m_lote->MappingFileName());
    const QString secao = ini.readString(ConfigSection(), QStringLiteral("FieldAliasesSection"));
    if (secao.isEmpty())
        return;
    // Every field section of the file: the batch's and the modal parts'.
    QHash<QString, QString> nomePorCaminho;
    for (const QString &s : ini.sections()) {
        const QString campos = ini.readString(s, QStringLiteral("FieldNamesSection"));
        // The printer's section names the same paths for its own datasets, so its names are kept
        // out of the lookup.
        if (campos.isEmpty() || s.compare(QStringLiteral("DAMDFE"), Qt::CaseInsensitive) == 0)
            continue;
        const auto entradas = ini.entries(campos);
        // Walked backwards because insert() overwrites: when a section lists one path twice, as A
        // and then B, B goes in first and A replaces it, so the earlier entry wins.
        for (auto it = entradas.crbegin(); it != entradas.crend(); ++it)
            nomePorCaminho.insert(it->second, it->first);
    }
    // An alias whose path has no named field is skipped; DefinirCampo then looks for that name as
    // given.
    for (const auto &[apelido, caminho] : ini.entries(secao))
        if (const QString nome = nomePorCaminho.value(caminho); !nome.isEmpty())
            m_apelidos.insert(apelido.toLower(), nome);
}

TfdXSDMDFeDataset *TfdMDFeDatasetX::modal(const QString &nome, bool criar)
{
    // Lower case is the map key and the form looked up in kNomesDosModais; upper case forms the
    // section, so "Rodo" is stored as "rodo" and read from MODAL_RODO.
    const QString chave = nome.toLower();
    if (auto it = m_modais.find(chave); it != m_modais.end())
        return it->second.get();
    // Null tells grupoPorNome that the name is no modal, or that the part is not open and was not
    // to be created.
    if (!criar || !kNomesDosModais.contains(chave))
        return nullptr;
    auto m = std::make_unique<TfdXSDMDFeDataset>();
    m->SetConfigSection(QStringLiteral("MODAL_") + chave.toUpper());
    m->SetMappingFileName(m_mappingFileName);
    m->DecodeEntitiesOnce = false;
    m->BuildDataSets();
    return m_modais.emplace(chave, std::move(m)).first->second.get();
}

void TfdMDFeDatasetX::CarregarConfiguracao()
{
    // Building the groups from the schemas costs far more than a document: the same file and
    // section, unchanged since, keep what was built, emptied.
    if (m_lote && m_carregado == std::make_tuple(m_mappingFileName, ConfigSection(),
                                                 QFileInfo(m_lote->MappingFileName()).lastModified())) {
        PrepararLote();
        return;
    }
    // The open groups are raw pointers into the engines' datasets, so the list is emptied before
    // those engines are destroyed.
    m_abertos.clear();
    m_ctes = 0;
    m_modais.clear();
    m_lote.reset();
    lote();
    // Recorded after the build, with the time of the file the engine resolved. An engine first
    // built by another operation has no matching record and is rebuilt on the next call.
    m_carregado = {m_mappingFileName, ConfigSection(), QFileInfo(m_lote->MappingFileName()).lastModified()};
}

void TfdMDFeDatasetX::PrepararLote()
{
    TfdXSDMDFeDataset &l = lote();
    m_abertos.clear();
    m_ctes = 0;
    // Quietly, then one refresh each, masters first: every group emptied aloud would refresh
    // its whole subtree again.
    const auto esvaziar = [](XsdDataSetList &lista) {
        // Pending edits are discarded and refreshes held back across the whole list before the
        // first group is emptied.
        for (int i = 0; i < lista.Count(); ++i) {
            lista.Items(i)->cancel();
            lista.Items(i)->disableControls();
        }
        for (int i = 0; i < lista.Count(); ++i)
            if (XsdClientDataSet *d = lista.Items(i); d->active())
                d->emptyDataSet();
        for (int i = 0; i < lista.Count(); ++i)
            lista.Items(i)->enableControls();
    };
    esvaziar(l.DataSets());
    for (auto &[nome, m] : m_modais)
        esvaziar(m->DataSets());
}

void TfdMDFeDatasetX::gravarCabecalho()
{
    // Without a document there is no record to write to; the values stay in the members and are
    // written by a later call.
    XsdClientDataSet *raiz = lote().RootDataSet();
    if (!raiz || raiz->recordCount() == 0)
        return;
    const QString elemento = raiz->objectName();
    // The paths start with the root's own tag, so they follow whatever root element the mapping
    // uses. A root without one of these fields is simply passed over.
    const std::pair<QString, QString> campos[] = {{elemento + QStringLiteral("/idLote"), m_idLote},
                                                  {elemento + QStringLiteral("/@versao"), Versao()}};
    for (const auto &[caminho, valor] : campos)
        if (XsdField *f = FieldByXPath(raiz, caminho); f && f->field()) {
            editarNoAdaptador(raiz);
            f->field()->setAsString(valor);
        }
}

void TfdMDFeDatasetX::IncluirDocumento()
{
    XsdClientDataSet *raiz = lote().RootDataSet();
    if (!raiz)
        throw EfdMDFeDataSetException(QStringLiteral("Configuração do lote sem grupo principal."));
    // Groups left open are closed first, innermost outwards, so that their records are posted
    // before the root's.
    fecharGruposAte(0);
    gravarNoRegistroDoAdaptador(raiz);
    // The batch carries one MDF-e.
    if (raiz->recordCount() >= kMaximoDeMDFeNoLote)
        throw EfdMDFeTamanhoMaximoException::CreateFmt(QStringLiteral("O Lote não pode possuir mais de %d nota."),
                                                       {kMaximoDeMDFeNoLote});
    raiz->append();
    gravarCabecalho();
}

void TfdMDFeDatasetX::SalvarDocumento()
{
    // Called for its side effect: m_lote is used directly below and must exist.
    lote();
    fecharGruposAte(0);
    gravarCabecalho();
    if (XsdClientDataSet *raiz = m_lote->RootDataSet())
        gravarNoRegistroDoAdaptador(raiz);
}

// Resolves a tag name that may occur in several places of the layout, by nearness: groups directly
// inside the innermost open one, then inside the outer ones, then directly under the root, then
// the modal parts, and last any group of that name.
XsdClientDataSet *TfdMDFeDatasetX::grupoPorNome(const QString &nome)
{
    QList<XsdCustomDataset *> motores{m_lote.get()};
    for (auto &[n, m] : m_modais)
        motores << m.get();
    const auto procurar = [&](const std::function<bool(XsdClientDataSet *)> &aceita) -> XsdClientDataSet * {
        for (XsdCustomDataset *motor : std::as_const(motores))
            for (int i = 0; i < motor->DataSets().Count(); ++i) {
                XsdClientDataSet *d = motor->DataSets().Items(i);
                if (d->objectName().compare(nome, Qt::CaseInsensitive) == 0 && aceita(d))
                    return d;
            }
        return nullptr;
    };
    // Among the groups of the open ones, innermost first; then the batch's own groups.
    for (qsizetype i = m_abertos.size() - 1; i >= 0; --i)
        if (XsdClientDataSet *d = procurar([&](XsdClientDataSet *c) { return c->masterSource() == m_abertos.at(i); }))
            return d;
    if (XsdClientDataSet *d = procurar([&](XsdClientDataSet *c) { return c->masterSource() == m_lote->RootDataSet(); }))
        return d;
    // Tried after the nested searches, since it creates the modal engine when the name is a known
    // modal. The engine list above was taken before that, which is why the new root is returned at
    // once.
    if (TfdXSDMDFeDataset *m = modal(nome, true))
        return m->RootDataSet();
    // A group whose enclosing one was closed belongs to that one's current occurrence.
    return procurar([](XsdClientDataSet *) { return true; });
}

void TfdMDFeDatasetX::IncluirGrupo(const QString &Grupo)
{
    TfdXSDMDFeDataset &l = lote();
    if (!l.RootDataSet() || l.RootDataSet()->recordCount() == 0)
        throw EfdMDFeDataSetException(QStringLiteral("Nenhum documento incluído no lote."));
    XsdClientDataSet *ds = grupoPorNome(Grupo);
    if (!ds)
        throw EfdMDFeDataSetException::CreateFmt(QStringLiteral("Grupo %s não encontrado no mapeamento."), {Grupo});
    // The enclosing occurrence is stored first, so the new one belongs to it.
    const bool cte = ehGrupoDeCTe(ds) && l.DataSets().FindByName(ds->objectName()) == ds;
    // Tested before the append: with 2000 counted, the next infCTe is refused and the dataset
    // stays unchanged. The count covers the batch's own infCTe, not a group of that tag in a modal
    // part.
    if (cte && m_ctes >= kMaximoDeCTeNoMDFe)
        throw EfdMDFeTamanhoMaximoException::CreateFmt(QStringLiteral("O MDF-e não pode possuir mais de %d CT-e."),
                                                       {kMaximoDeCTeNoMDFe});
    if (auto *master = static_cast<XsdClientDataSet *>(ds->masterSource()))
        gravarNoRegistroDoAdaptador(master);
    // A previous occurrence of the same group may still be in edit; it is posted before the new
    // one is appended.
    gravarNoRegistroDoAdaptador(ds);
    ds->append();
    m_abertos.append(ds);
    if (cte)
        ++m_ctes;
}

// nivel is how many groups stay open. Closing runs innermost first, so an outer group whose inner
// occurrences were all dropped is itself seen as empty and dropped too.
void TfdMDFeDatasetX::fecharGruposAte(int nivel)
{
    while (m_abertos.size() > nivel) {
        XsdClientDataSet *ds = m_abertos.takeLast();
        gravarNoRegistroDoAdaptador(ds);
        // The batch engine is assumed unless a modal engine turns out to own this dataset; the
        // pointer is compared because tag names repeat between engines.
        XsdCustomDataset *motor = m_lote.get();
        for (auto &[n, m] : m_modais)
            if (m->RootDataSet() == ds || m->DataSets().FindByName(ds->objectName()) == ds)
                motor = m.get();
        if (ds->recordCount() > 0 && ocorrenciaVaziaNoAdaptador(*motor, ds)) {
            ds->remove();
            // A dropped CT-e gives its place back towards the limit.
            if (motor == m_lote.get() && ehGrupoDeCTe(ds))
                --m_ctes;
        }
    }
}

void TfdMDFeDatasetX::SalvarGrupo(const QString &Grupo)
{
    lote();
    for (qsizetype i = m_abertos.size() - 1; i >= 0; --i)
        if (m_abertos.at(i)->objectName().compare(Grupo, Qt::CaseInsensitive) == 0) {
            // Closes the named group and whatever is still open inside it. With infMunDescarga,
            // infCTe and infUnidTransp open, saving infCTe closes infUnidTransp, then infCTe, and
            // leaves infMunDescarga.
            fecharGruposAte(int(i));
            return;
        }
    throw EfdMDFeDataSetException::CreateFmt(QStringLiteral("Grupo %s não está aberto."), {Grupo});
}

void TfdMDFeDatasetX::DefinirCampo(const QString &NomeDado, const QString &Valor)
{
    TfdXSDMDFeDataset &l = lote();
    const QString Nome = m_apelidos.value(NomeDado.toLower(), NomeDado);
    QList<XsdClientDataSet *> onde = m_abertos;
    // The root goes to the front of the list, which is searched from the back, so it is the last
    // place looked at.
    if (l.RootDataSet() && !onde.contains(l.RootDataSet()))
        onde.prepend(l.RootDataSet());
    for (qsizetype i = onde.size() - 1; i >= 0; --i) {
        XsdClientDataSet *ds = onde.at(i);
        XsdField *f = ds->findXsdField(Nome);
        // A structural field of the same name does not end the search; the next group outwards is
        // tried.
        if (!f || !ehCampoDeValorDoAdaptador(f) || !f->field())
            continue;
        editarNoAdaptador(ds);
        // Clearing lets the occurrence still count as empty when its group is closed.
        if (Valor.isEmpty())
            f->field()->clear();
        else
            f->field()->setAsString(Valor);
        return;
    }
    // Names the field as the caller gave it, not the name its alias stands for.
    throw EfdMDFeDataSetException::CreateFmt(QStringLiteral("Campo %s não encontrado no grupo atual."), {NomeDado});
}

void TfdMDFeDatasetX::inserirModais(cv::xml::Document &doc)
{
    // Parsed parts are kept here until they are copied, because their nodes belong to these
    // documents.
    std::vector<cv::xml::Document> partes;
    for (auto &[nome, m] : m_modais) {
        XsdClientDataSet *raiz = m->RootDataSet();
        if (!raiz || raiz->recordCount() == 0)
            continue;
        QString parte;
        m->GetXml(parte);
        partes.push_back(cv::xml::Document::parse(parte));
        // Checked against the part's own schema while it is still a separate document; what is
        // missing joins the list reported for the batch.
        exigirObrigatorios(partes.back(), m->XsdFile(), m_faltando);
    }
    // infModal is demanded only when there is a modal part to place in it.
    if (partes.empty())
        return;
    const cv::xml::Node infModal(noDoLoteDoAdaptador(doc, {"infModal"}));
    if (infModal.isNull())
        throw EfdMDFeDataSetException(QStringLiteral("Grupo infModal não informado: defina o campo versaoModal."));
    for (const cv::xml::Document &modalDoc : partes) {
        // A deep copy made for the target document: a node cannot simply be shared between two
        // libxml2 trees, since each document frees its own.
        xmlNodePtr copia = xmlDocCopyNode(modalDoc.root().raw(), doc.raw(), 1);
        xmlAddChild(infModal.raw(), copia);
    }
}

void TfdMDFeDatasetX::completarChave(cv::xml::Document &doc)
{
    const cv::xml::Node inf(noDoLoteDoAdaptador(doc, {"infMDFe"}));
    // An Id the caller supplied is kept, and cDV is then left untouched as well.
    if (inf.isNull() || !inf.attribute(QStringLiteral("Id")).isEmpty())
        return;
    QString chave;
    try {
        // The key needs the date alone: the first 10 characters of yyyy-mm-ddThh:mm:ss are
        // yyyy-mm-dd. Missing elements arrive as empty strings.
        chave = TfdCTEUtils::ChaveDeAcesso(
            valorNoLoteDoAdaptador(doc, "ide/cUF"), valorNoLoteDoAdaptador(doc, "ide/dhEmi").left(10),
            valorNoLoteDoAdaptador(doc, "emit/CNPJ"), valorNoLoteDoAdaptador(doc, "ide/mod"),
            valorNoLoteDoAdaptador(doc, "ide/serie"), valorNoLoteDoAdaptador(doc, "ide/nMDF"),
            valorNoLoteDoAdaptador(doc, "ide/tpEmis"), valorNoLoteDoAdaptador(doc, "ide/cMDF"));
    } catch (const EfdException &e) {
        throw EfdMDFeDataSetException(QStringLiteral("Não foi possível gerar a chave do MDF-e: ") + e.message());
    } catch (const std::exception &e) {
        throw EfdMDFeDataSetException(QStringLiteral("Não foi possível gerar a chave do MDF-e: ") + QString::fromUtf8(e.what()));
    }
    const QByteArray id = (QStringLiteral("MDFe") + chave).toUtf8();
    xmlSetProp(inf.raw(), reinterpret_cast<const xmlChar *>("Id"), reinterpret_cast<const xmlChar *>(id.constData()));
    // A wrong check digit is refused by the authority: the key's own replaces the caller's.
    const cv::xml::Node cdv(noDoLoteDoAdaptador(doc, {"infMDFe", "ide", "cDV"}));
    if (!cdv.isNull()) {
        const QByteArray digito = chave.right(1).toUtf8();
        xmlNodeSetContent(cdv.raw(), reinterpret_cast<const xmlChar *>(digito.constData()));
    }
}

// libxml2 names what a sequence still expected: "Element 'X': Missing child element(s). Expected
// is ( Y )." or, when a later sibling came first, "Element 'Z': This element is not expected.
// Expected is one of ( Y, W )."
void TfdMDFeDatasetX::exigirObrigatorios(const cv::xml::Document &doc, const QString &esquema, QStringList &faltando) const
{
    // Without a schema nothing is checked and nothing is reported.
    if (esquema.isEmpty())
        return;
    const auto semEspaco = [](QString nome) {
        nome = nome.trimmed();
        // libxml2 writes qualified names as {namespace}name; what follows the brace is the tag the
        // user knows.
        if (const qsizetype fecha = nome.indexOf(QLatin1Char('}')); fecha >= 0)
            nome = nome.mid(fecha + 1);
        return nome;
    };
    QSet<QString> ignorados;
    // Reduces each ignored path to its last step, because the validator's messages carry element
    // names and not paths.
    for (const QString &caminho : m_lote->IgnoredXPaths)
        ignorados.insert(caminho.section(QLatin1Char('/'), -1));
    // Other kinds of schema error are passed over here.
    for (const cv::xml::ValidationError &e : cv::xml::SchemaCache::instance().validate(doc, esquema)) {
        const bool falta = e.message.contains(QLatin1String("Missing child element"));
        if (!falta && !e.message.contains(QLatin1String("This element is not expected")))
            continue;
        const qsizetype abre = e.message.indexOf(QLatin1String("Expected is")), parentese = e.message.indexOf(QLatin1Char('('), abre);
        const qsizetype fecha = e.message.indexOf(QLatin1Char(')'), parentese);
        // A message that lists no expected elements gives no field to name.
        if (abre < 0 || parentese < 0 || fecha < 0)
            continue;
        QStringList nomes;
        for (const QString &n : e.message.mid(parentese + 1, fecha - parentese - 1).split(QLatin1Char(',')))
            nomes << semEspaco(n);
        // What the configuration leaves to others (the signature, written by the signer).
        if (std::any_of(nomes.cbegin(), nomes.cend(), [&](const QString &n) { return ignorados.contains(n); }))
            continue;
        const qsizetype aspa = e.message.indexOf(QLatin1Char('\'')), aspa2 = e.message.indexOf(QLatin1Char('\''), aspa + 1);
        const QString elemento = aspa >= 0 && aspa2 > aspa ? semEspaco(e.message.mid(aspa + 1, aspa2 - aspa - 1)) : QString();
        // "Element 'ide': Missing child element(s). Expected is one of ( cUF, tpAmb )." becomes
        // "cUF ou tpAmb em ide". In the other form the quoted element is the one that came too
        // early, hence "antes de".
        faltando << nomes.join(QStringLiteral(" ou "))
                        + (elemento.isEmpty() ? QString()
                                              : (falta ? QStringLiteral(" em ") : QStringLiteral(" antes de ")) + elemento);
    }
}

void TfdMDFeDatasetX::ObterLoteXml(QString &Xml)
{
    TfdXSDMDFeDataset &l = lote();
    Xml.clear();
    // Open groups are posted but stay open, so filling can go on after the XML was taken. Emptied
    // first, Xml receives text only at the very end and stays empty on failure.
    for (XsdClientDataSet *ds : std::as_const(m_abertos))
        gravarNoRegistroDoAdaptador(ds);
    gravarCabecalho();
    if (XsdClientDataSet *raiz = l.RootDataSet())
        gravarNoRegistroDoAdaptador(raiz);
    QString xml;
    l.GetXml(xml);
    // Cleared before inserirModais, which already adds the modal parts' missing fields to it.
    m_faltando.clear();
    cv::xml::Document doc = cv::xml::Document::parse(xml);
    inserirModais(doc);
    completarChave(doc);
    // Runs on the document as it will be returned, with modal parts and key in place. Gathering
    // before throwing lets one message name all the fields found missing.
    exigirObrigatorios(doc, l.XsdFile(), m_faltando);
    if (!m_faltando.isEmpty())
        throw EfdMDFeDataSetException(QStringLiteral("Campo obrigatório não informado: ") + m_faltando.join(QStringLiteral("; ")));
    Xml = doc.toString();
}

}  // namespace cv::fiscal::mdfe
