#pragma once
// Cadastro Licença para Transporte: table LICENCAPARATRANSPORTE through DataSetProvider_LIcencaParaTransporte on the commercial server. The server gives a new row its code.

#include "registers/CadastroComPesquisa.h"

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_LicencaParaTransportre : public CadastroComPesquisa {
    Q_OBJECT
public:
    explicit TForm_LicencaParaTransportre(cv::remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);
};

} // namespace cv::registers
