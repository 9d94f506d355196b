/*
 * Turns a call's arguments into two CBOR arrays, the values in order and the positions of the
 * by-reference ones, and stores returned values through the callers' pointers. Those pointers are
 * not owned, so a variable passed by reference must outlive the call.
 */
#include "platform/remote/RemoteCall.h"

#include "platform/data/DataPacket.h"

namespace cv::remote {

void Arg::assign(const QVariant &v) const
{
    // The pointer type held in the variant picks the conversion. Dates cross over: a QDate target
    // keeps the day of a QDateTime, and a QDateTime target gets the start of a QDate's day.
    std::visit(
        [&v](auto target) {
            using P = decltype(target);
            using T = std::remove_pointer_t<P>;
            // By-value arguments have no target, so assigning to one does nothing.
            if constexpr (std::is_same_v<P, std::monostate>) {
                return;
            } else if constexpr (std::is_same_v<T, QVariant>) {
                *target = v;
            } else if constexpr (std::is_same_v<T, QString>) {
                *target = v.isNull() ? QString() : v.toString();
            } else if constexpr (std::is_same_v<T, int>) {
                *target = v.toInt();
            } else if constexpr (std::is_same_v<T, qint64>) {
                *target = v.toLongLong();
            } else if constexpr (std::is_same_v<T, double>) {
                *target = v.toDouble();
            } else if constexpr (std::is_same_v<T, bool>) {
                *target = v.toBool();
            } else if constexpr (std::is_same_v<T, QDate>) {
                *target = v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
            } else if constexpr (std::is_same_v<T, QDateTime>) {
                *target = v.metaType().id() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
            }
        },
        m_target);
}

QCborArray argValuesToCbor(const Args &args)
{
    QCborArray a;
    for (const auto &arg : args)
        a.append(data::valueToCbor(arg.value()));
    return a;
}

QCborArray argRefsToCbor(const Args &args)
{
    QCborArray a;
    // Arguments (5, ref x, ref y) give [1, 2]; with no references the array is empty.
    for (qsizetype i = 0; i < args.size(); ++i)
        if (args[i].byRef())
            a.append(i);
    return a;
}

} // namespace cv::remote
