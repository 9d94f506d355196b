// The writers of layout 1.10 (packages pl_005a to pl_005f) that later layouts replace.
#include "fiscaldocs/nfe/datasets/NFeDataSets.h"

namespace cv::fiscal::nfe {

QString TfdDS_pl005a::ConvPartA() { return chaveEInicio("dEmi_B09", true); }

QString TfdDS_pl005a::ConvPartB()
{
    return ide({"cUF_B02", "cNF_B03", "natOp_B04", "indPag_B05", "mod_B06", "serie_B07", "nNF_B08", "dEmi_B09",
                "dSaiEnt_B10", "tpNF_B11", "cMunFG_B12"},
               {"tpImp_B21", "tpEmis_B22", "cDV_B23", "tpAmb_B24", "finNFe_B25", "procEmi_B26", "verProc_B27"}, false);
}

// A record without the key of an NF-e is a paper invoice, written even when empty.
QString TfdDS_pl005a::ConvPartRef()
{
    TXmlDataSetNFe *r = Parte("NREF");
    QString out;
    for (r->first(); !r->eof(); r->next()) {
        const QString ref = !r->texto("refNFe_B13").isEmpty()
                                ? ConverterCampoDaParte(r, "refNFe_B13")
                                : Sempre("refNF", ConverterCamposDaParte(r, {"cUF_B15", "AAMM_B16", "CNPJ_B17", "mod_B18",
                                                                             "serie_B19", "nNF_B20"}));
        if (!ref.isEmpty())
            out += Sempre("NFref", ref);
    }
    return out;
}

QString TfdDS_pl005a::ConvPartC()
{
    return ConverterTemplate(QStringLiteral(
        "<emit>@c(CNPJ_C02)@c(xNome_C03)@c(xFant_C04)<enderEmit>@c(xLgr_C06)@c(nro_C07)@c(xCpl_C08)@c(xBairro_C09)"
        "@c(cMun_C10)@c(xMun_C11)@c(UF_C12)@c(CEP_C13)@c(cPais_C14)@c(xPais_C15)@c(fone_C16)</enderEmit>@c(IE_C17)"
        "@c(IEST_C18)@c(IM_C19)@c(CNAE_C20)</emit>"));
}

QString TfdDS_pl005a::ConvPartE() { return destinatario({"CNPJ_E02", "CPF_E03", "xNome_E04"}, {"IE_E17", "ISUF_E18"}); }

QString TfdDS_pl005a::ConvPartItens()
{
    return det([this] { return ConvPartN() + ConvPartO() + ConvPartP() + ConvPartQ() + ConvPartR() + ConvPartS()
                               + ConvPartT() + ConvPartU(); },
               {});
}

// The product fields in the dictionary's order.
QString TfdDS_pl005a::ConvPartI()
{
    TXmlDataSetNFe *i = letra(QLatin1Char('I'));
    i->TagXml.clear();
    return QLatin1String("<prod>") + ConverterParte(i) + ConvPartDI() + ConvPartJ() + ConvPartK() + ConvPartL()
           + ConvPartL1() + QLatin1String("</prod>");
}

QString TfdDS_pl005a::ConvPartL1()
{
    TXmlDataSetNFe *p = Parte("L1");
    return Envolver("comb",
                    ConverterCamposDaParte(p, {"cProdANP_L102", "CODIF_L103", "qTemp_L104"})
                        + Envolver("CIDE", ConverterCamposDaParte(p, {"qBCProd_L106", "vAliqProd_L107", "vCIDE_L108"}))
                        + ConvICMSComb(p)
                        + Envolver("ICMSInter", ConverterCamposDaParte(p, {"vBCICMSSTDest_L115", "vICMSSTDest_L116"}))
                        + Envolver("ICMSCons", ConverterCamposDaParte(p, {"vBCICMSSTCons_L118", "vICMSSTCons_L119",
                                                                          "UFcons_L120"})));
}

namespace {
const QStringList kNfeCamposIcmsComb = {"vBCICMS_L110", "vICMS_L111", "vBCICMSST_L112", "vICMSST_L113"};
}

QString TfdDS_pl005a::ConvICMSComb(TXmlDataSetNFe *combustivel)
{
    return Envolver("ICMS", ConverterCamposDaParte(combustivel, kNfeCamposIcmsComb));
}

QString TfdDS_pl005c::ConvICMSComb(TXmlDataSetNFe *combustivel)
{
    return Envolver("ICMSComb", ConverterCamposDaParte(combustivel, kNfeCamposIcmsComb));
}

// The whole record under the group the code names; an unknown code keeps the group of the item
// before it.
QString TfdDS_pl005a::ConvPartN()
{
    static const QHash<QString, QString> grupos = {
        {"00", "ICMS00"}, {"10", "ICMS10"}, {"20", "ICMS20"}, {"30", "ICMS30"}, {"40", "ICMS40"}, {"41", "ICMS40"},
        {"50", "ICMS40"}, {"51", "ICMS51"}, {"60", "ICMS60"}, {"70", "ICMS70"}, {"90", "ICMS90"}};
    TXmlDataSetNFe *n = letra(QLatin1Char('N'));
    const auto g = grupos.constFind(n->texto("CST_N12"));
    if (g != grupos.constEnd())
        n->TagXml = *g;
    return Sempre("ICMS", ConverterParte(n));
}

QString TfdDS_pl005c::ConvPartN()
{
    static const QHash<QString, QString> modelos = {
        {"00", "<ICMS00>@n(orig_N11)@n(CST_N12)@n(modBC_N13)@n(vBC_N15)@n(pICMS_N16)@n(vICMS_N17)</ICMS00>"},
        {"10", "<ICMS10>@n(orig_N11)@n(CST_N12)@n(modBC_N13)@n(vBC_N15)@n(pICMS_N16)@n(vICMS_N17)@n(modBCST_N18)"
               "@n(pMVAST_N19)@n(pRedBCST_N20)@n(vBCST_N21)@n(pICMSST_N22)@n(vICMSST_N23)</ICMS10>"},
        {"20", "<ICMS20>@n(orig_N11)@n(CST_N12)@n(modBC_N13)@n(pRedBC_N14)@n(vBC_N15)@n(pICMS_N16)@n(vICMS_N17)</ICMS20>"},
        {"30", "<ICMS30>@n(orig_N11)@n(CST_N12)@n(modBCST_N18)@n(pMVAST_N19)@n(pRedBCST_N20)@n(vBCST_N21)"
               "@n(pICMSST_N22)@n(vICMSST_N23)</ICMS30>"},
        {"40", "<ICMS40>@n(orig_N11)@n(CST_N12)</ICMS40>"},
        {"41", "<ICMS40>@n(orig_N11)@n(CST_N12)</ICMS40>"},
        {"50", "<ICMS40>@n(orig_N11)@n(CST_N12)</ICMS40>"},
        {"51", "<ICMS51>@n(orig_N11)@n(CST_N12)@n(modBC_N13)@n(pRedBC_N14)@n(vBC_N15)@n(pICMS_N16)@n(vICMS_N17)</ICMS51>"},
        {"60", "<ICMS60>@n(orig_N11)@n(CST_N12)@n(vBCST_N21)@n(vICMSST_N23)</ICMS60>"},
        {"70", "<ICMS70>@n(orig_N11)@n(CST_N12)@n(modBC_N13)@n(pRedBC_N14)@n(vBC_N15)@n(pICMS_N16)@n(vICMS_N17)"
               "@n(modBCST_N18)@n(pMVAST_N19)@n(pRedBCST_N20)@n(vBCST_N21)@n(pICMSST_N22)@n(vICMSST_N23)</ICMS70>"},
        {"90", "<ICMS90>@n(orig_N11)@n(CST_N12)@n(modBC_N13)@n(vBC_N15)@n(pRedBC_N14)@n(pICMS_N16)@n(vICMS_N17)"
               "@n(modBCST_N18)@n(pMVAST_N19)@n(pRedBCST_N20)@n(vBCST_N21)@n(pICMSST_N22)@n(vICMSST_N23)</ICMS90>"},
    };
    return Sempre("ICMS", ConverterTemplate(modelos.value(letra(QLatin1Char('N'))->texto("CST_N12"))));
}

QString TfdDS_pl005a::ConvPartO()
{
    const int tipo = tipoDeIpi(letra(QLatin1Char('O'))->texto("CST_O09"));
    const QString cabeca = QStringLiteral("<IPI>@o(clEnq_O02)@o(CNPJProd_O03)@o(cSelo_O04)@o(qSelo_O05)@o(cEnq_O06)");
    if (tipo == 1)
        return ConverterTemplate(cabeca + QStringLiteral("<IPITrib>@o(CST_O09)@o(vBC_O10)@o(qUnid_O11)@o(vUnid_O12)"
                                                         "@o(pIPI_O13)@o(vIPI_O14)</IPITrib></IPI>"));
    if (tipo == 2)
        return ConverterTemplate(cabeca + QStringLiteral("<IPINT>@o(CST_O09)</IPINT></IPI>"));
    return {};
}

namespace {
// The first lists: 01-02 by rate, 03 by quantity, 04-09 not taxed, 99 other operations.
const QStringList kNfePisCofinsCurta = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "99"};
// pl_005f: no "05"; 04-09 not taxed, 49 to 99 other operations.
const QStringList kNfePisCofins32 = {"01", "02", "03", "04", "06", "07", "08", "09", "49", "50", "51",
                                     "52", "53", "54", "55", "56", "60", "61", "62", "63", "64", "65",
                                     "66", "67", "70", "71", "72", "73", "74", "75", "98", "99"};
}  // namespace

QString TfdDS_pl005a::ConvPartQ() { return pisCofins(QLatin1Char('Q'), QStringLiteral("PIS"), kNfePisCofinsCurta, 9); }
QString TfdDS_pl005a::ConvPartS() { return pisCofins(QLatin1Char('S'), QStringLiteral("COFINS"), kNfePisCofinsCurta, 9); }
QString TfdDS_pl005f::ConvPartQ() { return pisCofins(QLatin1Char('Q'), QStringLiteral("PIS"), kNfePisCofins32, 8); }
QString TfdDS_pl005f::ConvPartS() { return pisCofins(QLatin1Char('S'), QStringLiteral("COFINS"), kNfePisCofins32, 8); }

QString TfdDS_pl005a::ConvPartW()
{
    return total(QStringLiteral("<total><ICMSTot>@w(vBC_W03)@w(vICMS_W04)@w(vBCST_W05)@w(vST_W06)@w(vProd_W07)"
                                "@w(vFrete_W08)@w(vSeg_W09)@w(vDesc_W10)@w(vII_W11)@w(vIPI_W12)@w(vPIS_W13)"
                                "@w(vCOFINS_W14)@w(vOutro_W15)@w(vNF_W16)</ICMSTot>"),
                 {"vServ_W18", "vBC_W19", "vISS_W20", "vPIS_W21", "vCOFINS_W22"});
}

QString TfdDS_pl005a::ConvPartX() { return transporte(QString()); }

QString TfdDS_pl005a::ConvExporta()
{
    return Envolver("exporta", ConverterTemplate(QStringLiteral("@z(UFEmbarq_ZA02)@z(xLocEmbarq_ZA03)")));
}

}  // namespace cv::fiscal::nfe
