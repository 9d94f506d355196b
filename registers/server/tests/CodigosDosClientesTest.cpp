// The renumbering of the client codes on each engine: the count goes on above the highest
// numeric code whatever text codes lie beside it, and codes that would pass twelve digits stop it
// before anything is written.
#include "appserver/db/Database.h"
#include "appserver/DbService.h"
#include "registers/server/ServidorClientes.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <thread>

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
        // a register that never handed a code out (the demo's seeds gave some)
        db->exec(QStringLiteral("DELETE FROM Numeracao WHERE Nome='CodigoDoCliente'"));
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

// The exports' codes: only a blank code is filled, from the counter, and the register's codes
// stay unique whoever asks at the same moment.
TEST_F(CodigosDosClientes, theExportsGiveCodesOnlyToClientsWithoutOne)
{
    db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, CodigoDoCliente) VALUES ('11.111.111/0001-91', NULL), "
                            "('22.222.222/0001-00', '   '), ('33.445.566/0001-86', NULL)"));
    remote::AppServer s = f->socket(remote::identity::Comercial).appServer();
    // an empty register starts at 1; the CNPJs in the screen's order, an unknown one passed over
    const QVariant r = s.call(QStringLiteral("AtribuiCodigosDeClientes"),
                              {"33.445.566/0001-86", "99.999.999/0001-99", "11.111.111/0001-91"});
    const data::DataPacket dados = r.value<data::DataPacket>();
    ASSERT_EQ(dados.rows.size(), 2);
    EXPECT_EQ(dados.rows[0].value(1).toString(), QStringLiteral("000000000001"));
    EXPECT_EQ(dados.rows[1].value(1).toString(), QStringLiteral("000000000002"));
    // a client coded meanwhile keeps its code; the blank one gets the next
    s.call(QStringLiteral("AtribuiCodigosDeClientes"), {"33.445.566/0001-86", "22.222.222/0001-00"});
    EXPECT_EQ(codigos(), (QStringList{"11.111.111/0001-91=000000000002", "22.222.222/0001-00=000000000003",
                                      "33.445.566/0001-86=000000000001"}));
    // a code typed by hand outside the counter is passed over, and a delta may not type one
    db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, CodigoDoCliente) VALUES ('44.444.444/0001-44', '000000000004'), "
                            "('55.555.555/0001-55', NULL)"));
    s.call(QStringLiteral("AtribuiCodigosDeClientes"), {"55.555.555/0001-55"});
    EXPECT_TRUE(codigos().contains(QStringLiteral("55.555.555/0001-55=000000000005")));
}

TEST_F(CodigosDosClientes, twoWorkstationsAtOnceGetDistinctConsecutiveCodes)
{
    QStringList primeira, segunda;
    for (int i = 0; i < 6; ++i) {
        const QString cnpj = QStringLiteral("%1.111.111/0001-91").arg(10 + i);
        db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj) VALUES (:C)"), {data::Param{QStringLiteral("C"), cnpj}});
        (i % 2 ? segunda : primeira) << cnpj;
    }
    auto estacao = [&](const QStringList &cnpjs) {
        auto c = f->database().database().acquire();
        db::Transaction tx(*c);
        registers::server::AtribuiCodigosDeClientes(*c, cnpjs);
        tx.commit();
    };
    std::thread a(estacao, primeira), b(estacao, segunda);
    a.join();
    b.join();
    QStringList dados;
    for (const data::Row &r : db->query(QStringLiteral("SELECT CodigoDoCliente FROM CLIENTE ORDER BY CodigoDoCliente")).rows)
        dados << r.value(0).toString().trimmed();
    QStringList esperados;
    for (int i = 1; i <= 6; ++i)
        esperados << QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0'));
    EXPECT_EQ(dados, esperados);
}

// The codes stay the server's: a user whose profiles do not list a screen that gives them is
// refused.
TEST(CodigosDosClientesSemDireito, theScreensMenuRowIsRequired)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvcodclid_"};
    test::ServerFixtureOptions opcoes = banco.opcoes;
    opcoes.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(opcoes);
    auto c = f.connection();
    c->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj) VALUES ('77.777.777/0001-77')"));
    EXPECT_THROW(f.socket(remote::identity::Comercial).appServer().call(QStringLiteral("AtribuiCodigosDeClientes"), {"77.777.777/0001-77"}),
                 data::RemoteError);
    EXPECT_TRUE(c->scalar(QStringLiteral("SELECT CodigoDoCliente FROM CLIENTE WHERE Cnpj='77.777.777/0001-77'")).toString().trimmed().isEmpty());
}

} // namespace
