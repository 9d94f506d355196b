// Bank 001, BANCO DO BRASIL: its boleto rules and its CNAB 240 remittance.
#include "collection/banks/Arquivos240.h"
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

void registraBanco001()
{
    RegraDeBanco regra{"001", "BANCO DO BRASIL", true, dv001,
                   [](T t) { return ced(t, 7) + nn(t, 10) + esq(t.Carteira, 2); },
                   [](T t, QString &a, QString &n, QString &c) {
                       a = z(pAg(t), 4) + u'.' + z(pCed(t), 11) + u'.' + pDced(t);
                       n = z(t.NossoNumero, 11) + u'.' + dv001(t);
                       c = esq(t.Carteira, 2);
                   },
                   TabelaDeEspecies::kSemEspecie};
    arquivosCNAB240(regra, &kRemessa001, nullptr);
    registraRegra(std::move(regra));
}

}  // namespace cv::collection
