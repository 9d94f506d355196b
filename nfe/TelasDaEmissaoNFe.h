#pragma once
// What the three screens of the carrier's own NF-e share: the logistics server's broker, the
// grid of invoices filled from a provider or an outcome packet, the DANFE of a stored XML, the
// XML written into the installation's "NFe" folder, and the free text a clerk types for an
// event. The NF-e work itself is the server's (nfe/server/EmissaoNFeNoServidor.h).
#include <QString>
#include <QStringList>

class QPushButton;
class QTableWidget;
class QWidget;

namespace cv::data { class ClientDataSet; struct DataPacket; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::nfe {

QPushButton *botaoDaNFe(QWidget *pai, const char *nome, const QString &texto);

// The grid's columns: mark, number, issue date, recipient, state, value, situation.
void preparaGradeDaNFe(QTableWidget *grade, bool comMarca);
// One row per invoice the provider served; FilialLancamento and Controle kept in the row.
void preencheGradeDaNFe(QTableWidget *grade, data::ClientDataSet &ds, bool comMarca);
// The situation column of each row the packet names, from the server's outcome.
void mostraResultados(QTableWidget *grade, const data::DataPacket &resultados);
QString controleDaLinha(const QTableWidget *grade, int linha);
QStringList controlesMarcados(const QTableWidget *grade);

// Opens the provider the server's search method prepared for the session.
void abrePesquisa(data::ClientDataSet &ds, remote::ConnectionBroker &logistica, const char *provider);

// The stored XML of one invoice of the session's branch (empty when none).
QString xmlDaNota(const QString &filialLancamento, const QString &controle, const char *coluna = "TextoXML");
// The DANFE of an nfeProc; a failure is shown to the clerk with its message. True when shown.
bool mostraDanfe(const QString &xml, QWidget *parent);
// Written as "<key>-procNFe.xml" (or the given suffix) into the installation's "NFe" folder;
// the file's path, or empty after the failure was shown.
QString gravaXmlNaPastaNFe(const QString &chave, const QString &xml, const QString &sufixo = QStringLiteral("-procNFe.xml"));
// A text the clerk types (the justification, the correction); empty when cancelled.
QString pedeTexto(QWidget *parent, const QString &titulo, const QString &rotulo);

} // namespace cv::nfe
