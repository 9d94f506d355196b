// The ICMS report laid out as the form would show it: each print order against its golden
// pages from one fixture, the amounts each order sums, the summary's rows, and the engine's
// paging (groups continuing on the next page, the summary running onto a new page, closing
// lines that would fall off the form).
#include "tax/icms/RelatorioDeIcms.h"

#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/text/NumberFormat.h"
#include "tests/support/GoldenGrid.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <tuple>

using namespace cv::tax::icms;
using cv::print::TextJob;

namespace {

ConhecimentoDoIcms bill(const char *numero, QDateTime emissao, const char *cfop, double aliquota, double frete,
                        const char *situacao = "DOCUMENTO IMPRESSO", const char *uf = "SP", const char *cidade = "CAMPINAS")
{
    ConhecimentoDoIcms c;
    c.conhecimento = QString::fromLatin1(numero);
    c.emissao = emissao;
    c.classeCfop = QStringLiteral("5");
    c.cfop = QString::fromLatin1(cfop);
    c.aliquota = aliquota;
    c.freteTotal = frete;
    c.base = aliquota > 0 ? frete : 0;
    c.icms = cv::text::roundHalfEven(frete * aliquota / 100.0, 2);
    c.situacao = QString::fromLatin1(situacao);
    c.serie = QStringLiteral("UNI");
    c.filialLancamento = QStringLiteral("01");
    c.controle = QString::fromLatin1(numero);
    c.cnpjPagador = QStringLiteral("61.205.001/0001-67");
    c.pagador = QStringLiteral("INDUSTRIA DE MOVEIS SERRA AZUL LTDA");
    c.ufReme = QStringLiteral("SP");
    c.cidadeReme = QStringLiteral("SAO PAULO");
    c.ufDest = QString::fromLatin1(uf);
    c.cidadeDest = QString::fromLatin1(cidade);
    return c;
}

QDateTime dia(int d) { return QDateTime(QDate(2026, 12, d), QTime(0, 0)); }

// Three days; two CFOPs on the first; rates 0, 7 and 12; a cancelled bill and one awaiting its
// print; an out-of-state destination.
QList<ConhecimentoDoIcms> fixture()
{
    return {bill("00001001", dia(10), "353", 12, 1500.00),
            bill("00001002", dia(10), "353", 12, 850.50, "DOCUMENTO IMPRESSO", "RJ", "RIO DE JANEIRO"),
            bill("00001003", dia(10), "357", 0, 320.75),
            bill("00001004", dia(11), "353", 7, 410.00, "CANCELADO"),
            bill("00001005", dia(11), "353", 7, 999.98, "AGUARDANDO IMPRESSAO", "MG", "BELO HORIZONTE"),
            bill("00001006", dia(12), "357", 0, 1220.10)};
}

ResumoPorCfop resumoDe(const QList<ConhecimentoDoIcms> &linhas)
{
    ResumoPorCfop r;
    QList<std::pair<QString, double>> vistos;
    for (const ConhecimentoDoIcms &c : linhas)
        if (!vistos.contains(std::pair{c.cfop, c.aliquota})) vistos.append({c.cfop, c.aliquota});
    std::sort(vistos.begin(), vistos.end());
    for (const auto &[cfop, aliquota] : vistos)
        r.acrescenta(QStringLiteral("5"), cfop, aliquota);
    return r;
}

OpcoesDoIcms opcoes(OrdemDoIcms o)
{
    OpcoesDoIcms op;
    op.ordem = o;
    op.filial = QStringLiteral("01 MATRIZ");
    op.dataHora = QStringLiteral("31/12/2026 09:30:00");
    op.razaoSocial = QStringLiteral("TRANSPORTADORA CARROVELOX DE CARGAS LTDA");
    op.tipoDeEndereco = QStringLiteral("RUA");
    op.endereco = QStringLiteral("DAS CARGAS");
    op.numero = QStringLiteral("100");
    op.bairro = QStringLiteral("CENTRO");
    op.cidade = QStringLiteral("SAO PAULO");
    op.uf = QStringLiteral("SP");
    op.cep = QStringLiteral("01001-000");
    op.cnpj = QStringLiteral("11.222.333/0001-81");
    op.inicio = QDate(2026, 12, 10);
    op.fim = QDate(2026, 12, 12);
    return op;
}

struct Impresso {
    QStringList paginas;
    Somas total;
    ResumoPorCfop resumo;
};

Impresso imprime(const OpcoesDoIcms &op, const QList<ConhecimentoDoIcms> &linhas, ResumoPorCfop resumo)
{
    TextJob job(configuracaoDoIcms());
    job.open();
    Impresso r;
    r.total = imprimeRelatorioDeIcms(job, op, linhas, resumo);
    r.paginas = cv::print::documentGrid(job.document());
    r.resumo = resumo;
    return r;
}

QList<QStringList> paginasDe(const QStringList &grade)
{
    QList<QStringList> p{{}};
    for (const QString &l : grade) {
        if (l == QLatin1String("\f")) p.append(QStringList{});
        else p.last().append(l);
    }
    return p;
}

TEST(RelatorioDeIcmsLayout, eachOrderMatchesItsGoldenPages)
{
    struct Caso {
        OrdemDoIcms ordem;
        bool cnpj;
        const char *golden;
    };
    for (const Caso &k : {Caso{OrdemDoIcms::PorDataDeEmissao, false, "icms-data-destino"}, Caso{OrdemDoIcms::PorDataDeEmissao, true, "icms-data-cnpj"},
                          Caso{OrdemDoIcms::PorCodigoDeOperacao, false, "icms-operacao"}, Caso{OrdemDoIcms::PorConhecimento, false, "icms-conhecimento"},
                          Caso{OrdemDoIcms::PorDataEConhecimento, false, "icms-data-conhecimento"},
                          Caso{OrdemDoIcms::OrigemDestino, false, "icms-origem-destino"}}) {
        OpcoesDoIcms op = opcoes(k.ordem);
        op.imprimeCnpj = k.cnpj;
        QList<ConhecimentoDoIcms> linhas = fixture();
        if (k.ordem == OrdemDoIcms::PorCodigoDeOperacao)
            std::stable_sort(linhas.begin(), linhas.end(), [](const auto &a, const auto &b) {
                return std::tuple(a.cfop, a.ufDest, a.conhecimento) < std::tuple(b.cfop, b.ufDest, b.conhecimento);
            });
        const Impresso r = imprime(op, linhas, resumoDe(linhas));
        EXPECT_TRUE(cv::test::matchesGolden(r.paginas, QStringLiteral("tax/tests/golden/%1.txt").arg(QLatin1String(k.golden)))) << k.golden;
        for (const QString &l : r.paginas)
            EXPECT_LE(l.size(), 130) << k.golden << ": " << l.toStdString();
    }
}

// What the sums take: a cancelled and an unprinted bill add their freight and ICMS but no base
// nor other value; the summary takes every bill's; a factor halves only its two orders.
TEST(RelatorioDeIcmsLayout, sumsAndSummaryFollowTheBillsSituationAndTheFactor)
{
    const QList<ConhecimentoDoIcms> linhas = fixture();
    struct Caso {
        OrdemDoIcms ordem;
        double fator;
        std::array<qint64, 4> total;
    };
    // freight 5301.33; base of the printed bills with a rate 2350.50; ICMS 180 + 102.06 + 28.70 + 70.00;
    // other value of the printed bills at rate zero 320.75 + 1220.10; at 50 % each amount halved
    // to centavos first (160.375 gives 160.38)
    const std::array<qint64, 4> cheio{530133, 235050, 38076, 154085};
    const std::array<qint64, 4> metade{265067, 117525, 19038, 77043};
    for (const Caso &k : {Caso{OrdemDoIcms::PorDataDeEmissao, 100, cheio}, Caso{OrdemDoIcms::PorDataDeEmissao, 50, cheio},
                          Caso{OrdemDoIcms::PorConhecimento, 50, cheio}, Caso{OrdemDoIcms::OrigemDestino, 50, cheio},
                          Caso{OrdemDoIcms::PorDataEConhecimento, 50, metade}, Caso{OrdemDoIcms::PorCodigoDeOperacao, 50, metade}}) {
        OpcoesDoIcms op = opcoes(k.ordem);
        op.fator = k.fator;
        const Impresso r = imprime(op, linhas, resumoDe(linhas));
        EXPECT_EQ(r.total.centavos, k.total) << textoDaOrdem(k.ordem).toStdString() << " " << k.fator;
        // the summary: every bill, the unprinted ones' bases included
        qint64 contabil = 0, base = 0;
        for (const ResumoPorCfop::Linha &l : r.resumo.linhas()) {
            contabil += l.valores.centavos[0];
            base += l.valores.centavos[1];
        }
        EXPECT_EQ(contabil, k.total[0]);
        EXPECT_EQ(base, k.fator == 100 || !ordemComFator(k.ordem) ? 376048 : 188024);
    }
}

TEST(RelatorioDeIcmsLayout, summaryRowsMatchCfopAndExactRateAndRoundHalvesToEven)
{
    ResumoPorCfop r;
    r.acrescenta(QStringLiteral("5"), QStringLiteral("353"), 12);
    r.acrescenta(QStringLiteral("5"), QStringLiteral("353"), 12);   // a repeated pair: the first takes it
    r.acrescenta(QStringLiteral("6"), QStringLiteral("353"), 0);
    EXPECT_TRUE(r.entra(QStringLiteral("5"), QStringLiteral("353"), 12.0, 0.125, 0.125, 0.015));
    EXPECT_TRUE(r.entra(QStringLiteral("5 "), QStringLiteral("353"), 12.0, 0.135, 0.135, 0.025));
    EXPECT_FALSE(r.entra(QStringLiteral("5"), QStringLiteral("353"), 12.0001, 10, 10, 1)) << "rate compared at four decimals";
    EXPECT_FALSE(r.entra(QStringLiteral("5"), QStringLiteral("357"), 12, 10, 10, 1)) << "no row for the CFOP";
    EXPECT_TRUE(r.entra(QStringLiteral("6"), QStringLiteral("353"), 0, 7.5, 0, 0));
    // 0.125 rounds to 0.12 and 0.135 to 0.14, each before it is added
    EXPECT_EQ(r.linhas()[0].valores.centavos, (std::array<qint64, 4>{26, 26, 4, 0}));
    EXPECT_TRUE(r.linhas()[1].valores.zero());
    EXPECT_EQ(r.linhas()[2].valores.centavos, (std::array<qint64, 4>{750, 0, 0, 750})) << "rate zero: the value is other value";
}

// Another series than "UNI" in the origin and destination order: the invoices' value stands for
// the freight, the ICMS sums print zero while the row shows the stored ICMS, no rate in the summary.
TEST(RelatorioDeIcmsLayout, originDestinationOfAnotherSeriesTakesTheInvoicesValue)
{
    QList<ConhecimentoDoIcms> linhas{bill("00000501", dia(10), "353", 12, 100.00)};
    linhas[0].serie = QStringLiteral("MINUTA");
    linhas[0].valorDasNotas = 2500.00;
    const Impresso r = imprime(opcoes(OrdemDoIcms::OrigemDestino), linhas, resumoDe(linhas));
    EXPECT_EQ(r.total.centavos, (std::array<qint64, 4>{250000, 250000, 0, 0}));
    const QStringList p = paginasDe(r.paginas).first();
    EXPECT_EQ(p[10].mid(74, 10), QStringLiteral("  2.500,00")) << p[10].toStdString();
    EXPECT_EQ(p[10].mid(88, 9), QStringLiteral(" 2.500,00"));
    EXPECT_EQ(p[10].mid(98, 10), QStringLiteral(" 12  12,00")) << "the rate inside the ICMS field, the stored ICMS over it";
    EXPECT_EQ(p[10].mid(21, 13), QStringLiteral("SP SAO PAULO "));
    const qsizetype resumo = p.indexOf(QRegularExpression(QStringLiteral(".*RESUMO.*")));
    ASSERT_GT(resumo, 0);
    EXPECT_EQ(p[resumo].mid(33, 5), QStringLiteral("5.353"));
    EXPECT_EQ(p[resumo].mid(44, 4).trimmed(), QString()) << "no rate for another series";
    EXPECT_EQ(p[resumo].mid(98, 10), QStringLiteral("      0,00"));
}

// The value-band variant: the bands declare the printed bills of payers outside "LUCRO REAL"
// (the last band holding the amount wins), the ICMS comes from the declared value, a freight of
// one centavo declares nothing while keeping its ICMS, unprinted bills and an empty table give zero.
TEST(RelatorioDeIcmsLayout, valueBandsDeclareThePrintedBillsOfPayersOutsideRealProfit)
{
    const QList<cv::exports::FaixaDeValor> faixas{{0.01, 500.00, 350.00}, {500.01, 99999.99, 1000.00}, {1400.00, 1600.00, 1450.004}};
    struct Caso {
        const char *nome;
        double frete, base, aliquota, icms;
        const char *regime, *situacao;
        bool semFaixas;
        std::array<double, 4> esperado;
    };
    const Caso casos[] = {
        {"real profit keeps its values", 1500, 1500, 12, 180, "LUCRO REAL", "DOCUMENTO IMPRESSO", false, {1500, 1500, 180, 0}},
        {"band value, the later overlapping band wins", 1500, 1500, 12, 180, "LUCRO PRESUMIDO", "DOCUMENTO IMPRESSO", false, {1450, 1450, 174, 0}},
        {"freight and base in different bands", 700, 300, 7, 49, "SIMPLES NACIONAL", "DOCUMENTO IMPRESSO", false, {1000, 350, 70, 0}},
        {"rate zero: the value is other value", 200, 0, 0, 0, "", "DOCUMENTO IMPRESSO", false, {350, 0, 0, 350}},
        {"one centavo declares nothing, its ICMS stays", 0.01, 0.01, 12, 0.01, "", "DOCUMENTO IMPRESSO", false, {0, 0, 42, 0}},
        {"cancelled", 1500, 1500, 12, 180, "", "CANCELADO", false, {0, 0, 0, 0}},
        {"awaiting its print", 1500, 1500, 12, 180, "", "AGUARDANDO IMPRESSAO", false, {0, 0, 0, 0}},
        {"no bands", 1500, 1500, 12, 180, "", "DOCUMENTO IMPRESSO", true, {0, 0, 0, 0}},
        {"outside every band", 120000, 120000, 12, 14400, "", "DOCUMENTO IMPRESSO", false, {0, 0, 0, 0}},
    };
    for (const Caso &k : casos) {
        ConhecimentoDoIcms c = bill("00000001", dia(10), "353", k.aliquota, k.frete, k.situacao);
        c.base = k.base;
        c.icms = k.icms;
        c.regime = QString::fromLatin1(k.regime);
        OpcoesDoIcms op = opcoes(OrdemDoIcms::PorDataDeEmissao);
        op.comFaixas = true;
        if (!k.semFaixas)
            op.faixas = faixas;
        const std::array<double, 4> q = quantiasDoConhecimento(c, op);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(q[i], k.esperado[i], 0.005) << k.nome << " amount " << i;
    }
    EXPECT_EQ(linhaTresDasFaixas(QStringLiteral("14 FILIAL"), QStringLiteral("TRANSPORTADORA CARROVELOX DE CARGAS LTDA")),
              QStringLiteral("BREVANTO TRANSPORTES DAVU EPP"));
    EXPECT_EQ(linhaTresDasFaixas(QStringLiteral("01 MATRIZ"), QStringLiteral("TRANSPORTADORA CARROVELOX DE CARGAS LTDA")),
              QStringLiteral("TRANSPORTADORA CARROVELOX DE CARGAS LTDA"));
    OpcoesDoIcms op = opcoes(OrdemDoIcms::PorDataDeEmissao);
    op.linhaTres = linhaTresDasFaixas(op.filial, op.razaoSocial);
    const Impresso r = imprime(op, fixture(), resumoDe(fixture()));
    EXPECT_EQ(r.paginas.value(2).left(40), QStringLiteral("TRANSPORTADORA CARROVELOX DE CARGAS LTDA")) << "the whole name, not 25 characters";
}

// 120 bills of one day and CFOP: rows on lines 11 to 60 only, the day's date again at the top of
// each page it continues on, its closing lines once with the sums of every page.
TEST(RelatorioDeIcmsPaginas, groupsContinueOnTheNextPagesWithTheirSums)
{
    QList<ConhecimentoDoIcms> linhas;
    for (int i = 0; i < 120; ++i)
        linhas.append(bill(qPrintable(QStringLiteral("%1").arg(2000 + i, 8, 10, QLatin1Char('0'))), dia(10), "353", 12, 10.00));
    const Impresso r = imprime(opcoes(OrdemDoIcms::PorDataDeEmissao), linhas, resumoDe(linhas));
    const QList<QStringList> paginas = paginasDe(r.paginas);
    ASSERT_EQ(paginas.size(), 3);
    int linhasDeConhecimento = 0;
    for (int n = 0; n < 3; ++n) {
        const QStringList &p = paginas[n];
        EXPECT_TRUE(p[0].endsWith(QStringLiteral("Pagina: %1").arg(n + 1))) << p[0].toStdString();
        EXPECT_EQ(p[10].left(10), QStringLiteral("10/12/2026")) << "page " << n + 1;
        for (int l = 0; l < p.size(); ++l)
            if (p[l].mid(11, 4) == QLatin1String("0000")) {
                ++linhasDeConhecimento;
                EXPECT_GE(l + 1, 11);
                EXPECT_LE(l + 1, 60);
            }
        EXPECT_EQ(p.filter(QStringLiteral("SUB-TOTAL")).size(), n == 2 ? 1 : 0) << "page " << n + 1;
    }
    EXPECT_EQ(linhasDeConhecimento, 120);
    const QString sub = paginas[2].filter(QStringLiteral("SUB-TOTAL")).first();
    EXPECT_EQ(sub.mid(74, 10), QStringLiteral("  1.200,00")) << sub.toStdString();
    EXPECT_EQ(paginas[2].filter(QStringLiteral("TOTAL DO DIA")).first().mid(98, 10), QStringLiteral("    144,00"));
}

// A summary longer than the page's rest goes on on a new page without a second title; the
// closing lines of the last rows, and the title, never fall below line 66.
TEST(RelatorioDeIcmsPaginas, summaryRunsOntoANewPageAndClosingLinesStayOnTheForm)
{
    for (int linhasNoDia : {44, 48, 50}) {
        QList<ConhecimentoDoIcms> linhas;
        ResumoPorCfop resumo;
        for (int i = 0; i < linhasNoDia; ++i) {
            const QString cfop = QString::number(300 + i);
            linhas.append(bill(qPrintable(QStringLiteral("%1").arg(3000 + i, 8, 10, QLatin1Char('0'))), dia(10), "353", 12, 10.00));
            linhas.last().cfop = cfop;   // every bill its own CFOP: one sub-total each
            resumo.acrescenta(QStringLiteral("5"), cfop, 12);
        }
        std::stable_sort(linhas.begin(), linhas.end(), [](const auto &a, const auto &b) { return a.cfop < b.cfop; });
        const Impresso r = imprime(opcoes(OrdemDoIcms::PorDataDeEmissao), linhas, resumo);
        const QList<QStringList> paginas = paginasDe(r.paginas);
        int titulos = 0, linhasDoResumo = 0;
        for (const QStringList &p : paginas) {
            EXPECT_LE(p.size(), 66) << linhasNoDia;
            titulos += int(p.filter(QRegularExpression(QStringLiteral("^ {21}RESUMO"))).size());
            for (const QString &l : p)
                if (l.mid(33, 2) == QLatin1String("5.") && l.size() > 110 && l.mid(21, 6) != QStringLiteral("RESUMO")) ++linhasDoResumo;
        }
        EXPECT_EQ(titulos, 1) << linhasNoDia;
        // the first summary row shares the title's line
        int comTitulo = 0;
        for (const QStringList &p : paginas)
            comTitulo += int(p.filter(QRegularExpression(QStringLiteral("^ {21}RESUMO {6}5\\."))).size());
        EXPECT_EQ(comTitulo + linhasDoResumo, linhasNoDia) << linhasNoDia;
        EXPECT_TRUE(paginas.last().filter(QStringLiteral("TOTAL GERAL")).size() == 1) << linhasNoDia;
        EXPECT_EQ(r.total.centavos[0], linhasNoDia * 1000);
    }
}

// A group that ends exactly on the page's last body line gets its closing lines there; the
// order by bill prints its period total after the rows and again after the summary.
TEST(RelatorioDeIcmsPaginas, byBillPrintsThePeriodTotalTwiceAndAGroupEndingOnLine60ClosesThere)
{
    QList<ConhecimentoDoIcms> linhas;
    for (int i = 0; i < 50; ++i)
        linhas.append(bill(qPrintable(QStringLiteral("%1").arg(4000 + i, 8, 10, QLatin1Char('0'))), dia(10), "353", 12, 10.00));
    const Impresso porDia = imprime(opcoes(OrdemDoIcms::PorDataEConhecimento), linhas, resumoDe(linhas));
    const QStringList p1 = paginasDe(porDia.paginas).first();
    ASSERT_GE(p1.size(), 62);
    EXPECT_EQ(p1[59].mid(11, 8), QStringLiteral("00004049"));
    EXPECT_EQ(p1[61].mid(21, 13), QStringLiteral("TOTAL DO DIA ")) << p1[61].toStdString();

    const Impresso porConhecimento = imprime(opcoes(OrdemDoIcms::PorConhecimento), linhas, resumoDe(linhas));
    const QStringList todas = porConhecimento.paginas;
    const QStringList totais = todas.filter(QStringLiteral("TOTAL GERAL PERIODO"));
    ASSERT_EQ(totais.size(), 2);
    EXPECT_EQ(totais[0], totais[1]);
    EXPECT_EQ(totais[0].mid(86, 10), QStringLiteral("    500,00")) << "the base sum stands at 87 in this order";
}

}  // namespace

namespace {

ConhecimentoDoCredito credito(const char *numero, QDateTime emissao, double frete, const char *situacao = "DOCUMENTO IMPRESSO",
                              const char *cifFob = "CIF")
{
    return {emissao, QString::fromLatin1(numero), QStringLiteral("UNI"), QStringLiteral("5"), QStringLiteral("353"),
            QString::fromLatin1(situacao), QStringLiteral("XAVANTE EXPORTADORA DE GRAOS LTDA"), QStringLiteral("111.222.333.444"),
            QString::fromLatin1(cifFob), frete};
}

CabecalhoDoCredito cabecalhoDoCredito()
{
    return {QStringLiteral("TRANSPORTADORA CARROVELOX DE CARGAS LTDA"), QStringLiteral("RUA"), QStringLiteral("DAS CARGAS"), QStringLiteral("100"),
            QStringLiteral("SAO PAULO"), QStringLiteral("SP"), QStringLiteral("110.042.490.114"), QStringLiteral("11.222.333/0001-81"),
            QDate(2026, 12, 1), QDate(2026, 12, 31)};
}

struct Credito {
    QList<QStringList> paginas;
    qint64 total = 0;
};

Credito imprimeCredito(const QList<ConhecimentoDoCredito> &linhas)
{
    TextJob job(configuracaoDoCredito());
    job.open();
    Credito r;
    r.total = imprimeDemonstrativoDoCredito(job, cabecalhoDoCredito(), linhas);
    r.paginas = paginasDe(cv::print::documentGrid(job.document()));
    return r;
}

// Three bills on one day (a cancelled one among them) and two on the next: the day's sub-total
// after a blank line, none for the last day, whose rows the total block follows.
TEST(DemonstrativoDoCredito, daysWithTheirSubTotalsAndTheGrandTotal)
{
    const QList<ConhecimentoDoCredito> linhas{credito("00001001", dia(10), 1500.00), credito("00001002", dia(10), 850.50, "CANCELADO"),
                                              credito("00001003", dia(10), 320.75, "DOCUMENTO IMPRESSO", "FOB"),
                                              credito("00001004", QDateTime(QDate(2026, 12, 11), QTime(14, 30)), 410.00),
                                              credito("00001005", QDateTime(QDate(2026, 12, 11), QTime(14, 30)), 99.99)};
    const Credito r = imprimeCredito(linhas);
    QStringList grade;
    for (const QStringList &p : r.paginas)
        grade << p;
    EXPECT_TRUE(cv::test::matchesGolden(grade, QStringLiteral("tax/tests/golden/credito-dois-dias.txt")));
    EXPECT_EQ(r.total, 318124);
    ASSERT_EQ(r.paginas.size(), 1);
    const QStringList &p = r.paginas[0];
    EXPECT_EQ(p[13].mid(43, 9), QStringLiteral("CANCELADO"));
    EXPECT_EQ(p[13].size(), 52) << "a cancelled bill prints nothing after it";
    EXPECT_TRUE(p[15].isEmpty());
    EXPECT_EQ(p[17].mid(27, 10), QStringLiteral("Sub-Total "));
    EXPECT_EQ(p[17].mid(122), QStringLiteral("2.671,25")) << "the cancelled bill counts";
    EXPECT_TRUE(p[21].isEmpty());
    EXPECT_EQ(p[23].mid(27, 11), QStringLiteral("Total Geral"));
    EXPECT_EQ(p[23].mid(122), QStringLiteral("3.181,24"));
    EXPECT_EQ(p.filter(QStringLiteral("Sub-Total")).size(), 1);
}

// 48 rows a page: a day that goes on on the next page under a new header keeps one sub-total for
// both pages; a day ending on line 60 gets its sub-total at the top of the next page instead of
// lending its amount to the next day, and the total is never left out.
TEST(DemonstrativoDoCredito, pagesOfFortyEightRowsAndBlocksThatNoLongerFit)
{
    QList<ConhecimentoDoCredito> linhas;
    for (int i = 0; i < 60; ++i)
        linhas << credito(qPrintable(QStringLiteral("%1").arg(5000 + i, 8, 10, QLatin1Char('0'))), dia(10), 10.00);
    linhas << credito("00006000", dia(11), 1.00);
    Credito r = imprimeCredito(linhas);
    ASSERT_EQ(r.paginas.size(), 2);
    EXPECT_EQ(r.paginas[0][59].mid(13, 8), QStringLiteral("00005047"));
    EXPECT_TRUE(r.paginas[0][60].isEmpty());
    EXPECT_EQ(r.paginas[1][8].mid(121), QStringLiteral("Página:  2"));
    EXPECT_EQ(r.paginas[1].filter(QStringLiteral("Sub-Total")).value(0).mid(122), QStringLiteral("  600,00"));
    EXPECT_EQ(r.paginas[1].filter(QStringLiteral("Total Geral")).value(0).mid(122), QStringLiteral("  601,00"));

    for (const bool outroDia : {true, false}) {
        linhas.clear();
        for (int i = 0; i < 48; ++i)
            linhas << credito(qPrintable(QStringLiteral("%1").arg(7000 + i, 8, 10, QLatin1Char('0'))), dia(10), 10.00);
        if (outroDia)
            linhas << credito("00008000", dia(11), 1.00);
        r = imprimeCredito(linhas);
        ASSERT_EQ(r.paginas.size(), 2) << outroDia;
        const QStringList &segunda = r.paginas[1];
        if (outroDia) {
            EXPECT_EQ(segunda[14].mid(27, 10), QStringLiteral("Sub-Total ")) << "the first day's block opens the next page";
            EXPECT_EQ(segunda[14].mid(122), QStringLiteral("  480,00"));
            EXPECT_EQ(segunda[16].mid(13, 8), QStringLiteral("00008000"));
            EXPECT_EQ(segunda.filter(QStringLiteral("Total Geral")).value(0).mid(122), QStringLiteral("  481,00"));
        } else {
            // the rows end on line 60 with the data: the total block opens the next page
            EXPECT_EQ(r.paginas[0].filter(QStringLiteral("Total Geral")).size(), 0);
            EXPECT_EQ(segunda[14].mid(27, 11), QStringLiteral("Total Geral"));
            EXPECT_EQ(segunda[14].mid(122), QStringLiteral("  480,00"));
        }
    }
}

}  // namespace
