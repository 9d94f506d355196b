// One ContaPagar call paying 1,000 marked instalments (ten payables of 100), with its postings and
// cash-book rows, on SQLite or, with CARROVELOX_BENCH_PG, on PostgreSQL.
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "finance/server/ContasAPagar.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace cv;
namespace fs = cv::finance::server;

namespace {

// Times one payment of many instalments against a real database. A static fixture opens the
// database and applies the schema once; every iteration then creates fresh payables off the clock,
// builds the list that marks their instalments, and times the payment with its commit. Rows from
// earlier iterations stay, so the tables grow during the run.
const QDate kHoje(2026, 12, 18);

struct Fixture {
    // Declared first so that it is destroyed last: the SQLite file lives in this directory and the
    // connection must be gone before it is deleted.
    QTemporaryDir dir;
    std::shared_ptr<db::Database> banco;
    db::ConnectionHandle conn;
    Fixture()
    {
        const QByteArray pg = qgetenv("CARROVELOX_BENCH_PG");
        banco = db::Database::open(pg.isEmpty() ? QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("b.db")) : QString::fromUtf8(pg));
        conn = banco->acquire();
        db::applySchema(*conn);
    }
};

data::DataPacket lista(const QStringList &controles)
{
    data::DataPacket p;
    for (const char *n : {"FilialLancamento", "Controle", "Ordem", "Marcada", "XValorPrincipal", "XDescontos", "XJuros"}) {
        data::FieldDef f;
        f.name = QLatin1String(n);
        // Names starting with X are amounts, the others text. The rows below fill the columns by
        // position, so they must follow this order.
        f.type = n[0] == 'X' ? data::FieldType::Float : data::FieldType::String;
        p.fields << f;
    }
    for (const QString &controle : controles)
        for (int i = 1; i <= 100; ++i)
            p.rows << data::Row{QStringLiteral("01"), controle, QStringLiteral("%1/100").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("SIM"), 10.0, 0.0, 0.0};
    return p;
}

} // namespace

static void BM_ContaPagarMilParcelas(benchmark::State &state)
{
    static Fixture f;
    for (auto _ : state) {
        state.PauseTiming();
        QStringList controles;
        {
            db::Transaction tx(*f.conn);
            for (int k = 0; k < 10; ++k) {
                fs::NovaContaPagar n;
                n.filialLancamento = n.filial = QStringLiteral("01");
                n.tipoDeConta = QStringLiteral("BOLETO");
                n.chave = QString::number(k);
                // 1000.00 in 100 instalments gives the 10.00 per row that the list pays.
                n.valor = 1000;
                n.parcelas = 100;
                n.primeiroVencimento = kHoje;
                n.dataDaCompra = QDateTime(kHoje, QTime(0, 0));
                n.centroDeCusto = QStringLiteral("0001");
                controles << fs::geraContaPagar(*f.conn, n, QDateTime(kHoje, QTime(8, 0)));
            }
            tx.commit();
        }
        fs::Pagamento p;
        p.data = p.hoje = kHoje;
        p.lista = lista(controles);
        p.conta = QStringLiteral("002");
        p.filial = QStringLiteral("01");
        p.usuario = QStringLiteral("MASTER");
        p.temValorPago = true;
        // Must equal the list's total: 10 payables x 100 instalments x 10.00 = 10000.
        p.valorPago = 10000;
        state.ResumeTiming();
        // Opening and committing the transaction are part of the measured time.
        db::Transaction tx(*f.conn);
        fs::pagaContas(*f.conn, p);
        tx.commit();
    }
}
BENCHMARK(BM_ContaPagarMilParcelas)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
