#pragma once
// "Cancelamento de Lote de Faturamento": the open duplicatas of a batch's active invoices through
// DataSetProvider_Geral of the finance server, and the whole batch cancelled by
// CancelaLoteFaturamento; menu right Form_CancelaLoteFaturamento.

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billing {

class TForm_CancelaLoteFaturamento : public QWidget {
    Q_OBJECT
public:
    // Null broker: the connection module's finance broker.
    explicit TForm_CancelaLoteFaturamento(remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Lote, *ClientDataSet_CancelarLote;
    QComboBox *ComboBox_Lote;
    QTableView *DBGrid_CancelarLote;
    QLineEdit *Edit_TotalLote;
    QPushButton *BitBtn_Pesquisar, *BitBtn_Cancelar, *BitBtn_Fechar;

    void AbreLotes();
    void Pesquisar();
    // True when the server cancelled the batch.
    bool Cancelar();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void mostraTotal();
    remote::ConnectionBroker *m_faturamento;
};

} // namespace cv::billing
