/*
 * Drives the supervisor's consent dialog against an in-process server, from typed credential to
 * one-time grant. The socket joins the fixture's ticket, each request answers the modal dialog
 * through a runner, and the grant is then looked up on that same ticket in the server. The
 * requests come first because the closing checks spend the consent the first one left.
 */
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/ModalRunner.h"
#include "platform/remote/SocketConnection.h"
#include "shell/Autoriza.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::shell;

TEST(Autoriza, theServerChecksTheSupervisorsRightAndKeepsTheConsentForThatOperation)
{
    test::ServerFixture f;
    f.socket();   // the fixture's login (JOAO's screen asks MASTER's consent)
    dmConexao().setInProcessServer(&f.server());
    // Ticket and key must be in Config before conecta, since AutorizaOperacao is registered for
    // logged-in users and its grant is kept on the session's ticket.
    Config().SenhaDoBancoDeDados = f.ticket();
    Config().ChaveDoTicket = f.ticketKey();
    dmConexao().conecta(*dmConexao().SocketConnection_Acesso, true, QStringLiteral("Carrovelox"));
    // With a right other than "SIM", JOAO's correct password still yields "NOK", which separates a
    // missing right from a refused credential.
    f.connection()->exec(QStringLiteral("Update USUARIO set Cancela='NAO' where Login='JOAO'"));
    ui::RecordingMessageSink sink;

    const auto pede = [&](const char *login, const char *senha, const QString &direito, bool ok = true) {
        ui::ScopedModalRunner r([&](QDialog &d) {
            auto &t = dynamic_cast<TForm_Autoriza &>(d);
            EXPECT_EQ(t.windowTitle(), QStringLiteral("Cancelar Fatura"));
            ui::typeText(t.Edit_Login, QString::fromLatin1(login));
            ui::typeText(t.MaskEdit_Senha, QString::fromLatin1(senha));
            (ok ? t.BitBtn_Ok : t.BitBtn_Cancelar)->click();
            return t.result();
        });
        // The padded title must end up trimmed: the grant's key is "Cancela|Cancelar Fatura",
        // without the outer spaces.
        return SolicitaAutorizacao(QStringLiteral(" Cancelar Fatura "), direito);
    };

    EXPECT_EQ(pede("master", "master", QStringLiteral("Cancela")), QStringLiteral("OK"));   // typed in lower case
    EXPECT_EQ(pede("JOAO", "JOAO", QStringLiteral("Cancela")), QStringLiteral("NOK"));     // no right: silent
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_EQ(pede("JOAO", "ERRADA", QStringLiteral("Cancela")), QStringLiteral("NOK"));
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Acesso Negado! Login ou Senha Inválida...")});
    EXPECT_EQ(pede("MASTER", "MASTER", QStringLiteral("Cancela"), false), QStringLiteral("NOK"));
    // "Apaga" is none of the four rights, so the server answers with an empty string before it
    // reads the credential.
    EXPECT_EQ(pede("MASTER", "MASTER", QStringLiteral("Apaga")), QString());

    // One consent for the named operation, spent once; the session stays its own user's.
    const auto ticket = f.server().findTicket(f.ticket());
    ASSERT_TRUE(ticket);
    QString quem;
    // Asking for another operation fails without spending the grant, as the next line shows.
    EXPECT_FALSE(ticket->consume(QStringLiteral("Cancela|Outra Operacao")));
    EXPECT_TRUE(ticket->consume(QStringLiteral("Cancela|Cancelar Fatura"), &quem));
    EXPECT_EQ(quem, QStringLiteral("MASTER"));
    EXPECT_FALSE(ticket->consume(QStringLiteral("Cancela|Cancelar Fatura")));
    EXPECT_EQ(ticket->user().login, QStringLiteral("MASTER"));   // the fixture's own user, unchanged
    dmConexao().SocketConnection_Acesso->close();
}
