// The receipt of an instalment on the finance identity, through the wire, on SQLite or the test
// command's PostgreSQL: each kind with its entries, balance, surcharge, states and settlement
// date; the bank return's form; every refusal writing nothing; a settled instalment refused a
// second time; two sessions receiving one instalment at once.
#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "billing/Razao.h"
#include "billing/server/BaixaDeFatura.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>
#include <atomic>
#include <thread>

using namespace cv;
using data::FieldType;
using data::Param;
using data::Params;

namespace {

// Drives the receipt in two ways: recebe sends BaixaFatura through the broker, while the
// concurrency tests call baixaFatura directly on connections of their own, to decide when each
// transaction commits. fatura seeds an invoice with two instalments; estado and tudo turn the
// resulting rows into text, so a test can state its whole outcome as one string or compare before
// with after. The clock is pinned to Agora and most receipts are dated Ontem, which lets estado
// tell new entries from seeded ones. Looped cases reuse one invoice number, so the tables must be
// cleared before each.
const QDateTime Agora(QDate(2026, 12, 19), QTime(10, 30));
const QDate Ontem(2026, 12, 18);
constexpr auto Cliente = "61.234.567/0001-17";

Param p(const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; }
Param d(const char *n, const QDateTime &v) { return Param{QLatin1String(n), v, FieldType::DateTime}; }
// Days counted from 1899-12-30, as Delphi's TDateTime counts them: 2026-12-18 is sent as 46374.0.
double diaDoArgumento(QDate dia) { return double(QDate(1899, 12, 30).daysTo(dia)); }

// The members are public because the refusal table's lambdas get the fixture as a BaixaDeFatura
// reference and use fatura and db through it. TEST_F bodies belong to derived classes, and
// protected members could not be reached through such a reference.
class BaixaDeFatura : public ::testing::Test {
public:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        f->setClock(Agora);
    }
    void TearDown() override
    {
        // The connection must go first, while the server that supplied it still exists.
        db = {};
        f.reset();
    }
    // Runs a one-value query and trims the answer, so column padding does not matter to a
    // comparison.
    QString texto(const QString &s, const Params &ps = {}) { return db->scalar(s, ps).toString().trimmed(); }

    // Invoice 00000777/F01 (series as given) with instalments 001/002 and 002/002 of the given
    // open amounts, each with its opening debit; an amount of 0 is an instalment already settled.
    void fatura(double primeira, double segunda = 100.0, const char *serie = "F01", const char *situacao = "ATIVA")
    {
        // The series is a parameter of all three inserts, so an invoice seeded as P01 has its
        // instalments and entries under P01 as well.
        const Params k{p("S", QLatin1String(serie))};
        db->exec(QStringLiteral("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Cadastro, Emissao, ValorDaFatura, "
                                "Desconto, Refaturado, SituacaoImpressao, SituacaoDaFatura) values ('01', '00000777', :S, :C, :D, :D, "
                                ":V, 0, 0, 'FATURA IMPRESSA', :Sit)"),
                 k + Params{p("C", QLatin1String(Cliente)), d("D", Agora.addDays(-40)), p("V", primeira + segunda),
                            p("Sit", QLatin1String(situacao))});
        for (const auto &par : {std::pair{"001/002", primeira}, std::pair{"002/002", segunda}}) {
            const char *ordem = par.first;
            const double valor = par.second;
            // A zero amount selects the settled form: value 50.00, balance 0, settled five days
            // ago. An open instalment has the given amount as both its value and its balance.
            const bool paga = valor == 0;
            const double aberto = paga ? 50.0 : valor;
            // An open instalment's settlement date is a null that still carries its date type, so
            // the same statement and the same parameter types serve both forms.
            db->exec(QStringLiteral("Insert into CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, Liquidacao, "
                                    "ValorDaDuplicata, Saldo, Desconto, Acrescimo, Portador, SituacaoDaDuplicata) values ('01', '00000777', "
                                    ":S, :O, :V, :L, :A, :Saldo, 0, 0, '002', :Sit)"),
                     k + Params{p("O", QLatin1String(ordem)), d("V", Agora.addDays(-10)),
                                paga ? d("L", Agora.addDays(-5)) : Param{QStringLiteral("L"), QVariant(QMetaType(QMetaType::QDateTime)), FieldType::DateTime},
                                p("A", aberto), p("Saldo", paga ? 0.0 : valor), p("Sit", QLatin1String(paga ? "LIQUIDADA" : "ABERTA"))});
            // Both dates of a seeded entry lie 40 days before Agora, so estado does not mark it
            // with ontem.
            const auto lanca = [&](const char *ol, const char *codigo, double debito, double credito) {
                db->exec(QStringLiteral("Insert into CONTARECEBERDUPLICATACC (Empresa, Fatura, SerieDaFatura, Ordem, OrdemDeLancamento, "
                                        "CodigoDeLancamento, DataDoProcessamento, DataDoLancamento, Debito, Credito, Estornado) values "
                                        "('01', '00000777', :S, :O, :OL, :Cod, :D, :D, :Deb, :Cred, 'NAO')"),
                         k + Params{p("O", QLatin1String(ordem)), p("OL", QLatin1String(ol)), p("Cod", QLatin1String(codigo)),
                                    d("D", Agora.addDays(-40)), p("Deb", debito), p("Cred", credito)});
            };
            // The entries have to add up to Saldo: the opening debit alone for an open instalment,
            // and 50.00 - 50.00 = 0 for a settled one, whose credit has code 005 like that of a
            // settling receipt.
            lanca("001", "001", aberto, 0);
            if (paga)
                lanca("002", "005", 0, aberto);
        }
    }

    // The screen's form of the call.
    QVariant recebe(const char *ordem, const char *tipo, double valor, QDate dia = Ontem, const char *portador = "002",
                    const char *serie = "F01")
    {
        // The day travels as a number and the origin is M with no charges. The bank return's test
        // sends origin A, its charges, and the day as a date passed by reference, and expects
        // entries of the same kind.
        return f->broker(remote::identity::Faturamento)
            .appServer()
            .call(QStringLiteral("BaixaFatura"),
                  {QStringLiteral("01"), QStringLiteral("00000777"), QString::fromLatin1(serie), QString::fromLatin1(ordem), QString::fromLatin1(tipo),
                   valor, diaDoArgumento(dia), QStringLiteral("OUTRO"), QStringLiteral("PAGO NO CAIXA"), QString::fromLatin1(portador),
                   QStringLiteral("01"), QStringLiteral("METALURGICA"), 0, 0, 0, QStringLiteral("M"), QString(), QString(),
                   QDate(2026, 12, 19), QString(), QString(), QString()});
    }

    // What the instalment holds: its entries, then Saldo, Acrescimo, its state, its settlement
    // date and bearer, and the invoice's state.
    QString estado(const char *ordem = "001/002")
    {
        QStringList s;
        // The word ontem is added only when an entry is dated on the receipt's day and processed
        // exactly at the pinned clock. One word thus checks two dates: a new entry with either of
        // them wrong loses it, and the comparison fails.
        for (const data::Row &r : db->query(QStringLiteral("Select OrdemDeLancamento, CodigoDeLancamento, Debito, Credito, DataDoLancamento, "
                                                           "DataDoProcessamento from CONTARECEBERDUPLICATACC where Fatura='00000777' and "
                                                           "Ordem=:O Order By OrdemDeLancamento"),
                                            {p("O", QLatin1String(ordem))})
                                     .rows)
            s << QStringLiteral("%1 %2 %3/%4%5")
                     .arg(r.value(0).toString().trimmed(), r.value(1).toString().trimmed(), QString::number(r.value(2).toDouble(), 'f', 2),
                          QString::number(r.value(3).toDouble(), 'f', 2),
                          r.value(4).toDateTime().date() == Ontem && r.value(5).toDateTime() == Agora ? QStringLiteral(" ontem") : QString());
        // Desconto is the last column selected but the third one printed, hence value(5) ahead of
        // value(2) below. A null settlement date prints as a dash.
        const data::Row dup = db->query(QStringLiteral("Select Saldo, Acrescimo, SituacaoDaDuplicata, Liquidacao, Portador, Desconto from "
                                                       "CONTARECEBERDUPLICATA where Fatura='00000777' and Ordem=:O"),
                                        {p("O", QLatin1String(ordem))})
                                  .rows.value(0);
        s << QStringLiteral("saldo %1 acrescimo %2 desconto %3 %4 %5 %6")
                 .arg(QString::number(dup.value(0).toDouble(), 'f', 2), QString::number(dup.value(1).toDouble(), 'f', 2),
                      QString::number(dup.value(5).toDouble(), 'f', 2), dup.value(2).toString().trimmed(),
                      dup.value(3).isNull() ? QStringLiteral("-") : dup.value(3).toDateTime().date().toString(Qt::ISODate),
                      dup.value(4).toString().trimmed());
        // The invoice's state does not depend on the instalment asked for, so it shows whether a
        // receipt of one instalment also closed the whole invoice.
        s << texto(QStringLiteral("Select SituacaoDaFatura from CONTARECEBER where Fatura='00000777'"));
        return s.join(QStringLiteral("; "));
    }
    // What a refused receipt must leave unchanged: the text of both instalments and the row counts
    // of four whole tables. The counts catch what estado cannot show, a history line or a row
    // written under another invoice.
    QString tudo()
    {
        QStringList s;
        for (const char *t : {"CONTARECEBER", "CONTARECEBERDUPLICATA", "CONTARECEBERDUPLICATACC", "ContaReceberHistorico"})
            s << QString::number(db->query(QStringLiteral("Select * from %1").arg(QLatin1String(t))).rows.size());
        return estado("001/002") + u'|' + estado("002/002") + u'|' + s.join(u',');
    }

    // Declared before f, which is built from its options, and therefore destroyed after it.
    test::BancoDoTeste banco{"cvbaixa_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

TEST_F(BaixaDeFatura, eachKindPostsItsEntriesAndTheLedgerSetsBalanceAndStates)
{
    // Kind 3 pays the exact balance (entry 005), 1 leaves a rest open (007), 2 settles and
    // discounts the rest (005 and 006), 4 settles with a surcharge (003 and 005). The surcharge is
    // debited and credited in one entry: 100.00 + 10.00 - 10.00 - 100.00 = 0.00, so it appears in
    // Acrescimo and not in the balance. The invoice stays ATIVA because the second instalment
    // still has its 100.00 open.
    struct Caso {
        const char *nome;
        double saldo, valor;
        const char *tipo;
        const char *esperado;
    } casos[] = {
        {"balance 100.004 paid 100.00 is exact", 100.004, 100.00, "3",
         "001 001 100.00/0.00; 002 005 0.00/100.00 ontem; saldo 0.00 acrescimo 0.00 desconto 0.00 LIQUIDADA 2026-12-18 002; ATIVA"},
        {"60.00 of 100.00, not settled", 100.00, 60.00, "1",
         "001 001 100.00/0.00; 002 007 0.00/60.00 ontem; saldo 40.00 acrescimo 0.00 desconto 0.00 ABERTA - 002; ATIVA"},
        {"60.00 of 100.00, settled with a discount", 100.00, 60.00, "2",
         "001 001 100.00/0.00; 002 005 0.00/60.00 ontem; 003 006 0.00/40.00 ontem; saldo 0.00 acrescimo 0.00 desconto 40.00 LIQUIDADA 2026-12-18 002; ATIVA"},
        {"110.00 of 100.00", 100.00, 110.00, "4",
         "001 001 100.00/0.00; 002 003 10.00/10.00 ontem; 003 005 0.00/100.00 ontem; saldo 0.00 acrescimo 10.00 desconto 0.00 LIQUIDADA 2026-12-18 002; ATIVA"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Entries and instalments go before the invoice they belong to, and the whole set goes
        // before fatura inserts the same keys again.
        db->exec(QStringLiteral("Delete from CONTARECEBERDUPLICATACC where Fatura='00000777'"));
        db->exec(QStringLiteral("Delete from CONTARECEBERDUPLICATA where Fatura='00000777'"));
        db->exec(QStringLiteral("Delete from ContaReceberHistorico where Fatura='00000777'"));
        db->exec(QStringLiteral("Delete from CONTARECEBER where Fatura='00000777'"));
        fatura(c.saldo);
        // In the first case 100.004 less 100.00 leaves 0.004, under half a cent. Compared without
        // rounding, the payment would look partial and kind 3 would not fit.
        EXPECT_TRUE(recebe("001/002", c.tipo, c.valor).toBool());
        EXPECT_EQ(estado().toStdString(), c.esperado);
        // one system line, naming the session's user and not the login sent
        EXPECT_EQ(texto(QStringLiteral("Select Count(*) from ContaReceberHistorico where Fatura='00000777' and Sistema='SIM' and "
                                       "Observacao like '%USUARIO MASTER%PAGO NO CAIXA'")),
                  QStringLiteral("1"));
    }
}

// With 001/002 seeded as settled, paying 002/002 leaves nothing open, and that is what turns the
// invoice BAIXADA. Bearer 051 has to replace the 002 the instalment was seeded with.
TEST_F(BaixaDeFatura, theLastInstalmentSettlesTheInvoiceAndTakesTheReceivingBearer)
{
    fatura(0, 100.00);
    EXPECT_TRUE(recebe("002/002", "3", 100.00, Ontem, "051").toBool());
    EXPECT_EQ(estado("002/002").toStdString(),
              "001 001 100.00/0.00; 002 005 0.00/100.00 ontem; saldo 0.00 acrescimo 0.00 desconto 0.00 LIQUIDADA 2026-12-18 051; BAIXADA");
}

TEST_F(BaixaDeFatura, theBankReturnsFormSettlesTheSameWayAndRecordsTheChargesInTheHistoryOnly)
{
    fatura(100.00);
    // Kind, occurrence date and credit date are variables because this form passes them by
    // reference. The checks after the call require the kind and the occurrence date to come back
    // as they were sent.
    QString tipo = QStringLiteral("4");
    QDateTime ocorrencia(Ontem, QTime(0, 0)), credito(QDate(2026, 12, 19), QTime(0, 0));
    auto &b = f->broker(remote::identity::Faturamento);
    const QVariant r = b.appServer().call(
        QStringLiteral("BaixaFatura"),
        {QStringLiteral("01"), QStringLiteral("00000777"), QStringLiteral("F01"), QStringLiteral("001/002"), remote::Arg::ref(tipo), 102.35,
         remote::Arg::ref(ocorrencia), QStringLiteral("MASTER"),
         QStringLiteral("Retorno Banco LIQUIDACAO NORMAL NO DIA 18/12/2026 CREDITO EM CONTA EM 19/12/2026"), QStringLiteral("002"),
         QStringLiteral("01"), QStringLiteral("METALURGICA"), 1.50, 0.25, 0.0, QStringLiteral("A"), QStringLiteral("999"),
         QStringLiteral("06"), remote::Arg::ref(credito), QStringLiteral("00"), QString(), QString()});
    EXPECT_TRUE(r.toBool());
    EXPECT_EQ(tipo, QStringLiteral("4"));
    EXPECT_EQ(ocorrencia.date(), Ontem);
    // 102.35 received on 100.00 is a surcharge of 2.35. If the charges of 1.50 and 0.25 reached
    // the ledger, they would show here as a further entry or another surcharge.
    EXPECT_EQ(estado().toStdString(),
              "001 001 100.00/0.00; 002 003 2.35/2.35 ontem; 003 005 0.00/100.00 ontem; saldo 0.00 acrescimo 2.35 desconto 0.00 LIQUIDADA 2026-12-18 002; ATIVA");
    // Only the start of the line and its charges are compared, which leaves the free text sent
    // with the return open. Amounts are written with a decimal comma and dates with the day first.
    const QString linha = texto(QStringLiteral("Select Observacao from ContaReceberHistorico where Fatura='00000777'"));
    EXPECT_TRUE(linha.startsWith(QStringLiteral("BAIXA RETORNO DUPLICATA 001/002 R$ 102,35 EM 18/12/2026 USUARIO MASTER"))) << linha.toStdString();
    EXPECT_TRUE(linha.contains(QStringLiteral("TARIFA 1,50 DESPESAS 0,25 IOF 0,00 BANCO 999 OCORR 06"))) << linha.toStdString();

    // the same return read again finds the instalment settled and writes nothing
    const QString antes = tudo();
    // The amount, kind and dates are those of the first call, so what has changed is the
    // instalment's state. The refusal must arrive as RemoteError and not as a false answer.
    EXPECT_THROW(b.appServer().call(QStringLiteral("BaixaFatura"),
                                    {QStringLiteral("01"), QStringLiteral("00000777"), QStringLiteral("F01"), QStringLiteral("001/002"),
                                     remote::Arg::ref(tipo), 102.35, remote::Arg::ref(ocorrencia), QStringLiteral("MASTER"), QString(),
                                     QStringLiteral("002"), QStringLiteral("01"), QString(), 1.50, 0.25, 0.0, QStringLiteral("A"),
                                     QStringLiteral("999"), QStringLiteral("06"), remote::Arg::ref(credito), QString(), QString(), QString()}),
                 data::RemoteError);
    EXPECT_EQ(tudo().toStdString(), antes.toStdString());
}

TEST_F(BaixaDeFatura, everyRefusalWritesNothing)
{
    // mensagem is a fragment looked for in the error, so a case proves which rule refused the
    // receipt and not merely that one did. Amounts are compared to the cent: 99.99 on 100.00 is
    // not kind 3, and 100.00 is not kind 1. The emission is 40 days before 19/12/2026, which is
    // 09/11/2026, so the last case's 08/11 is one day too early.
    struct Caso {
        const char *nome;
        std::function<void(BaixaDeFatura &)> prepara;
        const char *ordem, *tipo;
        double valor;
        QDate dia;
        const char *mensagem;
    } casos[] = {
        {"settled instalment", [](BaixaDeFatura &t) { t.fatura(0); }, "001/002", "3", 50.0, Ontem, "não está ABERTA"},
        {"cancelled invoice", [](BaixaDeFatura &t) { t.fatura(100, 100, "F01", "CANCELADA"); }, "001/002", "3", 100.0, Ontem, "não está ATIVA"},
        {"pre-invoice", [](BaixaDeFatura &t) { t.fatura(100, 100, "P01"); }, "001/002", "3", 100.0, Ontem, "pré-fatura"},
        {"zero balance on an open instalment",
         [](BaixaDeFatura &t) { t.fatura(100); t.db->exec(QStringLiteral("Update CONTARECEBERDUPLICATA set Saldo=0 where Ordem='001/002'")); },
         "001/002", "1", 10.0, Ontem, "Essa Fatura não pode ser Baixada."},
        {"zero amount", [](BaixaDeFatura &t) { t.fatura(100); }, "001/002", "1", 0.0, Ontem, "Valor Pago não é Válido"},
        {"tomorrow", [](BaixaDeFatura &t) { t.fatura(100); }, "001/002", "3", 100.0, QDate(2026, 12, 20), "data posterior a data de hoje"},
        {"kind 3 for a partial amount", [](BaixaDeFatura &t) { t.fatura(100); }, "001/002", "3", 99.99, Ontem, "não confere"},
        {"kind 1 for the whole amount", [](BaixaDeFatura &t) { t.fatura(100); }, "001/002", "1", 100.0, Ontem, "não confere"},
        {"kind 4 for a partial amount", [](BaixaDeFatura &t) { t.fatura(100); }, "001/002", "4", 50.0, Ontem, "não confere"},
        {"unknown kind", [](BaixaDeFatura &t) { t.fatura(100); }, "001/002", "9", 100.0, Ontem, "não confere"},
        {"unknown instalment", [](BaixaDeFatura &t) { t.fatura(100); }, "003/003", "3", 100.0, Ontem, "não encontrada"},
        {"before the invoice existed", [](BaixaDeFatura &t) { t.fatura(100); }, "001/002", "3", 100.0, QDate(2026, 11, 8),
         "A data da baixa 08/11/2026 é anterior à emissão da Fatura 01-F01-00000777 em 09/11/2026!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The tables are emptied first because each prepara seeds the same invoice number again.
        for (const char *t : {"CONTARECEBERDUPLICATACC", "CONTARECEBERDUPLICATA", "ContaReceberHistorico", "CONTARECEBER"})
            db->exec(QStringLiteral("Delete from %1 where Fatura='00000777'").arg(QLatin1String(t)));
        c.prepara(*this);
        // The pre-invoice is seeded under P01, so the call must name that series. Asked for as
        // F01, it would be missing, and the case would meet another refusal than the one it tests.
        const char *serie = std::string_view(c.nome) == "pre-invoice" ? "P01" : "F01";
        // Taken after prepara, so the seeding itself does not count as a change.
        const QString antes = tudo();
        try {
            // A receipt that goes through is reported by the next line. An exception of another
            // type is not caught here and fails the test as well.
            recebe(c.ordem, c.tipo, c.valor, c.dia, "002", serie);
            ADD_FAILURE() << "received";
        } catch (const data::RemoteError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.mensagem))) << e.message().toStdString();
        }
        EXPECT_EQ(tudo().toStdString(), antes.toStdString());
    }
    // the server's date itself is a valid receipt date
    for (const char *t : {"CONTARECEBERDUPLICATACC", "CONTARECEBERDUPLICATA", "ContaReceberHistorico", "CONTARECEBER"})
        db->exec(QStringLiteral("Delete from %1 where Fatura='00000777'").arg(QLatin1String(t)));
    // These two receipts sit on the edges of the accepted range: 19/12 is one day before the
    // refused 20/12, and 09/11 one day after the refused 08/11.
    fatura(100);
    EXPECT_TRUE(recebe("001/002", "3", 100.0, Agora.date()).toBool());
    // and so is the invoice's emission day
    EXPECT_TRUE(recebe("002/002", "3", 100.0, QDate(2026, 11, 9)).toBool());
}

// Calls the server function itself, without the broker, on one pooled connection per thread. Which
// session wins does not matter, because both ask for the same thing.
TEST_F(BaixaDeFatura, twoSessionsReceivingOneInstalmentAtOnceMakeOneReceipt)
{
    fatura(100.00);
    // Threads only count their outcomes, hence the atomics; the expectations are checked on the
    // main thread. falhas keeps an unexpected error from passing as the refusal the test wants.
    std::atomic<int> recebidas{0}, recusadas{0}, falhas{0};
    std::vector<std::thread> sessoes;
    for (int s = 0; s < 2; ++s)
        sessoes.emplace_back([&] {
            // Acquired outside the try block, so the connection outlives the transaction, which
            // rolls back when the receipt throws before commit.
            auto c = f->database().database().acquire();
            try {
                db::Transaction tx(*c);
                billing::server::PedidoDeBaixa ped;
                ped.chave = {QStringLiteral("01"), QStringLiteral("00000777"), QStringLiteral("F01")};
                ped.ordem = QStringLiteral("001/002");
                ped.tipo = QStringLiteral("1");
                // Either receipt alone fits the open 100.00, but both together would take 120.00.
                // Two sessions that each read the balance before the other had written would both
                // be accepted.
                ped.valor = 60.0;
                ped.data = QDateTime(Ontem, QTime(0, 0));
                ped.origem = QStringLiteral("M");
                billing::server::baixaFatura(*c, ped, {QStringLiteral("MASTER"), QStringLiteral("01"), Agora});
                tx.commit();
                ++recebidas;
            } catch (const billing::ErroDoRazao &) {
                // The ledger's own refusal is caught ahead of the general handler, which would
                // otherwise count it as a failure.
                ++recusadas;
            } catch (const std::exception &) {
                ++falhas;
            }
        });
    // The counters and the instalment are read only once both threads have ended.
    for (std::thread &t : sessoes)
        t.join();
    // the second finds 40.00 open: 60.00 no longer fits a partial receipt
    EXPECT_EQ(recebidas.load(), 1);
    EXPECT_EQ(recusadas.load(), 1);
    EXPECT_EQ(falhas.load(), 0);
    EXPECT_EQ(estado().toStdString(),
              "001 001 100.00/0.00; 002 007 0.00/60.00 ontem; saldo 40.00 acrescimo 0.00 desconto 0.00 ABERTA - 002; ATIVA");
}

// Receipts of both instalments of one invoice, in one transaction (a bank return paying both) and
// in two sessions where the second waits for the first's lock: each history line is the next.
TEST_F(BaixaDeFatura, receiptsOfOneInvoiceTakeTheNextHistoryLineEachEvenWaitingForAnother)
{
    // Leaves the transaction to the caller, who decides how many receipts share it and how long
    // its locks are held. The five receipts of 10.00 in this test take 30.00 from 001/002 and
    // 20.00 from 002/002, so each remains a valid partial receipt of 100.00.
    const auto baixa = [&](db::Connection &c, const char *ordem) {
        billing::server::PedidoDeBaixa ped;
        ped.chave = {QStringLiteral("01"), QStringLiteral("00000777"), QStringLiteral("F01")};
        ped.ordem = QLatin1String(ordem);
        ped.tipo = QStringLiteral("1");
        ped.valor = 10.0;
        ped.data = QDateTime(Ontem, QTime(0, 0));
        ped.origem = QStringLiteral("M");
        billing::server::baixaFatura(c, ped, {QStringLiteral("MASTER"), QStringLiteral("01"), Agora});
    };
    const auto linhas = [&] {
        QStringList l;
        // The fourth word of the text is the instalment, so each line is reduced to its number and
        // its instalment, such as 001 001/002.
        for (const data::Row &r : db->query(QStringLiteral("Select Linha, Observacao from ContaReceberHistorico where Fatura='00000777' "
                                                           "Order By Linha"))
                                      .rows)
            l << r.value(0).toString().trimmed() + u' ' + r.value(1).toString().section(u' ', 3, 3);
        return l.join(QStringLiteral(", "));
    };
    fatura(100.00, 100.00);
    {
        // Within one transaction, the second and third receipts must count the lines written just
        // before them, although nothing is committed yet.
        db::Transaction tx(*db);
        baixa(*db, "001/002");
        baixa(*db, "002/002");
        baixa(*db, "001/002");
        tx.commit();
    }
    EXPECT_EQ(linhas().toStdString(), "001 001/002, 002 002/002, 003 001/002");

    // Raised after the first session's receipt and before its commit, so the main thread starts
    // its own receipt while the other transaction is still open.
    std::atomic<bool> primeiraRecebeu{false};
    std::atomic<int> falhas{0};
    std::thread primeira([&] {
        auto c = f->database().database().acquire();
        try {
            db::Transaction tx(*c);
            baixa(*c, "002/002");
            primeiraRecebeu = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));   // the second waits for this lock meanwhile
            tx.commit();
        } catch (const std::exception &) {
            ++falhas;
        }
    });
    // A failure also ends the wait: if the first receipt throws, the flag is never raised and the
    // loop would run forever.
    while (!primeiraRecebeu && falhas == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    {
        auto c = f->database().database().acquire();
        try {
            db::Transaction tx(*c);
            baixa(*c, "001/002");
            tx.commit();
        } catch (const std::exception &e) {
            // Records the failure and carries on to the join. Leaving the test here would destroy
            // a thread that is still joinable, which terminates the whole program.
            ADD_FAILURE() << e.what();
        }
    }
    primeira.join();
    EXPECT_EQ(falhas.load(), 0);
    EXPECT_EQ(linhas().toStdString(), "001 001/002, 002 002/002, 003 001/002, 004 002/002, 005 001/002");
}

// The return screen's right opens the bank files' import, not the receipt: its user settles by
// what a file says, never by an amount and a kind of his own.
TEST_F(BaixaDeFatura, theReturnScreensRightAloneReceivesNothing)
{
    // The user is among the options a fixture is built from, so the server is started again for
    // JOAO. The old connection is released before the old server, as in TearDown.
    db = {};
    f.reset();
    banco.opcoes.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    f = std::make_unique<test::ServerFixture>(banco.opcoes);
    db = f->connection();
    f->setClock(Agora);
    fatura(271.50);
    // Grants a screen by adding a row to PerfisAcessos while the server runs. The second grant has
    // to work for the very next call, although the call before it was denied.
    const auto direito = [&](const char *id, const char *form) {
        db->exec(QStringLiteral("Insert into PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, Form) values ('01', '0001', :Id, '0400', :F)"),
                 {p("Id", QLatin1String(id)), p("F", QLatin1String(form))});
    };
    direito("0901", "Form_RetornoBanco");
    const QString antes = tudo();
    try {
        // Kind 2 with 0.01 is the costliest thing to let through: it would settle 271.50 with a
        // discount of 271.49.
        recebe("001/002", "2", 0.01);
        ADD_FAILURE() << "received under the return screen's right";
    } catch (const data::RemoteError &e) {
        // The code tells a missing right from a refusal by the ledger, which also arrives as
        // RemoteError.
        EXPECT_EQ(e.code(), QStringLiteral("denied"));
    }
    EXPECT_EQ(tudo().toStdString(), antes.toStdString());
    // the receipt screen's right receives
    direito("0902", "Form_BaixaDeFaturasNovo");
    // A partial receipt this time: 271.50 - 71.50 leaves the 200.00 checked next.
    EXPECT_TRUE(recebe("001/002", "1", 71.50).toBool());
    EXPECT_DOUBLE_EQ(db->scalar(QStringLiteral("Select Saldo from CONTARECEBERDUPLICATA where Fatura='00000777' and Ordem='001/002'")).toDouble(), 200.0);
}

// The factoring demo's invoices carry their opening debit: a first partial receipt leaves the
// rest open instead of settling the instalment at nothing owed.
TEST_F(BaixaDeFatura, theFactoringDemosInvoiceKeepsItsBalanceAfterAFirstPartialReceipt)
{
    // Uses an instalment already in the database instead of one seeded by fatura, because the
    // demo's own entries are what is being tested.
    const data::DataPacket dup = db->query(QStringLiteral(
        "Select Empresa, Fatura, SerieDaFatura, Ordem, Saldo from CONTARECEBERDUPLICATA where Portador='003' and Ordem='001/001'"));
    // Stops the test unless exactly one row was found: first() needs a row, and with several the
    // choice would be arbitrary.
    ASSERT_EQ(dup.rows.size(), 1);
    const data::Row &r = dup.rows.first();
    EXPECT_DOUBLE_EQ(r.value(4).toDouble(), 180.0);
    // the demo's invoices are issued on the day the demo was made: the receipt is on that day
    const QDate emissao = db->scalar(QStringLiteral("Select Emissao from CONTARECEBER where Empresa=:E and Fatura=:F and SerieDaFatura=:S"),
                                     {p("E", r.value(0)), p("F", r.value(1)), p("S", r.value(2))})
                              .toDateTime()
                              .date();
    // An invalid date would give a meaningless clock and day number, so the test ends here instead
    // of failing later for an unclear reason.
    ASSERT_TRUE(emissao.isValid());
    // A receipt may be neither later than the server's day nor earlier than the emission. With the
    // clock moved to the emission day, that day satisfies both rules, whatever date the demo
    // carries.
    f->setClock(QDateTime(emissao, QTime(10, 30)));
    EXPECT_TRUE(f->broker(remote::identity::Faturamento)
                    .appServer()
                    .call(QStringLiteral("BaixaFatura"),
                          {r.value(0), r.value(1), r.value(2), r.value(3), QStringLiteral("1"), 50.0, diaDoArgumento(emissao),
                           QStringLiteral("MASTER"), QStringLiteral("PAGO NO CAIXA"), QStringLiteral("003"), QStringLiteral("01"),
                           QStringLiteral("CLIENTE"), 0, 0, 0, QStringLiteral("M"), QString(), QString(), emissao, QString(),
                           QString(), QString()})
                    .toBool());
    const data::DataPacket depois = db->query(QStringLiteral("Select Saldo, SituacaoDaDuplicata, ValorDaDuplicata from CONTARECEBERDUPLICATA where "
                                                             "Fatura=:F and Ordem='001/001'"),
                                              {p("F", r.value(1))});
    ASSERT_EQ(depois.rows.size(), 1);
    // 180.00 - 50.00 = 130.00 only if the 180.00 stands in the entries as a debit; without it they
    // would hold a credit of 50.00 and nothing owed.
    EXPECT_DOUBLE_EQ(depois.rows[0].value(0).toDouble(), 130.0);
    EXPECT_EQ(depois.rows[0].value(1).toString().trimmed(), QStringLiteral("ABERTA"));
    // The receipt lowers the balance, while the instalment's original value stays at 180.00.
    EXPECT_DOUBLE_EQ(depois.rows[0].value(2).toDouble(), 180.0);
}

} // namespace
