#pragma once
// TForm_RelComprovanteDeEntrega ("Relação de Comprovantes de Entrega"): a shipper's delivered
// invoices, three a line, with the receipt block the client signs; one client or all, each on
// its own pages. Selection through DataSetProvider_Geral on ConnectionBroker_Operacional, the
// server's date on ConnectionBroker_Licenca. Menu row Form_RelComprovanteDeEntrega.

#include "delivery/reports/TelaDeComprovantes.h"

namespace cv::delivery {

class TForm_RelComprovanteDeEntrega : public TelaDeClienteEPeriodo {
    Q_OBJECT
public:
    explicit TForm_RelComprovanteDeEntrega(remote::ConnectionBroker *licenca = nullptr,
                                           remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    void Imprimir() override;
};

void registraTelaDeComprovantesDeEntrega();

} // namespace cv::delivery
