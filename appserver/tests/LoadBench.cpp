// The load test: N workstations, each a workstation's four sessions (access, operations,
// pickups, finance) logged in over loopback TCP, working at once for M seconds on one engine
// (SQLite, and PostgreSQL when CARROVELOX_TEST_PG names a cluster) with a branch's mix: register
// opens and name searches, pickup reads, bills entered (their control number from the branch's
// counter, left waiting for their invoice), invoices generated for a payer's waiting bills as the
// generation screen lists and sends them (GerarFatura), their instalments received as the receipt
// screen does (BaixaFatura), payables entered with their instalments, opening entries and
// apportionment as the entry screen sends them (DataSetProvider_CP), their instalments paid at the
// bank (ContaPagar, which makes the cash book's movement), cash entries typed in the cash book
// (DataSetProvider_Caixa, numbered by the server), and the trips report (ConsultaManifestoEmitido,
// then its provider with each manifest's bills) over 3,000 trips.
//
// Prints operations per second, the p50/p95/p99 of each kind in milliseconds, the answers a rule
// refused (an invoice whose bills another workstation took first, an instalment received or paid
// by another meanwhile) apart from the requests the server turned away as busy, the trips
// report's p95 by half minute, the write-ahead log's size sampled ten times a second (SQLite),
// the pool's peak, and the data checks: no bill, invoice, payable or cash-book number duplicated
// or skipped, no bill invoiced twice, no instalment received or paid twice, no payable without
// its instalments nor an instalment without its opening entry, one cash-book movement per payment.
// Exits non-zero when a check fails or a request was turned away.
//
// CARROVELOX_LOAD_WORKSTATIONS (20), CARROVELOX_LOAD_SECONDS (10) and CARROVELOX_LOAD_POOL (the
// server's default) size a run; --benchmark_filter=postgres:0 or :1 picks the engine
// (scripts/load-test.sh does both). The machine may be busy with other work: compare the engines
// of one run, not runs of different days.

#include "appserver/DbService.h"
#include "appserver/ManutencaoDoBanco.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Schema.h"
#include "finance/cash/ConsultasDoCaixa.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacket.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/Protocol.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <mutex>
#include <semaphore>
#include <thread>

using namespace cv;
using remote::Arg;

namespace {

constexpr int kClients = 5000;
constexpr int kPayers = 2000;
constexpr int kBillsPerPayer = 3;
constexpr int kTrips = 3000;
constexpr int kTripDays = 60;

const char *const kCities[] = {"SÃO PAULO", "CAMPINAS", "SANTOS", "RIBEIRÃO PRETO", "SOROCABA", "JUNDIAÍ", "BAURU",
                               "PIRACICABA", "FRANCA", "MARÍLIA", "LIMEIRA", "ARAÇATUBA"};

const QString kOpen = QStringLiteral("select Codigo, Nome, Cidade, Uf from CargaCliente where Codigo = :P0");
const QString kSearch = QStringLiteral("select Codigo, Nome, Cidade from CargaCliente where Nome like :P0 order by Nome limit 50");
const QString kWaitingBills = QStringLiteral(
    "select C.FilialLancamento, C.Controle from CONHECIMENTO C join CONHECIMENTOAFATURAR A on (A.FilialLancamento=C.FilialLancamento "
    "and A.Controle=C.Controle) where C.CnpjRemetente = :P");
const QString kOpenInstalments = QStringLiteral(
    "select D.Empresa, D.Fatura, D.SerieDaFatura, D.Ordem, D.Saldo, F.Cnpj from CONTARECEBERDUPLICATA D join CONTARECEBER F on "
    "(F.Empresa=D.Empresa and F.Fatura=D.Fatura and F.SerieDaFatura=D.SerieDaFatura) where D.SituacaoDaDuplicata='ABERTA' "
    "and D.Saldo > 0 and F.Cnpj like '9%' order by D.Fatura desc limit 20");

const QString kOpenPayables = QStringLiteral(
    "select D.FilialLancamento, D.Controle, D.Ordem, D.Saldo from CONTAPAGARDUPLICATA D join CONTAPAGAR P on "
    "(P.FilialLancamento=D.FilialLancamento and P.Controle=D.Controle) where D.SituacaoDaDuplicata='ABERTA' and D.Saldo > 0 "
    "and P.Chave like 'CARGA%' order by D.Controle desc limit 20");
// the demo branch's cash account, where the cash book's typed entries go; payments go to the bank's
const QString kCashAccount = QStringLiteral("0012");

enum Kind { Open, Search, Bill, Pickup, Invoice, Receipt, Payable, Payment, CashEntry, Trips, Kinds };
const char *const kKindNames[] = {"open", "search", "bill", "pickup-read", "invoice", "receipt", "payable", "payment", "cash-entry",
                                  "trips-report"};

// Today at ten, the server's clock for the run: invoices, receipts and trips are of today.
QDateTime agora() { return QDateTime(QDate::currentDate(), QTime(10, 0)); }

QString pgAdminUrl() { return qEnvironmentVariable("CARROVELOX_TEST_PG"); }
int fromEnv(const char *name, int fallback)
{
    const int v = qEnvironmentVariableIntValue(name);
    return v > 0 ? v : fallback;
}

QString payer(int i) { return QStringLiteral("9%1.%2.000/0001-00").arg(i / 1000).arg(i % 1000, 3, 10, QLatin1Char('0')); }
QString payerBill(int i, int k) { return QStringLiteral("%1").arg(700000 + i * kBillsPerPayer + k, 12, 10, QLatin1Char('0')); }
QString pad(qint64 n, int width) { return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')); }

// A bill printed and waiting for its invoice, as billing finds it, its payer the shipper.
void storeBill(db::Connection &c, const QString &controle, const QString &cnpj, const QDateTime &emissao)
{
    c.exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                          "SerieDoConhecimento, Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, "
                          "CnpjResponsavelPeloFrete, CifFob, FreteTotal, Empresa, SituacaoDaImpressaoDoCtrc) values ('01', :C, "
                          "'01', '01', '02', 'UNI', :N, :E, :P, :P, :P, 'CIF', 123.45, '01', 'DOCUMENTO IMPRESSO')"),
           {{QStringLiteral("C"), controle}, {QStringLiteral("N"), controle.right(8)},
            {QStringLiteral("E"), emissao, data::FieldType::DateTime}, {QStringLiteral("P"), cnpj}});
    c.exec(QStringLiteral("Insert into CONHECIMENTOAFATURAR (FilialLancamento, Controle, CodigoDeBloqueio) values ('01', :C, '001')"),
           {{QStringLiteral("C"), controle}});
}

void fill(db::Connection &c)
{
    db::execSchemaText(c, QStringLiteral(
        "CREATE TABLE CargaCliente (Codigo VARCHAR(6) NOT NULL PRIMARY KEY, Nome VARCHAR(60), Cidade VARCHAR(40), Uf CHAR(2));\n"
        "CREATE INDEX CargaClienteNome ON CargaCliente (Nome);\n"));
    const QDateTime now = agora();
    db::Transaction tx(c);
    for (int i = 0; i < kClients; ++i)
        c.exec(QStringLiteral("insert into CargaCliente values (:c, :n, :m, 'SP')"),
               {{QStringLiteral("c"), pad(i, 6)},
                {QStringLiteral("n"), QStringLiteral("TRANSPORTADORA %1 %2 LTDA").arg(QChar(u'A' + i % 26)).arg(i)},
                {QStringLiteral("m"), QString::fromUtf8(kCities[i % std::size(kCities)])}});
    // payers with bills printed and waiting for their invoice, as billing finds them
    for (int i = 0; i < kPayers; ++i) {
        c.exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Cidade, Uf) values (:C, 'PAGADOR DA CARGA', 'SAO PAULO', 'SP')"),
               {{QStringLiteral("C"), payer(i)}});
        for (int k = 0; k < kBillsPerPayer; ++k)
            storeBill(c, payerBill(i, k), payer(i), now.addDays(-3));
    }
    // the trips of two months, two manifests each with three bills, from three branches
    for (int t = 0; t < kTrips; ++t) {
        const QString filial = pad(1 + t % 3, 2), viagem = pad(900000 + t, 8);
        const QDateTime emissao = now.addDays(-(t % kTripDays)).addSecs(-3600 * (t % 7));
        c.exec(QStringLiteral("Insert into Viagem (Filial, NumeroDaViagem, Placa, Emissao, Situacao) values (:F, :V, 'CAR1234', :E, "
                              "'EM VIAGEM')"),
               {{QStringLiteral("F"), filial}, {QStringLiteral("V"), viagem}, {QStringLiteral("E"), emissao, data::FieldType::DateTime}});
        for (int m = 0; m < 2; ++m) {
            const QString manifesto = pad(900000 + t * 2 + m, 8);
            c.exec(QStringLiteral("Insert into ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino) values (:F, :V, "
                                  "'1', :M, :D)"),
                   {{QStringLiteral("F"), filial}, {QStringLiteral("V"), viagem}, {QStringLiteral("M"), manifesto},
                    {QStringLiteral("D"), pad(1 + (t + m + 1) % 3, 2)}});
            for (int b = 0; b < 3; ++b)
                c.exec(QStringLiteral("Insert into ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, "
                                      "Controle) values (:F, :V, '1', :M, :F, :C)"),
                       {{QStringLiteral("F"), filial}, {QStringLiteral("V"), viagem}, {QStringLiteral("M"), manifesto},
                        {QStringLiteral("C"), pad(600000 + (t * 2 + m) * 3 + b, 12)}});
        }
    }
    // the account and cost centre the payables are charged to
    c.exec(QStringLiteral("INSERT INTO PlanoDeContas (Id, Parent, Conta, ContaReduzida, Descricao, Tipo) SELECT '0901', '0000', '9.01', "
                          "'000000', 'CONTA DA CARGA', 'SAIDAS' WHERE NOT EXISTS (SELECT 1 FROM PlanoDeContas WHERE Id='0901')"));
    c.exec(QStringLiteral("INSERT INTO CentroDeCusto (Id, Parent, Conta, ContaReduzida, Descricao) SELECT '0901', '0000', '9.01', "
                          "'000000', 'CENTRO DA CARGA' WHERE NOT EXISTS (SELECT 1 FROM CentroDeCusto WHERE Id='0901')"));
    tx.commit();
    // the planner's statistics are the server's upkeep's, started below as a server starts it
}

// The dataset's refusals, as the screen's reconcile dialog would show them; empty when applied.
QString applied(data::ClientDataSet &ds)
{
    QStringList why;
    ds.onReconcileError = [&why](data::ReconcileEvent &e) {
        why << e.error.message;
        return data::ReconcileAction::Cancel;
    };
    const int errors = ds.applyUpdates(0);
    return errors == 0 ? QString() : QStringLiteral("%1 rows refused: %2").arg(errors).arg(why.join(QStringLiteral("; ")));
}

data::ClientDataSet *nested(data::ClientDataSet &ds, const char *field)
{
    data::ClientDataSet *d = ds.fieldByName(QLatin1String(field))->nestedDataSet();
    if (!d->active())
        d->open();
    // the links the server carries from the payable, as the screen leaves them
    for (const char *k : {"FilialLancamento", "Controle"})
        if (auto *f = d->fieldByName(QLatin1String(k)))
            f->setRequired(false);
    return d;
}

// A payable of two instalments, each with its opening entry and its apportionment row, in one
// apply as the entry screen sends it; the server numbers it.
QString enterPayable(remote::ConnectionBroker &finance, int w, const QDateTime &now)
{
    data::ClientDataSet ds;
    ds.setRemoteServer(&finance);
    ds.setProviderName(QStringLiteral("DataSetProvider_CP"));
    ds.setCommandText(QStringLiteral("Select * From CONTAPAGAR where FilialLancamento=:P0 and Controle=:P1"));
    ds.setParam(QStringLiteral("P0"), QStringLiteral("01"));
    ds.setParam(QStringLiteral("P1"), QStringLiteral("X"));
    ds.open();
    ds.fieldByName(QStringLiteral("Controle"))->setRequired(false);
    ds.append();
    const std::pair<const char *, QVariant> header[] = {
        {"FilialLancamento", QStringLiteral("01")}, {"Controle", QStringLiteral("123456789012")}, {"TipoDeConta", QStringLiteral("BOLETO")},
        {"Chave", QStringLiteral("CARGA%1").arg(w)}, {"Fornecedor", QStringLiteral("00.000.000/0000-00")},
        {"Diversos", QStringLiteral("FORNECEDOR DA CARGA")}, {"Conta", QStringLiteral("0901")}, {"Custo", QStringLiteral("0901")},
        {"Filial", QStringLiteral("01")}, {"ValorDaCompra", 100.0}, {"Parcelas", 2}};
    for (const auto &[n, v] : header)
        ds.fieldByName(QLatin1String(n))->setValue(v);
    ds.post();
    data::ClientDataSet *dup = nested(ds, "SQLDataSet_CPDuplicata");
    data::ClientDataSet *rateio = nested(ds, "SQLDataSet_CPCC");
    for (int i = 0; i < 2; ++i) {
        const QString ordem = QStringLiteral("00%1/002").arg(i + 1);
        dup->append();
        dup->fieldByName(QStringLiteral("Ordem"))->setValue(ordem);
        dup->fieldByName(QStringLiteral("Vencimento"))->setValue(QDateTime(now.date().addMonths(i + 1), QTime(0, 0)));
        dup->fieldByName(QStringLiteral("Valor"))->setValue(50.0);
        dup->fieldByName(QStringLiteral("Saldo"))->setValue(50.0);
        dup->fieldByName(QStringLiteral("SituacaoDaDuplicata"))->setValue(QStringLiteral("ABERTA"));
        dup->fieldByName(QStringLiteral("RealOuEstimativa"))->setValue(QStringLiteral("REAL"));
        dup->post();
        data::ClientDataSet *cc = nested(*dup, "SQLDataSet_CPDuplicataCC");
        cc->append();
        cc->fieldByName(QStringLiteral("Ordem"))->setValue(ordem);
        cc->fieldByName(QStringLiteral("Sequencia"))->setValue(QStringLiteral("001"));
        cc->fieldByName(QStringLiteral("CodigoDeLancamento"))->setValue(QStringLiteral("001"));
        cc->fieldByName(QStringLiteral("Debito"))->setValue(50.0);
        cc->fieldByName(QStringLiteral("Credito"))->setValue(0.0);
        cc->post();
        rateio->append();
        rateio->fieldByName(QStringLiteral("Filial"))->setValue(QStringLiteral("01"));
        rateio->fieldByName(QStringLiteral("Conta"))->setValue(QStringLiteral("0901"));
        rateio->fieldByName(QStringLiteral("CentroDeCusto"))->setValue(QStringLiteral("0901"));
        rateio->fieldByName(QStringLiteral("Ordem"))->setValue(ordem);
        rateio->fieldByName(QStringLiteral("Valor"))->setValue(50.0);
        rateio->post();
    }
    return applied(ds);
}

// The payment screen's list: the one instalment marked, paid in full.
data::DataPacket paymentList(const data::Row &instalment)
{
    data::DataPacket p;
    for (const auto &[name, type] : {std::pair{"FilialLancamento", data::FieldType::FixedChar}, std::pair{"Controle", data::FieldType::FixedChar},
                                     std::pair{"Ordem", data::FieldType::FixedChar}, std::pair{"Valor", data::FieldType::Float},
                                     std::pair{"Marcada", data::FieldType::FixedChar}, std::pair{"XValorPrincipal", data::FieldType::Float},
                                     std::pair{"XDescontos", data::FieldType::Float}, std::pair{"XJuros", data::FieldType::Float}}) {
        data::FieldDef f;
        f.name = QLatin1String(name);
        f.type = type;
        f.size = type == data::FieldType::FixedChar ? 12 : 0;
        p.fields << f;
    }
    p.rows << data::Row{instalment.value(0).toString().trimmed(), instalment.value(1).toString().trimmed(),
                        instalment.value(2).toString().trimmed(), QVariant(), QStringLiteral("SIM").leftJustified(12),
                        instalment.value(3).toDouble(), 0.0, 0.0};
    return p;
}

// A movement typed in the cash book, its number the server's.
QString enterCash(remote::ConnectionBroker &finance, const QDateTime &now, double value)
{
    data::ClientDataSet ds;
    ds.setRemoteServer(&finance);
    ds.setProviderName(QLatin1String(finance::caixa::consultas::ProviderCaixa));
    ds.setCommandText(QLatin1String(finance::caixa::consultas::MovimentoDoCaixa) + QLatin1String(finance::caixa::consultas::MovimentoVazio));
    ds.open();
    ds.append();
    ds.fieldByName(QStringLiteral("ContaCaixa"))->setValue(kCashAccount);
    ds.fieldByName(QStringLiteral("Filial"))->setValue(QStringLiteral("01"));
    ds.fieldByName(QStringLiteral("Controle"))->setValue(QStringLiteral("0"));
    ds.fieldByName(QStringLiteral("Data"))->setValue(QDateTime(now.date(), QTime(0, 0)));
    ds.fieldByName(QStringLiteral("Historico1"))->setValue(QStringLiteral("LANCAMENTO DA CARGA"));
    ds.fieldByName(QLatin1String(value > 0 ? "Credito" : "Debito"))->setValue(qAbs(value));
    ds.post();
    return applied(ds);
}

struct Engine {
    std::unique_ptr<test::ServerFixture> fixture;
    // the server's own upkeep of the embedded database, as a started server runs it (the
    // fixture starts no background work: the rest of it talks to the tax authority)
    std::vector<std::shared_ptr<appserver::BackgroundWork>> upkeep;
    QString pgDatabase;
    QString walFile;
    QString lote;   // the billing batch every invoice of the run goes in
};

std::unique_ptr<Engine> start(bool postgres)
{
    auto e = std::make_unique<Engine>();
    test::ServerFixtureOptions o;
    o.tcp = true;
    o.maxDbConnections = fromEnv("CARROVELOX_LOAD_POOL", 0);
    o.dbAcquireWaitMs = 10000;
    if (postgres) {
        e->pgDatabase = test::bancoPostgresNovo(QStringLiteral("cvload_"), true);
        o.databaseUrl = test::urlNoCluster(e->pgDatabase);
        o.databasePrepared = true;
    }
    e->fixture = std::make_unique<test::ServerFixture>(o);
    e->fixture->setClock(agora());
    fill(*e->fixture->connection());
    if (!postgres)
        e->walFile = e->fixture->database().database().displayUrl().mid(7) + QStringLiteral("-wal");
    // A bill entered for a payer: its control number from the branch's counter, the bill and
    // its place on the billing list in the call's transaction, the control number answered. The
    // bill entry screen's own provider takes a whole bill's delta; the load needs its numbering,
    // locking and rows, not its two hundred columns.
    e->fixture->server().methods().add(QLatin1String(remote::identity::Operacional.progId), QStringLiteral("CargaConhecimento"),
                                       appserver::MethodRight::anyUser(),
                                       [](appserver::CallContext &ctx, appserver::CallArgs &a) -> QVariant {
        db::Connection &c = ctx.db();
        const qint64 n = db::nextFreeNumber(c, QStringLiteral("Carga.Conhecimento.01"),
                                            {QStringLiteral("CONHECIMENTO"), QStringLiteral("Controle"), 12,
                                             {data::Param{QStringLiteral("FilialLancamento"), QStringLiteral("01")}}});
        const QString controle = pad(n, 12);
        storeBill(c, controle, a.text(0), ctx.clock().now());
        return controle;
    });
    e->fixture->socket();   // the login every workstation joins
    QString lote = agora().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    e->fixture->broker(remote::identity::Faturamento).appServer().call(QStringLiteral("GerarLoteFaturamento"), {Arg::ref(lote)});
    e->lote = lote;
    e->upkeep = appserver::manutencaoDoBanco(e->fixture->database().database());
    for (auto &job : e->upkeep)
        job->start();
    return e;
}

void stopEngine(std::unique_ptr<Engine> e)
{
    for (auto &job : e->upkeep)
        job->stop();
    e->upkeep.clear();
    const QString pg = e->pgDatabase;
    e->fixture.reset();
    if (!pg.isEmpty())
        test::apagaBancoPostgres(pg);
}

struct Outcome {
    std::vector<double> ms[Kinds];
    std::vector<std::pair<double, double>> trips;   // seconds into the run, milliseconds
    qint64 refusedByRule[Kinds] = {};
    qint64 busy = 0;
    qint64 failures = 0;
    QStringList firstFailures;
};

// One workstation's sessions, as its modules open them: each named after its server, logged in
// by presenting the login's ticket.
struct Workstation {
    struct Session {
        std::unique_ptr<remote::SocketConnection> socket;
        std::unique_ptr<remote::ConnectionBroker> broker;
    };
    Session access, operations, pickups, finance;
};

Workstation::Session openSession(Engine &e, const remote::ServerIdentity &identity)
{
    Workstation::Session s;
    s.socket = std::make_unique<remote::SocketConnection>();
    s.socket->setServerName(QLatin1String(identity.progId));
    s.socket->setServerGuid(QLatin1String(identity.guid));
    s.socket->setHost(QStringLiteral("127.0.0.1"));
    s.socket->setPort(e.fixture->server().serverPort());
    s.socket->setCallTimeout(120000);
    s.socket->open();
    QString host = QStringLiteral("localhost"), banco;
    QString ticket = remote::proto::presentTicket(e.fixture->ticket(), e.fixture->ticketKey(), s.socket->challenge());
    int porta = 211;
    s.socket->appServer().call(QStringLiteral("Conectar"), {Arg::ref(host), Arg::ref(porta), QStringLiteral("MASTER"), Arg::ref(ticket),
                                                             Arg::ref(banco)});
    s.broker = std::make_unique<remote::ConnectionBroker>();
    s.broker->setConnection(s.socket.get());
    return s;
}

data::OpenRequest request(const QString &sql, const data::Params &params = {}, const QString &provider = QStringLiteral("DataSetProvider_Geral"))
{
    data::OpenRequest r;
    r.provider = provider;
    r.commandText = sql;
    r.params = params;
    r.packetRecords = -1;
    return r;
}

// Logins are let in a few at a time: the server keeps at most 32 connections of one address
// waiting to log in, and every workstation here is 127.0.0.1.
std::counting_semaphore<8> loggingIn(8);

void run(Engine &e, int w, std::atomic<int> &ready, std::atomic<bool> &go, std::atomic<bool> &done, QElapsedTimer &clock,
         Outcome &out)
{
    Workstation ws;
    try {
        loggingIn.acquire();
        ws.access = openSession(e, remote::identity::Acesso);
        ws.operations = openSession(e, remote::identity::Operacional);
        ws.pickups = openSession(e, remote::identity::Coleta);
        ws.finance = openSession(e, remote::identity::Faturamento);
        loggingIn.release();
    } catch (const data::RemoteError &err) {
        loggingIn.release();
        ++out.failures;
        out.firstFailures << QStringLiteral("login: ") + err.message();
        ++ready;
        return;
    }
    ++ready;
    while (!go.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    quint32 seed = quint32(w * 7919 + 17);
    const auto rnd = [&seed](int n) { seed = seed * 1103515245u + 12345u; return int((seed >> 8) % quint32(n)); };
    const QString login = QStringLiteral("MASTER").leftJustified(15);
    const QDateTime now = agora();
    while (!done.load()) {
        // a branch's day: mostly reads, a document or an invoice now and then, the report rarely
        const int roll = rnd(100);
        const Kind kind = roll < 24 ? Open : roll < 43 ? Search : roll < 57 ? Bill : roll < 69 ? Pickup : roll < 78 ? Invoice
                        : roll < 87 ? Receipt : roll < 90 ? Payable : roll < 93 ? Payment : roll < 96 ? CashEntry : Trips;
        const QString client = pad(rnd(kClients), 6);
        QElapsedTimer t;
        t.start();
        bool refused = false;
        try {
            switch (kind) {
            case Open: ws.access.broker->open(request(kOpen, {{QStringLiteral("P0"), client}})); break;
            case Search:
                ws.access.broker->open(request(kSearch, {{QStringLiteral("P0"), QStringLiteral("transportadora %1 %2%").arg(QChar(u'a' + rnd(26))).arg(rnd(50))}}));
                break;
            case Bill: ws.operations.socket->appServer().call(QStringLiteral("CargaConhecimento"), {payer(rnd(kPayers))}); break;
            case Pickup: ws.pickups.broker->open(request(kOpen, {{QStringLiteral("P0"), client}})); break;
            case Invoice: {
                // the generation screen: a payer's waiting bills listed and sent; payers are shared,
                // so two workstations may bill one at once, and one invoice results
                const int p = rnd(kPayers);
                const data::OpenResult waiting = ws.finance.broker->open(request(kWaitingBills, {{QStringLiteral("P"), payer(p)}}));
                if (waiting.packet.rows.isEmpty()) {
                    refused = true;
                    break;
                }
                double total = 0, referencia = 0;
                const QString r = ws.finance.socket->appServer()
                                      .call(QStringLiteral("GerarFatura"),
                                            {QStringLiteral("01"), QStringLiteral("01"), payer(p), now, Arg::ref(total), e.lote, 0.33, 2.0,
                                             QStringLiteral("002"), QStringLiteral("001"), 0.0, QDateTime(now.date().addDays(30), QTime(0, 0)),
                                             QVariant::fromValue(waiting.packet), 0, 0, QStringLiteral("REGISTRADO"), QStringLiteral("LASER"),
                                             QString(), QString(), QString(), QStringLiteral("Faturamento Geral"), Arg::ref(referencia),
                                             QStringLiteral("NAO") + login + QStringLiteral("00000")})
                                      .toString();
                refused = !r.isEmpty();
                break;
            }
            case Receipt: {
                // the receipt screen: the open instalments listed, one received in full at the bank
                const data::OpenResult open = ws.finance.broker->open(request(kOpenInstalments));
                if (open.packet.rows.isEmpty()) {
                    refused = true;
                    break;
                }
                const data::Row &d = open.packet.rows[rnd(int(open.packet.rows.size()))];
                ws.finance.socket->appServer().call(
                    QStringLiteral("BaixaFatura"),
                    {d.value(0).toString(), d.value(1).toString(), d.value(2).toString(), d.value(3).toString(), QStringLiteral("3"),
                     d.value(4).toDouble(), now, QString(), QStringLiteral("CARGA"), QStringLiteral("002"), QString(), d.value(5).toString(),
                     0.0, 0.0, 0.0, QStringLiteral("M"), QString(), QString(), now, QString(), QString(), QString()});
                break;
            }
            case Payable:
                if (const QString why = enterPayable(*ws.finance.broker, w, now); !why.isEmpty())
                    throw data::RemoteError(QStringLiteral("failed"), why);
                break;
            case Payment: {
                // the payment screen: the open instalments listed, one paid in full at the bank;
                // two workstations may pick one, and one pays it
                const data::OpenResult open = ws.finance.broker->open(request(kOpenPayables));
                if (open.packet.rows.isEmpty()) {
                    refused = true;
                    break;
                }
                const data::Row &d = open.packet.rows[rnd(int(open.packet.rows.size()))];
                ws.finance.socket->appServer().call(QStringLiteral("ContaPagar"),
                                                    {QString(), QString(), now, QVariant::fromValue(paymentList(d)), QStringLiteral("01"),
                                                     QString(), QString(), QStringLiteral("002"), 0,
                                                     QVariant::fromValue(data::DataPacket{})});
                break;
            }
            case CashEntry:
                if (const QString why = enterCash(*ws.finance.broker, now, rnd(2) ? 10.0 : -10.0); !why.isEmpty())
                    throw data::RemoteError(QStringLiteral("failed"), why);
                break;
            case Trips: {
                // a three-day window of all branches, with each manifest's bills
                const QDate last = now.date().addDays(-rnd(kTripDays - 3));
                ws.operations.socket->appServer().call(QStringLiteral("ConsultaManifestoEmitido"),
                                                       {QStringLiteral("%"), last.addDays(-2), last, QString(), QStringLiteral("%")});
                ws.operations.broker->open(request(QString(), {}, QStringLiteral("DataSetProvider_ViaRel")));
                break;
            }
            case Kinds: break;
            }
        } catch (const data::RemoteError &err) {
            if (err.code() == QLatin1String("busy")) {
                ++out.busy;
                continue;
            }
            // a rule's answer to a race the mix makes on purpose (the instalment another
            // workstation received first) is the rule working, not a failure
            if ((kind == Receipt && err.code() == QLatin1String("denied")) || (kind == Payment && err.code() == QLatin1String("refused"))) {
                refused = true;
            } else {
                ++out.failures;
                if (out.firstFailures.size() < 5)
                    out.firstFailures << QStringLiteral("%1: %2 %3").arg(QLatin1String(kKindNames[kind]), err.code(), err.message());
                continue;
            }
        }
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (refused)
            ++out.refusedByRule[kind];
        out.ms[kind].push_back(ms);
        if (kind == Trips)
            out.trips.emplace_back(double(clock.elapsed()) / 1000.0, ms);
    }
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

// Numbers by series ("01/F01" -> numbers), from rows of `sql` (series columns, then the number).
using Numbers = QMap<QString, QSet<qint64>>;
Numbers numbers(db::Connection &c, const QString &sql)
{
    Numbers out;
    for (const auto &r : c.query(sql).rows) {
        QStringList series;
        for (int i = 0; i + 1 < r.size(); ++i)
            series << r.value(i).toString().trimmed();
        out[series.join(u'/')].insert(r.value(r.size() - 1).toString().trimmed().toLongLong());
    }
    return out;
}

// The numbers the run handed out (`after` less `before`), series by series: none missing between
// the first and the last but those rows stored before held (a counter passes over them). Rows are
// keyed by their number, so one handed out twice fails the run at its insert, not here.
QString gaps(const Numbers &before, const Numbers &after, qint64 *made)
{
    QStringList wrong;
    *made = 0;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const QSet<qint64> held = before.value(it.key());
        QList<qint64> fresh;
        for (qint64 n : it.value())
            if (!held.contains(n))
                fresh << n;
        if (fresh.isEmpty())
            continue;
        std::sort(fresh.begin(), fresh.end());
        *made += fresh.size();
        qint64 heldBetween = 0;
        for (qint64 n : held)
            heldBetween += n > fresh.first() && n < fresh.last();
        const qint64 missing = fresh.last() - fresh.first() + 1 - heldBetween - fresh.size();
        if (missing != 0)
            wrong << QStringLiteral("%1: %2 numbers from %3 to %4, %5 missing").arg(it.key()).arg(fresh.size()).arg(fresh.first())
                         .arg(fresh.last()).arg(missing);
    }
    if (*made == 0)
        wrong << QStringLiteral("none handed out");
    return wrong.join(QStringLiteral("; "));
}

const QString kBillNumbers = QStringLiteral("select FilialLancamento, Controle from CONHECIMENTO");
const QString kInvoiceNumbers = QStringLiteral("select Empresa, SerieDaFatura, Fatura from CONTARECEBER");
const QString kPayableNumbers = QStringLiteral("select FilialLancamento, Controle from CONTAPAGAR");
const QString kCashNumbers = QStringLiteral("select ContaCaixa, Filial, Controle from CAIXA");

struct Before {
    Numbers bills, invoices, payables, cash;
    qint64 cashRows = 0;
};
Before numbersBefore(db::Connection &c)
{
    return {numbers(c, kBillNumbers), numbers(c, kInvoiceNumbers), numbers(c, kPayableNumbers), numbers(c, kCashNumbers),
            c.scalar(QStringLiteral("select count(*) from CAIXA")).toLongLong()};
}

// The data checks; each line "ok" or what is wrong. False when one failed.
bool dataChecks(db::Connection &c, const Before &before)
{
    bool clean = true;
    const auto line = [&clean](const char *what, const QString &wrong) {
        std::fprintf(stderr, "  check %-44s %s\n", what, wrong.isEmpty() ? "ok" : qPrintable(QStringLiteral("FAILED: ") + wrong));
        clean = clean && wrong.isEmpty();
    };
    qint64 bills = 0, made = 0;
    line("bill numbers, each once and none skipped", gaps(before.bills, numbers(c, kBillNumbers), &bills));
    line("invoice numbers, each once and none skipped", gaps(before.invoices, numbers(c, kInvoiceNumbers), &made));
    const qint64 twice = c.scalar(QStringLiteral("select count(*) from (select FilialLancamento, Controle from CONTARECEBERCONHECIMENTO "
                                                 "where FilialLancamento = '01' and Controle >= '000000700000' "
                                                 "group by FilialLancamento, Controle having count(*) > 1) x")).toLongLong();
    line("no bill invoiced twice", twice ? QStringLiteral("%1 bills").arg(twice) : QString());
    const qint64 received = c.scalar(QStringLiteral("select count(*) from (select Empresa, Fatura, SerieDaFatura, Ordem from "
                                                    "CONTARECEBERDUPLICATACC where CodigoDeLancamento = '005' group by Empresa, Fatura, "
                                                    "SerieDaFatura, Ordem having count(*) > 1) x")).toLongLong();
    const qint64 below = c.scalar(QStringLiteral("select count(*) from CONTARECEBERDUPLICATA where Saldo < -0.005")).toLongLong();
    line("no instalment received twice", received || below ? QStringLiteral("%1 received twice, %2 below zero").arg(received).arg(below)
                                                           : QString());
    qint64 payables = 0, cash = 0;
    line("payable numbers, each once and none skipped", gaps(before.payables, numbers(c, kPayableNumbers), &payables));
    line("cash-book numbers, each once and none skipped", gaps(before.cash, numbers(c, kCashNumbers), &cash));
    const QString ofTheRun = QStringLiteral("P.FilialLancamento = '01' and P.Chave like 'CARGA%'");
    const qint64 halfPayables = c.scalar(QStringLiteral("select count(*) from CONTAPAGAR P where %1 and (select count(*) from "
                                                        "CONTAPAGARDUPLICATA D where D.FilialLancamento = P.FilialLancamento and "
                                                        "D.Controle = P.Controle) <> 2").arg(ofTheRun)).toLongLong();
    const qint64 noOpening = c.scalar(QStringLiteral("select count(*) from CONTAPAGARDUPLICATA D join CONTAPAGAR P on (P.FilialLancamento = "
                                                     "D.FilialLancamento and P.Controle = D.Controle) where %1 and not exists (select 1 "
                                                     "from CONTAPAGARDUPLICATACC L where L.FilialLancamento = D.FilialLancamento and "
                                                     "L.Controle = D.Controle and L.Ordem = D.Ordem and L.CodigoDeLancamento = '001')")
                                          .arg(ofTheRun)).toLongLong();
    line("no payable half written", halfPayables || noOpening
                                        ? QStringLiteral("%1 payables without their two instalments, %2 instalments without their opening entry")
                                              .arg(halfPayables).arg(noOpening)
                                        : QString());
    const QString paidOfTheRun = QStringLiteral("from CONTAPAGARDUPLICATACC L join CONTAPAGAR P on (P.FilialLancamento = L.FilialLancamento "
                                                "and P.Controle = L.Controle) where %1 and L.CodigoDeLancamento = '002'").arg(ofTheRun);
    const qint64 paidTwice = c.scalar(QStringLiteral("select count(*) from (select L.Controle, L.Ordem %1 group by L.Controle, L.Ordem "
                                                     "having count(*) > 1) x").arg(paidOfTheRun)).toLongLong();
    const qint64 paidBelow = c.scalar(QStringLiteral("select count(*) from CONTAPAGARDUPLICATA D join CONTAPAGAR P on (P.FilialLancamento = "
                                                     "D.FilialLancamento and P.Controle = D.Controle) where %1 and D.Saldo < -0.005")
                                          .arg(ofTheRun)).toLongLong();
    line("no instalment paid twice", paidTwice || paidBelow ? QStringLiteral("%1 paid twice, %2 below zero").arg(paidTwice).arg(paidBelow)
                                                            : QString());
    const qint64 paid = c.scalar(QStringLiteral("select count(*) %1").arg(paidOfTheRun)).toLongLong();
    const qint64 paidInCash = c.scalar(QStringLiteral("select count(*) from CAIXA X join CONTAPAGAR P on (P.FilialLancamento = X.CPFilial and "
                                                      "P.Controle = X.CPControle) where %1").arg(ofTheRun)).toLongLong();
    const qint64 typed = c.scalar(QStringLiteral("select count(*) from CAIXA where ContaCaixa = :A and Historico1 = 'LANCAMENTO DA CARGA'"),
                                  {{QStringLiteral("A"), kCashAccount}}).toLongLong();
    const qint64 cashMade = c.scalar(QStringLiteral("select count(*) from CAIXA")).toLongLong() - before.cashRows;
    line("one cash-book movement per payment, none else",
         paidInCash != paid || cashMade != paid + typed
             ? QStringLiteral("%1 payments, %2 of their movements; %3 movements made, %4 typed").arg(paid).arg(paidInCash).arg(cashMade).arg(typed)
             : QString());
    std::fprintf(stderr, "  %lld payables entered, %lld instalments paid, %lld cash entries typed\n", static_cast<long long>(payables),
                 static_cast<long long>(paid), static_cast<long long>(typed));
    std::fprintf(stderr, "  %lld bills entered, %lld invoices made, %lld instalments received\n",
                 static_cast<long long>(bills), static_cast<long long>(made),
                 static_cast<long long>(c.scalar(QStringLiteral("select count(*) from CONTARECEBERDUPLICATACC where "
                                                                "CodigoDeLancamento = '005' and Empresa = '01' and Fatura in (select "
                                                                "Fatura from CONTARECEBER where Cnpj like '9%')")).toLongLong()));
    return clean;
}

std::atomic<bool> allClean{true};

void Workstations(benchmark::State &state)
{
    const bool postgres = state.range(0) != 0;
    if (postgres && pgAdminUrl().isEmpty()) {
        state.SkipWithError("CARROVELOX_TEST_PG not set");
        return;
    }
    const int seconds = fromEnv("CARROVELOX_LOAD_SECONDS", 10);
    const int workstations = fromEnv("CARROVELOX_LOAD_WORKSTATIONS", 20);
    auto e = start(postgres);
    const Before before = numbersBefore(*e->fixture->connection());
    // the trips report on its own first: the yardstick for the report under load
    std::vector<double> alone;
    {
        auto s = openSession(*e, remote::identity::Operacional);
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer t;
            t.start();
            s.socket->appServer().call(QStringLiteral("ConsultaManifestoEmitido"),
                                       {QStringLiteral("%"), agora().date().addDays(-2), agora().date(), QString(), QStringLiteral("%")});
            s.broker->open(request(QString(), {}, QStringLiteral("DataSetProvider_ViaRel")));
            alone.push_back(double(t.nsecsElapsed()) / 1e6);
        }
    }
    std::vector<Outcome> outcomes(workstations);
    std::vector<std::pair<int, qint64>> wal;   // seconds into the run, bytes
    double elapsed = 0;
    for (auto _ : state) {
        std::atomic<bool> go{false}, done{false};
        std::atomic<int> ready{0};
        QElapsedTimer clock;
        std::vector<std::thread> threads;
        for (int w = 0; w < workstations; ++w)
            threads.emplace_back([&, w] { run(*e, w, ready, go, done, clock, outcomes[w]); });
        while (ready.load() < workstations)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        clock.start();
        go = true;
        // the log's size ten times a second, its largest of every five seconds printed
        qint64 largest = 0;
        for (int s = 0; s < seconds; ++s) {
            for (int tenth = 0; tenth < 10; ++tenth) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                if (!e->walFile.isEmpty())
                    largest = qMax(largest, QFileInfo(e->walFile).size());
            }
            if (!e->walFile.isEmpty() && (s % 5 == 4 || s + 1 == seconds)) {
                wal.emplace_back(s + 1, largest);
                largest = 0;
            }
        }
        done = true;
        for (auto &th : threads)
            th.join();
        elapsed = double(clock.nsecsElapsed()) / 1e9;
    }
    const db::Database::PoolUse pool = e->fixture->database().database().poolUse();
    qint64 total = 0, failures = 0, busy = 0;
    std::fprintf(stderr, "\n%s, %d workstations x 4 sessions, %.1f s, pool of %d (peak %d in use):\n", postgres ? "PostgreSQL" : "SQLite",
                 workstations, elapsed, e->fixture->database().database().poolCap(), pool.peak);
    for (int k = 0; k < Kinds; ++k) {
        std::vector<double> all;
        qint64 refused = 0;
        for (auto &o : outcomes) {
            all.insert(all.end(), o.ms[k].begin(), o.ms[k].end());
            refused += o.refusedByRule[k];
        }
        total += qint64(all.size());
        const double p50 = percentile(all, 0.50), p95 = percentile(all, 0.95), p99 = percentile(all, 0.99);
        std::fprintf(stderr, "  %-13s %7zu ops  p50 %8.2f ms  p95 %8.2f ms  p99 %8.2f ms  refused by a rule %lld\n", kKindNames[k],
                     all.size(), p50, p95, p99, static_cast<long long>(refused));
        state.counters[std::string(kKindNames[k]) + "_p95_ms"] = p95;
        state.counters[std::string(kKindNames[k]) + "_p99_ms"] = p99;
    }
    QStringList firstFailures;
    std::map<int, std::vector<double>> tripsByWindow;
    for (auto &o : outcomes) {
        failures += o.failures;
        busy += o.busy;
        firstFailures += o.firstFailures;
        for (const auto &[at, ms] : o.trips)   // a report that ended after the stop counts in the last window
            tripsByWindow[int(std::min(at, elapsed - 0.001) / 30)].push_back(ms);
    }
    std::fprintf(stderr, "  %.1f operations per second; %lld turned away busy, %lld failed; the trips report alone p50 %.2f ms\n",
                 double(total) / elapsed, static_cast<long long>(busy), static_cast<long long>(failures), percentile(alone, 0.5));
    for (const QString &f : firstFailures.mid(0, 5))
        std::fprintf(stderr, "    %s\n", qPrintable(f));
    QStringList windows;
    for (const auto &[w, v] : tripsByWindow)
        windows << QStringLiteral("%1-%2 s %3 ms").arg(w * 30).arg(std::min(w * 30 + 30, int(elapsed + 0.5))).arg(percentile(v, 0.95), 0, 'f', 0);
    std::fprintf(stderr, "  trips report p95 by half minute: %s\n", qPrintable(windows.join(QStringLiteral(", "))));
    if (!wal.empty()) {
        QStringList sizes;
        qint64 most = 0;
        for (const auto &[s, bytes] : wal) {
            sizes << QStringLiteral("%1 s %2 MB").arg(s).arg(double(bytes) / 1048576.0, 0, 'f', 1);
            most = qMax(most, bytes);
        }
        std::fprintf(stderr, "  write-ahead log, largest of each 5 s: %s (largest %.1f MB)\n", qPrintable(sizes.join(QStringLiteral(", "))), double(most) / 1048576.0);
    }
    const bool clean = dataChecks(*e->fixture->connection(), before);
    if (!clean || busy > 0 || failures > 0)
        allClean = false;
    state.counters["ops_per_s"] = double(total) / elapsed;
    state.counters["busy"] = double(busy);
    state.counters["failed"] = double(failures);
    stopEngine(std::move(e));
}

} // namespace

BENCHMARK(Workstations)->Arg(0)->Arg(1)->ArgName("postgres")->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return allClean ? 0 : 1;
}
