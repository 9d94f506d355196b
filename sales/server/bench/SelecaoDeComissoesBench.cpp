// The commission selection over 20,000 liquidated invoices of three bills each on SQLite, as the
// receipt screen asks it for one seller over a month; the goal is under 2 s a run.
#include "appserver/db/Database.h"
#include "sales/server/Comissoes.h"
#include "tests/support/ServerFixture.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace cv;
using data::FieldType;
using data::Param;

namespace {

// Seeds one seller, one client and 20,000 paid invoices. Each invoice gets one instalment, one
// credit entry and three bills of 200, which add up to its 600.
void semeia(db::Connection &c)
{
    // One transaction covers about 180,000 inserts; committing row by row would make the seeding
    // very slow.
    db::Transaction tx(c);
    c.exec(QStringLiteral("Insert into VENDEDOR (Vendedor, Filial, Nome, CnpjCpf, DeduzIcms, DeduzDesconto) values "
                          "('981', '01', 'BANCADA', '529.982.247-25', 'SIM', 'NAO')"));
    c.exec(QStringLiteral("Insert into ClienteVendedor (Filial, Cnpj, Vendedor, Comissao) values ('01', '61.234.567/0001-17', '981', 5)"));
    // Invoices are issued a minute apart, so the last one, 19,999 minutes later, falls on 15
    // December at 05:19, still inside the month selected below.
    const QDateTime emissao(QDate(2026, 12, 1), QTime(8, 0));
    for (int i = 0; i < 20000; ++i) {
        const QString fatura = QStringLiteral("%1").arg(10000000 + i);
        const data::Params k{Param{QStringLiteral("F"), fatura}, Param{QStringLiteral("D"), emissao.addSecs(i * 60), FieldType::DateTime}};
        c.exec(QStringLiteral("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Emissao, ValorDaFatura, Desconto, SituacaoDaFatura) "
                              "values ('01', :F, 'F01', '61.234.567/0001-17', :D, 600, 0, 'BAIXADA')"),
               k);
        c.exec(QStringLiteral("Insert into CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, Liquidacao, ValorDaDuplicata, "
                              "Saldo, SituacaoDaDuplicata) values ('01', :F, 'F01', '001/001', :D, :D, 600, 0, 'LIQUIDADA')"),
               k);
        // This insert has no date, so it binds only the first parameter, the invoice number.
        c.exec(QStringLiteral("Insert into CONTARECEBERDUPLICATACC (Empresa, Fatura, SerieDaFatura, Ordem, OrdemDeLancamento, CodigoDeLancamento, "
                              "Credito, Debito, Estornado) values ('01', :F, 'F01', '001/001', '002', '005', 600, 0, 'NAO')"),
               {k.first()});
        for (int b = 0; b < 3; ++b) {
            // Three numbers are set aside per invoice, so none repeats: invoice 1 gets the base
            // plus 3, 4 and 5. The base is beyond 32 bits, hence the 64-bit sum.
            const data::Params cnh{Param{QStringLiteral("F"), fatura},
                                   Param{QStringLiteral("C"), QStringLiteral("%1").arg(qint64(100000000000LL) + i * 3 + b)}};
            c.exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                                  "Conhecimento, FreteIcms, FreteTotal, SituacaoDaImpressaoDoCtrc) values ('01', :C, '01', '01', '01', 'U', :C, "
                                  "24, 200, 'IMPRESSO')"),
                   cnh);
            c.exec(QStringLiteral("Insert into CONTARECEBERCONHECIMENTO (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura) values "
                                  "('01', :C, '01', :F, 'F01')"),
                   cnh);
        }
    }
    tx.commit();
}

// The data is seeded once, outside the timed loop, because the runs only read it. Each run times
// both building the SQL and fetching its rows.
void selecionaVinteMil(benchmark::State &state)
{
    test::ServerFixture f;
    auto c = f.connection();
    semeia(*c);
    sales::OpcoesDaSelecao o;
    o.filialDoVendedor = QStringLiteral("01");
    // The same code at both ends narrows the range to the seeded seller.
    o.vendedorInicial = o.vendedorFinal = QStringLiteral("981");
    o.dataInicial = QDate(2026, 12, 1);
    o.dataFinal = QDate(2026, 12, 31);
    qint64 linhas = 0;
    for (auto _ : state) {
        const sales::server::SelecaoMontada m = sales::server::montaSelecao(QStringLiteral("R"), o, QStringLiteral("01"));
        linhas = c->query(m.sql, m.params).rows.size();
    }
    // One row per invoice is expected although each has three bills; a row per bill would give
    // 60,000. The count checked is the last run's.
    if (linhas != 20000)
        state.SkipWithError("a selection that does not find every invoice measures nothing");
}

} // namespace

// Wall-clock time is reported, so any waiting counts as well as processor time.
BENCHMARK(selecionaVinteMil)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char **argv)
{
    // The Qt application object is created before any benchmark builds its fixture and outlives
    // them all.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
