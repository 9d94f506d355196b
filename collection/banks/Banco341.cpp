// Bank 341, Banco Itaú S.A.: its boleto rules and its CNAB 400 files.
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

namespace banco341 {

using O = TTipoOcorrencia;
using E = TEspecieDocumento;

// Command code by occurrence, held as two-character text so that the leading zero survives. The
// mapping is many to one: toRemessaCancelarInstrucaoProtesto and toRemessaSustarProtesto both give
// 18, toRemessaDispensarJuros and toRemessaCedenteSolicitaDispensaJuro both give 47. A code alone
// therefore does not tell which occurrence was asked for, and the table cannot simply be inverted.
const CodigosDeComando kComandos = {
    {O::toRemessaRegistrar, "01"},
    {O::toRemessaBaixar, "02"},
    {O::toRemessaConcederAbatimento, "04"},
    {O::toRemessaCancelarAbatimento, "05"},
    {O::toRemessaAlterarVencimento, "06"},
    {O::toRemessaAlterarUsoEmpresa, "07"},
    {O::toRemessaAlterarNumeroControle, "08"},
    {O::toRemessaProtestar, "09"},
    {O::toRemessaNaoProtestar, "10"},
    {O::toRemessaProtestoFalimentar, "11"},
    {O::toRemessaCancelarInstrucaoProtesto, "18"},
    {O::toRemessaSustarProtesto, "18"},
    {O::toRemessaAlterarOutrosDados, "31"},
    {O::toRemessaBaixaPagoAoCedente, "34"},
    {O::toRemessaCancelarInstrucao, "35"},
    {O::toRemessaAlterarVenctoSustar, "37"},
    {O::toRemessaCedendeNaoConcordaSacado, "38"},
    {O::toRemessaDispensarJuros, "47"},
    {O::toRemessaCedenteSolicitaDispensaJuro, "47"},
};
// Species written to a remittance, again many to one: a mercantile duplicate and its "Indicacao"
// form share 01, both kinds of promissory note share 02, and both service duplicates share 08.
// What is lost here cannot be recovered on reading, which is why kEspeciesLidas is a table of its
// own.
const CodigosDeEspecie kEspecies = {
    {E::edDuplicataMercantil, "01"}, {E::edDuplicataMercantialIndicacao, "01"}, {E::edNotaPromissoria, "02"},
    {E::edNotaPromissoriaRural, "02"}, {E::edNotaSeguro, "03"},                 {E::edMensalidadeEscolar, "04"},
    {E::edRecibo, "05"},             {E::edContrato, "06"},                     {E::edCosseguros, "07"},
    {E::edDuplicataServico, "08"},   {E::edDuplicataServicoIndicacao, "08"},    {E::edLetraCambio, "09"},
    {E::edNotaDebito, "13"},         {E::edDocumentoDivida, "15"},              {E::edEncargosCondominiais, "16"}};
// Species read from a return file, keyed by number where kEspecies holds text. Where several
// species share a code, one of them is chosen: edNotaPromissoriaRural goes out as 02 and 2 comes
// back as edNotaPromissoria. Codes 15 and 16 are in kEspecies but have no entry here. A change to
// one table should be weighed against the other.
const std::map<qint64, E> kEspeciesLidas = {
    {1, E::edDuplicataMercantil}, {2, E::edNotaPromissoria}, {3, E::edNotaSeguro}, {4, E::edMensalidadeEscolar},
    {5, E::edRecibo},             {6, E::edContrato},        {7, E::edCosseguros}, {8, E::edDuplicataServico},
    {9, E::edLetraCambio},        {13, E::edNotaDebito}};

// Display text by occurrence code; every text starts with its own code, so a caller need not add
// it. The same table serves verificaOcorrencia and the listing made by ocorrenciasDeRetorno341. It
// holds words alone: the type comes from the switch in ocorrencia(), so a code added here without
// a case there is shown with its text but typed as toRetornoOutrasOcorrencias.
const std::map<qint64, const char *> kOcorrencias = {
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {4, "04-Alteração de dados - nova entrada"},
    {5, "05-Alteração de dados - baixa"},
    {6, "06-Liquidação Normal"},
    {7, "07-Liquidação Parcial - Conbrança Inteligente (B2B)"},
    {8, "08-Liquidação em Cartório"},
    {9, "09-Baixa Simples"},
    {10, "10-Baixa por ter sido liquidado"},
    {11, "11-Em ser"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Vencimento Alterado"},
    {15, "15-Baixas Rejeitadas"},
    {16, "16-Instruções Rejeitadas"},
    {17, "17-Alterações de Dados Rejeitados"},
    {18, "18-Cobrança contratual - Abatimento e Baixa bloqueados"},
    {19, "19-Confirma Recebimento de Instrução de Protesto"},
    {20, "20-Confirma Recebimento de Instrução de Sustação de Protesto"},
    {21, "21-Confirma recebimento de instrução de não protestar"},
    {23, "23-Título Enviado a Cartório/Tarifa"},
    {24, "24-Instrução de protesto rejeitada/sustada/pendente"},
    {25, "25-Alegações do sacado"},
    {26, "26-Tarifa de Aviso de Cobrança"},
    {27, "27-Tarifa de Extrato Posição"},
    {28, "28-Tarifa de Relação das Liquidações"},
    {29, "29-Tarifa de Manutenção de Títulos Vencidos"},
    {30, "30-Débito Mensal de Tarifas"},
    {32, "32-Baixa por ter sido Protestado"},
    {33, "33-Custas de Protesto"},
    {34, "34-Custas de Sustação"},
    {35, "35-Custas de Cartório Distribuidor"},
    {36, "36-Custas de Edital"},
    {37, "37-Tarifa de Emissão de Bloqueto/Tarifa de Envio de Duplicata"},
    {38, "38-Tarifa de Instrução"},
    {39, "39-Tarifa de Ocorrências"},
    {40, "40-Tarifa Mensal de Emissão de Bloquetos/Tarifa Mensal de Envio de Duplicata"},
    {41, "41-Débito Mensal de Tarifas - Extrato de Posição"},
    {42, "42-Débito Mensal de Tarifas - Outras Instruções"},
    {43, "43-Débito Mensal de Tarifas - Manutenção de Títulos Vencidos"},
    {44, "44-Débito Mensal de Tarifas - Outras Ocorrências"},
    {45, "45-Débito Mensal de Tarifas - Protesto"},
    {46, "46-Débito Mensal de Tarifas - Sustação de Protesto"},
    {47, "47-Baixa com transferência para desconto"},
    {48, "48-Custas de Sustação Judicial"},
    {51, "51-Tarifa Mensal Ref. a Entradas Bancos Correspondentes na Carteira"},
    {52, "52-Tarifa Mensal Baixas na Carteira"},
    {53, "53-Tarifa Mensa Baixas em Bancos Correspondentes na Carteira"},
    {54, "54-Tarifa Mensal de Liquidações na Carteira"},
    {55, "55-Tarifa Mensal de Liquidações em Bancos Correspondentes na Carteira"},
    {56, "56-Custas de Irregularidade"},
    {57, "57-Instrução Cancelada"},
    {59, "59-Baixa por Crédito em C/C Através do SISPAG"},
    {60, "60-Entrada Rejeitada Carnê"},
    {61, "61-Tarifa Emissão Aviso de Movimentação de Títulos"},
    {62, "62-Débito Mensal de Tarifa - Aviso de Movimentação de Títulos"},
    {63, "63-Título Sustado Judicialmente"},
    {64, "64-Entrada confirmada com Rateio de Crédito"},
    {69, "69-Cheque Devolvido"},
    {71, "71-Entrada Registrada, Aguardando Avaliação"},
    {72, "72-Baixa por Crédito em C/C Através do SISPAG sem  Título Correspondente"},
    {73, "73-Confirmação de Entrada na Cobrança Simples – Entrada não Aceita na Cobrança Contratual"},
};

// Reasons for occurrence 03. Reason numbers have meaning only within their occurrence: 3 is a CEP
// or agency problem here, but a missing permission to protest in kMotivos16. That is why the lists
// stay separate and verificaMotivo needs the occurrence as well. A number missing here, such as 6,
// becomes "-Outros motivos" without the number.
const std::map<qint64, const char *> kMotivos03 = {
    {3, "03-Não foi possível atribuir a agência pelo CEP OU CEP inválido"},
    {4, "04-Sigla do estado inválida"},
    {5, "05-Prazo da operação menor que o prazo mínimo ou maior que o máximo"},
    {7, "07-Valor do título maior que 10.000.000,00"},
    {8, "08-Não informado ou deslocado"},
    {9, "09-Agência Encerrada"},
    {10, "10-Não informado ou deslocado"},
    {11, "11-CEP não númerico"},
    {12, "12-Nome não informado ou deslocado"},
    {13, "13-CEP incompatível com a sigla do estado"},
    {14, "14-Nosso Número já registrado no cadastro do banco ou fora da faixa"},
    {15, "15-Nosso Número em duplicidade no mesmo movimento"},
    {18, "18-Data de Entrada inválida para operar com esta carteira"},
    {19, "19-Ocorrência Inválida"},
    {21, "21-Carteira não aceita depositário correspondente ou outros"},
    {22, "22-Carteira não permitida (necessário cadastrar faixa livre)"},
    {26, "26-Agência/conta não liberada para operar com cobrança"},
    {27, "27-Cnpj do cedente inapto"},
    {29, "29-Categoria da conta inválida"},
    {30, "30-Entradas bloqueadas, conta suspensa em cobrança"},
    {31, "31-Conta não tem permissão para protestar (contate seu gerente)"},
    {35, "35-Iof maior que 5%"},
    {36, "36-Quantidade de moeda incompatível com valor do título"},
    {37, "37-Não numérico ou igual a zeros"},
    {42, "42-Nosso número fora de faixa"},
    {52, "52-Empresa não aceita banco correspondente"},
    {53, "53-Empresa não aceita banco correspondente - cobrança mensagem"},
    {54, "54-Banco correspondente - título com vencimento inferior a 15 dias"},
    {55, "55-CEP não pertence à depositária informada"},
    {56, "56-Vencimento superior a 180 dias da data de entrada"},
    {57, "57-CEP só depositária bco do brasil com vencto inferior a 8 dias"},
    {60, "60-Valor do abatimento inválido"},
    {61, "61-Juros de mora maior que o permitido"},
    {63, "63-Valor da importância por dia de desconto (idd) não permitido"},
    {65, "65-Taxa inválida (vendor)"},
    {66, "66-Invalida/fora de prazo de operação (mínimo ou máximo)"},
    {67, "67-Valor do título/quantidade de moeda inválido"},
    {68, "68-Carteira inválida"},
    {69, "69-Carteira inválida para títulos com rateio de crédito"},
    {70, "70-Cedente não cadastrado para fazer rateio de crédito"},
    {78, "78-Duplicidade de agência/conta beneficiária do rateio de crédito"},
    {80, "80-Quantidade de contas beneficiárias do rateio maior do que o permitido (máximo de 30 contas por título)"},
    {81, "81-Conta para rateio de crédito inválida / não pertence ao itaú"},
    {82, "82-Desconto/abatimento não permitido para títulos com rateio de crédito"},
    {83, "83-Valor do título menor que a soma dos valores estipulados para rateio"},
    {84, "84-Agência/conta beneficiária do rateio é a centralizadora de crédito do cedente"},
    {85, "85-Agência/conta do cedente é contratual / rateio de crédito não permitido"},
    {86, "86-Código do tipo de valor inválido / não previsto para títulos com rateio de crédito"},
    {87, "87-Registro tipo 4 sem informação de agências/contas beneficiárias do rateio"},
    {90, "90-Cobrança mensagem - número da linha da mensagem inválido"},
    {97, "97-Cobrança mensagem sem mensagem (só de campos fixos), porém com registro do tipo 7 ou 8"},
    {98, "98-Registro mensagem sem flash cadastrado ou flash informado diferente do cadastrado"},
    {99, "99-Conta de cobrança com flash cadastrado e sem registro de mensagem correspondente"},
};

// Reasons for occurrence 16. This list has no ending of its own in verificaMotivo, so a missing
// number stays visible: reason "02" gives "02-Outros motivos".
const std::map<qint64, const char *> kMotivos16 = {
    {1, "01-Instrução/ocorrência não existente"},
    {3, "03-Conta não tem permissão para protestar (contate seu gerente)"},
    {6, "06-Nosso número igual a zeros"},
    {9, "09-Cnpj/cpf  do sacador/avalista inválido"},
    {10, "10-Valor do abatimento igual ou maior que o valor do título"},
    {14, "14-Registro em duplicidade"},
    {15, "15-Cnpj/cpf informado sem nome do sacador/avalista"},
    {19, "19-Valor do abatimento maior que 90% do valor do título"},
    {21, "21-Título não registrado no sistema"},
    {22, "22-Título baixado ou liquidado"},
    {23, "23-Instrução não aceita por ter sido emitido último aviso ao sacado"},
    {24, "24-Instrução incompatível - existe instrução de protesto para o título"},
    {25, "25-Instrução incompatível - não existe instrução de protesto para o título"},
    {26, "26-Instrução não aceita por já ter sido emitida a ordem de protesto ao cartório"},
    {27, "27-Instrução não aceita por não ter sido emitida a ordem de protesto ao cartório"},
    {28, "28-Já existe uma mesma instrução cadastrada anteriormente para o título"},
    {29, "29-Valor líquido + valor do abatimento diferente do valor do título registrado"},
    {30, "30-Existe uma instrução de não protestar ativa para o título"},
    {31, "31-Existe uma ocorrência do sacado que bloqueia a instrução"},
    {32, "32-Depositária do título = 9999 ou carteira não aceita protesto"},
    {33, "33-Alteração de vencimento igual à registrada no sistema ou que torna o título vencido"},
    {34, "34-Instrução de emissão de aviso de cobrança para título vencido antes do vencimento"},
    {35, "35-Solicitação de cancelamento de instrução inexistente"},
    {36, "36-Título sofrendo alteração de controle (agência/conta/carteira/nosso número)"},
    {37, "37-Instrução não permitida para a carteira"},
    {38, "38-Instrução não permitida para título com rateio de crédito"},
};

// Reasons for occurrence 15, the refused write-offs. Number 4 means a duplicated Nosso Número here
// and an invalid state in kMotivos03 and kMotivos17, so entries cannot be merged by number.
const std::map<qint64, const char *> kMotivos15 = {
    {1, "01-Carteira/nº número não numérico"},
    {4, "04-Nosso número em duplicidade num mesmo movimento"},
    {5, "05-Solicitação de baixa para título já baixado ou liquidado"},
    {6, "06-Solicitação de baixa para título não registrado no sistema"},
    {7, "07-Cobrança prazo curto - solicitação de baixa p/ título não registrado no sistema"},
    {8, "08-Solicitação de baixa para título em floating"},
    {10, "10-Valor do titulo faz parte de garantia de emprestimo"},
    {11, "11-Pago através do sispag por crédito em c/c e não baixado"},
};

// Reasons for occurrence 25, with four-digit codes. Texts that end in a colon, such as 1313, 1461
// and 1503, announce a date or an amount that verificaMotivo does not append; whoever shows them
// must supply the value separately.
const std::map<qint64, const char *> kMotivos25 = {
    {1313, "1313-Solicita a prorrogação do vencimento para:"},
    {1321, "1321-Solicita a dispensa dos juros de mora"},
    {1339, "1339-Não recebeu a mercadoria"},
    {1347, "1347-A mercadoria chegou atrasada"},
    {1354, "1354-A mercadoria chegou avariada"},
    {1362, "1362-A mercadoria chegou incompleta"},
    {1370, "1370-A mercadoria não confere com o pedido"},
    {1388, "1388-A mercadoria está à disposição"},
    {1396, "1396-Devolveu a mercadoria"},
    {1404, "1404-Não recebeu a fatura"},
    {1412, "1412-A fatura está em desacordo com a Nota Fiscal"},
    {1420, "1420-O pedido de compra foi cancelado"},
    {1438, "1438-A duplicata foi cancelada"},
    {1446, "1446-Que nada deve ou comprou"},
    {1453, "1453-Que mantém entendimentos com o sacador"},
    {1461, "1461-Que pagará o título em:"},
    {1479, "1479-Que pagou o título diretamente ao cedente em:"},
    {1487, "1487-Que pagará o título diretamente ao cedente em:"},
    {1495, "1495-Que o vencimento correto é:"},
    {1503, "1503-Que tem desconto ou abatimento de:"},
    {1719, "1719-Sacado não foi localizado, Confirmar Endereço"},
    {1727, "1727-Sacado está em regime de concordata"},
    {1735, "1735-Sacado está em regime de falência"},
    {1750, "1750-Sacado se recusa a pagar juros bancários"},
    {1768, "1768-Sacado se recusa a pagar comissão de permanência"},
    {1776, "1776-Não foi possível a entrega do Bloqueto ao Sacado"},
    {1784, "1784-Bloqueto não entregue, mudou-se / desconhecido"},
    {1792, "1792-Bloqueto não entregue, CEP errado / incompleto"},
    {1800, "1800-Bloqueto não entregue, número não existe / Endereço Incompleto"},
    {1818, "1818-Bloqueto não retirado pelo sacado. Reenviado pelo Correio"},
    {1826, "1826-Endereço de e-mail inválido/Cobrança Mensagem. Bloqueto enviado pelo Correio"},
};

// Reasons for occurrence 24, also with four-digit codes. A code that is not listed gives "-Outro
// Motivo" alone, so the number must be taken from the reason itself if it is to be shown.
// leDetalhe does not ask for this list, nor for those of 25 and 69; they are reached through the
// verificaMotivo that registraBanco341 puts in the rule.
const std::map<qint64, const char *> kMotivos24 = {
    {1610, "1610-Documentação Solicitada ao Cedente"},
    {3111, "3111-Sustação Solicitada ag. Cedente"},
    {3160, "3160-Nome do Sacado Incompleto / Incorreto"},
    {3186, "3186-Nome do Sacador Incompleto / Incorreto"},
    {3228, "3228-Atos da Corregedoria Estadual"},
    {3244, "3244-Protesto Sustado / Cedente não entregou a Documentação"},
    {3269, "3269-Data de Emissão do Título Inválida / Irregular"},
    {3285, "3285-Praça não Atendida pela Rede Bancária"},
    {3301, "3301-CNPJ / CPF do Sacado Inválido / Incorreto"},
    {3319, "3319-Sacador / Aavalista é Pessoa Física"},
    {3327, "3327-CEP do Sacado Incorreto"},
    {3335, "3335-Depositária Incompatível com CEP do Sacado"},
    {3343, "3343-CNPJ / CPF Sacador Invalido / Incorreto"},
    {3350, "3350-Endereço do Sacado Insuficiente"},
    {3368, "3368-Praça Pagto Incompatível com Endereço"},
    {3376, "3376-Falta Número / Espécie do Título"},
    {3384, "3384-Título Aceito s/ Assinatura do Sacador"},
    {3392, "3392-Título Aceito s/ Endosso Cedente ou Irregular"},
    {3400, "3400-Título sem Local ou Data de Emissão"},
    {3418, "3418-Título Aceito com Valor Extenso Diferente do Numérico"},
    {3426, "3426-Título Aceito Definir Espécie da Duplicata"},
    {3434, "3434-Data Emissão posterior ao Vencimento"},
    {3442, "3442-Título Aceito Documento não Protestável"},
    {3459, "3459-Título Aceito Extenso Vencimento Irregular"},
    {3467, "3467-Título Aceito Falta Nome Favorecido"},
    {3475, "3475-Ttítulo Aceito Falta Praça de Pagamento"},
    {3483, "3483-Título Aceito Falta CPF Assinante Cheque"},
    {3491, "3491-Falta Número do Título (seu número)"},
    {3509, "3509-Cartório da Praça com Atividade Suspensa"},
    {3814, "3814-Sacado Apresentou Quitação do Título"},
    {3822, "3822-Sacado irá Negociar Diretamente com Cedente"},
    {3830, "3830-CPF Incompatível com a Espécie do Título"},
    {3848, "3848-Título de outra Jurisdição Territorial"},
    {3855, "3855-Título com Emissão anterior a Concordata do Sacado"},
    {3863, "3863-Sacado Consta na Lista de Falência"},
    {3871, "3871-Apresentante não Aceita Publicação de Edital"},
    {3889, "3889-Cartório com Problemas Operacionais"},
    {3921, "3921-Espécie não Protestável no Estado"},
    {3939, "3939-Falta Endereço ou Documento do Sacador Avalista"},
};

// Reasons for occurrence 69, a returned cheque. Several of these texts are full sentences of well
// over a hundred characters, 23 and 49 among them, so a column or field that shows a reason has to
// allow for that length.
const std::map<qint64, const char *> kMotivos69 = {
    {11, "11-Cheque sem fundos - primeira apresentação."},
    {12, "12-Cheque sem fundos - segunda apresentação."},
    {13, "13-Conta encerrada."},
    {14, "14-Prática espúria."},
    {20, "20-Folha de cheque cancelada por solicitação do correntista."},
    {21, "21-Contra-ordem (ou Revogação) ou Oposição (ou Sustação) ao Pagamento pelo Emitente ou pelo Portador."},
    {22, "22-Divergência ou insuficiência de assinatura."},
    {23, "23-Cheques emitidos por entidades e órgãos da administração pública federal direta e indireta, em desacordo com os requisitos constantes do artigo 74, § 2º, do Decreto-lei nº 200, de 25.02.1967."},
    {24, "24-Bloqueio judicial ou determinação do Banco Central do Brasil."},
    {25, "25-Cancelamento de talonário pelo banco sacado."},
    {28, "28-Contra-ordem (ou Revogação) ou Oposição (ou Sustação) ao Pagamento Ocasionada por Furto ou Roubo."},
    {29, "29-Cheque bloqueado por falta de confirmação do recebimento do talonário pelo correntista."},
    {30, "30-Furto ou roubo de malotes."},
    {31, "31-Erro formal (sem data de emissão, com o mês grafado numericamente, ausência de assinatura, não-registro do valor por extenso)."},
    {32, "32-Ausência ou irregularidade na aplicação do carimbo de compensação."},
    {33, "33-Divergência de endosso."},
    {34, "34-Cheque apresentado por estabelecimento bancário que não o indicado no cruzamento em preto, sem o endosso-mandato."},
    {35, "35-Cheque fraudado, emitido sem prévio controle ou responsabilidade do estabelecimento bancário (\"cheque universal\"), ou ainda com adulteração da praça sacada."},
    {36, "36-Cheque emitido com mais de um endosso."},
    {40, "40-Moeda inválida."},
    {41, "41-Cheque apresentado a banco que não o sacado."},
    {42, "42-Cheque não-compensável na sessão ou sistema de compensação em que foi apresentado."},
    {43, "43-Cheque, devolvido anteriormente pelos motivos 21, 22, 23, 24, 31 ou 34, não-passível de reapresentação em virtude de persistir o motivo da devolução."},
    {44, "44-Cheque prescrito."},
    {45, "45-Cheque emitido por entidade obrigada a realizar movimentação e utilização de recursos financeiros do Tesouro Nacional mediante ordem bancária."},
    {48, "48-Cheque de valor superior ao estabelecido, Emitido sem a identificação do beneficiário, devendo ser devolvido a qualquer tempo."},
    {49, "49-Remessa nula, caracterizada pela reapresentação de cheque devolvido pelos motivos 12, 13, 14, 20, 25, 28, 30, 35, 43, 44 e 45, podendo a sua devolução ocorrer a qualquer tempo."},
};

// Reasons for occurrence 17, refused changes of data. Some numbers match kMotivos03 in meaning,
// such as 4, while others do not: 5 is a due date here and an operation term there.
const std::map<qint64, const char *> kMotivos17 = {
    {2, "02-Agência cobradora inválida ou com o mesmo conteúdo"},
    {4, "04-Sigla do estado inválida"},
    {5, "05-Data de vencimento inválida ou com o mesmo conteúdo"},
    {6, "06-Valor do título com outra alteração simultânea"},
    {8, "08-Nome do sacado com o mesmo conteúdo"},
    {9, "09-Agência/conta incorreta"},
    {11, "11-CEP inválido"},
    {13, "13-Seu número com o mesmo conteúdo"},
    {16, "16-Abatimento/alteração do valor do título ou solicitação de baixa bloqueada"},
    {20, "20-Espécie inválida"},
    {21, "21-Agência cobradora não consta no cadastro de depositária ou em encerramento"},
    {23, "23-Data de emissão do título inválida ou com mesmo conteúdo"},
    {41, "41-Campo aceite inválido ou com mesmo conteúdo"},
    {42, "42-Alteração inválida para título vencido"},
    {43, "43-Alteração bloqueada - vencimento já alterado"},
    {53, "53-Instrução com o mesmo conteúdo"},
    {54, "54-Data vencimento para bancos correspondentes inferior ao aceito pelo banco"},
    {55, "55-Alterações iguais para o mesmo controle (agência/conta/carteira/nosso número)"},
    {56, "56-Cnpj/cpf inválido não numérico ou zerado"},
    {57, "57-Prazo de vencimento inferior a 15 dias"},
    {60, "60-Valor de iof - alteração não permitida para carteiras de n.s. - moeda variável"},
    {61, "61-Título já baixado ou liquidado ou não existe título correspondente no sistema"},
    {66, "66-Alteração não permitida para carteiras de notas de seguros - moeda variável"},
    {81, "81-Alteração bloqueada - título com protesto"},
    {87, "87-Alteração bloqueada - título com rateio de crédito"},
};

// Occurrence 18 has a single known reason. Any other number falls to the shared ending, so "20"
// gives "20-Outros motivos".
const std::map<qint64, const char *> kMotivos18 = {
    {16, "16-Abatimento/alteração do valor do título ou solicitação de baixa bloqueados"}};
// Occurrence 57 names the cancelled instruction rather than a refusal. Its four-digit codes come
// from a different field of the record, which leDetalhe selects as MotivoDa57.
const std::map<qint64, const char *> kMotivos57 = {
    {1156, "1156-Não protestar"}, {2261, "2261-Dispensar juros/comissão de permanência"}};

// Turns the numeric code into the engine's occurrence type. kRetorno uses it while reading and
// ocorrenciasDeRetorno341 uses it for the listing, so a changed case affects both. It gives an
// answer for any number and so cannot report an unknown code; a caller that has to tell codes
// apart must keep the original one.
O ocorrencia(qint64 codigo)
{
    switch (codigo) {
    case 2: return O::toRetornoRegistroConfirmado;
    // Code 60, the refused entry of a carnê, is treated as the same refusal as 3. The difference
    // survives in the original code and its text.
    case 3: case 60: return O::toRetornoRegistroRecusado;
    case 4: return O::toRetornoAlteracaoDadosNovaEntrada;
    case 5: return O::toRetornoAlteracaoDadosBaixa;
    case 6: return O::toRetornoLiquidado;
    case 8: return O::toRetornoLiquidadoEmCartorio;
    // A title written off because it was already paid (10) is typed like a simple write-off (9),
    // not as toRetornoLiquidado. Code that looks for payments by type will not meet 10 among them.
    case 9: case 10: return O::toRetornoBaixado;
    case 11: return O::toRetornoTituloEmSer;
    case 12: return O::toRetornoAbatimentoConcedido;
    case 13: return O::toRetornoAbatimentoCancelado;
    case 14: return O::toRetornoVencimentoAlterado;
    case 15: return O::toRetornoBaixasRejeitadas;
    case 16: return O::toRetornoInstrucaoRejeitada;
    case 17: return O::toRetornoAlteracaoDadosRejeita;
    case 19: return O::toRetornoRecebimentoInstrucaoProtestar;
    case 20: return O::toRetornoRecebimentoInstrucaoSustarProtesto;
    case 23: return O::toRetornoEncaminhadoACartorio;
    case 24: return O::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente;
    // Many charges fold into one type, so the type says that the account was debited but not for
    // what; kOcorrencias keeps the detail. Codes 51 to 55, 61 and 62 are charges too, but have
    // types of their own further down and must stay out of this group, since a repeated case label
    // does not compile.
    case 26: case 27: case 28: case 29: case 30: case 37: case 38: case 39: case 40: case 41: case 42: case 43:
    case 44: case 48: case 56: return O::toRetornoDebitoTarifas;
    case 32: return O::toRetornoProtestadoEBaixado;
    // The cost of a protest (33) and the monthly fee for protests (45) count as the same expense;
    // 34 and 46 are paired in the same way for stopping a protest.
    case 33: case 45: return O::toRetornoDespesasProtesto;
    case 34: case 46: return O::toRetornoDespesasSustacaoProtesto;
    case 35: return O::toRetornoCustasCartorioDistribuidor;
    case 36: return O::toRetornoCustasEdital;
    case 47: return O::toRetornoBaixaComTransferenciaDesconto;
    case 51: return O::toRetornoTarifaMensalEntradaBancoCarteira;
    case 52: return O::toRetornoTarifaMensalBaixasCarteira;
    case 53: return O::toRetornoTarifaMensalBaixasBancoCarteira;
    case 54: return O::toRetornoTarifaMensalLiquidacoesCarteira;
    case 55: return O::toRetornoTarifaMensalLiquidacaoBancaoCarteira;
    case 57: return O::toRetornoInstrucaoCancelada;
    case 59: return O::toBaixaCreditoCCSispag;
    case 61: return O::toRetornoTarifaEmissaoAvisoMovTitulo;
    case 62: return O::toRetornoDebitoMensalAvisoMovTitulo;
    case 63: return O::toRetornoSustadoJudicialmente;
    case 64: return O::toRetornoRegistroConfirmadoRateioCredito;
    case 69: return O::toRetornoChequeDevolvido;
    case 71: return O::toRetornoRegistroConfirmadoAguardaAvaliacao;
    case 72: return O::toBaixaCreditoCCSispagSemTitulo;
    case 73: return O::toRetornoRegistroConfirmadoNaoAceitoCobrancaContratual;
    // Also taken by codes that do have a text, such as 21 and 25. This type therefore does not
    // mean that the bank sent an unknown code.
    default: return O::toRetornoOutrasOcorrencias;
    }
}

// Text of an occurrence for a given layout. The layout goes along with the code because the same
// number need not mean the same thing in another layout. The rule exposes this function as it is,
// while kRetorno wraps it with the layout fixed.
QString verificaOcorrencia(const QString &codigo, TLayoutArquivo layout)
{
    return textoDoCodigo400(kOcorrencias, codigo, layout);
}

// The occurrence (as text) chooses the list; a reason its list lacks gives the reason and
// "-Outros motivos", or the list's own ending alone.
QString verificaMotivo(const QString &ocorrencia, const QString &motivo, TLayoutArquivo layout)
{
    // This has to come before the search. Past this point every path returns some text, so a
    // reason or layout without a text would otherwise be shown as "other reasons" instead of as an
    // empty string.
    if (semTextoNoLayout400(motivo, layout))
        return {};
    // One row per occurrence that has its own list of reasons. The row points to the map instead
    // of holding it, so the table stays small and the lists remain the constants above.
    struct Lista {
        const char *ocorrencia;
        const std::map<qint64, const char *> *textos;
        const char *senao;   // nullptr: the reason followed by "-Outros motivos"
    };
    // Built once, on the first call, from addresses of constants that live as long as the program.
    // Adding an occurrence with reasons takes a map and one row. The endings differ in wording and
    // capitals from list to list, and they are output text, so making them uniform changes what
    // users and any comparing code see.
    static const Lista listas[] = {
        {"03", &kMotivos03, "-Outros motivos"}, {"17", &kMotivos17, nullptr}, {"16", &kMotivos16, nullptr},
        {"15", &kMotivos15, nullptr},           {"18", &kMotivos18, nullptr}, {"25", &kMotivos25, "-Outros Motivos"},
        {"24", &kMotivos24, "-Outro Motivo"},   {"57", &kMotivos57, nullptr}, {"69", &kMotivos69, "-Outro Motivo"}};
    // Prepared ahead of the loop because two exits use it: a list without its own ending, and an
    // occurrence without a list. The reason is kept as it was given, with its leading zeros.
    const QString outros = motivo + QStringLiteral("-Outros motivos");
    for (const Lista &l : listas) {
        // The comparison is on text, so the occurrence must carry its leading zero: "03" finds
        // kMotivos03, while "3" matches no row and ends in the general text.
        if (ocorrencia != QLatin1String(l.ocorrencia))
            continue;
        // An empty result is taken to mean that the list lacks the reason, so no entry in these
        // maps should have an empty text: it would be replaced by an ending.
        const QString texto = textoDoCodigo(*l.textos, motivo);
        if (!texto.isEmpty())
            return texto;
        // The search stops at the matching occurrence even when the reason is missing; it does not
        // try the other lists, where the same number would mean something else. With reason "02",
        // occurrence "16" gives "02-Outros motivos" and "03" gives "-Outros motivos".
        return l.senao ? QString::fromUtf8(l.senao) : outros;
    }
    // Reached for an occurrence that has no row, such as "09": reason "07" then gives "07-Outros
    // motivos".
    return outros;
}

// The document number: NumeroDocumento as text when it is not blank, else the first ten
// characters of SeuNumero as a number.
void detalhe(RegistroDeBanco &r, const TbolTitulo &t)
{
    // Trimming serves the test alone; NumeroDocumento itself is passed on with whatever blanks it
    // has. The two sources are also filled differently, blanks for NumeroDocumento and zeros for
    // SeuNumero. The cut keeps the start of SeuNumero, so "123456789012" becomes "1234567890", and
    // two titles that differ only after the tenth character get the same document number.
    r.set(u"DocumentoDoTitulo", t.NumeroDocumento.trimmed().isEmpty() ? Formatar(t.SeuNumero.left(10), 10, false, u'0')
                                                                      : Formatar(t.NumeroDocumento, 10, true, u' '))
        .set(u"InstrucaoCobranca", t.InstrucaoCobranca)
        .set(u"SacadorAvalista", t.SacadorAvalista)
        .set(u"QuantidadeDias", t.QuantidadeDias);
}

// The file number is read whenever its field holds digits, not only beside a date of zeros:
// otherwise the collection would keep a number from before the reading.
void leCabecalho(const text::ParsedRecord &h, TbolCobranca &c)
{
    // A date that cannot be read leaves DataArquivo as it was; the caller gets no sign of it here.
    const QDate data = h.date(u"DataArquivo");
    if (data.isValid())
        c.DataArquivo = Data::de(data);
    // The number is taken as text so that a blank field can be told from a zero. Blank text fails
    // the conversion and leaves NumeroArquivo alone, whereas "00000" is a valid 0 and is stored.
    const QString numero = h.text(u"TextoDoNumero").trimmed();
    bool ok = false;
    // Base ten is the default, so leading zeros do no harm: "00012" gives 12. A value beyond 32
    // bits clears ok just as letters do.
    const qint32 n = numero.toInt(&ok);
    // toInt accepts a leading sign, so "+12" or "-12" would pass on ok alone. The two checks
    // restrict the field to plain digits.
    if (ok && !numero.startsWith(u'-') && !numero.startsWith(u'+'))
        c.NumeroArquivo = n;
}

// Completes a title with what is particular to this bank. It reads OcorrenciaOriginal and the
// account digit from the title, not from the record, so both must already be filled in when it is
// called; otherwise no reason is looked up and the digit copied is whatever the title held.
void leDetalhe(const text::ParsedRecord &d, TbolTitulo &t)
{
    // The account's digit also serves as the digit of the cedente code, so the two agree after
    // each title read.
    t.Cedente.DigitoCodigoCedente = t.Cedente.ContaBancaria.DigitoConta;
    bool ok = false;
    // The number is used to choose the field; the text form is kept for verificaMotivo. An
    // occurrence that is not numeric leaves ok false and the title gets no reason.
    const int codigo = t.OcorrenciaOriginal.toInt(&ok);
    // Name of the record field that holds the reason; null means that this occurrence has none to
    // read. MotivoRejeicaoComando and its description are then left untouched, not cleared.
    const char16_t *motivo = nullptr;
    if (ok && codigo == 57)
        motivo = u"MotivoDa57";
    else if (ok && (codigo == 3 || codigo == 15 || codigo == 16 || codigo == 17 || codigo == 18 || codigo == 60))
        motivo = u"MotivoRejeitado";
    if (motivo) {
        t.MotivoRejeicaoComando = d.text(motivo);
        // The original text is passed, not codigo, because verificaMotivo compares with "03" and
        // the number 3 would have lost its zero.
        t.DescricaoMotivoRejeicaoComando =
            verificaMotivo(t.OcorrenciaOriginal, t.MotivoRejeicaoComando, TLayoutArquivo::laCNAB400);
    }
    t.EspecieDocumento = especieLida(d, kEspeciesLidas);
    t.DataCredito = creditoLido(d);
    // Set for every title, replacing any earlier value, so the kind of inscription cannot be
    // relied on after a return file has been read.
    t.Sacado.TipoInscricao = TTipoInscricao::tiOutro;
}

// What the shared CNAB 400 writer needs from this bank, given by position: a value moved or left
// out shifts the ones after it. The tables go in by address, and detalhe adds the fields that are
// particular to this bank.
const Remessa400 kRemessa{"341", "Banco Itaú S.A.", &kComandos, nullptr, &kEspecies, "99", detalhe};
// The counterpart for reading. The lambda is there because this slot takes a code alone while
// verificaOcorrencia also wants the layout. The two last functions split the work: leDetalhe
// handles each title and leCabecalho the file's header.
const Retorno400 kRetorno{"341", "Banco Itaú S.A.", ocorrencia,
                          [](const QString &c) { return verificaOcorrencia(c, TLayoutArquivo::laCNAB400); }, nullptr,
                          leDetalhe, " não é um arquivo de retorno de cobrança", leCabecalho};

}  // namespace banco341

// Pairs each code of kOcorrencias with its type from ocorrencia(). Since the reader uses the same
// two sources, the list offered to the user and the results of a reading stay in step.
QList<OcorrenciaDeRetorno> ocorrenciasDeRetorno341()
{
    return ocorrenciasDaTabela(banco341::kOcorrencias, banco341::ocorrencia);
}

// Builds the bank's rule and hands it to the registry. The boleto functions go in with the
// initialiser, the file descriptions and text lookups afterwards; all of it has to be in place
// before registraRegra.
void registraBanco341()
{
    RegraDeBanco regra{"341", "Banco Itaú S.A.", true, dv341,
                   [](T t) {
                       // Agency and account are gathered once and used twice, as digits of the
                       // field and as the input of Mod10. The check digit thus covers exactly the
                       // digits that are written.
                       Digitos agenciaEConta;
                       agenciaEConta.ag(t, 4).conta(t, 5);   // read before the rest, as they always were
                       // The widths add up to 3 + 8 + 1 + 4 + 5 + 1 + 3 = 25, the length of the
                       // free field in a boleto's barcode, so no part may change width on its own.
                       // Carteira 109, number 12345678, agency 0057 and account 12345 give
                       // 10912345678, a check digit, 005712345, a check digit and 000.
                       return Digitos()
                           .cart(t, 3)
                           .nn(t, 8)
                           .junta(dv341(t))
                           .junta(agenciaEConta.view())
                           .junta(Mod10(agenciaEConta.texto()))
                           .junta("000")
                           .texto();
                   },
                   [](T t, QString &a, QString &n, QString &c) {
                       // Agency and account as printed, for example 0057/12345-7. The digit here
                       // is the one stored with the account, while the barcode's free field
                       // computes its own with Mod10.
                       a = z(pAg(t), 4) + u'/' + z(pConta(t), 5) + u'-' + pDconta(t);
                       // Uses the same widths and the same dv341 as the free field, so the printed
                       // number matches the barcode: 109/12345678 followed by a hyphen and the
                       // check digit.
                       n = z(t.Carteira, 3) + u'/' + z(t.NossoNumero, 8) + u'-' + dv341(t);
                       c = z(t.Carteira, 3);
                   },
                   TabelaDeEspecies::kSemEspecie};
    // Every remittance is CNAB 400, whatever the collection's layout.
    arquivosSoCNAB400(regra, &banco341::kRemessa, &banco341::kRetorno);
    // The two lookups are set for callers that have a code but no file to read; unlike the reader,
    // they pass the layout themselves.
    regra.verificaOcorrencia = banco341::verificaOcorrencia;
    regra.verificaMotivo = banco341::verificaMotivo;
    // The rule is moved into the registry, so regra must not be used after this line and any
    // further setting belongs above it.
    registraRegra(std::move(regra));
}

}  // namespace cv::collection
