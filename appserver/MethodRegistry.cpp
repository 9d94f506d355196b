#include "appserver/MethodRegistry.h"

#include "appserver/SessionDatabase.h"
#include "platform/data/Provider.h"

#include <mutex>

namespace cv::appserver {

db::Connection &CallContext::db() const
{
    db::Connection *c = m_database ? m_database->connection() : nullptr;
    if (!c)
        throw data::RemoteError(QStringLiteral("error"), QStringLiteral("This server has no database"));
    return *c;
}

db::Connection &CallContext::readDb() const
{
    db::Connection *c = m_database ? m_database->readConnection() : nullptr;
    if (!c)
        throw data::RemoteError(QStringLiteral("error"), QStringLiteral("This server has no database"));
    return *c;
}

void CallContext::commitNow() const
{
    if (m_database)
        m_database->commitSoFar();
}

db::ProviderSession &CallContext::providers() const
{
    db::ProviderSession *p = m_database ? m_database->providerSession() : nullptr;
    if (!p)
        throw data::RemoteError(QStringLiteral("error"), QStringLiteral("This server has no database"));
    return *p;
}

QString MethodRegistry::keyOf(const QString &identity, const QString &method)
{
    return identity.toLower() + QLatin1Char('\n') + method.toLower();
}

void MethodRegistry::add(const QString &identity, const QString &method, MethodHandler handler)
{
    std::unique_lock lock(m_mutex);
    m_handlers.insert(keyOf(identity, method), std::move(handler));
}

MethodHandler MethodRegistry::find(const QString &identity, const QString &method) const
{
    std::shared_lock lock(m_mutex);
    auto it = m_handlers.constFind(keyOf(identity, method));
    if (it == m_handlers.constEnd())
        it = m_handlers.constFind(keyOf(QLatin1String(AnyIdentity), method));
    return it == m_handlers.constEnd() ? MethodHandler() : *it;
}

} // namespace cv::appserver
