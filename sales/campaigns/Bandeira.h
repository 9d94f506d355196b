#pragma once
// Cadastro de Bandeiras: DataSetProvider_Bandeira on the commercial server, searched by name with
// its named statements; the server gives a new brand its five-digit code. Opened by the menu
// right Form_Bandeira, which the server checks again on every apply.

#include "platform/ui/RegisterScreen.h"

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::sales {

class TForm_Bandeira : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_Bandeira(remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_Bandeira = nullptr;
    QLineEdit *Edit_Pesquisa = nullptr;      // "Pesquisa por Nome"
    QPushButton *Button_OK = nullptr;
    QGroupBox *GroupBox_Logo = nullptr;      // " Logo Tipo da Empresa "
    QLabel *DBImage_Logo = nullptr;
    QPushButton *DBNavigator_Logo = nullptr; // its one button: edit the picture

    // Leaving the search field or "OK": the names beginning with the text, or every brand.
    void Pesquisar();
    // The picture button: the brand goes into edit and takes the file chosen; false when
    // nothing was loaded (a cancelled dialog also cancels the edit).
    bool CarregaLogo();
    // Replaceable in tests: the picture file chosen, or empty when cancelled.
    std::function<QString()> escolheImagem;

private:
    void mostraCodigo(bool visivel);
    void mostraLogo();
};

} // namespace cv::sales
