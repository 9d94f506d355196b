/*
 * Holds the table of remote methods and the rights that guard them. A MethodRight wraps a function
 * over the CallContext that returns to allow the call and throws data::RemoteError to refuse it.
 * The rights read the session's user and, for menus, the database, through the same context the
 * handler uses, so a check and its handler can share one transaction. Registrations sit behind a
 * shared mutex, with lookups returning copies.
 */
#include "appserver/MethodRegistry.h"

#include "appserver/Session.h"
#include "appserver/SessionDatabase.h"
#include "appserver/db/Database.h"
#include "appserver/db/Providers.h"
#include "platform/data/Provider.h"

#include <algorithm>
#include <mutex>

namespace cv::appserver {

db::Connection &CallContext::db() const
{
    // A context without a database and a database that yields no connection end in the same error,
    // so handlers get a reference and need no null test.
    db::Connection *c = m_database ? m_database->connection() : nullptr;
    if (!c)
        throw data::RemoteError(QStringLiteral("error"), QStringLiteral("This server has no database"));
    return *c;
}

db::Connection &CallContext::readDb() const
{
    db::Connection *c = m_database ? m_database->readConnection() : nullptr;
    if (!c)
        throw data::RemoteError(QStringLiteral("error"), QStringLiteral("This server has no database"));
    return *c;
}

void CallContext::commitNow() const
{
    if (m_database)
        m_database->commitSoFar();
}

db::ProviderSession &CallContext::providers() const
{
    db::ProviderSession *p = m_database ? m_database->providerSession() : nullptr;
    if (!p)
        throw data::RemoteError(QStringLiteral("error"), QStringLiteral("This server has no database"));
    return *p;
}

namespace {

bool builtInLogin(const QString &login)
{
    const QString l = login.trimmed();
    return l.compare(QLatin1String("MASTER"), Qt::CaseInsensitive) == 0
        || l.compare(QLatin1String("ADMINISTRADOR"), Qt::CaseInsensitive) == 0;
}

[[noreturn]] void refuse()
{
    throw data::RemoteError(QStringLiteral("denied"), QStringLiteral("O usuário atual não tem autorização para esta operação."));
}

// Rights that read the user call this first, so the login and level they compare belong to an
// authenticated session.
void requireLogin(CallContext &ctx)
{
    if (!ctx.session().authenticated())
        refuse();
}

} // namespace

MethodRight MethodRight::beforeLogin()
{
    return MethodRight(QStringLiteral("before login"), true, [](CallContext &) {});
}

MethodRight MethodRight::anyUser()
{
    return MethodRight(QStringLiteral("any logged-in user"), false, requireLogin);
}

MethodRight MethodRight::levels(const QString &levels)
{
    return MethodRight(QStringLiteral("level %1").arg(levels), false, [levels](CallContext &ctx) {
        requireLogin(ctx);
        const UserIdentity u = ctx.session().user();
        const QString level = u.level.trimmed();
        // The size test matters because contains() looks for a substring: an empty level would be
        // found in any list, and a level "93" would match the list "93". Only a single character
        // counts as a level here.
        if (builtInLogin(u.login) || (level.size() == 1 && levels.contains(level)))
            return;
        refuse();
    });
}

MethodRight MethodRight::logins(const QStringList &logins)
{
    return MethodRight(QStringLiteral("login %1").arg(logins.join(QLatin1Char('/'))), false, [logins](CallContext &ctx) {
        requireLogin(ctx);
        if (!logins.contains(ctx.session().user().login.trimmed(), Qt::CaseInsensitive))
            refuse();
    });
}

bool hasMenuRight(db::Connection &c, const QString &login, const QString &level, const QStringList &forms)
{
    // Decided before any SQL, so these users pass even with an empty list of forms.
    if (builtInLogin(login) || level.trimmed() == QLatin1String("9"))
        return true;
    // "TForm_X" and "Form_X" name the same screen
    data::Params p{data::Param{QStringLiteral("L"), login.trimmed(), data::FieldType::String}};
    QStringList names;
    for (int i = 0; i < forms.size(); ++i) {
        QString f = forms[i].trimmed();
        // Dropping the T brings both spellings to one base: "TForm_X" becomes "Form_X", and the
        // query is then given "Form_X" and "TForm_X".
        if (f.startsWith(QLatin1String("TForm_"), Qt::CaseInsensitive))
            f.remove(0, 1);
        // Each form takes two parameter numbers, so names don't clash: form 0 uses F0 and F1, form
        // 1 uses F2 and F3. The form names travel as bound values and only these generated names
        // enter the SQL text.
        const QString a = QStringLiteral("F%1").arg(2 * i), b = QStringLiteral("F%1").arg(2 * i + 1);
        names << QStringLiteral("PA.Form=:%1 or PA.Form=:%2").arg(a, b);
        p.append(data::Param{a, f, data::FieldType::String});
        p.append(data::Param{b, QLatin1Char('T') + f, data::FieldType::String});
    }
    // Without forms the condition would be an empty pair of brackets, which is not valid SQL; no
    // form means no right.
    if (names.isEmpty())
        return false;
    // One matching row is enough, so a single value is read and null means that no profile lists
    // the forms. Profiles join on branch as well as code, since the same code may appear in
    // several branches.
    return !c.scalar(QStringLiteral("Select PA.Id from USUARIO U join UsuariosAcessos UA on (UA.UserId=U.UserId) "
                                    "join PerfisAcessos PA on (PA.Filial=UA.Filial and PA.CodigoDoPerfil=UA.CodigoDoPerfil) "
                                    "where U.Login=:L and (%1)").arg(names.join(QLatin1String(" or "))),
                     p)
                .isNull();
}

db::ProviderWriter providerWriter(const QString &login, const QString &level, const QString &branch, const QDateTime &now)
{
    // The closure copies login and level, so it stays valid after the caller's strings are gone,
    // and it checks rights on whatever connection it is handed.
    return {login, level, branch,
            [login, level](db::Connection &c, const QStringList &forms) { return hasMenuRight(c, login, level, forms); }, now};
}

db::ProviderWriter providerWriter(CallContext &ctx)
{
    const UserIdentity u = ctx.session().user();
    return providerWriter(u.login, u.level, u.branch, ctx.clock().now());
}

MethodRight MethodRight::menu(const QStringList &forms)
{
    return MethodRight(QStringLiteral("menu %1").arg(forms.join(QLatin1Char('/'))), false, [forms](CallContext &ctx) {
        requireLogin(ctx);
        const UserIdentity u = ctx.session().user();
        // db() rather than readDb(), because the session starts a transaction only when none is
        // open: one begun here for reading would still be a read one when the handler asks for
        // db() to write.
        if (!hasMenuRight(ctx.db(), u.login, u.level, forms))
            refuse();
    });
}

MethodRight MethodRight::consent(const QString &right, const QString &title)
{
    return MethodRight(QStringLiteral("supervisor's consent %1 for %2").arg(right, title), false, [right, title](CallContext &ctx) {
        requireLogin(ctx);
        // Consuming is the check itself, so the grant is spent before the handler runs. The key
        // joins both parts, as in "Exclui|title", and a consent for another title doesn't match.
        if (!ctx.session().ticket()->consume(right + QLatin1Char('|') + title))
            throw data::RemoteError(QStringLiteral("denied"), QStringLiteral("Operação não autorizada pelo supervisor: %1").arg(title));
    });
}

MethodRight MethodRight::rule(const QString &description, std::function<void(CallContext &)> check)
{
    // The login is tested ahead of the given rule, which can therefore rely on a logged-in user.
    return MethodRight(description, false, [check = std::move(check)](CallContext &ctx) {
        requireLogin(ctx);
        check(ctx);
    });
}

void MethodRight::check(CallContext &ctx) const
{
    // A right that holds no function refuses, rather than failing with std::bad_function_call when
    // called.
    if (!m_check)
        refuse();
    m_check(ctx);
}

QString MethodRegistry::keyOf(const QString &identity, const QString &method)
{
    // The line break keeps the two parts apart: "ab" with "c" and "a" with "bc" would otherwise
    // share a key. Lower case makes both identity and method case-insensitive.
    return identity.toLower() + QLatin1Char('\n') + method.toLower();
}

void MethodRegistry::add(const QString &identity, const QString &method, MethodRight right, MethodHandler handler,
                         ArgumentCheck checkArguments)
{
    std::unique_lock lock(m_mutex);
    m_methods.insert(keyOf(identity, method),
                     RegisteredMethod{identity, method, std::move(right), std::move(handler), std::move(checkArguments)});
}

std::optional<RegisteredMethod> MethodRegistry::find(const QString &identity, const QString &method) const
{
    std::shared_lock lock(m_mutex);
    auto it = m_methods.constFind(keyOf(identity, method));
    // The wildcard is tried only after the exact pair misses, so an identity can override a method
    // registered for "*".
    if (it == m_methods.constEnd())
        it = m_methods.constFind(keyOf(QLatin1String(AnyIdentity), method));
    if (it == m_methods.constEnd())
        return std::nullopt;
    // Returned by copy, so the lock is released before the handler runs and a later add() can't
    // change a call already under way.
    return *it;
}

QList<RegisteredMethod> MethodRegistry::all() const
{
    std::shared_lock lock(m_mutex);
    QList<RegisteredMethod> out = m_methods.values();
    // A QHash has no stable order, so the list is sorted by the lookup key, which also makes the
    // order ignore case.
    std::sort(out.begin(), out.end(), [](const RegisteredMethod &a, const RegisteredMethod &b) {
        return keyOf(a.identity, a.method) < keyOf(b.identity, b.method);
    });
    return out;
}

} // namespace cv::appserver
