// Screens of the quotations, informed freight and freight recalculation.
#include "freight/telas/Telas.h"

#include "platform/ui/ScreenRegistry.h"

namespace cv::freight {

void registraTelasCotacao()
{
}

} // namespace cv::freight
