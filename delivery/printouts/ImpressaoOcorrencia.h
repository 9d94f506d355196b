#pragma once
// ImprimeOcorrencia and its data window TForm_ImpressaoOcorrencia: the occurrence through
// DataSetProvider_ConhecOcorrencia of ConnectionBroker_Licenca, prepared by PesquisaOcorrencia,
// with its invoices and history nested. Not on the menu; the posting screen's right reads it.

#include "delivery/printouts/BoletimDeOcorrencia.h"

#include <QObject>

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::delivery {

class TForm_ImpressaoOcorrencia : public QObject {
    Q_OBJECT
public:
    explicit TForm_ImpressaoOcorrencia(remote::ConnectionBroker *licenca = nullptr, QObject *parent = nullptr);

    data::ClientDataSet *ClientDataSet_ConhecOcorrencia = nullptr;

    // False when the server failed (already shown).
    bool Abre(const QString &Filial, const QString &Lancamento);
    DadosDoBoletim Dados() const;

private:
    remote::ConnectionBroker *m_licenca = nullptr;
};

// The window found by its name under `dono` (or created there), opened for the occurrence and
// printed to the preview: the pending-goods notice at its installation, the bulletin elsewhere.
void ImprimeOcorrencia(const QString &Filial, const QString &Lancamento, QObject *dono = nullptr,
                       remote::ConnectionBroker *licenca = nullptr);

} // namespace cv::delivery
