// Bank 356, Banco Real ABN AMRO: its boleto rules.
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

void registraBanco356()
{
    registraRegra({"356", "Banco Real ABN AMRO", true, dv275,
                   [](T t) { return ag(t, 4) + conta(t, 7) + z(dv275(t), 1) + nn(t, 13); },
                   [](T t, QString &a, QString &n, QString &c) {
                       a = z(pAg(t), 4) + u'/' + z(pConta(t), 7) + u'-' + dv275(t);
                       n = z(t.NossoNumero, 15);
                       c = z(t.Carteira, 2);
                   },
                   TabelaDeEspecies::RC});
}

}  // namespace cv::collection
