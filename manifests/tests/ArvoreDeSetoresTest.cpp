// The zone trees as tables: the group romaneio's node texts and index (running group totals,
// one line per Bairro, wide counts and amounts), the rows a node takes whatever its name's
// length, and the manifest-by-sector tree.
#include "manifests/ArvoreDeSetores.h"

#include <gtest/gtest.h>

using namespace cv::manifests;

namespace {

// One bill as a row of the test tables, which linhaDe turns into a LinhaDoGrupo. It holds bare
// char pointers and owns nothing, so the text behind them must outlive the row: literals do, and
// muitasNotas has to keep its own storage.
struct Fatura {
    const char *nomeDoGrupo, *grupo, *ordemDoGrupo;
    int ordemDoSetor;   // 0: the group does not list the sector
    const char *setor, *cidade, *bairro, *cnpj;
    double peso, valor, frete;
};

// Builds the input row of arvoreDoGrupo from one bill. Branches and sector type are the same for
// every bill, so rows differ only by what the table states and by the number n.
LinhaDoGrupo linhaDe(const Fatura &f, int n)
{
    LinhaDoGrupo l;
    l.filialDestino = QStringLiteral("02");
    l.filialGrupo = QStringLiteral("01");
    l.nomeDoGrupo = QString::fromUtf8(f.nomeDoGrupo);
    l.grupo = QLatin1String(f.grupo);
    l.ordemDoGrupo = QLatin1String(f.ordemDoGrupo);
    // A 0 leaves the field as LinhaDoGrupo constructs it. That is how a table states an unlisted
    // sector, and aSectorTheGroupDoesNotListComesFirst relies on the difference.
    if (f.ordemDoSetor > 0)
        l.ordemDoSetor = f.ordemDoSetor;
    l.tipoDeSetor = QStringLiteral("BAI");
    l.codigoDoSetor = QLatin1String(f.setor);
    l.codigoDaCidade = QLatin1String(f.cidade);
    l.bairro = QString::fromUtf8(f.bairro);
    l.cnpjDestinatario = QLatin1String(f.cnpj);
    l.peso = f.peso;
    l.valorDaNota = f.valor;
    l.freteTotal = f.frete;
    // Pads the number with zeros to 12 digits, so bill 1 becomes 000000000001 and no two bills of
    // one table share a number.
    l.controle = QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0'));
    l.filialLancamento = QStringLiteral("01");
    return l;
}

// Bills are numbered by their place in the table, from 1, before the sort moves them. The sort
// belongs here because the tests hand this result straight to arvoreDoGrupo, and the running
// totals depend on row order.
QList<LinhaDoGrupo> linhasDe(const QList<Fatura> &faturas)
{
    QList<LinhaDoGrupo> out;
    for (const Fatura &f : faturas)
        out.append(linhaDe(f, int(out.size()) + 1));
    ordenaLinhasDoGrupo(out);
    return out;
}

// Two bills for one consignee, so the line must show 2 bills but 1 consignee. The sums are 10.5 +
// 2.25 = 12.75 of weight, 1234.5 of value and 75.1 of freight.
const QList<Fatura> UmSetor{
    {"CENTRO NORTE", "G01", "01", 1, "S01", "000001", "CENTRO", "11.111.111/0001-11", 10.5, 1000, 50},
    {"CENTRO NORTE", "G01", "01", 1, "S01", "000001", "CENTRO", "11.111.111/0001-11", 2.25, 234.5, 25.1},
};
// given out of order: the sectors' places 10, 1, 2 must sort as numbers
const QList<Fatura> TresSetores{
    {"LESTE", "G02", "02", 10, "S13", "000001", "BOA VISTA", "D", 3, 100, 10},
    {"LESTE", "G02", "02", 2, "S12", "000001", "VILA NOVA", "C", 1.5, 100, 10},
    {"LESTE", "G02", "02", 1, "S11", "000001", "JARDIM AMERICA", "A", 3, 100, 10},
    {"LESTE", "G02", "02", 10, "S13", "000001", "BOA VISTA", "D", 3, 100, 10},
    {"LESTE", "G02", "02", 2, "S12", "000001", "VILA NOVA", "B", 1.5, 100, 10},
    {"LESTE", "G02", "02", 10, "S13", "000001", "BOA VISTA", "E", 3, 100, 10},
};
// Two sector codes under the same Bairro name, with different consignees: the tree must give one
// line counting 2 and 2, not two lines.
const QList<Fatura> BairroRepetido{
    {"OESTE", "G03", "03", 1, "S21", "000001", "CENTRO", "X", 1, 10, 1},
    {"OESTE", "G03", "03", 2, "S22", "000001", "CENTRO", "Y", 1, 10, 1},
};

// 120 bills for 120 different consignees, to fill three digits in both counts. The values add up
// to 1234448.89 + 119 = 1234567.89, which prints as 1.234.567,89, one character more than the
// amount keeps.
QList<Fatura> muitasNotas()
{
    QList<Fatura> out;
    for (int i = 0; i < 120; ++i)
        out.append({"NORTE", "G04", "04", 1, "S31", "000001", "BAIRRO COM NOME MUITO COMPRIDO DEMAIS", "", 1,
                    i == 0 ? 1234448.89 : 1.0, 1});
    // Static because the returned rows point into these bytes after the function ends. Each call
    // clears them, so a list from an earlier call must not be read after a new one.
    static QList<QByteArray> cnpjs;
    cnpjs.clear();
    for (int i = 0; i < 120; ++i)
        cnpjs.append(QByteArray::number(i));
    // Pointers are taken in a pass of their own, once the list of numbers is complete and will not
    // grow again.
    for (int i = 0; i < 120; ++i)
        out[i].cnpj = cnpjs[i].constData();
    return out;
}

// The expected tree of one table. textos and tipos run parallel to the nodes by index; only the
// length of textos is checked, so tipos must have as many entries.
struct CasoDaArvore {
    const char *nome;
    QList<Fatura> faturas;
    QStringList textos;
    QList<TipoDoNo> tipos;
};

TEST(ArvoreDoGrupo, nodeTextsAndKinds)
{
    const auto G = TipoDoNo::Grupo, S = TipoDoNo::Setor;
    // A sector's text is the name cut or padded to 30 characters, two counts of 8 (bills, then
    // distinct consignees) and three figures of 14 (weight, value, freight). In the second case
    // the bills run 1, 1 + 2 = 3, 3 + 3 = 6, while the consignees reach only 5 because two of BOA
    // VISTA's three bills share D.
    const QList<CasoDaArvore> casos{
        {"one sector: the line holds the whole group", UmSetor,
         {"CENTRO NORTE", "CENTRO                               2       1        12,750      1.234,50         75,10"},
         {G, S}},
        {"three sectors: totals run on, the third shows the group", TresSetores,
         {"LESTE", "JARDIM AMERICA                       1       1         3,000        100,00         10,00",
          "VILA NOVA                            3       3         6,000        300,00         30,00",
          "BOA VISTA                            6       5        15,000        600,00         60,00"},
         {G, S, S, S}},
        {"two sectors of one Bairro make one line", BairroRepetido,
         {"OESTE", "CENTRO                               2       2         2,000         20,00          2,00"},
         {G, S}},
        {"counts of 100 and more, a 12-character amount keeps its last 11", muitasNotas(),
         {"NORTE", "BAIRRO COM NOME MUITO COMPRIDO     120     120       120,000   .234.567,89        120,00"},
         {G, S}},
        {"each group starts its counters again", UmSetor + BairroRepetido,
         {"CENTRO NORTE", "CENTRO                               2       1        12,750      1.234,50         75,10", "OESTE",
          "CENTRO                               2       2         2,000         20,00          2,00"},
         {G, S, G, S}},
    };
    for (const CasoDaArvore &c : casos) {
        SCOPED_TRACE(c.nome);
        const QList<NoDoGrupo> nos = arvoreDoGrupo(linhasDe(c.faturas));
        // Must be an ASSERT: with a different node count the loop below would index past the
        // expected lists.
        ASSERT_EQ(nos.size(), c.textos.size());
        // Index of the latest group node, which the sector nodes after it must name as their
        // parent. Groups themselves have parent -1.
        int grupo = -1;
        for (int i = 0; i < nos.size(); ++i) {
            EXPECT_EQ(nos[i].indice, i);
            EXPECT_EQ(nos[i].texto, c.textos[i]);
            EXPECT_EQ(nos[i].tipo, c.tipos[i]);
            if (nos[i].tipo == TipoDoNo::Grupo)
                grupo = i;
            EXPECT_EQ(nos[i].pai, nos[i].tipo == TipoDoNo::Grupo ? -1 : grupo);
        }
    }
}

// Checks the codes a node carries beside its text. The group node has a sector code too, so a
// filled codigoDoSetor does not mark a node as a sector; tipo does.
TEST(ArvoreDoGrupo, theIndexRowsCarryTheirSectorsCodes)
{
    const QList<NoDoGrupo> nos = arvoreDoGrupo(linhasDe(TresSetores));
    ASSERT_EQ(nos.size(), 4);
    EXPECT_EQ(nos[0].codigoDoGrupo, "G02");
    EXPECT_EQ(nos[0].codigoDoSetor, "S11");   // the group's first row
    EXPECT_EQ(nos[2].codigoDoSetor, "S12");
    EXPECT_EQ(nos[3].codigoDoSetor, "S13");
    EXPECT_EQ(nos[3].codigoDaCidade, "000001");
    EXPECT_EQ(nos[3].tipoDoSetor, "BAI");
    // a line of two sectors carries its first one's
    EXPECT_EQ(arvoreDoGrupo(linhasDe(BairroRepetido))[1].codigoDoSetor, "S21");
}

TEST(ArvoreDoGrupo, aSectorTheGroupDoesNotListComesFirst)
{
    // A copy, so the shared table stays as it is for the other tests. The unlisted bill goes in
    // last, so its place right after the group node can only come from the sort.
    QList<Fatura> f = TresSetores;
    f.append({"LESTE", "G02", "02", 0, "S19", "000001", "SEM ORDEM", "Z", 1, 1, 1});
    const QList<NoDoGrupo> nos = arvoreDoGrupo(linhasDe(f));
    ASSERT_EQ(nos.size(), 5);
    EXPECT_TRUE(nos[1].texto.startsWith(QLatin1String("SEM ORDEM ")));
}

// What "+" takes: the node's kind decides, never its text's length.
TEST(ArvoreDoGrupo, aNodeTakesItsGroupsOrItsSectorsRows)
{
    QList<Fatura> f = TresSetores;
    // A name of 31 characters is longer than the 30 of a sector line's name column.
    for (Fatura &x : f)
        x.nomeDoGrupo = "GRUPO DE NOME COM TRINTA E UM C";   // 31 characters
    f.append({"OUTRO", "G09", "09", 1, "S12", "000001", "VILA NOVA", "Q", 1, 1, 1});   // same sector code, other group
    // Same group as the first rows but city 000002, so the group node must leave this bill out and
    // S14 must not show up in its result.
    f.append({"GRUPO DE NOME COM TRINTA E UM C", "G02", "02", 3, "S14", "000002", "OUTRA CIDADE", "R", 1, 1, 1});
    const QList<LinhaDoGrupo> linhas = linhasDe(f);
    const QList<NoDoGrupo> nos = arvoreDoGrupo(linhas);
    // Gives the sector codes of the rows a node takes. linhasDoNo returns indexes into the list it
    // is given, so that must be the list the tree was built from. The codes are sorted because the
    // order of the rows is not under test.
    const auto controles = [&](const NoDoGrupo &n) {
        QStringList out;
        for (int i : linhasDoNo(linhas, n))
            out << linhas[i].codigoDoSetor;
        out.sort();
        return out;
    };
    // Both facts are preconditions of the check below: if the name were cut or the node were no
    // group, its rows would prove nothing about long names.
    ASSERT_EQ(nos[0].texto.size(), 31);
    ASSERT_EQ(nos[0].tipo, TipoDoNo::Grupo);
    // the group's city is its first row's: the bill of another city stays
    EXPECT_EQ(controles(nos[0]), QStringList({"S11", "S12", "S12", "S13", "S13", "S13"}));
    // Both groups have a VILA NOVA line. Either serves, since each must take the two S12 bills of
    // G02 and the one of G09.
    const auto vila = std::find_if(nos.begin(), nos.end(), [](const NoDoGrupo &n) { return n.texto.startsWith(u"VILA NOVA"); });
    ASSERT_NE(vila, nos.end());
    // a sector line takes its sector in its city, whichever group lists it
    EXPECT_EQ(controles(*vila), QStringList({"S12", "S12", "S12"}));
    // reading the rows changes none of them
    EXPECT_EQ(arvoreDoGrupo(linhas).size(), nos.size());
}

// Covers the two column helpers, which cut at opposite ends: alinhaADireita drops characters on
// the left, cortaEPreenche on the right.
TEST(ArvoreDoGrupo, rightAlignmentKeepsTheLastCharacters)
{
    struct Caso {
        const char *texto;
        int largura;
        const char *esperado;
    };
    // Shorter, exact and longer than the width, then empty: 123456 in 5 places loses its leading
    // 1, and an empty text still fills its column with spaces.
    for (const Caso &c : {Caso{"7", 5, "    7"}, Caso{"12345", 5, "12345"}, Caso{"123456", 5, "23456"},
                          Caso{"1.234.567,89", 11, ".234.567,89"}, Caso{"", 3, "   "}})
        EXPECT_EQ(alinhaADireita(QLatin1String(c.texto), c.largura), QLatin1String(c.esperado)) << c.texto;
    EXPECT_EQ(cortaEPreenche(QStringLiteral("ABC"), 5), "ABC  ");
    EXPECT_EQ(cortaEPreenche(QStringLiteral("ABCDEFG"), 5), "ABCDE");
}

// Rows are joined with their neighbours when the sector is equal after trailing spaces are
// dropped, and each node sums only its own rows, unlike the running totals of the group tree.
TEST(ArvoreDosSetores, oneNodePerRunOfEqualSectors)
{
    // The three numbers are value, weight and freight, in that order, whereas Fatura puts the
    // weight first.
    const QList<LinhaDoSetor> linhas{
        {"ZONA NORTE", "000000000001", "01", 100, 10, 5},
        {"ZONA SUL", "000000000002", "01", 1000, 20.25, 60},
        {"ZONA SUL  ", "000000000003", "01", 500, 10.25, 30},
        {"", "000000000004", "01", 1, 1, 1},
    };
    const QList<NoDoSetor> nos = arvoreDosSetores(linhas);
    ASSERT_EQ(nos.size(), 3);
    EXPECT_EQ(nos[1].setor, "ZONA SUL");
    // Zero-based positions in the input: rows 1 and 2 give 20.25 + 10.25 = 30.5 of weight, 1500 of
    // value and 90 of freight.
    EXPECT_EQ(nos[1].linhas, QList<int>({1, 2}));
    EXPECT_EQ(nos[1].texto, "ZONA SUL                                 2        30,500      1.500,00         90,00");
    EXPECT_EQ(nos[0].texto, "ZONA NORTE                               1        10,000        100,00          5,00");
    // A blank sector is not dropped; its row gets a node of its own.
    EXPECT_EQ(nos[2].linhas, QList<int>({3}));
    EXPECT_DOUBLE_EQ(nos[1].valor, 1500.0);
}

} // namespace
