// The import screen against the in-process server on the demo, on each engine: opened from the
// dock booking's "Importar NF-e", it reads the demo's sample file into memory with its counters,
// sends each invoice to the server, which stores it and has it checked, and logs every answer;
// a rejected invoice does not stop the others; a file with a bad amount line sends nothing; a
// file that cannot be opened shows the system's reason.
#include "warehouse/entry/AgendamentoNotaFiscal.h"
#include "warehouse/entry/ImportarNotaFiscalEntrada.h"

#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include "tests/support/PrintQString.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;
using warehouse::TForm_ImportarNotaFiscalEntrada;

namespace tela_de_importacao {

// Gives each test its own database, an in-process server on it and a recorder in place of message
// boxes. The member order matters: f is built from banco.opcoes and is destroyed before banco,
// while agenda uses a broker of f and is deleted first, in the destructor.
struct TelaDeImportacao : ::testing::Test {
    TelaDeImportacao() : banco("cvtimp_")
    {
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        // The branch and the user are set before a screen is opened, since the screens are not
        // given them as arguments.
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().Login = QStringLiteral("MASTER");
    }
    // agenda is still null when a test ends before abre(), and deleting null does nothing.
    ~TelaDeImportacao() override { delete agenda; }
    QString texto(const QString &sql) { return f->connection()->scalar(sql).toString().trimmed(); }
    QString arquivo(const QStringList &linhas)
    {
        // The counter gives each file a new name, TR1.TXT then TR2.TXT, so a second file never
        // overwrites the first.
        const QString caminho = pasta.filePath(QStringLiteral("TR%1.TXT").arg(++n));
        // The local QFile closes when the function returns, so the text is on disk before the
        // caller uses the path.
        QFile a(caminho);
        a.open(QIODevice::WriteOnly);
        a.write(linhas.join(QStringLiteral("\r\n")).toLatin1());
        return caminho;
    }
    // The import as the dock booking opens it.
    TForm_ImportarNotaFiscalEntrada *abre()
    {
        agenda = new warehouse::TForm_Agendamento_Nota_Fiscal(&f->broker(remote::identity::Logistica));
        agenda->show();
        agenda->ToolButton_Importar->click();
        // Runs the events left by the click before the import screen is asked for.
        QApplication::processEvents();
        // Null when the button opened nothing, hence the test around the modal check and the
        // assertion in each caller.
        TForm_ImportarNotaFiscalEntrada *t = agenda->importacao();
        if (t)
            EXPECT_TRUE(t->isModal());
        return t;
    }
    void le(TForm_ImportarNotaFiscalEntrada *t, const QString &caminho)
    {
        // Stands in for the file dialog. The path is captured by value because the function stays
        // in the screen after le() returns.
        t->escolheArquivo = [caminho] { return caminho; };
        // The answer has to be ready before the click, as the confirmation is asked while the
        // click is being handled.
        sink.answerYes();
        t->Button_Localizar->click();
    }

    test::BancoDoTeste banco;
    std::unique_ptr<test::ServerFixture> f;
    warehouse::TForm_Agendamento_Nota_Fiscal *agenda = nullptr;
    ui::RecordingMessageSink sink;
    QTemporaryDir pasta;
    int n = 0;
};

// Follows three invoices through reading, sending and the log. Two are accepted and the last is
// refused, and the counters, situations and stored rows must all agree on that.
TEST_F(TelaDeImportacao, amostraLidaEnviadaEConferidaComUmaRejeitada)
{
    CV_REQUIRE_ENGINE();
    TForm_ImportarNotaFiscalEntrada *t = abre();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->windowTitle(), QString::fromUtf8("Importar nota fiscal eletrônica"));
    EXPECT_FALSE(t->Panel_Importacao->isVisibleTo(t));
    // the demo's two invoices and a third whose bar code no product of the depositor carries
    QStringList linhas = warehouse::amostraDaImportacaoDeNotas(QDate::currentDate());
    // Six lines make a complete invoice for the reader, which does not check products. The unknown
    // bar code is found only when the server gets the invoice.
    linhas << QStringLiteral("01 3344556600018 6123456700011") << QStringLiteral("IB   009599UNI ") << QStringLiteral("IGCGC033445566000186")
           << QStringLiteral("IGON 009501") << QStringLiteral("IT      07890000000003003") << QStringLiteral("IS   000000000000001UN ");
    le(t, arquivo(linhas));
    EXPECT_EQ(sink.texts(), (QStringList{QString::fromUtf8("Confirme o início da operação de importação da Nota Fiscal Eletrônica ?"),
                                         QString::fromUtf8("Processo de recepção dos registros encerrado, siga para a importação.")}));
    EXPECT_TRUE(t->Panel_Importacao->isVisibleTo(t));
    // The screen moves on by itself: page 1 after a reading, page 2 after a sending.
    EXPECT_EQ(t->PageControl->currentIndex(), 1);
    EXPECT_EQ(t->Label_Registros->text(), QString::number(linhas.size()));
    EXPECT_EQ(t->Label_Notas->text(), QStringLiteral("3"));
    // Three items come from the sample and one from the added invoice.
    EXPECT_EQ(t->Label_Itens->text(), QStringLiteral("4"));
    ASSERT_EQ(t->notas().size(), 3);
    // This number is the invoice's place in the file. The control number of the stored invoice is
    // a different one, seen at the end of its log line.
    EXPECT_EQ(t->notas()[1].controle, QStringLiteral("2"));
    EXPECT_EQ(t->notas()[1].cliente, QStringLiteral("61.234.567/0001-17"));
    EXPECT_EQ(t->notas()[1].situacao, QStringLiteral("AGUARDANDO IMPORTACAO"));

    // Empties the record so that the next check sees only the messages of the sending.
    sink.clear();
    sink.answerYes();
    t->Button_Enviar->click();
    // The question is the only message: the refusal of the third invoice goes to the log and opens
    // no box.
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Confirme o início da operação de importação das notas fisais de entrada ?")});
    EXPECT_EQ(t->PageControl->currentIndex(), 2);
    // Each invoice falls under one counter, here 2 + 0 + 1 for the three sent.
    EXPECT_EQ(t->Label_Inseridos->text(), QStringLiteral("2"));
    EXPECT_EQ(t->Label_FaltaInformacao->text(), QStringLiteral("0"));
    EXPECT_EQ(t->Label_Inconsistencias->text(), QStringLiteral("1"));
    EXPECT_EQ(t->notas()[0].situacao, QStringLiteral("Inserida OK"));
    EXPECT_EQ(t->notas()[2].situacao, QString::fromUtf8("Inconsistência"));
    const QStringList log = t->log().split(u'\n');
    // An accepted invoice writes one line and a refused one two, its identification and then the
    // reason: 1 + 1 + 2.
    ASSERT_EQ(log.size(), 4) << t->log().toStdString();
    // The first character is the result, 0 for an accepted invoice and 1 on the reason for a
    // refusal.
    EXPECT_TRUE(log[0].startsWith(QString::fromUtf8("0Nota fiscal 009503 série UNI inserida"))) << log[0].toStdString();
    EXPECT_TRUE(log[0].endsWith(QStringLiteral("000000009503"))) << log[0].toStdString();
    EXPECT_EQ(log[2], QString::fromUtf8("Documento rejeitado: Nota Fiscal : 009599 Série UNI Pedido 009501"));
    // The bar code is shown without the leading zero it had in the file.
    EXPECT_EQ(log[3].trimmed(), QString::fromUtf8("1Produto não cadastrado para o EAN 7890000000003"));
    // Only two rows exist, so the refused invoice left no header behind.
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) From NotaFiscalDeEntrada where OrigemDaNota = 'ELETRONICA' and Situacao = 'AGUARDANDO ROMANEIO'")),
              QStringLiteral("2"));
    // the check the screen asked for each accepted one: their divergences are set
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) From NotaFiscalDeEntradaItem where Controle in ('000000009503', '000000009504') and "
                                   "Divergencia is not null")),
              QStringLiteral("3"));

    // closing it lists the suppliers again for the booking of what came in
    t->Button_Fechar->click();
    // Lets the closing finish; the booking then no longer holds the import screen.
    QApplication::processEvents();
    EXPECT_EQ(agenda->importacao(), nullptr);
}

TEST_F(TelaDeImportacao, linhaMalFormadaNaoEnviaNadaEArquivoIlegivelMostraOMotivo)
{
    CV_REQUIRE_ENGINE();
    TForm_ImportarNotaFiscalEntrada *t = abre();
    ASSERT_NE(t, nullptr);
    QStringList linhas = warehouse::amostraDaImportacaoDeNotas(QDate::currentDate());
    linhas.insert(20, QStringLiteral("IN39 00000000A2345"));
    le(t, arquivo(linhas));
    ASSERT_EQ(sink.texts().size(), 2);
    EXPECT_EQ(sink.texts()[1], QString::fromUtf8("A leitura do arquivo parou: Linha 21 do arquivo, posições 6-18: \"00000000A2345\" não é um valor válido\r"
                                                 "Nenhuma nota deste arquivo será enviada."));
    EXPECT_FALSE(t->Button_Enviar->isEnabled());
    // The reader keeps the invoices it opened before the bad line, but the screen shows none of
    // them.
    EXPECT_EQ(t->Label_Notas->text(), QStringLiteral("0"));
    // The demo already has invoices, so the count is compared with its earlier value and not with
    // zero.
    const int antes = f->connection()->scalar(QStringLiteral("Select Count(*) From NotaFiscalDeEntrada")).toInt();
    sink.answerYes();
    // Called directly, past the disabled button and with a yes ready, to show that enviar() itself
    // sends nothing after a failed reading.
    t->enviar();
    EXPECT_EQ(f->connection()->scalar(QStringLiteral("Select Count(*) From NotaFiscalDeEntrada")).toInt(), antes);

    sink.clear();
    // The same screen is used again, so a failed reading does not block the choice of another
    // file.
    le(t, pasta.filePath(QStringLiteral("NAOEXISTE.TXT")));
    // The single message is not the question, so the file is opened before the user is asked to
    // confirm. Its wording comes from the system, and the test only requires that there is one.
    ASSERT_EQ(sink.texts().size(), 1);
    EXPECT_FALSE(sink.texts()[0].isEmpty());
    EXPECT_FALSE(sink.texts()[0].startsWith(QStringLiteral("Confirme")));
}

} // namespace tela_de_importacao
