// One CT-e by e-mail on the server, on both engines: the e-mail screen's row with its parties'
// CT-e addresses, and the sending through the branch's account with its refusals.
#include "appserver/db/Database.h"
#include "cte/server/ConfiguracaoDoCTe.h"
#include "cte/server/EmailDoCTe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/net/tests/FakeSmtpServer.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"

#include <gtest/gtest.h>

using namespace cv;

namespace {

// Fixture for a server over a fresh test database, with one bill whose three parties each cover a
// different case, and a fake SMTP server that the branch row points to. The tests work as a client
// does, through the broker: one opens the e-mail provider for the bill, the other calls the
// sending method and then reads what the fake received. The member order matters, because the port
// and the database options must exist before SetUp uses them.
class EmailDoCTeNoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        auto p = [](const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; };
        db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        // The sender and the party responsible for the freight are registered here. The bill below
        // also names a recipient with no CLIENTE row of its own, so the provider has to return its
        // row even when a party cannot be found.
        db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial) VALUES ('11.111.111/0001-11', 'REMETENTE DO EMAIL LTDA')"));
        db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial) VALUES ('22.222.222/0001-22', 'TOMADOR DO EMAIL SA')"));
        // two CT-e addresses: the first by its text is the one shown, with its own contact's name
        db->exec(QStringLiteral("INSERT INTO CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Nome) VALUES "
                                "('11.111.111/0001-11', 'E-MAIL CTE', 'b@remetente.com.br', 'BRUNO'), "
                                "('11.111.111/0001-11', 'E-MAIL CTE', 'a@remetente.com.br', 'ANA'), "
                                "('11.111.111/0001-11', 'E-MAIL', '0@remetente.com.br', 'ZE')"));
        // DACTE holds the 44-digit key, and the name of the XML attachment is later expected to be
        // built from it. The bill is already at status 100 with a stored XML, so there is a
        // document to attach.
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, "
                                "SituacaoDaImpressaoDoCtrc, CodigoDoErroCte, DACTE, XML_CTe, VersaoManualCTe, FreteTotal) VALUES "
                                "('01', '000000000031', '01', '01', '02', 'UNI', '00000777', '11.111.111/0001-11', '33.333.333/0001-33', "
                                "'22.222.222/0001-22', 'FOB', 'DOCUMENTO IMPRESSO', '100', :K, '<cteProc>x</cteProc>', 'vm200', 80.5)"),
                 {p("K", QStringLiteral("35120511222333000181570010000007771000007770"))});
        // The port is read from the running fake, so this row cannot be written as a constant.
        // ExigeConexaoSegura is NAO because the test exchange with the fake is in plain text.
        db->exec(QStringLiteral("UPDATE FILIAL SET Smtp='127.0.0.1', Porta=:P, Usuario='envio', ExigeConexaoSegura='NAO', "
                                "EMail='cte@transportadora.com.br' WHERE Filial='01'"),
                 {p("P", int(smtp.port()))});
        // The third argument is the certificate's password and the fourth the mail account's. Only
        // the latter is given, and it is the one the SMTP session must present.
        cte::server::gravaSenhasDoCTe(*db, QStringLiteral("01"), QString(), QStringLiteral("senha-da-filial"));
    }
    // GoogleTest runs TearDown even when SetUp skipped the test, so both steps must work on an
    // empty handle and a null fixture. The connection is let go before the server it came from.
    void TearDown() override
    {
        db = {};
        f.reset();
    }
    // Arguments are positional: branch, control number, address list, subject, body, XML flag and
    // PDF bytes. A refusal does not come back in the returned value but is thrown as
    // data::RemoteError.
    QVariant envia(const QString &para, const QString &anexaXml, const QByteArray &pdf)
    {
        return f->broker(remote::identity::Operacional)
            .appServer()
            .call(QStringLiteral("EnviaCTePorEmail"), {QStringLiteral("01"), QStringLiteral("000000000031"), para,
                                                       QStringLiteral("Envio do CT-e 00000777"), QStringLiteral("linha 1\nlinha 2"),
                                                       anexaXml, QVariant(pdf)});
    }

    net::test::FakeSmtpServer smtp;
    test::BancoDoTeste banco{"cvcteemail_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

} // namespace

TEST_F(EmailDoCTeNoServidor, theRowCarriesThePartiesCTeAddressesAndTheTableWidths)
{
    data::ClientDataSet ds;
    ds.setRemoteServer(&f->broker(remote::identity::Operacional));
    ds.setProviderName(QLatin1String(cte::server::ProviderCTeEmail));
    ds.setParam(QStringLiteral("FilialLancamento"), QStringLiteral("01"));
    ds.setParam(QStringLiteral("Controle"), QStringLiteral("000000000031"));
    ds.open();
    // This has to be an ASSERT: the field reads below need a current row.
    ASSERT_EQ(ds.recordCount(), 1);
    auto texto = [&](const char *c) { return ds.fieldByName(QLatin1String(c))->asString().trimmed(); };
    EXPECT_EQ(texto("Conhecimento"), QStringLiteral("00000777"));
    EXPECT_EQ(texto("Remetente"), QStringLiteral("REMETENTE DO EMAIL LTDA"));
    // Of the three contacts, the one starting with "a" wins although "b" was inserted first. The
    // one starting with "0" would sort earlier still, but its type is plain E-MAIL. The name must
    // come from the same contact row as the address.
    EXPECT_EQ(texto("RemetenteEmail"), QStringLiteral("a@remetente.com.br"));
    EXPECT_EQ(texto("RemetenteNome"), QStringLiteral("ANA"));
    EXPECT_EQ(texto("Tomador"), QStringLiteral("TOMADOR DO EMAIL SA"));
    // A registered party without a contact shows its name and an empty address, while an
    // unregistered one, as the recipient below, has even its name empty.
    EXPECT_EQ(texto("TomadorEmail"), QString());
    EXPECT_EQ(texto("Destinatario"), QString());
    EXPECT_EQ(texto("XML_Cte"), QStringLiteral("<cteProc>x</cteProc>"));
    EXPECT_EQ(texto("CodigoDoErroCte"), QStringLiteral("100"));
    // These are the declared sizes, not the lengths of the values, so a field that is empty in
    // this row, such as ConsignatarioEmailNome, is checked too.
    const struct {
        const char *campo;
        int tamanho;
    } larguras[] = {{"FilialLancamento", 2}, {"Controle", 12}, {"Conhecimento", 12}, {"Remetente", 60}, {"DACTE", 50},
                    {"RemetenteEmail", 60}, {"ConsignatarioEmailNome", 60}, {"CodigoDoErroCte", 3}, {"VersaoManualCTe", 10}};
    for (const auto &l : larguras)
        EXPECT_EQ(ds.fieldByName(QLatin1String(l.campo))->def().size, l.tamanho) << l.campo;
    // Nothing of the branch's account travels with the row.
    for (int i = 0; i < ds.fieldCount(); ++i)
        EXPECT_FALSE(ds.field(i)->asString().contains(QStringLiteral("senha-da-filial")));
}

TEST_F(EmailDoCTeNoServidor, theServerSendsFromTheBranchWithItsSecretAndRefusesAnEmptyList)
{
    // The list is split at the semicolon and the blanks round each address are dropped, giving two
    // recipients in the order typed.
    EXPECT_TRUE(envia(QStringLiteral(" um@cliente.com.br ; dois@cliente.com.br "), QStringLiteral("SIM"), QByteArray("%PDF-1.4 teste")).toBool());
    const auto sessoes = smtp.sessions(1);
    ASSERT_EQ(sessoes.size(), 1);
    const net::test::SmtpSession &s = sessoes[0];
    EXPECT_EQ(s.recipients, (QStringList{QStringLiteral("um@cliente.com.br"), QStringLiteral("dois@cliente.com.br")}));
    EXPECT_EQ(s.mailFrom, QStringLiteral("cte@transportadora.com.br"));
    EXPECT_EQ(s.authUser, QStringLiteral("envio"));
    EXPECT_EQ(s.authPassword, QStringLiteral("senha-da-filial"));
    EXPECT_TRUE(s.data.contains("Organization: "));
    // PDF first, then the XML named by the key.
    const qsizetype pdf = s.data.indexOf("filename=\"CT-e_00000777.pdf\"");
    const qsizetype xml = s.data.indexOf("filename=\"35120511222333000181570010000007771000007770-cte.xml\"");
    // indexOf gives -1 for a missing name, so this line catches an absent PDF and the next one an
    // absent XML as well as a wrong order.
    EXPECT_GT(pdf, 0);
    EXPECT_GT(xml, pdf);

    // The second value is not empty as text, but once split and trimmed it holds no address, so it
    // must be refused like the first.
    for (const QString &para : {QString(), QStringLiteral(" ; ")}) {
        try {
            envia(para, QStringLiteral("SIM"), {});
            ADD_FAILURE() << "sent to nobody";
        } catch (const data::RemoteError &e) {
            EXPECT_EQ(e.code(), QStringLiteral("input"));
        }
    }
    // Asking for two sessions and still finding one shows that neither refused call reached the
    // mail server.
    EXPECT_EQ(smtp.sessions(2, 200).size(), 1);
}
