#pragma once

namespace cv::loads::reports {
// The production and campaign report screens in the screen registry.
void registraTelasDeProducao();
}
