#include "tests/support/BancoModelo.h"

#include "ChaveDoEsquema.h"
#include "appserver/db/Database.h"
#include "appserver/db/Password.h"
#include "appserver/db/Schema.h"
#include "appserver/DbService.h"
#include "appserver/Server.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCoreApplication>
#include <QDate>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

#include <stdexcept>

namespace cv::test {

namespace {

// Bumped when the way models are made changes.
constexpr int kVersaoDoModelo = 1;
constexpr qint64 kTravaDosModelos = kTravaDosModelosPg;
constexpr int kEsperaDaTravaMs = 180000;

QString sufixoDoModelo(bool comDemo) { return comDemo ? QStringLiteral("demo") : QStringLiteral("esquema"); }

void constroiDireto(db::Connection &c, bool comDemo)
{
    db::applySchema(c);
    if (comDemo)
        db::seedDemo(c);
}

// ---- SQLite -------------------------------------------------------------------------------

QString arquivoDoModeloSqlite(const QDir &pasta, const QString &chave, bool comDemo, const QString &servidor)
{
    if (!servidor.isEmpty())
        return pasta.filePath(QStringLiteral("sqlite-%1-servidor-%2.db").arg(chave, servidor));
    return pasta.filePath(QStringLiteral("sqlite-%1-%2.db").arg(chave, sufixoDoModelo(comDemo)));
}

// Builds the model file `destino` under the folder's lock: the schema model first, the demo
// model as a copy of it with the seed on top, the model of key `servidor` (when given) as a
// copy of the demo after one server start. Written under a temporary name and renamed, so a
// model file that exists is always complete.
bool constroiModeloSqlite(const QDir &pasta, const QString &chave, bool comDemo, const QString &servidor = {})
{
    const QString destino = arquivoDoModeloSqlite(pasta, chave, comDemo, servidor);
    if (QFileInfo::exists(destino))
        return true;
    if (!servidor.isEmpty() ? !constroiModeloSqlite(pasta, chave, true) : comDemo && !constroiModeloSqlite(pasta, chave, false))
        return false;
    const QString tmp = pasta.filePath(QStringLiteral("tmp-%1.db").arg(QUuid::createUuid().toString(QUuid::Id128)));
    const auto limpa = [&] {
        for (const char *s : {"", "-wal", "-shm", "-journal"})
            QFile::remove(tmp + QLatin1String(s));
    };
    try {
        const QString origem = !servidor.isEmpty() ? arquivoDoModeloSqlite(pasta, chave, true, {})
                               : comDemo          ? arquivoDoModeloSqlite(pasta, chave, false, {})
                                                  : QString();
        if (!origem.isEmpty() && !QFile::copy(origem, tmp))
            return false;
        if (!servidor.isEmpty())
            umaPartidaDoServidor(QStringLiteral("sqlite:") + tmp);
        {
            auto banco = db::Database::open(QStringLiteral("sqlite:") + tmp);
            auto c = banco->acquire();
            if (servidor.isEmpty() && comDemo)
                db::seedDemo(*c);
            else if (servidor.isEmpty())
                db::applySchema(*c);
            c->execScript(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE);"));
        }
        // Closed: every page is in the main file now; a copy of it alone is the whole database.
        if (QFileInfo(tmp + QLatin1String("-wal")).size() > 0 || !QFile::rename(tmp, destino)) {
            limpa();
            return false;
        }
        limpa();
        return true;
    } catch (...) {
        limpa();
        return false;
    }
}

// CARROVELOX_TEST_TEMPLATES=off builds every database directly (the cost without models).
bool modelosDesligados() { return qEnvironmentVariable("CARROVELOX_TEST_TEMPLATES") == QLatin1String("off"); }

bool copiaDoModeloSqlite(const QString &path, bool comDemo, const QString &servidor = {})
{
    if (modelosDesligados())
        return false;
    QDir pasta(pastaDosModelos());
    if (!pasta.mkpath(QStringLiteral(".")))
        return false;
    const QString chave = chaveDoModelo(false);
    const QString modelo = arquivoDoModeloSqlite(pasta, chave, comDemo, servidor);
    if (!QFileInfo::exists(modelo)) {
        QLockFile trava(pasta.filePath(QStringLiteral("sqlite.lock")));
        trava.setStaleLockTime(0);   // only a dead holder's lock is stale: a slow build is not
        if (!trava.tryLock(kEsperaDaTravaMs))
            return false;
        if (!QFileInfo::exists(modelo)) {
            // Models of other keys (an earlier schema or build) and leftovers of a crashed
            // build go: nobody builds while we hold the lock, and copies already made stay valid.
            // So do the started models of another day or other sources.
            const QString deste = QStringLiteral("sqlite-%1-").arg(chave);
            const QString iniciado = deste + QStringLiteral("servidor-");
            for (const QString &f : pasta.entryList({QStringLiteral("sqlite-*.db"), QStringLiteral("tmp-*")}, QDir::Files))
                if (!f.startsWith(deste) || (!servidor.isEmpty() && f.startsWith(iniciado) && f != QFileInfo(modelo).fileName()))
                    pasta.remove(f);
            if (!constroiModeloSqlite(pasta, chave, comDemo, servidor))
                return false;
        }
    }
    return QFile::copy(modelo, path);
}

// ---- PostgreSQL ---------------------------------------------------------------------------

QString nomeDoModeloPg(const QString &chave, bool comDemo, const QString &servidor = {})
{
    if (!servidor.isEmpty())
        return QStringLiteral("cvmodelo_%1_s%2").arg(chave, servidor);
    return QStringLiteral("cvmodelo_%1_%2").arg(chave, comDemo ? QStringLiteral("d") : QStringLiteral("e"));
}

bool modeloPronto(db::Connection &admin, const QString &nome)
{
    // A model is marked a template only once complete; connections to it are closed for good,
    // so cloning it never finds someone inside.
    return !admin.scalar(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = :n AND datistemplate AND NOT datallowconn"),
                         {data::Param{QStringLiteral("n"), nome}})
                .isNull();
}

void fechaModelo(db::Connection &admin, const QString &nome)
{
    admin.execScript(QStringLiteral("ALTER DATABASE %1 WITH IS_TEMPLATE true ALLOW_CONNECTIONS false").arg(nome));
}

void apagaModelo(db::Connection &admin, const QString &nome)
{
    admin.execScript(QStringLiteral("ALTER DATABASE %1 WITH IS_TEMPLATE false").arg(nome));
    admin.execScript(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(nome));
}

// Makes the model of `chave` (the caller holds the cluster's model lock); with `servidor`, the
// demo after one server start, whose models of other days or sources go.
void constroiModeloPg(db::Connection &admin, const QString &chave, bool comDemo, const QString &servidor = {})
{
    const QString nome = nomeDoModeloPg(chave, comDemo, servidor);
    if (modeloPronto(admin, nome))
        return;
    // a half-made one of a build that died
    if (!admin.scalar(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = :n"), {data::Param{QStringLiteral("n"), nome}}).isNull())
        apagaModelo(admin, nome);
    if (!servidor.isEmpty()) {
        const auto outros = admin.query(QStringLiteral("SELECT datname FROM pg_database WHERE starts_with(datname, :p)"),
                                        {data::Param{QStringLiteral("p"), QStringLiteral("cvmodelo_%1_s").arg(chave)}});
        for (const auto &r : outros.rows)
            apagaModelo(admin, r.value(0).toString());
        constroiModeloPg(admin, chave, true);
        admin.execScript(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY").arg(nome, nomeDoModeloPg(chave, true)));
        umaPartidaDoServidor(urlNoCluster(nome));
    } else if (comDemo) {
        constroiModeloPg(admin, chave, false);
        admin.execScript(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(nome, nomeDoModeloPg(chave, false)));
    } else {
        admin.execScript(QStringLiteral("CREATE DATABASE %1").arg(nome));
    }
    if (servidor.isEmpty()) {
        auto banco = db::Database::open(urlNoCluster(nome));
        auto c = banco->acquire();
        if (comDemo)
            db::seedDemo(*c);
        else
            db::applySchema(*c);
    }
    fechaModelo(admin, nome);
}

bool garanteModeloPg(db::Connection &admin, const QString &chave, bool comDemo, const QString &servidor = {})
{
    const QString nome = nomeDoModeloPg(chave, comDemo, servidor);
    if (modeloPronto(admin, nome))
        return true;
    admin.execScript(QStringLiteral("SELECT pg_advisory_lock(%1)").arg(kTravaDosModelos));
    struct Solta {
        db::Connection &c;
        ~Solta()
        {
            try {
                c.execScript(QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(kTravaDosModelos));
            } catch (...) {
            }
        }
    } solta{admin};
    if (modeloPronto(admin, nome))
        return true;
    // Models of other keys (an earlier schema on a reused cluster) go, so they never pile up;
    // this build's own stay, other tests clone them at this moment.
    const QString deste = QStringLiteral("cvmodelo_%1_").arg(chave);
    const QString daBuild = QStringLiteral("cvmodelo_%1_").arg(chaveDoModelo(true));
    const auto velhos = admin.query(QStringLiteral("SELECT datname FROM pg_database WHERE starts_with(datname, 'cvmodelo_')"));
    for (const auto &r : velhos.rows) {
        const QString n = r.value(0).toString();
        if (!n.startsWith(deste) && !n.startsWith(daBuild))
            apagaModelo(admin, n);
    }
    constroiModeloPg(admin, chave, comDemo, servidor);
    return modeloPronto(admin, nome);
}

} // namespace

QString modeloPostgres(db::Connection &admin, const QString &chave, bool comDemo)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{1,32}$"));
    if (!hex.match(chave).hasMatch())
        throw std::invalid_argument("a model key is hexadecimal");
    if (!garanteModeloPg(admin, chave, comDemo))
        throw std::runtime_error("the model database could not be made");
    return nomeDoModeloPg(chave, comDemo);
}

QString pastaDosModelos()
{
    const QString env = qEnvironmentVariable("CARROVELOX_TEST_TEMPLATES");
    return env.isEmpty() ? QStringLiteral(CV_TEMPLATES_DIR) : env;
}

QString chaveDoModelo(bool postgres)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(QByteArrayLiteral(CV_CHAVE_DO_ESQUEMA));
    h.addData(QByteArray::number(kVersaoDoModelo));
    h.addData(postgres ? QByteArrayLiteral("|pg|") : QByteArrayLiteral("|sqlite|"));
    // the demo users' password hashes carry the rounds; the grants name the client role
    h.addData(QByteArray::number(db::passwordIterations()));
    h.addData(db::DatabaseOptions{}.clientRole.toUtf8());
    return QString::fromLatin1(h.result().toHex().left(16));
}

QString chaveDoServidor(bool postgres)
{
    if (qEnvironmentVariable("CARROVELOX_TEST_STARTED_TEMPLATES") == QLatin1String("off"))
        return {};
    QFile arquivo(QStringLiteral(CV_CHAVE_DO_SERVIDOR));
    const QFileInfo programa(QCoreApplication::applicationFilePath());
    if (!programa.exists() || !arquivo.open(QIODevice::ReadOnly) || programa.lastModified() <= QFileInfo(arquivo).lastModified())
        return {};
    const QByteArray fontes = arquivo.readAll().trimmed();
    if (fontes.isEmpty())
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(chaveDoModelo(postgres).toLatin1());
    h.addData(fontes);
    h.addData(QDate::currentDate().toString(Qt::ISODate).toLatin1());
    return QString::fromLatin1(h.result().toHex().left(16));
}

void umaPartidaDoServidor(const QString &url)
{
    TemporaryHome vazia;
    auto service = std::make_shared<appserver::DbService>(db::Database::open(url));
    servidorDeTeste(service)->stop();
}

bool bancoSqliteDoServidor(const QString &path)
{
    const QString servidor = chaveDoServidor(false);
    if (!servidor.isEmpty() && !QFileInfo::exists(path)) {
        try {
            if (copiaDoModeloSqlite(path, true, servidor))
                return true;
        } catch (...) {
        }
        QFile::remove(path);
    }
    return bancoSqliteNovo(path, true);
}

QString bancoPostgresDoServidor(const QString &prefixo, bool *doModelo)
{
    const QString servidor = chaveDoServidor(true);
    if (!servidor.isEmpty() && !modelosDesligados()) {
        const QString nome = prefixo + QUuid::createUuid().toString(QUuid::Id128).left(16);
        try {
            auto admin = db::Database::open(postgresUrl());
            auto c = admin->acquire();
            const QString chave = chaveDoModelo(true);
            if (garanteModeloPg(*c, chave, true, servidor)) {
                c->execScript(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY").arg(nome, nomeDoModeloPg(chave, true, servidor)));
                if (doModelo)
                    *doModelo = true;
                return nome;
            }
        } catch (...) {
            // nothing of `nome` is left; the demo model serves, and the server seeds the rest
        }
    }
    return bancoPostgresNovo(prefixo, true, doModelo);
}

bool bancoSqliteNovo(const QString &path, bool comDemo)
{
    if (!QFileInfo::exists(path)) {
        try {
            if (copiaDoModeloSqlite(path, comDemo))
                return true;
        } catch (...) {
        }
        QFile::remove(path);   // a copy that stopped half way
    }
    auto banco = db::Database::open(QStringLiteral("sqlite:") + path);
    auto c = banco->acquire();
    constroiDireto(*c, comDemo);
    return false;
}

QString urlNoCluster(const QString &nome)
{
    QUrl u(postgresUrl());
    u.setPath(u'/' + nome);
    return u.toString();
}

QString bancoPostgresNovo(const QString &prefixo, bool comDemo, bool *doModelo)
{
    const QString nome = prefixo + QUuid::createUuid().toString(QUuid::Id128).left(16);
    auto admin = db::Database::open(postgresUrl());
    {
        auto c = admin->acquire();
        bool clonado = false;
        try {
            if (!modelosDesligados() && garanteModeloPg(*c, chaveDoModelo(true), comDemo)) {
                // a copy of the files: the default logs every page of the model as it copies it,
                // half again the CPU of making and dropping a test's database
                c->execScript(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY").arg(nome, nomeDoModeloPg(chaveDoModelo(true), comDemo)));
                clonado = true;
            }
        } catch (...) {
            // CREATE DATABASE is all or nothing: nothing of `nome` is left to clean
        }
        if (doModelo)
            *doModelo = clonado;
        if (clonado)
            return nome;
        c->execScript(QStringLiteral("CREATE DATABASE %1").arg(nome));
    }
    auto banco = db::Database::open(urlNoCluster(nome));
    auto c = banco->acquire();
    constroiDireto(*c, comDemo);
    return nome;
}

void apagaBancoPostgres(const QString &nome)
{
    db::Database::open(postgresUrl())->acquire()->execScript(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(nome));
}

} // namespace cv::test
