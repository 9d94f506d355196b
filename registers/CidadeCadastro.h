/*
 * Declares the city window, a RegisterScreen with a search bar over its grid and a state list for
 * the Uf field.
 */
#pragma once
// City register.

#include "platform/ui/RegisterScreen.h"

class QComboBox;
class QLineEdit;

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_CidadeCadastro : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_CidadeCadastro(cv::remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);

    // The same object as dataSet() returns, so closing it empties the grid too.
    cv::data::ClientDataSet *ClientDataSet_Cidade;
    cv::data::ClientDataSet *ClientDataSet_Estado;
    QComboBox *ComboBox_Pesquisar;
    QLineEdit *Edit_Pesquisa;

    void ComboBox_PesquisarChange();
    void Pesquisa();

protected:
    void showEvent(QShowEvent *event) override;

private:
    cv::remote::ConnectionBroker *m_comercial;
};

} // namespace cv::registers
