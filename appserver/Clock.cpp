/*
 * Hands out the fixed time while a valid one is set, otherwise the machine's; each access takes
 * the mutex.
 */
#include "appserver/Clock.h"

#include "platform/data/WallTime.h"

namespace cv::appserver {

QDateTime ServerClock::now() const
{
    std::lock_guard lock(m_mutex);
    return m_fixed.isValid() ? m_fixed : data::wallNow();
}

void ServerClock::set(const QDateTime &fixed)
{
    std::lock_guard lock(m_mutex);
    m_fixed = data::toWall(fixed);
}

void ServerClock::reset() { set({}); }

} // namespace cv::appserver
