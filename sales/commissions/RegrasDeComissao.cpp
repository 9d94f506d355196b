/*
 * Works out commission bases and amounts, and packs the selection options into CBOR and back. Each
 * commission function takes its base from the matching base function, applies the rate in percent
 * and, except in one branch of the per-bill report, rounds through arredondaComissao. The
 * functions keep no state, so screens, server and printouts that pass the same figures get the
 * same cents.
 */
#include "sales/commissions/RegrasDeComissao.h"

#include "platform/text/NumberFormat.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>

namespace cv::sales {

namespace {

// Only NAO, in any case and with spaces around it, switches a deduction off; a null or blank
// switch still deducts.
bool deduz(const QString &chave) { return chave.trimmed().compare(QLatin1String("NAO"), Qt::CaseInsensitive) != 0; }

} // namespace

double arredondaComissao(double valor) { return text::roundMoney(valor); }

double baseDaFatura(const ValoresDaFatura &f, const RegrasDoVendedor &r)
{
    double base = f.valor;
    if (deduz(r.deduzIcms))
        base -= f.icms;
    if (deduz(r.deduzDesconto))
        base -= f.desconto;
    return base;
}

double comissaoDaFatura(const ValoresDaFatura &f, const RegrasDoVendedor &r, double percentual)
{
    // With valor 1000, icms 120, desconto 50, both switches on and 5 percent, the base is 830 and
    // the commission 41.50.
    return arredondaComissao(percentual / 100.0 * baseDaFatura(f, r));
}

double baseDoConhecimento(const ValoresDoConhecimento &c, const RegrasDoVendedor &r)
{
    double base = deduz(r.deduzIcms) ? c.frete - c.icms : c.frete;
    if (c.faturaLiquidada && deduz(r.deduzDesconto))
        base -= c.descontoDaFatura;
    return base;
}

double comissaoDoConhecimento(const ValoresDoConhecimento &c, const RegrasDoVendedor &r, double percentual)
{
    return arredondaComissao(percentual / 100.0 * baseDoConhecimento(c, r));
}

ValoresDoRelatorioPorFatura valoresDoRelatorioPorFatura(double valor, double desconto, double icms, double liquidado, double percentual)
{
    ValoresDoRelatorioPorFatura v;
    v.valor = text::roundMoney(valor);
    v.desconto = text::roundMoney(desconto);
    v.icms = text::roundMoney(icms);
    v.liquidado = text::roundMoney(liquidado);
    // The base starts from the unrounded arguments, and the commission from the rounded base.
    // Valor 1000, desconto 100, icms 120 and nothing credited give 780; with 500 credited the base
    // is 380, and at 5 percent the commission is 19.00.
    const double base = (liquidado > 0 ? liquidado : valor - desconto) - icms;
    v.base = base > 0 ? text::roundMoney(base) : 0.0;
    v.comissao = arredondaComissao(percentual / 100.0 * v.base);
    return v;
}

ComissaoDoConhecimentoNoRelatorio comissaoNoRelatorioPorConhecimento(const ValoresDoConhecimentoNoRelatorio &c, double percentual,
                                                                     bool basePorComponentes, bool semComissaoComDesconto)
{
    ComissaoDoConhecimentoNoRelatorio r;
    r.base = (basePorComponentes ? c.freteValor + c.fretePeso : c.freteTotal) - c.freteIcms - c.desconto;
    r.baseMostrada = c.semBaseDeCalculo ? 0.0 : r.base;
    if (basePorComponentes)
        r.outros = c.freteTotal - r.base;
    const double comissao = percentual / 100.0 * r.base;
    // The general report rounds each bill; the other branch hands back the raw product, so its
    // totals add unrounded amounts.
    if (semComissaoComDesconto)
        r.comissao = c.desconto > 0 ? 0.0 : arredondaComissao(comissao);
    else
        r.comissao = comissao;
    return r;
}

double baseDosComponentes(const QList<ComponenteDoFrete> &componentes)
{
    double base = 0;
    // The test is the reverse of deduz: a component counts only when its switch is exactly SIM
    // after trimming, so blank or lower case adds nothing.
    for (const ComponenteDoFrete &c : componentes)
        if (c.paga.trimmed() == QLatin1String("SIM"))
            base += c.valor;
    return base;
}

QByteArray OpcoesDaSelecao::emCbor() const
{
    QCborMap m;
    m.insert(QLatin1String("periodo"), periodo);
    m.insert(QLatin1String("todasAsSeries"), todasAsSeries);
    m.insert(QLatin1String("series"), QCborArray::fromStringList(series));
    m.insert(QLatin1String("situacao"), situacao);
    m.insert(QLatin1String("cnpj"), cnpjDoCliente);
    m.insert(QLatin1String("filialVendedor"), filialDoVendedor);
    m.insert(QLatin1String("vendedorIni"), vendedorInicial);
    m.insert(QLatin1String("vendedorFim"), vendedorFinal);
    m.insert(QLatin1String("vendedorLike"), vendedorParecido);
    m.insert(QLatin1String("faturaIni"), faturaInicial);
    m.insert(QLatin1String("faturaFim"), faturaFinal);
    m.insert(QLatin1String("dataIni"), dataInicial.toString(Qt::ISODate));
    m.insert(QLatin1String("dataFim"), dataFinal.toString(Qt::ISODate));
    return m.toCborValue().toCbor();
}

OpcoesDaSelecao OpcoesDaSelecao::deCbor(const QByteArray &cbor)
{
    // Bytes that do not parse give an empty map. Absent texts then replace the struct's defaults
    // with empty strings, absent dates become invalid, and todasAsSeries alone falls back to true.
    // Keys must match emCbor letter for letter.
    const QCborMap m = QCborValue::fromCbor(cbor).toMap();
    const auto t = [&](const char *k) { return m.value(QLatin1String(k)).toString(); };
    OpcoesDaSelecao o;
    o.periodo = t("periodo");
    o.todasAsSeries = m.value(QLatin1String("todasAsSeries")).toBool(true);
    for (const QCborValue &v : m.value(QLatin1String("series")).toArray())
        o.series << v.toString();
    o.situacao = t("situacao");
    o.cnpjDoCliente = t("cnpj");
    o.filialDoVendedor = t("filialVendedor");
    o.vendedorInicial = t("vendedorIni");
    o.vendedorFinal = t("vendedorFim");
    o.vendedorParecido = t("vendedorLike");
    o.faturaInicial = t("faturaIni");
    o.faturaFinal = t("faturaFim");
    o.dataInicial = QDate::fromString(t("dataIni"), Qt::ISODate);
    o.dataFinal = QDate::fromString(t("dataFim"), Qt::ISODate);
    return o;
}

} // namespace cv::sales
