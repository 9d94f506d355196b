#pragma once
// TForm_Cheques, "Cheques" (menu Form_Cheques): finds the written cheques of one account, marks
// and prints them on the bank's form, reprints one, gives them their later states and keeps their
// history and image. The account list, the branches and the search come from DataSetProvider_Geral
// (ConsultasDosCheques.h); the cheque with its links and history from DataSetProvider_Cheque; the
// print is ImpressaoDeCheque (marked by the server's MarcaChequeImpresso) and the cancellation the
// server's CancelarCheque. The menu right opens it and is checked again by those methods.

#include "finance/cheques/ChequeCadastro.h"
#include "finance/cheques/ImpressaoDeCheque.h"
#include "finance/cheques/OperacoesDoCheque.h"

#include <QDate>
#include <QWidget>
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
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::finance::cheques {

// The issue screen's search: the Part's text in its order, every value a parameter (the branch and
// the login too).
struct FiltroDaEmissao {
    QString numero, conta;
    bool periodo = false;
    QDate inicial, final_, hoje;
    QString situacao = QStringLiteral("TODAS");
    QString filial = QStringLiteral("TODAS FILIAIS");
    QString nivel, login;
};
PesquisaMontada montaPesquisaDaEmissao(const FiltroDaEmissao &f);

class TForm_Cheques : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Cheques(remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);
    ~TForm_Cheques() override;

    OperacoesDoCheque &operacoes() { return *m_operacoes; }
    ImpressaoDeCheque &impressao() { return *m_impressao; }

    FiltroDaEmissao filtro() const;
    void Pesquisar();
    void Localizar();
    void SelecionarTodos(bool marcar);
    void AbreCheque();              // the cheque data for the list's current row
    void Imprimir();                // the print button, by page
    void ExecutaAcao();
    bool Confirmar();
    void Move(int passo);           // "F9" / "F10"
    void AdicionarImagem(const QString &arquivo);
    void RemoverImagem();

    data::ClientDataSet *ClientDataSet_Contas, *ClientDataSet_Pesquisa, *ClientDataSet_Cheque;
    QTabWidget *PageControl;
    QToolButton *ToolButton_Imprimir, *ToolButton_Anterior, *ToolButton_Proximo, *ToolButton_Confirmar, *ToolButton_Cancelar, *ToolButton_Fechar;
    // "Consulta"
    QLineEdit *Edit_NumeroCheque, *Edit_Localizar, *Edit_Banco, *Edit_Agencia, *Edit_ContaCorrente;
    QPushButton *Button_ContaAnterior, *Button_ContaProxima, *Button_Pesquisar, *Button_Localizar;
    QCheckBox *CheckBox_Periodo, *CheckBox_SelecionarTodos;
    QDateEdit *DateEdit_Inicial, *DateEdit_Final;
    QComboBox *ComboBox_Situacao, *ComboBox_Filial;
    QTableView *DBGrid_Pesquisa;
    // "Manutenção"
    QLabel *Label_Banco, *Label_Agencia, *Label_Conta;
    QTableView *DBGrid_Pagamentos;
    QComboBox *ComboBox_Acao;
    QStackedWidget *Panel_Manutencao;
    QPlainTextEdit *Memo_Motivo;
    QDateEdit *DateEdit_Compensacao;
    QPushButton *Button_Acao, *Button_Baixar;
    // "Histórico" and "Imagem"
    QTableView *DBGrid_Historico;
    QLabel *Image_Foto;
    QPushButton *Button_AdicionarImagem, *Button_RemoverImagem;

    std::function<QString()> escolheImagem;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void mostraConta();
    void mostraFoto();
    void carregaPesquisa(data::ClientDataSet &lido);
    QString textoDoCheque(const char *campo) const;

    remote::ConnectionBroker *m_faturamento;
    std::unique_ptr<OperacoesDoCheque> m_operacoes;
    std::unique_ptr<ImpressaoDeCheque> m_impressao;
};

} // namespace cv::finance::cheques
