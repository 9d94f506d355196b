// Layout 0031: 0023's sister form; "CONFORME RELACAO ANEXA" for a list of consignees, the notes
// as one list and the observations in three pieces.
#include "billoflading/printouts/Forma0023.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "billoflading/printouts/MolduraDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

namespace {

// The consignee's CNPJ that stands for a list of consignees sent with the bill.
Cond relacaoAnexa0031() { return equals(trim(fld("CnpjDestinatario")), "00.000.000/0000-00"); }

} // namespace

const TextLayout &layout0031()
{
    static const TextLayout l = [] {
        const Text notas = notasJuntas(0, -1, [](const QString &n) { return QStringLiteral("-") + n.trimmed(); });
        QList<LayoutItem> itens = forma0023::cabecalho(90, 57, 82, 57, 68);
        itens << cell(10, 11, "CONFORME RELACAO ANEXA").when(relacaoAnexa0031());
        itens << forma0023::destinatario(!relacaoAnexa0031()) << forma0023::redespacho(14);
        itens << cell(18, 13, fld("CidadeEndEntrega")) << cell(18, 62, fld("CidadeLocalColeta")) << cell(19, 15, fld("Volumes"))
              << cell(19, 31, fld("Peso")) << cell(19, 65, masked(MascaraValor, num("ValorDaNota"))) << cell(21, 10, fld("Natureza"))
              << cell(21, 58, fld("Especie")) << cell(22, 11, first(40, notas)).when(!relacaoAnexa0031());
        itens << forma0023::fretesNaColuna105(6);
        // each observation on three lines of its own (32, 24 and 20 characters) while its first
        // line is 28 at most: two of them
        for (int o = 0; o < 2; ++o) {
            const Text obs = rowField(ObservacoesDoConhecimento, o, QStringLiteral("Observacao"));
            const int linha = 24 + 3 * o;
            itens << cell(linha, 60, mid(1, 32, obs)) << cell(linha + 1, 60, mid(33, 56, obs))
                  << cell(linha + 2, 60, mid(57, 76, obs));
        }
        return TextLayout{paginaDoConhecimento(32, 120, Pitch::S12cpp, LinesPerInch::Oito), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
