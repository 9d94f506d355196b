// One invoice of a payer with 1,000 waiting bills, by GerarFatura over loopback TCP against the
// in-process finance server, beside a replay of the row writes that call makes: every row the
// method writes, with the same values, written again by a statement of its own straight on a
// connection in one transaction. The method's writes are recorded once; a statement of the
// method that writes a block of rows (a key list of "or" terms, a list of "values" rows) is
// replayed as one statement per row, the same text for every row, so the replay is the plain
// row-by-row loop of the same writes. The invoice's cost over its replay is what reading the
// bills, the checks, binding, preparing and the wire add. On SQLite, and on PostgreSQL when
// CARROVELOX_TEST_PG names a cluster. The goal: the invoice within 3.5x of its replay.
#include "appserver/db/Database.h"
#include "billing/server/GeracaoDeFaturas.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

using namespace cv;

namespace {

constexpr int Conhecimentos = 1000;
constexpr double Meta = 3.5;
const QDateTime Agora(QDate(2026, 12, 19), QTime(10, 0));
const QDateTime Vencimento(QDate(2027, 1, 18), QTime(0, 0));
const QString Pagador = QStringLiteral("10.000.000/0001-00");

QString controle(int k) { return QStringLiteral("%1").arg(700000 + k, 12, 10, QLatin1Char('0')); }

void prepara(test::ServerFixture &f)
{
    auto c = f.connection();
    db::Transaction tx(*c);
    c->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Cidade, Uf) values (:C, 'PAGADOR', 'SAO PAULO', 'SP')"),
            {{QStringLiteral("C"), Pagador}});
    for (int k = 0; k < Conhecimentos; ++k) {
        const QString ctl = controle(k);
        c->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                               "SerieDoConhecimento, Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, "
                               "CnpjResponsavelPeloFrete, CifFob, FreteTotal, Empresa, SituacaoDaImpressaoDoCtrc) values ('01', :C, "
                               "'01', '01', '02', 'UNI', :N, :E, :P, :P, :P, 'CIF', 123.45, '01', 'DOCUMENTO IMPRESSO')"),
                {{QStringLiteral("C"), ctl}, {QStringLiteral("N"), ctl.right(8)},
                 {QStringLiteral("E"), Agora.addDays(-3), data::FieldType::DateTime}, {QStringLiteral("P"), Pagador}});
        c->exec(QStringLiteral("Insert into CONHECIMENTOAFATURAR (FilialLancamento, Controle, CodigoDeBloqueio) values ('01', :C, '001')"),
                {{QStringLiteral("C"), ctl}});
    }
    tx.commit();
}

// Passes everything to the connection under it and keeps the data changes it ran.
class Gravadora : public db::Connection {
public:
    explicit Gravadora(db::Connection &c) : m_c(c) {}
    struct Escrita {
        QString sql;
        data::Params params;
        bool unread = false;   // its answer never read: sent with the next statement where the engine can
    };
    QList<Escrita> escritas;

    db::Backend backend() const override { return m_c.backend(); }
    void begin(db::TxMode mode) override { m_c.begin(mode); }
    void commit() override { m_c.commit(); }
    void rollback() override { m_c.rollback(); }
    bool inTransaction() const override { return m_c.inTransaction(); }
    data::DataPacket query(const QString &sql, const data::Params &params, db::Access access) override
    {
        return m_c.query(sql, params, access);
    }
    qint64 exec(const QString &sql, const data::Params &params, db::Access access) override
    {
        escritas.append({sql, params});
        return m_c.exec(sql, params, access);
    }
    void execUnread(const QString &sql, const data::Params &params) override
    {
        escritas.append({sql, params, true});
        m_c.execUnread(sql, params);
    }
    std::unique_ptr<db::Cursor> openCursor(const QString &sql, const data::Params &params, db::Access access) override
    {
        return m_c.openCursor(sql, params, access);
    }
    void execScript(const QString &sql) override { m_c.execScript(sql); }

private:
    db::Connection &m_c;
};

data::DataPacket pacote()
{
    data::DataPacket p;
    for (const char *n : {"FilialLancamento", "Controle"}) {
        data::FieldDef d;
        d.name = QLatin1String(n);
        d.size = 12;
        p.fields << d;
    }
    for (int k = 0; k < Conhecimentos; ++k)
        p.rows << data::Row{QStringLiteral("01"), controle(k)};
    return p;
}

// The row writes of one invoice, as GerarFatura makes them for the same bills.
QList<Gravadora::Escrita> gravaEscritas(test::ServerFixture &f)
{
    billing::server::PedidoDeFatura ped;
    ped.empresa = ped.filial = QStringLiteral("01");
    ped.pagador = Pagador;
    ped.emissao = Agora;
    ped.vencimento = Vencimento;
    ped.juros = 0.33;
    ped.multa = 2.0;
    ped.portador = QStringLiteral("002");
    ped.bloqueto = QStringLiteral("001");
    ped.modo = QStringLiteral("Faturamento Geral");
    for (int k = 0; k < Conhecimentos; ++k)
        ped.conhecimentos.append({QStringLiteral("01"), controle(k)});
    auto c = f.connection();
    Gravadora g(*c);
    db::Transaction tx(g);
    const QString lote = billing::server::abreLote(g, QStringLiteral("2026/12/19 09:00:00"), Agora);
    g.escritas.clear();
    ped.lote = lote;
    const auto feitas = billing::server::geraFaturas(g, ped, {QStringLiteral("MASTER"), QStringLiteral("01"), Agora});
    if (!feitas.recusa.isEmpty())
        qFatal("the recorded invoice was refused: %s", qPrintable(feitas.recusa));
    // The replay's invoice in a series of its own, so it never meets the numbers the calls take.
    for (auto &e : g.escritas)
        for (auto &p : e.params)
            if (p.value.metaType().id() == QMetaType::QString && p.value.toString() == QLatin1String("F01"))
                p.value = QStringLiteral("FRP");
    return g.escritas;   // the transaction rolls back: the bills wait again
}

// The parameter names a text refers to.
QStringList nomesEm(const QString &sql)
{
    static const QRegularExpression nome(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    QStringList r;
    for (auto it = nome.globalMatch(sql); it.hasNext();)
        r << it.next().captured(1);
    return r;
}

// One row's statement of a block: the block's text before its terms and one term, the row's
// parameters named without their row number (":F17" is ":F"), so every row runs one text.
Gravadora::Escrita daLinha(const Gravadora::Escrita &bloco, const QString &antes, QString termo)
{
    static const QRegularExpression numerado(QStringLiteral(":([A-Za-z_]+)[0-9]+\\b"));
    static const QRegularExpression nomeNumerado(QStringLiteral("^([A-Za-z_]+)[0-9]+$"));
    if (!termo.startsWith(u'('))
        termo.prepend(u'(');
    if (!termo.endsWith(u')'))
        termo.append(u')');
    const QStringList daFrente = nomesEm(antes), doTermo = nomesEm(termo);
    Gravadora::Escrita e;
    e.unread = bloco.unread;
    e.sql = antes + QString(termo).replace(numerado, QStringLiteral(":\\1"));
    for (const data::Param &p : bloco.params) {
        if (doTermo.contains(p.name)) {
            data::Param q = p;
            if (const auto m = nomeNumerado.match(p.name); m.hasMatch())
                q.name = m.captured(1);
            e.params << q;
        } else if (daFrente.contains(p.name)) {
            e.params << p;
        }
    }
    return e;
}

// The recorded writes, each block statement made one statement per row it writes.
QList<Gravadora::Escrita> linhaALinha(const QList<Gravadora::Escrita> &escritas)
{
    static const QRegularExpression entreOu(QStringLiteral("\\)\\s+or\\s+\\("));
    static const QRegularExpression entreValores(QStringLiteral("\\)\\s*,\\s*\\("));
    QList<Gravadora::Escrita> r;
    for (const Gravadora::Escrita &e : escritas) {
        const qsizetype onde = e.sql.indexOf(QLatin1String(" where ("));
        const qsizetype valores = e.sql.indexOf(QLatin1String(" values ("));
        if (onde >= 0 && e.sql.indexOf(entreOu, onde) >= 0) {
            const QString antes = e.sql.left(onde + 7);
            for (const QString &termo : e.sql.mid(onde + 7).split(entreOu))
                r << daLinha(e, antes, termo);
        } else if (valores >= 0 && e.sql.indexOf(entreValores, valores) >= 0) {
            const QString antes = e.sql.left(valores + 8);
            for (const QString &termo : e.sql.mid(valores + 8).split(entreValores))
                r << daLinha(e, antes, termo);
        } else {
            r << e;
        }
    }
    return r;
}

std::map<std::string, double> razoes;

void fatura(benchmark::State &state, bool postgres)
{
    test::ServerFixtureOptions o;
    o.tcp = true;
    QString banco;
    if (postgres) {
        banco = test::bancoPostgresNovo(QStringLiteral("cvbenchmil_"), true);
        o.databaseUrl = test::urlNoCluster(banco);
        o.databasePrepared = true;
    }
    {
        test::ServerFixture f(o);
        f.setClock(Agora);
        prepara(f);
        const QList<Gravadora::Escrita> gravadas = gravaEscritas(f);
        const QList<Gravadora::Escrita> escritas = linhaALinha(gravadas);
        remote::ConnectionBroker &b = f.broker(remote::identity::Faturamento);
        const QString login = QStringLiteral("MASTER").leftJustified(15);
        const data::DataPacket contas = pacote();
        auto replay = f.connection();
        double faturaMs = 0, replayMs = 0;
        int falhas = 0, linhas = 0;
        // The row-by-row replay writes exactly the rows the method's own statements write.
        int linhasDoMetodo = 0;
        {
            db::Transaction tx(*replay);
            for (const auto &e : gravadas) {
                if (e.unread)
                    replay->execUnread(e.sql, e.params);
                else
                    linhasDoMetodo += int(replay->exec(e.sql, e.params));
            }
        }   // rolled back
        for (auto _ : state) {
            QString numero = QStringLiteral("2026/12/19 10:00:00");
            if (!b.appServer().call(QStringLiteral("GerarLoteFaturamento"), {remote::Arg::ref(numero)}).toBool())
                ++falhas;
            QElapsedTimer t;
            t.start();
            double total = 0, referencia = 0;
            const QString r = b.appServer()
                                  .call(QStringLiteral("GerarFatura"),
                                        {QStringLiteral("01"), QStringLiteral("01"), Pagador, Agora, remote::Arg::ref(total), numero, 0.33,
                                         2.0, QStringLiteral("002"), QStringLiteral("001"), 0.0, Vencimento, QVariant::fromValue(contas), 0,
                                         0, QStringLiteral("REGISTRADO"), QStringLiteral("LASER"), QString(), QString(), QString(),
                                         QStringLiteral("Faturamento Geral"), remote::Arg::ref(referencia),
                                         QStringLiteral("NAO") + login + QStringLiteral("00000")})
                                  .toString();
            const double umaFatura = double(t.nsecsElapsed()) / 1e6;
            if (!r.isEmpty())
                ++falhas;
            b.appServer().call(QStringLiteral("CancelaLoteFaturamento"), {numero, QStringLiteral("MASTER")});

            t.restart();
            {
                db::Transaction tx(*replay);
                linhas = 0;
                for (const auto &e : escritas) {
                    if (e.unread)
                        replay->execUnread(e.sql, e.params);
                    else
                        linhas += int(replay->exec(e.sql, e.params));
                }
                replay->scalar(QStringLiteral("select 1"));   // the unread ones reach the database inside the time
                replayMs += double(t.nsecsElapsed()) / 1e6;
            }   // rolled back, outside the time
            faturaMs += umaFatura;
            state.SetIterationTime(umaFatura / 1e3);
        }
        if (linhas != linhasDoMetodo)
            ++falhas;
        const double n = double(state.iterations());
        state.counters["invoice_ms"] = faturaMs / n;
        state.counters["replay_ms"] = replayMs / n;
        state.counters["ratio"] = faturaMs / replayMs;
        state.counters["rows_written_read"] = linhas;
        state.counters["rows_of_the_method"] = linhasDoMetodo;
        state.counters["statements"] = double(escritas.size());
        state.counters["statements_of_the_method"] = double(gravadas.size());
        state.counters["failed"] = falhas;
        razoes[postgres ? "PostgreSQL" : "SQLite"] = faturaMs / replayMs;
    }
    if (!banco.isEmpty())
        test::apagaBancoPostgres(banco);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::RegisterBenchmark("faturaDe1000ConhecimentosSqlite", [](benchmark::State &s) { fatura(s, false); })
        ->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
    if (!test::postgresUrl().isEmpty())
        benchmark::RegisterBenchmark("faturaDe1000ConhecimentosPostgres", [](benchmark::State &s) { fatura(s, true); })
            ->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto &[engine, razao] : razoes)
        std::printf("goal %s: the 1,000-bill invoice over the wire within %.1fx of its replay: %.2fx, %s\n", engine.c_str(), Meta,
                    razao, razao <= Meta ? "met" : "MISSED");
    return 0;
}
