// One CT-e by e-mail through the in-process server and a loopback SMTP server: the screen's
// row, key label, subject and message, the recipients, the message as received with its PDF and
// XML, the refusals, and the copy of the XML for the accountant.
#include "appserver/db/Database.h"
#include "cte/EnvioCTeEmail.h"
#include "cte/server/ConfiguracaoDoCTe.h"
#include "cte/tests/CTeDeTeste.h"
#include "cte/tests/EnvioPorSmtp.h"
#include "platform/data/ClientDataSet.h"
#include "platform/net/tests/FakeSmtpServer.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::cte;

namespace {

// Seeds one CONHECIMENTO row and its three clients, opens the screen on it through
// EnviaCTePorEmail, works its check boxes and actions, and then looks at the far ends: the
// recorded messages, the SMTP session the fake server received and the files in the installation
// folder. A screen that is still open is handed back reloaded, so a test changes the row with
// conhecimento() first and calls abre() afterwards. The connection, the SMTP server and the
// message recorder come from the base fixture, which is set up before and torn down after what is
// added here.
QString textoDoPdfDoEmail(const QByteArray &pdf)
{
    // pdftotext is given a file to read, so the attachment goes through a temporary folder that
    // vanishes on return.
    QTemporaryDir pasta;
    QFile f(pasta.filePath(QStringLiteral("a.pdf")));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pdf);
    f.close();
    QProcess p;
    // The program must be on the PATH. With -layout the text keeps its places on the page, so a
    // key printed in one row comes out as one line, and the final dash sends the text to standard
    // output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), f.fileName(), QStringLiteral("-")});
    // False when the program cannot be started, as well as after a minute without an end.
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

class EnvioCTeEmail : public teste::EnvioPorSmtp {
protected:
    // The address handed to the base is the one the SMTP server turns down; the refusal test types
    // it as a recipient.
    EnvioCTeEmail() : EnvioPorSmtp(QStringLiteral("recusado@cliente.com.br")) {}
    void SetUp() override
    {
        EnvioPorSmtp::SetUp();
        shell::TConfig &c = shell::Config();
        // Longer than the message allows: the word Fone and its blank take 5 of the 25 characters
        // and leave 20 for the number, which is cut right after RAMAL.
        c.Fone = QStringLiteral("(11) 3333-4444 RAMAL 1234567");
        auto p = [](const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; };
        // Notes are deleted before the CT-e rows they belong to, and below contacts before their
        // client, so no row is left without its parent.
        db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        // In this order the sender, the recipient and the payer of the freight. The CNPJs are the
        // ones conhecimento() writes into its row, so a change is needed in both places.
        for (const auto &[cnpj, razao, email, nome] :
             {std::tuple{"44.555.666/0001-72", "INDUSTRIA REMETENTE SA", "expedicao@remetente.com.br", "JOAO EXPEDICAO"},
              std::tuple{"55.666.777/0001-53", "COMERCIO DESTINATARIO LTDA", "recebimento@destinatario.com.br", "MARIA"},
              std::tuple{"66.777.888/0001-34", "TOMADOR PAGADOR SA", "fiscal@tomador.com.br", "CONTAS"}}) {
            db->exec(QStringLiteral("DELETE FROM CLIENTECONTATO WHERE Cnpj=:C"), {p("C", QLatin1String(cnpj))});
            db->exec(QStringLiteral("DELETE FROM CLIENTE WHERE Cnpj=:C"), {p("C", QLatin1String(cnpj))});
            db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial) VALUES (:C, :R)"), {p("C", QLatin1String(cnpj)), p("R", QLatin1String(razao))});
            db->exec(QStringLiteral("INSERT INTO CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Nome) VALUES (:C, 'E-MAIL CTE', :E, :N)"),
                     {p("C", QLatin1String(cnpj)), p("E", QLatin1String(email)), p("N", QLatin1String(nome))});
            // another kind of contact is not a CT-e address
            db->exec(QStringLiteral("INSERT INTO CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Nome) VALUES (:C, 'E-MAIL', 'a@outro.com.br', 'X')"),
                     {p("C", QLatin1String(cnpj))});
        }
        conhecimento("100", "DOCUMENTO IMPRESSO");
        contaDeEnvio(QStringLiteral("cte@transportes.com.br"));
    }
    void TearDown() override
    {
        // Screens are collected first and deleted afterwards. A QPointer turns null if deleting
        // one screen takes another with it, and deleting null does nothing.
        QList<QPointer<TForm_EnvioCTeEmail>> telas;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *t = qobject_cast<TForm_EnvioCTeEmail *>(w))
                telas << t;
        for (const auto &t : telas)
            delete t.data();
        // Comes last because the screens were opened on the broker of the base fixture.
        EnvioPorSmtp::TearDown();
    }
    // Replaces whatever is in the table by a single row. Only the code and the print status vary;
    // the cancellation XML is there even for code 100, so a copy that leaves it out does so
    // because of the code.
    void conhecimento(const char *codigo, const char *situacao)
    {
        auto p = [](const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; };
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, "
                                "SituacaoDaImpressaoDoCtrc, CodigoDoErroCte, DACTE, XML_CTe, XML_CTeCancelada, VersaoManualCTe, FreteTotal, "
                                "DataDeEmissao) VALUES ('01', '000000000009', '01', '01', '02', 'UNI', '00000123', '44.555.666/0001-72', "
                                "'55.666.777/0001-53', '66.777.888/0001-34', 'CIF', :S, :C, :K, :X, '<procEventoCTe>cancelado</procEventoCTe>', "
                                "'vm200', 150, :D)"),
                 {p("S", QLatin1String(situacao)), p("C", QLatin1String(codigo)), p("K", teste::kChaveDeTeste), p("X", teste::cteAutorizadoDeTeste(QString())),
                  data::Param{QStringLiteral("D"), QDateTime(QDate(2012, 5, 10), QTime(10, 30)), data::FieldType::DateTime}});
    }
    // The number is passed with a trailing blank and must still find the row. The caller does not
    // own the returned screen; TearDown deletes what is left.
    TForm_EnvioCTeEmail *abre() { return EnviaCTePorEmail(QStringLiteral("01"), QStringLiteral("000000000009 "), operacional); }
    QStringList linhasDaMensagem(TForm_EnvioCTeEmail *t) { return t->Memo_Mensagem->toPlainText().split(QLatin1Char('\n')); }

};

} // namespace

TEST_F(EnvioCTeEmail, openingShowsTheCTeItsPartiesSubjectAndMessageAndReusesTheOpenScreen)
{
    TForm_EnvioCTeEmail *t = abre();
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Envio de CT-e por e-mail"));
    EXPECT_TRUE(t->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(t->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(t->Edit_Conhecimento->text(), QStringLiteral("00000123"));
    EXPECT_EQ(t->Edit_Assunto->text(), QStringLiteral("Envio do CT-e 00000123"));
    const QStringList linhas = linhasDaMensagem(t);
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_EQ(linhas[1], QString::fromUtf8("Segue Anexo o arquivo XML e o DACTE em formato PDF do CT-e nº 00000123"));
    EXPECT_EQ(linhas[4], QStringLiteral("Fone (11) 3333-4444 RAMAL"));   // 25 characters at most
    const QString chave = t->Label_Chave->text();
    // 44 digits in 11 groups of four need 10 dots, hence 54 characters.
    EXPECT_EQ(chave.size(), 54);
    EXPECT_EQ(chave.count(QLatin1Char('.')), 10);
    // section() counts from 0, so group 2 starts at digit 8 of the key and group 3 at digit 12.
    // Taking the dots out afterwards must give back the whole key in order.
    EXPECT_EQ(chave.section(QLatin1Char('.'), 2, 2), teste::kChaveDeTeste.mid(8, 4));
    EXPECT_EQ(chave.section(QLatin1Char('.'), 3, 3), teste::kChaveDeTeste.mid(12, 4));
    EXPECT_EQ(QString(chave).remove(QLatin1Char('.')), teste::kChaveDeTeste);
    EXPECT_EQ(t->Edit_Remetente->text(), QStringLiteral("INDUSTRIA REMETENTE SA"));
    EXPECT_EQ(t->Edit_EmailRemetente->text(), QStringLiteral("expedicao@remetente.com.br"));
    EXPECT_EQ(t->Edit_NomeRemetente->text(), QStringLiteral("JOAO EXPEDICAO"));
    EXPECT_EQ(t->Edit_EmailDestinatario->text(), QStringLiteral("recebimento@destinatario.com.br"));
    EXPECT_EQ(t->Edit_Tomador->text(), QStringLiteral("TOMADOR PAGADOR SA"));
    EXPECT_EQ(t->Edit_EmailTomador->text(), QStringLiteral("fiscal@tomador.com.br"));
    EXPECT_TRUE(t->Memo_XmlCTe->toPlainText().contains(QStringLiteral("\n")));   // formatted, one tag a line
    EXPECT_TRUE(t->Memo_XmlCancelado->toPlainText().contains(QStringLiteral("cancelado")));
    EXPECT_TRUE(t->Edit_EmailRemetente->isReadOnly());
    // The free address box follows its check box, while the sender's address from the client
    // record can be read but not typed over.
    EXPECT_FALSE(t->Edit_EmailOutros->isEnabled());
    t->CheckBox_Outros->click();
    EXPECT_TRUE(t->Edit_EmailOutros->isEnabled());

    // A second call reloads the screen that is open.
    t->Edit_Assunto->setText(QStringLiteral("mudado"));
    // The same pointer comes back, and the subject is again the one built from the row: reopening
    // discards what was typed.
    EXPECT_EQ(abre(), t);
    EXPECT_EQ(t->Edit_Assunto->text(), QStringLiteral("Envio do CT-e 00000123"));
}

TEST_F(EnvioCTeEmail, theAttachmentBoxesRebuildTheMessageAndOneStaysChosen)
{
    TForm_EnvioCTeEmail *t = abre();
    // The cases share one screen and each starts from what the one before left: both ticked, then
    // XML off, XML on, PDF off. Reordering them changes the expected boxes.
    const struct {
        const char *caso;
        QCheckBox *clique;
        bool xml, pdf;
        const char *linha;
    } casos[] = {
        {"PDF only", t->CheckBox_Xml, false, true, "Segue Anexo o arquivo DACTE em formato PDF do CT-e nº 00000123"},
        {"both again", t->CheckBox_Xml, true, true, "Segue Anexo o arquivo XML e o DACTE em formato PDF do CT-e nº 00000123"},
        {"XML only", t->CheckBox_Pdf, true, false, "Segue Anexo o arquivo XML do CT-e nº 00000123"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        c.clique->click();
        EXPECT_EQ(t->CheckBox_Xml->isChecked(), c.xml);
        EXPECT_EQ(t->CheckBox_Pdf->isChecked(), c.pdf);
        EXPECT_EQ(linhasDaMensagem(t).value(1), QString::fromUtf8(c.linha));
    }
    EXPECT_TRUE(mensagens.texts().isEmpty());
    // Only XML is still ticked at this point, so this click would leave nothing to attach.
    t->CheckBox_Xml->click();   // neither: told, and both come back
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("É preciso escolher pelo menos uma das duas opções...")});
    EXPECT_TRUE(t->CheckBox_Xml->isChecked());
    EXPECT_TRUE(t->CheckBox_Pdf->isChecked());
    EXPECT_EQ(linhasDaMensagem(t).value(1), QString::fromUtf8("Segue Anexo o arquivo XML e o DACTE em formato PDF do CT-e nº 00000123"));
}

TEST_F(EnvioCTeEmail, recipientsComeInTheScreensOrder)
{
    // Each row gives four ticks, for sender, recipient, taker and others, and then their four
    // addresses. An address without its tick is left out, blanks at the ends are dropped, and no
    // tick at all gives an empty string, not a separator.
    const struct {
        const char *caso;
        DestinatariosDoCTe d;
        const char *esperado;
    } casos[] = {
        {"only others, trimmed", {false, false, false, true, "r@a", "d@a", "t@a", "  um@x.com;dois@y.com  "}, "um@x.com;dois@y.com"},
        {"sender and others", {true, false, false, true, " r@a ", "d@a", "t@a", "um@x.com"}, "r@a;um@x.com"},
        {"sender, recipient and taker", {true, true, true, false, "r@a", "d@a", "t@a", "um@x.com"}, "r@a;d@a;t@a"},
        {"none", {false, false, false, false, "r@a", "d@a", "t@a", "um@x.com"}, ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(destinatariosDoCTe(c.d), QLatin1String(c.esperado)) << c.caso;

    TForm_EnvioCTeEmail *t = abre();
    // Ticked in the opposite order: the resulting list follows the screen, not the clicks.
    t->CheckBox_Tomador->click();
    t->CheckBox_Remetente->click();
    EXPECT_EQ(t->destinatarios(), QStringLiteral("expedicao@remetente.com.br;fiscal@tomador.com.br"));
}

TEST_F(EnvioCTeEmail, theServerSendsTheMessageWithThePdfThenTheXmlAndTheScreenCloses)
{
    TForm_EnvioCTeEmail *t = abre();
    t->CheckBox_Remetente->click();
    t->CheckBox_Outros->click();
    t->Edit_EmailOutros->setText(QStringLiteral(" contador@escritorio.com.br "));
    t->Action_Enviar->trigger();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("e-mail do CT-e enviado eom sucesso...")});
    EXPECT_FALSE(t->isVisible());

    const auto sessoes = smtp.sessions(1);
    ASSERT_EQ(sessoes.size(), 1);
    const net::test::SmtpSession &s = sessoes[0];
    // One client record and one typed address become two envelope recipients: the joined list is
    // split at the semicolon, and the blanks around the typed address are gone.
    EXPECT_EQ(s.recipients, (QStringList{QStringLiteral("expedicao@remetente.com.br"), QStringLiteral("contador@escritorio.com.br")}));
    EXPECT_EQ(s.mailFrom, QStringLiteral("cte@transportes.com.br"));
    EXPECT_EQ(s.authPassword, QStringLiteral("segredo-smtp"));
    EXPECT_FALSE(s.commands.contains(QStringLiteral("STARTTLS")));
    EXPECT_TRUE(s.data.contains("Subject: Envio do CT-e 00000123"));
    const QList<teste::ParteDaMensagem> partes = teste::partesDaMensagem(s.data);
    ASSERT_EQ(partes.size(), 3);
    const QString corpo = QString::fromUtf8(partes[0].conteudo);
    EXPECT_TRUE(corpo.startsWith(QStringLiteral("Olá, tudo bem? \r\nSegue Anexo o arquivo XML e o DACTE em formato PDF do CT-e nº 00000123")))
        << corpo.toStdString();
    EXPECT_TRUE(partes[1].cabecalho.contains(QStringLiteral("filename=\"CT-e_00000123.pdf\"")));
    // The key on the printed DACTE is grouped by blanks, not by dots as on the screen, so the
    // expected text differs from Label_Chave.
    const QString pdf = textoDoPdfDoEmail(partes[1].conteudo);
    EXPECT_TRUE(pdf.contains(QStringLiteral("3512 0511 2223 3300 0181 5700 1000 0001 2310 0000 4563"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("123")));
    EXPECT_TRUE(partes[2].cabecalho.contains(QStringLiteral("filename=\"") + teste::kChaveDeTeste + QStringLiteral("-cte.xml\"")));
    // What is sent, and kept on disk, is the stored XML plus one line end; the accountant's copy
    // in the last test has none.
    EXPECT_EQ(QString::fromUtf8(partes[2].conteudo), teste::cteAutorizadoDeTeste(QString()) + QStringLiteral("\r\n"));
    // The files stay in the installation.
    EXPECT_TRUE(QFile::exists(QDir(os::installFolder()).filePath(QStringLiteral("PDF_CTe/CT-e_00000123.pdf"))));
    QFile xml(QDir(os::installFolder()).filePath(QStringLiteral("XML_CTe/") + teste::kChaveDeTeste + QStringLiteral("-cte.xml")));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(xml.readAll()), teste::cteAutorizadoDeTeste(QString()) + QStringLiteral("\r\n"));
}

TEST_F(EnvioCTeEmail, refusalsLeaveTheScreenOpenAndNothingSent)
{
    const QString naoEnviado = QString::fromUtf8("Houve um problema na geração do arquivo PDF...O e-mail não poderá ser enviado");
    enum Caso { SemDestinatario, ExportacaoFalha, ServidorRecusa, ConexaoSegura };
    const struct {
        const char *nome;
        Caso caso;
    } casos[] = {{"no recipient", SemDestinatario}, {"failing export", ExportacaoFalha}, {"server refuses", ServidorRecusa},
                 {"secure connection asked", ConexaoSegura}};
    // The fake server's sessions add up over the whole test, so each case is measured against the
    // count before it.
    int sessoesAntes = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        mensagens.clear();
        // From the second case on this is the screen the previous refusal left open, reloaded, so
        // the boxes are set to a state and not toggled.
        TForm_EnvioCTeEmail *t = abre();
        t->CheckBox_Outros->setChecked(true);
        t->Edit_EmailOutros->setText(c.caso == ServidorRecusa ? QStringLiteral("recusado@cliente.com.br") : QStringLiteral("ok@cliente.com.br"));
        if (c.caso == SemDestinatario)
            t->CheckBox_Outros->setChecked(false);
        const QString pastaPdf = QDir(os::installFolder()).filePath(QStringLiteral("PDF_CTe"));
        // A plain file under the folder's name makes it impossible to create the folder, so the
        // export has nowhere to write.
        if (c.caso == ExportacaoFalha) {
            QDir(pastaPdf).removeRecursively();
            QFile bloqueio(pastaPdf);
            ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
        }
        if (c.caso == ConexaoSegura)
            db->exec(QStringLiteral("UPDATE FILIAL SET ExigeConexaoSegura='SIM' WHERE Filial='01'"));
        t->Action_Enviar->trigger();
        EXPECT_TRUE(t->isVisible());
        // Each refusal gives one message. For the two cases that reach the server the wording is
        // left open, and only a claim of success is ruled out.
        ASSERT_EQ(mensagens.texts().size(), 1);
        const QString m = mensagens.texts().first();
        if (c.caso == SemDestinatario)
            EXPECT_EQ(m, QString::fromUtf8("Informe pelo menos um destinatário do e-mail."));
        else if (c.caso == ExportacaoFalha)
            EXPECT_EQ(m, naoEnviado);
        else
            EXPECT_FALSE(m.contains(QStringLiteral("sucesso"))) << m.toStdString();
        const auto sessoes = smtp.sessions(sessoesAntes + 1, 300);
        // These two cases reach the server, the other two stop before connecting. In both, the
        // content of the message is not sent.
        if (c.caso == ServidorRecusa || c.caso == ConexaoSegura) {
            ASSERT_EQ(sessoes.size(), sessoesAntes + 1);
            const net::test::SmtpSession &s = sessoes.last();
            EXPECT_TRUE(s.data.isEmpty());
            // Asked for a secure connection, a server without STARTTLS gets neither the login nor the message.
            EXPECT_EQ(s.authPassword.isEmpty(), c.caso == ConexaoSegura);
            // Checks both directions: a refused recipient comes after a login and a sender, so in
            // that case the two must be filled.
            EXPECT_EQ(s.mailFrom.isEmpty(), c.caso == ConexaoSegura);
            sessoesAntes = int(sessoes.size());
        } else {
            EXPECT_EQ(sessoes.size(), sessoesAntes);
        }
        // Takes away the blocking file. Where the name is a folder or does not exist, remove()
        // changes nothing and just returns false.
        QFile::remove(pastaPdf);
        db->exec(QStringLiteral("UPDATE FILIAL SET ExigeConexaoSegura='NAO' WHERE Filial='01'"));
    }
}

TEST_F(EnvioCTeEmail, theXmlCopyGoesToTheInstallationsAccountantFolder)
{
    const QString pasta = QDir(os::installFolder()).filePath(QStringLiteral("Contador"));
    const QString arquivo = QDir(pasta).filePath(teste::kChaveDeTeste + QStringLiteral("-cte.xml"));
    const QString cancelado = QDir(pasta).filePath(teste::kChaveDeTeste + QStringLiteral("_Cancelado-cte.xml"));

    // Code 100 is an authorised CT-e, so the print status alone causes this refusal.
    conhecimento("100", "AGUARDANDO IMPRESSAO");
    abre()->CopiaDoXml();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8(
                                     "Você não pode imprimir este CT-e...\rMotivo! Este CT-e ainda não foi impresso pelo setor Operacional...")});
    EXPECT_FALSE(QFile::exists(arquivo));

    mensagens.clear();
    conhecimento("100", "DOCUMENTO IMPRESSO");
    abre()->CopiaDoXml();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Uma cópia do XML foi criada na pasta ") + QDir::toNativeSeparators(arquivo)});
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), teste::cteAutorizadoDeTeste(QString()));
    // The row does hold a cancellation XML; for code 100 it is not written out.
    EXPECT_FALSE(QFile::exists(cancelado));

    mensagens.clear();
    conhecimento("101", "DOCUMENTO IMPRESSO");
    // The answer has to be in place before the call, which asks whether a cancelled CT-e should be
    // copied all the same.
    mensagens.answerYes();
    abre()->CopiaDoXml();
    ASSERT_EQ(mensagens.texts().size(), 2);
    EXPECT_EQ(mensagens.texts()[0], QString::fromUtf8("Este CT-e esta Cancelado, Deseja Gerar uma cópia do XML assim mesmo?"));
    // The message names the first file, though the cancellation goes to a second one ending in
    // _Cancelado-cte.xml.
    EXPECT_EQ(mensagens.texts()[1], QString::fromUtf8("Uma cópia do XML do CTe e do XML do Cancelamento do CT-e foi criada na pasta ")
                                         + QDir::toNativeSeparators(arquivo));
    QFile c(cancelado);
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    EXPECT_EQ(c.readAll(), QByteArray("<procEventoCTe>cancelado</procEventoCTe>"));

    // Preview from the screen: a printed authorised CT-e shows.
    mensagens.clear();
    // The row is still the cancelled one from the step above, so it is written again before the
    // screen reloads it.
    conhecimento("100", "DOCUMENTO IMPRESSO");
    abre()->Action_Dacte->trigger();
    EXPECT_EQ(previas, 1);
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'|').toStdString();
}
