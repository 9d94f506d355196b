#pragma once
// TForm_Col, the holder of a pickup order's print data: never shown, created on the first print
// or e-mail and kept until the program ends. Reads DataSetProvider_ColetaImp (parameters
// FilialLancamento and Controle) and the general provider through the pickup server's broker.

#include <QWidget>

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::pickups {

class TForm_Col : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Col(remote::ConnectionBroker *coleta, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_ColetaImp;
    data::ClientDataSet *ClientDataSet_ColetaObservacao;   // SQLDataSet_ColetaObservacao
    data::ClientDataSet *ClientDataSet_ClienteColetaImp;   // SQLDataSet_ClienteColetaImp
    data::ClientDataSet *ClientDataSet_ColetaCubagem;      // SQLDataSet_ColetaImpCubagem
    data::ClientDataSet *ClientDataSet_Geral;              // command text set by each layout
};

// The one holder, created on first use through the pickup server's broker (connecting its
// socket when needed). Throws data::RemoteError when that server cannot be reached.
TForm_Col &Form_Col();
// Tests: the broker a holder created from now on uses instead of dmConexao's (null: dmConexao's),
// and dropping the current holder.
void DefineBrokerDaImpressaoDeColeta(remote::ConnectionBroker *coleta);
void LiberaForm_Col();

} // namespace cv::pickups
