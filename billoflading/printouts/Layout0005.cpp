// Layout 0005: a bill of lading on a continuous form of 33 lines at 12 cpi and 6 lines per inch;
// a new page before closing.
#include "billoflading/printouts/FormulariosDoConhecimento.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

// Assembles a form step by step: two heading cells, then a loop that sets sender and consignee
// side by side from a small table, then the payer, redispatch, cargo, charge and observation
// cells. Most texts are cut to a fixed length so that the left half does not run into the right
// half. The growing list is finally joined to the page and kept in a local static, which later
// calls share. List order matters at the end, where two items write on the same line.
const TextLayout &layout0005()
{
    static const TextLayout l = [] {
        const auto valor = [](int linha, int coluna, const Num &n) { return cell(linha, coluna, masked(MascaraValor, n)); };
        // Limits a field to its first n characters; the width is chosen at each call to suit the
        // room before the next cell.
        const auto corte = [](int n, const char *campo) { return first(n, fld(QLatin1String(campo))); };
        // street type cut to 3, street to 27, number to 5, each trimmed, joined by blanks
        const auto endereco = [corte](const char *tipo, const char *rua, const char *numero) {
            return linhaDeEndereco({corte(3, tipo), corte(27, rua), corte(5, numero)});
        };
        const Text outrasNotas = textoDaLista(NotasDoConhecimento, QStringLiteral("NotaFiscal"), QStringLiteral(" "), {}, 1);
        QList<LayoutItem> itens{
            cell(3, 73, fld("ClasseCfop") + "." + fld("Cfop") + " TRANSPORTE"),
            cell(4, 73, fld("DataDeEmissao") + " CTRC " + fld("Conhecimento")),
        };
        // sender from column 8, consignee from column 59
        const struct {
            // Completes the field names in the loop: "Uf" with "Remetente" gives UfRemetente.
            const char *sufixo;
            // Given in full because the sender's city field is CidadeRetente, which the suffix
            // could not produce.
            const char *cidade;
            // The state stands 36 columns after the start for both parties, but the postal code
            // stands 33 after it for the sender and 29 for the consignee, so neither can be worked
            // out from coluna alone.
            int coluna, colunaUf, colunaCep;
        } partes[] = {{"Remetente", "CidadeRetente", 8, 44, 41}, {"Destinatario", "CidadeDestinatario", 59, 95, 88}};
        for (const auto &p : partes) {
            const auto c = [&](const char *nome) { return QByteArray(nome) + p.sufixo; };
            // constData() and QLatin1String only point at bytes owned by these arrays, so the
            // arrays are named variables that outlive the building of the cells below.
            const QByteArray razao = c("RazaoSocial"), tipo = c("TipoDeEndereco"), rua = c("Endereco"), numero = c("Numero"),
                             uf = c("Uf"), cnpj = c("Cnpj"), cep = c("Cep"), inscricao = c("Inscricao");
            // A name cut to 35 and starting at column 8 ends by column 42, well before the
            // consignee's column 59. State, CNPJ and postal code are placed uncut.
            itens << cell(5, p.coluna, corte(35, razao.constData()))
                  << cell(6, p.coluna, endereco(tipo.constData(), rua.constData(), numero.constData()))
                  << cell(7, p.coluna, corte(30, p.cidade)) << cell(7, p.colunaUf, fld(QLatin1String(uf)))
                  << cell(8, p.coluna, fld(QLatin1String(cnpj))) << cell(8, p.colunaCep, fld(QLatin1String(cep)))
                  << cell(9, p.coluna, corte(30, inscricao.constData()));
        }
        itens << QList<LayoutItem>{
            // a separate payer
            cell(11, 6, fld("RazaoSocialRFrete")).when(pagadorSeparado()),
            cell(12, 6, endereco("TipoDeEnderecoRFrete", "EnderecoRFrete", "NumeroRFrete")).when(pagadorSeparado()),
            cell(12, 45, fld("UfRFrete")).when(pagadorSeparado()),
            cell(13, 6, corte(30, "CidadeRFrete")).when(pagadorSeparado()),
            cell(13, 41, fld("CepRFrete")).when(pagadorSeparado()),
            cell(14, 6, fld("CnpjResponsavelPeloFrete")).when(pagadorSeparado()),
            cell(14, 32, corte(30, "InscricaoRFrete")).when(pagadorSeparado()),
            // the redispatch party, always
            cell(12, 59, fld("RedespachoRazaoSocialNovo")),
            cell(13, 59, endereco("RedespachoTipoDeEnderecoNovo", "RedespachoEnderecoNovo", "RedespachoNumeroNovo")),
            cell(14, 59, corte(30, "RedespachoCidadeNovo")),
            cell(14, 83, fld("RedespachoCepNovo")),
            cell(14, 94, fld("RedespachoUfNovo")),
            marca(17, 4, equals(fld("CifFob"), "CIF")),
            marca(17, 6, equals(fld("CifFob"), "FOB")),
            cell(17, 12, corte(22, "CidadeAte")),
            cell(17, 59, "Usuario: " + fld("Usuario")),
            cell(20, 4, corte(13, "Natureza")),
            cell(20, 19, fld("Volumes")),
            cell(20, 25, corte(7, "Especie")),
            cell(20, 35, fld("Peso")),
            cell(20, 38, masked(QStringLiteral("####0.00"), num("PesoCubado"))),
            cell(20, 56, rowField(NotasDoConhecimento, 0, QStringLiteral("NotaFiscal"))),
            valor(20, 69, num("ValorDaNota")),
            valor(23, 4, sum({"FretePeso", "FretePesoExcedente", "FretePorNotaFiscal"})),
            valor(23, 16, sum({"FreteValor", "FretePercentual"})),
            valor(23, 26, num("FreteCat")),
            valor(23, 38, num("FreteDespacho")),
            valor(23, 50, num("FretePedagio")),
            valor(23, 61, sum({"FreteOutros", "FreteTaxas", "FreteSeguro", "FreteColeta", "FreteEntrega", "FreteIcmsIss"})),
            valor(23, 72, num("FreteGris")),
            valor(23, 86, num("FreteTotal")),
            valor(25, 4, num("FreteBaseDeCalculo")),
            cell(25, 10, masked(MascaraAliquota, num("FreteAliquotaIcms"))),
            valor(25, 22, num("FreteIcms")),
            cell(25, 50, corte(20, "CidadeLocalColeta")),
            cell(25, 78, corte(18, "CidadeLocalEntrega")),
            observacoesDoConhecimento(27, 29, 4, 36),
            // line 29 carries the third observation and the invoices: both are written, the later overstrikes
            cell(29, 4, "Notas:"),
            Pieces{.text = outrasNotas, .length = 35, .places = consecutive(29, 10, 4)},
            novaPagina(),
        };
        return TextLayout{paginaDoConhecimento(33, 120, Pitch::S12cpp, LinesPerInch::Seis), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
