#pragma once
// What a bill's CT-e status allows, for the batch screen and the server that checks it again.
// Header-only: both sides include it.

#include <QString>

namespace cv::cte {

enum class ModoDeRetorno {
    Registro,   // the current row: "103", "104", "105", "539", "204"
    Todos,      // every row of the grid: the same and "225"
    Master      // any status but "100"
};

// "MASTER", "TODOS", anything else the current row; as the screen sends it to the server.
inline ModoDeRetorno modoDeRetorno(const QString &texto)
{
    const QString t = texto.trimmed().toUpper();
    if (t == QLatin1String("MASTER"))
        return ModoDeRetorno::Master;
    if (t == QLatin1String("TODOS"))
        return ModoDeRetorno::Todos;
    return ModoDeRetorno::Registro;
}
inline QString textoDoModo(ModoDeRetorno modo)
{
    return modo == ModoDeRetorno::Master ? QStringLiteral("MASTER") : modo == ModoDeRetorno::Todos ? QStringLiteral("TODOS") : QString();
}

inline bool statusPermiteRetorno(const QString &status, ModoDeRetorno modo)
{
    const QString s = status.trimmed();
    switch (modo) {
    case ModoDeRetorno::Master:
        return s != QLatin1String("100");
    case ModoDeRetorno::Todos:
        if (s == QLatin1String("225"))
            return true;
        [[fallthrough]];
    case ModoDeRetorno::Registro:
        for (const char *c : {"103", "104", "105", "539", "204"})
            if (s == QLatin1String(c))
                return true;
        return false;
    }
    return false;
}

// Statuses a batch deletion keeps: SEFAZ holds the document ("100", "101", "102", "135") or may
// still authorise it ("103", "105", "ENV", "CAN").
inline bool statusImpedeExclusao(const QString &status)
{
    const QString s = status.trimmed();
    for (const char *c : {"100", "101", "102", "135", "103", "105", "ENV", "CAN"})
        if (s.compare(QLatin1String(c), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace cv::cte
