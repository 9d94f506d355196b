#pragma once
// Messages of the wire, shared by both ends. Every message is a CBOR map with "op" (requests)
// or "ok" (replies) and the "id" that pairs them.
//
//   hello  {v, server, guid, z}            -> {v, z, session}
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
data::OpenResult readOpenResult(const QCborMap &reply);

} // namespace cv::remote::proto
