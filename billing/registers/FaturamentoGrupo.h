#pragma once
// Billing groups (FATURAMENTOGRUPO) through DataSetProvider_FaturamentoGrupo on the finance
// server; menu right Form_FaturamentoGrupo. The server gives user groups their codes from "051"
// and keeps the system's rows.

#include "platform/ui/RegisterScreen.h"

namespace cv::remote { class ConnectionBroker; }

namespace cv::billing {

class TForm_FaturamentoGrupo : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_FaturamentoGrupo(cv::remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_FaturamentoGrupo;
};

} // namespace cv::billing
