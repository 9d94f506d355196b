// Bank 038, BANESTADO: its boleto rules.
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

// Registers bank 038 without CNAB files, with one lambda for the free field and one for the
// printed fields; both take the check digit from dv11.
void registraBanco038()
{
    registraRegra({"038", "BANESTADO", false, dv11,
                   [](T t) {
                       // The widths add up to the 25 digits of the free field: 1+3+6+1+11+1+2.
                       return Digitos().junta(u'1').ag(t, 3).conta(t, 6).dconta(t, 1).nn(t, 11).z(dv11(t), 1).junta("00").texto();
                   },
                   [](T t, QString &a, QString &n, QString &c) {
                       a = z(pAg(t), 3) + u'/' + z(pConta(t), 6) + u'-' + pDconta(t);
                       n = z(t.NossoNumero, 11) + u'-' + dv11(t);
                       c = esq(t.Carteira, 3);
                   },
                   TabelaDeEspecies::kSemEspecie});
}

}  // namespace cv::collection
