#include "appserver/DbService.h"

#include "appserver/db/Database.h"
#include "appserver/db/Providers.h"
#include "platform/remote/ServerIdentities.h"

namespace cv::appserver {

namespace {

class DbSession final : public SessionDatabase {
public:
    DbSession(std::shared_ptr<db::Database> database, std::shared_ptr<const db::ProviderRegistry> providers)
        : m_database(std::move(database)), m_registry(std::move(providers)) {}
    ~DbSession() override
    {
        m_providers.reset();   // its cursors live on the connection
        if (m_connection && m_connection->inTransaction())
            m_connection->rollback();
    }

    void begin() override { ensure().begin(db::TxMode::Write); }
    void commit() override { ensure().commit(); }
    void rollback() override
    {
        if (m_connection)
            m_connection->rollback();
    }
    db::Connection *connection() override { return &ensure(); }
    data::ProviderConnection &providers() override { return *providerSession(); }
    db::ProviderSession *providerSession() override
    {
        ensure();
        return m_providers.get();
    }

private:
    db::Connection &ensure()
    {
        if (!m_connection) {
            m_connection = m_database->acquire();
            m_providers = std::make_unique<db::ProviderSession>(*m_connection, m_registry);
        }
        return *m_connection;
    }

    std::shared_ptr<db::Database> m_database;
    std::shared_ptr<const db::ProviderRegistry> m_registry;
    db::ConnectionHandle m_connection;
    std::unique_ptr<db::ProviderSession> m_providers;
};

} // namespace

DbService::DbService(std::shared_ptr<db::Database> database) : m_database(std::move(database)) {}
DbService::~DbService() = default;

db::ProviderRegistry &DbService::providers(const QString &identity)
{
    std::lock_guard lock(m_mutex);
    auto &slot = m_providers[identity.toLower()];
    if (!slot) {
        slot = std::make_shared<db::ProviderRegistry>();
        for (const auto &r : m_tableRules)
            slot->addTableRule(r);
    }
    return *slot;
}

void DbService::addTableRule(const db::TableRule &rule)
{
    std::lock_guard lock(m_mutex);
    m_tableRules.append(rule);
    for (auto &r : m_providers)
        r->addTableRule(rule);
}

std::unique_ptr<SessionDatabase> DbService::openSession(const remote::ServerIdentity &identity)
{
    providers(QString::fromLatin1(identity.progId));   // every identity has at least the generic provider
    std::shared_ptr<const db::ProviderRegistry> registry;
    {
        std::lock_guard lock(m_mutex);
        registry = m_providers.value(QString::fromLatin1(identity.progId).toLower());
    }
    return std::make_unique<DbSession>(m_database, std::move(registry));
}

} // namespace cv::appserver
