// The catalogue's rules without widgets: the notice of the normal-delivery code, the printed
// list of a series' codes over two pages, and the ROC page grids (three invoices, the
// ADMINISTRADOR sender, 40 invoices of which 33 print, 30 history lines going on to page 2).
#include "delivery/occurrences/RegrasDeOcorrencias.h"
#include "platform/print/TextRender.h"
#include "tests/support/GoldenGrid.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery;

namespace {

QString golden(const char *nome) { return QStringLiteral("delivery/occurrences/tests/golden/%1.txt").arg(QLatin1String(nome)); }

// The text alone can't tell a series without codes from one whose codes lack the normal-delivery
// one: both give the same sentence, and only the colour differs, Padrao against Vermelho. The
// third case passes the code and description with a trailing blank and expects neither in the
// notice, so the function has to trim both.
TEST(AvisoDeEntregaNormal, PorCasoDaSerie)
{
    const QString falta = QString::fromUtf8("Esta Série de Ocorrência ainda não possui uma uma Ocorrência de Entrega Normal");
    struct Caso {
        const char *nome, *codigo, *descricao;
        bool linhas;
        QString texto;
        CorDoAviso cor;
    } const casos[] = {
        {"serie sem codigos", "", "", false, falta, CorDoAviso::Padrao},
        {"codigos sem entrega normal", "", "", true, falta, CorDoAviso::Vermelho},
        {"com entrega normal", "0000000001 ", "ENTREGA REALIZADA NORMALMENTE ", true,
         QStringLiteral("Data de Entrega Normal -> 0000000001 - ENTREGA REALIZADA NORMALMENTE"), CorDoAviso::Azul},
    };
    for (const Caso &c : casos) {
        const AvisoDeEntregaNormal a = avisoDeEntregaNormal(QLatin1String(c.codigo), QLatin1String(c.descricao), c.linhas);
        EXPECT_EQ(a.texto, c.texto) << c.nome;
        EXPECT_EQ(a.cor, c.cor) << c.nome;
    }
}

TEST(ListaDeOcorrencias, CinquentaETresCodigosEmDuasPaginas)
{
    QList<LinhaDoCatalogo> linhas;
    // The two remainders vary the columns so that the golden page shows both values of each: code
    // 3 gets COLETA and SIM, code 6 COLETA and FIM. The description is longer than sixty
    // characters on purpose, to exercise the cut.
    for (int i = 1; i <= 53; ++i)
        linhas.append({QStringLiteral("%1").arg(i, 10, 10, QLatin1Char('0')),
                       QStringLiteral("DESCRICAO DA OCORRENCIA %1 COM UM TEXTO LONGO QUE PASSA DOS SESSENTA CARACTERES DO RELATORIO").arg(i),
                       i % 3 == 0 ? QStringLiteral("COLETA") : QStringLiteral("AMBOS"), QStringLiteral("NAO"),
                       i % 2 ? QStringLiteral("SIM") : QStringLiteral("FIM"), QStringLiteral("TRANSPORTE")});
    print::TextJob job(ajustesDoCatalogo());
    job.open();
    EXPECT_EQ(imprimeCatalogo(job, {QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA"), QStringLiteral("001-OCORRENCIAS PADRAO"),
                                    QDate(2026, 12, 18)},
                              linhas),
              2);
    const print::TextSettings &s = job.settings();
    EXPECT_EQ(s.lines, 66);
    EXPECT_EQ(s.columns, 132);
    EXPECT_EQ(s.pitch, print::Pitch::S17cpp);
    EXPECT_EQ(s.printer, print::PrinterModel::Epson);
    // Fatal, unlike the checks around it, because the next step indexes the second page.
    ASSERT_EQ(job.document().pages.size(), 2);
    const QStringList segunda = print::textGrid(job.document().pages[1], s);
    EXPECT_TRUE(segunda[0].contains(QStringLiteral("Pagina            :002")));
    EXPECT_EQ(segunda[6].left(11).trimmed(), QStringLiteral("0000000053"));
    EXPECT_TRUE(test::matchesGolden(print::documentGrid(job.document()), golden("lista-53-codigos")));
}

// Builds a ROC where only the number of invoices, the number of history lines and the sender's
// login vary. Dates are fixed so that the golden pages stay the same from day to day, and several
// texts keep trailing blanks to show that the layout trims them.
DadosDoRoc roc(int notas, int historico, const char *loginRem = "JOAO")
{
    DadosDoRoc r;
    r.filial = QStringLiteral("01");
    r.lancamento = QStringLiteral("000000000017");
    r.filialRem = QStringLiteral("01");
    r.siglaRem = QStringLiteral("SPO   ");
    r.loginRem = QLatin1String(loginRem);
    r.filialDes = QStringLiteral("02");
    r.siglaDes = QStringLiteral("CPS   ");
    r.loginDes = QStringLiteral("MARIA          ");
    r.descricao = QStringLiteral("MERCADORIA AVARIADA NO TRANSPORTE ENTRE AS FILIAIS DE ORIGEM E DESTINO DA CARGA");
    r.dataDaOcorrencia = QDateTime(QDate(2026, 12, 17), QTime(14, 30));
    r.filialLancamento = QStringLiteral("01");
    r.conhecimento = QStringLiteral("00009006");
    r.dataDeEmissao = QDateTime(QDate(2026, 12, 15), QTime(0, 0));
    r.razaoSocialRem = QStringLiteral("METALURGICA PAULISTA DE AUTOPECAS LIMITADA");
    r.cidadeRem = QStringLiteral("SAO BERNARDO DO CAMPO");
    r.ufRem = QStringLiteral("SP");
    r.razaoSocialDes = QStringLiteral("COMERCIAL CAMPINEIRA");
    r.cidadeDes = QStringLiteral("CAMPINAS");
    r.ufDes = QStringLiteral("SP");
    r.cifFob = QStringLiteral("CIF");
    r.especie = QStringLiteral("CAIXAS");
    r.natureza = QStringLiteral("AUTOPECAS");
    r.volumes = 12;
    r.peso = 120.5;
    r.pesoCubado = 98.25;
    r.valorDaNota = 1234567.8;
    r.freteTotal = 210.75;
    // Each value follows from the invoice's index, so a misplaced row is easy to spot: invoice 1
    // is 00001001 with 1 volume, weight 10.5 and value 1000.5.
    for (int i = 1; i <= notas; ++i)
        r.notas.append({QStringLiteral("%1").arg(1000 + i, 8, 10, QLatin1Char('0')), i, 10.5 * i, 1000.0 * i + 0.5});
    // Two-digit numbering keeps searches exact: "LINHA 28" can't match another line's text.
    for (int i = 1; i <= historico; ++i)
        r.historico << QStringLiteral("LINHA %1 DO HISTORICO DA OCORRENCIA").arg(i, 2, 10, QLatin1Char('0'));
    return r;
}

// Prints one ROC and returns all its pages as a single list of lines, with a "\f" entry between
// pages. The page count goes out through `paginas` when the caller wants it.
QStringList grade(const DadosDoRoc &r, int *paginas = nullptr)
{
    print::TextJob job(ajustesDoRoc());
    job.open();
    const int n = imprimeRoc(job, QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA"), QDate(2026, 12, 18), r);
    if (paginas)
        *paginas = n;
    // EXPECT rather than ASSERT, which GoogleTest allows only in functions returning void.
    EXPECT_EQ(n, job.document().pages.size());
    return print::documentGrid(job.document());
}

TEST(ImprimeRoc, AjustesDaPagina)
{
    const print::TextSettings s = ajustesDoRoc();
    EXPECT_EQ(s.lines, 66);
    EXPECT_EQ(s.columns, 80);
    EXPECT_EQ(s.pitch, print::Pitch::S20cpp);
    EXPECT_EQ(s.printer, print::PrinterModel::Epson);
    EXPECT_EQ(s.lpi, print::LinesPerInch::Seis);
}

TEST(ImprimeRoc, GradesDasPaginas)
{
    // The cases cover a plain page, the sender without branch, and the two ways a ROC reaches a
    // second page: many invoices or a long history.
    struct Caso {
        const char *arquivo;
        DadosDoRoc dados;
        int paginas;
    } const casos[] = {
        {"roc-tres-notas", roc(3, 2), 1},
        {"roc-administrador", roc(1, 1, "ADMINISTRADOR  "), 1},
        {"roc-40-notas", roc(40, 2), 2},   // its observations start past line 64
        {"roc-30-linhas-de-historico", roc(3, 30), 2},
    };
    for (const Caso &c : casos) {
        int paginas = 0;
        const QStringList g = grade(c.dados, &paginas);
        EXPECT_EQ(paginas, c.paginas) << c.arquivo;
        EXPECT_TRUE(test::matchesGolden(g, golden(c.arquivo))) << c.arquivo;
    }
}

TEST(ImprimeRoc, LinhasDoLayout)
{
    const QStringList g = grade(roc(40, 1));
    EXPECT_EQ(g[25].left(9), QStringLiteral(" 00001001"));
    EXPECT_EQ(g[57].left(9), QStringLiteral(" 00001033"));   // the 33rd invoice on line 58
    EXPECT_EQ(g[58], QStringLiteral(" ") + QString(79, u'-'));
    EXPECT_FALSE(g.join(u'\n').contains(QStringLiteral("00001034")));
    const QStringList adm = grade(roc(1, 0, "ADMINISTRADOR"));
    EXPECT_EQ(adm[4], QStringLiteral(" REMETENTE DO ROC.......: ADMINISTRADOR"));
    const QStringList joao = grade(roc(1, 0));
    EXPECT_EQ(joao[4], QStringLiteral(" REMETENTE DO ROC.......: 01-SPO-JOAO"));
    EXPECT_EQ(joao[18], QStringLiteral(" VALOR DA MERCADORIA....: 1.234.567,80"));
    // The value ends at column 80: ten characters from index 70, blanks included, for 1000.5.
    EXPECT_EQ(joao[25].mid(70), QStringLiteral("  1.000,50"));
    // thirty history lines: the page holds those up to line 64, the rest under the header of page 2
    const QStringList trinta = grade(roc(3, 30));
    const int quebra = int(trinta.indexOf(QStringLiteral("\f")));
    ASSERT_GT(quebra, 0);
    EXPECT_TRUE(trinta[quebra + 1].contains(QStringLiteral("Pagina: 002")));
    EXPECT_TRUE(trinta[63].contains(QStringLiteral("LINHA 28")));
    EXPECT_TRUE(trinta[quebra + 4].contains(QStringLiteral("LINHA 29")));
}

} // namespace
