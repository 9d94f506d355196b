#pragma once
// Own ICMS rate for particular clients, by CNPJ or CPF.

#include "platform/ui/RegisterScreen.h"

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_IcmsDiferenciado : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_IcmsDiferenciado(cv::remote::ConnectionBroker *cadastro = nullptr, QWidget *parent = nullptr);
};

} // namespace cv::registers
