#include "billing/layouts/ComumDosLayouts.h"

#include "platform/text/NumberFormat.h"
#include "shell/Diversos.h"

namespace cv::billing::layouts {

using namespace lay;

Text sessao(QString shell::TConfig::*campo)
{
    return Text([campo](const LayoutContext &) { return shell::Config().*campo; });
}

Num valorAPagar()
{
    return Num([](const LayoutContext &c) {
        return c.source.number(QStringLiteral("ValorDaFatura")) - c.source.number(QStringLiteral("Desconto"))
               - c.source.number(QStringLiteral("Refaturado"));
    });
}

Num deducoes() { return sum({"Desconto", "Refaturado"}); }

Text extenso()
{
    const Num valor = valorAPagar();
    return Text([valor](const LayoutContext &c) { return shell::ValorPorExtenso(text::roundMoney(valor(c))); });
}

Text f82(const Num &n)
{
    return Text([n](const LayoutContext &c) { return text::format(u"%8.2f", {n(c)}); });
}

Num freteDoConhecimento()
{
    return Num([](const LayoutContext &c) {
        return text::roundHalfEven(c.source.rowNumber(c.list, c.row, QStringLiteral("FreteTotal")), 4);
    });
}

Text linhaDeEndereco(const QString &prefixo)
{
    return join(QStringLiteral(" "), {trim(fld(prefixo + QStringLiteral("TipoDeEndereco"))), trim(fld(prefixo + QStringLiteral("Endereco"))),
                                      trim(fld(prefixo + QStringLiteral("Numero")))});
}

Text soData(const Text &data) { return first(10, data); }

QString hifens(int n) { return QString(n, u'-'); }

QString textoDaLinha(LayoutContext &c, const QString &lista, int linha, const Text &t)
{
    LayoutContext k = c;
    k.list = lista;
    k.row = linha;
    return t(k);
}

} // namespace cv::billing::layouts
