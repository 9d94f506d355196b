#pragma once
// Freight-value brackets of the reduced ICMS of one customer firm's installation.

#include "platform/ui/RegisterScreen.h"

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_TabelaReducaoIcms : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_TabelaReducaoIcms(cv::remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

private:
    cv::remote::ConnectionBroker *m_licenca;
};

} // namespace cv::registers
