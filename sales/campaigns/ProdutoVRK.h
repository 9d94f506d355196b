#pragma once
// Cadastro de Produtos (campaign materials): DataSetProvider_ProdutoVRK on the commercial server,
// searched by its three named statements, always for the session's branch. Opened by the menu
// right Form_ProdutoVRK, which the server checks again on every apply; the balance is shown only.

#include "platform/ui/RegisterScreen.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::sales {

class TForm_ProdutoVRK : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_ProdutoVRK(remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_ProdutoVRK = nullptr;
    QComboBox *ComboBox_Pesquisa = nullptr;       // "Código", "Descrição", "Código do Cliente"
    QLineEdit *Edit_Pesquisa = nullptr;
    QCheckBox *CheckBox_Incremental = nullptr;
    QPushButton *Button_OK = nullptr;
    QLabel *Label_Obs = nullptr;

    void Pesquisar();          // leaving the text or "OK", only with a text
    void tipoMudou();

private:
    void mostraCodigo(bool visivel);
};

} // namespace cv::sales
