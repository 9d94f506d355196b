#pragma once
// TForm_BaixaAutomaticaDeColeta ("Baixa Automática de Coletas Pendente"): the sender's pending
// pickups the invoice entry listed in its ClientDataSet_MostraColeta (DataSetProvider_MostrarColeta
// of the register server, with the remarks nested), shown read-only for the user to choose the
// one its goods came with. It changes nothing; the entry's confirm closes the chosen pickup.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }

namespace cv::invoices {

class TForm_BaixaAutomaticaDeColeta : public QDialog {
    Q_OBJECT
public:
    // `coletas`: the pending pickups with their nested remarks; `remetente`: the entry's sender.
    TForm_BaixaAutomaticaDeColeta(data::ClientDataSet *coletas, data::ClientDataSet *remetente, QWidget *parent = nullptr);

    QLabel *Panel_Cliente;
    QTableView *DBGrid_Coletas;
    QPlainTextEdit *DBMemo_Observacao;
    QPushButton *BitBtn_Baixar, *BitBtn_NaoBaixar;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void mostraObservacao();
    data::ClientDataSet *m_coletas, *m_remetente;
};

// Shows the chooser modally: the FilialLancamento (2) and Controle (12) of the list's current row
// when the user takes it, an empty text when he takes none or closes the window.
QString EscolheColetaPendente(data::ClientDataSet *coletas, data::ClientDataSet *remetente, QWidget *parent = nullptr);

} // namespace cv::invoices
