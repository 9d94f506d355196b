#include "shell/server/ServidorShell.h"

#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Password.h"
#include "shell/Cifras.h"

namespace cv::shell::server {

namespace {

// ExisteLoginSenha(credential, "") -> Boolean.
// The credential is login and password, each blank-filled to 15, scrambled with the system key.
// It is unscrambled and checked against the user's salted hash; the stored column never holds
// the scramble itself. Success logs the connection in as that user (with every connection of
// its ticket): the login dialog may check a second user after refusing the first one's branch.
// A supervisor's consent does not come here (AutorizaOperacao), so no screen switches users.
QVariant existeLoginSenha(appserver::CallContext &ctx, appserver::CallArgs &args)
{
    QString login, senha;
    if (!DesembaralhaCredencial(args.text(0), login, senha))
        return false;
    login = login.trimmed();
    senha = senha.trimmed();
    if (login.isEmpty())
        return false;
    const data::DataPacket rows = ctx.db().query(
        QStringLiteral("Select Senha, Nivel, Filial from USUARIO where Login=:P0"),
        {data::Param{QStringLiteral("P0"), login, data::FieldType::String}});
    if (rows.rows.isEmpty())
        return false;
    const data::Row &u = rows.rows.first();
    if (!db::verifyPassword(u.value(0).toString(), login, senha))
        return false;
    ctx.session().authenticate(appserver::UserIdentity{login.toUpper(), u.value(1).toString().trimmed(),
                                                       u.value(2).toString().trimmed()});
    return true;
}

// SenhaDaImagemDeLogin(login) -> the password the login picture fills in for "ADMINISTRADOR".
// A server setting (CARROVELOX_SENHA_IMAGEM_ADMIN), empty unless the installation sets it; for
// any other login the answer is empty.
QVariant senhaDaImagemDeLogin(appserver::CallContext &, appserver::CallArgs &args)
{
    if (args.text(0).trimmed().compare(QLatin1String("ADMINISTRADOR"), Qt::CaseInsensitive) != 0)
        return QString();
    return QString::fromLocal8Bit(qgetenv("CARROVELOX_SENHA_IMAGEM_ADMIN"));
}

// UsuarioDaSessao() -> the login this connection runs as (empty before a login). The main
// program started by the launcher presents the launcher's ticket and asks who it is.
QVariant usuarioDaSessao(appserver::CallContext &ctx, appserver::CallArgs &)
{
    return ctx.session().authenticated() ? ctx.session().user().login : QString();
}

// AutorizaOperacao(credential, Direito, Titulo) -> "OK", "NOK", "NEGADO" (login or password wrong)
// or "" (a right none of the four).
// A supervisor's consent: the credential is checked as at login (the session stays its own
// user's), the supervisor's right is read here, and an "OK" is kept for the login's connections
// as a one-time grant of that right for the operation named by Titulo; the operation's method
// takes it with Ticket::consume(Direito + "|" + Titulo).
QVariant autorizaOperacao(appserver::CallContext &ctx, appserver::CallArgs &args)
{
    const QString direito = args.text(1).trimmed();
    static const QStringList direitos{QStringLiteral("Inclui"), QStringLiteral("Altera"), QStringLiteral("Exclui"),
                                      QStringLiteral("Cancela")};
    if (!direitos.contains(direito))
        return QString();
    QString login, senha;
    if (!DesembaralhaCredencial(args.text(0), login, senha))
        return QStringLiteral("NEGADO");
    login = login.trimmed();
    const data::DataPacket rows = ctx.db().query(
        QStringLiteral("Select Senha, Inclui, Exclui, Altera, Cancela from USUARIO where Login=:P0"),
        {data::Param{QStringLiteral("P0"), login, data::FieldType::String}});
    if (rows.rows.isEmpty() || !db::verifyPassword(rows.rows.first().value(0).toString(), login, senha.trimmed()))
        return QStringLiteral("NEGADO");
    const int coluna = rows.indexOf(direito);
    if (rows.rows.first().value(coluna).toString().trimmed() != QLatin1String("SIM"))
        return QStringLiteral("NOK");
    ctx.session().ticket()->grant(direito + QLatin1Char('|') + args.text(2).trimmed(), login.toUpper());
    return QStringLiteral("OK");
}

} // namespace

void registraServidorShell(appserver::Server &server, appserver::DbService *)
{
    using appserver::MethodRight;
    const QString todos = QLatin1String(appserver::MethodRegistry::AnyIdentity);
    server.methods().add(todos, QStringLiteral("ExisteLoginSenha"), MethodRight::beforeLogin(), existeLoginSenha);
    server.methods().add(todos, QStringLiteral("SenhaDaImagemDeLogin"), MethodRight::beforeLogin(), senhaDaImagemDeLogin);
    server.methods().add(todos, QStringLiteral("UsuarioDaSessao"), MethodRight::beforeLogin(), usuarioDaSessao);
    // the supervisor's own credential is the right it checks
    server.methods().add(todos, QStringLiteral("AutorizaOperacao"), MethodRight::anyUser(), autorizaOperacao);
}

} // namespace cv::shell::server

#include "appserver/Modules.h"
CV_SERVER_MODULE(shell, cv::shell::server::registraServidorShell)
