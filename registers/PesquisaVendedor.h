#pragma once
// The seller picker "Selecione um Vendedor": the sellers of the register with their branch,
// code and name (never their password), chosen by OK. Reads DataSetProvider_Geral of the
// general data server.

#include <QDialog>

class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }

namespace cv::registers {

class TForm_PesquisaVendedor : public QDialog {
    Q_OBJECT
public:
    explicit TForm_PesquisaVendedor(QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Vendedor;
    QTableView *DBGrid_Vendedor;
    QPushButton *Button_OK;
    QPushButton *Button_Cancelar;

    // OK: the seller's name and its branch, "-" and code ("01-003"); otherwise both empty.
    static void SelecionaVendedor(QString &Nome, QString &Codigo);
};

} // namespace cv::registers
