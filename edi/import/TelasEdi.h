#pragma once
// The EDI screens in the screen registry.
namespace cv::edi {
void registraTelasEdi();
}
