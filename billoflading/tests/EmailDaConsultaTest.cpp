// The e-mail copy of the query screen's picture through the branch's "CONHECIMENTO" sender
// account against a fake mail server: subject, body, one JPEG attachment, several addresses, and
// a refused send logged in "ErroOcorrencia.txt" and shown.
#include "appserver/db/Database.h"
#include "billoflading/ConsultaCtrcVantorel.h"
#include "platform/data/ClientDataSet.h"
#include "platform/net/tests/FakeSmtpServer.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::billoflading;

namespace {

// Registers itself as the message sink on construction and answers Ok at once, so a dialog raised
// by the screen is recorded instead of waiting for a user. The destructor sets the sink to nullptr
// rather than to an earlier one, so two of these must not be nested.
class MensagensDoEmail : public ui::MessageSink {
public:
    MensagensDoEmail() { ui::setMessageSink(this); }
    ~MensagensDoEmail() override { ui::setMessageSink(nullptr); }
    ui::MessageResult show(const ui::Message &m) override
    {
        textos << m.text;
        return ui::MessageResult::Ok;
    }
    QStringList textos;
};

class EmailDaConsulta : public ::testing::Test {
protected:
    // Leaves exactly one bill in the table, so what the screen finds cannot depend on the demo
    // data. Its number is stored with eight digits, "00000301", while tela types just "301".
    void SetUp() override
    {
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        c.NomeFantasia.clear();
        c.RazaoSocial = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CifFob, DataDeEmissao, "
                                "SituacaoDaImpressaoDoCtrc, FreteTotal) VALUES ('01', '000000000031', '01', '01', '02', 'UNI', "
                                "'00000301', '61.234.567/0001-17', '77.889.900/0001-66', 'CIF', '2026-12-10 00:00:00', "
                                "'DOCUMENTO IMPRESSO', 120.0)"));
    }
    // Stores the sending account of branch 01 under the use "CONHECIMENTO", with the local address
    // and the fake server's port. It must run before the send button is clicked, and the
    // FakeSmtpServer has to exist first because its port is needed here.
    void conta(quint16 porta)
    {
        f.socket(remote::identity::Comercial)
            .appServer()
            .call("GravarContaDeEmailDeEnvio", {"01", "CONHECIMENTO", "conhecimentos@demonstracao.com.br", "CONHECIMENTOS",
                                                "127.0.0.1", "", int(porta), "ctrc", "s3gr3d0", "", "NAO"});
    }
    // The screen with the bill 00000301 shown, in the e-mail group, addressed to `para`.
    std::unique_ptr<TForm_ConsultaCtrcVantorel> tela(const QString &para)
    {
        auto t = std::make_unique<TForm_ConsultaCtrcVantorel>(licenca);
        t->show();
        t->Edit_Conhecimento->setText(QStringLiteral("301"));
        // setText alone is not a user's entry; the Return key is what makes the screen look up the
        // bill.
        ui::pressKey(t->Edit_Conhecimento, Qt::Key_Return);
        // F9 goes straight to the form instead of the focused field. It comes after the query
        // because the e-mail group acts on the bill that is shown.
        QKeyEvent f9(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
        QApplication::sendEvent(t.get(), &f9);
        t->Edit_Email->setText(para);
        QApplication::setActiveWindow(t.get());   // the picture is the active window's, back from the wait window
        return t;
    }
    // A file that cannot be opened gives an empty string, so an empty result also covers a log
    // that was never created.
    QString log() const
    {
        QFile f(home.path() + QStringLiteral("/ErroOcorrencia.txt"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // Members are built in this order and destroyed in reverse: the temporary home exists before
    // the server starts, db and licenca are taken from f and so follow it, and the message sink is
    // removed first.
    test::TemporaryHome home;
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    remote::ConnectionBroker *licenca = &f.broker(remote::identity::Licenca);
    MensagensDoEmail mensagens;
};

TEST_F(EmailDaConsulta, copyGoesToEveryAddressWithThePictureAttached)
{
    net::test::FakeSmtpServer smtp;
    conta(smtp.port());
    auto t = tela(QStringLiteral("a@cliente.com.br; b@cliente.com.br"));
    ASSERT_TRUE(t->Panel_Email->isVisible());
    // The suffix is read from the screen's own label, so the expected subject and body follow
    // whatever the form shows after the number.
    const QString sigla = t->findChild<QLabel *>(QStringLiteral("Label_Sigla"))->text().trimmed();
    t->BitBtn_Enviar->click();
    EXPECT_EQ(mensagens.textos, QStringList{});
    EXPECT_TRUE(t->Panel_Email->isVisible());

    // Two addresses make one session with two recipients, not one message each. The size is
    // asserted because first() needs an element.
    const auto sessoes = smtp.sessions(1);
    ASSERT_EQ(sessoes.size(), 1);
    const net::test::SmtpSession &s = sessoes.first();
    EXPECT_EQ(s.recipients, (QStringList{"a@cliente.com.br", "b@cliente.com.br"}));
    EXPECT_EQ(s.mailFrom, "conhecimentos@demonstracao.com.br");
    EXPECT_EQ(s.authUser, "ctrc");
    // The "º" is not ASCII, so the header travels as a UTF-8 base64 encoded word; the match
    // requires the whole subject in a single such word.
    const QByteArray assunto = (QString::fromUtf8("COPIA DO CONHECIMENTO Nº 00000301-") + sigla).toUtf8();
    EXPECT_TRUE(s.data.contains("Subject: =?UTF-8?B?" + assunto.toBase64() + "?=\r\n")) << s.data.left(600).toStdString();
    // Base64 encodes groups of three bytes, so this matches only if the text starts on a group
    // boundary of its part and is not broken by a line end.
    const QByteArray corpo = (QString::fromUtf8("Segue Anexo a Cópia do Conhecimento nº 00000301-") + sigla).toUtf8();
    EXPECT_TRUE(s.data.contains(corpo.toBase64())) << s.data.left(1200).toStdString();
    EXPECT_EQ(s.data.count("filename="), 1);
    EXPECT_TRUE(s.data.contains(".jpeg\"")) << s.data.left(1200).toStdString();
    // the JPEG's first bytes, base64-encoded
    EXPECT_TRUE(s.data.contains("/9j/")) << "no JPEG attachment";
}

TEST_F(EmailDaConsulta, refusedSendIsLoggedAndShown)
{
    // The constructor argument is the recipient this server turns down.
    net::test::FakeSmtpServer smtp(QStringLiteral("recusado@cliente.com.br"));
    conta(smtp.port());
    auto t = tela(QStringLiteral("recusado@cliente.com.br"));
    t->BitBtn_Enviar->click();
    ASSERT_EQ(mensagens.textos.size(), 1);
    // the refusal names the address the server refused and its reply
    EXPECT_TRUE(mensagens.textos.first().contains(QString::fromUtf8("recusou o destinatário recusado@cliente.com.br (550")))
        << mensagens.textos.first().toStdString();
    // Each failure writes three lines: the bill, the error text exactly as shown to the user, and
    // a rule of 99 dashes. Skipping empty parts drops the piece after the last line break.
    const QStringList linhas = log().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 3) << log().toStdString();
    EXPECT_TRUE(linhas[0].startsWith(QString::fromUtf8("Conhecimento nº  -> 00000301-")));
    EXPECT_EQ(linhas[1], QString::fromUtf8("Descrição do Erro -> ") + mensagens.textos.first());
    EXPECT_EQ(linhas[2], QString(99, u'-'));
    // The group stays open after a failure, which is what allows the second click below.
    EXPECT_TRUE(t->Panel_Email->isVisible());

    // a second failure appends
    t->BitBtn_Enviar->click();
    // Two failures of three lines each give 6; a log rewritten on each failure would still have 3.
    EXPECT_EQ(log().split(u'\n', Qt::SkipEmptyParts).size(), 6);
}

TEST_F(EmailDaConsulta, noBillShownSendsNothing)
{
    // The form is built directly because tela() would load a bill, and the send method is called
    // without going through the e-mail group.
    auto t = std::make_unique<TForm_ConsultaCtrcVantorel>(licenca);
    t->show();
    t->EnviaCopiaPorEmail();
    EXPECT_EQ(mensagens.textos, QStringList{QString::fromUtf8("Hão há Conhecimento Selecionado para Envio de E-Mail...")});
    EXPECT_TRUE(log().isEmpty());
}

} // namespace
