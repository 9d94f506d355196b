#pragma once
// What the server needs of the database for one session: a transaction around each remote
// method, the connection the method works on, and the providers of the session's identity.
// The database layer's adapter (DbService) implements it; wire tests use a fake.
//
// A session holds a database connection only while a request needs it: from its first use in
// a request to the request's end, or longer while a transaction or a cursor with rows still to
// fetch lives on it. What the session keeps between requests (the queries its methods set, the
// rows it served, its writer) stays with the session, never on a connection.

#include <QString>
#include <functional>
#include <memory>

namespace cv::data { class ProviderConnection; }
namespace cv::db { class Connection; class ProviderSession; }
namespace cv::remote { struct ServerIdentity; }

namespace cv::appserver {

class SessionDatabase {
public:
    virtual ~SessionDatabase() = default;
    // A call starts and ends. Its transaction begins only when the call first uses the
    // database, so calls that never do (the clock, Conectar) take no lock at all.
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    // The session's connection, in the call's write transaction (null in fakes without one).
    virtual db::Connection *connection() = 0;
    // The same, for a call that only reads: a read transaction that never waits for writers.
    virtual db::Connection *readConnection() { return connection(); }
    // Ends the call's transaction here, committing it; later use begins a new one. For work
    // that must not hold the database (checking a password hash).
    virtual void commitSoFar() {}
    // Before each request: a connection the database lost is let go, so the request runs on a
    // fresh one (the session's provider queries and writer carried over).
    virtual void checkConnection() {}
    // After each request, its answer made: the connection goes back to the pool unless a
    // transaction or an open cursor still lives on it.
    virtual void endRequest() {}
    // Stops the statement in progress, from another thread (its client went away).
    virtual std::function<void()> canceller() { return {}; }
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
