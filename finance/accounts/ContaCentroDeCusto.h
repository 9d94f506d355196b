#pragma once
// TForm_ContaCentroDeCusto, "Associação de Contas ao Centro de Custo": each branch's operations
// linked to a chart account with their cost-centre apportionment (DataSetProvider_ContaPagarConta
// of the financial server, the cost-centre rows nested; each post and each delete sent with
// ApplyUpdates(0), a link deleted with its rows in one apply), and the copy of a link to other
// branches by the server method InsereConta. Look-ups through DataSetProvider_Geral. Menu right
// Form_ContaCentroDeCusto.

#include <QWidget>
#include <functional>

class QComboBox;
class QPushButton;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DataNavigator; class DBEdit; class DBLookupComboBox; }

namespace cv::finance::contas {

class TForm_ContaCentroDeCusto : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ContaCentroDeCusto(cv::remote::ConnectionBroker *financeiro = nullptr, cv::remote::ConnectionBroker *licenca = nullptr,
                                      QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_Contas, *ClientDataSet_CentroDeCusto, *ClientDataSet_Filiais;
    QTabWidget *PageControl = nullptr;
    QComboBox *ComboBox_PesquisaFilial = nullptr, *ComboBox_CopiarFilial = nullptr, *ComboBox_Operacao = nullptr;
    cv::ui::DBLookupComboBox *DBLookupComboBox_Filial = nullptr;
    cv::ui::DBEdit *DBEdit_Conta = nullptr, *DBEdit_Sigla = nullptr, *DBEdit_Descricao = nullptr;
    QPushButton *Button_Pesquisar = nullptr, *Button_Copiar = nullptr, *Button_Conta = nullptr, *Button_NovoCentro = nullptr,
                *Button_Fechar = nullptr;
    cv::ui::DataNavigator *DBNavigator = nullptr;

    // The pickers; tests answer them.
    std::function<QString()> escolheConta, escolheCentro;

    void Pesquisar();
    void Novo();
    void EscolheConta();
    bool Confirmar();
    void NovoCentroDeCusto();
    void Deletar();
    void Copiar();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    QString campo(const char *nome) const;
    cv::remote::ConnectionBroker *m_financeiro, *m_licenca;
};

// The operation list: the twelve fixed operations, then "CODE CONTA BANCO AGENCIA CONTA" per bank account.
QStringList operacoesDaAssociacao(cv::remote::ConnectionBroker *financeiro);

} // namespace cv::finance::contas
