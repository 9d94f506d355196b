// The writers of layout 2.00 (packages pl_006e to pl_006v) that layout 3.10 replaces.
#include "fiscaldocs/nfe/datasets/NFeDataSets.h"

namespace cv::fiscal::nfe {

QString TfdDS_pl006e::ConvPartA() { return chaveEInicio("dEmi_B09", false); }

QString TfdDS_pl006e::ConvPartB()
{
    return ide({"cUF_B02", "cNF_B03", "natOp_B04", "indPag_B05", "mod_B06", "serie_B07", "nNF_B08", "dEmi_B09",
                "dSaiEnt_B10", "hSaiEnt_B10a", "tpNF_B11", "cMunFG_B12"},
               {"tpImp_B21", "tpEmis_B22", "cDV_B23", "tpAmb_B24", "finNFe_B25", "procEmi_B26", "verProc_B27",
                "dhCont_B28", "xJust_B29"},
               false);
}

QString TfdDS_pl006e::ConvPartRef()
{
    return referencias("refNFe_B13", {"cUF_B15", "AAMM_B16", "CNPJ_B17", "mod_B18", "serie_B19", "nNF_B20"},
                       {"cUF_B20b", "AAMM_B20c", "CNPJ_B20d", "CPF_B20e", "IE_B20f", "mod_B20g", "serie_B20h", "nNF_B20ha"},
                       "refCTe_B20i", {"mod_B20k", "nECF_B20l", "nCOO_B20m"});
}

QString TfdDS_pl006e::ConvPartE()
{
    return destinatario({"CNPJ_E02", "CPF_E03", "xNome_E04"}, {"IE_E17", "ISUF_E18", "email_E19"});
}

QString TfdDS_pl006e::ConvPartItens() { return itens(false, {}); }
QString TfdDS_pl006r::ConvPartItens() { return itens(true, {}); }

namespace {
const QStringList kNfeProd200 = {"cProd_I02", "cEAN_I03", "xProd_I04", "NCM_I05", "EXTIPI_I06", "CFOP_I08",
                                 "uCom_I09", "qCom_I10", "vUnCom_I10a", "vProd_I11", "cEANTrib_I12", "uTrib_I13",
                                 "qTrib_I14", "vUnTrib_I14a", "vFrete_I15", "vSeg_I16", "vDesc_I17", "vOutro_I17a",
                                 "indTot_I17b"};
}

QString TfdDS_pl006e::ConvPartI()
{
    TXmlDataSetNFe *i = letra(QLatin1Char('I'));
    return QLatin1String("<prod>") + ConverterCamposDaParte(i, kNfeProd200) + ConvPartDI()
           + ConverterCamposDaParte(i, {"xPed_I30", "nItemPed_I31"}) + ConvPartJ() + ConvPartK() + ConvPartL()
           + ConvPartL1() + QLatin1String("</prod>");
}

QString TfdDS_pl006s::ConvPartI()
{
    TXmlDataSetNFe *i = letra(QLatin1Char('I'));
    return QLatin1String("<prod>") + ConverterCamposDaParte(i, kNfeProd200) + ConvPartDI()
           + ConverterCamposDaParte(i, {"xPed_I30", "nItemPed_I31", "nFCI_I70"}) + ConvPartJ() + ConvPartK()
           + ConvPartL() + ConvPartL1() + QLatin1String("</prod>");
}

QString TfdDS_pl006e::ConvPartL1()
{
    TXmlDataSetNFe *p = Parte("L1");
    return Envolver("comb", ConverterCamposDaParte(p, {"cProdANP_L102", "CODIF_L103", "qTemp_L104", "UFCons_L120"})
                                + Envolver("CIDE", ConverterCamposDaParte(p, {"qBCProd_L106", "vAliqProd_L107",
                                                                              "vCIDE_L108"})));
}

QString TfdDS_pl006e::ConvPartN()
{
    static const QStringList base = {"orig_N11", "CST_N12", "modBC_N13", "vBC_N15", "pICMS_N16", "vICMS_N17"};
    static const QStringList st = {"modBCST_N18", "pMVAST_N19", "pRedBCST_N20", "vBCST_N21", "pICMSST_N22",
                                   "vICMSST_N23"};
    static const QStringList reduzida = {"orig_N11", "CST_N12", "modBC_N13", "pRedBC_N14", "vBC_N15", "pICMS_N16",
                                         "vICMS_N17"};
    static const QStringList isenta = {"orig_N11", "CST_N12", "vICMS_N17", "motDesICMS_N28"};
    static const std::vector<GrupoIcms> tabela = {
        {"00", "ICMS00", base},
        {"10", "ICMS10", base + st},
        {"20", "ICMS20", reduzida},
        {"30", "ICMS30", QStringList{"orig_N11", "CST_N12"} + st},
        {"40", "ICMS40", isenta},
        {"41", "ICMS40", isenta},
        {"50", "ICMS40", isenta},
        {"51", "ICMS51", reduzida},
        {"60", "ICMS60", {"orig_N11", "CST_N12", "vBCSTRet_N26", "vICMSSTRet_N27"}},
        {"70", "ICMS70", reduzida + st},
        {"90", "ICMS90", QStringList{"orig_N11", "CST_N12", "modBC_N13", "vBC_N15", "pRedBC_N14", "pICMS_N16", "vICMS_N17"} + st},
    };
    return icmsPorTabela(tabela);
}

QString TfdDS_pl006r::ConvPartW()
{
    return total(QStringLiteral("<total><ICMSTot>@w(vBC_W03)@w(vICMS_W04)@w(vBCST_W05)@w(vST_W06)@w(vProd_W07)"
                                "@w(vFrete_W08)@w(vSeg_W09)@w(vDesc_W10)@w(vII_W11)@w(vIPI_W12)@w(vPIS_W13)"
                                "@w(vCOFINS_W14)@w(vOutro_W15)@w(vNF_W16)@w(vTotTrib_W16a)</ICMSTot>"),
                 {"vServ_W18", "vBC_W19", "vISS_W20", "vPIS_W21", "vCOFINS_W22"});
}

}  // namespace cv::fiscal::nfe
