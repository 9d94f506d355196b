#pragma once
namespace cv::finance::caixa {
// The cash screens for the menu dispatch.
void registraTelasDoCaixa();
} // namespace cv::finance::caixa
