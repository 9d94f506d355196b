#pragma once
// TForm_ConsultaAdicional, "Consulta de valores adicionais por distância": the print screen's
// additional values by distance, as a grid only.

#include <QDialog>

class QTableView;

namespace cv::data { class ClientDataSet; }

namespace cv::delivery {

class TForm_ConsultaAdicional : public QDialog {
    Q_OBJECT
public:
    explicit TForm_ConsultaAdicional(data::ClientDataSet *adicional, QWidget *parent = nullptr);

    QTableView *DBGrid_Adicional = nullptr;
};

} // namespace cv::delivery
