#pragma once
// The bank catalogue (BANCO) through DataSetProvider_Banco on the finance server; menu right
// Form_CadastroDeBancos. Bank numbers are typed, padded to three digits.

#include "platform/ui/RegisterScreen.h"

namespace cv::remote { class ConnectionBroker; }

namespace cv::billing {

class TForm_CadastroDeBancos : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_CadastroDeBancos(cv::remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_Bancos;
};

} // namespace cv::billing
