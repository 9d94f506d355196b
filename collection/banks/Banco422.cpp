// Bank 422, Banco Safra: its boleto rules.
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

// Registers a boleto rule without file layouts, whose free field takes 1 + 4 + 10 + 9 + 1 = 25
// positions between the fixed digits 7 and 2.
void registraBanco422()
{
    registraRegra({"422", "Banco Safra", false, dv8,
                   [](T t) { return Digitos().junta(u'7').ag(t, 4).cedEDigito(t, 10).nn(t, 9).junta(u'2').texto(); },
                   [](T t, QString &a, QString &n, QString &c) {
                       a = pAg(t) + u'/' + pConta(t);
                       // Nine digits, as in the free field.
                       n = z(t.NossoNumero, 9) + u'-' + dv8(t);
                       c = z(t.Carteira, 1);
                   },
                   TabelaDeEspecies::kSemEspecie});
}

}  // namespace cv::collection
