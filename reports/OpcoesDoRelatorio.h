#pragma once
// A report's options as they travel to PreparaRelatorio: one CBOR map of name to value, each
// value as the data packets carry it (the wire's arguments carry no maps).

#include "platform/data/DataPacket.h"

#include <QByteArray>
#include <QCborArray>
#include <QCborMap>
#include <QVariantList>
#include <QVariantMap>

namespace cv::reports {

inline QByteArray codificaOpcoes(const QVariantMap &opcoes)
{
    QCborMap m;
    for (auto it = opcoes.begin(); it != opcoes.end(); ++it) {
        if (it.value().metaType().id() == QMetaType::QStringList || it.value().metaType().id() == QMetaType::QVariantList) {
            QCborArray a;
            for (const QVariant &v : it.value().toList())
                a.append(data::valueToCbor(v));
            m.insert(it.key(), a);
        } else {
            m.insert(it.key(), data::valueToCbor(it.value()));
        }
    }
    return QCborValue(m).toCbor();
}

inline QVariantMap decodificaOpcoes(const QByteArray &bytes)
{
    QVariantMap r;
    const QCborMap m = QCborValue::fromCbor(bytes).toMap();
    for (auto it = m.begin(); it != m.end(); ++it) {
        if (it.value().isArray()) {
            QVariantList l;
            for (const QCborValue &v : it.value().toArray())
                l << data::valueFromCbor(v);
            r.insert(it.key().toString(), l);
        } else {
            r.insert(it.key().toString(), data::valueFromCbor(it.value()));
        }
    }
    return r;
}

} // namespace cv::reports
