// Screens of the clients, special clients, regions, logins, sectors, routing groups, imports.
#include "registers/Telas.h"

#include "platform/ui/ScreenRegistry.h"

namespace cv::registers {

void registraTelasClientes()
{
}

} // namespace cv::registers
