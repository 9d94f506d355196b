/*
 * Declares the one function that registers the report screens.
 */
#pragma once

namespace cv::finance::relatorios {
void registraTelasDosRelatorios();
}
