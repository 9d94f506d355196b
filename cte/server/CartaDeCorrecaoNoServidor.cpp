#include "cte/server/CartaDeCorrecaoNoServidor.h"

#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/Clock.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "invoices/server/HistoricoDoConhecimento.h"
#include "platform/remote/ServerIdentities.h"

namespace cv::cte::server {

namespace {

data::Params chaveDaCarta(const QString &filialLancamento, const QString &controle)
{
    return {data::Param{QStringLiteral("FilialLancamento"), filialLancamento.trimmed()},
            data::Param{QStringLiteral("Controle"), controle.trimmed()}};
}

// The bill held for the call's transaction, so its lines go in together.
void travaConhecimentoDaCarta(db::Connection &c, const QString &filialLancamento, const QString &controle)
{
    if (db::lockRow(c, QStringLiteral("CONHECIMENTO"), chaveDaCarta(filialLancamento, controle)) == 0)
        throw data::RemoteError(QStringLiteral("not-found"), QString::fromUtf8("Conhecimento de Transporte não Cadastrado..."));
}

} // namespace

void gravaHistoricoDoCnh(db::Connection &c, const QString &filialLancamento, const QString &controle, const QString &texto,
                         const AutorDaCarta &autor)
{
    travaConhecimentoDaCarta(c, filialLancamento, controle);
    invoices::server::RegistraHistoricoDoConhecimento(c, filialLancamento, controle, autor.filial, autor.login, texto, autor.agora);
}

void gravaCartaDeCorrecao(db::Connection &c, const QString &filialLancamento, const QString &controle,
                          const QList<CorrecaoDaCarta> &correcoes, const AutorDaCarta &autor)
{
    const ContagemDaCarta contagem = contagemDaCarta(correcoes.size());
    if (contagem != ContagemDaCarta::Permitida)
        throw data::RemoteError(QStringLiteral("input"), avisoDaContagem(contagem));
    for (const CorrecaoDaCarta &k : correcoes) {
        if (!campoDaCarta(k.codigo))
            throw data::RemoteError(QStringLiteral("input"), QString::fromUtf8("Campo da Carta de Correção desconhecido: %1").arg(k.codigo));
        if (k.texto.trimmed().isEmpty())
            throw data::RemoteError(QStringLiteral("input"),
                                    QString::fromUtf8("Campo da Carta de Correção sem descrição: ") + codigoDaCarta(k.codigo));
    }
    travaConhecimentoDaCarta(c, filialLancamento, controle);
    for (const CorrecaoDaCarta &k : correcoes)
        invoices::server::RegistraHistoricoDoConhecimento(c, filialLancamento, controle, autor.filial, autor.login,
                                                          historicoDaCorrecao(*campoDaCarta(k.codigo), k.texto, autor.login,
                                                                              autor.agora),
                                                          autor.agora);
}

} // namespace cv::cte::server

namespace {

using namespace cv;

// CnhHistorico(FilialLancamento, Controle, text, "", "", "SIM"): the text as one line of the
// bill's history. CnhHistorico(FilialLancamento, Controle, packet of (Codigo, Texto)): the
// paper letter's corrections, worded here with the server's clock. Either way the line's user
// is the session's login, never one the workstation sends; the fourth to sixth texts of the
// first form are not read. Answers true; a refusal travels as an error with its message.
QVariant cnhHistorico(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const appserver::UserIdentity u = ctx.session().user();
    const cte::server::AutorDaCarta autor{u.login.trimmed(), u.branch.trimmed(), ctx.clock().now()};
    const QVariant texto = a.value(2);
    if (texto.metaType() == QMetaType::fromType<data::DataPacket>())
        cte::server::gravaCartaDeCorrecao(ctx.db(), a.text(0), a.text(1), cte::correcoesDoPacote(texto.value<data::DataPacket>()),
                                          autor);
    else
        cte::server::gravaHistoricoDoCnh(ctx.db(), a.text(0), a.text(1), texto.toString(), autor);
    return true;
}

void registraCartaDeCorrecao(appserver::Server &server, appserver::DbService *)
{
    using appserver::MethodRight;
    const QString operacional = QLatin1String(remote::identity::Operacional.progId);
    // the letter is opened from the customer-service screen
    server.methods().add(operacional, QStringLiteral("CnhHistorico"),
                         MethodRight::menu({QStringLiteral("Form_CartaCorrecao"), QStringLiteral("Form_SAC")}), cnhHistorico);
}

} // namespace

CV_SERVER_MODULE(cte_carta_correcao, registraCartaDeCorrecao)
