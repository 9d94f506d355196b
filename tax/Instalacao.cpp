/*
 * Recognises installations by name, case included: the first rule compares the first five
 * characters untrimmed, so a leading blank defeats it; the others compare the whole trimmed name.
 */
#include "tax/Instalacao.h"

namespace cv::tax::instalacao {

bool sintegraSemRemetenteExcluido(const QString &nomeFantasia) { return nomeFantasia.left(5) == QLatin1String("ZEMBA"); }

bool icmsImprimeCnpj(const QString &nomeFantasia) { return nomeFantasia.trimmed() == QLatin1String("VRK TRANSPORTES"); }

bool icmsComFator(const QString &nomeFantasia)
{
    const QString n = nomeFantasia.trimmed();
    return n == QLatin1String("CALVENTO") || n == QLatin1String("TRANSCABRUNEL") || n == QLatin1String("LONVERDE") ||
           n == QLatin1String("FELQUIRO");
}

}  // namespace cv::tax::instalacao
