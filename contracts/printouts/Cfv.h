#pragma once
// TForm_Cfv, the holder of one freight contract's print data: never shown, created on the first
// print and kept (each print reopens every dataset) until a contract screen releases it. Every
// dataset reads the operational server: the contract through its provider, the rest through the
// general provider with the statements of contracts/printouts/ConsultasDaImpressao.h.

#include <QObject>

namespace cv::data { class ClientDataSet; }

namespace cv::contracts::printouts {

class TForm_Cfv : public QObject {
    Q_OBJECT
public:
    TForm_Cfv();

    data::ClientDataSet *ClientDataSet_Contrato;          // with its entries and observation lines nested
    data::ClientDataSet *ClientDataSet_Lancamento;        // TotalCredito, TotalDebito
    data::ClientDataSet *ClientDataSet_Observacao;
    data::ClientDataSet *ClientDataSet_ViagemManifesto;   // the trip's "VIA" manifests
    data::ClientDataSet *ClientDataSet_FilialOrigem;
    data::ClientDataSet *ClientDataSet_FilialDestino;
    data::ClientDataSet *ClientDataSet_Motorista;
    data::ClientDataSet *ClientDataSet_Proprietario;
    data::ClientDataSet *ClientDataSet_Veiculo;
    data::ClientDataSet *ClientDataSet_SegundoVeiculo;
    data::ClientDataSet *ClientDataSet_Viagem;
    data::ClientDataSet *ClientDataSet_VeiculoMarca1;
    data::ClientDataSet *ClientDataSet_Filial;            // the session's branch
    data::ClientDataSet *ClientDataSet_OrigemDestino;     // opened by the layouts per manifest
    data::ClientDataSet *ClientDataSet_Pesos;
    data::ClientDataSet *ClientDataSet_Geral;

    data::ClientDataSet *dataSet(const QString &name) const;
};

TForm_Cfv &Form_Cfv();
bool Form_CfvExiste();
// What the contract screens do when they close.
void LiberaForm_Cfv();

} // namespace cv::contracts::printouts
