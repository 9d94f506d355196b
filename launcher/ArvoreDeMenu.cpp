/*
 * Sets the role fields in the order the header's role offsets promise, Endereco before Conta, then
 * fills the tree.
 */
#include "launcher/ArvoreDeMenu.h"

namespace cv::launcher {

void preencheArvore(cv::ui::DataTreeView *arvore, data::ClientDataSet &ds, const std::function<QString(data::ClientDataSet &)> &texto)
{
    arvore->setRoleFields({QStringLiteral("Endereco"), QStringLiteral("Conta")});
    arvore->setTextFields({QStringLiteral("DescricaoDoMenu")});
    arvore->setTextFunction(texto);
    arvore->fill(ds);
}

} // namespace cv::launcher
