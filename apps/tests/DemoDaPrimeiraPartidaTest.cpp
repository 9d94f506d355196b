#include "appserver/db/Database.h"
#include "appserver/db/SementeDaDemo.h"
#include "tests/support/ServerFixture.h"

#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;

namespace {

QMap<QString, int> linhasPorTabela(db::Connection &c)
{
    QMap<QString, int> contagem;
    const auto tabelas = c.query(QStringLiteral("select name from sqlite_master where type = 'table' and name not like 'sqlite%'"));
    for (const auto &t : tabelas.rows) {
        const QString nome = t.value(0).toString();
        contagem[nome] = c.scalar(QStringLiteral("select count(*) from \"%1\"").arg(nome)).toInt();
    }
    return contagem;
}

} // namespace

// A clerk's demo is whole from its first start: a second start of the server over the same
// database seeds nothing the first did not (a seed that waits for another module's rows must
// run after that module, not on the next start).
TEST(DemoDaPrimeiraPartida, aSecondStartOfTheServerAddsNoRowToAnyTable)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString url = QStringLiteral("sqlite:") + pasta.filePath(QStringLiteral("Demo.db"));
    QMap<QString, int> primeira;
    {
        test::ServerFixture f({.databaseUrl = url, .contasPagasDaDemo = true});
        auto c = f.connection();
        primeira = linhasPorTabela(*c);
    }
    ASSERT_GT(primeira.value(QStringLiteral("Cheque")), 0) << "the demo's cheques are seeded on the first start";
    ASSERT_GT(primeira.value(QStringLiteral("ChequeTaloes")), 0);
    test::ServerFixture f({.databaseUrl = url, .databasePrepared = true, .contasPagasDaDemo = true});
    auto c = f.connection();
    const QMap<QString, int> segunda = linhasPorTabela(*c);
    for (auto it = segunda.cbegin(); it != segunda.cend(); ++it)
        EXPECT_EQ(it.value(), primeira.value(it.key())) << it.key().toStdString();
}

// Every menu row a module seeds has an Id of its own: a row whose Id another module took first
// would never reach the menu.
TEST(DemoDaPrimeiraPartida, noTwoModulesSeedOneMenuIdForDifferentScreens)
{
    test::ServerFixture f;
    ASSERT_GT(f.connection()->scalar(QStringLiteral("Select count(*) from Menu")).toInt(), 100);
    const QStringList conflitos = db::conflitosDoMenu();
    EXPECT_TRUE(conflitos.isEmpty()) << conflitos.join(u'\n').toStdString();
}
