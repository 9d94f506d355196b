/*
 * Holds the one session record, built on first use and shared by reference, and maps CT-e layout
 * versions to their start dates without touching that record.
 */
#include "shell/Config.h"

namespace cv::shell {

TConfig &Config()
{
    static TConfig config;
    return config;
}

QDateTime dataManualCTe(const QString &versaoManualCTe, const QDateTime &current)
{
    const QString v = versaoManualCTe.trimmed();
    if (v == QLatin1String("vm103"))
        return QDateTime(QDate(2011, 1, 1), QTime(0, 0));
    if (v == QLatin1String("vm104"))
        return QDateTime(QDate(2011, 11, 1), QTime(0, 0));
    if (v == QLatin1String("vm200"))
        return QDateTime(QDate(2014, 3, 26), QTime(0, 0));
    return current;
}

} // namespace cv::shell
