/*
 * Builds the tax, payer and money pieces shared by a group of customer forms. baseDoIcms and
 * aliquotaDoIcms hang on the same test of FreteIcms, so base and rate turn to zeros together.
 */
#include "billoflading/printouts/GrupoDe0044a0054.h"

namespace cv::billoflading::printouts::grupo0044 {

using namespace cv::print::layout;

namespace {
Cond icmsNaoZero0044()
{
    return Cond([](const LayoutContext &c) { return c.source.number(QStringLiteral("FreteIcms")) != 0; });
}
} // namespace

Text valorComPercentual(const QString &mascara, std::initializer_list<const char *> campos)
{
    return masked(mascara, comPercentual(sum(campos)));
}

Text valor(const QString &mascara, std::initializer_list<const char *> campos) { return masked(mascara, sum(campos)); }

Text baseDoIcms(const QString &mascara, bool percentual)
{
    const Cond temIcms = icmsNaoZero0044();
    const Text base = masked(mascara, percentual ? comPercentual(num(QStringLiteral("FreteBaseDeCalculo")))
                                                 : num(QStringLiteral("FreteBaseDeCalculo")));
    const Text zero = masked(mascara, Num(0.0));
    // The choice is made per bill at print time: a base of 500 with FreteIcms 0 prints zero by the
    // mask, not 500.
    return Text([temIcms, base, zero](const LayoutContext &c) { return temIcms(c) ? base(c) : zero(c); });
}

Text aliquotaDoIcms()
{
    const Cond temIcms = icmsNaoZero0044();
    const Text aliquota = masked(QStringLiteral("##"), num(QStringLiteral("FreteAliquotaIcms")));
    return Text([temIcms, aliquota](const LayoutContext &c) { return temIcms(c) ? aliquota(c) : QStringLiteral("00"); });
}

Cond pagadorSeparadoAparado()
{
    return Cond([](const LayoutContext &c) {
        const QString pagador = c.source.text(QStringLiteral("CnpjResponsavelPeloFrete")).trimmed();
        // The payer must differ from both sender and recipient. A blank payer also counts as
        // separate when neither of those is blank.
        return pagador != c.source.text(QStringLiteral("CnpjRemetente")).trimmed()
            && pagador != c.source.text(QStringLiteral("CnpjDestinatario")).trimmed();
    });
}

// The trim covers the joined text, not the city alone; with both fields empty a lone "-" remains.
Text cidadeDoLocalDeEntrega() { return trim(first(20, fld("CidadeLocalEntrega")) + "-" + fld("UfLocalEntrega")); }

} // namespace cv::billoflading::printouts::grupo0044
