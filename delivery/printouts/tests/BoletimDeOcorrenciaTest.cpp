// The bulletin and the pending-goods notice as page grids: the first invoice beside the bill,
// the history cut at line 53, no history under its heading, 40 invoices going on to page 2.
#include "delivery/printouts/BoletimDeOcorrencia.h"
#include "platform/print/TextRender.h"
#include "tests/support/GoldenGrid.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery;

namespace {

// Builds one occurrence with the given number of invoices and history lines. Several texts end in
// blanks, as fixed-width columns would deliver them, so the layouts are tried with padded values.
DadosDoBoletim boletim(int notas, int historico)
{
    DadosDoBoletim d;
    d.filial = QStringLiteral("01");
    d.lancamento = QStringLiteral("000000000017");
    d.codigoDaOcorrencia = QStringLiteral("10        ");
    d.descricao = QStringLiteral("CLIENTE AUSENTE NO ENDERECO DE ENTREGA, PORTARIA FECHADA E SEM RESPONSAVEL PELO RECEBIMENTO");
    d.dataDaOcorrencia = QDateTime(QDate(2026, 12, 17), QTime(0, 0));
    d.conhecimento = QStringLiteral("00009006");
    d.dataDeEmissao = QDateTime(QDate(2026, 12, 10), QTime(8, 15));
    d.remetente = {QStringLiteral("61.234.567/0001-17"), QStringLiteral("INDUSTRIA REMETENTE LTDA  "), QStringLiteral("RUA "),
                   QStringLiteral("DAS FLORES"), QStringLiteral("100 "), QStringLiteral("CENTRO"), QStringLiteral("SAO PAULO"),
                   QStringLiteral("SP"), QStringLiteral("01001-000")};
    d.destinatario = {QStringLiteral("12.345.678/0001-90"), QStringLiteral("COMERCIO DESTINO LTDA"), QStringLiteral("AV"),
                      QStringLiteral("BRASIL"), QStringLiteral("2000"), QStringLiteral("JARDIM"), QStringLiteral("CAMPINAS"),
                      QStringLiteral("SP"), QStringLiteral("13010-000")};
    d.cnpj = QStringLiteral("11.222.333/0001-81");
    d.tipoDeEndereco = QStringLiteral("RUA   ");
    d.endereco = QStringLiteral("DA MATRIZ");
    d.numero = QStringLiteral("55");
    d.cidade = QStringLiteral("SAO PAULO   ");
    d.cep = QStringLiteral("01002-000");
    for (int i = 1; i <= notas; ++i)
        d.notas.append({QStringLiteral("%1").arg(4000 + i, 8, 10, QLatin1Char('0')), i, 12.5 * i, 1234.5 * i});
    for (int i = 1; i <= historico; ++i)
        d.historico << QStringLiteral("LINHA %1 DO HISTORICO").arg(i, 2, 10, QLatin1Char('0'));
    return d;
}

// The issue date, the 18th, differs from the occurrence's 17th and the bill's 10th, so a date
// found on the page tells which of the three was printed.
const EmissorDoBoletim Emissor{QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA"), QStringLiteral("SP"), QStringLiteral("SAO PAULO"),
                               QStringLiteral("JOAO  "), QDate(2026, 12, 18)};

// Runs one of the two layouts into an open job and returns the grid of the whole document. The
// page count the layout reports is checked against the pages really in the job.
QStringList grade(const DadosDoBoletim &d, bool aviso, int *paginas)
{
    print::TextJob job(ajustesDoBoletim(d.lancamento, aviso));
    job.open();
    *paginas = aviso ? imprimeAvisoDePendencia(job, Emissor, d) : imprimeBoletim(job, Emissor, d);
    EXPECT_EQ(*paginas, job.document().pages.size());
    return print::documentGrid(job.document());
}

TEST(BoletimEAvisoDeOcorrencia, Ajustes)
{
    // The entry number is passed with a trailing blank, and the expected title has none.
    const print::TextSettings b = ajustesDoBoletim(QStringLiteral("000000000017 "), false);
    EXPECT_EQ(b.pitch, print::Pitch::S10cpp);
    EXPECT_EQ(b.columns, 80);
    EXPECT_EQ(b.lines, 66);
    EXPECT_EQ(b.title, QString::fromUtf8("Ocorrência NR 000000000017"));
    EXPECT_EQ(b.preview.caption, QString::fromUtf8("Visualização do Boletim de Ocorrência"));
    EXPECT_FALSE(b.preview.showRead);
    EXPECT_EQ(ajustesDoBoletim({}, true).pitch, print::Pitch::S12cpp);
}

TEST(BoletimEAvisoDeOcorrencia, GradesDasPaginas)
{
    // The name in arquivo serves both as golden file name and as the label of a failure.
    struct Caso {
        const char *arquivo;
        DadosDoBoletim dados;
        bool aviso;
        int paginas;
    } const casos[] = {
        {"boletim-tres-notas", boletim(3, 2), false, 1},
        {"boletim-sem-historico", boletim(1, 0), false, 1},
        {"boletim-historico-cortado", boletim(10, 30), false, 1},   // ten invoices: history from line 50 to 53 only
        {"boletim-40-notas", boletim(40, 3), false, 2},
        {"aviso-tres-notas", boletim(3, 2), true, 1},
        {"aviso-historico-cortado", boletim(10, 30), true, 1},
    };
    for (const Caso &c : casos) {
        int paginas = 0;
        const QStringList g = grade(c.dados, c.aviso, &paginas);
        EXPECT_EQ(paginas, c.paginas) << c.arquivo;
        EXPECT_TRUE(test::matchesGolden(g, QStringLiteral("delivery/printouts/tests/golden/%1.txt").arg(QLatin1String(c.arquivo))))
            << c.arquivo;
    }
}

// The grid's fixed points, independent of the golden files.
TEST(BoletimEAvisoDeOcorrencia, LinhasQueOLayoutFixa)
{
    int paginas = 0;
    const QStringList b = grade(boletim(3, 0), false, &paginas);
    // line 33: the bill, its date and the first invoice; weight ends in column 59, value in 80
    const QString l33 = b.at(32);
    EXPECT_EQ(l33.left(8), QStringLiteral("00009006"));
    EXPECT_EQ(l33.mid(11, 10), QStringLiteral("10/12/2026"));
    EXPECT_EQ(l33.mid(24, 8), QStringLiteral("00004001"));
    EXPECT_EQ(l33.mid(49, 10), QStringLiteral("    12,500"));
    EXPECT_EQ(l33.mid(70, 10), QStringLiteral("  1.234,50"));
    // the block after the third invoice (lines 33-35): heading alone without history
    EXPECT_EQ(b.at(35), QString(80, u'-'));
    EXPECT_EQ(b.at(41).trimmed(), QStringLiteral("HISTORICO:"));
    EXPECT_TRUE(b.at(42).trimmed().isEmpty());
    EXPECT_EQ(b.at(53).mid(47).trimmed(), QStringLiteral("SAO PAULO,    18/12/2026"));
    const QStringList a = grade(boletim(1, 0), true, &paginas);
    EXPECT_EQ(a.at(27).mid(14, 10), QStringLiteral("10/12/2026"));
    EXPECT_EQ(a.at(27).mid(26, 8), QStringLiteral("00004001"));
}

} // namespace
