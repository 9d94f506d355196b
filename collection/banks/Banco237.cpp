// Bank 237, BRADESCO: its boleto rules and its CNAB 400 files.
#include "collection/banks/Arquivos237.h"
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

void registraBanco237()
{
    RegraDeBanco regra{"237", "BRADESCO", true, dv237,
                   // The last eleven, as the digit, the print and the remittance take them: the
                   // stored forms differ only by what stands before them (portfolio, zeros).
                   [](T t) { return Digitos().ag(t, 4).cart(t, 2).nn(t, 11).conta(t, 7).junta(u'0').texto(); },
                   [](T t, QString &a, QString &n, QString &c) {
                       a = pAg(t).trimmed() + u'-' + pDag(t).trimmed() + u'/' + pCed(t).trimmed() + u'-' +
                           pDced(t).trimmed();
                       n = z(t.Carteira, 2) + " / " + z(t.NossoNumero, 11) + u'-' + dv237(t);
                       c = z(t.Carteira, 2);
                   },
                   TabelaDeEspecies::kSemEspecie};
    regra.gerarRemessa = gerarRemessa237;
    regra.lerRetorno = lerRetorno237;
    registraRegra(std::move(regra));
}

}  // namespace cv::collection
