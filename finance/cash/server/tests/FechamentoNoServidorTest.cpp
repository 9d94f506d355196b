// The cash closing through the wire and as a routine, on each engine: the first closing's zero
// pair, a negative balance carried in Debito, movements after the date left for the next closing,
// the refusals that write nothing, a failure on the last insert, and two sessions at once.
#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "appserver/db/tests/DbFixture.h"
#include "finance/cash/ConsultasDoCaixa.h"
#include "finance/cash/server/FechamentoDoCaixa.h"
#include "finance/cash/server/ProvedorDoCaixa.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "tests/support/RecusaDaGravacao.h"
#include "finance/server/ContasAPagar.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

using namespace cv;
using cv::db::test::P;
namespace fs = cv::finance::server;
namespace cx = cv::finance::caixa::server;

namespace {

const QDate kHoje(2026, 4, 15);
const QString kConta = QStringLiteral("0012");   // branch 01's cash account in the demo
const QString kFilial = QStringLiteral("01");

struct Saldo {
    QDate data;
    QString historico, ordem;
    QVariant debito, credito;
    QString controle;
};

class FechamentoNoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(QDateTime(kHoje, QTime(9, 0)));
        c = f->connection();
        semente = c->scalar(QStringLiteral("Select Count(*) from Caixa")).toInt();
    }
    void TearDown() override
    {
        c = {};
        f.reset();
    }
    // A movement through the cash book's routine, as a payment or a receipt writes it.
    void movimento(const QDate &d, double debito, double credito, const QString &conta = kConta)
    {
        fs::MovimentoDeCaixa m;
        m.contaCaixa = conta;
        m.filial = kFilial;
        m.data = d;
        m.debito = debito;
        m.credito = credito;
        m.historico = QStringLiteral("TESTE");
        db::Transaction tx(*c);
        fs::lancaNoCaixa(*c, m);
        tx.commit();
    }
    void fecha(const QDate &d)
    {
        f->socket(remote::identity::Faturamento).appServer().call(QLatin1String(cx::MetodoFechaCaixa), {kConta, kFilial, QVariant(d)});
    }
    QString recusa(const QDate &d)
    {
        try {
            fecha(d);
        } catch (const data::RemoteError &e) {
            return e.message();
        }
        return QStringLiteral("<aceito>");
    }
    QList<Saldo> saldos()
    {
        QList<Saldo> l;
        for (const data::Row &r : c->query(QStringLiteral("Select Data, Historico1, OrdemDeLancamento, Debito, Credito, Controle from Caixa "
                                                          "where ContaCaixa=:C and Historico1 like 'SALDO%' order by Data, Controle"),
                                           {P(QStringLiteral("C"), kConta)})
                                    .rows)
            l << Saldo{r.value(0).toDateTime().date(), r.value(1).toString().trimmed(), r.value(2).toString().trimmed(), r.value(3), r.value(4),
                       r.value(5).toString().trimmed()};
        return l;
    }
    // the rows this test wrote: the demo's own movements on other accounts stay out
    int linhas() { return c->scalar(QStringLiteral("Select Count(*) from Caixa")).toInt() - semente; }
    int semente = 0;
    // Each expected balance row: date, history, order, amount and whether it stands in Debito.
    struct Esperado { QDate data; const char *historico, *ordem; double valor; bool debito; };
    void confere(const QList<Esperado> &esperados)
    {
        const QList<Saldo> s = saldos();
        ASSERT_EQ(s.size(), esperados.size());
        for (qsizetype i = 0; i < s.size(); ++i) {
            SCOPED_TRACE(i);
            const Esperado &e = esperados[i];
            EXPECT_EQ(s[i].data, e.data);
            EXPECT_EQ(s[i].historico, QLatin1String(e.historico));
            EXPECT_EQ(s[i].ordem, QLatin1String(e.ordem));
            EXPECT_EQ(s[i].controle.size(), 12);
            if (e.debito) {
                EXPECT_TRUE(s[i].credito.isNull());
                EXPECT_DOUBLE_EQ(s[i].debito.toDouble(), e.valor);
            } else {
                EXPECT_TRUE(s[i].debito.isNull());
                ASSERT_FALSE(s[i].credito.isNull());
                EXPECT_DOUBLE_EQ(s[i].credito.toDouble(), e.valor);
            }
        }
    }
    // Makes the next insert of a carried-balance row after `d` fail on the database itself.
    void falhaNoSaldoAnteriorApos(const QDate &d)
    {
        const QString dia = d.toString(Qt::ISODate);
        if (test::onPostgres()) {
            c->exec(QStringLiteral("CREATE FUNCTION falha_caixa() RETURNS trigger AS $$ BEGIN IF NEW.OrdemDeLancamento = '000000' AND "
                                   "NEW.Data > '%1' THEN RAISE EXCEPTION 'falhou'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql")
                        .arg(dia));
            c->exec(QStringLiteral("CREATE TRIGGER falha BEFORE INSERT ON Caixa FOR EACH ROW EXECUTE FUNCTION falha_caixa()"));
        } else {
            c->exec(QStringLiteral("CREATE TRIGGER falha BEFORE INSERT ON Caixa WHEN NEW.OrdemDeLancamento = '000000' AND "
                                   "NEW.Data > '%1' BEGIN SELECT RAISE(ABORT, 'falhou'); END")
                        .arg(dia));
        }
    }

    test::BancoDoTeste banco{"cvfech_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
};

TEST_F(FechamentoNoServidor, OPrimeiroFechamentoComecaAntesDoPrimeiroMovimento)
{
    movimento(QDate(2026, 3, 10), 0, 100.0);
    movimento(QDate(2026, 3, 12), 30.0, 0);
    movimento(QDate(2026, 3, 20), 0, 50.0);   // after the closing date: left for the next one
    fecha(QDate(2026, 3, 15));
    confere({{QDate(2026, 3, 9), "SALDO", "999999", 0, false},
             {QDate(2026, 3, 10), "SALDO ANTERIOR", "000000", 0, false},
             {QDate(2026, 3, 15), "SALDO", "999999", 70.0, false},
             {QDate(2026, 3, 16), "SALDO ANTERIOR", "000000", 70.0, false}});
    fecha(QDate(2026, 3, 31));
    const QList<Saldo> s = saldos();
    ASSERT_EQ(s.size(), 6);
    EXPECT_DOUBLE_EQ(s[4].credito.toDouble(), 120.0);
    EXPECT_DOUBLE_EQ(s[5].credito.toDouble(), 120.0);
    EXPECT_EQ(s[5].data, QDate(2026, 4, 1));
    // the balance rows take the cash book's serials of the account, after the movements'
    QSet<QString> controles;
    for (const data::Row &r : c->query(QStringLiteral("Select Controle from Caixa where ContaCaixa='0012'")).rows)
        controles.insert(r.value(0).toString());
    EXPECT_EQ(controles.size(), 9);
}

TEST_F(FechamentoNoServidor, UmSaldoNegativoFicaEmDebitoEOProximoComecaDele)
{
    // the closing at 28/02 of 500.00, written with serials of its own before the counter knew them
    for (const auto &[controle, data, historico, ordem] :
         {std::tuple{"000000000001", QDate(2026, 2, 28), "SALDO", "999999"}, std::tuple{"000000000002", QDate(2026, 3, 1), "SALDO ANTERIOR", "000000"}})
        c->exec(QStringLiteral("Insert into Caixa (ContaCaixa, Filial, Controle, Historico1, Data, Credito, OrdemDeLancamento, Fechamento) "
                               "values ('0012', '01', :Controle, :H, :D, 500, :O, 'SIM')"),
                {P(QStringLiteral("Controle"), QLatin1String(controle)), P(QStringLiteral("H"), QLatin1String(historico)),
                 P(QStringLiteral("D"), QDateTime(data, QTime(0, 0))), P(QStringLiteral("O"), QLatin1String(ordem))});
    movimento(QDate(2026, 3, 5), 0, 200.0);
    movimento(QDate(2026, 3, 25), 900.0, 0);
    fecha(QDate(2026, 3, 31));
    confere({{QDate(2026, 2, 28), "SALDO", "999999", 500, false},
             {QDate(2026, 3, 1), "SALDO ANTERIOR", "000000", 500, false},
             {QDate(2026, 3, 31), "SALDO", "999999", -200.0, true},
             {QDate(2026, 4, 1), "SALDO ANTERIOR", "000000", -200.0, true}});
    fecha(QDate(2026, 4, 10));
    const QList<Saldo> s = saldos();
    ASSERT_EQ(s.size(), 6);
    EXPECT_DOUBLE_EQ(s[4].debito.toDouble(), -200.0);
    EXPECT_DOUBLE_EQ(s[5].debito.toDouble(), -200.0);
}

TEST_F(FechamentoNoServidor, OsFechamentosRecusadosNadaEscrevem)
{
    movimento(QDate(2026, 3, 10), 0, 100.0);
    fecha(QDate(2026, 3, 31));
    const int antes = linhas();
    for (const QDate &d : {QDate(2026, 3, 31), QDate(2026, 3, 20)}) {
        SCOPED_TRACE(d.toString().toStdString());
        EXPECT_EQ(recusa(d), QString::fromUtf8("Data de fechamento deve ser posterior ao último fechamento (31/03/2026)."));
    }
    EXPECT_EQ(linhas(), antes);
}

TEST_F(FechamentoNoServidor, UmaContaQueNaoECaixaDaFilialERecusada)
{
    try {
        f->socket(remote::identity::Faturamento)
            .appServer()
            .call(QLatin1String(cx::MetodoFechaCaixa), {QStringLiteral("0013"), kFilial, QVariant(QDate(2026, 4, 1))});
        ADD_FAILURE() << "closed branch 02's account as branch 01's";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("Conta 0013 não é uma conta CAIXA da filial 01."));
    }
    EXPECT_EQ(linhas(), 0);
}

TEST_F(FechamentoNoServidor, AbaixoDoNivel3SoOCaixaDaFilialDaSessao)
{
    const auto tenta = [&](const char *nivel, const QString &filial, const QString &conta) {
        try {
            db::Transaction tx(*c);
            cx::fechaCaixa(*c, {conta, filial, kHoje, kHoje, QLatin1String(nivel), kFilial});
            tx.commit();
            return true;
        } catch (const fs::ErroDoFinanceiro &) {
            return false;
        }
    };
    EXPECT_FALSE(tenta("2", QStringLiteral("02"), QStringLiteral("0013")));
    EXPECT_TRUE(tenta("2", kFilial, kConta));
    EXPECT_TRUE(tenta("3", QStringLiteral("02"), QStringLiteral("0013")));
}

TEST_F(FechamentoNoServidor, UmaFalhaNoUltimoInsertNadaDeixaEscrito)
{
    movimento(QDate(2026, 3, 10), 0, 100.0);
    falhaNoSaldoAnteriorApos(QDate(2026, 3, 10));
    const int antes = linhas();
    EXPECT_NE(recusa(QDate(2026, 3, 31)), QStringLiteral("<aceito>"));
    // not even the first closing's zero pair stays
    EXPECT_EQ(linhas(), antes);
    EXPECT_TRUE(saldos().isEmpty());
}

TEST_F(FechamentoNoServidor, DuasSessoesFechandoAMesmaContaEscrevemUmPar)
{
    movimento(QDate(2026, 3, 10), 0, 100.0);
    std::mutex m;
    int feitos = 0;
    QStringList recusas;
    const auto sessao = [&] {
        db::ConnectionHandle k = f->database().database().acquire();
        try {
            db::Transaction tx(*k);
            cx::fechaCaixa(*k, {kConta, kFilial, QDate(2026, 3, 31), kHoje, QStringLiteral("9"), kFilial});
            tx.commit();
            std::lock_guard<std::mutex> g(m);
            ++feitos;
        } catch (const fs::ErroDoFinanceiro &e) {
            std::lock_guard<std::mutex> g(m);
            recusas << e.mensagem();
        }
    };
    std::thread a(sessao), b(sessao);
    a.join();
    b.join();
    EXPECT_EQ(feitos, 1) << recusas.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(recusas.size(), 1);
    EXPECT_EQ(recusas[0], QString::fromUtf8("Data de fechamento deve ser posterior ao último fechamento (31/03/2026)."));
    EXPECT_EQ(saldos().size(), 4);
}

} // namespace

// The rows a closing wrote are the closing's: the cash book neither changes nor deletes them, and
// a movement typed or renamed to a balance history neither passes for one nor moves the last
// closing; the next closing starts from the balance the closing carried.
TEST_F(FechamentoNoServidor, OsSaldosDoFechamentoNaoMudamPeloCaixa)
{
    movimento(QDate(2026, 3, 10), 570.50, 0);
    fecha(QDate(2026, 3, 31));
    data::ClientDataSet ds;
    ds.setRemoteServer(&f->broker(remote::identity::Faturamento));
    ds.setProviderName(QLatin1String(finance::caixa::consultas::ProviderCaixa));
    ds.setCommandText(QLatin1String(finance::caixa::consultas::MovimentoDoCaixa) + QStringLiteral(" where C.ContaCaixa='0012' Order by C.Data, C.Controle"));
    ds.open();
    const auto vaiPara = [&ds](const char *historico, QDate dia) {
        for (ds.first(); !ds.eof(); ds.next())
            if (ds.fieldByName(QStringLiteral("Historico1"))->asString().trimmed() == QLatin1String(historico)
                && ds.fieldByName(QStringLiteral("Data"))->value().toDateTime().date() == dia)
                return true;
        return false;
    };
    const QString sistema = QString::fromUtf8(cx::MensagemSistema), historico = QString::fromUtf8(cx::MensagemHistorico);
    // the carried balance rewritten, then deleted
    ASSERT_TRUE(vaiPara("SALDO ANTERIOR", QDate(2026, 4, 1)));
    ds.edit();
    ds.fieldByName(QStringLiteral("Debito"))->setValue(QVariant());
    ds.fieldByName(QStringLiteral("Credito"))->setValue(99999.0);
    ds.post();
    EXPECT_EQ(test::recusaDaGravacao(ds), sistema);
    ds.cancelUpdates();
    ASSERT_TRUE(vaiPara("SALDO", QDate(2026, 3, 31)));
    ds.remove();
    EXPECT_EQ(test::recusaDaGravacao(ds), sistema);
    ds.cancelUpdates();
    // nor is the mark taken off a closing's row
    ASSERT_TRUE(vaiPara("SALDO", QDate(2026, 3, 31)));
    ds.edit();
    ds.fieldByName(QStringLiteral("Fechamento"))->setValue(QVariant());
    ds.post();
    EXPECT_FALSE(test::recusaDaGravacao(ds).isEmpty());
    ds.cancelUpdates();
    // a movement with a balance history, typed or renamed to it
    const auto novo = [&](const char *hist, QDate dia) {
        ds.append();
        ds.fieldByName(QStringLiteral("ContaCaixa"))->setValue(kConta);
        ds.fieldByName(QStringLiteral("Filial"))->setValue(kFilial);
        ds.fieldByName(QStringLiteral("Controle"))->setValue(QStringLiteral("0"));   // the server numbers it
        ds.fieldByName(QStringLiteral("Data"))->setValue(QDateTime(dia, QTime(0, 0)));
        ds.fieldByName(QStringLiteral("Historico1"))->setValue(QLatin1String(hist));
        ds.fieldByName(QStringLiteral("Credito"))->setValue(10.0);
        ds.post();
        return test::recusaDaGravacao(ds);
    };
    EXPECT_EQ(novo("saldo", QDate(2026, 4, 10)), historico);
    ds.cancelUpdates();
    // movements of the closed days stay open to entry, and are not renamed to a balance either
    EXPECT_EQ(novo("DESPESA", QDate(2026, 3, 20)), QString());
    ds.close();
    ds.open();
    ASSERT_TRUE(vaiPara("DESPESA", QDate(2026, 3, 20)));
    ds.edit();
    ds.fieldByName(QStringLiteral("Historico1"))->setValue(QStringLiteral("SALDO ANTERIOR"));
    ds.post();
    EXPECT_EQ(test::recusaDaGravacao(ds), historico);
    ds.cancelUpdates();
    EXPECT_EQ(c->scalar(QStringLiteral("Select Count(*) from Caixa where ContaCaixa='0012' and Historico1 like 'SALDO%'")).toInt(), 4);

    // the next closing starts from the balance the closing carried
    movimento(QDate(2026, 4, 5), 0, 100.0);
    fecha(QDate(2026, 4, 10));
    const QList<Saldo> s = saldos();
    ASSERT_EQ(s.size(), 6);
    EXPECT_EQ(s[4].data, QDate(2026, 4, 10));
    EXPECT_DOUBLE_EQ(s[4].debito.toDouble(), -470.50);   // -570.50 carried, 100.00 in
    EXPECT_EQ(c->scalar(QStringLiteral("Select Count(*) from Caixa where ContaCaixa='0012' and Fechamento='SIM'")).toInt(), 6);
}
