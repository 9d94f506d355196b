/*
 * Turns plain values into the decisions of an invoice generation, keeping no state between calls.
 * Bills are not moved: sorting yields indexes into the caller's list, and both the reference
 * choice and the grouping hand those indexes back, so they hold only while that list is unchanged.
 * Amounts come out rounded to cents, and a refusal is a text that is empty when the bill may pass.
 */
#include "billing/RegrasDaGeracao.h"

#include <QMap>
#include <algorithm>
#include <numeric>

namespace cv::billing::geracao {

QString numeroDoLote(const QDateTime &quando) { return quando.toString(QLatin1String(FormatoDoLote)); }

QString loteAUsar(const QString &proposto, const QString &maisNovo, const QDateTime &agora)
{
    const QString p = proposto.trimmed(), m = maisNovo.trimmed();
    const QDateTime lido = QDateTime::fromString(p, QLatin1String(FormatoDoLote));
    // The round trip through numeroDoLote keeps out a text that is not written exactly in the
    // format. Fixed width with the largest unit first lets text comparison follow time order; a
    // proposal equal to the newest batch fails.
    if (lido.isValid() && numeroDoLote(lido) == p && (m.isEmpty() || p > m))
        return p;
    // A newest batch at 23:59:59 gives 00:00:00 of the next day. An empty or unreadable one does
    // not parse, so the clock decides.
    const QDateTime ultimo = QDateTime::fromString(m, QLatin1String(FormatoDoLote));
    return ultimo.isValid() ? numeroDoLote(ultimo.addSecs(1)) : numeroDoLote(agora);
}

QString nomeDoConhecimento(const ConhecimentoAFaturar &k)
{
    if (k.conhecimento.trimmed().isEmpty())
        return QStringLiteral("Conhecimento %1-%2").arg(k.filialLancamento.trimmed(), k.controle.trimmed());
    return QStringLiteral("Conhecimento %1-%2").arg(k.filialOrigem.trimmed(), k.conhecimento.trimmed());
}

QString recusaDoCTe(const QString &nome, const QString &statusDoCTe, const QString &chaveDoCTe)
{
    const QString status = statusDoCTe.trimmed().isEmpty() ? QStringLiteral("000") : statusDoCTe.trimmed();
    const bool semCTe = status == QLatin1String("000") && chaveDoCTe.trimmed().isEmpty();
    if (semCTe || status == QLatin1String("100"))
        return {};
    return QString::fromUtf8("%1 não pode ser faturado: o CT-e não está autorizado pelo SEFAZ (status %2)!").arg(nome, status);
}

QString nomeDaFatura(const ChaveDaFatura &k)
{
    return QStringLiteral("%1-%2-%3").arg(k.empresa.trimmed(), k.serie.trimmed(), k.fatura.trimmed());
}

namespace {

// Length is compared before text, so "9" comes before "10" without conversion to a number. Blank
// numbers come first, and equal ones keep their input order.
QList<int> emOrdemDeNumero(const QList<ConhecimentoAFaturar> &ks)
{
    QList<int> idx(ks.size());
    std::iota(idx.begin(), idx.end(), 0);
    std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) {
        const QString x = ks[a].conhecimento.trimmed(), y = ks[b].conhecimento.trimmed();
        return x.size() != y.size() ? x.size() < y.size() : x < y;
    });
    return idx;
}

} // namespace

int referencia(const QList<ConhecimentoAFaturar> &ks, const QString &dataMeiorMenor)
{
    if (ks.isEmpty())
        return -1;
    const QList<int> idx = emOrdemDeNumero(ks);
    const QString m = dataMeiorMenor.trimmed();
    return m.isEmpty() || m == QLatin1String("MAIOR") ? idx.last() : idx.first();
}

QList<QList<int>> agrupa(const QList<ConhecimentoAFaturar> &ks, bool consolida, const QString &agruparPor, bool porCidade)
{
    const QList<int> idx = emOrdemDeNumero(ks);
    if (idx.isEmpty())
        return {};
    // Consolidation wins over both other choices, and one group per bill wins over one per city.
    if (consolida || (agruparPor.trimmed() != QLatin1String("CONHECIMENTO") && !porCidade))
        return {idx};
    QList<QList<int>> grupos;
    if (agruparPor.trimmed() == QLatin1String("CONHECIMENTO")) {
        for (int i : idx)
            grupos.append(QList<int>{i});
        return grupos;
    }
    QMap<QString, int> daCidade;   // first appearance keeps the bill-number order of the groups
    for (int i : idx) {
        const QString cidade = ks[i].cidade.trimmed().toUpper();
        auto it = daCidade.find(cidade);
        if (it == daCidade.end()) {
            daCidade.insert(cidade, grupos.size());
            grupos.append(QList<int>{i});
        } else {
            grupos[*it].append(i);
        }
    }
    return grupos;
}

QList<Parcela> parcelas(double valor, const QList<int> &prazos, int prazoDoCliente, const QDate &base, const QDate &vencimento)
{
    QList<Parcela> ps;
    if (!prazos.isEmpty()) {
        // one equal share a term, a 0-day term being the share at sight: the service invoice's
        // split gives a 0-day term the whole total, which here would open more than the invoice
        ps = desdobraDuplicatas(valor, int(prazos.size()), QList<int>(prazos.size(), 1), base);
        for (qsizetype i = 0; i < ps.size(); ++i)
            ps[i].vencimento = base.addDays(prazos[i]);
    } else {
        ps = {Parcela{prazoDoCliente > 0 ? base.addDays(prazoDoCliente) : vencimento, centavos(valor)}};
    }
    // With terms 0 and 30 and `vencimento` 10 days after the base, the first instalment moves to
    // day 10 and the second stays at day 30. An invalid date also becomes `vencimento`.
    for (Parcela &p : ps)
        if (!p.vencimento.isValid() || (vencimento.isValid() && p.vencimento < vencimento))
            p.vencimento = vencimento;
    return ps;
}

QString ordem(int i, int total)
{
    return QStringLiteral("%1/%2").arg(i + 1, 3, 10, QLatin1Char('0')).arg(total, 3, 10, QLatin1Char('0'));
}

// Walks the parts once, carrying forward what a ceiling held back. For 10.00 over parts 4, 3, 3
// with ceilings 2, 5, 5 it gives 2, then 3 + 2 = 5, then the remaining 3. The last part asks for
// all that is left, so rounding differences end there; under a lower ceiling the result adds up to
// less than `valor`.
QList<double> espalha(double valor, const QList<double> &partes, const QList<double> &tetos)
{
    QList<double> out;
    double resta = centavos(valor), pendente = 0;
    for (qsizetype i = 0; i < partes.size(); ++i) {
        const double quer = i + 1 == partes.size() ? resta : centavos(partes[i] + pendente);
        // A missing ceiling reads as 0, and a negative one yields 0 rather than a negative part.
        const double parte = std::max(0.0, centavos(std::min({quer, tetos.value(i), resta})));
        pendente = centavos(quer - parte);
        resta = centavos(resta - parte);
        out.append(parte);
    }
    return out;
}

bool cobraTaxa(double taxa, double limite, double valorDaFatura, const QString &taxaDeCobrancaDoCliente)
{
    return taxa > 0 && (limite <= 0 || valorDaFatura <= limite) && taxaDeCobrancaDoCliente.trimmed() != QLatin1String("NAO");
}

} // namespace cv::billing::geracao
