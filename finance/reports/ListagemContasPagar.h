#pragma once
// The three payables listings on one base configured by `configuracaoDaListagem`:
//   TForm_RelatorioContasPagar ("Relatorio de Contas a Pagar Abertas (Conta)", menu right
//   Form_RelatorioContasPagar), TForm_RelatorioContasPagarVencto ("Relatório de Contas a Pagar
//   Abertas (Vencimento)", Form_RelatorioContasPagarVencto) and TForm_RelatorioContasPaga
//   ("Relatório de Pagamentos Efetuados por Período", Form_RelatorioContasPaga).
// They read through DataSetProvider_Geral the named statements of ConsultasDosRelatorios.h,
// every choice a parameter, on the licence server's broker (the due-date listing on the financial
// one), and head every page with DataDoServidor.

#include "finance/reports/LayoutListagemContasPagar.h"
#include "shell/MolduraDosRelatorios.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::finance::relatorios {

// the statement composed from the choices, opened through the report frame
using shell::ConsultaDoRelatorio;
using shell::preparaConsulta;

// The choices of a listing; an empty branch or account is "TODAS".
struct SelecaoDaListagem {
    bool periodo = false;
    QDate inicio, fim;
    QString filial, conta;
};
ConsultaDoRelatorio consultaDaListagem(Listagem tipo, const SelecaoDaListagem &s);

class TForm_ListagemContasPagar : public cv::shell::TelaDeRelatorio {
    Q_OBJECT
public:
    TForm_ListagemContasPagar(Listagem tipo, cv::remote::ConnectionBroker *licenca, cv::remote::ConnectionBroker *faturamento,
                              QWidget *parent);

    QCheckBox *CheckBox_Periodo = nullptr;
    QLabel *Label_Periodo = nullptr;
    QDateEdit *DateEdit_Inicio = nullptr, *DateEdit_Fim = nullptr;
    QComboBox *ComboBox_Filial = nullptr, *ComboBox_Contas = nullptr;
    QPushButton *SpeedButton_Contas = nullptr;

    SelecaoDaListagem selecao() const;
    // The pages of the choices; nothing when no instalment matches (said).
    std::optional<cv::print::PageDocument> MontaRelatorio() override;
    // The account the look-up returned, selected in the list when it holds it.
    void selecionaConta(const QString &id);

private:
    void preencheListas();
    void pesquisaConta();

    Listagem m_tipo;
    cv::remote::ConnectionBroker *m_licenca, *m_faturamento, *m_dados;
};

class TForm_RelatorioContasPagar : public TForm_ListagemContasPagar {
    Q_OBJECT
public:
    explicit TForm_RelatorioContasPagar(cv::remote::ConnectionBroker *licenca = nullptr, cv::remote::ConnectionBroker *faturamento = nullptr,
                                        QWidget *parent = nullptr)
        : TForm_ListagemContasPagar(Listagem::PorConta, licenca, faturamento, parent) {}
};
class TForm_RelatorioContasPagarVencto : public TForm_ListagemContasPagar {
    Q_OBJECT
public:
    explicit TForm_RelatorioContasPagarVencto(cv::remote::ConnectionBroker *licenca = nullptr,
                                              cv::remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr)
        : TForm_ListagemContasPagar(Listagem::PorVencimento, licenca, faturamento, parent) {}
};
class TForm_RelatorioContasPaga : public TForm_ListagemContasPagar {
    Q_OBJECT
public:
    explicit TForm_RelatorioContasPaga(cv::remote::ConnectionBroker *licenca = nullptr, cv::remote::ConnectionBroker *faturamento = nullptr,
                                       QWidget *parent = nullptr)
        : TForm_ListagemContasPagar(Listagem::Pagas, licenca, faturamento, parent) {}
};

} // namespace cv::finance::relatorios
