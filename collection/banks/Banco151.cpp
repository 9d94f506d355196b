// Bank 151, Nossa Caixa: its boleto rules.
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

// Registers bank 151 with its check digit and printed fields, but asking for the free field throws
// ErroDeCobranca, so no barcode can be built for this bank.
void registraBanco151()
{
    registraRegra({"151", "Nossa Caixa", false, dv151,
                   [](T) -> QString {
                       throw ErroDeCobranca(
                           QStringLiteral("Geração de boleto bancário não está disponível para o banco %1 - %2")
                               .arg(QStringLiteral("151"), QStringLiteral("Nossa Caixa")));
                   },
                   textosCaixa(dv151), TabelaDeEspecies::B});
}

}  // namespace cv::collection
