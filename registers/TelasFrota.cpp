// Screens of the drivers, owners, vehicles and their check lists.
#include "registers/Telas.h"

#include "platform/ui/ScreenRegistry.h"

namespace cv::registers {

void registraTelasFrota()
{
}

} // namespace cv::registers
