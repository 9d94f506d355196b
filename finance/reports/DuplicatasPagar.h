#pragma once
// TForm_DuplicatasPagar ("Relatório de Duplicatas a Pagar", menu right Form_DuplicatasPagar): the
// instalments of payables chosen by branch, account, purchase, due and payment periods, status,
// kind and supplier, grouped by a chosen date. Reads through DataSetProvider_Geral of the
// financial broker, every choice a parameter (the statement goes to the clipboard as sent); the
// server's day (DataDeHoje) counts the days overdue. The lists are read again on every drop-down.

#include "finance/reports/LayoutDuplicatasPagar.h"
#include "shell/MolduraDosRelatorios.h"

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; class ReloadingComboBox; }

namespace cv::finance::relatorios {

// the statement composed from the choices, opened through the report frame
using shell::ConsultaDoRelatorio;
using shell::preparaConsulta;

// The choices of the report; an empty text or an invalid date is not chosen.
struct SelecaoDasDuplicatas {
    QString filial, conta, situacao, tipoDeConta, fornecedor;
    QDate compraInicio, compraFim, vencimentoInicio, vencimentoFim, liquidacaoInicio, liquidacaoFim;
    QuebraDasDuplicatas quebra = QuebraDasDuplicatas::Liquidacao;
    int ordem = 2; // "Ordem de Saída": compra, liquidação, fornecedor, tipo de conta
};
ConsultaDoRelatorio consultaDasDuplicatas(const SelecaoDasDuplicatas &s);

class TForm_DuplicatasPagar : public cv::shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_DuplicatasPagar(cv::remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);

    ui::ReloadingComboBox *ComboBox_Filial = nullptr, *ComboBox_Plano = nullptr, *ComboBox_Situacao = nullptr,
                          *ComboBox_TipoDeConta = nullptr;
    QComboBox *ComboBox_Quebra = nullptr, *ComboBox_Ordem = nullptr, *ComboBox_Filtrar = nullptr;
    QCheckBox *CheckBox_CompraInicial = nullptr, *CheckBox_CompraFinal = nullptr, *CheckBox_VencimentoInicial = nullptr,
              *CheckBox_VencimentoFinal = nullptr, *CheckBox_LiquidacaoInicial = nullptr, *CheckBox_LiquidacaoFinal = nullptr,
              *CheckBox_Todos = nullptr;
    QDateEdit *DateEdit_CompraInicial = nullptr, *DateEdit_CompraFinal = nullptr, *DateEdit_VencimentoInicial = nullptr,
              *DateEdit_VencimentoFinal = nullptr, *DateEdit_LiquidacaoInicial = nullptr, *DateEdit_LiquidacaoFinal = nullptr;
    ui::MaskEdit *Edit_Cnpj = nullptr;
    QLineEdit *Edit_RazaoSocial = nullptr;
    QLabel *Label_RazaoSocial = nullptr;
    QPushButton *SpeedButton_Fornecedor = nullptr;
    QProgressBar *ProgressBar = nullptr;

    // The client look-up; a CNPJ or "".
    std::function<QString()> consultaFornecedor;

    SelecaoDasDuplicatas selecao() const;
    std::optional<cv::print::PageDocument> MontaRelatorio() override;
    void filtrarPor(int indice);
    void pesquisaFornecedor();
    // Entering the CNPJ edit empties it under the CNPJ mask; leaving rebuilds eleven digits as a
    // CPF and moves on.
    void entraNoCnpj();
    void saiDoCnpj();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    cv::remote::ConnectionBroker *m_faturamento;
    QDate m_diaDoServidor;
    bool m_cabrunel;
};

} // namespace cv::finance::relatorios
