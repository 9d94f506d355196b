// Bank 041, BANRISUL: its boleto rules and its CNAB 240 files.
#include "collection/banks/Arquivos240.h"
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

void registraBanco041()
{
    RegraDeBanco regra{"041", "BANRISUL", true, dv041,
                   [](T t) {
                       QString x = "21" + ag(t, 3) + ced(t, 7) + nn(t, 10).left(8) + "041";
                       x += Mod10(x);
                       // Mod11Ajustado corrects the appended d1 in place on remainder 1.
                       const QString d2 = Mod11Ajustado(x, 7, false);
                       return x + d2;
                   },
                   [](T t, QString &a, QString &n, QString &c) {
                       a = z(pAg(t), 3) + u'/' + z(pCed(t), 7) + u'-' + pDced(t).trimmed();
                       n = z(t.NossoNumero, 10) + u'.' + dv041(t);
                       c = esq(t.Carteira, 2);
                   },
                   TabelaDeEspecies::A, nullptr,
                   // Published for callers outside the system; nothing here calls it.
                   [](T t) {
                       QString n = nn(t, 10);
                       return Mod11Ajustado(n, 9, false);
                   }};
    arquivosCNAB240(regra, &kRemessa041, &kRetorno041);
    registraRegra(std::move(regra));
}

}  // namespace cv::collection
