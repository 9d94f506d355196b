#pragma once
// TForm_RelacaoMemorando ("Relação de Comprovantes de Entrega - Entregue"): the memo per client
// that accompanies the proofs of delivery, two bills or invoices a line; once it printed, the
// bills it listed are marked as sent by the server method MarcaConhecimentosDoMemorando.
// Selections through DataSetProvider_Geral on ConnectionBroker_Operacional, the server's date on
// ConnectionBroker_Licenca. Menu row Form_RelacaoMemorando.

#include "delivery/reports/TelaDeComprovantes.h"

namespace cv::delivery {

class TForm_RelacaoMemorando : public TelaDeClienteEPeriodo {
    Q_OBJECT
public:
    explicit TForm_RelacaoMemorando(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                    QWidget *parent = nullptr);

    QComboBox *ComboBox_CtrcNf = nullptr, *ComboBox_Considerar = nullptr;
    QCheckBox *CheckBox_SomenteNaoEnviadas = nullptr;

    void Imprimir() override;
};

void registraTelaDeMemorando();

} // namespace cv::delivery
