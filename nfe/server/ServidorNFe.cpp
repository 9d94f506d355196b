#include "nfe/server/ServidorNFe.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "nfe/Consultas.h"
#include "nfe/server/NFeDaDemo.h"
#include "registers/server/MenuDoModulo.h"
#include "platform/data/Provider.h"
#include "platform/remote/ServerIdentities.h"

namespace cv::nfe::server {

namespace {

QVariantMap resposta(const char *situacao, const QString &mensagem, const QString &chave)
{
    return QVariantMap{{QStringLiteral("Situacao"), QLatin1String(situacao)}, {QStringLiteral("Mensagem"), mensagem},
                       {QStringLiteral("Chave"), chave}};
}

data::Param par(const char *nome, const QVariant &valor, data::FieldType tipo = data::FieldType::String)
{
    return data::Param{QLatin1String(nome), valor, tipo};
}

}  // namespace

QVariantMap gravaNFeConferida(db::Connection &c, const ConferenciaDaNFe &conferida, const QString &xml, const QString &filial,
                              const QString &usuario, const QDateTime &agora)
{
    const NFeRecebida &n = conferida.nfe;
    if (!conferida.aceita())
        return resposta(SituacaoRecusada, QStringLiteral("NF-e recusada: ") + conferida.recusa, n.chave);
    const QVariant ambiente = c.scalar(QLatin1String(consulta::AmbienteDaFilial), {par("Filial", filial)});
    if (!ambiente.isValid())
        return resposta(SituacaoRecusada, QStringLiteral("NF-e recusada: a filial %1 não está cadastrada").arg(filial), n.chave);
    const QString tpAmb = tpAmbDoAmbiente(ambiente.toString());
    if (n.ambiente != tpAmb)
        return resposta(SituacaoRecusada,
                        n.ambiente == QLatin1String("1")
                            ? QStringLiteral("NF-e recusada: a NF-e é de produção e a filial %1 emite em homologação").arg(filial)
                            : QStringLiteral("NF-e recusada: a NF-e é de homologação e a filial %1 emite em produção").arg(filial),
                        n.chave);
    if (c.scalar(QLatin1String(consulta::ExisteNFeRecebida), {par("Chave", n.chave)}).toInt() > 0)
        return resposta(SituacaoJaGravada, QString::fromUtf8(kNFeJaGravada) + QStringLiteral(" (chave %1)").arg(n.chave), n.chave);
    c.exec(QLatin1String(consulta::GravaNFeRecebida),
           {par("Chave", n.chave), par("Emitente", n.emitente.cnpj), par("NomeDoEmitente", n.emitente.nome.left(60)),
            par("Destinatario", n.destinatario.cnpj), par("NomeDoDestinatario", n.destinatario.nome.left(60)),
            par("NumeroNF", n.numero), par("Serie", n.serie), par("Emissao", n.emissao, data::FieldType::DateTime),
            par("ValorTotal", n.valorTotal, data::FieldType::Float), par("Peso", n.peso, data::FieldType::Float),
            par("Volumes", n.volumes, data::FieldType::Integer), par("Produtos", n.produtos.left(250)),
            par("ModalidadeDoFrete", n.modFrete.left(1)), par("Ambiente", n.ambiente), par("Versao", n.versao),
            par("Protocolo", n.protocolo), par("Xml", xml, data::FieldType::Memo),
            par("GravadaEm", agora, data::FieldType::DateTime), par("GravadaPor", usuario.left(20))});
    return resposta(SituacaoGravada, QStringLiteral("NF-e %1 gravada nos XML recebidos").arg(n.numero), n.chave);
}

}  // namespace cv::nfe::server

namespace {

using namespace cv;

// GravaNFeRecebida(Xml[, Filial[, out Mensagem]]): the shipper's NF-e into the received store. The XML is checked
// in full (nfe::confereNFeRecebida) before the call's transaction opens; then the environment of
// the session's branch (Filial is taken for older callers and not trusted) is compared with its tpAmb, and a key already kept
// answers "ja-gravada" without a second row. A protocol is kept only as the nfeProc carried it,
// never from an argument. Answers the situation ("gravada", "ja-gravada", "recusada") and leaves
// the user's message in Mensagem. Who may import NF-e or type bills may store them; the row is
// attributed to the session's user.
QVariant gravaNFeRecebida(appserver::CallContext &ctx, appserver::CallArgs &args)
{
    const QString xml = args.text(0);
    const nfe::ConferenciaDaNFe conferida = nfe::confereNFeRecebida(xml, {});
    const appserver::UserIdentity usuario = ctx.session().user();
    // the session's branch, whatever a workstation names: the store's environment is the branch's
    const QString filial = usuario.branch.trimmed();
    const QVariantMap r = nfe::server::gravaNFeConferida(ctx.db(), conferida, xml, filial, usuario.login, ctx.clock().now());
    args.set(2, r.value(QStringLiteral("Mensagem")));
    return r.value(QStringLiteral("Situacao"));
}

void registraServidorNFe(appserver::Server &server, appserver::DbService *)
{
    const QString operacional = QLatin1String(remote::identity::Operacional.progId);
    server.methods().add(operacional, QLatin1String(nfe::server::MetodoGravaNFeRecebida),
                         appserver::MethodRight::menu({QLatin1String(nfe::server::TelaImportaXML), QStringLiteral("Form_NotaFiscalCadastro")}),
                         gravaNFeRecebida);
}

// The demo's menu row and received NF-e, once the clients and the freight table they name are seeded.
void semeiaDemoDeNFe(appserver::Server &, appserver::DbService *database)
{
    if (!database)
        return;
    auto c = database->database().acquire();
    if (!db::isDemoDatabase(*c))
        return;
    db::Transaction tx(*c);
    registers::server::SemeiaMenuDoModulo(*c, "Gerencial",
                                          {{"0290", "0140", "Importação de NF-e (XML)", "002.005", "Form_ImportaXML"}});
    tx.commit();
    // the files outlive the database's transaction: they are laid once the menu row is in
    nfe::server::semeiaNFeDaDemo(*c, QDateTime::currentDateTime());
}

}  // namespace

CV_SERVER_MODULE(nfe, registraServidorNFe)
CV_SERVER_MODULE(zz_nfe_demo, semeiaDemoDeNFe)
