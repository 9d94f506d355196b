// The check screens' statements as the generic provider runs them, on SQLite and PostgreSQL:
// the period search with its whole last day, the bills of a manifest with their place, sector,
// group and invoices, and the report's series bound as parameters with the delivery filter
// and the occurrence columns.
#include "manifests/ConsultasDaConferencia.h"
#include "manifests/tests/ViagensSemeadas.h"
#include "manifests/server/tests/ServidorDoTeste.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"

#include <gtest/gtest.h>

using namespace cv;

namespace {

// Each test starts from the shared seeded trips plus the rows added here, which make the two bills
// of manifest 00000031 differ. Control 000000000003 (bill 00000503) has its own delivery place and
// two invoices; control 000000000004 (bill 00000504) has a sector, a group and the series ESP. The
// tests run the statements through c and read columns by name, so changing one seed can shift
// expectations in several tests.
class ConferenciaNoBanco : public manifests::test::ServidorDoTeste {
protected:
    ConferenciaNoBanco() : ServidorDoTeste("cvconf_") {}
    void SetUp() override
    {
        abreServidor();
        // A skip raised inside abreServidor ends that function alone, so without this return the
        // seeding would still run. GoogleTest calls TearDown for a skipped test too, so
        // fechaServidor is also reached from here.
        if (IsSkipped())
            return;
        manifests::test::semeiaViagens(*c);
        // Group and sector are tied by the GrupoSetor row below, so a bill gets to LESTE in two
        // steps: its own ChaveDoSetor, then that row.
        exec("INSERT INTO Grupo (ChaveDoGrupo, Filial, OrdemDoGrupo, NomeDoGrupo) VALUES ('GT00000009', '01', '01', 'LESTE')");
        exec("INSERT INTO SETOR (ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Bairro) VALUES "
             "('ST00000009', 'BAI', '000101', '000009', 'CENTRO')");
        exec("INSERT INTO GrupoSetor (Filial, ChaveDoGrupo, ChaveDoSetor, OrdemDoSetor) VALUES ('01', 'GT00000009', 'ST00000009', 4)");
        exec("UPDATE CONHECIMENTO SET ChaveDoSetor='ST00000009' WHERE Controle='000000000004'");
        exec("INSERT INTO ConhecimentoLocalDeEntrega (FilialLancamento, Controle, Cidade, Uf) VALUES ('01', '000000000003', "
             "'VALINHOS', 'SP')");
        // The higher invoice goes in first, so taking the first stored row instead of the lowest
        // would show 000900 where 000120 is expected.
        exec("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico) VALUES "
             "('01', '000000000003', '1', '000900', '1', '01'), ('01', '000000000003', '1', '000120', '1', '01')");
        // The two bills need different series, or the report's series filter could not tell them
        // apart.
        exec("UPDATE CONHECIMENTO SET SerieDoConhecimento='ESP' WHERE Controle='000000000004'");
    }
    void TearDown() override
    {
        fechaServidor();
    }
    void exec(const char *sql) { c->exec(QString::fromUtf8(sql)); }
    data::DataPacket abre(const manifests::PesquisaDeViagem &p) { return c->query(p.sql, p.params); }
    // Names are compared without case because PostgreSQL folds unquoted column names to lower
    // case, and values are trimmed because fixed-width columns come back padded. A null reads as
    // an empty string. The row must exist, so callers check the row count first.
    static QString valor(const data::DataPacket &d, int linha, const char *coluna)
    {
        for (qsizetype i = 0; i < d.fields.size(); ++i)
            if (d.fields.at(i).name.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0)
                return d.rows.at(linha).value(i).toString().trimmed();
        // Without this failure a misspelt column would pass wherever the expected value is an
        // empty string.
        ADD_FAILURE() << "no column " << coluna;
        return {};
    }
    // The PAR here is the manifest's own series; the list passed in holds the series of the bills
    // to be reported.
    manifests::PesquisaDeViagem doManifesto31(const QStringList &series, manifests::EntregaDaConferencia e)
    {
        return manifests::listagemPorSerie(QStringLiteral("02"), QStringLiteral("00000021"), QStringLiteral("00000031"),
                                           QStringLiteral("PAR"), series, e);
    }
};

TEST_F(ConferenciaNoBanco, thePeriodSearchTakesTheWholeLastDayAndTheBranchConditions)
{
    // The same date is both start and end, so a trip issued later than midnight is found only when
    // the search runs to the close of that day.
    const QDate dia(2026, 6, 15);
    struct Caso {
        const char *origem, *destino;
        QStringList manifestos;
    } casos[] = {{"", "", {QStringLiteral("00000031"), QStringLiteral("00000041")}},
                 {"01-SPO", "", {QStringLiteral("00000041")}},
                 {"", "01-SPO", {QStringLiteral("00000031")}},
                 {"02-CPS", "02-CPS", {}}};
    // An empty branch leaves its side unrestricted. The last case needs both conditions to hold at
    // once: manifest 00000031 belongs to branch 02, yet must not come back on its origin alone.
    for (const Caso &caso : casos) {
        const data::DataPacket d = abre(manifests::pesquisaDaConferencia(QLatin1String(caso.origem), QLatin1String(caso.destino), dia, dia));
        QStringList achados;
        for (qsizetype i = 0; i < d.rows.size(); ++i)
            achados << valor(d, int(i), "Manifesto");
        // Row order is not under test here, so the numbers are sorted before the comparison.
        achados.sort();
        EXPECT_EQ(achados, caso.manifestos) << caso.origem << " / " << caso.destino;
        if (!d.rows.isEmpty())
            EXPECT_EQ(valor(d, 0, "NomeMotorista"), QStringLiteral("JOAO MOTORISTA"));
    }
}

TEST_F(ConferenciaNoBanco, theTextListingGivesPlaceSectorGroupAndTheLowestInvoice)
{
    const data::DataPacket d = c->query(QString::fromUtf8(manifests::consulta::ListagemDaConferencia),
                                        {data::Param{QStringLiteral("filial"), QStringLiteral("02")},
                                         data::Param{QStringLiteral("viagem"), QStringLiteral("00000021")},
                                         data::Param{QStringLiteral("manifesto"), QStringLiteral("00000031")},
                                         data::Param{QStringLiteral("serie"), QStringLiteral("PAR")}});
    // The lines below index rows 0 and 1 directly, so the test has to stop here if either is
    // absent.
    ASSERT_EQ(d.rows.size(), 2);
    EXPECT_EQ(valor(d, 0, "conhecimento"), QStringLiteral("00000503"));
    EXPECT_EQ(valor(d, 0, "cidade"), QStringLiteral("VALINHOS"));
    EXPECT_EQ(valor(d, 0, "notafiscal"), QStringLiteral("000120"));
    EXPECT_EQ(valor(d, 0, "totaldenotasfiscais"), QStringLiteral("2"));
    // A bill without a sector must keep its row and show an empty group, so the lookup may not
    // drop it.
    EXPECT_EQ(valor(d, 0, "nomedogrupo"), QString());
    EXPECT_EQ(valor(d, 1, "cidade"), QStringLiteral("CAMPINAS"));
    EXPECT_EQ(valor(d, 1, "setor"), QStringLiteral("CENTRO"));
    EXPECT_EQ(valor(d, 1, "nomedogrupo"), QStringLiteral("LESTE"));
    EXPECT_EQ(valor(d, 1, "filialconhecimento"), QStringLiteral("SPO"));
    // No invoices must count as 0, not as an empty value.
    EXPECT_EQ(valor(d, 1, "totaldenotasfiscais"), QStringLiteral("0"));
}

TEST_F(ConferenciaNoBanco, theReportTakesTheCheckedSeriesAsParametersWithTheDeliveryFilter)
{
    using manifests::EntregaDaConferencia;
    // This makes 00000503 the delivered bill; 00000504 stays undelivered, so each delivery filter
    // has exactly one bill to find.
    exec("UPDATE CONHECIMENTO SET DataDeEntrega='2026-06-16 10:00:00' WHERE Controle='000000000003'");
    // the case's own code in place of the schema's normal-delivery one
    exec("DELETE FROM Ocorrencia WHERE SerieDaOcorrencia='001' AND CodigoDaOcorrencia='0000000001'");
    exec("INSERT INTO Ocorrencia (SerieDaOcorrencia, CodigoDaOcorrencia, Descricao) VALUES ('001', '0000000007', 'AVARIA'), "
         "('001', '0000000001', 'ZONA RURAL')");
    // Entry 2 holds both the lowest description, AVARIA, and the earliest date, 2026-06-16. Entry
    // 1 comes first by Lancamento and by code, so a report that took the first entry would show
    // ZONA RURAL instead.
    exec("INSERT INTO ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle, SerieDaOcorrencia, "
         "CodigoDaOcorrencia, DataDaOcorrencia) VALUES ('01', '1', '01', '000000000004', '001', '0000000001', '2026-06-17 08:00:00'), "
         "('01', '2', '01', '000000000004', '001', '0000000007', '2026-06-16 09:00:00')");
    // The last case carries quotes and a condition inside a series name. Bound as a value it
    // equals no stored series and finds nothing; pasted into the SQL text it would widen the
    // filter.
    struct Caso {
        QStringList series;
        EntregaDaConferencia entrega;
        QStringList conhecimentos;
    } casos[] = {{{QStringLiteral("UNI"), QStringLiteral("ESP")}, EntregaDaConferencia::Todos, {QStringLiteral("00000503"), QStringLiteral("00000504")}},
                 {{QStringLiteral("UNI")}, EntregaDaConferencia::Todos, {QStringLiteral("00000503")}},
                 {{QStringLiteral("VIA")}, EntregaDaConferencia::Todos, {}},
                 {{QStringLiteral("UNI"), QStringLiteral("ESP")}, EntregaDaConferencia::NaoEntregues, {QStringLiteral("00000504")}},
                 {{QStringLiteral("UNI"), QStringLiteral("ESP")}, EntregaDaConferencia::Entregues, {QStringLiteral("00000503")}},
                 {{QStringLiteral("UNI') or ('1'='1")}, EntregaDaConferencia::Todos, {}}};
    for (const Caso &caso : casos) {
        const data::DataPacket d = abre(doManifesto31(caso.series, caso.entrega));
        QStringList achados;
        for (qsizetype i = 0; i < d.rows.size(); ++i)
            achados << valor(d, int(i), "conhecimento");
        // The list is compared unsorted, so the order 00000503, 00000504 is part of what the
        // report must give.
        EXPECT_EQ(achados, caso.conhecimentos) << caso.series.join(QLatin1Char(',')).toStdString();
    }
    const data::DataPacket d = abre(doManifesto31({QStringLiteral("UNI"), QStringLiteral("ESP")}, EntregaDaConferencia::Todos));
    ASSERT_EQ(d.rows.size(), 2);
    // the lowest description and the earliest date, from different rows
    EXPECT_EQ(valor(d, 1, "ocorrencia"), QStringLiteral("AVARIA"));
    // Comparing the date part alone keeps the check independent of how the time is written as
    // text.
    EXPECT_TRUE(valor(d, 1, "datadaocorrencia").startsWith(QLatin1String("2026-06-16")));
    // A bill without occurrences still has its row, with both columns empty.
    EXPECT_EQ(valor(d, 0, "ocorrencia"), QString());
    EXPECT_EQ(valor(d, 0, "datadaocorrencia"), QString());
    EXPECT_EQ(valor(d, 0, "uf"), QStringLiteral("SP"));
}

} // namespace
