// Filling both load trees from 5,000 documents as the assembly screen does (the level texts,
// the path found or added node by node, both trees sorted): milliseconds per fill, against the
// goal of under one second.
#include "loads/assembly/ArvoreDoTreeWidget.h"
#include "loads/assembly/RegrasDaCarga.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace cv::loads;

namespace {

QList<DocumentoDaCarga> documentos(int n)
{
    QList<DocumentoDaCarga> out;
    const QDate hoje(2026, 12, 18);
    for (int i = 0; i < n; ++i) {
        DocumentoDaCarga d;
        d.situacaoDoEmbarque = QStringList{QStringLiteral("0 - EM ATRASO"), QStringLiteral("1 - HOJE"), QStringLiteral("2 - POSTERIORES")}[i % 3];
        d.grupo = QStringLiteral("GRUPO %1").arg(i % 20);
        d.nomeDoDestinatario = QStringLiteral("LOJA %1").arg(i % 400, 3, 10, QLatin1Char('0'));
        d.numero = QStringLiteral("%1").arg(100000 + i);
        d.nomeDoRemetente = QStringLiteral("FORNECEDOR %1").arg(i % 50);
        d.dataMaxima = QDateTime(hoje.addDays(i % 5 - 2), QTime(0, 0));
        d.emissao = QDateTime(hoje.addDays(-3), QTime(0, 0));
        d.peso = 10.5 + i % 7;
        d.valor = 1000 + i;
        out << d;
    }
    return out;
}

void BM_EncheArvoresDaCarga(benchmark::State &state)
{
    const QList<DocumentoDaCarga> docs = documentos(int(state.range(0)));
    double total = 0;
    for (auto _ : state) {
        const auto t = std::chrono::steady_clock::now();
        QTreeWidget disponiveis, selecionados;
        ArvoreDoTreeWidget a(&disponiveis), s(&selecionados);
        for (int i = 0; i < docs.size(); ++i)
            adicionaCaminho(i % 4 == 0 ? s : a, caminhoDoDocumento(docs[i]), i, false);
        disponiveis.sortItems(0, Qt::AscendingOrder);
        selecionados.sortItems(0, Qt::AscendingOrder);
        benchmark::DoNotOptimize(disponiveis.topLevelItemCount());
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
    }
    const double ms = total / double(state.iterations());
    state.counters["ms"] = ms;
    if (ms >= 1000)
        state.SkipWithError("filling the trees from 5,000 documents took a second or more");
}
BENCHMARK(BM_EncheArvoresDaCarga)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
