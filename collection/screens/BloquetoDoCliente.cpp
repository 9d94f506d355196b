/*
 * Lays out one bloqueto as text cells at fixed line and column positions and prints it from a data
 * row. The layout holds field names, not values, so a single instance serves every call. The
 * values are looked up when imprimeBloquetoDoCliente wraps the row in a DataSetLayoutSource and
 * hands both to printLayout.
 */
#include "collection/screens/BloquetoDoCliente.h"

#include "platform/print/DataSetLayoutSource.h"
#include "platform/text/NumberFormat.h"

namespace cv::collection::screens {

using namespace print::layout;

namespace {

// Keeps the first ten characters, the length of a dd/mm/yyyy date, so a time after it is not
// printed.
Text data(const char *campo) { return first(10, fld(QLatin1String(campo))); }

// The number is read from the source when the cell is printed. "%8.2f" fills to eight characters
// on the left, so 100 with its two decimals gets two blanks in front and the amounts align on the
// right.
Text dinheiro(const char *campo)
{
    // Copied into a QString because the lambda stays in the static layout longer than this call.
    const QString f = QLatin1String(campo);
    return Text([f](const LayoutContext &c) { return text::format(u"%8.2f", {c.source.number(f)}); });
}

Text f(const char *campo) { return fld(QLatin1String(campo)); }

} // namespace

const TextLayout &BloquetoDoCliente()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const TextLayout l = [] {
        LayoutPage p;
        // 32 lines at 8 per inch make a form 4 inches high; 120 columns at 12 per inch take 10
        // inches.
        p.lines = 32;
        p.columns = 120;
        p.lpi = print::LinesPerInch::Oito;
        p.pitch = print::Pitch::S12cpp;
        p.printer = print::PrinterModel::Epson;
        p.title = lit(QStringLiteral("Bloqueto: ")) + f("Fatura");
        return TextLayout{p,
                          {
                              cell(3, 5, lit(QStringLiteral("QUALQUER BANCO ATE O VENCIMENTO"))),
                              cell(3, 62, data("Vencimento")),
                              cell(8, 1, data("Emissao")),
                              cell(8, 14, join(QStringLiteral(" "), {f("Fatura"), f("SerieDaFatura")})),
                              cell(8, 51, data("Emissao")),
                              cell(10, 66, dinheiro("Saldo")),
                              cell(15, 5, f("InstrucaoLivre01")),
                              cell(16, 5, f("InstrucaoLivre02")),
                              cell(16, 22, dinheiro("ValorJurosAoDia")),
                              cell(17, 5, f("InstrucaoLivre03")),
                              cell(18, 5, f("InstrucaoLivre04")),
                              cell(22, 9, first(29, f("RazaoSocial"))),
                              cell(22, 40, f("Cnpj")),
                              cell(23, 9, join(QStringLiteral(" "), {f("CobTipoDeEndereco"), f("CobEndereco"), f("CobNumero")})),
                              cell(24, 9, join(QStringLiteral(" "), {f("CobCidade"), f("CobUf"), f("CobCep")})),
                              cell(24, 60, lit(QStringLiteral("Codigo: ")) + f("PrimeiroConhecimento")),
                          }};
    }();
    return l;
}

bool imprimeBloquetoDoCliente(data::ClientDataSet *registro)
{
    const DataSetLayoutSource fonte(registro);
    return printLayout(BloquetoDoCliente(), fonte, false);
}

} // namespace cv::collection::screens
