// Bank 033, BANESPA: its boleto rules.
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

void registraBanco033()
{
    registraRegra({"033", "BANESPA", true, dv7, campoLivre033,
                   [](T t, QString &a, QString &n, QString &c) {
                       a = z(pAg(t), 3) + u'/' + z(pCed(t), 6) + u'-' + pDced(t);
                       n = z(t.NossoNumero, 7) + u'-' + dv7(t);
                       c = esq(t.Carteira, 3);
                   },
                   TabelaDeEspecies::kSemEspecie});
}

}  // namespace cv::collection
