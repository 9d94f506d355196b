#pragma once
// Puts both received-invoices report screens in the screen registry under their class names,
// so the menu dispatch opens them. Called once at start.

namespace cv::invoices {

void registraTelasDeNotasRecebidas();

} // namespace cv::invoices
