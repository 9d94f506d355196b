#include "shell/server/ServidorShell.h"

#include "appserver/LoginThrottle.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Password.h"
#include "shell/Cifras.h"

#include <memory>

namespace cv::shell::server {

namespace {

QString enderecoDe(const appserver::CallContext &ctx) { return appserver::LoginThrottle::addressOf(ctx.session().peer()); }

// Compared in full whatever differs first, so the time taken tells nothing of the shortcut.
bool constante(const QString &a, const QString &b)
{
    const QByteArray x = a.toUtf8(), y = b.toUtf8();
    unsigned char diferenca = x.size() == y.size() ? 0 : 1;
    for (qsizetype i = 0; i < x.size(); ++i)
        diferenca |= static_cast<unsigned char>(x[i] ^ (y.isEmpty() ? 0 : y[i % y.size()]));
    return diferenca == 0 && !y.isEmpty();
}

// Logs the session in as `login` (with every connection of its ticket).
void entra(appserver::CallContext &ctx, const QString &login, const data::Row &u)
{
    ctx.session().authenticate(appserver::UserIdentity{login.toUpper(), u.value(1).toString().trimmed(), u.value(2).toString().trimmed()});
}

const QString kConsultaUsuario = QStringLiteral("Select Senha, Nivel, Filial, Ativo from USUARIO where Login=:P0");

// ExisteLoginSenha(credential, "") -> Boolean.
// The credential is login and password, each blank-filled to 15, scrambled with the system key.
// It is unscrambled and checked against the user's salted hash; the stored column never holds
// the scramble itself. Success logs the connection in as that user (with every connection of
// its ticket): the login dialog may check a second user after refusing the first one's branch.
// A supervisor's consent does not come here (AutorizaOperacao), so no screen switches users.
// Failures are throttled per login and per address (LoginThrottle: the refusal says how long to
// wait); a user whose Ativo is "NAO" does not log in; a hash of fewer rounds than today's is
// stored again with today's once the password proved right.
QVariant existeLoginSenha(appserver::LoginThrottle &freio, appserver::CallContext &ctx, appserver::CallArgs &args)
{
    QString login, senha;
    if (!DesembaralhaCredencial(args.text(0), login, senha))
        return false;
    login = login.trimmed();
    senha = senha.trimmed();
    if (login.isEmpty())
        return false;
    const QString endereco = enderecoDe(ctx);
    freio.check(login, endereco, ctx.clock().now());
    const data::DataPacket rows = ctx.readDb().query(kConsultaUsuario, {data::Param{QStringLiteral("P0"), login, data::FieldType::String}});
    ctx.commitNow();   // the slow hash holds no lock
    const QString guardada = rows.rows.isEmpty() ? QString() : rows.rows.first().value(0).toString();
    if (rows.rows.isEmpty() || !db::verifyPassword(guardada, login, senha)) {
        freio.failed(login, endereco, ctx.clock().now());
        return false;
    }
    const data::Row &u = rows.rows.first();
    if (u.value(3).toString().trimmed().compare(QLatin1String("NAO"), Qt::CaseInsensitive) == 0)
        throw data::RemoteError(QStringLiteral("denied"), QStringLiteral("Usuário Inativo! Entre em contato com o Administrador do Sistema"));
    freio.succeeded(login, endereco);
    if (db::passwordNeedsRehash(guardada))
        ctx.db().exec(QStringLiteral("Update USUARIO set Senha=:S where Login=:P0"),
                      {data::Param{QStringLiteral("S"), db::hashPassword(login, senha), data::FieldType::String},
                       data::Param{QStringLiteral("P0"), login, data::FieldType::String}});
    entra(ctx, login, u);
    return true;
}

// SenhaDaImagemDeLogin(login, digitado) -> Boolean: the login picture's shortcut for
// "ADMINISTRADOR". The shortcut is a server setting (CARROVELOX_SENHA_IMAGEM_ADMIN, off when
// empty) that never leaves the server: the client sends what the user typed, and when it is the
// shortcut the session logs in as ADMINISTRADOR. Tries are throttled as logins are.
QVariant senhaDaImagemDeLogin(appserver::LoginThrottle &freio, appserver::CallContext &ctx, appserver::CallArgs &args)
{
    const QString login = args.text(0).trimmed();
    const QString atalho = QString::fromLocal8Bit(qgetenv("CARROVELOX_SENHA_IMAGEM_ADMIN"));
    if (login.compare(QLatin1String("ADMINISTRADOR"), Qt::CaseInsensitive) != 0 || atalho.isEmpty())
        return false;
    const QString endereco = enderecoDe(ctx);
    freio.check(login, endereco, ctx.clock().now());
    const data::DataPacket rows = ctx.db().query(kConsultaUsuario, {data::Param{QStringLiteral("P0"), login, data::FieldType::String}});
    if (rows.rows.isEmpty() || !constante(args.text(1), atalho)) {
        freio.failed(login, endereco, ctx.clock().now());
        return false;
    }
    freio.succeeded(login, endereco);
    entra(ctx, login, rows.rows.first());
    return true;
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
QVariant autorizaOperacao(appserver::LoginThrottle &freio, appserver::CallContext &ctx, appserver::CallArgs &args)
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
    // the supervisor's login is throttled apart from his own logins
    const QString chave = QStringLiteral("autoriza:") + login;
    const QString endereco = QStringLiteral("autoriza:") + enderecoDe(ctx);
    freio.check(chave, endereco, ctx.clock().now());
    const data::DataPacket rows = ctx.readDb().query(
        QStringLiteral("Select Senha, Inclui, Exclui, Altera, Cancela, Ativo from USUARIO where Login=:P0"),
        {data::Param{QStringLiteral("P0"), login, data::FieldType::String}});
    ctx.commitNow();   // the slow hash holds no lock
    if (rows.rows.isEmpty() || !db::verifyPassword(rows.rows.first().value(0).toString(), login, senha.trimmed())
        || rows.rows.first().value(5).toString().trimmed().compare(QLatin1String("NAO"), Qt::CaseInsensitive) == 0) {
        freio.failed(chave, endereco, ctx.clock().now());
        return QStringLiteral("NEGADO");
    }
    freio.succeeded(chave, endereco);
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
    // one throttle for the server's credential checks
    auto freio = std::make_shared<appserver::LoginThrottle>();
    const auto com = [freio](QVariant (*f)(appserver::LoginThrottle &, appserver::CallContext &, appserver::CallArgs &)) {
        return [freio, f](appserver::CallContext &ctx, appserver::CallArgs &a) { return f(*freio, ctx, a); };
    };
    server.methods().add(todos, QStringLiteral("ExisteLoginSenha"), MethodRight::beforeLogin(), com(existeLoginSenha));
    server.methods().add(todos, QStringLiteral("SenhaDaImagemDeLogin"), MethodRight::beforeLogin(), com(senhaDaImagemDeLogin));
    server.methods().add(todos, QStringLiteral("UsuarioDaSessao"), MethodRight::beforeLogin(), usuarioDaSessao);
    // the supervisor's own credential is the right it checks
    server.methods().add(todos, QStringLiteral("AutorizaOperacao"), MethodRight::anyUser(), com(autorizaOperacao));
}

} // namespace cv::shell::server

#include "appserver/Modules.h"
CV_SERVER_MODULE(shell, cv::shell::server::registraServidorShell)
