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

void advanceCounter(Connection &c, const QString &counter, qint64 value)
{
    c.exec(QStringLiteral("INSERT INTO Numeracao (Nome, Ultimo) VALUES (:Nome, :Valor) "
                          "ON CONFLICT (Nome) DO UPDATE SET Ultimo = CASE WHEN Numeracao.Ultimo < :Valor THEN :Valor "
                          "ELSE Numeracao.Ultimo END"),
           {cv::data::Param{QStringLiteral("Nome"), counter}, cv::data::Param{QStringLiteral("Valor"), value}});
}

namespace {

QString whereOf(const cv::data::Params &keys)
{
    QStringList parts;
    for (const auto &k : keys)
        parts.append(QStringLiteral("%1 = :%1").arg(k.name));
    return parts.join(QStringLiteral(" AND "));
}

} // namespace

qint64 nextFreeNumber(Connection &c, const QString &counter, const NumberedColumn &in)
{
    const qint64 first = nextNumber(c, counter);
    // The stored numbers from the one the counter gave on, in order (zero-padded texts sort as
    // numbers): the first hole among them is the number to give. A batch at a time, so a long run
    // of taken numbers costs a few reads, and the usual case (nothing stored past the counter) one.
    constexpr int batch = 256;
    const QString from = QStringLiteral("NumeroDesde");
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3%1 >= :%4 ORDER BY %1 LIMIT %5")
                            .arg(in.column, in.table, in.group.isEmpty() ? QString() : whereOf(in.group) + QStringLiteral(" AND "), from)
                            .arg(batch);
    qint64 next = first;
    for (;;) {
        cv::data::Params p = in.group;
        p.append(cv::data::Param{from, QStringLiteral("%1").arg(next, in.width, 10, QLatin1Char('0'))});
        const cv::data::DataPacket taken = c.query(sql, p, in.access);
        bool hole = false;
        for (const auto &row : taken.rows) {
            bool ok = false;
            const qint64 v = row.value(0).toString().trimmed().toLongLong(&ok);
            if (!ok || v < next)
                continue;   // not one of this counter's numbers
            if (v > next) {
                hole = true;
                break;
            }
            ++next;
        }
        if (hole || taken.rows.size() < batch)
            break;
    }
    if (next != first)
        setLastNumber(c, counter, next);
    return next;
}

QString nextInGroup(Connection &c, const QString &table, const QString &column, int width, const cv::data::Params &group,
                    Access access)
{
    if (!c.inTransaction())
        throw DbError(QStringLiteral("sql"), QStringLiteral("numbering needs the caller's transaction"));
    const QString where = group.isEmpty() ? QString() : QStringLiteral(" WHERE ") + whereOf(group);
    const cv::data::DataPacket pk = c.query(QStringLiteral("SELECT MAX(%1) FROM %2%3").arg(column, table, where), group, access);
    const QVariant greatest = pk.rows.isEmpty() ? QVariant() : pk.rows.first().value(0);
    bool ok = true;
    const QString stored = greatest.toString().trimmed();
    const qint64 last = stored.isEmpty() ? 0 : stored.toLongLong(&ok);
    if (!ok)
        throw DbError(QStringLiteral("sql"), QStringLiteral("%1.%2 não numérico: %3").arg(table, column, stored));
    return QStringLiteral("%1").arg(last + 1, width, 10, QLatin1Char('0'));
}

qint64 lockRow(Connection &c, const QString &table, const cv::data::Params &keys, Access access)
{
    if (keys.isEmpty())
        throw DbError(QStringLiteral("sql"), QStringLiteral("lockRow sem chave"));
    // an update that changes nothing takes the row lock on every engine
    return c.exec(QStringLiteral("UPDATE %1 SET %2 = %2 WHERE %3").arg(table, keys.first().name, whereOf(keys)), keys, access);
}

} // namespace cv::db
