/*
 * Tests the download centre from the row that describes a file to the file on disk, and the screen
 * on top of it. baixaArquivo works out the destination, fetches the bytes through the function
 * installed with setTransferencia and compares their SHA-256 with the row's before the file gets
 * its final name. The fixture installs a transfer of its own that writes fixed bytes and notes
 * each request. That function is shared by the process, so it is installed before each test of the
 * fixture and removed afterwards.
 */
#include "appserver/db/Database.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "shell/CentralDeDownload.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::shell;

namespace {

// The installation folder in a temporary directory, and a server that serves fixed bytes.
struct Central : ::testing::Test {
    void SetUp() override
    {
        // The lambda holds this, so it must not stay installed once the fixture object is gone;
        // TearDown takes care of that.
        setTransferencia([this](const QString &pasta, const QString &nome, const QString &local,
                                const std::function<void(qint64, qint64)> &progresso, const Protocolo &protocolo, QString &erro) {
            // Noted before anything can fail, so pedidos lists what was asked for and not what was
            // delivered.
            pedidos << pasta + QLatin1Char('/') + nome;
            protocolo(false, QStringLiteral("RETR ") + nome);
            // Setup.exe is the one file on this server. Any other name fails with a text in erro,
            // which baixaArquivo reports as Indisponivel.
            if (nome != QLatin1String("Setup.exe")) {
                erro = QStringLiteral("indisponivel");
                return false;
            }
            QFile f(local);
            if (!f.open(QIODevice::WriteOnly))
                return false;
            f.write(conteudo);
            progresso(conteudo.size(), conteudo.size());
            return true;
        });
    }
    void TearDown() override
    {
        // An empty function uninstalls the transfer; a download tried after that ends in
        // SemServidor.
        setTransferencia({});
    }
    // Gives lower-case hex. One test passes it in upper case to show that the comparison does not
    // depend on the case.
    static QString sha(const QByteArray &b) { return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex()); }
    // A row that renames on arrival: with "SIM" and "Novo.exe" the server's Setup.exe is stored as
    // Novo.exe. The values are given by position, so they have to follow the order of the fields
    // in ArquivoDaCentral.
    ArquivoDaCentral arquivo(const char *destino, const QString &sha256) const
    {
        return {QStringLiteral("/atualiza"), QStringLiteral("Setup.exe"), QString::fromLatin1(destino), QStringLiteral("NAO"),
                QStringLiteral("SIM"), QStringLiteral("Novo.exe"), sha256};
    }
    cv::test::TemporaryHome home;
    QByteArray conteudo = QByteArrayLiteral("MZ programa novo");
    QStringList pedidos;
};

} // namespace

TEST_F(Central, aFileWhoseChecksumDiffersIsNeverPlaced)
{
    // The Windows path in the row stands for the installation folder, which here lies in the
    // temporary home; its Util folder is therefore this one.
    const QString destino = home.path() + QStringLiteral("/Util/Novo.exe");
    QDir().mkpath(home.path() + QStringLiteral("/Util"));
    QFile antigo(destino);
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("versao anterior");
    // Closed before the download, so the old bytes are on disk and can be compared afterwards.
    antigo.close();

    // A row without a checksum is treated like one with a wrong checksum: the file is refused, not
    // taken unchecked.
    for (const QString &errado : {sha("outro conteudo"), QString()}) {
        EXPECT_EQ(baixaArquivo(arquivo("C:\\Carrovelox 3.0\\Util", errado), {}), ResultadoDownload::ChecksumDiferente);
        QFile f(destino);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("versao anterior"));   // the good file stays
        // The bytes are kept under this name until they are checked; after a refusal it must not
        // stay behind.
        EXPECT_FALSE(QFile::exists(destino + QStringLiteral(".baixando")));
    }
    QString final;
    EXPECT_EQ(baixaArquivo(arquivo("C:\\Carrovelox 3.0\\Util", sha(conteudo).toUpper()), {}, &final), ResultadoDownload::Concluido);
    // Canonical paths are compared because the same file can be spelled in different ways, for
    // example through a symbolic link in the temporary folder.
    EXPECT_EQ(QFileInfo(final).canonicalFilePath(), QFileInfo(destino).canonicalFilePath());
    QFile f(destino);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), conteudo);
}

TEST_F(Central, destinationsStayInsideTheInstallationFolder)
{
    const QString certo = sha(conteudo);
    // A relative folder such as Util\Sub counts from the installation folder. The last three rows
    // try to leave it in three ways: with an absolute path elsewhere, with ".." in the folder, and
    // with ".." in the new name, so the check has to cover the name as well as the folder.
    const struct {
        const char *destino;
        const char *trocar, *paraQual;
        const char *esperado;   // relative to the installation folder; null: refused
    } casos[] = {
        {"C:\\Carrovelox 3.0", "SIM", "Outro.exe", "Setup.exe"},          // the folder itself keeps the server's name
        {"C:\\Carrovelox 3.0\\Util", "", "Novo.exe", "Util/Novo.exe"},   // only "NAO" keeps the server's name
        {"C:\\Carrovelox 3.0\\Util", "NAO", "Novo.exe", "Util/Setup.exe"},
        {"Util\\Sub", "NAO", "", "Util/Sub/Setup.exe"},
        {"C:\\Windows\\System32", "NAO", "", nullptr},
        {"C:\\Carrovelox 3.0\\..\\..\\etc", "NAO", "", nullptr},
        {"C:\\Carrovelox 3.0\\Util", "SIM", "..\\..\\x.exe", nullptr},
    };
    for (const auto &k : casos) {
        ArquivoDaCentral a = arquivo(k.destino, certo);
        a.TrocarNome = QString::fromLatin1(k.trocar);
        a.ParaQual = QString::fromLatin1(k.paraQual);
        QString erro;
        const QString destino = destinoDoArquivo(a, &erro);
        // A refusal gives an empty path together with a reason. baixaArquivo repeats the check by
        // itself, so it holds even for a caller that did not ask for the destination first.
        if (!k.esperado) {
            EXPECT_TRUE(destino.isEmpty()) << k.destino << " -> " << destino.toStdString();
            EXPECT_FALSE(erro.isEmpty());
            EXPECT_EQ(baixaArquivo(a, {}), ResultadoDownload::ForaDaPasta) << k.destino;
        } else {
            EXPECT_EQ(destino, QDir::cleanPath(os::installFolder() + QLatin1Char('/') + QString::fromLatin1(k.esperado))) << k.destino;
        }
    }
}

TEST_F(Central, theInstallationFolderItselfIsNeverOverwrittenAndMissingFilesAreReported)
{
    const QString certo = sha(conteudo);
    EXPECT_EQ(baixaArquivo(arquivo("C:\\Carrovelox 3.0", certo), {}), ResultadoDownload::Concluido);
    // The same download a second time: a file placed directly in the installation folder is not
    // replaced, unlike one in Util, where the first test replaces the older version.
    EXPECT_EQ(baixaArquivo(arquivo("C:\\Carrovelox 3.0", certo), {}), ResultadoDownload::FalhaNoDownload);
    ArquivoDaCentral faltando = arquivo("C:\\Carrovelox 3.0\\Util", certo);
    faltando.NomeDoArquivo = QStringLiteral("NaoExiste.exe");
    EXPECT_EQ(baixaArquivo(faltando, {}), ResultadoDownload::Indisponivel);
    setTransferencia({});
    EXPECT_EQ(baixaArquivo(arquivo("C:\\Carrovelox 3.0\\Util", certo), {}), ResultadoDownload::SemServidor);
}

TEST(CentralProtocolo, linesAreMarkedSplitAndThePasswordNeverShows)
{
    // "\r\n" counts as one break and a lone "\r" as another, so this text gives three lines. The
    // first argument chooses the arrow: true marks what the server said, false what was sent to
    // it.
    EXPECT_EQ(linhasDoProtocolo(true, QStringLiteral("220 Bem-vindo\r\n220-Segunda linha\rfim")),
              (QStringList{"<<- 220 Bem-vindo", "<<- 220-Segunda linha", "<<- fim"}));
    EXPECT_EQ(linhasDoProtocolo(false, QStringLiteral("USER atualiza")), QStringList{"->> USER atualiza"});
    EXPECT_TRUE(linhasDoProtocolo(false, QStringLiteral("PASS segredo")).isEmpty());
    // The text is split before it is filtered. Only the line with the password is dropped, in
    // lower case too, and the commands around it remain.
    EXPECT_EQ(linhasDoProtocolo(false, QStringLiteral("USER a\rpass segredo\rCWD /x")), (QStringList{"->> USER a", "->> CWD /x"}));
}

TEST_F(Central, theScreenDownloadsTheCurrentRowAndReportsAFailedCheck)
{
    test::ServerFixture f;
    ui::RecordingMessageSink sink;
    {
        // With no row in the table there is nothing to fetch, so the button is disabled. The
        // screen is built before the insert below for that reason.
        TForm_CentralDeDownload vazia(f.broker(remote::identity::Licenca));
        EXPECT_FALSE(vazia.dxBarButton_Atualizar->isEnabled());
    }
    auto db = f.connection();
    // The checksum belongs to other bytes than the transfer delivers, so this download arrives and
    // then fails the check.
    db->exec(QStringLiteral("Insert into CentralDeDownload (Codigo, Descricao, LocalNoFTP, NomeDoArquivo, DestinoLocal, Executar, "
                            "TrocarNome, ParaQual, Sha256) values ('000001', 'Utilitario', '/atualiza', 'Setup.exe', "
                            "'C:\\Carrovelox 3.0\\Util', 'NAO', 'NAO', '', :S)"),
             {data::Param{QStringLiteral("S"), sha("outro conteudo")}});
    TForm_CentralDeDownload tela(f.broker(remote::identity::Licenca));
    ASSERT_TRUE(tela.dxBarButton_Atualizar->isEnabled());
    tela.dxBarButton_AtualizarClick();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Houve um problema no download do arquivo!")});
    EXPECT_FALSE(QFile::exists(home.path() + QStringLiteral("/Util/Setup.exe")));
    // After a failure the button must be usable again, or the user could not try once more.
    EXPECT_TRUE(tela.dxBarButton_Atualizar->isEnabled());
    ASSERT_GE(tela.DebugListBox->count(), 1);
    // The command reported by the transfer reaches the list in the form made by linhasDoProtocolo.
    EXPECT_EQ(tela.DebugListBox->item(0)->text(), QStringLiteral("->> RETR Setup.exe"));

    sink.clear();
    db->exec(QStringLiteral("Update CentralDeDownload set Sha256=:S"), {data::Param{QStringLiteral("S"), sha(conteudo)}});
    // A new screen, so that the row is read again with the corrected checksum.
    TForm_CentralDeDownload certa(f.broker(remote::identity::Licenca));
    certa.dxBarButton_AtualizarClick();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("O Download foi concluido com sucesso, seu sistema já esta Atualizado!")});
    EXPECT_TRUE(QFile::exists(home.path() + QStringLiteral("/Util/Setup.exe")));
}

// The file fetched is the row the user moved to with the keys or with "F9 " and "F10 ".
TEST_F(Central, theRowChosenWithTheKeysIsTheOneDownloaded)
{
    test::ServerFixture f;
    ui::RecordingMessageSink sink;
    auto db = f.connection();
    // The file name takes the last digit of the code: 000002 gives Arq2.exe. The transfer serves
    // neither file, which does not matter here, as the test looks only at what was requested.
    for (const char *codigo : {"000001", "000002"})
        db->exec(QStringLiteral("Insert into CentralDeDownload (Codigo, Descricao, LocalNoFTP, NomeDoArquivo, DestinoLocal, Executar, "
                                "TrocarNome, ParaQual, Sha256, DetalhamentoDoArquivo) values (:C, 'Arquivo', '/atualiza', :N, "
                                "'C:\\Carrovelox 3.0\\Util', 'NAO', 'NAO', '', '', :D)"),
                 {data::Param{QStringLiteral("C"), QString::fromLatin1(codigo)},
                  data::Param{QStringLiteral("N"), QStringLiteral("Arq%1.exe").arg(QString::fromLatin1(codigo).right(1))},
                  data::Param{QStringLiteral("D"), QStringLiteral("Detalhes do %1").arg(QString::fromLatin1(codigo))}});
    TForm_CentralDeDownload tela(f.broker(remote::identity::Licenca));
    tela.show();
    tela.activateWindow();
    // Keys are handled by the window that has the focus, so the test stops here if the window does
    // not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    auto *grade = tela.findChild<QTableView *>();
    ASSERT_TRUE(grade);
    grade->setFocus();
    // The click fixes the starting point at row 0, so the Down key leads to row 1 and the request
    // must be for Arq2.exe.
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(grade->model()->index(0, 0)).center());
    QTest::keyClick(grade, Qt::Key_Down);
    tela.dxBarButton_Atualizar->click();
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("/atualiza/Arq2.exe")});

    pedidos.clear();
    // Sent to the grid, which has the focus in normal use: the shortcut has to work from there and
    // go back to row 0.
    QTest::keyClick(grade, Qt::Key_F9);
    auto *anterior = tela.findChild<QPushButton *>(QStringLiteral("dxBarButton_Anterior"));
    ASSERT_TRUE(anterior);
    EXPECT_EQ(anterior->text(), QStringLiteral("F9 "));
    tela.dxBarButton_Atualizar->click();
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("/atualiza/Arq1.exe")});
    pedidos.clear();
    tela.findChild<QPushButton *>(QStringLiteral("dxBarButton_Proximo"))->click();
    EXPECT_EQ(grade->currentIndex().row(), 1);
    auto *ajuda = tela.findChild<QPushButton *>(QStringLiteral("dxBarButton_Ajuda"));
    ASSERT_TRUE(ajuda);
    EXPECT_EQ(ajuda->text(), QStringLiteral("Ajuda"));
    ajuda->click();   // nothing of its own: the row and the screen stay
    EXPECT_TRUE(tela.isVisible());
    EXPECT_EQ(grade->currentIndex().row(), 1);
    // The memo follows the current row, so its text belongs to the second code after the move.
    EXPECT_EQ(tela.findChild<QPlainTextEdit *>(QStringLiteral("DBMemo_Detalhamento"))->toPlainText(), QStringLiteral("Detalhes do 000002"));
    // A picture of the screen is saved only when CV_SHOTS names a folder; no check depends on it.
    if (!qEnvironmentVariableIsEmpty("CV_SHOTS"))
        tela.grab().save(qEnvironmentVariable("CV_SHOTS") + QStringLiteral("/CentralDeDownload.png"));
    // The download after the help button still takes row 1, which confirms that the current row
    // was left alone.
    tela.dxBarButton_Atualizar->click();
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("/atualiza/Arq2.exe")});
}
