/*
 * Prints bill rows grouped by calendar day, with a total for each day and a grand total, in one
 * pass over the packet. It decides lines and page breaks, while the callbacks in forma supply the
 * texts. Rows must arrive ordered by emission, as a day is a run of neighbouring rows.
 */
#include "reports/DiasDosConhecimentos.h"

#include "platform/print/TextJob.h"
#include "platform/text/DateFormat.h"

namespace cv::reports {

void imprimePorDia(print::TextJob &job, const data::DataPacket &linhas, const FormaDosDias &forma, const std::function<void()> &passo)
{
    constexpr int Topo = 11, UltimaLinha = 57;
    const auto i = [&](const char *n) { return linhas.indexOf(QLatin1String(n)); };
    const int iEmissao = i("DataDeEmissao"), iVolumes = i("Volumes"), iPeso = i("Peso"), iCubado = i("PesoCubado"), iValor = i("ValorDaNota"),
              iFrete = i("FreteTotal"), iCifFob = i("CifFob");
    // A column missing from the packet counts as zero.
    const auto num = [](const data::Row &r, int k) { return k < 0 ? 0.0 : r.value(k).toDouble(); };
    const QString regua(forma.larguraDaRegua, u'-');
    SomasDosConhecimentos geral;
    forma.cabecalho();
    int L = Topo;
    qsizetype k = 0;
    while (k < linhas.rows.size()) {
        // the emission column carries the time: a day is the calendar day
        const QDate dia = linhas.rows[k].value(iEmissao).toDateTime().date();
        const QString titulo = forma.tituloDoDia(dia);
        job.print(L + 1, 1, titulo);
        // Detailed, with L = 11: title on 12, bills on 14 to 57, so 44 fit. Summarised, the values
        // share the title's line.
        int linha = forma.sintetico ? L + 1 : L + 3;
        SomasDosConhecimentos doDia;
        for (; k < linhas.rows.size() && linhas.rows[k].value(iEmissao).toDateTime().date() == dia; ++k) {
            const data::Row &r = linhas.rows[k];
            if (!forma.sintetico && linha > UltimaLinha) {
                forma.cabecalho();
                L = Topo;
                job.print(L + 1, 1, titulo);
                linha = L + 3;
            }
            if (passo)
                passo();
            // Both sums take the row here, so a page break cannot lose or repeat a bill.
            for (SomasDosConhecimentos *s : {&doDia, &geral})
                s->soma(num(r, iVolumes), num(r, iPeso), num(r, iCubado), num(r, iValor), num(r, iFrete),
                        iCifFob < 0 ? QString() : r.value(iCifFob).toString());
            if (!forma.sintetico)
                forma.linhaDoConhecimento(linha++, r);
        }
        if (!forma.sintetico) {
            job.print(linha, 26, regua);
            ++linha;
            job.print(linha, 26, QStringLiteral("Sub-Total ") + text::dateToStr(dia));
        }
        forma.valores(linha, doDia);
        L = linha + 1;
        // Breaks only if rows remain, so the grand total never gets a page of its own.
        if (k < linhas.rows.size() && L > UltimaLinha) {
            forma.cabecalho();
            L = Topo;
        }
    }
    L += forma.saltoAntesDoTotal;
    job.print(L, 26, regua);
    job.print(L + 1, 26, QStringLiteral("Total Geral"));
    forma.valores(L + 1, geral);
}

} // namespace cv::reports
