#pragma once
// Interstate ICMS rates with the two insurance rates of each route.

#include "platform/ui/RegisterScreen.h"

class QComboBox;

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_Icms : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_Icms(cv::remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_Icms;
    QComboBox *ComboBox_Estados;

    void Pesquisar();   // the routes leaving the chosen state
};

} // namespace cv::registers
