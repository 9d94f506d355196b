#pragma once
// Vehicle look-up by the driver's name (PesquisaVeiculoPorMotorista): active vehicles only, one
// row per vehicle, read through DataSetProvider_Geral on ConnectionBroker_Operacional.

#include <QDialog>

class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::registers {

class TForm_ConsultaMotorista : public QDialog {
    Q_OBJECT
public:
    explicit TForm_ConsultaMotorista(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Motorista;
    ui::MaskEdit *Edit_Motorista;
    QTableView *DBGrid_Motorista;
    QPushButton *BitBtn_Ok;
    QPushButton *BitBtn_Cancelar;
    QPushButton *BitBtn_Fechar;

    // Leaving the name: empty cancels the dialog, otherwise the list opens.
    void Edit_MotoristaExit();
};

// Same dialog; only the second result of its routine differs.
class TForm_ConsultaMotoristaCpf : public TForm_ConsultaMotorista {
    Q_OBJECT
public:
    using TForm_ConsultaMotorista::TForm_ConsultaMotorista;
};

} // namespace cv::registers
