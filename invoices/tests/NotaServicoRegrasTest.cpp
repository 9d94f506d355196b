// The service invoices' rules without a window: ISS, instalments, checks, query arguments and
// observation line numbers.
#include "invoices/NotaServicoRegras.h"

#include <gtest/gtest.h>

using namespace cv::invoices::notaservico;

namespace {

TEST(NotaServicoRegras, theIssIsTwoPercentToTheEvenCent)
{
    // Of these cases, only 0.25 tells the rounding rules apart: half-up would give 0.01, while
    // 0.75 gives 0.02 either way.
    struct Caso { double total, iss; };
    // 1234.56 -> 24.6912; 0.25 -> 0.005 (half, to the even 0.00); 0.75 -> 0.015 (half, to 0.02)
    for (const Caso &c : {Caso{1234.56, 24.69}, Caso{0.25, 0.0}, Caso{0.75, 0.02}, Caso{100.0, 2.0}, Caso{0.0, 0.0}})
        EXPECT_DOUBLE_EQ(issDaNota(c.total), c.iss) << c.total;
}

TEST(NotaServicoRegras, anAutomaticSplitIsMadeOfCentsWithTheRemainderOnTheLast)
{
    const QDate base(2026, 12, 17);
    const QList<Parcela> tres = desdobraDuplicatas(100.0, 3, {30, 60, 90}, base);
    ASSERT_EQ(tres.size(), 3);
    // The split works on whole cents: 10000 / 3 is 3333 with 1 left over, so the last instalment
    // takes 3334 and the three add up to exactly 100.00.
    const double valores[] = {33.33, 33.33, 33.34};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(tres[i].valor, valores[i]) << i;
        // Each term counts from the base date, not from the previous due date, so 30, 60 and 90
        // land on base + 30 * (i + 1).
        EXPECT_EQ(tres[i].vencimento, base.addDays(30 * (i + 1))) << i;
    }
    // a term of 0 days receives the whole total
    const QList<Parcela> aVista = desdobraDuplicatas(250.10, 1, {0}, base);
    ASSERT_EQ(aVista.size(), 1);
    EXPECT_DOUBLE_EQ(aVista[0].valor, 250.10);
    EXPECT_EQ(aVista[0].vencimento, base);
    // a condition without its count is divided by its terms, not by zero
    const QList<Parcela> semParcelas = desdobraDuplicatas(10.0, 0, {15, 30}, base);
    // With a count of 0 the two terms decide the number of instalments, and their sum must still
    // be the whole total.
    ASSERT_EQ(semParcelas.size(), 2);
    EXPECT_DOUBLE_EQ(semParcelas[0].valor + semParcelas[1].valor, 10.0);
}

TEST(NotaServicoRegras, aNewInstalmentProposesWhatIsStillMissingOrIsCancelled)
{
    // An empty gravado means nothing is stored yet, and an empty valor means the new instalment is
    // cancelled. In the last case 0.3 minus the stored sum leaves about 1e-12, which is positive
    // but under a cent, so it must count as nothing missing.
    struct Caso { const char *nome; double total; std::optional<double> gravado; std::optional<double> valor; };
    const Caso casos[] = {
        {"first one: the whole total", 100.0, std::nullopt, 100.0},
        {"what is missing", 100.0, 66.66, 33.34},
        {"stored ones reach the total", 100.0, 100.0, std::nullopt},
        {"stored ones pass the total", 100.0, 120.0, std::nullopt},
        {"a sum of floats a hair below", 0.3, 0.1 + 0.2 - 1e-12, std::nullopt},
    };
    for (const Caso &c : casos) {
        const auto v = valorDaNovaParcela(c.total, c.gravado);
        // This has to stop the test on a mismatch, because the comparison below dereferences
        // c.valor whenever v holds a value.
        ASSERT_EQ(v.has_value(), c.valor.has_value()) << c.nome;
        if (v)
            EXPECT_DOUBLE_EQ(*v, *c.valor) << c.nome;
    }
}

TEST(NotaServicoRegras, rowsAreRefusedWithTheirMessages)
{
    const QDateTime emissao(QDate(2026, 12, 17), QTime(0, 0));
    EXPECT_EQ(recusaDaParcela({}, emissao), "Favor escolher o vencimento!");
    EXPECT_EQ(recusaDaParcela(emissao.addDays(-1), emissao), QString::fromUtf8("O vencimento não pode ser melhor que a emissão!"));
    // A due date on the emission day itself is accepted, and an empty message is how acceptance is
    // reported.
    EXPECT_EQ(recusaDaParcela(emissao, emissao), QString());

    EXPECT_EQ(recusaDoItem(0), QString::fromUtf8("Quantidade Inválida"));
    EXPECT_EQ(recusaDoItem(-2), QString::fromUtf8("Quantidade Inválida"));
    EXPECT_EQ(recusaDoItem(1), QString());

    // recusado and mensagem are checked apart because a missing unit is refused with an empty
    // message. A caller must therefore look at the flag and not take an empty message as
    // acceptance.
    struct Caso { const char *nome; QString descricao, unidade; QVariant preco; bool recusado; const char *mensagem; };
    const Caso casos[] = {
        {"price 0", "LAVAGEM", "UN", 0.0, false, ""},
        {"negative price", "LAVAGEM", "UN", -0.01, true, "Valor deverá ser maior que zero"},
        {"no description", "", "UN", 1.0, true, "Descrição do Serviço não pode ser branco"},
        {"no unit, no message", "LAVAGEM", "", 1.0, true, ""},
    };
    for (const Caso &c : casos) {
        const RecusaDoServico r = recusaDoServico(c.descricao, c.unidade, c.preco);
        EXPECT_EQ(r.recusado, c.recusado) << c.nome;
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem)) << c.nome;
    }
}

TEST(NotaServicoRegras, theQueryKindsTravelAsEightTexts)
{
    const QDate de(2026, 11, 1), ate(2026, 11, 30);
    // Fills the positions a query kind doesn't use, so that the list keeps its eight entries.
    const QString v;
    // The typed number loses its outer spaces but keeps its leading zeros, and the dates are
    // dropped because this kind doesn't use them.
    EXPECT_EQ(argumentosDaConsulta(TipoDeConsulta::Numero, " 00000123 ", de, ate),
              QStringList({"1", "NOTA FISCAL", "00000123", v, v, v, v, v}));
    // The typed "X" must not reach the arguments here, nor in the period query below.
    EXPECT_EQ(argumentosDaConsulta(TipoDeConsulta::NaoEmitidas, "X", de, ate), QStringList({"0", "NOTA FISCAL", v, v, v, v, v, v}));
    EXPECT_EQ(argumentosDaConsulta(TipoDeConsulta::Periodo, "X", de, ate),
              QStringList({"2", "NOTA FISCAL", v, "01/11/2026", "30/11/2026", v, v, v}));
    EXPECT_EQ(argumentosDaConsulta(TipoDeConsulta::ClientePeriodo, "61.234.567/0001-17", de, ate),
              QStringList({"3", "NOTA FISCAL", "61.234.567/0001-17", "01/11/2026", "30/11/2026", v, v, v}));
}

TEST(NotaServicoRegras, anObservationLineNeverRepeatsANumberInUse)
{
    // The next number is the highest one in use plus one, starting from 0 when there are no lines.
    EXPECT_EQ(proximaSequencia({}), "0");
    EXPECT_EQ(proximaSequencia({"0", "1"}), "2");
    // line "1" deleted from 0, 1, 2: counting would give 2 again
    EXPECT_EQ(proximaSequencia({"0", "2"}), "3");
    // Existing numbers are read as integers despite padding: "001" is 1 and "  7" is 7, so the
    // answer is a plain "8". Comparing them as text could pick the wrong highest.
    EXPECT_EQ(proximaSequencia({"001", "  7"}), "8");
}

} // namespace
