#pragma once
// City within a state for the sector register, which creates it once, shows it for each city
// search and reads the current row after OK.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }

namespace cv::shell {

class TForm_ConsultaCidadeEstado : public QDialog {
    Q_OBJECT
public:
    explicit TForm_ConsultaCidadeEstado(QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Cidade;
    data::ClientDataSet *ClientDataSet_Estado;
    QLineEdit *Edit_Cidade;
    QComboBox *ComboBox_Uf;
    QPushButton *Button_Localizar;
    QTableView *DBGrid_Cidade;
    QPushButton *Button_OK;
    QPushButton *Button_Cancelar;

    void Button_LocalizarClick();
};

} // namespace cv::shell
