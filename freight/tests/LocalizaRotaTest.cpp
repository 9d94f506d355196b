/*
 * Exercises LocalizaRota against in-memory tables, a scripted chooser and a fake bill. The fixture
 * describes one shipment from Campinas to Rio de Janeiro; each test adds routes, changes the input
 * where needed and calls localiza. The outcome shows in three places: the returned key, the
 * messages in the sink and the lists offered to the chooser. Success is a key built from table,
 * version and route, and failure or cancelling is an empty string. Several tests call localiza
 * repeatedly on the same state, so the order of their steps matters.
 */
#include "freight/Frete.h"
#include "freight/LocalizaRota.h"
#include "freight/tests/LeitorEmMemoria.h"
#include "freight/tests/NotaFalsa.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"

#include <gtest/gtest.h>

using namespace cv::freight;
using cv::freight::teste::LeitorEmMemoria;
using cv::freight::teste::NotaFalsa;

namespace {

const QString kPagador = QStringLiteral("11.111.111/0001-11");
const QString kRemetente = QStringLiteral("22.222.222/0001-22");
const QString kSemTabela = QStringLiteral("Cliente não tem Tabela Cadastrada");
// Differs from kSemRota only in the small t of "tabela". The texts are compared exactly, so that
// letter tells a table without access pairs from a search that matched no route.
const QString kSemPares = QStringLiteral("Não há tabela Cadastrada para esta Rota");
const QString kSemRota = QStringLiteral("Não há Tabela Cadastrada para esta Rota");

// The table is padded to 20 characters, then 3 for the version and 5 for the route make 28. An
// 18-character CNPJ thus gets two trailing blanks.
QString chave(const QString &tabela, const char *vigencia, const char *rota)
{
    return tabela.leftJustified(20) + QLatin1String(vigencia) + QLatin1String(rota);
}

struct EscolhaFalsa : EscolhaDeRota {
    // Index into the list that is offered; no value stands for the user cancelling, and that is
    // the default. A test that expects a choice must set it first.
    std::optional<qsizetype> resposta;
    // One entry per time the chooser was opened, so an empty list proves that the route was
    // settled without asking.
    QList<QList<RotaDeFrete>> mostradas;
    QString origem, destino;
    std::optional<qsizetype> escolhe(const QList<RotaDeFrete> &rotas, const QString &o, const QString &d) override
    {
        mostradas.append(rotas);
        origem = o;
        destino = d;
        return resposta;
    }
};

class LocalizaRotaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The shipment's payer is the table to search; the sender, kRemetente, is a different
        // customer so that the tests can tell whose table was used.
        e.Tabela = kPagador;
        e.FilialOrigem = QStringLiteral("01");
        e.FilialDestino = QStringLiteral("05");
        e.UfDe = QStringLiteral("SP");
        e.CidadeDe = QStringLiteral("CAMPINAS");
        e.UfAte = QStringLiteral("RJ");
        e.CidadeAte = QStringLiteral("RIO DE JANEIRO");
        e.RegiaoDaFilialDestino = QStringLiteral("NORTE");
        e.CnpjRemetente = kRemetente;
        e.CifFob = QStringLiteral("CIF");
        e.RegiaoDoCliente = QStringLiteral("R01");
        e.TextoOrigem = QStringLiteral("SP CAMPINAS");
        e.TextoDestino = QStringLiteral("RJ RIO DE JANEIRO");
        // The tests start with no table picked by hand and with a neutral trade name, so that no
        // installation rule applies until a test turns it on.
        e.TabelaEscolhida = QStringLiteral("NAO");
        cfg.NomeFantasia = QStringLiteral("TRANSPORTES TESTE");
    }
    // Builds the context anew on each call from pointers to the fixture's members, so changes a
    // test makes between calls take effect. The sink is not passed in, yet messages from
    // LocalizaRota end up there.
    QString localiza()
    {
        ContextoDaRota ctx;
        ctx.leitor = &leitor;
        ctx.escolha = &escolha;
        ctx.nota = &nota;
        ctx.config = &cfg;
        return LocalizaRota(e, ctx);
    }

    LeitorEmMemoria leitor;
    EscolhaFalsa escolha;
    NotaFalsa nota;
    cv::shell::TConfig cfg;
    EntradaDaRota e;
    cv::ui::RecordingMessageSink sink;
};

TEST_F(LocalizaRotaTest, EachAccessKindMatchesItsKey)
{
    // Each case is the only route in the table: a match returns its key at once, and a mismatch
    // must give kSemRota. Combined keys join their parts with a blank, as in "05 NORTE" for
    // destination branch 05 and region NORTE.
    struct Caso { const char *origem, *chaveOrigem, *destino, *chaveDestino; bool acha; };
    const QList<Caso> casos = {
        {"NAO ESPECIFICADO", "", "NAO ESPECIFICADO", "", true},
        {"FILIAL", "01", "FILIAL", "05", true},
        {"UF", "SP", "UF", "RJ", true},
        {"UF + CIDADE", "SP CAMPINAS", "UF + CIDADE", "RJ RIO DE JANEIRO", true},
        {"REGIOES", "R01", "REGIOES", "R01", true},
        {"FILIAL", "01", "FILIAL DESTINO + REGIAO", "05 NORTE", true},
        {"UF", "sp", "REGIAO", "NORTE  ", true},       // compared as the database compares
        {"NAO ESPECIFICADO", "", "UF", "RJ", true},
        {"UF", "MG", "UF", "RJ", false},
        {"FILIAL", "02", "NAO ESPECIFICADO", "", false},
        {"UF + CIDADE", "SP SANTOS", "UF", "RJ", false},
        {"INTERVALO DE CEP", "13000000 13999999", "UF", "RJ", false},   // not a search kind
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(QLatin1String(c.origem), QLatin1String(c.destino)).toStdString());
        // Removes the previous case's route; otherwise two matches would open the chooser, which
        // has no answer set, and the key would come back empty.
        leitor.rotasDeFrete.clear();
        sink.clear();
        leitor.addRota(kPagador, QStringLiteral("001"), QStringLiteral("00001"), QLatin1String(c.origem),
                       QLatin1String(c.chaveOrigem), QLatin1String(c.destino), QLatin1String(c.chaveDestino));
        const QString k = localiza();
        if (c.acha) {
            EXPECT_EQ(k, chave(kPagador, "001", "00001"));
            EXPECT_TRUE(sink.messages.isEmpty());
        } else {
            EXPECT_TRUE(k.isEmpty());
            EXPECT_EQ(sink.texts(), QStringList{kSemRota});
        }
    }
}

TEST_F(LocalizaRotaTest, OnlyTheRegistersVersionIsSearched)
{
    leitor.addRota(kPagador, QStringLiteral("002"), QStringLiteral("00001"), QStringLiteral("UF"), QStringLiteral("SP"),
                   QStringLiteral("UF"), QStringLiteral("RJ"));
    EXPECT_TRUE(localiza().isEmpty());
    // The message is kSemRota and not kSemPares because access pairs are collected across
    // versions: the UF/UF pair is known, but no route in the searched version fits it.
    EXPECT_EQ(sink.texts(), QStringList{kSemRota});
}

TEST_F(LocalizaRotaTest, PayerWithoutTableOrRoutes)
{
    EXPECT_TRUE(localiza().isEmpty());
    EXPECT_EQ(sink.texts(), QStringList{kSemTabela});

    // A table without routes has no access pairs.
    sink.clear();
    // Added to the list directly, since addRota would also create a route.
    leitor.tabelasDeFrete.append(kPagador);
    EXPECT_TRUE(localiza().isEmpty());
    EXPECT_EQ(sink.texts(), QStringList{kSemPares});
}

TEST_F(LocalizaRotaTest, FobWithoutPayerTableTakesTheSendersDirectedRoutes)
{
    // Both routes fit the shipment and differ only in being directed, so the result 00002 with no
    // chooser shows that the other one was filtered out.
    leitor.addRota(kRemetente, QStringLiteral("001"), QStringLiteral("00001"), QStringLiteral("UF"), QStringLiteral("SP"),
                   QStringLiteral("UF"), QStringLiteral("RJ"));   // PROPRIA: not for this shipment
    leitor.addRota(kRemetente, QStringLiteral("001"), QStringLiteral("00002"), QStringLiteral("UF"), QStringLiteral("SP"),
                   QStringLiteral("UF"), QStringLiteral("RJ"))
        .PropriaOuFobDirigido = QStringLiteral("DIRIGIDO");
    e.CifFob = QStringLiteral("FOB");
    EXPECT_EQ(localiza(), chave(kRemetente, "001", "00002"));
    EXPECT_TRUE(escolha.mostradas.isEmpty());

    // Leaves only the PROPRIA route, which a FOB search in the sender's table must not accept.
    leitor.rotasDeFrete.removeLast();
    EXPECT_TRUE(localiza().isEmpty());
    EXPECT_EQ(sink.texts(), QStringList{kSemRota});

    // CIF never looks at the sender.
    sink.clear();
    e.CifFob = QStringLiteral("CIF");
    EXPECT_TRUE(localiza().isEmpty());
    EXPECT_EQ(sink.texts(), QStringList{kSemTabela});
}

TEST_F(LocalizaRotaTest, SeveralRoutesGoToTheChooser)
{
    leitor.addRota(kPagador, QStringLiteral("001"), QStringLiteral("00001"), QStringLiteral("UF"), QStringLiteral("SP"),
                   QStringLiteral("UF"), QStringLiteral("RJ"));
    leitor.addRota(kPagador, QStringLiteral("001"), QStringLiteral("00002"), QStringLiteral("UF + CIDADE"),
                   QStringLiteral("SP CAMPINAS"), QStringLiteral("UF"), QStringLiteral("RJ"));
    leitor.addRota(kPagador, QStringLiteral("001"), QStringLiteral("00003"), QStringLiteral("UF"), QStringLiteral("MG"),
                   QStringLiteral("UF"), QStringLiteral("RJ"));
    // The offer holds 00001 and 00002, since 00003 starts in MG, so index 1 selects 00002.
    escolha.resposta = 1;
    EXPECT_EQ(localiza(), chave(kPagador, "001", "00002"));
    ASSERT_EQ(escolha.mostradas.size(), 1);
    EXPECT_EQ(escolha.mostradas.first().size(), 2);
    EXPECT_EQ(escolha.origem, "SP CAMPINAS");

    escolha.resposta.reset();   // the user left the chooser
    EXPECT_TRUE(localiza().isEmpty());
    // Cancelling gives an empty key like a failure does, but without a message.
    EXPECT_TRUE(sink.messages.isEmpty());
}

// Adds a two-step search: the payer's route does not price the shipment itself but names a general
// table, and the route is then looked up there.
class TabelaGeralTest : public LocalizaRotaTest {
protected:
    void SetUp() override
    {
        // The base SetUp must run first, because it fills the shipment that these routes are meant
        // to match.
        LocalizaRotaTest::SetUp();
        // The key of a TABELA GERAL route is the name of the next table. Its trailing blanks check
        // that the name is still recognised.
        leitor.addRota(kPagador, QStringLiteral("001"), QStringLiteral("00004"), QStringLiteral("TABELA GERAL"),
                       QStringLiteral("GERAL SP  "), QStringLiteral("UF"), QStringLiteral("RJ"));
        // Kept as the last route, because the tests below change it through rotasDeFrete.last().
        leitor.addRota(geral, QStringLiteral("001"), QStringLiteral("00007"), QStringLiteral("UF"), QStringLiteral("SP"),
                       QStringLiteral("UF"), QStringLiteral("RJ"));
    }
    const QString geral = QStringLiteral("GERAL SP");
};

TEST_F(TabelaGeralTest, GeneralTableRouteCarriesThePayerRouteAsDiscountKey)
{
    const QString rotaDoPagador = chave(kPagador, "001", "00004");
    QString k = localiza();
    // The general route comes first and the payer's route follows: 28 + 28 = 56 characters.
    EXPECT_EQ(k, chave(geral, "001", "00007") + rotaDoPagador);
    EXPECT_EQ(k.size(), 56);

    // A discount row for the payer's route, even one with default values, adds that route's key a
    // third time: 3 x 28 = 84.
    leitor.descontos.append({kPagador, QStringLiteral("001"), QStringLiteral("00004"), {}});
    k = localiza();
    EXPECT_EQ(k, chave(geral, "001", "00007") + rotaDoPagador + rotaDoPagador);
    EXPECT_EQ(k.size(), 84);
}

TEST_F(TabelaGeralTest, GeneralTableWithoutAMatchingRoute)
{
    // Changes the general table's route only; the payer's route still leads there, so the search
    // fails in the second step.
    leitor.rotasDeFrete.last().ChaveOrigem = QStringLiteral("MG");
    EXPECT_TRUE(localiza().isEmpty());
    EXPECT_EQ(sink.texts(), QStringList{kSemRota});
}

TEST_F(TabelaGeralTest, GeneralTableLeadingBackStopsWithAMessage)
{
    // The general table's route points back to a general table already searched.
    for (const QString &volta : {geral, kPagador}) {
        SCOPED_TRACE(volta.toStdString());
        sink.clear();
        RotaDeFrete &r = leitor.rotasDeFrete.last();
        r.AcessarOrigem = QStringLiteral("TABELA GERAL");
        r.ChaveOrigem = volta;
        EXPECT_TRUE(localiza().isEmpty());
        ASSERT_EQ(sink.messages.size(), 1);
        EXPECT_TRUE(sink.texts().first().contains(volta));
    }
}

// The steps build on one another, since names, flags and routes set earlier stay in force until
// changed.
TEST_F(LocalizaRotaTest, InstallationRules)
{
    // One firm: FOB shipments try the sender's directed table first, even when the payer has one.
    leitor.addRota(kPagador, QStringLiteral("001"), QStringLiteral("00001"), QStringLiteral("UF"), QStringLiteral("SP"),
                   QStringLiteral("UF"), QStringLiteral("RJ"));
    leitor.addRota(kRemetente, QStringLiteral("001"), QStringLiteral("00001"), QStringLiteral("UF"), QStringLiteral("SP"),
                   QStringLiteral("UF"), QStringLiteral("RJ"))
        .PropriaOuFobDirigido = QStringLiteral("DIRIGIDO");
    e.CifFob = QStringLiteral("FOB");
    EXPECT_EQ(localiza(), chave(kPagador, "001", "00001"));
    cfg.NomeFantasia = QStringLiteral("CABRUNEL");
    EXPECT_EQ(localiza(), chave(kRemetente, "001", "00001"));
    // A table picked by hand outranks the sender's directed table, although the trade name and FOB
    // are unchanged.
    e.TabelaEscolhida = QStringLiteral("SIM");
    EXPECT_EQ(localiza(), chave(kPagador, "001", "00001"));

    // ...and may list every route of every version.
    leitor.addRota(kPagador, QStringLiteral("002"), QStringLiteral("00001"), QStringLiteral("UF"), QStringLiteral("MG"),
                   QStringLiteral("UF"), QStringLiteral("BA"));
    e.MostrarTodasAsRotas = true;
    // The new route runs from MG to BA and would not fit the shipment, yet it is offered. The list
    // is sorted by version, so index 1 is version 002.
    escolha.resposta = 1;
    EXPECT_EQ(localiza(), chave(kPagador, "002", "00001"));
    // One entry in total: the earlier calls in this test found a single route each and did not
    // open the chooser.
    ASSERT_EQ(escolha.mostradas.size(), 1);
    EXPECT_EQ(escolha.mostradas.first().size(), 2);

    // Another firm restricts the routes to the bill's product.
    cfg.NomeFantasia = QStringLiteral("ZANQUESA");
    e.MostrarTodasAsRotas = false;
    e.CifFob = QStringLiteral("CIF");
    // The first row is the payer's version 001 route, because rows keep the order in which they
    // were added.
    leitor.rotasDeFrete.first().CodigoDoProduto = QStringLiteral("00010");
    nota.produto = QStringLiteral("00020");
    EXPECT_TRUE(localiza().isEmpty());
    nota.produto = QStringLiteral("00010");
    EXPECT_EQ(localiza(), chave(kPagador, "001", "00001"));
}

} // namespace
