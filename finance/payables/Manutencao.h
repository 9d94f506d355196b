#pragma once
// TForm_Manutencao, "Manutenção em Contas a Pagar" (menu Form_Manutencao, whose right the
// server's correction methods check): finds instalments with the payables search's condition
// builder (DataSetProvider_Geral, ConsultasDaManutencao.h), loads the current row's payable
// through DataSetProvider_CP at every change of tab, and applies the nine corrections, the
// account and cost-centre changes and the history lines through the financial server.

#include "finance/payables/ConsultaConta.h"
#include "finance/payables/RegrasDaManutencao.h"

#include <QHash>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DataTreeView; }

namespace cv::finance::manutencao {

class TForm_Manutencao : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Manutencao(remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);

    pagamento::CriteriosDaConsulta criterios() const;
    void Pesquisar();
    // Reads the current result row's payable again; false when there is none.
    bool carrega();
    // The operation box's choice: its panel only.
    void escolheOperacao();
    // The buttons of the panels.
    void Lancar();
    void CancelarPagamento();
    void AlterarVencimento();
    void ReAtivarPagamento();
    void AlterarEmissao();
    void CancelarDuplicata();
    void ReAtivarParcela();
    void DesativarConta();
    void Estornar();
    void NovaObs();
    void SalvarObs();
    void ApagarObs();
    void alteraPlano(const QString &id);
    void alteraCentro(const QString &id);
    void ImprimirCompromisso(bool todos);

    QTabWidget *PageControl;
    // "Consulta"
    QComboBox *ComboBox_Filial, *ComboBox_TipoDeConta, *ComboBox_PesquisarPor, *ComboBox_Situacao, *ComboBox_FiltroDatas;
    QLineEdit *Edit_Documento, *Edit_Fornecedor, *Edit_Conta, *Edit_RazaoSocial;
    QCheckBox *CheckBox_NumeroExato, *CheckBox_Periodo;
    QDateEdit *DateEdit_De, *DateEdit_Ate;
    QPushButton *Button_Pesquisar, *Button_Consulta;
    QTableView *DBGrid_Consulta;
    QListWidget *ListBox_Observacao;
    // "Manutenção"
    QLineEdit *Edit_Filial, *Edit_TipoDeConta, *Edit_NotaFiscal, *Edit_CnpjFornecedor, *Edit_Diversos, *Edit_DataDocumento, *Edit_ValorDaCompra,
        *Edit_Parcelas, *Edit_Multa, *Edit_JurosAoDia, *Edit_Ordem, *Edit_Vencimento, *Edit_Valor;
    QTableView *DBGrid_Duplicatas;
    QTableWidget *DBGrid_Lancamentos;
    QComboBox *ComboBox_Tipo;
    QStackedWidget *Paineis;
    QLineEdit *Edit_ValorDoDesconto;
    QDateEdit *DateEdit_NovoVencimento, *DateEdit_NovaEmissao;
    QComboBox *ComboBox_Lancamento;
    QPushButton *Button_Lancar, *Button_CancelarPagamento, *Button_AlterarVencimento, *Button_ReAtivarPagamento, *Button_AlterarEmissao,
        *Button_CancelarDuplicata, *Button_ReAtivarParcela, *Button_DesativarConta, *Button_Estornar;
    // "Historico"
    QTableView *DBGrid_Historico;
    QPushButton *Button_NovaObs, *Button_SalvarObs, *Button_ApagarObs;
    // "Plano de Contas e Centro de Custos"
    QLabel *Label_Fornecedor, *Label_Parcela, *Label_ContaPC, *Label_DescricaoPC, *Label_ContaCC, *Label_DescricaoCC;
    ui::DataTreeView *TreeView_Plano, *TreeView_Centro;

    data::ClientDataSet *ClientDataSet_Consulta, *ClientDataSet_CP;
    data::ClientDataSet *duplicatas() const;
    data::ClientDataSet *lancamentos() const;
    data::ClientDataSet *historico() const;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    QWidget *montaConsulta();
    QWidget *montaManutencao();
    QWidget *montaHistorico();
    QWidget *montaPlano();
    void mudouDeAba(int aba);
    void mostraConta();
    void mostraLancamentos();
    void leObservacoes();
    void preencheEstornos();
    void habilitaHistorico();
    void fechaConta();
    ParcelaEmManutencao parcela() const;
    bool chama(const char *metodo, const QList<QVariant> &args, QString *motivo = nullptr);
    QVariant conta(const char *sql, const data::Params &params);
    QString descricaoDoCodigo(const QString &codigo);
    bool recusa(const QString &mensagem);
    QString campo(const char *nome) const;

    remote::ConnectionBroker *m_faturamento;
    data::ClientDataSet *m_arvorePlano = nullptr, *m_arvoreCentro = nullptr;
    QHash<QString, QString> m_descricoes;
    QList<QMetaObject::Connection> m_ligacoes;   // to the loaded payable's nested lists
    bool m_carregada = false;
};

void registraTelaDaManutencao();

} // namespace cv::finance::manutencao
