#pragma once
// The pickup register's writes on the server: saving an order with its detail rows in one
// transaction (GravaColeta) and recording a print (RegistraImpressaoDeColeta). The routines run
// inside the caller's transaction and throw cv::db::DbError or cv::data::RemoteError on failure.

#include "appserver/db/Providers.h"

#include <QDateTime>
#include <QString>

namespace cv::db { class Connection; }

namespace cv::pickups::server {

enum class ImpressaoDaColeta { Primeira, Reimpressao, Lote };

// "PRIMEIRA", "REIMPRESSAO", "LOTE" (trimmed, any case); nothing for another text.
std::optional<ImpressaoDaColeta> impressaoDaColeta(const QString &texto);

// Records a print of the order, its row locked:
// - first print of an order awaiting print: "IMPRESSAO EFETUADA", DataHoraImpressao := `hora`,
//   history "COLETA IMPRESSA"; an order another workstation printed meanwhile counts as a reprint;
// - reprint: history "COLETA RE-IMPRESSA", the order unchanged;
// - batch: "IMPRESSAO EFETUADA" and DataHoraImpressao := `hora` always, history "COLETA IMPRESSA"
//   for an order awaiting print, "RE-COLETA IMPRESSA" for one printed before.
// The history line names `login`. Returns the history text written.
QString registraImpressao(db::Connection &c, const QString &filialLancamento, const QString &controle, ImpressaoDaColeta tipo,
                          const QDateTime &hora, const QString &login);

// Each cubage row's MetragemCubica from its measures and the order's PesoCubado as their sum,
// so neither drifts from what a workstation sent.
void recalculaCubagem(db::Connection &c, const QString &filialLancamento, const QString &controle);

// Every provider: a stored observation line that starts with "COLETA ALTERADA APOS IMPRESSAO"
// is never changed.
db::TableRule regraDaObservacaoProtegida();

// What a saved order writes to its sender, from the order as stored: the pickup address and
// reference to its existing ClienteColeta row (none is created); its "TELEFONE DE COLETA"
// contact equal to `telefoneLembrado` becomes the order's telephone named after the requesting
// person (left as it was when the new number is another contact's); a sender with no such
// contact gets one.
void atualizaClienteDaColeta(db::Connection &c, const QString &filialLancamento, const QString &controle,
                             const QString &telefoneLembrado);

// The service centre's save: the sender's first "TELEFONE DE COLETA" contact by text takes the
// stored order's telephone and requester, or one is created; a number another of its contacts
// holds leaves them all as they were. No address is written.
void atualizaContatoDaCentral(db::Connection &c, const QString &filialLancamento, const QString &controle);

} // namespace cv::pickups::server
