#pragma once
// Puts the write-off, cancellation and reversal screens and the pickup reports, query and register in the screen
// registry under their class names, so the menu dispatch opens them. Called once at start.

namespace cv::pickups {

void registraTelasDeMovimentoDeColeta();

} // namespace cv::pickups
