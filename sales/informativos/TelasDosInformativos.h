#pragma once

namespace cv::sales {

// Start-up: the mailing, label and map screens in the screen registry.
void registraTelasDosInformativos();

} // namespace cv::sales
