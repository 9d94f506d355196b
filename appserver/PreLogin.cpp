/*
 * Decides whether a session that has not logged in may run a query, by comparing its whole text
 * with a short fixed list.
 */
#include "appserver/PreLogin.h"

#include <QStringList>

namespace cv::appserver::prelogin {

namespace {
const QStringList &queries()
{
    static const QStringList q{
        // login dialog
        QStringLiteral("Select Filial,Sigla from FILIAL where Filial<>'FR' order by Filial"),
        QStringLiteral("Select Filial,Sigla from FILIAL where Filial=:P0"),
        QStringLiteral("Select Filial,Nivel from USUARIO where Login=:P0"),
        QStringLiteral("Select Login from USUARIO where Filial=:P0 or Filial=:P1 or Nivel=:P2 Order By Login"),
        QStringLiteral("Select Filial,Nivel from USUARIO"),
        // the launcher, before its login
        QStringLiteral("Select Filial from FILIAL where Filial=:P0"),
        QStringLiteral("Select * From VERSAO where Modulo='Carrovelox'"),
        QStringLiteral("Select * From VERSAO where Modulo<>'Carrovelox'"),
    };
    return q;
}
} // namespace

bool allowsQuery(const QString &provider, const QString &sql)
{
    if (provider.trimmed().compare(QLatin1String("DataSetProvider_Geral"), Qt::CaseInsensitive) != 0)
        return false;
    // Trims the ends and turns each run of blanks or line breaks into one space, so the listed
    // texts must use single spaces themselves. A blank where the list has none, as in "Filial,
    // Sigla", still fails to match.
    const QString text = sql.simplified();
    for (const auto &q : queries())
        if (text.compare(q, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace cv::appserver::prelogin
