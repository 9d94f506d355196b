#pragma once
// ImprimeRoc and its print data holder TForm_ImpRoc: the ROC rows (one per invoice of the bill)
// and the occurrence's history, read through DataSetProvider_Geral on ConnectionBroker_Operacional;
// the date printed comes from ConnectionBroker_Licenca. Not on the menu.

#include "delivery/occurrences/RegrasDeOcorrencias.h"

#include <QObject>

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::delivery {

class TForm_ImpRoc : public QObject {
    Q_OBJECT
public:
    explicit TForm_ImpRoc(remote::ConnectionBroker *operacional = nullptr, QObject *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Roc = nullptr;
    data::ClientDataSet *ClientDataSet_RocHst = nullptr;

    // Opens both for one occurrence; false when the server failed (already shown).
    bool Abre(const QString &Filial, const QString &Lancamento);
    // What the layout prints of the open rows.
    DadosDoRoc Dados() const;
};

// Visualizar "SIM": the set-up dialog, then the preview (nothing when the dialog is cancelled);
// any other value prints straight to the printer. FilialLancamento and Controle are not used.
void ImprimeRoc(const QString &Filial, const QString &Lancamento, const QString &FilialLancamento, const QString &Controle,
                const QString &Visualizar, remote::ConnectionBroker *operacional = nullptr,
                remote::ConnectionBroker *licenca = nullptr);

} // namespace cv::delivery
