#pragma once
// Start-up: the screens of the bulk changes of bills and of the product and packaging registers
// in the screen registry.

namespace cv::billoflading {

void registraTelasEmLote();

} // namespace cv::billoflading
