#pragma once
// The payables by chart of accounts on one base:
//   TForm_RelatorioContasPagasPorCentroDecusto ("Relatório de Contas Pagas por Plano de Contas",
//   menu right Form_RelatorioContasPagasPorCentroDecusto): the branch's cash-book debits that paid
//   a payable in a period;
//   TForm_RelatorioContasAPagarPorCentroDecusto ("Relatório de Contas a Pagar por Plano de
//   Contas", Form_RelatorioContasAPagarPorCentroDecusto): the apportioned amounts of the branch's
//   open instalments by purchase or due date.
// Both read the named statements of ConsultasDosRelatorios.h through DataSetProvider_Geral on
// the licence server's broker, every choice a parameter, and head the pages with DataDoServidor.

#include "finance/reports/LayoutPorPlanoDeContas.h"
#include "shell/MolduraDosRelatorios.h"

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::finance::relatorios {

// the statement composed from the choices, opened through the report frame
using shell::ConsultaDoRelatorio;
using shell::preparaConsulta;

struct SelecaoPorPlano {
    QDate inicio, fim;
    QString filial;                      // the branch code
    bool porDataDaCompra = false;        // open report: the period is of the purchase date
    bool todasAsContas = true;
    QString codigo, contaReduzida;       // the chosen account code and its reduced code
    QString fornecedor;                  // open report: the chosen supplier's CNPJ, or empty
};
ConsultaDoRelatorio consultaPorPlano(PorPlano tipo, const SelecaoPorPlano &s);

class TForm_ContasPorPlanoDeContas : public cv::shell::TelaDeRelatorio {
    Q_OBJECT
public:
    TForm_ContasPorPlanoDeContas(PorPlano tipo, cv::remote::ConnectionBroker *licenca, cv::remote::ConnectionBroker *faturamento,
                                 QWidget *parent);

    QDateEdit *DateEdit_Inicio = nullptr, *DateEdit_Fim = nullptr;
    QComboBox *ComboBox_Filial = nullptr, *ComboBox_Periodo = nullptr;   // the period list: open report only
    QCheckBox *CheckBox_TodasAsContas = nullptr, *CheckBox_Observacao = nullptr, *CheckBox_TodosFornecedores = nullptr;
    QLabel *Label_DescricaoConta = nullptr;
    QLineEdit *Edit_Codigo = nullptr, *Edit_Descricao = nullptr, *Edit_RazaoSocial = nullptr;
    cv::ui::MaskEdit *MaskEdit_Cnpj = nullptr;
    QPushButton *SpeedButton_Conta = nullptr, *SpeedButton_Fornecedor = nullptr;

    // The look-ups; tests replace them. Each answers a code or a CNPJ, or empty.
    std::function<QString()> consultaCodigo, consultaFornecedor;
    void pesquisaConta();
    void pesquisaFornecedor();

    SelecaoPorPlano selecao() const;
    std::optional<cv::print::PageDocument> MontaRelatorio() override;

private:
    PorPlano m_tipo;
    cv::remote::ConnectionBroker *m_licenca, *m_faturamento;
    QString m_contaReduzida;
};

class TForm_RelatorioContasPagasPorCentroDecusto : public TForm_ContasPorPlanoDeContas {
    Q_OBJECT
public:
    explicit TForm_RelatorioContasPagasPorCentroDecusto(cv::remote::ConnectionBroker *licenca = nullptr,
                                                        cv::remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr)
        : TForm_ContasPorPlanoDeContas(PorPlano::Pagas, licenca, faturamento, parent) {}
};
class TForm_RelatorioContasAPagarPorCentroDecusto : public TForm_ContasPorPlanoDeContas {
    Q_OBJECT
public:
    explicit TForm_RelatorioContasAPagarPorCentroDecusto(cv::remote::ConnectionBroker *licenca = nullptr,
                                                         cv::remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr)
        : TForm_ContasPorPlanoDeContas(PorPlano::AbertasAPagar, licenca, faturamento, parent) {}
};

} // namespace cv::finance::relatorios
