#pragma once
// Cadastro de Tipo de Mercadoria: table TipoDeMaterial through DataSetProvider_TipoDeMaterial on the commercial server.

#include "registers/CadastroComPesquisa.h"

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_TipoDeMercadoria : public CadastroComPesquisa {
    Q_OBJECT
public:
    explicit TForm_TipoDeMercadoria(cv::remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);
};

} // namespace cv::registers
