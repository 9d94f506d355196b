#pragma once
// What the fleet screens share: their brokers, the server clock and short reads.

#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <QString>

#include <functional>

namespace cv::remote { class ConnectionBroker; }
namespace cv::data { class ClientDataSet; }

namespace cv::registers {

remote::ConnectionBroker *brokerColeta(remote::ConnectionBroker *dada);
remote::ConnectionBroker *brokerComercial(remote::ConnectionBroker *dada);
remote::ConnectionBroker *brokerAcesso(remote::ConnectionBroker *dada);

// DataEHoraDoServidor on the pickup server; DataHoraDoServidor / DataDoServidor on any other.
QDateTime DataEHoraDoServidor(remote::ConnectionBroker *coleta);
QDateTime DataHoraDoServidor(remote::ConnectionBroker *broker);
QDate DataDoServidor(remote::ConnectionBroker *broker);

// The session's login, trimmed.
QString LoginDaSessao();

// Name of a bank by its code; empty when unknown or when the bank register is not there.
QString NomeDoBanco(remote::ConnectionBroker *broker, const QString &codigo);

// A field's text, trimmed (empty when the field is missing).
QString texto(const data::ClientDataSet *ds, const char *campo);

} // namespace cv::registers

class QLineEdit;
class QPushButton;
class QToolButton;
namespace cv::ui { class RegisterScreen; struct RegisterConfig; }

namespace cv::registers {

// The "Consulta" edit and its "OK" button above a register's grid.
QLineEdit *BarraDeConsulta(ui::RegisterScreen *tela, const QString &rotulo, QPushButton *&ok);

// A catalogue keyed by a server-numbered code and described by `Descricao`: the key is hidden
// while a row is being inserted and read-only otherwise.
ui::RegisterConfig ConfiguraCatalogo(const char *objeto, const char *legenda, remote::ConnectionBroker *broker, const char *provider,
                                     const char *sql, const char *chave, const char *rotuloChave, const char *rotuloDescricao);
void ChaveDoServidor(ui::RegisterScreen *tela, const char *chave);


} // namespace cv::registers

namespace cv::registers {

// Changing a nested row is changing its master row: when a stored detail row is edited, a master
// row being browsed goes into edit too (a read-only master stays as it is); `depois` follows.
QMetaObject::Connection EditaMestreComODetalhe(QObject *contexto, data::ClientDataSet *detalhe, data::ClientDataSet *mestre,
                                               std::function<void()> depois = {});

// Starts a new line of the vehicle's nested history: the plate from the vehicle, the line number
// left to the server, the time, the driver and the session's login.
data::ClientDataSet *NovaLinhaDeHistorico(data::ClientDataSet *veiculo, const QDateTime &quando, const QVariant &motorista,
                                          const QVariant &nome);

} // namespace cv::registers
