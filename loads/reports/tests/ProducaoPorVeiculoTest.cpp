// The production-by-vehicle text report from fixture rows: the headings of bills without a plate
// and with an unknown plate, one group per vehicle and driver, sub-totals and totals, a missing
// tariff row printed as 0,00; the statement's branch and plate parameters; golden pages.
#include "loads/reports/RelatorioProducaoVeiculo.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "tests/support/GoldenGrid.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::loads::reports;

namespace {

// A null name stands for a bill with no driver row: it sets semMotorista and leaves the name
// empty, since a Latin-1 string is then built from "" instead of null. Volumes, weight and invoice
// value are fixed, so totals follow from the number of bills.
LinhaDoVeiculo bill(const char *placa, const char *cnpj, const char *nome, const char *conhecimento, double frete, double carreteiro)
{
    LinhaDoVeiculo l;
    l.placa = QLatin1String(placa);
    l.cnpjCpf = QLatin1String(cnpj);
    l.semMotorista = nome == nullptr;
    l.nome = QLatin1String(nome ? nome : "");
    l.conhecimento = QLatin1String(conhecimento);
    l.remetente = QStringLiteral("DISTRIBUIDORA PAULISTA DE ALIMENTOS");
    l.destinatario = QStringLiteral("MERCADO BOA VISTA");
    l.emissao = QDateTime(QDate(2026, 12, 10), QTime(0, 0));
    l.volumes = 3;
    l.peso = 120;
    l.valorDaNota = 2500.5;
    l.freteTotal = frete;
    l.freteCarreteiro = carreteiro;
    return l;
}

// The time stamp and the period are fixed text and dates, not the clock, so the golden pages stay
// the same from run to run. porPlaca keeps its default here; the synthetic test sets it itself.
CabecalhoDoVeiculo cabecalho(bool pelaLista)
{
    CabecalhoDoVeiculo c;
    c.dataHora = QStringLiteral("31/12/2026 09:30:00");
    c.filial = QStringLiteral("01-SPO");
    c.razaoSocial = QStringLiteral("TRANSPORTADORA DEMONSTRACAO LTDA");
    c.endereco = QStringLiteral("RUA DAS FLORES, 100");
    c.bairro = QStringLiteral("CENTRO - SAO PAULO - SP - 01000-000");
    c.cnpj = QStringLiteral("11.444.777/0001-61");
    c.inicio = QDate(2026, 12, 1);
    c.fim = QDate(2026, 12, 31);
    c.pelaLista = pelaLista;
    return c;
}

// Takes the printing call as a function so that both layouts share the same job set-up. The pages
// are joined without a separator, so a fixed line index is only simple to use on the first page.
QStringList paginas(const std::function<void(print::TextJob &)> &imprime)
{
    print::TextJob job(configuracaoDoVeiculo());
    job.open();
    imprime(job);
    QStringList g;
    for (const print::TextPage &p : job.document().pages)
        g += print::textGrid(p, job.settings());
    return g;
}

// Five bills in four groups: no plate, BRA2E19 with ANTONIO (two bills), BRA2E19 with BENEDITO,
// and a plate without a driver row. The same vehicle under two drivers shows that the plate alone
// does not make a group.
const QList<LinhaDoVeiculo> kAnalitico{bill("", "", nullptr, "00000003", 40, 0),
                                       bill("BRA2E19", "123.456.789-09", "ANTONIO PEREIRA", "00000001", 95.3, 30),
                                       bill("BRA2E19", "123.456.789-09", "ANTONIO PEREIRA", "00000002", 95.3, 0),
                                       bill("BRA2E19", "529.982.247-25", "BENEDITO SOUZA", "00000001", 95.3, 30),
                                       bill("XYZ9999", "", nullptr, "00000004", 10, 0)};

TEST(ProducaoPorVeiculo, AnaliticoPorVeiculoEMotoristaComSeusTitulos)
{
    const QStringList g = paginas([](print::TextJob &j) { imprimeVeiculoAnalitico(j, cabecalho(true), kAnalitico); });
    EXPECT_EQ(g.filter(QStringLiteral("- *** CTRC(s) CADASTRADO(s) SEM PLACA ***")).size(), 1);
    EXPECT_EQ(g.filter(QStringLiteral("XYZ9999 - *** CTRC(s) CADASTRADO(s) C/ PLACA QUE NAO EXISTE ***")).size(), 1);
    EXPECT_EQ(g.filter(QStringLiteral("BRA2E19 123.456.789-09 - ANTONIO PEREIRA")).size(), 1);
    EXPECT_EQ(g.filter(QStringLiteral("BRA2E19 529.982.247-25 - BENEDITO SOUZA")).size(), 1);
    // One sub-total per group and not per bill: ANTONIO's two bills share one, so five bills give
    // four.
    EXPECT_EQ(g.filter(QStringLiteral("SUB-TOTAL")).size(), 4);
    // the bill without a tariff row prints its carrier freight as 0,00
    const QString semTarifa = g.filter(QStringLiteral("00000002")).value(0);
    EXPECT_EQ(semTarifa.mid(103, 12).trimmed(), QStringLiteral("0,00"));
    // The freight adds up to 40 + 3 x 95.3 + 10 = 335.90. Over the same five bills the volumes
    // give 5 x 3 = 15 and the weight 5 x 120 = 600.
    const QString total = g.filter(QStringLiteral("TOTAL DO GERAL")).value(0);
    EXPECT_EQ(total.mid(118, 12).trimmed(), QStringLiteral("335,90"));
    // the volumes' total shows beside the weight's
    EXPECT_EQ(total.mid(74, 6).trimmed(), QStringLiteral("15"));
    EXPECT_EQ(total.mid(80, 8).trimmed(), QStringLiteral("600"));
    EXPECT_TRUE(test::matchesGolden(g, QStringLiteral("loads/reports/tests/golden/ProducaoPorVeiculoAnalitico.txt")));
}

TEST(ProducaoPorVeiculo, GrupoQuePassaDaPaginaRepeteSeuTitulo)
{
    QList<LinhaDoVeiculo> muitas;
    // Sixty bills of one vehicle and driver are more than a page holds, so the page break must
    // fall inside the group.
    for (int i = 0; i < 60; ++i)
        muitas.append(bill("BRA2E19", "123.456.789-09", "ANTONIO PEREIRA", "00000001", 1, 1));
    const QStringList g = paginas([&](print::TextJob &j) { imprimeVeiculoAnalitico(j, cabecalho(false), muitas); });
    // The heading appears once per page, but the single sub-total shows that the break neither
    // closes the group nor starts a new one.
    EXPECT_EQ(g.filter(QStringLiteral("BRA2E19 123.456.789-09 - ANTONIO PEREIRA")).size(), 2);
    EXPECT_EQ(g.filter(QStringLiteral("SUB-TOTAL")).size(), 1);
    EXPECT_EQ(g.filter(QStringLiteral("Pagina: 2")).size(), 1);
}

TEST(ProducaoPorVeiculo, SinteticoComOsTresTitulos)
{
    // The synthetic layout takes one row per vehicle, without a bill number. The third heading is
    // longer than its room: just its first 50 characters remain before the volumes.
    QList<LinhaDoVeiculo> linhas{bill("", "", nullptr, "", 40, 0), bill("BRA2E19", "", "ANTONIO PEREIRA", "", 190.6, 60),
                                 bill("XYZ9999", "", nullptr, "", 10, 0)};
    CabecalhoDoVeiculo c = cabecalho(false);
    c.porPlaca = false;
    const QStringList g = paginas([&](print::TextJob &j) { imprimeVeiculoSintetico(j, c, linhas); });
    // The row without a plate leaves the plate's place blank, so its dash falls at index 9,
    // whereas after a printed plate it falls at index 8. That is why this check cuts from the
    // middle and the next ones use the line's start.
    EXPECT_EQ(g.value(10).mid(9, 33), QStringLiteral("- CTRC(s) CADASTRADO(s) SEM PLACA"));
    EXPECT_TRUE(g.value(11).startsWith(QStringLiteral("BRA2E19 - ANTONIO PEREIRA")));
    // the volumes at column 51 print over the heading's end, as the layout places them
    EXPECT_TRUE(g.value(12).startsWith(QStringLiteral("XYZ9999 - CTRC(s) CADASTRADO(s) C/ PLACA QUE NAO E")));
    EXPECT_TRUE(test::matchesGolden(g, QStringLiteral("loads/reports/tests/golden/ProducaoPorVeiculoSintetico.txt")));
}

TEST(ProducaoPorVeiculo, ParametrosDaFilialEDoVeiculo)
{
    // A missing parameter returns a marker of its own, which tells "not bound at all" from "bound
    // to an empty text".
    auto valor = [](const shell::ConsultaDoRelatorio &q, const char *n) {
        for (const data::Param &p : q.params)
            if (p.name == QLatin1String(n))
                return p.value.toString();
        return QStringLiteral("<ausente>");
    };
    EscolhaDoVeiculo e;
    e.filial = QStringLiteral("TODAS");
    // "TODAS" becomes the SQL wildcard, so the branch parameter is bound in both cases; the plate
    // differs, as no plate chosen means no plate parameter.
    EXPECT_EQ(valor(consultaDoVeiculo(e), "FilialLancamento"), QStringLiteral("%"));
    EXPECT_EQ(valor(consultaDoVeiculo(e), "PlacaDoVeiculo"), QStringLiteral("<ausente>"));
    e.filial = QStringLiteral("02-CPS");
    e.placa = QStringLiteral("BRA2E19");
    e.pelaLista = true;
    const shell::ConsultaDoRelatorio q = consultaDoVeiculo(e);
    // Only the code before the dash is bound: "02-CPS" gives "02".
    EXPECT_EQ(valor(q, "FilialLancamento"), QStringLiteral("02"));
    EXPECT_EQ(valor(q, "PlacaDoVeiculo"), QStringLiteral("BRA2E19"));
    // With pelaLista set, the plate is compared on the RE alias; the parameter and its place in
    // the statement have to appear together.
    EXPECT_TRUE(q.sql.contains(QStringLiteral("RE.Placa=:PlacaDoVeiculo")));
}

} // namespace
