// The record engine reading a shipper's invoice file laid like a NOTFIS invoice record (290
// characters, fourteen fields: texts, trimmed texts, whole numbers, dates and amounts), 10,000
// and 100,000 records held as the file's Windows-1252 bytes, against its limit: the same fields
// cut from the same bytes by hand into the same values. Before timing, every record's engine
// values are compared with the plain ones and a mismatch stops the run. "Razao" runs both in
// turn and reports engine/plain beside the goal (4x, the goal of the bank returns the engine
// serves).
#include "platform/text/FixedWidth.h"
#include "platform/text/Windows1252.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <map>
#include <vector>

using namespace cv::text;

namespace bench_registros {

constexpr double kMeta = 4.0;

const char kLayout[] = R"(layout notas-do-embarcador
width 290
direction read
record nota
1-3      3    text        Identificador
4-6      3    trim        Serie
7-14     8    int         Numero
15-22    8    ddmmyyyy    Emissao
23-37    15   trim        Natureza
38-44    7    int         Volumes
45-59    15   amount      Valor
60-66    7    amount      Peso
67-80    14   text        CnpjDestinatario
81-120   40   trim        NomeDestinatario
121-155  35   trim        Cidade
156-157  2    text        Uf
158-165  8    text        Cep
166-180  15   amount-trim Frete
)";

struct Nota {
    QString identificador, serie, natureza, cnpj, nome, cidade, uf, cep;
    qint64 numero = 0, volumes = 0, valor = 0, peso = 0, frete = 0;
    QDate emissao;
    bool operator==(const Nota &o) const
    {
        return identificador == o.identificador && serie == o.serie && natureza == o.natureza && cnpj == o.cnpj
               && nome == o.nome && cidade == o.cidade && uf == o.uf && cep == o.cep && numero == o.numero
               && volumes == o.volumes && valor == o.valor && peso == o.peso && frete == o.frete && emissao == o.emissao;
    }
};

const FileLayout &layout()
{
    static const std::shared_ptr<const FileLayout> l = FileLayout::parse(QString::fromUtf8(kLayout));
    return *l;
}

// The file of `n` records, CR LF after each, with accents in the names and cities.
const QByteArray &arquivo(int n)
{
    static std::map<int, QByteArray> feitos;
    auto it = feitos.find(n);
    if (it != feitos.end())
        return it->second;
    QRandomGenerator g(20261230);
    const char *cidades[] = {"SÃO PAULO", "CAMPINAS", "RIBEIRÃO PRETO", "SÃO JOSÉ DOS CAMPOS", "JUNDIAÍ"};
    QByteArray bytes;
    bytes.reserve(qsizetype(n) * 292);
    for (int i = 0; i < n; ++i) {
        QString l(290, u' ');
        auto poe = [&](int inicio, const QString &t) { l.replace(inicio - 1, t.size(), t); };
        poe(1, QStringLiteral("313"));
        poe(4, QStringLiteral("1"));
        poe(7, QStringLiteral("%1").arg(i + 1, 8, 10, QChar(u'0')));
        poe(15, QDate(2026, 1, 1).addDays(i % 365).toString(QStringLiteral("ddMMyyyy")));
        poe(23, QStringLiteral("VENDA"));
        poe(38, QStringLiteral("%1").arg(g.bounded(1, 999), 7, 10, QChar(u'0')));
        poe(45, QStringLiteral("%1").arg(g.bounded(1, 99999999), 15, 10, QChar(u'0')));
        poe(60, QStringLiteral("%1").arg(g.bounded(1, 9999999), 7, 10, QChar(u'0')));
        poe(67, QStringLiteral("%1").arg(g.bounded(1, 99999999), 14, 10, QChar(u'0')));
        poe(81, QString::fromUtf8("COMÉRCIO DE PEÇAS %1 LTDA").arg(i));
        poe(121, QString::fromUtf8(cidades[i % 5]));
        poe(156, QStringLiteral("SP"));
        poe(158, QStringLiteral("%1").arg(g.bounded(1000000, 99999999), 8, 10, QChar(u'0')));
        if (i % 3)
            poe(166, QStringLiteral("%1").arg(g.bounded(1, 999999), 15, 10, QChar(u' ')));
        bytes += toWindows1252(l) + "\r\n";
    }
    return feitos.emplace(n, std::move(bytes)).first->second;
}

// Through the engine: the lines split, each read by its record's fields.
std::vector<Nota> peloMotor(const QByteArray &bytes)
{
    const RecordLayout &r = layout().record(u"nota");
    static const int f[] = {r.field(u"Identificador"), r.field(u"Serie"), r.field(u"Numero"), r.field(u"Emissao"),
                            r.field(u"Natureza"), r.field(u"Volumes"), r.field(u"Valor"), r.field(u"Peso"),
                            r.field(u"CnpjDestinatario"), r.field(u"NomeDestinatario"), r.field(u"Cidade"), r.field(u"Uf"),
                            r.field(u"Cep"), r.field(u"Frete")};
    const std::vector<QByteArrayView> linhas = splitLines(bytes);
    std::vector<Nota> notas;
    notas.reserve(linhas.size());
    int numero = 0;
    for (const QByteArrayView l : linhas) {
        const ParsedRecord p(r, l, ++numero);
        Nota n;
        n.identificador = p.text(f[0]);
        n.serie = p.text(f[1]);
        n.numero = p.integer(f[2]);
        n.emissao = p.date(f[3]);
        n.natureza = p.text(f[4]);
        n.volumes = p.integer(f[5]);
        n.valor = p.cents(f[6]);
        n.peso = p.cents(f[7]);
        n.cnpj = p.text(f[8]);
        n.nome = p.text(f[9]);
        n.cidade = p.text(f[10]);
        n.uf = p.text(f[11]);
        n.cep = p.text(f[12]);
        n.frete = p.cents(f[13]);
        notas.push_back(std::move(n));
    }
    return notas;
}

// The limit: the same fields cut by hand from the same bytes.
QString texto(const char *l, int de, int ate) { return fromWindows1252(QByteArrayView(l + de - 1, ate - de + 1)); }
QString aparado(const char *l, int de, int ate)
{
    while (de <= ate && l[de - 1] == ' ')
        ++de;
    while (ate >= de && l[ate - 1] == ' ')
        --ate;
    return texto(l, de, ate);
}
qint64 numero(const char *l, int de, int ate)
{
    qint64 v = 0;
    for (int i = de - 1; i < ate; ++i)
        if (l[i] != ' ')
            v = v * 10 + (l[i] - '0');
    return v;
}
int dois(const char *p) { return (p[0] - '0') * 10 + (p[1] - '0'); }

std::vector<Nota> simples(const QByteArray &bytes)
{
    std::vector<Nota> notas;
    const char *p = bytes.constData(), *fim = p + bytes.size();
    while (p < fim) {
        const char *eol = static_cast<const char *>(std::memchr(p, '\n', size_t(fim - p)));
        const char *l = p;
        p = eol ? eol + 1 : fim;
        Nota n;
        n.identificador = texto(l, 1, 3);
        n.serie = aparado(l, 4, 6);
        n.numero = numero(l, 7, 14);
        n.emissao = QDate(dois(l + 18) * 100 + dois(l + 20), dois(l + 16), dois(l + 14));
        n.natureza = aparado(l, 23, 37);
        n.volumes = numero(l, 38, 44);
        n.valor = numero(l, 45, 59);
        n.peso = numero(l, 60, 66);
        n.cnpj = texto(l, 67, 80);
        n.nome = aparado(l, 81, 120);
        n.cidade = aparado(l, 121, 155);
        n.uf = texto(l, 156, 157);
        n.cep = texto(l, 158, 165);
        n.frete = numero(l, 166, 180);
        notas.push_back(std::move(n));
    }
    return notas;
}

// Records whose engine values differ from the plain ones (or are missing).
int divergencias(int n)
{
    static std::map<int, int> contadas;
    if (const auto it = contadas.find(n); it != contadas.end())
        return it->second;
    const std::vector<Nota> a = peloMotor(arquivo(n)), b = simples(arquivo(n));
    int d = a.size() == b.size() && a.size() == size_t(n) ? 0 : 1;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        d += a[i] == b[i] ? 0 : 1;
    return contadas[n] = d;
}

void BM_NotasPeloMotor(benchmark::State &state)
{
    const int n = int(state.range(0));
    if (divergencias(n))
        state.SkipWithError("the engine's values differ from the plain ones");
    for (auto _ : state)
        benchmark::DoNotOptimize(peloMotor(arquivo(n)));
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_NotasPeloMotor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The limit line.
void BM_NotasSimples(benchmark::State &state)
{
    const int n = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(simples(arquivo(n)));
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_NotasSimples)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Both in turn, so a busy machine weighs on them alike: engine/plain against the goal.
void BM_NotasRazao(benchmark::State &state)
{
    const int n = int(state.range(0));
    if (divergencias(n))
        state.SkipWithError("the engine's values differ from the plain ones");
    using Relogio = std::chrono::steady_clock;
    double motor = 0, limite = 0;
    const auto doMotor = [&] {
        const auto t = Relogio::now();
        benchmark::DoNotOptimize(peloMotor(arquivo(n)));
        motor += std::chrono::duration<double, std::milli>(Relogio::now() - t).count();
    };
    const auto doLimite = [&] {
        const auto t = Relogio::now();
        benchmark::DoNotOptimize(simples(arquivo(n)));
        limite += std::chrono::duration<double, std::milli>(Relogio::now() - t).count();
    };
    // Each goes first every other turn: the one after finds the memory the other just freed.
    bool motorPrimeiro = true;
    for (auto _ : state) {
        if (motorPrimeiro) {
            doMotor();
            doLimite();
        } else {
            doLimite();
            doMotor();
        }
        motorPrimeiro = !motorPrimeiro;
    }
    state.counters["engine_ms"] = motor / double(state.iterations());
    state.counters["plain_ms"] = limite / double(state.iterations());
    state.counters["engine/plain"] = motor / limite;
    state.counters["goal"] = kMeta;
    state.counters["met"] = motor / limite <= kMeta ? 1 : 0;
}
BENCHMARK(BM_NotasRazao)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace bench_registros
