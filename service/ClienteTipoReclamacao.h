#pragma once
// The complaint types register ("Cadastro de Tipos de Reclamação"), through
// DataSetProvider_ClienteTipoReclamacao on the general data server, which gives the codes and
// keeps the system's type "000"; opened from the menu row Form_ClienteTipoReclamacao.

#include "platform/ui/RegisterScreen.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::service {

class TForm_ClienteTipoReclamacao : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_ClienteTipoReclamacao(cv::remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_ClienteTipoReclamacao;
    QLineEdit *Edit_Pesquisa;
    QPushButton *Button_OK;

    void Edit_PesquisaExit();
    void Button_OKClick();

private:
    void descricaoPorCodigo();
};

} // namespace cv::service
