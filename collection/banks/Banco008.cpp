// Bank 008, Banco Santander: its boleto rules.
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

void registraBanco008()
{
    registraRegra({"008", "Banco Santander", true, dv7, campoLivre008, textos008, TabelaDeEspecies::kSemEspecie});
}

}  // namespace cv::collection
