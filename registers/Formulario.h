#pragma once
// Catalogue of form types (FORMULARIO) through DataSetProvider_Formulario on the operational
// server; opened from the menu like every register.

#include "platform/ui/RegisterScreen.h"

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_Formulario : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_Formulario(cv::remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_Formulario;
};

// The delete question the four form registers share.
QString perguntaExcluirFormulario();

} // namespace cv::registers
