/*
 * Two remote calls turn a client's list of sent bills into marks on CONHECIMENTO and history
 * lines. Each call checks that its argument is a data packet, takes the author from the session
 * and the server's clock, and hands both to registraEnvioDoXml, which goes through the rows in one
 * transaction and counts the bills it marked. The call then commits its own context before
 * answering. The start-up function at the end registers both calls under the menu rights of their
 * screens and, given a database, seeds the menu entries.
 */
#include "cte/server/EnvioXmlDoCTe.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "cte/server/ServidorCTe.h"
#include "invoices/server/HistoricoDoConhecimento.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

#include <QSet>

namespace cv::cte::server {

namespace {

using cv::data::Param;

// The packet comes from the caller, so columns are found by name, ignoring case, and not by
// position. The answer -1 stands for a missing column, which registraEnvioDoXml turns into an
// "input" error.
int colunaDoEnvio(const data::DataPacket &p, const char *nome)
{
    for (int i = 0; i < p.fields.size(); ++i)
        if (p.fields[i].name.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

int registraEnvioDoXml(db::Connection &c, DestinoDoXml destino, const data::DataPacket &enviados, const Autor &autor)
{
    const int iFilial = colunaDoEnvio(enviados, "FilialLancamento");
    const int iControle = colunaDoEnvio(enviados, "Controle");
    if (iFilial < 0 || iControle < 0)
        throw data::RemoteError(QStringLiteral("input"), QString::fromUtf8("Lista de CT-e enviados sem FilialLancamento e Controle."));
    const bool contador = destino == DestinoDoXml::Contador;
    // the column name is one of two constants, never the caller's text
    const QString marca = QStringLiteral("Update CONHECIMENTO set %1='SIM' where FilialLancamento=:F and Controle=:C "
                                         "and FilialLancamento<>'FR' and FilialLancamento in (Select Filial from FILIAL)")
                              .arg(contador ? QLatin1String("XMLContadorEnviado") : QLatin1String("XMLTomadorEnviado"));
    const QString historico = contador ? QStringLiteral("XML do CT-e enviado por e-mail ao Contador")
                                       : QString::fromUtf8("XML do CT-e enviado por e-mail ao Tomador do Serviço");
    // The commit comes after the last row, so the marks and their history lines are stored
    // together or not at all.
    db::Transaction tx(c);
    QSet<QString> vistos;
    int marcados = 0;
    for (const data::Row &r : enviados.rows) {
        const QString filial = r.value(iFilial).toString().trimmed();
        const QString controle = r.value(iControle).toString().trimmed();
        // The separator keeps different pairs apart: "1" with "23" and "12" with "3" would both
        // join to "123", but here they give "1|23" and "12|3".
        if (filial.isEmpty() || controle.isEmpty() || vistos.contains(filial + u'|' + controle))
            continue;
        // Remembered before the update runs, so an unknown key listed twice costs one attempt and
        // not two.
        vistos.insert(filial + u'|' + controle);
        // No row touched means an unknown key or an excluded branch. Such a row gets no history
        // line and is left out of the count.
        if (c.exec(marca, {Param{QStringLiteral("F"), filial}, Param{QStringLiteral("C"), controle}}) < 1)
            continue;
        invoices::server::RegistraHistoricoDoConhecimento(c, filial, controle, autor.filial, autor.login, historico, autor.agora);
        ++marcados;
    }
    tx.commit();
    return marcados;
}

} // namespace cv::cte::server

namespace {

using namespace cv;

// Asking a QVariant for a type it does not hold yields an empty packet, which would then be
// reported as lacking its columns. The exact type test reports the real mistake instead.
data::DataPacket pacoteDosEnviados(const QVariant &v)
{
    if (v.metaType() != QMetaType::fromType<data::DataPacket>())
        throw data::RemoteError(QStringLiteral("input"), QString::fromUtf8("Pacote de dados esperado."));
    return v.value<data::DataPacket>();
}

// Login and branch come from the session and not from the call's arguments. The time is read once,
// so the history lines of one call share the same moment.
cte::server::Autor autorDoEnvio(appserver::CallContext &ctx)
{
    const appserver::UserIdentity u = ctx.session().user();
    return cte::server::Autor{u.login.trimmed(), u.branch.trimmed(), ctx.clock().now()};
}

// AtualizaStatusEnvioContador(data packet of FilialLancamento, Controle) -> number marked.
QVariant atualizaStatusEnvioContador(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const int n = cte::server::registraEnvioDoXml(ctx.db(), cte::server::DestinoDoXml::Contador, pacoteDosEnviados(a.value(0)),
                                                  autorDoEnvio(ctx));
    ctx.commitNow();
    return n;
}

// AtualizaStatusEnvioTomador(data packet of FilialLancamento, Controle) -> number marked.
QVariant atualizaStatusEnvioTomador(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const int n = cte::server::registraEnvioDoXml(ctx.db(), cte::server::DestinoDoXml::Tomador, pacoteDosEnviados(a.value(0)),
                                                  autorDoEnvio(ctx));
    ctx.commitNow();
    return n;
}

// Both methods are registered even without a database; the menu entries and the demo address need
// one, so that part ends early when the pointer is null.
void registraEnvioXmlDoCTe(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const QString operacional = QLatin1String(remote::identity::Operacional.progId);
    server.methods().add(operacional, QStringLiteral("AtualizaStatusEnvioContador"),
                         MethodRight::menu({QLatin1String(cte::server::TelaEnvioXmlContador)}), atualizaStatusEnvioContador);
    server.methods().add(operacional, QStringLiteral("AtualizaStatusEnvioTomador"),
                         MethodRight::menu({QLatin1String(cte::server::TelaEnvioXmlTomador)}), atualizaStatusEnvioTomador);
    if (!database)
        return;
    auto c = database->database().acquire();
    db::Transaction tx(*c);
    registers::server::SemeiaMenuOperacional(*c, {
        {"1450", "1210", "Envio do XML do CT-e para a Contabilidade", "121.450", "Form_EnvioXMLCTeContador"},
        {"1451", "1210", "Envio do XML do CT-e para o Tomador do Serviço", "121.451", "Form_EnvioXMLCTe"},
    });
    // the demo branch has an accounting office, so its screen opens without the missing-address warning
    if (db::isDemoDatabase(*c))
        c->exec(QStringLiteral("Update FILIAL set EmailContador='contabilidade@demonstracao.com.br' where Filial='01' "
                               "and Coalesce(EmailContador, '')=''"));
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(cte_envio_xml, registraEnvioXmlDoCTe)
