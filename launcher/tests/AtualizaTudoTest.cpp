/*
 * Drives the update window through one download that works and one that fails, with a fake
 * transport in place of the server and a temporary folder as the installation. The tests call the
 * timer's handler directly, so the update has run by the time the next line checks the result, the
 * progress bar, the closing timer and the button. Messages to the user go to a recording sink,
 * where the tests read them.
 */
#include "launcher/AtualizaTudo.h"
#include "platform/ui/MessageSink.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace cv;

namespace {
// Lists a single file and either delivers it whole or fails before writing a byte.
class Servidor : public launcher::TransporteDeAtualizacao {
public:
    QByteArray conteudo = "programa novo";
    bool falha = false;
    QStringList lista(const QString &) override { return {QStringLiteral("Menu.exe")}; }
    void baixa(const QString &, const QString &, QIODevice &d, const std::function<void(qint64, qint64)> &p) override
    {
        if (falha)
            throw std::runtime_error("arquivo em uso");
        d.write(conteudo);
        // Called without a check, so whoever uses this fake must pass a progress function.
        p(conteudo.size(), conteudo.size());
    }
};

// Points the installation folder at a temporary one for each test and puts the earlier value back
// afterwards.
struct JanelaDeAtualizacao : ::testing::Test {
    void SetUp() override
    {
        m_home = qgetenv("CARROVELOX_HOME");
        qputenv("CARROVELOX_HOME", dir.path().toUtf8());
    }
    void TearDown() override { qputenv("CARROVELOX_HOME", m_home); }
    // The stray spaces around the file and folder names are deliberate: the file must still end up
    // as bin/Menu.exe. The digest is that of the fake's default content, so changing one means
    // changing the other.
    launcher::LinhaVersao linha()
    {
        launcher::LinhaVersao l;
        l.Arquivo = QStringLiteral(" Menu.exe ");
        l.Pasta = QStringLiteral("bin ");
        l.Sha256 = QString::fromLatin1(QCryptographicHash::hash("programa novo", QCryptographicHash::Sha256).toHex());
        return l;
    }
    QTemporaryDir dir;
    QByteArray m_home;
    ui::RecordingMessageSink sink;
};
} // namespace

TEST_F(JanelaDeAtualizacao, aDownloadedFileIsInstalledAndTheWindowClosesByItself)
{
    launcher::TForm_AtualizaTudo w(linha(), std::make_unique<Servidor>());
    w.show();
    w.Timer_AtualizaTimer();
    EXPECT_EQ(w.resultado(), launcher::ResultadoDaAtualizacao::Atualizado);
    EXPECT_EQ(w.RzProgressBar_Atualiza->value(), 100);
    // After a success the window closes by timer, so the user is not offered a button.
    EXPECT_TRUE(w.Timer_FecharForm->isActive());
    EXPECT_FALSE(w.Button_Fechar->isVisible());
    EXPECT_TRUE(sink.texts().isEmpty());
    QFile f(QDir(dir.path()).filePath(QStringLiteral("bin/Menu.exe")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("programa novo"));
}

TEST_F(JanelaDeAtualizacao, aFailedDownloadTellsTheUserAndLeavesAWindowHeCanClose)
{
    auto servidor = std::make_unique<Servidor>();
    servidor->falha = true;
    launcher::TForm_AtualizaTudo w(linha(), std::move(servidor));
    w.show();
    w.Timer_AtualizaTimer();
    EXPECT_EQ(w.resultado(), launcher::ResultadoDaAtualizacao::FalhaNoDownload);
    // Fatal, because reading the first message of an empty list would be invalid.
    ASSERT_EQ(sink.texts().size(), 1);
    // The message names the folder as "bin", without the trailing space of the row.
    EXPECT_EQ(sink.texts().first(), launcher::mensagemDeFalha(QStringLiteral("bin")));
    EXPECT_FALSE(w.Timer_FecharForm->isActive());
    // The window must refuse Escape even after the failure, when the button is the way out.
    w.reject();   // Escape does not close it
    EXPECT_TRUE(w.isVisible());
    ASSERT_TRUE(w.Button_Fechar->isVisible());
    w.Button_Fechar->click();
    EXPECT_FALSE(w.isVisible());
}
