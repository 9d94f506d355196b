#pragma once
// TForm_ContaPagarFormaDePagamento, "Forma de Pagamento": the payment date (the server's day at
// most) and the value to pay, confirmed with "Confirmar Pagamento". The part the payables entry
// uses for a bill already paid; each screen that shows it owns its own instance, and the value is
// the one its caller hands it each time.

#include <QDate>
#include <QDialog>
#include <functional>

class QDateEdit;
class QGroupBox;
class QRadioButton;
class QTableView;
namespace cv::data { class ClientDataSet; }
class QLineEdit;
class QPushButton;

namespace cv::finance::lancamento {

class TForm_ContaPagarFormaDePagamento : public QDialog {
    Q_OBJECT
public:
    explicit TForm_ContaPagarFormaDePagamento(QWidget *parent = nullptr);

    // Shows the dialog modally for `valor`, the payment date starting on and limited to
    // `hojeDoServidor`; true when confirmed.
    bool mostra(double valor, const QDate &hojeDoServidor);
    QDate dataDoPagamento() const;
    // The payment screen's bank accounts, shown in the group of the grid; the payment takes the
    // current row. Without them the dialog shows no grid (the entry screen's use).
    void mostraContas(cv::data::ClientDataSet *bancos);
    QString contaEscolhida() const;
    // A date after the server's is refused and put back; true when it was.
    bool conferaData();

    QDateEdit *DateEdit_DataPagamento;
    QLineEdit *Edit_ValorAPagar;
    QPushButton *Button_Confirmar, *Button_Cancelar, *Button_Recibo;
    // "Recibo": the payment screen's receipts; unset (the entry screen's use) it does nothing.
    std::function<void()> aoRecibo;
    // The three list options (0 my branch, 1 the payment's branch, 2 every account): the payment
    // screen reloads its bank accounts; unset they do nothing.
    std::function<void(int)> aoEscolherContas;
    QRadioButton *RadioButton_MinhaFilial = nullptr, *RadioButton_FilialOrigem = nullptr, *RadioButton_Todas = nullptr;

    QGroupBox *GroupBox_Contas = nullptr;
    QTableView *DBGrid_Bancos = nullptr;

private:
    QDate m_hoje;
    cv::data::ClientDataSet *m_bancos = nullptr;
};

} // namespace cv::finance::lancamento
