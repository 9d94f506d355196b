// Bank 104, Caixa Econ. Federal: its boleto rules.
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

void registraBanco104()
{
    registraRegra({"104", "Caixa Econ. Federal", true, dv10,
                   [](T t) { return nn(t, 10) + ag(t, 4) + ced(t, 11); }, textosCaixa(dv10), TabelaDeEspecies::A});
}

}  // namespace cv::collection
