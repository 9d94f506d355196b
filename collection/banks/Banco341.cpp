// Bank 341, Banco Itaú S.A.: its boleto rules.
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

void registraBanco341()
{
    registraRegra({"341", "Banco Itaú S.A.", true, dv341,
                   [](T t) {
                       const QString a = ag(t, 4), c = conta(t, 5);
                       return cart(t, 3) + nn(t, 8) + dv341(t) + a + c + Mod10(a + c) + "000";
                   },
                   [](T t, QString &a, QString &n, QString &c) {
                       a = z(pAg(t), 4) + u'/' + z(pConta(t), 5) + u'-' + pDconta(t);
                       n = z(t.Carteira, 3) + u'/' + z(t.NossoNumero, 8) + u'-' + dv341(t);
                       c = z(t.Carteira, 3);
                   },
                   TabelaDeEspecies::kSemEspecie});
}

}  // namespace cv::collection
