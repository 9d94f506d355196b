#pragma once
// The cash-flow selection screens: TForm_CaixaFluxo, "Relatorio de Fluxo de Caixa (Futuro)" (open
// receivable and payable instalments by due date), and TForm_ReceitaDespesa, "Relatorio de Fluxo de
// Caixa (Consolidado)" (the cash book), one base with the consolidated screen's "Receita/Despesa"
// list. Each opens the chosen model's statement (DataSetProvider_Geral of the financial server) into
// a data set it owns and keeps open while the report of the family runs; the report reads the
// screen's cost-centre item, account label and dates through CabecalhoDoFluxo. Menu rights
// Form_CaixaFluxo and Form_ReceitaDespesa.

#include "finance/reports/FluxoDeCaixaRelatorios.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::finance::relatorios {

class TForm_SelecaoDoFluxo : public QWidget, public CabecalhoDoFluxo {
    Q_OBJECT
public:
    TForm_SelecaoDoFluxo(bool futuro, cv::remote::ConnectionBroker *financeiro, QWidget *parent);

    cv::data::ClientDataSet *ClientDataSet_Relatorio = nullptr;
    QComboBox *ComboBox_CentroDeCusto = nullptr, *ComboBox_Modelo = nullptr, *ComboBox_ReceitaDespesa = nullptr;
    QDateEdit *DateEdit_Inicio = nullptr, *DateEdit_Fim = nullptr;
    QCheckBox *CheckBox_TodasAsContas = nullptr;
    QTreeWidget *TreeView_Contas = nullptr;
    QLabel *Label_Conta = nullptr;
    QProgressBar *ProgressBar = nullptr;
    QPushButton *Button_Imprimir = nullptr, *Button_Ajuda = nullptr, *Button_Fechar = nullptr;

    QString itemDoCentro() const override;
    QString rotuloDaConta() const override;
    QDate inicioDoFluxo() const override;
    QDate fimDoFluxo() const override;

    SelecaoDoFluxo Selecao() const;
    // The chosen model's data set; false (with its message) when nothing is to be reported.
    bool Pesquisa();
    // The report of the chosen model over the open data set; null for the consolidated "Super Analítico".
    std::unique_ptr<TForm_FluxoDeCaixaFamilia> Relatorio();
    void Imprimir();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void mostraConta();
    bool m_futuro;
    cv::remote::ConnectionBroker *m_financeiro;
    QString m_mascara;   // the chart's, read at opening: it sets the group account's length
};

class TForm_CaixaFluxo : public TForm_SelecaoDoFluxo {
    Q_OBJECT
public:
    explicit TForm_CaixaFluxo(cv::remote::ConnectionBroker *financeiro = nullptr, QWidget *parent = nullptr);
};

class TForm_ReceitaDespesa : public TForm_SelecaoDoFluxo {
    Q_OBJECT
public:
    explicit TForm_ReceitaDespesa(cv::remote::ConnectionBroker *financeiro = nullptr, QWidget *parent = nullptr);
};

} // namespace cv::finance::relatorios
