#pragma once
// The autonomous drivers' pay table is the contracts' register (its menu row, provider and print
// are theirs); the trip screens' tests still open it by this name.
#include "contracts/TabelaPagamentoAutonomos.h"

namespace cv::manifests {
using contracts::TForm_TabelaPagamentoAutonomos;
} // namespace cv::manifests
