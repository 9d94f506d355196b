// Bank 394, BMC: its boleto rules.
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

void registraBanco394()
{
    registraRegra({"394", "BMC", true, dv14, campoLivre320, textos320, TabelaDeEspecies::kSemEspecie});
}

}  // namespace cv::collection
