#pragma once
// The depth-first walk of the official schemas that the CT-e and MDF-e mapping generators share:
// an element's fields (name=XPath), its attributes right after it and before its children, the
// alternatives of a choice in schema order, named types expanded where used. How the nodes are
// numbered (and which are left out) is each document model's rule.
#include "platform/xml/XmlDocument.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace cv::fiscal {

// The top-level definitions of a schema and of everything it includes (and imports, when
// asked). `falta` raises the model's own exception for a schema or element that is missing.
class DefinicoesDoEsquema
{
public:
    using Falta = std::function<void(const QString &mensagem)>;
    DefinicoesDoEsquema(const QString &pasta, const QString &arquivo, bool comImportacoes, Falta falta);

    cv::xml::Node elemento(const QString &nome) const;
    cv::xml::Node tipo(const QString &nome) const;   // null when the schemas do not define it

private:
    void carregar(const QString &arquivo);

    QString m_pasta;
    bool m_comImportacoes;
    Falta m_falta;
    QStringList m_lidos;
    std::deque<cv::xml::Document> m_documentos;
    QHash<QString, cv::xml::Node> m_elementos, m_tipos;
};

// A model's numbering, asked by the walk at each element in this order: a reference to skip,
// a path to skip, entering the element (`raiz`: the walk's first), the name of the element and
// of each of its attributes, leaving it.
class RegraDeNumeracao
{
public:
    virtual ~RegraDeNumeracao() = default;
    virtual bool pulaReferencia(const QString &ref, const QString &pai) { return (void)ref, (void)pai, false; }
    virtual bool pulaCaminho(const QString &caminho) { return (void)caminho, false; }
    virtual void entra(const QString &nome, bool raiz) = 0;
    virtual QString nomeDe(const QString &nome) = 0;
    virtual void sai() = 0;
};

class PercursoDoEsquema
{
public:
    PercursoDoEsquema(const DefinicoesDoEsquema &defs, RegraDeNumeracao &regra) : m_defs(defs), m_regra(regra) {}

    void percorrer(const QString &raiz);
    QStringList campos;
    // The root and every element that repeats, in the order met (a name may come again).
    QStringList grupos;
    // Every field met, in the order of `campos`: its path, whether it is an attribute, its simple
    // type (null for a built-in one) and whether it is required at every level from the root and
    // outside every choice.
    struct Folha
    {
        QString caminho;
        bool atributo = false;
        cv::xml::Node tipo;
        QString tipoPronto;   // the built-in type's name, when `tipo` is null
        bool obrigatoria = false;
    };
    std::vector<Folha> folhas;

private:
    void elemento(cv::xml::Node el, const QString &pai, bool obrigatorio = true);
    void particula(const cv::xml::Node &no, const QString &caminho, bool obrigatorio);

    const DefinicoesDoEsquema &m_defs;
    RegraDeNumeracao &m_regra;
};

}  // namespace cv::fiscal
