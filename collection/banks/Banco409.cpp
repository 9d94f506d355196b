// Bank 409, UNIBANCO: its boleto rules.
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

namespace {

// Builds the 25-position free field and registers the rule that uses it. The last digit is
// computed over "1", the ten-digit number and its own check digit, so those two are worked out
// first and reused.
QString campoLivre409(T t)
{
    const QString n10 = nn(t, 10), dv = dv11(t);
    return Digitos()
        .junta("04")
        .junta(dia(t.DataVencimento).toString(QStringLiteral("yyMMdd")))
        .ag(t, 4)
        .junta(pDag(t))
        .junta(n10)
        .junta(dv)
        .junta(mod11b9(u'1' + n10 + dv))
        .texto();
}

}  // namespace

void registraBanco409()
{
    registraRegra({"409", "UNIBANCO", false, dv11, campoLivre409,
                   [](T t, QString &a, QString &n, QString &c) {
                       a = pAg(t) + u'-' + pDag(t) + u'/' + pConta(t) + u'-' + pDconta(t);
                       // Index 24 is the free field's last character, its closing check digit.
                       n = "1/" + z(t.NossoNumero, 10) + u'-' + dv11(t) + u'/' + campoLivre409(t).mid(24, 1);
                       c = esq(t.Carteira, 3);
                   },
                   TabelaDeEspecies::kSemEspecie});
}

}  // namespace cv::collection
