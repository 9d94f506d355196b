// Bank 453, Banco RURAL S.A: its boleto rules.
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

void registraBanco453()
{
    registraRegra({"453", "Banco RURAL S.A", true, dv151,
                   [](T t) { return ag(t, 4) + conta(t, 9) + dconta(t, 1) + nn(t, 7) + dv151(t) + "000"; },
                   [](T t, QString &a, QString &n, QString &c) {
                       a = z(pAg(t), 4) + u'.' + z(pCed(t), 7) + u'.' + pDced(t);
                       n = z(t.NossoNumero, 7) + u'.' + dv151(t);
                       c = esq(t.Carteira, 2);
                   },
                   TabelaDeEspecies::A});
}

}  // namespace cv::collection
