// One freight calculation over a realistic table held in memory: 200 routes of 12 brackets,
// routes grouped three by three, tax on top, discounts of a payer route.
#include "freight/Frete.h"
#include "freight/tests/LeitorEmMemoria.h"
#include "freight/tests/NotaFalsa.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"

#include <QCoreApplication>
#include <QHash>
#include <benchmark/benchmark.h>

using namespace cv::freight;

namespace {

const QString kTabela = QStringLiteral("TABELA GERAL SUL");

// The memory tables looked up by key, as a database finds rows by its primary key; a scan of
// every bracket would measure the stand-in instead of the calculation.
struct LeitorIndexado : teste::LeitorEmMemoria {
    // Both maps use the key built by chave() and stay empty until indexa() fills them.
    QHash<QString, QList<TarifaDeFrete>> tarifasPorRota;
    QHash<QString, RotaDeFrete> rotasPorChave;
    // The table name is trimmed and upper-cased, while version and route are only trimmed: "Tabela
    // Geral Sul ", "001", "00101" gives "TABELA GERAL SUL|001|00101". Filling and lookup must
    // share this function, or rows stop being found.
    static QString chave(const QString &t, const QString &v, const QString &r)
    {
        return t.trimmed().toUpper() + u'|' + v.trimmed() + u'|' + r.trimmed();
    }
    // Takes a snapshot of the base reader's rows, so it has to run after the last addRota and
    // addTarifa; brackets and routes added later are not seen by the two overrides below.
    void indexa()
    {
        for (const auto &x : rotasDeFrete)
            rotasPorChave.insert(chave(x.Tabela, x.Vigencia, x.Rota), x);
        // The qualified call reaches the base class's lookup. An unqualified one would pick the
        // override below, which reads the very map being filled and would return an empty list.
        for (const auto &x : rotasDeFrete)
            tarifasPorRota.insert(chave(x.Tabela, x.Vigencia, x.Rota), LeitorEmMemoria::tarifas(x.Tabela, x.Vigencia, x.Rota));
    }
    QList<TarifaDeFrete> tarifas(const QString &t, const QString &v, const QString &r) override
    {
        // An unknown route gives an empty list, not an error.
        return tarifasPorRota.value(chave(t, v, r));
    }
    std::optional<RotaDeFrete> rota(const QString &t, const QString &v, const QString &r) override
    {
        const auto it = rotasPorChave.constFind(chave(t, v, r));
        return it == rotasPorChave.cend() ? std::nullopt : std::optional(*it);
    }
};

struct Tabela {
    LeitorIndexado leitor;
    teste::NotaFalsa nota;
    cv::shell::TConfig cfg;

    Tabela()
    {
        for (int r = 1; r <= 200; ++r) {
            // Routes are numbered with five digits, 1 becoming "00001", so text order and numeric
            // order agree.
            const QString rota = QStringLiteral("%1").arg(r, 5, 10, QChar(u'0'));
            leitor.addRota(kTabela, QStringLiteral("001"), rota, QStringLiteral("UF"), QStringLiteral("SP"),
                           QStringLiteral("UF + CIDADE"), QStringLiteral("RS CIDADE %1").arg(r))
                .Cubagem = 300;
            // Ascending limits, numbered "00001" to "00012" in the same order, so sorting the
            // brackets by Tarifa also sorts them by limit.
            const double limites[] = {10, 20, 30, 50, 70, 100, 150, 200, 300, 500, 1000, 28000};
            int n = 0;
            for (double ate : limites) {
                TarifaDeFrete &t = leitor.addTarifa(kTabela, QStringLiteral("001"), rota,
                                                    QStringLiteral("%1").arg(++n, 5, 10, QChar(u'0')));
                t.Ate = ate;
                // The first ten brackets, up to 500, carry a fixed price; the last two, 1000 and
                // 28000, carry a price per unit. For route 101 the bracket up to 500 costs 20 +
                // 500 / 5 = 120, and the two above it cost 0.35 + 0.101 = 0.451 per unit.
                t.Operador = ate > 500 ? QStringLiteral("X") : QStringLiteral("=");
                t.Valor = ate > 500 ? 0.35 + r / 1000.0 : 20 + ate / 5;
                t.PesoExcedente = 1000;
                t.ValorExcedente = 0.4;
                t.FreteValorAte = 0.3;
                t.FreteValorAcima = 0.2;
                t.ValorDaNota = 20000;
                t.Despacho = 12;
                t.Gris = 0.1;
                t.GrisMinimo = 5;
                t.Seguro = 0.05;
                t.PedagioPeso = 100;
                t.PedagioAcima = 4.2;
                t.TabelaMaisIcms = QStringLiteral("SIM");
                t.ValorMinimoDoFrete = 60;
            }
            // Integer division puts three consecutive routes in a group: 100, 101 and 102 all give
            // 34, so they share the key "034". The last group, "067", has just routes 199 and 200.
            leitor.relacionamentos.append(
                {kTabela, QStringLiteral("001"), QStringLiteral("%1").arg((r + 2) / 3, 3, 10, QChar(u'0')), rota});
        }
        leitor.setIcms(QStringLiteral("SP"), QStringLiteral("RS"), 12, 12);
        // The percentages are positional, in the field order of DescontoDaRota: 5 on FretePeso, 5
        // on FreteValor and 10 on Despacho.
        leitor.descontos.append({QStringLiteral("11.111.111/0001-11"), QStringLiteral("001"), QStringLiteral("00004"),
                                 {5, 5, 0, 0, 0, 0, 10, 0, 0, 0}});
        cfg.NomeFantasia = QStringLiteral("TRANSPORTES");
        cfg.Uf = QStringLiteral("SP");
        cfg.OptanteSimplesNacional = QStringLiteral("NAO");
        cfg.BaseIcmsIgualFreteTotal = QStringLiteral("SIM");
        // Last step on purpose: the index must see the routes and brackets added above.
        leitor.indexa();
    }

    EntradaDoFrete entrada(const char *rota) const
    {
        EntradaDoFrete e;
        e.Tabela = kTabela;
        e.Vigencia = QStringLiteral("001");
        e.Rota = QLatin1String(rota);
        e.UfDe = QStringLiteral("SP");
        e.CidadeDe = QStringLiteral("SAO PAULO");
        e.UfAte = QStringLiteral("RS");
        // Matches the destination key "RS CIDADE 101" given to route "00101", the route the
        // benchmark asks for.
        e.CidadeAte = QStringLiteral("CIDADE 101");
        e.Cfop = QStringLiteral("353");
        e.NotaFiscalServico = QStringLiteral("NAO");
        e.CifFob = QStringLiteral("CIF");
        // The payer's 18 characters are padded to 20, then come version "001" and route "00004",
        // the three values of the discount row added in the constructor. Without the padding the
        // version would start two positions early.
        e.ChaveDoDesconto = QStringLiteral("11.111.111/0001-11").leftJustified(20) + "00100004";
        e.UfRemetente = QStringLiteral("SP");
        e.UfDestinatario = QStringLiteral("RS");
        e.TotalVolumes = 12;
        e.TotalPeso = 437.5;
        e.TotalDaNota = 18450.37;
        e.MetragemCubica = 1.8;
        e.QuantidadeDeNotas = 3;
        return e;
    }
};

void calcula(benchmark::State &state, const char *rota)
{
    Tabela t;
    cv::ui::RecordingMessageSink sink;
    const EntradaDoFrete e = t.entrada(rota);
    // The context holds pointers into t, so t must outlive each calculation that uses it.
    ContextoDoFrete ctx{&t.leitor, &t.nota, &t.cfg};
    TFrete f;
    for (auto _ : state) {
        const bool ok = CalculaFrete(e, ctx, f);
        // Both results are handed to the library so the optimizer cannot drop the calculation as
        // unused.
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(f.FreteTotal);
    }
    // One more, untimed calculation checks the result. The sink gathers messages from the whole
    // run, so a message from a timed pass also marks the benchmark as failed.
    if (!CalculaFrete(e, ctx, f) || !sink.messages.isEmpty())
        state.SkipWithError("the calculation failed");
    state.SetItemsProcessed(state.iterations());
}

// A route in a group of three: four passes.
void BM_CalculaFrete_GrupoDeRotas(benchmark::State &state) { calcula(state, "00101"); }
BENCHMARK(BM_CalculaFrete_GrupoDeRotas);

} // namespace

int main(int argc, char **argv)
{
    // The Qt application object lives through the whole run; Initialize then takes the benchmark
    // library's own flags out of argv.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
