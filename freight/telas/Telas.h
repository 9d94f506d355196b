#pragma once
// Puts the freight screens in the screen registry under their class names, so the menu
// dispatch opens them. Called once at start.

namespace cv::freight {

void registraTelasFrete();

// Each group of screens registers its own; registraTelasFrete calls both.
void registraTelasTabelas();
void registraTelasCotacao();

} // namespace cv::freight
