// Bank 748, SICREDI: its boleto rules and its CNAB 240 files.
#include "collection/banks/Arquivos240.h"
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

void registraBanco748()
{
    RegraDeBanco regra{"748", "SICREDI", true, dv748,
                   [](T t) {
                       const QString x = u'1' + esq(t.Carteira.trimmed(), 1) + ano2(t.DataDocumento) + u'2' + nn(t, 5) +
                                         z(dv748(t), 1) + ag(t, 4) + dag(t, 2) + ced(t, 5) + "10";
                       return x + mod11b9(x);
                   },
                   [](T t, QString &a, QString &, QString &c) {
                       a = z(pAg(t), 4) + u'.' + z(pDag(t), 2) + u'/' + z(pCed(t), 5);
                       c = esq(t.Carteira, 2);
                   },
                   TabelaDeEspecies::kSemEspecie};
    arquivosCNAB240(regra, &kRemessa748, &kRetorno748);
    registraRegra(std::move(regra));
}

}  // namespace cv::collection
