// Bank 320, BICBANCO: its boleto rules.
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

void registraBanco320()
{
    registraRegra({"320", "BICBANCO", true, dv14, campoLivre320, textos320, TabelaDeEspecies::kSemEspecie});
}

}  // namespace cv::collection
