// The factoring package of the bank movement transfer: the files the screen made travel as a
// packet and leave through the session branch's SMTP account, whose password never leaves the
// server.
#include "collection/server/EmailDaFactoring.h"

#include "appserver/Clock.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "platform/remote/ServerIdentities.h"

namespace cv::collection::server {

cte::server::EnvioDoCTe montaEmailAFactoring(db::Connection &c, const QString &filialDaSessao, const QString &para,
                                             const cte::server::ArquivosDoCTe &arquivos, const QDateTime &agora)
{
    if (arquivos.anexos.isEmpty())
        throw data::RemoteError(QStringLiteral("input"), QString::fromUtf8("Não há arquivos para serem enviados por e-mail..."));
    cte::server::EnvioDoCTe envio;
    // the typed text as the mail library took it: a list split by ";" or ","
    for (QString endereco : QString(para).replace(u',', u';').split(u';', Qt::SkipEmptyParts)) {
        endereco = endereco.trimmed();
        if (endereco.isEmpty() || envio.mensagem.to.contains(endereco, Qt::CaseInsensitive))
            continue;
        const QString problema = net::mailAddressProblem(endereco);
        if (!problema.isEmpty())
            throw data::RemoteError(QStringLiteral("input"), QString::fromUtf8("E-mail inválido: ") + endereco + QStringLiteral(" (") + problema + u')');
        envio.mensagem.to << endereco;
    }
    if (envio.mensagem.to.isEmpty())
        throw data::RemoteError(QStringLiteral("input"), QString::fromUtf8("Informe pelo menos um destinatário do e-mail."));
    cte::server::contaDaFilialDoEmail(c, filialDaSessao, envio, agora);
    envio.mensagem.subject = arquivos.assunto;
    envio.mensagem.bodyLines = arquivos.corpo.split(u'\n');
    envio.mensagem.attachments = arquivos.anexos;
    return envio;
}

} // namespace cv::collection::server

namespace {

using namespace cv;

// EnviaArquivosFactoring(Para, Assunto, Corpo, packet of files) -> Boolean: one message to the
// addresses typed on the transfer screen, from the session branch's account. The talk with the
// mail server holds no transaction; its refusal travels as "smtp" with its text.
QVariant enviaArquivosFactoring(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const cte::server::EnvioDoCTe envio = collection::server::montaEmailAFactoring(
        ctx.readDb(), ctx.session().user().branch, a.text(0), cte::server::arquivosDoPacote(a.value(3), a.text(1), a.text(2)),
        ctx.clock().now());
    ctx.commitNow();
    try {
        net::sendMail(envio.conta, envio.mensagem);
    } catch (const net::SmtpError &e) {
        throw data::RemoteError(QStringLiteral("smtp"), e.message());
    }
    return true;
}

void registraEmailDaFactoring(appserver::Server &server, appserver::DbService *)
{
    server.methods().add(QLatin1String(remote::identity::Faturamento.progId), QStringLiteral("EnviaArquivosFactoring"),
                         appserver::MethodRight::menu({QStringLiteral("Form_RemessaBanco")}), enviaArquivosFactoring);
}

} // namespace

CV_SERVER_MODULE(collection_factoring, registraEmailDaFactoring)
