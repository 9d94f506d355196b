#pragma once
// The screens of the chart of accounts and cost centres in the screen registry, by class name.

namespace cv::finance::contas {
void registraTelasDasContas();
}
