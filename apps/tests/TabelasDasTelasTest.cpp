#include "appserver/db/Database.h"
#include "tests/support/ServerFixture.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// Every table named in an SQL text of the built programs' code (string literals in the screen
// folders, their server methods included), with the files that name it.
QMap<QString, QSet<QString>> tabelasNasTelas()
{
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
    static const QRegularExpression tabela(
        QStringLiteral(R"(\b(?:from|join|into)\s+([A-Za-z_]\w*)|\bupdate\s+([A-Za-z_]\w*)\s+set\b)"),
        QRegularExpression::CaseInsensitiveOption);
    QMap<QString, QSet<QString>> achadas;
    const QDir raiz(QStringLiteral(CV_SOURCE_DIR));
    for (const char *pasta : {"shell", "launcher", "registers", "freight"}) {
        QDirIterator it(raiz.filePath(QString::fromLatin1(pasta)), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString caminho = it.next();
            const QString nome = raiz.relativeFilePath(caminho);
            if (nome.contains(QLatin1String("/tests/")) || nome.contains(QLatin1String("/bench/")))
                continue;
            QFile f(caminho);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString texto = QString::fromUtf8(f.readAll());
            for (auto l = literal.globalMatch(texto); l.hasNext();) {
                const QString sql = l.next().captured(1);
                for (auto t = tabela.globalMatch(sql); t.hasNext();) {
                    const auto m = t.next();
                    const QString nomeDaTabela = (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).toUpper();
                    achadas[nomeDaTabela].insert(nome);
                }
            }
        }
    }
    return achadas;
}

} // namespace

// Each table a built screen reads or writes exists in the schema, so no screen reaches the
// server's log with "no such table". The few tables that belong to subsystems not built yet
// are named here with their subsystem; creating one of them makes this list shrink.
TEST(TabelasDasTelas, everyTableABuiltScreenNamesExistsInTheSchema)
{
    const QMap<QString, const char *> aguardando = {};
    // The old version's client and bill files that the client import reads: not this system's database.
    const QSet<QString> deFora = {QStringLiteral("CLIENTES"), QStringLiteral("TBCLIENTE"), QStringLiteral("BDCONHEC")};

    const auto achadas = tabelasNasTelas();
    ASSERT_GT(achadas.size(), 50);   // the scan found the screens' SQL at all
    test::ServerFixture f;
    auto db = f.connection();
    auto existe = [&](const QString &t) {
        try {
            db->query(QStringLiteral("Select * from %1 where 1=0").arg(t));
            return true;
        } catch (const std::exception &) {
            return false;
        }
    };
    for (auto it = achadas.cbegin(); it != achadas.cend(); ++it) {
        if (deFora.contains(it.key()))
            continue;
        const bool ha = existe(it.key());
        if (aguardando.contains(it.key()))
            EXPECT_FALSE(ha) << it.key().toStdString() << " now exists: take it off the list of tables still waiting";
        else
            EXPECT_TRUE(ha) << it.key().toStdString() << " read by " << QStringList(it.value().values()).join(u' ').toStdString();
    }
    for (const char *nova : {"CONHECIMENTOPRODUTO", "ATIVIDADE", "CONTABANCARIA", "FATURAMENTOGRUPO"})
        EXPECT_TRUE(achadas.contains(QString::fromLatin1(nova))) << nova;
}

// The demo menu is seeded by many modules, each row "unless its Id is taken": two modules giving
// one Id to two screens would lose one screen's row without a word, so every Id a seeding row
// names (its four-digit Id, parent and screen) belongs to one screen across the tree.
TEST(TabelasDasTelas, everyDemoMenuIdIsSeededForOneScreenOnly)
{
    static const QRegularExpression linha(QStringLiteral(R"re(\{"(\d{4})", "(\d{4})",.*"(Form_\w+)")re"));
    QMap<QString, QSet<QString>> telas, onde;
    const QDir raiz(QStringLiteral(CV_SOURCE_DIR));
    QDirIterator it(raiz.path(), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        const QString nome = raiz.relativeFilePath(caminho);
        if (nome.startsWith(QLatin1String("build")) || nome.contains(QLatin1String("/tests/")))
            continue;
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QString &l : QString::fromUtf8(f.readAll()).split(u'\n'))
            if (const auto m = linha.match(l); m.hasMatch()) {
                telas[m.captured(1)].insert(m.captured(3));
                onde[m.captured(1)].insert(nome);
            }
    }
    EXPECT_GT(telas.size(), 150) << "the seeding rows were not found";
    for (auto i = telas.cbegin(); i != telas.cend(); ++i)
        EXPECT_EQ(i.value().size(), 1) << i.key().toStdString() << ": " << QStringList(i.value().values()).join(u' ').toStdString()
                                       << " in " << QStringList(onde[i.key()].values()).join(u' ').toStdString();
}
