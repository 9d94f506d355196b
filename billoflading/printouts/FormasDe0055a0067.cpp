/*
 * Builds print items as functions of a LayoutContext, so fields are read when an item is
 * evaluated, not when it is built. The rate and base cells hang on one ICMS test and switch to
 * zero together, as the delivery cells share one null test.
 */
#include "billoflading/printouts/FormasDe0055a0067.h"

#include "platform/text/NumberFormat.h"

namespace cv::billoflading::printouts::formas55 {

using namespace cv::print::layout;

Cond comIcms()
{
    return Cond([](const LayoutContext &c) { return c.source.number(QStringLiteral("FreteIcms")) != 0; });
}

namespace {
Text seEntao55(const Cond &condicao, const Text &sim, const Text &nao)
{
    // Captured by copy, because the parameters are gone when this runs.
    return Text([=](const LayoutContext &c) { return condicao(c) ? sim(c) : nao(c); });
}
} // namespace

Text celulaDaAliquota()
{
    return seEntao55(comIcms(), masked(QStringLiteral("##"), num(QStringLiteral("FreteAliquotaIcms"))),
                     masked(QStringLiteral("00"), Num(0.0)));
}

Text celulaDaBase(const QString &mascara, const Num &base)
{
    return seEntao55(comIcms(), masked(mascara, base), masked(mascara, Num(0.0)));
}

Text enderecoCortado(const char *tipo, const char *rua, const char *numero, int t, int s, int n)
{
    const auto corta = [](int k, const char *campo) {
        const Text f = fld(QLatin1String(campo));
        return k > 0 ? first(k, f) : f;
    };
    QList<Text> partes{corta(t, tipo), corta(s, rua)};
    // Here 0 adds the whole number and -1 omits it; for type and street both mean uncut.
    if (n >= 0)
        partes << corta(n, numero);
    return linhaDeEndereco(partes);
}

Pieces observacaoEmDuasPartes(int linha, int coluna)
{
    // Trimmed before the split: 50 remaining characters print as 41 and 9.
    return Pieces{.text = trim(rowField(ObservacoesDoConhecimento, 0, QStringLiteral("Observacao"))), .length = 41,
                  .places = consecutive(linha, coluna, 2)};
}

// Null without a joined ConhecimentoLocalDeEntrega row, but also when that row has no type.
Cond temLocalDeEntrega() { return !isNull(QStringLiteral("TipoDeEnderecoEndEntrega")); }

QList<LayoutItem> localDeEntregaEm(int linha, int coluna)
{
    const Cond tem = temLocalDeEntrega();
    // The city comes from the bill's LocalDeEntrega code, not from the address row's own city.
    return {
        cell(linha, coluna, "LOCAL DE ENTREGA").when(tem),
        cell(linha + 1, coluna, linhaCurtaDe("TipoDeEnderecoEndEntrega", "EnderecoEndEntrega", "NumeroEndEntrega")).when(tem),
        cell(linha + 2, coluna, trim(first(20, fld("CidadeLocalEntrega")) + "-" + fld("UfLocalEntrega"))).when(tem),
    };
}

Num numeroDaConsulta(const QString &consulta, int coluna)
{
    return Num([consulta, coluna](const LayoutContext &c) {
        // A stored 0 and a missing value look the same to the caller.
        return text::parseNumber(c.source.lookup(consulta).value(coluna)).value_or(0.0);
    });
}

} // namespace cv::billoflading::printouts::formas55
