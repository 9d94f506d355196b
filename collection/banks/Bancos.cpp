#include "collection/banks/Bancos.h"

namespace cv::collection {

void registraBancos()
{
    // One registraBanco<NNN>() per bank file joins here as the drivers are written; until
    // then every bank answers with the engine's "não está disponível" messages.
}

}  // namespace cv::collection
