// Bank 353, Banco Santander: its boleto rules.
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

void registraBanco353()
{
    registraRegra({"353", "Banco Santander", false, dv7, campoLivre008, textos008, TabelaDeEspecies::kSemEspecie});
}

}  // namespace cv::collection
