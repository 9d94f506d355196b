// Setorizar over 5,000 sectors and 50,000 postal-code ranges on SQLite: one address zoned per
// iteration (the recipient without fixed sector, a code inside a range of the last sectors).
// The goal is under 1 ms a call.
#include "appserver/db/Database.h"
#include "loads/server/Setorizar.h"
#include "tests/support/BancoModelo.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace cv;

namespace {

// With FaixasPorSetor this gives 5,000 x 10 = 50,000 ranges. The last one starts at 1000000 +
// 49999 x 1000 = 50999000, so the codes still fit the eight digits they are padded to.
constexpr int Setores = 5000;
constexpr int FaixasPorSetor = 10;

void BM_Setorizar(benchmark::State &state)
{
    // Declared before the database and its connection, so it is destroyed after them and the
    // folder is removed once the file is closed.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("setores.db"));
    test::bancoSqliteNovo(path, false);
    auto banco = db::Database::open(QStringLiteral("sqlite:") + path);
    auto c = banco->acquire();
    {
        // One transaction for the whole load: committing some 55,000 inserts one by one would make
        // SQLite sync the file for each.
        db::Transaction tx(*c);
        c->exec(QStringLiteral("Insert Into FILIAL (Filial, Empresa, Sigla, RoteirizarPeloGeomapas) Values ('01', '01', 'UM', 'SIM')"));
        c->exec(QStringLiteral("Insert Into SETOR (ChaveDoSetor, TipoDeSetor, Bairro) Values ('9999999999', 'BAI', 'SETOR NAO DEFINIDO')"));
        for (int s = 0; s < Setores; ++s) {
            // Keys run from 0000000001 to 0000005000, so none meets the 9999999999 of the
            // undefined sector; the last six digits serve as the sector code.
            const QString chave = QStringLiteral("%1").arg(s + 1, 10, 10, QLatin1Char('0'));
            const QString tipo = s % 2 ? QStringLiteral("BAI") : QStringLiteral("GEO");
            c->exec(QStringLiteral("Insert Into SETOR (ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Bairro, Filial) "
                                   "Values (:K, :T, '000001', :C, :K, :F)"),
                    {{QStringLiteral("K"), chave}, {QStringLiteral("T"), tipo}, {QStringLiteral("C"), chave.right(6)},
                     {QStringLiteral("F"), s % 3 ? QVariant(QStringLiteral("01")) : QVariant()}});
            for (int f = 0; f < FaixasPorSetor; ++f) {
                // Ranges follow one another without gap or overlap: sector index 2, range 3 gives
                // 1000000 + 23 x 1000, that is 01023000 to 01023999.
                const int inicio = 1000000 + (s * FaixasPorSetor + f) * 1000;
                c->exec(QStringLiteral("Insert Into SETORCEP (ChaveDoSetor, CepInicial, CepFinal) Values (:K, :I, :F)"),
                        {{QStringLiteral("K"), chave}, {QStringLiteral("I"), QStringLiteral("%1").arg(inicio, 8, 10, QLatin1Char('0'))},
                         {QStringLiteral("F"), QStringLiteral("%1").arg(inicio + 999, 8, 10, QLatin1Char('0'))}});
            }
        }
        tx.commit();
    }
    int i = 0;
    for (auto _ : state) {
        // The step 7919 shares no factor with 50,000, so the first 50,000 iterations visit each
        // range once and neighbours lie far apart. The second iteration takes 1000000 + 7919000 +
        // 500, or 08919500, the middle of its range.
        const int cep = 1000000 + ((i++ * 7919) % (Setores * FaixasPorSetor)) * 1000 + 500;
        const QString chave = loads::server::setorizar(
            *c, {QStringLiteral("01"), QStringLiteral("000001"), QStringLiteral("99.999.999/0001-99"),
                 QStringLiteral("%1").arg(cep, 8, 10, QLatin1Char('0')), QString()});
        benchmark::DoNotOptimize(chave);
        // A miss must not pass for a fast result: the undefined sector's key is a failure here
        // just as an empty one is.
        if (chave.isEmpty() || chave == QLatin1String("9999999999"))
            state.SkipWithError("an address in a range was not placed");
    }
}
BENCHMARK(BM_Setorizar)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // The Qt application object has to live through the runs; the library's stock main would not
    // create it.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
