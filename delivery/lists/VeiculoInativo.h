#pragma once
// TForm_VeiculoInativo, "Veículo Inativo": the notes of an inactive vehicle (the customer entry
// screen's ClientDataSet_VeiculoHistorico), the selected note's text below; no border icons.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QTableView;

namespace cv::data { class ClientDataSet; }

namespace cv::delivery {

class TForm_VeiculoInativo : public QDialog {
    Q_OBJECT
public:
    explicit TForm_VeiculoInativo(data::ClientDataSet *historico, QWidget *parent = nullptr);

    QLabel *Panel_Motorista = nullptr;      // the title line the opener gives
    QTableView *DBGrid_Historico = nullptr;
    QPlainTextEdit *DBMemo_Observacao = nullptr;

    void mostraObservacao();

private:
    data::ClientDataSet *m_historico;
};

} // namespace cv::delivery
