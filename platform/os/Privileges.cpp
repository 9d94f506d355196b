#include "platform/os/Privileges.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace cv::os {

bool runningAsAdministrator()
{
#ifdef Q_OS_UNIX
    return geteuid() == 0;
#else
    // an elevated Windows session needs no different handling by the callers here
    return false;
#endif
}

} // namespace cv::os
