// The query screen's detail views of one bill through the in-process server and the real wire,
// on SQLite or PostgreSQL: the tariff line applied, the history in order, the invoice with its
// four nested lists, the occurrences with an occurrence's history, and the menu right.
#include "appserver/db/Database.h"
#include "billoflading/ConsultasDosDetalhes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"

#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;

namespace {

// Fixture for the detail views. Rows go in through a direct database connection, and results are
// read back through a provider over the broker, so a test covers the query, the server method and
// the wire together.
class DetalhesPorNumero : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes before the server is built because it can end the set-up early. Both handles are
        // then still empty, which TearDown tolerates.
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // ALFA has a billing address and BETA has none. The invoice test reads ALFA's, so the
        // values differ from the city of the main address (JUNDIAI against CAMPINAS).
        db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Cidade, Uf, CobEndereco, CobCidade, CobUf) VALUES "
                                "('11.111.111/0001-11', 'ALFA LTDA', 'CAMPINAS', 'SP', 'RUA DA COBRANCA', 'JUNDIAI', 'SP'), "
                                "('22.222.222/0001-22', 'BETA LTDA', 'CAMPINAS', 'SP', NULL, NULL, NULL)"));
    }
    void TearDown() override
    {
        // The connection handle came from the server fixture, so it is let go before the fixture
        // that supplied it is destroyed.
        db = {};
        f.reset();
    }
    // one session: a method's query belongs to the session that set it
    remote::ConnectionBroker &licenca()
    {
        // Asks the fixture for the broker on first use and keeps its address. The pointer owns
        // nothing and is valid until the fixture is reset; googletest builds a new object for each
        // test, so it starts out null again.
        if (!m_licenca)
            m_licenca = &f->broker(remote::identity::Licenca);
        return *m_licenca;
    }
    // Runs `metodo` and opens its provider into `ds`.
    void abre(ClientDataSet &ds, const char *metodo, const remote::Args &args, const char *provider)
    {
        // The order matters: the call leaves the query and its arguments with the session, and
        // open() then fetches through the provider. Both steps use the same broker, since another
        // session would not have that query.
        licenca().appServer().call(QLatin1String(metodo), args);
        ds.setRemoteServer(&licenca());
        ds.setProviderName(QLatin1String(provider));
        ds.open();
    }
    static QStringList coluna(ClientDataSet &ds, const char *campo)
    {
        QStringList out;
        // Walks the whole set and leaves it past the last row. A caller that wants to read fields
        // afterwards has to move first, with first() or last().
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.fieldByName(QLatin1String(campo))->asString().trimmed();
        return out;
    }
    static ClientDataSet *aninhado(ClientDataSet &ds, const char *campo)
    {
        // findField gives a const field, while the nested set is needed as a modifiable one to
        // move its cursor. The caller receives a plain pointer and does not delete it.
        return const_cast<data::Field *>(ds.findField(QLatin1String(campo)))->nestedDataSet();
    }

    // Declared before the server fixture, which is built from its options. Members are destroyed
    // in reverse order, so the test database outlives the server even without TearDown.
    test::BancoDoTeste banco{"cvdetnum_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    remote::ConnectionBroker *m_licenca = nullptr;
};

TEST_F(DetalhesPorNumero, tariffViewShowsTheLineTheBillWasPricedWith)
{
    db->exec(QStringLiteral("INSERT INTO TabelaDeFrete (Tabela, TipoDeTabela, Observacao1) VALUES ('11.111.111/0001-11', 'CLIENTE', 'obs 1')"));
    // Two validities of one table, differing in start date. The PeriodoInicial check further down
    // tells which of them the view joined.
    db->exec(QStringLiteral("INSERT INTO TabelaDeFreteVigencia (Tabela, Vigencia, PeriodoInicial) VALUES "
                            "('11.111.111/0001-11', '001', '2026-01-01 00:00:00'), ('11.111.111/0001-11', '002', '2026-06-01 00:00:00')"));
    // Route 00001 exists under both validities with different contents: AcessarDestino is UF in
    // 001 and CIDADE in 002, so a join that left out the validity would show up in the checks.
    db->exec(QStringLiteral("INSERT INTO TabelaDeFreteRota (Tabela, Vigencia, Rota, AcessarOrigem, AcessarDestino, ObservacaoRota) VALUES "
                            "('11.111.111/0001-11', '001', '00001', 'CIDADE', 'UF', 'rota longa'), "
                            "('11.111.111/0001-11', '002', '00001', 'CIDADE', 'CIDADE', 'outra')"));
    // the same route and tariff code under two validities: only the bill's one answers
    db->exec(QStringLiteral("INSERT INTO TabelaDeFreteTarifa (Tabela, Vigencia, Rota, Tarifa, De, Ate, Valor, ValorDaNota, Gris) VALUES "
                            "('11.111.111/0001-11', '001', '00001', '00001', 0, 100, 12.5, 0.3, 0.1), "
                            "('11.111.111/0001-11', '001', '00001', '00002', 100, 500, 20, 0.3, 0.1), "
                            "('11.111.111/0001-11', '002', '00001', '00001', 0, 100, 99, 0.3, 0.1)"));
    ClientDataSet ds;
    // The arguments are table, validity, route and tariff, in that order. With 001/00001/00001 the
    // row worth 12.5 answers; 20 belongs to tariff 00002 and 99 to validity 002.
    abre(ds, "TabelaPraticada", {"11.111.111/0001-11", "001", "00001", "00001"}, billoflading::ProviderTabelaPraticada);
    ASSERT_EQ(ds.recordCount(), 1);
    EXPECT_DOUBLE_EQ(ds.fieldByName(QStringLiteral("Valor"))->asFloat(), 12.5);
    // The view publishes the tariff's ValorDaNota column under the name ValorDaNotaTFT, and a
    // client has to ask for it by that name.
    EXPECT_DOUBLE_EQ(ds.fieldByName(QStringLiteral("ValorDaNotaTFT"))->asFloat(), 0.3);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("RazaoSocial"))->asString().trimmed(), "ALFA LTDA");
    EXPECT_EQ(ds.fieldByName(QStringLiteral("AcessarDestino"))->asString().trimmed(), "UF");
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ObservacaoRota"))->asString(), "rota longa");
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Observacao1"))->asString().trimmed(), "obs 1");
    EXPECT_EQ(ds.fieldByName(QStringLiteral("PeriodoInicial"))->asDateTime().date(), QDate(2026, 1, 1));

    // a bill whose freight was typed names no tariff: an empty view, no error
    ClientDataSet vazio;
    abre(vazio, "TabelaPraticada", {"FRETE INFORMADO", "", "", ""}, billoflading::ProviderTabelaPraticada);
    EXPECT_EQ(vazio.recordCount(), 0);
}

TEST_F(DetalhesPorNumero, historyListsOldLinesThenTheServersInTheOrderWritten)
{
    // The second row belongs to control 000000000002 and must stay out of the result, which shows
    // that the old table is filtered by bill too.
    db->exec(QStringLiteral("INSERT INTO ConhecimentoHistorico (FilialLancamento, Controle, Historico) VALUES "
                            "('01', '000000000001', 'antiga'), ('01', '000000000002', 'de outro')"));
    // Inserted one statement at a time so that the order of writing is defined. No line number or
    // date is given here, so the view has to recover the order from what the table itself records.
    for (const char *h : {"primeira", "segunda", "terceira"})
        db->exec(QStringLiteral("INSERT INTO ConhecimentoHistoricoNova (FilialLancamento, Controle, Filial, Historico) "
                                "VALUES ('01', '000000000001', '01', :H)"),
                 {data::Param{QStringLiteral("H"), QLatin1String(h)}});
    ClientDataSet ds;
    abre(ds, "ConhecimentoHistorico", {"01", "000000000001"}, billoflading::ProviderConhecimentoHistorico);
    // One list made from two tables: the line of ConhecimentoHistorico comes first, followed by
    // the three of ConhecimentoHistoricoNova.
    EXPECT_EQ(coluna(ds, "Historico"), (QStringList{"antiga", "primeira", "segunda", "terceira"}));
}

TEST_F(DetalhesPorNumero, invoiceViewCarriesItsBillsEntriesInstalmentsAndObservations)
{
    // Empties the table so that the fixed control numbers below cannot collide with bills already
    // present.
    db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
    // Bills 1 and 2 swap sender and recipient, so a view that mixed up the two name lookups would
    // be noticed. Bill 3 is there for the other invoice.
    db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                            "Conhecimento, CnpjRemetente, "
                            "CnpjDestinatario, CifFob, FreteTotal) VALUES ('01', '000000000001', '01', '01', '02', 'UNI', '00000123', "
                            "'11.111.111/0001-11', '22.222.222/0001-22', 'CIF', 100), ('01', '000000000002', '01', '01', '02', 'UNI', '00000124', "
                            "'22.222.222/0001-22', '11.111.111/0001-11', 'FOB', 50), ('01', '000000000003', '01', '01', '02', 'UNI', '00000125', "
                            "'22.222.222/0001-22', '11.111.111/0001-11', 'FOB', 7)"));
    db->exec(QStringLiteral("INSERT INTO ContaReceber (Empresa, Fatura, SerieDaFatura, Cnpj, ValorDaFatura, SituacaoDaFatura) VALUES "
                            "('01', '00000077', 'A', '11.111.111/0001-11', 150, 'ABERTA'), "
                            "('01', '00000078', 'A', '22.222.222/0001-22', 7, 'ABERTA')"));
    // Bill 2 is linked before bill 1, yet the view is expected to list 00000123 before 00000124:
    // the order comes from the query and not from insertion.
    db->exec(QStringLiteral("INSERT INTO ContaReceberConhecimento (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura) VALUES "
                            "('01', '000000000002', '01', '00000077', 'A'), ('01', '000000000001', '01', '00000077', 'A'), "
                            "('01', '000000000003', '01', '00000078', 'A')"));
    // the test's own bearer and entry wording in place of the demo's and the system's rows
    db->exec(QStringLiteral("DELETE FROM CONTABANCARIA WHERE CodigoDaConta='001'"));
    db->exec(QStringLiteral("DELETE FROM ContaReceberTipoDeLancamento WHERE CodigoDoLancamento='002'"));
    // The account is registered under company 09 while the invoice is of company 01. The
    // instalment must still show its description and bank, so the bearer is found by account code
    // without matching the company.
    db->exec(QStringLiteral("INSERT INTO CONTABANCARIA (CodigoDaConta, Tipo, Descricao, Banco, Agencia, Empresa) VALUES "
                            "('001', 'BANCO', 'BANCO DO TESTE', '341', '1234', '09')"));
    // The figures agree with the entry added below: 150 less a credit of 110 leaves the balance of
    // 40.
    db->exec(QStringLiteral("INSERT INTO ContaReceberDuplicata (Empresa, Fatura, SerieDaFatura, Ordem, ValorDaDuplicata, Saldo, "
                            "Portador, SituacaoDaDuplicata) VALUES ('01', '00000077', 'A', '0000001', 150, 40, '001', 'ABERTA')"));
    db->exec(QStringLiteral("INSERT INTO ContaReceberTipoDeLancamento (CodigoDoLancamento, Descricao) VALUES ('002', 'PAGAMENTO PARCIAL')"));
    db->exec(QStringLiteral("INSERT INTO ContaReceberDuplicataCC (Empresa, Fatura, SerieDaFatura, Ordem, OrdemDeLancamento, "
                            "CodigoDeLancamento, Credito) VALUES ('01', '00000077', 'A', '0000001', '001', '002', 110)"));
    db->exec(QStringLiteral("INSERT INTO ContaReceberHistorico (Empresa, Fatura, SerieDaFatura, Linha, Observacao) VALUES "
                            "('01', '00000077', 'A', '002', 'depois'), ('01', '00000077', 'A', '001', 'antes'), "
                            "('01', '00000078', 'A', '001', 'de outra')"));

    ClientDataSet ds;
    abre(ds, "Fatura", {"01", "00000077", "A"}, billoflading::ProviderCRVantorel);
    ASSERT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("RazaoSocial"))->asString().trimmed(), "ALFA LTDA");
    EXPECT_EQ(ds.fieldByName(QStringLiteral("CobEndereco"))->asString().trimmed(), "RUA DA COBRANCA");

    ClientDataSet *ctrcs = aninhado(ds, "SQLDataSet_CRCVantorel");
    EXPECT_EQ(coluna(*ctrcs, "Conhecimento"), (QStringList{"00000123", "00000124"}));
    // coluna left the nested set past its end, so it is moved back to the first bill, 00000123,
    // before its names are read.
    ctrcs->first();
    // The bill stores just the two CNPJs; the names come from CLIENTE, looked up once for the
    // sender and once for the recipient.
    EXPECT_EQ(ctrcs->fieldByName(QStringLiteral("Remetente"))->asString().trimmed(), "ALFA LTDA");
    EXPECT_EQ(ctrcs->fieldByName(QStringLiteral("Destinatario"))->asString().trimmed(), "BETA LTDA");

    ClientDataSet *lancamentos = aninhado(ds, "SQLDataSet_CRDCCVantorel");
    ASSERT_EQ(lancamentos->recordCount(), 1);
    lancamentos->first();
    EXPECT_EQ(lancamentos->fieldByName(QStringLiteral("Descricao"))->asString().trimmed(), "PAGAMENTO PARCIAL");
    EXPECT_DOUBLE_EQ(lancamentos->fieldByName(QStringLiteral("Credito"))->asFloat(), 110);

    ClientDataSet *duplicatas = aninhado(ds, "SQLDataSet_CRDVantorel");
    ASSERT_EQ(duplicatas->recordCount(), 1);
    duplicatas->first();
    EXPECT_DOUBLE_EQ(duplicatas->fieldByName(QStringLiteral("Saldo"))->asFloat(), 40);
    // Descricao here is the bearer account's text, whereas in the entries set the field of the
    // same name holds the wording of the entry type.
    EXPECT_EQ(duplicatas->fieldByName(QStringLiteral("Descricao"))->asString().trimmed(), "BANCO DO TESTE");
    EXPECT_EQ(duplicatas->fieldByName(QStringLiteral("Banco"))->asString().trimmed(), "341");

    EXPECT_EQ(coluna(*aninhado(ds, "SQLDataSet_CRHVantorel"), "Observacao"), (QStringList{"antes", "depois"}));
}

TEST_F(DetalhesPorNumero, occurrencesOfTheBillWithTheHistoryOfEach)
{
    db->exec(QStringLiteral("INSERT INTO Ocorrencia (SerieDaOcorrencia, CodigoDaOcorrencia, Descricao) VALUES "
                            "('001', '0000000012', 'CLIENTE AUSENTE'), ('001', '0000000013', 'AVARIA')"));
    // Filial and Lancamento identify the occurrence, FilialLancamento and Controle the bill it
    // concerns, and the two branches may differ, as in the second row. The rows are stored latest
    // first, and the third concerns another bill although its date is the earliest.
    db->exec(QStringLiteral("INSERT INTO ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle, DataDaOcorrencia, "
                            "SerieDaOcorrencia, CodigoDaOcorrencia, Solucionada) VALUES "
                            "('01', '000000000009', '01', '000000000001', '2026-12-10 08:00:00', '001', '0000000013', 'NAO'), "
                            "('02', '000000000001', '01', '000000000001', '2026-12-05 08:00:00', '001', '0000000012', 'SIM'), "
                            "('01', '000000000010', '01', '000000000002', '2026-12-01 08:00:00', '001', '0000000012', 'NAO')"));
    // Entry 000000000009 has history under branches 01 and 02, so filtering by the entry number
    // alone would let "de outra filial" in.
    db->exec(QStringLiteral("INSERT INTO ConhecimentoOcorrenciaHst (Filial, Lancamento, Linha, Historico) VALUES "
                            "('01', '000000000009', '002', 'depois'), ('01', '000000000009', '001', 'antes'), "
                            "('02', '000000000009', '001', 'de outra filial')"));
    ClientDataSet ds;
    abre(ds, "ConhecimentoOcorrencia", {"01", "000000000001"}, billoflading::ProviderCtrcOcorVantorel);
    // Ordered by date: 5 December (CLIENTE AUSENTE) comes before 10 December (AVARIA), the reverse
    // of the insertion order.
    EXPECT_EQ(coluna(ds, "Descricao"), (QStringList{"CLIENTE AUSENTE", "AVARIA"}));

    // Moves to the AVARIA row, branch 01 and entry 000000000009, whose keys are passed on below.
    // Without it the cursor would still be past the end after coluna.
    ds.last();
    ClientDataSet hst;
    hst.setRemoteServer(&licenca());
    hst.setProviderName(QLatin1String(billoflading::ProviderCtrcOcorenciaHst));
    // This provider is opened with parameters set on the data set itself, with no server method
    // called first. Both must be set before open().
    hst.setParam(QStringLiteral("Filial"), ds.fieldByName(QStringLiteral("Filial"))->asString());
    hst.setParam(QStringLiteral("Lancamento"), ds.fieldByName(QStringLiteral("Lancamento"))->asString());
    hst.open();
    EXPECT_EQ(coluna(hst, "Historico"), (QStringList{"antes", "depois"}));
}

TEST(DetalhesPorNumeroAcesso, aLoginWithoutTheQueryScreensRowIsRefused)
{
    test::ServerFixtureOptions o;
    // Logs in as JOAO instead of the fixture's default user. No menu row is granted to him here,
    // which is the condition under test.
    o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(o);
    remote::ConnectionBroker &b = f.broker(remote::identity::Licenca);
    // The argument lists have the same length and order as in the tests above, so a refusal is not
    // caused by a malformed call. No rows are inserted, as the calls are expected to fail before
    // returning data.
    const struct {
        const char *metodo;
        remote::Args args;
    } casos[] = {
        {"TabelaPraticada", {"T", "001", "00001", "00001"}},
        {"ConhecimentoHistorico", {"01", "000000000001"}},
        {"Fatura", {"01", "00000077", "A"}},
        {"ConhecimentoOcorrencia", {"01", "000000000001"}},
    };
    for (const auto &c : casos)
        EXPECT_THROW(b.appServer().call(QLatin1String(c.metodo), c.args), data::RemoteError) << c.metodo;
}

} // namespace
