// The demo server after a day's work: the demo's invoices received (their instalments' bearers
// moved by the receipts), the server stopped and started again. Every module's seeds ran once and
// are marked: the start goes as the first one did and adds no row; a database seeded before the
// marks existed (the marks taken out) finds its seeds' rows, is marked and adds no row either.
#include "appserver/db/Database.h"
#include "billing/server/BaixaDeFatura.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;
using data::Param;

namespace {

const QDateTime Agora(QDate::currentDate(), QTime(17, 0));

QMap<QString, int> linhasPorTabela(db::Connection &c)
{
    const bool pg = c.backend() == db::Backend::PostgreSQL;
    const auto tabelas = c.query(pg ? QStringLiteral("select table_name from information_schema.tables where table_schema = current_schema() "
                                                     "and table_type = 'BASE TABLE'")
                                    : QStringLiteral("select name from sqlite_master where type = 'table' and name not like 'sqlite%'"));
    QMap<QString, int> contagem;
    for (const auto &t : tabelas.rows) {
        const QString nome = t.value(0).toString();
        contagem[nome.toLower()] = c.scalar(QStringLiteral("select count(*) from \"%1\"").arg(nome)).toInt();
    }
    return contagem;
}

// The clerk's day: every open instalment of the demo's invoices received in full at the bank
// bearer, as the receipt screen posts it.
int recebeAsFaturasDaDemo(db::Connection &c)
{
    const auto abertas = c.query(QStringLiteral("Select D.Empresa, D.Fatura, D.SerieDaFatura, D.Ordem, D.Saldo, F.Cnpj from "
                                                "CONTARECEBERDUPLICATA D join CONTARECEBER F on (F.Empresa=D.Empresa and F.Fatura=D.Fatura "
                                                "and F.SerieDaFatura=D.SerieDaFatura) where D.SituacaoDaDuplicata='ABERTA' and D.Saldo > 0"));
    int recebidas = 0;
    for (const auto &r : abertas.rows) {
        billing::server::PedidoDeBaixa p;
        p.chave = {r.value(0).toString(), r.value(1).toString(), r.value(2).toString()};
        p.ordem = r.value(3).toString();
        p.tipo = QStringLiteral("3");
        p.valor = r.value(4).toDouble();
        p.data = Agora;
        p.portador = QStringLiteral("002");
        p.cliente = r.value(5).toString();
        p.origem = QStringLiteral("M");
        try {
            db::Transaction tx(c);
            billing::server::baixaFatura(c, p, {QStringLiteral("MASTER"), QStringLiteral("01"), Agora});
            tx.commit();
            ++recebidas;
        } catch (const data::RemoteError &) {
            // an instalment the ledger refuses stays open, as it would for the clerk
        }
    }
    return recebidas;
}

void comparaContagens(const QMap<QString, int> &antes, const QMap<QString, int> &depois)
{
    for (auto it = depois.cbegin(); it != depois.cend(); ++it)
        EXPECT_EQ(it.value(), antes.value(it.key())) << it.key().toStdString();
}

} // namespace

TEST(DemoDepoisDeUmDia, theServerStartsAgainAndSeedsNothingTwice)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvdemodia_"};
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    test::ServerFixtureOptions opcoes = banco.opcoes;
    opcoes.contasPagasDaDemo = true;
    if (opcoes.databaseUrl.isEmpty())
        opcoes.databaseUrl = QStringLiteral("sqlite:") + pasta.filePath(QStringLiteral("Demo.db"));
    QMap<QString, int> depoisDoDia;
    {
        test::ServerFixture f(opcoes);
        auto c = f.connection();
        ASSERT_GT(c->scalar(QStringLiteral("Select Count(*) from SementeDaDemo")).toInt(), 0) << "the first start marks its seeds";
        ASSERT_GT(c->scalar(QStringLiteral("Select Count(*) from CONTARECEBERDUPLICATA where Portador='003'")).toInt(), 0);
        EXPECT_GT(recebeAsFaturasDaDemo(*c), 0);
        // the factoring bearer's instalments now sit at the bank that received them
        EXPECT_EQ(c->scalar(QStringLiteral("Select Count(*) from CONTARECEBERDUPLICATA where Portador='003'")).toInt(), 0);
        depoisDoDia = linhasPorTabela(*c);
    }
    opcoes.databasePrepared = true;
    {
        SCOPED_TRACE("started again");
        test::ServerFixture f(opcoes);
        auto c = f.connection();
        comparaContagens(depoisDoDia, linhasPorTabela(*c));
    }
    {
        SCOPED_TRACE("seeded before the marks");
        {
            auto service = db::Database::open(opcoes.databaseUrl);
            auto c = service->connect();
            c->exec(QStringLiteral("Delete from SementeDaDemo"));
        }
        test::ServerFixture f(opcoes);
        auto c = f.connection();
        comparaContagens(depoisDoDia, linhasPorTabela(*c));
    }
}
