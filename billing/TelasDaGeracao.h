#pragma once
// The generation screen and the two batch screens in the screen registry, by class name.

namespace cv::billing {

void registraTelasDaGeracao();

} // namespace cv::billing
