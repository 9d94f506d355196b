// The pickup report printouts as page grids (header, rows per layout, paging, totals) and the
// spreadsheet read back from the written file.
#include "pickups/Instalacao.h"
#include "pickups/RelatoriosDeColeta.h"
#include "platform/print/TextRender.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

using namespace cv;
using namespace cv::pickups::relatorio;

namespace {

// The rows differ only in "Coleta", the row number padded to eight digits (1 gives 00000001, 47
// gives 00000047), so a test can tell from that one cell which row landed on which line. A field
// added to campos needs its value at the same position in the row built below.
data::DataPacket linhasDeColeta(int quantas)
{
    data::DataPacket p;
    const char *campos[] = {"Coleta", "Placa", "PedidoDataHora", "DataParaColeta", "DataDaColeta", "Remetente", "CidadeRemetente",
                            "UfRemetente", "BairroRemetente", "Pessoa", "TelefoneRemetente", "Destinatario", "Cidade", "Uf", "Usuario",
                            "Volumes", "Peso", "FilialDestino"};
    for (const char *c : campos) {
        // Only the name is filled in; type and size stay as FieldDef starts them.
        data::FieldDef f;
        f.name = QLatin1String(c);
        p.fields << f;
    }
    // Volumes is 2 and Peso is 10.5 in every row, which keeps the totals easy to work out: 47 rows
    // give 94 and 493.5. DataDaColeta is a null QVariant, and the checks for a blank collection
    // date rest on it.
    for (int i = 1; i <= quantas; ++i)
        p.rows << data::Row{QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0')), QStringLiteral("ABC1D23"),
                            QDateTime(QDate(2025, 3, 1), QTime(9, 15)), QDateTime(QDate(2025, 3, 2), QTime(0, 0)), QVariant(),
                            QStringLiteral("ALFA INDUSTRIA E COMERCIO DE TECIDOS LTDA"), QStringLiteral("CAMPINAS DO SUL"),
                            QStringLiteral("SP"), QStringLiteral("CENTRO"), QStringLiteral("MARIA"), QStringLiteral("(19)3232-4545"),
                            QStringLiteral("BETA DISTRIBUIDORA DE ALIMENTOS SA"), QStringLiteral("RIBEIRAO PRETO"), QStringLiteral("SP"),
                            QStringLiteral("OPERADOR1234"), 2.0, 10.5, QStringLiteral("01")};
    return p;
}

// A common starting header for the sector report. The client, situation and period fields are left
// unset here, and the header test fills them in case by case.
CabecalhoDoSetor cabecalhoDoSetor()
{
    CabecalhoDoSetor c;
    c.empresa = QStringLiteral("TRANSPORTADORA DEMONSTRACAO LTDA");
    c.impressoEm = QDate(2025, 4, 2);
    c.origem = QStringLiteral("01-MTZ");
    c.destino = QStringLiteral("Todas as Filiais");
    c.movimento = QStringLiteral("Todos os Clientes");
    c.ordem = QStringLiteral("Coleta");
    return c;
}

QList<QStringList> gradesDoSetor(const data::DataPacket &linhas, const CabecalhoDoSetor &c, Layout layout)
{
    print::TextJob job(configuracaoDoSetor());
    job.open();
    imprimeColetasDoSetor(job, linhas, c, layout);
    QList<QStringList> paginas;
    for (const print::TextPage &p : job.document().pages)
        paginas << print::textGrid(p, job.settings());
    return paginas;
}

// Text of a grid line from column `coluna` (1-based), `largura` characters.
QString em(const QStringList &grade, int linha, int coluna, int largura)
{
    return grade.value(linha - 1).leftJustified(140).mid(coluna - 1, largura);
}

} // namespace

TEST(RelatoriosDeColeta, sectorReportPagesFortySixRowsFromLineThirteen)
{
    const QList<QStringList> p = gradesDoSetor(linhasDeColeta(47), cabecalhoDoSetor(), Layout::A);
    // An ASSERT, because the lines below index p[1] and must not run when there is only one page.
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(em(p[0], 1, 110, 22), "Pagina.........:   001");
    EXPECT_EQ(em(p[1], 1, 110, 22), "Pagina.........:   002");
    EXPECT_EQ(em(p[0], 13, 2, 8), "00000001");
    EXPECT_EQ(em(p[0], 58, 2, 8), "00000046");
    EXPECT_EQ(em(p[1], 13, 2, 8), "00000047");
    // the header again on the second page, the rule and totals after the last row
    EXPECT_EQ(em(p[1], 11, 2, 6), "COLETA");
    // The rule is 130 dashes from column 2, so it ends at column 131.
    EXPECT_EQ(em(p[1], 14, 2, 130), QString(130, u'-'));
    EXPECT_EQ(em(p[1], 15, 2, 26), "Quantidade de Coleta(s) 47");
    // 47 rows of 2 volumes each.
    EXPECT_EQ(em(p[1], 15, 50, 19), "Total de Volumes 94");
    // 47 times 10.5 is 493.5, printed with three decimals and a decimal comma. The label padded to
    // 21 characters and the 7 characters of the number fill the 28 that are read.
    EXPECT_EQ(em(p[1], 15, 105, 28), QStringLiteral("Peso Total ").leftJustified(21) + "493,500");
}

TEST(RelatoriosDeColeta, clientReportPagesFortyNineRowsFromLineTen)
{
    CabecalhoDoCliente c;
    c.empresa = QStringLiteral("TRANSPORTADORA DEMONSTRACAO LTDA");
    c.inicio = QDate(2025, 3, 1);
    c.fim = QDate(2025, 3, 31);
    c.impressoEm = QDate(2025, 4, 2);
    c.cnpj = QStringLiteral("11.111.111/0001-11");
    c.razaoSocial = QStringLiteral("ALFA INDUSTRIA");
    c.tipoDeEndereco = QStringLiteral("AVENIDA DAS FLORES");
    c.endereco = QStringLiteral("ANDRADE NEVES");
    c.numero = QStringLiteral("45");
    c.bairro = QStringLiteral("CENTRO");
    c.cidade = QStringLiteral("CAMPINAS");
    c.uf = QStringLiteral("SP");
    c.cep = QStringLiteral("13013-160");
    print::TextJob job(configuracaoDoCliente());
    // Pitch and printer model belong to the configuration itself, so they are checked before
    // anything is printed.
    EXPECT_EQ(job.settings().pitch, print::Pitch::S17cpp);
    EXPECT_EQ(job.settings().printer, print::PrinterModel::Epson);
    job.open();
    imprimeColetasDoCliente(job, linhasDeColeta(50), c);
    ASSERT_EQ(job.document().pages.size(), 2);
    const QStringList p1 = print::textGrid(job.document().pages[0], job.settings());
    const QStringList p2 = print::textGrid(job.document().pages[1], job.settings());
    EXPECT_EQ(em(p1, 1, 110, 22), "Pagina         :   001");
    EXPECT_EQ(em(p2, 1, 110, 22), "Pagina         :   002");
    EXPECT_EQ(em(p1, 2, 2, 71), "RELATORIO DE MOVIMENTO DO CLIENTE NO PERIODO DE 01/03/2025 A 31/03/2025");
    EXPECT_EQ(em(p1, 2, 110, 22), "Impresso em 02/04/2025");
    EXPECT_EQ(em(p1, 4, 2, 50).trimmed(), "CLIENTE 11.111.111/0001-11 - ALFA INDUSTRIA");
    // The address type is cut to ten characters: "AVENIDA DAS FLORES" prints as "AVENIDA DA".
    // Trimming drops the unused rest of the 32 columns.
    EXPECT_EQ(em(p1, 5, 10, 32).trimmed(), "AVENIDA DA - ANDRADE NEVES,45");
    EXPECT_EQ(em(p1, 6, 10, 44).trimmed(), "CENTRO - CAMPINAS - SP Cep 13013-160");
    // row: names cut to 30, number, order date and time, an empty collection date, weight to 132
    EXPECT_EQ(em(p1, 10, 2, 30), "ALFA INDUSTRIA E COMERCIO DE T");
    EXPECT_EQ(em(p1, 10, 34, 30), "BETA DISTRIBUIDORA DE ALIMENTO");
    EXPECT_EQ(em(p1, 10, 67, 8), "00000001");
    EXPECT_EQ(em(p1, 10, 77, 19), "01/03/2025 09:15:00");
    // DataDaColeta is null in the test rows, so its columns must hold blanks and not some default
    // date.
    EXPECT_EQ(em(p1, 10, 107, 16), QString(16, u' '));
    EXPECT_EQ(em(p1, 10, 123, 10), "    10,500");
    EXPECT_EQ(em(p1, 58, 67, 8), "00000049");
    EXPECT_EQ(em(p2, 10, 67, 8), "00000050");
    EXPECT_EQ(em(p2, 11, 2, 3), "---");
    EXPECT_EQ(em(p2, 12, 2, 26), "Quantidade de Coleta(s) 50");
    // 50 times 10.5 is 525, right-aligned in ten columns, hence the three leading blanks.
    EXPECT_EQ(em(p2, 12, 123, 10), "   525,000");
}

TEST(RelatoriosDeColeta, sectorRowsFollowTheirLayout)
{
    struct Caso { Layout layout; QList<std::tuple<int, int, QString>> campos; const char *titulo; };
    const Caso casos[] = {
        {Layout::A,
         {{2, 8, "00000001"}, {11, 19, "01/03/2025 09:15:00"}, {31, 19, "ALFA INDUSTRIA E C "}, {50, 11, "CAMPINAS DO"},
          {61, 4, "-SP "}, {65, 19, "BETA DISTRIBUIDORA "}, {84, 17, "RIBEIRAO PRETO   "}, {104, 4, "-SP "}, {109, 10, "OPERADOR1 "},
          {119, 5, "    2"}, {124, 9, "   10,500"}},
         "COLETA   DATA E HORA PEDIDO  REMETENTE"},
        {Layout::B,
         {{2, 8, "00000001"}, {11, 7, "ABC1D23"}, {20, 19, "01/03/2025 09:15:00"}, {40, 19, "ALFA INDUSTRIA E C "},
          {59, 9, "CAMPINAS "}, {68, 4, "-SP "}, {73, 19, "BETA DISTRIBUIDORA "}, {94, 11, "RIBEIRAO P "}, {109, 4, "-SP "},
          {116, 5, "    2"}, {123, 10, "    10,500"}},
         "COLETA   PLACA    DATA E HORA PEDIDO"},
        {Layout::C,
         {{2, 31, "ALFA INDUSTRIA E COMERCIO DE T "}, {34, 31, "BETA DISTRIBUIDORA DE ALIMENTO "}, {67, 8, "00000001"},
          {77, 19, "01/03/2025 09:15:00"}, {107, 11, "02/03/2025 "}, {123, 10, "    10,500"}},
         "REMETENTE                       DESTINATARIO"},
    };
    for (const Caso &c : casos) {
        const QList<QStringList> p = gradesDoSetor(linhasDeColeta(1), cabecalhoDoSetor(), c.layout);
        ASSERT_EQ(p.size(), 1);
        EXPECT_TRUE(p[0].value(10).mid(1).startsWith(QLatin1String(c.titulo))) << p[0].value(10).toStdString();
        for (const auto &[coluna, largura, texto] : c.campos)
            EXPECT_EQ(em(p[0], 13, coluna, largura), texto) << int(c.layout) << " column " << coluna;
        // layout C has no volume total
        EXPECT_EQ(p[0].value(14).contains(QLatin1String("Total de Volumes 2")), c.layout != Layout::C) << int(c.layout);
        EXPECT_EQ(em(p[0], 15, 123, 10), "    10,500");   // the weight total
    }
}

// Upper case is applied to the letters a to z alone, so "Destinatário" must print with its
// accented letter still in lower case. The cases also cover the line for the client, the optional
// period and the text of the situation.
TEST(RelatoriosDeColeta, sectorHeaderShowsTheChoicesInUpperCaseOfAToZOnly)
{
    struct Caso {
        Movimento movimento; Situacao situacao; bool periodo; const char *legenda;
        const char *cliente; const char *situacaoImpressa;
    };
    // A filled legend is printed in upper case ("Efetuadas" gives EFETUADAS). With an empty legend
    // the expected text follows from the Situacao value, as in NAO EFETUADAS and TODAS AS
    // SITUACOES.
    const Caso casos[] = {
        {Movimento::TodosOsClientes, Situacao::NaoEfetuadas, false, "", "Cliente..........: TODOS OS CLIENTES",
         "Situacao.........: NAO EFETUADAS"},
        {Movimento::UmDestinatario, Situacao::Efetuadas, true, "Efetuadas",
         "Cliente..........: UM DESTINAT\u00e1RIO - 11.111.111/0001-11  ALFA INDUSTRIA", "Situacao.........: EFETUADAS"},
        {Movimento::UmRemetente, Situacao::Todas, true, "", "Cliente..........: UM REMETENTE - 11.111.111/0001-11  ALFA INDUSTRIA",
         "Situacao.........: TODAS AS SITUACOES"},
    };
    for (const Caso &k : casos) {
        CabecalhoDoSetor c = cabecalhoDoSetor();
        c.movimento = k.movimento == Movimento::TodosOsClientes ? QStringLiteral("Todos os Clientes")
                      : k.movimento == Movimento::UmRemetente   ? QStringLiteral("Um Remetente")
                                                                 : QString::fromUtf8("Um Destinatário");
        // The number and the name are set in all cases, so the case for all clients also proves
        // that they are left out of its line.
        c.cnpj = QStringLiteral("11.111.111/0001-11");
        c.razaoSocial = QStringLiteral("ALFA INDUSTRIA");
        c.situacao = k.situacao;
        c.legendaDaSituacao = QLatin1String(k.legenda);
        c.mostraPeriodo = k.periodo;
        c.inicio = QDate(2025, 3, 1);
        c.fim = QDate(2025, 3, 31);
        c.ordem = QString::fromUtf8("Destinatário");
        print::TextJob job(configuracaoDoSetor());
        job.open();
        imprimeColetasDoSetor(job, linhasDeColeta(1), c, Layout::A);
        QHash<int, QString> linhas;
        for (const print::TextCell &cell : job.document().pages[0].cells)
            if (cell.column == 2 && cell.line >= 4 && cell.line <= 9) {
                linhas[cell.line] = cell.text;
                EXPECT_EQ(cell.style, print::Bold) << cell.line;
            }
        EXPECT_EQ(linhas.value(4), "Filial de Origem.: 01-MTZ");
        EXPECT_EQ(linhas.value(6), QString::fromUtf8(k.cliente));
        EXPECT_EQ(linhas.contains(7), k.periodo);
        if (k.periodo)
            EXPECT_EQ(linhas.value(7), "Periodo..........: 01/03/2025 a 31/03/2025");
        EXPECT_EQ(linhas.value(8), QString::fromUtf8("Ordenado por.....: DESTINAT\u00e1RIO"));
        EXPECT_EQ(linhas.value(9), QLatin1String(k.situacaoImpressa));
    }
}

// The installation's name is compared without the blanks around it and as a whole: a longer name
// that starts the same does not match. A match gives layout B whatever the check box says;
// otherwise the box chooses A when set and C when not.
TEST(RelatoriosDeColeta, layoutByInstallationAndCheckBox)
{
    EXPECT_EQ(layoutDoSetor(pickups::instalacao::relatorioDeColetasComPlaca(QStringLiteral(" ZANQUESA ")), false), Layout::B);
    EXPECT_EQ(layoutDoSetor(pickups::instalacao::relatorioDeColetasComPlaca(QStringLiteral("ZANQUESA")), true), Layout::B);
    EXPECT_EQ(layoutDoSetor(pickups::instalacao::relatorioDeColetasComPlaca(QStringLiteral("ZANQUESA LTDA")), true), Layout::A);
    EXPECT_EQ(layoutDoSetor(false, false), Layout::C);
    EXPECT_TRUE(pickups::instalacao::relatorioDeColetasSemCidadeDestinoNoInicio(QStringLiteral("LONVERDE ")));
    // The comparison keeps case, so the same name in small letters is refused.
    EXPECT_FALSE(pickups::instalacao::relatorioDeColetasSemCidadeDestinoNoInicio(QStringLiteral("lonverde")));
}

namespace {

// Returns the unpacked bytes of one entry, or an empty array when the file does not open or has no
// such entry. The test asserts that the sheet is not empty before it looks for cells in it.
QByteArray entradaDoZip(const QString &caminho, const char *nome)
{
    int erro = 0;
    zip_t *z = zip_open(QFile::encodeName(caminho).constData(), ZIP_RDONLY, &erro);
    if (!z)
        return {};
    QByteArray out;
    zip_stat_t st;
    if (zip_stat(z, nome, 0, &st) == 0) {
        zip_file_t *f = zip_fopen(z, nome, 0);
        // The size comes from zip_stat and is the uncompressed one, so a single read can fill the
        // buffer.
        out.resize(qsizetype(st.size));
        zip_fread(f, out.data(), st.size);
        zip_fclose(f);
    }
    zip_close(z);
    return out;
}

} // namespace

// The titles are compared as a list because "Cidade" and "Uf" occur twice, once for the sender and
// once for the recipient; only their order tells them apart.
TEST(RelatoriosDeColeta, spreadsheetHasTheEighteenColumnsAndTheRowsCells)
{
    const office::Sheet s = planilhaDeColetas(linhasDeColeta(2));
    QStringList titulos;
    for (const office::SheetColumn &c : s.columns)
        titulos << c.title;
    EXPECT_EQ(titulos, (QStringList{"Coleta", "Filial Destino", "Hora Pedido", "Remetente", "Bairro", "Cidade", "Uf", "Pessoa",
                                    "Telefone", "Data Coletar", "Volumes", "Peso", "Destinatario", "Cidade", "Uf", "Coletada", "Placa",
                                    QString::fromUtf8("Usuário")}));
    // The folder and the file written into it are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString arquivo = arquivoDaPlanilha(dir.path());
    EXPECT_EQ(QFileInfo(arquivo).fileName(), "Coleta.xlsx");
    office::writeXlsx(arquivo, {s});
    // Texts are looked for in the shared strings and numbers in the sheet's own XML, so both
    // entries are read.
    const QByteArray folha = entradaDoZip(arquivo, "xl/worksheets/sheet1.xml");
    const QByteArray textos = entradaDoZip(arquivo, "xl/sharedStrings.xml");
    ASSERT_FALSE(folha.isEmpty());
    for (const char *t : {"Filial Destino", "Hora Pedido", "Data Coletar", "Coletada", "00000002", "CAMPINAS DO SUL", "RIBEIRAO PRETO",
                          "(19)3232-4545", "OPERADOR1234", "ABC1D23"})
        EXPECT_TRUE(textos.contains(t)) << t;
    EXPECT_TRUE(textos.contains(QString::fromUtf8("Usuário").toUtf8()));
    // row 2: volumes and weight as numbers in K and L, the order date as a date serial in C, no collection date in P
    EXPECT_TRUE(folha.contains("<c r=\"K2\" s=\"")) << folha.constData();
    EXPECT_TRUE(folha.contains("<v>2</v>"));
    EXPECT_TRUE(folha.contains("<v>10.5</v>"));
    EXPECT_TRUE(folha.contains("<c r=\"C2\"")) << folha.constData();
    // 45717 is the number of days from 30/12/1899 to 01/03/2025, and 9.25 hours of 24 give
    // .385416666. The closing tag is left out of the search so that further digits do not matter.
    EXPECT_TRUE(folha.contains("<v>45717.385416666")) << folha.constData();   // 01/03/2025 09:15
    // A null date must leave no cell at all in column P, not an empty one.
    EXPECT_FALSE(folha.contains("<c r=\"P2\""));
    // The message is given the folder alone and adds the file name itself.
    EXPECT_EQ(mensagemDaPlanilhaAberta(QStringLiteral("/casa/Planilhas/Coleta")),
              QString::fromUtf8("A Planilha /casa/Planilhas/Coleta/Coleta.xlsx pode esta aberta!\rVocê precisa primeiro fechar a Planilha "
                                "para Salvar."));
}
