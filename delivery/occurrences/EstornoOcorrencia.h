#pragma once
// TForm_EstornoOcorrencia ("Estorno de Ocorrência"): a bill found through ConsultaCnh
// (DataSetProvider_ConsultaCnh), its occurrences of the session's branch through
// DataSetProvider_Geral, reversed by EstornarOcorrencia (operational server). Opened by the menu
// row Form_EstornoOcorrencia. The bill's history page is not offered: that history is the
// bill's audit trail.

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::delivery {

class TForm_EstornoOcorrencia : public QWidget {
    Q_OBJECT
public:
    explicit TForm_EstornoOcorrencia(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Cnh = nullptr;
    data::ClientDataSet *ClientDataSet_Ocorrencia = nullptr;
    QLineEdit *Edit_Filial = nullptr;
    QLineEdit *Edit_Serie = nullptr;
    QLineEdit *Edit_Conhecimento = nullptr;
    QComboBox *ComboBox_Tipo = nullptr;
    QPushButton *BitBtn_Pesquisar = nullptr;
    QTableView *DBGrid_Ocorrencia = nullptr;
    QToolButton *ToolButton_Fechar = nullptr;
    QToolButton *ToolButton_Anterior = nullptr;
    QToolButton *ToolButton_Proximo = nullptr;
    QToolButton *ToolButton_Estorno = nullptr;
    QToolButton *ToolButton_Ajuda = nullptr;

    void Pesquisar();
    void Estornar();

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void atualizaBotoes();
    remote::ConnectionBroker *m_operacional;
};

} // namespace cv::delivery
