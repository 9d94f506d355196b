/*
 * Reads an XML schema and its includes into tables indexed by name, then walks one root element
 * depth first and flattens it into lists of fields. All schema files are loaded in the
 * constructor, so lookups during the walk use only those tables. Elements and the groups inside
 * their complex types call each other until simple types are reached, while the numbering rule
 * supplies names and decides what to skip. The results pile up in the public lists, so a second
 * walk on the same object appends to the first.
 */
#include "fiscaldocs/cte_mdfe/PercursoDoEsquema.h"

#include <QDir>
#include <QFileInfo>

namespace cv::fiscal {

using cv::xml::Node;

namespace {

// Gives "string" for "xs:string"; a name without a colon comes back whole.
QString semPrefixo(const QString &nome) { return nome.section(QLatin1Char(':'), -1); }

}  // namespace

DefinicoesDoEsquema::DefinicoesDoEsquema(const QString &pasta, const QString &arquivo, bool comImportacoes, Falta falta)
    : m_pasta(pasta), m_comImportacoes(comImportacoes), m_falta(std::move(falta))
{
    carregar(arquivo);
}

Node DefinicoesDoEsquema::elemento(const QString &nome) const
{
    const Node n = m_elementos.value(semPrefixo(nome));
    // The handler is expected to throw. If it returns, the caller gets the null node.
    if (n.isNull())
        m_falta(QStringLiteral("Esquema sem o elemento \"%1\"").arg(nome));
    return n;
}

// Unlike elemento, a miss is not reported: the walk takes a null node to mean a built-in type.
Node DefinicoesDoEsquema::tipo(const QString &nome) const { return m_tipos.value(semPrefixo(nome)); }

void DefinicoesDoEsquema::carregar(const QString &arquivo)
{
    const QString caminho = QDir(m_pasta).filePath(arquivo);
    if (m_lidos.contains(caminho))
        return;
    // Noted before parsing, so files that include each other end the recursion instead of looping.
    m_lidos.append(caminho);
    if (!QFileInfo(caminho).isFile())
        m_falta(QStringLiteral("Esquema \"%1\" não encontrado").arg(caminho));
    // The tables keep nodes taken from these documents, so the documents live as long as the
    // object. Appending to a deque does not move the ones already there, which matters because the
    // recursion below appends while raiz is still in use.
    m_documentos.push_back(cv::xml::Document::parseFile(caminho));
    const Node raiz = m_documentos.back().root();
    for (const Node &c : raiz.childElements()) {
        const QString k = c.localName(), nome = c.attribute(QStringLiteral("name"));
        // The first definition of a name wins, as the file itself comes before its includes.
        if (k == QLatin1String("element") && !m_elementos.contains(nome))
            m_elementos.insert(nome, c);
        else if ((k == QLatin1String("complexType") || k == QLatin1String("simpleType")) && !m_tipos.contains(nome))
            m_tipos.insert(nome, c);
    }
    // A second loop is needed because includes usually stand above the definitions in a schema;
    // following them in the first loop would register the included names first.
    for (const Node &c : raiz.childElements())
        if (c.localName() == QLatin1String("include") || (m_comImportacoes && c.localName() == QLatin1String("import")))
            carregar(c.attribute(QStringLiteral("schemaLocation")));
}

void PercursoDoEsquema::percorrer(const QString &raiz) { elemento(m_defs.elemento(raiz), QString()); }

void PercursoDoEsquema::elemento(Node el, const QString &pai, bool obrigatorio)
{
    // Read before a ref is resolved, since minOccurs stands on the reference and not on the
    // top-level definition it names.
    if (el.attribute(QStringLiteral("minOccurs")) == QLatin1String("0"))
        obrigatorio = false;
    if (el.hasAttribute(QStringLiteral("ref"))) {
        const QString ref = el.attribute(QStringLiteral("ref"));
        if (m_regra.pulaReferencia(ref, pai))
            return;
        el = m_defs.elemento(ref);
    }
    const QString nome = el.attribute(QStringLiteral("name"));
    const QString caminho = pai.isEmpty() ? nome : pai + QLatin1Char('/') + nome;
    // Both skips return before entra, so they owe no call to sai. From entra onwards the method
    // must run to its end to keep the pair balanced.
    if (m_regra.pulaCaminho(caminho))
        return;
    m_regra.entra(nome, pai.isEmpty());
    const QString numerado = m_regra.nomeDe(nome);
    const QString max = el.attribute(QStringLiteral("maxOccurs"));
    // "unbounded" needs its own test because toInt gives 0 for it, as it does for an absent
    // maxOccurs.
    if (pai.isEmpty() || max == QLatin1String("unbounded") || max.toInt() > 1)
        grupos.append(nome);

    Node tipo;
    QString pronto;
    if (el.hasAttribute(QStringLiteral("type"))) {
        pronto = el.attribute(QStringLiteral("type"));
        tipo = m_defs.tipo(pronto);
    } else {
        for (const Node &c : el.childElements())
            if (c.localName() == QLatin1String("complexType") || c.localName() == QLatin1String("simpleType"))
                tipo = c;
    }
    // A null type counts as a leaf: type="xs:string" finds no node, so the leaf carries the name
    // "xs:string" instead. A simple type defined in the schema gives its node and an empty name.
    if (tipo.isNull() || tipo.localName() == QLatin1String("simpleType")) {
        campos.append(numerado + QLatin1Char('=') + caminho);
        folhas.push_back({caminho, false, tipo, tipo.isNull() ? pronto : QString(), obrigatorio});
    } else {
        for (const Node &c : tipo.childElements())
            if (c.localName() == QLatin1String("attribute")) {
                const QString a = c.attribute(QStringLiteral("name"));
                campos.append(m_regra.nomeDe(a) + QLatin1Char('=') + caminho + QStringLiteral("/@") + a);
                Node t;
                for (const Node &d : c.childElements())
                    if (d.localName() == QLatin1String("simpleType"))
                        t = d;
                const QString ta = c.attribute(QStringLiteral("type"));
                // A type written inline in the attribute wins over one given by name.
                if (t.isNull() && !ta.isEmpty())
                    t = m_defs.tipo(ta);
                // For element path "CTe/infCte" and attribute "Id" the leaf is "CTe/infCte/@Id".
                // An attribute without use is optional in XML Schema, so only an explicit
                // "required" counts.
                folhas.push_back({caminho + QStringLiteral("/@") + a, true, t, t.isNull() ? ta : QString(),
                                  obrigatorio && c.attribute(QStringLiteral("use")) == QLatin1String("required")});
            }
        particula(tipo, caminho, obrigatorio);
    }
    m_regra.sai();
}

// Groups add no step to the path: an element inside a choice inside a sequence still gets the path
// of the enclosing element as its parent. A choice makes its branches optional, and once
// obrigatorio is false nothing deeper turns it back on.
void PercursoDoEsquema::particula(const Node &no, const QString &caminho, bool obrigatorio)
{
    for (const Node &c : no.childElements()) {
        const QString k = c.localName();
        if (k == QLatin1String("element"))
            elemento(c, caminho, obrigatorio);
        else if (k == QLatin1String("sequence") || k == QLatin1String("choice") || k == QLatin1String("all"))
            particula(c, caminho,
                      obrigatorio && k != QLatin1String("choice") && c.attribute(QStringLiteral("minOccurs")) != QLatin1String("0"));
        // xs:any (an MDF-e's modal inside infModal) is walked by its own part.
    }
}

}  // namespace cv::fiscal
