#pragma once
// Shared between the back ends; not part of the public interface.

#include "appserver/db/Database.h"

#include <QHash>
#include <QMutex>
#include <atomic>
#include <condition_variable>
#include <mutex>

struct sqlite3;

namespace cv::db::detail {

// What every connection of one database shares.
struct Shared {
    Backend backend;
    QString url;
    DatabaseOptions options;

    // Canonical spelling of table and column names (PostgreSQL folds them to lower case).
    QMutex namesMutex;
    QHash<QString, QString> tableNames;    // lower -> as in the schema
    QHash<QString, QString> columnNames;
    QHash<QString, QString> tableColumnNames;   // "table.column" lower -> as that table declares it

    // PostgreSQL catalogue: (table oid, column number) -> field metadata of that column.
    QMutex catalogueMutex;
    QHash<quint64, cv::data::FieldDef> columns;
    QHash<quint32, bool> tablesLoaded;

    // Counts scripts that may have changed the schema (DDL, a schema upgrade) on any connection:
    // statements a connection keeps prepared from before are made again.
    std::atomic<quint64> schemaGeneration{0};

    // SQLite: the log's length (in frames) when a commit last moved it back into the database.
    std::atomic<int> walFramesCheckpointed{0};
    // SQLite: closed while the log starts again, so that new write transactions wait here instead
    // of taking the write lock turn about with the checkpoint, which then seldom gets it.
    std::atomic<bool> writersHeld{false};
    std::mutex writersHeldMutex;
    std::condition_variable writersReleased;
    void waitWhileWritersHeld();

    QString tableName(const QString &name);
    QString columnName(const QString &name);
    // As `table` declares it (two tables may spell one name differently), else columnName.
    QString columnName(const QString &table, const QString &name);
    void learnNames(const QString &schemaText);
    void clearCatalogue();
};

void learnSchemaNames(Shared &s);   // from the embedded schema files

std::unique_ptr<Connection> openSqlite(std::shared_ptr<Shared> shared);
std::unique_ptr<Connection> openPostgres(std::shared_ptr<Shared> shared);

// Field type from a declared SQL type ("VARCHAR(30)", "NUMERIC(15,2)").
cv::data::FieldDef fieldFromDeclared(const QString &declared);
// DataSnap-style "Name_1" for repeated names.
void makeNamesUnique(QList<cv::data::FieldDef> &fields);
// Blank-pads fixed-width texts to their size.
QString padFixed(const QString &s, int size);

// The database's disk is full (either engine): the one answer a user reads, the unit of work
// rolled back by the caller.
DbError diskFull();

QString formatDateTime(const QDateTime &dt);   // "yyyy-MM-dd HH:mm:ss[.zzz]"
QDateTime parseDateTime(const QString &s);



} // namespace cv::db::detail

namespace cv::db::detail {
class ConnectionBase : public Connection {
public:
    explicit ConnectionBase(std::shared_ptr<Shared> s) : shared(std::move(s)) {}
    std::shared_ptr<Shared> shared;
};
inline Shared &sharedOf(Connection &c) { return *static_cast<ConnectionBase &>(c).shared; }
} // namespace cv::db::detail
