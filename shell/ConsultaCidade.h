#pragma once
// City look-up of the client-sector screen: it replaces the query of that screen's city
// dataset and reopens it, so the rows change even when the dialog is cancelled.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace cv::data { class ClientDataSet; }

namespace cv::shell {

class TForm_ConsultaCidade : public QDialog {
    Q_OBJECT
public:
    // `cidades` belongs to the caller; its remote server and provider are the caller's.
    explicit TForm_ConsultaCidade(data::ClientDataSet *cidades, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Cidade;
    QRadioButton *RadioButton_Uf;
    QRadioButton *RadioButton_Cidade;
    QLineEdit *Edit_Uf;
    QPushButton *Button_OkUf;
    QLineEdit *Edit_Cidade;
    QCheckBox *CheckBox_QualquerPosicao;
    QPushButton *Button_OkCidade;
    QLineEdit *Edit_Aproximar;
    QTableView *DBGrid_Cidade;
    QPushButton *Button_AceitarCidade;

    void Button_OkUfClick();
    void Button_OkCidadeClick();
    void Edit_AproximarChange();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void reabre(const QString &sql, const QString &valor);
};

} // namespace cv::shell
