#pragma once
// TForm_ImpressaoDeFaturas, "Impressão de Faturas": the session company's invoices waiting for
// print, a number range of a company and series or a batch of the fifteen newest, printed from
// the current row in the branch's invoice form (four installations) or the invoice page report
// ("FARC" when the chosen bearer prints the receipt on the invoice, else "0000"); an invoice
// waiting for print is marked printed (FaturaImpressa) only after it printed or was shown.
// Reads through DataSetProvider_Geral of the finance server; menu row Form_ImpressaoDeFaturas.

#include "billing/ImpressaoDeFaturasBase.h"

namespace cv::billing {

class TForm_ImpressaoDeFaturas : public ImpressaoDeFaturasBase {
    Q_OBJECT
public:
    explicit TForm_ImpressaoDeFaturas(remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_FormularioSerie;
    data::ClientDataSet *ClientDataSet_Conta;
    QComboBox *ComboBox_Portador;

protected:
    Resultado imprimeAtual() override;
};

// The four print screens of invoices and labels, by class name.
void registraTelasDeImpressaoDeFaturas();

} // namespace cv::billing
