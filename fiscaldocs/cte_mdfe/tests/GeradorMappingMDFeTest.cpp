// The shipped MDF-e mapping file: made again from the official schemas, and the names the
// manifest screens and the print rely on.
#include "fiscaldocs/cte_mdfe/GeradorMappingMDFe.h"

#include "fiscaldocs/cte_mdfe/XsdDatasetConfigurado.h"

#include "platform/os/IniFile.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv::fiscal::mdfe;

namespace {

QString esquemasMDFe() { return QDir(cv::test::schemasDir()).filePath(QStringLiteral("MDFe_1.00")); }

// Gives an empty string when the file can't be opened, which the tests below then report as a
// mismatch or a missing section.
QString mappingEntregue()
{
    QFile f(QStringLiteral(CV_MDFE_MAPPING));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(GeradorMappingMDFeTest, TheShippedFileIsWhatTheSchemasGive)
{
    const QString gerado = GerarMappingMDFe(esquemasMDFe());
    // Stops here when nothing was generated, since an empty result would equal a mapping file that
    // could not be read.
    ASSERT_FALSE(gerado.isEmpty());
    // Comparing inside EXPECT_TRUE keeps the two whole texts out of the failure message.
    EXPECT_TRUE(gerado == mappingEntregue()) << "run cv_gerar_mapping_mdfe to write the file again";
}

TEST(GeradorMappingMDFeTest, PinnedNamesAndNoNameTwiceInASection)
{
    // The mapping is written to a temporary file and read back through IniFile, which works from a
    // path. The folder is removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("Mapping.txt"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(mappingEntregue().toUtf8());
    // Closing flushes the buffered text; the ini opened next could otherwise see a file cut short.
    f.close();
    const cv::os::IniFile ini(arquivo);

    // One expectation: the part's configuration section, the field name, and the XPath that name
    // must lead to.
    struct Caso { const char *secao, *nome, *caminho; };
    const Caso casos[] = {
        {"XMLENVIO", "versao_2", "enviMDFe/MDFe/infMDFe/@versao"},
        {"XMLENVIO", "Id_3", "enviMDFe/MDFe/infMDFe/@Id"},
        {"XMLENVIO", "cUF_5", "enviMDFe/MDFe/infMDFe/ide/cUF"},
        {"XMLENVIO", "tpAmb_6", "enviMDFe/MDFe/infMDFe/ide/tpAmb"},
        {"XMLENVIO", "mod_8", "enviMDFe/MDFe/infMDFe/ide/mod"},
        {"XMLENVIO", "cDV_12", "enviMDFe/MDFe/infMDFe/ide/cDV"},
        {"XMLENVIO", "dhEmi_14", "enviMDFe/MDFe/infMDFe/ide/dhEmi"},
        {"XMLENVIO", "tpEmis_15", "enviMDFe/MDFe/infMDFe/ide/tpEmis"},
        {"XMLENVIO", "cMunCarrega_21", "enviMDFe/MDFe/infMDFe/ide/infMunCarrega/cMunCarrega"},
        {"XMLENVIO", "UFPer_24", "enviMDFe/MDFe/infMDFe/ide/infPercurso/UFPer"},
        {"XMLENVIO", "dhIniViagem_25", "enviMDFe/MDFe/infMDFe/ide/dhIniViagem"},
        {"XMLENVIO", "CNPJ_27", "enviMDFe/MDFe/infMDFe/emit/CNPJ"},
        {"XMLENVIO", "idLote", "enviMDFe/idLote"},
        {"MODAL_RODO", "RNTRC_rodo_2", "rodo/RNTRC"},
        {"MODAL_RODO", "CIOT_rodo_3", "rodo/CIOT"},
        {"DAMDFE", "tpEmis_15", "mdfeProc/MDFe/infMDFe/ide/tpEmis"},
        {"DAMDFE", "nProt_9", "mdfeProc/protMDFe/infProt/nProt"},
    };
    for (const Caso &c : casos) {
        // The lookup takes two steps. The part's section says in FieldNamesSection where its names
        // are kept, and the name is then read from that second section, so the two need not share
        // a name.
        const QString secao = ini.readString(QString::fromLatin1(c.secao), QStringLiteral("FieldNamesSection"));
        ASSERT_FALSE(secao.isEmpty()) << c.secao;
        EXPECT_EQ(ini.readString(secao, QString::fromLatin1(c.nome)), QString::fromLatin1(c.caminho)) << c.secao << " " << c.nome;
    }
    // Pairs each validation command with its schema; the file must name that schema and the
    // official folder must hold it.
    const std::pair<const char *, const char *> validacao[] = {
        {"ENVIO", "enviMDFe_v1.00.xsd"}, {"EVENTO", "eventoMDFe_v1.00.xsd"},
        {"CONSULTARECIBO", "consReciMDFe_v1.00.xsd"}, {"CONSULTAMDFE", "consSitMDFe_v1.00.xsd"}};
    for (const auto &[comando, xsd] : validacao) {
        EXPECT_EQ(ini.readString(QStringLiteral("ValidarXML"), QString::fromLatin1(comando)), QString::fromLatin1(xsd));
        EXPECT_TRUE(QFileInfo::exists(QDir(esquemasMDFe()).filePath(QString::fromLatin1(xsd))));
    }
    for (const char *secao : {"XMLENVIO", "MODAL_RODO", "MODAL_AEREO", "MODAL_AQUAV", "MODAL_FERROV", "DAMDFE"}) {
        const QString campos = ini.readString(QString::fromLatin1(secao), QStringLiteral("FieldNamesSection"));
        const auto entradas = ini.entries(campos);
        EXPECT_GT(entradas.size(), 3) << secao;
        // New sets for each part, because parts may share names: tpEmis_15 is an enviMDFe path in
        // XMLENVIO and an mdfeProc path in DAMDFE.
        QSet<QString> nomes, caminhos;
        for (const auto &[nome, caminho] : entradas) {
            // Names are compared without regard to case, but paths exactly, since XML names are
            // case-sensitive. Together the two checks make names and paths one to one within a
            // part.
            EXPECT_FALSE(nomes.contains(nome.toLower())) << secao << " " << nome.toStdString();
            EXPECT_FALSE(caminhos.contains(caminho)) << secao << " " << caminho.toStdString();
            nomes.insert(nome.toLower());
            caminhos.insert(caminho);
        }
        EXPECT_TRUE(QFileInfo::exists(QDir(esquemasMDFe()).filePath(ini.readString(QString::fromLatin1(secao), QStringLiteral("XsdFile")))))
            << secao;
    }
}

// Every name of a part's field section is a field the engine builds from that part: the
// XPaths are written as the engine walks the schema.
TEST(GeradorMappingMDFeTest, TheEngineNamesEveryFieldOfEachPartFromTheFile)
{
    cv::test::TemporaryHome home;
    // Lays out by hand the folder the engine reads from, with the mapping beside the schemas it
    // names.
    const QDir esquemas(QDir(home.path()).filePath(QStringLiteral("Esquemas/1.00")));
    ASSERT_TRUE(QDir().mkpath(esquemas.path()));
    // QFile::copy refuses to overwrite, so this relies on the temporary home starting without
    // these files.
    for (const QFileInfo &f : QDir(esquemasMDFe()).entryInfoList(QDir::Files))
        ASSERT_TRUE(QFile::copy(f.filePath(), esquemas.filePath(f.fileName())));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CV_MDFE_MAPPING), esquemas.filePath(QStringLiteral("Mapping.txt"))));
    const cv::os::IniFile ini(esquemas.filePath(QStringLiteral("Mapping.txt")));

    for (const char *secao : {"XMLENVIO", "MODAL_RODO", "MODAL_AEREO", "MODAL_AQUAV", "MODAL_FERROV", "DAMDFE"}) {
        // A new engine for each part, set up with section and mapping file before the build, so
        // fields of one part can't satisfy the check of another.
        cv::fiscal::TfdXSDMDFeDataset motor;
        motor.SetConfigSection(QString::fromLatin1(secao));
        motor.SetMappingFileName(esquemas.filePath(QStringLiteral("Mapping.txt")));
        ASSERT_NO_THROW(motor.BuildDataSets()) << secao;
        // Collects the names from all the datasets of the part, because its fields are spread over
        // several groups.
        QSet<QString> construidos;
        for (int i = 0; i < motor.DataSets().Count(); ++i) {
            const cv::fiscal::XsdClientDataSet *ds = motor.DataSets().Items(i);
            // The digital signature block must not become a dataset of its own.
            EXPECT_NE(ds->objectName(), QStringLiteral("Signature")) << secao;
            for (int j = 0; j < ds->xsdFieldCount(); ++j)
                construidos.insert(ds->xsdField(j)->name());
        }
        const auto campos = ini.entries(ini.readString(QString::fromLatin1(secao), QStringLiteral("FieldNamesSection")));
        // An empty section would let the loop below pass without checking a name.
        ASSERT_FALSE(campos.isEmpty()) << secao;
        // The check goes from the file to the engine, the opposite direction to the CT-e test: a
        // name whose XPath the engine never reaches fails here. Handle and link fields need no
        // filtering, as extra built names do no harm.
        for (const auto &[nome, caminho] : campos)
            EXPECT_TRUE(construidos.contains(nome)) << secao << " " << nome.toStdString() << "=" << caminho.toStdString();
    }
    // The print reads the document's and the protocol's fields from one group.
    cv::fiscal::TfdXSDMDFeDataset damdfe;
    damdfe.SetConfigSection(QStringLiteral("DAMDFE"));
    damdfe.SetMappingFileName(esquemas.filePath(QStringLiteral("Mapping.txt")));
    damdfe.BuildDataSets();
    const cv::fiscal::XsdClientDataSet *proc = damdfe.DataSetByName(QStringLiteral("mdfeProc"));
    // The loop below dereferences proc, so a missing group has to end the test.
    ASSERT_NE(proc, nullptr);
    // tpEmis_15 comes from mdfeProc/MDFe and nProt_9 from mdfeProc/protMDFe, yet both must be
    // found in the one mdfeProc dataset, without moving to a child dataset.
    for (const char *nome : {"tpEmis_15", "nProt_9", "infCpl_127", "versao_protMDFe_2"})
        EXPECT_NE(proc->findXsdField(QString::fromLatin1(nome)), nullptr) << nome;
}

TEST(GeradorMappingMDFeTest, AMissingSchemaIsReported)
{
    // The folder exists but is empty, so the exception comes from the missing schema files and not
    // from a bad path.
    QTemporaryDir vazio;
    EXPECT_THROW(GerarMappingMDFe(vazio.path()), EfdMDFeArquivoNaoEncontradoException);
}

}  // namespace
