// Bank 389, Banco Mercantil Brasil: its boleto rules.
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

void registraBanco389()
{
    registraRegra({"389", "Banco Mercantil Brasil", true, dv389,
                   [](T t) { return ag(t, 4) + nn(t, 10) + esq(dv389(t), 1) + ced(t, 9) + u'2'; },
                   [](T t, QString &a, QString &n, QString &c) {
                       a = z(pAg(t), 4) + " / " + z(pCed(t), 9);
                       n = z(t.NossoNumero, 10) + dv389(t);
                       c = esq(t.Carteira, 3);
                   },
                   TabelaDeEspecies::kSemEspecie});
}

}  // namespace cv::collection
