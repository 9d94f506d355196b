// Bank 021, BANESTES: its boleto rules.
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

// Registers bank 021 without CNAB files: one lambda builds the free field of the barcode, the
// other the printed agency, number and portfolio.
void registraBanco021()
{
    registraRegra({"021", "BANESTES", false, dv021,
                   [](T t) {
                       // Number 8, account 11 and "2021" make 23 digits; the double digit,
                       // calculated over those 23, completes the 25.
                       const QString x = Digitos().nn(t, 8).conta(t, 11).junta("2021").texto();
                       return x + digitoDuplo(x);
                   },
                   [](T t, QString &a, QString &n, QString &c) {
                       a = z(pAg(t), 4) + u'/' + z(pConta(t), 11) + u'-' + pDconta(t);
                       n = z(t.NossoNumero, 8) + u'-' + dv021(t);
                       c = z(t.Carteira, 1);
                   },
                   TabelaDeEspecies::kSemEspecie});
}

}  // namespace cv::collection
