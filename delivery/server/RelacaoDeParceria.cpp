// The partner carriers' delivery lists of the service centre (REParceria with its lines, schema 0215): read
// with their lines, a pickup taken off an open one, a pickup put on one. Only these methods
// write them, for the session's branch, each in its call's transaction.
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Providers.h"
#include "appserver/db/Schema.h"
#include "delivery/server/RelacaoDeParceria.h"

#include "delivery/lists/ConsultasDaInclusao.h"
#include "platform/remote/ServerIdentities.h"

namespace cv::delivery::server::parceria {

namespace {

using data::FieldType;
using data::Param;
using data::Params;

QString tp(const char *t) { return QString::fromUtf8(t); }
Param pp(const char *n, const QVariant &v, FieldType t = FieldType::String) { return Param{QLatin1String(n), v, t}; }
// Being noreturn, it lets callers drop straight into the next check after a refusal. It throws and
// leaves the rollback to whoever owns the transaction.
[[noreturn]] void recusaNaParceria(const QString &m) { throw data::RemoteError(QStringLiteral("refused"), m); }

constexpr auto TelaDaCentral = "Form_CentralDeAtendimento";
constexpr auto ProviderConsultaREParceria = "DataSetProvider_ConsultaREParceria";
constexpr auto NivelDasLinhas = "SQLDataSet_REParceriaCnh";

// Has the same columns in the same order as NenhumaLista, since it replaces that statement on the
// same provider; a column added to one must be added to the other. The left join keeps a list
// whose driver has no MotoristaProprietario row, with Nome null.
constexpr auto ListasDaParceria =
    "Select RE.Filial, RE.NumeroRE, RE.Serie, RE.DataEmissao, RE.Placa, RE.Motorista, RE.Tipo, RE.Transportadora, RE.Observacao, "
    "RE.Conferente, RE.Situacao, RE.DataDaBaixa, Mot.Nome from REParceria RE left join MotoristaProprietario Mot on "
    "(Mot.CnpjCpf=RE.Motorista) where RE.Filial=:Filial and RE.Situacao<>'BAIXADA' order by RE.DataEmissao desc, RE.NumeroRE desc";
// The provider's resting statement: 1=0 gives the columns and no rows, so no list is served until
// ConsultaREParceria has set the branch's query.
constexpr auto NenhumaLista = "Select RE.Filial, RE.NumeroRE, RE.Serie, RE.DataEmissao, RE.Placa, RE.Motorista, RE.Tipo, RE.Transportadora, "
                              "RE.Observacao, RE.Conferente, RE.Situacao, RE.DataDaBaixa, Mot.Nome from REParceria RE left join "
                              "MotoristaProprietario Mot on (Mot.CnpjCpf=RE.Motorista) where 1=0";
// The joins are left joins, so a line stays visible without a registered carrier, pickup or
// recipient. The recipient is reached through the pickup, so a line with no matching COLETA row
// has neither SituacaoDaColeta nor Destinatario.
constexpr auto LinhasDaLista =
    "Select L.Filial, L.NumeroRE, L.Serie, L.Transportadora, L.Conhecimento, L.NotaFiscal, L.Peso, L.Valor, L.DataEntrega, L.Ocorrencia, "
    "L.ValorFrete, L.ValorICMS, L.Percentual, L.FilialLancamento, L.Controle, T.RazaoSocial as NomeTransportadora, L.Coleta, "
    "Col.SituacaoDaColeta, L.Volume, Des.RazaoSocial as Destinatario from REParceriaConhecimento L left join CLIENTE T on "
    "(T.Cnpj=L.Transportadora) left join COLETA Col on (Col.FilialLancamento=L.FilialLancamento and Col.Controle=L.Controle) "
    "left join CLIENTE Des on (Des.Cnpj=Col.CnpjDestinatario) where L.Filial=:Filial and L.Serie=:Serie and L.NumeroRE=:NumeroRE "
    "order by L.Coleta, L.Controle";

db::ProviderDef provedorDaParceria()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderConsultaREParceria);
    def.sql = QLatin1String(NenhumaLista);
    // The three pairs tie each line to its list. All three are needed, because the list's key is
    // branch, series and number together.
    def.details = {db::DetailDef{QLatin1String(NivelDasLinhas), QLatin1String(LinhasDaLista),
                                 {{tp("Filial"), tp("Filial")}, {tp("Serie"), tp("Serie")}, {tp("NumeroRE"), tp("NumeroRE")}},
                                 {}}};
    // a list without lines gives SQLite no types for these
    def.servedShape = db::servedFields(NivelDasLinhas, {{"NomeTransportadora", 60}, {"SituacaoDaColeta", 60}, {"Destinatario", 60}},
                                       {{"Peso", FieldType::Float}, {"DataEntrega", FieldType::DateTime}});
    // Clients only read through this provider; changes to the lines go through the methods below,
    // which lock and check first.
    def.readOnly = true;
    return def;
}

// ConsultaREParceria(Filial, "", "", "CA"): the session branch's lists not written off.
QVariant consultaREParceria(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // Only the fourth argument is examined, ignoring case and outer blanks, so "ca " is accepted.
    // The branch sent as the first argument is not read: the query takes the session's.
    if (a.text(3).trimmed().compare(QLatin1String("CA"), Qt::CaseInsensitive) != 0)
        throw data::RemoteError(QStringLiteral("args"), tp("Consulta de RE Parceria desconhecida: %1").arg(a.text(3)));
    // No rows are returned here. The call swaps the provider's statement and parameters, and the
    // screen gets the lists by opening the provider afterwards.
    ctx.providers().setQuery(QLatin1String(ProviderConsultaREParceria), QLatin1String(ListasDaParceria),
                             {pp("Filial", ctx.session().user().branch.trimmed())});
    return true;
}

// The parameter names match the placeholders of the COLETA and delivery-list statements, so one
// value serves for locking, reading and deleting. Both parts are trimmed because the key is
// compared as text.
Params chaveDaColeta(const QString &filialLancamento, const QString &controle)
{
    return {pp("FilialLancamento", filialLancamento.trimmed()), pp("Controle", controle.trimmed())};
}

// Takes the pickup off its open partner list of the session's branch; false when it is on none
// that may change.
bool retiraDaParceria(db::Connection &c, const QString &filial, const Params &coleta)
{
    // The columns are read by position: 0 branch, 1 series, 2 number, 3 situation. A change to the
    // column order of ParceriaDaColeta must be followed here and in adicionaColetaNaParceria.
    const data::DataPacket l = c.query(QLatin1String(consulta::ParceriaDaColeta), coleta);
    bool retirou = false;
    for (const data::Row &r : l.rows) {
        if (r.value(0).toString().trimmed() != filial || r.value(3).toString().trimmed() != QLatin1String("ABERTA"))
            return false;
        const Params lista{pp("Filial", r.value(0).toString().trimmed()), pp("Serie", r.value(1).toString().trimmed()),
                           pp("NumeroRE", r.value(2).toString().trimmed())};
        db::lockRow(c, QStringLiteral("REParceria"), lista);
        // The compound assignment runs the delete on every pass, even once the flag is true, where
        // a short-circuiting "or" would skip it. The flag says whether at least one delete removed
        // a line.
        retirou |= c.exec(QLatin1String(consulta::TiraColetaDaParceria), lista + coleta) > 0;
    }
    return retirou;
}

// DeletaColetaREParceria(FilialLancamento, Controle).
QVariant deletaColetaREParceria(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // A pickup that is on no list answers false instead of raising an error, so the caller has to
    // look at the result.
    return retiraDaParceria(ctx.db(), ctx.session().user().branch.trimmed(), chaveDaColeta(a.text(0), a.text(1)));
}

// AdicionaColetaREParceria(Filial, NumeroRE, Serie, FilialLancamento, Controle, Coleta,
// CnpjTransportadora, NotaFiscal, Volumes, Peso[, "SIM"]): the pickup on the open list of the
// session's branch, the list locked first; "SIM" moves it off a delivery list awaiting printing
// or an open partner list in the same transaction, which without it refuses.
QVariant adicionaColetaREParceria(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // The arguments fill ColetaNaParceria in its declared order, by position: a field inserted in
    // the middle of that struct would silently shift the ones after it. Only the exact text "SIM",
    // after trimming, asks for a move.
    adicionaColetaNaParceria(ctx.db(), ctx.session().user().branch,
                             {a.text(0), a.text(1), a.text(2), a.text(3), a.text(4), a.text(5), a.text(6), a.text(7), int(a.integer(8)),
                              a.value(9).toDouble(), a.text(10).trimmed() == QLatin1String("SIM")});
    return true;
}

} // namespace

// Works in a fixed order: lock the list, lock the pickup, run every check, and only then write. A
// new refusal belongs above the block that tests mover for the deletes, so that nothing has been
// written when it throws.
void adicionaColetaNaParceria(db::Connection &c, const QString &filialDaSessao, const ColetaNaParceria &a)
{
    const QString filial = a.filial.trimmed();
    if (filial != filialDaSessao.trimmed())
        recusaNaParceria(tp("RE Parceria de outra Filial"));
    const Params lista{pp("Filial", filial), pp("Serie", a.serie.trimmed()), pp("NumeroRE", a.numeroRE.trimmed())};
    // A count of zero means no row has this key, so the lock doubles as the existence check.
    if (db::lockRow(c, QStringLiteral("REParceria"), lista) == 0)
        recusaNaParceria(tp("RE Parceria não encontrada"));
    // Read after the lock and not before, so the answer cannot come from a situation that another
    // session was changing while this one waited.
    if (c.scalar(QStringLiteral("Select Situacao from REParceria where Filial=:Filial and Serie=:Serie and NumeroRE=:NumeroRE"), lista)
            .toString()
            .trimmed() == QLatin1String("BAIXADA"))
        recusaNaParceria(tp("A RE Parceria já foi Baixada e não poderá mais ser alterada!"));
    const Params coleta = chaveDaColeta(a.filialLancamento, a.controle);
    // the pickup row locked too: two sessions putting it on two lists queue here
    if (db::lockRow(c, QStringLiteral("COLETA"), coleta) == 0)
        recusaNaParceria(tp("Coleta não Cadastrada!"));
    // The row is certain to be there, since lockRow has just found it under the same key; that is
    // why rows.at(0) is used without testing for an empty result.
    const data::DataPacket col = c.query(QStringLiteral("Select FilialOrigem, Coleta, SituacaoDaColeta from COLETA where "
                                                        "FilialLancamento=:FilialLancamento and Controle=:Controle"),
                                         coleta);
    const QString situacao = col.rows.at(0).value(2).toString().trimmed();
    if (situacao == QLatin1String("CANCELADA"))
        recusaNaParceria(tp("Coleta não está Disponível... Coleta foi Cancelada!"));
    if (situacao == QLatin1String("COLETA EFETUADA"))
        recusaNaParceria(tp("Coleta já foi Efetuada!"));
    // The branch compared is FilialOrigem, not the FilialLancamento of the key. A pickup entered
    // by branch 02 with origin 01 can therefore go on a list of branch 01, and not on one of
    // branch 02.
    if (col.rows.at(0).value(0).toString().trimmed() != filial)
        recusaNaParceria(tp("Coleta indisponível para esta Filial!"));
    // The same key as coleta under positional names, which the two shared consultation statements
    // expect. The first of them also takes P2, the solved flag, here "NAO".
    const Params daColeta{pp("P0", a.filialLancamento.trimmed()), pp("P1", a.controle.trimmed())};
    const QString ocorrencia =
        c.scalar(QString::fromUtf8(consulta::OcorrenciaAbertaDaColeta), daColeta + Params{pp("P2", QStringLiteral("NAO"))}).toString().trimmed();
    // An empty text means there is no open occurrence; otherwise the text found is put into the
    // message.
    if (!ocorrencia.isEmpty())
        recusaNaParceria(tp("Coleta com Ocorrência ") + ocorrencia + tp(" Aguardando Solução "));
    const bool mover = a.mover;
    // The order of the tests decides the message and what "SIM" can override. Being on this very
    // list, or on one that is not ABERTA, refuses with or without it. Only the last test looks at
    // mover: a pickup on another open list is refused without "SIM" and goes on with it.
    for (const data::Row &r : c.query(QLatin1String(consulta::ParceriaDaColeta), coleta).rows) {
        const bool nesta = r.value(0).toString().trimmed() == filial && r.value(1).toString().trimmed() == a.serie.trimmed() &&
                           r.value(2).toString().trimmed() == a.numeroRE.trimmed();
        if (nesta)
            recusaNaParceria(tp("Esta Coleta já está nesta RE Parceria!"));
        const QString estado = r.value(3).toString().trimmed();
        if (estado != QLatin1String("ABERTA"))
            recusaNaParceria(tp("Esta Coleta já está na RE Parceria Nro.: ") + r.value(2).toString().trimmed() +
                             tp("\rna seguinte situação -> (") + estado + tp(") e não pode mais ser alterada!"));
        if (!mover)
            recusaNaParceria(tp("Esta Coleta já está na RE Parceria Nro.: ") + r.value(2).toString().trimmed());
    }
    // The same scheme for delivery lists, where AGUARDANDO IMPRESSAO is the only situation that
    // lets the pickup go. Any other refuses even a move, and the message names the list and its
    // situation.
    for (const data::Row &r : c.query(QString::fromUtf8(consulta::ListaDaColeta), daColeta).rows) {
        const QString estado = r.value(3).toString().trimmed();
        if (estado != QLatin1String("AGUARDANDO IMPRESSAO"))
            recusaNaParceria(tp("Esta Coleta já está na Relação de Entrega Nro.: ") + r.value(2).toString().trimmed() +
                             tp("\rna seguinte situação -> (") + estado + tp(") e não pode mais ser alterada!"));
        if (!mover)
            recusaNaParceria(tp("Esta Coleta já está na Relação de Entrega Nro.: ") + r.value(2).toString().trimmed());
    }
    // The first writes of the function, reached only when every check has passed.
    if (mover) {
        retiraDaParceria(c, filial, coleta);
        // The delete names no list, so it clears the pickup from all delivery lists at once. The
        // loop above has to come first, as it refuses when one of the lists found is past the
        // stage of awaiting printing.
        c.exec(QStringLiteral("Delete from RELACAODEENTREGACOLETA where FilialLancamento=:FilialLancamento and Controle=:Controle"), coleta);
    }
    // The pickup number stored is the one read from COLETA, not the one in the request. Carrier
    // and invoice are cut to 20 and 8 characters, so invoice "123456789" is stored as "12345678".
    // Volume is bound as text, while Peso is bound as a float.
    c.exec(QStringLiteral("Insert into REParceriaConhecimento (Filial, Serie, NumeroRE, FilialLancamento, Controle, Transportadora, Coleta, "
                          "NotaFiscal, Volume, Peso) values (:Filial, :Serie, :NumeroRE, :FilialLancamento, :Controle, :Transportadora, "
                          ":Coleta, :NotaFiscal, :Volume, :Peso)"),
           lista + coleta +
               Params{pp("Transportadora", a.transportadora.trimmed().left(20)), pp("Coleta", col.rows.at(0).value(1).toString().trimmed()),
                      pp("NotaFiscal", a.notaFiscal.trimmed().left(8)), pp("Volume", QString::number(a.volumes)),
                      pp("Peso", a.peso, FieldType::Float)});
}

namespace {


// Runs at each server start that has a database, and does nothing outside the demo one. Rows are
// looked up by their full key, so a restart does not duplicate them.
void semeiaParcerias(db::Connection &c)
{
    if (!db::isDemoDatabase(c))
        return;
    db::Transaction tx(c);
    // an open list and a written-off one of a partner carrier of the demo branch
    const struct {
        const char *numero, *situacao;
        int dia;
    } listas[] = {{"00000001", "ABERTA", 20}, {"00000002", "BAIXADA", 15}};
    for (const auto &l : listas)
        db::insertIfMissing(c, QStringLiteral("REParceria"), {tp("Filial"), tp("Serie"), tp("NumeroRE")},
                            {tp("Filial"), tp("Serie"), tp("NumeroRE"), tp("DataEmissao"), tp("Placa"), tp("Motorista"), tp("Tipo"),
                             tp("Transportadora"), tp("Situacao")},
                            {tp("01"), tp("PAR"), QLatin1String(l.numero), QDateTime(QDate(2026, 12, l.dia), QTime(0, 0)), tp("ABC-1234"),
                             tp("111.444.777-35"), tp("PARCERIA"), tp("11.444.777/0001-61"), QLatin1String(l.situacao)});
    tx.commit();
}

// The three methods are registered even without a database; the provider and the demo rows need
// one, hence the early return between them.
void registraParcerias(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const QString operacional = QLatin1String(remote::identity::Operacional.progId);
    // One right serves all three methods: whoever may open the service centre screen may read the
    // lists and also change them.
    const MethodRight central = MethodRight::menu({QLatin1String(TelaDaCentral)});
    server.methods().add(operacional, QStringLiteral("ConsultaREParceria"), central, consultaREParceria);
    server.methods().add(operacional, QStringLiteral("DeletaColetaREParceria"), central, deletaColetaREParceria);
    server.methods().add(operacional, QStringLiteral("AdicionaColetaREParceria"), central, adicionaColetaREParceria);
    if (!database)
        return;
    database->providers(operacional).add(provedorDaParceria());
    auto c = database->database().acquire();
    semeiaParcerias(*c);
}

} // namespace

} // namespace cv::delivery::server::parceria

CV_SERVER_MODULE(re_parceria, cv::delivery::server::parceria::registraParcerias)
