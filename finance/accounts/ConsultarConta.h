#pragma once
// The modal pickers of the two trees, a fresh dialog per call through the modal runner, OK only
// on last-level rows (a non-empty ContaReduzida):
//   - SelecionaPlanoDeContas(Tipo) -> the account's Id or "": "Consultar Contas"
//     (TForm_ConsultarConta), DataSetProvider_Geral on the financial server;
//   - SelecionaCentroDeCusto() -> the cost centre's Id or "": "Consulta Centro de Custos"
//     (TForm_ConsultarCentroDeCustos), DataSetProvider_Geral on the general data server;
//   - SelecionaCodigoDaConta(Tipo) -> the account's Conta with its points, or "": "Consultar
//     Contas" (TForm_ConsultarConta2), the root listed when its Tipo matches.
// Any logged-in user may open them: they only read.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DataTreeView; }

namespace cv::finance::contas {

// What the three pickers do differently.
struct DiferencasDoSeletor {
    const char *objectName, *caption, *abaDaLista, *painel;
    bool painelSobreAsAbas;        // the cost centres' panel stands above the tabs
    bool abreNoDiagrama;           // the code picker opens on its list
    bool comAtualizar;             // "&Atualizar" reloads the accounts of type "SAIDAS"
    bool comChave;                 // the list shows the Id as "Chave"
    bool raizNoTopo;               // rows under "0000" are top-level (the root is not listed)
};

class TForm_ConsultaDaArvore : public QDialog {
    Q_OBJECT
public:
    TForm_ConsultaDaArvore(const DiferencasDoSeletor &d, cv::remote::ConnectionBroker *conexao, const QString &sql,
                           const QString &tipo, QWidget *parent = nullptr);
    ~TForm_ConsultaDaArvore() override;

    cv::data::ClientDataSet *ClientDataSet_Contas = nullptr;
    QTabWidget *PageControl = nullptr;
    QTableView *DBGrid_Contas = nullptr;
    cv::ui::DataTreeView *DBTreeView_Diagrama = nullptr;
    QLabel *Panel_Diagrama = nullptr;
    QLineEdit *Edit_Localizar = nullptr;
    QPushButton *BitBtn_OK = nullptr, *BitBtn_Cancelar = nullptr;
    QToolButton *ToolButton_Anterior = nullptr, *ToolButton_Proximo = nullptr, *ToolButton_Ajuda = nullptr,
                *ToolButton_Atualizar = nullptr;

    void Localizar(const QString &texto);
    void Atualizar();
    void habilitaOk();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void abre(const QString &sql, const QString &tipo);
};

class TForm_ConsultarConta : public TForm_ConsultaDaArvore {
    Q_OBJECT
public:
    explicit TForm_ConsultarConta(const QString &tipo, cv::remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);
};

class TForm_ConsultarCentroDeCustos : public TForm_ConsultaDaArvore {
    Q_OBJECT
public:
    explicit TForm_ConsultarCentroDeCustos(cv::remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
};

class TForm_ConsultarConta2 : public TForm_ConsultaDaArvore {
    Q_OBJECT
public:
    explicit TForm_ConsultarConta2(const QString &tipo, cv::remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);
};

QString SelecionaPlanoDeContas(const QString &Tipo, cv::remote::ConnectionBroker *faturamento = nullptr);
QString SelecionaCentroDeCusto(cv::remote::ConnectionBroker *licenca = nullptr);
QString SelecionaCodigoDaConta(const QString &Tipo, cv::remote::ConnectionBroker *faturamento = nullptr);

} // namespace cv::finance::contas
