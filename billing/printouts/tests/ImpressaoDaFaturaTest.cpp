// The invoice page reports on records made in memory: the bill memo's lines and sheets, the
// observations, the logos, the PDF copies read back, the duplicatas and the letter.
#include "billing/ImprimeFatura.h"
#include "billing/printouts/FormulariosDaFatura.h"
#include "billing/printouts/LogosDasFaturas.h"
#include "billing/printouts/MemorandoDaFatura.h"
#include "billing/printouts/PaginasDaFatura.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "shell/Config.h"
#include "shell/Diversos.h"
#include "tests/support/PrintQString.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::billing;

namespace {

// Builds invoice and bill records in memory and checks the texts, pages and PDF files that the
// printing functions make from them, with no server involved. The text functions for the memo, the
// observations, the logo choice and the issuer's name are called directly. The page tests fetch a
// layout by its code and print through it, and the fixture's hooks collect the resulting page
// documents in two lists. Layout objects and the session configuration outlive a single print, so
// the fixture releases the former and restores the latter after each test. The PDF tests read the
// files back as text with an external program.
RegistroDaFatura conhecimento(int n, int notas = 1, const QString &remetente = QStringLiteral("REMETENTE LTDA"))
{
    RegistroDaFatura r;
    // Padded with zeros to eight digits, so 7 becomes 00000007. The fixed column offsets in the
    // memo tests count on this width.
    r.define("Conhecimento", QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')));
    r.define("SiglaOrigem", "SPO");
    r.define("SiglaDestino", "CPQ");
    r.define("RazaoSocialRemetente", remetente);
    r.define("RazaoSocialDestinatario", "DESTINATARIO SA");
    r.define("Volumes", 3);
    r.define("Peso", 12.5);
    r.define("CifFob", "CIF");
    r.define("ValorDaNota", 1000.0);
    r.define("FreteTotal", 100.0);
    r.define("QtdeNF", notas);
    // With zero notes the NotaFiscal field is not defined at all, so the "no note" case covers a
    // record lacking the field and not just one holding an empty text.
    if (notas > 0)
        r.define("NotaFiscal", QStringLiteral("NF%1").arg(n, 6, 10, QLatin1Char('0')));
    return r;
}

// Makes an invoice of 1234,50 with a discount of 34,50 and a single instalment, due on 10/01/2027,
// with bearer 002. The tests below rely on these numbers, for example on the 1200,00 left after
// the discount, so a change here shifts their expected texts.
DadosDaFatura fatura(int conhecimentos, const QString &numero = QStringLiteral("00000077"), const QString &empresa = QStringLiteral("01"))
{
    DadosDaFatura d;
    d.fatura.define("Empresa", empresa);
    d.fatura.define("SerieDaFatura", "F01");
    d.fatura.define("Fatura", numero);
    d.fatura.define("Emissao", QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
    d.fatura.define("ValorDaFatura", 1234.5);
    d.fatura.define("Desconto", 34.5);
    d.fatura.define("RazaoSocial", "CLIENTE DE TESTE " + numero);
    d.fatura.define("Cnpj", "11.222.333/0001-44");
    d.fatura.define("Inscricao", "123456");
    d.fatura.define("CobCidade", "CAMPINAS");
    d.fatura.define("CobUf", "SP");
    RegistroDaFatura dup;
    dup.define("Ordem", "001");
    dup.define("Vencimento", QDateTime(QDate(2027, 1, 10), QTime(0, 0)));
    dup.define("ValorDaDuplicata", 1234.5);
    dup.define("Saldo", 1234.5);
    dup.define("Portador", "002");
    dup.define("Descricao", "BANCO DEMONSTRACAO");
    d.duplicatas << dup;
    // Bills are numbered from 1, so bill i carries number i. With zero the list stays empty, which
    // is enough for the duplicatas, the letter and the observations.
    for (int i = 1; i <= conhecimentos; ++i)
        d.ctrc << conhecimento(i);
    return d;
}

// Returns the text of a PDF by running pdftotext: -layout keeps the arrangement on the page and
// the final hyphen sends the text to standard output, where it is read as UTF-8. The program must
// be on the path; if it cannot start, the result is empty and the checks that look for a text
// fail.
QString pdfTexto(const QString &arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class ImpressaoDaFatura : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A full copy, taken before anything is changed. The configuration is shared by the whole
        // process, so without it the names set here would reach later tests.
        antes = shell::Config();
        // Points the installation folder at the temporary one. The pictures, the file of legal
        // names and the PDF folder used by the tests are all placed under it.
        qputenv("CARROVELOX_HOME", home.path().toUtf8());
        // Each setter returns the hook that was there before, which is kept so that TearDown can
        // put it back. The lambdas capture this fixture and append to its lists.
        anteriorPreview = print::setPagePreviewHook([this](const print::PageDocument &d) { vistos << d; });
        anteriorPrint = print::setPagePrintHook([this](const print::PageDocument &d, const QString &) {
            impressos << d;
            return true;
        });
        shell::Config().NomeFantasia = QStringLiteral("TRANSPORTES TESTE");
        shell::Config().RazaoSocial = QStringLiteral("TRANSPORTES TESTE LTDA");
        shell::Config().Filial = QStringLiteral("01");
    }
    void TearDown() override
    {
        // The hooks go back first because the lambdas point to this object, which is destroyed
        // after TearDown.
        print::setPagePreviewHook(anteriorPreview);
        print::setPagePrintHook(anteriorPrint);
        // Layouts are kept between calls and may hold a logo already chosen, so they are dropped
        // here and the next test starts with new ones.
        LiberaFormulariosDaFatura();
        shell::Config() = antes;
        qunsetenv("CARROVELOX_HOME");
    }
    // A picture in the installation's "img" folder.
    void figura(const QString &nome, QColor cor)
    {
        QDir(home.path()).mkpath(QStringLiteral("img"));
        // A picture of one solid colour lets a test recognise a logo by a single pixel. The colour
        // is thus the identity of the picture, and each one in a test needs its own.
        QImage i(40, 16, QImage::Format_RGB32);
        i.fill(cor);
        // A fatal assertion in a helper leaves only the helper: the test is marked as failed but
        // goes on running without the picture.
        ASSERT_TRUE(i.save(QDir(home.path()).filePath(QStringLiteral("img/QRImage_") + nome + QStringLiteral(".png"))));
    }
    shell::TConfig antes;
    // Google Test builds a new fixture for each test, so every test has an empty folder of its
    // own, deleted with its contents when the fixture goes.
    QTemporaryDir home;
    print::PagePreviewHook anteriorPreview;
    print::PagePrintHook anteriorPrint;
    // Previewed pages go to the first list and directly printed ones to the second, so a test can
    // tell which way a document went.
    QList<print::PageDocument> vistos, impressos;
};

TEST(MemorandoDaFatura, billLinesAndTotalsAsTheLayoutBuildsThem)
{
    const QString blanks9(9, QLatin1Char(' '));
    struct Caso {
        const char *nome;
        RegistroDaFatura ctrc;
        bool semDestinatario;
        QString notaEsperada;   // the note part between the weight and the CIF/FOB
    };
    RegistroDaFatura semNota = conhecimento(3, 0);
    const Caso casos[] = {
        {"one note", conhecimento(1, 1), false, QStringLiteral("NF000001  ")},
        {"two notes", conhecimento(2, 2), false, QStringLiteral("NF000002 +")},
        {"no note", semNota, false, blanks9 + QLatin1Char(' ')},
    };
    // The note part takes ten characters. NF000001 has eight, so a single note is followed by two
    // blanks, and with two or more notes a blank and a plus sign take their place. Without notes
    // all ten are blank, which keeps the columns to the right in position.
    for (const Caso &c : casos) {
        const QString l = LinhaDoConhecimento(c.ctrc, c.semDestinatario);
        // an 8-digit bill: 8 + 3 + 1 + 3 + 2 + 26 + 2 + 26 + 7 + 7 + 10 + 2 = 97 characters before the note part
        EXPECT_EQ(l.mid(97, 10), c.notaEsperada) << c.nome;
        EXPECT_EQ(l.mid(107, 2 + 3 + 4), QStringLiteral("  CIF    ")) << c.nome;
        // The note part ends at 107, and the nine characters of the CIF/FOB part bring the line to
        // 116. The two amounts are right-aligned in 11 and 13 characters and carry no thousands
        // separator, unlike the amounts in the page header.
        EXPECT_EQ(l.mid(116), QStringLiteral("    1000,00       100,00")) << c.nome;
    }
    // The names are fixed at 26 characters. This sender is longer and is cut after "MUITO COM": 17
    // characters of number and route plus 26 make the 43 compared below. The shorter recipient is
    // filled with blanks to the same width.
    const QString l = LinhaDoConhecimento(conhecimento(7, 1, QStringLiteral("UMA RAZAO SOCIAL MUITO COMPRIDA DEMAIS")), false);
    EXPECT_EQ(l.left(43), QStringLiteral("00000007SPO/CPQ  UMA RAZAO SOCIAL MUITO COM"));
    EXPECT_EQ(l.mid(45, 26), QStringLiteral("DESTINATARIO SA           "));
    // Volumes end at position 85 and the weight at 95, both right-aligned, which leaves the two
    // blanks before the note part at 97.
    EXPECT_EQ(l.mid(71, 24), QStringLiteral("             3      12,5"));
    // the installation that leaves the recipient out: 26 blanks and its own heading
    EXPECT_EQ(LinhaDoConhecimento(conhecimento(7), true).mid(45, 26), QString(26, QLatin1Char(' ')));
    EXPECT_FALSE(CabecalhoDoMemorando(true).first().contains(QStringLiteral("DESTINATÁRIO")));
    EXPECT_TRUE(CabecalhoDoMemorando(false).first().contains(QStringLiteral("DESTINATÁRIO")));
    EXPECT_EQ(CabecalhoDoMemorando(false).last(), QString(141, QLatin1Char('-')));

    QList<RegistroDaFatura> lista{conhecimento(1, 1), conhecimento(2, 2)};
    // The counts are 2 bills and 1 + 2 = 3 notes, so the notes come from adding QtdeNF and not
    // from counting records. Volumes add up to 3 + 3 = 6, weight to 12,5 + 12,5 = 25, invoice
    // values to 2000,00 and freight to 200,00.
    EXPECT_EQ(LinhaDeTotais(lista), QStringLiteral("TOTAIS - CTRC(s)    2 - NF(s)     3") + QString(44, QLatin1Char(' '))
                                        + QStringLiteral("      6        25") + QString(25, QLatin1Char(' ')) + QStringLiteral("2000,00")
                                        + QStringLiteral("       200,00"));
    // a sum without value leaves only the counts
    for (RegistroDaFatura &r : lista)
        r.define("Peso", QVariant());
    // Only the weight was emptied, yet the volumes and both amounts disappear too: the sums are
    // printed together or not at all.
    EXPECT_EQ(LinhaDeTotais(lista), QStringLiteral("TOTAIS - CTRC(s)    2 - NF(s)     3"));
}

TEST(MemorandoDaFatura, sheetsOfFortyTwoBillsEndWithTheContinuationLine)
{
    // 126 blanks and the 15 characters of the word with its dots make 141, the width of the line
    // of hyphens.
    const QString continua = QString(126, QLatin1Char(' ')) + QStringLiteral("Continua.......");
    struct Caso { int conhecimentos; QList<int> linhasPorFolha; };
    // heading 2 lines; a full sheet adds 42 bills, the hyphens and "Continua"; the last the hyphens and totals
    const Caso casos[] = {{0, {2}}, {41, {45}}, {42, {46, 4}}, {43, {46, 5}}, {90, {46, 46, 10}}};
    for (const Caso &c : casos) {
        QList<RegistroDaFatura> lista;
        for (int i = 1; i <= c.conhecimentos; ++i)
            lista << conhecimento(i);
        const QList<QStringList> folhas = FolhasDoMemorando(lista, false);
        QList<int> tamanhos;
        for (const QStringList &f : folhas)
            tamanhos << int(f.size());
        // Comparing the whole list checks the number of sheets together with their sizes.
        EXPECT_EQ(tamanhos, c.linhasPorFolha) << c.conhecimentos;
        for (qsizetype i = 0; i + 1 < folhas.size(); ++i)
            EXPECT_EQ(folhas[i].last(), continua) << c.conhecimentos;
        // An empty list has no totals line, so the check applies only from one bill up.
        if (c.conhecimentos > 0)
            EXPECT_TRUE(folhas.last().last().startsWith(QStringLiteral("TOTAIS - CTRC(s) "))) << c.conhecimentos;
    }
    // the 43rd bill heads the second sheet
    QList<RegistroDaFatura> lista;
    for (int i = 1; i <= 43; ++i)
        lista << conhecimento(i);
    // Index 1 is the second sheet and index 2 its third line, the first one after the two heading
    // lines that each sheet repeats.
    EXPECT_TRUE(FolhasDoMemorando(lista, false)[1][2].startsWith(QStringLiteral("00000043")));
}

TEST(MemorandoDaFatura, observationsTakeTheBearersInstructionsAndEightUserNotes)
{
    shell::TConfig c;
    const QString cabecalho = QStringLiteral("----------------------------------(*** INSTRUÇÕES DE PAGAMENTO ***)-------------------------------");
    DadosDaFatura d = fatura(0);
    // Ten notes go in, two more than are accepted, with blanks around them, so both the limit of
    // eight and the trimming show in the result.
    for (int i = 1; i <= 10; ++i) {
        RegistroDaFatura h;
        h.define("Observacao", QStringLiteral(" NOTA %1 ").arg(i));
        d.historico << h;
    }
    // The account and the instalment both get an instruction, so the text found at index 9 tells
    // which source was used. Bearer 002 from the helper takes the account's lines, while bearer
    // 001 below takes the instalment's own.
    d.instrucoesDaConta = {"NAO RECEBER APOS 30 DIAS", "", "", "", ""};
    d.duplicatas[0].define("InstrucaoLivre01", "DA PROPRIA PARCELA");
    QStringList o = ObservacoesDaFatura(d, c);
    // Eight notes come first, then a heading and five instruction lines. The four empty
    // instructions are counted, because one filled line is enough to bring in the whole block.
    ASSERT_EQ(o.size(), 8 + 6);
    EXPECT_EQ(o[7], QStringLiteral("NOTA 8"));
    EXPECT_EQ(o[8], cabecalho);
    EXPECT_EQ(o[9], QStringLiteral("NAO RECEBER APOS 30 DIAS"));

    d.duplicatas[0].define("Portador", "001");
    o = ObservacoesDaFatura(d, c);
    EXPECT_EQ(o[9], QStringLiteral("DA PROPRIA PARCELA"));

    // five blank lines add no block; the branch messages get theirs
    d.duplicatas[0].define("InstrucaoLivre01", "   ");
    c.MensagemFatura2 = QStringLiteral(" OBRIGADO PELA PREFERENCIA ");
    o = ObservacoesDaFatura(d, c);
    // After the eight notes there are just two lines, the heading and the trimmed message. The
    // instruction block has gone entirely, since a text of blanks counts as empty, and the
    // unfilled messages add no lines, unlike the unfilled instructions above.
    EXPECT_EQ(o.mid(8), (QStringList{QStringLiteral("---------------------------------(*** MENSAGEM AOS NOSSOS CLIENTE ***)----------------------------"),
                                      QStringLiteral("OBRIGADO PELA PREFERENCIA")}));
}

TEST(LogosDasFaturas, choiceByInstallationCompanyAndBranch)
{
    using F = FormularioDaFatura;
    // The flag tells whether the logo has to be chosen again for each invoice. It can be true with
    // no picture, as for VRK TRANSPORTES in branch 03, and an empty picture name means that no
    // logo is printed.
    struct Caso { F f; const char *instalacao, *empresa, *filial, *imagem; bool depende; };
    // The same installation may follow different rules on different layouts. CALVENTO with company
    // 02 gets Velmardo on the invoice, depending on the invoice, but a fixed Calvento on duplicata
    // 9999. ZUNVEK TRANSPORTES looks at the company on 9998 and not on the receipt.
    const Caso casos[] = {
        {F::Fatura0000, "CABRUNEL", "01", "05", "Cabrunel", true},
        {F::Fatura0000, "CABRUNEL", "02", "05", "Brevanto", true},
        {F::Fatura0000, "VRK TRANSPORTES", "09", "02", "VRK2", true},
        {F::Fatura0000, "VRK TRANSPORTES", "01", "03", "", true},
        {F::Fatura0000, "CALVENTO", "02", "01", "Velmardo", true},
        {F::Duplicata9999, "CALVENTO", "02", "01", "Calvento", false},
        {F::Fatura0000, "KOLMADRE", "01", "01", "Kolmadre", false},
        {F::Duplicata9999, "KOLMADRE", "01", "01", "", false},
        {F::Duplicata9998, "ZUNVEK TRANSPORTES", "02", "01", "ZunvekTransportes2", true},
        {F::FaturaRecibo, "ZUNVEK TRANSPORTES", "07", "01", "ZunvekTransportes", false},
        {F::Duplicata9998, "WUP", "01", "01", "", false},
        {F::FaturaRecibo, "WUP", "01", "01", "", false},
        {F::FaturaRecibo, "DRULMEC", "01", "01", "Drulmec", false},
        {F::FaturaRecibo, "TESKAVO", "01", "01", "", false},
        {F::Duplicata9998, "TESKAVO", "01", "01", "Teskavo", false},
        {F::Fatura0000, "INSTALACAO DESCONHECIDA", "01", "01", "", false},
    };
    for (const Caso &c : casos) {
        const EscolhaDoLogo e = LogoDaFatura(c.f, QLatin1String(c.instalacao), QLatin1String(c.empresa), QLatin1String(c.filial));
        EXPECT_EQ(e.imagem, QLatin1String(c.imagem)) << c.instalacao << " " << int(c.f);
        EXPECT_EQ(e.dependeDaFatura, c.depende) << c.instalacao << " " << int(c.f);
    }
}

TEST_F(ImpressaoDaFatura, eachCompanysLogoOrTheFirstChoiceOfAFixedInstallation)
{
    figura(QStringLiteral("Cabrunel"), Qt::red);
    figura(QStringLiteral("Brevanto"), Qt::blue);
    figura(QStringLiteral("Varsel"), Qt::green);
    // Without a logo item the result is an invalid colour, so the comparison fails with a message
    // and no null pointer is followed.
    const auto corDoLogo = [](const print::PageDocument &d) {
        const print::PageItem *l = d.pages.first().find(QStringLiteral("Logo"));
        return l ? l->image.pixelColor(1, 1) : QColor();
    };
    shell::Config().NomeFantasia = QStringLiteral("CABRUNEL");
    // The first flag chooses the preview and, when false, the printer; the second asks for PDF
    // files; the third gives the invoice a folder of its own.
    FormularioDoCodigo("0000").imprime(fatura(1, "00000001", "01"), {true, false, false});
    // The layout from the previous call is still alive, so the blue logo proves that for this
    // installation the picture is chosen again when the company changes from 01 to 02.
    FormularioDoCodigo("0000").imprime(fatura(1, "00000002", "02"), {true, false, false});
    ASSERT_EQ(vistos.size(), 2);
    EXPECT_EQ(corDoLogo(vistos[0]), QColor(Qt::red));
    EXPECT_EQ(corDoLogo(vistos[1]), QColor(Qt::blue));

    // Without this release the layout would carry over the state of the CABRUNEL calls, and the
    // next print would not be a first choice.
    LiberaFormulariosDaFatura();
    vistos.clear();
    shell::Config().NomeFantasia = QStringLiteral("VARSEL");
    FormularioDoCodigo("0000").imprime(fatura(1), {true, false, false});
    shell::Config().NomeFantasia = QStringLiteral("CABRUNEL");   // the choice stays for the run
    FormularioDoCodigo("0000").imprime(fatura(1, "00000002", "02"), {true, false, false});
    ASSERT_EQ(vistos.size(), 2);
    // Under CABRUNEL an invoice of company 02 would give blue. Green shows that the name of the
    // installation is not consulted again once a fixed logo has been chosen.
    EXPECT_EQ(corDoLogo(vistos[1]), QColor(Qt::green));

    LiberaFormulariosDaFatura();
    shell::Config().NomeFantasia = QStringLiteral("SEM LOGO NENHUM");
    FormularioDoCodigo("0000").imprime(fatura(1), {false, false, false});
    ASSERT_EQ(impressos.size(), 1);
    // The page then has no item called Logo at all, not an item with an empty picture.
    EXPECT_EQ(impressos[0].pages.first().find(QStringLiteral("Logo")), nullptr);
}

TEST_F(ImpressaoDaFatura, legalNamesOfTheInstallationFileReplaceTheSessionsWhereTheRuleSays)
{
    QFile ini(QDir(home.path()).filePath(QStringLiteral("RazoesSociaisDasFaturas.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Section names are the installation names with underscores for blanks. The key combines a
    // word with the branch, the company or the last digits of the series: series F02 is looked up
    // as Serie02.
    ini.write("[VRK_TRANSPORTES]\nFilial02=VRK FILIAL DOIS LTDA\nFilial03=VRK FILIAL TRES LTDA\n"
              "[ZUNVEK_TRANSPORTES]\nSerie02=ZUNVEK SEGUNDA SERIE LTDA\n[CABRUNEL]\nEmpresa02=BREVANTO LOGISTICA LTDA\n");
    // Closing writes out the buffered text, which has to be on disk before the names are looked
    // up.
    ini.close();
    using F = FormularioDaFatura;
    struct Caso { F f; const char *instalacao, *filial, *empresa, *serie, *nome; };
    const Caso casos[] = {
        {F::Fatura0000, "VRK TRANSPORTES", "02", "01", "F01", "VRK FILIAL DOIS LTDA"},
        {F::Fatura0000, "VRK TRANSPORTES", "03", "01", "F01", "VRK FILIAL TRES LTDA"},
        {F::Duplicata9999, "VRK TRANSPORTES", "03", "01", "F01", "SESSAO LTDA"},   // two branches only on the other forms
        {F::Fatura0000, "VRK TRANSPORTES", "01", "01", "F01", "SESSAO LTDA"},      // no entry: the session's
        {F::Duplicata9999, "ZUNVEK TRANSPORTES", "01", "01", "F02", "ZUNVEK SEGUNDA SERIE LTDA"},
        {F::Duplicata9998, "ZUNVEK TRANSPORTES", "01", "01", "F02", "SESSAO LTDA"},
        {F::FaturaRecibo, "CABRUNEL", "01", "02", "F01", "BREVANTO LOGISTICA LTDA"},
        {F::FaturaRecibo, "CABRUNEL", "01", "01", "F01", "SESSAO LTDA"},
        {F::Fatura0000, "OUTRA", "02", "02", "F02", "SESSAO LTDA"},
    };
    shell::TConfig c;
    // The blanks around the name check that the session's legal name is trimmed before it is used.
    c.RazaoSocial = QStringLiteral(" SESSAO LTDA ");
    for (const Caso &k : casos) {
        c.NomeFantasia = QLatin1String(k.instalacao);
        c.Filial = QLatin1String(k.filial);
        // The company and the series come from the invoice, while the installation name and the
        // branch come from the configuration passed in, so one configuration can serve all the
        // cases.
        EXPECT_EQ(NomeDoEmitente(k.f, c, QLatin1String(k.empresa), QLatin1String(k.serie)), QLatin1String(k.nome))
            << k.instalacao << " " << k.filial << " " << int(k.f);
    }
}

TEST_F(ImpressaoDaFatura, theInvoicePageCarriesTheHeaderAndTheReceiptVariantItsOwn)
{
    DadosDaFatura d = fatura(2);
    d.telefoneComercial = QStringLiteral("19 3333-4444");
    // The blank at the end must not reach the page, where it would show as a double space before
    // the hyphen.
    shell::Config().CnpjFilial = QStringLiteral("12.345.678/0001-90 ");
    shell::Config().Inscricao = QStringLiteral("IE1");
    FormularioDoCodigo("0000").imprime(d, {true, false, false});
    FormularioDoCodigo("FARC").imprime(d, {true, false, false});
    ASSERT_EQ(vistos.size(), 2);
    const print::Page &p = vistos[0].pages.first();
    EXPECT_EQ(vistos[0].setup.title, QStringLiteral("Cópia de Fatura Numero 00000077"));
    EXPECT_EQ(p.find("InscricaoDoEmitente")->text, QStringLiteral("CNPJ 12.345.678/0001-90 - IE IE1"));
    EXPECT_EQ(p.find("FoneDoSacado")->text, QStringLiteral("19 3333-4444"));
    EXPECT_EQ(p.find("ValorDoDocumento")->text, QStringLiteral("1.234,50"));
    EXPECT_EQ(p.find("Vencimento")->text, QStringLiteral("10/01/2027"));
    EXPECT_EQ(p.find("ValorDaDuplicata")->font.color, QColor(Qt::red));
    EXPECT_TRUE(p.texts().contains(QStringLiteral("LISTAGEM DE SERVIÇO PRESTADO")));
    const print::Page &r = vistos[1].pages.first();
    EXPECT_EQ(vistos[1].setup.title, QStringLiteral("Cópia de Fatura"));
    // The receipt has no such items, so the lookup returns null. Reading the text of an item is
    // valid only for names that the layout in question carries.
    EXPECT_EQ(r.find("InscricaoDoEmitente"), nullptr);
    EXPECT_EQ(r.find("FoneDoSacado"), nullptr);
    // The helper defines neither district nor postal code. Their separators and labels are printed
    // all the same, with nothing in between.
    EXPECT_EQ(r.find("BairroDoSacado")->text, QStringLiteral(" - CAMPINAS - SP  CEP: "));

    // no instalment, no client: empty fields, no failure
    DadosDaFatura vazia;
    // Only the number is defined and the instalment list is empty, so the page has to be built
    // without taking a first instalment.
    vazia.fatura.define("Fatura", "00000099");
    FormularioDoCodigo("0000").imprime(vazia, {true, false, false});
    const print::Page &v = vistos.last().pages.first();
    EXPECT_EQ(v.find("Vencimento")->text, QString());
    EXPECT_EQ(v.find("Sacado")->text, QString());
}

TEST_F(ImpressaoDaFatura, pdfCopiesKeepEverySheetInItsOwnFile)
{
    const QString pasta = QDir(home.path()).filePath(QStringLiteral("CópiaDeFatura"));
    // The PDF flag wins over the preview flag: both are set, and the preview list must still be
    // empty at the end.
    ResultadoDaFatura r = FormularioDoCodigo("0000").imprime(fatura(90), {true, true, false});
    ASSERT_EQ(r.situacao, ResultadoDaFatura::Situacao::Exportada) << r.mensagem.toStdString();
    // Ninety bills fill three sheets. The full ones get the suffixes _01 and _02, and the last one
    // keeps the plain name, which is also the name used when there is a single sheet.
    const QStringList esperados{pasta + "/Fatura_00000077_01.pdf", pasta + "/Fatura_00000077_02.pdf", pasta + "/Fatura_00000077.pdf"};
    EXPECT_EQ(r.arquivos, esperados);
    const QStringList textos{pdfTexto(esperados[0]), pdfTexto(esperados[1]), pdfTexto(esperados[2])};
    // each file holds its own bills
    const int primeiro[] = {1, 43, 85}, ultimo[] = {42, 84, 90};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(textos[i].contains(QStringLiteral("%1").arg(primeiro[i], 8, 10, QLatin1Char('0')))) << i;
        EXPECT_TRUE(textos[i].contains(QStringLiteral("%1").arg(ultimo[i], 8, 10, QLatin1Char('0')))) << i;
        EXPECT_FALSE(textos[i].contains(QStringLiteral("%1").arg(ultimo[i] + 1, 8, 10, QLatin1Char('0')))) << i;
        EXPECT_EQ(textos[i].contains(QStringLiteral("Continua.......")), i < 2) << i;
        EXPECT_EQ(textos[i].contains(QStringLiteral("TOTAIS - CTRC(s)")), i == 2) << i;
    }
    EXPECT_TRUE(vistos.isEmpty());

    // a folder of its own for the invoice
    r = FormularioDoCodigo("0000").imprime(fatura(3, "00000078"), {false, true, true});
    EXPECT_EQ(r.arquivos, QStringList{pasta + "/Fatura_00000078/Fatura_00000078.pdf"});
    // value(0) gives an empty text when the list is empty, so a failed export shows up as a failed
    // check and not as an access out of range.
    EXPECT_TRUE(QFile::exists(r.arquivos.value(0)));
    EXPECT_TRUE(pdfTexto(r.arquivos.value(0)).contains(QStringLiteral("CLIENTE DE TESTE 00000078")));
}

TEST_F(ImpressaoDaFatura, duplicatasCarryTheAmountInWordsAndTheirAcceptanceText)
{
    // Long enough to be cut in the acceptance text, which is what the last check of this test
    // looks at.
    shell::Config().NomeFantasia = QStringLiteral("TRANSPORTES TESTE DO BRASIL");
    const DadosDaFatura d = fatura(0);
    struct Caso { const char *codigo; QString aceite; int asteriscos; };
    const Caso casos[] = {{"9999", QStringLiteral("ou a sua ordem na praça e vencimento(s) acima indicado(s)."), 87},
                          {"9998", QStringLiteral("pagarei(emos) a"), 76}};
    for (const Caso &c : casos) {
        // Emptied on each pass, so index 0 is the page of the current code. After the loop it
        // still holds the page of 9998.
        vistos.clear();
        FormularioDoCodigo(QLatin1String(c.codigo)).imprime(d, {true, false, false});
        ASSERT_EQ(vistos.size(), 1);
        // The folder lives until the end of the pass, so the PDF is read before it is deleted.
        QTemporaryDir dir;
        const QString texto = pdfTexto(print::exportPdf(vistos[0], dir.filePath("dup.pdf")));
        EXPECT_TRUE(texto.contains(QStringLiteral("DUPLICATA"))) << c.codigo;
        EXPECT_TRUE(texto.contains(QStringLiteral("00000077"))) << c.codigo;
        EXPECT_TRUE(texto.contains(QStringLiteral("001"))) << c.codigo;
        EXPECT_TRUE(texto.contains(c.aceite)) << c.codigo << texto.toStdString();
        // 1234,50 less 34,50
        const QString extenso = shell::ValorPorExtenso(1200).left(87);
        EXPECT_EQ(vistos[0].pages.first().find("Extenso")->text, extenso) << c.codigo;
        EXPECT_TRUE(texto.contains(extenso.left(30))) << c.codigo;
        EXPECT_EQ(vistos[0].pages.first().find("Asteriscos")->text, QString(c.asteriscos, QLatin1Char('*'))) << c.codigo;
    }
    // The issuer's name is cut to 14 characters, "TRANSPORTES TE", before the comma is added.
    EXPECT_EQ(vistos[0].pages.first().find("Aceite3")->text, QStringLiteral("TRANSPORTES TE,"));
}

TEST_F(ImpressaoDaFatura, theInstructionLetterNamesTheBankTheInstalmentAndTheInstruction)
{
    DadosDaFatura d = fatura(0);
    d.nomeDoBanco = QStringLiteral("BANCO DEMONSTRACAO S.A.");
    d.descricaoDaInstrucao = QStringLiteral("PROTESTAR");
    d.duplicatas[0].define("InstrucaoCodificada", "06");
    d.duplicatas[0].define("NossoNumero", "0000123");
    d.duplicatas[0].define("Agencia", "1234");
    d.duplicatas[0].define("DigitoDaAgencia", "5");
    d.duplicatas[0].define("InstrucaoLivre02", "PROTESTAR APOS 5 DIAS");
    d.hoje = QDate(2026, 12, 19);
    // All flags are false, which sends an invoice to the printer, but the letter is still
    // previewed.
    const ResultadoDaFatura r = FormularioDoCodigo("0012").imprime(d, {false, false, false});
    EXPECT_EQ(r.situacao, ResultadoDaFatura::Situacao::Visualizada);
    ASSERT_EQ(vistos.size(), 1);
    const print::Page &p = vistos[0].pages.first();
    EXPECT_EQ(p.find("Banco")->text, QStringLiteral("BANCO DEMONSTRACAO S.A."));
    // The branch and its check digit are joined with a hyphen. Only the beginning is compared,
    // because the record defines no account number for the rest of the line.
    EXPECT_TRUE(p.find("AgenciaConta")->text.startsWith(QStringLiteral("Agência 1234-5")));
    EXPECT_EQ(p.find("Fatura")->text, QStringLiteral("Fatura: F01 00000077   Ordem: 001"));
    EXPECT_EQ(p.find("NossoNumero")->text, QStringLiteral("Nosso Número: 0000123"));
    EXPECT_EQ(p.find("Vencimento")->text, QStringLiteral("Vencimento: 10/01/2027   Valor: R$ 1.234,50"));
    // The code comes from the instalment and its description from the invoice data, where it was
    // set separately.
    EXPECT_EQ(p.find("Instrucao")->text, QStringLiteral("Instrução: 06 - PROTESTAR"));
    EXPECT_EQ(p.find("InstrucaoLivre02")->text, QStringLiteral("PROTESTAR APOS 5 DIAS"));
    EXPECT_TRUE(p.texts().contains(QStringLiteral("Ref.: Instrução de Cobrança")));
}

} // namespace
