// The invoice view's situation text of a bill no invoice charges.
#include "billoflading/RegrasDosDetalhes.h"

#include <gtest/gtest.h>

using cv::billoflading::situacaoDoFaturamento;

TEST(RegrasDosDetalhes, situationOfABillNotInvoiced)
{
    // The first row loses its padding and is then cut to 25 characters, ending at "DE". A printed
    // bill shows its block text, even an empty one; in the last two rows the situation wins over
    // the block.
    const struct {
        const char *situacao, *bloqueio, *esperado;
    } casos[] = {
        {"DOCUMENTO IMPRESSO", "  AGUARDANDO COMPROVANTE DE ENTREGA ASSINADO  ", "AGUARDANDO COMPROVANTE DE"},
        {"DOCUMENTO IMPRESSO", "CURTO", "CURTO"},
        {"DOCUMENTO IMPRESSO", "", ""},
        {"CANCELADO", "AGUARDANDO COMPROVANTE", "CTRC CANCELADO"},
        {"AGUARDANDO IMPRESSAO ", "AGUARDANDO COMPROVANTE", "CTRC AGUARDANDO IMPRESSAO"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(situacaoDoFaturamento(QLatin1String(c.situacao), QLatin1String(c.bloqueio)), QLatin1String(c.esperado))
            << c.situacao << " / " << c.bloqueio;
}
