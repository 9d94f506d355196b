/*
 * Ties a freight's side effects to a stored bill: the link between the bill and the pickup whose
 * fee was charged, and the freight history lines. gravaFreteNoConfirma takes both from the
 * confirm's complement map, links the pickup first and then writes the texts one by one through
 * gravaHistoricoDoFrete, which also serves the remote method for a single line. Refusals leave as
 * exceptions through recusaFrete, so undoing what was already written is up to the caller's
 * transaction.
 */
#include "invoices/server/FreteNoConfirma.h"

#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "invoices/FreteDoLancamento.h"
#include "invoices/RegrasDoLancamento.h"
#include "invoices/server/HistoricoDoConhecimento.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ServerIdentities.h"

#include <QCborArray>
#include <QCborValue>

namespace {

using namespace cv;
using data::Param;
using data::Params;
namespace cdf = invoices::server::complementoDoFrete;

constexpr auto kConhecimentoExiste = "Select Controle from CONHECIMENTO where FilialLancamento=:FilialLancamento and Controle=:Controle";
// vinculaTaxaDeColeta reads these columns by position, 0 to 4, so their order is part of the
// contract.
constexpr auto kColetaDaTaxa = "Select CnpjRemetente, SituacaoDaColeta, CobrarTarifaDeColeta, FilialCte, ControleCte from Coleta "
                               "where FilialLancamento=:FilialLancamento and Controle=:Controle";
constexpr auto kColetaNoConhecimento = "UpDate Conhecimento set ColetaFilial=:ColetaFilial,ColetaControle=:ColetaControle "
                                       "where FilialLancamento=:FilialLancamento and Controle=:Controle ";
// Here FilialLancamento and Controle are the pickup's key, while FilialCte and ControleCte carry
// the bill's; in kColetaNoConhecimento the roles are reversed.
constexpr auto kConhecimentoNaColeta =
    "UpDate Coleta set FilialCte=:FilialCte,ControleCte=:ControleCte where FilialLancamento=:FilialLancamento and Controle=:Controle";

// Being noreturn, it lets the checks below stand as plain ifs: the code after each one may rely on
// the condition having passed.
[[noreturn]] void recusaFrete(const char *mensagem)
{
    throw data::RemoteError(QStringLiteral("denied"), QString::fromUtf8(mensagem));
}

Params chaveDoFrete(const QString &filial, const QString &controle)
{
    return {Param{QStringLiteral("FilialLancamento"), filial.trimmed()}, Param{QStringLiteral("Controle"), controle.trimmed()}};
}

// Checks the pickup under its row lock and then writes both directions of the link. The checks
// come before the first UPDATE, so a refused pickup has changed nothing here.
void vinculaTaxaDeColeta(db::Connection &c, const QString &filialColeta, const QString &controleColeta, const QString &filialLancamento,
                         const QString &controle, const QString &remetente)
{
    const Params k = chaveDoFrete(filialColeta, controleColeta);
    // Locked before it is read: otherwise two confirms could both see the pickup free and both
    // claim it.
    db::lockRow(c, QStringLiteral("Coleta"), k);
    const data::DataPacket p = c.query(QString::fromUtf8(kColetaDaTaxa), k);
    if (p.rows.isEmpty())
        recusaFrete(invoices::MensagemColetaNaoCadastrada);
    const data::Row &r = p.rows.first();
    if (r.value(0).toString().trimmed() != remetente.trimmed())
        recusaFrete(invoices::MensagemColetaDeOutroRemetente);
    if (r.value(1).toString().trimmed() == QLatin1String("CANCELADA"))
        recusaFrete(invoices::MensagemColetaCancelada);
    if (r.value(2).toString().trimmed() != QLatin1String("SIM"))
        recusaFrete(invoices::server::MensagemColetaSemTarifa);
    const QString filialCte = r.value(3).toString().trimmed(), controleCte = r.value(4).toString().trimmed();
    // Free means both halves are blank; a pickup with just one of them filled counts as taken.
    const bool livre = filialCte.isEmpty() && controleCte.isEmpty();
    // A pickup already tied to this same bill passes, so confirming the bill again simply rewrites
    // the link. If it holds 01/000000000007, a confirm of that bill goes on and a confirm of
    // 01/000000000008 is refused.
    if (!livre && (filialCte != filialLancamento.trimmed() || controleCte != controle.trimmed()))
        recusaFrete(invoices::server::MensagemColetaJaVinculada);
    Params noConhecimento{Param{QStringLiteral("ColetaFilial"), filialColeta.trimmed()},
                          Param{QStringLiteral("ColetaControle"), controleColeta.trimmed()}};
    noConhecimento.append(chaveDoFrete(filialLancamento, controle));
    c.exec(QString::fromUtf8(kColetaNoConhecimento), noConhecimento);
    // The same four values with the roles swapped: the bill's key is now the data and k, the
    // pickup's key, selects the row.
    Params naColeta{Param{QStringLiteral("FilialCte"), filialLancamento.trimmed()}, Param{QStringLiteral("ControleCte"), controle.trimmed()}};
    naColeta.append(k);
    c.exec(QString::fromUtf8(kConhecimentoNaColeta), naColeta);
}

} // namespace

namespace cv::invoices::server {

// The text is tested before the database is asked, and both failures give the same message. The
// row is signed with the author's branch, which may differ from the branch in the bill's key.
void gravaHistoricoDoFrete(db::Connection &c, const QString &filialLancamento, const QString &controle, const QString &texto,
                           const AutorDoFrete &autor)
{
    if (!invoices::historicoDoFrete(texto))
        recusaFrete(MensagemHistoricoRecusado);
    const QVariant achado = c.scalar(QString::fromUtf8(kConhecimentoExiste), chaveDoFrete(filialLancamento, controle));
    if (!achado.isValid() || achado.isNull())
        recusaFrete(MensagemHistoricoRecusado);
    RegistraHistoricoDoConhecimento(c, filialLancamento, controle, autor.filial, autor.login, texto, autor.agora);
}

void gravaFreteNoConfirma(db::Connection &c, const QCborMap &extra, const QString &filialLancamento, const QString &controle,
                          const QString &remetente, const AutorDoFrete &autor)
{
    // A key absent from the map gives an undefined value, which turns into an empty string here
    // and an empty array below, so a confirm without freight data writes nothing.
    const QString filialColeta = extra.value(QLatin1String(cdf::TaxaDeColetaFilial)).toString().trimmed();
    const QString controleColeta = extra.value(QLatin1String(cdf::TaxaDeColetaControle)).toString().trimmed();
    // Both halves are needed to name a pickup; with just one present the link is skipped without
    // an error.
    if (!filialColeta.isEmpty() && !controleColeta.isEmpty())
        vinculaTaxaDeColeta(c, filialColeta, controleColeta, filialLancamento, controle, remetente);
    // The lines are written in array order. A text that is refused throws, so the ones after it
    // are not reached.
    for (const QCborValue &v : extra.value(QLatin1String(cdf::Historico)).toArray())
        gravaHistoricoDoFrete(c, filialLancamento, controle, v.toString(), autor);
}

} // namespace cv::invoices::server

namespace {

// (FilialLancamento, Controle, texto): one freight history row of a stored bill, dated by the
// server's clock and signed with the session's login and branch.
QVariant gravaHistoricoDoConhecimento(appserver::CallContext &ctx, appserver::CallArgs &args)
{
    const appserver::UserIdentity &u = ctx.session().user();
    invoices::server::gravaHistoricoDoFrete(ctx.db(), args.value(0).toString(), args.value(1).toString(), args.value(2).toString(),
                                            {u.login, u.branch, ctx.clock().now()});
    // A refusal travels as an exception, so a returned value means the row was written.
    return true;
}

void registraFreteDoLancamento(appserver::Server &server, appserver::DbService *)
{
    server.methods().add(QLatin1String(remote::identity::Operacional.progId),
                         QLatin1String(invoices::server::MetodoGravaHistoricoDoConhecimento),
                         appserver::MethodRight::menu({QStringLiteral("Form_NotaFiscalCadastro")}), gravaHistoricoDoConhecimento);
}

} // namespace

CV_SERVER_MODULE(invoices_frete, registraFreteDoLancamento)
