#pragma once
// The boleto PDF hook lies with the invoice e-mail send in cte (cte/BoletoEmPdf.h), below billing,
// which the CT-e XML manager shares; billing's screens and tests keep their names for it.
#include "cte/BoletoEmPdf.h"

namespace cv::billing {
using cte::BoletoEmPdf;
using cte::GeraBoletoEmPdf;
using cte::RegistraBoletoEmPdf;
using cte::temBoletoEmPdf;
} // namespace cv::billing
