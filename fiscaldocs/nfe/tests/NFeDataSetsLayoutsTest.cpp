// The writers of layouts 1.10 and 2.00: the packages' differences, the access key of each layout,
// and signed documents of the shipped schemas (PL_005f, PL_006s) that validate and verify.
#include "fiscaldocs/nfe/datasets/NFeDataSets.h"
#include "fiscaldocs/nfe/tests/LoteNFeAssinado.h"
#include "fiscaldocs/nfe/tests/NFe310DeTeste.h"

#include "platform/xml/SchemaCache.h"
#include "tests/support/PrintQString.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPki.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace cv::fiscal::nfe;
using cv::test::por;
using cv::test::Valores;

namespace {

// The folder follows from the order of the enum: a package gets the first bound it does not
// exceed, so pl_005f reads vm30, pl_006j vm40 and pl_006v vm50, and whatever comes later vm50a. A
// new package has to be declared at its place in that order, or it would load the dictionary of
// another manual.
QString dicionarioDe(TVersaoEsquema pacote)
{
    const char *pasta = pacote <= TVersaoEsquema::pl_005f ? "vm30"
                        : pacote <= TVersaoEsquema::pl_006j ? "vm40"
                        : pacote <= TVersaoEsquema::pl_006v ? "vm50"
                                                            : "vm50a";
    return QStringLiteral(CV_NFE_TEMPLATES "/%1/Conversor/NFeDataSets.xml").arg(QLatin1String(pasta));
}

Valores mais(Valores a, const Valores &b)
{
    // The list `a` came in by value, so the constant a caller passes stays as it was. The pairs of
    // `b` go to the end because por lets the later of two equal ids win.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The totals are those of one produto110 line with kIcms00 and kPisCofins. They are fixed text, so
// documents with more items keep them unchanged.
const Valores kCabecalho110 = {
    {"versao_A02", "1.10"}, {"cUF_B02", "35"}, {"cNF_B03", "4567"}, {"natOp_B04", "VENDA"}, {"indPag_B05", "0"},
    {"mod_B06", "55"}, {"serie_B07", "1"}, {"nNF_B08", "123"}, {"dEmi_B09", "2009-05-20"}, {"tpNF_B11", "1"},
    {"cMunFG_B12", "3550308"}, {"tpImp_B21", "1"}, {"tpEmis_B22", "1"}, {"tpAmb_B24", "2"}, {"finNFe_B25", "1"},
    {"procEmi_B26", "0"}, {"verProc_B27", "Carrovelox 3.0"}, {"CNPJ_C02", "12345678000195"},
    {"xNome_C03", "TRANSPORTES DE TESTE LTDA"}, {"xLgr_C06", "RUA DAS FLORES"}, {"nro_C07", "100"},
    {"xBairro_C09", "CENTRO"}, {"cMun_C10", "3550308"}, {"xMun_C11", "SAO PAULO"}, {"UF_C12", "SP"},
    {"CEP_C13", "01001000"}, {"cPais_C14", "1058"}, {"xPais_C15", "BRASIL"}, {"IE_C17", "111111111111"},
    {"CNPJ_E02", "11222333000181"}, {"xNome_E04", "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"},
    {"xLgr_E06", "AVENIDA BRASIL"}, {"nro_E07", "200"}, {"xBairro_E09", "JARDIM"}, {"cMun_E10", "3304557"},
    {"xMun_E11", "RIO DE JANEIRO"}, {"UF_E12", "RJ"}, {"IE_E17", "ISENTO"}, {"vBC_W03", "150.00"},
    {"vICMS_W04", "18.00"}, {"vBCST_W05", "0.00"}, {"vST_W06", "0.00"}, {"vProd_W07", "150.00"},
    {"vFrete_W08", "0.00"}, {"vSeg_W09", "0.00"}, {"vDesc_W10", "0.00"}, {"vII_W11", "0.00"}, {"vIPI_W12", "0.00"},
    {"vPIS_W13", "2.48"}, {"vCOFINS_W14", "11.40"}, {"vOutro_W15", "0.00"}, {"vNF_W16", "150.00"},
    {"modFrete_X02", "0"},
};

// The list now has versao_A02 twice, first 1.10 and then 2.00, and dEmi_B09 likewise; the appended
// pair overwrites the earlier one when por writes them. This constant must stay below
// kCabecalho110, since such objects of one source file are initialized in the order they are
// declared.
const Valores kCabecalho200 = mais(kCabecalho110, {{"versao_A02", "2.00"}, {"dEmi_B09", "2014-05-20"}, {"CRT_C21", "3"}});

Valores produto110(int n)
{
    return {{"nItem_H02", QString::number(n)}, {"cProd_I02", QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'))},
            {"xProd_I04", "PECA DE REPOSICAO"}, {"NCM_I05", "87089990"}, {"CFOP_I08", "6102"}, {"uCom_I09", "UN"},
            {"qCom_I10", "1.0000"}, {"vUnCom_I10a", "150.0000"}, {"vProd_I11", "150.00"}, {"uTrib_I13", "UN"},
            {"qTrib_I14", "1.0000"}, {"vUnTrib_I14a", "150.0000"}};
}

// cv::test has constants with this name and the next. Only por and Valores are brought in from
// there, so the tests mean these; a using directive for the whole namespace would make the names
// ambiguous.
const Valores kIcms00 = {{"orig_N11", "0"}, {"CST_N12", "00"}, {"modBC_N13", "3"}, {"vBC_N15", "150.00"},
                         {"pICMS_N16", "12.00"}, {"vICMS_N17", "18.00"}};
const Valores kPisCofins = {{"CST_Q06", "01"}, {"vBC_Q07", "150.00"}, {"pPIS_Q08", "1.65"}, {"vPIS_Q09", "2.48"},
                            {"CST_S06", "01"}, {"vBC_S07", "150.00"}, {"pCOFINS_S08", "7.60"}, {"vCOFINS_S11", "11.40"}};

bool doLayout110(TVersaoEsquema p) { return p <= TVersaoEsquema::pl_005f; }

// The slice keeps both delimiters and ends at the first `fecha` found from `abre` on: in [1]2 with
// [ and ] as delimiters, i is 0, j is 2 and the result is [1]. If either is missing the result is
// an empty string, so a later contains or startsWith check simply fails.
QString entre(const QString &xml, const QString &abre, const QString &fecha)
{
    const qsizetype i = xml.indexOf(abre);
    const qsizetype j = i < 0 ? -1 : xml.indexOf(fecha, i);
    return j < 0 ? QString() : xml.mid(i, j - i + fecha.size());
}

// One dataset object serves a whole test: pacote picks the layout package, documento fills and
// saves a document through it, and imposto cuts the taxes of an item out of the XML. pacote has to
// run first, because documento chooses its header and product fields by m_pacote.
class NFeLayoutsTest : public ::testing::Test
{
protected:
    void pacote(TVersaoEsquema p)
    {
        // The package is remembered because documento has to write the header that fits it. The
        // dictionary is loaded after the package is set, so that it goes with the document class
        // of `p` and not with the one in use before.
        m_pacote = p;
        c.SetVersaoEsquema(p);
        c.SetXMLDicionario(dicionarioDe(p));
    }
    // One document of the package: the header, each item with the default taxes unless it brings
    // its own ICMS (any "_N1" code), PIS or ISSQN, then `extra` over the document.
    QString documento(const std::vector<Valores> &itens, const std::function<void()> &extra = {})
    {
        const bool v110 = doLayout110(m_pacote);
        c.Incluir();
        por(c, v110 ? kCabecalho110 : kCabecalho200);
        int n = 0;
        for (const Valores &item : itens) {
            c.IncluirItem();
            // Numbering starts at 1, since n is raised before it is used; imposto finds the items
            // by this number.
            por(c, produto110(++n));
            if (!v110)
                por(c, "indTot_I17b", "1");
            // The check looks at ids, not at values: an item that lists CST_N12 with an empty text
            // counts as bringing its ICMS and gets no default. The text _Q0 matches CST_Q06 to
            // vPIS_Q09 but not qBCProd_Q10. kPisCofins is one block, so an item with its own PIS
            // gets no default COFINS either.
            bool temIcms = false, temPis = false;
            for (const auto &[id, v] : item) {
                const QByteArray i(id);
                temIcms = temIcms || i.endsWith("_N12") || i.endsWith("_N12a");
                temPis = temPis || i.contains("_Q0");
            }
            if (!temIcms)
                por(c, kIcms00);
            if (!temPis)
                por(c, kPisCofins);
            // The item's own pairs go last so that they replace product values and defaults, such
            // as CFOP_I08 6102 by the 5656 of a fuel line.
            por(c, item);
            c.SalvarItem();
        }
        // `extra` runs after the items are saved and before the document is, so it can add parts
        // or replace header values, as one test does with nNF_B08. Calling an empty std::function
        // would throw, hence the condition.
        if (extra)
            extra();
        c.Salvar();
        // Salvar appends the XML to the batch, so the document just made is the last entry.
        // Calling documento again for the same package builds up a batch of several.
        return c.LoteNFe().last();
    }
    QString imposto(const QString &xml, int item = 1)
    {
        // The closing quote in the search text keeps item 1 from matching item 10. Cutting out the
        // det element first keeps the second search inside that item.
        return entre(entre(xml, QStringLiteral("<det nItem=\"%1\">").arg(item), "</det>"), "<imposto>", "</imposto>");
    }
    // Declared before c, so it is constructed first and outlives it: the datasets are created and
    // destroyed while the temporary home exists.
    cv::test::TemporaryHome m_home;
    TfdNFeDataSets c;
    // This is the package the constructor of TfdNFeDataSets starts with, so documento and c agree
    // even before the first call of pacote.
    TVersaoEsquema m_pacote = TVersaoEsquema::pl_006f;
};

}  // namespace

TEST(NFeLayoutsComponenteTest, PackagesAndTheDefaultObject)
{
    cv::test::TemporaryHome home;
    // The constructor's object is the layout 2.00 one and reads back as such.
    TfdNFeDataSets c;
    EXPECT_EQ(c.VersaoEsquema(), TVersaoEsquema::pl_006f);
    // A cast also succeeds for a class derived from the target, so this check alone would let a
    // derived, newer package through; the next one rules out pl_006g.
    EXPECT_NE(dynamic_cast<TfdDS_pl006f *>(&c.documento()), nullptr);
    EXPECT_EQ(dynamic_cast<TfdDS_pl006g *>(&c.documento()), nullptr);
    // A dictionary named first loads into that same package.
    c.SetXMLDicionario(dicionarioDe(TVersaoEsquema::pl_006f));
    EXPECT_NE(dynamic_cast<TfdDS_pl006f *>(&c.documento()), nullptr);
    EXPECT_FALSE(c.ListDataSets().empty());

    // Every package has its class; the 2.00 line does not inherit the 32-code lists of pl_005f,
    // and 3.10 builds on pl_006s.
    for (int i = int(TVersaoEsquema::pl_005a); i <= int(TVersaoEsquema::pl_008f); ++i) {
        const auto p = TVersaoEsquema(i);
        auto doc = CriarDocumentoNFe(p);
        ASSERT_NE(doc, nullptr);
        // Equality means that no other package derives from the class of pl_005f, while the >=
        // checks mean that the later packages derive from the one named. For pl_008a the first
        // cast gives null and the other three succeed; for pl_006e only the second succeeds.
        EXPECT_EQ(dynamic_cast<TfdDS_pl005f *>(doc.get()) != nullptr, p == TVersaoEsquema::pl_005f) << i;
        EXPECT_EQ(dynamic_cast<TfdDS_pl006e *>(doc.get()) != nullptr, p >= TVersaoEsquema::pl_006e) << i;
        EXPECT_EQ(dynamic_cast<TfdDS_pl006s *>(doc.get()) != nullptr, p >= TVersaoEsquema::pl_006s) << i;
        EXPECT_EQ(dynamic_cast<TfdDS_pl008a *>(doc.get()) != nullptr, p >= TVersaoEsquema::pl_008a) << i;
        // Each loads the dictionary of its manual.
        TfdNFeDataSets x;
        // Each package gets a fresh object, so a dictionary loaded for the one before cannot hide
        // a failure.
        x.SetVersaoEsquema(p);
        EXPECT_NO_THROW(x.SetXMLDicionario(dicionarioDe(p))) << i;
    }
}

// The ids the rule sets of each manual read are pinned in the dictionaries of their layout.
TEST(NFeLayoutsDicionarioTest, IdsTheRulesReadExist)
{
    cv::test::TemporaryHome home;
    // The ids of 2.00 and 3.10 differ in name or number, as dEmi_B09 against dhEmi_B09 or
    // refNFe_B13 against refNFe_BA02. An id that a rule starts to read belongs in the list of its
    // own layout.
    const QStringList regras200 = {
        "cDV_B23", "cEAN_I03", "cEANTrib_I12", "CFOP_I08", "cMun_C10", "cMun_E10", "cMun_F07", "cMun_G07",
        "cMunFG_B12", "cMunFG_U05", "cMunFG_X17", "CNPJ_B17", "CNPJ_B20d", "CNPJ_C02", "CNPJ_E02", "CNPJ_F02",
        "CNPJ_G02", "CNPJ_X04", "cPais_E14", "CPF_B20e", "CPF_C02a", "CPF_E03", "CPF_F02a", "CPF_G02a", "CPF_X05",
        "cProdANP_L102", "CRT_C21", "CSOSN_N12a", "CST_N12", "cUF_B02", "cUF_B15", "dEmi_B09", "dhCont_B28",
        "dSaiEnt_B10", "finNFe_B25", "hSaiEnt_B10a", "ID_A03", "IE_B20f", "IE_C17", "IE_E17", "IE_X07", "IM_C19",
        "ISUF_E18", "mod_B18", "mod_B20g", "mod_B20k", "modFrete_X02", "motDesICMS_N28", "NCM_I05", "nCOO_B20m",
        "nECF_B20l", "nNF_B20", "nNF_B20ha", "orig_N11", "pICMS_N16", "procEmi_B26", "refCTe_B20i", "refNFe_B13",
        "serie_B07", "serie_B19", "serie_B20h", "tpEmis_B22", "tpNF_B11", "UF_C12", "UF_E12", "UF_F09", "UF_G09",
        "UF_X10", "UFCons_L120", "UFEmbarq_ZA02", "tpOp_J02", "AAMM_B16", "vBC_N15", "vICMS_N17", "vTotTrib_W16a", "xJust_B29",
        "xLocEmbarq_ZA03"};
    // Some ids appear in two spellings that differ in case only, such as finNFe_B25 and
    // finNfe_B25, or UF_E12 and uf_E12. Both spellings have to resolve, so neither is a duplicate
    // to remove.
    const QStringList regras310 = {
        "cDV_B23", "cEAN_I03", "cEANTrib_I12", "CFOP_I08", "chNFe_I54", "cMun_C10", "cMun_E10", "cMun_F07",
        "cMun_G07", "cMunFG_B12", "cMunFG_U05", "cMunFG_X17", "CNPJ_BA06", "CNPJ_BA13", "CNPJ_C02", "CNPJ_E02",
        "CNPJ_F02", "CNPJ_G02", "CNPJ_I23d", "CNPJ_X04", "cPais_E14", "CPF_BA14", "CPF_C02a", "CPF_E03", "CPF_F02a",
        "CPF_G02a", "CPF_X05", "cProdANP_LA02", "CRT_C21", "CSOSN_N12a", "CST_N12", "CST_Q06", "CST_S06", "cUF_B02",
        "dhCont_B28", "dhEmi_B09", "dhSaiEnt_B10", "finNFe_B25", "finNfe_B25", "ID_A03", "idDest_B11a",
        "idEstrangeiro_E03a", "IE_C17", "IE_E17", "IE_X07", "IM_C19", "indFinal_B25a", "indIEDest_E16a",
        "indPres_B25b", "ISUF_E18", "mod_B06", "modFrete_X02", "motDesICMS_N28", "NCM_I05", "nDraw_I29a",
        "nDraw_I51", "nRECOPI_LB01", "orig_N11", "pCOFINS_S08", "pDif_N16b", "pICMS_N16", "pMixGN_LA03", "pPIS_Q08",
        "procEmi_B26", "qBCProd_Q10", "qBCProd_S09", "refCTe_BA19", "refNFe_BA02", "serie_B07", "tpEmis_B22",
        "tpImp_B21", "tpIntermedio_I23c", "tpOp_J02", "AAMM_BA05", "tpNF_B11", "tpViaTransp_I23a", "UF_C12", "UF_E12", "uf_E12", "UF_F09",
        "UF_G09", "UF_X10", "UFCons_LA06", "UFSaidaPais_ZA02", "UFTerceiro_I23e", "vAFRMM_I23b", "vAliqProd_Q11",
        "vAliqProd_S10", "vBC_N15", "vBC_Q07", "vBC_S07", "vCOFINS_S11", "vDeducao_U07", "vDeducao_W22b",
        "vDescCond_U10", "vDescCond_W22e", "vDescIncond_U09", "vDescIncond_W22d", "vICMS_N17", "vICMSDeson_N27a",
        "vICMSDeson_W04a", "vICMSDif_N16c", "vICMSOp_N16a", "vISSRet_U11", "vISSRet_W22f", "vNF_W16", "vOutro_U08",
        "vOutro_W22c", "vPIS_Q09", "vTotTrib_W16a", "xJust_B29", "xLocDespacho_ZA04", "xLocExporta_ZA03",
        "xNEmp_ZB02", "xNome_E04"};
    // Through dicionarioDe these packages read vm40, vm50 and vm50a, so the two 2.00 dictionaries
    // are held to the same list. The pairs store pointers to the lists above, which live until the
    // test ends.
    const std::pair<TVersaoEsquema, const QStringList *> casos[] = {
        {TVersaoEsquema::pl_006e, &regras200}, {TVersaoEsquema::pl_006s, &regras200}, {TVersaoEsquema::pl_008f, &regras310}};
    for (const auto &[pacote, ids] : casos) {
        TfdNFeDataSets c;
        c.SetVersaoEsquema(pacote);
        c.SetXMLDicionario(dicionarioDe(pacote));
        for (const QString &id : *ids)
            EXPECT_NO_THROW(c.Campo(id)) << int(pacote) << " " << qPrintable(id);
    }
}

// A seal left pending when the next volume is added stays with its own volume, and the new volume
// starts without seals: a value set there is refused, not written into memory no record holds.
TEST_F(NFeLayoutsTest, PendingDetailsStayWithTheirMaster)
{
    pacote(TVersaoEsquema::pl_006s);
    const QString xml = documento({{}}, [this] {
        TfdNFeCustomDataSet &d = c.documento();
        // The first volume and its first seal need no IncluirParte: both records are open once the
        // document has been included.
        por(c, {{"qVol_VOL01", "2"}, {"nLacre_LACRE01", "L1"}});
        d.IncluirParte("LACRE");
        por(c, "nLacre_LACRE01", "L2");
        // L2 has not been saved at this point. Adding the volume has to store it under the first
        // volume before the new record becomes the current one.
        d.IncluirParte("VOL");
        por(c, "qVol_VOL01", "1");
        EXPECT_THROW(por(c, "nLacre_LACRE01", "L3"), std::exception);
        // Only now does the second volume have a seal record to write to. The seal is then saved
        // before its volume, the detail before the master.
        d.IncluirParte("LACRE");
        por(c, "nLacre_LACRE01", "L3");
        d.SalvarParte("LACRE");
        d.SalvarParte("VOL");
    });
    // The unbroken run of elements shows that L1 and L2 sit in the volume with quantity 2 and L3
    // alone in the other. If the refused value had been stored after all, a second L3 would break
    // the match.
    EXPECT_TRUE(xml.contains("<vol><qVol>2</qVol><lacres><nLacre>L1</nLacre></lacres><lacres><nLacre>L2</nLacre>"
                             "</lacres></vol><vol><qVol>1</qVol><lacres><nLacre>L3</nLacre></lacres></vol>"))
        << qPrintable(entre(xml, "<transp>", "</transp>"));
}

// --- layout 1.10 ------------------------------------------------------------------------------------

TEST_F(NFeLayoutsTest, Layout110IcmsGroupsPisAndReferences)
{
    // CST 41 gives ICMS40 in every class of the layout.
    for (TVersaoEsquema p : {TVersaoEsquema::pl_005a, TVersaoEsquema::pl_005b, TVersaoEsquema::pl_005c,
                             TVersaoEsquema::pl_005d, TVersaoEsquema::pl_005f}) {
        pacote(p);
        const QString xml = documento({{{"orig_N11", "0"}, {"CST_N12", "41"}}});
        // The match runs to the end of the ICMS element, so an extra field in the group would fail
        // it; the default PIS and COFINS that follow are not compared.
        EXPECT_TRUE(imposto(xml).startsWith("<imposto><ICMS><ICMS40><orig>0</orig><CST>41</CST></ICMS40></ICMS>"))
            << int(p) << qPrintable(imposto(xml));
    }

    // An item without a known code: pl_005a keeps the group of the item before, pl_005c writes an
    // empty ICMS.
    const std::vector<Valores> dois = {mais(kIcms00, {{"CST_N12", "20"}, {"pRedBC_N14", "10.00"}}),
                                       {{"orig_N11", "0"}, {"CST_N12", ""}}};
    // The second item lists CST_N12 as empty, so documento gives it no default ICMS and the writer
    // has no code to choose a group by.
    pacote(TVersaoEsquema::pl_005a);
    QString xml = documento(dois);
    EXPECT_TRUE(imposto(xml, 1).contains("<ICMS><ICMS20><orig>0</orig><CST>20</CST><modBC>3</modBC><pRedBC>10.00</pRedBC>"
                                         "<vBC>150.00</vBC>"))
        << qPrintable(imposto(xml, 1));
    // The name ICMS20 comes from item 1, but its values do not: only orig is filled in item 2, so
    // nothing else appears inside the group.
    EXPECT_TRUE(imposto(xml, 2).startsWith("<imposto><ICMS><ICMS20><orig>0</orig></ICMS20></ICMS>"))
        << qPrintable(imposto(xml, 2));
    pacote(TVersaoEsquema::pl_005c);
    xml = documento(dois);
    EXPECT_TRUE(imposto(xml, 2).startsWith("<imposto><ICMS></ICMS>")) << qPrintable(imposto(xml, 2));
    // pl_005c's templates keep each group's own order (ICMS90: vBC before pRedBC).
    xml = documento({mais(kIcms00, {{"CST_N12", "90"}, {"pRedBC_N14", "10.00"}})});
    EXPECT_TRUE(imposto(xml).contains("<modBC>3</modBC><vBC>150.00</vBC><pRedBC>10.00</pRedBC>")) << qPrintable(imposto(xml));

    // PIS "05": not taxed in pl_005a, unknown (an empty PIS) in pl_005f; "49" only there.
    struct Caso { TVersaoEsquema p; const char *cst; const char *pis; };
    // A row holds the package, the code and the PIS element expected for it. The groups contain
    // nothing but the CST because the amounts are blanked when the item is built.
    const Caso casos[] = {
        {TVersaoEsquema::pl_005a, "05", "<PIS><PISNT><CST>05</CST></PISNT></PIS>"},
        {TVersaoEsquema::pl_005f, "05", "<PIS></PIS>"},
        {TVersaoEsquema::pl_005a, "49", "<PIS></PIS>"},
        {TVersaoEsquema::pl_005f, "49", "<PIS><PISOutr><CST>49</CST></PISOutr></PIS>"},
        {TVersaoEsquema::pl_005f, "09", "<PIS><PISNT><CST>09</CST></PISNT></PIS>"},
    };
    // The shipped 1.10 schema (PL_005f) has no code "05": the earlier packages' installations allowed it.
    QTemporaryDir dir;
    const QString com05 = dir.filePath(QStringLiteral("NFeDataSets.xml"));
    {
        // The inner block closes both files before the copy is loaded as a dictionary; otherwise
        // buffered text might not have reached the disk yet.
        QFile original(dicionarioDe(TVersaoEsquema::pl_005a)), copia(com05);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly) && copia.open(QIODevice::WriteOnly));
        QString texto = QString::fromUtf8(original.readAll());
        // The search for the enum starts at the CST_Q06 entry, so an equal list further up is left
        // alone. The 18 characters replaced are exactly enum="01,02,03,04, and the new text is the
        // same with 05, added.
        const qsizetype i = texto.indexOf(QLatin1String("nome=\"CST_Q06\""));
        ASSERT_GT(i, 0);
        texto.replace(texto.indexOf(QLatin1String("enum=\"01,02,03,04,"), i), 18, QStringLiteral("enum=\"01,02,03,04,05,"));
        copia.write(texto.toUtf8());
    }
    for (const Caso &k : casos) {
        pacote(k.p);
        // pacote has just loaded the shipped dictionary, so the changed copy has to replace it
        // afterwards. One copy does for both packages because pl_005a and pl_005f share the folder
        // vm30.
        c.SetXMLDicionario(com05);
        // Naming a _Q0 id switches off the whole default block, so kPisCofins is put in front
        // again to supply COFINS, and the empty texts after it clear the PIS amounts.
        xml = documento({mais(kPisCofins, {{"CST_Q06", k.cst}, {"vBC_Q07", ""}, {"pPIS_Q08", ""}, {"vPIS_Q09", ""}})});
        EXPECT_TRUE(imposto(xml).contains(QLatin1String(k.pis))) << int(k.p) << k.cst << qPrintable(imposto(xml));
    }

    // An empty reference record is a paper invoice without data; a key is written alone.
    pacote(TVersaoEsquema::pl_005f);
    xml = documento({{}}, [this] {
        TfdNFeCustomDataSet &d = c.documento();
        d.IncluirParte("NREF");
        d.IncluirParte("NREF");   // the first, empty, is dropped
        // This record has both a key and the number of a paper invoice; the key wins and the 10 is
        // not written.
        por(c, {{"refNFe_B13", "35090512345678000195550010000001231000045670"}, {"nNF_B20", "10"}});
        // This call stores the filled record and opens another that stays empty. SalvarParte then
        // saves that one explicitly and it comes out as an empty refNF, whereas the empty record
        // at the start vanished when the next was included.
        d.IncluirParte("NREF");
        d.SalvarParte("NREF");
    });
    EXPECT_TRUE(xml.contains("<cMunFG>3550308</cMunFG><NFref><refNFe>35090512345678000195550010000001231000045670"
                             "</refNFe></NFref><NFref><refNF></refNF></NFref><tpImp>"))
        << qPrintable(entre(xml, "<ide>", "</ide>"));
}

TEST_F(NFeLayoutsTest, AccessKeyOfEachLayout)
{
    // 1.10: the old key with a nine-digit code; 2.00: emission type and eight digits.
    pacote(TVersaoEsquema::pl_005f);
    // The returned XML is not needed here. Salvar leaves the key, the padded code and the check
    // digit in the fields, and Campo reads them back.
    documento({{}});
    const QString id110 = c.Campo("Id_A03")->field()->asString();
    // Both keys have 44 digits. Here they are state 2, year and month 4, CNPJ 14, model 2, series
    // 3, number 9, code 9 and check digit 1. In 2.00 one digit of the code gives way to the
    // emission type, so 4567 is padded to 000004567 here and to 00004567 there.
    EXPECT_EQ(id110, QStringLiteral("NFe")
                         + GeraChaveNFeManual3("2009-05-20", "35", "12345678000195", "55", "1", "123", "4567"));
    EXPECT_EQ(c.Campo("cNF_B03")->field()->asString(), "000004567");
    EXPECT_EQ(c.Campo("cDV_B23")->field()->asString(), id110.right(1));
    EXPECT_TRUE(c.LoteNFe().last().startsWith(QStringLiteral("<infNFe Id=\"%1\" versao=\"1.10\"><ide>").arg(id110)));

    pacote(TVersaoEsquema::pl_006s);
    documento({{}});
    const QString id200 = c.Campo("Id_A03")->field()->asString();
    EXPECT_EQ(id200, QStringLiteral("NFe")
                         + GeraChaveNFe("2014-05-20", "35", "12345678000195", "55", "1", "123", "1", "4567"));
    EXPECT_EQ(c.Campo("cNF_B03")->field()->asString(), "00004567");
    EXPECT_EQ(c.Campo("cDV_B23")->field()->asString(), id200.right(1));

    // Refusals come through with their messages and nothing is added to the batch.
    struct Caso { TVersaoEsquema p; const char *id; const char *valor; const char *mensagem; };
    // A null message means that only the refusal is checked, not its wording. The second and third
    // rows spoil parts the key is built from: a letter in the CNPJ, a date without its day.
    const Caso casos[] = {
        {TVersaoEsquema::pl_006s, "cNF_B03", "123456789",
         "O Código da nota(cNF) \"123456789\", excede o máximo de 8 dígitos (Manual 4.01)"},
        {TVersaoEsquema::pl_005a, "CNPJ_C02", "1234567800019X", nullptr},
        {TVersaoEsquema::pl_005a, "dEmi_B09", "2009-05", nullptr},
    };
    for (const Caso &k : casos) {
        pacote(k.p);
        c.Incluir();
        por(c, doLayout110(k.p) ? kCabecalho110 : kCabecalho200);
        // The wrong value goes in after the valid header and replaces what was there. The line is
        // outside the try, so setting the value must succeed and the refusal has to come from
        // Salvar.
        por(c, k.id, k.valor);
        try {
            c.Salvar();
            // Reached only when Salvar accepted the document. ADD_FAILURE records that and lets
            // the remaining rows run.
            ADD_FAILURE() << k.id;
        } catch (const EfdException &e) {
            if (k.mensagem)
                EXPECT_EQ(e.message(), QString::fromUtf8(k.mensagem));
        }
        // c has already saved documents earlier in this test, so the check also relies on pacote
        // starting from an empty batch.
        EXPECT_TRUE(c.LoteNFe().isEmpty()) << k.id;
    }
}

// --- layout 2.00 ------------------------------------------------------------------------------------

TEST_F(NFeLayoutsTest, Layout200IcmsPisTotalsAndReferences)
{
    pacote(TVersaoEsquema::pl_006s);
    struct Caso { Valores icms; const char *esperado; };
    // Fields besides the CST decide the group: UFST_N24 turns CST 10 into ICMSPart, a CSOSN beats
    // CST 00, and vICMSSTDest_N32 by itself leaves 41 in ICMS40. With an empty code the ICMS
    // element is left out altogether, where pl_005c writes an empty one.
    const Caso casos[] = {
        {{{"orig_N11", "0"}, {"CST_N12", "41"}, {"vICMSSTDest_N32", "1.00"}},
         "<imposto><ICMS><ICMS40><orig>0</orig><CST>41</CST></ICMS40></ICMS>"},
        {{{"orig_N11", "0"}, {"CST_N12", "10"}, {"UFST_N24", "RJ"}},
         "<imposto><ICMS><ICMSPart><orig>0</orig><CST>10</CST><UFST>RJ</UFST></ICMSPart></ICMS>"},
        {{{"orig_N11", "0"}, {"CST_N12", "00"}, {"CSOSN_N12a", "102"}},
         "<imposto><ICMS><ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102></ICMS>"},
        {{{"orig_N11", "0"}, {"CST_N12", ""}}, "<imposto><PIS>"},
        {{{"orig_N11", "0"}, {"CST_N12", "51"}, {"pRedBC_N14", "1.00"}},
         "<ICMS51><orig>0</orig><CST>51</CST><pRedBC>1.00</pRedBC></ICMS51>"},
    };
    for (const Caso &k : casos) {
        const QString xml = documento({k.icms});
        EXPECT_TRUE(imposto(xml).contains(QLatin1String(k.esperado))) << k.esperado << "\n" << qPrintable(imposto(xml));
    }

    // PIS "49": other operations from pl_006g on, an empty PIS before.
    for (TVersaoEsquema p : {TVersaoEsquema::pl_006e, TVersaoEsquema::pl_006f, TVersaoEsquema::pl_006g}) {
        pacote(p);
        // The item names no _N12 id, so it keeps the default ICMS. It does name CST_Q06, so it
        // gets no default amounts and the PISOutr group consists of the code alone.
        const QString xml = documento({{{"CST_Q06", "49"}, {"CST_S06", "49"}}});
        const char *esperado = p == TVersaoEsquema::pl_006g ? "<PIS><PISOutr><CST>49</CST></PISOutr></PIS>" : "<PIS></PIS>";
        EXPECT_TRUE(imposto(xml).contains(QLatin1String(esperado))) << int(p) << qPrintable(imposto(xml));
    }

    // The item tax total from pl_006r on, never empty; nFCI from pl_006s on.
    struct Total { TVersaoEsquema p; const char *vTotTrib; bool item, total, fci; };
    // The flags tell which elements the XML should have: the tax total of the item, that of the
    // document, and nFCI. The third row pairs a package that writes the totals with an empty
    // value.
    const Total totais[] = {
        {TVersaoEsquema::pl_006q, "30.00", false, false, false},
        {TVersaoEsquema::pl_006r, "30.00", true, true, false},
        {TVersaoEsquema::pl_006r, "", false, false, false},
        {TVersaoEsquema::pl_006s, "30.00", true, true, true},
    };
    for (const Total &k : totais) {
        pacote(k.p);
        // The same text goes into the item field and, through `extra`, into the document total,
        // which belongs to no item.
        const QString xml = documento({{{"vTotTrib_M02", k.vTotTrib}, {"nFCI_I70", "B01F70AF-10BF-4B1F-848C-65FF57F616FE"}}},
                                      [this, &k] { por(c, "vTotTrib_W16a", k.vTotTrib); });
        // Comparing with the flag covers presence and absence in one check. The search texts
        // include the neighbouring elements, so position counts too: first in imposto here, last
        // in ICMSTot below.
        EXPECT_EQ(imposto(xml).startsWith("<imposto><vTotTrib>30.00</vTotTrib><ICMS>"), k.item) << int(k.p);
        EXPECT_EQ(xml.contains("<vNF>150.00</vNF><vTotTrib>30.00</vTotTrib></ICMSTot>"), k.total) << int(k.p);
        EXPECT_EQ(xml.contains("<nFCI>"), k.fci) << int(k.p);
        EXPECT_FALSE(xml.contains("<vTotTrib></vTotTrib>")) << int(k.p);
    }

    // A reference with an NF-e key and a paper invoice number: the key only; each kind in turn.
    pacote(TVersaoEsquema::pl_006s);
    const QString xml = documento({{}}, [this] {
        // The first record also has a paper invoice number, which would show up as a refNF element
        // if the key did not take precedence. The other two are a producer's invoice and a CT-e,
        // and they must come out in the order they were added.
        cv::test::registros(c, "NREF", {
            {{"refNFe_B13", "35140512345678000195550010000001231000045674"}, {"nNF_B20", "10"}},
            {{"cUF_B20b", "35"}, {"AAMM_B20c", "1404"}, {"CPF_B20e", "12345678909"}, {"IE_B20f", "ISENTO"},
             {"mod_B20g", "04"}, {"serie_B20h", "0"}, {"nNF_B20ha", "5"}},
            {{"refCTe_B20i", "35140512345678000195570010000001231000045670"}},
        });
    });
    EXPECT_TRUE(xml.contains("<NFref><refNFe>35140512345678000195550010000001231000045674</refNFe></NFref><NFref><refNFP>"
                             "<cUF>35</cUF>"))
        << qPrintable(entre(xml, "<ide>", "</ide>"));
    EXPECT_FALSE(xml.contains("<refNF>"));
    EXPECT_TRUE(xml.contains("</refNFP></NFref><NFref><refCTe>35140512345678000195570010000001231000045670</refCTe></NFref>"
                             "<tpImp>"));
}

// --- schema proofs ------------------------------------------------------------------------------------

namespace {

// One schema proof. Items and document part are kept apart because the fixture writes the items
// itself and runs the rest as its `extra`. provas fills the fields by position, so their order
// matters.
struct Prova
{
    TVersaoEsquema pacote;
    // Used both as the version of the batch and in the name of the schema folder, so it has to fit
    // `pacote`.
    const char *layout;
    std::vector<Valores> itens;
    std::function<void(TfdNFeDataSets &)> documento;
    std::vector<const char *> grupos;   // elements the document must hold
};

const Valores kSt = {{"modBCST_N18", "4"}, {"pMVAST_N19", "40.00"}, {"vBCST_N21", "210.00"}, {"pICMSST_N22", "18.00"},
                     {"vICMSST_N23", "19.80"}};
// This is kIcms00 without its CST_N12, as the items add the code themselves. An item with neither
// a CST nor a CSOSN would get the defaults of documento on top.
const Valores kBase = {{"orig_N11", "0"}, {"modBC_N13", "3"}, {"vBC_N15", "150.00"}, {"pICMS_N16", "12.00"},
                       {"vICMS_N17", "18.00"}};

// The items both layouts write alike: the CST groups, IPI, II with an import declaration, PIS and
// COFINS of every kind with their ST groups, an ISSQN line.
std::vector<Valores> itensComuns(bool v110)
{
    // The layouts report the retained tax of CST 60 in different fields; the amounts are the same,
    // 18 % of 1.00 being 0.18.
    const Valores st60 = v110 ? Valores{{"vBCST_N21", "1.00"}, {"vICMSST_N23", "0.18"}}
                              : Valores{{"vBCSTRet_N26", "1.00"}, {"vICMSSTRet_N27", "0.18"}};
    // A service line: layout 1.10 still asks for its ICMS, 2.00 has ISSQN in place of ICMS.
    const Valores iss = v110 ? mais(kIcms00, {{"vBC_U02", "150.00"}, {"vAliq_U03", "5.00"}, {"vISSQN_U04", "7.50"},
                                              {"cMunFG_U05", "3550308"}, {"cListServ_U06", "1401"}})
                             : Valores{{"CST_N12", ""}, {"vBC_U02", "150.00"}, {"vAliq_U03", "5.00"},
                                       {"vISSQN_U04", "7.50"}, {"cMunFG_U05", "3550308"}, {"cListServ_U06", "1401"},
                                       {"cSitTrib_U07", "N"}};
    // Items without PIS ids get kPisCofins from documento, which yields PISAliq and COFINSAliq.
    // The codes 03, 07 and 99 yield the Qtde, NT and Outr groups, and the IPI codes 50 and 53
    // yield IPITrib and IPINT. Dropping an item can therefore leave a name in `comuns` without its
    // element.
    return {
        mais(mais(kBase, {{"CST_N12", "00"}}), {{"cEnq_O06", "999"}, {"CST_O09", "50"}, {"vBC_O10", "150.00"},
                                                {"pIPI_O13", "10.00"}, {"vIPI_O14", "15.00"}}),
        mais(mais(kBase, {{"CST_N12", "10"}}), mais(kSt, {{"cEnq_O06", "999"}, {"CST_O09", "53"}})),
        mais(kBase, {{"CST_N12", "20"}, {"pRedBC_N14", "10.00"}}),
        mais({{"orig_N11", "0"}, {"CST_N12", "30"}}, kSt),
        {{"orig_N11", "0"}, {"CST_N12", "40"}},
        {{"orig_N11", "0"}, {"CST_N12", "50"}},
        mais(kBase, {{"CST_N12", "51"}, {"pRedBC_N14", "10.00"}}),
        mais({{"orig_N11", "0"}, {"CST_N12", "60"}}, st60),
        mais(mais(kBase, {{"CST_N12", "70"}, {"pRedBC_N14", "10.00"}}), kSt),
        mais(mais(kBase, {{"CST_N12", "90"}, {"pRedBC_N14", "10.00"}}), kSt),
        mais(mais(kIcms00, {{"CFOP_I08", "3102"}, {"nDI_DI01", "1234567890"}, {"dDI_DI02", v110 ? "2009-05-01" : "2014-05-01"},
                            {"xLocDesemb_DI03", "SANTOS"}, {"UFDesemb_DI04", "SP"},
                            {"dDesemb_DI05", v110 ? "2009-05-02" : "2014-05-02"}, {"cExportador_DI06", "EXP1"},
                            {"nAdicao_ADI01", "1"}, {"nSeqAdic_ADI02", "1"}, {"cFabricante_ADI03", "FAB1"},
                            {"vBC_P02", "100.00"}, {"vDespAdu_P03", "1.00"}, {"vII_P04", "10.00"}, {"vIOF_P05", "0.50"}}),
             {}),
        mais(iss, {{"CST_Q06", "03"}, {"qBCProd_Q10", "1.0000"}, {"vAliqProd_Q11", "1.0000"},
                                  {"vPIS_Q09", "1.00"}, {"CST_S06", "03"}, {"qBCProd_S09", "1.0000"},
                                  {"vAliqProd_S10", "1.0000"}, {"vCOFINS_S11", "1.00"}}),
        mais(kIcms00, {{"CST_Q06", "07"}, {"CST_S06", "07"}}),
        mais(kIcms00, {{"CST_Q06", "99"}, {"vBC_Q07", "150.00"}, {"pPIS_Q08", "1.65"}, {"vPIS_Q09", "2.48"},
                       {"vBC_R01", "150.00"}, {"pPIS_R02", "1.65"}, {"vPIS_R05", "2.48"}, {"CST_S06", "99"},
                       {"vBC_S07", "150.00"}, {"pCOFINS_S08", "7.60"}, {"vCOFINS_S11", "11.40"}, {"vBC_T01", "150.00"},
                       {"pCOFINS_T02", "7.60"}, {"vCOFINS_T05", "11.40"}}),
    };
}

// Transport with carrier, vehicle, trailer and two sealed volumes, billing with instalments,
// additional information with observations and a process, export and purchase.
void documentoComum(TfdNFeDataSets &c)
{
    TfdNFeCustomDataSet &d = c.documento();
    // xNome_X06 has a raw ampersand and angle brackets, while the ampersand of infCpl_Z03 comes
    // already escaped; the test expects both to leave escaped exactly once. modFrete_X02 replaces
    // the 0 of the header.
    por(c, {{"vServ_W18", "150.00"}, {"vBC_W19", "150.00"}, {"vISS_W20", "7.50"}, {"vRetPIS_W24", "1.00"},
            {"modFrete_X02", "1"}, {"CNPJ_X04", "11222333000181"}, {"xNome_X06", "TRANSPORTADORA & CIA <TESTE>"},
            {"IE_X07", "ISENTO"}, {"xEnder_X08", "RUA A"}, {"xMun_X09", "SAO PAULO"}, {"UF_X10", "SP"},
            {"vServ_X12", "10.00"}, {"vBCRet_X13", "10.00"}, {"pICMSRet_X14", "12.00"}, {"vICMSRet_X15", "1.20"},
            {"CFOP_X16", "5353"}, {"cMunFG_X17", "3550308"}, {"placa_X19", "ABC1234"}, {"UF_X20", "SP"},
            {"RNTC_X21", "12345678"}, {"nFat_Y03", "123"}, {"vOrig_Y04", "150.00"}, {"vLiq_Y06", "150.00"},
            {"infAdFisco_Z02", "FISCO"}, {"infCpl_Z03", "OBS &amp; MAIS"}, {"UFEmbarq_ZA02", "SP"},
            {"xLocEmbarq_ZA03", "SANTOS"}, {"xNEmp_ZB02", "EMP1"}, {"xPed_ZB03", "PED1"}});
    por(c, {{"placa_REBOQUE01", "XYZ9876"}, {"UF_REBOQUE02", "SP"}});
    por(c, {{"qVol_VOL01", "2"}, {"esp_VOL02", "CAIXA"}, {"pesoL_VOL05", "10.000"}, {"pesoB_VOL06", "11.000"},
            {"nLacre_LACRE01", "L1"}});
    d.IncluirParte("LACRE");
    por(c, "nLacre_LACRE01", "L2");
    d.SalvarParte("LACRE");
    d.IncluirParte("VOL");
    por(c, {{"qVol_VOL01", "1"}, {"esp_VOL02", "SACO"}});
    // A volume added later starts without seals, unlike the first one, so its seal needs an
    // IncluirParte of its own.
    d.IncluirParte("LACRE");
    por(c, "nLacre_LACRE01", "L3");
    d.SalvarParte("LACRE");
    d.SalvarParte("VOL");
    // Two instalments of 75.00 make up the 150.00 of the bill, due on 2014-06-21 and 2014-06-22.
    // The counter is appended to the digit 2 of the day, so the dates hold only for small counts.
    for (int i = 1; i <= 2; ++i) {
        d.IncluirParte("DUP");
        por(c, {{"nDup_Y08", QString::number(i)}, {"dVenc_Y09", QStringLiteral("2014-06-2%1").arg(i)}, {"vDup_Y10", "75.00"}});
    }
    d.SalvarParte("DUP");
    d.IncluirParte("OBSFISCO");
    por(c, {{"xCampo_Z08", "CAMPO"}, {"xTexto_Z09", "TEXTO"}});
    d.SalvarParte("OBSFISCO");
    // These records get no SalvarParte: they stay pending until Salvar, and the test still expects
    // obsCont and procRef in the XML.
    por(c, {{"xCampo_Z05", "CAMPO"}, {"xTexto_Z06", "TEXTO"}, {"nProc_PROCREF01", "123"}, {"indProc_PROCREF02", "0"}});
}

std::vector<Prova> provas()
{
    // Elements expected in both proofs. A group that only one layout has goes into the insert for
    // that layout further down.
    const std::vector<const char *> comuns = {
        "ICMS00", "ICMS10", "ICMS20", "ICMS30", "ICMS40", "ICMS51", "ICMS60", "ICMS70", "ICMS90", "IPITrib", "IPINT",
        "II", "PISAliq", "PISQtde", "PISNT", "PISOutr", "PISST", "COFINSAliq", "COFINSQtde", "COFINSNT", "COFINSOutr",
        "COFINSST", "ISSQN", "refNFe", "refNF", "DI", "adi", "comb", "CIDE", "transporta", "retTransp", "veicTransp",
        "reboque", "lacres", "fat", "dup", "obsCont", "obsFisco", "procRef", "exporta", "compra", "ISSQNtot",
        "retTrib"};
    Prova p110{TVersaoEsquema::pl_005f, "1.10", itensComuns(true), {}, comuns};
    // A fuel line: 1.0000 at 0.1000 gives the CIDE of 0.10, and 12 % of 10.00 gives the ICMS
    // amounts of 1.20. It supplies comb and CIDE as well as the ICMSComb, ICMSInter and ICMSCons
    // groups added below.
    p110.itens.push_back(mais(kIcms00, {{"CFOP_I08", "5656"}, {"cProdANP_L102", "210203001"}, {"qBCProd_L106", "1.0000"},
                                        {"vAliqProd_L107", "0.1000"}, {"vCIDE_L108", "0.10"}, {"vBCICMS_L110", "10.00"},
                                        {"vICMS_L111", "1.20"}, {"vBCICMSST_L112", "10.00"}, {"vICMSST_L113", "1.20"},
                                        {"vBCICMSSTDest_L115", "10.00"}, {"vICMSSTDest_L116", "1.20"},
                                        {"vBCICMSSTCons_L118", "10.00"}, {"vICMSSTCons_L119", "1.20"},
                                        {"UFcons_L120", "RJ"}, {"infAdProd_V01", "COMBUSTIVEL"}}));
    // The lambda captures nothing and gets the datasets as an argument, so a Prova can be built
    // without a fixture and copied into the returned vector.
    p110.documento = [](TfdNFeDataSets &c) {
        TfdNFeCustomDataSet &d = c.documento();
        d.IncluirParte("NREF");
        por(c, "refNFe_B13", "35090512345678000195550010000001231000045670");
        d.IncluirParte("NREF");
        por(c, {{"cUF_B15", "35"}, {"AAMM_B16", "0904"}, {"CNPJ_B17", "12345678000195"}, {"mod_B18", "01"},
                {"serie_B19", "1"}, {"nNF_B20", "10"}});
        d.SalvarParte("NREF");
        documentoComum(c);
    };
    p110.grupos.insert(p110.grupos.end(), {"ICMSComb", "ICMSInter", "ICMSCons", "infAdProd"});

    Prova p200{TVersaoEsquema::pl_006s, "2.00", itensComuns(false), {}, comuns};
    // These items add the 2.00 groups: 41 with retained and destination amounts for ICMSST, 90
    // with UFST_N24 for ICMSPart, and the CSOSN groups, whose items name no CST. 1.25 % of 150.00
    // is 1.875, written as 1.87.
    const std::vector<Valores> mais200 = {
        {{"orig_N11", "0"}, {"CST_N12", "41"}, {"vBCSTRet_N26", "1.00"}, {"vICMSSTRet_N27", "0.18"},
         {"vBCSTDest_N31", "1.00"}, {"vICMSSTDest_N32", "0.12"}},
        mais(mais(kBase, {{"CST_N12", "90"}, {"pRedBC_N14", "10.00"}, {"pBCOp_N25", "50.00"}, {"UFST_N24", "RJ"}}), kSt),
        {{"orig_N11", "0"}, {"CSOSN_N12a", "101"}, {"pCredSN_N29", "1.25"}, {"vCredICMSSN_N30", "1.87"}},
        {{"orig_N11", "0"}, {"CSOSN_N12a", "102"}},
        mais({{"orig_N11", "0"}, {"CSOSN_N12a", "201"}, {"pCredSN_N29", "1.25"}, {"vCredICMSSN_N30", "1.87"}}, kSt),
        mais({{"orig_N11", "0"}, {"CSOSN_N12a", "202"}}, kSt),
        {{"orig_N11", "0"}, {"CSOSN_N12a", "500"}, {"vBCSTRet_N26", "1.00"}, {"vICMSSTRet_N27", "0.18"}},
        mais(mais(kBase, {{"CSOSN_N12a", "900"}}), mais(kSt, {{"pCredSN_N29", "1.25"}, {"vCredICMSSN_N30", "1.87"}})),
        mais(kIcms00, {{"CFOP_I08", "5656"}, {"cProdANP_L102", "210203001"}, {"UFCons_L120", "SP"},
                       {"qBCProd_L106", "1.0000"}, {"vAliqProd_L107", "0.1000"}, {"vCIDE_L108", "0.10"},
                       {"vTotTrib_M02", "30.00"}, {"xPed_I30", "PED1"}, {"nItemPed_I31", "1"},
                       {"nFCI_I70", "B01F70AF-10BF-4B1F-848C-65FF57F616FE"},
                       {"infAdProd_V01", "COMBUSTIVEL"}}),
    };
    p200.itens.insert(p200.itens.end(), mais200.begin(), mais200.end());
    p200.documento = [](TfdNFeDataSets &c) {
        TfdNFeCustomDataSet &d = c.documento();
        cv::test::registros(c, "NREF", {
            {{"refNFe_B13", "35140512345678000195550010000001231000045674"}},
            {{"cUF_B15", "35"}, {"AAMM_B16", "1404"}, {"CNPJ_B17", "12345678000195"}, {"mod_B18", "01"},
             {"serie_B19", "1"}, {"nNF_B20", "10"}},
            {{"cUF_B20b", "35"}, {"AAMM_B20c", "1404"}, {"CPF_B20e", "12345678909"}, {"IE_B20f", "ISENTO"},
             {"mod_B20g", "04"}, {"serie_B20h", "0"}, {"nNF_B20ha", "5"}},
            {{"refCTe_B20i", "35140512345678000195570010000001231000045670"}},
            {{"mod_B20k", "2D"}, {"nECF_B20l", "1"}, {"nCOO_B20m", "123"}},
        });
        documentoComum(c);
        // The figures agree with one another: the two days of 5 below make the 10 of the month,
        // the 5 from before bring the total to 15, and 100.00 less the deduction of 10.00 leaves
        // 90.00.
        por(c, {{"safra_ZC02", "2013/2014"}, {"ref_ZC03", "05/2014"}, {"qTotMes_ZC07", "10.0000000000"},
                {"qTotAnt_ZC08", "5.0000000000"}, {"qTotGer_ZC09", "15.0000000000"}, {"vFor_ZC13", "100.00"},
                {"vTotDed_ZC14", "10.00"}, {"vLiqFor_ZC15", "90.00"}});
        // Including the second day closes the first, so one SalvarParte after the loop is enough.
        for (const char *dia : {"1", "2"}) {
            d.IncluirParte("FORDIA");
            por(c, {{"dia_ZC05", dia}, {"qtde_ZC06", "5.0000000000"}});
        }
        d.SalvarParte("FORDIA");
        d.IncluirParte("DEDUC");
        por(c, {{"xDed_DEDUC01", "TAXA"}, {"vDed_DEDUC02", "10.00"}});
        d.SalvarParte("DEDUC");
    };
    p200.grupos.insert(p200.grupos.end(), {"ICMSST", "ICMSPart", "ICMSSN101", "ICMSSN102", "ICMSSN201", "ICMSSN202",
                                           "ICMSSN500", "ICMSSN900", "refNFP", "refCTe", "refECF", "cana", "forDia",
                                           "deduc", "vTotTrib", "nFCI", "xPed"});
    return {p110, p200};
}

}  // namespace

TEST_F(NFeLayoutsTest, SignedDocumentsOfLayouts110And200ValidateAndVerify)
{
    for (const Prova &p : provas()) {
        SCOPED_TRACE(p.layout);
        pacote(p.pacote);
        const QString xml = documento(p.itens, [&] { p.documento(c); });
        // The name must be followed by a closing bracket or a space. A longer name that begins
        // alike does not satisfy the check, while an element with attributes does.
        for (const char *g : p.grupos)
            EXPECT_TRUE(xml.contains(QStringLiteral("<%1>").arg(QLatin1String(g)))
                        || xml.contains(QStringLiteral("<%1 ").arg(QLatin1String(g))))
                << g;
        // Free text escaped once.
        EXPECT_TRUE(xml.contains("<xNome>TRANSPORTADORA &amp; CIA &lt;TESTE&gt;</xNome>"));
        EXPECT_TRUE(xml.contains("<infCpl>OBS &amp; MAIS</infCpl>"));
        // L2 must be the last seal of the first volume, directly before the volume with quantity
        // 1.
        EXPECT_TRUE(xml.contains("<lacres><nLacre>L2</nLacre></lacres></vol><vol><qVol>1</qVol>"));

        // A second, small document makes this a batch of more than one NF-e. Its different number
        // gives it a different key and so an Id of its own.
        documento({{}}, [this] { por(c, "nNF_B08", "124"); });
        ASSERT_EQ(c.LoteNFe().size(), 2);
        // The document with all the groups was saved first, and the first entry is the one the
        // helper checks on its own and verifies with xmlsec1. The second is checked only as part
        // of the batch.
        const QStringList falhas = cv::test::falhasDoLoteAssinado(
            c.LoteNFe(), QLatin1String(p.layout), QStringLiteral(CV_NFE_ESQUEMAS "/NFe_%1").arg(QLatin1String(p.layout)));
        EXPECT_TRUE(falhas.isEmpty()) << qPrintable(falhas.join(QLatin1Char('\n')));
        // Emptied for the next layout, because the size check above counts on a batch that holds
        // these two documents and no others.
        c.LoteNFe().clear();
    }
}
