/*
 * Decides which delivery lists, bills and pickups may be written, fills in the values the server
 * owns and answers the remote calls of the list screens. A delta sent to the list provider is
 * judged by recusaColunasDoServidor on its own contents and by confereDelta against the database,
 * while the table rule's follow function handles single rows of the tables. criaRelacaoDeEntrega
 * and incluiConhecimentoNaRelacao write without a delta but reuse the same checks. The Consulta
 * methods only set the statement the session's provider serves next, so a client calls the method
 * first and reads the provider afterwards. Refusals are mostly passed along as text, empty meaning
 * accepted, and turn into a RemoteError where recusa or a remote method throws.
 */
#include "delivery/server/ServidorRelacaoDeEntrega.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Schema.h"
#include "delivery/Instalacao.h"
#include "delivery/lists/Consultas.h"
#include "delivery/lists/RegrasRelacaoDeEntrega.h"
#include "delivery/server/InclusaoNaRelacao.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

namespace cv::delivery::server {

namespace {

using data::Delta;
using data::DeltaRow;
using data::FieldDef;
using data::FieldType;
using data::Param;
using data::Params;
using data::UpdateKind;
using db::DetailDef;

QString sqlRE(const char *t) { return QString::fromUtf8(t); }
// The parameter gets no explicit type here. Callers that need one, such as the DateTime of Emissao
// or the Float of a weight, set it themselves.
Param pr(const char *nome, const QVariant &v) { return Param{QLatin1String(nome), v}; }

// Looks a column up without regard to case. A column that was not sent gives an invalid QVariant,
// which textoRE turns into empty text, so the checks below treat "absent", "null" and "blank"
// alike.
QVariant valorRE(const Params &valores, const char *coluna)
{
    for (const Param &p : valores)
        if (p.name.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0)
            return p.value;
    return {};
}
QString textoRE(const Params &valores, const char *coluna) { return valorRE(valores, coluna).toString().trimmed(); }

// Replaces only the value of a column already present, keeping its name and type as sent, and
// appends the column when it is absent. That is how a server value reaches the row even if the
// workstation left the column out.
void defineRE(Params &valores, const char *coluna, const QVariant &v)
{
    for (Param &p : valores)
        if (p.name.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0) {
            p.value = v;
            return;
        }
    valores.append(pr(coluna, v));
}

// These names are both the details' names in providerDeRENova and what contaItens and
// confereListaGravada compare against to tell observations, bills and pickups apart. A name
// changed in one place only would put the rows under the wrong permission.
constexpr auto DetalheObs = "SQLDataSet_REObs";
constexpr auto DetalheConhecimentos = "SQLDataSet_RECNova";
constexpr auto DetalheColetas = "SQLDataSet_RECLNova";

// All three details hang on the list by the same three key columns, so one shared list serves
// them; it is built on the first call and lives until the program ends.
const QList<DetailDef::Link> &ligacaoDaRE()
{
    static const QList<DetailDef::Link> l{{QStringLiteral("Filial"), QStringLiteral("Filial")},
                                          {QStringLiteral("Serie"), QStringLiteral("Serie")},
                                          {QStringLiteral("RelacaoDeEntrega"), QStringLiteral("RelacaoDeEntrega")}};
    return l;
}

// One row of a delta read by field name: its value as stored before, as sent, and whether the
// change touches it.
struct LinhaDoDelta {
    // Both members are references, so a LinhaDoDelta must not outlive the delta it reads; it is
    // built on the stack for one row at a time.
    const Delta &delta;
    const DeltaRow &row;
    // Gives -1 for a field the delta does not carry. The readers below rely on that: antes then
    // yields empty text, depois an invalid value and muda false, so a column missing from the
    // delta counts as unchanged.
    int indice(const char *nome) const
    {
        for (int i = 0; i < delta.fields.size(); ++i)
            if (delta.fields[i].name.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    QString antes(const char *nome) const { return row.oldValues.value(indice(nome)).toString().trimmed(); }
    // The value the row will have once the delta is applied: the new one for an insert or for a
    // modified column whose bit is set, otherwise the old one. The size test comes before testBit
    // because the bit array may be shorter than the field list.
    QVariant depois(const char *nome) const
    {
        const int i = indice(nome);
        if (i < 0)
            return {};
        if (row.kind == UpdateKind::Insert || (row.kind == UpdateKind::Modify && row.changed.size() > i && row.changed.testBit(i)))
            return row.newValues.value(i);
        return row.oldValues.value(i);
    }
    // True only for a modified row whose bit is set and whose value really differs. Texts are
    // compared trimmed, so "ABC " to "ABC" is no change, but null to empty text is one because the
    // null states differ. Other types are compared as they are.
    bool muda(const char *nome) const
    {
        const int i = indice(nome);
        if (i < 0 || row.kind != UpdateKind::Modify || row.changed.size() <= i || !row.changed.testBit(i))
            return false;
        const QVariant a = row.oldValues.value(i), d = row.newValues.value(i);
        if (a.typeId() == QMetaType::QString || d.typeId() == QMetaType::QString)
            return a.toString().trimmed() != d.toString().trimmed() || a.isNull() != d.isNull();
        return a != d;
    }
};

QString nomeDoDetalhe(const Delta &delta, int campo) { return delta.fields.value(campo).name; }

// Being marked noreturn, it lets callers go straight on after a check without a return of their
// own. The exception leaves the whole delta check, not just the current row.
[[noreturn]] void recusa(const QString &mensagem) { throw data::RemoteError(QStringLiteral("denied"), mensagem); }

// The columns a client never writes on a list: its key after it was stored, who opened it, and
// the freight contract (the contract's own method links it).
void recusaColunasDoServidor(const Delta &delta, const db::ProviderWriter &)
{
    // Needs no database, only the delta. The key and Usuario are refused on a change but not on an
    // insert, because segueListaNova checks the branch and the series of a new list and overwrites
    // its number and its user.
    for (const DeltaRow &row : delta.rows) {
        const LinhaDoDelta l{delta, row};
        if (row.kind == UpdateKind::Modify) {
            for (const char *c : {"Filial", "Serie", "RelacaoDeEntrega", "Usuario", "FilialContrato", "ControleContrato"})
                if (l.muda(c))
                    recusa(QString::fromUtf8("O campo %1 da Relação de Entrega não pode ser alterado").arg(QLatin1String(c)));
        } else if (row.kind == UpdateKind::Insert) {
            for (const char *c : {"FilialContrato", "ControleContrato"})
                if (!l.depois(c).toString().trimmed().isEmpty())
                    recusa(QString::fromUtf8("O campo %1 da Relação de Entrega não pode ser informado").arg(QLatin1String(c)));
        } else if (row.kind == UpdateKind::Delete) {
            // A list leaves use through the state Cancelada, which keeps its row and number;
            // confereListaGravada handles that change.
            recusa(QString::fromUtf8("Relação de Entrega não pode ser excluída; cancele-a"));
        }
        // The details are walked whatever the kind of the list row, since changed items can arrive
        // under a list row that is itself unmodified.
        for (const auto &[campo, detalhe] : row.details)
            for (const DeltaRow &d : detalhe.rows) {
                const LinhaDoDelta ld{detalhe, d};
                // an item row is its bill or pickup: another one is another row
                if (d.kind == UpdateKind::Modify && (ld.muda("FilialLancamento") || ld.muda("Controle") || ld.muda("Linha")))
                    recusa(QString::fromUtf8("A chave de um item da Relação de Entrega não pode ser alterada"));
            }
    }
}

QString nomeDaInstalacao(db::Connection &c, const QString &filial)
{
    return c.scalar(sqlRE(consulta::InstalacaoDaFilial), {pr("Filial", filial)}).toString();
}

// Asks the catalogue of the backend in use; anything other than PostgreSQL is asked as SQLite.
// Both sides are lowered because PostgreSQL folds unquoted table names to lower case while the
// code writes them in mixed case.
bool tabelaExiste(db::Connection &c, const char *tabela)
{
    const QString sql = c.backend() == db::Backend::PostgreSQL
        ? QStringLiteral("Select Count(*) from information_schema.tables where lower(table_name)=lower(:t)")
        : QStringLiteral("Select Count(*) from sqlite_master where type='table' and lower(name)=lower(:t)");
    return c.scalar(sql, {pr("t", QLatin1String(tabela))}).toInt() > 0;
}

// Why a list cannot be cancelled or released whatever its state: a freight contract, or a place
// in an RPA receipt.
QString travaDoPagamento(db::Connection &c, const Params &chave, const QString &filialContrato)
{
    // The contract is tested first, from the value the caller has already read, so a list with a
    // contract is answered without touching the receipts.
    if (!filialContrato.trimmed().isEmpty())
        return QString::fromUtf8("Relação de Entrega já possui Contrato de Frete!");
    // The table is looked for before it is queried, since a database without RPARelacaoDeEntrega
    // would answer the receipt query with an error. Where the table does not exist, no receipt can
    // hold the list.
    if (tabelaExiste(c, "RPARelacaoDeEntrega") && c.scalar(sqlRE(consulta::ReciboDaRE), chave).toInt() > 0)
        return QString::fromUtf8("Relação de Entrega já consta em Recibo de RPA!");
    return {};
}

// What a list copies from its vehicle. All five stay empty for a partner's list, and also when
// confereVeiculo refuses, so a caller must look at the error text before using them.
struct VeiculoDaRE {
    QString motorista, proprietario, titular, descricao, nomeDoMotorista;
};

// The vehicle as the entry screen checks it, checked again here: registered, active, with a
// driver, and under the branch's limit of open lists (the vehicle row locked, so two sessions
// count one after the other). The list being stored is never among them: a new one is not
// stored yet, and one whose plate changes is stored under its old plate.
VeiculoDaRE confereVeiculo(db::Connection &c, const QString &filial, const QString &placa, QString &erro)
{
    const data::DataPacket v = c.query(sqlRE(consulta::ConsultaVeiculo), {pr("Placa", placa)});
    // Reads a column of the first row, or empty text when no vehicle was found. The check that
    // follows can therefore be built without a separate branch for an unknown plate.
    const auto campo = [&](const char *n) {
        return v.rows.isEmpty() ? QString() : v.rows.first().value(v.indexOf(QLatin1String(n))).toString().trimmed();
    };
    const RecusaDoVeiculo recusa =
        recusaDoVeiculo({!v.rows.isEmpty(), campo("NomeMotorista"), campo("Motorista"), campo("VeiculoAtivo")});
    if (recusa != RecusaDoVeiculo::Nenhuma) {
        erro = mensagem(recusa);
        return {};
    }
    // The lock must come before the count. If two sessions counted first, both could see the same
    // number of open lists and both pass the limit; with the lock, the second one counts only
    // after the first has ended its transaction.
    db::lockRow(c, QStringLiteral("Veiculo"), {pr("Placa", placa)});
    const int abertas = c.scalar(sqlRE(consulta::ListasAbertasDoVeiculo), {pr("Filial", filial), pr("Placa", placa)}).toInt();
    const int limite = c.scalar(sqlRE(consulta::LimiteDaFilial), {pr("Filial", filial)}).toInt();
    if (limiteAtingido(abertas, limite)) {
        erro = mensagemDoLimite(abertas);
        return {};
    }
    return {campo("Motorista"), campo("Proprietario"), titularRPA(campo("TitularRPA"), campo("Motorista"), campo("Proprietario")),
            campo("Descricao"), campo("NomeMotorista")};
}

// Built from the values before the change, so the statements address the list as it is stored and
// not as the delta would have it.
Params chaveDaLinha(const LinhaDoDelta &l)
{
    return {pr("Filial", l.antes("Filial")), pr("Serie", l.antes("Serie")), pr("RelacaoDeEntrega", l.antes("RelacaoDeEntrega"))};
}

// Items the delta adds to the list, less those it removes.
int contaItens(const Delta &delta, const DeltaRow &row)
{
    // Observations do not count, and a modified item leaves the balance as it was. Two bills added
    // and one pickup removed give 2 - 1 = 1; the result is negative when more is removed than
    // added.
    int saldo = 0;
    for (const auto &[campo, detalhe] : row.details) {
        const QString nome = nomeDoDetalhe(delta, campo);
        if (nome.compare(QLatin1String(DetalheObs), Qt::CaseInsensitive) == 0)
            continue;
        for (const DeltaRow &d : detalhe.rows) {
            if (d.kind == UpdateKind::Insert)
                ++saldo;
            else if (d.kind == UpdateKind::Delete)
                --saldo;
        }
    }
    return saldo;
}

// The guards of a stored list, by the state it had before the delta: what the state and the
// installation let change, the only state changes a client may ask, and the vehicle again when
// the plate changes. A cancelled list gives its bills back here, in the delta's transaction.
void confereListaGravada(db::Connection &c, const Delta &delta, const DeltaRow &row, const db::ProviderWriter &w)
{
    const LinhaDoDelta l{delta, row};
    const Params chave = chaveDaLinha(l);
    // The branch compared is the one the list was stored under, against the branch of the session
    // that writes, so a session cannot change another branch's list by sending its key.
    if (l.antes("Filial") != w.branch.trimmed())
        recusa(QString::fromUtf8("Relação de Entrega de outra Filial não pode ser alterada"));
    // The state is read from the database and not taken from the delta's old values: a screen may
    // have been opened before another session printed or cancelled the list. Column 0 of the row
    // is the state and column 1 the branch of the freight contract, used below when cancelling.
    const data::DataPacket estado = c.query(sqlRE(consulta::EstadoDaRE), chave);
    if (estado.rows.isEmpty())
        recusa(QString::fromUtf8("Relação de Entrega não Cadastrada"));
    const auto situacao = situacaoDaRE(estado.rows.first().value(0).toString());
    const QString instalacao = nomeDaInstalacao(c, l.antes("Filial"));
    // One set of permissions from the state and two traits of the installation. Each check below
    // asks one of its flags, so what a state allows is decided in alteracoesPermitidas and not
    // here.
    const AlteracoesPermitidas pode =
        alteracoesPermitidas(situacao, instalacao::impressaAberta(instalacao), instalacao::excluiConhecimentoDeImpressa(instalacao));
    const QString aSituacao = estado.rows.first().value(0).toString().trimmed();
    const auto fechada = [&] {
        recusa(QString::fromUtf8("Relação de Entrega %1 não pode mais ser Alterada!").arg(aSituacao));
    };

    // These columns share the header permission. Only a real change counts, so a screen that sends
    // the same plate back on a closed list is not refused for it.
    for (const char *c2 : {"Placa", "Emissao", "CodigoTabelaPagto", "Motorista", "Proprietario", "TitularRPA", "Descricao",
                           "NomeDoMotorista", "TipoDeVeiculo", "CodigoDoPeriodo", "InicioDoPeriodo", "FimDoPeriodo",
                           "SegundaPlaca", "Conferente", "Ajudante"})
        if (l.muda(c2) && !pode.cabecalho)
            fechada();
    for (const auto &[campo, detalhe] : row.details) {
        const QString nome = nomeDoDetalhe(delta, campo);
        const bool obs = nome.compare(QLatin1String(DetalheObs), Qt::CaseInsensitive) == 0;
        const bool cnh = nome.compare(QLatin1String(DetalheConhecimentos), Qt::CaseInsensitive) == 0;
        for (const DeltaRow &d : detalhe.rows) {
            if (d.kind == UpdateKind::Unmodified)
                continue;
            // Observations follow the header's permission. A removed bill and a removed pickup
            // have a permission each, and an inserted or modified item needs the one for adding
            // items. A state may thus let bills be removed while still refusing new ones.
            const bool ok = obs ? pode.cabecalho
                : d.kind == UpdateKind::Delete ? (cnh ? pode.excluiConhecimento : pode.excluiColeta)
                                               : pode.incluiItens;
            if (!ok)
                fechada();
        }
    }

    // Runs after the permission checks, so a closed list is refused for its state before any
    // vehicle is locked. The limit is counted for the list's stored branch and the new plate.
    if (l.muda("Placa")) {
        QString erro;
        const VeiculoDaRE v = confereVeiculo(c, l.antes("Filial"), l.depois("Placa").toString().trimmed(), erro);
        if (!erro.isEmpty())
            recusa(erro);
        // the vehicle's people, as the screen copied them from the vehicle just checked
        if (l.depois("Motorista").toString().trimmed() != v.motorista || l.depois("Proprietario").toString().trimmed() != v.proprietario
            || l.depois("TitularRPA").toString().trimmed() != v.titular)
            recusa(QString::fromUtf8("Motorista, Proprietário e Titular do RPA devem ser os do Veículo"));
    }

    if (!l.muda("Situacao"))
        return;
    const auto nova = situacaoDaRE(l.depois("Situacao").toString());
    if (nova == SituacaoDaRE::DocumentoImpresso && pode.imprime) {
        // The stored count does not include the delta yet, so its balance is added. An empty list
        // that is printed together with its first bill has 0 + 1 = 1 and passes; a list of two
        // items whose delta removes both has 2 - 2 = 0 and is refused.
        const int itens = c.scalar(sqlRE(consulta::ItensDaRE), chave).toInt() + contaItens(delta, row);
        if (itens <= 0)
            recusa(QString::fromUtf8("Relação de Entrega está incompleta. Favor digitar os itens"));
        return;
    }
    if (nova == SituacaoDaRE::Cancelada && pode.cancela) {
        // The payment obstacle is looked for before the bills are released, and whatever the
        // permissions say: a list already in a contract or in a receipt cannot be cancelled.
        const QString trava = travaDoPagamento(c, chave, estado.rows.first().value(1).toString());
        if (!trava.isEmpty())
            recusa(trava);
        c.exec(sqlRE(consulta::DesembarcaARE),
               {pr("Filial", l.antes("Filial")), pr("Serie", l.antes("Serie")), pr("Numero", l.antes("RelacaoDeEntrega"))});
        return;
    }
    // Every other change of state ends here, including a return to awaiting printing, which goes
    // through liberaREAlteracao, and a printing or cancelling the current state does not permit.
    recusa(QString::fromUtf8("A Relação de Entrega %1 não pode passar a %2")
               .arg(aSituacao, l.depois("Situacao").toString().trimmed()));
}

void confereDelta(db::Connection &c, const Delta &delta, const db::ProviderWriter &w)
{
    // The right to write is tested once for the delta, before any row is read from the database.
    // Inserted lists are not checked here, as segueListaNova does that when the row is stored; an
    // unmodified list is checked when it carries details, because its items may have changed.
    exigeDireitoDeGravarRE(c, w);
    for (const DeltaRow &row : delta.rows)
        if (row.kind == UpdateKind::Modify || (row.kind == UpdateKind::Unmodified && !row.details.isEmpty()))
            confereListaGravada(c, delta, row, w);
}

// A new list: the session's branch, awaiting printing, the vehicle checked, its number from the
// branch and series' counter whatever the workstation sent.
QString segueListaNova(db::Connection &c, Params &v, const db::ProviderWriter &w, bool semVeiculo = false)
{
    // Works on the row's values in place: what it defines in v is what gets stored. A refusal may
    // leave v partly as sent, so the caller must not store it once a message comes back.
    const QString filial = textoRE(v, "Filial"), serie = textoRE(v, "Serie");
    if (filial != w.branch.trimmed())
        return QString::fromUtf8("A Relação de Entrega deve ser da Filial %1").arg(w.branch.trimmed());
    if (serie.isEmpty())
        return QString::fromUtf8("Série da Relação de Entrega não informada");
    const QString situacao = textoRE(v, "Situacao");
    // A blank state is accepted as well as the right one, since the line is set below in either
    // case. Another state is refused instead of being silently replaced.
    if (!situacao.isEmpty() && situacaoDaRE(situacao) != SituacaoDaRE::AguardandoImpressao)
        return QString::fromUtf8("Uma Relação de Entrega nova fica AGUARDANDO IMPRESSAO");
    QString erro;
    // a partner's list goes without vehicle: no plate, no people, no open lists to count
    const VeiculoDaRE veiculo = semVeiculo ? VeiculoDaRE{} : confereVeiculo(c, filial, textoRE(v, "Placa"), erro);
    if (!erro.isEmpty())
        return erro;
    // From here on the server's values replace whatever was sent, so a workstation cannot give a
    // new list a driver other than the vehicle's or open it in another user's name.
    defineRE(v, "Situacao", texto(SituacaoDaRE::AguardandoImpressao));
    defineRE(v, "Motorista", veiculo.motorista);
    defineRE(v, "Proprietario", veiculo.proprietario);
    defineRE(v, "TitularRPA", veiculo.titular);
    defineRE(v, "Descricao", veiculo.descricao);
    defineRE(v, "NomeDoMotorista", veiculo.nomeDoMotorista);
    defineRE(v, "Usuario", w.login);
    // listed and compared by whole days
    const QDateTime emissao = valorRE(v, "Emissao").toDateTime();
    // The day comes from the value sent, else from the writer's clock, else from the server's own
    // date. The time is dropped: a list sent with 14:35 is stored at 00:00 of the same day, so
    // that comparisons by day find it.
    const QDate dia = emissao.isValid() ? emissao.date() : (w.now.isValid() ? w.now.date() : QDate::currentDate());
    defineRE(v, "Emissao", QDateTime(dia, QTime(0, 0)));
    garanteTabelaGenerica(c, filial, textoRE(v, "CodigoTabelaPagto"));
    // The number is taken last, after the refusals above, so a refused list does not use one up.
    // The counter is kept per branch and series, for example "RelacaoDeEntrega.01.REC".
    const qint64 n = db::nextNumber(c, QStringLiteral("RelacaoDeEntrega.%1.%2").arg(filial, serie));
    // Padded with zeros to the eight characters of the column: 42 becomes "00000042". As text, the
    // numbers then sort in numeric order up to 99999999.
    defineRE(v, "RelacaoDeEntrega", QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')));
    return {};
}


// A bill goes on one live list at a time, and is "EM ENTREGA" on it while it stands there.
QString segueConhecimento(db::Connection &c, UpdateKind kind, const Params &v, const db::ProviderWriter &w)
{
    const QString filial = textoRE(v, "Filial"), serie = textoRE(v, "Serie"), numero = textoRE(v, "RelacaoDeEntrega");
    // Removing a bill from a list must also take back the mark it got when it went on, and the
    // statement is given both the bill's key and the list's. A modified row needs nothing, since
    // the key of an item cannot change.
    if (kind == UpdateKind::Delete) {
        c.exec(sqlRE(consulta::DesembarcaDaRE), {pr("Filial", filial), pr("FilialLancamento", textoRE(v, "FilialLancamento")),
                                                 pr("Controle", textoRE(v, "Controle")), pr("Serie", serie), pr("Numero", numero)});
        return {};
    }
    if (kind != UpdateKind::Insert)
        return {};
    // The same function serves incluiConhecimentoNaRelacao, so a bill is accepted under the same
    // conditions whether it comes from a screen or from server code.
    return recebeConhecimento(c, w, filial, serie, numero, textoRE(v, "FilialLancamento"), textoRE(v, "Controle"));
}

// Only a pickup being added is checked. A removal or a change passes through with no further
// statement here.
QString segueColeta(db::Connection &c, UpdateKind kind, const Params &v, const db::ProviderWriter &w)
{
    if (kind != UpdateKind::Insert)
        return {};
    return recebeColeta(c, w, textoRE(v, "Filial"), textoRE(v, "Serie"), textoRE(v, "RelacaoDeEntrega"),
                        textoRE(v, "FilialLancamento"), textoRE(v, "Controle"));
}

bool eh(const QString &tabela, const char *nome) { return tabela.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0; }

} // namespace

// The same test for callers outside this unit, who give the key in parts. The contract's branch
// comes from the caller and is not read again, so it must be the value currently stored on the
// list.
QString travaDoPagamentoDaRE(db::Connection &c, const QString &filial, const QString &serie, const QString &numero,
                             const QString &filialContrato)
{
    return travaDoPagamento(c, {pr("Filial", filial.trimmed()), pr("Serie", serie.trimmed()), pr("RelacaoDeEntrega", numero.trimmed())},
                            filialContrato);
}

// Opens no transaction of its own. The vehicle lock, the number and the insert belong together, so
// the caller must hold one around the call. A refusal is thrown here, not returned as text.
RelacaoCriada criaRelacaoDeEntrega(db::Connection &c, const db::ProviderWriter &w, const QString &serie, const QString &placa,
                                   const QString &cnpjParceiro)
{
    // A partner's list needs an empty plate and a CNPJ. When both are given the plate wins: the
    // list goes through the vehicle check and CnpjParceiro is stored empty. With neither, it is
    // checked like any vehicle list, with a blank plate.
    const bool parceiro = placa.trimmed().isEmpty() && !cnpjParceiro.trimmed().isEmpty();
    // The columns the statement below binds are listed up front, mostly empty, for segueListaNova
    // to fill. The null Emissao makes it take the writer's day, and the empty number is replaced
    // by the counter's. CodigoTabelaPagto stays empty.
    Params v{pr("Filial", w.branch.trimmed()), pr("Serie", serie.trimmed()), pr("RelacaoDeEntrega", QString()),
             pr("Placa", parceiro ? QString() : placa.trimmed()), pr("Emissao", QVariant()), pr("Situacao", QString()),
             pr("Motorista", QString()), pr("Proprietario", QString()), pr("TitularRPA", QString()), pr("Descricao", QString()),
             pr("NomeDoMotorista", QString()), pr("Usuario", QString()), pr("CodigoTabelaPagto", QString())};
    const QString erro = segueListaNova(c, v, w, parceiro);
    if (!erro.isEmpty())
        recusa(erro);
    Params linha = v;
    linha << pr("CnpjParceiro", parceiro ? cnpjParceiro.trimmed() : QString());
    // Emissao is the one column of this insert that is not text, and pr gave it no type, so it is
    // set by hand before binding.
    for (Param &p : linha)
        if (p.name == QLatin1String("Emissao"))
            p.type = data::FieldType::DateTime;
    c.exec(QStringLiteral("Insert into RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Placa, Situacao, Motorista, "
                          "Proprietario, TitularRPA, Descricao, NomeDoMotorista, Usuario, CodigoTabelaPagto, CnpjParceiro) Values "
                          "(:Filial, :Serie, :RelacaoDeEntrega, :Emissao, :Placa, :Situacao, :Motorista, :Proprietario, :TitularRPA, "
                          ":Descricao, :NomeDoMotorista, :Usuario, :CodigoTabelaPagto, :CnpjParceiro)"),
           linha);
    // Read from v after segueListaNova has changed it, so this is the number actually given and
    // the key the items must be added under.
    return {textoRE(v, "Filial"), textoRE(v, "Serie"), textoRE(v, "RelacaoDeEntrega")};
}

QString incluiConhecimentoNaRelacao(db::Connection &c, const db::ProviderWriter &w, const RelacaoCriada &re,
                                    const QString &filialLancamento, const QString &controle)
{
    // Must come before the insert: it decides whether the bill may go on the list, and its refusal
    // returns with no item row written.
    const QString recusaDoItem = recebeConhecimento(c, w, re.filial, re.serie, re.numero, filialLancamento, controle);
    if (!recusaDoItem.isEmpty())
        return recusaDoItem;
    // The item's data are copied from the bill's own row, so the caller passes only its key. A
    // bill with several invoices contributes the smallest one, and a bill with none leaves
    // NotaFiscal null, while the item is still inserted.
    c.exec(QStringLiteral("Insert into RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle, "
                          "SerieDoConhecimento, Conhecimento, FilialOrigem, NotaFiscal, Volumes, Peso, ValorDaNota) "
                          "Select :Filial, :Serie, :Numero, C.FilialLancamento, C.Controle, C.SerieDoConhecimento, C.Conhecimento, "
                          "C.FilialOrigem, (Select Min(N.NotaFiscal) from ConhecimentoNotaFiscal N where "
                          "N.FilialLancamento=C.FilialLancamento and N.Controle=C.Controle), C.Volumes, C.Peso, C.ValorDaNota "
                          "from Conhecimento C where C.FilialLancamento=:FilialLancamento and C.Controle=:Controle"),
           {pr("Filial", re.filial), pr("Serie", re.serie), pr("Numero", re.numero), pr("FilialLancamento", filialLancamento.trimmed()),
            pr("Controle", controle.trimmed())});
    return {};
}

QStringList telasDaRelacaoDeEntrega()
{
    return {QStringLiteral("Form_RelacaoDeEntregaNovo"), QStringLiteral("Form_RelacaoDeEntregaNovoVRK"),
            QStringLiteral("Form_RelacaoDeEntregaImpressao")};
}

// Whoever holds one of these screens may load lists and write them through the provider. The
// service centre screen is added here only, so the vehicle, pay table and weight methods stay with
// the screens of telasDaRelacaoDeEntrega.
QStringList telasQueMontamRE() { return telasDaRelacaoDeEntrega() + QStringList{QStringLiteral("Form_CentralDeAtendimento")}; }

// Releasing a printed list is a right of its own; the screens that assemble lists do not bring it.
QStringList telasDaLiberacao() { return {QStringLiteral("Form_RelacaoDeEntregaLiberar")}; }

db::ProviderDef providerDeRENova()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderRENova);
    def.details = {DetailDef{QLatin1String(DetalheObs), sqlRE(consulta::ObservacoesDaRE), ligacaoDaRE(), {}},
                   DetailDef{QLatin1String(DetalheConhecimentos), sqlRE(consulta::ConhecimentosDaRE), ligacaoDaRE(), {}},
                   DetailDef{QLatin1String(DetalheColetas), sqlRE(consulta::ColetasDaRE), ligacaoDaRE(), {}}};
    // observation lines "001", "002"... under their list, whatever the workstation sent
    db::NumberedField linha{QStringLiteral("Linha"), {}, {}, true, true};
    // Linha belongs to a detail and not to the list row, so the numbering has to be told to look
    // there. Among the details, only the observations have such a field.
    linha.inDetails = true;
    def.numbered = {linha};
    def.allOrNothing = true;
    def.servedRowsOnly = true;
    def.writeMenu = telasQueMontamRE();
    // The first check sees the delta alone, the second also gets a connection. Rules about what a
    // client may send at all belong in the first, and rules that depend on the stored list in the
    // second.
    def.checkWrite = recusaColunasDoServidor;
    def.checkWriteStored = confereDelta;
    using T = FieldType;
    // A nullptr describes fields of the list itself and a detail name those of that detail. Texts
    // carry their size and the other fields their type. The shape is joined from several pieces,
    // so the list and the pickups each appear in more than one; a new column must go under the
    // right owner.
    def.servedShape =
        db::servedFields(nullptr,
                {{"Filial", 2}, {"Serie", 12}, {"RelacaoDeEntrega", 8}},
                {{"Emissao", T::DateTime}})
        + db::servedFields(nullptr,
                  {{"Placa", 10}, {"Motorista", 20}, {"Proprietario", 20}, {"TitularRPA", 20}, {"CodigoTabelaPagto", 3},
                   {"CodigoDoPeriodo", 5}},
                  {{"InicioDoPeriodo", T::DateTime}, {"FimDoPeriodo", T::DateTime}})
        + db::servedFields(nullptr,
                  {{"TipoDeVeiculo", 3}, {"Situacao", 30}, {"Usuario", 30}, {"Descricao", 60}, {"NomeDoMotorista", 60},
                   {"SegundaPlaca", 10}, {"Conferente", 60}, {"Ajudante", 60}, {"FilialContrato", 2}, {"ControleContrato", 12},
                   {"Destino", 60}},
                  {})
        + db::servedFields(DetalheObs, {{"Filial", 2}, {"Serie", 12}, {"RelacaoDeEntrega", 8}, {"Linha", 3}, {"Observacao", 120}}, {})
        + db::servedFields(DetalheConhecimentos,
                  {{"Filial", 2}, {"Serie", 12}, {"RelacaoDeEntrega", 8}, {"FilialLancamento", 2}, {"Controle", 12},
                   {"FilialOrigem", 2}, {"SerieDoConhecimento", 12}, {"Conhecimento", 12}, {"NotaFiscal", 12}, {"Cidade", 63}},
                  {{"Volumes", T::Integer}, {"Peso", T::Float}, {"ValorDaNota", T::Float}})
        + db::servedFields(DetalheColetas,
                  {{"Filial", 2}, {"Serie", 12}, {"RelacaoDeEntrega", 8}, {"FilialLancamento", 2}, {"Controle", 12},
                   {"FilialOrigem", 2}, {"Coleta", 8}, {"CnpjRemetente", 20}},
                  {{"Peso", T::Float}, {"Volumes", T::Float}})
        + db::servedFields(DetalheColetas, {{"SituacaoImpressao", 20}, {"SituacaoDaColeta", 60}, {"Remetente", 60}}, {});
    return def;
}

db::ProviderDef providerDeConsultaVeiculo()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderConsultaVeiculo);
    // Serves rows for the screen and accepts none back. What the screen copies from here is
    // checked again by confereVeiculo when a list is stored.
    def.readOnly = true;
    def.servedShape = db::servedFields(nullptr,
                              {{"Placa", 10}, {"Descricao", 60}, {"NomeMotorista", 60}, {"Motorista", 20}, {"Proprietario", 20},
                               {"Tipo", 3}, {"TitularRPA", 12}, {"VeiculoAtivo", 3}, {"NomeProprietario", 60},
                               {"ProprioParticular", 20}},
                              {});
    return def;
}

db::ProviderDef providerDeConsultaTabPagAut()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderConsultaTabPagAut);
    def.readOnly = true;
    def.servedShape = db::servedFields(nullptr, {{"Filial", 2}, {"Codigo", 3}, {"TipoDeVeiculo", 3}, {"Descricao", 30}},
                              {{"Diaria", FieldType::Float}});
    return def;
}

db::TableRule regraDaRelacaoDeEntrega()
{
    db::TableRule regra;
    regra.tables = {QStringLiteral("RelacaoDeEntrega"), QStringLiteral("RelacaoDeEntregaConhecimento"),
                    QStringLiteral("RelacaoDeEntregaColeta"), QStringLiteral("RelacaoDeEntregaObs")};
    // Rows of these four tables are accepted from this provider only. The tables go together
    // because an item written on its own would escape the checks made on its list.
    regra.writers = {QLatin1String(ProviderRENova)};
    regra.follow = [](db::Connection &c, const QString &tabela, UpdateKind kind, Params &v,
                      const db::ProviderWriter &w) -> QString {
        // Only a new list has work to do here, changes having been judged by confereListaGravada.
        // The call leaves semVeiculo at false, so a list coming through the provider must have a
        // vehicle; a partner's list is made by criaRelacaoDeEntrega alone.
        if (eh(tabela, "RelacaoDeEntrega"))
            return kind == UpdateKind::Insert ? segueListaNova(c, v, w) : QString();
        if (eh(tabela, "RelacaoDeEntregaConhecimento"))
            return segueConhecimento(c, kind, v, w);
        if (eh(tabela, "RelacaoDeEntregaColeta"))
            return segueColeta(c, kind, v, w);
        // Observations reach this point and are stored with no further check per row.
        return {};
    };
    return regra;
}

QString liberaREAlteracao(db::Connection &c, const QString &filialDaSessao, const QString &filial, const QString &serie,
                          const QString &numero)
{
    const Params chave{pr("Filial", filial.trimmed()), pr("Serie", serie.trimmed()), pr("RelacaoDeEntrega", numero.trimmed())};
    if (filial.trimmed() != filialDaSessao.trimmed())
        return QString::fromUtf8("Relação de Entrega de outra Filial não pode ser Liberada");
    const data::DataPacket estado = c.query(sqlRE(consulta::EstadoDaRE), chave);
    if (estado.rows.isEmpty())
        return QString::fromUtf8("Relação de Entrega não Cadastrtada!");
    // Tested before the state, so a printed list that already has a contract or a receipt is
    // answered with that reason, and nothing is changed.
    const QString trava = travaDoPagamento(c, chave, estado.rows.first().value(1).toString());
    if (!trava.isEmpty())
        return trava;
    const auto situacao = situacaoDaRE(estado.rows.first().value(0).toString());
    // Of the states, only DocumentoImpresso goes on to the update. A list already awaiting
    // printing gets its own message, since the user's aim is already met, and the others are named
    // in the refusal.
    if (situacao == SituacaoDaRE::AguardandoImpressao)
        return QString::fromUtf8("Impossível...Relação de Entrega já Liberada!");
    if (situacao != SituacaoDaRE::DocumentoImpresso)
        return QString::fromUtf8("Relação de Entrega %1 não pode ser Liberada").arg(estado.rows.first().value(0).toString().trimmed());
    // its bills stay "EM ENTREGA": the list still holds them
    if (c.exec(sqlRE(consulta::LiberaRE), chave) == 0)
        return QString::fromUtf8("Impossível...Relação de Entrega já Liberada!");
    return {};
}

QString gravaPesoDasColetas(db::Connection &c, const QString &filialDaSessao, const QString &filial, const QString &serie,
                            const QString &numero, const QList<PesoDaColeta> &pesos)
{
    const Params chave{pr("Filial", filial.trimmed()), pr("Serie", serie.trimmed()), pr("RelacaoDeEntrega", numero.trimmed())};
    if (filial.trimmed() != filialDaSessao.trimmed())
        return QString::fromUtf8("Relação de Entrega de outra Filial não pode ser alterada");
    const data::DataPacket estado = c.query(sqlRE(consulta::EstadoDaRE), chave);
    if (estado.rows.isEmpty())
        return QString::fromUtf8("Relação de Entrega não Cadastrada");
    const auto situacao = situacaoDaRE(estado.rows.first().value(0).toString());
    // Printing does not close the weights: a printed list still takes them, and only the states
    // Baixada and Cancelada refuse.
    if (situacao == SituacaoDaRE::Baixada || situacao == SituacaoDaRE::Cancelada)
        return QString::fromUtf8("Relação de Entrega %1 não pode mais ser Alterada!").arg(estado.rows.first().value(0).toString().trimmed());
    // every pickup checked before any weight is written
    const auto daColeta = [](const PesoDaColeta &p) {
        return Params{pr("FilialLancamento", p.filialLancamento.trimmed()), pr("Controle", p.controle.trimmed())};
    };
    for (const PesoDaColeta &p : pesos) {
        // This is what ties a weight to the list. The update further down is given no list key, so
        // without this test a pickup of another list could be written through this one.
        if (c.scalar(sqlRE(consulta::ColetaDaRE), chave + daColeta(p)).toInt() == 0)
            return QString::fromUtf8("Coleta %1-%2 não está nesta Relação de Entrega")
                .arg(p.filialLancamento.trimmed(), p.controle.trimmed());
        // Zero is accepted; only a weight below zero is refused.
        if (p.peso < 0)
            return QString::fromUtf8("Peso da Coleta %1-%2 não pode ser negativo").arg(p.filialLancamento.trimmed(), p.controle.trimmed());
    }
    // Reached only when every pickup passed. With an empty list of weights nothing is written and
    // the call still succeeds; a pickup sent twice is written twice, in the order sent.
    for (const PesoDaColeta &p : pesos)
        c.exec(sqlRE(consulta::GravaPesoDaColeta), Params{Param{QStringLiteral("Peso"), p.peso, FieldType::Float}} + daColeta(p));
    return {};
}

void semeiaRelacoesDeDemonstracao(db::Connection &c)
{
    // Keeps the sample rows out of a real database. On a demo one this may run at each start, so
    // the inserts below skip what is already there.
    if (!db::isDemoDatabase(c))
        return;
    db::Transaction tx(c);
    db::insertIfMissing(c, QStringLiteral("FormularioSerieFilial"), {QStringLiteral("Filial"), QStringLiteral("TipoDeFormulario")},
                        {QStringLiteral("Filial"), QStringLiteral("Serie"), QStringLiteral("TipoDeFormulario"),
                         QStringLiteral("CodigoDoFormulario")},
                        {QStringLiteral("01"), QStringLiteral("REC"), QStringLiteral("RELACAO DE ENTREGA"), QStringLiteral("0001")});
    db::insertIfMissing(c, QStringLiteral("TabelaPagamentoAutonomos"), {QStringLiteral("Filial"), QStringLiteral("Codigo")},
                        {QStringLiteral("Filial"), QStringLiteral("Codigo"), QStringLiteral("TipoDeVeiculo"), QStringLiteral("Descricao"),
                         QStringLiteral("Diaria")},
                        {QStringLiteral("01"), QStringLiteral("001"), QStringLiteral("002"), QStringLiteral("DIARIA CAMINHAO TOCO"), 150.0});
    // one list of the demo branch in each state, on the demo truck
    const SituacaoDaRE situacoes[] = {SituacaoDaRE::AguardandoImpressao, SituacaoDaRE::DocumentoImpresso, SituacaoDaRE::Baixada,
                                      SituacaoDaRE::Cancelada};
    int n = 0;
    for (SituacaoDaRE s : situacoes) {
        ++n;
        // Written with a direct statement because segueListaNova accepts only lists awaiting
        // printing, while three of these are in later states. The day is 10 + n, so the four lists
        // fall on the 11th to the 14th, and a number already present is left untouched.
        c.exec(QStringLiteral("Insert into RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Placa, Motorista, Proprietario, "
                              "TitularRPA, CodigoTabelaPagto, TipoDeVeiculo, Situacao, Usuario, Descricao, NomeDoMotorista) Select '01', "
                              "'REC', :N, :E, 'ABC-1234', '111.444.777-35', '11.444.777/0001-61', '111.444.777-35', '001', '002', :S, "
                              "'MASTER', 'CAMINHAO TOCO', 'JOSE DA SILVA' where not exists (Select 1 from RelacaoDeEntrega where "
                              "Filial='01' and Serie='REC' and RelacaoDeEntrega=:N)"),
               {pr("N", QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'))),
                Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 10 + n), QTime(0, 0)), FieldType::DateTime}, pr("S", texto(s))});
    }
    // The counter is set only while the series holds exactly these four lists, making the next
    // number 5. Once users have added lists the count differs and the counter is left alone;
    // setting it back to 4 would hand out numbers already used.
    if (c.scalar(QStringLiteral("Select Count(*) from RelacaoDeEntrega where Filial='01' and Serie='REC'")).toInt() == n)
        db::setLastNumber(c, QStringLiteral("RelacaoDeEntrega.01.REC"), n);
    tx.commit();
}

} // namespace cv::delivery::server

namespace {

using cv::appserver::CallArgs;
using cv::appserver::CallContext;
using cv::data::RemoteError;

// ConsultaRelacaoDeEntregaNova(Filial, Serie, RelacaoDeEntrega, "RE"): the list the session's
// DataSetProvider_RENova serves next; three empty texts give an empty list to insert into.
// ConsultaRelacaoDeEntregaNova(Filial, Serie, Situacao, "SI"): the branch's lists of that series in
// that state, newest first, each with its lines, written back through the same provider.
QVariant consultaRelacaoDeEntregaNova(CallContext &ctx, CallArgs &a)
{
    using cv::data::Param;
    // The form is trimmed and raised to upper case first, so " si " is read as "SI". Anything but
    // the two known forms is refused before the provider's query is touched.
    const QString forma = a.text(3).trimmed().toUpper();
    const bool porSituacao = forma == QLatin1String("SI");
    if (forma != QLatin1String("RE") && !porSituacao)
        throw RemoteError(QStringLiteral("args"), QString::fromUtf8("Consulta de Relação de Entrega desconhecida: %1").arg(a.text(3)));
    // The statement and the name of its third parameter change together: the third argument is a
    // state in one form and a list number in the other. No rows come back from this call, only
    // true.
    ctx.providers().setQuery(QLatin1String(cv::delivery::server::ProviderRENova),
                             QString::fromUtf8(porSituacao ? cv::delivery::consulta::ListasDaFilialNaSituacao
                                                           : cv::delivery::consulta::RelacaoDeEntregaNova),
                             {Param{QStringLiteral("Filial"), a.text(0).trimmed()}, Param{QStringLiteral("Serie"), a.text(1).trimmed()},
                              Param{porSituacao ? QStringLiteral("Situacao") : QStringLiteral("RelacaoDeEntrega"), a.text(2).trimmed()}});
    return true;
}

// ConsultaVeiculo(Placa): the vehicle for DataSetProvider_ConsultaVeiculo; empty when unknown.
QVariant consultaVeiculo(CallContext &ctx, CallArgs &a)
{
    // The same statement confereVeiculo runs when the list is stored, so the screen and the server
    // judge a vehicle by the same columns.
    ctx.providers().setQuery(QLatin1String(cv::delivery::server::ProviderConsultaVeiculo),
                             QString::fromUtf8(cv::delivery::consulta::ConsultaVeiculo),
                             {cv::data::Param{QStringLiteral("Placa"), a.text(0).trimmed()}});
    return true;
}

// ConsultaTabPagtoAut(Filial, Tipo): the branch's pay tables of that vehicle type.
QVariant consultaTabPagtoAut(CallContext &ctx, CallArgs &a)
{
    // Both values are bound as sent, trimmed. The branch is the one the caller names and is not
    // compared with the session's.
    ctx.providers().setQuery(QLatin1String(cv::delivery::server::ProviderConsultaTabPagAut),
                             QString::fromUtf8(cv::delivery::consulta::TabelasDePagamento),
                             {cv::data::Param{QStringLiteral("Filial"), a.text(0).trimmed()},
                              cv::data::Param{QStringLiteral("Tipo"), a.text(1).trimmed()}});
    return true;
}

// LiberaREAlteracao(Filial, Serie, RelacaoDeEntrega): a printed list of the session's branch,
// with no freight contract and in no RPA receipt, awaits printing again; its bills stay "EM
// ENTREGA". False with the reason (RemoteError "denied") otherwise.
QVariant liberaREAlteracaoRemoto(CallContext &ctx, CallArgs &a)
{
    // The branch to compare with comes from the session and not from the arguments, so naming
    // another branch in the call does not open its lists.
    const QString recusa =
        cv::delivery::server::liberaREAlteracao(ctx.db(), ctx.session().user().branch, a.text(0), a.text(1), a.text(2));
    if (!recusa.isEmpty())
        throw RemoteError(QStringLiteral("denied"), recusa);
    return true;
}

// GravaPesoDasColetasDaRE(Filial, Serie, RelacaoDeEntrega, then FilialLancamento, Controle, Peso
// for each pickup): every weight or none, only for pickups on that list of the session's branch.
QVariant gravaPesoDasColetasRemoto(CallContext &ctx, CallArgs &a)
{
    QList<cv::delivery::server::PesoDaColeta> pesos;
    // After the three key values the arguments come in threes. Nine arguments leave 6 and make two
    // pickups, read at i = 3 and i = 6; eight leave 5, which is not a multiple of three, and the
    // call is refused whole.
    if ((a.size() - 3) % 3 != 0)
        throw RemoteError(QStringLiteral("args"), QString::fromUtf8("Pesos das Coletas incompletos"));
    for (qsizetype i = 3; i + 2 < a.size(); i += 3)
        pesos.append({a.text(i), a.text(i + 1), a.value(i + 2).toDouble()});
    const QString recusa =
        cv::delivery::server::gravaPesoDasColetas(ctx.db(), ctx.session().user().branch, a.text(0), a.text(1), a.text(2), pesos);
    if (!recusa.isEmpty())
        throw RemoteError(QStringLiteral("denied"), recusa);
    return true;
}

// Run once per server to connect everything above. The methods are registered even without a
// database service, while the providers, the table rule, the menu and the demo rows need one.
void registraServidorRelacaoDeEntrega(cv::appserver::Server &server, cv::appserver::DbService *database)
{
    using namespace cv::delivery::server;
    using cv::appserver::MethodRight;
    const QString operacional = QLatin1String(cv::remote::identity::Operacional.progId);
    const QStringList telas = telasDaRelacaoDeEntrega();
    // Wider than the rights of the methods after it: this call prepares the provider's query, so
    // it is open to the same screens the provider accepts writes from.
    server.methods().add(operacional, QStringLiteral("ConsultaRelacaoDeEntregaNova"), MethodRight::menu(telasQueMontamRE()),
                         consultaRelacaoDeEntregaNova);
    server.methods().add(operacional, QStringLiteral("ConsultaVeiculo"), MethodRight::menu(telas), consultaVeiculo);
    server.methods().add(operacional, QStringLiteral("ConsultaTabPagtoAut"), MethodRight::menu(telas), consultaTabPagtoAut);
    server.methods().add(operacional, QStringLiteral("GravaPesoDasColetasDaRE"), MethodRight::menu(telas), gravaPesoDasColetasRemoto);
    server.methods().add(operacional, QStringLiteral("LiberaREAlteracao"), MethodRight::menu(telasDaLiberacao()),
                         liberaREAlteracaoRemoto);
    if (!database)
        return;
    database->providers(operacional).add(providerDeRENova());
    database->providers(operacional).add(providerDeConsultaVeiculo());
    database->providers(operacional).add(providerDeConsultaTabPagAut());
    // Added along with the providers, so that by the time the server takes writes the four tables
    // are already guarded.
    database->addTableRule(regraDaRelacaoDeEntrega());
    auto c = database->database().acquire();
    {
        // The braces end this transaction before semeiaRelacoesDeDemonstracao opens its own on the
        // same connection.
        cv::db::Transaction tx(*c);
        // The form named in the second row is the one telasDaLiberacao returns. The two must stay
        // equal, since LiberaREAlteracao is allowed by that screen's name.
        cv::registers::server::SemeiaMenuOperacional(*c, {
            {"1780", "0000", "Relação de Entrega", "178", ""},
            {"1781", "1780", "Liberar Relação de Entrega para Alterações", "178.001", "Form_RelacaoDeEntregaLiberar"},
        });
        tx.commit();
    }
    semeiaRelacoesDeDemonstracao(*c);
}

} // namespace

// The only use of the function above in this unit; without this line none of the methods,
// providers or rules would be registered.
CV_SERVER_MODULE(delivery, registraServidorRelacaoDeEntrega)
