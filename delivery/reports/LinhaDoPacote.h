#pragma once
// A selection's row read by column name, as the screens' datasets would: trimmed texts,
// numbers, moments; a column the selection lacks reads as null.

#include "platform/data/DataPacket.h"

#include <QDateTime>

namespace cv::delivery {

class LinhaDoPacote {
public:
    LinhaDoPacote(const data::DataPacket &p, const data::Row &r) : m_p(p), m_r(r) {}
    QVariant valor(const char *campo) const
    {
        const int i = m_p.indexOf(QLatin1String(campo));
        return i < 0 ? QVariant() : m_r.value(i);
    }
    QString texto(const char *campo) const { return valor(campo).toString().trimmed(); }
    double numero(const char *campo) const { return valor(campo).toDouble(); }
    QDateTime momento(const char *campo) const
    {
        const QVariant v = valor(campo);
        return v.isNull() ? QDateTime() : v.toDateTime();
    }

private:
    const data::DataPacket &m_p;
    const data::Row &m_r;
};

} // namespace cv::delivery
