#pragma once
// The rules of "Enviar CT-e SEFAZ" on the batch screen, without widgets: the pre-send checks of
// the marked bills, the limits, the certificate, the batch number, the allowed-elements file and
// the remote hand-over's limit. The screen wires them to its widgets and server calls.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace cv::data { class ClientDataSet; }

namespace cv::cte {

// The IBGE code of a city as "Select CodigoIBGE from Cidade where Cidade=:Cidade and Uf=:Uf"
// finds it (empty when none).
using IbgeDaCidade = std::function<QString(const QString &cidade, const QString &uf)>;

// One error line per failed check, the checks in their table's order for each marked row
// (Marcada "SIM"), the rows in the dataset's order; the current row is kept. The consignee's
// code is looked up only for a payer that is neither the sender nor the recipient.
QStringList errosDoLote(data::ClientDataSet &ctes, const IbgeDaCidade &ibgeDaCidade);

inline constexpr auto MensagemLoteRejeitado = "Lote de CT-e Rejeitado...";
QString rodapeDosErros(int quantidade);   // "ERROS ENCONTRADOS " + count

// More than 50 marked: the message; nothing else happens.
std::optional<QString> limiteDoLote(int marcadas);

// An expiry before the server's date: the error message; the same day passes.
std::optional<QString> certificadoVencido(const QDateTime &validade, const QDate &dataDoServidor, const QString &uf);

// The batch number from the first marked row: nullopt when that row is "000" (a new number is
// drawn), else the row's NumeroDoLote as it stands.
std::optional<QString> loteReaproveitado(data::ClientDataSet &ctes);

// In the installations that use it: "elementospermitidos.bin" of the installation's Templates
// folder is deleted and replaced by a copy of "elementospermitidosCTe.bin" (a failure leaves it
// missing, as the copy never overwrites). True when the copy was made.
bool renovaElementosPermitidos(const QString &instalacao, const QString &pastaTemplates);

// The remote hand-over: more than 50 bills of the branch in "ENV" refuse it.
std::optional<QString> limiteDoEnvioRemoto(int naFila);

} // namespace cv::cte
