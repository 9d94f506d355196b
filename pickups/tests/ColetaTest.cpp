#include "pickups/Coleta.h"

#include <gtest/gtest.h>

using namespace cv::pickups;
using S = SituacaoDaColeta;

TEST(Coleta, stateTextsRoundTripAndUnknownTextsGiveNothing)
{
    for (S s : {S::AguardandoColetar, S::ColetaEfetuada, S::Cancelada, S::Baixada, S::DocumentoImpresso})
        EXPECT_EQ(situacaoDaColeta(texto(s) + "  "), s) << texto(s).toStdString();
    EXPECT_EQ(texto(S::AguardandoColetar), "AGUARDANDO COLETAR");
    EXPECT_EQ(texto(SituacaoImpressao::ImpressaoEfetuada), "IMPRESSAO EFETUADA");
    EXPECT_EQ(situacaoImpressao("AGUARDANDO IMPRESSAO"), SituacaoImpressao::AguardandoImpressao);
    EXPECT_FALSE(situacaoDaColeta(""));
    EXPECT_FALSE(situacaoDaColeta("cancelada"));
    EXPECT_FALSE(situacaoImpressao("IMPRESSA"));
}

TEST(Coleta, transitions)
{
    struct Caso { S s; bool baixar, estornar; };
    for (const Caso &c : {Caso{S::AguardandoColetar, true, false}, Caso{S::ColetaEfetuada, false, true},
                          Caso{S::Cancelada, false, true}, Caso{S::Baixada, false, true},
                          Caso{S::DocumentoImpresso, false, false}}) {
        EXPECT_EQ(podeBaixar(c.s), c.baixar) << texto(c.s).toStdString();
        EXPECT_EQ(podeEstornar(c.s), c.estornar) << texto(c.s).toStdString();
    }
}

TEST(Coleta, cancellationChecksInTheScreensOrder)
{
    struct Caso { S s; bool cte; const char *relacao; const char *motivo; };
    const Caso casos[] = {
        {S::AguardandoColetar, false, "", ""},
        {S::ColetaEfetuada, false, "", ""},
        {S::DocumentoImpresso, false, "", ""},
        {S::Cancelada, true, "01-00000007", "Impossível Cancelar...Coleta já foi utilizada por um CT-e!"},
        {S::Cancelada, false, "01-00000007", "Coleta já Cancelada"},
        {S::Baixada, false, "01-00000007", "Esta coleta já foi efetuado a baixa, não pode ser cancelada"},
        {S::AguardandoColetar, false, "01-00000007", "Esta coleta não pode ser Cancelada, pois esta na Relação de Entrega nº 01-00000007"},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(motivoParaNaoCancelar(c.s, c.cte, QString::fromUtf8(c.relacao)), QString::fromUtf8(c.motivo));
        EXPECT_EQ(podeCancelar(c.s, c.cte, QString::fromUtf8(c.relacao)), QByteArray(c.motivo).isEmpty());
    }
}

TEST(Coleta, automaticWriteOffNamesTheTrimmedLogin)
{
    EXPECT_EQ(historico::baixaAutomatica(" ANA  "),
              QString::fromUtf8("BAIXA AUTOMATICA REALIZADA PELO SISTEMA - OBS -> USUÁRIO DO OPERACIONAL ANA"));
}

TEST(Coleta, cubicMetresToTheThousandthHalvesToEven)
{
    struct Caso { double l, a, c; int q; double m3; };
    const Caso casos[] = {
        {0.5, 0.4, 0.3, 2, 0.12},
        {0.5, 0.5, 0.01, 1, 0.002},    // 0.0025: the half goes to the even thousandth
        {0.5, 0.5, 0.03, 1, 0.008},    // 0.0075: up to the even one
        {1.0, 1.0, 1.0, 0, 0.0},
        {1.2345, 1.0, 1.0, 1, 1.234},  // 1.2345 halves to even
    };
    for (const Caso &c : casos)
        EXPECT_DOUBLE_EQ(metragemCubica(c.l, c.a, c.c, c.q), c.m3) << c.l << "x" << c.a << "x" << c.c << "x" << c.q;
}

TEST(Coleta, zeroDateOfOlderRowsReadsAsNoDate)
{
    const QDateTime dia(QDate(2026, 12, 17), QTime(0, 0));
    struct Caso { QVariant armazenada; QDateTime lida; };
    const Caso casos[] = {
        {QVariant(), QDateTime()},
        {QVariant(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), QDateTime()},
        {QVariant(QDate(1899, 12, 30)), QDateTime()},
        {QVariant(dia), dia},
        {QVariant(QDateTime(QDate(1899, 12, 31), QTime(0, 0))), QDateTime(QDate(1899, 12, 31), QTime(0, 0))},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(dataDaColeta(c.armazenada), c.lida) << c.armazenada.toString().toStdString();
}
