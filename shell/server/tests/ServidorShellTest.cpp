#include "appserver/Server.h"
#include "appserver/Session.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "shell/Cifras.h"
#include "shell/server/ServidorShell.h"
#include "tests/support/ServerFixture.h"

#include <gtest/gtest.h>

using namespace cv;

namespace {
bool existeLoginSenha(remote::SocketConnection &s, const QString &login, const QString &senha)
{
    return s.appServer().call(QStringLiteral("ExisteLoginSenha"), {shell::CredencialEmbaralhada(login, senha), QString()}).toBool();
}

bool podeLer(remote::SocketConnection &s)
{
    try {
        s.appServer().call(QStringLiteral("Nada"));   // any non-pre-login call
    } catch (const data::RemoteError &e) {
        return e.code() != QLatin1String("denied");
    }
    return true;
}
} // namespace

TEST(ServidorShell, existeLoginSenhaChecksTheHashAndLogsTheSessionIn)
{
    test::ServerFixture f;
    shell::server::registraServidorShell(f.server(), &f.database());
    remote::SocketConnection &s = f.anonymousSocket();
    EXPECT_FALSE(podeLer(s));

    const struct {
        const char *login, *senha;
        bool aceito;
    } casos[] = {
        {"JOAO", "ERRADA", false},
        {"NINGUEM", "JOAO", false},
        {"", "", false},
        {"MARIA", "JOAO", false},     // another user's password
        {"JOAO", "JOAO", true},
    };
    for (const auto &c : casos)
        EXPECT_EQ(existeLoginSenha(s, QString::fromLatin1(c.login), QString::fromLatin1(c.senha)), c.aceito) << c.login;
    EXPECT_TRUE(podeLer(s));

    // A scramble that is not ours is a refusal, not a server error.
    EXPECT_FALSE(s.appServer().call(QStringLiteral("ExisteLoginSenha"), {QStringLiteral("ZZ"), QString()}).toBool());
}

TEST(ServidorShell, aSupervisorsConsentDoesNotChangeWhoTheSessionIs)
{
    test::ServerFixture f;   // logged in as MASTER
    shell::server::registraServidorShell(f.server(), &f.database());
    remote::SocketConnection &s = f.socket();
    EXPECT_TRUE(existeLoginSenha(s, QStringLiteral("JOAO"), QStringLiteral("JOAO")));
    EXPECT_FALSE(existeLoginSenha(s, QStringLiteral("JOAO"), QStringLiteral("X")));
    // The credential check never re-authenticates a logged-in session.
    const auto ticket = f.server().findTicket(f.ticket());
    ASSERT_TRUE(ticket);
    EXPECT_EQ(ticket->user().login, QStringLiteral("MASTER"));
}
