/*
 * Tests the CT-e helper routines: access keys and check digits, dates, text and tag functions,
 * file access, folder resolution and the XML handling of service answers and batches. Most tests
 * run a table of cases through one loop and label a failure with the case's own text. Expected
 * errors go through raised, which hands back the class name and message of what was thrown, so
 * both can be compared exactly. The fixture gives its tests a temporary installation folder, on
 * which the file and folder tests rely for their paths.
 */
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"

#include "platform/data/ClientDataSet.h"
#include "platform/os/FileLock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/support/TestEnv.h"

#include "fiscaldocs/cte_mdfe/tests/Levantada.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace cv::fiscal;
using namespace std::chrono_literals;

namespace {

using cv::fiscal::test::Raised;
using cv::fiscal::test::raised;

// Each test runs with its own installation folder (exceptions log there).
class UtilitariosCTeTest : public ::testing::Test
{
protected:
    QString home() const { return QDir(m_home.path()).absolutePath(); }
    // The ASSERT leaves only this function, not the calling test. The bytes reach the disk when
    // the QFile is destroyed on return.
    static void write(const QString &file, const QByteArray &bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    cv::test::TemporaryHome m_home;
};

// What a call raised: its class name and message; nullopt when it returned.
const QString kCnpj = QStringLiteral("11222333000181");

TEST_F(UtilitariosCTeTest, AccessKeys)
{
    // 35 12 05 CNPJ 57 001 000000123 1 00000456, check digit 3 (weighted sum 371, 371 mod 11 = 8).
    const QString key = TfdCTEUtils::ChaveDeAcesso("35", "2012-05-10", kCnpj, "57", "1", "123", "1", "456");
    EXPECT_EQ(key, "35120511222333000181570010000001231000004563");
    EXPECT_EQ(key.size(), 44);
    // An empty series becomes 000 and an empty emission form becomes 0. Against the first key the
    // weighted sum drops by 4 and by 2, from 371 to 365; 365 mod 11 = 2, which gives the check
    // digit 9.
    EXPECT_EQ(TfdCTEUtils::ChaveDeAcesso("35", "2012-05-10", kCnpj, "57", "", "123", "", "456"),
              "35120511222333000181570000000001230000004569");
    // The 1.03 key has no emission form; the code takes nine digits instead of eight, so the
    // length stays 44. The sum is 369, 369 mod 11 = 6, and the check digit is 5.
    EXPECT_EQ(TfdCTEUtils::ChaveDeAcessoVersao103("35", "2012-05-10", kCnpj, "57", "1", "123", "456"),
              "35120511222333000181570010000001230000004565");
    // Reads as 35 5 11222333000181 00000000012345 1 2 10 1: state, emission form, CNPJ, value in
    // 14 digits, the two ICMS flags, day and check digit, 36 digits in all. The sum is 285, 285
    // mod 11 = 10, so the last digit is 1.
    EXPECT_EQ(TfdCTEUtils::ChaveDeContingencia("35", "5", kCnpj, "12345", "1", "2", "10"),
              "355112223330001810000000001234512101");
    // Short values are padded on the left: CNPJ 191 to 14 digits and day 5 to "05".
    EXPECT_EQ(TfdCTEUtils::ChaveDeContingencia("35", "5", "191", "12345", "1", "2", "5"),
              "355000000000001910000000001234512053");
}

TEST_F(UtilitariosCTeTest, CheckDigit)
{
    struct Case { QString numero; int peso; QString digito; };
    // Weights run from the right, starting at 2 and rising to peso, then start over at 2. The
    // digit is 11 minus the sum mod 11, except that remainders 0 and 1 give 0. So "6" gives 12,
    // remainder 1, digit 0, while "1" gives 2, digit 9. With peso 4 the leading 1 of "10000"
    // weighs 3, hence 8. Empty text sums to 0.
    const Case cases[] = {
        {"0", 9, "0"},            // remainder 0
        {"6", 9, "0"},            // remainder 1
        {"1", 9, "9"},
        {"10000000", 9, "2"},     // the eighth digit weighs 9
        {"100000000", 9, "9"},    // the ninth weighs 2 again
        {"10000", 4, "8"},        // 2 3 4 2 3
        {"", 9, "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TfdCTEUtils::DigitoVerificador(c.numero, c.peso), c.digito) << c.numero.toStdString();
    EXPECT_THROW(TfdCTEUtils::DigitoVerificador("12a4", 9), std::invalid_argument);
}

// Each case spoils one argument and leaves the others acceptable, so the message shows which check
// fired. Messages are compared whole, including the \r separators.
TEST_F(UtilitariosCTeTest, KeyParameterErrors)
{
    const QString obrigatorios = QStringLiteral(
        "Os Campos: Código da UF Emitente =  %1\rCNPJ do Emitente = %2 \rCódigo do Modelo do Documento Fiscal = %3 "
        "\rNúmero do CTe = %4\rCódigo (controle do sistema) = %5\rsão campos obrigatórios para o cálculo do dígito "
        "verificador.");
    const QString xsd = QStringLiteral(
        "xsdDateTime não está no formato \"[-]YYYY-MM-DDThh:mm:ss.zzzzzzz[Z|(+|-)hh:mm]\".");
    struct Case { const char *what; std::function<void()> call; QString className, message; };
    const Case cases[] = {
        {"date with a time", [] { TfdCTEUtils::ChaveDeAcesso("35", "2012-05-10T10:00:00", kCnpj, "57", "1", "1", "1", "1"); },
         "EfdCTeCheckParams", "2012-05-10T10:00:00 Data de Emissão no Formato inválido. Utilizar YYYY-MM-DD"},
        {"impossible date", [] { TfdCTEUtils::ChaveDeAcesso("35", "2013-02-30", kCnpj, "57", "1", "1", "1", "1"); },
         "EfdCTeException", xsd},
        {"no cUF", [] { TfdCTEUtils::ChaveDeAcesso("", "2012-05-10", kCnpj, "57", "1", "123", "1", "456"); },
         "EfdCTeCheckParams", obrigatorios.arg("", kCnpj, "57", "123", "456")},
        {"no code", [] { TfdCTEUtils::ChaveDeAcesso("35", "2012-05-10", kCnpj, "57", "1", "123", "1", ""); },
         "EfdCTeCheckParams", obrigatorios.arg("35", kCnpj, "57", "123", "")},
        {"CNPJ with marks", [] { TfdCTEUtils::ChaveDeAcesso("35", "2012-05-10", "11.222.333/0001-81", "57", "1", "1", "1", "1"); },
         "EfdCTeCheckParams", "O campo CNPJ: 11.222.333/0001-81 deve ser um número Inteiro"},
        {"1.03 short date", [] { TfdCTEUtils::ChaveDeAcessoVersao103("35", "12-05-10", kCnpj, "57", "1", "1", "1"); },
         "EfdCTeCheckParams", "12-05-10 Data de Emissão no Formato inválido. Utilizar YYYY-MM-DD"},
        {"1.03 no number", [] { TfdCTEUtils::ChaveDeAcessoVersao103("35", "2012-05-10", kCnpj, "57", "1", "", "1"); },
         "EfdCTeCheckParams", obrigatorios.arg("35", kCnpj, "57", "", "1")},
        {"1.03 CNPJ not a number", [] { TfdCTEUtils::ChaveDeAcessoVersao103("35", "2012-05-10", "ABC", "57", "1", "1", "1"); },
         "EfdCTeCheckParams", "O campo CNPJ: ABC deve ser um número Inteiro"},
        {"aCUF", [] { TfdCTEUtils::ChaveDeContingencia(" 3 ", "5", kCnpj, "1", "1", "1", "1"); },
         "EfdCTeCheckParams", "O parâmetro aCUF deve ter 2 caracteres."},
        {"aTpEmis", [] { TfdCTEUtils::ChaveDeContingencia("35", "  ", kCnpj, "1", "1", "1", "1"); },
         "EfdCTeCheckParams", "O parâmetro aTpEmis deve ter 1 caracter."},
        {"aCNPJ", [] { TfdCTEUtils::ChaveDeContingencia("35", "5", "", "1", "1", "1", "1"); },
         "EfdCTeCheckParams", "O parâmetro aCNPJ () deve ser um número Inteiro"},
        {"aICMSp", [] { TfdCTEUtils::ChaveDeContingencia("35", "5", kCnpj, "1", "0", "1", "1"); },
         "EfdCTeCheckParams", "O valor do parâmetro aICMSp deve ser \"1\" ou \"2\"."},
        {"aICMSs", [] { TfdCTEUtils::ChaveDeContingencia("35", "5", kCnpj, "1", "2", " 1", "1"); },
         "EfdCTeCheckParams", "O valor do parâmetro aICMSs deve ser \"1\" ou \"2\"."},
        {"aDD", [] { TfdCTEUtils::ChaveDeContingencia("35", "5", kCnpj, "1", "1", "1", "123"); },
         "EfdCTeCheckParams", "O parâmetro aDD não deve ter mais de 2 caracteres."},
    };
    for (const auto &c : cases) {
        const auto r = raised(c.call);
        // Without this check the lines below would read an empty optional when a call returns
        // normally.
        ASSERT_TRUE(r.has_value()) << c.what;
        EXPECT_EQ(r->className, c.className) << c.what;
        EXPECT_EQ(r->message, c.message) << c.what;
    }
}

TEST_F(UtilitariosCTeTest, XsdDateTime)
{
    struct Case { QString text; QDateTime expected; };
    const QDate d(2012, 5, 10);
    // The fraction is read as a decimal part, not as a count of milliseconds: .5 is 500 ms and .05
    // is 50 ms. Digits past the third are cut, so .1234567 gives 123. An offset or Z is accepted
    // but shifts nothing: 13:45:07-03:00 stays 13:45:07. A leading minus is dropped, and a date
    // alone means midnight.
    const Case cases[] = {
        {"2012-05-10T13:45:07.5", QDateTime(d, QTime(13, 45, 7, 500))},
        {"2012-05-10T13:45:07.05", QDateTime(d, QTime(13, 45, 7, 50))},
        {"2012-05-10T13:45:07.1234567", QDateTime(d, QTime(13, 45, 7, 123))},
        {"2012-05-10T13:45:07.1234567-03:00", QDateTime(d, QTime(13, 45, 7, 123))},
        {"2012-05-10T13:45:07-03:00", QDateTime(d, QTime(13, 45, 7))},
        {"2012-05-10T13:45:07Z", QDateTime(d, QTime(13, 45, 7))},
        {"2012-05-10", QDateTime(d, QTime(0, 0))},
        {"-2012-05-10T01:02:03", QDateTime(d, QTime(1, 2, 3))},
    };
    for (const auto &c : cases)
        EXPECT_EQ(XsdDateTimeParaDateTime(c.text), c.expected) << c.text.toStdString();
    // The three failures differ in kind: a day that does not exist, hour 24, and text that is no
    // date at all.
    for (const QString &bad : {QStringLiteral("2013-02-30"), QStringLiteral("2012-05-10T24:00:00"), QStringLiteral("texto")}) {
        const auto r = raised([&] { XsdDateTimeParaDateTime(bad); });
        ASSERT_TRUE(r.has_value()) << bad.toStdString();
        EXPECT_EQ(r->className, "EfdCTeException");
        EXPECT_EQ(r->message, "xsdDateTime não está no formato \"[-]YYYY-MM-DDThh:mm:ss.zzzzzzz[Z|(+|-)hh:mm]\".");
    }
}

TEST_F(UtilitariosCTeTest, TextRoutines)
{
    struct Case { const char *what; QString got, expected; };
    // These routines change their argument, so they run on named variables before the table is
    // built; the table then checks both the result and what was left in the variable.
    QString escaped = QStringLiteral("<ret>&lt;a x=&quot;1&quot;&gt;&amp;amp;&lt;/a&gt;</ret>");
    const QString decoded = ExtrairXmlEscapado(escaped);
    QString plain = QStringLiteral("<ret>sem escape</ret>");
    const QString none = ExtrairXmlEscapado(plain);
    QString barra = QStringLiteral("pasta");
    IncluirBarraFinal(barra);
    QString vazio;
    IncluirBarraFinal(vazio);
    QString comBarra = QStringLiteral("pasta\\");
    IncluirBarraFinal(comBarra);
    const QString sep = QDir::separator();
    // ValorDaTag looks for the literal <cStat>, so an opening tag with attributes yields nothing,
    // as does a closing tag that stands before the opening one. PosicaoNoTexto counts from 1 and
    // uses 0 for absent. DecodificarEntidades resolves &amp; before &lt;, so "&amp;lt;" ends up as
    // "<". ExtrairXmlEscapado returns the decoded XML and leaves the still escaped content in its
    // argument, or returns "" and leaves the argument alone. CompletarComZeros never shortens its
    // input.
    const Case cases[] = {
        {"tag", ValorDaTag("cStat", "<cStat>100</cStat>"), "100"},
        {"tag without closing", ValorDaTag("cStat", "<cStat>100"), ""},
        {"tag closed before opened", ValorDaTag("cStat", "</cStat><cStat>100"), ""},
        {"tag with attributes", ValorDaTag("cStat", "<cStat a=\"1\">100</cStat>"), ""},
        {"class tag", TfdCTEUtils::ValorDaTag("x", "<x>1</x>"), "1"},
        {"inner tag", ValorDaTagInterna("prot", "cStat", "<cStat>1</cStat><prot><cStat>2</cStat></prot>"), "2"},
        {"key of the Id", ChaveDoIdCTe("<infCte Id=\"CTe35120511222333000181570010000001231000004563\" versao=\"2.00\">"),
         "35120511222333000181570010000001231000004563"},
        {"no Id", ChaveDoIdCTe("<infCte versao=\"2.00\">"), ""},
        {"position", QString::number(PosicaoNoTexto("b", "abcb")), "2"},
        {"position absent", QString::number(PosicaoNoTexto("z", "abc")), "0"},
        {"entities", DecodificarEntidades("&amp;lt;"), "<"},
        {"entities all", DecodificarEntidades("&lt;&gt;&quot;&apos;&amp;"), "<>\"'&"},
        {"accents", TrocarAcentos(QStringLiteral(u"ação")), "acao"},
        {"accents leave & and §", TrocarAcentos(QStringLiteral(u"&§-/")), QStringLiteral(u"&§-/")},
        {"accents table", TrocarAcentos(QStringLiteral(u"áéíóúàèìòùâêîôûäëïöüãõñçÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÄËÏÖÜÃÕÑÇºª")),
         "aeiouaeiouaeiouaeiouaoncAEIOUAEIOUAEIOUAEIOUAONCoa"},
        {"accents others stay", TrocarAcentos(QStringLiteral(u"ýÅ")), QStringLiteral(u"ýÅ")},
        {"escaped result", decoded, "<a x=\"1\">&amp;</a>"},
        {"escaped text kept", escaped, "&lt;a x=&quot;1&quot;&gt;&amp;amp;&lt;/a&gt;"},
        {"nothing escaped", none, ""},
        {"nothing escaped leaves text", plain, "<ret>sem escape</ret>"},
        {"slash added", barra, "pasta" + sep},
        {"empty stays", vazio, ""},
        {"backslash kept", comBarra, "pasta\\"},
        {"zeros", TfdCTEUtils::CompletarComZeros("12", 5), "00012"},
        {"zeros longer", TfdCTEUtils::CompletarComZeros("123456", 5), "123456"},
        {"digits", TfdCTEUtils::ApenasNumeros("0123") ? "1" : "0", "1"},
        {"digits empty", TfdCTEUtils::ApenasNumeros("") ? "1" : "0", "0"},
        {"digits sign", TfdCTEUtils::ApenasNumeros("-1") ? "1" : "0", "0"},
        {"event 0", TfdCTEUtils::SufixoDoEvento(0), "epec"},
        {"event 1", TfdCTEUtils::SufixoDoEvento(1), "cce"},
        {"event 2", TfdCTEUtils::SufixoDoEvento(2), "mult"},
        {"version 1.03", TfdCTEUtils::VersaoManualParaTexto(TVersaoManualCTe::vm103), "1.03"},
        {"version 2.00", TfdCTEUtils::VersaoManualParaTexto(TfdCTEUtils::TextoParaVersaoManual("2.00")), "2.00"},
        {"version 1.04", TfdCTEUtils::VersaoManualParaTexto(TfdCTEUtils::TextoParaVersaoManual("1.04")), "1.04"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
    // Version text has to match exactly: "2.0" is not taken for "2.00".
    const auto r = raised([] { TfdCTEUtils::TextoParaVersaoManual("2.0"); });
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->className, "EfdCTeVersaoManualException");
    EXPECT_EQ(r->message, "Versão do Manual informada: 2.0 não é suportada. \rUtilize: 1.03, 1.04 ou 2.00");
}

// DigestConfere compares the DigestValue of the sent document with the digVal of the protocol.
// When both are absent the two empty values must not count as equal, or an unsigned document would
// be confirmed.
TEST_F(UtilitariosCTeTest, Digests)
{
    const QString envio = QStringLiteral("<CTe><Signature><DigestValue>abc=</DigestValue></Signature></CTe>");
    EXPECT_TRUE(TfdCTEUtils::DigestConfere(envio, "<protCTe><digVal>abc=</digVal></protCTe>"));
    EXPECT_FALSE(TfdCTEUtils::DigestConfere(envio, "<protCTe><digVal>abd=</digVal></protCTe>"));
    EXPECT_FALSE(TfdCTEUtils::DigestConfere("<CTe/>", "<protCTe/>"));   // nothing signed matches nothing
}

TEST(TextClasses, StringParse)
{
    TfdStringParse p;
    EXPECT_EQ(p.Delimitador(), ";");
    p.SetDelimitador(",");
    p.SetTexto("a,b");
    // The text is closed with the delimiter when it lacks one, so the field count equals the
    // number of delimiters: "a,b" becomes "a,b," with 2 fields. "a,,c," already ends in one and
    // has 3, not 4. Empty text becomes a single delimiter, hence one empty field.
    EXPECT_EQ(p.Texto(), "a,b,");
    EXPECT_EQ(p.Quantidade(), 2);
    EXPECT_EQ(p.Campo(1), "a");
    EXPECT_EQ(p.Campo(2), "b");
    // Fields are numbered from 1; 0 and numbers past the end give empty text instead of an error.
    EXPECT_EQ(p.Campo(3), "");
    EXPECT_EQ(p.Campo(0), "");
    p.SetTexto("a,,c,");
    EXPECT_EQ(p.Quantidade(), 3);
    EXPECT_EQ(p.Campo(2), "");
    EXPECT_EQ(p.Campo(3), "c");
    p.SetTexto("");
    EXPECT_EQ(p.Quantidade(), 1);
    EXPECT_EQ(p.Campo(1), "");
    EXPECT_EQ(TfdStringParse::ExtrairCampo(".", "1.2.3", 3), "3");
}

TEST(TextClasses, StringStream)
{
    TfdStringStream s;
    s.EscreverLinha("a");
    s.EscreverLinha(QStringLiteral(u"bê"));
    EXPECT_EQ(s.Linhas(), 2);
    EXPECT_EQ(s.DataString(), QStringLiteral(u"a\rbê\r"));
    QString linha = QStringLiteral("antes");
    // Lines are numbered from 0 here, unlike the fields of TfdStringParse. Asking for a line past
    // the end leaves the output variable as it was.
    s.LerLinha(1, linha);
    EXPECT_EQ(linha, QStringLiteral(u"bê"));
    linha = QStringLiteral("antes");
    s.LerLinha(2, linha);
    EXPECT_EQ(linha, "antes");
    s.SetPosition(0);
    s.EscreverLinha("x");   // writes over the stream at the position
    EXPECT_EQ(s.DataString(), QStringLiteral(u"x\rbê\r"));
    // Linhas() counts the writes, not the line ends in the text: the third write replaced "a\r"
    // with "x\r", so the text still has two lines while the counter says 3.
    EXPECT_EQ(s.Linhas(), 3);
}

TEST_F(UtilitariosCTeTest, FilesHeldByAnotherHolder)
{
    const QString file = QDir(home()).filePath("retorno.xml");
    TfdCTEUtils::GravarArquivo(QStringLiteral(u"<a>ç</a>\n<b/>"), file);
    // The raw bytes are read with QFile to pin the format on disk: UTF-8, CRLF instead of a lone
    // \n, and a CRLF added at the end.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("<a>\xc3\xa7</a>\r\n<b/>\r\n"));
    // Closed first, so that the test's own handle plays no part in the in-use checks that follow.
    f.close();
    EXPECT_FALSE(TfdCTEUtils::ArquivoEmUso(file));
    EXPECT_EQ(TfdCTEUtils::LerArquivoLiberado(file), QStringLiteral(u"<a>ç</a>\r\n<b/>\r\n"));
    {
        // The lock lives only in this block. Its release at the closing brace is what lets the
        // file be reported as free again right after.
        const cv::os::ExclusiveFileLock lock(file);
        ASSERT_TRUE(lock.locked());
        EXPECT_TRUE(TfdCTEUtils::ArquivoEmUso(file));
        const QString message = QStringLiteral("Arquivo %1 em uso por outro processo.").arg(file);
        for (const auto &call : std::initializer_list<std::function<void()>>{
                 [&] { TfdCTEUtils::LerArquivoLiberado(file, 300ms); },
                 [&] { LerArquivoLiberado(file, 300ms); },
                 [&] { TfdCTEUtils::GravarArquivo("novo", file, 300ms); }}) {
            const auto r = raised(call);
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(r->className, "EfdCTeException");
            EXPECT_EQ(r->message, message);
        }
    }
    EXPECT_FALSE(TfdCTEUtils::ArquivoEmUso(file));
    TfdStringList lista;
    lista.LoadFromFile(file);
    // Finding the first content here also shows that the refused write of "novo" did not touch the
    // file.
    EXPECT_EQ(lista, (QStringList{QStringLiteral(u"<a>ç</a>"), "<b/>"}));
    EXPECT_EQ(lista.Text(), QStringLiteral(u"<a>ç</a>\r\n<b/>\r\n"));
    // An old file in Windows-1252 still reads.
    write(file, QByteArray("a\xe7\xe3o"));
    // The bytes E7 and E3 are ç and ã in Windows-1252 but do not form valid UTF-8 in this
    // position, so the reader has to fall back to the older encoding.
    EXPECT_EQ(TfdCTEUtils::LerArquivoLiberado(file), QStringLiteral(u"ação"));
    const QString missing = QDir(home()).filePath("nada.xml");
    // A file that does not exist is not in use; reading it is an error of its own.
    EXPECT_FALSE(ArquivoEmUso(missing));
    EXPECT_THROW(TfdCTEUtils::LerArquivoLiberado(missing), std::runtime_error);
}

TEST_F(UtilitariosCTeTest, FoldersUnderTheInstallation)
{
    const QString sep = QDir::separator();
    const QString root = QDir::toNativeSeparators(home()) + sep;
    // The folder and the ini file must exist before the cases run, since the expected results
    // depend on telling one from the other: a folder gets a final separator, a file does not.
    ASSERT_TRUE(QDir(home()).mkpath("Esquemas/2.00"));
    write(QDir(home()).filePath("cteConfig.ini"), "[x]\r\n");
    struct Case { QString in, out; };
    // Paths may come with either kind of slash. A leading backslash is taken as relative to the
    // installation folder, an absolute path already inside that folder is accepted, and a drive
    // path to an installation folder elsewhere is moved under the current root. Empty text stays
    // empty and does not turn into the root.
    const Case cases[] = {
        {"", ""},
        {"Esquemas\\", root + "Esquemas" + sep},
        {"Esquemas", root + "Esquemas" + sep},
        {"\\Esquemas\\2.00", root + "Esquemas" + sep + "2.00" + sep},
        {"cteConfig.ini", root + "cteConfig.ini"},
        {"C:\\Carrovelox 3.0\\Esquemas", root + "Esquemas" + sep},
        {home() + "/Esquemas", root + "Esquemas" + sep},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TfdCTEUtils::ResolverCaminho(c.in), c.out) << c.in.toStdString();
    // A climb with "..", another drive and a Unix absolute path are all refused, and the message
    // quotes the path as it was given.
    for (const QString &outside : {QStringLiteral("..\\fora"), QStringLiteral("D:\\Dados"), QStringLiteral("/etc")}) {
        const auto r = raised([&] { TfdCTEUtils::ResolverCaminho(outside); });
        ASSERT_TRUE(r.has_value()) << outside.toStdString();
        EXPECT_EQ(r->message, QStringLiteral("O caminho %1 está fora da pasta de instalação.").arg(outside));
    }
    EXPECT_EQ(TfdCTEUtils::PastaDoPrograma(), root);
    EXPECT_EQ(DiretorioDaAplicacao(), root);
    EXPECT_TRUE(TfdCTEUtils::PastaExiste(root + "Esquemas"));
    EXPECT_FALSE(TfdCTEUtils::PastaExiste(root + "cteConfig.ini"));
    EXPECT_FALSE(TfdCTEUtils::PastaExiste(root + "Nada"));
    // These folder kinds must lie under the temporary installation folder and exist once the call
    // returns. Kind 0 is only required to be non-empty, so its location is left open.
    for (const int tipo : {1, 3, 4}) {
        const QString pasta = TfdCTEUtils::PastaEspecial(tipo);
        EXPECT_TRUE(pasta.startsWith(root)) << tipo;
        EXPECT_TRUE(QFileInfo(pasta).isDir()) << tipo;
    }
    EXPECT_NE(TfdCTEUtils::PastaEspecial(1), TfdCTEUtils::PastaEspecial(4));
    EXPECT_FALSE(TfdCTEUtils::PastaEspecial(0).isEmpty());
    const auto r = raised([] { TfdCTEUtils::PastaEspecial(5); });
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->className, "EfdCTeException");
    EXPECT_EQ(r->message, "Valor inesperado 5. Utilize: 0,1,2,3 ou 4");
}

// ---- service answers and batches ----------------------------------------------------

const QString kCte = QStringLiteral("http://www.portalfiscal.inf.br/cte");
// Equal to the first key built in AccessKeys.
const QString kKey = QStringLiteral("35120511222333000181570010000001231000004563");

QString escape(QString xml)
{
    // The ampersand must go first. If it came later, the "&" of each new entity would be escaped
    // again and "<" would end as "&amp;lt;".
    xml.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace("\"", "&quot;");
    return xml;
}

TEST_F(UtilitariosCTeTest, AnswersOfTheServices)
{
    TfdCteXmlUtils u;
    const QString recibo = QStringLiteral("<retEnviCte xmlns=\"%1\" versao=\"2.00\"><cStat>103</cStat>"
                                          "<infRec><nRec>351000012345678</nRec></infRec></retEnviCte>").arg(kCte);
    // Kept as a template: %1 is the place of the answer, filled where the test calls
    // soap.arg(recibo).
    const QString soap = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                                        "<soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
                                        "<soap12:Header/><soap12:Body><cteRecepcaoLoteResult xmlns=\"urn:ws\">%1"
                                        "</cteRecepcaoLoteResult></soap12:Body></soap12:Envelope>");
    const QString comEscape = QStringLiteral("<string xmlns=\"urn:ws\">%1</string>").arg(escape(recibo));
    const QString protocolo = QStringLiteral("<retConsReciCTe xmlns=\"%1\" versao=\"2.00\"><protCTe><infProt>"
                                             "<chCTe>%2</chCTe><cStat>100</cStat></infProt></protCTe></retConsReciCTe>")
                                  .arg(kCte, kKey);

    // The receipt number must be found in the bare answer, inside a SOAP body and as escaped text
    // in a string element. XML without nRec and text that is not XML both give an empty result,
    // not an exception.
    EXPECT_EQ(u.ExtrairNRec(recibo), "351000012345678");
    EXPECT_EQ(u.ExtrairNRec(soap.arg(recibo)), "351000012345678");
    EXPECT_EQ(u.ExtrairNRec(comEscape), "351000012345678");
    EXPECT_EQ(u.ExtrairNRec("<a/>"), "");
    EXPECT_EQ(u.ExtrairNRec("nada"), "");

    EXPECT_EQ(u.ExtrairChaveDoRetorno(protocolo), kKey);
    EXPECT_EQ(u.ExtrairChaveDoRetorno(QStringLiteral("<string xmlns=\"urn:ws\">%1</string>").arg(escape(protocolo))), kKey);
    EXPECT_EQ(u.ExtrairChaveDoRetorno(recibo), "");

    const QString corpo = u.ExtrairCorpoSoap(soap.arg(recibo));
    EXPECT_TRUE(corpo.startsWith("<cteRecepcaoLoteResult")) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains("<nRec>351000012345678</nRec>"));
    EXPECT_TRUE(u.XmlBemFormado(corpo));   // stands alone, namespaces included
    // Input that is not a SOAP envelope comes back unchanged, so a caller can pass any answer
    // through without testing it first.
    EXPECT_EQ(u.ExtrairCorpoSoap(recibo), recibo);
    EXPECT_EQ(u.ExtrairCorpoSoap("nada"), "nada");

    QString valor = "antes";
    // On malformed XML the call returns false and also clears the output; the preset "antes" is
    // there to prove that no old value survives.
    EXPECT_FALSE(u.ValorPorXPath("<a>", "//a", valor));
    EXPECT_EQ(valor, "");
    // local-name() is needed because cStat is in the default CT-e namespace, which a plain //cStat
    // would not match.
    EXPECT_TRUE(u.ValorPorXPath(recibo, "//*[local-name()='cStat']", valor));
    EXPECT_EQ(valor, "103");
}

TEST_F(UtilitariosCTeTest, BatchOfANormalAndAComplementaryDocument)
{
    TfdCteXmlUtils u;
    // The name infCteComp begins with infCte, so a search for the bare prefix would count this
    // document twice and could cut it at the wrong place. The other document has its Id after
    // versao, so the order of attributes must not matter either.
    const QString comp = QStringLiteral("<infCte Id=\"CTe1\" versao=\"2.00\"><ide/><infCteComp><chave>%1</chave>"
                                        "</infCteComp></infCte>").arg(kKey);
    const QString norm = QStringLiteral("<infCte versao=\"2.00\" Id=\"CTe2\"><ide/><infCTeNorm/></infCte>");
    const QString prot1 = QStringLiteral("<protCTe><infProt><cStat>100</cStat></infProt></protCTe>");
    const QString lote = "<enviCTe><idLote>1</idLote><CTe>" + comp + "<Signature/></CTe><CTe>" + norm
                         + "<Signature/></CTe></enviCTe>";
    EXPECT_EQ(u.ContarCTeNoLote(lote), 2);
    // Indexes start at 0 and the result runs from the opening to the closing infCte, without the
    // CTe wrapper or the signature. An index outside the batch, negative included, gives empty
    // text.
    EXPECT_EQ(u.ExtrairCTeDoLote(0, lote, false), comp);
    EXPECT_EQ(u.ExtrairCTeDoLote(1, lote, false), norm);
    EXPECT_EQ(u.ExtrairCTeDoLote(2, lote, false), "");
    EXPECT_EQ(u.ExtrairCTeDoLote(-1, lote, false), "");
    const QString processado = "<cteProc><CTe>" + comp + "</CTe>" + prot1 + "</cteProc>";
    // With the last argument true the cut runs on to the end of protCTe. The result therefore
    // contains </CTe> without its opening tag and is a slice of text, not a document of its own.
    EXPECT_EQ(u.ExtrairCTeDoLote(0, processado, true), comp + "</CTe>" + prot1);
    EXPECT_EQ(u.ExtrairCTeDoLote(0, lote, true), "");   // no protocol in a batch
    EXPECT_EQ(u.ExtrairCTeDoLote(0, "<infCte>x</infCte>", false), "<infCte>x</infCte>");
}

TEST_F(UtilitariosCTeTest, SignedXmlAndEnvelopes)
{
    const QString assinado = QStringLiteral(
        "<?xml version=\"1.0\"?>\r\n<CTe><infCte/>\n<Signature><SignatureValue>AB  CD   EF\r\nGH</SignatureValue>"
        "<KeyInfo><X509Data>  X  </X509Data></KeyInfo></Signature></CTe>");
    // The declaration and line breaks go, and spaces are removed in pairs: the two between AB and
    // CD vanish, while one of the three between CD and EF remains. EF and GH were parted only by a
    // line break, so they join.
    EXPECT_EQ(TfdCteXmlUtils::LimparXmlAssinado(assinado),
              "<CTe><infCte/><Signature><SignatureValue>ABCD EFGH</SignatureValue>"
              "<KeyInfo><X509Data>X</X509Data></KeyInfo></Signature></CTe>");
    const QString modelo = QStringLiteral("<env><cUF>%s</cUF><versaoDados>%s</versaoDados>\r\n<dados>%s</dados></env>");
    // The %s markers are filled by position: state code, version text, then the document. A
    // template with another order would put the values in the wrong elements. The line break of
    // the template is dropped as well.
    EXPECT_EQ(TfdCteXmlUtils::MontarEnvelopeSoap("<consStatServCte/>", modelo, "35", TVersaoManualCTe::vm200),
              "<env><cUF>35</cUF><versaoDados>2.00</versaoDados><dados><consStatServCte/></dados></env>");
    // Unlike LimparXmlAssinado, a run of two spaces shrinks to one here instead of vanishing.
    EXPECT_EQ(TfdCteXmlUtils::CompactarXml("<a>\n  hello\n</a>"), "<a> hello</a>");

    cv::data::ClientDataSet ds;
    // The names are matched whole, number included: xObs_87 is widened while xObs_88 keeps its 60,
    // and the two infAdFisco fields get different sizes, 2000 and 1000.
    for (const char *name : {"xObs_87", "infAdFisco_267", "infAdFisco_507", "xObs_88"}) {
        cv::data::FieldDef def;
        def.name = name;
        def.size = 60;
        ds.fieldDefs().append(def);
    }
    TfdCteXmlUtils::AjustarTamanhoDosCampos(ds);
    QList<int> sizes;
    for (const auto &def : ds.fieldDefs())
        sizes << def.size;
    EXPECT_EQ(sizes, (QList<int>{2000, 2000, 1000, 60}));
}

}  // namespace
