/*
 * Builds and sends one invoice as an e-mail, then records on its duplicatas that it went out. The
 * remote method checks the calling screen, montaEnvioDaFatura reads what the message needs and
 * refuses before the mail server is contacted, the transaction is closed, net::sendMail runs, and
 * marcaEnviadaPorEmail writes the mark last. Composition and mark use the same key and the same
 * condition on Ordem and cancelled duplicatas, so what counts as sendable is what gets marked. The
 * module also provides the screen's search, the registration of a payer's billing address and the
 * demo data for trying the screen.
 */
#include "billing/server/EnvioDeFaturaPorEmail.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "billing/ConsultasDoEnvioPorEmail.h"
#include "cte/server/EmailDoCTe.h"
#include "freight/server/ContaDeEmail.h"
#include "platform/remote/ServerIdentities.h"

namespace cv::billing::server {

namespace {

using data::Param;
using data::Params;

QString u8(const char *s) { return QString::fromUtf8(s); }

// The parameter names must match the placeholders of the statements below, which append their own
// parameters to this list. Arguments come in the order company, series, invoice, the same order
// the remote methods receive them; all three are text, so a swap would compile and find nothing.
Params chaveDaFatura(const QString &empresa, const QString &serie, const QString &fatura)
{
    return {Param{QStringLiteral("Empresa"), empresa.trimmed()}, Param{QStringLiteral("SerieDaFatura"), serie.trimmed()},
            Param{QStringLiteral("Fatura"), fatura.trimmed()}};
}

} // namespace

qint64 marcaEnviadaPorEmail(db::Connection &c, const QString &empresa, const QString &serie, const QString &fatura, const QString &ordem)
{
    // A copy of the key that grows by two parameters. Ordem is bound once and read twice by the
    // statement: '001/002' restricts the update to that instalment, while an empty text makes the
    // second half of the "or" true for the whole invoice.
    Params p = chaveDaFatura(empresa, serie, fatura);
    p << Param{QStringLiteral("Ordem"), ordem.trimmed()} << Param{QStringLiteral("Cancelada"), QStringLiteral("CANCELADA")};
    // COALESCE matters here: in SQL a null SituacaoDaDuplicata compared with <> gives null, not
    // true, so without it a duplicata with no situation would be skipped as if it were cancelled.
    return c.exec(QStringLiteral("Update ContaReceberDuplicata set EnviadaPorEmail='SIM' where Empresa=:Empresa and "
                                 "SerieDaFatura=:SerieDaFatura and Fatura=:Fatura and (Ordem=:Ordem or :Ordem='') and "
                                 "COALESCE(SituacaoDaDuplicata, '')<>:Cancelada"),
                  p);
}

EnvioDaFatura montaEnvioDaFatura(db::Connection &c, const QString &filialDaSessao, const QString &tipoDaConta, const QString &empresa,
                                 const QString &serie, const QString &fatura, const QString &ordem, const QString &extra,
                                 const QList<net::MailAttachment> &anexos, const QDateTime &agora)
{
    // Kept unextended for the invoice lookup; the duplicata count below works on its own copy,
    // because that statement needs Ordem and Cancelada as well.
    Params chave = chaveDaFatura(empresa, serie, fatura);
    const data::DataPacket fat = c.query(QStringLiteral("Select Cnpj from ContaReceber where Empresa=:Empresa and "
                                                        "SerieDaFatura=:SerieDaFatura and Fatura=:Fatura"),
                                         chave);
    if (fat.rows.isEmpty())
        throw data::RemoteError(QStringLiteral("not-found"), u8("Dados desta Fatura não foram Encontrado"));
    // The same condition as the update in marcaEnviadaPorEmail. Keep the two equal: if this one
    // were wider, a message could go out for which no duplicata would then be marked.
    Params vivas = chave;
    vivas << Param{QStringLiteral("Ordem"), ordem.trimmed()} << Param{QStringLiteral("Cancelada"), QStringLiteral("CANCELADA")};
    if (c.scalar(QStringLiteral("Select count(*) from ContaReceberDuplicata where Empresa=:Empresa and SerieDaFatura=:SerieDaFatura "
                                "and Fatura=:Fatura and (Ordem=:Ordem or :Ordem='') and COALESCE(SituacaoDaDuplicata, '')<>:Cancelada"),
                 vivas)
            .toLongLong()
        == 0)
        throw data::RemoteError(QStringLiteral("not-found"), u8("Não há duplicata desta Fatura para ser enviada."));
    if (anexos.isEmpty())
        throw data::RemoteError(QStringLiteral("input"), u8("Não há arquivos para serem enviados por e-mail..."));

    EnvioDaFatura envio;
    net::MailMessage &m = envio.mensagem;
    const data::DataPacket contatos =
        c.query(QStringLiteral("Select Contato from ClienteContato where Cnpj=:Cnpj and TipoDeContato=:Tipo Order by Contato"),
                {Param{QStringLiteral("Cnpj"), fat.rows.first().value(0).toString().trimmed()},
                 Param{QStringLiteral("Tipo"), QStringLiteral("E-MAIL FATURAMENTO")}});
    // Registered contacts come first and the typed address last, so when both hold the same
    // address the typed one is the duplicate that gets dropped.
    QStringList enderecos;
    for (const data::Row &r : contatos.rows)
        enderecos << r.value(0).toString();
    if (!extra.trimmed().isEmpty())
        enderecos << extra;
    // Trimming comes before the comparison, and the comparison ignores case, so two spellings that
    // differ in capitals or outer spaces give one recipient. Blank contacts are passed over
    // without an error.
    for (const QString &e : enderecos) {
        const QString endereco = e.trimmed();
        if (endereco.isEmpty() || m.to.contains(endereco, Qt::CaseInsensitive))
            continue;
        // One bad address refuses the whole message, even when it is a registered contact and the
        // others are good; the text names the address so that the user can find it.
        const QString problema = net::mailAddressProblem(endereco);
        if (!problema.isEmpty())
            throw data::RemoteError(QStringLiteral("input"), u8("E-mail inválido: ") + endereco + QStringLiteral(" (") + problema + u')');
        m.to << endereco;
    }
    // Tests the accepted recipients rather than the rows read, because a payer whose contacts are
    // all blank also ends up with nobody to write to.
    if (m.to.isEmpty())
        throw data::RemoteError(QStringLiteral("input"), u8("Não há e-mail de faturamento cadastrado para o Sacado desta Fatura."));

    // The account is looked up by the session's branch, not by the invoice's Empresa, so the
    // sender depends on who is sending.
    const auto conta = freight::server::leContaDeEmail(c, filialDaSessao.trimmed(), tipoDaConta);
    if (!conta)
        throw data::RemoteError(QStringLiteral("not-found"),
                                u8("Você precisa configurar o email que o Carrovelox 3.0 vai utilizar como remetente destas informações."));
    envio.conta.host = conta->ServidorSmtp.trimmed();
    // A port of zero or less counts as not configured and becomes 25, the standard SMTP port; 587
    // stays 587.
    envio.conta.port = conta->Porta > 0 ? conta->Porta : 25;
    envio.conta.user = conta->Usuario.trimmed();
    envio.conta.password = conta->Senha.trimmed();
    // "SIM" in either case, with or without outer spaces, turns TLS on; other contents, an empty
    // field included, leave it off.
    envio.conta.tls = conta->ExigeConexaoSegura.trimmed().compare(QLatin1String("SIM"), Qt::CaseInsensitive) == 0;
    // Left joins keep the row, and with it ResponderPara, when the branch or its company is not
    // found; inner joins would lose the reply address together with the company name.
    const data::DataPacket extras = c.query(
        QStringLiteral("Select T.ResponderPara, E.RazaoSocial from TipoDeInformacao T left join FILIAL F on (F.Filial=T.Filial) "
                       "left join EMPRESA E on (E.Empresa=F.Empresa) where T.Filial=:Filial and T.TipoDeInformacao=:Tipo"),
        {Param{QStringLiteral("Filial"), filialDaSessao.trimmed()}, Param{QStringLiteral("Tipo"), tipoDaConta}});
    // value(0) tolerates an empty result where first() requires a row, so having no row here leads
    // to the fallbacks below instead of a failure.
    const QString responder = extras.rows.value(0).value(0).toString().trimmed();
    m.fromAddress = conta->EmailDeEnvio.trimmed();
    m.fromName = extras.rows.value(0).value(1).toString().trimmed();
    // The company name is preferred as the sender's name; the account's own name serves when there
    // is none. The organization is copied afterwards so that it follows whichever was chosen.
    if (m.fromName.isEmpty())
        m.fromName = conta->Nome.trimmed();
    m.organization = m.fromName;
    m.date = agora;
    // Company 01, series F01 and invoice 00000012 give "Fatura Número 01-F01-00000012".
    m.subject = u8("Fatura Número ") + empresa.trimmed() + u'-' + serie.trimmed() + u'-' + fatura.trimmed();
    // The reply address is given to the reader in the text of the body; without a configured one,
    // the sender's address is shown.
    m.bodyLines << u8("Segue anexo a Fatura/Boleto numero ") + fatura.trimmed() +
                       u8(". Caso deseje responder este email, gentileza responder para ") +
                       (responder.isEmpty() ? m.fromAddress : responder);
    m.attachments = anexos;
    return envio;
}

db::ProviderDef providerDoEnvioPorEmail()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderFaturaEnvioEmail);
    def.sql = QString::fromUtf8(consulta::FaturaEnvioEmail);
    // the screen adds its mode's condition to the statement; nothing is written through it
    def.allowCommandText = true;
    def.readOnly = true;
    // The three linked columns are the invoice's full key. With fewer of them, a nested row could
    // appear under another invoice that shares the number in a different series or company.
    def.details = {db::DetailDef{QStringLiteral("SQLDataSet_FaturaEnvioEmailCte"), QString::fromUtf8(consulta::FaturaEnvioEmailCte),
                                 {{QStringLiteral("Empresa"), QStringLiteral("Empresa")},
                                  {QStringLiteral("Fatura"), QStringLiteral("Fatura")},
                                  {QStringLiteral("SerieDaFatura"), QStringLiteral("SerieDaFatura")}},
                                 {}}};
    return def;
}

void registraEmailDeFaturamento(db::Connection &c, const QString &cnpj, const QString &email)
{
    // The trimmed form is both checked and stored, so outer spaces never reach the contact table
    // through here.
    const QString endereco = email.trimmed();
    const QString problema = net::mailAddressProblem(endereco);
    if (!problema.isEmpty())
        throw data::RemoteError(QStringLiteral("input"), problema);
    if (c.scalar(QStringLiteral("Select count(*) from CLIENTE where Cnpj=:Cnpj"), {Param{QStringLiteral("Cnpj"), cnpj.trimmed()}}).toLongLong() == 0)
        throw data::RemoteError(QStringLiteral("not-found"), u8("Cliente não encontrado"));
    // The first list is the key that decides whether the contact exists, the second the columns
    // written, and the values follow the second list's order. Nome is outside the key, so a
    // contact already there under another name still counts as present.
    db::insertIfMissing(c, QStringLiteral("ClienteContato"), {QStringLiteral("Cnpj"), QStringLiteral("TipoDeContato"), QStringLiteral("Contato")},
                        {QStringLiteral("Cnpj"), QStringLiteral("TipoDeContato"), QStringLiteral("Contato"), QStringLiteral("Nome")},
                        {cnpj.trimmed(), QStringLiteral("E-MAIL FATURAMENTO"), endereco, endereco});
}

} // namespace cv::billing::server

namespace {

using namespace cv;
using namespace cv::billing::server;

// The calling screen names itself; the session must hold that screen's menu right, and its kind
// of account is the one used.
QString contaDaTela(appserver::CallContext &ctx, const QString &tela)
{
    // A blank screen name stands for the e-mail screen, so such a caller needs that screen's right
    // and gets that screen's account.
    const QString t = tela.trimmed().isEmpty() ? QLatin1String(TelaEnvioFaturaEmail) : tela.trimmed();
    // The name comes from the client, so it is held to the two known screens before the right is
    // looked up; otherwise the right to some unrelated screen would be enough to pass.
    if (t != QLatin1String(TelaEnvioFaturaEmail) && t != QLatin1String(TelaGerenciaXMLDaFatura))
        throw data::RemoteError(QStringLiteral("denied"), QString::fromUtf8("Tela sem envio de Fatura por e-mail: ") + t);
    const appserver::UserIdentity u = ctx.session().user();
    if (!appserver::hasMenuRight(ctx.readDb(), u.login, u.level, {t}))
        throw data::RemoteError(QStringLiteral("denied"), QString::fromUtf8("Usuário sem acesso a esta tela: ") + t);
    return QLatin1String(t == QLatin1String(TelaEnvioFaturaEmail) ? ContaDoEnvioDeFatura : ContaDaGerenciaXML);
}

// AtualizaEnvioDeFaturaPorEmail(Empresa, SerieDaFatura, Fatura, Ordem): the duplicata marked
// sent; answers whether one was.
QVariant atualizaEnvioDeFaturaPorEmail(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // marcaEnviadaPorEmail reads an empty Ordem as the whole invoice; this method marks a single
    // duplicata, so a blank one is refused first.
    if (a.text(3).trimmed().isEmpty())
        throw data::RemoteError(QStringLiteral("input"), QString::fromUtf8("Informe a duplicata."));
    // False means no uncancelled duplicata matched the key; marking one that is already "SIM" is
    // not treated as an error.
    return marcaEnviadaPorEmail(ctx.db(), a.text(0), a.text(1), a.text(2), a.text(3)) > 0;
}

// EnviaFaturaPorEmail(Empresa, SerieDaFatura, Fatura, Ordem, packet of files, extra address,
// calling screen): one message; once the mail server took it, the duplicata (with Ordem empty,
// the invoice's live duplicatas) recorded as sent. The talk with the mail server holds no
// transaction. Failures: "smtp-login" (the login refused, the screens' own text), "smtp-connect"
// (no mail server answered), "smtp" (anything else, the server's text); nothing recorded.
QVariant enviaFaturaPorEmail(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // Comes first, since it both authorises the call and yields the kind of account that the
    // composition needs.
    const QString tipo = contaDaTela(ctx, a.text(6));
    const appserver::UserIdentity u = ctx.session().user();
    const EnvioDaFatura envio =
        montaEnvioDaFatura(ctx.readDb(), u.branch, tipo, a.text(0), a.text(1), a.text(2), a.text(3), a.text(5),
                           cte::server::arquivosDoPacote(a.value(4), {}, {}).anexos, ctx.clock().now());
    // The wait for a mail server has no fixed length, and a transaction left open meanwhile could
    // hold up other users of the database.
    ctx.commitNow();
    try {
        net::sendMail(envio.conta, envio.mensagem);
    } catch (const net::SmtpError &e) {
        // A refused login gets a code of its own, and its text names the sender's address, which
        // tells the user which account's password to correct.
        if (e.kind() == net::SmtpError::Kind::Authentication)
            throw data::RemoteError(QStringLiteral("smtp-login"), QString::fromUtf8("Houve uma falha no login do email ") +
                                                                      envio.mensagem.fromAddress + u'\r' +
                                                                      QString::fromUtf8("Muito provavelmente a senha deste email esta errada."));
        throw data::RemoteError(e.kind() == net::SmtpError::Kind::Connection ? QStringLiteral("smtp-connect") : QStringLiteral("smtp"),
                                e.message());
    }
    // Reached only when sendMail returned without throwing. The count is not examined: a duplicata
    // cancelled during the send stays unmarked and the answer is still true, because the message
    // did go out.
    marcaEnviadaPorEmail(ctx.db(), a.text(0), a.text(1), a.text(2), a.text(3));
    return true;
}

// RegistraEmailDeFaturamento(Cnpj, address): the payer's "E-MAIL FATURAMENTO" contact, the
// address as its name too; an address that could carry mail commands is refused.
QVariant registraEmailDeFaturamentoNoServidor(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    registraEmailDeFaturamento(ctx.db(), a.text(0), a.text(1));
    return true;
}

void registraEnvioDeFaturaPorEmail(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    // Lists both screens because the methods serve both. EnviaFaturaPorEmail narrows this further
    // through contaDaTela; AtualizaEnvioDeFaturaPorEmail receives no screen name, so this is its
    // only check of rights here.
    const MethodRight direito = MethodRight::menu({QLatin1String(TelaEnvioFaturaEmail), QLatin1String(TelaGerenciaXMLDaFatura)});
    // the e-mail screen calls the general data identity, the receivables' manager the operational one
    for (const remote::ServerIdentity *id : {&remote::identity::Licenca, &remote::identity::Operacional}) {
        server.methods().add(QLatin1String(id->progId), QStringLiteral("EnviaFaturaPorEmail"), direito, enviaFaturaPorEmail);
        server.methods().add(QLatin1String(id->progId), QStringLiteral("AtualizaEnvioDeFaturaPorEmail"), direito,
                             atualizaEnvioDeFaturaPorEmail);
    }
    // Registered on one identity and under the e-mail screen's right alone, unlike the two methods
    // above.
    server.methods().add(QLatin1String(remote::identity::Licenca.progId), QStringLiteral("RegistraEmailDeFaturamento"),
                         MethodRight::menu({QLatin1String(TelaEnvioFaturaEmail)}), registraEmailDeFaturamentoNoServidor);
    // Without a database service the methods are still registered; only the providers and the demo
    // account are left out.
    if (!database)
        return;
    // one definition on both identities: the screen opens it on the general data one
    for (const remote::ServerIdentity *id : {&remote::identity::Licenca, &remote::identity::Faturamento})
        database->providers(QLatin1String(id->progId)).add(providerDoEnvioPorEmail());
    auto c = database->database().acquire();
    if (!db::isDemoDatabase(*c))
        return;
    // the demo branch sends invoices from its own mailbox, so the screen opens without the warning
    db::Transaction tx(*c);
    const QString tipo = QLatin1String(ContaDoEnvioDeFatura);
    // Tested first so that an account already configured for branch 01 keeps its values when the
    // server starts again.
    if (!freight::server::leContaDeEmail(*c, QStringLiteral("01"), tipo)) {
        freight::server::ContaDeEmail conta;
        conta.EmailDeEnvio = QStringLiteral("faturamento@demonstracao.com.br");
        conta.Nome = QStringLiteral("TRANSPORTADORA DEMONSTRACAO");
        // The server's own machine, so the demo's mail goes to a mail server running locally, if
        // there is one.
        conta.ServidorSmtp = QStringLiteral("127.0.0.1");
        conta.Porta = 25;
        conta.ExigeConexaoSegura = QStringLiteral("NAO");
        freight::server::gravaContaDeEmail(*c, QStringLiteral("01"), tipo, conta);
        // Must follow gravaContaDeEmail: an update changes nothing while the row does not exist.
        // montaEnvioDaFatura reads this column for the reply address in the body.
        c->exec(QStringLiteral("Update TipoDeInformacao set ResponderPara=:R where Filial='01' and TipoDeInformacao=:T"),
                {data::Param{QStringLiteral("R"), QStringLiteral("cobranca@demonstracao.com.br")}, data::Param{QStringLiteral("T"), tipo}});
    }
    tx.commit();
}

// The demo's invoice, made by the billing demo before this runs, is listed as not yet sent and
// its payer has a billing address, so a clerk can send it out of the box.
void semeiaEnvioDaFaturaDeDemonstracao(appserver::Server &, appserver::DbService *database)
{
    if (!database)
        return;
    auto c = database->database().acquire();
    if (!db::isDemoDatabase(*c))
        return;
    db::Transaction tx(*c);
    // Only null marks are filled, so a duplicata already sent keeps its "SIM" across restarts.
    // With no invoices in the database, this and the loop below find no rows.
    c->exec(QStringLiteral("Update ContaReceberDuplicata set EnviadaPorEmail='NAO' where EnviadaPorEmail is null"));
    const data::DataPacket pagadores = c->query(QStringLiteral("Select Distinct Cnpj from ContaReceber where Cnpj is not null"));
    // A payer with a billing contact is left as it is. The others must exist in CLIENTE, since
    // registraEmailDeFaturamento throws for an unknown Cnpj and the commit below would not be
    // reached.
    for (const data::Row &r : pagadores.rows)
        if (c->scalar(QStringLiteral("Select count(*) from ClienteContato where Cnpj=:C and TipoDeContato='E-MAIL FATURAMENTO'"),
                      {data::Param{QStringLiteral("C"), r.value(0)}})
                .toLongLong()
            == 0)
            registraEmailDeFaturamento(*c, r.value(0).toString(), QStringLiteral("faturas@cliente-demonstracao.com.br"));
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(billing_envio_email, registraEnvioDeFaturaPorEmail)
CV_SERVER_MODULE(zz_billing_demo_fatura_envio, semeiaEnvioDaFaturaDeDemonstracao)
