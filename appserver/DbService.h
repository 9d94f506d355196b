#pragma once
// The server's sessions over the database layer: each session takes a pooled connection on
// first use and keeps it (its cursors and per-session provider queries live on it), with the
// providers of its identity.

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
