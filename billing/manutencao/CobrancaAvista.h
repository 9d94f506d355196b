#pragma once
// TForm_ImpressaoDeCobrancaAvista ("Impressão de Recibo de Cobrança as Vista"): the collection
// receipts of bills paid in cash on delivery (invoices of series "A" + the bill's destination
// branch) on the dot-matrix printer, one 33 x 133 page each, from the current row to the last.
// A receipt leaves the waiting state only after its job went to the printer. Operational
// identity. Menu row Form_ImpressaoDeCobrancaAvista.

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::print { class TextJob; struct TextSettings; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billing {

// The job's set-up: 33 x 133 at 12 cpi, Epson, no preview.
print::TextSettings configuracaoDaCobrancaAvista();
// One receipt page of the current row of `ds`.
void imprimeCobrancaAvista(print::TextJob &job, const data::ClientDataSet &ds);

class TForm_ImpressaoDeCobrancaAvista : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ImpressaoDeCobrancaAvista(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Fatura = nullptr;
    QComboBox *ComboBox_Localizar = nullptr;
    QWidget *Panel_Consultar = nullptr, *Panel_Faixa = nullptr;
    QPushButton *Button_Consultar = nullptr, *Button_Pesquisar = nullptr;
    QLineEdit *Edit_CTInicial = nullptr, *Edit_CTFinal = nullptr;
    QTableView *DBGrid_Conhecimento = nullptr;
    QPushButton *BitBtn_Imprimir = nullptr, *BitBtn_Configurar = nullptr, *BitBtn_Ajuda = nullptr, *BitBtn_Fechar = nullptr;

    void Consultar();
    void Pesquisar();
    void Imprimir();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    remote::ConnectionBroker *m_operacional;
};

} // namespace cv::billing
