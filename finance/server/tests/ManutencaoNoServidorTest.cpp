// The corrections of a payable through the wire, on each engine: what each one writes (postings,
// statuses, balances, the cash book and its history line), the refusals that answer False with a
// reason and leave every table as it was, the right they need, and a discount racing a payment.
#include "appserver/db/Database.h"
#include "appserver/db/tests/DbFixture.h"
#include "finance/server/ContasAPagar.h"
#include "finance/server/Manutencao.h"
#include "finance/server/tests/ListaDoTeste.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <thread>

using namespace cv;
using cv::db::test::P;
namespace fs = cv::finance::server;
using data::FieldType;

namespace {

// Drives the corrections of payables through a socket client and then reads the tables directly to
// see what was written. The fixture creates and pays payables straight through the finance
// functions, sends the correction as a remote call, and queries the result over the connection it
// keeps. Two tables of cases do most of the work: one of accepted corrections, one of refusals,
// where a dump of the tables taken before the call must equal one taken after. Separate tests
// cover removing a whole payable, editing a history line through the provider, a user without the
// right, and two threads competing for one balance.
const QDate kHoje(2026, 12, 18);
const QString kFilial = QStringLiteral("01");

data::DataPacket listaDePagamento(const QString &controle, const QString &ordem, double principal)
{
    return fs::teste::listaDePagamento(kFilial, controle, ordem, principal);
}

// What a remote call answered: its Boolean result and the reason that came back through the
// reference argument.
struct Resposta {
    bool ok = false;
    QString motivo;
};

class ManutencaoNoServidor : public ::testing::Test {
public:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        // The clock is fixed because settlement dates and the end of the history lines come from
        // it: the cases expect "18/12/2026 09:00:00" to the second.
        f->setClock(QDateTime(kHoje, QTime(9, 0)));
        c = f->connection();
    }

    // A payable of `parcelas` instalments of 100.00 each, bought 10 days ago, due from in 10
    // days, 30 days apart; the system's when `sistema`.
    QString conta(int parcelas, bool sistema = false)
    {
        // The value is the total, so three instalments make a purchase of 300.00. Bought on
        // 08/12/2026 and first due on 28/12/2026, which are the dates the due-date and issue-date
        // cases measure against.
        fs::NovaContaPagar n;
        n.filialLancamento = n.filial = kFilial;
        n.tipoDeConta = QStringLiteral("BOLETO");
        n.chave = QStringLiteral("777");
        n.fornecedor = QStringLiteral("45.678.901/0001-75");
        n.diversos = QStringLiteral("PAPELARIA CENTRAL LTDA");
        n.valor = 100.0 * parcelas;
        n.parcelas = parcelas;
        n.primeiroVencimento = kHoje.addDays(10);
        n.dataDaCompra = QDateTime(kHoje.addDays(-10), QTime(0, 0));
        n.conta = QStringLiteral("0003");
        n.centroDeCusto = QStringLiteral("0003");
        db::Transaction tx(*c);
        const QString controle = fs::geraContaPagar(*c, n, QDateTime(kHoje.addDays(-10), QTime(8, 0)));
        // A manual payable is the generated one with its system mark turned to NAO. Removal and
        // the change of issue date depend on this mark, so the cases choose it on purpose. It
        // happens in the same transaction as the creation.
        if (!sistema)
            c->exec(QStringLiteral("UPDATE ContaPagar SET LancadoPeloSistema='NAO' WHERE Controle=:C"), {P(QStringLiteral("C"), controle)});
        tx.commit();
        return controle;
    }
    // Pays in money at branch 01's cash account.
    void paga(const QString &controle, const char *ordem, double valor)
    {
        // The order must be written as the payable numbers it, "001/001" for a single instalment
        // but "002/003" for the second of three. The payment is committed before returning, so the
        // correction that follows finds it done.
        fs::Pagamento p;
        p.forma = QLatin1String(fs::FormaDinheiro);
        p.data = p.hoje = kHoje;
        p.lista = listaDePagamento(controle, QLatin1String(ordem), valor);
        p.filial = kFilial;
        p.usuario = QStringLiteral("MARIA");
        db::Transaction tx(*c);
        fs::pagaContas(*c, p);
        tx.commit();
    }
    // Callers pass the method's arguments without the reason, which is added here as the last one,
    // by reference. After the call it holds the text the server gave, ready for the tests to
    // compare or print.
    Resposta chama(const char *metodo, QList<QVariant> args)
    {
        Resposta r;
        QList<remote::Arg> a;
        for (const QVariant &v : args)
            a << remote::Arg(v);
        a << remote::Arg::ref(r.motivo);
        r.ok = f->socket(remote::identity::Faturamento).appServer().call(QLatin1String(metodo), a).toBool();
        return r;
    }

    // These three helpers read the first value of a query as text, number or count. The SQL must
    // use :C for the control number, the one parameter bound here.
    QString texto(const QString &sql, const QString &controle) { return c->scalar(sql, {P(QStringLiteral("C"), controle)}).toString().trimmed(); }
    double valor(const QString &sql, const QString &controle) { return c->scalar(sql, {P(QStringLiteral("C"), controle)}).toDouble(); }
    // Shares its name with the method that creates a payable; the argument types choose between
    // them. conta(2) creates one with two instalments, conta(sql, controle) counts rows.
    int conta(const QString &sql, const QString &controle) { return c->scalar(sql, {P(QStringLiteral("C"), controle)}).toInt(); }
    // The default order fits a payable of one instalment. For payables with more, the caller must
    // name the order, such as "002/003", because "001/001" does not exist there.
    QString situacao(const QString &controle, const char *ordem = "001/001")
    {
        return texto(QStringLiteral("SELECT SituacaoDaDuplicata FROM ContaPagarDuplicata WHERE Controle=:C AND Ordem='%1'").arg(QLatin1String(ordem)), controle);
    }
    double saldo(const QString &controle, const char *ordem = "001/001")
    {
        return valor(QStringLiteral("SELECT Saldo FROM ContaPagarDuplicata WHERE Controle=:C AND Ordem='%1'").arg(QLatin1String(ordem)), controle);
    }
    // "Codigo D/C" of each posting of the instalment, in order; "*" marks a reversed one.
    QStringList lancamentos(const QString &controle, const char *ordem = "001/001")
    {
        // An entry reads sequence, posting code, debit/credit: "002 002 0.00/40.00*" is the second
        // posting, code 002, a credit of 40.00 that has been reversed.
        QStringList r;
        for (const data::Row &l : c->query(QStringLiteral("SELECT Sequencia, CodigoDeLancamento, Debito, Credito, Estornado FROM ContaPagarDuplicataCC "
                                                          "WHERE Controle=:C AND Ordem=:O ORDER BY Sequencia"),
                                           {P(QStringLiteral("C"), controle), P(QStringLiteral("O"), QLatin1String(ordem))})
                                    .rows)
            r << QStringLiteral("%1 %2 %3/%4%5")
                     .arg(l.value(0).toString().trimmed(), l.value(1).toString().trimmed())
                     .arg(l.value(2).toDouble(), 0, 'f', 2)
                     .arg(l.value(3).toDouble(), 0, 'f', 2)
                     .arg(l.value(4).toString().trimmed() == QLatin1String("SIM") ? QStringLiteral("*") : QString());
        return r;
    }
    // Every row of the payables tables and the cash book, to prove a refusal wrote nothing.
    QStringList retrato()
    {
        // Table names cannot be bound as parameters, so they are put into the SQL from this fixed
        // list. A table that a correction starts writing to must be added here, or the refusal
        // test would not notice a change in it.
        QStringList r;
        for (const char *t : {"ContaPagar", "ContaPagarDuplicata", "ContaPagarDuplicataCC", "ContaPagarObservacao", "ContaPagarCentroDeCusto",
                              "Caixa", "CaixaCentroDeCusto"}) {
            const data::DataPacket p = c->query(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(t)));
            QStringList linhas;
            for (const data::Row &l : p.rows) {
                QStringList v;
                for (const QVariant &x : l)
                    v << x.toString().trimmed();
                linhas << v.join(QLatin1Char('|'));
            }
            // The query has no ORDER BY, so the engine may return rows in a different order each
            // time. Sorting the lines makes two dumps equal whenever the rows are equal.
            linhas.sort();
            r << QLatin1String(t) + QLatin1Char(':') + linhas.join(QLatin1Char(';'));
        }
        return r;
    }
    QString ultimoHistorico(const QString &controle)
    {
        // The highest line number comes first, so the first row is the latest entry. With no
        // history the result is an empty string.
        const data::DataPacket p = c->query(QStringLiteral("SELECT Linha, Observacao, Sistema FROM ContaPagarObservacao WHERE Controle=:C ORDER BY Linha DESC"),
                                            {P(QStringLiteral("C"), controle)});
        if (p.rows.isEmpty())
            return {};
        const data::Row &l = p.rows.first();
        // Returned as line, system mark, text, which is not the column order of the query: "001
        // SIM DESCONTO DE ...". The tests check the start and the end of this string.
        return l.value(0).toString().trimmed() + QLatin1Char(' ') + l.value(2).toString().trimmed() + QLatin1Char(' ') + l.value(1).toString().trimmed();
    }
    // The cash book's movements of the payable: "account D/C".
    QStringList caixa(const QString &controle)
    {
        // Ordered by the cash book's own control number, so a payment is listed before the
        // reversal that gives the money back.
        QStringList r;
        for (const data::Row &l : c->query(QStringLiteral("SELECT ContaCaixa, Debito, Credito FROM Caixa WHERE CPControle=:C ORDER BY Controle"),
                                           {P(QStringLiteral("C"), controle)})
                                    .rows)
            r << QStringLiteral("%1 %2/%3").arg(l.value(0).toString().trimmed()).arg(l.value(1).toDouble(), 0, 'f', 2).arg(l.value(2).toDouble(), 0, 'f', 2);
        return r;
    }
    // Turns a date into the day count from 30/12/1899, the zero day of OLE and Delphi dates:
    // 18/12/2026 goes over the wire as 46374.0. It is static so that the case lambdas can call it
    // without an object.
    static QVariant diaEmNumero(const QDate &d) { return double(QDate(1899, 12, 30).daysTo(d)); }

    // Members are destroyed in reverse order: the connection is released first, then the server
    // goes, and the test database last. Reordering them would take the database away while the
    // others still use it.
    test::BancoDoTeste banco{"cvmcp_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
};

TEST_F(ManutencaoNoServidor, CadaCorrecaoGravaOQueSuaRegraDiz)
{
    // One accepted correction: the payable to create, what to do to it first, the call, and the
    // checks on its result. The functions receive the fixture and the control number, since the
    // payable does not exist until the loop reaches the case.
    struct Caso {
        const char *nome;
        int parcelas;
        bool sistema;
        std::function<void(ManutencaoNoServidor &, const QString &)> prepara;
        std::function<Resposta(ManutencaoNoServidor &, const QString &)> chama;
        std::function<void(ManutencaoNoServidor &, const QString &)> confere;
        const char *historico;   // part of the history line written
    };
    // For cases that need nothing done between creating the payable and correcting it.
    const auto sem = [](ManutencaoNoServidor &, const QString &) {};
    const Caso casos[] = {
        {"um desconto parcial numa conta do sistema", 1, true, sem,
         [](auto &t, const QString &k) { return t.chama("DescontoCP", {kFilial, k, QStringLiteral("001/001"), QStringLiteral("X"), 10.0}); },
         [](auto &t, const QString &k) {
             // Posting 001 is the opening debit of the instalment. The discount adds a credit
             // under code 004 and leaves the first posting alone, so the balance is 100.00 - 10.00
             // = 90.00 and the instalment stays open.
             EXPECT_EQ(t.lancamentos(k), (QStringList{QStringLiteral("001 001 100.00/0.00"), QStringLiteral("002 004 0.00/10.00")}));
             EXPECT_DOUBLE_EQ(t.saldo(k), 90.0);
             EXPECT_DOUBLE_EQ(t.valor(QStringLiteral("SELECT Desconto FROM ContaPagarDuplicata WHERE Controle=:C"), k), 10.0);
             EXPECT_EQ(t.situacao(k), QStringLiteral("ABERTA"));
         },
         "DESCONTO DE R$ 10,00 NA PARCELA 001/001"},
        {"um desconto igual ao saldo liquida a parcela", 1, false, sem,
         [](auto &t, const QString &k) { return t.chama("DescontoCP", {kFilial, k, QStringLiteral("001/001"), QStringLiteral("X"), 100.0}); },
         [](auto &t, const QString &k) {
             // A discount can settle an instalment without any payment: 100.00 - 100.00 leaves
             // zero, and the status changes with it.
             EXPECT_EQ(t.situacao(k), QStringLiteral("LIQUIDADA"));
             EXPECT_DOUBLE_EQ(t.saldo(k), 0.0);
             // The settlement date comes from the fixed server clock, as the call sends no date.
             EXPECT_EQ(t.c->scalar(QStringLiteral("SELECT DataDaLiquidacao FROM ContaPagarDuplicata WHERE Controle=:C"), {P(QStringLiteral("C"), k)})
                           .toDateTime()
                           .date(),
                       kHoje);
         },
         "DESCONTO DE R$ 100,00"},
        {"um novo vencimento numa conta do sistema, em número", 1, true, sem,
         [](auto &t, const QString &k) {
             // Forty days after 18/12/2026 is 27/01/2027, sent as 46414.0. A payable of the system
             // accepts a new due date, though it refuses a new issue date.
             return t.chama("AlterarVencimentoCP", {kFilial, k, QStringLiteral("001/001"), QStringLiteral("X"), diaEmNumero(kHoje.addDays(40))});
         },
         [](auto &t, const QString &k) {
             EXPECT_EQ(t.c->scalar(QStringLiteral("SELECT Vencimento FROM ContaPagarDuplicata WHERE Controle=:C"), {P(QStringLiteral("C"), k)})
                           .toDateTime()
                           .date(),
                       kHoje.addDays(40));
         },
         "VENCIMENTO DE 28/12/2026 PARA 27/01/2027"},
        {"uma emissão igual ao vencimento", 1, false, sem,
         [](auto &t, const QString &k) {
             // The limit itself is accepted: the instalment is due on 28/12/2026 and the issue
             // date may fall on that same day. One day more is among the refusals below.
             return t.chama("AlterarEmissaoCP", {kFilial, k, QStringLiteral("001/001"), QStringLiteral("X"), diaEmNumero(kHoje.addDays(10))});
         },
         [](auto &t, const QString &k) {
             // The issue date belongs to the payable, not to the instalment named in the call, so
             // it is read from ContaPagar.
             EXPECT_EQ(t.c->scalar(QStringLiteral("SELECT DataDaCompra FROM ContaPagar WHERE Controle=:C"), {P(QStringLiteral("C"), k)}).toDateTime().date(),
                       kHoje.addDays(10));
         },
         "PARA 28/12/2026"},
        {"o estorno de um pagamento parcial reabre o saldo e devolve ao caixa", 1, true,
         [](auto &t, const QString &k) { t.paga(k, "001/001", 40.0); },
         [](auto &t, const QString &k) {
             // "002" is the sequence of the posting to reverse. The opening debit took 001, so the
             // payment made in the preparation is 002.
             return t.chama("EstornoLancamentoCP", {kFilial, k, QStringLiteral("001/001"), QStringLiteral("002"), QStringLiteral("X"), kFilial});
         },
         [](auto &t, const QString &k) {
             // A reversal deletes nothing. The payment stays, marked as reversed, and a debit of
             // the same amount is added under code 005, so the balance goes from 100.00 to 60.00
             // and back to 100.00.
             EXPECT_EQ(t.lancamentos(k), (QStringList{QStringLiteral("001 001 100.00/0.00"), QStringLiteral("002 002 0.00/40.00*"),
                                                      QStringLiteral("003 005 40.00/0.00")}));
             EXPECT_DOUBLE_EQ(t.saldo(k), 100.0);
             // The partial payment is also kept as an advance on the instalment, and that must
             // return to zero along with the balance.
             EXPECT_DOUBLE_EQ(t.valor(QStringLiteral("SELECT Adiantamento FROM ContaPagarDuplicata WHERE Controle=:C"), k), 0.0);
             // The cash book is corrected the same way, by a second movement on the same account
             // with the sides swapped, so the two cancel out.
             EXPECT_EQ(t.caixa(k), (QStringList{QStringLiteral("0012 40.00/0.00"), QStringLiteral("0012 0.00/40.00")}));
         },
         "ESTORNO DO LANCAMENTO 002"},
        {"a forma do cheque reabre uma parcela liquidada", 1, false,
         [](auto &t, const QString &k) { t.paga(k, "001/001", 100.0); },
         [](auto &t, const QString &k) {
             // The extra "CANCELAR" at the end is what lets the reversal reach a settled
             // instalment. The same call without it is refused in the other table of cases.
             return t.chama("EstornoLancamentoCP",
                            {kFilial, k, QStringLiteral("001/001"), QStringLiteral("002"), QStringLiteral("X"), kFilial, QStringLiteral("CANCELAR")});
         },
         [](auto &t, const QString &k) {
             EXPECT_EQ(t.situacao(k), QStringLiteral("ABERTA"));
             EXPECT_DOUBLE_EQ(t.saldo(k), 100.0);
             // Reopening must also clear the settlement date; an open instalment that kept one
             // would still look paid to whatever reads that column.
             EXPECT_TRUE(t.c->scalar(QStringLiteral("SELECT DataDaLiquidacao FROM ContaPagarDuplicata WHERE Controle=:C"), {P(QStringLiteral("C"), k)}).isNull());
             EXPECT_EQ(t.caixa(k), (QStringList{QStringLiteral("0012 100.00/0.00"), QStringLiteral("0012 0.00/100.00")}));
         },
         "ESTORNO DO LANCAMENTO 002"},
        {"re-ativar a conta paga de uma parcela, do sistema", 1, true,
         [](auto &t, const QString &k) { t.paga(k, "001/001", 100.0); },
         [](auto &t, const QString &k) { return t.chama("ReAtivarConta", {kFilial, k, QStringLiteral("001/001"), 100.0, QStringLiteral("X")}); },
         [](auto &t, const QString &k) {
             // ReAtivarConta takes the amount before the "X", while ReAtivarParcelaCP takes it
             // after. The arguments go by position, so the two lists cannot be swapped.
             EXPECT_EQ(t.situacao(k), QStringLiteral("ABERTA"));
             EXPECT_DOUBLE_EQ(t.saldo(k), 100.0);
             // Two movements: the payment and the one that takes it back.
             EXPECT_EQ(t.caixa(k).size(), 2);
         },
         "CONTA RE-ATIVADA"},
        {"re-ativar uma parcela de três", 3, false,
         [](auto &t, const QString &k) { t.paga(k, "002/003", 100.0); },
         [](auto &t, const QString &k) { return t.chama("ReAtivarParcelaCP", {kFilial, k, QStringLiteral("002/003"), QStringLiteral("X"), 100.0}); },
         [](auto &t, const QString &k) {
             // Just the second instalment was paid, so the other two are open throughout and the
             // call has to reach the one it names.
             EXPECT_EQ(t.situacao(k, "002/003"), QStringLiteral("ABERTA"));
             EXPECT_DOUBLE_EQ(t.saldo(k, "002/003"), 100.0);
         },
         "PARCELA 002/003 RE-ATIVADA"},
        {"desativar cancela só as abertas, numa conta do sistema", 3, true,
         [](auto &t, const QString &k) { t.paga(k, "001/003", 100.0); },
         [](auto &t, const QString &k) { return t.chama("DesativarContaCP", {kFilial, k, QStringLiteral("002/003")}); },
         [](auto &t, const QString &k) {
             // The call names instalment 002/003, yet it works on the whole payable: both open
             // instalments are cancelled and the paid one keeps its status. The history counts the
             // two that changed.
             EXPECT_EQ(t.situacao(k, "001/003"), QStringLiteral("LIQUIDADA"));
             for (const char *o : {"002/003", "003/003"}) {
                 EXPECT_EQ(t.situacao(k, o), QStringLiteral("CANCELADA"));
                 // A cancelled instalment owes nothing, so its balance drops from 100.00 to zero.
                 EXPECT_DOUBLE_EQ(t.saldo(k, o), 0.0);
             }
         },
         "2 PARCELA(S) CANCELADA(S)"},
        {"remover uma parcela leva seus lançamentos e rateio, o valor da conta fica", 3, false, sem,
         [](auto &t, const QString &k) { return t.chama("DeletarApenasUmaPrestacaoCP", {kFilial, k, QStringLiteral("002/003")}); },
         [](auto &t, const QString &k) {
             // Three instalments less one leaves two, and the cost-centre split, with one row per
             // instalment here, shrinks from three to two as well.
             EXPECT_EQ(t.conta(QStringLiteral("SELECT COUNT(*) FROM ContaPagarDuplicata WHERE Controle=:C"), k), 2);
             EXPECT_EQ(t.conta(QStringLiteral("SELECT COUNT(*) FROM ContaPagarDuplicataCC WHERE Controle=:C AND Ordem='002/003'"), k), 0);
             EXPECT_EQ(t.conta(QStringLiteral("SELECT COUNT(*) FROM ContaPagarCentroDeCusto WHERE Controle=:C"), k), 2);
             // The purchase value is not recalculated: it stays 300.00 although the remaining
             // instalments add up to 200.00.
             EXPECT_DOUBLE_EQ(t.valor(QStringLiteral("SELECT ValorDaCompra FROM ContaPagar WHERE Controle=:C"), k), 300.0);
         },
         "PARCELA 002/003 REMOVIDA"},
        {"o plano de contas de uma folha", 2, false, sem,
         [](auto &t, const QString &k) { return t.chama("AlterarPlanoDeContas", {kFilial, k, QStringLiteral("0004")}); },
         [](auto &t, const QString &k) {
             // The account is stored on the payable and repeated in the cost-centre rows, one for
             // each of the two instalments. Both places must change together from 0003 to 0004.
             EXPECT_EQ(t.texto(QStringLiteral("SELECT Conta FROM ContaPagar WHERE Controle=:C"), k), QStringLiteral("0004"));
             EXPECT_EQ(t.conta(QStringLiteral("SELECT COUNT(*) FROM ContaPagarCentroDeCusto WHERE Controle=:C AND Conta='0004'"), k), 2);
         },
         "PLANO DE CONTAS ALTERADO PARA 0004 ALUGUEL"},
        {"o centro de custo de uma folha", 2, true, sem,
         [](auto &t, const QString &k) { return t.chama("AlterarCentroDeCusto", {kFilial, k, QStringLiteral("0007")}); },
         [](auto &t, const QString &k) {
             // The cost centre has two column names: Custo on the payable and CentroDeCusto in the
             // split. The change has to reach both.
             EXPECT_EQ(t.texto(QStringLiteral("SELECT Custo FROM ContaPagar WHERE Controle=:C"), k), QStringLiteral("0007"));
             EXPECT_EQ(t.conta(QStringLiteral("SELECT COUNT(*) FROM ContaPagarCentroDeCusto WHERE Controle=:C AND CentroDeCusto='0007'"), k), 2);
         },
         "CENTRO DE CUSTO ALTERADO PARA 0007 FROTA PROPRIA"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        // All cases run in one database, so each one gets its own payable and its checks filter by
        // that control number.
        const QString controle = conta(k.parcelas, k.sistema);
        k.prepara(*this, controle);
        const Resposta r = k.chama(*this, controle);
        // Stops the whole test at the first correction that is refused, showing the server's
        // reason, as the checks after it would make no sense.
        ASSERT_TRUE(r.ok) << r.motivo.toStdString();
        k.confere(*this, controle);
        const QString h = ultimoHistorico(controle);
        EXPECT_TRUE(h.startsWith(QStringLiteral("001 SIM "))) << h.toStdString();
        EXPECT_TRUE(h.contains(QLatin1String(k.historico))) << h.toStdString();
        // The line is signed MASTER, not with the "X" that many of the calls send as an argument.
        EXPECT_TRUE(h.endsWith(QStringLiteral(" POR MASTER EM 18/12/2026 09:00:00"))) << h.toStdString();
    }
}

TEST_F(ManutencaoNoServidor, RemoverAContaLevaTudo)
{
    // Created as manual and left unpaid, since a payable of the system or one with a payment is
    // refused.
    const QString controle = conta(2);
    const Resposta r = chama("DeletarContaAPagar", {kFilial, controle});
    ASSERT_TRUE(r.ok) << r.motivo.toStdString();
    // The history goes too, so no line about the removal is left under this control number.
    for (const char *t : {"ContaPagar", "ContaPagarDuplicata", "ContaPagarDuplicataCC", "ContaPagarCentroDeCusto", "ContaPagarObservacao"})
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Controle=:C").arg(QLatin1String(t)), controle), 0) << t;
}

TEST_F(ManutencaoNoServidor, RecusasRespondemFalsoComMotivoENaoGravamNada)
{
    // One refused correction. The arguments are built by a function because the control number is
    // known only once the loop has created the payable; the reason is a fragment that the server's
    // text must contain.
    struct Caso {
        const char *nome;
        int parcelas;
        bool sistema;
        std::function<void(ManutencaoNoServidor &, const QString &)> prepara;
        const char *metodo;
        std::function<QList<QVariant>(const QString &)> args;
        const char *motivo;
    };
    const auto sem = [](ManutencaoNoServidor &, const QString &) {};
    // Pays the single instalment in full, which settles it. The next helper pays 40.00 and leaves
    // it open with 60.00.
    const auto pagaTudo = [](ManutencaoNoServidor &t, const QString &k) { t.paga(k, "001/001", 100.0); };
    const auto pagaParte = [](ManutencaoNoServidor &t, const QString &k) { t.paga(k, "001/001", 40.0); };
    const QString x = QStringLiteral("X");
    // Several cases sit one step past a limit: a discount of 100.01 on a balance of 100.00, or an
    // issue date on day 11 when the due date is day 10. Equality differs by rule: an issue date
    // equal to the due date is accepted, a due date equal to the purchase date is not.
    const Caso casos[] = {
        {"desconto numa parcela liquidada", 1, false, pagaTudo, "DescontoCP",
         [&](const QString &k) { return QList<QVariant>{kFilial, k, QStringLiteral("001/001"), x, 1.0}; }, "ja foi Liquidada"},
        {"desconto um centavo acima do saldo", 1, false, sem, "DescontoCP",
         [&](const QString &k) { return QList<QVariant>{kFilial, k, QStringLiteral("001/001"), x, 100.01}; }, "Desconto Maior"},
        {"desconto zero", 1, false, sem, "DescontoCP", [&](const QString &k) { return QList<QVariant>{kFilial, k, QStringLiteral("001/001"), x, 0.0}; },
         "Valor Invalido"},
        {"remover uma conta com um pagamento parcial", 1, false, pagaParte, "DeletarContaAPagar",
         [&](const QString &k) { return QList<QVariant>{kFilial, k}; }, "pagamentos efetuados"},
        {"remover uma conta do sistema", 1, true, sem, "DeletarContaAPagar", [&](const QString &k) { return QList<QVariant>{kFilial, k}; },
         "pelo sistema"},
        {"remover uma parcela de uma conta do sistema", 2, true, sem, "DeletarApenasUmaPrestacaoCP",
         [&](const QString &k) { return QList<QVariant>{kFilial, k, QStringLiteral("001/002")}; }, "pelo sistema"},
        {"remover uma parcela com pagamento", 1, false, pagaParte, "DeletarApenasUmaPrestacaoCP",
         [&](const QString &k) { return QList<QVariant>{kFilial, k, QStringLiteral("001/001")}; }, "pagamentos efetuados"},
        {"plano de contas de um grupo", 1, false, sem, "AlterarPlanoDeContas", [&](const QString &k) { return QList<QVariant>{kFilial, k, QStringLiteral("0002")}; },
         "Conta não pode ser Utilizada"},
        {"centro de custo da raiz", 1, false, sem, "AlterarCentroDeCusto", [&](const QString &k) { return QList<QVariant>{kFilial, k, QStringLiteral("0000")}; },
         "Centro não pode ser Utilizada"},
        {"emissão de uma conta do sistema", 1, true, sem, "AlterarEmissaoCP",
         [&](const QString &k) { return QList<QVariant>{kFilial, k, QStringLiteral("001/001"), x, diaEmNumero(kHoje)}; }, "automático"},
        {"emissão depois do vencimento", 1, false, sem, "AlterarEmissaoCP",
         [&](const QString &k) { return QList<QVariant>{kFilial, k, QStringLiteral("001/001"), x, diaEmNumero(kHoje.addDays(11))}; }, "Nova Emissão"},
        {"vencimento igual à data da compra", 1, true, sem, "AlterarVencimentoCP",
         [&](const QString &k) { return QList<QVariant>{kFilial, k, QStringLiteral("001/001"), x, diaEmNumero(kHoje.addDays(-10))}; }, "Novo Vencimento"},
        {"re-ativar uma conta paga de duas parcelas", 2, false,
         [](ManutencaoNoServidor &t, const QString &k) {
             // Both instalments are settled, so the refusal comes from the payable having more
             // than one and not from an open instalment.
             t.paga(k, "001/002", 100.0);
             t.paga(k, "002/002", 100.0);
         },
         "ReAtivarConta", [&](const QString &k) { return QList<QVariant>{kFilial, k, QStringLiteral("001/002"), 100.0, x}; }, "mais de uma parcela"},
        {"re-ativar uma parcela aberta", 1, false, sem, "ReAtivarParcelaCP",
         [&](const QString &k) { return QList<QVariant>{kFilial, k, QStringLiteral("001/001"), x, 100.0}; }, "não esta Liquidada"},
        {"estorno pela tela numa parcela liquidada", 1, false, pagaTudo, "EstornoLancamentoCP",
         [&](const QString &k) { return QList<QVariant>{kFilial, k, QStringLiteral("001/001"), QStringLiteral("002"), x, kFilial}; }, "Diponível"},
        {"estorno do lançamento inicial", 1, false, sem, "EstornoLancamentoCP",
         [&](const QString &k) { return QList<QVariant>{kFilial, k, QStringLiteral("001/001"), QStringLiteral("001"), x, kFilial}; },
         "não pode ser estornado"},
        {"um segundo estorno do mesmo pagamento", 1, false,
         [](ManutencaoNoServidor &t, const QString &k) {
             // The first reversal has to succeed, otherwise the second would not be a repeat. It
             // belongs to the preparation, so its postings are already in the dump that the
             // refusal is compared with.
             t.paga(k, "001/001", 40.0);
             ASSERT_TRUE(t.chama("EstornoLancamentoCP", {kFilial, k, QStringLiteral("001/001"), QStringLiteral("002"), QStringLiteral("X"), kFilial}).ok);
         },
         "EstornoLancamentoCP", [&](const QString &k) { return QList<QVariant>{kFilial, k, QStringLiteral("001/001"), QStringLiteral("002"), x, kFilial}; },
         "já foi estornado"},
        {"desativar sem parcelas abertas", 1, false, pagaTudo, "DesativarContaCP",
         [&](const QString &k) { return QList<QVariant>{kFilial, k, QStringLiteral("001/001")}; }, "não existe parcelas"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        const QString controle = conta(k.parcelas, k.sistema);
        k.prepara(*this, controle);
        // Taken after the preparation and right before the call, so that payments made on purpose
        // do not count as changes.
        const QStringList antes = retrato();
        const Resposta r = chama(k.metodo, k.args(controle));
        EXPECT_FALSE(r.ok);
        // The reasons carry accents and are read as UTF-8; the fragments must match the server's
        // text letter by letter.
        EXPECT_TRUE(r.motivo.contains(QString::fromUtf8(k.motivo))) << r.motivo.toStdString();
        EXPECT_EQ(retrato(), antes);
    }
}

TEST_F(ManutencaoNoServidor, UmaLinhaDoSistemaNaoMudaPeloProvedor)
{
    // The payable is manual, so a refusal can only be about the history line, which the discount
    // below writes with the system mark.
    const QString controle = conta(1);
    ASSERT_TRUE(chama("DescontoCP", {kFilial, controle, QStringLiteral("001/001"), QStringLiteral("X"), 5.0}).ok);
    data::ClientDataSet ds;
    ds.setRemoteServer(&f->broker(remote::identity::Faturamento));
    ds.setProviderName(QStringLiteral("DataSetProvider_CP"));
    ds.setCommandText(QStringLiteral("Select * From CONTAPAGAR where FilialLancamento=:P0 and Controle=:P1"));
    ds.setParam(QStringLiteral("P0"), kFilial);
    ds.setParam(QStringLiteral("P1"), controle);
    ds.open();
    // The history lines travel inside the payable's record as a nested dataset. Edits are made on
    // it but sent by the outer dataset.
    data::ClientDataSet *obs = ds.fieldByName(QStringLiteral("SQLDataSet_CPObs"))->nestedDataSet();
    if (!obs->active())
        obs->open();
    // With exactly one line, the current record is the one the discount wrote.
    ASSERT_EQ(obs->recordCount(), 1);
    QStringList recusas;
    // Collects the refusals and cancels the change, so the error is recorded instead of ending the
    // test.
    ds.onReconcileError = [&](data::ReconcileEvent &e) {
        recusas << e.error.message;
        return data::ReconcileAction::Cancel;
    };
    const QString escrito = texto(QStringLiteral("SELECT Observacao FROM ContaPagarObservacao WHERE Controle=:C"), controle);
    obs->edit();
    obs->fieldByName(QStringLiteral("Observacao"))->setValue(QStringLiteral("MUDADO"));
    obs->post();
    EXPECT_GT(ds.applyUpdates(0), 0);
    // Drops the refused edit, so that the next attempt sends the deletion alone.
    ds.cancelUpdates();
    obs->first();
    obs->remove();
    EXPECT_GT(ds.applyUpdates(0), 0);
    // Checks both attempts at once: an accepted edit would read MUDADO, and an accepted deletion
    // would leave no row to read.
    EXPECT_EQ(texto(QStringLiteral("SELECT Observacao FROM ContaPagarObservacao WHERE Controle=:C"), controle), escrito);
    EXPECT_FALSE(recusas.isEmpty());
}

TEST(ManutencaoDireitos, SemODireitoDaManutencaoNaoDaDesconto)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvmcd_"};
    // The user must be set before the server fixture is built from these options.
    banco.opcoes.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(banco.opcoes);
    try {
        // No payable is created here, and the answer is still "denied". A missing right arrives as
        // an exception, unlike the business refusals, which return False with a reason.
        f.socket(remote::identity::Faturamento)
            .appServer()
            .call("DescontoCP", {QStringLiteral("01"), QStringLiteral("000000000001"), QStringLiteral("001/001"), QStringLiteral("JOAO"), 1.0});
        ADD_FAILURE() << "discount without the right";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.code(), QStringLiteral("denied"));
    }
}

// A discount of the whole balance and a payment of it from two sessions at once: one of them
// finds the instalment settled, and the balance is what the other left.
class DescontoEPagamento : public db::test::DbTest {};

TEST_F(DescontoEPagamento, ASegundaSessaoEncontraAParcelaLiquidada)
{
    // The payment in money posts to the branch's cash account, so branch 01 is given one.
    conn->exec(QStringLiteral("INSERT INTO ContaPagarConta (Filial, Conta, Sistema) VALUES ('01', '0201', 'CAIXA')"));
    for (int vez = 0; vez < 4; ++vez) {
        fs::NovaContaPagar n;
        n.filialLancamento = n.filial = kFilial;
        n.tipoDeConta = QStringLiteral("BOLETO");
        n.valor = 50;
        n.primeiroVencimento = kHoje;
        n.dataDaCompra = QDateTime(kHoje.addDays(-1), QTime(0, 0));
        QString controle;
        {
            // The inner block commits and closes this transaction before the threads start, so
            // both sessions can see the payable.
            db::Transaction tx(*conn);
            controle = fs::geraContaPagar(*conn, n, QDateTime(kHoje, QTime(8, 0)));
            tx.commit();
        }
        std::mutex m;
        QStringList feitos;
        // One session with a connection of its own, since two transactions cannot compete on a
        // shared one. The name is noted after the commit, under the mutex, so the list holds the
        // sessions that really finished.
        const auto sessao = [&](bool desconto) {
            db::ConnectionHandle c = db->acquire();
            try {
                // Declared inside the try, so the losing session's transaction is already closed,
                // without a commit, when the catch is reached. Any exception of another type would
                // leave the thread and end the program.
                db::Transaction tx(*c);
                if (desconto) {
                    fs::descontoCP(*c, {QStringLiteral("ANA"), kFilial, QDateTime(kHoje, QTime(9, 0))}, {kFilial, controle, QStringLiteral("001/001")}, 50);
                } else {
                    fs::Pagamento p;
                    p.forma = QLatin1String(fs::FormaDinheiro);
                    p.data = p.hoje = kHoje;
                    p.lista = listaDePagamento(controle, QStringLiteral("001/001"), 50);
                    p.filial = kFilial;
                    p.usuario = QStringLiteral("MARIA");
                    fs::pagaContas(*c, p);
                }
                tx.commit();
                std::lock_guard<std::mutex> g(m);
                feitos << (desconto ? QStringLiteral("DESCONTO") : QStringLiteral("PAGAMENTO"));
            } catch (const fs::ErroDoFinanceiro &) {
            }
        };
        // Even rounds start the discount first, odd rounds the payment, so that neither operation
        // always has the head start.
        std::thread a(sessao, vez % 2 == 0), b(sessao, vez % 2 != 0);
        a.join();
        b.join();
        // Two entries would mean the balance was used twice, none that both sessions were refused.
        ASSERT_EQ(feitos.size(), 1) << feitos.join(QLatin1Char('|')).toStdString();
        // Counts payment (002) and discount (004) postings together. Exactly one may exist,
        // whichever session won, and it must have brought the balance of 50.00 to zero.
        const data::Row r = conn->query(QStringLiteral("SELECT SituacaoDaDuplicata, Saldo, (SELECT COUNT(*) FROM ContaPagarDuplicataCC L WHERE "
                                                       "L.Controle=D.Controle AND L.CodigoDeLancamento IN ('002', '004')) FROM ContaPagarDuplicata D "
                                                       "WHERE Controle=:C"),
                                        {P(QStringLiteral("C"), controle)})
                                .rows.value(0);
        EXPECT_EQ(r.value(0).toString().trimmed(), QStringLiteral("LIQUIDADA"));
        EXPECT_DOUBLE_EQ(r.value(1).toDouble(), 0.0);
        EXPECT_EQ(r.value(2).toInt(), 1);
    }
}

} // namespace
