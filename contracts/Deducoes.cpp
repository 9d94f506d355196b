/*
 * Computes withholdings from values passed in, with no state kept between calls. The contract
 * functions each give one amount, while the receipt function works through INSS, then IRRF, then
 * the rest, because the INSS withheld lowers the IRRF base. Both IRRF calculations share one
 * bracket search.
 */
#include "contracts/Deducoes.h"

#include "platform/text/NumberFormat.h"
#include "shell/Datas.h"

#include <algorithm>

namespace cv::contracts {

using text::roundMoney;

// Length alone decides, so the document must carry its punctuation: a CNPJ then has 18 characters
// and a CPF 14.
bool ehCnpj(const QString &documento) { return documento.trimmed().size() >= 17; }

// Limits are inclusive and the order is free: with limits 300, 100 and 200, a base of 150 or 200
// gets the 200 row. The pointer refers into the vector and is valid only while that is unchanged.
const FaixaIrrf *faixaDaBase(const std::vector<FaixaIrrf> &faixas, double base)
{
    const FaixaIrrf *melhor = nullptr;
    for (const FaixaIrrf &f : faixas)
        if (f.ate >= base && (!melhor || f.ate < melhor->ate))
            melhor = &f;
    return melhor;
}

double inssDoContrato(const ContratoParaInss &c, const ParametrosInss &p)
{
    if (ehCnpj(c.proprietario))
        return 0;
    if (c.proprietarioDaViagem.trimmed().size() > 17)
        return 0;
    if (c.inssRecolhe.left(3) != QLatin1String("SIM"))
        return 0;
    // With 1000 of freight, a 20 % base and an 11 % rate the INSS is 22; if only 15 is left of the
    // month's limit, 15 is returned.
    const double restante = roundMoney(p.limiteMaximo - c.inssNoMes);
    // The product is rounded to cents before the division, then the deduction itself.
    const double inss = roundMoney(roundMoney(c.frete * p.baseDeCalculo / 100 * p.aliquota) / 100);
    return inss > restante ? restante : inss;
}

double irrfDoContrato(double frete, const ParametrosIrrf &p)
{
    const double base = 0.4 * frete;
    const FaixaIrrf *f = faixaDaBase(p.faixas, base);
    if (!f)
        return 0;
    const double irrf = roundMoney(f->aliquota * base / 100 - roundMoney(f->deduzir));
    return p.valorMinimoRetencao > irrf ? 0 : irrf;
}

double descontoDePedagio(double frete, double pedagio)
{
    const double desconto = roundMoney(frete / 100);
    return desconto > pedagio ? roundMoney(pedagio) : desconto;
}

RetencoesDoRecibo retencoesDoRecibo(const TitularDoRecibo &t, const MesDoTitular &mes, const ParametrosInss &inss,
                                    const ParametrosIrrf &irrf, QDate hoje)
{
    RetencoesDoRecibo r;
    const double g = t.bruto;
    const double m = g + mes.servico;
    const double mr = roundMoney(m);
    double b = g;
    // The earlier receipts use up the ceiling first. With a ceiling of 8000, 7000 earlier and 3000
    // now, only 1000 counts; with 9000 earlier the result is -1000, raised to 0 below.
    if (inss.salarioBaseMaximo > 0 && inss.salarioBaseMaximo < mr)
        b = inss.salarioBaseMaximo - (mr - g);
    else if (inss.salarioBaseMinimo > mr)
        b = 0;
    if (b < 0)
        b = 0;
    r.baseInss = roundMoney(inss.baseDeCalculo / 100 * b);
    r.aliquotaInss = inss.aliquota;
    r.baseSestSenat = r.baseInss;
    const double v = roundMoney(r.aliquotaInss / 100 * r.baseInss);
    if (t.inss && v > 0)
        r.inss = v;

    double deducoes = t.dependentes * irrf.deducaoDependente + mes.inss + r.inss;
    if (t.nascimento.isValid()) {
        shell::Diferenca idade;
        shell::DiferencaEntreDatas(1, idade, t.nascimento, hoje);
        if (idade.Anos > 64)
            deducoes += std::min(t.valorAposentadoria, irrf.limiteDeducaoEspecialAposentado);
    }
    r.baseIrrf = roundMoney(m - deducoes);
    const FaixaIrrf *faixa = faixaDaBase(irrf.faixas, r.baseIrrf);
    if (faixa) {
        r.aliquotaIrrf = faixa->aliquota;
        // The tax is worked out for the whole month, so what earlier receipts withheld comes off:
        // 10 % of 2000 less 150 less 20 leaves 30. It must exceed the minimum, not just equal it.
        const double devido = roundMoney(roundMoney(faixa->aliquota / 100 * r.baseIrrf) - faixa->deduzir - mes.irrf);
        if (t.irrf && devido > 0 && devido > irrf.valorMinimoRetencao)
            r.irrf = devido;
    }
    const double w = roundMoney(t.aliquotaSestSenat / 100 * r.baseSestSenat);
    if (t.sestSenat && w > 0)
        r.sestSenat = w;
    // ISS is taken on this receipt's gross alone, not on the month's.
    const double x = roundMoney(t.aliquotaIss / 100 * g);
    if (t.iss && x > 0)
        r.iss = x;
    return r;
}

} // namespace cv::contracts
