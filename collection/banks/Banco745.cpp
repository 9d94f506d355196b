// Bank 745, CITIBANK: its boleto rules.
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

void registraBanco745()
{
    registraRegra({"745", "CITIBANK", true, dv14, campoLivre320, textos320, TabelaDeEspecies::kSemEspecie});
}

}  // namespace cv::collection
