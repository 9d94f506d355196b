#pragma once
// What the server needs of the database for one session: a transaction around each remote
// method, the connection the method works on, and the providers of the session's identity.
// The database layer's adapter (DbService) implements it; wire tests use a fake.

#include <QString>
#include <memory>

namespace cv::data { class ProviderConnection; }
namespace cv::db { class Connection; class ProviderSession; }
namespace cv::remote { struct ServerIdentity; }

namespace cv::appserver {

class SessionDatabase {
public:
    virtual ~SessionDatabase() = default;
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    // The session's connection (null in fakes without one).
    virtual db::Connection *connection() = 0;
    // The session's providers: open/fetchMore/applyUpdates of its identity.
    virtual data::ProviderConnection &providers() = 0;
    // The same providers, for methods that set a named provider's query (null in fakes).
    virtual db::ProviderSession *providerSession() = 0;
};

class DatabaseService {
public:
    virtual ~DatabaseService() = default;
    virtual std::unique_ptr<SessionDatabase> openSession(const remote::ServerIdentity &identity) = 0;
};

} // namespace cv::appserver
