#pragma once
// What the client, postal-code and city look-ups share: the brokers they read through, LIKE
// patterns built from typed text, the read-only result grid and the screen registration.

#include "platform/data/DataSetModel.h"
#include "platform/data/Provider.h"

#include <QList>
#include <QString>
#include <functional>

class QDialog;
class QHBoxLayout;
class QPushButton;

class QTableView;
class QWidget;
class QDialog;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::shell {

// The escape character of every LIKE a look-up sends: typed % _ [ are taken literally.
inline constexpr auto ClausulaEscape = " ESCAPE '\\'";
QString EscapaLike(const QString &texto);

// dmConexao's brokers unless a test put others in their place (null puts them back).
remote::ConnectionBroker &BrokerLicenca();
remote::ConnectionBroker &BrokerComercial();
void DefineBrokersDasConsultas(remote::ConnectionBroker *licenca, remote::ConnectionBroker *comercial);

// A masked CNPJ whose 15th character is blank holds a CPF of eleven digits: rebuilt as
// "999.999.999-99" from characters 1-2, 4, 5-6, 8, 9-10, 12 and 13-14. Else unchanged.
QString CpfDoTextoDoCnpj(const QString &mascarado);
bool MascaraCnpjVazia(const QString &texto);

// A read-only grid over `ds` that follows its current row both ways and sorts by a title click.
QTableView *CriaGradeConsulta(QWidget *parent, data::ClientDataSet *ds, const QList<data::DataSetModel::Column> &colunas,
                              const QString &nome);

// Opens `ds` under the wait window; a server error is shown and leaves it closed. True when
// rows came back.
bool AbreComEspera(data::ClientDataSet &ds, const QString &textoDeEspera);
// The same after giving `ds` the statement and its parameters; true when it opened (with rows
// or none), so the caller tells "nothing found" from a failure already shown.
bool AbreConsulta(data::ClientDataSet &ds, const QString &sql, const QList<data::Param> &params,
                  const QString &textoDeEspera = QString());

// The "OK" / "Cancelar" row of the look-up dialogs, right-aligned: OK accepts (disabled until a
// search finds rows), Cancelar rejects.
QHBoxLayout *LinhaOkCancelar(QDialog *dialogo, QPushButton *&ok, QPushButton *&cancelar);
// "&Fechar" (BitBtn_Fechar) at the end of that row: closes the dialog as Cancelar does.
QPushButton *BotaoFechar(QDialog *dialogo, QHBoxLayout *linha);

// Escape closes (reject), F9/F10 (or the keys given) move in `ds`, Ctrl+K saves a screen capture.
void InstalaTeclasDeConsulta(QDialog *dialogo, data::ClientDataSet *ds, int teclaAnterior, int teclaProxima);

// Every look-up screen class, for the menu dispatch.
void RegistraTelasDeConsulta();

} // namespace cv::shell
