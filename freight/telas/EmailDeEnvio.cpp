/*
 * Flattens a mail message into the positional arguments of one server call and turns a false
 * answer into an exception.
 */
#include "freight/telas/EmailDeEnvio.h"

#include "platform/data/Provider.h"
#include "platform/net/Smtp.h"
#include "platform/remote/ConnectionBroker.h"

namespace cv::freight {

void EnviaEmailDeEnvio(remote::ConnectionBroker &servidor, const QString &tipo, const net::MailMessage &m)
{
    // Both stay empty without an attachment; otherwise only the first one is sent.
    QString nome;
    QByteArray conteudo;
    if (!m.attachments.isEmpty()) {
        nome = m.attachments.first().fileName;
        conteudo = m.attachments.first().content;
    }
    // Lists travel as single strings: recipients A and B become "A;B".
    const bool enviado = servidor.appServer()
                             .call(QStringLiteral("EnviarEmailDeEnvio"),
                                   {tipo, m.to.join(u';'), m.subject, m.organization, m.bodyLines.join(u'\n'), nome, QVariant(conteudo)})
                             .toBool();
    if (!enviado)
        throw data::RemoteError(QStringLiteral("not-found"), QStringLiteral("Conta de e-mail de envio não configurada na filial"));
}

} // namespace cv::freight
