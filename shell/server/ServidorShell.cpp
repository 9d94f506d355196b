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
// the scramble itself. On a session not yet logged in, success logs it in as that user (and
// every other connection of its ticket). On a logged-in session (a supervisor's consent) it
// only answers: the session keeps running as its own user.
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
    if (!ctx.session().authenticated())
        ctx.session().authenticate(appserver::UserIdentity{login.toUpper(), u.value(1).toString().trimmed(),
                                                           u.value(2).toString().trimmed()});
    return true;
}

} // namespace

void registraServidorShell(appserver::Server &server, appserver::DbService *)
{
    server.methods().add(QLatin1String(appserver::MethodRegistry::AnyIdentity), QStringLiteral("ExisteLoginSenha"),
                         existeLoginSenha);
}

} // namespace cv::shell::server

#include "appserver/Modules.h"
CV_SERVER_MODULE(shell, cv::shell::server::registraServidorShell)
