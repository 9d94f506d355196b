// Layout 0038: a one-page service document on a form of 48 lines by 80 columns at 12 cpi and 8
// lines per inch: the shipper's invoices with their values and sum, no freight components and
// no ICMS.
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "billoflading/printouts/MolduraDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

namespace {

constexpr int NotasDe0038 = 9;

// One invoice a line from line 21, nine at most, and the sum of those listed at 32/41.
void notasComValorDe0038(LayoutContext &c)
{
    const LayoutSource &s = c.source;
    // Belongs to the document and not to an invoice, so it is read once and repeated on each row.
    const QString cadastro = s.text(QStringLiteral("DataDeCadastro"));
    // With 12 invoices this gives 9; with none it gives 0, the loop is skipped and the sum is
    // printed as zero.
    const int listadas = std::min(NotasDe0038, s.rowCount(NotasDoConhecimento));
    double soma = 0;
    for (int r = 0; r < listadas; ++r) {
        // Read once, so that the value printed and the value added are the same number.
        const double valor = s.rowNumber(NotasDoConhecimento, r, QStringLiteral("ValorDaNota"));
        c.job.print(21 + r, 10, s.rowText(NotasDoConhecimento, r, QStringLiteral("NotaFiscal")).trimmed());
        c.job.print(21 + r, 30, cadastro);
        c.job.printNumber(21 + r, 41, MascaraValor, valor);
        soma += valor;
    }
    c.job.printNumber(32, 41, MascaraValor, soma);
}

} // namespace

const TextLayout &layout0038()
{
    static const TextLayout l = [] {
        const Text total = masked(MascaraValor, num("FreteTotal"));
        return TextLayout{
            paginaDoConhecimento(48, 80, Pitch::S12cpp, LinesPerInch::Oito),
            {
                cell(4, 75, fld("Conhecimento")),
                cell(6, 65, "73.82"),
                cell(7, 65, "ENTREPOSTAGEM"),
                cell(9, 65, fld("DataDeCadastro")),
                cell(12, 10, fld("RazaoSocialRemetente")),
                cell(13, 10, linhaDeEnderecoDe({"TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente"}) + " CEP: "
                                 + fld("CepRemetente")),
                cell(14, 10, linhaDeEnderecoDe({"CidadeRetente", "UfRemetente"})),
                cell(15, 10, fld("CnpjRemetente")),
                cell(15, 51, fld("InscricaoRemetente")),
                cell(18, 10, "SERVICO DE TRANSPORTE"),
                cell(20, 10, "N.FISCAL            EMISSAO         VALOR"),
                cell(20, 75, total),
                custom(QStringLiteral("notasComValor"), notasComValorDe0038),
                cell(31, 10, QString(29, u' ') + QString(12, u'-')),
                cell(33, 10, fld("RazaoSocialDestinatario")),
                cell(34, 10, linhaDeEnderecoDe({"TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario"})),
                cell(35, 10, fld("CidadeDestinatario") + "-" + fld("UfDestinatario")),
                cell(36, 10, "CEP: " + fld("CepDestinatario")),
                cell(37, 10, "CNPJ " + fld("CnpjDestinatario") + " I.E. " + trim(fld("InscricaoDestinatario"))),
                cell(40, 75, total),
                cell(43, 75, total),
            }};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
