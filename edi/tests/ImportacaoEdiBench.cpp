// A shipper's NOTFIS of 20,000 lines (1,000 recipients of 18 invoices with their goods, each
// recipient under its own shipping party) against its limits: the import over the wire on SQLite
// within 10 s ("import_s", goal "import_goal_s"), and the reading of its lines into records
// within 5x of a plain pass over the same lines cutting each into its fields ("read/plain").
#include "edi/import/LeituraEdi.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/ServerFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>

#include <benchmark/benchmark.h>

using namespace cv;

namespace {

// Line budget of the generated file. notfis() fills up to it, and the timed work of both
// benchmarks grows with it.
constexpr int kLinhas = 20000;
constexpr double kMetaDaImportacao = 10.0;
constexpr double kMetaDaLeitura = 5.0;

// Lays each text at its 1-based position on a 240-column line of blanks. The replacement removes
// as many characters as it puts in, so the line keeps its width as long as each text ends by
// column 240.
QString linha(std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(240, u' ');
    for (const auto &[inicio, texto] : campos)
        l.replace(inicio - 1, texto.size(), texto);
    return l;
}

// Two heading lines, then 38 lines per recipient: a 311, a 312 and 18 pairs of 313 and 314. 526
// full groups reach 2 + 526 * 38 = 19,990 lines, and the next one stops after four pairs, at
// exactly 20,000.
QStringList notfis()
{
    QStringList l{linha({{1, QStringLiteral("000")}}), linha({{1, QStringLiteral("310")}})};
    for (int d = 0; l.size() < kLinhas; ++d) {
        l << linha({{1, QStringLiteral("311")}, {4, QStringLiteral("77889900000166")}, {126, QStringLiteral("15062026")}});
        l << linha({{1, QStringLiteral("312")}, {4, QStringLiteral("DESTINATARIO %1").arg(d)}, {44, QStringLiteral("45789123000191")}});
        for (int n = 0; n < 18 && l.size() < kLinhas; ++n) {
            // n stays below 18, so d * 100 + n never repeats: d = 3, n = 5 gives 00000305. Amounts
            // are zero-filled digits with implied decimals; 0000300 reads as 3.00.
            l << linha({{1, QStringLiteral("313")}, {33, QString::number(d * 100 + n).rightJustified(8, u'0')}, {41, QStringLiteral("14062026")},
                        {79, QStringLiteral("0000300")}, {86, QStringLiteral("000000000250000")}, {101, QStringLiteral("0012050")}});
            // The cap is tested again here because the 313 just added may have been the last line
            // allowed.
            if (l.size() < kLinhas)
                l << linha({{1, QStringLiteral("314")}, {4, QStringLiteral("0000300")}, {11, QStringLiteral("CAIXAS")}});
        }
    }
    return l;
}

// The plain pass: each line cut at its record's fields by hand into the same values (texts,
// numbers over 100, dates, formatted CNPJs), a row of values per record.
qsizetype cortaAsLinhas(const QStringList &linhas)
{
    // Keys are views and values are pointers into the records of registrosDoTipo, so the map is
    // valid only while those records live.
    QHash<QStringView, const edi::RegistroEdi *> porCodigo;
    for (const edi::RegistroEdi &x : edi::registrosDoTipo(QStringLiteral("NOTFIS")))
        porCodigo.insert(x.codigo, &x);
    QList<QVariantList> linhasLidas;
    for (const QString &l : linhas) {
        // An unknown code gives a null pointer, and the line is skipped without a row.
        const edi::RegistroEdi *r = porCodigo.value(QStringView(l).left(3));
        if (!r)
            continue;
        QVariantList v;
        for (const text::FieldSpec &f : r->layout->fields()) {
            // Field starts count from 1 and mid() from 0, hence the - 1.
            const QString c = l.mid(f.start - 1, f.width());
            bool ok = false;
            switch (f.kind) {
            case text::FieldKind::ReadAmount: {
                // Digits that do not convert become a null value rather than 0; 0000300 becomes
                // 3.0.
                const double d = c.toLongLong(&ok) / 100.0;
                v.append(ok ? QVariant(d) : QVariant());
                break;
            }
            case text::FieldKind::ReadDateDmy4: v.append(QDate::fromString(c, QStringLiteral("ddMMyyyy"))); break;
            case text::FieldKind::ReadCnpj:
                // 77889900000166 becomes 77.889.900/0001-66. A blank field gives an empty text,
                // not bare punctuation.
                v.append(c.trimmed().isEmpty() ? QString()
                                                : c.mid(0, 2) + u'.' + c.mid(2, 3) + u'.' + c.mid(5, 3) + u'/' + c.mid(8, 4) + u'-' + c.mid(12, 2));
                break;
            default: v.append(c.left(f.kept())); break;
            }
        }
        linhasLidas.append(v);
    }
    return linhasLidas.size();
}

void BM_LeituraDoNotfis(benchmark::State &state)
{
    // Built once outside the loop, so generating the lines is in neither time.
    const QStringList linhas = notfis();
    double lendo = 0, cortando = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // DoNotOptimize keeps the compiler from dropping a result nobody uses. The statement's
        // temporaries are released before the clock is read, so freeing them counts as reading
        // time.
        benchmark::DoNotOptimize(edi::leArquivoEdi(QStringLiteral("15/06/2026 09:30:00"), linhas, QDate(2026, 6, 15)).registros.size());
        lendo += double(t.nsecsElapsed());
        t.restart();
        benchmark::DoNotOptimize(cortaAsLinhas(linhas));
        cortando += double(t.nsecsElapsed());
    }
    // Ratio of the summed times over all iterations, so both passes weigh the same runs. A missed
    // goal only sets "met" to 0; the benchmark does not fail.
    state.counters["read/plain"] = lendo / cortando;
    state.counters["goal"] = kMetaDaLeitura;
    state.counters["met"] = lendo / cortando <= kMetaDaLeitura ? 1 : 0;
}
BENCHMARK(BM_LeituraDoNotfis)->Unit(benchmark::kMillisecond);

void BM_ImportacaoDoNotfisSqlite(benchmark::State &state)
{
    test::ServerFixtureOptions o;
    o.tcp = true;
    test::ServerFixture f(o);
    // Fixed clock, on the same day as the 15062026 written in the 311 lines, so runs do not depend
    // on the real date.
    f.setClock(QDateTime(QDate(2026, 6, 15), QTime(9, 30)));
    const QString texto = notfis().join(u'\n') + u'\n';
    remote::ConnectionBroker &b = f.broker(remote::identity::Edi);
    double segundos = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // Fresh in each iteration, so the check below cannot pass on what an earlier call wrote
        // back through the references.
        QString tipo, observacoes;
        b.appServer().call(QStringLiteral("ImportarArquivoEdi"), {QStringLiteral("NOTFIS.TXT"), texto, remote::Arg::ref(tipo), remote::Arg::ref(observacoes)});
        segundos += double(t.nsecsElapsed()) / 1e9;
        if (tipo != QLatin1String("NOTFIS") || !observacoes.isEmpty())
            state.SkipWithError("the file was not read as a NOTFIS with no remark");
    }
    // Mean seconds per import: runs of 7 s and 9 s give 8.0, which meets the goal of 10.
    state.counters["import_s"] = segundos / double(state.iterations());
    state.counters["import_goal_s"] = kMetaDaImportacao;
    state.counters["met"] = segundos / double(state.iterations()) <= kMetaDaImportacao ? 1 : 0;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Registered by hand, and before RunSpecifiedBenchmarks, which runs only what is registered by
    // then. The count is fixed at two because one import is long, and real time is used so that
    // waiting and work off the calling thread are included.
    benchmark::RegisterBenchmark("importacaoDe20000LinhasSqlite", BM_ImportacaoDoNotfisSqlite)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2)
        ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
