#pragma once
// The tax authority's web services on loopback, for the fiscal tests and for the homologation
// authority program: HTTPS on 127.0.0.1, with a server certificate of its root, and a client
// certificate of that root required at the handshake. It answers the CT-e and MDF-e services with the answer
// documents of the request's layout version and keeps every request for assertions. The NF-e
// services answer the layouts 1.10, 2.00 and 3.10 and the cancellation and correction events.
//
//   cv::test::FakeSefaz sefaz;             (tests/support/SefazDeTeste.h: the test PKI)
//   sefaz.writeCteServerList(dir.filePath("cteServidoresHom.ini"), {"SP"});
//   ... post through the signer ...
//   EXPECT_EQ(sefaz.requests().size(), 3);
//
// One thread serves the connections one after another, so answers come in request order.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace cv::sefaz {

class FakeSefaz
{
public:
    enum class Service {
        CteStatusServico, CteRecepcao, CteRetRecepcao, CteInutilizacao, CteRecepcaoEvento, CteConsulta,
        MdfeRecepcao, MdfeRetRecepcao, MdfeConsulta, MdfeRecepcaoEvento,
        NfeStatusServico, NfeRecepcao, NfeRetRecepcao, NfeConsulta, NfeCancelamento, NfeRecepcaoEvento,
        NfeConsultaDest, NfeDistribuicaoDFe,
        // The services of layout 3.10, under their own names: the batch (answered by receipt)
        // and its receipt, the situation query and the voiding of numbers.
        NfeAutorizacao, NfeRetAutorizacao, NfeConsultaProtocolo, NfeInutilizacao
    };

    struct Request
    {
        QString path;
        QString action;         // from the Content-Type action parameter or SOAPAction
        QByteArray envelope;
        QString document;       // the fiscal document inside the body (markup)
        QByteArray answer;      // what the fake sent back
    };

    // Who the authority is: its TLS certificate and key, the root its clients' certificates
    // and signatures must chain to, the official schemas, and the port (0: a free one).
    struct Identidade
    {
        QString serverPem, serverKeyPem, caPem, schemasDir;
        quint16 porta = 0;
        // A homologation authority never answers a document meant for production.
        bool recusaProducao = true;
    };

    explicit FakeSefaz(const Identidade &identidade);
    ~FakeSefaz();
    FakeSefaz(const FakeSefaz &) = delete;
    FakeSefaz &operator=(const FakeSefaz &) = delete;

    quint16 port() const;
    QString url(Service service) const;

    // The server lists the components read: one section per state, one key per service.
    void writeCteServerList(const QString &fileName, const QStringList &states) const;
    void writeMdfeServerList(const QString &fileName, const QStringList &states) const;
    // The NF-e keys under each state and under "SVCAN" and "SVCRS", added to whatever the
    // file holds (the CT-e component reads the same files).
    void writeNfeServerList(const QString &fileName, const QStringList &states) const;

    // Switches.
    void setServiceStatus(int cStat);            // 107 (default), 108 or 109
    void setPendingQueries(int count);           // receipt queries answered 105 first (default 1)
    void setAnswerDelayMs(int ms);               // answer late
    void setFault(const QString &reason);        // non-empty: every answer is a SOAP Fault
    void setNotFoundAnswers(int count);          // the next `count` requests answer HTTP 404
    void setRefuseConnections(bool refuse);      // connections closed before the handshake
    // MDF-e: the cStat of the protocols of a processed batch; 100 (default) authorises, any
    // other leaves the documents unauthorised.
    void setMdfeProtocolStatus(int cStat);
    // MDF-e: the events answered with this rejection (0, the default: registered as usual).
    void setMdfeEventRejection(int cStat);
    // MDF-e: receipt answers without any cStat (a malformed answer of the authority).
    void setMdfeReceiptWithoutStatus(bool without);
    // CT-e: protocols carry the Id attribute real answers give their infProt ("CTe" + nProt);
    // and the document at `position` (0-based) of each processed batch is rejected with `cStat`
    // (negative position: none, the default).
    void setCteProtocolIds(bool withIds);
    void setCteRejection(int position, int cStat);
    // CT-e voiding: the n-th voiding request answers the n-th code of the list (102 voids, any
    // other code is a rejection, -1 a SOAP Fault); requests past the list void.
    void setVoidingScript(const QList<int> &codes);
    // A CT-e the fake holds as authorised, as if an earlier batch had carried it: its events
    // (cancellation, correction letter) are registered, and its situation query answers them.
    void addAuthorisedCte(const QString &key, const QString &protocol);
    // The same for an MDF-e: its cancellation and closing events are registered.
    void addAuthorisedMdfe(const QString &key, const QString &protocol);

    // NF-e: the NF-e of this key is denied with `cStat` (110, 301 or 302) when its batch is
    // processed; registered cancellation events answer `cStat` (135 by default, or 155).
    void setNfeDenial(const QString &key, int cStat);
    void setNfeCancellationStatus(int cStat);
    // An NF-e the fake holds as authorised, as if an earlier batch had carried it.
    void addAuthorisedNfe(const QString &key, const QString &protocol);
    // NF-e numbers voided (infInut answered 102), as "serie/number" of the issuer's CNPJ.
    QStringList voidedNfeNumbers() const;
    // NF-e: one signed NF-e of layout 3.10 sent alone in a batch through this authority's own
    // services (respond, no connection) and its receipt queried until processed: the protNFe
    // it answered, as markup; empty when the batch was not taken.
    QString autorizaNFe(const QString &nfeAssinada);

    // A long-running authority keeps no requests (tests keep them, the default).
    void setKeepRequests(bool keep);
    QList<Request> requests() const;
    void clearRequests();

    // An HTTP proxy in front of this fake on another loopback port: it opens a CONNECT tunnel
    // to the fake only with these Basic credentials. Returns "127.0.0.1:<port>".
    QString startProxy(const QString &user, const QString &password);
    // The head of every CONNECT the proxy was asked for, tunnelled or refused.
    QStringList proxyRequests() const;

    // The HTTP status and body the fake answers to a request on `path`; the server calls it
    // for every request, tests may call it directly.
    QByteArray respond(const QString &path, const QString &action, const QByteArray &envelope, int *httpStatus);

    static QString pathOf(Service service);
    static QString actionOf(Service service);
    static QString resultElementOf(Service service);
    static QString namespaceOf(Service service);      // of the result element

private:
    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace cv::sefaz
