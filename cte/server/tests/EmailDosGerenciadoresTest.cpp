// The manager screens' message on the server, on both engines: who it goes to (the parties'
// first CT-e addresses, never the caller's text), from which account, and each refusal; the
// method itself only for a user holding the screen's menu row.
#include "appserver/db/Database.h"
#include "cte/server/EmailDosGerenciadores.h"
#include "cte/tests/ServidorNoBanco.h"
#include "freight/server/ContaDeEmail.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace cv;

namespace {

data::Param parametroDaMensagem(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// Fixture on top of ServidorNoBanco, which supplies the server and the connection. It stores five
// bills, each made to lead to one outcome, and the sender account of branch 01. Two tests call the
// message builder directly through monta, so nothing is sent and the recipients, account and text
// can be inspected. The third goes through the broker, because the access check belongs to the
// remote call and not to the builder.
class EmailDosGerenciadores : public cte::teste::ServidorNoBanco {
protected:
    EmailDosGerenciadores() : ServidorNoBanco("cvcteger_") {}
    void SetUp() override
    {
        ServidorNoBanco::SetUp();
        // A skip in the base SetUp just returns to this point, so without this check the inserts
        // below would run with no database behind db.
        if (IsSkipped())
            return;
        db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial) VALUES ('11.111.111/0001-11', 'REMETENTE'), "
                                "('22.222.222/0001-22', 'DESTINATARIO'), ('33.333.333/0001-33', 'SEM EMAIL')"));
        // The first client has two CT-e addresses, stored in reverse order, and a plain one that
        // sorts before both. The third has a contact of the invoicing type alone, so for this
        // message it counts as having no address.
        db->exec(QStringLiteral("INSERT INTO CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Nome) VALUES "
                                "('11.111.111/0001-11', 'E-MAIL CTE', 'b@remetente.com.br', 'B'), "
                                "('11.111.111/0001-11', 'E-MAIL CTE', 'a@remetente.com.br', 'A'), "
                                "('11.111.111/0001-11', 'E-MAIL', '0@remetente.com.br', 'Z'), "
                                "('22.222.222/0001-22', 'E-MAIL CTE', 'x@destinatario.com.br', 'X'), "
                                "('33.333.333/0001-33', 'E-MAIL FATURAMENTO', 'f@sememail.com.br', 'F')"));
        // controle, status, series, sender, recipient, taker
        conhecimento("000000000041", "100", "UNI", "11.111.111/0001-11", "22.222.222/0001-22", "11.111.111/0001-11");
        // Here the taker is the recipient, while in bill 41 it is the sender. Together the two
        // bills check that a repeated party is dropped whichever role it shares.
        conhecimento("000000000042", "101", "UNI", "11.111.111/0001-11", "22.222.222/0001-22", "22.222.222/0001-22");
        conhecimento("000000000043", "000", "UNI", "11.111.111/0001-11", "22.222.222/0001-22", "22.222.222/0001-22");
        // The status is 100, as in the accepted bill 41, so the series is what causes the refusal.
        conhecimento("000000000044", "100", "MINUTA", "11.111.111/0001-11", "22.222.222/0001-22", "22.222.222/0001-22");
        // One client fills the three roles, and it has no CT-e address, so the list of recipients
        // ends up empty.
        conhecimento("000000000045", "100", "UNI", "33.333.333/0001-33", "33.333.333/0001-33", "33.333.333/0001-33");
        freight::server::ContaDeEmail conta;
        conta.EmailDeEnvio = QStringLiteral("xml@transportes.com.br");
        conta.Nome = QStringLiteral("TRANSPORTES");
        conta.ServidorSmtp = QStringLiteral("smtp.transportes.com.br");
        conta.Porta = 587;
        conta.Usuario = QStringLiteral("xml");
        conta.Senha = QStringLiteral("senha-guardada");
        conta.ExigeConexaoSegura = QStringLiteral("SIM");
        // The account is filed under the branch and this information type. The refusal test
        // deletes the row by the same pair to get a branch without an account.
        freight::server::gravaContaDeEmail(*db, QStringLiteral("01"), QLatin1String(cte::server::TipoDeInformacaoDosGerenciadores), conta);
    }
    // The bill's number is the last eight characters of its control number: 000000000041 gives
    // 00000041, which is what the subject must show.
    void conhecimento(const char *controle, const char *status, const char *serie, const char *rem, const char *des, const char *tom)
    {
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, "
                                "SituacaoDaImpressaoDoCtrc, CodigoDoErroCte, DataDeEmissao) VALUES ('01', :C, '01', '01', '02', :Serie, "
                                ":N, :R, :D, :T, 'CIF', 'DOCUMENTO IMPRESSO', :S, :E)"),
                 {parametroDaMensagem("C", QLatin1String(controle)), parametroDaMensagem("Serie", QLatin1String(serie)),
                  parametroDaMensagem("N", QLatin1String(controle).right(8)), parametroDaMensagem("R", QLatin1String(rem)),
                  parametroDaMensagem("D", QLatin1String(des)), parametroDaMensagem("T", QLatin1String(tom)),
                  parametroDaMensagem("S", QLatin1String(status)),
                  data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 3, 10), QTime(9, 0)), data::FieldType::DateTime}});
    }
    static QList<net::MailAttachment> umAnexo()
    {
        net::MailAttachment a;
        a.fileName = QStringLiteral("chave-cte.xml");
        a.content = "<cteProc/>";
        return {a};
    }
    // The moment passed in is fixed and falls six days after the issue date written by
    // conhecimento, so the text of the message cannot pass with one date in place of the other.
    cte::server::EnvioDoCTe monta(const char *controle, const QList<net::MailAttachment> &anexos = umAnexo())
    {
        return cte::server::montaEmailDosGerenciadores(*db, QStringLiteral("01"), QStringLiteral("01"), QLatin1String(controle), anexos,
                                                       QDateTime(QDate(2026, 3, 16), QTime(10, 0)));
    }

};

} // namespace

// The sender's first CT-e address by its text, the recipient's, the taker's only once; the
// account's address, name, server, port, user, password and TLS; a cancelled CT-e says so.
TEST_F(EmailDosGerenciadores, theMessageGoesToTheFirstCTeAddressOfEachPartyFromTheAccount)
{
    const cte::server::EnvioDoCTe autorizado = monta("000000000041");
    // Three roles but two addresses: the sender is also the taker of this bill and appears once,
    // in its first place.
    EXPECT_EQ(autorizado.mensagem.to, (QStringList{"a@remetente.com.br", "x@destinatario.com.br"}));
    EXPECT_EQ(autorizado.mensagem.fromAddress, "xml@transportes.com.br");
    EXPECT_EQ(autorizado.mensagem.fromName, "TRANSPORTES");
    EXPECT_EQ(autorizado.conta.host, "smtp.transportes.com.br");
    EXPECT_EQ(autorizado.conta.port, 587);
    EXPECT_EQ(autorizado.conta.user, "xml");
    EXPECT_EQ(autorizado.conta.password, "senha-guardada");
    // The stored text SIM has to arrive as the boolean the mail client uses.
    EXPECT_TRUE(autorizado.conta.tls);
    EXPECT_EQ(autorizado.mensagem.subject, "XML e PDF do CT-e 00000041");
    ASSERT_EQ(autorizado.mensagem.attachments.size(), 1);
    // One line for an authorised bill, against two for the cancelled one below. The date expected
    // in it is the bill's issue date, not the day of sending.
    EXPECT_EQ(autorizado.mensagem.bodyLines.size(), 1);
    EXPECT_TRUE(autorizado.mensagem.bodyLines.first().contains(QStringLiteral("10/03/2026")));

    const cte::server::EnvioDoCTe cancelado = monta("000000000042");
    EXPECT_EQ(cancelado.mensagem.to, (QStringList{"a@remetente.com.br", "x@destinatario.com.br"}));
    EXPECT_EQ(cancelado.mensagem.bodyLines.size(), 2);
}

// Each refusal with its code: nothing is built for a bill that does not exist, one of another
// status or series, no file, parties without a CT-e address, or a branch without the account.
TEST_F(EmailDosGerenciadores, eachRefusalHasItsCode)
{
    // The cases without a file and without an account use bill 41, which the test above builds
    // successfully, so the condition changed here is what brings the refusal.
    const struct {
        const char *caso, *controle;
        bool semAnexo, semConta;
        const char *codigo;
    } casos[] = {
        {"no such bill", "000000000099", false, false, "not-found"},
        {"awaiting sending", "000000000043", false, false, "denied"},
        {"a minuta", "000000000044", false, false, "denied"},
        {"no file", "000000000041", true, false, "input"},
        {"parties with no CT-e address", "000000000045", false, false, "input"},
        {"no sender account", "000000000041", false, true, "not-found"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // The deletion is not undone, so this case has to stay last: a later one would run without
        // the account as well.
        if (c.semConta)
            db->exec(QStringLiteral("DELETE FROM TipoDeInformacao WHERE Filial='01' AND TipoDeInformacao=:T"),
                     {parametroDaMensagem("T", QLatin1String(cte::server::TipoDeInformacaoDosGerenciadores))});
        try {
            // Reaching the next line means nothing was thrown. An exception of another type is not
            // caught here and fails the test by itself.
            monta(c.controle, c.semAnexo ? QList<net::MailAttachment>{} : umAnexo());
            ADD_FAILURE() << "built";
        } catch (const data::RemoteError &e) {
            // Codes are compared rather than texts, and the message is printed only to help when
            // the code differs.
            EXPECT_EQ(e.code(), QLatin1String(c.codigo)) << e.message().toStdString();
        }
    }
}

// The method answers only a user whose profile holds the screen's menu row.
TEST_F(EmailDosGerenciadores, theMethodNeedsTheScreensMenuRow)
{
    // The null third argument stands in the place of the attachments, so even a permitted call
    // cannot get as far as sending.
    auto chama = [&] {
        return f->broker(remote::identity::Operacional)
            .appServer()
            .call(QStringLiteral("EnviaXMLePDFDoCTe"), {QStringLiteral("01"), QStringLiteral("000000000041"), QVariant()});
    };
    try {
        chama();
        ADD_FAILURE() << "called without the menu row";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.code(), "denied") << e.message().toStdString();
    }
    // The row is copied from Menu so that its ids match the real menu entry. If Menu had no row
    // for this form, the SELECT would insert nothing and the second call would still be denied.
    db->exec(QStringLiteral("INSERT INTO PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, Form) "
                            "SELECT '01', '0001', M.Id, M.Parent, M.DescricaoDoMenu, M.NomeDoModulo, M.Form FROM Menu M "
                            "WHERE M.Form='Form_GerenciadorXMLePDF'"));
    // with the row the call reaches the method, which refuses the missing files itself
    try {
        // The same running server answers both calls, so the new row counts without a restart. The
        // change of code from "denied" to "input" is the proof that the access check was passed.
        chama();
        ADD_FAILURE() << "sent without files";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.code(), "input") << e.message().toStdString();
    }
}
