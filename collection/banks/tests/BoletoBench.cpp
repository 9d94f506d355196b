// A boleto's bar code and typeable line through the engine (bank driver, free field, check
// digits) against the limit: the same 44 and 47 digits computed plainly from the same title's
// fields, into two character arrays, with no driver. 10,000 random Bradesco titles; before timing, every
// title's engine digits are compared with the plain ones and a mismatch stops the run. "Razao"
// runs both in turn over the same titles and reports engine/plain beside the goal, 3x.
#include "collection/banks/Bancos.h"
#include "collection/engine/Titulo.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

using namespace cv::collection;

// Named: the bench files share one unity source.
namespace bench_boletos {

constexpr int kTitulos = 10000;
constexpr double kMeta = 3.0;

struct Amostra {
    std::vector<std::unique_ptr<TbolTitulo>> titulos;
    int divergencias = 0;
};

// Writes `v` as `n` digits ending at o + n.
void digitos(char *o, qint64 v, int n)
{
    for (int i = n - 1; i >= 0; --i, v /= 10)
        o[i] = char('0' + v % 10);
}

// The last `n` characters of a text of digits, zeros in front.
void digitos(char *o, const QString &texto, int n)
{
    const qsizetype k = std::min<qsizetype>(texto.size(), n);
    std::memset(o, '0', size_t(n - k));
    for (qsizetype i = 0; i < k; ++i)
        o[n - k + i] = char(texto[texto.size() - k + i].unicode());
}

int mod10(const char *d, int n)
{
    int s = 0, w = 2;
    for (int i = n - 1; i >= 0; --i) {
        const int p = (d[i] - '0') * w;
        s += p > 9 ? p - 9 : p;
        w = 3 - w;
    }
    return s % 10 == 0 ? 0 : 10 - s % 10;
}

// The plain computation, from the same title's fields: 44 digits of the bar code and 47 of
// the line.
void simples(const TbolTitulo &t, char (&codigo)[44], char (&linha)[47])
{
    static const qint64 base = Data::de(QDate(1997, 10, 7)).dia();
    std::memcpy(codigo, "2379", 4);
    const qint64 dias = t.DataVencimento.dia() - base;
    const qint64 fator = dias < 10000 ? dias : (dias - 10000) % 9000 + 1000;
    digitos(codigo + 5, fator, 4);
    digitos(codigo + 9, t.ValorDocumento.centavos(), 10);
    digitos(codigo + 19, t.Cedente.ContaBancaria.CodigoAgencia, 4);
    digitos(codigo + 23, t.Carteira, 2);
    digitos(codigo + 25, t.NossoNumero, 11);
    digitos(codigo + 36, t.Cedente.ContaBancaria.NumeroConta, 7);
    codigo[43] = '0';
    int s = 0, w = 2;
    for (int i = 43; i >= 0; --i) {
        if (i == 4)
            continue;
        s += (codigo[i] - '0') * w;
        w = w == 9 ? 2 : w + 1;
    }
    const int d = 11 - s % 11;
    codigo[4] = char('0' + (d == 0 || d > 9 ? 1 : d));
    std::memcpy(linha, codigo, 4);
    std::memcpy(linha + 4, codigo + 19, 5);
    linha[9] = char('0' + mod10(linha, 9));
    std::memcpy(linha + 10, codigo + 24, 10);
    linha[20] = char('0' + mod10(linha + 10, 10));
    std::memcpy(linha + 21, codigo + 34, 10);
    linha[31] = char('0' + mod10(linha + 21, 10));
    linha[32] = codigo[4];
    std::memcpy(linha + 33, codigo + 5, 14);
}

const Amostra &amostra()
{
    static const Amostra a = [] {
        registraBancos();
        Amostra r;
        QRandomGenerator g(20260401);
        const QDate base(1997, 10, 7);
        for (int i = 0; i < kTitulos; ++i) {
            auto t = std::make_unique<TbolTitulo>();
            t->Cedente.ContaBancaria.Banco.setCodigo(QStringLiteral("237"));
            t->Cedente.ContaBancaria.CodigoAgencia = QString::number(g.bounded(10000)).rightJustified(4, u'0');
            t->Cedente.ContaBancaria.NumeroConta = QString::number(g.bounded(10000000));
            t->Carteira = QString::number(g.bounded(100)).rightJustified(2, u'0');
            t->NossoNumero = QString::number(g.bounded(Q_UINT64_C(100000000000))).rightJustified(11, u'0');
            t->DataVencimento = Data::de(base.addDays(g.bounded(1, 17000)));
            t->ValorDocumento = Dinheiro::deCentavos(qint64(g.bounded(Q_UINT64_C(10000000000))));
            char codigo[44], linha[47];
            simples(*t, codigo, linha);
            const auto barras = t->CodigoBarra();
            QString digitada = barras->LinhaDigitavel();
            digitada.remove(u'.').remove(u' ');
            if (barras->Codigo != QLatin1String(codigo, 44) || digitada != QLatin1String(linha, 47))
                ++r.divergencias;
            r.titulos.push_back(std::move(t));
        }
        return r;
    }();
    return a;
}

void BM_CodigoELinhaPeloMotor(benchmark::State &state)
{
    const Amostra &a = amostra();
    if (a.divergencias)
        state.SkipWithError("the engine's digits differ from the plain ones");
    size_t i = 0;
    for (auto _ : state) {
        const auto barras = a.titulos[i]->CodigoBarra();
        benchmark::DoNotOptimize(barras->LinhaDigitavel());
        i = i + 1 == a.titulos.size() ? 0 : i + 1;
    }
    state.counters["divergencias"] = a.divergencias;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CodigoELinhaPeloMotor);

// The limit: the same digits from the same numbers, computed plainly.
void BM_CodigoELinhaSimples(benchmark::State &state)
{
    const Amostra &a = amostra();
    size_t i = 0;
    char codigo[44], linha[47];
    for (auto _ : state) {
        simples(*a.titulos[i], codigo, linha);
        benchmark::DoNotOptimize(codigo);
        benchmark::DoNotOptimize(linha);
        benchmark::ClobberMemory();
        i = i + 1 == a.titulos.size() ? 0 : i + 1;
    }
    state.counters["divergencias"] = a.divergencias;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CodigoELinhaSimples);

// Both in turn, a thousand titles each, so a busy machine weighs on them alike.
void BM_CodigoELinhaRazao(benchmark::State &state)
{
    const Amostra &a = amostra();
    if (a.divergencias)
        state.SkipWithError("the engine's digits differ from the plain ones");
    using Relogio = std::chrono::steady_clock;
    constexpr size_t kLote = 1000;
    double motor = 0, limite = 0;
    size_t i = 0;
    char codigo[44], linha[47];
    const auto peloMotor = [&] {
        const auto t = Relogio::now();
        for (size_t k = 0; k < kLote; ++k) {
            const auto barras = a.titulos[i + k]->CodigoBarra();
            benchmark::DoNotOptimize(barras->LinhaDigitavel());
        }
        motor += std::chrono::duration<double, std::micro>(Relogio::now() - t).count();
    };
    const auto peloLimite = [&] {
        const auto t = Relogio::now();
        for (size_t k = 0; k < kLote; ++k) {
            simples(*a.titulos[i + k], codigo, linha);
            benchmark::DoNotOptimize(codigo);
            benchmark::DoNotOptimize(linha);
            benchmark::ClobberMemory();
        }
        limite += std::chrono::duration<double, std::micro>(Relogio::now() - t).count();
    };
    // Each goes first every other turn: the second finds the titles in the cache.
    bool motorPrimeiro = true;
    for (auto _ : state) {
        if (motorPrimeiro) {
            peloMotor();
            peloLimite();
        } else {
            peloLimite();
            peloMotor();
        }
        motorPrimeiro = !motorPrimeiro;
        i = i + 2 * kLote > a.titulos.size() ? 0 : i + kLote;
    }
    const double n = double(state.iterations() * kLote);
    state.counters["engine_us"] = motor / n;
    state.counters["plain_us"] = limite / n;
    state.counters["engine/plain"] = motor / limite;
    state.counters["goal"] = kMeta;
    state.counters["met"] = motor / limite <= kMeta ? 1 : 0;
    state.counters["divergencias"] = a.divergencias;
}
BENCHMARK(BM_CodigoELinhaRazao);

}  // namespace bench_boletos
