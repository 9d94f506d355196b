// The bank movement transfer on a fresh demo database, with no register touched: from its menu
// row a clerk writes the remittance of the demo's boleto bearer, and sends the factoring
// bearer's remittance with its package to the factoring company through the demo branch's
// loopback mail server.
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "collection/screens/RemessaBanco.h"
#include "cte/tests/EnvioPorSmtp.h"
#include "platform/data/ClientDataSet.h"
#include "platform/net/tests/FakeSmtpServer.h"
#include "platform/office/Zip.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv;

namespace {

// Opens the screen by way of its seeded menu row, so the row itself is tested along with the form.
// Null comes back when the row is absent or present twice, or when the dispatcher's widget is of
// another class; the caller asserts on it before any use.
collection::screens::TForm_RemessaBanco *abreTransferencia(shell::Despacho &despacho, test::ServerFixture &f)
{
    const auto r = f.connection()->query(
        QStringLiteral("Select Id, Parent, DescricaoDoMenu, Comentario, Conta, Form from Menu where Form='Form_RemessaBanco'"));
    if (r.rows.size() != 1)
        return nullptr;
    // The values go in by position: the Select's column order and the struct's field order must
    // change together.
    const shell::LinhaDoMenu linha{r.rows[0].value(0).toString(), r.rows[0].value(1).toString(), r.rows[0].value(2).toString(),
                                   r.rows[0].value(3).toString(), r.rows[0].value(4).toString(), r.rows[0].value(5).toString()};
    return qobject_cast<collection::screens::TForm_RemessaBanco *>(despacho.despacha(linha));
}

// Leaves the dataset's cursor on the row whose trimmed CodigoDaConta equals `conta`, then calls
// mudaPortador so the screen takes up that bearer. With no match the cursor ends at eof and the
// call is still made.
void noPortadorDaDemo(collection::screens::TForm_RemessaBanco &t, const char *conta)
{
    for (t.ClientDataSet_Portador->first(); !t.ClientDataSet_Portador->eof(); t.ClientDataSet_Portador->next())
        if (t.ClientDataSet_Portador->fieldByName(QStringLiteral("CodigoDaConta"))->asString().trimmed() == QLatin1String(conta))
            break;
    t.mudaPortador();
}

} // namespace

TEST(TransferenciaDaDemo, aClerkSendsTheRemittanceAndTheFactoringPackageOutOfTheBox)
{
    test::TemporaryHome home;
    test::ServerFixture f;
    // A reference, so the fields set below change the same session settings the dispatcher
    // receives; they are filled in before the screen opens.
    shell::TConfig &c = test::abreSessaoDoDemo(f);
    c.Empresa = QStringLiteral("01");
    c.CnpjFilial = QStringLiteral("11.222.333/0001-81");
    // the demo branch mails through 127.0.0.1; here the loopback server listens on a port of its own
    net::test::FakeSmtpServer smtp;
    auto db = f.connection();
    ASSERT_EQ(db->scalar(QStringLiteral("Select Smtp from FILIAL where Filial='01'")).toString().trimmed(), QStringLiteral("127.0.0.1"));
    // The port is known only at run time. The host was checked just above to be the loopback
    // address, so the mail stays on this machine.
    db->exec(QStringLiteral("Update FILIAL set Porta=:P where Filial='01'"), {data::Param{QStringLiteral("P"), int(smtp.port())}});
    c.Assunto = db->scalar(QStringLiteral("Select Assunto from FILIAL where Filial='01'")).toString();
    // Dialogs are answered with 0 and questions with Yes, so nothing waits for a person.
    ui::ScopedModalRunner modal([](QDialog &) { return 0; });
    ui::RecordingMessageSink sink;
    sink.defaultAnswer = ui::MessageResult::Yes;

    QMdiArea area;
    area.resize(1280, 900);
    area.show();
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);
    collection::screens::TForm_RemessaBanco *t = abreTransferencia(despacho, f);
    ASSERT_NE(t, nullptr);

    // the factoring bearer's two invoices, in four duplicatas
    const auto faixa = db->query(QStringLiteral("Select Min(Fatura), Max(Fatura), Count(*) from CONTARECEBERDUPLICATA where Portador='003'"));
    // The lowest and highest invoice numbers serve as the search range below, which must bring
    // back these same four rows.
    ASSERT_EQ(faixa.rows.value(0).value(2).toInt(), 4);
    noPortadorDaDemo(*t, "003");
    EXPECT_EQ(t->Edit_EmailFactoring->text(), QStringLiteral("factoring@demonstracao.com.br"));
    t->Edit_FaturaInicial->setText(faixa.rows[0].value(0).toString());
    t->Edit_FaturaFinal->setText(faixa.rows[0].value(1).toString());
    t->Pesquisar();
    ASSERT_EQ(t->ClientDataSet_Duplicatas->recordCount(), 4) << sink.texts().join(u'|').toStdString();
    // With these five boxes on, the mail carries a single zip holding all the pieces counted
    // below.
    for (QCheckBox *b : {t->CheckBox_EnviaXml, t->CheckBox_PdfCte, t->CheckBox_EnviaPdfFatura, t->CheckBox_EnviaXls, t->CheckBox_Compacta})
        b->setChecked(true);
    t->CheckBox_Manter->setChecked(true);
    // Drops the search's messages, so the last text checked below comes from GerarRemessa.
    sink.clear();
    t->GerarRemessa();
    ASSERT_TRUE(t->ultimoPacote.enviado) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(sink.texts().last(), QStringLiteral("e-mail enviado com sucesso..."));
    // A picture is saved only when CV_SHOTS names a folder; an ordinary run writes none.
    const QString shots = qEnvironmentVariable("CV_SHOTS");
    if (!shots.isEmpty())
        area.viewport()->grab().save(shots + QStringLiteral("/transferencia_factoring.png"));

    const QList<net::test::SmtpSession> sessoes = smtp.sessions(1);
    ASSERT_EQ(sessoes.size(), 1);
    EXPECT_EQ(sessoes[0].recipients, QStringList{QStringLiteral("factoring@demonstracao.com.br")});
    const auto anexos = cte::teste::anexosDaMensagem(sessoes[0].data);
    ASSERT_EQ(anexos.size(), 1);
    // The zip reader takes a path, so the attachment's bytes are first written to a temporary
    // file.
    QTemporaryDir leitura;
    const QString zip = leitura.filePath(anexos[0].first);
    QFile z(zip);
    ASSERT_TRUE(z.open(QIODevice::WriteOnly));
    z.write(anexos[0].second);
    // Closing flushes QFile's buffer; without it the reader could meet a truncated zip.
    z.close();
    const QStringList entradas = office::entradasDoZip(zip);
    EXPECT_EQ(entradas.size(), 8) << entradas.join(u'|').toStdString();   // 2 XML, 2 DACTE, 2 invoices, remittance, spreadsheet
    EXPECT_EQ(entradas.filter(QStringLiteral("-cte.xml")).size(), 2);
    EXPECT_EQ(entradas.filter(QStringLiteral("Fatura_")).size(), 2);
    EXPECT_EQ(entradas.filter(QRegularExpression(QStringLiteral("^CB\\d{6}\\.REM$"))).size(), 1);
    EXPECT_TRUE(entradas.contains(QStringLiteral("Planilha.xlsx")));
    // The remittance also stays on disk under the test's home, one file so far.
    EXPECT_EQ(QDir(QDir(home.path()).filePath(QStringLiteral("Bradesco"))).entryList(QDir::Files).size(), 1);

    // the boleto bearer: the remittance alone
    noPortadorDaDemo(*t, "002");
    const QString primeira = db->scalar(QStringLiteral("Select Min(Fatura) from CONTARECEBERDUPLICATA where Portador='002'")).toString();
    // The same number at both ends narrows the range to one invoice, which has one duplicata.
    t->Edit_FaturaInicial->setText(primeira);
    t->Edit_FaturaFinal->setText(primeira);
    t->Pesquisar();
    ASSERT_EQ(t->ClientDataSet_Duplicatas->recordCount(), 1);
    t->GerarRemessa();
    // Two files now: the second remittance was written beside the first and did not replace it.
    EXPECT_EQ(QDir(QDir(home.path()).filePath(QStringLiteral("Bradesco"))).entryList(QDir::Files).size(), 2);
    // Asks for a second session but expects the count to remain one, since this bearer's
    // remittance is not mailed.
    EXPECT_EQ(smtp.sessions(2, 300).size(), 1);
}
