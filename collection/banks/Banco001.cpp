// Bank 001, BANCO DO BRASIL: its boleto rules, its CNAB 240 remittance and its CNAB 400 files.
#include "collection/banks/Arquivos400.h"
#include "collection/banks/CamposDosBancos.h"
#include "collection/banks/OcorrenciasDeRetorno.h"
#include "collection/banks/RegistroDeBanco.h"

namespace cv::collection {

using namespace bancos;

namespace banco001 {

using O = TTipoOcorrencia;

// The commands this bank accepts in a CNAB 400 remittance. A title whose TipoOcorrencia is not a
// key here is refused, because kRemessa gives no fallback code; toRemessaProtestar, for example,
// writes "09". Adding a command therefore takes only a new entry.
const CodigosDeComando kComandos = {
    {O::toRemessaRegistrar, "01"},          {O::toRemessaBaixar, "02"},
    {O::toRemessaDebitarEmConta, "03"},     {O::toRemessaConcederAbatimento, "04"},
    {O::toRemessaCancelarAbatimento, "05"}, {O::toRemessaAlterarVencimento, "06"},
    {O::toRemessaAlterarNumeroControle, "07"}, {O::toRemessaProtestar, "09"},
    {O::toRemessaCancelarInstrucaoProtesto, "10"}, {O::toRemessaDispensarJuros, "11"},
    {O::toRemessaAlterarNomeEnderecoSacado, "12"}};

// Keys are numbers, so the file's "06" finds entry 6, and the text repeats the code in two digits
// for display. The same codes appear in the switch of ocorrencia below. Keep the two in step: a
// code only in the switch gets a type without a text, and one only here gets a text with the
// general type.
const std::map<qint64, const char *> kOcorrencias = {
    {2, "02-Confirmação de Entrada de Título"},
    {3, "03-Comando recusado"},
    {5, "05-Liquidado sem registro"},
    {6, "06-Liquidação Normal"},
    {7, "07-Liquidação por Conta"},
    {8, "08-Liquidação por Saldo"},
    {9, "09-Baixa de Título"},
    {10, "10-Baixa Solicitada"},
    {11, "11-Titulos em Ser"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Alteração de Vencimento do Titulo"},
    {15, "15-Liquidação em Cartório"},
    {19, "19-Confirmação de recebimento de instruções para protesto"},
    {20, "20-Débito em Conta"},
    {21, "21-Alteração do Nome do Sacado"},
    {22, "22-Alteração do Endereço do Sacado"},
    {23, "23-Indicação de encaminhamento a cartório"},
    {24, "24-Sustar Protesto"},
    {25, "25-Dispensar Juros"},
    {28, "28-Manutenção de titulo vencido"},
    {72, "72-Alteração de tipo de cobrança"},
    {96, "96-Despesas de Protesto"},
    {97, "97-Despesas de Sustação de Protesto"},
    {98, "98-Débito de Custas Antecipadas"},
};

// As the bank's table writes them, "22" without its hyphen included.
const std::map<qint64, const char *> kMotivos = {
    {1, "01-Identificação inválida"},
    {2, "02-Variação da carteira inválida"},
    {3, "03-Valor dos juros por um dia inválido"},
    {4, "04-Valor do desconto inválido"},
    {5, "05-Espécie de título inválida para carteira"},
    {6, "06-Espécie de valor variável inválido"},
    {7, "07-Prefixo da agência usuária inválido"},
    {8, "08-Valor do título/apólice inválido"},
    {9, "09-Data de vencimento inválida"},
    {10, "10-Fora do prazo"},
    {11, "11-Inexistência de margem para desconto"},
    {12, "12-O Banco não tem agência na praça do sacado"},
    {13, "13-Razões cadastrais"},
    {14, "14-Sacado interligado com o sacador"},
    {15, "15-Título sacado contra orgão do Poder Público"},
    {16, "16-Título preenchido de forma irregular"},
    {17, "17-Título rasurado"},
    {18, "18-Endereço do sacado não localizado ou incompleto"},
    {19, "19-Código do cedente inválido"},
    {20, "20-Nome/endereco do cliente não informado /ECT/"},
    {21, "21-Carteira inválida"},
    {22, "22Quantidade de valor variável inválida"},
    {23, "23-Faixa nosso número excedida"},
    {24, "24-Valor do abatimento inválido"},
    {25, "25-Novo número do título dado pelo cedente inválido"},
    {26, "26-Valor do IOF de seguro inválido"},
    {27, "27-Nome do sacado/cedente inválido ou não informado"},
    {28, "28-Data do novo vencimento inválida"},
    {29, "29-Endereco não informado"},
    {30, "30-Registro de título já liquidado"},
    {31, "31-Numero do bordero inválido"},
    {32, "32-Nome da pessoa autorizada inválido"},
    {33, "33-Nosso número já existente"},
    {34, "34-Numero da prestação do contrato inválido"},
    {35, "35-Percentual de desconto inválido"},
    {36, "36-Dias para fichamento de protesto inválido"},
    {37, "37-Data de emissão do título inválida"},
    {38, "38-Data do vencimento anterior a data da emissão do título"},
    {39, "39-Comando de alteração indevido para a carteira"},
    {40, "40-Tipo de moeda inválido"},
    {41, "41-Abatimento não permitido"},
    {42, "42-CEP do sacado inválido /ECT/"},
    {43, "43-Codigo de unidade variavel incompativel com a data emissão do título"},
    {44, "44-Dados para debito ao sacado inválidos"},
    {45, "45-Carteira"},
    {46, "46-Convenio encerrado"},
    {47, "47-Título tem valor diverso do informado"},
    {48, "48-Motivo de baixa inválido para a carteira"},
    {49, "49-Abatimento a cancelar não consta do título"},
    {50, "50-Comando incompativel com a carteira"},
    {51, "51-Codigo do convenente inválido"},
    {52, "52-Abatimento igual ou maior que o valor do título"},
    {53, "53-Título já se encontra situação pretendida"},
    {54, "54-Título fora do prazo admitido para a conta 1"},
    {55, "55-Novo vencimento fora dos limites da carteira"},
    {56, "56-Título não pertence ao convenente"},
    {57, "57-Variação incompativel com a carteira"},
    {58, "58-Impossivel a transferencia para a carteira indicada"},
    {59, "59-Título vencido em transferencia para a carteira 51"},
    {60, "60-Título com prazo superior a 179 dias em transferencia para carteira 51"},
    {61, "61-Título já foi fichado para protesto"},
    {62, "62-Alteração da situação de debito inválida para o codigo de responsabilidade"},
    {63, "63-DV do nosso número inválido"},
    {64, "64-Título não passivel de debito/baixa - situação anormal"},
    {65, "65-Título com ordem de não protestar-não pode ser encaminhado a cartorio"},
    {66, "66-Título/carne rejeitado"},
    {80, "80-Nosso número inválido"},
    {81, "81-Data para concessão do desconto inválida"},
    {82, "82-CEP do sacado inválido"},
    {83, "83-Carteira/variação não localizada no cedente"},
    {84, "84-Título não localizado na existencia"},
    {99, "99-Outros motivos"},
};

// The bank's own codes, each to the member its text names: the other banks' CNAB 400 table
// would list a liquidation as changed data and an entry as a write-off.
TTipoOcorrencia ocorrencia(qint64 codigo)
{
    // The result sets the title's type, while kOcorrencias gives its text from the same code.
    // Codes that share a type thus stay distinguishable: 6 and 8 are both liquidated, but their
    // texts differ.
    switch (codigo) {
    case 2: return O::toRetornoRegistroConfirmado;
    // The command was refused, which is a different member from the refused registration that the
    // shared table gives for 99.
    case 3: return O::toRetornoComandoRecusado;
    case 5: return O::toRetornoLiquidadoSemRegistro;
    case 6: case 8: return O::toRetornoLiquidado;
    // Kept apart from 6 and 8, so code that looks only for toRetornoLiquidado does not see this
    // one.
    case 7: return O::toRetornoLiquidadoPorConta;
    case 9: return O::toRetornoBaixado;
    // Separate from 9 so that a write-off asked for by the payee can be told from the others.
    case 10: return O::toRetornoBaixaPedidoCedente;
    case 11: return O::toRetornoTituloEmSer;
    case 12: return O::toRetornoAbatimentoConcedido;
    case 13: return O::toRetornoAbatimentoCancelado;
    case 14: return O::toRetornoVencimentoAlterado;
    case 15: return O::toRetornoLiquidadoEmCartorio;
    case 19: return O::toRetornoRecebimentoInstrucaoProtestar;
    case 20: return O::toRetornoDebitoEmConta;
    case 21: return O::toRetornoNomeSacadoAlterado;
    case 22: return O::toRetornoEnderecoSacadoAlterado;
    case 23: return O::toRetornoEncaminhadoACartorio;
    case 24: return O::toRetornoProtestoSustado;
    case 25: return O::toRetornoJurosDispensados;
    case 28: return O::toRetornoManutencaoTituloVencido;
    case 72: return O::toRetornoTipoCobrancaAlterado;
    case 96: return O::toRetornoDespesasProtesto;
    case 97: return O::toRetornoDespesasSustacaoProtesto;
    // The text speaks of advance costs, but the type is the general debit of fees, so the exact
    // wording survives only in the description.
    case 98: return O::toRetornoDebitoTarifas;
    // Code 16, for instance, ends here and also has no entry in kOcorrencias, so the title keeps
    // its original code with an empty description.
    default: return O::toRetornoOutrasOcorrencias;
    }
}

// Joins payee code, a fixed "00" and the title number into one field, as the table alone cannot
// concatenate values. "1234567" and "0000000042" give "1234567" followed by "000000000042", 19
// characters. Nothing is padded here, so a shorter code or number moves the boundary between the
// parts.
void detalhe(RegistroDeBanco &r, const TbolTitulo &t)
{
    r.set(u"CedenteENossoNumero", t.Cedente.CodigoCedente + QStringLiteral("00") + t.NossoNumero);
}

// Values go by position in Remessa400. The first nullptr refuses a title without a command; the
// second means no kind table, so every title is written with kind "01" whatever its
// EspecieDocumento. With no message hook each title takes one line, and with no soEsteLayout the
// frame itself does not question the collection's layout.
const Remessa400 kRemessa{"001", "BANCO DO BRASIL", &kComandos, nullptr, nullptr, "01", detalhe};
// The lambdas capture nothing, which lets them convert to the plain function pointers of
// Retorno400. They call textoDoCodigo directly: the frame has already established the layout, and
// "00" finds no entry in either list, so it gives an empty text anyway.
const Retorno400 kRetorno{"001", "BANCO DO BRASIL", ocorrencia,
                          [](const QString &c) { return textoDoCodigo(kOcorrencias, c); },
                          [](const QString &c) { return textoDoCodigo(kMotivos, c); }};

}  // namespace banco001

// Hands over the text table together with the switch, so the list of occurrences comes from the
// same data the return reader uses and needs no separate upkeep.
QList<OcorrenciaDeRetorno> ocorrenciasDeRetorno001()
{
    return ocorrenciasDaTabela(banco001::kOcorrencias, banco001::ocorrencia);
}

// The order matters: the rule is filled, arquivosCNAB adds its file functions, and only then is it
// moved into the registry. Anything set on regra after the move would not reach the registered
// rule.
void registraBanco001()
{
    RegraDeBanco regra{"001", "BANCO DO BRASIL", true, dv001,
                   [](T t) { return Digitos().ced(t, 7).nn(t, 10).esq(t.Carteira, 2).texto(); },
                   [](T t, QString &a, QString &n, QString &c) {
                       // The three QString references are outputs, and the lambda returns nothing.
                       // This one is three parts joined by dots.
                       a = z(pAg(t), 4) + u'.' + z(pCed(t), 11) + u'.' + pDced(t);
                       // Uses the same dv001 that the rule holds as its own function, so a change
                       // there reaches this text too.
                       n = z(t.NossoNumero, 11) + u'.' + dv001(t);
                       c = esq(t.Carteira, 2);
                   },
                   TabelaDeEspecies::kSemEspecie};
    // The null stands for the CNAB 240 return: this bank has no row for it, so such a file gives
    // no titles. Both remittance rows are present and soCnab400 keeps its default false, so the
    // collection's layout chooses between kRemessa001 and the CNAB 400 row.
    arquivosCNAB(regra, &kRemessa001, nullptr, &banco001::kRemessa, &banco001::kRetorno);
    registraRegra(std::move(regra));
}

}  // namespace cv::collection
