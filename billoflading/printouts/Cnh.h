#pragma once
// TForm_Cnh, the holder of a bill of lading's print data: never shown, created on the first print
// and kept until its owner (the batch print screen) releases it. Every dataset reads the
// operational server: the print record from DataSetProvider_CtrcImpNova (prepared by
// ImpressaoDeCtrcNovo), the bill with its details from DataSetProvider_Conhecimento, the others
// through the general provider with the statements of billoflading/printouts/Consultas.h.
// Layouts open the further datasets with their own parameters; a dataset stays open until the
// next print reopens it or the holder goes.

#include <QWidget>

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billoflading::printouts {

class TForm_Cnh : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Cnh(remote::ConnectionBroker *operacional, QWidget *parent = nullptr);

    // the print record and its nested sets (SQLDataSet_CtrcNfImpNova, SQLDataSet_CtrcObsImpNova)
    data::ClientDataSet *ClientDataSet_CtrcImpNova;
    data::ClientDataSet *ClientDataSet_CtrcNfImpNova;
    data::ClientDataSet *ClientDataSet_CtrcObsImpNova;

    // the bill as stored, with its details
    data::ClientDataSet *ClientDataSet_Conhecimento;
    data::ClientDataSet *ClientDataSet_EnderecoDeSaida;
    data::ClientDataSet *ClientDataSet_EnderecoDeEntrega;
    data::ClientDataSet *ClientDataSet_Redespacho;
    data::ClientDataSet *ClientDataSet_Observacao;
    data::ClientDataSet *ClientDataSet_NotaFiscal;
    data::ClientDataSet *ClientDataSet_Cubagem;

    data::ClientDataSet *ClientDataSet_LocalDeColetaEntrega;
    data::ClientDataSet *ClientDataSet_CalculadoDeAte;
    data::ClientDataSet *ClientDataSet_ResponsavelPeloFrete;
    data::ClientDataSet *ClientDataSet_Remetente;
    data::ClientDataSet *ClientDataSet_Destinatario;
    data::ClientDataSet *ClientDataSet_Consignatario;
    data::ClientDataSet *ClientDataSet_Filial;
    data::ClientDataSet *ClientDataSet_FilialDestino;
    data::ClientDataSet *ClientDataSet_Veiculo;
    data::ClientDataSet *ClientDataSet_DadosDoVeiculo;
    data::ClientDataSet *ClientDataSet_VeiculoZanquesa;
    data::ClientDataSet *ClientDataSet_DescricaoZanquesaTabela;
    data::ClientDataSet *ClientDataSet_Icms;
    data::ClientDataSet *ClientDataSet_CtrcCubagem;     // with TotalAltura, TotalLargura, TotalComprimento
    data::ClientDataSet *ClientDataSet_IcmsCabrunelCE;  // opened once per life of the holder
    data::ClientDataSet *ClientDataSet_Geral;           // command text set by each layout
    data::ClientDataSet *ClientDataSet_Geral1;

    // The operational server the datasets read through (its clock stamps the time of print).
    remote::ConnectionBroker *operacional = nullptr;

    // One of the datasets above by its name; null for another name.
    data::ClientDataSet *dataSet(const QString &name) const;
};

// The one holder, created on first use through the operational broker of dmConexao (connecting
// its socket when needed). Throws data::RemoteError when that server cannot be reached.
TForm_Cnh &Form_Cnh();
// Whether the holder exists now.
bool Form_CnhExiste();
// What the batch print screen does when it closes; the next print creates the holder again.
void LiberaForm_Cnh();
// Tests: the broker a holder created from now on uses instead of dmConexao's (null: dmConexao's).
void DefineBrokerDaImpressaoDeConhecimento(remote::ConnectionBroker *operacional);

} // namespace cv::billoflading::printouts
