// Bank 244, Banco Cidade: its boleto rules.
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

void registraBanco244()
{
    registraRegra({"244", "Banco Cidade", false, dv244,
                   [](T t) {
                       const QString carteira = cart(t, 2);
                       const QString fim = carteira == QLatin1String("80")
                                               ? num("SeuNumero", t.SeuNumero, 13)
                                               : nn(t, 9) + z(dv244(t), 1) + "000";
                       return ag(t, 3) + ced(t, 6) + num("DigitoCodigoCedente", pDced(t), 1) + carteira + fim;
                   },
                   textosCaixa(dv244), TabelaDeEspecies::C});
}

}  // namespace cv::collection
