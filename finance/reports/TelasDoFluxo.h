#pragma once
namespace cv::finance::relatorios {
// The cash-flow screens for the menu dispatch.
void registraTelasDoFluxo();
} // namespace cv::finance::relatorios
