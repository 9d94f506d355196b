// Bank 394, BMC: its boleto rules and its CNAB 400 files.
#include "collection/banks/Arquivos400.h"
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

namespace banco394 {

using O = TTipoOcorrencia;
using E = TEspecieDocumento;

// Describes the bank's CNAB 400 codes and registers its rule. The command and kind tables serve
// the remittance, the occurrence table gives return codes their text, and kRemessa and kRetorno
// bundle them for the shared file routines. The occurrence's type comes from the shared
// ocorrenciaCNAB400, not from a table here. The boleto's free field and printed texts are shared
// too, with Banco745 using the same functions.
const CodigosDeComando kComandos = {
    {O::toRemessaRegistrar, "01"},          {O::toRemessaBaixar, "02"},
    {O::toRemessaConcederAbatimento, "04"}, {O::toRemessaCancelarAbatimento, "05"},
    {O::toRemessaAlterarVencimento, "06"},  {O::toRemessaProtestar, "09"},
    {O::toRemessaCancelarInstrucaoProtesto, "10"}, {O::toRemessaConcederDesconto, "18"},
    {O::toRemessaCancelarDesconto, "19"}};
// Two kinds have a code of their own. Note that edOutros is "07", which is not the same as the
// "00" used for a kind that is absent from this table.
const CodigosDeEspecie kEspecies = {{E::edDuplicataMercantil, "01"}, {E::edOutros, "07"}};

// The bank numbers its texts apart from its codes from 49 on; 47 and 48 have none.
const std::map<qint64, const char *> kOcorrencias = {
    {2, "02-Entrada confirmada"},
    {3, "03-Transação rejeitada"},
    {4, "04-Transf. de carteira (entrada)"},
    {5, "05-Transf. de carteira (Baixa)"},
    {6, "06-Liquidação normal"},
    {7, "07-Liquidação por conta"},
    {8, "08-Liquidação por saldo"},
    {9, "09-Baixa automática"},
    {10, "10-Baixa por instrução"},
    {11, "11-Em ser"},
    {12, "12-Abatimento concedido"},
    {13, "13-Abatimento cancelado"},
    {14, "14-Vencimento alterado"},
    {15, "15-Liquidação em cartório"},
    {16, "16-Liquidação por compensação"},
    {17, "17-Outras liquidações"},
    {18, "18-Juros dispensados"},
    {19, "19-Tarifas bancárias"},
    {20, "20-Outras baixas"},
    {21, "21-Liquidação - baixado / devolvido"},
    {22, "22-Entrada por transferência"},
    {23, "23-Campo especial alterado"},
    {24, "24-Confirmação recebimento instrução não protestar"},
    {25, "25-Enviado para cartório"},
    {26, "26-Protesto sustado"},
    {27, "27-Protesto não sustado"},
    {28, "28-Protesto devolvido para cartório"},
    {29, "29-Débito custas cartoriais"},
    {30, "30-Baixa por transferência"},
    {31, "31-Entrada de sustação de protesto"},
    {32, "32-Instrução de protesto acatada"},
    {33, "33-Entrada de pedido de protesto"},
    {34, "34-Emissão de carta de protesto"},
    {35, "35-Cancelamento de protesto"},
    {36, "36-Confirmação de recebimento de instrução protestar"},
    {37, "37-Confirmação de recebimento de instrução sustar protesto e baixar o título"},
    {38, "38-Confirmação de recebimento de instrução sustar protesto"},
    {39, "39-Desconto concedido"},
    {40, "40-Desconto cancelado"},
    {41, "41-Protesto efetivado"},
    {42, "42-Liquidação parcial"},
    {43, "43-Outras tarifas"},
    {44, "44-Pagamento de título protestado"},
    {45, "45-Baixa por liquidação"},
    {46, "46-Baixa por ter sido protestado"},
    {49, "47-Pedido de baixa acatado"},
    {50, "48-Pedido de baixa rejeitado"},
    {51, "49-Pedido de alteração rejeitado"},
    {52, "50-Pedido de alteração acatada"},
    {53, "51-Prazo de devolução alterado"},
    {54, "52-Alteração com reemissão de bloquete confirmada"},
    {55, "53-Alteração da opção de protesto para devolução confirmada"},
    {56, "54-Alteração da opção de devolução para protesto confirmada"},
    {86, "55-Pagamento"},
    {87, "56-Cobrança parcial"},
    {88, "57-Pagamento após a baixa"},
    {98, "58-Amortizações"},
    {99, "59-Outros"},
};

// The text after each table is used when the title's value is not in it. A
// toRemessaAlterarNumeroControle, for example, has no entry in kComandos and goes out as "00",
// where a null in that place would refuse the title, as with bank 748.
const Remessa400 kRemessa{"394", "BMC", &kComandos, "00", &kEspecies, "00"};
// The reason field is its own description.
const Retorno400 kRetorno{"394", "BMC", ocorrenciaCNAB400, [](const QString &c) { return textoDoCodigo(kOcorrencias, c); },
                          [](const QString &motivo) { return motivo; }};

}  // namespace banco394

// Builds the rule, attaches the files and registers it, in that order. kRemessa and kRetorno are
// passed by address; as namespace constants they last as long as the program.
void registraBanco394()
{
    // The digit, the free field and the printed texts are plain function names here, so a change
    // to campoLivre320 or textos320 reaches bank 745 as well.
    RegraDeBanco regra{"394", "BMC", true, dv14, campoLivre320, textos320, TabelaDeEspecies::kSemEspecie};
    // A CNAB 240 return is recognised and yields no title.
    arquivosCNAB(regra, nullptr, nullptr, &banco394::kRemessa, &banco394::kRetorno, true);
    // The move empties the local rule, so every setting has to be made above.
    registraRegra(std::move(regra));
}

}  // namespace cv::collection
