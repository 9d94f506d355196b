// Bank 320, BICBANCO: its boleto rules and its CNAB 400 files.
#include "collection/banks/Arquivos400.h"
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

namespace banco320 {

using O = TTipoOcorrencia;
using E = TEspecieDocumento;

// Sets up bank 320 for boletos and for CNAB 400 files in both directions. On the way out, the
// first two tables turn the title's command and kind into the bank's codes. On the way back,
// ocorrencia classifies the code, while kOcorrencias and kRejeicoes supply the texts.
// registraBanco320 puts the two layouts into the rule and registers it.
const CodigosDeComando kComandos = {
    {O::toRemessaRegistrar, "01"},          {O::toRemessaBaixar, "02"},
    {O::toRemessaConcederAbatimento, "04"}, {O::toRemessaCancelarAbatimento, "05"},
    {O::toRemessaAlterarVencimento, "06"},  {O::toRemessaProtestar, "09"},
    {O::toRemessaDispensarJuros, "11"}};
// Any other kind is written as the bank's "other" code.
const CodigosDeEspecie kEspecies = {{E::edDuplicataMercantil, "01"}, {E::edNotaPromissoria, "02"},
                                    {E::edRecibo, "05"},             {E::edLetraCambio, "10"},
                                    {E::edDuplicataServico, "11"}};

// Each key here also has a case in ocorrencia; the two must be changed together, or a code would
// have a text without a class of its own, or the reverse.
const std::map<qint64, const char *> kOcorrencias = {
    {2, "02-ENTRADA CONFIRMADA"},
    {3, "03-ENTRADA REJEITADA"},
    {4, "04-TRANSFERÊNCIA DE CARTEIRA - ENTRADA"},
    {5, "05-TRANSFERÊNCIA DE CARTEIRA - BAIXA"},
    {6, "06-LIQUIDAÇÃO NORMAL"},
    {7, "07-LIQUIDAÇÃO POR CONTA"},
    {8, "08-LIQUIDAÇÃO POR SALDO"},
    {9, "09-BAIXADO AUTOMATICAMENTE"},
    {10, "10-BAIXADO CONFORME INSTRUÇÕES"},
    {11, "11-EM SER (POSIÇÃO EM ABERTO)"},
    {12, "12-ABATIMENTO CONCEDIDO"},
    {13, "13-ABATIMENTO CANCELADO"},
    {14, "14-VENCIMENTO ALTERADO"},
    {15, "15-LIQUIDAÇÃO EM CARTÓRIO"},
    {16, "16-DEVOLUÇÃO DO CARTÓRIO"},
    {17, "17-CONFIRMAÇÃO ENVIO P/ CARTÓRIO"},
    {18, "18-TÍTULO NÃO PROCESSADO"},
    {19, "19-BAIXA POR CRÉDITO MANUAL"},
};

// Reasons for a rejection, numbered apart from the occurrences: 15 is a wrong check digit here and
// a liquidation at the cartório above.
const std::map<qint64, const char *> kRejeicoes = {
    {8, "08-Vencimento não válido"},
    {12, "12-Ocorrência não cadastrada"},
    {13, "13-Cep não cadastrado - não atendido"},
    {14, "14-Agência cobradora não permitida"},
    {15, "15-Erro digito nosso número"},
    {16, "16-Título vencido"},
};

// The bank's own codes, each to the member its text names (the other banks' CNAB 400 table
// would list a liquidation as changed data).
TTipoOcorrencia ocorrencia(qint64 codigo)
{
    switch (codigo) {
    case 2: return O::toRetornoRegistroConfirmado;
    case 3: return O::toRetornoRegistroRecusado;
    case 18: return O::toRetornoComandoRecusado;
    case 4: return O::toRetornoTransferenciaCarteiraEntrada;
    case 5: return O::toRetornoTransferenciaCarteiraBaixa;
    // 8 settles the balance and counts as a full liquidation, while 7, a payment on account, keeps
    // a value of its own. Bank 041 files its own 7 and 8 under baixa, so the two switches can't be
    // shared.
    case 6: case 8: case 19: return O::toRetornoLiquidado;
    case 7: return O::toRetornoLiquidadoPorConta;
    case 9: case 10: return O::toRetornoBaixado;
    case 11: return O::toRetornoTituloEmSer;
    case 12: return O::toRetornoAbatimentoConcedido;
    case 13: return O::toRetornoAbatimentoCancelado;
    case 14: return O::toRetornoVencimentoAlterado;
    case 15: return O::toRetornoLiquidadoEmCartorio;
    case 16: return O::toRetornoRetiradoDeCartorio;
    case 17: return O::toRetornoEncaminhadoACartorio;
    default: return O::toRetornoOutrasOcorrencias;
    }
}

// A kind outside kEspecies goes out as "99"; the null gives commands no such default.
const Remessa400 kRemessa{"320", "BICBANCO", &kComandos, nullptr, &kEspecies, "99"};
// The lambdas need no capture because both tables live at namespace scope.
const Retorno400 kRetorno{"320", "BICBANCO", ocorrencia, [](const QString &c) { return textoDoCodigo(kOcorrencias, c); },
                          [](const QString &c) { return textoDoCodigo(kRejeicoes, c); }};

}  // namespace banco320

void registraBanco320()
{
    RegraDeBanco regra{"320", "BICBANCO", true, dv14, campoLivre320, textos320, TabelaDeEspecies::kSemEspecie};
    // A CNAB 240 return is recognised and yields no title.
    arquivosCNAB(regra, nullptr, nullptr, &banco320::kRemessa, &banco320::kRetorno, true);
    // Comes last because the move gives the rule away, with the file layouts already in it.
    registraRegra(std::move(regra));
}

}  // namespace cv::collection
