#include "appserver/db/SementeDaDemo.h"

#include <map>
#include <mutex>

#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"

namespace cv::db {

namespace {
thread_local const DemoSeedScope *t_scope = nullptr;
} // namespace

DemoSeedScope::DemoSeedScope(Database &database, const QString &module) : m_database(database), m_module(module), m_outer(t_scope)
{
    // read outside any transaction: a server started on a database whose schema predates the
    // marks (no --init) seeds as it did before, and a failed read there poisons nothing
    try {
        auto c = m_database.acquire();
        m_seeded = c->scalar(QStringLiteral("Select Count(*) from SementeDaDemo where Semente=:S"),
                             {data::Param{QStringLiteral("S"), m_module}})
                       .toInt() > 0;
        m_marks = true;
    } catch (const DbError &) {
        m_marks = false;
    }
    t_scope = this;
}

DemoSeedScope::~DemoSeedScope() { t_scope = m_outer; }

void DemoSeedScope::finish(const QDateTime &now)
{
    if (!m_marks || m_seeded)
        return;
    auto c = m_database.acquire();
    if (!isDemoCompanyDatabase(*c))
        return;
    Transaction tx(*c);
    // two servers starting on one database at once both mark: the second finds the first's row
    c->exec(QStringLiteral("Insert into SementeDaDemo (Semente, SemeadaEm) Select :S, :D where not exists "
                           "(Select 1 from SementeDaDemo where Semente=:S)"),
            {data::Param{QStringLiteral("S"), m_module}, data::Param{QStringLiteral("D"), now, data::FieldType::DateTime}});
    tx.commit();
    m_seeded = true;
}

const DemoSeedScope *DemoSeedScope::current() { return t_scope; }

} // namespace cv::db

namespace cv::db {

namespace {

struct LinhasDoMenu {
    std::mutex trava;
    std::map<QString, std::pair<QString, QString>> porId;
    QStringList conflitos;
};

LinhasDoMenu &linhasDoMenu()
{
    static LinhasDoMenu l;
    return l;
}

} // namespace

void anotaLinhaDoMenu(const QString &id, const QString &descricao, const QString &form)
{
    LinhasDoMenu &l = linhasDoMenu();
    const std::lock_guard<std::mutex> g(l.trava);
    const auto [it, nova] = l.porId.try_emplace(id.trimmed(), descricao.trimmed(), form.trimmed());
    if (nova || it->second == std::pair(descricao.trimmed(), form.trimmed()))
        return;
    const QString conflito = QStringLiteral("%1: %2 (%3) and %4 (%5)").arg(id.trimmed(), it->second.first, it->second.second,
                                                                         descricao.trimmed(), form.trimmed());
    if (!l.conflitos.contains(conflito))
        l.conflitos << conflito;
}

QStringList conflitosDoMenu()
{
    LinhasDoMenu &l = linhasDoMenu();
    const std::lock_guard<std::mutex> g(l.trava);
    return l.conflitos;
}

} // namespace cv::db
