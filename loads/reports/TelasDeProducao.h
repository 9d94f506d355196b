#pragma once

namespace cv::loads::reports {
// The production report screens in the screen registry.
void registraTelasDeProducao();
}
