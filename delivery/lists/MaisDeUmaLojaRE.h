#pragma once
// TForm_MaisDeUmaLojaRE, "Lojas Disponíveis com o mesmo número": the customer entry screen's
// stores that share a store number (ClientDataSet_MaisDeUmaLoja); OK takes the current row.

#include <QDialog>

class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }

namespace cv::delivery {

class TForm_MaisDeUmaLojaRE : public QDialog {
    Q_OBJECT
public:
    explicit TForm_MaisDeUmaLojaRE(data::ClientDataSet *lojas, QWidget *parent = nullptr);

    QTableView *DBGrid_Lojas = nullptr;
    QPushButton *BitBtn_Ok = nullptr;
    QPushButton *BitBtn_Cancelar = nullptr;
};

} // namespace cv::delivery
