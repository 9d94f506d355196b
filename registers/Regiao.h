#pragma once
// Region catalogue (Form_Regiao): REGIAO through DataSetProvider_Regiao on the commercial
// server. New codes are handed out by the server's numbering.

#include "platform/ui/RegisterScreen.h"

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_Regiao : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_Regiao(cv::remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);

private:
    cv::remote::ConnectionBroker *m_comercial;
};

} // namespace cv::registers
