// Layout 0027: a bill of lading on a form of 33 lines by 120 columns at 12 cpi and 6 lines per
// inch, notes in a grid, destination and sector lines, and an installation's address lines; the
// blocks it shares with its sister form 0029 are here too.
#include "billoflading/printouts/Consultas.h"
#include "billoflading/printouts/Forma0027.h"
#include "billoflading/printouts/Instalacao.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "billoflading/printouts/MolduraDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::Cpi17;
using cv::print::LinesPerInch;
using cv::print::Pitch;

namespace forma0027 {

// Field names come from prefix plus suffix: "Consig" asks for TipoDeEnderecoConsig, EnderecoConsig
// and so on to UfConsig, so a suffix fits only if the bill has all six fields spelled that way.
// The sender's city is read from CidadeRetente, not CidadeRemetente, so partes() builds its own
// list.
Text enderecoCompleto(const QString &sufixo)
{
    QList<Text> partes;
    for (const QString &p : {QStringLiteral("TipoDeEndereco"), QStringLiteral("Endereco"), QStringLiteral("Numero"), QStringLiteral("Bairro"),
                             QStringLiteral("Cidade"), QStringLiteral("Uf")})
        partes << fld(p + sufixo);
    return linhaDeEndereco(partes);
}

QList<LayoutItem> partes()
{
    QList<LayoutItem> itens;
    for (const auto &[linha, sufixo] : {std::pair{7, QStringLiteral("Remetente")}, std::pair{11, QStringLiteral("Destinatario")}}) {
        QList<Text> campos;
        for (const char *p : {"TipoDeEndereco", "Endereco", "Numero", "Bairro"})
            campos << fld(QLatin1String(p) + sufixo);
        // the sender's city field has a name of its own
        campos << fld(sufixo == QLatin1String("Remetente") ? QStringLiteral("CidadeRetente") : QStringLiteral("Cidade") + sufixo)
               << fld(QStringLiteral("Uf") + sufixo);
        itens << cell(linha, 6, fld(QStringLiteral("RazaoSocial") + sufixo)) << cell(linha + 1, 6, linhaDeEndereco(campos))
              << cell(linha + 2, 6, fld(QStringLiteral("Cnpj") + sufixo)) << cell(linha + 2, 30, "I.E:")
              << cell(linha + 2, 35, fld(QStringLiteral("Inscricao") + sufixo));
    }
    // The condition belongs to one cell, so every payer cell repeats it; a new one without it
    // would print on bills that have no separate payer. The CNPJ is read from
    // CnpjResponsavelPeloFrete, which does not follow the RFrete suffix.
    itens << cell(15, 6, fld("RazaoSocialRFrete")).when(pagadorSeparado())
          << cell(16, 6, enderecoCompleto(QStringLiteral("RFrete"))).when(pagadorSeparado())
          << cell(17, 6, fld("CnpjResponsavelPeloFrete")).when(pagadorSeparado()) << cell(17, 30, "I.E:").when(pagadorSeparado())
          << cell(17, 35, fld("InscricaoRFrete")).when(pagadorSeparado());
    return itens;
}

Grid gradeDeNotas(int primeiraLinha, int ultimaLinha, bool poucasNaUltima)
{
    return Grid{.list = NotasDoConhecimento, .item = col(QStringLiteral("NotaFiscal")), .firstLine = primeiraLinha,
                .lastLine = ultimaLinha, .column = 12, .perLine = 7, .step = 7, .fewOnLastLine = poucasNaUltima};
}

// Only the weight's column differs between the sister forms, 58 in 0027 and 61 in 0029; the cubed
// weight below it stays at 58 in both.
QList<LayoutItem> carga(int colunaDoPeso)
{
    return {
        cell(25, 10, fld("Natureza")),
        cell(25, 44, fld("Volumes")),
        cell(25, colunaDoPeso, fld("Peso")),
        cell(26, 10, fld("Especie")),
        cell(26, 37, masked(MascaraValor, num("ValorDaNota"))),
        cell(26, 58, fld("PesoCubado")),
    };
}

QList<LayoutItem> redespachoEFretes()
{
    const auto valor = [](int linha, const Num &n, int coluna = 85) { return cell(linha, coluna, masked(MascaraValor, n)); };
    return {
        cell(18, 6, enderecoCompleto(QStringLiteral("EndEntrega"))).when(!temRedespacho()),
        cell(17, 6, fld("EmpresaRedespacho")).when(temRedespacho()),
        cell(18, 6, enderecoCompleto(QStringLiteral("Redespacho"))).when(temRedespacho()),
        cell(19, 6, linhaDeEnderecoDe({"BairroRedespacho", "FoneRedespacho"})).when(temRedespacho()),
        valor(13, sum({"FretePeso", "FretePorNotaFiscal", "FretePesoExcedente"})),
        valor(14, sum({"FreteValor", "FretePercentual"})),
        valor(15, sum({"FreteTaxas", "FreteCat", "FreteDespacho"})),
        valor(16, num("FreteColeta")),
        valor(17, num("FreteEntrega")),
        valor(18, num("FretePedagio")),
        valor(19, sum({"FreteOutros", "FreteGris", "FreteSeguro", "FreteIcmsIss"})),
        valor(20, num("FreteBaseDeCalculo")),
        valor(21, num("FreteAliquotaIcms"), 65),
        valor(21, num("FreteIcms")),
        valor(22, num("FreteTotal")),
    };
}

} // namespace forma0027

const TextLayout &layout0027()
{
    // Built once, on the first call, and then shared by every bill. No value of a bill may be read
    // while building; it has to come through an item or condition that is evaluated later against
    // a LayoutContext.
    static const TextLayout l = [] {
        const QString setor = consultaGeralDoCnh(QStringLiteral("CodigoDoSetor"), consulta::CodigoDoSetor, {{"P0", "ChaveDoSetor"}});
        const Cond enderecoNovo = named(QStringLiteral("enderecoNovoNoConhecimento0027"));
        // The member pointer lets one lambda serve both address lines. The inner function calls
        // the installation lookup when the text is evaluated, so the address is not frozen into
        // the static layout. It copies linha because it outlives this call; a reference would
        // dangle.
        const auto daInstalacao = [](QString instalacao::EnderecoDaInstalacao::*linha) {
            return Text([linha](const LayoutContext &) { return instalacao::enderecoNovoDoConhecimento0027().*linha; });
        };
        QList<LayoutItem> itens{
            cell(4, 59, fld("ClasseCfop") + "." + fld("Cfop")),
            cell(4, 65, "TRANSPORTE"),
            cell(4, 87, first(8, fld("Conhecimento"))),
            cell(5, 67, fld("DataDeEmissao")),
            cell(5, 80, first(12, fld("CidadeFilOrigem"))),
            cell(7, 75, fld("CidadeLocalColeta")),
            cell(9, 75, fld("CidadeAte")),
            marca(11, 67, equals(fld("CifFob"), "CIF")),
            marca(11, 73, equals(fld("CifFob"), "FOB")),
        };
        itens << forma0027::partes() << forma0027::redespachoEFretes();
        itens << cell(24, 67, "DESTINO: " + fld("SiglaFilDestino")) << cell(25, 67, "SETOR  : " + daConsulta(setor, 0));
        itens << forma0027::gradeDeNotas(23, 24, true) << forma0027::carga(58);
        itens << cell(28, 6, daInstalacao(&instalacao::EnderecoDaInstalacao::linha1), Cpi17).when(enderecoNovo)
              << cell(29, 6, daInstalacao(&instalacao::EnderecoDaInstalacao::linha2), Cpi17).when(enderecoNovo);
        Lines depoisDoEndereco = observacoesDoConhecimento(30, 31, 6, 44);
        depoisDoEndereco.condition = enderecoNovo;
        Lines semEndereco = observacoesDoConhecimento(28, 31, 6, 44);
        semEndereco.condition = !enderecoNovo;
        itens << depoisDoEndereco << semEndereco;
        return TextLayout{paginaDoConhecimento(33, 120, Pitch::S12cpp, LinesPerInch::Seis), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
