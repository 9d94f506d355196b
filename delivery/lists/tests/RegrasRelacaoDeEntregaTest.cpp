// The list's rules without a window: states, what each state allows at an installation, the RPA
// holder, the vehicle limit and typed numbers.
#include "delivery/Instalacao.h"
#include "delivery/lists/RegrasRelacaoDeEntrega.h"

#include <array>
#include <gtest/gtest.h>

using namespace cv::delivery;

TEST(RegrasRelacaoDeEntrega, situacoesLidasComoGravadas)
{
    EXPECT_EQ(situacaoDaRE(QStringLiteral(" AGUARDANDO IMPRESSAO   ")), SituacaoDaRE::AguardandoImpressao);
    EXPECT_EQ(situacaoDaRE(QStringLiteral("DOCUMENTO IMPRESSO")), SituacaoDaRE::DocumentoImpresso);
    EXPECT_EQ(situacaoDaRE(QStringLiteral("BAIXADA")), SituacaoDaRE::Baixada);
    EXPECT_EQ(situacaoDaRE(QStringLiteral("CANCELADA")), SituacaoDaRE::Cancelada);
    EXPECT_FALSE(situacaoDaRE(QStringLiteral("EM ENTREGA")).has_value());
    EXPECT_FALSE(situacaoDaRE(QString()).has_value());
}

TEST(RegrasRelacaoDeEntrega, oQueCadaSituacaoPermite)
{
    struct Caso {
        std::optional<SituacaoDaRE> situacao;
        bool aberta, excluiDeImpressa;
        // cabecalho, incluiItens, excluiConhecimento, excluiColeta, imprime, cancela
        std::array<bool, 6> esperado;
    };
    const Caso casos[] = {
        {SituacaoDaRE::AguardandoImpressao, false, false, {true, true, true, true, true, true}},
        {SituacaoDaRE::DocumentoImpresso, false, false, {false, false, false, false, false, false}},
        {SituacaoDaRE::DocumentoImpresso, true, false, {false, true, true, true, false, true}},
        {SituacaoDaRE::DocumentoImpresso, false, true, {false, false, true, false, false, false}},
        {SituacaoDaRE::Baixada, true, true, {false, false, false, false, false, false}},
        {SituacaoDaRE::Cancelada, true, true, {false, false, false, false, false, false}},
        {std::nullopt, true, true, {false, false, false, false, false, false}},
    };
    for (const Caso &c : casos) {
        const AlteracoesPermitidas a = alteracoesPermitidas(c.situacao, c.aberta, c.excluiDeImpressa);
        const std::array<bool, 6> visto{a.cabecalho, a.incluiItens, a.excluiConhecimento, a.excluiColeta, a.imprime, a.cancela};
        EXPECT_EQ(visto, c.esperado) << (c.situacao ? texto(*c.situacao).toStdString() : "sem situacao") << " aberta=" << c.aberta
                                     << " exclui=" << c.excluiDeImpressa;
    }
}

TEST(RegrasRelacaoDeEntrega, titularDoRPA)
{
    const struct {
        const char *titular, *esperado;
    } casos[] = {{" motorista ", "MOT"}, {"MOTORISTA", "MOT"}, {"Motorista", "MOT"}, {"PROPRIETARIO", "PROP"}, {"", "PROP"},
                 {"MOTORISTAS", "PROP"}};
    for (const auto &c : casos)
        EXPECT_EQ(titularRPA(QLatin1String(c.titular), QStringLiteral("MOT"), QStringLiteral("PROP")), QLatin1String(c.esperado))
            << c.titular;
}

TEST(RegrasRelacaoDeEntrega, limiteDeListasDoVeiculo)
{
    EXPECT_TRUE(limiteAtingido(0, 0));
    EXPECT_TRUE(limiteAtingido(2, 2));
    EXPECT_FALSE(limiteAtingido(1, 2));
    EXPECT_EQ(mensagemDoLimite(2), QString::fromUtf8("Este Veículo já possui o Limite de 2 Relações de Entrega\n"
                                                     "sem registro de Baixa, favor Baixar pelo menos uma antes de Continuar..."));
}

TEST(RegrasRelacaoDeEntrega, numeroDigitadoComZeros)
{
    EXPECT_EQ(numeroDaRE(QStringLiteral("123")), QStringLiteral("00000123"));
    EXPECT_EQ(numeroDaRE(QStringLiteral(" 45 ")), QStringLiteral("00000045"));
    EXPECT_EQ(numeroDaRE(QStringLiteral("00000045")), QStringLiteral("00000045"));
    EXPECT_FALSE(numeroDaRE(QStringLiteral("12A")).has_value());
    EXPECT_FALSE(numeroDaRE(QStringLiteral("-5")).has_value());
    EXPECT_FALSE(numeroDaRE(QString()).has_value());
}

TEST(RegrasRelacaoDeEntrega, instalacoesComparadasComoGravadas)
{
    using namespace cv::delivery::instalacao;
    EXPECT_TRUE(impressaAbertaNaTelaBase(QStringLiteral("FENDRAL")));
    EXPECT_FALSE(impressaAbertaNaTelaBase(QStringLiteral("FENDRAL ")));
    EXPECT_FALSE(impressaAbertaNaTelaBase(QStringLiteral("CABRUNEL")));
    EXPECT_TRUE(impressaAbertaNaTelaDoCliente(QStringLiteral("CABRUNEL")));
    EXPECT_TRUE(impressaAberta(QStringLiteral("FENDRAL")));
    EXPECT_TRUE(impressaAberta(QStringLiteral("CABRUNEL")));
    EXPECT_FALSE(impressaAberta(QStringLiteral("ZEMBA")));
    EXPECT_TRUE(excluiConhecimentoDeImpressa(QStringLiteral("ZEMBA")));
    EXPECT_FALSE(excluiConhecimentoDeImpressa(QStringLiteral("zemba")));
}
