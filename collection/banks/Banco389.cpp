// Bank 389, Banco Mercantil Brasil: its boleto rules and its CNAB 400 files.
#include "collection/banks/Arquivos400.h"
#include "collection/banks/CamposDosBancos.h"
#include "collection/banks/OcorrenciasDeRetorno.h"
#include "collection/banks/RegistroDeBanco.h"
#include "collection/engine/Titulo.h"
#include "platform/text/FixedWidth.h"

namespace cv::collection {

using namespace bancos;

namespace banco389 {

using O = TTipoOcorrencia;
using E = TEspecieDocumento;

// Holds the bank's code tables and the rule that puts them to use. A return record's occurrence
// and reason numbers are looked up in the maps here, once for a text and, for occurrences, once
// more for the type the program works with. The constants kRemessa and kRetorno bundle those
// lookups with the bank's own field hooks for the shared CNAB 400 routines. registraBanco389
// builds the rule, attaches both constants, sets the two text functions and only then moves the
// rule into the registry, so nothing may be added to it afterwards.
const std::map<qint64, const char *> kOcorrencias = {
    {2, "02-Entrada confirmada"},
    {3, "03-Entrada rejeitada"},
    {4, "04-Transferência de contrato"},
    {6, "06-Liquidado"},
    {9, "09-Baixa Automática"},
    {10, "10-Baixa pedido do cedente"},
    {12, "12-Abatimento/Desconto concedido"},
    {13, "13-Abatimento/Desconto cancelado"},
    {14, "14-Alteração de vencimento"},
    {15, "15-Liquidado em cartório"},
    {16, "16-Liquidado com cheque a compensar"},
    {19, "19-Alteração de instrução protesto"},
    {22, "22-Alteração de seu número"},
    {23, "23-Liquidado por débito em conta"},
    {24, "24-Liquidado pelo Banco Correspondente"},
    {31, "31-Baixa franco de pagamento"},
    {55, "55-Instrução codificada"},
    {56, "56-Sustar protesto e manter em carteira"},
    {65, "65-Emissão de segunda via de aviso"},
    {67, "67-Não conceder juros fora do prazo"},
    {83, "83-Cobrança automática de tarifas"},
    {84, "84-Protestar sem mais consultas"},
    {85, "85-Baixa de título protestado"},
};

// The keys are the same as those of kOcorrencias and have to stay so: a code added only there
// would show its text but be typed as toRetornoOutrasOcorrencias.
const std::map<qint64, O> kTipos = {
    {2, O::toRetornoRegistroConfirmado},
    {3, O::toRetornoRegistroRecusado},
    {4, O::toRetornoTransferenciaDeContrato},
    {6, O::toRetornoLiquidado},
    {9, O::toRetornoBaixado},
    {10, O::toRetornoBaixaPedidoCedente},
    {12, O::toRetornoAbatimentoConcedido},
    {13, O::toRetornoAbatimentoCancelado},
    {14, O::toRetornoVencimentoAlterado},
    {15, O::toRetornoLiquidadoEmCartorio},
    {16, O::toRetornoLiquidadoChequeACompensar},
    {19, O::toRetornoAlteracaoIntrucaoProtesto},
    {22, O::toRetornoAlteracaoSeuNumero},
    {23, O::toRetornoLiquidadoPorConta},
    {24, O::toRetornoLiquidadoBancoCorrespondente},
    {31, O::toRetornoBaixadoFrancoPagamento},
    {55, O::toRetornoInstrucaoCodificada},
    {56, O::toRetornoSustarProtestoManterCarteira},
    {65, O::toRetornoEmissao2ViaAviso},
    {67, O::toRetornoNaoConcederJuros},
    {83, O::toRetornoDebitoTarifas},
    {84, O::toRetornoProtestarSemConsultas},
    {85, O::toRetornoProtestadoEBaixado},
};

// Reasons have their own numbering, apart from the occurrences: 3 is a rejected entry in
// kOcorrencias but an invalid CNPJ/CPF here. Nothing is listed from 26 to 39.
const std::map<qint64, const char *> kMotivos = {
    {1, "01-Código cliente inválido"},
    {2, "02-Nosso número inválido ou Faixa inválida"},
    {3, "03-CNPJ/CPF do cedente inválido"},
    {4, "04-Quantidade de moeda inválido"},
    {5, "05-Código da operação inválido ou diverge do contrato"},
    {6, "06-Código do movimento inválido"},
    {7, "07-Data vencimento inválido"},
    {8, "08-Valor do título inválido"},
    {9, "09-Código de espécie inválido"},
    {10, "10-Data de emissão inválida ou maior que movimento"},
    {11, "11-Instrução inválida"},
    {12, "12-Juros de mora inválido"},
    {13, "13-Desconto até inválido, maior vencimento ou menor emissão"},
    {14, "14-Valor desconto inválido ou maior que valor do título"},
    {15, "15-Valor IOF inválido ou maior que valor do título"},
    {16, "16-Valor do abatimento inválido ou maior que valor do título"},
    {17, "17-Nome do sacado inválido"},
    {18, "18-Endereço do sacado inválido"},
    {19, "19-CEP não contido na tabela"},
    {20, "20-Código da moeda inválido"},
    {21, "21-Seu número inválido"},
    {22, "22-Já existe no cadastro de título"},
    {23, "23-Título já baixado"},
    {24, "24-Código moeda inválido para data emissão"},
    {25, "25-Rejeitado pelo Gerente"},
    {40, "40-Agência/Contrato/CNPJ inválido"},
    {41, "41-Tipo de formulário do contrato inválido"},
    {42, "42-Carteira inválida"},
    {43, "43-Registro do sacado inválido"},
    {44, "44-Número parcela carnê inválido"},
    {45, "45-Intervalo carnê inválido"},
    {46, "46-Erro CPF/CNPJ inválido do sacado (carnê)"},
    {47, "47-Erro Qtde. alunos informados"},
    {48, "48-Nome do sócio deve ser informado"},
    {49, "49-Número do sócio não pode ser zeros"},
    {50, "50-Cep do Sócio não numérico"},
    {51, "51-Número do documento inválido"},
};

// Keyed by the bank's number, since it serves the reading of returns; the remittance tables of
// other banks run from kind to code. Numbers 7 and 8 have no entry.
const std::map<qint64, E> kEspecies = {{1, E::edDuplicataMercantil}, {2, E::edNotaPromissoria}, {3, E::edRecibo},
                                       {4, E::edLetraCambio},        {5, E::edNotaCambio},      {6, E::edDuplicataServico},
                                       {9, E::edDescontoEscritural}};

// Finds the type by exact code: 6 gives toRetornoLiquidado, while 7, which has no entry, gives
// toRetornoOutrasOcorrencias instead of an error.
O ocorrencia(qint64 codigo)
{
    const auto it = kTipos.find(codigo);
    return it == kTipos.end() ? O::toRetornoOutrasOcorrencias : it->second;
}

// The code stays text and goes on together with the layout, so the shared function can take the
// layout into account; no layout is refused here.
QString verificaOcorrencia(const QString &codigo, TLayoutArquivo layout)
{
    return textoDoCodigo400(kOcorrencias, codigo, layout);
}

// The occurrence does not choose the reason's text.
QString verificaMotivo(const QString &, const QString &motivo, TLayoutArquivo layout)
{
    return textoDoCodigo400(kMotivos, motivo, layout);
}

// Fills the fields that need this bank's own values. The assignor's code and its digit are joined
// without a separator, so 12345 with digit 6 goes out as 123456.
void detalhe(RegistroDeBanco &r, const TbolTitulo &t)
{
    r.set(u"CedenteComDigito", t.Cedente.CodigoCedente + t.Cedente.DigitoCodigoCedente)
        .set(u"DigitoNossoNumero", t.DigitoNossoNumero());
}

// Runs as the last hook of kRetorno and turns the bank's kind number into a title kind through
// kEspecies.
void leDetalhe(const text::ParsedRecord &d, TbolTitulo &t)
{
    t.EspecieDocumento = especieLida(d, kEspecies);
}

// Members are given by position. Both table slots are null, so the text after each one, "01" for
// the command and "03" for the kind, stands for every title.
const Remessa400 kRemessa{"389", "Banco Mercantil Brasil", nullptr, "01", nullptr, "03", detalhe};
// These slots take a code alone, so the lambdas fix the layout to CNAB 400. The occurrence passed
// to verificaMotivo is empty because that function ignores it. The closing message starts with a
// blank that has to stay, as it follows other text.
const Retorno400 kRetorno{"389", "Banco Mercantil Brasil", ocorrencia,
                          [](const QString &c) { return verificaOcorrencia(c, TLayoutArquivo::laCNAB400); },
                          [](const QString &m) { return verificaMotivo({}, m, TLayoutArquivo::laCNAB400); }, leDetalhe, " não é um arquivo de retorno de cobrança"};

}  // namespace banco389

// Uses the same table and the same classifier as the return reading, so the list offered to
// callers and the types given to titles come from one source.
QList<OcorrenciaDeRetorno> ocorrenciasDeRetorno389()
{
    return ocorrenciasDaTabela(banco389::kOcorrencias, banco389::ocorrencia);
}

void registraBanco389()
{
    // The free field's widths add up to the 25 positions a boleto has for it: 4 + 10 + 1 + 9 + 1.
    // Changing one of them means changing another.
    RegraDeBanco regra{"389", "Banco Mercantil Brasil", true, dv389,
                   [](T t) { return Digitos().ag(t, 4).nn(t, 10).esq(dv389(t), 1).ced(t, 9).junta(u'2').texto(); },
                   [](T t, QString &a, QString &n, QString &c) {
                       a = z(pAg(t), 4) + " / " + z(pCed(t), 9);
                       n = z(t.NossoNumero, 10) + dv389(t);
                       c = esq(t.Carteira, 3);
                   },
                   TabelaDeEspecies::kSemEspecie};
    // Every remittance is CNAB 400, whatever the collection's layout.
    arquivosSoCNAB400(regra, &banco389::kRemessa, &banco389::kRetorno);
    // Set after arquivosSoCNAB400, so whatever that call put in the rule, these two functions are
    // the ones it carries when registered.
    regra.verificaOcorrencia = banco389::verificaOcorrencia;
    regra.verificaMotivo = banco389::verificaMotivo;
    registraRegra(std::move(regra));
}

}  // namespace cv::collection
