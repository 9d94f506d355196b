#include "cte/server/ConfiguracaoDoCTe.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "freight/server/ContaDeEmail.h"
#include "platform/data/Provider.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"
#include "fiscaldocs/cte_mdfe/XmlRecebido.h"
#include "platform/xml/Signature.h"
#include "platform/xml/XmlDocument.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

Q_LOGGING_CATEGORY(lcSegredosDoCTe, "cv.cte.segredos")

namespace cv::cte::server {

namespace {

using data::Param;

Param textoSegredo(const char *nome, const QString &v) { return Param{QString::fromLatin1(nome), v, data::FieldType::String}; }

bool loginMaster(const QString &login) { return login.trimmed().compare(QLatin1String("MASTER"), Qt::CaseInsensitive) == 0; }

void garanteLinhaDeSegredos(db::Connection &c, const QString &filial)
{
    if (c.scalar(QStringLiteral("Select Filial from FilialSegredoCTe where Filial=:F"), {textoSegredo("F", filial)}).isNull())
        c.exec(QStringLiteral("Insert into FilialSegredoCTe (Filial) values (:F)"), {textoSegredo("F", filial)});
}

// The branch's CT-e mail account, which its SMTP password is bound to.
freight::server::VinculoDaSenha vinculoDaFilial(db::Connection &c, const QString &filial)
{
    const auto r = c.query(QStringLiteral("Select Smtp, Porta, Usuario from FILIAL where Filial=:F"), {textoSegredo("F", filial.trimmed())});
    if (r.rows.isEmpty())
        return {};
    return {r.rows.first().value(0).toString(), r.rows.first().value(1).toInt(), r.rows.first().value(2).toString()};
}

} // namespace

db::ProviderDef providerDeFilialCTe()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderFilialCTe);
    def.sql = QStringLiteral("Select F.*,E.RazaoSocial,E.NomeFantasia from Filial F left join Empresa E on (F.Empresa=E.Empresa) "
                             "where F.Filial=:Filial");
    def.servedRowsOnly = true;
    def.writeMenu = {QLatin1String(TelaConfiguraCte)};
    // the row of the session's own branch only: another branch's settings are not this user's to change
    def.checkWrite = [](const data::Delta &delta, const db::ProviderWriter &w) {
        for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("FILIAL"), QStringLiteral("Filial")))
            if (r.kind != data::UpdateKind::Modify || r.before.toString().trimmed() != w.branch.trimmed())
                throw data::RemoteError(QStringLiteral("denied"), QString::fromUtf8("Somente a configuração da própria filial pode ser alterada"));
    };
    return def;
}

db::TableRule regraDaFilialCTe()
{
    db::TableRule regra;
    regra.tables = {QStringLiteral("FILIAL")};
    regra.check = [](const data::Delta &delta, const db::ProviderWriter &w) {
        const auto mudou = [](const db::WrittenRow &r) {
            if (!r.carried)
                return false;
            if (r.kind == data::UpdateKind::Insert)
                return !r.after.toString().trimmed().isEmpty();
            return r.kind == data::UpdateKind::Modify && r.before.toString().trimmed() != r.after.toString().trimmed();
        };
        if (!loginMaster(w.login))
            for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("FILIAL"), QStringLiteral("Ambiente")))
                if (mudou(r))
                    throw data::RemoteError(QStringLiteral("denied"), QString::fromUtf8("Somente o usuário MASTER altera o Ambiente do CT-e"));
        for (const char *coluna : {"Senha", "SenhaCertificado"})
            for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("FILIAL"), QLatin1String(coluna)))
                if (mudou(r) && !r.after.toString().trimmed().isEmpty())
                    throw data::RemoteError(QStringLiteral("denied"), QString::fromUtf8("Senhas do CT-e não são gravadas na linha da filial"));
    };
    return regra;
}

SegredosDoCTe leSegredosDoCTe(db::Connection &c, const QString &filial)
{
    SegredosDoCTe s;
    const auto r = c.query(QStringLiteral("Select SenhaCertificado, SenhaSmtp, NomeDoCertificado, CertificadoArquivo from FilialSegredoCTe "
                                          "where Filial=:F"),
                           {textoSegredo("F", filial.trimmed())});
    if (r.rows.isEmpty())
        return s;
    const auto &linha = r.rows.first();
    s.senhaCertificado = freight::server::decifraSegredo(linha.value(0).toString());
    s.senhaSmtp = freight::server::decifraSenhaVinculada(linha.value(1).toString(), vinculoDaFilial(c, filial));
    s.nomeDoCertificado = linha.value(2).toString().trimmed();
    s.certificado = QByteArray::fromBase64(freight::server::decifraSegredo(linha.value(3).toString()).toLatin1());
    return s;
}

void gravaSenhasDoCTe(db::Connection &c, const QString &filial, const QString &senhaCertificado, const QString &senhaSmtp)
{
    const QString f = filial.trimmed();
    garanteLinhaDeSegredos(c, f);
    if (!senhaCertificado.isEmpty())
        c.exec(QStringLiteral("Update FilialSegredoCTe set SenhaCertificado=:S where Filial=:F"),
               {textoSegredo("S", freight::server::cifraSegredo(senhaCertificado)), textoSegredo("F", f)});
    if (!senhaSmtp.isEmpty())
        c.exec(QStringLiteral("Update FilialSegredoCTe set SenhaSmtp=:S where Filial=:F"),
               {textoSegredo("S", freight::server::cifraSenhaVinculada(senhaSmtp, vinculoDaFilial(c, f))), textoSegredo("F", f)});
}

void gravaCertificadoDoCTe(db::Connection &c, const QString &filial, const QString &nome, const QByteArray &arquivo)
{
    if (arquivo.isEmpty())
        return;
    const QString f = filial.trimmed();
    garanteLinhaDeSegredos(c, f);
    c.exec(QStringLiteral("Update FilialSegredoCTe set NomeDoCertificado=:N, CertificadoArquivo=:A where Filial=:F"),
           {textoSegredo("N", nome.left(250)), textoSegredo("A", freight::server::cifraSegredo(QString::fromLatin1(arquivo.toBase64()))),
            textoSegredo("F", f)});
}

void cifraSenhasAntigasDaFilial(db::Connection &c)
{
    const auto r = c.query(QStringLiteral("Select Filial, SenhaCertificado, Senha from FILIAL "
                                          "where Coalesce(SenhaCertificado, '')<>'' or Coalesce(Senha, '')<>''"));
    for (const auto &linha : r.rows) {
        const QString filial = linha.value(0).toString().trimmed();
        const SegredosDoCTe atuais = leSegredosDoCTe(c, filial);
        // a password already kept encrypted is newer than the one left in the row
        gravaSenhasDoCTe(c, filial, atuais.senhaCertificado.isEmpty() ? linha.value(1).toString() : QString(),
                         atuais.senhaSmtp.isEmpty() ? linha.value(2).toString() : QString());
        c.exec(QStringLiteral("Update FILIAL set SenhaCertificado=NULL, Senha=NULL where Filial=:F"), {textoSegredo("F", filial)});
    }
    // SMTP passwords kept before they were bound: bound to the branch's account as it stands
    const auto smtp = c.query(QStringLiteral("Select Filial, SenhaSmtp from FilialSegredoCTe where Coalesce(SenhaSmtp, '')<>''"));
    for (const auto &linha : smtp.rows) {
        const QString filial = linha.value(0).toString().trimmed();
        const QString vinculada = freight::server::vinculaSenhaAntiga(linha.value(1).toString(), vinculoDaFilial(c, filial));
        if (!vinculada.isEmpty())
            c.exec(QStringLiteral("Update FilialSegredoCTe set SenhaSmtp=:S where Filial=:F"), {textoSegredo("S", vinculada), textoSegredo("F", filial)});
    }
}

} // namespace cv::cte::server

namespace {

using namespace cv;

QString filialDaSessao(appserver::CallContext &ctx) { return ctx.session().user().branch.trimmed(); }

// The PKCS#12 reader takes a file: the branch's kept certificate in `pasta`, a private folder
// that goes with the call.
QString certificadoNaPasta(const QTemporaryDir &pasta, const cte::server::SegredosDoCTe &s, const QString &filial)
{
    QFile arquivo(QDir(pasta.path()).filePath(QStringLiteral("certificado.pfx")));
    if (!pasta.isValid() || !arquivo.open(QIODevice::WriteOnly) || arquivo.write(s.certificado) != s.certificado.size())
        throw data::RemoteError(QStringLiteral("failed"), QString::fromUtf8("Não foi possível preparar o certificado da filial %1.").arg(filial));
    return arquivo.fileName();
}

// SegredosDoCTe(SenhaCertificado, SenhaSmtp, NomeDoCertificado; by reference): the certificate
// password of the session's own branch, for signing on this workstation, only while the branch
// keeps no certificate on the server: a branch whose certificate is there signs through
// AssinaXmlNoServidor, and its PIN never leaves the server. Each delivery is logged with the
// login and the server's time. The SMTP password stays on the server (its mail goes out from
// there), so that argument always comes back empty. Answers whether a password was served.
QVariant segredosDoCTe(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const QString filial = filialDaSessao(ctx);
    const cte::server::SegredosDoCTe s = cte::server::leSegredosDoCTe(ctx.readDb(), filial);
    const bool serve = s.certificado.isEmpty() && !s.senhaCertificado.isEmpty();
    a.set(0, serve ? s.senhaCertificado : QString());
    a.set(1, QString());
    a.set(2, s.nomeDoCertificado);
    if (serve)
        qCInfo(lcSegredosDoCTe).noquote() << "PIN do certificado da filial" << filial << "entregue a" << ctx.session().user().login.trimmed()
                                          << "em" << ctx.clock().now().toString(Qt::ISODate);
    return serve;
}

// AssinaXmlNoServidor(XML, Id): the XML with the element of that Id signed by the certificate
// the session's branch keeps on the server; the screens that sign call it in place of a local
// signature. Refused to a branch without a certificate there.
QVariant assinaXmlNoServidor(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const QString filial = filialDaSessao(ctx);
    const cte::server::SegredosDoCTe s = cte::server::leSegredosDoCTe(ctx.readDb(), filial);
    ctx.commitNow();
    if (s.certificado.isEmpty())
        throw data::RemoteError(QStringLiteral("refused"),
                                QString::fromUtf8("A filial %1 não tem certificado digital guardado no servidor: grave-o na "
                                                  "Configuração do CT-e.")
                                    .arg(filial));
    xml::Document documento;
    try {
        documento = xml::Document::parse(a.text(0));
    } catch (const xml::XmlError &e) {
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("XML inválido para assinatura: %1").arg(e.reason()));
    }
    QTemporaryDir pasta;
    const QString arquivo = certificadoNaPasta(pasta, s, filial);
    try {
        xml::signEnveloped(documento, a.text(1).trimmed(), xml::Certificate::openPkcs12(arquivo, s.senhaCertificado));
    } catch (const std::exception &e) {
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("Falha ao assinar o XML: %1").arg(QString::fromUtf8(e.what())));
    }
    return documento.toString();
}

// CertificadoNoServidor(): the expiry (UTC) of the certificate the session's branch keeps on the
// server, null when it keeps none: the signing screens then send through the server's own
// methods, and sign and send themselves otherwise.
QVariant certificadoNoServidor(appserver::CallContext &ctx, appserver::CallArgs &)
{
    const QString filial = filialDaSessao(ctx);
    const cte::server::SegredosDoCTe s = cte::server::leSegredosDoCTe(ctx.readDb(), filial);
    ctx.commitNow();
    if (s.certificado.isEmpty())
        return QVariant();
    QTemporaryDir pasta;
    const QString arquivo = certificadoNaPasta(pasta, s, filial);
    try {
        return xml::Certificate::openPkcs12(arquivo, s.senhaCertificado).notAfter();
    } catch (const std::exception &e) {
        throw data::RemoteError(QStringLiteral("refused"),
                                QString::fromUtf8("O certificado da filial %1 guardado no servidor não abre: %2").arg(filial, QString::fromUtf8(e.what())));
    }
}

// GravaSegredosDoCTe(SenhaCertificado, SenhaSmtp): an empty value keeps the stored password.
QVariant gravaSegredosDoCTe(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    cte::server::gravaSenhasDoCTe(ctx.db(), filialDaSessao(ctx), a.text(0), a.text(1));
    return true;
}

// GravaCertificadoDoCTe(file name, PKCS#12 bytes): kept encrypted for the server's own sender.
QVariant gravaCertificadoDoCTe(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    cte::server::gravaCertificadoDoCTe(ctx.db(), filialDaSessao(ctx), a.text(0), a.value(1).toByteArray());
    return true;
}

void registraConfiguracaoDoCTe(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const QString todos = QLatin1String(appserver::MethodRegistry::AnyIdentity);
    const MethodRight tela = MethodRight::menu({QLatin1String(cte::server::TelaConfiguraCte)});
    // only the screens that sign with the branch's certificate
    const MethodRight assinam = MethodRight::menu({QStringLiteral("Form_CTe"), QLatin1String(cte::server::TelaConfiguraCte),
                                                  QStringLiteral("Form_StatusServico"), QStringLiteral("Form_Initulizacao"),
                                                  QStringLiteral("Form_CancelaCTe"), QStringLiteral("Form_CartaDeCorrecaoCTe"),
                                                  QStringLiteral("Form_EnvioDeMDFe"), QStringLiteral("Form_EncerraMDFe")});
    server.methods().add(todos, QStringLiteral("SegredosDoCTe"), assinam, segredosDoCTe);
    server.methods().add(todos, QStringLiteral("AssinaXmlNoServidor"), assinam, assinaXmlNoServidor,
                         fiscal::xmlNosArgumentos<appserver::CallArgs>({{0, fiscal::kXmlDeLote}}));
    server.methods().add(todos, QStringLiteral("CertificadoNoServidor"), assinam, certificadoNoServidor);
    server.methods().add(todos, QStringLiteral("GravaSegredosDoCTe"), tela, gravaSegredosDoCTe);
    server.methods().add(todos, QStringLiteral("GravaCertificadoDoCTe"), tela, gravaCertificadoDoCTe);
    if (!database)
        return;
    for (const remote::ServerIdentity &id : {remote::identity::Operacional, remote::identity::Comercial})
        database->providers(QLatin1String(id.progId)).add(cte::server::providerDeFilialCTe());
    database->addTableRule(cte::server::regraDaFilialCTe());
    auto c = database->database().acquire();
    db::Transaction tx(*c);
    cte::server::cifraSenhasAntigasDaFilial(*c);
    registers::server::SemeiaMenuOperacional(*c, {
        {"1360", "1210", "Configurações Gerais do CT-e", "121.060", "Form_ConfiguraCte"},
        {"1361", "1210", "Verifica Status do Serviço (SEFAZ)", "121.061", "Form_StatusServico"},
    });
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(cte_configuracao, registraConfiguracaoDoCTe)
