/*
 * Adds a path of texts to a tree, reusing the nodes that already match and creating the rest level
 * by level.
 */
#include "loads/assembly/CaminhoNaArvore.h"

namespace cv::loads {

QString textoComparado(const QString &texto)
{
    // Only text longer than the suffix is cut, so a short label is compared whole.
    return (texto.size() > SufixoDosTotais ? texto.left(texto.size() - SufixoDosTotais) : texto).trimmed();
}

ArvoreDeCaminhos::No procuraFilho(const ArvoreDeCaminhos &arvore, ArvoreDeCaminhos::No pai, const QString &texto)
{
    const QString procurado = texto.trimmed();
    for (ArvoreDeCaminhos::No no : arvore.filhos(pai))
        if (textoComparado(arvore.texto(no)) == procurado)
            return no;
    return nullptr;
}

ArvoreDeCaminhos::No adicionaCaminho(ArvoreDeCaminhos &arvore, const QStringList &caminho, const QVariant &dado, bool ordena)
{
    ArvoreDeCaminhos::No pai = nullptr;
    for (int nivel = 0; nivel < caminho.size(); ++nivel) {
        ArvoreDeCaminhos::No no = procuraFilho(arvore, pai, caminho[nivel]);
        if (!no) {
            // Only the last node carries the data, and an existing one keeps its own. The icon is
            // the level plus one.
            no = arvore.adiciona(pai, caminho[nivel], nivel == caminho.size() - 1 ? dado : QVariant(), nivel + 1);
            if (ordena && pai)
                arvore.ordenaFilhos(pai);
        }
        pai = no;
    }
    return pai;
}

} // namespace cv::loads
