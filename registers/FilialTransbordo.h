#pragma once
// Transshipment branch of each origin and destination branch pair (FILIALTRANSBORDO) through
// DataSetProvider_FilialTransbordo on the operational server.

#include "platform/ui/RegisterScreen.h"

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_FilialTransbordo : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_FilialTransbordo(cv::remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_FilialTransbordo;
};

} // namespace cv::registers
