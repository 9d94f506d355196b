#pragma once
// Setorizar of the general data server: the sector key of a delivery address, for the invoice
// entry, the bills generated from files and the re-zoning screens. Any logged-in user. And the
// one routine that stores a bill's sector with the older zoning columns the group romaneio and
// the routed reports read.

#include "platform/data/Provider.h"

#include <QString>

namespace cv::appserver { class Server; }
namespace cv::db { class Connection; }

namespace cv::loads::server {

inline constexpr auto SetorNaoDefinido = "SETOR NAO DEFINIDO";

struct EnderecoParaSetorizar {
    QString filial;          // branch the address is zoned for
    QString cidade;          // CodigoDaCidade of the delivery
    QString cnpjDestinatario;
    QString cep;             // 8 digits; a hyphen is ignored
    QString setorDoCliente;  // the shipper's code of the recipient's sector, or empty
};

// The order tried, first found wins:
//   1. the recipient's fixed sector (SetorCliente), the lowest key, when offered to the branch;
//   2. the shipper's sector code: a sector of the delivery city with that CodigoDoSetor;
//   3. the postal-code ranges: the Geomapas sectors ("GEO") first when the branch zones by the
//      map (RoteirizarPeloGeomapas "SIM"), then the postal-service sectors ("BAI") unless the
//      branch's RoteirizarPeloCorreio is "NAO" (empty counts as "SIM");
//   4. the sector "SETOR NAO DEFINIDO".
// Only sectors owned by the branch or by no branch count. Empty when not even the undefined
// sector exists. Ranges of one kind never share a postal code (the database refuses it), so a
// code lies in one range of a kind at most: the last one starting at or before it.
QString setorizar(db::Connection &c, const EnderecoParaSetorizar &e);

// The key of "SETOR NAO DEFINIDO" (the lowest when several), empty when there is none.
QString chaveDoSetorNaoDefinido(db::Connection &c);
// Makes "SETOR NAO DEFINIDO" (no branch, no city) with a key from the server's numbering when
// there is none. Needs the caller's write transaction.
void garanteSetorNaoDefinido(db::Connection &c);

// The older zoning columns that follow a bill's ChaveDoSetor: the sector's natural key
// (TipoDeSetor, CodigoDaCidade, CodigoDoSetor) and its group in the bill's destination branch
// (FilialGrupo, and Grupo the group's key as the romaneio reads it); nulls where the sector or
// the group is missing.
cv::data::Params colunasDoSetorNoConhecimento(db::Connection &c, const QString &chaveDoSetor, const QString &filialDestino);

// Stores `chaveDoSetor` on the bill with the columns above. Rows changed (0: no such bill).
qint64 gravaSetorDoConhecimento(db::Connection &c, const QString &filialLancamento, const QString &controle,
                                const QString &chaveDoSetor);

// Setorizar on the general data server's identity.
void registraSetorizar(appserver::Server &server);

} // namespace cv::loads::server
