#pragma once
// The seller commission receipt (RCV) on the text engine: 132 columns at 17 cpi, 66 lines, the
// header of lines 1-12 on every page, forty invoices a page from line 13, the totals and the
// closing block with the amount in words. `ImprimeReciboVendedor` reads the receipt through
// the holder TForm_ImpressaoVendedor (created on first use, kept under "Form_ImpressaoVendedor")
// on the financial server and prints or previews it; it never writes, and tells whether the
// job went to the printer so the caller marks it printed only then.

#include "platform/print/TextJob.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::sales {

struct ReciboDeVendedorImpresso {
    // the session's company and branch, and the server's day for the signature
    QString razaoSocial, tipoDeEndereco, endereco, numero, cidade, uf;
    QDate dataDoServidor;
    // the receipt
    QString numeroDoRecibo, cnpjCpf, nomeDoVendedor, deduzIcms, deduzDesconto;
    QDateTime dataDeEmissao;
    double valorDaComissao = 0;
    struct Fatura {
        QString empresa, fatura, serie, nomeDoCliente;
        double valor = 0, desconto = 0, icms = 0, recebido = 0, percentual = 0, comissao = 0;
    };
    QList<Fatura> faturas;
};

// The receipt's set-up: "Grafico", 66 x 132 at 17 cpi, title "RPA " + number, the preview
// caption as the receipt screens show it.
print::TextSettings configuracaoDoRecibo(const QString &numeroDoRecibo, bool visualizar);
// The pages of the receipt into an open job.
void desenhaRecibo(print::TextJob &job, const ReciboDeVendedorImpresso &r);

enum class ResultadoDoRecibo { Impresso, Visualizado, NaoEncontrado, Cancelado };
inline constexpr auto MsgReciboNaoEncontrado = "Recibo não Encontrado!";

class TForm_ImpressaoVendedor : public QObject {
    Q_OBJECT
public:
    explicit TForm_ImpressaoVendedor(remote::ConnectionBroker *faturamento = nullptr, remote::ConnectionBroker *acesso = nullptr);
    data::ClientDataSet *ClientDataSet_Recibo, *ClientDataSet_Faturas;
    // False: no such receipt of the branch.
    bool abre(const QString &filial, const QString &numero);
    ReciboDeVendedorImpresso recibo() const;

private:
    remote::ConnectionBroker *m_acesso;
};

// `visualizar` "SIM" previews; anything else prints.
ResultadoDoRecibo ImprimeReciboVendedor(const QString &filial, const QString &numero, const QString &visualizar);
inline bool saiuNaImpressora(ResultadoDoRecibo r) { return r == ResultadoDoRecibo::Impresso; }

} // namespace cv::sales
