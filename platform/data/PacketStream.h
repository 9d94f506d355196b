#pragma once
// Data packets written and read as a CBOR stream, value by value, with no QCborValue tree in
// between: the form rows travel in over the wire. The bytes are those toCbor(DataPacket)
// would give, so either side may read them as a tree too.

#include "platform/data/DataPacket.h"

#include <QByteArray>

namespace cv::data {

QByteArray encodePacket(const DataPacket &p);

// What a packet from a peer may hold before it is refused; every value, row, field definition
// and map entry counts as an item, every packet nested inside a value as a level.
struct PacketLimits {
    qint64 maxItems = -1;   // -1: no limit
    int maxDepth = 16;
};

// Throws RemoteError("protocol") on a malformed packet or one over the limits.
DataPacket decodePacket(const QByteArray &cbor, const PacketLimits &limits = {});

} // namespace cv::data
