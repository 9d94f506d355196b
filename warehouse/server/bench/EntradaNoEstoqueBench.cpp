// The stock entry of an invoice of 500 items (boxes of the demo's screws, each to its pallet) on
// SQLite, in one transaction as the method runs; the goal is under 1 s an entry. Each run books
// an invoice of its own, laid down outside the timing; before timing, a first entry must leave
// 500 pallets and the balance they add, or the run stops.
#include "appserver/db/Database.h"
#include "tests/support/ServerFixture.h"
#include "warehouse/server/NotasDeEntrada.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <chrono>

using namespace cv;

namespace {

constexpr int kItens = 500;
constexpr double kMetaMs = 1000.0;

data::Param p(const char *nome, const QVariant &v) { return data::Param{QString::fromLatin1(nome), v}; }

// An invoice of the demo's depositor waiting for its stock entry, with its 500 items.
QString notaDeQuinhentos(db::Connection &c, int n)
{
    const QString controle = QStringLiteral("%1").arg(800000 + n, 12, 10, QLatin1Char('0'));
    db::Transaction tx(c);
    c.exec(QStringLiteral("Insert into NotaFiscalDeEntrada (FilialLancamento, Controle, Filial, SerieDaNotaFiscal, NotaFiscal, Cliente, Remetente, "
                          "Destinatario, Situacao) values ('01', :C, '01', 'UNI', :N, '61.234.567/0001-17', '33.445.566/0001-86', "
                          "'61.234.567/0001-17', 'AGUARDANDO ENTRADA')"),
           {p("C", controle), p("N", QString::number(800000 + n))});
    for (int i = 1; i <= kItens; ++i)
        c.exec(QStringLiteral("Insert into NotaFiscalDeEntradaItem (FilialLancamento, Controle, Sequencia, CodigoDoProduto, CodigoDeLocalizacao, "
                              "Quantidade, Unidade, ValorUnitario, LoteDeOrigem, PalletGerado) values ('01', :C, :S, '0000000001', '000000', 2, 'CX', "
                              "35, :L, 'NAO')"),
               {p("C", controle), p("S", QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'))), p("L", QStringLiteral("L%1").arg(i))});
    tx.commit();
    return controle;
}

bool entra(db::Connection &c, const QString &controle)
{
    db::Transaction tx(c);
    const warehouse::server::RespostaDoArmazem r = warehouse::server::MovimentacaoDeEntrada(
        c, {QStringLiteral("01"), controle, QStringLiteral("ENTRADA"), QStringLiteral("NOTA FISCAL DE ENTRADA"), QStringLiteral("NOTA FISCAL DE ENTRADA"),
            QStringLiteral("800000 UNI"), QDateTime(QDate(2026, 12, 30), QTime(9, 0))});
    tx.commit();
    return r.feito;
}

void BM_EntradaDeQuinhentosItens(benchmark::State &state)
{
    test::ServerFixture f;
    auto c = f.connection();
    int n = 0;
    {
        const double antes = c->scalar(QStringLiteral("Select Coalesce(Sum(Saldo), 0) From ProdutoSaldo where CodigoDoProduto = '0000000001'")).toDouble();
        const QString controle = notaDeQuinhentos(*c, ++n);
        const bool feito = entra(*c, controle);
        const int paletes = c->scalar(QStringLiteral("Select Count(*) From PRODUTOESTOQUELOTE where EntradaControle = :C"), {p("C", controle)}).toInt();
        const double depois = c->scalar(QStringLiteral("Select Sum(Saldo) From ProdutoSaldo where CodigoDoProduto = '0000000001'")).toDouble();
        if (!feito || paletes != kItens || depois - antes != kItens * 2 * 100)
            state.SkipWithError("the entry did not book its 500 pallets and their balance");
    }
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString controle = notaDeQuinhentos(*c, ++n);
        state.ResumeTiming();
        const auto t = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(entra(*c, controle));
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
    }
    const double ms = total / double(state.iterations());
    state.counters["entry_ms"] = ms;
    state.counters["goal_ms"] = kMetaMs;
    state.counters["met"] = ms <= kMetaMs ? 1 : 0;
    state.SetItemsProcessed(state.iterations() * kItens);
}

} // namespace

BENCHMARK(BM_EntradaDeQuinhentosItens)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
