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
        {
            std::lock_guard l(m_cancel->mutex);
            m_cancel->cancel = nullptr;
        }
        m_providers.reset();   // its cursors live on the connection
        try {
            if (m_connection && m_connection->inTransaction())
                m_connection->rollback();
        } catch (...) {
            // a lost connection is not pooled; the database undid its transaction
        }
    }

    void begin() override { m_inCall = true; }
    void commit() override
    {
        m_inCall = false;
        try {
            if (m_connection && m_connection->inTransaction())
                m_connection->commit();
        } catch (...) {
            dropIfBroken();
            throw;
        }
    }
    void rollback() override
    {
        m_inCall = false;
        try {
            if (m_connection)
                m_connection->rollback();
        } catch (...) {
            // a connection that cannot even roll back is not used again; the database undoes
            // the transaction of a session it lost
            drop();
            return;
        }
        dropIfBroken();
    }
    void checkConnection() override
    {
        if (m_connection && !m_connection->inTransaction() && !m_connection->alive())
            drop();
    }
    void endRequest() override
    {
        if (!m_connection || m_inCall || m_connection->inTransaction() || (m_providers && m_providers->hasOpenCursors()))
            return;
        giveBack();
    }
    db::Connection *connection() override { return &inCall(db::TxMode::Write); }
    db::Connection *readConnection() override { return &inCall(db::TxMode::Read); }
    void commitSoFar() override
    {
        if (m_connection && m_connection->inTransaction())
            m_connection->commit();
    }
    std::function<void()> canceller() override
    {
        auto hook = m_cancel;
        return [hook] {
            std::lock_guard l(hook->mutex);
            if (hook->cancel)
                hook->cancel();
        };
    }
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
            if (m_kept) {
                m_providers->carryOn(*m_kept);
                m_kept.reset();
            }
            std::lock_guard l(m_cancel->mutex);
            m_cancel->cancel = m_connection->canceller();
        }
        return *m_connection;
    }

    void dropIfBroken()
    {
        if (m_connection && m_connection->broken())
            drop();
    }
    // The connection the database lost goes (never back to the pool once broken), its cursors
    // with it; what the session's providers knew waits for the next one.
    void drop()
    {
        if (m_providers)
            m_providers->closeCursors();
        giveBack();
    }
    // The connection goes back to the pool, which undoes whatever was left open on it.
    void giveBack()
    {
        {
            std::lock_guard l(m_cancel->mutex);
            m_cancel->cancel = nullptr;
        }
        if (m_providers) {
            if (!m_kept)
                m_kept = std::move(m_providers);
            m_providers.reset();
        }
        m_connection = {};
    }

    db::Connection &inCall(db::TxMode mode)
    {
        db::Connection &c = ensure();
        if (m_inCall && !c.inTransaction())
            c.begin(mode);
        return c;
    }

    struct CancelHook {
        std::mutex mutex;
        std::function<void()> cancel;
    };
    std::shared_ptr<CancelHook> m_cancel = std::make_shared<CancelHook>();
    bool m_inCall = false;

    std::shared_ptr<db::Database> m_database;
    std::shared_ptr<const db::ProviderRegistry> m_registry;
    db::ConnectionHandle m_connection;
    std::unique_ptr<db::ProviderSession> m_providers;
    // Of the connection last given back (or lost): only its state is read, by the next one.
    std::unique_ptr<db::ProviderSession> m_kept;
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
