// Screens of the freight-table registers, readjustment, listings and prints.
#include "freight/telas/Telas.h"

#include "platform/ui/ScreenRegistry.h"

namespace cv::freight {

void registraTelasTabelas()
{
}

} // namespace cv::freight
