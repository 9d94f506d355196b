// The bill of lading query screen's statements through the in-process server and the real wire,
// on SQLite or a fresh database of the test command's PostgreSQL cluster: every statement runs,
// each search finds its rows in order, the nested occurrence history and invoice levels come
// along, and the billing block of "Ajuda" is stored once.
#include "appserver/db/Database.h"
#include "billoflading/ConsultasDoConhecimento.h"
#include "billoflading/server/ServidorConsultaConhecimento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;
namespace cc = billoflading::consultaconhecimento;

namespace {

// Binds a value without naming a field type, so the type is left to Param's own default. Dates go
// through dcc instead, which states DateTime.
data::Param pcc(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }
// With no time given the value is midnight at the start of the day, so dcc("E", QDate(2026, 12,
// 2)) binds 2026-12-02 00:00.
data::Param dcc(const char *n, QDate d, QTime t = QTime(0, 0))
{
    return data::Param{QLatin1String(n), QDateTime(d, t), data::FieldType::DateTime};
}

// Gives a test its own database, an in-process server on it, three clients and four bills. Rows
// are written and checked straight through `db`, while the searches go through the broker by way
// of abre() and linhas(). The expected lists in the tests depend on exactly these rows, so a bill
// added to SetUp can change the results of several tests at once.
class ConsultaConhecimentoNoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // Leaves the bills inserted below as the sole ones, which the exact row lists in the tests
        // rely on.
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        // This name and the next differ in one character, "%" against "X". A search that passed a
        // typed "%" or "_" through as a wildcard would return both clients, where a literal match
        // tells them apart.
        cliente("11.111.111/0001-11", "ALFA 100% ALGODAO LTDA", "ALFA");
        cliente("22.222.222/0001-22", "ALFA 100X ALGODAO LTDA", "ALFINHA");
        cliente("33.333.333/0001-33", "BETA COMERCIO LTDA", "BETA");
        // bills: branch, control, number, sender, recipient, payer, state, emission
        ctrc("01", "000000000001", "00000123", "11.111.111/0001-11", "33.333.333/0001-33", "33.333.333/0001-33",
             "DOCUMENTO IMPRESSO", QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
        // Issued at 15:30, so a period ending on 05/12 finds it when the whole last day counts and
        // loses it when the limit is midnight. Its payer is neither its sender nor its recipient,
        // which separates the search by payer from the searches by sender or recipient.
        ctrc("01", "000000000002", "00000124", "33.333.333/0001-33", "22.222.222/0001-22", "11.111.111/0001-11",
             "AGUARDANDO IMPRESSAO", QDateTime(QDate(2026, 12, 5), QTime(15, 30)));
        // Repeats the control and the number of the first bill in another branch. A statement that
        // forgot the branch would return two rows where one is expected.
        ctrc("02", "000000000001", "00000123", "22.222.222/0001-22", "11.111.111/0001-11", "22.222.222/0001-22",
             "DOCUMENTO IMPRESSO", QDateTime(QDate(2026, 12, 10), QTime(0, 0)));
        // a sender without a client row: the inner joins leave the bill out
        ctrc("01", "000000000009", "00000129", "99.999.999/0001-99", "33.333.333/0001-33", "33.333.333/0001-33",
             "DOCUMENTO IMPRESSO", QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
        // Invoice 00004711 goes on three bills, one of them the bill whose sender has no client
        // row, so a search for it must give two rows and not three.
        nota("01", "000000000001", "00004711");
        nota("02", "000000000001", "00004711");
        nota("01", "000000000002", "00004712");
        nota("01", "000000000009", "00004711");
    }
    void TearDown() override
    {
        // The connection handle was obtained from the server fixture, so it is let go before the
        // fixture is destroyed.
        db = {};
        f.reset();
    }
    // The texts are read as Latin-1, so the literals passed here and to ctrc() and nota() should
    // stay plain ASCII. City and state are the same for every client.
    void cliente(const char *cnpj, const char *razao, const char *fantasia)
    {
        db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Fantasia, Cidade, Uf) VALUES (:C, :R, :F, 'CAMPINAS', 'SP')"),
                 {pcc("C", QLatin1String(cnpj)), pcc("R", QLatin1String(razao)), pcc("F", QLatin1String(fantasia))});
    }
    // The three CNPJs come in the order sender, recipient, payer. `:F` is bound once and used
    // twice, so the origin branch equals the launching branch. The destination branch is fixed at
    // '02' and the series at 'UNI', values that the searches by number and the branch initials in
    // the full bill depend on.
    void ctrc(const char *filial, const char *controle, const char *numero, const char *rem, const char *des, const char *res,
              const char *situacao, const QDateTime &emissao)
    {
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, "
                                "CifFob, DataDeEmissao, SituacaoDaImpressaoDoCtrc) VALUES (:F, :C, '01', :F, '02', 'UNI', :N, :R, :D, "
                                ":P, 'CIF', :E, :S)"),
                 {pcc("F", QLatin1String(filial)), pcc("C", QLatin1String(controle)), pcc("N", QLatin1String(numero)),
                  pcc("R", QLatin1String(rem)), pcc("D", QLatin1String(des)), pcc("P", QLatin1String(res)),
                  data::Param{QStringLiteral("E"), emissao, data::FieldType::DateTime}, pcc("S", QLatin1String(situacao))});
    }
    // The invoice carries the CNPJ 11.111.111/0001-11 whatever bill it is put on. For the bill of
    // branch 02 this is not the sender, so a sender name read through the invoice instead of the
    // bill would show up as wrong.
    void nota(const char *filial, const char *controle, const char *numero)
    {
        db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, "
                                "Servico, Volumes, Peso, ValorDaNota) VALUES (:F, :C, '11.111.111/0001-11', :N, '1', '01', 2, 10.5, 100)"),
                 {pcc("F", QLatin1String(filial)), pcc("C", QLatin1String(controle)), pcc("N", QLatin1String(numero))});
    }

    // One session: the statement a call sets is the one the next open serves.
    remote::ConnectionBroker &operacional()
    {
        // Fetched on first use and kept, so that the call naming a statement and the open that
        // follows travel through the same broker.
        if (!m_operacional)
            m_operacional = &f->broker(remote::identity::Operacional);
        return *m_operacional;
    }
    // Points at a broker obtained from `f` and is not deleted here. It must not be used once
    // TearDown has reset `f`.
    remote::ConnectionBroker *m_operacional = nullptr;

    // Names the statement on the server and opens its provider into `ds`.
    void abre(ClientDataSet &ds, const char *nome, const QVariantList &valores = {})
    {
        // The statement's name is the first argument and its values follow in the statement's own
        // order: "PorConhecimento" with branch, series and number makes a call of four arguments.
        remote::Args args{remote::Arg(QString::fromLatin1(nome))};
        for (const QVariant &v : valores)
            args << v;
        // Has to come before open(): the call chooses what the provider will serve, and opening
        // first would fetch whatever was set earlier in the session.
        operacional().appServer().call(QLatin1String(cc::MetodoConsulta), args);
        // Closing first lets a caller pass a dataset that is already open and have it read the new
        // statement.
        ds.close();
        ds.setRemoteServer(&operacional());
        // The lookup runs here in the test, with no values, just to learn which provider belongs
        // to the name. The statement itself was set by the call above.
        ds.setProviderName(billoflading::server::consultaNomeada(QLatin1String(nome), {}).provider);
        // -1 asks for all rows in one packet, so the recordCount() checks see the full result and
        // not a first portion of it.
        ds.setPacketRecords(-1);
        ds.open();
    }
    // Each row's fields joined by "/", trimmed.
    QStringList linhas(const char *nome, const QVariantList &valores, const QStringList &campos)
    {
        ClientDataSet ds;
        abre(ds, nome, valores);
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next()) {
            QStringList partes;
            // Trimming evens out the engines: PostgreSQL pads CHAR columns with blanks to their
            // length and SQLite does not.
            for (const QString &c : campos)
                partes << ds.fieldByName(c)->asString().trimmed();
            // With the fields FilialLancamento and Controle, the first bill becomes
            // "01/000000000001". A search without rows returns an empty list.
            out << partes.join(u'/');
        }
        return out;
    }

    // Declared before `f` and `db`, so it is destroyed after them and the database outlives the
    // server and the connection that use it. SetUp also needs its options to build the server.
    test::BancoDoTeste banco{"cvconcnh_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

// The trip tables come with the manifests; the fixture makes what the statement reads.
void tabelasDaViagem(db::Connection &c)
{
    // Tables that already exist are left as they are. No rows are inserted, because the test that
    // calls this checks that the statements run and not what they return.
    c.execScript(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS Viagem (Filial CHAR(2) NOT NULL, NumeroDaViagem CHAR(8) NOT NULL, Placa VARCHAR(10), "
        "SegundaPlaca VARCHAR(10), Motorista VARCHAR(20), Proprietario VARCHAR(20), Emissao DATE, DataSaida DATE, "
        "HoraSaida VARCHAR(5), DataPrevisaoChegada DATE, HoraPrevisaoChegada VARCHAR(5), Conferente VARCHAR(30), "
        "Arrumador VARCHAR(30), Situacao VARCHAR(30));"
        "CREATE TABLE IF NOT EXISTS ViagemManifesto (Filial CHAR(2) NOT NULL, NumeroDaViagem CHAR(8) NOT NULL, "
        "Serie VARCHAR(3), Manifesto CHAR(8), FilialDestino CHAR(2));"
        "CREATE TABLE IF NOT EXISTS ViagemManifestoConhecimento (Filial CHAR(2) NOT NULL, NumeroDaViagem CHAR(8) NOT NULL, "
        "Serie VARCHAR(3), Manifesto CHAR(8), FilialLancamento CHAR(2), Controle CHAR(12));"));
}

TEST_F(ConsultaConhecimentoNoServidor, everyStatementRunsOnThisEngine)
{
    // Must come before the loop, since one of the named statements reads these tables and would
    // fail without them.
    tabelasDaViagem(*db);
    const QStringList nomes = billoflading::server::nomesDasConsultas();
    // Keeps the loop from passing on an empty or shortened list. Adding or removing a named
    // statement means changing this number.
    ASSERT_EQ(nomes.size(), 24);
    for (const QString &nome : nomes) {
        // The same four values, two texts and two dates, are offered to each statement however
        // many it takes. That suffices here, because the check is that the engine accepts the SQL
        // and its parameters. Rows are compared in the other tests.
        const auto c = billoflading::server::consultaNomeada(nome, {QStringLiteral("01"), QStringLiteral("X"), QDate(2026, 12, 1),
                                                                     QDate(2026, 12, 31)});
        // Runs directly on the connection, without the broker, so a failure points at the SQL
        // itself. The statement's name goes into the message because the loop carries on after a
        // failure.
        EXPECT_NO_THROW(db->query(c.sql, c.params)) << nome.toStdString();
    }
    // The argument is looked up as a name and is not run as SQL, so a text outside the list ends
    // in a RemoteError.
    EXPECT_THROW(billoflading::server::consultaNomeada(QStringLiteral("Select * from USUARIO"), {}), data::RemoteError);
}

TEST_F(ConsultaConhecimentoNoServidor, eachSearchFindsItsBillsInKeyOrder)
{
    // Both columns are needed to identify a bill: control 000000000001 exists in branch 01 and in
    // branch 02.
    const QStringList chave{QStringLiteral("FilialLancamento"), QStringLiteral("Controle")};
    const QDate d1(2026, 12, 1), d5(2026, 12, 5), d31(2026, 12, 31);
    // `nome` is just the label printed on failure. `statement` is the name sent to the server, and
    // `valores` must follow that statement's order.
    struct Caso {
        const char *nome;
        const char *statement;
        QVariantList valores;
        QStringList esperados;
    };
    // Searches by sender or recipient take the CNPJ twice, once for each role. For
    // 11.111.111/0001-11 over the month, "DoCliente" gives 01/000000000001 as sender and
    // 02/000000000001 as recipient, but not 01/000000000002, where it is just the payer. The payer
    // search for "ALFA" does find that bill.
    const Caso casos[] = {
        {"number", "PorConhecimento", {"01", "UNI", "00000123"}, {"01/000000000001"}},
        {"number of another series", "PorConhecimento", {"01", "ABC", "00000123"}, {}},
        {"control", "PorControle", {"02", "000000000001"}, {"02/000000000001"}},
        {"sender without client row", "PorControle", {"01", "000000000009"}, {}},
        // sender or recipient; the end date counts whole (a bill of 05/12 15:30 is in 01-05/12)
        {"cnpj in period", "PorCnpjRemDes", {"22.222.222/0001-22", "22.222.222/0001-22", d1, d5}, {"01/000000000002"}},
        {"cnpj whole month", "PorCnpjRemDes", {"22.222.222/0001-22", "22.222.222/0001-22", d1, d31},
         {"01/000000000002", "02/000000000001"}},
        {"cnpj before", "PorCnpjRemDes", {"22.222.222/0001-22", "22.222.222/0001-22", QDate(2026, 11, 1), QDate(2026, 11, 30)}, {}},
        {"client's bills", "DoCliente", {"11.111.111/0001-11", "11.111.111/0001-11", d1, d31},
         {"01/000000000001", "02/000000000001"}},
        {"payer prefix", "PorResponsavel", {"ALFA", d1, d31}, {"01/000000000002", "02/000000000001"}},
        // the typed "%" is a character: "100X" does not match
        {"payer literal percent", "PorResponsavel", {"ALFA 100%", d1, d31}, {"01/000000000002"}},
        {"payer lower case", "PorResponsavel", {"beta", d1, d31}, {"01/000000000001"}},
    };
    // Comparing whole lists checks the order as well as the content, so a statement that lost its
    // ordering can fail here even with the right rows.
    for (const Caso &c : casos)
        EXPECT_EQ(linhas(c.statement, c.valores, chave), c.esperados) << c.nome;
}

TEST_F(ConsultaConhecimentoNoServidor, anInvoiceCarriedByTwoBillsListsBoth)
{
    ClientDataSet ds;
    abre(ds, "PorNotaFiscal", {QStringLiteral("00004711")});
    QStringList achados;
    for (ds.first(); !ds.eof(); ds.next())
        achados << ds.fieldByName(QStringLiteral("FilialLancamento"))->asString().trimmed() + u'/' +
                       ds.fieldByName(QStringLiteral("Remetente"))->asString().trimmed();
    // Bill 01/000000000009 carries the same invoice but is absent, as its sender has no client
    // row. The second name differs from the first although both invoices hold the same CNPJ, which
    // shows that the sender comes from the bill.
    EXPECT_EQ(achados, (QStringList{QStringLiteral("01/ALFA 100% ALGODAO LTDA"), QStringLiteral("02/ALFA 100X ALGODAO LTDA")}));
    EXPECT_TRUE(linhas("PorNotaFiscal", {QStringLiteral("00009999")}, {QStringLiteral("Controle")}).isEmpty());
}

TEST_F(ConsultaConhecimentoNoServidor, clientsByTheStartOfTheirNames)
{
    // Lower-case input finds upper-case names, and the common start "alfa 100" matches both
    // clients.
    EXPECT_EQ(linhas("ClientesPorRazaoSocial", {QStringLiteral("alfa 100")}, {QStringLiteral("Cnpj")}),
              (QStringList{QStringLiteral("11.111.111/0001-11"), QStringLiteral("22.222.222/0001-22")}));
    // As a wildcard the "_" would stand for the "%" and the "X" and return both clients. Taken
    // literally it matches neither.
    EXPECT_EQ(linhas("ClientesPorRazaoSocial", {QStringLiteral("ALFA 100_")}, {QStringLiteral("Cnpj")}), QStringList{});
    // "ALFI" is long enough to leave out the client whose trade name is "ALFA".
    EXPECT_EQ(linhas("ClientesPorFantasia", {QStringLiteral("ALFI")}, {QStringLiteral("Fantasia")}),
              QStringList{QStringLiteral("ALFINHA")});
    // The word occurs inside the company name "BETA COMERCIO LTDA" but starts no trade name, so
    // nothing may be found.
    EXPECT_EQ(linhas("ClientesPorFantasia", {QStringLiteral("COMERCIO")}, {QStringLiteral("Cnpj")}), QStringList{});
}

TEST_F(ConsultaConhecimentoNoServidor, theBillsTabsReadTheirRows)
{
    // Inserted under a condition so that a city already holding this code does not cause a
    // duplicate.
    db->exec(QStringLiteral("INSERT INTO CIDADE (CodigoDaCidade, Uf, Cidade) SELECT '990001', 'SP', 'JUNDIAI' "
                            "WHERE NOT EXISTS (SELECT 1 FROM CIDADE WHERE CodigoDaCidade='990001')"));
    // the four cities: one code missing gives no row at all
    const QStringList cidades{QStringLiteral("CidadeLocalColeta"), QStringLiteral("CidadeCalculadoAte")};
    // One code serves for all four positions, so a single city row is enough to satisfy the
    // statement.
    EXPECT_EQ(linhas("LocalCalculoDaCidade", {"990001", "990001", "990001", "990001"}, cidades),
              QStringList{QStringLiteral("JUNDIAI/JUNDIAI")});
    EXPECT_TRUE(linhas("LocalCalculoDaCidade", {"990001", "", "990001", "990001"}, cidades).isEmpty());

    // the full bill with its block description and branch initials
    db->exec(QStringLiteral("DELETE FROM FATURAMENTOBLOQUEIO WHERE CodigoDeBloqueio='001'"));   // the system's row, reworded here
    db->exec(QStringLiteral("INSERT INTO FATURAMENTOBLOQUEIO (CodigoDeBloqueio, Descricao) VALUES ('001', 'BLOQUEIO MANUAL')"));
    // Links the block to bill 01/000000000001. The description expected below is reached through
    // this row's code.
    db->exec(QStringLiteral("INSERT INTO ConhecimentoAFaturar (FilialLancamento, Controle, CodigoDeBloqueio) VALUES ('01', "
                            "'000000000001', '001')"));
    // SPO and CPS are the initials of branches 01 and 02. They are not inserted by this test, so
    // it relies on the branch rows already in the database. The payer's name follows from CNPJ
    // 33.333.333/0001-33 on the bill.
    EXPECT_EQ(linhas("ConhecimentoCompleto", {"01", "000000000001"},
                     {QStringLiteral("DescricaoBloqueio"), QStringLiteral("SiglaLancamento"), QStringLiteral("SiglaDestino"),
                      QStringLiteral("Conhecimento"), QStringLiteral("Responsavel")}),
              QStringList{QStringLiteral("BLOQUEIO MANUAL/SPO/CPS/00000123/BETA COMERCIO LTDA")});

    // the delivery list with its vehicle and people
    db->exec(QStringLiteral("INSERT INTO MotoristaProprietario (CnpjCpf, Nome, Telefone) VALUES ('111.111.111-11', 'JOSE MOTORISTA', "
                            "'(11)1111-1111')"));
    db->exec(QStringLiteral("INSERT INTO VeiculoTipo (Tipo, Descricao) SELECT '901', 'TRUCK' WHERE NOT EXISTS "
                            "(SELECT 1 FROM VeiculoTipo WHERE Tipo='901')"));
    db->exec(QStringLiteral("INSERT INTO VeiculoMarca (Marca, Descricao) SELECT '901', 'MARCA X' WHERE NOT EXISTS "
                            "(SELECT 1 FROM VeiculoMarca WHERE Marca='901')"));
    db->exec(QStringLiteral("INSERT INTO Veiculo (Placa, Tipo, Marca, Cor) VALUES ('ABC1234', '901', '901', 'AZUL')"));
    // The same person is driver and owner, so one row in MotoristaProprietario answers for both.
    db->exec(QStringLiteral("INSERT INTO RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Placa, Motorista, Proprietario, "
                            "Situacao) VALUES ('01', 'UNI', '00000077', :E, 'ABC1234', '111.111.111-11', '111.111.111-11', "
                            "'DOCUMENTO IMPRESSO')"),
             {dcc("E", QDate(2026, 12, 2))});
    db->exec(QStringLiteral("INSERT INTO RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) "
                            "VALUES ('01', 'UNI', '00000077', '01', '000000000001')"));
    EXPECT_EQ(linhas("RelacaoDeEntrega", {"01", "000000000001"},
                     {QStringLiteral("RelacaoDeEntrega"), QStringLiteral("Sigla"), QStringLiteral("NomeMotorista"),
                      QStringLiteral("Cor"), QStringLiteral("DescricaoMarca")}),
              QStringList{QStringLiteral("00000077/SPO/JOSE MOTORISTA/AZUL/MARCA X")});
    // Branch 02 has a bill with the same control but no delivery list, so matching on the control
    // alone would wrongly return the list of branch 01.
    EXPECT_TRUE(linhas("RelacaoDeEntrega", {"02", "000000000001"}, {QStringLiteral("Serie")}).isEmpty());
}

TEST_F(ConsultaConhecimentoNoServidor, occurrencesComeWithTheirHistory)
{
    // the case's own code in place of the schema's normal-delivery one
    db->exec(QStringLiteral("DELETE FROM Ocorrencia WHERE SerieDaOcorrencia='001' AND CodigoDaOcorrencia='0000000001'"));
    db->exec(QStringLiteral("INSERT INTO Ocorrencia (SerieDaOcorrencia, CodigoDaOcorrencia, Descricao, PagarEntrega) VALUES "
                            "('001', '0000000001', 'AVARIA', 'NAO')"));
    // Both occurrences belong to bill 01/000000000001 but were entered in different branches.
    // Filial and Lancamento identify the occurrence, while FilialLancamento and Controle point to
    // the bill.
    db->exec(QStringLiteral("INSERT INTO ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle, SerieDaOcorrencia, "
                            "CodigoDaOcorrencia, SituacaoDaOcorrencia) VALUES ('01', '000000000005', '01', '000000000001', '001', "
                            "'0000000001', 'PENDENTE'), ('02', '000000000003', '01', '000000000001', '001', '0000000001', "
                            "'SOLUCIONADA')"));
    for (const char *linha : {"002", "001"})
        db->exec(QStringLiteral("INSERT INTO ConhecimentoOcorrenciaHst (Filial, Lancamento, Linha, Historico) VALUES ('01', "
                                "'000000000005', :L, :H)"),
                 {pcc("L", QLatin1String(linha)), pcc("H", QStringLiteral("linha ") + QLatin1String(linha))});
    ClientDataSet ds;
    abre(ds, "OcorrenciasDoConhecimento", {QStringLiteral("01"), QStringLiteral("000000000001")});
    ASSERT_EQ(ds.recordCount(), 2);
    // The nested history belongs to the current row, so the cursor must stand on the occurrence
    // that has history lines before the nested field is read.
    ASSERT_TRUE(ds.locate(QStringLiteral("Lancamento"), QStringLiteral("000000000005")));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Descricao"))->asString().trimmed(), QStringLiteral("AVARIA"));
    ClientDataSet *hst = ds.fieldByName(QStringLiteral("SQLDataSet_CnhOcoHst"))->nestedDataSet();
    // The nested dataset may already be active when it is handed over, and it is opened here only
    // if it is not.
    if (!hst->active())
        hst->open();
    QStringList historico;
    for (hst->first(); !hst->eof(); hst->next())
        historico << hst->fieldByName(QStringLiteral("Historico"))->asString().trimmed();
    EXPECT_EQ(historico, (QStringList{QStringLiteral("linha 001"), QStringLiteral("linha 002")}));

    // the bulletin re-reads one occurrence by its own key; a removed one finds nothing
    EXPECT_EQ(linhas("OcorrenciaPorLancamento", {"02", "000000000003"}, {QStringLiteral("SituacaoDaOcorrencia")}),
              QStringList{QStringLiteral("SOLUCIONADA")});
    // Entry 000000000004 was never inserted and stands for an occurrence removed in the meantime:
    // the result is empty and no error is raised.
    EXPECT_TRUE(linhas("OcorrenciaPorLancamento", {"02", "000000000004"}, {QStringLiteral("Filial")}).isEmpty());
}

TEST_F(ConsultaConhecimentoNoServidor, theInvoiceNestsItsInstalmentsAndTheirEntries)
{
    // This row is what leads from the bill to its invoice. The invoice's own key is company,
    // number and series.
    db->exec(QStringLiteral("INSERT INTO ContaReceberConhecimento (Empresa, Fatura, SerieDaFatura, FilialLancamento, Controle) "
                            "VALUES ('01', '00000555', 'F01', '01', '000000000001')"));
    db->exec(QStringLiteral("INSERT INTO ContaReceber (Empresa, Fatura, SerieDaFatura, Cnpj, Emissao, ValorDaFatura) VALUES "
                            "('01', '00000555', 'F01', '33.333.333/0001-33', :E, 250.75)"),
             {dcc("E", QDate(2026, 12, 3))});
    // The second instalment is inserted first, so finding 001/002 on the first row shows that the
    // nested level is sorted.
    for (const char *ordem : {"002/002", "001/002"})
        db->exec(QStringLiteral("INSERT INTO ContaReceberDuplicata (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, "
                                "ValorDaDuplicata, Saldo, Portador, Bloqueto) VALUES ('01', '00000555', 'F01', :O, :V, 125, 125, "
                                "'101', '001')"),
                 {pcc("O", QLatin1String(ordem)), dcc("V", QDate(2027, 1, 3))});
    // Just instalment 001/002 gets an entry, so the innermost level has a row to show while the
    // cursor is on that instalment.
    db->exec(QStringLiteral("INSERT INTO ContaReceberDuplicataCC (Empresa, Fatura, SerieDaFatura, Ordem, OrdemDeLancamento, "
                            "CodigoDeLancamento, Debito) VALUES ('01', '00000555', 'F01', '001/002', '001', '001', 125)"));

    EXPECT_EQ(linhas("FaturaDoConhecimento", {"01", "000000000001"}, {QStringLiteral("Fatura"), QStringLiteral("SerieDaFatura")}),
              QStringList{QStringLiteral("00000555/F01")});
    // The control exists in branch 02 as well, but that bill has no invoice, so the branch must
    // take part in the match.
    EXPECT_TRUE(linhas("FaturaDoConhecimento", {"02", "000000000001"}, {QStringLiteral("Fatura")}).isEmpty());
    EXPECT_EQ(linhas("ConsultaFatura", {"01", "00000555", "F01"}, {QStringLiteral("RazaoSocial"), QStringLiteral("Fatura")}),
              QStringList{QStringLiteral("BETA COMERCIO LTDA/00000555")});

    ClientDataSet fat;
    // The values follow the invoice's key: company, number, series. One call brings three levels,
    // the invoice, its instalments and the entries of each instalment.
    abre(fat, "Fatura", {QStringLiteral("01"), QStringLiteral("00000555"), QStringLiteral("F01")});
    ASSERT_EQ(fat.recordCount(), 1);
    ClientDataSet *dup = fat.fieldByName(QStringLiteral("SQLDataSet_CRDuplicata"))->nestedDataSet();
    if (!dup->active())
        dup->open();
    ASSERT_EQ(dup->recordCount(), 2);
    // Places the cursor on instalment 001/002, which the entries read further down depend on.
    dup->first();
    EXPECT_EQ(dup->fieldByName(QStringLiteral("Ordem"))->asString(), QStringLiteral("001/002"));
    // From here to the end of the test `cc` is this dataset and hides the namespace alias of the
    // same name, so the method constants cannot be reached through `cc::` below this line.
    ClientDataSet *cc = dup->fieldByName(QStringLiteral("SQLDataSet_CRDuplicataCC"))->nestedDataSet();
    if (!cc->active())
        cc->open();
    ASSERT_EQ(cc->recordCount(), 1);
    EXPECT_DOUBLE_EQ(cc->fieldByName(QStringLiteral("Debito"))->asFloat(), 125.0);
}

TEST_F(ConsultaConhecimentoNoServidor, theBillingBlockIsStoredOnce)
{
    // The block is requested with the bill's branch and control alone. No statement has to be
    // named first, unlike in the searches.
    remote::AppServer s = operacional().appServer();
    EXPECT_TRUE(s.call(QLatin1String(cc::MetodoBloqueio), {"01", "000000000001"}).toBool());
    // Read back through the direct connection, so the check covers what was stored and not just
    // the call's answer.
    EXPECT_EQ(db->scalar(QStringLiteral("Select CodigoDeBloqueio from ConhecimentoAFaturar where FilialLancamento='01' and "
                                        "Controle='000000000001'")).toString(),
              QStringLiteral("001"));
    struct Caso {
        const char *nome;
        remote::Args args;
        const char *mensagem;
    };
    // The first case depends on the successful call above having already blocked the bill. Control
    // 000000000077 belongs to no bill of the fixture.
    const Caso recusas[] = {
        {"twice", {"01", "000000000001"}, "Este Conhecimento já possui bloqueio de faturamento!"},
        {"no bill loaded", {"", ""}, "Nenhum Conhecimento está carregado!"},
        {"bill gone", {"01", "000000000077"}, "Conhecimento não Cadastrado!"},
    };
    for (const Caso &c : recusas) {
        // A try block is used because the message has to be compared as well. If the call returns
        // normally, ADD_FAILURE reports the case and the loop goes on to the next.
        try {
            s.call(QLatin1String(cc::MetodoBloqueio), c.args);
            ADD_FAILURE() << c.nome;
        } catch (const data::RemoteError &e) {
            // The expected texts contain accented letters, so they are decoded as UTF-8.
            // QLatin1String, used elsewhere for plain ASCII, would garble them.
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem)) << c.nome;
        }
    }
    // Counts the whole table, so a row left behind by one of the refused calls would be noticed,
    // whichever bill it named.
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) from ConhecimentoAFaturar")).toInt(), 1);
}

// A user whose profiles do not list the screen may neither search nor block.
TEST(ConsultaConhecimentoSemDireito, theScreensMenuRowIsRequired)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvconcnhd_"};
    // A copy of the options, changed before the server is built, since the server takes its user
    // from them. That is why this test sets up its own server and does not use the class above.
    test::ServerFixtureOptions opcoes = banco.opcoes;
    opcoes.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(opcoes);
    remote::AppServer s = f.broker(remote::identity::Operacional).appServer();
    for (const char *metodo : {cc::MetodoConsulta, cc::MetodoBloqueio}) {
        try {
            // Both methods get the same arguments, which are shaped for the search. For the block
            // the outcome must still be "denied" and not a complaint about the bill.
            s.call(QLatin1String(metodo), {"PorControle", "01", "000000000001"});
            ADD_FAILURE() << metodo;
        } catch (const data::RemoteError &e) {
            // The code is compared and not the message, so rewording the text shown to the user
            // does not break the test.
            EXPECT_EQ(e.code(), QStringLiteral("denied")) << metodo;
        }
    }
}

} // namespace
