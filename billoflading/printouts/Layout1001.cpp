// Layout 1001: layout 1000 without the status warnings, the seller and the tax text, whose
// freight line is worked out from the installation's weight brackets instead of the bill's
// components.
#include "billoflading/printouts/GrupoDe142Colunas.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

namespace {

// Line 34 from the first bracket, in the table's order, holding the bill's weight; nothing
// when none does. Figures print unrounded but by their masks.
void linhaDoFretePelasFaixas(LayoutContext &c)
{
    const LayoutSource &s = c.source;
    s.lookup(AbreFaixasDePeso);
    const double peso = s.number(QStringLiteral("Peso"));
    const double valorDaNota = s.number(QStringLiteral("ValorDaNota"));
    const double porQuilo = valorDaNota >= 100000 ? 0.10 : 0.15;
    const auto faixa = [&](int r, const char *campo) { return s.rowNumber(FaixasDePeso, r, QLatin1String(campo)); };
    for (int r = 0; r < s.rowCount(FaixasDePeso); ++r) {
        if (!(faixa(r, "PesoDe") <= peso && peso <= faixa(r, "PesoAte")))
            continue;
        const double divisor = faixa(r, "Icms");
        // a bracket without a divisor has no total to print
        if (divisor == 0)
            return;
        const double adValorem = faixa(r, "TabelaPercentual") * valorDaNota / 100;
        const double fretePeso = peso > 100 ? peso * porQuilo : faixa(r, "FreteMinimo");
        const double taxas = faixa(r, "Taxas");
        const double total = (adValorem + fretePeso + taxas) / divisor;
        const double aliquota = s.number(QStringLiteral("FreteAliquotaIcms"));
        c.job.printNumber(34, 6, MascaraValor, fretePeso);
        c.job.printNumber(34, 17, MascaraValor, adValorem);
        for (int coluna : {28, 35, 41})
            c.job.printNumber(34, coluna, MascaraValor, 0);
        c.job.printNumber(34, 49, MascaraValor, taxas);
        c.job.printNumber(34, 61, MascaraValor, total);
        if (s.number(QStringLiteral("FreteIcms")) > 0) {
            c.job.printNumber(34, 72, MascaraValor, total);
            c.job.printNumber(34, 85, QStringLiteral("##"), aliquota);
            c.job.printNumber(34, 87, QStringLiteral("##,##0.00"), aliquota * total / 100);
        } else {
            c.job.printNumber(34, 72, MascaraValor, 0);
            c.job.printNumber(34, 85, QStringLiteral("##"), aliquota);
            c.job.printNumber(34, 86, MascaraValor, 0);
        }
        return;
    }
}

} // namespace

const TextLayout &layout1001()
{
    static const TextLayout l = [] {
        using namespace grupo142;
        QList<LayoutItem> itens = blocosDe1000e1001();
        itens << QList<LayoutItem>{
            custom(QStringLiteral("freteDasFaixasDePeso"), linhaDoFretePelasFaixas),
            cell(42, 47, daConsulta(seloEVeiculo(), 0)),
        };
        return TextLayout{paginaDoConhecimento(48, 142, Pitch::S12cpp, LinesPerInch::Oito), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
