// The export and reception screens of the partner exchange: one installation (the demo database
// with seeded trips) writes the file in its installation folder, another receives it from its
// reception folder. Messages and questions go through the recording sink.
#include "manifests/ExportaManifesto.h"
#include "manifests/RecebimentoManisfesto.h"
#include "manifests/ArquivoDeManifesto.h"
#include "manifests/tests/ViagensSemeadas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacketXml.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;
using manifests::TForm_ExportaManifesto;
using manifests::TForm_RecebimentoManisfesto;

namespace {

// Builds a parameter without naming its field type; dates are built in full with
// FieldType::DateTime instead.
data::Param P(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// The trip's manifests without their exported mark.
void semMarca(data::DataPacket &viagem)
{
    // The trip's row holds its manifests as a packet nested in this column. A failed ASSERT leaves
    // this function only, so the calling test would go on with the packet unchanged.
    const int i = viagem.indexOf(QStringLiteral("SQLDataSet_VMXML"));
    ASSERT_GE(i, 0);
    for (auto &r : viagem.rows) {
        // This is a copy taken out of the variant; without the assignment back into r[i] the
        // cleared marks would be lost.
        data::DataPacket m = r[i].value<data::DataPacket>();
        const int k = m.indexOf(QStringLiteral("ManifestoExportado"));
        ASSERT_GE(k, 0);
        for (auto &linha : m.rows)
            linha[k] = QVariant();
        r[i] = QVariant::fromValue(m);
    }
}

// The sending side of the exchange: a server with the seeded trips, a temporary home that receives
// the exported files, and the recorded messages. Tests that also receive create a second server of
// their own.
class TrocaNasTelas : public ::testing::Test {
protected:
    void SetUp() override
    {
        origem = std::make_unique<test::ServerFixture>();
        // Must come before the insert below, which hangs manifest 00000043 on a trip seeded here.
        // That manifest has no bills, which matters for the counts in the reception test.
        manifests::test::semeiaViagens(*origem->connection());
        // a second manifest on trip 01/00000011
        origem->connection()->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino, "
                                                  "Situacao) VALUES ('01', '00000011', 'VIA', '00000043', '02', 'AGUARDANDO IMPRESSAO')"));
        shell::TConfig &cfg = shell::Config();
        cfg.Login = QStringLiteral("MASTER");
        cfg.Nivel = QStringLiteral("9");
        cfg.Filial = QStringLiteral("01");
    }

    // Gives a destination branch the code by which the partner knows it. The code becomes the
    // third pair of the file name: destination 02 with code 12 exports as MA010212-... . Without
    // such a row the export is refused.
    void parceiro(const char *destino, const char *codigo)
    {
        origem->connection()->exec(QStringLiteral("INSERT INTO FilialDestinoParceiro (FilialDestino, FilialDestinoParceiro) VALUES (:D, :C)"),
                                   {P("D", QLatin1String(destino)), P("C", QLatin1String(codigo))});
    }

    // The screen works on brokers that belong to origem, so it must be destroyed before the
    // fixture's server; the tests hold it in a local variable.
    std::unique_ptr<TForm_ExportaManifesto> exportacao()
    {
        return std::make_unique<TForm_ExportaManifesto>(&origem->broker(remote::identity::Operacional),
                                                        &origem->broker(remote::identity::OperacionalCadastro));
    }

    // The export list of branch 01 with every manifest, exported or not.
    static void listaTodos(TForm_ExportaManifesto &t)
    {
        t.ComboBox_TipoDePesquisa->setCurrentIndex(0);
        t.ComboBox_Destino->setCurrentIndex(0);   // TODOS
        t.CheckBox_NaoExportados->setChecked(false);
        t.Pesquisar();
    }

    // Moves the list to the manifest, given with all its eight digits, and tells whether it was
    // found. Gerar and Imprimir work on the current row, so tests assert this first.
    static bool vaiPara(TForm_ExportaManifesto &t, const char *manifesto)
    {
        return t.ClientDataSet_Manifesto->locate(QStringLiteral("Manifesto"), QLatin1String(manifesto));
    }

    // Names come sorted, QDir's default, so tests can compare the whole list; folders are left
    // out.
    QStringList arquivosNaPasta() const { return QDir(casa.path()).entryList(QDir::Files); }

    // Declared first, so the folder exists before the server is started and is removed after it
    // has gone.
    test::TemporaryHome casa;
    std::unique_ptr<test::ServerFixture> origem;
    ui::RecordingMessageSink sink;
};

} // namespace

// No call to parceiro here, so destination 02 has no partner code. The refusal has to leave both
// sides untouched: no file in the folder and the mark still NAO.
TEST_F(TrocaNasTelas, aManifestWithoutPartnerWritesNothingAndSaysSo)
{
    auto t = exportacao();
    EXPECT_EQ(t->windowTitle(), QString::fromUtf8("Exportação de Manifesto"));
    listaTodos(*t);
    ASSERT_TRUE(vaiPara(*t, "00000041"));
    // Clears whatever the search recorded, so the comparison below sees the messages of Gerar
    // alone.
    sink.clear();
    t->Gerar();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não há Nenhum Parceiro cadastrado no sistema para este Destino!")});
    EXPECT_TRUE(arquivosNaPasta().isEmpty());
    EXPECT_EQ(origem->connection()->scalar(QStringLiteral("Select ManifestoExportado from ViagemManifesto where Manifesto='00000041'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("NAO"));
}

TEST_F(TrocaNasTelas, theSearchTypesAndThePrintOfTheCurrentRow)
{
    auto t = exportacao();
    // nothing listed: F6 stays off, and a destination search needs a destination
    EXPECT_FALSE(t->BitBtn_Gerar->isEnabled());
    EXPECT_TRUE(t->CheckBox_NaoExportados->isChecked());
    sink.clear();
    // No destination has been picked yet, so the search stops at the message.
    t->Pesquisar();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Escolha a Filial de Destino")});
    EXPECT_EQ(t->ComboBox_Destino->count(), 3);   // TODOS and the two demo branches
    EXPECT_EQ(t->ComboBox_Destino->itemText(2), QStringLiteral("02 CPS"));

    // One search: the type to select, the input to fill in once that type is set, and the
    // manifests expected in list order.
    struct Caso {
        int tipo;
        std::function<void()> prepara;
        QStringList manifestos;
    };
    // Destination 02 gets all three manifests of branch 01. Index 1 is branch 01 itself, whose
    // incoming manifests were issued by branch 02, so nothing is listed. The number 42 is
    // completed to 00000042. The period of 15/06 takes trip 00000011 with its two manifests and
    // leaves out 00000012, issued on the 14th.
    const Caso casos[] = {
        {0, [&] { t->ComboBox_Destino->setCurrentIndex(2); }, {QStringLiteral("00000041"), QStringLiteral("00000042"), QStringLiteral("00000043")}},
        {0, [&] { t->ComboBox_Destino->setCurrentIndex(1); }, {}},
        {1, [&] { t->Edit_Manifesto->setText(QStringLiteral("42")); }, {QStringLiteral("00000042")}},
        {2, [&] {
             t->DateTimePicker_Inicial->setDate(QDate(2026, 6, 15));
             t->DateTimePicker_Final->setDate(QDate(2026, 6, 15));
         },
         {QStringLiteral("00000041"), QStringLiteral("00000043")}},
    };
    for (const Caso &c : casos) {
        t->ComboBox_TipoDePesquisa->setCurrentIndex(c.tipo);
        // The panels follow the type: the period shows for type 2, the number for type 1, and
        // neither for type 0.
        EXPECT_EQ(t->Panel_Periodo->isVisibleTo(t.get()), c.tipo == 2);
        EXPECT_EQ(t->Panel_Manifesto->isVisibleTo(t.get()), c.tipo == 1);
        c.prepara();
        sink.clear();
        t->Pesquisar();
        QStringList achados;
        // Record numbers start at 1, hence i + 1.
        for (int i = 0; i < t->ClientDataSet_Manifesto->recordCount(); ++i) {
            t->ClientDataSet_Manifesto->setRecNo(i + 1);
            achados.append(t->ClientDataSet_Manifesto->fieldByName(QStringLiteral("Manifesto"))->asString().trimmed());
        }
        EXPECT_EQ(achados, c.manifestos) << c.tipo;
        // An empty result must switch the export off again, even when the search before it had
        // switched it on, as the second case does after the first.
        EXPECT_EQ(t->BitBtn_Gerar->isEnabled(), !c.manifestos.isEmpty());
        if (c.manifestos.isEmpty())
            EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não há Manifesto Disponível para ser Exportado")});
    }

    QStringList chamada;
    // Stands in for the real print and records its arguments in the order received; the freight
    // flag is kept as the text "frete", or as an empty string when false. Returning true reports
    // the print as done.
    t->imprimeManifesto = [&](const QString &f, const QString &v, const QString &s, const QString &m, const QString &vis,
                              const QString &codigo, bool frete) {
        chamada = {f, v, s, m, vis, codigo, frete ? QStringLiteral("frete") : QString()};
        return true;
    };
    // The last search, by period, left 00000041 and 00000043 in the list, so the row is there to
    // be found.
    ASSERT_TRUE(vaiPara(*t, "00000043"));
    t->Imprimir();
    EXPECT_EQ(chamada, (QStringList{QStringLiteral("01"), QStringLiteral("00000011"), QStringLiteral("VIA"), QStringLiteral("00000043"),
                                    QStringLiteral("SIM"), QStringLiteral("0001"), QStringLiteral("frete")}));
}

// The period takes its last day whole: a trip stamped in that day's last second is listed.
TEST_F(TrocaNasTelas, thePeriodTakesItsLastDayWhole)
{
    // The half second matters: an upper limit of 23:59:59 would still miss this trip. The
    // parameter is typed as DateTime so that the time goes along with the date.
    origem->connection()->exec(QStringLiteral("UPDATE Viagem SET Emissao=:E WHERE Filial='01' AND NumeroDaViagem='00000011'"),
                               {data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 6, 15), QTime(23, 59, 59, 500)),
                                            data::FieldType::DateTime}});
    auto t = exportacao();
    t->ComboBox_TipoDePesquisa->setCurrentIndex(2);
    t->DateTimePicker_Inicial->setDate(QDate(2026, 6, 15));
    t->DateTimePicker_Final->setDate(QDate(2026, 6, 15));
    t->Pesquisar();
    QStringList achados;
    for (int i = 0; i < t->ClientDataSet_Manifesto->recordCount(); ++i) {
        t->ClientDataSet_Manifesto->setRecNo(i + 1);
        achados.append(t->ClientDataSet_Manifesto->fieldByName(QStringLiteral("Manifesto"))->asString().trimmed());
    }
    // Both manifests hang on the updated trip, so they are listed or missed together.
    EXPECT_EQ(achados, (QStringList{QStringLiteral("00000041"), QStringLiteral("00000043")}));
}

// Exports one manifest twice and then looks at the three things left behind: a single file,
// readable again after being damaged in between, and the mark that takes the manifest out of the
// default list.
TEST_F(TrocaNasTelas, exportingTwiceOverwritesOneFileAndMarksTheManifest)
{
    parceiro("02", "12");
    auto t = exportacao();
    listaTodos(*t);
    ASSERT_TRUE(vaiPara(*t, "00000041"));
    sink.clear();
    t->Gerar();
    // The name is MA, then issuing branch 01, destination 02 and partner code 12, then a hyphen
    // and the manifest number.
    const QString arquivo = QDir(casa.path()).filePath(QStringLiteral("MA010212-00000041.XML"));
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Arquivo Gerado com Sucesso na Pasta ") + QDir::toNativeSeparators(arquivo)});
    // Ten bytes are no readable packet, so the load below succeeds only if the second export
    // replaced the content instead of skipping a file that already exists.
    QFile::resize(arquivo, 10);   // spoilt: the second export writes it whole again
    t->Gerar();
    EXPECT_EQ(arquivosNaPasta(), QStringList{QStringLiteral("MA010212-00000041.XML")});
    const data::DataPacket lido = data::loadDataPacketXml(arquivo);
    // An empty answer means that no expected column is missing.
    EXPECT_EQ(manifests::colunaQueFaltaNoArquivo(lido), QString());
    // value(0) on an empty list gives an empty row, so a file without rows fails the comparison
    // instead of crashing the test.
    EXPECT_EQ(lido.rows.value(0).value(lido.indexOf(QStringLiteral("NumeroDaViagem"))).toString(), QStringLiteral("00000011"));
    EXPECT_EQ(origem->connection()->scalar(QStringLiteral("Select ManifestoExportado from ViagemManifesto where Manifesto='00000041'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("SIM"));
    // exported manifests leave the "Não Exportados" list, a search by number still finds them
    t->ComboBox_TipoDePesquisa->setCurrentIndex(1);
    // Choosing the search by number has cleared the box; were it still checked, the manifest just
    // exported would be filtered out.
    EXPECT_FALSE(t->CheckBox_NaoExportados->isChecked());
    t->Edit_Manifesto->setText(QStringLiteral("41"));
    t->Pesquisar();
    // The search writes the completed number back into the box: 41 becomes 00000041.
    EXPECT_EQ(t->Edit_Manifesto->text(), QStringLiteral("00000041"));
    EXPECT_EQ(t->ClientDataSet_Manifesto->recordCount(), 1);
}

TEST_F(TrocaNasTelas, twoManifestsOfOneTripWriteTwoFilesOfTheSameTrip)
{
    parceiro("02", "12");
    auto t = exportacao();
    listaTodos(*t);
    // Manifests 00000041 and 00000043 share trip 00000011. The row is located again for each, as
    // the export takes the current one.
    for (const char *m : {"00000041", "00000043"}) {
        ASSERT_TRUE(vaiPara(*t, m));
        t->Gerar();
    }
    EXPECT_EQ(arquivosNaPasta(), (QStringList{QStringLiteral("MA010212-00000041.XML"), QStringLiteral("MA010212-00000043.XML")}));
    // the same trip in both; only the first export's mark, set before the second read, differs
    data::DataPacket a = data::loadDataPacketXml(QDir(casa.path()).filePath(QStringLiteral("MA010212-00000041.XML")));
    // Written after 00000041 had been marked, so in this file that manifest reads SIM where the
    // first file has it unmarked.
    data::DataPacket b = data::loadDataPacketXml(QDir(casa.path()).filePath(QStringLiteral("MA010212-00000043.XML")));
    EXPECT_FALSE(a == b);
    semMarca(a);
    semMarca(b);
    // Equal once the marks are cleared: each file carries the whole trip with both manifests,
    // whichever was chosen, and the name alone tells which one was exported.
    EXPECT_TRUE(a == b);
}

// Carries a file from the sending base to a second server and receives it there. The folder's long
// name with spaces shows that the branch is read from the file's own name and not from a fixed
// position in the path.
TEST_F(TrocaNasTelas, theReceptionFindsItsBranchFromTheNameInAFolderOfAnyLength)
{
    // The partner code equals the branch number in the receiving base, 02, so the file MA010202
    // resolves to that branch.
    parceiro("02", "02");
    auto t = exportacao();
    listaTodos(*t);
    ASSERT_TRUE(vaiPara(*t, "00000041"));
    t->Gerar();
    const QString exportado = QDir(casa.path()).filePath(QStringLiteral("MA010202-00000041.XML"));
    ASSERT_TRUE(QFile::exists(exportado));

    // A second server with a database of its own plays the receiving installation; origem stays
    // the sender.
    test::ServerFixture destino;
    QTemporaryDir pastaLonga;
    const QString pasta = pastaLonga.filePath(QStringLiteral("recepcao de manifestos dos parceiros"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    ASSERT_TRUE(QFile::copy(exportado, QDir(pasta).filePath(QStringLiteral("MA010202-00000041.XML"))));
    // Right name, wrong content: it passes the list's name pattern and is refused once it is read.
    QFile outro(QDir(pasta).filePath(QStringLiteral("MA990101-00000001.XML")));
    ASSERT_TRUE(outro.open(QIODevice::WriteOnly));
    outro.write("<?xml version=\"1.0\"?><MDFe><infMDFe/></MDFe>");
    outro.close();
    // The temporary QFile closes at the end of the statement and leaves an empty file, whose name
    // does not begin with MA.
    QFile(QDir(pasta).filePath(QStringLiteral("NOTA.XML"))).open(QIODevice::WriteOnly);
    // A folder whose name fits the pattern; it must not be listed as a file.
    QDir(pasta).mkpath(QStringLiteral("MA0102-sub.XML"));
    // The reception folder is found through these two rows, joined by CodigoDaInformacao: the
    // first names the module, the kind of information and session branch 01, the second gives the
    // path.
    destino.connection()->exec(QStringLiteral("INSERT INTO INFORMACAOACLIENTE (CodigoDaInformacao, Modulo, TipoDeInformacao, Filial) "
                                              "VALUES (1, 'OPERACIONAL', 'MANIFESTO', '01')"));
    destino.connection()->exec(QStringLiteral("INSERT INTO INFORMACAOACLIENTELOCAL (CodigoDaInformacao, PastaLocal) VALUES (1, :P)"),
                               {P("P", pasta)});
    // Leaves the receiving base without bills of its own, so the reception cannot lean on a bill
    // that was already there.
    destino.connection()->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
    // the partner's branch 01 is no branch of the receiving base: its documents are the partner's
    destino.connection()->exec(QStringLiteral("UPDATE FILIAL SET Filial='09' WHERE Filial='01'"));

    // Built after the files and rows above because the constructor already reads the folder
    // setting and fills the list.
    TForm_RecebimentoManisfesto r(&destino.broker(remote::identity::Operacional), &destino.broker(remote::identity::OperacionalCadastro));
    EXPECT_EQ(r.Edit_PastaLocal->text(), QDir::toNativeSeparators(pasta));
    ASSERT_EQ(r.FileListBox_Manifesto->count(), 2);   // files named MA*.XML only, nothing below the folder
    EXPECT_EQ(r.FileListBox_Manifesto->item(0)->text(), QStringLiteral("MA010202-00000041.XML"));

    // another XML named MA... is refused when clicked
    sink.clear();
    // Row 1 is MA990101, which sorts after MA010202.
    r.FileListBox_Manifesto->setCurrentRow(1);
    EXPECT_FALSE(r.CarregaArquivo());
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Este arquivo pode não ser um arquivo Válido para esta Operação!")});

    r.FileListBox_Manifesto->setCurrentRow(0);
    ASSERT_TRUE(r.CarregaArquivo());
    EXPECT_EQ(r.Label_Viagem->text(), QStringLiteral("00000011"));
    EXPECT_EQ(r.Label_Manifesto->text(), QStringLiteral("00000041"));
    // One bill, that of manifest 00000041; the trip's other manifest has none.
    EXPECT_EQ(r.Label_Conhecimentos->text(), QStringLiteral("1"));

    sink.clear();
    // The answer has to be in place before Receber, which asks its question while it runs.
    sink.answerYes();
    r.Receber();
    const QString caminho = QDir::toNativeSeparators(QDir(pasta).filePath(QStringLiteral("MA010202-00000041.XML")));
    // The question and the result, in that order. The branch in the question, 02-CPS, comes from
    // the third pair of the file name.
    EXPECT_EQ(sink.texts(), (QStringList{QString::fromUtf8("Deseja Receber o arquivo de Manifesto nº ") + caminho +
                                             QStringLiteral(" na Filial 02-CPS Agora?"),
                                         QStringLiteral("Manifesto Recebido com Sucesso")}));
    // Two, although one manifest was chosen: the file holds the whole trip, so 00000043 arrives
    // together with 00000041.
    EXPECT_EQ(destino.connection()->scalar(QStringLiteral("Select Count(*) from ViagemManifesto where NumeroDaViagem='00000011'")).toInt(),
              2);
    EXPECT_EQ(destino.connection()->scalar(QStringLiteral("Select Situacao from ConhecimentoAEmbarcar where Controle='000000000001'"))
                  .toString(),
              QStringLiteral("EM VIAGEM"));
}

// Partner code 77 is no branch of the receiving base. The reception must stop before asking and
// leave the database as it was.
TEST_F(TrocaNasTelas, aFileWhosePartnerCodeIsNoBranchIsRefusedBeforeTheQuestion)
{
    test::ServerFixture destino;
    QTemporaryDir pasta;
    {
        // The inner block frees the export screen before the receiving side starts; the file it
        // wrote stays in the home folder.
        parceiro("02", "77");
        auto t = exportacao();
        listaTodos(*t);
        ASSERT_TRUE(vaiPara(*t, "00000041"));
        t->Gerar();
    }
    ASSERT_TRUE(QFile::copy(QDir(casa.path()).filePath(QStringLiteral("MA010277-00000041.XML")),
                            QDir(pasta.path()).filePath(QStringLiteral("MA010277-00000041.XML"))));
    destino.connection()->exec(QStringLiteral("INSERT INTO INFORMACAOACLIENTE (CodigoDaInformacao, Modulo, TipoDeInformacao, Filial) "
                                              "VALUES (1, 'OPERACIONAL', 'MANIFESTO', '01')"));
    destino.connection()->exec(QStringLiteral("INSERT INTO INFORMACAOACLIENTELOCAL (CodigoDaInformacao, PastaLocal) VALUES (1, :P)"),
                               {P("P", pasta.path())});
    TForm_RecebimentoManisfesto r(&destino.broker(remote::identity::Operacional), &destino.broker(remote::identity::OperacionalCadastro));
    ASSERT_EQ(r.FileListBox_Manifesto->count(), 1);
    r.FileListBox_Manifesto->setCurrentRow(0);
    sink.clear();
    // Called without CarregaArquivo and with no answer prepared. The single message expected shows
    // that the question was never put.
    r.Receber();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não foi indentificado uma filial de origem para este arquivo!")});
    EXPECT_EQ(destino.connection()->scalar(QStringLiteral("Select Count(*) from Viagem where NumeroDaViagem='00000011'")).toInt(), 0);
}

// Needs no server: reading and building the file name work on plain text.
TEST(ArquivoDeManifesto, thePartnerCodeIsTheThirdPairOfTheNameWhateverTheFolder)
{
    struct Caso {
        const char *caminho, *codigo;
    };
    // In MA010512 the pairs are 01, 05 and 12, so the code is 12, with either kind of slash before
    // the name. Lower case is accepted and the code may be letters, as in AB. A name with two
    // pairs, or one that starts with NF, gives an empty code, and so does a fitting name that is a
    // folder and not the file itself.
    const Caso casos[] = {
        {"C:\\Carrovelox\\MA010512-00001234.XML", "12"},
        {"C:\\Carrovelox 3.0\\Recepcao\\MA010512-00001234.XML", "12"},
        {"/home/ana/MA010512-00001234.XML", "12"},
        {"ma0105AB-1.xml", "AB"},
        {"/x/MA0105-00001234.XML", ""},
        {"/x/NF010512-00001234.XML", ""},
        {"/MA010512-00001234.XML/arquivo.txt", ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(manifests::parceiroDoArquivoDeManifesto(QLatin1String(c.caminho)), QLatin1String(c.codigo)) << c.caminho;
    // The opposite way: the blanks around "01 " and " 05" are trimmed, otherwise they would end up
    // in the file name and shift the pairs.
    EXPECT_EQ(manifests::nomeDoArquivoDeManifesto(QStringLiteral("01 "), QStringLiteral(" 05"), QStringLiteral("12"), QStringLiteral("00001234")),
              QStringLiteral("MA010512-00001234.XML"));
}
