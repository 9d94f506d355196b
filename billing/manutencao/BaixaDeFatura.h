#pragma once
// TForm_BaixaDeFatura, "Recebimento de Contas": the earlier receipt screen. It looks an invoice
// up by the session's company and series and shows what its query selects; it records nothing
// ("Baixar" has no action: receipts are made in "Recebimento de Faturas"). Reads
// DataSetProvider_Geral on the finance server; menu row Form_BaixaDeFatura.

#include <QWidget>

class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class TtfXPButton; }

namespace cv::billing {

class TForm_BaixaDeFatura : public QWidget {
    Q_OBJECT
public:
    explicit TForm_BaixaDeFatura(remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Fatura;
    QTabWidget *PageControl;
    QWidget *TabSheet_Consulta, *TabSheet_Fatura;
    QLineEdit *Edit_Empresa, *Edit_Serie, *Edit_Fatura;
    QPushButton *BitBtn1, *BitBtn_Fechar;
    QTableView *DBGrid;
    QDoubleSpinBox *CurrencyEdit_Valor;
    ui::TtfXPButton *SpeedButton1;

    // Leaving "Fatura", or " Pesquisar": padded to eight digits and looked up; false when no
    // invoice was found (letters search nothing).
    bool Pesquisar();

protected:
    void showEvent(QShowEvent *e) override;

private:
    bool m_mostrada = false;
};

} // namespace cv::billing
