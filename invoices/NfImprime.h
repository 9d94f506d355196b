#pragma once
// TForm_NfImprime, "Impressão de Nota Fiscal": prints the carrier's outgoing invoices of a
// campaign order on the pre-printed form "0003" with numbers given by the logistics server
// (AtualizaNota, then MarcaNotaImpressa once the job was handed over), asks for the bill of
// lading the carrier wants (GerarCtrc), marks invoices for a batch, cancels a printed one for a
// new number (CancelaNF), releases unprinted ones for loading (AtualizaNotaNaoImpressa),
// deletes an unprinted one (ExcluiNotaFiscalDeSaida), and keeps observations, CFOPs, origin
// invoices and transport data. Providers DataSetProvider_NotaFiscal, _NFSaidaCfop,
// _NFSaidaNfEntrada and _NFSaidaObs of the logistics server; scratch queries through the
// general provider of the general data server. Opened from the menu row of Form_NfImprime.

#include <QHash>
#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBEdit; class DBComboBox; }

namespace cv::invoices {

class TForm_NfImprime : public QWidget {
    Q_OBJECT
public:
    // Null brokers: dmConexao's logistics and general data brokers (or the tests' stand-ins).
    explicit TForm_NfImprime(remote::ConnectionBroker *logistica = nullptr, remote::ConnectionBroker *licenca = nullptr,
                             QWidget *parent = nullptr);
    ~TForm_NfImprime() override;

    data::ClientDataSet *ClientDataSet_NotaFiscal;
    data::ClientDataSet *ClientDataSet_NotaFiscalItem;   // nested items
    data::ClientDataSet *ClientDataSet_ItensVRK;         // nested campaign items
    data::ClientDataSet *ClientDataSet_NotaFiscalDeSaidaCfop;
    data::ClientDataSet *ClientDataSet_SaidaNfEntrada;
    data::ClientDataSet *ClientDataSet_NFSaidaObs;
    data::ClientDataSet *ClientDataSet_ProdutoEmbalagem;
    data::ClientDataSet *ClientDataSet_Geral;

    QTabWidget *PageControl;
    QComboBox *ComboBox_Selecionar;
    QLineEdit *Edit_NotaFiscal, *Edit_Pedido, *Edit_Nota, *Edit_NotaFim;
    QFrame *Panel_Faixa, *Panel_ProximoNumero, *Panel_Quantidade;
    QRadioButton *RadioButton_UmaNota, *RadioButton_TodasAsNotas, *RadioButton_SomenteMarcadas;
    QCheckBox *CheckBox_ReImprime;
    QPushButton *BitBtn_Imprimir, *BitBtn_Configurar, *BitBtn_Marca, *BitBtn_Disponibilizar, *BitBtn_Ajuda, *BitBtn_Fechar;
    QPushButton *BitBtn_PesquisarPedido, *BitBtn_PesquisarFaixa, *BitBtn_CancelaNota;
    QPushButton *BitBtn_AlterarQuantidade, *BitBtn_ConfirmaAlteracao;
    QTableView *DBGrid_NotaFiscal, *DBGrid_ItensVRK, *DBGrid_Obs, *DBGrid_Cfop, *DBGrid_NfEntrada;
    QPushButton *BitBtn_NovaObs, *BitBtn_DeletaObs, *BitBtn_NovoCfop, *BitBtn_SalvaCfop, *BitBtn_CancelaCfop, *BitBtn_DeletaCfop;
    QPushButton *BitBtn_NovaOrigem, *BitBtn_SalvaOrigem, *BitBtn_CancelaOrigem, *BitBtn_DeletaOrigem, *BitBtn_PesquisaProduto;
    QPushButton *BitBtn_EntrarComFrete, *BitBtn_Transportadora, *BitBtn_SalvaTransporte, *BitBtn_CancelaTransporte;
    QLineEdit *Edit_CodigoDoProduto;
    ui::DBEdit *DBEdit_Cfop;
    ui::DBComboBox *DBComboBox_Modal, *DBComboBox_CifFob, *DBComboBox_Especie;
    ui::DBEdit *DBEdit_AliquotaDeIcms, *DBEdit_AliquotaDeIss, *DBEdit_Transportadora;

    // The commands, as the buttons and edits run them.
    void ComboBox_SelecionarChange();
    void CalculaProximoNumero();
    bool PesquisaPedido();
    bool PesquisaFaixa();
    void Imprimir();
    void MarcaDesmarca();
    void ReImprimeClick();
    void CancelaNotaAtual();
    void Disponibilizar();
    void AlteraQuantidade(double quantidade);   // the current campaign item
    void ConfirmaAlteracao();
    void NovaObservacao();
    void NovoCfop();
    void SalvaCfop();
    void NovaNotaDeOrigem();
    void SalvaNotaDeOrigem();
    void CodigoDoProdutoExit();
    void PesquisaProdutoPorDescricao();
    void EscolheTransportadora();
    void ModalChange();
    void EntrarComFrete();
    void SalvaNota();
    void DeletaNota();
    // The edits' exits: false when the text is no number (message shown, focus back).
    bool Edit_NotaFiscalExit();
    bool Edit_NotaExit();
    bool Edit_NotaFimExit();
    bool Edit_PedidoExit();

    // Sum of the current invoice's item totals (TotalDaNota).
    double TotalDaNota() const;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    bool numeroNoCampo(QLineEdit *edit, int largura, const char *mensagem);
    void salvaAba(cv::data::ClientDataSet &ds, int aba);
    enum class Selecao { NaoImpressas, Reimpressao, Todas };
    Selecao selecao() const;
    void abreLista(const QString &sql, const QList<QPair<QString, QVariant>> &params);
    void fechaLista();
    void linhaMudou();
    void abreManutencao();
    bool imprimeLinha(QString &numero);
    void marcaLocal(const char *campo, const QVariant &valor);
    QVariant consultaGeral(const QString &sql, const QList<QPair<QString, QVariant>> &params, int coluna = 0);
    QString campo(const char *nome) const;
    void criaAbaNotas(QWidget *aba);
    void criaAbaManutencao(QWidget *aba);
    void criaAbaOrigem(QWidget *aba);
    void criaAbaTransporte(QWidget *aba);
    QWidget *cabecalho();
    void atualizaCabecalhos();

    remote::ConnectionBroker *m_logistica;
    remote::ConnectionBroker *m_licenca;
    QList<QLabel *> m_cabecalhos;
    QHash<QString, QString> m_nomesDeTransportadora;
    bool m_abrindo = false;
};

// The screen in the registry, for the menu dispatch.
void registraTelaNfImprime();

} // namespace cv::invoices
