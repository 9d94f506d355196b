#include "appserver/db/Numbering.h"
#include "appserver/db/Database.h"

namespace cv::db {

qint64 nextNumber(Connection &c, const QString &counter)
{
    if (!c.inTransaction())
        throw DbError(QStringLiteral("sql"), QStringLiteral("numbering needs the caller's transaction"));
    // the upsert takes the counter's row lock until the caller commits or rolls back,
    // so concurrent sessions queue on it and a rollback gives the number back
    const QVariant v = c.scalar(QStringLiteral(
        "INSERT INTO Numeracao (Nome, Ultimo) VALUES (:Nome, 1) "
        "ON CONFLICT (Nome) DO UPDATE SET Ultimo = Numeracao.Ultimo + 1 RETURNING Ultimo"),
        {cv::data::Param{QStringLiteral("Nome"), counter}});
    return v.toLongLong();
}

void setLastNumber(Connection &c, const QString &counter, qint64 value)
{
    c.exec(QStringLiteral("INSERT INTO Numeracao (Nome, Ultimo) VALUES (:Nome, :Valor) "
                          "ON CONFLICT (Nome) DO UPDATE SET Ultimo = :Valor"),
           {cv::data::Param{QStringLiteral("Nome"), counter}, cv::data::Param{QStringLiteral("Valor"), value}});
}

} // namespace cv::db
