#pragma once
// Street by name within a state, from the postal base. Lives on after closing and keeps its
// last search.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }

namespace cv::shell {

class TForm_ConsultaRua : public QDialog {
    Q_OBJECT
public:
    explicit TForm_ConsultaRua(QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Logradouro;
    QLineEdit *Edit_Rua;
    QComboBox *ComboBox_Uf;
    QTableView *DBGrid_Logradouro;
    QPushButton *Button_OK;
    QPushButton *Button_Cancelar;

    void Edit_RuaExit();

    static TForm_ConsultaRua *instancia();
    // OK fills all six from the current street; anything else empties all six.
    static void SelecionaLogradouro(QString &TipoDoLogradouro, QString &Logradouro, QString &Bairro, QString &Localidade,
                                    QString &Uf, QString &Cep);

protected:
    void keyPressEvent(QKeyEvent *e) override;
};

} // namespace cv::shell
