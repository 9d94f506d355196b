#pragma once
// The screens that find and show an invoice, in the screen registry by class name.

namespace cv::billing {

void registraTelasDaManutencaoDeFaturas();

} // namespace cv::billing
