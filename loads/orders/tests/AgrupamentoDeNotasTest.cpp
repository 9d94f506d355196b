// The grouping of ticked entry invoices into one bill and the calculation that follows it, with
// the database answers and the freight engine given by the test: the refusals with their
// messages, CIF and FOB, and the arguments GerarConhecimento receives.
#include "freight/Frete.h"
#include "freight/LocalizaRota.h"
#include "loads/orders/GerarConhecimento.h"
#include "platform/data/DataPacket.h"
#include "shell/Config.h"

#include <gtest/gtest.h>

using namespace cv;
using loads::orders::NotaParaAgrupar;

namespace {

// Each invoice weighs 100 kg and is worth 500, so two ticked ones sum to the 200 kg expected
// below. The number is the last eight characters of the control: "000000008803" gives "00008803".
NotaParaAgrupar notaAgr(const char *controle, const char *destinatario, double cubagem, bool ticada = true)
{
    NotaParaAgrupar n;
    n.filialLancamento = QStringLiteral("01");
    n.controle = QLatin1String(controle);
    n.notaFiscal = QLatin1String(controle).right(8);
    n.serie = QStringLiteral("1");
    // The trailing blank stays in the sender's CNPJ, which is why the check on the sender's table
    // trims before comparing.
    n.cnpjRemetente = QStringLiteral("61.234.567/0001-17 ");
    n.cnpjDestinatario = QLatin1String(destinatario);
    n.remUF = n.desUF = QStringLiteral("SP");
    n.remClassFiscal = QStringLiteral("CONTRIB");
    n.volumes = 2;
    n.pesoBruto = 100;
    n.cubagem = cubagem;
    n.totalDaNota = 500;
    n.selecionado = ticada;
    return n;
}

TEST(AgrupamentoDeNotas, asRecusasDoAgrupamento)
{
    // Both recipients share the same CNPJ root and differ from the slash on, so the refusal shows
    // that an equal root is not enough to group.
    const char *loja = "73.444.555/0001-04", *outraLoja = "73.444.555/0002-87";
    struct Caso {
        const char *nome;
        QList<NotaParaAgrupar> lista;
        const char *recusa;
        int notas;
    };
    // In the second case the unticked invoice has cubage 1 and the first ticked one has 0, so
    // "first" means the first ticked, not the first listed.
    const Caso casos[] = {
        {"nada ticado", {notaAgr("1", loja, 1, false), notaAgr("2", loja, 1, false)}, "Registro correspondente nao encontrado", 0},
        {"primeira sem cubagem", {notaAgr("1", loja, 1, false), notaAgr("2", loja, 0)}, "Cubagem nao foi lançada", 0},
        {"dois destinatários", {notaAgr("1", loja, 1), notaAgr("2", outraLoja, 1)}, "Estas notas nao podem ser agrupadas", 0},
        // later invoices are not asked for their cubage, and the unticked ones stay out
        {"segunda sem cubagem", {notaAgr("1", loja, 0.5), notaAgr("2", loja, 0), notaAgr("3", outraLoja, 1, false)}, "", 2},
    };
    for (const Caso &c : casos) {
        const loads::orders::Agrupamento g = loads::orders::agrupaNotas(c.lista);
        EXPECT_EQ(g.recusa, QString::fromUtf8(c.recusa)) << c.nome;
        // These sums fit the one accepted case: 100 + 100 kg and 0.5 + 0 of cubage. Another
        // accepted case with other figures needs its own expected values.
        if (g.recusa.isEmpty()) {
            EXPECT_EQ(g.notas.size(), c.notas) << c.nome;
            EXPECT_DOUBLE_EQ(g.pesoBruto, 200) << c.nome;
            EXPECT_DOUBLE_EQ(g.cubagem, 0.5) << c.nome;
        }
    }
}

// Blanks around the value are ignored and whatever is not "2" counts as CIF, an empty or unknown
// value included.
TEST(AgrupamentoDeNotas, soODoisEhFob)
{
    for (const auto &[valor, fob] : {std::pair{"1", false}, std::pair{"", false}, std::pair{" ", false}, std::pair{"X", false},
                                     std::pair{"2", true}, std::pair{" 2 ", true}})
        EXPECT_EQ(loads::orders::freteFob(QLatin1String(valor)), fob) << valor;
}

// The lambdas stand in for the database, the route search and the freight engine. They read the
// two flags at the moment of the call, so a test can change a flag between two calculations.
class CalculoDeConhecimento : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Config() is shared by the whole process; TearDown puts a blank one back so that these
        // values do not reach other tests.
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().Cidade = QStringLiteral("SAO PAULO");
        shell::Config().Uf = QStringLiteral("SP");
        // Queries are recognised by a fragment of their SQL, and all but the CIDADE one are
        // matched with case. A reworded query falls through to the empty answer at the end.
        fontes.valor = [this](const QString &sql, const QList<std::pair<QString, QString>> &p) -> QString {
            if (sql.contains(QStringLiteral("FROM CIDADE"), Qt::CaseInsensitive))
                return p.value(0).second == u"CAMPINAS" ? QStringLiteral("3509502") : QStringLiteral("3550308");
            if (sql.contains(QStringLiteral("Select Cidade From CLIENTE")))
                return QStringLiteral("CAMPINAS");
            if (sql.contains(QStringLiteral("Select Uf From CLIENTE")))
                return QStringLiteral("SP");
            if (sql.contains(QStringLiteral("Select Cep From CLIENTE")))
                return QStringLiteral("13015-001");
            if (sql.contains(QStringLiteral("DIRIGIDO")))
                return dirigido ? QStringLiteral("DIRIGIDO") : QString();
            return {};
        };
        // The answer is cut by position: the table padded to 20 characters, then "001" and the
        // route "00002", which returns as argument 42.
        fontes.localizaRota = [this](const freight::EntradaDaRota &r) {
            tabelaDaRota = r.Tabela;
            return semRota ? QString() : QStringLiteral("%1").arg(r.Tabela, -20) + QStringLiteral("00100002");
        };
        // The key ends in the tariff "00002", expected as argument 43.
        fontes.calculaFrete = [this](const freight::EntradaDoFrete &e, freight::TFrete &f) {
            pesoDoFrete = e.TotalPeso;
            f = freight::TFrete{};
            f.FretePeso = 84;
            f.FreteTotal = 120;
            f.ChaveDaTarifa = e.Tabela + e.Vigencia + e.Rota + QStringLiteral("00002");
            return true;
        };
    }
    void TearDown() override { shell::Config() = shell::TConfig{}; }
    loads::orders::FontesDoCalculo fontes;
    bool dirigido = false, semRota = false;
    QString tabelaDaRota;
    double pesoDoFrete = 0;
};

TEST_F(CalculoDeConhecimento, osArgumentosDoGrupo)
{
    const auto c = loads::orders::calculaConhecimento({notaAgr("000000008803", "73.444.555/0001-04", 1.0),
                                                       notaAgr("000000008804", "73.444.555/0001-04", 0.4)},
                                                      fontes);
    ASSERT_TRUE(c.recusa.isEmpty()) << c.recusa.toStdString();
    // An assertion, because the indexed reads below would run past a shorter list.
    ASSERT_EQ(c.argumentos.size(), 56);
    EXPECT_EQ(c.argumentos[1].toString(), QStringLiteral("000000008803"));
    EXPECT_EQ(c.argumentos[9].toString(), QStringLiteral("CIF"));
    EXPECT_DOUBLE_EQ(c.argumentos[12].toDouble(), 200);
    // 1.0 + 0.4 is a floating sum, hence the tolerance.
    EXPECT_NEAR(c.argumentos[14].toDouble(), 1.4, 1e-9);
    EXPECT_DOUBLE_EQ(c.argumentos[16].toDouble(), 84);
    EXPECT_DOUBLE_EQ(c.argumentos[36].toDouble(), 120);
    EXPECT_EQ(c.argumentos[37].toString(), QStringLiteral("5"));
    EXPECT_EQ(c.argumentos[42].toString(), QStringLiteral("00002"));
    EXPECT_EQ(c.argumentos[43].toString(), QStringLiteral("00002"));
    // The origin code comes from the configured city, São Paulo; the destination code from the
    // recipient's registered city, Campinas.
    EXPECT_EQ(c.argumentos[47].toString(), QStringLiteral("3550308"));
    EXPECT_EQ(c.argumentos[48].toString(), QStringLiteral("3509502"));
    const auto grupo = c.argumentos[55].value<data::DataPacket>();
    ASSERT_EQ(grupo.rows.size(), 2);
    EXPECT_EQ(grupo.rows[1].value(grupo.indexOf(QStringLiteral("Controle"))).toString(), QStringLiteral("000000008804"));
    // The engine got the weight of the whole group, not that of one invoice.
    EXPECT_DOUBLE_EQ(pesoDoFrete, 200);
}

TEST_F(CalculoDeConhecimento, fobDirigidoETabelaDoPagador)
{
    NotaParaAgrupar n = notaAgr("000000008803", "73.444.555/0001-04", 1.0);
    n.freteCifFob = QStringLiteral("2");
    // Under FOB the recipient pays, so its fiscal class must be filled; the CIF test above leaves
    // it empty and passes on the sender's.
    n.desClassFiscal = QStringLiteral("NAO CONTRIB");
    // value() yields an empty QVariant when a refused calculation has no arguments, so the check
    // fails instead of reading out of range.
    auto c = loads::orders::calculaConhecimento({n}, fontes);
    EXPECT_EQ(c.argumentos.value(9).toString(), QStringLiteral("FOB"));
    EXPECT_EQ(c.argumentos.value(8).toString(), QStringLiteral("73.444.555/0001-04"));
    EXPECT_EQ(tabelaDaRota, QStringLiteral("73.444.555/0001-04"));
    dirigido = true;
    c = loads::orders::calculaConhecimento({n}, fontes);
    EXPECT_EQ(tabelaDaRota.trimmed(), QStringLiteral("61.234.567/0001-17"));
    EXPECT_EQ(c.argumentos.value(8).toString(), QStringLiteral("73.444.555/0001-04"));   // the payer stays the recipient

    n.desClassFiscal.clear();
    EXPECT_EQ(loads::orders::calculaConhecimento({n}, fontes).recusa,
              QString::fromUtf8("Classificação fiscal não definida, cálculo não será processado."));
    // A CIF invoice, so the fiscal class is settled and the missing route is what refuses it.
    semRota = true;
    EXPECT_EQ(loads::orders::calculaConhecimento({notaAgr("000000008803", "73.444.555/0001-04", 1.0)}, fontes).recusa,
              QString::fromUtf8("Rota não definida, cálculo não será processado."));
}

} // namespace
