#pragma once
// TForm_DuplicatasAPagar ("Relatorio de Duplicatas Recebidas (Contas a Pagar)", menu right
// Form_DuplicatasAPagar): the payable instalments of a unit, a period of the chosen date, a
// supplier (or every establishment of its CNPJ root) and a status, previewed in the report of the
// chosen break. Reads through DataSetProvider_Geral of the licence server's broker, every choice
// a parameter.

#include "finance/reports/LayoutDuplicatasAPagar.h"
#include "shell/MolduraDosRelatorios.h"

#include <memory>
#include <optional>

class QComboBox;
class QDateEdit;
class QProgressBar;
class QPushButton;

namespace cv::billing::relatorios { class ClienteDoReceber; }
namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::finance::relatorios {

// the statement composed from the choices, opened through the report frame
using shell::ConsultaDoRelatorio;
using shell::preparaConsulta;

// The "Filtro de Data" and "Duplicatas (Situação)" entries, in their order.
enum class FiltroDasDuplicatasAPagar { Emissao, Vencimento, Liquidacao, Lancamento };
enum class SituacaoDasDuplicatasAPagar { Abertas, Liquidadas, AbertasELiquidadas };

struct SelecaoDasDuplicatasAPagar {
    QString filial;   // the unit's code; empty: every unit
    QDate inicio, fim;
    FiltroDasDuplicatasAPagar filtro = FiltroDasDuplicatasAPagar::Emissao;
    bool todosOsFornecedores = true, baseDoCnpj = false;
    QString cnpj;     // the supplier's CNPJ as the look-up read it
    SituacaoDasDuplicatasAPagar situacao = SituacaoDasDuplicatasAPagar::AbertasELiquidadas;
    QuebraDasDuplicatasAPagar quebra = QuebraDasDuplicatasAPagar::Documento;
};
// The statement of the choices; the period covers its last day whole.
ConsultaDoRelatorio consultaDasDuplicatasAPagar(const SelecaoDasDuplicatasAPagar &s);

class TForm_DuplicatasAPagar : public cv::shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_DuplicatasAPagar(cv::remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_Empresa, *ComboBox_Periodo, *ComboBox_Quebra, *ComboBox_Situacao, *ComboBox_Portador;
    QDateEdit *RzDateTimeEdit_Inicio, *RzDateTimeEdit_Fim;
    cv::billing::relatorios::ClienteDoReceber *Fornecedor;
    QProgressBar *ProgressBar_Progresso;
    QPushButton *ToolButton_Imprimir, *ToolButton_Ajuda, *ToolButton_Fechar;
    cv::data::ClientDataSet *ClientDataSet_Relatorio;

    SelecaoDasDuplicatasAPagar selecao() const;
    // The report form of the break over the rows found; nothing when none were (said).
    std::unique_ptr<RelatorioDasDuplicatasAPagar> criaRelatorio();
    std::optional<cv::print::PageDocument> MontaRelatorio() override;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    cv::remote::ConnectionBroker *m_licenca;
};

} // namespace cv::finance::relatorios
