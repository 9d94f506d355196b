#pragma once
// TForm_NFSI, the holder of a service invoice's print data: never shown, created on the first
// print and kept until the program ends. Reads DataSetProvider_NotaFiscalDeServico and the
// general provider through the operational server's broker.

#include <QString>
#include <QWidget>

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::print::layout { class DataSetLayoutSource; }

namespace cv::invoices {

class TForm_NFSI : public QWidget {
    Q_OBJECT
public:
    explicit TForm_NFSI(remote::ConnectionBroker *operacional, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_NotaFiscal;
    data::ClientDataSet *ClientDataSet_Filial;
    data::ClientDataSet *ClientDataSet_Cliente;
    data::ClientDataSet *ClientDataSet_NFSObs;
    data::ClientDataSet *ClientDataSet_NFSObsLinha;
    data::ClientDataSet *ClientDataSet_Geral;

    // Opens the invoice with its branch and client; false when no row has this key.
    bool abreNota(const QString &filialLancamento, const QString &controle);
    // The layouts' view of what abreNota loaded (observations, billing condition and ICMS rate
    // are read on demand).
    void preparaFonte(print::layout::DataSetLayoutSource &fonte);
    // The ICMS rate from `ufOrigem` to the client's state; empty when none is registered.
    QStringList aliquotaDeIcms(const QString &ufOrigem);

private:
    remote::ConnectionBroker *m_operacional;
    data::ClientDataSet *m_complementos;
    data::ClientDataSet *m_observacoes;
};

TForm_NFSI &Form_NFSI();
// Tests: the broker a holder created from now on uses (null: dmConexao's operational broker),
// and dropping the current holder.
void DefineBrokerDaNotaDeServico(remote::ConnectionBroker *operacional);
void LiberaForm_NFSI();

// Prints the service invoice FilialLancamento + Controle on the form of the code: "0001",
// "0002" and "0004" on the text engine; any other code prints nothing. True only when a job was
// handed over: a missing invoice, a missing ICMS rate for "0004" (both shown) or a failed
// output give false. Errors of the servers are thrown to the caller.
bool ImprimirNotaFiscalServico(const QString &FilialLancamento, const QString &Controle, const QString &CodigoDoFormulario);

} // namespace cv::invoices
