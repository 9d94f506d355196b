#pragma once
// The single row of INSS parameters.

#include "platform/ui/RegisterScreen.h"

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_INSS : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_INSS(cv::remote::ConnectionBroker *cadastro = nullptr, QWidget *parent = nullptr);
    void habilitaBotoes(bool navegando) override;
};

} // namespace cv::registers
