// Bill of lading layouts rendered from a print record made in memory: the golden page of 0001 for
// a full bill, its edge cases as rows of a table, its ESC/P stream, and the frame's own helpers
// (address lines, the freight percentage, the payer look-up).
#include "billoflading/printouts/tests/PacoteDoRegistro.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "billoflading/printouts/MolduraDoConhecimento.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextLayout.h"
#include "platform/print/TextRender.h"
#include "tests/support/GoldenGrid.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>

using namespace cv;
using namespace cv::billoflading::printouts;
using data::DataPacket;
using data::FieldDef;
using data::FieldType;
using print::TextDocument;

namespace {

// Renders a bill built in memory and compares the resulting text grid, settings and byte streams
// with fixed expectations. A Conhecimento holds fields, invoices and observations; pacote turns it
// into a data packet, and imprime0001 loads that into a ClientDataSet, runs the layout through a
// FonteDoConhecimento with a fake look-up, and returns the document, the grid of its first page
// and the look-ups made. The table of edge cases changes a fresh full bill before printing it and
// reads cells back with em. The three CNPJs carry two trailing blanks, 20 characters in total, and
// are compared with them.
const QString Remetente = QStringLiteral("11.111.111/0001-11  ");
const QString Destinatario = QStringLiteral("22.222.222/0001-22  ");
const QString Pagador = QStringLiteral("44.444.444/0001-44  ");

// A bill as the print record gives it: fields by name, its invoices and observation lines.
struct Conhecimento {
    // A list of pairs, not a map: the order of entry is kept, and nothing but define stops a name
    // from occurring twice.
    QList<std::pair<QString, QVariant>> campos;
    QStringList notas;
    QStringList observacoes;

    // Overwrites the value of a field already present, in its place, and appends the field
    // otherwise, so a case can set a field whether or not the full bill has it. Names are compared
    // exactly. A null QVariant is stored like another value: the field stays in the list and
    // becomes empty.
    void define(const QString &campo, const QVariant &valor)
    {
        // The bindings must be references; with copies the assignment to v would leave the bill as
        // it was.
        for (auto &[nome, v] : campos)
            if (nome == campo) {
                v = valor;
                return;
            }
        campos.append({campo, valor});
    }
};

// The case table rests on these values, so a change here shifts expectations there. The payer
// differs from sender and consignee, which brings the payer block and its look-up. The redispatch
// carrier is filled in while FilialLancamentoRedespacho is null, and the page then shows the
// delivery address: the branch decides, not the carrier's name. FreteSeguro 999 and FreteIcmsIss
// 888 are amounts that must not show on the page.
Conhecimento conhecimentoCompleto()
{
    Conhecimento c;
    // The literal fixes the type inside the QVariant: 12 is an int, 1234.6 a double, a quoted text
    // a QString.
    const QList<std::pair<const char *, QVariant>> campos{
        {"FilialLancamento", "01"}, {"Controle", "000000000001"}, {"Conhecimento", "123456      "},
        {"DataDeEmissao", QDateTime(QDate(2026, 12, 17), QTime(0, 0))}, {"ClasseCfop", "5"}, {"Cfop", "353"},
        {"CnpjRemetente", Remetente}, {"CnpjDestinatario", Destinatario}, {"CnpjResponsavelPeloFrete", Pagador},
        {"CifFob", "CIF"}, {"Natureza", "ALIMENTOS"}, {"Especie", "CAIXAS"}, {"Volumes", 12}, {"Peso", 1234.6},
        {"PesoCubado", 980.2}, {"FretePeso", 100.0}, {"FretePercentual", 20.5}, {"FretePesoExcedente", 4.0},
        {"FretePorNotaFiscal", 1.25}, {"FreteValor", 15.0}, {"FreteOutros", 1.0}, {"FreteTaxas", 2.0}, {"FreteCat", 3.0},
        {"FreteDespacho", 4.0}, {"FreteColeta", 10.0}, {"FreteEntrega", 11.0}, {"FretePedagio", 6.4}, {"FreteGris", 2.35},
        {"FreteSeguro", 999.0}, {"FreteIcmsIss", 888.0}, {"FreteBaseDeCalculo", 1185.5}, {"FreteAliquotaIcms", 12.0},
        {"FreteIcms", 142.26}, {"FreteTotal", 1185.5}, {"ValorDaNota", 15000.0},
        {"CidadeLocalColeta", "SAO JOSE DOS CAMPOS DO NORTE PAULISTA"}, {"CidadeLocalEntrega", "CURITIBA"},
        {"CidadeAte", "CAMPO GRANDE DO SUL DO PARANA"}, {"RazaoSocialRemetente", "REMETENTE INDUSTRIA LTDA"},
        {"TipoDeEnderecoRemetente", "RUA "}, {"EnderecoRemetente", "DAS FLORES"}, {"NumeroRemetente", "10"},
        {"CidadeRetente", "CAMPINAS"}, {"UfRemetente", "SP"}, {"InscricaoRemetente", "244.000.111.222"},
        {"RazaoSocialDestinatario", "DESTINO COMERCIO SA"}, {"TipoDeEnderecoDestinatario", "AVENIDA"},
        {"EnderecoDestinatario", "DO PORTO"}, {"NumeroDestinatario", ""}, {"CidadeDestinatario", "CURITIBA"},
        {"UfDestinatario", "PR"}, {"InscricaoDestinatario", "9012345678"},
        {"FilialLancamentoRedespacho", QVariant()}, {"EmpresaRedespacho", "RAPIDO SUL TRANSPORTES LTDA"},
        {"TipoDeEnderecoRedespacho", "AV"}, {"EnderecoRedespacho", "DAS TORRES"}, {"NumeroRedespacho", "900"},
        {"CidadeRedespacho", "CURITIBA"}, {"UfRedespacho", "PR"}, {"BairroRedespacho", " CAJURU "},
        {"FoneRedespacho", "(41)3333-0000"}, {"TipoDeEnderecoEndEntrega", "RUA"}, {"EnderecoEndEntrega", "DO ARMAZEM"},
        {"NumeroEndEntrega", "5"}, {"CidadeEndEntrega", "PINHAIS"}, {"UfEndEntrega", "PR"},
    };
    for (const auto &[nome, valor] : campos)
        c.campos.append({QLatin1String(nome), valor});
    c.notas = {"000101      ", "000102      ", "000103      ", "000104      ", "000105      ", "000106      ", "000107      "};
    c.observacoes = {"ENTREGAR NO PERIODO DA MANHA", "PORTARIA 2", "FRAGIL"};
    return c;
}

FieldDef campoDoPacote(const QString &nome, FieldType tipo, int tamanho)
{
    FieldDef f;
    f.name = nome;
    f.type = tipo;
    f.size = tamanho;
    return f;
}

// The default of 100 leaves amounts unscaled; 50 would halve those that a layout passes through
// comPercentual.
ArgumentosDoLayout comPrefixo(const QString &prefixo, double percentual = 100)
{
    ArgumentosDoLayout a;
    a.prefixoDoTrabalho = prefixo;
    a.percentual = percentual;
    return a;
}

QVariant lista(const QString &campo, int tamanho, const QStringList &valores)
{
    DataPacket p;
    p.fields = {campoDoPacote(campo, FieldType::String, tamanho)};
    for (const QString &v : valores)
        p.rows.append({v});
    return QVariant::fromValue(p);
}

DataPacket pacote(const Conhecimento &c)
{
    return teste::pacoteDoRegistro(c.campos, c.notas, c.observacoes);
}

// The payer's client row as ClientDataSet_Consignatario reads it.
const QStringList LinhaDoPagador{Pagador, "110.042.490.114", "PAGADOR COMERCIO LTDA", "RUA", "XV DE NOVEMBRO", "1500", "CENTRO",
                                 "SOROCABA", "SP", "18000-000"};

struct Impressao {
    TextDocument documento;
    // Holds the first page; further pages have to be read from documento.
    QStringList grade;
    QList<std::pair<QString, QString>> consultas;   // dataset, its parameters
};

// The source receives the address of ds, and the look-up captures out by reference, so both have
// to stay alive until renderLayout has returned.
Impressao imprime0001(const Conhecimento &c, ArgumentosDoLayout argumentos = comPrefixo(QStringLiteral("CTRC NR: ")))
{
    Impressao out;
    data::ClientDataSet ds;
    ds.setData(pacote(c));
    // Takes the place of the client register. It notes the data set and its parameters as
    // name=value pairs joined by semicolons before it answers, so a look-up that finds nothing is
    // counted too.
    FonteDoConhecimento fonte(&ds, argumentos, [&](const QString &dataSet, const QList<std::pair<QString, QString>> &params) {
        QStringList ps;
        for (const auto &[n, v] : params)
            ps << n + '=' + v;
        out.consultas.append({dataSet, ps.join(';')});
        // The value of the first parameter decides, trailing blanks included. Another CNPJ gets an
        // empty row, and so does an empty parameter list, for which value(0) gives an empty pair.
        return params.value(0).second == Pagador ? LinhaDoPagador : QStringList();
    });
    const print::TextJob job = print::layout::renderLayout(layout0001(), fonte, false);
    out.documento = job.document();
    out.grade = print::textGrid(out.documento.pages.value(0), out.documento.settings);
    return out;
}

// Cuts largura characters out of the grid at a line and column counted from 1. A line beyond the
// grid, or shorter than asked, is filled with blanks, so unprinted paper equals expected blanks.
// For example, em(grade, 22, 12, 7) reads characters 11 to 17 of the string at index 21.
QString em(const QStringList &grade, int linha, int coluna, int largura)
{
    return grade.value(linha - 1).mid(coluna - 1, largura).leftJustified(largura);
}

struct Celula {
    int linha;
    int coluna;
    QString texto;
};

struct Caso0001 {
    const char *nome;
    // Applied to a fresh full bill; an empty body prints that bill unchanged.
    std::function<void(Conhecimento &)> muda;
    QList<Celula> esperadas;
    // Texts that must not occur anywhere on the first page.
    QStringList ausentes = {};
    // (line, last column) ranges that stay blank
    QList<std::pair<int, int>> vazias = {};
    // Expected number of look-ups: -1 leaves it unchecked, while 0 demands that none was made.
    int consultas = -1;
};

QStringList notas(int n)
{
    QStringList out;
    // Counts from 1 and pads to 12 characters as in the stored numbers; n = 0 gives an empty list.
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')).leftJustified(12);
    return out;
}

} // namespace

TEST(Layout0001, aFullBillMatchesItsGoldenPage)
{
    const Impressao i = imprime0001(conhecimentoCompleto());
    EXPECT_TRUE(test::matchesGolden(i.grade, QStringLiteral("billoflading/printouts/tests/golden/conhecimento0001.txt")));
    const print::TextSettings &s = i.documento.settings;
    // The title joins the prefix from the arguments to the bill number as stored, its six padding
    // blanks included.
    EXPECT_EQ(s.title, "CTRC NR: 123456      ");
    // At 6 lines per inch, 33 lines make a form 5.5 inches high.
    EXPECT_EQ(s.lines, 33);
    EXPECT_EQ(s.columns, 120);
    EXPECT_EQ(s.pitch, print::Pitch::S12cpp);
    EXPECT_EQ(s.lpi, print::LinesPerInch::Seis);
    EXPECT_EQ(s.printer, print::PrinterModel::Epson);
    EXPECT_TRUE(s.useSpooler);
    EXPECT_FALSE(s.testPort);
    EXPECT_FALSE(s.preview.enabled);
    EXPECT_EQ(i.documento.pages.size(), 1);
    // the observation lines in 12 cpi
    int comEstilo = 0;
    // The grid is plain text, so styles have to be checked on the cells. The count of 3 matches
    // the bill's three observations and keeps the loop from passing without having examined a
    // cell.
    for (const print::TextCell &cel : i.documento.pages.first().cells)
        if (cel.line >= 27 && cel.line <= 31 && cel.column == 5) {
            EXPECT_EQ(cel.style, print::Cpi12) << cel.text.toStdString();
            ++comEstilo;
        }
    EXPECT_EQ(comEstilo, 3);
}

TEST(Layout0001, theEscpStreamSetsThirtyThreeLinesAtSixPerInchAndTwelveCpi)
{
    const Impressao i = imprime0001(conhecimentoCompleto());
    const QByteArray bytes = print::escpBytes(i.documento);
    // Reset (ESC @), 1/6 inch spacing (ESC 2), page length of 33 lines (ESC C 33) and 12 cpi (ESC
    // M). Spacing comes before length because the printer works out the length from the spacing in
    // force. The literals are split after the escape since a hex escape also takes in the hex
    // digits that follow it, such as 2 and C.
    const QByteArray inicio = QByteArray("\x1b@") + "\x1b" "2" + "\x1b" "C" + char(33) + "\x1b" "M";
    EXPECT_TRUE(bytes.startsWith(inicio)) << bytes.left(12).toHex().toStdString();
    EXPECT_EQ(bytes.count('\f'), 1);
    EXPECT_TRUE(bytes.contains("REMETENTE INDUSTRIA LTDA"));
}

TEST(Layout0001, theJobWritesAPdfOfOnePage)
{
    const Impressao i = imprime0001(conhecimentoCompleto());
    // The directory and the PDF in it are deleted when dir goes out of scope.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("conhecimento0001.pdf"));
    ASSERT_TRUE(print::writeTextPdf(i.documento, pdf));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The page tree's "/Type /Pages" also contains "/Type /Page", so its count is subtracted: one
    // page and one tree give 2 - 1 = 1.
    EXPECT_EQ(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 1);
}

TEST(Layout0001, edgeCasesPrintWhereTheFormExpectsThem)
{
    const QList<Caso0001> casos{
        {"no invoices: lines 21 and 22 carry no numbers", [](Conhecimento &c) { c.notas.clear(); }, {}, {"000101"},
         {{21, 84}, {22, 120}}},
        {"six invoices all on line 22", [](Conhecimento &c) { c.notas = notas(6); },
         {{22, 12, "000001 000002 000003 000004 000005 000006"}}, {}, {{21, 84}}},
        {"seven: six on line 21, one on line 22", [](Conhecimento &c) { c.notas = notas(7); },
         {{21, 12, "000001 000002 000003 000004 000005 000006"}, {22, 12, "000007 "}}},
        {"thirteen: twelve printed, the thirteenth left out", [](Conhecimento &c) { c.notas = notas(13); },
         {{21, 12, "000001 000002 000003 000004 000005 000006"}, {22, 12, "000007 000008 000009 000010 000011 000012"}},
         {"000013"}},
        {"invoice numbers of different lengths advance by their length plus one",
         [](Conhecimento &c) { c.notas = {"12          ", "  3456      ", "7"}; }, {{22, 12, "12 3456 7 "}}},
        {"six observations: five printed, an 80-character one cut after 57",
         [](Conhecimento &c) {
             // 80 characters against a limit of 57: the two blanks expected after the cut and the
             // ban on 58 letters in a row pin the limit from both sides.
             c.observacoes = {QString(80, u'A'), "SEGUNDA", "TERCEIRA", "QUARTA", "QUINTA", "SEXTA"};
         },
         {{27, 5, QString(57, u'A') + "  "}, {28, 5, "SEGUNDA"}, {31, 5, "QUINTA"}}, {"SEXTA", QString(58, u'A')}},
        {"payer is the sender: no third mark, no payer block, no look-up",
         [](Conhecimento &c) { c.define("CnpjResponsavelPeloFrete", Remetente); }, {{10, 85, " "}}, {"PAGADOR"},
         {{14, 84}, {15, 84}, {16, 84}}, 0},
        {"payer is the consignee: the same",
         [](Conhecimento &c) { c.define("CnpjResponsavelPeloFrete", Destinatario); }, {{10, 85, " "}}, {"PAGADOR"},
         {{14, 84}, {15, 84}, {16, 84}}, 0},
        {"a payer of its own: the mark and lines 14 to 16 from the client register", [](Conhecimento &) {},
         {{10, 85, "X"}, {14, 6, "PAGADOR COMERCIO LTDA"}, {15, 6, "RUA XV DE NOVEMBRO 1500 SOROCABA SP"},
          {16, 6, "44.444.444/0001-44"}, {16, 35, "110.042.490.114"}},
         {}, {}, 1},
        {"a payer CNPJ differing by a trailing blank is a payer of its own",
         [](Conhecimento &c) { c.define("CnpjResponsavelPeloFrete", Remetente.trimmed()); }, {{10, 85, "X"}}, {}, {}, 1},
        {"CIF marks the CIF box only", [](Conhecimento &) {}, {{10, 69, "X"}, {10, 76, " "}}},
        {"FOB marks the FOB box only", [](Conhecimento &c) { c.define("CifFob", "FOB"); }, {{10, 69, " "}, {10, 76, "X"}}},
        {"CifFob empty: neither mark", [](Conhecimento &c) { c.define("CifFob", ""); }, {{10, 69, " "}, {10, 76, " "}}},
        {"CifFob compared exactly", [](Conhecimento &c) { c.define("CifFob", "cif"); }, {{10, 69, " "}, {10, 76, " "}}},
        {"without redispatch: the delivery address on line 18", [](Conhecimento &) {},
         {{18, 6, "RUA DO ARMAZEM 5 PINHAIS PR"}}, {"RAPIDO SUL", "CAJURU"}, {{17, 84}, {19, 84}}},
        {"without redispatch or delivery address: line 18 stays blank",
         [](Conhecimento &c) {
             // Null values empty the five address fields but leave them in the packet, so the
             // layout still finds them by name.
             for (const char *n : {"TipoDeEnderecoEndEntrega", "EnderecoEndEntrega", "NumeroEndEntrega", "CidadeEndEntrega",
                                   "UfEndEntrega"})
                 c.define(QLatin1String(n), QVariant());
         },
         {}, {"ARMAZEM"}, {{18, 70}}},
        {"a redispatch: carrier, its address, district and telephone; no delivery address",
         [](Conhecimento &c) { c.define("FilialLancamentoRedespacho", "01"); },
         {{17, 6, "RAPIDO SUL TRANSPORTES LTDA"}, {18, 6, "AV DAS TORRES 900 CURITIBA PR"}, {19, 6, "CAJURU (41)3333-0000"}},
         {"ARMAZEM"}},
        {"FreteGris 0: no label, the amount shows zero", [](Conhecimento &c) { c.define("FreteGris", 0.0); },
         {{18, 71, "      "}, {18, 85, "      0,00"}}, {"(Gris)"}},
        {"FreteGris above zero: the label", [](Conhecimento &) {}, {{18, 71, "(Gris)"}, {18, 85, "      2,35"}}},
        {"a weight with a fraction prints rounded and grouped", [](Conhecimento &) {}, {{24, 57, "  1.235"}, {25, 57, "    980"}}},
        {"the two sums and the single amounts", [](Conhecimento &) {},
         {{12, 85, "    125,75"}, {13, 85, "     15,00"}, {14, 85, "     10,00"}, {20, 71, " 12,00"}, {20, 85, "    142,26"},
          {21, 85, "  1.185,50"}, {25, 34, "   15.000,00"}},
         {"999,00", "888,00"}},
        {"cities cut to 25 and 20", [](Conhecimento &) {},
         {{7, 72, "SAO JOSE DOS CAMPOS DO NO "}, {9, 76, "CAMPO GRANDE DO SUL "}}, {"NORTE PAULISTA", "DO PARANA"}},
        {"an address line keeps the blank of an empty part", [](Conhecimento &) {},
         {{7, 6, "RUA DAS FLORES 10 CAMPINAS SP"}, {11, 6, "AVENIDA DO PORTO  CURITIBA PR"}}},
    };
    for (const Caso0001 &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Built anew per case, so one case's change can't reach the next.
        Conhecimento c = conhecimentoCompleto();
        caso.muda(c);
        const Impressao i = imprime0001(c);
        // The width compared is that of the expected text, so blanks at its end check that the
        // cells after a value are empty.
        for (const Celula &e : caso.esperadas)
            EXPECT_EQ(em(i.grade, e.linha, e.coluna, int(e.texto.size())), e.texto) << "line " << e.linha << " column " << e.coluna;
        for (const QString &a : caso.ausentes)
            EXPECT_FALSE(i.grade.join('\n').contains(a)) << a.toStdString();
        // Checks from column 1 up to the given column; what stands to the right of it, such as the
        // freight amounts, is left out.
        for (const auto &[linha, ate] : caso.vazias)
            EXPECT_TRUE(em(i.grade, linha, 1, ate).trimmed().isEmpty()) << "line " << linha << ": " << i.grade.value(linha - 1).toStdString();
        if (caso.consultas >= 0) {
            EXPECT_EQ(i.consultas.size(), caso.consultas);
        }
    }
}

TEST(Layout0001, thePayerIsLookedUpOnceByTheBillsPayerCnpj)
{
    const Impressao i = imprime0001(conhecimentoCompleto());
    // Stops here on a wrong count, since first() may not be called on an empty list.
    ASSERT_EQ(i.consultas.size(), 1);
    EXPECT_EQ(i.consultas.first().first, "ClientDataSet_Consignatario");
    EXPECT_EQ(i.consultas.first().second, "Cnpj=" + Pagador);
}

TEST(MolduraDoConhecimento, thePercentageScalesOnlyWhatALayoutPassesThroughItAndANewPageFollows)
{
    using namespace cv::print::layout;
    const TextLayout teste{paginaDoConhecimento(3, 40, print::Pitch::S10cpp, print::LinesPerInch::Seis),
                           {cell(1, 1, masked(MascaraValor, comPercentual(num("FreteTotal")))),
                            cell(2, 1, masked(MascaraValor, num("FreteTotal"))), novaPagina(), cell(1, 1, "VERSO")}};
    // 12,5 percent of 1185,50 is 148,1875, which prints rounded as 148,19; 0 percent prints a zero
    // amount, not a blank.
    const struct {
        double percentual;
        QString escalado;
    } casos[] = {{100, "  1.185,50"}, {50, "    592,75"}, {0, "      0,00"}, {12.5, "    148,19"}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.percentual);
        data::ClientDataSet ds;
        ds.setData(pacote(conhecimentoCompleto()));
        const ArgumentosDoLayout a = comPrefixo(QStringLiteral("NOTA FISCAL NR: "), caso.percentual);
        // The look-up is left empty because this layout has no cell that needs the payer.
        FonteDoConhecimento fonte(&ds, a, {});
        const print::TextJob job = renderLayout(teste, fonte, false);
        const QStringList g = print::textGrid(job.document().pages.first(), job.document().settings);
        EXPECT_EQ(g.value(0), caso.escalado);
        EXPECT_EQ(g.value(1), "  1.185,50");
        EXPECT_EQ(job.document().settings.title, "NOTA FISCAL NR: 123456      ");
        // Must hold before pages[1] is read.
        ASSERT_EQ(job.document().pages.size(), 2);
        EXPECT_EQ(print::textGrid(job.document().pages[1], job.document().settings).value(0), "VERSO");
    }
}
