#pragma once
// What a provider's guard reads of one row of a delta, by field name: the value the write will
// store (sent for an insert or a changed field, otherwise the row's old value) and whether a
// change really moves a field (trimmed texts compared).
#include "platform/data/DataPacket.h"

#include <QVariant>

namespace cv::db {

inline int campoDoDelta(const cv::data::Delta &d, const char *nome)
{
    for (int i = 0; i < d.fields.size(); ++i)
        if (d.fields[i].name.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

inline bool campoEnviado(const cv::data::DeltaRow &r, int i)
{
    using cv::data::UpdateKind;
    return i >= 0 && (r.kind == UpdateKind::Insert || (r.kind == UpdateKind::Modify && i < r.changed.size() && r.changed.testBit(i)));
}

inline QVariant valorGravado(const cv::data::Delta &d, const cv::data::DeltaRow &r, const char *nome)
{
    const int i = campoDoDelta(d, nome);
    if (i < 0)
        return {};
    return campoEnviado(r, i) ? r.newValues.value(i) : r.oldValues.value(i);
}

inline bool campoMudou(const cv::data::Delta &d, const cv::data::DeltaRow &r, const char *nome)
{
    const auto texto = [](const QVariant &v) { return v.isNull() ? QString() : v.toString().trimmed(); };
    const int i = campoDoDelta(d, nome);
    return r.kind == cv::data::UpdateKind::Modify && campoEnviado(r, i) && texto(r.newValues.value(i)) != texto(r.oldValues.value(i));
}

}  // namespace cv::db
