// The dock booking of entry invoices on the logistics identity, and the demo's warehouse settings.

#include "warehouse/server/NotasDeEntrada.h"

#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/Clock.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "warehouse/RegrasDoArmazem.h"
#include "warehouse/entry/ImportacaoDeNotas.h"
#include "warehouse/server/ComumDoServidor.h"

#include <QMap>
#include <QHash>

namespace cv::warehouse::server {

using namespace detail;
using data::FieldType;
using data::Param;
using data::RemoteError;

namespace {

// The schedules' numbers: one counter, as the slots carry the number without a branch.
constexpr auto ContadorDoAgendamento = "Agendamento";

Param quando(const char *nome, const QDateTime &v) { return Param{QString::fromLatin1(nome), v, FieldType::DateTime}; }
Param inteiro(const char *nome, qint64 v) { return Param{QString::fromLatin1(nome), v, FieldType::Integer}; }
// A refusal carries its reason and an empty number. It is returned, not thrown, so
// AgendaNotasFiscaisDeEntrada can be called directly and the remote wrapper alone decides how a
// refusal reaches the workstation.
RespostaDoArmazem recusaDoAgendamento(const QString &motivo) { return {false, motivo, {}}; }

// Why the invoice may not be booked, its row locked for the rest of the transaction; empty when it may.
QString motivoDaNota(db::Connection &c, const QString &filial, const QString &fornecedor, const QString &controle)
{
    const data::Params k{texto("FilialLancamento", filial), texto("Controle", controle)};
    // The lock comes before the read: supplier, situation and booking are then judged on a row no
    // other session can change before the update that ends the booking. A count of zero means this
    // branch has no such invoice, and ruling that out here is what lets the code below take the
    // first row without testing for an empty result.
    if (db::lockRow(c, QStringLiteral("NotaFiscalDeEntrada"), k) == 0)
        return QStringLiteral("Nota fiscal %1 não encontrada nesta filial").arg(controle);
    const data::DataPacket p = c.query(QStringLiteral("Select NotaFiscal, Remetente, Situacao, CodigoAgendamento From NotaFiscalDeEntrada "
                                                      "where FilialLancamento = :FilialLancamento and Controle = :Controle"),
                                       k);
    const auto &r = p.rows.first();
    const QString numero = r.value(0).toString().trimmed();
    // The column is trimmed because the caller passes the supplier already trimmed; padding on
    // either side alone would make equal codes differ.
    if (r.value(1).toString().trimmed() != fornecedor)
        return QStringLiteral("A nota fiscal %1 não é do fornecedor %2").arg(numero, fornecedor);
    if (r.value(2).toString().trimmed() != QLatin1String(AguardandoRomaneio))
        return QStringLiteral("A nota fiscal %1 não está mais aguardando romaneio").arg(numero);
    // Null is the mark of an unbooked invoice. The booking fills this column, so a second request
    // for the same invoice stops here.
    if (!r.value(3).isNull())
        return QStringLiteral("A nota fiscal %1 já está agendada").arg(numero);
    return {};
}

// The slot of `filial` at `horario` for the supplier: one it already holds, else the first free
// one. Every slot of that time is locked before it is read again, so a session that booked one
// meanwhile is seen. Negative: -1 no slot at that time, -2 none left for the supplier.
qint64 horarioDaDoca(db::Connection &c, const QString &filial, const QString &fornecedor, const QDateTime &horario)
{
    const data::Params k{texto("F", filial), quando("D", horario)};
    // This first read only finds which slots to lock. Its order by Chave matters: two sessions
    // after the same time lock the rows in the same sequence and so wait for each other instead of
    // deadlocking.
    const data::DataPacket chaves = c.query(QStringLiteral("Select Chave From Agenda where Filial = :F and Data = :D order by Chave"), k);
    if (chaves.rows.isEmpty())
        return -1;
    for (const auto &r : chaves.rows)
        db::lockRow(c, QStringLiteral("Agenda"), {inteiro("Chave", r.value(0).toLongLong())});
    const data::DataPacket agora = c.query(
        QStringLiteral("Select Chave, Disponivel, Fornecedor From Agenda where Filial = :F and Data = :D order by Chave"), k);
    // Starts at -2, so the loop's end returns "none left" unless a free slot replaces it. A slot
    // the supplier already holds wins even when a free one comes first: with slot 10 free and slot
    // 11 held by this supplier, livre becomes 10 but the next row returns 11. The supplier must
    // not be blank, since a blank one would match a slot with no supplier;
    // AgendaNotasFiscaisDeEntrada refuses that earlier.
    qint64 livre = -2;
    for (const auto &r : agora.rows) {
        if (r.value(2).toString().trimmed() == fornecedor)
            return r.value(0).toLongLong();
        // The test on livre keeps the first free slot, the one with the lowest Chave; later free
        // ones no longer replace it.
        if (livre < 0 && r.value(1).toString().trimmed() == u"SIM")
            livre = r.value(0).toLongLong();
    }
    return livre;
}

QVariant agendaNotasFiscaisDeEntrada(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // (supplier, then FilialLancamento, ControleNotaFiscal and AgendadoPara of each marked row)
    QList<NotaAAgendar> notas;
    // Argument 0 is the supplier, and the invoices follow in threes. With 7 arguments i takes 1
    // and 4 and gives two invoices; with only the supplier the list stays empty and the booking is
    // refused. A group of fewer than three at the end is not read.
    for (qsizetype i = 1; i + 2 < a.size(); i += 3)
        notas.append({a.text(i), a.text(i + 1), a.value(i + 2).toDateTime()});
    // Branch, login and time come from the session and the server's clock, not from the arguments.
    // The branch sent with each row is only compared with the session's.
    const RespostaDoArmazem r = AgendaNotasFiscaisDeEntrada(ctx.db(), filialDaSessao(ctx), ctx.session().user().login, a.text(0), notas,
                                                            ctx.clock().now());
    // A refusal becomes a remote error carrying the reason, so the workstation gets either a
    // schedule number or the text to show.
    if (!r.feito)
        throw RemoteError(QStringLiteral("denied"), r.motivo);
    return r.numero.toLongLong();
}

} // namespace

// A missing row, a null and a blank value all give `padrao`, so a caller cannot tell an unset
// configuration from an empty one.
QString configuracaoDaFilial(db::Connection &c, const QString &filial, const QString &configuracao, const QString &padrao)
{
    const QString v = c.scalar(QStringLiteral("Select Valor From LOGISTICACONFIGURACAO where Filial = :F and Usuario = '' and Configuracao = :C"),
                               {texto("F", filial.trimmed()), texto("C", configuracao)})
                          .toString()
                          .trimmed();
    return v.isEmpty() ? padrao : v;
}

// Works in two phases. First it checks and locks the invoices, then finds and locks a slot for
// each distinct time; only then does it draw the number and write. Every refusal therefore returns
// before the first write. The locks protect the writes only while checks and updates share one
// transaction, which this function does not open itself.
RespostaDoArmazem AgendaNotasFiscaisDeEntrada(db::Connection &c, const QString &filial, const QString &usuario, const QString &fornecedor,
                                              const QList<NotaAAgendar> &notas, const QDateTime &agora)
{
    const QString f = filial.trimmed(), forn = fornecedor.trimmed();
    // the workstation wrote an empty schedule then
    if (notas.isEmpty())
        return recusaDoAgendamento(QStringLiteral("Nenhuma nota fiscal foi marcada para agendar"));
    if (forn.isEmpty())
        return recusaDoAgendamento(QStringLiteral("Escolha o fornecedor das notas fiscais"));
    QList<NotaAAgendar> marcadas;
    // Maps each invoice already seen to its time. The same invoice sent twice for 08:00 is kept
    // once; sent for 08:00 and again for 09:00 it refuses the whole booking.
    QHash<QString, QDateTime> vistas;
    for (const NotaAAgendar &n : notas) {
        const QString controle = n.controle.trimmed();
        if (n.filial.trimmed() != f)
            return recusaDoAgendamento(QStringLiteral("A nota fiscal %1 não é da filial do usuário").arg(controle));
        if (!n.agendadoPara.isValid())
            return recusaDoAgendamento(QStringLiteral("Escolha o horário da nota fiscal %1").arg(controle));
        // one invoice goes to one slot; the same row sent twice is booked once
        if (const auto v = vistas.constFind(controle); v != vistas.constEnd()) {
            if (*v != n.agendadoPara)
                return recusaDoAgendamento(QStringLiteral("A nota fiscal %1 foi marcada com dois horários").arg(controle));
            continue;
        }
        vistas.insert(controle, n.agendadoPara);
        if (const QString motivo = motivoDaNota(c, f, forn, controle); !motivo.isEmpty())
            return recusaDoAgendamento(motivo);
        marcadas.append({f, controle, n.agendadoPara});
    }
    // rows naming one time share its slot; the times in order, so two sessions lock alike
    QMap<QDateTime, qint64> chaves;
    // The map holds one entry for each time, so three invoices at 08:00 and one at 09:00 take two
    // slots. The 0 is a placeholder until the search below sets the slot's key.
    for (const NotaAAgendar &n : marcadas)
        chaves.insert(n.agendadoPara, 0);
    for (auto it = chaves.begin(); it != chaves.end(); ++it) {
        const qint64 chave = horarioDaDoca(c, f, forn, it.key());
        // -1 must be tested before the general negative case, as both are below zero and have
        // different messages.
        if (chave == -1)
            return recusaDoAgendamento(QStringLiteral("Não há horário de doca em %1").arg(textoDoHorario(it.key())));
        if (chave < 0)
            return recusaDoAgendamento(QStringLiteral("O horário %1 já foi reservado para outro fornecedor").arg(textoDoHorario(it.key())));
        it.value() = chave;
    }
    // Drawn after the last check, so a refused booking does not use up a number.
    const qint64 numero = db::nextNumber(c, QLatin1String(ContadorDoAgendamento));
    // The schedule's branch is a configuration of the invoices' branch and may differ from it;
    // FilialDoAgendamentoPadrao serves when none is set. DataHora is the moment of booking, while
    // the dock times stay in Agenda. The login is cut to 30 characters.
    c.exec(QStringLiteral("Insert into Agendamento (Filial, CodigoAgendamento, Fornecedor, DataHora, Usuario) values (:F, :N, :Forn, :D, :U)"),
           {texto("F", configuracaoDaFilial(c, f, QLatin1String(ConfiguracaoFilialDoAgendamento), QLatin1String(FilialDoAgendamentoPadrao))),
            inteiro("N", numero), texto("Forn", forn), quando("D", agora), texto("U", usuario.trimmed().left(30))});
    // Iterating a QMap this way yields its values, here the slots' keys, so each slot is updated
    // once however many invoices share it.
    for (const qint64 chave : chaves)
        c.exec(QStringLiteral("Update Agenda set CodigoAgendamento = :N, Fornecedor = :Forn, Disponivel = 'NAO' where Chave = :K"),
               {inteiro("N", numero), texto("Forn", forn), inteiro("K", chave)});
    // The invoice's CodigoAgendamento receives the key of its slot, not the schedule's number; the
    // number is reached through the Agenda row. The lookup always succeeds, since the map was
    // built from these same times.
    for (const NotaAAgendar &n : marcadas)
        c.exec(QStringLiteral("Update NotaFiscalDeEntrada set CodigoAgendamento = :K where FilialLancamento = :F and Controle = :C"),
               {inteiro("K", chaves.value(n.agendadoPara)), texto("F", f), texto("C", n.controle)});
    return {true, {}, QString::number(numero)};
}

void registraAgendamentoDeNotas(appserver::Server &server)
{
    server.methods().add(kLogistica, QStringLiteral("AgendaNotasFiscaisDeEntrada"),
                         appserver::MethodRight::menu({QString::fromLatin1(FormAgendamentoNotaFiscal)}), agendaNotasFiscaisDeEntrada);
}

// Opens no transaction and makes no demo check of its own, unlike the seeding of the auxiliary
// registers. With the first row, schedules for branch 01 are stored under branch 01 by
// configuration and do not use the default.
void semeiaConfiguracoesDaDemo(db::Connection &c)
{
    const QString filial = QStringLiteral("01");
    semeia(c, "LOGISTICACONFIGURACAO", {QStringLiteral("Filial"), QStringLiteral("Usuario"), QStringLiteral("Configuracao")},
           {QStringLiteral("Filial"), QStringLiteral("Usuario"), QStringLiteral("Configuracao"), QStringLiteral("Valor")},
           {filial, QString(), QLatin1String(ConfiguracaoFilialDoAgendamento), filial});
    // the shipper whose invoices branch 14 prints on its pre-printed form
    semeia(c, "LOGISTICACONFIGURACAO", {QStringLiteral("Filial"), QStringLiteral("Usuario"), QStringLiteral("Configuracao")},
           {QStringLiteral("Filial"), QStringLiteral("Usuario"), QStringLiteral("Configuracao"), QStringLiteral("Valor")},
           {QStringLiteral("14"), QString(), QStringLiteral("REMETENTE DO FORMULARIO"), QStringLiteral("33.445.566/0001-86")});
    // the depositor whose shipper's file the import reads
    semeia(c, "LOGISTICACONFIGURACAO", {QStringLiteral("Filial"), QStringLiteral("Usuario"), QStringLiteral("Configuracao")},
           {QStringLiteral("Filial"), QStringLiteral("Usuario"), QStringLiteral("Configuracao"), QStringLiteral("Valor")},
           {filial, QString(), QLatin1String(ConfiguracaoClienteDaImportacao), QStringLiteral("61.234.567/0001-17")});
    semeiaCorreioDaNotaDaDemo(c);
}

} // namespace cv::warehouse::server
