#pragma once
// TForm_RelatarioCentroCustoConta ("Relatório de Centro de Custo por Conta Financeira"): the
// cash-book debits of a branch that paid payables in a period, by the payables' apportionment
// branch, cost centre and account, previewed on the text grid. Menu right
// Form_RelatarioCentroCustoConta.

#include "finance/reports/LayoutCentroCustoConta.h"
#include "shell/MolduraDosRelatorios.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::finance::relatorios {

class TForm_RelatarioCentroCustoConta : public cv::shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatarioCentroCustoConta(cv::remote::ConnectionBroker *financeiro = nullptr,
                                             cv::remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_Filial = nullptr;
    QDateEdit *DateEdit_Inicio = nullptr, *DateEdit_Fim = nullptr;
    QCheckBox *CheckBox_Rateado = nullptr;

    // The pages of the chosen branch and period; nothing when the period has no movement (said).
    std::optional<cv::print::PageDocument> MontaRelatorio() override;

private:
    cv::remote::ConnectionBroker *m_financeiro, *m_licenca;
};

} // namespace cv::finance::relatorios
