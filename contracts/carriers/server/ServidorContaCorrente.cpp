/*
 * Controls how the current-account movements, their items and the entry codes are read and written
 * on the server, and posts automatic instalments. Provider definitions set the queries, the
 * numbering and the checks on an incoming delta; table rules then judge rows against stored data
 * and fill the columns that belong to the server. The instalment method does not use that path: it
 * checks its own arguments and inserts with its own SQL. Registration ties these parts to the
 * server and prepares the counter, menu and demo rows in one transaction.
 */
#include "contracts/carriers/server/ServidorContaCorrente.h"

#include "contracts/carriers/ConsultasDaContaCorrente.h"
#include "contracts/carriers/ContaCorrente.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Schema.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

#include <cmath>

namespace cv::contracts::carriers::server {

namespace {

using data::FieldType;
using data::Param;
using data::Params;
using data::UpdateKind;

// For messages with accents. QLatin1String, used for names and codes, would turn each accented
// UTF-8 character into two wrong ones.
QString u8(const char *s) { return QString::fromUtf8(s); }
Param tx(const char *nome, const QString &v) { return Param{QLatin1String(nome), v, FieldType::String}; }

// The first match wins, ignoring case. A missing name and a null value both give an empty text, so
// callers cannot tell them apart.
QString valor(const Params &v, const char *nome)
{
    for (const Param &p : v)
        if (p.name.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return p.value.toString().trimmed();
    return {};
}
// A missing or unreadable number counts as 0, which the "> 0" tests in confereItem take as nothing
// posted in that column.
double numero(const Params &v, const char *nome)
{
    for (const Param &p : v)
        if (p.name.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return p.value.toDouble();
    return 0;
}
// Overwrites a column the workstation sent or adds one it left out, so the server's value is the
// one that counts. The type is used only when the parameter is added; an existing one keeps its
// own.
void poe(Params &v, const char *nome, const QVariant &x, FieldType tipo)
{
    for (Param &p : v)
        if (p.name.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) {
            p.value = x;
            return;
        }
    v.append(Param{QLatin1String(nome), x, tipo});
}
bool iguais(const QString &a, const QString &b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

// The parameter names must match the placeholders :FilialLancamento and :Lancamento in the
// statements that receive this key.
Params chaveDoMovimento(const Params &v)
{
    return {tx("FilialLancamento", valor(v, "FilialLancamento")), tx("Lancamento", valor(v, "Lancamento"))};
}

// The stored movement an item belongs to: its situation, or empty when there is none.
QString situacaoDoMovimento(db::Connection &c, const Params &item)
{
    // Read from the table and not from the item's parameters, so a situation claimed in the delta
    // has no influence.
    return c.scalar(QStringLiteral("Select Situacao from MOVIMENTODEAUTONOMO where FilialLancamento=:FilialLancamento and "
                                   "Lancamento=:Lancamento"),
                    chaveDoMovimento(item))
        .toString()
        .trimmed();
}

// The kind of a user code the current account accepts; empty when it is not one.
QString ladoDoCodigo(db::Connection &c, const QString &codigo)
{
    // A code stored under another TipoLancamento comes back empty, exactly like a code that does
    // not exist.
    return c.scalar(QStringLiteral("Select DebitoCredito from CONTACORRENTEPARAFRETE where CodigoDoLancamento=:C and "
                                   "TipoLancamento=:T"),
                    {tx("C", codigo), tx("T", QLatin1String(TipoContratoDeViagem))})
        .toString()
        .trimmed();
}

// A write right: the columns only the server writes keep their stored values.
void colunasDoServidor(const data::Delta &delta, const char *tabela, std::initializer_list<const char *> colunas,
                       const QString &mensagem)
{
    // Insertions and deletions pass, and so does a column the change did not carry. Both sides are
    // trimmed before comparing, so "01 " against "01" is no change. The first real difference
    // refuses the write.
    for (const char *coluna : colunas)
        for (const db::WrittenRow &r : db::writtenRows(delta, QLatin1String(tabela), QLatin1String(coluna)))
            if (r.kind == UpdateKind::Modify && r.carried && r.before.toString().trimmed() != r.after.toString().trimmed())
                throw data::RemoteError(QStringLiteral("denied"), mensagem);
}

// Items: codes up to "050" are the server's; a user code must be of the current account's kind
// and its value sit in the column of its kind; the receipt and contract links are the server's;
// only an open movement's items change.
QString confereItem(db::Connection &c, UpdateKind kind, const Params &v)
{
    // An empty result accepts the row; any other text is the reason for refusing it.
    const QString codigo = valor(v, "CodigoDoLancamento");
    const QString situacao = situacaoDoMovimento(c, v);
    // The situation is tested before the code, so a system item in a closed movement is refused
    // for the situation. A movement that is not stored has an empty situation and counts as not
    // open.
    if (kind == UpdateKind::Delete) {
        if (situacao != QLatin1String(SituacaoEmAberto))
            return u8("Lançamento não pode ser Excluido!");
        if (codigoDoSistema(codigo))
            return u8("Lançamento Efetuado pelo Sistema não pode ser Excluido!");
        return {};
    }
    if (situacao != QLatin1String(SituacaoEmAberto))
        return u8("Lançamento não pode ser Alterado: o Movimento não está EM ABERTO");
    if (kind == UpdateKind::Modify) {
        if (codigoDoSistema(codigo))
            return u8("Este Lançamento foi Efetuado pelo Sistema e não pode ser alterado,!");
        return {};
    }
    if (codigoDoSistema(codigo))
        return u8("Código de Lançamento Exclusivo do Sistema - A Operação será Cancelada!");
    // The kind comes from the stored code, so the workstation cannot choose it.
    const QString lado = ladoDoCodigo(c, codigo);
    if (lado.isEmpty())
        return u8(MsgNaoCadastrado);
    // Whatever is not "D" is treated as credit from here on.
    const bool debito = iguais(lado, QStringLiteral("D"));
    // A "D" code with 10 in Credito is refused, while a 0 in the wrong column passes. The second
    // placeholder occurs twice in the message and is replaced in both places.
    if ((debito && numero(v, "Credito") > 0) || (!debito && numero(v, "Debito") > 0))
        return u8("O Lançamento %1 é de %2: o valor vai na coluna %2").arg(codigo, debito ? u8("Débito") : u8("Crédito"));
    // One filled link out of the four is enough to refuse the item; blanks pass, since valor trims
    // them to nothing.
    for (const char *k : {"FilialRecibo", "NumeroDoRecibo", "FilialCVF", "ControleCVF"})
        if (!valor(v, k).isEmpty())
            return u8("Recibo e Contrato de Frete de um Lançamento são gravados pelo Sistema");
    return {};
}

} // namespace

// Movements travel with their items nested, linked by branch and number, so one delta can carry a
// movement together with the changes to its items.
db::ProviderDef providerDeMovimentos()
{
    db::ProviderDef d;
    d.name = QLatin1String(ProviderMovDeAutonomo);
    d.sql = QLatin1String(consulta::MovimentosDeAutonomo);
    d.details = {db::DetailDef{QLatin1String(NestedItens), QLatin1String(consulta::ItensDoMovimento),
                               {{QStringLiteral("FilialLancamento"), QStringLiteral("FilialLancamento")},
                                {QStringLiteral("Lancamento"), QStringLiteral("Lancamento")}},
                               {}}};
    // The movement number names the branch column as its group, while the item sequence restarts
    // within each movement. Both are given by the server even when the workstation sends a value.
    db::NumberedField lancamento{QStringLiteral("Lancamento"), QStringLiteral("MovimentoDeAutonomo"), QStringLiteral("FilialLancamento")};
    lancamento.always = true;
    db::NumberedField sequencia{QStringLiteral("Sequencia"), {}};
    sequencia.perMaster = true;
    sequencia.always = true;
    sequencia.inDetails = true;
    d.numbered = {lancamento, sequencia};
    // A new movement gets the writer's branch from the server, and checkWrite below compares later
    // changes against that branch.
    d.stamped = {{QStringLiteral("FilialLancamento"), db::StampedField::From::Branch}};
    d.servedShape = db::servedFields(nullptr, {{"NomeProprietario", 60}, {"Marca", 30}, {"Tipo", 30}, {"NomeTitular", 60},
                                               {"ProprioParticular", 10}})
                    + db::servedFields(NestedItens, {{"DebitoCredito", 1}, {"Descricao", 60}});
    d.servedRowsOnly = true;
    d.allOrNothing = true;
    d.writeMenu = {QLatin1String(TelaContaCorrente)};
    d.checkWrite = [](const data::Delta &delta, const db::ProviderWriter &w) {
        // a movement is changed or deleted only at the branch that posted it
        int filial = -1;
        // Old values are held by position, so the column's index has to be found by name first.
        for (int i = 0; i < delta.fields.size(); ++i)
            if (delta.fields[i].name.compare(QLatin1String("FilialLancamento"), Qt::CaseInsensitive) == 0)
                filial = i;
        // The old branch is compared, not the new one, so editing the branch in the delta does not
        // help a change through. Unmodified movement rows are tested too, because their nested
        // items may carry the actual changes.
        for (const data::DeltaRow &r : delta.rows)
            if ((r.kind == UpdateKind::Modify || r.kind == UpdateKind::Delete || r.kind == UpdateKind::Unmodified) && filial >= 0
                && r.oldValues.value(filial).toString().trimmed() != w.branch.trimmed())
                throw data::RemoteError(QStringLiteral("denied"), u8("O Movimento é de outra filial e só ela pode alterá-lo"));
        // A movement's identity, situation, origin, receipt and delivery links, holder and vehicle
        // keep their stored values once it exists.
        colunasDoServidor(delta, "MovimentoDeAutonomo",
                          {"FilialLancamento", "Lancamento", "Situacao", "RegistroDeSistema", "FilialRecibo", "NumeroDoRecibo",
                           "Filial", "Serie", "RelacaoDeEntrega", "Titular", "Veiculo"},
                          u8("Somente os itens de um Movimento podem ser alterados"));
        // Debito, Credito and Observacao are not in this list, so this check lets a change to them
        // through. The code is fixed because the item's debit or credit side was derived from it
        // on insertion.
        colunasDoServidor(delta, "MovimentoDeAutonomoCC",
                          {"FilialLancamento", "Lancamento", "Sequencia", "CodigoDoLancamento", "DataDoLancamento"},
                          u8("Código e data de um Lançamento não podem ser alterados"));
    };
    return d;
}

// Offers the same item query as the nested detail, for reading items without their movement.
db::ProviderDef providerDeItens()
{
    db::ProviderDef d;
    d.name = QLatin1String(ProviderMovDeAutonomoCC);
    d.sql = QLatin1String(consulta::ItensDoMovimento);
    d.readOnly = true;   // the items are written with their movement
    d.servedShape = db::servedFields(nullptr, {{"DebitoCredito", 1}, {"Descricao", 60}});
    return d;
}

// checkStored judges a row and follow completes or refuses it; in both, an empty text lets the
// write go on. The movement provider is the one writer named for the two tables.
db::TableRule regraDosMovimentos()
{
    db::TableRule regra;
    regra.tables = {QStringLiteral("MovimentoDeAutonomo"), QStringLiteral("MovimentoDeAutonomoCC")};
    regra.writers = {QLatin1String(ProviderMovDeAutonomo)};
    // Movement rows pass here without a test; their conditions are in follow below and in the
    // provider's checkWrite.
    regra.checkStored = [](db::Connection &c, const QString &tabela, UpdateKind kind, const Params &v) -> QString {
        if (tabela.compare(QLatin1String("MovimentoDeAutonomoCC"), Qt::CaseInsensitive) == 0)
            return confereItem(c, kind, v);
        return {};
    };
    regra.follow = [](db::Connection &c, const QString &tabela, UpdateKind kind, Params &v, const db::ProviderWriter &w) -> QString {
        const bool item = tabela.compare(QLatin1String("MovimentoDeAutonomoCC"), Qt::CaseInsensitive) == 0;
        if (item) {
            // Only a new item is completed. A changed one keeps its stored code and date through
            // checkWrite, and a deleted one needs no values.
            if (kind != UpdateKind::Insert)
                return {};
            // The kind is read again from the stored code, and the two amounts that result replace
            // the ones sent.
            const ValoresDoItem valores = valoresDoItem(ladoDoCodigo(c, valor(v, "CodigoDoLancamento")), numero(v, "Debito"),
                                                        numero(v, "Credito"));
            poe(v, "Debito", valores.debito, FieldType::Float);
            poe(v, "Credito", valores.credito, FieldType::Float);
            // The writer's current time replaces any date the workstation sent; after that,
            // colunasDoServidor keeps it from being changed.
            poe(v, "DataDoLancamento", w.now, FieldType::DateTime);
            return {};
        }
        if (kind == UpdateKind::Insert) {
            // a movement entered by hand; the system's come from the server's operations
            poe(v, "RegistroDeSistema", QStringLiteral("NAO"), FieldType::String);
            // Situation and receipt are set whatever was sent, so a new movement cannot arrive
            // already closed or tied to a receipt.
            poe(v, "Situacao", QLatin1String(SituacaoEmAberto), FieldType::String);
            poe(v, "FilialRecibo", QVariant(), FieldType::String);
            poe(v, "NumeroDoRecibo", QVariant(), FieldType::String);
            return {};
        }
        if (kind != UpdateKind::Delete)
            return {};
        // Deletion is decided on the stored row, not on the values in the delta.
        const data::DataPacket p = c.query(QStringLiteral("Select Situacao, RegistroDeSistema from MOVIMENTODEAUTONOMO where "
                                                          "FilialLancamento=:FilialLancamento and Lancamento=:Lancamento"),
                                           chaveDoMovimento(v));
        // With no stored movement there is nothing to object to.
        if (p.rows.isEmpty())
            return {};
        if (p.rows[0].value(0).toString().trimmed() != QLatin1String(SituacaoEmAberto))
            return u8("Lançamento não pode mais ser Excluido!");
        // Only movements marked "NAO" may go. Those created by movimentoAberto carry "SIM" and are
        // refused here even while open.
        if (p.rows[0].value(1).toString().trimmed() != QLatin1String("NAO"))
            return u8("A Conta Contém Lançamentos Efetuado pelo Sistema e não pode ser Excluida!");
        // its items go with it (the schema's delete trigger), also those the client never read
        return {};
    };
    return regra;
}

// The server numbers the codes, and checkWrite then keeps the code and its Sistema mark as stored.
// Description, kind and type are not in that list; regraDosCodigos checks the last two.
db::ProviderDef providerDeCodigos()
{
    db::ProviderDef d;
    d.name = QLatin1String(ProviderContaCorrenteParaFrete);
    d.sql = QLatin1String(consulta::CodigosDoTipo);
    db::NumberedField codigo{QStringLiteral("CodigoDoLancamento"), QStringLiteral("ContaCorrenteParaFrete")};
    codigo.always = true;   // the next free code from "051"; the workstation's is a placeholder
    d.numbered = {codigo};
    d.servedRowsOnly = true;
    d.allOrNothing = true;
    d.writeMenu = {QLatin1String(TelaContaCorrenteFrete)};
    d.checkWrite = [](const data::Delta &delta, const db::ProviderWriter &) {
        colunasDoServidor(delta, "ContaCorrenteParaFrete", {"CodigoDoLancamento", "Sistema"},
                          u8("Parametros do Sistema...não é possível altera-lo"));
    };
    return d;
}

// Validates the type and kind of a code, protects the system's codes and keeps a code that is
// already in use from being deleted.
db::TableRule regraDosCodigos()
{
    db::TableRule regra;
    regra.tables = {QStringLiteral("ContaCorrenteParaFrete")};
    regra.writers = {QLatin1String(ProviderContaCorrenteParaFrete)};
    regra.checkStored = [](db::Connection &c, const QString &, UpdateKind kind, const Params &v) -> QString {
        const QString codigo = valor(v, "CodigoDoLancamento");
        if (kind == UpdateKind::Insert) {
            // also a change's new values
            const QString tipo = valor(v, "TipoLancamento"), lado = valor(v, "DebitoCredito");
            // Both values are trimmed but compared exactly, so a lower-case "d" is refused. The
            // other code here relies on that: it tests for "D" and filters on the exact type.
            if (tipo != QLatin1String(TipoContratoDeViagem) && tipo != QLatin1String(TipoCaixaDinheiro))
                return u8("O Tipo de Lançamento deve ser CONTRATO DE VIAGEM ou CAIXA DINHEIRO");
            if (lado != QLatin1String("C") && lado != QLatin1String("D"))
                return u8("Informe se o Lançamento é de Débito (D) ou de Crédito (C)");
            return {};
        }
        // The code alone decides: "050" is refused and "051" goes on.
        if (kind == UpdateKind::Modify && codigoDoSistema(codigo))
            return u8("Parametros do Sistema...não é possível altera-lo");
        // From here on only deletions remain.
        if (kind != UpdateKind::Delete)
            return {};
        if (codigoDoSistema(codigo))
            return u8("Não é possível Excluir este Registro por ser um código de Sistema");
        const Params k{tx("C", codigo)};
        // Uses are added up over movement items and contract entries: two of one and one of the
        // other make 3, and the code stays. If a used code were deleted, its items would refer to
        // a code with no stored kind.
        const qint64 usos = c.scalar(QStringLiteral("Select Count(*) from MOVIMENTODEAUTONOMOCC where CodigoDoLancamento=:C"), k).toLongLong()
                            + c.scalar(QStringLiteral("Select Count(*) from CONTRATODEFRETELANCAMENTO where CodigoDoLancamento=:C"), k)
                                  .toLongLong();
        if (usos > 0)
            return u8("O Código de Lançamento %1 já foi utilizado e não pode ser excluído").arg(codigo);
        return {};
    };
    regra.follow = [](db::Connection &, const QString &, UpdateKind kind, Params &v, const db::ProviderWriter &) -> QString {
        // Codes entered through the provider are marked as the user's whatever was sent, so a
        // system code cannot be created this way.
        if (kind == UpdateKind::Insert)
            poe(v, "Sistema", QLatin1String(SistemaUsuario), FieldType::String);
        return {};
    };
    return regra;
}

namespace {

// Ends the call with an exception, so the code after each test can rely on it having passed; the
// vehicle's first row, for example, is read only after the empty result was refused.
[[noreturn]] void recusa(const QString &motivo) { throw data::RemoteError(QStringLiteral("refused"), motivo); }

QString proximoLancamento(db::Connection &c, const char *tabela, const QString &filial)
{
    // Table and branch together name the counter, as in "MovimentoDeAutonomo.01", so each branch
    // has its own series.
    const QString t = QLatin1String(tabela);
    const qint64 n = db::nextFreeNumber(c, t + u'.' + filial, db::NumberedColumn{t, QStringLiteral("Lancamento"), 12, {tx("FilialLancamento", filial)}});
    // Number 37 becomes "000000000037". The leading zeros make text order equal number order,
    // which the Min(Lancamento) in movimentoAberto depends on. The width must agree with the 12
    // given to the numbered column above.
    return QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0'));
}

// The holder's open system movement of the plate without a delivery list, created when he has
// none.
QString movimentoAberto(db::Connection &c, const QString &filial, const QString &titular, const QString &placa, const QDateTime &agora)
{
    // The same four parameters serve the search and the insertion, so a movement created here is
    // one the next search finds.
    const Params k{tx("F", filial), tx("T", titular), tx("V", placa), tx("S", QLatin1String(SituacaoEmAberto))};
    // If several movements match, the lowest number is taken, so repeated postings keep going to
    // the same one. Min returns null when none matches, which reads as an empty text and leads to
    // the insertion. COALESCE treats a null delivery list like an empty one.
    const QString existente = c.scalar(QStringLiteral("Select Min(Lancamento) from MOVIMENTODEAUTONOMO where FilialLancamento=:F and "
                                                      "Titular=:T and Veiculo=:V and Situacao=:S and RegistroDeSistema<>'NAO' and "
                                                      "COALESCE(RelacaoDeEntrega,'')=''"),
                                       k)
                                 .toString()
                                 .trimmed();
    if (!existente.isEmpty())
        return existente;
    const QString lancamento = proximoLancamento(c, "MovimentoDeAutonomo", filial);
    // Inserted directly, not through the provider, whose rule would mark the movement "NAO". The
    // "SIM" is what the search above and the refusal to delete look for.
    c.exec(QStringLiteral("Insert into MOVIMENTODEAUTONOMO (FilialLancamento, Lancamento, Veiculo, RegistroDeSistema, Situacao, "
                          "Titular, InicioDoPeriodo) values (:F, :L, :V, 'SIM', :S, :T, :I)"),
           k + Params{tx("L", lancamento), Param{QStringLiteral("I"), agora, FieldType::DateTime}});
    return lancamento;
}

} // namespace

// LanctoAutomaticoMAutonomo(holder, code, instalments, per month, date, date, value, plate,
// branch, kind, first month "mm/yyyy"). Rules chosen:
// - the branch is the session's; the plate's vehicle is active and its TitularRPA names the
//   driver or the owner, who must be the holder sent;
// - the code is a user code ("051" up) of the kind sent; at least one instalment of at least
//   0.01, one or two a month, from a valid first month;
// - the two dates (the screen's hidden fields) are accepted and not used;
// - the schedule is recorded, and each instalment is an item of the holder's open system
//   movement of that plate without a delivery list (created when missing), dated the 1st of
//   its month, the second of a month the 15th.
QVariant lanctoAutomaticoMAutonomo(appserver::CallContext &ctx, appserver::CallArgs &args)
{
    db::Connection &c = ctx.db();
    const appserver::UserIdentity &u = ctx.session().user();
    const QString filial = u.branch.trimmed();
    // Arguments are taken by position, in the order given above the method.
    const QString titular = args.text(0).trimmed(), codigo = args.text(1).trimmed(), placa = args.text(7).trimmed();
    const QString lado = args.text(9).trimmed(), mesAno = args.text(10).trimmed();
    const double parcelasEnviadas = args.value(2).toDouble(), valorDaParcela = args.value(6).toDouble();
    // An empty branch stands for the session's own; a different one is refused. Afterwards only
    // the session's branch is used, never the argument.
    if (!args.text(8).trimmed().isEmpty() && !iguais(args.text(8), filial))
        recusa(u8("Lançamento Automático de outra Filial"));
    const data::DataPacket v = c.query(QStringLiteral("Select TitularRPA, VeiculoAtivo, Motorista, Proprietario from VEICULO where Placa=:P"),
                                       {tx("P", placa)});
    if (v.rows.isEmpty())
        recusa(u8("Motorista não Cadastrado"));
    if (v.rows[0].value(1).toString().trimmed() != QLatin1String("SIM"))
        recusa(u8("Atenção! Este Veículo não esta ativo no Sistema!"));
    // TitularRPA selects which column holds the expected holder: "MOTORISTA" takes Motorista,
    // "PROPRIETARIO" takes Proprietario. Another value, or none, is refused.
    const QString titularRpa = v.rows[0].value(0).toString().trimmed();
    QString doVeiculo;
    if (titularRpa == QLatin1String("MOTORISTA"))
        doVeiculo = v.rows[0].value(2).toString().trimmed();
    else if (titularRpa == QLatin1String("PROPRIETARIO"))
        doVeiculo = v.rows[0].value(3).toString().trimmed();
    else
        recusa(u8("Atenção! O Sitema não conseguiu identificar quem é o Titular para Recebimento de RPA...\rFavor Acertar o Cadastro do "
                  "Veículo - campo Titular do RPA, tem que ser o Motorista ou o Proprietário do Veículo"));
    // The comparison ignores case and outer blanks, but the writes below use the vehicle's stored
    // spelling. That way the search for an open movement does not depend on how the holder was
    // typed.
    if (doVeiculo.isEmpty() || !iguais(doVeiculo, titular))
        recusa(u8("O Titular %1 não é o Titular do RPA do Veículo %2").arg(titular, placa));
    // A system code is refused without a query. The count matches code and kind together, so
    // sending "D" for a code stored as "C" finds nothing; this is also what validates the kind.
    if (codigoDoSistema(codigo) || c.scalar(QStringLiteral("Select Count(*) from CONTACORRENTEPARAFRETE where CodigoDoLancamento=:C and "
                                                           "DebitoCredito=:D"),
                                            {tx("C", codigo), tx("D", lado)})
                                           .toInt()
                                       == 0)
        recusa(u8(MsgNaoCadastrado));
    // The conversion drops the fraction, and comparing back exposes it: 2.5 becomes 2 and is
    // refused, while 3 stays 3.
    const int parcelas = int(parcelasEnviadas);
    if (parcelas < 1 || double(parcelas) != parcelasEnviadas)
        recusa(u8("O Número de Parcelas deve ser pelo menos 1"));
    // Written as a negated ">=" so that NaN is refused as well; a plain "< 0.01" would be false
    // for it and let it through.
    if (!(valorDaParcela >= 0.01))
        recusa(u8("O Valor Descontado por Parcela deve ser pelo menos 0,01"));
    const QString porMes = args.text(3).trimmed();
    // Compared as text, so "02" is refused too, and the later toInt can only give 1 or 2.
    if (porMes != QLatin1String("1") && porMes != QLatin1String("2"))
        recusa(u8("O Nº de Lançamentos no mesmo Mês deve ser 1 ou 2"));
    // The count and the entries per month are valid by now, so an empty list points to the month.
    // From "03/2030", three instalments at two a month fall on 1 March, 15 March and 1 April.
    const QList<ParcelaAutomatica> vencimentos = parcelasAutomaticas(mesAno, parcelas, porMes.toInt());
    if (vencimentos.isEmpty())
        recusa(u8("Mês/Ano do Primeiro Vencimento inválido: %1").arg(mesAno));

    // One reading of the clock serves both a new movement and the schedule. Every refusal comes
    // before this point, ahead of the first insertion.
    const QDateTime agora = ctx.clock().now();
    const QString movimento = movimentoAberto(c, filial, doVeiculo, placa, agora);
    const Params chave{tx("FilialLancamento", filial), tx("Lancamento", movimento)};
    // The movement is locked before any sequence is drawn, so that two postings to the same
    // movement do not get the same item number.
    db::lockRow(c, QStringLiteral("MovimentoDeAutonomo"), chave);
    // The schedule has its own number in :Agenda, while :Lancamento is the movement that receives
    // the items. The branch is bound once and fills both FilialLancamento and FilialMovimento.
    c.exec(QStringLiteral("Insert into LANCAMENTOAUTOMATICOAUTONOMO (FilialLancamento, Lancamento, Titular, Veiculo, CodigoDoLancamento, "
                          "DebitoCredito, Parcelas, LancamentosNoMes, ValorDaParcela, PrimeiroMes, FilialMovimento, LancamentoMovimento, "
                          "Usuario, DataDoLancamento) values (:FilialLancamento, :Agenda, :T, :V, :C, :D, :N, :M, :Valor, :Mes, "
                          ":FilialLancamento, :Lancamento, :U, :Agora)"),
           chave + Params{tx("Agenda", proximoLancamento(c, "LancamentoAutomaticoAutonomo", filial)), tx("T", doVeiculo), tx("V", placa),
                          tx("C", codigo), tx("D", lado), Param{QStringLiteral("N"), parcelas, FieldType::Integer},
                          Param{QStringLiteral("M"), porMes.toInt(), FieldType::Integer},
                          Param{QStringLiteral("Valor"), valorDaParcela, FieldType::Float}, tx("Mes", mesAno), tx("U", u.login),
                          Param{QStringLiteral("Agora"), agora, FieldType::DateTime}});
    // Each item has its value in one column and 0 in the other: with "D", 100 goes to Debito and
    // Credito gets 0.
    const bool debito = lado == QLatin1String("D");
    for (const ParcelaAutomatica &p : vencimentos) {
        // Asked again on each pass, because the item inserted just before has taken the previous
        // number.
        const QString sequencia = db::nextInGroup(c, QStringLiteral("MovimentoDeAutonomoCC"), QStringLiteral("Sequencia"), 5, chave);
        // Direct insertion keeps the due date as DataDoLancamento; the provider's rule would
        // replace it with the current time. The note numbers the instalment, as in "PARCELA 3/10".
        c.exec(QStringLiteral("Insert into MOVIMENTODEAUTONOMOCC (FilialLancamento, Lancamento, Sequencia, CodigoDoLancamento, "
                              "DataDoLancamento, Debito, Credito, Observacao) values (:FilialLancamento, :Lancamento, :S, :C, :Data, "
                              ":Debito, :Credito, :O)"),
               chave + Params{tx("S", sequencia), tx("C", codigo), Param{QStringLiteral("Data"), QDateTime(p.vencimento, QTime(0, 0)),
                                                                          FieldType::DateTime},
                              Param{QStringLiteral("Debito"), debito ? valorDaParcela : 0.0, FieldType::Float},
                              Param{QStringLiteral("Credito"), debito ? 0.0 : valorDaParcela, FieldType::Float},
                              tx("O", QStringLiteral("PARCELA %1/%2").arg(p.numero).arg(parcelas))});
    }
    // Refusals leave as exceptions, so a normal return means the schedule and its items were
    // inserted.
    return true;
}

namespace {

void semeiaDemoDaContaCorrente(db::Connection &c)
{
    // a user code for the discounts and a manual movement of the demo truck's driver
    db::insertIfMissing(c, QStringLiteral("ContaCorrenteParaFrete"), {QStringLiteral("CodigoDoLancamento")},
                        {QStringLiteral("CodigoDoLancamento"), QStringLiteral("Descricao"), QStringLiteral("DebitoCredito"),
                         QStringLiteral("TipoLancamento"), QStringLiteral("Sistema")},
                        {QStringLiteral("051"), QStringLiteral("DESCONTO DE AVARIA"), QStringLiteral("D"),
                         QLatin1String(TipoContratoDeViagem), QLatin1String(SistemaUsuario)});
    // Matched on the code alone, so running this at every start leaves an existing "052" as it is.
    db::insertIfMissing(c, QStringLiteral("ContaCorrenteParaFrete"), {QStringLiteral("CodigoDoLancamento")},
                        {QStringLiteral("CodigoDoLancamento"), QStringLiteral("Descricao"), QStringLiteral("DebitoCredito"),
                         QStringLiteral("TipoLancamento"), QStringLiteral("Sistema")},
                        {QStringLiteral("052"), QStringLiteral("BONUS POR ENTREGA"), QStringLiteral("C"),
                         QLatin1String(TipoContratoDeViagem), QLatin1String(SistemaUsuario)});
    // One stored movement of this holder is enough to stop here, so later starts do not add
    // another.
    if (c.scalar(QStringLiteral("Select Count(*) from MOVIMENTODEAUTONOMO where Titular='123.456.789-09'")).toInt() > 0)
        return;
    // Counted back from the day of seeding, so the sample starts out recent.
    const QDateTime ontem(QDate::currentDate().addDays(-1), QTime(10, 0));
    const QString lancamento = proximoLancamento(c, "MovimentoDeAutonomo", QStringLiteral("01"));
    // Both statements share these parameters: :D is the start of the period in the first and the
    // entry date in the second. The amounts are therefore called :Db and :Cr.
    const Params k{tx("L", lancamento), Param{QStringLiteral("D"), ontem, FieldType::DateTime}};
    c.exec(QStringLiteral("Insert into MOVIMENTODEAUTONOMO (FilialLancamento, Lancamento, Veiculo, RegistroDeSistema, Situacao, Titular, "
                          "InicioDoPeriodo) values ('01', :L, 'BRA2E19', 'NAO', 'EM ABERTO', '123.456.789-09', :D)"),
           k);
    struct Item { const char *seq, *codigo; double debito, credito; const char *obs; };
    // These rows do not pass through the table rule, so code and column have to agree by
    // themselves: "052" is a credit of 150 and "051" a debit of 45.90, which leaves 104.10 in the
    // holder's favour.
    for (const Item &i : {Item{"00001", "052", 0, 150.0, "BONUS DE ENTREGAS DA SEMANA"}, Item{"00002", "051", 45.9, 0, "AVARIA DE CAIXA"}})
        c.exec(QStringLiteral("Insert into MOVIMENTODEAUTONOMOCC (FilialLancamento, Lancamento, Sequencia, CodigoDoLancamento, DataDoLancamento, "
                              "Debito, Credito, Observacao) values ('01', :L, :S, :C, :D, :Db, :Cr, :O)"),
               k + Params{tx("S", QLatin1String(i.seq)), tx("C", QLatin1String(i.codigo)),
                          Param{QStringLiteral("Db"), i.debito, FieldType::Float}, Param{QStringLiteral("Cr"), i.credito, FieldType::Float},
                          tx("O", QLatin1String(i.obs))});
}

void registraServidorContaCorrente(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const QString financeiro = QLatin1String(remote::identity::Faturamento.progId);
    // The method is offered under the Faturamento identity, while the providers below belong to
    // Operacional. Calling it takes the right to the automatic posting screen.
    server.methods().add(financeiro, QStringLiteral("LanctoAutomaticoMAutonomo"), MethodRight::menu({QLatin1String(TelaLancamentoAutomatico)}),
                         lanctoAutomaticoMAutonomo);
    // Without a database service only the method above is registered; the providers, rules and
    // stored rows all need one.
    if (!database)
        return;
    const QString operacional = QLatin1String(remote::identity::Operacional.progId);
    database->providers(operacional).add(providerDeMovimentos());
    database->providers(operacional).add(providerDeItens());
    database->providers(operacional).add(providerDeCodigos());
    // The rules are added to the database service as a whole, not to one identity's providers as
    // above.
    database->addTableRule(regraDosMovimentos());
    database->addTableRule(regraDosCodigos());
    // Counter, menu and demo rows share this connection and transaction, and the commit at the end
    // is reached only if none of them throws.
    auto c = database->database().acquire();
    db::Transaction t(*c);
    // user codes begin after the system's fifty
    db::advanceCounter(*c, QStringLiteral("ContaCorrenteParaFrete"), 50);
    registers::server::SemeiaMenuOperacional(*c, {
        {"1328", "1320", "Conta Corrente Autônomo", "132.009", "Form_ContaCorrente"},
        {"1329", "1320", "Códigos de Lançamentos de Contrato, RPA e Caixa", "132.010", "Form_ContaCorrenteFrete"},
        {"1330", "1320", "Lançamento Automático de Eventos para Autônomos", "132.011", "Form_LacamentoAutomaticoMA"},
        {"1331", "1320", "Extrato de Movimento de Autônomo", "132.012", "Form_ExtratoAutonomo"},
    });
    // The sample codes and movement go only into a database marked as a demo.
    if (db::isDemoDatabase(*c))
        semeiaDemoDaContaCorrente(*c);
    t.commit();
}

} // namespace

} // namespace cv::contracts::carriers::server

CV_SERVER_MODULE(contracts_conta_corrente, cv::contracts::carriers::server::registraServidorContaCorrente)
