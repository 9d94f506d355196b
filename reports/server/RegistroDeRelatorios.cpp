/*
 * Keeps the registry of management reports and turns a workstation's call into a prepared query on
 * the session's provider. At module registration the reports are declared once per process, then
 * the prepare method and two read-only providers are added under each of two server identities. A
 * call then finds its report by name, checks the menu right, converts the options by declared type
 * into a Valores, and lets the report's own builder compose the SQL and parameters. The registry
 * is process-wide state that must be filled before the list of screens is gathered from it.
 */
#include "reports/server/RegistroDeRelatorios.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Providers.h"
#include "platform/remote/ServerIdentities.h"
#include "reports/OpcoesDoRelatorio.h"
#include "reports/server/RelatoriosGerenciais.h"
#include "shell/Privilegio.h"

#include <map>
#include <mutex>

namespace cv::reports::server {

namespace {

using data::FieldType;
using data::RemoteError;

// The function-local static is built on first use, so declarations do not depend on the
// initialization order of other units. Entries are only added, and map nodes do not move, so
// pointers handed out by relatorio() stay valid as more reports are declared.
std::map<QString, Relatorio> &registro()
{
    static std::map<QString, Relatorio> r;
    return r;
}

// Both declaring and looking up go through this key, so names differing only in case or outer
// spaces are the same report.
QString chave(const QString &nome) { return nome.trimmed().toUpper(); }

RemoteError recusa(const QString &texto) { return RemoteError(QStringLiteral("refused"), texto); }

// A date as a screen sends it: a date, a date and time, or the text of either.
QDateTime lidoComoQuando(const QVariant &v)
{
    // Typed values are taken directly; a plain date becomes the start of that day. Everything else
    // is read as text below.
    switch (v.metaType().id()) {
    case QMetaType::QDate: return v.toDate().startOfDay();
    case QMetaType::QDateTime: return v.toDateTime();
    default: break;
    }
    const QString t = v.toString().trimmed();
    QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!d.isValid())
        d = QDateTime::fromString(t, Qt::ISODate);
    if (!d.isValid()) {
        // Only the first ten characters count here, so "31/01/2024 15:30" gives 31/01/2024 at the
        // start of the day and the time is dropped. Text matching no form returns an invalid
        // QDateTime, which callers must test.
        QDate dia = QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy"));
        if (!dia.isValid())
            dia = QDate::fromString(t.left(10), Qt::ISODate);
        if (dia.isValid())
            d = dia.startOfDay();
    }
    return d;
}

// Converts one non-empty value, or a flag, to the type its builder expects, and throws "refused"
// with the option's name when it does not fit. For a period sent as 01/01/2024 to 31/01/2024, Dia
// binds 01/01 00:00 and UltimoDia binds 01/02 00:00, so rows from late on the 31st are still
// inside.
QVariant valorDaOpcao(const Opcao &o, const QVariant &v)
{
    const QString nome = o.nome;
    switch (o.tipo) {
    case TipoDeOpcao::Dia:
    case TipoDeOpcao::UltimoDia: {
        const QDateTime d = lidoComoQuando(v);
        if (!d.isValid())
            throw recusa(QString::fromUtf8("Opção %1 do relatório: data inválida").arg(nome));
        // whole days: the statement compares ">=" the first and "<" the day after the last
        return QDateTime(o.tipo == TipoDeOpcao::Dia ? d.date() : d.date().addDays(1), QTime(0, 0));
    }
    case TipoDeOpcao::DataHora: {
        const QDateTime d = lidoComoQuando(v);
        if (!d.isValid())
            throw recusa(QString::fromUtf8("Opção %1 do relatório: data inválida").arg(nome));
        return d;
    }
    case TipoDeOpcao::Filial: {
        const QString f = v.toString().trimmed();
        if (f.size() > 2)
            throw recusa(QString::fromUtf8("Opção %1 do relatório: filial inválida").arg(nome));
        return f;
    }
    case TipoDeOpcao::Lista: {
        // Blank items are dropped before the emptiness test, so a list holding only blanks is
        // refused although vazio() let it through.
        QStringList l;
        for (const QVariant &item : v.toList())
            if (const QString t = item.toString().trimmed(); !t.isEmpty())
                l << t;
        if (l.isEmpty())
            throw recusa(QString::fromUtf8("Opção %1 do relatório: a lista está vazia").arg(nome));
        return l;
    }
    case TipoDeOpcao::Escolha: {
        const QString t = v.toString().trimmed();
        // The match ignores case but returns the item as declared, so a builder can compare
        // against its own spelling.
        for (const QString &item : o.itens)
            if (item.compare(t, Qt::CaseInsensitive) == 0)
                return item;
        throw recusa(QString::fromUtf8("Opção %1 do relatório fora da lista: %2").arg(nome, t));
    }
    case TipoDeOpcao::Marca: return v.toBool();
    case TipoDeOpcao::Texto: return v.toString();
    }
    return v;
}

// Decides whether an option counts as not sent: invalid, null, an empty list or blank text. Other
// types, such as a false boolean or a zero, count as sent.
bool vazio(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return true;
    if (v.metaType().id() == QMetaType::QVariantList || v.metaType().id() == QMetaType::QStringList)
        return v.toList().isEmpty();
    return v.metaType().id() == QMetaType::QString && v.toString().trimmed().isEmpty();
}

} // namespace

bool Valores::tem(const QString &nome) const { return m_valores.contains(nome); }
QString Valores::texto(const QString &nome) const { return m_valores.value(nome).toString(); }
bool Valores::marca(const QString &nome) const { return m_valores.value(nome).toBool(); }
QDateTime Valores::quando(const QString &nome) const { return m_valores.value(nome).toDateTime(); }
QStringList Valores::lista(const QString &nome) const { return m_valores.value(nome).toStringList(); }

// Appends the parameters as it builds the placeholders, so text and bindings stay in step. Two
// lists in one statement need different prefixes, otherwise both would produce names such as :S0.
QString Consulta::emLista(const QStringList &lista, const QString &prefixo)
{
    QStringList marcas;
    for (int i = 0; i < lista.size(); ++i) {
        marcas << u':' + prefixo + QString::number(i);
        params.append({prefixo + QString::number(i), lista[i]});
    }
    return u'(' + marcas.join(QLatin1String(", ")) + u')';
}

void Consulta::liga(const QString &nome, const QVariant &valor, FieldType tipo) { params.append({nome, valor, tipo}); }

void declaraRelatorio(Relatorio r)
{
    // The key is computed before r is moved into the map.
    const QString k = chave(r.nome);
    if (registro().count(k))
        throw std::logic_error(("relatório declarado duas vezes: " + r.nome).toStdString());
    registro().emplace(k, std::move(r));
}

const Relatorio *relatorio(const QString &nome)
{
    const auto it = registro().find(chave(nome));
    return it == registro().end() ? nullptr : &it->second;
}

// Names come in the order of their upper-case keys, but spelt as declared.
QStringList nomesDosRelatorios()
{
    QStringList r;
    for (const auto &[k, rel] : registro())
        r << rel.nome;
    return r;
}

Consulta preparaConsulta(const Relatorio &r, const QVariantMap &opcoes, const appserver::UserIdentity &usuario,
                         const QDateTime &agora)
{
    // Unknown names are refused before any value is read, so a misspelt option gives an error
    // instead of a report run without that filter.
    for (auto it = opcoes.begin(); it != opcoes.end(); ++it) {
        bool conhecida = false;
        for (const Opcao &o : r.opcoes)
            conhecida = conhecida || o.nome.compare(it.key(), Qt::CaseInsensitive) == 0;
        if (!conhecida)
            throw recusa(QString::fromUtf8("Opção desconhecida do relatório %1: %2").arg(r.nome, it.key()));
    }
    const bool privilegiado = shell::usuarioPrivilegiado(usuario.login, usuario.level);
    Valores v;
    v.agora = agora;
    for (const Opcao &o : r.opcoes) {
        QVariant enviado;
        // Names are compared without case, so if two keys differ only in case the last one in the
        // map's order wins.
        for (auto it = opcoes.begin(); it != opcoes.end(); ++it)
            if (o.nome.compare(it.key(), Qt::CaseInsensitive) == 0)
                enviado = it.value();
        // This comes before the empty and type checks, so for such a user the sent branch is
        // neither validated nor used, and leaving it out is no error.
        if (o.tipo == TipoDeOpcao::Filial && o.restrita && !privilegiado) {
            v.mapa().insert(o.nome, usuario.branch.trimmed());
            continue;
        }
        // An optional value left empty is not inserted, so the builder sees tem() as false and can
        // leave its clause out. A flag skips this test: when not sent it is stored as false, and
        // tem() is true for it.
        if (vazio(enviado) && o.tipo != TipoDeOpcao::Marca) {
            if (o.obrigatoria)
                throw recusa(QString::fromUtf8("Falta a opção %1 do relatório %2").arg(o.nome, r.nome));
            continue;
        }
        v.mapa().insert(o.nome, valorDaOpcao(o, enviado));
    }
    return r.monta(v);
}

} // namespace cv::reports::server

namespace {

using namespace cv;
namespace rs = cv::reports::server;

// Union of the screens of the declared reports, each listed once; it reflects only what is in the
// registry at the time of the call.
QStringList todasAsTelas()
{
    QStringList telas;
    for (const QString &n : rs::nomesDosRelatorios())
        for (const QString &t : rs::relatorio(n)->telas)
            if (!telas.contains(t))
                telas << t;
    return telas;
}

// PreparaRelatorio(Relatorio, Opcoes): sets the session's query of the report's provider; answers
// the provider's name. The menu right is the report's own rows, checked here once its name is known.
QVariant preparaRelatorio(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const rs::Relatorio *r = rs::relatorio(a.text(0));
    if (!r)
        throw data::RemoteError(QStringLiteral("denied"), QString::fromUtf8("Relatório desconhecido: %1").arg(a.text(0).trimmed()));
    // The right is checked before the options are decoded, so a user without it gets no answer
    // about option names or values.
    appserver::MethodRight::menu(r->telas).check(ctx);
    const rs::Consulta c = rs::preparaConsulta(*r, reports::decodificaOpcoes(a.value(1).toByteArray()), ctx.session().user(),
                                              ctx.clock().now());
    // The provider's name is returned so that the screen knows which one to open; the rows are not
    // part of this answer.
    ctx.providers().setQuery(r->provider, c.sql, c.params);
    return r->provider;
}

db::ProviderDef provedor(const char *nome)
{
    db::ProviderDef def;
    def.name = QLatin1String(nome);
    def.readOnly = true;
    return def;
}

void registraRelatorios(appserver::Server &server, appserver::DbService *database)
{
    static std::once_flag declarados;
    // The registry is shared by the process and declaraRelatorio() throws on a repeated name, so a
    // second registration in the same process must not run these declarations again.
    std::call_once(declarados, [] {
        rs::declaraRelatoriosDeConhecimentos();
        rs::declaraRelatoriosDeClientes();
        rs::declaraRelatoriosDePlanilhas();
        rs::declaraRelatoriosDoPainel();
        rs::declaraRelatoriosDasAnalises();
        rs::declaraRelatoriosDeVendas();
        rs::declaraRelatoriosDeMovimento();
    });
    // the reports' users: whoever may open one of their screens (each call checks its own)
    const QStringList telas = todasAsTelas();
    // Both identities get the same method and provider names, so a screen can prepare a report
    // through either connection.
    for (const remote::ServerIdentity &id : {remote::identity::Licenca, remote::identity::OperacionalCadastro}) {
        const QString progId = QLatin1String(id.progId);
        server.methods().add(progId, QLatin1String(rs::MetodoPrepara), appserver::MethodRight::menu(telas), preparaRelatorio);
        if (database) {
            database->providers(progId).add(provedor(rs::ProviderDasLinhas));
            database->providers(progId).add(provedor(rs::ProviderAuxiliar));
        }
    }
    // Without a database the method is still registered, but there are no providers to add and no
    // menu rows to seed.
    if (!database)
        return;
    auto c = database->database().acquire();
    // The four seedings share one transaction and are committed together after the last one.
    db::Transaction tx(*c);
    rs::semeiaMenuDosRelatorios(*c);
    rs::semeiaMenuDasPlanilhas(*c);
    rs::semeiaMenuDasAnalises(*c);
    rs::semeiaMenuDeVendas(*c);
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(reports, registraRelatorios)
