/*
 * Serves the catalogue of occurrence series and codes, and the consultation of a user's sent and
 * received ROCs. Catalogue edits pass two gates: the provider's checkWrite refuses a changed key,
 * then the table rules check the row against the database and fill in defaults. ROCs are only
 * read: ConsultaRoc builds a statement for the session's user and one day and sets it on a
 * provider that has none of its own. Registration adds the methods first, then, given a database,
 * the providers and rules, and finally seeds the menu and the demo rows.
 */
#include "delivery/server/ServidorOcorrencias.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Schema.h"
#include "delivery/occurrences/ConsultasDeOcorrencias.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

namespace cv::delivery::server {

namespace {

using data::Delta;
using data::DeltaRow;
using data::FieldType;
using data::Param;
using data::Params;
using data::UpdateKind;

QString sqlOc(const char *t) { return QString::fromUtf8(t); }
Param po(const char *nome, const QVariant &v) { return Param{QLatin1String(nome), v}; }

// The column name is matched without regard to case. A missing column, a null and a blank value
// all come back as empty text, so callers cannot tell them apart and treat each as "not given".
QString textoOc(const Params &valores, const char *coluna)
{
    for (const Param &p : valores)
        if (p.name.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0)
            return p.value.toString().trimmed();
    return {};
}

// Overwrites the first column of that name or appends a new one, so a default also reaches a row
// whose delta never mentioned the column.
void defineOc(Params &valores, const char *coluna, const QString &v)
{
    for (Param &p : valores)
        if (p.name.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0) {
            p.value = v;
            return;
        }
    valores.append(po(coluna, v));
}

// The values each column of a code keeps to; an empty value is left to the defaults or stays
// empty (the columns without a default).
struct ValoresDaColuna {
    const char *coluna;
    QStringList valores;
};
// Built once and shared by all calls. A new allowed value is added here; the refusal message lists
// the values from this same table, so it needs no change.
const QList<ValoresDaColuna> &valoresDasColunas()
{
    static const QList<ValoresDaColuna> l{
        {"Ambiente", {QStringLiteral("AMBOS"), QStringLiteral("CTRC"), QStringLiteral("COLETA")}},
        {"PagarEntrega", {QStringLiteral("SIM"), QStringLiteral("NAO")}},
        {"RestringirCarregamento", {QStringLiteral("SIM"), QStringLiteral("NAO"), QStringLiteral("FIM")}},
        {"Responsavel", {QStringLiteral("CLIENTE"), QStringLiteral("TRANSPORTE")}},
        {"TipoDeOcorrencia", {QStringLiteral("ADMINISTRATIVA"), QStringLiteral("OPERACIONAL")}},
        {"RegistraAgendamento", {QStringLiteral("SIM"), QStringLiteral("NAO")}},
        {"Sistema", {QLatin1String(consulta::SistemaDataDeEntrega)}},
    };
    return l;
}

// Returns the refusal text, or empty when the row may be written. Deletes are checked for what
// depends on the code, inserts for the values themselves.
QString confereCodigo(db::Connection &c, UpdateKind kind, const Params &v)
{
    const QString serie = textoOc(v, "SerieDaOcorrencia"), codigo = textoOc(v, "CodigoDaOcorrencia");
    const Params chave{po("Serie", serie), po("Codigo", codigo)};
    if (kind == UpdateKind::Delete) {
        // The system mark is looked up by key instead of being read from the row's values, so the
        // answer does not depend on which columns the client sent with the delete.
        const QString sistema = c.scalar(sqlOc(consulta::SistemaDaOcorrencia), chave).toString().trimmed();
        if (sistema == QLatin1String(consulta::SistemaDataDeEntrega))
            return QString::fromUtf8("Ocorrência não pode ser Excluida!");
        // Posted occurrences refer to the code by series and number, so one that has been used
        // stays in the catalogue.
        if (c.scalar(sqlOc(consulta::OcorrenciasLancadasDoCodigo), chave).toInt() > 0)
            return QString::fromUtf8("Ocorrência %1 já foi lançada e não pode ser Excluida!").arg(codigo);
        return {};
    }
    if (kind != UpdateKind::Insert)
        return {};   // the row as stored; its new values come again as an insert
    if (codigo.isEmpty())
        return QString::fromUtf8("Digite o Cógigo da Ocorrencia!");
    // Series and code are separate tables, and this check keeps a code from being stored under a
    // series that does not exist.
    if (c.scalar(sqlOc(consulta::SerieExiste), {po("Serie", serie)}).toInt() == 0)
        return QString::fromUtf8("Série de Ocorrência %1 não Cadastrada").arg(serie);
    for (const ValoresDaColuna &col : valoresDasColunas()) {
        const QString valor = textoOc(v, col.coluna);
        // The comparison is exact, including case: "SIM" passes for PagarEntrega, while "sim" or
        // "FIM" is refused with the message ending in "(SIM, NAO)". "FIM" is allowed only under
        // RestringirCarregamento.
        if (!valor.isEmpty() && !col.valores.contains(valor))
            return QString::fromUtf8("Valor %1 não permitido em %2 (%3)")
                .arg(valor, QLatin1String(col.coluna), col.valores.join(QStringLiteral(", ")));
    }
    // Keeps a series to a single normal-delivery code. The query runs only when the row itself
    // carries that mark, so ordinary codes skip it.
    if (textoOc(v, "Sistema") == QLatin1String(consulta::SistemaDataDeEntrega)
        && c.scalar(sqlOc(consulta::OutraEntregaNormalNaSerie), chave).toInt() > 0)
        return QString::fromUtf8("A Série %1 já possui uma Ocorrência de Entrega Normal").arg(serie);
    return {};
}

// Only deletion is restricted: a series goes once no code is left under it, so its codes have to
// be removed first. Inserts and changes pass here, and the key change is refused earlier by the
// provider's checkWrite.
QString confereSerie(db::Connection &c, UpdateKind kind, const Params &v)
{
    if (kind == UpdateKind::Delete
        && c.scalar(sqlOc(consulta::CodigosDaSerie), {po("Serie", textoOc(v, "SerieDaOcorrencia"))}).toInt() > 0)
        return QString::fromUtf8("Série de Ocorrência %1 possui Ocorrências Cadastradas e não pode ser Excluida!")
            .arg(textoOc(v, "SerieDaOcorrencia"));
    return {};
}

// The key a stored row was read with: another key is another row, inserted as such.
void recusaChaveAlterada(const Delta &delta, const db::ProviderWriter &, const char *tabela, std::initializer_list<const char *> chave,
                         const QString &mensagem)
{
    // Only modified rows whose delta carried the key column are compared. Both sides are trimmed,
    // so "001 " against "001" is no change, while "001" against "002" throws. With a two-column
    // key, a change in either one is enough.
    for (const char *coluna : chave)
        for (const db::WrittenRow &r : db::writtenRows(delta, QLatin1String(tabela), QLatin1String(coluna)))
            if (r.kind == UpdateKind::Modify && r.carried && r.before.toString().trimmed() != r.after.toString().trimmed())
                throw data::RemoteError(QStringLiteral("denied"), mensagem);
}

} // namespace

QStringList telasDoCatalogo() { return {QStringLiteral("Form_OcorrenciaSerie"), QStringLiteral("Form_Ocorrencia")}; }
QStringList telasDosRoc() { return {QStringLiteral("Form_ROCEnviado"), QStringLiteral("Form_ROCRecebidos")}; }

db::ProviderDef providerDeOcorrenciaSerie()
{
    db::ProviderDef def;
    def.name = QLatin1String(consulta::ProviderOcorrenciaSerie);
    def.sql = sqlOc(consulta::SeriesDeOcorrencia);
    // the screen's tick count repeats between workstations: the server's next free code instead
    def.numbered = {{QStringLiteral("SerieDaOcorrencia"), QStringLiteral("OcorrenciaSerie"), {}, false, true}};
    def.writeMenu = {QStringLiteral("Form_OcorrenciaSerie")};
    // The codes hold their series by this number, so changing it on the series row would leave
    // them pointing at the old one.
    def.checkWrite = [](const Delta &d, const db::ProviderWriter &w) {
        recusaChaveAlterada(d, w, "OCORRENCIASERIE", {"SerieDaOcorrencia"},
                            QString::fromUtf8("O código da Série de Ocorrência não pode ser alterado"));
    };
    return def;
}

// Unlike the series provider it has no statement of its own and works with the command text sent
// by the register screen. Writing still needs the screen's menu right and passes checkWrite and
// regraDosCodigos.
db::ProviderDef providerDeOcorrencia()
{
    db::ProviderDef def;
    def.name = QLatin1String(consulta::ProviderOcorrencia);
    def.allowCommandText = true;   // the register's empty opening and its search by series
    def.writeMenu = {QStringLiteral("Form_Ocorrencia")};
    def.checkWrite = [](const Delta &d, const db::ProviderWriter &w) {
        recusaChaveAlterada(d, w, "Ocorrencia", {"SerieDaOcorrencia", "CodigoDaOcorrencia"},
                            QString::fromUtf8("O Código da Ocorrência não pode ser alterado"));
    };
    return def;
}

// Ties confereCodigo and the defaults to writes of Ocorrencia made through the register's
// provider. The seed below inserts straight on the connection, so its rows have to carry valid
// values themselves.
db::TableRule regraDosCodigos()
{
    db::TableRule r;
    r.tables = {QStringLiteral("Ocorrencia")};
    r.writers = {QLatin1String(consulta::ProviderOcorrencia)};
    r.checkStored = [](db::Connection &c, const QString &, UpdateKind kind, const Params &v) { return confereCodigo(c, kind, v); };
    // Acts on inserts alone, which also covers edits, since a modified row's new values come round
    // again as an insert. Clearing Ambiente on an existing code therefore stores AMBOS, not an
    // empty value.
    r.follow = [](db::Connection &, const QString &, UpdateKind kind, Params &v, const db::ProviderWriter &) -> QString {
        if (kind != UpdateKind::Insert)
            return {};
        // Only these three columns have a default. Responsavel, TipoDeOcorrencia,
        // RegistraAgendamento and Sistema stay empty when left empty.
        for (const auto &[coluna, padrao] : {std::pair{"Ambiente", "AMBOS"}, std::pair{"PagarEntrega", "NAO"},
                                             std::pair{"RestringirCarregamento", "NAO"}})
            if (textoOc(v, coluna).isEmpty())
                defineOc(v, coluna, QLatin1String(padrao));
        return {};
    };
    return r;
}

// Needs no follow step, as a series has no defaults to fill in; the rule exists for the check on
// deletion.
db::TableRule regraDasSeries()
{
    db::TableRule r;
    r.tables = {QStringLiteral("OCORRENCIASERIE")};
    r.writers = {QLatin1String(consulta::ProviderOcorrenciaSerie)};
    r.checkStored = [](db::Connection &c, const QString &, UpdateKind kind, const Params &v) { return confereSerie(c, kind, v); };
    return r;
}

// Has no statement until ConsultaRoc sets one through consultaDeRoc, so the method must be called
// before the provider is opened.
db::ProviderDef providerDeRoc()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderRoc);
    def.readOnly = true;
    return def;
}

// Two yes/no choices pick one of four statements. Case and outer blanks are ignored, and an
// unknown text is not refused: any side other than RECEBIDO means sent, and any date kind other
// than OCORRENCIA means the entry date. So "recebido " with "LANCAMENTO" gives
// RocsRecebidosPorLancamento.
ConsultaDeRoc consultaDeRoc(const QString &userId, const QString &lado, const QString &tipoDeData, QDate dia)
{
    const bool recebidos = lado.trimmed().compare(QLatin1String("RECEBIDO"), Qt::CaseInsensitive) == 0;
    const bool ocorrencia = tipoDeData.trimmed().compare(QLatin1String("OCORRENCIA"), Qt::CaseInsensitive) == 0;
    const char *sql = recebidos ? (ocorrencia ? consulta::RocsRecebidosPorOcorrencia : consulta::RocsRecebidosPorLancamento)
                                : (ocorrencia ? consulta::RocsEnviadosPorOcorrencia : consulta::RocsEnviadosPorLancamento);
    // The user's parameter changes name with the side, UserIdDes for received and UserIdRem for
    // sent, and must match the placeholder in the chosen statement. The day becomes the span from
    // its midnight to the next one, so that entries with a time of day are found too.
    return {sqlOc(sql),
            {po(recebidos ? "UserIdDes" : "UserIdRem", userId.trimmed()),
             Param{QStringLiteral("De"), QDateTime(dia, QTime(0, 0)), FieldType::DateTime},
             Param{QStringLiteral("Ate"), QDateTime(dia.addDays(1), QTime(0, 0)), FieldType::DateTime}}};
}

// The menu entries go into every database, the catalogue and ROC samples only into the demo one.
// It runs at each start, so each step has to tolerate rows that are already there.
void semeiaOcorrencias(db::Connection &c)
{
    db::Transaction tx(c);
    registers::server::SemeiaMenuOperacional(c, {
        {"1790", "0000", "Ocorrências", "179", ""},
        {"1791", "1790", "Série da Ocorrência", "179.001", "Form_OcorrenciaSerie"},
        {"1792", "1790", "Cadastro de Ocorrência", "179.002", "Form_Ocorrencia"},
        {"1793", "1790", "Meus ROC(s) Enviado(s)", "179.003", "Form_ROCEnviado"},
        {"1794", "1790", "Meus ROC(s) Recebido(s)", "179.004", "Form_ROCRecebidos"},
    });
    if (!db::isDemoDatabase(c)) {
        // The menu rows written above still have to be kept in a database that is not the demo
        // one, so this exit commits before leaving.
        tx.commit();
        return;
    }
    // A null pointer becomes a null value and not an empty text, which keeps "no value" distinct
    // in the stored row.
    const auto l = [](const char *t) { return t ? QVariant(QString::fromUtf8(t)) : QVariant(); };
    const QStringList colunasDaSerie{QStringLiteral("SerieDaOcorrencia"), QStringLiteral("Descricao")};
    // a series whose codes lack the normal-delivery one, and one without codes yet
    for (const auto &[serie, descricao] : {std::pair{"002", "OCORRENCIAS DE COLETA"}, std::pair{"003", "OCORRENCIAS EDI (A CADASTRAR)"}})
        db::insertIfMissing(c, QStringLiteral("OCORRENCIASERIE"), {QStringLiteral("SerieDaOcorrencia")}, colunasDaSerie,
                            {l(serie), l(descricao)});
    struct Codigo {
        const char *serie, *codigo, *descricao, *ambiente, *paga, *restringe, *responsavel, *tipo, *agenda;
    };
    // every place, payment, loading and responsibility value on some code
    static const Codigo codigos[] = {
        {"001", "0000000002", "CLIENTE AUSENTE", "CTRC", "NAO", "NAO", "CLIENTE", "OPERACIONAL", "SIM"},
        {"001", "0000000003", "MERCADORIA AVARIADA", "AMBOS", "NAO", "SIM", "TRANSPORTE", "OPERACIONAL", "NAO"},
        {"001", "0000000004", "MERCADORIA DEVOLVIDA AO REMETENTE", "CTRC", "NAO", "FIM", "CLIENTE", "ADMINISTRATIVA", "NAO"},
        {"001", "0000000005", "ENTREGA PARCIAL - FALTA DE MERCADORIA", "AMBOS", "SIM", "NAO", "TRANSPORTE", "OPERACIONAL", "NAO"},
        {"001", "0000000006", "ENDERECO NAO LOCALIZADO", "AMBOS", "NAO", "NAO", "CLIENTE", "ADMINISTRATIVA", "SIM"},
        {"001", "0000000021", "COLETA CANCELADA PELO CLIENTE", "COLETA", "NAO", "NAO", "CLIENTE", "ADMINISTRATIVA", "NAO"},
        {"002", "0000000001", "MERCADORIA NAO DISPONIVEL PARA COLETA", "COLETA", "NAO", "NAO", "CLIENTE", "OPERACIONAL", "SIM"},
        {"002", "0000000002", "VEICULO SEM CAPACIDADE PARA A COLETA", "COLETA", "NAO", "NAO", "TRANSPORTE", "OPERACIONAL", "NAO"},
    };
    // Looked up by series and code together, because code numbers repeat between series:
    // 0000000002 exists in both 001 and 002.
    for (const Codigo &k : codigos)
        db::insertIfMissing(c, QStringLiteral("Ocorrencia"), {QStringLiteral("SerieDaOcorrencia"), QStringLiteral("CodigoDaOcorrencia")},
                            {QStringLiteral("SerieDaOcorrencia"), QStringLiteral("CodigoDaOcorrencia"), QStringLiteral("Descricao"),
                             QStringLiteral("Ambiente"), QStringLiteral("PagarEntrega"), QStringLiteral("RestringirCarregamento"),
                             QStringLiteral("Responsavel"), QStringLiteral("TipoDeOcorrencia"), QStringLiteral("RegistraAgendamento")},
                            {l(k.serie), l(k.codigo), l(k.descricao), l(k.ambiente), l(k.paga), l(k.restringe), l(k.responsavel),
                             l(k.tipo), l(k.agenda)});
    // two ROCs on the demo's printed bill, posted today at the Campinas branch: MARIA sends one
    // to MASTER and MASTER one to her, each with its observations
    if (c.scalar(QStringLiteral("Select Count(*) from Conhecimento where FilialLancamento='01' and Controle='000000009006'")).toInt() > 0) {
        // Midnight of the server's current day, so the samples turn up when the screens ask for
        // the day the demo was first seeded.
        const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
        struct Roc {
            const char *lancamento, *codigo, *rem, *des;
            std::initializer_list<const char *> historico;
        };
        const Roc rocs[] = {
            {"000000000901", "0000000003", "0001", "0004", {"CAIXA 2 DE 4 COM A LATERAL AMASSADA", "CONFERIR NA CHEGADA A CAMPINAS"}},
            {"000000000902", "0000000005", "0004", "0001", {"FALTOU UM VOLUME NA DESCARGA"}},
        };
        for (const Roc &r : rocs) {
            // Checked by hand because the insert below is a plain one. On later starts the row is
            // found and skipped, so it keeps its first date instead of moving to today.
            if (c.scalar(QStringLiteral("Select Count(*) from ConhecimentoOcorrencia where Filial='02' and Lancamento=:L"),
                         {po("L", QLatin1String(r.lancamento))}).toInt() > 0)
                continue;
            // The same :D fills both DataDaOcorrencia and DataDeLancamento, so each ROC is found
            // by either date kind of ConsultaRoc.
            c.exec(QStringLiteral("Insert into ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle, DataDaOcorrencia, "
                                  "SerieDaOcorrencia, CodigoDaOcorrencia, SituacaoDaOcorrencia, Solucionada, DataDeLancamento, "
                                  "UserIdRem, UserIdDes, TodasNfs) values ('02', :L, '01', '000000009006', :D, '001', :C, "
                                  "'AGUARDANDO SOLUCAO', 'NAO', :D, :R, :U, 'SIM')"),
                   {po("L", QLatin1String(r.lancamento)), Param{QStringLiteral("D"), hoje, FieldType::DateTime},
                    po("C", QLatin1String(r.codigo)), po("R", QLatin1String(r.rem)), po("U", QLatin1String(r.des))});
        }
        // A separate pass, so the observations are also completed for a ROC that the loop above
        // skipped as already stored.
        for (const Roc &r : rocs) {
            int linha = 0;
            for (const char *h : r.historico)
                db::insertIfMissing(c, QStringLiteral("ConhecimentoOcorrenciaHst"),
                                    {QStringLiteral("Filial"), QStringLiteral("Lancamento"), QStringLiteral("Linha")},
                                    {QStringLiteral("Filial"), QStringLiteral("Lancamento"), QStringLiteral("Linha"), QStringLiteral("Historico")},
                                    {QStringLiteral("02"), QLatin1String(r.lancamento), QStringLiteral("%1").arg(++linha, 3, 10, QLatin1Char('0')),
                                     QLatin1String(h)});
        }
        // stored outside the counter: the branch's next occurrence must not take one of them
        db::advanceCounter(c, QStringLiteral("ConhecimentoOcorrencia.Lancamento.02"), 902);
    }
    tx.commit();
}

} // namespace cv::delivery::server

namespace {

using cv::appserver::CallArgs;
using cv::appserver::CallContext;

// ConsultaRoc(side "ENVIADO"/"RECEBIDO", date kind "LANCAMENTO"/"OCORRENCIA", day): the ROCs of
// the session's own user that DataSetProvider_ROC serves next. The user is the session's, never
// one the workstation names.
QVariant consultaRoc(CallContext &ctx, CallArgs &a)
{
    // The ROC rows identify people by UserId while the session knows the login, hence this lookup
    // before the query can be built.
    const QString userId =
        ctx.readDb()
            .scalar(QStringLiteral("Select UserId from USUARIO where Login=:Login"),
                    {cv::data::Param{QStringLiteral("Login"), ctx.session().user().login.trimmed()}})
            .toString();
    // The day may arrive as a plain date or as a date with a time. The second conversion is tried
    // only when the first gives no valid date, and the time is dropped.
    QDate dia = a.value(2).toDate();
    if (!dia.isValid())
        dia = a.value(2).toDateTime().date();
    const cv::delivery::server::ConsultaDeRoc q = cv::delivery::server::consultaDeRoc(userId, a.text(0), a.text(1), dia);
    // The result reaches the client through the provider; the method itself only answers true. A
    // new call replaces the previous user, side and day.
    ctx.providers().setQuery(QLatin1String(cv::delivery::server::ProviderRoc), q.sql, q.params);
    return true;
}

// The ROC method and its provider are both registered under Licenca, the two catalogue providers
// under Operacional. Without a database only the method is added.
void registraServidorOcorrencias(cv::appserver::Server &server, cv::appserver::DbService *database)
{
    using namespace cv::delivery::server;
    using cv::appserver::MethodRight;
    const QString operacional = QLatin1String(cv::remote::identity::Operacional.progId);
    const QString licenca = QLatin1String(cv::remote::identity::Licenca.progId);
    server.methods().add(licenca, QStringLiteral("ConsultaRoc"), MethodRight::menu(telasDosRoc()), consultaRoc);
    if (!database)
        return;
    database->providers(operacional).add(providerDeOcorrenciaSerie());
    database->providers(operacional).add(providerDeOcorrencia());
    database->providers(licenca).add(providerDeRoc());
    // The rules are registered apart from the providers and find them by the names in their
    // writers list, so renaming a provider has to go through the shared constant.
    database->addTableRule(regraDasSeries());
    database->addTableRule(regraDosCodigos());
    auto c = database->database().acquire();
    semeiaOcorrencias(*c);
}

} // namespace

// Named to run after the bills' demo seed, whose printed bill carries the demo ROCs.
CV_SERVER_MODULE(relacao_de_entrega_ocorrencias, registraServidorOcorrencias)
