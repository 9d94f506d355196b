#pragma once
// The e-mail send of an invoice: the files of one duplicata (the invoice PDF or its boleto, then
// each CT-e's XML followed by its DACTE PDF) written in the installation folder, and the packet
// of them handed to the server's EnviaFaturaPorEmail, which reads the branch's account, the
// payer's "E-MAIL FATURAMENTO" addresses, sends, and records the duplicata as sent only once the
// mail server accepted the message. Billing's e-mail screen and the CT-e XML manager both run it,
// so it lies here, below billing; the invoice's PDF comes from billing's print, which registers
// it (pdfDaFaturaRegistrado), and the boleto from collection's (cte/BoletoEmPdf.h).

#include "platform/data/DataPacket.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace cv::remote { class ConnectionBroker; }

namespace cv::cte {

struct CteParaEnvio {
    QString filialLancamento, controle, numero;
    QString xml;                // the stored authorised XML
    QString versaoManualCTe;
};

struct BoletoParaEnvio {
    QString ordem, carteira;
    QString nossoNumero;
    bool temNossoNumero = false;
};

struct FaturaParaEnvio {
    QString empresa, serieDaFatura, fatura;
    QString ordem;                      // the duplicata sent; empty: every live one of the invoice
    QString email;                      // the payer's address as the screen shows it (the server reads its own)
    QList<BoletoParaEnvio> boletos;     // boleto mode: the duplicatas whose boletos go
    QList<CteParaEnvio> ctes;
};

struct OpcoesDoEnvio {
    bool boleto = false;                // "Enviar Fatura e Boletos Bancário"
    bool xml = true, pdf = true;
    bool faturaComBoletos = false;      // boleto mode sends the invoice too (the manager's)
    QString emailExtra;                 // "Enviar também para este e-mail"
    QString tela = QStringLiteral("Form_EnvioFaturaEmail");   // whose account and right the server uses
};

struct ResultadoDoEnvio {
    enum class Situacao {
        Enviada,    // the mail server took it and the server recorded it
        Pulada,     // not sent (boleto without nosso número); the run goes on
        Falhou,     // not sent (its files, or the mail server refused it); the run goes on
        Parou       // not sent, and the run stops here (the mail server cannot be reached, a file failed)
    };
    Situacao situacao = Situacao::Falhou;
    QStringList arquivos;    // the attachments, in message order
    QString mensagem;        // the failure's text as shown
};

// Each file as a row of the packet the server's senders take: Arquivo (the file's own name) and
// Conteudo (its bytes). False with `erro` set when a file cannot be read.
bool PacoteDeArquivos(const QStringList &arquivos, data::DataPacket &pacote, QString *erro = nullptr);

// The invoice's PDF files in sheet order, empty with `erro` on failure: billing's print
// (ImprimeFatura with layout "0000" exporting) fills it in wherever it is linked. Held in the
// header so the print fills it without linking the send.
using PdfDaFatura = std::function<QStringList(const FaturaParaEnvio &, QString *erro)>;
inline PdfDaFatura &pdfDaFaturaRegistrado()
{
    static PdfDaFatura registrado;
    return registrado;
}

class EnvioDeFaturaPorEmail {
public:
    explicit EnvioDeFaturaPorEmail(remote::ConnectionBroker *servidor);

    // What the run asks of others; each has its default. The invoice's PDF files in sheet
    // order, empty with `erro` on failure: by default the registered one (pdfDaFaturaRegistrado).
    PdfDaFatura pdfDaFatura;
    // The DACTE PDF of one CT-e, its path, or empty when it could not be rendered. No default:
    // without it no DACTE goes.
    std::function<QString(const CteParaEnvio &)> pdfDoDacte;
    // Every message shown on the way (ui::showMessage).
    std::function<void(const QString &)> aviso;

    // Writes the files, sends one message and answers how it went.
    ResultadoDoEnvio envia(const FaturaParaEnvio &fatura, const OpcoesDoEnvio &opcoes);

    // The XML of a CT-e as the installation's "XML_CTe" folder keeps it: formatted, in the
    // encoding it declares (UTF-8). Empty when the file could not be written.
    static QString gravaXmlDoCTe(const CteParaEnvio &cte);

private:
    void avisa(const QString &texto) const;
    remote::ConnectionBroker *m_servidor;
};

} // namespace cv::cte
