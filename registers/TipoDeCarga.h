#pragma once
// Cadastro de Perfil de Carga: table PERFILDACARGA through DataSetProvider_TipoDeCarga on the commercial server. The server gives a new row its code.

#include "registers/CadastroComPesquisa.h"

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_TipoDeCarga : public CadastroComPesquisa {
    Q_OBJECT
public:
    explicit TForm_TipoDeCarga(cv::remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);
};

} // namespace cv::registers
