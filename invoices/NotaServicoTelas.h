#pragma once
// The service-invoice screens and registers: their registration for the menu and what they share.

class QWidget;

namespace cv::invoices {

// Registers TForm_NotaFiscalServico, TForm_TiposDeServicos, TForm_CondicaoFaturamanto and
// TForm_ObsNotaFiscalSaida with the screen registry.
void registraTelasDeNotaDeServico();

// "," or "." typed anywhere in `tela` is typed as the Brazilian decimal comma, whatever the
// workstation's locale.
void virgulaDecimal(QWidget *tela);

} // namespace cv::invoices
