// The daily production's print run over fixture rows: a written-off list with nothing payable,
// the daily rate and freight shared among a list's groups, the additional route value paid once,
// the synthetic form's divisors, the break on the driver, page numbers; the sort field list; golden
// pages of the analytic and synthetic forms.
#include "loads/reports/ProducaoDiaria.h"
#include "tests/support/GoldenGrid.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::loads::reports;

namespace {

// The print time is passed in as text, so the golden pages do not depend on the clock.
const QString kDataHora = QStringLiteral("31/12/2026 09:30:00");

// A row with one delivery and one bill and no amounts set, so a test sets just the figures it
// checks. numGrupos is the number of groups the list is divided among, and it has to agree with
// the rows the test builds, since the shares are worked out from it.
LinhaDaProducao linhaDe(const char *re, const char *grupo, const char *situacao = "DOCUMENTO IMPRESSO", int numGrupos = 1)
{
    LinhaDaProducao l;
    l.motorista = QStringLiteral("123.456.789-09");
    l.nomeMotorista = QStringLiteral("ANTONIO PEREIRA DA SILVA");
    l.filial = QStringLiteral("01");
    l.serie = QStringLiteral("REC");
    l.relacaoDeEntrega = QLatin1String(re);
    l.situacao = QLatin1String(situacao);
    // Inside the period of escolha(), one day before its end.
    l.emissao = QDateTime(QDate(2026, 12, 30), QTime(8, 0));
    l.chaveDoGrupo = QLatin1String(grupo);
    l.filialGrupo = QStringLiteral("01");
    l.nomeDoGrupo = QStringLiteral("GRUPO ") + QLatin1String(grupo);
    l.numGrupos = numGrupos;
    l.entregas = 1;
    l.notas = 1;
    return l;
}

EscolhaDaProducao escolha(bool analitico = true)
{
    EscolhaDaProducao e;
    e.filial = QStringLiteral("01-SPO");
    e.inicio = QDate(2026, 12, 1);
    e.fim = QDate(2026, 12, 31);
    e.analitico = analitico;
    return e;
}

// The field at a column of width `w` (1-based), trimmed.
QString campo(const QString &linha, int coluna, int w) { return linha.mid(coluna - 1, w).trimmed(); }

// Joins the pages into one list of lines, so that a search does not depend on where a page breaks.
QStringList todas(const QList<PaginaDaGrade> &p)
{
    QStringList l;
    for (const PaginaDaGrade &g : p)
        l += g.grade();
    return l;
}

// The detail lines of one group (by its printed name).
QStringList doGrupo(const QList<PaginaDaGrade> &p, const QString &grupo)
{
    // The name is compared whole within columns 32 to 43, so a group must have at most 12
    // characters to be found. Titles and totals have other text there and drop out.
    QStringList out;
    for (const QString &l : todas(p))
        if (campo(l, 32, 12) == grupo)
            out.append(l);
    return out;
}

// On a detail line the driver's pay fills columns 96 to 103 and the freight 78 to 85. The total
// lines print the same values two columns wider to the left, from 94 and 76, which is why the
// tests read those with width 10.
QString freteMotorista(const QString &l) { return campo(l, 96, 8); }
QString frete(const QString &l) { return campo(l, 78, 8); }

// The rows of a written-off list take their figures from the payable rows passed beside them.
// Group A has no such row and must vanish without taking the list number with it, as that number
// is printed on the first line of the list that does print.
TEST(ProducaoDiaria, ListaBaixadaSemNadaPagavelNaoImprimeESeuNumeroVaiParaALinhaSeguinte)
{
    // group A's bills all unpaid: the payable statement has no row for it
    QList<LinhaDaProducao> linhas{linhaDe("00000010", "A", "BAIXADA", 2), linhaDe("00000010", "B", "BAIXADA", 2)};
    // Tied to its row by branch, series, list number, group key and group branch, so these must
    // equal what linhaDe() sets for group B.
    LinhaBaixada b{QStringLiteral("01"), QStringLiteral("REC"), QStringLiteral("00000010"), QStringLiteral("B"), QStringLiteral("01")};
    b.entregas = 2;
    b.peso = 30;
    b.valorDaNota = 500;
    b.frete = 40;
    // The list's totals over its payable bills. The 1 is the number of groups with something
    // payable, although both rows were built with two groups.
    TotaisDaBaixada t{QStringLiteral("01"), QStringLiteral("REC"), QStringLiteral("00000010"), 1, 40, 30, 0, 500};
    const auto p = corridaDaProducao(escolha(), kDataHora, linhas, {b}, {t});
    EXPECT_TRUE(doGrupo(p, QStringLiteral("GRUPO A")).isEmpty());
    const QStringList linhasB = doGrupo(p, QStringLiteral("GRUPO B"));
    ASSERT_EQ(linhasB.size(), 1);
    EXPECT_EQ(campo(linhasB[0], 1, 8), QStringLiteral("00000010"));
    EXPECT_EQ(campo(linhasB[0], 9, 1), QString());   // written off: no "*"
    // The 2 comes from the payable row; the row from linhaDe() says 1.
    EXPECT_EQ(campo(linhasB[0], 46, 6), QStringLiteral("2"));
    // the totals are B's alone
    const QString total = todas(p).filter(QStringLiteral("TOTAL GERAL:")).value(0);
    EXPECT_EQ(campo(total, 46, 6), QStringLiteral("2"));
    EXPECT_EQ(campo(total, 76, 10), QStringLiteral("40,00"));
}

// Shares are rounded to cents and the last group takes the remainder, so that the printed lines
// add up to the total of the list. For the daily rate of 100 that is 33,33 twice and then 100 -
// 66,66 = 33,34.
TEST(ProducaoDiaria, TresGruposDividemADiariaEOUltimoLevaORestoDoFrete)
{
    QList<LinhaDaProducao> linhas;
    // Each freight has 0.004 that rounding drops. The shares round to 10,00, 20,00 and 30,00,
    // which make 60,00, but the total of 60.012 rounds to 60,01, so the last group must print
    // 30,01.
    for (auto [g, f] : {std::pair{"A", 10.004}, std::pair{"B", 20.004}, std::pair{"C", 30.004}}) {
        LinhaDaProducao l = linhaDe("00000001", g, "DOCUMENTO IMPRESSO", 3);
        l.diaria = 100;
        l.frete = f;
        l.freteTotal = 60.012;
        l.valorDaNota = 1000;
        linhas.append(l);
    }
    const auto p = corridaDaProducao(escolha(), kDataHora, linhas, {}, {});
    QStringList mot, fretes;
    for (const char *g : {"GRUPO A", "GRUPO B", "GRUPO C"}) {
        const QStringList l = doGrupo(p, QLatin1String(g));
        ASSERT_EQ(l.size(), 1) << g;
        mot << freteMotorista(l[0]);
        fretes << frete(l[0]);
    }
    EXPECT_EQ(mot, (QStringList{QStringLiteral("33,33"), QStringLiteral("33,33"), QStringLiteral("33,34")}));
    // the list's rounded total 60,01: the last group takes what the others left
    EXPECT_EQ(fretes, (QStringList{QStringLiteral("10,00"), QStringLiteral("20,00"), QStringLiteral("30,01")}));
    // The total line must equal both the rounded list total and the sum of the three lines above
    // it.
    const QString re = todas(p).filter(QStringLiteral("TOTAIS RE [REC 00000001]")).value(0);
    EXPECT_EQ(campo(re, 76, 10), QStringLiteral("60,01"));
    EXPECT_EQ(campo(re, 94, 10), QStringLiteral("100,00"));
}

TEST(ProducaoDiaria, AdicionalDoPercursoPagoUmaVezNaPrimeiraLinhaDoMaiorValor)
{
    // adicionais holds the route value of groups A, B and C, and entregue the largest of them,
    // which each row repeats. A group is paid when its own value equals the largest, and just the
    // first such group: with 15, 15 and 5 the second 15 gives 0,00.
    struct Caso {
        const char *nome;
        double adicionais[3];
        double entregue;
        QStringList esperado;
    } casos[] = {
        {"the largest on the first two groups: only the first", {15, 15, 5}, 15, {"15,00", "0,00", "0,00"}},
        {"the largest on the last group", {5, 0, 15}, 15, {"0,00", "0,00", "15,00"}},
        {"largest value 0: none", {0, 0, 0}, 0, {"0,00", "0,00", "0,00"}},
    };
    for (const Caso &c : casos) {
        QList<LinhaDaProducao> linhas;
        int i = 0;
        for (const char *g : {"A", "B", "C"}) {
            LinhaDaProducao l = linhaDe("00000002", g, "DOCUMENTO IMPRESSO", 3);
            l.adPercurso = c.adicionais[i++];
            l.adPercursoEntregue = c.entregue;
            linhas.append(l);
        }
        const auto p = corridaDaProducao(escolha(), kDataHora, linhas, {}, {});
        QStringList mot;
        // No daily rate or other pay is set, so this column shows the additional value alone. If a
        // group's line were missing, value(0) would give an empty text and the comparison would
        // fail without a crash.
        for (const char *g : {"GRUPO A", "GRUPO B", "GRUPO C"})
            mot << freteMotorista(doGrupo(p, QLatin1String(g)).value(0));
        EXPECT_EQ(mot, c.esperado) << c.nome;
    }
}

// The two lists have the same daily rate, the same value per pickup and two pickups each, so the
// difference in pay comes from the divisor alone.
TEST(ProducaoDiaria, SinteticoDivideAListaAbertaPorSeusGruposEABaixadaPorUm)
{
    LinhaDaProducao aberta = linhaDe("00000003", "", "DOCUMENTO IMPRESSO", 4);
    aberta.nomeDoGrupo = QStringLiteral("ABERTA");
    aberta.diaria = 100;
    aberta.valorPorColeta = 10;
    aberta.coletas = 2;
    LinhaDaProducao baixada = linhaDe("00000004", "", "BAIXADA", 1);
    baixada.nomeDoGrupo = QStringLiteral("BAIXADA");
    // the synthetic statement's group columns are empty
    for (LinhaDaProducao *l : {&aberta, &baixada})
        l->filialGrupo.clear();
    baixada.diaria = 100;
    baixada.valorPorColeta = 10;
    // The group key and group branch stay empty, matching the emptied columns of the row. With a
    // group filled in on one side the two would not be paired.
    LinhaBaixada b{QStringLiteral("01"), QStringLiteral("REC"), QStringLiteral("00000004")};
    b.entregas = 1;
    b.coletas = 2;
    // three groups among its payable bills, but the synthetic form pays the list once
    TotaisDaBaixada t{QStringLiteral("01"), QStringLiteral("REC"), QStringLiteral("00000004"), 3, 0, 0, 0, 0};
    const auto p = corridaDaProducao(escolha(false), kDataHora, {aberta, baixada}, {b}, {t});
    EXPECT_EQ(freteMotorista(doGrupo(p, QStringLiteral("ABERTA")).value(0)), QStringLiteral("30,00"));   // (100 + 2 x 10) / 4
    // 100 + 2 x 10 = 120 is paid whole. Divided by the three groups in the totals it would have
    // been 40,00.
    EXPECT_EQ(freteMotorista(doGrupo(p, QStringLiteral("BAIXADA")).value(0)), QStringLiteral("120,00"));
    EXPECT_TRUE(todas(p).filter(QStringLiteral("TOTAIS RE")).isEmpty());
}

TEST(ProducaoDiaria, TotaisDaListaSoNoAnaliticoComMaisDeUmaLinha)
{
    // List 00000005 has two rows and must get a total; list 00000006 has one row and must not, as
    // its total would repeat the line.
    const QList<LinhaDaProducao> linhas{linhaDe("00000005", "A", "DOCUMENTO IMPRESSO", 2), linhaDe("00000005", "B", "DOCUMENTO IMPRESSO", 2),
                                        linhaDe("00000006", "A")};
    const QStringList totais = todas(corridaDaProducao(escolha(), kDataHora, linhas, {}, {})).filter(QStringLiteral("TOTAIS RE"));
    ASSERT_EQ(totais.size(), 1);
    EXPECT_TRUE(totais[0].startsWith(QStringLiteral("    TOTAIS RE [REC 00000005]"))) << totais[0].toStdString();
    // One delivery from each of the two rows.
    EXPECT_EQ(campo(totais[0], 46, 6), QStringLiteral("2"));
    EXPECT_TRUE(todas(corridaDaProducao(escolha(false), kDataHora, linhas, {}, {})).filter(QStringLiteral("TOTAIS RE")).isEmpty());
}

TEST(ProducaoDiaria, QuebraPorMotoristaOrdenaPeloNomeEMostraOCpf)
{
    LinhaDaProducao zeca = linhaDe("00000007", "A");
    zeca.motorista = QStringLiteral("111.444.777-35");
    zeca.nomeMotorista = QStringLiteral("ZECA");
    LinhaDaProducao ana1 = linhaDe("00000008", "A"), ana2 = linhaDe("00000009", "A");
    for (LinhaDaProducao *l : {&ana1, &ana2}) {
        l->motorista = QStringLiteral("529.982.247-25");
        l->nomeMotorista = QStringLiteral("ANA");
    }
    EscolhaDaProducao e = escolha();
    e.quebra = QStringLiteral("MOTORISTA");
    // The rows go in with ZECA first. His CPF is also the lower one, so neither the input order
    // nor an order by CPF would put ANA in front; the order by name does.
    const QStringList t = todas(corridaDaProducao(e, kDataHora, {zeca, ana1, ana2}, {}, {}));
    const QStringList quebras = t.filter(QStringLiteral("--> MOTORISTA: "));
    EXPECT_EQ(quebras, (QStringList{QStringLiteral("--> MOTORISTA: 529.982.247-25"), QStringLiteral("--> MOTORISTA: 111.444.777-35")}));
    // two lists of ANA's: her total; ZECA's single list prints none
    EXPECT_EQ(t.filter(QStringLiteral("TOTAL MOTORISTA: ")).size(), 1);
    EXPECT_TRUE(t.filter(QStringLiteral("TOTAL MOTORISTA: ")).value(0).startsWith(QStringLiteral("TOTAL MOTORISTA: 529.982.247-25")));
}

TEST(ProducaoDiaria, CadaPaginaTemSeuNumero)
{
    QList<LinhaDaProducao> linhas;
    // A hundred lists of one row each, numbered 00000001 to 00000100, are enough to fill at least
    // three pages.
    for (int i = 1; i <= 100; ++i)
        linhas.append(linhaDe(QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0')).toLatin1().constData(), "A"));
    const auto p = corridaDaProducao(escolha(), kDataHora, linhas, {}, {});
    ASSERT_GE(p.size(), 3);
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QStringList g = p[i].grade();
        // The page number is on the second line of each page, from offset 141 to its end, padded
        // to four places as in "Pagina:    1".
        EXPECT_EQ(g.value(1).mid(141), QStringLiteral("Pagina: %1").arg(i + 1, 4)) << i;
        EXPECT_LE(g.size(), 50) << i;   // nothing below the room's last line plus the averages
    }
    // The averages belong to the whole run, so they must not come again on each page.
    EXPECT_TRUE(todas(p).filter(QStringLiteral("MEDIAS")).size() == 1);
}

TEST(ProducaoDiaria, CamposDaOrdemComoATelaOsMontava)
{
    // The list starts with the fields of the break, goes on with those of each chosen order and
    // closes with FILIAL;RELACAODEENTREGA;SERIE. The closing three are added even when the order
    // has named them already, so they can appear twice. The break "NENHUM" adds nothing, and an
    // empty order leaves the break and the closing fields.
    struct Caso {
        const char *quebra;
        QStringList ordem;
        const char *campos;
    } casos[] = {
        {"MOTORISTA", {QStringLiteral("NOME DO GRUPO"), QStringLiteral("RELACAO DE ENTREGA")},
         "NOMEMOTORISTA;MOTORISTA;NOMEDOGRUPO;FILIAL;RELACAODEENTREGA;SERIE;FILIAL;RELACAODEENTREGA;SERIE"},
        {"NENHUM", {QStringLiteral("RELACAO DE ENTREGA")}, "FILIAL;RELACAODEENTREGA;SERIE;FILIAL;RELACAODEENTREGA;SERIE"},
        {"EMISSAO", {}, "EMISSAO;FILIAL;RELACAODEENTREGA;SERIE"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(camposDaOrdem(QLatin1String(c.quebra), c.ordem), QLatin1String(c.campos)) << c.quebra;
}

TEST(ProducaoDiaria, OrdemPeloLucroCalculado)
{
    // the larger profit on the lower list number, so the list order alone would put it first
    LinhaDaProducao muito = linhaDe("00000011", "A"), pouco = linhaDe("00000012", "A");
    // The rows differ in list number and freight and carry no driver's pay, so the larger freight
    // is the larger profit.
    pouco.frete = pouco.freteTotal = 10;
    muito.frete = muito.freteTotal = 90;
    EscolhaDaProducao e = escolha();
    e.ordem = {QStringLiteral("LUCRO")};
    const QStringList t = todas(corridaDaProducao(e, kDataHora, {muito, pouco}, {}, {}));
    const qsizetype a = t.indexOf(t.filter(QStringLiteral("00000011")).value(0)), b = t.indexOf(t.filter(QStringLiteral("00000012")).value(0));
    // The order is ascending: the list with the freight of 10 comes before the one with 90.
    EXPECT_GT(a, b);
}

// An open list of two groups, a written-off list with one payable group, a second driver.
QList<LinhaDaProducao> linhasDoModelo()
{
    // The tests use these rows by position: 0 and 1 are the two groups of the open list, 2 is the
    // written-off one.
    LinhaDaProducao a = linhaDe("00000021", "0000000001", "DOCUMENTO IMPRESSO", 2), b = linhaDe("00000021", "0000000002", "DOCUMENTO IMPRESSO", 2);
    a.nomeDoGrupo = QStringLiteral("CENTRO");
    b.nomeDoGrupo = QStringLiteral("ZONA SUL");
    // These belong to the list and are repeated on each of its rows. The totals must agree with
    // the parts set below: weight 100 + 150 = 250 and freight 190.30 + 230.25 = 420.55.
    for (LinhaDaProducao *l : {&a, &b}) {
        l->valorPorEntrega = 12.5;
        l->valorPorKilo = 0.1;
        l->valorMinimoPeso = 20;
        l->diaria = 180;
        l->pesoTotal = 250;
        l->freteTotal = 420.55;
        l->adPercursoEntregue = 8;
    }
    a.entregas = 3;
    a.peso = 100;
    a.valorDaNota = 5320.4;
    a.frete = 190.3;
    a.adPercurso = 8;
    b.entregas = 2;
    b.peso = 150;
    b.valorDaNota = 2100;
    b.frete = 230.25;
    // No deliveries, weight or freight of its own are set here: for a written-off list they come
    // from the payable row that the test passes along.
    LinhaDaProducao c = linhaDe("00000022", "0000000001", "BAIXADA", 1);
    c.nomeDoGrupo = QStringLiteral("CENTRO");
    c.valorPorEntrega = 12.5;
    c.diaria = 180;
    c.valorDaNota = 1250;
    c.motorista = QStringLiteral("529.982.247-25");
    c.nomeMotorista = QStringLiteral("BENEDITO SOUZA");
    return {a, b, c};
}

TEST(ProducaoDiaria, PaginasDoAnaliticoEDoSintetico)
{
    LinhaBaixada bx{QStringLiteral("01"), QStringLiteral("REC"), QStringLiteral("00000022"), QStringLiteral("0000000001"), QStringLiteral("01")};
    bx.entregas = 2;
    bx.peso = 80;
    bx.valorDaNota = 1250;
    bx.frete = 95.3;
    // The list has one payable group, so its totals repeat the freight, weight and bill value of
    // bx.
    const TotaisDaBaixada t{QStringLiteral("01"), QStringLiteral("REC"), QStringLiteral("00000022"), 1, 95.3, 80, 0, 1250};
    EscolhaDaProducao e = escolha();
    e.imposto = 12;
    e.seguro = 0.3;
    e.adm = 5;
    EXPECT_TRUE(test::matchesGolden(textoDaProducao(corridaDaProducao(e, kDataHora, linhasDoModelo(), {bx}, {t})),
                                    QStringLiteral("loads/reports/tests/golden/ProducaoAnalitica.txt")));
    e.analitico = false;
    e.aliquotas = false;
    e.quebra = QStringLiteral("MOTORISTA");
    QList<LinhaDaProducao> sinteticas = linhasDoModelo();
    // The synthetic form has one row per list. The second group's row goes, and the first takes
    // the freight and weight of the whole list and its 3 + 2 = 5 deliveries.
    sinteticas.removeAt(1);
    sinteticas[0].frete = 420.55;
    sinteticas[0].peso = 250;
    sinteticas[0].entregas = 5;
    for (LinhaDaProducao &l : sinteticas)
        l.chaveDoGrupo = l.filialGrupo = l.nomeDoGrupo = QString();
    // Emptied together with the rows' group columns, or the payable figures would no longer meet
    // their list.
    bx.chaveDoGrupo = bx.filialGrupo = QString();
    EXPECT_TRUE(test::matchesGolden(textoDaProducao(corridaDaProducao(e, kDataHora, sinteticas, {bx}, {t})),
                                    QStringLiteral("loads/reports/tests/golden/ProducaoSintetica.txt")));
}

TEST(ProducaoDiaria, PaginaDesenhadaNaGradeDoTImpressao)
{
    // No payable rows are passed, so the written-off list does not print and the pages hold the
    // open list alone.
    const auto p = corridaDaProducao(escolha(), kDataHora, linhasDoModelo(), {}, {});
    const print::PageDocument d = paginasDaProducao(p);
    // Each page of the grid becomes one drawn page, in landscape, with the same title and padded
    // page number as texts on it.
    ASSERT_EQ(d.pages.size(), p.size());
    EXPECT_TRUE(d.setup.landscape);
    const QStringList t = d.pages[0].texts();
    EXPECT_TRUE(t.contains(QStringLiteral("RELATORIO DE PRODUCAO POR RELACAO DE ENTREGA")));
    EXPECT_TRUE(t.contains(QStringLiteral("Pagina:    1")));
}

} // namespace
