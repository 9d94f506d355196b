/*
 * Writes and reads the 240-column files of several banks along one common path, steered by small
 * descriptions of where each bank differs. A remittance is a file header, a batch header, segments
 * P and Q for each title and two trailers. A return is checked on its first two lines, then walked
 * line by line, a T and the U after it filling one title. Two dispatchers pick the writer by the
 * requested layout and the reader by line width, and arquivosCNAB240 attaches them to a bank's
 * rule. The rest turns occurrence and reason codes into kinds and texts.
 */
#include "collection/banks/Arquivos240.h"

#include "collection/banks/OcorrenciasDeRetorno.h"
#include "collection/banks/RegistroDeBanco.h"
#include "collection/banks/RegrasDosBancos.h"
#include "collection/engine/Cobranca.h"
#include "collection/engine/Registros.h"
#include "collection/engine/Rotinas.h"
#include "platform/text/Windows1252.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace cv::collection {

// Named, not anonymous: the bank files share one unity source.
namespace arquivos240 {

ErroDeCobranca erro240(const char *mensagem)
{
    return ErroDeCobranca(QString::fromUtf8(mensagem));
}

// The message needs %1 for NossoNumero and %2 for SeuNumero. Both are replaced in one pass, so a
// percent sign inside the first number is not taken for a marker.
QString comTitulo(const char *mensagem, const TbolTitulo &t)
{
    return QString::fromUtf8(mensagem).arg(t.NossoNumero, t.SeuNumero);
}

// The movement codes of the four banks; nullptr: the command has none.
const char *movimento(TTipoOcorrencia o)
{
    using O = TTipoOcorrencia;
    // Any kind that is not listed, a return occurrence included, gives nullptr, and segmentos then
    // refuses the title.
    switch (o) {
    case O::toRemessaRegistrar: return "01";
    case O::toRemessaBaixar: return "02";
    case O::toRemessaConcederAbatimento: return "04";
    case O::toRemessaCancelarAbatimento: return "05";
    case O::toRemessaAlterarVencimento: return "06";
    case O::toRemessaConcederDesconto: return "07";
    case O::toRemessaCancelarDesconto: return "08";
    case O::toRemessaProtestar: return "09";
    case O::toRemessaCancelarInstrucaoProtesto: return "10";
    case O::toRemessaDispensarJuros:
    case O::toRemessaAlterarNomeEnderecoSacado: return "31";
    default: return nullptr;
    }
}

// A nullptr from here makes segmentos refuse the title with a message that names it.
const char *emissao(TEmissaoBoleto e)
{
    switch (e) {
    case TEmissaoBoleto::ebBancoEmite: return "11";
    case TEmissaoBoleto::ebClienteEmite: return "22";
    case TEmissaoBoleto::ebBancoReemite: return "41";
    case TEmissaoBoleto::ebBancoNaoReemite: return "52";
    }
    return nullptr;   // a value outside the enumeration, as a stored ordinal can carry
}

// tiOutro, like a value outside the enumeration, is written as "3".
const char *tipoDoCedente(TTipoInscricao t)
{
    switch (t) {
    case TTipoInscricao::tiPessoaFisica: return "1";
    case TTipoInscricao::tiPessoaJuridica: return "2";
    case TTipoInscricao::tiOutro: break;
    }
    return "3";
}

// Differs from the payee's code only for tiOutro, which is "9" for the payer and "3" for the
// payee.
const char *tipoDoSacado(TTipoInscricao t)
{
    return t == TTipoInscricao::tiOutro ? "9" : tipoDoCedente(t);
}

// The comparison is with the single character, so "01" would not count as "1". Whatever is neither
// "1" nor "2", an empty text included, becomes tiOutro; that covers both the "3" and the "9" that
// the writing side uses.
TTipoInscricao tipoLido240(const QString &codigo)
{
    if (codigo == u'1')
        return TTipoInscricao::tiPessoaFisica;
    if (codigo == u'2')
        return TTipoInscricao::tiPessoaJuridica;
    return TTipoInscricao::tiOutro;
}

// Kinds without an entry are written as "99". The table leaves out 20 on purpose of the flag: an
// insurance policy is "20" for a bank with apolice20 and falls to "99" for the others.
QString especie(TEspecieDocumento e, bool apolice20)
{
    using E = TEspecieDocumento;
    static const std::map<E, const char *> codigos = {
        {E::edCheque, "01"}, {E::edDuplicataMercantil, "02"}, {E::edDuplicataMercantialIndicacao, "03"},
        {E::edDuplicataServico, "04"}, {E::edDuplicataServicoIndicacao, "05"}, {E::edDuplicataRural, "06"},
        {E::edLetraCambio, "07"}, {E::edNotaCreditoComercial, "08"}, {E::edNotaCreditoExportacao, "09"},
        {E::edNotaCreditoIndustrial, "10"}, {E::edNotaCreditoRural, "11"}, {E::edNotaPromissoria, "12"},
        {E::edNotaPromissoriaRural, "13"}, {E::edTriplicataMercantil, "14"}, {E::edTriplicataServico, "15"},
        {E::edNotaSeguro, "16"}, {E::edRecibo, "17"}, {E::edFatura, "18"}, {E::edNotaDebito, "19"},
        {E::edMensalidadeEscolar, "21"}, {E::edParcelaConsorcio, "22"}};
    if (e == E::edApoliceSeguro && apolice20)
        return QStringLiteral("20");
    const auto it = codigos.find(e);
    return QLatin1String(it != codigos.end() ? it->second : "99");
}

// "ddmmyyyy"; 0 is the day count's zero, as the D8 fields write it.
QString data8(Data d)
{
    // An empty date therefore comes out as "30121899", not as zeros; callers that want the field
    // empty must not call this.
    return (d.vazia() ? QDate(1899, 12, 30) : d.paraQDate()).toString(QStringLiteral("ddMMyyyy"));
}

// Protest and write-off: code and whole days from the due date when the date is later
// (full date-times compared; a date 0 is never later).
struct Prazo {
    const char *codigo;
    qint64 dias;
};
// The two codes come from the caller because they differ: protest passes "1" and "3", write-off
// "1" and "2".
Prazo prazo(Data vencimento, Data limite, const char *comPrazo, const char *semPrazo)
{
    // The difference is cut to whole days: from 45000.0 to 45005.75 is 5 days. A limit later on
    // the same day, 45000.5, still counts as later and gives the code with a term and 0 days.
    if (!limite.vazia() && limite > vencimento)
        return {comPrazo, qint64(std::trunc(limite.valor() - vencimento.valor()))};
    return {semPrazo, 0};
}

// Check digit over agency and account together, by the method the bank's description names. Banks
// marked Nenhum get an empty text.
QString digitoAgenciaConta(const Remessa240 &b, const TbolContaBancaria &conta)
{
    // The widths, 5 for the agency and 12 for the account, are part of the calculation: the digit
    // is taken over these 17 positions and not over the numbers as stored.
    QString x = Formatar(conta.CodigoAgencia, 5, false, u'0') + Formatar(conta.NumeroConta, 12, false, u'0');
    switch (b.digito) {
    case Remessa240::Digito::Mod11: return Mod11(x, 9, false);
    // On the copy: the agency and account written in the record stay as they are.
    case Remessa240::Digito::Mod11Ajustado: return Mod11Ajustado(x, 9, false);
    case Remessa240::Digito::Nenhum: break;
    }
    return {};
}

using Registro = RegistroDeBanco;

// Shared by the two headers and segment P, so the account and its joint digit are filled in the
// same way in all three.
void conta(Registro &r, const Remessa240 &b, const TbolContaBancaria &c)
{
    r.set(u"CodigoAgencia", c.CodigoAgencia)
        .set(u"DigitoAgencia", c.DigitoAgencia)
        .set(u"NumeroConta", c.NumeroConta)
        .set(u"DigitoConta", c.DigitoConta)
        .set(u"DigitoAgenciaConta", digitoAgenciaConta(b, c));
}

// Payee and account for the file header and the batch header; segment P takes the account alone.
void cedente(Registro &r, const Remessa240 &b, const TbolTitulo &t)
{
    r.set(u"TipoCedente", tipoDoCedente(t.Cedente.TipoInscricao))
        .set(u"CpfCnpjCedente", t.Cedente.NumeroCPFCGC)
        .set(u"CodigoCedente", t.Cedente.CodigoCedente)
        .set(u"DigitoCedente", t.Cedente.DigitoCodigoCedente)
        .set(u"NomeCedente", t.Cedente.Nome);
    conta(r, b, t.Cedente.ContaBancaria);
}

// Looked up by the reason as a number, while each text carries its own two digits. The numbering
// has gaps, and motivoCNAB240Banrisul makes a text for a code that falls in one.
const std::map<qint64, const char *> kMotivosBanrisul = {
    {1, "01 - Codigo do banco invalido"},
    {2, "02 - Código do registro invalido"},
    {3, "03 - Código do segmento invalido"},
    {5, "05 - Código de movimento invalido"},
    {6, "06 - Tipo/numero de inscricao do cedente invalidos"},
    {7, "07 - Agência/Conta/DV invalido"},
    {8, "08 - Nosso numero invalido"},
    {9, "09 - Nosso numero duplicado"},
    {10, "10 - Carteira invalida"},
    {11, "11 - Forma de cadastramento do titulo invalido"},
    {12, "12 - Tipo de documento invalido"},
    {13, "13 - Identificacao da emissao do bloqueto invalida"},
    {14, "14 - Identificacao da distribuicao do bloqueto invalida"},
    {15, "15 - Caracteristicas da cobrança incompativeis"},
    {16, "16 - Data de vencimento invalida"},
    {20, "20 - Valor do titulo invalido"},
    {21, "21 - Especie do titulo invalida"},
    {23, "23 - Aceite invalido"},
    {24, "24 - Data da emissao invalida"},
    {26, "26 - Codigo de juros de mora invalido"},
    {27, "27 - Valor/Taxa de juros de mora invalido"},
    {28, "28 - Codigo do desconto invalido"},
    {29, "29 - Valor do desconto maior ou igual ao valor do titulo"},
    {30, "30 - Desconto a conceder nao confere"},
    {32, "32 - Valor do IOF invalido"},
    {33, "33 - Valor do abatimento invalido"},
    {37, "37 - Codigo para protesto invalido"},
    {38, "38 - Prazo para protesto invalido"},
    {40, "40 - Titulo com ordem de protesto emitida"},
    {42, "42 - Codigo para baixa/devolucao invalido"},
    {43, "43 - Prazo para baixa/devolucao invalido"},
    {44, "44 - Codigo da moeda invalido"},
    {45, "45 - Nome do sacado nao informado"},
    {46, "46 - Tipo/numero de inscricao do sacado invalidos"},
    {47, "47 - Endereco do sacado não informado"},
    {48, "48 - CEP invalido"},
    {49, "49 - CEP sem praca de cobranca (nao localizado)"},
    {52, "52 - Unidade da federacao invalida"},
    {53, "53 - Tipo/numero de inscricao do sacador/avalista invalidos"},
    {57, "57 - Codigo da multa invalido"},
    {58, "58 - Data da multa invalida"},
    {59, "59 - Valor/Percentual da multa invalido"},
    {60, "60 - Movimento para titulo nao cadastrado"},
    {61, "61 - Agencia cobradora invalida"},
    {62, "62 - Tipo de impressao invalido"},
    {63, "63 - Entrada para titulo ja cadastrado"},
    {68, "68 - Movimentacao invalida para o titulo"},
    {69, "69 - Alteracao de dados invalida"},
    {70, "70 - Apelido do cliente nao cadastrado"},
    {71, "71 - Erro na composição do arquivo"},
    {72, "72 - Lote de servico invalido"},
    {73, "73 - Codigo do cedente invalido"},
    {74, "74 - Cedente nao pertence a cobranca eletronica/apelido nao confere com cedente"},
    {75, "75 - Nome da empresa invalido"},
    {76, "76 - Nome do banco invalido"},
    {77, "77 - Codigo da remessa invalido"},
    {78, "78 - Data/Hora de geracao do arquivo invalida"},
    {79, "79 - Numero sequencial do arquivo invalido"},
    {80, "80 - Numero da versao do Layout do arquivo/lote invalido"},
    {81, "81 - Literal 'REMESSA-TESTE' valida somente para fase de testes"},
    {82, "82 - Literal 'REMESSA-TESTE' obrigatorio para fase de testes"},
    {83, "83 - Tipo/numero de inscricao da empresa invalidos"},
    {84, "84 - Tipo de operacao invalido"},
    {85, "85 - Tipo de servico invalido"},
    {86, "86 - Forma de lancamento invalido"},
    {87, "87 - Numero da remessa invalido"},
    {88, "88 - Numero da remessa menor/igual que da remessa anterior"},
    {89, "89 - Lote de servico divergente"},
    {90, "90 - Numero sequencial do registro invalido"},
    {91, "91 - Erro na sequência de segmento do registro detalhe"},
    {92, "92 - Código de movimento divergente entre grupo de segmentos"},
    {93, "93 - Quantidade de registros no lote invalido"},
    {94, "94 - Quantidade de registros no lote divergente"},
    {95, "95 - Quantidade de lotes do arquivo invalido"},
    {96, "96 - Quantidade de lotes no arquivo divergente"},
    {97, "97 - Quantidade de registros no arquivo invalido"},
    {98, "98 - Quantidade de registros no arquivo divergente"},
};
// The keys are the codes that ocorrencia008CNAB240 has a case for. A code added here alone would
// show its text but be classed as toRetornoOutrasOcorrencias.
const std::map<qint64, const char *> kOcorrencias008 = {
    {2, "02-Entrada confirmada"},
    {3, "03-Entrada rejeitada"},
    {4, "04-Transferência de carteira/entrada"},
    {5, "05-Transferência de carteira/baixa"},
    {6, "06-Liquidação"},
    {9, "09-Baixa"},
    {11, "11-Títulos em carteira (em ser)"},
    {12, "12-Confirmação recebimento instrução de abatimento"},
    {13, "13-Confirmação recebimento instrução de cancelamento abatimento"},
    {14, "14-Confirmação recebimento instrução alteração de vencimento"},
    {17, "17-Liquidado após baixa ou liquidação título não registrado"},
    {19, "19-Confirmação recebimento instrução de protesto"},
    {20, "20-Confirmação recebimento instrução de sustação/cancelamento de protesto"},
    {23, "23-Remessa a cartorio"},
    {24, "24-Retirada de cartório e manutenção em carteira"},
    {25, "25-Protestado e baixado (baixa por ter sido protestado"},
    {26, "26-Instrução rejeitada"},
    {27, "27-Confirmação do pedido de alteração de outros dados"},
    {28, "28-Debito de tarifas/custas"},
    {29, "29-Ocorrencias do sacado"},
    {30, "30-Alteração de dados rejeitada"},
};
// Reasons for occurrences 03, 26 and 30. The same number means something else in the two lists
// below: reason 03 is an invalid segment here, a fee under occurrence 28 and a way of payment
// under 06.
const std::map<qint64, const char *> kRejeicoes008 = {
    {1, "01-Código do banco inválido"},
    {2, "02-Código do registro detalhe inválido"},
    {3, "03-Código do segmento inválido"},
    {4, "04-Código de movimento não permitido para carteira"},
    {5, "05-Código de movimento inválido"},
    {6, "06-Tipo/Número de inscrição do cedente inválidos"},
    {7, "07-Agência/Conta/DV inválido"},
    {8, "08-Nosso número inválido"},
    {9, "09-Nosso número duplicado"},
    {10, "10-Carteira inválida"},
    {11, "11-Forma de cadastramento do título inválido"},
    {12, "12-Tipo de documento inválido"},
    {13, "13-Identificação da emissão do bloqueto inválida"},
    {14, "14-Identificação da distribuição do bloqueto inválida"},
    {15, "15-Características da cobrança incompatíveis"},
    {16, "16-Data de vencimento inválida"},
    {17, "17-Data de vencimento anterior a data de emissão"},
    {18, "18-Vencimento fora do prazo de operação"},
    {19, "19-Títulos a cargo de bancos correspondentes com vencimento inferiror a XX dias"},
    {20, "20-Valor do título inválido"},
    {21, "21-Espécie do título inválida"},
    {22, "22-Espécie não permitida para a carteira"},
    {23, "23-Aceite inválido"},
    {24, "24-Data da emissão inválida"},
    {25, "25-Data da emissão posterior a data de entrada"},
    {26, "26-Código de juros de mora inválido"},
    {27, "27-Valor/Taxa de juros de mora inválido"},
    {28, "28-Código do desconto inválido"},
    {29, "29-Valor do desconto maior ou igual ao valor do título"},
    {30, "30-Desconto a conceder não confere"},
    {31, "31-Concessão de desconto - Já existe desconto anterior"},
    {32, "32-Valor do IOF"},
    {33, "33-Valor do abatimento inválido"},
    {34, "34-Valor do abatimento maior ou igual ao valor do título"},
    {35, "35-Valor a conceder não confere"},
    {36, "36-Concessão de abatimento - Já existe abatimento anterior"},
    {37, "37-Código para protesto inválido"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido de protesto não permitido para o título"},
    {40, "40-Título com ordem de protesto emitida"},
    {41, "41-Pedido de cancelamento/sustação para títulos sem instrução de protesto"},
    {42, "42-Código para Baixa/Devolução Inválido"},
    {43, "43-Prazo para baixa/devolução inválido"},
    {44, "44-Código da moeda inválido"},
    {45, "45-Nome do sacado não informado"},
    {46, "46-Tipo/Número de inscrição do sacado inválidos"},
    {47, "47-Endereco do sacado não informado"},
    {48, "48-CEP inválido"},
    {49, "49-CEP sem praça de cobrança (não localizado)"},
    {50, "50-CEP referente a um banco correspondente"},
    {51, "51-CEP incompatível com a Unidade da Federação"},
    {52, "52-Unidade da Federação inválida"},
    {53, "53-Tipo/Número de inscrição do Sacador/Avalista inválido"},
    {54, "54-Sacador/Avalista não informado"},
    {55, "55-Nosso número no banco correspondente não informado"},
    {56, "56-Código do banco correspondente não informado"},
    {57, "57-Código da multa inválido"},
    {58, "58-Data da multa inválida"},
    {59, "59-Valor/Percentual da multa inválido"},
    {60, "60-Movimento para título não cadastrado"},
    {61, "61-Alteração da agência cobradora/DV inválida"},
    {62, "62-Tipo de impressão inválido"},
    {63, "63-Entrada para título já cadastrado"},
    {64, "64-Número da linha inválido"},
};
// Reasons for occurrence 28 alone.
const std::map<qint64, const char *> kTarifas008 = {
    {1, "01-Tarifa de extrato de posição"},
    {2, "02-Tarifa de manutençaõ de título vencido"},
    {3, "03-Tarifa de sustação"},
    {4, "04-Tarifa de protesto"},
    {5, "05-Tarifa de outras insturções"},
    {6, "06-Tarifa de outras ocorrências"},
    {7, "07-Tarifa de envio de duplicata ao sacado"},
    {8, "08-Custas de protesto"},
    {9, "09-Custas de sustação de protestos"},
    {10, "10-Custas de cartório"},
    {11, "11-Custas de edital"},
};
// Reasons for occurrences 06, 09 and 17, where the code tells how the title was settled or written
// off, not why it was refused.
const std::map<qint64, const char *> kLiquidacoes008 = {
    {1, "01-Por saldo"},
    {2, "02-Por conta"},
    {3, "03-No próprio banco"},
    {4, "04-Compensação eletônica"},
    {5, "05-Compensação convencional"},
    {6, "06-Arquivo magnético"},
    {7, "07-Após feriado local"},
    {8, "08-Em cartório"},
    {9, "09-Comandada banco"},
    {10, "10-Comandada cliente arquivo"},
    {11, "11-Comandada cliente on-line"},
    {12, "12-Decurso prazo - Cliente"},
    {13, "13-Decurso prazo - Banco"},
};

// Throws unless the title's account is at the bank of the description. The code is filled with
// zeros to three characters first, because b.banco is compared as text.
void testaBanco(const Remessa240 &b, const TbolTitulo &t)
{
    if (Formatar(t.Cedente.ContaBancaria.Banco.Codigo(), 3, false, u'0') != QLatin1String(b.banco))
        throw ErroDeCobranca(QString::fromUtf8("O título (Nosso Número: %1) não pertence ao banco %2 (%3)")
                                 .arg(t.NossoNumero, QLatin1String(b.banco), QString::fromUtf8(b.nome)));
}

// The name of the bank's table: "104" and "remessa" give "104-cnab240-remessa".
QString layoutDoBanco(const char *banco, const char *direcao)
{
    return QLatin1String(banco) + QStringLiteral("-cnab240-") + QLatin1String(direcao);
}

// The fields of one title's segments P and Q; i counts from 0.
void segmentos(const text::FileLayout &layout, const Remessa240 &b, const TbolTitulo &t, qsizetype i, QStringList &linhas)
{
    // Both this code and the issue code are settled before a record is written, so a refused title
    // adds neither its P nor its Q to linhas.
    const char *mov = movimento(t.TipoOcorrencia);
    if (!mov)
        throw ErroDeCobranca(comTitulo("Ocorrência inválida em remessa - Nosso número: %1 / Seu número: %2", t));
    const char *emi = emissao(t.EmissaoBoleto);
    if (!emi)
        throw ErroDeCobranca(
            comTitulo("Identificação inválida de emissão de boleto em remessa - Nosso número: %1 / Seu número: %2", t));
    // Only an amount above zero counts. Otherwise the record takes the code for no interest or no
    // discount and an amount of zero, so a negative value is not written.
    const bool juros = t.ValorMoraJuros > Dinheiro();
    const bool desconto = t.ValorDesconto > Dinheiro();
    // Date of an interest or discount. With an amount but no date, the bank's datasSoInformadas
    // decides: set, the field stays empty; not set, data8 writes its zero day.
    auto dataCondicional = [&](bool comValor, Data d) {
        if (!comValor || (b.datasSoInformadas && d.vazia()))
            return QString();   // N: eight zeros
        return data8(d);
    };
    QString dataDesconto = dataCondicional(desconto, t.DataDesconto);
    // Some banks get the due date in the discount field although there is no discount. This goes
    // around dataCondicional, which gives an empty text when there is no amount.
    if (!desconto && b.descontoSemValorNoVencimento)
        dataDesconto = data8(t.DataVencimento);
    const Prazo protesto = prazo(t.DataVencimento, t.DataProtesto, "1", "3");
    const Prazo baixa = prazo(t.DataVencimento, t.DataBaixa, "1", "2");
    const QString quem = identificacaoDoTitulo(t);

    Registro p(layout, u"P");
    conta(p, b, t.Cedente.ContaBancaria);
    // Numbers the segments through the batch, two per title: the third title, i = 2, has P as 5
    // and Q as 6.
    p.inteiro(u"Sequencia", 2 * i + 1)
        .set(u"Movimento", mov)
        .set(u"NossoNumero", t.NossoNumero)
        .set(u"Emissao", emi)
        .set(u"SeuNumero", t.SeuNumero)
        .data(u"DataVencimento", t.DataVencimento)
        .dinheiro(u"ValorDocumento", t.ValorDocumento)
        .set(u"Especie", especie(t.EspecieDocumento, b.apolice20))
        .set(u"Aceite", t.AceiteDocumento == TAceiteDocumento::adSim ? "A" : "N")
        .data(u"DataDocumento", t.DataDocumento)
        .set(u"CodigoJuros", juros ? "1" : b.jurosSem)
        .set(u"DataJuros", dataCondicional(juros, t.DataMoraJuros))
        .dinheiro(u"ValorJuros", juros ? t.ValorMoraJuros : Dinheiro())
        .set(u"CodigoDesconto", desconto ? "1" : "0")
        .set(u"DataDesconto", dataDesconto)
        .dinheiro(u"ValorDesconto", desconto ? t.ValorDesconto : Dinheiro())
        .dinheiro(u"ValorIOF", t.ValorIOF)
        .dinheiro(u"ValorAbatimento", t.ValorAbatimento)
        .set(u"CodigoProtesto", protesto.codigo)
        .inteiro(u"DiasProtesto", protesto.dias)
        .set(u"CodigoBaixa", baixa.codigo)
        .inteiro(u"DiasBaixa", baixa.dias);
    linhas.append(p.write(quem));

    const TbolEndereco &e = t.Sacado.Endereco;
    Registro q(layout, u"Q");
    // Q carries the same movement code as its P and the next number. Street, number and complement
    // are joined with single spaces that stay even when a part is empty, while district, city and
    // state have fields of their own.
    q.inteiro(u"Sequencia", 2 * i + 2)
        .set(u"Movimento", mov)
        .set(u"TipoSacado", tipoDoSacado(t.Sacado.TipoInscricao))
        .set(u"CpfCnpjSacado", t.Sacado.NumeroCPFCGC)
        .set(u"NomeSacado", t.Sacado.Nome)
        .set(u"EnderecoSacado", e.Rua + u' ' + e.Numero + u' ' + e.Complemento)
        .set(u"BairroSacado", e.Bairro)
        .set(u"CepSacado", e.CEP)
        .set(u"CidadeSacado", e.Cidade)
        .set(u"EstadoSacado", e.Estado);
    linhas.append(q.write(quem));
}

// The segment letter is at position 14, index 13. A shorter line gives a null character, which
// matches no segment, so the walk passes over it instead of reading past its end.
char segmento(QByteArrayView linha)
{
    return linha.size() >= 14 ? linha[13] : '\0';
}

// What the file header gives every title.
struct Cedente {
    // Stays tiOutro until the file header has been read, as does a header whose type is neither
    // "1" nor "2".
    TTipoInscricao tipo = TTipoInscricao::tiOutro;
    QString banco, documento, codigo, digito, agencia, digitoAgencia, conta, digitoConta, nome;

    // Writes over the payee fields of the title without a look at what they held, so a second call
    // on the same title changes nothing.
    void copiaPara(TbolTitulo &t) const
    {
        t.Cedente.TipoInscricao = tipo;
        t.Cedente.NumeroCPFCGC = documento;
        t.Cedente.CodigoCedente = codigo;
        t.Cedente.DigitoCodigoCedente = digito;
        t.Cedente.Nome = nome;
        TbolContaBancaria &c = t.Cedente.ContaBancaria;
        c.Banco.setCodigo(banco);
        c.CodigoAgencia = agencia;
        c.DigitoAgencia = digitoAgencia;
        c.NumeroConta = conta;
        c.DigitoConta = digitoConta;
    }
};

// The fields of segments T and U by their place in the bank's table, found once per file: a
// return of 100,000 titles reads them on every line.
struct CamposDoT {
    // A name the table lacks is not refused here, because the banks' tables differ: its place
    // stays negative, and the reading functions have to cope with that. Motivo and CodigoMotivo
    // are not kept; leMotivo asks for them by name on the lines that need them.
    explicit CamposDoT(const text::RecordLayout &r)
        : codigoOcorrencia(r.field(u"CodigoOcorrencia")), ocorrenciaOriginal(r.field(u"OcorrenciaOriginal")),
          nossoNumero(r.field(u"NossoNumero")), carteira(r.field(u"Carteira")), seuNumero(r.field(u"SeuNumero")),
          dataVencimento(r.field(u"DataVencimento")), valorDocumento(r.field(u"ValorDocumento")),
          tipoSacado(r.field(u"TipoSacado")), cpfCnpjSacado(r.field(u"CpfCnpjSacado")), nomeSacado(r.field(u"NomeSacado")),
          valorDespesaCobranca(r.field(u"ValorDespesaCobranca")), motivoRejeicaoComando(r.field(u"MotivoRejeicaoComando"))
    {
    }
    int codigoOcorrencia, ocorrenciaOriginal, nossoNumero, carteira, seuNumero, dataVencimento, valorDocumento, tipoSacado,
        cpfCnpjSacado, nomeSacado, valorDespesaCobranca, motivoRejeicaoComando;
};

struct CamposDoU {
    // As for segment T, a field absent from the bank's table keeps a negative place.
    explicit CamposDoU(const text::RecordLayout &r)
        : valorMoraJuros(r.field(u"ValorMoraJuros")), valorDesconto(r.field(u"ValorDesconto")),
          valorAbatimento(r.field(u"ValorAbatimento")), valorIOF(r.field(u"ValorIOF")),
          valorOutrasDespesas(r.field(u"ValorOutrasDespesas")), valorOutrosCreditos(r.field(u"ValorOutrosCreditos")),
          dataRecebimento(r.field(u"DataRecebimento")), dataOcorrencia(r.field(u"DataOcorrencia")),
          dataCredito(r.field(u"DataCredito"))
    {
    }
    int valorMoraJuros, valorDesconto, valorAbatimento, valorIOF, valorOutrasDespesas, valorOutrosCreditos, dataRecebimento,
        dataOcorrencia, dataCredito;
};

// Reads the rejection reason in the way the bank's description asks. It relies on segmentoT having
// set TipoOcorrencia, used for Banrisul, and OcorrenciaOriginal, used for Santander.
void leMotivo(const Retorno240 &b, const CamposDoT &f, const text::ParsedRecord &d, TbolTitulo &t, qint64 codigo)
{
    switch (b.motivos) {
    // The reason is kept as read, whatever the occurrence, and no text is looked up.
    case Retorno240::Motivos::Texto:
        t.MotivoRejeicaoComando = textoLido(d, f.motivoRejeicaoComando);
        return;
    case Retorno240::Motivos::Banrisul:
        // Through ocorrenciaCNAB240 these two kinds are occurrences 3, 26 and 30. For the others
        // the reason is not read. What is stored is the full text of the reason, not its code.
        if (t.TipoOcorrencia == TTipoOcorrencia::toRetornoRegistroRecusado
            || t.TipoOcorrencia == TTipoOcorrencia::toRetornoComandoRecusado)
            t.MotivoRejeicaoComando = motivoCNAB240Banrisul(textoLido(d, u"Motivo"), d.integer(u"CodigoMotivo"));
        return;
    case Retorno240::Motivos::Santander: {
        // The same seven occurrences for which verificaMotivoRejeicaoComando008 has a list; a code
        // added to one has to be added to the other.
        static const qint64 comMotivo[] = {3, 6, 9, 17, 26, 28, 30};
        if (std::find(std::begin(comMotivo), std::end(comMotivo), codigo) == std::end(comMotivo))
            return;
        t.MotivoRejeicaoComando = textoLido(d, u"Motivo");
        // A reason that is not a number stops the reading, as any malformed field.
        if (!t.MotivoRejeicaoComando.isEmpty() && t.MotivoRejeicaoComando != QLatin1String("00"))
            d.integer(u"CodigoMotivo");
        // Runs on the stored text, so an empty reason or "00" ends here with an empty description.
        t.DescricaoMotivoRejeicaoComando =
            verificaMotivoRejeicaoComando008(t.OcorrenciaOriginal, t.MotivoRejeicaoComando, TLayoutArquivo::laCNAB240);
        return;
    }
    }
}

// Fills the title from a T line. The kind and the original occurrence come first and the reason
// last, because leMotivo depends on both.
void segmentoT(const Retorno240 &b, const CamposDoT &f, const text::ParsedRecord &d, TbolTitulo &t)
{
    // A negative place means the table has no such name; the read by name then leaves that case to
    // ParsedRecord.
    const qint64 codigo = f.codigoOcorrencia < 0 ? d.integer(u"CodigoOcorrencia") : d.integer(f.codigoOcorrencia);
    // The mapping belongs to the bank: code 17 is toRetornoLiquidado under ocorrenciaCNAB240 and
    // toRetornoLiquidadoSemRegistro under ocorrencia008CNAB240.
    t.TipoOcorrencia = b.ocorrencia(codigo);
    t.OcorrenciaOriginal = textoLido(d, f.ocorrenciaOriginal);
    // The Santander way of reading reasons also marks the bank whose occurrences have texts here;
    // for the others the description is left alone.
    if (b.motivos == Retorno240::Motivos::Santander)
        t.DescricaoOcorrenciaOriginal = verificaOcorrenciaOriginal008(t.OcorrenciaOriginal, TLayoutArquivo::laCNAB240);
    t.NossoNumero = textoLido(d, f.nossoNumero);
    t.Carteira = textoLido(d, f.carteira);
    t.SeuNumero = textoLido(d, f.seuNumero);
    t.DataVencimento = dataLida(d, f.dataVencimento);
    t.ValorDocumento = valorLido(d, f.valorDocumento);
    t.Sacado.TipoInscricao = tipoLido240(textoLido(d, f.tipoSacado));
    t.Sacado.NumeroCPFCGC = textoLido(d, f.cpfCnpjSacado);
    t.Sacado.Nome = textoLido(d, f.nomeSacado);
    t.ValorDespesaCobranca = valorLido(d, f.valorDespesaCobranca);
    leMotivo(b, f, d, t, codigo);
}

// Adds the amounts and dates of a U line to the title that the T before it began, if there was
// one.
void segmentoU(const Retorno240 &b, const CamposDoU &f, const text::ParsedRecord &d, TbolTitulo &t)
{
    t.ValorMoraJuros = valorLido(d, f.valorMoraJuros);
    t.ValorDesconto = valorLido(d, f.valorDesconto);
    t.ValorAbatimento = valorLido(d, f.valorAbatimento);
    t.ValorIOF = valorLido(d, f.valorIOF);
    t.ValorOutrasDespesas = valorLido(d, f.valorOutrasDespesas);
    t.ValorOutrosCreditos = valorLido(d, f.valorOutrosCreditos);
    t.DataRecebimento = dataLida(d, f.dataRecebimento);
    t.DataOcorrencia = dataLida(d, f.dataOcorrencia);
    // Needs the kind set by segmentoT. With creditoSoLiquidado, other kinds keep no credit date
    // from the file, and that includes toRetornoLiquidadoSemRegistro.
    if (!b.creditoSoLiquidado || t.TipoOcorrencia == TTipoOcorrencia::toRetornoLiquidado)
        t.DataCredito = dataLida(d, f.dataCredito);
}

// Called for the file header and then for the batch header. Each table may have either field, both
// or none: a field it lacks leaves the value as it is, and one that both have ends with the
// batch's value.
void leDadosDoArquivo(TbolCobranca &c, const text::ParsedRecord &r)
{
    if (r.record().field(u"NumeroArquivo") >= 0)
        c.NumeroArquivo = qint32(r.integer(u"NumeroArquivo"));
    if (r.record().field(u"DataArquivo") >= 0)
        c.DataArquivo = Data::de(r.date(u"DataArquivo"));
}

}  // namespace arquivos240

using namespace arquivos240;

// These descriptions are filled by position, so a member added or moved in the struct shifts the
// values of all five without an error where the types allow it. The third text is the interest
// code for a title without interest: "0" here and "4" for 104 and 041.
const Remessa240 kRemessa001{"001", "BANCO DO BRASIL", true, false, "0", true, false, Remessa240::Digito::Nenhum};
const Remessa240 kRemessa104{"104", "Caixa Econ. Federal", false, true, "4", true, false, Remessa240::Digito::Mod11};
const Remessa240 kRemessa041{"041", "BANRISUL", false, true, "4", false, true, Remessa240::Digito::Mod11Ajustado};
const Remessa240 kRemessa748{"748", "SICREDI", false, false, "0", false, false, Remessa240::Digito::Nenhum};
const Remessa240 kRemessa008{"008", "Banco Santander", false, false, "0", true, false, Remessa240::Digito::Nenhum};

// Also filled by position. The function classes the occurrence and the last value picks the branch
// of leMotivo; 008 is the one bank here with a mapping of its own.
const Retorno240 kRetorno104{"104", "Caixa Econ. Federal", false, true, false, false, ocorrenciaCNAB240,
                             Retorno240::Motivos::Texto};
const Retorno240 kRetorno041{"041", "BANRISUL", true, true, false, false, ocorrenciaCNAB240,
                             Retorno240::Motivos::Banrisul};
const Retorno240 kRetorno748{"748", "SICREDI", false, true, false, false, ocorrenciaCNAB240, Retorno240::Motivos::Texto};
const Retorno240 kRetorno008{"008", "Banco Santander", false, false, true, true, ocorrencia008CNAB240,
                             Retorno240::Motivos::Santander};

// Writes the whole remittance into linhas and returns true; failures are exceptions. The list is
// cleared before the first check, so a refusal leaves it empty or with part of a file, never with
// its former content.
bool gerarRemessaCNAB240(const Remessa240 &b, TbolCobranca &c, QStringList &linhas)
{
    linhas.clear();
    if (c.Titulos.Count() == 0)
        throw erro240("Não há títulos para gerar remessa");
    // For callers that come here directly: through gerarRemessaPorLayout the layout is CNAB 240
    // already.
    if (b.soCnab240 && c.LayoutArquivo != TLayoutArquivo::laCNAB240)
        throw ErroDeCobranca(QString::fromUtf8("CNAB240 é o único layout disponível para o banco %1 - %2")
                                 .arg(QLatin1String(b.banco), QString::fromUtf8(b.nome)));
    const TbolTitulo &primeiro = c.Titulos.Items(0);
    // The headers are made from the first title, so its bank is tested before they are written;
    // the loop tests the others as it reaches them.
    testaBanco(b, primeiro);
    const text::FileLayout &layout = layoutDeArquivo(layoutDoBanco(b.banco, "remessa"));
    comRegistros([&] {
        const QString teste = c.TipoMovimento == TTipoMovimento::tmRemessaTeste ? QStringLiteral("REMESSA-TESTE") : QString();
        // The order of the names is the order in the file. Both headers receive the same payee,
        // date, number and test mark.
        for (const char16_t *nome : {u"arquivo", u"lote"}) {
            Registro h(layout, nome);
            cedente(h, b, primeiro);
            h.data(u"DataArquivo", c.DataArquivo).inteiro(u"NumeroArquivo", c.NumeroArquivo).set(u"Teste", teste);
            linhas.append(h.write(identificacaoDoTitulo(primeiro)));
        }
        for (qsizetype i = 0; i < c.Titulos.Count(); ++i) {
            const TbolTitulo &t = c.Titulos.Items(i);
            testaBanco(b, t);
            segmentos(layout, b, t, i, linhas);
        }
        Registro lote(layout, u"trailerLote");
        // The count is taken before the append. With three titles linhas has 2 headers and 6
        // segments, 8 lines, which is also the size of the batch: its header, the 6 segments and
        // this trailer, without the file header.
        linhas.append(lote.inteiro(u"Quantidade", linhas.size()).write(QStringLiteral("(trailer)")));
        Registro arquivo(layout, u"trailerArquivo");
        // Here the whole file counts, this record included: the 9 lines so far plus 1 make 10 for
        // three titles.
        linhas.append(arquivo.inteiro(u"Quantidade", linhas.size() + 1).write(QStringLiteral("(trailer)")));
    });
    return true;
}

// Checks the first two lines, then replaces the collection's titles with those of the return. The
// old titles go first, so a refused file leaves none of them, and an error in a later line can
// leave the titles read before it in the list.
bool lerRetornoCNAB240(const Retorno240 &b, TbolCobranca &c, const LinhasDoRetorno &linhas)
{
    c.Titulos.Limpar();
    // Four lines are two headers and two trailers. Where the flag is set, fewer count as empty;
    // exactly four pass and give a list without titles.
    if (linhas.isEmpty() || (b.vazioAbaixoDeQuatro && linhas.size() < 4))
        throw erro240("O retorno está vazio. Não há dados para processar");
    const QByteArrayView primeira = linhas.first();
    // The tests below index into this line directly and depend on the exact width.
    if (primeira.size() != 240) {
        c.LayoutArquivo = TLayoutArquivo::laOutro;
        throw ErroDeCobranca(
            QString::fromUtf8("Tamanho de registro diferente de 240 bytes. Tamanho = %1 bytes").arg(primeira.size()));
    }
    // Decides what LayoutArquivo says when the next test fails: CNAB 240 for banks with this flag,
    // its earlier value for the others.
    if (b.layoutAntesDoTeste)
        c.LayoutArquivo = TLayoutArquivo::laCNAB240;
    // Index 142 is position 143, which must be '2' in a return. It is tested before the bank, so a
    // file of another kind is not reported as one of another bank.
    if (primeira[142] != '2')
        throw ErroDeCobranca(c.NomeArquivo + QString::fromUtf8(" não é um arquivo de retorno de cobrança com layout CNAB240"));
    c.LayoutArquivo = TLayoutArquivo::laCNAB240;
    if (primeira.first(3) != QByteArrayView(b.banco))
        throw ErroDeCobranca(QString::fromUtf8("Este não é um retorno de cobrança do banco %1 - %2")
                                 .arg(QLatin1String(b.banco), QString::fromUtf8(b.nome)));
    // Position 8 holds the record type, '0' in a file header.
    if (primeira[7] != '0')
        throw erro240("Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240");
    const text::FileLayout &layout = layoutDeArquivo(layoutDoBanco(b.banco, "retorno"));
    comRegistros([&] {
        const text::ParsedRecord h(layout.record(u"arquivo"), primeira, 1, layout.name());
        Cedente cedente;
        // Taken from the line itself, which has just been found equal to the bank of the
        // description, and not from the table.
        cedente.banco = text::fromWindows1252(primeira.first(3));
        cedente.tipo = tipoLido240(textoLido(h, u"TipoCedente"));
        cedente.documento = textoLido(h, u"CpfCnpjCedente");
        cedente.codigo = textoLido(h, u"CodigoCedente");
        cedente.digito = textoLido(h, u"DigitoCedente");
        cedente.agencia = textoLido(h, u"CodigoAgencia");
        cedente.digitoAgencia = textoLido(h, u"DigitoAgencia");
        cedente.conta = textoLido(h, u"NumeroConta");
        cedente.digitoConta = textoLido(h, u"DigitoConta");
        cedente.nome = textoLido(h, u"NomeCedente");
        leDadosDoArquivo(c, h);

        // An empty view stands in when there is no second line, so the length test below refuses
        // the file without an access past the list.
        const QByteArrayView segunda = linhas.size() > 1 ? linhas[1] : QByteArrayView();
        // Positions 9 to 11 of the batch header. The length is tested first because sliced
        // requires the range to exist.
        if (segunda.size() < 11 || segunda.sliced(8, 3) != QByteArrayView("T01"))
            throw erro240("Este não é um lote de retorno de cobrança");
        // After the file header on purpose of the order: a number or date in the batch header
        // replaces the one read above.
        leDadosDoArquivo(c, text::ParsedRecord(layout.record(u"lote"), segunda, 2, layout.name()));

        const text::RecordLayout &registroT = layout.record(u"T");
        const text::RecordLayout &registroU = layout.record(u"U");
        const CamposDoT camposT(registroT);
        const CamposDoU camposU(registroU);
        // The last two lines are left out as trailers without being looked at. With six lines fim
        // is 4, and the walk covers indexes 2 and 3, one T and its U.
        const qsizetype fim = linhas.size() - 2;
        qsizetype k = 2;
        std::unique_ptr<TbolTitulo> t;
        // Each pass takes a T, a U or both, or skips one line, so k grows every time and the loop
        // ends.
        while (k < fim) {
            // Made for the list and handed to it whole, never copied.
            if (!t)
                t = std::make_unique<TbolTitulo>();
            bool lido = false;
            // A T followed by another T makes a title of its own: the test for U fails, the title
            // is added with the T fields alone, and the next pass starts a new one.
            if (segmento(linhas[k]) == 'T') {
                segmentoT(b, camposT, text::ParsedRecord(registroT, linhas[k], int(k + 1), layout.name()), *t);
                cedente.copiaPara(*t);
                lido = true;
                ++k;
            }
            // k is compared with fim again because the T may have been the last line before the
            // trailers.
            if (k < fim && segmento(linhas[k]) == 'U') {
                segmentoU(b, camposU, text::ParsedRecord(registroU, linhas[k], int(k + 1), layout.name()), *t);
                // Repeats the same values after a T. It matters for a U without a T, which
                // otherwise enters the list with the payee fields unfilled.
                if (b.cedenteEmTodos)
                    cedente.copiaPara(*t);
                lido = true;
                ++k;
            }
            // Another segment, or a second batch's header or trailer: no title, and the walk goes on.
            if (!lido) {
                // Nothing was written to t, so the same empty title serves the next pass.
                ++k;
                continue;
            }
            // Has to come before the move, which leaves t null; the test at the top of the loop
            // then makes the next title.
            t->SoOQueACopiaLeva();
            c.Titulos.Adicionar(std::move(t));
        }
    });
    return true;
}

// Calls the writer for the layout set in the collection and passes its result on. laOutro gives
// false and leaves linhas alone, while a known layout without a writer is an exception.
bool gerarRemessaPorLayout(const char *banco, TbolCobranca &c, QStringList &linhas, const GeradorDeRemessa &cnab240,
                           const GeradorDeRemessa &cnab400)
{
    const GeradorDeRemessa *gerador = nullptr;
    switch (c.LayoutArquivo) {
    case TLayoutArquivo::laCNAB240: gerador = &cnab240; break;
    case TLayoutArquivo::laCNAB400: gerador = &cnab400; break;
    case TLayoutArquivo::laOutro: return false;
    }
    // An empty function means that the bank has no writer for this layout; calling it would throw
    // std::bad_function_call instead of a message that names the bank.
    if (!*gerador)
        throw ErroDeCobranca(
            QString::fromUtf8("A geração de arquivo remessa para o banco %1 não está disponível").arg(QLatin1String(banco)));
    return (*gerador)(c, linhas);
}

// Picks the reader by the width of the first line and sets LayoutArquivo to match, whatever it
// said before. Later lines are not measured here.
bool lerRetornoPorTamanho(const char *banco, TbolCobranca &c, const LinhasDoRetorno &linhas, const LeitorDeRetorno &cnab240,
                          const LeitorDeRetorno &cnab400)
{
    c.Titulos.Limpar();
    if (linhas.isEmpty())
        throw erro240("O retorno está vazio. Não há dados para processar");
    const qsizetype tamanho = linhas.first().size();
    if (tamanho == 240) {
        c.LayoutArquivo = TLayoutArquivo::laCNAB240;
        // Without a 240-column reader the call succeeds with an empty list, unlike the 400-column
        // case below, which throws.
        return cnab240 ? cnab240(c, linhas) : true;
    }
    if (tamanho == 400) {
        c.LayoutArquivo = TLayoutArquivo::laCNAB400;
        if (!cnab400)
            throw ErroDeCobranca(QString::fromUtf8("O processamento de arquivo retorno do banco %1 não está disponível")
                                     .arg(QLatin1String(banco)));
        return cnab400(c, linhas);
    }
    c.LayoutArquivo = TLayoutArquivo::laOutro;
    throw ErroDeCobranca(QString::fromUtf8("Tamanho de registro inválido: %1").arg(tamanho));
}

// Gives a bank's rule its writer and reader. A null remessa leaves gerarRemessa as it was, but
// lerRetorno is set in either case. The lambdas keep the pointers themselves, so both descriptions
// must outlive the rule, as the constants above do.
void arquivosCNAB240(RegraDeBanco &regra, const Remessa240 *remessa, const Retorno240 *retorno)
{
    // Copied out so that the lambdas hold the text pointer and no reference to regra, which may be
    // moved or copied later.
    const char *banco = regra.codigo;
    if (remessa)
        regra.gerarRemessa = [banco, remessa](TbolCobranca &c, QStringList &linhas) {
            // The empty second writer makes a request for CNAB 400 fail with the message of
            // gerarRemessaPorLayout.
            return gerarRemessaPorLayout(
                banco, c, linhas, [remessa](TbolCobranca &k, QStringList &l) { return gerarRemessaCNAB240(*remessa, k, l); },
                {});
        };
    // Stays empty when there is no retorno: a 240-column return is then accepted with no titles.
    LeitorDeRetorno leitor;
    if (retorno)
        leitor = [retorno](TbolCobranca &k, const LinhasDoRetorno &l) { return lerRetornoCNAB240(*retorno, k, l); };
    regra.lerRetorno = [banco, leitor](TbolCobranca &c, const LinhasDoRetorno &linhas) {
        return lerRetornoPorTamanho(banco, c, linhas, leitor, {});
    };
}

// The shared mapping, used by the descriptions of 104, 041 and 748. Codes without a case become
// toRetornoOutrasOcorrencias, so an unknown code does not stop the file.
TTipoOcorrencia ocorrenciaCNAB240(qint64 codigo)
{
    using O = TTipoOcorrencia;
    switch (codigo) {
    case 2: return O::toRetornoRegistroConfirmado;
    // 3 and 30 count as refused registrations and 26 as a refused command; leMotivo tests for
    // these two kinds under Banrisul.
    case 3: case 30: return O::toRetornoRegistroRecusado;
    case 6: case 17: return O::toRetornoLiquidado;
    case 9: return O::toRetornoBaixado;
    case 12: return O::toRetornoRecebimentoInstrucaoConcederAbatimento;
    case 13: return O::toRetornoRecebimentoInstrucaoCancelarAbatimento;
    case 14: return O::toRetornoRecebimentoInstrucaoAlterarVencimento;
    case 19: return O::toRetornoRecebimentoInstrucaoProtestar;
    case 20: return O::toRetornoRecebimentoInstrucaoSustarProtesto;
    case 23: return O::toRetornoEncaminhadoACartorio;
    case 24: return O::toRetornoRetiradoDeCartorio;
    case 25: return O::toRetornoProtestado;
    case 26: return O::toRetornoComandoRecusado;
    case 27: return O::toRetornoRecebimentoInstrucaoAlterarDados;
    case 28: return O::toRetornoDebitoTarifas;
    case 36: return O::toRetornoRecebimentoInstrucaoConcederDesconto;
    case 37: return O::toRetornoRecebimentoInstrucaoCancelarDesconto;
    case 43: return O::toRetornoProtestoOuSustacaoEstornado;
    case 44: return O::toRetornoBaixaOuLiquidacaoEstornada;
    case 45: return O::toRetornoDadosAlterados;
    default: return O::toRetornoOutrasOcorrencias;
    }
}

// Differs from ocorrenciaCNAB240 beyond its extra codes: 17 is a settlement without registration,
// 25 is protested and written off, 26 is a refused registration and 30 a refused change of data.
// The two cannot be merged without changing how titles are classed.
TTipoOcorrencia ocorrencia008CNAB240(qint64 codigo)
{
    using O = TTipoOcorrencia;
    switch (codigo) {
    case 2: return O::toRetornoRegistroConfirmado;
    case 3: return O::toRetornoRegistroRecusado;
    case 4: return O::toRetornoTransferenciaCarteiraEntrada;
    case 5: return O::toRetornoTransferenciaCarteiraBaixa;
    case 6: return O::toRetornoLiquidado;
    case 9: return O::toRetornoBaixado;
    case 11: return O::toRetornoTituloEmSer;
    case 12: return O::toRetornoRecebimentoInstrucaoConcederAbatimento;
    case 13: return O::toRetornoRecebimentoInstrucaoCancelarAbatimento;
    case 14: return O::toRetornoRecebimentoInstrucaoAlterarVencimento;
    case 17: return O::toRetornoLiquidadoSemRegistro;
    case 19: return O::toRetornoRecebimentoInstrucaoProtestar;
    case 20: return O::toRetornoRecebimentoInstrucaoSustarProtesto;
    case 23: return O::toRetornoEncaminhadoACartorio;
    case 24: return O::toRetornoRetiradoDeCartorio;
    case 25: return O::toRetornoProtestadoEBaixado;
    case 26: return O::toRetornoRegistroRecusado;
    case 27: return O::toRetornoRecebimentoInstrucaoAlterarDados;
    case 28: return O::toRetornoDebitoTarifas;
    case 29: return O::toRetornoOcorrenciasDoSacado;
    case 30: return O::toRetornoAlteracaoDadosRejeita;
    default: return O::toRetornoOutrasOcorrencias;
    }
}

// Returns an empty text both for a code that is not a number and for a number the list lacks, so
// callers cannot tell these cases apart.
QString textoDoCodigo(const std::map<qint64, const char *> &lista, const QString &codigo)
{
    bool ok = false;
    // Read in base 10, so leading zeros do no harm: "08" finds key 8.
    const qint64 n = codigo.toLongLong(&ok);
    const auto it = ok ? lista.find(n) : lista.end();
    return it == lista.end() ? QString() : QString::fromUtf8(it->second);
}

// Uses the same table and mapping as the reader, so the list shown and the titles read agree.
QList<OcorrenciaDeRetorno> ocorrenciasDeRetorno008()
{
    return ocorrenciasDaTabela(kOcorrencias008, ocorrencia008CNAB240);
}

// Empty for other layouts, for an empty code and for "00"; "06" gives "06-Liquidação".
QString verificaOcorrenciaOriginal008(const QString &ocorrencia, TLayoutArquivo layout)
{
    if (layout != TLayoutArquivo::laCNAB240 || ocorrencia.isEmpty() || ocorrencia == QLatin1String("00"))
        return {};
    return textoDoCodigo(kOcorrencias008, ocorrencia);
}

// The occurrence chooses the list and the reason is then looked up in it. The occurrence is
// compared as text, so it needs both digits: "3" would match no group. A reason missing from the
// chosen list gives an empty text.
QString verificaMotivoRejeicaoComando008(const QString &ocorrencia, const QString &motivo, TLayoutArquivo layout)
{
    if (layout != TLayoutArquivo::laCNAB240 || motivo.isEmpty() || motivo == QLatin1String("00"))
        return {};
    auto e = [&](std::initializer_list<const char *> codigos) {
        for (const char *c : codigos)
            if (ocorrencia == QLatin1String(c))
                return true;
        return false;
    };
    if (e({"03", "26", "30"}))
        return textoDoCodigo(kRejeicoes008, motivo);
    if (e({"28"}))
        return textoDoCodigo(kTarifas008, motivo);
    if (e({"06", "09", "17"}))
        return textoDoCodigo(kLiquidacoes008, motivo);
    // Reached only by an occurrence outside the three groups: "29" with reason "05" gives
    // "05-Outros motivos".
    return motivo + QStringLiteral("-Outros motivos");
}

// The lookup goes by codigo, and motivo serves only to build the text for an unlisted one: 4 with
// "04" gives "04 - Outros motivos".
QString motivoCNAB240Banrisul(const QString &motivo, qint64 codigo)
{
    const auto it = kMotivosBanrisul.find(codigo);
    return it != kMotivosBanrisul.end() ? QString::fromUtf8(it->second) : motivo + QStringLiteral(" - Outros motivos");
}

}  // namespace cv::collection
