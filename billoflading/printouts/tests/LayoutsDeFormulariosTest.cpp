// The bill of lading forms at 8 and 6 lines per inch (0013, 0023, 0027 to 0033, 0035) rendered
// from a print record made in memory: golden pages of 0013 and 0035, the forms' edge cases as
// one table of rows, and a sweep over the ten codes with one full bill.
#include "billoflading/printouts/tests/PacoteDoRegistro.h"
#include "billoflading/printouts/Instalacao.h"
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

// Eighteen characters and two blanks, twenty in total. The padding matters: the seller lookup must
// ask with these blanks, while the phone lookups must ask with the trimmed number, and
// Mundo::linhas has its keys in just those forms.
const QString RemetenteF = QStringLiteral("11.111.111/0001-11  ");
const QString DestinatarioF = QStringLiteral("22.222.222/0001-22  ");
// Differs from sender, consignee and consignatário, so the full bill has an outside payer. Cases
// that need the opposite set CnpjResponsavelPeloFrete to RemetenteF.
const QString PagadorF = QStringLiteral("44.444.444/0001-44  ");
const QString ConsignatarioF = QStringLiteral("55.555.555/0001-55  ");

// The editable form of a print record. Fields stay an ordered list of name and value until
// pacoteDoFormulario turns them into a packet, so a test can change one value and leave the rest
// as billCompleto set it.
struct Bill {
    QList<std::pair<QString, QVariant>> campos;
    QStringList notas;
    QStringList observacoes;

    // Replaces the value in place when the name exists, so the field keeps its position, and
    // appends otherwise. The match is exact: a misspelt name fails nothing here, it adds a second
    // field and leaves the intended one unchanged. QVariant() stores a null, which the cases keep
    // apart from an empty string or a zero.
    void define(const QString &campo, const QVariant &valor)
    {
        // The binding must be a reference; with a copy, the assignment below would change a
        // temporary and the bill would keep its old value.
        for (auto &[nome, v] : campos)
            if (nome == campo) {
                v = valor;
                return;
            }
        campos.append({campo, valor});
    }
};

// Numbers 1 to n, zero-filled to six digits and padded with blanks to twelve: 3 becomes "000003"
// and six blanks. With n at 0 the list is empty. The padding shows in 0035, whose further notes
// stand thirteen columns apart, twelve plus a separating blank.
QStringList numerosDeNotas(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')).leftJustified(12);
    return out;
}

// The base that the tests start from. It returns a new value on each call, so changes made by one
// case cannot reach the next. The golden pages and the expected texts of the cases depend on these
// values; changing one here means checking them all again.
Bill billCompleto()
{
    Bill c;
    // Some values carry blanks on purpose of the checks, such as " 010", "2026 " and " 3", which
    // 0035 must print as TBL:010-VIG:2026 and TAR:3. FilialLancamentoRedespacho and
    // FantasiaRedespacho are null although the other redispatch fields are filled; the redispatch
    // cases set them to bring that block onto the form.
    const QList<std::pair<const char *, QVariant>> campos{
        {"FilialLancamento", "01"}, {"Controle", "000000000001"}, {"Conhecimento", "123456      "},
        {"DataDeEmissao", QDateTime(QDate(2026, 3, 7), QTime(0, 0))}, {"ClasseCfop", "5"}, {"Cfop", "353"},
        {"CnpjRemetente", RemetenteF}, {"CnpjDestinatario", DestinatarioF}, {"CnpjResponsavelPeloFrete", PagadorF},
        {"CnpjConsignatario", ConsignatarioF}, {"CifFob", "CIF"}, {"Natureza", "PECAS AUTOMOTIVAS DIVERSAS"},
        {"Especie", "CAIXAS"}, {"Volumes", 12}, {"Peso", 1234.5}, {"PesoCubado", 980.5}, {"FretePeso", 100.0},
        {"FretePercentual", 20.5}, {"FretePesoExcedente", 4.0}, {"FretePorNotaFiscal", 1.25}, {"FreteValor", 15.0},
        {"FreteOutros", 1.0}, {"FreteTaxas", 2.0}, {"FreteCat", 3.0}, {"FreteDespacho", 4.0}, {"FreteColeta", 10.0},
        {"FreteEntrega", 11.0}, {"FretePedagio", 6.4}, {"FreteGris", 2.35}, {"FreteSeguro", 7.0}, {"FreteIcmsIss", 8.0},
        {"FreteBaseDeCalculo", 1185.5}, {"FreteAliquotaIcms", 12.0}, {"FreteIcms", 142.26}, {"FreteTotal", 1185.5},
        {"ValorDaNota", 15000.0}, {"Cobranca", "BOLETO MENSAL"}, {"Usuario", "MARIANA"}, {"PlacaDoVeiculo", "ABC1D23"},
        {"ChaveDoSetor", "0000000007"}, {"Tabela", " 010"}, {"Vigencia", "2026 "}, {"Rota", "SP-PR"}, {"Tarifa", " 3"},
        {"CidadeLocalColeta", "SAO JOSE DOS CAMPOS"}, {"UfLocalColeta", "SP"}, {"CidadeLocalEntrega", "CURITIBA"},
        {"UfLocalEntrega", "PR"}, {"CidadeAte", "CAMPO GRANDE DO SUL DO PARANA"}, {"UfAte", "PR"},
        {"CidadeFilOrigem", "SAO PAULO CAPITAL"}, {"SiglaFilOrigem", " SPO "}, {"SiglaFilDestino", "CWB"},
        {"RazaoSocialRemetente", "REMETENTE INDUSTRIA E COMERCIO DE PECAS LTDA"}, {"TipoDeEnderecoRemetente", "RUA "},
        {"EnderecoRemetente", "DAS FLORES DO CAMPO FLORIDO AMARELO"}, {"NumeroRemetente", "1234567"},
        {"BairroRemetente", " CENTRO "}, {"CidadeRetente", "CAMPINAS"}, {"UfRemetente", "SP"}, {"CepRemetente", "13000-000"},
        {"InscricaoRemetente", "244.000.111.222"}, {"RazaoSocialDestinatario", "DESTINO COMERCIO SA"},
        {"TipoDeEnderecoDestinatario", "AVENIDA"}, {"EnderecoDestinatario", "DO PORTO"}, {"NumeroDestinatario", "77"},
        {"BairroDestinatario", "REBOUCAS"}, {"CidadeDestinatario", "CURITIBA"}, {"UfDestinatario", "PR"},
        {"CepDestinatario", "80000-000"}, {"InscricaoDestinatario", "9012345678"},
        {"RazaoSocialRFrete", "PAGADOR COMERCIO LTDA"}, {"FatasiaRFrete", "PAGADOR"}, {"TipoDeEnderecoRFrete", "RUA"},
        {"EnderecoRFrete", "XV DE NOVEMBRO"}, {"NumeroRFrete", "1500"}, {"BairroRFrete", "CENTRO"}, {"CidadeRFrete", "SOROCABA"},
        {"UfRFrete", "SP"}, {"InscricaoRFrete", "110.042.490.114"}, {"RazaoSocialConsig", "CONSIGNATARIO ARMAZENS GERAIS LTDA"},
        {"TipoDeEnderecoConsig", "ROD"}, {"EnderecoConsig", "BR 116"}, {"NumeroConsig", "KM 90"}, {"BairroConsig", "INDUSTRIAL"},
        {"CidadeConsig", "ARAUCARIA"}, {"UfConsig", "PR"}, {"InscricaoConsig", "1010101010"},
        {"FilialLancamentoRedespacho", QVariant()}, {"FantasiaRedespacho", QVariant()},
        {"EmpresaRedespacho", "RAPIDO SUL TRANSPORTES LTDA"}, {"TipoDeEnderecoRedespacho", "AV"},
        {"EnderecoRedespacho", "DAS TORRES"}, {"NumeroRedespacho", "900"}, {"BairroRedespacho", " CAJURU "},
        {"CidadeRedespacho", "CURITIBA"}, {"UfRedespacho", "PR"}, {"FoneRedespacho", "(41)3333-0000"},
        {"TipoDeEnderecoEndEntrega", "RUA"}, {"EnderecoEndEntrega", "DO ARMAZEM"}, {"NumeroEndEntrega", "5"},
        {"BairroEndEntrega", "JARDIM"}, {"CidadeEndEntrega", "PINHAIS"}, {"UfEndEntrega", "PR"},
        {"RedespachoRazaoSocialNovo", "REDESPACHO NOVO LOGISTICA LTDA"}, {"RedespachoTipoDeEnderecoNovo", "AVENIDA"},
        {"RedespachoEnderecoNovo", "MARECHAL FLORIANO PEIXOTO"}, {"RedespachoNumeroNovo", "4500"},
        {"RedespachoCidadeNovo", "CURITIBA"}, {"RedespachoUfNovo", "PR"}, {"CnpjRedespachoNovo", "66.666.666/0001-66  "},
        {"RedespachoInscricaoNovo", "6060606060"},
    };
    // Names go into the record letter for letter, including CidadeRetente and FatasiaRFrete, so a
    // spelling changed here changes the field's name in the packet.
    for (const auto &[nome, valor] : campos)
        c.campos.append({QLatin1String(nome), valor});
    // Five notes are more than the three that 0028 and 0030 print in the head, and fewer than the
    // seven that fill one grid row of 0027, 0029 and 0033.
    c.notas = numerosDeNotas(5);
    // The first text has 83 characters, longer than the 44 that 0027 keeps per line and than the
    // two pieces of 41 that 0013 prints, so the full bill already exercises the cut.
    c.observacoes = {"ENTREGAR NO PERIODO DA MANHA, PORTARIA DOIS, FALAR COM O SR. ANTONIO DO RECEBIMENTO",
                     "MERCADORIA FRAGIL", "EMPILHAMENTO MAXIMO DE TRES CAIXAS"};
    return c;
}

DataPacket pacoteDoFormulario(const Bill &c)
{
    return teste::pacoteDoRegistro(c.campos, c.notas, c.observacoes);
}

// What the server and the session answer: rows of the general dataset by statement and first
// parameter, the session's texts and the installation.
struct Mundo {
    // The key is the dataset's name, a bar and the value of the first parameter; further
    // parameters take no part. The cubage row is therefore found by "01" alone, though its query
    // also sends P1. Removing a key is how a case says that the server has no row.
    QHash<QString, QStringList> linhas{
        {"ClientDataSet_Geral:VendedorDoPagador|" + PagadorF, {"007", " JOAO VENDAS "}},
        {"ClientDataSet_Geral:CodigoDoSetor|0000000007", {"SET-12"}},
        {QStringLiteral("ClientDataSet_Geral:TelefoneComercial|") + RemetenteF.trimmed(), {"(19)3232-4545 RAMAL 12"}},
        {QStringLiteral("ClientDataSet_Geral:TelefoneComercial|") + DestinatarioF.trimmed(), {"(41)3030-2020"}},
        {"ClientDataSet_Geral:PrimeiraCubagem|01", {"1,2", "0,8", "0,5", "4", "1,92"}},
    };
    SessaoDoLayout sessao{QStringLiteral("TRANSPORTES MODELO"), QStringLiteral("01"), QStringLiteral(" SAO PAULO "),
                          QStringLiteral("SIMPLES NACIONAL")};
};

// Keeps one rendering in two views: the document with its settings and styled cells, and the first
// page as plain text lines. The queries are in the order the layout asked them, which the 0035
// test compares as a sequence.
struct Folha {
    TextDocument documento;
    QStringList grade;
    QList<std::pair<QString, QString>> consultas;   // dataset, its parameters
};

// Runs the whole path from bill to page: packet, dataset, FonteDoConhecimento, session,
// renderLayout, then the text grid. No database is involved, because the lambda answers the
// lookups from the Mundo given. Left out, that argument is a default Mundo in which the seller,
// sector, phones and cubage are found.
Folha imprime(const print::layout::TextLayout &layout, const Bill &c, const Mundo &m = {})
{
    Folha out;
    // The source receives this dataset by address and the lambda refers to out and m, so these
    // must stay alive until renderLayout has returned. Declaring ds before fonte also makes it the
    // later one to be destroyed.
    data::ClientDataSet ds;
    ds.setData(pacoteDoFormulario(c));
    ArgumentosDoLayout a;
    // The title of the job is this prefix followed by the stored number with its blanks; the sweep
    // expects "CTRC NR: 123456" and six blanks.
    a.prefixoDoTrabalho = QStringLiteral("CTRC NR: ");
    // Stands in for the server. It notes the query first and answers afterwards, so a lookup that
    // finds nothing is recorded too.
    FonteDoConhecimento fonte(&ds, a, [&](const QString &dataSet, const QList<std::pair<QString, QString>> &params) {
        QStringList ps;
        for (const auto &[n, v] : params)
            ps << n + '=' + v;
        // Parameters are joined as name=value with semicolons, for example P0=01;P1=000000000001,
        // so a test can compare names, values and order in one string.
        out.consultas.append({dataSet, ps.join(';')});
        // Both value() calls tolerate absence: without parameters the second half of the key is
        // empty, and an unknown key gives an empty list, which the layouts must take as no row.
        return m.linhas.value(dataSet + '|' + params.value(0).second);
    });
    // Has to come before the render, since 0027 chooses its lines by the session's trade name and
    // branch.
    defineSessao(fonte, m.sessao);
    const print::TextJob job = print::layout::renderLayout(layout, fonte, false);
    out.documento = job.document();
    // value(0) gives an empty page when the document has none, so the comparisons fail instead of
    // the test crashing. Further pages are not in the grid; the sweep checks separately that there
    // is one.
    out.grade = print::textGrid(out.documento.pages.value(0), out.documento.settings);
    return out;
}

// Line and column count from 1, as on the form. The result has exactly largura characters:
// whatever lies past the end of a line, or past the last line, reads as blanks. From a line "ABC",
// column 3 and width 4 give "C" and three blanks, so an expected text must include its trailing
// blanks.
QString naFolha(const QStringList &grade, int linha, int coluna, int largura)
{
    return grade.value(linha - 1).mid(coluna - 1, largura).leftJustified(largura);
}

// The length of texto sets how many columns are compared. A blank at its end is an assertion: 32
// letters A and a blank prove that the text was cut at 32, while "ENTREGAR" leaves the rest of the
// line open.
struct Posicao {
    int linha;
    int coluna;
    QString texto;
};

// One row of the forms' edge cases: the layout, what changes in the bill or the world, the texts
// expected at their places, texts that must not appear and lines (up to a column) left blank.
struct Caso {
    const char *nome;
    // A pointer to the function, not to a layout, so the table can be built without building any
    // layout; the loop calls it for each case.
    const print::layout::TextLayout &(*layout)();
    // Receives the case's own bill and world and runs before the render. It must not be empty,
    // because calling an empty std::function throws; a case that changes nothing uses nada.
    std::function<void(Bill &, Mundo &)> muda;
    QList<Posicao> esperadas;
    // Searched over the whole page, not at a place, so each must be a text that no other printed
    // field contains. Markers like ZQZQ serve this well.
    QStringList ausentes = {};
    // Pairs of a line and the last column to look at, starting from column 1. {39, 80} says
    // nothing about column 81 onwards, where the form may print something else.
    QList<std::pair<int, int>> vazias = {};
};

void nada(Bill &, Mundo &) {}

} // namespace

// Compares the whole page and then names the places that are easiest to misread in a golden file.
TEST(LayoutsDeFormularios, layout0013MatchesItsGoldenPage)
{
    const Folha i = imprime(layout0013(), billCompleto());
    EXPECT_TRUE(test::matchesGolden(i.grade, QStringLiteral("billoflading/printouts/tests/golden/conhecimento0013.txt")));
    // date in words, the seller line and the transparency text in two pieces of forty
    EXPECT_EQ(naFolha(i.grade, 7, 66, 28), "07" + QString(5, u' ') + "MARCO" + QString(12, u' ') + "2026");
    // The stored name is " JOAO VENDAS "; its leading blank must be gone, or the J would stand one
    // column further right. The 22 columns read end inside VENDAS.
    EXPECT_EQ(naFolha(i.grade, 41, 46, 22), "VENDEDOR 007-JOAO VEND");
    EXPECT_EQ(naFolha(i.grade, 42, 46, 40), "Lei da Transparencia - Valor Aproximado ");
    // Stops the test here if the count is wrong, since first() on an empty list is not allowed. It
    // also holds that the seller is the one lookup 0013 makes for this bill.
    ASSERT_EQ(i.consultas.size(), 1);
    EXPECT_EQ(i.consultas.first().first, "ClientDataSet_Geral:VendedorDoPagador");
    // The number is sent with its two padding blanks, unlike the phone lookups of 0035.
    EXPECT_EQ(i.consultas.first().second, "Cnpj=" + PagadorF);
    EXPECT_EQ(comandoDaConsultaGeral(i.consultas.first().first).count("LIMIT 1"), 1);
}

TEST(LayoutsDeFormularios, layout0035MatchesItsGoldenPage)
{
    const Folha i = imprime(layout0035(), billCompleto());
    EXPECT_TRUE(test::matchesGolden(i.grade, QStringLiteral("billoflading/printouts/tests/golden/conhecimento0035.txt")));
    // the phones at 17 cpi, looked up by the trimmed CNPJ; the tariff line; the cubage line
    QStringList fones;
    // Reads the cells rather than the grid, because the grid is bare text and does not carry the
    // style.
    for (const print::TextCell &cel : i.documento.pages.first().cells)
        if ((cel.line == 9 || cel.line == 12) && cel.column == 11) {
            EXPECT_EQ(cel.style, print::Cpi17) << cel.text.toStdString();
            fones << cel.text;
        }
    // Comparing the list also proves that both cells exist; if none matched, the loop would pass
    // without checking a style. The first phone is "(19)3232-4545 RAMAL 12" cut to fifteen
    // characters, which leaves the R.
    EXPECT_EQ(fones, QStringList({RemetenteF + " / Fone:(19)3232-4545 R", DestinatarioF + " / Fone:(41)3030-2020"}));
    EXPECT_EQ(naFolha(i.grade, 17, 64, 34), "TBL:010-VIG:2026-ROT:SP-PR-TAR:3  ");
    // The five values of the cubage row appear in their stored order behind A, L, C, QT and CUB.
    EXPECT_EQ(naFolha(i.grade, 32, 5, 45), " A: 1,2 L: 0,8 C: 0,5 QT: 4 CUB : 1,92       ");
    QStringList consultas;
    for (const auto &[ds, p] : i.consultas)
        consultas << ds + ' ' + p;
    // Sender, consignee, cubage: the order is part of the expectation, so reordering the lookups
    // in the layout fails here even if the page stays the same.
    EXPECT_EQ(consultas, QStringList({"ClientDataSet_Geral:TelefoneComercial Cnpj=" + RemetenteF.trimmed(),
                                      "ClientDataSet_Geral:TelefoneComercial Cnpj=" + DestinatarioF.trimmed(),
                                      "ClientDataSet_Geral:PrimeiraCubagem P0=01;P1=000000000001"}));
}

// Holds what the ten forms have in common; their differences are the columns of the table below.
TEST(LayoutsDeFormularios, everyCodePrintsTheFullBillOnItsForm)
{
    using print::LinesPerInch;
    // Length and spacing belong together. For example, 48 lines at 8 per inch and 36 at 6 per inch
    // both make six inches of paper, so changing one without the other changes the form's height.
    const struct {
        const char *codigo;
        const print::layout::TextLayout &(*layout)();
        int linhas;
        int colunas;
        LinesPerInch lpi;
    } membros[] = {
        {"0013", layout0013, 48, 142, LinesPerInch::Oito}, {"0023", layout0023, 32, 120, LinesPerInch::Oito},
        {"0031", layout0031, 32, 120, LinesPerInch::Oito}, {"0032", layout0032, 48, 80, LinesPerInch::Oito},
        {"0027", layout0027, 33, 120, LinesPerInch::Seis}, {"0028", layout0028, 36, 120, LinesPerInch::Seis},
        {"0029", layout0029, 33, 120, LinesPerInch::Seis}, {"0030", layout0030, 36, 120, LinesPerInch::Seis},
        {"0033", layout0033, 36, 120, LinesPerInch::Seis}, {"0035", layout0035, 36, 140, LinesPerInch::Seis},
    };
    for (const auto &m : membros) {
        SCOPED_TRACE(m.codigo);
        // Compares addresses: the lookup by code must return the very object the function returns,
        // not an equal copy, which ties each code to its layout.
        EXPECT_EQ(tabelaDoConhecimento(QLatin1String(m.codigo)), &m.layout());
        EXPECT_TRUE(bool(layoutDoConhecimentoConstruido(QLatin1String(m.codigo))));
        const Folha i = imprime(m.layout(), billCompleto());
        const print::TextSettings &s = i.documento.settings;
        // The number keeps its six padding blanks in the title.
        EXPECT_EQ(s.title, "CTRC NR: 123456      ");
        EXPECT_EQ(s.lines, m.linhas);
        EXPECT_EQ(s.columns, m.colunas);
        EXPECT_EQ(s.lpi, m.lpi);
        EXPECT_EQ(s.pitch, print::Pitch::S12cpp);
        EXPECT_EQ(s.printer, print::PrinterModel::Epson);
        EXPECT_TRUE(s.useSpooler);
        EXPECT_FALSE(s.testPort);
        EXPECT_FALSE(s.preview.enabled);
        EXPECT_EQ(i.documento.pages.size(), 1);
        const QString pagina = i.grade.join('\n');
        EXPECT_TRUE(pagina.contains("123456"));
        EXPECT_TRUE(pagina.contains("REMETENTE INDUSTRIA"));
        // Both the base and the total are 1185.5 in the full bill, so either one satisfies this
        // line.
        EXPECT_TRUE(pagina.contains("1.185,50"));
        // The grid may have fewer lines than the form but never more, as text beyond the form's
        // length would run onto the next sheet.
        EXPECT_LE(i.grade.size(), m.linhas);
        // the ESC/P stream sets the form's length in lines and its line spacing
        const QByteArray bytes = print::escpBytes(i.documento);
        // ESC C takes the number of lines as one byte, hence the cast. The literal is split
        // because a hexadecimal escape takes in as many hex digits as follow, and C is one of
        // them.
        EXPECT_TRUE(bytes.contains(QByteArray("\x1b" "C") + char(m.linhas)));
        // One form feed per bill: none would leave the next bill on the same form, a second would
        // waste a sheet.
        EXPECT_EQ(bytes.count('\f'), 1);
    }
}

TEST(LayoutsDeFormularios, layout0028RendersToAPdfOfOnePage)
{
    const Folha i = imprime(layout0028(), billCompleto());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("conhecimento0028.pdf"));
    // ASSERT, since the rest reads the file written here.
    ASSERT_TRUE(print::writeTextPdf(i.documento, pdf));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The search for "/Type /Page" also hits "/Type /Pages", the node of the page tree, so those
    // are subtracted: one page under one tree counts 2 - 1 = 1.
    EXPECT_EQ(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 1);
}

// Each row changes one thing in the full bill or its world and looks only at what that change
// affects. To add a case, add a row; the loop at the end needs no change.
TEST(LayoutsDeFormularios, edgeCasesPrintWhereEachFormExpectsThem)
{
    // A run of n equal characters. Giving each piece its own letter shows where one ends and the
    // next begins.
    const auto obs = [](QChar c, int n) { return QString(n, c); };
    const auto semPesoCubado = [](Bill &c, Mundo &) { c.define("PesoCubado", QVariant()); };
    // Zero is a value and null is not. With null the weight stands alone; zero prints 0,000, which
    // in 0028 covers the weight from its seventh character on, and in 0030 covers it completely
    // because both start in column 77.
    const auto pesoCubadoZero = [](Bill &c, Mundo &) { c.define("PesoCubado", 0.0); };
    // The counts sit at the limits of the forms. In 0028, 35 notes leave 32 after the three of the
    // head; each takes seven characters with its dash, so the cut at 196 keeps 28 of them, 000004
    // to 000031.
    const auto notas = [](int n) { return [n](Bill &c, Mundo &) { c.notas = numerosDeNotas(n); }; };
    const auto braxol = [](const char *nome, const char *filial) {
        return [nome, filial](Bill &, Mundo &m) {
            m.sessao.nomeFantasia = QLatin1String(nome);
            m.sessao.filial = QLatin1String(filial);
        };
    };
    // the firm's address lines, as the installation's setting gives them
    instalacao::enderecoNovoDoConhecimento0027() = {QStringLiteral("AV NOVA 10 ANDAR 2 SETOR B"), QStringLiteral("CENTRO JUNDIAI 13200-000")};
    // The members left out at the end of a row take their empty defaults. Lambdas that use obs
    // capture it by reference, which holds because table and loop live in this same function.
    const QList<Caso> casos{
        // a bill without notes
        {"0013 without notes: no first note, no further-notes list", layout0013, [](Bill &c, Mundo &) { c.notas.clear(); }, {},
         {"000001"}, {{39, 80}}},
        {"0023 without notes", layout0023, [](Bill &c, Mundo &) { c.notas.clear(); }, {}, {"000001"}, {{23, 50}, {24, 120}}},
        {"0028 without notes still prints the caption", layout0028, [](Bill &c, Mundo &) { c.notas.clear(); },
         {{23, 3, "Notas:          "}}, {"000001"}, {{20, 120}}},
        {"0030 without notes prints no caption", layout0030, [](Bill &c, Mundo &) { c.notas.clear(); }, {}, {"Notas:", "000001"}},
        {"0027 without notes: an empty grid", layout0027, [](Bill &c, Mundo &) { c.notas.clear(); }, {}, {"000001"}, {{23, 66}, {24, 66}}},
        {"0035 without notes", layout0035, [](Bill &c, Mundo &) { c.notas.clear(); }, {}, {"000001"}, {{31, 90}}},
        // 0031 and the list of consignees
        {"0031 zero consignee CNPJ: the annex text, no consignee, no notes", layout0031,
         [](Bill &c, Mundo &) { c.define("CnpjDestinatario", "00.000.000/0000-00  "); }, {{10, 11, "CONFORME RELACAO ANEXA"}},
         {"DESTINO COMERCIO", "REBOUCAS", "-000001"}, {{11, 100}, {12, 100}, {22, 100}}},
        {"0031 empty consignee CNPJ: the consignee and the notes", layout0031,
         [](Bill &c, Mundo &) { c.define("CnpjDestinatario", ""); },
         {{10, 11, "DESTINO COMERCIO SA"}, {22, 11, "-000001-000002-000003-000004-000005"}}, {"CONFORME"}},
        // 0013's amounts, seller, date and texts
        {"0013 ICMS zero: base 0,00 and rate 00", layout0013, [](Bill &c, Mundo &) { c.define("FreteIcms", 0.0); },
         {{34, 74, "      0,00"}, {34, 85, "00  "}, {34, 89, "    0,00"}}},
        {"0013 ICMS: base and rate as stored", layout0013, nada, {{34, 74, "  1.185,50"}, {34, 85, "12"}}},
        {"0013 payer without seller: no seller line", layout0013,
         [](Bill &, Mundo &m) { m.linhas.remove("ClientDataSet_Geral:VendedorDoPagador|" + PagadorF); }, {}, {"VENDEDOR"}, {{41, 142}}},
        {"0013 December", layout0013, [](Bill &c, Mundo &) { c.define("DataDeEmissao", QDateTime(QDate(2026, 12, 25), QTime(0, 0))); },
         {{7, 66, "25     DEZEMBRO"}}},
        {"0013 January", layout0013, [](Bill &c, Mundo &) { c.define("DataDeEmissao", QDateTime(QDate(2027, 1, 2), QTime(0, 0))); },
         {{7, 66, "02     JANEIRO "}, {7, 90, "2027"}}},
        {"0013 an approximate tax from 100000,00 loses its last character", layout0013,
         [](Bill &c, Mundo &) {
             // The caption before the amount takes 32 of the line's forty characters and leaves
             // eight. 99999,99 just fits; 100000,00 has nine and loses the last zero.
             c.define("FreteIcms", 100000.0);
             // With the total at zero, the printed amount is the ICMS value alone.
             c.define("FreteTotal", 0.0);
         },
         {{43, 46, "dos Tributos deste Servico - R$ 100000,0 "}}, {"100000,00"}},
        {"0013 the first observation, trimmed, in two pieces of 41", layout0013,
         [&](Bill &c, Mundo &) { c.observacoes = {"  " + obs(u'A', 41) + obs(u'B', 41) + "ZQZQ", "SEGUNDA"}; },
         {{37, 46, obs(u'A', 41) + "   "}, {38, 46, obs(u'B', 41) + " "}}, {"ZQ", "SEGUNDA"}},
        {"0013 the consignatário only for an outside payer", layout0013,
         [](Bill &c, Mundo &) { c.define("CnpjResponsavelPeloFrete", RemetenteF); }, {}, {"CONSIGNATARIO", "ARAUCARIA"}},
        {"0013 no delivery place without its street type", layout0013,
         [](Bill &c, Mundo &) { c.define("TipoDeEnderecoEndEntrega", QVariant()); }, {}, {"LOCAL DE ENTREGA"}},
        {"0013 FOB marks its box", layout0013, [](Bill &c, Mundo &) { c.define("CifFob", "FOB"); }, {{23, 24, "XX"}, {23, 43, "  "}}},
        // observation limits
        {"0023 four observations of 32", layout0023,
         [&](Bill &c, Mundo &) { c.observacoes = {obs(u'A', 40), obs(u'B', 40), obs(u'C', 40), obs(u'D', 40), obs(u'E', 40)}; },
         {{25, 60, obs(u'A', 32) + " "}, {28, 60, obs(u'D', 32) + " "}}, {"EEE", obs(u'A', 33), obs(u'D', 33)}},
        {"0031 two observations in pieces of 32, 24 and 20", layout0031,
         [&](Bill &c, Mundo &) {
             c.observacoes = {obs(u'A', 32) + obs(u'B', 24) + obs(u'C', 20) + "ZQZQ", "SEGUNDA", "TERCEIRA"};
         },
         {{24, 60, obs(u'A', 32)}, {25, 60, obs(u'B', 24) + " "}, {26, 60, obs(u'C', 20) + " "}, {27, 60, "SEGUNDA"}},
         {"TERCEIRA", "ZQ"}},
        {"0032 nine observations of 116", layout0032,
         [&](Bill &c, Mundo &) {
             // Drops the three texts of the full bill, which would otherwise come first and take
             // up part of the nine places.
             c.observacoes.clear();
             for (int i = 0; i < 10; ++i)
                 c.observacoes << obs(QChar(u'A' + i), 58) + obs(QChar(u'a' + i), 58) + "#";
         },
         {{20, 10, obs(u'A', 58)}, {21, 12, obs(u'a', 58)}, {36, 10, obs(u'I', 58)}, {37, 12, obs(u'i', 58)}},
         {"J", "j", "#"}, {{38, 70}}},
        // the notes grids
        {"0027 seven notes on line 24 only", layout0027, notas(7),
         {{24, 12, "000001 000002 000003 000004 000005 000006 000007"}}, {}, {{23, 66}}},
        {"0027 eight notes: seven on line 23, one on line 24", layout0027, notas(8),
         {{23, 12, "000001 000002 000003 000004 000005 000006 000007"}, {24, 12, "000008 "}}},
        {"0029 fifteen notes: fourteen printed", layout0029, notas(15),
         {{23, 12, "000001 000002 000003 000004 000005 000006 000007"}, {24, 12, "000008 000009 000010 000011 000012 000013 000014"}},
         {"000015"}},
        {"0029 seven notes on line 24 only", layout0029, notas(7), {{24, 12, "000001 "}}, {}, {{23, 66}}},
        {"0033 a short list starts on line 21", layout0033, notas(3), {{21, 12, "000001 000002 000003"}}, {}, {{22, 120}}},
        {"0033 more than fourteen notes: fourteen printed", layout0033, notas(16),
         {{21, 12, "000001 000002 000003 000004 000005 000006 000007"}, {22, 12, "000008 000009 000010 000011 000012 000013 000014"}},
         {"000015", "000016"}},
        // head and tail
        {"0028 a tail over 196 characters is cut at 196", layout0028, notas(35),
         {{20, 74, "000001-000002-000003-"}, {23, 3, "Notas: 000004-"}, {26, 10, "000025-000026-000027-000028-000029-000030-000031-"}},
         {"000032"}},
        {"0030 three notes: head only, no caption", layout0030, notas(3), {{20, 81, "000001-000002-000003-"}}, {"Notas:", "000004"}},
        {"0030 four notes: the tail after the caption", layout0030, notas(4), {{23, 3, "Notas: 000004- "}}},
        {"0030 the tail is never cut", layout0030, notas(35), {{23, 3, "Notas: 000004-"}}, {}},
        {"head notes are trimmed and cut to seven", layout0028,
         [](Bill &c, Mundo &) { c.notas = {"  12345678  ", "9", "000003", "123456789012"}; },
         {{20, 74, "1234567-9-000003-"}, {23, 3, "Notas: 1234567-"}}},
        // weights
        {"0028 null cubed weight: the weight alone", layout0028, semPesoCubado, {{18, 78, "  1.234,500 "}}},
        {"0028 zero cubed weight prints zero", layout0028, pesoCubadoZero, {{18, 78, "  1.23      0,000"}}},
        {"0030 null cubed weight: the weight alone", layout0030, semPesoCubado, {{18, 77, "  1.234,500"}}},
        {"0030 zero cubed weight over the weight", layout0030, pesoCubadoZero, {{18, 77, "      0,000"}}},
        // installation lines of 0027
        {"0027 BRAXOL at branch 15: the address lines, observations from line 30", layout0027, braxol("BRAXOL LOGISTICA", "15"),
         {{28, 6, "AV NOVA 10 ANDAR 2 SETOR B"}, {29, 6, "CENTRO JUNDIAI 13200-000"}, {30, 6, "ENTREGAR NO PERIODO DA MANHA"},
          {31, 6, "MERCADORIA FRAGIL"}},
         {"EMPILHAMENTO"}},
        {"0027 BRAXOL at branch 14: observations from line 28", layout0027, braxol("BRAXOL LOGISTICA", "14"),
         {{28, 6, "ENTREGAR NO PERIODO DA MANHA"}, {30, 6, "EMPILHAMENTO"}}, {"AV NOVA", "JUNDIAI"}},
        {"0027 another installation at branch 15", layout0027, braxol("TRANSPORTES MODELO", "15"),
         {{28, 6, "ENTREGAR NO PERIODO DA MANHA"}}, {"AV NOVA"}},
        {"0027 the name is compared untrimmed", layout0027, braxol(" BRAXOL", "15"), {{28, 6, "ENTREGAR"}}, {"AV NOVA"}},
        {"0027 observations cut to 44", layout0027, [&](Bill &c, Mundo &) { c.observacoes = {obs(u'A', 50)}; },
         {{28, 6, obs(u'A', 44) + " "}}},
        {"0027 a bill without a sector prints the caption alone", layout0027,
         [](Bill &, Mundo &m) { m.linhas.remove("ClientDataSet_Geral:CodigoDoSetor|0000000007"); }, {{25, 67, "SETOR  :       "}},
         {"SET-12"}},
        // 0035
        {"0035 a party without a business phone", layout0035,
         [](Bill &, Mundo &m) { m.linhas.remove(QStringLiteral("ClientDataSet_Geral:TelefoneComercial|") + DestinatarioF.trimmed()); },
         {{12, 11, DestinatarioF + " / Fone:" + QString(12, u' ')}}, {"3030"}},
        {"0035 without cubage rows: no cubage line", layout0035,
         [](Bill &, Mundo &m) { m.linhas.remove("ClientDataSet_Geral:PrimeiraCubagem|01"); }, {}, {" A: ", "CUB"}, {{32, 140}}},
        {"0035 cubed weight halves to even, up", layout0035, [](Bill &c, Mundo &) { c.define("PesoCubado", 981.5); },
         {{21, 56, "|    982"}}},
        {"0035 cubed weight halves to even, down", layout0035, [](Bill &c, Mundo &) { c.define("PesoCubado", 2.5); },
         {{21, 56, "|      2"}}},
        {"0035 observation and further notes in two pieces of 55", layout0035,
         [&](Bill &c, Mundo &m) {
             // Two pieces of 55 make 110 characters; the marker after them and the second
             // observation must both be missing.
             c.observacoes = {obs(u'A', 55) + obs(u'B', 55) + "ZQZQ", "SEGUNDA"};
             // Notes 2 to 10 form the further list, thirteen characters apart. Four of them fill
             // 52 of the 55 characters, so the first piece ends with the "000" of note 000006 and
             // the second begins with its "006".
             c.notas = numerosDeNotas(10);
             m.linhas.remove("ClientDataSet_Geral:PrimeiraCubagem|01");
         },
         {{29, 3, obs(u'A', 55) + " "}, {30, 3, obs(u'B', 55) + " "},
          {31, 3, "000002       000003       000004       000005       000"}, {32, 3, "006       000007       000008       000009       000010 "}},
         {"SEGUNDA", "ZQ"}},
        // freight marks
        {"0023 FOB in words", layout0023, [](Bill &c, Mundo &) { c.define("CifFob", "FOB"); }, {{4, 89, "FOB"}}, {"CIF"}},
        {"0031 CON prints no word", layout0031, [](Bill &c, Mundo &) { c.define("CifFob", "CON"); }, {{4, 89, "   "}}},
        {"0028 CON one column left", layout0028, [](Bill &c, Mundo &) { c.define("CifFob", "CON"); }, {{12, 79, "CON "}}},
        {"0030 CON", layout0030, [](Bill &c, Mundo &) { c.define("CifFob", "CON"); }, {{12, 77, "CON"}}},
        {"0033 CON marks its box", layout0033, [](Bill &c, Mundo &) { c.define("CifFob", "CON"); },
         {{9, 69, " "}, {9, 77, " "}, {9, 87, "X"}}},
        {"0033 a redispatch by its trade name", layout0033, [](Bill &c, Mundo &) { c.define("FantasiaRedespacho", "RAPIDO"); },
         {{15, 6, "RAPIDO SUL TRANSPORTES LTDA"}, {16, 6, "AV DAS TORRES 900 CURITIBA PR"}, {17, 6, "CAJURU (41)3333-0000"}},
         {"ARMAZEM"}},
        {"0028 a redispatch before an outside payer", layout0028,
         [](Bill &c, Mundo &) {
             // Both fields are null in the full bill. Once they are set, the redispatch takes the
             // block where the outside payer would appear, so the payer's name must be absent.
             c.define("FilialLancamentoRedespacho", "01");
             c.define("FantasiaRedespacho", "RAPIDO");
         },
         {{16, 18, "RAPIDO "}, {17, 9, "AV DAS TORRES 900"}}, {"PAGADOR COMERCIO"}},
        {"0028 the payer is the sender: neither block", layout0028,
         [](Bill &c, Mundo &) { c.define("CnpjResponsavelPeloFrete", RemetenteF); }, {}, {"PAGADOR COMERCIO", "SOROCABA"}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        Bill c = billCompleto();
        // New for each case, like the bill, so a lookup row removed by one case is there again for
        // the next.
        Mundo m;
        caso.muda(c, m);
        const Folha i = imprime(caso.layout(), c, m);
        // The lines are joined with breaks, so an absent text is not found by chance across the
        // end of one line and the start of the next.
        const QString pagina = i.grade.join('\n') + '\n';
        // Converted to std::string so that a failure shows readable text.
        for (const Posicao &e : caso.esperadas)
            EXPECT_EQ(naFolha(i.grade, e.linha, e.coluna, int(e.texto.size())).toStdString(), e.texto.toStdString())
                << "line " << e.linha << " column " << e.coluna;
        for (const QString &a : caso.ausentes)
            EXPECT_FALSE(pagina.contains(a)) << a.toStdString();
        for (const auto &[linha, ate] : caso.vazias)
            EXPECT_TRUE(naFolha(i.grade, linha, 1, ate).trimmed().isEmpty()) << "line " << linha << ": " << i.grade.value(linha - 1).toStdString();
    }
    // The setting is shared by the whole process and this test filled it above; emptying it keeps
    // the address from reaching other tests. The loop uses EXPECT, which does not leave the
    // function, whereas a failing ASSERT would return before this line.
    instalacao::enderecoNovoDoConhecimento0027() = {};
}
