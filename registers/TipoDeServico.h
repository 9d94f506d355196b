#pragma once
// Service types of a bill of lading with the percentage charged (CONHECIMENTOSERVICO) through
// DataSetProvider_ConhecimentoServico on the operational register server.

#include "platform/ui/RegisterScreen.h"

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_TipoDeServico : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_TipoDeServico(cv::remote::ConnectionBroker *cadastro = nullptr, QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_TipoDeServico;
};

} // namespace cv::registers
