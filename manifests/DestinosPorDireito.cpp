#include "manifests/DestinosPorDireito.h"

namespace cv::manifests {

QString entradaDaFilial(const QString &filial, const QString &sigla) { return filial + u'-' + sigla.trimmed(); }

bool veTodosOsDestinos(const QString &login, const QString &nivel)
{
    const QString l = login.trimmed();
    if (l == QLatin1String("ADMINISTRADOR") || l == QLatin1String("MASTER"))
        return true;
    bool numero = false;
    const int n = nivel.trimmed().toInt(&numero);
    return numero && n >= 3;
}

QStringList destinosPermitidos(const QStringList &filiais, const QString &origem, const QString &login, const QString &nivel,
                               const QString &filialDaSessao)
{
    const QString propria = filialDaSessao.trimmed();
    if (veTodosOsDestinos(login, nivel) || origem.left(2) == propria)
        return QStringList{QLatin1String(TodosOsDestinos)} + filiais;
    QStringList so;
    for (const QString &f : filiais)
        if (f.left(2) == propria)
            so.append(f);
    return so;
}

} // namespace cv::manifests
