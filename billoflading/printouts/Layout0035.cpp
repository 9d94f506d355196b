// Layout 0035: a bill of lading on a form of 36 lines by 140 columns at 12 cpi and 6 lines per
// inch: every party on one line, the business phones, the freight table reference, the operator
// and the first cubage row.
#include "billoflading/printouts/Consultas.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "billoflading/printouts/MolduraDoConhecimento.h"

#include <cmath>

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::Cpi17;
using cv::print::LinesPerInch;
using cv::print::Pitch;

namespace {

// One row of the table that places the parties. The name and city fields are spelled out because
// EmpresaRedespacho and CidadeRetente do not follow the pattern; sufixo completes the address and
// UF names. The rows are filled by position, so reordering the members would misplace their
// values.
struct Parte0035 {
    int linha;
    int coluna;          // name; city and UF one column further left for the last two
    const char *nome;
    const char *sufixo;
    const char *cidade;
};

// Whole kilograms, halves to the even neighbour.
Num inteiroPar0035(const Num &n)
{
    // nearbyint follows the current rounding mode, by default to nearest with ties to even: 12.5
    // gives 12, 13.5 gives 14 and 12.51 gives 13. std::round would give 13 for the first. The
    // lambda copies n because it is evaluated later, for each bill.
    return Num([n](const LayoutContext &c) { return std::nearbyint(n(c)); });
}

} // namespace

const TextLayout &layout0035()
{
    static const TextLayout l = [] {
        const QString cubagem = consultaGeralDoCnh(QStringLiteral("PrimeiraCubagem"), consulta::PrimeiraCubagem,
                                                   {{"P0", "FilialLancamento"}, {"P1", "Controle"}});
        const auto valor = [](int coluna, const Num &n, const QString &mascara = MascaraValor) {
            return cell(25, coluna, masked(mascara, n));
        };
        const Text observacao = rowField(ObservacoesDoConhecimento, 0, QStringLiteral("Observacao"));
        const Text demaisNotas = notasJuntas(1, -1, [](const QString &n) { return n + u' '; });
        QList<LayoutItem> itens{
            cell(3, 88, fld("Conhecimento")),
            cell(4, 66, "TRANSPORTE"),
            cell(4, 81, fld("ClasseCfop") + "." + fld("Cfop")),
            cell(6, 24, fld("DataDeEmissao")),
            cell(6, 50, first(12, fld("CidadeAte"))),
            marca(6, 83, equals(fld("CifFob"), "CIF")),
            marca(6, 93, equals(fld("CifFob"), "FOB")),
            cell(6, 104, trim(fld("SiglaFilOrigem")) + "->" + trim(fld("SiglaFilDestino"))),
        };
        for (const Parte0035 &p : {Parte0035{8, 11, "RazaoSocialRemetente", "Remetente", "CidadeRetente"},
                                   Parte0035{11, 11, "RazaoSocialDestinatario", "Destinatario", "CidadeDestinatario"},
                                   Parte0035{14, 10, "RazaoSocialConsig", "Consig", "CidadeConsig"},
                                   Parte0035{16, 10, "EmpresaRedespacho", "Redespacho", "CidadeRedespacho"}}) {
            const QString s = QLatin1String(p.sufixo);
            // A name at column 11 keeps the city at 93 and the UF at 110; one at 10 moves them to
            // 92 and 109. The test is for exactly 11, so a party at any other column would also be
            // shifted by one.
            const int recuo = p.coluna == 11 ? 0 : 1;
            // The cuts keep neighbours apart: 36 characters from column 11 end at 46, before the
            // address at 51, whose 37 end at 87, before the city.
            itens << cell(p.linha, p.coluna, first(36, fld(QLatin1String(p.nome))))
                  << cell(p.linha, 51,
                          first(37, trim(fld("TipoDeEndereco" + s)) + " " + trim(fld("Endereco" + s)) + ", " + trim(fld("Numero" + s))))
                  << cell(p.linha, 93 - recuo, first(14, trim(fld(QLatin1String(p.cidade))))) << cell(p.linha, 110 - recuo, trim(fld("Uf" + s)));
        }
        for (const auto &[linha, sufixo] : {std::pair{9, "Remetente"}, std::pair{12, "Destinatario"}}) {
            const QString s = QLatin1String(sufixo);
            // The same lookup is set up once for each party, with that party's trimmed CNPJ as its
            // parameter. Its column 0 is the phone, cut to 15 characters; the label stands outside
            // the cut.
            const QString fone = consultaGeralDoCnh(QStringLiteral("TelefoneComercial"), consulta::TelefoneComercial,
                                                    QList<std::pair<QString, QString>>{{QStringLiteral("Cnpj"), trimmed("Cnpj" + s)}});
            itens << cell(linha, 11, fld("Cnpj" + s) + " / Fone:" + first(15, daConsulta(fone, 0)), Cpi17)
                  << cell(linha, 51, fld("Inscricao" + s)) << cell(linha, 78, trim(fld("Bairro" + s))) << cell(linha, 99, fld("Cep" + s));
        }
        itens << cell(17, 64, "TBL:" + trim(fld("Tabela")) + "-" + "VIG:" + trim(fld("Vigencia")) + "-" + "ROT:" + trim(fld("Rota")) + "-"
                                  + "TAR:" + trim(fld("Tarifa")));
        itens << cell(21, 3, first(18, fld("Natureza"))) << cell(21, 24, first(8, rowField(NotasDoConhecimento, 0, QStringLiteral("NotaFiscal"))))
              << cell(21, 37, masked(MascaraValor, num("ValorDaNota"))) << cell(21, 51, fld("Peso")) << cell(21, 56, "|")
              << cell(21, 57, masked(MascaraPeso, inteiroPar0035(num("PesoCubado")))) << cell(21, 69, fld("Volumes"))
              << cell(21, 74, first(5, fld("Especie")));
        // The rate has a mask of four characters at column 96, which just fills the space before
        // the ICMS amount at 100.
        itens << valor(6, sum({"FretePeso", "FretePesoExcedente", "FretePorNotaFiscal"})) << valor(22, sum({"FreteValor", "FretePercentual"}))
              << valor(33, sum({"FreteCat", "FreteDespacho"}))
              << valor(44, sum({"FreteOutros", "FreteIcmsIss", "FreteColeta", "FreteTaxas", "FretePedagio", "FreteGris", "FreteSeguro"}))
              << valor(53, num("FreteEntrega")) << valor(69, num("FreteTotal")) << valor(86, num("FreteBaseDeCalculo"))
              << valor(96, num("FreteAliquotaIcms"), QStringLiteral("##00")) << valor(100, num("FreteIcms"));
        itens << cell(27, 30, first(7, fld("CidadeLocalColeta"))) << cell(27, 43, first(23, fld("CidadeLocalEntrega")));
        itens << cell(29, 3, mid(1, 55, observacao)) << cell(30, 3, mid(56, 110, observacao));
        itens << cell(31, 3, mid(1, 55, demaisNotas)) << cell(32, 3, mid(56, 110, demaisNotas)) << cell(31, 95, "OP: " + fld("Usuario"));
        const auto medida = [&cubagem](int c) { return daConsulta(cubagem, c); };
        // The labels are fixed text, so without the condition they would print even for a bill
        // that has no cubage row.
        itens << cell(32, 5, " A: " + medida(0) + " L: " + medida(1) + " C: " + medida(2) + " QT: " + medida(3) + " CUB : " + medida(4))
                     .when(achou(cubagem));
        return TextLayout{paginaDoConhecimento(36, 140, Pitch::S12cpp, LinesPerInch::Seis), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
