#pragma once
// TForm_Recibo ("Emissão de Recibo"): a payment receipt for one bill, one invoice or a free
// one, each type tied to its tab, printed by its layout (RecibosDePagamento.h). Searches on
// ConnectionBroker_Faturamento through DataSetProvider_Geral. Menu row Form_Recibo.

#include <QWidget>

class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billing {

class TForm_Recibo : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Recibo(remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_CTe = nullptr, *ClientDataSet_Fatura = nullptr;
    QRadioButton *RadioButton_CTe = nullptr, *RadioButton_Fatura = nullptr, *RadioButton_Livre = nullptr;
    QTabWidget *PageControl = nullptr;
    QLineEdit *Edit_Doc = nullptr;
    QPushButton *Button_Pesquisar = nullptr;
    QTableView *DBGrid_CTe = nullptr, *DBGrid_Fatura = nullptr;
    QLineEdit *Edit_Nome = nullptr, *Edit_Referente = nullptr;
    QDoubleSpinBox *Edit_Valor = nullptr;
    // one payment group a tab: "Dinheiro", "Cheque", "Não Informado" and the bank text
    struct FormaDePagamento {
        QRadioButton *dinheiro = nullptr, *cheque = nullptr, *naoInformado = nullptr;
        QLineEdit *banco = nullptr;
    } Forma[3];
    QPushButton *BitBtn_Emitir = nullptr, *BitBtn_Ajuda = nullptr, *BitBtn_Fechar = nullptr;

    void SaiDoNumero();
    void Pesquisar();
    void EmitirRecibo();

private:
    void escolheTipo(int aba);
    QString formaDaAba(int aba) const;

    remote::ConnectionBroker *m_faturamento;
};

} // namespace cv::billing
