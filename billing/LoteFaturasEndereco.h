#pragma once
// "Lote de Faturas Emitidas (Endereço)": the address check list of a generation batch, from the
// batch's printed active invoices, through DataSetProvider_Geral of the finance server; menu
// right Form_LoteFaturasEndereco.

#include <QWidget>

class QComboBox;
class QPushButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billing {

class TForm_LoteFaturasEndereco : public QWidget {
    Q_OBJECT
public:
    // Null broker: the connection module's finance broker.
    explicit TForm_LoteFaturasEndereco(remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Lote, *ClientDataSet_Movimento;
    QComboBox *ComboBox_Lote;
    QPushButton *BitBtn_Imprimir, *BitBtn_Configurar, *BitBtn_Preview, *BitBtn_Ajuda, *BitBtn_Fechar;

    void AbreLotes();
    // False when the batch has no printed active invoice (message shown).
    bool Imprimir();

protected:
    void keyPressEvent(QKeyEvent *e) override;
};

} // namespace cv::billing
