#pragma once
// The pay table's list lies with the trips' register that prints it (manifests/), below the
// contracts; the contracts' tests keep its name here.
#include "manifests/ImpressaoTabelaPagamento.h"

namespace cv::contracts {
using manifests::imprimeTabelaDePagamento;
using manifests::LinhaDaTabelaDePagamento;
} // namespace cv::contracts
