#pragma once
// Fiscal classifications of clients.

#include "platform/ui/RegisterScreen.h"

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_Classificacao : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_Classificacao(cv::remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
};

} // namespace cv::registers
