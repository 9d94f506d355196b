#pragma once
// "Montagem de Carga" (TForm_Carga): the older load screen, where a branch fills a load with its
// waiting bills of lading and typed orders, grouped by routing group, sector and recipient, and
// makes the load's delivery list or manifest or a shipper's return file. The load and its items
// through DataSetProvider_Carga (operational server), the documents through the operational
// server's generic provider; opened from the menu row whose Form is "Form_Carga", a right the
// server checks again on every write and method.
//
// The trees' totals are computed beside the screen: the screen snapshots a tree, a worker thread
// computes the texts, and the screen applies them only while that tree is unchanged since.

#include <QDate>
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QThread;
class QToolButton;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBEdit; class DateEdit; class MaskEdit; }

namespace cv::loads {

struct ResultadoDoCalculo;
struct CaixaDosCalculos;

// "Gerar arquivo retorno": the chosen loads, their orders' shippers, a folder of the workstation
// and the file's name; the caller writes the file.
class TForm_MontagemCargaArquivoRetorno : public QDialog {
    Q_OBJECT
public:
    // `remetentes`: "CNPJ\tFantasia" per shipper; `particulares`: the CNPJs whose file is the
    // comma-separated one (they alone choose "Tipo de carga").
    TForm_MontagemCargaArquivoRetorno(const QStringList &cargas, const QStringList &remetentes, const QStringList &particulares,
                                      QWidget *parent = nullptr);

    QListWidget *ListBox_Remetentes;
    QTreeView *ShellTreeView_Pastas;
    QComboBox *ComboBox_Pasta;
    QLineEdit *Edit_NomeDoArquivo;
    QRadioButton *RadioButton_Normal, *RadioButton_Transbordo;
    QPushButton *BitBtn_Confirma, *BitBtn_Cancela;

    QString cnpj() const { return m_cnpj; }
    QString pasta() const;
    void definePasta(const QString &pasta);
    bool particular() const;
    QString tipoDeCarga() const;

private:
    void escolhe(int linha);
    QFileSystemModel *m_pastas;
    QStringList m_particulares;
    QString m_cnpj;
};

class TForm_Carga : public QWidget {
    Q_OBJECT
public:
    // Null brokers: the module's own connections.
    explicit TForm_Carga(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *licenca = nullptr,
                         QWidget *parent = nullptr);
    ~TForm_Carga() override;

    data::ClientDataSet *ClientDataSet_Carga, *ClientDataSet_CargaItem, *ClientDataSet_Disponiveis, *ClientDataSet_FiltroRemetente,
        *ClientDataSet_FiltroDestinatario;
    QToolButton *BitBtn_Nova, *BitBtn_Salvar, *BitBtn_Cancelar, *BitBtn_Deletar, *BitBtn_ArquivoRetorno, *BitBtn_GerarRE,
        *BitBtn_GerarManifesto, *BitBtn_Fechar;
    QTabWidget *PageControl, *PageControl_Carga;
    QWidget *TabSheet_Pesquisa, *TabSheet_Manutencao, *TabSheet_Documentos, *TabSheet_Conteudo;
    QLabel *Label_NumeroDaCarga;
    // search of loads
    QCheckBox *CheckBox_Abertas, *CheckBox_Geradas, *CheckBox_Exportadas;
    QComboBox *ComboBox_TipoDePesquisa;
    QLineEdit *Edit_CargaIni, *Edit_CargaFim;
    ui::MaskEdit *MaskEdit_Motorista, *MaskEdit_Veiculo;
    ui::DateEdit *DateEdit_Inicial, *DateEdit_Final;
    QToolButton *BitBtn_Pesquisar;
    QTableView *DBGrid_Cargas;
    // header
    ui::DBEdit *DBEdit_NumeroDaCarga, *DBEdit_Placa, *DBEdit_Doca, *DBEdit_Hora, *DBEdit_Observacao;
    ui::DateEdit *DateEdit_Carregamento;
    QToolButton *BitBtn_PesquisaPlaca, *BitBtn_PesquisaDoca;
    QLineEdit *Edit_Motorista, *Edit_Telefone, *Edit_Celular, *Edit_Bairro, *Edit_Cidade, *Edit_Uf;
    // documents
    QRadioButton *RadioButton_NotasFiscais, *RadioButton_Pedidos, *RadioButton_Ambos;
    QCheckBox *CheckBox_AguardandoEntrega, *CheckBox_AguardandoEmbarque;
    QToolButton *BitBtn_PesquisarDocumentos, *BitBtn_Filtrar;
    QLabel *Label_FiltroRemetente, *Label_FiltroDestinatario;
    QTreeWidget *TreeView_Disponiveis, *TreeView_Selecionados;
    // "Totais" under each tree: value, weight, documents, deliveries
    struct Totais { QLabel *valor, *peso, *notas, *entregas; };
    Totais TotaisDisponiveis, TotaisSelecionados;
    // contents
    QTreeWidget *ListView_Grupos, *ListView_Setores, *ListView_Documentos;

    void Pesquisar();
    void Nova();
    void Salvar();
    void Cancelar();
    void Deletar();
    void GerarRelacaoDeEntrega();
    void GerarManifesto();
    void GerarArquivoRetorno();
    void CargaIniExit();
    void CargaFimExit();
    void PlacaExit();
    void PesquisaVeiculo();
    void PesquisarDocumentos();
    void Filtrar();
    // Enter or a drop: the node and what lies under it to the other tree.
    void move(QTreeWidgetItem *no, bool pelaTecla);
    void mostraDetalhes(QTreeWidgetItem *no);
    void localiza(QTreeWidget *arvore, const QString &numero);
    void reconstroiSelecionados();

    QString situacao() const;
    // The load kind of the selected tree's last applied calculation.
    QString tipoDaCarga() const { return m_tipoDaCarga; }
    // Calculations started and neither applied nor dropped yet.
    int calculosPendentes() const { return m_pendentes; }
    quint64 geracao(const QTreeWidget *arvore) const { return m_geracao.value(arvore); }
    // What the closing waits for the running calculations, at most.
    static constexpr int EsperaAoFechar = 5000;

    std::function<void(QString &nome, QString &placa)> pesquisaVeiculo;
    std::function<QString(const QString &titulo, const QString &rotulo)> perguntaTexto;
    // The manifest's destination and series, or nothing when cancelled.
    std::function<std::optional<std::pair<QString, QString>>(const QString &filial)> parametrosDoManifesto;
    // Runs the return file's dialog; false when cancelled.
    std::function<bool(TForm_MontagemCargaArquivoRetorno &)> executaRetorno;
    // Runs the filter dialog on the two lists; answers whether either list changed.
    std::function<bool(data::ClientDataSet *remetentes, data::ClientDataSet *destinatarios)> executaFiltro;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void abreCargas(const QString &condicao, const QList<std::pair<QString, QVariant>> &parametros);
    void cargaMudou();
    void leMotorista();
    void mostraPaginas();
    void editaCarga();
    bool emEdicao() const;
    void releCarga(const QString &numero);
    QString verificaGeracao(bool manifesto);
    void abreDocumentos(bool soItens, bool reconstrucao);
    void enche();
    QStringList caminhoDaLinha(int linha) const;
    void incluiItem(int linha);
    void excluiItem(int linha);
    void limpa(QTreeWidget *arvore);
    void mudou(QTreeWidget *arvore);
    void zeraTotais(const Totais &t);
    void calcula(QTreeWidget *arvore);
    void aplica(QTreeWidget *arvore, const ResultadoDoCalculo &r);
    void cancelaCalculos();
    void atualizaRotulosDoFiltro();
    void habilitaSituacoes();

    remote::ConnectionBroker *m_operacional, *m_licenca;
    QDate m_dataDoServidor;
    QString m_tipoDaCarga;
    bool m_filtroRemetente = false, m_filtroDestinatario = false;
    bool m_reconstrucao = false;  // the documents are the load's items alone, named as rebuilt
    QHash<const QTreeWidget *, quint64> m_geracao;
    int m_pendentes = 0;
    struct Calculo;
    QList<std::shared_ptr<Calculo>> m_calculos;
    std::shared_ptr<CaixaDosCalculos> m_caixa;
};

void registraTelaDeCarga();

} // namespace cv::loads
