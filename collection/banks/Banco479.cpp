// Bank 479, Bank Boston: its boleto rules.
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

// Registers a boleto rule without file layouts: a free field of 9 + 15 + 1 = 25 positions ending
// in a fixed 9, and the printed texts.
void registraBanco479()
{
    registraRegra({"479", "Bank Boston", false, dv8, [](T t) { return Digitos().ced(t, 9).nn(t, 15).junta(u'9').texto(); },
                   [](T t, QString &a, QString &n, QString &c) {
                       a = pAg(t) + u'/' + pConta(t) + u'-' + pDconta(t);
                       n = z(t.NossoNumero, 14) + u'-' + dv8(t);
                       c = esq(t.Carteira, 3);
                   },
                   TabelaDeEspecies::kSemEspecie});
}

}  // namespace cv::collection
