// Screens of the forms and series, served cities, regions and deadlines, sectors and postal codes, holidays, catalogues.
#include "registers/Telas.h"

#include "platform/ui/ScreenRegistry.h"

namespace cv::registers {

void registraTelasFiliais()
{
}

} // namespace cv::registers
