// The writers of layout 2.00 that layout 3.10 keeps: issuer, IPI, transport, additional
// information with sugar cane, the 33-code PIS and COFINS, the item tax total and the ICMS groups
// by code.
#include "fiscaldocs/nfe/datasets/NFeDataSets.h"

namespace cv::fiscal::nfe {

QStringList TfdDS_pl006e::AddDataSetsListaNFE() const { return TfdDS_pl005d::AddDataSetsListaNFE() << "CANA"; }

QString TfdDS_pl006e::ConvPartC()
{
    TXmlDataSetNFe *c = letra(QLatin1Char('C'));
    return QLatin1String("<emit>") + ConverterCamposDaParte(c, {"CNPJ_C02", "CPF_C02a", "xNome_C03", "xFant_C04"})
           + Sempre("enderEmit", ConverterCamposDaParte(c, {"xLgr_C06", "nro_C07", "xCpl_C08", "xBairro_C09", "cMun_C10",
                                                           "xMun_C11", "UF_C12", "CEP_C13", "cPais_C14", "xPais_C15",
                                                           "fone_C16"}))
           + ConverterCamposDaParte(c, {"IE_C17", "IEST_C18", "IM_C19", "CNAE_C20", "CRT_C21"}) + QLatin1String("</emit>");
}

QString TfdDS_pl006e::ConvPartO()
{
    TXmlDataSetNFe *o = letra(QLatin1Char('O'));
    const int tipo = tipoDeIpi(o->texto("CST_O09"));
    const QString cabeca = ConverterCamposDaParte(o, {"clEnq_O02", "CNPJProd_O03", "cSelo_O04", "qSelo_O05", "cEnq_O06"});
    if (tipo == 1)
        return Sempre("IPI", cabeca + Sempre("IPITrib", ConverterCamposDaParte(o, {"CST_O09", "vBC_O10", "pIPI_O13",
                                                                                  "qUnid_O11", "vUnid_O12", "vIPI_O14"})));
    if (tipo == 2)
        return Sempre("IPI", cabeca + Sempre("IPINT", ConverterCampoDaParte(o, "CST_O09")));
    return {};
}

QString TfdDS_pl006e::ConvPartX()
{
    return transporte(ConverterTemplate(QStringLiteral("@x(vagao_X25a)")) + ConverterTemplate(QStringLiteral("@x(balsa_X25b)")));
}

QString TfdDS_pl006e::ConvPartZ() { return TfdDS_pl005d::ConvPartZ() + ConvCana(); }

QString TfdDS_pl006e::ConvCana()
{
    TXmlDataSetNFe *c = Parte("CANA"), *f = Parte("FORDIA");
    f->TagXml = QStringLiteral("forDia");
    QString dias;
    for (f->first(); !f->eof(); f->next()) {
        const QString q = ConverterCampoDaParte(f, "qtde_ZC06");
        if (!q.isEmpty())
            dias += QStringLiteral("<forDia %1>%2</forDia>").arg(ConverterCampoDaParte(f, "dia_ZC05"), q);
    }
    return Envolver("cana", ConverterCamposDaParte(c, {"safra_ZC02", "ref_ZC03"}) + dias
                                + ConverterCamposDaParte(c, {"qTotMes_ZC07", "qTotAnt_ZC08", "qTotGer_ZC09"})
                                + todos("DEDUC", "deduc")
                                + ConverterCamposDaParte(c, {"vFor_ZC13", "vTotDed_ZC14", "vLiqFor_ZC15"}));
}

QString TfdDS_pl006e::ConvPartM() { return ConverterCampoDaParte(letra(QLatin1Char('M')), "vTotTrib_M02"); }

// The taxes with ISSQN before PIS, the returned goods after them.
QString TfdDS_pl006e::itens(bool totalTributos, const std::function<QString()> &devolucao)
{
    return det(
        [this, totalTributos] {
            return (totalTributos ? ConvPartM() : QString()) + ConvPartN() + ConvPartO() + ConvPartP() + ConvPartU()
                   + ConvPartQ() + ConvPartR() + ConvPartS() + ConvPartT();
        },
        devolucao);
}

QString TfdDS_pl006e::referencias(const char *chave, const QStringList &nf, const QStringList &nfp, const char *cte,
                                  const QStringList &ecf)
{
    TXmlDataSetNFe *r = Parte("NREF");
    QString out;
    for (r->first(); !r->eof(); r->next()) {
        QString ref;
        if (!r->texto(QLatin1String(chave)).isEmpty())
            ref = ConverterCampoDaParte(r, QLatin1String(chave));
        if (ref.isEmpty())
            ref = Envolver("refNF", ConverterCamposDaParte(r, nf));
        if (ref.isEmpty())
            ref = Envolver("refNFP", ConverterCamposDaParte(r, nfp));
        if (ref.isEmpty())
            ref = ConverterCampoDaParte(r, QLatin1String(cte));
        if (ref.isEmpty())
            ref = Envolver("refECF", ConverterCamposDaParte(r, ecf));
        if (!ref.isEmpty())
            out += Sempre("NFref", ref);
    }
    return out;
}

namespace {

const QStringList kNfeIcmsSt = {"modBCST_N18", "pMVAST_N19", "pRedBCST_N20", "vBCST_N21", "pICMSST_N22", "vICMSST_N23"};

struct NfeGrupoCsosn
{
    const char *codigo;
    const char *elemento;
    QStringList campos;
};

const std::vector<NfeGrupoCsosn> &nfeGruposCsosn()
{
    static const std::vector<NfeGrupoCsosn> g = {
        {"101", "ICMSSN101", {"orig_N11", "CSOSN_N12a", "pCredSN_N29", "vCredICMSSN_N30"}},
        {"102", "ICMSSN102", {"orig_N11", "CSOSN_N12a"}},
        {"103", "ICMSSN102", {"orig_N11", "CSOSN_N12a"}},
        {"300", "ICMSSN102", {"orig_N11", "CSOSN_N12a"}},
        {"400", "ICMSSN102", {"orig_N11", "CSOSN_N12a"}},
        {"201", "ICMSSN201", QStringList{"orig_N11", "CSOSN_N12a"} + kNfeIcmsSt + QStringList{"pCredSN_N29", "vCredICMSSN_N30"}},
        {"202", "ICMSSN202", QStringList{"orig_N11", "CSOSN_N12a"} + kNfeIcmsSt},
        {"203", "ICMSSN202", QStringList{"orig_N11", "CSOSN_N12a"} + kNfeIcmsSt},
        {"500", "ICMSSN500", {"orig_N11", "CSOSN_N12a", "vBCSTRet_N26", "vICMSSTRet_N27"}},
        {"900", "ICMSSN900", QStringList{"orig_N11", "CSOSN_N12a", "modBC_N13", "vBC_N15", "pRedBC_N14", "pICMS_N16",
                                         "vICMS_N17"} + kNfeIcmsSt + QStringList{"pCredSN_N29", "vCredICMSSN_N30"}},
    };
    return g;
}

}  // namespace

QString TfdDS_pl006e::icmsPorTabela(const std::vector<GrupoIcms> &tabela)
{
    TXmlDataSetNFe *n = letra(QLatin1Char('N'));
    const QString cst = n->texto("CST_N12");
    QString out;
    for (const GrupoIcms &g : tabela) {
        if (cst != QLatin1String(g.codigo))
            continue;
        if (cst == QLatin1String("41")
            && !(n->texto("vBCSTRet_N26").isEmpty() && n->texto("vICMSSTRet_N27").isEmpty()
                 && n->texto("vBCSTDest_N31").isEmpty()))
            out = Sempre("ICMSST", ConverterCamposDaParte(n, {"orig_N11", "CST_N12", "vBCSTRet_N26", "vICMSSTRet_N27",
                                                              "vBCSTDest_N31", "vICMSSTDest_N32"}));
        else
            out = Sempre(QLatin1String(g.elemento), ConverterCamposDaParte(n, g.campos));
        break;
    }
    if ((cst == QLatin1String("10") || cst == QLatin1String("90")) && !n->texto("UFST_N24").isEmpty())
        out = Sempre("ICMSPart",
                     ConverterCamposDaParte(n, QStringList{"orig_N11", "CST_N12", "modBC_N13", "vBC_N15", "pRedBC_N14",
                                                           "pICMS_N16", "vICMS_N17"}
                                                   + kNfeIcmsSt + QStringList{"pBCOp_N25", "UFST_N24"}));
    const QString csosn = n->texto("CSOSN_N12a");
    for (const NfeGrupoCsosn &g : nfeGruposCsosn())
        if (csosn == QLatin1String(g.codigo)) {
            out = Sempre(QLatin1String(g.elemento), ConverterCamposDaParte(n, g.campos));
            break;
        }
    return Envolver("ICMS", out);
}

namespace {
const QStringList kNfePisCofins33 = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "49", "50",
                                     "51", "52", "53", "54", "55", "56", "60", "61", "62", "63", "64",
                                     "65", "66", "67", "70", "71", "72", "73", "74", "75", "98", "99"};
}

QString TfdDS_pl006g::ConvPartQ() { return pisCofins(QLatin1Char('Q'), QStringLiteral("PIS"), kNfePisCofins33, 9); }
QString TfdDS_pl006g::ConvPartS() { return pisCofins(QLatin1Char('S'), QStringLiteral("COFINS"), kNfePisCofins33, 9); }

}  // namespace cv::fiscal::nfe
