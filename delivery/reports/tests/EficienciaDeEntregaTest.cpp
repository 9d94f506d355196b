// The delivery-efficiency figures worked by hand: the five states, their percentages and
// accumulated efficiency, the days table and its columns, the simplified report's buckets.
#include "delivery/reports/EficienciaDeEntrega.h"

#include <gtest/gtest.h>

using namespace cv::delivery::eficiencia;

namespace {

// Midnight matters: a pending bill with a forecast of today at 00:00 is equal to this value and so
// still within its term.
const QDateTime hoje(QDate(2026, 12, 18), QTime(0, 0));

QDateTime dia(int d, int h = 0) { return QDateTime(QDate(2026, 12, d), QTime(h, 0)); }

// The default {} is a null QDateTime. As delivery it means not delivered yet, and as schedule it
// means that nothing was scheduled.
Linha bill(QDateTime previsao, QDateTime entrega, QString ocorrencia = {}, QDateTime agendamento = {})
{
    Linha l;
    l.previsao = previsao;
    l.entrega = entrega;
    l.ocorrencia = ocorrencia;
    l.agendamento = agendamento;
    return l;
}

// The forecast is fixed at the 20th, two days after hoje, so these rows are on time when delivered
// by then and pending within the term when not. That leaves the grouping keys and the days text as
// the things that vary.
Linha grupo(const char *origem, const char *destino, const char *regiao, const char *dias, QDateTime entrega)
{
    Linha l = bill(dia(20), entrega);
    l.filialOrigem = QLatin1String(origem);
    l.filialDestino = QLatin1String(destino);
    l.regiaoCliente = QStringLiteral("11111111000111");
    l.codigoDaRegiao = QLatin1String(regiao);
    l.dias = QLatin1String(dias);
    return l;
}

// The variants differ in the date they measure against. Emissao uses the scheduled date when there
// is one and the forecast otherwise; EmissaoAlterada uses the forecast alone. With forecast 10,
// schedule 14 and delivery 12, the first gives on time (12 is not after 14) and the second late
// (12 is after 10).
TEST(EficienciaDeEntrega, ClassificaCadaConhecimento)
{
    const QString cliente = QStringLiteral("0000000020001CLIENTE AUSENTE");
    // 30/12/1899 is day zero of the TDateTime type, yet it is a valid QDateTime, so a validity
    // check alone does not catch it. Taken as a real schedule it would make the delivery of the
    // 12th late; it has to fall back to the forecast of the 14th.
    const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    struct Caso {
        const char *nome;
        Linha linha;
        Estado emissao, alterada;
    };
    const Caso casos[] = {
        {"entregue antes da previsao", bill(dia(18), dia(17)), Estado::NoPrazo, Estado::NoPrazo},
        {"previsto e entregue hoje", bill(dia(18), dia(18)), Estado::NoPrazo, Estado::NoPrazo},
        {"atrasado com ocorrencia do cliente", bill(dia(10), dia(12), cliente), Estado::AtrasoComOcorrencia,
         Estado::AtrasoComOcorrencia},
        {"atrasado sem ocorrencia", bill(dia(10), dia(12)), Estado::ForaDoPrazo, Estado::ForaDoPrazo},
        {"pendente dentro do prazo", bill(dia(20), {}), Estado::NaoEntregueNoPrazo, Estado::NaoEntregueNoPrazo},
        {"pendente com previsao hoje", bill(dia(18), {}), Estado::NaoEntregueNoPrazo, Estado::NaoEntregueNoPrazo},
        {"pendente fora do prazo", bill(dia(17), {}), Estado::NaoEntregueForaDoPrazo, Estado::NaoEntregueForaDoPrazo},
        {"sem previsao nem agenda, entregue", bill({}, dia(2)), Estado::ForaDoPrazo, Estado::ForaDoPrazo},
        {"sem previsao nem agenda, pendente", bill({}, {}), Estado::NaoEntregueForaDoPrazo, Estado::NaoEntregueForaDoPrazo},
        {"agenda depois da previsao, entregue entre as duas", bill(dia(10), dia(12), {}, dia(14)), Estado::NoPrazo,
         Estado::ForaDoPrazo},
        {"agenda antes da previsao, entregue entre as duas", bill(dia(14), dia(12), {}, dia(10)), Estado::ForaDoPrazo,
         Estado::NoPrazo},
        {"agenda pendente ja vencida, previsao futura", bill(dia(20), {}, {}, dia(10)), Estado::NaoEntregueForaDoPrazo,
         Estado::NaoEntregueNoPrazo},
        {"agenda na data zero vale a previsao", bill(dia(14), dia(12), {}, zero), Estado::NoPrazo, Estado::NoPrazo},
        {"entregue no ultimo dia com hora passa da previsao", bill(dia(12), dia(12, 15)), Estado::ForaDoPrazo,
         Estado::ForaDoPrazo},
    };
    // Both variants run on the same row, so a case with equal expectations also shows that the
    // choice of date makes no difference there. Times count too: 15:00 on the 12th is after a
    // forecast of the 12th at 00:00 and therefore late.
    for (const Caso &c : casos) {
        EXPECT_EQ(classifica(c.linha, hoje, Variante::Emissao), c.emissao) << c.nome;
        EXPECT_EQ(classifica(c.linha, hoje, Variante::EmissaoAlterada), c.alterada) << c.nome;
    }
}

// The accumulated figure adds up the favourable states only: 40 on time, + 20 late with an
// occurrence = 60, + 20 pending within the term = 80. The two unfavourable states show no
// accumulated value and add nothing to the running sum.
TEST(EficienciaDeEntrega, CincoConhecimentosDaoOsPercentuaisEAEficienciaAcumulada)
{
    const QList<Linha> linhas{bill(dia(18), dia(17)), bill(dia(18), dia(16)),
                              bill(dia(10), dia(12), QStringLiteral("0000000020001CLIENTE AUSENTE")),
                              bill(dia(10), dia(12)), bill(dia(20), {})};
    const Contadores c = resume(linhas, hoje, Variante::Emissao).contadores;
    EXPECT_EQ(c.total(), 5);
    const struct {
        Estado estado;
        int quantos;
        const char *percentual;
        const char *acumulada; // nullptr: the line shows none
    } esperado[] = {
        {Estado::NoPrazo, 2, "40,00%", "40,00%"},
        {Estado::AtrasoComOcorrencia, 1, "20,00%", "60,00%"},
        {Estado::ForaDoPrazo, 1, "20,00%", nullptr},
        {Estado::NaoEntregueNoPrazo, 1, "20,00%", "80,00%"},
        {Estado::NaoEntregueForaDoPrazo, 0, "0,00%", nullptr},
    };
    for (const auto &e : esperado) {
        const int i = static_cast<int>(e.estado);
        EXPECT_EQ(c.quantos(e.estado), e.quantos) << i;
        EXPECT_EQ(textoDoPercentual(c.percentual(e.estado)), QLatin1String(e.percentual)) << i;
        const std::optional<double> a = c.acumulada(e.estado);
        // Compares presence before value: a state that should show nothing must return an empty
        // optional, since 0,00% would be printed.
        ASSERT_EQ(a.has_value(), e.acumulada != nullptr) << i;
        if (a)
            EXPECT_EQ(textoDoPercentual(*a), QLatin1String(e.acumulada)) << i;
    }
    EXPECT_EQ(textoDoPercentual(c.acumuladaFinal()), QStringLiteral("80,00%"));
    EXPECT_EQ(textoDaQuantidade(c.total()), QStringLiteral("5"));
    EXPECT_EQ(textoDaQuantidade(12345), QStringLiteral("12.345"));

    // Two of three is 66,666...%, which checks that the text is rounded to 66,67% and not cut at
    // two decimals.
    Contadores tres;
    tres.conta(Estado::NoPrazo);
    tres.conta(Estado::NoPrazo);
    tres.conta(Estado::ForaDoPrazo);
    EXPECT_EQ(textoDoPercentual(tres.percentual(Estado::NoPrazo)), QStringLiteral("66,67%"));
    // With no bills the divisor would be 0; the expected result is 0.0, not a NaN that would reach
    // the printed text.
    EXPECT_EQ(Contadores{}.percentual(Estado::NoPrazo), 0.0);
}

// Seven rows are classified but only the delivered ones make days rows: destination 02 gives "12",
// "15" and "3", destination 04 gives "-1" and "9", five in all. The days are text, hence "12" and
// "15" come before "3".
TEST(EficienciaDeEntrega, TabelaDeDiasAgrupaEPreencheAsColunas)
{
    // ordered as the summary selection returns them
    const QList<Linha> linhas{
        grupo("01", "02", "000001", "12", dia(12)), grupo("01", "02", "000001", "15", dia(13)),
        grupo("01", "02", "000001", "3", dia(10)),  grupo("01", "02", "000001", "3", {}),
        grupo("01", "03", "000001", "4", {}),       // nothing delivered: counted, no days row
        grupo("01", "04", "000002", "-1", dia(9)),  // a negative value in no column
        grupo("01", "04", "000002", "9", dia(11)),
    };
    const Resumo r = resume(linhas, hoje, Variante::Emissao);
    EXPECT_EQ(r.contadores.total(), 7);
    EXPECT_EQ(r.contadores.quantos(Estado::NaoEntregueNoPrazo), 2);
    ASSERT_EQ(r.dias.size(), 5);
    EXPECT_EQ(r.dias[2].dias, QStringLiteral("3"));
    // Two rows carry "3", but one is still pending and is not counted here.
    EXPECT_EQ(r.dias[2].quantidade, 1);

    const QList<LinhaDeColunas> colunas = colunasDeDias(r.dias);
    ASSERT_EQ(colunas.size(), 2);
    EXPECT_EQ(colunas[0].filialDestino, QStringLiteral("02"));
    // Column 3 takes its own day value, while column 10 gathers everything from ten up: 12 and 15
    // give the 2 expected next.
    EXPECT_EQ(colunas[0].colunas[3], 1);
    EXPECT_EQ(colunas[0].colunas[10], 2);
    EXPECT_EQ(colunas[1].filialDestino, QStringLiteral("04"));
    EXPECT_EQ(colunas[1].colunas[9], 1);
    // Unused columns must be empty optionals and not 0, so that a blank can be told from a count
    // of zero.
    for (int i : {0, 1, 2, 4, 5, 6, 7, 8, 9})
        EXPECT_FALSE(colunas[0].colunas[i].has_value()) << i;
    // Destination 04 has two days rows but one filled column: 9 lands in its own, and -1 must
    // neither wrap round to another index nor create a column.
    int preenchidas = 0;
    for (const auto &c : colunas[1].colunas)
        preenchidas += c.has_value();
    EXPECT_EQ(preenchidas, 1);
}

// An empty days text is shown as "0" but keeps its own row beside the stored "0", which makes
// three rows: two with "0" and one with "3" twice. In the columns they meet again, so column 0
// holds 1 + 1 = 2.
TEST(EficienciaDeEntrega, VarianteAlteradaContaOsDiasAlterados)
{
    // stored days 2 and 5, altered 3 and 3: the rows carry the altered value
    QList<Linha> linhas{grupo("01", "02", "000001", "", dia(10)), grupo("01", "02", "000001", "0", dia(11)),
                        grupo("01", "02", "000001", "3", dia(12)), grupo("01", "02", "000001", "3", dia(13))};
    linhas[2].agendamento = dia(25); // ignored in this variant
    // The forecast of the 11th makes the delivery of the 12th late. Had the schedule of the 25th
    // been used, the bill would be on time and the late count would be 0.
    linhas[2].previsao = dia(11);
    const Resumo r = resume(linhas, hoje, Variante::EmissaoAlterada);
    ASSERT_EQ(r.dias.size(), 3);
    EXPECT_EQ(r.dias[0].dias, QStringLiteral("0"));
    EXPECT_EQ(r.dias[2].quantidade, 2);
    EXPECT_EQ(r.contadores.quantos(Estado::ForaDoPrazo), 1);
    const QList<LinhaDeColunas> colunas = colunasDeDias(r.dias);
    ASSERT_EQ(colunas.size(), 1);
    EXPECT_EQ(colunas[0].colunas[0], 2);
    EXPECT_EQ(colunas[0].colunas[3], 2);
}

// Buckets 0 to 6 are the days themselves, the next takes more than six and the last the
// undelivered. A delivered bill without a days value goes to bucket 0; 7 and 30 share the
// more-than-six one; the undelivered bill ignores its 2 days.
TEST(EficienciaDeEntrega, BaldesDoRelatorioSimplificado)
{
    Baldes b;
    const struct {
        QDateTime entrega;
        std::optional<int> dias;
    } contas[] = {{dia(10), 0}, {dia(10), std::nullopt}, {dia(11), 3}, {dia(12), 6}, {dia(13), 7},
                  {dia(14), 30}, {dia(14), -2}, {{}, 2}};
    for (const auto &c : contas)
        b.conta(c.entrega, c.dias);
    EXPECT_EQ(b.linhas, 8);
    EXPECT_EQ(b.entregues, 7);
    const std::array<int, Baldes::kBaldes> esperado{2, 0, 0, 1, 0, 0, 1, 2, 1};
    EXPECT_EQ(b.n, esperado);
    // The divisor is all 8 lines, including the negative one that is in no bucket: 2 / 8 = 25%. Up
    // to more than six it is (2 + 1 + 1 + 2) / 8 = 75%, and with the undelivered bill 7 / 8 =
    // 87,5%, so the last figure need not reach 100.
    EXPECT_DOUBLE_EQ(b.percentual(0), 25.0);
    EXPECT_DOUBLE_EQ(b.acumulado(Baldes::kMaisQueSeis), 75.0);
    EXPECT_DOUBLE_EQ(b.acumulado(Baldes::kNaoEntregue), 87.5); // the negative bill is in no bucket

    // Without lines each percentage must be 0 and not a division by zero.
    const Baldes vazio;
    for (int i = 0; i < Baldes::kBaldes; ++i) {
        EXPECT_EQ(vazio.percentual(i), 0.0);
        EXPECT_EQ(vazio.acumulado(i), 0.0);
    }
}

} // namespace
