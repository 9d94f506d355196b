#pragma once
// What the exports' tests read back of a written file: its lines without their CR LF, and the day
// of the demo's insured trip their periods are set to.
#include "appserver/db/Database.h"

#include <QDate>
#include <QFile>
#include <QStringList>

namespace cv::exports::teste {

// Empty when the file cannot be read.
inline QStringList linhasDoArquivo(const QString &caminho)
{
    QFile a(caminho);
    if (!a.open(QIODevice::ReadOnly))
        return {};
    QStringList l = QString::fromLatin1(a.readAll()).split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

inline QDate diaDaViagemSegurada(db::Connection &c)
{
    return c.scalar(QStringLiteral("Select Emissao from VIAGEM where Filial='01' and NumeroDaViagem='00007601'")).toDateTime().date();
}

} // namespace cv::exports::teste
