// The freight engine end to end over the schema on a real database: the reader's statements
// through the generic provider, and the whole-table nested provider of the register.
#include "appserver/db/Providers.h"
#include "appserver/db/Schema.h"
#include "appserver/db/tests/DbFixture.h"
#include "freight/Consultas.h"
#include "freight/Frete.h"
#include "freight/LeitorRemoto.h"
#include "freight/LocalizaRota.h"
#include "freight/server/FreteProviders.h"
#include "freight/tests/NotaFalsa.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"

#include <gtest/gtest.h>

using namespace cv::freight;
using cv::data::DataPacket;
using cv::data::Delta;
using cv::data::DeltaRow;
using cv::data::OpenRequest;
using cv::data::UpdateKind;
using cv::db::test::DbTest;
using cv::db::test::P;

namespace {

// Eighteen characters long, so it gains two blanks wherever a key pads the table name to 20. It
// must stay equal to the literal in the INSERT statements of SetUp, which repeat it by hand.
const QString kPagador = QStringLiteral("11.111.111/0001-11");

// Gives the tests one small customer table: one validity period, one route from SP to the city of
// Rio de Janeiro, two weight brackets and one route relation with one item. The figures and row
// counts expected below follow from these rows, so changing a row here means reworking the
// expectations.
class FreteNoBancoTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip or a fatal assertion leaves only the function it occurs in, so the base outcome
        // has to be tested here before conn is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Tax and pickup tables of other subsystems, when their schema is not there yet.
        for (const char *ddl : {"CREATE TABLE IF NOT EXISTS ICMS (UFOrigem CHAR(2) NOT NULL, UFDestino CHAR(2) NOT NULL, "
                                "AliquotaContribuinte FLOAT, AliquotaNaoContribuinte FLOAT)",
                                "CREATE TABLE IF NOT EXISTS IcmsDiferenciado (Cnpj VARCHAR(20) NOT NULL, Aliquota FLOAT)",
                                "CREATE TABLE IF NOT EXISTS CIDADE (Uf CHAR(2) NOT NULL, Cidade VARCHAR(60) NOT NULL, "
                                "AliquotaDeIss FLOAT)",
                                "CREATE TABLE IF NOT EXISTS tabelacoletaporpeso (Ate FLOAT, Valor FLOAT)"})
            cv::db::execSchemaText(*conn, QLatin1String(ddl));
        // On PostgreSQL a newly created table gives other roles no rights by itself, so without
        // this grant the statements opened through the session could not read these four tables.
        if (backend() == cv::db::Backend::PostgreSQL)   // client SQL runs under a role with rights per table
            conn->execScript(QStringLiteral("GRANT SELECT ON ICMS, IcmsDiferenciado, CIDADE, tabelacoletaporpeso TO %1")
                                 .arg(db->options().clientRole));
        // The two rates differ on purpose to the result: 12 gives the tax of 3.14 expected below,
        // while 7 would give 1.73.
        exec("INSERT INTO ICMS (UFOrigem, UFDestino, AliquotaContribuinte, AliquotaNaoContribuinte) VALUES ('SP','RJ',12,7)");
        exec("INSERT INTO TabelaDeFrete (Tabela, TipoDeTabela) VALUES ('11.111.111/0001-11', 'TABELA DE CLIENTE')");
        exec("INSERT INTO TabelaDeFreteVigencia (Tabela, Vigencia) VALUES ('11.111.111/0001-11', '001')");
        // The origin is keyed by state alone and the destination by state plus city, so a shipment
        // from any city in SP matches. Cubagem 300 is the density that turns 0.5 m³ into 150 kg.
        exec("INSERT INTO TabelaDeFreteRota (Tabela, Vigencia, Rota, AcessarOrigem, ChaveOrigem, AcessarDestino, "
             "ChaveDestino, PropriaOuFobDirigido, Cubagem) VALUES ('11.111.111/0001-11', '001', '00001', 'UF', 'SP', "
             "'UF + CIDADE', 'RJ RIO DE JANEIRO', 'PROPRIA', 300)");
        // Brackets stored out of order.
        exec("INSERT INTO TabelaDeFreteTarifa (Tabela, Vigencia, Rota, Tarifa, UnidadeDeMedida, Ate, Operador, Valor, "
             "TabelaMaisIcms) VALUES ('11.111.111/0001-11', '001', '00001', '00002', 'KG', 99999, '=', 50, 'SIM')");
        // Covers weights up to 100. Gris is a percentage with a floor: 0.1% of a note worth 1000
        // is 1, so GrisMinimo lifts the charge to 3.
        exec("INSERT INTO TabelaDeFreteTarifa (Tabela, Vigencia, Rota, Tarifa, UnidadeDeMedida, Ate, Operador, Valor, "
             "TabelaMaisIcms, Gris, GrisMinimo) VALUES ('11.111.111/0001-11', '001', '00001', '00001', 'KG', 100, '=', "
             "20, 'SIM', 0.1, 3)");
        exec("INSERT INTO TabelaDeFreteRotaRelacionar (Tabela, Vigencia, Chave) VALUES ('11.111.111/0001-11','001','001')");
        exec("INSERT INTO TabelaDeFreteRotaRelacionarItem (Tabela, Vigencia, Chave, Rota) "
             "VALUES ('11.111.111/0001-11','001','001','00001')");

        registry = std::make_shared<cv::db::ProviderRegistry>();
        server::registraProvidersDeFrete(*registry);
        session = std::make_unique<cv::db::ProviderSession>(*conn, registry);
        cfg.NomeFantasia = QStringLiteral("TESTE");
        cfg.OptanteSimplesNacional = QStringLiteral("NAO");
        cfg.BaseIcmsIgualFreteTotal = QStringLiteral("NAO");
    }
    void TearDown() override
    {
        // The session was built on *conn, so it goes before the base class tears the database
        // down. After a skipped SetUp the pointer is still null and reset does nothing.
        session.reset();
        DbTest::TearDown();
    }
    void exec(const char *sql) { conn->exec(QLatin1String(sql)); }

    std::shared_ptr<cv::db::ProviderRegistry> registry;
    std::unique_ptr<cv::db::ProviderSession> session;
    cv::shell::TConfig cfg;
    teste::NotaFalsa nota;
    // Its texts are appended to the assertion messages, so a refused route or calculation shows
    // what was reported.
    cv::ui::RecordingMessageSink sink;
};

// Only acceptance by the database is checked here; the rows returned are not looked at. EXPECT
// lets the loop go on after a failure, and the trace names the statement concerned.
TEST_F(FreteNoBancoTest, EveryNamedStatementRunsOnTheBackEnd)
{
    for (const char *sql : consultas::todas()) {
        SCOPED_TRACE(sql);
        OpenRequest r{QStringLiteral("DataSetProvider_Geral"), QLatin1String(sql), {}, -1};
        // A parameter is bound only if its name follows a colon and is itself followed by a blank
        // or the end of the text. That keeps Uf from matching inside :UfOrigem. The comparison is
        // case sensitive, so a new statement needs its parameters spelled and spaced this way and
        // listed here.
        for (const char *nome : {"P0", "P1", "P2", "Tabela", "Vigencia", "Rota", "Cnpj", "UfOrigem", "UFDestino", "Uf",
                                 "Cidade"})
            if (QString::fromLatin1(sql).contains(u':' + QLatin1String(nome) + u' ')
                || QString::fromLatin1(sql).endsWith(u':' + QLatin1String(nome)))
                r.params.append(P(QLatin1String(nome), QStringLiteral("X")));
        // Ate is compared with a number, so it is bound as Float, apart from the loop above that
        // binds text.
        if (QString::fromLatin1(sql).contains(QLatin1String(":Ate")))
            r.params.append(cv::data::Param{QStringLiteral("Ate"), 10.0, cv::data::FieldType::Float});
        EXPECT_NO_THROW(session->open(r));
    }
    ConsultaDeRotas c;
    c.tabela = kPagador;
    c.vigencia = QStringLiteral("001");
    // The first pair holds the origin and destination keys of the stored route with the flag off;
    // the second turns the flag on for both sides, so the generated statement is run with both
    // forms.
    c.condicoes = {{{false, QStringLiteral("SP")}, {false, QStringLiteral("RJ RIO DE JANEIRO")}},
                   {{true, QStringLiteral("NAO ESPECIFICADO")}, {true, QStringLiteral("NAO ESPECIFICADO")}}};
    c.codigoDoProduto = QString();
    c.somenteDirigido = true;
    EXPECT_NO_THROW(session->open(montaConsultaDeRotas(c)));
}

TEST_F(FreteNoBancoTest, RouteFoundAndFreightCalculatedFromTheDatabase)
{
    LeitorRemoto leitor(*session);
    EntradaDaRota er;
    er.Tabela = kPagador;
    er.UfDe = QStringLiteral("SP");
    er.CidadeDe = QStringLiteral("CAMPINAS");
    er.UfAte = QStringLiteral("RJ");
    er.CidadeAte = QStringLiteral("RIO DE JANEIRO");
    er.CifFob = QStringLiteral("CIF");
    er.TabelaEscolhida = QStringLiteral("NAO");
    const QString chave = LocalizaRota(er, ContextoDaRota{&leitor, nullptr, &nota, &cfg});
    // The key is 28 characters: the table name padded to 20, the validity in 3 and the route in 5.
    // The test stops here on a mismatch because the key is cut by position next.
    ASSERT_EQ(chave, kPagador.leftJustified(20) + "00100001") << sink.texts().join(u'|').toStdString();

    EntradaDoFrete e;
    // Tabela keeps its two padding blanks, since the slice is taken by width and not trimmed.
    e.Tabela = chave.mid(0, 20);
    e.Vigencia = chave.mid(20, 3);
    e.Rota = chave.mid(23, 5);
    e.UfDe = er.UfDe;
    e.CidadeDe = er.CidadeDe;
    e.UfAte = er.UfAte;
    e.CidadeAte = er.CidadeAte;
    e.Cfop = QStringLiteral("353");
    e.NotaFiscalServico = QStringLiteral("NAO");
    e.CifFob = QStringLiteral("CIF");
    e.UfRemetente = QStringLiteral("SP");
    e.UfDestinatario = QStringLiteral("RJ");
    // 80 lies below the first bracket's limit of 100, so bracket 00001 applies until a volume is
    // given.
    e.TotalPeso = 80;
    e.TotalDaNota = 1000;
    e.QuantidadeDeNotas = 1;
    TFrete f;
    ASSERT_TRUE(CalculaFrete(e, ContextoDoFrete{&leitor, &nota, &cfg}, f)) << sink.texts().join(u'|').toStdString();
    // The tariff key extends the route key by the five characters of the bracket, 33 in all.
    EXPECT_EQ(f.ChaveDaTarifa, chave + "00001");
    // With operator '=' the bracket's value is the charge itself: 20, not 20 times 80 kg.
    EXPECT_DOUBLE_EQ(f.FretePeso, 20);
    EXPECT_DOUBLE_EQ(f.FreteGris, 3);
    // The base is 20 + 3 = 23, and the tax is included in its own base: 23 / 0.88 is 26.136, which
    // leaves 3.136, rounded to cents. Without that rounding the comparison would fail.
    EXPECT_DOUBLE_EQ(f.FreteIcmsIss, 3.14);   // 23 / 0.88 - 23
    EXPECT_DOUBLE_EQ(f.FreteTotal, 26.14);

    // 0.5 m³ at 300 kg/m³ weighs 150: the second bracket.
    e.MetragemCubica = 0.5;
    // The actual weight is still 80, so the larger cubed weight must decide the bracket. The same
    // f is passed again, so its earlier key ending in 00001 has to be replaced.
    ASSERT_TRUE(CalculaFrete(e, ContextoDoFrete{&leitor, &nota, &cfg}, f));
    EXPECT_DOUBLE_EQ(f.PesoCubado, 150);
    EXPECT_EQ(f.ChaveDaTarifa.right(5), "00002");
}

// Finds a column by name regardless of case, because PostgreSQL folds unquoted names to lower
// case. A missing name records a failure without ending the test, and the -1 returned is not a
// usable index.
int indice(const QList<cv::data::FieldDef> &campos, const char *nome)
{
    for (int i = 0; i < campos.size(); ++i)
        if (campos[i].name.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return i;
    ADD_FAILURE() << "no field " << nome;
    return -1;
}

// A nested table travels as a DataPacket inside a cell's variant. A cell of another type would
// yield an empty packet, which is why callers assert the row count before descending further.
DataPacket aninhado(const DataPacket &p, int linha, const char *campo)
{
    return p.rows.at(linha).at(indice(p.fields, campo)).value<DataPacket>();
}

TEST_F(FreteNoBancoTest, WholeTableTravelsAsOneNestedPacket)
{
    OpenRequest r{QLatin1String(server::ProviderTabelaDeFrete), {}, {P(QStringLiteral("Tabela"), kPagador)}, -1};
    const DataPacket tabela = session->open(r).packet;
    ASSERT_EQ(tabela.rows.size(), 1);
    for (const char *campo : {"SQLDataSet_TabelaFreteVigencia", "SQLDataSet_Divisao", "SQLDataSet_Obs"})
        EXPECT_EQ(tabela.fields.at(indice(tabela.fields, campo)).type, cv::data::FieldType::Nested) << campo;
    const DataPacket vigencias = aninhado(tabela, 0, "SQLDataSet_TabelaFreteVigencia");
    ASSERT_EQ(vigencias.rows.size(), 1);
    const DataPacket relacionamentos = aninhado(vigencias, 0, "SQLDataSet_TabelaFreteRelRota");
    ASSERT_EQ(relacionamentos.rows.size(), 1);
    EXPECT_EQ(aninhado(relacionamentos, 0, "SQLDataSet_TabelaFreteRelRotaIt").rows.size(), 1);
    const DataPacket rotas = aninhado(vigencias, 0, "SQLDataSet_TabelaFreteRota");
    ASSERT_EQ(rotas.rows.size(), 1);
    EXPECT_EQ(aninhado(rotas, 0, "SQLDataSet_Desconto").rows.size(), 0);
    const DataPacket tarifas = aninhado(rotas, 0, "SQLDataSet_TabelaFreteTarifa");
    ASSERT_EQ(tarifas.rows.size(), 2);
    const int tarifa = indice(tarifas.fields, "Tarifa");
    // Bracket 00002 was inserted first, so finding 00001 in row 0 shows that the provider orders
    // the rows.
    EXPECT_EQ(tarifas.rows.at(0).at(tarifa).toString().trimmed(), "00001");
    EXPECT_TRUE(tarifas.fields.at(tarifa).key);

    // A bracket price changed three levels down goes back in one apply.
    const int valor = indice(tarifas.fields, "Valor");
    Delta dTarifa;
    dTarifa.fields = tarifas.fields;
    DeltaRow mt;
    mt.rowId = 4;
    mt.kind = UpdateKind::Modify;
    // Both images start as the full fetched row; only Valor then differs, going from 20 to 22.5.
    mt.oldValues = tarifas.rows.at(0);
    mt.newValues = tarifas.rows.at(0);
    mt.newValues[valor] = 22.5;
    // One bit per field, in the order of the packet's fields; only the bit of Valor is set.
    mt.changed = QBitArray(tarifas.fields.size());
    mt.changed.setBit(valor);
    dTarifa.rows.append(mt);

    // Wraps a child delta in an unmodified parent row. The parent has nothing to write itself, but
    // its old values carry its key columns, and details ties the child to the nested field it came
    // from.
    auto semMudanca = [](const DataPacket &p, int id, int campo, const Delta &filho) {
        Delta d;
        d.fields = p.fields;
        DeltaRow r;
        r.rowId = id;
        r.kind = UpdateKind::Unmodified;
        r.oldValues = p.rows.at(0);
        r.details.append({campo, filho});
        d.rows.append(r);
        return d;
    };
    // The chain is built from the inside out, tariff into route, route into validity, validity
    // into table, because each level needs its finished child. Each field index comes from the
    // packet of its own level.
    const Delta dRota = semMudanca(rotas, 3, indice(rotas.fields, "SQLDataSet_TabelaFreteTarifa"), dTarifa);
    const Delta dVigencia = semMudanca(vigencias, 2, indice(vigencias.fields, "SQLDataSet_TabelaFreteRota"), dRota);
    const Delta dTabela = semMudanca(tabela, 1, indice(tabela.fields, "SQLDataSet_TabelaFreteVigencia"), dVigencia);
    const auto resultado = session->applyUpdates(QLatin1String(server::ProviderTabelaDeFrete), dTabela, 0);
    EXPECT_EQ(resultado.errorCount, 0);
    // Read back from the table itself, so the result does not rest on the error count alone.
    EXPECT_DOUBLE_EQ(conn->scalar(QStringLiteral("Select Valor From TabelaDeFreteTarifa where Tarifa='00001'")).toDouble(),
                     22.5);
}

TEST_F(FreteNoBancoTest, TariffColumnsKeepTheOrderTheCopyRoutinesRelyOn)
{
    // The false condition returns no rows, only the field definitions, in the table's column
    // order.
    const DataPacket p = conn->query(QStringLiteral("Select * From TabelaDeFreteTarifa where 1=0"));
    const QStringList ordem = {
        "Tabela", "Vigencia", "Rota", "Tarifa", "TipoDeTabela", "De", "Ate", "UnidadeDeMedida", "Operador", "Valor",
        "ValorMinimo", "ValorExcedente", "PesoExcedente", "FreteValorAte", "FreteValorAcima", "ValorDaNota",
        "FreteValorMinimo", "Cat", "Despacho", "PedagioAte", "PedagioPeso", "PedagioAcima", "Gris", "GrisMinimo",
        "Seguro", "Outros", "Taxas", "ValorPorNotaFiscal", "TaxaDeColeta", "TaxaDeEntrega", "ValorMinimoDoFrete",
        "TabelaMaisIcms"};
    // 32 names are compared by position and at least 7 more columns must follow. Stopping here
    // also keeps the loop's index within the fields.
    ASSERT_GE(p.fields.size(), ordem.size() + 7);
    for (int i = 0; i < ordem.size(); ++i)
        EXPECT_EQ(p.fields.at(i).name.compare(ordem.at(i), Qt::CaseInsensitive), 0) << i << " " << p.fields.at(i).name.toStdString();
    EXPECT_EQ(p.fields.at(indice(p.fields, "Tarifa")).size, 5);
    EXPECT_EQ(p.fields.at(indice(p.fields, "Observacao")).size, 60);

    const DataPacket rota = conn->query(QStringLiteral("Select * From TabelaDeFreteRota where 1=0"));
    EXPECT_EQ(rota.fields.at(indice(rota.fields, "ObservacaoRota")).type, cv::data::FieldType::Memo);
    EXPECT_EQ(rota.fields.at(indice(rota.fields, "ChaveOrigem")).size, 100);
    // The discount row's key columns are fixed width and come back padded.
    exec("INSERT INTO TabelaDeFreteRotaDesconto (Tabela, Vigencia, Rota, FretePeso) VALUES ('GERAL', '001', '00001', 5)");
    const DataPacket d = conn->query(QStringLiteral("Select Tabela From TabelaDeFreteRotaDesconto"));
    // Five characters plus fifteen blanks: the same 20 character width that the route key uses for
    // its table part.
    EXPECT_EQ(d.rows.at(0).at(0).toString(), QStringLiteral("GERAL").leftJustified(20));
}

} // namespace
