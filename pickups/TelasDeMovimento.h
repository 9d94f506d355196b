#pragma once
// Puts the write-off, cancellation and reversal screens, the pickup reports, query and register, the
// automatic pickups and the batch awaiting print in the screen
// registry under their class names, so the menu dispatch opens them. Called once at start.

namespace cv::pickups {

void registraTelasDeMovimentoDeColeta();

} // namespace cv::pickups
