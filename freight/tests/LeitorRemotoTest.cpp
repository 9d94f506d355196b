/*
 * Checks LeitorRemoto and montaConsultaDeRotas from both ends: the request that goes out and the
 * values read back. A fake connection records each request and answers with the packet stored
 * under the exact SQL text. A test therefore stores its packet under the constant from consultas,
 * calls the reader, then inspects both the result and the recorded request. No server is involved.
 */
#include "freight/Consultas.h"
#include "freight/LeitorRemoto.h"

#include <gtest/gtest.h>

using namespace cv::freight;
using cv::data::DataPacket;
using cv::data::FieldDef;
using cv::data::FieldType;

namespace {

// The operational server as the reader sees it: answers by SQL text, records each request.
struct ServidorFalso : cv::data::ProviderConnection {
    // Keyed by the whole command text. SQL with no entry gets a default packet without fields or
    // rows, which is how the tests present "nothing found".
    QHash<QString, DataPacket> respostas;
    // Requests in the order they arrived; last() is the one made by the latest call.
    QList<cv::data::OpenRequest> pedidos;
    cv::data::OpenResult open(const cv::data::OpenRequest &r) override
    {
        pedidos.append(r);
        cv::data::OpenResult res;
        res.packet = respostas.value(r.commandText);
        return res;
    }
    cv::data::OpenResult fetchMore(const QString &, qint64, int) override { return {}; }
    cv::data::ApplyResult applyUpdates(const QString &, const cv::data::Delta &, int) override { return {}; }
};

// Names are compared exactly, including case. A parameter that was not sent gives an invalid
// QVariant, whose text is empty, so a comparison with the expected value fails instead of
// crashing.
QVariant parametro(const cv::data::OpenRequest &r, const QString &nome)
{
    for (const auto &p : r.params)
        if (p.name == nome)
            return p.value;
    return {};
}

// Float is the default because the numeric columns need no size; text columns pass their type and
// width.
FieldDef campo(const char *nome, FieldType tipo = FieldType::Float, int tamanho = 0)
{
    FieldDef f;
    f.name = QLatin1String(nome);
    f.type = tipo;
    f.size = tamanho;
    return f;
}

TEST(LeitorRemotoTest, TariffRowsAskedInOrderAndReadByColumnName)
{
    ServidorFalso servidor;
    DataPacket p;
    // The column names differ in case from the struct members (TARIFA, VALORMINIMO), so the test
    // also shows that columns are found regardless of case.
    p.fields = {campo("TARIFA", FieldType::FixedChar, 5), campo("UnidadeDeMedida", FieldType::String, 4),
                campo("Operador", FieldType::String, 1), campo("Ate"), campo("Valor"), campo("VALORMINIMO"),
                campo("TabelaMaisIcms", FieldType::String, 3), campo("PedagioPeso")};
    // Values stand in the order of p.fields: the sixth, 30.0, belongs to VALORMINIMO, and the
    // last, 100.0, to PedagioPeso.
    p.rows = {{QStringLiteral("00001"), QStringLiteral("KG"), QStringLiteral("="), 100.0, 12.5, 30.0,
               QStringLiteral("SIM"), 100.0}};
    servidor.respostas.insert(QLatin1String(consultas::Tarifas), p);
    LeitorRemoto leitor(servidor);

    const auto tarifas = leitor.tarifas(QStringLiteral("11.111.111/0001-11"), QStringLiteral("001"), QStringLiteral("00003"));
    // ASSERT is needed here because first() on an empty list is not allowed; one call must cost
    // exactly one request.
    ASSERT_EQ(servidor.pedidos.size(), 1);
    const auto &pedido = servidor.pedidos.first();
    EXPECT_EQ(pedido.provider, "DataSetProvider_Geral");
    EXPECT_TRUE(pedido.commandText.endsWith(QLatin1String("Order By Tarifa")));
    EXPECT_EQ(parametro(pedido, QStringLiteral("Cnpj")).toString(), "11.111.111/0001-11");
    EXPECT_EQ(parametro(pedido, QStringLiteral("Rota")).toString(), "00003");
    ASSERT_EQ(tarifas.size(), 1);
    EXPECT_EQ(tarifas.first().Tarifa, "00001");
    EXPECT_DOUBLE_EQ(tarifas.first().ValorMinimo, 30);
    EXPECT_DOUBLE_EQ(tarifas.first().PedagioPeso, 100);
    EXPECT_EQ(tarifas.first().TabelaMaisIcms, "SIM");
    EXPECT_DOUBLE_EQ(tarifas.first().Gris, 0);   // a column the packet lacks reads as zero
}

TEST(LeitorRemotoTest, MissingRowsAreNoValue)
{
    ServidorFalso servidor;
    LeitorRemoto leitor(servidor);
    // respostas is still empty, so each call below gets a packet without rows and must report
    // absence rather than a zero rate or a blank row.
    EXPECT_FALSE(leitor.icms(QStringLiteral("SP"), QStringLiteral("AM")));
    EXPECT_FALSE(leitor.icmsDiferenciado(QStringLiteral("1")));
    EXPECT_FALSE(leitor.aliquotaDeIss(QStringLiteral("SP"), QStringLiteral("X")));
    EXPECT_FALSE(leitor.desconto(QStringLiteral("T"), QStringLiteral("001"), QStringLiteral("00001")));
    EXPECT_FALSE(leitor.tarifaDeColetaPorPeso(10));
    EXPECT_FALSE(leitor.tabelaExiste(QStringLiteral("T")));
    EXPECT_FALSE(leitor.rota(QStringLiteral("T"), QStringLiteral("001"), QStringLiteral("00001")));

    DataPacket p;
    p.fields = {campo("AliquotaContribuinte"), campo("AliquotaNaoContribuinte")};
    p.rows = {{12.0, 7.0}};
    // From here on only the ICMS query has an answer; the same reader now returns a value, so the
    // earlier empty reply was not remembered.
    servidor.respostas.insert(QLatin1String(consultas::Icms), p);
    const auto icms = leitor.icms(QStringLiteral("SP"), QStringLiteral("RJ"));
    ASSERT_TRUE(icms);
    EXPECT_DOUBLE_EQ(icms->AliquotaNaoContribuinte, 7);
    EXPECT_EQ(parametro(servidor.pedidos.last(), QStringLiteral("UFDestino")).toString(), "RJ");
}

TEST(LeitorRemotoTest, RouteQueryCarriesEveryValueAsAParameter)
{
    ConsultaDeRotas c;
    c.tabela = QStringLiteral("T");
    c.vigencia = QStringLiteral("001");
    // Each condition is an origin and a destination side, and true means compare the access kind.
    // Condition 0 therefore becomes AcessarOrigem=:O0 and ChaveDestino=:D0, and condition 1
    // becomes ChaveOrigem=:O1 and AcessarDestino=:D1. The value with quotes must arrive unchanged
    // as parameter D0 and leave no quote in the SQL.
    c.condicoes = {{{true, QStringLiteral("NAO ESPECIFICADO")}, {false, QStringLiteral("RJ' or '1'='1")}},
                   {{false, QStringLiteral("SP CAMPINAS")}, {true, QStringLiteral("NAO ESPECIFICADO")}}};
    c.somenteDirigido = true;
    c.codigoDoProduto = QStringLiteral("00010");
    const auto r = montaConsultaDeRotas(c);
    EXPECT_EQ(r.commandText,
              "Select * From TABELADEFRETEROTA where Tabela=:Cnpj and Vigencia=:Vigencia and CodigoDoProduto=:CodigoDoProduto"
              " and ((AcessarOrigem=:O0 and ChaveDestino=:D0) or (ChaveOrigem=:O1 and AcessarDestino=:D1))"
              " and PropriaOuFobDirigido=:FobDirigido Order By Vigencia, Rota");
    EXPECT_FALSE(r.commandText.contains(u'\''));
    EXPECT_EQ(parametro(r, QStringLiteral("D0")).toString(), "RJ' or '1'='1");
    EXPECT_EQ(parametro(r, QStringLiteral("O1")).toString(), "SP CAMPINAS");
    EXPECT_EQ(parametro(r, QStringLiteral("FobDirigido")).toString(), "DIRIGIDO");

    c.condicoes.clear();
    c.somenteDirigido = false;
    c.codigoDoProduto.reset();
    // Without conditions the query must match no row instead of dropping the filter and returning
    // the whole version. LeitorEmMemoria::rotas gives the same result.
    EXPECT_TRUE(montaConsultaDeRotas(c).commandText.contains(QLatin1String("and 1=0")));

    // The version is still set in c, yet only one parameter may go out, because this mode uses a
    // fixed query over the whole table.
    c.todasAsVigencias = true;
    const auto todas = montaConsultaDeRotas(c);
    EXPECT_EQ(todas.commandText, QLatin1String(consultas::TodasAsRotas));
    EXPECT_EQ(todas.params.size(), 1);
}

} // namespace
