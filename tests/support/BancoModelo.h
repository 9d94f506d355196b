#pragma once
// Fresh test databases copied from a model made once per test run instead of applying the
// schema (and seeding the demo) in every test. The model is keyed by the schema files and the
// database layer's sources (see ChaveDoModelo.cmake), the hashing rounds and the client role,
// so a changed schema or seed never reuses a stale one. Anything that fails falls back to
// building the database the slow way, never to a wrong database.

#include <QString>

namespace cv::db { class Connection; }

namespace cv::test {

// Makes the SQLite file `path` a database with the schema, and the demo seed when `comDemo`.
// True when it was copied from the model (false: built directly, e.g. the model could not be
// made, or `path` already existed and only got the schema applied).
bool bancoSqliteNovo(const QString &path, bool comDemo);

// A new database on the test command's cluster named `prefixo` + a random suffix, with the
// schema and, when `comDemo`, the demo seed. Returns its name; `doModelo` tells whether it
// was cloned from the model.
QString bancoPostgresNovo(const QString &prefixo, bool comDemo, bool *doModelo = nullptr);

// The same with the demo as one start of the server leaves it (its modules' seeds in), for a
// test server about to start on it: each start after the first finds every seed there and adds
// nothing. Copied from a model of that state when this program may use one (chaveDoServidor),
// else made as bancoSqliteNovo/bancoPostgresNovo make the demo, and the server seeds it.
bool bancoSqliteDoServidor(const QString &path);
QString bancoPostgresDoServidor(const QString &prefixo, bool *doModelo = nullptr);
// The URL of database `nome` on the test command's cluster.
QString urlNoCluster(const QString &nome);
// Drops `nome` from the test command's cluster, whoever is still connected.
void apagaBancoPostgres(const QString &nome);

// The model database of key `chave` on the cluster of the admin connection `admin`, made
// (after dropping the models of every other key) unless ready; its name. Throws when it cannot
// be made.
QString modeloPostgres(db::Connection &admin, const QString &chave, bool comDemo);
// The session-level advisory lock the models of a cluster are made under.
inline constexpr qint64 kTravaDosModelosPg = 0x63766d6f64656cLL;

// The key of the models of this build on `postgres` (true) or SQLite.
QString chaveDoModelo(bool postgres);
// The key of the models after one server start: chaveDoModelo, every product source (the
// build's chave-do-servidor) and the day the seeds date their rows by. Empty, and no such model
// used, when the file is missing or this program was linked before it last changed (a program
// of older sources must not make or take the model of newer ones), or
// CARROVELOX_TEST_STARTED_TEMPLATES=off.
QString chaveDoServidor(bool postgres);
// One start of the server over the database at `url`, as the test server starts, under an
// installation folder of its own that is empty: what a start seeds never depends on the
// installation of the test that happened to make the model.
void umaPartidaDoServidor(const QString &url);
// The folder of the SQLite models: CARROVELOX_TEST_TEMPLATES, else the build's own ("off":
// no models at all, every database is built directly).
QString pastaDosModelos();

} // namespace cv::test
