// Bank 275, Banco Real S.A.: its boleto rules.
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

// Registers bank 275 without CNAB files, its printed fields and its free field both starting from
// agency and account.
void registraBanco275()
{
    // Agency 4, account 7, its digit 1 and number 13 make the 25 digits.
    registraRegra({"275", "Banco Real S.A.", false, dv275,
                   [](T t) { return Digitos().ag(t, 4).conta(t, 7).dconta(t, 1).nn(t, 13).texto(); },
                   [](T t, QString &a, QString &n, QString &c) {
                       a = z(pAg(t), 4) + u'/' + z(pConta(t), 7) + u'-' + pDconta(t);
                       n = z(t.NossoNumero, 15) + u'-' + dv275(t);
                       c = z(t.Carteira, 1);
                   },
                   TabelaDeEspecies::kSemEspecie});
}

}  // namespace cv::collection
