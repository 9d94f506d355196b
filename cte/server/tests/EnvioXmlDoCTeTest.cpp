// The status calls of the accountant's and the takers' XML screens, on both engines: the listed
// bills marked in one transaction with a history line by the session's user, nothing else.
#include "appserver/db/Database.h"
#include "cte/ConsultasDoEnvioXml.h"
#include "cte/server/ConfiguracaoDoCTe.h"
#include "platform/data/ClientDataSet.h"
#include "cte/server/EnvioXmlDoCTe.h"
#include "platform/net/tests/FakeSmtpServer.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"

#include <gtest/gtest.h>

using namespace cv;

namespace {

// Every test calls servidor() before anything else, because f and db stay empty until then and the
// other helpers that reach the server or the tables use them unchecked. Calls go through the
// broker, while results are read straight from the tables through db, so an expectation does not
// depend on what the call claims to have done.
class EnvioXmlDoCTe : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
    }
    // Builds a server whose session belongs to the given login and level in branch 01, then lays
    // out the same five bills again. It may be called more than once in a test, and each call
    // wipes earlier marks and history. FILIAL, CLIENTE and CLIENTECONTATO are not cleared, so
    // changes made there are not undone by this method.
    void servidor(const char *login, const char *nivel)
    {
        test::ServerFixtureOptions o = banco.opcoes;
        o.user = {QLatin1String(login), QLatin1String(nivel), QStringLiteral("01")};
        // The old handle is let go first because the assignment to f destroys the previous server,
        // and db must not outlive the server it came from.
        db = {};
        f = std::make_unique<test::ServerFixture>(o);
        db = f->connection();
        // History and invoice rows go before the bills, so that no dependent row is left pointing
        // at a deleted one.
        db->exec(QStringLiteral("DELETE FROM ConhecimentoHistoricoNova"));
        db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        // FR is inserted only when absent, so a second call adds no duplicate. Its company is
        // copied from branch 01, and without a branch 01 the SELECT would insert no row.
        if (db->scalar(QStringLiteral("Select Count(*) from FILIAL where Filial='FR'")).toInt() == 0)
            db->exec(QStringLiteral("INSERT INTO FILIAL (Filial, Sigla, Empresa) SELECT 'FR', 'FRT', Empresa FROM FILIAL WHERE Filial='01'"));
        // 01: two authorised, one cancelled; FR: the franchise row no screen lists; 88: no such branch
        const char *bills[][3] = {{"01", "000000000041", "100"}, {"01", "000000000042", "100"}, {"01", "000000000043", "101"},
                                  {"FR", "000000000044", "100"}, {"88", "000000000045", "100"}};
        // Both sent flags start as NAO, so a SIM found later was written by the call under test.
        // The number doubles as Controle and Conhecimento, and the five numbers differ, which lets
        // the tests find a bill by Controle alone.
        for (const auto &b : bills)
            db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                    "SerieDoConhecimento, Conhecimento, CifFob, SituacaoDaImpressaoDoCtrc, CodigoDoErroCte, "
                                    "XMLContadorEnviado, XMLTomadorEnviado) VALUES (:F, :C, '01', '01', '02', 'UNI', :C, 'CIF', "
                                    "'DOCUMENTO IMPRESSO', :S, 'NAO', 'NAO')"),
                     {data::Param{QStringLiteral("F"), QLatin1String(b[0])}, data::Param{QStringLiteral("C"), QLatin1String(b[1])},
                      data::Param{QStringLiteral("S"), QLatin1String(b[2])}});
    }
    // Builds the argument of the status calls: two text columns and one row per key. Keys are
    // stored exactly as given, with surrounding blanks and repeats kept, so trimming and
    // deduplication are left to the server.
    static data::DataPacket enviados(std::initializer_list<std::pair<const char *, const char *>> chaves)
    {
        data::DataPacket p;
        data::FieldDef fl;
        fl.name = QStringLiteral("FilialLancamento");
        fl.type = data::FieldType::String;
        fl.size = 2;
        // Copying fl carries the String type over; only the name and the size need to change.
        data::FieldDef ct = fl;
        ct.name = QStringLiteral("Controle");
        ct.size = 12;
        p.fields = {fl, ct};
        for (const auto &[filial, controle] : chaves)
            p.rows.append(data::Row{QLatin1String(filial), QLatin1String(controle)});
        return p;
    }
    // Shorthand for methods whose single argument is the packet. A refusal surfaces as
    // data::RemoteError and is left for the test to catch.
    QVariant chama(const char *metodo, const QVariant &pacote)
    {
        return f->broker(remote::identity::Operacional).appServer().call(QLatin1String(metodo), {pacote});
    }
    // The column name is pasted into the SQL because a parameter can only stand for a value, so
    // col must be a literal from the test. The keys are bound. Trimming keeps the comparison
    // independent of padding in the column.
    QString coluna(const char *col, const char *filial, const char *controle)
    {
        return db->scalar(QStringLiteral("Select %1 from CONHECIMENTO where FilialLancamento=:F and Controle=:C").arg(QLatin1String(col)),
                          {data::Param{QStringLiteral("F"), QLatin1String(filial)}, data::Param{QStringLiteral("C"), QLatin1String(controle)}})
            .toString()
            .trimmed();
    }
    // Counts by bill number and user without the branch, which is enough because no two bills in
    // the fixture share a number.
    int historicos(const char *controle, const QString &usuario)
    {
        return db->scalar(QStringLiteral("Select Count(*) from ConhecimentoHistoricoNova where Controle=:C and Usuario=:U"),
                          {data::Param{QStringLiteral("C"), QLatin1String(controle)}, data::Param{QStringLiteral("U"), usuario}})
            .toInt();
    }

    // The demo branch's account on `smtp`; branch 02's accountant; a taker with two CT-e addresses.
    void contaDeEmail(const net::test::FakeSmtpServer &smtp)
    {
        // Branch 01 is the session's branch, so this is the account messages leave through. The
        // port is taken from the running fake, which must therefore exist before this helper is
        // called.
        db->exec(QStringLiteral("UPDATE FILIAL SET Smtp='127.0.0.1', Porta=:P, Usuario='envio', ExigeConexaoSegura='NAO', "
                                "EMail='cte@transportadora.com.br' WHERE Filial='01'"),
                 {data::Param{QStringLiteral("P"), int(smtp.port())}});
        // The blanks around the address are deliberate: the delivery test expects the recipient
        // without them.
        db->exec(QStringLiteral("UPDATE FILIAL SET EmailContador=' contador@escritorio.com.br ' WHERE Filial='02'"));
        // Branch 01 is left without an accountant so that a send to it can be refused for that
        // reason alone.
        db->exec(QStringLiteral("UPDATE FILIAL SET EmailContador=NULL WHERE Filial='01'"));
        // Both contacts belong to the same taker and differ in TipoDeContato, so refusing the
        // second shows that the contact's type counts and not just its owner.
        db->exec(QStringLiteral("INSERT INTO CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Nome) VALUES "
                                "('22.222.222/0001-22', 'E-MAIL CTE', 'xml@tomador.com.br', 'ANA'), "
                                "('22.222.222/0001-22', 'E-MAIL', 'outro@tomador.com.br', 'ZE')"));
        // The last argument is the password the fake server is later expected to receive at login.
        // It is stored through the server's own routine instead of the UPDATE above.
        cte::server::gravaSenhasDoCTe(*db, QStringLiteral("01"), QString(), QStringLiteral("senha-da-filial"));
    }
    // Builds the attachment list, one row per file. The content is a Blob so that arbitrary bytes
    // survive, and the name may be a full client path. An empty list still yields both columns,
    // which makes it a well-formed packet with no files rather than a malformed one.
    static data::DataPacket anexos(std::initializer_list<std::pair<const char *, QByteArray>> arquivos)
    {
        data::DataPacket p;
        data::FieldDef nome;
        nome.name = QStringLiteral("Arquivo");
        nome.type = data::FieldType::String;
        nome.size = 255;
        data::FieldDef conteudo;
        conteudo.name = QStringLiteral("Conteudo");
        conteudo.type = data::FieldType::Blob;
        p.fields = {nome, conteudo};
        for (const auto &[n, c] : arquivos)
            p.rows.append(data::Row{QString::fromUtf8(n), c});
        return p;
    }
    QVariant chamaCom(const char *metodo, const remote::Args &args)
    {
        return f->broker(remote::identity::Operacional).appServer().call(QLatin1String(metodo), args);
    }
    // Turns a refusal into its code so that it can be compared in one line. A call that succeeds
    // gives "answered", which matches no expected code and makes the failure readable. Exceptions
    // of other types are not caught and fail the test.
    QString codigoDaRecusa(const char *metodo, const remote::Args &args)
    {
        try {
            chamaCom(metodo, args);
        } catch (const data::RemoteError &e) {
            return e.code();
        }
        return QStringLiteral("answered");
    }

    // Members are destroyed in reverse order: the handle, then the server, then the database they
    // both rely on. Keep this order of declaration.
    test::BancoDoTeste banco{"cvctexml_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

} // namespace

// Each call marks only its own column on the listed bills of branches the screens offer; a key
// listed twice is marked and written in the history once, unknown keys are skipped.
TEST_F(EnvioXmlDoCTe, eachCallMarksItsOwnColumnOnTheListedBillsWithOneHistoryLineEach)
{
    // The two cases swap marcada and outra, so each call is also checked for leaving the other
    // call's column alone.
    struct Caso {
        const char *metodo, *marcada, *outra;
    };
    const Caso casos[] = {{"AtualizaStatusEnvioContador", "XMLContadorEnviado", "XMLTomadorEnviado"},
                          {"AtualizaStatusEnvioTomador", "XMLTomadorEnviado", "XMLContadorEnviado"}};
    for (const Caso &c : casos) {
        // Rebuilt for each case: marks and history lines from the first call would otherwise spoil
        // the counts of the second.
        servidor("MASTER", "9");
        // Six keys give two marked bills: 41 is repeated, 43 matches once its blanks are trimmed,
        // FR and 88 are not branches the screens offer, and 9999 does not exist. Bill 43 has
        // status 101, so a cancelled bill is marked too.
        const QVariant n = chama(c.metodo, QVariant::fromValue(enviados({{"01", "000000000041"}, {"01", " 000000000043 "},
                                                                         {"01", "000000000041"}, {"FR", "000000000044"},
                                                                         {"88", "000000000045"}, {"01", "000000009999"}})));
        EXPECT_EQ(n.toInt(), 2) << c.metodo;
        EXPECT_EQ(coluna(c.marcada, "01", "000000000041"), "SIM") << c.metodo;
        EXPECT_EQ(coluna(c.marcada, "01", "000000000043"), "SIM") << c.metodo;
        // Bill 42 is in the same branch and authorised but was not listed, so it must stay
        // untouched.
        EXPECT_EQ(coluna(c.marcada, "01", "000000000042"), "NAO") << c.metodo;
        EXPECT_EQ(coluna(c.marcada, "FR", "000000000044"), "NAO") << c.metodo;
        EXPECT_EQ(coluna(c.marcada, "88", "000000000045"), "NAO") << c.metodo;
        for (const char *controle : {"000000000041", "000000000043"})
            EXPECT_EQ(coluna(c.outra, "01", controle), "NAO") << c.metodo;
        EXPECT_EQ(historicos("000000000041", QStringLiteral("MASTER")), 1) << c.metodo;
        EXPECT_EQ(historicos("000000000043", QStringLiteral("MASTER")), 1) << c.metodo;
        // Counted without a user or bill filter: with one line each for 41 and 43, a total of 2
        // leaves no room for a line about a skipped key.
        EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) from ConhecimentoHistoricoNova")).toInt(), 2) << c.metodo;
    }
}

// Only holders of the screen's menu row call it, and a list the screens never send is refused
// before anything changes.
TEST_F(EnvioXmlDoCTe, refusesUsersWithoutTheScreenAndListsWithoutTheKey)
{
    servidor("JOAO", "1");
    for (const char *metodo : {"AtualizaStatusEnvioContador", "AtualizaStatusEnvioTomador"}) {
        try {
            chama(metodo, QVariant::fromValue(enviados({{"01", "000000000041"}})));
            // Without this line a call that wrongly answered would leave the loop silently and the
            // test would pass.
            ADD_FAILURE() << metodo << " answered a user without the screen";
        } catch (const data::RemoteError &e) {
            EXPECT_EQ(e.code(), QStringLiteral("denied")) << metodo;
        }
    }
    // These checks must come before the next servidor(), which recreates the bills and would hide
    // a wrong mark.
    EXPECT_EQ(coluna("XMLContadorEnviado", "01", "000000000041"), "NAO");
    EXPECT_EQ(coluna("XMLTomadorEnviado", "01", "000000000041"), "NAO");

    servidor("MASTER", "9");
    // The row keeps both values and only the second column's name changes, so the refusal comes
    // from the missing Controle column and not from missing data.
    data::DataPacket semControle = enviados({{"01", "000000000041"}});
    semControle.fields[1].name = QStringLiteral("Conhecimento");
    // The second argument is plain text rather than a packet. The session is now MASTER, who has
    // the screen, so "input" here concerns the argument and not the user's rights.
    for (const QVariant &arg : {QVariant::fromValue(semControle), QVariant(QStringLiteral("01;000000000041"))}) {
        try {
            chama("AtualizaStatusEnvioContador", arg);
            ADD_FAILURE() << "an argument without the key was applied";
        } catch (const data::RemoteError &e) {
            EXPECT_EQ(e.code(), QStringLiteral("input"));
        }
    }
    EXPECT_EQ(coluna("XMLContadorEnviado", "01", "000000000041"), "NAO");
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) from ConhecimentoHistoricoNova")).toInt(), 0);
}

// The accountant's message goes to the chosen branch's accountant through the session branch's
// account, each file under its own name; no accountant, no files: nothing reaches the server.
TEST_F(EnvioXmlDoCTe, theAccountantsFilesGoToTheChosenBranchsAccountantOnly)
{
    net::test::FakeSmtpServer smtp;
    servidor("MASTER", "9");
    contaDeEmail(smtp);
    // The name is a full Windows path; the message must carry only cte.zip, and the checks below
    // look for any trace of the folder.
    const QVariant pacote = QVariant::fromValue(anexos({{"C:\\Carrovelox 3.0\\Contador\\cte.zip", QByteArray("PK\x03\x04zip")}}));
    // The branch arrives as "02-SPO" and must resolve to 02, whose accountant is the expected
    // recipient. The text uses a bare LF: with CRLF it is 34 bytes, or 48 base64 characters, short
    // enough to stay on one encoded line and be found whole.
    EXPECT_TRUE(chamaCom("EnviaXMLCTeContador", {QStringLiteral("02-SPO"), QStringLiteral("XML do mes"),
                                                  QStringLiteral("linha 1\nLISTAGEM DE CTe CANCELADO"), pacote})
                    .toBool());
    const auto sessoes = smtp.sessions(1);
    // ASSERT stops the test here, since the lines below index the first session and would read
    // past an empty list.
    ASSERT_EQ(sessoes.size(), 1);
    EXPECT_EQ(sessoes[0].recipients, QStringList{QStringLiteral("contador@escritorio.com.br")});
    EXPECT_EQ(sessoes[0].mailFrom, QStringLiteral("cte@transportadora.com.br"));
    EXPECT_EQ(sessoes[0].authPassword, QStringLiteral("senha-da-filial"));
    EXPECT_TRUE(sessoes[0].data.contains("filename=\"cte.zip\""));
    EXPECT_FALSE(sessoes[0].data.contains("Carrovelox 3.0"));
    // the body travels in base64, its lines joined by CRLF
    EXPECT_TRUE(sessoes[0].data.contains(QByteArray("linha 1\r\nLISTAGEM DE CTe CANCELADO").toBase64()));

    // branch 01 has no accountant; an empty file list sends nothing either
    EXPECT_EQ(codigoDaRecusa("EnviaXMLCTeContador", {QStringLiteral("01"), QStringLiteral("x"), QStringLiteral("y"), pacote}), "input");
    // Branch 02 does have an accountant, so the empty file list is the only reason left for this
    // refusal.
    EXPECT_EQ(codigoDaRecusa("EnviaXMLCTeContador",
                             {QStringLiteral("02"), QStringLiteral("x"), QStringLiteral("y"), QVariant::fromValue(anexos({}))}),
              "input");
    // The fake keeps earlier sessions, so the one found is the first delivery. Asking for two
    // gives a wrongly sent second message the chance to show up.
    EXPECT_EQ(smtp.sessions(2, 200).size(), 1);
}

// A taker is written only at one of its own CT-e addresses; a refusal of the mail server
// travels back with its text.
TEST_F(EnvioXmlDoCTe, aTakerIsWrittenOnlyAtItsOwnCTeAddressAndARefusalComesBack)
{
    // The mailbox refused by the fake is also the taker's only CT-e address, so the valid call
    // passes the address check and fails at the mail server.
    net::test::FakeSmtpServer smtp(QStringLiteral("xml@tomador.com.br"));
    servidor("MASTER", "9");
    contaDeEmail(smtp);
    const QVariant pacote = QVariant::fromValue(anexos({{"3512-cte.xml", QByteArray("<cteProc/>\r\n")}}));
    // The first address is a real contact of this taker, but of another type; the second belongs
    // to nobody registered.
    for (const char *alheio : {"outro@tomador.com.br", "qualquer@fora.com", ""})
        EXPECT_EQ(codigoDaRecusa("EnviaXMLCTeTomador", {QStringLiteral("22.222.222/0001-22"), QString::fromUtf8(alheio),
                                                        QStringLiteral("x"), QStringLiteral("y"), pacote}),
                  "denied")
            << alheio;
    // The address check comes before any connection, so the denied calls leave no session behind.
    EXPECT_EQ(smtp.sessions(1, 200).size(), 0);
    // the fake refuses the taker's mailbox: the call fails with the server's words
    try {
        // The blanks show that the address is trimmed before it is matched: otherwise the code
        // would be "denied" instead of "smtp".
        chamaCom("EnviaXMLCTeTomador", {QStringLiteral("22.222.222/0001-22"), QStringLiteral(" xml@tomador.com.br "),
                                        QStringLiteral("x"), QStringLiteral("y"), pacote});
        ADD_FAILURE() << "a refused message was reported as sent";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.code(), QStringLiteral("smtp"));
        EXPECT_TRUE(e.message().contains(QStringLiteral("550"))) << e.message().toStdString();
    }
}

// The XML screens' statements through the generic provider on this engine: the accountant's
// sent filter (rows awaiting print and other statuses left out) and the takers' printed CT-e.
TEST_F(EnvioXmlDoCTe, theScreensStatementsFilterBySentFlagStatusAndPrint)
{
    servidor("MASTER", "9");
    // dia is midnight. The bills are issued at 09:00 and the period below ends 86399 seconds after
    // midnight, at 23:59:59, so all five fall inside it and the date never decides a result.
    const QDateTime dia(QDate(2026, 3, 10), QTime(0, 0));
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET DataDeEmissao=:D, CnpjResponsavelPeloFrete='22.222.222/0001-22'"),
             {data::Param{QStringLiteral("D"), dia.addSecs(3600 * 9), data::FieldType::DateTime}});
    // Bill 42 becomes the only one already sent, to both the accountant and the taker.
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET XMLContadorEnviado='SIM', XMLTomadorEnviado='SIM' WHERE Controle='000000000042'"));
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET SituacaoDaImpressaoDoCtrc='AGUARDANDO IMPRESSAO', CodigoDoErroCte='100' "
                            "WHERE Controle='000000000045'"));
    // Bill 45 moves to branch 01 with status 100, so in the queries below its print status is what
    // keeps it out.
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET FilialLancamento='01' WHERE Controle='000000000045'"));
    db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial) VALUES ('22.222.222/0001-22', 'TOMADOR SA')"));
    // Two CT-e addresses for one taker, so the takers' query has to return two rows for it.
    db->exec(QStringLiteral("INSERT INTO CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Nome) VALUES "
                            "('22.222.222/0001-22', 'E-MAIL CTE', 'a@tomador.com.br', 'A'), ('22.222.222/0001-22', 'E-MAIL CTE', 'b@tomador.com.br', 'B')"));
    // Opens the statement through the provider and returns the bill numbers in row order, so the
    // comparisons also check the sorting. The caller owns the dataset; an empty result gives an
    // empty list.
    auto abre = [&](data::ClientDataSet &ds, const QString &sql, const QList<data::Param> &params) {
        ds.setRemoteServer(&f->broker(remote::identity::Operacional));
        ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        ds.setCommandText(sql);
        for (const data::Param &p : params)
            ds.setParam(p.name, p.value);
        ds.open();
        QStringList controles;
        for (ds.first(); !ds.eof(); ds.next())
            controles << ds.fieldByName(QStringLiteral("Controle"))->asString().trimmed();
        return controles;
    };
    // Appended to each parameter list below, since every statement run here is limited to a
    // period.
    const QList<data::Param> periodo{{QStringLiteral("Inicio"), dia, data::FieldType::DateTime},
                                     {QStringLiteral("Fim"), dia.addSecs(86399), data::FieldType::DateTime}};
    struct Caso {
        const char *filtro;
        QStringList controles;
    };
    // Bill 43 appears under NAO because the accountant's query accepts two statuses, 100 and 101.
    // "%" stands for both flags and adds 42. Bill 44 stays out by branch and 45 by print status.
    const Caso casos[] = {{"NAO", {QStringLiteral("000000000041"), QStringLiteral("000000000043")}},
                          {"SIM", {QStringLiteral("000000000042")}},
                          {"%", {QStringLiteral("000000000041"), QStringLiteral("000000000042"), QStringLiteral("000000000043")}}};
    for (const Caso &c : casos) {
        data::ClientDataSet ds;
        // The ordering clause has to be joined last, after the period condition.
        const QString sql = QString::fromUtf8(cte::consulta::EnvioXmlContador) + QString::fromUtf8(cte::consulta::EnvioXmlNoPeriodo)
                            + QString::fromUtf8(cte::consulta::OrdemDoEnvioXml);
        // Here SituacaoDaImpressaoDoCtrc names the status to leave out; in the taker's query
        // further down the same parameter names the status to keep.
        EXPECT_EQ(abre(ds, sql,
                       QList<data::Param>{{QStringLiteral("Sped"), QStringLiteral("CT-e")},
                                          {QStringLiteral("FilialLancamento"), QStringLiteral("01")},
                                          {QStringLiteral("CodigoDoErroCte1"), QStringLiteral("100")},
                                          {QStringLiteral("CodigoDoErroCte2"), QStringLiteral("101")},
                                          {QStringLiteral("XMLContadorEnviado"), QLatin1String(c.filtro)},
                                          {QStringLiteral("SituacaoDaImpressaoDoCtrc"), QStringLiteral("AGUARDANDO IMPRESSAO")}} + periodo),
                  c.controles)
            << c.filtro;
    }
    // takers: one row per CT-e address; their CT-e: printed and authorised only
    data::ClientDataSet tomadores;
    // Set up by hand because abre() reads Controle, and these rows are read by Contato.
    tomadores.setRemoteServer(&f->broker(remote::identity::Operacional));
    tomadores.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    tomadores.setCommandText(QString::fromUtf8(cte::consulta::TomadoresDoEnvioXml));
    for (const data::Param &p : QList<data::Param>{{QStringLiteral("TipoDeContato"), QStringLiteral("E-MAIL CTE")},
                                                   {QStringLiteral("FilialLancamento"), QStringLiteral("01")},
                                                   {QStringLiteral("CodigoDoErroCte"), QStringLiteral("100")},
                                                   {QStringLiteral("XMLTomadorEnviado"), QStringLiteral("%")}} + periodo)
        tomadores.setParam(p.name, p.value);
    tomadores.open();
    QStringList enderecos;
    for (tomadores.first(); !tomadores.eof(); tomadores.next())
        enderecos << tomadores.fieldByName(QStringLiteral("Contato"))->asString().trimmed();
    // Branch 01 has two printed, authorised bills for this taker, 41 and 42, yet each address
    // appears once: rows follow addresses, not bills.
    EXPECT_EQ(enderecos, (QStringList{QStringLiteral("a@tomador.com.br"), QStringLiteral("b@tomador.com.br")}));
    data::ClientDataSet doTomador;
    // Only 41 passes every condition: 42 is already sent, 43 has status 101, 44 belongs to FR and
    // 45 is not printed.
    EXPECT_EQ(abre(doTomador, QString::fromUtf8(cte::consulta::CTeDoTomador),
                   QList<data::Param>{{QStringLiteral("FilialLancamento"), QStringLiteral("01")},
                                      {QStringLiteral("CodigoDoErroCte"), QStringLiteral("100")},
                                      {QStringLiteral("CnpjResponsavelPeloFrete"), QStringLiteral("22.222.222/0001-22")},
                                      {QStringLiteral("XMLTomadorEnviado"), QStringLiteral("NAO")},
                                      {QStringLiteral("SituacaoDaImpressaoDoCtrc"), QStringLiteral("DOCUMENTO IMPRESSO")}} + periodo),
              QStringList{QStringLiteral("000000000041")});
}
