#pragma once
// TForm_ConfigLactoAutomac, "Configuração de Lançamento Automático": the automatic-posting rules
// of every branch (DataSetProvider_LanctoAntomatico, each confirmation sent at once), their
// account and cost centre chosen on the two trees (roots included), their instalment settings,
// and the copy of branch "01"'s rules to another branch by the server method
// ReplicaLancamentoAutomatico (one transaction). Menu right Form_ConfigLactoAutomac. No rule is
// inserted or deleted here.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DataTreeView; class DataNavigator; }

namespace cv::finance::contas {

class TForm_ConfigLactoAutomac : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ConfigLactoAutomac(cv::remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_Lancamentos, *ClientDataSet_PlanoDeContas, *ClientDataSet_CentroDeCusto, *ClientDataSet_Filiais;
    QTabWidget *PageControl = nullptr;
    cv::ui::DataTreeView *DBTreeView_PlanoDeContas = nullptr, *DBTreeView_CentroDeCusto = nullptr;
    cv::ui::DataNavigator *DBNavigator = nullptr;
    QPushButton *Button_AtualizarContas = nullptr, *Button_Processar = nullptr;
    QComboBox *ComboBox_Filial = nullptr;
    QCheckBox *CheckBox_Deletar = nullptr;

    // A double click on a node of the account (true) or cost-centre tree.
    void EscolheNo(bool plano);
    void AtualizarContas();
    void Processar();
    void abreLancamentos();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    cv::remote::ConnectionBroker *m_faturamento;
};

} // namespace cv::finance::contas
