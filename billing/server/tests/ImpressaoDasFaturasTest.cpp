// FaturaImpressa on SQLite or PostgreSQL: a waiting invoice changes once, anything else never.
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

class ImpressaoDasFaturas : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        auto c = f->connection();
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

    QVariant marca(const char *empresa, const char *serie, const char *fatura)
    {
        return f->broker(remote::identity::Faturamento)
            .appServer()
            .call(QStringLiteral("FaturaImpressa"), {QLatin1String(empresa), QLatin1String(serie), QLatin1String(fatura)});
    }
    QString situacao(const char *serie, const char *fatura)
    {
        return f->connection()
            ->scalar(QStringLiteral("Select SituacaoImpressao From CONTARECEBER where Empresa='01' and SerieDaFatura=:S and Fatura=:F"),
                     {Param{QStringLiteral("S"), QLatin1String(serie)}, Param{QStringLiteral("F"), QLatin1String(fatura)}})
            .toString()
            .trimmed();
    }

    test::BancoDoTeste banco{"cvimpfat_"};
    std::unique_ptr<test::ServerFixture> f;
};

TEST_F(ImpressaoDasFaturas, aWaitingInvoiceIsMarkedOnceAndNothingElseChanges)
{
    EXPECT_TRUE(marca("01", "F01", "00000701").toBool());
    EXPECT_EQ(situacao("F01", "00000701"), QStringLiteral("FATURA IMPRESSA"));
    EXPECT_EQ(situacao("F02", "00000701"), QStringLiteral("AGUARDANDO IMPRESSAO"));
    EXPECT_FALSE(marca("01", "F01", "00000701").toBool());   // a second call changes nothing

    EXPECT_FALSE(marca("01", "F01", "00000702").toBool());
    EXPECT_FALSE(marca("01", "F01", "00000703").toBool());
    EXPECT_EQ(situacao("F01", "00000703"), QStringLiteral("CANCELADA"));
    EXPECT_FALSE(marca("01", "F01", "00009999").toBool());
    EXPECT_FALSE(marca("02", "F01", "00000701").toBool());
}

} // namespace
