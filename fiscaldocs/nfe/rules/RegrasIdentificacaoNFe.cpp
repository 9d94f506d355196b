// The rules of groups A and B and J02c: the identification, its dates, the emission type and
// the referenced documents. Registrations are the manual's, texts exactly as it spells them.
#include "fiscaldocs/nfe/rules/CatalogoRegrasNFe.h"

namespace cv::fiscal::nfe {

namespace {

using R = TfdNFeRule;

// The registration half of a rule; the test half is in testesDaIdentificacao under the same class
// name. Both halves are needed before the class enters the catalogue.
struct LinhaDaIdentificacao
{
    // Has to match the test's key and the name used in the manuals' lists letter for letter.
    const char *classe;
    // UTF-16 literals, since the messages have accents that must not depend on the source's narrow
    // encoding. The code is text and not a number: TfdNFeGB10a carries the name of a technical
    // note there. These are defaults, which a list may replace for its own manual.
    const char16_t *codigo, *campo, *mensagem;
};

// Row order has no effect, because the rows end up in a hash and the manuals' lists set the order
// of validation. Two classes may share a code and message, as TfdNFeGB25 and TfdNFeGB25_3 do with
// 254, so a reported code does not identify the class that failed.
const LinhaDaIdentificacao kLinhasDaIdentificacao[] = {
    {"TfdNFeGA03", u"502", u"ID_A03", u"Rejeição: Erro na Chave de Acesso - Campo ID não corresponde à concatenação dos campos correspondentes"},  // GA03
    {"TfdNFeGB06", u"765", u"mod_B06", u"Rejeição: Lote só poderá conter NF-e ou NFC-e"},  // GB06
    {"TfdNFeGB06_1", u"450", u"mod_B06", u"Rejeição: Modelo da NF-e diferente de 55"},  // GB06.1
    {"TfdNFeGB07", u"266", u"serie_B07", u"Rejeição: Série utilizada fora da faixa permitida no WebService (0-899)"},  // GB07
    {"TfdNFeGB09", u"228", u"dEmi_B09", u"Rejeição: Data de Emissão muito atrasada"},  // GB09.1
    {"TfdNFeGB09_1_NT003_2012", u"228", u"dEmi_B09", u"Rejeição: Data de Emissão muito atrasada"},  // GB09.1
    {"TfdNFeGB09_2", u"703", u"dhEmi_B09", u"Rejeição: Data-Hora de Emissão posterior ao horário de recebimento "},  // GB09.2
    {"TfdNFeGB10_2", u"506", u"dSaiEnt_B10", u"Rejeição: Data de Saída menor que a Data de Emissão"},  // GB10.2
    {"TfdNFeGB10_3", u"506", u"dhSaiEnt_B10", u"Rejeição: Data de Saída menor que a Data de Emissão"},  // GB10.3
    {"TfdNFeGB10a", u"NT 2011.004 (Item 2.1)", u"hSaiEnt_B10a", u"Rejeição: Hora Saída (hSaiEnt_B10a) não pode ser informada sem sua respectiva Data de Saída (dSaiEnt_B10)"},  // GB10a
    {"TfdNFeGB12", u"270", u"cMunFG_B12", u"Rejeição: Código Município do fato gerador: dígito inválido"},  // GB12
    {"TfdNFeGB12_1", u"271", u"cMunFG_B12", u"Rejeição: Código do Município do Fato Gerador difere da UF do Emitente"},  // GB12.1
    {"TfdNFeGB13", u"547", u"refNFe_B13", u"Rejeição: Dígito Verificador da Chave de Acesso da NF-e Referenciada inválido."},  // GB13
    {"TfdNFeGB13a_NT003_2013", u"679", u"refNFe_B13", u"Rejeição: Modelo da NF-e referenciada diferente de 55"},  // GB13a
    {"TfdNFeGB13b_NT003_2013", u"680", u"refNFe_B13", u"Rejeição: Duplicidade de NF-e referenciada (Chave de Acesso referenciada mais de uma vez)"},  // GB13b
    {"TfdNFeGB17", u"548", u"CNPJ_B17", u"Rejeição: CNPJ da NF Referenciada inválido"},  // GB17
    {"TfdNFeGB20_NT003_2013", u"681", u"refNF_B20", u"Rejeição: Duplicidade de NF Modelo 1 referenciada (CNPJ, Modelo, Série e Número)"},  // GB20
    {"TfdNFeGB20d", u"549", u"CNPJ_B20d", u"Rejeição: CNPJ da NF Referenciada de produtor inválido"},  // GB20d
    {"TfdNFeGB20e", u"550", u"CPF_B20e", u"Rejeição: CPF da NF Referenciada de produtor inválido"},  // GB20e
    {"TfdNFeGB20ha_NT003_2013", u"682", u"refNFP_B20ha", u"Rejeição: Duplicidade de NF de Produtor referenciada (IE, Modelo, Série e Número)"},  // GB20ha
    {"TfdNFeGB20i", u"552", u"refCTe_B20i", u"Rejeição: Dígito Verificador da Chave de Acesso do CT-e Referenciado inválido."},  // GB20i
    {"TfdNFeGB20ia_NT003_2013", u"683", u"refCTe_B20i", u"Rejeição: Modelo do CT-e referenciado diferente de 57"},  // GB20ia
    {"TfdNFeGB20m_NT003_2013", u"684", u"refECF_B20m", u"Rejeição: Duplicidade de Cupom Fiscal referenciado (Modelo, Número de Ordem e COO)"},  // GB20m
    {"TfdNFeGB21_2", u"710", u"tpImp_B21", u"Rejeição: NF-e com formato de DANFE inválido"},  // GB21.2
    {"TfdNFeGB22", u"556", u"tpEmis_B22", u"Rejeição: Justificativa de entrada em Contingencia não deve ser informado para tipo de emissão Normal"},  // GB22
    {"TfdNFeGB22_1", u"557", u"tpEmis_B22", u"Rejeição: A Justificativa de entrada em Contingência deve ser informada"},  // GB22.1
    {"TfdNFeGB22_3", u"570", u"tpEmis_B22", u"Rejeição: Tipo de Emissão 3, 6 ou 7 só é válido nas contingências SCAN/SVC"},  // GB22.3
    {"TfdNFeGB23", u"253", u"cDV_B23", u"Rejeição: Dígito Verificador da chave de acesso composta inválida"},  // GB23
    {"TfdNFeGB25", u"254", u"finNFe_B25", u"Rejeição: NF-e complementar não possui NF referenciada"},  // GB25
    {"TfdNFeGB25_1", u"255", u"finNFe_B25", u"Rejeição: NF-e complementar possui mais de uma NF referenciada"},  // GB25.1
    {"TfdNFeGB25_2", u"269", u"finNFe_B25", u"Rejeição: CNPJ Emitente da NF Complementar difere do CNPJ da NF Referenciada"},  // GB25.2
    {"TfdNFeGB25_3", u"254", u"finNFe_B25", u"Rejeição: NF-e complementar não possui NF referenciada"},  // GB25.3
    {"TfdNFeGB25_3_NT003_2013", u"678", u"retNFe_B13 ou cUF_B15", u"Rejeição: NF referenciada com UF diferente da NF-e complementar"},  // GB25.3
    {"TfdNFeGB25_4", u"255", u"finNfe_B25", u"Rejeição: NF-e complementar possui mais de uma NF referenciada"},  // GB25.4
    {"TfdNFeGB25b", u"794", u"indPres_B25b", u"Rejeição: NF-e com indicativo de NFC-e com entrega a domicílio"},  // GB25b
    {"TfdNFeGB25_7", u"321", u"finNFe_B25", u"Rejeição: NF-e de devolução de mercadoria não possui documento fiscal referenciado"},  // GB25.7
    {"TfdNFeGB26", u"451", u"procEmi_B26", u"Rejeição: Processo de Emissão informado inválido"},  // GB26
    {"TfdNFeGB26_1", u"370", u"procEmi_B26", u"Rejeição: Nota Fiscal Avulsa com tipo de emissão inválido"},  // GB26.1
    {"TfdNFeGB28", u"558", u"dhCont_B28", u"Rejeição: Data de entrada em contingência posterior a data de emissão"},  // GB28
    {"TfdNFeJ02_c_NT003_2012", u"615", u"", u"Rejeição: Chave de Acesso inválida (Ano < 06 ou Ano maior que Ano corrente)."},  // J02c
};

// The 44 digits after the "NFe" of the document's Id.
QString chaveDoIdNFe(const R &r) { return r.campo(QStringLiteral("ID_A03")).mid(3, 44); }

// The field of the list: version 4 names the referenced documents' ids of its layout.
QString doNREF(const R &r, TXmlDataSetNFe &p, const char *v4, const char *outras)
{
    // For example, TfdNFeGB17 reads CNPJ_BA06 from a version 4 document and CNPJ_B17 from the
    // others. A test that used one fixed name would look for a field that the other layout does
    // not have.
    return R::campoDe(&p, QLatin1String(r.versao4() ? v4 : outras));
}

// Shared by the rules that a complementary note, purpose 2, refers to exactly one document. No
// NREF record fails TfdNFeGB25 and TfdNFeGB25_3, two or more fail TfdNFeGB25_1 and TfdNFeGB25_4,
// and one passes them all. The comparison is a plain function pointer, so only lambdas without
// captures can be passed.
bool complementarDeOutraNota(const R &r, int (*compara)(int))
{
    // The purpose is tested first, so records are counted only for complementary notes and the
    // others pass.
    return r.campo(QStringLiteral("finNFe_B25")) == QLatin1String("2") && compara(r.contagem(QStringLiteral("NREF")));
}

// Each test answers whether the document breaks the rule: true means rejection. The tests only
// read the document through the rule they are given and keep no state between runs, so one copy
// serves every rule object.
const QHash<QString, FalhaDeRegraNFe> &testesDaIdentificacao()
{
    // Keys have to be unique and have a row in the table above; a test without a row is never
    // registered. TfdNFeGA03 compares the check digit of the key in the Id with cDV_B23, while
    // TfdNFeGB23 checks that key by itself.
    static const QHash<QString, FalhaDeRegraNFe> testes = {
        {QStringLiteral("TfdNFeGA03"),
         [](const R &r) { return r.decodificar(chaveDoIdNFe(r)).cDV != r.campo(QStringLiteral("cDV_B23")); }},
        {QStringLiteral("TfdNFeGB06"),
         [](const R &r) { return !R::em(r.campo(QStringLiteral("mod_B06")), {QStringLiteral("55"), QStringLiteral("65")}); }},
        {QStringLiteral("TfdNFeGB06_1"), [](const R &r) { return r.campo(QStringLiteral("mod_B06")) != QLatin1String("55"); }},
        {QStringLiteral("TfdNFeGB07"),
         [](const R &r) {
             const int serie = R::inteiro(r.campo(r.FieldName()));
             return serie >= 890 && serie <= 899;
         }},
        {QStringLiteral("TfdNFeGB09"), [](const R &r) { return r.diasDesde(r.campo(r.FieldName())) > 30; }},
        {QStringLiteral("TfdNFeGB09_1_NT003_2012"),
         [](const R &r) {
             // Both conditions are needed: with emission type 1, 3, 6 or 7, 30 days pass and 31
             // fail, while any other type passes whatever its age. The date comes from
             // FieldName(), so the same test serves dEmi_B09 in vm50 and dhEmi_B09 in vm50a.
             return r.diasDesde(r.campo(r.FieldName())) > 30
                    && R::em(r.campo(QStringLiteral("tpEmis_B22")),
                             {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("6"), QStringLiteral("7")});
         }},
        {QStringLiteral("TfdNFeGB09_2"), [](const R &r) { return r.maisDeCincoMinutosAFrente(r.campo(r.FieldName())); }},
        {QStringLiteral("TfdNFeGB10_2"),
         [](const R &r) {
             // The exit date is optional, and an empty one has to pass instead of being compared
             // as a date.
             const QString saida = r.campo(QStringLiteral("dSaiEnt_B10"));
             // Applies to outgoing notes only, type 1. The comparison is strict, so leaving on the
             // day of emission passes.
             return r.campo(QStringLiteral("tpNF_B11")) == QLatin1String("1") && !saida.isEmpty()
                    && R::data(r.campo(QStringLiteral("dEmi_B09"))) > R::data(saida);
         }},
        {QStringLiteral("TfdNFeGB10_3"),
         [](const R &r) {
             // The same rule over the fields dhSaiEnt_B10 and dhEmi_B09, which the vm50a list uses
             // in place of GB10.2.
             const QString saida = r.campo(QStringLiteral("dhSaiEnt_B10"));
             return r.campo(QStringLiteral("tpNF_B11")) == QLatin1String("1") && !saida.isEmpty()
                    && R::data(r.campo(QStringLiteral("dhEmi_B09"))) > R::data(saida);
         }},
        {QStringLiteral("TfdNFeGB10a"),
         [](const R &r) {
             // One-sided on purpose of the rule: an exit date without a time passes, and only a
             // time without its date fails.
             return !r.campo(QStringLiteral("hSaiEnt_B10a")).isEmpty() && r.campo(QStringLiteral("dSaiEnt_B10")).isEmpty();
         }},
        {QStringLiteral("TfdNFeGB12"), [](const R &r) { return !R::municipioValido(r.campo(QStringLiteral("cMunFG_B12"))); }},
        {QStringLiteral("TfdNFeGB12_1"),
         [](const R &r) { return r.campo(QStringLiteral("cMunFG_B12")).left(2) != r.campo(QStringLiteral("cUF_B02")); }},
        {QStringLiteral("TfdNFeGB13"),
         [](const R &r) {
             // The lambda judges one NREF record, and one bad record is enough to fail the note. A
             // note without references passes.
             return r.algumRegistro(QStringLiteral("NREF"), [&](TXmlDataSetNFe &p) {
                 const QString chave = doNREF(r, p, "refNFe_BA02", "refNFe_B13");
                 // A record may refer to a document of another kind and leave this field empty.
                 // Without the first condition such a record would be judged as a wrong key.
                 return !chave.isEmpty() && !r.chaveValida(chave);
             });
         }},
        {QStringLiteral("TfdNFeGB13a_NT003_2013"),
         [](const R &r) {
             return r.algumRegistro(QStringLiteral("NREF"), [&](TXmlDataSetNFe &p) {
                 // Reads the B name directly instead of going through doNREF. This class is only
                 // in the vm50 list; adding it to vm50a would first require the version 4 field
                 // name.
                 const QString chave = R::campoDe(&p, QStringLiteral("refNFe_B13"));
                 return !chave.isEmpty() && r.decodificar(chave).mod != QLatin1String("55");
             });
         }},
        {QStringLiteral("TfdNFeGB13b_NT003_2013"), [](const R &r) { return r.repetido(QStringLiteral("NREF"), {QStringLiteral("refNFe_B13")}); }},
        {QStringLiteral("TfdNFeGB17"),
         [](const R &r) {
             return r.algumRegistro(QStringLiteral("NREF"), [&](TXmlDataSetNFe &p) {
                 const QString cnpj = doNREF(r, p, "CNPJ_BA06", "CNPJ_B17");
                 // The CNPJ is filled only for some kinds of reference, so an empty one is skipped
                 // here and left to other rules.
                 return !cnpj.isEmpty() && !R::cnpjValido(cnpj);
             });
         }},
        {QStringLiteral("TfdNFeGB20_NT003_2013"),
         [](const R &r) {
             // The four values together identify a paper note: the same number in another series,
             // or from another issuer, is a different document and no duplicate.
             return r.repetido(QStringLiteral("NREF"), {QStringLiteral("CNPJ_B17"), QStringLiteral("mod_B18"),
                                                        QStringLiteral("serie_B19"), QStringLiteral("nNF_B20")});
         }},
        {QStringLiteral("TfdNFeGB20d"),
         [](const R &r) {
             return r.algumRegistro(QStringLiteral("NREF"), [&](TXmlDataSetNFe &p) {
                 const QString cnpj = doNREF(r, p, "CNPJ_BA13", "CNPJ_B20d");
                 // Issuers of producer notes give a CNPJ or a CPF. Each of the two is checked by
                 // its own rule, and the empty one passes, so filling either is enough for both
                 // rules.
                 return !cnpj.isEmpty() && !R::cnpjValido(cnpj);
             });
         }},
        {QStringLiteral("TfdNFeGB20e"),
         [](const R &r) {
             return r.algumRegistro(QStringLiteral("NREF"), [&](TXmlDataSetNFe &p) {
                 const QString cpf = doNREF(r, p, "CPF_BA14", "CPF_B20e");
                 return !cpf.isEmpty() && !R::cpfValido(cpf);
             });
         }},
        {QStringLiteral("TfdNFeGB20ha_NT003_2013"),
         [](const R &r) {
             // The same idea as for model 1 notes, with the state registration IE_B20f in the
             // place of the CNPJ.
             return r.repetido(QStringLiteral("NREF"), {QStringLiteral("IE_B20f"), QStringLiteral("mod_B20g"),
                                                        QStringLiteral("serie_B20h"), QStringLiteral("nNF_B20ha")});
         }},
        {QStringLiteral("TfdNFeGB20i"),
         [](const R &r) {
             return r.algumRegistro(QStringLiteral("NREF"), [&](TXmlDataSetNFe &p) {
                 const QString chave = doNREF(r, p, "refCTe_BA19", "refCTe_B20i");
                 return !chave.isEmpty() && !r.chaveValida(chave);
             });
         }},
        {QStringLiteral("TfdNFeGB20ia_NT003_2013"),
         [](const R &r) {
             return r.algumRegistro(QStringLiteral("NREF"), [&](TXmlDataSetNFe &p) {
                 const QString chave = R::campoDe(&p, QStringLiteral("refCTe_B20i"));
                 // The model is taken from inside the key and not from a field of its own.
                 // TfdNFeGB20i checks the digit of the same key and comes earlier in the vm50
                 // list, so a mistyped key is reported there first.
                 return !chave.isEmpty() && r.decodificar(chave).mod != QLatin1String("57");
             });
         }},
        {QStringLiteral("TfdNFeGB20m_NT003_2013"),
         [](const R &r) {
             // A coupon has no issuer among its fields, so model, register number and coupon
             // number decide alone.
             return r.repetido(QStringLiteral("NREF"),
                               {QStringLiteral("mod_B20k"), QStringLiteral("nECF_B20l"), QStringLiteral("nCOO_B20m")});
         }},
        {QStringLiteral("TfdNFeGB21_2"),
         [](const R &r) { return R::em(r.campo(QStringLiteral("tpImp_B21")), {QStringLiteral("4"), QStringLiteral("5")}); }},
        {QStringLiteral("TfdNFeGB22"),
         [](const R &r) {
             // Either contingency field is enough to fail a normal emission: a date without a
             // justification is refused just like a justification without a date.
             return r.campo(QStringLiteral("tpEmis_B22")) == QLatin1String("1")
                    && (!r.campo(QStringLiteral("dhCont_B28")).isEmpty() || !r.campo(QStringLiteral("xJust_B29")).isEmpty());
         }},
        {QStringLiteral("TfdNFeGB22_1"), [](const R &r) { return r.campo(QStringLiteral("tpEmis_B22")) == QLatin1String("9"); }},
        {QStringLiteral("TfdNFeGB22_3"),
         [](const R &r) {
             // These three types fail by themselves, with no look at other fields. Only the vm50a
             // list has this rule, so the same types remain acceptable to it in the older manuals.
             return R::em(r.campo(QStringLiteral("tpEmis_B22")), {QStringLiteral("3"), QStringLiteral("6"), QStringLiteral("7")});
         }},
        {QStringLiteral("TfdNFeGB23"), [](const R &r) { return !r.chaveValida(chaveDoIdNFe(r)); }},
        {QStringLiteral("TfdNFeGB25"), [](const R &r) { return complementarDeOutraNota(r, [](int n) { return int(n == 0); }); }},
        {QStringLiteral("TfdNFeGB25_1"), [](const R &r) { return complementarDeOutraNota(r, [](int n) { return int(n > 1); }); }},
        {QStringLiteral("TfdNFeGB25_2"),
         [](const R &r) {
             // Leaves before any reference is read, so notes of other purposes are not compared
             // with the issuer of what they refer to.
             if (r.campo(QStringLiteral("finNFe_B25")) != QLatin1String("2"))
                 return false;
             const QString cnpj = r.campo(QStringLiteral("CNPJ_C02"));
             return r.algumRegistro(QStringLiteral("NREF"), [&](TXmlDataSetNFe &p) {
                 const QString chave = doNREF(r, p, "refNFe_BA02", "refNFe_B13");
                 // The issuer's CNPJ is part of the access key, so it can be checked without the
                 // referenced document. left(44) drops anything after the key's 44 digits before
                 // decoding. A match does not end the test, because the record's own CNPJ is still
                 // compared below.
                 if (!chave.isEmpty() && r.decodificar(chave.left(44)).CNPJ != cnpj)
                     return true;
                 const QString referenciado = doNREF(r, p, "CNPJ_BA06", "CNPJ_B17");
                 // Covers references made by fields instead of a key. A record with neither key
                 // nor CNPJ passes.
                 return !referenciado.isEmpty() && referenciado != cnpj;
             });
         }},
        {QStringLiteral("TfdNFeGB25_3"), [](const R &r) { return complementarDeOutraNota(r, [](int n) { return int(n == 0); }); }},
        {QStringLiteral("TfdNFeGB25_3_NT003_2013"),
         [](const R &r) {
             if (r.campo(QStringLiteral("finNFe_B25")) != QLatin1String("2"))
                 return false;
             const QString cUF = r.campo(QStringLiteral("cUF_B02"));
             return r.algumRegistro(QStringLiteral("NREF"), [&](TXmlDataSetNFe &p) {
                 const QString chave = R::campoDe(&p, QStringLiteral("refNFe_B13"));
                 // When there is a key, it alone decides and cUF_B15 is not read. With cUF_B02
                 // equal to 31, a key that begins with 35 fails and one that begins with 31 goes
                 // on to the next record.
                 if (!chave.isEmpty())
                     return r.decodificar(chave).cUF != cUF;
                 const QString uf = R::campoDe(&p, QStringLiteral("cUF_B15"));
                 // Without a key the state comes from the record itself; when that is empty too,
                 // there is nothing to compare and the record passes.
                 return !uf.isEmpty() && uf != cUF;
             });
         }},
        {QStringLiteral("TfdNFeGB25_4"), [](const R &r) { return complementarDeOutraNota(r, [](int n) { return int(n > 1); }); }},
        {QStringLiteral("TfdNFeGB25b"), [](const R &r) { return r.campo(QStringLiteral("indPres_B25b")) == QLatin1String("4"); }},
        {QStringLiteral("TfdNFeGB25_7"),
         [](const R &r) {
             // Operation codes for which a return may be issued without a reference. The list is
             // static so that it is built once and not on every run.
             static const QStringList semReferencia = {QStringLiteral("1201"), QStringLiteral("1202"), QStringLiteral("1410"),
                                                       QStringLiteral("1411"), QStringLiteral("5921"), QStringLiteral("6921")};
             // All three conditions have to hold. A return, purpose 4, with no NREF record passes
             // with CFOP 1201 but fails with 5202; with one record it passes whatever the CFOP.
             return r.campo(QStringLiteral("finNFe_B25")) == QLatin1String("4") && r.contagem(QStringLiteral("NREF")) == 0
                    && !R::em(r.campoDaParte(QStringLiteral("I"), QStringLiteral("CFOP_I08")), semReferencia);
         }},
        {QStringLiteral("TfdNFeGB26"),
         [](const R &r) { return !R::em(r.campo(QStringLiteral("procEmi_B26")), {QStringLiteral("0"), QStringLiteral("3")}); }},
        {QStringLiteral("TfdNFeGB26_1"),
         [](const R &r) {
             // TfdNFeGB26 fails processes 1 and 2 whatever the emission type. In the vm50a list
             // this rule comes before it, so process 1 with emission type 3 is reported as 370,
             // while with type 1 it passes here and meets 451 later.
             return R::em(r.campo(QStringLiteral("procEmi_B26")), {QStringLiteral("1"), QStringLiteral("2")})
                    && r.campo(QStringLiteral("tpEmis_B22")) != QLatin1String("1");
         }},
        {QStringLiteral("TfdNFeGB28"),
         [](const R &r) {
             const QString contingencia = r.campo(QStringLiteral("dhCont_B28"));
             // No contingency date means that there is nothing to compare; an empty value must not
             // reach the date comparisons below.
             if (contingencia.isEmpty())
                 return false;
             // Version 4 has the emission in dhEmi_B09, the others in dEmi_B09. It also fails a
             // contingency that lies ahead of the clock, even if the emission date is later still.
             if (r.versao4())
                 return r.maisDeCincoMinutosAFrente(r.campo(r.FieldName()))
                        || R::data(r.campo(QStringLiteral("dhEmi_B09"))) < R::data(contingencia);
             // Strict, so a contingency that begins on the date of emission passes.
             return R::data(r.campo(QStringLiteral("dEmi_B09"))) < R::data(contingencia);
         }},
        {QStringLiteral("TfdNFeJ02_c_NT003_2012"),
         [](const R &r) {
             // Skips the three letters of "NFe" and the two digits of the state: in an Id that
             // begins with NFe3512, positions 5 and 6 give 12, the year of the key.
             const int ano = R::inteiro(r.campo(QStringLiteral("ID_A03")).mid(5, 2));
             // Both sides are two-digit years. In 2013 the upper limit is 2013 % 100 = 13, so 06
             // to 13 pass while 05 and 14 fail. The limit moves with the clock and needs no yearly
             // change.
             return ano < 6 || ano > TfdNFeRule::Agora().date().year() % 100;
         }},
    };
    return testes;
}

}  // namespace

// Joins rows and tests into catalogue entries. It adds to the hash it is given and does not clear
// it, since other groups of rules are registered in the same one.
void RegistrarRegrasDaIdentificacao(QHash<QString, TfdClasseDeRegraNFe> &catalogo)
{
    for (const LinhaDaIdentificacao &l : kLinhasDaIdentificacao) {
        const QString classe = QString::fromLatin1(l.classe);
        // value() gives an empty test for an unknown key, which the next line detects. Using
        // operator[] semantics instead would hide the gap behind a stored entry.
        const FalhaDeRegraNFe falha = testesDaIdentificacao().value(classe);
        if (!falha)
            continue;   // a row without its test is not a rule: the lists naming it refuse
        // The initializers follow the order of the struct's members, message, code, field,
        // factory, and not that of the row. The first three have the same type, so swapping them
        // would compile and only show up in the reported texts. The test is handed to the factory,
        // which makes a new rule for each registration.
        catalogo.insert(classe, TfdClasseDeRegraNFe{QString::fromUtf16(l.mensagem), QString::fromUtf16(l.codigo),
                                                    QString::fromUtf16(l.campo), fabricaDeRegraDeTabela(falha)});
    }
}

}  // namespace cv::fiscal::nfe
