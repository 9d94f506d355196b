#pragma once
// The factoring company's package of a bank movement transfer: the CT-e XML files of the range's
// bills (with their DACTE), the invoice PDFs, the spreadsheet of the duplicatas and the
// remittance file this run wrote, zipped into "Contador\cte_faturas.zip" or attached one by one,
// handed as a packet to EnviaArquivosFactoring (collection/Consultas.h through the billing
// broker). Nothing of it is deleted unless the mail server took the message.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace cv::remote { class ConnectionBroker; }

namespace cv::collection::screens {

struct OpcoesDaFactoring {
    bool pdfDoCte = false;         // "PDF do CT-e"
    bool pdfDaFatura = false;      // "Envia PDF da(s) Fatura(s)"
    bool planilha = false;         // "Envia XLS da(s) Fatura(s)"
    bool separarPorPasta = false;  // "Separar arquivos por pasta"
    bool compacta = false;         // "Compacta Arquivo"
    bool manter = false;           // "Manter"
};

struct FaturaDaFactoring {
    QString empresa, serie, fatura;
};

struct PedidoDaFactoring {
    QString empresa, serie, faturaInicial, faturaFinal, portador;
    QList<FaturaDaFactoring> faturas;   // the duplicata list's rows, in order (an invoice once per duplicata)
    QString remessa;                    // the file the remittance window wrote
    QString para, assunto, corpo;
    OpcoesDaFactoring opcoes;
};

struct ResultadoDaFactoring {
    bool enviado = false;
    QStringList anexos;        // the attachment list as the screen shows it
    QStringList naoGerados;    // the files that could not be made, one line each
    QString mensagem;          // the closing message, as shown
};

class PacoteDaFactoring {
public:
    explicit PacoteDaFactoring(remote::ConnectionBroker *faturamento);

    // The DACTE of one CT-e to a PDF file (its XML, its layout version, the file); false when
    // nothing was written. No default: without it no DACTE is made.
    std::function<bool(const QString &xml, const QString &versao, const QString &arquivo)> exportaDacte;
    // The invoice's PDF files as the exporter reports them (ImprimeFatura "0000" exporting,
    // in the invoice's own folder when asked); empty when none was written.
    std::function<QStringList(const FaturaDaFactoring &, bool pastaPorFatura)> pdfDaFatura;

    // Prepares, sends and tells: every message is shown here.
    ResultadoDaFactoring envia(const PedidoDaFactoring &pedido);

private:
    bool ctesParaPasta(const PedidoDaFactoring &p, const QString &fatura1, const QString &fatura2, const QString &pasta,
                       QStringList &anexos, QStringList &naoGerados);
    remote::ConnectionBroker *m_faturamento;
};

// The 14 captions of the spreadsheet, as the grid shows them.
QStringList titulosDaPlanilha();

} // namespace cv::collection::screens
