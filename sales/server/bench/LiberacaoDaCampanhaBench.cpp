// The release of a campaign of 500 stores with ten materials each on SQLite, as the entry's
// "Fechar Campanha p/ Baixa de Estoque" asks it; the goal is under 1 s a run.
#include "appserver/db/Database.h"
#include "sales/server/LiberacaoDaCampanha.h"
#include "tests/support/ServerFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

using namespace cv;
using data::FieldType;
using data::Param;

namespace {

QString bl(const char *t) { return QString::fromLatin1(t); }

// Seeds once per benchmark: ten materials, 009800 to 009809, and 500 stores that each take 2 of
// every material. That asks for 500 × 2 = 1000 of each material, the balance prepara puts back, so
// changing the stores or the quantity means changing that balance too.
void semeia(db::Connection &c)
{
    // One transaction holds all 5,010 inserts, which spares SQLite a commit per row.
    db::Transaction tx(c);
    for (int m = 0; m < 10; ++m)
        c.exec(bl("Insert into ProdutoVRK (Filial, CodigoDoProduto, DescricaoDoProduto, ValorUnitario, Saldo) values ('01', :C, 'BANCADA', 1, 0)"),
               {Param{bl("C"), QStringLiteral("%1").arg(9800 + m, 6, 10, QLatin1Char('0'))}});
    for (int loja = 0; loja < 500; ++loja) {
        const QString cnpj = QStringLiteral("LOJA%1").arg(loja, 5, 10, QLatin1Char('0'));
        for (int m = 0; m < 10; ++m)
            c.exec(bl("Insert into CampanhaProdutos (Filial, CodigoDaCampanha, CodigoDaBandeira, CnpjDestinatario, Sequencia, CodigoDoProduto, "
                      "Quantidade) values ('01', '0000009799', '00001', :L, :S, :C, 2)"),
                   {Param{bl("L"), cnpj}, Param{bl("S"), QStringLiteral("%1").arg(m + 1, 4, 10, QLatin1Char('0'))},
                    Param{bl("C"), QStringLiteral("%1").arg(9800 + m, 6, 10, QLatin1Char('0'))}});
    }
    tx.commit();
}

// Each run opens the campaign again and gives back the 1000 of each material it takes.
void prepara(db::Connection &c)
{
    db::Transaction tx(c);
    c.exec(bl("Delete from CampanhaVRK where Filial='01' and CodigoDaCampanha='0000009799'"));
    c.exec(bl("Insert into CampanhaVRK (Filial, CodigoDaCampanha, DescricaoDaCampanha, Avulso, CampanhaLiberada, NFGerada) values "
              "('01', '0000009799', 'BANCADA', 'NAO', 'NAO', 'NAO')"));
    // The codes are compared as text, which follows their numeric order only because all are
    // padded to six digits.
    c.exec(bl("Update ProdutoVRK set Saldo=1000 where Filial='01' and CodigoDoProduto>='009800' and CodigoDoProduto<='009809'"));
    tx.commit();
}

// The campaign is reset with the benchmark's clock paused, and a second clock keeps the slowest
// run, since a mean could hide one run over the limit.
void liberaQuinhentasLojas(benchmark::State &state)
{
    // The fixture is declared before the connection, so the connection goes first at the end.
    test::ServerFixture f;
    auto c = f.connection();
    semeia(*c);
    bool todas = true;
    qint64 maisLenta = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prepara(*c);
        state.ResumeTiming();
        QElapsedTimer relogio;
        relogio.start();
        db::Transaction tx(*c);
        const sales::server::ResultadoDaLiberacao r =
            sales::server::liberaCampanha(*c, bl("01"), bl("0000009799"), {bl("MASTER"), bl("01"), QDateTime::currentDateTime()});
        // The commit comes before the elapsed time is read, so its cost counts in the run.
        tx.commit();
        maisLenta = std::max(maisLenta, relogio.elapsed());
        todas = todas && r.ok;
    }
    state.counters["mais_lenta_ms"] = double(maisLenta);
    // A full release leaves a sum of 0, while a single missed store would leave 10 × 2 = 20. The
    // time is judged only after this passes.
    if (!todas || c->scalar(bl("Select Sum(Saldo) from ProdutoVRK where CodigoDoProduto>='009800' and CodigoDoProduto<='009809'")).toDouble() != 0)
        state.SkipWithError("a release that does not take every material measures nothing");
    else if (maisLenta >= 1000)
        state.SkipWithError("a release of 500 stores took 1 s or more");
}

} // namespace

// With the count fixed at five, the library does not call the function again to find one, which
// would repeat the seeding.
BENCHMARK(liberaQuinhentasLojas)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
