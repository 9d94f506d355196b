/*
 * Composes and sends the e-mail that takes a CT-e's XML and PDF to the parties of the bill, and
 * registers the remote method and the menu entries that lead to it. A call first builds the
 * complete message from database rows, then ends its transaction, talks to the mail server and,
 * once that succeeded, writes a history line. The composing function throws as soon as a check
 * fails, so a refused bill never gets as far as the mail server. At start-up the module also seeds
 * two menu items and, in a demo database, a sender account.
 */
#include "cte/server/EmailDosGerenciadores.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "cte/ConsultasDosGerenciadores.h"
#include "freight/server/ContaDeEmail.h"
#include "invoices/server/HistoricoDoConhecimento.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

namespace cv::cte::server {

namespace {

using cv::data::Param;

// Finds a column by name, ignoring case, and reads it from the first row. An unknown column and a
// packet without rows both give an empty string, so the callers treat them like a blank value.
QString campoDosGerenciadores(const data::DataPacket &p, const char *nome)
{
    for (int i = 0; i < p.fields.size(); ++i)
        if (p.fields[i].name.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return p.rows.value(0).value(i).toString().trimmed();
    return {};
}

} // namespace

// The checks run in a fixed order: bill found, status and series, files, addresses, sender
// account. The first that fails decides which error the caller sees, so moving one changes the
// message for a bill with two problems.
EnvioDoCTe montaEmailDosGerenciadores(db::Connection &c, const QString &filialDaSessao, const QString &filialLancamento,
                                      const QString &controle, const QList<net::MailAttachment> &anexos, const QDateTime &agora)
{
    const data::DataPacket cte = c.query(QString::fromUtf8(consulta::EnderecosDasPartesDoCTe),
                                         {Param{QStringLiteral("TipoDeContato1"), QStringLiteral("E-MAIL CTE")},
                                          Param{QStringLiteral("FilialLancamento"), filialLancamento.trimmed()},
                                          Param{QStringLiteral("Controle"), controle.trimmed()}});
    if (cte.rows.isEmpty())
        throw data::RemoteError(QStringLiteral("not-found"), QString::fromUtf8("Conhecimento de Transporte não Cadastrado..."));
    const QString status = campoDosGerenciadores(cte, "CodigoDoErroCte");
    if ((status != QLatin1String("100") && status != QLatin1String("101"))
        || campoDosGerenciadores(cte, "SerieDoConhecimento") != QLatin1String("UNI"))
        throw data::RemoteError(QStringLiteral("denied"), QString::fromUtf8("Apenas CT-e autorizados ou cancelados são enviados por e-mail."));
    if (anexos.isEmpty())
        throw data::RemoteError(QStringLiteral("input"), QString::fromUtf8("Não há arquivos para serem enviados por e-mail..."));

    EnvioDoCTe envio;
    net::MailMessage &m = envio.mensagem;
    // When the sender is also the taker, both columns may hold the same address. The comparison
    // ignores case, so it is added once, with the spelling of the first column that had it.
    for (const char *parte : {"EmailRemetente", "EmailDestinatario", "EmailTomador"}) {
        const QString endereco = campoDosGerenciadores(cte, parte);
        if (!endereco.isEmpty() && !m.to.contains(endereco, Qt::CaseInsensitive))
            m.to << endereco;
    }
    if (m.to.isEmpty())
        throw data::RemoteError(QStringLiteral("input"),
                                QString::fromUtf8("Não há e-mail cadastrado para o Remetente, o Destinatário ou o Tomador deste CT-e..."));

    // The account belongs to the branch of the session, which may differ from the branch the bill
    // was entered in.
    const auto conta = freight::server::leContaDeEmail(c, filialDaSessao.trimmed(), QLatin1String(TipoDeInformacaoDosGerenciadores));
    if (!conta)
        throw data::RemoteError(QStringLiteral("not-found"),
                                QString::fromUtf8("O e-mail de envio do XML e PDF do CT-e não foi configurado para esta filial..."));
    envio.conta.host = conta->ServidorSmtp.trimmed();
    // A port of zero or below falls back to 25, the standard SMTP port; a stored 587 is kept.
    envio.conta.port = conta->Porta > 0 ? conta->Porta : 25;
    envio.conta.user = conta->Usuario.trimmed();
    // Unlike the fields around it the password is not trimmed, since a blank at either end would
    // be part of it.
    envio.conta.password = conta->Senha;
    // SIM in any letter case turns TLS on; a blank or any other text leaves it off.
    envio.conta.tls = conta->ExigeConexaoSegura.trimmed().compare(QLatin1String("SIM"), Qt::CaseInsensitive) == 0;
    m.fromAddress = conta->EmailDeEnvio.trimmed();
    m.fromName = conta->Nome.trimmed();
    m.organization = m.fromName;
    m.date = agora;
    const QString numero = campoDosGerenciadores(cte, "Conhecimento");
    // A subject configured for the account replaces the default text entirely, so the bill's
    // number then appears in the body alone.
    m.subject = conta->Assunto.trimmed().isEmpty() ? QStringLiteral("XML e PDF do CT-e ") + numero : conta->Assunto.trimmed();
    // Read by position: index 4 has to remain the issue date in the query's select list. A null or
    // invalid date drops the "emitido em" part and the sentence ends after the number.
    const QDate emissao = cte.rows.first().value(4).toDate();
    m.bodyLines << QString::fromUtf8("Segue anexo o XML e o PDF (DACTE) do CT-e nº ") + numero
                       + (emissao.isValid() ? QStringLiteral(", emitido em ") + emissao.toString(QStringLiteral("dd/MM/yyyy")) : QString())
                       + QStringLiteral(".");
    if (status == QLatin1String("101"))
        m.bodyLines << QString::fromUtf8("Este CT-e foi cancelado: segue também o XML do cancelamento.");
    m.attachments = anexos;
    return envio;
}

} // namespace cv::cte::server

namespace {

using namespace cv;

// EnviaXMLePDFDoCTe(FilialLancamento, Controle, packet of files) -> Boolean: one message to the
// CT-e's parties; once the mail server took it, a history line on the bill by the session's
// user. A refusal of the mail server travels as an error ("smtp") with its text and leaves no
// line.
QVariant enviaXmlEPdfDoCTeNoServidor(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const appserver::UserIdentity u = ctx.session().user();
    // Everything the message needs is read here, before the transaction ends, so no query is
    // needed while the mail server is being talked to.
    const cte::server::EnvioDoCTe envio = cte::server::montaEmailDosGerenciadores(
        ctx.readDb(), u.branch, a.text(0), a.text(1), cte::server::arquivosDoPacote(a.value(2), {}, {}).anexos, ctx.clock().now());
    ctx.commitNow();   // the talk with the mail server holds no transaction
    try {
        net::sendMail(envio.conta, envio.mensagem);
    } catch (const net::SmtpError &e) {
        throw data::RemoteError(QStringLiteral("smtp"), e.message());
    }
    // Placed after sendMail because the line states that the message went out; it lists the
    // recipients joined with "; ".
    invoices::server::RegistraHistoricoDoConhecimento(ctx.db(), a.text(0), a.text(1), u.branch, u.login,
                                                      QString::fromUtf8("XML e PDF do CT-e enviados por e-mail para ")
                                                          + envio.mensagem.to.join(QStringLiteral("; ")),
                                                      ctx.clock().now());
    return true;
}

// The remote method is registered with or without a database. The seeding below needs a
// connection, hence the early return in between.
void registraEmailDosGerenciadores(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const QString operacional = QLatin1String(remote::identity::Operacional.progId);
    server.methods().add(operacional, QStringLiteral("EnviaXMLePDFDoCTe"),
                         MethodRight::menu({QLatin1String(cte::server::TelaGerenciadorXMLePDF)}), enviaXmlEPdfDoCTeNoServidor);
    if (!database)
        return;
    auto c = database->database().acquire();
    db::Transaction tx(*c);
    registers::server::SemeiaMenuOperacional(*c, {
        {"1540", "1210", "Gerenciamento de XML e PDF do CT-e", "121.540", "Form_GerenciaXML"},
        {"1541", "1210", "Gerenciador de Envio do XML e PDF do CT-e", "121.541", "Form_GerenciadorXMLePDF"},
    });
    // the demo branch has its sender settings, so the receivables' manager opens without the warning
    const QString tipo = QLatin1String(cte::server::TipoDeInformacaoDosGerenciadores);
    // Written only while no such account exists, so settings edited later in a demo database
    // survive the next start.
    if (db::isDemoDatabase(*c) && !freight::server::leContaDeEmail(*c, QStringLiteral("01"), tipo)) {
        freight::server::ContaDeEmail conta;
        conta.EmailDeEnvio = QStringLiteral("cte@demonstracao.com.br");
        conta.Nome = QStringLiteral("TRANSPORTADORA DEMONSTRACAO");
        // The loopback address makes the demo account talk to a mail server on this same machine.
        conta.ServidorSmtp = QStringLiteral("127.0.0.1");
        conta.Porta = 25;
        conta.Assunto = QStringLiteral("XML e PDF do CT-e");
        conta.ExigeConexaoSegura = QStringLiteral("NAO");
        freight::server::gravaContaDeEmail(*c, QStringLiteral("01"), tipo, conta);
    }
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(cte_gerenciadores, registraEmailDosGerenciadores)
