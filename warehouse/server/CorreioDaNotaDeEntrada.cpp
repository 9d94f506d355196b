// The entry invoice's mirror mailed as a PDF by the server, and the demo's mail settings for it.

#include "warehouse/server/NotasDeEntrada.h"

#include "appserver/Clock.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "freight/server/ContaDeEmail.h"
#include "platform/net/Smtp.h"
#include "warehouse/RegrasDoArmazem.h"
#include "warehouse/server/ComumDoServidor.h"

#include <QRegularExpression>

namespace cv::warehouse::server {

using namespace detail;
using data::RemoteError;

namespace {

// The first "SMTP NOTA FISCAL" row: the session branch's, else one of no branch.
constexpr auto SqlConfiguracaoDoCorreio =
    "Select Ive.ServidorSmtp, Ive.Porta, Ive.Usuario, Ive.Senha, Ive.Remetente, Ive.Destinatarios From INFORMACAOACLIENTE Iac "
    "Join INFORMACAOACLIENTEVIAEMAIL Ive on (Iac.CodigoDaInformacao = Ive.CodigoDaInformacao) "
    "Where Iac.TipoDeInformacao = :T and (Iac.Filial = :F or Iac.Filial is null or Iac.Filial = '') "
    "Order by Case when Iac.Filial = :F then 0 else 1 end, Iac.CodigoDaInformacao";

// The call brings the branch, the invoice's Controle and the PDF bytes. Each check that fails
// throws, a missing mail configuration gives false, and true means sendMail came back without an
// error. The invoice's number and series are read from the database, so the mail names the stored
// invoice and not what the screen typed.
QVariant enviaNotaDeEntradaPorEmail(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const QString filial = filialDaSessao(ctx), controle = a.text(1).trimmed();
    if (a.text(0).trimmed() != filial)
        throw RemoteError(QStringLiteral("denied"), QStringLiteral("A nota não é da filial do usuário"));
    // Just the leading %PDF mark is tested, which an empty argument also fails; the rest of the
    // bytes goes into the attachment unread.
    const QByteArray pdf = a.value(2).toByteArray();
    if (!pdf.startsWith("%PDF"))
        throw RemoteError(QStringLiteral("input"), QStringLiteral("O espelho da nota não é um PDF"));
    db::Connection &c = ctx.readDb();
    const data::DataPacket nota = c.query(
        QStringLiteral("Select NotaFiscal, SerieDaNotaFiscal From NotaFiscalDeEntrada where FilialLancamento = :F and Controle = :C"),
        {texto("F", filial), texto("C", controle)});
    if (nota.rows.isEmpty())
        throw RemoteError(QStringLiteral("denied"), QStringLiteral("Nota fiscal não encontrada nesta filial"));
    const data::DataPacket conf =
        c.query(QLatin1String(SqlConfiguracaoDoCorreio), {texto("T", QLatin1String(warehouse::ConfiguracaoDoCorreioDaNota)), texto("F", filial)});
    // Both packets are already in memory here and nothing below uses the connection again, so a
    // new query must go above this line.
    ctx.commitNow();   // the talk with the mail server holds no transaction
    // A branch with no mail settings is an ordinary answer and not an error, so the caller gets
    // false and no mail is tried.
    if (conf.rows.isEmpty())
        return false;
    const auto &r = conf.rows.first();
    net::SmtpAccount smtp;
    smtp.host = r.value(0).toString().trimmed();
    // A null, zero, negative or non-numeric port reads as 0 or less and becomes 25.
    smtp.port = r.value(1).toInt() > 0 ? r.value(1).toInt() : 25;
    smtp.user = r.value(2).toString().trimmed();
    // Host, port and user are passed in as trimmed and defaulted above, so those three must be set
    // before the password is read.
    smtp.password = freight::server::decifraSenhaVinculada(r.value(3).toString(), {smtp.host, smtp.port, smtp.user});
    // a stored password only travels encrypted
    smtp.tls = !smtp.password.isEmpty();
    const warehouse::CorreioDaNota correio = correioDaNotaDeEntrada(nota.rows.first().value(0).toString(), nota.rows.first().value(1).toString());
    net::MailMessage m;
    m.fromAddress = r.value(4).toString().trimmed();
    // With "a; b, ,c" the split gives "a", " b", " " and "c". SkipEmptyParts drops zero-length
    // parts alone, so the blank one survives until the trim below makes it empty.
    m.to = r.value(5).toString().split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts);
    for (QString &d : m.to)
        d = d.trimmed();
    // An empty QString equals a null one, so this removes the entries that were nothing but
    // spaces.
    m.to.removeAll(QString());
    if (m.to.isEmpty())
        throw RemoteError(QStringLiteral("input"), QString::fromUtf8("Destinatário não informado"));
    m.subject = correio.assunto;
    m.date = ctx.clock().now();
    m.bodyLines = {correio.corpo};
    net::MailAttachment anexo;
    anexo.fileName = correio.anexo;
    anexo.content = pdf;
    anexo.mimeType = QStringLiteral("application/pdf");
    m.attachments << anexo;
    try {
        // An SmtpError becomes a RemoteError with the server's message; any other exception leaves
        // the method as it is.
        net::sendMail(smtp, m);
    } catch (const net::SmtpError &e) {
        throw RemoteError(QStringLiteral("smtp"), e.message());
    }
    return true;
}

} // namespace

void registraCorreioDaNotaDeEntrada(appserver::Server &server)
{
    server.methods().add(kLogistica, QStringLiteral("EnviaNotaDeEntradaPorEmail"),
                         appserver::MethodRight::menu({QString::fromLatin1(FormNotaFiscalDeEntrada)}), enviaNotaDeEntradaPorEmail);
}

void semeiaCorreioDaNotaDaDemo(db::Connection &c)
{
    // the demo's mailbox on this machine: no user, so no password
    semeia(c, "INFORMACAOACLIENTE", {QStringLiteral("CodigoDaInformacao")},
           {QStringLiteral("CodigoDaInformacao"), QStringLiteral("Modulo"), QStringLiteral("TipoDeInformacao"), QStringLiteral("Filial")},
           {9510, QStringLiteral("LOGISTICA"), QLatin1String(warehouse::ConfiguracaoDoCorreioDaNota), QStringLiteral("01")});
    // The code 9510 is what joins this row to the one above: SqlConfiguracaoDoCorreio finds the
    // pair for branch 01 through it, so both must keep the same number.
    semeia(c, "INFORMACAOACLIENTEVIAEMAIL", {QStringLiteral("CodigoDaInformacao")},
           {QStringLiteral("CodigoDaInformacao"), QStringLiteral("ServidorPop3"), QStringLiteral("ServidorSmtp"), QStringLiteral("Porta"),
            QStringLiteral("Usuario"), QStringLiteral("Senha"), QStringLiteral("Remetente"), QStringLiteral("Destinatarios")},
           {9510, QString(), QStringLiteral("127.0.0.1"), 25, QString(), QString(), QStringLiteral("armazem@demonstracao.com.br"),
            QStringLiteral("recebimento@demonstracao.com.br")});
}

} // namespace cv::warehouse::server
