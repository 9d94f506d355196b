// The write-off screen's rules: the filling of the delivery dates over a table of rows, the
// question for a bill issued after the date, the picker after today, a typed date and the
// confirmation text.
#include "delivery/lists/RegrasDaBaixa.h"

#include <gtest/gtest.h>

using namespace cv::delivery;

namespace {

// Every rule here gets this day as an argument instead of reading the clock, so results don't
// change with the day of the run. The confirmation test also spells it out as 18/12/2026, so the
// two must change together.
const QDate Hoje(2026, 12, 18);

// Stands in for the user: it gives scripted answers and records each text shown. Both callbacks
// capture this, so the object must outlive them and stay where it is.
struct Perguntas {
    QStringList feitas;
    QList<bool> respostas;   // in order; a question past them answers No
    QStringList avisos;
    PerguntaDaBaixa pergunta()
    {
        return [this](const QString &p) {
            feitas << p;
            // The question is already recorded, so size() - 1 is the index of its own answer. With
            // respostas {true}, the second question has 2 <= 1 false and answers No without
            // reading past the list.
            return feitas.size() <= respostas.size() && respostas.at(feitas.size() - 1);
        };
    }
    AvisoDaBaixa aviso()
    {
        return [this](const QString &a) { avisos << a; };
    }
};

// Row order matters: the expected dates are matched by index, and other tests rely on the first
// row being the plain one.
QList<NotaParaBaixa> notas()
{
    return {
        {"101", QDate(2026, 12, 10), {}, {}},                    // plain: takes the date
        {"102", QDate(2026, 12, 10), {}, QDate(2026, 12, 12)},   // occurrence: never touched
        {"103", QDate(2026, 12, 10), QDate(2026, 12, 14), {}},   // typed by the user: kept
        {"104", QDate(2026, 12, 17), {}, {}},                    // issued after the date
        {"105", QDate(2026, 12, 17), {}, {}},                    // issued after the date too
        {"106", {}, {}, {}},                                     // no emission known: takes it
    };
}

TEST(PreencheDatasDeEntrega, CadaLinhaConformeSuasDatas)
{
    struct Caso {
        const char *nome;
        QList<bool> respostas;
        bool resultado;
        int perguntas;
        QList<QDate> esperadas;   // the rows' delivery dates afterwards
    };
    const QDate d(2026, 12, 15);
    // With d on the 15th, 101 takes it, 103 keeps the 14th, and 104 and 105, issued on the 17th,
    // each raise a question. A yes skips that row and goes on, so 106 is still filled. A no ends
    // the walk: 106 stays empty, but 101 keeps the date it already got.
    const Caso casos[] = {
        {"yes to both leaves those rows empty", {true, true}, true, 2,
         {d, {}, QDate(2026, 12, 14), {}, {}, d}},
        {"no at the first stops the walk", {false}, false, 1, {d, {}, QDate(2026, 12, 14), {}, {}, {}}},
        {"yes then no stops at the second", {true, false}, false, 2, {d, {}, QDate(2026, 12, 14), {}, {}, {}}},
    };
    for (const Caso &c : casos) {
        // The fill changes the list in place, so each case needs fresh rows.
        QList<NotaParaBaixa> n = notas();
        Perguntas p;
        p.respostas = c.respostas;
        EXPECT_EQ(PreencheDatasDeEntrega(n, d, d, Hoje, p.pergunta(), p.aviso()), c.resultado) << c.nome;
        EXPECT_EQ(p.feitas.size(), c.perguntas) << c.nome;
        EXPECT_TRUE(p.avisos.isEmpty()) << c.nome;
        for (int i = 0; i < n.size(); ++i)
            EXPECT_EQ(n.at(i).dataDeEntrega, c.esperadas.at(i)) << c.nome << " row " << i;
        // the occurrence row keeps no date whatever was answered
        EXPECT_FALSE(n.at(1).dataDeEntrega.isValid()) << c.nome;
    }
}

TEST(PreencheDatasDeEntrega, PerguntaNomeiaANotaAEmissaoEAData)
{
    // The spaces around the number must not show up in the question, which expects a bare 104.
    QList<NotaParaBaixa> n{{" 104 ", QDate(2026, 12, 17), {}, {}}};
    Perguntas p;
    p.respostas = {true};
    // The two dates differ so that the text shows which one is quoted: the third argument, the
    // 16th. Both fall before the emission on the 17th.
    ASSERT_TRUE(PreencheDatasDeEntrega(n, QDate(2026, 12, 15), QDate(2026, 12, 16), Hoje, p.pergunta(), p.aviso()));
    // Stops the test here on a mismatch, because first() must not be called on an empty list.
    ASSERT_EQ(p.feitas.size(), 1);
    EXPECT_EQ(p.feitas.first(),
              QString::fromUtf8("Erro... Você esta Tentando baixar a Nota Fiscal nº 104\rcom Entrada no Sistema em 17/12/2026 com data de "
                                "\r16/12/2026. A Data de Baixa esta errada porque é Menor que a Data de Emissão.\rO Sistema não vai "
                                "Lançar esta Data, continua assim mesmo?"));
}

TEST(PreencheDatasDeEntrega, PickerDepoisDeHojeRecusaSemTocarNasLinhas)
{
    QList<NotaParaBaixa> n = notas();
    Perguntas p;
    // Only the third argument is past today, so it alone causes the refusal.
    EXPECT_FALSE(PreencheDatasDeEntrega(n, Hoje, Hoje.addDays(1), Hoje, p.pergunta(), p.aviso()));
    EXPECT_EQ(p.avisos, QStringList{QString::fromUtf8("Você esta Tentando Lançar uma Data Entrega que é Maior que a Data de Hoje")});
    EXPECT_TRUE(p.feitas.isEmpty());
    // The first row would have taken a date at once, so its being empty shows the check runs
    // before any filling.
    EXPECT_FALSE(n.first().dataDeEntrega.isValid());
}

TEST(RegrasDaBaixa, DataDigitadaEntreEmissaoEHoje)
{
    const QDate emissao(2026, 12, 10);
    EXPECT_EQ(recusaDaDataDigitada(emissao.addDays(-1), emissao, Hoje),
              QString::fromUtf8("Data Entrega Menor que a Data de Emissão do CTRC/NF"));
    EXPECT_EQ(recusaDaDataDigitada(Hoje.addDays(1), emissao, Hoje), QString::fromUtf8("Data Entrega Maior que a Data de Hoje"));
    // Both limits are inclusive, and an empty text means accepted: the 10th and the 18th pass,
    // while the 9th and the 19th are refused above.
    EXPECT_TRUE(recusaDaDataDigitada(emissao, emissao, Hoje).isEmpty());
    EXPECT_TRUE(recusaDaDataDigitada(Hoje, emissao, Hoje).isEmpty());
}

TEST(RegrasDaBaixa, TextoDaConfirmacaoComASomaEmReaisEOHoje)
{
    EXPECT_EQ(perguntaDaBaixa(QStringLiteral("00000123"), 1234567.5, Hoje),
              QString::fromUtf8("Baixa da Relação de Entrega No 00000123 - Valor das Notas: R$ 1.234.567,50\r\rDeseja Baixar a Relação "
                                "de Entrega?\r\rOBS: As notas sem ocorrência que ainda não estiverem baixadas e cuja data de \rentrega "
                                "não foi informada, serão baixadas automaticamente com a data de 18/12/2026"));
    // The closing \r in the searched text pins the amount to exactly two decimals, even for zero.
    EXPECT_TRUE(perguntaDaBaixa(QStringLiteral("1"), 0, Hoje).contains(QStringLiteral("Valor das Notas: R$ 0,00\r")));
}

} // namespace
