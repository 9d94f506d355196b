#pragma once
// The connection module dmConexao: fifteen sockets to the application server, one per server
// identity, each paired with a broker that the client datasets open through. All go to one
// host and port taken from the session record; the before-connect step sets them.

#include <QDateTime>
#include <QObject>
#include <QString>

class QFileDialog;
class QWidget;

namespace cv::remote { class SocketConnection; class ConnectionBroker; class StreamAcceptor; }

namespace cv::shell {

struct TConfig;

class TdmConexao : public QObject {
    Q_OBJECT
public:
    explicit TdmConexao(QObject *parent = nullptr);
    ~TdmConexao() override;

    remote::SocketConnection *SocketConnection_Acesso, *SocketConnection_Licenca, *SocketConnection_Coleta,
        *SocketConnection_Operacional, *SocketConnection_OperacionalCadastro, *SocketConnection_Faturamento,
        *SocketConnection_Comercial, *SocketConnection_Logistica, *SocketConnection_Edi, *SocketConnection_Envio,
        *SocketConnection_LogGerencial, *SocketConnection_Promocional, *SocketConnection_ServidorEdi,
        *SocketConnection_ServidorEdiVastrel, *SocketConnection_TransferenciaXML;
    remote::ConnectionBroker *ConnectionBroker_Acesso, *ConnectionBroker_Licenca, *ConnectionBroker_Coleta,
        *ConnectionBroker_Operacional, *ConnectionBroker_OperacionalCadastro, *ConnectionBroker_Faturamento,
        *ConnectionBroker_Comercial, *ConnectionBroker_Logistica, *ConnectionBroker_Edi, *ConnectionBroker_Envio,
        *ConnectionBroker_LogGerencial, *ConnectionBroker_Promocional, *ConnectionBroker_ServidorEdi,
        *ConnectionBroker_ServidorEdiVastrel, *ConnectionBroker_TransferenciaXML;

    // By component name ("SocketConnection_Coleta", "ConnectionBroker_Coleta"); null when unknown.
    remote::SocketConnection *socket(const QString &name) const;
    remote::ConnectionBroker *broker(const QString &name) const;

    // The before-connect step of every socket: compression when Compacta trimmed is "SIM",
    // then host and port of the session record.
    void SocketConnection_LicencaBeforeConnect(remote::SocketConnection &socket) const;

    // Connects `socket` (when needed) and sets up its server session with Conectar: five
    // arguments, or six with the module (or `sexto` when given, as the start-up's product name).
    // What the server writes back lands in the session record. Throws data::RemoteError.
    void conecta(remote::SocketConnection &socket, bool comModulo, const QString &sexto = {});
    // Opens `socket`; a refused connection is tried again until the wait for the server ends.
    static void abre(remote::SocketConnection &socket);
    // How long a refused connection is tried again (milliseconds; 10 s unless changed).
    static void setEsperaPeloServidor(int ms);

    // Tests and embedded use: every socket runs in process against `server`.
    void setInProcessServer(remote::StreamAcceptor *server);

    // The shared save dialogs, built with their captions and filters; run through the modal runner.
    QFileDialog *SaveDialog_Excel(QWidget *parent) const;
    QFileDialog *SaveDialog_HTML(QWidget *parent) const;
    QFileDialog *SaveDialog_Ods(QWidget *parent) const;

private:
    TConfig &m_config;
};

// The program's connection module, created on first use (before the main window).
TdmConexao &dmConexao();

// A screen's broker: `dado` when a test gave one, else the data module's broker of `modulo`
// ("Operacional", "Licenca"), its socket connected on first use.
remote::ConnectionBroker *brokerDaTela(remote::ConnectionBroker *dado, const QString &modulo);

// The expiry of the certificate the session's branch keeps on the server (CertificadoNoServidor;
// its PIN never reaches this workstation), invalid when it keeps none or the server cannot say:
// the fiscal screens then have the server sign and send, and otherwise do it themselves.
QDateTime validadeDoCertificadoNoServidor(remote::ConnectionBroker *broker);

} // namespace cv::shell
