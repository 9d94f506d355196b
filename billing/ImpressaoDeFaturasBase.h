#pragma once
// The base of the screens that list invoices by selection and print them one after the other
// ("Impressão de Faturas", "Impressão de Duplicatas", "Impressão de Etiquetas"): the
// "Selecionar" list with its panels (waiting invoices, a number range, a batch), the invoice
// grid with its title sort and Delete (from the list only), "Total de Faturas", "Valor Total
// do Lote", "Imprimir somente o registro marcado", the run from the current row, the progress
// bar, "Configurar", Escape and Ctrl+K. Each screen declares its selections, statements and
// texts and prints one row; the list reads through DataSetProvider_Geral of the finance server.

#include <QString>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QKeyEvent;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billing {

enum class SelecaoDeFaturas { NaoImpressos, PorNumero, PorLote };

struct ConfiguracaoDaImpressaoDeFaturas {
    QString nome;                    // the form's objectName
    QString titulo;
    QString nomeDaGrade;
    QList<std::pair<QString, SelecaoDeFaturas>> selecoes;   // the "Selecionar" entries in order
    bool comEmpresaESerie = true;    // the number panel has company and series
    QString empresaInicial;          // empty: the session's company
    bool copiaAoSairDaEmpresaESerie = false;   // leaving company or series pads and copies too
    QString sqlNaoImpressos;         // :Empresa, :SituacaoImpressao
    QString sqlPorNumero;            // :P0 company, :P1 series, :P2/:P3 range (or only :P2/:P3), :P4
    QString sqlPorLote;              // :P0 batch, :P1
    QString sqlLotes;                // the batch navigator's rows
    bool excluiCanceladas = true;    // :P4 / :P1 = "CANCELADA"
    QString semAguardando = QStringLiteral("Não há Faturas aguardando Impressão");
    QString rotuloDoVisualizar;      // empty: no such box
    QString nomeDoVisualizar;
    bool comValorTotal = true;
    bool comEmissao = false;         // the grid shows the issue date after the series
    QString falhaNaImpressao = QStringLiteral("Fatura não Impressa");
};

class ImpressaoDeFaturasBase : public QWidget {
    Q_OBJECT
public:
    ImpressaoDeFaturasBase(ConfiguracaoDaImpressaoDeFaturas config, remote::ConnectionBroker *faturamento, QWidget *parent);

    data::ClientDataSet *ClientDataSet_Fatura;
    data::ClientDataSet *ClientDataSet_Lote;

    QComboBox *ComboBox_Selecionar;
    QWidget *Panel_NaoImpressos;
    QPushButton *BitBtn_NaoImpressos;
    QWidget *Panel_Fatura;
    QLineEdit *Edit_Empresa;
    QLineEdit *Edit_Serie;
    QLineEdit *Edit_FaturaInicial;
    QLineEdit *Edit_FaturaFinal;
    QPushButton *BitBtn1;
    QWidget *Panel_Lote;
    QLineEdit *DBEdit_NumeroDoLote;
    QPushButton *Button_LoteAnterior;
    QPushButton *Button_LoteProximo;
    QPushButton *BitBtn_Lote;
    QTableView *Grade;
    QLineEdit *RxCalcEdit_Total;
    QLineEdit *DBEdit_ValorTotalFatura;
    QCheckBox *CheckBox_Marcado;
    QCheckBox *CheckBox_Visualizar;   // null when the screen has none
    QProgressBar *ProgressBar;
    QPushButton *dxBarButton_Imprimir;
    QPushButton *dxBarButton_Configurar;
    QPushButton *dxBarButton_Ajuda;
    QPushButton *dxBarButton_Fechar;

    void SelecionarChange();
    void FaturaInicialExit();
    void FaturaFinalExit();
    void NaoImpressos();
    void PorNumero();
    void PorLote();
    void ExcluiDaLista();   // the grid's Delete key
    void Imprimir();
    void Configurar();

protected:
    // How one row went: printed (or previewed), nothing to print for it, failed.
    enum class Resultado { Impressa, NadaAImprimir, Falhou };
    // Prints the current row of ClientDataSet_Fatura.
    virtual Resultado imprimeAtual() = 0;
    // Before a run: false stops it (the screen said why).
    virtual bool antesDeImprimir() { return true; }
    // The current invoice through ImprimeFatura; one that was waiting for print is marked
    // printed (FaturaImpressa) only when the dispatcher says it printed or was shown.
    Resultado imprimeFatura(const QString &codigo, bool visualizar);
    QHBoxLayout *barraDeFerramentas() const { return m_barra; }

    // Closes the list and clears the count and progress (a change of a choice the list hangs on).
    void fechaLista();
    QString campo(const char *nome) const;
    remote::ConnectionBroker *faturamento() const { return m_faturamento; }
    QHBoxLayout *linhaDaTela() const { return m_linhaExtra; }
    // Opens the batch navigator with the screen's statement.
    void abreLotes();
    const ConfiguracaoDaImpressaoDeFaturas &configuracao() const { return m_config; }

    bool eventFilter(QObject *o, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void abreLista(const QString &sql, const QList<std::pair<QString, QVariant>> &params, const QString &vazia);
    void mostraLote();
    void contaLista();
    SelecaoDeFaturas selecaoAtual() const;

    ConfiguracaoDaImpressaoDeFaturas m_config;
    remote::ConnectionBroker *m_faturamento;
    QHBoxLayout *m_linhaExtra;
    QHBoxLayout *m_barra;
};

// The print screens' keys: Escape closes, Ctrl+K takes a screen capture, F1 presses "Ajuda".
// True when the key was one of them.
bool TeclaDaTelaDeImpressao(QWidget *tela, QKeyEvent *e, QPushButton *ajuda);

// The screens' padding of a typed invoice number: blanks removed, zeros in front up to eight;
// text that is not a whole number is left as typed. False when it was left.
bool CompletaNumeroDaFatura(QLineEdit *edit);

} // namespace cv::billing
