#pragma once
// Block codes of bills waiting for billing (FATURAMENTOBLOQUEIO) through
// DataSetProvider_FaturamentoBloqueio on the finance server; menu right Form_FaturamentoCodigo.
// The server gives user codes from "051" and keeps the system's rows ("001" frees a bill).

#include "platform/ui/RegisterScreen.h"

namespace cv::remote { class ConnectionBroker; }

namespace cv::billing {

class TForm_FaturamentoCodigo : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_FaturamentoCodigo(cv::remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_FaturamentoBloqueio;
};

} // namespace cv::billing
