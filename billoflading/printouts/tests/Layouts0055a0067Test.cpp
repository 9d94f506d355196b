// The bill of lading layouts 0055 to 0067 rendered from a print record made in memory: golden
// pages of 0055 at half the freight and of 0066 for a payer who pays at once, the edge cases of
// every code as rows of one table, and a sweep of the nine codes over a full bill.
#include "billoflading/printouts/tests/PacoteDoRegistro.h"
#include "billoflading/printouts/FormulariosDoConhecimento.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"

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
namespace teste_0055a0067 {

// The three CNPJs keep two trailing blanks after their 18 characters, because the look-up tests
// expect the stored value, blanks included, in the parameters. All three differ, so by default the
// payer is neither the sender nor the consignee; a case makes two parties the same by giving them
// the same constant.
const QString Remetente = QStringLiteral("11.111.111/0001-11  ");
const QString Destinatario = QStringLiteral("22.222.222/0001-22  ");
const QString Pagador = QStringLiteral("44.444.444/0001-44  ");

// A bill as the print record gives it, and what the holder's look-ups find for it.
struct Bilhete {
    // A list, not a hash, so the fields keep the order in which they were written down.
    QList<std::pair<QString, QVariant>> campos;
    QStringList notas;
    QStringList observacoes;
    // Each answer is a list read by position, so a changed order or a dropped entry moves values
    // into other cells. A name missing from the hash stands for a look-up that finds nothing.
    QHash<QString, QStringList> consultas;  // by the look-up's dataset or statement name
    // Overwrites the value of a field already in the list, so no name appears twice; an unknown
    // name is added at the end. Giving QVariant() keeps the field but makes its value null, which
    // is not the same as removing it.
    void define(const QString &campo, const QVariant &valor)
    {
        // The binding is by reference, so the assignment below changes the list itself and not a
        // copy of the pair.
        for (auto &[nome, v] : campos)
            if (nome == campo) {
                v = valor;
                return;
            }
        campos.append({campo, valor});
    }
};

// The starting point of every test. It fills nearly every optional block at once: a separate
// payer, a consignatário, a delivery place, a redispatch, three notes and three observations. A
// case then only has to take away or change what it is about. Changing a value here moves the
// golden pages and many expected cells.
Bilhete bilheteCompleto()
{
    Bilhete b;
    // Plain C strings keep the table short; the loop after it turns each name into a QString.
    const QList<std::pair<const char *, QVariant>> campos{
        {"FilialLancamento", "01"}, {"Controle", "000000004321"}, {"Conhecimento", "123456      "}, {"SerieDoConhecimento", "UNI"},
        {"DataDeEmissao", QDateTime(QDate(2026, 12, 17), QTime(0, 0))}, {"ClasseCfop", "5"}, {"Cfop", "353 "}, {"Usuario", "OPERADOR"},
        {"CnpjRemetente", Remetente}, {"CnpjDestinatario", Destinatario}, {"CnpjResponsavelPeloFrete", Pagador},
        {"CnpjConsignatario", "55.555.555/0001-55  "}, {"CifFob", "CIF"}, {"Natureza", "ALIMENTOS PERECIVEIS DIVERSOS"},
        {"Especie", "CAIXAS"}, {"Volumes", 12}, {"Peso", 2500.0}, {"PesoCubado", 980.5}, {"FretePeso", 100.0},
        {"FretePercentual", 20.5}, {"FretePesoExcedente", 4.0}, {"FretePorNotaFiscal", 1.25}, {"FreteValor", 15.0}, {"FreteOutros", 1.0},
        {"FreteTaxas", 2.0}, {"FreteCat", 3.0}, {"FreteDespacho", 4.0}, {"FreteColeta", 10.0}, {"FreteEntrega", 11.0},
        {"FretePedagio", 6.4}, {"FreteGris", 2.35}, {"FreteSeguro", 5.0}, {"FreteIcmsIss", 0.5}, {"FreteAdeme_1", 0.75},
        {"FreteBaseDeCalculo", 1185.5}, {"FreteAliquotaIcms", 12.0}, {"FreteIcms", 142.26}, {"FreteTotal", 1185.5},
        {"ValorDaNota", 15000.0}, {"PlacaDoVeiculo", " ABC1D23 "}, {"CidadeLocalColeta", "SAO JOSE DOS CAMPOS"},
        {"CidadeLocalEntrega", "CURITIBA"}, {"UfLocalEntrega", "PR"}, {"CidadeAte", "CAMPO GRANDE DO SUL"}, {"UfAte", "PR"},
        {"RazaoSocialRemetente", "REMETENTE INDUSTRIA E COMERCIO DE ALIMENTOS LTDA"}, {"TipoDeEnderecoRemetente", "RUA "},
        {"EnderecoRemetente", "DAS FLORES DO JARDIM BOTANICO"}, {"NumeroRemetente", "1000-A"}, {"BairroRemetente", "CENTRO HISTORICO ALTO"},
        {"CidadeRetente", "CAMPINAS"}, {"UfRemetente", "SP"}, {"CepRemetente", "13000-000"}, {"InscricaoRemetente", "244.000.111.222"},
        {"RazaoSocialDestinatario", "DESTINO COMERCIO SA"}, {"TipoDeEnderecoDestinatario", "AVENIDA"}, {"EnderecoDestinatario", "DO PORTO"},
        {"NumeroDestinatario", "77"}, {"BairroDestinatario", "REBOUCAS"}, {"CidadeDestinatario", "CURITIBA"}, {"UfDestinatario", "PR"},
        {"CepDestinatario", "80000-000"}, {"InscricaoDestinatario", "9012345678"}, {"RazaoSocialRFrete", "PAGADOR COMERCIO LTDA"},
        {"TipoDeEnderecoRFrete", "RUA"}, {"EnderecoRFrete", "XV DE NOVEMBRO"}, {"NumeroRFrete", "1500"},
        {"RazaoSocialConsig", "CONSIGNATARIA ARMAZENS LTDA"}, {"TipoDeEnderecoConsig", "RUA"}, {"EnderecoConsig", "DO CAIS"},
        {"NumeroConsig", "3"}, {"CidadeConsig", "SANTOS"}, {"UfConsig", "SP"}, {"InscricaoConsig", "633.000.111.999"},
        {"CnpjRedespachoNovo", "66.666.666/0001-66"}, {"RedespachoRazaoSocialNovo", "RAPIDO SUL"}, {"RedespachoTipoDeEnderecoNovo", "AV"},
        {"RedespachoEnderecoNovo", "DAS TORRES"}, {"RedespachoNumeroNovo", "900"}, {"RedespachoCidadeNovo", "JOINVILLE"},
        {"RedespachoUfNovo", "SC"}, {"RedespachoInscricaoNovo", "255.111.222"}, {"FilialLancamentoRedespacho", "01"},
        {"EmpresaRedespacho", "VELOZ CARGAS TRANSPORTES LTDA"}, {"TipoDeEnderecoRedespacho", "RODOVIA"},
        {"EnderecoRedespacho", "BR 116 KM 50"}, {"NumeroRedespacho", "S/N"}, {"CidadeRedespacho", "JOINVILLE"}, {"UfRedespacho", "SC"},
        {"CnpjRedespacho", "77.777.777/0001-77"}, {"InscricaoRedespacho", "254.000.000"},
        {"TipoDeEnderecoEndEntrega", "RUA"}, {"EnderecoEndEntrega", "DO ARMAZEM"}, {"NumeroEndEntrega", "5"},
    };
    for (const auto &[nome, valor] : campos)
        b.campos.append({QLatin1String(nome), valor});
    // Notes are padded to 12 characters, so the expected "-000102-000103 " also shows that the
    // blanks are dropped when the numbers are joined.
    b.notas = {"000101      ", "000102      ", "000103      "};
    b.observacoes = {"ENTREGAR NO PERIODO DA MANHA", "PORTARIA 2", "FRAGIL"};
    // PagamentoDoCarreteiro shows how the positions are used: 0061 prints 800, then 800 + 50 =
    // 850, then 850 - 300 = 550, and takes the trailer's plate from the fourth entry.
    b.consultas = {
        {"CobrancaDoPagador", {"CARTEIRA-A", "30 DIAS", "NAO"}},
        {"MinutaDaNota", {"000777"}},
        {"PagamentoDoCarreteiro", {"800", "50", "300", "XYZ9A87", ""}},
        {"ClientDataSet_DadosDoVeiculo", {"123.456.789-00", "987.654.321-00", "CAMPINAS", "SP", "PROPRIETARIO DO CAVALO", "MOTORISTA DO CAVALO"}},
        {"DadosDoReboque", {"111.222.333-44", "555.666.777-88", "SUMARE", "SP", "DONO DO REBOQUE", "MOTORISTA DO REBOQUE"}},
        {"VendedorNaFilialDoPagador", {"V042"}},
        {"CondicaoEContatos", {"A VISTA", "(19)3333-1111", "(41)3222-2222"}},
    };
    return b;
}

DataPacket pacote(const Bilhete &b)
{
    return teste::pacoteDoRegistro(b.campos, b.notas, b.observacoes);
}

// Only the two settings that cases vary; SessaoDoTeste fixes the rest. The name and the branch
// together decide which headers and extra lines some layouts print.
struct Sessao {
    QString nomeFantasia = QStringLiteral("TRANSPORTADORA");
    QString filial = QStringLiteral("02");
};

// Replaces the process-wide configuration for as long as the object lives. Without putting it
// back, the values would leak into the other tests of the same program.
class SessaoDoTeste {
public:
    // The copy is taken in the initialiser list, before the body overwrites the first setting;
    // taken later it would save the test's own values.
    explicit SessaoDoTeste(const Sessao &s) : m_antes(shell::Config())
    {
        shell::TConfig &c = shell::Config();
        c.NomeFantasia = s.nomeFantasia;
        c.Filial = s.filial;
        // The blanks round some values are deliberate. 0057 prints this login trimmed, as
        // "MARIA-TRANSPORTADORA", while 0061 is expected to print " MARIA " as stored; the city
        // likewise must lose its blanks in "GUARULHOS-SP".
        c.Login = QStringLiteral(" MARIA ");
        c.Uf = QStringLiteral("SP");
        c.TipoDeEndereco = QStringLiteral("RUA ");
        c.Endereco = QStringLiteral("DAS PALMEIRAS ");
        c.Numero = QStringLiteral("45");
        c.Bairro = QStringLiteral("VILA NOVA");
        c.Cidade = QStringLiteral(" GUARULHOS ");
        c.Cep = QStringLiteral("07000-000");
        c.Fone = QStringLiteral("(11)2222-3333");
        c.CnpjFilial = QStringLiteral("33.333.333/0002-33");
        c.Inscricao = QStringLiteral("336.000.222");
        c.EMail = QStringLiteral("filial@example.com");
        c.Site = QStringLiteral("www.example.com");
        c.RegimeDeApuracao = QStringLiteral("LUCRO REAL");
    }
    // Being a destructor, it also restores the configuration when the render throws and the
    // exception unwinds the stack.
    ~SessaoDoTeste() { shell::Config() = m_antes; }

private:
    shell::TConfig m_antes;
};

// The grid holds characters only, so checks of style, pitch or title must go to documento instead.
struct Impressao {
    print::TextDocument documento;
    // The first page only; a second page would show up in documento.pages alone.
    QStringList grade;
    QStringList consultas;  // each look-up made, "name?param=value&..."
    QString texto() const { return grade.join(u'\n'); }
};

// Takes one bill through the whole path: configuration, packet, dataset, source with look-ups,
// rendered job, character grid. The look-ups are answered from the bill's own hash, so no database
// is needed, and each one is written down for the tests to compare.
Impressao imprime(const QString &codigo, const Bilhete &b, const Sessao &sessao = {}, double percentual = 100)
{
    // Declared first, therefore destroyed last: the configuration stays replaced until the source
    // and its look-ups, which read it during the render, are gone.
    const SessaoDoTeste s(sessao);
    const print::layout::TextLayout *tabela = tabelaDoConhecimento(codigo);
    // An exception, because GoogleTest's fatal assertions work only in functions that return void.
    // It ends the calling test, including the remaining rows of a table.
    if (!tabela)
        throw std::runtime_error("no table for " + codigo.toStdString());
    Impressao out;
    data::ClientDataSet ds;
    ds.setData(pacote(b));
    ArgumentosDoLayout a;
    // The job title is this prefix followed by the bill's number as stored, with its padding:
    // "CTRC NR: 123456      ".
    a.prefixoDoTrabalho = QStringLiteral("CTRC NR: ");
    a.percentual = percentual;
    // Stands in for the database. It captures by reference, which holds because the source does
    // not outlive this function.
    FonteDoConhecimento fonte(&ds, a, [&](const QString &dataSet, const QList<std::pair<QString, QString>> &params) {
        QStringList ps;
        for (const auto &[n, v] : params)
            ps << n + '=' + v;
        // Keeps what follows the last colon, or the whole name when there is none, so the hash and
        // the expected strings need no prefix.
        const QString nome = dataSet.section(u':', -1);
        // Recorded before answering, so a look-up that finds nothing is still seen. An unknown
        // name then yields an empty list, which is how a case plays a missing vehicle or minuta.
        out.consultas << nome + '?' + ps.join('&');
        return b.consultas.value(nome);
    });
    // These two have functions of their own that add nothing to consultas, so the tests that
    // compare the whole list need not mention them. The configuration is read when the function is
    // called, not when it is registered.
    fonte.addLookup(SessaoDoConhecimento, [] { return QStringList{shell::Config().Cidade, shell::Config().RegimeDeApuracao}; });
    fonte.addLookup(HoraDoServidor, [] { return QStringList{QStringLiteral("14:05:09")}; });
    const print::TextJob job = print::layout::renderLayout(*tabela, fonte, false);
    out.documento = job.document();
    // value(0) gives an empty page when the job has none, so the cell checks fail with a message
    // instead of reading out of range.
    out.grade = print::textGrid(out.documento.pages.value(0), out.documento.settings);
    return out;
}

QString em(const QStringList &grade, int linha, int coluna, int largura)
{
    return grade.value(linha - 1).mid(coluna - 1, largura).leftJustified(largura);
}

// The length of texto is also the width compared. A trailing blank therefore has a job: "MARCO "
// fails if another character follows the month.
struct Celula {
    int linha;
    int coluna;
    QString texto;
};

// One row of the table. muda edits the bill, the session and the percentage in place; then
// esperadas are compared by position, ausentes must appear nowhere on the first page, and vazias
// must hold only blanks.
struct Caso {
    const char *nome;
    const char *codigo;
    // Must always hold a function, since calling an empty std::function throws; rows that change
    // nothing pass nada.
    std::function<void(Bilhete &, Sessao &, double &)> muda;
    QList<Celula> esperadas;
    QStringList ausentes = {};
    QList<std::tuple<int, int, int>> vazias = {};  // (line, first column, last column) left blank
};

// Each code here also needs its entry in the formas table of the last test; without one, the form
// would be compared with zero lines and columns.
const QStringList Codigos{"0055", "0057", "0058", "0059", "0060", "0061", "0064", "0066", "0067"};

// Copies the sender's CNPJ with its blanks, so the two fields are equal character for character.
void pagoPeloRemetente(Bilhete &b) { b.define(QStringLiteral("CnpjResponsavelPeloFrete"), Remetente); }

// A hundred characters whose letter changes where a piece of 41 ends: A fills 1-41, B 42-82, C
// 83-100. A cut in the wrong place shows as a mixed piece, and any "CCCC" on the page means text
// beyond 82 was printed.
QString cem() { return QStringLiteral("A").repeated(41) + QStringLiteral("B").repeated(41) + QStringLiteral("C").repeated(18); }

// Half the freight is used because a scaled cell then differs from the stored one: 1.185,50
// becomes 592,75, whereas at 100 per cent a cell that is not scaled would look the same.
TEST(Layouts0055a0067, layout0055AtHalfTheFreightMatchesItsGoldenPage)
{
    const Impressao i = imprime(QStringLiteral("0055"), bilheteCompleto(), {}, 50);
    EXPECT_TRUE(test::matchesGolden(i.grade, QStringLiteral("billoflading/printouts/tests/golden/conhecimento0055-50.txt")));
    // The title keeps the six blanks of the stored number; it is not trimmed.
    EXPECT_EQ(i.documento.settings.title, "CTRC NR: 123456      ");
    // half of the total and of the ICMS, the rate and the transparency text as stored
    EXPECT_EQ(em(i.grade, 35, 62, 10), "    592,75");
    EXPECT_EQ(em(i.grade, 35, 85, 2), "12");
    // Checks the key as well as the name: the payer is looked up, not the sender, and with the
    // CNPJ's blanks intact.
    EXPECT_TRUE(i.consultas.contains("CobrancaDoPagador?Cnpj=" + Pagador)) << i.consultas.join(u'\n').toStdString();
}

// The first entry of CondicaoEContatos is "A VISTA" in the full bill, which is what brings the
// FRETE A VISTA text onto this page.
TEST(Layouts0055a0067, layout0066ForAPayerWhoPaysAtOnceMatchesItsGoldenPage)
{
    const Impressao i = imprime(QStringLiteral("0066"), bilheteCompleto());
    EXPECT_TRUE(test::matchesGolden(i.grade, QStringLiteral("billoflading/printouts/tests/golden/conhecimento0066.txt")));
    // Compares the whole list, so a second look-up, or the same one made twice, fails the test
    // too.
    EXPECT_EQ(i.consultas, QStringList{"CondicaoEContatos?FilialLancamento=01&Controle=000000004321"});
    // The loop checks nothing if the text is not there, so this flag makes sure that the cell was
    // found.
    bool vista = false;
    for (const print::TextCell &c : i.documento.pages.first().cells)
        if (c.text == u"FRETE A VISTA") {
            // Equality, not a bit test: a further style on the cell fails as well.
            EXPECT_EQ(c.style, print::Bold | print::Expanded);
            vista = true;
        }
    EXPECT_TRUE(vista);
    EXPECT_EQ(i.documento.settings.pitch, print::Pitch::S17cpp);
}

// Every row runs on a full bill of its own, so rows can be added, removed or reordered freely. The
// checks are non-fatal, and one failing row does not hide the next.
TEST(Layouts0055a0067, edgeCasesPrintWhereTheFormsExpectThem)
{
    const auto nada = [](Bilhete &, Sessao &, double &) {};
    const QList<Caso> casos{
        // 0055 --------------------------------------------------------------------------------
        {"0055: 100 per cent prints the stored values", "0055", nada,
         {{35, 62, "  1.185,50"}, {35, 74, "  1.185,50"}, {35, 89, "  142,26"}, {30, 65, " 15.000,00"}}},
        {"0055: 0 per cent prints zero in every scaled cell, the rate and the transparency as stored", "0055",
         [](Bilhete &, Sessao &, double &p) { p = 0; },
         {{35, 4, "      0,00"}, {35, 62, "      0,00"}, {35, 74, "      0,00"}, {35, 85, "12"}, {35, 89, "    0,00"},
          {30, 65, "      0,00"}, {40, 46, "dos Tributos deste Servico - R$ 251,92"}}},
        {"0055: a payer that is the sender prints no separate-payer block", "0055",
         [](Bilhete &b, Sessao &, double &) { pagoPeloRemetente(b); }, {}, {"CONSIGNATARIA"}},
        {"0055: one note leaves lines 41 and 42 of column 46 blank", "0055",
         [](Bilhete &b, Sessao &, double &) { b.notas = {"000101"}; }, {{30, 53, "000101"}}, {}, {{41, 46, 81}, {42, 46, 81}}},
        {"0055: the other notes with a dash each from column 46 of line 41", "0055", nada, {{41, 46, "-000102-000103 "}}},
        {"0055: a March date prints MARCO", "0055",
         [](Bilhete &b, Sessao &, double &) { b.define("DataDeEmissao", QDateTime(QDate(2026, 3, 5), QTime(0, 0))); },
         {{8, 63, "05"}, {8, 73, "MARCO "}, {8, 90, "2026"}}},
        {"0055: an observation of 100 characters prints 1-41 and 42-82", "0055",
         [](Bilhete &b, Sessao &, double &) { b.observacoes = {cem()}; }, {{38, 46, QString(41, u'A')}}, {"CCCC"}},
        {"0055: the redispatch name goes over the delivery address on line 20", "0055", nada,
         {{19, 62, "LOCAL DE ENTREGA"}, {20, 62, "VELOZ CARGAS TRANSPORTES LTDA"}, {24, 10, "CARTEIRA"}}},
        {"0055: without delivery place or redispatch, line 20 of column 62 is blank", "0055",
         [](Bilhete &b, Sessao &, double &) {
             b.define("TipoDeEnderecoEndEntrega", QVariant());
             // The redispatch company's name is still stored; the null branch alone has to keep
             // "VELOZ" off the page.
             b.define("FilialLancamentoRedespacho", QVariant());
             b.consultas.remove("CobrancaDoPagador");
         },
         {}, {"LOCAL DE ENTREGA", "VELOZ", "CARTEIRA"}, {{20, 62, 100}, {24, 1, 20}}},
        // 0057 --------------------------------------------------------------------------------
        {"0057: CIF prints the freight in column 1", "0057", nada,
         {{49, 1, "    100,00"}, {71, 1, "  1.185,50"}, {68, 18, "OUTROS"}}, {}, {{49, 31, 45}}},
        {"0057: FOB prints the freight in column 31", "0057", [](Bilhete &b, Sessao &, double &) { b.define("CifFob", "FOB"); },
         {{49, 31, "    100,00"}, {68, 31, "     50,00"}, {68, 18, "OUTROS"}}, {}, {{49, 1, 15}}},
        {"0057: the all-notes list without its dash, the minuta, the login and the time of print", "0057", nada,
         {{18, 49, "000101-000102-000103 "}, {32, 49, "000777"}, {79, 49, "MARIA-TRANSPORTADORA"}, {82, 49, "ZIDUDIZIR"},
          {82, 69, "17/12/2026"}, {82, 82, "14:05:09"}, {84, 49, "MARIA"}, {76, 1, "CONHECIMENTO No 123456"},
          {56, 49, "COMPL. 127/07 C/C ART.317 DO \"RICMS\""}}},
        {"0057: sixty observations stop at line 97", "0057",
         [](Bilhete &b, Sessao &, double &) {
             // The three observations of the full bill go first, so that the numbering matches the
             // lines: one per line from 57 on.
             b.observacoes.clear();
             for (int n = 1; n <= 60; ++n)
                 b.observacoes << QStringLiteral("OBSERVACAO %1").arg(n);
         },
         {{57, 49, "OBSERVACAO 1 "}, {97, 49, "OBSERVACAO 41 "}}, {"OBSERVACAO 42"}},
        // 0058 / 0059 -------------------------------------------------------------------------
        {"0058: a series other than UNI prints no branch header", "0058",
         [](Bilhete &b, Sessao &, double &) { b.define("SerieDoConhecimento", "001"); }, {}, {"PALMEIRAS", "Cnpj: "}},
        {"0058: series UNI prints the branch header", "0058", nada,
         {{2, 30, "RUA DAS PALMEIRAS, 45"}, {3, 30, "VILA NOVA - GUARULHOS-SP"}, {4, 30, "Cep: 07000-000 - Fone: (11)2222-3333"}}},
        {"0058: one note prints no NF line; two observations on 28 and 29", "0058",
         [](Bilhete &b, Sessao &, double &) { b.notas = {"000101"}; },
         {{28, 1, "ENTREGAR NO PERIODO DA MANHA"}, {29, 1, "PORTARIA 2"}}, {"NF - ", "FRAGIL"}},
        {"0058: other notes on 28, one observation on 29", "0058", nada,
         {{28, 1, "NF -  000102 000103"}, {29, 1, "ENTREGAR NO PERIODO DA MANHA"}}, {"PORTARIA"}},
        {"0058: at LONVERDE with other notes the commission line leaves no observation", "0058",
         [](Bilhete &, Sessao &s, double &) { s.nomeFantasia = QStringLiteral("LONVERDE"); },
         {{26, 1, "VALOR BASE P/ COMISSAO "}, {26, 24, "  1.043,24"}, {29, 1, "NF -  000102"}, {24, 86, "     12"}, {24, 93, "    142,26"}}, {"ENTREGAR"}},
        {"0058: at LONVERDE with one note one observation on 29", "0058",
         [](Bilhete &b, Sessao &s, double &) {
             s.nomeFantasia = QStringLiteral("LONVERDE");
             b.notas = {"000101"};
         },
         {{29, 1, "ENTREGAR NO PERIODO DA MANHA"}}, {"PORTARIA"}},
        {"0058: FELQUIRO writes the rate, the % and the amount over it", "0058",
         [](Bilhete &, Sessao &s, double &) { s.nomeFantasia = QStringLiteral("FELQUIRO"); }, {{25, 86, "12  142,26"}}},
        {"0058: an observation of 100 characters prints its first 50 as stored", "0058",
         [](Bilhete &b, Sessao &, double &) {
             b.notas = {"000101"};
             // The two leading blanks count towards the 50: 2 blanks, 41 A and 7 B. The blank that
             // ends the expected text shows that the eighth B is cut.
             b.observacoes = {QStringLiteral("  ") + cem()};
         },
         {{28, 1, "  " + QString(41, u'A') + "BBBBBBB "}}},
        {"0059: LONVERDE branch 02 prints the branch header", "0059",
         [](Bilhete &, Sessao &s, double &) { s.nomeFantasia = QStringLiteral("LONVERDE"); },
         {{3, 13, "End.: RUA DAS PALMEIRAS, 45 - Bairro: VILA NOVA"}, {6, 13, "E-mail: filial@example.com - Site: www.example.com"}}},
        {"0059: LONVERDE branch 03 prints no branch header", "0059",
         [](Bilhete &, Sessao &s, double &) {
             // The name alone brings the commission line, but the header also needs branch 02. The
             // commission base is the total less the ICMS: 1.185,50 - 142,26 = 1.043,24, the
             // amount expected in the 0058 row.
             s.nomeFantasia = QStringLiteral("LONVERDE");
             s.filial = QStringLiteral("03");
         },
         {{26, 1, "VALOR BASE P/ COMISSAO "}}, {"End.: "}},
        {"0059: a name stored with trailing blanks: no header, the LONVERDE cells still print", "0059",
         [](Bilhete &, Sessao &s, double &) { s.nomeFantasia = QStringLiteral("LONVERDE   "); },
         {{24, 81, "     12"}, {24, 88, "    142,26"}, {26, 1, "VALOR BASE P/ COMISSAO "}}, {"End.: "}},
        {"0059: elsewhere with one note, two observations on 28 and 29", "0059",
         [](Bilhete &b, Sessao &, double &) { b.notas = {"000101"}; },
         {{22, 5, "000101"}, {28, 1, "ENTREGAR NO PERIODO DA MANHA"}, {29, 1, "PORTARIA 2"}}, {"NF - "}},
        // 0060 --------------------------------------------------------------------------------
        {"0060: one note is a dash and the number", "0060", [](Bilhete &b, Sessao &, double &) { b.notas = {"000101 "}; },
         {{32, 60, "-000101 "}, {8, 82, "CTRC - 123456"}}},
        {"0060: a payer that is the consignee prints no separate-payer block", "0060",
         [](Bilhete &b, Sessao &, double &) { b.define("CnpjResponsavelPeloFrete", Destinatario); }, {}, {"CONSIGNATARIA"}},
        {"0060: two observations in pieces of 41, the 100-character one cut at 82", "0060",
         [](Bilhete &b, Sessao &, double &) { b.observacoes = {cem(), "SEGUNDA"}; },
         {{41, 1, QString(41, u'A')}, {42, 1, QString(41, u'B') + " "}, {43, 1, "SEGUNDA"}, {26, 68, "SAO JOSE DOS CAMPOS"}}, {"CCCC"}},
        {"0060: without ICMS the base and the rate print 0", "0060", [](Bilhete &b, Sessao &, double &) { b.define("FreteIcms", 0.0); },
         {{39, 31, "      0,00"}, {39, 67, "00"}}},
        // 0061 --------------------------------------------------------------------------------
        {"0061: carrier payment, vehicle and trailer", "0061", nada,
         {{73, 84, "    800,00"}, {77, 84, "    850,00"}, {86, 84, "    550,00"}, {45, 1, "PROPRIETARIO DO CAVALO"},
          {50, 50, " ABC1D23 "}, {50, 1, "DONO DO REBOQUE"}, {52, 50, "XYZ9A87"}, {57, 6, "CAMPINHAS/SP"}, {63, 6, " MARIA "},
          {23, 55, "REMETENTE INDUSTRIA E COMERCIO DE"}, {28, 27, "    164,60"}}},
        {"0061: without trailer no trailer block; an advance above haulage and toll prints a negative balance", "0061",
         [](Bilhete &b, Sessao &, double &) {
             b.consultas.remove("DadosDoReboque");
             // The amount with a decimal comma must be understood: 100 + 20,5 = 120,50, and less
             // the advance of 300 the balance is -179,50, printed with its sign and not stopped at
             // zero. The empty fourth entry means no trailer plate.
             b.consultas["PagamentoDoCarreteiro"] = QStringList{"100", "20,5", "300", "", ""};
         },
         {{77, 84, "    120,50"}, {86, 84, "   -179,50"}, {45, 50, "MOTORISTA DO CAVALO"}}, {"REBOQUE"}, {{50, 1, 40}, {52, 1, 100}}},
        {"0061: an unknown plate prints no vehicle block; FOB names the consignee", "0061",
         [](Bilhete &b, Sessao &, double &) {
             // The bill still has its plate, yet "ABC1D23" must not print: the block depends on
             // the look-up's answer, not on the field.
             b.consultas.remove("ClientDataSet_DadosDoVeiculo");
             b.define("CifFob", "FOB");
         },
         {{23, 55, "DESTINO COMERCIO SA"}}, {"CAVALO", "ABC1D23"}},
        // 0064 --------------------------------------------------------------------------------
        {"0064: 0 per cent zeroes the freight line, not the note value nor the rate", "0064",
         [](Bilhete &, Sessao &, double &p) { p = 0; }, {{32, 55, "      0,00"}, {32, 81, "12"}, {27, 83, " 15.000,00"}}},
        {"0064: the consignatário prints whoever pays; one observation once after the notice", "0064",
         [](Bilhete &b, Sessao &, double &) {
             // On 0055, 0060, 0066 and 0067 a payer equal to the sender or the consignee hides the
             // consignatária; here it must still print.
             pagoPeloRemetente(b);
             b.observacoes = {"UNICA"};
         },
         {{18, 9, "CONSIGNATARIA ARMAZENS LTDA"}, {39, 1, "DOCUMENTO EMIT. P/ EMPRESA OPTANTE PELO SIMPLES NACIONAL"}, {40, 1, "UNICA "}},
         {"CODIGO DO VENDEDOR"}, {{41, 1, 60}}},
        {"0064: QUENDORA's seller moves the tail; four observations print the first three", "0064",
         [](Bilhete &b, Sessao &s, double &) {
             // The seller's line takes 39 and pushes the notice from 39 to 40, so the observations
             // start on 41 instead of 40.
             s.nomeFantasia = QStringLiteral("QUENDORA");
             b.observacoes = {"UM", "DOIS", "TRES", "QUATRO"};
         },
         {{39, 1, "CODIGO DO VENDEDOR V042"}, {40, 1, "DOCUMENTO EMIT."}, {41, 1, "UM "}, {43, 1, "TRES "}}, {"QUATRO"}},
        {"0064: without ICMS the rate prints 00 at column 79", "0064", [](Bilhete &b, Sessao &, double &) { b.define("FreteIcms", 0.0); },
         {{32, 79, "00"}}, {}, {{32, 81, 84}}},
        {"0064: without consignatário no block", "0064", [](Bilhete &b, Sessao &, double &) { b.define("CnpjConsignatario", QVariant()); },
         {{4, 55, "123456"}, {8, 49, "SP 17/12/2026"}}, {"CONSIGNATARIA"}},
        // 0066 / 0067 -------------------------------------------------------------------------
        {"0066: a null cubed weight prints the weight; one note is NF(s) alone", "0066",
         [](Bilhete &b, Sessao &, double &) {
             // Null, not zero, is what makes the form fall back from the cubed weight of 980.5 to
             // the weight of 2500.
             b.define("PesoCubado", QVariant());
             b.notas = {"000101"};
         },
         {{29, 83, "2500 "}, {35, 9, "NF(s)  "}}},
        {"0066: a payer on credit and missing contacts: no FRETE A VISTA, blank contact lines", "0066",
         [](Bilhete &b, Sessao &, double &) { b.consultas["CondicaoEContatos"] = QStringList{"30 DIAS", "", ""}; }, {},
         {"FRETE A VISTA"}, {{13, 18, 60}, {13, 92, 140}}},
        {"0066: a payer that is the sender prints no consignatário; without ICMS the base is 0", "0066",
         [](Bilhete &b, Sessao &, double &) {
             // Both changes can share a row because they touch different cells: the party block
             // and the ICMS figures.
             pagoPeloRemetente(b);
             // The base of 1185.5 and the rate of 12 remain in the bill; the zero ICMS alone must
             // turn them into 0,00 and 00.
             b.define("FreteIcms", 0.0);
         },
         {{33, 119, "      0,00"}, {33, 133, "00"}}, {"CONSIGNATARIA"}},
        {"0066: an observation of 100 characters in two pieces of 41", "0066",
         [](Bilhete &b, Sessao &, double &) { b.observacoes = {cem()}; }, {{36, 9, QString(41, u'A')}, {37, 9, QString(41, u'B') + " "}},
         {"CCCC"}},
        {"0067: postcodes, the service text and the notes", "0067", nada,
         {{3, 107, "5.353  - SERV. TRANSPORTE"}, {12, 56, "13000-000"}, {12, 130, "80000-000"}, {32, 9, "NF(s) -000102-000103"},
          {13, 64, "X"}, {30, 109, "  1.185,50"}}},
        {"0067: one note is NF(s) alone; a payer that is the consignee prints no consignatário", "0067",
         [](Bilhete &b, Sessao &, double &) {
             b.notas = {"000101"};
             // The other way to hide the block: the payer equals the consignee instead of the
             // sender.
             b.define("CnpjResponsavelPeloFrete", Destinatario);
         },
         {{32, 9, "NF(s)  "}}, {"CONSIGNATARIA"}},
    };
    for (const Caso &caso : casos) {
        // Adds the row's name to each failure below; the checks share the same source lines, so
        // the position in the file would not tell the rows apart.
        SCOPED_TRACE(caso.nome);
        // Built anew inside the loop, so nothing a row changes reaches the next one.
        Bilhete b = bilheteCompleto();
        Sessao s;
        double percentual = 100;
        caso.muda(b, s, percentual);
        const Impressao i = imprime(QLatin1String(caso.codigo), b, s, percentual);
        for (const Celula &c : caso.esperadas)
            EXPECT_EQ(em(i.grade, c.linha, c.coluna, c.texto.size()), c.texto) << "at " << c.linha << "," << c.coluna;
        // The grid is searched as lines joined by line breaks, so a text split over two lines is
        // not found here.
        for (const QString &a : caso.ausentes)
            EXPECT_FALSE(i.texto().contains(a)) << a.toStdString();
        // Both columns are included, hence the + 1: 46 to 81 is 36 columns.
        for (const auto &[linha, de, ate] : caso.vazias)
            EXPECT_TRUE(em(i.grade, linha, de, ate - de + 1).trimmed().isEmpty()) << "line " << linha << ": " << i.grade.value(linha - 1).toStdString();
    }
}

// The two keys are treated differently: the note number loses its six padding blanks, while the
// sender's CNPJ keeps its two.
TEST(Layouts0055a0067, theMinutaIsLookedUpByTheFirstNoteAndTheSendersCnpj)
{
    const Impressao i = imprime(QStringLiteral("0057"), bilheteCompleto());
    EXPECT_TRUE(i.consultas.contains("MinutaDaNota?NotaFiscal=000101&Cnpj=" + Remetente)) << i.consultas.join(u'\n').toStdString();
    Bilhete semMinuta = bilheteCompleto();
    // With no answer the cell must stay blank; the look-up's failure does not stop the page.
    semMinuta.consultas.remove("MinutaDaNota");
    EXPECT_TRUE(em(imprime(QStringLiteral("0057"), semMinuta).grade, 32, 49, 20).trimmed().isEmpty());
}

// For any other name the list must be empty, so 0064 makes no recorded look-up at all there.
TEST(Layouts0055a0067, theSellerIsLookedUpAtQuendoraOnly)
{
    EXPECT_TRUE(imprime(QStringLiteral("0064"), bilheteCompleto()).consultas.isEmpty());
    Sessao quendora;
    // The blanks round the name must not matter on 0064, unlike the header of 0059, where a name
    // with trailing blanks is not recognised.
    quendora.nomeFantasia = QStringLiteral(" QUENDORA ");
    EXPECT_EQ(imprime(QStringLiteral("0064"), bilheteCompleto(), quendora).consultas,
              QStringList{"VendedorNaFilialDoPagador?Cnpj=" + Pagador});
}

// A broad check that each table is registered and suits its form; the exact cells are left to the
// tests above.
TEST(Layouts0055a0067, everyCodePrintsAFullBillOnItsForm)
{
    // Per code: lines, columns, pitch and lines per inch, in the order in which the loop unpacks
    // them.
    const QHash<QString, std::tuple<int, int, print::Pitch, print::LinesPerInch>> formas{
        {"0055", {48, 142, print::Pitch::S12cpp, print::LinesPerInch::Oito}}, {"0057", {97, 142, print::Pitch::S12cpp, print::LinesPerInch::Oito}},
        {"0058", {36, 120, print::Pitch::S12cpp, print::LinesPerInch::Seis}}, {"0059", {36, 120, print::Pitch::S12cpp, print::LinesPerInch::Seis}},
        {"0060", {48, 142, print::Pitch::S12cpp, print::LinesPerInch::Oito}}, {"0061", {97, 142, print::Pitch::S12cpp, print::LinesPerInch::Oito}},
        {"0064", {50, 142, print::Pitch::S12cpp, print::LinesPerInch::Oito}}, {"0066", {44, 160, print::Pitch::S17cpp, print::LinesPerInch::Oito}},
        {"0067", {44, 138, print::Pitch::S17cpp, print::LinesPerInch::Oito}},
    };
    for (const QString &codigo : Codigos) {
        SCOPED_TRACE(codigo.toStdString());
        // Stops the test here with the code in the message, before imprime would throw for a
        // missing table.
        ASSERT_TRUE(layoutDoConhecimentoConstruido(codigo));
        const Impressao i = imprime(codigo, bilheteCompleto());
        // The references bind to a temporary whose life the binding extends to the end of the loop
        // body.
        const auto &[linhas, colunas, pitch, lpi] = formas.value(codigo);
        EXPECT_EQ(i.documento.settings.lines, linhas);
        EXPECT_EQ(i.documento.settings.columns, colunas);
        EXPECT_EQ(i.documento.settings.pitch, pitch);
        EXPECT_EQ(i.documento.settings.lpi, lpi);
        // The full bill must fit on one sheet; a layout that runs over its last line would give a
        // second page.
        EXPECT_EQ(i.documento.pages.size(), 1);
        EXPECT_TRUE(i.texto().contains("123456")) << i.texto().toStdString();
        // Only the start of the name is sought, so a form that has less room for it still passes.
        EXPECT_TRUE(i.texto().contains("REMETENTE INDUSTRIA")) << i.texto().toStdString();
    }
}

} // namespace teste_0055a0067
