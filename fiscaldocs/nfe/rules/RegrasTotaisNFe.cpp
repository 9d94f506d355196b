// The rules of groups W to ZB: the totals against the sums of the items, the carrier, the
// billing and payment groups, the place of exit and the public buyers' purchase note.
#include "fiscaldocs/nfe/rules/CatalogoRegrasNFe.h"

namespace cv::fiscal::nfe {

namespace {

using namespace Qt::StringLiterals;
using R = TfdNFeRule;

// One catalogue row: the texts of a rejection and the choice of its factory. The test itself is
// not here. RegistrarRegrasDosTotais finds it by class name in the hash that testesDosTotais
// builds.
struct LinhaDosTotais
{
    // Joins the row to its test, so it must be spelled exactly like the key in testesDosTotais. A
    // row whose name has no test is skipped without an error.
    const char *classe;
    // UTF-16 literals, because the messages carry accents. They are read up to the terminating
    // zero, and an empty literal simply gives an empty code or field name, as in the row of GY01,
    // which has neither.
    const char16_t *codigo, *campo, *mensagem;
    // True builds the rule with the TfdNFeItemDeTabela factory, false with the default one. The
    // test function is the same kind either way.
    bool item;
};

// The tolerances noted at the end of the rows are not read by any code. The figure applied is the
// one testesDosTotais binds to the class, so a change of tolerance has to be made there and the
// note here kept in step. Several classes may share a rejection code, since the key is the class
// name.
const LinhaDosTotais kLinhasDosTotais[] = {
    {"TfdNFeGW03", u"531", u"", u"Rejeição: Total da BC ICMS difere do somatório dos itens", false},  // GW03 tol 1.0
    {"TfdNFeGW03_NT003_2012", u"531", u"", u"Rejeição: Total da BC ICMS difere do somatório dos itens", false},  // GW03 tol 0.5
    {"TfdNFeGW04", u"532", u"", u"Rejeição: Total do ICMS difere do somatório dos itens", false},  // GW04 tol 1.0
    {"TfdNFeGW04_NT003_2012", u"532", u"", u"Rejeição: Total do ICMS difere do somatório dos itens", false},  // GW04 tol 0.5
    {"TfdNFeGW05", u"533", u"", u"Rejeição: Total da BC ICMS-ST difere do somatório dos itens", false},  // GW05 tol 1.0
    {"TfdNFeGW05_NT003_2012", u"533", u"", u"Rejeição: Total da BC ICMS-ST difere do somatório dos itens", false},  // GW05 tol 0.5
    {"TfdNFeGW06", u"534", u"", u"Rejeição: Total do ICMS-ST difere do somatório dos itens", false},  // GW06 tol 1.0
    {"TfdNFeGW06_NT003_2012", u"534", u"", u"Rejeição: Total do ICMS-ST difere do somatório dos itens", false},  // GW06 tol 0.5
    {"TfdNFeGW07", u"564", u"", u"Rejeição: Total do Produto/Serviço difere do somatório dos itens", false},  // GW07 tol 1.0
    {"TfdNFeGW07_NT003_2012", u"564", u"", u"Rejeição: Total do Produto/Serviço difere do somatório dos itens", false},  // GW07 tol 0.5
    {"TfdNFeGW08", u"535", u"", u"Rejeição: Total do Frete difere do somatório dos itens", false},  // GW08 tol 1.0
    {"TfdNFeGW08_NT003_2012", u"535", u"", u"Rejeição: Total do Frete difere do somatório dos itens", false},  // GW08 tol 0.0
    {"TfdNFeGW09", u"536", u"", u"Rejeição: Total do Seguro difere do somatório dos itens", false},  // GW09 tol 1.0
    {"TfdNFeGW09_NT003_2012", u"536", u"", u"Rejeição: Total do Seguro difere do somatório dos itens", false},  // GW09 tol 0.5
    {"TfdNFeGW10", u"537", u"", u"Rejeição: Total do Desconto difere do somatório dos itens", false},  // GW10 tol 1.0
    {"TfdNFeGW10_NT003_2012", u"537", u"", u"Rejeição: Total do Desconto difere do somatório dos itens", false},  // GW10 tol 0.5
    {"TfdNFeGW11", u"601", u"vII_P04", u"Rejeição: Total do vII difere do somatório dos itens", false},  // GW11 tol 1.0
    {"TfdNFeGW11_NT003_2012", u"601", u"vII_P04", u"Rejeição: Total do vII difere do somatório dos itens", false},  // GW11 tol 0.5
    {"TfdNFeGW12", u"538", u"", u"Rejeição: Total do IPI difere do somatório dos itens", false},  // GW12 tol 1.0
    {"TfdNFeGW12_NT003_2012", u"538", u"", u"Rejeição: Total do IPI difere do somatório dos itens", false},  // GW12 tol 0.5
    {"TfdNFeGW13", u"602", u"vPIS_Q09", u"Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ICMS", false},  // GW13 tol 1.0
    {"TfdNFeGW13_NT003_2012", u"602", u"vPIS_Q09", u"Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ICMS", false},  // GW13 tol 0.5
    {"TfdNFeGW14", u"603", u"vCOFINS_S11", u"Rejeição: Total do COFINS difere do somatório dos itens sujeitos ao ICMS", false},  // GW14 tol 1.0
    {"TfdNFeGW14_NT003_2012", u"603", u"vCOFINS_S11", u"Rejeição: Total do COFINS difere do somatório dos itens sujeitos ao ICMS", false},  // GW14 tol 0.5
    {"TfdNFeGW15", u"604", u"vOutro_I17a", u"Rejeição: Total do vOutro difere do somatório dos itens", false},  // GW15 tol 1.0
    {"TfdNFeGW15_NT003_2012", u"604", u"vOutro_I17a", u"Rejeição: Total do vOutro difere do somatório dos itens", false},  // GW15 tol 0.5
    {"TfdNFeGW18", u"605", u"vProd_I11", u"Rejeição: Total do vServ difere do somatório do vProd dos itens sujeito ao ISSQN", false},  // GW18 tol 1.0
    {"TfdNFeGW18_NT003_2012", u"605", u"vProd_I11", u"Rejeição: Total do vServ difere do somatório do vProd dos itens sujeito ao ISSQN", false},  // GW18 tol 0.5
    {"TfdNFeGW19", u"606", u"vBC_U02", u"Rejeição: Total do vBC do ISS difere do somatório dos itens", false},  // GW19 tol 1.0
    {"TfdNFeGW19_NT003_2012", u"606", u"vBC_U02", u"Rejeição: Total do vBC do ISS difere do somatório dos itens", false},  // GW19 tol 0.5
    {"TfdNFeGW20", u"607", u"vISSQN_U04", u"Rejeição: Total do ISS difere do somatório dos itens", false},  // GW20 tol 1.0
    {"TfdNFeGW20_NT003_2012", u"607", u"vISSQN_U04", u"Rejeição: Total do ISS difere do somatório dos itens", false},  // GW20 tol 0.5
    {"TfdNFeGW21", u"608", u"vPIS_Q09", u"Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ISSQN", false},  // GW21 tol 1.0
    {"TfdNFeGW21_NT003_2012", u"608", u"vPIS_Q09", u"Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ISSQN", false},  // GW21 tol 0.5
    {"TfdNFeGW22", u"609", u"vCOFINS_S11", u"Rejeição: Total do COFINS difere do somatório dos itens sujeitos ao ISSQN", false},  // GW22 tol 1.0
    {"TfdNFeGW22_NT003_2012", u"609", u"vCOFINS_S11", u"Rejeição: Total do COFINS difere do somatório dos itens sujeitos ao ISSQN", false},  // GW22 tol 0.5
    {"TfdNFeGW04a", u"795", u"vICMSDeson_W04a", u"Rejeição: Total do ICMS desonerado difere do somatório dos itens", false},  // GW04.a
    {"TfdNFeGW16_NT003_2012", u"610", u"vNF_W16", u"Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF", false},  // GW16
    {"TfdNFeGW16_NT005_2013", u"610", u"vNF_W16", u"Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF", false},  // GW16
    {"TfdNFeGW16a", u"685", u"vTotTrib_W16a", u"Rejeição: Total do Valor Aproximado dos Tributos difere do somatório dos itens", true},  // GW16a
    {"TfdNFeGW16b_NT003_2013", u"685", u"vTotTrib_W16a", u"Rejeição: Total do Valor Aproximado dos Tributos difere do somatório dos itens", false},  // GW16b
    {"TfdNFeGW22b", u"364", u"vDeducao_W22b", u"Rejeição: Total do valor da dedução do ISS difere do somatório dos itens", true},  // GW22b
    {"TfdNFeGW22c", u"365", u"vOutro_W22c", u"Rejeição: Total de outras retenções difere do somatório dos itens", true},  // GW22c
    {"TfdNFeGW22d", u"366", u"vDescIncond_W22d", u"Rejeição: Total do desconto incondicionado ISS difere do somatório dos itens", true},  // GW22d
    {"TfdNFeGW22e", u"367", u"vDescCond_W22e", u"Rejeição: Total do desconto condicionado ISS difere do somatório dos itens", true},  // GW22e
    {"TfdNFeGW22f", u"368", u"vISSRet_W22f", u"Rejeição: Total de ISS retido difere do somatório dos itens", true},  // GW22f
    {"TfdNFeGX04", u"542", u"CNPJ_X04", u"Rejeição: CNPJ do transportador inválido", false},  // GX04
    {"TfdNFeGX04_1", u"362", u"CNPJ_X04", u"Rejeição: Venda de combustível sem informação do Transportador", false},  // GX04.1
    {"TfdNFeGX05", u"543", u"CPF_X05", u"Rejeição: CPF do transportador inválido", false},  // GX05
    {"TfdNFeGX07", u"559", u"UF_X10", u"Rejeição: UF do Transportador não informada", false},  // GX07
    {"TfdNFeGX17", u"288", u"cMunFG_X17", u"Rejeição: Código do município do FG - Transporte: dígito inválido", false},  // GX17
    {"TfdNFeGY01", u"", u"", u"Número de ocorrências do Grupo da Duplicata maior que 120", true},  // GY01
    {"TfdNFeGYA01", u"768", u"tag: Y", u"Rejeição: NF-e não deve possuir o grupo de Formas de Pagamento", true},  // GYA01
    {"TfdNFeGZA01", u"355", u"", u"Rejeição: Informar o local de saída do Pais no caso da exportação", false},  // GZA01
    {"TfdNFeGZA01_1", u"356", u"", u"Rejeição: Informar o local de saída do Pais somente no caso da exportação", false},  // GZA01.1
    {"TfdNFeGZB02", u"359", u"xNEmp_ZB02", u"Rejeição: NF-e de venda a Órgão Público sem informa a Nota de Empenho", false},  // GZB02
};

QString ct(const R &r, const char *id) { return r.campo(QLatin1String(id)); }
// Compares text, not numbers: "1" does not equal "01", and an empty field never equals the
// non-empty codes used below.
bool eht(const R &r, const char *id, const char *valor) { return ct(r, id) == QLatin1String(valor); }

// The sum of an item value over the items the row includes, against the total field.
struct SomaDosItens
{
    // The item field that is added up.
    const char *valor;
    // Decides whether the current item counts. Left empty it means that every item counts, so it
    // has to be tested before the call: calling an empty std::function throws.
    std::function<bool(const R &)> incluido;
    // The total field the sum is held against.
    const char *total;
};

// True means the rule fails. With a tolerance of zero, items of 0.10 and 0.20 against a total of
// 0.30 agree: the sum as a double is not exactly 0.30, but both sides round to 30 cents. A total
// of 0.31 rounds to 31 and diverges. Any other tolerance goes to R::dentro on the unrounded
// values.
bool somaDiverge(const R &r, const SomaDosItens &s, double tolerancia)
{
    double soma = 0;
    // The walk serves only to visit the H records. The lambda ignores the data set it is given and
    // reads through r, so it depends on the walk having placed r on the item.
    r.algumRegistro(u"H"_s, [&](TXmlDataSetNFe &) {
        if (!s.incluido || s.incluido(r))
            soma += r.num(QLatin1String(s.valor));
        // No item is reported as a match. The result of the walk is discarded and the answer is
        // left in soma.
        return false;
    });
    const double total = r.num(QLatin1String(s.total));
    // Exact equality for the class without tolerance, read in cents.
    return tolerancia == 0 ? qRound64(soma * 100) != qRound64(total * 100) : !R::dentro(soma, total, tolerancia);
}

// The CFOP codes for which GX04_1 demands an identified carrier. Despite the name, the list also
// holds codes of the 1xxx and 2xxx series, which are entries and not sales.
const QStringList kVendaDeCombustivel = {
    u"1651"_s, u"1652"_s, u"1653"_s, u"1658"_s, u"1659"_s, u"1660"_s, u"1661"_s, u"1662"_s, u"2651"_s, u"2652"_s,
    u"2653"_s, u"2658"_s, u"2659"_s, u"2660"_s, u"2661"_s, u"2662"_s, u"5651"_s, u"5652"_s, u"5653"_s, u"5654"_s,
    u"5655"_s, u"5656"_s, u"5657"_s, u"5658"_s, u"5659"_s, u"5660"_s, u"5661"_s, u"5662"_s, u"5666"_s, u"5667"_s,
    u"6651"_s, u"6652"_s, u"6653"_s, u"6654"_s, u"6655"_s, u"6656"_s, u"6657"_s, u"6658"_s, u"6659"_s, u"6660"_s,
    u"6661"_s, u"6662"_s, u"6666"_s, u"6667"_s, u"7651"_s, u"7654"_s, u"7667"_s,
};

// Used twice by GW04a, to decide whether the rule applies and to choose the items it adds. Keeping
// one list makes sure that an item which triggers the rule is also in the sum.
const QStringList kCstsDesonerados = {u"20"_s, u"30"_s, u"40"_s, u"70"_s, u"90"_s};

// The approximate taxes the items carry.
double tributosAproximados(const R &r)
{
    double soma = 0;
    r.algumRegistro(u"H"_s, [&](TXmlDataSetNFe &) {
        // An item without the field adds nothing, so the sum stays 0 when no item carries it. Both
        // callers rely on that: GW16a takes 0 as nothing to compare, and GW16b asks for a total
        // only when the sum is above 0.
        if (!ct(r, "vTotTrib_M02").isEmpty())
            soma += r.num(u"vTotTrib_M02"_s);
        return false;
    });
    return soma;
}

// Tests the presence of the ISSQN value and not its size, so an item with "0.00" still counts as
// subject to it. GW18, GW21 and GW22 use this to select their items, while GW07, GW13 and GW14 go
// by the presence of Orig_N11 instead.
bool sujeitoAoIssqn(const R &r) { return !ct(r, "vISSQN_U04").isEmpty(); }

// The invoice total the total fields make, from the current record of W.
double totalDaNota(const R &r)
{
    // With tpOp_J02 equal to "2" the ICMS-ST is left out of the invoice total. Products 100, ST
    // 10, freight 5 and discount 3 make 112 normally and 102 in that case.
    const double st = eht(r, "tpOp_J02", "2") ? 0 : r.num(u"vST_W06"_s);
    // Adds up the declared totals of W and not the items, so a wrong partial total is left to its
    // own rule. The discount is the only value subtracted, and the ICMS of vICMS_W04 is not added.
    return r.num(u"vProd_W07"_s) + st + r.num(u"vFrete_W08"_s) + r.num(u"vSeg_W09"_s) + r.num(u"vOutro_W15"_s)
           + r.num(u"vII_W11"_s) + r.num(u"vIPI_W12"_s) + r.num(u"vServ_W18"_s) - r.num(u"vDesc_W10"_s);
}

// The ISSQN group's values of the items against their total, once over every item.
bool somaDoIssqnDiverge(const R &r, const char *valor, const char *total)
{
    // Starts at zero, and zero at the end also stands for "no item has the value". The two cases
    // are not told apart.
    double soma = 0;
    r.algumRegistro(u"H"_s, [&](TXmlDataSetNFe &) {
        if (!ct(r, valor).isEmpty())
            soma += r.num(QLatin1String(valor));
        return false;
    });
    // Silent when the items add up to zero or the total is not filled in. With items of 10 and 15,
    // a total of 25 passes and one of 30 fails, being 5 away with 1.0 allowed.
    return soma != 0 && !ct(r, total).isEmpty() && !R::dentro(soma, r.num(QLatin1String(total)), 1.0);
}

// Any one of the three fields is enough. GZA01 and GZA01_1 both ask here, so what one accepts as a
// place of exit is what the other refuses outside an export.
bool localDeSaidaInformado(const R &r)
{
    return !ct(r, "UFSaidaPais_ZA02").isEmpty() || !ct(r, "xLocExporta_ZA03").isEmpty() || !ct(r, "xLocDespacho_ZA04").isEmpty();
}

// Builds the tests by class name. Each one returns true when the document breaks the rule. The
// names have to match the first column of kLinhasDosTotais, as a test without a row is never
// registered.
QHash<QString, FalhaDeRegraNFe> testesDosTotais()
{
    QHash<QString, FalhaDeRegraNFe> testes;
    // The family of totals: one class per list, the same fields, another tolerance.
    const struct
    {
        // The two class names that share one sum: vm40 runs with a tolerance of 1.0, vm50 with the
        // narrower one.
        const char *vm40, *vm50;
        SomaDosItens soma;
        // Affects the vm50 class only, which then compares in cents. The freight line is the only
        // one to set it, so GW08 still allows 1.0 while GW08_NT003_2012 allows nothing.
        bool exata = false;
    } familia[] = {
        {"TfdNFeGW03", "TfdNFeGW03_NT003_2012", {"vBC_N15", [](const R &r) { return !eht(r, "CST_N12", "51"); }, "vBC_W03"}},
        {"TfdNFeGW04", "TfdNFeGW04_NT003_2012",
         {"vICMS_N17", [](const R &r) { return !R::em(ct(r, "CST_N12"), {u"40"_s, u"41"_s, u"50"_s, u"51"_s}); }, "vICMS_W04"}},
        {"TfdNFeGW05", "TfdNFeGW05_NT003_2012", {"vBCST_N21", {}, "vBCST_W05"}},
        {"TfdNFeGW06", "TfdNFeGW06_NT003_2012", {"vICMSST_N23", {}, "vST_W06"}},
        {"TfdNFeGW07", "TfdNFeGW07_NT003_2012",
         {"vProd_I11", [](const R &r) { return eht(r, "indTot_I17b", "1") && !ct(r, "Orig_N11").isEmpty(); }, "vProd_W07"}},
        {"TfdNFeGW08", "TfdNFeGW08_NT003_2012", {"vFrete_I15", {}, "vFrete_W08"}, true},
        {"TfdNFeGW09", "TfdNFeGW09_NT003_2012", {"vSeg_I16", {}, "vSeg_W09"}},
        {"TfdNFeGW10", "TfdNFeGW10_NT003_2012", {"vDesc_I17", {}, "vDesc_W10"}},
        {"TfdNFeGW12", "TfdNFeGW12_NT003_2012", {"vIPI_O14", {}, "vIPI_W12"}},
        {"TfdNFeGW13", "TfdNFeGW13_NT003_2012", {"vPIS_Q09", [](const R &r) { return !ct(r, "Orig_N11").isEmpty(); }, "vPIS_W13"}},
        {"TfdNFeGW14", "TfdNFeGW14_NT003_2012",
         {"vCOFINS_S11", [](const R &r) { return !ct(r, "Orig_N11").isEmpty(); }, "vCOFINS_W14"}},
        {"TfdNFeGW15", "TfdNFeGW15_NT003_2012", {"vOutro_I17a", {}, "vOutro_W15"}},
        {"TfdNFeGW11", "TfdNFeGW11_NT003_2012", {"vII_P04", {}, "vII_W11"}},
        {"TfdNFeGW18", "TfdNFeGW18_NT003_2012", {"vProd_I11", sujeitoAoIssqn, "vServ_W18"}},
        {"TfdNFeGW19", "TfdNFeGW19_NT003_2012", {"vBC_U02", {}, "vBC_W19"}},
        {"TfdNFeGW20", "TfdNFeGW20_NT003_2012", {"vISSQN_U04", {}, "vISS_W20"}},
        {"TfdNFeGW21", "TfdNFeGW21_NT003_2012", {"vPIS_Q09", sujeitoAoIssqn, "vPIS_W21"}},
        {"TfdNFeGW22", "TfdNFeGW22_NT003_2012", {"vCOFINS_S11", sujeitoAoIssqn, "vCOFINS_W22"}},
    };
    for (const auto &f : familia) {
        // A copy for the lambdas to own. They live on in the catalogue after the local array
        // familia is gone, so a reference to its element would dangle. The char pointers inside
        // may be copied as they are, since they point to string literals.
        const SomaDosItens soma = f.soma;
        testes.insert(QLatin1String(f.vm40), [soma](const R &r) { return somaDiverge(r, soma, 1.0); });
        // 0.0 is not just a very small tolerance: somaDiverge tests for exactly this value to
        // switch to the comparison in cents.
        const double tolerancia = f.exata ? 0.0 : 0.5;
        testes.insert(QLatin1String(f.vm50), [soma, tolerancia](const R &r) { return somaDiverge(r, soma, tolerancia); });
    }
    testes.insert(u"TfdNFeGW04a"_s, [](const R &r) {
        // Looks at the item r stands on when the rule starts, before the walk below moves over the
        // records. An item with any other CST passes without a sum being made.
        if (!R::em(ct(r, "CST_N12"), kCstsDesonerados))
            return false;
        double soma = 0;
        r.algumRegistro(u"H"_s, [&](TXmlDataSetNFe &) {
            // The same filter again, now for each item, so the amounts of items outside the list
            // do not enter the sum.
            if (R::em(ct(r, "CST_N12"), kCstsDesonerados))
                soma += r.num(u"vICMSDeson_N27a"_s);
            return false;
        });
        return !R::dentro(soma, r.num(u"vICMSDeson_W04a"_s), 0.5);
    });
    testes.insert(u"TfdNFeGW16a"_s, [](const R &r) {
        const double s = tributosAproximados(r);
        // Compares only when both sides exist. A missing total is not a failure here, unlike in
        // GW16b below.
        return s != 0 && !ct(r, "vTotTrib_W16a").isEmpty() && !R::dentro(s, r.num(u"vTotTrib_W16a"_s), 1.0);
    });
    testes.insert(u"TfdNFeGW16b_NT003_2013"_s, [](const R &r) {
        // Summed before the walk over W starts, so that the walk over the items is not nested
        // inside it.
        const double t = tributosAproximados(r);
        // Here the result of the walk is the answer: the rule fails as soon as a W record fails.
        return r.algumRegistro(u"W"_s, [&](TXmlDataSetNFe &) {
            // Asks first whether the layout defines the total at all, and only then reads it.
            if (r.parteDefine(u"W"_s, u"vTotTrib_W16a"_s) && !ct(r, "vTotTrib_W16a").isEmpty())
                return !R::dentro(t, r.num(u"vTotTrib_W16a"_s), 1.0);
            // Reached when the total is undefined or empty. Items carrying 12.00 of approximate
            // taxes then fail the rule, while items without any pass.
            return t > 0;
        });
    });
    // Runs only when tpNF_B11 is "1". With a computed total of 112.00, a vNF_W16 of 112.80 fails
    // here but passes the NT005_2013 class, which allows 1.0.
    testes.insert(u"TfdNFeGW16_NT003_2012"_s,
                  [](const R &r) { return eht(r, "tpNF_B11", "1") && !R::dentro(totalDaNota(r), r.num(u"vNF_W16"_s), 0.5); });
    // Unlike the NT003_2012 class, this one also lets through items whose CFOP begins with 3.
    testes.insert(u"TfdNFeGW16_NT005_2013"_s, [](const R &r) {
        return eht(r, "tpNF_B11", "1") && R::primeiroDigito(ct(r, "CFOP_I08")) != QLatin1String("3")
               && !R::dentro(totalDaNota(r), r.num(u"vNF_W16"_s), 1.0);
    });
    // Class name, item field, total field. These five share somaDoIssqnDiverge, which stays silent
    // on an empty total where somaDiverge would go on to compare.
    const std::pair<const char *, std::pair<const char *, const char *>> issqn[] = {
        {"TfdNFeGW22b", {"vDeducao_U07", "vDeducao_W22b"}},   {"TfdNFeGW22c", {"vOutro_U08", "vOutro_W22c"}},
        {"TfdNFeGW22d", {"vDescIncond_U09", "vDescIncond_W22d"}}, {"TfdNFeGW22e", {"vDescCond_U10", "vDescCond_W22e"}},
        {"TfdNFeGW22f", {"vISSRet_U11", "vISSRet_W22f"}},
    };
    for (const auto &linha : issqn) {
        // Taken out as plain pointers to literals so that the lambda can capture them by value and
        // not depend on the local array.
        const char *valor = linha.second.first, *total = linha.second.second;
        testes.insert(QLatin1String(linha.first), [valor, total](const R &r) { return somaDoIssqnDiverge(r, valor, total); });
    }
    // Judges only a CNPJ that is given. Its absence is a matter for GX04_1, and only for fuel.
    testes.insert(u"TfdNFeGX04"_s, [](const R &r) { return !ct(r, "CNPJ_X04").isEmpty() && !R::cnpjValido(ct(r, "CNPJ_X04")); });
    testes.insert(u"TfdNFeGX04_1"_s, [](const R &r) {
        // Both conditions are needed: finNFe_B25 equal to "1" and an item with one of the listed
        // CFOPs.
        if (!eht(r, "finNFe_B25", "1") || !R::em(ct(r, "CFOP_I08"), kVendaDeCombustivel))
            return false;
        const QString cnpj = ct(r, "CNPJ_X04"), cpf = ct(r, "CPF_X05");
        // Fails when neither document is given or when a given one is invalid. A valid CPF alone
        // passes, but a valid CNPJ together with an invalid CPF fails.
        return (cnpj.isEmpty() && cpf.isEmpty()) || (!cnpj.isEmpty() && !R::cnpjValido(cnpj)) || (!cpf.isEmpty() && !R::cpfValido(cpf));
    });
    testes.insert(u"TfdNFeGX05"_s, [](const R &r) { return !ct(r, "CPF_X05").isEmpty() && !R::cpfValido(ct(r, "CPF_X05")); });
    // The carrier's state is required only once a state registration is given.
    testes.insert(u"TfdNFeGX07"_s, [](const R &r) { return !ct(r, "IE_X07").isEmpty() && ct(r, "UF_X10").isEmpty(); });
    testes.insert(u"TfdNFeGX17"_s,
                  [](const R &r) { return !ct(r, "cMunFG_X17").isEmpty() && !R::municipioValido(ct(r, "cMunFG_X17")); });
    // The limit itself is allowed: 120 instalments pass and 121 fail.
    testes.insert(u"TfdNFeGY01"_s, [](const R &r) { return r.contagem(u"dup"_s) > 120; });
    // Any content at all in group Y breaks this rule, whatever its values.
    testes.insert(u"TfdNFeGYA01"_s, [](const R &r) { return r.ParteTemConteudo(u"Y"_s); });
    testes.insert(u"TfdNFeGZA01"_s, [](const R &r) {
        return eht(r, "tpNF_B11", "1") && eht(r, "idDest_B11a", "3") && !localDeSaidaInformado(r);
    });
    testes.insert(u"TfdNFeGZA01_1"_s, [](const R &r) {
        // The place of exit is accepted only when tpNF_B11 is not "0" and idDest_B11a is "3". So
        // "1" with "3" passes, while "0" with "3" or "1" with "1" fails once one of the three
        // fields is filled.
        return localDeSaidaInformado(r) && !(!eht(r, "tpNF_B11", "0") && eht(r, "idDest_B11a", "3"));
    });
    // Only the exemption reason "8" calls for the purchase note. The content of the note is not
    // checked beyond being present.
    testes.insert(u"TfdNFeGZB02"_s, [](const R &r) { return eht(r, "motDesICMS_N28", "8") && ct(r, "xNEmp_ZB02").isEmpty(); });
    return testes;
}

}  // namespace

// Joins the rows with their tests and adds them to the caller's catalogue. An entry already there
// under the same class name is replaced.
void RegistrarRegrasDosTotais(QHash<QString, TfdClasseDeRegraNFe> &catalogo)
{
    const QHash<QString, FalhaDeRegraNFe> testes = testesDosTotais();
    for (const LinhaDosTotais &l : kLinhasDosTotais) {
        const QString classe = QString::fromLatin1(l.classe);
        // A name that is not in the hash yields an empty function, which the next test detects.
        const FalhaDeRegraNFe falha = testes.value(classe);
        if (!falha)
            continue;   // a row without its test stays out: a list naming it refuses
        // The order differs from the row: the message comes first here, then the code and the
        // field. All three are strings, so swapping them would still compile.
        catalogo.insert(classe, TfdClasseDeRegraNFe{QString::fromUtf16(l.mensagem), QString::fromUtf16(l.codigo),
                                                    QString::fromUtf16(l.campo),
                                                    l.item ? fabricaDeRegraDeTabela<TfdNFeItemDeTabela>(falha)
                                                           : fabricaDeRegraDeTabela(falha)});
    }
}

}  // namespace cv::fiscal::nfe
