/*
 * Puts the registration of five proof-of-delivery report screens behind one call; the functions
 * come from the report headers included here and run in the order written.
 */
#include "delivery/reports/TelasDeComprovantes.h"

#include "delivery/reports/RelComprovanteAberto.h"
#include "delivery/reports/RelComprovanteDeEntrega.h"
#include "delivery/reports/RelPrazoEntregas.h"
#include "delivery/reports/RelacaoMemorando.h"
#include "delivery/reports/RelatorioConhecimentosEntregues.h"

namespace cv::delivery {

void registraTelasDeComprovantes()
{
    registraTelaDeConhecimentosEntregues();
    registraTelaDePrazoDeEntregas();
    registraTelaDeComprovantesDeEntrega();
    registraTelaDeDocumentosSemEntrega();
    registraTelaDeMemorando();
}

} // namespace cv::delivery
