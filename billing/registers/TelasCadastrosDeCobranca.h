#pragma once
// Billing's registers in the screen registry, by class name.

namespace cv::billing {
void registraTelasCadastrosDeCobranca();
}
