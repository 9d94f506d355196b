#pragma once
// TForm_ROCEnviado ("Meus ROC(s) Enviado(s) - Registro de Ororrência com Mercadoria") and
// TForm_ROCRecebidos ("Meus ROC(s) Recebido(s) - ..."): one list configured twice. The rows come
// from DataSetProvider_ROC after ConsultaRoc on ConnectionBroker_Licenca, for the session's own
// user as the server knows it; each row's history through DataSetProvider_Geral there. Opened by
// the menu rows Form_ROCEnviado and Form_ROCRecebidos.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::delivery {

class ListaDeRoc : public QWidget {
    Q_OBJECT
public:
    enum class Lado { Enviados, Recebidos };
    ListaDeRoc(Lado lado, remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional, QWidget *parent);

    data::ClientDataSet *ClientDataSet_Roc = nullptr;
    data::ClientDataSet *ClientDataSet_Historico = nullptr;
    QComboBox *ComboBox_TipoData = nullptr;
    QDateEdit *DateTimePicker_Data = nullptr;
    QPushButton *BitBtn_Pesquisar = nullptr;
    QCheckBox *CheckBox_ImprimeTodos = nullptr;
    QTableView *DBGrid_Roc = nullptr;
    QTableView *DBGrid_Historico = nullptr;
    QToolButton *ToolButton_Fechar = nullptr;
    QToolButton *ToolButton_Novo = nullptr;
    QToolButton *ToolButton_Imprimir = nullptr;
    QToolButton *ToolButton_Configurar = nullptr;
    QToolButton *ToolButton_Cancelar = nullptr;
    QToolButton *ToolButton_Ajuda = nullptr;

    void Pesquisar();
    void Imprimir();
    // "&Novo F5": the bill-of-lading occurrence screen to the front, or a new one.
    void Novo();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void carregaHistorico();
    Lado m_lado;
    remote::ConnectionBroker *m_licenca, *m_operacional;
};

class TForm_ROCEnviado : public ListaDeRoc {
    Q_OBJECT
public:
    explicit TForm_ROCEnviado(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                              QWidget *parent = nullptr);
};

class TForm_ROCRecebidos : public ListaDeRoc {
    Q_OBJECT
public:
    explicit TForm_ROCRecebidos(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                QWidget *parent = nullptr);
};

} // namespace cv::delivery
