/*
 * Keeps CT-e data in editable datasets, one group for the batch and, in layouts 1.04 and 2.00, one
 * more per modal part, and writes them out as the batch XML. The mapping file is set first;
 * CreateDataSets then builds the groups, the command table and the field indexes on which the rest
 * depends. Data comes in by field name through Campo or from TX2 text, whose lines are commands or
 * assignments. A modal root row is tied to its CT-e by HANDLE_CTe: hooks on the CT-e dataset
 * append and refilter the modal rows. LoteCTe fills missing keys, marks blank IEs, writes batch
 * and parts apart and joins them, as trees where it can and as text otherwise.
 */
#include "fiscaldocs/cte_mdfe/CTeDataSet.h"

#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/cte_mdfe/DocumentoXml.h"
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/xml/XmlDocument.h"

#include <libxml/tree.h>

#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <memory>
#include <typeinfo>

namespace cv::fiscal {

namespace {

using cv::data::DataSetState;

// Serves both to recognise a modal root without content and to strip the declaration from the
// modal roots in the finished batch, so both depend on the writer giving exactly this value.
const QString kNamespaceDoCTe = QStringLiteral("http://www.portalfiscal.inf.br/cte");

// The order matters: CreateDataSets takes the first five names for layout 1.04 and all six for
// 2.00, so "multimodal" has to stay last. The names also form the section names of the mapping
// (MODAL_RODO and so on) and the alternatives of the pattern that ends LoteCTe.
const QStringList &nomesDosModais()
{
    static const QStringList nomes{QStringLiteral("rodo"),   QStringLiteral("aereo"), QStringLiteral("aquav"),
                                   QStringLiteral("ferrov"), QStringLiteral("duto"),  QStringLiteral("multimodal")};
    return nomes;
}

bool editandoOuInserindo(const cv::data::ClientDataSet *d)
{
    return d->state() == DataSetState::Edit || d->state() == DataSetState::Insert;
}

// The writer's tree as its text read back gives it, with an IE written as "VAZIO" left empty
// as the batch's text has it: an empty text is no node once read, and "<IE>VAZIO</IE>" is
// "<IE></IE>" in the batch.
void cteComoRelido(xmlNodePtr elemento, const char *vazioEm = "IE")
{
    // The next sibling is read before the child is looked at, because an empty text node is freed
    // inside the loop.
    for (xmlNodePtr filho = elemento->children; filho;) {
        xmlNodePtr proximo = filho->next;
        if (filho->type == XML_TEXT_NODE && (!filho->content || !*filho->content)) {
            xmlUnlinkNode(filho);
            xmlFreeNode(filho);
        } else if (filho->type == XML_ELEMENT_NODE) {
            // Children are settled before their parent is tested below, so an element's own child
            // list is final by the time it is compared with the mark.
            cteComoRelido(filho, vazioEm);
        }
        filho = proximo;
    }
    xmlNodePtr texto = elemento->children;
    // The conditions together stand for the exact text the batch replacement looks for: one text
    // child, no attribute, no namespace declaration and no prefix. An IE with an attribute would
    // not match that text, so its VAZIO stays here too. A null vazioEm turns this step off and
    // leaves just the removal of empty texts.
    if (vazioEm && texto && !texto->next && texto->type == XML_TEXT_NODE && !elemento->properties && !elemento->nsDef
        && (!elemento->ns || !elemento->ns->prefix) && xmlStrEqual(elemento->name, reinterpret_cast<const xmlChar *>(vazioEm))
        && xmlStrEqual(texto->content, reinterpret_cast<const xmlChar *>("VAZIO"))) {
        xmlUnlinkNode(texto);
        xmlFreeNode(texto);
    }
}

// The batch's text is compacted line by line (tabs out, each line trimmed) and read back; a tree
// whose texts hold no line break, tab nor other control character comes out of that unchanged.
bool cteSemQuebras(xmlNodePtr no)
{
    // Bytes are compared unsigned, so the bytes of accented UTF-8 letters (0x80 and up) pass and
    // just those below 0x20 fail. A null text passes as well.
    const auto limpo = [](const xmlChar *t) {
        for (; t && *t; ++t)
            if (*t < 0x20)
                return false;
        return true;
    };
    // Goes through the node and its following siblings, so one call on a first child covers the
    // whole list, and a call on the root also sees what stands after it in the document.
    for (; no; no = no->next) {
        if (no->type == XML_ELEMENT_NODE) {
            // An attribute keeps its value as a list of child nodes, so the same walk checks it;
            // an entity reference in there counts as unfit for the tree path.
            for (xmlAttrPtr a = no->properties; a; a = a->next)
                if (!cteSemQuebras(a->children))
                    return false;
            if (!cteSemQuebras(no->children))
                return false;
        } else if (no->type == XML_TEXT_NODE) {
            if (!limpo(no->content))
                return false;
        } else {
            return false;   // comments, CDATA and the like go the text's way
        }
    }
    return true;
}

// A modal part written as its bare root element in the CT-e namespace, "<rodo xmlns=\"...\"/>"
// as text.
bool cteParteVazia(xmlNodePtr raiz, const QString &nome)
{
    // An attribute or a second namespace declaration is enough to make the part count as filled. A
    // null root gives false, and LoteCTe then handles it as a part that was written.
    return raiz && !raiz->children && !raiz->properties && raiz->nsDef && !raiz->nsDef->next && !raiz->nsDef->prefix
           && raiz->ns == raiz->nsDef
           && QString::fromUtf8(reinterpret_cast<const char *>(raiz->name)) == nome
           && QString::fromUtf8(reinterpret_cast<const char *>(raiz->nsDef->href)) == kNamespaceDoCTe;
}

const char *const kListaNaoCriada = "Lista de datasets não criada. Utilize o método CreateDataSets.";

// One state registration rule: when any of `documentos` is filled (or there are none), an
// empty `ie` is written as an empty element.
struct RegraDeIe
{
    // These are endings of XPaths as campoPorXPath matches them, not field names, so one rule fits
    // mappings that number their fields differently.
    QStringList documentos;
    QString ie;
};

// Runs `passo` with the CT-e row's follower off; when the row moved, `seguir` brings the
// followers to the row it ended on, once, also when the step fails.
template <typename Passo, typename Seguir>
void semSeguirOCTe(cv::data::ClientDataSet *ct, const Passo &passo, const Seguir &seguir)
{
    // The real hook is kept aside for the length of the step. Moving from it need not leave the
    // member empty, so it is cleared explicitly on the next line.
    cv::data::ClientDataSet::Hook gancho = std::move(ct->afterScroll);
    ct->afterScroll = nullptr;
    // Without a hook there are no followers to bring along, so the step runs plainly and `seguir`
    // is not called.
    if (!gancho) {
        passo();
        return;
    }
    bool moveu = false;
    ct->afterScroll = [&moveu](cv::data::ClientDataSet &) { moveu = true; };
    try {
        passo();
    } catch (...) {
        // The hook goes back before the followers are moved, so the dataset is whole again
        // whatever `seguir` does.
        ct->afterScroll = std::move(gancho);
        if (moveu) {
            // A failure while bringing the followers along is dropped here, so that the caller
            // gets the step's own exception.
            try {
                seguir();
            } catch (...) {
            }
        }
        throw;
    }
    ct->afterScroll = std::move(gancho);
    if (moveu)
        seguir();
}

}  // namespace

// The mapping files and schemas must be in place before MappingFileName is resolved.
TfdCTeDataSet::TfdCTeDataSet()
{
    InstalarArquivosDoCTe();
}
TfdCTeDataSet::~TfdCTeDataSet()
{
    // The datasets' hooks call back into this object: drop them before the groups go.
    if (m_lote)
        if (XsdClientDataSet *ct = m_lote->DataSetByName(QStringLiteral("CTe"))) {
            ct->afterInsert = nullptr;
            ct->afterScroll = nullptr;
        }
}

// The version has to be set before this call, since it picks the folder. A path that exists is
// taken as given; otherwise its bare file name is looked for in the version's folder, so
// "C:\antigo\mapa.ini" under 2.00 is tried as mapa.ini in Esquemas\2.00. When neither exists the
// value is kept as it came, and no error is raised here.
void TfdCTeDataSet::SetMappingFileName(const QString &valor)
{
    const QString pasta = TfdCTEUtils::ResolverCaminho(QStringLiteral("Esquemas\\") + m_versao + QStringLiteral("\\"));
    if (QFileInfo(valor).isFile()) {
        m_mappingFileName = valor;
        return;
    }
    // Backslashes become slashes first, because outside Windows QFileInfo would take the whole
    // Windows path for one file name.
    const QString naPasta = pasta + QFileInfo(QString(valor).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    m_mappingFileName = QFileInfo(naPasta).isFile() ? naPasta : valor;
}

void TfdCTeDataSet::VerificarDataSets() const
{
    if (!m_lote)
        throw EfdCTeDataSetError(QString::fromUtf8(kListaNaoCriada));
}

// Starts from nothing: the rows loaded so far are lost, and dataset or field pointers obtained
// earlier must not be used afterwards.
void TfdCTeDataSet::CreateDataSets()
{
    // The lists and indexes hold plain pointers into the groups, so they are emptied before the
    // groups are destroyed. The XPath cache is keyed by dataset address, and a new dataset could
    // land on an old address and find a stale field.
    m_grupos.clear();
    m_comandos.clear();
    m_campos.clear();
    m_camposPorNome.clear();
    m_nomesPorXPath.clear();
    m_camposPorXPath.clear();
    if (m_lote)
        if (XsdClientDataSet *ct = m_lote->DataSetByName(QStringLiteral("CTe")))
            ct->afterInsert = ct->afterScroll = nullptr;
    m_lote.reset();
    m_modais.clear();
    m_modo = Modo::Fechado;

    m_lote = std::make_unique<TfdXSDDatasetCTe>();
    m_grupos.push_back(m_lote.get());
    m_lote->SetConfigSection(m_configSection);
    m_lote->SetMappingFileName(m_mappingFileName);
    // The hook has to be in place before BuildDataSets, which is what makes the datasets whose
    // declared fields it adjusts.
    m_lote->OnBeforeCreateNewDataSet = [this](XsdClientDataSet *d) { AoCriarDataSetLote(d); };
    m_lote->BuildDataSets();
    const QString raiz = m_lote->RootDataSet() ? m_lote->RootDataSet()->objectName() : QString();
    // INCLUIR and SALVAR are the short forms for the CT-e itself. Commands are searched from the
    // front, so these and the IncluirParte/SalvarParte pairs win over a mapping command of the
    // same name.
    m_comandos.push_back({QStringLiteral("INCLUIR"), raiz, QStringLiteral("CTe"), Inserir});
    m_comandos.push_back({QStringLiteral("SALVAR"), raiz, QStringLiteral("CTe"), Gravar});
    comandosDoGrupo(m_lote.get());

    // Just these two versions have separate modal groups; with another version the batch group
    // stands alone and no hook is set on the CT-e dataset.
    if (m_versao == QLatin1String("1.04") || m_versao == QLatin1String("2.00")) {
        XsdClientDataSet *ct = m_lote->DataSetByName(QStringLiteral("CTe"));
        if (ct)
            ct->afterInsert = [this](cv::data::ClientDataSet &) { AoIncluirCTe(); };
        const int quantos = m_versao == QLatin1String("2.00") ? 6 : 5;
        for (int i = 0; i < quantos; ++i) {
            // m_grupos stores the address of the object the pointer owns, not of the list entry,
            // so it stays good while m_modais grows.
            m_modais.push_back({nomesDosModais()[i], std::make_unique<TfdXSDDatasetCTe>()});
            m_grupos.push_back(m_modais.back().dataSets.get());
        }
        for (Grupo &g : m_modais) {
            TfdXSDDatasetCTe *d = g.dataSets.get();
            d->SetConfigSection(QStringLiteral("MODAL_") + g.nome.toUpper());
            // The modal groups read the same mapping file as the batch, each from its own section,
            // so one file has to hold them all.
            d->SetMappingFileName(m_lote->MappingFileName());
            d->OnBeforeCreateNewDataSet = [this](XsdClientDataSet *ds) { AoCriarDataSetModal(ds); };
            d->BuildDataSets();
            comandosDoGrupo(d);
            // Set only when there is a modal group to follow the CT-e. preencherIesVazias relies
            // on that and reads a missing hook as "no modal groups".
            if (ct)
                ct->afterScroll = [this](cv::data::ClientDataSet &) { AoMoverCTe(); };
        }
    }
    // Runs after the groups have added their commands, because a two-piece mapping entry finds its
    // group by looking its dataset up among them.
    comandosDoMapeamento();
    indexarCampos();
}

// The root's name is stored with the command because executarComando finds the group again by it.
// For the road group, "IncluirParte=veic" becomes an insert on veic within the group whose root is
// rodo.
void TfdCTeDataSet::comandosDoGrupo(TfdXSDDatasetCTe *grupo)
{
    const QString raiz = grupo->RootDataSet() ? grupo->RootDataSet()->objectName() : QString();
    for (int i = 0; i < grupo->DataSets().Count(); ++i) {
        const QString nome = grupo->DataSets().Items(i)->objectName();
        m_comandos.push_back({QStringLiteral("IncluirParte=") + nome, raiz, nome, Inserir});
        m_comandos.push_back({QStringLiteral("SalvarParte=") + nome, raiz, nome, Gravar});
    }
}

// Reads entries of the form dataset.operation=command or group.dataset.operation=command.
// "cte.insert=novo" makes "novo" an insert on the CT-e dataset, in the group found through the
// existing commands; "rodo.veic.post=gravaveic" names the group itself and makes "gravaveic" a
// post on veic.
void TfdCTeDataSet::comandosDoMapeamento()
{
    XsdMappingFile mapeamento(XsdVariant::CTe);
    mapeamento.LoadFromFile(m_lote->MappingFileName());
    QStringList entradas;
    mapeamento.SectionValues(QStringLiteral("comandos"), entradas);
    for (const QString &original : entradas) {
        // The command's own text is lowered too, which does no harm because executarComando
        // compares commands without regard to case.
        const QString entrada = original.toLower();
        const QString nome = entrada.section(QLatin1Char('='), 0, 0);
        const QString valor = entrada.section(QLatin1Char('='), 1);
        const QStringList partes = nome.split(QLatin1Char('.'));
        const qsizetype quantas = partes.size();
        // Names with another number of pieces are passed over without an error.
        if (quantas != 2 && quantas != 3)
            continue;
        // "post" is looked for after "insert", so it wins when a name holds both.
        QString operacao, antes;
        for (const QString &op : {QStringLiteral("insert"), QStringLiteral("post")}) {
            const qsizetype at = nome.indexOf(op);
            if (at >= 0) {
                // The operation is cut from where the word is found up to the end of the name.
                // With "insertx.post" the first turn gives "insertx.post" as operation, and the
                // second replaces it with "post" and leaves "insertx" as the dataset.
                operacao = nome.mid(at);
                antes = nome.left(at);
                if (antes.endsWith(QLatin1Char('.')))
                    antes.chop(1);
            }
        }
        // Neither word was found, so the last piece is taken as the operation. Its code stays 0,
        // and the text is there for the error message to quote.
        if (operacao.isEmpty()) {
            operacao = partes.last();
            antes = nome.left(nome.lastIndexOf(QLatin1Char('.')));
        }
        int codigo = 0;
        if (operacao.compare(QLatin1String("insert"), Qt::CaseInsensitive) == 0)
            codigo = Inserir;
        else if (operacao.compare(QLatin1String("post"), Qt::CaseInsensitive) == 0)
            codigo = Gravar;
        if (quantas == 2) {
            const QString dataSet = antes;
            auto achado = std::find_if(m_comandos.begin(), m_comandos.end(), [&](const Comando &c) {
                return c.datasetName.compare(dataSet, Qt::CaseInsensitive) == 0;
            });
            // A misspelt dataset stops CreateDataSets here instead of showing up later, when a TX2
            // text uses the command.
            if (achado == m_comandos.end())
                throw EfdCTeDataSetError(QStringLiteral("Erro na inicialização dos datasets. Configuração inválida de comando no "
                                                        "mapeamento: \"%1\" (dataset \"%2\" não encontrado)")
                                             .arg(entrada, dataSet));
            if (codigo == 0)
                throw EfdCTeDataSetError(QStringLiteral("Erro na inicialização dos datasets. Configuração inválida de comando no "
                                                        "mapeamento: \"%1\" (operação \"%2\" inválida)")
                                             .arg(entrada, operacao));
            m_comandos.push_back({valor, achado->xsdDsName, dataSet, codigo});
        } else {
            if (codigo == 0)
                throw EfdCTeDataSetError(QStringLiteral("Erro na inicialização dos datasets. Configuração inválida de comando no "
                                                        "mapeamento: \"%1\" (operação \"%2\" inválida)")
                                             .arg(entrada, operacao));
            // Here the group comes from the entry's first piece and is not looked up; a wrong name
            // shows when the command is run.
            m_comandos.push_back({valor, partes.first(), antes.section(QLatin1Char('.'), 1), codigo});
        }
    }
}

// --- groups and parts ----------------------------------------------------------------------

TfdXSDDatasetCTe *TfdCTeDataSet::grupoModal(const QString &nome) const
{
    // Gives null when the layout has no such part, which callers turn into their own error or into
    // "not found".
    for (const Grupo &g : m_modais)
        if (g.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return g.dataSets.get();
    return nullptr;
}

std::vector<TfdXSDDatasetCTe *> TfdCTeDataSet::gruposModais() const
{
    std::vector<TfdXSDDatasetCTe *> out;
    for (const Grupo &g : m_modais)
        out.push_back(g.dataSets.get());
    return out;
}

// Modal names are compared without case, the batch name "enviCTe" exactly. A modal name the layout
// lacks falls through to the exception, so the result is not null.
TfdXSDDatasetCTe *TfdCTeDataSet::GrupoDeDataSets(const QString &nome) const
{
    if (nomesDosModais().contains(nome, Qt::CaseInsensitive))
        if (TfdXSDDatasetCTe *g = grupoModal(nome))
            return g;
    if (nome == QLatin1String("enviCTe") && m_lote)
        return m_lote.get();
    throw EfdCTeDataSetError(QStringLiteral("Erro na carga do arquivo TX2: \"%1\" não é um conjunto de datasets válido.").arg(nome));
}

// Accepts "rodo.veic" or a bare "veic". The bare form takes the first group that has the dataset,
// starting with the batch, so a name present in two groups needs the qualified form to reach the
// later one.
XsdClientDataSetHandler *TfdCTeDataSet::Parte(const QString &nome)
{
    VerificarDataSets();
    const QStringList partes = nome.split(QLatin1Char('.'));
    if (partes.size() == 2) {
        // A modal group this layout does not have is no result; any other name is the
        // group look-up's failure.
        if (nomesDosModais().contains(partes[0], Qt::CaseInsensitive) && !grupoModal(partes[0]))
            throw EfdCTeDataSetError(QStringLiteral("Parte \"%1\" não foi encontrada").arg(nome));
        return GrupoDeDataSets(partes[0])->Handler(partes[1]);
    }
    if (partes.size() == 1)
        for (TfdXSDDatasetCTe *g : m_grupos)
            if (g->DataSetByName(nome))
                return g->Handler(nome);
    throw EfdCTeDataSetError(QStringLiteral("Parte \"%1\" não foi encontrada").arg(nome));
}

void TfdCTeDataSet::IncluirParte(const QString &nome)
{
    VerificarDataSets();
    Parte(nome)->AppendIfBrowsing();
}

// Needs an open Incluir or Editar, whereas IncluirParte and SalvarParte do not look at the mode.
void TfdCTeDataSet::EditarParte(const QString &nome)
{
    if (m_modo == Modo::Fechado)
        throw EfdCTeException(QStringLiteral("Edição não permitida. Abra o dataset principal para edição antes de continuar."),
                              DiretorioLogErro);
    Parte(nome)->EditIfBrowsing();
}

void TfdCTeDataSet::SalvarParte(const QString &nome)
{
    VerificarDataSets();
    Parte(nome)->PostIfEditing();
}

// Builds the two look-ups by name over the groups, batch first. It runs once the groups are
// complete, since a dataset added later would not be found by Campo.
void TfdCTeDataSet::indexarCampos()
{
    m_campos.clear();
    m_nomesPorXPath.clear();
    m_camposPorXPath.clear();
    for (TfdXSDDatasetCTe *g : m_grupos)
        for (int i = 0; i < g->DataSets().Count(); ++i) {
            XsdClientDataSet *d = g->DataSets().Items(i);
            for (int j = 0; j < d->xsdFieldCount(); ++j) {
                XsdField *f = d->xsdField(j);
                // the first of a name in group order, as the search by name found it
                const QString chave = f->name().toCaseFolded();
                if (!m_campos.contains(chave))
                    m_campos.insert(chave, CampoIndexado{d, f});
                // The exact spelling points to the entry chosen under the folded key, not to this
                // field. If the batch has "CNPJ" and a modal part "cnpj", both spellings lead to
                // the batch's field, just as a search without case would.
                if (!m_camposPorNome.contains(f->name()))
                    m_camposPorNome.insert(f->name(), m_campos.value(chave));
            }
        }
}

// Hands out the field for reading or writing, and opening the row is part of the call: while
// including, a browsing dataset gets a new row, and while editing its current row goes into edit.
// Even a mere read through here can therefore append a row. With the mode closed the dataset is
// left as it is.
cv::data::Field *TfdCTeDataSet::Campo(const QString &nome)
{
    VerificarDataSets();
    auto achado = m_camposPorNome.constFind(nome);
    // The exact spelling is tried first because it saves folding the name; the folded search
    // accepts a different case.
    if (achado == m_camposPorNome.constEnd())
        achado = m_campos.constFind(nome.toCaseFolded());
    if (achado == m_campos.constEnd())
        throw EfdCTeDataSetError(QStringLiteral("Campo \"%1\" não encontrado").arg(nome), DiretorioLogErro);
    XsdClientDataSet *d = achado->dataSet;
    XsdField *campo = achado->campo;
    // Handles, links and other non-text kinds cannot be filled by name. The exception is a
    // standard one, not of the EfdCTe family, which is why InterpretarTX2 has a second catch.
    if (campo->kind() != XsdField::Kind::String && campo->kind() != XsdField::Kind::Memo)
        throw std::bad_cast();
    if (m_modo == Modo::Inclusao && d->state() == DataSetState::Browse)
        d->append();
    else if (m_modo == Modo::Edicao && d->state() == DataSetState::Browse)
        d->edit();
    return campo->field();
}

// Opens no row and does not look at the field's kind, so true does not promise that Campo will
// accept the name: a handle field exists but makes Campo throw.
bool TfdCTeDataSet::ExisteCampo(const QString &nome) const
{
    VerificarDataSets();
    return m_camposPorNome.contains(nome) || m_campos.contains(nome.toCaseFolded());
}

XsdClientDataSet *TfdCTeDataSet::LocalizarDataSet(const QString &nome) const
{
    VerificarDataSets();
    for (TfdXSDDatasetCTe *g : m_grupos)
        if (XsdClientDataSet *d = g->DataSetByName(nome))
            return d;
    return nullptr;
}

// Searches the groups in order and remembers the answer, a miss included: an unknown path is
// stored as an empty name and not searched again until the datasets are rebuilt.
QString TfdCTeDataSet::NomeDoCampo(const QString &xpath) const
{
    VerificarDataSets();
    if (const auto it = m_nomesPorXPath.constFind(xpath); it != m_nomesPorXPath.constEnd())
        return *it;
    QString nome;
    for (TfdXSDDatasetCTe *g : m_grupos) {
        for (int i = 0; i < g->DataSets().Count() && nome.isEmpty(); ++i)
            if (cv::data::Field *f = campoPorXPath(g->DataSets().Items(i), xpath))
                nome = f->fieldName();
        if (!nome.isEmpty())
            break;
    }
    m_nomesPorXPath.insert(xpath, nome);
    return nome;
}

// Looks for a text field whose first XPath is the given path or ends with it. The result, null
// included, is cached per dataset and path, since LoteCTe asks for the same few paths on row after
// row.
cv::data::Field *TfdCTeDataSet::campoPorXPath(XsdClientDataSet *dataSet, const QString &xpath) const
{
    if (!dataSet)
        return nullptr;
    const std::pair<const XsdClientDataSet *, QString> chave{dataSet, xpath};
    if (const auto it = m_camposPorXPath.constFind(chave); it != m_camposPorXPath.constEnd())
        return *it;
    cv::data::Field *achado = nullptr;
    // The slash in front makes the match start at a whole node name: "rem/IE" finds
    // ".../infCte/rem/IE" but not ".../infCte/xrem/IE".
    const QString fim = QLatin1Char('/') + xpath;
    for (int i = 0; i < dataSet->xsdFieldCount(); ++i) {
        XsdField *f = dataSet->xsdField(i);
        if (f->kind() != XsdField::Kind::String && f->kind() != XsdField::Kind::Memo)
            continue;
        const QString caminho = f->XPath().value(0);
        if (caminho == xpath || caminho.endsWith(fim)) {
            achado = f->field();
            break;
        }
    }
    m_camposPorXPath.insert(chave, achado);
    return achado;
}

// A missing field and a blank one both read as an empty string; callers that need to tell them
// apart use campoPorXPath.
QString TfdCTeDataSet::textoPorXPath(XsdClientDataSet *dataSet, const QString &xpath) const
{
    cv::data::Field *f = campoPorXPath(dataSet, xpath);
    return f ? f->text().trimmed() : QString();
}

XsdClientDataSet *TfdCTeDataSet::DataSetCTe() const
{
    XsdClientDataSet *d = m_lote ? m_lote->DataSetByName(QStringLiteral("CTe")) : nullptr;
    if (!d)
        throw EfdCTeDataSetError(QStringLiteral("Não foi possível encontrar o dataset CTe"));
    return d;
}

// The question without the exception, for callers that may run before CreateDataSets or with a
// mapping that has no CT-e dataset.
bool TfdCTeDataSet::TemDataSetCTe() const { return m_lote && m_lote->DataSetByName(QStringLiteral("CTe")); }

XsdClientDataSet *TfdCTeDataSet::DataSetEmiDocAnt() const
{
    XsdClientDataSet *d = m_lote ? m_lote->DataSetByName(QStringLiteral("emiDocAnt")) : nullptr;
    if (!d)
        throw EfdCTeDataSetError(QStringLiteral("Não foi possível encontrar o dataset CTe - emiDocAnt"));
    return d;
}

// Like the vehicle and railway look-ups below, it searches a modal group and therefore throws in a
// layout without such groups. That is why the 1.03 path takes these datasets from the batch
// instead.
XsdClientDataSet *TfdCTeDataSet::DataSetOcc() const
{
    TfdXSDDatasetCTe *rodo = grupoModal(QStringLiteral("rodo"));
    XsdClientDataSet *d = rodo ? rodo->DataSetByName(QStringLiteral("Occ")) : nullptr;
    if (!d)
        throw EfdCTeDataSetError(QStringLiteral("Não foi possível encontrar o dataset CTe - Occ"), DiretorioLogErro);
    return d;
}

XsdClientDataSet *TfdCTeDataSet::DataSetVeic() const
{
    TfdXSDDatasetCTe *rodo = grupoModal(QStringLiteral("rodo"));
    XsdClientDataSet *d = rodo ? rodo->DataSetByName(QStringLiteral("veic")) : nullptr;
    if (!d)
        throw EfdCTeDataSetError(QStringLiteral("Não foi possível encontrar o dataset CTe - veic"));
    return d;
}

XsdClientDataSet *TfdCTeDataSet::DataSetFerroEnv() const
{
    TfdXSDDatasetCTe *ferrov = grupoModal(QStringLiteral("ferrov"));
    XsdClientDataSet *d = ferrov ? ferrov->DataSetByName(QStringLiteral("ferroEnv")) : nullptr;
    if (!d)
        throw EfdCTeDataSetError(QStringLiteral("Não foi possível encontrar o dataset CTe - ferroEnv"));
    return d;
}

// --- editing -------------------------------------------------------------------------------

void TfdCTeDataSet::Incluir()
{
    VerificarDataSets();
    if (m_modo != Modo::Fechado)
        throw EfdCTeException(QStringLiteral("Inclusão não permitida. O Dataset está aberto, salve-o antes de continuar."),
                              DiretorioLogErro);
    XsdClientDataSetHandler *lote = m_lote->Handler(QStringLiteral("enviCTe"));
    // The batch row is made once and shared by the CT-e included later, so a changed IdLote does
    // not reach an existing row through this method; Editar writes it again.
    if (lote->RecordCount() == 0) {
        lote->AppendIfBrowsing();
        lote->FieldByName(QStringLiteral("versao"))->setText(m_versao);
        lote->FieldByName(QStringLiteral("idLote"))->setText(IdLote);
        lote->PostIfEditing();
        lote->First();
    }
    // Appending the CT-e row also sets off AoIncluirCTe, which gives the modal groups their rows.
    // The mode changes last, so a failure here leaves the dataset closed.
    IncluirParte(QStringLiteral("CTe"));
    m_modo = Modo::Inclusao;
}

void TfdCTeDataSet::Editar()
{
    VerificarDataSets();
    if (m_modo != Modo::Fechado)
        throw EfdCTeException(QStringLiteral("Edição não permitida. O Dataset está aberto, salve-o antes de continuar."),
                              DiretorioLogErro);
    // No CT-e row is opened here: the mode alone makes Campo and EditarParte put a dataset into
    // edit when it is first touched. With an empty batch there is no row to take version and lot
    // number, and nothing is written.
    m_modo = Modo::Edicao;
    XsdClientDataSetHandler *lote = m_lote->Handler(QStringLiteral("enviCTe"));
    if (lote->RecordCount() > 0) {
        lote->EditIfBrowsing();
        lote->FieldByName(QStringLiteral("versao"))->setText(m_versao);
        lote->FieldByName(QStringLiteral("idLote"))->setText(IdLote);
        lote->PostIfEditing();
    }
}

void TfdCTeDataSet::Salvar()
{
    VerificarDataSets();
    SalvarParte(QStringLiteral("CTe"));
    m_modo = Modo::Fechado;
}

void TfdCTeDataSet::Cancelar()
{
    VerificarDataSets();
    m_lote->DataSets().CancelAll();
    m_modo = Modo::Fechado;
}

// --- event handlers ------------------------------------------------------------------------

void TfdCTeDataSet::AoCriarDataSetLote(XsdClientDataSet *dataSet)
{
    TfdCteXmlUtils::AjustarTamanhoDosCampos(*dataSet);
    // The table above names fields of one layout and reaches the platform fields, which the
    // dataset makes only after this hook from its declared fields: the long free texts of
    // every layout get their sizes here, found by their nodes.
    static const QList<QPair<QString, int>> tamanhos{{QStringLiteral("/infCte/compl/xObs"), 2000},
                                                      {QStringLiteral("/infCte/imp/infAdFisco"), 2000},
                                                      {QStringLiteral("/impComp/infAdFisco"), 1000}};
    for (int i = 0; i < dataSet->xsdFieldCount(); ++i) {
        XsdField *f = dataSet->xsdField(i);
        // The parent names keep the two infAdFisco nodes apart: one under /infCte/imp gets 2000
        // characters, one under /impComp gets 1000. Memo fields are left alone.
        for (const auto &[fim, tamanho] : tamanhos)
            if (f->kind() == XsdField::Kind::String && f->XPath().value(0).endsWith(fim))
                f->SetSize(tamanho);
    }
}

void TfdCTeDataSet::AoCriarDataSetModal(XsdClientDataSet *dataSet)
{
    // Just the dataset named after the modal, its root, receives the link field; the datasets
    // below it are reached through the root.
    if (!nomesDosModais().contains(dataSet->objectName(), Qt::CaseInsensitive))
        return;
    // Being of the Handle kind, the field is not counted as a value by parteSemValores, so a row
    // holding nothing but its link still passes for empty.
    XsdField *f = dataSet->addXsdField(QStringLiteral("HANDLE_CTe"), XsdField::Kind::Handle);
    f->DisplayLabel = f->name();
    f->XPath().append(dataSet->objectName());
    // No dataset is linked: the tie to the CT-e is kept by the filter AoMoverCTe sets, not by a
    // master-detail relation.
    f->LinkedDataSet = nullptr;
}

// A new CT-e gets one root row in each modal group that has a root, whichever modal it will use.
// So an unused part has a row as well, and LoteCTe has to judge by content which part was filled.
void TfdCTeDataSet::AoIncluirCTe()
{
    const QString handle = DataSetCTe()->findField(QStringLiteral("HANDLE"))->text();
    for (TfdXSDDatasetCTe *g : gruposModais()) {
        XsdClientDataSet *raiz = g->RootDataSet();
        if (!raiz)
            continue;
        // A part row still open belongs to the CT-e before; it is posted before the new one is
        // appended.
        if (editandoOuInserindo(raiz))
            raiz->post();
        raiz->append();
        raiz->findField(QStringLiteral("HANDLE_CTe"))->setText(handle);
    }
}

// Shows in each modal group just the rows of the current CT-e: handle 3 gives the filter
// "HANDLE_CTe=3". Without a handle, as on an empty dataset, the filter is taken off.
void TfdCTeDataSet::AoMoverCTe()
{
    const QString handle = DataSetCTe()->findField(QStringLiteral("HANDLE"))->text();
    for (TfdXSDDatasetCTe *g : gruposModais()) {
        XsdClientDataSet *raiz = g->RootDataSet();
        if (!raiz)
            continue;
        // Read before the filter changes, because refiltering can take the dataset out of edit;
        // the row then shown is put back into edit at the end. A row that was being inserted comes
        // back as an edited one.
        const bool editando = editandoOuInserindo(raiz);
        // One rebuild of the part per move: the filter is changed in place when one is on.
        if (handle.isEmpty()) {
            raiz->setFiltered(false);
            raiz->setFilter(QString());
        } else if (raiz->filtered()) {
            raiz->setFilter(QStringLiteral("HANDLE_CTe=") + handle);
        } else {
            raiz->setFilter(QStringLiteral("HANDLE_CTe=") + handle);
            raiz->setFiltered(true);
        }
        if (editando)
            raiz->edit();
    }
}

// --- moves ---------------------------------------------------------------------------------

void TfdCTeDataSet::Primeiro()
{
    VerificarDataSets();
    // Moving the CT-e row runs its scroll hook, so the modal parts are on the same CT-e
    // afterwards. The same holds for the other three moves.
    m_lote->Handler(QStringLiteral("CTe"))->First();
}

void TfdCTeDataSet::Ultimo()
{
    VerificarDataSets();
    m_lote->Handler(QStringLiteral("CTe"))->Last();
}

void TfdCTeDataSet::Proximo()
{
    VerificarDataSets();
    m_lote->Handler(QStringLiteral("CTe"))->Next();
}

void TfdCTeDataSet::Anterior()
{
    VerificarDataSets();
    m_lote->Handler(QStringLiteral("CTe"))->Prior();
}

bool TfdCTeDataSet::FimCTe()
{
    VerificarDataSets();
    return m_lote->Handler(QStringLiteral("CTe"))->Eof();
}

int TfdCTeDataSet::QuantidadeCTe()
{
    VerificarDataSets();
    return m_lote->Handler(QStringLiteral("CTe"))->RecordCount();
}

void TfdCTeDataSet::EsvaziarDataSets()
{
    VerificarDataSets();
    for (TfdXSDDatasetCTe *g : m_grupos)
        g->DataSets().EmptyAll();
}

// --- TX2 -----------------------------------------------------------------------------------

void TfdCTeDataSet::LoadFromTx2File(const QString &arquivo)
{
    VerificarDataSets();
    if (!QFileInfo(arquivo).isFile())
        throw EfdCTeFileNotFoundException(QStringLiteral("Arquivo \"%1\" não foi encontrado.").arg(arquivo), DiretorioLogErro);
    LoadFromTx2Text(LerArquivoLiberado(arquivo));
}

void TfdCTeDataSet::LoadFromTx2Text(const QString &texto)
{
    VerificarDataSets();
    // Layout 1.03 has a single group, whose own loader is enough; the others need the commands and
    // fields spread over several groups.
    if (TfdCTEUtils::TextoParaVersaoManual(m_versao) == TVersaoManualCTe::vm103)
        m_lote->LoadFromTx2Text(texto);
    else
        InterpretarTX2(texto);
}

// The line number serves the error text alone and counts from 1. The first matching command
// decides, so an "IncluirParte=" name found in two groups goes to the earlier group.
void TfdCTeDataSet::executarComando(const QString &comando, int linha)
{
    auto achado = std::find_if(m_comandos.begin(), m_comandos.end(), [&](const Comando &c) {
        return c.comando.compare(comando, Qt::CaseInsensitive) == 0;
    });
    if (achado == m_comandos.end())
        throw EfdCTeDataSetError(QStringLiteral("Comando inválido: \"%1\"\rLinha %2").arg(comando).arg(linha));
    TfdXSDDatasetCTe *grupo = GrupoDeDataSets(achado->xsdDsName);
    if (!grupo->DataSetByName(achado->datasetName))
        throw EfdCTeDataSetError(QStringLiteral("Erro na carga do arquivo TX2: dataset \"%1\" não encontrado").arg(achado->datasetName));
    XsdClientDataSetHandler *h = grupo->Handler(achado->datasetName);
    if (achado->operacao == Inserir)
        h->AppendIfBrowsing();
    else if (achado->operacao == Gravar)
        h->PostIfEditing();
    else
        throw EfdCTeDataSetError(QStringLiteral("Erro na carga do arquivo TX2: operação desconhecida (%1)").arg(achado->operacao));
}

void TfdCTeDataSet::InterpretarTX2(const QString &texto)
{
    VerificarDataSets();
    // The two-character break is listed first, so a Windows line end counts as one break and the
    // reported line numbers stay right.
    static const QRegularExpression quebraDeLinha(QStringLiteral("\r\n|\n|\r"));
    const QStringList linhas = texto.split(quebraDeLinha);
    // The command of a line, or empty for a field line.
    auto comandoDa = [](const QString &linha) -> QString {
        const QString t = linha.trimmed();
        const qsizetype igual = t.indexOf(QLatin1Char('='));
        // A line without "=" is a command as it stands. With "=", just the two part commands
        // qualify: "incluirparte = veic" comes back as "incluirparte=veic", while "nCT=15" comes
        // back empty and is taken as a field.
        if (igual < 0)
            return t;
        const QString antes = t.left(igual).trimmed();
        if (antes.compare(QLatin1String("IncluirParte"), Qt::CaseInsensitive) == 0
            || antes.compare(QLatin1String("SalvarParte"), Qt::CaseInsensitive) == 0)
            return antes + QLatin1Char('=') + t.mid(igual + 1).trimmed();
        return {};
    };

    // Looks for where the data begins: field lines ahead of the first command are passed over, and
    // a blank line ends the search. A text that has neither is refused.
    qsizetype inicio = 0;
    for (;; ++inicio) {
        if (inicio >= linhas.size())
            throw EfdCTeDataSetError(QStringLiteral("Erro na carga do arquivo TX2: nenhum comando encontrado"));
        const QString t = linhas[inicio].trimmed();
        if (t.isEmpty())
            break;
        const QString c = comandoDa(t);
        if (!c.isEmpty()) {
            executarComando(c, int(inicio) + 1);
            break;
        }
    }
    for (qsizetype i = inicio; i < linhas.size(); ++i) {
        const QString t = linhas[i].trimmed();
        if (t.isEmpty())
            continue;
        const QString c = comandoDa(t);
        if (!c.isEmpty()) {
            executarComando(c, int(i) + 1);
            continue;
        }
        // The sign is surely there, since a line without one was taken as a command above. The
        // split is at the first "=", so "xObs=a=b" sets xObs to "a=b".
        const qsizetype igual = t.indexOf(QLatin1Char('='));
        // Whatever goes wrong in finding or filling the field is reported with the configured
        // version, as a field unknown to the layout usually means that text and version do not
        // belong together.
        try {
            Campo(t.left(igual).trimmed())->setText(t.mid(igual + 1).trimmed());
        } catch (const EfdCTeBaseException &e) {
            throw EfdCTeDataSetNaoEncontradoException(
                QStringLiteral("Erro: \"%1\" - DataSet não encontrado, verifique se a versão do XML sendo gerado é a mesma da "
                               "versão configurada no componente: \"%2\". Este DataSet não existe nesta versão.")
                    .arg(e.message(), m_versao),
                DiretorioLogErro);
        } catch (const std::exception &e) {
            throw EfdCTeDataSetNaoEncontradoException(
                QStringLiteral("Erro: \"%1\" - DataSet não encontrado, verifique se a versão do XML sendo gerado é a mesma da "
                               "versão configurada no componente: \"%2\". Este DataSet não existe nesta versão.")
                    .arg(QString::fromUtf8(e.what()), m_versao),
                DiretorioLogErro);
        }
    }
    XsdClientDataSet *lote = m_lote->DataSetByName(QStringLiteral("enviCTe"));
    if (!lote)
        return;
    // With the text read, a blank lot number becomes "0" and a blank version the configured one;
    // values the text gave are kept.
    lote->edit();
    if (cv::data::Field *f = lote->findField(QStringLiteral("IdLote")); f && f->text().trimmed().isEmpty())
        f->setText(QStringLiteral("0"));
    if (cv::data::Field *f = lote->findField(QStringLiteral("Versao")); f && f->text().trimmed().isEmpty())
        f->setText(m_versao);
    lote->post();
}

// --- the batch XML -------------------------------------------------------------------------

void TfdCTeDataSet::preencherChaves(XsdClientDataSet *ct)
{
    // Decides the key's make-up: the 1.03 key is built without the emission type (tpEmis), the
    // later one with it.
    const bool v103 = m_versao == QLatin1String("1.03");
    for (ct->first(); !ct->eof(); ct->next()) {
        // An Id that is already filled is kept, so running the batch again does not change a key.
        // Rows of a layout without the node are skipped.
        cv::data::Field *id = campoPorXPath(ct, QStringLiteral("infCte/@Id"));
        if (!id || !id->text().trimmed().isEmpty())
            continue;
        const QString data = XsdDateTimeParaDateTime(textoPorXPath(ct, QStringLiteral("infCte/ide/dhEmi"))).toString(QStringLiteral("yyyy-MM-dd"));
        const QString cUF = textoPorXPath(ct, QStringLiteral("infCte/ide/cUF"));
        const QString cnpj = textoPorXPath(ct, QStringLiteral("infCte/emit/CNPJ"));
        const QString mod = textoPorXPath(ct, QStringLiteral("infCte/ide/mod"));
        const QString serie = textoPorXPath(ct, QStringLiteral("infCte/ide/serie"));
        const QString nCT = textoPorXPath(ct, QStringLiteral("infCte/ide/nCT"));
        const QString cCT = textoPorXPath(ct, QStringLiteral("infCte/ide/cCT"));
        const QString chave = v103 ? TfdCTEUtils::ChaveDeAcessoVersao103(cUF, data, cnpj, mod, serie, nCT, cCT)
                                   : TfdCTEUtils::ChaveDeAcesso(cUF, data, cnpj, mod, serie, nCT,
                                                                textoPorXPath(ct, QStringLiteral("infCte/ide/tpEmis")), cCT);
        ct->edit();
        id->setText(QStringLiteral("CTe") + chave);
        // The last character of the key is its check digit and is repeated in cDV, so a key ending
        // in 7 sets cDV to "7".
        if (cv::data::Field *dv = campoPorXPath(ct, QStringLiteral("infCte/ide/cDV")))
            dv->setText(chave.right(1));
        ct->post();
    }
}

// Puts the mark VAZIO into blank IE fields whose party is identified. LoteCTe turns the mark into
// an empty element in the XML, but the dataset keeps it; a second run finds the field filled and
// leaves it.
void TfdCTeDataSet::preencherIesVazias(XsdClientDataSet *ct)
{
    const bool v103 = m_versao == QLatin1String("1.03");
    XsdClientDataSet *e = DataSetEmiDocAnt();
    // Layout 1.03 carries the road and railway parts inside the batch itself.
    XsdClientDataSet *o = v103 ? m_lote->DataSetByName(QStringLiteral("occ")) : DataSetOcc();
    XsdClientDataSet *v = v103 ? m_lote->DataSetByName(QStringLiteral("veic")) : DataSetVeic();
    XsdClientDataSet *f = v103 ? m_lote->DataSetByName(QStringLiteral("ferroEnv")) : DataSetFerroEnv();

    // Works on the row the dataset stands on. A missing dataset, one without rows or one without
    // the IE node is passed over, so the caller need not check.
    auto aplicar = [this](XsdClientDataSet *d, const RegraDeIe &regra) {
        if (!d || d->recordCount() == 0)
            return;
        cv::data::Field *ie = campoPorXPath(d, regra.ie);
        if (!ie || !ie->text().trimmed().isEmpty())
            return;
        // A rule without documents starts as satisfied, which is the sender's case: its IE is
        // marked whenever blank. The forwarder's, by contrast, needs a CNPJ or a CPF first.
        bool preenchido = regra.documentos.isEmpty();
        for (const QString &doc : regra.documentos)
            preenchido = preenchido || !textoPorXPath(d, doc).isEmpty();
        if (!preenchido)
            return;
        d->edit();
        ie->setText(QStringLiteral("VAZIO"));
        d->post();
    };
    const QList<RegraDeIe> doCTe{
        {{}, QStringLiteral("infCte/rem/IE")},
        {{QStringLiteral("infCte/exped/CNPJ"), QStringLiteral("infCte/exped/CPF")}, QStringLiteral("infCte/exped/IE")},
        {{QStringLiteral("infCte/receb/CNPJ"), QStringLiteral("infCte/receb/CPF")}, QStringLiteral("infCte/receb/IE")},
        {{QStringLiteral("infCte/dest/CNPJ"), QStringLiteral("infCte/dest/CPF")}, QStringLiteral("infCte/dest/IE")},
        {{QStringLiteral("infCte/emit/CNPJ")}, QStringLiteral("infCte/emit/IE")}};
    const RegraDeIe doEmiDocAnt{{QStringLiteral("emiDocAnt/CNPJ"), QStringLiteral("emiDocAnt/CPF")}, QStringLiteral("emiDocAnt/IE")};
    const RegraDeIe doOcc{{QStringLiteral("emiOcc/CNPJ")}, QStringLiteral("emiOcc/IE")};
    const RegraDeIe doVeic{{QStringLiteral("prop/CNPJ"), QStringLiteral("prop/CPF")}, QStringLiteral("prop/IE")};
    const RegraDeIe doFerroEnv{{QStringLiteral("ferroEnv/CNPJ")}, QStringLiteral("ferroEnv/IE")};
    // A road part can have several vehicles, so the rows shown under it are walked in full; the
    // other rules take their dataset's current row.
    const auto aplicarNoVeiculo = [&] {
        if (v)
            for (v->first(); !v->eof(); v->next())
                aplicar(v, doVeic);
    };

    const auto naLinhaDoCTe = [&] {
        for (const RegraDeIe &r : doCTe)
            aplicar(ct, r);
        aplicar(e, doEmiDocAnt);
    };
    // A modal part shows the CT-e row's entries through its root's filter, which every move of
    // the CT-e row sets again in each modal group. Without modal groups (1.03) or with one CT-e
    // the parts are read as they follow the CT-e row.
    if (!ct->afterScroll || ct->recordCount() <= 1) {
        // Here each move also refilters the modal parts if there is a hook, so the rules see the
        // rows of this CT-e without further work.
        for (ct->first(); !ct->eof(); ct->next()) {
            naLinhaDoCTe();
            aplicar(o, doOcc);
            aplicarNoVeiculo();
            aplicar(f, doFerroEnv);
        }
        return;
    }
    // Otherwise the CT-e rows are walked without it, and each modal root that holds a part is
    // walked once, unfiltered, over the records of those CT-e: the same rows, with no group
    // refiltered per CT-e.
    const auto raizModal = [this](XsdClientDataSet *d) -> cv::data::ClientDataSet * {
        // Climbs the master links to the top of the chain. The result counts only if it is the
        // root of a modal group with HANDLE_CTe; otherwise null tells the caller that the dataset
        // moves with the CT-e row.
        cv::data::ClientDataSet *r = d;
        while (r && r->masterSource())
            r = r->masterSource();
        for (TfdXSDDatasetCTe *g : gruposModais())
            if (r && g->RootDataSet() == r && r->findField(QStringLiteral("HANDLE_CTe")))
                return r;
        return nullptr;
    };
    cv::data::ClientDataSet *rodo = o ? raizModal(o) : nullptr, *rodoDoVeiculo = v ? raizModal(v) : nullptr;
    cv::data::ClientDataSet *ferrov = f ? raizModal(f) : nullptr;

    // Collected during the walk over the CT-e rows and read afterwards, so that walk has to come
    // first. Root rows whose CT-e is not among them are left untouched.
    QSet<QString> handles;
    const auto percorrerRaiz = [&](cv::data::ClientDataSet *raiz, const auto &naLinha) {
        // Filter and edit state are noted because the walk changes both. Just the filter's switch
        // is turned, so its text is still there when the switch goes back.
        const bool filtrado = raiz->filtered(), editando = editandoOuInserindo(raiz);
        raiz->setFiltered(false);
        cv::data::Field *doCTeDaLinha = raiz->findField(QStringLiteral("HANDLE_CTe"));
        for (raiz->first(); !raiz->eof(); raiz->next())
            if (handles.contains(doCTeDaLinha->text()))
                naLinha();
        raiz->setFiltered(filtrado);
        if (editando)
            raiz->edit();
    };
    // the modal groups are left on the CT-e row the walk ended on, as a followed walk leaves them
    semSeguirOCTe(ct, [&] {
        for (ct->first(); !ct->eof(); ct->next()) {
            naLinhaDoCTe();
            if (cv::data::Field *h = ct->findField(QStringLiteral("HANDLE")))
                handles.insert(h->text());
            // a part outside the modal groups follows the CT-e row as its detail
            if (!rodo)
                aplicar(o, doOcc);
            if (!rodoDoVeiculo)
                aplicarNoVeiculo();
            if (!ferrov)
                aplicar(f, doFerroEnv);
        }
        // When occurrences and vehicles share the road root, one walk serves both rules; different
        // roots are walked separately.
        if (rodo && rodo == rodoDoVeiculo) {
            percorrerRaiz(rodo, [&] {
                aplicar(o, doOcc);
                aplicarNoVeiculo();
            });
        } else {
            if (rodo)
                percorrerRaiz(rodo, [&] { aplicar(o, doOcc); });
            if (rodoDoVeiculo)
                percorrerRaiz(rodoDoVeiculo, aplicarNoVeiculo);
        }
        if (ferrov)
            percorrerRaiz(ferrov, [&] { aplicar(f, doFerroEnv); });
    }, [this] { AoMoverCTe(); });
}

// Tells whether the part can write nothing but its bare root, which lets LoteCTe reuse an earlier
// result. Doubtful cases (no root, a row being typed, rows in a lower dataset) give false, which
// costs one more write and changes no result.
bool TfdCTeDataSet::parteSemValores(TfdXSDDatasetCTe *grupo)
{
    XsdClientDataSet *raiz = grupo->RootDataSet();
    if (!raiz)
        return false;
    // The writer reaches the part's other groups only through the rows they show; a row still
    // being typed is the writer's to post.
    for (int i = 0; i < grupo->DataSets().Count(); ++i)
        if (XsdClientDataSet *d = grupo->DataSets().Items(i); editandoOuInserindo(d) || (d != raiz && d->recordCount() > 0))
            return false;
    if (editandoOuInserindo(raiz))
        return false;
    for (int linha = 0; linha < raiz->recordCount(); ++linha)
        for (int j = 0; j < raiz->xsdFieldCount(); ++j) {
            const XsdField *f = raiz->xsdField(j);
            // Handles and links hold row keys, not data. Values are read by row number, so the
            // root's cursor stays where it is.
            if (f->kind() != XsdField::Kind::Handle && f->kind() != XsdField::Kind::Link && f->field()
                && !raiz->valueAt(linha, f->field()).toString().isEmpty())
                return false;
        }
    return true;
}

void TfdCTeDataSet::LoteCTe(QString &xml)
{
    VerificarDataSets();
    const TVersaoManualCTe versao = TfdCTEUtils::TextoParaVersaoManual(m_versao);
    XsdClientDataSet *ct = DataSetCTe();
    if (versao != TVersaoManualCTe::vm103) {
        // Called for their exceptions alone: a mapping that lacks one of these datasets stops
        // here, before keys and marks are written into the rows.
        DataSetEmiDocAnt();
        DataSetOcc();
        DataSetVeic();
        DataSetFerroEnv();
    }
    // The modal parts follow the CT-e row for the passes that read them; the keys and the
    // batch's own writer read the CT-e alone, so the parts are brought to its last row once
    // instead of refiltered at every row.
    const auto semSeguirOsModais = [this, ct](const auto &passo) { semSeguirOCTe(ct, passo, [this] { AoMoverCTe(); }); };
    // The keys go in before the batch is written below, as the Id and cDV in the XML come from
    // these fields.
    semSeguirOsModais([&] { preencherChaves(ct); });
    preencherIesVazias(ct);

    const QString ieVazia = QStringLiteral("<IE>VAZIO</IE>"), ieEmBranco = QStringLiteral("<IE></IE>");
    TfdXPath documento;
    bool emArvore = false;
    // A header, or layout 1.03, calls for the batch as text. For 1.03 that text is the final
    // result, because its modal data sits inside the batch and there are no parts to join.
    if (versao == TVersaoManualCTe::vm103 || !m_lote->XMLHeader.isEmpty()) {
        QString lote;
        semSeguirOsModais([&] { m_lote->GetXml(lote); });
        lote.replace(ieVazia, ieEmBranco);
        if (versao == TVersaoManualCTe::vm103) {
            xml = lote;
            return;
        }
        documento.LoadXml(lote);
    } else {
        // The writer's tree itself, made what its text read back would give, instead of the
        // text written and read again.
        semSeguirOsModais([&] { m_lote->WriteDocument(documento); });
        cv::xml::Node raiz;
        documento.RootNode(raiz);
        if (!raiz.isNull())
            cteComoRelido(raiz.raw());
        // From here on emArvore tells which of two paths is taken. It can still fall to false for
        // a part, but does not return to true.
        emArvore = !raiz.isNull() && cteSemQuebras(raiz.raw());
    }
    // The modal parts go in as trees too, unless a part's header or a text the compaction would
    // change sends the batch the text's way.
    for (TfdXSDDatasetCTe *g : gruposModais())
        emArvore = emArvore && g->XMLHeader.isEmpty();
    using Parte = std::shared_ptr<TfdXPath>;
    // Keyed by the CT-e's position in the batch counting from 1, like the text version in `modais`
    // and the number in the marks.
    QMap<int, Parte> modaisEmArvore;
    Parte mantidaEmArvore;
    QHash<const TfdXSDDatasetCTe *, bool> vaziasEmArvore;
    QMap<int, QString> modais;
    QString mantido;
    // Tested once for the whole batch: in 1.04, one complement or annulment anywhere adds one to
    // the count of filled parts for each CT-e, so a modal filled beside it is refused as a second
    // one.
    const bool temComplementoOuAnulacao =
        versao == TVersaoManualCTe::vm104
        && (documento.SelectSingleNode(QStringLiteral("//*[local-name()=\"infCteComp\"]"))
            || documento.SelectSingleNode(QStringLiteral("//*[local-name()=\"infCteAnu\"]")));
    // The n-th CT-e of the batch and its infModal, found by one walk of the document instead of
    // an XPath search over the whole batch per CT-e.
    QList<cv::xml::Node> ctesDoLote;
    if (documento.SelectElementsByLocalName(QStringLiteral("CTe"))) {
        QHash<xmlNodePtr, int> irmaos;
        for (const cv::xml::Node &no : documento.NodeList()) {
            // Numbers each CT-e among those with the same parent, and the first found at a number
            // is kept. Three under one parent are all listed; two under a second parent would get
            // 1 and 2 again and be left out.
            const int posicao = ++irmaos[no.raw()->parent];
            if (posicao > ctesDoLote.size())
                ctesDoLote.append(no);
        }
    }
    // Depth first, so it returns the first infModal in document order. The lambda receives itself
    // as an argument because it cannot name itself.
    const auto primeiroInfModal = [](xmlNodePtr no, const auto &self) -> xmlNodePtr {
        for (xmlNodePtr f = no->children; f; f = f->next) {
            if (f->type != XML_ELEMENT_NODE)
                continue;
            if (xmlStrEqual(f->name, reinterpret_cast<const xmlChar *>("infModal")))
                return f;
            if (xmlNodePtr achado = self(f, self))
                return achado;
        }
        return nullptr;
    };
    // A modal part the CT-e left without a value writes its bare root, the same text each time:
    // written once per batch instead of once per CT-e and part.
    QHash<const TfdXSDDatasetCTe *, QString> partesVazias;
    // The parts kept so far as trees, as text, when a later part sends the batch the text's way.
    const auto paraTexto = [&] {
        emArvore = false;
        for (auto it = modaisEmArvore.cbegin(); it != modaisEmArvore.cend(); ++it) {
            cv::xml::Node raiz;
            // The stored part may be null, when the count came from a complement or annulment
            // alone; the node then stays null.
            if (it.value())
                it.value()->RootNode(raiz);
            modais.insert(it.key(), CompactarXml(raiz.markup()));
        }
        // The part of the CT-e in hand is not in the map yet, so it is carried over as well. It is
        // left uncompacted because the insertion after the loop does that.
        if (mantidaEmArvore) {
            cv::xml::Node raiz;
            mantidaEmArvore->RootNode(raiz);
            mantido = raiz.markup();
        }
        modaisEmArvore.clear();
        mantidaEmArvore.reset();
    };
    int n = 0;
    // This walk keeps the follower on, unlike the two before: the modal groups have to show the
    // rows of this CT-e when their parts are written. The counter n matches the batch's elements
    // because both follow the order of the rows.
    for (ct->first(); !ct->eof(); ct->next()) {
        ++n;
        int preenchidos = 0;
        for (TfdXSDDatasetCTe *g : gruposModais()) {
            const QString nome = g->RootDataSet() ? g->RootDataSet()->objectName() : QString();
            if (emArvore) {
                const bool vazia = parteSemValores(g);
                // Both facts are needed to skip the write: the part has no values now, and an
                // earlier valueless write of this group gave a bare root. A group that writes more
                // than that even when empty is written each time.
                if (vazia && vaziasEmArvore.value(g))
                    continue;
                auto parte = std::make_shared<TfdXPath>();
                g->WriteDocument(*parte);
                cv::xml::Node no;
                parte->RootNode(no);
                xmlNodePtr raiz = no.raw();
                const bool nua = cteParteVazia(raiz, nome);
                if (vazia && nua)
                    vaziasEmArvore.insert(g, true);
                if (nua)
                    continue;
                // Each modal has its own element that may carry the mark: IE for rodo and ferrov,
                // xDime for aereo. The others lose just their empty texts. The text path below
                // makes the same replacements.
                if (raiz)
                    cteComoRelido(raiz, nome == QLatin1String("rodo") || nome == QLatin1String("ferrov") ? "IE"
                                        : nome == QLatin1String("aereo")                               ? "xDime"
                                                                                                       : nullptr);
                ++preenchidos;
                mantidaEmArvore = parte;
                // This part cannot go in as a tree, so those kept so far become text and the
                // remaining groups and CT-e take the text path.
                if (!raiz || !cteSemQuebras(raiz))
                    paraTexto();
                continue;
            }
            QString texto;
            const bool vazia = parteSemValores(g);
            if (const auto it = vazia ? partesVazias.constFind(g) : partesVazias.constEnd(); it != partesVazias.constEnd()) {
                texto = *it;
            } else {
                g->GetXml(texto);
                if (vazia)
                    partesVazias.insert(g, texto);
            }
            if (nome == QLatin1String("rodo") || nome == QLatin1String("ferrov"))
                texto.replace(ieVazia, ieEmBranco);
            else if (nome == QLatin1String("aereo"))
                texto.replace(QStringLiteral("<xDime>VAZIO</xDime>"), QStringLiteral("<xDime></xDime>"));
            const QString vazio = QStringLiteral("<%1 xmlns=\"%2\"/>").arg(nome, kNamespaceDoCTe);
            // Whatever differs from the bare root counts as filled, and its text is kept for the
            // insertion after the loop.
            if (texto.trimmed() != vazio) {
                ++preenchidos;
                mantido = texto;
            }
        }
        if (temComplementoOuAnulacao)
            ++preenchidos;
        if (preenchidos > 0) {
            // A CT-e carries one modal: rodo and aereo both filled give 2 and stop the batch. A
            // count of 0 is accepted and leaves infModal without a part.
            if (preenchidos != 1)
                throw EfdCTeDataSetError(QStringLiteral("Favor preencher com dados somente um modal"));
            if (emArvore)
                modaisEmArvore.insert(n, mantidaEmArvore);
            else
                modais.insert(n, CompactarXml(mantido));
        }
        // What the batch wrote inside infModal gives way to a numbered mark, such as
        // ***XMLMODAL_3*** for the third CT-e. The tree path sets it too, since a later part may
        // still switch to text, where the mark is the place to insert.
        if (xmlNodePtr infModal = n <= ctesDoLote.size() ? primeiroInfModal(ctesDoLote[n - 1].raw(), primeiroInfModal) : nullptr)
            xmlNodeSetContent(infModal, reinterpret_cast<const xmlChar *>(QStringLiteral("***XMLMODAL_%1***").arg(n).toUtf8().constData()));
    }

    if (emArvore) {
        // Each part's root in place of its CT-e's mark, as the text read back would have it.
        for (int i = 1; i <= n && i <= ctesDoLote.size(); ++i)
            if (xmlNodePtr infModal = primeiroInfModal(ctesDoLote[i - 1].raw(), primeiroInfModal)) {
                // Takes the mark out, also for a CT-e that has no part to put in.
                xmlNodeSetContent(infModal, nullptr);
                cv::xml::Node raiz;
                if (const Parte parte = modaisEmArvore.value(i))
                    parte->RootNode(raiz);
                // A deep copy is added because the original belongs to the part's own document,
                // which goes away with its pointer.
                if (!raiz.isNull())
                    xmlAddChild(infModal, xmlDocCopyNode(raiz.raw(), infModal->doc, 1));
            }
    } else {
        xml = CompactarXml(documento.Xml());
        for (int i = 1; i <= n; ++i) {
            // The closing asterisks keep number 1 from being found inside the mark of number 10.
            // Without a part the value is empty and the mark just disappears.
            const QString marca = QStringLiteral("***XMLMODAL_%1***").arg(i);
            const qsizetype at = xml.indexOf(marca);
            if (at >= 0)
                xml.replace(at, marca.size(), modais.value(i));
        }
        // Read back into a tree, so that the attribute step below works on the same object
        // whichever path was taken.
        documento.LoadXml(xml);
    }

    // Id before versao: the attribute is taken off and put back, which puts it last.
    if (documento.SelectElementsByLocalName(QStringLiteral("infCte")))
        for (const cv::xml::Node &no : documento.NodeList()) {
            // the infCte that carry both (XPath's "@versao/../@Id/..")
            if (!xmlHasNsProp(no.raw(), reinterpret_cast<const xmlChar *>("versao"), nullptr)
                || !xmlHasNsProp(no.raw(), reinterpret_cast<const xmlChar *>("Id"), nullptr))
                continue;
            // Copied before the attribute is removed, since removal frees the stored value;
            // xmlSetProp then adds it after the remaining ones.
            const QString valor = no.attribute(QStringLiteral("versao"));
            xmlUnsetProp(no.raw(), reinterpret_cast<const xmlChar *>("versao"));
            xmlSetProp(no.raw(), reinterpret_cast<const xmlChar *>("versao"),
                       reinterpret_cast<const xmlChar *>(valor.toUtf8().constData()));
        }
    xml = documento.Xml();
    // Compiled once, and one pass for every modal part (a pattern per part went through the
    // whole batch six times): a part's element, whatever its case, becomes its lower-case name.
    static const QRegularExpression declaracao(
        QStringLiteral("<(%1)\\s+xmlns\\s*=\\s*\"%2\"\\s*>")
            .arg(nomesDosModais().join(QLatin1Char('|')), QRegularExpression::escape(kNamespaceDoCTe)),
        QRegularExpression::CaseInsensitiveOption);
    QString semDeclaracoes;
    qsizetype copiado = 0;
    for (auto it = declaracao.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // A match cannot end at position 0, so 0 means that none was found yet. Space is reserved
        // at the first match, and a batch without one is returned without being copied.
        if (copiado == 0)
            semDeclaracoes.reserve(xml.size());
        // Copies the stretch between the previous match and this one unchanged; the rest after the
        // last match is added once the loop ends.
        semDeclaracoes += QStringView(xml).mid(copiado, m.capturedStart() - copiado);
        semDeclaracoes += QLatin1Char('<') + m.captured(1).toLower() + QLatin1Char('>');
        copiado = m.capturedEnd();
    }
    if (copiado > 0) {
        semDeclaracoes += QStringView(xml).mid(copiado);
        xml = std::move(semDeclaracoes);
    }
}

}  // namespace cv::fiscal
