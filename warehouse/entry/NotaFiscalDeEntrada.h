#pragma once
// Entrada de Notas Fiscais: DataSetProvider_NFDeEntrada on the logistics server (the invoice with
// its items, observations and order links in one apply), the parties' names, products and CFOPs
// through the generic provider; the release to a receiving list (EntradaSaldo) and the stock
// entry (MovimentacaoDeEntradaESaida) by the server. Opened by the menu right
// Form_NotaFiscaldeEntrada; the server checks it again on every apply and call.

#include <QString>
#include <QWidget>
#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBEdit; }

namespace cv::warehouse {

class TForm_NotaFiscaldeEntrada : public QWidget {
    Q_OBJECT
public:
    // The party names are read on the operational server, which keeps the parties; a screen
    // given its logistics broker alone (a test's) reads them there.
    explicit TForm_NotaFiscaldeEntrada(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr,
                                       remote::ConnectionBroker *operacional = nullptr);
    ~TForm_NotaFiscaldeEntrada() override;

    data::ClientDataSet *ClientDataSet_NFDeEntrada = nullptr;
    data::ClientDataSet *ClientDataSet_NFDeEntradaItem = nullptr;
    data::ClientDataSet *ClientDataSet_NFDeEntradaObs = nullptr;
    data::ClientDataSet *ClientDataSet_PDNotaFiscalEntrada = nullptr;

    // Toolbar and keys.
    void novo();
    bool salvar();
    void cancelar();
    void deletar();
    void geraRomaneio();
    void entradaNoEstoque();
    // The mirror; "NAO" prints it only, an empty text then mails it.
    void imprimir(const QString &enviaEmail);
    // Search: the combo's kind with its fields.
    void pesquisar();
    // Parties: "Cliente", "Remetente" or "Destinatario".
    void consultaParte(const QString &campo);
    void parteSaiu(const QString &campo);
    // The item input line.
    void codigoSaiu();
    void consultaProduto();
    void incluirItem();
    void excluirItem();
    // Observations and CFOP.
    void novaObservacao();
    void consultaCfop();

    // What the dialogs answer; tests put their own here.
    std::function<QString()> escolheCliente;
    // The chosen product's CodigoDoProduto (empty when cancelled) and its unit value.
    std::function<QString(double &valor)> escolheProduto;
    std::function<QString(QString &descricao)> escolheCfop;

    // "ENTRADA POR" of the user: true types the client's own product code.
    bool codigoDoCliente() const { return m_codigoDoCliente; }

    QTabWidget *PageControl = nullptr;
    QComboBox *ComboBox_PesquisarPor = nullptr;
    QStackedWidget *Panel_Pesquisa = nullptr;
    QLineEdit *Edit_NotaPesquisa = nullptr, *Edit_SeriePesquisa = nullptr, *Edit_NotaComSerie = nullptr;
    QDateEdit *DateEdit_Inicio = nullptr, *DateEdit_Fim = nullptr;
    cv::ui::DBEdit *DBEdit_NotaFiscal = nullptr, *DBEdit_SerieDaNotaFiscal = nullptr, *DBEdit_Cliente = nullptr,
                   *DBEdit_Remetente = nullptr, *DBEdit_Destinatario = nullptr, *DBEdit_Cfop = nullptr;
    QLineEdit *Edit_NomeCliente = nullptr, *Edit_NomeRemetente = nullptr, *Edit_NomeDestinatario = nullptr;
    QLineEdit *Edit_Produto = nullptr, *Edit_Descricao = nullptr, *Edit_Quantidade = nullptr, *Edit_Desconto = nullptr,
              *Edit_Valor = nullptr, *Edit_Lote = nullptr, *Edit_DescricaoCfop = nullptr;
    QComboBox *ComboBox_Unidade = nullptr;
    QLabel *Label_Lote = nullptr, *Label_Situacao = nullptr, *Label_TotalDaNota = nullptr, *Label_TotalDeItens = nullptr;
    QToolButton *ToolButton_GeraRomaneio = nullptr, *ToolButton_EntradaNoEstoque = nullptr, *ToolButton_Imprimir = nullptr;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void montaConsulta();
    void montaManutencao();
    void montaObservacao();
    void mostraNota();
    void mostraTotais();
    void limpaLinhaDoItem();
    void carregaUnidades(bool primeiraSeNaoLembrada);
    void poeEmEdicao();
    bool enviaPendentes();
    void recarrega(const QString &controle);
    QString nomeDe(const QString &cnpj);
    QString situacao() const;
    remote::ConnectionBroker *m_logistica, *m_operacional;
    bool m_aberto = false;
    bool m_codigoDoCliente = true;
    QString m_produto;          // the internal code the item line holds
    QString m_unidadeLembrada;  // offered again for the next item
};

} // namespace cv::warehouse
