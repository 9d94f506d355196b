#include "appserver/Clock.h"

namespace cv::appserver {

QDateTime ServerClock::now() const
{
    std::lock_guard lock(m_mutex);
    return m_fixed.isValid() ? m_fixed : QDateTime::currentDateTime();
}

void ServerClock::set(const QDateTime &fixed)
{
    std::lock_guard lock(m_mutex);
    m_fixed = fixed;
}

void ServerClock::reset() { set({}); }

} // namespace cv::appserver
