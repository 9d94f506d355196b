#pragma once
// TForm_ContaPagarPagamento, "Pagamento de Contas" (menu Form_ContaPagarPagamento): open
// instalments gathered by branch and due dates into a payment list, marked, adjusted and paid
// from a company bank account through ContaPagar. Reads DataSetProvider_Geral on the financial
// broker (ConsultasDoPagamento.h); the lists and their rules live in ListaDePagamento.

#include "finance/payables/CompensacaoDeCheques.h"
#include "finance/payables/ListaDePagamento.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableView;

namespace cv::finance::lancamento { class TForm_ContaPagarFormaDePagamento; }

namespace cv::finance::pagamento {

class TForm_ContaPagarPagamento : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ContaPagarPagamento(remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);
    ~TForm_ContaPagarPagamento() override;

    ListaDePagamento &lista() { return *m_lista; }
    CompensacaoDeCheques &compensacao() { return *m_compensacao; }

    void Pesquisar();
    // "Localizar Contas": the payables search; an accepted instalment becomes the list, marked.
    void LocalizarContas();
    // "Forma de Pagamento": true when the server recorded the payment.
    bool FormaDePagamento();
    // "Recibo" of the dialog: one receipt per row shown (the marked ones while paying).
    void Recibo();
    void atualizaTotais();
    // The tab "Compensar Cheques".
    void PesquisarCheques();
    void LocalizarCheque();
    void Compensar();
    void mostraContaCorrente();

    QTabWidget *PageControl;
    QTableView *DBGrid_Pagar;
    QDateEdit *DateEdit_De, *DateEdit_Ate;
    QCheckBox *CheckBox_De, *CheckBox_Ate;
    QComboBox *ComboBox_Filial;
    QPushButton *Button_Localizar, *Button_Pesquisar, *Button_FormaDePagamento, *Button_Deletar, *Button_Limpar, *Button_SelecionarTudo,
        *Button_TirarSelecao, *Button_Anterior, *Button_Proximo, *Button_Fechar;
    QLabel *Label_TotalPeriodo, *Label_TotalSelecionado;
    QLineEdit *Edit_ValorASerPago;
    QListWidget *ListBox_Observacao;
    lancamento::TForm_ContaPagarFormaDePagamento *Form_ContaPagarFormaDePagamento = nullptr;
    // tab "Compensar Cheques"
    QTableView *DBGrid_Cheques, *DBGrid_PagarCompensacao;
    QLabel *Label_BancoCompensacao, *Label_AgenciaCompensacao, *Label_ContaCompensacao, *Label_TotalCompensacao;
    QPushButton *Button_ContaAnteriorCompensacao, *Button_ContaProximaCompensacao, *Button_PesquisarCheques, *Button_LocalizarCheque,
        *Button_Compensar;
    QCheckBox *CheckBox_PeriodoCompensacao, *CheckBox_SelecionarTodos;
    QDateEdit *DateEdit_DeCompensacao, *DateEdit_AteCompensacao, *DateEdit_DataDeCompensacao;
    QComboBox *ComboBox_SituacaoCompensacao, *ComboBox_FilialCompensacao;
    QLineEdit *Edit_NumeroDoCheque;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void leObservacoes();
    void mostraValor();
    void imprime(int modo);

    remote::ConnectionBroker *m_faturamento;
    std::unique_ptr<ListaDePagamento> m_lista;
    std::unique_ptr<CompensacaoDeCheques> m_compensacao;
};

// The first column of `grade` (a "Seleção" of "SIM"/"NAO") drawn as a check picture.
void desenhaSelecao(QTableView *grade);

void registraTelaDoPagamento();

} // namespace cv::finance::pagamento
