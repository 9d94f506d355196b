#pragma once
// TForm_NFSaidaImpressao, the holder of an outgoing invoice's print data: never shown, created on
// the first print and kept until the program ends. Reads DataSetProvider_NFSaidaImp (parameters
// FilialLancamento and Controle) and the general provider through the logistics server's broker;
// the server's date comes from the general data server.

#include <QString>
#include <QWidget>

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::print::layout { class DataSetLayoutSource; }

namespace cv::invoices {

class TForm_NFSaidaImpressao : public QWidget {
    Q_OBJECT
public:
    explicit TForm_NFSaidaImpressao(remote::ConnectionBroker *logistica, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_NFSaidaImp;
    data::ClientDataSet *ClientDataSet_Destinatario;
    data::ClientDataSet *ClientDataSet_Cliente;
    data::ClientDataSet *ClientDataSet_Transportadora;
    data::ClientDataSet *ClientDataSet_ObsLinha;
    data::ClientDataSet *ClientDataSet_NfEntrada;

    // Opens the invoice; false when no row has this key (the other datasets stay closed).
    bool abreNota(const QString &filialLancamento, const QString &controle);
    // The layouts' view of what abreNota loaded; `reimpressao` answers the predicate "Reimpressao".
    void preparaFonte(print::layout::DataSetLayoutSource &fonte, bool reimpressao) const;

private:
    void abre(data::ClientDataSet &ds, const QString &cnpjOuFilial, const QString &controle = QString());
};

TForm_NFSaidaImpressao &Form_NFSaidaImpressao();
// The logistics server's broker of the print and the look-ups (connected when needed), or the
// one a test put in its place.
remote::ConnectionBroker &BrokerDaLogistica();
// Tests: the broker a holder created from now on uses instead of dmConexao's logistics broker
// (null: dmConexao's), and dropping the current holder.
void DefineBrokerDaNotaDeSaida(remote::ConnectionBroker *logistica);
void LiberaForm_NFSaidaImpressao();

// Prints the invoice FilialLancamento + Controle in layout "0001", "0002" or "0003"; any other
// code prints nothing. Reimpressao "SIM" previews layout "0002". True only when the job was
// handed to the preview or printer: a missing invoice, an error (both shown) or a failed output
// give false.
bool ImprimeNotaFiscalDeSaida(const QString &FilialLancamento, const QString &Controle, const QString &Layout,
                              const QString &Reimpressao);

} // namespace cv::invoices
