/*
 * Builds and sends the e-mails that carry CT-e files, and serves the row behind the e-mail screen.
 * Each remote method turns its positional arguments into a request, and a builder checks it, reads
 * the database and returns an EnvioDoCTe holding the account and the finished message. The
 * builders share contaDaFilialDoEmail, so the mail goes out through the session branch's account
 * whichever branch the files belong to. Everything needed from the database must be in the
 * EnvioDoCTe before the commit, because the SMTP talk comes after it. Bad input surfaces as
 * RemoteError before anything is sent.
 */
#include "cte/server/EmailDoCTe.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "cte/server/ConfiguracaoDoCTe.h"
#include "cte/server/ServidorCTe.h"
#include "platform/remote/ServerIdentities.h"

namespace cv::cte::server {

namespace {

using cv::data::FieldDef;
using cv::data::FieldType;
using cv::data::Param;

// The first CT-e address of a party and the contact's name.
QString contatoCTe(const char *cnpj, const char *coluna, const char *nome)
{
    // The column name is spliced into the text because a bound parameter cannot name a column, so
    // callers pass literals only. C is the CONHECIMENTO alias of the enclosing query, and the text
    // works only inside it.
    const QString onde = QStringLiteral("from CLIENTECONTATO K where K.Cnpj=C.%1 and K.TipoDeContato='E-MAIL CTE'").arg(QLatin1String(cnpj));
    // Min reduces several contacts to one value, the first in sort order, and gives null when the
    // party has none.
    const QString primeiro = QStringLiteral("(Select Min(K.Contato) ") + onde + QStringLiteral(")");
    // The name is looked up among the contacts with the chosen address, so the two belong
    // together. With contacts (a, Zeta) and (b, Alfa) the result is a with Zeta; a plain Min over
    // the names would pair a with Alfa.
    return primeiro + QStringLiteral(" as ") + QLatin1String(coluna) + QStringLiteral(", (Select Min(K.Nome) ") + onde
           + QStringLiteral(" and K.Contato=") + primeiro + QStringLiteral(") as ") + QLatin1String(nome);
}

// Min keeps the subquery to a single value even if CLIENTE held the CNPJ twice, and a party that
// is not registered gives null instead of losing the bill's row.
QString razaoDe(const char *cnpj, const char *coluna)
{
    return QStringLiteral("(Select Min(P.RazaoSocial) from CLIENTE P where P.Cnpj=C.%1) as %2").arg(QLatin1String(cnpj), QLatin1String(coluna));
}

// A size of 0 is left for the types that take no length here: dates, floats and memos.
FieldDef campoDoEmail(const char *nome, FieldType tipo, int tamanho = 0)
{
    FieldDef f;
    f.name = QLatin1String(nome);
    f.type = tipo;
    f.size = tamanho;
    return f;
}

// Finds the column by name in any letter case, so callers do not depend on the order of the
// select. An absent column gives empty text, the same as a null value, so a misspelt name raises
// no error.
QString textoDoEmail(const data::DataPacket &p, int linha, const char *campo)
{
    for (int i = 0; i < p.fields.size(); ++i)
        if (p.fields[i].name.compare(QLatin1String(campo), Qt::CaseInsensitive) == 0)
            return p.rows.value(linha).value(i).toString();
    return {};
}

} // namespace

// Writes just the account, the sender, the organisation and the date. Recipients, subject, body
// and attachments stay as they were, so a builder may fill them before or after this call.
void contaDaFilialDoEmail(db::Connection &c, const QString &filialDaSessao, EnvioDoCTe &envio, const QDateTime &agora)
{
    net::MailMessage &m = envio.mensagem;
    // The left join keeps a branch whose company row is missing: the sender name is then empty
    // instead of the branch being reported as not found. The columns are read by position below,
    // so the select order and the indexes 0 to 5 must change together.
    const data::DataPacket filial = c.query(
        QStringLiteral("Select F.Smtp, F.Porta, F.Usuario, F.ExigeConexaoSegura, F.EMail, E.RazaoSocial from FILIAL F "
                       "left join EMPRESA E on (E.Empresa=F.Empresa) where F.Filial=:F"),
        {Param{QStringLiteral("F"), filialDaSessao.trimmed()}});
    if (filial.rows.isEmpty())
        throw data::RemoteError(QStringLiteral("not-found"), QString::fromUtf8("Filial da sessão não cadastrada."));
    const auto &f = filial.rows.first();
    envio.conta.host = f.value(0).toString().trimmed();
    // A null, zero, negative or non-numeric port falls back to 25, the standard SMTP port; a
    // stored 587 stays 587.
    envio.conta.port = f.value(1).toInt() > 0 ? f.value(1).toInt() : 25;
    envio.conta.user = f.value(2).toString().trimmed();
    envio.conta.password = leSegredosDoCTe(c, filialDaSessao).senhaSmtp.trimmed();
    // TLS is on for SIM in any letter case; null, blank or any other text leaves it off.
    envio.conta.tls = f.value(3).toString().trimmed().compare(QLatin1String("SIM"), Qt::CaseInsensitive) == 0;
    m.fromAddress = f.value(4).toString().trimmed();
    m.fromName = f.value(5).toString().trimmed();
    m.organization = m.fromName;
    // The time comes from the caller instead of being read here, so the message date follows the
    // server's clock object.
    m.date = agora;
}

// Serves one bill, picked by branch and control number, with its five parties flattened into
// columns of the same row.
db::ProviderDef providerDeCTeEmail()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderCTeEmail);
    def.readOnly = true;
    // Names and contacts come from scalar subqueries, not joins, so a party with three contacts
    // still leaves one row. The consignee's contact name is ConsignatarioEmailNome, unlike the
    // other parties' pattern, and XML_CTe is served as XML_Cte; clients see these aliases.
    def.sql = QStringLiteral("Select C.FilialLancamento, C.Controle, C.SituacaoDaImpressaoDoCtrc, C.Conhecimento, C.DataDeEmissao, ")
              + razaoDe("CnpjRemetente", "Remetente") + QStringLiteral(", ") + razaoDe("CnpjDestinatario", "Destinatario")
              + QStringLiteral(", ") + razaoDe("CnpjResponsavelPeloFrete", "Tomador") + QStringLiteral(", ")
              + razaoDe("CnpjRedespacho", "Redespacho") + QStringLiteral(", ") + razaoDe("CnpjConsignatario", "Consignatario")
              + QStringLiteral(", C.FreteTotal, C.NumeroDoProtocolo, C.DACTE, ")
              + contatoCTe("CnpjRemetente", "RemetenteEmail", "RemetenteNome") + QStringLiteral(", ")
              + contatoCTe("CnpjDestinatario", "DestinatarioEmail", "DestinatarioNome") + QStringLiteral(", ")
              + contatoCTe("CnpjResponsavelPeloFrete", "TomadorEmail", "TomadorNome") + QStringLiteral(", ")
              + contatoCTe("CnpjRedespacho", "RedespachoEmail", "RedespachoNome") + QStringLiteral(", ")
              + contatoCTe("CnpjConsignatario", "ConsignatarioEmail", "ConsignatarioEmailNome")
              + QStringLiteral(", C.XML_CTe as XML_Cte, C.XML_CTeCancelada, C.CodigoDoErroCte, C.VersaoManualCTe from CONHECIMENTO C "
                               "where C.FilialLancamento=:FilialLancamento and C.Controle=:Controle");
    // Lists the same columns in the same order as the select above; a column added to one has to
    // be added to the other.
    def.servedShape = {
        campoDoEmail("FilialLancamento", FieldType::String, 2), campoDoEmail("Controle", FieldType::String, 12),
        campoDoEmail("SituacaoDaImpressaoDoCtrc", FieldType::String, 30), campoDoEmail("Conhecimento", FieldType::String, 12),
        campoDoEmail("DataDeEmissao", FieldType::DateTime), campoDoEmail("Remetente", FieldType::String, 60),
        campoDoEmail("Destinatario", FieldType::String, 60), campoDoEmail("Tomador", FieldType::String, 60),
        campoDoEmail("Redespacho", FieldType::String, 60), campoDoEmail("Consignatario", FieldType::String, 60),
        campoDoEmail("FreteTotal", FieldType::Float), campoDoEmail("NumeroDoProtocolo", FieldType::String, 50),
        campoDoEmail("DACTE", FieldType::String, 50), campoDoEmail("RemetenteEmail", FieldType::String, 60),
        campoDoEmail("RemetenteNome", FieldType::String, 60), campoDoEmail("DestinatarioEmail", FieldType::String, 60),
        campoDoEmail("DestinatarioNome", FieldType::String, 60), campoDoEmail("TomadorEmail", FieldType::String, 60),
        campoDoEmail("TomadorNome", FieldType::String, 60), campoDoEmail("RedespachoEmail", FieldType::String, 60),
        campoDoEmail("RedespachoNome", FieldType::String, 60), campoDoEmail("ConsignatarioEmail", FieldType::String, 60),
        campoDoEmail("ConsignatarioEmailNome", FieldType::String, 60), campoDoEmail("XML_Cte", FieldType::Memo),
        campoDoEmail("XML_CTeCancelada", FieldType::Memo), campoDoEmail("CodigoDoErroCte", FieldType::String, 3),
        campoDoEmail("VersaoManualCTe", FieldType::String, 10),
    };
    return def;
}

// The checks run from cheapest to dearest: the request itself, then the bill, then the branch's
// account. A refused request therefore never reaches the read of the SMTP password.
EnvioDoCTe montaEmailDoCTe(db::Connection &c, const QString &filialDaSessao, const EmailDoCTe &email, const QDateTime &agora)
{
    EnvioDoCTe envio;
    net::MailMessage &m = envio.mensagem;
    // Blank pieces are dropped twice: the split skips empty ones, and the trim test skips those
    // made of spaces. "a; ;b;" gives the two recipients a and b.
    for (const QString &p : email.para.split(u';', Qt::SkipEmptyParts))
        if (!p.trimmed().isEmpty())
            m.to << p.trimmed();
    if (m.to.isEmpty())
        throw data::RemoteError(QStringLiteral("input"), QString::fromUtf8("Informe pelo menos um destinatário do e-mail."));
    // An empty PDF counts as none, so a request without the XML flag must bring PDF bytes.
    if (!email.anexaXml && email.pdf.isEmpty())
        throw data::RemoteError(QStringLiteral("input"),
                                QString::fromUtf8("É preciso escolher pelo menos um tipo de arquivo a ser enviado, XML ou PDF."));

    // Needed even when just the PDF goes out, because the bill's number names that attachment and
    // a bill that does not exist must be refused.
    const data::DataPacket cte = c.query(
        QStringLiteral("Select Conhecimento, DACTE, XML_CTe from CONHECIMENTO where FilialLancamento=:F and Controle=:C"),
        {Param{QStringLiteral("F"), email.filialLancamento.trimmed()}, Param{QStringLiteral("C"), email.controle.trimmed()}});
    if (cte.rows.isEmpty())
        throw data::RemoteError(QStringLiteral("not-found"), QString::fromUtf8("Conhecimento de Transporte não Cadastrado..."));

    contaDaFilialDoEmail(c, filialDaSessao, envio, agora);
    m.subject = email.assunto;
    // Empty parts are kept here, so blank lines of the body survive: "a", an empty line and "b"
    // stay three lines.
    m.bodyLines = email.corpo.split(u'\n');

    const QString numero = textoDoEmail(cte, 0, "Conhecimento").trimmed();
    // The PDF bytes are the ones the caller sent, while the XML below is taken from the stored
    // bill. Number 123 gives the name CT-e_123.pdf.
    if (!email.pdf.isEmpty()) {
        net::MailAttachment pdf;
        pdf.fileName = QStringLiteral("CT-e_") + numero + QStringLiteral(".pdf");
        pdf.content = email.pdf;
        pdf.mimeType = QStringLiteral("application/pdf");
        m.attachments << pdf;
    }
    if (email.anexaXml) {
        net::MailAttachment xml;
        xml.fileName = textoDoEmail(cte, 0, "DACTE").trimmed() + QStringLiteral("-cte.xml");
        // The stored text is encoded as UTF-8 whatever encoding its own XML declaration may name.
        xml.content = (textoDoEmail(cte, 0, "XML_CTe") + QStringLiteral("\r\n")).toUtf8();
        xml.mimeType = QStringLiteral("text/xml");
        m.attachments << xml;
    }
    return envio;
}

// Two branches take part: filialDoContador decides who receives the message, and filialDaSessao
// whose account sends it.
EnvioDoCTe montaEmailAoContador(db::Connection &c, const QString &filialDaSessao, const QString &filialDoContador,
                                const ArquivosDoCTe &arquivos, const QDateTime &agora)
{
    if (arquivos.anexos.isEmpty())
        throw data::RemoteError(QStringLiteral("input"), QString::fromUtf8("Não há Registro Selecionado para ser Enviado por e-mail..."));
    // Just the first two characters are used as the branch code, so a list entry such as "01 -
    // Matriz" looks up branch 01.
    const QString contador = c.scalar(QStringLiteral("Select EmailContador from FILIAL where Filial=:F"),
                                      {Param{QStringLiteral("F"), filialDoContador.trimmed().left(2)}})
                                 .toString()
                                 .trimmed();
    // Checked before the account is read, so a branch with a blank EmailContador is refused
    // without touching the SMTP password.
    if (contador.isEmpty())
        throw data::RemoteError(QStringLiteral("input"), QString::fromUtf8("O email do Contador (Destino) não foi configurado..."));
    EnvioDoCTe envio;
    contaDaFilialDoEmail(c, filialDaSessao, envio, agora);
    envio.mensagem.to << contador;
    envio.mensagem.subject = arquivos.assunto;
    envio.mensagem.bodyLines = arquivos.corpo.split(u'\n');
    envio.mensagem.attachments = arquivos.anexos;
    return envio;
}

// The address comes from the caller but counts only if it matches a registered CT-e contact of the
// taker.
EnvioDoCTe montaEmailAoTomador(db::Connection &c, const QString &filialDaSessao, const QString &cnpjDoTomador,
                               const QString &para, const ArquivosDoCTe &arquivos, const QDateTime &agora)
{
    if (arquivos.anexos.isEmpty())
        throw data::RemoteError(QStringLiteral("input"), QString::fromUtf8("Não há Registro Selecionado para ser Enviado por e-mail..."));
    // All of the taker's contacts are fetched and compared in code, where both sides can be
    // trimmed; spaces around a stored address do not spoil the match.
    const data::DataPacket contatos =
        c.query(QStringLiteral("Select Contato from CLIENTECONTATO where Cnpj=:C and TipoDeContato='E-MAIL CTE'"),
                {Param{QStringLiteral("C"), cnpjDoTomador.trimmed()}});
    bool doTomador = false;
    // The comparison is case-sensitive and takes the address whole: "a;b" matches only a contact
    // stored as exactly that text, since this builder does not split on ";". A blank address never
    // matches, even against a blank contact.
    for (const data::Row &r : contatos.rows)
        doTomador = doTomador || (!para.trimmed().isEmpty() && r.value(0).toString().trimmed() == para.trimmed());
    // One refusal covers a taker without contacts, a blank address and an address registered for
    // someone else.
    if (!doTomador)
        throw data::RemoteError(QStringLiteral("denied"),
                                QString::fromUtf8("Não há um e-mail cadastrado pra este Tomador de Serviço..."));
    EnvioDoCTe envio;
    contaDaFilialDoEmail(c, filialDaSessao, envio, agora);
    envio.mensagem.to << para.trimmed();
    envio.mensagem.subject = arquivos.assunto;
    envio.mensagem.bodyLines = arquivos.corpo.split(u'\n');
    envio.mensagem.attachments = arquivos.anexos;
    return envio;
}

ArquivosDoCTe arquivosDoPacote(const QVariant &pacote, const QString &assunto, const QString &corpo)
{
    // Without this test value() would turn an unrelated type into an empty packet, and the error
    // would wrongly blame missing columns.
    if (pacote.metaType() != QMetaType::fromType<data::DataPacket>())
        throw data::RemoteError(QStringLiteral("input"), QString::fromUtf8("Pacote de dados esperado."));
    const data::DataPacket p = pacote.value<data::DataPacket>();
    // -1 marks a column not yet found. Columns may come in any order and letter case, and extra
    // ones are ignored.
    int iNome = -1, iConteudo = -1;
    for (int i = 0; i < p.fields.size(); ++i) {
        if (p.fields[i].name.compare(QLatin1String("Arquivo"), Qt::CaseInsensitive) == 0)
            iNome = i;
        else if (p.fields[i].name.compare(QLatin1String("Conteudo"), Qt::CaseInsensitive) == 0)
            iConteudo = i;
    }
    // A packet with both columns but no rows passes here and yields no attachments; the builders
    // then refuse the empty list.
    if (iNome < 0 || iConteudo < 0)
        throw data::RemoteError(QStringLiteral("input"), QString::fromUtf8("Anexos sem Arquivo e Conteudo."));
    ArquivosDoCTe a;
    a.assunto = assunto;
    a.corpo = corpo;
    // Cutting at "/" and then at "\" handles both path styles: "C:\CTe\a.xml" and "CTe/a.xml" both
    // become "a.xml".
    for (const data::Row &r : p.rows) {
        net::MailAttachment anexo;
        // only the file's own name travels on: a path would tell the recipient the workstation's folders
        anexo.fileName = r.value(iNome).toString().section(u'/', -1).section(u'\\', -1).trimmed();
        anexo.content = r.value(iConteudo).toByteArray();
        // The type follows the extension alone, not the content; any other extension keeps the
        // default of MailAttachment.
        if (anexo.fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            anexo.mimeType = QStringLiteral("application/pdf");
        else if (anexo.fileName.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
            anexo.mimeType = QStringLiteral("text/xml");
        else if (anexo.fileName.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
            anexo.mimeType = QStringLiteral("application/zip");
        // A blank name, or a path ending in a separator such as "notas/", leaves no name, and that
        // row is dropped without an error while the others go on.
        if (!anexo.fileName.isEmpty())
            a.anexos << anexo;
    }
    return a;
}

} // namespace cv::cte::server

namespace {

using namespace cv;

// EnviaCTePorEmail(FilialLancamento, Controle, Para, Assunto, Corpo, AnexaXml "SIM"/"NAO", Pdf
// bytes) -> Boolean: the CT-e's message through the session branch's SMTP account. A refusal of
// the mail server travels as an error ("smtp") with its text.
QVariant enviaCTePorEmailNoServidor(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // Arguments are read by position, so this order is the contract with the calling screens.
    cte::server::EmailDoCTe email;
    email.filialLancamento = a.text(0);
    email.controle = a.text(1);
    email.para = a.text(2);
    email.assunto = a.text(3);
    email.corpo = a.text(4);
    email.anexaXml = a.text(5).trimmed().compare(QLatin1String("SIM"), Qt::CaseInsensitive) == 0;
    email.pdf = a.value(6).toByteArray();
    // The branch comes from the session, not from an argument, so a caller cannot choose whose
    // account sends the mail.
    const cte::server::EnvioDoCTe envio =
        cte::server::montaEmailDoCTe(ctx.readDb(), ctx.session().user().branch, email, ctx.clock().now());
    ctx.commitNow();   // the talk with the mail server holds no transaction
    try {
        // sendMail reports failure by exception, so true is reached only when it returned
        // normally. Other exception types pass through untranslated.
        net::sendMail(envio.conta, envio.mensagem);
    } catch (const net::SmtpError &e) {
        throw data::RemoteError(QStringLiteral("smtp"), e.message());
    }
    return true;
}

// Shared last step of the accountant and taker methods. The message must be complete on entry,
// because the commit comes first and nothing is read afterwards.
void enviaMensagemDoCTe(appserver::CallContext &ctx, const cte::server::EnvioDoCTe &envio)
{
    ctx.commitNow();   // the talk with the mail server holds no transaction
    try {
        net::sendMail(envio.conta, envio.mensagem);
    } catch (const net::SmtpError &e) {
        throw data::RemoteError(QStringLiteral("smtp"), e.message());
    }
}

// EnviaXMLCTeContador(branch of the list, subject, body, packet of files) -> Boolean: to the
// branch's EmailContador through the session branch's account. A refusal of the mail server
// travels as an error ("smtp") with its text.
QVariant enviaXmlAoContadorNoServidor(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // The packet is unpacked as an argument, so a malformed one is refused before the builder runs
    // its first query.
    const cte::server::EnvioDoCTe envio = cte::server::montaEmailAoContador(
        ctx.readDb(), ctx.session().user().branch, a.text(0), cte::server::arquivosDoPacote(a.value(3), a.text(1), a.text(2)), ctx.clock().now());
    enviaMensagemDoCTe(ctx, envio);
    return true;
}

// EnviaXMLCTeTomador(taker's CNPJ, address, subject, body, packet of files) -> Boolean.
QVariant enviaXmlAoTomadorNoServidor(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // Argument 1 is the address the user picked; the builder checks it against the contacts of the
    // CNPJ in argument 0.
    const cte::server::EnvioDoCTe envio =
        cte::server::montaEmailAoTomador(ctx.readDb(), ctx.session().user().branch, a.text(0), a.text(1),
                                         cte::server::arquivosDoPacote(a.value(4), a.text(2), a.text(3)), ctx.clock().now());
    enviaMensagemDoCTe(ctx, envio);
    return true;
}

// Ties each method to the menu screens that use it, under the same Operacional identity that
// serves the e-mail row.
void registraEmailDoCTe(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const QString operacional = QLatin1String(remote::identity::Operacional.progId);
    // The list of CT-e screens is copied into a new QStringList before the three extra screens are
    // appended, so the shared list is not altered.
    server.methods().add(operacional, QStringLiteral("EnviaCTePorEmail"), MethodRight::menu(QStringList(cte::server::telasDoCTe()) << QStringLiteral("Form_ImpressaoCTe")
                                                                                                             << QStringLiteral("Form_OutrasFuncoesCTe")
                                                                                                             << QStringLiteral("Form_SAC")),
                         enviaCTePorEmailNoServidor);
    server.methods().add(operacional, QStringLiteral("EnviaXMLCTeContador"), MethodRight::menu({QStringLiteral("Form_EnvioXMLCTeContador")}),
                         enviaXmlAoContadorNoServidor);
    server.methods().add(operacional, QStringLiteral("EnviaXMLCTeTomador"), MethodRight::menu({QStringLiteral("Form_EnvioXMLCTe")}),
                         enviaXmlAoTomadorNoServidor);
    // The database service may be null; the methods are still registered then, and just the
    // provider is left out.
    if (database)
        database->providers(operacional).add(cte::server::providerDeCTeEmail());
}

} // namespace

// Stays in this file because registraEmailDoCTe has internal linkage and cannot be named from
// another one.
CV_SERVER_MODULE(cte_email, registraEmailDoCTe)
