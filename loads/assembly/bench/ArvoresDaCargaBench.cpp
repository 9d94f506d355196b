// Filling both load trees from 5,000 documents as the assembly screen does (the level texts,
// the path found or added node by node, both trees sorted): milliseconds per fill, against the
// goal of under one second.
#include "loads/assembly/ArvoreDoTreeWidget.h"
#include "loads/assembly/RegrasDaCarga.h"
#include "loads/assembly/TotaisDaArvore.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace cv::loads;

namespace {

// The index alone decides each field, so every run fills the same trees. Because 20 and 5 both
// divide 400, a store keeps one group and one date: store 045 comes from i = 45, 445, 845 and so
// on, each in GRUPO 5 with i % 5 = 0. Only the situation varies for it, which gives 400 x 3 = 1200
// distinct combinations, or four to five documents on each when n is 5000.
QList<DocumentoDaCarga> documentos(int n)
{
    QList<DocumentoDaCarga> out;
    const QDate hoje(2026, 12, 18);
    for (int i = 0; i < n; ++i) {
        DocumentoDaCarga d;
        d.situacaoDoEmbarque = QStringList{QStringLiteral("0 - EM ATRASO"), QStringLiteral("1 - HOJE"), QStringLiteral("2 - POSTERIORES")}[i % 3];
        d.grupo = QStringLiteral("GRUPO %1").arg(i % 20);
        // Three padded digits make the text order match the numeric one when the trees are sorted.
        // The group names above have no padding, so as text GRUPO 10 comes before GRUPO 2.
        d.nomeDoDestinatario = QStringLiteral("LOJA %1").arg(i % 400, 3, 10, QLatin1Char('0'));
        d.numero = QStringLiteral("%1").arg(100000 + i);
        d.nomeDoRemetente = QStringLiteral("FORNECEDOR %1").arg(i % 50);
        // Runs from two days before the reference day to two days after it: i = 0 gives -2 and i =
        // 4 gives +2.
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
    // Built before the loop, so making the documents is not part of the measured time.
    const QList<DocumentoDaCarga> docs = documentos(int(state.range(0)));
    double total = 0;
    for (auto _ : state) {
        // The loop keeps its own clock beside the library's. The trees are destroyed at the end of
        // each pass, after the elapsed time was added, so the ms counter leaves their destruction
        // out.
        const auto t = std::chrono::steady_clock::now();
        QTreeWidget disponiveis, selecionados;
        ArvoreDoTreeWidget a(&disponiveis), s(&selecionados);
        // One document in four goes to the selected tree: 1250 of 5000, with 3750 left in the
        // available one.
        for (int i = 0; i < docs.size(); ++i)
            adicionaCaminho(i % 4 == 0 ? s : a, caminhoDoDocumento(docs[i]), i, false);
        // Each tree is sorted once, after all its nodes are in, so the cost of ordering is paid
        // once per fill and not per document.
        disponiveis.sortItems(0, Qt::AscendingOrder);
        selecionados.sortItems(0, Qt::AscendingOrder);
        benchmark::DoNotOptimize(disponiveis.topLevelItemCount());
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
    }
    const double ms = total / double(state.iterations());
    state.counters["ms"] = ms;
    // The limit applies to the average over the iterations, so one slow pass alone need not fail
    // the run.
    if (ms >= 1000)
        state.SkipWithError("filling the trees from 5,000 documents took a second or more");
}
BENCHMARK(BM_EncheArvoresDaCarga)->Arg(5000)->Unit(benchmark::kMillisecond);

// The older screen's totals of a tree of 10,000 documents in 50 groups, from the snapshot of the
// live tree to its texts applied and the content worked out: milliseconds in all and on the main
// thread (snapshot, apply, content), against 300 ms and 50 ms.
void BM_TotaisDaArvoreAntiga(benchmark::State &state)
{
    // The tree is built once and reused by every iteration: 50 groups x 4 sectors x 10 recipients
    // x 5 documents, or 12,250 nodes with the parents counted.
    const QDate hoje(2026, 12, 18);
    QTreeWidget arvore;
    for (int g = 0; g < 50; ++g) {
        auto *grupo = new QTreeWidgetItem(&arvore, {textoDoGrupo(QString::number(g), QStringLiteral("GRUPO %1").arg(g))});
        for (int s = 0; s < 4; ++s) {
            // g * 4 + s numbers the sectors across groups without repeats: group 3, sector 2 is
            // 000014.
            auto *setor = new QTreeWidgetItem(grupo, {textoDoSetor(QStringLiteral("%1").arg(g * 4 + s, 6, 10, QLatin1Char('0')),
                                                                  QStringLiteral("BAIRRO %1").arg(s), {})});
            for (int r = 0; r < 10; ++r) {
                auto *destinatario = new QTreeWidgetItem(setor, {QStringLiteral("CLIENTE %1").arg((g * 4 + s) * 10 + r)});
                for (int d = 0; d < 5; ++d) {
                    auto *doc = new QTreeWidgetItem(destinatario, {textoDoDocumento(hoje.addDays(d - 2), QLatin1String(d % 2 ? TipoPedido : TipoNotaFiscal),
                                                                                    QString::number(100000 + d), QStringLiteral("REMETENTE"), 10.5, 100.25)});
                    // Keeps the day index on the node, from which the snapshot works out the issue
                    // date without parsing the text.
                    doc->setData(0, Qt::UserRole, d);
                }
            }
        }
    }
    double total = 0, principal = 0;
    for (auto _ : state) {
        using relogio = std::chrono::steady_clock;
        const auto t0 = relogio::now();
        InstantaneoDaArvore inst;
        inst.geracao = 1;
        // The iterator visits a parent before its children, which is the order the snapshot must
        // have.
        for (QTreeWidgetItemIterator it(&arvore); *it; ++it) {
            int nivel = 0;
            for (auto *p = (*it)->parent(); p; p = p->parent())
                ++nivel;
            // The node's address serves as its id. It stays valid until the texts are applied
            // because nothing adds or removes nodes in between.
            NoDoInstantaneo n{quintptr(*it), nivel, (*it)->childCount(), (*it)->text(0)};
            if (nivel == 3) {
                n.emissao = hoje.addDays((*it)->data(0, Qt::UserRole).toInt() - 2);
                n.peso = 10.5;
                n.valor = 100.25;
            }
            inst.nos << n;
        }
        const auto t1 = relogio::now();
        // Runs on this same thread with no cancel flag, so it goes through the whole snapshot. Its
        // time is taken apart because the limit for the main thread does not include it.
        const ResultadoDoCalculo r = calculaTotais(inst, hoje);
        const auto t2 = relogio::now();
        // The texts stay on the live tree, so from the second iteration on the snapshot starts
        // from nodes that already carry totals.
        for (const TextoNovo &t : r.textos)
            reinterpret_cast<QTreeWidgetItem *>(t.id)->setText(0, t.texto);
        QList<std::pair<int, QString>> nos;
        // Walking the snapshot again keeps the tree order that conteudoDaArvore expects, now with
        // the new texts.
        for (const NoDoInstantaneo &n : inst.nos)
            nos << std::pair{n.nivel, reinterpret_cast<QTreeWidgetItem *>(n.id)->text(0)};
        const ConteudoDaArvore c = conteudoDaArvore(nos);
        benchmark::DoNotOptimize(c.documentos);
        const auto t3 = relogio::now();
        const auto ms = [](auto a, auto b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
        total += ms(t0, t3);
        // Leaves out t1 to t2, the calculation, and keeps the snapshot, the applying and the
        // content.
        principal += ms(t0, t1) + ms(t2, t3);
    }
    const double n = double(state.iterations());
    state.counters["ms"] = total / n;
    state.counters["ms_principal"] = principal / n;
    if (total / n >= 300 || principal / n >= 50)
        state.SkipWithError("the totals of 10,000 documents took 300 ms or more, or 50 ms or more on the main thread");
}
BENCHMARK(BM_TotaisDaArvoreAntiga)->Unit(benchmark::kMillisecond);

} // namespace
