/*
 * Picks the engine from the test environment, creates the database and leaves each test an open
 * Database with one acquired connection. The extra tables are made only when a test calls
 * createTestTables.
 */
#include "DbFixture.h"

#include "appserver/db/Schema.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/TestEnv.h"

namespace cv::db::test {

cv::data::Param P(const QString &name, const QVariant &value)
{
    return cv::data::Param{name, value};
}

Backend DbTest::backend() const
{
    return cv::test::onPostgres() ? Backend::PostgreSQL : Backend::SQLite;
}

void DbTest::SetUp()
{
    if (backend() == Backend::PostgreSQL) {
        // A skip here returns from this SetUp only and leaves conn unset, so a derived SetUp must
        // check IsSkipped() before touching it.
        CV_REQUIRE_POSTGRES();
        m_pgName = cv::test::bancoPostgresNovo(QStringLiteral("cvtest_"), false);
        url = cv::test::urlNoCluster(m_pgName);
    } else {
        ASSERT_TRUE(m_dir.isValid());
        cv::test::bancoSqliteNovo(m_dir.filePath(QStringLiteral("carrovelox.db")), false);
        url = QStringLiteral("sqlite:") + m_dir.filePath(QStringLiteral("carrovelox.db"));
    }
    db = Database::open(url);
    conn = db->acquire();
}

void DbTest::TearDown()
{
    // The connection goes first, then the Database: PostgreSQL refuses to drop a database that
    // still has sessions.
    conn = {};
    db.reset();
    if (!m_pgName.isEmpty())
        cv::test::apagaBancoPostgres(m_pgName);
}

void DbTest::createTestTables()
{
    // the sales orders' own Pedido and PedidoItem tables give way to the test pair of the same names
    conn->execScript(QStringLiteral("DROP TABLE IF EXISTS PedidoItem"));
    conn->execScript(QStringLiteral("DROP TABLE IF EXISTS Pedido"));
    // The check on Quantidade gives tests a row the engine itself refuses: 0 fails, 1 passes, and
    // a null passes too.
    execSchemaText(*conn, QStringLiteral(R"(
CREATE TABLE TesteTipos (
    Codigo AUTOINC,
    Nome VARCHAR(30) NOT NULL,
    Sigla CHAR(3),
    Valor NUMERIC(15,2),
    Peso NUMERIC(12,3),
    Fator DOUBLE,
    Quantidade INTEGER,
    Total BIGINT,
    Emissao DATE,
    Registro DATETIME,
    Observacao TEXT,
    Imagem BLOB,
    Ativo BOOLEAN
);
CREATE TABLE Pedido (
    Codigo AUTOINC,
    Descricao VARCHAR(30) NOT NULL
);
CREATE TABLE PedidoItem (
    Pedido INTEGER NOT NULL,
    Item INTEGER NOT NULL,
    Produto VARCHAR(20),
    Quantidade INTEGER,
    CONSTRAINT PK_PedidoItem PRIMARY KEY (Pedido, Item),
    CONSTRAINT CK_PedidoItem_Quantidade CHECK (Quantidade > 0)
);
)"));
}

} // namespace cv::db::test
