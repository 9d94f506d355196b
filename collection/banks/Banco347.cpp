// Bank 347, SUDAMERIS: its boleto rules.
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

void registraBanco347()
{
    registraRegra({"347", "SUDAMERIS", false, dv347,
                   [](T t) { return Digitos().ag(t, 3).ced(t, 8).nn(t, 9).junta("00000").texto(); }, textosCaixa(dv347),
                   TabelaDeEspecies::D,
                   // The reader names the remittance, as its users have always read it.
                   "Processamento de arquivo remessa não está disponível para o banco %1 - %2"});
}

}  // namespace cv::collection
