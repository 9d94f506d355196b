#pragma once
// The server's sessions over the database layer, with the providers of their identity. A
// session takes a pooled connection when a request first uses the database and gives it back
// when the request ends, unless a transaction or a cursor with rows left lives on it; its
// provider queries, served rows and writer wait in the session for the next connection.
//
// One pool serves every identity: each connection logs in as the server's database user, and
// runs client SQL on a companion logged in as the restricted client role, whatever identity or
// user asks. What an identity or a user may do is the server's to check (its providers, rights
// and writer), so a connection carries nothing of one session that another could use: the pool
// rolls back what was left open and resets the companion's session (DISCARD ALL) before it
// hands the connection out again, and never reuses a broken one.

#include "appserver/SessionDatabase.h"
#include "appserver/db/Providers.h"

#include <QHash>
#include <memory>
#include <mutex>

namespace cv::db { class Database; }

namespace cv::appserver {

class DbService final : public DatabaseService {
public:
    explicit DbService(std::shared_ptr<db::Database> database);
    ~DbService() override;

    db::Database &database() const { return *m_database; }
    // The providers of one identity (by ProgID), created empty (the generic provider only)
    // on first use. Fill before serving.
    db::ProviderRegistry &providers(const QString &identity);
    // A rule that rows of some tables carry on every identity's providers (the generic one too).
    void addTableRule(const db::TableRule &rule);

    std::unique_ptr<SessionDatabase> openSession(const remote::ServerIdentity &identity) override;

private:
    std::shared_ptr<db::Database> m_database;
    std::mutex m_mutex;
    QHash<QString, std::shared_ptr<db::ProviderRegistry>> m_providers;
    QList<db::TableRule> m_tableRules;
};

} // namespace cv::appserver
