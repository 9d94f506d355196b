#pragma once
// City by name: returns the chosen city and state. The dialog lives on after closing and
// keeps its last search.

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }

namespace cv::shell {

class TForm_CidadeCon : public QDialog {
    Q_OBJECT
public:
    explicit TForm_CidadeCon(QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Cidade;
    QLineEdit *Edit_Cidade;
    QTableView *DBGrid_Cidade;
    QPushButton *Button_OK;
    QPushButton *Button_Cancelar;

    void Edit_CidadeExit();

    static TForm_CidadeCon *instancia();   // created on first use
    // OK fills both from the current row; anything else empties both.
    static void SelecionaCidade(QString &Cidade, QString &Uf);

protected:
    void keyPressEvent(QKeyEvent *e) override;
};

} // namespace cv::shell
