// The shipment notice over the wire on the demo database: one message per store with a mailbox
// to a loopback mail server, the summary, what the load records; a mail server that refuses the
// connection reported as failures, nothing recorded.
#include "appserver/db/Database.h"
#include "freight/server/ContaDeEmail.h"
#include "platform/net/tests/FakeSmtpServer.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QTcpServer>
#include <gtest/gtest.h>

using namespace cv;

namespace {

void contaNaPorta(db::Connection &c, int porta)
{
    auto conta = freight::server::leContaDeEmail(c, QStringLiteral("01"), QStringLiteral("AVISO DE EMBARQUE"));
    ASSERT_TRUE(conta.has_value());
    conta->Porta = porta;
    freight::server::gravaContaDeEmail(c, QStringLiteral("01"), QStringLiteral("AVISO DE EMBARQUE"), *conta);
}

// A load of the demo branch with an item for each of the campaign's stores and one for a store
// without mailbox.
void cargaDasLojas(db::Connection &c)
{
    c.exec(QStringLiteral("Insert into Carga (FilialLancamento, NumeroDaCarga, Situacao, Tipo, PlacaDoVeiculo) values ('01', "
                          "'000000000777', 'CARGA GERADA', 'ZERVO', 'BRA2E19')"));
    // the third store has no mailbox, whatever contacts other demos give that client
    c.exec(QStringLiteral("Delete from CLIENTECONTATO where Cnpj='33.445.566/0001-86' and TipoDeContato='E-MAIL'"));
    struct Item { const char *numero, *loja; };
    for (const Item &i : {Item{"7301", "73.444.555/0001-04"}, Item{"7302", "73.444.555/0002-87"}, Item{"7303", "33.445.566/0001-86"}})
        c.exec(QStringLiteral("Insert into CargaItem (FilialLancamento, NumeroDaCarga, TipoDeDocumento, Filial, Controle, Numero, Serie, "
                              "CnpjDestinatario) values ('01', '000000000777', 'NF/CNH', '01', :N, :N, '1', :L)"),
               {data::Param{QStringLiteral("N"), QLatin1String(i.numero)}, data::Param{QStringLiteral("L"), QLatin1String(i.loja)}});
}

} // namespace

TEST(AvisoDeEmbarquePeloFio, umaMensagemPorLojaComEmailEOResumo)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvaviso_"};
    test::ServerFixture f(banco.opcoes);
    f.setClock(QDateTime(QDate(2026, 12, 18), QTime(9, 15)));
    db::ConnectionHandle c = f.connection();
    net::test::FakeSmtpServer smtp;
    contaNaPorta(*c, smtp.port());
    cargaDasLojas(*c);
    remote::ConnectionBroker &b = f.broker(remote::identity::Promocional);

    // the login a workstation sends is not the sender
    const QString resumo =
        b.appServer().call(QStringLiteral("AvisoEmbarque_Email"), {QStringLiteral("01"), QStringLiteral("000000000777"), QStringLiteral("OUTRO")}).toString();
    EXPECT_EQ(resumo, QString::fromUtf8("2 loja(s) avisada(s), 1 sem e-mail cadastrado, 0 falha(s)"));
    const auto sessoes = smtp.sessions(2);
    ASSERT_EQ(sessoes.size(), 2);
    QStringList para;
    for (const auto &s : sessoes) {
        para += s.recipients;
        EXPECT_EQ(s.mailFrom, QStringLiteral("expedicao@demonstracao.com.br"));
        EXPECT_TRUE(s.data.contains("000000000777")) << s.data.left(2000).toStdString();
    }
    para.sort();
    EXPECT_EQ(para, QStringList({"loja0001@magazine-demonstracao.com.br", "loja0002@magazine-demonstracao.com.br"}));
    const auto corpo = [](const QByteArray &m) { return QByteArray::fromBase64(m.mid(m.indexOf("\r\n\r\n") + 4)); };
    const QByteArray corpos = corpo(sessoes[0].data) + corpo(sessoes[1].data);
    EXPECT_TRUE(corpos.contains("Nota Fiscal 7301/1")) << corpos.toStdString();
    EXPECT_TRUE(corpos.contains("Prezado(a) LOJA SE,")) << corpos.toStdString();
    EXPECT_EQ(c->scalar(QStringLiteral("Select AvisoDeEmbarque from Carga where NumeroDaCarga='000000000777'")).toString().trimmed(),
              QStringLiteral("ENVIADO 18/12/2026 09:15 - 2 LOJA(S)"));

    // another branch's load is refused
    EXPECT_THROW(b.appServer().call(QStringLiteral("AvisoEmbarque_Email"), {QStringLiteral("02"), QStringLiteral("000000000777"), QString()}),
                 data::RemoteError);
}

TEST(AvisoDeEmbarquePeloFio, servidorDeEmailRecusandoEhFalhaSemRegistro)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvaviso2_"};
    test::ServerFixture f(banco.opcoes);
    db::ConnectionHandle c = f.connection();
    // a port nobody listens on
    int porta = 0;
    {
        QTcpServer livre;
        ASSERT_TRUE(livre.listen(QHostAddress::LocalHost));
        porta = livre.serverPort();
    }
    contaNaPorta(*c, porta);
    cargaDasLojas(*c);
    remote::ConnectionBroker &b = f.broker(remote::identity::Promocional);
    const QString resumo =
        b.appServer().call(QStringLiteral("AvisoEmbarque_Email"), {QStringLiteral("01"), QStringLiteral("000000000777"), QString()}).toString();
    EXPECT_TRUE(resumo.startsWith(QString::fromUtf8("0 loja(s) avisada(s), 1 sem e-mail cadastrado, 2 falha(s): "))) << resumo.toStdString();
    EXPECT_TRUE(c->scalar(QStringLiteral("Select AvisoDeEmbarque from Carga where NumeroDaCarga='000000000777'")).isNull());
}
