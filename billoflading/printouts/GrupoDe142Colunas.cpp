/*
 * Puts together the positioned cells that the 142-column forms have in common. Each piece is a
 * description evaluated at print time, and blocks that may be missing carry a condition repeated
 * on each of their cells. blocosDe1000e1001 joins the shared pieces into one list, which a form
 * can extend with its own items.
 */
#include "billoflading/printouts/GrupoDe142Colunas.h"

#include "billoflading/printouts/Consultas.h"

namespace cv::billoflading::printouts::grupo142 {

using namespace cv::print::layout;

// Gives back the name of the look-up, not its data; daConsulta and achou take that name to read a
// column or test for a row. FilialLancamento and Controle tie it to the bill being printed.
QString seloEVeiculo()
{
    return consultaComComandoDoCnh(QStringLiteral("ClientDataSet_Geral"), consulta::SeloEVeiculo,
                              {{"FilialLancamento", "FilialLancamento"}, {"Controle", "Controle"}});
}

Text textoDoVeiculo()
{
    const QString v = seloEVeiculo();
    // Columns count from 0 and the seal is column 0, so 1 and 2 are city and state. ABC1234,
    // CAMPINAS and SP give "ABC1234  CAMPIN SP".
    return fld("PlacaDoVeiculo") + "  " + first(6, daConsulta(v, 1)) + " " + first(2, daConsulta(v, 2));
}

QList<LayoutItem> localDeEntrega(int linha, int coluna)
{
    // One field decides for the whole block, and the test is for null: an empty but non-null type
    // still prints the heading.
    const Cond temEntrega = !isNull(QStringLiteral("TipoDeEnderecoEndEntrega"));
    return {
        cell(linha, coluna, "LOCAL DE ENTREGA").when(temEntrega),
        cell(linha + 1, coluna, linhaCurtaDe("TipoDeEnderecoEndEntrega", "EnderecoEndEntrega", "NumeroEndEntrega")).when(temEntrega),
        cell(linha + 2, coluna, trim(first(20, fld("CidadeLocalEntrega")) + "-" + fld("UfLocalEntrega"))).when(temEntrega),
    };
}

// The cut comes after joining, so a long city eats into the state: 23 letters leave room for "-"
// and one letter. localDeEntrega cuts the city first and keeps the state whole.
Text destino() { return first(25, trim(fld("CidadeAte")) + "-" + fld("UfAte")); }

QList<LayoutItem> blocosDe1000e1001()
{
    const Cond novoRedespacho = !isNull(QStringLiteral("CnpjRedespachoNovo"));
    const Cond separado = pagadorSeparado();
    // The issue date is printed in three pieces, so its text must have the day first and the year
    // from position 7: 05/03/2024 gives 05, the month in words and 2024.
    QList<LayoutItem> itens{
        cell(5, 88, fld("Conhecimento")),
        cell(6, 63, "TRANSPORTE"),
        cell(6, 78, cfopDoConhecimento()),
        cell(7, 70, mid(1, 2, fld("DataDeEmissao"))),
        cell(7, 73, mesPorExtenso(fld("DataDeEmissao"))),
        cell(7, 90, mid(7, 10, fld("DataDeEmissao"))),
        cell(9, 12, first(33, fld("RazaoSocialRemetente"))),
        cell(11, 12, linhaCurtaDe("TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente")),
        cell(13, 12, fld("CidadeRetente")),
        cell(13, 39, fld("UfRemetente")),
        cell(15, 10, fld("CnpjRemetente")),
        cell(15, 34, fld("InscricaoRemetente")),
        cell(9, 62, first(33, fld("RazaoSocialDestinatario"))),
        cell(11, 62, linhaCurtaDe("TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario")),
        cell(13, 62, fld("CidadeDestinatario")),
        cell(13, 89, fld("UfDestinatario")),
        cell(15, 59, fld("CnpjDestinatario")),
        cell(15, 82, fld("InscricaoDestinatario")),
    };
    itens << localDeEntrega(18, 62);
    itens << QList<LayoutItem>{
        cell(17, 13, first(33, fld("RazaoSocialConsig"))).when(separado),
        cell(19, 13, linhaCurtaDe("TipoDeEnderecoConsig", "EnderecoConsig", "NumeroConsig")).when(separado),
        cell(21, 13, fld("CidadeConsig")).when(separado),
        cell(21, 39, fld("UfConsig")).when(separado),
        marca(17, 76, novoRedespacho && equals(fld("RedespachoCifFob"), "CIF"), QStringLiteral("XX")),
        marca(17, 89, novoRedespacho && equals(fld("RedespachoCifFob"), "FOB"), QStringLiteral("XX")),
        cell(19, 62, first(33, fld("RedespachoRazaoSocialNovo"))).when(novoRedespacho),
        cell(21, 62, linhaCurtaDe("RedespachoTipoDeEnderecoNovo", "RedespachoEnderecoNovo", "RedespachoNumeroNovo"))
            .when(novoRedespacho),
        cell(23, 62, fld("RedespachoCidadeNovo")).when(novoRedespacho),
        cell(23, 89, fld("RedespachoUfNovo")).when(novoRedespacho),
        cell(25, 62, fld("CnpjRedespachoNovo")).when(novoRedespacho),
        cell(25, 84, fld("RedespachoInscricaoNovo")).when(novoRedespacho),
        cell(23, 10, first(8, fld("Cobranca"))),
        marca(23, 24, equals(fld("CifFob"), "FOB"), QStringLiteral("XX")),
        marca(23, 43, equals(fld("CifFob"), "CIF"), QStringLiteral("XX")),
        cell(25, 14, destino()),
        cell(29, 6, fld("Natureza")),
        cell(29, 23, fld("Volumes")),
        cell(29, 31, first(3, fld("Especie"))),
        cell(29, 37, fld("Peso")),
        cell(29, 44, fld("MetragemCubica")),
        cell(29, 55, primeiraNota()),
        cell(29, 66, masked(MascaraValor, num("ValorDaNota"))),
        cell(29, 78, textoDoVeiculo()).when(achou(seloEVeiculo())),
        cell(37, 90, first(7, fld("CidadeLocalColeta"))),
        cell(39, 90, first(7, fld("CidadeLocalEntrega"))),
        cell(40, 65, fld("DataDeEmissao")),
        Lines(observacoesEmPartes(38, 42, 7, 36, 2)),
        // without observations the other notes take their place
        cell(38, 7, first(36, notasJuntas(1, QStringLiteral(" ")))).when(!hasRows(ObservacoesDoConhecimento)),
    };
    return itens;
}

} // namespace cv::billoflading::printouts::grupo142
