/*
 * Filters the branch entries by their first two characters, compared with the trimmed session
 * branch; when none matches, the user gets an empty list, without the entry for all destinations.
 */
#include "manifests/DestinosPorDireito.h"

namespace cv::manifests {

QStringList destinosPermitidos(const QStringList &filiais, const QString &origem, const QString &login, const QString &nivel,
                               const QString &filialDaSessao)
{
    const QString propria = filialDaSessao.trimmed();
    if (shell::veTodasAsFiliais(login, nivel) || origem.left(2) == propria)
        return QStringList{QLatin1String(TodosOsDestinos)} + filiais;
    QStringList so;
    for (const QString &f : filiais)
        if (f.left(2) == propria)
            so.append(f);
    return so;
}

} // namespace cv::manifests
