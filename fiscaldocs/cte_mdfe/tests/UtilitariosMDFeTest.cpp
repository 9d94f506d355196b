// The MDF-e exception family with its log, and the small MDF-e routines.
#include "fiscaldocs/cte_mdfe/UtilitariosMDFe.h"

#include "platform/data/ClientDataSet.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace cv::fiscal::mdfe;

namespace {

// The log folder is process-wide state that outlives a fixture, so each test has to hand it back
// as it found it. The tests that set no folder count on this.
class UtilitariosMDFeTest : public ::testing::Test
{
protected:
    // An empty path restores the default, the program folder. Without this, a later test would
    // still log into a QTemporaryDir that is already deleted.
    void TearDown() override { DefinirPastaDoLogDeExcecaoMDFe({}); }
    // Returns the log in the given folder as lines without their line ends. A file that cannot be
    // opened gives an empty list, which callers use to show that nothing was written there.
    static QStringList mdfeLogLines(const QString &folder)
    {
        QFile f(QDir(folder).filePath(QStringLiteral("mdfe_exception.log")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QString text = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
        QStringList lines = text.split(QStringLiteral("\r\n"));
        // The text ends in a line break, so split leaves an empty last piece: "a\r\nb\r\n" gives
        // "a", "b" and "". Dropping it makes the list size equal the number of log entries.
        lines.removeLast();
        return lines;
    }
    // Serves as the program folder of one test. Members are destroyed after TearDown has run, so
    // the log setting is reset while this folder still exists.
    cv::test::TemporaryHome m_home;
};

// Stamp, thread, the blanks after the dash, class, message.
const QRegularExpression kMdfeLine(QStringLiteral(R"(^\[(\d\d)/(\d\d)/(\d{4}) (\d\d):(\d\d):(\d\d):(\d{3})\] (\d+) -( +)(\w+) : (.*)$)"));

// Constructing an exception is what writes its log line; throwing or catching it adds nothing. The
// three objects built here must therefore leave exactly three lines, in the order of construction.
TEST_F(UtilitariosMDFeTest, PlainAndFormattedExceptionsLogTheirTwoLineForms)
{
    QTemporaryDir pasta;
    const QString erros = pasta.path() + QStringLiteral("/erros/mdfe");   // made on demand, parents too
    DefinirPastaDoLogDeExcecaoMDFe(erros);
    try {
        throw EfdMDFeCheckParamsException(QStringLiteral("Favor informar o XML para assinatura"));
    } catch (const EfdMDFeException &e) {
        EXPECT_STREQ(e.className(), "EfdMDFeCheckParamsException");
        EXPECT_EQ(e.message(), QStringLiteral("Favor informar o XML para assinatura"));
    }
    try {
        // CreateFmt fills the placeholders from the list in order: %s takes "1,5" and %d takes
        // 500, giving "O Lote possui 1,5 KB, limite 500".
        throw EfdMDFeTamanhoLoteException::CreateFmt(QStringLiteral("O Lote possui %s KB, limite %d"), {QStringLiteral("1,5"), 500});
    } catch (const EfdMDFeException &e) {
        EXPECT_STREQ(e.className(), "EfdMDFeTamanhoLoteException");
        EXPECT_EQ(e.message(), QStringLiteral("O Lote possui 1,5 KB, limite 500"));
    }
    // Never thrown, yet it accounts for the third line, because the constructor does the logging.
    const EfdMDFeException base(QStringLiteral("base"));

    const QStringList lines = mdfeLogLines(erros);
    // Must be an ASSERT: the loop below reads lines.at(0) to lines.at(2), which needs three
    // entries.
    ASSERT_EQ(lines.size(), 3);   // copies made while throwing write nothing
    struct Expected { const char *blanks, *className, *message; };
    // The number of blanks after the dash tells the two forms apart: two for a plain message, one
    // for a message built by CreateFmt.
    const Expected expected[] = {{"  ", "EfdMDFeCheckParamsException", "Favor informar o XML para assinatura"},
                                 {" ", "EfdMDFeTamanhoLoteException", "O Lote possui 1,5 KB, limite 500"},
                                 {"  ", "EfdMDFeException", "base"}};
    for (int i = 0; i < 3; ++i) {
        // Groups 1 to 3 hold day, month and year, 4 to 7 the time down to milliseconds, 8 the
        // thread, 9 the blanks, 10 the class and 11 the message.
        const auto m = kMdfeLine.match(lines.at(i));
        ASSERT_TRUE(m.hasMatch()) << lines.at(i).toStdString();
        EXPECT_EQ(m.captured(9), QLatin1String(expected[i].blanks)) << i;
        EXPECT_EQ(m.captured(10), QLatin1String(expected[i].className));
        EXPECT_EQ(m.captured(11), QString::fromUtf8(expected[i].message));
        // The stamp puts the day first while QDate takes year, month, day, hence captures 3, 2, 1.
        const QDateTime at(QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt()),
                           QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt()));
        // The tolerance of just under an hour absorbs slow runs but still notices a stamp in the
        // wrong zone: UTC written on a machine at -03:00 would be 10800 seconds off.
        EXPECT_LT(qAbs(at.secsTo(QDateTime::currentDateTime())), 3600);
    }
    EXPECT_EQ(ArquivoDeLogDeExcecao(), erros + QStringLiteral("/mdfe_exception.log"));
    // With a folder set, the log goes there instead of the program folder, not to both.
    EXPECT_TRUE(mdfeLogLines(m_home.path()).isEmpty());
}

// Sets no folder itself and so relies on the reset in TearDown of whichever test ran before it.
TEST_F(UtilitariosMDFeTest, WithoutAnErrorFolderTheLogIsInTheProgramFolder)
{
    const EfdMDFeXMLInvalidoException e(QStringLiteral("XML inválido"));
    const QStringList lines = mdfeLogLines(m_home.path());
    ASSERT_EQ(lines.size(), 1);
    // Only the end of the line is compared, since stamp and thread number vary. The two blanks
    // after the dash are those of the plain form.
    EXPECT_TRUE(lines.at(0).endsWith(QStringLiteral(" -  EfdMDFeXMLInvalidoException : XML inválido")));
}

TEST_F(UtilitariosMDFeTest, ALogThatCannotBeWrittenReplacesTheException)
{
    // A folder where the file should be: it cannot be opened for appending.
    ASSERT_TRUE(QDir(m_home.path()).mkpath(QStringLiteral("mdfe_exception.log")));
    const QString file = QDir(m_home.path()).filePath(QStringLiteral("mdfe_exception.log"));
    try {
        // The log is written while the operand of throw is still being constructed. When that
        // fails, the constructor itself throws, so the configuration exception never exists and an
        // EfdMDFeBaseException naming the file reaches the handlers instead.
        throw EfdMDFeCheckConfigException(QStringLiteral("O campo UF está vazio."));
    } catch (const EfdMDFeException &) {
        FAIL() << "the exception came into being";
    } catch (const EfdMDFeBaseException &e) {
        EXPECT_STREQ(e.className(), "EfdMDFeBaseException");
        EXPECT_EQ(e.message(), QStringLiteral("Não foi possível gravar o log no arquivo %1.").arg(file));
    }
}

// Six threads write 40 entries each to the same file, so 240 lines must come out. The count
// reveals lost or merged entries, the pattern reveals torn ones.
TEST_F(UtilitariosMDFeTest, ConcurrentExceptionsWriteWholeLines)
{
    constexpr int kThreads = 6, kEach = 40;
    std::vector<std::thread> threads;
    // t is captured by value because the loop goes on changing it, and finally ends it, while the
    // threads run.
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            // The 200 trailing characters make each entry long, which gives writes that are not
            // serialised more chance to mix.
            for (int i = 0; i < kEach; ++i)
                (void)EfdMDFeEnviarMDFeException::CreateFmt(QStringLiteral("linha %d de %d %s"), {i, t, QString(200, QLatin1Char('x'))});
        });
    // All writers must be done before the file is read, and destroying a std::thread that is still
    // joinable would terminate the program.
    for (auto &th : threads)
        th.join();
    const QStringList lines = mdfeLogLines(m_home.path());
    ASSERT_EQ(lines.size(), kThreads * kEach);
    for (const QString &line : lines)
        ASSERT_TRUE(kMdfeLine.match(line).hasMatch()) << line.toStdString();
}

TEST_F(UtilitariosMDFeTest, VersionAndOrientationTexts)
{
    EXPECT_EQ(TextoParaVersaoManualMDFe(QStringLiteral("1.00")), TVersaoManualMDFe::vm10);
    EXPECT_EQ(VersaoManualMDFeParaTexto(TVersaoManualMDFe::vm10), QStringLiteral("1.00"));
    // The text must match exactly: neither a shortened number nor a blank before or after it is
    // tolerated, and empty text has no default.
    for (const char *refused : {"1.0", " 1.00", "1.00 ", ""}) {
        try {
            TextoParaVersaoManualMDFe(QString::fromLatin1(refused));
            ADD_FAILURE() << "accepted \"" << refused << '"';
        } catch (const EfdMDFeVersaoManualException &e) {
            // The refused text is quoted untrimmed, so " 1.00" shows up with two blanks before it.
            // The \r inside the sentence is part of the expected message.
            EXPECT_EQ(e.message(),
                      QStringLiteral("Versão do Manual informada: %1 não é suportada. \rUtilize: 1.00").arg(QLatin1String(refused)));
        }
    }
    struct Case { const char *texto; int orientacao; };
    // Only "PAISAGEM", in whatever case, gives 2. Everything else, empty text included, falls back
    // to 1 without an error, unlike the version text above.
    for (const Case &c : {Case{"PAISAGEM", 2}, Case{"paisagem", 2}, Case{"Paisagem", 2}, Case{"RETRATO", 1}, Case{"", 1},
                          Case{"horizontal", 1}})
        EXPECT_EQ(TextoParaOrientacao(QString::fromLatin1(c.texto)), c.orientacao) << c.texto;
    EXPECT_EQ(OrientacaoParaTexto(1), QStringLiteral("Retrato"));
    EXPECT_EQ(OrientacaoParaTexto(2), QStringLiteral("Paisagem"));
    // The way back has no such fallback: numbers on either side of 1 and 2 give an empty string.
    EXPECT_EQ(OrientacaoParaTexto(0), QString());
    EXPECT_EQ(OrientacaoParaTexto(3), QString());
}

TEST_F(UtilitariosMDFeTest, MaskCheck)
{
    const QString dataHora = QStringLiteral("####-##-##T##:##:##");
    struct Case { const char *texto, *mascara; bool confere; };
    // In a mask "#" takes a digit, "&" a lower-case letter and "@" an upper-case one; other
    // characters stand for themselves. Text and mask must also have the same length: 18 characters
    // against the 19 of the date mask fail, and so does an appended zone.
    const Case cases[] = {
        {"2012-05-10T16:00:00", "####-##-##T##:##:##", true},
        {"2012-05-10T16:00:0", "####-##-##T##:##:##", false},         // one digit missing
        {"2012-05-10T16:0a:00", "####-##-##T##:##:##", false},        // a letter where a digit goes
        {"2012-05-10T16:00:00-03:00", "####-##-##T##:##:##", false},  // a zone appended
        {"2012/05/10T16:00:00", "####-##-##T##:##:##", false},        // literal characters must agree
        {"abC", "&&@", true},
        {"aBC", "&&@", false},
        {"Abc", "@&&", true},
        {"", "", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ConfereMascara(QString::fromLatin1(c.texto), QString::fromLatin1(c.mascara)), c.confere) << c.texto << " " << c.mascara;
    // Kept out of the table because fromLatin1 would turn the two UTF-8 bytes of "é" into two
    // characters. The check would then fail on length, not on the non-digit in the last place.
    EXPECT_FALSE(ConfereMascara(QStringLiteral("2012-05-10T16:00:0é"), dataHora));
}

TEST_F(UtilitariosMDFeTest, StateCodesAndOperationNames)
{
    QStringList lista;
    PreencherCodigosUF(lista);
    ASSERT_EQ(lista.size(), 28);
    EXPECT_EQ(lista.first(), QStringLiteral("AC=12"));
    EXPECT_EQ(lista.last(), QStringLiteral("AN=91"));
    struct Case { const char *uf, *codigo; };
    // An unknown or empty abbreviation gives an empty code rather than an exception.
    for (const Case &c : {Case{"AN", "91"}, Case{"SP", "35"}, Case{"RS", "43"}, Case{"TO", "17"}, Case{"XX", ""}, Case{"", ""}})
        EXPECT_EQ(CodigoDaUFMDFe(QString::fromLatin1(c.uf)), QString::fromLatin1(c.codigo)) << c.uf;

    EXPECT_EQ(NomeDaOperacaoMDFe(TTipoOperacaoMDFe::toEnvio), QString());
    EXPECT_EQ(NomeDaOperacaoMDFe(TTipoOperacaoMDFe::toConsultaRecibo), QStringLiteral("ConsultarReciboMDFe"));
    EXPECT_EQ(NomeDaOperacaoMDFe(TTipoOperacaoMDFe::toInclusaoCondutor), QStringLiteral("InclusaoCondutorMDFe"));
    EXPECT_EQ(kNomesDosModais, (QStringList{"rodo", "aereo", "aquav", "ferrov"}));
}

TEST_F(UtilitariosMDFeTest, BatchCount)
{
    const QString um = QStringLiteral("<MDFe xmlns=\"urn:m\"><infMDFe Id=\"MDFe1\"/></MDFe>");
    const QString lote = QStringLiteral("<enviMDFe xmlns=\"urn:m\"><idLote>1</idLote>%1</enviMDFe>");
    // "MDFe" also occurs in enviMDFe, infMDFe, the Id value and the closing tags, yet one document
    // counts as 1: only elements of exactly that name are counted.
    EXPECT_EQ(ContarMDFe(lote.arg(um)), 1);
    EXPECT_EQ(ContarMDFe(lote.arg(um + um)), 2);
    // Exactly one document passes. Two raise the maximum exception and none raises the minimum
    // exception, each with its own type and message.
    EXPECT_NO_THROW(VerificarQuantidadeNoLote(lote.arg(um)));
    try {
        VerificarQuantidadeNoLote(lote.arg(um + um));
        ADD_FAILURE() << "two documents accepted";
    } catch (const EfdMDFeTamanhoMaximoException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("O Lote não pode possuir mais de 1 nota."));
    }
    try {
        VerificarQuantidadeNoLote(lote.arg(QString()));
        ADD_FAILURE() << "an empty batch accepted";
    } catch (const EfdMDFeTamanhoMinimoException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não foi encontrada nenhuma MDF-e no arquivo"));
    }
}

TEST_F(UtilitariosMDFeTest, ChildrenOfTheRootAreCutAsWritten)
{
    // Quotes, a ">" inside an attribute, a comment, CDATA, an empty element and a prefix:
    // each child comes back exactly as it stands in the text.
    const QString a = QStringLiteral("<a  x='1&apos;2' y=\"&quot;&gt;\">t&#39;<!-- <b> --><![CDATA[</a>]]></a>");
    const QString b = QStringLiteral("<p:b xmlns:p=\"urn:p\"/>");
    const QString c = QStringLiteral("<c>\n  <a/>\n</c >");
    // The three-argument arg() replaces all markers in one pass, so text inserted for %1 is not
    // searched for %2. Declaration, comments and blanks around the children are there to be left
    // out of the result.
    const QString xml = QStringLiteral("<?xml version=\"1.0\"?>\n<!-- raiz --><r xmlns=\"urn:r\">%1 %2<!--x-->%3</r>\n").arg(a, b, c);
    EXPECT_EQ(ElementosFilhosDaRaiz(xml), (QStringList{a, b, c}));
    // The prefix is ignored in the search, so "b" finds <p:b>. The "<b>" inside the comment in the
    // first child must not be taken for it.
    EXPECT_EQ(PrimeiroElementoComoTexto(xml, QStringLiteral("b")), b);
    EXPECT_EQ(PrimeiroElementoComoTexto(xml, QStringLiteral("a")), a);
    EXPECT_EQ(PrimeiroElementoComoTexto(xml, QStringLiteral("z")), QString());
    // Text that is not well-formed yields an empty list, not an exception.
    EXPECT_TRUE(ElementosFilhosDaRaiz(QStringLiteral("<r><a></r>")).isEmpty());
}

TEST_F(UtilitariosMDFeTest, PathsStayInTheInstallationFolder)
{
    const QString home = QDir(m_home.path()).absolutePath();
    ASSERT_TRUE(QDir(home).mkpath(QStringLiteral("Log")));
    // Log exists as a folder, so it gains a closing separator although the argument has none.
    EXPECT_EQ(TfdMDFeUtils::ResolverCaminho(QStringLiteral("Log")), QDir::toNativeSeparators(home + QStringLiteral("/Log/")));
    // XML does not exist; its own trailing backslash marks it as a folder. The leading backslash
    // means the installation folder, not the root of the drive.
    EXPECT_EQ(TfdMDFeUtils::ResolverCaminho(QStringLiteral("\\XML\\")), QDir::toNativeSeparators(home + QStringLiteral("/XML/")));
    EXPECT_EQ(TfdMDFeUtils::PastaDoPrograma(), QDir::toNativeSeparators(home) + QDir::separator());
    try {
        TfdMDFeUtils::ResolverCaminho(QStringLiteral("..\\..\\etc\\passwd"));
        ADD_FAILURE() << "a path outside the installation was resolved";
    } catch (const EfdMDFeException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("O caminho ..\\..\\etc\\passwd está fora da pasta de instalação."));
    }
    try {
        // Folders are numbered 0 to 4, so 5 is the first value beyond the range. It raises the
        // general exception class, not a specialised one.
        TfdMDFeUtils::PastaEspecial(5);
        ADD_FAILURE() << "special folder 5";
    } catch (const EfdMDFeException &e) {
        EXPECT_STREQ(e.className(), "EfdMDFeException");
        EXPECT_EQ(e.message(), QStringLiteral("Valor inesperado 5. Utilize: 0,1,2,3 ou 4"));
    }
    EXPECT_TRUE(TfdMDFeUtils::PastaExiste(TfdMDFeUtils::PastaEspecial(1)));
}

TEST_F(UtilitariosMDFeTest, LongRemarkFields)
{
    cv::data::ClientDataSet ds;
    ds.fieldDefs().append(cv::data::FieldDef{QStringLiteral("infAdFisco_79"), cv::data::FieldType::String, 500});
    ds.fieldDefs().append(cv::data::FieldDef{QStringLiteral("infCpl_80"), cv::data::FieldType::String, 500});
    ds.fieldDefs().append(cv::data::FieldDef{QStringLiteral("xObs_81"), cv::data::FieldType::String, 500});
    // The three definitions have the same type and size, 500. The first two are widened to 2000
    // and xObs_81 must stay as it was.
    AjustarTamanhoDosCamposMDFe(ds);
    EXPECT_EQ(ds.fieldDefs().at(0).size, 2000);
    EXPECT_EQ(ds.fieldDefs().at(1).size, 2000);
    EXPECT_EQ(ds.fieldDefs().at(2).size, 500);
}

}  // namespace
