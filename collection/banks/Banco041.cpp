// Bank 041, BANRISUL: its boleto rules, its CNAB 240 files and its CNAB 400 files.
#include "collection/banks/Arquivos240.h"
#include "collection/banks/Arquivos400.h"
#include "collection/banks/CamposDosBancos.h"
#include "collection/banks/OcorrenciasDeRetorno.h"
#include "collection/banks/RegistroDeBanco.h"
#include "collection/engine/Cobranca.h"
#include "collection/engine/Rotinas.h"
#include "collection/engine/Titulo.h"
#include "platform/text/FixedWidth.h"

namespace cv::collection {

using namespace bancos;

namespace banco041 {

using O = TTipoOcorrencia;

// Gives bank 041 its boleto rules and the tables and hooks for its CNAB 400 files. For a return,
// the occurrence code goes through ocorrencia to become the system's own value and through
// kOcorrencias to become text, while leDetalhe has verificaMotivo put the reason into words. For a
// remittance, detalhe fills fields peculiar to this bank. registraBanco041 joins the hooks and the
// boleto lambdas in one RegraDeBanco and registers it. The hooks keep no results of their own:
// they write into the title, record or collection they are given.
const std::map<qint64, const char *> kOcorrencias = {
    {2, "02 - Confirmação da entrada"},
    {3, "03 - Entrada rejeitada"},
    {6, "06 - Liquidação normal"},
    {7, "07 - Liquidação parcial"},
    {8, "08 - Baixa por pagamento, liquidação pelo saldo"},
    {9, "09 - Devolução automática"},
    {10, "10 - Baixado conforme instruções"},
    {11, "11 - Arquivo levantamento"},
    {12, "12 - Concessão de abatimento"},
    {13, "13 - Cancelamento de abatimento"},
    {14, "14 - Vencimento alterado"},
    {15, "15 - Pagamento em cartório"},
    {16, "16 - Alteração de dados"},
    {18, "18 - Alteração de instruções "},
    {19, "19 - Confirmação de instrução protesto"},
    {20, "20 - Confirmação de instrução para sustar protesto"},
    {21, "21 - Aguardando autorização para protesto por edital"},
    {22, "22 - Protesto sustado por alteração de vencimento e prazo de cartório"},
    {23, "23 - Confirmação da entrada em cartório"},
    {25, "25 - Devolução, Liquidado anteriormente"},
    {26, "26 - Devolvido pelo cartório - erro de informação"},
    {30, "30 - Cobrança a creditar (liquidação em trânsito)."},
    {31, "31 - Título em trânsito pago em cartório."},
    {33, "33 - Reembolso e devolução."},
    {40, "40 - Baixa de títulos protestados."},
    {41, "41 - Despesa de aponte."},
    {42, "42 - Alteração de título."},
    {43, "43 - Relação de títulos."},
    {44, "44 - Manutenção mensal."},
    {45, "45 - Sustação de cartório e envio de título à cartório."},
};

// Reasons for occurrence 03, a refused entry. The tables must stay apart because the same number
// changes meaning with the occurrence: 33 is an invalid rebate here and a blocked cedente in
// kMotivosB.
const std::map<qint64, const char *> kMotivosA = {
    {1, "01 - Código do banco inválido"},
    {2, "02 – Agência/Conta/Número de controle – inválido cobrança partilhada"},
    {4, "04 - Código do movimento não permitido para a carteira"},
    {5, "05 - Código do movimento inválido"},
    {8, "08 - Nosso número inválido"},
    {9, "09 - Nosso número duplicado"},
    {10, "10 - Carteira inválida"},
    {15, "15 - Características da cobrança incompatíveis"},
    {16, "16 - Data de vencimento inválida:"},
    {17, "17 - Data de vencimento anterior a data de emissão"},
    {18, "18 - Vencimento fora do prazo de operação"},
    {20, "20 - Valor do título inválido (não numérico)"},
    {21, "21 - Espécie do título inválida (arquivo de registro)"},
    {23, "23 - Aceite inválido - verifica conteúdo válido"},
    {24, "24 - Data de emissão inválida - verifica se a data é numérica e se está no formato válido"},
    {25, "25 - Data de emissão posterior a data de processamento"},
    {26, "26 - Código de juros de mora inválido"},
    {27, "27 - Valor/taxa de juros de mora inválido"},
    {28, "28 - Código do desconto inválido"},
    {29, "29 - Valor do desconto maior ou igual ao valor do título"},
    {30, "30 - Desconto a conceder não confere:"},
    {32, "32 - Valor do IOF inválido:"},
    {33, "33 - Valor do abatimento inválido"},
    {34, "34 - Valor do abatimento maior ou igual ao valor do título"},
    {37, "37 - Código para protesto inválido - rejeita o título se o campo for diferente de branco, 0, 1 ou 3"},
    {38, "38 - Prazo para protesto inválido - se o código for '1' verifica se o campo é numérico"},
    {39, "39 - Pedido de protesto não permitido para o título - não permite protesto para as carteiras R, S e N"},
    {40, "40 - Título com ordem de protesto emitida (para retorno de alteração)"},
    {41, "41 - Pedido de cancelamento/sustação de protesto inválido"},
    {42, "42 - Código para baixa/devolução ou instrução inválido - verifica se o código é branco, 0, 1 ou 2"},
    {43, "43 - Prazo para baixa/devolução inválido - se o código é '1' verifica se o campo prazo é numérico"},
    {44, "44 - Código da moeda inválido"},
    {45, "45 - Nome do sacado inválido ou alteração do sacado não permitida"},
    {46, "46 - Tipo/número de inscrição do sacado inválido"},
    {47, "47 - Endereço não informado ou alteração de endereço não permitida"},
    {48, "48 - CEP inválido ou alteração de CEP não permitida"},
    {49, "49 - CEP sem praça de cobrança ou alteração de cidade não permitida"},
    {50, "50 - CEP referente a um Banco Correspondente"},
    {52, "52 - Unidade de Federação inválida ou alteração de UF não permitida"},
    {53, "53 - Tipo/Número de inscrição do Sacador/Avalista inválido"},
    {54, "54 - Sacador/Avalista não informado - para espécie AD o nome do Sacador é obrigatório"},
    {57, "57 - Código da multa inválido"},
    {58, "58 - Data da multa inválida"},
    {59, "59 - Valor/percentual da multa inválido"},
    {60, "60 - Movimento para título não cadastrado - alteração ou devolução"},
    {62, "62 - Tipo de impressão inválido - Segmento 3S"},
    {63, "63 - Entrada para título já cadastrado"},
    {79, "79 - Data de juros de mora inválido - valida data ou prazo na instrução de juros"},
    {80, "80 - Data do desconto inválida - valida data ou prazo da instrução de desconto"},
    {86, "86 - Seu número inválido (para retorno de alteração)"},
};

// Reasons for occurrence 02, a confirmed entry, which concern the rateio. Key 0 is a real entry
// here: reason "00" says that the rateio was accepted, so zero can't be taken to mean that no
// reason was given.
const std::map<qint64, const char *> kMotivosB = {
    {0, "00 - Remessa para rateio aceita, título aguardando rateio"},
    {1, "01 – Código do cedente do beneficiário inválido"},
    {2, "02 - Remessa rateio rejeitada, posição 105 diferente de \"R\" e acompanha tipo 3"},
    {3, "03 - Remessa rateio rejeitada, posição 105 igual a \"R\" e não acompanha tipo 3"},
    {4, "04 - Remessa rateio rejeitada, posição 105 diferente de \"R\" ou branco"},
    {5, "05 – Cedente beneficiário inativo para rateio"},
    {6, "06 - Cedente inativo para rateio"},
    {8, "08 - Código de cálculo de rateio diferente de 1 ou 2"},
    {11, "11 - Valor rateio informado não numérico"},
    {12, "12 - Percentual de rateio informado não numérico"},
    {13, "13 - Tipo de valor informado diferente de 1 ou 2"},
    {20, "20 - Nome de beneficiário não informado"},
    {21, "21 – Quantidade de beneficiários excedeu 90"},
    {24, "24 - Código cálculo 1 (valor cobrado) e beneficiário não informado em percentual"},
    {25, "25 - Beneficiários com códigos de cálculo de rateio diferentes"},
    {26, "26 - Beneficiários informados em percentual e outros em valor"},
    {27, "27 - Somatória dos valores dos beneficiários excedeu valor do título"},
    {28, "28 - Somatória dos percentuais dos beneficiários excedeu 100%"},
    {32, "32 - Cedente beneficiário bloqueado para rateio"},
    {33, "33 - Cedente bloqueado para rateio"},
    {44, "44 - Título já cadastrado para rateio"},
    {45, "45 - Número do título inválido"},
    {46, "46 – Código do cedente inválido"},
};

// Shared by occurrences 06 and 15, so a change made for ordinary liquidations also changes the
// text for payments at the cartório.
const std::map<qint64, const char *> kMotivosC = {
    {38, "38 - Rateio efetuado, beneficiário aguardando crédito"},
    {39, "39 - Rateio efetuado, beneficiário já creditado"},
    {40, "40 - Rateio não efetuado, conta débito cedente bloqueada"},
    {41, "41 - Rateio não efetuado, conta beneficiário encerrada"},
    {42, "42 - Rateio não efetuado, código cálculo 2 ( valor registro) e valor pago menor"},
    {43, "43 - Ocorrência não possui rateio"},
};

// Reasons for occurrence 68. Reason 43 has the same text here, in kMotivosC, in kMotivosE and in
// the table for 09 and 10, so a new wording has to be made in each of them.
const std::map<qint64, const char *> kMotivosD = {
    {29, "29 - Efetuado acerto no rateio"},
    {30, "30 - Acerto no rateio rejeitado, Cedente Beneficiário não participante"},
    {31, "31 - Acerto no rateio rejeitado, Cedente não participante"},
    {34, "34 - Acerto de rateio rejeitado, Título não registrado na cobrança"},
    {35, "35 - Título não cadastrado para rateio, efetuada a inclusão"},
    {43, "43 - Ocorrência não possui rateio"},
    {48, "48 - Acerto rejeitado, Título já rateado ou baixado"},
};

// Reasons for occurrence 69. Several numbers also stand in kMotivosB with nearly the same words,
// but 36, 47, 49 and 50 belong to the cancelling of a rateio and have no entry there.
const std::map<qint64, const char *> kMotivosE = {
    {4, "04 - Remessa rateio rejeitado, posição 105 diferente de \"R\" ou branco"},
    {5, "05 - Cedente Beneficiário inativo para rateio"},
    {6, "06 - Cedente inativo para rateio"},
    {32, "32 - Cedente Beneficiário bloqueado para rateio"},
    {33, "33 - Cedente bloqueado para rateio"},
    {36, "36 - Cancelamento de rateio efetuado"},
    {43, "43 - Ocorrência não possui rateio"},
    {45, "45 - Número do Título inválido"},
    {46, "46 – Código do Cedente inválido"},
    {47, "47 - Cancelamento de rateio rejeitado, Título não registrado na cobrança"},
    {49, "49 - Cancelamento rejeitado, Título não registrado no rateio"},
    {50, "50 - Cancelamento rejeitado, Título já rateado"},
};

// Reduces the bank's codes to the system's occurrences, several codes sharing one value: 15 and 31
// both become a liquidation at the cartório. Each key of kOcorrencias has a case here; a code
// added to that table alone would have its text but be classed as toRetornoOutrasOcorrencias.
O ocorrencia(qint64 codigo)
{
    switch (codigo) {
    case 2: return O::toRetornoRegistroConfirmado;
    case 3: return O::toRetornoRegistroRecusado;
    case 6: return O::toRetornoLiquidado;
    // A partial liquidation (7) and one by the balance (8) count as a baixa, like 10; code 6 is
    // the one that gives toRetornoLiquidado.
    case 7: case 8: case 10: return O::toRetornoBaixado;
    case 9: return O::toRetornoDevolucaoAutomatica;
    case 11: return O::toRetornoArquivoLevantamento;
    case 12: return O::toRetornoAbatimentoConcedido;
    case 13: return O::toRetornoAbatimentoCancelado;
    case 14: return O::toRetornoVencimentoAlterado;
    case 15: case 31: return O::toRetornoLiquidadoEmCartorio;
    case 16: case 18: case 42: return O::toRetornoDadosAlterados;
    case 19: return O::toRetornoRecebimentoInstrucaoProtestar;
    case 20: return O::toRetornoRecebimentoInstrucaoSustarProtesto;
    case 21: return O::toRetornoAguardoAutorizacaoProtestoEdital;
    // 45 joins 22 because its text also reports a protest being withdrawn from the cartório.
    case 22: case 45: return O::toRetornoProtestoSustado;
    case 23: return O::toRetornoEncaminhadoACartorio;
    case 25: return O::toRetornoDevolucaoLiquidadoAntes;
    case 26: return O::toRetornoDevolucaoCartorioErroInformacao;
    case 30: return O::toRetornoCobrancaACreditar;
    case 33: return O::toRetornoReembolsoDevolucao;
    case 40: return O::toRetornoProtestadoEBaixado;
    case 41: return O::toRetornoDespesaAponte;
    case 43: return O::toRetornoRelacaoTitulos;
    case 44: return O::toRetornoDebitoTarifas;
    // Codes such as 24, 68 and 69 end here, although verificaMotivo has reason tables for them:
    // the class of an occurrence and the text of its reason are found independently.
    default: return O::toRetornoOutrasOcorrencias;
    }
}

QString verificaOcorrencia(const QString &codigo, TLayoutArquivo layout)
{
    return textoDoCodigo400(kOcorrencias, codigo, layout);
}

// The occurrence (as text) chooses among the five tables; a reason its table lacks is empty,
// and an occurrence without a table gives the reason and "-Outros motivos".
QString verificaMotivo(const QString &ocorrencia, const QString &motivo, TLayoutArquivo layout)
{
    // Tested before the tables are searched, so that a reason ruled out by the layout comes back
    // empty and does not reach the "-Outros motivos" ending.
    if (semTextoNoLayout400(motivo, layout))
        return {};
    // Static, so these two small maps are built once, on the first call, and the pointers to them
    // in tabelas stay valid.
    static const std::map<qint64, const char *> kMotivos24 = {{7, "07 - Título rejeitado na cobrança"}};
    static const std::map<qint64, const char *> kMotivosDeBaixa = {
        {37, "37 - Cancelamento de rateio por motivo de baixa comandada"}, {43, "43 - Ocorrência não possui rateio"}};
    // Pairs each occurrence with its table by address, so no map is copied. Reason 45 shows why
    // the pairing matters: under "03" it is an invalid sacado name, under "69" an invalid title
    // number.
    const std::pair<const char *, const std::map<qint64, const char *> *> tabelas[] = {
        {"03", &kMotivosA}, {"02", &kMotivosB}, {"68", &kMotivosD}, {"24", &kMotivos24}, {"06", &kMotivosC},
        {"15", &kMotivosC}, {"09", &kMotivosDeBaixa}, {"10", &kMotivosDeBaixa}, {"69", &kMotivosE}};
    // The comparison is between texts, so the occurrence needs its leading zero: "06" with reason
    // "39" finds "39 - Rateio efetuado, beneficiário já creditado", while "6" would match no
    // table.
    for (const auto &[codigo, tabela] : tabelas)
        if (ocorrencia == QLatin1String(codigo))
            return textoDoCodigo(*tabela, motivo);
    // Occurrence "16" has no table, so its reason "27" becomes "27-Outros motivos".
    return motivo + QStringLiteral("-Outros motivos");
}

// A portfolio other than "1" or "3" and a short instruction pair write blanks, so that every
// detail keeps its 400 characters.
void detalhe(RegistroDeBanco &r, const TbolTitulo &t)
{
    // A reference into the title, not a copy. The parts are joined with fixed blanks, so an empty
    // Numero leaves two blanks between street and district.
    const TbolEndereco &e = t.Sacado.Endereco;
    const QString carteira = Formatar(t.Carteira, 1, false, u' ');
    // SeuNumero loses its first two characters and keeps at most the next eight: "AB12345678"
    // gives "12345678". OcorrenciaOriginal is cut into two instructions of two characters: "0918"
    // gives "09" and "18", while "09" alone leaves the second one empty.
    r.set(u"SeuNumeroCurto", t.SeuNumero.mid(2, 8))
        .set(u"PrimeiraInstrucao", t.OcorrenciaOriginal.left(2))
        .set(u"SegundaInstrucao", t.OcorrenciaOriginal.mid(2, 2))
        .set(u"EnderecoComBairro", e.Rua + u' ' + e.Numero + u' ' + e.Bairro)
        .set(u"CodigoDaCarteira", carteira == QLatin1String("3") ? "03" : "");
}

// The file number only when 390-398 are not all zeros; else 0.
void leCabecalho(const text::ParsedRecord &h, TbolCobranca &c)
{
    c.DataArquivo = Data::de(h.date(u"DataArquivo"));
    // Cleared first, so that a collection object used for an earlier file does not keep that
    // file's number when this header has none.
    c.NumeroArquivo = 0;
    // The test is on the characters, not on a value: nine zeros skip the reading, whereas a field
    // of blanks is different text and still goes to integer().
    if (h.text(u"ZerosDoNumero") != QString(9, u'0'))
        c.NumeroArquivo = qint32(h.integer(u"NumeroArquivo"));
}

// Adds what is particular to this bank to a title read from a return. OcorrenciaOriginal must
// already hold the two-digit occurrence when this runs, because verificaMotivo chooses its table
// by that text.
void leDetalhe(const text::ParsedRecord &d, TbolTitulo &t)
{
    // The number from the record decides whether a reason is taken at all. For occurrences not
    // listed, such as 12 or 14, both reason fields of the title are left as they were. 16 and 18
    // are listed without having a table, so their reasons get the general ending.
    switch (d.integer(u"CodigoOcorrencia")) {
    case 2: case 3: case 6: case 9: case 10: case 15: case 16: case 18: case 24: case 68: case 69:
        t.MotivoRejeicaoComando = d.text(u"MotivoLido");
        t.DescricaoMotivoRejeicaoComando =
            verificaMotivo(t.OcorrenciaOriginal, t.MotivoRejeicaoComando, TLayoutArquivo::laCNAB400);
        break;
    default: break;
    }
    // Outside the switch, so the credit date is set for occurrences without a reason too.
    t.DataCredito = creditoLido(d);
}

// With no command table and no kind table, the two defaults serve for whatever the title holds: a
// request for a baixa goes out as "01" just as a registration does, and every document kind as
// "08".
const Remessa400 kRemessa{"041", "BANRISUL", nullptr, "01", nullptr, "08", detalhe};
// The lambda fixes the layout because this hook receives just the code, while verificaOcorrencia
// also wants a layout. The null stands where bank 320 gives its rejection texts; here leDetalhe
// writes the description itself, since its wording depends on the occurrence as well as on the
// reason.
const Retorno400 kRetorno{"041", "BANRISUL", ocorrencia,
                          [](const QString &c) { return verificaOcorrencia(c, TLayoutArquivo::laCNAB400); }, nullptr,
                          leDetalhe, " não é um arquivo de retorno de cobrança com layout CNAB400", leCabecalho, 3};

}  // namespace banco041

// Uses the same table and the same switch as the CNAB 400 return, so a code added to both is
// reflected here without a further list to maintain.
QList<OcorrenciaDeRetorno> ocorrenciasDeRetorno041()
{
    return ocorrenciasDaTabela(banco041::kOcorrencias, banco041::ocorrencia);
}

void registraBanco041()
{
    // The fields are filled by position: the check digit, the free field, the printed fields and
    // the table of kinds. A lambda moved to another place would take on another role or fail to
    // compile.
    RegraDeBanco regra{"041", "BANRISUL", true, dv041,
                   [](T t) {
                       Digitos d;
                       // "21", agency 3, cedente 7 and number 10 make 22 digits. Dropping the last
                       // two leaves 20, "041" brings them to 23, and the double digit over those
                       // 23 completes the 25. A number 0123456789 thus enters the barcode as
                       // 01234567.
                       d.junta("21").ag(t, 3).ced(t, 7).nn(t, 10);
                       // the first eight of the ten
                       const QString x = d.view().chopped(2).toString() + QLatin1String("041");
                       return x + digitoDuplo(x);
                   },
                   [](T t, QString &a, QString &n, QString &c) {
                       // The digit of the cedente is trimmed, so a blank one leaves the text
                       // ending in the dash.
                       a = z(pAg(t), 3) + u'/' + z(pCed(t), 7) + u'-' + pDced(t).trimmed();
                       n = z(t.NossoNumero, 10) + u'.' + dv041(t);
                       c = esq(t.Carteira, 2);
                   },
                   TabelaDeEspecies::A, nullptr,
                   // Published for callers outside the system; nothing here calls it.
                   [](T t) {
                       QString n = nn(t, 10);
                       return Mod11Ajustado(n, 9, false);
                   }};
    // the bloqueto screen's digits of the number it records and shows: the first eight of NossoNumero (10)
    regra.digitoDuplo = [](T t) { return digitoDuplo(nn(t, 8)); };
    // The first two layouts are the CNAB 240 ones, which come from the included headers; the last
    // two are the CNAB 400 ones defined above.
    arquivosCNAB(regra, &kRemessa041, &kRetorno041, &banco041::kRemessa, &banco041::kRetorno);
    // The rule is moved away here, so anything that sets a part of it has to come before this
    // line.
    registraRegra(std::move(regra));
}

}  // namespace cv::collection
