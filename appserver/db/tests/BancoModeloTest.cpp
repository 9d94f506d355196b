// The test databases cloned from the run's model are the databases a fresh schema and seed
// give: same tables, columns, indexes, grants and rows; and a model that cannot be made or
// belongs to another key is never used.
#include "appserver/db/Database.h"
#include "appserver/db/Password.h"
#include "appserver/db/Schema.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintQString.h"
#include "tests/support/TestEnv.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

#include <map>

namespace {

const bool kPostgres = cv::test::onPostgres();

// Values no two seeds share: when each schema file ran, and the salted password hashes.
bool valorDoMomento(const QString &tabela, const QString &coluna)
{
    return coluna.compare(QLatin1String("AplicadoEm"), Qt::CaseInsensitive) == 0
           || ((tabela.compare(QLatin1String("USUARIO"), Qt::CaseInsensitive) == 0 || tabela.compare(QLatin1String("FUNCIONARIO"), Qt::CaseInsensitive) == 0)
               && coluna.compare(QLatin1String("Senha"), Qt::CaseInsensitive) == 0);
}

QStringList linhas(cv::db::Connection &c, const QString &sql)
{
    QStringList out;
    for (const auto &r : c.query(sql).rows) {
        QStringList v;
        for (const auto &x : r)
            v.append(x.toString());
        out.append(v.join(u'|'));
    }
    out.sort();
    return out;
}

// A moment of today as its day alone: what a seed dates "now" differs between two starts of
// the same day by the time of day only.
QString soODiaDeHoje(const QVariant &v)
{
    static const QString hoje = QDate::currentDate().toString(Qt::ISODate);
    const QString texto = v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString(Qt::ISODateWithMs) : v.toString();
    if (texto.size() > hoje.size() && texto.startsWith(hoje) && (texto.at(hoje.size()) == u'T' || texto.at(hoje.size()) == u' '))
        return hoje;
    return v.toString();
}

// Everything a test could see of a database: its definitions, and per table the row count and
// a checksum of the rows (in any order); with `diaDeHoje`, today's moments by their day.
std::map<QString, QString> retrato(cv::db::Connection &c, bool diaDeHoje = false)
{
    std::map<QString, QString> r;
    QStringList tabelas;
    if (c.backend() == cv::db::Backend::SQLite) {
        r["#definicoes"] = linhas(c, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master")).join(u'\n');
        tabelas = linhas(c, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND substr(name, 1, 7) <> 'sqlite_'"));
    } else {
        r["#colunas"] = linhas(c, QStringLiteral("SELECT table_name, column_name, data_type, character_maximum_length, numeric_precision, "
                                                  "numeric_scale, is_nullable, column_default, collation_name "
                                                  "FROM information_schema.columns WHERE table_schema = 'public'")).join(u'\n');
        r["#indices"] = linhas(c, QStringLiteral("SELECT tablename, indexname, indexdef FROM pg_indexes WHERE schemaname = 'public'")).join(u'\n');
        r["#gatilhos"] = linhas(c, QStringLiteral("SELECT event_object_table, trigger_name, event_manipulation, action_statement "
                                                   "FROM information_schema.triggers WHERE trigger_schema = 'public'")).join(u'\n');
        r["#restricoes"] = linhas(c, QStringLiteral("SELECT CAST(CAST(conrelid AS regclass) AS text), conname, pg_get_constraintdef(oid) FROM pg_constraint "
                                                     "WHERE connamespace = CAST('public' AS regnamespace)")).join(u'\n');
        r["#direitos"] = linhas(c, QStringLiteral("SELECT grantee, table_name, column_name, privilege_type FROM information_schema.column_privileges "
                                                   "WHERE table_schema = 'public' AND grantee <> current_user")).join(u'\n');
        r["#funcoes"] = linhas(c, QStringLiteral("SELECT CAST(CAST(p.oid AS regprocedure) AS text), coalesce(array_to_string(p.proacl, ','), '') FROM pg_proc p "
                                                  "JOIN pg_namespace n ON n.oid = p.pronamespace WHERE n.nspname IN ('public', 'pg_catalog') "
                                                  "AND p.proacl IS NOT NULL")).join(u'\n');
        tabelas = linhas(c, QStringLiteral("SELECT tablename FROM pg_tables WHERE schemaname = 'public'"));
    }
    for (const QString &t : tabelas) {
        const auto p = c.query(QStringLiteral("SELECT * FROM %1").arg(t));
        QStringList rows;
        for (const auto &row : p.rows) {
            QStringList v;
            for (int i = 0; i < row.size(); ++i)
                v.append(valorDoMomento(t, p.fields.value(i).name) ? QStringLiteral("*")
                         : diaDeHoje                                ? soODiaDeHoje(row.value(i))
                                                                    : row.value(i).toString());
            rows.append(v.join(QChar(0x1f)));
        }
        rows.sort();
        r[t] = QStringLiteral("%1 %2").arg(rows.size()).arg(
            QString::fromLatin1(QCryptographicHash::hash(rows.join(u'\n').toUtf8(), QCryptographicHash::Sha256).toHex()));
    }
    return r;
}

// A database built the slow way, and one from the model, on the engine under test.
struct Par {
    QTemporaryDir pasta;
    QString urlDireto, urlModelo, nomeDireto, nomeModelo;
    bool doModelo = false;

    explicit Par(bool comDemo)
    {
        if (kPostgres) {
            nomeDireto = QStringLiteral("cvdireto_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
            cv::db::Database::open(cv::test::postgresUrl())->acquire()->execScript(QStringLiteral("CREATE DATABASE %1").arg(nomeDireto));
            urlDireto = cv::test::urlNoCluster(nomeDireto);
            nomeModelo = cv::test::bancoPostgresNovo(QStringLiteral("cvclone_"), comDemo, &doModelo);
            urlModelo = cv::test::urlNoCluster(nomeModelo);
        } else {
            urlDireto = QStringLiteral("sqlite:") + pasta.filePath(QStringLiteral("direto.db"));
            doModelo = cv::test::bancoSqliteNovo(pasta.filePath(QStringLiteral("modelo.db")), comDemo);
            urlModelo = QStringLiteral("sqlite:") + pasta.filePath(QStringLiteral("modelo.db"));
        }
        auto d = cv::db::Database::open(urlDireto);
        auto c = d->acquire();
        cv::db::applySchema(*c);
        if (comDemo)
            cv::db::seedDemo(*c);
    }
    ~Par()
    {
        for (const QString &n : {nomeDireto, nomeModelo})
            if (!n.isEmpty())
                cv::test::apagaBancoPostgres(n);
    }
};

class ModeloDoBanco : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        if (kPostgres)
            CV_REQUIRE_POSTGRES();
        if (qEnvironmentVariable("CARROVELOX_TEST_TEMPLATES") == QLatin1String("off"))
            GTEST_SKIP() << "models switched off: nothing to compare";
    }
};

// Every table's rows of `obtido` are those of `esperado`, and no table more.
void mesmoRetrato(const std::map<QString, QString> &esperado, const std::map<QString, QString> &obtido)
{
    ASSERT_GT(esperado.size(), 50u);
    for (const auto &[nome, valor] : esperado) {
        const auto it = obtido.find(nome);
        ASSERT_NE(it, obtido.end()) << nome.toStdString();
        EXPECT_EQ(it->second, valor) << nome.toStdString();
    }
    EXPECT_EQ(obtido.size(), esperado.size());
}

TEST_P(ModeloDoBanco, cloneHoldsWhatAFreshSchemaAndSeedGive)
{
    const bool comDemo = GetParam();
    Par par(comDemo);
    ASSERT_TRUE(par.doModelo) << "the model was not used: the comparison would prove nothing";
    auto direto = cv::db::Database::open(par.urlDireto);
    auto modelo = cv::db::Database::open(par.urlModelo);
    auto cd = direto->acquire();
    auto cm = modelo->acquire();
    const auto esperado = retrato(*cd);
    const auto obtido = retrato(*cm);
    ASSERT_NO_FATAL_FAILURE(mesmoRetrato(esperado, obtido));
    EXPECT_EQ(cm->scalar(QStringLiteral("SELECT COUNT(*) FROM USUARIO")).toInt(), comDemo ? 4 : 0);

    // the schema counts as applied, and the demo users log in with their passwords
    EXPECT_TRUE(cv::db::applySchema(*cm).isEmpty());
    for (const auto &[login, senha] : {std::pair{"MASTER", "MASTER"}, std::pair{"JOAO", "JOAO"}, std::pair{"MARIA", "MARIA"}}) {
        const QVariant guardada = cm->scalar(QStringLiteral("SELECT Senha FROM USUARIO WHERE Login = '%1'").arg(QLatin1String(login)));
        if (comDemo)
            EXPECT_TRUE(cv::db::verifyPassword(guardada.toString(), QLatin1String(login), QLatin1String(senha))) << login;
        else
            EXPECT_TRUE(guardada.isNull()) << login;
    }
}

INSTANTIATE_TEST_SUITE_P(ComESemDemo, ModeloDoBanco, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &i) { return std::string(i.param ? "comDemo" : "soEsquema"); });

// A test server started on a copy of the model "after one start" holds what it held when it
// started on a fresh demo: the same rows, table by table and value by value. So no seed of a
// module may add or change a row on a later start (a counter moved, a row seeded again).
TEST(ModeloDoServidor, aServerStartedOnItHoldsWhatAStartOnAFreshDemoGives)
{
    CV_REQUIRE_ENGINE();
    if (qEnvironmentVariable("CARROVELOX_TEST_TEMPLATES") == QLatin1String("off") || cv::test::chaveDoServidor(kPostgres).isEmpty())
        GTEST_SKIP() << "no model after a server start for this program";
    QTemporaryDir pasta;
    QString urlDireto, urlModelo, nomeDireto, nomeModelo;
    bool doModelo = false;
    if (kPostgres) {
        nomeDireto = cv::test::bancoPostgresNovo(QStringLiteral("cvdiretos_"), true);
        nomeModelo = cv::test::bancoPostgresDoServidor(QStringLiteral("cvclones_"), &doModelo);
        urlDireto = cv::test::urlNoCluster(nomeDireto);
        urlModelo = cv::test::urlNoCluster(nomeModelo);
    } else {
        urlDireto = QStringLiteral("sqlite:") + pasta.filePath(QStringLiteral("direto.db"));
        urlModelo = QStringLiteral("sqlite:") + pasta.filePath(QStringLiteral("modelo.db"));
        cv::test::bancoSqliteNovo(pasta.filePath(QStringLiteral("direto.db")), true);
        doModelo = cv::test::bancoSqliteDoServidor(pasta.filePath(QStringLiteral("modelo.db")));
    }
    struct Apaga {
        QStringList nomes;
        ~Apaga()
        {
            for (const QString &n : nomes)
                if (!n.isEmpty())
                    cv::test::apagaBancoPostgres(n);
        }
    } apaga{{nomeDireto, nomeModelo}};
    ASSERT_TRUE(doModelo) << "the model was not used: the comparison would prove nothing";
    cv::test::umaPartidaDoServidor(urlDireto);
    cv::test::umaPartidaDoServidor(urlModelo);
    auto direto = cv::db::Database::open(urlDireto);
    auto modelo = cv::db::Database::open(urlModelo);
    auto cd = direto->acquire();
    auto cm = modelo->acquire();
    // the model was started earlier today: its rows dated "now" are of another time of day
    const auto esperado = retrato(*cd, true);
    const auto obtido = retrato(*cm, true);
    ASSERT_NO_FATAL_FAILURE(mesmoRetrato(esperado, obtido));
    // the module seeds are in: the demo's cheques are only seeded by a start
    EXPECT_GT(cm->scalar(QStringLiteral("SELECT COUNT(*) FROM Cheque")).toInt(), 0);
}

// Puts an environment variable back after the test.
struct Ambiente {
    const char *nome;
    QByteArray antes = qgetenv(nome);
    bool tinha = qEnvironmentVariableIsSet(nome);
    ~Ambiente()
    {
        if (tinha)
            qputenv(nome, antes);
        else
            qunsetenv(nome);
    }
};

// SQLite's models live in a folder of files, so a private folder shows their whole life.
TEST(ModeloSqlite, modelsOfAnotherKeyGoAndTheRightOneIsMadeOnce)
{
    if (kPostgres)
        GTEST_SKIP() << "SQLite's models";
    Ambiente env{"CARROVELOX_TEST_TEMPLATES"};
    QTemporaryDir modelos, bancos;
    qputenv("CARROVELOX_TEST_TEMPLATES", QFile::encodeName(modelos.path()));
    const QDir pasta(modelos.path());
    // an earlier schema's model and the leftover of a build that died: garbage if ever copied
    for (const QString &lixo : {QStringLiteral("sqlite-0000000000000000-demo.db"), QStringLiteral("tmp-x.db")}) {
        QFile f(pasta.filePath(lixo));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a database");
    }
    ASSERT_TRUE(cv::test::bancoSqliteNovo(bancos.filePath(QStringLiteral("a.db")), true));
    const QString chave = cv::test::chaveDoModelo(false);
    EXPECT_EQ(pasta.entryList({QStringLiteral("sqlite-*"), QStringLiteral("tmp-*")}, QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral("sqlite-%1-demo.db").arg(chave), QStringLiteral("sqlite-%1-esquema.db").arg(chave)}));
    const QDateTime feito = QFileInfo(pasta.filePath(QStringLiteral("sqlite-%1-demo.db").arg(chave))).lastModified();
    ASSERT_TRUE(cv::test::bancoSqliteNovo(bancos.filePath(QStringLiteral("b.db")), true));
    EXPECT_EQ(QFileInfo(pasta.filePath(QStringLiteral("sqlite-%1-demo.db").arg(chave))).lastModified(), feito);
    auto b = cv::db::Database::open(QStringLiteral("sqlite:") + bancos.filePath(QStringLiteral("b.db")));
    EXPECT_EQ(b->acquire()->scalar(QStringLiteral("SELECT COUNT(*) FROM USUARIO")).toInt(), 4);

    // the hash rounds of the demo passwords are part of the key
    Ambiente rounds{"CARROVELOX_TEST_ONLY_PBKDF2_ROUNDS"};
    qputenv("CARROVELOX_TEST_ONLY_PBKDF2_ROUNDS", "1001");
    EXPECT_NE(cv::test::chaveDoModelo(false), chave);
}

// The model after one start is made by whichever test needs it first, in that test's
// installation: a start there that took the demonstration certificate laid into it would hand
// every other test a demo already prepared for homologation.
TEST(ModeloSqlite, theStartedModelIsMadeUnderAnEmptyInstallation)
{
    if (kPostgres)
        GTEST_SKIP() << "SQLite's models";
    if (cv::test::chaveDoServidor(false).isEmpty())
        GTEST_SKIP() << "no model after a server start for this program";
    Ambiente env{"CARROVELOX_TEST_TEMPLATES"};
    QTemporaryDir modelos, bancos;
    qputenv("CARROVELOX_TEST_TEMPLATES", QFile::encodeName(modelos.path()));
    cv::test::TemporaryHome instalacao;
    const QDir pasta(instalacao.path());
    for (const char *nome : {"Homologacao/certificado-demonstracao.pfx", "Certificados/certificado-demonstracao.pfx",
                             "Homologacao/certificado-demonstracao.senha"}) {
        pasta.mkpath(QFileInfo(pasta.filePath(QLatin1String(nome))).path());
        QFile f(pasta.filePath(QLatin1String(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(nome).endsWith(".senha") ? "senha-da-demo\n" : "PKCS12 DA DEMONSTRACAO");
    }
    const QString caminho = bancos.filePath(QStringLiteral("a.db"));
    ASSERT_TRUE(cv::test::bancoSqliteDoServidor(caminho));
    auto d = cv::db::Database::open(QStringLiteral("sqlite:") + caminho);
    auto c = d->acquire();
    EXPECT_GT(c->scalar(QStringLiteral("SELECT COUNT(*) FROM Cheque")).toInt(), 0) << "a start's seeds are in";
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM FILIAL WHERE EnvioRemotoCte = 'SIM'")).toInt(), 0);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM FILIAL WHERE CertificadoDigitalCaminho LIKE '%certificado-demonstracao%'")).toInt(), 0);
}

// Without a usable folder (or with models switched off) the database is still made, the slow way.
TEST(ModeloSqlite, withoutAModelTheDatabaseIsBuiltDirectly)
{
    if (kPostgres)
        GTEST_SKIP() << "SQLite's models";
    Ambiente env{"CARROVELOX_TEST_TEMPLATES"};
    QTemporaryDir bancos;
    QFile arquivo(bancos.filePath(QStringLiteral("um-arquivo")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    for (const QString &pasta : {arquivo.fileName() + QStringLiteral("/modelos"), QStringLiteral("off")}) {
        qputenv("CARROVELOX_TEST_TEMPLATES", QFile::encodeName(pasta));
        const QString caminho = bancos.filePath(QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".db"));
        EXPECT_FALSE(cv::test::bancoSqliteNovo(caminho, true)) << pasta.toStdString();
        auto d = cv::db::Database::open(QStringLiteral("sqlite:") + caminho);
        auto c = d->acquire();
        EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM USUARIO")).toInt(), 4) << pasta.toStdString();
        EXPECT_TRUE(cv::db::applySchema(*c).isEmpty()) << pasta.toStdString();
    }
}

// A reused cluster: the models of an earlier schema go when a new one is made, and a model a
// build left half made is made again, never cloned. The test holds the models' lock all along,
// so no other test's model is made in between.
TEST(ModeloPostgres, modelsOfOtherKeysGoAndAHalfMadeOneIsMadeAgain)
{
    if (!kPostgres)
        GTEST_SKIP() << "PostgreSQL's models";
    CV_REQUIRE_POSTGRES();
    auto admin = cv::db::Database::open(cv::test::postgresUrl());
    auto c = admin->acquire();
    c->execScript(QStringLiteral("SELECT pg_advisory_lock(%1)").arg(cv::test::kTravaDosModelosPg));
    const QString velho = QStringLiteral("cvmodelo_00000000000000aa_d"), meio = QStringLiteral("cvmodelo_00000000000000bb_e");
    const QString clone = QStringLiteral("cvclonebb_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
    const auto existe = [&](const QString &nome) {
        return !c->scalar(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = :n"), {cv::data::Param{QStringLiteral("n"), nome}}).isNull();
    };
    const auto apaga = [&](const QString &nome) {
        if (!existe(nome))
            return;
        c->execScript(QStringLiteral("ALTER DATABASE %1 WITH IS_TEMPLATE false").arg(nome));
        c->execScript(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(nome));
    };
    apaga(velho);
    apaga(meio);
    c->execScript(QStringLiteral("CREATE DATABASE %1").arg(velho));
    c->execScript(QStringLiteral("ALTER DATABASE %1 WITH IS_TEMPLATE true ALLOW_CONNECTIONS false").arg(velho));
    c->execScript(QStringLiteral("CREATE DATABASE %1").arg(meio));   // empty, not marked: a build that died

    // this build's own model, which other tests clone meanwhile, never goes
    const QString daBuild = cv::test::modeloPostgres(*c, cv::test::chaveDoModelo(true), false);
    EXPECT_EQ(cv::test::modeloPostgres(*c, QStringLiteral("00000000000000bb"), false), meio);
    EXPECT_FALSE(existe(velho));
    EXPECT_TRUE(existe(meio));
    EXPECT_TRUE(existe(daBuild));
    c->execScript(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(clone, meio));
    {
        auto d = cv::db::Database::open(cv::test::urlNoCluster(clone));
        auto dc = d->acquire();
        EXPECT_GT(dc->scalar(QStringLiteral("SELECT COUNT(*) FROM SchemaVersao")).toInt(), 30);
        EXPECT_TRUE(cv::db::applySchema(*dc).isEmpty());
    }
    EXPECT_THROW(cv::test::modeloPostgres(*c, QStringLiteral("bb; DROP DATABASE postgres"), false), std::invalid_argument);

    cv::test::apagaBancoPostgres(clone);
    apaga(meio);
    c->execScript(QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(cv::test::kTravaDosModelosPg));
}

} // namespace
