// Layout 0028: a bill of lading on a form of 36 lines by 120 columns at 12 cpi and 6 lines per
// inch, the notes as a head and a tail after "Notas: ", the freight type in words and the user;
// the blocks it shares with its sister form 0030 are here too.
#include "billoflading/printouts/Forma0028.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "billoflading/printouts/MolduraDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

namespace forma0028 {

namespace {
// The dash follows every note, the last one too: " 123456789 " becomes "1234567-" and "12" becomes
// "12-". A note therefore takes at most eight characters.
QString notaDaCabeca0028(const QString &n) { return n.trimmed().left(7) + u'-'; }
const QString MascaraDoPeso0028 = QStringLiteral("###,##0.000");
} // namespace

// The head covers rows 0 to 2 and the tail starts at row 3. The two bounds must move together, or
// a note is printed twice or lost; 0030's test for more than three rows rests on the same split.
Text cabecaDasNotas() { return notasJuntas(0, 2, notaDaCabeca0028); }
Text caudaDasNotas() { return notasJuntas(3, -1, notaDaCabeca0028); }

// The sister forms share their form lines but not all their columns, so a changed line moves in
// both, while a column taken from k moves in one. The head of the notes is placed here; the tail
// is left to each layout.
QList<LayoutItem> blocos(const Colunas &k)
{
    QList<LayoutItem> itens{
        cell(2, k.cabecalho, "TRANSPORTE " + fld("ClasseCfop") + "." + fld("Cfop")),
        cell(4, k.cabecalho, fld("CidadeFilOrigem")),
        cell(6, k.cabecalho, fld("DataDeEmissao")),
        cell(6, k.conhecimento, fld("Conhecimento")),
    };
    for (const auto &[linha, sufixo] : {std::pair{8, QStringLiteral("Remetente")}, std::pair{12, QStringLiteral("Destinatario")}}) {
        const QString cidade = sufixo == QLatin1String("Remetente") ? QStringLiteral("CidadeRetente") : QStringLiteral("Cidade") + sufixo;
        itens << cell(linha, 9, fld(QStringLiteral("RazaoSocial") + sufixo))
              << cell(linha + 1, 9,
                      linhaDeEndereco({fld(QStringLiteral("TipoDeEndereco") + sufixo), fld(QStringLiteral("Endereco") + sufixo),
                                       fld(QStringLiteral("Numero") + sufixo)}))
              << cell(linha + 2, 9, fld(cidade)) << cell(linha + 2, 46, fld(QStringLiteral("Uf") + sufixo))
              << cell(linha + 3, 9, fld(QStringLiteral("Cnpj") + sufixo)) << cell(linha + 3, 46, fld(QStringLiteral("Inscricao") + sufixo));
    }
    // the redispatch carrier, or else an outside payer, on the same lines
    const Cond pagador = !temRedespacho() && pagadorSeparado();
    itens << cell(16, 18, fld("FantasiaRedespacho")).when(temRedespacho())
          << cell(17, 9, linhaDeEnderecoDe({"TipoDeEnderecoRedespacho", "EnderecoRedespacho", "NumeroRedespacho"})).when(temRedespacho())
          << cell(18, 9, fld("CidadeRedespacho")).when(temRedespacho()) << cell(18, 46, fld("UfRedespacho")).when(temRedespacho())
          << cell(16, 18, fld("RazaoSocialRFrete")).when(pagador)
          << cell(17, 9, linhaDeEnderecoDe({"TipoDeEnderecoRFrete", "EnderecoRFrete", "NumeroRFrete"})).when(pagador)
          << cell(18, 9, fld("CidadeRFrete")).when(pagador) << cell(18, 46, fld("UfRFrete")).when(pagador);
    itens << observacoesDoConhecimento(21, 22, 3, 57);
    itens << cell(20, k.cabeca, cabecaDasNotas());
    itens << cell(8, k.coleta, first(22, fld("CidadeLocalColeta"))) << cell(10, k.coleta, first(22, fld("Usuario")))
          << cell(11, k.fantasia, first(20, fld("FatasiaRFrete")));
    return itens;
}

QList<LayoutItem> cargaEFretes(const Colunas &k)
{
    // Capturing k by reference is enough because the lambda runs only while this list is built. A
    // function kept inside a Text or Cond would need a copy, since k is a local of the calling
    // layout's initialiser.
    const auto valor = [&k](int linha, const Num &n) { return cell(linha, k.fretes, masked(MascaraValor, n)); };
    return {
        cell(13, k.fantasia, first(15, fld("CidadeLocalEntrega")) + "-" + first(2, fld("UfLocalEntrega"))),
        cell(17, k.volumes, fld("Volumes")),
        cell(17, k.especie, fld("Especie")),
        cell(18, k.peso, masked(MascaraDoPeso0028, num("Peso"))),
        cell(18, k.pesoCubado, masked(MascaraDoPeso0028, num("PesoCubado"))).when(!isNull(QStringLiteral("PesoCubado"))),
        cell(19, k.natureza, fld("Natureza")),
        valor(21, num("ValorDaNota")),
        valor(22, sum({"FretePeso", "FretePorNotaFiscal", "FretePesoExcedente"})),
        valor(23, sum({"FreteValor", "FretePercentual"})),
        valor(24, sum({"FreteTaxas", "FreteCat", "FreteDespacho"})),
        valor(25, num("FreteGris")),
        valor(26, num("FretePedagio")),
        valor(27, sum({"FreteOutros", "FreteSeguro", "FreteIcmsIss", "FreteEntrega", "FreteColeta"})),
        valor(29, num("FreteTotal")),
        valor(30, num("FreteBaseDeCalculo")),
        valor(31, num("FreteAliquotaIcms")),
        valor(32, num("FreteIcms")),
    };
}

} // namespace forma0028

const TextLayout &layout0028()
{
    static const TextLayout l = [] {
        // Designated initialisers must follow the order in which Colunas declares its members. A
        // column left out still compiles and takes its default, so a new member has to be filled
        // in here and in 0030.
        const forma0028::Colunas k{.cabecalho = 67, .conhecimento = 89, .cabeca = 74, .coleta = 74, .fantasia = 80, .volumes = 81,
                                   .especie = 86, .peso = 78, .pesoCubado = 84, .natureza = 81, .fretes = 86};
        QList<LayoutItem> itens = forma0028::blocos(k);
        // The label is seven characters from column 3, so the text starts right after it at column
        // 10. Four lines of 49 hold 196 characters, enough for 24 notes of eight characters each.
        itens << cell(23, 3, "Notas: ") << Pieces{.text = forma0028::caudaDasNotas(), .length = 49, .places = consecutive(23, 10, 4)};
        // "CON" starts one column to the left of the other two. The tests exclude each other, so
        // at most one word prints, and any other value of CifFob leaves the place empty.
        itens << cell(12, 79, "CON").when(equals(fld("CifFob"), "CON")) << cell(12, 80, "CIF").when(equals(fld("CifFob"), "CIF"))
              << cell(12, 80, "FOB").when(equals(fld("CifFob"), "FOB"));
        itens << forma0028::cargaEFretes(k);
        return TextLayout{paginaDoConhecimento(36, 120, Pitch::S12cpp, LinesPerInch::Seis), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
