// The customer forms 0052 to 0054 rendered from a print record made in memory: the golden page of
// 0052 at half the freight, the reprint's percentage per form, the cubage measures and each
// form's edge cases as rows of a table.
#include "billoflading/printouts/Instalacao.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "billoflading/printouts/MolduraDoConhecimento.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextLayout.h"
#include "platform/print/TextRender.h"
#include "tests/support/GoldenGrid.h"

#include <QHash>
#include <gtest/gtest.h>
#include <functional>

using namespace cv;
using namespace cv::billoflading::printouts;
using data::DataPacket;
using data::FieldDef;
using data::FieldType;

// a namespace of its own: the folder's tests build in one unity batch
namespace formasDeCliente {

// One test case's input: the bill's fields, its notes and observations, and the answers that the
// look-ups in imprime give. The defaults suit a plain case, so a test changes just what it is
// about. It must be filled before imprime, which turns it into a packet and a set of canned
// replies.
struct Ficha {
    QList<std::pair<QString, QVariant>> campos;
    QStringList notas;
    QStringList observacoes;
    QList<QStringList> cubagem;   // Altura, Largura, Comprimento, Quantidade
    QStringList sessao{" FORTALEZA ", "SIMPLES NACIONAL"};
    QString nomeFantasia = QStringLiteral("OUTRA");
    // 100 means the whole freight. Zero and negative values are accepted too and have their own
    // cases under form 0053.
    double percentual = 100;
    // The city is longer than its cell: 0044 is expected to show "FORTALEZA D", the first 11
    // characters, before the state. An empty list stands for a vehicle without a row.
    QStringList selo{"SELO1", "FORTALEZA DO NORTE", "CEARA"};
    // Keyed by the sender's and the recipient's CNPJ exactly as completa writes them. The first
    // number is too long on purpose: 0046 keeps its first 15 characters, "(85)3333-1111 R".
    // Removing a key makes that party's telephone cell blank.
    QHash<QString, QString> telefones{{"11.111.111/0001-11", "(85)3333-1111 RAMAL 20"}, {"22.222.222/0001-22", "(81)4444-2222"}};
    QStringList vendedor{"V07"};

    // Overwrites the value in place when the name exists and appends it otherwise, so a name never
    // ends up as two columns of the packet. The QVariant's type matters, since pacoteDe derives
    // the column type from it: a money field needs 0.0, not 0. QVariant() gives a null text field.
    void define(const QString &campo, const QVariant &valor)
    {
        // The binding is by reference, so assigning v changes the entry inside the list and not a
        // copy.
        for (auto &[nome, v] : campos)
            if (nome == campo) {
                v = valor;
                return;
            }
        campos.append({campo, valor});
    }
};

QStringList notasAte(int n)
{
    QStringList out;
    // Six digits padded with blanks to 12, the size pacoteDe declares for NotaFiscal: i = 1 gives
    // "000101" and six blanks. The forms have to drop that padding to print the numbers side by
    // side.
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral("%1").arg(100 + i, 6, 10, QLatin1Char('0')).leftJustified(12);
    return out;
}

QList<QStringList> medidas(int n)
{
    QList<QStringList> out;
    // The height carries the row's index, which makes each measure recognisable on the page: row 4
    // is 1,4 by 0,5 by 2 with quantity 4, printed as "1,4X0,5X2X4". The decimals are text with a
    // comma, as the look-up returns text.
    for (int i = 1; i <= n; ++i)
        out << QStringList{QStringLiteral("1,%1").arg(i), "0,5", "2", QString::number(i)};
    return out;
}

// The base record that the cases alter. Its figures agree with one another: the charges from
// FretePeso to FreteOutros add up to 185.50, the FreteTotal, and 12% of that is the ICMS of 22.26.
// Many expected cells derive from these numbers, so changing one here shifts expectations across
// several forms and both golden pages. The payer's CNPJ matches neither sender nor recipient,
// which makes the third-party case the default.
Ficha completa()
{
    Ficha f;
    const QList<std::pair<const char *, QVariant>> campos{
        {"FilialLancamento", "01"}, {"Controle", "000000000042"}, {"Conhecimento", "123456"},
        {"DataDeEmissao", QDateTime(QDate(2026, 3, 17), QTime(0, 0))}, {"ClasseCfop", "5"}, {"Cfop", "353 "},
        {"CidadeLocalColeta", "CAUCAIA DO NORTE"}, {"CidadeLocalEntrega", "JABOATAO DOS GUARARAPES"}, {"UfLocalEntrega", "PE"},
        {"CidadeAte", " RECIFE "}, {"UfAte", "PE"}, {"CifFob", "CIF"}, {"Natureza", "ALIMENTOS PERECIVEIS"}, {"Especie", "CAIXAS"},
        {"Volumes", 12}, {"Peso", 1234.6}, {"PesoCubado", 980.2}, {"ValorDaNota", 15000.0}, {"Cobranca", "CARTEIRA SIMPLES"},
        {"FretePeso", 100.0}, {"FretePesoExcedente", 4.0}, {"FretePorNotaFiscal", 1.25}, {"FreteValor", 15.0},
        {"FretePercentual", 20.5}, {"FreteCat", 3.0}, {"FreteDespacho", 4.0}, {"FreteTaxas", 2.0}, {"FreteGris", 2.35},
        {"FretePedagio", 6.4}, {"FreteSeguro", 5.0}, {"FreteColeta", 10.0}, {"FreteEntrega", 11.0}, {"FreteOutros", 1.0},
        {"FreteBaseDeCalculo", 185.5}, {"FreteAliquotaIcms", 12.0}, {"FreteIcms", 22.26}, {"FreteTotal", 185.5},
        {"RazaoSocialRemetente", "REMETENTE INDUSTRIA DE ALIMENTOS DO NORDESTE LTDA"}, {"TipoDeEnderecoRemetente", "RUA "},
        {"EnderecoRemetente", "DOCTOR JOSE LOURENCO DE ALBUQUERQUE"}, {"NumeroRemetente", "1234567"}, {"BairroRemetente", "ALDEOTA NOVA"},
        {"CidadeRetente", "FORTALEZA"}, {"UfRemetente", "CE"}, {"CepRemetente", "60000-000"}, {"CnpjRemetente", "11.111.111/0001-11"},
        {"InscricaoRemetente", "06.123.456-7890"},
        {"RazaoSocialDestinatario", "DESTINO COMERCIO SA"}, {"TipoDeEnderecoDestinatario", "AVENIDA"},
        {"EnderecoDestinatario", "DO PORTO"}, {"NumeroDestinatario", "77"}, {"BairroDestinatario", "BOA VIAGEM"},
        {"CidadeDestinatario", "RECIFE"}, {"UfDestinatario", "PE"}, {"CepDestinatario", "50000-000"},
        {"CnpjDestinatario", "22.222.222/0001-22"}, {"InscricaoDestinatario", "9012345678901234"},
        {"RazaoSocialConsig", "CONSIGNATARIO DISTRIBUIDORA LTDA"}, {"TipoDeEnderecoConsig", "AV"}, {"EnderecoConsig", "CENTRAL"},
        {"NumeroConsig", "10"}, {"CidadeConsig", "OLINDA"}, {"UfConsig", "PE"}, {"CnpjConsignatario", "33.333.333/0001-33"},
        {"InscricaoConsig", "555"}, {"CnpjResponsavelPeloFrete", "44.444.444/0001-44"},
        {"FilialLancamentoRedespacho", QVariant()},
        {"CnpjRedespachoNovo", "55.555.555/0001-55"}, {"RedespachoRazaoSocialNovo", "NOVO REDESPACHO LTDA"},
        {"RedespachoTipoDeEnderecoNovo", "RODOVIA"}, {"RedespachoEnderecoNovo", "BR 116 KM 5"}, {"RedespachoNumeroNovo", "S/N"},
        {"RedespachoBairroNovo", "INDUSTRIAL SUL"}, {"RedespachoCidadeNovo", "CARUARU"}, {"RedespachoUfNovo", "PE"},
        {"RedespachoCepNovo", "55000-000"}, {"RedespachoInscricaoNovo", "777"},
        {"Usuario", "MARIA DAS GRACAS SILVA"}, {"TotalDePalete", 7}, {"PlacaDoVeiculo", "ABC1D23"}, {"FreteAdeme_1", 0.5},
        {"FreteIcmsIss", 0.0}, {"CepConsig", "53000-000"}, {"CepEndEntrega", "54000-000"},
        {"EmpresaRedespacho", "RAPIDO SUL TRANSPORTES LTDA"}, {"TipoDeEnderecoRedespacho", "AV"}, {"EnderecoRedespacho", "DAS TORRES"},
        {"NumeroRedespacho", "900"}, {"CidadeRedespacho", "CURITIBA"}, {"UfRedespacho", "PR"}, {"CepRedespacho", "80000-000"},
        {"CnpjRedespacho", "66.666.666/0001-66"}, {"InscricaoRedespacho", "888"}, {"RedespachoCifFob", "FOB"},
        {"TipoDeEnderecoEndEntrega", "RUA"}, {"EnderecoEndEntrega", "DO ARMAZEM"}, {"NumeroEndEntrega", "5"},
        {"CidadeEndEntrega", "JABOATAO"}, {"UfEndEntrega", "PE"},
    };
    // Appended without the search in define, which is sound as long as no name occurs twice in the
    // table above.
    for (const auto &[nome, valor] : campos)
        f.campos.append({QLatin1String(nome), valor});
    // Three notes, because the forms treat the first one apart from the rest: 0044, for example,
    // lists 000102 and 000103 after "NF(s)".
    f.notas = notasAte(3);
    // The first text is long enough to be split or cut by the forms, the second fits on one line.
    // 0053 breaks the first after 27 characters, in the middle of MANHA.
    f.observacoes = {"ENTREGAR NO PERIODO DA MANHA ANTES DAS DEZ HORAS NA PORTARIA DOIS DO DEPOSITO CENTRAL", "FRAGIL"};
    f.cubagem = medidas(4);
    return f;
}

FieldDef campo(const QString &nome, FieldType tipo, int tamanho = 0)
{
    FieldDef f;
    f.name = nome;
    f.type = tipo;
    f.size = tamanho;
    return f;
}

// Builds a packet of a single row, with one column per entry of campos followed by two nested
// columns for the notes and the observations. Fields and row values are appended in step, because
// a value belongs to the field at the same position.
DataPacket pacoteDe(const Ficha &f)
{
    DataPacket p;
    data::Row linha;
    for (const auto &[nome, valor] : f.campos) {
        // Text is the fallback, so a null QVariant such as FilialLancamentoRedespacho becomes a
        // text column holding null. 1234.6 becomes Float, 12 Integer and the issue date DateTime.
        FieldType t = FieldType::String;
        if (valor.typeId() == QMetaType::Double)
            t = FieldType::Float;
        else if (valor.typeId() == QMetaType::Int)
            t = FieldType::Integer;
        else if (valor.typeId() == QMetaType::QDateTime)
            t = FieldType::DateTime;
        p.fields.append(campo(nome, t, t == FieldType::String ? 60 : 0));
        linha.append(valor);
    }
    DataPacket notas;
    notas.fields = {campo(QStringLiteral("NotaFiscal"), FieldType::String, 12)};
    for (const QString &n : f.notas)
        notas.rows.append({n});
    DataPacket obs;
    // Size 100 is exactly what observacoesLongas fills for row numbers below 10.
    obs.fields = {campo(QStringLiteral("Observacao"), FieldType::String, 100)};
    for (const QString &o : f.observacoes)
        obs.rows.append({o});
    // The column names are the constants the source under test uses, so the nested sets are found
    // under the same names. A Ficha without notes or observations still gets the column, holding a
    // packet with no rows.
    for (const auto &[nome, pacote] : {std::pair{NotasDoConhecimento, notas}, std::pair{ObservacoesDoConhecimento, obs}}) {
        FieldDef d = campo(nome, FieldType::Nested);
        // The nested columns are described twice: as the definition of the outer field here, and
        // inside the packet stored in the row. Both must list the same fields.
        d.nestedFields = std::make_shared<QList<FieldDef>>(pacote.fields);
        p.fields.append(d);
        linha.append(QVariant::fromValue(pacote));
    }
    p.rows.append(linha);
    return p;
}

// What a rendering leaves for the checks: the text lines of its first page, and the look-ups made
// through the callback in the order they were asked.
struct Impressao {
    QStringList grade;
    QStringList consultas;
};

// Renders one form from start to end: the record goes into a client data set, the source answers
// from the Ficha instead of a server, and the laid-out job becomes a grid of text lines. An
// unknown code records a failure and returns an empty result, so the caller carries on and its
// cell checks see blanks.
Impressao imprime(const QString &codigo, const Ficha &f)
{
    Impressao out;
    const print::layout::TextLayout *tabela = tabelaDoConhecimento(codigo);
    if (!tabela) {
        ADD_FAILURE() << "no table for " << codigo.toStdString();
        return out;
    }
    data::ClientDataSet ds;
    // The data sets are declared before the source because it keeps working with their addresses,
    // and geral is also changed from inside the callback. They have to live until the job has been
    // rendered.
    ds.setData(pacoteDe(f));
    // what ClientDataSet_Geral holds after the cubage look-up
    data::ClientDataSet geral;
    DataPacket cubagem;
    for (const char *n : {"Altura", "Largura", "Comprimento", "Quantidade"})
        cubagem.fields.append(campo(QLatin1String(n), FieldType::String, 20));
    for (const QStringList &m : f.cubagem) {
        data::Row r;
        for (const QString &v : m)
            r.append(v);
        cubagem.rows.append(r);
    }
    ArgumentosDoLayout a;
    a.prefixoDoTrabalho = QStringLiteral("CTRC NR: ");
    a.percentual = f.percentual;
    // Stands in for the server. Each request is written down first, then answered by a part of the
    // data set's name. It captures by reference, so it is valid only inside this function.
    FonteDoConhecimento fonte(&ds, a, [&](const QString &dataSet, const QList<std::pair<QString, QString>> &params) {
        QStringList ps;
        for (const auto &[n, v] : params)
            ps << n + '=' + v;
        // The form is "name [param=value;param=value]", which lets a test check the parameters and
        // their order as one piece of text.
        out.consultas << dataSet + " [" + ps.join(';') + "]";
        if (dataSet.contains("ConhecimentoCubagem")) {
            // Side effect that the measures depend on: the call returns just the first row, while
            // all rows land in geral, which the source reads as LinhasDaConsultaGeral. Until this
            // look-up has run that list is empty. With no measures the reply is an empty list and
            // geral has columns but no rows.
            geral.setData(cubagem);
            return f.cubagem.value(0);
        }
        if (dataSet.contains("SeloFiscal"))
            return f.selo;
        // The CNPJ is taken from the first parameter, whatever that parameter is called. A CNPJ
        // absent from the map gets an empty list, the same answer as a customer without a
        // telephone.
        if (dataSet.contains("ClienteContato"))
            return f.telefones.contains(params.value(0).second) ? QStringList{f.telefones.value(params.value(0).second)} : QStringList();
        if (dataSet.contains("ClienteVendedor"))
            return f.vendedor;
        // A data set not foreseen above gets no data and raises no failure; it shows up only in
        // consultas.
        return QStringList();
    });
    // Session, look-ups and list must all be in place before renderLayout, which asks the source
    // for them while it lays out the page.
    defineSessao(fonte, {f.nomeFantasia, QStringLiteral("01"), f.sessao.value(0), f.sessao.value(1)});
    fonte.addLookup(SessaoDoConhecimento, [&] { return f.sessao; });
    // A fixed time keeps the page the same on each run; 0046 prints it beside the date as
    // "17/03/2026 14:05:09".
    fonte.addLookup(HoraDoServidor, [] { return QStringList{QStringLiteral("14:05:09")}; });
    fonte.addList(LinhasDaConsultaGeral, &geral);
    const print::TextJob job = print::layout::renderLayout(*tabela, fonte, false);
    // Only the first page is examined. If the job had no page, value would give an empty one
    // instead of going out of range.
    out.grade = print::textGrid(job.document().pages.value(0), job.document().settings);
    return out;
}

// Line and column count from 1, as on the printed form. The result is padded to the width, so a
// short or absent line reads as blanks and can be compared with an expected text that ends in
// blanks.
std::string em(const QStringList &grade, int linha, int coluna, int largura)
{
    return grade.value(linha - 1).mid(coluna - 1, largura).leftJustified(largura).toStdString();
}

// A piece of text expected at a position counted from 1. The length of texto is the width
// compared, so trailing blanks in it are part of the check: "FRAGIL " also demands a blank after
// the word.
struct Celula {
    int linha;
    int coluna;
    QString texto;
};

// One row of a table: a change to the full record, then texts expected at a position, texts that
// may not occur anywhere on the page, and lines that must be blank. The last two default to empty
// and can be left off.
struct Caso {
    const char *nome;
    const char *codigo;
    std::function<void(Ficha &)> muda;
    QList<Celula> esperadas;
    QStringList ausentes = {};
    QList<int> linhasVazias = {};
};

// Each case starts from a fresh completa(), so changes to the Ficha do not carry over to the next
// row. Settings outside the Ficha do, such as the 0048 telephone. The checks do not stop at a
// failure, and the trace names the form and the case.
void confere(const QList<Caso> &casos)
{
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.codigo) + ": " + caso.nome);
        Ficha f = completa();
        // Called without a test for an empty function, so a case that changes nothing still has to
        // pass an empty lambda.
        caso.muda(f);
        const Impressao i = imprime(QLatin1String(caso.codigo), f);
        for (const Celula &e : caso.esperadas)
            EXPECT_EQ(em(i.grade, e.linha, e.coluna, int(e.texto.size())), e.texto.toStdString())
                << "line " << e.linha << " column " << e.coluna;
        // Lines are joined with a line break, so a text is found only when it stands whole on one
        // line.
        for (const QString &a : caso.ausentes)
            EXPECT_FALSE(i.grade.join('\n').contains(a)) << a.toStdString();
        // A line past the end of the page counts as empty too, as value returns an empty string
        // for it.
        for (int l : caso.linhasVazias)
            EXPECT_TRUE(i.grade.value(l - 1).trimmed().isEmpty()) << "line " << l << ": " << i.grade.value(l - 1).toStdString();
    }
}

const auto aMetade = [](Ficha &f) { f.percentual = 50; };

TEST(LayoutsDe0044a0054, layout0052AtHalfTheFreightWithFourMeasuresMatchesItsGoldenPage)
{
    Ficha f = completa();
    f.percentual = 50;
    const Impressao i = imprime(QStringLiteral("0052"), f);
    EXPECT_TRUE(test::matchesGolden(i.grade, QStringLiteral("billoflading/printouts/tests/golden/conhecimento0052-50.txt")));
    // Exactly one request may reach the callback; a further query from the form would fail here.
    // ASSERT is used because the next line indexes the first entry.
    ASSERT_EQ(i.consultas.size(), 1);
    EXPECT_TRUE(i.consultas[0].contains("[FilialLancamento=01;Controle=000000000042]")) << i.consultas[0].toStdString();
}

// The forms differ on the invoices' value: 0052 keeps 15.000,00 at 50%, while 0053 and 0054 print
// 7.500,00. The rate stays 12 in each. Halves also fix the rounding: 33.75 gives 16.875, printed
// 16,88, and under 0054 the sum 100 + 4 + 1.25 = 105.25 gives 52.625, printed 52,63.
TEST(LayoutsDe0044a0054, thePercentageScalesTheFiguresEachFormNames)
{
    // transparency at 185,50 and 22,26 under the simple regime: 22,26 + 11,95
    confere({
        {"0052 at 100: the plain sums", "0052", [](Ficha &) {},
         {{36, 1, "    104,00"}, {36, 36, "   15,00"}, {39, 56, "     33,75"}, {39, 14, "    185,50"}, {39, 27, "    185,50"},
          {39, 40, "12"}, {39, 45, "   22,26"}, {33, 12, " 15.000,00"}}},
        {"0052 at 50: freight halved, the invoices' value and the rate whole, transparency from the full values", "0052", aMetade,
         {{36, 1, "     52,00"}, {36, 36, "    7,50"}, {39, 56, "     16,88"}, {39, 14, "     92,75"}, {39, 27, "     92,75"},
          {39, 40, "12"}, {39, 45, "   11,13"}, {33, 12, " 15.000,00"}, {46, 1, "dos Tributos deste Servico - R$ 34,21"}}},
        {"0053 at 50: invoices' value, freight, base and ICMS halved, rate whole", "0053", aMetade,
         {{23, 62, "  7.500,00"}, {27, 1, "     52,00"}, {27, 13, "    7,50"}, {27, 86, "     92,75"}, {32, 68, "     92,75"},
          {32, 84, "12"}, {32, 86, "     11,13"}}},
        {"0054 at 50: scaled, transparency from the full values", "0054", aMetade,
         {{29, 68, "  7.500,00"}, {34, 1, "     52,63"}, {34, 12, "     17,75"}, {34, 32, "  1,18"}, {34, 66, "     92,75"},
          {34, 77, "     92,75"}, {34, 88, "12"}, {34, 91, "   11,13"}, {40, 46, "dos Tributos deste Servico - R$ 34,21"}}},
        {"0 prints zeros", "0053", [](Ficha &f) { f.percentual = 0; },
         {{23, 62, "      0,00"}, {27, 86, "      0,00"}, {32, 68, "      0,00"}, {32, 84, "12"}}},
        {"a negative percentage prints negative figures", "0053", [](Ficha &f) { f.percentual = -50; },
         {{23, 62, " -7.500,00"}, {27, 86, "    -92,75"}, {32, 86, "    -11,13"}}},
        {"ICMS zero: base 0 and rate 00 whatever the percentage", "0053",
         [](Ficha &f) {
             f.percentual = 50;
             // The record still holds a base of 185.50 and a rate of 12, so the zeros come from
             // the form's rule on ICMS and not from the data.
             f.define("FreteIcms", 0.0);
         },
         {{32, 68, "      0,00"}, {32, 84, "00"}, {32, 86, "      0,00"}}},
        {"ICMS zero under 0052", "0052", [](Ficha &f) { f.define("FreteIcms", 0.0); }, {{39, 27, "      0,00"}, {39, 40, "00"}}},
    });
}

TEST(LayoutsDe0044a0054, layout0052PrintsAtMostSixMeasuresThreeToALine)
{
    confere({
        {"one row", "0052", [](Ficha &f) { f.cubagem = medidas(1); },
         {{42, 40, "PESO CUBADO 980,2"}, {43, 1, "MEDIDAS 1,1X0,5X2X1"}}, {}, {44}},
        {"four rows: the fourth opens line 44", "0052", [](Ficha &) {},
         {{43, 1, "MEDIDAS 1,1X0,5X2X1"}, {43, 30, "1,2X0,5X2X2"}, {43, 50, "1,3X0,5X2X3"}, {44, 1, "MEDIDAS 1,4X0,5X2X4 "}}},
        {"eight rows: six printed", "0052", [](Ficha &f) { f.cubagem = medidas(8); },
         {{44, 1, "MEDIDAS 1,4X0,5X2X4"}, {44, 30, "1,5X0,5X2X5"}, {44, 50, "1,6X0,5X2X6"}}, {"1,7X", "1,8X"}},
        {"rows and no cubed weight: measures without the weight", "0052", [](Ficha &f) { f.define("PesoCubado", 0.0); },
         {{43, 1, "MEDIDAS 1,1X0,5X2X1"}}, {"PESO CUBADO"}},
        {"no row: neither", "0052", [](Ficha &f) { f.cubagem.clear(); }, {}, {"PESO CUBADO", "MEDIDAS"}, {42, 43, 44}},
    });
}

// The payer block is decided by CnpjResponsavelPeloFrete but prints the consignee's name and CNPJ,
// hence 33.333.333 and not 44.444.444 on the page. Two trailing blanks in the payer's CNPJ still
// match the sender under 0052 and make a third party under 0054. The blanks ending the 0053
// registrations prove the cut: 12 characters for the sender, 13 for the recipient.
TEST(LayoutsDe0044a0054, theFormsBlocksFollowTheirConditions)
{
    confere({
        {"0052 compares the three CNPJs trimmed", "0052",
         [](Ficha &f) { f.define("CnpjResponsavelPeloFrete", "11.111.111/0001-11  "); }, {}, {"CONSIGNATARIO"}},
        {"0052 third-party payer", "0052", [](Ficha &) {}, {{22, 9, "CONSIGNATARIO DISTRIBUIDORA LTDA"}, {25, 9, "33.333.333/0001-33"}}},
        {"0054 compares them as stored", "0054",
         [](Ficha &f) { f.define("CnpjResponsavelPeloFrete", "11.111.111/0001-11  "); }, {{17, 13, "CONSIGNATARIO"}}},
        {"0054 CEPs beside the states, month in words", "0054", [](Ficha &) {},
         {{13, 92, "PE"}, {13, 97, "50000-00"}, {23, 92, "PE"}, {23, 97, "55000-00"}, {13, 47, "60000-00"}, {7, 63, "17"},
          {7, 73, "MARCO"}, {7, 90, "2026"}, {21, 98, "INDUSTRIA"}, {41, 46, "-000102-000103"}}},
        {"0054 without a new redispatcher", "0054", [](Ficha &f) { f.define("CnpjRedespachoNovo", QVariant()); }, {}, {"55000-00"}},
        {"0053 observation in two pieces of 27, state registrations cut", "0053", [](Ficha &) {},
         {{36, 72, "ENTREGAR NO PERIODO DA MANH"}, {37, 72, "A ANTES DAS DEZ HORAS NA PO"}, {12, 30, "06.123.456-7 "},
          {12, 82, "9012345678901 "}, {23, 40, "-000101-000102-00010"}, {3, 82, "CTRC - 123456"}}},
        {"0053 FOB box", "0053", [](Ficha &f) { f.define("CifFob", "FOB"); }, {{18, 7, "  "}, {18, 11, "XX"}}},
    });
}

// The line count is the length of the form's page, which has to match the paper even when the text
// on it ends earlier. A new form's code and length belong in this table.
TEST(LayoutsDe0044a0054, everyFormPrintsAFullBillOnItsOwnPage)
{
    const struct {
        const char *codigo;
        int linhas;
    } formas[] = {{"0044", 58}, {"0045", 66}, {"0046", 33}, {"0047", 48}, {"0048", 36}, {"0049", 36},
                  {"0050", 48}, {"0052", 52}, {"0053", 48}, {"0054", 48}};
    for (const auto &forma : formas) {
        SCOPED_TRACE(forma.codigo);
        const Impressao i = imprime(QLatin1String(forma.codigo), completa());
        EXPECT_EQ(i.grade.size(), forma.linhas);
        EXPECT_TRUE(i.grade.join('\n').contains("123456"));
        EXPECT_TRUE(i.grade.join('\n').contains("353"));
    }
}

// Rows of 100 characters in two halves of 50, each opened by its own mark: row 1 is "A1", 48 times
// a, "B1", 48 times b. The marks show where a form breaks a row and which rows it drops. From row
// 10 on the marks grow and the halves exceed 50.
QStringList observacoesLongas(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << (QStringLiteral("A%1").arg(i) + QString(48, u'a') + QStringLiteral("B%1").arg(i) + QString(48, u'b'));
    return out;
}

TEST(LayoutsDe0044a0054, layout0044WithNotesAndSixLongObservationsMatchesItsGoldenPage)
{
    Ficha f = completa();
    f.observacoes = observacoesLongas(6);
    const Impressao i = imprime(QStringLiteral("0044"), f);
    EXPECT_TRUE(test::matchesGolden(i.grade, QStringLiteral("billoflading/printouts/tests/golden/conhecimento0044.txt")));
    // the fourth row passes line 50: its second half on 52, nothing after it
    EXPECT_EQ(em(i.grade, 43, 2, 21), "NF(s)  000102 000103 ");
    EXPECT_EQ(em(i.grade, 45, 2, 2), "A1");
    EXPECT_EQ(em(i.grade, 52, 2, 2), "B4");
    EXPECT_FALSE(i.grade.join('\n').contains("A5"));
}

TEST(LayoutsDe0044a0054, edgeCasesOfTheFormsWithRunningBlocks)
{
    // The first note has a place of its own on the form, so with a single one the list of further
    // notes has nothing to show.
    const auto umaNota = [](Ficha &f) { f.notas = notasAte(1); };
    // Equal to CnpjRemetente in completa, which makes the sender the payer and removes the
    // third-party block.
    const auto pagadorRemetente = [](Ficha &f) { f.define("CnpjResponsavelPeloFrete", "11.111.111/0001-11"); };
    confere({
        // one note: no further-notes line anywhere
        {"0044 one note", "0044", umaNota, {{44, 2, "ENTREGAR NO PERIODO"}}, {"NF(s)"}},
        {"0047 one note", "0047", umaNota, {}, {"NF,s"}},
        {"0048 one note: observations right after the transparency text", "0048", umaNota,
         {{26, 1, "Lei da Transparencia"}, {28, 55, "ENTREGAR NO PERIODO"}}, {"NF - "}},
        // 0044
        {"0044 two notes, no observation", "0044",
         [](Ficha &f) {
             f.notas = notasAte(2);
             f.observacoes.clear();
         },
         {{43, 2, "NF(s)  000102 "}, {44, 2, " 000102 "}}, {}, {45}},
        {"0044 payer is the sender: no payer block", "0044", pagadorRemetente, {}, {"CONSIGNATARIO"}},
        {"0044 payer is the recipient: no payer block", "0044",
         [](Ficha &f) { f.define("CnpjResponsavelPeloFrete", "22.222.222/0001-22"); }, {}, {"CONSIGNATARIO"}},
        {"0044 a CNPJ differing by trailing blanks: block printed", "0044",
         [](Ficha &f) { f.define("CnpjResponsavelPeloFrete", "11.111.111/0001-11 "); }, {{17, 6, "CONSIGNATARIO"}}},
        {"0044 heading, vehicle and the delivery place under the new redispatcher", "0044", [](Ficha &) {},
         {{4, 73, "TRANSPORTE"}, {4, 93, "5353"}, {5, 73, "17"}, {5, 78, "MARCO"}, {5, 93, "2026"},
          {34, 58, "       ABC1D23   FORTALEZA D   CE"}, {18, 67, "LOCAL DE ENTREGA"}, {19, 67, "NOVO REDESPACHO LTDA"},
          {20, 67, "JABOATAO DOS GUARARA-PE"}, {29, 16, "XX"}, {41, 50, "12%"}}},
        {"0044 without a vehicle row: plate alone", "0044", [](Ficha &f) { f.selo.clear(); }, {{34, 58, "       ABC1D23         "}}},
        // 0045
        {"0045 one observation: line 38 empty", "0045", [](Ficha &f) { f.observacoes = QStringList{" FRAGIL "}; },
         {{37, 5, "FRAGIL "}}, {}, {38}},
        {"0045 the payer without a redispatcher", "0045", [](Ficha &) {},
         {{19, 13, "CONSIGNATARIO DISTRIBUIDORA LTDA"}, {21, 13, "53000-000 - OLINDA"}, {33, 5, "-000101-000102-000103"},
          {27, 86, "    105,25"}, {39, 86, "     29,00"}, {47, 86, "     22,26"}, {4, 86, "5.353 "}, {8, 75, " FORTALEZA  "}}},
        {"0045 with a redispatcher: it replaces the payer", "0045", [](Ficha &f) { f.define("FilialLancamentoRedespacho", "02"); },
         {{19, 13, "RAPIDO SUL TRANSPORTES LTDA"}, {21, 13, "80000-000 - CURITIBA"}}, {"CONSIGNATARIO", "33.333.333"}},
        // 0046
        {"0046 twenty notes: 19 and 20 left out", "0046", [](Ficha &f) { f.notas = notasAte(20); f.observacoes.clear(); },
         {{20, 1, "000101"}, {24, 1, "NF -  000102 000103 000104 000105"}, {25, 1, "NF -  000106 000107 000108 000109"},
          {26, 1, "NF -  000110 000111 000112 000113 0"}, {27, 1, "NF -  000115 000116 000117 000118"}},
         {"000119", "000120"}},
        {"0046 telephones, the server's time and the number in bold", "0046", [](Ficha &f) { f.telefones.remove("22.222.222/0001-22"); },
         {{11, 6, "(85)3333-1111 R "}, {11, 57, "               "}, {4, 73, "17/03/2026 14:05:09"}, {6, 1, "17/03"},
          {24, 1, "NF -  000102 000103"}, {25, 1, "ENTREGAR NO PERIODO"}, {27, 1, "FRAGIL"}, {18, 42, "   7"}}},
        // 0047
        {"0047 cubed weight 0 and a pickup freight", "0047", [](Ficha &f) { f.define("PesoCubado", 0.0); }, {},
         {"PESO CUBADO", "MERCADORIA COLETADA."}},
        {"0047 cubed weight and a pickup freight", "0047", [](Ficha &) {},
         {{40, 4, "PESO CUBADO -> "}, {40, 19, " 980,200"}, {41, 4, "MERCADORIA COLETADA."}, {39, 4, "NF,s -000102-000103"},
          {6, 75, "ZIDUDIZIR,"}, {35, 1, "    185,50"}, {35, 13, "12"}}},
        {"0047 redispatch FOB mark", "0047", [](Ficha &f) { f.define("FilialLancamentoRedespacho", "02"); },
         {{17, 89, "XX"}, {17, 76, "  "}, {19, 62, "RAPIDO SUL TRANSPORTES LTDA"}}},
        {"0047 ICMS zero", "0047", [](Ficha &f) { f.define("FreteIcms", 0.0); }, {{35, 1, "      0,00"}, {35, 13, "00"}}},
        // 0048
        {"0048 at LONVERDE", "0048",
         [](Ficha &f) {
             f.nomeFantasia = QStringLiteral(" LONVERDE ");
             // This setting lives outside the Ficha and is still set when the next case runs. That
             // case relies on it: the telephone must stay off the page because the trade name
             // differs, not because the number is empty.
             billoflading::printouts::instalacao::telefoneDoConhecimento0048() = QStringLiteral("(11)5555-0000");
         },
         {{3, 21, "(11)5555-0000"}, {26, 1, "VALOR BASE P/ COMISSAO R$     163,24"}, {27, 1, "Lei da Transparencia"},
          {28, 1, "dos Tributos"}, {29, 1, "NF -  000102 000103"}, {29, 55, "ENTREGAR"}}, {"FRAGIL"}},
        {"0048 elsewhere", "0048", [](Ficha &) {},
         {{26, 1, "Lei da Transparencia"}, {27, 1, "dos Tributos"}, {28, 1, "NF -  000102 000103"}}, {"COMISSAO", "(11)5555"}},
        // 0049
        {"0049 observations short then long", "0049", [](Ficha &f) { f.observacoes = observacoesLongas(3); },
         {{27, 9, "A1" + QString(36, u'a')}, {28, 1, QString(12, u'a') + "B1"}, {29, 9, "A2"}, {31, 9, ""}}, {"A3"}},
        // 0050
        {"0050 at QUENDORA with a seller", "0050", [](Ficha &f) { f.nomeFantasia = QStringLiteral("QUENDORA"); },
         {{39, 1, "CODIGO DO VENDEDOR V07"}, {40, 1, "Lei da Transparencia"}, {41, 1, "ENTREGAR NO PERIODO"}, {43, 1, "FRAGIL"}}},
        {"0050 at QUENDORA without a seller", "0050",
         [](Ficha &f) {
             f.nomeFantasia = QStringLiteral("QUENDORA");
             f.vendedor.clear();
         },
         {{39, 1, "Lei da Transparencia"}, {40, 1, "ENTREGAR"}}, {"CODIGO DO VENDEDOR"}},
        {"0050 elsewhere", "0050", [](Ficha &) {}, {{39, 1, "Lei da Transparencia"}, {6, 82, "CTRC - 123456"}, {30, 35, "  980"}},
         {"CODIGO DO VENDEDOR"}},
    });
    // Puts the shared telephone back to empty so that tests running later in the same process do
    // not see it. The checks above do not abort the test, so this line is reached even when some
    // of them fail.
    billoflading::printouts::instalacao::telefoneDoConhecimento0048().clear();
}

} // namespace formasDeCliente
