// Bank 748, SICREDI: its boleto rules, its CNAB 240 files and its CNAB 400 files.
#include "collection/banks/Arquivos240.h"
#include "collection/banks/Arquivos400.h"
#include "collection/banks/CamposDosBancos.h"
#include "collection/banks/OcorrenciasDeRetorno.h"
#include "collection/banks/RegistroDeBanco.h"
#include "collection/engine/Rotinas.h"
#include "collection/engine/Titulo.h"

namespace cv::collection {

using namespace bancos;

namespace banco748 {

using O = TTipoOcorrencia;
using E = TEspecieDocumento;

// Carries the bank's code tables, its CNAB 400 hooks and its boleto rule. On the way out, detalhe
// and registroDeMensagem fill two kinds of record for a title, both with the same check digit. On
// the way in, ocorrencia gives the type first, and leDetalhe then relies on that type to decide
// whether the reason code means a tariff or a rejection. registraBanco748 attaches these together
// with the CNAB 240 descriptions defined elsewhere, and registers the rule last.
const CodigosDeComando kComandos = {
    {O::toRemessaRegistrar, "01"},          {O::toRemessaBaixar, "02"},
    {O::toRemessaDebitarEmConta, "03"},     {O::toRemessaConcederAbatimento, "04"},
    {O::toRemessaCancelarAbatimento, "05"}, {O::toRemessaAlterarVencimento, "06"},
    {O::toRemessaAlterarNumeroControle, "07"}, {O::toRemessaProtestar, "09"},
    {O::toRemessaCancelarInstrucaoProtesto, "10"}, {O::toRemessaDispensarJuros, "11"},
    {O::toRemessaAlterarNomeEnderecoSacado, "12"}};
// Most kinds have a single letter here, others two digits, so the codes are kept as text. A kind
// without entry goes out as "K", the same code as edOutros.
const CodigosDeEspecie kEspecies = {
    {E::edApoliceSeguro, "15"},     {E::edCheque, "10"},        {E::edDividaAtivaEstado, "26"},
    {E::edDividaAtivaMunicipio, "27"}, {E::edDividaAtivaUniao, "25"}, {E::edDuplicataMercantil, "A"},
    {E::edDuplicataRural, "B"},     {E::edDuplicataServico, "J"}, {E::edLetraCambio, "H"},
    {E::edNotaDebito, "I"},         {E::edNotaPromissoria, "C"}, {E::edNotaPromissoriaRural, "D"},
    {E::edNotaSeguro, "E"},         {E::edOutros, "K"},         {E::edRecibo, "G"},
    {E::edWarrant, "09"}};

// The number is repeated inside each text, so a new entry needs it in both places. Every code
// listed here has a case in ocorrencia. The reverse does not hold: 1, 4, 26, 29, 31 and 99 are
// typed there but have no text.
const std::map<qint64, const char *> kOcorrencias = {
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {5, "05-Liquidado sem registro"},
    {6, "06-Liquidação Normal"},
    {7, "07-Liquidação por Conta"},
    {8, "08-Liquidação por Saldo"},
    {9, "09-Baixado Automaticamente via Arquivo"},
    {10, "10-Baixado conforme Instruções da Cooperativa de Crédito"},
    {11, "11-Titulos em Ser"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Vencimento Alterado"},
    {15, "15-Liquidação em Cartório"},
    {17, "17-Liquidação após baixa"},
    {19, "19-Confirmação de recebimento de instrução de protesto"},
    {20, "20-Confirmação de recebimento de instrução de sustação de protesto"},
    {21, "21-Alteração do Nome do Sacado"},
    {22, "22-Alteração do Endereço do Sacado"},
    {23, "23-Entrada de título em cartório"},
    {24, "24-Entrada Rejeitada por CEP Irregular"},
    {25, "25-Dispensar Juros"},
    {27, "27-Baixa rejeitada"},
    {28, "28-Tarifa"},
    {30, "30-Alteração rejeitada"},
    {32, "32-Instrução rejeitada"},
    {33, "33-Confirmação de pedido de alteração de outros dados"},
    {34, "34-Retirado de cartório e manutenção em carteira"},
    {72, "72-Alteração de tipo de cobrança"},
    {96, "96-Despesas de Protesto"},
    {97, "97-Despesas de Sustação de Protesto"},
    {98, "98-Débito de Custas Antecipadas"},
};

// Meanings of the reason field when the occurrence is a tariff debit. Keys are text because some
// hold letters, and the leading zero counts: "3" would not find "03".
const std::map<QString, const char *> kTarifas = {
    {QStringLiteral("03"), "Tarifa de sustação"},
    {QStringLiteral("04"), "Tarifa de protesto"},
    {QStringLiteral("08"), "Tarifa de custas de protesto"},
    {QStringLiteral("A9"), "Tarifa de manutenção de título vencido"},
    {QStringLiteral("B1"), "Tarifa de baixa da carteira"},
    {QStringLiteral("B2"), "Tarifa de rateio dos custos de impressão completa de bloquetos"},
    {QStringLiteral("B3"), "Tarifa de registro de entrada do título"},
    {QStringLiteral("F5"), "Tarifa de entrada na rede SICREDI"},
    {QStringLiteral("E1"), "Tarifa de rateio impressão completa posta não"},
};

// Meanings of the reason field for occurrences that are not tariff debits. "03", "04" and "08" are
// also keys of kTarifas with another meaning, so the two tables cannot be merged. Unlike the texts
// in kOcorrencias, these do not repeat their code.
const std::map<QString, const char *> kMotivos = {
    {QStringLiteral("01"), "Código do banco inválido"},
    {QStringLiteral("02"), "Código do registro detalhe inválido"},
    {QStringLiteral("03"), "Código da ocorrência inválido"},
    {QStringLiteral("04"), "Código de ocorrência não permitida para a carteira"},
    {QStringLiteral("05"), "Código de ocorrência não numérico"},
    {QStringLiteral("07"), "Cooperativa/agência/conta/dígito inválidos"},
    {QStringLiteral("08"), "Nosso número inválido"},
    {QStringLiteral("09"), "Nosso número duplicado"},
    {QStringLiteral("10"), "Carteira inválida"},
    {QStringLiteral("14"), "Título protestado"},
    {QStringLiteral("15"), "Cooperativa/carteira/agência/conta/nosso número inválidos"},
    {QStringLiteral("16"), "Data de vencimento inválida"},
    {QStringLiteral("17"), "Data de vencimento anterior à data de emissão"},
    {QStringLiteral("18"), "Vencimento fora do prazo de operação"},
    {QStringLiteral("20"), "Valor do título inválido"},
    {QStringLiteral("21"), "Espécie do título inválida"},
    {QStringLiteral("22"), "Espécie não permitida para a carteira"},
    {QStringLiteral("24"), "Data de emissão inválida"},
    {QStringLiteral("29"), "Valor do desconto maior/igual ao valor do título"},
    {QStringLiteral("31"), "Concessão de desconto - existe desconto anterior"},
    {QStringLiteral("33"), "Valor do abatimento inválido"},
    {QStringLiteral("34"), "Valor do abatimento maior/igual ao valor do título"},
    {QStringLiteral("36"), "Concessão de abatimento - existe abatimento anterior"},
    {QStringLiteral("38"), "Prazo para protesto inválido"},
    {QStringLiteral("39"), "Pedido para protesto não permitido para o título"},
    {QStringLiteral("40"), "Título com ordem de protesto emitida"},
    {QStringLiteral("41"), "Pedido cancelamento/sustação sem instrução de protesto"},
    {QStringLiteral("44"), "Cooperativa de crédito/agência cedente não prevista"},
    {QStringLiteral("45"), "Nome do sacado inválido"},
    {QStringLiteral("46"), "Tipo/número de inscrição do sacado inválidos"},
    {QStringLiteral("47"), "Endereço do sacado não informado"},
    {QStringLiteral("48"), "CEP irregular"},
    {QStringLiteral("49"), "Número de Inscrição do sacador/avalista inválido"},
    {QStringLiteral("50"), "Sacador/avalista não informado"},
    {QStringLiteral("60"), "Movimento para título não cadastrado"},
    {QStringLiteral("63"), "Entrada para título já cadastrado"},
    {QStringLiteral("A"), "Aceito"},
    {QStringLiteral("D"), "Desprezado"},
    {QStringLiteral("A1"), "Praça do sacado não cadastrada"},
    {QStringLiteral("A2"), "Tipo de cobrança do título divergente com a praça do sacado"},
    {QStringLiteral("A3"), "Cooperativa/agência depositária divergente: atualiza o cadastro de praças da Coop./agência cedente"},
    {QStringLiteral("A4"), "Cedente não cadastrado ou possui CGC/CIC inválido"},
    {QStringLiteral("A5"), "Sacado não cadastrado"},
    {QStringLiteral("A6"), "Data da instrução/ocorrência inválida"},
    {QStringLiteral("A7"), "Ocorrência não pode ser comandada"},
    {QStringLiteral("A8"), "Recebimento da liquidação fora da rede SICREDI - via compensação eletrônica"},
    {QStringLiteral("B4"), "Tipo de moeda inválido"},
    {QStringLiteral("B5"), "Tipo de desconto/juros inválido"},
    {QStringLiteral("B6"), "Mensagem padrão não cadastrada"},
    {QStringLiteral("B7"), "Seu número inválido"},
    {QStringLiteral("B8"), "Percentual de multa inválido"},
    {QStringLiteral("B9"), "Valor ou percentual de juros inválido"},
    {QStringLiteral("C1"), "Data limite para concessão de desconto inválida"},
    {QStringLiteral("C2"), "Aceite do título inválido"},
    {QStringLiteral("C3"), "Campo alterado na instrução \"31 – alteração de outros dados\" inválido"},
    {QStringLiteral("C4"), "Título ainda não foi confirmado pela centralizadora"},
    {QStringLiteral("C5"), "Título rejeitado pela centralizadora"},
    {QStringLiteral("C6"), "Título já liquidado"},
    {QStringLiteral("C7"), "Título já baixado"},
    {QStringLiteral("C8"), "Existe mesma instrução pendente de confirmação para este título"},
    {QStringLiteral("C9"), "Instrução prévia de concessão de abatimento não existe ou não confirmada"},
    {QStringLiteral("D1"), "Título dentro do prazo de vencimento (em dia)"},
    {QStringLiteral("D2"), "Espécie de documento não permite protesto de título"},
    {QStringLiteral("D3"), "Título possui instrução de baixa pendente de confirmação"},
    {QStringLiteral("D4"), "Quantidade de mensagens padrão excede o limite permitido"},
    {QStringLiteral("D5"), "Quantidade inválida no pedido de bloquetos pré-impressos da cobrança sem registro"},
    {QStringLiteral("D6"), "Tipo de impressão inválida para cobrança sem registro"},
    {QStringLiteral("D7"), "Cidade ou Estado do sacado não informado"},
    {QStringLiteral("D8"), "Seqüência para composição do nosso número do ano atual esgotada"},
    {QStringLiteral("D9"), "Registro mensagem para título não cadastrado"},
    {QStringLiteral("E2"), "Registro complementar ao cadastro do título da cobrança com e sem registro não cadastrado"},
    {QStringLiteral("E3"), "Tipo de postagem inválido, diferente de S, N e branco"},
    {QStringLiteral("E4"), "Pedido de bloquetos pré-impressos"},
    {QStringLiteral("E5"), "Confirmação/rejeição para pedidos de bloquetos não cadastrado"},
    {QStringLiteral("E6"), "Sacador/avalista não cadastrado"},
    {QStringLiteral("E7"), "Informação para atualização do valor do título para protesto inválido"},
    {QStringLiteral("E8"), "Tipo de impressão inválido, diferente de A, B e branco"},
    {QStringLiteral("E9"), "Código do sacado do título divergente com o código da cooperativa de crédito"},
    {QStringLiteral("F1"), "Liquidado no sistema do cliente"},
    {QStringLiteral("F2"), "Baixado no sistema do cliente"},
    {QStringLiteral("F3"), "Instrução inválida, este título está caucionado/descontado"},
    {QStringLiteral("F4"), "Instrução fixa com caracteres inválidos"},
    {QStringLiteral("F6"), "Nosso número / número da parcela fora de seqüência – total de parcelas inválido"},
    {QStringLiteral("F7"), "Falta de comprovante de prestação de serviço"},
    {QStringLiteral("F8"), "Nome do cedente incompleto / incorreto"},
    {QStringLiteral("F9"), "CNPJ / CPF incompatível com o nome do sacado / sacador avalista"},
    {QStringLiteral("G1"), "CNPJ / CPF do sacador Incompatível com a espécie"},
    {QStringLiteral("G2"), "Título aceito: sem a assinatura do sacado"},
    {QStringLiteral("G3"), "Título aceito: rasurado ou rasgado"},
    {QStringLiteral("G4"), "Título aceito: falta título (cooperativa/ag. cedente deverá enviá-lo)"},
    {QStringLiteral("G5"), "Praça de pagamento incompatível com o endereço"},
    {QStringLiteral("G6"), "Título aceito: sem endosso ou cedente irregular"},
    {QStringLiteral("G7"), "Título aceito: valor por extenso diferente do valor numérico"},
    {QStringLiteral("G8"), "Saldo maior que o valor do título"},
    {QStringLiteral("G9"), "Tipo de endosso inválido"},
    {QStringLiteral("H1"), "Nome do sacador incompleto / Incorreto"},
    {QStringLiteral("H2"), "Sustação judicial"},
    {QStringLiteral("H3"), "Sacado não encontrado"},
    {QStringLiteral("H4"), "Alteração de carteira"},
    {QStringLiteral("H5"), "Recebimento de liquidação fora da rede SICREDI – VLB Inferior – Via Compensação"},
    {QStringLiteral("H6"), "Recebimento de liquidação fora da rede SICREDI – VLB Superior – Via Compensação"},
    {QStringLiteral("H7"), "Espécie de documento necessita cedente ou avalista PJ"},
    {QStringLiteral("H8"), "Recebimento de liquidação fora da rede SICREDI – Contingência Via Compensação"},
    {QStringLiteral("H9"), "Dados do título não conferem com disquete"},
    {QStringLiteral("I1"), "Sacado e sacador avalista são a mesma pessoa"},
    {QStringLiteral("I2"), "Aguardar um dia útil após o vencimento para protestar"},
    {QStringLiteral("I3"), "Data do vencimento rasurada"},
    {QStringLiteral("I4"), "Vencimento – extenso não confere com número"},
    {QStringLiteral("I5"), "Falta data de vencimento no título"},
    {QStringLiteral("I6"), "DM/DMI sem comprovante autenticado ou declaração"},
    {QStringLiteral("I7"), "Comprovante ilegível para conferência e microfilmagem"},
    {QStringLiteral("I8"), "Nome solicitado não confere com emitente ou sacado"},
    {QStringLiteral("I9"), "Confirmar se são 2 emitentes. Se sim, indicar os dados dos 2"},
    {QStringLiteral("J1"), "Endereço do sacado igual ao do sacador ou do portador"},
    {QStringLiteral("J2"), "Endereço do apresentante incompleto ou não informado"},
    {QStringLiteral("J3"), "Rua/número inexistente no endereço"},
    {QStringLiteral("J4"), "Falta endosso do favorecido para o apresentante"},
    {QStringLiteral("J5"), "Data da emissão rasurada"},
    {QStringLiteral("J6"), "Falta assinatura do sacador no título"},
    {QStringLiteral("J7"), "Nome do apresentante não informado/incompleto/incorreto"},
    {QStringLiteral("J8"), "Erro de preenchimento do titulo"},
    {QStringLiteral("J9"), "Titulo com direito de regresso vencido"},
    {QStringLiteral("K1"), "Titulo apresentado em duplicidade"},
    {QStringLiteral("K2"), "Titulo já protestado"},
    {QStringLiteral("K3"), "Letra de cambio vencida – falta aceite do sacado"},
    {QStringLiteral("K4"), "Falta declaração de saldo assinada no título"},
    {QStringLiteral("K5"), "Contrato de cambio – Falta conta gráfica"},
    {QStringLiteral("K6"), "Ausência do documento físico"},
    {QStringLiteral("K7"), "Sacado falecido"},
    {QStringLiteral("K8"), "Sacado apresentou quitação do título"},
    {QStringLiteral("K9"), "Título de outra jurisdição territorial"},
    {QStringLiteral("L1"), "Título com emissão anterior a concordata do sacado"},
    {QStringLiteral("L2"), "Sacado consta na lista de falência"},
    {QStringLiteral("L3"), "Apresentante não aceita publicação de edital"},
    {QStringLiteral("L4"), "Dados do Sacado em Branco ou inválido"},
    {QStringLiteral("L5"), "Código do Sacado na agência cedente está duplicado"},
    {QStringLiteral("X1"), "Regularização centralizadora – Rede SICREDI"},
    {QStringLiteral("X2"), "Regularização centralizadora – Compensação"},
    {QStringLiteral("X3"), "Regularização centralizadora – Banco correspondente"},
    {QStringLiteral("X4"), "Regularização centralizadora - VLB Inferior - via compensação"},
    {QStringLiteral("X5"), "Regularização centralizadora - VLB Superior - via compensação"},
};

// Turns the bank's number into the program's type. leDetalhe depends on the result, so moving a
// number to or from toRetornoDebitoTarifas also changes the table its reason is read from.
O ocorrencia(qint64 codigo)
{
    switch (codigo) {
    case 1: case 2: return O::toRetornoRegistroConfirmado;
    // An entry refused for an irregular CEP, code 24, counts as a plain refusal; the text still
    // tells them apart.
    case 3: case 24: case 99: return O::toRetornoRegistroRecusado;
    case 4: case 13: return O::toRetornoAbatimentoCancelado;
    case 5: case 14: return O::toRetornoVencimentoAlterado;
    // Normal settlement, settlement on account or by balance, and payment after write-off are all
    // reported as paid.
    case 6: case 7: case 8: case 17: return O::toRetornoLiquidado;
    case 9: case 10: return O::toRetornoBaixado;
    case 11: case 33: return O::toRetornoDadosAlterados;
    case 12: return O::toRetornoAbatimentoConcedido;
    case 15: return O::toRetornoLiquidadoEmCartorio;
    case 19: return O::toRetornoRecebimentoInstrucaoProtestar;
    case 20: return O::toRetornoRecebimentoInstrucaoSustarProtesto;
    case 21: return O::toRetornoRecebimentoInstrucaoAlterarNomeSacado;
    case 22: return O::toRetornoRecebimentoInstrucaoAlterarEnderecoSacado;
    case 23: case 26: return O::toRetornoEncaminhadoACartorio;
    case 25: return O::toRetornoRecebimentoInstrucaoDispensarJuros;
    case 27: return O::toRetornoBaixasRejeitadas;
    // These three are the codes whose reason is looked up in kTarifas. Codes 96 and 97 are protest
    // expenses with types of their own, so their reasons are looked up in kMotivos.
    case 28: case 31: case 98: return O::toRetornoDebitoTarifas;
    case 29: return O::toRetornoProtestoOuSustacaoEstornado;
    case 30: return O::toRetornoAlteracaoDadosRejeita;
    case 32: return O::toRetornoInstrucaoRejeitada;
    case 34: return O::toRetornoRetiradoCartorioManterCarteira;
    case 72: return O::toRetornoRecebimentoInstrucaoAlterarTipoCobranca;
    case 96: return O::toRetornoDespesasProtesto;
    case 97: return O::toRetornoDespesasSustacaoProtesto;
    // A number without a case is kept as another occurrence and does not stop the reading.
    default: return O::toRetornoOutrasOcorrencias;
    }
}

// Reasons compare as trimmed text: letters and digits, and the single letters A and D.
QString textoDoMotivo(const std::map<QString, const char *> &lista, const QString &motivo)
{
    // The whole trimmed field is one key, and letter case counts: "A " finds "A", while "a1" finds
    // nothing. An unknown reason gives an empty text. The tables hold UTF-8, so the accents depend
    // on fromUtf8 here.
    const auto it = lista.find(motivo.trimmed());
    return it == lista.end() ? QString() : QString::fromUtf8(it->second);
}

// The first four instruction lines as 80 characters each; the whole then trimmed into its
// 320, so an empty first line lets the others move forward.
QString mensagem(const TbolTitulo &t)
{
    // Starts empty, so a title without instructions gives an empty message.
    QString texto;
    // Stops at four lines, as 4 x 80 fills the 320 characters; a fifth instruction is left out.
    // Missing lines are not padded, so two instructions give 160 characters.
    for (qsizetype i = 0; i < t.Instrucoes.size() && i < 4; ++i)
        texto += Formatar(t.Instrucoes[i], 80, true, u' ');
    return texto;
}

// Sets the fields of the title's main record that need more than a plain copy. The names in the
// set calls have to match those of the record's layout.
void detalhe(RegistroDeBanco &r, const TbolTitulo &t)
{
    // Acceptance has just two outcomes: adSim gives "S" and any other setting "N". The CEP is
    // copied into a new QString because remove changes its object and the title is const;
    // 12345-678 goes out as 12345678.
    r.set(u"DigitoNossoNumero", t.DigitoNossoNumero())
        .set(u"Aceite", t.AceiteDocumento == TAceiteDocumento::adSim ? "S" : "N")
        // The CEP's digits: a hyphen is not a digit of it.
        .set(u"CepSacado", QString(t.Sacado.Endereco.CEP).remove(u'-'));
}

// Fills the second record, which carries the instructions. It is the last member of kRemessa;
// banks 389 and 453 end theirs at the detail hook.
void registroDeMensagem(RegistroDeBanco &r, const TbolTitulo &t)
{
    // The digit is asked from the title again, as in detalhe, so both records of one title carry
    // the same value.
    r.set(u"DigitoNossoNumero", t.DigitoNossoNumero()).set(u"Mensagem", mensagem(t));
}

// Works on the title alone and ignores the record. Both TipoOcorrencia and MotivoRejeicaoComando
// have to be filled before it is called.
void leDetalhe(const text::ParsedRecord &, TbolTitulo &t)
{
    // With a blank reason the description is left as it was, not cleared.
    if (t.MotivoRejeicaoComando.trimmed().isEmpty())
        return;
    // The type picks the table. Reason "03" with occurrence 28 reads "Tarifa de sustação", but
    // with occurrence 3 it reads "Código da ocorrência inválido". A code that the chosen table
    // lacks writes an empty description; the other table is not tried.
    t.DescricaoMotivoRejeicaoComando = t.TipoOcorrencia == O::toRetornoDebitoTarifas
                                           ? textoDoMotivo(kTarifas, t.MotivoRejeicaoComando)
                                           : textoDoMotivo(kMotivos, t.MotivoRejeicaoComando);
}

// A title without command code is refused; a kind without one is the bank's "others".
const Remessa400 kRemessa{"748", "SICREDI", &kComandos, nullptr, &kEspecies, "K", detalhe, registroDeMensagem};
// The reason function is null because it would see only the reason, and the right table depends on
// the occurrence as well. leDetalhe has the title and can look at both.
const Retorno400 kRetorno{"748", "SICREDI", ocorrencia, [](const QString &c) { return textoDoCodigo(kOcorrencias, c); },
                          nullptr, leDetalhe};

}  // namespace banco748

// Offers the occurrences to the rest of the program from the same table and classifier the return
// reading uses, so a code has the same text and type in both.
QList<OcorrenciaDeRetorno> ocorrenciasDeRetorno748()
{
    // The banco748 prefix is needed because other banks have tables and functions of the same
    // names in their own namespaces.
    return ocorrenciasDaTabela(banco748::kOcorrencias, banco748::ocorrencia);
}

// Builds the rule with its digit, free field and printed texts, attaches both file layouts and
// registers it.
void registraBanco748()
{
    RegraDeBanco regra{"748", "SICREDI", true, dv748,
                   [](T t) {
                       // The first 24 positions, in order: 1 + 1 + 2 + 1 + 5 + 1 + 4 + 2 + 5 + 2,
                       // with two for the year. That year comes from the document date, not the
                       // due date. The wallet is trimmed before it is cut, so blanks around it
                       // cannot take its single position.
                       const QString x = Digitos()
                                             .junta(u'1')
                                             .esq(t.Carteira.trimmed(), 1)
                                             .junta(ano2(t.DataDocumento))
                                             .junta(u'2')
                                             .nn(t, 5)
                                             .z(dv748(t), 1)
                                             .ag(t, 4)
                                             .dag(t, 2)
                                             .ced(t, 5)
                                             .junta("10")
                                             .texto();
                       // The 25th position is a check digit over all 24 before it, so x has to be
                       // complete first. Any change to a part above changes this digit too.
                       return x + mod11b9(x);
                   },
                   [](T t, QString &a, QString &, QString &c) {
                       // The branch code, its two-position complement and the assignor's code use
                       // the same widths as in the free field, so the printed text can be compared
                       // with it. The second text is unnamed and not assigned, so it stays as the
                       // caller passed it.
                       a = z(pAg(t), 4) + u'.' + z(pDag(t), 2) + u'/' + z(pCed(t), 5);
                       // Cut to two characters for printing, while the free field holds one.
                       c = esq(t.Carteira, 2);
                   },
                   TabelaDeEspecies::kSemEspecie};
    // The first pair describes the CNAB 240 files and the second the CNAB 400 files, remittance
    // before return in each. Banks 394, 453 and 745 pass null for the first pair. The constants go
    // by address and, being at namespace scope, outlast the rule.
    arquivosCNAB(regra, &kRemessa748, &kRetorno748, &banco748::kRemessa, &banco748::kRetorno);
    // The rule is given away here, so any further setting belongs above this call.
    registraRegra(std::move(regra));
}

}  // namespace cv::collection
