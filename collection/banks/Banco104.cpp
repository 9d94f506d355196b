// Bank 104, Caixa Econ. Federal: its boleto rules and its CNAB 240 files.
#include "collection/banks/Arquivos240.h"
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

void registraBanco104()
{
    RegraDeBanco regra{"104", "Caixa Econ. Federal", true, dv10,
                   [](T t) { return nn(t, 10) + ag(t, 4) + ced(t, 11); }, textosCaixa(dv10), TabelaDeEspecies::A};
    regra.gerarRemessa = [](TbolCobranca &c, QStringList &linhas) {
        return gerarRemessaPorLayout(
            "104", c, linhas, [](TbolCobranca &k, QStringList &l) { return gerarRemessaCNAB240(kRemessa104, k, l); }, {});
    };
    regra.lerRetorno = [](TbolCobranca &c, const QStringList &linhas) {
        return lerRetornoPorTamanho(
            "104", c, linhas, [](TbolCobranca &k, const QStringList &l) { return lerRetornoCNAB240(kRetorno104, k, l); },
            {});
    };
    registraRegra(std::move(regra));
}

}  // namespace cv::collection
