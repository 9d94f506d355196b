#pragma once
// The schema: appserver/schema/*.sql applied in name order and recorded in SchemaVersao,
// and the demo seed. Both idempotent.

#include <QStringList>

namespace cv::db {

class Connection;

// Applies the schema files not yet recorded, each in its own transaction, and returns their
// names. On PostgreSQL also (re)grants the client role its rights (none on credential columns).
QStringList applySchema(Connection &c);

// The demo company, branches "01" and "02", users, a profile and a minimal menu.
// Leaves rows that already exist alone.
void seedDemo(Connection &c);

// Whether this is the demo company's database: modules seed their demo rows only there. Inside
// the start of a module whose seeds ran at an earlier start it answers false (SementeDaDemo.h).
bool isDemoDatabase(Connection &c);
// Whether this is the demo company's database, seeded or not: for what a start does outside the
// database (files of the installation folder), which the marks do not cover.
bool isDemoCompanyDatabase(Connection &c);

// Inserts one row unless a row with the same values in `keyCols` exists: how every module
// seeds its demo and fixed rows without touching what users changed.
void insertIfMissing(Connection &c, const QString &table, const QStringList &keyCols, const QStringList &cols,
                     const QVariantList &values);

// Runs a schema text written in the common form (VARCHAR/CHAR get the server's text collation,
// AUTOINC, DATETIME, BLOB become each back end's own). For later schema files' tests.
void execSchemaText(Connection &c, const QString &sql);

// Credential columns ("TABLE.Column") that no client SQL may read or write.
QStringList secretColumns();

// Tables that only the server's methods and named providers change, whatever the declared list
// below says (the counters, the schema's record, users and rights, and every table of
// ruledTables()). No table of clientWritableTables() may be one of them.
QStringList clientReadOnlyTables();

// The only tables client SQL and the generic provider may change, each with the screens (menu
// Form names) whose users may change it; every other table, a new one included, is read-only to
// them and changes only through the providers and methods that own it.
struct ClientWritableTable {
    QString table;
    QStringList forms;
};
const QList<ClientWritableTable> &clientWritableTables();
// The screens whose users may change `table` through client SQL or the generic provider
// (case-insensitive), or nullptr when clients may only read it.
const QStringList *clientWriteForms(const QString &table);

// A table whose rows carry a rule of their own, with the only providers that write it: no other
// provider, the generic one included, and no client SQL ever does, whatever rule the table
// carries. Empty writers: only the server's methods write it.
struct RuledTable {
    QString table;
    QStringList writers;
};
const QList<RuledTable> &ruledTables();
// The writers of `table` (case-insensitive), or nullptr when it is not a ruled table.
const QStringList *writersOf(const QString &table);
// The statements client SQL may be (its first word): plain queries and data changes.
QStringList clientStatementKinds();

} // namespace cv::db
