#include "loads/docks/ServidorDocas.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "platform/remote/ServerIdentities.h"

#include <algorithm>

namespace cv::loads::docas {

namespace {

using data::Param;
using data::Params;

Param pc(const char *nome, const QVariant &v) { return Param{QLatin1String(nome), v}; }
Param pd(const char *nome, const QDateTime &v) { return Param{QLatin1String(nome), v, data::FieldType::DateTime}; }
[[noreturn]] void recusa(const QString &mensagem) { throw data::RemoteError(QStringLiteral("denied"), mensagem); }

constexpr auto DocaDaFilial = "Select Doca from Doca where Filial=:Filial and Doca=:Doca";
constexpr auto HorariosNoPeriodo =
    "Select Count(*) from Agenda where Filial=:Filial and Doca=:Doca and Data>=:Inicio and Data<:Fim";
constexpr auto InsereHorario = "Insert into Agenda (Chave, Filial, Doca, Data, Hora, Disponivel) values (:Chave, :Filial, :Doca, "
                               ":Data, :Hora, 'SIM')";
constexpr auto InsereLote = "Insert into PRODUTOESTOQUELOTE (Filial, CodigoDoProduto, Lote) values (:Filial, '', :Lote)";

QTime hora(const QVariant &v)
{
    if (v.typeId() == QMetaType::QTime)
        return v.toTime();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().time();
    return QTime::fromString(v.toString().trimmed().left(5), QStringLiteral("hh:mm"));
}
QDate dia(const QVariant &v) { return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate(); }
// "S"/"s", "SIM" or a true flag, as the dialog's check boxes travel
bool marcado(const QVariant &v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    const QString t = v.toString().trimmed().toUpper();
    return t == QLatin1String("S") || t == QLatin1String("SIM") || t == QLatin1String("TRUE") || t == QLatin1String("1");
}
// The docks as the dialog joins them ("1,2") or as a list.
QList<int> docasDe(const QVariant &v)
{
    const QStringList partes =
        v.typeId() == QMetaType::QStringList || v.typeId() == QMetaType::QVariantList ? v.toStringList() : v.toString().split(u',');
    QList<int> out;
    for (const QString &p : partes) {
        if (p.trimmed().isEmpty())
            continue;
        bool ok = false;
        const int d = p.trimmed().toInt(&ok);
        if (!ok)
            recusa(QString::fromUtf8("Doca inválida: %1").arg(p.trimmed()));
        out.append(d);
    }
    return out;
}

// CriarAgendaDeDocas(docks, start date, end date, start hour, end hour, interval, pause, pause
// start, pause end, Saturdays, Sundays): the number of slots created. The dialog's own check of
// existing slots may be stale by the time the user confirms, so the whole request is checked again
// here under the docks' row locks: two creations for one dock queue instead of both passing.
QVariant criarAgendaDeDocas(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    PedidoDeAgenda p;
    p.docas = docasDe(a.value(0));
    p.dataInicial = dia(a.value(1));
    p.dataFinal = dia(a.value(2));
    p.horaInicial = hora(a.value(3));
    p.horaFinal = hora(a.value(4));
    p.intervalo = int(a.integer(5));
    p.pausa = marcado(a.value(6));
    p.pausaInicial = hora(a.value(7));
    p.pausaFinal = hora(a.value(8));
    p.sabados = marcado(a.value(9));
    p.domingos = marcado(a.value(10));
    return criaAgendaDeDocas(ctx.db(), appserver::providerWriter(ctx).branch, p);
}

// ReservaLotesDeEtiqueta(quantity): the reserved numbers in order, one row each (field Lote).
QVariant reservaLotesDeEtiquetaMetodo(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    data::DataPacket p;
    p.fields << data::FieldDef{QStringLiteral("Lote"), data::FieldType::String, DigitosDoLote};
    for (const QString &lote : reservaLotesDeEtiqueta(ctx.db(), appserver::providerWriter(ctx).branch, int(a.integer(0))))
        p.rows << data::Row{lote};
    return QVariant::fromValue(p);
}

} // namespace

int criaAgendaDeDocas(db::Connection &c, const QString &filial, const PedidoDeAgenda &p)
{
    if (const QString erro = erroDoPedido(p); !erro.isEmpty())
        recusa(erro);
    const QString f = filial.trimmed();
    const QDateTime inicio(p.dataInicial, QTime(0, 0)), fim(p.dataFinal.addDays(1), QTime(0, 0));
    // locked in ascending order, so two requests over the same docks never wait on each other
    QList<int> docas = p.docas;
    std::sort(docas.begin(), docas.end());
    docas.erase(std::unique(docas.begin(), docas.end()), docas.end());
    for (int d : docas) {
        if (c.scalar(QLatin1String(DocaDaFilial), {pc("Filial", f), pc("Doca", d)}).isNull())
            recusa(QString::fromUtf8("A doca %1 não pertence à filial %2").arg(d).arg(f));
        db::lockRow(c, QStringLiteral("Doca"), {pc("Filial", f), pc("Doca", d)});
    }
    for (int d : docas)
        if (c.scalar(QLatin1String(HorariosNoPeriodo), {pc("Filial", f), pc("Doca", d), pd("Inicio", inicio), pd("Fim", fim)}).toInt() > 0)
            recusa(QString::fromUtf8(MensagemAgendaExistente));
    const QList<HorarioDeDoca> horarios = horariosDaAgenda(p);
    for (const HorarioDeDoca &h : horarios)
        c.exec(QLatin1String(InsereHorario), {pc("Chave", db::nextNumber(c, QLatin1String(ContadorDaAgenda))), pc("Filial", f),
                                              pc("Doca", h.doca), pd("Data", h.data), pc("Hora", h.hora)});
    return int(horarios.size());
}

QStringList reservaLotesDeEtiqueta(db::Connection &c, const QString &filial, int quantidade)
{
    const QString f = filial.trimmed();
    if (f.isEmpty())
        recusa(QString::fromUtf8("A sessão não tem filial"));
    // the batches a product already holds (an entry invoice's own numbers) are passed over
    const db::NumberedColumn onde{QStringLiteral("PRODUTOESTOQUELOTE"), QStringLiteral("Lote"), DigitosDoLote, {pc("Filial", f)}};
    const QString contador = QStringLiteral("ProdutoEstoqueLote.") + f;
    QStringList lotes;
    for (int i = 0; i < std::min(quantidade, MaximoDeEtiquetas); ++i) {
        const QString lote = numeroDoLote(db::nextFreeNumber(c, contador, onde));
        if (lote.size() > DigitosDoLote)
            recusa(QString::fromUtf8("Os números de lote da filial %1 se esgotaram").arg(f));
        c.exec(QLatin1String(InsereLote), {pc("Filial", f), pc("Lote", lote)});
        lotes.append(lote);
    }
    return lotes;
}

void registraServidorDocas(appserver::Server &server, appserver::DbService *)
{
    using appserver::MethodRight;
    const QString logistica = QLatin1String(remote::identity::Logistica.progId);
    server.methods().add(logistica, QStringLiteral("CriarAgendaDeDocas"), MethodRight::menu({QLatin1String(TelaDaAgenda)}),
                         criarAgendaDeDocas);
    server.methods().add(logistica, QStringLiteral("ReservaLotesDeEtiqueta"), MethodRight::menu({QLatin1String(TelaDasEtiquetas)}),
                         reservaLotesDeEtiquetaMetodo);
}

} // namespace cv::loads::docas
