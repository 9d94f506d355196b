// The bills' report statements through the generic provider of the in-process server, on SQLite
// or a fresh database of the test command's PostgreSQL cluster: each one prepares and runs with
// its parameters, the period's last day counts whole and the joins leave out what they should.
#include "appserver/db/Database.h"
#include "billoflading/RelatoriosDoConhecimento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;
namespace rel = billoflading::relatorios;

namespace {

// Leaves the field type out of the braces, unlike drel below, so text values go through here and
// dates through the other helper.
data::Param prel(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }
// Pins the date to midnight and marks it as DateTime. A period's end is therefore passed as the
// day after its last day.
data::Param drel(const char *n, QDate d) { return data::Param{QLatin1String(n), QDateTime(d, QTime(0, 0)), data::FieldType::DateTime}; }

// Each test gets its own server fixture and four bills that differ in one or two respects, so a
// control number in a result tells which condition let it through.
class RelatoriosNoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // The expected lists are exact, so a bill already in the table would break them. From
        // CLIENTE only the one Cnpj inserted next is removed.
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        db->exec(QStringLiteral("DELETE FROM CLIENTE WHERE Cnpj='12.121.212/0001-12'"));
        db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Cidade, Uf) VALUES ('12.121.212/0001-12', 'CLIENTE RELATORIO', "
                                "'SANTOS', 'SP')"));
        // 1: 15:00 of the last day; 2: the day after; 3: a sender without a client row;
        // 4: awaiting printing
        ctrc("000000000001", "2026-12-10 15:00:00", "12.121.212/0001-12", "CANCELADO");
        // Midnight of the 11th equals the end value the test binds, so this bill stays out only
        // while the statements compare the end with "less than". Bill 1, nine hours earlier, must
        // stay in.
        ctrc("000000000002", "2026-12-11 00:00:00", "12.121.212/0001-12", "CANCELADO");
        // No CLIENTE row has this sender. The cancelled list must still show the bill, while the
        // informed freight and destination lists must drop it.
        ctrc("000000000003", "2026-12-05 00:00:00", "98.989.898/0001-98", "CANCELADO");
        ctrc("000000000004", "2026-12-05 00:00:00", "12.121.212/0001-12", "AGUARDANDO IMPRESSAO");
    }
    void TearDown() override
    {
        // The handle came from the server fixture, so it is given up before the fixture is
        // destroyed.
        db = {};
        f.reset();
    }
    // Only the control number, issue time, sender and status vary. Branches, series, recipient and
    // table are fixed to the values the cases bind, so none of these can be what excludes a bill.
    void ctrc(const char *controle, const char *emissao, const char *remetente, const char *situacao)
    {
        // :C appears twice in the statement but is bound once, so Controle and Conhecimento hold
        // the same number.
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CifFob, Tabela, DataDeEmissao, "
                                "SituacaoDaImpressaoDoCtrc) VALUES ('01', :C, '01', '01', '02', 'UNI', :C, :R, '12.121.212/0001-12', "
                                "'CIF', 'FRETE INFORMADO', :E, :S)"),
                 {prel("C", QLatin1String(controle)), prel("R", QLatin1String(remetente)),
                  data::Param{QStringLiteral("E"), QDateTime::fromString(QLatin1String(emissao), QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                              data::FieldType::DateTime},
                  prel("S", QLatin1String(situacao))});
    }
    // Runs any statement as a client would, through the broker and the generic provider, and
    // returns one column. Repeated values are kept, so a join that doubled a bill would fail the
    // comparison.
    QStringList controles(const QString &sql, const QList<data::Param> &params, const char *campo = "Controle")
    {
        data::ClientDataSet ds;
        ds.setRemoteServer(&f->broker(remote::identity::Operacional));
        ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        ds.setCommandText(sql);
        ds.params() = params;
        ds.open();
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.fieldByName(QLatin1String(campo))->asString().trimmed();
        // Sorting frees the comparison from each statement's own order, which differs with the
        // grouping asked for. Expected lists must therefore be written in ascending order.
        out.sort();
        return out;
    }

    // Declared before the server fixture because its options start the server, and because members
    // are destroyed in reverse order, so it outlives the server.
    test::BancoDoTeste banco{"cvrelcnh_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

TEST_F(RelatoriosNoServidor, eachStatementRunsWithItsParameters)
{
    const QDate inicio(2026, 12, 1), depoisDoFim(2026, 12, 11);
    struct Caso {
        const char *nome;
        QString sql;
        QList<data::Param> params;
        QStringList esperados;
    };
    // The Pn names follow each statement's own placeholders: without the series the dates move
    // from P2 and P3 to P1 and P2. The '%' for the branch must act as a LIKE pattern, since the
    // bills hold '01'. In "destino por data" P5 names the status to leave out: bill 4 has it and
    // is missing from the result.
    const Caso casos[] = {
        {"cancelados", QString::fromUtf8(rel::SqlCtrcCancelados),
         {prel("Situacao", QStringLiteral("CANCELADO")), drel("Inicio", inicio), drel("Fim", depoisDoFim),
          prel("FilialLancamento", QStringLiteral("%"))},
         // left joins: a sender without a client row still lists
         {"000000000001", "000000000003"}},
        {"frete informado com serie",
         QString::fromUtf8(rel::SqlFreteInformadoColunas) + QString::fromUtf8(rel::SqlFreteInformadoComSerie),
         {prel("P0", QStringLiteral("01")), prel("P1", QStringLiteral("UNI")), drel("P2", inicio), drel("P3", depoisDoFim),
          prel("P4", QStringLiteral("FRETE INFORMADO"))},
         {"000000000001", "000000000004"}},
        {"frete informado sem serie",
         QString::fromUtf8(rel::SqlFreteInformadoColunas) + QString::fromUtf8(rel::SqlFreteInformadoSemSerie),
         {prel("P0", QStringLiteral("01")), drel("P1", inicio), drel("P2", depoisDoFim), prel("P3", QStringLiteral("FRETE INFORMADO"))},
         {"000000000001", "000000000004"}},
        {"destino por data", rel::SqlFilialDestino(true, rel::QuebraPorData),
         {prel("P0", QStringLiteral("01")), prel("P1", QStringLiteral("02")), prel("P2", QStringLiteral("UNI")), drel("P3", inicio),
          drel("P4", depoisDoFim), prel("P5", QStringLiteral("AGUARDANDO IMPRESSAO"))},
         {"000000000001"}},
        {"destino por remetente", rel::SqlFilialDestino(false, rel::OrdemDeRemetente),
         {prel("P0", QStringLiteral("01")), prel("P1", QStringLiteral("02")), drel("P2", inicio), drel("P3", depoisDoFim)},
         {"000000000001", "000000000004"}},
    };
    // EXPECT lets the remaining statements run after a failure, and the case name tells which one
    // differed.
    for (const Caso &c : casos)
        EXPECT_EQ(controles(c.sql, c.params), c.esperados) << c.nome;
    db->exec(QStringLiteral("INSERT INTO ContaReceberConhecimento (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura) "
                            "VALUES ('01', '000000000001', '01', '00000077', 'A')"));
    // The bill is found by branch plus control number, and the column read is Fatura instead of
    // the default Controle.
    EXPECT_EQ(controles(QString::fromUtf8(rel::SqlFaturaDoCtrc),
                        {prel("P0", QStringLiteral("01")), prel("P1", QStringLiteral("000000000001"))}, "Fatura"),
              QStringList{"00000077"});
}

} // namespace
