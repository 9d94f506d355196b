#include "launcher/server/ServidorLauncher.h"
#include "launcher/Atualizacao.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Password.h"
#include "appserver/db/Providers.h"
#include "platform/remote/ServerIdentities.h"
#include "shell/Cifras.h"

#include <QBuffer>
#include <QProcessEnvironment>

namespace cv::launcher::server {

namespace {

using appserver::CallArgs;
using appserver::CallContext;
using data::Param;
using data::RemoteError;

const QString Master = QStringLiteral("MASTER");
const QString Administrador = QStringLiteral("ADMINISTRADOR");
// The counters of user ids and profile codes; new rows continue after the highest in the table.
const QString ContadorUsuario = QStringLiteral("USUARIO");
const QString ContadorPerfil = QStringLiteral("Perfis");

Param texto(const QString &name, const QString &v) { return Param{name, v, data::FieldType::String}; }

QString loginDaSessao(const CallContext &ctx) { return ctx.session().user().login.trimmed().toUpper(); }

bool ehEmbutido(const QString &login)
{
    const QString l = login.trimmed().toUpper();
    return l == Master || l == Administrador;
}

// Users register: the built-in logins, or a user whose own row says CadastraUsuario "SIM"
// (read now, so a right withdrawn takes effect at the next call).
void exigeCadastroDeUsuarios(CallContext &ctx)
{
    const QString login = loginDaSessao(ctx);
    if (ehEmbutido(login))
        return;
    const QVariant v = ctx.db().scalar(QStringLiteral("Select CadastraUsuario from USUARIO where Login=:P0"),
                                       {texto(QStringLiteral("P0"), login)});
    if (v.toString().trimmed().toUpper() != QLatin1String("SIM"))
        throw RemoteError(QStringLiteral("denied"),
                          QStringLiteral("Você não tem Permissão de Cadastrar novos Usuários\rEntre em contato com o Administrador do Sistema..."));
}

void exigeCadastroDePerfis(CallContext &ctx)
{
    if (!ehEmbutido(loginDaSessao(ctx)))
        throw RemoteError(QStringLiteral("denied"),
                          QStringLiteral("Você não tem Permissão de Cadastrar novos Perfis\rEntre em contato com o Administrador do Sistema..."));
}

void exigeMaster(CallContext &ctx)
{
    if (loginDaSessao(ctx) != Master)
        throw RemoteError(QStringLiteral("denied"), QStringLiteral("Somente o usuário MASTER cadastra menus"));
}

// The register's columns: every one but the stored password, whose place holds an empty text
// the screen types a new user's first password into (GravaSenhaInicial stores it).
const char *const ColunasDoCadastro =
    "Select UserId, Filial, Login, Nome, CAST(NULL AS VARCHAR(15)) AS Senha, Nivel, Ativo, CadastraUsuario, Email, "
    "TelefoneResidencial, TelefoneCelular, MenuFixo, MostrarPagar, MostrarReceber, DiasVencidoCP, DiasVencerCP, "
    "DiasVencidoCR, DiasVencerCR, InfoFinanceiraCP, InfoFinanceiraCR, Inclui, Altera, Exclui, Cancela from USUARIO";

// ConsultaUsuarios(Texto): the user list of the register, without the built-in logins; with a
// text, the users whose name starts with it. Sets DataSetProvider_Usuario for the session.
QVariant consultaUsuarios(CallContext &ctx, CallArgs &args)
{
    const QString t = args.text(0);
    data::Params p{texto(QStringLiteral("P0"), Master), texto(QStringLiteral("P1"), Administrador)};
    QString sql = QLatin1String(ColunasDoCadastro) + QStringLiteral(" where Login<>:P0 and Login<>:P1");
    if (!t.isEmpty()) {
        sql += QStringLiteral(" and Nome like :P2");
        p.append(texto(QStringLiteral("P2"), t + QLatin1Char('%')));
    }
    sql += QStringLiteral(" Order By Filial, Login");
    ctx.providers().setQuery(QLatin1String(ProviderUsuario), sql, p);
    return true;
}

// ConsultaUsuariosAcessos(UserId): the profiles a user holds, with module and description.
QVariant consultaUsuariosAcessos(CallContext &ctx, CallArgs &args)
{
    ctx.providers().setQuery(QLatin1String(ProviderUsuariosAcessos),
                             QStringLiteral("Select UA.*, P.NomeDoModulo, P.DescricaoDoPerfil from UsuariosAcessos UA "
                                            "left join Perfis P on (UA.Filial=P.Filial and UA.CodigoDoPerfil=P.CodigoDoPerfil) "
                                            "where UA.UserId=:UserId"),
                             {texto(QStringLiteral("UserId"), args.text(0))});
    return true;
}

// ExcluiUsuario(UserId) -> Boolean: the user and every access row of the user go together, or
// nothing goes. The built-in logins are never deleted; false when no such user.
QVariant excluiUsuario(CallContext &ctx, CallArgs &args)
{
    const QString id = args.text(0);
    const data::Params p{texto(QStringLiteral("UserId"), id)};
    const QVariant login = ctx.db().scalar(QStringLiteral("Select Login from USUARIO where UserId=:UserId"), p);
    if (login.isNull())
        return false;
    if (ehEmbutido(login.toString()))
        throw RemoteError(QStringLiteral("denied"),
                          QStringLiteral("Usuários Administrador e Master não podem ser Excluidos do Sistema!"));
    ctx.db().exec(QStringLiteral("Delete from UsuariosAcessosFavoritos where UserId=:UserId"), p);
    ctx.db().exec(QStringLiteral("Delete from UsuariosAcessos where UserId=:UserId"), p);
    return ctx.db().exec(QStringLiteral("Delete from USUARIO where UserId=:UserId"), p) > 0;
}

// ConsultaPerfis(Texto): profiles whose description starts with the text (all without one).
QVariant consultaPerfis(CallContext &ctx, CallArgs &args)
{
    const QString t = args.text(0);
    if (t.isEmpty())
        ctx.providers().setQuery(QLatin1String(ProviderPerfis), QStringLiteral("Select * from Perfis"));
    else
        ctx.providers().setQuery(QLatin1String(ProviderPerfis),
                                 QStringLiteral("Select * from Perfis where DescricaoDoPerfil like :P0"),
                                 {texto(QStringLiteral("P0"), t + QLatin1Char('%'))});
    return true;
}

// DeletaPerfil(Filial, CodigoDoPerfil, NomeDoModulo) -> Boolean: a profile that any user holds
// (any branch) stays; otherwise it goes with its granted items (unless another module's
// profile shares its branch and code). False when there was no such profile.
QVariant deletaPerfil(CallContext &ctx, CallArgs &args)
{
    const QString filial = args.text(0).trimmed(), perfil = args.text(1).trimmed(), modulo = args.text(2).trimmed();
    const data::Params chave{texto(QStringLiteral("Filial"), filial), texto(QStringLiteral("Perfil"), perfil), texto(QStringLiteral("Modulo"), modulo)};
    if (!ctx.db().scalar(QStringLiteral("Select UserId from UsuariosAcessos where CodigoDoPerfil=:Perfil"), chave).isNull())
        throw RemoteError(QStringLiteral("denied"), QStringLiteral("Existe Usuário(s) Cadastrado(s) neste Perfil - Impossível Exclui-lo"));
    if (ctx.db().exec(QStringLiteral("Delete from Perfis where Filial=:Filial and CodigoDoPerfil=:Perfil and NomeDoModulo=:Modulo"), chave) == 0)
        return false;
    if (ctx.db().scalar(QStringLiteral("Select CodigoDoPerfil from Perfis where Filial=:Filial and CodigoDoPerfil=:Perfil"), chave).isNull())
        ctx.db().exec(QStringLiteral("Delete from PerfisAcessos where Filial=:Filial and CodigoDoPerfil=:Perfil"), chave);
    return true;
}

bool perfilExiste(CallContext &ctx, const QString &filial, const QString &perfil)
{
    return !ctx.db().scalar(QStringLiteral("Select CodigoDoPerfil from Perfis where Filial=:Filial and CodigoDoPerfil=:Perfil"),
                            {texto(QStringLiteral("Filial"), filial), texto(QStringLiteral("Perfil"), perfil)})
                .isNull();
}

// Copies one Menu row into the profile unless it already holds that node.
qint64 concedeLinha(CallContext &ctx, const QString &filial, const QString &perfil, const QString &id)
{
    return ctx.db().exec(
        QStringLiteral("INSERT INTO PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, Comentario, Form, Conta) "
                       "SELECT :Filial, :Perfil, M.Id, M.Parent, M.DescricaoDoMenu, M.NomeDoModulo, M.Comentario, M.Form, M.Conta "
                       "FROM Menu M WHERE M.Id=:Id AND NOT EXISTS (SELECT 1 FROM PerfisAcessos PA "
                       "WHERE PA.Filial=:Filial AND PA.CodigoDoPerfil=:Perfil AND PA.Id=:Id)"),
        {texto(QStringLiteral("Filial"), filial), texto(QStringLiteral("Perfil"), perfil), texto(QStringLiteral("Id"), id)});
}

// IncluiPerfilAcesso(Conta, NomeDoModulo, Filial, CodigoDoPerfil) -> Boolean.
// Grants the Menu row of that code in the module (or in "Comum") and the rows above it that the
// profile lacks, so the item hangs in the profile's tree as it does in the menu. True when the
// profile holds the item afterwards; false for an unknown profile or item.
QVariant incluiPerfilAcesso(CallContext &ctx, CallArgs &args)
{
    const QString conta = args.text(0).trimmed(), modulo = args.text(1).trimmed();
    const QString filial = args.text(2).trimmed(), perfil = args.text(3).trimmed();
    if (conta.isEmpty() || !perfilExiste(ctx, filial, perfil))
        return false;
    const data::DataPacket linha = ctx.db().query(
        QStringLiteral("Select Id, Parent, NomeDoModulo from Menu where Conta=:Conta and (NomeDoModulo=:Modulo or NomeDoModulo=:Comum) "
                       "order by NomeDoModulo"),
        {texto(QStringLiteral("Conta"), conta), texto(QStringLiteral("Modulo"), modulo), texto(QStringLiteral("Comum"), QStringLiteral("Comum"))});
    if (linha.rows.isEmpty())
        return false;
    // the module's own row wins over a "Comum" row of the same code
    int escolhida = 0;
    for (int i = 0; i < linha.rows.size(); ++i)
        if (linha.rows[i].value(2).toString().trimmed().compare(modulo, Qt::CaseInsensitive) == 0)
            escolhida = i;
    QString id = linha.rows[escolhida].value(0).toString();
    QString parent = linha.rows[escolhida].value(1).toString();
    concedeLinha(ctx, filial, perfil, id);
    // walk up; a broken chain (missing or cyclic parent) just stops
    for (int guard = 0; guard < 16 && !parent.trimmed().isEmpty() && parent.trimmed() != QLatin1String("0000"); ++guard) {
        const QVariant acima = ctx.db().scalar(QStringLiteral("Select Parent from Menu where Id=:Id"),
                                               {texto(QStringLiteral("Id"), parent)});
        if (acima.isNull())
            break;
        concedeLinha(ctx, filial, perfil, parent);
        parent = acima.toString();
    }
    return true;
}

// DeletaPerfilAcesso(Conta, NomeDoModulo, Filial, CodigoDoPerfil) -> Boolean.
// Withdraws the item and the items under it (their codes continue its code), so the profile
// keeps no rows whose parent is gone. False when the profile did not hold the item.
QVariant deletaPerfilAcesso(CallContext &ctx, CallArgs &args)
{
    const QString conta = args.text(0).trimmed(), modulo = args.text(1).trimmed();
    const QString filial = args.text(2).trimmed(), perfil = args.text(3).trimmed();
    if (conta.isEmpty())
        return false;
    QString abaixo = conta;
    abaixo.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('%'), QLatin1String("\\%")).replace(QLatin1Char('_'), QLatin1String("\\_"));
    return ctx.db().exec(QStringLiteral("Delete from PerfisAcessos where Filial=:Filial and CodigoDoPerfil=:Perfil "
                                        "and (NomeDoModulo=:Modulo or NomeDoModulo=:Comum) "
                                        "and (Conta=:Conta or Conta like :Abaixo escape '\\')"),
                         {texto(QStringLiteral("Filial"), filial), texto(QStringLiteral("Perfil"), perfil),
                          texto(QStringLiteral("Modulo"), modulo), texto(QStringLiteral("Comum"), QStringLiteral("Comum")),
                          texto(QStringLiteral("Conta"), conta), texto(QStringLiteral("Abaixo"), abaixo + QStringLiteral(".%"))})
        > 0;
}

// IncluiPerfilAcessoCompleto(Filial, CodigoDoPerfil, NomeDoModulo) -> Boolean.
// Grants every Menu row of the module and of "Comum" (the tree the register shows as the
// complete module); rows already held stay as they are.
QVariant incluiPerfilAcessoCompleto(CallContext &ctx, CallArgs &args)
{
    const QString filial = args.text(0).trimmed(), perfil = args.text(1).trimmed(), modulo = args.text(2).trimmed();
    if (!perfilExiste(ctx, filial, perfil))
        return false;
    ctx.db().exec(
        QStringLiteral("INSERT INTO PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, Comentario, Form, Conta) "
                       "SELECT :Filial, :Perfil, M.Id, M.Parent, M.DescricaoDoMenu, M.NomeDoModulo, M.Comentario, M.Form, M.Conta "
                       "FROM Menu M WHERE (M.NomeDoModulo=:Modulo or M.NomeDoModulo=:Comum) AND NOT EXISTS (SELECT 1 FROM PerfisAcessos PA "
                       "WHERE PA.Filial=:Filial AND PA.CodigoDoPerfil=:Perfil AND PA.Id=M.Id)"),
        {texto(QStringLiteral("Filial"), filial), texto(QStringLiteral("Perfil"), perfil), texto(QStringLiteral("Modulo"), modulo),
         texto(QStringLiteral("Comum"), QStringLiteral("Comum"))});
    return true;
}

// AlteraSenha(Login, CredencialAtual, CredencialNova) -> Boolean.
// Credentials travel scrambled as at the login (login and password blank-filled to 15). A user
// changes his own password by proving the current one; "MASTER" changes anybody's and
// "ADMINISTRADOR" anybody's but "MASTER"'s without it. The new password is stored as the salted
// hash the login check reads. False when the current password does not match or no such user.
QVariant alteraSenha(CallContext &ctx, CallArgs &args)
{
    const QString sessao = loginDaSessao(ctx);
    const QString alvo = args.text(0).trimmed().toUpper();
    QString loginAtual, senhaAtual, loginNova, senhaNova;
    if (!shell::DesembaralhaCredencial(args.text(2), loginNova, senhaNova))
        return false;
    senhaNova = senhaNova.trimmed();
    if (loginNova.trimmed().toUpper() != alvo)
        return false;
    if (senhaNova.size() < 2 || senhaNova.size() > 15)
        throw RemoteError(QStringLiteral("error"), QStringLiteral("Senha Deverá ter no minimo 2 digitos"));
    const bool propria = alvo == sessao;
    if (!propria && !(sessao == Master || (sessao == Administrador && alvo != Master)))
        throw RemoteError(QStringLiteral("denied"), QStringLiteral("Senha do Usuário não Confere!"));
    const data::DataPacket row = ctx.db().query(QStringLiteral("Select Senha from USUARIO where Login=:P0"),
                                                {texto(QStringLiteral("P0"), alvo)});
    if (row.rows.isEmpty())
        return false;
    if (propria) {
        if (!shell::DesembaralhaCredencial(args.text(1), loginAtual, senhaAtual) || loginAtual.trimmed().toUpper() != alvo)
            return false;
        if (!db::verifyPassword(row.rows.first().value(0).toString(), alvo, senhaAtual.trimmed()))
            return false;
    }
    ctx.db().exec(QStringLiteral("Update USUARIO set Senha=:Senha where Login=:P0"),
                  {texto(QStringLiteral("Senha"), db::hashPassword(alvo, senhaNova)), texto(QStringLiteral("P0"), alvo)});
    return true;
}

// GravaSenhaInicial(UserId, Credencial) -> Boolean: the first password of a user the register
// has just stored (credential scrambled as at the login). Only for a user who has none yet and
// is not a built-in login; a password that exists changes only through AlteraSenha.
QVariant gravaSenhaInicial(CallContext &ctx, CallArgs &args)
{
    QString login, senha;
    if (!shell::DesembaralhaCredencial(args.text(1), login, senha))
        return false;
    login = login.trimmed().toUpper();
    senha = senha.trimmed();
    if (senha.size() < 2 || senha.size() > 15)
        throw RemoteError(QStringLiteral("error"), QStringLiteral("Senha Deverá ter no Minimo 2 Digitos"));
    const data::DataPacket row = ctx.db().query(QStringLiteral("Select Login, Senha from USUARIO where UserId=:U"),
                                                {texto(QStringLiteral("U"), args.text(0).trimmed())});
    if (row.rows.isEmpty() || row.rows.first().value(0).toString().trimmed().toUpper() != login)
        return false;
    if (ehEmbutido(login) || !row.rows.first().value(1).toString().trimmed().isEmpty())
        throw RemoteError(QStringLiteral("denied"), QStringLiteral("A senha deste usuário só pode ser alterada pela troca de senha"));
    ctx.db().exec(QStringLiteral("Update USUARIO set Senha=:Senha where UserId=:U and Senha is null"),
                  {texto(QStringLiteral("Senha"), db::hashPassword(login, senha)), texto(QStringLiteral("U"), args.text(0).trimmed())});
    return true;
}

// What a register's delta may do to USUARIO, checked before anything is written: never touch
// the built-in logins, never write a password (the password methods do), and never give a level
// above the writer's own (the built-in logins give any).
void confereGravacaoDeUsuarios(const data::Delta &delta, const db::ProviderWriter &w)
{
    const auto negado = [](const QString &m) { throw RemoteError(QStringLiteral("denied"), m); };
    for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("USUARIO"), QStringLiteral("Login"))) {
        if (!r.carried)
            negado(QStringLiteral("Login não informado"));
        if (ehEmbutido(r.before.toString()) || ehEmbutido(r.after.toString()))
            negado(QStringLiteral("Usuários Administrador e Master não podem ser alterados pelo cadastro"));
    }
    for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("USUARIO"), QStringLiteral("Senha")))
        if (r.kind != data::UpdateKind::Delete && r.carried && r.after != r.before)
            negado(QStringLiteral("A senha só pode ser alterada pela troca de senha"));
    if (ehEmbutido(w.login))
        return;
    const QString meu = w.level.trimmed();
    for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("USUARIO"), QStringLiteral("Nivel")))
        if (r.kind != data::UpdateKind::Delete && r.carried && r.after.toString().trimmed() > meu)
            negado(QStringLiteral("Nível acima do seu não pode ser concedido"));
}

// UsuariosParaSenha() -> "Filial-Login" entries, one a line: whose password the session user may
// change.
QVariant usuariosParaSenha(CallContext &ctx, CallArgs &)
{
    const QString sessao = loginDaSessao(ctx);
    QStringList out;
    data::DataPacket rows;
    if (sessao == Master)
        rows = ctx.db().query(QStringLiteral("Select Filial, Login from USUARIO order by Filial, Login"));
    else if (sessao == Administrador)
        rows = ctx.db().query(QStringLiteral("Select Filial, Login from USUARIO where Login<>:P0 order by Filial, Login"),
                              {texto(QStringLiteral("P0"), Master)});
    else
        rows = ctx.db().query(QStringLiteral("Select Filial, Login from USUARIO where Login=:P0"), {texto(QStringLiteral("P0"), sessao)});
    for (const auto &r : rows.rows)
        out.append(r.value(0).toString().trimmed() + QLatin1Char('-') + r.value(1).toString().trimmed());
    return out.join(QLatin1Char('\n'));
}

// ConsultaMenuCadastro(NomeDoModulo): the menu register's rows, for "MASTER" only.
QVariant consultaMenuCadastro(CallContext &ctx, CallArgs &args)
{
    ctx.providers().setQuery(QLatin1String(ProviderMenuCadastro),
                             QStringLiteral("Select * from Menu where NomeDoModulo=:NomeDoModulo or NomeDoModulo=:Comum"),
                             {texto(QStringLiteral("NomeDoModulo"), args.text(0).trimmed()), texto(QStringLiteral("Comum"), QStringLiteral("Comum"))});
    return true;
}

// The update server's account, kept in the server's environment (CARROVELOX_FTP_HOST, _USER,
// _PASSWORD): the server fetches the files itself, so the account never leaves it.
TransporteFtp transporteDaAtualizacao()
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString host = env.value(QStringLiteral("CARROVELOX_FTP_HOST"));
    if (host.trimmed().isEmpty())
        throw data::RemoteError(QStringLiteral("not-found"), QString::fromUtf8("Servidor de atualização não configurado"));
    return TransporteFtp(host, env.value(QStringLiteral("CARROVELOX_FTP_USER")), env.value(QStringLiteral("CARROVELOX_FTP_PASSWORD")));
}

// A workstation names only the update folders and files below the account's own folder.
void recusaCaminhoForaDaAtualizacao(const QString &pasta, const QString &nome = {})
{
    QString p = pasta;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    bool fora = nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\')) || nome == u".." || nome == u".";
    for (const QString &s : p.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        fora = fora || s.trimmed() == u"..";
    for (const QChar c : pasta + nome)
        fora = fora || c.unicode() < 0x20;
    if (fora)
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("Caminho de atualização inválido"));
}

// ListaDeAtualizacao(pasta) -> the names of the update server's folder, one a line.
QVariant listaDeAtualizacao(CallContext &, CallArgs &args)
{
    recusaCaminhoForaDaAtualizacao(args.text(0));
    TransporteFtp ftp = transporteDaAtualizacao();
    try {
        return ftp.lista(args.text(0)).join(u'\n');
    } catch (const std::runtime_error &e) {
        throw data::RemoteError(QStringLiteral("ftp"), QString::fromLocal8Bit(e.what()));
    }
}

// BaixaDeAtualizacao(pasta, nome) -> the file's bytes, fetched by the server; the workstation
// checks them against the row's SHA-256 before anything is replaced.
QVariant baixaDeAtualizacao(CallContext &, CallArgs &args)
{
    recusaCaminhoForaDaAtualizacao(args.text(0), args.text(1));
    TransporteFtp ftp = transporteDaAtualizacao();
    QByteArray conteudo;
    QBuffer destino(&conteudo);
    destino.open(QIODevice::WriteOnly);
    try {
        ftp.baixa(args.text(0), args.text(1), destino, {});
    } catch (const std::runtime_error &e) {
        throw data::RemoteError(QStringLiteral("ftp"), QString::fromLocal8Bit(e.what()));
    }
    return conteudo;
}

// New codes continue after the highest numeric one present (the demo rows or an older system's).
void preparaContador(appserver::DbService &service, const QString &contador, const QString &sql)
{
    db::ConnectionHandle c = service.database().acquire();
    db::Transaction tx(*c);
    qint64 maior = 0;
    const data::DataPacket ids = c->query(sql);
    for (const auto &r : ids.rows) {
        bool ok = false;
        const qint64 n = r.value(0).toString().trimmed().toLongLong(&ok);
        if (ok && n > maior)
            maior = n;
    }
    const QVariant atual = c->scalar(QStringLiteral("Select Ultimo from Numeracao where Nome=:Nome"),
                                     {texto(QStringLiteral("Nome"), contador)});
    if (atual.isNull() || atual.toLongLong() < maior)
        db::setLastNumber(*c, contador, maior);
    tx.commit();
}

} // namespace

void registraServidorLauncher(appserver::Server &server, appserver::DbService *database)
{
    const QString licenca = QLatin1String(remote::identity::Licenca.progId);
    auto &m = server.methods();
    using appserver::MethodRight;
    const MethodRight usuarios = MethodRight::rule(QStringLiteral("users register (built-in login or CadastraUsuario)"), exigeCadastroDeUsuarios);
    const MethodRight perfis = MethodRight::rule(QStringLiteral("login MASTER/ADMINISTRADOR"), exigeCadastroDePerfis);
    m.add(licenca, QStringLiteral("ConsultaUsuarios"), usuarios, consultaUsuarios);
    m.add(licenca, QStringLiteral("ConsultaUsuariosAcessos"), usuarios, consultaUsuariosAcessos);
    m.add(licenca, QStringLiteral("ExcluiUsuario"), usuarios, excluiUsuario);
    m.add(licenca, QStringLiteral("GravaSenhaInicial"), usuarios, gravaSenhaInicial);
    m.add(licenca, QStringLiteral("ConsultaPerfis"), perfis, consultaPerfis);
    m.add(licenca, QStringLiteral("DeletaPerfil"), perfis, deletaPerfil);
    m.add(licenca, QStringLiteral("IncluiPerfilAcesso"), perfis, incluiPerfilAcesso);
    m.add(licenca, QStringLiteral("DeletaPerfilAcesso"), perfis, deletaPerfilAcesso);
    m.add(licenca, QStringLiteral("IncluiPerfilAcessoCompleto"), perfis, incluiPerfilAcessoCompleto);
    // the method itself limits whose password a user may change
    m.add(licenca, QStringLiteral("AlteraSenha"), MethodRight::anyUser(), alteraSenha);
    m.add(licenca, QStringLiteral("UsuariosParaSenha"), MethodRight::anyUser(), usuariosParaSenha);
    m.add(licenca, QStringLiteral("ConsultaMenuCadastro"), MethodRight::rule(QStringLiteral("login MASTER"), exigeMaster), consultaMenuCadastro);
    m.add(QLatin1String(appserver::MethodRegistry::AnyIdentity), QStringLiteral("ListaDeAtualizacao"), MethodRight::anyUser(),
          listaDeAtualizacao);
    m.add(QLatin1String(appserver::MethodRegistry::AnyIdentity), QStringLiteral("BaixaDeAtualizacao"), MethodRight::anyUser(),
          baixaDeAtualizacao);
    if (!database)
        return;

    // Empty queries: each opens only after its method checked the right and set the query, and
    // the resolver writes only what this session was served.
    auto &p = database->providers(licenca);
    db::ProviderDef usuario{QLatin1String(ProviderUsuario), {}, false, false, {}, {{QStringLiteral("UserId"), ContadorUsuario}}};
    usuario.checkWrite = confereGravacaoDeUsuarios;
    usuario.servedRowsOnly = true;
    p.add(std::move(usuario));
    p.add(db::ProviderDef{QLatin1String(ProviderUsuariosAcessos), {}, false, false, {}, {}});
    p.add(db::ProviderDef{QLatin1String(ProviderPerfis), {}, false, false, {}, {{QStringLiteral("CodigoDoPerfil"), ContadorPerfil}}});
    p.add(db::ProviderDef{QLatin1String(ProviderMenuCadastro), {}, false, false, {}, {{QStringLiteral("Id"), QStringLiteral("Menu")}}});
    preparaContador(*database, ContadorUsuario, QStringLiteral("Select UserId from USUARIO"));
    preparaContador(*database, ContadorPerfil, QStringLiteral("Select CodigoDoPerfil from Perfis"));
}

} // namespace cv::launcher::server

#include "appserver/Modules.h"
CV_SERVER_MODULE(launcher, cv::launcher::server::registraServidorLauncher)
