// Bank 008, Banco Santander: its boleto rules and its CNAB 240 return.
#include "collection/banks/Arquivos240.h"
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

void registraBanco008()
{
    RegraDeBanco regra{"008", "Banco Santander", true, dv7, campoLivre008, textos008, TabelaDeEspecies::kSemEspecie};
    arquivosCNAB240(regra, nullptr, &kRetorno008);
    registraRegra(std::move(regra));
}

}  // namespace cv::collection
