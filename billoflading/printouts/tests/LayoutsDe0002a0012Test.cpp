// The bill of lading layouts of customers' continuous forms (codes 0002 to 0012) rendered from a
// print record made in memory: golden pages of 0004 and 0011, each code's edge cases as rows of
// one table, and a sweep of every code over a full bill and over an empty one.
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

// A namespace of its own: this file shares a unity batch with the 0001 tests.
namespace teste_dos_formularios {

// The four parties carry different numbers, so by default the payer and the consignatário are both
// separate from sender and recipient. Cases make two parties coincide by putting one constant in
// another's field. Each value is 18 characters and two trailing blanks, 20 in all, so the pages
// are also rendered from padded numbers.
const QString Remetente = QStringLiteral("11.111.111/0001-11  ");
const QString Destinatario = QStringLiteral("22.222.222/0001-22  ");
const QString Pagador = QStringLiteral("44.444.444/0001-44  ");
const QString Consignatario = QStringLiteral("55.555.555/0001-55  ");

// A row of the bill's invoice table as the invoice query reads it.
struct NotaDaTabela {
    // Padded to 12 characters by the helpers below, the size given to NotaFiscal in
    // pacoteDaTabela.
    QString nota;
    int volumes;
    double peso;
    double valor;
};

// A bill as the print record gives it, with the lists and look-ups the layouts read beside it.
struct Formulario {
    QList<std::pair<QString, QVariant>> campos;
    QStringList notas;
    QStringList observacoes;
    // The 0002 and 0003 cases vary this list, while the invoice cases of the other codes vary
    // notas. A new invoice case has to fill the one its layout prints from. formularioCompleto
    // keeps the same three numbers in both.
    QList<NotaDaTabela> notasDaTabela;
    QStringList veiculo{"JOAO DA SILVA MOTORISTA  ", "TRUCK", "CAMPINAS", "SP", "VOLVO"};
    QStringList tarifa{"TARIFA CHEIA DE CARGA FRACIONADA PARA O SUL"};
    // Kept as ready text, not as a date. Left empty, it makes imprime answer the look-up with no
    // row at all, which is not the same as a row holding an empty text.
    QString inicioDaVigencia = QStringLiteral("01/03/2026");
    QString descricaoDoServico = QStringLiteral("TRANSPORTE RODOVIARIO");

    // Replaces the value in place when the field exists and appends it otherwise, so a case can
    // override a field of the full bill without adding a second column of that name or moving the
    // others. A misspelt name raises no error: it becomes a new field and the old value stays.
    void define(const QString &campo, const QVariant &valor)
    {
        // The binding has to be a reference, or the assignment below would change a copy and the
        // list would keep its old value.
        for (auto &[nome, v] : campos)
            if (nome == campo) {
                v = valor;
                return;
            }
        campos.append({campo, valor});
    }
};

// Numbers 1 to n as six digits padded to 12 characters. The short, equal length makes cuts easy to
// work out: 0012 prints each as eight characters, and its limit of 170 holds 21 of them (168) plus
// the "00" of the twenty-second, so with numeros(30) the text 000022 must not appear.
QStringList numeros(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')).leftJustified(12);
    return out;
}

QList<NotaDaTabela> notasDaTabela(int n)
{
    QList<NotaDaTabela> out;
    for (int i = 1; i <= n; ++i)
        out.append({QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')).leftJustified(12), i, 100.0 * i, 1000.5 * i});
    return out;
}

// The starting point of both golden pages and of every case. A changed value here moves the golden
// files and many expected cells with it, so a special situation belongs in the muda of its case,
// not in this bill.
Formulario formularioCompleto()
{
    Formulario f;
    // Figures agree with one another: 12% of 1185.5 is the ICMS of 142.26, and 5% is 59.28 after
    // rounding. Total less ICMS gives 1043.24, the commission base of 0004; 0011 divides the same
    // figure by 4 cubic metres for 260,81 and by the 15000 of goods for 6,95 per cent. The null
    // CnpjRedespachoNovo, FilialLancamentoRedespacho and FreteTotalSubstituicao are switches that
    // cases turn on, although the redispatch names are already filled in.
    const QList<std::pair<const char *, QVariant>> campos{
        {"FilialLancamento", "01"}, {"Controle", "000000004321"}, {"Conhecimento", "123456      "}, {"Servico", " 07 "},
        {"FilialOrigem", "01"}, {"FilialDestino", "03"}, {"FilialFilOrigem", "01"}, {"CidadeFilOrigem", "SAO PAULO DO NORTE"},
        {"SiglaFilDestino", "CWB"}, {"DataDeEmissao", QDateTime(QDate(2026, 12, 17), QTime(0, 0))}, {"ClasseCfop", "5"},
        {"Cfop", "353 "}, {"Usuario", "OPERADOR"}, {"CnpjRemetente", Remetente}, {"CnpjDestinatario", Destinatario},
        {"CnpjResponsavelPeloFrete", Pagador}, {"CnpjConsignatario", Consignatario}, {"CifFob", "CIF"}, {"Natureza", "ALIMENTOS"},
        {"Especie", "CAIXAS"}, {"Volumes", 12}, {"Peso", 2500.0}, {"PesoCubado", 980.5}, {"MetragemCubica", 4.0},
        {"FretePeso", 100.0}, {"FretePercentual", 20.5}, {"FretePesoExcedente", 4.0}, {"FretePorNotaFiscal", 1.25},
        {"FreteValor", 15.0}, {"FreteOutros", 1.0}, {"FreteTaxas", 2.0}, {"FreteCat", 3.0}, {"FreteDespacho", 4.0},
        {"FreteColeta", 10.0}, {"FreteEntrega", 11.0}, {"FretePedagio", 6.4}, {"FreteGris", 2.35}, {"FreteSeguro", 5.0},
        {"FreteIcmsIss", 0.5}, {"FreteBaseDeCalculo", 1185.5}, {"FreteAliquotaIcms", 12.0}, {"FreteIcms", 142.26},
        {"FreteAliquotaIss", 5.0}, {"FreteIss", 59.28}, {"FreteTotal", 1185.5}, {"FreteTotalSubstituicao", QVariant()},
        {"ValorDaNota", 15000.0}, {"Tabela", "0001"}, {"Vigencia", "0002"}, {"Rota", "R1"}, {"Tarifa", "T9"},
        {"PlacaDoVeiculo", " ABC1D23 "}, {"CidadeLocalColeta", "SAO JOSE DOS CAMPOS"}, {"UfLocalColeta", "SP"},
        {"CidadeLocalEntrega", "CURITIBA"}, {"UfLocalEntrega", "PR"}, {"CidadeAte", "CAMPO GRANDE DO SUL"},
        {"RazaoSocialRemetente", "REMETENTE INDUSTRIA E COMERCIO DE ALIMENTOS LTDA"}, {"TipoDeEnderecoRemetente", "RUA "},
        {"EnderecoRemetente", "DAS FLORES DO JARDIM BOTANICO"}, {"NumeroRemetente", "10"}, {"BairroRemetente", "CENTRO"},
        {"CidadeRetente", "CAMPINAS"}, {"UfRemetente", "SP"}, {"CepRemetente", "13000-000"}, {"InscricaoRemetente", "244.000.111.222"},
        {"RazaoSocialDestinatario", "DESTINO COMERCIO SA"}, {"TipoDeEnderecoDestinatario", "AVENIDA"},
        {"EnderecoDestinatario", "DO PORTO"}, {"NumeroDestinatario", "77"}, {"BairroDestinatario", "REBOUCAS"},
        {"CidadeDestinatario", "CURITIBA"}, {"UfDestinatario", "PR"}, {"CepDestinatario", "80000-000"},
        {"InscricaoDestinatario", "9012345678"}, {"RazaoSocialRFrete", "PAGADOR COMERCIO LTDA"}, {"TipoDeEnderecoRFrete", "RUA"},
        {"EnderecoRFrete", "XV DE NOVEMBRO"}, {"NumeroRFrete", "1500"}, {"BairroRFrete", "CENTRO"}, {"CidadeRFrete", "SOROCABA"},
        {"UfRFrete", "SP"}, {"CepRFrete", "18000-000"}, {"InscricaoRFrete", "110.042.490.114"},
        {"RazaoSocialConsig", "CONSIGNATARIA ARMAZENS LTDA"}, {"TipoDeEnderecoConsig", "RUA"}, {"EnderecoConsig", "DO CAIS"},
        {"NumeroConsig", "3"}, {"BairroConsig", "PORTO"}, {"CidadeConsig", "SANTOS"}, {"UfConsig", "SP"},
        {"InscricaoConsig", "633.000.111.999"}, {"CnpjRedespachoNovo", QVariant()}, {"RedespachoRazaoSocialNovo", "RAPIDO SUL"},
        {"RedespachoTipoDeEnderecoNovo", "AV"}, {"RedespachoEnderecoNovo", "DAS TORRES"}, {"RedespachoNumeroNovo", "900"},
        {"RedespachoCidadeNovo", "JOINVILLE"}, {"RedespachoUfNovo", "SC"}, {"RedespachoCepNovo", "89200-000"},
        {"RedespachoInscricaoNovo", "255.111.222"}, {"FilialLancamentoRedespacho", QVariant()},
        {"EmpresaRedespacho", "VELOZ CARGAS TRANSPORTES LTDA"}, {"TipoDeEnderecoRedespacho", "RODOVIA"},
        {"EnderecoRedespacho", "BR 116 KM 50"}, {"NumeroRedespacho", "S/N"}, {"BairroRedespacho", " INDUSTRIAL "},
        {"CidadeRedespacho", "JOINVILLE"}, {"UfRedespacho", "SC"}, {"FoneRedespacho", "(47)3333-0000"},
        {"TipoDeEnderecoEndEntrega", "RUA"}, {"EnderecoEndEntrega", "DO ARMAZEM"}, {"NumeroEndEntrega", "5"},
        {"BairroEndEntrega", "JARDIM"}, {"CidadeEndEntrega", "PINHAIS"}, {"UfEndEntrega", "PR"},
    };
    // The names are plain literals in the table above to keep it compact; here they become the
    // QString keys that define compares with.
    for (const auto &[nome, valor] : campos)
        f.campos.append({QLatin1String(nome), valor});
    f.notas = {"000101      ", "000102      ", "000103      "};
    // The rows add up to the bill's own totals: 5 + 4 + 3 is 12 volumes, 1250 + 750 + 500 is a
    // weight of 2500 and 7000 + 5000 + 3000 is a value of 15000. Keep that when changing a row, so
    // the page stays consistent whichever source a cell is taken from.
    f.notasDaTabela = {{"000101      ", 5, 1250.0, 7000.0}, {"000102      ", 4, 750.0, 5000.0}, {"000103      ", 3, 500.0, 3000.0}};
    // The longest has 28 characters, below 36, the narrowest cut the cases check. A case about
    // cutting therefore sets its own longer text.
    f.observacoes = {"ENTREGAR NO PERIODO DA MANHA", "PORTARIA 2", "FRAGIL"};
    return f;
}

// The size matters for text columns; numeric ones leave it at zero.
FieldDef campoDoPacote(const QString &nome, FieldType tipo, int tamanho = 0)
{
    FieldDef f;
    f.name = nome;
    f.type = tipo;
    f.size = tamanho;
    return f;
}

QVariant lista(const QString &campo, int tamanho, const QStringList &valores)
{
    DataPacket p;
    p.fields = {campoDoPacote(campo, FieldType::String, tamanho)};
    for (const QString &v : valores)
        p.rows.append({v});
    return QVariant::fromValue(p);
}

DataPacket pacote(const Formulario &f)
{
    return teste::pacoteDoRegistro(f.campos, f.notas, f.observacoes);
}

// The columns are added in the order of the fields, so a row must list its values in that same
// order. An empty list still gives a packet with its four columns and no rows, which is what the
// empty bill needs.
DataPacket pacoteDaTabela(const QList<NotaDaTabela> &notas)
{
    DataPacket p;
    p.fields = {campoDoPacote(QStringLiteral("NotaFiscal"), FieldType::String, 12), campoDoPacote(QStringLiteral("Volumes"), FieldType::Integer),
                campoDoPacote(QStringLiteral("Peso"), FieldType::Float), campoDoPacote(QStringLiteral("ValorDaNota"), FieldType::Float)};
    for (const NotaDaTabela &n : notas)
        p.rows.append({n.nota, n.volumes, n.peso, n.valor});
    return p;
}

// The session the layouts read: installation, branch, its address and tax regime.
struct Sessao {
    // Only these two vary between cases, because 0004 chooses its header and its ICMS cells by
    // them. SessaoDoTeste fixes the rest of the session.
    QString nomeFantasia = QStringLiteral("LONVERDE");
    QString filial = QStringLiteral("02");
};

// Puts a known session into the global configuration for as long as the object lives and restores
// the previous one afterwards, also when rendering throws. Without the restore, one test's
// installation or branch would leak into the next, and into other tests run in the same process.
class SessaoDoTeste {
public:
    // The copy is taken in the initialiser list, before the body overwrites anything. Settings not
    // assigned in the body keep the values they had before.
    explicit SessaoDoTeste(const Sessao &s) : m_antes(shell::Config())
    {
        // A reference to the global object itself: the layouts read shell::Config(), so filling a
        // local copy would have no effect on the page.
        shell::TConfig &c = shell::Config();
        c.NomeFantasia = s.nomeFantasia;
        c.Filial = s.filial;
        c.TipoDeEndereco = QStringLiteral("RUA ");
        c.Endereco = QStringLiteral("DAS PALMEIRAS ");
        c.Numero = QStringLiteral("45");
        c.Bairro = QStringLiteral("VILA NOVA");
        // The blanks around the city are deliberate: 0007 is expected to print "GUARULHOS
        // 17/12/2026" with a single blank between the two.
        c.Cidade = QStringLiteral(" GUARULHOS ");
        c.Uf = QStringLiteral("SP");
        c.Cep = QStringLiteral("07000-000");
        c.Fone = QStringLiteral("(11)2222-3333");
        c.CnpjFilial = QStringLiteral("33.333.333/0002-33");
        c.Inscricao = QStringLiteral("336.000.222");
        c.EMail = QStringLiteral("filial@lonverde.example");
        c.Site = QStringLiteral("www.lonverde.example");
        c.RegimeDeApuracao = QStringLiteral("LUCRO REAL");
    }
    ~SessaoDoTeste() { shell::Config() = m_antes; }

private:
    // Held by value, since a reference would follow the changes and leave nothing to restore.
    shell::TConfig m_antes;
};

// What the tests look at after a rendering: the document for settings, page count and cell styles,
// the grid for text at a position, and the look-ups for their parameters.
struct Impressao {
    print::TextDocument documento;
    QStringList grade;      // the first page
    QStringList consultas;  // the holder datasets looked up
    // Lines are joined with a line break, so a search for an absent text cannot match across the
    // end of one line and the start of the next. Only the first page is searched.
    QString texto() const { return grade.join(u'\n'); }
};

// Renders one code for one bill and session, replacing the database with packets in memory and
// with lambdas that answer from the Formulario. The steps depend on their order: session first,
// then data sets, then lists and look-ups, and the rendering only when the source is complete.
Impressao imprime(const QString &codigo, const Formulario &f, const Sessao &sessao = {})
{
    // Declared first so that it is destroyed last: the session has to stay in place until the
    // rendering below has read it.
    const SessaoDoTeste s(sessao);
    const print::layout::TextLayout *tabela = tabelaDoConhecimento(codigo);
    // An exception, because the fatal assertions of the test library work only in functions that
    // return void. The sweep's ASSERT_NO_THROW turns it into a failure of that code.
    if (!tabela)
        throw std::runtime_error("no table for " + codigo.toStdString());
    Impressao out;
    data::ClientDataSet ds;
    ds.setData(pacote(f));
    // The source receives pointers to ds and to this data set, so both must outlive the rendering;
    // as locals of this function they do.
    data::ClientDataSet notas;
    notas.setData(pacoteDaTabela(f.notasDaTabela));
    ArgumentosDoLayout a;
    // The prefix ends up in front of the bill number in the job title. 0003 is the one code here
    // titled as an invoice, and the sweep checks both wordings.
    a.prefixoDoTrabalho = codigo == u"0003" ? QStringLiteral("NOTA FISCAL NR: ") : QStringLiteral("CTRC NR: ");
    // Stands in for the holder's look-ups. It records each call before answering, so a test can
    // check which data sets were asked, in what order and with which parameters. Capturing by
    // reference is enough, as the source does not outlive this function.
    FonteDoConhecimento fonte(&ds, a, [&](const QString &dataSet, const QList<std::pair<QString, QString>> &params) {
        QStringList ps;
        for (const auto &[n, v] : params)
            ps << n + '=' + v;
        // Written as name?field=value&field=value with the values untouched, so blanks inside a
        // parameter remain visible to the test.
        out.consultas << dataSet + '?' + ps.join('&');
        if (dataSet == u"ClientDataSet_Veiculo")
            return f.veiculo;
        if (dataSet == u"ClientDataSet_DescricaoZanquesaTabela")
            return f.tarifa;
        // Any other data set answers with no row. All returns have to be of this one type, because
        // the lambda's return type is deduced from them.
        return QStringList();
    });
    fonte.addList(NotasDaTabelaDoConhecimento, &notas);
    // the session record as the holder's source gives it (the transparency text reads its regime)
    fonte.addLookup(SessaoDoConhecimento, [] { return QStringList{shell::Config().Cidade, shell::Config().RegimeDeApuracao}; });
    // An empty start date gives an empty list, that is, no record found.
    fonte.addLookup(InicioDaVigenciaDaTabela, [&] { return f.inicioDaVigencia.isEmpty() ? QStringList() : QStringList{f.inicioDaVigencia}; });
    // Unlike the start date, this look-up always answers with one entry, which is an empty text
    // for the empty bill.
    fonte.addLookup(DescricaoDoServicoDoConhecimento, [&] { return QStringList{f.descricaoDoServico}; });
    const print::TextJob job = print::layout::renderLayout(*tabela, fonte, false);
    out.documento = job.document();
    // value(0) yields an empty page when the document has none, so a missing page shows up as
    // failed cells and a wrong page count instead of stopping the run here.
    out.grade = print::textGrid(out.documento.pages.value(0), out.documento.settings);
    return out;
}

// Takes positions counted from 1, as on the form, and turns them into offsets from 0. The result
// is padded to the width asked for, so a line that is missing or ends early reads as blanks. That
// lets an expected text end in a blank to prove where a cut falls: 45 letters B and a blank show
// that no 46th was printed.
QString em(const QStringList &grade, int linha, int coluna, int largura)
{
    return grade.value(linha - 1).mid(coluna - 1, largura).leftJustified(largura);
}

// The length of texto is also the width compared, so blanks in it are part of the expectation and
// not decoration.
struct Celula {
    int linha;
    int coluna;
    QString texto;
};

// One row of the table: muda changes a fresh full bill and session, and the page is then checked
// in three ways. esperadas must stand at their exact places, ausentes must appear nowhere on the
// first page, and vazias must be blank. The last two have defaults, so a row may leave them out.
struct Caso {
    const char *nome;
    const char *codigo;
    std::function<void(Formulario &, Sessao &)> muda;
    QList<Celula> esperadas;
    QStringList ausentes = {};
    // (line, first column, last column) ranges that stay blank
    QList<std::tuple<int, int, int>> vazias = {};
};

const QList<const char *> Codigos{"0002", "0003", "0004", "0005", "0007", "0008", "0011", "0012"};

// Removes the delivery address only. As the full bill has no redispatch number either, the 0002
// case then has neither of the two to print from column 94 on.
void semEntrega(Formulario &f)
{
    for (const char *n : {"TipoDeEnderecoEndEntrega", "EnderecoEndEntrega", "NumeroEndEntrega", "BairroEndEntrega", "CidadeEndEntrega",
                          "UfEndEntrega"})
        f.define(QLatin1String(n), QVariant());
}

// Empties the name and address but gives the number the sender's value instead of a null, so the
// bill still has a number there that no longer points to a separate party.
void semConsignatario(Formulario &f)
{
    for (const char *n : {"RazaoSocialConsig", "TipoDeEnderecoConsig", "EnderecoConsig", "NumeroConsig", "CidadeConsig", "UfConsig",
                          "InscricaoConsig"})
        f.define(QLatin1String(n), QVariant());
    f.define(QStringLiteral("CnpjConsignatario"), Remetente);
}

// The default session is the one for which 0004 prints its branch header; the table shows that
// branch 03, or a trailing blank in the installation's name, leaves it out.
TEST(LayoutsDe0002a0012, layout0004AtLonverdeBranch02MatchesItsGoldenPage)
{
    const Impressao i = imprime(QStringLiteral("0004"), formularioCompleto());
    EXPECT_TRUE(test::matchesGolden(i.grade, QStringLiteral("billoflading/printouts/tests/golden/conhecimento0004.txt")));
    // the branch header at 17 cpi
    int cabecalho = 0;
    // The grid holds text without styles, so the pitch has to be read from the cells. Comparing
    // with equality also rules out any further style on them.
    for (const print::TextCell &c : i.documento.pages.first().cells)
        if (c.line >= 3 && c.line <= 6 && c.column == 13) {
            EXPECT_EQ(c.style, print::Cpi17) << c.text.toStdString();
            ++cabecalho;
        }
    // Without this count the loop would pass on a page with no header at all, as it would then
    // compare nothing.
    EXPECT_EQ(cabecalho, 4);
}

TEST(LayoutsDe0002a0012, layout0011MatchesItsGoldenPage)
{
    const Impressao i = imprime(QStringLiteral("0011"), formularioCompleto());
    EXPECT_TRUE(test::matchesGolden(i.grade, QStringLiteral("billoflading/printouts/tests/golden/conhecimento0011.txt")));
    // No blanks follow the number here, whereas the other seven codes keep the field's padding in
    // the title.
    EXPECT_EQ(i.documento.settings.title, "CTRC NR: 123456");
}

TEST(LayoutsDe0002a0012, edgeCasesPrintWhereTheFormsExpectThem)
{
    // Most rows sit on a limit, with one item more than fits or a text just past the cut. Some
    // numbers need working out: the 0007 observation stops at 100 characters, so its pieces take
    // 44 A, 44 B and only 12 of the 20 C. In the 0011 service text "07-TRANSPORTE" takes 13 and
    // ten invoices 70, leaving two of the 85 places for the start of 000011. "CAGADOR" in 0002 is
    // the payer's name with its first letter overprinted by the consignatário "C".
    const QList<Caso> casos{
        // 0002 ------------------------------------------------------------------------------------
        {"0002: eleven invoices, ten printed from the invoice table", "0002",
         [](Formulario &f, Sessao &) { f.notasDaTabela = notasDaTabela(11); },
         {{21, 2, "000001"}, {21, 21, "  1.000,50"}, {21, 37, "         1"}, {21, 97, "       100"}, {30, 2, "000010"},
          {30, 37, "        10"}, {30, 97, "      1000"}},
         {"000011"}},
        {"0002: a blank second observation ends the further ones, the first stays on line 32", "0002",
         [](Formulario &f, Sessao &) { f.observacoes = {"PRIMEIRA OBSERVACAO", "   ", "TERCEIRA"}; }, {{32, 6, "PRIMEIRA OBSERVACAO"}},
         {"TERCEIRA"}, {{22, 53, 100}}},
        {"0002: further observations cut to 45 from line 22", "0002",
         [](Formulario &f, Sessao &) { f.observacoes = {"PRIMEIRA", QString(60, u'B'), "TERCEIRA"}; },
         {{22, 53, QString(45, u'B') + " "}, {23, 53, "TERCEIRA"}}, {QString(46, u'B')}},
        {"0002: without redispatch or delivery address lines 13 to 15 stay empty from column 94", "0002",
         [](Formulario &f, Sessao &) { semEntrega(f); }, {}, {"Endereco de Entrega", "RAPIDO SUL"}, {{13, 94, 150}, {14, 94, 150}, {15, 94, 150}}},
        {"0002: a delivery address without redispatch", "0002", [](Formulario &, Sessao &) {},
         {{13, 94, "Endereco de Entrega"}, {14, 94, "RUA DO ARMAZEM 5"}, {15, 94, "PINHAIS"}, {15, 138, "PR"}}, {"RAPIDO SUL"}},
        {"0002: a redispatch replaces the delivery address", "0002",
         [](Formulario &f, Sessao &) { f.define("CnpjRedespachoNovo", "66.666.666/0001-66"); },
         {{13, 94, "RAPIDO SUL"}, {14, 94, "AV DAS TORRES 900"}, {15, 94, "JOINVILLE"}, {15, 138, "SC"}}, {"Endereco de Entrega"}},
        {"0002: sums, rate and the fixed texts", "0002", [](Formulario &, Sessao &) {},
         {{4, 100, "123456"}, {6, 100, "TRANSPORTE"}, {6, 133, "5.353"}, {7, 110, "17/12/2026"}, {16, 21, "XX"}, {16, 40, "  "},
          {21, 130, "    104,00"}, {22, 130, "     35,50"}, {26, 130, "     33,10"}, {27, 130, "  1.185,50"}, {29, 135, "   12"},
          {30, 130, "    142,26"},
          {33, 5, "DOC. EMITIDO P/ OPTANTE PELO SIMPLES NACIONAL - NAO GERA CREDITO FISCAL DE ICMS"}}},
        {"0002: driver, plate, vehicle state and city cut to 10, tariff observation cut to 25", "0002", [](Formulario &, Sessao &) {},
         {{34, 9, "JOAO DA SILVA MOTORISTA "}, {34, 57, "ABC1D23 "}, {35, 37, "SP - CAMPI "}, {35, 62, "TARIFA CHEIA DE CARGA FRA "}}},
        {"0002: the transparency text in two pieces of 40", "0002", [](Formulario &, Sessao &) {},
         {{36, 1, "Lei da Transparencia - Valor Aproximado "}, {37, 1, "dos Tributos deste Servico - R$ "}}},
        {"0002: the payer, then a different consignatário on the same lines", "0002",
         [](Formulario &f, Sessao &) { f.define("RazaoSocialConsig", "C"); }, {{13, 20, "CAGADOR COMERCIO LTDA"}}},
        {"0002: FOB marks its box only", "0002", [](Formulario &f, Sessao &) { f.define("CifFob", "FOB"); },
         {{16, 21, "  "}, {16, 40, "XX"}}},
        // 0003 ------------------------------------------------------------------------------------
        {"0003: no marks, no ICMS figures, the total on lines 26 and 30", "0003", [](Formulario &, Sessao &) {},
         {{3, 118, "123456"}, {6, 110, "17/12/2026"}, {6, 137, "5.353"}, {18, 130, "    104,00"}, {20, 130, "      4,00"},
          {22, 130, "     35,50"}, {24, 130, "     42,50"}, {26, 130, "  1.185,50"}, {30, 130, "  1.185,50"}},
         {"XX", "142,26", "12,00", "CAMPO GRANDE", "Lei da Transparencia", "SIMPLES NACIONAL"}, {{28, 120, 150}}},
        {"0003: eleven invoices from line 18, a twelfth left out", "0003",
         [](Formulario &f, Sessao &) { f.notasDaTabela = notasDaTabela(12); },
         {{18, 3, "000001"}, {28, 3, "000011"}, {28, 22, " 11.005,50"}}, {"000012"}},
        {"0003: the first observation in two pieces of 65", "0003",
         [](Formulario &f, Sessao &) { f.observacoes = {QString(65, u'A') + QString(70, u'B')}; },
         {{30, 10, QString(65, u'A')}, {31, 10, QString(65, u'B') + " "}}},
        {"0003: vehicle and tariff at their places", "0003", [](Formulario &, Sessao &) {},
         {{34, 9, "JOAO DA SILVA MOTORISTA"}, {35, 9, "ABC1D23"}, {35, 38, "SP - CAMPI"}, {35, 69, "TARIFA CHEIA DE CARGA FRA"}}},
        // 0004 ------------------------------------------------------------------------------------
        {"0004: LONVERDE at branch 03 prints no header but the ICMS cells and the commission line", "0004",
         [](Formulario &, Sessao &s) { s.filial = QStringLiteral("03"); },
         {{24, 81, "     12    142,26"}, {26, 1, "VALOR BASE P/ COMISSAO   1.043,24"}},
         {"End.:", "Cid.:", "Cnpj:", "E-mail:"}},
        {"0004: LONVERDE with a trailing blank is not branch 02's header", "0004",
         [](Formulario &, Sessao &s) { s.nomeFantasia = QStringLiteral("LONVERDE "); }, {{26, 1, "VALOR BASE"}}, {"End.:"}},
        {"0004: one invoice, no NF line, observations right after the transparency text", "0004",
         [](Formulario &f, Sessao &) { f.notas = {"  000101    "}; },
         {{22, 5, "  000101 "}, {27, 1, "Lei da Transparencia"}, {29, 1, "ENTREGAR NO PERIODO DA MANHA"}}, {"NF - "}},
        {"0004: three invoices, the other two after a blank on the NF line", "0004", [](Formulario &, Sessao &) {},
         {{22, 5, "000101"}, {29, 1, "NF -  000102 000103"}}, {"ENTREGAR"}},
        {"0004: FELQUIRO prints a whole rate, the percent sign and the amount", "0004",
         [](Formulario &, Sessao &s) { s.nomeFantasia = QStringLiteral("FELQUIRO"); },
         {{24, 86, "12%  142,26"}, {26, 1, "Lei da Transparencia"}, {28, 1, "NF -  000102 000103"}, {29, 1, "ENTREGAR"}},
         {"COMISSAO"}},
        {"0004: another installation prints neither rate nor ICMS amount", "0004",
         [](Formulario &, Sessao &s) { s.nomeFantasia = QStringLiteral("OUTRA"); }, {{24, 69, "  1.185,50"}}, {"142,26", "COMISSAO"},
         {{24, 80, 120}}},
        {"0004: redispatch and consignatário blocks always, names cut to 35", "0004", [](Formulario &, Sessao &) {},
         {{10, 9, "REMETENTE INDUSTRIA E COMERCIO DE A "}, {11, 9, "RUA DAS FLORES DO JARDIM BOTANIC 10"}, {15, 9, "RAPIDO SUL"},
          {15, 60, "CONSIGNATARIA ARMAZENS LTDA"}, {18, 60, "55.555.555/0001-55"}, {18, 82, "633.000.111.999"}}},
        // 0005 ------------------------------------------------------------------------------------
        {"0005: six further six-digit invoices fill line 29 and part of line 30", "0005",
         [](Formulario &f, Sessao &) { f.notas = numeros(7); f.observacoes.clear(); },
         {{29, 4, "Notas: 000002 000003 000004 000005 000006"}, {30, 10, " 000007 "}}, {}, {{31, 1, 120}}},
        {"0005: observations cut to 36 on lines 27 to 29, three at most", "0005",
         [](Formulario &f, Sessao &) { f.observacoes = {QString(40, u'A'), "B", "C", "QUARTA"}; f.notas = {"1"}; },
         {{27, 4, QString(36, u'A') + " "}, {28, 4, "B "}, {29, 4, "Notas:"}}, {"QUARTA"}},
        {"0005: the payer is the sender: no payer block", "0005",
         [](Formulario &f, Sessao &) { f.define("CnpjResponsavelPeloFrete", Remetente); }, {{12, 59, "RAPIDO SUL"}}, {"PAGADOR"},
         {{11, 1, 58}, {13, 1, 58}, {14, 1, 58}}},
        {"0005: parties, separate payer and redispatch at their places", "0005", [](Formulario &, Sessao &) {},
         {{3, 73, "5.353  TRANSPORTE"}, {4, 73, "17/12/2026 CTRC 123456"}, {6, 8, "RUA DAS FLORES DO JARDIM BOTANI 10"},
          {7, 44, "SP"}, {8, 41, "13000-000"}, {7, 95, "PR"}, {8, 88, "80000-000"}, {11, 6, "PAGADOR COMERCIO LTDA"},
          {12, 45, "SP"}, {14, 32, "110.042.490.114"}, {14, 83, "89200-000"}, {14, 94, "SC"}, {17, 4, "X"}, {17, 6, " "},
          {17, 59, "Usuario: OPERADOR"}, {20, 38, "  980,50"}, {20, 56, "000101"}}},
        // 0007 ------------------------------------------------------------------------------------
        {"0007: a separate payer with CIF marks only column 88", "0007", [](Formulario &, Sessao &) {},
         {{12, 71, " "}, {12, 79, " "}, {12, 88, "X"}}},
        {"0007: no separate payer, FOB", "0007",
         [](Formulario &f, Sessao &) { f.define("CnpjResponsavelPeloFrete", Destinatario); f.define("CifFob", "FOB"); },
         {{12, 71, " "}, {12, 79, "X"}, {12, 88, " "}}},
        {"0007: rate zero prints a zero base", "0007", [](Formulario &f, Sessao &) { f.define("FreteAliquotaIcms", 0.0); },
         {{22, 86, "      0,00"}, {23, 73, "  0,00"}}},
        {"0007: a rate prints the base", "0007", [](Formulario &, Sessao &) {}, {{22, 86, "  1.185,50"}, {23, 73, " 12,00"}},
         {"LIQ. PRESTACAO"}},
        {"0007: tax substitution repeats the total under its label", "0007",
         [](Formulario &f, Sessao &) { f.define("FreteTotalSubstituicao", 1300.0); },
         {{25, 86, "  1.185,50"}, {26, 67, "LIQ. PRESTACAO"}, {26, 86, "  1.185,50"}}},
        {"0007: eight invoices, seven at steps of 9", "0007", [](Formulario &f, Sessao &) { f.notas = numeros(8); },
         {{24, 12, "000001   000002   000003"}, {24, 66, "000007"}}, {"000008"}},
        {"0007: only the first observation, trimmed, in three pieces", "0007",
         [](Formulario &f, Sessao &) { f.observacoes = {"  " + QString(44, u'A') + QString(44, u'B') + QString(20, u'C'), "SEGUNDA", "TERCEIRA"}; },
         {{33, 6, QString(44, u'A') + " "}, {34, 6, QString(44, u'B') + " "}, {35, 6, QString(12, u'C') + " "}},
         {"SEGUNDA", "TERCEIRA", QString(13, u'C')}},
        {"0007: the delivery lines without redispatch", "0007", [](Formulario &, Sessao &) {},
         {{5, 60, "5.353  TRANSPORTE"}, {6, 69, "GUARULHOS 17/12/2026"}, {16, 10, "CONSIGNATARIA ARMAZENS LTDA"},
          {19, 10, "LE-RUA DO ARMAZEM 5"}, {20, 10, "JARDIM-PINHAIS-PR"}},
         {"RAPIDO SUL"}},
        {"0007: the redispatch replaces them", "0007",
         [](Formulario &f, Sessao &) { f.define("CnpjRedespachoNovo", "66.666.666/0001-66"); },
         {{20, 10, "RAPIDO SUL"}, {21, 10, "AV DAS TORRES 900 JOINVILLE SC"}}, {"LE-"}},
        // 0008 ------------------------------------------------------------------------------------
        {"0008: five invoices all on line 24", "0008", [](Formulario &f, Sessao &) { f.notas = numeros(5); },
         {{24, 12, "000001 000002 000003 000004 000005"}}, {}, {{23, 1, 80}}},
        {"0008: nine invoices, seven on line 23 and two on line 24", "0008", [](Formulario &f, Sessao &) { f.notas = numeros(9); },
         {{23, 12, "000001 000002 000003 000004 000005 000006 000007"}, {24, 12, "000008 000009"}}},
        {"0008: fifteen invoices, fourteen printed", "0008", [](Formulario &f, Sessao &) { f.notas = numeros(15); },
         {{23, 12, "000001"}, {24, 12, "000008"}, {24, 54, "000014"}}, {"000015"}},
        {"0008: origin 08 without observations: the branch lines on 28 and 29", "0008",
         [](Formulario &f, Sessao &) { f.define("FilialOrigem", "08"); f.observacoes.clear(); },
         {{28, 6, "FILIAL 08 - NOVA INSCRICAO ESTADUAL"}, {29, 6, "FILIAL 08 - NOVO ENDERECO"}}, {}, {{30, 1, 80}}},
        {"0008: origin 06 with observations: first one, branch lines, then further pieces of 44 to line 32", "0008",
         [](Formulario &f, Sessao &) {
             f.define("FilialOrigem", "06");
             f.observacoes = {"PRIMEIRA", QString(44, u'A') + "RESTO", "TERCEIRA", "QUARTA"};
         },
         {{28, 6, "PRIMEIRA"}, {29, 6, "FILIAL 06 - NOVA INSCRICAO ESTADUAL"}, {30, 6, "FILIAL 06 - NOVO ENDERECO"},
          {31, 6, QString(44, u'A')}, {32, 6, "RESTO "}},
         {"TERCEIRA", "QUARTA"}},
        {"0008: another origin: further observations right after the first", "0008",
         [](Formulario &f, Sessao &) { f.observacoes = {QString(50, u'P'), "SEGUNDA", "TERCEIRA", "QUARTA", "QUINTA", "SEXTA"}; },
         {{28, 6, QString(44, u'P') + " "}, {29, 6, "SEGUNDA"}, {32, 6, "QUINTA"}}, {"FILIAL", "SEXTA"}},
        {"0008: marks, I.E labels, payer then consignatário, old redispatch record", "0008",
         [](Formulario &f, Sessao &) { f.define("FilialLancamentoRedespacho", "01"); },
         {{11, 67, " "}, {11, 73, " "}, {11, 78, "X"}, {19, 62, "X"}, {20, 62, " "}, {9, 30, "I.E: 244.000.111.222"},
          {15, 6, "CONSIGNATARIA ARMAZENS LTDA"}, {17, 6, "VELOZ CARGAS TRANSPORTES LTDA"},
          {18, 6, "RODOVIA BR 116 KM 50 S/N INDUSTRIAL JOINVILLE SC"}, {19, 6, "INDUSTRIAL (47)3333-0000"}},
         {"ARMAZEM"}},
        // 0011 ------------------------------------------------------------------------------------
        {"0011: weight zero leaves the per-tonne figure out", "0011", [](Formulario &f, Sessao &) { f.define("Peso", 0.0); },
         {{14, 50, "          "}, {14, 60, "    260,81"}, {14, 70, "      6,95"}, {15, 67, " P.Cubado= 980,5"}}},
        {"0011: every divisor zero leaves the line empty", "0011",
         [](Formulario &f, Sessao &) { f.define("Peso", 0.0); f.define("MetragemCubica", 0.0); f.define("ValorDaNota", 0.0); },
         {}, {}, {{14, 50, 90}}},
        {"0011: informed freight prints F.I", "0011", [](Formulario &f, Sessao &) { f.define("Tabela", " FRETE INFORMADO "); },
         {{13, 48, "F.I "}}, {"01/03/2026"}},
        {"0011: cubed weight above the weight", "0011", [](Formulario &f, Sessao &) { f.define("PesoCubado", 3000.25); },
         {{15, 67, " P.Cubado= 3000,25"}}},
        {"0011: cubed weight below the weight", "0011", [](Formulario &f, Sessao &) { f.define("PesoCubado", 2499.5); },
         {{15, 67, " P.Cubado= * "}}, {"2499"}},
        {"0011: cubed weight equal to the weight", "0011", [](Formulario &f, Sessao &) { f.define("PesoCubado", 2500.0); },
         {{15, 67, " P.Cubado= * "}}},
        {"0011: without a consignatário name the redispatch carrier", "0011",
         [](Formulario &f, Sessao &) { f.define("RazaoSocialConsig", "   "); },
         {{13, 4, "Redesp: VELOZ CARGAS TRANSPORTES LTDA"}, {14, 4, "RODOVIA BR 116 KM 50 S/N"}, {15, 4, "INDUSTRIAL-JOINVILLE-SC"}},
         {"Consig:"}},
        {"0011: service text over three lines of 85", "0011", [](Formulario &f, Sessao &) { f.notas = numeros(30); },
         {{20, 4, "07-TRANSPORTE000001 000002"}, {20, 80, "000010 00 "}, {21, 4, "0011 000012"}, {22, 4, "023 000024"}, {22, 50, "000030  "}}},
        {"0011: two observations in two pieces of 45, the third left out", "0011",
         [](Formulario &f, Sessao &) { f.observacoes = {QString(45, u'A') + "B", "SEGUNDA", "TERCEIRA"}; },
         {{28, 4, QString(45, u'A')}, {29, 4, "B "}, {30, 4, "SEGUNDA"}}, {"TERCEIRA"}, {{31, 1, 80}}},
        // 0012 ------------------------------------------------------------------------------------
        {"0012: without a consignatário the redispatch on line 20 and nothing on lines 13 and 15", "0012",
         [](Formulario &f, Sessao &) { semConsignatario(f); },
         {{20, 4, "Redesp: VELOZ CARGAS TR - ROD BR 116 KM 50,S/N  INDUSTRIAL  JOINVILLE-SC"}}, {"Consig:"},
         {{13, 1, 120}, {15, 1, 120}}},
        {"0012: a consignatário on lines 13 and 15 around the goods", "0012", [](Formulario &, Sessao &) {},
         {{13, 4, "Consig: CONSIGNATARIA ARMAZENS LTDA"}, {14, 4, "ALIMENTOS"}, {15, 4, "RUA DO CAIS 3"},
          {15, 66, "CNPJ: 55.555.555/0001-55"}},
         {"Redesp:"}},
        {"0012: thirty six-digit invoices, 170 characters printed", "0012", [](Formulario &f, Sessao &) { f.notas = numeros(30); },
         {{18, 4, "000001  000002"}, {18, 84, "00001 "}, {19, 4, "1  000012  "}, {19, 87, "00 "}}, {"000022"}},
        {"0012: ISS, control and number, date at line 34", "0012", [](Formulario &, Sessao &) {},
         {{6, 20, "353 "}, {24, 54, "  5,00"}, {24, 70, "     59,28"}, {25, 9, "000000004321   123456"}, {34, 23, "17/12/2026"}},
         {"5.353"}},
    };
    // Bill and session are built anew for each row, so a change made by one case never reaches the
    // next and rows can be added or reordered freely.
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        Formulario f = formularioCompleto();
        Sessao s;
        caso.muda(f, s);
        const Impressao i = imprime(QLatin1String(caso.codigo), f, s);
        // These checks do not stop at a failure, so one run reports every wrong cell of a case,
        // with its place on the form.
        for (const Celula &e : caso.esperadas)
            EXPECT_EQ(em(i.grade, e.linha, e.coluna, int(e.texto.size())), e.texto) << "line " << e.linha << " column " << e.coluna;
        for (const QString &a : caso.ausentes)
            EXPECT_FALSE(i.texto().contains(a)) << a.toStdString();
        // Both columns belong to the range, hence the added one: 94 to 150 reads 57 characters.
        // The message shows the whole line, to reveal what was printed there.
        for (const auto &[linha, de, ate] : caso.vazias)
            EXPECT_TRUE(em(i.grade, linha, de, ate - de + 1).trimmed().isEmpty())
                << "line " << linha << ": " << i.grade.value(linha - 1).toStdString();
    }
}

TEST(LayoutsDe0002a0012, the0002VehicleAndTariffAreLookedUpByTheBillsFields)
{
    const Impressao i = imprime(QStringLiteral("0002"), formularioCompleto());
    // The whole list is compared, so a third look-up, a repeated one or another order fails too.
    // The plate is passed with the blanks the field holds, although the page prints it trimmed.
    EXPECT_EQ(i.consultas, (QStringList{"ClientDataSet_Veiculo?P0= ABC1D23 ",
                                        "ClientDataSet_DescricaoZanquesaTabela?Tabela=0001&Vigencia=0002&Rota=R1&Tarifa=T9"}));
}

// Each row holds what differs between the codes: form length, pitch, title, number of pages and
// one place where the bill number must appear. Every code is then rendered twice, full and empty.
TEST(LayoutsDe0002a0012, everyCodePrintsAFullBillAndAnEmptyOneWithItsSettings)
{
    const struct {
        const char *codigo;
        int linhas;
        print::Pitch pitch;
        const char *titulo;
        int paginas;
        Celula numero;
    } esperados[] = {
        {"0002", 39, print::Pitch::S17cpp, "CTRC NR: 123456      ", 2, {4, 100, "123456"}},
        {"0003", 39, print::Pitch::S17cpp, "NOTA FISCAL NR: 123456      ", 1, {3, 118, "123456"}},
        {"0004", 36, print::Pitch::S12cpp, "CTRC NR: 123456      ", 1, {8, 85, "123456"}},
        {"0005", 33, print::Pitch::S12cpp, "CTRC NR: 123456      ", 2, {4, 73, "17/12/2026 CTRC 123456"}},
        {"0007", 36, print::Pitch::S12cpp, "CTRC NR: 123456      ", 2, {5, 91, "123456"}},
        {"0008", 33, print::Pitch::S12cpp, "CTRC NR: 123456      ", 1, {4, 87, "123456  "}},
        {"0011", 36, print::Pitch::S12cpp, "CTRC NR: 123456", 1, {6, 88, "3456"}},
        {"0012", 36, print::Pitch::S12cpp, "CTRC NR: 123456      ", 1, {25, 9, "000000004321   123456"}},
    };
    // Compares the counts only, as a reminder to give each code added to the list a row here.
    ASSERT_EQ(std::size(esperados), std::size_t(Codigos.size()));
    for (const auto &e : esperados) {
        SCOPED_TRACE(e.codigo);
        // A failed ASSERT leaves the whole test, so the codes after this one are not run; the
        // EXPECT lines below let the loop go on.
        ASSERT_TRUE(layoutDoConhecimentoConstruido(QLatin1String(e.codigo)));
        const Impressao i = imprime(QLatin1String(e.codigo), formularioCompleto());
        const print::TextSettings &s = i.documento.settings;
        EXPECT_EQ(s.lines, e.linhas);
        // From here to the number of copies the values are the same for all eight codes and so are
        // not in the rows, apart from the pitch. A layout with another width would need a column
        // of its own in the table.
        EXPECT_EQ(s.columns, 120);
        EXPECT_EQ(s.pitch, e.pitch);
        EXPECT_EQ(s.lpi, print::LinesPerInch::Seis);
        EXPECT_EQ(s.printer, print::PrinterModel::Epson);
        EXPECT_TRUE(s.useSpooler);
        EXPECT_FALSE(s.testPort);
        EXPECT_FALSE(s.preview.enabled);
        EXPECT_EQ(s.copies, 1);
        // The number keeps the padding of its 12-character field, six blanks after 123456, except
        // in 0011.
        EXPECT_EQ(s.title, QLatin1String(e.titulo));
        EXPECT_EQ(i.documento.pages.size(), e.paginas);
        EXPECT_EQ(em(i.grade, e.numero.linha, e.numero.coluna, int(e.numero.texto.size())), e.numero.texto);

        // a bill whose every field is empty and whose lists have no rows still prints
        Formulario vazio;
        // The names are taken from the full bill so that the record keeps all its columns and only
        // the values are empty; leaving the fields out would test something else. The date becomes
        // a null QDateTime and not an untyped null, so the value still tells its type.
        for (const auto &[nome, valor] : formularioCompleto().campos)
            vazio.campos.append({nome, valor.typeId() == QMetaType::QDateTime ? QVariant(QDateTime()) : QVariant()});
        // These four have defaults in Formulario and must be cleared by hand; the invoice and
        // observation lists of a new Formulario are empty already.
        vazio.veiculo.clear();
        vazio.tarifa.clear();
        vazio.inicioDaVigencia.clear();
        vazio.descricaoDoServico.clear();
        // Declared outside the assertion because that wraps its statement in a block of its own,
        // and the result is needed afterwards.
        Impressao v;
        ASSERT_NO_THROW(v = imprime(QLatin1String(e.codigo), vazio));
        // The same count as for the full bill: having no data must not drop a page of the form.
        EXPECT_EQ(v.documento.pages.size(), e.paginas);
        EXPECT_FALSE(v.texto().contains(u"123456"));
    }
}

TEST(LayoutsDe0002a0012, the0008BranchLinesTakeTheInstallationsWording)
{
    // The wording of the two branch lines can be set through the environment, one variable for
    // each line; the origin 06 row of the table shows the text printed without them.
    const QByteArray linha1("CARROVELOX_CONHECIMENTO0008_FILIAL06_LINHA1"), linha2("CARROVELOX_CONHECIMENTO0008_FILIAL06_LINHA2");
    qputenv(linha1.constData(), "NOVA I.E. 123.456.789");
    qputenv(linha2.constData(), "RUA NOVA 1 - CENTRO - CAMPINAS - SP");
    Formulario f = formularioCompleto();
    f.define(QStringLiteral("FilialOrigem"), "06");
    const Impressao i = imprime(QStringLiteral("0008"), f);
    // Removed as soon as the page is made, since the environment belongs to the whole process and
    // the table's origin 06 case expects the default wording.
    qunsetenv(linha1.constData());
    qunsetenv(linha2.constData());
    EXPECT_EQ(i.grade.value(28).mid(5), "NOVA I.E. 123.456.789");
    EXPECT_EQ(i.grade.value(29).mid(5), "RUA NOVA 1 - CENTRO - CAMPINAS - SP");
    EXPECT_EQ(i.grade.value(30).mid(5), "PORTARIA 2");
    EXPECT_FALSE(i.texto().contains(u"NOVO ENDERECO"));
    // the second line at 17 cpi
    bool estreita = false;
    // The flag starts as false, so a missing cell fails the check just as a wrong pitch does.
    for (const print::TextCell &c : i.documento.pages.first().cells)
        if (c.line == 30 && c.column == 6)
            estreita = c.style == print::Cpi17;
    EXPECT_TRUE(estreita);
}

TEST(LayoutsDe0002a0012, the0007SubstitutionLineIsBoldAndTheRestIsNot)
{
    Formulario f = formularioCompleto();
    // The amount only switches the line on: as the table case shows, the figure printed beside the
    // label is the bill's total, 1.185,50, not 1.300,00.
    f.define(QStringLiteral("FreteTotalSubstituicao"), 1300.0);
    const Impressao i = imprime(QStringLiteral("0007"), f);
    QList<std::pair<int, int>> negritos;
    // Bold is tested as a bit, so a cell that combines it with another style is found as well.
    for (const print::TextCell &c : i.documento.pages.first().cells)
        if (c.style & print::Bold)
            negritos.append({c.line, c.column});
    // Label and amount, in the order of the page's cells. Comparing the complete list also proves
    // that no other cell of the first page is bold.
    EXPECT_EQ(negritos, (QList<std::pair<int, int>>{{26, 67}, {26, 86}}));
}

} // namespace teste_dos_formularios
