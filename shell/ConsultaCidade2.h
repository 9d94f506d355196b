#pragma once
// City code of a city named by the caller; "Outras Cidades" widens the search to any state.

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }

namespace cv::shell {

class TForm_ConsultaCidade2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm_ConsultaCidade2(QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Cidade;
    QLineEdit *Edit_OutrasCidades;
    QPushButton *Button_OutrasCidades;
    QTableView *DBGrid_Cidade;
    QPushButton *Button_Aceitar;
    QPushButton *Button_Cancelar;

    void Ativa(const QString &Cidade, const QString &Uf);
    void Button_OutrasCidadesClick();

private:
    void abre();
};

// The CodigoDaCidade chosen, or empty.
QString ConsultaCidade2(const QString &Cidade, const QString &Uf);

} // namespace cv::shell
