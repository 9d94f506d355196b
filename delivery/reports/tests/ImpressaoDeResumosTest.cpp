// The layouts of the delivery-list summaries, the daily occurrence report and the occurrence
// summary over hand-made rows: which figures a list shows, where pages and blocks break, what
// never counts and what stays blank.
#include "delivery/reports/ImpressaoDeResumos.h"
#include "platform/print/TextRender.h"

#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery::resumos;

namespace {

// Fields get a name and nothing else, and values are matched to them by position. Each row must
// therefore list its values in the order of campos, or figures end up under the wrong name.
data::DataPacket pacote(const QStringList &campos, const QList<data::Row> &linhas)
{
    data::DataPacket p;
    for (const QString &c : campos) {
        data::FieldDef f;
        f.name = c;
        p.fields.append(f);
    }
    p.rows = linhas;
    return p;
}

// The page counts from 0 here. A page that does not exist gives a default, empty page instead of a
// failure, so tests assert the page count first.
QStringList paginaDe(const print::TextJob &job, int pagina)
{
    return print::textGrid(job.document().pages.value(pagina), job.document().settings);
}

// Returns the first matching line counted from 1, with 0 for not found. To read that line use
// g.value(n - 1), after asserting n > 0: with 0 the index would be -1 and the text silently empty.
int linhaCom(const QStringList &g, const QString &t)
{
    for (int i = 0; i < g.size(); ++i)
        if (g[i].contains(t))
            return i + 1;
    return 0;
}

const QDateTime kDia1(QDate(2026, 12, 10), QTime(0, 0)), kDia2(QDate(2026, 12, 11), QTime(0, 0));

// Passed to the printouts as the address lookup. The branch code is built into the name, so a
// heading such as 02-F02 proves that the lookup was made for the branch of that page.
EnderecoDaFilial enderecoDeTeste(const QString &filial)
{
    return {QStringLiteral("TRANSPORTES DEMO"), QStringLiteral("F") + filial, QStringLiteral("RUA"), QStringLiteral("DAS FLORES"),
            QStringLiteral("10"), QStringLiteral("CENTRO"), QStringLiteral("CAMPINAS"), QStringLiteral("SP"), QStringLiteral("13000-000")};
}

// Seven identifying fields come first, then six stored totals, then the same six figures as live
// sums of the bills. relacao() depends on this order.
const QStringList kCamposDasRelacoes{"Filial", "Serie", "RelacaoDeEntrega", "Emissao", "Placa", "Nome", "Situacao", "CtrcNotas",
                                     "Entregas", "Volumes", "Peso", "ValorDaNota", "Frete", "QuantTotalNotas", "EntregasGrupo",
                                     "ValorVolumeTotal", "ValorPesoTotal", "ValorDaNotaTotal", "ValorFreteTotal"};

// guardados and vivos need six values each, with empty variants for nulls. A shorter first list
// would shift the live sums into the stored fields.
data::Row relacao(const char *filial, const char *numero, const QDateTime &emissao, const char *nome, const char *situacao,
                  QList<QVariant> guardados, QList<QVariant> vivos)
{
    data::Row r{QLatin1String(filial), QStringLiteral("REC"), QLatin1String(numero), emissao, QStringLiteral("ABC-1234"),
                QLatin1String(nome), QLatin1String(situacao)};
    return r + guardados + vivos;
}

TEST(ImpressaoDeResumos, RelacaoBaixadaMostraSeusTotaisGuardadosAsOutrasAsSomasDosConhecimentos)
{
    // In the first two rows the set that must not be printed holds conspicuous values, 9 and 999
    // or 7 and 777, so picking the wrong source shows at once. The third row has null stored
    // totals and live sums of zero.
    const data::DataPacket p = pacote(kCamposDasRelacoes,
                                      {relacao("01", "00000001", kDia1, "JOSE", "BAIXADA", {2, 1, 5, 35.25, 1320.0, 99.9},
                                               {9, 9, 99, 999.0, 9999.0, 999.0}),
                                       relacao("01", "00000002", kDia1, "ANA", "DOCUMENTO IMPRESSO", {7, 7, 77, 777.0, 7777.0, 777.0},
                                               {3, 2, 12, 40.5, 2400.0, 180.0}),
                                       // no bills: the live sums are zeros
                                       relacao("01", "00000003", kDia1, "RUI", "DOCUMENTO IMPRESSO", {{}, {}, {}, {}, {}, {}},
                                               {0, 0, 0, 0.0, 0.0, 0.0})});
    print::TextJob job(configuracaoDoResumoDeRelacoes());
    job.open();
    int feitas = 0;
    // The empty argument means no freight function, so the freight comes from the packet. The last
    // argument reports progress, and its final value must equal the number of lists.
    imprimeResumoDeRelacoes(job, p, {kDia1.date(), kDia1.date()}, enderecoDeTeste, {}, [&](int n) { feitas = n; });
    EXPECT_EQ(feitas, 3);
    const QStringList g = paginaDe(job, 0);
    EXPECT_EQ(g.value(10).mid(7, 10), QStringLiteral("10/12/2026"));
    // stored totals: value at 111 by the wider mask
    EXPECT_EQ(g.value(10).mid(67), QStringLiteral("      2         1        5       35,250         1.320,00      99,90"));
    EXPECT_EQ(g.value(11).mid(19, 8), QStringLiteral("00000002"));
    EXPECT_EQ(g.value(11).mid(67), QStringLiteral("      3         2       12       40,500         2.400,00     180,00"));
    // counts by "#######" leave a zero blank
    EXPECT_EQ(g.value(12).mid(67), QStringLiteral("                                  0,000             0,00       0,00"));
    EXPECT_EQ(g.value(13).mid(19), QString(115, u'-'));
    EXPECT_TRUE(g.value(14).startsWith(QString(19, u' ') + QStringLiteral("SUB-TOTAL (10/12/2026)")));
    // Stored and live figures are added together: 2 + 3 = 5 bills, 5 + 12 = 17 volumes, 35,25 +
    // 40,5 = 75,75 in weight and 99,90 + 180,00 = 279,90 in freight.
    EXPECT_EQ(g.value(14).mid(67), QStringLiteral("      5         3       17       75,750         3.720,00     279,90"));
    const int total = linhaCom(g, QStringLiteral("TOTAL GERAL"));
    ASSERT_GT(total, 0);
    EXPECT_EQ(g.value(total - 1).mid(67), QStringLiteral("      5         3       17       75,750         3.720,00     279,90"));
}

TEST(ImpressaoDeResumos, UmDiaEmTodasAsFiliaisDaCadaFilialSuaPaginaComSeuSubtotal)
{
    // Both rows share the day and the list number, and differ in branch. The sub-total must close
    // on the change of branch as well, or the day would run on into the second page.
    const data::DataPacket p = pacote(kCamposDasRelacoes,
                                      {relacao("01", "00000001", kDia1, "JOSE", "DOCUMENTO IMPRESSO", {{}, {}, {}, {}, {}, {}},
                                               {1, 1, 2, 3.0, 100.0, 10.0}),
                                       relacao("02", "00000001", kDia1, "ANA", "DOCUMENTO IMPRESSO", {{}, {}, {}, {}, {}, {}},
                                               {4, 1, 5, 6.0, 200.0, 20.0})});
    print::TextJob job(configuracaoDoResumoDeRelacoes());
    job.open();
    imprimeResumoDeRelacoes(job, p, {kDia1.date(), kDia1.date()}, enderecoDeTeste);
    ASSERT_EQ(job.currentPage(), 2);
    for (int pagina = 0; pagina < 2; ++pagina) {
        const QStringList g = paginaDe(job, pagina);
        EXPECT_EQ(g.value(8).trimmed(), pagina == 0 ? QStringLiteral("01-F01") : QStringLiteral("02-F02"));
        EXPECT_EQ(g.value(10).mid(19, 8), QStringLiteral("00000001"));
        const int sub = linhaCom(g, QStringLiteral("SUB-TOTAL (10/12/2026)"));
        ASSERT_EQ(sub, 13) << pagina;
        // Each page sums its own branch: 1 on the first and 4 on the second. A total not reset in
        // between would show 5 on the second.
        EXPECT_EQ(g.value(sub - 1).mid(67, 7), pagina == 0 ? QStringLiteral("      1") : QStringLiteral("      4"));
        EXPECT_TRUE(g.value(0).contains(QStringLiteral("Pagina: %1").arg(pagina + 1)));
    }
    // The grand total covers both branches and closes the report, so it must be missing from page
    // 1.
    EXPECT_EQ(linhaCom(paginaDe(job, 0), QStringLiteral("TOTAL GERAL")), 0);
    EXPECT_GT(linhaCom(paginaDe(job, 1), QStringLiteral("TOTAL GERAL")), 0);
}

TEST(ImpressaoDeResumos, FreteCarreteiroDivideSemDivisorZero)
{
    // One row for each case: a factor of 0 or null leaves the freight undivided, 100 / 4 gives 25,
    // and a null freight adds nothing. The sum is 120 + 30 + 25 = 175.
    const data::DataPacket p = pacote({"FilialLancamento", "Controle", "FatorDivisorio", "FreteCarreteiro"},
                                      {{"01", "1", 0, 120.0}, {"01", "2", {}, 30.0}, {"01", "3", 4, 100.0}, {"01", "4", 2, {}}});
    EXPECT_DOUBLE_EQ(freteCarreteiro(p), 120.0 + 30.0 + 25.0);
    // the installation's freight replaces the column and the totals
    const data::DataPacket r = pacote(kCamposDasRelacoes, {relacao("01", "00000001", kDia1, "JOSE", "BAIXADA",
                                                                   {1, 1, 1, 1.0, 10.0, 99.0}, {1, 1, 1, 1.0, 10.0, 55.0})});
    print::TextJob job(configuracaoDoResumoDeRelacoes());
    job.open();
    imprimeResumoDeRelacoes(job, r, {kDia1.date(), kDia1.date()}, enderecoDeTeste, [&](const LinhaDoPacote &) { return freteCarreteiro(p); });
    const QStringList g = paginaDe(job, 0);
    EXPECT_EQ(g.value(10).mid(124), QStringLiteral("    175,00"));
    EXPECT_EQ(g.value(12).mid(124), QStringLiteral("    175,00"));
}

TEST(ImpressaoDeResumos, ConhecimentoComCulpaDaTransportadoraSaiNegativoEForaDosTotais)
{
    const data::DataPacket listas =
        pacote({"Filial", "Serie", "RelacaoDeEntrega", "Emissao", "Placa", "Nome"},
               {{"01", "REC", "00000001", kDia1, "ABC-1234", "JOSE"}});
    // The first bill is put down to TRANSPORTE, the second to CLIENTE and the third to nobody. A
    // null must count like CLIENTE: the totals cover 2 bills, 2 + 1 = 3 volumes and 300 + 100 =
    // 400 in value.
    const data::DataPacket cnhs =
        pacote({"Conhecimento", "Volumes", "Peso", "ValorDaNota", "FreteTotal", "Responsavel"},
               {{"00015001", 5, 10.0, 1000.0, 80.0, "TRANSPORTE"}, {"00015002", 2, 4.0, 300.0, 25.0, "CLIENTE"},
                {"00015003", 1, 1.5, 100.0, 10.0, {}}});
    // Both modes read the same data and must reach the same totals; one prints a line per bill,
    // the other a line per list. Each pass makes its own job, so pages do not pile up.
    for (const bool analitico : {true, false}) {
        print::TextJob job(configuracaoDoResumoDeRelacoes());
        job.open();
        const int registros = imprimeResumoPorCliente(job, listas, {kDia1.date(), kDia1.date()}, analitico, enderecoDeTeste,
                                                      [&](const LinhaDoPacote &) { return cnhs; });
        const QStringList g = paginaDe(job, 0);
        if (analitico) {
            // The return value depends on the mode: 1 with a line per bill, matching the one list,
            // and 3 otherwise, matching the bills, including the one kept out of the totals.
            EXPECT_EQ(registros, 1);
            // The excluded bill still prints, with its figures negated. Were it also subtracted,
            // the volumes would total 3 - 5 = -2.
            EXPECT_EQ(g.value(9).mid(67), QStringLiteral("00015001           -5      -10,000          -1.000,00        -80,00"));
            EXPECT_EQ(g.value(10).mid(67), QStringLiteral("00015002            2        4,000             300,00         25,00"));
            const int re = linhaCom(g, QStringLiteral("TOTAL DA RE"));
            ASSERT_EQ(re, 14);
            EXPECT_EQ(g.value(re - 1).mid(67), QStringLiteral("      2             3        5,500             400,00         35,00"));
        } else {
            EXPECT_EQ(registros, 3);
            EXPECT_EQ(g.value(9).mid(67), QStringLiteral("      2             3        5,500             400,00         35,00"));
        }
        // One list on one day in one branch makes the two totals equal, so a bill wrongly counted
        // at either level stands out.
        for (const char *rotulo : {"SUB-TOTAL DO DIA", "TOTAL DA FILIAL"}) {
            const int l = linhaCom(g, QLatin1String(rotulo));
            ASSERT_GT(l, 0) << rotulo;
            EXPECT_EQ(g.value(l - 1).mid(67), QStringLiteral("      2             3        5,500             400,00         35,00")) << rotulo;
        }
    }
}

TEST(ImpressaoDeResumos, GrupoDeCodigoQueCruzaAPaginaRepeteSeuCabecalhoEFechaUmaVez)
{
    QList<OcorrenciaDoDia> linhas;
    // The rows come already grouped by code: three of the first and 57 of the second, enough to
    // carry the second group over the page.
    for (int i = 0; i < 60; ++i) {
        OcorrenciaDoDia o;
        o.codigo = i < 3 ? QStringLiteral("0000000001") : QStringLiteral("0000000002");
        o.descricao = i < 3 ? QStringLiteral("AVARIA") : QStringLiteral("DESTINATARIO AUSENTE");
        o.conhecimento = QStringLiteral("%1").arg(i + 1, 8, 10, QLatin1Char('0'));
        o.volumes = 1;
        o.peso = 1.125;
        o.valorDaNota = 10.05;
        o.emissao = kDia1;
        linhas.append(o);
    }
    print::TextJob job(configuracaoDaOcorrenciaDoDia());
    job.open();
    imprimeOcorrenciasDoDia(job, linhas, QStringLiteral("TRANSPORTES DEMO"), QStringLiteral("10/12/2026 08:00:00"),
                            {kDia1.date(), kDia1.date()});
    ASSERT_EQ(job.currentPage(), 2);
    const QStringList p1 = paginaDe(job, 0), p2 = paginaDe(job, 1);
    // group 1: header at 9, three rows, dashes at 13, total at 14; group 2 from line 16
    EXPECT_TRUE(p1.value(8).startsWith(QStringLiteral("0000000001  AVARIA")));
    EXPECT_EQ(p1.value(13).mid(12, 8), QStringLiteral("Total 3 "));
    EXPECT_TRUE(p1.value(15).startsWith(QStringLiteral("0000000002  DESTINATARIO AUSENTE")));
    EXPECT_TRUE(p2.value(8).startsWith(QStringLiteral("0000000002  DESTINATARIO AUSENTE")));
    // A page break must not close the group: its total appears once, after the last row, with the
    // count of the whole group and not of one page.
    EXPECT_EQ(linhaCom(p1, QStringLiteral("Total 57")), 0);
    const int total = linhaCom(p2, QStringLiteral("Total 57"));
    ASSERT_GT(total, 0);
    // Sums over both pages: 57 * 1,125 = 64,125 in weight and 57 * 10,05 = 572,85 in value.
    EXPECT_EQ(p2.value(total - 1).mid(109), QStringLiteral("   57   64,125    572,85"));
}

// In the rows by branch, COLUMN1 repeats the branch's total of occurrences and COLUMN2 its number
// of documents issued. Grouped rows leave both null.
const QStringList kCamposDoResumo{"Filial", "Sigla", "CodigoDaOcorrencia", "Descricao", "TipoDeOcorrencia", "QuantidadeOcorrencia",
                                  "COLUMN1", "COLUMN2"};

TEST(ImpressaoDeResumos, ResumoDeOcorrenciasNosQuatroModos)
{
    struct Caso {
        ModoDoResumo modo;
        int paginas;
        const char *filialDaPagina1, *documentos, *indice;
    };
    // branch 01 has occurrences and no bills issued; branch 02 issued 8
    const data::DataPacket porFilial = pacote(kCamposDoResumo, {{"01", "CPS", "0000000001", "AVARIA", "AVARIA", 3, 4, 0},
                                                                {"01", "CPS", "0000000002", "AUSENTE", "REENTREGA", 1, 4, 0},
                                                                {"02", "SPO", "0000000001", "AVARIA", "AVARIA", 2, 2, 8}});
    const data::DataPacket juntos = pacote(kCamposDoResumo, {{{}, {}, "0000000001", "AVARIA", "AVARIA", 5, {}, {}},
                                                               {{}, {}, "0000000002", "AUSENTE", "REENTREGA", 1, {}, {}}});
    // a count of zero by "#######" prints blank
    const Caso casos[] = {{ModoDoResumo::EntregasPorFilial, 2, "FILIAL 01-CPS", "", ""},
                          {ModoDoResumo::ColetasPorFilial, 2, "FILIAL 01-CPS", "", ""},
                          {ModoDoResumo::EntregasAgrupadas, 1, "TODAS AS FILIAIS (AGRUPADAS)", "     12", "50,00"},
                          {ModoDoResumo::ColetasAgrupadas, 1, "TODAS AS FILIAIS (AGRUPADAS)", "     12", "50,00"}};
    for (const Caso &c : casos) {
        const bool grupo = agrupado(c.modo);
        print::TextJob job(configuracaoDoResumoDeOcorrencias(c.modo, {kDia1.date(), kDia2.date()}));
        job.open();
        // The pair 12 and 6 gives the grouped modes their documents and occurrences: 6 / 12 =
        // 50,00 and 5 / 6 = 83,33. The modes by branch get the pair too but must print the figures
        // of their rows, such as 3 / 4 = 75,00.
        imprimeResumoDeOcorrencias(job, c.modo, grupo ? juntos : porFilial, {12, 6}, QStringLiteral("TRANSPORTES DEMO"), false,
                                   {kDia1.date(), kDia2.date()});
        ASSERT_EQ(job.currentPage(), c.paginas) << int(c.modo);
        const QStringList g = paginaDe(job, 0);
        EXPECT_EQ(g.value(5), QLatin1String(c.filialDaPagina1)) << int(c.modo);
        // the company name stays off mode A's heading over every branch
        EXPECT_EQ(g.value(0).startsWith(QStringLiteral("TRANSPORTES")), c.modo != ModoDoResumo::EntregasPorFilial) << int(c.modo);
        const QString titulo = deColetas(c.modo) ? QStringLiteral("RESUMO DE OCORRENCIAS COM COLETA")
                               : grupo           ? QStringLiteral("         RESUMO DE OCORRENCIAS COM ENTREGA")
                                                 : QStringLiteral("RESUMO DE OCORRENCIAS COM ENTREGA");
        EXPECT_TRUE(g.value(1).startsWith(titulo)) << int(c.modo);
        // shares: 3 of 4 per branch, 5 of 6 grouped
        EXPECT_EQ(g.value(7).mid(60), grupo ? QStringLiteral("      5     83,33 %") : QStringLiteral("      3     75,00 %")) << int(c.modo);
        const int docs = linhaCom(g, deColetas(c.modo) ? QStringLiteral("Total de Coletas Emitidas") : QStringLiteral("Total de Conhecimentos"));
        ASSERT_GT(docs, 0) << int(c.modo);
        EXPECT_EQ(g.value(docs - 1).mid(34, 7).trimmed(), QLatin1String(c.documentos).trimmed()) << int(c.modo);
        // no documents issued: the index stays blank, its "%" stays
        EXPECT_EQ(g.value(docs + 2).mid(36).trimmed(), QLatin1String(c.indice) + (QLatin1String(c.indice).isEmpty() ? "%" : " %"))
            << int(c.modo);
        if (!grupo) {
            const QStringList g2 = paginaDe(job, 1);
            EXPECT_EQ(g2.value(5), QStringLiteral("FILIAL 02-SPO"));
            // The percentage is left-aligned in six characters with the sign right after them.
            // That is why 100,00% has no blank before the sign and 75,00 % has one.
            EXPECT_EQ(g2.value(7).mid(60), QStringLiteral("      2     100,00%"));
            EXPECT_EQ(g2.value(linhaCom(g2, QStringLiteral("Indice")) - 1).mid(36, 5), QStringLiteral("25,00"));
        }
    }
}

TEST(ImpressaoDeResumos, FilialComCinquentaEQuatroCodigosContinuaNaPagina2)
{
    QList<data::Row> linhas;
    for (int i = 0; i < 54; ++i)
        linhas.append({"01", "CPS", QStringLiteral("%1").arg(i + 1, 10, 10, QLatin1Char('0')), "AVARIA", "AVARIA", 1, 54, 100});
    print::TextJob job(configuracaoDoResumoDeOcorrencias(ModoDoResumo::EntregasPorFilial, {kDia1.date(), kDia1.date()}));
    job.open();
    imprimeResumoDeOcorrencias(job, ModoDoResumo::EntregasPorFilial, pacote(kCamposDoResumo, linhas), {}, QStringLiteral("T"), true,
                               {kDia1.date(), kDia1.date()});
    ASSERT_EQ(job.currentPage(), 2);
    const QStringList p1 = paginaDe(job, 0), p2 = paginaDe(job, 1);
    EXPECT_TRUE(p1.value(59).startsWith(QStringLiteral("0000000053")));
    EXPECT_TRUE(p2.value(0).contains(QStringLiteral("Pagina: 2")));
    EXPECT_TRUE(p2.value(7).startsWith(QStringLiteral("0000000054")));
    EXPECT_GT(linhaCom(p2, QStringLiteral("Indice de Ocorrencias")), 0);
    // The closing index belongs to the branch and not to the page, so it must wait for the last
    // code.
    EXPECT_EQ(linhaCom(p1, QStringLiteral("Indice de Ocorrencias")), 0);
}

} // namespace
