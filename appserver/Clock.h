#pragma once
// The server's clock: what DataDoServidor, DataHoraDoServidor and every date stamped on the
// server read. Tests fix it; in service it follows the machine's clock. Its readings are
// local wall-clock values without a zone, like every date-time the database holds.

#include <QDateTime>
#include <mutex>

namespace cv::appserver {

class ServerClock {
public:
    QDateTime now() const;
    void set(const QDateTime &fixed);   // stands still at `fixed` until reset()
    void reset();

private:
    mutable std::mutex m_mutex;
    QDateTime m_fixed;
};

} // namespace cv::appserver
