// The management panel's not-delivered view over 200,000 bills, regrouped by the screen's own
// presets as a manager clicks them: by branch, then by days late. Each step restores the preset's
// layout text onto the grid, regroups the rows with their summaries and rebuilds the tree's
// group rows. Reports milliseconds a regrouping; a step over the limit of one second fails.
#include "platform/data/ClientDataSet.h"
#include "platform/ui/GroupingGrid.h"
#include "reports/painel/PainelGerencial.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

using namespace cv;

namespace {

// Rows in the data set. The grouping check at the end relies on there being at least 365, so that
// every value of Dias occurs.
constexpr int kConhecimentos = 200000;
// Limit in milliseconds for one regrouping, applied to the branch and the days presets separately.
constexpr double kLimiteMs = 1000;

// Builds the view's rows in memory, with no server or database, so the benchmark measures the grid
// and not a query.
std::unique_ptr<data::ClientDataSet> naoEntregues()
{
    auto ds = std::make_unique<data::ClientDataSet>();
    // The order here is the order of the values in the rows below, which are filled by position. A
    // field added or moved must be moved in both places.
    const std::pair<const char *, data::FieldType> campos[] = {
        {"Filial", data::FieldType::String},     {"Cnh", data::FieldType::String},         {"Emissao", data::FieldType::DateTime},
        {"Previsao", data::FieldType::DateTime}, {"Dias", data::FieldType::Integer},       {"BOs", data::FieldType::Integer},
        {"Remetente", data::FieldType::String},  {"Origem", data::FieldType::String},      {"Destinatario", data::FieldType::String},
        {"Destino", data::FieldType::String},    {"FreteTotal", data::FieldType::Float},   {"Volumes", data::FieldType::Integer},
        {"Peso", data::FieldType::Float},        {"ValorDaNota", data::FieldType::Float},  {"CifFob", data::FieldType::String}};
    data::DataPacket p;
    for (const auto &[nome, tipo] : campos) {
        data::FieldDef f;
        f.name = QLatin1String(nome);
        f.type = tipo;
        // Text fields get a size of 60; the other types carry 0.
        f.size = tipo == data::FieldType::String ? 60 : 0;
        p.fields << f;
    }
    // Eight branches over 200,000 rows give 25,000 rows per branch, few and large groups, against
    // the many small ones of the days preset.
    static const char *const filiais[] = {"SPO", "CPS", "RIO", "BHZ", "CWB", "POA", "SSA", "REC"};
    p.rows.reserve(kConhecimentos);
    // Dias is (i * 7) % 365. As 7 and 365 share no factor, the values 0 to 364 all come up before
    // one repeats: row 0 gives 0, row 1 gives 7 and row 53 gives 6. That makes 365 groups of 547
    // or 548 rows.
    for (int i = 0; i < kConhecimentos; ++i) {
        const QDateTime emissao(QDate(2026, 1, 1).addDays(i % 300), QTime(8 + i % 10, 0));
        p.rows << data::Row{QLatin1String(filiais[i % 8]), QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0')), emissao,
                            emissao.addDays(3), (i * 7) % 365, i % 3, QStringLiteral("REMETENTE %1").arg(i % 500),
                            QStringLiteral("CAMPINAS(SP)"), QStringLiteral("DESTINATARIO %1").arg(i % 700), QStringLiteral("BAURU(SP)"),
                            100.0 + i % 50, 2, 12.5, 1000.0, QStringLiteral("CIF")};
    }
    ds->setData(std::move(p));
    return ds;
}

void regrupaNaoEntregues(benchmark::State &state)
{
    // Declared before the screen, so it is destroyed after it; the grid receives a bare pointer to
    // this data set.
    const auto ds = naoEntregues();
    reports::TForm_PainelGerencial tela;
    ui::GroupingGrid *grade = tela.Grid[reports::TForm_PainelGerencial::CNEn];
    grade->setDataSet(ds.get());
    // Overwritten in each pass, so after the loop these hold the figures of the last one.
    double porFilial = 0, porDias = 0;
    qsizetype grupos = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        tela.aplicaPreset(reports::TForm_PainelGerencial::CNEn, QStringLiteral("Filial"));
        porFilial = double(t.nsecsElapsed()) / 1e6;
        // Restarting the timer keeps the branch step out of the days figure.
        t.restart();
        tela.aplicaPreset(reports::TForm_PainelGerencial::CNEn, QStringLiteral("Dias"));
        porDias = double(t.nsecsElapsed()) / 1e6;
        // Read while the days preset is in force, so the top rows counted are the groups by Dias.
        grupos = qsizetype(grade->view().topRows().size());
    }
    // The count of groups is tested first, because a time means nothing if the preset did not
    // group the rows by day.
    if (grupos != 365)
        state.SkipWithError(QStringLiteral("the days preset made %1 groups").arg(grupos).toStdString().c_str());
    else if (porFilial > kLimiteMs || porDias > kLimiteMs)
        state.SkipWithError(QStringLiteral("regrouping took %1 ms by branch and %2 ms by days, over %3 ms")
                                .arg(porFilial)
                                .arg(porDias)
                                .arg(kLimiteMs)
                                .toStdString()
                                .c_str());
    state.counters["ms_por_filial"] = porFilial;
    state.counters["ms_por_dias"] = porDias;
    state.counters["conhecimentos"] = kConhecimentos;
}

} // namespace

// Each of the three iterations applies both presets, so the benchmark's own time covers two
// regroupings; the two ms counters give them apart.
BENCHMARK(regrupaNaoEntregues)->Unit(benchmark::kMillisecond)->Iterations(3);
