#pragma once
// The invoice e-mail send lies in cte (cte/EnvioDeFaturaPorEmail.h), below billing, as the lowest
// room that billing's e-mail screen and the CT-e XML manager both use; billing's screens and tests
// keep their names for it.
#include "cte/EnvioDeFaturaPorEmail.h"

namespace cv::billing {
using cte::BoletoParaEnvio;
using cte::CteParaEnvio;
using cte::EnvioDeFaturaPorEmail;
using cte::FaturaParaEnvio;
using cte::OpcoesDoEnvio;
using cte::PacoteDeArquivos;
using cte::ResultadoDoEnvio;
} // namespace cv::billing
