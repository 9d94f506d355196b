#pragma once
// Messages of the wire, shared by both ends. Every message is a CBOR map with "op" (requests)
// or "ok" (replies) and the "id" that pairs them.
//
//   hello  {v, server, guid, z}            -> {v, z, session, challenge}
//   call   {m, a: [values], r: [ref idx]}  -> {res, refs: [values of r]}
//   open   {p, q, pa, n}                   -> {pk, more, c}
//   fetch  {p, c, n}                       -> {pk, more, c}
//   apply  {p, d, x}                       -> {ar}
//   failure reply                          -> {ok: false, code, msg}

#include "platform/data/Provider.h"

#include <QCborMap>

namespace cv::remote::proto {

inline QLatin1StringView key(const char *k) { return QLatin1StringView(k); }

inline constexpr const char *OpHello = "hello";
inline constexpr const char *OpCall = "call";
inline constexpr const char *OpOpen = "open";
inline constexpr const char *OpFetch = "fetch";
inline constexpr const char *OpApply = "apply";

QCborMap okReply();
QCborMap errorReply(const QString &code, const QString &message);
// Returns the reply when it is a success; throws data::RemoteError with its code otherwise.
const QCborMap &checkReply(const QCborMap &reply);

void writeOpenResult(QCborMap &reply, const data::OpenResult &r);
// The same with the packet already as its CBOR bytes (PacketStream's form).
void writeOpenResult(QCborMap &reply, const QByteArray &packet, bool more, qint64 cursor);
// The frame of a successful open or fetch whose packet is already its CBOR bytes: `reply`'s entries
// (writeOpenResult's but the packet's) and the packet, which is not copied again when the frame
// is not compressed.
QByteArray encodeOpenFrame(QCborMap reply, QByteArray packet, bool more, qint64 cursor, bool compress);
// `packed`: the rows left in their packet (OpenResult::packed) where the packet allows it.
data::OpenResult readOpenResult(const QCborMap &reply, bool packed = false);

// A login ticket names a client's login; its key, handed only to the connection the ticket was
// issued on, proves the holder. Another connection presents the ticket with the key's answer to
// its own challenge (the welcome's random bytes), so a ticket seen elsewhere, or an answer made
// for another connection, joins nothing. The key itself never travels again.
QString ticketProof(const QString &key, const QByteArray &challenge);
// What Conectar's ticket slot carries: the ticket, and "." with the proof when a key is given.
QString presentTicket(const QString &ticket, const QString &key, const QByteArray &challenge);
struct PresentedTicket {
    QString ticket;
    QString proof;   // empty when none came
};
PresentedTicket readPresentedTicket(const QString &slot);
// A fresh random key or challenge, base64url text or raw bytes.
QString newTicketKey();
QByteArray newChallenge();

} // namespace cv::remote::proto
