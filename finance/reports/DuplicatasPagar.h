#pragma once
// TForm_DuplicatasPagar ("Relatório de Duplicatas a Pagar", menu right Form_DuplicatasPagar): the
// instalments of payables chosen by branch, account, purchase, due and payment periods, status,
// kind and supplier, grouped by a chosen date. Reads through DataSetProvider_Geral of the
// financial broker, every choice a parameter; the server's day (DataDeHoje) counts the days
// overdue.

#include "finance/reports/LayoutDuplicatasPagar.h"
#include "finance/reports/TelaDoRelatorio.h"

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

namespace cv::finance::relatorios {

// The choices of the report; an empty text or an invalid date is not chosen.
struct SelecaoDasDuplicatas {
    QString filial, conta, situacao, tipoDeConta, fornecedor;
    QDate compraInicio, compraFim, vencimentoInicio, vencimentoFim, liquidacaoInicio, liquidacaoFim;
    QuebraDasDuplicatas quebra = QuebraDasDuplicatas::Liquidacao;
    int ordem = 2; // "Ordem de Saída": compra, liquidação, fornecedor, tipo de conta
};
ConsultaDoRelatorio consultaDasDuplicatas(const SelecaoDasDuplicatas &s);

// Eleven CPF digits typed into the CNPJ mask, rebuilt as "999.999.999-99"; other texts unchanged.
QString cpfDoCnpjDigitado(const QString &texto);

class TForm_DuplicatasPagar : public TelaDoRelatorio {
    Q_OBJECT
public:
    explicit TForm_DuplicatasPagar(cv::remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_Filial = nullptr, *ComboBox_Plano = nullptr, *ComboBox_Situacao = nullptr, *ComboBox_TipoDeConta = nullptr,
              *ComboBox_Quebra = nullptr, *ComboBox_Ordem = nullptr, *ComboBox_Filtrar = nullptr;
    QCheckBox *CheckBox_CompraInicial = nullptr, *CheckBox_CompraFinal = nullptr, *CheckBox_VencimentoInicial = nullptr,
              *CheckBox_VencimentoFinal = nullptr, *CheckBox_LiquidacaoInicial = nullptr, *CheckBox_LiquidacaoFinal = nullptr,
              *CheckBox_Todos = nullptr;
    QDateEdit *DateEdit_CompraInicial = nullptr, *DateEdit_CompraFinal = nullptr, *DateEdit_VencimentoInicial = nullptr,
              *DateEdit_VencimentoFinal = nullptr, *DateEdit_LiquidacaoInicial = nullptr, *DateEdit_LiquidacaoFinal = nullptr;
    QLineEdit *Edit_Cnpj = nullptr, *Edit_RazaoSocial = nullptr;
    QLabel *Label_RazaoSocial = nullptr;
    QPushButton *SpeedButton_Fornecedor = nullptr, *ToolButton_Imprimir = nullptr, *ToolButton_Ajuda = nullptr, *ToolButton_Fechar = nullptr;
    QProgressBar *ProgressBar = nullptr;

    // The client look-up; a CNPJ or "".
    std::function<QString()> consultaFornecedor;

    SelecaoDasDuplicatas selecao() const;
    std::optional<cv::print::PageDocument> MontaRelatorio() override;
    void filtrarPor(int indice);
    void pesquisaFornecedor();
    void saiDoCnpj();

private:
    void preencheListas();

    cv::remote::ConnectionBroker *m_faturamento;
    QDate m_diaDoServidor;
};

} // namespace cv::finance::relatorios
