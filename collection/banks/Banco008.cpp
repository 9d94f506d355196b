// Bank 008, Banco Santander: its boleto rules and its CNAB 240 return.
#include "collection/banks/Arquivos240.h"
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

void registraBanco008()
{
    RegraDeBanco regra{"008", "Banco Santander", true, dv7, campoLivre008, textos008, TabelaDeEspecies::kSemEspecie};
    regra.lerRetorno = [](TbolCobranca &c, const QStringList &linhas) {
        return lerRetornoPorTamanho(
            "008", c, linhas, [](TbolCobranca &k, const QStringList &l) { return lerRetornoCNAB240(kRetorno008, k, l); },
            {});
    };
    registraRegra(std::move(regra));
}

}  // namespace cv::collection
