#pragma once
// IRRF table: the parameters row and the brackets.

#include "platform/ui/RegisterScreen.h"

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_IRRF : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_IRRF(cv::remote::ConnectionBroker *cadastro = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_IRRF = nullptr;   // parameters
    cv::data::ClientDataSet *ClientDataSet_IRRFFaixa;   // brackets (the navigator's)

    // "Confirmar": the parameters first, then the brackets.
    void ConfirmaTudo();

    // "Confirmar" also stays enabled while the parameters are being typed.
    void habilitaBotoes(bool navegando) override;
};

} // namespace cv::registers
