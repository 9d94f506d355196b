#pragma once
// The proof-of-delivery report screens in the screen registry.

namespace cv::delivery {

void registraTelasDeComprovantes();

} // namespace cv::delivery
