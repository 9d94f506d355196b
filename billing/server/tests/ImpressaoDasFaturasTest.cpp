// FaturaImpressa on SQLite or PostgreSQL: a waiting invoice changes once, anything else never;
// the print screens' and layouts' statements run on both engines.
#include "billing/ConsultasDaImpressaoDeFaturas.h"
#include "billing/layouts/ConsultasDosLayouts.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;
using data::Param;

namespace {

// The server is rebuilt over its own database for each test, so a mark made in one test cannot
// reach the next. The rows cover the three print states in series F01, plus a twin of 00000701 in
// F02.
class ImpressaoDasFaturas : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        auto c = f->connection();
        // Only 00000701 may change. The other two stand for an invoice already printed and one
        // cancelled, which must both answer false.
        struct Linha { const char *fatura, *situacao; } linhas[] = {
            {"00000701", "AGUARDANDO IMPRESSAO"}, {"00000702", "FATURA IMPRESSA"}, {"00000703", "CANCELADA"}};
        for (const Linha &l : linhas)
            c->exec(QStringLiteral("Insert Into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, ValorDaFatura, SituacaoDaFatura, "
                                   "SituacaoImpressao) Values ('01', :F, 'F01', '11.222.333/0001-44', 10, 'ATIVA', :S)"),
                    {Param{QStringLiteral("F"), QLatin1String(l.fatura)}, Param{QStringLiteral("S"), QLatin1String(l.situacao)}});
        // the same number in another series stays waiting
        c->exec(QStringLiteral("Insert Into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, ValorDaFatura, SituacaoDaFatura, "
                               "SituacaoImpressao) Values ('01', '00000701', 'F02', '11.222.333/0001-44', 10, 'ATIVA', 'AGUARDANDO IMPRESSAO')"));
    }
    void TearDown() override { f.reset(); }

    // Calls the server method by name, as a client does. The arguments are positional, with the
    // series before the number, while the insert above lists the number first; swapping them would
    // just find no invoice.
    QVariant marca(const char *empresa, const char *serie, const char *fatura)
    {
        return f->broker(remote::identity::Faturamento)
            .appServer()
            .call(QStringLiteral("FaturaImpressa"), {QString::fromLatin1(empresa), QString::fromLatin1(serie), QString::fromLatin1(fatura)});
    }
    // Reads the state straight from the table instead of trusting the call's answer. Trimming
    // keeps column padding from spoiling the comparison.
    QString situacao(const char *serie, const char *fatura)
    {
        return f->connection()
            ->scalar(QStringLiteral("Select SituacaoImpressao From CONTARECEBER where Empresa='01' and SerieDaFatura=:S and Fatura=:F"),
                     {Param{QStringLiteral("S"), QLatin1String(serie)}, Param{QStringLiteral("F"), QLatin1String(fatura)}})
            .toString()
            .trimmed();
    }

    // Declared before f, so it is destroyed after the server that was built from its options.
    test::BancoDoTeste banco{"cvimpfat_"};
    std::unique_ptr<test::ServerFixture> f;
};

TEST_F(ImpressaoDasFaturas, aWaitingInvoiceIsMarkedOnceAndNothingElseChanges)
{
    EXPECT_TRUE(marca("01", "F01", "00000701").toBool());
    EXPECT_EQ(situacao("F01", "00000701"), QStringLiteral("FATURA IMPRESSA"));
    // The F02 twin has the same company and number, so this fails if the update leaves the series
    // out of its condition.
    EXPECT_EQ(situacao("F02", "00000701"), QStringLiteral("AGUARDANDO IMPRESSAO"));
    EXPECT_FALSE(marca("01", "F01", "00000701").toBool());   // a second call changes nothing

    EXPECT_FALSE(marca("01", "F01", "00000702").toBool());
    EXPECT_FALSE(marca("01", "F01", "00000703").toBool());
    // A false answer alone would not prove that the row was left as it was, so the cancelled one
    // is read back.
    EXPECT_EQ(situacao("F01", "00000703"), QStringLiteral("CANCELADA"));
    // An unknown number and another company answer false too. They must not throw: an exception
    // here would fail the test.
    EXPECT_FALSE(marca("01", "F01", "00009999").toBool());
    EXPECT_FALSE(marca("02", "F01", "00000701").toBool());
}

// Stands outside the fixture because its SetUp builds the server at once, while this test must put
// another user in the options first.
TEST(ImpressaoDasFaturasDireito, aUserWithoutThePrintScreensIsRefused)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvimpfatd_"};
    banco.opcoes.user = appserver::UserIdentity{QStringLiteral("SEMTELAS"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(banco.opcoes);
    f.connection()->exec(QStringLiteral("Insert Into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, ValorDaFatura, SituacaoDaFatura, "
                                        "SituacaoImpressao) Values ('01', '00000701', 'F01', '11.222.333/0001-44', 10, 'ATIVA', "
                                        "'AGUARDANDO IMPRESSAO')"));
    // A missing right shows as an exception, unlike an invoice that cannot be marked, which
    // answers false. The row is then read to show that the refusal came before the write.
    EXPECT_ANY_THROW(f.broker(remote::identity::Faturamento)
                         .appServer()
                         .call(QStringLiteral("FaturaImpressa"), {QStringLiteral("01"), QStringLiteral("F01"), QStringLiteral("00000701")}));
    EXPECT_EQ(f.connection()->scalar(QStringLiteral("Select SituacaoImpressao From CONTARECEBER where Fatura='00000701'")).toString().trimmed(),
              QStringLiteral("AGUARDANDO IMPRESSAO"));
}

TEST_F(ImpressaoDasFaturas, everyStatementOfThePrintScreensRuns)
{
    namespace cs = billing::consultas::impressaoDeFaturas;
    const auto P = [](const char *n, const char *v) { return Param{QLatin1String(n), QLatin1String(v)}; };
    // P0 is the company, P1 the series, P2 and P3 the two ends of the number range, and P4 the
    // cancelled state. Duplicatas below takes P2 to P4 alone, keeping the same names.
    const data::Params faixa{P("P0", "01"), P("P1", "F01"), P("P2", "00000701"), P("P3", "00000703"), P("P4", "CANCELADA")};
    struct Consulta {
        const char *nome, *sql;
        data::Params params;
        int linhas;   // -1: any
    };
    // Each entry pairs a statement with values for its own parameter names. A row count is given
    // where the data settles it: 0 for the batch time and for the made-up Cnpj, 1 for company 01.
    const QList<Consulta> consultas{
        {"NaoImpressos", cs::NaoImpressos, {P("Empresa", "01"), P("SituacaoImpressao", "AGUARDANDO IMPRESSAO"), P("Cancelada", "CANCELADA")}, -1},
        {"FaturasPorNumero", cs::FaturasPorNumero, faixa, -1},
        {"FaturasPorLote", cs::FaturasPorLote, {P("P0", "2026/12/01 10:00:00"), P("P1", "CANCELADA")}, 0},
        {"FormularioDaFilial", cs::FormularioDaFilial, {P("Filial", "01")}, -1},
        {"Contas", cs::Contas, {}, -1},
        {"Duplicatas", cs::Duplicatas, {P("P2", "00000701"), P("P3", "00000703"), P("P4", "CANCELADA")}, -1},
        {"EtiquetasPorNumero", cs::EtiquetasPorNumero, {P("P0", "01"), P("P1", "F01"), P("P2", "00000701"), P("P3", "00000703")}, -1},
        {"EtiquetasPorLote", cs::EtiquetasPorLote, {P("P0", "2026/12/01 10:00:00")}, 0},
        {"Lotes", cs::Lotes, {}, -1},
        {"EnderecoDeCobranca", cs::EnderecoDeCobranca, {P("P0", "11.222.333/0001-44")}, -1},
        {"FormulariosDeEtiquetasParaFaturas", cs::FormulariosDeEtiquetasParaFaturas, {}, -1},
        {"FormulariosDeEtiquetasDaEmpresa", cs::FormulariosDeEtiquetasDaEmpresa, {}, -1},
        {"Filiais", cs::Filiais, {}, -1},
        {"EmpresaDaFatura", billing::consultas::layouts::EmpresaDaFatura, {P("Empresa", "01")}, 1},
        {"FilialDaEmpresa", billing::consultas::layouts::FilialDaEmpresa, {P("Cnpj", "x")}, 0},
    };
    auto c = f->connection();
    for (const Consulta &q : consultas) {
        SCOPED_TRACE(q.nome);
        data::DataPacket p;
        // A statement that throws ends the whole test here, so the later ones are not tried; the
        // trace above names the one that failed.
        ASSERT_NO_THROW(p = c->query(QString::fromUtf8(q.sql), q.params));
        if (q.linhas >= 0)
            EXPECT_EQ(p.rows.size(), q.linhas);
    }
}

} // namespace
