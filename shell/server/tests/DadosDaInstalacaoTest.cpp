// The installation's data on the in-process server, over SQLite and PostgreSQL: its register
// stores for MASTER and ADMINISTRADOR only, client SQL only reads the table, and a value an older
// installation kept in a file is copied once and then read from the table by every workstation.

#include "shell/DadoDaInstalacao.h"
#include "shell/DadosDaInstalacao.h"
#include "shell/server/ServidorInstalacao.h"

#include "appserver/db/DadoDaInstalacao.h"
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace cv::shell {
namespace {

// Creates the parent folders first, so a nested path works in an empty home. The file is closed
// when f leaves scope, which puts the whole text on disk before the server or a copy reads it. A
// failed ASSERT ends only this helper: the test is marked failed but its caller goes on.
void escreve(const QString &caminho, const QByteArray &texto)
{
    QDir().mkpath(QFileInfo(caminho).path());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
}

// Reads on a database connection of the server side, so it shows what the table holds and not what
// the client keeps for its session.
QString valor(db::ConnectionHandle &c, const char *chave) { return db::dadoDaInstalacao(*c, QLatin1String(chave)); }

TEST(DadosDaInstalacao, oRegistroGravaSoParaMasterEAdministrador)
{
    CV_REQUIRE_ENGINE();
    struct Caso {
        const char *login, *nivel, *filial;
        bool grava;
    };
    const Caso casos[] = {{"MASTER", "9", "01", true}, {"ADMINISTRADOR", "9", "01", true},
                          {"JOAO", "1", "01", false}, {"MARIA", "3", "02", false}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.login);
        // The user must be in the options before the fixture is constructed from them. Setting up
        // database and server again for each login also keeps an accepted case apart from a
        // refused one.
        test::BancoDoTeste banco{"dadoinst"};
        banco.opcoes.user = {QLatin1String(caso.login), QLatin1String(caso.nivel), QLatin1String(caso.filial)};
        test::ServerFixture f(banco.opcoes);
        // It is not handed to the screen: being alive while confirmar runs is enough for the
        // screen's messages to land here.
        ui::RecordingMessageSink mensagens;
        TForm_DadosDaInstalacao tela(&f.broker(remote::identity::Acesso));
        tela.abre();
        ASSERT_TRUE(tela.ClientDataSet_DadoDaInstalacao->active());
        tela.novo();
        tela.ClientDataSet_DadoDaInstalacao->fieldByName(QStringLiteral("Chave"))->setValue(QLatin1String(chave::RazaoSocialDaFilial02NoRecibo));
        tela.ClientDataSet_DadoDaInstalacao->fieldByName(QStringLiteral("Valor"))->setValue(QStringLiteral("Vrk Promocoes Ltda"));
        tela.confirmar();
        auto c = f.connection();
        // For a refused login the key must still be without a value, so the check compares with an
        // empty string; a message on the screen alone would not show that nothing was stored.
        EXPECT_EQ(valor(c, chave::RazaoSocialDaFilial02NoRecibo), caso.grava ? QStringLiteral("Vrk Promocoes Ltda") : QString());
        if (caso.grava) {
            EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'|').toStdString();
        } else {
            ASSERT_FALSE(mensagens.texts().isEmpty());
            // Only a fragment is matched, so the text around it may change without breaking the
            // test.
            EXPECT_TRUE(mensagens.texts().join(u'|').contains(QStringLiteral("Somente os usuários MASTER e ADMINISTRADOR")))
                << mensagens.texts().join(u'|').toStdString();
        }
    }
}

TEST(DadosDaInstalacao, oSqlDoClienteSoLeATabela)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"dadoinst"};
    test::ServerFixture f(banco.opcoes);
    auto c = f.connection();
    const QString daDemo = valor(c, chave::RaizesDoCnpjDoGrupo);
    // Without a value to begin with, the comparison at the end of the test would also hold for a
    // row that was missing all along.
    ASSERT_FALSE(daDemo.isEmpty()) << "the demo's roots";
    remote::ConnectionBroker &acesso = f.broker(remote::identity::Acesso);
    const QString geral = QStringLiteral("DataSetProvider_Geral");
    // even MASTER, whose register may store, writes nothing through client SQL
    for (const char *sql : {"Update DadoDaInstalacao set Valor='99.999.999'", "Delete from DadoDaInstalacao",
                            "Insert into DadoDaInstalacao (Chave, Valor) values ('Outra.Chave', 'X')"}) {
        SCOPED_TRACE(sql);
        // The statements go in through open, the same call a Select uses, so the refusal has to
        // come from what the SQL does and not from the way it is sent.
        EXPECT_THROW(acesso.open(data::OpenRequest{geral, QString::fromLatin1(sql), {}}), data::RemoteError);
    }
    // The second way to write: no SQL text from the client, but an edited row sent back through
    // the provider. Opening and locating must work, since reading is allowed.
    data::ClientDataSet ds;
    ds.setRemoteServer(&acesso);
    ds.setProviderName(geral);
    ds.setCommandText(QStringLiteral("Select Chave, Valor from DadoDaInstalacao"));
    ds.open();
    ASSERT_TRUE(ds.locate(QStringLiteral("Chave"), QLatin1String(chave::RaizesDoCnpjDoGrupo)));
    ds.edit();
    ds.fieldByName(QStringLiteral("Valor"))->setValue(QStringLiteral("99.999.999"));
    // post changes only the client's copy of the row; the server first hears of it in
    // applyUpdates.
    ds.post();
    // A refusal may come back as a count of rows in error or as an exception, and either one is
    // accepted here.
    bool recusado = false;
    try {
        recusado = ds.applyUpdates(0) > 0;
    } catch (const data::RemoteError &) {
        recusado = true;
    }
    EXPECT_TRUE(recusado);
    // The table itself is checked after the refusals: the old value is intact and the inserted key
    // left no row.
    EXPECT_EQ(valor(c, chave::RaizesDoCnpjDoGrupo), daDemo);
    EXPECT_EQ(c->scalar(QStringLiteral("Select count(*) from DadoDaInstalacao where Chave='Outra.Chave'")).toInt(), 0);
}

// A server started where the old Host.Ini still names the legal name copies it once; a key that
// holds a value (the demo's roots) keeps it; two workstations whose Host.Ini files say otherwise
// both read the table's.
TEST(DadosDaInstalacao, oValorDoHostIniAntigoECopiadoUmaVezELidoDaTabelaPorTodas)
{
    CV_REQUIRE_ENGINE();
    // The home and its old files have to exist before the fixture is built, because the copy takes
    // place while the server starts.
    test::TemporaryHome servidor;
    // The first value is written with a space on each side and is expected without them in the
    // table, so the copy trims it.
    escreve(QDir(servidor.path()).filePath(QStringLiteral("Host.Ini")),
            "[Host]\r\nServidor=127.0.0.1\r\n[RelacaoDeEntrega]\r\nRazaoSocialDaFilial02= VRK PROMOCOES LTDA \r\n"
            "[RPA]\r\nRazaoSocialDaFilial02=VRK RPA LTDA\r\n");
    // Both keys already have a longer list in the table. The file offers one root for
    // RaizesDaFatura while the table holds three, and the three must survive the start.
    escreve(QDir(servidor.path()).filePath(QStringLiteral("Divergencias/DivergenciaDeFrete.ini")),
            "[Grupo]\r\nRaizesDoCnpj=33.445.566;61.234.567\r\nRaizesDaFatura=33.445.566\r\n");
    escreve(QDir(servidor.path()).filePath(QStringLiteral("ContaCorrente.ini")), "[Extrato]\r\nRazaoSocialFilial02=VRK LOGISTICA\r\n");
    QStringList registro;
    // A Qt message handler is a plain function pointer, so the lambda cannot capture anything; it
    // reaches the local list through this static pointer.
    static QStringList *saida = nullptr;
    saida = &registro;
    const QtMessageHandler anterior = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        if (m.startsWith(QLatin1String("DadoDaInstalacao")))
            saida->append(m);
    });
    test::BancoDoTeste banco{"dadoinst"};
    test::ServerFixture f(banco.opcoes);
    // Put back as soon as the server is up: the list then holds only what the start logged, and
    // the handler cannot write to it after the test has ended.
    qInstallMessageHandler(anterior);
    auto c = f.connection();
    const struct {
        const char *chave, *esperado;
        // Tells a copied key, which must be logged exactly once, from a key that kept its value,
        // which must not be logged at all.
        bool copiado;
    } copiados[] = {{chave::RazaoSocialDaFilial02NaRelacao, "VRK PROMOCOES LTDA", true},
                    {chave::RazaoSocialDaFilial02NoRecibo, "VRK RPA LTDA", true},
                    {chave::RaizesDoCnpjDoGrupo, "33.445.566;61.234.567;47.318.295;52.468.913", false},
                    {chave::RaizesDaFaturaDoGrupo, "33.445.566;47.318.295;52.468.913", false},
                    {chave::RazaoSocialDaFilial02NoExtrato, "VRK LOGISTICA", true}};
    for (const auto &k : copiados) {
        EXPECT_EQ(valor(c, k.chave), QLatin1String(k.esperado)) << k.chave;
        EXPECT_EQ(registro.filter(QLatin1String(k.chave)).size(), k.copiado ? 1 : 0) << k.chave << " " << registro.join(u'|').toStdString();
    }
    // a key emptied is copied again from the file that still holds it, and only that one
    c->exec(QStringLiteral("Delete from DadoDaInstalacao where Chave=:C"),
            {data::Param{QStringLiteral("C"), QLatin1String(chave::RaizesDaFaturaDoGrupo)}});
    // With the row gone the key counts as missing, so the single root in the file is taken now
    // although it was ignored at the start. The other keys still hold values and are not in the
    // returned list.
    EXPECT_EQ(server::copiaDadosAntigosDaInstalacao(*c, servidor.path()), QStringList{QLatin1String(chave::RaizesDaFaturaDoGrupo)});
    EXPECT_EQ(valor(c, chave::RaizesDaFaturaDoGrupo), QStringLiteral("33.445.566"));
    // once: the register's change stays, whatever the old file still says at the next start
    c->exec(QStringLiteral("Update DadoDaInstalacao set Valor='VRK NOVA RAZAO LTDA' where Chave=:C"),
            {data::Param{QStringLiteral("C"), QLatin1String(chave::RazaoSocialDaFilial02NaRelacao)}});
    // Host.Ini still has the former name, but a key with a value is skipped, so the list of copied
    // keys is empty and the change made in the table stays.
    EXPECT_TRUE(server::copiaDadosAntigosDaInstalacao(*c, servidor.path()).isEmpty());
    EXPECT_EQ(valor(c, chave::RazaoSocialDaFilial02NaRelacao), QStringLiteral("VRK NOVA RAZAO LTDA"));

    // Each station has a name of its own in Host.Ini, and neither may show up: both must read the
    // table's.
    for (const char *propria : {"VRK DA ESTACAO UM", "VRK DA ESTACAO DOIS"}) {
        SCOPED_TRACE(propria);
        test::TemporaryHome estacao;
        escreve(QDir(estacao.path()).filePath(QStringLiteral("Host.Ini")),
                QByteArray("[Host]\r\nServidor=10.0.0.9\r\n[RelacaoDeEntrega]\r\nRazaoSocialDaFilial02=") + propria + "\r\n");
        dmConexao().ConnectionBroker_Acesso->setConnection(&f.socket(remote::identity::Acesso));
        // The values are kept in the process, so without this the second station would be answered
        // from what the first one had read, and the test would prove nothing about it.
        esqueceDadosDaInstalacao();
        EXPECT_EQ(dadoDaInstalacao(chave::RazaoSocialDaFilial02NaRelacao), QStringLiteral("VRK NOVA RAZAO LTDA"));
        EXPECT_EQ(dadoDaInstalacao(chave::RaizesDaFaturaDoGrupo), QStringLiteral("33.445.566"));
        // A key that does not exist reads as empty and raises no error.
        EXPECT_TRUE(dadoDaInstalacao("Chave.Que.Nao.Existe").isEmpty());
    }
    // kept for the session: a change on the server is read by the next session
    c->exec(QStringLiteral("Update DadoDaInstalacao set Valor='OUTRA' where Chave=:C"),
            {data::Param{QStringLiteral("C"), QLatin1String(chave::RazaoSocialDaFilial02NaRelacao)}});
    // The table now says OUTRA, but the kept value answers until esqueceDadosDaInstalacao drops
    // it; the read after that goes to the table again.
    EXPECT_EQ(dadoDaInstalacao(chave::RazaoSocialDaFilial02NaRelacao), QStringLiteral("VRK NOVA RAZAO LTDA"));
    esqueceDadosDaInstalacao();
    EXPECT_EQ(dadoDaInstalacao(chave::RazaoSocialDaFilial02NaRelacao), QStringLiteral("OUTRA"));
    // The shared broker must let go of the fixture's socket before the fixture is destroyed, and
    // the kept values are dropped so that a later test does not read this one's.
    dmConexao().ConnectionBroker_Acesso->setConnection(nullptr);
    esqueceDadosDaInstalacao();
}

} // namespace
} // namespace cv::shell
