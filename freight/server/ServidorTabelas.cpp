// The server part of the freight-table registers, readjustment and prints.

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Clock.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Providers.h"
#include "freight/server/ContaDeEmail.h"
#include "freight/server/TabelasDeFrete.h"
#include "freight/server/TabelasDemo.h"
#include "platform/remote/ServerIdentities.h"

namespace {

using namespace cv;
using cv::freight::server::ContaDeEmail;

QString identidade(const remote::ServerIdentity &id) { return QString::fromLatin1(id.progId); }

void registraProviders(appserver::DbService &db)
{
    namespace ident = remote::identity;
    auto add = [&](const remote::ServerIdentity &id, db::ProviderDef def) { db.providers(identidade(id)).add(std::move(def)); };
    add(ident::Comercial, db::ProviderDef{QStringLiteral("DataSetProvider_GrupoDeReajuste"),
                                          QStringLiteral("Select * From TABELADEFRETEGRUPODEREAJUSTE"), false, true, {}, {}});
    // New group keys are the server's next number, not the workstation's clock.
    add(ident::Licenca, db::ProviderDef{QStringLiteral("DataSetProvider_TabDeFreteGrupoReajuste"),
                                        QStringLiteral("Select * from TabelaDeFreteGrupoDeReajuste"), true, false, {},
                                        {{QStringLiteral("GrupoDeReajuste"), QStringLiteral("TabelaDeFreteGrupoDeReajuste")}}});
    add(ident::OperacionalCadastro, freight::server::ProviderFreteRed());
    add(ident::Licenca, db::ProviderDef{QStringLiteral("DataSetProvider_RegioesLicensa"), QStringLiteral("Select * From RegioesNome"),
                                        true, true, {}, {}});
    add(ident::Comercial, db::ProviderDef{QStringLiteral("DataSetProvider_ObsTabelaFrete"),
                                          QStringLiteral("Select * from TABELAOBSERVACAO Order by Tipo,Ordem"), true, false, {}, {}});
}

// Fills validity `vigencia` of the destination with the routes of the source's current
// validity (see DuplicaTabela); true when copied. The source key travels by reference and
// comes back as sent.
QVariant duplicarTabela(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return freight::server::DuplicaTabela(ctx.db(), a.text(0), a.text(1), a.text(2), ctx.clock().now().date());
}

// Arguments: table key, new validity wanted ("NAO"; by reference), login, nineteen
// percentages in the order of ColunasDeReajuste, date of a new validity. The log row names
// the session's user, not the login sent. Every bracket of the table is raised in the
// call's one transaction: a failure leaves the table as it was.
QVariant reajustarTabelaDeFrete(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    if (a.text(1).trimmed().compare(QLatin1String("SIM"), Qt::CaseInsensitive) == 0)
        throw data::RemoteError(QStringLiteral("refused"), QStringLiteral("Reajuste com nova vigência não é permitido"));
    freight::server::Reajuste r;
    r.tabela = a.text(0);
    r.usuario = ctx.session().user().login;
    for (size_t i = 0; i < r.percentuais.size(); ++i)
        r.percentuais[i] = a.value(qsizetype(3 + i)).toDouble();
    return freight::server::ReajustaTabela(ctx.db(), r, ctx.clock().now());
}

// ContaDeEmailDeEnvio(tipo, EmailDeEnvio, Nome, ServidorSmtp, Porta, Usuario, Senha, Assunto,
// ExigeConexaoSegura; all but the first by reference): the account of the session user's
// branch. False, with the references left empty, when the branch has none.
QVariant contaDeEmailDeEnvio(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const auto conta = freight::server::leContaDeEmail(ctx.db(), ctx.session().user().branch, a.text(0));
    if (!conta)
        return false;
    a.set(1, conta->EmailDeEnvio);
    a.set(2, conta->Nome);
    a.set(3, conta->ServidorSmtp);
    a.set(4, conta->Porta);
    a.set(5, conta->Usuario);
    a.set(6, conta->Senha);
    a.set(7, conta->Assunto);
    a.set(8, conta->ExigeConexaoSegura);
    return true;
}

// GravarContaDeEmailDeEnvio(filial, tipo, EmailDeEnvio, Nome, ServidorSmtp, ServidorPop3, Porta,
// Usuario, Senha, Assunto, ExigeConexaoSegura): level "9" users only.
QVariant gravarContaDeEmailDeEnvio(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    ContaDeEmail conta;
    conta.EmailDeEnvio = a.text(2);
    conta.Nome = a.text(3);
    conta.ServidorSmtp = a.text(4);
    conta.ServidorPop3 = a.text(5);
    conta.Porta = int(a.integer(6));
    conta.Usuario = a.text(7);
    conta.Senha = a.text(8);
    conta.Assunto = a.text(9);
    conta.ExigeConexaoSegura = a.text(10);
    freight::server::gravaContaDeEmail(ctx.db(), a.text(0), a.text(1), conta);
    return true;
}

// MarcaAlteracaoDaTabela(tabela): the register's last-change stamp, with the server's clock
// and the session's user.
QVariant marcaAlteracaoDaTabela(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return ctx.db().exec(QStringLiteral("UpDate TabelaDeFrete set UltimaAlteracao=:UltimaAlteracao, UsuarioQueAlterou=:UsuarioQueAlterou "
                                        "where Tabela=:Tabela"),
                         {data::Param{QStringLiteral("UltimaAlteracao"), ctx.clock().now(), data::FieldType::DateTime},
                          data::Param{QStringLiteral("UsuarioQueAlterou"), ctx.session().user().login.left(15)},
                          data::Param{QStringLiteral("Tabela"), a.text(0).trimmed()}}) > 0;
}

void registraServidorTabelas(appserver::Server &server, appserver::DbService *database)
{
    const QString comercial = identidade(remote::identity::Comercial);
    const QString todos = QLatin1String(appserver::MethodRegistry::AnyIdentity);
    using appserver::MethodRight;
    const MethodRight tabela = MethodRight::menu({QStringLiteral("Form_TabelaCadastro")});
    server.methods().add(comercial, QStringLiteral("DuplicarTabela"), tabela, duplicarTabela);
    server.methods().add(comercial, QStringLiteral("ReajustarTabelaDeFrete"), MethodRight::menu({QStringLiteral("Form_ReajusteDeTabelas")}),
                         reajustarTabelaDeFrete);
    server.methods().add(comercial, QStringLiteral("MarcaAlteracaoDaTabela"), tabela, marcaAlteracaoDaTabela);
    server.methods().add(todos, QStringLiteral("ContaDeEmailDeEnvio"), MethodRight::anyUser(), contaDeEmailDeEnvio);
    server.methods().add(todos, QStringLiteral("GravarContaDeEmailDeEnvio"),
                         MethodRight::rule(QStringLiteral("level 9"), [](appserver::CallContext &ctx) {
                             if (ctx.session().user().level.trimmed() != QLatin1String("9"))
                                 throw data::RemoteError(QStringLiteral("denied"), QStringLiteral("Somente administradores gravam contas de e-mail"));
                         }),
                         gravarContaDeEmailDeEnvio);
    if (database) {
        registraProviders(*database);
        freight::server::preparaNumeracaoDosGrupos(database->database());
        freight::server::semeiaTabelasDemo(database->database());
    }
}

} // namespace

CV_SERVER_MODULE(freight_tabelas, registraServidorTabelas)
