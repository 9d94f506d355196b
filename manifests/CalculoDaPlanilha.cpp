/*
 * Works out the loading sheet's money and weight figures and builds the query that lists its
 * manifests. The calculations keep no state: a manifest's bills are summed into totals, the
 * insurance is taken from the summed goods value, and the carrier's share and margin work on
 * figures the caller passes in. The listing turns the two branch fields into an SQL condition plus
 * flags, and those flags decide which parameters are bound.
 */
#include "manifests/CalculoDaPlanilha.h"

#include "platform/text/NumberFormat.h"

namespace cv::manifests::planilha {

double seguroDaPlanilha(double aliquota, double valorNota) { return text::roundMoney(aliquota * valorNota / 100.0); }

TotaisDoManifesto totaisDoManifesto(const QList<CnhDaPlanilha> &cnhs, double aliquotaAcidente, double aliquotaRoubo)
{
    TotaisDoManifesto t;
    for (const CnhDaPlanilha &c : cnhs) {
        // The fallback is made bill by bill, before summing: bills of 100 (cubed 0) and 50 (cubed
        // 80) give a real weight of 150 and a cubed weight of 180.
        const double cubado = c.pesoCubado != 0 ? c.pesoCubado : c.peso;
        // Spaces are trimmed but case counts, so "cif" or a blank falls on the FOB side.
        if (c.cifFob.trimmed() == QLatin1String("CIF")) {
            t.freteCif += c.freteTotal;
            t.pesoCif += c.peso;
            t.pesoCifCub += cubado;
        } else {
            t.freteFob += c.freteTotal;
            t.pesoFob += c.peso;
            t.pesoFobCub += cubado;
        }
        t.icms += c.freteIcms;
        t.valorNota += c.valorDaNota;
    }
    t.pesoReal = t.pesoCif + t.pesoFob;
    t.pesoCubado = t.pesoCifCub + t.pesoFobCub;
    t.aliquotaAcidente = aliquotaAcidente;
    t.aliquotaRoubo = aliquotaRoubo;
    t.seguroAcidente = seguroDaPlanilha(aliquotaAcidente, t.valorNota);
    t.seguroRoubo = seguroDaPlanilha(aliquotaRoubo, t.valorNota);
    return t;
}

double carreteiroDoManifesto(double freteDoContrato, double pesoRealDoManifesto, double pesoDaViagem,
                             double pesoCubadoDosContratos)
{
    if (!(pesoCubadoDosContratos > 0) || !(pesoDaViagem > 0))
        return 0;
    // For example, a freight of 3000 over a trip of 12000 kg gives a manifest of 4000 kg a share
    // of 1000.00.
    return text::roundMoney(freteDoContrato / pesoDaViagem * pesoRealDoManifesto);
}

MargemDaLinha margem(double freteCif, double freteFob, double seguroRoubo, double carreteiro, double icms,
                     double aliquotaPis)
{
    MargemDaLinha m;
    m.cifMaisFob = freteCif + freteFob;
    m.pis = text::roundMoney(aliquotaPis * m.cifMaisFob / 100.0);
    // With CIF 800, FOB 200, a PIS rate of 0.65, insurance 10, carrier 500 and ICMS 120, PIS is
    // 6.50, the net 363.50 and the margin 36.35%.
    m.liquido = m.cifMaisFob - (seguroRoubo + carreteiro + icms + m.pis);
    if (m.cifMaisFob > 0)
        m.percentual = m.liquido / m.cifMaisFob * 100.0;
    return m;
}

CondicaoDasFiliais condicaoDasFiliais(const QString &filialOrigem, const QString &filialDestino)
{
    const QString o = filialOrigem.trimmed(), d = filialDestino.trimmed();
    CondicaoDasFiliais c;
    if (o.isEmpty() && d.isEmpty())
        return c;
    if (!o.isEmpty() && !d.isEmpty()) {
        // The same branch on both sides lists what leaves it or arrives at it; two different
        // branches list only that route.
        c.sql = o == d ? QStringLiteral(" and ((Man.Filial=:FilialOrigem) or (Man.FilialDestino=:FilialDestino))")
                       : QStringLiteral(" and ((Man.Filial=:FilialOrigem) and (Man.FilialDestino=:FilialDestino))");
        c.usaOrigem = c.usaDestino = true;
    } else if (!d.isEmpty()) {
        c.sql = QStringLiteral(" and (Man.FilialDestino=:FilialDestino)");
        c.usaDestino = true;
    } else {
        c.sql = QStringLiteral(" and (Man.Filial=:FilialOrigem)");
        c.usaOrigem = true;
    }
    return c;
}

QString filialDoCampo(const QString &campo) { return campo.trimmed().left(2); }

ListaDaPlanilhaMontada montaListaDaPlanilha(const QDate &inicial, const QDate &final, const QString &campoOrigem,
                                            const QString &campoDestino)
{
    const QString origem = filialDoCampo(campoOrigem), destino = filialDoCampo(campoDestino);
    const CondicaoDasFiliais cond = condicaoDasFiliais(origem, destino);
    ListaDaPlanilhaMontada l;
    l.sql = QString::fromUtf8(ListaDaPlanilha) + cond.sql + QString::fromUtf8(OrdemDaPlanilha);
    l.params = {data::Param{QStringLiteral("EmissaoInicial"), QDateTime(inicial, QTime(0, 0)), data::FieldType::DateTime},
                data::Param{QStringLiteral("EmissaoFinal"), QDateTime(final, QTime(23, 59, 59, 999)),
                            data::FieldType::DateTime}};
    // Bound only when the condition names it, so the statement and its parameters stay matched.
    if (cond.usaOrigem)
        l.params.append(data::Param{QStringLiteral("FilialOrigem"), origem});
    if (cond.usaDestino)
        l.params.append(data::Param{QStringLiteral("FilialDestino"), destino});
    return l;
}

} // namespace cv::manifests::planilha
