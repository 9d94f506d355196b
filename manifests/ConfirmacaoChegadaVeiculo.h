#pragma once
// "Confirmação de Chegada de Veículo": the manifests on their way to the branch (or one found by
// its number), each with the trip's observations, its products and the vehicle's check-list to
// evaluate, read through DataSetProvider_ViaBaixa of ConnectionBroker_Operacional. The server
// method ReceberManifesto receives the manifest with the quantities delivered and the
// evaluations; "Imprimir" prints it through ImprimeManifesto in its branch's layout. Opened from
// the menu row whose Form is "Form_ConfirmacaoChegadaVeiculo" (the server checks the same right).

#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::manifests {

class TForm_ConfirmacaoChegadaVeiculo : public QWidget {
    Q_OBJECT
public:
    // A null broker: the module's own (dmConexao).
    explicit TForm_ConfirmacaoChegadaVeiculo(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_ViaBaixa, *ClientDataSet_ViaBaixaObs, *ClientDataSet_ViaBaixaPrd, *ClientDataSet_ViaBaixaFil,
        *ClientDataSet_ViaBaixaChk;
    QToolButton *BitBtn_Listar, *BitBtn_Receber, *BitBtn_Imprimir, *BitBtn_Configurar, *BitBtn_Fechar;
    QGroupBox *GroupBox_Pesquisa;
    ui::MaskEdit *Edit_Manifesto;
    QPushButton *BitBtn_Pesquisar;
    QTableView *DBGrid_ViaBaixa, *DBGrid_Observacao, *DBGrid_Produtos, *DBGrid_CheckList;
    QCheckBox *CheckBox_ValorDoFrete, *CheckBox_ImpressaoHP;
    QTabWidget *PageControl_Recebimento;
    QWidget *TabSheet_Produtos, *TabSheet_CheckList;

    void Listar();            // "Listar Todos não Recebidos "
    void ManifestoExit();     // leaving the number: zero-padded
    void Pesquisar();         // "&Pesquisar"
    void MostraAbas();        // the row's ForcarCheckList shows the two tabs
    void Receber();           // "&Receber Manifesto F6 "
    void Imprimir();          // "Imprimir" and the grid's double click

    // ImprimeManifesto(Filial, NumeroDaViagem, Serie, Manifesto, Visualizar, CodigoDoFormulario,
    // ComValorDoFrete): the dispatcher unless a test replaces it; it may throw.
    std::function<bool(const QString &, const QString &, const QString &, const QString &, const QString &, const QString &, bool)>
        imprimeManifesto;

private:
    void abre(const char *sql, const QString &numero, const QString &espera);
    remote::ConnectionBroker *m_operacional;
};

void registraTelaDeConfirmacaoChegadaVeiculo();

} // namespace cv::manifests
