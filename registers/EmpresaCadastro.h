#pragma once
// Company register, with the company's logo picture kept in its row.

#include "platform/ui/RegisterScreen.h"

class QLabel;

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_EmpresaCadastro : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_EmpresaCadastro(cv::remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_EmpresaCadastro;
    QLabel *DBImage_LogoTipo;

    // Leaving the CNPJ while inserting: the message, and the focus back on the company code.
    void DBEdit_CnpjExit();
    // Edit button of the logo page: a picture file into LogoTipo; false when nothing was loaded.
    bool CarregaLogo();
    // Replaceable in tests: the picture file chosen, or empty when cancelled.
    std::function<QString()> escolheImagem;

private:
    void mostraLogo();
};

} // namespace cv::registers
