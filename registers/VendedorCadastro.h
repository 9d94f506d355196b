#pragma once
// Seller register. The password is written through its own server method and stored hashed;
// it never comes back to the screen.

#include "platform/ui/RegisterScreen.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_VendedorCadastro : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_VendedorCadastro(cv::remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_Vendedor;
    QLineEdit *Edit_Pesquisa;
    QPushButton *Button_Ok;
    QLineEdit *Edit_Senha;
    QWidget *Panel_LancarVendedores;
    QPushButton *Button_LancarVendedores;
    QLabel *Label_Contador;

    void Pesquisa();
    // Leaving the CNPJ/CPF: CPF layout, duplicate and check-digit checks. False when refused.
    bool DBEdit_CnpjCpfExit();
    void Button_LancarVendedoresClick();
    void Button_AjudaClick();

private:
    void gravaSenha();
    cv::remote::ConnectionBroker *m_comercial;
};

} // namespace cv::registers
