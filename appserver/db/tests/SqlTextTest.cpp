/*
 * Pins down the pure text functions beneath the database layer, none of which needs an open
 * connection. One prepare call yields the rewritten statement, the parameter names in placeholder
 * order, the statement count and the select list as written. Two later steps build on that result:
 * paramIndexes matches the names to the values a caller supplies, and servedNames matches the
 * select list to the column names an engine answers. The comparison and LIKE tests fix the text
 * rules both engines have to share, whether a rule is computed in this code or handed to
 * PostgreSQL as a regular expression.
 */
#include "appserver/db/SqlText.h"

#include <gtest/gtest.h>

using namespace cv::db;

TEST(SqlText, NamedParametersBecomePlaceholdersOutsideLiteralsAndComments)
{
    // Only three of the colons here start a parameter. The cast, both quoted texts and the two
    // comments must come through untouched, or a value would be asked for x, y, z or w.
    const auto p = sql::prepare(QStringLiteral(
        "select a::text, ':x' as s, \":y\" from T -- :z\n where F = :Filial and G = :P0 and H = :filial /* :w */"),
        Backend::PostgreSQL);
    // Names are kept in lower case, one per placeholder. PostgreSQL gets a fresh number at each
    // occurrence, so Filial, written twice in different case, fills places 1 and 3 and its name is
    // listed twice.
    EXPECT_EQ(p.paramNames, QStringList({QStringLiteral("filial"), QStringLiteral("p0"), QStringLiteral("filial")}));
    EXPECT_TRUE(p.text.contains(QLatin1String("F = $1 and G = $2 and H = $3")));
    EXPECT_TRUE(p.text.contains(QLatin1String("a::text, ':x' as s, \":y\"")));
    EXPECT_EQ(p.statements, 1);
    EXPECT_EQ(p.firstKeyword, QStringLiteral("SELECT"));

    // A semicolon counts as a separator only when another statement follows it.
    const auto s = sql::prepare(QStringLiteral("select 1 where x = :a; delete from T"), Backend::SQLite);
    EXPECT_EQ(s.statements, 2);
    EXPECT_TRUE(s.text.contains(QLatin1String("x = ?1")));
    // For SQLite a repeated name reuses its first number: :A at the end becomes ?1 again, and the
    // list holds two names for three placeholders.
    const auto reused = sql::prepare(QStringLiteral("select :a, :b where x = :A"), Backend::SQLite);
    EXPECT_EQ(reused.paramNames, QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(reused.text.contains(QLatin1String("select ?1, ?2 where x = ?1")));
    // The quoted semicolon is data and the last one has only a blank after it, so neither adds a
    // statement.
    EXPECT_EQ(sql::prepare(QStringLiteral("select ';' ; "), Backend::SQLite).statements, 1);
}

TEST(SqlText, LikeOnPostgresKeepsTheOperandAndWhatFollows)
{
    const auto p = sql::prepare(QStringLiteral(
        "select * from T where Nome not like '%' || :P0 || '%' and (Cidade like :P1) and x = 1"), Backend::PostgreSQL);
    // The pattern operand is the whole concatenation, up to the "and". Stopping at the first '%'
    // would leave || $1 outside the function call and change the meaning.
    EXPECT_TRUE(p.text.contains(QLatin1String("Nome  !~* (cv_like_regex(('%' || $1 || '%'), '')")))
        << qPrintable(p.text);
    // The parenthesis that closes the group belongs to the statement, not to the pattern, so the
    // operand ends before it and it is written back after the collation.
    EXPECT_TRUE(p.text.contains(QLatin1String("(Cidade  ~* (cv_like_regex(($2), '') COLLATE \"und-x-icu\") )")))
        << qPrintable(p.text);
    EXPECT_TRUE(p.text.endsWith(QLatin1String("and x = 1")));
    // The escape clause is taken out of the statement and its character becomes the second
    // argument of the function; the order by behind it has to survive.
    const auto e = sql::prepare(QStringLiteral("select 1 where a like :p escape '!' order by 1"), Backend::PostgreSQL);
    EXPECT_TRUE(e.text.contains(QLatin1String("cv_like_regex(($1), '!')"))) << qPrintable(e.text);
    EXPECT_TRUE(e.text.endsWith(QLatin1String("order by 1")));
}

TEST(SqlText, LikeFollowsTheOldServersPatterns)
{
    struct Case { const char *value, *pattern; bool match; };
    // Every row runs with ! as the escape character, so 100!% matches a literal percent sign and
    // not 1000. Blanks at the end of a pattern do count, unlike those of the value.
    const Case cases[] = {
        {"Jose da Silva", "jose%", true},
        {"JOSÉ", "josé", true},
        {"JOSE", "josé", false},          // accents count
        {"abc   ", "abc", true},          // trailing blanks of the value do not
        {"abc", "abc ", false},
        {"abc", "a_c", true},
        {"ac", "a_c", false},
        {"a5c", "a[0-9]c", true},
        {"axc", "a[^x]c", false},
        {"100%", "100!%", true},
        {"1000", "100!%", false},
        {"", "%", true},
        {"xyz", "%y%", true},
        {"xyz", "%q%", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sql::likeMatch(QString::fromUtf8(c.value), QString::fromUtf8(c.pattern), u'!'), c.match)
            << c.value << " LIKE " << c.pattern;
}

TEST(SqlText, CollationIgnoresCaseAndTrailingBlanksAndOrdersAccentsByBaseLetter)
{
    EXPECT_EQ(sql::compareText(u"abc", u"ABC  "), 0);
    EXPECT_LT(sql::compareText(u"abc", u"abd"), 0);
    // By code point Á (U+00C1) comes after B (U+0042); it sorts first here because base letters
    // are compared before accents.
    EXPECT_LT(sql::compareText(u"Ábaco", u"Bola"), 0);
    EXPECT_LT(sql::compareText(u"a", u"á"), 0);
    EXPECT_GT(sql::compareText(u"ab", u"a"), 0);
    // A blank inside the text takes part in the comparison and sorts before b; only those at the
    // end are dropped.
    EXPECT_LT(sql::compareText(u"a b", u"ab"), 0);
}

// The collation SQLite calls on its UTF-8 bytes orders exactly as the text comparison above.
TEST(SqlText, CollationOnUtf8BytesOrdersAsOnText)
{
    struct Case {
        const char *a, *b;
        int sign;
    };
    const Case cases[] = {
        {"abc", "ABC  ", 0},
        {"abc", "abd", -1},
        {"Ábaco", "Bola", -1},
        {"a", "á", -1},
        {"ab", "a", 1},
        {"a b", "ab", -1},
        {"SÃO PAULO", "são paulo   ", 0},
        {"AÇÚCAR", "acucar", 1},          // same letters: the accented one after
        {"Ação", "Acao Z", -1},           // the shorter first, whatever its accents
        {"", "   ", 0},
        {"", "a", -1},
        {"Ω", "ω", 0},                    // beyond Latin: case still folds
        {"😀", "z", 1},                   // past U+FFFF: by its UTF-16 units
        {"a\xC3", "a", 1},                // a cut sequence is a character of its own
    };
    for (const Case &c : cases) {
        const QByteArray a(c.a), b(c.b);
        // Only the sign of a comparison is checked, so its size may vary freely.
        const auto sign = [](int v) { return (v > 0) - (v < 0); };
        EXPECT_EQ(sign(sql::compareTextUtf8(a.constData(), int(a.size()), b.constData(), int(b.size()))), c.sign) << c.a << " vs " << c.b;
        // Swapping the sides must flip the sign: SQLite requires this of a collation, and its
        // indexes can't be searched reliably without it.
        EXPECT_EQ(sign(sql::compareTextUtf8(b.constData(), int(b.size()), a.constData(), int(a.size()))), -c.sign) << c.b << " vs " << c.a;
        // A cut sequence decodes to the replacement character, which encodes to other bytes than
        // the original, so that row is left to the byte comparison alone.
        if (QString::fromUtf8(a).toUtf8() == a)   // well-formed: the text comparison agrees
            EXPECT_EQ(sign(sql::compareText(QString::fromUtf8(a), QString::fromUtf8(b))), c.sign) << c.a << " vs " << c.b;
    }
}

TEST(SqlText, EveryPlaceholderTakesTheFirstParameterOfItsName)
{
    using cv::data::Param;
    // want[i] is the position in params of the value for names[i].
    struct Case {
        const char *what;
        QStringList names;
        cv::data::Params params;
        QList<int> want;
    };
    // a long list both ways round: the table lookup, not the scan, answers it
    QStringList many;
    cv::data::Params reversed;
    QList<int> wantReversed;
    for (int i = 0; i < 400; ++i)
        many << QStringLiteral("k%1").arg(i);
    // Runs downwards, so k399 lands at position 0 and k0 at 399. Odd numbers are written as :K399,
    // which makes the long list test the colon and the case too.
    for (int i = 399; i >= 0; --i)
        reversed << Param{QString::fromLatin1(i % 2 ? ":K%1" : "k%1").arg(i), i};
    for (int i = 0; i < 400; ++i)
        wantReversed << 399 - i;
    // In the last row DUP sits at 400, right after the 400 reversed entries, and dup at 401; the
    // earlier one must win.
    const QList<Case> cases = {
        {"in order", {QStringLiteral("a"), QStringLiteral("b")}, {{QStringLiteral("A"), 1}, {QStringLiteral("b"), 2}}, {0, 1}},
        {"colon and case", {QStringLiteral("filial")}, {{QStringLiteral(":FILIAL"), 1}}, {0}},
        {"first of two", {QStringLiteral("a")}, {{QStringLiteral("x"), 0}, {QStringLiteral("a"), 1}, {QStringLiteral(":A"), 2}}, {1}},
        {"one name in two places", {QStringLiteral("p"), QStringLiteral("q"), QStringLiteral("p")},
         {{QStringLiteral("q"), 0}, {QStringLiteral("p"), 1}}, {1, 0, 1}},
        {"400 reversed", many, reversed, wantReversed},
        {"400 with a first of two", many + QStringList{QStringLiteral("dup")},
         reversed + cv::data::Params{{QStringLiteral("DUP"), 1}, {QStringLiteral("dup"), 2}}, wantReversed + QList<int>{400}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sql::paramIndexes(c.names, c.params), c.want);
    }
    // Both a short and a long list are tried, so a missing name has to be reported whichever way
    // the search is done.
    for (const auto &params : {cv::data::Params{{QStringLiteral("a"), 1}}, reversed}) {
        try {
            // The first name is made from the list's own first entry (:K399 gives k399), so only
            // the second can fail.
            sql::paramIndexes(QStringList{params[0].name.mid(params[0].name.startsWith(u':') ? 1 : 0).toLower(), QStringLiteral("missing")},
                              params);
            FAIL() << "a name with no value was bound";
        } catch (const DbError &e) {
            EXPECT_EQ(e.code(), QStringLiteral("sql"));
            EXPECT_TRUE(e.message().contains(QLatin1String(":missing"))) << qPrintable(e.message());
        }
    }
}

TEST(SqlText, OnlyTransactionControlLeavesKeptStatementsAlone)
{
    // One statement of another kind makes the whole script false, as with the DROP TABLE after a
    // savepoint.
    const struct { const char *script; bool control; } cases[] = {
        {"BEGIN IMMEDIATE", true}, {"COMMIT", true}, {"SAVEPOINT sp1", true}, {"release savepoint sp1", true},
        {"ROLLBACK TO SAVEPOINT sp1; RELEASE SAVEPOINT sp1", true}, {"", false},
        {"CREATE TABLE T (A INTEGER)", false}, {"SAVEPOINT a; DROP TABLE T", false}, {"ALTER TABLE T ADD B INTEGER", false},
        {"PRAGMA foreign_keys=ON", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sql::onlyTransactionControl(QString::fromLatin1(c.script)), c.control) << c.script;
}
TEST(SqlText, ServedNamesAreTheSelectListsOwnWhateverCaseTheEngineAnswers)
{
    auto l = [](std::initializer_list<const char *> v) {
        QStringList out;
        for (const char *s : v) out.append(QString::fromUtf8(s));
        return out;
    };
    struct Case { const char *sql; QStringList engine, want; };
    // A star's width comes from the engine's column count: with four columns answered, Primeiro
    // and Ultimo take the outer two and M.* covers the 2 between. Two explicit items against one
    // answered column can't be aligned, so no spelling is offered.
    const Case cases[] = {
        // an alias, with and without AS
        {"select Nome as NomeDoMotorista, M.Nome NomeMotorista from M", l({"nomedomotorista", "nomemotorista"}),
         l({"NomeDoMotorista", "NomeMotorista"})},
        // a quoted alias keeps its quotes' spelling
        {"select Nome as \"Nome Completo\", 1 AS \"MiXeD\"\"X\" from M", l({"Nome Completo", "MiXeD\"X"}),
         l({"Nome Completo", "MiXeD\"X"})},
        // expressions without alias: their text as written
        {"select Count(*), Sum(Valor),'A' || Nome, case when a = 1 then 'x' end from T",
         l({"count", "sum", "?column?", "case"}), l({"Count(*)", "Sum(Valor)", "'A' || Nome", "case when a = 1 then 'x' end"})},
        {"select :P0 as Valor, :P1 from T", l({"valor", "?column?"}), l({"Valor", ":P1"})},
        // a table's * tells nothing of its columns; what stands around it does
        {"select T.*, Count(*) as Qt from T", l({"a", "b", "qt"}), l({"", "", "Qt"})},
        {"select X as Primeiro, M.*, Nome Ultimo from M", l({"primeiro", "a", "b", "ultimo"}), l({"Primeiro", "", "", "Ultimo"})},
        {"select * from T", l({"a", "b"}), l({"", ""})},
        // columns of a join, as written
        {"select V.Placa, \"M\".\"Nome\" from Veiculo V join Motorista M on M.Id = V.Motorista", l({"placa", "Nome"}),
         l({"Placa", "Nome"})},
        // names that differ only in case: each place its own spelling
        {"select a.Nome, b.NOME, (select max(QTD) from (select Q as QTD from X) s) as qtd from A a, B b",
         l({"nome", "nome", "qtd"}), l({"Nome", "NOME", "qtd"})},
        // the first branch of a union, the main select after WITH, DISTINCT and a subquery in the list
        {"select A as Um from T union select B as Dois from U", l({"um"}), l({"Um"})},
        {"with c as (select x as Y from t) select x as Xis from c", l({"xis"}), l({"Xis"})},
        {"select distinct (select max(v) from t) as Maior, CASE WHEN a THEN 1 ELSE 0 END Flag from T",
         l({"maior", "flag"}), l({"Maior", "Flag"})},
        // a list read wrong tells nothing: a column count that differs, a name the engine denies
        {"select a, b from T", l({"a"}), l({""})},
        {"select a from T", l({"x"}), l({""})},
        {"update T set a = 1 where b = 2", l({}), l({})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sql);
        const auto p = sql::prepare(QString::fromUtf8(c.sql), Backend::PostgreSQL);
        EXPECT_EQ(sql::servedNames(p.selectList, c.engine), c.want);
        // the list is read from the statement as written, whichever engine it is prepared for
        EXPECT_EQ(sql::prepare(QString::fromUtf8(c.sql), Backend::SQLite).selectList, p.selectList);
    }
}
