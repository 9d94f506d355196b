/*
 * Keeps one NF-e as a set of linked datasets, one for each part of an XML dictionary, and turns
 * their records into the infNFe text. Loading a dictionary builds the parts and hangs the insert
 * and post hooks on them, so it comes before any record work. Incluir then empties the parts and
 * opens the document records, IncluirItem and SalvarItem bracket each item, and Salvar posts what
 * is pending and adds the text from ConverterAuto to LoteNFe. The writers read the current record
 * of a part, so cursor positions and the master-detail links decide what is written. TagXml is
 * shared state too: a tag set by one writer stays on the part until another changes it.
 */
#include "fiscaldocs/nfe/datasets/NFeDataSets.h"

#include "fiscaldocs/cte_mdfe/ConversoresXsd.h"
#include "platform/xml/XmlDocument.h"

#include <QDir>
#include <QFileInfo>

namespace cv::fiscal::nfe {

using cv::data::DataSetState;
using cv::fiscal::XsdField;

namespace {

// A record just appended counts as pending, the same as one being edited, so callers post or
// cancel both.
bool nfeEditando(const TXmlDataSetNFe *p)
{
    return p->state() == DataSetState::Edit || p->state() == DataSetState::Insert;
}

// Escaped once: entities already present are decoded first.
QString nfeEscapar(const QString &valor, bool atributo)
{
    const QString t = cv::fiscal::DecodificarEntidadesUmaVez(valor);
    QString out;
    out.reserve(t.size() + 8);
    // A double quote is replaced in attributes alone, because ConverterCampo delimits attribute
    // values with double quotes; in element text it passes through unchanged.
    for (QChar c : t) {
        if (c == QLatin1Char('&'))
            out += QLatin1String("&amp;");
        else if (c == QLatin1Char('<'))
            out += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            out += QLatin1String("&gt;");
        else if (atributo && c == QLatin1Char('"'))
            out += QLatin1String("&quot;");
        else
            out += c;
    }
    return out;
}

// For optional groups: with no content the tag itself is left out. The text goes in as it is, so
// it must already be escaped or be finished XML.
QString nfeEnvolver(const QString &tag, const QString &texto)
{
    return texto.isEmpty() ? QString() : QLatin1Char('<') + tag + QLatin1Char('>') + texto + QLatin1String("</") + tag
                                              + QLatin1Char('>');
}

// For groups that must appear even when empty; the text is not escaped here either.
QString nfeSempre(const QString &tag, const QString &texto)
{
    return QLatin1Char('<') + tag + QLatin1Char('>') + texto + QLatin1String("</") + tag + QLatin1Char('>');
}

// "enum": commas and blanks separate values, except inside double quotes.
QStringList nfeValoresDoEnum(const QString &texto)
{
    // Example: the text 01, 02 "a b" gives the three values 01, 02 and a b. The comma closes 01,
    // the blank after it closes nothing and is skipped, and the quotes only switch the mode and
    // are not kept in the value.
    QStringList out;
    QString atual;
    bool aspas = false;
    auto fecha = [&] {
        if (!atual.isEmpty())
            out << atual;
        atual.clear();
    };
    for (QChar c : texto) {
        if (c == QLatin1Char('"'))
            aspas = !aspas;
        else if (!aspas && (c == QLatin1Char(',') || c == QLatin1Char(' ')))
            fecha();
        else
            atual += c;
    }
    // The last value has no separator after it, so it is closed here.
    fecha();
    return out;
}

}  // namespace

// --- part --------------------------------------------------------------------------------------

TXmlDataSetNFe::TXmlDataSetNFe(const QString &nome) : XsdClientDataSet(XsdVariant::NFe)
{
    // The object name is the part's identity: the name map, the handle counters and the search for
    // details in FecharDetalhes all go by it.
    setObjectName(nome);
}

// Reads the current record. An unknown field gives an empty string here, whereas campoDaParte
// throws.
QString TXmlDataSetNFe::texto(const QString &campo) const
{
    const XsdField *f = findXsdField(campo);
    return f && f->field() ? f->field()->asString() : QString();
}

// --- engine ------------------------------------------------------------------------------------

TfdXMLDataSetNFe::TfdXMLDataSetNFe() = default;
TfdXMLDataSetNFe::~TfdXMLDataSetNFe()
{
    // Pending records are dropped, not posted, and details let go of their masters first.
    try {
        // Posting would run ValidarRegistro, which throws on an unfilled required field. The catch
        // around the block is there because an exception leaving a destructor ends the program.
        for (const auto &p : m_partes)
            if (nfeEditando(p.get()))
                p->cancel();
        SetMestreDetalhe(false);
    } catch (...) {
    }
}

// Naming a file loads it at once; an empty name is just stored and leaves the parts already loaded
// in place.
void TfdXMLDataSetNFe::SetXMLDicionario(const QString &arquivo)
{
    m_dicionario = arquivo;
    if (!arquivo.isEmpty())
        CriarPartes();
}

void TfdXMLDataSetNFe::CriarPartes() { carregarDicionario(); }

// Rebuilds everything from nothing, so part and field pointers taken before a load are dangling
// after it. The old parts go before the file is looked at: a missing or unreadable dictionary
// throws and leaves no parts.
void TfdXMLDataSetNFe::carregarDicionario()
{
    for (const auto &p : m_partes)
        if (nfeEditando(p.get()))
            p->cancel();
    SetMestreDetalhe(false);
    // These maps hold plain pointers into m_partes, which owns the objects, so they are emptied
    // together with it.
    m_campos.clear();
    m_camposDaParte.clear();
    m_porNome.clear();
    m_partes.clear();
    if (!QFileInfo(m_dicionario).isFile())
        throw EfdDataSetFileNotFoundException::CreateFmt(QStringLiteral("Arquivo:  %s não encontrado."),
                                                         {m_dicionario}, DiretorioLogErro);
    cv::xml::Document doc;
    try {
        doc = cv::xml::Document::parseFile(m_dicionario);
    } catch (const std::exception &) {
        throw EfdDataSetLoadTemplateException::CreateFmt(QStringLiteral("Erro no arquivo %s ."), {m_dicionario},
                                                         DiretorioLogErro);
    }
    // Declared outside both loops on purpose of the format: a field with no tamanho attribute
    // takes the size last read, even from the part before. With sizes 14, none, 60 the fields get
    // 14, 14 and 60.
    int tamanho = 0;
    for (const cv::xml::Node &elParte : doc.root().childElements()) {
        auto parte = std::make_unique<TXmlDataSetNFe>(elParte.localName());
        // The first child lists the fields and the second carries the link to the master. A part
        // with fewer than two children is refused below, so even a part without a master needs the
        // second element.
        const QList<cv::xml::Node> filhos = elParte.childElements();
        if (!filhos.isEmpty())
            for (const cv::xml::Node &c : filhos.first().childElements()) {
                if (c.hasAttribute(QStringLiteral("tamanho")))
                    tamanho = c.attribute(QStringLiteral("tamanho")).toInt();
                XsdField *f = parte->addXsdField(c.attribute(QStringLiteral("nome")), XsdField::Kind::String, tamanho);
                // Flags count as set only for the exact text "s"; a missing attribute reads as
                // off. A field without the visible flag is therefore left out of the XML.
                f->Requerido = c.attribute(QStringLiteral("requerido")) == QLatin1String("s");
                f->GeraTagVazia = c.attribute(QStringLiteral("tagvazia")) == QLatin1String("s");
                f->Visivel = c.attribute(QStringLiteral("visible")) == QLatin1String("s");
                f->TipoNo = c.attribute(QStringLiteral("tpnode"));
                for (const QString &v : nfeValoresDoEnum(c.attribute(QStringLiteral("enum"))))
                    f->AdicionarValoresPermitidos(v);
                f->Dica = c.attribute(QStringLiteral("dica"));
                f->DisplayLabel = c.attribute(QStringLiteral("display"));
                f->Rec = c.attribute(QStringLiteral("rec"));
            }
        if (filhos.size() < 2)
            throw EfdDataSetLoadTemplateException::CreateFmt(QStringLiteral("Erro no arquivo %s ."), {m_dicionario},
                                                             DiretorioLogErro);
        const cv::xml::Node elo = filhos.at(1);
        parte->NomeParteMestre = elo.attribute(QStringLiteral("mastersource"));
        parte->CampoMestre = elo.attribute(QStringLiteral("masterfield"));
        parte->CampoChave = elo.attribute(QStringLiteral("keyfield"));
        parte->finish();
        // Invisible fields (handles, keys, what no writer names) are never written.
        for (int i = 0; i < parte->xsdFieldCount(); ++i)
            if (auto *pf = parte->xsdField(i)->field())
                pf->setVisible(parte->xsdField(i)->Visivel);
        // The hooks capture the plain pointer. It stays good after the move into m_partes, since
        // moving a unique_ptr does not move the object. They also capture this, so the engine must
        // stay at the same address while its parts live.
        TXmlDataSetNFe *p = parte.get();
        p->beforeInsert = [this, p](cv::data::ClientDataSet &) { AntesDeIncluir(p); };
        p->onNewRecord = [this, p](cv::data::ClientDataSet &) { AposIncluir(p); };
        p->beforePost = [this, p](cv::data::ClientDataSet &) { ValidarRegistro(p); };
        if (!m_porNome.contains(p->objectName()))   // the first of a name, as listed
            m_porNome.insert(p->objectName(), p);
        auto &daParte = m_camposDaParte[p];
        for (int i = 0; i < p->xsdFieldCount(); ++i) {
            // By the name as written and lower-cased: most callers ask with the dictionary's case.
            for (const QString &chave : {p->xsdField(i)->name(), p->xsdField(i)->name().toLower()}) {
                daParte.insert(chave, p->xsdField(i));
                // Across parts the first field of a name wins, so Campo reaches the earliest part
                // that has it. A name repeated in several parts, as handle can be, has to be asked
                // for through campoDaParte.
                if (!m_campos.contains(chave))
                    m_campos.insert(chave, p->xsdField(i));
            }
        }
        m_partes.push_back(std::move(parte));
    }
    if (m_mestreDetalhe)
        SetMestreDetalhe(true);
}

// Switches the links of all parts that name a master. The flag is stored first, so LimparPartes
// can save it, turn the links off and put it back.
void TfdXMLDataSetNFe::SetMestreDetalhe(bool ligado)
{
    m_mestreDetalhe = ligado;
    for (const auto &p : m_partes) {
        if (p->NomeParteMestre.isEmpty())
            continue;
        if (ligado) {
            // Parte throws when the dictionary names a master that does not exist, so such a link
            // is reported and not silently skipped.
            TXmlDataSetNFe *mestre = Parte(p->NomeParteMestre);
            // A link already in place is left alone, which lets ConverterAuto ask for the links
            // again on each run without resetting them.
            if (p->masterSource() == mestre)
                continue;
            // The detail is indexed by its own key field, and that key is matched with the
            // master's field named in CampoMestre; the two names may differ.
            p->setIndexFieldNames(p->CampoChave);
            p->setMasterSource(mestre->FonteDados(), p->CampoMestre);
        } else if (p->masterSource()) {
            p->setMasterSource(nullptr, QString());
            p->setIndexFieldNames(QString());
        }
    }
}

// The name asked for is upper-cased, so the template letter d finds part D. The map keeps names as
// the dictionary writes them, which means part names there must be in upper case. It throws and
// does not return null, so callers use the result unchecked.
TXmlDataSetNFe *TfdXMLDataSetNFe::Parte(const QString &nome) const
{
    const QString n = nome.toUpper();
    if (TXmlDataSetNFe *p = m_porNome.value(n))
        return p;
    throw EfdDataSetException::CreateFmt(QStringLiteral("Parte %s não encontrada."), {n}, DiretorioLogErro);
}

TfdNFeXMLField *TfdXMLDataSetNFe::Campo(const QString &nome) const
{
    if (XsdField *f = m_campos.value(nome))
        return f;
    // The second try uses the lower-cased key stored at load, so VBC_Q07 in a template finds a
    // field the dictionary spells vBC_Q07.
    if (XsdField *f = m_campos.value(nome.toLower()))
        return f;
    throw EfdDataSetFieldNotFoundException::CreateFmt(QStringLiteral("Campo %s não encontrado"), {nome},
                                                      DiretorioLogErro);
}

TfdNFeXMLField *TfdXMLDataSetNFe::campoDaParte(const TXmlDataSetNFe *parte, const QString &campo) const
{
    const auto i = m_camposDaParte.constFind(parte);
    if (i != m_camposDaParte.constEnd()) {
        if (XsdField *f = i->value(campo))
            return f;
        if (XsdField *f = i->value(campo.toLower()))
            return f;
    }
    throw EfdDataSetFieldNotFoundException::CreateFmt(QStringLiteral("Campo %s não encontrado"), {campo},
                                                      DiretorioLogErro);
}

// Text longer than the field is cut, not refused: with size 2, "ABC" is stored as "AB". A size of
// 0 means no limit.
void TfdXMLDataSetNFe::DefinirTexto(TfdNFeXMLField *campo, const QString &texto)
{
    campo->field()->setAsString(campo->size() > 0 ? texto.left(campo->size()) : texto);
}

// A detail's pending record belongs to the master record it was entered under: it is saved (or
// dropped when empty) before the master moves to a new record, and left pending it could no longer
// be reached.
void TfdXMLDataSetNFe::FecharDetalhes(const TXmlDataSetNFe *mestre)
{
    for (const auto &d : m_partes) {
        // The first test keeps a part that names itself as master from recursing without end.
        if (d.get() == mestre || d->NomeParteMestre.compare(mestre->objectName(), Qt::CaseInsensitive) != 0)
            continue;
        // Deepest level first: a detail's own details are closed while the record they belong to
        // is still the current one.
        FecharDetalhes(d.get());
        if (nfeEditando(d.get())) {
            if (ParteTemConteudo(d.get()))
                d->post();
            else
                d->cancel();
        }
    }
}

// Opens a new record after settling the previous one. The details are closed first, while their
// master record is still current; then the part's own pending record is posted if something was
// filled in, or cancelled if not. A post that fails validation throws, and no new record is
// opened.
void TfdXMLDataSetNFe::IncluirParte(const QString &nome)
{
    TXmlDataSetNFe *p = Parte(nome);
    FecharDetalhes(p);
    if (nfeEditando(p)) {
        if (ParteTemConteudo(p))
            p->post();
        else
            p->cancel();
    }
    p->append();
}

// Does nothing when no record is pending. Unlike IncluirParte it does not drop an empty record, so
// posting one goes through the required-field check.
void TfdXMLDataSetNFe::SalvarParte(const QString &nome)
{
    TXmlDataSetNFe *p = Parte(nome);
    if (nfeEditando(p))
        p->post();
}

bool TfdXMLDataSetNFe::ParteTemConteudo(const TXmlDataSetNFe *parte) const
{
    // A dataset may report itself empty while its first record is still being typed, so the
    // pending state is tested as well.
    if (parte->isEmpty() && !nfeEditando(parte))
        return false;
    for (int i = 0; i < parte->xsdFieldCount(); ++i) {
        const XsdField *f = parte->xsdField(i);
        if (!f->Visivel || !f->field() || f->field()->isNull() || f->field()->asString().isEmpty())
            continue;
        // The handle is numbered by AposIncluir on every new record, so it says nothing about
        // whether the user entered data; the field named like the master's link field is passed
        // over too.
        if (f->name().compare(QLatin1String("handle"), Qt::CaseInsensitive) == 0
            || f->name().compare(parte->CampoMestre, Qt::CaseInsensitive) == 0)
            continue;
        return true;
    }
    return false;
}

// One counter for each part name. An unknown name starts at 0, so the first incremented handle is
// 1. LimparPartes does not touch the counters, so handles keep rising from one document to the
// next.
int TfdXMLDataSetNFe::ProximoHandle(const TXmlDataSetNFe *parte, bool incrementar)
{
    int &n = m_contadores[parte->objectName()];
    if (incrementar)
        ++n;
    return n;
}

// Runs before each insert: a pending record nobody filled in is cancelled, while one with content
// is left as it is.
void TfdXMLDataSetNFe::AntesDeIncluir(TXmlDataSetNFe *parte)
{
    if (nfeEditando(parte) && !ParteTemConteudo(parte))
        parte->cancel();
}

// Runs on each new record, numbering it and copying the key that ties it to its master.
void TfdXMLDataSetNFe::AposIncluir(TXmlDataSetNFe *parte)
{
    if (auto *h = parte->findField(QStringLiteral("handle")))
        h->setAsString(QString::number(ProximoHandle(parte, true)));
    if (!parte->NomeParteMestre.isEmpty() && !parte->CampoChave.isEmpty()) {
        TXmlDataSetNFe *mestre = Parte(parte->NomeParteMestre);
        // The key comes from the master's current record at this moment. A master must therefore
        // have its record open before the detail is appended; otherwise the key is empty and the
        // detail is tied to no record.
        if (auto *k = parte->findField(parte->CampoChave))
            k->setAsString(mestre->texto(parte->CampoMestre));
    }
}

// Runs before each post, and an exception here stops the post, leaving the record pending so that
// it can be corrected.
void TfdXMLDataSetNFe::ValidarRegistro(TXmlDataSetNFe *parte)
{
    for (int i = 0; i < parte->xsdFieldCount(); ++i) {
        const XsdField *f = parte->xsdField(i);
        if (!f->field())
            continue;
        const QString dica = f->Dica.isEmpty() ? QString() : QStringLiteral(" Dica: ") + f->Dica;
        const QString valor = f->field()->isNull() ? QString() : f->field()->asString();
        const QString rotulo = f->field()->displayLabel();
        // Blanks alone do not satisfy a required field.
        if (valor.trimmed().isEmpty() && f->Requerido)
            throw EfdDataSetException::CreateFmt(QStringLiteral("O Campo [%s] referente a [%s] deve ser preenchido.%s"),
                                                 {f->name(), rotulo, dica}, DiretorioLogErro);
        const QStringList &permitidos = f->ListaDeValoresPermitidos();
        // Compared without regard to case but also without trimming. For an optional field that
        // allows 0 and 1, an empty value passes, "2" is refused, and so is a single blank, since
        // it is neither empty nor in the list.
        if (!permitidos.isEmpty() && !valor.isEmpty() && !permitidos.contains(valor, Qt::CaseInsensitive))
            throw EfdDataSetException::CreateFmt(QStringLiteral("Conteúdo %s é inválido para o campo %s [%s].%s"),
                                                 {valor, f->name(), rotulo, dica});
    }
}

void TfdXMLDataSetNFe::LimparPartes()
{
    // Cancelled and not posted, so half-filled records of the previous document are not validated
    // on the way out.
    for (const auto &p : m_partes) {
        if (nfeEditando(p.get()))
            p->cancel();
    }
    // Details follow their masters; emptied without them, each part is cleared whole.
    const bool md = m_mestreDetalhe;
    SetMestreDetalhe(false);
    for (const auto &p : m_partes) {
        p->emptyDataSet();
        if (!p->isEmpty())
            throw EfdDataSetException::CreateFmt(QStringLiteral("Erro ao Liberar memória para próxima NFe em (%s) "),
                                                 {p->objectName()}, DiretorioLogErro);
    }
    // Puts the links back as they were found, on or off.
    SetMestreDetalhe(md);
}

QString TfdXMLDataSetNFe::ConverterCampo(const TfdNFeXMLField *campo) const
{
    const cv::data::Field *f = campo->field();
    const QString texto = f && !f->isNull() ? f->asString() : QString();
    // The word NULL, in any case, is treated as no value. This comes before the empty-tag rule, so
    // even a field that writes empty tags is left out.
    if (!campo->Visivel || texto.toUpper() == QLatin1String("NULL"))
        return {};
    if (!campo->GeraTagVazia && texto.isEmpty())
        return {};
    // The tag is the name up to the first underscore. The suffix keeps ids unique within the
    // layout: UF_E12, UF_X10 and UF_X20 are three fields, and each is written as UF.
    const QString tag = campo->name().section(QLatin1Char('_'), 0, 0);
    // A node type other than "elemento" is written as an attribute, name="value", with no blank
    // before it; the caller supplies the blank, as the templates do.
    if (campo->TipoNo == QLatin1String("elemento"))
        return QLatin1Char('<') + tag + QLatin1Char('>') + nfeEscapar(texto, false) + QLatin1String("</") + tag
               + QLatin1Char('>');
    return tag + QLatin1String("=\"") + nfeEscapar(texto, true) + QLatin1Char('"');
}

QString TfdXMLDataSetNFe::ConverterCampoDaParte(const TXmlDataSetNFe *parte, const QString &campo) const
{
    return ConverterCampo(campoDaParte(parte, campo));
}

QString TfdXMLDataSetNFe::ConverterCamposDaParte(const TXmlDataSetNFe *parte, const QStringList &campos) const
{
    QString out;
    for (const QString &c : campos)
        out += ConverterCampoDaParte(parte, c);
    return out;
}

QString TfdXMLDataSetNFe::ConverterParte(const TXmlDataSetNFe *parte) const
{
    if (parte->isEmpty() && !nfeEditando(parte))
        return {};
    // At least one visible value must be filled. Without this test, a field that writes empty tags
    // would be enough to bring an unused group into the XML.
    bool algum = false;
    for (int i = 0; i < parte->xsdFieldCount() && !algum; ++i) {
        const XsdField *f = parte->xsdField(i);
        algum = f->Visivel && f->field() && !f->field()->isNull() && !f->field()->asString().isEmpty();
    }
    if (!algum)
        return {};
    QString out;
    for (int i = 0; i < parte->xsdFieldCount(); ++i)
        out += ConverterCampo(parte->xsdField(i));
    // With no TagXml the fields come out unwrapped, which callers use when they must put more
    // inside the group before closing it.
    return parte->TagXml.isEmpty() ? out : nfeSempre(parte->TagXml, out);
}

// Copies the model and replaces each @x(field) with that field of part x, or with the whole part
// for an asterisk. Parentheses are dropped wherever they stand, so the plain text of a model
// cannot contain them.
QString TfdXMLDataSetNFe::ConverterTemplate(const QString &modelo) const
{
    QString out, coletado;
    bool dentro = false;
    for (QChar c : modelo) {
        if (c == QLatin1Char(')')) {
            if (!coletado.isEmpty()) {
                // In @h(nItem_H02) the opening parenthesis is skipped and "hnItem_H02" is
                // collected: the first character is the part, the rest the field. Models can thus
                // name one-letter parts only; REBOQUE, VOL and the like are written by code.
                const TXmlDataSetNFe *p = Parte(coletado.left(1));
                const QString campo = coletado.mid(1).left(100);
                out += campo == QLatin1String("*") ? ConverterParte(p) : ConverterCampoDaParte(p, campo);
            }
            coletado.clear();
            dentro = false;
        } else if (c == QLatin1Char('@')) {
            dentro = true;
        } else if (c == QLatin1Char('(')) {
        } else if (dentro) {
            coletado += c;
        } else {
            out += c;
        }
    }
    return out;
}

// --- document ----------------------------------------------------------------------------------

TfdNFeCustomDataSet::TfdNFeCustomDataSet() { SetMestreDetalhe(true); }

void TfdNFeCustomDataSet::CriarPartes()
{
    TfdXMLDataSetNFe::CriarPartes();
    // Loading turned the links off, so they are switched on again for the new parts.
    SetMestreDetalhe(true);
    // All 26 parts from A to Z must be in the dictionary; a missing letter throws here, at load,
    // and not later in a writer.
    for (int i = 0; i < 26; ++i)
        m_letras[i] = Parte(QString(QChar(QLatin1Char(char('A' + i)))));
    // The lists and letters point at parts the load has just destroyed, so they are resolved anew
    // after each one.
    m_listaNFe.clear();
    m_listaItem.clear();
    for (const QString &n : AddDataSetsListaNFE())
        m_listaNFe << Parte(n);
    for (const QString &n : AddDataSetsListaItemNFe())
        m_listaItem << Parte(n);
}

void TfdNFeCustomDataSet::checarDicionario() const
{
    if (XMLDicionario().isEmpty())
        throw EfdNfeDataSetConfigException(QStringLiteral("Arquivo Estrutura do XML não configurado."),
                                           DiretorioLogErro);
}

void TfdNFeCustomDataSet::Incluir()
{
    try {
        LimparPartes();
        State = DataSetState::Insert;
        // Resetting the item state lets IncluirItem accept the first item even when the previous
        // document was dropped with one unsaved.
        StateItem = DataSetState::Browse;
        for (TXmlDataSetNFe *p : m_listaNFe)
            p->append();
    } catch (const EfdNFeDataSetException &) {
        State = DataSetState::Browse;
        throw;
    }
}

void TfdNFeCustomDataSet::IncluirItem()
{
    // One item is open at a time: it has to go through SalvarItem before the next, or this throws.
    if (StateItem == DataSetState::Edit || StateItem == DataSetState::Insert)
        throw EfdNFeDataSetException(QStringLiteral("Item não salvo"), DiretorioLogErro);
    try {
        for (TXmlDataSetNFe *p : m_listaItem)
            p->append();
    } catch (const EfdDataSetException &e) {
        throw EfdNFeDataSetException(e.message());
    }
    // Set after all the appends, so a failure among them does not leave the item marked as open.
    StateItem = DataSetState::Insert;
}

// Posts just the parts still pending. If one fails validation the exception leaves StateItem as it
// was, so a further IncluirItem stays refused until the item is saved.
void TfdNFeCustomDataSet::SalvarItem()
{
    checarDicionario();
    for (TXmlDataSetNFe *p : m_listaItem)
        if (nfeEditando(p))
            p->post();
    StateItem = DataSetState::Browse;
}

void TfdNFeCustomDataSet::Salvar()
{
    checarDicionario();
    try {
        // An item still open is saved first, so it is part of the text written below.
        SalvarItem();
        for (TXmlDataSetNFe *p : m_listaNFe)
            if (nfeEditando(p)) {
                p->post();
                // Back to the first record, since writers such as registro take the current one
                // and do not move the cursor themselves.
                p->first();
            }
        // Each saved document is appended, so LoteNFe collects the texts of several saves.
        LoteNFe << ConverterAuto();
    } catch (const EfdDataSetException &e) {
        throw EfdNFeDataSetException(e.message(), DiretorioLogErro);
    }
    State = DataSetState::Browse;
}

QString TfdNFeCustomDataSet::Envolver(const QString &tag, const QString &texto) { return nfeEnvolver(tag, texto); }
QString TfdNFeCustomDataSet::Sempre(const QString &tag, const QString &texto) { return nfeSempre(tag, texto); }

// --- writing shared by every layout (the writers of layout 1.10 that later ones keep) --------------

QStringList TfdDS_pl005a::AddDataSetsListaNFE() const
{
    // Incluir opens a record in each of these, in this order. DUP and OBSFISCO, written further
    // down, are not listed here and get no record from it.
    return {"A", "B", "C", "D", "E", "F", "G", "X", "W", "Y", "Z", "REBOQUE", "VOL", "LACRE", "PROCREF", "OBSCONT",
            "MANAGER"};
}

QStringList TfdDS_pl005a::AddDataSetsListaItemNFe() const
{
    // A part whose master is also listed must come after it, because AposIncluir reads the
    // master's current record: DI before ADI, for example.
    return {"H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "DI", "ADI", "L1"};
}

// Writes the current record alone, without moving the cursor.
QString TfdDS_pl005a::registro(QChar parte, const QString &tag)
{
    letra(parte)->TagXml = tag;
    return ConverterParte(letra(parte));
}

// Writes all the records the part shows, which for a linked detail are those of the current master
// record. A null tag keeps the TagXml already set, while an empty one that is not null clears it.
// The cursor ends past the last record.
QString TfdDS_pl005a::todos(const QString &parte, const QString &tag)
{
    TXmlDataSetNFe *p = Parte(parte);
    if (!tag.isNull())
        p->TagXml = tag;
    QString out;
    for (p->first(); !p->eof(); p->next())
        out += ConverterParte(p);
    return out;
}

// Builds the access key, stores it in parts A and B, and returns the opening infNFe tag;
// ConverterAuto adds the closing one. Both records are posted here, so their validation can throw.
QString TfdDS_pl005a::chaveEInicio(const char *dataEmissao, bool chaveAntiga)
{
    TXmlDataSetNFe *a = letra(QLatin1Char('A')), *b = letra(QLatin1Char('B'));
    b->first();
    if (!nfeEditando(a))
        a->edit();
    auto texto = [this](const char *id) { return Campo(QLatin1String(id))->field()->asString(); };
    const QString data = texto(dataEmissao);
    // The older key form takes no emission type, and its numeric code has 9 digits instead of 8.
    const QString chave =
        chaveAntiga ? GeraChaveNFeManual3(data, texto("cUF_B02"), texto("CNPJ_C02"), texto("mod_B06"),
                                          texto("serie_B07"), texto("nNF_B08"), texto("cNF_B03"))
                    : GeraChaveNFe(data, texto("cUF_B02"), texto("CNPJ_C02"), texto("mod_B06"), texto("serie_B07"),
                                   texto("nNF_B08"), texto("tpEmis_B22"), texto("cNF_B03"));
    campoDaParte(a, "Id_A03")->field()->setAsString(QStringLiteral("NFe") + chave);
    a->post();
    if (!nfeEditando(b))
        b->edit();
    auto *cnf = campoDaParte(b, "cNF_B03")->field();
    // Zeros are added on the left: "123" becomes "00000123", or "000000123" for the older key. A
    // longer value is not cut.
    cnf->setAsString(cnf->asString().rightJustified(chaveAntiga ? 9 : 8, QLatin1Char('0')));
    // The last character of the key is its check digit, which the identification group repeats.
    campoDaParte(b, "cDV_B23")->field()->setAsString(chave.right(1));
    b->post();
    return QStringLiteral("<infNFe %1 %2>").arg(ConverterCampoDaParte(a, "Id_A03"), ConverterCampoDaParte(a, "versao_A02"));
}

QString TfdDS_pl005a::ConverterAuto()
{
    // The item and detail loops rely on the links; without them each master would repeat the
    // records of all the others.
    SetMestreDetalhe(true);
    // The order of the calls is the order of the elements in the document, which the schema fixes.
    // It also matters for the values: the code and check digit that chaveEInicio stores in part B
    // have to be in place before B is written.
    QString out = ConvPartA();
    out += ConvPartB();
    out += ConvPartC();
    out += ConvPartD();
    out += ConvPartE();
    out += ConvPartF();
    out += ConvPartG();
    out += ConvAutXML();
    out += ConvPartItens();
    out += ConvPartW();
    out += ConvPartX();
    out += ConvPartY();
    out += ConvPartZ();
    return out + QLatin1String("</infNFe>");
}

QString TfdDS_pl005a::ide(const QStringList &antes, const QStringList &depois, bool referenciasNoFim)
{
    TXmlDataSetNFe *b = letra(QLatin1Char('B'));
    if (b->isEmpty())
        throw EfdNFeDataSetException(
            QStringLiteral("Parte B - Identificaçãcão da Nota Fiscal eletrônica não foi preenchida."), DiretorioLogErro);
    // The fields come in two halves because layouts differ in where the referenced documents go:
    // between the halves, or after both when referenciasNoFim is set.
    const QString a = ConverterCamposDaParte(b, antes), d = ConverterCamposDaParte(b, depois);
    return QLatin1String("<ide>") + (referenciasNoFim ? a + d + ConvPartRef() : a + ConvPartRef() + d)
           + QLatin1String("</ide>");
}

// The recipient and address groups are written even when empty. The address fields are common to
// the layouts; what stands before and after them comes from the caller.
QString TfdDS_pl005a::destinatario(const QStringList &antes, const QStringList &depois)
{
    TXmlDataSetNFe *e = letra(QLatin1Char('E'));
    return QLatin1String("<dest>") + ConverterCamposDaParte(e, antes)
           + nfeSempre("enderDest", ConverterCamposDaParte(e, {"xLgr_E06", "nro_E07", "xCpl_E08", "xBairro_E09",
                                                              "cMun_E10", "xMun_E11", "UF_E12", "CEP_E13", "cPais_E14",
                                                              "xPais_E15", "fone_E16"}))
           + ConverterCamposDaParte(e, depois) + QLatin1String("</dest>");
}

QString TfdDS_pl005a::det(const std::function<QString()> &impostos, const std::function<QString()> &depois)
{
    TXmlDataSetNFe *h = letra(QLatin1Char('H'));
    QString out;
    // Moving H moves the details linked to it, so the item writers called inside find the records
    // of this item. Neither they nor the two callbacks may move H, or items would be skipped or
    // repeated.
    for (h->first(); !h->eof(); h->next()) {
        out += ConverterTemplate(QStringLiteral("<det @h(nItem_H02)>"));
        out += ConvPartI();
        out += QLatin1String("<imposto>") + impostos() + QLatin1String("</imposto>");
        // An empty function is allowed, for layouts with nothing between the taxes and part V.
        if (depois)
            out += depois();
        out += ConvPartV() + QLatin1String("</det>");
    }
    return out;
}

QString TfdDS_pl005a::ConvPartD()
{
    letra(QLatin1Char('D'))->TagXml = QStringLiteral("avulsa");
    return ConverterTemplate(QStringLiteral("@d(*)"));
}

QString TfdDS_pl005a::ConvPartF() { return registro(QLatin1Char('F'), QStringLiteral("retirada")); }
QString TfdDS_pl005a::ConvPartG() { return registro(QLatin1Char('G'), QStringLiteral("entrega")); }

QString TfdDS_pl005a::ConvPartDI()
{
    TXmlDataSetNFe *p = Parte("DI");
    // The tag is cleared because the additions must go inside the same DI group; it is wrapped by
    // hand once they are added. An import record with no values is skipped together with its
    // additions.
    p->TagXml.clear();
    QString out;
    for (p->first(); !p->eof(); p->next()) {
        const QString di = ConverterParte(p);
        if (!di.isEmpty())
            out += nfeSempre("DI", di + ConvPartAdi());
    }
    return out;
}

QString TfdDS_pl005a::ConvPartAdi() { return todos("ADI", "adi"); }
QString TfdDS_pl005a::ConvPartJ() { return registro(QLatin1Char('J'), QStringLiteral("veicProd")); }
QString TfdDS_pl005a::ConvPartK() { return todos("K", "med"); }
QString TfdDS_pl005a::ConvPartL() { return todos("L", "arma"); }
QString TfdDS_pl005a::ConvPartP() { return registro(QLatin1Char('P'), QStringLiteral("II")); }
QString TfdDS_pl005a::ConvPartR() { return registro(QLatin1Char('R'), QStringLiteral("PISST")); }
QString TfdDS_pl005a::ConvPartT() { return registro(QLatin1Char('T'), QStringLiteral("COFINSST")); }
QString TfdDS_pl005a::ConvPartU() { return registro(QLatin1Char('U'), QStringLiteral("ISSQN")); }
QString TfdDS_pl005a::ConvPartV() { return ConverterParte(letra(QLatin1Char('V'))); }

// The group is chosen by the position of the tax code in the caller's list, so the order of that
// list matters: two codes by rate, one by quantity, the untaxed ones up to ultimoNT, then the
// rest. With 01, 02, 03, 04, 06, 99 and ultimoNT 5, code 06 is fifth and gives PISNT, and 99 is
// sixth and gives PISOutr.
QString TfdDS_pl005a::pisCofins(QChar letra_, const QString &grupo, const QStringList &codigos, int ultimoNT)
{
    const QChar l = letra_.toLower();
    const bool pis = grupo == QLatin1String("PIS");
    const QString cst = letra(letra_)->texto(pis ? "CST_Q06" : "CST_S06");
    // Counted from 1, so a code not in the list gives 0, matches no branch and leaves the outer
    // group empty.
    const int pos = int(codigos.indexOf(cst)) + 1;
    auto t = [&](const char *modelo) {
        // The hash stands for the part letter, so @#(CST_Q06) becomes @q(CST_Q06) when the letter
        // is Q.
        return ConverterTemplate(QString::fromLatin1(modelo).replace(QLatin1Char('#'), l));
    };
    QString dentro;
    if (pis) {
        if (pos >= 1 && pos <= 2)
            dentro = t("<PISAliq>@#(CST_Q06)@#(VBC_Q07)@#(PPIS_Q08)@#(VPIS_Q09)</PISAliq>");
        else if (pos == 3)
            dentro = t("<PISQtde>@#(CST_Q06)@#(QBCPROD_Q10)@#(VALIQPROD_Q11)@#(VPIS_Q09)</PISQtde>");
        else if (pos >= 4 && pos <= ultimoNT)
            dentro = t("<PISNT>@#(CST_Q06)</PISNT>");
        else if (pos > ultimoNT)
            dentro = t("<PISOutr>@#(CST_Q06)@#(VBC_Q07)@#(PPIS_Q08)@#(QBCPROD_Q10)@#(VALIQPROD_Q11)@#(VPIS_Q09)</PISOutr>");
    } else {
        if (pos >= 1 && pos <= 2)
            dentro = t("<COFINSAliq>@#(CST_S06)@#(VBC_S07)@#(PCOFINS_S08)@#(VCOFINS_S11)</COFINSAliq>");
        else if (pos == 3)
            dentro = t("<COFINSQtde>@#(CST_S06)@#(QBCPROD_S09)@#(VALIQPROD_S10)@#(VCOFINS_S11)</COFINSQtde>");
        else if (pos >= 4 && pos <= ultimoNT)
            dentro = t("<COFINSNT>@#(CST_S06)</COFINSNT>");
        else if (pos > ultimoNT)
            dentro = t("<COFINSOutr>@#(CST_S06)@#(VBC_S07)@#(PCOFINS_S08)@#(QBCPROD_S09)@#(VALIQPROD_S10)@#(VCOFINS_S11)"
                       "</COFINSOutr>");
    }
    return nfeSempre(grupo, dentro);
}

QString TfdDS_pl005a::total(const QString &icmsTot, const QStringList &issqn)
{
    QString iss, ret;
    for (const QString &c : issqn)
        iss += ConverterCampo(Campo(c));
    for (const char *c : {"vRetPIS_W24", "vRetCOFINS_W25", "vRetCSLL_W26", "vBCIRRF_W27", "vIRRF_W28",
                          "vBCRetPrev_W29", "vRetPrev_W30"})
        ret += ConverterCampo(Campo(QLatin1String(c)));
    // The closing total tag is added here but the opening one is not, so it must come with the
    // icmsTot model. The service and withholding groups vanish when none of their fields has a
    // value.
    return ConverterTemplate(icmsTot) + nfeEnvolver("ISSQNtot", iss) + nfeEnvolver("retTrib", ret)
           + QLatin1String("</total>");
}

QString TfdDS_pl005a::transporte(const QString &aposReboques)
{
    QString out = ConverterTemplate(QStringLiteral("<transp>@x(modFrete_X02)"));
    out += nfeEnvolver("transporta", ConverterTemplate(QStringLiteral(
                                         "@x(CNPJ_X04)@x(CPF_X05)@x(xNome_X06)@x(IE_X07)@x(xEnder_X08)@x(xMun_X09)@x(UF_X10)")));
    out += nfeEnvolver("retTransp", ConverterTemplate(QStringLiteral(
                                        "@x(vServ_X12)@x(vBCRet_X13)@x(pICMSRet_X14)@x(vICMSRet_X15)@x(CFOP_X16)@x(cMunFG_X17)")));
    out += nfeEnvolver("veicTransp", ConverterTemplate(QStringLiteral("@x(placa_X19)@x(UF_X20)@x(RNTC_X21)")));
    out += todos("REBOQUE", "reboque");
    // Text the caller has already written, placed between the trailers and the volumes.
    out += aposReboques;
    TXmlDataSetNFe *vol = Parte("VOL");
    vol->TagXml.clear();
    for (vol->first(); !vol->eof(); vol->next()) {
        QString v = ConverterParte(vol);
        // Seals go inside their volume and are written only when the volume has values of its own;
        // otherwise the whole group is dropped.
        if (!v.isEmpty())
            v += todos("LACRE", "lacres");
        out += nfeEnvolver("vol", v);
    }
    return out + QLatin1String("</transp>");
}

// Gives 1 for taxed codes, 2 for untaxed ones and 0 for anything else: "50" gives 1, "51" gives 2,
// and an empty code gives 0.
int TfdDS_pl005a::tipoDeIpi(const QString &cst)
{
    static const QStringList tributados = {"00", "49", "50", "99"};
    static const QStringList naoTributados = {"01", "02", "03", "04", "05", "51", "52", "53", "54", "55"};
    return tributados.contains(cst) ? 1 : naoTributados.contains(cst) ? 2 : 0;
}

QString TfdDS_pl005a::ConvPartY()
{
    TXmlDataSetNFe *y = letra(QLatin1Char('Y')), *dup = Parte("DUP");
    // Invoice, instalments and the billing group around them are each left out when empty, so a
    // sale with neither produces no text at all.
    QString out = nfeEnvolver("fat", ConverterCamposDaParte(y, {"nFat_Y03", "vOrig_Y04", "vDesc_Y05", "vLiq_Y06"}));
    for (dup->first(); !dup->eof(); dup->next())
        out += nfeEnvolver("dup", ConverterCamposDaParte(dup, {"nDup_Y08", "dVenc_Y09", "vDup_Y10"}));
    return nfeEnvolver("cobr", out);
}

QString TfdDS_pl005a::observacoes(const QString &parte, const QString &campo, const QString &texto, const QString &tag)
{
    TXmlDataSetNFe *p = Parte(parte);
    QString out;
    for (p->first(); !p->eof(); p->next()) {
        // Both the name and the text are needed; a record with just one of them is skipped. The
        // arguments are replaced in a single pass, so a percent sign followed by a digit in the
        // user's text is not taken for a placeholder.
        const QString c = ConverterCampoDaParte(p, campo), t = ConverterCampoDaParte(p, texto);
        if (!c.isEmpty() && !t.isEmpty())
            out += QStringLiteral("<%1 %2>%3</%1>").arg(tag, c, t);
    }
    return out;
}

QString TfdDS_pl005a::ConvObsCont() { return observacoes("OBSCONT", "xCampo_Z05", "xTexto_Z06", "obsCont"); }
QString TfdDS_pl005a::ConvObsFisco() { return observacoes("OBSFISCO", "xCampo_Z08", "xTexto_Z09", "obsFisco"); }
QString TfdDS_pl005a::ConvProcRef() { return todos("PROCREF", "procRef"); }

QString TfdDS_pl005a::ConvCompra()
{
    return nfeEnvolver("compra", ConverterTemplate(QStringLiteral("@z(xNEmp_ZB02)@z(xPed_ZB03)@z(xCont_ZB04)")));
}

QString TfdDS_pl005a::ConvPartZ()
{
    // Export and purchase data follow the additional information as siblings, so they are written
    // even when that group is empty.
    return nfeEnvolver("infAdic", ConverterTemplate(QStringLiteral("@z(infAdFisco_Z02)@z(infCpl_Z03)")) + ConvObsCont()
                                      + ConvObsFisco() + ConvProcRef())
           + ConvExporta() + ConvCompra();
}

// --- component ---------------------------------------------------------------------------------

std::unique_ptr<TfdNFeCustomDataSet> CriarDocumentoNFe(TVersaoEsquema versao)
{
    // A version with no class here throws, so callers do not have to test for null.
    switch (versao) {
    case TVersaoEsquema::pl_005a: return std::make_unique<TfdDS_pl005a>();
    case TVersaoEsquema::pl_005b: return std::make_unique<TfdDS_pl005b>();
    case TVersaoEsquema::pl_005c: return std::make_unique<TfdDS_pl005c>();
    case TVersaoEsquema::pl_005d: return std::make_unique<TfdDS_pl005d>();
    case TVersaoEsquema::pl_005f: return std::make_unique<TfdDS_pl005f>();
    case TVersaoEsquema::pl_006e: return std::make_unique<TfdDS_pl006e>();
    case TVersaoEsquema::pl_006f: return std::make_unique<TfdDS_pl006f>();
    case TVersaoEsquema::pl_006g: return std::make_unique<TfdDS_pl006g>();
    case TVersaoEsquema::pl_006i: return std::make_unique<TfdDS_pl006i>();
    case TVersaoEsquema::pl_006j: return std::make_unique<TfdDS_pl006j>();
    case TVersaoEsquema::pl_006m: return std::make_unique<TfdDS_pl006m>();
    case TVersaoEsquema::pl_006n: return std::make_unique<TfdDS_pl006n>();
    case TVersaoEsquema::pl_006p: return std::make_unique<TfdDS_pl006p>();
    case TVersaoEsquema::pl_006q: return std::make_unique<TfdDS_pl006q>();
    case TVersaoEsquema::pl_006r: return std::make_unique<TfdDS_pl006r>();
    case TVersaoEsquema::pl_006s: return std::make_unique<TfdDS_pl006s>();
    case TVersaoEsquema::pl_006t: return std::make_unique<TfdDS_pl006t>();
    case TVersaoEsquema::pl_006u: return std::make_unique<TfdDS_pl006u>();
    case TVersaoEsquema::pl_006v: return std::make_unique<TfdDS_pl006v>();
    case TVersaoEsquema::pl_008a: return std::make_unique<TfdDS_pl008a>();
    case TVersaoEsquema::pl_008b: return std::make_unique<TfdDS_pl008b>();
    case TVersaoEsquema::pl_008c: return std::make_unique<TfdDS_pl008c>();
    case TVersaoEsquema::pl_008d: return std::make_unique<TfdDS_pl008d>();
    case TVersaoEsquema::pl_008e: return std::make_unique<TfdDS_pl008e>();
    case TVersaoEsquema::pl_008f: return std::make_unique<TfdDS_pl008f>();
    default:
        throw EfdNFeVersaoEsquemaException(QStringLiteral("Versão de esquema %1 não suportada pelos datasets.")
                                               .arg(VersaoEsquemaToStr(versao)));
    }
}

// The package read back is the one of the object held, so a dictionary named before any package
// loads into a layout 2.00 document as the constructor's does.
TfdNFeDataSets::TfdNFeDataSets() : m_doc(CriarDocumentoNFe(m_versao)) {}

void TfdNFeDataSets::SetVersaoEsquema(TVersaoEsquema versao)
{
    // Created before anything is changed: an unsupported version throws and the current document
    // stays. On success the old document goes with its records, and the new one has no dictionary
    // until one is set.
    auto novo = CriarDocumentoNFe(versao);
    m_versao = versao;
    m_doc = std::move(novo);
}

void TfdNFeDataSets::SetXMLDicionario(const QString &arquivo)
{
    // Replaces the document even though the version is the same, so a new dictionary starts on
    // fresh parts; pointers into the previous document are no longer valid.
    SetVersaoEsquema(m_versao);
    m_doc->SetXMLDicionario(arquivo);
}

void TfdNFeDataSets::SetDiretorioLogErro(const QString &pasta)
{
    m_log = pasta;
    // The folder is created with any missing parents; an empty name creates nothing.
    if (!pasta.isEmpty() && !QDir(pasta).exists())
        QDir().mkpath(pasta);
}

void TfdNFeDataSets::Incluir()
{
    // Copied on each new document, because the object may have been replaced since the folder was
    // set.
    m_doc->DiretorioLogErro = m_log;
    m_doc->Incluir();
}

void TfdNFeDataSets::Salvar()
{
    // Rules run twice, each pass under its own switch: pass 0 before the save, where an exception
    // keeps the document from being written, and pass 1 after it, when the text is already in
    // LoteNFe.
    if (ValidaRegrasNegocioMorvo && Regras)
        Regras(*m_doc, 0, ExcecoesDeRegras);
    m_doc->Salvar();
    if (ValidaRegrasNegocio && Regras)
        Regras(*m_doc, 1, ExcecoesDeRegras);
}

QString PastaDoDicionario(TVersaoManual versao)
{
    switch (versao) {
    case TVersaoManual::vm30: return QStringLiteral("vm30");
    case TVersaoManual::vm40: return QStringLiteral("vm40");
    case TVersaoManual::vm50: return QStringLiteral("vm50");
    case TVersaoManual::vm50a: return QStringLiteral("vm50a");
    default: return QStringLiteral("vm202a");
    }
}

}  // namespace cv::fiscal::nfe
