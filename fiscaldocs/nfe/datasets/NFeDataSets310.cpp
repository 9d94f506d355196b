// The writers of layout 3.10 (packages pl_008a to pl_008f).
#include "fiscaldocs/nfe/datasets/NFeDataSets.h"

namespace cv::fiscal::nfe {

QStringList TfdDS_pl008a::AddDataSetsListaNFE() const
{
    return {"A", "B", "C", "D", "E", "F", "G", "AUTXML", "X", "W", "Y", "Z", "REBOQUE", "VOL", "LACRE", "PROCREF",
            "OBSCONT", "MANAGER", "CANA"};
}

QStringList TfdDS_pl008a::AddDataSetsListaItemNFe() const
{
    return {"H", "I", "NVE", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "UB", "V", "DI", "ADI",
            "DETEXPORT", "EXPORTIND", "L1", "L2"};
}

QString TfdDS_pl008a::ConvPartA() { return chaveEInicio("dhEmi_B09", false); }

QString TfdDS_pl008a::ConvPartB()
{
    return ide({"cUF_B02", "cNF_B03", "natOp_B04", "indPag_B05", "mod_B06", "serie_B07", "nNF_B08", "dhEmi_B09",
                "dhSaiEnt_B10", "tpNF_B11", "idDest_B11a", "cMunFG_B12"},
               {"tpImp_B21", "tpEmis_B22", "cDV_B23", "tpAmb_B24", "finNFe_B25", "indFinal_B25a", "indPres_B25b",
                "procEmi_B26", "verProc_B27", "dhCont_B28", "xJust_B29"},
               true);
}

// Each record starts with an empty reference.
QString TfdDS_pl008a::ConvPartRef()
{
    return referencias("refNFe_BA02", {"cUF_BA04", "AAMM_BA05", "CNPJ_BA06", "mod_BA07", "serie_BA08", "nNF_BA09"},
                       {"cUF_BA11", "AAMM_BA12", "CNPJ_BA13", "CPF_BA14", "IE_BA15", "mod_BA16", "serie_BA17", "nNF_BA18"},
                       "refCTe_BA19", {"mod_BA21", "nECF_BA22", "nCOO_BA23"});
}

QString TfdDS_pl008a::ConvPartE()
{
    return destinatario({"CNPJ_E02", "CPF_E03", "idEstrangeiro_E03a", "xNome_E04"},
                        {"indIEDest_E16a", "IE_E17", "ISUF_E18", "IM_E18a", "email_E19"});
}

QString TfdDS_pl008a::ConvPartI()
{
    TXmlDataSetNFe *i = letra(QLatin1Char('I'));
    return QLatin1String("<prod>") + ConverterCamposDaParte(i, {"cProd_I02", "cEAN_I03", "xProd_I04", "NCM_I05"})
           + ConvPartNVE()
           + ConverterCamposDaParte(i, {"EXTIPI_I06", "CFOP_I08", "uCom_I09", "qCom_I10", "vUnCom_I10a", "vProd_I11",
                                        "cEANTrib_I12", "uTrib_I13", "qTrib_I14", "vUnTrib_I14a", "vFrete_I15",
                                        "vSeg_I16", "vDesc_I17", "vOutro_I17a", "indTot_I17b"})
           + ConvPartDI() + ConvDetExport() + ConverterCamposDaParte(i, {"xPed_I60", "nItemPed_I61", "nFCI_I70"})
           + ConvPartJ() + ConvPartK() + ConvPartL() + ConvPartL1() + ConvPartL2() + QLatin1String("</prod>");
}

QString TfdDS_pl008a::ConvPartNVE()
{
    TXmlDataSetNFe *p = Parte("NVE");
    QString out;
    for (p->first(); !p->eof(); p->next())
        if (!p->texto("NVE_105a").isEmpty())
            out += ConverterCampoDaParte(p, "NVE_105a");
    return out;
}

QString TfdDS_pl008a::ConvDetExport()
{
    TXmlDataSetNFe *d = Parte("DETEXPORT"), *e = Parte("EXPORTIND");
    e->TagXml = QStringLiteral("exportInd");
    d->TagXml.clear();
    QString out;
    for (d->first(); !d->eof(); d->next())
        out += Envolver("detExport", ConverterParte(d) + ConverterParte(e));
    return out;
}

QString TfdDS_pl008a::ConvPartL1()
{
    TXmlDataSetNFe *p = Parte("L1");
    return Envolver("comb", ConverterCamposDaParte(p, {"cProdANP_LA02", "pMixGN_LA03", "CODIF_LA04", "qTemp_LA05",
                                                          "UFCons_LA06"})
                                   + Envolver("CIDE", ConverterCamposDaParte(p, {"qBCProd_LA08", "vAliqProd_LA09",
                                                                                    "vCIDE_LA10"})));
}

QString TfdDS_pl008a::ConvPartL2()
{
    TXmlDataSetNFe *p = Parte("L2");
    return p->texto("nRECOPI_LB01").isEmpty() ? QString() : ConverterCampoDaParte(p, "nRECOPI_LB01");
}

QString TfdDS_pl008a::ConvPartUB()
{
    TXmlDataSetNFe *p = Parte("UB");
    return Envolver("impostoDevol", ConverterCampoDaParte(p, "pDevol_UA02")
                                           + Envolver("IPI", ConverterCampoDaParte(p, "vIPIDevol_UA04")));
}

QString TfdDS_pl008a::ConvAutXML() { return todos("AUTXML", "autXML"); }

QString TfdDS_pl008a::ConvPartItens() { return itens(true, [this] { return ConvPartUB(); }); }

QString TfdDS_pl008a::ConvPartN()
{
    static const QStringList st = {"modBCST_N18", "pMVAST_N19", "pRedBCST_N20", "vBCST_N21", "pICMSST_N22",
                                   "vICMSST_N23"};
    static const QStringList deson = {"vICMSDeson_N27a", "motDesICMS_N28"};
    static const QStringList isenta = {"orig_N11", "CST_N12", "vICMS_N17", "vICMSDeson_N27a", "motDesICMS_N28"};
    static const std::vector<GrupoIcms> tabela = {
        {"00", "ICMS00", {"orig_N11", "CST_N12", "modBC_N13", "vBC_N15", "pICMS_N16", "vICMS_N17"}},
        {"10", "ICMS10", QStringList{"orig_N11", "CST_N12", "modBC_N13", "vBC_N15", "pICMS_N16", "vICMS_N17"} + st},
        {"20", "ICMS20", QStringList{"orig_N11", "CST_N12", "modBC_N13", "pRedBC_N14", "vBC_N15", "pICMS_N16",
                                     "vICMS_N17"} + deson},
        {"30", "ICMS30", QStringList{"orig_N11", "CST_N12"} + st + deson},
        {"40", "ICMS40", isenta},
        {"41", "ICMS40", isenta},
        {"50", "ICMS40", isenta},
        {"51", "ICMS51", {"orig_N11", "CST_N12", "modBC_N13", "pRedBC_N14", "vBC_N15", "pICMS_N16", "vICMSOp_N16a",
                          "pDif_N16b", "vICMSDif_N16c", "vICMS_N17"}},
        {"60", "ICMS60", {"orig_N11", "CST_N12", "vBCSTRet_N26", "vICMSSTRet_N27"}},
        {"70", "ICMS70", QStringList{"orig_N11", "CST_N12", "modBC_N13", "pRedBC_N14", "vBC_N15", "pICMS_N16",
                                     "vICMS_N17"} + st + deson},
        {"90", "ICMS90", QStringList{"orig_N11", "CST_N12", "modBC_N13", "vBC_N15", "pRedBC_N14", "pICMS_N16",
                                     "vICMS_N17"} + st + deson},
    };
    return icmsPorTabela(tabela);
}

QString TfdDS_pl008a::ConvPartW()
{
    return total(QStringLiteral("<total><ICMSTot>@w(vBC_W03)@w(vICMS_W04)@w(vICMSDeson_W04a)@w(vBCST_W05)@w(vST_W06)"
                                "@w(vProd_W07)@w(vFrete_W08)@w(vSeg_W09)@w(vDesc_W10)@w(vII_W11)@w(vIPI_W12)"
                                "@w(vPIS_W13)@w(vCOFINS_W14)@w(vOutro_W15)@w(vNF_W16)@w(vTotTrib_W16a)</ICMSTot>"),
                 {"vServ_W18", "vBC_W19", "vISS_W20", "vPIS_W21", "vCOFINS_W22", "dCompet_W22a", "vDeducao_W22b",
                  "vOutro_W22c", "vDescIncond_W22d", "vDescCond_W22e", "vISSRet_W22f", "cRegTrib_W22g"});
}

QString TfdDS_pl008a::ConvExporta()
{
    return Envolver("exporta",
                       ConverterTemplate(QStringLiteral("@z(UFSaidaPais_ZA02)@z(xLocExporta_ZA03)@z(xLocDespacho_ZA04)")));
}

}  // namespace cv::fiscal::nfe
