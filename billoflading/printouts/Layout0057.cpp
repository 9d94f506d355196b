// Layout 0057: a bill of lading on a form of 97 lines by 142 columns at 12 cpi and 8 lines per
// inch; the payer's block, the number of the minuta that lists the first note, the freight in
// the column of CIF or of FOB, and the observations down to the form's last line.
#include "billoflading/printouts/Consultas.h"
#include "billoflading/printouts/FormasDe0055a0067.h"
#include "billoflading/printouts/FormulariosDoConhecimento.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "shell/Config.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using namespace formas55;
using cv::print::LinesPerInch;
using cv::print::Pitch;
using T = cv::shell::TConfig;

// Puts the list together in steps: the two parties by one helper, the fixed cells and the
// observations, the freight by a loop over two columns, and the closing cells. It is built once,
// so anything that differs between bills or sessions is left as a field, a query key, a condition
// or a pointer to a setting, to be resolved at printing. No percentage is applied to the money in
// this form.
const TextLayout &layout0057()
{
    static const TextLayout l = [] {
        // by the sender's CNPJ: the minutas list the sender's notes under it
        const QString minuta = consultaGeralDoCnh(QStringLiteral("MinutaDaNota"), consulta::MinutaDaNota,
                                                  QList<std::pair<QString, QString>>{{QStringLiteral("NotaFiscal"), PrimeiraNotaAparada},
                                                                                     {QStringLiteral("Cnpj"), QStringLiteral("CnpjRemetente")}});
        const auto nome = [](const char *campo) { return first(33, fld(QLatin1String(campo))); };
        // Takes line and column, with the mask fixed, so every amount made by it has the same
        // format.
        const auto valor = [](int linha, int coluna, const Num &n) { return cell(linha, coluna, masked(MascaraValor, n)); };
        // name, CNPJ, registration, address, district and city, postcode and state of a party
        const auto parte = [nome](const QList<int> &linhas, const char *sufixo) {
            // Field names are made of a stem and the party's suffix: Cnpj with Destinatario gives
            // CnpjDestinatario. A new party would need fields that follow this pattern.
            const auto f = [sufixo](const char *campo) { return QByteArray(campo) + sufixo; };
            // The sender's city is the exception to that pattern, its field being CidadeRetente.
            // The suffix is turned into a QByteArray so that the comparison is of the characters
            // and not of two pointers.
            const QByteArray cidade = QByteArray(sufixo) == "Remetente" ? QByteArray("CidadeRetente") : f("Cidade");
            // The six entries of linhas are, in order, the lines of the name, CNPJ, registration,
            // address, district with city, and postcode with state. The list must have all six, as
            // the indexes 0 to 5 are not checked here.
            return QList<LayoutItem>{
                cell(linhas[0], 3, first(33, fld(QString::fromLatin1(f("RazaoSocial"))))),
                cell(linhas[1], 3, fld(QString::fromLatin1(f("Cnpj")))),
                cell(linhas[2], 3, fld(QString::fromLatin1(f("Inscricao")))),
                cell(linhas[3], 3, linhaDeEndereco({first(3, fld(QString::fromLatin1(f("TipoDeEndereco")))),
                                                    first(26, fld(QString::fromLatin1(f("Endereco"))))})),
                cell(linhas[3], 40, trim(first(3, fld(QString::fromLatin1(f("Numero")))))),
                cell(linhas[4], 3, first(15, fld(QString::fromLatin1(f("Bairro"))))),
                cell(linhas[4], 27, first(14, fld(QString::fromLatin1(cidade)))),
                cell(linhas[5], 3, fld(QString::fromLatin1(f("Cep")))),
                cell(linhas[5], 20, fld(QString::fromLatin1(f("Uf")))),
            };
        };
        // Trimmed first, so padding around CIF doesn't matter. All that is not CIF, a blank field
        // included, counts as the other case.
        const Cond cif = equals(trim(fld("CifFob")), "CIF");
        QList<LayoutItem> itens;
        itens << parte({14, 15, 17, 18, 19, 21}, "Remetente");
        // The recipient's lines are the sender's plus 13, 14 becoming 27 and 21 becoming 34, so
        // the two blocks keep the same inner spacing.
        itens << parte({27, 28, 30, 31, 32, 34}, "Destinatario");
        itens << QList<LayoutItem>{
            valor(35, 74, num("ValorDaNota")),
            cell(18, 49, trim(mid(2, 46, notasJuntas(0, QStringLiteral("-"))))),
            cell(26, 54, nome("RazaoSocialRFrete")),
            cell(27, 54, fld("CnpjResponsavelPeloFrete")),
            cell(28, 54, linhaDeEndereco({first(3, fld("TipoDeEnderecoRFrete")), first(26, fld("EnderecoRFrete"))})),
            cell(28, 84, trim(first(3, fld("NumeroRFrete")))),
            cell(32, 49, daConsulta(minuta, 0)),
            cell(55, 49, "EMPRESA OPTANTE SIMPLES NACIONAL LEI"),
            cell(56, 49, "COMPL. 127/07 C/C ART.317 DO \"RICMS\""),
            Lines{.list = ObservacoesDoConhecimento, .item = first(35, trim(col("Observacao"))), .firstLine = 57, .lastLine = 97,
                  .column = 49},
            cell(38, 1, "SAO"),
            cell(38, 17, first(20, fld("CidadeLocalEntrega"))),
            cell(38, 50, fld("Especie")),
            cell(43, 1, fld("Volumes")),
            cell(43, 8, fld("Peso")),
            cell(43, 15, fld("PesoCubado")),
            valor(43, 56, num("FreteTotal")),
            cell(43, 68, first(18, fld("Natureza"))),
        };
        // Both columns are put in the layout, since the bill isn't known while it is built;
        // opposite conditions then let exactly one of them print. A bill marked FOB fails cif, so
        // column 1 stays blank and the amounts appear at column 31.
        for (const int coluna : {1, 31}) {
            const Cond aqui = coluna == 1 ? cif : !cif;
            itens << valor(49, coluna, num("FretePeso")).when(aqui);
            itens << valor(52, coluna, num("FreteValor")).when(aqui);
            itens << valor(55, coluna, num("FreteColeta")).when(aqui);
            itens << valor(58, coluna, num("FreteEntrega")).when(aqui);
            // The eleven charges without a line of their own are added up here. Weight, value,
            // collection and delivery are printed above and must stay out of this sum, or they
            // would be counted twice.
            itens << valor(68, coluna, sum({"FreteOutros", "FreteCat", "FreteTaxas", "FreteDespacho", "FretePesoExcedente",
                                            "FretePorNotaFiscal", "FretePedagio", "FreteSeguro", "FretePercentual", "FreteGris",
                                            "FreteIcmsIss"}))
                         .when(aqui);
            itens << valor(71, coluna, num("FreteTotal")).when(aqui);
        }
        itens << QList<LayoutItem>{
            cell(68, 18, "OUTROS"),
            cell(76, 1, "CONHECIMENTO No " + fld("Conhecimento")),
            cell(79, 49, trim(daSessao(&T::Login)) + "-" + trim(daSessao(&T::NomeFantasia))),
            cell(82, 49, "ZIDUDIZIR"),
            cell(82, 69, fld("DataDeEmissao")),
            cell(82, 82, lookupColumn(HoraDoServidor, 0)),
            cell(71, 74, fld("Conhecimento")),
            valor(73, 74, num("FreteTotal")),
            valor(74, 74, num("FreteBaseDeCalculo")),
            valor(75, 74, num("FreteIcms")),
            cell(75, 55, masked(QStringLiteral("##"), num("FreteAliquotaIcms"))),
            cell(84, 1, "TRANSPORTE"),
            cell(84, 28, cfopDoConhecimento()),
            cell(84, 49, trim(daSessao(&T::Login))),
        };
        // 97 lines at 8 to the inch are a little over 12 inches.
        return TextLayout{paginaDoConhecimento(97, 142, Pitch::S12cpp, LinesPerInch::Oito), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
