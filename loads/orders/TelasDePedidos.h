#pragma once

namespace cv::loads::orders {

// The order screens by class name, for the menu's dispatch.
void registraTelasDePedidos();

} // namespace cv::loads::orders
