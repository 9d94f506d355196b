#pragma once
// TForm_ConsultaFaturas, "Consulta de Faturas": the shared look-up, read-only, with one result
// row per instalment, the nosso número search and the notary notice. Writes nothing. Menu row
// Form_ConsultaFaturas; the main window's receivables picture opens it too.

#include "billing/manutencao/AvisoDeCartorio.h"
#include "billing/manutencao/ConsultaDeFaturaBase.h"

namespace cv::billing {

class TForm_ConsultaFaturas : public ConsultaDeFaturaBase {
    Q_OBJECT
public:
    explicit TForm_ConsultaFaturas(remote::ConnectionBroker *faturamento = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                   QWidget *parent = nullptr);

    QToolButton *BitBtn_AvisoDeCartorio;

    // The notice's data from the invoice loaded, its current instalment and the bearer shown;
    // false (and the message) when no invoice is loaded or the user declines.
    bool DadosDoAvisoDeCartorio(DadosDoAviso &d);
    void AvisoDeCartorio();
};

} // namespace cv::billing
