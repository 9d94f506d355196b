// The rules of the items and their taxes: the product, the fuel and RECOPI groups, the ICMS,
// COFINS and ISSQN groups. Most are item rules, run for each item with its product.
#include "fiscaldocs/nfe/rules/CatalogoRegrasNFe.h"

namespace cv::fiscal::nfe {

namespace {

using namespace Qt::StringLiterals;
using R = TfdNFeRule;

// One row of the rule catalogue: what a rule reports and how it is built, without the test itself.
// The rows are brace-initialised by position, so the order of these fields is the order of the
// values in kLinhasDosItens. Three neighbouring fields share a type, and swapping two of them
// would still compile.
struct LinhaDosItens
{
    // Join key to testesDosItens(): it must match a key there character for character, and it
    // becomes the catalogue key. The suffixes such as _NT005_2013 are part of the key, so two
    // variants of one manual rule are two separate classes.
    const char *classe;
    // UTF-16 literals, because the messages carry accents. An empty codigo or campo is a normal
    // value here: GI01 has neither, and GQ01_2 has a code but no field, since it concerns a
    // missing group.
    const char16_t *codigo, *campo, *mensagem;
    // True builds the rule with TfdNFeItemDeTabela, so that it runs for each item; false builds it
    // with the default rule type. Some of the tests marked false, such as TfdNFeGI05_10, walk the
    // items themselves through algumRegistro.
    bool item;
};

// The code is not unique: 528 and 663 each appear on several rows, for variants of the same rule,
// so nothing may look a rule up by its code. Adding a rule takes a row here and a test of the same
// name in testesDosItens(); a test without a row is never registered.
const LinhaDosItens kLinhasDosItens[] = {
    {"TfdNFeGI01", u"", u"", u"Número de ocorrências da Declaração de Importação maior que 100", true},  // GI01
    {"TfdNFeGI18", u"", u"", u"Número de ocorrências das Adições maior que 100", true},  // GI18
    {"TfdNFeGI03", u"611", u"cEAN_I03", u"Rejeição: cEAN inválido", true},  // GI03
    {"TfdNFeGI12", u"612", u"cEANTrib_I12", u"Rejeição: cEANTrib inválido", true},  // GI12
    {"TfdNFeGI05_2", u"777", u"NCM_I05", u"Rejeição: Obrigatória a informação do NCM completo", true},  // GI05.2
    {"TfdNFeGI05_3", u"471", u"NCM_I05", u"Rejeição: Informado NCM=00 indevidamente", true},  // GI05.3
    {"TfdNFeGI05_10", u"777", u"NCM_I05", u"Rejeição: Obrigatória a informação do NCM completo", false},  // GI05.10
    {"TfdNFeGI08", u"518", u"CFOP_I08", u"Rejeição: CFOP de entrada para NF-e de saída", true},  // GI08
    {"TfdNFeGI08_1", u"519", u"CFOP_I08", u"Rejeição: CFOP de saída para NF-e de entrada", true},  // GI08.1
    {"TfdNFeGI08_2", u"520", u"CFOP_I08", u"Rejeição: CFOP de operação com exterior e UF destinatário difere de EX", true},  // GI08.2
    {"TfdNFeGI08_3", u"521", u"CFOP_I08", u"Rejeição: CFOP de Operação Estadual e UF do emitente difere da UF do destinatário para destinatário contribuinte do ICMS", true},  // GI08.3
    {"TfdNFeGI08_4", u"522", u"CFOP_I08", u"Rejeição: CFOP de Operação Estadual e UF emitente difere UF destinatário", true},  // GI08.4
    {"TfdNFeGI08_5", u"523", u"CFOP_I08", u"Rejeição: CFOP não é de Operação Estadual e UF emitente igual UF destinatário", true},  // GI08.5
    {"TfdNFeGI08_5_NT005_2013", u"733", u"CFOP_I08", u"Rejeição: CFOP de operação interna e idDest <> 1", true},  // GI08.5
    {"TfdNFeGI08_7", u"525", u"CFOP_I08", u"Rejeição: CFOP de importação e não informado dados da DI", true},  // GI08.7
    {"TfdNFeGI08_8", u"526", u"CFOP_I08", u"Rejeição: CFOP de Exportação e não informado Local de Embarque", true},  // GI08.8
    {"TfdNFeGI08_8_NT005_2013", u"526", u"CFOP_I08", u"Rejeição: CFOP de Exportação e não informado Local de Embarque", true},  // GI08.8
    {"TfdNFeGI08_9", u"731", u"CFOP_I08", u"Rejeição: CFOP de operação com Exterior e idDest <> 3", true},  // GI08.9
    {"TfdNFeGI08_10", u"732", u"CFOP_I08", u"Rejeição: CFOP de operação interestadual e idDest <> 2", true},  // GI08.10
    {"TfdNFeGI08_12", u"327", u"CFOP_I08", u"Rejeição: CFOP inválido para NF-e com finalidade de devolução", true},  // GI08.12
    {"TfdNFeGI08_13", u"328", u"CFOP_I08", u"Rejeição: CFOP de devolução para NF-e que não tem finalidade de devolução", true},  // GI08.13
    {"TfdNFeGI08_120_NT005_2013", u"597", u"", u"Rejeição: CFPO de importação e não nformado dados de IPI", false},  // GI08.20
    {"TfdNFeGI08_130_NT005_2013", u"599", u"", u"Rejeição: CFOP de Importação e não informado dados de II", false},  // GI08.30
    {"TfdNFeGI23_b", u"330", u"vAFRMM_I23b", u"Rejeição: Informar o Valor da AFRMM na importação por via marítima", true},  // GI23.b
    {"TfdNFeGI23_d", u"331", u"CNPJ_I23d", u"Rejeição: Informar o CNPJ do adquirente ou do encomendante nesta forma de importação", true},  // GI23.d
    {"TfdNFeGI23d_1", u"332", u"CNPJ_I23d", u"Rejeição: CNPJ do adquirente ou do encomendante da importação inválido", true},  // GI23d.1
    {"TfdNFeGI23_e", u"333", u"UFTerceiro_I23e", u"Rejeição: Informar a UF do adquirente ou do encomendante nesta forma de importação", true},  // GI23.e
    {"TfdNFeGI29_a", u"334", u"nDraw_I29a", u"Rejeição: Número do processo de drawback não informado na importação", true},  // GI29.a
    {"TfdNFeGI50", u"336", u"detExport_I50", u"Rejeição: Informado o grupo de exportação no item para CFOP que não é de exportação", true},  // GI50
    {"TfdNFeGI51", u"338", u"nDraw_I51", u"Rejeição: Número do processo de drawback não informado na exportação", true},  // GI51
    {"TfdNFeGI54", u"342", u"chNFe_I54", u"Rejeição: Chave de Acesso informada na Exportação Indireta com DV inválido", true},  // GI54
    {"TfdNFeGI54_1", u"343", u"chNFe_I54", u"Rejeição: Modelo da NF-e informada na Exportação Indireta diferente de 55", true},  // GI54.1
    {"TfdNFeGL101_NT003_2012", u"660", u"", u"Rejeição: CFOP de Combustível e não informado grupo de combustível da NF-e.", true},  // GL101
    {"TfdNFeGL102a", u"461", u"pMixGN_L102a", u"Rejeição: Informado percentual de Gás Natural na mistura para produto diferente de GLP", true},  // GL102a
    {"TfdNFeGLB01_3", u"350", u"nRECOPI_LB01", u"Rejeição: Número RECOPI inválido", true},  // GLB01.3
    {"TfdNFeGN12", u"527", u"CST_N12", u"Rejeição: Operação de Exportação com informação de ICMS incompatível", true},  // GN12
    {"TfdNFeGN16_NT005_2012", u"663", u"orig_N11", u" Rejeição: Alíquota do ICMS com valor superior a 4 por cento na operação de saída interestadual com produtos importados", true},  // GN16
    {"TfdNFeGN16_NT006_2013", u"663", u"orig_N11", u" Rejeição: Alíquota do ICMS com valor superior a 4 por cento na operação de saída interestadual com produtos importados", true},  // GN16
    {"TfdNFeGN16_04", u"663", u"pICMS_N16", u"Rejeição: Alíquota do ICMS com valor superior a 4 por cento na operação de saída interestadual com produtos importados", true},  // GN16_04
    {"TfdNFeGN16a", u"351", u"vICMSOp_N16a", u"Rejeição: Valor do ICMS da Operação no CST=51 difere do produto BC e Alíquota", true},  // GN16a
    {"TfdNFeGN16c", u"352", u"vICMSDif_N16c", u"Rejeição: Valor do ICMS Diferido no CST=51 difere do produto Valor ICMS Operação e percentual diferimento", true},  // GN16c
    {"TfdNFeGN17", u"528", u"vICMS_N17", u"Rejeição: Valor do ICMS difere do produto BC e Alíquota", true},  // GN17
    {"TfdNFeGN17_NT005_2013", u"528", u"vICMS_N17", u"Rejeição: Valor do ICMS difere do produto BC e Alíquota", true},  // GN17
    {"TfdNFeGN17_2", u"528", u"vICMS_N17", u"Rejeição: Valor do ICMS difere do produto BC e Alíquota", true},  // GN17_2
    {"TfdNFeGN17_10", u"353", u"vICMS_N17", u"Rejeição: Valor do ICMS no CST=51 não corresponde a diferença do ICMS operação e ICMS diferido", false},  // GN17.10
    {"TfdNFeGN28", u"625", u"motDesICMS_N28", u"Rejeição: Inscrição SUFRAMA deve ser informada na venda com isenção para ZFM", true},  // GN28
    {"TfdNFeGN28_NT003_2012", u"625", u"motDesICMS_N28", u"Rejeição: Inscrição SUFRAMA deve ser informada na venda com isenção para ZFM", true},  // GN28
    {"TfdNFeGN28_1", u"626", u"motDesICMS_N28", u"Rejeição: O CFOP de operação isenta para ZFM deve ser 6109 ou 6110", true},  // GN28.1
    {"TfdNFeGN28_1_NT003_2012", u"626", u"motDesICMS_N28", u"Rejeição: CFOP de operação isenta para ZFM diferente do previsto", true},  // GN28.1
    {"TfdNFeGN28_2", u"627", u"motDesICMS_N28", u"Rejeição: O valor do ICMS desonerado deve ser informado", false},  // GN28.2
    {"TfdNFeGN28_2_NT005_2013", u"626", u"motDesICMS_N28", u"Rejeição: CFOP de operação isenta para ZFM diferente do previsto", true},  // GN28_2
    {"TfdNFeGQ01_2", u"745", u"", u"Rejeição: NF-e sem grupo do PIS", true},  // GQ01_2
    {"TfdNFeGS01_2", u"748", u"", u"Rejeição: NF-e sem grupo do COFINS", true},  // GS01_2
    {"TfdNFeGU01", u"530", u"", u"Rejeição: Operação com tributação de ISSQN sem informar a Inscrição Municipal", false},  // GU01
    {"TfdNFeGU05", u"287", u"cMunFG_U05", u"Rejeição: Código do município de ocorrência do fato gerador do ISSQN", false},  // GU05
    {"TfdNFeGU05_10", u"287", u"cMunFG_U05", u"Rejeição: Código do município de ocorrência do fato gerador do ISSQN", false},  // GU05.10
};

// 29 entries, as the manual lists them.
const QStringList kCfopsInterestaduais = {
    u"6201"_s, u"6202"_s, u"6208"_s, u"6209"_s, u"6210"_s, u"6410"_s, u"6411"_s, u"6412"_s, u"6413"_s, u"6503"_s, u"6553"_s, u"6555"_s,
    u"6556"_s, u"6660"_s, u"6661"_s, u"6662"_s, u"6664"_s, u"6665"_s, u"6902"_s, u"6903"_s, u"6906"_s, u"6907"_s, u"6909"_s, u"6913"_s,
    u"6916"_s, u"6918"_s, u"6919"_s, u"6921"_s, u"6925"_s,
};
// 60 entries, as the manual lists them.
const QStringList kCfopsDeCombustivel = {
    u"1651"_s, u"1652"_s, u"1653"_s, u"1658"_s, u"1659"_s, u"1660"_s, u"1661"_s, u"1662"_s, u"1663"_s, u"1664"_s, u"2651"_s, u"2652"_s,
    u"2653"_s, u"2658"_s, u"2659"_s, u"2660"_s, u"2661"_s, u"2662"_s, u"2663"_s, u"2664"_s, u"3651"_s, u"3652"_s, u"3653"_s, u"5651"_s,
    u"5652"_s, u"5653"_s, u"5654"_s, u"5655"_s, u"5656"_s, u"5657"_s, u"5658"_s, u"5659"_s, u"5660"_s, u"5661"_s, u"5662"_s, u"5663"_s,
    u"5664"_s, u"5665"_s, u"5666"_s, u"5667"_s, u"6651"_s, u"6652"_s, u"6653"_s, u"6654"_s, u"6655"_s, u"6656"_s, u"6657"_s, u"6658"_s,
    u"6659"_s, u"6660"_s, u"6661"_s, u"6662"_s, u"6663"_s, u"6664"_s, u"6665"_s, u"6666"_s, u"6667"_s, u"7651"_s, u"7654"_s, u"7667"_s,
};
// 33 entries, as the manual lists them.
const QStringList kPrimeiraListaIsenta = {
    u"1203"_s, u"1204"_s, u"1208"_s, u"1209"_s, u"2203"_s, u"2204"_s, u"2208"_s, u"2209"_s, u"5109"_s, u"5110"_s, u"5151"_s, u"5152"_s,
    u"5658"_s, u"6109"_s, u"6110"_s, u"6122"_s, u"6123"_s, u"6151"_s, u"6152"_s, u"6910"_s, u"5910"_s, u"5120"_s, u"5651"_s, u"5652"_s,
    u"5654"_s, u"5655"_s, u"5658"_s, u"5659"_s, u"5910"_s, u"6120"_s, u"6658"_s, u"6659"_s, u"6910"_s,
};
// 32 entries, as the manual lists them.
const QStringList kSegundaListaIsenta = {
    u"1203"_s, u"1204"_s, u"1208"_s, u"1209"_s, u"2203"_s, u"2204"_s, u"2208"_s, u"2209"_s, u"5109"_s, u"5110"_s, u"5120"_s, u"5151"_s,
    u"5152"_s, u"5651"_s, u"5652"_s, u"5654"_s, u"5655"_s, u"5658"_s, u"5659"_s, u"6109"_s, u"6110"_s, u"6120"_s, u"6122"_s, u"6123"_s,
    u"6151"_s, u"6152"_s, u"6651"_s, u"6652"_s, u"6654"_s, u"6655"_s, u"6658"_s, u"6659"_s,
};
// 146 entries, as the manual lists them.
const QStringList kListaDeDevolucao = {
    u"1201"_s, u"1202"_s, u"1203"_s, u"1204"_s, u"1205"_s, u"1207"_s, u"1208"_s, u"1209"_s, u"1410"_s, u"1411"_s, u"1414"_s, u"1415"_s,
    u"1451"_s, u"1452"_s, u"1503"_s, u"1504"_s, u"1505"_s, u"1506"_s, u"1553"_s, u"1554"_s, u"1660"_s, u"1661"_s, u"1662"_s, u"1664"_s,
    u"1902"_s, u"1904"_s, u"1906"_s, u"1907"_s, u"1909"_s, u"1913"_s, u"1914"_s, u"1916"_s, u"1918"_s, u"1919"_s, u"1921"_s, u"1925"_s,
    u"2201"_s, u"2202"_s, u"2203"_s, u"2204"_s, u"2205"_s, u"2207"_s, u"2208"_s, u"2209"_s, u"2410"_s, u"2411"_s, u"2414"_s, u"2415"_s,
    u"2503"_s, u"2504"_s, u"2505"_s, u"2506"_s, u"2553"_s, u"2554"_s, u"2660"_s, u"2661"_s, u"2662"_s, u"2664"_s, u"2902"_s, u"2904"_s,
    u"2906"_s, u"2907"_s, u"2909"_s, u"2913"_s, u"2914"_s, u"2916"_s, u"2918"_s, u"2919"_s, u"2921"_s, u"2925"_s, u"3201"_s, u"3202"_s,
    u"3205"_s, u"3207"_s, u"3211"_s, u"3503"_s, u"3553"_s, u"5201"_s, u"5202"_s, u"5205"_s, u"5207"_s, u"5208"_s, u"5209"_s, u"5210"_s,
    u"5410"_s, u"5411"_s, u"5412"_s, u"5413"_s, u"5503"_s, u"5553"_s, u"5555"_s, u"5556"_s, u"5660"_s, u"5661"_s, u"5662"_s, u"5664"_s,
    u"5665"_s, u"5902"_s, u"5903"_s, u"5906"_s, u"5907"_s, u"5909"_s, u"5913"_s, u"5916"_s, u"5918"_s, u"5919"_s, u"5925"_s, u"6201"_s,
    u"6202"_s, u"6205"_s, u"6207"_s, u"6208"_s, u"6209"_s, u"6210"_s, u"6410"_s, u"6411"_s, u"6412"_s, u"6413"_s, u"6503"_s, u"6553"_s,
    u"6555"_s, u"6556"_s, u"6660"_s, u"6661"_s, u"6662"_s, u"6664"_s, u"6665"_s, u"6902"_s, u"6903"_s, u"6906"_s, u"6907"_s, u"6909"_s,
    u"6913"_s, u"6916"_s, u"6918"_s, u"6919"_s, u"6925"_s, u"7201"_s, u"7202"_s, u"7205"_s, u"7207"_s, u"7210"_s, u"7211"_s, u"7553"_s,
    u"7556"_s, u"7930"_s,
};
// 123 entries, as the manual lists them.
const QStringList kSegundaListaDeDevolucao = {
    u"1201"_s, u"1202"_s, u"1203"_s, u"1204"_s, u"1208"_s, u"1209"_s, u"1410"_s, u"1411"_s, u"1503"_s, u"1504"_s, u"1505"_s, u"1506"_s,
    u"1553"_s, u"1660"_s, u"1661"_s, u"1662"_s, u"1918"_s, u"1919"_s, u"2201"_s, u"2202"_s, u"2203"_s, u"2204"_s, u"2208"_s, u"2209"_s,
    u"2410"_s, u"2411"_s, u"2503"_s, u"2504"_s, u"2505"_s, u"2506"_s, u"2553"_s, u"2660"_s, u"2661"_s, u"2662"_s, u"2664"_s, u"2902"_s,
    u"2904"_s, u"2906"_s, u"2907"_s, u"2909"_s, u"2913"_s, u"2914"_s, u"2916"_s, u"2918"_s, u"2919"_s, u"2921"_s, u"2925"_s, u"3201"_s,
    u"3202"_s, u"3205"_s, u"3207"_s, u"3211"_s, u"3503"_s, u"3553"_s, u"5201"_s, u"5202"_s, u"5205"_s, u"5207"_s, u"5208"_s, u"5209"_s,
    u"5210"_s, u"5410"_s, u"5411"_s, u"5412"_s, u"5413"_s, u"5503"_s, u"5553"_s, u"5555"_s, u"5556"_s, u"5660"_s, u"5661"_s, u"5662"_s,
    u"5664"_s, u"5665"_s, u"5902"_s, u"5903"_s, u"5906"_s, u"5907"_s, u"5909"_s, u"5913"_s, u"5916"_s, u"5918"_s, u"5919"_s, u"5925"_s,
    u"6201"_s, u"6202"_s, u"6205"_s, u"6207"_s, u"6208"_s, u"6209"_s, u"6210"_s, u"6410"_s, u"6411"_s, u"6412"_s, u"6413"_s, u"6503"_s,
    u"6553"_s, u"6555"_s, u"6556"_s, u"6660"_s, u"6661"_s, u"6662"_s, u"6664"_s, u"6665"_s, u"6902"_s, u"6903"_s, u"6906"_s, u"6907"_s,
    u"6909"_s, u"6913"_s, u"6916"_s, u"6918"_s, u"6919"_s, u"6925"_s, u"7201"_s, u"7202"_s, u"7205"_s, u"7207"_s, u"7210"_s, u"7211"_s,
    u"7553"_s, u"7556"_s, u"7930"_s,
};

// Reads a field by its id as text, from wherever the rule currently stands. The id has to be one
// that the dictionary of some layout defines, otherwise the read throws; ciSeHouver is the variant
// for ids that may not exist.
QString ci(const R &r, const char *id) { return r.campo(QLatin1String(id)); }
// Compares text, not numbers, so "2" and "02" differ. An empty field equals none of the values
// used in this table, which means that !ehi(...) is true for a field that was not informed.
bool ehi(const R &r, const char *id, const char *valor) { return ci(r, id) == QLatin1String(valor); }
// The tests rest on this digit: 1, 2 and 3 are incoming, 5, 6 and 7 outgoing; 1 and 5 stay within
// the state, 2 and 6 cross states, 3 and 7 are foreign. CFOP 6102 gives "6", so it is outgoing and
// interstate.
QString digitoDoCfop(const R &r) { return R::primeiroDigito(ci(r, "CFOP_I08")); }
// Matches the whole four-digit code as text, so the lists hold complete CFOPs and no prefixes. A
// code that appears twice in a list, like 5658 in kPrimeiraListaIsenta, changes nothing.
bool cfopEm(const R &r, const QStringList &lista) { return R::em(ci(r, "CFOP_I08"), lista); }
// Lets one test cover both directions: {"3", "7"} takes foreign operations whether goods come in
// or go out.
bool digitoEm(const R &r, const QStringList &digitos) { return R::em(digitoDoCfop(r), digitos); }
// Used for amounts and rates only. Whether a field was informed is asked of its text through ci,
// so that an informed "0.00" still counts as informed.
double ni(const R &r, const char *id) { return r.num(QLatin1String(id)); }
// The product's ANP code of part L1 as the list's layout names it.
QString codigoAnp(const R &r) { return ci(r, r.versao4() ? "cProdANP_LA02" : "cProdANP_L102"); }
// Decides that a whole tax group is missing, for the PIS and COFINS rules. One informed field is
// enough to make the group present, and with an empty list of ids the answer would be true.
bool todosVazios(const R &r, std::initializer_list<const char *> ids)
{
    // Stops at the first field with content. The test is on the text, so a COFINS value of "0.00"
    // makes the group count as informed.
    for (const char *id : ids)
        if (!ci(r, id).isEmpty())
            return false;
    return true;
}

// The fuel's state of consumption as the list's layout names it.
QString ufDoConsumo(const R &r) { return ci(r, r.versao4() ? "UFCons_LA06" : "UFCons_L120"); }

// The first item with an import CFOP whose group is not informed: its CFOP is not one of the
// exceptions.
bool importacaoSemGrupo(const R &r, const QString &grupo, const QStringList &excecoes)
{
    // The walk moves the record that r reads from, which is why the predicate ignores its own
    // parameter and asks r for the CFOP and the part. If no item has a CFOP starting with 3 and an
    // empty group, the rule passes and the exceptions are not looked at.
    if (!r.algumRegistro(QStringLiteral("H"), [&](TXmlDataSetNFe &) {
            return digitoDoCfop(r) == QLatin1String("3") && !r.ParteTemConteudo(grupo);
        }))
        return false;
    // The exceptions belong to the caller: the IPI rule passes 3949 besides the four codes that
    // the II rule passes, so the two lists are not interchangeable.
    return !cfopEm(r, excecoes);
}

// CSTs for which GN17 and GN17_10 expect the ICMS value to be the base times the rate. It includes
// 51, the deferral case.
const QStringList kCstsDoIcms = {u"00"_s, u"10"_s, u"20"_s, u"51"_s, u"70"_s, u"90"_s};
// The same list without 51, used by GN17_2 and the interstate-rate test. Under CST 51 part of the
// tax can be deferred, so the final value need not equal base times rate; GN17_NT005_2013 checks
// it as operation value minus deferred value instead.
const QStringList kCstsDoIcmsSem51 = {u"00"_s, u"10"_s, u"20"_s, u"70"_s, u"90"_s};

// The field of an id no layout's dictionary defines reads as empty (the PIS group's CST is Q06 in
// every layout; the manual also names a Q02).
QString ciSeHouver(const R &r, const char *id)
{
    // Only the missing-field exception is turned into an answer; anything else thrown by the read
    // still reaches the caller.
    try {
        return ci(r, id);
    } catch (const EfdDataSetFieldNotFoundException &) {
        // Empty is what ci gives for a field that was not filled in, so the PIS test can treat
        // "not defined" and "not informed" alike.
        return {};
    }
}

// Selects how aliquotaInterestadualAcima differs between the three GN16 classes. Anp exempts six
// ANP product codes; SemAnp drops that exemption and adds origin 8; ContribuinteIsento exempts
// recipients with indIEDest 9 and keeps origins 1 to 3. The other conditions are common to all
// three.
enum class VarianteDoGN16 { Anp, SemAnp, ContribuinteIsento };

// The interstate-rate test on imported goods: true when the current item fails.
bool aliquotaInterestadualAcima(const R &r, VarianteDoGN16 variante)
{
    // Only invoices with finNFe 2 look at their references; for any other purpose the walk over
    // NREF is skipped.
    if (ehi(r, "finNFe_B25", "2")) {
        // A complementary invoice of a document referenced before 2013 passes.
        const bool anterior = r.algumRegistro(u"NREF"_s, [&](TXmlDataSetNFe &) {
            // A referenced document is given either by its access key or, for older paper models,
            // by a year and month. Each has two ids, because the layouts number the field
            // differently.
            const QString chave = r.campoOu(u"refNFe_B13"_s, u"refNFe_BA02"_s);
            const QString aamm = r.campoOu(u"AAMM_B16"_s, u"AAMM_BA05"_s);
            // The key starts with two digits of state code followed by the year, so a key
            // beginning "3512" gives 12, which is below 13, and counts as earlier. AAMM starts
            // with the year: "1211" gives 12 and counts, "1301" gives 13 and does not. The isEmpty
            // guards keep a reference that carries only one of the two from having the other read
            // as a year.
            return (!chave.isEmpty() && R::inteiro(chave.mid(2, 2)) < 13) || (!aamm.isEmpty() && R::inteiro(aamm.left(2)) < 13);
        });
        // One earlier reference is enough to let the invoice pass, even if it also references
        // newer documents.
        if (anterior)
            return false;
    }
    // Read after the walk over the references and kept, since the exemptions and the final
    // condition all use it.
    const QString cfop = ci(r, "CFOP_I08");
    // Exemptions shared by the three variants: certain CFOPs, the operation types 2 and 3 of group
    // J, and the codes of kCfopsInterestaduais. They come before the rate is considered, so an
    // item with CFOP 6202 passes whatever its rate.
    if (cfop == QLatin1String("6929") || R::em(cfop, {u"6107"_s, u"6108"_s}) || R::em(ci(r, "tpOp_J02"), {u"2"_s, u"3"_s})
        || R::em(cfop, kCfopsInterestaduais))
        return false;
    // Goes through codigoAnp because the field's id depends on the layout. An item without a fuel
    // code matches none of the six and goes on to the remaining conditions.
    if (variante == VarianteDoGN16::Anp
        && R::em(codigoAnp(r), {u"220101003"_s, u"220101004"_s, u"220101002"_s, u"220101001"_s, u"220101005"_s, u"220101006"_s}))
        return false;
    // Applies to this variant only; under the other two, an indIEDest of 9 has no effect on the
    // result.
    if (variante == VarianteDoGN16::ContribuinteIsento && ehi(r, "indIEDest_E16a", "9"))
        return false;
    // Origin 8 counts as imported only under SemAnp. An item of origin 8 at 12 per cent can
    // therefore fail TfdNFeGN16_NT006_2013 and pass the two other classes.
    const QStringList origens = variante == VarianteDoGN16::SemAnp ? QStringList{u"1"_s, u"2"_s, u"3"_s, u"8"_s}
                                                                   : QStringList{u"1"_s, u"2"_s, u"3"_s};
    // The limit concerns interstate sales to a registered recipient: the CFOP must start with 6,
    // the state registration must be filled in with something other than ISENTO, and both origin
    // and CST must be in their lists. Missing any one of these means that the rule does not apply,
    // which is a pass. An item under CSOSN, with no CST, leaves here.
    if (R::primeiroDigito(cfop) != QLatin1String("6") || ci(r, "IE_E17").isEmpty() || ehi(r, "IE_E17", "ISENTO")
        || !R::em(ci(r, "orig_N11"), origens) || !R::em(ci(r, "CST_N12"), kCstsDoIcmsSem51))
        return false;
    // Part B by name; layout 3.10 names the emission dhEmi (a date-time).
    const bool comData = r.parteDefine(u"B"_s, u"dEmi_B09"_s) || !r.versao4();
    // Ten characters are the date part in either form: "2014-05-20T10:00:00-03:00" is cut to
    // "2014-05-20", and a plain date is left as it is.
    const QString emissao = r.campoDaParte(u"B"_s, comData ? u"dEmi_B09"_s : u"dhEmi_B09"_s).left(10);
    // Both limits matter at the edge: an invoice issued on 1 January 2013 is already covered,
    // while a rate of exactly 4 passes. On that day a rate of 4 is accepted and a rate of 7 or 12
    // fails.
    return R::data(emissao) >= QDate(2013, 1, 1) && ni(r, "pICMS_N16") > 4;
}

// Maps each class name to its test. A test returns true when the document breaks the rule, so a
// new one has to be written as the condition for rejection. The lambdas capture nothing from here;
// all they know comes from the rule passed in when they run.
const QHash<QString, FalhaDeRegraNFe> &testesDosItens()
{
    // Built once, on the first call, and then shared by reference, so looking up each row in the
    // registration loop does not rebuild the table.
    static const QHash<QString, FalhaDeRegraNFe> testes = {
        {u"TfdNFeGI01"_s, [](const R &r) { return r.contagem(u"DI"_s) > 100; }},
        {u"TfdNFeGI18"_s, [](const R &r) { return r.contagem(u"adi"_s) > 100; }},
        {u"TfdNFeGI03"_s, [](const R &r) { return !R::gtinValido(ci(r, "cEAN_I03")); }},
        {u"TfdNFeGI12"_s, [](const R &r) { return !R::gtinValido(ci(r, "cEANTrib_I12")); }},
        {u"TfdNFeGI05_2"_s, [](const R &r) { return ci(r, "NCM_I05").size() != 8; }},
        {u"TfdNFeGI05_3"_s, [](const R &r) { return ehi(r, "NCM_I05", "00") && !ehi(r, "finNFe_B25", "3"); }},
        {u"TfdNFeGI05_10"_s,
         [](const R &r) {
             // The products follow the items: walking H reaches every one.
             return r.algumRegistro(u"H"_s, [&](TXmlDataSetNFe &) {
                 // Unlike TfdNFeGI05_2, which tests the current item and fails any NCM that is not
                 // 8 characters long, this one accepts "00".
                 const QString ncm = ci(r, "NCM_I05");
                 // "00" passes, "22030000" passes, "2203" fails. An empty NCM also fails, as its
                 // length of 0 is not 8.
                 return ncm != QLatin1String("00") && ncm.size() != 8;
             });
         }},
        {u"TfdNFeGI08"_s, [](const R &r) { return ehi(r, "tpNF_B11", "1") && digitoEm(r, {u"1"_s, u"2"_s, u"3"_s}); }},
        {u"TfdNFeGI08_1"_s, [](const R &r) { return ehi(r, "tpNF_B11", "0") && digitoEm(r, {u"5"_s, u"6"_s, u"7"_s}); }},
        {u"TfdNFeGI08_2"_s, [](const R &r) { return digitoEm(r, {u"3"_s, u"7"_s}) && !ehi(r, "UF_E12", "EX"); }},
        {u"TfdNFeGI08_3"_s,
         [](const R &r) {
             // An in-state CFOP with two different states is accepted in three cases: the
             // recipient has no state registration, the fuel is consumed in the issuer's state, or
             // modFrete is 9. The rule fails only when none of them holds. When no state of
             // consumption is informed, the empty text differs from the issuer's state and gives
             // no exemption.
             return digitoDoCfop(r) == QLatin1String("5") && ci(r, "UF_E12") != ci(r, "UF_C12") && !ci(r, "IE_E17").isEmpty()
                    && ufDoConsumo(r) != ci(r, "UF_C12") && !ehi(r, "modFrete_X02", "9");
         }},
        {u"TfdNFeGI08_4"_s,
         [](const R &r) {
             // The incoming counterpart of GI08_3, for CFOPs starting with 1. The consumption
             // state exempts here too, but the freight mode plays no part.
             return digitoDoCfop(r) == QLatin1String("1") && ci(r, "UF_E12") != ci(r, "UF_C12") && !ci(r, "IE_C17").isEmpty()
                    && ufDoConsumo(r) != ci(r, "UF_C12");
         }},
        {u"TfdNFeGI08_9"_s,
         [](const R &r) {
             // Leaves early for operations that are not foreign and for those already marked with
             // idDest 3, so the items are walked only when the two disagree.
             if (!digitoEm(r, {u"3"_s, u"7"_s}) || ehi(r, "idDest_B11a", "3"))
                 return false;
             return r.algumRegistro(u"I"_s, [&](TXmlDataSetNFe &) {
                 return !ehi(r, "UFCons_LA06", "EX") && digitoDoCfop(r) != QLatin1String("7");
             });
         }},
        {u"TfdNFeGI08_120_NT005_2013"_s,
         [](const R &r) { return importacaoSemGrupo(r, u"O"_s, {u"3202"_s, u"3211"_s, u"3503"_s, u"3553"_s, u"3949"_s}); }},
        {u"TfdNFeGI08_130_NT005_2013"_s,
         [](const R &r) { return importacaoSemGrupo(r, u"P"_s, {u"3202"_s, u"3211"_s, u"3503"_s, u"3553"_s}); }},
        {u"TfdNFeGI08_5"_s, [](const R &r) { return !digitoEm(r, {u"1"_s, u"5"_s}) && ci(r, "UF_E12") == ci(r, "UF_C12"); }},
        {u"TfdNFeGI08_5_NT005_2013"_s,
         [](const R &r) {
             // Works the opposite way round from TfdNFeGI08_5: that class rejects a CFOP that is
             // not in-state when both states are equal, while this one takes the in-state CFOP as
             // given and rejects an idDest other than 1. With both states SP and CFOP 5102, idDest
             // 2 fails here and passes there.
             return digitoEm(r, {u"1"_s, u"5"_s}) && !ehi(r, "idDest_B11a", "1") && ci(r, "UF_E12") == ci(r, "UF_C12");
         }},
        {u"TfdNFeGI08_7"_s,
         [](const R &r) {
             // Presence is judged by content rather than by the existence of a DI record. The four
             // listed CFOPs may come without an import declaration.
             return !r.ParteTemConteudo(u"DI"_s) && digitoDoCfop(r) == QLatin1String("3")
                    && !cfopEm(r, {u"3201"_s, u"3202"_s, u"3503"_s, u"3553"_s});
         }},
        {u"TfdNFeGI08_8"_s,
         [](const R &r) {
             // Either field missing is enough to fail: an embarkation state without its place is
             // still incomplete.
             return digitoDoCfop(r) == QLatin1String("7") && (ci(r, "UFEmbarq_ZA02").isEmpty() || ci(r, "xLocEmbarq_ZA03").isEmpty());
         }},
        {u"TfdNFeGI08_8_NT005_2013"_s,
         [](const R &r) {
             // The same rule for the layout that names these two fields differently; both classes
             // report code 526.
             return digitoDoCfop(r) == QLatin1String("7")
                    && (ci(r, "UFSaidaPais_ZA02").isEmpty() || ci(r, "xLocExporta_ZA03").isEmpty());
         }},
        {u"TfdNFeGI08_10"_s, [](const R &r) { return digitoEm(r, {u"2"_s, u"6"_s}) && !ehi(r, "idDest_B11a", "2"); }},
        {u"TfdNFeGI08_12"_s, [](const R &r) { return ehi(r, "finNFe_B25", "4") && !cfopEm(r, kListaDeDevolucao); }},
        {u"TfdNFeGI08_13"_s, [](const R &r) { return !ehi(r, "finNFe_B25", "4") && cfopEm(r, kSegundaListaDeDevolucao); }},
        // Every item holds a record of each of its parts, empty when not informed: the export
        // group counts when it has content.
        {u"TfdNFeGI50"_s,
         [](const R &r) { return r.ParteTemConteudo(u"DETEXPORT"_s) && digitoDoCfop(r) != QLatin1String("7"); }},
        {u"TfdNFeGL101_NT003_2012"_s, [](const R &r) { return cfopEm(r, kCfopsDeCombustivel) && codigoAnp(r).isEmpty(); }},
        {u"TfdNFeGL102a"_s,
         [](const R &r) { return !ehi(r, "cProdANP_LA02", "210203001") && !ci(r, "pMixGN_LA03").isEmpty(); }},
        {u"TfdNFeGLB01_3"_s, [](const R &r) { return !ci(r, "nRECOPI_LB01").isEmpty() && ci(r, "nRECOPI_LB01").size() != 20; }},
        {u"TfdNFeGN12"_s,
         [](const R &r) {
             // The tax regime decides which code is checked: CRT 3 must use CST 41 and CRT 1 must
             // use CSOSN 300. Any other CRT passes, because neither branch applies. The field that
             // does not belong to the regime is never read as an error.
             return digitoDoCfop(r) == QLatin1String("7")
                    && ((ehi(r, "CRT_C21", "3") && !ehi(r, "CST_N12", "41")) || (ehi(r, "CRT_C21", "1") && !ehi(r, "CSOSN_N12a", "300")));
         }},
        {u"TfdNFeGN16a"_s,
         [](const R &r) {
             // Tax of the operation before deferral, with a tolerance of 1.00 for rounding. With a
             // base of 1000.00 and a rate of 18, 180.00 is expected: 180.50 passes and 182.00
             // fails.
             return ehi(r, "CST_N12", "51") && !R::dentro(ni(r, "vICMSOp_N16a"), ni(r, "pICMS_N16") / 100 * ni(r, "vBC_N15"), 1.0);
         }},
        {u"TfdNFeGN16c"_s,
         [](const R &r) {
             // Starts from the operation value that the invoice states, not from base times rate,
             // so an error there is left to GN16a. With 180.00 stated and a deferral of 50 per
             // cent, 90.00 is expected and 95.00 fails.
             return ehi(r, "CST_N12", "51") && !R::dentro(ni(r, "vICMSDif_N16c"), ni(r, "pDif_N16b") / 100 * ni(r, "vICMSOp_N16a"), 1.0);
         }},
        {u"TfdNFeGN17"_s,
         [](const R &r) {
             // Checked on invoices with finNFe 1 only; for other purposes the value may differ
             // from base times rate without being rejected by this rule.
             return R::em(ci(r, "CST_N12"), kCstsDoIcms) && ehi(r, "finNFe_B25", "1")
                    && !R::dentro(ni(r, "vICMS_N17"), ni(r, "vBC_N15") * ni(r, "pICMS_N16") / 100, 1.0);
         }},
        {u"TfdNFeGN17_NT005_2013"_s,
         [](const R &r) {
             // Closes the chain for CST 51: an operation value of 180.00 less 90.00 deferred
             // leaves 90.00 to be stated. It uses both amounts as informed and does not depend on
             // finNFe.
             return ehi(r, "CST_N12", "51") && !R::dentro(ni(r, "vICMS_N17"), ni(r, "vICMSOp_N16a") - ni(r, "vICMSDif_N16c"), 1.0);
         }},
        {u"TfdNFeGN17_2"_s,
         [](const R &r) {
             // The variant that leaves CST 51 out, so a deferred item is not compared with its
             // full, undeferred tax.
             return R::em(ci(r, "CST_N12"), kCstsDoIcmsSem51) && ehi(r, "finNFe_B25", "1")
                    && !R::dentro(ni(r, "vICMS_N17"), ni(r, "pICMS_N16") / 100 * ni(r, "vBC_N15"), 1.0);
         }},
        {u"TfdNFeGN17_10"_s,
         [](const R &r) {
             // Items with both the deferred amount and the ICMS value at zero are let through
             // before the product is compared; otherwise a base of 1000.00 at 18 per cent would
             // fail them for not stating 180.00.
             return R::em(ci(r, "CST_N12"), kCstsDoIcms) && ehi(r, "finNFe_B25", "1")
                    && !(ni(r, "vICMSDif_N16c") == 0 && ni(r, "vICMS_N17") == 0)
                    && !R::dentro(ni(r, "vICMS_N17"), ni(r, "vBC_N15") * ni(r, "pICMS_N16") / 100, 1.0);
         }},
        {u"TfdNFeGN28"_s, [](const R &r) { return ehi(r, "motDesICMS_N28", "7") && ci(r, "ISUF_E18").isEmpty(); }},
        {u"TfdNFeGN28_NT003_2012"_s,
         [](const R &r) {
             // Adds one exemption to TfdNFeGN28: CFOPs starting with 1 or 2, which are incoming
             // operations, need no SUFRAMA registration.
             return ehi(r, "motDesICMS_N28", "7") && ci(r, "ISUF_E18").isEmpty() && !digitoEm(r, {u"1"_s, u"2"_s});
         }},
        {u"TfdNFeGN28_1"_s, [](const R &r) { return ehi(r, "motDesICMS_N28", "7") && !cfopEm(r, {u"6109"_s, u"6110"_s}); }},
        {u"TfdNFeGN28_1_NT003_2012"_s, [](const R &r) { return ehi(r, "motDesICMS_N28", "7") && !cfopEm(r, kPrimeiraListaIsenta); }},
        // Registered in the vm40 and vm50 lists, the class tests nothing.
        {u"TfdNFeGN28_2"_s, [](const R &) { return false; }},
        {u"TfdNFeGN28_2_NT005_2013"_s, [](const R &r) { return ehi(r, "motDesICMS_N28", "7") && !cfopEm(r, kSegundaListaIsenta); }},
        {u"TfdNFeGS01_2"_s,
         [](const R &r) {
             // Covers both ways of stating the tax, by base and percentage or by quantity and unit
             // value, so an item that uses either one has a group.
             return todosVazios(r, {"CST_S06", "vBC_S07", "pCOFINS_S08", "qBCProd_S09", "vAliqProd_S10", "vCOFINS_S11"});
         }},
        {u"TfdNFeGU01"_s, [](const R &r) { return r.ParteTemConteudo(u"U"_s) && ci(r, "IM_C19").isEmpty(); }},
        {u"TfdNFeGU05"_s, [](const R &r) { return !ci(r, "cMunFG_U05").isEmpty() && !R::municipioValido(ci(r, "cMunFG_U05")); }},
        {u"TfdNFeGU05_10"_s,
         [](const R &r) {
             // Differs from TfdNFeGU05 only in the last condition: when the recipient's state is
             // EX, an invalid municipality code is accepted. An empty code passes both classes.
             return !ci(r, "cMunFG_U05").isEmpty() && !R::municipioValido(ci(r, "cMunFG_U05")) && !ehi(r, "UF_E12", "EX");
         }},
        {u"TfdNFeGI23_b"_s, [](const R &r) { return ehi(r, "tpViaTransp_I23a", "1") && ci(r, "vAFRMM_I23b").isEmpty(); }},
        {u"TfdNFeGI23_d"_s,
         [](const R &r) { return ci(r, "CNPJ_I23d").isEmpty() && R::em(ci(r, "tpIntermedio_I23c"), {u"2"_s, u"3"_s}); }},
        {u"TfdNFeGI23d_1"_s, [](const R &r) { return !ci(r, "CNPJ_I23d").isEmpty() && !R::cnpjValido(ci(r, "CNPJ_I23d")); }},
        {u"TfdNFeGI23_e"_s,
         [](const R &r) { return ci(r, "UFTerceiro_I23e").isEmpty() && R::em(ci(r, "tpIntermedio_I23c"), {u"2"_s, u"3"_s}); }},
        {u"TfdNFeGI29_a"_s, [](const R &r) { return ci(r, "nDraw_I29a").isEmpty() && cfopEm(r, {u"3127"_s, u"3211"_s}); }},
        {u"TfdNFeGI51"_s, [](const R &r) { return ci(r, "nDraw_I51").isEmpty() && cfopEm(r, {u"7127"_s, u"7211"_s}); }},
        {u"TfdNFeGI54"_s, [](const R &r) { return !ci(r, "chNFe_I54").isEmpty() && !r.chaveValida(ci(r, "chNFe_I54")); }},
        {u"TfdNFeGI54_1"_s,
         [](const R &r) { return !ci(r, "chNFe_I54").isEmpty() && ci(r, "chNFe_I54").mid(20, 2) != QLatin1String("55"); }},
        {u"TfdNFeGQ01_2"_s,
         [](const R &r) {
             // CST_Q02 goes through ciSeHouver because a plain read would throw and stop the rule.
             // It is tested first, and the remaining fields are read only if it is empty.
             return ciSeHouver(r, "CST_Q02").isEmpty()
                    && todosVazios(r, {"CST_Q06", "vBC_Q07", "pPIS_Q08", "vPIS_Q09", "qBCProd_Q10", "vAliqProd_Q11"});
         }},
        {u"TfdNFeGN16_NT005_2012"_s, [](const R &r) { return aliquotaInterestadualAcima(r, VarianteDoGN16::Anp); }},
        {u"TfdNFeGN16_NT006_2013"_s, [](const R &r) { return aliquotaInterestadualAcima(r, VarianteDoGN16::SemAnp); }},
        {u"TfdNFeGN16_04"_s, [](const R &r) { return aliquotaInterestadualAcima(r, VarianteDoGN16::ContribuinteIsento); }},
    };
    // The reference stays valid for the rest of the program, as the table is static.
    return testes;
}

}  // namespace

// Joins the two tables by class name and adds the result to the caller's catalogue. Entries
// already there under other names are kept, while one with the same name is replaced, as
// QHash::insert does.
void RegistrarRegrasDosItens(QHash<QString, TfdClasseDeRegraNFe> &catalogo)
{
    // The order of the rows has no effect on the catalogue, which is a hash; the order in which
    // rules run has to come from elsewhere.
    for (const LinhaDosItens &l : kLinhasDosItens) {
        const QString classe = QString::fromLatin1(l.classe);
        // value() returns an empty function for a name that has no test, without adding an entry
        // to the table, and the next check relies on that.
        const FalhaDeRegraNFe falha = testesDosItens().value(classe);
        if (!falha)
            continue;   // a row without its test stays out: a list naming it refuses
        // The catalogue entry takes message, code and field in that order, while a row holds code,
        // field and message. All three are strings, so a mix-up would compile and only show in the
        // reported text. The test is handed to the factory, which gives each rule built from this
        // entry the same check.
        catalogo.insert(classe, TfdClasseDeRegraNFe{QString::fromUtf16(l.mensagem), QString::fromUtf16(l.codigo),
                                                    QString::fromUtf16(l.campo),
                                                    l.item ? fabricaDeRegraDeTabela<TfdNFeItemDeTabela>(falha)
                                                           : fabricaDeRegraDeTabela(falha)});
    }
}

}  // namespace cv::fiscal::nfe
