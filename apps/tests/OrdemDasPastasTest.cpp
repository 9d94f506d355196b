// The folders' order, lowest first (CARROVELOX_LAYERS of the root CMakeLists.txt): a folder
// includes headers of its own and of the folders below it only, and its libraries link the
// libraries of those folders only. Tests and benchmarks (`tests/`, `bench/`) are outside the
// order: they put the code of several rooms together on purpose.
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

QStringList ordem() { return QStringLiteral(CV_ORDEM_DAS_PASTAS).split(u',', Qt::SkipEmptyParts); }
QStringList pastasDoBuild() { return QStringLiteral(CV_PASTAS_DO_BUILD).split(u',', Qt::SkipEmptyParts); }

// The folder of the order a path of the tree belongs to: the longest one it lies in
// (billoflading/printouts is a folder of its own, not part of billoflading).
QString pastaDe(const QString &caminho, const QStringList &pastas)
{
    QString melhor;
    for (const QString &p : pastas)
        if ((caminho == p || caminho.startsWith(p + u'/')) && p.size() > melhor.size())
            melhor = p;
    return melhor;
}

bool deTesteOuMedida(const QString &caminho, const QString &pasta)
{
    const QStringList partes = caminho.mid(pasta.size()).split(u'/', Qt::SkipEmptyParts);
    return partes.contains(QLatin1String("tests")) || partes.contains(QLatin1String("bench"));
}

struct Inclusao {
    QString arquivo;    // the including file, from the tree's root
    int linha = 0;
    QString incluido;   // the included header, from the tree's root
};

// Every `#include "..."` of the product sources that names a file of the tree, resolved from the
// root first and then from the including file's directory, as the compiler finds them.
QList<Inclusao> inclusoes(const QDir &raiz, const QStringList &pastas)
{
    static const QRegularExpression diretiva(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"));
    QList<Inclusao> achadas;
    QSet<QString> vistos;
    for (const QString &pasta : pastas) {
        QDirIterator it(raiz.filePath(pasta), {QStringLiteral("*.h"), QStringLiteral("*.cpp"), QStringLiteral("*.hpp")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString arquivo = raiz.relativeFilePath(it.next());
            if (vistos.contains(arquivo))
                continue;
            vistos.insert(arquivo);
            const QString dona = pastaDe(arquivo, pastas);
            if (deTesteOuMedida(arquivo, dona))
                continue;
            QFile f(raiz.filePath(arquivo));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            int linha = 0;
            while (!f.atEnd()) {
                ++linha;
                const auto m = diretiva.match(QString::fromUtf8(f.readLine()));
                if (!m.hasMatch())
                    continue;
                QString alvo = QDir::cleanPath(m.captured(1));
                if (!QFileInfo::exists(raiz.filePath(alvo))) {
                    alvo = QDir::cleanPath(QFileInfo(arquivo).path() + u'/' + m.captured(1));
                    if (!QFileInfo::exists(raiz.filePath(alvo)))
                        continue;   // a header the build writes (ui_, moc_, generated/)
                }
                achadas.append({arquivo, linha, alvo});
            }
        }
    }
    return achadas;
}

QString subindo(const QString &de, const QString &para)
{
    return QStringLiteral("%1 includes %2, of the folder above it").arg(de, para);
}

} // namespace

// Every folder the build knows, and every folder of the tree that holds sources, has its place.
TEST(OrdemDasPastas, everyFolderOfTheBuildAndOfTheTreeHasAPlace)
{
    const QStringList pastas = ordem();
    ASSERT_GT(pastas.size(), 10);
    EXPECT_EQ(pastas.size(), QSet<QString>(pastas.begin(), pastas.end()).size()) << "a folder twice in the order";
    for (const QString &p : pastasDoBuild())
        EXPECT_TRUE(pastas.contains(p)) << p.toStdString() << " is built but has no place in CARROVELOX_LAYERS";
    const QDir raiz(cv::test::sourceDir());
    for (const QString &topo : raiz.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (topo.startsWith(u'.') || topo == QLatin1String("build") || topo == QLatin1String("scripts")
            || topo == QLatin1String("cmake") || topo == QLatin1String("apps") || topo == QLatin1String("tests")
            || QFileInfo::exists(raiz.filePath(topo + QStringLiteral("/CMakeCache.txt"))))
            continue;
        QDirIterator it(raiz.filePath(topo), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString arquivo = raiz.relativeFilePath(it.next());
            EXPECT_FALSE(pastaDe(arquivo, pastas).isEmpty()) << arquivo.toStdString() << " lies in no folder of the order";
        }
    }
}

// The folder order holds for the sources: platform (its own order), appserver, shell, then the
// subsystems. An include of a header of a folder above names the file, the line and both folders.
TEST(OrdemDasPastas, noFolderIncludesAHeaderOfOneAboveIt)
{
    const QStringList pastas = ordem();
    const QDir raiz(cv::test::sourceDir());
    const QList<Inclusao> todas = inclusoes(raiz, pastas);
    // The walk reads the tree: the platform alone has hundreds of includes.
    ASSERT_GT(todas.size(), 1000);
    QStringList erradas;
    for (const Inclusao &i : todas) {
        const QString de = pastaDe(i.arquivo, pastas), para = pastaDe(i.incluido, pastas);
        if (para.isEmpty() || de == para)
            continue;
        if (pastas.indexOf(para) > pastas.indexOf(de))
            erradas << QStringLiteral("%1:%2: %3 (\"%4\")").arg(i.arquivo).arg(i.linha).arg(subindo(de, para), i.incluido);
    }
    EXPECT_TRUE(erradas.isEmpty()) << erradas.join(u'\n').toStdString();
}

// Pairs of units (a header with its source) that include each other, one "<unit> <unit>" a line
// in the order the check names them.
QStringList paresDeUnidades()
{
    auto unidade = [](const QString &f) { return f.left(f.lastIndexOf(u'.')); };
    QSet<QPair<QString, QString>> arestas;
    for (const Inclusao &i : inclusoes(QDir(cv::test::sourceDir()), ordem()))
        if (unidade(i.arquivo) != unidade(i.incluido))
            arestas.insert({unidade(i.arquivo), unidade(i.incluido)});
    QStringList pares;
    for (const auto &[a, b] : arestas)
        if (a < b && arestas.contains({b, a}))
            pares << a + u' ' + b;
    pares.sort();
    return pares;
}

// Two files that include each other have no direction.
TEST(OrdemDasPastas, noTwoFilesIncludeEachOther)
{
    QSet<QPair<QString, QString>> arestas;
    const QList<Inclusao> todas = inclusoes(QDir(cv::test::sourceDir()), ordem());
    for (const Inclusao &i : todas)
        arestas.insert({i.arquivo, i.incluido});
    ASSERT_GT(arestas.size(), 1000);
    QStringList pares;
    for (const auto &[a, b] : arestas)
        if (a < b && arestas.contains({b, a}))
            pares << QStringLiteral("%1 and %2 include each other").arg(a, b);
    EXPECT_TRUE(pares.isEmpty()) << pares.join(u'\n').toStdString();
}

// Two units whose sources include each other's headers (the freight-table register and its
// dialogs were one) have no direction either. The pairs older than this check are listed in
// UnidadesQueSeIncluem.txt, each to be turned in its own time: a new pair fails, and so does a
// listed one that is gone, so the list only shrinks.
TEST(OrdemDasPastas, noNewPairOfUnitsIncludesEachOther)
{
    QFile f(QStringLiteral(CV_UNIDADES_QUE_SE_INCLUEM));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << f.fileName().toStdString();
    QStringList conhecidos;
    while (!f.atEnd()) {
        const QString linha = QString::fromUtf8(f.readLine()).trimmed();
        if (!linha.isEmpty() && !linha.startsWith(u'#'))
            conhecidos << linha;
    }
    const QStringList hoje = paresDeUnidades();
    QStringList novos, idos;
    for (const QString &p : hoje)
        if (!conhecidos.contains(p))
            novos << p;
    for (const QString &p : conhecidos)
        if (!hoje.contains(p))
            idos << p;
    EXPECT_TRUE(novos.isEmpty()) << "units that include each other:\n" << novos.join(u'\n').toStdString();
    EXPECT_TRUE(idos.isEmpty()) << "pairs turned, to take off the list:\n" << idos.join(u'\n').toStdString();
    EXPECT_FALSE(hoje.contains(QStringLiteral("freight/telas/DialogosTabela freight/telas/TabelaCadastro")));
}

// The libraries follow the same order: the build lists every link of a product target to another
// target of the tree (CV_LIGACOES_DAS_PASTAS, written when the build is generated).
TEST(OrdemDasPastas, noLibraryLinksALibraryOfAFolderAboveIt)
{
    const QStringList pastas = ordem();
    QFile f(QStringLiteral(CV_LIGACOES_DAS_PASTAS));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << f.fileName().toStdString();
    int lidas = 0;
    QStringList erradas;
    while (!f.atEnd()) {
        // "<folder> <target> <folder of the dependency> <dependency>"
        const QStringList c = QString::fromUtf8(f.readLine()).trimmed().split(u' ', Qt::SkipEmptyParts);
        if (c.size() != 4)
            continue;
        ++lidas;
        ASSERT_TRUE(pastas.contains(c[0])) << c[0].toStdString() << " has no place in the order";
        ASSERT_TRUE(pastas.contains(c[2])) << c[2].toStdString() << " has no place in the order";
        if (pastas.indexOf(c[2]) > pastas.indexOf(c[0]))
            erradas << QStringLiteral("%1 (%2) links %3 (%4), of the folder above it").arg(c[1], c[0], c[3], c[2]);
    }
    ASSERT_GT(lidas, 100);
    EXPECT_TRUE(erradas.isEmpty()) << erradas.join(u'\n').toStdString();
}

// The check itself: a folder order read backwards finds the shell's includes of the platform.
TEST(OrdemDasPastas, anOrderReadBackwardsIsRefused)
{
    QStringList pastas = ordem();
    std::reverse(pastas.begin(), pastas.end());
    const QList<Inclusao> todas = inclusoes(QDir(cv::test::sourceDir()), pastas);
    int subindoParaAPlataforma = 0;
    for (const Inclusao &i : todas) {
        const QString de = pastaDe(i.arquivo, pastas), para = pastaDe(i.incluido, pastas);
        if (de == QLatin1String("shell") && para.startsWith(QLatin1String("platform/")) && pastas.indexOf(para) > pastas.indexOf(de))
            ++subindoParaAPlataforma;
    }
    EXPECT_GT(subindoParaAPlataforma, 10);
}

// A date typed key by key must survive the field's own sections (the shared date edit of
// platform/ui keeps it); a plain Qt date edit in a screen brings that fault back unnoticed.
namespace {

const QRegularExpression &dataCrua()
{
    static const QRegularExpression re(QStringLiteral(
        R"re(\bnew\s+QDate(Time)?Edit\b|\bQDate(Time)?Edit\s+\w+\s*[({]|make_unique\s*<\s*QDate(Time)?Edit\s*>)re"));
    return re;
}

} // namespace

TEST(ControlesDaCasa, theCheckFindsEveryWayOfBuildingAPlainDateEdit)
{
    for (const char *linha : {"auto *d = new QDateEdit(this);", "QDateTimeEdit quando{QDateTime()};",
                              "auto d = std::make_unique<QDateEdit>();", "QDateEdit campo(pai);"})
        EXPECT_TRUE(dataCrua().match(QString::fromLatin1(linha)).hasMatch()) << linha;
    for (const char *linha : {"QDateEdit *DateEdit_Inicio, *DateEdit_Fim;", "for (QDateEdit *d : {a, b})",
                              "auto *d = new cv::ui::DateEdit(this);", "#include <QDateEdit>"})
        EXPECT_FALSE(dataCrua().match(QString::fromLatin1(linha)).hasMatch()) << linha;
}

TEST(ControlesDaCasa, everyScreenBuildsItsDateFieldsOnTheSharedDateEdit)
{
    const QDir raiz(cv::test::sourceDir());
    const QStringList pastas = ordem();
    QStringList cruas;
    int lidos = 0;
    for (const QString &pasta : pastas) {
        if (pasta == QLatin1String("platform/ui"))
            continue;
        QDirIterator it(raiz.filePath(pasta), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString arquivo = raiz.relativeFilePath(it.next());
            const QStringList partes = arquivo.split(u'/');
            if (pastaDe(arquivo, pastas) != pasta || partes.contains(QLatin1String("tests")) || partes.contains(QLatin1String("bench")))
                continue;
            QFile f(raiz.filePath(arquivo));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            ++lidos;
            int linha = 0;
            while (!f.atEnd()) {
                ++linha;
                if (dataCrua().match(QString::fromUtf8(f.readLine())).hasMatch())
                    cruas << QStringLiteral("%1:%2 builds a plain Qt date edit; use cv::ui::DateEdit").arg(arquivo).arg(linha);
            }
        }
    }
    ASSERT_GT(lidos, 500);
    EXPECT_TRUE(cruas.isEmpty()) << cruas.join(u'\n').toStdString();
}
