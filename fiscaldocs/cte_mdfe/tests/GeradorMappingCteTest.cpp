/*
 * Checks the CT-e mapping files, which give each schema node a field name, from the schemas
 * through to the engine that builds datasets from them. The generator is run again over the
 * official schemas and its bytes compared with the repository's files, then the names inside are
 * checked for pinned values and repeats. The tests that need an installation create a temporary
 * home first, call InstalarArquivosDoCTe and read the result under Esquemas/<version> in that
 * home. The loops over schema files count what they compared, so a folder with nothing in it fails
 * instead of passing.
 */
#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/cte_mdfe/GeradorMappingCte.h"
#include "fiscaldocs/cte_mdfe/XsdDatasetConfigurado.h"
#include "platform/os/IniFile.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

using namespace cv::fiscal;

namespace {

QString mappingDoRepositorio(const QString &versao)
{
    return QDir(QStringLiteral(CV_CTE_MAPPINGS)).filePath(versao + QStringLiteral("/MappingCte.txt"));
}

QString pastaOficial(const QString &versao)
{
    return QDir(cv::test::schemasDir()).filePath(QStringLiteral("CTe_") + versao);
}

// Bytes are read without text translation, so line endings count in the comparisons. A file that
// can't be opened gives an empty array, the same as an empty file, so callers need a separate
// check that there was something to compare.
QByteArray conteudo(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Names of the ini sections that hold name=XPath entries for a layout version. The returned
// reference stays valid because the lists are static. A version other than 1.03 and 1.04 gets the
// 2.00 list.
const QStringList &secoesDeCampos(const QString &versao)
{
    static const QStringList v103{QStringLiteral("enviCTe")};
    static const QStringList v104{QStringLiteral("enviCTe"), QStringLiteral("rodo"), QStringLiteral("aereo"),
                                  QStringLiteral("aquav"), QStringLiteral("ferrov"), QStringLiteral("duto")};
    // Built from v104, so it must come after it: six sections plus multimodal make seven, and a
    // section added to 1.04 also enters 2.00.
    static const QStringList v200 = v104 + QStringList{QStringLiteral("multimodal")};
    return versao == QLatin1String("1.03") ? v103 : versao == QLatin1String("1.04") ? v104 : v200;
}

}  // namespace

TEST(MappingCte, ShippedFilesAreWhatTheGeneratorWritesFromTheSchemas)
{
    for (const QString &versao : VersoesDoMappingCte()) {
        SCOPED_TRACE(versao.toStdString());
        const QByteArray gerado = GerarMappingCte(pastaOficial(versao), versao).toUtf8();
        // Without this, a generator that returned nothing would match a repository file that could
        // not be read.
        EXPECT_FALSE(gerado.isEmpty());
        EXPECT_EQ(gerado, conteudo(mappingDoRepositorio(versao)))
            << "run cv_gerar_mapping_cte <schemas> fiscaldocs/cte_mdfe/Esquemas";
    }
}

TEST(MappingCte, IdentificationFieldsHaveTheirPinnedNames)
{
    const QList<std::pair<const char *, const char *>> fixos{
        {"Id_3", "enviCTe/CTe/infCte/@Id"},       {"versao_2", "enviCTe/CTe/infCte/@versao"},
        {"cUF_5", "enviCTe/CTe/infCte/ide/cUF"},  {"cCT_6", "enviCTe/CTe/infCte/ide/cCT"},
        {"mod_10", "enviCTe/CTe/infCte/ide/mod"}, {"serie_11", "enviCTe/CTe/infCte/ide/serie"},
        {"nCT_12", "enviCTe/CTe/infCte/ide/nCT"}, {"dhEmi_13", "enviCTe/CTe/infCte/ide/dhEmi"},
        {"tpEmis_15", "enviCTe/CTe/infCte/ide/tpEmis"}, {"cDV_16", "enviCTe/CTe/infCte/ide/cDV"},
        {"idLote", "enviCTe/idLote"},              {"versao", "enviCTe/@versao"}};
    // Version 1.03 is left out of the pinned names.
    for (const QString &versao : {QStringLiteral("1.04"), QStringLiteral("2.00")}) {
        const cv::os::IniFile ini(mappingDoRepositorio(versao));
        for (const auto &[nome, xpath] : fixos)
            EXPECT_EQ(ini.readString(QStringLiteral("enviCTe"), QString::fromLatin1(nome)), QString::fromLatin1(xpath))
                << versao.toStdString() << " " << nome;
    }
}

TEST(MappingCte, NoNameServesTwoNodesOfOneLayout)
{
    for (const QString &versao : VersoesDoMappingCte()) {
        SCOPED_TRACE(versao.toStdString());
        const cv::os::IniFile ini(mappingDoRepositorio(versao));
        // Declared outside the section loop, so a name used in enviCTe and again in rodo counts as
        // a repeat.
        QHash<QString, QString> lote;   // name -> XPath over the batch and the modal parts
        for (const QString &secao : secoesDeCampos(versao)) {
            const auto entradas = ini.entries(secao);
            EXPECT_GT(entradas.size(), 1) << secao.toStdString();
            for (const auto &[nome, xpath] : entradas) {
                // Keys are lowercased, so nCT_12 and NCT_12 would clash too.
                EXPECT_FALSE(lote.contains(nome.toLower())) << nome.toStdString();
                lote.insert(nome.toLower(), xpath);
            }
        }
        // The printout reads the same CT-e under cteProc: the same node keeps its name there.
        int emComum = 0;
        // A separate set, because cteProc has to reuse the batch's names for the shared nodes;
        // repeats matter here only within cteProc itself.
        QSet<QString> dacte;
        for (const auto &[nome, xpath] : ini.entries(QStringLiteral("cteProc"))) {
            EXPECT_FALSE(dacte.contains(nome.toLower())) << nome.toStdString();
            dacte.insert(nome.toLower());
            // Nodes outside the CT-e body, such as those of the protocol, have no counterpart in
            // the batch to compare with.
            if (!xpath.startsWith(QLatin1String("cteProc/CTe/infCte")))
                continue;
            ++emComum;
            // mid(7) drops the seven letters of "cteProc": cteProc/CTe/infCte/ide/cUF becomes
            // enviCTe/CTe/infCte/ide/cUF. A name the batch lacks gives an empty string and fails.
            EXPECT_EQ(lote.value(nome.toLower()), QStringLiteral("enviCTe") + xpath.mid(7)) << nome.toStdString();
        }
        // Proves that the prefix test above really matched nodes and the comparison was not
        // skipped throughout.
        EXPECT_GT(emComum, 100);
    }
}

// Every value field the engine builds from the batch and modal sections has its name from the
// file: a field the walk missed would come out as "CampoN" and could never be set by name.
// (The printout's cteProc section is left to the printout: the engine does not build it yet.)
TEST(MappingCte, EveryFieldTheEngineBuildsIsNamedByTheFile)
{
    cv::test::TemporaryHome home;
    InstalarArquivosDoCTe();
    for (const QString &versao : VersoesDoMappingCte()) {
        const QString mapping = QDir(home.path()).filePath(QStringLiteral("Esquemas/") + versao + QStringLiteral("/MappingCte.txt"));
        // What follows reads the installed copy, so a difference ends the test here and later
        // mismatches can't be blamed on the engine.
        ASSERT_EQ(conteudo(mapping), conteudo(mappingDoRepositorio(versao))) << "installed copy of " << versao.toStdString();
        const cv::os::IniFile ini(mapping);
        // These sections configure the engine and are not the ones that hold the field names. For
        // 2.00, XMLENVIO and six MODAL_ sections must add up to the seven of secoesDeCampos; 1.03
        // has XMLENVIO alone.
        QStringList secoes{QStringLiteral("XMLENVIO")};
        for (const QString &s : ini.sections())
            if (s.startsWith(QLatin1String("MODAL_")))
                secoes.append(s);
        EXPECT_EQ(secoes.size(), secoesDeCampos(versao).size()) << versao.toStdString();
        for (const QString &secao : secoes) {
            SCOPED_TRACE((versao + QLatin1Char(' ') + secao).toStdString());
            TfdXSDDatasetCTe ds;
            // The section and the mapping file have to be set before BuildDataSets, which works
            // from both. Each section gets a new dataset object, so nothing carries over.
            ds.SetConfigSection(secao);
            ds.SetMappingFileName(mapping);
            ds.BuildDataSets();
            // The root dataset's name doubles as the ini section where the names of this part are
            // looked up.
            const QString raiz = ds.RootDataSet()->objectName();
            int campos = 0;
            for (int d = 0; d < ds.DataSets().Count(); ++d) {
                XsdClientDataSet *set = ds.DataSets().Items(d);
                for (int f = 0; f < set->xsdFieldCount(); ++f) {
                    XsdField *campo = set->xsdField(f);
                    // Handle and link fields tie datasets together and carry no document value, so
                    // the file has no names to match them.
                    if (campo->kind() == XsdField::Kind::Handle || campo->kind() == XsdField::Kind::Link)
                        continue;
                    ++campos;
                    // A field absent from the file reads as an empty string, which differs from
                    // its XPath and shows up here.
                    EXPECT_EQ(ini.readString(raiz, campo->name()), campo->XPath().value(0)) << campo->name().toStdString();
                }
            }
            EXPECT_GT(campos, 1);
        }
    }
}

TEST(MappingCte, InstalledSchemasAreTheOfficialOnes)
{
    cv::test::TemporaryHome home;
    InstalarArquivosDoCTe();
    int comparados = 0;
    for (const QString &versao : VersoesDoMappingCte()) {
        QDirIterator it(pastaOficial(versao), {QStringLiteral("*.xsd")}, QDir::Files);
        while (it.hasNext()) {
            const QString oficial = it.next();
            // The official folder is CTe_<version>, while the installed one is Esquemas/<version>;
            // the file name is the same in both.
            const QString instalado = QDir(home.path()).filePath(QStringLiteral("Esquemas/") + versao + QLatin1Char('/') + it.fileName());
            EXPECT_EQ(conteudo(instalado), conteudo(oficial)) << instalado.toStdString();
            ++comparados;
        }
    }
    EXPECT_GT(comparados, 60);
}

// The repository ships a copy of the schemas kept beside it; a clean clone has no such folder.
TEST(MappingCte, ShippedSchemasMatchTheSharedCopyByteForByte)
{
    // The environment variable wins over the path set at build time; unset and empty are treated
    // alike.
    QString compartilhada = qEnvironmentVariable("CARROVELOX_SHARED_SCHEMAS");
    if (compartilhada.isEmpty())
        compartilhada = QStringLiteral(CV_SHARED_SCHEMAS);
    if (!QDir(compartilhada).exists())
        GTEST_SKIP() << "no shared schema folder at " << compartilhada.toStdString()
                     << " (set CARROVELOX_SHARED_SCHEMAS to compare)";
    int comparados = 0;
    QDirIterator it(compartilhada, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString origem = it.next();
        // The path relative to the shared root is kept, so a file in a subfolder is looked for in
        // the same subfolder of the repository's schemas.
        const QString copia = QDir(cv::test::schemasDir()).filePath(QDir(compartilhada).relativeFilePath(origem));
        // Checked apart from the contents because a missing copy and an empty source would both
        // read as empty.
        EXPECT_TRUE(QFile::exists(copia)) << copia.toStdString();
        EXPECT_EQ(conteudo(copia), conteudo(origem)) << copia.toStdString();
        ++comparados;
    }
    EXPECT_GT(comparados, 60);
}

// Every schema a section or a command names is installed beside the mapping file.
TEST(MappingCte, NamedSchemasAreInstalledBesideTheMapping)
{
    cv::test::TemporaryHome home;
    InstalarArquivosDoCTe();
    for (const QString &versao : VersoesDoMappingCte()) {
        const QDir pasta(QDir(home.path()).filePath(QStringLiteral("Esquemas/") + versao));
        const cv::os::IniFile ini(pasta.filePath(QStringLiteral("MappingCte.txt")));
        // Gathers names from two places: the XsdFile key of each section that has one, and the
        // values under ValidarXML, whose keys are commands.
        QStringList nomeados;
        for (const QString &s : ini.sections())
            if (!ini.readString(s, QStringLiteral("XsdFile")).isEmpty())
                nomeados << ini.readString(s, QStringLiteral("XsdFile"));
        for (const auto &[comando, arquivo] : ini.entries(QStringLiteral("ValidarXML")))
            nomeados << arquivo;
        EXPECT_GE(nomeados.size(), versao == QLatin1String("1.03") ? 6 : 11) << versao.toStdString();
        for (const QString &n : nomeados)
            EXPECT_TRUE(QFileInfo(pasta.filePath(n)).isFile()) << versao.toStdString() << " " << n.toStdString();
        // Both sides are booleans: EVENTO must be empty for 1.03 and 1.04 and filled in for 2.00.
        EXPECT_EQ(ini.readString(QStringLiteral("ValidarXML"), QStringLiteral("EVENTO")).isEmpty(), versao != QLatin1String("2.00"));
    }
    EXPECT_EQ(cv::os::IniFile(QDir(home.path()).filePath(QStringLiteral("Esquemas/2.00/MappingCte.txt")))
                  .readString(QStringLiteral("ValidarXML"), QStringLiteral("EVENTO")),
              QStringLiteral("eventoCTe_v2.00.xsd"));
}
