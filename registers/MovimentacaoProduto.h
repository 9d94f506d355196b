#pragma once
// Entries and exits of check-list products at a branch (MovimentoProduto on
// ConnectionBroker_OperacionalCadastro, which keeps the balances); reads through
// DataSetProvider_Geral on the same connection.

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_MovimentacaoProduto : public QWidget {
    Q_OBJECT
public:
    explicit TForm_MovimentacaoProduto(remote::ConnectionBroker *cadastro = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Produto;
    data::ClientDataSet *ClientDataSet_Estoque;
    QTabWidget *PageControl;             // "Produtos", "Movimentação"
    QTableView *DBGrid_Produto;
    QComboBox *ComboBox_Filial;
    QComboBox *ComboBox_Tipo;            // "Entrada", "Saida"
    QComboBox *ComboBox_OrigemDestino;
    QLabel *Label_OrigemDestino;
    QLabel *Label_Saldo;
    QLabel *Label_Descricao;
    QLineEdit *Edit_Quantidade;
    QLineEdit *Edit_Referente;

    void MostraMovimentacao();     // showing the page "Movimentação"
    void AtualizaFilial();         // balance of the chosen branch, the other branches
    void OkClick();
    double Saldo() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    remote::ConnectionBroker *m_cadastro;
    QStringList m_filiais;
};

} // namespace cv::registers
