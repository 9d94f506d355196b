// Bank 244, Banco Cidade: its boleto rules.
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

// Registers bank 244 without CNAB files; its free field has two forms, chosen by the portfolio.
void registraBanco244()
{
    registraRegra({"244", "Banco Cidade", false, dv244,
                   [](T t) {
                       const QString carteira = cart(t, 2);
                       Digitos fim;
                       // Both branches give 13 digits: SeuNumero alone for portfolio 80, otherwise
                       // 9+1+3.
                       if (carteira == QLatin1String("80"))
                           fim.num("SeuNumero", t.SeuNumero, 13);
                       else
                           fim.nn(t, 9).z(dv244(t), 1).junta("000");
                       // Agency 3, cedente 6, its digit 1, portfolio 2 and those 13 make the 25
                       // digits.
                       return Digitos()
                           .ag(t, 3)
                           .ced(t, 6)
                           .num("DigitoCodigoCedente", pDced(t), 1)
                           .junta(carteira)
                           .junta(fim.view())
                           .texto();
                   },
                   textosCaixa(dv244), TabelaDeEspecies::C});
}

}  // namespace cv::collection
