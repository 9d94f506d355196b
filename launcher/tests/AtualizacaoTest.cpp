/*
 * Checks the update logic without a window: which files count as outdated, where a version row may
 * write, and when a download may replace the installed file. Each fixture test has its own
 * temporary installation folder, reached through an environment variable, and a fake transport
 * that holds the server's files in memory and can fail on demand. The tests compare the returned
 * result with what is on disk afterwards, since a refused or broken download must leave the old
 * file as it was.
 */
#include "launcher/Atualizacao.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace cv;
using launcher::LinhaVersao;
using launcher::ResultadoDaAtualizacao;

namespace {

class Instalacao : public ::testing::Test {
protected:
    // The variable is process-wide, so its old value is kept for TearDown to put back.
    void SetUp() override
    {
        m_antes = qgetenv("CARROVELOX_HOME");
        qputenv("CARROVELOX_HOME", m_dir.path().toUtf8());
    }
    void TearDown() override { qputenv("CARROVELOX_HOME", m_antes); }
    QString caminho(const QString &rel) const { return QDir(m_dir.path()).filePath(rel); }
    // Creates missing folders, writes the file and, when a valid time is given, sets its
    // modification time. It returns void because the ASSERT macros need that; a failure leaves
    // only this helper, not the calling test.
    void escreve(const QString &rel, const QByteArray &conteudo, const QDateTime &quando = {})
    {
        QDir().mkpath(QFileInfo(caminho(rel)).absolutePath());
        QFile f(caminho(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        f.close();
        if (quando.isValid()) {
            // Opened again after the content was written and closed, because a later write would
            // replace the time set here; setFileTime needs an open file.
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(quando, QFileDevice::FileModificationTime));
        }
    }
    // A missing file reads as empty, so comparing with a non-empty text also proves that the file
    // exists.
    QByteArray le(const QString &rel) const
    {
        QFile f(caminho(rel));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir m_dir;
    QByteArray m_antes;
};

QString sha(const QByteArray &b) { return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex()); }

// A row whose digest fits conteudo. With the default the digest is that of zero bytes, which is
// not the same as a row without a digest.
LinhaVersao linha(const QString &pasta, const QString &arquivo, const QByteArray &conteudo = {})
{
    LinhaVersao l;
    l.Modulo = QStringLiteral("Operacional");
    l.Pasta = pasta;
    l.Arquivo = arquivo;
    l.PastaFTP = QStringLiteral("/modulos");
    l.Sha256 = sha(conteudo);
    return l;
}

// The update server in memory.
class ServidorFalso : public launcher::TransporteDeAtualizacao {
public:
    // What the server holds, by the name under which it lists it; that spelling may differ from
    // the row's.
    QHash<QString, QByteArray> arquivos;
    // falhaLista breaks the listing, falhaNoMeio breaks a download after half of the bytes have
    // been written.
    bool falhaLista = false, falhaNoMeio = false;
    // Names asked for, in order; a download that later breaks is recorded too.
    QStringList baixados;
    QStringList lista(const QString &) override
    {
        if (falhaLista)
            throw std::runtime_error("550 pasta inexistente");
        return arquivos.keys();
    }
    // Delivers in two parts with progress after each. For the 23 bytes of "versao nova do
    // programa" that is 11 and then 12, reported as (11, 23) and (23, 23).
    void baixa(const QString &, const QString &nome, QIODevice &destino, const std::function<void(qint64, qint64)> &progresso) override
    {
        baixados << nome;
        const QByteArray b = arquivos.value(nome);
        destino.write(b.left(b.size() / 2));
        if (progresso)
            progresso(b.size() / 2, b.size());
        if (falhaNoMeio)
            throw std::runtime_error("426 conexão interrompida");
        destino.write(b.mid(b.size() / 2));
        if (progresso)
            progresso(b.size(), b.size());
    }
};

} // namespace

TEST_F(Instalacao, aFileIsOutdatedWhenMissingOrStrictlyOlderThanItsRow)
{
    // The version time of the row; the files are made equal to it, one minute older and one minute
    // newer.
    const QDateTime build(QDate(2026, 3, 10), QTime(14, 30, 0));
    escreve(QStringLiteral("bin/igual.bin"), "x", build);
    escreve(QStringLiteral("bin/velho.bin"), "x", build.addSecs(-60));
    escreve(QStringLiteral("bin/novo.bin"), "x", build.addSecs(60));
    // A missing file is outdated, and so is an older one. Equal times are not, or a file that is
    // already current would be fetched at each start.
    const struct {
        const char *arquivo;
        bool desatualizado;
    } casos[] = {{"ausente.bin", true}, {"igual.bin", false}, {"velho.bin", true}, {"novo.bin", false}};
    for (const auto &c : casos) {
        LinhaVersao l = linha(QStringLiteral("bin"), QString::fromLatin1(c.arquivo));
        l.UltimaVersao = build;
        EXPECT_EQ(launcher::arquivoDesatualizado(l, launcher::caminhoLocal(l)), c.desatualizado) << c.arquivo;
    }
    // the launcher's own row forces the outside update only when strictly newer; no row, nothing
    EXPECT_TRUE(launcher::launcherDesatualizado(build, caminho(QStringLiteral("bin/velho.bin"))));
    EXPECT_FALSE(launcher::launcherDesatualizado(build, caminho(QStringLiteral("bin/igual.bin"))));
    // An invalid date stands for a launcher without a row, and then even the old file asks for
    // nothing.
    EXPECT_FALSE(launcher::launcherDesatualizado(QDateTime(), caminho(QStringLiteral("bin/velho.bin"))));
}

TEST_F(Instalacao, rowsCanOnlyWriteInsideTheInstallationFolder)
{
    // relativo is the expected place below the installation folder, or null when the row must be
    // refused.
    const struct {
        const char *pasta, *arquivo, *relativo;
    } casos[] = {
        {"bin", "Menu.exe", "bin/Menu.exe"},
        {"C:\\Carrovelox 3.0\\Modulos", "Coleta.exe", "Modulos/Coleta.exe"},
        {"c:\\carrovelox 3.0", "Menu.exe", "Menu.exe"},
        {"", "Menu.exe", "Menu.exe"},
        {"..\\..\\etc", "passwd", nullptr},
        {"C:\\Windows\\System32", "x.dll", nullptr},
        {"/etc", "passwd", nullptr},
        {"bin", "..\\Menu.exe", nullptr},
        {"bin", "", nullptr},
        {"bin\\..\\..", "Menu.exe", nullptr},
    };
    // The installation's own Windows path is cut from the front in either letter case, so
    // "C:\Carrovelox 3.0\Modulos" becomes Modulos. Other absolute folders, climbing segments and
    // an empty file name give an empty path.
    for (const auto &c : casos) {
        const QString got = launcher::caminhoLocal(linha(QString::fromLatin1(c.pasta), QString::fromLatin1(c.arquivo)));
        if (c.relativo)
            EXPECT_EQ(got, QDir::cleanPath(caminho(QString::fromLatin1(c.relativo)))) << c.pasta;
        else
            EXPECT_TRUE(got.isEmpty()) << c.pasta << " " << c.arquivo << " -> " << got.toStdString();
    }
}

TEST_F(Instalacao, theDownloadReplacesTheFileOnlyWhenItsDigestMatches)
{
    const QByteArray novo("versao nova do programa");
    ServidorFalso servidor;
    servidor.arquivos.insert(QStringLiteral("COLETA.EXE"), novo);   // listed in another letter case
    escreve(QStringLiteral("bin/Coleta.exe"), "versao antiga");

    // The digest belongs to other content, so the download completes but must not be installed.
    LinhaVersao errada = linha(QStringLiteral("bin"), QStringLiteral("Coleta.exe"), "outra coisa");
    EXPECT_EQ(launcher::atualizaArquivo(errada, servidor), ResultadoDaAtualizacao::DigestoRecusado);
    EXPECT_EQ(le(QStringLiteral("bin/Coleta.exe")), QByteArray("versao antiga"));
    LinhaVersao semDigesto = linha(QStringLiteral("bin"), QStringLiteral("Coleta.exe"));
    // Without a digest nothing can be compared, and that counts as a refusal and not as
    // permission.
    semDigesto.Sha256.clear();
    EXPECT_EQ(launcher::atualizaArquivo(semDigesto, servidor), ResultadoDaAtualizacao::DigestoRecusado);

    // Half of the new file arrives before the error; the old content must survive, so the bytes
    // cannot go straight into the installed file.
    servidor.falhaNoMeio = true;
    EXPECT_EQ(launcher::atualizaArquivo(linha(QStringLiteral("bin"), QStringLiteral("Coleta.exe"), novo), servidor),
              ResultadoDaAtualizacao::FalhaNoDownload);
    EXPECT_EQ(le(QStringLiteral("bin/Coleta.exe")), QByteArray("versao antiga"));

    servidor.falhaNoMeio = false;
    QList<std::pair<qint64, qint64>> progresso;
    EXPECT_EQ(launcher::atualizaArquivo(linha(QStringLiteral("bin"), QStringLiteral("Coleta.exe"), novo), servidor,
                                        [&](qint64 a, qint64 t) { progresso.append({a, t}); }),
              ResultadoDaAtualizacao::Atualizado);
    EXPECT_EQ(le(QStringLiteral("bin/Coleta.exe")), novo);
    // The file is requested with the server's spelling, although the row says Coleta.exe.
    EXPECT_EQ(servidor.baixados.last(), QStringLiteral("COLETA.EXE"));
    // Fatal, since the last entry of an empty list cannot be read.
    ASSERT_FALSE(progresso.isEmpty());
    EXPECT_EQ(progresso.last(), std::make_pair(qint64(novo.size()), qint64(novo.size())));
    // stored under the row's name, not the listing's
    EXPECT_EQ(QDir(caminho(QStringLiteral("bin"))).entryList(QDir::Files), QStringList{QStringLiteral("Coleta.exe")});
}

TEST_F(Instalacao, nothingIsFetchedWhenTheServerLacksTheFileOrFails)
{
    ServidorFalso servidor;
    escreve(QStringLiteral("bin/Menu.exe"), "atual");
    const LinhaVersao l = linha(QStringLiteral("bin"), QStringLiteral("Menu.exe"), "qualquer");
    // The fake server has no files yet, so the listing works but lacks Menu.exe.
    EXPECT_EQ(launcher::atualizaArquivo(l, servidor), ResultadoDaAtualizacao::AusenteNoServidor);
    servidor.falhaLista = true;
    QString detalhe;
    EXPECT_EQ(launcher::atualizaArquivo(l, servidor, {}, &detalhe), ResultadoDaAtualizacao::FalhaNoServidor);
    // The transport's own message is passed on through the optional last argument.
    EXPECT_EQ(detalhe, QStringLiteral("550 pasta inexistente"));
    // Covers both attempts above: neither got as far as asking for a download.
    EXPECT_TRUE(servidor.baixados.isEmpty());
    EXPECT_EQ(le(QStringLiteral("bin/Menu.exe")), QByteArray("atual"));
    // The listing is still set to fail, yet the result is the refused path, so the path is checked
    // before the server is contacted.
    EXPECT_EQ(launcher::atualizaArquivo(linha(QStringLiteral("/etc"), QStringLiteral("passwd"), "x"), servidor),
              ResultadoDaAtualizacao::CaminhoRecusado);
}

TEST(Atualizacao, theProtocolLogNeverShowsThePassword)
{
    EXPECT_EQ(launcher::linhaDoLog(QStringLiteral("PASS s3nh4")), QStringLiteral("PASS ****"));
    // The command is recognised in lower case too, and the logged line has it in capitals.
    EXPECT_EQ(launcher::linhaDoLog(QStringLiteral("pass s3nh4")), QStringLiteral("PASS ****"));
    // Lines other than PASS go to the log unchanged, both commands and server replies.
    EXPECT_EQ(launcher::linhaDoLog(QStringLiteral("USER atualiza")), QStringLiteral("USER atualiza"));
    EXPECT_EQ(launcher::linhaDoLog(QStringLiteral("230 Login successful.")), QStringLiteral("230 Login successful."));
}
