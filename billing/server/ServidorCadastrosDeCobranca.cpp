/*
 * Sets up the server side of the billing code tables: banks, accounts and bearers, billing groups,
 * blocking codes and entry codes. The Tabelas array drives one rule shared by the five tables:
 * codigoNovo numbers inserted rows, verificaGravado returns a refusal text or an empty string, and
 * soMasterNosLancamentos throws when someone other than MASTER touches protected entry-code
 * fields. The providers name the screens that may write through them. A remote method also clears
 * already invoiced documents from the billing queue, and a seeding function fills the menu and
 * sample bank codes of a demo database.
 */
#include "billing/server/ServidorCadastrosDeCobranca.h"

#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Schema.h"
#include "billing/Consultas.h"
#include "platform/remote/ServerIdentities.h"

namespace cv::billing::server {

namespace sql = consultas;
using data::Param;
using data::Params;
using data::UpdateKind;

namespace {

QString u8(const char *s) { return QString::fromUtf8(s); }

const char *const SistemaNaoAltera = "Os itens de Sistema não podem ser alterados";
const char *const SoMaster = "Somente o usuário Master pode alterar este campo";
const char *const DebitoOuCredito = "Informe \"D\" ou \"C\" para o campo Débito ou Crédito";

// Column names match without regard to case. An absent column gives an invalid QVariant, which
// textoDe turns into an empty string, so callers of textoDe cannot tell absent from null or blank.
QVariant valor(const Params &valores, const char *coluna)
{
    for (const Param &p : valores)
        if (p.name.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0)
            return p.value;
    return {};
}

QString textoDe(const Params &valores, const char *coluna) { return valor(valores, coluna).toString().trimmed(); }

// Overwrites the value if the column is already there, whatever its case, and appends it
// otherwise. This lets a server-chosen code replace the proposed one instead of standing beside it
// as a second parameter.
void poe(Params &valores, const char *coluna, const QVariant &v)
{
    for (Param &p : valores)
        if (p.name.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0) {
            p.value = v;
            return;
        }
    valores.append(Param{QLatin1String(coluna), v});
}

// A code table and where its codes are used, so a delete in use says why it is refused.
struct Tabela {
    const char *tabela, *codigo;
    bool sistemaProtegido;        // rows of the system neither changed nor deleted
    // Names the counter that codigoNovo draws from. CONTABANCARIA has null here although its codes
    // are drawn too, because its counter depends on the account type.
    const char *contador;         // user codes from "051"; null: typed
    // Unused slots hold null and are skipped, so a code table can list up to three places of use.
    const char *emUso[3][2];      // (table, column) that refer to the code
    const char *mensagemEmUso;
};

// Entry codes are not flagged as system-protected here, because soMasterNosLancamentos guards them
// by user instead: MASTER may change them, while the flag would refuse everyone.
const Tabela Tabelas[] = {
    {"BANCO", "Codigo", false, nullptr, {{"CONTABANCARIA", "Banco"}, {nullptr, nullptr}, {nullptr, nullptr}},
     "Banco em uso em contas bancárias: não pode ser excluído"},
    {"CONTABANCARIA", "CodigoDaConta", false, nullptr,
     {{"ContaReceberDuplicata", "Portador"}, {"CLIENTE", "Portador"}, {nullptr, nullptr}},
     "Conta em uso em duplicatas ou clientes: não pode ser excluída"},
    {"FATURAMENTOGRUPO", "Grupo", true, "FATURAMENTOGRUPO", {{"CLIENTE", "FaturamentoGrupo"}, {nullptr, nullptr}, {nullptr, nullptr}},
     "Grupo de faturamento em uso em clientes: não pode ser excluído"},
    {"FATURAMENTOBLOQUEIO", "CodigoDeBloqueio", true, "FATURAMENTOBLOQUEIO",
     {{"ConhecimentoAFaturar", "CodigoDeBloqueio"}, {nullptr, nullptr}, {nullptr, nullptr}},
     "Código de bloqueio em uso em conhecimentos a faturar: não pode ser excluído"},
    {"CONTARECEBERTIPODELANCAMENTO", "CodigoDoLancamento", false, "CONTARECEBERTIPODELANCAMENTO",
     {{"ContaReceberDuplicataCC", "CodigoDeLancamento"}, {nullptr, nullptr}, {nullptr, nullptr}},
     "Código de lançamento em uso em duplicatas: não pode ser excluído"},
};

// Null means the table has no rule here; verificaGravado and codigoNovo then let the row pass
// unchanged. The pointer refers to the static array and stays valid.
const Tabela *tabelaDe(const QString &nome)
{
    for (const Tabela &t : Tabelas)
        if (nome.compare(QLatin1String(t.tabela), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

bool ehLancamento(const QString &tabela) { return tabela.compare(QLatin1String("CONTARECEBERTIPODELANCAMENTO"), Qt::CaseInsensitive) == 0; }

// The next free code of `contador` from `primeiro`: codes typed or seeded are passed over, and
// both kinds of account share one key space, so a bearer never takes a bank account's code.
QString proximoCodigo(db::Connection &c, const QString &contador, const Tabela &t, int primeiro)
{
    // Raising the counter to one below `primeiro` makes `primeiro` the lowest possible draw: with
    // 51 the counter goes to at least 50, and the first free code is "051". Codes already in the
    // table's column are skipped, whichever counter they came from.
    db::advanceCounter(c, contador, primeiro - 1);
    const qint64 n = db::nextFreeNumber(c, contador, db::NumberedColumn{QLatin1String(t.tabela), QLatin1String(t.codigo), 3});
    // Codes have three digits, so 999 is the last one; a draw above it throws and the row gets no
    // code.
    if (n > 999)
        throw data::RemoteError(QStringLiteral("check"), QStringLiteral("Códigos de %1 esgotados").arg(QLatin1String(t.tabela)));
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

// Returns the message that refuses the row, or an empty string when there is no objection. The
// tests run from the row's own content to its use elsewhere, and the lookups in other tables are
// made for deletes alone.
QString verificaGravado(db::Connection &c, const QString &tabela, UpdateKind tipo, const Params &valores)
{
    const Tabela *t = tabelaDe(tabela);
    if (!t)
        return {};
    // Applies to every kind of update on the protected tables, so a row owned by SISTEMA is
    // refused even for MASTER.
    if (t->sistemaProtegido && textoDe(valores, "Sistema").compare(QLatin1String("SISTEMA"), Qt::CaseInsensitive) == 0)
        return u8(SistemaNaoAltera);
    if (ehLancamento(tabela) && tipo == UpdateKind::Insert) {
        const QString dc = textoDe(valores, "DebitoCredito");
        // The comparison is exact after trimming: a lower-case "d" is refused, and so is a missing
        // value.
        if (dc != QLatin1String("D") && dc != QLatin1String("C"))
            return u8(DebitoOuCredito);
    }
    if (tipo != UpdateKind::Delete)
        return {};
    const QVariant codigo = valor(valores, t->codigo);
    for (const auto &uso : t->emUso) {
        if (!uso[0])
            continue;
        // Table and column names come from the constant array, and the code itself is bound as a
        // parameter. One matching row makes the scalar non-null, which is enough to refuse; for
        // example, a bank still named by an account in CONTABANCARIA.Banco cannot be deleted.
        if (!c.scalar(QStringLiteral("Select 1 from %1 where %2=:C").arg(QLatin1String(uso[0]), QLatin1String(uso[1])),
                      {Param{QStringLiteral("C"), codigo.toString().trimmed()}})
                 .isNull())
            return u8(t->mensagemEmUso);
    }
    return {};
}

// Entry codes: only MASTER deletes them or changes their code or owner, checked against the
// session's user whatever provider carries the delta.
void soMasterNosLancamentos(const data::Delta &delta, const db::ProviderWriter &w)
{
    if (w.login.trimmed() == QLatin1String("MASTER"))
        return;
    const QString tabela = QStringLiteral("CONTARECEBERTIPODELANCAMENTO");
    // Both columns are examined because either change alone is reserved to MASTER. Values are
    // compared trimmed, so a difference in padding is not a change. Inserts pass here and get
    // their code and owner in codigoNovo.
    for (const char *coluna : {"CodigoDoLancamento", "Sistema"})
        for (const db::WrittenRow &r : db::writtenRows(delta, tabela, QLatin1String(coluna))) {
            if (r.kind == UpdateKind::Delete
                || (r.kind == UpdateKind::Modify && r.before.toString().trimmed() != r.after.toString().trimmed()))
                throw data::RemoteError(QStringLiteral("denied"), u8(SoMaster));
        }
}

// New rows take their code from the server: bank accounts from "001", bearers and the user rows
// of the code tables from "051", whatever the workstation proposed.
QString codigoNovo(db::Connection &c, const QString &tabela, UpdateKind tipo, Params &valores, const db::ProviderWriter &w)
{
    if (tipo != UpdateKind::Insert)
        return {};
    const Tabela *t = tabelaDe(tabela);
    if (!t)
        return {};
    // Bank accounts and bearers are rows of the same table, told apart by Tipo, and each kind has
    // its own counter. If account numbering reaches 051 and a bearer already holds that code, the
    // draw moves on to the next free one. Any other type is refused, as there is no counter to
    // choose.
    if (tabela.compare(QLatin1String("CONTABANCARIA"), Qt::CaseInsensitive) == 0) {
        const QString tipoDaConta = textoDe(valores, "Tipo").toUpper();
        if (tipoDaConta == QLatin1String("BANCO"))
            poe(valores, t->codigo, proximoCodigo(c, QStringLiteral("CONTABANCARIA.BANCO"), *t, 1));
        else if (tipoDaConta == QLatin1String("CARTEIRA"))
            poe(valores, t->codigo, proximoCodigo(c, QStringLiteral("CONTABANCARIA.CARTEIRA"), *t, 51));
        else
            return QStringLiteral("O tipo da conta deve ser BANCO ou CARTEIRA");
        return {};
    }
    // Without a counter, as for BANCO, the typed code stands and the owner column is left alone.
    if (!t->contador)
        return {};
    // The owner written after this matters later: a protected row marked USUARIO can be changed
    // and deleted, while one marked SISTEMA is refused by verificaGravado. MASTER's entry code
    // keeps the owner he gave, and one left blank becomes USUARIO like the rest.
    poe(valores, t->codigo, proximoCodigo(c, QLatin1String(t->contador), *t, 51));
    // a row the system relies on ships with the database; a user adds only his own, except
    // MASTER's entry codes, whose owner he may set
    if (!(ehLancamento(tabela) && w.login.trimmed() == QLatin1String("MASTER") && !textoDe(valores, "Sistema").isEmpty()))
        poe(valores, "Sistema", QStringLiteral("USUARIO"));
    return {};
}

// Common definition of the writable providers. `telas` lists the screens tied to the right to
// write, and `detalhes` stays empty for those without a detail set.
db::ProviderDef escrita(const char *nome, const char *consulta, QStringList telas, QList<db::DetailDef> detalhes = {})
{
    db::ProviderDef def;
    def.name = QLatin1String(nome);
    def.sql = u8(consulta);
    def.allowCommandText = true;
    def.details = std::move(detalhes);
    def.writeMenu = std::move(telas);
    def.servedRowsOnly = true;
    return def;
}

} // namespace

void registraCadastrosDeCobranca(db::ProviderRegistry &providers)
{
    // Two screens write through this provider because accounts and bearers live in the same table.
    // The detail rows, the account's payment slip settings, are tied to their master by
    // CodigoDaConta.
    db::ProviderDef contas = escrita(sql::ProviderContaBancaria, sql::ContasBancarias,
                                     {QLatin1String(TelaContaBancaria), QLatin1String(TelaPortador)},
                                     {db::DetailDef{QStringLiteral("SQLDataSet_CtaBancariaBloqueto"), u8(sql::BloquetosDaConta),
                                                    {{QStringLiteral("CodigoDaConta"), QStringLiteral("CodigoDaConta")}},
                                                    {}}});
    // the settings number under the locked account, so two workstations never share one
    db::NumberedField sequencia;
    sequencia.field = QStringLiteral("Sequencia");
    // Sequencia is numbered within each account, not across the table, and applies to the detail
    // rows.
    sequencia.perMaster = true;
    sequencia.always = true;
    sequencia.inDetails = true;
    contas.numbered = {sequencia};
    providers.add(contas);
    providers.add(escrita(sql::ProviderBanco, sql::Bancos, {QLatin1String(TelaBancos)}));
    providers.add(escrita(sql::ProviderFaturamentoGrupo, sql::GruposDeFaturamento, {QLatin1String(TelaGrupo)}));
    providers.add(escrita(sql::ProviderFaturamentoBloqueio, sql::CodigosDeBloqueio, {QLatin1String(TelaBloqueio)}));
    providers.add(escrita(sql::ProviderTipoDeLancamento, sql::TiposDeLancamento, {QLatin1String(TelaLancamento)}));

    // The rule is attached to tables taken from the same array that tabelaDe searches, so a table
    // added to Tabelas is covered by the rule and found by its functions without another list to
    // update.
    db::TableRule regra;
    for (const Tabela &t : Tabelas)
        regra.tables.append(QLatin1String(t.tabela));
    regra.check = soMasterNosLancamentos;
    regra.checkStored = verificaGravado;
    regra.follow = codigoNovo;
    providers.addTableRule(regra);
}

// Takes rows with the branch in column 0 and the control number in column 1, and returns how many
// queue rows were removed. That can be fewer than the rows received: of three documents with one
// not yet invoiced, at most that one's two companions leave the queue, given one queue row each.
qint64 retiraDaFilaDeFaturamento(db::Connection &c, const data::DataPacket &chaves)
{
    qint64 retirados = 0;
    for (const data::Row &r : chaves.rows) {
        const Params chave{Param{QStringLiteral("FilialLancamento"), r.value(0).toString().trimmed()},
                           Param{QStringLiteral("Controle"), r.value(1).toString().trimmed()}};
        // A document without an invoice must stay in the queue, or it would no longer be waiting
        // to be billed.
        if (c.scalar(u8(sql::FaturadoPorAlguma), chave).isNull())
            continue;
        retirados += c.exec(u8(sql::TiraDaFila), chave);
    }
    return retirados;
}

void registraMetodosDaConsistencia(appserver::Server &server)
{
    // The right to call this comes from the menu entry of the consistency form, the same form name
    // that the demo seed stores in row 0448.
    server.methods().add(QLatin1String(remote::identity::Faturamento.progId), QStringLiteral("RetiraDaFilaDeFaturamento"),
                         appserver::MethodRight::menu({QStringLiteral("Form_ConcisteFaturamento")}),
                         [](appserver::CallContext &ctx, appserver::CallArgs &a) -> QVariant {
                             // Checks the argument's type first, because QVariant::value would
                             // otherwise yield an empty packet for a wrong type and the call would
                             // answer 0 as if there had been nothing to remove.
                             if (a.value(0).metaType() != QMetaType::fromType<data::DataPacket>())
                                 throw data::RemoteError(QStringLiteral("check"), QStringLiteral("Informe os conhecimentos"));
                             return retiraDaFilaDeFaturamento(ctx.db(), a.value(0).value<data::DataPacket>());
                         });
}

// Does nothing outside a demo database. Rows are inserted where their key is missing, so running
// it again leaves existing ones in place.
void semeiaDemoDosCadastrosDeCobranca(db::Connection &c)
{
    if (!db::isDemoDatabase(c))
        return;
    struct Linha { const char *id, *parent, *descricao, *conta, *form; };
    // Row 0440 is the group heading, with an empty form, and the others name it as parent. The
    // form names of the code tables use the same constants as the providers' write screens, so a
    // menu entry and the right to write stay matched.
    static const Linha linhas[] = {
        {"0440", "0400", "Cadastros do Faturamento", "001.040", ""},
        {"0441", "0440", "Cadastro de Bancos", "001.040.001", TelaBancos},
        {"0442", "0440", "Cadastro de Contas Bancárias", "001.040.002", TelaContaBancaria},
        {"0443", "0440", "Cadastro de Portadores", "001.040.003", TelaPortador},
        {"0444", "0440", "Grupos de Faturamento", "001.040.004", TelaGrupo},
        {"0445", "0440", "Código de Bloqueio de Conhecimentos", "001.040.005", TelaBloqueio},
        {"0446", "0440", "Lançamento em Faturas", "001.040.006", TelaLancamento},
        {"0447", "0440", "Bloquear ou Liberar Conhecimentos", "001.040.007", "Form_BloquearConhecimentos"},
        {"0448", "0440", "Conciste Faturamento", "001.040.008", "Form_ConcisteFaturamento"},
    };
    const QStringList colunas{QStringLiteral("Id"), QStringLiteral("Parent"), QStringLiteral("NomeDoModulo"), QStringLiteral("DescricaoDoMenu"),
                              QStringLiteral("Comentario"), QStringLiteral("Conta"), QStringLiteral("Form")};
    // One transaction spans the menu rows and the bank codes, so they are committed together.
    db::Transaction tx(c);
    for (const Linha &l : linhas)
        db::insertIfMissing(c, QStringLiteral("Menu"), {QStringLiteral("Id")}, colunas,
                            {QLatin1String(l.id), QLatin1String(l.parent), QStringLiteral("Financeiro"), u8(l.descricao),
                             u8(l.descricao), QLatin1String(l.conta), QLatin1String(l.form)});
    struct Codigo { const char *tabela, *codigo, *descricao; };
    static const Codigo codigos[] = {
        {"BANCOCARTEIRA", "09", "COBRANCA SIMPLES"}, {"BANCOCARTEIRA", "17", "COBRANCA REGISTRADA"},
        {"BANCOESPECIE", "DM", "DUPLICATA MERCANTIL"}, {"BANCOESPECIE", "DS", "DUPLICATA DE SERVICO"},
        {"BANCOINSTRUCAO", "00", "SEM INSTRUCAO"}, {"BANCOINSTRUCAO", "06", "PROTESTAR APOS 5 DIAS UTEIS"},
    };
    // The key here is the pair Banco and Codigo, with each sample stored under bank "999"; the
    // same code under another bank does not count as present.
    for (const Codigo &k : codigos)
        db::insertIfMissing(c, QLatin1String(k.tabela), {QStringLiteral("Banco"), QStringLiteral("Codigo")},
                            {QStringLiteral("Banco"), QStringLiteral("Codigo"), QStringLiteral("Descricao")},
                            {QStringLiteral("999"), QLatin1String(k.codigo), QLatin1String(k.descricao)});
    tx.commit();
}

} // namespace cv::billing::server
