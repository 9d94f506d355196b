// The yearly sales analysis over 200,000 printed bills of 5,000 payers at two branches on SQLite:
// the one grouped pass the server prepares, its rows fetched in packets and laid out, against
// the month sub-selects the analysis once ran, over 50 of the payers (1% of them already takes minutes).
// Reports seconds an analysis; the goal is under 5 s.
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "reports/FonteDoRelatorio.h"
#include "reports/vendas/AnaliseAnual.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <QObject>
#include <benchmark/benchmark.h>

using namespace cv;

namespace {

constexpr int kConhecimentos = 200000;
// Forty bills fall to each payer. Five thousand leaves 2 when divided by 3, so successive bills of
// one payer change branch: payer 1 has bill 1 at "01", 5001 at "02" and 10001 at "01". A multiple
// of 3 here would keep each payer at a single branch and fail the row check of
// `analiseEmUmaPassada`.
constexpr int kPagadores = 5000;

// The six padded digits make text order follow the number, which the `<:Ate` filter of
// `analiseComSubSelecoes` relies on: `pagador(50)` is "90.000050/0001-00" and sorts after payers 0
// to 49.
QString pagador(int i) { return QStringLiteral("90.%1/0001-00").arg(i, 6, 10, QLatin1Char('0')); }

test::ServerFixture &fixture()
{
    // Filled on the first call and shared by both benchmarks, so they measure the same rows. Each
    // calls it before its timed loop, which keeps the inserts out of the seconds reported.
    static test::ServerFixture *f = [] {
        auto *s = new test::ServerFixture;
        // The layout is given this same instant, so the result doesn't vary with the day of the
        // run.
        s->setClock(QDateTime(QDate(2026, 12, 30), QTime(10, 0)));
        auto c = s->connection();
        // One transaction for the 205,000 inserts; on its own, SQLite would commit after every
        // statement.
        db::Transaction tx(*c);
        for (int i = 0; i < kPagadores; ++i)
            c->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Fantasia, Filial) values (:C, :R, 'MEDIDA', '01')"),
                    {data::Param{QStringLiteral("C"), pagador(i)}, data::Param{QStringLiteral("R"), QStringLiteral("PAGADOR %1 LTDA").arg(i)}});
        // The remainders spread the bills and keep the data the same in every run. Bill 1 goes to
        // branch "01" and payer 1, on 2 January 2026 at 09:01, CIF, with freight 51. Days run from
        // 0 to 364, so no bill leaves 2026.
        for (int i = 1; i <= kConhecimentos; ++i)
            c->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                                   "Conhecimento, DataDeEmissao, CnpjResponsavelPeloFrete, CifFob, FreteTotal, SituacaoDaImpressaoDoCtrc) values "
                                   "(:F, :C, '01', :F, '02', 'UNI', :N, :E, :P, :CF, :Fr, 'DOCUMENTO IMPRESSO')"),
                    {data::Param{QStringLiteral("F"), i % 3 ? QStringLiteral("01") : QStringLiteral("02")},
                     data::Param{QStringLiteral("C"), QStringLiteral("6%1").arg(i, 11, 10, QLatin1Char('0'))},
                     data::Param{QStringLiteral("N"), QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'))},
                     data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 1, 1).addDays(i % 365), QTime(8 + i % 12, i % 60)), data::FieldType::DateTime},
                     data::Param{QStringLiteral("P"), pagador(i % kPagadores)},
                     data::Param{QStringLiteral("CF"), i % 2 ? QStringLiteral("CIF") : QStringLiteral("FOB")},
                     data::Param{QStringLiteral("Fr"), 50.0 + i % 400}});
        tx.commit();
        return s;
    }();
    return *f;
}

// the screen's "Anual" by branch and name: the statement, the rows, the layout's pages
void analiseEmUmaPassada(benchmark::State &state)
{
    test::ServerFixture &f = fixture();
    shell::Config().Login = QStringLiteral("MASTER");
    const QVariantMap opcoes{{QStringLiteral("Periodo"), QStringLiteral("Anual")}, {QStringLiteral("Serie"), QStringLiteral("UNI")},
                             {QStringLiteral("Ano"), QStringLiteral("2026")}, {QStringLiteral("CifFob"), QStringLiteral("TODOS")}};
    qsizetype linhas = 0, paginas = 0;
    for (auto _ : state) {
        // A new source in each iteration, since one that is kept reuses its rows while the choices
        // stay the same and the fetch would drop out of the measure.
        QObject dono;
        reports::FonteDoRelatorio fonte(&dono, &f.broker(remote::identity::Licenca), "ClientDataSet_RelatorioSimples");
        const data::DataPacket p = fonte.abre(QStringLiteral("AnaliseAnualVendas"), opcoes, QStringLiteral("Aguarde")).data();
        reports::LayoutDaAnalise layout(reports::membroDaAnalise(6), p, {}, {}, QDateTime(QDate(2026, 12, 30), QTime(10, 0)));
        paginas = layout.QuickRep_Relatorio.prepare().pages.size();
        linhas = p.rows.size();
    }
    // With every payer billed at both branches, fewer than 10,000 rows means the statement lost
    // some, and its time would not be comparable.
    if (linhas < 2 * kPagadores)
        state.SkipWithError(QStringLiteral("the analysis listed %1 rows").arg(linhas).toStdString().c_str());
    state.counters["linhas"] = double(linhas);
    state.counters["paginas"] = double(paginas);
}

// the twelve month sub-selects and the total of each payer, branch and series row, over the
// first `state.range(0)` payers only: the form runs each sub-select per bill before grouping
void analiseComSubSelecoes(benchmark::State &state)
{
    test::ServerFixture &f = fixture();
    static const char *const meses[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dez"};
    QStringList colunas;
    // `x` is both the alias of the inner table and the prefix of its columns, keeping it apart
    // from the outer `C` that it is matched against. `mes` is an extra condition, left empty for
    // the year's total.
    const auto soma = [](const QString &x, const QString &mes) {
        return QStringLiteral("(Select Sum(%1.FreteTotal) from CONHECIMENTO %1 where %1.CnpjResponsavelPeloFrete=C.CnpjResponsavelPeloFrete and "
                              "%1.FilialLancamento=C.FilialLancamento and %1.SituacaoDaImpressaoDoCtrc='DOCUMENTO IMPRESSO' and "
                              "%1.SerieDoConhecimento=C.SerieDoConhecimento %2 and year(%1.DataDeEmissao)=2026 and %1.FreteTotal is not Null)")
            .arg(x, mes);
    };
    // For m = 3 the column sums `Mar.FreteTotal` where `month(Mar.DataDeEmissao)=3` and is named
    // `VendasMar`.
    for (int m = 1; m <= 12; ++m)
        colunas << soma(QLatin1String(meses[m - 1]), QStringLiteral("and month(%1.DataDeEmissao)=%2").arg(QLatin1String(meses[m - 1])).arg(m)) +
                       QStringLiteral(" as Vendas") + QLatin1String(meses[m - 1]);
    colunas << soma(QStringLiteral("Tot"), {}) + QStringLiteral(" as TotGeral");
    // For 50 payers the outer select reads 2,000 of the bills inserted above, and with 13
    // sub-selects on each that is 26,000 sums before the grouping.
    const QString sql = QStringLiteral("Select C.FilialLancamento, C.CnpjResponsavelPeloFrete, Cli.RazaoSocial, ") + colunas.join(QStringLiteral(", ")) +
                        QStringLiteral(" from CONHECIMENTO C left join CLIENTE Cli on (C.CnpjResponsavelPeloFrete=Cli.Cnpj) where "
                                       "C.SituacaoDaImpressaoDoCtrc='DOCUMENTO IMPRESSO' and C.DataDeEmissao between :Inicio and :Fim and "
                                       "C.SerieDoConhecimento like 'UNI' and C.CnpjResponsavelPeloFrete<:Ate group by C.FilialLancamento, C.CnpjResponsavelPeloFrete, Cli.RazaoSocial, "
                                       "Cli.Cnpj, C.SerieDoConhecimento, C.SituacaoDaImpressaoDoCtrc");
    qsizetype linhas = 0;
    for (auto _ : state) {
        auto c = f.connection();
        // The period ends at 23:59:59 because bills carry a time of day; midnight would drop those
        // of 31 December.
        linhas = c->query(sql, {data::Param{QStringLiteral("Inicio"), QDateTime(QDate(2026, 1, 1), QTime(0, 0)), data::FieldType::DateTime},
                                data::Param{QStringLiteral("Fim"), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)), data::FieldType::DateTime},
                                data::Param{QStringLiteral("Ate"), pagador(int(state.range(0)))}})
                     .rows.size();
    }
    state.counters["linhas"] = double(linhas);
    state.counters["pagadores"] = double(state.range(0));
}

} // namespace

// One iteration is fixed because the library would otherwise choose the count itself.
BENCHMARK(analiseEmUmaPassada)->Unit(benchmark::kSecond)->Iterations(1);
// The argument arrives as `state.range(0)`, the number of payers. The time grows with it, so
// compare the two results with their `linhas` and `pagadores` counters in view.
BENCHMARK(analiseComSubSelecoes)->Unit(benchmark::kSecond)->Iterations(1)->Arg(50);
