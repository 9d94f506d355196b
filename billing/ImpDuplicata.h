#pragma once
// TForm_ImpDuplicata, "Impressão de Duplicatas": the duplicatas of an invoice number range of
// every company and series, cancelled invoices left out, printed from the current row in layout
// "9998" at one installation, else "9999"; an invoice waiting for print is marked printed
// (FaturaImpressa) only after it printed or was shown. Reads through DataSetProvider_Geral of
// the finance server; menu row Form_ImpDuplicata.

#include "billing/ImpressaoDeFaturasBase.h"

namespace cv::billing {

class TForm_ImpDuplicata : public ImpressaoDeFaturasBase {
    Q_OBJECT
public:
    explicit TForm_ImpDuplicata(remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);

    QPushButton *dxBarButton_ImprimirEtiquetas;

protected:
    Resultado imprimeAtual() override;
};

} // namespace cv::billing
