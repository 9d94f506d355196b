#pragma once
// TForm_Impagaveis, "Faturas (Impagáveis)": open invoices listed (all, or one by number) and
// declared unpayable through FaturaImpagavel on the finance server, which takes the open amount
// from its own rows (the value listed is sent as the screen always did, and not used). Reads
// DataSetProvider_Geral; prints through ImprimeFatura. Menu row Form_Impagaveis, whose right
// the server asks again.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billing {

class TForm_Impagaveis : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Impagaveis(remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Fatura;
    QLineEdit *Edit_Fatura;
    QPushButton *Button_Pesquisar;
    QToolButton *BitBtn_F10, *BitBtn_F11, *BitBtn_CopiaDeFatura, *BitBtn_Adicionar, *BitBtn_ListarTodas, *BitBtn_Ajuda, *BitBtn_Fechar;
    QTableView *DBGrid;
    QLabel *Label_Total;

    bool Edit_FaturaExit();
    void Pesquisar();
    void ListarTodasAbertas();
    bool AdicionarAosImpagaveis();
    void CopiaDeFatura();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void abre(const char *sql, bool porNumero);
    void totaliza();
    remote::ConnectionBroker *m_faturamento;
};

} // namespace cv::billing
