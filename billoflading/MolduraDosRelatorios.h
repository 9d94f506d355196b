#pragma once
// The bills' text-report screens take the shell's report bar, progress steps and keys.

#include "shell/MolduraDosRelatorios.h"

namespace cv::billoflading {

using shell::barraDoRelatorio;
using shell::passosDoProgresso;
using shell::teclaDoRelatorio;

} // namespace cv::billoflading
