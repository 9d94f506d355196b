#pragma once
// The received NF-e store on the operational server: GravaNFeRecebida(Xml[, Filial]) keeps a
// shipper's NF-e that passes nfe::confereNFeRecebida, once per key.
#include <QString>
#include <QVariantMap>

#include "nfe/NFeRecebida.h"

namespace cv::db { class Connection; }

namespace cv::nfe::server {

inline constexpr auto MetodoGravaNFeRecebida = "GravaNFeRecebida";
// The screens whose users may store a received NF-e: the import and the invoice entry.
inline constexpr auto TelaImportaXML = "Form_ImportaXML";

// What GravaNFeRecebida answers: the situation "gravada", "ja-gravada" or "recusada", with the
// user's message in its by-reference third argument. gravaNFeConferida gives both in a map
// (Situacao, Mensagem, Chave).
inline constexpr auto SituacaoGravada = "gravada";
inline constexpr auto SituacaoJaGravada = "ja-gravada";
inline constexpr auto SituacaoRecusada = "recusada";

// The store's write of an XML that nfe::confereNFeRecebida already checked (environment left
// out): the branch's environment compared, then one row unless the key is kept already.
QVariantMap gravaNFeConferida(db::Connection &c, const ConferenciaDaNFe &conferida, const QString &xml, const QString &filial,
                              const QString &usuario, const QDateTime &agora);

}  // namespace cv::nfe::server
