#pragma once
// TForm_OcorrenciaSolucao ("Solucionar Ocorrência com Nota Fiscal e Coleta"): the open
// occurrences of the session's branch on bills and on pickups through DataSetProvider_Geral,
// solved by SolucionarOcorrencia and SolucionarOcorrenciaColeta (operational server); the date
// of the first bill line from DataHoraDoServidor. Opened by the menu row Form_OcorrenciaSolucao.

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::delivery {

class TForm_OcorrenciaSolucao : public QWidget {
    Q_OBJECT
public:
    explicit TForm_OcorrenciaSolucao(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                     QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Ocorrencia = nullptr;
    data::ClientDataSet *ClientDataSet_Coleta = nullptr;
    QTabWidget *PageControl = nullptr;
    QComboBox *ComboBox_Pesquisa = nullptr;
    QLineEdit *Edit_Pesquisa = nullptr;
    QTableView *DBGrid_Ocorrencia = nullptr;
    QComboBox *ComboBox_Opcao = nullptr;
    QPushButton *BitBtn_OK = nullptr;
    QLineEdit *Edit_Historico[4] = {};
    QTableView *DBGrid_Coleta = nullptr;
    QComboBox *ComboBox_OpcaoColeta = nullptr;
    QPushButton *BitBtn_OKColeta = nullptr;
    QLineEdit *Edit_HistoricoColeta[4] = {};
    QToolButton *ToolButton_Fechar = nullptr;
    QToolButton *ToolButton_Anterior = nullptr;
    QToolButton *ToolButton_Proximo = nullptr;
    QToolButton *ToolButton_Ajuda = nullptr;

    void Pesquisar();
    void Solucionar();
    void SolucionarColeta();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void tipoEscolhido();
    void abreColetas();
    void limpaHistoricos();
    remote::ConnectionBroker *m_operacional, *m_licenca;
    bool m_coletasLidas = false;
};

} // namespace cv::delivery
