#pragma once
// Reading SQL text of the common dialect: named parameters become the back end's placeholders,
// and on PostgreSQL LIKE becomes a case-insensitive match with the old server's pattern rules.
// Internal to the database layer.

#include "appserver/db/Database.h"

#include <QString>
#include <QStringList>

namespace cv::db::sql {

// One entry of a SELECT's own select list, as the statement writes it.
struct SelectItem {
    enum Kind { Named, Column, Star, Expression };
    Kind kind = Expression;
    // Named: the alias (a quoted one without its quotes); Column: the column without its table
    // or quotes; Expression: its text; Star: the table before ".*" (empty for a bare *).
    QString name;
    bool operator==(const SelectItem &) const = default;
};

struct Prepared {
    QString text;              // placeholders ?N (SQLite) or $N (PostgreSQL)
    QStringList paramNames;    // lower case, in placeholder order (SQLite: distinct names)
    QStringList words;         // every bare word as written, to recover the case of names
    QStringList quotedNames;   // every "quoted" name, without its quotes
    QString firstKeyword;      // upper case
    int statements = 0;        // statements seen (separated by ';' outside literals)
    QList<SelectItem> selectList;   // of the first SELECT at depth 0 (a UNION's first branch)
    bool mentions(const QString &word) const;   // case-insensitive
};

Prepared prepare(const QString &sql, Backend backend);

// For each placeholder name (lower case, as prepare() gives them), the index in `params` of the
// first parameter of that name, a leading ':' and case ignored. Linear in the two counts: the
// server's block statements bind hundreds of keys. Throws DbError("sql") naming a name with no value.
QList<int> paramIndexes(const QStringList &names, const cv::data::Params &params);

// A script of transaction control only (BEGIN, COMMIT, SAVEPOINT, ...): nothing in it can change
// what a kept statement reads.
bool onlyTransactionControl(const QString &script);

// Client SQL may not change or delete every row of a table at once: an UPDATE or DELETE without
// a WHERE throws DbError("denied").
void refuseWholeTableChange(const Prepared &prep);

// The tables a client statement writes (INSERT/REPLACE/MERGE INTO, DELETE FROM, UPDATE, in
// every part of it), as written; a write whose table it cannot read throws DbError("denied").
QStringList writtenTables(const QString &sql);

// The old server's LIKE: case-insensitive, trailing blanks of the value ignored, % _ [a-z] [^a]
// and an optional escape character.
bool likeMatch(const QString &value, const QString &pattern, QChar escape = QChar());

// Collation key comparison used by SQLite's CI collation: case-insensitive, trailing blanks
// ignored, accents ordered after their base letter.
int compareText(QStringView a, QStringView b);
// The same comparison over UTF-8 bytes as SQLite stores them, with no conversion or allocation
// (the collation runs under every index search and sort).
int compareTextUtf8(const char *a, int aBytes, const char *b, int bBytes);

// The name each of a result's columns is served under, by its place in the select list: what
// the statement writes there, whatever case the engine answers in (PostgreSQL folds unquoted
// aliases and columns to lower case, and names an unnamed expression "?column?"). `engine` are
// the engine's names; an entry stays empty where the list cannot tell (a column that a * brought,
// a list whose length does not match the result, a name the engine does not confirm).
QStringList servedNames(const QList<SelectItem> &selectList, const QStringList &engine);

// The name in `words` that equals `name` ignoring case, else `name` itself.
QString spelledAs(const QStringList &words, const QString &name);

} // namespace cv::db::sql
