// The rules of groups C to G: the issuer, the tax authority's own part, the recipient and the
// pickup and delivery places.
#include "fiscaldocs/nfe/rules/CatalogoRegrasNFe.h"

namespace cv::fiscal::nfe {

namespace {

using R = TfdNFeRule;

// One row of wording for a rule. The class name is the key that joins it to its test in
// testesDosParticipantes, so both tables must spell it alike.
struct LinhaDosParticipantes
{
    const char *classe;
    // Kept as UTF-16 so the accented messages reach QString through fromUtf16 unchanged; classe is
    // plain Latin-1.
    const char16_t *codigo, *campo, *mensagem;
};

// Holds what the user sees, while the conditions live in the test table. A row whose class has no
// test is not registered, and a test without a row is never looked up. An empty campo marks a rule
// about a whole group, so its rejection names no field. The NT005_2013 rows repeat the code and
// message of their namesakes, but their tests start from idDest_B11a instead of the state EX.
const LinhaDosParticipantes kLinhasDosParticipantes[] = {
    {"TfdNFeGC02", u"207", u"CNPJ_C02", u"Rejeição: CNPJ do emitente inválido"},  // GC02
    {"TfdNFeGC02_a", u"407", u"CPF_C02a", u"Rejeição: O CPF só pode ser informado no campo emitente para a NF-e avulsa"},  // GC02a
    {"TfdNFeGC02_a1", u"401", u"CPF_C02a", u"Rejeição: CPF do remetente inválido"},  // GC02a.1
    {"TfdNFeGC10", u"272", u"cMun_C10", u"Rejeição: Código Município deo emitente: Dígito inválido"},  // GC10
    {"TfdNFeGC10_1", u"273", u"cMun_C10", u"Rejeição: Código Município do Emitente difere da UF do emitente"},  // GC10.1
    {"TfdNFeGC17", u"229", u"IE_C17", u"Rejeição: IE do Emitente não informada"},  // GC17
    {"TfdNFeGD01", u"403", u"", u"Rejeição: O grupo de informações da NF-e avulsa é de uso exclusivo do Fisco"},  // GD01
    {"TfdNFeGD01_2", u"369", u"ProcEmi", u"Rejeição: Não informado o grupo avulsa na emissão pelo Fisco"},  // GD01.2
    {"TfdNFeGE01", u"719", u"", u"Rejeição: NF-e sem a identificação do destinatário"},  // GE01
    {"TfdNFeGE02", u"507", u"CNPJ_E02", u"Rejeição: O CNPJ do Destinatário/remetente não deve ser informado em operação com o exterior"},  // GE02
    {"TfdNFeGE02_1", u"508", u"CNPJ_E02", u"Rejeição: O CNPJ com conteúdo nulo só é válido em operação com exterior"},  // GE02.1
    {"TfdNFeGE02_2", u"208", u"CNPJ_E02", u"Rejeição: CNPJ do destinatário inválido"},  // GE02.2
    {"TfdNFeGE03", u"237", u"CPF_E03", u"Rejeição: CPF do destinatário inválido"},  // GE03
    {"TfdNFeGE03a", u"720", u"idEstrangeiro_E03a", u"Rejeição: Na operação com Exterior deve ser informada tag idEstrangeiro"},  // GE03a
    {"TfdNFeGE03a_1", u"721", u"idEstrangeiro_E03a", u"Rejeição: Operação interestadual deve informar CNPJ ou CPF"},  // GE03a.1
    {"TfdNFeGE03a_2", u"722", u"indPres_B25b", u"Rejeição: Operação interna com idEstrangeiro informado deve ser presencial"},  // GE03a.2
    {"TfdNFeGE03a_3", u"723", u"idEstrangeiro_E03a", u"Rejeição: Operação interna com idEstrangeiro informado deve ser para consumidor final"},  // GE03a.3
    {"TfdNFeGE04", u"724", u"xNome_E04", u"Rejeição: NF-e sem o nome do destinatário"},  // GE04
    {"TfdNFeGE05", u"726", u"enderDest_E05", u"Rejeição: NF-e sem a informação de endereço do destinatário"},  // GE05
    {"TfdNFeGE10", u"274", u"cMun_E10", u"Rejeição: Código do Município do Destinatário: dígito inválido"},  // GE10
    {"TfdNFeGE10_1", u"275", u"cMun_E10", u"Rejeição: Código do Município do Destinatário difere da UF do destinatário"},  // GE10.1
    {"TfdNFeGE10_2", u"509", u"cMun_E10", u"Rejeição: Informado Código do Município Diferente de 9999999 para operação com exterior"},  // GE10.2
    {"TfdNFeGE10_2_NT005_2013", u"509", u"cMun_E10", u"Rejeição: Informado Código do Município Diferente de 9999999 para operação com exterior"},  // GE10.2
    {"TfdNFeGE12", u"727", u"UF_E12", u"Rejeição: Operação com Exterior e UF diferente de EX"},  // GE12
    {"TfdNFeGE12_1", u"771", u"UF_C12", u"Rejeição: Operação Interestadual e UF de destino com EX"},  // GE12.1
    {"TfdNFeGE12_2", u"772", u"UF_C12", u"Rejeição: Operação Interestadual e UF de destino igual à UF do emitente"},  // GE12.2
    {"TfdNFeGE12_3", u"773", u"UF_C12", u"Rejeição: Operação Interna e UF de destino difere da UF do emitente"},  // GE12.3
    {"TfdNFeGE14", u"510", u"cPais_E14", u"Rejeição: Operação com Exterior e Código País destinatário é 1058 (Brasil) ou não informado"},  // GE14
    {"TfdNFeGE14_NT005_2013", u"510", u"cPais_E14", u"Rejeição: Operação com Exterior e Código País destinatário é 1058 (Brasil) ou não informado"},  // GE14
    {"TfdNFeGE14_1", u"511", u"cPais_E14", u"Rejeição: Não é de Operação com Exterior e Código País destinatário difere de 1058(Brasil)"},  // GE14.1
    {"TfdNFeGE14_1_NT005_2013", u"511", u"cPais_E14", u"Rejeição: Não é de Operação com Exterior e Código País destinatário difere de 1058(Brasil)"},  // GE14.1
    {"TfdNFeGE16a", u"790", u"indIEDest_E16a", u"Rejeição: Operação com Exterior para destinatário Contribuinte de ICMS"},  // GE16.a
    {"TfdNFeGE17", u"210", u"IE_E17", u"Rejeição: IE do Destinatário inválida"},  // GE17
    {"TfdNFeGE17_1", u"728", u"IE_E17", u"Rejeição: NF-e sem informação da IE do destinatário"},  // GE17.1
    {"TfdNFeGE17_2", u"791", u"IE_E17", u"Rejeição: NF-e com indicação de destinatário isentode IE, com a informação da IE do destinatário"},  // GE17.2
    {"TfdNFeGE17_3", u"792", u"IE_E17", u"Rejeição: Informada a IE do destinatário para operação com destinatário no Exterior"},  // GE17.3
    {"TfdNFeGF02", u"512", u"CNPJ_F02", u"Rejeição: CNPJ do local de Retirada inválido"},  // GF02
    {"TfdNFeGF02_a", u"540", u"CPF_F02a", u"Rejeição: CPF do local de Retirada inválido"},  // GF02a
    {"TfdNFeGF07", u"513", u"cMun_F07", u"Rejeição: Código Município do Local de Retirada deve ser 9999999 para UF = EX"},  // GF07
    {"TfdNFeGF07_1", u"276", u"cMun_F07", u"Rejeição: Código Município do Local de Retirada: dígito inválido"},  // GF07.1
    {"TfdNFeGF07_2", u"277", u"cMun_F07", u"Rejeição: Código do Município do Local de Retirada difere da UF do Local de Retirada"},  // GF07.2
    {"TfdNFeGG02", u"514", u"CNPJ_G02", u"Rejeição: CNPJ do local de Entrega inválido"},  // GG02
    {"TfdNFeGG02_a", u"541", u"CPF_G02a", u"Rejeição: CPF do local de Entrega inválido"},  // GG02a
    {"TfdNFeGG07", u"515", u"cMun_G07", u"Rejeição: Código Município do Local de Entrega deve ser 9999999 para UF = EX"},  // GG07
    {"TfdNFeGG07_1", u"279", u"cMun_G07", u"Rejeição: Código Município do Local de Entrega: dígito inválido"},  // GG07.1
    {"TfdNFeGG07_2", u"279", u"cMun_G07", u"Rejeição: Código do Município do Local de Entrega difere da UF do Local de Entrega"},  // GG07.2
};

// Reads through campo, so it sees the current record of the part that defines the id. For a part
// that follows the items, the position of H decides which value comes back.
QString c(const R &r, const char *id) { return r.campo(QLatin1String(id)); }
// Exact and case-sensitive: "ex" is not equal to "EX" here. Tests that must ignore case call
// toUpper on the text themselves.
bool eh(const R &r, const char *id, const char *valor) { return c(r, id) == QLatin1String(valor); }

// Not empty, not "NULL" in any case, and not a valid number of its kind.
bool documentoInvalido(const QString &texto, bool (*valido)(const QString &))
{
    // An absent number is not this check's concern; whether one is required is decided by rules
    // such as GE02_1. "NULL" has to be let through because the Morvo fix-ups write that text into
    // these fields, and it would otherwise be judged as a CNPJ or CPF.
    return !texto.isEmpty() && !R::nulo(texto) && !valido(texto);
}

// The pickup and delivery places: an older dictionary of layout 3.10 names their CNPJ and CPF
// one step earlier.
QString doLocal(const R &r, const char *id, const char *anterior) { return r.campoOu(QLatin1String(id), QLatin1String(anterior)); }

bool municipioDoLocalInvalido(const R &r, const char *uf, const char *municipio)
{
    const QString estado = c(r, uf);
    // State EX is left to the rules that demand 9999999 (GF07 and GG07), and without a state there
    // is nothing to judge. Once a Brazilian state is given, an empty municipality code is handed
    // to the check as well.
    return estado.toUpper() != QLatin1String("EX") && !estado.isEmpty() && !R::municipioValido(c(r, municipio));
}

bool municipioForaDoEstado(const R &r, const char *uf, const char *municipio)
{
    const QString cMun = c(r, municipio);
    // The first two digits of a municipality code are its state's code: 3550308 starts with 35,
    // which matches SP and would fail with RJ, whose code is 33. An empty code passes here.
    return !cMun.isEmpty() && cMun.left(2) != R::codigoDaUF(c(r, uf));
}

// The fuel destinations of the products: with the first one informed, whether some product's
// destination meets the test against the issuer's state. The products follow the items.
bool destinoDeCombustivel(const R &r, bool diferente)
{
    // The issuer's state is the same for all products, so it is read once before the walk.
    const QString ufEmitente = c(r, "UF_C12");
    // Reads the item H stands on, so callers must move H to its first record beforehand. If that
    // item has no fuel destination, the answer is false without looking at the others.
    if (c(r, "UFCons_LA06").isEmpty())
        return false;
    // The record passed in is ignored: walking H moves the product parts along, and c reads the
    // destination belonging to the current item. H is left on the matching item, or at its end
    // when there is none.
    return r.algumRegistro(QStringLiteral("H"), [&](TXmlDataSetNFe &) {
        // With diferente true, a product bound for another state matches; with false, one bound
        // for the issuer's own state. For an issuer in SP and destinations SP and RJ, true stops
        // at the second item and false at the first.
        return (c(r, "UFCons_LA06") != ufEmitente) == diferente;
    });
}

const QHash<QString, FalhaDeRegraNFe> &testesDosParticipantes()
{
    // Built once, on the first call, and shared from then on. Each test returns true when the
    // document fails and captures nothing, so it depends only on the rule it is given and the
    // dataset behind that rule.
    static const QHash<QString, FalhaDeRegraNFe> testes = {
        {QStringLiteral("TfdNFeGC02"), [](const R &r) { return !c(r, "CNPJ_C02").isEmpty() && !R::cnpjValido(c(r, "CNPJ_C02")); }},
        {QStringLiteral("TfdNFeGC02_a"), [](const R &r) { return !c(r, "CPF_C02a").isEmpty(); }},
        {QStringLiteral("TfdNFeGC02_a1"), [](const R &r) { return !c(r, "CPF_C02a").isEmpty() && !R::cpfValido(c(r, "CPF_C02a")); }},
        {QStringLiteral("TfdNFeGC10"), [](const R &r) { return !R::municipioValido(c(r, "cMun_C10")); }},
        {QStringLiteral("TfdNFeGC10_1"), [](const R &r) { return c(r, "cMun_C10").left(2) != c(r, "cUF_B02"); }},
        {QStringLiteral("TfdNFeGC17"), [](const R &r) { return c(r, "IE_C17").isEmpty(); }},
        {QStringLiteral("TfdNFeGD01"), [](const R &r) { return r.ParteTemConteudo(QStringLiteral("D")); }},
        {QStringLiteral("TfdNFeGD01_2"), [](const R &r) { return R::em(c(r, "procEmi_B26"), {QStringLiteral("1"), QStringLiteral("2")}); }},
        {QStringLiteral("TfdNFeGE01"), [](const R &r) { return r.contagem(QStringLiteral("E")) == 0; }},
        {QStringLiteral("TfdNFeGE02"), [](const R &r) { return eh(r, "UF_E12", "EX") && !c(r, "CNPJ_E02").isEmpty(); }},
        {QStringLiteral("TfdNFeGE02_1"),
         [](const R &r) { return !eh(r, "UF_E12", "EX") && c(r, "CNPJ_E02").isEmpty() && c(r, "CPF_E03").isEmpty(); }},
        {QStringLiteral("TfdNFeGE02_2"), [](const R &r) { return documentoInvalido(c(r, "CNPJ_E02"), &R::cnpjValido); }},
        {QStringLiteral("TfdNFeGE03"), [](const R &r) { return documentoInvalido(c(r, "CPF_E03"), &R::cpfValido); }},
        {QStringLiteral("TfdNFeGE03a"), [](const R &r) { return eh(r, "idDest_B11a", "3") && c(r, "idEstrangeiro_E03a").isEmpty(); }},
        {QStringLiteral("TfdNFeGE03a_1"), [](const R &r) { return eh(r, "idDest_B11a", "2") && !c(r, "idEstrangeiro_E03a").isEmpty(); }},
        // As its message and field say: an internal operation with idEstrangeiro that is not
        // presential ("1").
        {QStringLiteral("TfdNFeGE03a_2"),
         [](const R &r) {
             // Without idEstrangeiro the rule does not apply, however the buyer was present. An
             // empty indPres_B25b differs from "1" and so fails.
             return eh(r, "idDest_B11a", "1") && !c(r, "idEstrangeiro_E03a").isEmpty() && !eh(r, "indPres_B25b", "1");
         }},
        {QStringLiteral("TfdNFeGE03a_3"),
         [](const R &r) {
             // Same conditions as the test above, but on indFinal_B25a: an internal operation with
             // a foreign identification must be marked "1".
             return eh(r, "idDest_B11a", "1") && !c(r, "idEstrangeiro_E03a").isEmpty() && !eh(r, "indFinal_B25a", "1");
         }},
        {QStringLiteral("TfdNFeGE04"), [](const R &r) { return c(r, "xNome_E04").isEmpty(); }},
        // The address is street, number, district, municipality code and name, and state.
        {QStringLiteral("TfdNFeGE05"),
         [](const R &r) {
             // With no recipient record the walk finds nothing and the rule passes, which leaves
             // that case to GE01, the rule that counts the records of part E.
             return r.algumRegistro(QStringLiteral("E"), [](TXmlDataSetNFe &p) {
                 // One filled field is enough to count as an address, so a record with only UF_E12
                 // passes. The remaining fields are judged by their own rules, such as GE10 for
                 // the municipality.
                 for (const char *id : {"xLgr_E06", "nro_E07", "xBairro_E09", "cMun_E10", "xMun_E11", "UF_E12"})
                     if (!R::campoDe(&p, QLatin1String(id)).isEmpty())
                         return false;
                 return true;
             });
         }},
        {QStringLiteral("TfdNFeGE10"),
         [](const R &r) { return c(r, "UF_E12").toUpper() != QLatin1String("EX") && !R::municipioValido(c(r, "cMun_E10")); }},
        {QStringLiteral("TfdNFeGE10_1"),
         [](const R &r) { return !eh(r, "UF_E12", "EX") && c(r, "cMun_E10").left(2) != R::codigoDaUF(c(r, "UF_E12")); }},
        {QStringLiteral("TfdNFeGE10_2"), [](const R &r) { return eh(r, "UF_E12", "EX") && !eh(r, "cMun_E10", "9999999"); }},
        {QStringLiteral("TfdNFeGE10_2_NT005_2013"), [](const R &r) { return eh(r, "idDest_B11a", "3") && !eh(r, "cMun_E10", "9999999"); }},
        {QStringLiteral("TfdNFeGE12"), [](const R &r) { return eh(r, "idDest_B11a", "3") && !eh(r, "uf_E12", "EX"); }},
        {QStringLiteral("TfdNFeGE12_1"), [](const R &r) { return eh(r, "idDest_B11a", "2") && eh(r, "UF_E12", "EX"); }},
        {QStringLiteral("TfdNFeGE12_2"),
         [](const R &r) {
             // Earlier rules may have left H at its end or on some other item. The reads below,
             // and the first look in destinoDeCombustivel, need the first item.
             r.parte(QStringLiteral("H"))->first();
             // The rule concerns an operation marked interstate whose two states are equal,
             // ignoring case. A recipient whose CNPJ equals CNPJ_BA06 is exempt.
             if (!(eh(r, "idDest_B11a", "2") && c(r, "UF_E12").toUpper() == c(r, "UF_C12").toUpper()
                   && c(r, "CNPJ_E02") != c(r, "CNPJ_BA06")))
                 return false;
             // A single fuel product bound for another state justifies the interstate mark. With
             // issuer and recipient both in SP, a first item destined to RJ passes, while a first
             // item with no fuel destination is rejected.
             return !destinoDeCombustivel(r, true);
         }},
        {QStringLiteral("TfdNFeGE12_3"),
         [](const R &r) {
             // Needed for the same reason as in GE12_2: the fuel check starts from the item H
             // stands on.
             r.parte(QStringLiteral("H"))->first();
             // The opposite case: an operation marked internal, not for a final consumer, whose
             // states differ. With indFinal_B25a at "1" the states may differ and the rule passes.
             if (!(eh(r, "idDest_B11a", "1") && eh(r, "indFinal_B25a", "0")
                   && c(r, "UF_E12").toUpper() != c(r, "UF_C12").toUpper()))
                 return false;
             // Here the excuse is a fuel product destined to the issuer's own state. With an
             // issuer in SP and a recipient in RJ, one item whose destination is SP lets the
             // document pass.
             return !destinoDeCombustivel(r, false);
         }},
        {QStringLiteral("TfdNFeGE14"),
         [](const R &r) { return eh(r, "UF_E12", "EX") && (eh(r, "cPais_E14", "1058") || c(r, "cPais_E14").isEmpty()); }},
        {QStringLiteral("TfdNFeGE14_NT005_2013"),
         [](const R &r) { return eh(r, "idDest_B11a", "3") && (eh(r, "cPais_E14", "1058") || c(r, "cPais_E14").isEmpty()); }},
        {QStringLiteral("TfdNFeGE14_1"), [](const R &r) { return !eh(r, "UF_E12", "EX") && !eh(r, "cPais_E14", "1058"); }},
        {QStringLiteral("TfdNFeGE14_1_NT005_2013"),
         [](const R &r) {
             // An empty country counts as different from 1058 and fails. The last condition
             // exempts an internal operation with a foreign identification: idDest "1" with
             // idEstrangeiro filled passes with another country, while idDest "2" with that
             // country is rejected.
             return !eh(r, "idDest_B11a", "3") && !eh(r, "cPais_E14", "1058")
                    && !(eh(r, "idDest_B11a", "1") && !c(r, "idEstrangeiro_E03a").isEmpty());
         }},
        {QStringLiteral("TfdNFeGE16a"), [](const R &r) { return eh(r, "idDest_B11a", "3") && !eh(r, "indIEDest_E16a", "9"); }},
        {QStringLiteral("TfdNFeGE17"),
         [](const R &r) { return eh(r, "UF_E12", "EX") && !c(r, "IE_E17").isEmpty() && !eh(r, "IE_E17", "ISENTO"); }},
        {QStringLiteral("TfdNFeGE17_1"), [](const R &r) { return eh(r, "indIEDest_E16a", "1") && c(r, "IE_E17").isEmpty(); }},
        {QStringLiteral("TfdNFeGE17_2"), [](const R &r) { return eh(r, "indIEDest_E16a", "2") && !c(r, "IE_E17").isEmpty(); }},
        {QStringLiteral("TfdNFeGE17_3"), [](const R &r) { return !c(r, "IE_E17").isEmpty() && eh(r, "UF_E12", "EX"); }},
        {QStringLiteral("TfdNFeGF02"), [](const R &r) { return documentoInvalido(doLocal(r, "CNPJ_F02", "CNPJ_F01"), &R::cnpjValido); }},
        {QStringLiteral("TfdNFeGF02_a"), [](const R &r) { return documentoInvalido(doLocal(r, "CPF_F02a", "CPF_F02"), &R::cpfValido); }},
        {QStringLiteral("TfdNFeGF07"), [](const R &r) { return eh(r, "UF_F09", "EX") && !eh(r, "cMun_F07", "9999999"); }},
        {QStringLiteral("TfdNFeGF07_1"), [](const R &r) { return municipioDoLocalInvalido(r, "UF_F09", "cMun_F07"); }},
        {QStringLiteral("TfdNFeGF07_2"), [](const R &r) { return municipioForaDoEstado(r, "UF_F09", "cMun_F07"); }},
        {QStringLiteral("TfdNFeGG02"), [](const R &r) { return documentoInvalido(doLocal(r, "CNPJ_G02", "CNPJ_G01"), &R::cnpjValido); }},
        {QStringLiteral("TfdNFeGG02_a"), [](const R &r) { return documentoInvalido(doLocal(r, "CPF_G02a", "CPF_G02"), &R::cpfValido); }},
        {QStringLiteral("TfdNFeGG07"), [](const R &r) { return eh(r, "UF_G09", "EX") && !eh(r, "cMun_G07", "9999999"); }},
        {QStringLiteral("TfdNFeGG07_1"), [](const R &r) { return municipioDoLocalInvalido(r, "UF_G09", "cMun_G07"); }},
        {QStringLiteral("TfdNFeGG07_2"), [](const R &r) { return municipioForaDoEstado(r, "UF_G09", "cMun_G07"); }},
    };
    return testes;
}

}  // namespace

// Joins the two tables by class name and adds one catalogue entry per pair. Entries already in the
// catalogue under other names are kept; one with the same name is replaced, since insert
// overwrites an existing key.
void RegistrarRegrasDosParticipantes(QHash<QString, TfdClasseDeRegraNFe> &catalogo)
{
    for (const LinhaDosParticipantes &l : kLinhasDosParticipantes) {
        const QString classe = QString::fromLatin1(l.classe);
        // A class missing from the hash gives an empty function, not an error, which is what the
        // next check relies on.
        const FalhaDeRegraNFe falha = testesDosParticipantes().value(classe);
        // An empty function must not reach the catalogue: calling it from Validar would throw
        // std::bad_function_call instead of rejecting the document.
        if (!falha)
            continue;
        // The order here is message, code, field, which differs from the order in the row. All
        // three are QString, so swapping them would still compile and only show up in the
        // rejection text.
        catalogo.insert(classe, TfdClasseDeRegraNFe{QString::fromUtf16(l.mensagem), QString::fromUtf16(l.codigo),
                                                    QString::fromUtf16(l.campo), fabricaDeRegraDeTabela(falha)});
    }
}

}  // namespace cv::fiscal::nfe
