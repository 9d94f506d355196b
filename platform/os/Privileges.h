#pragma once

// Whether this process runs with the system administrator's rights (root on Unix). Some
// components refuse to start so, or start without their protection.
namespace cv::os {
bool runningAsAdministrator();
}
