#pragma once
// TForm_ColetaEstornar "Estorno de Baixa e Cancelamento de Coleta": returns a collected or
// cancelled order to "AGUARDANDO COLETAR". The frame (ColetaMovimento.h) holds the rest.

#include "pickups/ColetaMovimento.h"

namespace cv::pickups {

class TForm_ColetaEstornar : public QuadroDeMovimentoDeColeta {
    Q_OBJECT
public:
    explicit TForm_ColetaEstornar(remote::ConnectionBroker *coleta = nullptr, QWidget *parent = nullptr);
};

} // namespace cv::pickups
