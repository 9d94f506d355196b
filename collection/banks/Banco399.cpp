// Bank 399, HSBC: its boleto rules.
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

// Registers a boleto rule without file layouts; its free field takes 7 + 13 + 4 + 1 = 25
// positions.
void registraBanco399()
{
    registraRegra({"399", "HSBC", false, dv399,
                   [](T t) {
                       // A title without due date keeps four zeros, so the field's length does not
                       // change.
                       QString dias = QStringLiteral("0000");
                       if (!t.DataVencimento.vazia()) {
                           const QDate v = dia(t.DataVencimento);
                           // Day of the year in three digits, then the year's last digit: 15 March
                           // 2024 is day 75 and gives 0754.
                           dias = QStringLiteral("%1").arg(v.dayOfYear(), 3, 10, QChar(u'0')) +
                                  QString::number(v.year() % 10);
                       }
                       return Digitos().ced(t, 7).nn(t, 13).junta(dias).junta(u'2').texto();
                   },
                   [](T t, QString &a, QString &n, QString &c) {
                       a = pAg(t) + u'/' + pConta(t);
                       n = z(t.NossoNumero, 13) + u'-' + dv399(t);
                       c = esq(t.Carteira, 3);
                   },
                   TabelaDeEspecies::kSemEspecie});
}

}  // namespace cv::collection
