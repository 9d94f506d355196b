/*
 * Runs LeHostIni against real files in a temporary folder and checks three things: the host it
 * returns, the TConfig it fills and the bytes it leaves on disk. Respostas takes the place of the
 * dialogs, feeding scripted answers in and recording what was asked. The last test covers the
 * remembered login, written and read back through its own pair of functions. The date is passed
 * in, so the written file does not depend on the clock.
 */
#include "shell/Config.h"
#include "shell/HostIni.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv::shell;

namespace {
// Set textos, escolha and mudaPara before the call, and read the other fields after it. The dialog
// has two results, the returned index and the list selection, and the tests below need them to
// differ.
struct Respostas : HostIniInteracao {
    QStringList textos;            // answers to the input boxes, in order
    QStringList perguntas;
    int escolha = -1;              // what the company dialog returns
    int mudaPara = -2;             // selection the user leaves in the list (-2: untouched)
    int preselecionadoVisto = -1;
    QStringList nomesVistos;
    QString captionVista;
    bool termino = false;

    QString perguntaTexto(const QString &, const QString &pergunta) override
    {
        perguntas << pergunta;
        // Once the script runs out, a further question gets an empty answer, as if the user had
        // left the box blank.
        return textos.isEmpty() ? QString() : textos.takeFirst();
    }
    int escolheHost(const QString &caption, const QStringList &nomes, int pre, int &escolhido) override
    {
        captionVista = caption;
        nomesVistos = nomes;
        preselecionadoVisto = pre;
        // With -2 the selection stays on the entry the caller preselected; another value stands
        // for the user moving to that line before leaving the dialog.
        escolhido = mudaPara == -2 ? pre : mudaPara;
        return escolha;
    }
    void solicitaTermino() override { termino = true; }
};

// The file is closed when f goes out of scope, so the content is on disk before LeHostIni opens
// the same path.
QByteArray escreve(const QString &path, const QByteArray &conteudo)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(conteudo);
    return conteudo;
}

// Reads raw bytes without text mode, so the CRLF line ends and the Windows-1252 letters can be
// compared exactly.
QByteArray le(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
} // namespace

TEST(HostIni, firstStartCreatesTheFileFromInputBoxes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Host.Ini"));
    Respostas r;
    // The answers are used in the order of the questions: server, port, database.
    r.textos = {QStringLiteral("servidor.local"), QStringLiteral("2110"), QStringLiteral(" BASE ")};
    TConfig c;
    EXPECT_EQ(LeHostIni(QStringLiteral("Menu"), c, r, path, QDate(2026, 12, 17)), QStringLiteral("servidor.local"));
    EXPECT_EQ(c.Porta, 2110);
    EXPECT_EQ(c.BancoDeDados, QStringLiteral(" BASE "));     // the stored value, untrimmed
    EXPECT_TRUE(c.SenhaDoBancoDeDados.isEmpty());
    EXPECT_EQ(c.ServidorAcesso, QStringLiteral("ServidorLicencas.Server_Acesso"));
    // No password is asked for: it stays on the server.
    EXPECT_EQ(r.perguntas.size(), 3);
    const QByteArray file = le(path);
    EXPECT_TRUE(file.startsWith("[Host]\r\nServidor=servidor.local\r\nNome=SERVIDOR PADRAO\r\nPorta=2110\r\n"));
    // The hex escapes end where they should only because the letters after them, o and l, are not
    // hex digits.
    EXPECT_TRUE(file.contains("[Atualiza\xe7\xe3o]\r\n\xdaltima=17/12/2026\r\n")) << file.toStdString();   // Windows-1252
    EXPECT_TRUE(file.contains("[TipoDeConexao]\r\nConexao=Socket\r\n"));
    // One server: [Login] Host is rewritten empty after the run.
    EXPECT_TRUE(file.contains("[Login]\r\nHost=\r\n"));
}

TEST(HostIni, emptyServerAnswerEndsTheProgram)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Host.Ini"));
    Respostas r;
    // Blanks alone count as no answer. The run then asks for termination, returns an empty host
    // and must not leave a half-filled file behind.
    r.textos = {QStringLiteral("   ")};
    TConfig c;
    EXPECT_TRUE(LeHostIni(QString(), c, r, path, QDate(2026, 1, 1)).isEmpty());
    EXPECT_TRUE(r.termino);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(HostIni, missingPortIsWrittenWithTheCurrentOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Host.Ini"));
    // The stray blanks around the server and after SIM must be gone from the results. The
    // 18-letter user name is cut to the 15 that Login holds.
    escreve(path, "[Host]\r\nServidor= 10.0.0.5 \r\nCompacta=SIM \r\n[Login]\r\nUsuario=MASTERMASTERMASTER\r\n");
    Respostas r;
    TConfig c;
    EXPECT_EQ(LeHostIni(QStringLiteral("Menu"), c, r, path, QDate(2026, 1, 1)), QStringLiteral("10.0.0.5"));
    EXPECT_EQ(c.Porta, 0);   // the access check turns it into 211
    EXPECT_EQ(c.Compacta, QStringLiteral("SIM"));
    EXPECT_EQ(c.Login, QStringLiteral("MASTERMASTERMAS"));
    // The new key goes to the end of [Host], after Compacta and before the next section.
    EXPECT_TRUE(le(path).contains("Compacta=SIM\r\nPorta=0\r\n"));
}

TEST(HostIni, severalServersPreselectTheRememberedCompany)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Host.Ini"));
    // The blocks below share this file and must keep their order, since each run rewrites [Login]
    // Host and the next one starts from it: SUL, then MATRIZ, then NORTE.
    escreve(path, "[Host]\r\nServidor=a\r\nNome=MATRIZ\r\nPorta=211\r\nBancoDeDados=BA\r\n"
                  "Servidor1=b\r\nNome1=NORTE\r\nPorta1=212\r\nBancoDeDados1=BB\r\n"
                  "Servidor2=c\r\nNome2=SUL\r\nPorta2=213\r\nBancoDeDados2=BC\r\nCompacta2=SIM\r\n"
                  "[Login]\r\nHost=SUL\r\n");
    {
        Respostas r;
        r.escolha = 2;
        TConfig c;
        EXPECT_EQ(LeHostIni(QStringLiteral("Console"), c, r, path, QDate(2026, 1, 1)), QStringLiteral("c"));
        EXPECT_EQ(r.preselecionadoVisto, 2);   // the third line
        EXPECT_EQ(r.nomesVistos, (QStringList{"MATRIZ", "NORTE", "SUL"}));
        EXPECT_EQ(r.captionVista, QStringLiteral("Console - Selecione a empresa desejada"));
        EXPECT_EQ(c.Porta, 213);
        EXPECT_EQ(c.BancoDeDados, QStringLiteral("BC"));
        EXPECT_EQ(c.Compacta, QStringLiteral("SIM"));
    }
    {
        // Choosing the first line reads the unnumbered keys and remembers its name.
        Respostas r;
        r.escolha = 0;
        TConfig c;
        EXPECT_EQ(LeHostIni(QStringLiteral("Console"), c, r, path, QDate(2026, 1, 1)), QStringLiteral("a"));
        EXPECT_EQ(c.Porta, 211);
        EXPECT_TRUE(le(path).contains("[Login]\r\nHost=MATRIZ\r\n"));
    }
    {
        // Cancelled: no host, but the entry left selected is still loaded.
        Respostas r;
        r.escolha = -1;
        // The dialog returns -1 with NORTE selected. Its port 212 is loaded and its name is
        // remembered, which the next block relies on when it gets server b.
        r.mudaPara = 1;
        TConfig c;
        EXPECT_TRUE(LeHostIni(QStringLiteral("Console"), c, r, path, QDate(2026, 1, 1)).isEmpty());
        EXPECT_EQ(c.Porta, 212);
    }
    {
        // The main program uses the company remembered by the launcher without asking.
        Respostas r;
        TConfig c;
        EXPECT_EQ(LeHostIni(QStringLiteral("Menu"), c, r, path, QDate(2026, 1, 1)), QStringLiteral("b"));
        // No names recorded means the dialog was not opened.
        EXPECT_TRUE(r.nomesVistos.isEmpty());
    }
}

TEST(HostIni, serverTwoWithoutServerOneCountsAsOneAndBadPortRaises)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Host.Ini"));
    // The numbering has a gap at 1, so Servidor2 is not offered and no dialog opens. The port x21
    // is not a number and ends the call with ErroDeConversao.
    escreve(path, "[Host]\r\nServidor=a\r\nPorta=x21\r\nServidor2=c\r\n");
    Respostas r;
    TConfig c;
    EXPECT_THROW(LeHostIni(QStringLiteral("Console"), c, r, path, QDate(2026, 1, 1)), ErroDeConversao);
    EXPECT_TRUE(r.nomesVistos.isEmpty());
}

TEST(HostIni, rememberedLoginRoundTripKeepsOtherKeysInOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Host.Ini"));
    escreve(path, "; comentario\r\n[Host]\r\nServidor=a\r\n\r\n[Login]\r\nHost=X\r\n");
    ASSERT_TRUE(gravaLoginLembrado(path, QStringLiteral("JOAO"), QStringLiteral("02")));
    // Only two lines are added, at the end of the existing [Login] section; the comment, the blank
    // line and the Host key stay where they were.
    EXPECT_EQ(le(path), QByteArray("; comentario\r\n[Host]\r\nServidor=a\r\n\r\n[Login]\r\nHost=X\r\nUsuario=JOAO\r\nFilial=02\r\n"));
    const LoginLembrado l = leLoginLembrado(path);
    EXPECT_EQ(l.usuario, QStringLiteral("JOAO"));
    EXPECT_EQ(l.filial, QStringLiteral("02"));
}
