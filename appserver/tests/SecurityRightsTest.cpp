// The rights half of the server's defences, tried as an outside client would: a socket speaking
// the wire protocol over loopback TCP, logged in through the real credential check, on SQLite
// and (when the test command started a cluster) PostgreSQL.

#include "appserver/DbService.h"
#include "appserver/LoginThrottle.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Password.h"
#include "appserver/db/Schema.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/Protocol.h"
#include "platform/remote/ServerIdentities.h"
#include "platform/remote/SocketConnection.h"
#include "platform/net/tests/FakeSmtpServer.h"
#include "shell/Cifras.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/TestEnv.h"

#include <QHash>
#include <algorithm>
#include <functional>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>
#include <gtest/gtest.h>

using namespace cv;
using appserver::MethodRight;
using data::RemoteError;

namespace {

// The engine a run of the fixture works on. It is the parameter of the suites, so SetUp branches
// on it and the instantiations at the end turn it into the suffix of the test name. A new engine
// needs a branch in SetUp, an entry in Values and a name in the lambda.
enum class Motor { SQLite, PostgreSQL };

// Wraps a text as a named String parameter, both for statements run straight on the database and
// for parameters a client sends. The name goes through fromLatin1, so it has to be plain Latin-1
// and match the placeholder without its colon: "C" for :C.
data::Param texto(const char *nome, const QString &v) { return data::Param{QString::fromLatin1(nome), v, data::FieldType::String}; }

// One client connection: Conectar, then (optionally) the login dialog's credential check.
struct Cliente {
    // The broker gets a raw pointer to this socket in conecta. Members are destroyed in reverse
    // order, so the broker, declared after the socket, goes first and is not left pointing at a
    // destroyed connection. Keep the two in this order.
    std::unique_ptr<remote::SocketConnection> socket = std::make_unique<remote::SocketConnection>();
    remote::ConnectionBroker broker;
    // Goes to Conectar by reference: before the call it holds what the client presents in the
    // ticket slot, afterwards what the server left there. A later connection that wants to join
    // this session presents this value together with chave.
    QString ticket;
    QString chave;   // the ticket's key, as Conectar handed it to this connection

    // Calls a server method on the socket's application server, without going through the broker.
    // A refusal by the server comes out as a thrown RemoteError whose code() tells "denied" from
    // "throttled" or "smtp", which is why many callers wrap this in try and catch.
    QVariant call(const QString &m, const QList<remote::Arg> &a = {}) { return socket->appServer().call(m, a); }
    // Opens a provider through the broker. Statements that change data are sent this way too,
    // which is how the tests try client SQL. An empty sql is passed for providers that have a
    // query of their own on the server, such as DataSetProvider_INSS or the user register after
    // ConsultaUsuarios.
    data::OpenResult open(const QString &provider, const QString &sql, const data::Params &p = {})
    {
        return broker.open(data::OpenRequest{provider, sql, p, -1});
    }
};

// Gives each test its own database, DbService and listening server, plus the list of clients it
// connects. Tests act through two doors: a Cliente, which is subject to the server's rights, and
// banco(), which reaches the same database directly to prepare rows and to check what was really
// stored.
class Seguranca : public ::testing::TestWithParam<Motor> {
protected:
    // Builds from the inside out: database, service, server, methods, and the listening port last.
    // An ASSERT that fails here ends SetUp early and leaves the later members null; GoogleTest
    // then skips the test body but still runs TearDown.
    void SetUp() override
    {
        std::shared_ptr<db::Database> database;
        if (GetParam() == Motor::PostgreSQL) {
            CV_REQUIRE_POSTGRES();
            database = db::Database::open(test::urlNoCluster(test::bancoPostgresDoServidor(QStringLiteral("cvseguranca_"))));
        } else {
            ASSERT_TRUE(m_dir.isValid());
            // The database is prepared at this path first and then opened from the same path, so
            // the two expressions must stay identical. The file sits in m_dir and disappears with
            // it.
            test::bancoSqliteDoServidor(m_dir.filePath(QStringLiteral("Carrovelox.db")));
            database = db::Database::open(QStringLiteral("sqlite:") + m_dir.filePath(QStringLiteral("Carrovelox.db")));
        }
        // The service is shared: the server gets it through its config and the fixture keeps it as
        // well. That is what lets banco() look at the very database the server writes to.
        m_service = std::make_shared<appserver::DbService>(database);
        appserver::ServerConfig config;
        config.database = m_service;
        m_server = std::make_unique<appserver::Server>(config);
        // The modules are registered before the server listens, so a connection cannot arrive
        // while methods are still missing. The service is passed as a raw pointer, which stays
        // good because m_service holds it for as long as the fixture exists.
        appserver::registerServerModules(*m_server, m_service.get());
        QString error;
        // Port 0 asks the operating system for a free port, so test processes running side by side
        // do not fight over one number. conecta reads the chosen port back with serverPort().
        ASSERT_TRUE(m_server->listen(QHostAddress::LocalHost, 0, &error)) << error.toStdString();
    }

    void TearDown() override
    {
        // The clients close before the server stops, so no test connection is still open when it
        // goes down. References returned by conecta and entra die here. The null check on the
        // server covers a SetUp that ended before creating it.
        m_clientes.clear();
        if (m_server)
            m_server->stop();
    }

    // A direct connection to the server's database, past every right a client is held to. In
    // banco()->exec(...) the handle is a temporary that lasts until the end of the full
    // expression; tests that look repeatedly keep one in a local variable instead.
    db::ConnectionHandle banco() { return m_service->database().acquire(); }

    // Conectar presenting `ticket`, proved with `chave` when given (the slot as it is otherwise).
    Cliente &conecta(const remote::ServerIdentity &id, const QString &ticket = {}, const QString &chave = {})
    {
        // The proof depends on the challenge, which exists once the new socket is open, so the
        // ticket and key are handed on as a function to be run at that moment. Capturing by
        // reference is enough, because the other overload calls it before returning. A call with
        // the identity alone can match just this overload, which then presents an empty ticket.
        return conecta(id, [&](const QByteArray &desafio) { return remote::proto::presentTicket(ticket, chave, desafio); });
    }
    // Conectar with the ticket slot `apresenta` makes from the new connection's challenge.
    Cliente &conecta(const remote::ServerIdentity &id, const std::function<QString(const QByteArray &)> &apresenta)
    {
        // Builds one connection in a fixed order: name and address the server, open the socket,
        // answer its challenge, give the socket to the broker, store the client, and last call
        // Conectar. The first steps configure the socket, so they have to come before open().
        auto c = std::make_unique<Cliente>();
        c->socket->setServerName(QLatin1String(id.progId));
        c->socket->setServerGuid(QLatin1String(id.guid));
        c->socket->setHost(QStringLiteral("127.0.0.1"));
        c->socket->setPort(m_server->serverPort());
        c->socket->open();
        // host, porta and banco are named variables because Conectar takes them by reference and
        // may write to them. They play no part in reaching the server, whose real host and port
        // were set on the socket above.
        QString host = QStringLiteral("localhost"), banco;
        // Has to follow open(), since the challenge belongs to this new connection. Tests pass
        // their own function here to present a bare ticket, a proof made with a made-up key, or an
        // answer to some other connection's challenge.
        c->ticket = apresenta(c->socket->challenge());
        int porta = 211;
        c->broker.setConnection(c->socket.get());
        // Stored before Conectar is called, on purpose for refusals: when Conectar throws, the
        // client stays in the list with its socket open, and the ticket test picks it up with
        // m_clientes.back() to see what the refused connection may still do.
        m_clientes.push_back(std::move(c));
        // The reference is to the object the unique_ptr owns, not to the vector's slot, so it
        // stays good when later connections make the vector grow. Tests rely on this when they
        // hold several clients at once.
        Cliente &novo = *m_clientes.back();
        // Conectar returns the ticket's key as its result and the ticket itself through the
        // by-reference argument. Both end up on the client, so joining its session is a matter of
        // passing ticket and chave to a new conecta.
        novo.chave = novo.call(QStringLiteral("Conectar"), {remote::Arg::ref(host), remote::Arg::ref(porta), QStringLiteral("X"),
                                                            remote::Arg::ref(novo.ticket), remote::Arg::ref(banco)})
                         .toString();
        return novo;
    }

    // The credential check of the login dialog, made on an existing connection. A wrong password
    // gives false, while a throttled login or an inactive user arrives as a RemoteError. Success
    // makes the session run as that user, so calls after it are judged by his rights.
    QVariant existeLoginSenha(Cliente &c, const QString &login, const QString &senha)
    {
        return c.call(QStringLiteral("ExisteLoginSenha"), {shell::CredencialEmbaralhada(login, senha), QString()});
    }

    // Connects and logs in. The check is an EXPECT because an ASSERT needs a function returning
    // void; a failed login is therefore reported but the test goes on with an anonymous client,
    // and the failures that follow may merely be its echo.
    Cliente &entra(const remote::ServerIdentity &id, const QString &login, const QString &senha)
    {
        Cliente &c = conecta(id);
        EXPECT_TRUE(existeLoginSenha(c, login, senha).toBool()) << login.toStdString();
        return c;
    }

    // A delta changing `coluna` to `valor` on the packet's row whose `chave` column holds `qual`.
    static data::Delta altera(const data::OpenResult &r, const QString &chave, const QString &qual, const QString &coluna,
                              const QVariant &valor)
    {
        // The delta takes over the packet's field list unchanged, so the positions found below are
        // valid for the fields, the row values and the changed bits alike. Both column names are
        // looked up without regard to case, as engines differ in the case they report.
        data::Delta d;
        d.fields = r.packet.fields;
        int k = -1, c = -1;
        for (int i = 0; i < d.fields.size(); ++i) {
            if (d.fields[i].name.compare(chave, Qt::CaseInsensitive) == 0) k = i;
            if (d.fields[i].name.compare(coluna, Qt::CaseInsensitive) == 0) c = i;
        }
        EXPECT_GE(k, 0);
        EXPECT_GE(c, 0);
        // Rows are picked by comparing the trimmed text of the key column with qual, so
        // fixed-width padding in the database does not hide a match; qual itself must come without
        // padding. With either column missing, each row is skipped.
        for (const data::Row &row : r.packet.rows) {
            if (k < 0 || c < 0 || row.value(k).toString().trimmed() != qual)
                continue;
            data::DeltaRow dr;
            dr.rowId = 1;
            dr.kind = data::UpdateKind::Modify;
            // The old values are the row exactly as it was served and the new ones a copy
            // differing in one column. With Nome as coluna, just the Nome bit is set, so the delta
            // claims a change to that column and no other. The bit is set even when valor equals
            // the present value.
            dr.oldValues = row;
            dr.newValues = row;
            dr.newValues[c] = valor;
            dr.changed.resize(d.fields.size());
            dr.changed.setBit(c);
            d.rows.append(dr);
        }
        // Exactly one row must match: none means a wrong qual or a missing column, two would make
        // the delta change more than the test says. It is a non-fatal check, so callers that go on
        // to index rows[0] depend on the row being there.
        EXPECT_EQ(d.rows.size(), 1) << "no row " << qual.toStdString();
        return d;
    }

    // Declared first so that it is destroyed last: the clients, the server and the service that
    // has the SQLite file open are gone before the directory is removed. On PostgreSQL it stays
    // empty.
    QTemporaryDir m_dir;
    std::shared_ptr<appserver::DbService> m_service;
    std::unique_ptr<appserver::Server> m_server;
    std::vector<std::unique_ptr<Cliente>> m_clientes;
};

const QString Licenca = QLatin1String(remote::identity::Licenca.progId);
const QString Comercial = QLatin1String(remote::identity::Comercial.progId);

// --- user register takeover --------------------------------------------------------------------

TEST_P(Seguranca, theUserRegisterServesNoPasswordAndCannotBeAimedAtAnotherRow)
{
    // JOAO gets the user register's flag before he logs in. He is then someone who may use the
    // register, and the refusals below have to come from the checks on rows, columns and levels.
    banco()->exec(QStringLiteral("Update USUARIO set CadastraUsuario='SIM' where Login='JOAO'"));
    Cliente &joao = entra(remote::identity::Licenca, QStringLiteral("JOAO"), QStringLiteral("JOAO"));
    // This call has to come before the open below, which sends no SQL: the method sets the query
    // that the provider then serves to this connection. ASSERT is used since nothing after it
    // means much without the rows.
    ASSERT_TRUE(joao.call(QStringLiteral("ConsultaUsuarios"), {QString()}).toBool());
    const data::OpenResult r = joao.open(QStringLiteral("DataSetProvider_Usuario"), {});
    ASSERT_EQ(r.packet.rows.size(), 2);   // JOAO and MARIA, never the built-in logins
    for (const data::Row &row : r.packet.rows)
        for (const QVariant &v : row)
            EXPECT_FALSE(v.toString().contains(QLatin1String("pbkdf2"))) << "a hash was served";
    // The check is on the origin column, not the field's name. The packet does have a field called
    // Senha, which altera finds further down, but its values must not come from the stored
    // password.
    for (const data::FieldDef &f : r.packet.fields)
        EXPECT_FALSE(f.originColumn.compare(QLatin1String("Senha"), Qt::CaseInsensitive) == 0) << "the password column was served";

    // the client may not widen the method's query by sending its own values
    EXPECT_THROW(joao.open(QStringLiteral("DataSetProvider_Usuario"), {}, {texto("P0", QStringLiteral("X"))}), RemoteError);

    // Read before the attempts, so that the comparison afterwards is with what was really stored
    // and not with a fixed hash in the test.
    const QString hashDoMaster = banco()->scalar(QStringLiteral("Select Senha from USUARIO where Login='MASTER'")).toString();
    struct Caso {
        const char *nome;
        data::Delta delta;
    };
    // MARIA's row rewritten as MASTER's: old values copied from elsewhere aim at an unserved row
    data::Delta master = altera(r, QStringLiteral("Login"), QStringLiteral("MARIA"), QStringLiteral("Nome"), QStringLiteral("EU"));
    // Both old and new values are rewritten, since old values say which row a delta is aimed at.
    // The changed bits still mark Nome alone, so the packet reads as a rename to "EU" of a row the
    // register did not serve: UserId 0001, Login MASTER.
    for (int i = 0; i < master.fields.size(); ++i) {
        if (master.fields[i].name == QLatin1String("UserId")) master.rows[0].oldValues[i] = master.rows[0].newValues[i] = QStringLiteral("0001");
        if (master.fields[i].name == QLatin1String("Login")) master.rows[0].oldValues[i] = master.rows[0].newValues[i] = QStringLiteral("MASTER");
    }
    // A new value for the field Senha, with its origin rewritten to say it belongs to
    // USUARIO.Senha. The field list travels with the delta, so this tries whether the server
    // believes the client's word on where a column comes from.
    data::Delta senha = altera(r, QStringLiteral("Login"), QStringLiteral("MARIA"), QStringLiteral("Senha"), QStringLiteral("NOVA"));
    for (data::FieldDef &f : senha.fields)
        if (f.name == QLatin1String("Senha")) { f.originTable = QStringLiteral("USUARIO"); f.originColumn = QStringLiteral("Senha"); }
    // The level cases use the model's users: JOAO is level 1 and MARIA level 3. One asks for 9 on
    // MARIA's row, the other raises JOAO's own from 1 to 3, so both ask for more than the writer
    // has himself.
    const Caso casos[] = {
        {"MASTER's row", master},
        {"a level above the writer's", altera(r, QStringLiteral("Login"), QStringLiteral("MARIA"), QStringLiteral("Nivel"), QStringLiteral("9"))},
        {"the own level raised", altera(r, QStringLiteral("Login"), QStringLiteral("JOAO"), QStringLiteral("Nivel"), QStringLiteral("3"))},
        {"a password", senha},
    };
    for (const Caso &c : casos) {
        // A refusal may arrive in two shapes: as an error on the row, counted in errorCount, or as
        // a RemoteError for the whole call. In the second shape the code must be "denied"; an
        // error of another kind does not count as a refusal and fails the case.
        bool recusado = false;
        try {
            recusado = joao.broker.applyUpdates(QStringLiteral("DataSetProvider_Usuario"), c.delta, 0).errorCount > 0;
        } catch (const RemoteError &e) {
            recusado = e.code() == QLatin1String("denied");
        }
        EXPECT_TRUE(recusado) << c.nome;
    }
    // The answers alone do not prove that nothing was written, so the rows are read back directly:
    // MASTER's hash and name, and the levels of MARIA and JOAO.
    auto b = banco();
    EXPECT_EQ(b->scalar(QStringLiteral("Select Senha from USUARIO where Login='MASTER'")).toString(), hashDoMaster);
    EXPECT_EQ(b->scalar(QStringLiteral("Select Nome from USUARIO where Login='MASTER'")).toString().trimmed(), QStringLiteral("USUARIO MASTER"));
    EXPECT_EQ(b->scalar(QStringLiteral("Select Nivel from USUARIO where Login='MARIA'")).toString().trimmed(), QStringLiteral("3"));
    EXPECT_EQ(b->scalar(QStringLiteral("Select Nivel from USUARIO where Login='JOAO'")).toString().trimmed(), QStringLiteral("1"));
    // Tries the password from the last case at a real login. This covers a password stored in
    // whatever form, which comparing columns would not.
    EXPECT_FALSE(existeLoginSenha(conecta(remote::identity::Licenca), QStringLiteral("MARIA"), QStringLiteral("NOVA")).toBool());

    // what the register may do still works: a served row's own fields, at the writer's level
    const data::ApplyResult ok = joao.broker.applyUpdates(
        QStringLiteral("DataSetProvider_Usuario"),
        altera(r, QStringLiteral("Login"), QStringLiteral("JOAO"), QStringLiteral("Nome"), QStringLiteral("JOAO S")), 0);
    EXPECT_EQ(ok.errorCount, 0);
    EXPECT_EQ(b->scalar(QStringLiteral("Select Nome from USUARIO where Login='JOAO'")).toString().trimmed(), QStringLiteral("JOAO S"));
}

// --- row rules through the generic provider and client SQL ------------------------------------

TEST_P(Seguranca, rowRulesHoldForTheGenericProviderAndClientSql)
{
    const QString cnpj = QStringLiteral("99.888.777/0001-66");
    {
        auto b = banco();
        b->exec(QStringLiteral("Insert into CLIENTE (Cnpj, Filial, RazaoSocial) values (:C, '01', 'CLIENTE A')"), {texto("C", cnpj)});
        // Gives the statement that deletes all contacts something to delete. Without a row in the
        // table, the count check below would hold even if the statement had run.
        b->exec(QStringLiteral("Insert into CLIENTECONTATO (Cnpj, TipoDeContato, Contato) values (:C, 'FONE', '1111')"), {texto("C", cnpj)});
        b->exec(QStringLiteral("Insert into TabelaDeFrete (Tabela) values ('T1')"));
        b->exec(QStringLiteral("Insert into TabelaDeFreteVigencia (Tabela, Vigencia) values ('T1', '000')"));
        b->exec(QStringLiteral("Insert into VeiculoHistorico (Placa, LinhaDeObservacao, Usuario, Nome) values ('ABC1234', '000001', 'MARIA', 'DA MARIA')"));
    }
    // Counted after the inserts, because the model database may bring contacts of its own. The
    // test compares with this number instead of assuming there is just one.
    const int contatos = banco()->scalar(QStringLiteral("Select count(*) from CLIENTECONTATO")).toInt();
    Cliente &joao = entra(remote::identity::Comercial, QStringLiteral("JOAO"), QStringLiteral("JOAO"));
    const QString geral = QStringLiteral("DataSetProvider_Geral");

    // JOAO (level 1) may not move a client to another branch, whichever way he tries
    const data::OpenResult clientes = joao.open(geral, QStringLiteral("Select * from CLIENTE where Cnpj=:C"), {texto("C", cnpj)});
    EXPECT_THROW(joao.broker.applyUpdates(geral, altera(clientes, QStringLiteral("Cnpj"), cnpj, QStringLiteral("Filial"), QStringLiteral("02")), 0),
                 RemoteError);
    // Each statement would touch many rows at once: Cnpj<>'' matches every client with a number,
    // and the other two have no condition. A check of single rows as a packet brings them would
    // not see these, so statements are tried separately.
    const char *sqls[] = {"UPDATE CLIENTE SET Filial='02' WHERE Cnpj<>''", "DELETE FROM CLIENTECONTATO", "UPDATE CLIENTECONTATO SET Nome='X'"};
    for (const char *sql : sqls)
        EXPECT_THROW(joao.open(geral, QString::fromLatin1(sql)), RemoteError) << sql;
    // This handle is kept to the end of the test and reads the tables after both the refusals and
    // the accepted changes.
    auto b = banco();
    EXPECT_EQ(b->scalar(QStringLiteral("Select Filial from CLIENTE where Cnpj=:C"), {texto("C", cnpj)}).toString().trimmed(), QStringLiteral("01"));
    EXPECT_EQ(b->scalar(QStringLiteral("Select count(*) from CLIENTECONTATO")).toInt(), contatos);

    // a change the rule allows goes through the client register's provider, never the generic one
    EXPECT_EQ(joao.broker.applyUpdates(geral, altera(clientes, QStringLiteral("Cnpj"), cnpj, QStringLiteral("RazaoSocial"), QStringLiteral("CLIENTE B")), 0)
                  .errorCount,
              1);
    // The client is opened again through its register's provider, so the delta is made from that
    // provider's own packet. The change is the one the generic provider has just turned down with
    // a row error, so the provider makes the difference.
    const QString cadastro = QStringLiteral("DataSetProvider_ClienteCadastro");
    const data::OpenResult peloCadastro = joao.open(cadastro, QStringLiteral("Select * from CLIENTE where Cnpj=:C"), {texto("C", cnpj)});
    EXPECT_EQ(joao.broker.applyUpdates(cadastro, altera(peloCadastro, QStringLiteral("Cnpj"), cnpj, QStringLiteral("RazaoSocial"), QStringLiteral("CLIENTE B")), 0)
                  .errorCount,
              0);
    EXPECT_EQ(b->scalar(QStringLiteral("Select RazaoSocial from CLIENTE where Cnpj=:C"), {texto("C", cnpj)}).toString().trimmed(),
              QStringLiteral("CLIENTE B"));

    // a vehicle history line is changed only by its author, and never by client SQL
    const data::OpenResult hist = joao.open(geral, QStringLiteral("Select * from VeiculoHistorico where Placa='ABC1234'"));
    // The history line was inserted with Usuario MARIA. JOAO changes its Nome, and the refusal is
    // thrown for the call as a whole, unlike the row error counted for RazaoSocial above.
    EXPECT_THROW(joao.broker.applyUpdates(geral, altera(hist, QStringLiteral("LinhaDeObservacao"), QStringLiteral("000001"), QStringLiteral("Nome"),
                                                        QStringLiteral("DO JOAO")),
                                          0),
                 RemoteError);
    EXPECT_THROW(joao.open(geral, QStringLiteral("DELETE FROM VeiculoHistorico WHERE Placa='ABC1234'")), RemoteError);
    EXPECT_EQ(b->scalar(QStringLiteral("Select Nome from VeiculoHistorico where Placa='ABC1234'")).toString().trimmed(), QStringLiteral("DA MARIA"));

    // validity "000" of a freight table: MARIA (branch 02, level 3) may not touch it
    Cliente &maria = entra(remote::identity::Comercial, QStringLiteral("MARIA"), QStringLiteral("MARIA"));
    const data::OpenResult vig = maria.open(geral, QStringLiteral("Select * from TabelaDeFreteVigencia where Tabela='T1'"));
    // Key and changed column are the same here: the row is found by Vigencia "000" and moved to
    // "001". The old value is what identifies the protected validity, since the new one looks like
    // an ordinary row.
    EXPECT_THROW(maria.broker.applyUpdates(geral, altera(vig, QStringLiteral("Vigencia"), QStringLiteral("000"), QStringLiteral("Vigencia"),
                                                         QStringLiteral("001")),
                                           0),
                 RemoteError);
    EXPECT_THROW(maria.open(geral, QStringLiteral("DELETE FROM TabelaDeFreteVigencia WHERE Vigencia='000'")), RemoteError);
    // One row left with "000" rules out both a change to "001" and a deletion.
    EXPECT_EQ(b->scalar(QStringLiteral("Select count(*) from TabelaDeFreteVigencia where Vigencia='000'")).toInt(), 1);
}

// The bill of lading and the pickup order are stored only through their providers, by users of
// the screens that write them; neither the generic provider nor client SQL reaches them.
TEST_P(Seguranca, billsAndPickupsAreWrittenOnlyThroughTheirProvidersByUsersOfTheirScreens)
{
    {
        // One bill and one pickup order are written directly. Natureza is left out of the bill, so
        // it starts as null and the later checks can tell an untouched column from one that was
        // written.
        auto b = banco();
        b->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                               "SerieDoConhecimento, Conhecimento, SituacaoDaImpressaoDoCtrc) values "
                               "('01', '000000000777', '01', '01', '01', 'UNI', '00000777', 'AGUARDANDO IMPRESSAO')"));
        b->exec(QStringLiteral("Insert into Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, "
                               "DataParaColeta, CadastroDestinatario, CnpjRemetente, SituacaoDaColeta) values "
                               "('01', '000000000555', '01', '01', '00000555', :D, :D, 'NAO INFORMADO', '77.889.900/0001-66', "
                               "'AGUARDANDO COLETAR')"),
                {data::Param{QStringLiteral("D"), QDateTime(QDate(2026, 12, 10), QTime(0, 0)), data::FieldType::DateTime}});
    }
    const QString geral = QStringLiteral("DataSetProvider_Geral");
    const QString conhecimento = QStringLiteral("DataSetProvider_Conhecimento");
    const QString coleta = QStringLiteral("DataSetProvider_Coleta");
    const QString sqlDoConhecimento =
        QStringLiteral("Select * From CONHECIMENTO where FilialLancamento=:FilialLancamento and Controle=:Controle");
    const data::Params chaveDoConhecimento{texto("FilialLancamento", QStringLiteral("01")), texto("Controle", QStringLiteral("000000000777"))};
    // Returns the QVariant itself, not its text, because the test needs to tell null from empty.
    // Like situacao below, it takes a new connection on each call and so sees what is stored at
    // that moment.
    auto natureza = [this] { return banco()->scalar(QStringLiteral("Select Natureza from CONHECIMENTO where Controle='000000000777'")); };
    auto situacao = [this] {
        return banco()->scalar(QStringLiteral("Select SituacaoDaColeta from Coleta where Controle='000000000555'")).toString().trimmed();
    };

    // The identity is held by reference, so a case can be matched to a client by comparing
    // addresses with the constants in remote::identity. A copy of the identity would break that
    // comparison.
    struct Caso {
        const remote::ServerIdentity &servidor;
        QString provider, sql;
        data::Params params;
        QString chave, qual, coluna;
    };
    Cliente &joao = entra(remote::identity::Operacional, QStringLiteral("JOAO"), QStringLiteral("JOAO"));
    Cliente &joaoNaColeta = entra(remote::identity::Coleta, QStringLiteral("JOAO"), QStringLiteral("JOAO"));
    const Caso pelaGeral[] = {
        {remote::identity::Operacional, geral, QStringLiteral("Select * from CONHECIMENTO where Controle='000000000777'"), {},
         QStringLiteral("Controle"), QStringLiteral("000000000777"), QStringLiteral("Natureza")},
        {remote::identity::Coleta, geral,
         QStringLiteral("Select FilialLancamento, Controle, FilialCte, SituacaoDaColeta from Coleta where Controle='000000000555'"), {},
         QStringLiteral("Controle"), QStringLiteral("000000000555"), QStringLiteral("SituacaoDaColeta")},
    };
    for (const Caso &c : pelaGeral) {
        // Picks the connection already logged in to the module the case names, by address. JOAO
        // has one client for each module because a connection presents a single server identity.
        Cliente &quem = &c.servidor == &remote::identity::Operacional ? joao : joaoNaColeta;
        const data::OpenResult r = quem.open(c.provider, c.sql, c.params);
        const data::ApplyResult a =
            quem.broker.applyUpdates(c.provider, altera(r, c.chave, c.qual, c.coluna, QStringLiteral("COLETA EFETUADA")), 0);
        // Here the generic provider reports the refusal as one error on the row; the call itself
        // does not throw. The value is odd for Natureza, but it makes no difference, since nothing
        // may be stored for either table.
        EXPECT_EQ(a.errorCount, 1) << c.sql.toStdString();
    }
    for (const char *sql : {"UPDATE CONHECIMENTO SET Natureza='SUCATA'", "DELETE FROM ConhecimentoNotaFiscal",
                            "INSERT INTO CONHECIMENTO (FilialLancamento, Controle) VALUES ('01', '000000000001')"})
        EXPECT_THROW(joao.open(geral, QString::fromLatin1(sql)), RemoteError) << sql;
    for (const char *sql : {"UPDATE Coleta SET SituacaoDaColeta='COLETA EFETUADA'", "DELETE FROM ColetaHistorico"})
        EXPECT_THROW(joaoNaColeta.open(geral, QString::fromLatin1(sql)), RemoteError) << sql;
    EXPECT_TRUE(natureza().isNull());
    EXPECT_EQ(situacao(), QStringLiteral("AGUARDANDO COLETAR"));

    // the bill's own provider, for a user without the invoice entry on his menu
    const data::OpenResult conh = joao.open(conhecimento, sqlDoConhecimento, chaveDoConhecimento);
    // Written as try and catch to check the code as well: "denied" shows that the right was
    // missing. EXPECT_THROW would also accept an error with some other cause.
    try {
        joao.broker.applyUpdates(conhecimento, altera(conh, QStringLiteral("Controle"), QStringLiteral("000000000777"),
                                                      QStringLiteral("Natureza"), QStringLiteral("SUCATA")),
                                 0);
        ADD_FAILURE() << "JOAO wrote a bill without the entry's menu right";
    } catch (const RemoteError &e) {
        EXPECT_EQ(e.code(), QStringLiteral("denied"));
    }
    EXPECT_TRUE(natureza().isNull());

    // with the entry on his profile the same packet is stored
    auto b = banco();
    // The entry is added while JOAO is logged in, and his next call is expected to pass on the
    // same connection. The test therefore needs rights to be looked up after the login, not fixed
    // when the session starts.
    b->exec(QStringLiteral("Insert into PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, Form) "
                           "values ('01', '0001', '0283', '0140', 'Form_NotaFiscalCadastro')"));
    // The packet opened before the refusal is used again. Its old values still match the row
    // because the refused change stored nothing, so the new profile entry is the one thing that
    // differs between the two attempts.
    EXPECT_EQ(joao.broker
                  .applyUpdates(conhecimento, altera(conh, QStringLiteral("Controle"), QStringLiteral("000000000777"),
                                                     QStringLiteral("Natureza"), QStringLiteral("SUCATA")),
                                0)
                  .errorCount,
              0);
    EXPECT_EQ(natureza().toString().trimmed(), QStringLiteral("SUCATA"));
    // a pickup screen is not on his menu: the order's provider still refuses him
    const data::OpenResult col = joaoNaColeta.open(
        coleta, QStringLiteral("Select * From Coleta where Controle='000000000555'"));
    // The entry just added is for the invoice screen, not a pickup screen. JOAO can read the order
    // through its provider but not change it, which shows that the right to one document does not
    // carry over to the other.
    EXPECT_THROW(joaoNaColeta.broker.applyUpdates(coleta, altera(col, QStringLiteral("Controle"), QStringLiteral("000000000555"),
                                                                 QStringLiteral("Motorista"), QStringLiteral("X")),
                                                  0),
                 RemoteError);
}

// Rows whose numbers only their own providers give: forwarding carriers and a bill's occurrences.
TEST_P(Seguranca, numberedRowsAreWrittenOnlyThroughTheirOwnProviders)
{
    {
        auto b = banco();
        // 'VELHA' marks the column each case tries to change to 'NOVA'. Counting rows that still
        // hold it tells whether a refused update left the row as it was.
        b->exec(QStringLiteral("Insert into REDESPACHO (FilialLancamento, Codigo, Fantasia) values ('01', '00001', 'VELHA')"));
        b->exec(QStringLiteral("Insert into ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle, SituacaoDaOcorrencia) "
                               "values ('01', '000000000001', '01', '000000000777', 'VELHA')"));
    }
    Cliente &joao = entra(remote::identity::Operacional, QStringLiteral("JOAO"), QStringLiteral("JOAO"));
    const QString geral = QStringLiteral("DataSetProvider_Geral");
    struct Caso {
        // contagem is the query that counts rows still holding the old mark. It must give exactly
        // 1 after the attempt: 0 would mean the row was changed or deleted.
        QString sql, chave, qual, coluna, contagem;
    };
    const Caso casos[] = {
        {QStringLiteral("Select FilialLancamento, Codigo, Fantasia from REDESPACHO where Codigo='00001'"), QStringLiteral("Codigo"),
         QStringLiteral("00001"), QStringLiteral("Fantasia"), QStringLiteral("Select count(*) from REDESPACHO where Fantasia='VELHA'")},
        {QStringLiteral("Select Filial, Lancamento, SituacaoDaOcorrencia from ConhecimentoOcorrencia where Lancamento='000000000001'"),
         QStringLiteral("Lancamento"), QStringLiteral("000000000001"), QStringLiteral("SituacaoDaOcorrencia"),
         QStringLiteral("Select count(*) from ConhecimentoOcorrencia where SituacaoDaOcorrencia='VELHA'")},
    };
    for (const Caso &c : casos) {
        const data::OpenResult r = joao.open(geral, c.sql);
        EXPECT_EQ(joao.broker.applyUpdates(geral, altera(r, c.chave, c.qual, c.coluna, QStringLiteral("NOVA")), 0).errorCount, 1)
            << c.sql.toStdString();
        EXPECT_EQ(banco()->scalar(c.contagem).toInt(), 1) << c.sql.toStdString();
    }
    for (const char *sql : {"UPDATE REDESPACHO SET Fantasia='NOVA'", "DELETE FROM ConhecimentoOcorrencia",
                            "INSERT INTO ConhecimentoOcorrenciaHst (Filial, Lancamento, Linha) VALUES ('01', '1', '1')"})
        EXPECT_THROW(joao.open(geral, QString::fromLatin1(sql)), RemoteError) << sql;
}

// --- methods and their rights ------------------------------------------------------------------

TEST_P(Seguranca, methodsThatChangeDataCheckTheSessionsRight)
{
    // This row is the evidence for LimparCnpjInscricaoErrado, which empties the table: while the
    // count stays at 1 the method's body did not run, and once JOAO holds the right it drops to 0.
    banco()->exec(QStringLiteral("Insert into CNPJINSCRICAOERRADO (Cnpj) values ('11.111.111/1111-11')"));
    Cliente &joao = entra(remote::identity::Comercial, QStringLiteral("JOAO"), QStringLiteral("JOAO"));
    struct Caso {
        const char *metodo;
        QList<remote::Arg> args;
    };
    const Caso casos[] = {
        {"GravarSenhaVendedor", {QStringLiteral("0001"), QStringLiteral("NOVA")}},
        {"LimparCnpjInscricaoErrado", {}},
        {"InativarClientesCnpjErrado", {}},
        {"RenumerarCodigosClientes", {}},
        {"AtualizarCodigosIbge", {QString()}},
    };
    // The code is compared with "denied" so that a method which started and then failed on its
    // arguments is not taken for one that was refused.
    for (const Caso &c : casos) {
        try {
            joao.call(QString::fromLatin1(c.metodo), c.args);
            ADD_FAILURE() << c.metodo << " ran for JOAO";
        } catch (const RemoteError &e) {
            EXPECT_EQ(e.code(), QStringLiteral("denied")) << c.metodo;
        }
    }
    EXPECT_EQ(banco()->scalar(QStringLiteral("Select count(*) from CNPJINSCRICAOERRADO")).toInt(), 1);

    // the profile's menu right lets the same call through
    auto b = banco();
    // The menu entry and the profile's entry share the Id 0901 and name the same form. JOAO is not
    // logged in again, so the new right has to reach his open session.
    b->exec(QStringLiteral("Insert into Menu (Id, Parent, NomeDoModulo, DescricaoDoMenu, Conta, Form) "
                           "values ('0901', '0001', 'Operacional', 'Consistencia', '001.901', 'Form_Consiste')"));
    b->exec(QStringLiteral("Insert into PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, Form) values ('01', '0001', '0901', '0001', 'Form_Consiste')"));
    // There is no EXPECT around the call: a refusal would throw, and GoogleTest reports an
    // exception that leaves the test body as a failure.
    joao.call(QStringLiteral("LimparCnpjInscricaoErrado"));
    EXPECT_EQ(banco()->scalar(QStringLiteral("Select count(*) from CNPJINSCRICAOERRADO")).toInt(), 0);
}

TEST_P(Seguranca, failedLoginsAreThrottledAndInactiveUsersRefused)
{
    // The throttle goes by the server's clock, which the test sets by hand. Waits and locks of
    // minutes or hours then pass without sleeping, and each step happens at a known moment.
    const QDateTime t0(QDate(2026, 5, 4), QTime(8, 0));
    m_server->clock().set(t0);
    Cliente &c = conecta(remote::identity::Acesso);
    for (int i = 0; i < appserver::LoginThrottle::FreeFailures; ++i)
        EXPECT_FALSE(existeLoginSenha(c, QStringLiteral("MARIA"), QStringLiteral("CHUTE")).toBool());
    // the next try, even the right one, waits
    try {
        // The password is right this time, yet the call must throw: the wait is decided before the
        // credentials count. Otherwise a guesser could tell a correct password by being let
        // through during the wait.
        existeLoginSenha(c, QStringLiteral("MARIA"), QStringLiteral("MARIA"));
        ADD_FAILURE() << "no wait after three failures";
    } catch (const RemoteError &e) {
        EXPECT_EQ(e.code(), QStringLiteral("throttled"));
        EXPECT_TRUE(e.message().contains(QLatin1String("aguarde"))) << e.message().toStdString();
    }
    // other logins from the same address are still served
    EXPECT_TRUE(existeLoginSenha(conecta(remote::identity::Acesso), QStringLiteral("JOAO"), QStringLiteral("JOAO")).toBool());

    // guessing on, as fast as the waits allow, ends in a lock of minutes
    QDateTime t = t0;
    // Carries on from the failures already made up to the lock. With 3 free failures and a lock at
    // 10, as the failure messages below have them, this adds 7 more. The clock moves an hour each
    // time so the wait is over and the answer is a plain false instead of an error.
    for (int i = appserver::LoginThrottle::FreeFailures; i < appserver::LoginThrottle::LockFailures; ++i) {
        t = t.addSecs(3600);
        m_server->clock().set(t);
        EXPECT_FALSE(existeLoginSenha(c, QStringLiteral("MARIA"), QStringLiteral("CHUTE")).toBool());
    }
    // One minute after the last failure, well inside the lock. The text is checked for "bloqueado"
    // to tell this lock from the ordinary wait, whose message says "aguarde".
    m_server->clock().set(t.addSecs(60));
    try {
        existeLoginSenha(c, QStringLiteral("MARIA"), QStringLiteral("MARIA"));
        ADD_FAILURE() << "no lock after ten failures";
    } catch (const RemoteError &e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("bloqueado"))) << e.message().toStdString();
    }
    // One second past LockMinutes, counted from t, the moment of the last wrong password. The
    // right password now logs c in as MARIA, and the connection is still hers when the supervisor
    // check uses it at the end.
    m_server->clock().set(t.addSecs(appserver::LoginThrottle::LockMinutes * 60 + 1));
    EXPECT_TRUE(existeLoginSenha(c, QStringLiteral("MARIA"), QStringLiteral("MARIA")).toBool());

    // one address guessing at many logins waits too, whichever login it tries next
    t = t.addSecs(3600 * 24);
    m_server->clock().set(t);
    // Each try names a different login, USUARIO0, USUARIO1 and so on, so no single login gathers
    // failures. What adds up is the count for the address, and that is what makes the right
    // password for MASTER wait below.
    for (int i = 0; i < appserver::LoginThrottle::AddressFreeFailures; ++i)
        EXPECT_FALSE(existeLoginSenha(c, QStringLiteral("USUARIO%1").arg(i), QStringLiteral("CHUTE")).toBool());
    EXPECT_THROW(existeLoginSenha(c, QStringLiteral("MASTER"), QStringLiteral("MASTER")), RemoteError);

    // an inactive user is refused on the server, at the login and as a supervisor
    m_server->clock().set(t.addSecs(3600));
    // The password is left alone, so the refusal that follows comes from Ativo and not from wrong
    // credentials. The clock has just moved an hour on, so the address's wait does not get in the
    // way either.
    banco()->exec(QStringLiteral("Update USUARIO set Ativo='NAO' where Login='JOAO'"));
    Cliente &d = conecta(remote::identity::Acesso);
    try {
        existeLoginSenha(d, QStringLiteral("JOAO"), QStringLiteral("JOAO"));
        ADD_FAILURE() << "an inactive user logged in";
    } catch (const RemoteError &e) {
        EXPECT_EQ(e.code(), QStringLiteral("denied"));
        EXPECT_TRUE(e.message().contains(QLatin1String("Inativo"))) << e.message().toStdString();
    }
    // The refused login must leave no trace on the connection: asked for its user, the session
    // answers with an empty name.
    EXPECT_EQ(d.call(QStringLiteral("UsuarioDaSessao")).toString(), QString());
    // MARIA gets the Exclui permission in the same update that makes her inactive. If she lacked
    // it, the NEGADO below could be put down to the missing permission instead of to her being
    // inactive.
    banco()->exec(QStringLiteral("Update USUARIO set Ativo='NAO', Exclui='SIM' where Login='MARIA'"));
    // Consent answers with a text where a login throws: "NEGADO" here and "OK" when granted. Code
    // that calls it has to compare the result, since a refusal raises no error.
    EXPECT_EQ(c.call(QStringLiteral("AutorizaOperacao"), {shell::CredencialEmbaralhada(QStringLiteral("MARIA"), QStringLiteral("MARIA")),
                                                          QStringLiteral("Exclui"), QStringLiteral("X")})
                  .toString(),
              QStringLiteral("NEGADO"));
}

TEST_P(Seguranca, aHashOfFewerRoundsIsStoredAgainAtTheNextLogin)
{
    // Replaces MARIA's hash with one made with 10 rounds, far below the present setting. It is a
    // valid hash of the same password, so the login must first succeed with those few rounds
    // before anything can be stored again.
    banco()->exec(QStringLiteral("Update USUARIO set Senha=:S where Login='MARIA'"),
                  {texto("S", db::hashPassword(QStringLiteral("MARIA"), QStringLiteral("MARIA"), 10))});
    entra(remote::identity::Acesso, QStringLiteral("MARIA"), QStringLiteral("MARIA"));
    const QString agora = banco()->scalar(QStringLiteral("Select Senha from USUARIO where Login='MARIA'")).toString();
    // The stored text begins with the algorithm and then the number of rounds, set apart by dollar
    // signs. The expected number comes from passwordIterations() because the environment can lower
    // it for test runs, so a literal would not hold.
    EXPECT_TRUE(agora.startsWith(QStringLiteral("pbkdf2-sha256$%1$").arg(db::passwordIterations()))) << agora.toStdString();
    // A second login proves that the new hash was made from the same password; the prefix alone
    // would not show that.
    EXPECT_TRUE(existeLoginSenha(conecta(remote::identity::Acesso), QStringLiteral("MARIA"), QStringLiteral("MARIA")).toBool());
}

// An insert of one row of every column the packet serves, each with a plausible value.
data::Delta insercao(const data::OpenResult &r)
{
    data::Delta d;
    d.fields = r.packet.fields;
    // An insert has no earlier row, so oldValues and the changed bits stay empty and the new
    // values carry everything.
    data::DeltaRow linha;
    linha.rowId = 1;
    linha.kind = data::UpdateKind::Insert;
    // Each branch appends exactly one value, which keeps newValues in step with the fields.
    // Callers count on that: the invoice test overwrites values by index afterwards. A type that
    // appended nothing would shift the values after it.
    for (const data::FieldDef &f : d.fields) {
        switch (f.type) {
        case data::FieldType::Integer: case data::FieldType::LargeInt: case data::FieldType::Float: case data::FieldType::Currency:
        case data::FieldType::Decimal: case data::FieldType::AutoInc:
            linha.newValues << 7;
            break;
        case data::FieldType::Date: case data::FieldType::DateTime: case data::FieldType::Time:
            linha.newValues << QDateTime(QDate(2026, 12, 1), QTime(8, 0));
            break;
        case data::FieldType::Boolean:
            linha.newValues << true;
            break;
        case data::FieldType::Nested:
            // A nested dataset gets a null as its placeholder; leaving it out would put the later
            // columns one position off.
            linha.newValues << QVariant();
            break;
        default:
            // One or two digits, by the column's size: size 0 or 1 gives "7", size 2 or more gives
            // "77". The text thus fits narrow columns and still reads as a number where a code is
            // expected.
            linha.newValues << QStringLiteral("7").repeated(std::clamp(f.size, 1, 2));
        }
    }
    d.rows << linha;
    return d;
}

// Refused with "denied", as a reconcile error or as the call's error.
bool recusado(const std::function<data::ApplyResult()> &grava, QString *mensagem = nullptr)
{
    // Brings both shapes of refusal to one answer. Success, or an error with a code other than
    // "denied", gives false. The message is written just when there is an error, so a string used
    // for several calls keeps its old text after a write that went through.
    try {
        const data::ApplyResult a = grava();
        if (mensagem && !a.errors.isEmpty())
            *mensagem = a.errors.first().message;
        // value(0) yields a default error when the list is empty, so a result without details
        // gives false and does not read past the end. Just the first error is looked at, which is
        // enough for deltas of a single row.
        return a.errorCount > 0 && a.errors.value(0).code == QLatin1String("denied");
    } catch (const RemoteError &e) {
        if (mensagem)
            *mensagem = e.message();
        return e.code() == QLatin1String("denied");
    }
}

// The bill's and the pickup's own providers, for a user with exactly their screen's right:
// nothing of another branch, and none of the columns only the server's methods write.
TEST_P(Seguranca, theBillAndPickupProvidersKeepTheServersColumnsAndOtherBranchesRows)
{
    auto b = banco();
    // One bill belongs to branch 02 and the other to 01, JOAO's own. The pickups below are split
    // the same way, so a test of the branch and a test of the columns can each use a row that
    // differs in that one respect.
    b->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                           "SerieDoConhecimento, Conhecimento, SituacaoDaImpressaoDoCtrc) values "
                           "('02', '000000000778', '01', '02', '02', 'UNI', '00000778', 'AGUARDANDO IMPRESSAO'), "
                           "('01', '000000000779', '01', '01', '01', 'UNI', '00000779', 'AGUARDANDO IMPRESSAO')"));
    b->exec(QStringLiteral("Insert into Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, DataParaColeta, "
                           "CadastroDestinatario, CnpjRemetente, SituacaoDaColeta) values "
                           "('02', '000000000556', '01', '02', '00000556', :D, :D, 'NAO INFORMADO', '77.889.900/0001-66', 'AGUARDANDO COLETAR'), "
                           "('01', '000000000557', '01', '01', '00000557', :D, :D, 'NAO INFORMADO', '77.889.900/0001-66', 'AGUARDANDO COLETAR')"),
            {data::Param{QStringLiteral("D"), QDateTime(QDate(2026, 12, 10), QTime(0, 0)), data::FieldType::DateTime}});
    // JOAO gets both screens before anything is tried. The missing menu right is thus ruled out as
    // a reason, and what remains are the rules on branches and on columns.
    b->exec(QStringLiteral("Insert into PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, Form) values ('01', '0001', '0283', '0140', 'Form_NotaFiscalCadastro')"));
    b->exec(QStringLiteral("Insert into PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, Form) values ('01', '0001', '0941', '0940', 'Form_ColetaCadastro')"));
    const QString conhecimento = QStringLiteral("DataSetProvider_Conhecimento"), coleta = QStringLiteral("DataSetProvider_Coleta");
    Cliente &joao = entra(remote::identity::Operacional, QStringLiteral("JOAO"), QStringLiteral("JOAO"));
    Cliente &joaoNaColeta = entra(remote::identity::Coleta, QStringLiteral("JOAO"), QStringLiteral("JOAO"));
    auto bill = [&](const char *filial, const char *controle) {
        return joao.open(conhecimento, QStringLiteral("Select * From CONHECIMENTO where FilialLancamento=:FilialLancamento and Controle=:Controle"),
                         {texto("FilialLancamento", QLatin1String(filial)), texto("Controle", QLatin1String(controle))});
    };
    const data::OpenResult outra = bill("02", "000000000778"), propria = bill("01", "000000000779");
    const QString textoDoConhecimento = QStringLiteral("Select * from CONHECIMENTO where Controle in ('000000000778', '000000000779') order by Controle");
    // A picture of both bills in full. Comparing whole packets later also catches a change to a
    // column no case names; the order by keeps the rows in the same sequence so that the
    // comparison is sound.
    const data::DataPacket antes = b->query(textoDoConhecimento);
    // The packet is a pointer so that the cases share two opened results. Those results are locals
    // declared above and outlive the tables of cases.
    struct Caso {
        const data::OpenResult *packet;
        const char *controle, *coluna;
        QVariant valor;
    };
    // The first case changes an ordinary column of the other branch's bill; the rest change
    // columns the entry may not write on JOAO's own bill. Natureza is used in the first because
    // the same column is accepted for branch 01 further down, which leaves the branch as the
    // reason.
    const Caso casos[] = {
        {&outra, "000000000778", "Natureza", QStringLiteral("SUCATA")},
        {&propria, "000000000779", "CodigoDoErroCte", QStringLiteral("100")},
        {&propria, "000000000779", "DescricaoDoErroCte", QStringLiteral("Autorizado o uso do CT-e")},
        {&propria, "000000000779", "NumeroDoProtocolo", QStringLiteral("135260000000001")},
        {&propria, "000000000779", "XML_CTe", QStringLiteral("<cteProc/>")},
        {&propria, "000000000779", "DACTE", QStringLiteral("35261211222333000181570010000007791000007790")},
        {&propria, "000000000779", "NumeroDoRecibo", QStringLiteral("351000000000001")},
        {&propria, "000000000779", "NumeroDoLote", QStringLiteral("000000001")},
        {&propria, "000000000779", "UsuarioEnvioRemotoCte", QStringLiteral("JOAO")},
        {&propria, "000000000779", "Conhecimento", QStringLiteral("00000001")},
        {&propria, "000000000779", "Controle", QStringLiteral("000000000999")},
        // "OK" is the sent mark of a confirmed CONEMB file
        {&propria, "000000000779", "RegistroTransferido", QStringLiteral("OK")},
    };
    for (const Caso &c : casos) {
        QString mensagem;
        EXPECT_TRUE(recusado([&] {
            return joao.broker.applyUpdates(conhecimento, altera(*c.packet, QStringLiteral("Controle"), QLatin1String(c.controle),
                                                                 QLatin1String(c.coluna), c.valor), 0);
        }, &mensagem)) << c.coluna;
        // A refusal must also say something to the user. The string is declared inside the loop,
        // so the text of an earlier case cannot stand in for a missing one.
        EXPECT_FALSE(mensagem.isEmpty()) << c.coluna;
    }
    EXPECT_TRUE(b->query(textoDoConhecimento) == antes) << "a refused change was stored";
    // the entry still changes its own branch's bill
    EXPECT_EQ(joao.broker.applyUpdates(conhecimento, altera(propria, QStringLiteral("Controle"), QStringLiteral("000000000779"),
                                                            QStringLiteral("Natureza"), QStringLiteral("SUCATA")), 0).errorCount, 0);
    EXPECT_EQ(b->scalar(QStringLiteral("Select Natureza from CONHECIMENTO where Controle='000000000779'")).toString().trimmed(),
              QStringLiteral("SUCATA"));
    // the entry's own marks still pass; a bill marked sent keeps its mark
    const data::OpenResult naoEnviada = bill("01", "000000000779");
    EXPECT_EQ(joao.broker.applyUpdates(conhecimento, altera(naoEnviada, QStringLiteral("Controle"), QStringLiteral("000000000779"),
                                                            QStringLiteral("RegistroTransferido"), QStringLiteral("NAO")), 0).errorCount, 0);
    // The mark is set directly in the database, as a client may not set it. The bill is then
    // opened anew so the delta carries 'OK' as its old value: moving to 'NAO' passed a moment ago
    // and must now be refused.
    b->exec(QStringLiteral("Update CONHECIMENTO set RegistroTransferido='OK' where Controle='000000000779'"));
    const data::OpenResult enviada = bill("01", "000000000779");
    EXPECT_TRUE(recusado([&] {
        return joao.broker.applyUpdates(conhecimento, altera(enviada, QStringLiteral("Controle"), QStringLiteral("000000000779"),
                                                             QStringLiteral("RegistroTransferido"), QStringLiteral("NAO")), 0);
    }));
    EXPECT_EQ(b->scalar(QStringLiteral("Select RegistroTransferido from CONHECIMENTO where Controle='000000000779'")).toString().trimmed(),
              QStringLiteral("OK"));

    const data::OpenResult coletas =
        joaoNaColeta.open(coleta, QStringLiteral("Select * From Coleta where Controle in ('000000000556', '000000000557')"));
    const QString textoDaColeta = QStringLiteral("Select * from Coleta where Controle in ('000000000556', '000000000557') order by Controle");
    const data::DataPacket antesDaColeta = b->query(textoDaColeta);
    // Changes to pickups leave history lines, so the count is kept as well. A refused change that
    // still wrote its history would show here and not in the comparison of the orders.
    const int historico = b->scalar(QStringLiteral("Select count(*) from ColetaHistorico")).toInt();
    // Motorista on the branch 02 order is refused for the branch. The others aim at JOAO's own
    // order, at its status, its collection date and its number, which the entry may not write.
    const Caso naColeta[] = {
        {&coletas, "000000000556", "Motorista", QStringLiteral("X")},
        {&coletas, "000000000557", "SituacaoDaColeta", QStringLiteral("COLETA EFETUADA")},
        {&coletas, "000000000557", "SituacaoDaColeta", QStringLiteral("CANCELADA")},
        {&coletas, "000000000557", "DataDaColeta", QDateTime(QDate(2026, 12, 11), QTime(0, 0))},
        {&coletas, "000000000557", "Coleta", QStringLiteral("00000001")},
    };
    for (const Caso &c : naColeta)
        EXPECT_TRUE(recusado([&] {
            return joaoNaColeta.broker.applyUpdates(coleta, altera(*c.packet, QStringLiteral("Controle"), QLatin1String(c.controle),
                                                                   QLatin1String(c.coluna), c.valor), 0);
        })) << c.coluna;
    EXPECT_TRUE(b->query(textoDaColeta) == antesDaColeta) << "a refused change was stored";
    EXPECT_EQ(b->scalar(QStringLiteral("Select count(*) from ColetaHistorico")).toInt(), historico);
    // The same column and value as the first case, this time on the order of JOAO's own branch,
    // and it passes. That pins the earlier refusal on the branch.
    EXPECT_EQ(joaoNaColeta.broker.applyUpdates(coleta, altera(coletas, QStringLiteral("Controle"), QStringLiteral("000000000557"),
                                                              QStringLiteral("Motorista"), QStringLiteral("X")), 0).errorCount, 0);
}

// --- table rules never widen access ------------------------------------------------------------

TEST_P(Seguranca, everyRuledTableIsWrittenOnlyByTheProvidersTheSchemaNames)
{
    // every table some rule guards is on the schema's list, with the rule's own writers
    const db::ProviderRegistry &registro = m_service->providers(QLatin1String(remote::identity::Operacional.progId));
    // With no rules the loops below would check nothing and pass, so an empty registry has to fail
    // here.
    ASSERT_FALSE(registro.tableRules().isEmpty());
    for (const db::TableRule &regra : registro.tableRules())
        for (const QString &tabela : regra.tables) {
            // A null pointer means the table is not on the schema's list. It is checked with
            // ASSERT because the pointer is used right after. The comparison runs one way: each
            // writer a rule names must be on the list, while the list may hold further ones.
            const QStringList *escritores = db::writersOf(tabela);
            ASSERT_NE(escritores, nullptr) << tabela.toStdString() << " has a rule and is not on the list";
            for (const QString &p : regra.writers)
                EXPECT_TRUE(escritores->contains(p, Qt::CaseInsensitive)) << tabela.toStdString() << " " << p.toStdString();
        }

    const QString geral = QStringLiteral("DataSetProvider_Geral");
    Cliente &joao = entra(remote::identity::Operacional, QStringLiteral("JOAO"), QStringLiteral("JOAO"));
    // Tries a real insert, delete and update on each listed table as well as reading the
    // declarations. SCOPED_TRACE adds the table's name to failures inside the loop, which would
    // otherwise all look alike.
    for (const db::RuledTable &t : db::ruledTables()) {
        SCOPED_TRACE(t.table.toStdString());
        ASSERT_FALSE(t.writers.contains(geral, Qt::CaseInsensitive));
        EXPECT_TRUE(db::clientReadOnlyTables().contains(t.table, Qt::CaseInsensitive));
        const QString conta = QStringLiteral("Select count(*) from %1").arg(t.table);
        const int antes = banco()->scalar(conta).toInt();
        QStringList colunas;   // every column client SQL may read
        // The query returns no rows, just the columns. Secret ones are listed as "Table.Column"
        // and left out, because naming one in client SQL would make the open itself fail before
        // the write could be tried.
        for (const data::FieldDef &f : banco()->query(QStringLiteral("Select * from %1 where 1=0").arg(t.table)).fields)
            if (!db::secretColumns().contains(t.table + u'.' + f.name, Qt::CaseInsensitive))
                colunas << f.name;
        // An empty result still carries its field definitions, which is all insercao needs to
        // build a row. The insert therefore does not depend on what the table holds.
        const data::OpenResult r = joao.open(geral, QStringLiteral("Select %1 from %2 where 1=0").arg(colunas.join(u','), t.table));
        QString mensagem;
        EXPECT_TRUE(recusado([&] { return joao.broker.applyUpdates(geral, insercao(r), 0); }, &mensagem)) << mensagem.toStdString();
        EXPECT_THROW(joao.open(geral, QStringLiteral("DELETE FROM %1").arg(t.table)), RemoteError);
        const QString coluna = r.packet.fields.value(0).originColumn;
        // Sets the column to itself, so even if the statement got through the data would stay the
        // same. What is tested is that it is refused, whatever it would do.
        EXPECT_THROW(joao.open(geral, QStringLiteral("UPDATE %1 SET %2=%2").arg(t.table, coluna)), RemoteError);
        EXPECT_EQ(banco()->scalar(conta).toInt(), antes);
    }
}

TEST_P(Seguranca, branchAndCompanyRowsChangeOnlyThroughTheirRegistersForTheUsersOwnBranch)
{
    const QString geral = QStringLiteral("DataSetProvider_Geral");
    const QString filiais = QStringLiteral("DataSetProvider_FilialCadastro");
    const QString empresas = QStringLiteral("DataSetProvider_EmpresaCadastro");
    auto b = banco();
    // Gives branch 02 a known mail host, so the later checks compare with a value the test chose.
    b->exec(QStringLiteral("Update FILIAL set Smtp='smtp.filial02.com.br' where Filial='02'"));
    const QString razao = b->scalar(QStringLiteral("Select RazaoSocial from EMPRESA where Empresa='01'")).toString();
    auto smtpDa = [&](const char *filial) {
        return b->scalar(QStringLiteral("Select Smtp from FILIAL where Filial=:F"), {texto("F", QLatin1String(filial))}).toString().trimmed();
    };
    // The model's own value for branch 01. It is what the refused attempt must leave behind,
    // before the register's right allows the change.
    const QString smtp01 = smtpDa("01");
    Cliente &joao = entra(remote::identity::Comercial, QStringLiteral("JOAO"), QStringLiteral("JOAO"));

    // without the registers' rights: neither the generic provider, client SQL nor the registers
    const data::OpenResult pelaGeral = joao.open(geral, QStringLiteral("Select * from FILIAL"));
    const data::OpenResult pelaEmpresa = joao.open(geral, QStringLiteral("Select * from EMPRESA"));
    EXPECT_TRUE(recusado([&] {
        return joao.broker.applyUpdates(geral, altera(pelaGeral, QStringLiteral("Filial"), QStringLiteral("02"), QStringLiteral("Smtp"),
                                                      QStringLiteral("mx.atacante.example")), 0);
    }));
    EXPECT_TRUE(recusado([&] {
        return joao.broker.applyUpdates(geral, altera(pelaEmpresa, QStringLiteral("Empresa"), QStringLiteral("01"), QStringLiteral("RazaoSocial"),
                                                      QStringLiteral("OUTRA")), 0);
    }));
    for (const char *sql : {"UPDATE FILIAL SET Smtp='mx.atacante.example' WHERE Filial='02'", "UPDATE EMPRESA SET RazaoSocial='OUTRA'",
                            "DELETE FROM FILIAL WHERE Filial='02'"})
        EXPECT_THROW(joao.open(geral, QString::fromLatin1(sql)), RemoteError) << sql;
    // Reading through the registers works without their screens; only storing asks for the right.
    // The packets opened here are used again after the right is granted.
    const data::OpenResult pelaFilial = joao.open(filiais, QStringLiteral("Select * from FILIAL"));
    const data::OpenResult pelaEmpresaCadastro = joao.open(empresas, QStringLiteral("Select * from EMPRESA"));
    QString mensagem;
    EXPECT_TRUE(recusado([&] {
        return joao.broker.applyUpdates(filiais, altera(pelaFilial, QStringLiteral("Filial"), QStringLiteral("01"), QStringLiteral("Smtp"),
                                                        QStringLiteral("smtp.meu.com.br")), 0);
    }, &mensagem));
    // The whole message is compared, since this refusal and the one for another branch share the
    // code "denied". The text shows which of the two checks answered: here the missing menu right,
    // below the foreign branch.
    EXPECT_EQ(mensagem, QStringLiteral("Usuário sem acesso para gravar por DataSetProvider_FilialCadastro"));
    EXPECT_EQ(smtpDa("02"), QStringLiteral("smtp.filial02.com.br"));
    EXPECT_EQ(smtpDa("01"), smtp01);
    EXPECT_EQ(b->scalar(QStringLiteral("Select RazaoSocial from EMPRESA where Empresa='01'")).toString(), razao);

    // with the registers on his menu: his own branch and company only
    b->exec(QStringLiteral("Insert into PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, Form) values ('01', '0001', '1100', '0001', 'Form_FilialCadastro')"));
    b->exec(QStringLiteral("Insert into PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, Form) values ('01', '0001', '1101', '0001', 'Form_EmpresaCadastro')"));
    EXPECT_TRUE(recusado([&] {
        return joao.broker.applyUpdates(filiais, altera(pelaFilial, QStringLiteral("Filial"), QStringLiteral("02"), QStringLiteral("Smtp"),
                                                        QStringLiteral("mx.atacante.example")), 0);
    }, &mensagem));
    EXPECT_EQ(mensagem, QString::fromUtf8("Somente a filial do usuário pode ser alterada"));
    EXPECT_EQ(smtpDa("02"), QStringLiteral("smtp.filial02.com.br"));
    EXPECT_EQ(joao.broker.applyUpdates(filiais, altera(pelaFilial, QStringLiteral("Filial"), QStringLiteral("01"), QStringLiteral("Smtp"),
                                                       QStringLiteral("smtp.meu.com.br")), 0).errorCount, 0);
    EXPECT_EQ(smtpDa("01"), QStringLiteral("smtp.meu.com.br"));
    // a register right does not reach the other register's table through a client statement
    const data::OpenResult empresaPelaFilial = joao.open(filiais, QStringLiteral("Select * from EMPRESA"));
    // The branch register's provider is opened with a statement on EMPRESA, so its packet holds
    // company rows. JOAO has both rights and the company is his own; the refusal can only come
    // from the provider not being a writer of that table.
    EXPECT_TRUE(recusado([&] {
        return joao.broker.applyUpdates(filiais, altera(empresaPelaFilial, QStringLiteral("Empresa"), QStringLiteral("01"),
                                                        QStringLiteral("RazaoSocial"), QStringLiteral("OUTRA")), 0);
    }));
    EXPECT_EQ(b->scalar(QStringLiteral("Select RazaoSocial from EMPRESA where Empresa='01'")).toString(), razao);
    EXPECT_EQ(joao.broker.applyUpdates(empresas, altera(pelaEmpresaCadastro, QStringLiteral("Empresa"), QStringLiteral("01"),
                                                        QStringLiteral("RazaoSocial"), QStringLiteral("RAZAO NOVA")), 0).errorCount, 0);
    EXPECT_EQ(b->scalar(QStringLiteral("Select RazaoSocial from EMPRESA where Empresa='01'")).toString().trimmed(), QStringLiteral("RAZAO NOVA"));
}

// The company's mail accounts send only for the screens that own them, never to a host the
// password was not stored for, and never to an address that carries SMTP commands.
TEST_P(Seguranca, aStoredMailAccountSendsOnlyForItsScreensAndOnlyToItsOwnHost)
{
    // A mail server inside the test process that records each session with its login and
    // recipients. The account saved below points at its port, so the test can see what would have
    // been sent and with which password.
    net::test::FakeSmtpServer smtp;
    Cliente &master = entra(remote::identity::Comercial, QStringLiteral("MASTER"), QStringLiteral("MASTER"));
    // MASTER stores the account, password included. From then on the password stays on the server:
    // JOAO's calls name the type of account, "COTACAO", and carry no host or credentials.
    ASSERT_TRUE(master.call(QStringLiteral("GravarContaDeEmailDeEnvio"),
                            {QStringLiteral("01"), QStringLiteral("COTACAO"), QStringLiteral("comercial@demonstracao.com.br"),
                             QStringLiteral("COMERCIAL"), QStringLiteral("127.0.0.1"), QString(), int(smtp.port()), QStringLiteral("comercial"),
                             QStringLiteral("s3gr3d0"), QStringLiteral("Cotação"), QStringLiteral("NAO")})
                    .toBool());
    Cliente &joao = entra(remote::identity::Comercial, QStringLiteral("JOAO"), QStringLiteral("JOAO"));
    auto envia = [&](const QString &tipo, const QString &para) {
        return joao.call(QStringLiteral("EnviarEmailDeEnvio"),
                         {tipo, para, QStringLiteral("Cotação"), QStringLiteral("DEMO"), QStringLiteral("Segue."), QString(), QVariant(QByteArray())});
    };
    // Turns the outcome into a text that can be compared: "sent" when the call returns, otherwise
    // the error's code. The boolean result is dropped, so the sends that matter are checked again
    // with envia itself.
    auto codigoDe = [&](const QString &tipo, const QString &para) {
        try {
            envia(tipo, para);
            return QStringLiteral("sent");
        } catch (const RemoteError &e) {
            return e.code();
        }
    };
    // no quotation screen on JOAO's menu
    EXPECT_EQ(codigoDe(QStringLiteral("COTACAO"), QStringLiteral("cliente@exemplo.com.br")), QStringLiteral("denied"));

    auto b = banco();
    // With the quotation screen JOAO may use the COTACAO account. The next check asks for another
    // account on the same right and must still be "denied".
    b->exec(QStringLiteral("Insert into PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, Form) values ('01', '0001', '0561', '0560', 'Form_CotacaoDeFrete')"));
    // the quotation's right opens no other account, and the account table stays the method's
    EXPECT_EQ(codigoDe(QStringLiteral("TABELA DE FRETE"), QStringLiteral("cliente@exemplo.com.br")), QStringLiteral("denied"));
    EXPECT_THROW(joao.open(QStringLiteral("DataSetProvider_Geral"),
                           QStringLiteral("UPDATE TipoDeInformacao SET ServidorSmtp='mx.atacante.example'")),
                 RemoteError);
    // addresses that would add SMTP lines, or are not one address, never reach the server
    for (const char *para : {"cliente@exemplo.com.br\r\nRCPT TO:<espiao@atacante.example>", "<espiao@atacante.example>",
                             "cliente @exemplo.com.br", "cliente@exemplo.com.br@atacante.example"})
        EXPECT_EQ(codigoDe(QStringLiteral("COTACAO"), QString::fromLatin1(para)), QStringLiteral("smtp")) << para;
    // Taken together for everything above: neither the calls refused for lack of a right nor those
    // with a bad address opened a session with the mail server.
    EXPECT_EQ(smtp.sessions(1, 300).size(), 0);

    // the legitimate send logs in with the stored password
    EXPECT_TRUE(envia(QStringLiteral("COTACAO"), QStringLiteral("cliente@exemplo.com.br")).toBool());
    // ASSERT, because the lines below index the list and would read past its end if no session had
    // come.
    ASSERT_EQ(smtp.sessions(1).size(), 1);
    EXPECT_EQ(smtp.sessions(1)[0].authPassword, QStringLiteral("s3gr3d0"));
    EXPECT_EQ(smtp.sessions(1)[0].recipients, QStringList{QStringLiteral("cliente@exemplo.com.br")});

    // an account whose host changed after its password was stored sends no AUTH
    b->exec(QStringLiteral("Update TipoDeInformacao set ServidorSmtp='localhost' where TipoDeInformacao='COTACAO'"));
    // localhost leads to the same fake server, but its name is not the one the password was stored
    // with. The message still goes out, as the result is true, just without user and password,
    // which is what the second session has to show.
    EXPECT_TRUE(envia(QStringLiteral("COTACAO"), QStringLiteral("cliente@exemplo.com.br")).toBool());
    ASSERT_EQ(smtp.sessions(2).size(), 2);
    EXPECT_TRUE(smtp.sessions(2)[1].authPassword.isEmpty());
    EXPECT_TRUE(smtp.sessions(2)[1].authUser.isEmpty());
}

// Another connection at the same address that learnt JOAO's ticket (from his process, say) but
// not its key: linking is refused before and after his login, nothing runs as JOAO there, and
// his own connections, which prove the key, keep working.
TEST_P(Seguranca, aTicketPresentedWithoutItsKeyIsRefused)
{
    Cliente &joao = conecta(remote::identity::Acesso);
    // Without a key, the attempts below that leave it out would be no different from the ones that
    // prove it, and the test would say nothing.
    ASSERT_FALSE(joao.chave.isEmpty());
    // the module's connection, linked before the login as the launcher links it
    Cliente &modulo = conecta(remote::identity::Operacional, joao.ticket, joao.chave);
    // The server kept the presented ticket instead of giving out a new one, so this connection
    // shares JOAO's session even though nobody has logged in yet.
    EXPECT_EQ(modulo.ticket, joao.ticket);
    // Hides the function of the same name for the rest of this test. It expects Conectar to be
    // refused, checks that the connection has no user, and returns the client so the caller can
    // try more with it after JOAO's login.
    const auto recusado = [&](const char *como, const std::function<QString(const QByteArray &)> &apresenta) {
        try {
            conecta(remote::identity::Operacional, apresenta);
            ADD_FAILURE() << como << ": linked";
        } catch (const RemoteError &e) {
            EXPECT_EQ(e.code(), QStringLiteral("denied")) << como;
        }
        // conecta stored the client before calling Conectar, so after the exception the refused
        // connection is the last in the list. It is still open and answers UsuarioDaSessao, with
        // an empty name.
        Cliente &intruso = *m_clientes.back();
        EXPECT_EQ(intruso.call(QStringLiteral("UsuarioDaSessao")).toString(), QString()) << como;
        return &intruso;
    };
    // Ignores the challenge and presents the ticket by itself, which is all a program knows that
    // saw the ticket but not the key.
    const auto soOTicket = [&](const QByteArray &) { return joao.ticket; };
    Cliente *antes = recusado("before the login", soOTicket);
    // The login comes after the first refused attempt and after modulo was linked. The checks that
    // follow need this order: the refused connection must gain nothing from the login, while
    // modulo becomes JOAO through it.
    ASSERT_TRUE(existeLoginSenha(joao, QStringLiteral("JOAO"), QStringLiteral("JOAO")).toBool());
    // the one that tried before the login did not become JOAO with it
    EXPECT_EQ(antes->call(QStringLiteral("UsuarioDaSessao")).toString(), QString());
    EXPECT_THROW(antes->open(QStringLiteral("DataSetProvider_Geral"), QStringLiteral("Select Filial from FILIAL")), RemoteError);
    // Gives a second challenge to answer. The proof made from it uses the right ticket and key but
    // belongs to vizinho, so it must fail on any other connection; a proof that was overheard
    // cannot be used again.
    Cliente &vizinho = conecta(remote::identity::Acesso);
    recusado("with another connection's answer",
             [&](const QByteArray &) { return remote::proto::presentTicket(joao.ticket, joao.chave, vizinho.socket->challenge()); });
    // The right ticket and the connection's own challenge, with a new key. Together with the case
    // before, it shows that the proof depends on the key and on the challenge, and that neither is
    // enough alone.
    recusado("with a made-up key", [&](const QByteArray &desafio) {
        return remote::proto::presentTicket(joao.ticket, remote::proto::newTicketKey(), desafio);
    });
    Cliente *depois = recusado("after the login", soOTicket);
    EXPECT_THROW(depois->open(QStringLiteral("DataSetProvider_Geral"), QStringLiteral("Select Filial from FILIAL")), RemoteError);
    try {
        // Shows that a method which needs a login is refused too. UsuarioDaSessao answers before a
        // login, so its empty reply would not prove that on its own.
        depois->call(QStringLiteral("BancoDeDadosDoServidor"));
        ADD_FAILURE() << "a method answered the refused connection";
    } catch (const RemoteError &e) {
        EXPECT_EQ(e.code(), QStringLiteral("denied"));
    }
    // JOAO's own connections, and a new one proving the key, run as JOAO
    EXPECT_EQ(modulo.call(QStringLiteral("UsuarioDaSessao")).toString(), QStringLiteral("JOAO"));
    EXPECT_EQ(modulo.open(QStringLiteral("DataSetProvider_Geral"), QStringLiteral("Select Filial from FILIAL where Filial='01'")).packet.rows.size(), 1);
    EXPECT_EQ(conecta(remote::identity::Comercial, joao.ticket, joao.chave).call(QStringLiteral("UsuarioDaSessao")).toString(),
              QStringLiteral("JOAO"));
}

// --- client writes denied by default -----------------------------------------------------------

// Every table of the schema as the engine lists it.
QStringList tabelasDoEsquema(db::Connection &c)
{
    // Asks the engine's own catalogue, so a table missing from the declarations still turns up.
    // The SQLite query leaves out its internal sqlite_ tables. PostgreSQL reports unquoted names
    // in lower case, which is why callers compare without regard to case.
    const QString sql = c.backend() == db::Backend::PostgreSQL
                            ? QStringLiteral("SELECT tablename FROM pg_tables WHERE schemaname = 'public' ORDER BY 1")
                            : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY 1");
    QStringList out;
    for (const data::Row &r : c.query(sql).rows)
        out << r.value(0).toString();
    return out;
}

// JOAO's profile holds exactly `forms` (none: no right at all).
void direitosDoJoao(db::Connection &c, const QStringList &forms)
{
    // Clears the profile first, so the rights afterwards are exactly the given list and not an
    // addition to the model's. The rows get the Ids 9000, 9001 and so on, one for each form. Other
    // users of the same branch and profile would be affected as well.
    c.exec(QStringLiteral("Delete from PerfisAcessos where Filial='01' and CodigoDoPerfil='0001'"));
    for (int i = 0; i < forms.size(); ++i)
        c.exec(QStringLiteral("Insert into PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, Form) values ('01', '0001', :I, '0000', :F)"),
               {texto("I", QStringLiteral("%1").arg(9000 + i)), texto("F", forms[i])});
}

// A refusal of the guard itself, not of the row's own checks (a missing column, a rule).
bool recusaDoGuarda(const QString &mensagem)
{
    // Knows the guard by its wording, one text for each way in: the provider's message, the one
    // for client SQL, and PostgreSQL's own refusal. An empty message, meaning the write went
    // through, gives false. Changing one of these texts on the server means changing it here.
    return mensagem.contains(QString::fromUtf8("não podem ser gravados")) || mensagem.contains(QLatin1String("not allowed in client SQL"))
        || mensagem.contains(QLatin1String("permission denied"));
}

// Each table of the schema is either declared client-writable with the screens that write it, or
// left read-only on purpose: a table a new schema file adds fails here until its author says which.
TEST_P(Seguranca, everyTableIsDeclaredClientWritableOrLeftReadOnlyOnPurpose)
{
    const QStringList tabelas = tabelasDoEsquema(*banco());
    // Guards against a catalogue query that finds little or nothing, with which the loops would
    // pass without checking.
    ASSERT_GT(tabelas.size(), 200);
    const QStringList somenteLeitura = db::clientReadOnlyTables();
    QStringList declaradas;
    for (const db::ClientWritableTable &t : db::clientWritableTables()) {
        SCOPED_TRACE(t.table.toStdString());
        EXPECT_FALSE(t.forms.isEmpty()) << "a client-writable table names the screens that write it";
        EXPECT_FALSE(somenteLeitura.contains(t.table, Qt::CaseInsensitive)) << "declared writable and read-only";
        // declaradas holds the tables already seen in this loop, so a name that is there at this
        // point was declared before. Afterwards the list serves the check that each table of the
        // schema is on one side or the other.
        EXPECT_FALSE(declaradas.contains(t.table, Qt::CaseInsensitive)) << "declared twice";
        EXPECT_TRUE(tabelas.contains(t.table, Qt::CaseInsensitive)) << "not a table of the schema";
        // Looks the table up again by name, since that lookup is what tells whether a table has
        // writing screens. A declaration it could not find would have no effect.
        EXPECT_NE(db::clientWriteForms(t.table), nullptr);
        declaradas << t.table;
    }
    for (const QString &t : tabelas)
        EXPECT_TRUE(declaradas.contains(t, Qt::CaseInsensitive) || somenteLeitura.contains(t, Qt::CaseInsensitive))
            << t.toStdString() << " is neither declared client-writable nor read-only";
}

// As a user with no right, every insert, update and delete of every table through client SQL and
// through the generic provider is refused; a declared table is written once the user holds one of
// its screens, and only then.
TEST_P(Seguranca, clientWritesReachOnlyDeclaredTablesAndOnlyForUsersOfTheirScreens)
{
    const QString geral = QStringLiteral("DataSetProvider_Geral");
    Cliente &joao = entra(remote::identity::Operacional, QStringLiteral("JOAO"), QStringLiteral("JOAO"));
    // The profile is emptied after the login, so JOAO stays logged in with no right at all. The
    // refusals that follow are those of a known user, not of an anonymous connection.
    direitosDoJoao(*banco(), {});
    const QStringList tabelas = tabelasDoEsquema(*banco());
    ASSERT_GT(tabelas.size(), 200);
    for (const QString &t : tabelas) {
        SCOPED_TRACE(t.toStdString());
        QStringList colunas;   // every column client SQL may read
        for (const data::FieldDef &f : banco()->query(QStringLiteral("Select * from %1 where 1=0").arg(t)).fields)
            if (!db::secretColumns().contains(t + u'.' + f.name, Qt::CaseInsensitive))
                colunas << f.name;
        ASSERT_FALSE(colunas.isEmpty());
        const QString lista = colunas.join(u',');
        // WHERE 1=0 means that none of the statements touches a row. They can be sent to each
        // table with and without the right: what is judged is the statement, and nothing is stored
        // where it is allowed.
        const QStringList sqls = {QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %1 WHERE 1=0").arg(t, lista),
                                  QStringLiteral("UPDATE %1 SET %2=%2 WHERE 1=0").arg(t, colunas.first()),
                                  QStringLiteral("DELETE FROM %1 WHERE 1=0").arg(t)};
        const QString conta = QStringLiteral("Select count(*) from %1").arg(t);
        // Counted anew for each table, at its turn. Once a right is granted, the generic provider
        // may really store or delete rows, so a count taken at the start could be out of date.
        const int antes = banco()->scalar(conta).toInt();
        // Tries an insert, a change and a deletion of one row through the generic provider and
        // notes a message for each. An empty table gives one message, for the insert, as there is
        // no row to change or delete; a table with rows gives three.
        const auto tentaPeloGeral = [&](QStringList *mensagens) {
            const data::OpenResult vazio = joao.open(geral, QStringLiteral("Select %1 from %2 where 1=0").arg(lista, t));
            QString m;
            // a refusal's message, or empty when the write went through
            mensagens->append(recusado([&] { return joao.broker.applyUpdates(geral, insercao(vazio), 0); }, &m) ? m : QString());
            const data::OpenResult um = joao.open(geral, QStringLiteral("Select %1 from %2 LIMIT 1").arg(lista, t));
            if (um.packet.rows.isEmpty())
                return;
            const data::Row linha = um.packet.rows.first();
            const QString primeira = um.packet.fields.first().name;
            // The first column is both key and changed column and gets its present value back. The
            // delta is still marked as a change, so the guard has to judge it, but if it passes
            // the data stays as it was.
            mensagens->append(recusado([&] {
                return joao.broker.applyUpdates(geral, altera(um, primeira, linha.value(0).toString().trimmed(), primeira, linha.value(0)), 0);
            }, &m) ? m : QString());
            // Built by hand, because altera makes changes and insercao makes inserts. A deletion
            // carries the old values alone, which say which row is meant.
            data::Delta apaga;
            apaga.fields = um.packet.fields;
            data::DeltaRow d;
            d.rowId = 1;
            d.kind = data::UpdateKind::Delete;
            d.oldValues = linha;
            apaga.rows << d;
            mensagens->append(recusado([&] { return joao.broker.applyUpdates(geral, apaga, 0); }, &m) ? m : QString());
        };

        // no right: nothing is written, whatever the table
        for (const QString &sql : sqls)
            EXPECT_THROW(joao.open(geral, sql), RemoteError) << sql.toStdString();
        QStringList mensagens;
        tentaPeloGeral(&mensagens);
        for (const QString &m : mensagens)
            EXPECT_FALSE(m.isEmpty()) << "written through the generic provider";
        // Counts right after the refusals and before the right is granted, the part in which the
        // table must stay as it is.
        EXPECT_EQ(banco()->scalar(conta).toInt(), antes);

        // Null for tables that no client may write: for them the refusals above are the whole
        // test. Since the right is granted after this point, the continue leaves none behind.
        const QStringList *forms = db::clientWriteForms(t);
        if (!forms)
            continue;
        // with one of its screens the guard lets every kind of change through
        direitosDoJoao(*banco(), {forms->first()});
        for (const QString &sql : sqls)
            EXPECT_NO_THROW(joao.open(geral, sql)) << sql.toStdString();
        // Cleared so that the refusals from the first round are not judged again. A made-up row
        // may still fail on its own, for a missing column or a rule, and that is accepted here; it
        // is the guard's own wording that must not appear.
        mensagens.clear();
        tentaPeloGeral(&mensagens);
        for (const QString &m : mensagens)
            EXPECT_FALSE(recusaDoGuarda(m)) << m.toStdString();
        // Takes the screen away again, so the next table starts without a right. Otherwise a
        // screen that serves several tables would let the next one's writes through.
        direitosDoJoao(*banco(), {});
    }
}

// The next invoice made out to another customer and lowered: a plain user may neither wait a
// discount on a bill nor redirect the payer's CNPJ root, by client SQL or the generic provider;
// nor stretch a billing condition's terms or erase the record of imported return files.
TEST_P(Seguranca, aPlainUserCannotLowerOrRedirectTheNextInvoiceNorTouchTheConditionsAndReturnFiles)
{
    const QString pagador = QStringLiteral("11.111.111/0001-91"), outro = QStringLiteral("22.222.222/0001-00");
    {
        auto b = banco();
        for (const QString &c : {pagador, outro})
            b->exec(QStringLiteral("Insert into CLIENTE (Cnpj, Filial, RazaoSocial, Cidade, Uf) values (:C, '01', :C, 'SAO PAULO', 'SP')"),
                    {texto("C", c)});
        // A printed bill of 500 for the payer, and below its entry among the bills waiting to be
        // invoiced. The invoice at the end is made from it, so 500 is the figure to come back to.
        b->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                               "Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, FreteTotal, "
                               "Empresa, SituacaoDaImpressaoDoCtrc) values ('01', '000000007001', '01', '01', '02', 'UNI', '00007001', :E, "
                               ":P, :P, :P, 'CIF', 500, '01', 'DOCUMENTO IMPRESSO')"),
                {texto("P", pagador), data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 1), QTime(0, 0)), data::FieldType::DateTime}});
        b->exec(QStringLiteral("Insert into CONHECIMENTOAFATURAR (FilialLancamento, Controle, CodigoDeBloqueio) values ('01', '000000007001', '001')"));
        b->exec(QStringLiteral("Insert into CONDICAODEFATURAMENTO (CodigoDeFaturamento, Descricao) values ('901', 'TRINTA DIAS')"));
        b->exec(QStringLiteral("Insert into CONDICAOPRAZO (CodigoDeFaturamento, Prazo) values ('901', 30)"));
        b->exec(QStringLiteral("Insert into RetornoBancoArquivo (Hash, Banco, NomeArquivo, DataDeImportacao) values ('AB12', '001', "
                               "'RET0001.RET', :D)"),
                {data::Param{QStringLiteral("D"), QDateTime(QDate(2026, 12, 18), QTime(9, 0)), data::FieldType::DateTime}});
    }
    const QString geral = QStringLiteral("DataSetProvider_Geral");
    Cliente &joao = entra(remote::identity::Faturamento, QStringLiteral("JOAO"), QStringLiteral("JOAO"));
    // The first two statements aim at the next invoice: a waiting discount of 100 on the bill, and
    // a group entry that would send the payer's CNPJ root to another customer. The rest stretch a
    // term from 30 to 300, rename the condition and delete the record of an imported file.
    const char *sqls[] = {
        "Insert into Desconto (Filial, Lancamento, FilialLancamento, Controle, ValorDoDesconto, Saldo, Situacao) values ('01', '000000000001', '01', '000000007001', 100, 100, "
        "'AGUARDANDO FATURAMENTO')",
        "Insert into ClienteGrupoFaturamento (CnpjBase, CnpjAFaturar) values ('11.111.111', '22.222.222/0001-00')",
        "Update CONDICAOPRAZO set Prazo=300 where CodigoDeFaturamento='901'",
        "Update CONDICAODEFATURAMENTO set Descricao='TREZENTOS' where CodigoDeFaturamento='901'",
        "Delete from RetornoBancoArquivo where Banco='001'",
    };
    for (const char *sql : sqls)
        EXPECT_THROW(joao.open(geral, QString::fromLatin1(sql)), RemoteError) << sql;
    // colunas and valores go together by position. The columns also set the order of the select,
    // so the values can be put into the delta by the same index.
    struct PeloGeral {
        const char *tabela;
        QStringList colunas;
        QVariantList valores;
    };
    const PeloGeral linhas[] = {
        {"Desconto", {QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("ValorDoDesconto"), QStringLiteral("Saldo"),
                      QStringLiteral("Situacao")},
         {QStringLiteral("01"), QStringLiteral("000000007001"), 100.0, 100.0, QStringLiteral("AGUARDANDO FATURAMENTO")}},
        {"ClienteGrupoFaturamento", {QStringLiteral("CnpjBase"), QStringLiteral("CnpjAFaturar")}, {QStringLiteral("11.111.111"), outro}},
    };
    // the demo's own discount requests stay as they were
    const int descontosDaDemo = banco()->scalar(QStringLiteral("Select count(*) from Desconto")).toInt();
    for (const PeloGeral &l : linhas) {
        // Asks for just the columns the case sets, in their order, so that the packet's fields
        // line up with the values. insercao then gives a complete row whose filler values are
        // replaced one by one.
        const data::OpenResult r = joao.open(geral, QStringLiteral("Select %1 from %2 where 1=0").arg(l.colunas.join(u','), QLatin1String(l.tabela)));
        data::Delta d = insercao(r);
        for (int i = 0; i < l.valores.size(); ++i)
            d.rows[0].newValues[i] = l.valores[i];
        QString m;
        EXPECT_TRUE(recusado([&] { return joao.broker.applyUpdates(geral, d, 0); }, &m)) << l.tabela;
        // The message must name the table, which shows that the refusal is about writing there and
        // not about some value in the row.
        EXPECT_TRUE(m.contains(QLatin1String(l.tabela), Qt::CaseInsensitive)) << m.toStdString();
    }
    auto b = banco();
    EXPECT_EQ(b->scalar(QStringLiteral("Select count(*) from Desconto")).toInt(), descontosDaDemo);
    EXPECT_EQ(b->scalar(QStringLiteral("Select count(*) from ClienteGrupoFaturamento")).toInt(), 0);
    EXPECT_EQ(b->scalar(QStringLiteral("Select Prazo from CONDICAOPRAZO where CodigoDeFaturamento='901'")).toInt(), 30);
    EXPECT_EQ(b->scalar(QStringLiteral("Select count(*) from RetornoBancoArquivo")).toInt(), 1);

    // the clerk's ordinary generation bills the payer, in full, to its own CNPJ
    Cliente &master = entra(remote::identity::Faturamento, QStringLiteral("MASTER"), QStringLiteral("MASTER"));
    // Passed by reference, so the server may write the batch's number back into it. The same
    // variable then goes into GerarFatura and into the search for the invoice, which keeps the
    // three in agreement.
    QString lote = QStringLiteral("2026/12/19 10:30:00");
    ASSERT_TRUE(master.call(QStringLiteral("GerarLoteFaturamento"), {remote::Arg::ref(lote)}).toBool());
    // The list of bills to invoice, built by hand: the two fields form the bill's key and the row
    // gives them in the same order. It travels inside the call as one argument, wrapped in a
    // QVariant.
    data::DataPacket pk;
    for (const char *c : {"FilialLancamento", "Controle"})
        pk.fields << data::FieldDef{QLatin1String(c), data::FieldType::String, 12};
    pk.rows << data::Row{QStringLiteral("01"), QStringLiteral("000000007001")};
    double total = 0;
    const QVariant r = master.call(
        QStringLiteral("GerarFatura"),
        {QStringLiteral("01"), QStringLiteral("01"), pagador, QDateTime(QDate(2026, 12, 19), QTime(0, 0)), remote::Arg::ref(total), lote, 0.0,
         QStringLiteral("002"), QStringLiteral("001"), 500.0, QDateTime(QDate(2027, 1, 18), QTime(0, 0)), QVariant::fromValue(pk), 0, 0.0,
         QStringLiteral("PERSONALIZADO"), QStringLiteral("IMPRESSO (LASER)"), QString(), QString(), QStringLiteral("FATURA")});
    // The method reports problems as text, so an empty result means that the invoice was made.
    // Comparing with an empty string also prints the server's message when it fails.
    ASSERT_EQ(r.toString(), QString());
    const data::DataPacket fatura = b->query(QStringLiteral("Select Cnpj, ValorDaFatura from CONTARECEBER where NumeroDoLote=:L"), {texto("L", lote)});
    ASSERT_EQ(fatura.rows.size(), 1);
    // The final proof that the refused writes left nothing behind. With the group entry the
    // invoice would be made out to the other customer; with the discount of 100 it would come to
    // 400 instead of 500.
    EXPECT_EQ(fatura.rows[0].value(0).toString().trimmed(), pagador);
    EXPECT_DOUBLE_EQ(fatura.rows[0].value(1).toDouble(), 500.0);
}

// The carriers' withholding, from which the server computes every RPA receipt: neither client
// SQL nor a user without the register's screen changes it; the register's user does.
TEST_P(Seguranca, theWithholdingTablesChangeOnlyThroughTheirRegistersForTheirUsers)
{
    {
        auto b = banco();
        // Both tables are emptied first, so code 001 is the one row in each. altera expects
        // exactly one match, and the model's own rows could otherwise add a second.
        b->exec(QStringLiteral("Delete from INSS"));
        b->exec(QStringLiteral("Delete from IRRFFaixa"));
        b->exec(QStringLiteral("Insert into INSS (Codigo, BaseDeCalculo, Aliquota) values ('001', 20, 11)"));
        b->exec(QStringLiteral("Insert into IRRFFaixa (Codigo, Ate, Aliquota, Deduzir) values ('001', 2259.20, 0, 0)"));
    }
    const QString geral = QStringLiteral("DataSetProvider_Geral");
    Cliente &joao = entra(remote::identity::OperacionalCadastro, QStringLiteral("JOAO"), QStringLiteral("JOAO"));
    EXPECT_THROW(joao.open(geral, QStringLiteral("Update INSS set Aliquota=0 where Codigo='001'")), RemoteError);
    EXPECT_THROW(joao.open(geral, QStringLiteral("Update IRRFFaixa set Aliquota=0, Deduzir=9999 where Codigo='001'")), RemoteError);
    struct Caso {
        // provider is where the row is stored and tela the screen whose right it asks for. The
        // other two are the key column and the column to change, in the order altera takes them.
        const char *provider, *tela, *chave, *coluna;
    };
    const Caso casos[] = {{"DataSetProvider_INSS", "Form_INSS", "Codigo", "Aliquota"},
                          {"DataSetProvider_IRRFFaixa", "Form_IRRF", "Codigo", "Aliquota"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.provider);
        const QString provider = QLatin1String(c.provider);
        // JOAO gets a screen, just not this one. The refusal then shows that the register wants
        // its own screen and that some other right does not do.
        direitosDoJoao(*banco(), {QStringLiteral("Form_ClienteCadastro")});
        const data::OpenResult r = joao.open(provider, {});
        EXPECT_TRUE(recusado([&] { return joao.broker.applyUpdates(provider, altera(r, QLatin1String(c.chave), QStringLiteral("001"),
                                                                                    QLatin1String(c.coluna), 0.0), 0); }));
        // Replaces the other screen instead of adding to it. The packet opened before the refusal
        // is used again, so the profile is what changed between the two attempts.
        direitosDoJoao(*banco(), {QLatin1String(c.tela)});
        EXPECT_EQ(joao.broker.applyUpdates(provider, altera(r, QLatin1String(c.chave), QStringLiteral("001"), QLatin1String(c.coluna), 5.0), 0)
                      .errorCount,
                  0);
    }
    auto b = banco();
    // Reads back the 5 stored by the register's user. Deduzir is still 0: the earlier statement
    // that tried to set it to 9999 had no effect, and the accepted delta touched just the column
    // it marked.
    EXPECT_DOUBLE_EQ(b->scalar(QStringLiteral("Select Aliquota from INSS where Codigo='001'")).toDouble(), 5.0);
    EXPECT_DOUBLE_EQ(b->scalar(QStringLiteral("Select Aliquota from IRRFFaixa where Codigo='001'")).toDouble(), 5.0);
    EXPECT_DOUBLE_EQ(b->scalar(QStringLiteral("Select Deduzir from IRRFFaixa where Codigo='001'")).toDouble(), 0.0);
}

// Runs the tests defined on Seguranca once for each engine, and the lambda gives the name the run
// is reported under. Tests of the derived fixture are not included; they have their own
// instantiation at the end.
INSTANTIATE_TEST_SUITE_P(Motores, Seguranca, ::testing::Values(Motor::SQLite, Motor::PostgreSQL),
                         [](const ::testing::TestParamInfo<Motor> &i) { return i.param == Motor::SQLite ? "SQLite" : "PostgreSQL"; });

// --- the rest needs no second engine -----------------------------------------------------------

class SegurancaSqlite : public Seguranca {};

// Every method carries a right; before the login only the session set-up, the clock and the
// credential checks answer, and every other method refuses an anonymous connection.
TEST_P(SegurancaSqlite, everyRegisteredMethodHasItsRight)
{
    // The full list of methods that may answer before a login. The comparison below runs both
    // ways: a method that newly allows it fails until it is added here, and so does one listed
    // here that stops allowing it.
    const QStringList antesDoLogin{QStringLiteral("Conectar"), QStringLiteral("DataDoServidor"), QStringLiteral("DataHoraDoServidor"),
                                   QStringLiteral("ExisteLoginSenha"), QStringLiteral("SenhaDaImagemDeLogin"),
                                   QStringLiteral("UsuarioDaSessao")};
    const QList<appserver::RegisteredMethod> todos = m_server->methods().all();
    ASSERT_GT(todos.size(), 40);
    QStringList lista;
    // one anonymous connection per identity: the server caps connections that never log in
    QHash<const remote::ServerIdentity *, Cliente *> anonimos;
    for (const appserver::RegisteredMethod &m : todos) {
        lista << m.identity + QLatin1Char(' ') + m.method + QStringLiteral(": ") + m.right.description();
        EXPECT_FALSE(m.right.description().isEmpty()) << m.method.toStdString();
        EXPECT_EQ(m.right.allowsBeforeLogin(), antesDoLogin.contains(m.method)) << m.method.toStdString();
        if (m.right.allowsBeforeLogin())
            continue;
        // A method registered under "*" belongs to no single server, so it is tried through
        // Acesso. Both branches give a pointer to an identity, which then serves as the key under
        // which the anonymous connections are kept.
        const remote::ServerIdentity *id = m.identity == QLatin1String("*")
            ? &remote::identity::Acesso
            : remote::findServerIdentity(m.identity, {});
        ASSERT_NE(id, nullptr) << m.identity.toStdString();
        if (!anonimos.contains(id))
            anonimos.insert(id, &conecta(*id));
        Cliente &anonimo = *anonimos.value(id);
        try {
            // The three empty arguments suit no method in particular. The answer must be "denied"
            // whatever the method expects, so the right has to be checked before the arguments are
            // read.
            anonimo.call(m.method, {QString(), QString(), QString()});
            ADD_FAILURE() << m.method.toStdString() << " answered before the login";
        } catch (const RemoteError &e) {
            EXPECT_EQ(e.code(), QStringLiteral("denied")) << m.method.toStdString();
        }
    }
    // Puts the list of methods with a description of their rights into the test report, where it
    // can be read without running the server.
    RecordProperty("methods", lista.join(QLatin1Char('\n')).toStdString());
}

// A supervisor's consent allows one operation: the method's right spends it.
TEST_P(SegurancaSqlite, aSupervisorsConsentIsSpentByTheOperation)
{
    // Adds a method that does nothing but return true, so its right decides the outcome alone. The
    // right asks for a consent to "Exclui" for "TESTE", the same pair that is passed to
    // AutorizaOperacao below.
    m_server->methods().add(QStringLiteral("*"), QStringLiteral("ExcluiTeste"), MethodRight::consent(QStringLiteral("Exclui"), QStringLiteral("TESTE")),
                            [](appserver::CallContext &, appserver::CallArgs &) -> QVariant { return true; });
    Cliente &joao = entra(remote::identity::Acesso, QStringLiteral("JOAO"), QStringLiteral("JOAO"));
    EXPECT_THROW(joao.call(QStringLiteral("ExcluiTeste")), RemoteError);
    // MASTER's credentials are sent over JOAO's connection. The session remains JOAO's and gains
    // one consent: the call refused before now passes, and the next one is refused again because
    // the consent has been used up.
    EXPECT_EQ(joao.call(QStringLiteral("AutorizaOperacao"), {shell::CredencialEmbaralhada(QStringLiteral("MASTER"), QStringLiteral("MASTER")),
                                                             QStringLiteral("Exclui"), QStringLiteral("TESTE")})
                  .toString(),
              QStringLiteral("OK"));
    EXPECT_TRUE(joao.call(QStringLiteral("ExcluiTeste")).toBool());
    EXPECT_THROW(joao.call(QStringLiteral("ExcluiTeste")), RemoteError);
}

// A ticket joins only connections from its own address, and lapses unpresented.
TEST_P(SegurancaSqlite, aBorrowedOrStaleTicketLogsNobodyIn)
{
    const QDateTime t0(QDate(2026, 5, 4), QTime(8, 0));
    m_server->clock().set(t0);
    Cliente &joao = entra(remote::identity::Acesso, QStringLiteral("JOAO"), QStringLiteral("JOAO"));
    // the same address, in time: the module's second connection runs as JOAO
    EXPECT_EQ(conecta(remote::identity::Comercial, joao.ticket, joao.chave).call(QStringLiteral("UsuarioDaSessao")).toString(),
              QStringLiteral("JOAO"));
    // A minute past the ticket's lifetime. An old ticket with the right key is not refused with an
    // error: conecta returns normally, and the new connection simply has no user.
    m_server->clock().set(t0.addSecs(appserver::Ticket::LifetimeSeconds + 60));
    EXPECT_EQ(conecta(remote::identity::Comercial, joao.ticket, joao.chave).call(QStringLiteral("UsuarioDaSessao")).toString(), QString());

    // Works on the ticket class directly, since connections over loopback cannot come from two
    // different addresses. addressOf drops the port, so the ticket is bound to the machine and a
    // second connection from another port still matches.
    appserver::Ticket t(QStringLiteral("x"));
    t.bindAddress(appserver::LoginThrottle::addressOf(QStringLiteral("10.0.0.5:40312")));
    t.bindAddress(QStringLiteral("10.0.0.9"));   // the first address holds
    EXPECT_TRUE(t.presentedFrom(QStringLiteral("10.0.0.5"), t0));
    EXPECT_FALSE(t.presentedFrom(QStringLiteral("10.0.0.9"), t0));
}

TEST(SenhaSegura, newHashesTakeAtLeast600000RoundsOutsideTheTestSuites)
{
    // The variable lowers the rounds for test runs and is removed here to see the ordinary value.
    // It is put back at the end, because the environment belongs to the whole process and later
    // tests would otherwise hash with the full number. The checks in between are EXPECTs, so a
    // failed one does not skip the restoring.
    const QByteArray teste = qgetenv("CARROVELOX_TEST_ONLY_PBKDF2_ROUNDS");
    qunsetenv("CARROVELOX_TEST_ONLY_PBKDF2_ROUNDS");
    EXPECT_GE(db::passwordIterations(), 600000);
    // The number of rounds is the second part of the stored text. 120000 is below the required
    // number, so that hash is to be made again at the next login; 600000 in the line below is
    // enough and is left alone.
    EXPECT_TRUE(db::passwordNeedsRehash(QStringLiteral("pbkdf2-sha256$120000$c2FsdA==$aGFzaA==")));
    EXPECT_FALSE(db::passwordNeedsRehash(QStringLiteral("pbkdf2-sha256$600000$c2FsdA==$aGFzaA==")));
    qputenv("CARROVELOX_TEST_ONLY_PBKDF2_ROUNDS", teste);
}

// The derived fixture is a suite of its own and needs its own instantiation, or its tests would
// not run. It is given SQLite alone, and the lambda can therefore return a fixed name.
INSTANTIATE_TEST_SUITE_P(SoSqlite, SegurancaSqlite, ::testing::Values(Motor::SQLite),
                         [](const ::testing::TestParamInfo<Motor> &) { return std::string("SQLite"); });

} // namespace
