// The server part of the freight contracts.

#include "contracts/server/ServidorContrato.h"
#include "contracts/server/ContaPagarDoContrato.h"
#include "contracts/server/ServidorTabelaPagamento.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Schema.h"
#include "contracts/Consultas.h"
#include "contracts/LancamentosDoContrato.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

namespace cv::contracts::server {

namespace {

using data::Param;
using data::Params;
using data::RemoteError;
using data::UpdateKind;
using db::DetailDef;

// Puts the freight contracts on the server: their provider, the rule over their three tables, two
// remote methods, and the menu and demo rows. An inserted contract goes through the rule's follow
// step into novoContrato, which replaces the server-owned columns and points the trip or delivery
// list at it. Stored contracts meet two checks instead, one on the packet and one on the status in
// the database. Printing and cancelling go past the provider: the remote methods hand the
// session's branch, the clock and the contract key to the functions that lock the row.
QString sqlContrato(const char *t) { return QString::fromUtf8(t); }

// Names match without regard to case, as the packet's spelling may differ. A column that is absent
// gives an invalid value, which textoDoContrato turns into empty text.
QVariant valorDoContrato(const Params &valores, const char *coluna)
{
    for (const Param &p : valores)
        if (p.name.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0)
            return p.value;
    return {};
}

QString textoDoContrato(const Params &valores, const char *coluna) { return valorDoContrato(valores, coluna).toString().trimmed(); }

// Overwrites the first column of that name, or appends one when there is none, so a value sent by
// the workstation gives way to the server's without a second parameter of the same name.
void defineNoContrato(Params &valores, const char *coluna, const QVariant &v)
{
    for (Param &p : valores)
        if (p.name.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0) {
            p.value = v;
            return;
        }
    valores.append(Param{QLatin1String(coluna), v});
}

Param pc(const char *nome, const QVariant &v) { return Param{QLatin1String(nome), v}; }

const QList<DetailDef::Link> &ligacaoDoContrato()
{
    static const QList<DetailDef::Link> l{{QStringLiteral("Filial"), QStringLiteral("Filial")},
                                          {QStringLiteral("Controle"), QStringLiteral("Controle")}};
    return l;
}

// Pads to twelve digits: 42 becomes "000000000042". The width is a minimum, so a longer number
// would not be cut.
QString numeroDoze(qint64 n) { return QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0')); }

// Null, blank and "CANCELADO" give false; "AGUARDANDO IMPRESSAO" and "DOCUMENTO IMPRESSO" give
// true and block a second contract.
bool emVigor(const QVariant &situacao)
{
    // a link to a contract that no longer exists, or a cancelled one, leaves room for a new one
    const QString s = situacao.toString().trimmed();
    return !situacao.isNull() && !s.isEmpty() && s != kSituacaoCancelado;
}

// A new contract: the session's branch, the server's numbers and state, and its trip or
// delivery list pointed to it.
QString novoContrato(db::Connection &c, Params &v, const db::ProviderWriter &w)
{
    // The branch comes from the writer's session, not from the packet. It is tested first because
    // both counters below carry it in their names.
    const QString filial = w.branch.trimmed();
    if (filial.isEmpty())
        return QStringLiteral("Filial da sessão não definida");
    const QString serie = textoDoContrato(v, "Serie");
    const QString controle = numeroDoze(db::nextNumber(c, QStringLiteral("ContratoDeFrete.Controle.") + filial));
    // Contract numbers run apart for each branch and series: branch "01" with series "CF" draws
    // from "ContratoDeFrete.Contrato.01.CF".
    const QString contrato = numeroDoze(db::nextNumber(c, QStringLiteral("ContratoDeFrete.Contrato.%1.%2").arg(filial, serie)));
    defineNoContrato(v, "Filial", filial);
    defineNoContrato(v, "Controle", controle);
    defineNoContrato(v, "Contrato", contrato);
    defineNoContrato(v, "Situacao", kSituacaoAguardando);
    // Both halves of the payable's key start null. A value sent by the workstation would otherwise
    // survive here, and a later cancellation would follow it to somebody else's payable.
    defineNoContrato(v, "FilialCF", QVariant());
    defineNoContrato(v, "ControleCF", QVariant());

    // Exactly "RE" after trimming means a delivery list; another origin, or none, is taken as a
    // trip.
    const bool daRelacao = textoDoContrato(v, "OrigemDoContrato") == QLatin1String("RE");
    const Params chave{pc("Filial", textoDoContrato(v, "FilialViagem")), pc("Numero", textoDoContrato(v, "NumeroDaViagem"))};
    Params chaveCompleta = chave;
    if (daRelacao)
        chaveCompleta.append(pc("Serie", QLatin1String(SerieDaRelacaoDeEntrega)));
    // The first column is the status of the contract the trip or list points to now. No row at all
    // means the trip or list itself does not exist, which is a different refusal.
    const data::DataPacket atual =
        c.query(sqlContrato(daRelacao ? consulta::ContratoAtualDaRelacao : consulta::ContratoAtualDaViagem), chaveCompleta);
    if (atual.rows.isEmpty())
        return daRelacao ? QStringLiteral("Relação de Entrega não Localizada!") : QStringLiteral("Viagem não Localizada!");
    if (emVigor(atual.rows.first().value(0)))
        return daRelacao ? QStringLiteral("Esta Relação de Entrega já tem um Contrato de Frete")
                         : QStringLiteral("Esta Viagem já tem um Contrato de Frete");
    // Reuses the key that found the trip or list, series included, and adds the numbers given to
    // the new contract above.
    Params aponta = chaveCompleta;
    aponta << pc("FilialContrato", filial) << pc("ControleContrato", controle);
    c.exec(sqlContrato(daRelacao ? consulta::ApontaRelacaoAoContrato : consulta::ApontaViagemAoContrato), aponta);
    // Empty text means success; the returns above carry the message of a refusal.
    return {};
}

// Columns only the server's methods change on a stored contract.
void recusaColunasDoServidor(const data::Delta &delta, const db::ProviderWriter &)
{
    // Just modifications are tested here, as novoContrato overwrites these columns on an insert.
    // Trimming both sides keeps blanks that pad a stored value from counting as a change.
    for (const char *coluna : {"Situacao", "FilialCF", "ControleCF", "Contrato"})
        for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("ContratoDeFrete"), QLatin1String(coluna)))
            if (r.kind == UpdateKind::Modify && r.carried && r.after.toString().trimmed() != r.before.toString().trimmed())
                throw RemoteError(QStringLiteral("denied"), QStringLiteral("O campo %1 do Contrato de Frete é do servidor").arg(QLatin1String(coluna)));
    // Deletions are found through the key column. Deleting the row would lose the pointer to its
    // payable, which cancelling keeps.
    for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("ContratoDeFrete"), QStringLiteral("Controle")))
        if (r.kind == UpdateKind::Delete)
            throw RemoteError(QStringLiteral("denied"),
                              QStringLiteral("O Contrato de Frete não pode ser excluído: cancele-o"));
}

// A printed or cancelled contract is frozen, its entries and lines included.
QString contratoFechado(db::Connection &c, const Params &chave)
{
    // The key values are trimmed and rebuilt as plain text before the status query.
    Params p;
    for (const Param &k : chave)
        p.append(Param{k.name, k.value.toString().trimmed()});
    return mensagemDeContratoFechado(c.scalar(sqlContrato(consulta::SituacaoDoContrato), p).toString().trimmed());
}

} // namespace

// One list serves the provider's write right and both remote methods, so a screen added here gains
// the right to edit, print and cancel together.
QStringList telasDoContrato()
{
    return {QStringLiteral("Form_ContratoDeFrete"), QStringLiteral("Form_ContratoDeFreteVRK")};
}

db::ProviderDef providerDeContratoDeFrete()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderContratoDeFrete);
    // the screens send their own search statements over the contract table
    def.allowCommandText = true;
    // Entries and observation lines hang from the contract by the same two key columns.
    def.details = {DetailDef{QLatin1String(NivelLancamentos), sqlContrato(consulta::LancamentosDoContrato), ligacaoDoContrato(), {}},
                   DetailDef{QLatin1String(NivelObservacoes), sqlContrato(consulta::ObservacoesDoContrato), ligacaoDoContrato(), {}}};
    // entries and lines the workstation left blank take the next number under their contract
    def.numbered = {{QStringLiteral("Sequencia"), {}, {}, true}, {QStringLiteral("Linha"), {}, {}, true}};
    // The first check sees the packet alone and guards the server's columns; the second asks the
    // database for the stored status, so a stale copy on the workstation cannot hide that the
    // contract was printed.
    def.checkWrite = recusaColunasDoServidor;
    def.checkStored = contratoFechado;
    def.allOrNothing = true;
    def.writeMenu = telasDoContrato();
    return def;
}

db::TableRule regraDoContrato()
{
    db::TableRule regra;
    regra.tables = {QStringLiteral("ContratoDeFrete"), QStringLiteral("ContratoDeFreteLancamento"),
                    QStringLiteral("ContratoDeFreteObservacao")};
    regra.writers = {QLatin1String(ProviderContratoDeFrete)};
    regra.follow = [](db::Connection &c, const QString &table, UpdateKind kind, Params &v,
                      const db::ProviderWriter &w) -> QString {
        // The follow step acts on the contract row itself. Entries, observation lines and later
        // changes to a contract pass through with no extra work.
        if (kind == UpdateKind::Insert && table.compare(QLatin1String("ContratoDeFrete"), Qt::CaseInsensitive) == 0)
            return novoContrato(c, v, w);
        return {};
    };
    return regra;
}

} // namespace cv::contracts::server

namespace {

using cv::appserver::CallArgs;
using cv::appserver::CallContext;

// The withholding tables of the demo, as in force since May 2025: INSS of the autonomous carrier
// (11 % of 20 % of the freight, at most 11 % of the ceiling of R$ 8.157,41 a month) and the
// monthly IRRF brackets.
void semeiaTabelasDeRetencaoDaDemo(cv::db::Connection &c)
{
    // The limit follows from the ceiling: 11 % of 8157.41 is 897.3151, stored as 897.32. A change
    // to the ceiling or the rate needs a new limit too.
    cv::db::insertIfMissing(c, QStringLiteral("INSS"), {QStringLiteral("Codigo")},
                            {QStringLiteral("Codigo"), QStringLiteral("BaseDeCalculo"), QStringLiteral("Aliquota"),
                             QStringLiteral("SalarioBaseMinimo"), QStringLiteral("SalarioBaseMaximo"), QStringLiteral("LimiteMaximo")},
                            {QStringLiteral("001"), 20.0, 11.0, 1518.0, 8157.41, 897.32});
    cv::db::insertIfMissing(c, QStringLiteral("IRRF"), {QStringLiteral("Codigo")},
                            {QStringLiteral("Codigo"), QStringLiteral("DeducaoDependente"), QStringLiteral("LimiteDeducaoEspecialAposentado"),
                             QStringLiteral("ValorMinimoRetencao")},
                            {QStringLiteral("001"), 189.59, 1903.98, 10.0});
    // Limits rise from row to row, and each deduction keeps the tax continuous at the edge: at
    // 2826.65, 7.5 % less 182.16 and 15 % less 394.16 both give 29.84.
    const struct { double ate, aliquota, deduzir; } faixas[] = {
        {2428.80, 0, 0}, {2826.65, 7.5, 182.16}, {3751.05, 15, 394.16}, {4664.68, 22.5, 675.49}, {99999999.99, 27.5, 908.73}};
    // Code and upper limit together form the key, so a new limit in the list adds a bracket beside
    // the stored one instead of replacing it.
    for (const auto &f : faixas)
        cv::db::insertIfMissing(c, QStringLiteral("IRRFFaixa"), {QStringLiteral("Codigo"), QStringLiteral("Ate")},
                                {QStringLiteral("Codigo"), QStringLiteral("Ate"), QStringLiteral("Aliquota"), QStringLiteral("Deduzir")},
                                {QStringLiteral("001"), f.ate, f.aliquota, f.deduzir});
}

// GeraContaPagarContratoFrete(Filial, Controle, FilialLancamento, Placa, FilialViagem,
// NumeroDaViagem[, OrigemDoContrato]): plate and trip are read from the stored contract, and the
// payable is entered at the session's branch, not at the one the caller names; only the
// six-argument form requires the destination branch.
QVariant geraContaPagarContratoFrete(CallContext &ctx, CallArgs &a)
{
    cv::contracts::server::PedidoDeContaPagar p;
    p.filial = a.text(0);
    p.controle = a.text(1);
    p.filialLancamento = ctx.session().user().branch;
    // A seventh argument, the origin, lifts the need for a destination branch; a shorter call
    // keeps it.
    p.exigeDestino = a.size() < 7;
    // A refusal travels back as false, not as an error. The clock's time also stands in for an
    // issue date the contract lacks.
    return cv::contracts::server::geraContaPagarDoContrato(ctx.db(), p, ctx.clock().now());
}

// CancelaContratoDeFrete(Filial, Controle, FilialViagem, NumeroDaViagem, FilialCF, ControleCF):
// the payable cancelled is the one the stored contract points to.
QVariant cancelaContratoDeFreteRemoto(CallContext &ctx, CallArgs &a)
{
    return cv::contracts::server::cancelaContratoDeFrete(ctx.db(), a.text(0), a.text(1));
}

void registraServidorContrato(cv::appserver::Server &server, cv::appserver::DbService *database)
{
    using namespace cv::contracts::server;
    using cv::appserver::MethodRight;
    const QString operacional = QLatin1String(cv::remote::identity::Operacional.progId);
    server.methods().add(operacional, QStringLiteral("GeraContaPagarContratoFrete"), MethodRight::menu(telasDoContrato()),
                         geraContaPagarContratoFrete);
    server.methods().add(operacional, QStringLiteral("CancelaContratoDeFrete"), MethodRight::menu(telasDoContrato()),
                         cancelaContratoDeFreteRemoto);
    // Without a database the two methods stay registered, but there are no providers, rules or
    // menu rows to set up.
    if (!database)
        return;
    database->providers(operacional).add(providerDeContratoDeFrete());
    database->addTableRule(regraDoContrato());
    database->providers(operacional).add(providerDeTabelaPagtoAutonomo());
    database->addTableRule(regraDaTabelaPagtoAutonomo());
    auto c = database->database().acquire();
    // The transaction is declared after the connection it uses, so it is destroyed first.
    cv::db::Transaction tx(*c);
    // The group row "1320" comes before the two rows that name it as parent. The form names have
    // to match those in the providers' write rights, since access to the screen is what grants the
    // writing.
    cv::registers::server::SemeiaMenuOperacional(*c, {
        {"1320", "0000", "Contratos e Autônomos", "132", ""},
        {"1321", "1320", "Tabela de Preço (Pagamento de Autonomos)", "132.001", "Form_TabelaPagamentoAutonomos"},
        {"1520", "1320", "Contrato de Frete", "132.002", "Form_ContratoDeFreteVRK"},
    });
    // the demo branch's contract series, printed as the page report
    if (cv::db::isDemoDatabase(*c))
        cv::db::insertIfMissing(*c, QStringLiteral("FormularioSerieFilial"),
                                {QStringLiteral("Filial"), QStringLiteral("TipoDeFormulario")},
                                {QStringLiteral("Filial"), QStringLiteral("Serie"), QStringLiteral("TipoDeFormulario"),
                                 QStringLiteral("CodigoDoFormulario")},
                                {QStringLiteral("01"), QStringLiteral("CF"), QStringLiteral("CONTRATO DE FRETE"), QStringLiteral("9999")});
    if (cv::db::isDemoDatabase(*c))
        semeiaTabelasDeRetencaoDaDemo(*c);
    // Menu rows and demo rows are committed together.
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(contracts, registraServidorContrato)
