// The methods every server identity offers: the session set-up and the server clock.

#include "appserver/Server.h"
#include "appserver/LoginThrottle.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "platform/data/Provider.h"
#include "platform/remote/Protocol.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSessao, "cv.server.session", QtInfoMsg)

namespace cv::appserver {

void Server::registerSessionMethods()
{
    // Conectar(var Host, var Porta, Login, var SenhaDoBancoDeDados, var BancoDeDados[, var Modulo])
    // -> the ticket's key. Host, port and module come back as sent. The database password and
    // name never leave the server: the password slot carries this client's ticket instead (issued
    // on its first connection) and the name slot a display name. Another connection links to the
    // same login by presenting the ticket with its key's answer to this connection's challenge
    // (remote::proto::presentTicket); a known ticket presented without that answer is refused. An
    // unknown ticket (a value from Host.Ini, say) is ignored, and so is one issued to another
    // address or left unpresented past its lifetime. The result, the key, goes only to a
    // connection that holds the ticket.
    m_methods.add(QLatin1String(MethodRegistry::AnyIdentity), QStringLiteral("Conectar"), MethodRight::beforeLogin(),
                  [this](CallContext &ctx, CallArgs &args) -> QVariant {
        if (args.size() < 5)
            throw data::RemoteError(QStringLiteral("protocol"), QStringLiteral("Conectar takes five or six arguments"));
        Session &s = ctx.session();
        const remote::proto::PresentedTicket presented = remote::proto::readPresentedTicket(args.text(3).trimmed());
        const QString address = LoginThrottle::addressOf(s.peer());
        if (presented.ticket.isEmpty() || presented.ticket == s.ticket()->token())
            s.ticket()->presentedFrom(address, ctx.clock().now());
        if (!presented.ticket.isEmpty() && presented.ticket != s.ticket()->token()) {
            std::shared_ptr<Ticket> t = findTicket(presented.ticket);
            if (t && !t->provenBy(s.challenge(), presented.proof)) {
                qCWarning(lcSessao).noquote() << "session" << s.id() << "from" << s.peer()
                                              << "presented a login ticket without its key: refused";
                throw data::RemoteError(QStringLiteral("denied"),
                                        QStringLiteral("The login ticket was presented without its key: this connection is not linked to it"));
            }
            if (t && !t->presentedFrom(address, ctx.clock().now()))
                t.reset();
            if (t) {
                if (!s.authenticated())
                    s.joinTicket(std::move(t));
                else if (t->authenticated() && t->user().login.compare(s.user().login, Qt::CaseInsensitive) != 0)
                    throw data::RemoteError(QStringLiteral("denied"), QStringLiteral("This connection is logged in as another user"));
            }
        }
        args.set(3, s.ticket()->token());
        args.set(4, config().databaseDisplayName);
        return s.ticket()->key();
    });

    // BancoDeDadosDoServidor() -> the engine and version the server runs on ("SQLite 3.40.1",
    // "PostgreSQL 15.6"), for the launcher's session labels. After the login only.
    m_methods.add(QLatin1String(MethodRegistry::AnyIdentity), QStringLiteral("BancoDeDadosDoServidor"), MethodRight::anyUser(),
                  [](CallContext &ctx, CallArgs &) -> QVariant {
        db::Connection &c = ctx.readDb();
        if (c.backend() == db::Backend::PostgreSQL)
            return QStringLiteral("PostgreSQL ")
                   + c.scalar(QStringLiteral("SELECT current_setting('server_version')")).toString().section(QLatin1Char(' '), 0, 0);
        return QStringLiteral("SQLite ") + c.scalar(QStringLiteral("SELECT sqlite_version()")).toString();
    });

    m_methods.add(QLatin1String(MethodRegistry::AnyIdentity), QStringLiteral("DataDoServidor"), MethodRight::beforeLogin(),
                  [](CallContext &ctx, CallArgs &) -> QVariant { return ctx.clock().now().date(); });
    m_methods.add(QLatin1String(MethodRegistry::AnyIdentity), QStringLiteral("DataHoraDoServidor"), MethodRight::beforeLogin(),
                  [](CallContext &ctx, CallArgs &) -> QVariant { return ctx.clock().now(); });
}

} // namespace cv::appserver
