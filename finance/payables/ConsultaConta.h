#pragma once
// TForm_ConsultaConta, "Localizar Contas a Pagar", reached through SelecionaContaPagar: finds
// instalments by branch, type, status, preferred way of payment, period and one criterion into
// the payment screen's result list, marks them, and hands one key back or appends the marked
// ones to the payment list. It works on the payment screen's ListaDePagamento only.

#include <QDate>
#include <QDialog>
#include <QString>

#include "platform/data/Provider.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::remote { class ConnectionBroker; }

namespace cv::finance::pagamento {

class ListaDePagamento;

// The search's criteria, as chosen on the dialog.
struct CriteriosDaConsulta {
    QString login, filial, tipo = QStringLiteral("TODAS"), pesquisarPor = QStringLiteral("VENCIMENTO");
    QString documento;
    bool identico = false;
    QString fornecedor, conta, razaoSocial;
    QString situacao = QStringLiteral("ABERTAS");    // "ABERTAS", "LIQUIDADAS", "TODAS"
    QString preferencia = QStringLiteral("TODAS");
    bool periodo = false;
    QDate de, ate;
    // The maintenance's search: the branch always on CP.Filial, no preference, the criterion
    // "SEM FILTRO", the period on the due date ("VENCIMENTO EM") or the settlement date
    // ("LIQUIDADO EM"), none with "SEM FILTRO"; the period follows the criteria in every mode.
    bool manutencao = false;
    QString filtroDatas = QStringLiteral("VENCIMENTO EM");
};
struct ConsultaMontada {
    QString condicao;   // after the base query, up to and with the order
    data::Params params;
};
// The conditions in the search's order; typed texts go as parameters, their wildcards literal.
ConsultaMontada montaConsulta(const CriteriosDaConsulta &c);
// Choosing a criterion: the document number takes the focus, the supplier look-up or the account
// picker (of `tipoDoPlano`) opens at once; a cancelled supplier look-up keeps the supplier.
void abreCriterio(const QString &modo, QLineEdit *documento, QLineEdit *fornecedor, QLineEdit *conta, const QString &tipoDoPlano,
                  remote::ConnectionBroker *faturamento);
// The value stored in FreferenciaPagamento for an item of the preference list.
QString preferenciaEnviada(const QString &item);

class TForm_ConsultaConta : public QDialog {
    Q_OBJECT
    // false: the look-up mode ("Fechar" shown, the include buttons hidden)
    Q_PROPERTY(bool ParaPagamento READ paraPagamento WRITE setParaPagamento)
public:
    explicit TForm_ConsultaConta(ListaDePagamento *lista, QWidget *parent = nullptr);

    bool paraPagamento() const { return m_paraPagamento; }
    void setParaPagamento(bool b);
    CriteriosDaConsulta criterios() const;
    void Pesquisar();
    // Space, Ctrl+Space, Shift+Space on the result list.
    void alterna();
    void marcaTodas();
    void inverte();
    // "Incluir itens selecionadas no Pagamento": true when the search closes.
    bool IncluirMarcadas();
    // A double click on a row: that instalment into the payment list; the row stays here.
    bool IncluirNoPagamento();
    // "Aceitar": the current row's 21-character key, "" when it is not "ABERTA"; the row leaves
    // the result list either way.
    QString Aceitar();

    QComboBox *ComboBox_Filial, *ComboBox_TipoDeConta, *ComboBox_PesquisarPor, *ComboBox_Situacao, *ComboBox_Preferencia;
    QLineEdit *Edit_Documento, *Edit_Fornecedor, *Edit_Conta, *Edit_RazaoSocial;
    QCheckBox *CheckBox_Identico, *CheckBox_Periodo;
    QDateEdit *DateEdit_De, *DateEdit_Ate;
    QTableView *DBGrid_Consulta;
    QPushButton *Button_Pesquisar, *Button_IncluirMarcadas, *Button_Aceitar, *Button_Cancelar, *Button_Fechar, *Button_SelecionarTodas,
        *Button_TirarSelecao;
    QLabel *Label_Total, *Label_Previsao;
    QString resultado;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void mostraPainel();
    bool poeMarca(const QString &marca);   // every result row; false on an empty list
    void habilita();
    ListaDePagamento *m_lista;
    bool m_paraPagamento = true;
};

// Shows the search modally over `lista`; the accepted key or "".
QString SelecionaContaPagar(ListaDePagamento &lista, bool Incluir, QWidget *parent = nullptr);

} // namespace cv::finance::pagamento
