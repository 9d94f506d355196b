#pragma once
// The campaign screens in the screen registry, by their class names.

namespace cv::sales {

void registraTelasDaCampanha();

} // namespace cv::sales
