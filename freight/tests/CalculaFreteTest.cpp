/*
 * Checks CalculaFrete with tariff rows kept in memory, a fake invoice and recorded messages, so
 * the expected prices can be worked out by hand. The fixture prepares a plain shipment and
 * configuration; a test changes what it needs, calcula() hands everything over in a context, and
 * the result lands in f. Tests cover the choice of bracket, the charges, discounts, taxes and
 * minimum freight, and then groups of routes, of which the dearest is kept. Many call calcula()
 * repeatedly on the same f and clear the tariff rows in between, since rows left over would take
 * part in the next choice.
 */
#include "freight/Frete.h"
#include "freight/Instalacao.h"
#include "freight/tests/LeitorEmMemoria.h"
#include "freight/tests/NotaFalsa.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace cv::freight;
using cv::freight::teste::LeitorEmMemoria;
using cv::freight::teste::NotaFalsa;

namespace {

// Eighteen characters, padded to 20 inside the keys: ChaveDaTarifa is the table (20), the validity
// (3), the route (5) and the tariff row (5), with no separators.
const QString kTabela = QStringLiteral("11.111.111/0001-11");
const QString kErro = QStringLiteral("Erro no cálculo do frete");
const QString kSemRota = QStringLiteral("Rota não localizada no sistema de cálculo de frete");

// Starts from a shipment of 100 kg worth 1000 from SP to RJ, with one route and no tariff rows. A
// test must add at least one row, or the call ends with kSemRota.
class CalculaFreteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Cubage of 300 kg per cubic metre. It has no effect while MetragemCubica is 0, but tests
        // that set a volume must take it into account.
        leitor.addRota(kTabela, QStringLiteral("001"), QStringLiteral("00001")).Cubagem = 300;
        // Two rates for the same pair of states: the tests get the first, 12, with operation 353
        // and the second, 7, with 357.
        leitor.setIcms(QStringLiteral("SP"), QStringLiteral("RJ"), 12, 7);
        e.Tabela = kTabela;
        e.Vigencia = QStringLiteral("001");
        e.Rota = QStringLiteral("00001");
        e.UfDe = QStringLiteral("SP");
        e.CidadeDe = QStringLiteral("CAMPINAS");
        e.UfAte = QStringLiteral("RJ");
        e.CidadeAte = QStringLiteral("RIO DE JANEIRO");
        e.Cfop = QStringLiteral("351");   // no ICMS unless a test asks for it
        e.NotaFiscalServico = QStringLiteral("NAO");
        e.CifFob = QStringLiteral("CIF");
        e.UfRemetente = QStringLiteral("SP");
        e.UfDestinatario = QStringLiteral("RJ");
        e.TotalPeso = 100;
        e.TotalDaNota = 1000;
        e.TotalVolumes = 1;
        e.QuantidadeDeNotas = 1;
        cfg.NomeFantasia = QStringLiteral("TRANSPORTES TESTE");
        cfg.Filial = QStringLiteral("01");
        cfg.Uf = QStringLiteral("SP");
        cfg.OptanteSimplesNacional = QStringLiteral("NAO");
        cfg.BaseIcmsIgualFreteTotal = QStringLiteral("NAO");
    }

    // Returns the row stored in the reader, so a test can keep the reference and change the price
    // between two calls. The reference ends when tarifasDeFrete is cleared.
    TarifaDeFrete &tarifa(const QString &codigo = QStringLiteral("00001"), const QString &rota = QStringLiteral("00001"))
    {
        return leitor.addTarifa(kTabela, QStringLiteral("001"), rota, codigo);
    }
    // A bracket whose whole price is `valor`.
    TarifaDeFrete &precoFixo(double valor, const QString &rota = QStringLiteral("00001"))
    {
        // The bound of 99999 takes any weight used here and "=" makes the value the whole price.
        // The unit is left as the reader sets it, which prices into FretePeso.
        TarifaDeFrete &t = tarifa(QStringLiteral("00001"), rota);
        t.Ate = 99999;
        t.Operador = QStringLiteral("=");
        t.Valor = valor;
        return t;
    }

    // Builds the context afresh at each call, so changes to cfg, nota or semNota made in between
    // are seen. Configuration and reader travel in the context, not through the shared ones that
    // the last test uses.
    bool calcula()
    {
        ContextoDoFrete ctx;
        ctx.leitor = &leitor;
        ctx.nota = semNota ? nullptr : &nota;
        ctx.config = &cfg;
        return CalculaFrete(e, ctx, f);
    }

    LeitorEmMemoria leitor;
    NotaFalsa nota;
    bool semNota = false;
    cv::shell::TConfig cfg;
    EntradaDoFrete e;
    TFrete f;
    cv::ui::RecordingMessageSink sink;
};

TEST_F(CalculaFreteTest, BracketIsTheFirstRowThatFitsByItsUnit)
{
    // One tariff row of a case; the rows get the codes 00001, 00002 and so on in the order
    // written, which is also the order in which they are tried.
    struct Linha { const char *unidade; double ate; const char *operador; double valor; double minimo = 0; };
    struct Caso {
        const char *nome;
        QList<Linha> linhas;
        double peso, m3, nota, volumes, unidades;
        double fretePeso, fretePercentual;
        const char *tarifa;
    };
    // Some rows worked out: 123.45 kg × 0.37 = 45.6765, rounded to 45.68; 2500 kg is 2.5 t, above
    // the first bound of 1, so the second row gives 2.5 × 80 = 200; a value row is a percentage,
    // 1.5 % of 2000 = 30, and goes to FretePercentual instead of FretePeso. A bound of 0 on a
    // value row means no bound. With 0 units the product is 0 and the minimum of 8 takes over.
    const QList<Caso> casos = {
        {"kg price of the third bracket", {{"KG", 10, "=", 10}, {"KG", 20, "=", 20}, {"KG", 99999, "=", 30}},
         150, 0, 1000, 1, 0, 30, 0, "00003"},
        {"kg per unit", {{"KG", 99999, "X", 0.37}}, 123.45, 0, 1000, 1, 0, 45.68, 0, "00001"},
        {"tons from kilograms", {{"TON", 1, "X", 80}, {"TON", 5, "X", 80}}, 2500, 0, 1000, 1, 0, 200, 0, "00002"},
        {"cubic metres", {{"M3", 10, "X", 40}}, 100, 2.5, 1000, 1, 0, 100, 0, "00001"},
        {"value bracket without bound", {{"VLR", 0, "X", 1.5}}, 100, 0, 2000, 1, 0, 0, 30, "00001"},
        {"value bracket by bound", {{"VLR", 1000, "X", 1}, {"VLR", 5000, "=", 55}}, 100, 0, 2000, 1, 0, 0, 55, "00002"},
        {"volumes", {{"VOL", 10, "X", 3}}, 100, 0, 1000, 4, 0, 12, 0, "00001"},
        {"units, minimum of the bracket", {{"UNI", 0, "X", 5, 8}}, 100, 0, 1000, 1, 0, 8, 0, "00001"},
        {"bracket minimum raises the amount", {{"KG", 99999, "X", 0.1, 25}}, 100, 0, 1000, 1, 0, 25, 0, "00001"},
        {"unknown unit is skipped", {{"XX", 99999, "=", 99}, {"KG", 99999, "=", 7}}, 100, 0, 1000, 1, 0, 7, 0, "00002"},
        {"unit compared trimmed", {{"KG  ", 99999, "=", 7}}, 100, 0, 1000, 1, 0, 7, 0, "00001"},
        {"any operator but = is per unit", {{"KG", 99999, "*", 2}}, 10, 0, 1000, 1, 0, 20, 0, "00001"},
        {"no bracket fits: last row, no amount", {{"KG", 10, "=", 10}, {"KG", 20, "=", 20}}, 50, 0, 1000, 1, 0, 0, 0, "00002"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The codes start again at 00001 for each case, so the rows of the case before must go.
        leitor.tarifasDeFrete.clear();
        int n = 0;
        for (const Linha &l : c.linhas) {
            TarifaDeFrete &t = tarifa(QStringLiteral("%1").arg(++n, 5, 10, QChar(u'0')));
            t.UnidadeDeMedida = QLatin1String(l.unidade);
            t.Ate = l.ate;
            t.Operador = QLatin1String(l.operador);
            t.Valor = l.valor;
            t.ValorMinimo = l.minimo;
        }
        e.TotalPeso = c.peso;
        e.MetragemCubica = c.m3;
        e.TotalDaNota = c.nota;
        e.TotalVolumes = c.volumes;
        e.QuantidadeDeUnidades = c.unidades;
        // Turns off the cubage of SetUp: 2.5 cubic metres at 300 would count as 750 kg and change
        // the weight being tested.
        leitor.rotasDeFrete.first().Cubagem = 0;
        ASSERT_TRUE(calcula());
        EXPECT_DOUBLE_EQ(f.FretePeso, c.fretePeso);
        EXPECT_DOUBLE_EQ(f.FretePercentual, c.fretePercentual);
        // Names the row that was chosen, also when no bracket fits: 50 kg against bounds 10 and 20
        // reports the last row, 00002, with an amount of 0.
        EXPECT_EQ(f.ChaveDaTarifa, kTabela.leftJustified(20) + "00100001" + QLatin1String(c.tarifa));
        EXPECT_DOUBLE_EQ(f.FreteTotal, c.fretePeso + c.fretePercentual);
    }
}

TEST_F(CalculaFreteTest, ExcessWeightIsChargedAboveTheThreshold)
{
    for (const double ate : {10.0, 20.0, 99999.0}) {
        // The size is read before the row is added, so the codes run from 00001 to 00003.
        TarifaDeFrete &t = tarifa(QStringLiteral("0000%1").arg(leitor.tarifasDeFrete.size() + 1));
        t.Ate = ate;
        t.Operador = QStringLiteral("=");
        // The three prices are 10, 20 and 30; the open bracket cannot use its bound as its price.
        t.Valor = ate == 99999 ? 30 : ate;
        t.PesoExcedente = 100;
        t.ValorExcedente = 0.5;
    }
    e.TotalPeso = 150;
    ASSERT_TRUE(calcula());
    EXPECT_DOUBLE_EQ(f.FretePeso, 30);
    // 150 kg is 50 above the threshold of 100, and 50 × 0.5 = 25 comes on top of the fixed price
    // of 30.
    EXPECT_DOUBLE_EQ(f.FretePesoExcedente, 25);
    EXPECT_DOUBLE_EQ(f.FreteTotal, 55);

    // Exactly at the threshold nothing is in excess; only the weight above it is charged.
    e.TotalPeso = 100;
    ASSERT_TRUE(calcula());
    EXPECT_DOUBLE_EQ(f.FretePesoExcedente, 0);
}

TEST_F(CalculaFreteTest, CentsRoundHalfToEven)
{
    // Exact half cents go to the even neighbour: 12.5 to 12, 13.5 to 14, 14.5 to 14. The amount
    // must be rounded as the decimal it was written as: 2.675 is stored in binary slightly below
    // its half, and still has to give 2.68.
    for (const auto &[valor, esperado] : {std::pair{0.125, 0.12}, {0.135, 0.14}, {0.145, 0.14}, {2.675, 2.68}}) {
        SCOPED_TRACE(valor);
        leitor.tarifasDeFrete.clear();
        precoFixo(valor);
        ASSERT_TRUE(calcula());
        EXPECT_DOUBLE_EQ(f.FretePeso, esperado);
    }
    // Per-unit amounts round the product: 0.0125 x 10 = 12.5 cents.
    leitor.tarifasDeFrete.clear();
    // No operator "=" here, so the value is a price per kilogram. Rounding the unit price first
    // would give 0.01 × 10 = 0.10 instead of 0.12.
    TarifaDeFrete &t = tarifa();
    t.Ate = 99999;
    t.Valor = 0.0125;
    e.TotalPeso = 10;
    ASSERT_TRUE(calcula());
    EXPECT_DOUBLE_EQ(f.FretePeso, 0.12);
}

TEST_F(CalculaFreteTest, CubageRaisesTheWeightWhenHeavierThanTheRealWeight)
{
    struct Caso { double m3, peso, pesoCubado, fretePeso; };
    // 0.5 cubic metres at 300 is 150 kg. Against 100 kg real it wins and is priced; against 200 it
    // loses, and PesoCubado then stays 0 to show that the real weight was used.
    for (const Caso &c : {Caso{0.5, 100, 150, 150}, Caso{0.5, 200, 0, 200}, Caso{0, 100, 0, 100}}) {
        SCOPED_TRACE(c.peso);
        leitor.tarifasDeFrete.clear();
        TarifaDeFrete &t = tarifa();
        t.Ate = 99999;
        t.Valor = 1;
        e.MetragemCubica = c.m3;
        e.TotalPeso = c.peso;
        ASSERT_TRUE(calcula());
        EXPECT_DOUBLE_EQ(f.PesoCubado, c.pesoCubado);
        EXPECT_DOUBLE_EQ(f.FretePeso, c.fretePeso);
    }
}

TEST_F(CalculaFreteTest, TollIsChargedPerStartedFraction)
{
    struct Caso { const char *instalacao; double pedagioPeso, peso, fracoes; };
    // Weight divided by PedagioPeso, rounded up: 100 kg is one fraction of 100, 100.01 already
    // two, 250 three. A PedagioPeso of 0 charges one fraction and must not divide by zero. The
    // last two installations give the count for fractions of 100 kg although the row says 30,
    // which would make 5 and 7.
    const QList<Caso> casos = {
        {"TESTE", 100, 100, 1},   {"TESTE", 100, 100.01, 2},  {"TESTE", 100, 250, 3},
        {"TESTE", 0, 57, 1},      {"PORVENDIL SUL", 30, 150, 2}, {"PORVENDIL", 30, 200, 2},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.instalacao)).arg(c.peso).toStdString());
        cfg.NomeFantasia = QLatin1String(c.instalacao);
        leitor.tarifasDeFrete.clear();
        // A freight price of 0 leaves the toll as the only amount.
        TarifaDeFrete &t = precoFixo(0);
        t.PedagioPeso = c.pedagioPeso;
        t.PedagioAcima = 4.5;
        e.TotalPeso = c.peso;
        ASSERT_TRUE(calcula());
        EXPECT_DOUBLE_EQ(f.FretePedagio, 4.5 * c.fracoes);
    }
    leitor.tarifasDeFrete.clear();
    TarifaDeFrete &t = precoFixo(0);
    t.PedagioPeso = 100;
    t.PedagioAcima = 4.5;
    // Two started fractions come to 9, which is below this 12, and the charge is 12.
    t.PedagioAte = 12;
    e.TotalPeso = 150;
    ASSERT_TRUE(calcula());
    EXPECT_DOUBLE_EQ(f.FretePedagio, 12);
}

TEST_F(CalculaFreteTest, ComponentsTakeTheirMinimumsAndThePayerDiscounts)
{
    // Every rate on a value is a percentage of the 10000 invoice: FreteValorAte 0.5 gives 50,
    // Seguro 0.1 gives 10, Ademe 0.01 gives 1. Gris 0.05 gives 5 and is raised to its minimum of
    // 6. The fee per invoice is 1.5 × 3 = 4.5, and 100 kg is one toll fraction of 4.
    TarifaDeFrete &t = precoFixo(100);
    t.FreteValorAte = 0.5;
    t.Cat = 10;
    t.Despacho = 20;
    t.Taxas = 5;
    t.ValorPorNotaFiscal = 1.5;
    t.Outros = 7;
    t.TaxaDeColeta = 8;
    t.TaxaDeEntrega = 9;
    t.Seguro = 0.1;
    t.Gris = 0.05;
    t.GrisMinimo = 6;
    t.Ademe = 0.01;
    t.PedagioPeso = 100;
    t.PedagioAcima = 4;
    e.TotalDaNota = 10000;
    e.QuantidadeDeNotas = 3;

    ASSERT_TRUE(calcula());
    EXPECT_DOUBLE_EQ(f.FretePeso, 100);
    EXPECT_DOUBLE_EQ(f.FreteValor, 50);
    EXPECT_DOUBLE_EQ(f.FreteCat, 10);
    EXPECT_DOUBLE_EQ(f.FreteDespacho, 20);
    EXPECT_DOUBLE_EQ(f.FreteTaxas, 5);
    EXPECT_DOUBLE_EQ(f.FretePorNotaFiscal, 4.5);
    EXPECT_DOUBLE_EQ(f.FreteOutros, 7);
    EXPECT_DOUBLE_EQ(f.FreteColeta, 8);
    EXPECT_DOUBLE_EQ(f.FreteEntrega, 9);
    EXPECT_DOUBLE_EQ(f.FreteSeguro, 10);
    EXPECT_DOUBLE_EQ(f.FreteGris, 6);
    EXPECT_DOUBLE_EQ(f.FreteAdeme, 1);
    EXPECT_DOUBLE_EQ(f.FretePedagio, 4);
    // The sum of the thirteen amounts above; with the operation at 351 no tax enters it.
    EXPECT_DOUBLE_EQ(f.FreteTotal, 234.5);

    // The payer route that led here discounts the general table's prices, column by column.
    const QString rotaDoPagador = QStringLiteral("99.999.999/0001-99").leftJustified(20) + "00100009";
    // The discount row belongs to another table and route than the prices. It is found by
    // ChaveDoDesconto, which has the layout of a tariff key without the five characters of the
    // row, while Tabela and Rota still point to the general prices.
    LeitorEmMemoria::Desconto d{QStringLiteral("99.999.999/0001-99"), QStringLiteral("001"), QStringLiteral("00009"), {}};
    // Percentages taken off, one for each column. Those that occur once can be followed in the
    // results: 20 on the value freight (50 to 40), 25 on the toll (4 to 3), 100 on Cat (10 to 0)
    // and 0 on the delivery, which stays at 9.
    d.d = {10, 20, 50, 25, 10, 100, 50, 0, 50, 10};
    leitor.descontos.append(d);
    e.ChaveDoDesconto = rotaDoPagador;
    ASSERT_TRUE(calcula());
    EXPECT_DOUBLE_EQ(f.FretePeso, 90);
    EXPECT_DOUBLE_EQ(f.FreteValor, 40);
    EXPECT_DOUBLE_EQ(f.FreteCat, 0);
    EXPECT_DOUBLE_EQ(f.FreteDespacho, 10);
    EXPECT_DOUBLE_EQ(f.FreteTaxas, 2.5);          // by the dispatch column
    EXPECT_NEAR(f.FretePorNotaFiscal, 4.05, 1e-9); // by the weight column
    EXPECT_NEAR(f.FreteOutros, 6.3, 1e-9);
    EXPECT_DOUBLE_EQ(f.FreteColeta, 4);
    EXPECT_DOUBLE_EQ(f.FreteEntrega, 9);
    EXPECT_DOUBLE_EQ(f.FreteSeguro, 9);
    // 5 is raised to the minimum of 6 and then halved. Discounting first would give 2.5, which the
    // minimum would lift to 6 again, so the order decides the price.
    EXPECT_DOUBLE_EQ(f.FreteGris, 3);             // after the minimum
    EXPECT_DOUBLE_EQ(f.FreteAdeme, 1);            // never discounted
    EXPECT_DOUBLE_EQ(f.FretePedagio, 3);
    EXPECT_DOUBLE_EQ(f.FreteTotal, 181.85);
}

TEST_F(CalculaFreteTest, AdValoremAboveTheInvoiceThresholdAndItsMinimum)
{
    struct Caso { double nota, minimo, esperado; };
    // Up to the threshold of 5000, itself included, the rate is 0.5 %; above it 0.3 % applies to
    // the whole invoice and not to the part above: 10000 gives 30. The minimum of 25 lifts the 20
    // of a 4000 invoice.
    for (const Caso &c : {Caso{10000, 0, 30}, Caso{4000, 0, 20}, Caso{4000, 25, 25}, Caso{5000, 0, 25}}) {
        SCOPED_TRACE(c.nota);
        leitor.tarifasDeFrete.clear();
        TarifaDeFrete &t = precoFixo(0);
        t.ValorDaNota = 5000;
        t.FreteValorAte = 0.5;
        t.FreteValorAcima = 0.3;
        t.FreteValorMinimo = c.minimo;
        e.TotalDaNota = c.nota;
        ASSERT_TRUE(calcula());
        EXPECT_DOUBLE_EQ(f.FreteValor, c.esperado);
    }
}

TEST_F(CalculaFreteTest, TaxContainedInThePricesOrAddedOnTop)
{
    struct Caso { const char *mais; const char *baseIgualTotal; double icmsIss, total, icms, base; };
    // With "SIM" the tax comes on top, so that it is 12 % of the new total: 100 / 0.88 - 100 =
    // 13.64. The base is then either the price of 100 or the full 113.64, by the configuration.
    // Otherwise the tax is contained in the price, 12 % of 100, and FreteIcmsIss stays 0. An empty
    // flag counts as "NAO".
    const QList<Caso> casos = {
        {"SIM", "NAO", 13.64, 113.64, 13.64, 100},
        {"SIM", "SIM", 13.64, 113.64, 13.64, 113.64},
        {"NAO", "NAO", 0, 100, 12, 100},
        {"", "SIM ", 0, 100, 12, 100},
    };
    e.Cfop = QStringLiteral("353");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mais);
        leitor.tarifasDeFrete.clear();
        // Sets the flag on the row just added, through the reference precoFixo() returns.
        precoFixo(100).TabelaMaisIcms = QLatin1String(c.mais);
        cfg.BaseIcmsIgualFreteTotal = QLatin1String(c.baseIgualTotal);
        ASSERT_TRUE(calcula());
        EXPECT_EQ(f.TipoDeDocumento, "ICMS");
        EXPECT_DOUBLE_EQ(f.FreteAliquotaIcms, 12);
        EXPECT_DOUBLE_EQ(f.FreteIcmsIss, c.icmsIss);
        EXPECT_DOUBLE_EQ(f.FreteTotal, c.total);
        EXPECT_DOUBLE_EQ(f.FreteIcms, c.icms);
        EXPECT_DOUBLE_EQ(f.FreteIss, 0);
        EXPECT_DOUBLE_EQ(f.FreteBaseDeCalculo, c.base);
    }
    // Rate 0: no tax and no base.
    e.Cfop = QStringLiteral("351");
    ASSERT_TRUE(calcula());
    EXPECT_DOUBLE_EQ(f.FreteTotal, 100);
    EXPECT_DOUBLE_EQ(f.FreteBaseDeCalculo, 0);
    EXPECT_DOUBLE_EQ(f.FreteIcms, 0);
}

TEST_F(CalculaFreteTest, IcmsRateByOperationAndPayer)
{
    precoFixo(100);
    struct Caso { const char *cfop; std::optional<double> diferenciado; double aliquota; };
    // 353 takes the first rate of the pair of states, 357 the second and 351 none. A special rate
    // registered for the table goes before all three, even where the operation alone would give 0.
    const QList<Caso> casos = {
        {"353", {}, 12}, {"357", {}, 7}, {"351", {}, 0}, {"351", 4, 4}, {"357", 4, 4},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.cfop);
        // A rate left from the case before would override the operation of this one.
        leitor.diferenciados.clear();
        if (c.diferenciado)
            leitor.diferenciados.insert(kTabela, *c.diferenciado);
        e.Cfop = QLatin1String(c.cfop);
        ASSERT_TRUE(calcula());
        EXPECT_DOUBLE_EQ(f.FreteAliquotaIcms, c.aliquota);
        EXPECT_DOUBLE_EQ(f.FreteIcms, cv::text::roundMoney(100 * c.aliquota / 100));
    }
}

// When one of these rules applies, the rate, the ICMS amount and usually a remark for the document
// change together. The conditions are the Simples option of the installation, its own state, the
// states of sender and receiver and, for Bahia, who pays the freight.
TEST_F(CalculaFreteTest, TaxRemarksClearTheIcms)
{
    const QString simples = QStringLiteral("DOC. EMITIDO P/ OPTANTE PELO SIMPLES NACIONAL - NAO GERA CREDITO FISCAL DE ICMS");
    const QString parana = QStringLiteral("ISENTO ICMS CONF ARTIGO 1 DECRETO 3085/04");
    const QString bahia = QStringLiteral("DISPENSA LANC/PAGTO ICMS SOBRE TRANSP.CARGA CONF.ART 1º PARAG, 7º RICMS-BA");
    const QString baiaFora = QStringLiteral("SUB.TRIB. ART. 382 do RICMS/BA PARA OS TRANSPORTES FORA DO ESTADO");
    struct Caso {
        const char *nome, *instalacao, *ufInstalacao, *optante, *rem, *dest, *cifFob, *cfop, *classificacao;
        double aliquota;
        QString observacao;
    };
    // The second and third cases clear the tax but print no remark, by installation. A shipment
    // from PR to SC keeps its 12 %, as the Parana rule needs both ends in the state; leaving Bahia
    // clears the tax with "CIF" but not with "FOB".
    const QList<Caso> casos = {
        {"optante", "TESTE", "SP", "SIM", "SP", "RJ", "CIF", "353", "", 0, simples},
        {"optante without remark", "TRANSCABRUNEL", "SP", "SIM", "SP", "RJ", "CIF", "353", "", 0, {}},
        {"optante remark emptied", "ZANQUESA", "SP", "SIM", "SP", "RJ", "CIF", "353", "", 0, {}},
        {"within Parana", "TESTE", "PR", "NAO", "PR", "PR", "CIF", "353", "", 0, parana},
        {"Parana to elsewhere", "TESTE", "PR", "NAO", "PR", "SC", "CIF", "353", "", 12, {}},
        {"within Bahia", "TESTE", "BA", "NAO", "BA", "BA", "FOB", "353", "", 0, bahia},
        {"Bahia out, CIF", "TESTE", "BA", "NAO", "BA", "SE", "CIF", "353", "", 0, baiaFora},
        {"Bahia out, FOB", "TESTE", "BA", "NAO", "BA", "SE", "FOB", "353", "", 12, {}},
        {"carrier to carrier: only the Simples rule", "TESTE", "PR", "NAO", "PR", "PR", "CIF", "351", "351", 5, {}},
    };
    precoFixo(100);
    leitor.diferenciados.insert(kTabela, 12);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Operation 351 alone would give rate 0 and hide whether a rule cleared the tax. A special
        // rate of 5 makes it visible: the last case is within Parana and must still come out at 5.
        leitor.diferenciados[kTabela] = QLatin1String(c.cfop) == QLatin1String("351") ? 5 : 12;
        cfg.NomeFantasia = QLatin1String(c.instalacao);
        cfg.Uf = QLatin1String(c.ufInstalacao);
        cfg.OptanteSimplesNacional = QLatin1String(c.optante);
        e.UfRemetente = QLatin1String(c.rem);
        e.UfDestinatario = QLatin1String(c.dest);
        e.CifFob = QLatin1String(c.cifFob);
        e.Cfop = QLatin1String(c.cfop);
        e.ClassificacaoDaOutraParte = QLatin1String(c.classificacao);
        ASSERT_TRUE(calcula());
        EXPECT_DOUBLE_EQ(f.FreteAliquotaIcms, c.aliquota);
        EXPECT_DOUBLE_EQ(f.FreteIcms, c.aliquota);   // on 100.00
        EXPECT_EQ(f.ObservacaoDoIcms, c.observacao);
    }
}

TEST_F(CalculaFreteTest, IssInsideOneCityForABranchWithServiceInvoices)
{
    precoFixo(100);
    // Both state and city have to match for ISS, and the branch must issue service invoices;
    // otherwise the same trip is taxed with ICMS, as the end of the test shows.
    e.UfAte = e.UfDe;
    e.CidadeAte = e.CidadeDe;
    e.NotaFiscalServico = QStringLiteral("SIM");
    // The key is the state, a space and the city.
    leitor.aliquotasIss.insert(QStringLiteral("SP CAMPINAS"), 5);
    ASSERT_TRUE(calcula());
    EXPECT_EQ(f.TipoDeDocumento, "ISS");
    EXPECT_DOUBLE_EQ(f.FreteAliquotaIss, 5);
    EXPECT_DOUBLE_EQ(f.FreteIss, 5);
    EXPECT_DOUBLE_EQ(f.FreteIcms, 0);

    leitor.aliquotasIss.clear();   // a city without a rate goes on at 0, silently
    ASSERT_TRUE(calcula());
    EXPECT_DOUBLE_EQ(f.FreteIss, 0);
    EXPECT_DOUBLE_EQ(f.FreteTotal, 100);
    EXPECT_TRUE(sink.messages.isEmpty());

    // Same city without service invoices: ICMS of the state with itself.
    e.NotaFiscalServico = QStringLiteral("NAO");
    e.Cfop = QStringLiteral("353");
    // The rate of a state with itself is a row of its own. SetUp registers just SP to RJ, so the
    // call fails until SP to SP is added.
    EXPECT_FALSE(calcula());
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Alíquota de ICMS de SP para SP não cadastrada: cadastre-a na tabela "
                                                          "de ICMS e calcule o frete novamente.")});
    leitor.setIcms(QStringLiteral("SP"), QStringLiteral("SP"), 18, 18);
    ASSERT_TRUE(calcula());
    EXPECT_EQ(f.TipoDeDocumento, "ICMS");
    EXPECT_DOUBLE_EQ(f.FreteIcms, 18);
}

// Each failure returns false and leaves exactly one message; the sink is cleared between the steps
// so that the lists can be compared whole.
TEST_F(CalculaFreteTest, FailuresEndTheCall)
{
    // No tariff rows.
    EXPECT_FALSE(calcula());
    // SetUp did add the route; the message about a missing route also covers a route without
    // tariff rows.
    EXPECT_EQ(sink.texts(), QStringList{kSemRota});

    // No ICMS row for the pair of states: the clerk is told which rate to register.
    sink.clear();
    precoFixo(100);
    // The operation is still 351, whose rate would be 0, yet the missing pair of states ends the
    // call: the row is required before the operation is looked at.
    e.UfAte = QStringLiteral("AM");
    EXPECT_FALSE(calcula());
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Alíquota de ICMS de SP para AM não cadastrada: cadastre-a na tabela "
                                                          "de ICMS e calcule o frete novamente.")});

    // No invoice entry to ask for the pickup fee.
    sink.clear();
    e.UfAte = QStringLiteral("RJ");
    // calcula() now passes a null invoice, and the user gets the general message instead of one
    // about a missing rate.
    semNota = true;
    EXPECT_FALSE(calcula());
    EXPECT_EQ(sink.texts(), QStringList{kErro});
}

TEST_F(CalculaFreteTest, MinimumFreightReplacesTheComponents)
{
    // The components make 100 + 20 = 120, below the minimum of 150. The whole 150 then goes into
    // the weight freight and the others drop to 0, so the components still add up to the total;
    // ICMS follows at 12 % of 150 = 18.
    TarifaDeFrete &t = precoFixo(100);
    t.Cat = 20;
    t.ValorMinimoDoFrete = 150;
    e.Cfop = QStringLiteral("353");
    ASSERT_TRUE(calcula());
    EXPECT_DOUBLE_EQ(f.FretePeso, 150);
    EXPECT_DOUBLE_EQ(f.FreteCat, 0);
    EXPECT_DOUBLE_EQ(f.FreteTotal, 150);
    EXPECT_DOUBLE_EQ(f.FreteIcms, 18);
    EXPECT_DOUBLE_EQ(f.FreteBaseDeCalculo, 150);

    // The comparison is made with the tax included, 136.36 against 150. The tax is then worked out
    // again on the minimum: 150 / 0.88 - 150 = 20.45.
    t.TabelaMaisIcms = QStringLiteral("SIM");
    ASSERT_TRUE(calcula());   // 120 + 16.36 is still below 150
    EXPECT_DOUBLE_EQ(f.FreteIcmsIss, 20.45);
    EXPECT_DOUBLE_EQ(f.FreteTotal, 170.45);

    // Now 120 is above the minimum, so the components stay as the tariff gives them.
    t.ValorMinimoDoFrete = 110;
    t.TabelaMaisIcms = QStringLiteral("NAO");
    ASSERT_TRUE(calcula());
    EXPECT_DOUBLE_EQ(f.FreteCat, 20);
    EXPECT_DOUBLE_EQ(f.FreteTotal, 120);

    // With no tax the minimum still sets the base when the base is the total.
    t.ValorMinimoDoFrete = 150;
    e.Cfop = QStringLiteral("351");
    cfg.BaseIcmsIgualFreteTotal = QStringLiteral("SIM");
    ASSERT_TRUE(calcula());
    EXPECT_DOUBLE_EQ(f.FreteTotal, 150);
    EXPECT_DOUBLE_EQ(f.FreteBaseDeCalculo, 150);
    EXPECT_DOUBLE_EQ(f.FreteIcms, 0);
}

TEST_F(CalculaFreteTest, InsuranceOnTopOfTheMinimumForTheConfiguredTable)
{
    // The insurance is 0.2 % of 10000 = 20. Normally it would count towards the minimum and vanish
    // in it: 100 + 20 is below 150. For the configured table it is added after the minimum
    // instead, giving 170.
    TarifaDeFrete &t = precoFixo(100);
    t.Seguro = 0.2;
    t.ValorMinimoDoFrete = 150;
    e.TotalDaNota = 10000;
    cfg.NomeFantasia = QStringLiteral("FELQUIRO");
    instalacao::setTabelaComSeguroSobreFreteMinimo(kTabela);
    ASSERT_TRUE(calcula());
    EXPECT_DOUBLE_EQ(f.FretePeso, 150);
    EXPECT_DOUBLE_EQ(f.FreteSeguro, 20);
    EXPECT_DOUBLE_EQ(f.FreteTotal, 170);
    // Undoes the setting, which is not part of the fixture and would reach later tests, and shows
    // that the same shipment then goes back to 150.
    instalacao::setTabelaComSeguroSobreFreteMinimo({});
    ASSERT_TRUE(calcula());
    EXPECT_DOUBLE_EQ(f.FreteSeguro, 0);
    EXPECT_DOUBLE_EQ(f.FreteTotal, 150);
}

TEST_F(CalculaFreteTest, SimplesNacionalChargeGoesToOtherCharges)
{
    // The charge is a percentage of the subtotal: weight 100, value 50 and Cat 50 make 200, and 4
    // % of it is 8, shown under FreteOutros. The second installation leaves Cat out: 4 % of 150 =
    // 6.
    TarifaDeFrete &t = precoFixo(100);
    t.FreteValorAte = 0.5;   // 50 on 10000
    t.Cat = 50;
    t.PercentualSimplesNacional = 4;
    e.TotalDaNota = 10000;
    e.Cfop = QStringLiteral("353");
    cfg.OptanteSimplesNacional = QStringLiteral("SIM");
    ASSERT_TRUE(calcula());
    EXPECT_DOUBLE_EQ(f.FreteOutros, 8);
    EXPECT_DOUBLE_EQ(f.FreteTotal, 208);
    // Operation 353 would give 12 %, but an installation under the Simples option pays no ICMS
    // here and gets a remark instead.
    EXPECT_DOUBLE_EQ(f.FreteIcms, 0);
    EXPECT_FALSE(f.ObservacaoDoIcms.isEmpty());

    cfg.NomeFantasia = QStringLiteral("ZNQ");   // weight and value freight only
    ASSERT_TRUE(calcula());
    EXPECT_DOUBLE_EQ(f.FreteOutros, 6);
    EXPECT_DOUBLE_EQ(f.FreteTotal, 206);
}

TEST_F(CalculaFreteTest, BranchGrossedUpWithoutIcms)
{
    // 93 / 0.93 = 100: the price is raised by 7, shown under FreteOutros, and the document carries
    // no ICMS. It takes both the installation and branch "33"; with branch "01" the same price is
    // taxed as usual, 12 % of 93 = 11.16.
    precoFixo(93);
    e.Cfop = QStringLiteral("353");
    cfg.NomeFantasia = QStringLiteral("CALVENTO");
    cfg.Filial = QStringLiteral("33");
    ASSERT_TRUE(calcula());
    // Compared with a tolerance because the division by a decimal fraction may not be exact in
    // binary.
    EXPECT_NEAR(f.FreteTotal, 100.00, 1e-9);
    EXPECT_NEAR(f.FreteOutros, 7.00, 1e-9);
    EXPECT_DOUBLE_EQ(f.FreteIcms, 0);

    cfg.Filial = QStringLiteral("01");
    ASSERT_TRUE(calcula());
    EXPECT_DOUBLE_EQ(f.FreteTotal, 93);
    EXPECT_DOUBLE_EQ(f.FreteIcms, 11.16);
}

TEST_F(CalculaFreteTest, LargerOfWeightAndValueFreightKeepsTheTotalTheSumOfItsComponents)
{
    struct Caso { double peso, valor, fretePeso, freteValor; };
    // The total still holds both; the smaller amount moves into the larger one.
    for (const Caso &c : {Caso{50, 50, 0, 100}, Caso{60, 50, 110, 0}, Caso{40, 50, 0, 90}}) {
        SCOPED_TRACE(c.peso);
        leitor.tarifasDeFrete.clear();
        TarifaDeFrete &t = precoFixo(c.peso);
        // A percentage of the 10000 invoice: 50 / 100 = 0.5 % gives the 50 of the case.
        t.FreteValorAte = c.valor / 100;   // on 10000
        t.Cat = 5;
        // The trailing space must not keep the flag from being recognised.
        t.ConsiderarMaiorValor = QStringLiteral("SIM ");
        e.TotalDaNota = 10000;
        e.Cfop = QStringLiteral("353");
        ASSERT_TRUE(calcula());
        EXPECT_DOUBLE_EQ(f.FretePeso, c.fretePeso);
        EXPECT_DOUBLE_EQ(f.FreteValor, c.freteValor);
        // Cat adds 5 to each case, so the total is 105, 115 or 95, and moving one amount into the
        // other must not change it. The tax is checked on that same total.
        EXPECT_DOUBLE_EQ(f.FreteTotal, f.somaDosComponentes());
        EXPECT_DOUBLE_EQ(f.FreteIcms, cv::text::roundMoney(f.FreteTotal * 0.12));
    }
}

// The larger-value rule comes after the Simples charge, the subtotal, the tax and the minimum
// freight, so none of them sees the dropped amount disappear. Each row worked by hand: invoice
// 1000, weight freight 100 unless said, ad valorem = FreteValorAte % of 1000.
TEST_F(CalculaFreteTest, LargerValueRuleAfterSimplesMinimumGrisAndTax)
{
    // The first four numbers after the name are what the tariff row gets, followed by Gris, the
    // operation and the tax flag; the rest is expected. peso and valor are amounts in money, not a
    // weight and an invoice value.
    struct Caso {
        const char *nome;
        double peso, valor, simples, minimo, gris;
        const char *cfop, *maisIcms;
        double fretePeso, freteValor, outros, freteGris, icmsIss, total, icms;
    };
    const Caso casos[] = {
        // B = 110, charge 110 - 105.60 = 4.40, T = 114.40
        {"simples on both amounts", 100, 10, 4, 0, 0, "351", "NAO", 110, 0, 4.40, 0, 0, 114.40, 0},
        // T = 180 is above the minimum of 150
        {"minimum tested on both amounts", 100, 80, 0, 150, 0, "351", "NAO", 180, 0, 0, 0, 0, 180, 0},
        // T = 130 below 150: the minimum takes everything, nothing is left to drop
        {"minimum below the total of both", 100, 30, 0, 150, 0, "351", "NAO", 150, 0, 0, 0, 0, 150, 0},
        // B = 110, T = 114.40 below 120: the minimum replaces the charge as well
        {"simples and minimum", 100, 10, 4, 120, 0, "351", "NAO", 120, 0, 0, 0, 0, 120, 0},
        // GRIS 0.5 % of 1000 = 5, T = 115
        {"gris stays", 100, 10, 0, 0, 0.5, "351", "NAO", 110, 0, 0, 5, 0, 115, 0},
        // T = 110, tax on top 110 / 0.88 - 110 = 15.00
        {"tax on top of both amounts", 100, 10, 0, 0, 0, "353", "SIM", 110, 0, 0, 0, 15, 125, 15},
        // T = 110, tax inside 110 × 12 % = 13.20
        {"tax inside, value larger", 30, 80, 0, 0, 0, "353", "NAO", 0, 110, 0, 0, 0, 110, 13.20},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        leitor.tarifasDeFrete.clear();
        TarifaDeFrete &t = precoFixo(c.peso);
        // The invoice stays at the 1000 of SetUp, so an amount of 80 needs a rate of 8 %.
        t.FreteValorAte = c.valor / 10;
        t.PercentualSimplesNacional = c.simples;
        t.ValorMinimoDoFrete = c.minimo;
        t.Gris = c.gris;
        t.TabelaMaisIcms = QString::fromLatin1(c.maisIcms);
        t.ConsiderarMaiorValor = QStringLiteral("SIM");
        e.Cfop = QString::fromLatin1(c.cfop);
        ASSERT_TRUE(calcula());
        EXPECT_NEAR(f.FretePeso, c.fretePeso, 1e-9);
        EXPECT_NEAR(f.FreteValor, c.freteValor, 1e-9);
        EXPECT_NEAR(f.FreteOutros, c.outros, 1e-9);
        EXPECT_NEAR(f.FreteGris, c.freteGris, 1e-9);
        EXPECT_NEAR(f.FreteIcmsIss, c.icmsIss, 1e-9);
        EXPECT_NEAR(f.FreteTotal, c.total, 1e-9);
        EXPECT_NEAR(f.FreteIcms, c.icms, 1e-9);
        // Tax on top is kept outside the components: in the sixth case they sum to 110, and the 15
        // of FreteIcmsIss makes the total 125.
        EXPECT_NEAR(f.somaDosComponentes() + f.FreteIcmsIss, c.total, 1e-9);
    }
}

// For this installation the invoice may ask for the freight to be divided. The components are
// divided along with the total, 110 to 55, 100 to 50 and 10 to 5, so they still add up, and the
// tax is 12 % of the divided base, 6.6.
TEST_F(CalculaFreteTest, FreightDividedByTheBillsDivisor)
{
    TarifaDeFrete &t = precoFixo(100);
    t.Cat = 10;
    e.Cfop = QStringLiteral("353");
    cfg.NomeFantasia = QStringLiteral("ZANQUESA");
    nota.fator = 2;
    ASSERT_TRUE(calcula());
    EXPECT_DOUBLE_EQ(f.FreteTotal, 55);
    EXPECT_DOUBLE_EQ(f.FretePeso, 50);
    EXPECT_DOUBLE_EQ(f.FreteCat, 5);
    EXPECT_DOUBLE_EQ(f.FreteBaseDeCalculo, 55);
    EXPECT_DOUBLE_EQ(f.FreteIcms, 6.6);   // the tax follows its base

    // A divisor of 1 leaves everything as computed. The second call also starts again from the
    // tariff and not from the halved amounts.
    nota.fator = 1;
    ASSERT_TRUE(calcula());
    EXPECT_DOUBLE_EQ(f.FreteTotal, 110);
    EXPECT_DOUBLE_EQ(f.FreteIcms, 13.2);
}

TEST_F(CalculaFreteTest, MinutaRemarkForSubcontractedService)
{
    precoFixo(100);
    cfg.NomeFantasia = QStringLiteral("LONVERDE");
    // The series is recognised with its trailing space.
    nota.serie = QStringLiteral("MINUTA ");
    ASSERT_TRUE(calcula());
    EXPECT_EQ(f.ObservacaoDoIcms, "DOC.EMITIDO SOMENTE P/COBRANCA SERV. TRANSP. PRESTADO CARATER SUBCONTRATADO "
                                  "ART.205-INC 11 RICMS/2000");
    nota.serie = QStringLiteral("U");
    ASSERT_TRUE(calcula());
    // The remark of the call before must not survive into a document of another series.
    EXPECT_TRUE(f.ObservacaoDoIcms.isEmpty());
}

TEST_F(CalculaFreteTest, PickupFeeOfTheOrderLinkedToThisBillOnly)
{
    // The order that counts as the right one; the fee of 15 may be added to the 8 of the tariff
    // only when the bill and the fee query both name it.
    const ChaveDaColeta ordem{QStringLiteral("01"), QStringLiteral("000123")};
    struct Caso {
        const char *nome;
        ChaveDaColeta doConhecimento, daTarifa;
        bool rotinaVincula, rotinaFalha;
        double esperado;
    };
    // The two keys are compared after the pickup routine has run: in the second case both are
    // empty until the routine links them, and the fee still counts. In the third and fourth the
    // query holds an order the bill does not, so the 15 is left out and 8 remains. In the last the
    // routine throws, the call goes on silently and the link made earlier still gives 23.
    const QList<Caso> casos = {
        {"order linked earlier", ordem, ordem, false, false, 23},
        {"order linked by the routine now", {}, {}, true, false, 23},
        {"stale query of an earlier bill", {}, ordem, false, false, 8},
        {"query of another order", {QStringLiteral("01"), QStringLiteral("000999")}, ordem, false, false, 8},
        {"routine failure is ignored", ordem, ordem, false, true, 23},
    };
    precoFixo(0).TaxaDeColeta = 8;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        nota.doConhecimento = c.doConhecimento;
        nota.daTarifa = c.daTarifa;
        nota.tarifa = 15;
        // The case is captured by copy and the rest by reference, because the function stays in
        // nota beyond the loop pass that set it.
        nota.aoCalcularTaxa = [&, c] {
            if (c.rotinaVincula)
                nota.doConhecimento = nota.daTarifa = ordem;
            if (c.rotinaFalha)
                throw std::runtime_error("dialog failed");
        };
        ASSERT_TRUE(calcula());
        EXPECT_DOUBLE_EQ(f.FreteColeta, c.esperado);
        EXPECT_TRUE(sink.messages.isEmpty());
    }
}

TEST_F(CalculaFreteTest, PickupByWeightWhenTheUserSaysItWasCollected)
{
    precoFixo(0).TaxaDeColeta = 8;
    // Weight bound and fee, on purpose not in ascending order. For 120 kg the bounds 50 and 100
    // are too low, so the fee is the 12 of the row in the middle.
    leitor.coletaPorPeso = {{50, 5}, {200, 12}, {100, 9}};
    cfg.NomeFantasia = QStringLiteral("CABRUNEL");
    e.TotalPeso = 120;
    // The answer is given before the call, because the question is asked while the freight is
    // being computed.
    sink.answerYes();
    ASSERT_TRUE(calcula());
    EXPECT_DOUBLE_EQ(f.FreteColeta, 12);
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Mercadoria foi Coletada?")});
    sink.answerNo();
    ASSERT_TRUE(calcula());
    // "No" gives 0 and does not fall back to the 8 of the tariff; a weight above all the bounds
    // does the same after a "yes".
    EXPECT_DOUBLE_EQ(f.FreteColeta, 0);
    e.TotalPeso = 500;   // above every bracket
    sink.answerYes();
    ASSERT_TRUE(calcula());
    EXPECT_DOUBLE_EQ(f.FreteColeta, 0);
    // The weight table takes the place of the invoice's pickup routine, which is not called in any
    // of the three calculations.
    EXPECT_EQ(nota.chamadasDaTaxa, 0);
}

// Adds routes that share a relationship key. Such a group is priced route by route and the dearest
// is then computed once more, so that f holds its amounts; the reader's count of tariff reads
// shows how many calculations took place.
class GrupoDeRotasTest : public CalculaFreteTest {
protected:
    void rota(const char *codigo, double preco)
    {
        // SetUp already added route 00001, so a route is created only if it is not there yet; the
        // price row is added in either case.
        if (!leitor.rota(kTabela, QStringLiteral("001"), QLatin1String(codigo)))
            leitor.addRota(kTabela, QStringLiteral("001"), QLatin1String(codigo));
        precoFixo(preco, QLatin1String(codigo));
    }
    void relaciona(const char *chave, const char *codigo)
    {
        leitor.relacionamentos.append({kTabela, QStringLiteral("001"), QLatin1String(chave), QLatin1String(codigo)});
    }
    // The route follows the 20 characters of the table and the 3 of the validity.
    QString rotaUsada() const { return f.ChaveDaTarifa.mid(23, 5); }
};

TEST_F(GrupoDeRotasTest, DearestRouteOfTheGroupIsKeptAndComputedAgain)
{
    rota("00001", 100);
    rota("00002", 120);
    rota("00003", 120);
    relaciona("001", "00001");
    relaciona("001", "00002");
    relaciona("001", "00003");
    ASSERT_TRUE(calcula());
    // 00002 and 00003 both cost 120. Only a strictly higher total replaces the one kept, so the
    // earlier route stays.
    EXPECT_EQ(rotaUsada(), "00002");   // the first of equal totals
    EXPECT_DOUBLE_EQ(f.FreteTotal, 120);
    // Three routes compared and the winner read once more.
    EXPECT_EQ(leitor.leiturasDeTarifas, 4);
}

TEST_F(GrupoDeRotasTest, RouteOutsideAnyGroupAgainstTheOnlyRelatedRoute)
{
    rota("00001", 90);
    rota("00005", 80);
    relaciona("001", "00005");
    // The route asked for belongs to no group, but there is a single relationship, so it is
    // compared with that route: 90 against 80. That makes three reads, the two routes and the
    // winner again.
    ASSERT_TRUE(calcula());
    EXPECT_EQ(rotaUsada(), "00001");
    EXPECT_EQ(leitor.leiturasDeTarifas, 3);

    // With several relationships none holding the route, the route is priced alone.
    rota("00006", 500);
    // A second relationship removes the comparison. Route 00006 would win at 500 if it were still
    // considered, and the single read shows that nothing else was priced.
    relaciona("002", "00006");
    // The counter adds up over calls, so it is reset to count the next one alone.
    leitor.leiturasDeTarifas = 0;
    ASSERT_TRUE(calcula());
    EXPECT_EQ(rotaUsada(), "00001");
    EXPECT_DOUBLE_EQ(f.FreteTotal, 90);
    EXPECT_EQ(leitor.leiturasDeTarifas, 1);
}

TEST_F(GrupoDeRotasTest, EachRouteOfTheGroupStartsFromTheShipmentsWeight)
{
    // Route 2's cubage must not raise the weight route 3 is priced on.
    rota("00002", 0);
    rota("00003", 0);
    // Turns the fixed prices into prices per kilogram, 1 for route 00002 and 1.1 for 00003, so
    // that the weight used for each can be seen in its total.
    for (auto &x : leitor.tarifasDeFrete) {
        x.t.Operador = QStringLiteral("X");
        x.t.Valor = x.rota == QLatin1String("00002") ? 1 : 1.1;
    }
    for (auto &r : leitor.rotasDeFrete)
        r.Cubagem = r.Rota == QLatin1String("00002") ? 1000 : 0;
    relaciona("001", "00002");
    relaciona("001", "00003");
    e.Rota = QStringLiteral("00002");
    e.MetragemCubica = 1;    // 1000 kg on route 2, nothing on route 3
    e.TotalPeso = 100;
    // Route 00002 is priced on 1000 kg and gives 1000; route 00003 on the real 100 kg gives 110.
    // If the raised weight carried over, 00003 would come to 1100 and win.
    ASSERT_TRUE(calcula());
    EXPECT_EQ(rotaUsada(), "00002");
    EXPECT_DOUBLE_EQ(f.FreteTotal, 1000);
    EXPECT_DOUBLE_EQ(f.PesoCubado, 1000);
}

TEST_F(GrupoDeRotasTest, GroupWithARouteWithoutTariffsEndsTheCall)
{
    rota("00001", 100);
    leitor.addRota(kTabela, QStringLiteral("001"), QStringLiteral("00002"));
    relaciona("001", "00001");
    relaciona("001", "00002");
    // Route 00001 has a valid price, but one route that cannot be priced fails the whole group
    // instead of being skipped.
    EXPECT_FALSE(calcula());
    EXPECT_EQ(sink.texts(), QStringList{kSemRota});
}

TEST_F(GrupoDeRotasTest, GroupPricedAtZeroKeepsItsFirstRoute)
{
    rota("00001", 0);
    rota("00002", 0);
    relaciona("001", "00001");
    relaciona("001", "00002");
    // No total rises above 0, so the choice must not depend on finding a higher one: the first
    // route is kept and the call succeeds without a message.
    ASSERT_TRUE(calcula());
    EXPECT_EQ(rotaUsada(), "00001");
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(CalculaFreteTest, SharedResultIsResetByEachCall)
{
    precoFixo(100);
    // This overload takes reader, invoice and configuration from shared places instead of a
    // context, and its result is read through ResultadoDoFrete().
    setLeitorDoFrete(&leitor);
    setNotaEmLancamento(&nota);
    cv::shell::Config() = cfg;
    ASSERT_TRUE(CalculaFrete(e));
    EXPECT_DOUBLE_EQ(ResultadoDoFrete().FreteTotal, 100);
    e.UfAte = QStringLiteral("AM");   // no ICMS row
    EXPECT_FALSE(CalculaFrete(e));
    // The failed call must not leave the 100 of the call before in the shared result, where it
    // could be taken for the price of this shipment.
    EXPECT_DOUBLE_EQ(ResultadoDoFrete().FreteTotal, 0);
    // The shared pointers refer to members of this fixture, which are destroyed when the test
    // ends.
    setLeitorDoFrete(nullptr);
    setNotaEmLancamento(nullptr);
}

} // namespace
