// Layouts 0036 to 0043, 1000 and 1001 rendered from a print record made in memory: golden pages
// of 1001 and of 0039 at half the freight, the reprint scaling, the weight brackets, each form's
// edge cases as rows of a table and a sweep of the ten codes over one full bill.
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "billoflading/printouts/MolduraDoConhecimento.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextLayout.h"
#include "platform/print/TextRender.h"
#include "shell/Diversos.h"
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

// a namespace of its own: the folder's tests build in one unity batch
namespace dezLayouts {

// The three documents differ, so the base bill's payer is neither the sender nor the recipient and
// takes the forms' separate-payer path. A test that needs payer and sender to be the same sets
// CnpjResponsavelPeloFrete to CnpjDoRemetente.
const QString CnpjDoRemetente = QStringLiteral("11.111.111/0001-11");
const QString CnpjDoDestinatario = QStringLiteral("22.222.222/0001-22");
const QString CnpjDoPagador = QStringLiteral("44.444.444/0001-44");

// The bill a test edits before printing. The fields stay an ordered list because pacoteDe turns
// them, in that order, into the columns and the single row of a packet; the notes and observations
// become nested packets inside that row.
struct Bill {
    QList<std::pair<QString, QVariant>> campos;
    QList<std::pair<QString, double>> notas;   // NotaFiscal, ValorDaNota
    QStringList observacoes;

    // Overwrites a field in place or appends it when the name is new. The type of the QVariant
    // decides the column type later, so a number must be passed as a double (700.0) to stay a
    // Float column; a plain 700 would make it Integer.
    void define(const QString &campo, const QVariant &valor)
    {
        // The binding has to be a reference: the assignment below must reach the list itself, not
        // a copy of the pair.
        for (auto &[nome, v] : campos)
            if (nome == campo) {
                v = valor;
                return;
            }
        campos.append({campo, valor});
    }
    // Stores a null value under the name instead of removing the field, so the column still exists
    // in the record. A null has no type of its own, so tipoDe makes the column a String, even for
    // Peso, which is a Float in the full bill.
    void anula(std::initializer_list<const char *> nomes)
    {
        for (const char *n : nomes)
            define(QLatin1String(n), QVariant());
    }
    // Every freight component zero but the ones given.
    void soComFretes(const QList<std::pair<const char *, double>> &fretes)
    {
        // FreteAliquotaIcms is left out of this list on purpose of no reset: the bill keeps its
        // rate of 12, and a form that works out the ICMS again still has a rate to apply.
        for (const char *n : {"FretePeso", "FretePesoExcedente", "FretePorNotaFiscal", "FreteValor", "FretePercentual", "FreteCat",
                              "FreteDespacho", "FreteTaxas", "FreteGris", "FretePedagio", "FreteSeguro", "FreteColeta", "FreteEntrega",
                              "FreteOutros", "FreteIcmsIss", "FreteBaseDeCalculo", "FreteIcms", "FreteTotal"})
            define(QLatin1String(n), 0.0);
        // Runs after the zeroing, because define lets the last value win; the other way round the
        // given amounts would be wiped.
        for (const auto &[n, v] : fretes)
            define(QLatin1String(n), v);
    }
};

// Notes numbered from 101 with values in steps of 10: the first is 000101 worth 10, the twelfth
// 000112 worth 120. Sums are easy to check by hand, for instance 10 to 90 make 450. With n at 0
// the list is empty.
QList<std::pair<QString, double>> notasNumeradas(int n)
{
    QList<std::pair<QString, double>> out;
    // The number is six digits with leading zeros, padded with blanks to 12 characters, the size
    // pacoteDe declares for NotaFiscal. The forms therefore receive trailing blanks and have to
    // cut or trim them when they join several notes on a line.
    for (int i = 1; i <= n; ++i)
        out.append({QStringLiteral("%1").arg(100 + i, 6, 10, QLatin1Char('0')).leftJustified(12), 10.0 * i});
    return out;
}

// Returns a new full bill on each call, so a case can change it without touching the next one.
// Many expected texts in the tests depend on these exact values, including the blanks around some
// of them: " FOR " and "REC " must come out as FOR->REC, and " T01 " as TBL:T01.
Bill completo()
{
    Bill c;
    // The amounts agree with each other. The freight components from FretePeso to FreteOutros add
    // up to 185.50, which is both the base and the total, and 12% of it is the stored ICMS of
    // 22.26. The first three, 100 + 4 + 1.25, give the 105.25 that several expectations start
    // from. Changing one component here means changing the total, the ICMS, the expected cells and
    // the golden pages.
    const QList<std::pair<const char *, QVariant>> campos{
        {"FilialLancamento", "01"}, {"Controle", "000000000042"}, {"Conhecimento", "123456"},
        {"DataDeEmissao", QDateTime(QDate(2026, 12, 17), QTime(0, 0))}, {"DataDeCadastro", QDateTime(QDate(2026, 12, 16), QTime(0, 0))},
        {"ClasseCfop", "5"}, {"Cfop", "353 "}, {"CidadeFilOrigem", "FORTALEZA DO CEARA"}, {"SiglaFilOrigem", " FOR "},
        {"SiglaFilDestino", "REC "}, {"CidadeLocalColeta", "CAUCAIA DO NORTE"}, {"CidadeLocalEntrega", "JABOATAO DOS GUARARAPES"},
        {"UfLocalEntrega", "PE"}, {"CidadeAte", " RECIFE METROPOLITANA DO NORTE "}, {"UfAte", "PE"}, {"CifFob", "CIF"},
        {"Natureza", "ALIMENTOS PERECIVEIS CONGELADOS"}, {"Especie", "CAIXAS"}, {"Volumes", 12}, {"Peso", 1234.6},
        {"PesoCubado", 980.2}, {"MetragemCubica", 3.6}, {"ValorDaNota", 15000.0}, {"PlacaDoVeiculo", "ABC1D23"},
        {"Tabela", " T01 "}, {"Vigencia", "2026"}, {"Rota", " R7"}, {"Tarifa", "B "}, {"Usuario", "MARIA"}, {"Cobranca", "CARTEIRA SIMPLES"},
        {"FretePeso", 100.0}, {"FretePesoExcedente", 4.0}, {"FretePorNotaFiscal", 1.25}, {"FreteValor", 15.0},
        {"FretePercentual", 20.5}, {"FreteCat", 3.0}, {"FreteDespacho", 4.0}, {"FreteTaxas", 2.0}, {"FreteGris", 2.35},
        {"FretePedagio", 6.4}, {"FreteSeguro", 5.0}, {"FreteColeta", 10.0}, {"FreteEntrega", 11.0}, {"FreteOutros", 1.0},
        {"FreteIcmsIss", 0.0}, {"FreteBaseDeCalculo", 185.5}, {"FreteAliquotaIcms", 12.0}, {"FreteIcms", 22.26},
        {"FreteTotal", 185.5},
        {"RazaoSocialRemetente", "REMETENTE INDUSTRIA DE ALIMENTOS DO NORDESTE LTDA"}, {"TipoDeEnderecoRemetente", "RUA "},
        {"EnderecoRemetente", "DOCTOR JOSE LOURENCO DE ALBUQUERQUE"}, {"NumeroRemetente", "1234567"}, {"BairroRemetente", " ALDEOTA "},
        {"CidadeRetente", " FORTALEZA "}, {"UfRemetente", "CE "}, {"CepRemetente", "60000-000"}, {"CnpjRemetente", CnpjDoRemetente},
        {"InscricaoRemetente", "06.123.456-7"},
        {"RazaoSocialDestinatario", "DESTINO COMERCIO SA"}, {"TipoDeEnderecoDestinatario", "AVENIDA"},
        {"EnderecoDestinatario", "DO PORTO"}, {"NumeroDestinatario", "77"}, {"BairroDestinatario", "BOA VIAGEM"},
        {"CidadeDestinatario", "RECIFE"}, {"UfDestinatario", "PE"}, {"CepDestinatario", "50000-000"},
        {"CnpjDestinatario", CnpjDoDestinatario}, {"InscricaoDestinatario", " 9012345678 "},
        {"RazaoSocialConsig", "CONSIGNATARIO DISTRIBUIDORA LTDA"}, {"TipoDeEnderecoConsig", "AV"}, {"EnderecoConsig", "CENTRAL"},
        {"NumeroConsig", "10"}, {"BairroConsig", "CENTRO"}, {"CidadeConsig", "OLINDA"}, {"UfConsig", "PE"},
        {"CnpjConsignatario", "33.333.333/0001-33"}, {"InscricaoConsig", "555"},
        {"CnpjResponsavelPeloFrete", CnpjDoPagador}, {"RazaoSocialRFrete", "PAGADOR COMERCIO LTDA"}, {"TipoDeEnderecoRFrete", "RUA"},
        {"EnderecoRFrete", "XV DE NOVEMBRO"}, {"NumeroRFrete", "1500"}, {"BairroRFrete", "CENTRO"}, {"CidadeRFrete", "SOBRAL"},
        {"UfRFrete", "CE"}, {"CepRFrete", "62000-000"}, {"InscricaoRFrete", "110.042"},
        {"FilialLancamentoRedespacho", QVariant()}, {"EmpresaRedespacho", "RAPIDO SUL TRANSPORTES LTDA"},
        {"TipoDeEnderecoRedespacho", "AV"}, {"EnderecoRedespacho", "DAS TORRES"}, {"NumeroRedespacho", "900"},
        {"BairroRedespacho", "CAJURU"}, {"CidadeRedespacho", "CURITIBA"}, {"UfRedespacho", "PR"}, {"FoneRedespacho", "(41)3333-0000"},
        {"CnpjRedespachoNovo", "55.555.555/0001-55"}, {"RedespachoCifFob", "FOB"}, {"RedespachoRazaoSocialNovo", "NOVO REDESPACHO LTDA"},
        {"RedespachoTipoDeEnderecoNovo", "RODOVIA"}, {"RedespachoEnderecoNovo", "BR 116 KM 5 MARGEM ESQUERDA SUL"},
        {"RedespachoNumeroNovo", "S/N"}, {"RedespachoCidadeNovo", "CARUARU"}, {"RedespachoUfNovo", "PE"},
        {"RedespachoCepNovo", "55000-000"}, {"RedespachoInscricaoNovo", "777"},
        {"TipoDeEnderecoEndEntrega", "RUA"}, {"EnderecoEndEntrega", "DO ARMAZEM"}, {"NumeroEndEntrega", "5"},
        {"BairroEndEntrega", "PRAZERES"}, {"CidadeEndEntrega", "JABOATAO"}, {"UfEndEntrega", "PE"},
    };
    // Appends without looking for the name, so a name entered twice above would become two
    // columns, and define would then change just the first of them.
    for (const auto &[nome, valor] : campos)
        c.campos.append({QLatin1String(nome), valor});
    c.notas = notasNumeradas(3);
    // The first text has 85 characters, longer than the observation width of the forms that print
    // it, so it shows where they break: 55 + 30 in 0037, while 0043 prints two pieces of 36 and
    // drops the last 13. It must stay within the 100 characters declared for Observacao.
    c.observacoes = {"ENTREGAR NO PERIODO DA MANHA ANTES DAS DEZ HORAS NA PORTARIA DOIS DO DEPOSITO CENTRAL", "FRAGIL"};
    return c;
}

// Builds a column definition. The size matters for strings and stays 0 for the other types; for a
// Nested column the caller still has to fill in nestedFields.
FieldDef campo(const QString &nome, FieldType tipo, int tamanho = 0)
{
    FieldDef f;
    f.name = nome;
    f.type = tipo;
    f.size = tamanho;
    return f;
}

// Derives the column type from the value held. Double, int and QDateTime have a type of their own;
// anything else, a null included, becomes a String. A test that stores text in a date field, such
// as "17-13-2026", therefore changes that column to String.
FieldType tipoDe(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double: return FieldType::Float;
    case QMetaType::Int: return FieldType::Integer;
    case QMetaType::QDateTime: return FieldType::DateTime;
    default: return FieldType::String;
    }
}

// Turns the bill into a packet of exactly one row. Columns and values are appended side by side,
// so position n of the row belongs to column n; anything added to one must be added to the other
// in the same step.
DataPacket pacoteDe(const Bill &c)
{
    DataPacket p;
    data::Row linha;
    for (const auto &[nome, valor] : c.campos) {
        const FieldType t = tipoDe(valor);
        p.fields.append(campo(nome, t, t == FieldType::String ? 60 : 0));
        linha.append(valor);
    }
    // The cells of these rows go by position, so the number must come before the value, as in the
    // field list.
    DataPacket notas;
    notas.fields = {campo(QStringLiteral("NotaFiscal"), FieldType::String, 12), campo(QStringLiteral("ValorDaNota"), FieldType::Float)};
    for (const auto &[n, v] : c.notas)
        notas.rows.append({n, v});
    DataPacket obs;
    obs.fields = {campo(QStringLiteral("Observacao"), FieldType::String, 100)};
    for (const QString &o : c.observacoes)
        obs.rows.append({o});
    // Both nested columns are added even when their lists are empty. A bill without notes thus
    // reaches the form as a dataset with columns and no rows, not as a record that lacks the
    // column.
    for (const auto &[nome, pacote] : {std::pair{NotasDoConhecimento, notas}, std::pair{ObservacoesDoConhecimento, obs}}) {
        FieldDef f = campo(nome, FieldType::Nested);
        // The column definition carries the nested structure and the cell carries the packet with
        // its rows; both are built from the same pacote, so they agree.
        f.nestedFields = std::make_shared<QList<FieldDef>>(pacote.fields);
        p.fields.append(f);
        linha.append(QVariant::fromValue(pacote));
    }
    p.rows.append(linha);
    return p;
}

// One weight bracket. The percentage applies to the goods value, and the sum of the freight parts
// is divided by divisor, which puts the tax inside the price: 0.88 leaves 12% for it. A divisor of
// 0 means no freight line can be worked out.
struct Faixa {
    double de, ate, percentual, minimo, taxas, divisor;
};

DataPacket pacoteDasFaixas(const QList<Faixa> &faixas)
{
    DataPacket p;
    // The order of these names must match the order of the values in the rows below. The divisor
    // travels in the column called Icms.
    for (const char *n : {"PesoDe", "PesoAte", "TabelaPercentual", "FreteMinimo", "Taxas", "Icms"})
        p.fields.append(campo(QLatin1String(n), FieldType::Float));
    for (const Faixa &f : faixas)
        p.rows.append({f.de, f.ate, f.percentual, f.minimo, f.taxas, f.divisor});
    return p;
}

// The brackets of the table tests, in the table's order.
const QList<Faixa> FaixasDoTeste{
    {0, 100, 0.5, 40, 5, 0.88},
    {100, 1000, 0.3, 60, 8, 0.9},
    {500, 2000, 0.2, 70, 9, 0.8},     // overlaps the one before
    {3000, 4000, 0.2, 70, 9, 0},      // no divisor
    {5000, 6000, 0, 0, 0, 1},
};

// What the holder's datasets answer, by a word of the statement.
struct Respostas {
    // The answers are read by position, so inserting or moving an item shifts what the forms
    // print. The second item differs from the bill's own InscricaoRFrete, which tells the two
    // sources apart on the page.
    QStringList pagador{CnpjDoPagador, "110.042.490.114", "PAGADOR COMERCIO LTDA", "RUA", "XV DE NOVEMBRO", "1500", "CENTRO", "SOBRAL",
                        "CE", "62000-000", "PAGADOR", "A PRAZO"};
    // Seal number, city and state. The vehicle line takes its place from here too, cut to six and
    // two letters: ABC1D23 gives "ABC1D23  FORTAL CE". Without this row 1000 prints neither the
    // seal nor the vehicle.
    QStringList selo{"SELO123", "FORTALEZA", "CEARA"};
    // The second item is compared with A VISTA and the third with SIM to choose the warning of
    // 1000. These defaults match neither, so the base scenario prints no warning.
    QStringList situacao{"CARTEIRA", "A PRAZO", "NAO"};
    QStringList vendedor{" 007 ", " JOAO VENDAS "};
    // The measures are texts with a decimal comma, printed as they come: "A: 1,2 L: 0,5 C: 2 QT: 3
    // CUB : 3,6".
    QStringList cubagem{"1,2", "0,5", "2", "3", "3,6"};
};

// Whatever a print depends on besides the bill: the reprint percentage, the query answers, the
// weight brackets and the session data. The defaults describe a normal full print, so a test sets
// just what it is about.
struct Cenario {
    double percentual = 100;
    Respostas respostas;
    QList<Faixa> faixas = FaixasDoTeste;
    // When false, the bracket dataset starts without data and stays so until the layout asks for
    // AbreFaixasDePeso.
    bool faixasAbertas = true;
    QStringList sessao{" FORTALEZA ", "SIMPLES NACIONAL"};
};

// What a print leaves behind for the checks. The document keeps cells with their style and the
// page settings; the grid is plain text of page one, so the second page of 0040 is not in it.
struct Impressao {
    print::TextDocument documento;
    QStringList grade;   // the first page
    // The queries in the order the layout made them, each written as the dataset name followed by
    // its parameters in brackets.
    QStringList consultas;
    int aberturasDasFaixas = 0;
};

// Prints one bill on one form without a database: the bill goes into a dataset, the source answers
// the layout's queries, lists and lookups from the scenario, and the rendered job is kept both as
// a document and as a text grid.
Impressao imprime(const QString &codigo, const Bill &c, const Cenario &cen = {})
{
    Impressao out;
    const print::layout::TextLayout *tabela = tabelaDoConhecimento(codigo);
    // ADD_FAILURE instead of an ASSERT macro, since those return without a value and cannot be
    // used in a function that returns a result. The empty result lets the caller's checks run on
    // and fail normally.
    if (!tabela) {
        ADD_FAILURE() << "no table for " << codigo.toStdString();
        return out;
    }
    data::ClientDataSet ds;
    ds.setData(pacoteDe(c));
    data::ClientDataSet faixas;
    if (cen.faixasAbertas)
        faixas.setData(pacoteDasFaixas(cen.faixas));
    ArgumentosDoLayout a;
    // The prefix ends up in front of the bill number in the job title, which the sweep over all
    // codes checks as "CTRC NR: 123456".
    a.prefixoDoTrabalho = QStringLiteral("CTRC NR: ");
    a.percentual = cen.percentual;
    const Respostas &r = cen.respostas;
    // Stands in for the queries. It holds out, r and the rest by reference, so the source must not
    // be used after this function returns. Each call is logged before it is answered, which lets a
    // test check the parameters even where the answer is empty.
    FonteDoConhecimento fonte(&ds, a, [&](const QString &dataSet, const QList<std::pair<QString, QString>> &params) {
        QStringList ps;
        for (const auto &[n, v] : params)
            ps << n + '=' + v;
        out.consultas << dataSet + " [" + ps.join(';') + "]";
        // The payer's dataset is matched by its whole name and the others by a word in it; the
        // first match wins. A name that matches none gets an empty list, the same answer as a
        // query that finds no row.
        if (dataSet == "ClientDataSet_ResponsavelPeloFrete")
            return r.pagador;
        if (dataSet.contains("SeloFiscal"))
            return r.selo;
        if (dataSet.contains("ClienteBloqueado"))
            return r.situacao;
        if (dataSet.contains("ClienteVendedor"))
            return r.vendedor;
        if (dataSet.contains("ConhecimentoCubagem"))
            return r.cubagem;
        return QStringList();
    });
    fonte.addLookup(SessaoDoConhecimento, [&] { return cen.sessao; });
    // The list and the opener below work on the same dataset object, so brackets filled in by the
    // lookup are the ones the layout then reads.
    fonte.addList(FaixasDePeso, &faixas);
    fonte.addLookup(AbreFaixasDePeso, [&] {
        // Counted before the test for an open dataset, so the counter tells how often the layout
        // asked, not how often the data was loaded. It reaches 1 for form 1001 even when the
        // brackets were open from the start.
        ++out.aberturasDasFaixas;
        if (!faixas.active())
            faixas.setData(pacoteDasFaixas(cen.faixas));
        return QStringList();
    });
    const print::TextJob job = print::layout::renderLayout(*tabela, fonte, false);
    out.documento = job.document();
    // value(0) yields an empty page when the document has none, where an index would assert.
    out.grade = print::textGrid(out.documento.pages.value(0), out.documento.settings);
    return out;
}

// Reads a stretch of the grid with line and column counted from 1, as on the form. The result is
// padded to the full width, and a line or column past the end reads as blanks, so a short line can
// be compared with an expected text that ends in blanks.
std::string em(const QStringList &grade, int linha, int coluna, int largura)
{
    return grade.value(linha - 1).mid(coluna - 1, largura).leftJustified(largura).toStdString();
}

// The length of the text is also the width compared. Trailing blanks therefore count: "FORTALEZA "
// requires column ten to be blank, which proves the text was cut there.
struct Celula {
    int linha;
    int coluna;
    QString texto;
};

// One row of an edge-case table: a change to the full bill and scenario, then the cells to find,
// the texts that must not occur on page one and the lines that must be blank. The last two default
// to empty so most rows can leave them out.
struct Caso {
    const char *nome;
    const char *codigo;
    std::function<void(Bill &, Cenario &)> muda;
    QList<Celula> esperadas;
    QStringList ausentes = {};
    QList<int> linhasVazias = {};
};

// Runs the rows independently: each starts from a fresh bill and scenario, so their order does not
// matter. The checks are EXPECTs, so one failing row does not hide the others, and the trace names
// the form and the case.
void confere(const QList<Caso> &casos)
{
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.codigo) + ": " + caso.nome);
        Bill c = completo();
        Cenario cen;
        caso.muda(c, cen);
        const Impressao i = imprime(QLatin1String(caso.codigo), c, cen);
        for (const Celula &e : caso.esperadas)
            EXPECT_EQ(em(i.grade, e.linha, e.coluna, int(e.texto.size())), e.texto.toStdString()) << "line " << e.linha << " column " << e.coluna;
        // The lines are joined by line breaks, so a text counts as present when it stands whole
        // within one line; one wrapped over two lines is not found.
        for (const QString &a : caso.ausentes)
            EXPECT_FALSE(i.grade.join('\n').contains(a)) << a.toStdString();
        for (int l : caso.linhasVazias)
            EXPECT_TRUE(i.grade.value(l - 1).trimmed().isEmpty()) << "line " << l << ": " << i.grade.value(l - 1).toStdString();
    }
}

// For rows that test the unchanged bill. An empty std::function would throw when confere calls it,
// so they need this one that does nothing.
const auto semMudanca = [](Bill &, Cenario &) {};

// ---- golden pages --------------------------------------------------------------------------

TEST(Layouts0036a0043, layout1001WithAMatchingBracketAndIcmsMatchesItsGoldenPage)
{
    Bill c = completo();
    // 700 lies in both the 100 to 1000 and the 500 to 2000 bracket, and the first one counts. With
    // goods of 15000 that makes 700 x 0.15 = 105, plus 0.3% = 45, plus 8, so 158 over 0.9 gives
    // 175.56.
    c.define("Peso", 700.0);
    const Impressao i = imprime(QStringLiteral("1001"), c);
    EXPECT_TRUE(test::matchesGolden(i.grade, QStringLiteral("billoflading/printouts/tests/golden/conhecimento1001.txt")));
    EXPECT_EQ(i.documento.settings.lpi, print::LinesPerInch::Oito);
    EXPECT_EQ(i.aberturasDasFaixas, 1);
}

TEST(Layouts0036a0043, layout0039AtHalfTheFreightMatchesItsGoldenPage)
{
    Cenario cen;
    cen.percentual = 50;
    const Impressao i = imprime(QStringLiteral("0039"), completo(), cen);
    EXPECT_TRUE(test::matchesGolden(i.grade, QStringLiteral("billoflading/printouts/tests/golden/conhecimento0039-50.txt")));
    // 105.25 x 0.5 = 52.625 goes to the even cent
    EXPECT_EQ(em(i.grade, 13, 85, 10), "     52,62");
}

// ---- the reduced-percentage reprints -------------------------------------------------------

TEST(Layouts0036a0043, layout0039ScalesEveryGroupByTheReprintsPercentage)
{
    // Percentages of zero or below must behave like 100. They share the expectations of the 100
    // row, and only 50 changes the amounts.
    const struct {
        double percentual;
        QString frete, icms;
    } casos[] = {
        {0, "    100,00", "     12,00"},    // 0 or less prints the bill as stored
        {-5, "    100,00", "     12,00"},
        {100, "    100,00", "     12,00"},
        {50, "     50,00", "      6,00"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.percentual);
        Bill c = completo();
        // The stored ICMS of 99 fits no rate on purpose of the check below: 12% of 100 is 12, so a
        // form that copied the stored value would show at once.
        c.soComFretes({{"FretePeso", 100.0}, {"FreteIcms", 99.0}, {"FreteTotal", 100.0}});
        c.define("Peso", 200.0);
        c.define("ValorDaNota", 1000.0);
        Cenario cen;
        cen.percentual = caso.percentual;
        const Impressao i = imprime(QStringLiteral("0039"), c, cen);
        for (int linha : {13, 20, 22})
            EXPECT_EQ(em(i.grade, linha, 85, 10), caso.frete.toStdString()) << "line " << linha;
        for (int linha : {14, 15, 16, 17, 18, 19})
            EXPECT_EQ(em(i.grade, linha, 85, 10), "      0,00") << "line " << linha;
        // the rate over the reduced total, never the stored ICMS
        EXPECT_EQ(em(i.grade, 21, 85, 10), caso.icms.toStdString());
        // The same rule as the form: 50 gives a factor of 0.5, so the weight of 200 prints as 100
        // and the goods value of 1000 as 500, while 0 and -5 give a factor of 1.
        const double f = caso.percentual > 0 ? caso.percentual / 100 : 1;
        EXPECT_EQ(em(i.grade, 25, 58, 10), print::maskedNumber("######0.00", 200 * f).toStdString());
        EXPECT_EQ(em(i.grade, 26, 37, 10), print::maskedNumber("###,##0.00", 1000 * f).toStdString());
    }
}

TEST(Layouts0036a0043, layout0037PrintsATwentyPercentBillWithItsIcmsWorkedOutAgain)
{
    // The scenario's percentage is still 100 here: the fifth comes from form 0037 itself. It
    // applies to weights and goods value as well: 1234.6 becomes 246.92, 980.2 becomes 196.04 and
    // 15000 becomes 3000.
    const Impressao i = imprime(QStringLiteral("0037"), completo());
    // A 21,05  B 7,10  C 1,40  D 5,35  E 2,20  T 37,10; ICMS 12% of T
    const QList<Celula> esperadas{
        {25, 6, "     21,05"}, {25, 22, "      7,10"}, {25, 33, "      1,4"}, {25, 42, "      5,35"}, {25, 53, "      2,20"},
        {25, 69, "     37,10"}, {25, 86, "     37,10"}, {25, 96, "  12"}, {25, 100, "      4,45"},
        {21, 37, "  3.000,00"}, {21, 51, "246,92"}, {21, 57, "196,04"}, {21, 69, "12"}, {21, 74, "CAIXA"},
        {21, 24, "000101  "}, {31, 95, "OP: MARIA"}, {6, 104, "FOR->REC"},
        {17, 8, " A: 1,2 L: 0,5 C: 2 QT: 3 CUB : 3,6"}, {17, 64, "TBL:T01-VIG:2026-ROT:R7-TAR:B"},
        {8, 51, "RUA DOCTOR JOSE LOURENCO DE ALBUQUERQ"}, {8, 93, "FORTALEZA "}, {8, 110, "CE "},
        {11, 51, "AVENIDA DO PORTO, 77"}, {29, 3, "ENTREGAR NO PERIODO DA MANHA ANTES DAS DEZ HORAS NA POR"},
        {30, 3, "TARIA DOIS DO DEPOSITO CENTRAL"}, {31, 3, "000102       000103       "},
    };
    for (const Celula &e : esperadas)
        EXPECT_EQ(em(i.grade, e.linha, e.coluna, int(e.texto.size())), e.texto.toStdString()) << "line " << e.linha << " column " << e.coluna;
    // 22,26 is the ICMS stored in the bill. The form must show 12% of 37.10 = 4.45 instead, so the
    // stored amount may not occur anywhere on the page.
    EXPECT_FALSE(i.grade.join('\n').contains("22,26"));
    // The first query must identify the bill by its FilialLancamento and Controle, in that order.
    EXPECT_TRUE(i.consultas.value(0).contains("[P0=01;P1=000000000042]")) << i.consultas.value(0).toStdString();
}

TEST(Layouts0036a0043, edgeCasesOfTheFormsPrintWhereTheFormsExpectThem)
{
    // Some limits worth knowing when changing a row: 0038 sums just the nine notes it lists, so
    // 450 and not the 780 of all twelve; 0039 fits seven notes a line and drops the fifteenth;
    // 0040 cuts its joined notes at 40 characters, five of " 000101" (35) and five characters of
    // the sixth.
    confere({
        // 0037
        {"an empty weight is skipped, the rest prints", "0037", [](Bill &c, Cenario &) { c.anula({"Peso"}); },
         {{21, 51, "      "}, {21, 57, "196,04"}, {25, 69, "     37,10"}}},
        {"no cubage row: no cubage line", "0037", [](Bill &, Cenario &cen) { cen.respostas.cubagem.clear(); }, {{17, 8, "   "}},
         {"QT:"}},
        // 0036
        {"ICMS exactly zero prints DIFERIDO", "0036", [](Bill &c, Cenario &) { c.define("FreteIcms", 0.0); }, {{25, 85, "DIFERIDO"}}},
        {"a negative ICMS prints as a number", "0036", [](Bill &c, Cenario &) { c.define("FreteIcms", -5.0); },
         {{25, 85, "     -5,00"}}, {"DIFERIDO"}},
        {"CNPJ and CPF as digits", "0036", [](Bill &c, Cenario &) { c.define("CnpjDestinatario", "123.456.789-09"); },
         {{10, 26, "11111111000111"}, {10, 71, "12345678909 "}}},
        {"a document in another form prints empty", "0036", [](Bill &c, Cenario &) { c.define("CnpjRemetente", "11111111000111"); },
         {{10, 26, "              "}}},
        {"the payer block from the payer's client row", "0036", semMudanca,
         {{16, 9, "PAGADOR COMERCIO LTDA"}, {17, 9, "RUA XV DE NOVEMBRO 1500"}}},
        {"CON marks its own box", "0036",
         [](Bill &c, Cenario &cen) {
             cen.respostas.pagador.clear();
             c.define("CifFob", "CON");
             c.anula({"TipoDeEnderecoEndEntrega", "EnderecoEndEntrega", "NumeroEndEntrega", "CidadeEndEntrega", "UfEndEntrega"});
         },
         {{18, 6, " "}, {18, 13, " "}, {18, 21, "X"}}},
        {"CifFob compared exactly", "0036",
         [](Bill &c, Cenario &cen) {
             cen.respostas.pagador.clear();
             // The trailing blank is the point of the case: "FOB " equals none of the codes, so
             // all three boxes stay empty.
             c.define("CifFob", "FOB ");
             c.anula({"TipoDeEnderecoEndEntrega", "EnderecoEndEntrega", "NumeroEndEntrega", "CidadeEndEntrega", "UfEndEntrega"});
         },
         {{18, 6, " "}, {18, 13, " "}, {18, 21, " "}}},
        // 0038
        {"twelve notes: nine listed, their sum", "0038", [](Bill &c, Cenario &) { c.notas = notasNumeradas(12); },
         {{21, 10, "000101"}, {21, 30, "16/12/2026"}, {21, 41, "     10,00"}, {29, 10, "000109"}, {29, 41, "     90,00"},
          {31, 10, QString(29, u' ') + QString(12, u'-')}, {32, 41, "    450,00"}},
         {"000110", "000112"}, {30}},
        {"the fixed texts and the total three times", "0038", semMudanca,
         {{6, 65, "73.82"}, {7, 65, "ENTREPOSTAGEM"}, {18, 10, "SERVICO DE TRANSPORTE"}, {20, 10, "N.FISCAL            EMISSAO         VALOR"},
          {20, 75, "    185,50"}, {40, 75, "    185,50"}, {43, 75, "    185,50"}, {13, 10, "RUA DOCTOR JOSE LOURENCO DE ALBUQUERQUE 1234567 CEP: 60000-000"},
          {37, 10, "CNPJ 22.222.222/0001-22 I.E. 9012345678"}, {35, 10, "RECIFE-PE"}}},
        // 0039
        {"seven notes all on line 24", "0039", [](Bill &c, Cenario &) { c.notas = notasNumeradas(7); },
         {{24, 12, "000101 000102 000103 000104 000105 000106 000107"}}, {}, {23}},
        {"eight: seven on line 23, one on line 24", "0039", [](Bill &c, Cenario &) { c.notas = notasNumeradas(8); },
         {{23, 12, "000101 000102 000103 000104 000105 000106 000107"}, {24, 12, "000108 "}}},
        {"fifteen: the first fourteen", "0039", [](Bill &c, Cenario &) { c.notas = notasNumeradas(15); },
         {{24, 12, "000108 000109 000110 000111 000112 000113 000114"}}, {"000115"}},
        {"five observations: four cut to 44", "0039",
         [](Bill &c, Cenario &) { c.observacoes = {QString(50, u'A'), "B", "C", "D", "QUINTA"}; },
         {{28, 6, QString(44, u'A') + " "}, {31, 6, "D"}}, {"QUINTA"}},
        {"a separate payer prints under the consignee", "0039", semMudanca,
         {{15, 6, "CONSIGNATARIO DISTRIBUIDORA LTDA"}, {17, 30, "I.E:"}}},
        // 0040
        {"three observations use lines 28 to 33", "0040",
         [](Bill &c, Cenario &) { c.observacoes = {QString(40, u'A') + "SEGUNDA PARTE", "B", "C"}; },
         {{28, 4, QString(40, u'A') + " "}, {29, 4, "SEGUNDA PARTE"}, {30, 4, "B"}, {32, 4, "C"}}, {}, {31, 33}},
        {"a fourth observation is not printed", "0040", [](Bill &c, Cenario &) { c.observacoes = {"A", "B", "C", "QUARTA"}; },
         {{32, 4, "C"}}, {"QUARTA"}},
        {"the notes after a blank, cut to 40", "0040", [](Bill &c, Cenario &) { c.notas = notasNumeradas(7); },
         {{20, 50, " 000101 000102 000103 000104 000105 0001 "}}, {"000106", "000107"}},
        {"the new redispatcher prints on every bill", "0040", [](Bill &c, Cenario &) { c.anula({"CnpjRedespachoNovo"}); },
         {{15, 59, "NOVO REDESPACHO LTDA"}, {17, 59, "CARUARU"}, {17, 94, "PE"}}},
        // 0041
        {"a separate payer: only the mark at 10/88", "0041", semMudanca, {{10, 88, "X"}, {11, 71, " "}, {11, 79, " "}}},
        {"payer is the sender: the CIF mark", "0041",
         [](Bill &c, Cenario &) { c.define("CnpjResponsavelPeloFrete", CnpjDoRemetente); }, {{10, 88, " "}, {11, 71, "X"}, {11, 79, " "}}},
        {"notes joined by a dash, the place of issue trimmed, the CFOP trimmed", "0041", semMudanca,
         {{22, 11, "-000101-000102-000103 "}, {6, 69, "FORTALEZA 17/12/2026"}, {5, 60, "5.353 "}}},
        {"the first observation trimmed, 41 a line", "0041",
         [](Bill &c, Cenario &) { c.observacoes = {"  " + QString(41, u'A') + "RESTO"}; },
         {{29, 6, QString(41, u'A') + " "}, {30, 6, "RESTO"}}},
        // no notes
        {"no notes: 0040's list empty", "0040", [](Bill &c, Cenario &) { c.notas.clear(); }, {{20, 50, "          "}}, {"000101"}},
        {"no notes: 1000's first note and fallback empty", "1000",
         [](Bill &c, Cenario &) {
             // Both lists have to be empty. Without observations the form falls back to the notes
             // after the first at 38/7, and without notes that fallback has nothing to print
             // either.
             c.notas.clear();
             c.observacoes.clear();
         },
         {{29, 55, "          "}, {38, 7, "          "}}, {"000101"}},
        {"no notes: 0043's line 27 starts blank", "0043", [](Bill &c, Cenario &) { c.notas.clear(); }, {{27, 2, "    "}}, {"000101"}},
    });
}

// ---- the weight brackets of 1001 ------------------------------------------------------------

TEST(Layouts0036a0043, layout1001WorksOutItsFreightLineFromTheFirstMatchingBracket)
{
    // Worked example for the first row: 100 kilos x 0.15 is 15, below the minimum, so 40 prints;
    // 0.5% of 10000 is 50; with 5 of Taxas the sum is 95, and 95 / 0.88 = 107.95, of which 12% is
    // 12.95. At 100.5 kilos the second bracket applies and its minimum of 60 does not: 10.05 + 300
    // + 8 = 318.05, over 0.9 gives 353.39.
    const struct {
        const char *nome;
        double peso, valorDaNota, icms;
        QList<Celula> esperadas;
        bool vazia = false;
    } casos[] = {
        {"weight exactly 100 takes the minimum of the first bracket", 100, 10000, 22.26,
         {{34, 6, "     40,00"}, {34, 17, "     50,00"}, {34, 49, "      5,00"}, {34, 61, "    107,95"}, {34, 72, "    107,95"},
          {34, 85, "12"}, {34, 87, "    12,95"}}},
        {"100.5 takes weight times 0.10 from a goods value of 100000", 100.5, 100000, 22.26,
         {{34, 6, "     10,05"}, {34, 17, "    300,00"}, {34, 49, "      8,00"}, {34, 61, "    353,39"}}},
        {"goods value 100000: 0.10 a kilo", 200, 100000, 22.26, {{34, 6, "     20,00"}, {34, 61, "    364,44"}}},
        {"goods value 99999.99: 0.15 a kilo", 200, 99999.99, 22.26, {{34, 6, "     30,00"}, {34, 61, "    375,56"}}},
        {"weight equal to PesoDe", 5000, 10000, 22.26, {{34, 6, "    750,00"}, {34, 61, "    750,00"}}},
        {"weight equal to PesoAte", 6000, 10000, 22.26, {{34, 6, "    900,00"}, {34, 61, "    900,00"}}},
        {"two overlapping brackets: the first in order", 700, 10000, 22.26,
         {{34, 6, "    105,00"}, {34, 49, "      8,00"}, {34, 61, "    158,89"}}},
        {"no bracket holds the weight: line 34 empty", 2500, 10000, 22.26, {}, true},
        {"a bracket without a divisor: line 34 empty", 3500, 10000, 22.26, {}, true},
        {"ICMS zero: base and ICMS print zero", 100, 10000, 0,
         {{34, 61, "    107,95"}, {34, 72, "      0,00"}, {34, 86, "      0,00"}}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        Bill c = completo();
        c.define("Peso", caso.peso);
        c.define("ValorDaNota", caso.valorDaNota);
        // The stored ICMS acts as a switch, not as an amount: at zero the base and the ICMS print
        // 0,00 while the total stays 107,95; otherwise the tax is worked out from the new total.
        c.define("FreteIcms", caso.icms);
        const Impressao i = imprime(QStringLiteral("1001"), c);
        for (const Celula &e : caso.esperadas)
            EXPECT_EQ(em(i.grade, e.linha, e.coluna, int(e.texto.size())), e.texto.toStdString()) << "column " << e.coluna;
        if (caso.vazia) {
            EXPECT_TRUE(i.grade.value(33).trimmed().isEmpty()) << i.grade.value(33).toStdString();
        }
        // the bill's own components never print there
        EXPECT_FALSE(i.grade.value(33).contains("185,50"));
    }
}

TEST(Layouts0036a0043, layout1001OpensTheBracketsWhereTheDispatcherDidNot)
{
    Bill c = completo();
    c.define("Peso", 100.0);
    c.define("ValorDaNota", 10000.0);
    Cenario cen;
    // The dataset has no brackets when rendering starts, so the total of 107,95 can appear only if
    // the layout asks for them before it reads the list.
    cen.faixasAbertas = false;
    const Impressao i = imprime(QStringLiteral("1001"), c, cen);
    EXPECT_EQ(i.aberturasDasFaixas, 1);
    EXPECT_EQ(em(i.grade, 34, 61, 10), "    107,95");
}

// ---- 1000 and the rest of the 142-column group ----------------------------------------------

const print::TextCell *celulaEm(const Impressao &i, int linha, int coluna)
{
    // Looks for a cell by the exact position it was printed at, since the text grid does not keep
    // the type style. Blank cells are passed over, so a form that prints an empty text there
    // counts as printing nothing, and the result is null.
    const print::TextCell *achada = nullptr;
    for (const print::TextCell &cel : i.documento.pages.value(0).cells)
        if (cel.line == linha && cel.column == coluna && !cel.text.trimmed().isEmpty())
            achada = &cel;
    return achada;
}

TEST(Layouts0036a0043, layout1000WarnsOfThePayersStatusInBoldExpandedType)
{
    // The rows cover the order of the two tests: with both A VISTA and SIM present, the cash
    // warning is the one printed. The blanks around " A VISTA " and " SIM " show that the answers
    // are trimmed first. An empty answer must give no warning.
    const struct {
        const char *nome;
        QStringList situacao;
        QString aviso;   // empty: none
    } casos[] = {
        {"A VISTA wins over a block", {"X", " A VISTA ", "SIM"}, "CLIENTE NAO CADASTRADO - FRETE A VISTA"},
        {"a blocked client", {"X", "A PRAZO", " SIM "}, "CLIENTE COM BLOQUEIO FINANCEIRO"},
        {"neither", {"X", "A PRAZO", "NAO"}, {}},
        {"no client row", {}, {}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        Cenario cen;
        cen.respostas.situacao = caso.situacao;
        const Impressao i = imprime(QStringLiteral("1000"), completo(), cen);
        const print::TextCell *aviso = celulaEm(i, 41, 7);
        if (caso.aviso.isEmpty()) {
            EXPECT_EQ(aviso, nullptr);
            continue;
        }
        // Must be an ASSERT, as the next lines read through the pointer.
        ASSERT_NE(aviso, nullptr);
        EXPECT_EQ(aviso->text, caso.aviso);
        // The style is a set of flags, and the comparison is exact: both must be set and no other.
        EXPECT_EQ(aviso->style, print::Bold | print::Expanded);
    }
}

TEST(Layouts0036a0043, layout1000PrintsTheSellerBesideTheSealAndTheTaxText)
{
    // The seller starts at column 46 and the seal at 47 of the same line, so the two overlap on
    // paper. They are looked up as separate cells because one line of the grid cannot show both in
    // full.
    const Impressao i = imprime(QStringLiteral("1000"), completo());
    const print::TextCell *selo = celulaEm(i, 41, 47);
    const print::TextCell *vendedor = celulaEm(i, 41, 46);
    ASSERT_NE(selo, nullptr);
    ASSERT_NE(vendedor, nullptr);
    EXPECT_EQ(selo->text, "SELO123");
    EXPECT_EQ(vendedor->text, "VENDEDOR 007-JOAO VENDAS");
    const QString texto = shell::TextoLeiDaTransparencia("SIMPLES NACIONAL", 185.5, 22.26, 12);
    ASSERT_GT(texto.size(), 40);
    EXPECT_EQ(em(i.grade, 42, 46, 40), texto.left(40).toStdString());
    // Both sides are trimmed because the cut after 40 characters can fall next to a blank.
    EXPECT_EQ(QString::fromStdString(em(i.grade, 43, 46, 40)).trimmed(), texto.mid(40, 40).trimmed());
    // the status and seller queries take the payer's CNPJ
    EXPECT_EQ(i.consultas.filter("Cnpj=" + CnpjDoPagador).size(), 2) << i.consultas.join('\n').toStdString();

    Cenario semVendedor;
    semVendedor.respostas.vendedor.clear();
    const Impressao s = imprime(QStringLiteral("1000"), completo(), semVendedor);
    EXPECT_EQ(celulaEm(s, 41, 46), nullptr);
    EXPECT_FALSE(s.grade.join('\n').contains("VENDEDOR"));
}

TEST(Layouts0036a0043, the142ColumnGroupPrintsDateVehicleAndObservationsByItsRules)
{
    confere({
        {"month in words, day and year", "1000", semMudanca, {{7, 70, "17"}, {7, 73, "DEZEMBRO"}, {7, 90, "2026"}}},
        {"vehicle: plate, two blanks, city 6, blank, state 2", "1000", semMudanca, {{29, 78, "ABC1D23  FORTAL CE "}}},
        {"no seal row: no seal and no vehicle", "1000", [](Bill &, Cenario &cen) { cen.respostas.selo.clear(); },
         {{29, 78, "          "}}, {"SELO123", "ABC1D23"}},
        {"four observations print three, 36 a line", "1000",
         [](Bill &c, Cenario &) { c.observacoes = {QString(36, u'A') + "CONTINUA", "B", "C", "QUARTA"}; },
         {{38, 7, QString(36, u'A') + " "}, {39, 7, "CONTINUA"}, {40, 7, "B"}, {42, 7, "C"}}, {"QUARTA"}},
        {"no observation: the other notes at 38/7", "1000", [](Bill &c, Cenario &) { c.observacoes.clear(); },
         {{38, 7, " 000102 000103 "}}},
        {"the new redispatcher's FOB mark", "1000", semMudanca, {{17, 76, "  "}, {17, 89, "XX"}}},
        {"no new redispatcher: no block", "1000", [](Bill &c, Cenario &) { c.anula({"CnpjRedespachoNovo"}); }, {{17, 89, "  "}},
         {"NOVO REDESPACHO"}},
        {"delivery place: short line and city line", "1000", semMudanca,
         {{18, 62, "LOCAL DE ENTREGA"}, {20, 62, "JABOATAO DOS GUARARA-PE"}}},
        {"no delivery address: no block", "1000", [](Bill &c, Cenario &) { c.anula({"TipoDeEnderecoEndEntrega"}); }, {},
         {"LOCAL DE ENTREGA"}},
        {"payment terms: Cobranca cut to 8 and CIF", "1000", semMudanca, {{23, 10, "CARTEIRA "}, {23, 24, "  "}, {23, 43, "XX"}}},
        {"destination: trimmed city and state cut to 25", "1000", semMudanca, {{25, 14, "RECIFE METROPOLITANA DO N "}}},
        {"1001: the seal at 42/47, no warnings, no seller", "1001",
         [](Bill &, Cenario &cen) { cen.respostas.situacao = {"X", "A VISTA", "SIM"}; }, {{42, 47, "SELO123"}},
         {"VENDEDOR", "CLIENTE NAO", "Lei da"}},
        {"0042: place and day, month, year, vehicle, percentage", "0042", semMudanca,
         {{8, 15, " FORTALEZA  17"}, {8, 35, "DEZEMBRO"}, {8, 46, "2026"}, {8, 51, "XX"}, {25, 78, "ABC1D23  FORTAL CE"},
          {35, 2, "12 %"}, {32, 26, "     6,40"}}},
        {"0042: the redispatcher's block", "0042",
         [](Bill &c, Cenario &) {
             // The full bill has this field null. Once it is filled, the expected block comes from
             // the EmpresaRedespacho group, RAPIDO SUL of CURITIBA, and not from the Novo fields,
             // which are filled too.
             c.define("FilialLancamentoRedespacho", "02");
             c.anula({"TipoDeEnderecoEndEntrega"});
         },
         {{17, 56, "RAPIDO SUL TRANSPORTES LTDA"}, {19, 56, "CURITIBA"}, {19, 89, "PR"}}},
        {"0042: no fallback to the notes", "0042", [](Bill &c, Cenario &) { c.observacoes.clear(); }, {}, {}, {38}},
        {"0043: number below the header, notes in 26, percentage", "0043",
         [](Bill &c, Cenario &) { c.notas = notasNumeradas(6); },
         {{16, 80, "123456"}, {27, 2, "000101 000102 000103 000104 00010 "}, {33, 42, "12 %"}, {15, 88, "XX"}}},
        {"0043: observations from 37", "0043", semMudanca,
         {{37, 7, "ENTREGAR NO PERIODO DA MANHA ANTES D"}, {38, 7, "AS DEZ HORAS NA PORTARIA DOIS DO DEP"}, {39, 7, "FRAGIL"}}},
        {"an unknown month prints no month", "0042",
         [](Bill &c, Cenario &) { c.define("DataDeEmissao", QStringLiteral("17-13-2026")); }, {{8, 35, "        "}}},
    });
}

// ---- every code over one full bill -----------------------------------------------------------

TEST(Layouts0036a0043, everyCodePrintsAFullBillWithItsPageSettings)
{
    // The paper each form needs, with one fixed text to show that the heading landed in its place.
    // Form 0040 is the one that prints two pages; its mark is looked for on the first.
    const struct {
        const char *codigo;
        int linhas, colunas;
        print::LinesPerInch lpi;
        int paginas;
        Celula marca;
    } casos[] = {
        {"0036", 33, 120, print::LinesPerInch::Seis, 1, {4, 64, "TRANSPORTE"}},
        {"0037", 36, 140, print::LinesPerInch::Seis, 1, {4, 66, "TRANSPORTE"}},
        {"0038", 48, 80, print::LinesPerInch::Oito, 1, {18, 10, "SERVICO DE TRANSPORTE"}},
        {"0039", 33, 120, print::LinesPerInch::Seis, 1, {4, 65, "TRANSPORTE"}},
        {"0040", 38, 120, print::LinesPerInch::Seis, 2, {9, 77, "TRANSPORTE"}},
        {"0041", 36, 120, print::LinesPerInch::Seis, 1, {5, 67, "TRANSPORTE"}},
        {"1000", 48, 142, print::LinesPerInch::Oito, 1, {6, 63, "TRANSPORTE"}},
        {"1001", 48, 142, print::LinesPerInch::Oito, 1, {6, 63, "TRANSPORTE"}},
        {"0042", 48, 142, print::LinesPerInch::Oito, 1, {7, 15, "TRANSPORTE"}},
        {"0043", 44, 142, print::LinesPerInch::Oito, 1, {3, 60, "TRANSPORTE"}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.codigo);
        const Impressao i = imprime(QLatin1String(caso.codigo), completo());
        const print::TextSettings &s = i.documento.settings;
        EXPECT_EQ(s.title, "CTRC NR: 123456");
        EXPECT_EQ(s.lines, caso.linhas);
        EXPECT_EQ(s.columns, caso.colunas);
        EXPECT_EQ(s.lpi, caso.lpi);
        EXPECT_EQ(s.pitch, print::Pitch::S12cpp);
        EXPECT_EQ(s.printer, print::PrinterModel::Epson);
        EXPECT_EQ(i.documento.pages.size(), caso.paginas);
        EXPECT_EQ(em(i.grade, caso.marca.linha, caso.marca.coluna, int(caso.marca.texto.size())), caso.marca.texto.toStdString());
        // the dispatcher runs it
        EXPECT_TRUE(bool(layoutDoConhecimentoConstruido(QLatin1String(caso.codigo))));
    }
}

} // namespace dezLayouts

namespace dezLayouts {

TEST(Layouts0036a0043, layout0040WritesAPdfOfTwoPagesAndLayout1000OneInBoldExpandedWhereItWarns)
{
    const struct {
        const char *codigo;
        int paginas;
    } casos[] = {{"0040", 2}, {"1000", 1}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.codigo);
        Cenario cen;
        // A VISTA makes 1000 print its warning, so the PDF writer also has to handle a cell in
        // bold expanded type.
        cen.respostas.situacao = {"X", "A VISTA", "NAO"};
        const Impressao i = imprime(QLatin1String(caso.codigo), completo(), cen);
        // The directory is deleted at the end of each round. The file object is declared after it
        // and so is destroyed, and closed, before the deletion.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("conhecimento%1.pdf").arg(QLatin1String(caso.codigo)));
        ASSERT_TRUE(print::writeTextPdf(i.documento, pdf));
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF"));
        // "/Type /Page" is also the beginning of "/Type /Pages", the page tree node, so those
        // matches are subtracted: two pages and one node count 3 - 1 = 2. This works on the raw
        // bytes and needs the page objects to be stored uncompressed.
        EXPECT_EQ(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), caso.paginas);
    }
}

} // namespace dezLayouts
