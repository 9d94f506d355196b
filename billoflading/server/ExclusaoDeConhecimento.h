#pragma once
// The server's one bill deletion lives with the invoice entry, which makes the bills; its tests
// of the CT-e batch still reach it here by the bills' name.
#include "invoices/server/ExclusaoDeConhecimento.h"

namespace cv::billoflading::server {
using invoices::server::ConhecimentoAExcluir;
using invoices::server::excluiConhecimento;
using invoices::server::tabelasDoConhecimento;
} // namespace cv::billoflading::server
