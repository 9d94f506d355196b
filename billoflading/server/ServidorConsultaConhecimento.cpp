/*
 * Lets a client read bill of lading data by sending a statement's name and up to four values
 * instead of SQL. One static table ties each name to its provider, its SQL and the way each value
 * is bound. The remote method looks the name up through consultaNomeada and sets the result on the
 * session's provider; the rows come from reading that provider afterwards, so the method has to be
 * called first. The billing block is the exception: it checks the bill and inserts a row. At
 * start-up the module registers both methods and, when there is a database, the three read-only
 * providers and the screen's menu row.
 */
#include "billoflading/server/ServidorConsultaConhecimento.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Providers.h"
#include "billoflading/ConsultasDoConhecimento.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

#include <QList>

#include <cmath>

namespace cv::billoflading::server {

namespace cc = consultaconhecimento;

namespace {

using data::FieldType;
using data::Param;

// How a value of the screen is bound.
enum class Valor { Texto, Like, Inicio, Fim };

// The order of `valores` is the contract with the SQL: entry 0 is bound as P0, entry 1 as P1 and
// so on, and the length of the list decides how many parameters are sent.
struct Declaracao {
    const char *nome;
    const char *provider;
    const char *sql;
    QList<Valor> valores;
};

// Built once, on the first call, and constant afterwards, so references to its entries stay valid
// for the life of the process. A new statement needs a name that differs from the others by more
// than case, and a provider that the registration at the end of this file adds.
const QList<Declaracao> &declaracoesDaConsulta()
{
    using enum Valor;
    static const QList<Declaracao> lista{
        {"PorConhecimento", cc::ProviderConsulta, cc::PorConhecimento, {Texto, Texto, Texto}},
        {"PorControle", cc::ProviderConsulta, cc::PorControle, {Texto, Texto}},
        {"PorCnpjRemDes", cc::ProviderConsulta, cc::PorCnpjRemDes, {Texto, Texto, Inicio, Fim}},
        {"PorNotaFiscal", cc::ProviderConsulta, cc::PorNotaFiscal, {Texto}},
        {"ClientesPorRazaoSocial", cc::ProviderConsulta, cc::ClientesPorRazaoSocial, {Like}},
        {"ClientesPorFantasia", cc::ProviderConsulta, cc::ClientesPorFantasia, {Like}},
        {"DoCliente", cc::ProviderConsulta, cc::DoCliente, {Texto, Texto, Inicio, Fim}},
        {"PorResponsavel", cc::ProviderConsulta, cc::PorResponsavel, {Like, Inicio, Fim}},
        {"RemetenteDestinatario", cc::ProviderConsulta, cc::RemetenteDestinatario, {Texto, Texto}},
        {"ConhecimentoCompleto", cc::ProviderConsulta, cc::ConhecimentoCompleto, {Texto, Texto}},
        {"LocalCalculoDaCidade", cc::ProviderConsulta, cc::LocalCalculoDaCidade, {Texto, Texto, Texto, Texto}},
        {"NotasDoConhecimento", cc::ProviderConsulta, cc::NotasDoConhecimento, {Texto, Texto}},
        {"ViagemManifestoCnh", cc::ProviderConsulta, cc::ViagemManifestoCnh, {Texto, Texto}},
        {"RelacaoDeEntrega", cc::ProviderConsulta, cc::RelacaoDeEntrega, {Texto, Texto}},
        {"OcorrenciasDoConhecimento", cc::ProviderOcorrencias, cc::OcorrenciasDoConhecimento, {Texto, Texto}},
        {"OcorrenciaPorLancamento", cc::ProviderOcorrencias, cc::OcorrenciaPorLancamento, {Texto, Texto}},
        {"FaturaDoConhecimento", cc::ProviderConsulta, cc::FaturaDoConhecimento, {Texto, Texto}},
        {"ConsultaFatura", cc::ProviderConsulta, cc::ConsultaFatura, {Texto, Texto, Texto}},
        {"Fatura", cc::ProviderFatura, cc::Fatura, {Texto, Texto, Texto}},
        {"Portador", cc::ProviderConsulta, cc::Portador, {Texto, Texto}},
        {"DescricaoDoLancamento", cc::ProviderConsulta, cc::DescricaoDoLancamento, {Texto}},
        {"ContatoDoCliente", cc::ProviderConsulta, cc::ContatoDoCliente, {Texto, Texto}},
        {"FilialDaSessao", cc::ProviderConsulta, cc::FilialDaSessao, {Texto}},
        {"ConhecimentoDoBoletim", cc::ProviderConsulta, cc::ConhecimentoDoBoletim, {Texto, Texto}},
    };
    return lista;
}

// Finds the entry without regard to case, the first match winning. An unknown name ends in an
// exception, so callers need no check for a missing entry.
const Declaracao &declaracaoDaConsulta(const QString &nome)
{
    for (const Declaracao &d : declaracoesDaConsulta())
        if (nome.compare(QLatin1String(d.nome), Qt::CaseInsensitive) == 0)
            return d;
    throw data::RemoteError(QStringLiteral("denied"), QStringLiteral("Consulta de conhecimento desconhecida: %1").arg(nome));
}

// A date as the screen sends it (a date or date-time; the old clients' day number too).
QDate diaDaConsulta(const QVariant &v)
{
    // No value gives an invalid date, which valorDaConsulta turns into a typed null.
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.metaType().id()) {
    case QMetaType::QDate: return v.toDate();
    case QMetaType::QDateTime: return v.toDateTime().date();
    case QMetaType::Double:
    case QMetaType::Int:
    // Day numbers count from 30 December 1899 and the fraction is the time of day, which floor
    // drops: 45292.75 becomes day 45292, that is 1 January 2024.
    case QMetaType::LongLong: return QDate(1899, 12, 30).addDays(qint64(std::floor(v.toDouble())));
    default: break;
    }
    // Ten characters hold the date in both accepted forms, so a time after it is cut:
    // "2024-03-05T10:30:00" becomes "2024-03-05". The day-first form is tried before ISO, and text
    // in neither form yields an invalid date.
    const QString t = v.toString().trimmed().left(10);
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? d : QDate::fromString(t, Qt::ISODate);
}

// Turns one received value into the parameter P0, P1 and so on, according to its kind. The caller
// supplies the position, which must be the one the SQL uses.
Param valorDaConsulta(int i, Valor tipo, const QVariant &v)
{
    const QString nome = QStringLiteral("P%1").arg(i);
    switch (tipo) {
    case Valor::Texto: return Param{nome, v.toString()};
    case Valor::Like: return Param{nome, prefixoParaLike(v.toString())};
    case Valor::Inicio:
    case Valor::Fim: {
        const QDate d = diaDaConsulta(v);
        // The placeholder is bound even without a usable date; the null carries its type so that
        // the database still gets a date-time parameter.
        if (!d.isValid())
            return Param{nome, QVariant(QMetaType(QMetaType::QDateTime)), FieldType::DateTime};
        // the period holds whole days: a bill emitted during the last day is in it
        const QTime hora = tipo == Valor::Inicio ? QTime(0, 0) : QTime(23, 59, 59, 999);
        return Param{nome, QDateTime(d, hora), FieldType::DateTime};
    }
    }
    // The four kinds have all returned above; this return only covers a value outside the
    // enumeration.
    return Param{nome, v};
}

} // namespace

// Puts a backslash before each character that LIKE would read as a pattern and then adds one open
// wildcard: "50%_A" becomes "50\%\_A%". It relies on the backslash being the escape character of
// the LIKE that receives it. Empty text gives "%", which matches any text that is not null.
QString prefixoParaLike(const QString &texto)
{
    QString s;
    s.reserve(texto.size() + 2);
    for (const QChar c : texto) {
        // The backslash is escaped as well, or one typed by the user would change the meaning of
        // the character after it.
        if (c == u'\\' || c == u'%' || c == u'_')
            s += u'\\';
        s += c;
    }
    return s + u'%';
}

// Binds the values by position, following the declaration and not the length of `valores`. For
// DoCliente the four values become two texts, the start of the first day and the end of the last;
// for PorNotaFiscal only the first is used and the rest are ignored.
ConsultaNomeada consultaNomeada(const QString &nome, const QVariantList &valores)
{
    const Declaracao &d = declaracaoDaConsulta(nome.trimmed());
    ConsultaNomeada c{QLatin1String(d.provider), QString::fromUtf8(d.sql), {}};
    int i = 0;
    for (const Valor tipo : d.valores) {
        // value(i) gives an empty QVariant past the end of the list, so a short call binds empty
        // text or a null date instead of reading out of range.
        c.params << valorDaConsulta(i, tipo, valores.value(i));
        ++i;
    }
    return c;
}

// The names come in the order of the table, spelled as declared there.
QStringList nomesDasConsultas()
{
    QStringList nomes;
    for (const Declaracao &d : declaracoesDaConsulta())
        nomes << QLatin1String(d.nome);
    return nomes;
}

// Checks from the cheapest to the dearest and inserts only when all have passed: key filled in,
// bill present, no block yet. Each refusal is an exception, so a normal return means the row was
// inserted.
void bloqueiaFaturamento(db::Connection &c, const QString &filialLancamento, const QString &controle)
{
    const QString filial = filialLancamento.trimmed();
    const QString ctrl = controle.trimmed();
    if (filial.isEmpty() || ctrl.isEmpty())
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("Nenhum Conhecimento está carregado!"));
    // The same two parameters serve all three statements, which therefore have to call the branch
    // P0 and the Controle P1; the insert adds the block code as P2.
    const data::Params chave{Param{QStringLiteral("P0"), filial}, Param{QStringLiteral("P1"), ctrl}};
    if (c.query(QString::fromUtf8(cc::ConhecimentoExiste), chave).rows.isEmpty())
        throw data::RemoteError(QStringLiteral("not-found"), QString::fromUtf8("Conhecimento não Cadastrado!"));
    if (!c.query(QString::fromUtf8(cc::BloqueioExistente), chave).rows.isEmpty())
        throw data::RemoteError(QStringLiteral("refused"),
                                QString::fromUtf8("Este Conhecimento já possui bloqueio de faturamento!"));
    c.exec(QString::fromUtf8(cc::InsereBloqueio), chave + data::Params{Param{QStringLiteral("P2"), QStringLiteral("001")}});
}

// The row carries the same screen name that the right of both methods asks for, so changing one
// without the other would cut the menu off from the methods.
void semeiaMenuDaConsulta(db::Connection &c)
{
    registers::server::SemeiaMenuOperacional(c, {
        {"1240", "0000", "Consulta de Conhecimento", "124", TelaConsultaDeConhecimento},
    });
}

} // namespace cv::billoflading::server

namespace {

using namespace cv;
namespace cc = cv::billoflading::consultaconhecimento;

// ConsultaDeConhecimento(statement name, P0, P1, P2, P3): sets this session's provider of the
// named statement with the values bound; answers nothing. Only the screen's own statements run.
QVariant consultaDeConhecimento(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // Four values are passed whatever the statement, because the widest declarations take four;
    // consultaNomeada uses only those it declares.
    const billoflading::server::ConsultaNomeada c =
        billoflading::server::consultaNomeada(a.text(0), {a.value(1), a.value(2), a.value(3), a.value(4)});
    ctx.providers().setQuery(c.provider, c.sql, c.params);
    return {};
}

// BloqueiaFaturamentoDoConhecimento(FilialLancamento, Controle): the block "001"; answers true.
QVariant bloqueiaFaturamentoDoConhecimento(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // A refusal leaves as an exception, so the caller never sees false.
    billoflading::server::bloqueiaFaturamento(ctx.db(), a.text(0), a.text(1));
    return true;
}

// Describes a provider without SQL of its own: the statement arrives later through setQuery. The
// details, in contrast, are fixed here and follow whichever master row is read.
db::ProviderDef provedorDaConsulta(const char *nome, QList<db::DetailDef> detalhes = {})
{
    db::ProviderDef def;
    def.name = QLatin1String(nome);
    def.readOnly = true;
    def.details = std::move(detalhes);
    return def;
}

// The methods are registered in any case; providers and menu row need a database and are left out
// when the pointer is null.
void registraServidorConsultaConhecimento(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const QString operacional = QLatin1String(remote::identity::Operacional.progId);
    const QStringList tela{QLatin1String(billoflading::server::TelaConsultaDeConhecimento)};
    server.methods().add(operacional, QLatin1String(cc::MetodoConsulta), MethodRight::menu(tela), consultaDeConhecimento);
    server.methods().add(operacional, QLatin1String(cc::MetodoBloqueio), MethodRight::menu(tela),
                         bloqueiaFaturamentoDoConhecimento);
    if (!database)
        return;
    db::ProviderRegistry &providers = database->providers(operacional);
    providers.add(provedorDaConsulta(cc::ProviderConsulta));
    // The history hangs from each occurrence by Filial and Lancamento, so the statements set on
    // this provider must return both columns.
    providers.add(provedorDaConsulta(
        cc::ProviderOcorrencias,
        {db::DetailDef{QStringLiteral("SQLDataSet_CnhOcoHst"), QString::fromUtf8(cc::HistoricoDaOcorrencia),
                       {{QStringLiteral("Filial"), QStringLiteral("Filial")},
                        {QStringLiteral("Lancamento"), QStringLiteral("Lancamento")}},
                       {}}}));
    const QList<db::DetailDef::Link> fatura{{QStringLiteral("Empresa"), QStringLiteral("Empresa")},
                                            {QStringLiteral("Fatura"), QStringLiteral("Fatura")},
                                            {QStringLiteral("SerieDaFatura"), QStringLiteral("SerieDaFatura")}};
    // The entries sit one level below the instalments and add Ordem to the invoice's three keys;
    // with the invoice keys alone each instalment would show the entries of all its sisters.
    const db::DetailDef lancamentos{QStringLiteral("SQLDataSet_CRDuplicataCC"), QString::fromUtf8(cc::LancamentosDaDuplicata),
                                    fatura + QList<db::DetailDef::Link>{{QStringLiteral("Ordem"), QStringLiteral("Ordem")}},
                                    {}};
    providers.add(provedorDaConsulta(
        cc::ProviderFatura,
        {db::DetailDef{QStringLiteral("SQLDataSet_CRDuplicata"), QString::fromUtf8(cc::DuplicatasDaFatura), fatura, {lancamentos}}}));
    // The menu row is written on a connection of its own and counts only once the commit has run.
    auto c = database->database().acquire();
    db::Transaction tx(*c);
    billoflading::server::semeiaMenuDaConsulta(*c);
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(billoflading_consulta, registraServidorConsultaConhecimento)
