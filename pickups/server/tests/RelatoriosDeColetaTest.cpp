// The pickup reports through the pickup server and the real wire, on SQLite and (with the test
// command's cluster) PostgreSQL: which orders each choice of the screens lists, and the branch
// right that the server keeps whatever the workstation asks.
#include "appserver/db/Database.h"
#include "pickups/RelatoriosDeColetaFiltro.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>
#include <gtest/gtest.h>
#include <memory>

using namespace cv;
using namespace cv::pickups::relatorio;

namespace {

// A fresh database of the back end under test, dropped again at the end.
class BancoDoTeste {
public:
    // The back end under test decides the form of the database: on PostgreSQL a new one is made in
    // the cluster and its name kept for the destructor, on SQLite it is a file inside the
    // temporary directory. Either way url is what a server needs to open it.
    BancoDoTeste()
    {
        if (cv::test::onPostgres()) {
            m_nome = test::bancoPostgresNovo(QStringLiteral("cvrel_"), true);
            url = test::urlNoCluster(m_nome);
        } else {
            test::bancoSqliteNovo(m_pasta.filePath(QStringLiteral("carrovelox.db")), true);
            url = QStringLiteral("sqlite:") + m_pasta.filePath(QStringLiteral("carrovelox.db"));
        }
    }
    ~BancoDoTeste()
    {
        // m_nome is filled only on PostgreSQL, so on SQLite there is nothing to drop here; the
        // file goes when QTemporaryDir removes its directory.
        if (!m_nome.isEmpty())
            test::apagaBancoPostgres(m_nome);
    }
    QString url;

private:
    QTemporaryDir m_pasta;
    QString m_nome;
};

// Each test gets its own database with the six orders of semeia() and a server on it for MASTER,
// level 9, of branch 01. The seeded orders belong to branch 02, so the report tests always read a
// branch other than the user's.
class RelatoriosDeColeta : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        banco = std::make_unique<BancoDoTeste>();
        f = fixture({QStringLiteral("MASTER"), QStringLiteral("9"), QStringLiteral("01")});
        semeia(*f->connection());
    }
    // The server goes before the database it is connected to; in the other order PostgreSQL would
    // be asked to drop a database still in use. Resetting an empty pointer does nothing, so this
    // also holds when SetUp stopped early or a test has already reset f.
    void TearDown() override
    {
        f.reset();
        banco.reset();
    }

    // Opens a server on the database that banco already holds, for the user given. Calling it
    // again with another user shows that user the same rows, which the branch right test relies
    // on. banco must exist first, since its url is read here.
    std::unique_ptr<test::ServerFixture> fixture(const appserver::UserIdentity &u)
    {
        test::ServerFixtureOptions o;
        o.user = u;
        o.databaseUrl = banco->url;
        o.databasePrepared = true;
        return std::make_unique<test::ServerFixture>(o);
    }

    // The expected lists of all the tests here come from these rows, so a change to a date, state,
    // client or sector below changes several of them at once.
    static void semeia(db::Connection &c)
    {
        for (const auto &[cnpj, nome] : {std::pair{"11.111.111/0001-11", "ALFA INDUSTRIA"}, std::pair{"22.222.222/0001-22", "BETA COMERCIO"},
                                         std::pair{"33.333.333/0001-33", "GAMA ATACADO"}})
            c.exec(QStringLiteral("INSERT INTO Cliente (Cnpj, RazaoSocial, Cidade, Uf) VALUES (:C, :N, 'CAMPINAS', 'SP')"),
                   {{QStringLiteral("C"), QLatin1String(cnpj)}, {QStringLiteral("N"), QLatin1String(nome)}});
        // sector S1 in group "ZULU", S2 in group "ALFA GRUPO"; the group is joined by its OrdemDoGrupo
        c.exec(QStringLiteral("INSERT INTO Setor (ChaveDoSetor, Bairro, Filial) VALUES ('S000000001', 'CENTRO', '02'), "
                              "('S000000002', 'TAQUARAL', '02')"));
        // The names run against the order numbers on purpose of the sort test: ZULU has order 1
        // and ALFA GRUPO order 2, so sorting by name and sorting by OrdemDoGrupo give opposite
        // results.
        c.exec(QStringLiteral("INSERT INTO Grupo (ChaveDoGrupo, Filial, OrdemDoGrupo, NomeDoGrupo) VALUES "
                              "('G1', '02', '0000000001', 'ZULU'), ('G2', '02', '0000000002', 'ALFA GRUPO')"));
        // ChaveDoGrupo holds the group's OrdemDoGrupo here, not its key: sector S000000001 points
        // to '0000000001', which is ZULU, and not to 'G1'.
        c.exec(QStringLiteral("INSERT INTO GrupoSetor (Filial, ChaveDoGrupo, ChaveDoSetor) VALUES ('02', '0000000001', 'S000000001'), "
                              "('02', '0000000002', 'S000000002')"));
        // A null setor means an order without a sector; only orders 1 and 2 have one.
        struct Ordem { const char *numero, *rem, *dest, *situacao, *destino, *setor; QDate pedido; };
        // The dates sit on the edges of March: orders 1 and 2 on its first and last day, 3 and 5
        // one day outside it. Order 4 is the only cancelled one, 1 and 6 are the open ones, and 2
        // is the only one with destination 02.
        const Ordem ordens[] = {
            {"00000001", "11.111.111/0001-11", "22.222.222/0001-22", "AGUARDANDO COLETAR", "01", "S000000001", {2025, 3, 1}},
            {"00000002", "22.222.222/0001-22", "11.111.111/0001-11", "COLETA EFETUADA", "02", "S000000002", {2025, 3, 31}},
            {"00000003", "11.111.111/0001-11", "33.333.333/0001-33", "COLETA EFETUADA", "01", nullptr, {2025, 2, 28}},
            {"00000004", "33.333.333/0001-33", "11.111.111/0001-11", "CANCELADA", "01", nullptr, {2025, 3, 15}},
            {"00000005", "11.111.111/0001-11", "22.222.222/0001-22", "COLETA EFETUADA", "01", nullptr, {2025, 4, 1}},
            {"00000006", "22.222.222/0001-22", "11.111.111/0001-11", "AGUARDANDO COLETAR", "01", nullptr, {2025, 3, 10}},
        };
        // Controle is the number with four zeros in front, so order 00000001 gets 000000000001.
        // Pedido is stored at midnight and PedidoDataHora at 9:15 of the same day. A missing
        // sector is bound as an empty QVariant, because building a QLatin1String from the null
        // pointer would give an empty text instead of no value.
        for (const Ordem &o : ordens)
            c.exec(QStringLiteral("INSERT INTO Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, PedidoDataHora, "
                                  "DataParaColeta, CadastroDestinatario, CnpjRemetente, CnpjDestinatario, SituacaoDaColeta, FilialDestino, "
                                  "ChaveDoSetor, Volumes, Peso, Usuario) VALUES ('02', :Ctl, '01', '02', :N, :P, :PH, :P, 'CADASTRADO', :R, :D, :S, "
                                  ":FD, :Setor, 2, 10.5, 'ANA')"),
                   {{QStringLiteral("Ctl"), QStringLiteral("0000") + QLatin1String(o.numero)},
                    {QStringLiteral("N"), QLatin1String(o.numero)},
                    {QStringLiteral("P"), QDateTime(o.pedido, QTime(0, 0))},
                    {QStringLiteral("PH"), QDateTime(o.pedido, QTime(9, 15))},
                    {QStringLiteral("R"), QLatin1String(o.rem)},
                    {QStringLiteral("D"), QLatin1String(o.dest)},
                    {QStringLiteral("S"), QLatin1String(o.situacao)},
                    {QStringLiteral("FD"), QLatin1String(o.destino)},
                    {QStringLiteral("Setor"), o.setor ? QVariant(QLatin1String(o.setor)) : QVariant()}});
    }

    // The numbers of the orders the server lists, in its order.
    static QStringList numeros(test::ServerFixture &fx, const char *metodo, const QVariantList &argumentos)
    {
        // The method call and the dataset share one broker: the filter travels only in the call's
        // arguments, and the dataset is then opened on the report provider with no parameters of
        // its own. The call therefore has to come before open(). A RemoteError from either step
        // goes on to the caller.
        remote::ConnectionBroker &b = fx.broker(remote::identity::Coleta);
        remote::Args a;
        for (const QVariant &v : argumentos)
            a << remote::Arg(v);
        b.appServer().call(QLatin1String(metodo), a);
        data::ClientDataSet ds;
        ds.setRemoteServer(&b);
        ds.setProviderName(QLatin1String(ProviderRelatorio));
        ds.open();
        QStringList l;
        // Only the last character of the number is kept, so 00000006 becomes "6". That is enough
        // while the seeded numbers differ in their last digit; a tenth order would read as "0" and
        // an eleventh as "1" again.
        for (ds.first(); !ds.eof(); ds.next())
            l << ds.fieldByName(QStringLiteral("Coleta"))->asString().trimmed().right(1);
        return l;
    }
    // Both helpers ask through f, the MASTER server. A test for another user has to call numeros()
    // with its own fixture.
    QStringList doCliente(const FiltroDoCliente &filtro) { return numeros(*f, MetodoColetasDoCliente, filtro.argumentos()); }
    QStringList doSetor(const FiltroDoSetor &filtro) { return numeros(*f, MetodoColetasDoSetor, filtro.argumentos()); }

    std::unique_ptr<BancoDoTeste> banco;
    std::unique_ptr<test::ServerFixture> f;
};

const QDate kMarco1(2025, 3, 1), kMarco31(2025, 3, 31);
const char *const kAlfa = "11.111.111/0001-11";

TEST_F(RelatoriosDeColeta, clientReportListsEachOrderOnceAndNeverACancelledOne)
{
    struct Caso { bool remetente; OrdemDoCliente ordem; QStringList esperado; };
    // The remetente flag adds the client's orders as sender, it does not switch sides: with true,
    // 2 and 6 are still listed although ALFA only receives them. Sorted by recipient, 2 and 6 go
    // to ALFA and 1 goes to BETA, hence 2, 6, 1.
    const Caso casos[] = {
        // as sender (1) and as recipient (2, 6); 3 is February, 4 cancelled, 5 April
        {true, OrdemDoCliente::Coleta, {"1", "2", "6"}},
        {false, OrdemDoCliente::Coleta, {"2", "6"}},
        // by name, then by number: ALFA sends 1, BETA sends 2 and 6
        {true, OrdemDoCliente::Remetente, {"1", "2", "6"}},
        {true, OrdemDoCliente::Destinatario, {"2", "6", "1"}},
    };
    for (const Caso &c : casos) {
        FiltroDoCliente filtro{QStringLiteral("02"), QLatin1String(kAlfa), kMarco1, kMarco31, c.remetente, c.ordem};
        EXPECT_EQ(doCliente(filtro), c.esperado) << c.remetente << int(c.ordem);
    }
}

TEST_F(RelatoriosDeColeta, sectorReportFiltersByStatePeriodClientAndDestination)
{
    struct Caso { const char *nome; FiltroDoSetor filtro; QStringList esperado; };
    // The whole year takes in all six orders, so in the cases that use it the period excludes
    // nothing and the other conditions alone decide the list.
    const QDate ano1(2025, 1, 1), ano31(2025, 12, 31);
    // The second field is the destination, and an empty one means any. A branch may come with its
    // suffix: "02-CPS" and "01-MTZ" find rows stored as '02' and '01'. Blanks around the CNPJ do
    // not matter either. Open orders are asked for with dates in 2030 or with none at all and
    // still give 1 and 6.
    const Caso casos[] = {
        // the dates do not count for the open orders
        {"nao efetuadas", {QStringLiteral("02-CPS"), {}, OrdemDoSetor::Coleta, Movimento::TodosOsClientes, {}, Situacao::NaoEfetuadas,
                           QDate(2030, 1, 1), QDate(2030, 1, 1)}, {"1", "6"}},
        // both ends of March included, February and April left out
        {"efetuadas marco", {QStringLiteral("02"), {}, OrdemDoSetor::Coleta, Movimento::TodosOsClientes, {}, Situacao::Efetuadas,
                             kMarco1, kMarco31}, {"2"}},
        {"efetuadas ano", {QStringLiteral("02"), {}, OrdemDoSetor::Coleta, Movimento::TodosOsClientes, {}, Situacao::Efetuadas,
                           ano1, ano31}, {"2", "3", "5"}},
        {"canceladas", {QStringLiteral("02"), {}, OrdemDoSetor::Coleta, Movimento::TodosOsClientes, {}, Situacao::Canceladas,
                        ano1, ano31}, {"4"}},
        {"todas", {QStringLiteral("02"), {}, OrdemDoSetor::Coleta, Movimento::TodosOsClientes, {}, Situacao::Todas, ano1, ano31},
         {"1", "2", "3", "4", "5", "6"}},
        {"destino 02", {QStringLiteral("02"), QStringLiteral("02"), OrdemDoSetor::Coleta, Movimento::TodosOsClientes, {},
                        Situacao::Todas, ano1, ano31}, {"2"}},
        {"destino 01 nao efetuadas", {QStringLiteral("02"), QStringLiteral("01-MTZ"), OrdemDoSetor::Coleta, Movimento::TodosOsClientes,
                                      {}, Situacao::NaoEfetuadas, {}, {}}, {"1", "6"}},
        {"um remetente", {QStringLiteral("02"), {}, OrdemDoSetor::Coleta, Movimento::UmRemetente, QStringLiteral(" 11.111.111/0001-11 "),
                          Situacao::Todas, ano1, ano31}, {"1", "3", "5"}},
        {"um destinatario", {QStringLiteral("02"), {}, OrdemDoSetor::Coleta, Movimento::UmDestinatario, QLatin1String(kAlfa),
                             Situacao::NaoEfetuadas, {}, {}}, {"6"}},
        {"por remetente", {QStringLiteral("02"), {}, OrdemDoSetor::Remetente, Movimento::TodosOsClientes, {}, Situacao::NaoEfetuadas,
                           {}, {}}, {"1", "6"}},
        {"por bairro", {QStringLiteral("02"), QStringLiteral("02"), OrdemDoSetor::Bairro, Movimento::TodosOsClientes, {},
                        Situacao::Todas, ano1, ano31}, {"2"}},
    };
    // A case that fails does not stop the loop, and its name in the message tells which one it
    // was.
    for (const Caso &c : casos)
        EXPECT_EQ(doSetor(c.filtro), c.esperado) << c.nome;
}

TEST_F(RelatoriosDeColeta, sectorOrderSortsByGroupNameAndKeepsOrdersWithoutSector)
{
    // The year and Situacao::Todas select all six orders, so that only the sort is in question.
    const QStringList l = doSetor({QStringLiteral("02"), {}, OrdemDoSetor::Setor, Movimento::TodosOsClientes, {}, Situacao::Todas,
                                   QDate(2025, 1, 1), QDate(2025, 12, 31)});
    ASSERT_EQ(l.size(), 6);
    // "ALFA GRUPO" (order 2) before "ZULU" (order 1); where orders without a group go is the engine's
    EXPECT_LT(l.indexOf("2"), l.indexOf("1"));
    // Taking two entries from the position of "2" checks that 1 follows it directly, so no order
    // without a group falls between the two groups. SQLite sorts nulls first and PostgreSQL last,
    // which is why their absolute positions are not fixed.
    EXPECT_EQ(l.mid(l.indexOf("2"), 2), (QStringList{"2", "1"}));
    // These four have no sector row to join; an inner join to sector or group would drop them from
    // the list.
    for (const char *sem : {"3", "4", "5", "6"})
        EXPECT_TRUE(l.contains(QLatin1String(sem))) << sem;
}

TEST_F(RelatoriosDeColeta, aUserBelowLevelThreeReadsOnlyTheOwnBranch)
{
    // JOAO of branch 01 at level 2, with both screens in his profile
    {
        // JOAO needs the menu right of both screens, otherwise a refusal could come from the
        // missing right and not from the branch. The inner block gives the connection back before
        // the server it came from is closed.
        auto c = f->connection();
        for (const char *form : {"Form_ColetaRelatorio03", "Form_ColetaRelatorio02Setor"})
            c->exec(QStringLiteral("Insert into PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, Form) "
                                   "Select '01', '0001', Id, Parent, Form From Menu where Form=:F"),
                    {{QStringLiteral("F"), QLatin1String(form)}});
    }
    // Only the MASTER server is closed; banco stays, so the profile rows just written are there
    // for JOAO's servers.
    f.reset();
    // Level 2 must be refused and level 3 served, with everything else equal: same user, same
    // branch 01, same requests for branch 02.
    for (const char *nivel : {"2", "3"}) {
        auto joao = fixture({QStringLiteral("JOAO"), QLatin1String(nivel), QStringLiteral("01")});
        const bool pode = QLatin1String(nivel) == QLatin1String("3");
        const FiltroDoCliente cliente{QStringLiteral("02"), QLatin1String(kAlfa), kMarco1, kMarco31, true, OrdemDoCliente::Coleta};
        const FiltroDoSetor setor{QStringLiteral("02"), {}, OrdemDoSetor::Coleta, Movimento::TodosOsClientes, {}, Situacao::NaoEfetuadas,
                                  {}, {}};
        const std::pair<const char *, QVariantList> pedidos[] = {{MetodoColetasDoCliente, cliente.argumentos()},
                                                                  {MetodoColetasDoSetor, setor.argumentos()}};
        for (const auto &[metodo, argumentos] : pedidos) {
            try {
                const QStringList l = numeros(*joao, metodo, argumentos);
                // Reaching this line means the server answered, which is right only at level 3.
                // The list must then hold something, since branch 02 has orders for both filters.
                EXPECT_TRUE(pode) << metodo << " served another branch at level " << nivel;
                EXPECT_FALSE(l.isEmpty()) << metodo;
            } catch (const data::RemoteError &e) {
                EXPECT_FALSE(pode) << metodo << ": " << e.message().toStdString();
                // The code and the branch named in the message tell this refusal from some other
                // remote error.
                EXPECT_EQ(e.code(), "denied");
                EXPECT_TRUE(e.message().contains("filial 02")) << e.message().toStdString();
            }
        }
        // the own branch is always served
        FiltroDoSetor propria = setor;
        // Only the branch differs from the refused request. What the list holds is not checked,
        // just that the call and the opening go through at both levels.
        propria.filialOrigem = QStringLiteral("01");
        EXPECT_NO_THROW(numeros(*joao, MetodoColetasDoSetor, propria.argumentos())) << nivel;
    }
}

} // namespace
