#pragma once
// Puts the register screens of this folder in the screen registry under their class names,
// so the menu dispatch opens them. Called once at start.

namespace cv::registers {

void registraTelasCadastros();

// Each group of registers puts its own screens in the registry; registraTelasCadastros calls all.
void registraTelasClientes();
void registraTelasFiliais();
void registraTelasFrota();

} // namespace cv::registers
