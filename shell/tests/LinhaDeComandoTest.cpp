/*
 * Follows the arguments of the main program from the raw command line to TConfig: splitting into
 * words and quoted groups, naming them by position, then copying them at the width of each field.
 * A separate test maps a manual version to its date.
 */
#include "shell/Config.h"
#include "shell/LinhaDeComando.h"

#include <gtest/gtest.h>

using namespace cv::shell;

TEST(LinhaDeComando, splitsLikeTheWorkstationRuntime)
{
    // Blanks separate arguments only outside quotes, and quotes are dropped from the result. An
    // empty pair must still yield an argument, since the meaning of each one depends on its
    // position.
    const struct {
        const char *line;
        QStringList expected;
    } cases[] = {
        {R"("MASTER" "SENHA" "01" "srv" "Operacional" "" "BD" "SIM")",
         {"MASTER", "SENHA", "01", "srv", "Operacional", "", "BD", "SIM"}},
        {R"(  a   b  )", {"a", "b"}},
        {R"("João da Silva" x)", {"João da Silva", "x"}},
        {R"(ab"c d"e)", {"abc de"}},                       // quotes inside a word group too
        {R"("MASTER" "SEN HA)", {"MASTER", "SEN HA"}},     // missing closing quote: runs to the end
        {R"("" "" "01")", {"", "", "01"}},                 // empty quoted arguments keep their place
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(separaLinhaDeComando(QString::fromUtf8(c.line)), c.expected) << c.line;
}

TEST(LinhaDeComando, absentArgumentsReadEmptyAndWidthsAreKept)
{
    // Only four arguments are given, so the later ones read empty. The first three are longer than
    // their fields: 17, 205 and 3 characters for 15, 200 and 2.
    const ArgumentosDoMenu a = argumentosDoMenu({QStringLiteral("LOGINCOMDEZESSEIS"), QString(200 + 5, QLatin1Char('x')),
                                                 QStringLiteral("012"), QStringLiteral(" host ")});
    EXPECT_TRUE(a.Modulo.isEmpty());
    EXPECT_TRUE(a.Compacta.isEmpty());

    TConfig config;
    copiaArgumentos(a, config);
    EXPECT_EQ(config.Login, QStringLiteral("LOGINCOMDEZESSE"));   // 15
    EXPECT_EQ(config.Senha.size(), 200);
    EXPECT_EQ(config.Filial, QStringLiteral("01"));
    EXPECT_EQ(config.Host, QStringLiteral(" host "));             // whole, untrimmed
}

TEST(LinhaDeComando, manualCteDatesFollowTheTrimmedVersion)
{
    const QDateTime keep(QDate(2000, 1, 1), QTime(0, 0));
    EXPECT_EQ(dataManualCTe(QStringLiteral("vm200 "), keep).date(), QDate(2014, 3, 26));
    EXPECT_EQ(dataManualCTe(QStringLiteral("vm103"), keep).date(), QDate(2011, 1, 1));
    EXPECT_EQ(dataManualCTe(QStringLiteral("vm104"), keep).date(), QDate(2011, 11, 1));
    // The comparison is case-sensitive; an unknown version returns the date passed in.
    EXPECT_EQ(dataManualCTe(QStringLiteral("VM200"), keep), keep);
}
