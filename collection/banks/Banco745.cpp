// Bank 745, CITIBANK: its boleto rules and its CNAB 400 files.
#include "collection/banks/Arquivos400.h"
#include "collection/banks/CamposDosBancos.h"
#include "platform/text/FixedWidth.h"

namespace cv::collection {

using namespace bancos;

namespace banco745 {

using O = TTipoOcorrencia;
using E = TEspecieDocumento;

// Describes the bank's CNAB 400 codes and registers its rule. A remittance takes its command and
// kind from the two small tables, and a return takes its occurrence type from the shared
// ocorrenciaCNAB400 and its text from kOcorrencias. Rejection reasons come several to a record, so
// leMotivos reads them in the detail hook and not through the one-reason function other banks
// supply. The free field and printed texts are those of bank 394.
const CodigosDeComando kComandos = {
    {O::toRemessaRegistrar, "01"}, {O::toRemessaConcederAbatimento, "04"}, {O::toRemessaProtestar, "09"}};
// A kind outside this table goes out as "00", the text that follows the table in kRemessa, and not
// as the "07" of edOutros.
const CodigosDeEspecie kEspecies = {{E::edDuplicataMercantil, "01"}, {E::edOutros, "07"}};

const std::map<qint64, const char *> kOcorrencias = {
    {2, "02-ENTRADA CONFIRMADA"},
    {3, "03-TRANSAÇÃO REJEITADA"},
    {6, "06-LIQUIDAÇÃO/PAGAMENTO"},
    {10, "10-BAIXA"},
    {11, "11-Em Ser (a vencer)"},
    {12, "12-ABATIMENTO CONCEDIDO"},
    {14, "14-VENCIMENTO ALTERADO"},
    {15, "15-PAGO EM CARTÓRIO"},
    {23, "23-TÍTULO ENVIADO A CARTÓRIO"},
    {34, "34-TÍTULO RETIRADO DE CARTÓRIO"},
    {51, "51-CUSTO DE DISTRIBUIÇÃO"},
    {52, "52-CUSTO DE PROTESTO"},
    {53, "53-CUSTO DE SUSTAÇÃO"},
};

// Most texts name the record position at fault, which helps the user find the field in the
// remittance. The numbers have gaps, and a missing one adds nothing to the description.
const std::map<qint64, const char *> kMotivos = {
    {16, "16-Id.registro de dados diferente de 1 (pos 1)"},
    {22, "22-Número bancário inválido (pos 63)"},
    {24, "24-Código de carteira inválido (pos 108)"},
    {25, "25-Id.ocorrência inválido (pos.109)"},
    {26, "26-Seu número inválido (pos 111)"},
    {27, "27-Data de vencimento inválida (pos 121)"},
    {28, "28-Valor do título inválido (pos 127)"},
    {29, "29-Banco cobrador inválido (pos 140)"},
    {31, "31-Espécie de título inválida (pos 148)"},
    {32, "32-Código de aceite diferente de N (pos 150)"},
    {33, "33-Data de emissão inválida (pos 151)"},
    {34, "34-Código de instrução inválido (pos 157)"},
    {41, "41-Id.inscrição sacado inválida (pos 219)"},
    {43, "43-Falta nome do sacado (pos 235)"},
    {44, "44-Falta endereço do sacado (pos 275)"},
    {46, "46-Cep inválido (pos 330)"},
    {47, "47-Falta Cidade do sacado (pos 335)"},
    {48, "48-Falta sigla da UF do sacado (pos 350)"},
    {49, "49-Sigla UF incompatível com o CEP"},
    {50, "50-Número de seq. de dados inválida (pos 395)"},
    {52, "52-Id.de trailler diferente de 9"},
    {53, "53-Erro de sequência do trailler (pos 395)"},
    {57, "57-Carteira incompatível (pos 108)"},
    {58, "58-Dias de instrução inválidos (pos 159)"},
    {62, "62-Valor do desconto maior que o valor do título"},
    {63, "63-Data do desconto inválida na inclusão"},
    {68, "68-Alteração inválida (título caucionado)"},
    {69, "69-Data desconto inválida na alteração"},
    {71, "71-Alteração para título não cadastrado"},
    {74, "74-Alteração para título já baixado"},
    {75, "75-Alteração para título já pago"},
    {76, "76-Instrução para protesto de título já em cartório"},
    {78, "78-Alteração de vencimento inválida"},
    {79, "79-Alteração para desc.por antecipação inválida"},
    {80, "80-Data de instrução de desconto inválida"},
    {81, "81-Inclusão de título já cadastrado"},
    {84, "84-Conta informada inválida"},
    {89, "89-Tipo de moeda inválida (pos 394)"},
    {90, "90-Prorrogação não permitida"},
    {91, "91-Data para pagto. sem juros inválida (pos 386)"},
    {93, "93-Alteração para título já protestado"},
    {94, "94-Abatimento maior que o valor líquido (pos 206)"},
    {95, "95-Vencimento não informado na alteração"},
    {96, "96-Alteração com vencimento menor que o atual"},
    {97, "97-Falta data de desconto em alteração desta data. Mantendo o vencimento original"},
};

// The reason field holds up to ten codes: each known text followed by a blank, in field order.
// A code that is not a number stops the reading as any malformed field.
void leMotivos(const text::ParsedRecord &d, TbolTitulo &t)
{
    QString texto;
    for (int i = 0; i < 10; ++i) {
        // Reason i sits at characters 2i and 2i + 1, so the last one is at 18 and 19. In Qt, mid
        // beyond the end gives an empty text, so a short field simply has fewer reasons.
        const QString codigo = t.MotivoRejeicaoComando.mid(2 * i, 2);
        // A blank pair is skipped, not taken as the end, so a reason after a gap is still found.
        if (codigo.trimmed().isEmpty())
            continue;
        // The record's fields are named from Motivo1 to Motivo10, hence the + 1. The text above
        // serves only for the blank test; the number comes from the record.
        const auto it = kMotivos.find(d.integer(QStringLiteral("Motivo%1").arg(i + 1)));
        if (it != kMotivos.end())
            texto += QString::fromUtf8(it->second) + u' ';
    }
    // Written even when nothing was found, so the description always matches this record.
    t.DescricaoMotivoRejeicaoComando = texto;
}

// Commands outside the three in kComandos go out as "00" and are not refused.
const Remessa400 kRemessa{"745", "CITIBANK", &kComandos, "00", &kEspecies, "00"};
// The reason function is null because leMotivos writes the whole description itself.
const Retorno400 kRetorno{"745", "CITIBANK", ocorrenciaCNAB400,
                          [](const QString &c) { return textoDoCodigo(kOcorrencias, c); }, nullptr, leMotivos};

}  // namespace banco745

// Builds the rule, attaches the files and then moves it into the registry; the order matters, as
// the rule is no longer usable here after the move.
void registraBanco745()
{
    RegraDeBanco regra{"745", "CITIBANK", true, dv14, campoLivre320, textos320, TabelaDeEspecies::kSemEspecie};
    // A CNAB 240 return is recognised and yields no title.
    arquivosCNAB(regra, nullptr, nullptr, &banco745::kRemessa, &banco745::kRetorno, true);
    registraRegra(std::move(regra));
}

}  // namespace cv::collection
