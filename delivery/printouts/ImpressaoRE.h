#pragma once
// TForm_ImpressaoRE, the holder of one delivery list's print data: never shown, created on
// first use and kept for the session under the name "Form_ImpressaoRE". Its datasets are on the
// operational server: the list through DataSetProvider_RelacaoDeEntrega (set by
// ConsultaRelacaoDeEntrega), the rest through the generic provider. Every load reopens what it
// reads, so an earlier list never shows in a later print.

#include "delivery/printouts/DadosDaRE.h"

#include <QObject>

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::delivery {

class TForm_ImpressaoRE : public QObject {
    Q_OBJECT
public:
    explicit TForm_ImpressaoRE(remote::ConnectionBroker *operacional = nullptr);

    data::ClientDataSet *ClientDataSet_RelacaoDeEntrega;      // the list, one row
    data::ClientDataSet *ClientDataSet_RelacaoDeEntregaObs;   // nested
    data::ClientDataSet *ClientDataSet_RelacaoDeEntregaCnh;   // nested: the bills as the server joins them
    data::ClientDataSet *ClientDataSet_ImpressaoCnhCol;       // the items, filtered "Ocorrencias=0"
    data::ClientDataSet *ClientDataSet_Filial;                // the letterhead
    data::ClientDataSet *ClientDataSet_QtdeEntrega;           // TotalDeEntrega
    data::ClientDataSet *ClientDataSet_NotaFiscal;            // the first invoice of each bill
    data::ClientDataSet *ClientDataSet_Geral;                 // pairs, then the layouts' look-ups
    data::ClientDataSet *ClientDataSet_FormularioSerie;       // the session branch's forms

    enum class Carga { Carregada, NaoEncontrada, SemItens };
    // Steps 1 to 3 of a print: the list, then its items; the messages are the caller's.
    Carga carregaLista(const QString &filial, const QString &serie, const QString &relacaoDeEntrega);
    // The letterhead, the counts and the look-ups, with the session and the server's clock.
    DadosDaRE dados();

private:
    remote::ConnectionBroker *m_operacional;
    QString m_filial, m_serie, m_numero;
};

// The one holder of the session, created on first use (on `operacional` when given, else the
// connection module's operational broker).
TForm_ImpressaoRE &Form_ImpressaoRE(remote::ConnectionBroker *operacional = nullptr);
void LiberaForm_ImpressaoRE();

} // namespace cv::delivery
