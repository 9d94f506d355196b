// Bank 453, Banco RURAL S.A: its boleto rules and its CNAB 400 files.
#include "collection/banks/Arquivos400.h"
#include "collection/banks/CamposDosBancos.h"
#include "collection/banks/RegistroDeBanco.h"
#include "collection/engine/Cobranca.h"
#include "collection/engine/Rotinas.h"
#include "collection/engine/Titulo.h"
#include "platform/text/FixedWidth.h"

#include <cmath>

namespace cv::collection {

using namespace bancos;

namespace banco453 {

using O = TTipoOcorrencia;
using E = TEspecieDocumento;

// Translates titles to and from the bank's CNAB 400 records and registers its boleto rule. On the
// way out, detalhe works out the months until protest and the kind, which depends on who issues
// the boleto. On the way in, ocorrencia types the return code, motivo453 finds the reason from a
// row of flags and leDetalhe restores the assignor and the kind. registraBanco453 attaches all of
// this and then puts its own layout check in front of the remittance.
const CodigosDeComando kComandos = {
    {O::toRemessaRegistrar, "01"},          {O::toRemessaBaixar, "02"},
    {O::toRemessaConcederAbatimento, "04"}, {O::toRemessaCancelarAbatimento, "05"},
    {O::toRemessaAlterarVencimento, "06"},  {O::toRemessaAlterarNumeroControle, "08"},
    {O::toRemessaProtestar, "09"},          {O::toRemessaCancelarInstrucaoProtesto, "18"},
    {O::toRemessaAlterarNomeEnderecoSacado, "31"}};

// The kind's code when the client issues the boleto; the bank issuing it adds 20.
const std::map<E, int> kEspecies = {
    {E::edDuplicataMercantil, 1}, {E::edDuplicataMercantialIndicacao, 1}, {E::edDuplicataRural, 1},
    {E::edDuplicataServico, 2},   {E::edDuplicataServicoIndicacao, 2},    {E::edNotaPromissoria, 3},
    {E::edNotaPromissoriaRural, 3}, {E::edApoliceSeguro, 4},              {E::edRecibo, 5},
    {E::edLetraCambio, 6},        {E::edParcelaConsorcio, 8}};

// Codes 5, 42, 43 and 99 have a text here but no case in ocorrencia, so they are typed as other
// occurrences. The text is then what tells the user which one it was.
const std::map<qint64, const char *> kOcorrencias = {
    {2, "02 - ENTRADA CONFIRMADA"},
    {3, "03 - REGISTRO REJEITADO"},
    {5, "05 - SOLICITAÇÃO ENCAMINHADA À AGÊNCIA"},
    {6, "06 - LIQUIDAÇÃO NORMAL"},
    {7, "07 - PAGAMENTO POR CONTA"},
    {8, "08 - BAIXA TÍTULO PROTESTADO"},
    {9, "09 - BAIXA COMANDADA PELO BANCO"},
    {10, "10 - BAIXA COMANDADA PELA EMPRESA"},
    {12, "12 - ABATIMENTO CONCEDIDO"},
    {13, "13 - ABATIMENTO CANCELADO"},
    {14, "14 - VENCIMENTO ALTERADO"},
    {15, "15 - LIQUIDAÇÃO EM CARTÓRIO"},
    {16, "16 - LIQUIDAÇÃO POR COMPENSAÇÃO"},
    {17, "17 - ALTERAÇÃO DE NOME DO SACADO"},
    {18, "18 - ALTERAÇÃO DE ENDEREÇO DE COBRANÇA"},
    {19, "19 - ENVIADO PARA CARTÓRIO"},
    {20, "20 - ALTERAÇÃO DE CEP"},
    {21, "21 - ALTERAÇÃO DE CIDADE"},
    {22, "22 - ALTERAÇÃO DE ESTADO"},
    {23, "23 - ALTERAÇÃO DE CGC OU CPF"},
    {24, "24 - ALTERAÇÃO DE DATA DE EMISSÃO"},
    {25, "25 - ALTERAÇÃO DE DATA DESCONTO"},
    {26, "26 - ALTERAÇÃO DE ACEITE"},
    {27, "27 - ALTERAÇÃO DE DEPOSITÁRIA"},
    {28, "28 - ALTERAÇÃO DE INSTRUÇÃO DE COBRANÇA"},
    {29, "29 - ALTERAÇÃO DE ESPÉCIE DE DOCUMENTO"},
    {30, "30 - ALTERAÇÃO DE INDICADOR DE REAPRESENTAÇÃO"},
    {31, "31 - ALTERAÇÃO DE SEU NÚMERO"},
    {32, "32 - ALTERAÇÃO DE ESTÁGIO DE COBRANÇA"},
    {33, "33 - ALTERAÇÃO DE TABELA DE TARIFAS"},
    {34, "34 - ALTERAÇÃO  DE DIAS BLOQUEIO PARA LIQUIDAÇÃO"},
    {35, "35 - ALTERAÇÃO  DE PRAZO PROTESTO"},
    {36, "36 - ALTERAÇÃO  DE VALOR DO DESCONTO"},
    {37, "37 - PROTESTO  SUSTADO"},
    {38, "38 - CRÉDIT  NO C/C CONTA GARANTIDA"},
    {39, "39 - LIQ . COB.  GARANTIDA S/ CRÉDITO NO C/C"},
    {40, "40 - TRANSFERÊNCIA  COBRANÇA GARANTIDA PARA CS."},
    {41, "41 - TÍTULO  DESCONTADO TRANSFERIDO PARA COBRANÇA SIMPLES C/DÉBITO EM CONTA"},
    {42, "42 - TÍTULO  DESCONTADO LIQUIDADO COM DÉBITO EM CONTA"},
    {43, "43 - BAIXA  COMANDADA PELO BANCO - CRÉDITO DIRETO EM CONTA"},
    {44, "44 - TARIFA ALTERAÇÃO CADASTRAL - TÍTULO"},
    {45, "45 - TARIFA ALTERAÇÃO CADASTRAL - CLIENTE"},
    {46, "46 - DESPESAS CARTÓRIO"},
    {99, "ALTERAÇÕES  ESPECÍFICAS DA  AG.BANCÁRIA - NÃO CONSIDERAR"},
};

// By the position (1 to 61) of the reason field's first flag.
const std::map<qint64, const char *> kMotivos = {
    {1, "CÓDIGO MOEDA INVÁLIDO"},
    {2, "CÓDIGO MOEDA INVÁLIDO PARA SEGURO - REAIS"},
    {3, "CÓDIGO MOEDA / MORA INCONSISTENTES"},
    {4, "VALOR EM REAIS - MORA EM MOEDA"},
    {5, "PROIBIDO PROTESTAR - TÍTULO NÃO VENCIDO"},
    {6, "ESPÉCIE DOCUMENTO INVÁLIDA"},
    {7, "ESPÉCIE DOCUMENTO INEXISTENTE"},
    {8, "TIPO DE OPERAÇÃO INV. P/ SEGUROS C/ IOS"},
    {9, "TIPO DE OPERAÇÃO INEXISTENTE"},
    {10, "CONTRATO PROIBIDO PARA ESTA CARTEIRA"},
    {11, "FALTA NÚMERO DO CONTRATO"},
    {12, "PROIBIDO INFORMAR TIPO DE CONTA"},
    {13, "TIPO DE CONTA DO CONTRATO INEXISTENTE"},
    {14, "DÍGITO DO CONTRATO NÃO CONFERE"},
    {15, "CONTRATO INEXISTENTE"},
    {16, "DATA DA EMISSÃO INVÁLIDA"},
    {17, "VALOR DO TÍTULO INVÁLIDO"},
    {18, "DATA VENCIMENTO INVÁLIDA"},
    {19, "DATA DE VENCIMENTO ANTERIOR À EMISSÃO"},
    {20, "FALTA VENCIMENTO DESCONTO"},
    {21, "DATA VENCIMENTO DESCONTO INVÁLIDA"},
    {22, "DATA DESCONTO POSTERIOR AO VENCIMENTO"},
    {23, "FALTA VALOR DESCONTO"},
    {25, "BANCO/AGÊNCIA COBRADOR INEXISTENTE"},
    {27, "VALOR/TAXA DE MORA MUITO ALTO"},
    {28, "FALTA CEP, BANCO E AGÊNCIA COBRADOR"},
    {29, "FALTA NOME DO SACADO"},
    {30, "FALTA ENDEREÇO"},
    {31, "FALTA CIDADE"},
    {32, "FALTA ESTADO"},
    {33, "ESTADO INVÁLIDO"},
    {34, "FALTA CPF/CGC DO SACADO"},
    {35, "FALTA NUMERAÇÃO - BLOQUETE CLIENTE"},
    {36, "TÍTULO PRÉ-NUMERADO JÁ EXISTENTE"},
    {37, "DÍGITO NOSSO NÚMERO NÃO CONFERE"},
    {38, "SERVIÇO INVÁLIDO"},
    {39, "REGISTRO 2 - MENSAGEM INVÁLIDO OU INEXIST."},
    {40, "DÍGITO DO CLIENTE /CONTRATO COM ERRO"},
    {42, "TÍTULO INEXISTENTE"},
    {43, "TÍTULO LIQUIDADO"},
    {44, "TÍTULO NÃO PODE SER BAIXADO"},
    {45, "VALOR NOMINAL INCORRETO"},
    {47, "FALTA TIPO DE CONTA DO CONTRATO"},
    {48, "CPF/CNPJ DO SACADOR COM ERRO"},
    {49, "CPF/CNPJ DO SACADOR IGUAL CPF/CNPJ DO CEDENTE"},
    {50, "CPF/CNPJ DO SACADOR IGUAL CPF/CNPJ DO SACADO"},
    {52, "VALOR ABATIMENTO INVÁLIDO"},
    {55, "FALTA TIPO DE PESSOA PARA ALTERAR CGC/CPF"},
    {56, "CPF/CNPJ DO SACADO COM ERRO"},
    {59, "ACEITE INVÁLIDO PARA ESPÉCIE DOCUMENTO"},
    {60, "ALTERAÇÃO PRAZO PROTESTO INVÁLIDO"},
    {61, "DEPOSITÁRIA NÃO CADASTRADA"},
};

// Maps the bank's numbers to types, with several numbers sharing one type where the program makes
// no difference between them. The exact event stays visible through the text in kOcorrencias.
TTipoOcorrencia ocorrencia(qint64 codigo)
{
    switch (codigo) {
    case 2: return O::toRetornoRegistroConfirmado;
    case 3: return O::toRetornoRegistroRecusado;
    // Normal settlement and settlement through clearing count alike as paid.
    case 6: case 16: return O::toRetornoLiquidado;
    case 7: return O::toRetornoLiquidadoPorConta;
    case 8: return O::toRetornoBaixaPorProtesto;
    case 9: return O::toRetornoBaixado;
    case 10: return O::toRetornoBaixaSolicitada;
    case 12: return O::toRetornoAbatimentoConcedido;
    case 13: return O::toRetornoAbatimentoCancelado;
    case 14: return O::toRetornoVencimentoAlterado;
    case 15: return O::toRetornoLiquidadoEmCartorio;
    case 17: return O::toRetornoNomeSacadoAlterado;
    // Address, CEP, city and state arrive as separate codes but are all changes to the payer's
    // address.
    case 18: case 20: case 21: case 22: return O::toRetornoEnderecoSacadoAlterado;
    case 19: return O::toRetornoEncaminhadoACartorio;
    case 23: case 24: case 25: case 26: case 28: case 29: case 30: case 31: case 32: case 33: case 34: case 35: case 36:
        return O::toRetornoDadosAlterados;
    case 27: return O::toRetornoAcertoDepositaria;
    case 37: return O::toRetornoProtestoSustado;
    case 38: case 39: case 44: case 45: return O::toRetornoDebitoTarifas;
    case 40: case 41: return O::toRetornoTipoCobrancaAlterado;
    case 46: return O::toRetornoDespesasProtesto;
    // Any number not listed lands here, so a new code from the bank does not stop the reading.
    default: return O::toRetornoOutrasOcorrencias;
    }
}

// Gives the two digits the remittance holds for the wait between due date and protest. An empty
// protest date means no wait and gives "00".
QString mesesParaProtesto453(Data vencimento, Data protesto)
{
    if (protesto.vazia())
        return QStringLiteral("00");
    // Whole months only, at 30.4375 days each, which is 365.25 / 12: 100 days make 3.28 and give
    // "03", and 30 days still give "00". The remainder by 100 below keeps the result at two
    // characters.
    const qint64 meses = qint64(std::trunc((protesto.valor() - vencimento.valor()) / 30.4375));
    // A protest date before the due date has no months to wait.
    return QStringLiteral("%1").arg(std::max<qint64>(meses, 0) % 100, 2, 10, QChar(u'0'));
}

// Joins two facts in one code, the kind and the issuer. A service duplicate is "02" when the
// client issues the boleto and "22" otherwise.
QString especie453(TEspecieDocumento especie, TEmissaoBoleto emissao)
{
    const auto it = banco453::kEspecies.find(especie);
    // A kind without entry counts as 9, which becomes "09" or "29". Any issuer setting other than
    // ebClienteEmite adds the 20.
    const int codigo = (it != banco453::kEspecies.end() ? it->second : 9) + (emissao == TEmissaoBoleto::ebClienteEmite ? 0 : 20);
    return QString::number(codigo).rightJustified(2, u'0');
}

// Each position of the field stands for one reason, and the first "1" decides; later flags are not
// reported.
QString motivo453(const QString &flags)
{
    // The index counts from 0 and the table from 1. In "0010" the flag is at index 2, so reason 3
    // is looked up. A field with no "1" gives an empty text.
    const qsizetype i = flags.indexOf(u'1');
    return i < 0 ? QString() : textoDoCodigo(banco453::kMotivos, QString::number(i + 1));
}

// The kind is written here because kRemessa has no kind table: a plain table could not take the
// issuer into account.
void detalhe(RegistroDeBanco &r, const TbolTitulo &t)
{
    r.set(u"MesesParaProtesto", mesesParaProtesto453(t.DataVencimento, t.DataProtesto))
        .set(u"DigitoNossoNumero", t.DigitoNossoNumero())
        .set(u"Especie", especie453(t.EspecieDocumento, t.EmissaoBoleto));
}

// Completes a title from the return record, undoing the kind's coding done by especie453.
void leDetalhe(const text::ParsedRecord &d, TbolTitulo &t)
{
    // The assignor's code is copied from the account, so the account's number and digit have to be
    // in the title before this hook runs.
    t.Cedente.CodigoCedente = t.Cedente.ContaBancaria.NumeroConta;
    t.Cedente.DigitoCodigoCedente = t.Cedente.ContaBancaria.DigitoConta;
    // Set first, so a blank or unlisted kind leaves the title with a defined value. The blank test
    // comes before the number is read.
    t.EspecieDocumento = E::edOutros;
    if (d.text(u"Especie").trimmed().isEmpty())
        return;
    const qint64 n = d.integer(u"CodigoEspecie");
    // Both forms are accepted, so 3 and 23 mean the same kind. Several kinds share a code, and the
    // map runs in the enum's order: of the three kinds with code 1, the one declared first in
    // TEspecieDocumento is chosen.
    for (const auto &[e, c] : kEspecies)
        if (n == c || n == c + 20) {
            t.EspecieDocumento = e;
            return;
        }
}

// The null after the command table means there is no fallback command. The kind table is null
// because detalhe sets that field.
const Remessa400 kRemessa{"453", "Banco RURAL S.A", &kComandos, nullptr, nullptr, "09", detalhe};
const Retorno400 kRetorno{"453", "Banco RURAL S.A", ocorrencia, [](const QString &c) { return textoDoCodigo(kOcorrencias, c); },
                          motivo453, leDetalhe, " não é um arquivo de retorno de cobrança"};

}  // namespace banco453

// Attaches the files before replacing gerarRemessa, and registers the rule last.
void registraBanco453()
{
    // The widths add up to 25: 4 + 9 + 1 + 7 + 1 + 3. This bank puts the account in the free
    // field, while the printed text shows the assignor's code.
    RegraDeBanco regra{"453", "Banco RURAL S.A", true, dv151,
                   [](T t) { return Digitos().ag(t, 4).conta(t, 9).dconta(t, 1).nn(t, 7).junta(dv151(t)).junta("000").texto(); },
                   [](T t, QString &a, QString &n, QString &c) {
                       a = z(pAg(t), 4) + u'.' + z(pCed(t), 7) + u'.' + pDced(t);
                       n = z(t.NossoNumero, 7) + u'.' + dv151(t);
                       c = esq(t.Carteira, 2);
                   },
                   TabelaDeEspecies::A};
    // A CNAB 240 return is recognised and yields no title.
    arquivosCNAB(regra, nullptr, nullptr, &banco453::kRemessa, &banco453::kRetorno);
    // Assigned after arquivosCNAB, so that this version is the one in the rule. The layout is
    // tested before linhas is touched, and a layout other than CNAB 400 ends in ErroDeCobranca
    // with no line added.
    regra.gerarRemessa = [](TbolCobranca &c, QStringList &linhas) {
        if (c.LayoutArquivo != TLayoutArquivo::laCNAB400)
            throw ErroDeCobranca(
                QString::fromUtf8("Só está disponível a remessa no layout CNAB400 para o banco 453 - Banco RURAL S.A"));
        return gerarRemessaCNAB400(banco453::kRemessa, c, linhas);
    };
    registraRegra(std::move(regra));
}

}  // namespace cv::collection
