// The received EDI files as read: each reading table against the edge cases of its layout, and
// the tree the lines of a file become.
#include "edi/RegrasDaInstalacao.h"
#include "edi/import/AmostrasEdi.h"
#include "edi/import/LeituraEdi.h"

#include <gtest/gtest.h>

using namespace cv;

namespace {

// A line of `largura` blanks with each text laid at its 1-based position.
QString linha(int largura, std::initializer_list<std::pair<int, const char *>> campos)
{
    // Layouts differ in width, so the caller gives it: 240 for NOTFIS, 200 for PREFAT, 157 for
    // DHL, 95 for RELPEN and RELCON.
    QString l(largura, u' ');
    for (const auto &[inicio, texto] : campos) {
        const QString t = QString::fromUtf8(texto);
        l.replace(inicio - 1, t.size(), t);
    }
    return l;
}

// One field of one record read leniently, as the import reads it.
QVariant le(const char *layout, const char *registro, const QString &l, const char *campo)
{
    const text::RecordLayout &r = edi::layoutEdi(QLatin1String(layout)).record(QString::fromLatin1(registro));
    // The parsed record is given only a view of l, which the caller keeps alive for the whole
    // call.
    text::ParsedRecord p(r, QStringView(l), 1);
    p.setLenient(true);
    // A misspelt field name gives a negative index. The expectation records the failure, and the
    // null return below avoids reading with that index; a case that expects null still fails.
    const int f = r.field(QString::fromLatin1(campo));
    EXPECT_GE(f, 0) << campo;
    return f < 0 ? QVariant() : p.value(f);
}

TEST(LeituraEdi, eachReadingTableReadsItsEdgeCases)
{
    // Implied decimals: 0000012 is 0.12 volumes, and 000000000123456 is an amount of 1234.56.
    const QString volumes12 = linha(240, {{1, "313"}, {79, "0000012"}, {86, "000000000123456"}});
    const QString volumes1234 = linha(240, {{1, "313"}, {79, "0001234"}});
    // An impossible date beside good fields, to show that only the date is lost while the number
    // and the volumes of the same line are still read.
    const QString fevereiro = linha(240, {{1, "313"}, {33, "00012345"}, {41, "31022005"}, {49, "CONFECCOES"}, {79, "0000300"}});
    // The address takes 40 columns, 33 to 72, and the table keeps 35 of them, so the text ends at
    // "CONJUNTO 1". Columns 18 to 32 stay blank for the untrimmed C03Inscricao.
    const QString endereco40 = linha(240, {{1, "311"}, {4, "77889900000166"}, {33, "AVENIDA ANDRADE NEVES 45 CONJUNTO 1234XY"}});
    const QString relpen = linha(95, {{1, "372"}, {23, "015"}});
    const QString relcon = linha(95, {{1, "381"}, {19, "15062026"}});
    const QString prefat = linha(200, {{1, "392"}, {40, "0012"}, {24, "15062026"}});
    // Seven whole digits at 87 and four decimals at 94 follow each other with no separator:
    // 0000012 and 5000 make 12.5.
    const QString cubico = linha(157, {{1, "003"}, {87, "0000012"}, {94, "5000"}});
    const QString dhl = linha(157, {{1, "000"}, {74, "15062026"}, {82, "0930"}});
    // The amount is ten digits at 58 followed by two for the cents at 68, giving 450.75. The due
    // date at 50 comes out as text with slashes, unlike the DHL date of record 000, which is a
    // real date.
    const QString vencimento = linha(157, {{1, "001"}, {50, "30062026"}, {58, "0000000450"}, {68, "75"}});
    // Ends at column 39, inside the address, which therefore still gives AVENIDA. Later fields
    // start past the end and must read as empty or null instead of failing.
    const QString curta = QStringLiteral("311778899000001661234567890     AVENIDA");

    // One case: the layout, record and field to read from a line, and the value expected.
    // QVariant() stands for no value and QString() for an empty text, so the two are not
    // interchangeable here.
    struct Caso {
        const char *nome, *layout, *registro;
        QString linha;
        const char *campo;
        QVariant esperado;
    };
    const Caso casos[] = {
        {"volumes carry two decimals", "notfis", "313", volumes12, "C13Volumes", 0.12},
        {"volumes 1234", "notfis", "313", volumes1234, "C13Volumes", 12.34},
        {"invoice amount", "notfis", "313", volumes12, "C14ValorDaNota", 1234.56},
        {"31 February is no date", "notfis", "313", fevereiro, "C10DataDeEmissao", QVariant()},
        {"the rest of that line is kept", "notfis", "313", fevereiro, "C09NumeoDaNotaFiscal", QStringLiteral("00012345")},
        {"and its numbers", "notfis", "313", fevereiro, "C13Volumes", 3.0},
        {"a 40-character address kept to 35", "notfis", "311", endereco40, "C04Endereco", QStringLiteral("AVENIDA ANDRADE NEVES 45 CONJUNTO 1")},
        {"a CNPJ stored formatted", "notfis", "311", endereco40, "C02Cnpj", QStringLiteral("77.889.900/0001-66")},
        {"a blank CNPJ is none", "notfis", "312", linha(240, {{1, "312"}}), "C03Cnpj", QString()},
        {"text is kept untrimmed", "notfis", "311", endereco40, "C03Inscricao", QString(15, u' ')},
        {"RELPEN days late are whole", "relpen", "372", relpen, "C05NumedoDiasAtraso", qint64(15)},
        {"RELCON 381 date kept as read", "relcon", "381", relcon, "C03DataDaGeracao", QStringLiteral("15062026")},
        {"PREFAT documents are whole", "prefat", "392", prefat, "C05QuantidadeDocumentos", qint64(12)},
        {"PREFAT date", "prefat", "392", prefat, "C03DataEmissao", QDate(2026, 6, 15)},
        {"a blank amount is no value", "prefat", "392", prefat, "C06ValorTotalPreFatura", QVariant()},
        {"DHL cubic volume has four decimals", "dhl", "003", cubico, "C14VolumeCubico", 12.5},
        {"DHL time as hh:mm", "dhl", "000", dhl, "C05Hora", QStringLiteral("09:30")},
        {"DHL date", "dhl", "000", dhl, "C04Data", QDate(2026, 6, 15)},
        {"DHL due date as its text", "dhl", "001", vencimento, "C10DataDeVencimento", QStringLiteral("30/06/2026")},
        {"DHL amount", "dhl", "001", vencimento, "C11ValorDoFrete", 450.75},
        {"a short line gives what it has", "notfis", "311", curta, "C04Endereco", QStringLiteral("AVENIDA")},
        {"and nothing past its end", "notfis", "311", curta, "C05Cidade", QString()},
        {"a date past its end is none", "notfis", "311", curta, "C08DataDeEmbarque", QVariant()},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QVariant v = le(c.layout, c.registro, c.linha, c.campo);
        // Nullness is compared first, because a null variant converts to 0 and could otherwise
        // pass for a number.
        EXPECT_EQ(v.isNull(), c.esperado.isNull()) << v.toString().toStdString();
        // Doubles are compared with a small tolerance, since values such as 0.12 have no exact
        // binary form. The other types must match exactly.
        if (c.esperado.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(v.toDouble(), c.esperado.toDouble());
        else if (!c.esperado.isNull())
            EXPECT_EQ(v, c.esperado) << v.toString().toStdString();
    }
}

TEST(LeituraEdi, aDhlAmountReadsTheSameWhateverStandsBetweenItsParts)
{
    // The amount is nine digits at 100, one column ignored at 109 and two cents at 110. Even a
    // digit in the middle column must not enter the number: with "9" the result is still 1234.56.
    for (const char *separador : {",", ".", " ", "X", "9"}) {
        SCOPED_TRACE(separador);
        const QString l = linha(157, {{1, "001"}, {100, "000001234"}, {109, separador}, {110, "56"}});
        EXPECT_DOUBLE_EQ(le("dhl", "001", l, "C15ValorDoBloqueio").toDouble(), 1234.56);
    }
    // read strictly, as the pre-invoice is, a bad amount names its line and positions
    const text::RecordLayout &r = edi::layoutEdi(QStringLiteral("dhl")).record(QStringLiteral("001"));
    const QString ruim = linha(157, {{1, "001"}, {100, "00000A234"}, {110, "56"}});
    // setLenient is not called here, so a bad field throws instead of giving null. The 7 is the
    // line number that the error must carry back.
    text::ParsedRecord p(r, QStringView(ruim), 7);
    try {
        // Reached only if value() does not throw, the failure on the next line keeps the test from
        // passing silently.
        p.value(r.field(QStringLiteral("C15ValorDoBloqueio")));
        ADD_FAILURE() << "a bad amount was read";
    } catch (const text::FixedWidthError &e) {
        EXPECT_EQ(e.line, 7);
        EXPECT_EQ(e.start, 100);
        // The range covers the whole field, 100 to 111, with the ignored column and the cents, not
        // just the nine digits holding the bad letter.
        EXPECT_EQ(e.end, 111);
        EXPECT_TRUE(e.found.startsWith(QLatin1String("00000A234")));
    }
}

TEST(LeituraEdi, everyShippedTableLoadsWithinItsRecords)
{
    // For each layout, its line width and its number of records. Adding a record to a table means
    // changing its count here, and for any layout but dhl the total below as well.
    const struct {
        const char *layout;
        int largura, registros;
    } tabelas[] = {{"notfis", 240, 10}, {"relpen", 95, 4}, {"prefat", 200, 7}, {"relcon", 95, 10}, {"dhl", 157, 4}};
    for (const auto &t : tabelas) {
        SCOPED_TRACE(t.layout);
        const text::FileLayout &l = edi::layoutEdi(QLatin1String(t.layout));
        EXPECT_FALSE(l.forWriting());
        EXPECT_EQ(l.width(), t.largura);
        EXPECT_EQ(int(l.records().size()), t.registros);
        // A field may end on the last column of its record but not beyond it.
        for (const auto &r : l.records())
            for (const text::FieldSpec &f : r->fields())
                EXPECT_LE(f.end, r->width()) << r->name().toStdString() << " " << f.name.toStdString();
    }
    // every record of the four trees has its table's reading record
    EXPECT_EQ(edi::todosOsRegistros().size(), 31);
    // Guards the pairing of each code with its layout: a record linked to another record's layout
    // would cut its lines at the wrong columns.
    for (const edi::RegistroEdi &r : edi::todosOsRegistros())
        EXPECT_EQ(r.layout->name(), r.codigo);
}

// The rows of one table as read.
QList<edi::LinhaDeRegistro> daTabela(const edi::ArquivoLido &a, const char *tabela)
{
    // Rows keep the order of the file, which lets the tests address them by index. The comparison
    // is case-sensitive, and table names mix styles, as EdiNotFis30AReg313 and EDINOTFIS30AREG000
    // do, so they must be spelt exactly.
    QList<edi::LinhaDeRegistro> out;
    for (const edi::LinhaDeRegistro &r : a.registros)
        if (r.registro->tabela == QLatin1String(tabela))
            out.append(r);
    return out;
}

QString valor(const edi::LinhaDeRegistro &r, const char *coluna)
{
    // Values are matched to columns by position. An unknown column gives index -1, for which
    // value() returns a null variant, so a misspelt name reads as an empty text.
    return r.valores.value(r.colunas.indexOf(QLatin1String(coluna))).toString();
}

TEST(LeituraEdi, theLinesBecomeTheTreeOfTheirKind)
{
    // The key given to each import; the rows carry it back in their Chave column.
    const QString chave = QStringLiteral("15/06/2026 09:30:00");
    {
        SCOPED_TRACE("numbering restarts under each parent");
        const edi::ArquivoLido a = edi::leArquivoEdi(chave, edi::amostrasDaDemo().at(0).linhas, QDate(2026, 6, 15));
        EXPECT_EQ(a.tipo, QStringLiteral("NOTFIS"));
        EXPECT_TRUE(a.observacoes.isEmpty()) << a.observacoes.join(u'\n').toStdString();
        const auto notas = daTabela(a, "EdiNotFis30AReg313");
        ASSERT_EQ(notas.size(), 4);
        // Two five-digit sequences joined, parent first: 0000300001 is the first 313 under the
        // third 312. The four invoices fall as two under the first recipient and one under each of
        // the others, with the count going back to 00001 each time.
        EXPECT_EQ(valor(notas[3], "Sequencia312") + valor(notas[3], "Sequencia313"), QStringLiteral("0000300001"));
        EXPECT_EQ(valor(notas[0], "Sequencia312") + valor(notas[0], "Sequencia313"), QStringLiteral("0000100001"));
        EXPECT_EQ(valor(notas[1], "Sequencia312") + valor(notas[1], "Sequencia313"), QStringLiteral("0000100002"));
        EXPECT_EQ(valor(notas[2], "Sequencia312") + valor(notas[2], "Sequencia313"), QStringLiteral("0000200001"));
        EXPECT_EQ(valor(notas[2], "Chave"), chave);
        EXPECT_EQ(valor(notas[2], "C09NumeoDaNotaFiscal"), QStringLiteral("00012003"));
        EXPECT_EQ(daTabela(a, "EDINOTFIS30AREG000").size(), 1);
        EXPECT_EQ(daTabela(a, "EDINOTFIS30AREG318").size(), 1);
    }
    {
        SCOPED_TRACE("a RELPEN keeps its 310 in the NOTFIS tables");
        // The 370 settles the kind although a 310 follows. The 000 line, which comes before
        // either, must still be stored under RELPEN, while the 310 goes to its NOTFIS table and
        // hangs from that same header through Sequencia000.
        const QStringList linhas{linha(95, {{1, "000"}}), linha(95, {{1, "370"}, {4, "RELPE1"}}), linha(240, {{1, "310"}, {4, "NOTFI1"}}),
                                 linha(95, {{1, "371"}, {4, "77889900000166"}})};
        const edi::ArquivoLido a = edi::leArquivoEdi(chave, linhas, QDate(2026, 6, 15));
        EXPECT_EQ(a.tipo, QStringLiteral("RELPEN"));
        EXPECT_EQ(daTabela(a, "EDIRELPENREG000").size(), 1);
        EXPECT_EQ(daTabela(a, "EDINOTFIS30AREG000").size(), 0);
        const auto documentos = daTabela(a, "EDINOTFIS30AREG310");
        ASSERT_EQ(documentos.size(), 1);
        EXPECT_EQ(valor(documentos[0], "Sequencia000"), QStringLiteral("00001"));
        EXPECT_EQ(daTabela(a, "EDIRELPENREG371").size(), 1);
    }
    {
        SCOPED_TRACE("no known code: no kind, no header");
        // A 000 alone does not settle the kind, so without another known code even that line gives
        // no row. All three lines are still kept in linhas.
        const QStringList linhas{linha(240, {{1, "000"}}), linha(240, {{1, "999"}}), QStringLiteral("texto qualquer")};
        const edi::ArquivoLido a = edi::leArquivoEdi(chave, linhas, QDate(2026, 6, 15));
        EXPECT_TRUE(a.tipo.isEmpty());
        EXPECT_EQ(a.linhas.size(), 3);
        EXPECT_TRUE(a.registros.isEmpty());
    }
    {
        SCOPED_TRACE("a 313 before any 312 is told and not stored");
        const QStringList linhas{linha(240, {{1, "000"}}), linha(240, {{1, "310"}}), linha(240, {{1, "311"}}),
                                 linha(240, {{1, "313"}, {33, "00000001"}}), linha(240, {{1, "312"}}), linha(240, {{1, "313"}, {33, "00000002"}})};
        const edi::ArquivoLido a = edi::leArquivoEdi(chave, linhas, QDate(2026, 6, 15));
        const auto notas = daTabela(a, "EdiNotFis30AReg313");
        ASSERT_EQ(notas.size(), 1);
        EXPECT_EQ(valor(notas[0], "C09NumeoDaNotaFiscal"), QStringLiteral("00000002"));
        ASSERT_EQ(a.observacoes.size(), 1);
        EXPECT_TRUE(a.observacoes[0].startsWith(QLatin1String("Linha 4:"))) << a.observacoes[0].toStdString();
        EXPECT_EQ(a.linhas.size(), 6);
    }
    {
        SCOPED_TRACE("a NOTFIS 1.0 file is stored converted");
        const edi::ArquivoLido a = edi::leArquivoEdi(chave, edi::amostrasDaDemo().at(1).linhas, QDate(2026, 6, 15));
        EXPECT_EQ(a.tipo, QStringLiteral("NOTFIS"));
        ASSERT_GE(a.linhas.size(), 5);
        EXPECT_TRUE(a.linhas[1].startsWith(QLatin1String("310")));
        EXPECT_TRUE(a.linhas[4].startsWith(QLatin1String("313")));
        const auto remetentes = daTabela(a, "EDINOTFIS30AREG311");
        ASSERT_EQ(remetentes.size(), 1);
        // Read from the variant directly, because valor() would turn the date into text.
        EXPECT_EQ(remetentes[0].valores.value(remetentes[0].colunas.indexOf(QStringLiteral("C08DataDeEmbarque"))).toDate(), QDate(2026, 6, 15));
        EXPECT_EQ(daTabela(a, "EdiNotFis30AReg313").size(), 1);
    }
}

TEST(RegrasDaInstalacao, aRuleAppliesToItsCnpjsAndRootsOnly)
{
    // The first entry is an eight-digit root and covers every branch, written with or without
    // punctuation. The second is a full CNPJ and covers only itself, so branch 0002 of the same
    // root is outside the rule.
    const QStringList regra{QStringLiteral("77.889.900"), QStringLiteral("45.789.123/0001-91")};
    const struct {
        const char *cnpj;
        bool naRegra;
    } casos[] = {{"77.889.900/0001-66", true}, {"77889900000247", true}, {"45.789.123/0001-91", true}, {"45.789.123/0002-72", false},
                 {"10.203.040/0001-94", false}, {"", false}};
    for (const auto &c : casos)
        EXPECT_EQ(edi::cnpjNaRegra(regra, QLatin1String(c.cnpj)), c.naRegra) << c.cnpj;
    EXPECT_FALSE(edi::cnpjNaRegra({}, QStringLiteral("77.889.900/0001-66"))) << "an empty rule applies to nobody";
    // An empty entry must not act as a root that every CNPJ begins with.
    EXPECT_FALSE(edi::cnpjNaRegra({QString()}, QStringLiteral("77.889.900/0001-66")));
    EXPECT_EQ(edi::nomesDasRegras().size(), 33);
    // removeDuplicates returns how many entries it removed, so 0 means that the names are all
    // different.
    EXPECT_EQ(edi::nomesDasRegras().removeDuplicates(), 0);
}

}  // namespace
