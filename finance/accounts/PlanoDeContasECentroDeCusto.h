#pragma once
// TForm_PlanoDeContasECentroDeCusto, "Cadastro de Plano de Conta e Centro de Custos para os
// Fornecedores": the accounts and cost centres the payables entry offers for a supplier. The
// supplier through the client look-up and DataSetProvider_Geral; its lists through
// DataSetProvider_CliPanoConta and DataSetProvider_CliCentroCusto, each change sent at once; the
// trees through DataSetProvider_PlanoDeContas and DataSetProvider_CentroDeCusto. Menu right
// Form_PlanoDeContasECentroDeCusto. The server numbers Sequencia and refuses a repeated row.

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DataTreeView; }

namespace cv::finance::contas {

class TForm_PlanoDeContasECentroDeCusto : public QWidget {
    Q_OBJECT
public:
    explicit TForm_PlanoDeContasECentroDeCusto(cv::remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_Fornecedor, *ClientDataSet_CliPlanoConta, *ClientDataSet_CliCentroCusto,
        *ClientDataSet_PlanoDeContas, *ClientDataSet_CentroDeCusto;
    QTabWidget *PageControl = nullptr;
    QPushButton *Button_PesquisarFornecedor = nullptr;
    QList<QLabel *> Labels_Fornecedor;   // the supplier's CNPJ and name on every tab
    cv::ui::DataTreeView *DBTreeView_PlanoDeContas = nullptr, *DBTreeView_CentroDeCusto = nullptr;
    QPushButton *BitBtn_IncluirPlano = nullptr, *BitBtn_ExcluirPlano = nullptr, *BitBtn_IncluirCentro = nullptr,
                *BitBtn_ExcluirCentro = nullptr;

    void PesquisarFornecedor();
    void IncluirPlano();
    void ExcluirPlano();
    void IncluirCentro();
    void ExcluirCentro();
    // The supplier look-up (ConsultaClienteBasica by "FANTASIA" by default): a CNPJ or "".
    std::function<QString()> consultaFornecedor;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void habilitaInclusao();
    void inclui(cv::data::ClientDataSet *lista, cv::data::ClientDataSet *arvore, const char *campo, bool comTipo);
    void exclui(cv::data::ClientDataSet *lista);
    cv::remote::ConnectionBroker *m_faturamento;
    QString m_cnpj, m_razao;
};

} // namespace cv::finance::contas
