#pragma once
// TForm_ChequeCadastro, "Cadastro de Cheques" (menu Form_ChequeCadastro): finds cheques, types
// written and received cheques, links them to the payable instalments or invoices they pay,
// compensates them, changes their state, keeps their history and image and deletes them. The
// cheque with its links and history comes from DataSetProvider_Cheque on the financial broker;
// the lists from DataSetProvider_Geral (ConsultasDosCheques.h); the cancellation and the
// deletion are the server's CancelarCheque and DeleteCheque. The menu right opens it; linking
// payables, the amount of a linked cheque and "SISTEMA" history lines are MASTER's, on the
// server too.
//
// The search list's marks (click or Space, Ctrl+Space all, Shift+Space inverted) serve no action.
// Three rules of the original hang on a switch the screen never sets (the number read-only for
// other users, the number proposed from the branch's cheque book by GetNumeroChequeFilial, the
// image required for a cheque of payables): they stay off and no setting drives them.

#include "finance/cheques/OperacoesDoCheque.h"
#include "shell/Padrao.h"

#include <QDate>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; struct Param; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::finance::cheques {

// The register's search as the screen builds it: the text in the original's order and every
// value as a parameter.
struct FiltroDeCheques {
    QString numero;
    bool periodo = false;
    QDate inicial, final_;
    QString situacao = QStringLiteral("TODAS");
    QString tipo = QStringLiteral("AMBAS");
    QString nivel, login;
    QString conta;     // the account item (first three characters) or empty
    QString filial;    // the branch item or "TODAS FILIAIS"
};
struct PesquisaMontada {
    QString sql;
    QList<std::pair<QString, QVariant>> parametros;
};
PesquisaMontada montaPesquisa(const FiltroDeCheques &f);

class TForm_ChequeCadastro : public shell::TForm_Padrao {
    Q_OBJECT
public:
    explicit TForm_ChequeCadastro(remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);
    ~TForm_ChequeCadastro() override;

    OperacoesDoCheque &operacoes() { return *m_operacoes; }

    void Pesquisar();
    void LocalizaCheque();          // leaving the search box
    void AbreCheque(qint64 idCheque);
    void Novo();
    bool Confirmar();
    void AdicionarPagamento();
    void AdicionarFatura();
    void ExcluirPagamento();
    void ExcluirFatura();
    void ExecutaAcao();             // the action button
    void Baixar();
    void Deletar();
    void AdicionarImagem(const QString &arquivo);
    void RemoverImagem();
    void mostraConta();

    data::ClientDataSet *ClientDataSet_Pesquisa = nullptr, *ClientDataSet_Contas = nullptr, *ClientDataSet_Banco = nullptr;
    // search page
    QLineEdit *Edit_NumeroCheque;
    QCheckBox *CheckBox_Periodo, *CheckBox_FiltrarPorConta;
    QDateEdit *DateEdit_Inicial, *DateEdit_Final;
    QComboBox *ComboBox_Situacao, *ComboBox_TipoFiltro, *ComboBox_ContaFiltro, *ComboBox_FilialFiltro;
    QPushButton *Button_PesquisarCheques;
    QTableView *DBGrid_Pesquisa;
    // record page
    QComboBox *ComboBox_TipoCheque;
    QLabel *Label_Banco, *Label_Agencia, *Label_Conta, *Label_DescricaoConta, *Label_Filial;
    QPushButton *Button_ContaAnterior, *Button_ContaProxima;
    QTabWidget *PageControl_Vinculos;
    QTableView *DBGrid_Pagamentos, *DBGrid_Faturas, *DBGrid_Historico;
    QWidget *Panel_AdicionaPagamento;
    QLineEdit *Edit_FilialCP, *Edit_DocumentoCP, *Edit_OrdemCP, *Edit_SequenciaCP, *Edit_Fatura, *Edit_Serie;
    QPushButton *Button_AdicionarPagamento, *Button_AdicionarFatura, *Button_ConsultarFaturaCP, *Button_ConsultarFatura;
    QComboBox *ComboBox_Acao;
    QStackedWidget *Panel_Manutencao;
    QPlainTextEdit *Memo_Motivo;
    QDateEdit *DateEdit_Compensacao;
    QPushButton *Button_Acao, *Button_Baixar;
    QLabel *Image_Foto;
    QPushButton *Button_AdicionarImagem, *Button_RemoverImagem;

    // The picture dialog (an empty name when cancelled).
    std::function<QString()> escolheImagem;

protected:
    bool handleKey(int key, Qt::KeyboardModifiers modifiers) override;

private:
    void abreListas();
    void aoMoverCheque();
    void defineTipo(bool aReceber);
    void copiaConta();
    void posicionaConta();
    bool temVinculos();
    void mostraFoto();
    QWidget *campo(QWidget *pai, QLayout *l, const char *rotulo, QWidget *w);

    remote::ConnectionBroker *m_faturamento;
    std::unique_ptr<OperacoesDoCheque> m_operacoes;
    bool m_abrindo = false;
};

void registraTelasDosCheques();

} // namespace cv::finance::cheques
