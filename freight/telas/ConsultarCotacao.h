#pragma once
// TForm_ConsultarCotacao ("Consulta Cotação de Frete"): the invoice entry's look-up of a
// quotation and its items. The open quotations of the session branch, or of the entry's payer,
// through DataSetProvider_Cotacao (general data server); Enter on a quotation opens its items.

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::freight {

class TForm_ConsultarCotacao : public QDialog {
    Q_OBJECT
public:
    explicit TForm_ConsultarCotacao(cv::remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_Cotacao;       // FilialLancamento, Controle, client, total
    cv::data::ClientDataSet *ClientDataSet_CotacaoItem;   // the items of the quotation chosen
    QLineEdit *Edit_Cotacao;
    QTableView *DBGrid_Cotacao, *DBGrid_CotacaoItem;
    QPushButton *Button_OK, *Button_Descartar, *Button_Localizar;

    void abreItens();          // Enter on the grid: the current quotation's items
    void localiza();           // the number typed, left-padded to 12, made current
    // The open quotations of one client (the invoice entry's payer) in place of the branch's.
    void listaDoCliente(const QString &cnpj);
    bool descartada() const { return m_descartada; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bool m_descartada = false;
};

} // namespace cv::freight
