#pragma once
// Emissão de Campanha: the campaigns of every branch through DataSetProvider_CampanhaVRK on the
// commercial server, with their brands, stores and materials nested three levels deep; look-ups
// through the generic provider; LiberaCampanhaVRK closes a campaign for the stock write-off.
// Numbers, orders, sequences, stamps and states are the server's, which also holds every lock
// the screen shows first.

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBComboBox; class DBEdit; class DBMemo; }

namespace cv::sales {

class TForm_CampanhaVRK : public QWidget {
    Q_OBJECT
public:
    explicit TForm_CampanhaVRK(remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_CampanhaVRK = nullptr;
    data::ClientDataSet *ClientDataSet_CampanhaBandeira = nullptr;
    data::ClientDataSet *ClientDataSet_CampanhaDestino = nullptr;
    data::ClientDataSet *ClientDataSet_CampanhaProdutos = nullptr;
    data::ClientDataSet *ClientDataSet_Bandeira = nullptr;

    QTabWidget *PageControl = nullptr;
    // ---- Consulta
    QComboBox *ComboBox_Consulta = nullptr;   // the five kinds of search
    QStackedWidget *Paineis = nullptr;
    QDateEdit *DateTimePicker_Inicio = nullptr, *DateTimePicker_Fim = nullptr;
    QLineEdit *Edit_Cliente = nullptr;
    QDateEdit *DateTimePicker_InicioCliente = nullptr, *DateTimePicker_FimCliente = nullptr;
    QLineEdit *Edit_DescricaoPesquisa = nullptr, *Edit_NumeroPesquisa = nullptr;
    QTableView *DBGrid_Campanhas = nullptr;
    // ---- Manutenção
    QLabel *Label_Pedido = nullptr;
    ui::DBEdit *DBEdit_CodigoDaCampanha = nullptr;
    QLineEdit *Edit_Remetente = nullptr;
    ui::DBEdit *DBEdit_Descricao = nullptr;
    ui::DBComboBox *DBComboBox_Tipo = nullptr;
    QLabel *Label_CampanhaCarona = nullptr;
    ui::DBEdit *DBEdit_CampanhaCarona = nullptr;
    ui::DBMemo *DBMemo_Observacao = nullptr;
    QPushButton *Button_NovaBandeira = nullptr, *Button_ExcluiBandeira = nullptr;
    QComboBox *ComboBox_Bandeiras = nullptr;   // "Bandeiras Disponíveis"
    QTableView *DBGrid_Bandeiras = nullptr;
    QRadioButton *RadioButton_Numeros = nullptr, *RadioButton_Alfa = nullptr;
    QLineEdit *Edit_NumeroDaLoja = nullptr;
    QPushButton *Button_ExcluiLoja = nullptr;
    QTableView *DBGrid_Lojas = nullptr;
    QLabel *Label_NotaFiscal = nullptr, *Label_Emissao = nullptr, *Label_Serie = nullptr;
    QPushButton *Button_NFe = nullptr;
    QLineEdit *Edit_Produto = nullptr, *Edit_DescricaoProduto = nullptr, *Edit_ValorUnitario = nullptr, *Edit_Quantidade = nullptr;
    QTableView *DBGrid_Produtos = nullptr;
    QLabel *Label_TotalGeral = nullptr, *Label_TotalDaLoja = nullptr;
    QComboBox *ComboBox_Ordem = nullptr;   // "Relatório p/ Conferência por Ordem de"
    QPushButton *Button_VisualizarLojas = nullptr, *Button_Conferencia = nullptr;
    QToolButton *ToolButton_FecharCampanha = nullptr, *ToolButton_Disponibilidade = nullptr;

    // Look-ups of several clients (PesquisaClienteDaColeta) and of several stores with one number
    // (the store picker): tests put their own. Empty answers are no choice.
    std::function<QString(const QString &texto, const QString &titulo)> escolheCliente;
    std::function<QString(data::ClientDataSet *lojas)> escolheLoja;

    void tipoDeConsultaMudou();
    void Consultar();
    bool ClienteDaConsultaSaiu();
    bool NumeroDaConsultaSaiu();

    void Novo();        // F5
    bool Confirmar();   // F6
    void Cancelar();    // F7
    void Excluir();     // F8
    void Anterior();    // F10
    void Proximo();     // F11

    bool RemetenteSaiu();
    void NovaBandeira();
    void BandeiraEscolhida(int indice);
    bool LojaSaiu();
    bool ProdutoSaiu();
    bool QuantidadeSaiu();
    void RetiraProduto();   // the Delete key on the materials grid
    void ExcluiLoja();
    void ExcluiBandeira();
    void FecharCampanha();
    bool VisualizarNFe();

    // Totals of the whole campaign, read again after each scroll and material change.
    double totalGeral() const { return m_totalGeral; }
    int itensGeral() const { return m_itensGeral; }
    bool lojaTravada() const { return m_lojaTravada; }
    bool tudoTravado() const { return m_tudoTravado; }

    // The DANFE settings the NF-e view passes: the issuer logo is the branch's when it has one.
    QString logotipoDaNFe() const { return m_logotipo; }
    // The view itself; tests put their own.
    std::function<void(const QString &lote, const QString &xml, const QString &logotipo)> mostraDanfe;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    bool editando() const;
    bool aplica();
    void campanhaMudou();
    void bandeiraMudou();
    void lojaMudou();
    void atualizaTotais();
    void mostraRemetente();
    bool acrescentaLoja(const QString &cnpj, const QString &razao, const QString &fantasia);
    QString campanha(const char *campo) const;
    remote::ConnectionBroker *m_comercial;
    bool m_legendaPosta = false;
    bool m_lojaTravada = false, m_tudoTravado = false;
    double m_totalGeral = 0;
    int m_itensGeral = 0;
    double m_valorUnitario = 0;
    QString m_cnpjDaConsulta;
    QString m_notaDaLoja, m_loteDaNota, m_xmlDaNota;
    QString m_logotipo;
};

} // namespace cv::sales
