#pragma once
// TForm_ImpressaoViagem, the holder of one trip's print data: never shown, created by the
// manifest print routines on first use and released after a print (a refused print leaves it for
// the next call). The layouts read its datasets during the call only. The trip, its manifests
// and the statements of the general provider read the register server; the contract the
// operational server.

#include <QObject>

namespace cv::data { class ClientDataSet; }

namespace cv::manifests::printouts {

class TForm_ImpressaoViagem : public QObject {
    Q_OBJECT
public:
    TForm_ImpressaoViagem();

    data::ClientDataSet *ClientDataSet_ViaNovo;                      // DataSetProvider_ViagemImp
    data::ClientDataSet *ClientDataSet_ViagemObs;                    // nested in ViaNovo
    data::ClientDataSet *ClientDataSet_ViaManifestoNovo;             // DataSetProvider_ViagemManifestoImp
    data::ClientDataSet *ClientDataSet_ViagemManifestoCtrcNovo;      // nested; index by recipient (bill number at DOVELMARINO)
    data::ClientDataSet *ClientDataSet_ContratoDeFrete;              // DataSetProvider_ContratoDeFrete
    data::ClientDataSet *ClientDataSet_ContratoDeFreteObs;
    data::ClientDataSet *ClientDataSet_ContratoDeFreteLcto;          // TotalCredito, TotalDebito
    data::ClientDataSet *ClientDataSet_ViagemManifestoCtrcNotasNovo; // one row per invoice of each bill
    data::ClientDataSet *ClientDataSet_PercentualDeParceiros;
    data::ClientDataSet *ClientDataSet_Geral;
    data::ClientDataSet *ClientDataSet_AtualizaManifesto;

    // One of the datasets above by its name; null for another name.
    data::ClientDataSet *dataSet(const QString &name) const;
};

// The one holder, created on first use through dmConexao's brokers (connecting their sockets
// when needed).
TForm_ImpressaoViagem &Form_ImpressaoViagem();
bool Form_ImpressaoViagemExiste();
void LiberaForm_ImpressaoViagem();

} // namespace cv::manifests::printouts
