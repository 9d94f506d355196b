#pragma once
// Puts every bank driver in the engine's registry; the main program calls it at start.
// How a driver is declared: collection/engine/DriverDeBanco.h.

namespace cv::collection {

void registraBancos();

}  // namespace cv::collection
