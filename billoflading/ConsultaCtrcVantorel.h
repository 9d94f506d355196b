#pragma once
// TForm_ConsultaCtrcVantorel, "Consulta de Conhecimento por Número do Conhecimento": finds a bill
// of lading by number, invoice, control, sender or recipient and shows its printed-form
// picture. Reads DataSetProvider_CtrcVantorel (ConsultaCtrcVantorel) and the generic provider of
// the general data server; opened from the menu row Form_ConsultaCtrcVantorel.

#include "billoflading/CtrcPorNumero.h"

namespace cv::billoflading {

ConfiguracaoPorNumero configuracaoDaConsulta();

class TForm_ConsultaCtrcVantorel : public TForm_CtrcPorNumero {
    Q_OBJECT
public:
    explicit TForm_ConsultaCtrcVantorel(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
};

// Start-up: the by-number screens in the screen registry.
void registraTelasPorNumero();

} // namespace cv::billoflading
