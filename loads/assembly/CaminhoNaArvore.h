#pragma once
// The tree-path routine of both load screens: a path of texts (situation, group, store, date,
// document) found or added as nested nodes. It works over a small tree interface, so the rules
// are tested without a window and each screen's tree view implements it.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace cv::loads {

class ArvoreDeCaminhos {
public:
    using No = void *;
    virtual ~ArvoreDeCaminhos() = default;
    // The children of `pai` in tree order; with no parent, the top-level nodes.
    virtual QList<No> filhos(No pai) const = 0;
    virtual QString texto(No no) const = 0;
    // A new last child of `pai` (top level with none) carrying `dado` and the state icon index.
    virtual No adiciona(No pai, const QString &texto, const QVariant &dado, int icone) = 0;
    virtual void ordenaFilhos(No pai) = 0;
};

// Texts of 53 characters or more carry a 52-character totals suffix that is not compared.
inline constexpr int SufixoDosTotais = 52;
// A text as ProcuraFilho compares it: without the totals suffix, trimmed.
QString textoComparado(const QString &texto);

// ProcuraFilho: the first child of `pai` whose text matches `texto`, or nullptr.
ArvoreDeCaminhos::No procuraFilho(const ArvoreDeCaminhos &arvore, ArvoreDeCaminhos::No pai, const QString &texto);

// AdicionaCaminho: each text under the previous one, found or added (icon = level + 1, the data
// reference only on the last one, the parent's children sorted when `ordena` and a node was
// added under a parent); the node of the last text.
ArvoreDeCaminhos::No adicionaCaminho(ArvoreDeCaminhos &arvore, const QStringList &caminho, const QVariant &dado, bool ordena);

} // namespace cv::loads
