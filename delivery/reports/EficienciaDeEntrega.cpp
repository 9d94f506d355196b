/*
 * Turns the rows of a delivery selection into the efficiency figures the reports print. resume
 * walks the rows that linhasDoResumo copied out, has each bill classified against the date
 * dataDeReferencia picks, and feeds the counters and the days table, which colunasDeDias then
 * spreads over day columns. Both groupings compare neighbouring rows only, so the rows of one
 * group must arrive together. Baldes is a separate count, fed row by row.
 */
#include "delivery/reports/EficienciaDeEntrega.h"

#include "platform/data/DataPacket.h"
#include "platform/text/NumberFormat.h"

namespace cv::delivery::eficiencia {

namespace {

// The original's empty date-time, which stored schedules may still hold.
const QDateTime &dataZero()
{
    static const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    return zero;
}

bool temData(const QDateTime &d) { return d.isValid() && d != dataZero(); }

// A negative index stands for a column the packet lacks; it reads as empty text, the same as a
// null.
QString texto(const data::Row &r, int i) { return i < 0 || r.value(i).isNull() ? QString() : r.value(i).toString(); }
QDateTime data(const data::Row &r, int i) { return i < 0 ? QDateTime() : r.value(i).toDateTime(); }

bool mesmoGrupo(const Linha &a, const Linha &b)
{
    return a.filialOrigem == b.filialOrigem && a.filialDestino == b.filialDestino && a.regiaoCliente == b.regiaoCliente
        && a.codigoDaRegiao == b.codigoDaRegiao;
}

} // namespace

QList<Linha> linhasDoResumo(const data::DataPacket &p, Variante v)
{
    const int iOri = p.indexOf(QStringLiteral("FilialOrigem")), iDes = p.indexOf(QStringLiteral("FilialDestino"));
    const int iRc = p.indexOf(QStringLiteral("RegiaoCliente")), iCr = p.indexOf(QStringLiteral("CodigoDaRegiao"));
    const int iDias = p.indexOf(v == Variante::EmissaoAlterada ? QStringLiteral("DiasGastosNaEntregaAlterado")
                                                               : QStringLiteral("DiasGastosNaEntrega"));
    const int iAg = p.indexOf(QStringLiteral("Agendamento")), iPr = p.indexOf(QStringLiteral("PrevisaoDeEntrega"));
    const int iEn = p.indexOf(QStringLiteral("DataDeEntrega")), iOc = p.indexOf(QStringLiteral("Ocorrencia"));
    QList<Linha> linhas;
    linhas.reserve(p.rows.size());
    for (const data::Row &r : p.rows)
        linhas.append({texto(r, iOri), texto(r, iDes), texto(r, iRc), texto(r, iCr), texto(r, iDias), data(r, iAg),
                       data(r, iPr), data(r, iEn), texto(r, iOc)});
    return linhas;
}

QDateTime dataDeReferencia(const Linha &l, Variante v)
{
    if (v == Variante::Emissao && temData(l.agendamento))
        return l.agendamento;
    // With no deadline the bill is judged against 1899-12-30, so a later delivery counts as late
    // and an open bill as past its deadline.
    return l.previsao.isValid() ? l.previsao : dataZero();
}

Estado classifica(const Linha &l, const QDateTime &hoje, Variante v)
{
    const QDateTime r = dataDeReferencia(l, v);
    if (!l.entrega.isValid())
        return r >= hoje ? Estado::NaoEntregueNoPrazo : Estado::NaoEntregueForaDoPrazo;
    // Date and time are compared and the equal moment still passes: against 10 May 12:00, a
    // delivery at 12:00 is on time and one at 12:01 is late.
    if (l.entrega <= r)
        return Estado::NoPrazo;
    return l.ocorrencia.trimmed().isEmpty() ? Estado::ForaDoPrazo : Estado::AtrasoComOcorrencia;
}

int Contadores::total() const
{
    int t = 0;
    for (int x : n)
        t += x;
    return t;
}

double Contadores::percentual(Estado e) const
{
    const int t = total();
    return t == 0 ? 0.0 : quantos(e) * 100.0 / t;
}

std::optional<double> Contadores::acumulada(Estado e) const
{
    switch (e) {
    case Estado::NoPrazo:
        return percentual(Estado::NoPrazo);
    case Estado::AtrasoComOcorrencia:
        return percentual(Estado::NoPrazo) + percentual(Estado::AtrasoComOcorrencia);
    case Estado::NaoEntregueNoPrazo:
        return acumuladaFinal();
    default:
        return std::nullopt;
    }
}

double Contadores::acumuladaFinal() const
{
    return percentual(Estado::NoPrazo) + percentual(Estado::AtrasoComOcorrencia) + percentual(Estado::NaoEntregueNoPrazo);
}

Resumo resume(const QList<Linha> &linhas, const QDateTime &hoje, Variante v)
{
    Resumo r;
    for (qsizetype i = 0; i < linhas.size();) {
        const Linha &primeira = linhas[i];
        int entregues = 0;
        qsizetype j = i;
        // The days value is the fifth key and is compared as raw text, so "2" and "02" would form
        // two groups.
        for (; j < linhas.size() && mesmoGrupo(linhas[j], primeira) && linhas[j].dias == primeira.dias; ++j) {
            r.contadores.conta(classifica(linhas[j], hoje, v));
            if (linhas[j].entrega.isValid())
                ++entregues;
        }
        // Three bills with equal keys, two of them delivered, add three to the counters but one
        // row of quantity 2 here; a group without deliveries shows only in the counters.
        if (entregues > 0)
            r.dias.append({primeira.filialOrigem, primeira.filialDestino, primeira.regiaoCliente, primeira.codigoDaRegiao,
                           entregues, primeira.dias.trimmed().isEmpty() ? QStringLiteral("0") : primeira.dias});
        i = j;
    }
    return r;
}

QList<LinhaDeColunas> colunasDeDias(const QList<LinhaDeDias> &tabela)
{
    QList<LinhaDeColunas> linhas;
    for (const LinhaDeDias &d : tabela) {
        if (linhas.isEmpty() || linhas.last().filialOrigem != d.filialOrigem || linhas.last().filialDestino != d.filialDestino
            || linhas.last().regiaoCliente != d.regiaoCliente || linhas.last().codigoDaRegiao != d.codigoDaRegiao)
            linhas.append({d.filialOrigem, d.filialDestino, d.regiaoCliente, d.codigoDaRegiao, {}, {}});
        // The group's row already exists at this point, so a days text that is no number or is
        // negative leaves the columns as they are instead of dropping the group.
        bool ok = false;
        const int dias = d.dias.trimmed().toInt(&ok);
        if (!ok || dias < 0)
            continue;
        // Days of 10 and above share the last column and add up: 2 bills of 10 days and 3 of 14
        // give 5 there.
        std::optional<int> &coluna = linhas.last().colunas[std::min(dias, kColunasDeDias - 1)];
        coluna = coluna.value_or(0) + d.quantidade;
    }
    return linhas;
}

QString textoDoPercentual(double v) { return text::formatFloat(u"#,##0.00%", v); }
QString textoDaQuantidade(int n) { return text::formatFloat(u"#,##0", n); }

void Baldes::conta(const QDateTime &entrega, std::optional<int> dias)
{
    ++linhas;
    if (!entrega.isValid()) {
        ++n[kNaoEntregue];
        return;
    }
    ++entregues;
    const int d = dias.value_or(0);
    // A delivery of 9 days goes to index 7. A negative one has already raised linhas and
    // entregues, so the bucket percentages then sum to less than 100.
    if (d >= 0)
        ++n[std::min(d, kMaisQueSeis)];
}

double Baldes::percentual(int balde) const { return linhas == 0 ? 0.0 : n[balde] * 100.0 / linhas; }

double Baldes::acumulado(int balde) const
{
    double s = 0;
    for (int i = 0; i <= balde; ++i)
        s += percentual(i);
    return s;
}

} // namespace cv::delivery::eficiencia
