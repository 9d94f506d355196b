#include "contracts/Deducoes.h"

#include "platform/text/NumberFormat.h"

namespace cv::contracts {

using text::roundMoney;

bool ehCnpj(const QString &documento) { return documento.trimmed().size() >= 17; }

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

} // namespace cv::contracts
