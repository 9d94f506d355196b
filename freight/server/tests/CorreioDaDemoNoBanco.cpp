// The demo's mailboxes pointed at the installation's mail sink, on each back end: only those on
// this machine that log in to nothing, and only on the demo's database.
#include "appserver/db/Schema.h"
#include "appserver/db/tests/DbFixture.h"
#include "freight/server/ContaDeEmail.h"
#include "freight/server/CorreioDaDemo.h"

#include <gtest/gtest.h>

using namespace cv;
using cv::db::test::DbTest;

namespace {

// Each test writes accounts of branch "01" through the server's own functions and reads the ports
// back, next to the port kept in the branch's row.
class CorreioDaDemoNoBanco : public DbTest {
protected:
    // All accounts share sender and security setting, so only server, port and login can decide
    // whether one moves.
    void conta(const char *tipo, const char *servidor, int porta, const char *usuario, const char *senha = "")
    {
        freight::server::ContaDeEmail c;
        c.EmailDeEnvio = QStringLiteral("envio@demonstracao.com.br");
        c.ServidorSmtp = QString::fromLatin1(servidor);
        c.Porta = porta;
        c.Usuario = QString::fromLatin1(usuario);
        c.Senha = QString::fromLatin1(senha);
        c.ExigeConexaoSegura = QStringLiteral("NAO");
        freight::server::gravaContaDeEmail(*conn, QStringLiteral("01"), QString::fromLatin1(tipo), c);
    }
    // The result is dereferenced unchecked: store the account with `conta` first.
    int porta(const char *tipo)
    {
        return freight::server::leContaDeEmail(*conn, QStringLiteral("01"), QString::fromLatin1(tipo))->Porta;
    }
    int portaDaFilial() { return conn->scalar(QStringLiteral("Select Porta from FILIAL where Filial='01'")).toInt(); }
};

TEST_F(CorreioDaDemoNoBanco, onlyTheDemosLocalMailboxesWithoutALoginMove)
{
    // A branch row that would qualify: local server and no user. Only the database not being the
    // demo's holds it back.
    conn->exec(QStringLiteral("Update FILIAL set Smtp='127.0.0.1', Porta=25, Usuario=Null where Filial='01'"));
    conta("FATURAMENTO", "127.0.0.1", 25, "");
    EXPECT_EQ(freight::server::apontaCorreioDaDemo(*conn, 2112), 0) << "not the demo's database";
    EXPECT_EQ(porta("FATURAMENTO"), 25);

    db::seedDemo(*conn);
    // Set again after seeding, so the branch row qualifies whatever the seed wrote.
    conn->exec(QStringLiteral("Update FILIAL set Smtp='127.0.0.1', Porta=25, Usuario=Null where Filial='01'"));
    // The blanks around the name are deliberate: this mailbox must still count as local.
    conta("CTE", " localhost ", 25, "");
    conta("REAL", "smtp.exemplo.com.br", 25, "");
    conta("LOCAL COM LOGIN", "127.0.0.1", 25, "conta", "s3nh@");
    // The three are the branch's row, FATURAMENTO and CTE.
    EXPECT_EQ(freight::server::apontaCorreioDaDemo(*conn, 2112), 3);
    EXPECT_EQ(portaDaFilial(), 2112);
    EXPECT_EQ(porta("FATURAMENTO"), 2112);
    EXPECT_EQ(porta("CTE"), 2112);
    EXPECT_EQ(porta("REAL"), 25);
    EXPECT_EQ(porta("LOCAL COM LOGIN"), 25);
    // The skipped account keeps its password as well as its port.
    EXPECT_EQ(freight::server::leContaDeEmail(*conn, QStringLiteral("01"), QStringLiteral("LOCAL COM LOGIN"))->Senha, "s3nh@");
    // a restart on the same port changes nothing; another port moves them again
    EXPECT_EQ(freight::server::apontaCorreioDaDemo(*conn, 2112), 0);
    EXPECT_EQ(freight::server::apontaCorreioDaDemo(*conn, 2212), 3);
    EXPECT_EQ(porta("CTE"), 2212);
    // Port 0 moves nothing, so CTE stays at 2212.
    EXPECT_EQ(freight::server::apontaCorreioDaDemo(*conn, 0), 0);
    EXPECT_EQ(porta("CTE"), 2212);
}

} // namespace
