#pragma once
// Vehicle types (DataSetProvider_VeiculoTipo on ConnectionBroker_Operacional). Type "000" is the
// generic type: it cannot be deleted and its description cannot be edited. New keys come from
// the server's numbering.

#include "platform/ui/RegisterScreen.h"

class QLineEdit;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_VeiculoTipoCadastro : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_VeiculoTipoCadastro(cv::remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_VeiculoTipo;
    QLineEdit *Edit_Consulta;
    QPushButton *Button_Ok;

    // Leaving the search edit: by description, "000" and "001" left out.
    void Edit_ConsultaExit();
    // "OK": every type, "000" and "001" included.
    void Button_OkClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_mostrada = false;
};

} // namespace cv::registers
