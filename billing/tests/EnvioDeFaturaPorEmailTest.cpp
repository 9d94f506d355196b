// The invoice e-mail send against a loopback mail server, on SQLite and PostgreSQL: the demo
// invoice's PDF made by the print dispatcher, the CT-e files in the Part's order, the message's
// sender, recipients, subject and body from the server, the duplicata recorded only after the
// mail server took it, and each failure with its text; the boleto through the registered hook.
#include "appserver/db/Database.h"
#include "billing/BoletoEmPdf.h"
#include "billing/EnvioDeFaturaPorEmail.h"
#include "billing/ImprimeFatura.h"
#include "billing/server/EnvioDeFaturaPorEmail.h"
#include "fiscaldocs/cte_mdfe/DocumentoXml.h"
#include "freight/server/ContaDeEmail.h"
#include "platform/net/tests/AnexosDaMensagem.h"
#include "platform/net/tests/FakeSmtpServer.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace cv;
using billing::ResultadoDoEnvio;

namespace {

// Sends one demo invoice by e-mail and checks what a local fake mail server received. SetUp picks
// the invoice and writes the payer's contacts and duplicatas; conta points the branch's mail
// account at the fake server's port, so the server has to exist before it; envio then gives a
// sender whose DACTE and notice callbacks lead back to the fixture. After a send, a test reads the
// result, the captured session, the notices in avisos and the sent marks in the database. Notices
// pile up over a whole test, so a count covers its earlier sends too.
constexpr auto Xml1 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><cteProc><CTe><infCte Id=\"CTe35261211111111000111570010000007011000007010\">"
                      "<emit><xNome>TRANSPORTES AÇÃO</xNome></emit></infCte></CTe></cteProc>";
constexpr auto Xml2 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><cteProc><CTe><infCte Id=\"CTe35261211111111000111570010000007021000007020\">"
                      "<emit><xNome>SÃO JOSÉ</xNome></emit></infCte></CTe></cteProc>";

QList<QPair<QString, QByteArray>> anexosDe(const QByteArray &mime) { return net::test::anexosDaMensagem(mime); }

// The text part of the message, decoded.
QString corpoDe(const QByteArray &mime)
{
    const QByteArray marca = "charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    const int inicio = mime.indexOf(marca);
    // Without the marker the result is empty, so a caller's comparison fails instead of reading a
    // wrong part.
    if (inicio < 0)
        return {};
    // Base64 has no hyphen in its alphabet, so the first "--" after the text is the next boundary.
    // The line breaks of the encoding are removed before decoding.
    const int fim = mime.indexOf("--", inicio + marca.size());
    return QString::fromUtf8(QByteArray::fromBase64(mime.mid(inicio + marca.size(), fim - inicio - marca.size()).replace("\r\n", "")));
}

// Needs the pdftotext program on the path. The file is closed before the program starts, so it
// sees the full content; "-" sends the text to standard output. If the program can't run, the
// result is empty and the check on the invoice number fails.
QString textoDoPdf(const QByteArray &pdf)
{
    QTemporaryDir d;
    QFile f(d.filePath(QStringLiteral("x.pdf")));
    f.open(QIODevice::WriteOnly);
    f.write(pdf);
    f.close();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {f.fileName(), QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class EnvioDeFaturaPorEmail : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // A setting outside the fixture that points into it; TearDown clears it before the server
        // goes.
        billing::DefineBrokerDaFatura(&f->broker(remote::identity::Faturamento));
        // Ordering before LIMIT 1 makes the choice depend on the invoice number instead of the
        // storage order.
        const data::DataPacket fat = db->query(QStringLiteral("Select Empresa, SerieDaFatura, Fatura, Cnpj from CONTARECEBER Order by Fatura LIMIT 1"));
        ASSERT_EQ(fat.rows.size(), 1) << "the demo invoice";
        fatura.empresa = fat.rows[0].value(0).toString().trimmed();
        fatura.serieDaFatura = fat.rows[0].value(1).toString().trimmed();
        fatura.fatura = fat.rows[0].value(2).toString().trimmed();
        fatura.ordem = QStringLiteral("001/001");
        // The same address is also entered as a billing contact below, and must be written to
        // once.
        fatura.email = QStringLiteral("financeiro@pagador.com.br");
        pagador = fat.rows[0].value(3).toString().trimmed();
        const data::Params chave{data::Param{QStringLiteral("E"), fatura.empresa}, data::Param{QStringLiteral("S"), fatura.serieDaFatura},
                                 data::Param{QStringLiteral("F"), fatura.fatura}, data::Param{QStringLiteral("C"), pagador}};
        // Starts from NAO, so a SIM read later was written by the send.
        db->exec(QStringLiteral("Update CONTARECEBERDUPLICATA set EnviadaPorEmail='NAO' where Empresa=:E and SerieDaFatura=:S and Fatura=:F"), chave);
        // Two further duplicatas of the same invoice, one open and one cancelled, which must keep
        // NAO when 001/001 is sent.
        db->exec(QStringLiteral("Insert into CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, SituacaoDaDuplicata, Saldo, "
                                "EnviadaPorEmail) values (:E, :F, :S, '002/002', 'ABERTA', 10, 'NAO'), (:E, :F, :S, '003/003', 'CANCELADA', 0, 'NAO')"),
                 chave);
        // Billing contacts already there are removed, so the recipient list can be compared whole.
        // Of the three inserted next, the E-MAIL CTE one must be left out.
        db->exec(QStringLiteral("Delete from ClienteContato where Cnpj=:C and TipoDeContato='E-MAIL FATURAMENTO'"), chave);
        db->exec(QStringLiteral("Insert into ClienteContato (Cnpj, TipoDeContato, Contato, Nome) values (:C, 'E-MAIL FATURAMENTO', "
                                "'financeiro@pagador.com.br', 'F'), (:C, 'E-MAIL FATURAMENTO', 'contas@pagador.com.br', 'C'), "
                                "(:C, 'E-MAIL CTE', 'cte@pagador.com.br', 'X')"),
                 chave);
        fatura.ctes = {{QStringLiteral("01"), QStringLiteral("000000000701"), QStringLiteral("00000701"), QString::fromUtf8(Xml1), QStringLiteral("vm200")},
                       {QStringLiteral("01"), QStringLiteral("000000000702"), QStringLiteral("00000702"), QString::fromUtf8(Xml2), QStringLiteral("vm200")}};
    }
    // The boleto routine is dropped because it captures locals of its test by reference and must
    // not be called once they are gone. The broker pointer is cleared and the connection handle
    // released before the server they belong to is destroyed.
    void TearDown() override
    {
        billing::RegistraBoletoEmPdf({});
        billing::DefineBrokerDaFatura(nullptr);
        billing::LiberaForm_Fat();
        db = {};
        f.reset();
    }
    // Saves the branch's sending account for the loopback server. Without a user there is no
    // password either; the refused-login case passes a user so that a login takes place.
    void conta(quint16 porta, const QString &usuario = {})
    {
        freight::server::ContaDeEmail c;
        c.EmailDeEnvio = QStringLiteral("faturamento@transportes.com.br");
        c.Nome = QStringLiteral("NOME DA CONTA");
        c.ServidorSmtp = QStringLiteral("127.0.0.1");
        c.Porta = porta;
        c.Usuario = usuario;
        c.Senha = usuario.isEmpty() ? QString() : QStringLiteral("segredo");
        c.ExigeConexaoSegura = QStringLiteral("NAO");
        freight::server::gravaContaDeEmail(*db, QStringLiteral("01"), QLatin1String(billing::server::ContaDoEnvioDeFatura), c);
        // An update touches rows that exist, so the reply address is written after the account is
        // saved.
        db->exec(QStringLiteral("Update TipoDeInformacao set ResponderPara='cobranca@transportes.com.br' where Filial='01' and "
                                "TipoDeInformacao=:T"),
                 {data::Param{QStringLiteral("T"), QLatin1String(billing::server::ContaDoEnvioDeFatura)}});
    }
    // The DACTE of a CT-e as a small file naming its number (the DACTE's own rendering is the CT-e screens').
    QString dacte(const billing::CteParaEnvio &c)
    {
        // The file name is what later appears in the attachment list. The content is a few bytes
        // with a PDF header, enough because the tests do not open this one.
        const QString arquivo = QDir(os::installSubFolder(QStringLiteral("PDF_CTe"))).filePath(QStringLiteral("CT-e_") + c.numero + QStringLiteral(".pdf"));
        QFile out(arquivo);
        out.open(QIODevice::WriteOnly);
        out.write("%PDF-1.4 DACTE " + c.numero.toLatin1());
        return arquivo;
    }
    // Gives a fresh sender on each call. Both callbacks capture the fixture, so the sender must
    // not outlive it; a test may replace pdfDoDacte before sending.
    billing::EnvioDeFaturaPorEmail envio()
    {
        billing::EnvioDeFaturaPorEmail e(&f->broker(remote::identity::Licenca));
        e.pdfDoDacte = [this](const billing::CteParaEnvio &c) { return dacte(c); };
        e.aviso = [this](const QString &m) { avisos << m; };
        return e;
    }
    // Gives texts such as "001/001=SIM", sorted by Ordem, so the marks of the whole invoice are
    // compared in one go.
    QStringList enviadas()
    {
        QStringList out;
        for (const data::Row &r : db->query(QStringLiteral("Select Ordem, EnviadaPorEmail from CONTARECEBERDUPLICATA where Empresa=:E and "
                                                           "SerieDaFatura=:S and Fatura=:F Order by Ordem"),
                                            {data::Param{QStringLiteral("E"), fatura.empresa}, data::Param{QStringLiteral("S"), fatura.serieDaFatura},
                                             data::Param{QStringLiteral("F"), fatura.fatura}})
                 .rows)
            out << r.value(0).toString().trimmed() + u'=' + r.value(1).toString().trimmed();
        return out;
    }

    test::BancoDoTeste banco{"cvefe_"};
    test::TemporaryHome home;
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    billing::FaturaParaEnvio fatura;
    QString pagador;
    QStringList avisos;
    ui::RecordingMessageSink mensagens;
};

TEST_F(EnvioDeFaturaPorEmail, UmaMensagemComAFaturaEOsArquivosDosCTeNaOrdemEAMarcaDepoisDoAceite)
{
    net::test::FakeSmtpServer smtp;
    conta(smtp.port());
    billing::OpcoesDoEnvio o;
    o.emailExtra = QStringLiteral("gerente@pagador.com.br");
    const ResultadoDoEnvio r = envio().envia(fatura, o);
    ASSERT_EQ(r.situacao, ResultadoDoEnvio::Situacao::Enviada) << r.mensagem.toStdString();
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join(u'|').toStdString();
    const QList<net::test::SmtpSession> s = smtp.sessions();
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0].mailFrom, QStringLiteral("faturamento@transportes.com.br"));
    // The billing contacts come first and the extra address last. The invoice's own address is one
    // of the contacts and shows up once, and the CT-e contact is absent.
    EXPECT_EQ(s[0].recipients, (QStringList{QStringLiteral("contas@pagador.com.br"), QStringLiteral("financeiro@pagador.com.br"),
                                            QStringLiteral("gerente@pagador.com.br")}));
    const QByteArray mime = s[0].data;
    const QString assunto = QString::fromUtf8("Fatura Número %1-%2-%3").arg(fatura.empresa, fatura.serieDaFatura, fatura.fatura);
    // The subject has an accent, so the header carries it as a base64 encoded word and not as
    // plain text.
    EXPECT_TRUE(mime.contains("Subject: =?UTF-8?B?" + assunto.toUtf8().toBase64() + "?=")) << mime.left(600).toStdString();
    EXPECT_EQ(corpoDe(mime), QStringLiteral("Segue anexo a Fatura/Boleto numero %1. Caso deseje responder este email, gentileza "
                                            "responder para cobranca@transportes.com.br").arg(fatura.fatura));
    // the sender's name and organisation are the branch's company, not the account's name
    const QString empresa = db->scalar(QStringLiteral("Select E.RazaoSocial from FILIAL F join EMPRESA E on (E.Empresa=F.Empresa) "
                                                      "where F.Filial='01'")).toString().trimmed();
    ASSERT_FALSE(empresa.isEmpty());
    // The two encodings are equal when the name is pure ASCII, and then the header holds it plain;
    // an accented name appears as an encoded word. The check follows the demo's name either way.
    EXPECT_TRUE(mime.contains("Organization: " + (empresa.toLatin1() == empresa.toUtf8() ? empresa.toUtf8() : "=?UTF-8?B?" + empresa.toUtf8().toBase64() + "?=")))
        << mime.left(400).toStdString();
    const auto anexos = anexosDe(mime);
    QStringList nomes;
    for (const auto &a : anexos)
        nomes << a.first;
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("Fatura_%1.pdf").arg(fatura.fatura), QStringLiteral("CT-e_00000701.xml"),
                                  QStringLiteral("CT-e_00000701.pdf"), QStringLiteral("CT-e_00000702.xml"), QStringLiteral("CT-e_00000702.pdf")}))
        << nomes.join(u' ').toStdString();
    // Stops here on a wrong count, so the indexes below stay within the list.
    ASSERT_EQ(anexos.size(), 5);
    EXPECT_TRUE(textoDoPdf(anexos[0].second).contains(fatura.fatura)) << "the invoice PDF shows its number";
    // The attached XML is the formatted text, not the given one byte for byte.
    EXPECT_EQ(anexos[1].second, fiscal::FormatarXml(QString::fromUtf8(Xml1)).toUtf8());
    EXPECT_TRUE(anexos[3].second.contains(QString::fromUtf8("SÃO JOSÉ").toUtf8())) << "accents kept in UTF-8";
    EXPECT_EQ(r.arquivos.size(), 5);
    // only the duplicata sent is recorded
    EXPECT_EQ(enviadas(), (QStringList{QStringLiteral("001/001=SIM"), QStringLiteral("002/002=NAO"), QStringLiteral("003/003=NAO")}));
}

TEST_F(EnvioDeFaturaPorEmail, CadaFalhaComSeuTextoENadaMarcado)
{
    {
        // The second argument makes the server refuse logins, which is why conta gets a user here.
        net::test::FakeSmtpServer recusaLogin({}, true);
        conta(recusaLogin.port(), QStringLiteral("faturamento"));
        const ResultadoDoEnvio r = envio().envia(fatura, {});
        EXPECT_EQ(r.situacao, ResultadoDoEnvio::Situacao::Falhou);
        EXPECT_EQ(r.mensagem, QString::fromUtf8("Houve uma falha no login do email faturamento@transportes.com.br\rMuito provavelmente a "
                                                "senha deste email esta errada."));
    }
    {
        // One recipient out of two is refused and the whole send counts as failed, with the
        // server's 550 in the text.
        net::test::FakeSmtpServer recusaDestino(QStringLiteral("contas@pagador.com.br"));
        conta(recusaDestino.port());
        const ResultadoDoEnvio r = envio().envia(fatura, {});
        EXPECT_EQ(r.situacao, ResultadoDoEnvio::Situacao::Falhou);
        EXPECT_TRUE(r.mensagem.contains(QStringLiteral("550"))) << r.mensagem.toStdString();
        EXPECT_FALSE(r.mensagem.contains(QStringLiteral("senha"))) << "not the login's text";
    }
    quint16 fechada = 0;
    {
        // This server ends with the block and leaves its port number behind, so nobody listens
        // there when the next send tries to connect.
        net::test::FakeSmtpServer aberta;
        fechada = aberta.port();
    }
    conta(fechada);
    const ResultadoDoEnvio r = envio().envia(fatura, {});
    // A server that can't be reached gives Parou, apart from the Falhou of a server that answered
    // and refused.
    EXPECT_EQ(r.situacao, ResultadoDoEnvio::Situacao::Parou) << r.mensagem.toStdString();
    EXPECT_EQ(avisos.size(), 3);
    EXPECT_EQ(enviadas(), (QStringList{QStringLiteral("001/001=NAO"), QStringLiteral("002/002=NAO"), QStringLiteral("003/003=NAO")}));
}

TEST_F(EnvioDeFaturaPorEmail, UmDacteQueNaoSaiFicaForaEAMensagemVai)
{
    net::test::FakeSmtpServer smtp;
    conta(smtp.port());
    billing::EnvioDeFaturaPorEmail e = envio();
    // An empty path stands for a PDF that could not be made; the other CT-e still gets its file.
    e.pdfDoDacte = [this](const billing::CteParaEnvio &c) { return c.numero == QLatin1String("00000701") ? QString() : dacte(c); };
    // a bill without authorised XML adds no file and no message
    fatura.ctes.append({QStringLiteral("01"), QStringLiteral("000000000703"), QStringLiteral("00000703"), QString(), QString()});
    const ResultadoDoEnvio r = e.envia(fatura, {});
    ASSERT_EQ(r.situacao, ResultadoDoEnvio::Situacao::Enviada) << r.mensagem.toStdString();
    EXPECT_EQ(avisos, QStringList{QString::fromUtf8("houve um problema na geração do arquivo PDF...")});
    QStringList nomes;
    // value(0) gives an empty session when nothing arrived, so the test fails on the names and
    // does not crash.
    for (const auto &a : anexosDe(smtp.sessions().value(0).data))
        nomes << a.first;
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("Fatura_%1.pdf").arg(fatura.fatura), QStringLiteral("CT-e_00000701.xml"),
                                  QStringLiteral("CT-e_00000702.xml"), QStringLiteral("CT-e_00000702.pdf")}));
    EXPECT_EQ(enviadas().value(0), QStringLiteral("001/001=SIM"));
}

// The boleto comes from the routine collection registers: a duplicata without nosso número is
// skipped with the message, a bearer without wallet sends the invoice, and without the routine
// boleto mode is the invoice.
TEST_F(EnvioDeFaturaPorEmail, OBoletoPeloGanchoRegistrado)
{
    net::test::FakeSmtpServer smtp;
    conta(smtp.port());
    billing::OpcoesDoEnvio o;
    o.boleto = true;
    // With the CT-e files off, the list of files holds one entry, the invoice or the boleto, and
    // shows which of the two was chosen.
    o.xml = o.pdf = false;
    fatura.boletos = {{QStringLiteral("001/001"), QStringLiteral("17"), QStringLiteral("12345678901"), true}};
    // The routine is registered outside the fixture, so this confirms that an earlier test left
    // none behind.
    ASSERT_FALSE(billing::temBoletoEmPdf());
    ResultadoDoEnvio r = envio().envia(fatura, o);
    ASSERT_EQ(r.situacao, ResultadoDoEnvio::Situacao::Enviada) << r.mensagem.toStdString();
    EXPECT_TRUE(r.arquivos.value(0).endsWith(QStringLiteral("Fatura_%1.pdf").arg(fatura.fatura))) << r.arquivos.join(u' ').toStdString();

    QStringList pedidos;
    // Writes down its five arguments and returns the path of a small file, whose name tells the
    // boleto from the invoice in the checks.
    billing::RegistraBoletoEmPdf([&](const QString &e, const QString &s, const QString &fat, const QString &ordem, const QString &carteira) {
        pedidos << e + u'/' + s + u'/' + fat + u'/' + ordem + u'/' + carteira;
        const QString arquivo = QDir(os::installSubFolder(QString::fromUtf8("CópiaDeFatura"))).filePath(QStringLiteral("Boleto.pdf"));
        QFile out(arquivo);
        out.open(QIODevice::WriteOnly);
        out.write("%PDF-1.4 BOLETO");
        return arquivo;
    });
    r = envio().envia(fatura, o);
    ASSERT_EQ(r.situacao, ResultadoDoEnvio::Situacao::Enviada) << r.mensagem.toStdString();
    // The slash inside the order 001/001 belongs to the value, so the five arguments read as six
    // pieces.
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("%1/%2/%3/001/001/17").arg(fatura.empresa, fatura.serieDaFatura, fatura.fatura)});
    ASSERT_EQ(r.arquivos.size(), 1);
    EXPECT_TRUE(r.arquivos[0].endsWith(QStringLiteral("Boleto.pdf")));

    // Without a wallet the routine's file is not used, and a PDF of another name goes out.
    fatura.boletos[0].carteira.clear();
    r = envio().envia(fatura, o);
    ASSERT_EQ(r.situacao, ResultadoDoEnvio::Situacao::Enviada);
    EXPECT_TRUE(r.arquivos.value(0).endsWith(QStringLiteral(".pdf")) && !r.arquivos.value(0).endsWith(QStringLiteral("Boleto.pdf")));

    // The missing number is tried with the wallet still empty, and it wins: the send is skipped
    // instead of falling back to the invoice.
    fatura.boletos[0].temNossoNumero = false;
    // Three sends have succeeded so far; the number of sessions is kept to compare after the
    // fourth.
    const int antes = smtp.sessions(3).size();
    r = envio().envia(fatura, o);
    EXPECT_EQ(r.situacao, ResultadoDoEnvio::Situacao::Pulada);
    // This is the first notice of the test, so the three sends before gave none.
    EXPECT_EQ(avisos.value(0), QString::fromUtf8("A Fatura nº %1 esta sem valor para o campo nosso número\rprovavelemnte ainda não foi "
                                                 "gerado remessa desta fatura, a mesma não será enviada!")
                                   .arg(fatura.fatura));
    EXPECT_EQ(smtp.sessions(antes).size(), antes) << "nothing sent";
}

} // namespace
