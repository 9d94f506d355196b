#pragma once
// Vehicle makes (DataSetProvider_VeiculoMarca on ConnectionBroker_Operacional). New keys come
// from the server's numbering.

#include "platform/ui/RegisterScreen.h"

class QLineEdit;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_VeiculoMarcaCadastro : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_VeiculoMarcaCadastro(cv::remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_VeiculoMarca;
    QLineEdit *Edit_Consulta;
    QPushButton *Button_Ok;

    // Leaving the search edit or "OK": by description; empty lists every make.
    void Edit_ConsultaExit();
};

} // namespace cv::registers
