#pragma once
// "Montagem de Carga" (TForm_CargaNova): the chain's store loads of the branch ("ZERVO"). The
// load and its items through DataSetProvider_Carga (operational server), the documents through
// the logistics server's generic provider, the list, the shipment notice and the orders through
// CriarRE, AvisoEmbarque_Email and Reprograma_Pedidos. Opened from the menu row whose Form is
// "Form_CargaNova"; the server checks that right again on every write and method.

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QTableView;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QFrame;
class QGroupBox;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBEdit; class DateEdit; class MaskEdit; }

namespace cv::loads {

class TForm_CargaNova : public QWidget {
    Q_OBJECT
public:
    // Null brokers: the module's own connections.
    explicit TForm_CargaNova(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *logistica = nullptr,
                             remote::ConnectionBroker *promocional = nullptr, remote::ConnectionBroker *licenca = nullptr,
                             QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Carga, *ClientDataSet_CargaItem, *ClientDataSet_Disponiveis;
    QToolButton *BitBtn_Nova, *BitBtn_Salvar, *BitBtn_Cancelar, *BitBtn_Deletar, *BitBtn_GerarRE, *BitBtn_MapaSeparacao,
        *BitBtn_CargaDisponivel, *BitBtn_ReenviarEmail, *BitBtn_Fechar;
    QComboBox *ComboBox_TipoMapa;   // "ANALITICO" or "SINTETICO" for the separation map
    QTabWidget *PageControl, *PageControl_Carga;
    QWidget *TabSheet_Pesquisa, *TabSheet_Manutencao, *TabSheet_Documentos, *TabSheet_Conteudo;
    // search
    QCheckBox *CheckBox_Abertas, *CheckBox_Geradas, *CheckBox_Exportadas;
    QComboBox *ComboBox_TipoDePesquisa;
    QLineEdit *Edit_CargaIni, *Edit_CargaFim;
    ui::MaskEdit *MaskEdit_Motorista, *MaskEdit_Veiculo;
    ui::DateEdit *DateEdit_Inicial, *DateEdit_Final;
    QToolButton *BitBtn_Pesquisar;
    QTableView *DBGrid_Cargas;
    // header
    ui::DBEdit *DBEdit_NumeroDaCarga, *DBEdit_Doca, *DBEdit_Observacao, *DBEdit_Pallets, *DBEdit_PalletsChep, *DBEdit_Frete,
        *DBEdit_Adicional, *DBEdit_Descarga, *DBEdit_Placa, *DBEdit_Descricao, *DBEdit_NomeDoMotorista, *DBEdit_CnpjParceiro,
        *DBEdit_RazaoSocialParceiro;
    ui::DateEdit *DateEdit_Carregamento;
    QLabel *Label_DiaDaSemana;
    QRadioButton *RadioButton_Proprio, *RadioButton_Parceiro;
    QFrame *Panel_Veiculo, *Panel_Parceiro;
    QToolButton *BitBtn_PesquisaVeiculo;
    QComboBox *ComboBox_TipoParceiro;
    ui::MaskEdit *MaskEdit_Parceiro;
    // documents
    QTreeWidget *TreeView_Disponiveis, *TreeView_Selecionados;
    QToolButton *BitBtn_PesquisarDocumentos;
    QGroupBox *GroupBox_DataDeEntrega;
    ui::DateEdit *DateEdit_Entrega;
    QLineEdit *Edit_Loja, *Edit_CnpjLoja;
    // contents
    QTableView *DBGrid_Itens;
    QLineEdit *Edit_SerieCnh, *Edit_NumeroCnh;
    QToolButton *BitBtn_IncluirCnh, *BitBtn_ExcluirCnh;

    void Pesquisar();
    void Nova();
    void Salvar();
    void Cancelar();
    void Deletar();
    void GerarRelacaoDeEntrega();
    // The current load's separation map and the branch's loading forecast, in the preview.
    void MapaDeSeparacao();
    void CargaDisponivelPorLoja();
    void EnviarAvisoDeEmbarque();
    void ReenviarEmail();
    void CargaIniExit();
    void CargaFimExit();
    void PlacaExit();
    void ParceiroExit();
    void PesquisaVeiculo();
    void PesquisarDocumentos();
    void IncluirConhecimento();
    void ExcluirConhecimento();
    void TransporteMudou();
    // Enter on a node: to the other tree; a drop asks the load's state first.
    void move(QTreeWidgetItem *no, bool pelaTecla);
    void defineDataDeEntrega(const QDate &data);
    void localiza(QTreeWidget *arvore, const QString &numero);
    void mostraDetalhes(QTreeWidgetItem *no);
    void reconstroiSelecionados();
    void cargaMudou();

    bool geradaOuSemCarga() const;
    QString situacao() const;

    std::function<void(QString &nome, QString &placa)> pesquisaVeiculo;
    std::function<QString(const QString &tipo, const QString &texto, const QString &titulo)> consultaCliente;
    std::function<QString(const QString &titulo, const QString &rotulo)> perguntaTexto;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void abreCargas(const QString &condicao, const QList<std::pair<QString, QVariant>> &parametros);
    void abreDocumentos(bool conteudo);
    void enche();
    void poeNaArvore(QTreeWidget *arvore, int linha);
    void incluiItem(int linha);
    void excluiItem(int linha);
    QList<int> linhasSob(QTreeWidgetItem *no) const;
    void podaAscendentes(QTreeWidget *arvore, QTreeWidgetItem *pai);
    void editaCarga();
    void mostraPaginas();
    void releCarga(const QString &numero);
    QString avisoDeEmbarque();

    remote::ConnectionBroker *m_operacional, *m_logistica, *m_promocional, *m_licenca;
    bool m_bookkeeping = true;   // the selected tree's additions and deletions write items
    QString m_lojaCnpj;
};

void registraTelaDeCargaNova();

} // namespace cv::loads
