/*
 * Declares a two-tab window in which the balance data set follows the product data set through the
 * product code.
 */
#pragma once
// A check-list product's balance at every branch (DataSetProvider_Geral on
// ConnectionBroker_OperacionalCadastro).

#include <QWidget>

class QLabel;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_SaldosEmEstoque : public QWidget {
    Q_OBJECT
public:
    explicit TForm_SaldosEmEstoque(remote::ConnectionBroker *cadastro = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Produto;
    data::ClientDataSet *ClientDataSet_Saldo;
    QTabWidget *PageControl;    // "Produtos", "Saldos"
    QTableView *DBGrid_Saldo;
    // Takes the grid's place when the product has no balance; MostraSaldos switches between them.
    QLabel *Label_SemSaldo;
    QLabel *Label_Produto;

    // Reloads the balances for the current product record.
    void MostraSaldos();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace cv::registers
