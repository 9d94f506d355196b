// The renumbering of the client codes on each engine: the count goes on above the highest
// numeric code whatever text codes lie beside it, and codes that would pass twelve digits stop it
// before anything is written.
#include "appserver/db/Database.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;

namespace {

class CodigosDosClientes : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        db->exec(QStringLiteral("DELETE FROM CLIENTE"));
    }
    void TearDown() override
    {
        db = {};
        f.reset();
    }
    QStringList codigos()
    {
        QStringList l;
        for (const data::Row &r : db->query(QStringLiteral("SELECT Cnpj, CodigoDoCliente FROM CLIENTE ORDER BY Cnpj")).rows)
            l << r.value(0).toString().trimmed() + QLatin1Char('=') + r.value(1).toString().trimmed();
        return l;
    }

    test::BancoDoTeste banco{"cvcodcli_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

TEST_F(CodigosDosClientes, theCountGoesOnAboveTheHighestNumericCode)
{
    struct Caso {
        const char *nome;
        QStringList codigos;   // of the three clients, in key order; empty: none
        int primeiro;          // the first code handed out
    };
    const Caso casos[] = {
        {"no codes", {QString(), QString(), QString()}, 1},
        {"numeric codes", {"000000000007", "000000000012", QString()}, 13},
        {"a code with letters beside them", {"000000000007", "ABC", "000000000012"}, 13},
        {"only codes with letters", {"CLI-01", "X", QString()}, 1},
        {"a code of digits and blanks", {"12", "1A2", " 00000000040"}, 41},
    };
    const QStringList cnpjs{"11.111.111/0001-91", "22.222.222/0001-00", "33.445.566/0001-86"};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        db->exec(QStringLiteral("DELETE FROM CLIENTE"));
        for (int i = 0; i < 3; ++i)
            db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, CodigoDoCliente) VALUES (:C, :K)"),
                     {data::Param{QStringLiteral("C"), cnpjs[i]},
                      data::Param{QStringLiteral("K"), c.codigos[i].isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(c.codigos[i])}});
        EXPECT_EQ(f->socket(remote::identity::Comercial).appServer().call(QStringLiteral("RenumerarCodigosClientes")).toInt(), 3);
        QStringList esperados;
        for (int i = 0; i < 3; ++i)
            esperados << cnpjs[i] + QLatin1Char('=') + QStringLiteral("%1").arg(c.primeiro + i, 12, 10, QLatin1Char('0'));
        EXPECT_EQ(codigos(), esperados);
    }
}

TEST_F(CodigosDosClientes, codesPastTwelveDigitsAreRefusedAndNothingChanges)
{
    db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, CodigoDoCliente) VALUES ('11.111.111/0001-91', '999999999998'), "
                            "('22.222.222/0001-00', 'ABC'), ('33.445.566/0001-86', NULL)"));
    const QStringList antes = codigos();
    EXPECT_THROW(f->socket(remote::identity::Comercial).appServer().call(QStringLiteral("RenumerarCodigosClientes")), data::RemoteError);
    EXPECT_EQ(codigos(), antes);
}

} // namespace
