// The route cubage factor on each back end: the payer's validity at the reference date, its kind
// pairs, the regions, and the route statement built from them.
#include "appserver/db/tests/DbFixture.h"
#include "invoices/RegrasDosLocais.h"
#include "platform/data/DataPacket.h"
#include "platform/data/Provider.h"

#include <gtest/gtest.h>

using namespace cv;
using cv::db::test::DbTest;
using namespace cv::invoices;

namespace {

// Fixture for CubagemDaRota against a real engine. SetUp seeds one payer with three validities and
// the region rows, and fills d with a shipment whose date falls in validity 002. The rule reads
// through the callback kept in consulta, which runs each statement on the fixture's connection and
// records how many ran and the text of the last. A test adds its routes with rota(), changes d
// where needed and checks the factor returned.
class CubagemDaRotaNoBanco : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so this one has to stop
        // by itself before it uses the connection.
        if (IsSkipped())
            return;
        // The starts are 2026-01-01, 2026-06-01 and 2027-01-01. The reference date 2026-07-15 lies
        // after the second and before the third, which puts 002 in force.
        exec("Insert Into TabelaDeFreteVigencia (Tabela, Vigencia, PeriodoInicial) Values "
             "('PAGADOR', '001', :A), ('PAGADOR', '002', :B), ('PAGADOR', '003', :C)",
             {db::test::P("A", QDateTime(QDate(2026, 1, 1), QTime())), db::test::P("B", QDateTime(QDate(2026, 6, 1), QTime())),
              db::test::P("C", QDateTime(QDate(2027, 1, 1), QTime()))});
        // City 000200 has two regions: NORTE1 as branch 05 serves it, and R9 in the named regions
        // of GENERICO. The payer has no region rows of its own, so R9 can be found just through
        // GENERICO.
        exec("Insert Into CidadeAtendidaPelaFilial (Filial, CodigoDaCidade, Regiao) Values ('05', '000200', 'NORTE1')");
        exec("Insert Into REGIOESNOME (Cliente, CodigoDaRegiao) Values ('GENERICO', 'R9')");
        exec("Insert Into REGIOESNOMECIDADE (Cliente, CodigoDaRegiao, CodigoDaCidade) Values ('GENERICO', 'R9', '000200')");
        // Adapts the rule's plain name and value pairs to typed parameters. The lambda captures
        // this, so it must not outlive the fixture.
        consulta = [this](const QString &sql, const Parametros &ps) {
            data::Params params;
            // A date-time keeps its type so the engine compares it as a date; every other value is
            // sent as text.
            for (const auto &[nome, valor] : ps)
                params << data::Param{nome, valor, valor.typeId() == QMetaType::QDateTime ? data::FieldType::DateTime
                                                                                          : data::FieldType::String};
            ++consultas;
            // Holds just the latest statement. After a call that finds a route this is the route
            // statement, whose clauses the first test counts.
            ultima = sql;
            QList<QVariantList> linhas;
            for (const data::Row &r : conn->query(sql, params).rows)
                linhas << r;
            return linhas;
        };
        d.cnpjDoPagador = QStringLiteral("PAGADOR");
        d.dataDeReferencia = QDate(2026, 7, 15);   // validity 002
        d.rota = QStringLiteral("00001");
        d.filialOrigem = QStringLiteral("14");
        d.filialDestino = QStringLiteral("05");
        d.calculadoAte = QStringLiteral("000200");
        d.remetente = {QStringLiteral("SP"), QStringLiteral("CAMPINAS")};
        d.destinatario = {QStringLiteral("RJ"), QStringLiteral("NITEROI")};
    }
    void exec(const QString &sql, const data::Params &p = {}) { conn->exec(sql, p); }
    // Adds one route row for the payer. The cubage comes as a QVariant so a test can also store
    // NULL, and it is declared Float so that a NULL still has a column type.
    void rota(const char *vigencia, const char *rota, const char *origem, const char *destino, const char *chaveOrigem,
              const char *chaveDestino, const QVariant &cubagem)
    {
        exec("Insert Into TabelaDeFreteRota (Tabela, Vigencia, Rota, AcessarOrigem, AcessarDestino, ChaveOrigem, ChaveDestino, "
             "Cubagem) Values ('PAGADOR', :V, :R, :AO, :AD, :CO, :CD, :Cub)",
             {db::test::P("V", vigencia), db::test::P("R", rota), db::test::P("AO", origem), db::test::P("AD", destino),
              db::test::P("CO", chaveOrigem), db::test::P("CD", chaveDestino),
              data::Param{QStringLiteral("Cub"), cubagem, data::FieldType::Float}});
    }

    ExecutaConsulta consulta;
    int consultas = 0;
    QString ultima;
    DadosDaCubagem d;
};

} // namespace

TEST_F(CubagemDaRotaNoBanco, twoKindPairsFindTheRouteOfTheValidityInForce)
{
    rota("002", "00001", "FILIAL", "UF + CIDADE", "14", "RJ NITEROI", 250.5);   // half to even: 250
    // Route 00002 uses another pair of kinds, so validity 002 now holds two. Its origin key is the
    // region code R9, and its destination key is the branch and its region with a space between:
    // "05 NORTE1".
    rota("002", "00002", "REGIOES", "FILIAL DESTINO + REGIAO", "R9", "05 NORTE1", 180.0);
    rota("001", "00001", "FILIAL", "UF + CIDADE", "14", "RJ NITEROI", 999.0);     // an older validity
    rota("003", "00001", "FILIAL", "UF + CIDADE", "14", "RJ NITEROI", 777.0);     // not yet in force
    EXPECT_EQ(CubagemDaRota(d, consulta), 250);
    // Each kind pair gives one clause with its own ChaveOrigem, so two pairs give two clauses
    // joined by one "or".
    EXPECT_EQ(ultima.count(QStringLiteral("ChaveOrigem=")), 2);
    EXPECT_EQ(ultima.count(QStringLiteral(" or")), 1);

    d.rota = QStringLiteral("00002");   // region code from GENERICO and the branch region
    EXPECT_EQ(CubagemDaRota(d, consulta), 180);
}

TEST_F(CubagemDaRotaNoBanco, cabrunelAtBranch14PricesByBranch02)
{
    // The route is keyed on origin branch 02, while d still says the shipment leaves from branch
    // 14.
    rota("002", "00001", "FILIAL", "FILIAL", "02", "05", 320.0);
    // 300 is the factor returned when no route matches.
    EXPECT_EQ(CubagemDaRota(d, consulta), 300);   // branch 14 finds no route
    // With the flag set, the origin key becomes 02 although filialOrigem stays 14, so the same row
    // now matches.
    d.origemPelaFilial02 = true;
    EXPECT_EQ(CubagemDaRota(d, consulta), 320);
}

TEST_F(CubagemDaRotaNoBanco, noValidityUnknownKindsAndZeroCubage)
{
    // One day before the first validity starts, so there is no table to search and the default 300
    // comes back.
    d.dataDeReferencia = QDate(2025, 12, 31);   // before every validity
    EXPECT_EQ(CubagemDaRota(d, consulta), 300);

    d.dataDeReferencia = QDate(2026, 7, 15);
    rota("002", "00001", "CEP", "UF", "X", "RJ", 400.0);   // a kind no clause knows
    // Restarts the count so that it covers the next call alone.
    consultas = 0;
    EXPECT_EQ(CubagemDaRota(d, consulta), 300);
    EXPECT_EQ(consultas, 5);   // validity, kinds, three region reads: no malformed route statement

    // The next row has the same table, validity and route number as the CEP row, so that one must
    // go first.
    exec("Delete From TabelaDeFreteRota");
    rota("002", "00001", "UF", "UF", "SP", "RJ", 0.0);
    // A route that is found with cubage 0 returns 0. The default 300 stands for no route found,
    // not for an empty factor.
    EXPECT_EQ(CubagemDaRota(d, consulta), 0);
    exec("Delete From TabelaDeFreteRota");
    rota("002", "00001", "UF", "UF", "SP", "RJ", QVariant());
    // A NULL cubage on a found route also reads as 0, not as the default.
    EXPECT_EQ(CubagemDaRota(d, consulta), 0);
}

// The place look-ups run on the engine: the city search by a name's start counts every city of
// the state whose name starts with it, typed wildcards taken literally.
TEST_F(CubagemDaRotaNoBanco, placeLookUpsRunAndTheCitySearchFindsByTheNamesStart)
{
    namespace q = invoices::consulta;
    // Empties both states first, so the counts below depend on these five cities alone.
    exec("Delete From CIDADE where Uf in ('SP', 'RJ')");
    exec("Insert Into CIDADE (CodigoDaCidade, Uf, Cidade) Values ('900001', 'SP', 'SAO PAULO'), ('900002', 'SP', 'SAO CARLOS'), "
         "('900003', 'SP', 'CAMPINAS'), ('900004', 'RJ', 'SAO GONCALO'), ('900005', 'SP', 'SAO_X')");
    auto linhas = [this](const char *sql, const data::Params &p) { return conn->query(QString::fromUtf8(sql), p).rows; };
    const auto sao = linhas(q::CidadesPeloNome, {db::test::P("Uf", "SP"), db::test::P("Cidade", "SAO%")});
    // SAO PAULO, SAO CARLOS and SAO_X match. CAMPINAS fails on the name and SAO GONCALO on the
    // state.
    EXPECT_EQ(sao.size(), 3);
    // The engine receives SAO\_%, where the escaped underscore matches only itself, leaving SAO_X.
    // Unescaped, it would also match the space and count all three.
    EXPECT_EQ(linhas(q::CidadesPeloNome, {db::test::P("Uf", "SP"), db::test::P("Cidade", "SAO\\_%")}).size(), 1);
    const auto porCodigo = linhas(q::CidadePeloCodigo, {db::test::P("CodigoDaCidade", "900003")});
    // Stops the test here when the row is missing, because first() on an empty list is not
    // allowed.
    ASSERT_EQ(porCodigo.size(), 1);
    EXPECT_EQ(porCodigo.first().value(1).toString().trimmed(), "CAMPINAS");
    // value(0) on an empty list gives an empty value, so a missing row shows up as a mismatch and
    // not as a crash.
    EXPECT_EQ(linhas(q::UfDaCidade, {db::test::P("CodigoDaCidade", "900004")}).value(0).value(0).toString(), "RJ");

    exec("Insert Into SETOR (ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Bairro) Values "
         "('0000000007', 'BAI', '900001', '000012', 'MOOCA')");
    exec("Insert Into FILIAL (Filial, Empresa, Sigla) Values ('77', '01', 'SETE')");
    // Ties the sector to branch 77 through its group. The search for possible branches starts from
    // the sector key alone and must arrive at the branch's short name, SETE.
    exec("Insert Into GrupoSetor (Filial, ChaveDoGrupo, ChaveDoSetor) Values ('77', 'G1', '0000000007')");
    exec("Insert Into FILIALTRANSBORDO (FilialOrigem, FilialDestino, FilialTransbordo) Values ('01', '05', '03')");
    const auto setor = linhas(q::NomeDoSetor, {db::test::P("P0", "0000000007")});
    ASSERT_EQ(setor.size(), 1);
    EXPECT_EQ(setor.first().value(1).toString().trimmed(), "MOOCA");
    const auto filiais = linhas(q::PossiveisFiliais, {db::test::P("P0", "0000000007")});
    ASSERT_EQ(filiais.size(), 1);
    EXPECT_EQ(filiais.first().value(2).toString(), "SETE");
    EXPECT_EQ(linhas(q::Transbordo, {db::test::P("FilialOrigem", "01"), db::test::P("FilialDestino", "05")}).value(0).value(0).toString(),
              "03");
    // Uses the city row that SetUp stored for branch 05.
    EXPECT_EQ(linhas(q::FilialQueAtendeACidade, {db::test::P("P0", "000200")}).value(0).value(0).toString(), "05");
    // No row is expected; the point is that the statement runs on the engine and an unknown CNPJ
    // gives an empty result.
    EXPECT_TRUE(linhas(q::RedespachoDoLocal, {db::test::P("Cnpj", "NINGUEM")}).isEmpty());
}
