#pragma once
// TForm_RelatorioFinanceiro ("Relatório Financeiro do Contas a Pagar", menu right
// Form_RelatorioFinanceiro): the payable instalments with their apportionment accounts, grouped
// by the bank account they are paid from, chosen by branch, supplier, status, cost centre, user,
// release, four periods and the accounts of the chart to take or leave. Reads the named
// statements through DataSetProvider_Geral of the financial broker (every choice a parameter),
// the chart through DataSetProvider_PlanoDeContas, and the server's date and clock from the
// licence broker. "Ajuda" calls CompletaContaPagarContaContabil for MASTER (the server checks
// the login again).

#include "finance/reports/LayoutRelatorioFinanceiro.h"
#include "shell/MolduraDosRelatorios.h"

#include <QDate>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DataTreeView; class MaskEdit; }

namespace cv::finance::relatorios {

// the statement composed from the choices, opened through the report frame
using shell::ConsultaDoRelatorio;
using shell::preparaConsulta;

// The choices of the report; an empty text is not chosen.
struct SelecaoDoFinanceiro {
    struct Periodo {
        bool filtra = false;
        QDate inicio, fim;
    };
    enum class Liberados { Ambos, Liberados, Bloqueados };
    enum class Ordem { Emissao, Pagamento, Vencimento, Fornecedor };

    QString filial;                        // the branch code
    QString situacao;                      // empty: every status
    QString cnpj;                          // the supplier, when its name was found
    bool porGrupo = false;
    QString contaDoGrupo;                  // the tree's current account code (every account under it)
    QString usuario;
    QStringList considerar, desconsiderar; // account Ids
    QString centroDeCusto;                 // the cost centre's reduced code
    Periodo pagamento, vencimento, emissao, cadastro;
    Liberados liberados = Liberados::Ambos;
    Ordem ordem = Ordem::Fornecedor;
};
ConsultaDoRelatorio consultaDoFinanceiro(const SelecaoDoFinanceiro &s);

class TForm_RelatorioFinanceiro : public cv::shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioFinanceiro(cv::remote::ConnectionBroker *licenca = nullptr, cv::remote::ConnectionBroker *faturamento = nullptr,
                                       QWidget *parent = nullptr);

    // One date box of "Filtro Datas": its tick enables it.
    struct CaixaDeDatas {
        QGroupBox *caixa = nullptr;
        QCheckBox *filtra = nullptr;
        QDateEdit *inicio = nullptr, *fim = nullptr;
    };

    QComboBox *ComboBox_Filial = nullptr, *ComboBox_Situacao = nullptr, *ComboBox_CentroDeCusto = nullptr, *ComboBox_Usuario = nullptr,
              *ComboBox_Liberados = nullptr, *ComboBox_Conta = nullptr;
    cv::ui::MaskEdit *MaskEdit_Cnpj = nullptr;
    QLineEdit *Edit_RazaoSocial = nullptr;
    QRadioButton *RadioButton_Analitico = nullptr;
    std::array<QRadioButton *, 4> RadioGroup_Ordem{};   // emissão, pagamento, vencimento, fornecedor
    QTabWidget *PageControl = nullptr;
    CaixaDeDatas Pagamento, Vencimento, Emissao, Cadastro;
    cv::data::ClientDataSet *ClientDataSet_PlanoDeContas = nullptr;
    cv::ui::DataTreeView *DBTreeView_PlanoDeContas = nullptr;
    QCheckBox *CheckBox_FiltroPorGrupo = nullptr;
    QListWidget *ListBox_Considerar = nullptr, *ListBox_Desconsiderar = nullptr;
    QPushButton *SpeedButton_Fornecedor = nullptr, *SpeedButton_AdicionaConsiderar = nullptr, *SpeedButton_RemoveConsiderar = nullptr,
                *SpeedButton_AdicionaDesconsiderar = nullptr, *SpeedButton_RemoveDesconsiderar = nullptr, *SpeedButton_Conta = nullptr,
                *ToolButton_Imprimir = nullptr, *ToolButton_Ajuda = nullptr, *ToolButton_Fechar = nullptr;

    // The look-ups; tests replace them. The client's: name and CNPJ, both empty when none was
    // chosen. The account's: an Id or empty.
    std::function<void(QString &razaoSocial, QString &cnpj)> selecionaCliente;
    std::function<QString()> selecionaConta;

    SelecaoDoFinanceiro selecao() const;
    VariaveisDoFinanceiro variaveis() const;
    std::optional<cv::print::PageDocument> MontaRelatorio() override;

    void saiDoCnpj();
    void pesquisaFornecedor();
    void pesquisaConta();
    // The tree's current account into the list, a last-level account only.
    void adiciona(QListWidget *lista);
    void remove(QListWidget *lista);
    void Ajuda();

private:
    void preencheListas();
    CaixaDeDatas caixaDeDatas(QWidget *pai, const char *nome, const char *titulo);

    cv::remote::ConnectionBroker *m_licenca, *m_faturamento;
};

} // namespace cv::finance::relatorios
