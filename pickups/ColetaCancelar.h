#pragma once
// TForm_ColetaCancelar "Cancelar Ordem de Coleta": sets the order "CANCELADA" unless a bill of
// lading or a delivery list uses it. The frame (ColetaMovimento.h) holds the rest.

#include "pickups/ColetaMovimento.h"

namespace cv::pickups {

class TForm_ColetaCancelar : public QuadroDeMovimentoDeColeta {
    Q_OBJECT
public:
    explicit TForm_ColetaCancelar(remote::ConnectionBroker *coleta = nullptr, QWidget *parent = nullptr);
};

} // namespace cv::pickups
