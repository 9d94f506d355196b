// The dot-matrix minutas 0026, 0034, 0056 and 0062 rendered from a print record made in memory:
// golden pages of 0026 and 0062, and the edge cases of the four as rows of one table.
#include "billoflading/printouts/tests/PacoteDoRegistro.h"
#include "billoflading/printouts/FormulariosDoConhecimento.h"
#include "billoflading/printouts/Instalacao.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "billoflading/printouts/MinutasDeTexto.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextLayout.h"
#include "platform/print/TextRender.h"
#include "shell/Config.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>
#include <functional>

using namespace cv;
using namespace cv::billoflading::printouts;
using data::DataPacket;
using data::FieldDef;
using data::FieldType;

// A namespace of its own: this file shares a unity batch with other layout tests.
namespace teste_minutas {

// Prints four text minutas from one invented bill and checks the text at given pages, lines and
// columns. minutaCompleta gives the bill; imprimeMinuta sets the shared configuration, finds the
// layout by its code, binds the record, the invoice table and the look-ups to a source, and
// returns the document with a grid per page. Two tests compare whole pages with golden files, and
// the table of cases alters the bill or the session before printing. The shared configuration is
// put back after each print, and the fixed line of 0062 after the table has run.
struct NotaDaMinuta {
    QString nota;
    double volumes;
    double peso;
    double valor;
};

// A bill as the print record gives it, its invoice table and what the look-ups find.
struct Minuta {
    QList<std::pair<QString, QVariant>> campos;
    QStringList notas;                 // nested notes of the record
    QStringList observacoes;
    QList<NotaDaMinuta> notasDaTabela; // the invoice table read again
    QStringList cubagem;               // the three totals; empty: no cubage rows
    // Name first, then telephone; an empty list means that no contact was found.
    QStringList contatoRemetente, contatoDestinatario;
    // Replaces the value in place or appends a new field. A null value empties a field without
    // removing it from the record.
    void define(const QString &campo, const QVariant &valor)
    {
        for (auto &[nome, v] : campos)
            if (nome == campo) {
                v = valor;
                return;
            }
        campos.append({campo, valor});
    }
};

// Several texts are longer than their place on a form, so the cut is visible: Especie has 26
// characters and appears as "CAIXAS DE PAPE" on 0034 and "CAIXAS D" on 0062, and the number
// 1000-ABC as 1000-A on 0056. The consignee's contact stays empty, while the sender has one.
Minuta minutaCompleta()
{
    Minuta m;
    const QList<std::pair<const char *, QVariant>> campos{
        {"FilialLancamento", "01"}, {"Controle", "000000004321"}, {"Conhecimento", "123456      "},
        {"DataDeEmissao", QDateTime(QDate(2026, 12, 17), QTime(0, 0))}, {"CifFob", "CIF"}, {"Especie", "CAIXAS DE PAPELAO ONDULADO"},
        {"Volumes", 12}, {"Peso", 2500.5}, {"ValorDaNota", 15000.0}, {"FreteTotal", 1185.5},
        {"TipoDeEnderecoFilOrigem", "RUA"}, {"EnderecoFilOrigem", "DAS PALMEIRAS"}, {"NumeroFilOrigem", "45"},
        {"BairroFilOrigem", "VILA NOVA"}, {"CidadeFilOrigem", "GUARULHOS"}, {"UfFilOrigem", "SP"}, {"CepFilOrigem", "07000-000"},
        {"FoneFilOrigem", "(11)2222-3333"},
        {"CnpjRemetente", "11.111.111/0001-11"}, {"InscricaoRemetente", "244.000.111.222"},
        {"RazaoSocialRemetente", "REMETENTE INDUSTRIA E COMERCIO DE ALIMENTOS LTDA"}, {"TipoDeEnderecoRemetente", "RUA "},
        {"EnderecoRemetente", "DAS FLORES DO JARDIM BOTANICO"}, {"NumeroRemetente", "1000-ABC"}, {"BairroRemetente", "CENTRO HISTORICO ALTO"},
        {"CidadeRetente", "CAMPINAS"}, {"UfRemetente", "SP"}, {"CepRemetente", "13000-000"},
        {"CnpjDestinatario", "22.222.222/0001-22"}, {"InscricaoDestinatario", "9012345678"},
        {"RazaoSocialDestinatario", "DESTINO COMERCIO SA"}, {"TipoDeEnderecoDestinatario", "AVENIDA"}, {"EnderecoDestinatario", "DO PORTO"},
        {"NumeroDestinatario", "77"}, {"BairroDestinatario", "REBOUCAS"}, {"CidadeDestinatario", "CURITIBA"}, {"UfDestinatario", "PR"},
        {"CepDestinatario", "80000-000"},
        {"EmpresaRedespacho", "VELOZ CARGAS"}, {"TipoDeEnderecoRedespacho", "RODOVIA"}, {"EnderecoRedespacho", "BR 116 KM 50"},
        {"NumeroRedespacho", "S/N"}, {"CidadeRedespacho", "JOINVILLE"}, {"UfRedespacho", "SC"},
    };
    for (const auto &[nome, valor] : campos)
        m.campos.append({QLatin1String(nome), valor});
    m.notas = {"000101      ", "000102      ", "000103      "};
    m.observacoes = {"ENTREGAR NO PERIODO DA MANHA", "PORTARIA 2"};
    // Totals of the table are 8 volumes, 12,875 and 1.501,00. The bill itself says 12, 2500,5 and
    // 15000, so a total taken from the wrong source shows at once. These numbers are unpadded,
    // unlike those of the nested notes.
    m.notasDaTabela = {{"000101", 3, 10.5, 1000.0}, {"000102", 4, 2.25, 500.5}, {"000103", 1, 0.125, 0.5}};
    m.contatoRemetente = {"JOAO COMPRAS", "(19)3333-1111"};
    return m;
}

FieldDef campoDaMinuta(const QString &nome, FieldType tipo, int tamanho = 0)
{
    FieldDef f;
    f.name = nome;
    f.type = tipo;
    f.size = tamanho;
    return f;
}

DataPacket pacoteDaMinuta(const Minuta &m)
{
    return teste::pacoteDoRegistro(m.campos, m.notas, m.observacoes, 120);
}

DataPacket pacoteDasNotasDaMinuta(const QList<NotaDaMinuta> &notas)
{
    DataPacket p;
    p.fields = {campoDaMinuta(QStringLiteral("NotaFiscal"), FieldType::String, 12), campoDaMinuta(QStringLiteral("Volumes"), FieldType::Float),
                campoDaMinuta(QStringLiteral("Peso"), FieldType::Float), campoDaMinuta(QStringLiteral("ValorDaNota"), FieldType::Float)};
    // The values must follow the order of p.fields: number, volumes, weight, goods value.
    for (const NotaDaMinuta &n : notas)
        p.rows.append({n.nota, n.volumes, n.peso, n.valor});
    return p;
}

// The two settings that the layouts branch on; the constructor below fills in the rest with fixed
// values.
struct SessaoDaMinuta {
    QString nomeFantasia = QStringLiteral("TRANSPORTADORA");
    QString filial = QStringLiteral("01");
};

class SessaoDoTesteDaMinuta {
public:
    // Copies the shared configuration in the initializer, before the body overwrites it. Swapping
    // these steps would save the test's values instead. Some texts have blanks at their ends, and
    // 0062 prints them trimmed: "RUA " and " DAS PALMEIRAS " become RUA DAS PALMEIRAS 45.
    explicit SessaoDoTesteDaMinuta(const SessaoDaMinuta &s) : m_antes(shell::Config())
    {
        // A reference, so the assignments below change the configuration that the whole program
        // reads.
        shell::TConfig &c = shell::Config();
        c.NomeFantasia = s.nomeFantasia;
        c.Filial = s.filial;
        c.RazaoSocial = QStringLiteral("TRANSPORTADORA RAPIDA DO PLANALTO PAULISTA LTDA");
        c.TipoDeEndereco = QStringLiteral("RUA ");
        c.Endereco = QStringLiteral(" DAS PALMEIRAS ");
        c.Numero = QStringLiteral("45 ");
        c.Cidade = QStringLiteral(" GUARULHOS ");
        c.Uf = QStringLiteral("SP");
        c.Fone = QStringLiteral(" (11)2222-3333");
        c.CnpjFilial = QStringLiteral("33.333.333/0002-33 ");
    }
    // Runs on an exception too, so a code without a table doesn't leave the test's company behind.
    ~SessaoDoTesteDaMinuta() { shell::Config() = m_antes; }

private:
    shell::TConfig m_antes;
};

struct ImpressaoDaMinuta {
    print::TextDocument documento;
    QList<QStringList> paginas;
    // An empty grid when nothing was printed.
    QStringList grade() const { return paginas.value(0); }
};

ImpressaoDaMinuta imprimeMinuta(const QString &codigo, const Minuta &m, const SessaoDaMinuta &sessao = {})
{
    // Declared first and therefore destroyed last: the test's company stays in force until the
    // page has been rendered and turned into grids.
    const SessaoDoTesteDaMinuta s(sessao);
    const print::layout::TextLayout *tabela = tabelaDoConhecimento(codigo);
    // An unknown code ends the test with its name in the message instead of dereferencing a null
    // table.
    if (!tabela)
        throw std::runtime_error("no table for " + codigo.toStdString());
    data::ClientDataSet ds;
    ds.setData(pacoteDaMinuta(m));
    // A second data set beside the nested notes of the record. 0026 and 0034 list and total these
    // rows, whereas 0056 takes its note numbers from the nested ones.
    data::ClientDataSet notas;
    notas.setData(pacoteDasNotasDaMinuta(m.notasDaTabela));
    ArgumentosDoLayout a;
    a.prefixoDoTrabalho = codigo == u"0056" ? QStringLiteral("CTRC NR: ") : QStringLiteral("MINUTA NR: ");
    // Of the four codes, 0062 alone is asked to show a preview through this argument.
    a.visualizar = codigo == u"0062";
    FonteDoConhecimento fonte(&ds, a, {});
    // The source gets a pointer to notas, so the data set must live until the rendering is done.
    fonte.addList(NotasDaTabelaDoConhecimento, &notas);
    defineInstalacaoDaMinuta(fonte, sessao.nomeFantasia, sessao.filial);
    // The look-ups read m by reference when they are called; an empty list is their way of saying
    // that nothing was found.
    fonte.addLookup(CubagemDaMinuta, [&] { return m.cubagem; });
    fonte.addLookup(ContatoDoRemetenteDaMinuta, [&] { return m.contatoRemetente; });
    fonte.addLookup(ContatoDoDestinatarioDaMinuta, [&] { return m.contatoDestinatario; });
    const print::TextJob job = print::layout::renderLayout(*tabela, fonte, a.visualizar);
    ImpressaoDaMinuta out;
    out.documento = job.document();
    // Keeps a grid for each page, since a long invoice list runs on to a second one.
    for (const print::TextPage &p : out.documento.pages)
        out.paginas << print::textGrid(p, out.documento.settings);
    return out;
}

// Line and column count from 1. Text past the end of a line or of the grid reads as blanks, so an
// expected blank also matches paper on which nothing was printed.
QString naMinuta(const QStringList &grade, int linha, int coluna, int largura)
{
    return grade.value(linha - 1).mid(coluna - 1, largura).leftJustified(largura);
}

const QString Regra(75, u'-');

// One volume, weight and value per note make the totals equal to n. The names run from N00001, so
// a name tells the position in the list.
QList<NotaDaMinuta> notasEmSerie(int n)
{
    QList<NotaDaMinuta> out;
    for (int i = 1; i <= n; ++i)
        out.append({QStringLiteral("N%1").arg(i, 5, 10, QLatin1Char('0')), 1, 1, 1});
    return out;
}

TEST(MinutasDeTexto, minuta0026WithThreeNotesAndTwoObservationsMatchesItsGoldenPage)
{
    const ImpressaoDaMinuta i = imprimeMinuta(QStringLiteral("0026"), minutaCompleta());
    EXPECT_TRUE(test::matchesGolden(i.grade(), QStringLiteral("billoflading/printouts/tests/golden/minuta0026.txt")));
    ASSERT_EQ(i.paginas.size(), 1);
    const print::TextSettings &s = i.documento.settings;
    EXPECT_EQ(s.title, "MINUTA NR: 123456      ");
    // The preview is expected on although imprimeMinuta passes false for this code.
    EXPECT_TRUE(s.preview.enabled);
    EXPECT_EQ(s.pitch, print::Pitch::S10cpp);
    EXPECT_EQ(s.lines, 66);
    EXPECT_EQ(s.columns, 133);
    // the totals of the table's notes: 3+4+1 volumes, weights and values summed
    EXPECT_EQ(naMinuta(i.grade(), 30, 21, 7), "      8");
    EXPECT_EQ(naMinuta(i.grade(), 30, 38, 11), "     12,875");
    EXPECT_EQ(naMinuta(i.grade(), 30, 66, 10), "  1.501,00");
}

TEST(MinutasDeTexto, minuta0062AtAnOrdinaryInstallationMatchesItsGoldenPage)
{
    const ImpressaoDaMinuta i = imprimeMinuta(QStringLiteral("0062"), minutaCompleta());
    EXPECT_TRUE(test::matchesGolden(i.grade(), QStringLiteral("billoflading/printouts/tests/golden/minuta0062.txt")));
    const print::TextSettings &s = i.documento.settings;
    EXPECT_EQ(s.printer, print::PrinterModel::Epson);
    EXPECT_EQ(s.copies, 1);
    EXPECT_EQ(s.preview.zoom, 98);
    EXPECT_TRUE(s.preview.enabled);
    EXPECT_EQ(s.lpi, print::LinesPerInch::Seis);
    // Counts the cells that have one of the two texts and also bold with expanded print. The
    // result 2 requires both to be on the page with exactly that style; a cell with another style
    // adds nothing.
    int destacadas = 0;
    for (const print::TextCell &c : i.documento.pages.first().cells)
        if (c.text == u"MINUTA DE TRANSPORTE" || c.text == u"NR: 123456      ")
            destacadas += c.style == (print::Bold | print::Expanded);
    EXPECT_EQ(destacadas, 2);
}

struct CelulaDaMinuta {
    int pagina;   // from 1
    int linha;
    int coluna;
    QString texto;
};

struct CasoDaMinuta {
    const char *nome;
    const char *codigo;
    // Changes a fresh bill and session before printing.
    std::function<void(Minuta &, SessaoDaMinuta &)> muda;
    QList<CelulaDaMinuta> esperadas;
    QStringList ausentes = {};
    // An extra check for what a text at a position can't express, such as copies, printer model,
    // style or the length of a line.
    std::function<void(const ImpressaoDaMinuta &)> confere = {};
};

// Repeats the ten digits once more than n / 10 and cuts to n, so lengths that aren't multiples of
// ten work as well: longa(61) cuts 70 characters to 61, and the last digit tells where a text was
// cut.
QString longa(int n) { return QStringLiteral("0123456789").repeated(n / 10 + 1).left(n); }

TEST(MinutasDeTexto, edgeCasesPrintWhereTheMinutasExpectThem)
{
    const auto nada = [](Minuta &, SessaoDaMinuta &) {};
    const auto semNotas = [](Minuta &m, SessaoDaMinuta &) { m.notasDaTabela.clear(); };
    // The inner function copies the pointer, not the text, which works because the arguments are
    // string literals. The installation name has blanks around it, so these cases also require it
    // to be trimmed.
    const auto vrk = [](const char *filial) {
        return [filial](Minuta &, SessaoDaMinuta &s) {
            s.nomeFantasia = QStringLiteral(" VRK TRANSPORTES ");
            s.filial = QLatin1String(filial);
        };
    };
    const auto modalidade = [](const char *cifFob) { return [cifFob](Minuta &m, SessaoDaMinuta &) { m.define("CifFob", cifFob); }; };
    const QList<CasoDaMinuta> casos{
        // 0026 --------------------------------------------------------------------------------
        {"0026 without notes: rule on 26, zero totals on 27, OBSERVACOES on 29", "0026", semNotas,
         {{1, 26, 1, Regra}, {1, 27, 21, "      0"}, {1, 27, 38, "      0,000"}, {1, 27, 66, "      0,00"}, {1, 29, 1, "OBSERVACOES"},
          {1, 30, 1, "ENTREGAR NO PERIODO DA MANHA"}, {1, 31, 1, "PORTARIA 2"}}},
        {"0026 prints its totals below the list", "0026", nada,
         {{1, 26, 1, "000101"}, {1, 26, 21, "      3"}, {1, 26, 38, "     10,500"}, {1, 26, 66, "  1.000,00"}, {1, 28, 1, "000103"},
          {1, 29, 1, Regra}, {1, 30, 21, "      8"}, {1, 32, 1, "OBSERVACOES"}}},
        {"0026 prints every observation whole", "0026", [](Minuta &m, SessaoDaMinuta &) { m.observacoes = {longa(110)}; },
         {{1, 33, 1, longa(110)}}},
        {"0026 with 70 notes goes on on a second page from its first line", "0026",
         [](Minuta &m, SessaoDaMinuta &) { m.notasDaTabela = notasEmSerie(70); },
         {{1, 26, 1, "N00001"}, {1, 66, 1, "N00041"}, {2, 1, 1, "N00042"}, {2, 29, 1, "N00070"}, {2, 30, 1, Regra},
          {2, 31, 21, "     70"}, {2, 33, 1, "OBSERVACOES"}, {2, 34, 1, "ENTREGAR NO PERIODO DA MANHA"}},
         {},
         [](const ImpressaoDaMinuta &i) {
             // Two pages exactly; a blank third page would fail here though no expected cell would
             // notice it.
             EXPECT_EQ(i.paginas.size(), 2);
             EXPECT_LE(i.paginas.value(0).size(), 66);
         }},
        {"0026: the parties' lines and the freight caption", "0026", nada,
         {{1, 1, 1, "MINUTA DE DESPACHO NR: 123456       17/12/2026"}, {1, 4, 1, "TRANSPORTADORA RAPIDA DO PLANALTO PAULISTA LTDA"},
          {1, 5, 1, "RUA DAS PALMEIRAS, 45 - VILA NOVA"}, {1, 9, 31, "DADOS DO REMETENTE"},
          {1, 12, 1, "RUA  DAS FLORES DO JARDIM BOTANICO, 1000-ABC - CENTRO HISTORICO ALTO"}, {1, 13, 1, "CAMPINAS - SP"},
          {1, 14, 1, "CNPJ: 11.111.111/0001-11"}, {1, 19, 62, "VALOR DO FRETE"}, {1, 21, 66, "  1.185,50"}}},
        // 0034 --------------------------------------------------------------------------------
        {"0034 without notes: zero totals on 22, rule on 25, receipt from 26", "0034", semNotas,
         {{1, 22, 1, "CAIXAS DE PAPE| A Baixo"}, {1, 22, 38, "     0"}, {1, 22, 47, "      0,000"}, {1, 22, 66, "      0,00"},
          {1, 25, 1, Regra}, {1, 26, 1, "Recebemos de TRANSPORTADORA RAPIDA DO PLANALTO PAULIS, as mercadorias"},
          {1, 28, 1, "as resalvas descritas no verso desta"}, {1, 32, 1, "           DATA                       CARIMBO E ASSINATURA"},
          {1, 33, 1, Regra}}},
        {"0034 prints its totals above the list and one note a line from 24", "0034", nada,
         {{1, 22, 38, "     8"}, {1, 22, 47, "     12,875"}, {1, 22, 66, "  1.501,00"}, {1, 24, 1, "000101 "}, {1, 26, 1, "000103 "},
          {1, 28, 1, Regra}, {1, 29, 1, "Recebemos de "}},
         {"ENTREGAR"}},
        {"0034 prints the redispatch block always, empty without a carrier", "0034",
         [](Minuta &m, SessaoDaMinuta &) {
             // The six carrier fields become null, yet the captions with their comma and hyphen
             // must still print.
             for (const char *c : {"EmpresaRedespacho", "TipoDeEnderecoRedespacho", "EnderecoRedespacho", "NumeroRedespacho",
                                   "CidadeRedespacho", "UfRedespacho"})
                 m.define(QLatin1String(c), QVariant());
         },
         {{1, 17, 1, "Transportadora : "}, {1, 18, 1, "Endereco       :  , "}, {1, 19, 1, "Cidade - Uf    :  - "}}},
        {"0034: the company block and the number at column 55", "0034", nada,
         {{1, 1, 15, "MINUTA DE DESPACHO NR: 123456 "}, {1, 4, 1, "Empresa        : TRANSPORTADORA"}, {1, 6, 55, "Despacho  : 123456"},
          {1, 7, 55, "Cep       : 07000-000"}, {1, 17, 1, "Transportadora : VELOZ CARGAS"},
          {1, 18, 1, "Endereco       : RODOVIA BR 116 KM 50, S/N"}, {1, 19, 1, "Cidade - Uf    : JOINVILLE - SC"}}},
        // 0056 --------------------------------------------------------------------------------
        {"0056 with six notes prints the first four on 27 to 30", "0056",
         [](Minuta &m, SessaoDaMinuta &) { m.notas = {"1 ", "2 ", "3 ", "4 ", "5 ", "6 "}; },
         {{1, 27, 1, "1 "}, {1, 30, 1, "4 "}, {1, 31, 1, "  "}}},
        {"0056 with cubage rows prints the three totals on line 24", "0056",
         [](Minuta &m, SessaoDaMinuta &) { m.cubagem = {"7,5", "3,25", "12"}; },
         {{1, 24, 1, "12"}, {1, 24, 10, "2500,5"}, {1, 24, 19, "CAIXAS DE P"}, {1, 24, 30, "7,5"}, {1, 24, 40, "3,25"}, {1, 24, 50, "12"}}},
        {"0056 without cubage rows prints no totals", "0056", nada, {{1, 24, 19, "CAIXAS DE PAPELAO ONDULADO  "}},
         {}, [](const ImpressaoDaMinuta &i) { EXPECT_EQ(i.grade().value(23).size(), 44); }},
        {"0056: a party without a business phone leaves its contact lines blank", "0056", nada,
         {{1, 20, 1, "JOAO COMPRAS "}, {1, 14, 17, "(19)3333-1111 "}}, {},
         [](const ImpressaoDaMinuta &i) {
             EXPECT_LE(i.grade().value(19).size(), 13);
             // The telephone starts in column 17 and takes 13 characters and a blank, which ends
             // the line at 30; the consignee's would start at 68.
             EXPECT_LE(i.grade().value(13).size(), 30);
         }},
        {"0056: the consignee's contact at 50 and 68", "0056",
         [](Minuta &m, SessaoDaMinuta &) { m.contatoDestinatario = {"ANA", "(41)3222-2222"}; },
         {{1, 20, 50, "ANA"}, {1, 14, 68, "(41)3222-2222"}}},
        {"0056: an observation longer than 82 is cut", "0056",
         [](Minuta &m, SessaoDaMinuta &) { m.observacoes = {QString(41, u'A') + QString(41, u'B') + QString(13, u'C')}; },
         {{1, 40, 1, QString(41, u'A') + " "}, {1, 41, 1, QString(41, u'B') + " "}}, {"CCC"}},
        {"0056: marks, parties, the goods value and the date", "0056", modalidade("FOB"),
         {{1, 1, 88, "123456"}, {1, 2, 1, "         XX"}, {1, 5, 1, "REMETENTE INDUSTRIA E COMERCIO DE "}, {1, 12, 1, "RUA DAS FLORES DO JARDIM BOTAN "},
          {1, 12, 42, "1000-A "}, {1, 17, 1, "CENTRO HISTORIC CAMPINAS       SP  13000-000"}, {1, 12, 50, "AVE DO PORTO"}, {1, 12, 93, "77"},
          {1, 17, 83, "PR   80000-000"}, {1, 30, 77, " 15.000,00"}, {1, 42, 1, "DATA DA MINUTA 17/12/2026"}}},
        // 0062 --------------------------------------------------------------------------------
        {"0062 at CALVENTO prints two copies", "0062", [](Minuta &, SessaoDaMinuta &s) { s.nomeFantasia = QStringLiteral("CALVENTO"); },
         {}, {}, [](const ImpressaoDaMinuta &i) { EXPECT_EQ(i.documento.settings.copies, 2); }},
        {"0062 at VRK TRANSPORTES branch 01: graphic model, the company name in bold", "0062", vrk("01"),
         {{1, 3, 1, "TRANSPORTADORA RAPIDA DO PLANALTO PAULISTA LTDA "}}, {},
         [](const ImpressaoDaMinuta &i) {
             // Branch 01 of this installation selects the graphic printer model, where an ordinary
             // installation has Epson.
             EXPECT_EQ(i.documento.settings.printer, print::PrinterModel::Grafico);
             EXPECT_EQ(i.documento.settings.copies, 1);
             bool negrito = false;
             for (const print::TextCell &c : i.documento.pages.first().cells)
                 negrito |= c.line == 3 && c.column == 1 && c.style == print::Bold;
             EXPECT_TRUE(negrito);
         }},
        {"0062 at VRK TRANSPORTES branch 02: the fixed legal-name line", "0062", vrk("02"),
         {{1, 3, 1, "RAZAO SOCIAL DA FILIAL DOIS LTDA "}}, {"PLANALTO"}},
        {"0062 at VRK TRANSPORTES branch 03: nothing on line 3", "0062", vrk("03"), {{1, 3, 1, QString(69, u' ') + "|"}},
         {"PLANALTO", "FILIAL DOIS"}},
        {"0062: a CIF bill is marked CIF", "0062", nada, {{1, 19, 72, "( X ) CIF-Rem"}, {1, 21, 72, "(   ) FOB-Des"}}},
        {"0062: a FOB bill is marked FOB", "0062", modalidade("FOB"), {{1, 19, 72, "(   ) CIF-Rem"}, {1, 21, 72, "( X ) FOB-Des"}}},
        {"0062: any other term is marked FOB", "0062", modalidade("CON"), {{1, 19, 72, "(   ) CIF-Rem"}, {1, 21, 72, "( X ) FOB-Des"}}},
        {"0062 with seven observations prints five", "0062",
         [](Minuta &m, SessaoDaMinuta &) { m.observacoes = {"O1", "O2", "O3", "O4", "O5", "O6", "O7"}; },
         {{1, 24, 1, "OBS: O1"}, {1, 28, 6, "O5"}, {1, 29, 1, QString(93, u'-')}}, {"O6", "O7"}},
        {"0062: an observation longer than 63 is cut as stored", "0062", [](Minuta &m, SessaoDaMinuta &) { m.observacoes = {"  " + longa(80)}; },
         {{1, 24, 6, "  " + longa(61) + " |"}}},
        {"0062: the goods box and the branch block", "0062", nada,
         {{1, 25, 72, "N.FISCAL: 000101"}, {1, 26, 82, "       12"}, {1, 27, 82, "     2501"}, {1, 28, 82, "CAIXAS D"},
          {1, 4, 1, "RUA DAS PALMEIRAS 45 "}, {1, 5, 1, "GUARULHOS SP "}, {1, 7, 1, "Fone: (11)2222-3333 "},
          {1, 13, 1, "Cidade         : CAMPINAS SP"}, {1, 19, 1, "Endereco       : AVENIDA DO PORTO 77"}}},
    };
    // The line printed at branch 02 comes from this process-wide setting and has to be in place
    // before the loop reaches that case.
    instalacao::linhaFixaDaMinuta0062() = QStringLiteral("RAZAO SOCIAL DA FILIAL DOIS LTDA");
    for (const CasoDaMinuta &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A new bill and session per case keep one row's change out of the next.
        Minuta m = minutaCompleta();
        SessaoDaMinuta s;
        caso.muda(m, s);
        const ImpressaoDaMinuta i = imprimeMinuta(QLatin1String(caso.codigo), m, s);
        // Page, line and column count from 1. A page that was not printed gives an empty grid, so
        // an expected text there fails as blanks instead of reading out of range.
        for (const CelulaDaMinuta &e : caso.esperadas)
            EXPECT_EQ(naMinuta(i.paginas.value(e.pagina - 1), e.linha, e.coluna, int(e.texto.size())), e.texto)
                << "page " << e.pagina << " line " << e.linha << " column " << e.coluna;
        // Gathers the pages into one text, so a forbidden word is found on a second page too.
        QString tudo;
        for (const QStringList &p : i.paginas)
            tudo += p.join(u'\n');
        for (const QString &a : caso.ausentes)
            EXPECT_FALSE(tudo.contains(a)) << a.toStdString();
        // Calling an empty std::function would throw, and many rows have none.
        if (caso.confere)
            caso.confere(i);
    }
    // Empties the shared line again; tests that run afterwards would otherwise print it at branch
    // 02.
    instalacao::linhaFixaDaMinuta0062().clear();
}

} // namespace teste_minutas
