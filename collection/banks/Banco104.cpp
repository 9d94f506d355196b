// Bank 104, Caixa Econ. Federal: its boleto rules and its CNAB 240 files.
#include "collection/banks/Arquivos240.h"
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

void registraBanco104()
{
    RegraDeBanco regra{"104", "Caixa Econ. Federal", true, dv10,
                   [](T t) { return nn(t, 10) + ag(t, 4) + ced(t, 11); }, textosCaixa(dv10), TabelaDeEspecies::A};
    arquivosCNAB240(regra, &kRemessa104, &kRetorno104);
    registraRegra(std::move(regra));
}

}  // namespace cv::collection
