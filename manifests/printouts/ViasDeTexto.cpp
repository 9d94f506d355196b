/*
 * Puts three text layouts into the manifest dispatcher, each as a lambda that unpacks the
 * dispatcher's arguments and reduces the layout's result, through foiImpressa, to the yes or no
 * the dispatcher expects.
 */
#include "manifests/printouts/ViasDeTexto.h"

#include "manifests/printouts/ImprimeManifesto.h"

namespace cv::manifests::printouts {

void registraViasDeTexto()
{
    defineLayoutDeManifesto(QStringLiteral("0001"), [](TForm_ImpressaoViagem &f, const ArgumentosDoManifesto &a) {
        return foiImpressa(ImprimeManifestoHP(f, a.visualizar, a.comValorDoFrete));
    });
    defineLayoutDeManifesto(QStringLiteral("0002"), [](TForm_ImpressaoViagem &f, const ArgumentosDoManifesto &a) {
        // This layout takes no freight flag, so comValorDoFrete stops here.
        return foiImpressa(Via0002(f, a.visualizar));
    });
    defineLayoutDeManifesto(QStringLiteral("0008"), [](TForm_ImpressaoViagem &f, const ArgumentosDoManifesto &a) {
        return foiImpressa(Via0008(f, a.visualizar, a.comValorDoFrete));
    });
}

} // namespace cv::manifests::printouts
