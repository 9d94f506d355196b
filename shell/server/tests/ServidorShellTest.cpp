/*
 * Tests the server's login calls on a socket that starts without a user. ExisteLoginSenha takes a
 * scrambled credential and SenhaDaImagemDeLogin a typed shortcut; when one is accepted, the
 * session itself is logged in, and UsuarioDaSessao names the user from then on. A refusal leaves
 * the session as it was. Because that state stays from call to call, the order of the calls inside
 * a test matters.
 */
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
// Login and password travel as one scrambled argument, not as two. The result tells whether it was
// accepted, and a true result has also logged the session of s in.
bool existeLoginSenha(remote::SocketConnection &s, const QString &login, const QString &senha)
{
    return s.appServer().call(QStringLiteral("ExisteLoginSenha"), {shell::CredencialEmbaralhada(login, senha), QString()}).toBool();
}

// Calls a method the server does not offer. A session without a login is stopped with the code
// "denied" before the name matters; with a login the call fails for another reason, and an error
// with any other code therefore counts as being let in.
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
    test::ServerFixture f;   // every server module is registered by the fixture
    remote::SocketConnection &s = f.anonymousSocket();
    EXPECT_FALSE(podeLer(s));

    // The accepted pair has to be last: it logs the session in, and the refusals before it must be
    // seen on a session without a user.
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

TEST(ServidorShell, aSecondAcceptedCredentialTakesTheSessionOver)
{
    test::ServerFixture f;
    remote::SocketConnection &s = f.anonymousSocket();
    // This call is answered before a login too, with an empty name, so it can be used to watch the
    // session from the start.
    EXPECT_EQ(s.appServer().call(QStringLiteral("UsuarioDaSessao")).toString(), QString());
    EXPECT_TRUE(existeLoginSenha(s, QStringLiteral("JOAO"), QStringLiteral("JOAO")));
    EXPECT_EQ(s.appServer().call(QStringLiteral("UsuarioDaSessao")).toString(), QStringLiteral("JOAO"));
    // A failed attempt does not log out the user who was already in.
    EXPECT_FALSE(existeLoginSenha(s, QStringLiteral("MARIA"), QStringLiteral("X")));
    EXPECT_EQ(s.appServer().call(QStringLiteral("UsuarioDaSessao")).toString(), QStringLiteral("JOAO"));
    // The login is given in lower case and still accepted; the session then reports it in upper
    // case, not as it was typed.
    EXPECT_TRUE(existeLoginSenha(s, QStringLiteral("maria"), QStringLiteral("MARIA")));
    EXPECT_EQ(s.appServer().call(QStringLiteral("UsuarioDaSessao")).toString(), QStringLiteral("MARIA"));
}

// The shortcut is checked on the server and never handed out: a right one logs the session in
// as ADMINISTRADOR; with the setting empty nothing does.
TEST(ServidorShell, theLoginPictureShortcutIsCheckedOnTheServerAndNeverRevealed)
{
    test::ServerFixture f;
    remote::SocketConnection &s = f.anonymousSocket();
    const auto imagem = [&](const char *login, const char *digitado) {
        return s.appServer().call(QStringLiteral("SenhaDaImagemDeLogin"), {QString::fromLatin1(login), QString::fromLatin1(digitado)});
    };
    // Removes a value that the environment of the test run may carry. The variable is changed
    // below while the server is running and the answers change with it, so it is not read just
    // once at the start.
    qunsetenv("CARROVELOX_SENHA_IMAGEM_ADMIN");
    EXPECT_FALSE(imagem("ADMINISTRADOR", "").toBool());
    qputenv("CARROVELOX_SENHA_IMAGEM_ADMIN", "SEGREDO");
    const QVariant errado = imagem("ADMINISTRADOR", "SEGREDX");
    EXPECT_EQ(errado.metaType().id(), QMetaType::Bool);   // a yes or no, never the setting
    EXPECT_FALSE(errado.toBool());
    // The right shortcut under another login is refused as well, and the next line shows that no
    // user was set by the failed attempts.
    EXPECT_FALSE(imagem("JOAO", "SEGREDO").toBool());
    EXPECT_EQ(s.appServer().call(QStringLiteral("UsuarioDaSessao")).toString(), QString());
    EXPECT_TRUE(imagem("ADMINISTRADOR", "SEGREDO").toBool());
    EXPECT_EQ(s.appServer().call(QStringLiteral("UsuarioDaSessao")).toString(), QStringLiteral("ADMINISTRADOR"));
    // The variable belongs to the whole process and would otherwise still be set for the tests
    // that follow.
    qunsetenv("CARROVELOX_SENHA_IMAGEM_ADMIN");
}
