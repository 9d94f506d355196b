#pragma once
// The commission screens in the screen registry, for the menu's dispatch by name.

namespace cv::sales {

void registraTelasDeComissoes();

} // namespace cv::sales
