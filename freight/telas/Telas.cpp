/*
 * Runs both group registrations, the table screens before the quotation ones.
 */
#include "freight/telas/Telas.h"

namespace cv::freight {

void registraTelasFrete()
{
    registraTelasTabelas();
    registraTelasCotacao();
}

} // namespace cv::freight
