/*
 * Test values are kept as ordered pairs of dictionary id and text, and the two por functions write
 * them into the record that is current in a TfdNFeDataSets. The caller opens the document or item
 * first, writes the values and saves; registros does this for repeating parts. The header totals
 * are constants that fit one product line with the default taxes, and nothing here recalculates
 * them.
 */
#pragma once
// The values of a layout 3.10 NF-e filled field by field through the layout datasets: the
// header of one issuer and recipient with its totals, a product line and its default taxes.
#include "fiscaldocs/nfe/datasets/NFeDataSets.h"

#include <utility>
#include <vector>

namespace cv::test {

using Valores = std::vector<std::pair<const char *, QString>>;

inline void por(cv::fiscal::nfe::TfdNFeDataSets &c, const char *id, const QString &v)
{
    cv::fiscal::nfe::TfdXMLDataSetNFe::DefinirTexto(c.Campo(id), v);
}
inline void por(cv::fiscal::nfe::TfdNFeDataSets &c, const Valores &vs)
{
    // Pairs go in one by one, so of two pairs with the same id the later one stands; a list can
    // carry defaults first and overrides after them.
    for (const auto &[id, v] : vs)
        por(c, id, v);
}

// One record of a repeating part per entry, the last one saved.
inline void registros(cv::fiscal::nfe::TfdNFeDataSets &c, const char *parte, const std::vector<Valores> &lista)
{
    for (const Valores &r : lista) {
        // The record has to be opened before its values are written. Opening the next one closes
        // the one before, which is why the loop has no save of its own.
        c.documento().IncluirParte(QLatin1String(parte));
        por(c, r);
    }
    c.documento().SalvarParte(QLatin1String(parte));
}

inline const Valores kCabecalho = {
    {"versao_A02", "3.10"}, {"cUF_B02", "35"}, {"cNF_B03", "4567"}, {"natOp_B04", "VENDA"}, {"indPag_B05", "0"},
    {"mod_B06", "55"}, {"serie_B07", "1"}, {"nNF_B08", "123"}, {"dhEmi_B09", "2014-05-20T10:00:00-03:00"},
    {"tpNF_B11", "1"}, {"idDest_B11a", "2"}, {"cMunFG_B12", "3550308"}, {"tpImp_B21", "1"}, {"tpEmis_B22", "1"},
    {"tpAmb_B24", "2"}, {"finNFe_B25", "1"}, {"indFinal_B25a", "0"}, {"indPres_B25b", "9"}, {"procEmi_B26", "0"},
    {"verProc_B27", "Carrovelox 3.0"}, {"CNPJ_C02", "12345678000195"}, {"xNome_C03", "TRANSPORTES DE TESTE LTDA"},
    {"xLgr_C06", "RUA DAS FLORES"}, {"nro_C07", "100"}, {"xBairro_C09", "CENTRO"}, {"cMun_C10", "3550308"},
    {"xMun_C11", "SAO PAULO"}, {"UF_C12", "SP"}, {"CEP_C13", "01001000"}, {"cPais_C14", "1058"},
    {"xPais_C15", "BRASIL"}, {"IE_C17", "111111111111"}, {"CRT_C21", "3"}, {"CNPJ_E02", "11222333000181"},
    {"xNome_E04", "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"}, {"xLgr_E06", "AVENIDA BRASIL"},
    {"nro_E07", "200"}, {"xBairro_E09", "JARDIM"}, {"cMun_E10", "3304557"}, {"xMun_E11", "RIO DE JANEIRO"},
    {"UF_E12", "RJ"}, {"indIEDest_E16a", "9"}, {"vBC_W03", "150.00"}, {"vICMS_W04", "18.00"},
    {"vICMSDeson_W04a", "0.00"}, {"vBCST_W05", "0.00"}, {"vST_W06", "0.00"}, {"vProd_W07", "150.00"},
    {"vFrete_W08", "0.00"}, {"vSeg_W09", "0.00"}, {"vDesc_W10", "0.00"}, {"vII_W11", "0.00"}, {"vIPI_W12", "0.00"},
    {"vPIS_W13", "2.48"}, {"vCOFINS_W14", "11.40"}, {"vOutro_W15", "0.00"}, {"vNF_W16", "150.00"},
    {"modFrete_X02", "0"},
};

inline Valores produto(int n)
{
    // The code is padded to at least three digits, so item 7 gets 007. One unit at 150.00 gives
    // the 150.00 of vProd_I11, which is also the header's vProd_W07.
    return {{"nItem_H02", QString::number(n)}, {"cProd_I02", QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'))},
            {"xProd_I04", "PECA DE REPOSICAO"}, {"NCM_I05", "87089990"}, {"CFOP_I08", "6102"}, {"uCom_I09", "UN"},
            {"qCom_I10", "1.0000"}, {"vUnCom_I10a", "150.00"}, {"vProd_I11", "150.00"}, {"uTrib_I13", "UN"},
            {"qTrib_I14", "1.0000"}, {"vUnTrib_I14a", "150.00"}, {"indTot_I17b", "1"}};
}

inline const Valores kIcms00 = {{"orig_N11", "0"}, {"CST_N12", "00"}, {"modBC_N13", "3"}, {"vBC_N15", "150.00"},
                         {"pICMS_N16", "12.00"}, {"vICMS_N17", "18.00"}};
// 1.65 % of 150.00 is 2.475, written as 2.48, and 7.60 % is 11.40; the header repeats both in
// vPIS_W13 and vCOFINS_W14.
inline const Valores kPisCofins = {{"CST_Q06", "01"}, {"vBC_Q07", "150.00"}, {"pPIS_Q08", "1.65"}, {"vPIS_Q09", "2.48"},
                            {"CST_S06", "01"}, {"vBC_S07", "150.00"}, {"pCOFINS_S08", "7.60"},
                            {"vCOFINS_S11", "11.40"}};

}  // namespace cv::test
