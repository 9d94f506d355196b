#pragma once
// The sockets each module works with, their connection at the main window's display, and the
// one-second watch of the module's main socket that ends the program when it drops.

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>

class QTimer;

namespace cv::remote { class SocketConnection; }

namespace cv::shell {

struct TConfig;
class TdmConexao;

// Installation names with their own rules.
bool InstalacaoVrkTransportes(const TConfig &c);   // NomeFantasia trimmed == "VRK TRANSPORTES"

struct SocketsDoModulo {
    QStringList seisArgumentos;   // socket names given the six-argument Conectar, in order
    QString vigiado;              // the socket the watch reads; empty: no watch
};
// Licenca (five arguments) is connected first for every module and is not in the list.
SocketsDoModulo socketsDoModulo(const QString &modulo, const TConfig &c);

// The connection step of the main window's display: connects and sets up every socket of the
// module under the wait window, then reads the server date. False (after the message) when
// the Data Center cannot be reached; the caller closes the main window.
bool ConectaServidoresDoModulo(TdmConexao &dm, TConfig &c, QDate &dataDoServidor);

// Texts of the main window's caption and status panels after the connection step.
QString legendaDoMenu(const TConfig &c);
QString textoFilial(const TConfig &c);
QString textoUsuario(const TConfig &c);
QString textoConexao(const TConfig &c);
bool mostraTrocaDeFilial(const TConfig &c);

// Timer_VerificaConexao: every second reads the module's watched socket; when it is no longer
// connected it stops, sets `statusPanel0` (except for "Coleta"), tells the user and requests
// termination.
class VigiaConexao : public QObject {
    Q_OBJECT
public:
    VigiaConexao(TdmConexao &dm, const TConfig &c, QObject *parent = nullptr);
    void inicia();
    void para();
    bool ativo() const;
    void VerificaConexaoDoModulo();   // one tick
signals:
    void statusPanel0(const QString &text);
private:
    TdmConexao &m_dm;
    const TConfig &m_config;
    QTimer *m_timer;
};

} // namespace cv::shell
