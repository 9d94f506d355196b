#include "fiscaldocs/cte_mdfe/GeradorMappingMDFe.h"

#include "fiscaldocs/cte_mdfe/ExcecoesMDFe.h"
#include "platform/xml/XmlDocument.h"

#include <libxml/tree.h>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <deque>

namespace cv::fiscal::mdfe {

namespace {

using cv::xml::Node;

QString localMDFe(const QString &nome) { return nome.section(QLatin1Char(':'), -1); }

// The top-level definitions of a schema and of everything it includes.
class DefinicoesMDFe
{
public:
    DefinicoesMDFe(const QString &pasta, const QString &arquivo) : m_pasta(pasta) { carregar(arquivo); }

    Node elemento(const QString &nome) const
    {
        const Node n = m_elementos.value(localMDFe(nome));
        if (n.isNull())
            throw EfdMDFeArquivoNaoEncontradoException(QStringLiteral("Esquema sem o elemento \"%1\"").arg(nome));
        return n;
    }
    Node tipo(const QString &nome) const { return m_tipos.value(localMDFe(nome)); }

private:
    void carregar(const QString &arquivo)
    {
        const QString caminho = QDir(m_pasta).filePath(arquivo);
        if (m_lidos.contains(caminho))
            return;
        m_lidos.append(caminho);
        if (!QFileInfo(caminho).isFile())
            throw EfdMDFeArquivoNaoEncontradoException(QStringLiteral("Esquema \"%1\" não encontrado").arg(caminho));
        m_documentos.push_back(cv::xml::Document::parseFile(caminho));
        const Node raiz = m_documentos.back().root();
        for (const Node &c : raiz.childElements()) {
            const QString k = c.localName(), nome = c.attribute(QStringLiteral("name"));
            if (k == QLatin1String("element") && !m_elementos.contains(nome))
                m_elementos.insert(nome, c);
            else if ((k == QLatin1String("complexType") || k == QLatin1String("simpleType")) && !m_tipos.contains(nome))
                m_tipos.insert(nome, c);
        }
        // Only the package's own files: the signature's schema is never walked.
        for (const Node &c : raiz.childElements())
            if (c.localName() == QLatin1String("include"))
                carregar(c.attribute(QStringLiteral("schemaLocation")));
    }

    QString m_pasta;
    QStringList m_lidos;
    std::deque<cv::xml::Document> m_documentos;
    QHash<QString, Node> m_elementos, m_tipos;
};

// One walk of a part: its field lines (name=XPath), its repeating groups and the XPaths left out.
class NumeracaoMDFe
{
public:
    // `inicios`: the elements that start the numbering again at 1; `modal`: the name put
    // between tag and number (a modal part numbers from its root).
    NumeracaoMDFe(const DefinicoesMDFe &defs, QStringList inicios, QString modal)
        : m_defs(defs), m_inicios(std::move(inicios)), m_modal(std::move(modal))
    {
    }

    void percorrer(const QString &raiz) { elemento(m_defs.elemento(raiz), QString()); }
    QStringList campos, grupos, ignorados;

private:
    QString nomeDe(const QString &nome)
    {
        if (!m_dentro)
            return nome;
        const QString numero = QString::number(++m_ultimo);
        QString n = nome + QLatin1Char('_') + (m_modal.isEmpty() ? QString() : m_modal + QLatin1Char('_')) + numero;
        // A second numbering in one part (the protocol's) meets the first at a few numbers.
        if (m_usados.contains(n.toLower()))
            n = nome + QLatin1Char('_') + m_inicioAtual + QLatin1Char('_') + numero;
        m_usados.insert(n.toLower());
        return n;
    }

    void elemento(Node el, const QString &pai)
    {
        if (el.hasAttribute(QStringLiteral("ref"))) {
            const QString ref = el.attribute(QStringLiteral("ref"));
            if (localMDFe(ref) == QLatin1String("Signature")) {
                ignorados.append(pai + QStringLiteral("/Signature"));
                return;
            }
            el = m_defs.elemento(ref);
        }
        const QString nome = el.attribute(QStringLiteral("name"));
        const QString caminho = pai.isEmpty() ? nome : pai + QLatin1Char('/') + nome;
        const bool dentroAntes = m_dentro;
        if (pai.isEmpty() && !m_modal.isEmpty())
            m_dentro = true;
        if (m_inicios.contains(nome)) {
            m_dentro = true;
            m_ultimo = 0;
            m_inicioAtual = nome;
        }
        const QString numerado = nomeDe(nome);
        const QString max = el.attribute(QStringLiteral("maxOccurs"));
        if ((pai.isEmpty() || max == QLatin1String("unbounded") || max.toInt() > 1) && !grupos.contains(nome))
            grupos.append(nome);

        Node tipo;
        if (el.hasAttribute(QStringLiteral("type"))) {
            tipo = m_defs.tipo(el.attribute(QStringLiteral("type")));
        } else {
            for (const Node &c : el.childElements())
                if (c.localName() == QLatin1String("complexType") || c.localName() == QLatin1String("simpleType"))
                    tipo = c;
        }
        if (tipo.isNull() || tipo.localName() == QLatin1String("simpleType")) {
            campos.append(numerado + QLatin1Char('=') + caminho);
        } else {
            for (const Node &c : tipo.childElements())
                if (c.localName() == QLatin1String("attribute")) {
                    const QString a = c.attribute(QStringLiteral("name"));
                    campos.append(nomeDe(a) + QLatin1Char('=') + caminho + QStringLiteral("/@") + a);
                }
            particula(tipo, caminho);
        }
        m_dentro = dentroAntes;
    }

    void particula(const Node &no, const QString &caminho)
    {
        for (const Node &c : no.childElements()) {
            const QString k = c.localName();
            if (k == QLatin1String("element"))
                elemento(c, caminho);
            else if (k == QLatin1String("sequence") || k == QLatin1String("choice") || k == QLatin1String("all"))
                particula(c, caminho);
            // xs:any (the modal inside infModal) is written by its own part.
        }
    }

    const DefinicoesMDFe &m_defs;
    QStringList m_inicios;
    QString m_modal;
    bool m_dentro = false;
    int m_ultimo = 0;
    QString m_inicioAtual;
    QSet<QString> m_usados;
};

struct ParteMDFe
{
    QString secao, arquivo, elemento, modal;
    QStringList inicios;
};

const QList<ParteMDFe> &partesDoMappingMDFe()
{
    static const QList<ParteMDFe> partes = {
        {QStringLiteral("XMLENVIO"), QStringLiteral("enviMDFe_v1.00.xsd"), QStringLiteral("enviMDFe"), {}, {QStringLiteral("infMDFe")}},
        {QStringLiteral("MODAL_RODO"), QStringLiteral("mdfeModalRodoviario_v1.00.xsd"), QStringLiteral("rodo"), QStringLiteral("rodo"), {}},
        {QStringLiteral("MODAL_AEREO"), QStringLiteral("mdfeModalAereo_v1.00.xsd"), QStringLiteral("aereo"), QStringLiteral("aereo"), {}},
        {QStringLiteral("MODAL_AQUAV"), QStringLiteral("mdfeModalAquaviario_v1.00.xsd"), QStringLiteral("aquav"), QStringLiteral("aquav"), {}},
        {QStringLiteral("MODAL_FERROV"), QStringLiteral("mdfeModalFerroviario_v1.00.xsd"), QStringLiteral("ferrov"), QStringLiteral("ferrov"), {}},
        {QStringLiteral("DAMDFE"), QStringLiteral("procMDFe_v1.00.xsd"), QStringLiteral("mdfeProc"), {},
         {QStringLiteral("infMDFe"), QStringLiteral("protMDFe")}},
    };
    return partes;
}

void bannerMDFe(QStringList &linhas, const QString &titulo)
{
    const QString barra = QLatin1Char(';') + QString(99, QLatin1Char('*'));
    linhas << barra << QLatin1Char(';') + titulo << barra;
}

}  // namespace

QString SecaoDeCamposMDFe(const QString &secao) { return QStringLiteral("CAMPOS_") + secao; }

QString GerarMappingMDFe(const QString &pastaEsquemas)
{
    QStringList linhas, comandos, campos;
    bannerMDFe(linhas, QStringLiteral("        ARQUIVO DE MAPEAMENTO DO MDF-e 1.00"));
    for (const ParteMDFe &p : partesDoMappingMDFe()) {
        const DefinicoesMDFe defs(pastaEsquemas, p.arquivo);
        NumeracaoMDFe n(defs, p.inicios, p.modal);
        n.percorrer(p.elemento);
        linhas << QString();
        bannerMDFe(linhas, QStringLiteral("Configurações da geração do XML: ") + p.elemento);
        linhas << QLatin1Char('[') + p.secao + QLatin1Char(']') << QStringLiteral("XsdFile=") + p.arquivo
               << QStringLiteral("XSDElementName=") + p.elemento << QStringLiteral("XSDStartNode=")
               << QStringLiteral("FieldNamesSection=") + SecaoDeCamposMDFe(p.secao)
               << QStringLiteral("IgnoredXPaths=") + n.ignorados.join(QLatin1Char(';')) << QStringLiteral("UseNamespacePrefixes=0")
               << QStringLiteral("XMLHeader=") << QStringLiteral("RootAttributes=");
        campos << QString();
        bannerMDFe(campos, QStringLiteral("Nomes dos campos: ") + p.elemento);
        campos << QLatin1Char('[') + SecaoDeCamposMDFe(p.secao) + QLatin1Char(']');
        campos += n.campos;
        // The print part reads the same groups as the batch: its commands would repeat them.
        if (p.secao == QLatin1String("DAMDFE"))
            continue;
        for (const QString &g : std::as_const(n.grupos)) {
            // Only the batch's root takes the bare words: every part shares this section.
            const QString palavra = g == p.elemento && p.modal.isEmpty() ? QString() : g.toUpper();
            const QString linha = g + QStringLiteral(".Insert=INCLUIR") + palavra;
            if (!comandos.contains(linha))
                comandos << linha << g + QStringLiteral(".Post=SALVAR") + palavra;
        }
    }
    linhas << QString();
    bannerMDFe(linhas, QStringLiteral("Nomes dos comandos para os respectivos grupos (para uso nos arquivos TX2)"));
    linhas << QStringLiteral("[comandos]");
    linhas += comandos;
    linhas << QString();
    bannerMDFe(linhas, QStringLiteral("Esquemas de validação por comando"));
    linhas << QStringLiteral("[ValidarXML]") << QStringLiteral("ENVIO=enviMDFe_v1.00.xsd")
           << QStringLiteral("EVENTO=eventoMDFe_v1.00.xsd") << QStringLiteral("CONSULTARECIBO=consReciMDFe_v1.00.xsd")
           << QStringLiteral("CONSULTAMDFE=consSitMDFe_v1.00.xsd");
    linhas += campos;
    return linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

}  // namespace cv::fiscal::mdfe
