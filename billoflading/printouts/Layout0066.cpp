// Layout 0066: a bill of lading on a form of 44 lines by 160 columns at 17 cpi and 8 lines per
// inch; the parties' business telephones, the delivery notices and "FRETE A VISTA" for a payer
// who pays at once.
#include "billoflading/printouts/Consultas.h"
#include "billoflading/printouts/FormasDe0055a0067.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

namespace formas55 {

// Shortens a party's address to fit its box, and serves the sender, recipient, delivery place and
// payer alike. The type is trimmed before it is cut to three, so leading blanks do not use up
// those characters: " AVENIDA" gives "AVE". Street and number are cut to 26 and 5 as stored. Below
// it come the payer's box and then the page, which joins the parties, that box, and the goods and
// freight.
Text enderecoDe0066(const char *tipo, const char *rua, const char *numero)
{
    return linhaDeEndereco({first(3, trim(fld(QLatin1String(tipo)))), first(26, fld(QLatin1String(rua))), first(5, fld(QLatin1String(numero)))});
}

QList<LayoutItem> pagadorDe0066e0067()
{
    const Cond separado = pagadorSeparado();
    return {
        cell(18, 13, first(33, fld("RazaoSocialConsig"))).when(separado),
        cell(20, 13, enderecoDe0066("TipoDeEnderecoConsig", "EnderecoConsig", "NumeroConsig")).when(separado),
        cell(22, 13, fld("CidadeConsig")).when(separado),
        cell(22, 52, fld("UfConsig")).when(separado),
        cell(24, 13, fld("CnpjConsignatario")).when(separado),
        cell(24, 50, fld("InscricaoConsig")).when(separado),
    };
}

} // namespace formas55

// Appends the lists in the order of the form and keeps the result in a static, so the texts and
// conditions inside must read the bill at printing time and hold no value taken from one bill.
const TextLayout &layout0066()
{
    using namespace formas55;
    static const TextLayout l = [] {
        // Read by position: column 0 is the payment condition, compared with "A VISTA", and
        // columns 1 and 2 are the telephones of sender and recipient. The query must keep that
        // order.
        const QString contatos = consultaGeralDoCnh(QStringLiteral("CondicaoEContatos"), consulta::CondicaoEContatos,
                                                    {{"FilialLancamento", "FilialLancamento"}, {"Controle", "Controle"}});
        // Guards the label, address and city together, so the heading is not left standing over an
        // empty box.
        const Cond temEntrega = temLocalDeEntrega();
        // The line is fixed at 33, so callers give only the column; the base and the rate, built
        // by their own helpers, are placed on that line by hand.
        const auto valor = [](int coluna, const Num &n, const QString &mascara) { return cell(33, coluna, masked(mascara, n)); };
        const QString curta = QStringLiteral("#,##0.00");
        // Falls back to Peso when PesoCubado is empty or only blanks. With a Peso of 850 and a
        // blank PesoCubado both weight cells show 850. A stored "0" is not blank and is printed as
        // it is.
        const Text pesoCubado = Text([](const LayoutContext &c) {
            const QString cubado = c.source.text(QStringLiteral("PesoCubado"));
            return cubado.trimmed().isEmpty() ? c.source.text(QStringLiteral("Peso")) : cubado;
        });
        QList<LayoutItem> itens{
            cell(5, 85, "ZIDUDIZIR/SP"),
            cell(5, 107, fld("DataDeEmissao")),
            cell(5, 131, fld("CifFob")),
            cell(7, 85, cfopDoConhecimento()),
            cell(7, 107, "TRANSPORTE"),
            cell(7, 131, fld("Conhecimento")),
            cell(10, 18, first(33, fld("RazaoSocialRemetente"))),
            cell(11, 18, enderecoDe0066("TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente")),
            cell(12, 18, fld("CidadeRetente")),
            cell(12, 72, fld("UfRemetente")),
            cell(13, 18, daConsulta(contatos, 1)),
            cell(15, 18, fld("CnpjRemetente")),
            cell(15, 57, fld("InscricaoRemetente")),
            cell(10, 92, first(33, fld("RazaoSocialDestinatario"))),
            cell(11, 92, enderecoDe0066("TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario")),
            cell(12, 92, fld("CidadeDestinatario")),
            cell(12, 147, fld("UfDestinatario")),
            cell(13, 92, daConsulta(contatos, 2)),
            cell(15, 92, fld("CnpjDestinatario")),
            cell(15, 131, fld("InscricaoDestinatario")),
            cell(18, 62, "LOCAL DE ENTREGA").when(temEntrega),
            cell(19, 62, enderecoDe0066("TipoDeEnderecoEndEntrega", "EnderecoEndEntrega", "NumeroEndEntrega")).when(temEntrega),
            cell(20, 62, trim(first(20, fld("CidadeLocalEntrega")) + "-" + fld("UfLocalEntrega"))).when(temEntrega),
        };
        itens << pagadorDe0066e0067();
        itens << QList<LayoutItem>{
            cell(19, 92, "CONFIRA SUA MERCADORIA NO ATO DA ENTREGA!!!"),
            cell(20, 92, "NAO RECEBEMOS RECLAMACOES POSTERIORES"),
            Pieces{.text = textoDaTransparencia(), .length = 40, .places = consecutive(22, 92, 2)},
            cell(23, 92, "FRETE A VISTA", print::Bold | print::Expanded).when(equals(trim(daConsulta(contatos, 0)), "A VISTA")),
            cell(29, 8, fld("Natureza")),
            cell(29, 37, fld("Volumes")),
            cell(29, 50, first(3, fld("Especie"))),
            cell(29, 71, fld("Peso")),
            cell(29, 83, pesoCubado),
            cell(29, 97, primeiraNota()),
            cell(29, 133, masked(MascaraValor, num("ValorDaNota"))),
            valor(8, sum({"FretePeso", "FretePorNotaFiscal"}), MascaraValor),
            valor(21, sum({"FreteValor", "FretePesoExcedente", "FreteSeguro", "FretePercentual"}), MascaraValor),
            valor(38, num("FreteCat"), curta),
            valor(50, num("FreteDespacho"), curta),
            valor(63, num("FreteGris"), curta),
            valor(74, sum({"FreteOutros", "FreteAdeme_1"}), curta),
            valor(85, sum({"FreteColeta", "FretePedagio", "FreteTaxas", "FreteEntrega"}), curta),
            valor(100, num("FreteTotal"), MascaraValor),
            cell(33, 119, celulaDaBase(MascaraValor, num("FreteTotal"))),
            cell(33, 133, celulaDaAliquota()),
            valor(137, num("FreteIcms"), curta),
            cell(35, 9, "NF(s) " + trim(notasJuntas(1, QStringLiteral("-")))),
            observacaoEmDuasPartes(36, 9),
        };
        // The page is 44 lines at 8 per inch, or 5.5 inches. The recipient's state at column 147
        // lies beyond the 142 columns of the other wide forms, so the 160 columns are needed.
        return TextLayout{paginaDoConhecimento(44, 160, Pitch::S17cpp, LinesPerInch::Oito), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
