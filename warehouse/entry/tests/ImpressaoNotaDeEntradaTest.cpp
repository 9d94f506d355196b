// The entry invoice's mirror: its page items at the grid's positions against a golden file of a
// fixture invoice; on each engine, the demo's invoice read and mailed through the server to the
// test SMTP server (subject, body line, PDF attachment), no mail for "NAO" or without settings,
// a refused send shown after the print; the temporary PDF never stays.
#include "warehouse/entry/ImpressaoNotaDeEntrada.h"
#include "warehouse/entry/NotaFiscalDeEntrada.h"

#include "freight/server/CorreioDaDemo.h"
#include "platform/net/tests/FakeSmtpServer.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/print/TextJob.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include "tests/support/PrintQString.h"

#include <QDir>
#include <QApplication>
#include <QDirIterator>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

using namespace cv;
using warehouse::EspelhoDaNota;

namespace espelho_teste {

// "column,line: text" of each text item, bold and the title's font marked; lines are 4 mm.
QStringList grade(const print::Page &p)
{
    QStringList l;
    for (const print::PageItem &i : p.items) {
        // Rules, boxes and other items without text are left out, so the golden file covers the
        // texts alone.
        if (i.kind != print::PageItem::Kind::Text)
            continue;
        QString marca;
        // Courier New 10 is the normal font and gets no mark. Another family or size is written
        // out with its styles, and bold text in the normal font gets a short mark.
        if (i.font.family != u"Courier New" || i.font.pointSize != 10)
            marca += QStringLiteral(" [%1 %2%3%4]").arg(i.font.family).arg(i.font.pointSize).arg(i.font.bold ? QStringLiteral(" negrito") : QString(),
                                                                                             i.font.italic ? QStringLiteral(" italico") : QString());
        else if (i.font.bold)
            marca += QStringLiteral(" [negrito]");
        // Positions are rounded, so a text at x 12.3 mm and y 20.1 mm is listed as 12,5. The mark
        // and the text are filled in by one call, so a percent sign in the text is not taken for a
        // place marker.
        l << QStringLiteral("%1,%2%3: %4").arg(std::lround(i.rectMm.x())).arg(std::lround(i.rectMm.y() / 4)).arg(marca, i.text);
    }
    return l;
}

TEST(EspelhoDaNotaDeEntrada, paginaUnicaNasPosicoesDaGrade)
{
    EspelhoDaNota e;
    e.notaFiscal = QStringLiteral("00009502");
    e.serie = QStringLiteral("UNI");
    e.emissao = QDate(2026, 12, 29);
    // The blank after the first CNPJ imitates a value padded by the database.
    e.cliente = warehouse::blocoDaParte(QStringLiteral("61.234.567/0001-17 "), QStringLiteral("123456789"), QStringLiteral("METALURGICA PAULISTA"),
                                        QStringLiteral("RUA"), QStringLiteral("DAS FORJAS"), QStringLiteral("100"), QStringLiteral("SAO PAULO"),
                                        QStringLiteral("SP"), QStringLiteral("01001000"));
    // a party without address type: the line still starts at its street
    e.remetente = warehouse::blocoDaParte(QStringLiteral("33.445.566/0001-86"), QString(), QStringLiteral("TECIDOS CAMPINAS"), QString(),
                                          QStringLiteral("AV. BRASIL"), QStringLiteral("5"), QStringLiteral("CAMPINAS"), QStringLiteral("SP"),
                                          QStringLiteral("13000000"));
    e.destinatario = e.cliente;
    // thirty items stay on the one page: no page break
    for (int n = 0; n < 30; ++n)
        e.itens.append({QStringLiteral("PAR-%1").arg(n, 2, 10, QLatin1Char('0')), QStringLiteral("PARAFUSO SEXTAVADO INOX M8 X 40 MM"),
                        QStringLiteral("CX"), QDate(2027, 6, 30), 1250.0 + n, 35.5, n == 0 ? 10.0 : 0.0, 1250.0 * 35.5});
    // The date comes in as an argument, so the page does not depend on the day of the run. The
    // rows go from PAR-00 to PAR-29, and only the first has a value other than zero in the last
    // column but one.
    const print::PageDocument doc = warehouse::espelhoDaNotaDeEntrada(e, QDate(2026, 12, 31));
    // Must stop the test on a wrong count, because first() on an empty list is not allowed.
    ASSERT_EQ(doc.pages.size(), 1);
    EXPECT_EQ(doc.setup.title, QStringLiteral("Nota Fiscal de Entrada"));
    EXPECT_TRUE(test::matchesGolden(grade(doc.pages.first()), QStringLiteral("warehouse/entry/tests/golden/EspelhoNotaDeEntrada.txt")));
}

TEST(EspelhoDaNotaDeEntrada, assuntoCorpoEAnexoDoEmail)
{
    // The blanks sit after the number and before the series, and both are trimmed in the subject
    // and the body but not in the attachment's name.
    const warehouse::CorreioDaNota c = warehouse::correioDaNotaDeEntrada(QStringLiteral("00009502 "), QStringLiteral(" UNI"));
    EXPECT_EQ(c.assunto, QStringLiteral("Nota Fiscal: 00009502 Serie: UNI"));
    EXPECT_EQ(c.corpo, QStringLiteral("Segue em anexo o espelho da Nota Fiscal: 00009502 Serie: UNI"));
    // the number as stored, blanks kept; a separator never makes the name a path
    EXPECT_EQ(c.anexo, QStringLiteral("NF00009502 .PDF"));
    // Only the slash is removed: ../12 becomes ..12 between NF and .PDF.
    EXPECT_EQ(warehouse::correioDaNotaDeEntrada(QStringLiteral("../12"), QString()).anexo, QStringLiteral("NF..12.PDF"));
}

// Runs the real print function with its three exits caught: previews go to vistas, messages to
// sink and temporary files to temp. The settings, TMPDIR and the preview hook belong to the whole
// process, so the constructor sets them for every test.
struct CorreioDoEspelho : ::testing::Test {
    CorreioDoEspelho() : banco("cvesp_")
    {
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().Login = QStringLiteral("MASTER");
        // Qt takes its temporary folder from TMPDIR on Unix, so a PDF written there lands in this
        // test's own folder, where sobras() can find it.
        qputenv("TMPDIR", temp.path().toUtf8());
        // Replaces the preview by a record of the first page's texts. value(0) gives an empty page
        // for a document that has none.
        anterior = print::setPagePreviewHook([this](const print::PageDocument &d) { vistas << d.pages.value(0).texts(); });
    }
    ~CorreioDoEspelho() override
    {
        // The hook captured this fixture, so it has to go before the fixture does.
        print::setPagePreviewHook(anterior);
        qunsetenv("TMPDIR");
    }
    void portaDoCorreio(quint16 porta)
    {
        // The fake server's port is known only at run time, so it is written into the demo's
        // mailbox, row 9510. This must happen before the print that should reach that server.
        f->connection()->exec(QStringLiteral("Update INFORMACAOACLIENTEVIAEMAIL set Porta = :P where CodigoDaInformacao = 9510"),
                              {{QStringLiteral("P"), int(porta)}});
    }
    bool imprime(const char *envia)
    {
        // The branch passed is fixed at 01 and tells which invoice to read; a change of
        // shell::Config().Filial does not alter it.
        return warehouse::ImprimeNotaDeEntrada(QStringLiteral("01"), QStringLiteral("000000009502"), QLatin1String(envia),
                                               &f->broker(remote::identity::Logistica));
    }
    // Files left in the temporary folder.
    QStringList sobras() const
    {
        QStringList l;
        // Looks into subfolders too, as the PDF may be written in a folder of its own.
        QDirIterator it(temp.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            l << it.next();
        return l;
    }

    test::BancoDoTeste banco;
    std::unique_ptr<test::ServerFixture> f;
    QTemporaryDir temp;
    print::PagePreviewHook anterior;
    // One entry for each preview, so its size tells how many mirrors were printed.
    QList<QStringList> vistas;
    ui::RecordingMessageSink sink;
};

TEST_F(CorreioDoEspelho, espelhoDaDemoEnviadoAoServidorDeCorreio)
{
    CV_REQUIRE_ENGINE();
    net::test::FakeSmtpServer smtp;
    portaDoCorreio(smtp.port());
    // An empty choice prints and sends; only NAO holds the mail back.
    ASSERT_TRUE(imprime(""));
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_TRUE(vistas.first().contains(QStringLiteral("NOTA FISCAL: 00009502"))) << vistas.first().join(u'|').toStdString();
    EXPECT_TRUE(vistas.first().contains(QStringLiteral("TOTAL DE ITENS: 2")));
    const QList<net::test::SmtpSession> s = smtp.sessions(1);
    ASSERT_EQ(s.size(), 1);
    // Sender and recipient come from the demo's database, as the call gives neither.
    EXPECT_EQ(s.first().mailFrom, QStringLiteral("armazem@demonstracao.com.br"));
    EXPECT_EQ(s.first().recipients, QStringList{QStringLiteral("recebimento@demonstracao.com.br")});
    // The body has 60 bytes, which make 80 base64 characters and so break after the 76th. Only the
    // first 76 are looked for; they cover 57 bytes, all but the final UNI.
    const QByteArray m = s.first().data;
    EXPECT_TRUE(m.contains("Subject: Nota Fiscal: 00009502 Serie: UNI")) << m.left(600).toStdString();
    // the text part travels in base64 lines of 76
    EXPECT_TRUE(m.contains(QByteArray("Segue em anexo o espelho da Nota Fiscal: 00009502 Serie: UNI").toBase64().left(76)));
    EXPECT_TRUE(m.contains("NF00009502.PDF"));
    EXPECT_TRUE(m.contains("application/pdf"));
    // base64 of "%PDF": the attachment is the rendered page
    EXPECT_TRUE(m.contains("JVBER"));
    // A successful send is silent, and by the time the call returns the PDF has been deleted.
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(sobras(), QStringList{});
}

TEST_F(CorreioDoEspelho, aCaixaDaDemoEnviaAoCorreioDaInstalacao)
{
    CV_REQUIRE_ENGINE();
    // the demo's mailbox on this machine follows the installation's mail sink like the others
    auto c = f->database().database().acquire();
    // The port is changed inside a transaction, which must be committed before the query on the
    // fixture's connection can be sure to see it.
    db::Transaction tx(*c);
    EXPECT_GE(freight::server::apontaCorreioDaDemo(*c, 2112), 1);
    tx.commit();
    EXPECT_EQ(f->connection()->scalar(QStringLiteral("Select Porta From INFORMACAOACLIENTEVIAEMAIL where CodigoDaInformacao = 9510")).toInt(), 2112);
}

// Three prints in a row: one told not to send, one without a usable mailbox and one whose
// recipient is refused. Each returns true, since the mail does not decide the result of the print.
TEST_F(CorreioDoEspelho, semEmailParaNaoOuSemConfiguracaoERecusaMostradaDepoisDaImpressao)
{
    CV_REQUIRE_ENGINE();
    {
        net::test::FakeSmtpServer smtp;
        portaDoCorreio(smtp.port());
        ASSERT_TRUE(imprime("NAO"));
        // Under another type the row is no longer found as the invoice mailbox. Its port still
        // points to the running server, so a mail sent by mistake would be seen.
        f->connection()->exec(QStringLiteral("Update INFORMACAOACLIENTE set TipoDeInformacao = 'OUTRA' where CodigoDaInformacao = 9510"));
        ASSERT_TRUE(imprime(""));
        EXPECT_EQ(vistas.size(), 2);
        EXPECT_TRUE(smtp.sessions(1, 300).isEmpty());
        // Put back for the refusal below, which needs the mailbox again.
        f->connection()->exec(QStringLiteral("Update INFORMACAOACLIENTE set TipoDeInformacao = 'SMTP NOTA FISCAL' where CodigoDaInformacao = 9510"));
    }
    // This server refuses the one recipient the demo has. The first server is already gone, as its
    // block has ended.
    net::test::FakeSmtpServer recusa(QStringLiteral("recebimento@demonstracao.com.br"));
    portaDoCorreio(recusa.port());
    ASSERT_TRUE(imprime(""));
    EXPECT_EQ(vistas.size(), 3);
    // The single message belongs to the refusal, so neither print without mail showed one.
    ASSERT_EQ(sink.texts().size(), 1);
    // Only the opening is compared, because the reason after the two returns is not the program's
    // own text.
    EXPECT_TRUE(sink.texts().first().startsWith(QString::fromUtf8("Não foi possível enviar o e-mail da nota fiscal.\r\r"))) << sink.texts().first().toStdString();
    // The temporary PDF is removed after a failed send as well.
    EXPECT_EQ(sobras(), QStringList{});
}

TEST_F(CorreioDoEspelho, oFornecedorDoFormularioNaFilial14ImprimeSoNoFormulario)
{
    CV_REQUIRE_ENGINE();
    net::test::FakeSmtpServer smtp;
    portaDoCorreio(smtp.port());
    QList<print::TextDocument> formularios;
    // Catches the text form before it reaches a printer. The hook holds a reference to the local
    // list, so it must not outlive this test.
    const print::TextOutputHook antes = print::setTextOutputHook([&](const print::TextDocument &d) {
        formularios << d;
        return true;
    });
    // The choice of the form follows the branch of the settings: imprime() still passes 01 and yet
    // the form is printed.
    shell::Config().Filial = QStringLiteral("14");
    EXPECT_TRUE(imprime(""));
    shell::Config().Filial = QStringLiteral("01");
    // Put back before the first ASSERT, which could leave the function with the hook still
    // pointing to a dead list.
    print::setTextOutputHook(antes);
    ASSERT_EQ(formularios.size(), 1);
    EXPECT_EQ(formularios.first().settings.title, QStringLiteral("Nota de Entrada: 00009502"));
    // The form replaces the mirror and its mail altogether, although the empty choice would
    // normally send.
    EXPECT_TRUE(vistas.isEmpty());
    EXPECT_TRUE(smtp.sessions(1, 300).isEmpty());
    // the same invoice from another branch is the mirror
    EXPECT_TRUE(imprime("NAO"));
    EXPECT_EQ(vistas.size(), 1);
    EXPECT_EQ(formularios.size(), 1);
}

TEST_F(CorreioDoEspelho, aTelaDeEntradaImprimePelaBarra)
{
    CV_REQUIRE_ENGINE();
    // Nothing is typed or chosen in the screen, so the invoice printed below is the one it shows
    // on opening.
    auto *t = new warehouse::TForm_NotaFiscaldeEntrada(&f->broker(remote::identity::Logistica));
    t->show();
    QApplication::processEvents();
    // Stops here when the button has no menu, since the next line reads its actions.
    ASSERT_NE(t->ToolButton_Imprimir->menu(), nullptr);
    const QList<QAction *> acoes = t->ToolButton_Imprimir->menu()->actions();
    ASSERT_EQ(acoes.size(), 2);
    // The preview is recorded while the action runs, so it can be checked straight away.
    acoes.first()->trigger();
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_TRUE(vistas.first().contains(QStringLiteral("NOTA FISCAL: 00009502")));
    // The screen uses a broker of the fixture's server and must go before the fixture is taken
    // down.
    delete t;
}

} // namespace espelho_teste
