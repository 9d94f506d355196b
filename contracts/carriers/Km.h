#pragma once
// Distances between branches, typed straight into the grid.

#include "platform/ui/RegisterScreen.h"

namespace cv::remote { class ConnectionBroker; }

namespace cv::contracts::carriers {

class TForm_Km : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_Km(cv::remote::ConnectionBroker *cadastro = nullptr, QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_Km;
};

} // namespace cv::contracts::carriers
