#pragma once
// The demo seeds run once per database. Every server module seeds its demo rows from its start
// hook, each behind isDemoDatabase(); the server starts each module inside a DemoSeedScope, and
// once the module's start has returned on a demo database its name is stored in SementeDaDemo.
// At a later start isDemoDatabase() answers false inside that module's start, so no seed runs
// again, whatever the users did meanwhile to the rows it wrote (a receipt, a write-off, a payment).
// A database seeded before the marks existed runs each module's seeds once more, under their own
// guards on the rows they wrote, and is marked then.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace cv::db {

class Connection;
class Database;

// One server module's start on this thread.
class DemoSeedScope {
public:
    DemoSeedScope(Database &database, const QString &module);
    ~DemoSeedScope();
    DemoSeedScope(const DemoSeedScope &) = delete;
    DemoSeedScope &operator=(const DemoSeedScope &) = delete;

    // The module's seeds ran on this database at an earlier start.
    bool alreadySeeded() const { return m_seeded; }
    // The module's start returned: on a demo database its seeds are marked done at `now`.
    void finish(const QDateTime &now);

    // The scope of the module starting on this thread, or nullptr outside every module's start.
    static const DemoSeedScope *current();

private:
    Database &m_database;
    QString m_module;
    bool m_seeded = false;
    bool m_marks = false;   // the database has the table of marks (its schema is up to date)
    const DemoSeedScope *m_outer = nullptr;
};

} // namespace cv::db

namespace cv::db {

// The menu rows the modules seed, by Id. A row goes in only while its Id is free, so two modules
// seeding one Id for different screens would lose one of them without a word; every seed notes
// its rows here and a check compares them.
void anotaLinhaDoMenu(const QString &id, const QString &descricao, const QString &form);
// "<Id>: <description> (<form>) and <description> (<form>)" for each Id noted twice differently.
QStringList conflitosDoMenu();

} // namespace cv::db
