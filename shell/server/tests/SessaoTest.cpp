/*
 * Tests CarregaSessao, which reads the branch, its company and the user through a broker and fills
 * a TConfig with them. Each test first prepares the tables or the connection and then loads. Rows
 * that are not found leave their fields empty and the load still succeeds; a failed access makes
 * it return false, show one message and ask for the program's end.
 */
#include "appserver/db/Database.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/Sessao.h"
#include "tests/support/ServerFixture.h"

#include <gtest/gtest.h>

using namespace cv;
using shell::TConfig;

namespace {
// Works on the fixture's own database connection and not through the client, so it can change
// tables freely; it has to run before the load that should see the change.
void executa(test::ServerFixture &f, const char *sql)
{
    auto c = f.connection();
    c->exec(QString::fromUtf8(sql));
}
} // namespace

TEST(CarregaSessao, copiesBranchCompanyAndUserByPosition)
{
    test::ServerFixture f;
    // Values are chosen to be recognisable one by one, since a shift by one position in the copied
    // columns would put them in the wrong fields. The padded 'vm200 ' checks the trimming.
    executa(f, "Update FILIAL set VersaoManualCTe='vm200 ', ForcarCheckList='SIM', Porta=587, Smtp='smtp.x', "
               "QuantidadeDeRE=7, EnvioRemotoMDFe='SIM' where Filial='02'");
    executa(f, "Update EMPRESA set AceitaIEErrada='sim', DiasDeTolerancia=2.5 where Empresa='01'");
    ui::RecordingMessageSink sink;
    TConfig c;
    // The password goes in as typed; the load is expected to replace it, which the last two checks
    // verify.
    c.Senha = QStringLiteral("MARIA");
    ASSERT_TRUE(shell::CarregaSessao(QStringLiteral("MARIA"), QStringLiteral("02"), f.broker(), c));
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_EQ(c.Filial, QStringLiteral("02"));
    EXPECT_EQ(c.Sigla.trimmed(), QStringLiteral("CPS"));
    EXPECT_EQ(c.Cidade.trimmed(), QStringLiteral("CAMPINAS"));
    EXPECT_EQ(c.CnpjFilial, QStringLiteral("11.222.333/0002-62"));
    EXPECT_EQ(c.QuantidadeDeRE, 7);
    EXPECT_EQ(c.PortaSmtp, 587);
    EXPECT_EQ(c.Smtp, QStringLiteral("smtp.x"));
    EXPECT_EQ(c.EnvioRemotoMDFe, QStringLiteral("SIM"));
    EXPECT_DOUBLE_EQ(c.DiasDeTolerancia, 2.5);
    EXPECT_EQ(c.DataManualCTe.date(), QDate(2014, 3, 26));   // "vm200 " trimmed
    // Fields ending in Sim hold the result of the comparison, while the text is kept beside them:
    // 'sim' stays readable in AceitaIEErrada, but its flag is false.
    EXPECT_TRUE(c.ForcarCheckListSim);
    EXPECT_EQ(c.AceitaIEErrada, QStringLiteral("sim"));
    EXPECT_FALSE(c.AceitaIEErradaSim);                        // compared exactly with "SIM"
    EXPECT_EQ(c.Nivel, QStringLiteral("3"));
    EXPECT_EQ(c.UserId, QStringLiteral("0004"));
    EXPECT_EQ(c.Login, QStringLiteral("MARIA"));
    EXPECT_FALSE(c.CnpjDaMatriz.isEmpty());
    // The installation is identified by the head office even though the branch loaded is 02, which
    // has a CNPJ of its own.
    EXPECT_EQ(c.CnpjDaInstalacao, c.CnpjDaMatriz);
    EXPECT_EQ(c.Interceptador, QStringLiteral("intrcpt.DataCompressor"));
    // The credential of the login exchange, never the plain password.
    EXPECT_NE(c.Senha, QStringLiteral("MARIA"));
    EXPECT_FALSE(c.Senha.isEmpty());
}

TEST(CarregaSessao, aBranchWithoutItsCompanyLeavesBranchFieldsEmptyAndGoesOn)
{
    test::ServerFixture f;
    // Points the branch at a company that has no row, so branch and company cannot be read
    // together.
    executa(f, "Update FILIAL set Empresa='77' where Filial='02'");
    ui::RecordingMessageSink sink;
    TConfig c;
    // A leftover from an earlier load: the field must be emptied by this one, not just left alone.
    c.Sigla = QStringLiteral("OLD");
    ASSERT_TRUE(shell::CarregaSessao(QStringLiteral("UMLOGINMUITOLONGO"), QStringLiteral("02"), f.broker(), c));
    EXPECT_TRUE(c.Sigla.isEmpty());
    EXPECT_TRUE(c.Filial.isEmpty());
    EXPECT_TRUE(c.UserId.isEmpty());                          // no such user: empty values
    EXPECT_EQ(c.Login, QStringLiteral("UMLOGINMUITOLON"));    // cut to 15
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST(CarregaSessao, aFailureSaysSoAndRequestsTermination)
{
    test::ServerFixture f;
    remote::ConnectionBroker &b = f.broker();
    // The broker's socket is turned from the in-process server to a TCP address where it cannot
    // connect. It is closed first, so that the load has to connect again with the new settings.
    b.connection()->close();
    b.connection()->setHost(QStringLiteral("127.0.0.1"));
    b.connection()->setPort(1);   // nothing listens there
    b.connection()->setInProcessServer(nullptr);
    ui::RecordingMessageSink sink;
    // The request is kept for the whole process; cleared here, it can only have been set by this
    // failure.
    shell::LimpaTerminoSolicitado();
    TConfig c;
    EXPECT_FALSE(shell::CarregaSessao(QStringLiteral("MASTER"), QStringLiteral("01"), b, c));
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_TRUE(sink.messages[0].text.startsWith(
        QStringLiteral("Houve um problema no acesso aos dados\rO Sistema será encerrado...Msg do sistema:")));
    EXPECT_TRUE(shell::TerminoSolicitado());
}
