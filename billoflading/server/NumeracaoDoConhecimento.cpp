/*
 * Numbers paper bills of lading and their fiscal seals from rows of the Numeracao table, and
 * publishes the work as remote methods of the server. A proposal reads the counter and stores
 * nothing; storing a number locks the bill first, then the counter of its series, then the one for
 * seals, and that order should be kept so that two sessions do not block each other. A bill goes
 * from waiting, to waiting with a stored number, to printed, and the confirmation accepts just the
 * second of these states. The functions at the end turn call arguments and session data into those
 * calls, and the last one registers them and seeds their menu.
 */
#include "billoflading/server/NumeracaoDoConhecimento.h"
#include "billoflading/server/MinutasDoConhecimento.h"
#include "billoflading/server/ServidorPorNumero.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/Clock.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "invoices/server/FilaDoFaturamento.h"
#include "invoices/server/HistoricoDoConhecimento.h"
#include "platform/data/Provider.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

namespace cv::billoflading::server {

namespace {

using data::FieldType;
using data::Param;
using data::Params;
using data::RemoteError;

// Compared with the stored state after trimming, and bound as :Aguardando in the search for the
// highest number, so both uses must keep the same text.
constexpr auto AguardandoImpressao = "AGUARDANDO IMPRESSAO";

// A series counts only the bills entered since its counter's starting date; a bill with no entry
// date counts too, so that a number it holds is never given again.
#define CV_NA_ERA "and (DataDeCadastro>=:Inicio or DataDeCadastro is null) "

// Only 8-digit numbers count: a bill still waiting carries its 12-digit control as a placeholder.
constexpr auto MaiorNumeroImpresso =
    "Select Max(Conhecimento) From CONHECIMENTO where FilialOrigem=:FilialOrigem and SerieDoConhecimento=:SerieDoConhecimento "
    "and LENGTH(TRIM(Conhecimento))=8 and (SituacaoDaImpressaoDoCtrc<>:Aguardando or NumeradoNaImpressao='SIM') " CV_NA_ERA;
// Seals are stored padded to 10 digits, so the highest text is also the highest number:
// "0000000099" sorts below "0000000100".
constexpr auto MaiorSelo = "Select Max(SeloFiscal) From CONHECIMENTO where FilialLancamento=:FilialLancamento";
constexpr auto UltimoDoContador = "Select Ultimo From Numeracao where Nome=:Nome";
constexpr auto InicioDoContador = "Select InicioDaNumeracao From Numeracao where Nome=:Nome";
// The callers read these columns by position, 0 to 4; a new column belongs at the end.
constexpr auto CtrcParaNumerar =
    "Select FilialOrigem, SerieDoConhecimento, Conhecimento, SituacaoDaImpressaoDoCtrc, NumeradoNaImpressao From CONHECIMENTO "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";
// The bill being numbered is left out of the count, so finding the number on that same bill is no
// clash.
constexpr auto NumeroUsadoPorOutro =
    "Select count(*) From CONHECIMENTO where FilialOrigem=:FilialOrigem and SerieDoConhecimento=:SerieDoConhecimento "
    "and Conhecimento=:Conhecimento and not (FilialLancamento=:FilialLancamento and Controle=:Controle) " CV_NA_ERA;
// Counts every holder, for the searches that look for a free number before any bill is chosen.
constexpr auto NumeroUsado =
    "Select count(*) From CONHECIMENTO where FilialOrigem=:FilialOrigem and SerieDoConhecimento=:SerieDoConhecimento "
    "and Conhecimento=:Conhecimento " CV_NA_ERA;
#undef CV_NA_ERA
// The number and the 'SIM' mark go in together while the state stays waiting. That pair is how a
// later call recognises a print that failed after numbering.
constexpr auto GravaNumero =
    "Update CONHECIMENTO set Conhecimento=:Conhecimento, NumeradoNaImpressao='SIM' "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";
constexpr auto GravaSelo = "Update CONHECIMENTO set SeloFiscal=:SeloFiscal where FilialLancamento=:FilialLancamento and Controle=:Controle";
constexpr auto GravaEmissao =
    "Update CONHECIMENTO set DataDeEmissao=:DataDeEmissao where FilialLancamento=:FilialLancamento and Controle=:Controle";
// One bound date fills both columns, so entry and emission end up equal.
constexpr auto GravaEmissaoECadastro =
    "Update CONHECIMENTO set DataDeCadastro=:DataDeEmissao, DataDeEmissao=:DataDeEmissao "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";
constexpr auto MarcaImpresso =
    "Update CONHECIMENTO set SituacaoDaImpressaoDoCtrc='DOCUMENTO IMPRESSO' "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";

Param texto(const char *nome, const QString &v) { return Param{QLatin1String(nome), v, FieldType::String}; }
QString sqlNum(const char *t) { return QString::fromUtf8(t); }

// The branch is trimmed so that "01" and "01 " reach the same counter row, "ConhecimentoSelo.01".
QString contadorDoSelo(const QString &filial) { return QStringLiteral("ConhecimentoSelo.%1").arg(filial.trimmed()); }

// Reads a stored number whatever its padding: "00000123" gives 123. The null that Max returns when
// no row matches, a text that is not a number and a negative all give 0, so the next number is
// then 1.
qint64 numeroOuZero(const QVariant &v)
{
    bool ok = false;
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    return ok && n > 0 ? n : 0;
}

// The counter's last number, or the highest stored when it was never used (or set back to 0).
qint64 ultimoDado(db::Connection &c, const QString &contador, const QString &sqlDoMaior, const Params &params)
{
    const qint64 ultimo = c.scalar(sqlNum(UltimoDoContador), {texto("Nome", contador)}).toLongLong();
    // A counter above 0 wins even when a higher number is stored: with the counter at 120 and 150
    // on a bill, the answer is 120. Nothing is locked or written here, so the answer may be out of
    // date by the time it is used.
    return ultimo > 0 ? ultimo : numeroOuZero(c.scalar(sqlDoMaior, params));
}

// The numbering of the series started at the counter's date, 1 January 2013 unless the
// installation set another.
QDateTime inicioDaNumeracao(db::Connection &c, const QString &contador)
{
    const QDateTime inicio = c.scalar(sqlNum(InicioDoContador), {texto("Nome", contador)}).toDateTime();
    // A null or missing date converts to an invalid QDateTime, which selects the default.
    return inicio.isValid() ? inicio : QDateTime(QDate(2013, 1, 1), QTime(0, 0));
}

// Branch "01" and series "UNI" give "ConhecimentoImpresso.01.UNI". The same name finds both the
// last number and the starting date, so each series of each branch has its own era.
QString contadorDoNumero(const QString &filial, const QString &serie)
{
    return QStringLiteral("ConhecimentoImpresso.%1.%2").arg(filial.trimmed(), serie.trimmed());
}

// Binds the three parameters shared by the queries that filter on the era; callers append what
// their own query needs besides. Each call reads the starting date again, so the loops below build
// the list once and reuse it.
Params daSerie(db::Connection &c, const QString &filial, const QString &serie)
{
    return {texto("FilialOrigem", filial.trimmed()), texto("SerieDoConhecimento", serie.trimmed()),
            Param{QStringLiteral("Inicio"), inicioDaNumeracao(c, contadorDoNumero(filial, serie)), FieldType::DateTime}};
}

// Adds :Aguardando, which the query for the highest number names and the queries for a number in
// use do not.
Params doMaiorNumero(db::Connection &c, const QString &filial, const QString &serie)
{
    return daSerie(c, filial, serie) + Params{texto("Aguardando", QLatin1String(AguardandoImpressao))};
}

// Takes the counter's row lock (seeding it from the stored numbers when new or at 0) and answers
// its last number.
qint64 travaContador(db::Connection &c, const QString &contador, const QString &sqlDoMaior, const Params &params)
{
    // A row that does not exist cannot be locked, so it is created first. When two sessions arrive
    // together for a new series, the conflict clause lets both go on to the same row.
    c.exec(QStringLiteral("INSERT INTO Numeracao (Nome, Ultimo) VALUES (:Nome, 0) ON CONFLICT (Nome) DO NOTHING"), {texto("Nome", contador)});
    db::lockRow(c, QStringLiteral("Numeracao"), {texto("Nome", contador)});
    // Read after the lock, so that a number stored by a session that held the row before is seen.
    const qint64 gravado = c.scalar(sqlNum(UltimoDoContador), {texto("Nome", contador)}).toLongLong();
    if (gravado > 0)
        return gravado;
    // First use: with "00000457" as the highest stored, 457 is saved and returned, and the caller
    // goes on from 458. With no number stored, 0 is saved and the next call searches again.
    const qint64 ultimo = numeroOuZero(c.scalar(sqlDoMaior, params));
    db::setLastNumber(c, contador, ultimo);
    return ultimo;
}

// The width is a minimum: 42 at width 8 gives "00000042", while a longer number keeps all its
// digits.
QString comZeros(qint64 n, int largura) { return QStringLiteral("%1").arg(n, largura, 10, QLatin1Char('0')); }

// The column is compared as text, so the number is padded to 8 digits exactly as it is stored;
// "121" would not match "00000121".
bool numeroUsado(db::Connection &c, const Params &serie, qint64 numero)
{
    return c.scalar(sqlNum(NumeroUsado), serie + Params{texto("Conhecimento", comZeros(numero, 8))}).toLongLong() > 0;
}

// A typed number as the screen normalises it; 0 when it is none.
qint64 numeroDigitado(const QString &t, int largura)
{
    const QString s = t.trimmed();
    if (s.isEmpty() || s.size() > largura)
        return 0;
    for (QChar ch : s)
        if (!ch.isDigit())
            return 0;
    // The length check has already limited the text to the width, 10 digits at most here, so the
    // conversion cannot overflow 64 bits.
    return s.toLongLong();
}

} // namespace

// Works out a proposal without a lock, so two workstations asking together can see the same
// number; the check made when it is stored decides between them.
QString proximoNumeroDeCnh(db::Connection &c, const QString &filial, const QString &serie)
{
    qint64 n = ultimoDado(c, contadorDoNumero(filial, serie), sqlNum(MaiorNumeroImpresso), doMaiorNumero(c, filial, serie)) + 1;
    // a number typed at the entry may lie ahead of the counter
    const Params daSerieNaEra = daSerie(c, filial, serie);
    // With the counter at 120 and both 121 and 122 already on bills, the proposal is "00000123".
    // Each step costs one query.
    while (numeroUsado(c, daSerieNaEra, n))
        ++n;
    return comZeros(n, 8);
}

// Takes the number after the branch's counter, or after its highest stored seal when the counter
// is at 0: 41 gives "0000000042".
QString proximoSeloFiscal(db::Connection &c, const QString &filial)
{
    return comZeros(ultimoDado(c, contadorDoSelo(filial), sqlNum(MaiorSelo), {texto("FilialLancamento", filial.trimmed())}) + 1, 10);
}

// The returned number is dropped because the call is made for the lock, which lasts until the
// caller's transaction ends.
void travaNumeracaoDaSerie(db::Connection &c, const QString &filialOrigem, const QString &serie)
{
    travaContador(c, contadorDoNumero(filialOrigem, serie), sqlNum(MaiorNumeroImpresso), doMaiorNumero(c, filialOrigem, serie));
}

QString tomaProximoNumeroDeCnh(db::Connection &c, const QString &filialOrigem, const QString &serie)
{
    const QString contador = contadorDoNumero(filialOrigem, serie);
    // The lock comes before the search, so another session taking a number of this series waits
    // and then starts from the value saved below.
    qint64 n = travaContador(c, contador, sqlNum(MaiorNumeroImpresso), doMaiorNumero(c, filialOrigem, serie)) + 1;
    const Params daSerieNaEra = daSerie(c, filialOrigem, serie);
    while (numeroUsado(c, daSerieNaEra, n))
        ++n;
    // The counter moves to the number found, past those skipped: from 10, with 11 already held, it
    // goes to 12. A rollback by the caller undoes this too.
    db::setLastNumber(c, contador, n);
    return comZeros(n, 8);
}

// Checks the bill, settles its number, then stores the seal and the date if they were given. A
// refusal is thrown, so the caller's transaction has to be rolled back rather than committed.
QString atualizaNumeroDeCnh(db::Connection &c, const NumeroDoCnh &pedido)
{
    const Params chave{texto("FilialLancamento", pedido.filialLancamento.trimmed()), texto("Controle", pedido.controle.trimmed())};
    // The lock serves two ends: a count of 0 tells that the bill does not exist, and a second
    // workstation printing the same bill waits here until the first is done.
    if (db::lockRow(c, QStringLiteral("CONHECIMENTO"), chave) == 0)
        throw RemoteError(QStringLiteral("not-found"), QString::fromUtf8("Conhecimento de Transporte não Cadastrado..."));
    if (pedido.filialLancamento.trimmed() != pedido.filialDaSessao.trimmed())
        throw RemoteError(QStringLiteral("refused"), QString::fromUtf8("Este Conhecimento não foi lançado nesta Filial!"));
    // Read under the lock, so state and number cannot change before the updates. The row was found
    // just above, which is why the first row is taken without a test.
    const data::DataPacket lido = c.query(sqlNum(CtrcParaNumerar), chave);
    const auto &ctrc = lido.rows.first();
    // The printed number is counted by origin branch, the seal further down by the branch that
    // entered the bill; the two may differ.
    const QString origem = ctrc.value(0).toString().trimmed();
    const QString serie = ctrc.value(1).toString().trimmed();
    if (ctrc.value(3).toString().trimmed() != QLatin1String(AguardandoImpressao))
        throw RemoteError(QStringLiteral("refused"), QString::fromUtf8("Este Conhecimento não está aguardando impressão!"));

    QString numero;
    // On this path the typed number is neither checked nor used and the counter stays where it is;
    // the caller learns the real number from the return value.
    if (ctrc.value(4).toString().trimmed() == QLatin1String("SIM")) {
        // its earlier print failed: the form that comes out carries the number already stored
        numero = ctrc.value(2).toString().trimmed();
    } else {
        const qint64 pedidoN = numeroDigitado(pedido.numero, 8);
        if (pedidoN == 0)
            throw RemoteError(QStringLiteral("refused"), QString::fromUtf8(MensagemNumeroInvalido));
        numero = comZeros(pedidoN, 8);
        const QString contador = contadorDoNumero(origem, serie);
        // The counter is locked before the number is looked up. Otherwise two sessions could both
        // find the same number free and both store it.
        const qint64 ultimo = travaContador(c, contador, sqlNum(MaiorNumeroImpresso), doMaiorNumero(c, origem, serie));
        const Params usado = chave + daSerie(c, origem, serie) + Params{texto("Conhecimento", numero)};
        if (c.scalar(sqlNum(NumeroUsadoPorOutro), usado).toLongLong() > 0)
            throw RemoteError(QStringLiteral("refused"),
                              QString::fromUtf8("O número %1 da série %2 já pertence a outro Conhecimento. Próximo número: %3")
                                  .arg(numero, serie, comZeros(ultimo + 1, 8)));
        c.exec(sqlNum(GravaNumero), chave + Params{texto("Conhecimento", numero)});
        // The counter only moves forward. With it at 120, a typed 50 that is free is stored and
        // the counter stays at 120; a typed 130 moves it to 130, and later proposals start at 131.
        if (pedidoN > ultimo)
            db::setLastNumber(c, contador, pedidoN);
    }

    // Done for a repeated print as well, since the new form may carry another seal. An empty or
    // malformed seal gives 0 and is passed over without an error.
    const qint64 selo = numeroDigitado(pedido.selo, 10);
    if (selo > 0) {
        const QString contador = contadorDoSelo(pedido.filialLancamento);
        const qint64 ultimo = travaContador(c, contador, sqlNum(MaiorSelo), {texto("FilialLancamento", pedido.filialLancamento.trimmed())});
        c.exec(sqlNum(GravaSelo), chave + Params{texto("SeloFiscal", comZeros(selo, 10))});
        // Same rule as for the number: a seal below the last one is stored without taking the
        // counter back.
        if (selo > ultimo)
            db::setLastNumber(c, contador, selo);
    }
    // An invalid date leaves both dates of the bill as they were, even when the entry date was
    // asked for too.
    if (pedido.emissao.isValid())
        c.exec(sqlNum(pedido.tambemCadastro ? GravaEmissaoECadastro : GravaEmissao), chave + Params{Param{QStringLiteral("DataDeEmissao"), pedido.emissao, FieldType::DateTime}});
    return numero;
}

// Locks the bill, checks its state, then marks it, writes the history and hands it to billing, so
// all three stand or fall with the caller's transaction.
void confirmaImpressaoDeCnh(db::Connection &c, const QString &filialLancamento, const QString &controle, const QString &filial,
                            const QString &usuario, const QDateTime &agora)
{
    const Params chave{texto("FilialLancamento", filialLancamento.trimmed()), texto("Controle", controle.trimmed())};
    if (db::lockRow(c, QStringLiteral("CONHECIMENTO"), chave) == 0)
        throw RemoteError(QStringLiteral("not-found"), QString::fromUtf8("Conhecimento de Transporte não Cadastrado..."));
    const auto ctrc = c.query(sqlNum(CtrcParaNumerar), chave).rows.first();
    const QString situacao = ctrc.value(3).toString().trimmed();
    // A confirmation sent twice ends here, before it could add a second history line or queue the
    // bill for billing again.
    if (situacao == QLatin1String("DOCUMENTO IMPRESSO"))
        return;
    // Both conditions are needed: a bill that is waiting but not yet numbered still holds its
    // placeholder, which must not reach the history as a printed number.
    if (situacao != QLatin1String(AguardandoImpressao) || ctrc.value(4).toString().trimmed() != QLatin1String("SIM"))
        throw RemoteError(QStringLiteral("refused"), QString::fromUtf8("Este Conhecimento ainda não foi numerado para impressão!"));
    c.exec(sqlNum(MarcaImpresso), chave);
    invoices::server::RegistraHistoricoDoConhecimento(
        c, filialLancamento, controle, filial, usuario,
        QString::fromUtf8("Conhecimento Impresso nº ") + ctrc.value(2).toString().trimmed(), agora);
    // the paper bill is issued now: it goes to billing with its print
    invoices::server::DisponibilizaParaFaturamento(c, filialLancamento, controle);
}

} // namespace cv::billoflading::server

namespace {

using namespace cv;

// Gives midnight of the day, or an invalid QDateTime when the argument holds no date; callers test
// for that.
QDateTime diaDoArgumento(const QVariant &v)
{
    const QDate d = billoflading::server::dataDoArgumento(v);
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

// Wider than the list for printing, because the method it guards also assembles minutas and makes
// bills from them.
const QStringList &telasDeMinuta()
{
    static const QStringList telas{QStringLiteral("Form_ConhecimentosAguardandoImpressao"), QStringLiteral("Form_NotaFiscalCadastro"),
                                   QStringLiteral("Form_MotagemDeMinuta"), QStringLiteral("Form_MinutaCtrc")};
    return telas;
}

// The values follow the field order of QuemGravaMinuta: branch, user, time.
billoflading::server::QuemGravaMinuta quemGrava(appserver::CallContext &ctx)
{
    const auto u = ctx.session().user();
    return {u.branch, u.login, ctx.clock().now()};
}

// The thirteen-argument form: (row's FilialLancamento, row's Controle, the list's packet, row's
// recipient, chosen recipient by reference, three totals, date, three observation lines, kind).
// Kind "UNI" assembles a minuta of the packet's invoices (only their keys are read from it: the
// totals and parties are the stored ones); "MINUTA" makes the bill of the minuta of the row.
QVariant minutaPorRegimeEspecial(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const QString tipo = a.text(12).trimmed();
    if (tipo == QLatin1String("UNI")) {
        billoflading::server::PedidoDeMinuta p;
        // An argument that holds no packet converts to an empty one, with no columns to find, and
        // so ends in the error below.
        const data::DataPacket pacote = a.value(2).value<data::DataPacket>();
        // The columns are found by name, so the client's list may order them as it likes and carry
        // others.
        const int fl = pacote.indexOf(QStringLiteral("FilialLancamento")), co = pacote.indexOf(QStringLiteral("Controle")),
                  nf = pacote.indexOf(QStringLiteral("NotaFiscal")), se = pacote.indexOf(QStringLiteral("SerieDaNota"));
        if (fl < 0 || co < 0 || nf < 0 || se < 0)
            throw data::RemoteError(QStringLiteral("bad-args"), QStringLiteral("AtualizaCnhRegimeEspecial: lista de notas sem as chaves"));
        for (const data::Row &r : pacote.rows)
            p.notas << billoflading::server::NotaDaMinuta{r.value(fl).toString(), r.value(co).toString(), r.value(nf).toString(),
                                                         r.value(se).toString()};
        // Argument 4 is the recipient chosen on the screen; argument 3, the one on the row, is not
        // read.
        p.cnpjDestinatario = a.text(4);
        p.entrega = billoflading::server::dataDoArgumento(a.value(8));
        p.observacoes = {a.text(9), a.text(10), a.text(11)};
        // The number of the new document is not passed back; the client gets True.
        billoflading::server::geraMinuta(ctx.db(), p, quemGrava(ctx));
        return true;
    }
    if (tipo == QLatin1String("MINUTA")) {
        // The date in argument 8 is the emission date here, while for "UNI" it is the delivery
        // date. Arguments 0 and 1 name the minuta.
        billoflading::server::geraConhecimentoDaMinuta(ctx.db(), a.text(0), a.text(1), billoflading::server::dataDoArgumento(a.value(8)),
                                                       quemGrava(ctx));
        return true;
    }
    throw data::RemoteError(QStringLiteral("bad-args"), QStringLiteral("AtualizaCnhRegimeEspecial: tipo %1 desconhecido").arg(tipo));
}

// ConverteMinutaEmConhecimento(FilialLancamento, Controle): one installation's minuta becomes a
// bill awaiting printing, numbered by its control.
QVariant converteMinuta(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    billoflading::server::converteMinutaEmConhecimento(ctx.db(), a.text(0), a.text(1), quemGrava(ctx));
    return true;
}

const QStringList &telasQueImprimem()
{
    static const QStringList telas{QStringLiteral("Form_ConhecimentosAguardandoImpressao"), QStringLiteral("Form_NotaFiscalCadastro")};
    return telas;
}

// ProximoNumeroDeCnh(branch, series): a proposal only; the number is taken by AtualizaNumeroDeCnh.
QVariant proximoNumeroDeCnh(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // Uses the read connection, since a proposal stores nothing; the methods that store use db().
    return billoflading::server::proximoNumeroDeCnh(ctx.readDb(), a.text(0), a.text(1));
}

QVariant proximoSeloFiscal(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return billoflading::server::proximoSeloFiscal(ctx.readDb(), a.text(0));
}

// AtualizaNumeroDeCnh(number by reference, FilialLancamento, Controle, seal): the number the bill
// holds comes back in the first argument; True when stored. Refusals are errors with the text
// the screen shows; the session's branch decides, not one the client names.
QVariant atualizaNumeroDeCnh(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // The order is that of the fields of NumeroDoCnh, not of the arguments: the number comes first
    // in the call and third here.
    billoflading::server::NumeroDoCnh p{a.text(1), a.text(2), a.text(0), a.text(3), ctx.session().user().branch, {}};
    // a fifth argument: the date an installation sets as entry and emission of the bills it prints
    if (a.size() > 4) {
        // If the date turns out invalid, the flag set next has no effect, because the date is
        // tested before it.
        p.emissao = diaDoArgumento(a.value(4));
        p.tambemCadastro = true;
    }
    // The client must print what comes back here, which on a repeated print may differ from what
    // it sent.
    a.set(0, billoflading::server::atualizaNumeroDeCnh(ctx.db(), p));
    return true;
}

// AtualizaCnhRegimeEspecial(number by reference, FilialLancamento, Controle, emission date): the
// same as AtualizaNumeroDeCnh for a special-regime bill, whose emission date is set too.
QVariant atualizaCnhRegimeEspecial(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // The number of arguments selects the operation: 13 for minutas, 4 for numbering a bill.
    if (a.size() == 13)
        return minutaPorRegimeEspecial(ctx, a);
    if (a.size() != 4)
        throw data::RemoteError(QStringLiteral("bad-args"),
                                QStringLiteral("AtualizaCnhRegimeEspecial: %1 argumentos; esperados 4 ou 13").arg(a.size()));
    // Here the date is required, and a bad one is refused before anything is stored; the fifth
    // argument of AtualizaNumeroDeCnh is simply ignored when invalid.
    const QDateTime emissao = diaDoArgumento(a.value(3));
    if (!emissao.isValid())
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("Data de Emissão inválida"));
    // The seal is left empty, so none is stored, and the entry date keeps its value because the
    // flag stays false.
    billoflading::server::NumeroDoCnh p{a.text(1), a.text(2), a.text(0), {}, ctx.session().user().branch, emissao};
    a.set(0, billoflading::server::atualizaNumeroDeCnh(ctx.db(), p));
    return true;
}

// ConfirmaImpressaoDeCnh(FilialLancamento, Controle): called once the form came out of the printer.
QVariant confirmaImpressaoDeCnh(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const auto u = ctx.session().user();
    billoflading::server::confirmaImpressaoDeCnh(ctx.db(), a.text(0), a.text(1), u.branch, u.login, ctx.clock().now());
    return true;
}

// Proposals are open to any user, while methods that store need a right to one of the screens
// listed. A method name registered here is what clients call, so renaming one breaks them.
void registraNumeracaoDoConhecimento(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const QString operacional = QLatin1String(remote::identity::Operacional.progId);
    server.methods().add(operacional, QStringLiteral("ProximoNumeroDeCnh"), MethodRight::anyUser(), proximoNumeroDeCnh);
    server.methods().add(operacional, QStringLiteral("ProximoSeloFiscal"), MethodRight::anyUser(), proximoSeloFiscal);
    server.methods().add(operacional, QStringLiteral("AtualizaNumeroDeCnh"), MethodRight::menu(telasQueImprimem()), atualizaNumeroDeCnh);
    server.methods().add(operacional, QStringLiteral("AtualizaCnhRegimeEspecial"), MethodRight::menu(telasDeMinuta()),
                         atualizaCnhRegimeEspecial);
    server.methods().add(operacional, QStringLiteral("ConverteMinutaEmConhecimento"),
                         MethodRight::menu({QStringLiteral("Form_MinutaCtrc")}), converteMinuta);
    server.methods().add(operacional, QStringLiteral("ConfirmaImpressaoDeCnh"), MethodRight::menu(telasQueImprimem()),
                         confirmaImpressaoDeCnh);
    // Without a database service the methods are still registered, but there is no menu to seed.
    if (!database)
        return;
    auto c = database->database().acquire();
    db::Transaction tx(*c);
    // The first entry is the group, and the other four carry its code, 1290, in their second
    // field. The screen names must match those in the rights above.
    registers::server::SemeiaMenuOperacional(*c, {
        {"1290", "0000", "Impressão de Conhecimentos", "129", ""},
        {"1291", "1290", "Impressão de Minutas", "129.001", "Form_ConhecimentosAguardandoImpressao"},
        {"1292", "1290", "Montagem e Geração de Minutas", "129.002", "Form_MotagemDeMinuta"},
        {"1293", "1290", "Gerar Conhecimento apartir da Minuta", "129.003", "Form_MinutaCtrc"},
        {"1294", "1290", "Relatório de Notas no Depósito (Minuta)", "129.004", "Form_RelatorioDeNotasNoDepositoMinuta"},
    });
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(billoflading_numeracao, registraNumeracaoDoConhecimento)
