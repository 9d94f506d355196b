/*
 * Settles choices that differ per installation or branch by comparing the trimmed argument with
 * fixed literals, case included. Apart from one constant set, nothing is kept between calls.
 */
#include "sales/Instalacao.h"

#include <QSet>

namespace cv::sales::instalacao {

bool pesquisaPorNumeroDaLoja(const QString &n)
{
    // Built on the first call and reused by later ones. Both names tested by mostraColunaDaLoja
    // are also here, so an installation that shows the column also offers the search.
    static const QSet<QString> nomes{QStringLiteral("VRK TRANSPORTES"), QStringLiteral("GESTROVA"), QStringLiteral("CABRUNEL"),
                                     QStringLiteral("QARMELLO"), QStringLiteral("PELVENCO")};
    return nomes.contains(n.trimmed());
}

bool mostraColunaDaLoja(const QString &n)
{
    const QString t = n.trimmed();
    return t == QLatin1String("VRK TRANSPORTES") || t == QLatin1String("QARMELLO");
}

bool comissaoPelosComponentesDoFrete(const QString &n) { return n.trimmed() == QLatin1String("ZNQ"); }

QString logotipoDaNFeDaCampanha(const QString &filial)
{
    const QString f = filial.trimmed();
    if (f == QLatin1String("01"))
        return QStringLiteral("C:\\Carrovelox 3.0\\LogoVRKTransportes.jpg");
    if (f == QLatin1String("02"))
        return QStringLiteral("C:\\Carrovelox 3.0\\LogoVRKLogistica.jpg");
    // Only the two-character codes match: " 02 " is found, "2" gives an empty string.
    return {};
}

QString firmaDoProtocoloDeCampanha(const QString &filial)
{
    const QString f = filial.trimmed();
    if (f == QLatin1String("01"))
        return QStringLiteral("VRK TRANSPORTES");
    if (f == QLatin1String("02"))
        return QStringLiteral("VRK LOGISTICA");
    return {};
}

} // namespace cv::sales::instalacao
