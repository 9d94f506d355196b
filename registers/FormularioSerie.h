#pragma once
// Series of each form type (FORMULARIOSERIE) through DataSetProvider_FormularioSerie on the
// operational server.

#include "platform/ui/RegisterScreen.h"

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_FormularioSerie : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_FormularioSerie(cv::remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_FormularioSerie;
};

} // namespace cv::registers
