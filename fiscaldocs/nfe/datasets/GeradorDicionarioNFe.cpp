/*
 * Builds the XML dictionary of the NF-e datasets for one layout by matching the leaves of its
 * schema against tables of parts. The tables fix which schema paths each part gathers, its master
 * and the ids pinned for its fields; dicPartesDoLayout picks and caches the set for a layout.
 * dicMontar walks the schema once, hands its leaves to the parts, merges the leaves that share an
 * id or a tag, and lets DicOrdem settle the order of the fields. GerarDicionarioNFe and
 * CaminhosDosCamposNFe both start from that result, so ids, order and paths agree between them.
 */
#include "fiscaldocs/nfe/datasets/GeradorDicionarioNFe.h"

#include "fiscaldocs/cte_mdfe/PercursoDoEsquema.h"
#include "fiscaldocs/nfe/base/ExcecoesNFe.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace cv::fiscal::nfe {

using cv::xml::Node;

namespace {

// A part: its master, the schema paths it gathers, the paths below them that other parts
// take, and the layout ids pinned for its fields ("ctx/tag_id": only under a path segment
// ctx; a "!" after the id: filled by the writer, never required).
struct DicParte
{
    // The part's name is the XML element written for it, the key by which a layout's own table
    // replaces it, and a piece of every generated id, so renaming a part renames those ids. An
    // empty mestre makes it a top-level part with no handleMestre.
    const char *nome;
    const char *mestre;
    // Paths are relative to NFe/infNFe. The first pin that matches a leaf wins, so where a tag
    // occurs in several groups the pins need a ctx to tell them apart.
    QStringList caminhos, fora, ids;
};

// The parts alike in every layout, in dictionary order. A pin whose tag the layout lacks is not
// used, so one entry serves the three layouts (the 1.10 retirada has no CPF, 3.10's ISSQN no cSitTrib).
const std::vector<DicParte> &dicPartesComuns()
{
    // The order here is the order of the output for every layout. A part whose paths match no
    // leaf, or that has none, such as MANAGER, still comes out with its handle. When a part takes
    // over a branch below another's path, that branch must also be in the other's fora, or its
    // fields appear in both.
    static const std::vector<DicParte> p = {
        {"A", "", {"@"}, {}, {"versao_A02", "Id_A03!"}},
        {"B", "", {"ide"}, {"ide/NFref"},
         {"cUF_B02", "cNF_B03", "natOp_B04", "indPag_B05", "mod_B06", "serie_B07", "nNF_B08", "dhEmi_B09",
          "dhSaiEnt_B10", "tpNF_B11", "idDest_B11a", "cMunFG_B12", "tpImp_B21", "tpEmis_B22", "cDV_B23!",
          "tpAmb_B24", "finNFe_B25", "indFinal_B25a", "indPres_B25b", "procEmi_B26", "verProc_B27", "dhCont_B28",
          "xJust_B29"}},
        {"NREF", "B", {"ide/NFref"}, {},
         {"refNFe_BA02", "refNF/cUF_BA04", "refNF/AAMM_BA05", "refNF/CNPJ_BA06", "refNF/mod_BA07",
          "refNF/serie_BA08", "refNF/nNF_BA09", "refNFP/cUF_BA11", "refNFP/AAMM_BA12", "refNFP/CNPJ_BA13",
          "refNFP/CPF_BA14", "refNFP/IE_BA15", "refNFP/mod_BA16", "refNFP/serie_BA17", "refNFP/nNF_BA18",
          "refCTe_BA19", "refECF/mod_BA21", "refECF/nECF_BA22", "refECF/nCOO_BA23"}},
        {"C", "", {"emit"}, {},
         {"CNPJ_C02", "CPF_C02a", "xNome_C03", "xFant_C04", "xLgr_C06", "nro_C07", "xCpl_C08", "xBairro_C09",
          "cMun_C10", "xMun_C11", "UF_C12", "CEP_C13", "cPais_C14", "xPais_C15", "fone_C16", "IE_C17", "IEST_C18",
          "IM_C19", "CNAE_C20", "CRT_C21"}},
        {"D", "", {"avulsa"}, {}, {}},
        {"E", "", {"dest"}, {},
         {"CNPJ_E02", "CPF_E03", "idEstrangeiro_E03a", "xNome_E04", "xLgr_E06", "nro_E07", "xCpl_E08",
          "xBairro_E09", "cMun_E10", "xMun_E11", "UF_E12", "CEP_E13", "cPais_E14", "xPais_E15", "fone_E16",
          "indIEDest_E16a", "IE_E17", "ISUF_E18", "IM_E18a", "email_E19"}},
        {"F", "", {"retirada"}, {}, {"CNPJ_F02", "CPF_F02a"}},
        {"G", "", {"entrega"}, {}, {"CNPJ_G02", "CPF_G02a"}},
        {"AUTXML", "", {"autXML"}, {}, {}},
        {"H", "", {"det/@nItem"}, {}, {"nItem_H02"}},
        {"I", "H", {"det/prod"},
         {"det/prod/NVE", "det/prod/DI", "det/prod/detExport", "det/prod/veicProd", "det/prod/med", "det/prod/arma",
          "det/prod/comb", "det/prod/nRECOPI"},
         {"cProd_I02", "cEAN_I03", "xProd_I04", "NCM_I05", "EXTIPI_I06", "CFOP_I08", "uCom_I09", "qCom_I10",
          "vUnCom_I10a", "vProd_I11", "cEANTrib_I12", "uTrib_I13", "qTrib_I14", "vUnTrib_I14a", "vFrete_I15",
          "vSeg_I16", "vDesc_I17", "vOutro_I17a", "indTot_I17b", "xPed_I60", "nItemPed_I61", "nFCI_I70"}},
        {"NVE", "H", {"det/prod/NVE"}, {}, {"NVE_105a"}},
        {"DI", "H", {"det/prod/DI"}, {"det/prod/DI/adi"},
         {"tpViaTransp_I23a", "vAFRMM_I23b", "tpIntermedio_I23c", "CNPJ_I23d", "UFTerceiro_I23e"}},
        {"ADI", "DI", {"det/prod/DI/adi"}, {}, {"nDraw_I29a"}},
        {"DETEXPORT", "H", {"det/prod/detExport"}, {"det/prod/detExport/exportInd"},
         {"nDraw_I51"}},
        {"EXPORTIND", "DETEXPORT", {"det/prod/detExport/exportInd"}, {}, {"chNFe_I54"}},
        {"J", "H", {"det/prod/veicProd"}, {}, {"tpOp_J02"}},
        {"K", "H", {"det/prod/med"}, {}, {}},
        {"L", "H", {"det/prod/arma"}, {}, {}},
        {"L1", "H", {"det/prod/comb"}, {},
         {"cProdANP_LA02", "pMixGN_LA03", "CODIF_LA04", "qTemp_LA05", "UFCons_LA06", "qBCProd_LA08",
          "vAliqProd_LA09", "vCIDE_LA10"}},
        {"L2", "H", {"det/prod/nRECOPI"}, {}, {"nRECOPI_LB01"}},
        {"M", "H", {"det/imposto/vTotTrib"}, {}, {"vTotTrib_M02"}},
        {"N", "H", {"det/imposto/ICMS"}, {},
         {"orig_N11", "CST_N12", "CSOSN_N12a", "modBC_N13", "pRedBC_N14", "vBC_N15", "pICMS_N16", "vICMSOp_N16a",
          "pDif_N16b", "vICMSDif_N16c", "vICMS_N17", "modBCST_N18", "pMVAST_N19", "pRedBCST_N20", "vBCST_N21",
          "pICMSST_N22", "vICMSST_N23", "UFST_N24", "pBCOp_N25", "vBCSTRet_N26", "vICMSSTRet_N27",
          "vICMSDeson_N27a", "motDesICMS_N28", "pCredSN_N29", "vCredICMSSN_N30", "vBCSTDest_N31",
          "vICMSSTDest_N32"}},
        {"O", "H", {"det/imposto/IPI"}, {},
         {"clEnq_O02", "CNPJProd_O03", "cSelo_O04", "qSelo_O05", "cEnq_O06", "CST_O09", "vBC_O10", "qUnid_O11",
          "vUnid_O12", "pIPI_O13", "vIPI_O14"}},
        {"P", "H", {"det/imposto/II"}, {}, {"vBC_P02", "vDespAdu_P03", "vII_P04", "vIOF_P05"}},
        {"Q", "H", {"det/imposto/PIS"}, {},
         {"CST_Q06", "vBC_Q07", "pPIS_Q08", "vPIS_Q09", "qBCProd_Q10", "vAliqProd_Q11"}},
        {"R", "H", {"det/imposto/PISST"}, {}, {}},
        {"S", "H", {"det/imposto/COFINS"}, {},
         {"CST_S06", "vBC_S07", "pCOFINS_S08", "qBCProd_S09", "vAliqProd_S10", "vCOFINS_S11"}},
        {"T", "H", {"det/imposto/COFINSST"}, {}, {}},
        {"U", "H", {"det/imposto/ISSQN"}, {},
         {"vBC_U02", "vAliq_U03", "vISSQN_U04", "cMunFG_U05", "cListServ_U06", "vDeducao_U07", "vOutro_U08",
          "vDescIncond_U09", "vDescCond_U10", "vISSRet_U11", "cSitTrib_U07"}},
        {"UB", "H", {"det/impostoDevol"}, {}, {"pDevol_UA02", "vIPIDevol_UA04"}},
        {"V", "H", {"det/infAdProd"}, {}, {"infAdProd_V01"}},
        {"W", "", {"total"}, {},
         {"ICMSTot/vBC_W03", "ICMSTot/vICMS_W04", "vICMSDeson_W04a", "vBCST_W05", "vST_W06", "vProd_W07",
          "vFrete_W08", "vSeg_W09", "vDesc_W10", "vII_W11", "vIPI_W12", "ICMSTot/vPIS_W13", "ICMSTot/vCOFINS_W14",
          "ICMSTot/vOutro_W15", "vNF_W16", "vTotTrib_W16a", "vServ_W18", "ISSQNtot/vBC_W19", "vISS_W20",
          "ISSQNtot/vPIS_W21", "ISSQNtot/vCOFINS_W22", "dCompet_W22a", "vDeducao_W22b", "ISSQNtot/vOutro_W22c",
          "vDescIncond_W22d", "vDescCond_W22e", "vISSRet_W22f", "cRegTrib_W22g", "vRetPIS_W24", "vRetCOFINS_W25",
          "vRetCSLL_W26", "vBCIRRF_W27", "vIRRF_W28", "vBCRetPrev_W29", "vRetPrev_W30"}},
        {"X", "", {"transp"}, {"transp/reboque", "transp/vol"},
         {"modFrete_X02", "transporta/CNPJ_X04", "transporta/CPF_X05", "xNome_X06", "transporta/IE_X07",
          "xEnder_X08", "transporta/xMun_X09", "transporta/UF_X10", "vServ_X12", "vBCRet_X13", "pICMSRet_X14",
          "vICMSRet_X15", "CFOP_X16", "cMunFG_X17", "placa_X19", "veicTransp/UF_X20", "RNTC_X21", "vagao_X25a",
          "balsa_X25b"}},
        {"REBOQUE", "X", {"transp/reboque"}, {}, {}},
        {"VOL", "X", {"transp/vol"}, {"transp/vol/lacres"}, {}},
        {"LACRE", "VOL", {"transp/vol/lacres"}, {}, {}},
        {"Y", "", {"cobr/fat"}, {}, {"nFat_Y03", "vOrig_Y04", "vDesc_Y05", "vLiq_Y06"}},
        {"DUP", "Y", {"cobr/dup"}, {}, {"nDup_Y08", "dVenc_Y09", "vDup_Y10"}},
        {"Z", "", {"infAdic", "exporta", "compra"}, {"infAdic/obsCont", "infAdic/obsFisco", "infAdic/procRef"},
         {"infAdFisco_Z02", "infCpl_Z03", "UFSaidaPais_ZA02", "xLocExporta_ZA03", "xLocDespacho_ZA04",
          "UFEmbarq_ZA02", "xLocEmbarq_ZA03", "xNEmp_ZB02", "compra/xPed_ZB03", "xCont_ZB04"}},
        {"OBSCONT", "Z", {"infAdic/obsCont"}, {}, {"xCampo_Z05", "xTexto_Z06"}},
        {"OBSFISCO", "Z", {"infAdic/obsFisco"}, {}, {"xCampo_Z08", "xTexto_Z09"}},
        {"PROCREF", "Z", {"infAdic/procRef"}, {}, {}},
        {"CANA", "", {"cana"}, {"cana/forDia", "cana/deduc"},
         {"safra_ZC02", "ref_ZC03", "qTotMes_ZC07", "qTotAnt_ZC08", "qTotGer_ZC09", "vFor_ZC13", "vTotDed_ZC14",
          "vLiqFor_ZC15"}},
        {"FORDIA", "CANA", {"cana/forDia"}, {}, {"dia_ZC05", "qtde_ZC06"}},
        {"DEDUC", "CANA", {"cana/deduc"}, {}, {}},
        {"MANAGER", "", {}, {}, {}},
    };
    return p;
}

// What a layout names its own way: identification, references, product and fuel, which share
// their tags between layouts under other ids.
const std::vector<DicParte> &dicPartes200()
{
    // These entries replace the common ones of the same name entirely, paths and exclusions
    // included. One whose name is absent from dicPartesComuns would not be used, because the merge
    // goes through the common table.
    static const std::vector<DicParte> p = {
        {"B", "", {"ide"}, {"ide/NFref"},
         {"cUF_B02", "cNF_B03", "natOp_B04", "indPag_B05", "mod_B06", "serie_B07", "nNF_B08", "dEmi_B09",
          "dSaiEnt_B10", "hSaiEnt_B10a", "tpNF_B11", "cMunFG_B12", "tpImp_B21", "tpEmis_B22", "cDV_B23!",
          "tpAmb_B24", "finNFe_B25", "procEmi_B26", "verProc_B27", "dhCont_B28", "xJust_B29"}},
        {"NREF", "B", {"ide/NFref"}, {},
         {"refNFe_B13", "refNF/cUF_B15", "refNF/AAMM_B16", "refNF/CNPJ_B17", "refNF/mod_B18", "refNF/serie_B19",
          "refNF/nNF_B20", "refNFP/cUF_B20b", "refNFP/AAMM_B20c", "refNFP/CNPJ_B20d", "refNFP/CPF_B20e",
          "refNFP/IE_B20f", "refNFP/mod_B20g", "refNFP/serie_B20h", "refNFP/nNF_B20ha", "refCTe_B20i",
          "refECF/mod_B20k", "refECF/nECF_B20l", "refECF/nCOO_B20m"}},
        {"I", "H", {"det/prod"},
         {"det/prod/DI", "det/prod/veicProd", "det/prod/med", "det/prod/arma", "det/prod/comb"},
         {"cProd_I02", "cEAN_I03", "xProd_I04", "NCM_I05", "EXTIPI_I06", "CFOP_I08", "uCom_I09", "qCom_I10",
          "vUnCom_I10a", "vProd_I11", "cEANTrib_I12", "uTrib_I13", "qTrib_I14", "vUnTrib_I14a", "vFrete_I15",
          "vSeg_I16", "vDesc_I17", "vOutro_I17a", "indTot_I17b", "xPed_I30", "nItemPed_I31", "nFCI_I70"}},
        {"L1", "H", {"det/prod/comb"}, {},
         {"cProdANP_L102", "CODIF_L103", "qTemp_L104", "UFCons_L120", "qBCProd_L106", "vAliqProd_L107",
          "vCIDE_L108"}},
    };
    return p;
}

const std::vector<DicParte> &dicPartes110()
{
    // The NREF pins carry no ctx, so they match their tag at any depth below ide/NFref. In L1 the
    // ICMSComb prefix limits vICMS and vICMSST to that group.
    static const std::vector<DicParte> p = {
        {"B", "", {"ide"}, {"ide/NFref"},
         {"cUF_B02", "cNF_B03", "natOp_B04", "indPag_B05", "mod_B06", "serie_B07", "nNF_B08", "dEmi_B09",
          "dSaiEnt_B10", "tpNF_B11", "cMunFG_B12", "tpImp_B21", "tpEmis_B22", "cDV_B23!", "tpAmb_B24",
          "finNFe_B25", "procEmi_B26", "verProc_B27"}},
        {"NREF", "B", {"ide/NFref"}, {},
         {"refNFe_B13", "cUF_B15", "AAMM_B16", "CNPJ_B17", "mod_B18", "serie_B19", "nNF_B20"}},
        {"I", "H", {"det/prod"},
         {"det/prod/DI", "det/prod/veicProd", "det/prod/med", "det/prod/arma", "det/prod/comb"},
         {"cProd_I02", "cEAN_I03", "xProd_I04", "NCM_I05", "EXTIPI_I06", "CFOP_I08", "uCom_I09",
          "qCom_I10", "vUnCom_I10a", "vProd_I11", "cEANTrib_I12", "uTrib_I13", "qTrib_I14", "vUnTrib_I14a",
          "vFrete_I15", "vSeg_I16", "vDesc_I17"}},
        {"L1", "H", {"det/prod/comb"}, {},
         {"cProdANP_L102", "CODIF_L103", "qTemp_L104", "qBCProd_L106", "vAliqProd_L107", "vCIDE_L108",
          "vBCICMS_L110", "ICMSComb/vICMS_L111", "vBCICMSST_L112", "ICMSComb/vICMSST_L113", "vBCICMSSTDest_L115",
          "vICMSSTDest_L116", "vBCICMSSTCons_L118", "vICMSSTCons_L119", "UFCons_L120"}},
    };
    return p;
}

struct DicLayout
{
    QStringList partes;
    const std::vector<DicParte> *proprias;
};

// The parts of each layout, in order: 2.00 adds sugar cane, 3.10 the authorised readers, NVE,
// export details, RECOPI and returned goods.
const std::vector<DicParte> &dicPartesDoLayout(const QString &versao)
{
    // Parts left out of 1.10 alone; the next list is left out of both 1.10 and 2.00. A new part in
    // the common table goes to all three layouts unless it is named in one of these lists.
    static const QStringList mais200 = {"CANA", "FORDIA", "DEDUC"};
    static const QStringList so310 = {"AUTXML", "NVE", "DETEXPORT", "EXPORTIND", "L2", "UB"};
    // Built once per layout and kept for the life of the program. DicParteFeita keeps pointers
    // into these vectors, which stay valid because a std::map does not move its elements when
    // others are added.
    static std::map<QString, std::vector<DicParte>> feitos;
    auto i = feitos.find(versao);
    if (i != feitos.end())
        return i->second;
    // Null stands for 3.10, which uses the common table as it is. An unknown layout throws before
    // anything is cached.
    const std::vector<DicParte> *proprias = nullptr;
    if (versao == QLatin1String("1.10"))
        proprias = &dicPartes110();
    else if (versao == QLatin1String("2.00"))
        proprias = &dicPartes200();
    else if (versao != QLatin1String("3.10"))
        throw EfdNFeVersaoEsquemaException(QStringLiteral("Layout %1 sem dicionário").arg(versao));
    std::vector<DicParte> out;
    for (const DicParte &c : dicPartesComuns()) {
        const QString nome = QLatin1String(c.nome);
        if ((proprias && so310.contains(nome)) || (versao == QLatin1String("1.10") && mais200.contains(nome)))
            continue;
        // The replacement takes the place of the common entry, so a layout's own parts follow the
        // order of the common table, not of their own.
        const DicParte *escolhida = &c;
        if (proprias)
            for (const DicParte &x : *proprias)
                if (nome == QLatin1String(x.nome))
                    escolhida = &x;
        out.push_back(*escolhida);
    }
    return feitos.emplace(versao, std::move(out)).first->second;
}

// The slash keeps whole segments apart: det/imposto/PIS takes det/imposto/PIS/PISAliq/vPIS but not
// det/imposto/PISST/vPIS. The root "@" takes only the attributes of infNFe itself, since
// det/@nItem does not start with the at sign.
bool dicDentro(const QString &caminho, const QString &raiz)
{
    if (raiz == QLatin1String("@"))
        return caminho.startsWith(QLatin1Char('@'));
    return caminho == raiz || caminho.startsWith(raiz + QLatin1Char('/'));
}

// The rule handed to the schema walk: element names stay as the schema writes them, and entering
// or leaving a group keeps no state, because the ids are assigned later in dicMontar.
class DicRegraNFe : public RegraDeNumeracao
{
public:
    // Comparing the end of the reference also covers a name with a namespace prefix, such as
    // ds:Signature.
    bool pulaReferencia(const QString &ref, const QString &) override { return ref.endsWith(QLatin1String("Signature")); }
    void entra(const QString &, bool) override {}
    QString nomeDe(const QString &nome) override { return nome; }
    void sai() override {}
};

struct DicFacetas
{
    // 0 means that no length facet was found, and an empty valores that the type has no
    // enumeration.
    int tamanho = 0;
    QStringList valores;
    bool aceitaVazio = false;   // a pattern that matches the empty text
};

// Length and enumeration facets, following the restriction bases through the named types.
DicFacetas dicFacetas(const DefinicoesDoEsquema &defs, Node tipo)
{
    DicFacetas f;
    // Each turn reads one restriction and moves to its base type. The limit of ten levels ends the
    // loop even if types refer to each other in a circle.
    for (int guarda = 0; !tipo.isNull() && guarda < 10; ++guarda) {
        Node restr;
        for (const Node &c : tipo.childElements())
            if (c.localName() == QLatin1String("restriction"))
                restr = c;
        if (restr.isNull())
            break;
        for (const Node &c : restr.childElements()) {
            const QString k = c.localName(), v = c.attribute(QStringLiteral("value"));
            // Only the first length found is kept, so the most derived type wins over its bases:
            // 14 on the type itself stands even if its base allows 60.
            if ((k == QLatin1String("maxLength") || k == QLatin1String("length")) && f.tamanho == 0)
                f.tamanho = v.toInt();
            else if (k == QLatin1String("enumeration") && f.valores.isEmpty())
                f.valores << v;
            else if (k == QLatin1String("enumeration") && !f.valores.isEmpty() && !f.valores.contains(v))
                f.valores << v;
            else if (k == QLatin1String("pattern")
                     && QRegularExpression(QRegularExpression::anchoredPattern(v)).match(QString()).hasMatch())
                f.aceitaVazio = true;
        }
        const QString base = restr.attribute(QStringLiteral("base"));
        // The values of the nearest enumerated level are the whole list: a base may allow more
        // than the restriction does, so going on would bring back values it removed. A base in the
        // xs: namespace is a built-in type with no definition to follow.
        if (!f.valores.isEmpty() || base.startsWith(QLatin1String("xs:")))
            break;
        tipo = defs.tipo(base);
    }
    return f;
}

struct DicCampo
{
    // The path is that of the first leaf met. Leaves merged into the field later do not change it.
    QString id, caminho;
    // nosso marks an id generated here instead of pinned in the tables, and vazia a field that is
    // written even without content.
    bool atributo = false, obrigatorio = true, nosso = false, doEscritor = false, vazia = false;
    int tamanho = 0;
    QStringList valores;
    bool livre = false;   // an occurrence without allowed values
};

QString dicEscapar(const QString &t)
{
    QString s = t;
    // The ampersand must go first, or it would escape again the ones that begin the entities
    // written by the other replacements.
    s.replace(QLatin1Char('&'), QLatin1String("&amp;")).replace(QLatin1Char('"'), QLatin1String("&quot;"));
    s.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    return s;
}

// The fields of a part in an order that keeps, within every group of the schema, the order of
// its elements: one order for the alternatives of a choice, the earlier one winning a conflict
// (ICMS20's pRedBC before vBC over ICMS90's vBC before pRedBC). Ties go to the field met first.
class DicOrdem
{
public:
    // Records that field a comes before field b. The edge is dropped when there is no previous
    // field, when both are the same, or when b already leads to a, which would close a circle.
    // This keeps the graph free of cycles, and ordenar depends on that.
    void depois(int a, int b)
    {
        if (a < 0 || a == b || alcanca(b, a))
            return;
        m_arestas.emplace_back(a, b);
    }
    // Repeatedly takes the lowest index that waits for no other field. Say 0, 1, 2 are met in that
    // order, and a second group then gives 0, 1, 3, 2: field 2 now waits for 3 as well, so the
    // result is 0, 1, 3, 2. n must exceed every index used in the edges.
    std::vector<int> ordenar(int n) const
    {
        std::vector<int> entradas(size_t(n), 0), out;
        // The same edge may be recorded several times. It is counted as often here as it is taken
        // off below, so the counts still reach zero.
        for (const auto &[a, b] : m_arestas)
            ++entradas[size_t(b)];
        std::vector<bool> feito(size_t(n), false);
        for (int k = 0; k < n; ++k) {
            int escolhido = -1;
            for (int i = 0; i < n && escolhido < 0; ++i)
                if (!feito[size_t(i)] && entradas[size_t(i)] == 0)
                    escolhido = i;
            // With no cycle there is always a field that waits for nothing, so escolhido is not -1
            // here.
            feito[size_t(escolhido)] = true;
            out.push_back(escolhido);
            for (const auto &[a, b] : m_arestas)
                if (a == escolhido)
                    --entradas[size_t(b)];
        }
        return out;
    }

private:
    // Depth-first search along the edges with its own stack; a field reaches itself.
    bool alcanca(int de, int para) const
    {
        std::vector<int> pilha = {de};
        std::vector<int> vistos;
        while (!pilha.empty()) {
            const int x = pilha.back();
            pilha.pop_back();
            if (x == para)
                return true;
            // Groups that share fields leave several routes to the same field; without this check
            // each route would be followed again in full.
            if (std::find(vistos.begin(), vistos.end(), x) != vistos.end())
                continue;
            vistos.push_back(x);
            for (const auto &[a, b] : m_arestas)
                if (a == x)
                    pilha.push_back(b);
        }
        return false;
    }
    std::vector<std::pair<int, int>> m_arestas;
};

struct DicParteFeita
{
    // Points into the table cached by dicPartesDoLayout and is not owned here.
    const DicParte *def;
    std::vector<DicCampo> campos;
};

std::vector<DicParteFeita> dicMontar(const QString &pastaEsquemas, const QString &versao)
{
    // Comes first so that an unknown layout fails before any schema is opened.
    const std::vector<DicParte> &tabela = dicPartesDoLayout(versao);
    DefinicoesDoEsquema defs(pastaEsquemas, QStringLiteral("nfe_v%1.xsd").arg(versao), false,
                             [](const QString &m) { throw EfdNFeException(m); });
    DicRegraNFe regra;
    // One walk serves all the parts: its leaves stay in walk.folhas, and each part filters them
    // below.
    PercursoDoEsquema walk(defs, regra);
    walk.percorrer(QStringLiteral("NFe"));
    const QString raiz = QStringLiteral("NFe/infNFe/");

    std::vector<DicParteFeita> out;
    for (const DicParte &p : tabela) {
        DicParteFeita feita{&p, {}};
        // Counts every new field of the part, pinned ones too, and supplies the number in
        // generated ids. A new element early in a group therefore shifts the generated ids after
        // it.
        int posicao = 0;
        // Each field after the one met before it, unless that contradicts an earlier group.
        DicOrdem ordem;
        // Index of the field met just before in this part, -1 at its start. It also carries over
        // from one group to the next.
        int anterior = -1;
        for (const PercursoDoEsquema::Folha &folha : walk.folhas) {
            if (!folha.caminho.startsWith(raiz))
                continue;
            QString rel = folha.caminho.mid(raiz.size());
            // A leaf belongs to the part when it lies under at least one of its caminhos and under
            // none of its fora. The same leaf is tested against every part, so nothing here stops
            // two parts from taking it.
            bool dentro = false;
            for (const QString &c : p.caminhos)
                dentro = dentro || dicDentro(rel, c);
            for (const QString &f : p.fora)
                dentro = dentro && !dicDentro(rel, f);
            if (!dentro)
                continue;
            // The last segment without its at sign: det/@nItem gives nItem.
            const QString tag = rel.section(QLatin1Char('/'), -1).remove(QLatin1Char('@'));
            const QStringList segmentos = rel.split(QLatin1Char('/'));
            QString id;
            bool doEscritor = false;
            // For ide/NFref/refNFP/cUF the pin refNFP/cUF_BA11 splits into ctx refNFP and id
            // cUF_BA11, and the text before the underscore equals the tag. The pin refNF/cUF_BA04
            // does not match, because ctx is compared with whole segments.
            for (QString pin : p.ids) {
                const bool exc = pin.endsWith(QLatin1Char('!'));
                if (exc)
                    pin.chop(1);
                const QString ctx = pin.contains(QLatin1Char('/')) ? pin.section(QLatin1Char('/'), 0, 0) : QString();
                const QString pid = pin.section(QLatin1Char('/'), -1);
                if (pid.section(QLatin1Char('_'), 0, 0) == tag && (ctx.isEmpty() || segmentos.contains(ctx))) {
                    id = pid;
                    doEscritor = exc;
                    break;
                }
            }
            const DicFacetas fac = dicFacetas(defs, folha.tipo);
            // A pinned leaf joins the field with the same id, an unpinned one the generated field
            // with the same last segment. So vBC, repeated in the alternatives of ICMS, becomes
            // the single vBC_N15. The pointer is good only until the next push_back, and it is not
            // used after that.
            DicCampo *existente = nullptr;
            for (DicCampo &c : feita.campos)
                if (!id.isEmpty() && c.id == id)
                    existente = &c;
                else if (id.isEmpty() && c.nosso && c.caminho.section(QLatin1Char('/'), -1) == rel.section(QLatin1Char('/'), -1)
                         && c.id.section(QLatin1Char('_'), 0, 0) == tag)
                    existente = &c;
            if (existente) {
                const int indice = int(existente - feita.campos.data());
                // A repeated field still adds its place in this group, which is how a later
                // alternative can put a new field between two known ones.
                ordem.depois(anterior, indice);
                anterior = indice;
                // Alternatives of one field: any value of any of them, the largest size.
                existente->obrigatorio = existente->obrigatorio && folha.obrigatoria;
                // A size of 0 means no known limit, so it wins over any number and then stays: 14
                // with 15 gives 15, 14 with 0 gives 0.
                existente->tamanho = (existente->tamanho == 0 || fac.tamanho == 0) ? 0 : qMax(existente->tamanho, fac.tamanho);
                // One occurrence without a list is enough to leave the enum out of the output,
                // whatever the others allow.
                if (fac.valores.isEmpty())
                    existente->livre = true;
                for (const QString &v : fac.valores)
                    if (!existente->valores.contains(v))
                        existente->valores << v;
                continue;
            }
            ++posicao;
            DicCampo c;
            c.caminho = rel;
            c.atributo = folha.atributo;
            // A required element whose type takes the empty text is written even when empty.
            c.vazia = folha.obrigatoria && fac.aceitaVazio;
            // A field can be required only if the schema demands it, the writer does not fill it,
            // and its type refuses the empty text.
            c.obrigatorio = folha.obrigatoria && !doEscritor && !fac.aceitaVazio;
            c.doEscritor = doEscritor;
            c.tamanho = fac.tamanho;
            c.valores = fac.valores;
            c.livre = fac.valores.isEmpty();
            c.nosso = id.isEmpty();
            // The third new field of part D with tag UF would become UF_D03. Numbers above 99
            // simply take three digits.
            c.id = c.nosso ? tag + QLatin1Char('_') + QLatin1String(p.nome) + QString::number(posicao).rightJustified(2, QLatin1Char('0'))
                           : id;
            feita.campos.push_back(c);
            ordem.depois(anterior, int(feita.campos.size()) - 1);
            anterior = int(feita.campos.size()) - 1;
        }
        // Sorting comes after the ids are given, so the numbers in generated ids follow the order
        // of meeting and may not rise in the output.
        std::vector<DicCampo> ordenados;
        for (int i : ordem.ordenar(int(feita.campos.size())))
            ordenados.push_back(feita.campos[size_t(i)]);
        feita.campos = std::move(ordenados);
        out.push_back(std::move(feita));
    }
    return out;
}

}  // namespace

QStringList VersoesDoDicionarioNFe() { return {QStringLiteral("1.10"), QStringLiteral("2.00"), QStringLiteral("3.10")}; }

// The schema folders of each layout; 2.00 has two. Any value other than 1.10 and 2.00 answers the
// 3.10 folder, without the error that dicPartesDoLayout raises.
QStringList PastasDoDicionarioNFe(const QString &versao)
{
    if (versao == QLatin1String("1.10"))
        return {QStringLiteral("vm30")};
    if (versao == QLatin1String("2.00"))
        return {QStringLiteral("vm40"), QStringLiteral("vm50")};
    return {QStringLiteral("vm50a")};
}

// pastaEsquemas must hold the nfe_v file of the layout, such as nfe_v3.10.xsd. A failure reaches
// the caller as an exception, so no partial text is returned.
QString GerarDicionarioNFe(const QString &pastaEsquemas, const QString &versao)
{
    const std::vector<DicParteFeita> partes = dicMontar(pastaEsquemas, versao);
    QString x = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<!-- Written by cv_gerar_dicionario_nfe from the official schemas of layout %1; "
                               "rec=\"gerado\" marks an id of ours. -->\n<NFeDataSets versao=\"%1\">\n")
                    .arg(versao);
    for (const DicParteFeita &p : partes) {
        x += QStringLiteral("  <%1>\n    <campos>\n      <campo nome=\"handle\" tamanho=\"10\"/>\n").arg(QLatin1String(p.def->nome));
        // A detail part gets a handleMestre field here and, after its fields, the link that ties
        // it to the handle of its master.
        const bool detalhe = *p.def->mestre != '\0';
        if (detalhe)
            x += QStringLiteral("      <campo nome=\"handleMestre\" tamanho=\"10\"/>\n");
        for (const DicCampo &c : p.campos) {
            x += QStringLiteral("      <campo nome=\"%1\" tamanho=\"%2\"").arg(c.id).arg(c.tamanho);
            if (c.obrigatorio)
                x += QStringLiteral(" requerido=\"s\"");
            if (c.vazia)
                x += QStringLiteral(" tagvazia=\"s\"");
            x += QStringLiteral(" visible=\"s\" tpnode=\"%1\"").arg(c.atributo ? QStringLiteral("atributo") : QStringLiteral("elemento"));
            if (!c.livre && !c.valores.isEmpty()) {
                QStringList vs;
                // Commas separate the values, so one that contains a comma or a space goes between
                // quotes: 1 and "a, b" stay two values. dicEscapar then turns those quotes into
                // entities, or they would end the attribute.
                for (const QString &v : c.valores)
                    vs << (v.contains(QLatin1Char(' ')) || v.contains(QLatin1Char(',')) ? QLatin1Char('"') + v + QLatin1Char('"') : v);
                x += QStringLiteral(" enum=\"%1\"").arg(dicEscapar(vs.join(QLatin1Char(','))));
            }
            x += QStringLiteral(" display=\"%1\"").arg(dicEscapar(c.caminho));
            if (c.nosso)
                x += QStringLiteral(" rec=\"gerado\"");
            x += QStringLiteral("/>\n");
        }
        x += QStringLiteral("    </campos>\n");
        if (detalhe)
            x += QStringLiteral("    <mestre mastersource=\"%1\" masterfield=\"handle\" keyfield=\"handleMestre\"/>\n")
                     .arg(QLatin1String(p.def->mestre));
        else
            x += QStringLiteral("    <mestre/>\n");
        x += QStringLiteral("  </%1>\n").arg(QLatin1String(p.def->nome));
    }
    return x + QStringLiteral("</NFeDataSets>\n");
}

// One line per field as part:id=path, for example I:cProd_I02=det/prod/cProd. A merged field
// appears once, with its first path, and the schema is read again on each call.
QStringList CaminhosDosCamposNFe(const QString &pastaEsquemas, const QString &versao)
{
    QStringList out;
    for (const DicParteFeita &p : dicMontar(pastaEsquemas, versao))
        for (const DicCampo &c : p.campos)
            out << QStringLiteral("%1:%2=%3").arg(QLatin1String(p.def->nome), c.id, c.caminho);
    return out;
}

}  // namespace cv::fiscal::nfe
