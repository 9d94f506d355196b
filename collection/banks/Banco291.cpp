// Bank 291, BCN: its boleto rules.
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

// Registers bank 291 with the check digit and free field routines that bank 033 uses too, so
// changing campoLivre033 affects both; the print differs, showing the account, not the cedente.
void registraBanco291()
{
    registraRegra({"291", "BCN", false, dv7, campoLivre033,
                   [](T t, QString &a, QString &n, QString &c) {
                       a = z(pAg(t), 3) + u'/' + z(pConta(t), 6) + u'-' + pDconta(t);
                       n = z(t.NossoNumero, 7) + u'-' + dv7(t);
                       c = esq(t.Carteira, 3);
                   },
                   TabelaDeEspecies::kSemEspecie});
}

}  // namespace cv::collection
