#pragma once
// The sector screens in the screen registry, for the menu dispatch.

namespace cv::loads::sectors {

void registraTelasDeSetores();

} // namespace cv::loads::sectors
