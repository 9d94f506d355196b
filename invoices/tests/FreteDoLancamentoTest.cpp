// The freight buttons' guards as one table (which steps, in which order, where a stop ends the
// click), their messages and the cutting of the route and tariff keys.
#include "invoices/FreteDoLancamento.h"

#include <gtest/gtest.h>

using namespace cv::invoices;
using P = PassoDaGuarda;

// The callback stands in for the real checks, so what is tested is only which steps executaGuardas
// asks for, in what order, and how it reacts to a refusal.
TEST(GuardasDoFrete, eachButtonRunsItsStepsInOrderAndStopsAtTheFirstThatStops)
{
    // passos is an ordered list, not a set: Calcular confirms first, while InformarFrete confirms
    // after TravaDoCte, so moving a step in the guards fails here even if no step is lost.
    struct Caso {
        BotaoDoFrete botao;
        QList<PassoDaGuarda> passos;
    } casos[] = {
        {BotaoDoFrete::Calcular,
         {P::Confirmar, P::TravaDaCotacao, P::CotacaoEmAberto, P::RestricaoDoRemetente, P::RestricaoDoDestinatario,
          P::RestricaoDoConsignatario, P::TravaDoCte}},
        {BotaoDoFrete::TabelaGeral, {P::Confirmar, P::TaxaDeColeta, P::TravaDaCotacao, P::CotacaoEmAberto, P::TravaDoCte}},
        {BotaoDoFrete::Rotas, {P::TravaDaCotacao, P::CotacaoEmAberto, P::TravaDoCte}},
        {BotaoDoFrete::InformarFrete,
         {P::TravaDaCotacao, P::CotacaoEmAberto, P::RestricaoDoRemetente, P::RestricaoDoDestinatario, P::TravaDoCte, P::Confirmar,
          P::TaxaDeColeta}},
        {BotaoDoFrete::Cotacao, {P::TravaDaCotacao}},
    };
    // First pass: every step answers true, so the whole list must be recorded and the result is
    // true.
    for (const Caso &c : casos) {
        QList<PassoDaGuarda> rodados;
        EXPECT_TRUE(executaGuardas(c.botao, [&](P p) {
            rodados.append(p);
            return true;
        }));
        EXPECT_EQ(rodados, c.passos) << int(c.botao);
        // every step that stops ends the click there: nothing after it runs
        for (qsizetype parada = 0; parada < c.passos.size(); ++parada) {
            // The list is shared by all the passes, so it is emptied before each one; otherwise
            // earlier steps would count as run again.
            rodados.clear();
            EXPECT_FALSE(executaGuardas(c.botao, [&](P p) {
                rodados.append(p);
                // Only the step at index parada refuses. This works because no button lists a step
                // twice; a repeated step would refuse at its first place.
                return p != c.passos[parada];
            }));
            // The refusing step itself counts as run. For Rotas with parada 1 the expected list is
            // TravaDaCotacao, CotacaoEmAberto, and TravaDoCte must be absent.
            EXPECT_EQ(rodados, c.passos.mid(0, parada + 1)) << int(c.botao) << " stop " << parada;
        }
    }
}

TEST(GuardasDoFrete, messagesAndHistoryTexts)
{
    EXPECT_EQ(mensagemDaTravaDaCotacao("01", "000000000042"),
              QString::fromUtf8("Este Frete já foi calculado pela cotação nº 01-000000000042\ne não pode ser alterado"));
    EXPECT_EQ(mensagemDeRestricao(ParteRestrita::Destinatario),
              QString::fromUtf8("Consta Restrição Financeria para o Destinatario desta Mercadoria!\nGentileza Remeter os dados "
                                "para o setor Financeiro. No momento \nnão será possível calcular este frete."));
    EXPECT_TRUE(mensagemDeRestricao(ParteRestrita::Consignatario).startsWith(QString::fromUtf8("Consta Restrição Financeria para o Consignatário")));
    EXPECT_EQ(historicoDeRestricao(ParteRestrita::Remetente),
              QString::fromUtf8("Impossível Calcular o Frete, motivo: Restrição Financeira para o Remetente"));
    // historicoDoFrete must recognise each text that historicoDeRestricao builds, so the two have
    // to change together.
    for (ParteRestrita p : {ParteRestrita::Remetente, ParteRestrita::Destinatario, ParteRestrita::Consignatario})
        EXPECT_TRUE(historicoDoFrete(historicoDeRestricao(p)));
    EXPECT_TRUE(historicoDoFrete(QString::fromUtf8("Frete Cotação")));
    EXPECT_FALSE(historicoDoFrete(QStringLiteral("Conhecimento Excluido")));
    EXPECT_FALSE(historicoDoFrete(QStringLiteral("Frete Informado ")));
}

TEST(GuardasDoFrete, registeredPartiesAndKeys)
{
    EXPECT_TRUE(parteRegistrada(" 123.456.789 "));
    // An empty, blank or ISENTO registration counts as none, with or without blanks around it.
    for (const char *i : {"", "   ", "ISENTO", " ISENTO "})
        EXPECT_FALSE(parteRegistrada(QString::fromLatin1(i))) << i;
    EXPECT_FALSE(parteRegistrada(QString()));

    // A route key has 28 characters: 20 of table, 3 of vigencia and 5 of route. "GERAL SP" is
    // padded from 8 to 20 so the digits start at the right column.
    const QString geral = QStringLiteral("GERAL SP").leftJustified(20) + QStringLiteral("00100007");
    const QString cliente = QStringLiteral("61.234.567/0001-17  00100002");
    const ChaveDaRota r = cortaChaveDaRota(geral + cliente + cliente);
    EXPECT_EQ(r.tabela, geral.left(20));
    EXPECT_EQ(r.vigencia, "001");
    EXPECT_EQ(r.rota, "00007");
    EXPECT_EQ(r.chaveDoDesconto, cliente);   // only the first copy of the payer's route
    // A key of just 28 characters leaves nothing after the first cut, so the discount key comes
    // back empty.
    EXPECT_TRUE(cortaChaveDaRota(cliente).chaveDoDesconto.isEmpty());

    // The tariff key is the 28-character route key plus 5 digits, 33 in all. The table keeps its
    // two trailing blanks.
    const ChaveDaTarifa t = cortaChaveDaTarifa(cliente + QStringLiteral("00003"));
    EXPECT_EQ(t.tabela, "61.234.567/0001-17  ");
    EXPECT_EQ(t.vigencia, "001");
    EXPECT_EQ(t.rota, "00002");
    EXPECT_EQ(t.tarifa, "00003");
}

TEST(GuardasDoFrete, cubicWeightIsCubageTimesFactorHalfToEven)
{
    EXPECT_DOUBLE_EQ(pesoCubadoDaCubagem(0.1234, 300), 37.02);
    EXPECT_DOUBLE_EQ(pesoCubadoDaCubagem(1.5, 0), 0);
    EXPECT_DOUBLE_EQ(pesoCubadoDaCubagem(0.0012345, 1), 0.001);   // 1.2345 thousandths: down
    EXPECT_DOUBLE_EQ(pesoCubadoDaCubagem(0.0025, 1), 0.002);      // a tie goes to the even one
}
