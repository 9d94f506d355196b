// The layout-82 file of 50,000 bills with two invoices each, built from memory and written,
// against writing the same lines already built: the records should cost at most three times
// the writing, and the whole at least 100,000 lines per second.
#include "exports/fortes/ArquivoFortes.h"
#include "platform/text/TextFile.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace cv::exports::fortes;

namespace {

// Times the writing of one large layout-82 file in two ways over the same data. dados() and
// parametros() build the input before the timed loops start; ArquivoDoZero then formats and writes
// the records through escreveArquivo, while LinhasProntas formats them once beforehand and times
// only the writing. Both report lines per second, so the gap between the two figures is the cost
// of building the records. One pass gives 150,202 lines: header, 200 clients, 50,000 bills,
// 100,000 invoices and trailer.
DadosFortes dados()
{
    DadosFortes d;
    for (int i = 0; i < 200; ++i)
        d.clientes << ClienteFortes{QStringLiteral("%1").arg(i + 1, 12, 10, QLatin1Char('0')), QStringLiteral("11.111.111/0001-91"), "ISENTO",
                                    "CLIENTE", "RUA", "10", "", "CENTRO", "SAO PAULO", "SP", "01010-000", "35.503.08"};
    for (int i = 0; i < 50000; ++i) {
        ConhecimentoFortes b;
        b.conhecimento = QStringLiteral("%1").arg(i + 1, 8, 10, QLatin1Char('0'));
        // i % 20 is zero for one bill in twenty, so 2,500 of the 50,000 are cancelled and take the
        // mostly empty form of the record.
        b.situacao = i % 20 ? QStringLiteral("DOCUMENTO IMPRESSO") : QStringLiteral("CANCELADO");
        b.cifFob = QStringLiteral("CIF");
        b.classeCfop = QStringLiteral("5");
        b.cfop = QStringLiteral("5353");
        b.remetenteCodigo = b.destinatarioCodigo = QStringLiteral("000000000001");
        b.ufRem = b.ufDes = QStringLiteral("SP");
        b.ibgeRem = b.ibgeDes = QStringLiteral("35.503.08");
        b.emissao = QDate(2026, 6, 1 + i % 28);
        b.freteTotal = b.freteBase = 100 + i % 1000;
        b.aliquota = 12;
        b.freteIcms = b.freteTotal * 0.12;
        b.volumes = 3;
        d.conhecimentos << b;
        // Appended in step with conhecimentos, so that bill i has its invoices at index i.
        d.notasDoConhecimento << QList<NotaFortes>{{QStringLiteral("00123456"), {}, 100, b.emissao}, {QStringLiteral("00123457"), {}, 200, b.emissao}};
    }
    return d;
}

ParametrosFortes parametros()
{
    ParametrosFortes p;
    p.instalacao = QStringLiteral("CABRUNEL");
    p.usarTabela = true;
    // The freights are whole numbers from 100 to 1099, so none falls in the gap between 500 and
    // 500.01.
    p.faixas = {{0, 500, 300}, {500.01, 2000, 850.005}};
    p.hoje = p.inicio = p.fim = QDate(2026, 6, 30);
    return p;
}

void ArquivoDoZero(benchmark::State &state)
{
    const DadosFortes d = dados();
    const ArquivoFortes a(Versao::V82, parametros());
    QTemporaryDir dir;
    qint64 linhas = 0;
    for (auto _ : state) {
        // Opened inside the loop, so that creating and committing the file count in the time; the
        // passes share one path.
        cv::text::TextFileWriter w(dir.filePath(QStringLiteral("SAIDA.FS")));
        linhas += escreveArquivo(a, d, [&](const QString &l) { w.writeLine(l); });
        benchmark::DoNotOptimize(w.commit());
    }
    // linhas sums the three passes; kIsRate divides it by the measured time, which is CPU time
    // unless real time is asked for.
    state.counters["linhas/s"] = benchmark::Counter(double(linhas), benchmark::Counter::kIsRate);
}

void LinhasProntas(benchmark::State &state)
{
    const DadosFortes d = dados();
    QStringList prontas;
    escreveArquivo(ArquivoFortes(Versao::V82, parametros()), d, [&](const QString &l) { prontas << l; });
    QTemporaryDir dir;
    qint64 linhas = 0;
    for (auto _ : state) {
        cv::text::TextFileWriter w(dir.filePath(QStringLiteral("SAIDA.FS")));
        for (const QString &l : prontas)
            w.writeLine(l);
        linhas += prontas.size();
        benchmark::DoNotOptimize(w.commit());
    }
    state.counters["linhas/s"] = benchmark::Counter(double(linhas), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(ArquivoDoZero)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LinhasProntas)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    // the layouts are resources of the library
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
