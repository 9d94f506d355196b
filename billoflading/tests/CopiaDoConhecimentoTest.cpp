// The copy of a bill and the occurrence bulletin from records made in memory: the 144-column
// page grid (golden file and the running line's edge cases), the page copy read back from its
// PDF, the bulletin's history lines, and the query's small rules.
#include "billoflading/ConsultaConhecimentoRegras.h"
#include "billoflading/CopiaDoConhecimento.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/PrintQString.h"

#include <QDate>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::billoflading;
using copia::RegistroDeImpressao;

namespace {

// Quantities and amounts stay numbers, so decimals and separators come from the layout under test
// and not from this data.
QVariantMap notaDaCopia(const char *numero, double volumes, double peso, double valor)
{
    return {{QStringLiteral("NotaFiscal"), QLatin1String(numero)},
            {QStringLiteral("Volumes"), volumes},
            {QStringLiteral("Peso"), peso},
            {QStringLiteral("ValorDaNota"), valor}};
}

// A printed bill with three invoices, invoiced, delivered, its three parties with contacts.
RegistroDeImpressao copiaDoTeste()
{
    // The record has two parts: campos holds single values by name and listas holds repeated rows.
    // The layouts read both by these exact names, and a name left out counts as a missing value.
    RegistroDeImpressao r;
    // Several values are chosen to reach a rule. The totals differ from the sums of the invoice
    // rows, two addresses are longer than 25 characters, and there is no Liquidacao, so no payment
    // date can be printed.
    const QList<std::pair<const char *, QVariant>> campos = {
        {"Conhecimento", QStringLiteral("0000012345")},  // wider than a printed number: cut to 8
        {"FilialOrigem", QStringLiteral("01")},
        {"FilialDestino", QStringLiteral("02")},
        {"CifFob", QStringLiteral("CIF")},
        {"Natureza", QStringLiteral("MERCADORIAS DIVERSAS")},
        {"Especie", QStringLiteral("CAIXAS DE PAPELAO")},
        {"Volumes", 12.0},
        {"Peso", 1234.5},
        {"ValorDaNota", 98765.4},
        {"DataDeEmissao", QDate(2026, 12, 1)},
        {"DataDeEntrega", QDate(2026, 12, 4)},
        {"Usuario", QStringLiteral("MASTER")},
        {"Tabela", QStringLiteral("0001")},
        {"Vigencia", QStringLiteral("001")},
        {"Rota", QStringLiteral("0003")},
        {"Tarifa", QStringLiteral("T1")},
        {"Responsavel", QStringLiteral("PAGADOR TERCEIRO LTDA")},
        {"ResTipoDeEndereco", QStringLiteral("RUA")},
        {"ResEndereco", QStringLiteral("DOS PAGADORES DE FRETE DE SAO PAULO")},
        {"ResNumero", QStringLiteral("77")},
        {"ResCidade", QStringLiteral("SAO PAULO")},
        {"ResUf", QStringLiteral("SP")},
        {"ResCep", QStringLiteral("01001-000")},
        {"ResInscricao", QStringLiteral("111.222.333.444")},
        {"CnpjResponsavelPeloFrete", QStringLiteral("33.333.333/0001-33")},
        {"RemRazaoSocial", QStringLiteral("REMETENTE DE TESTE LTDA")},
        {"RemTipoDeEndereco", QStringLiteral("AV")},
        {"RemEndereco", QStringLiteral("DAS INDUSTRIAS METALURGICAS REUNIDAS")},
        {"RemNumero", QStringLiteral("1000")},
        {"RemCidade", QStringLiteral("CAMPINAS")},
        {"RemUf", QStringLiteral("SP")},
        {"RemCep", QStringLiteral("13010-000")},
        {"RemCnpj", QStringLiteral("11.111.111/0001-11")},
        {"RemInscricao", QStringLiteral("244.000.111.222")},
        {"RemBairro", QStringLiteral("CENTRO")},
        {"RemPessoa", QStringLiteral("JOAO")},
        {"RemTelefone", QStringLiteral("(19)3333-4444")},
        {"DesRazaoSocial", QStringLiteral("DESTINATARIO DE TESTE SA")},
        {"DesTipoDeEndereco", QStringLiteral("RUA")},
        {"DesEndereco", QStringLiteral("CURTA")},
        {"DesNumero", QStringLiteral("5")},
        {"DesCidade", QStringLiteral("JUNDIAI")},
        {"DesUf", QStringLiteral("SP")},
        {"DesCep", QStringLiteral("13200-000")},
        {"DesCnpj", QStringLiteral("22.222.222/0001-22")},
        {"DesInscricao", QStringLiteral("407.000.111.222")},
        {"DesBairro", QStringLiteral("VILA")},
        {"ResPessoa", QStringLiteral("MARIA")},
        {"ResTelefone", QStringLiteral("(11)2222-1111")},
        {"FatRazaoSocial", QStringLiteral("PAGADOR TERCEIRO LTDA")},
        {"Fatura", QStringLiteral("00000555")},
        {"SerieDaFatura", QStringLiteral("F01")},
        {"FatEmissao", QDate(2026, 12, 10)},
        {"Vencimento", QDate(2027, 1, 10)},
        {"ValorDaFatura", 1500.25},
        {"FretePeso", 100.0},
        {"FreteValor", 20.5},
        {"FreteTotal", 1234.56},
        {"Impressao", QDate(2026, 12, 17)},
    };
    for (const auto &[nome, valor] : campos)
        r.campos.insert(QLatin1String(nome), valor);
    // The rows print in list order, so 00004711 takes the first invoice line and 00004713 the
    // third.
    r.listas.insert(QStringLiteral("Notas"), {notaDaCopia("00004711", 2, 10.5, 1000), notaDaCopia("00004712", 3, 20.25, 2500.5),
                                              notaDaCopia("00004713", 4, 30, 12345.67)});
    return r;
}

// Draws the layout straight into text lines, without a printer or a hook. Blanks at the end of a
// line are dropped, so an expected line stops at its last visible character.
QStringList gradeDaCopia(const RegistroDeImpressao &r) { return print::layout::layoutGrid(copia::copiaMatricial(), r); }
QString linhaDaGrade(const QStringList &g, int linha) { return g.value(linha - 1); }

TEST(CopiaDoConhecimento, theDotMatrixCopyMatchesItsPage)
{
    // The print date comes from the record's Impressao field and not from the clock, so the page
    // is the same on every run. A layout change needs the golden file updated along with the
    // positions in the tests below.
    EXPECT_TRUE(test::matchesGolden(gradeDaCopia(copiaDoTeste()), QStringLiteral("billoflading/tests/golden/CopiaMatricial.txt")));
}

TEST(CopiaDoConhecimento, threeInvoicesRunFromLine24AndTheTotalsAreTheBillsOwn)
{
    const QStringList g = gradeDaCopia(copiaDoTeste());
    // columns from 1: the invoice at 22, volumes at 43, weight ending at 58, value at 79
    EXPECT_EQ(linhaDaGrade(g, 24).mid(21, 8), QStringLiteral("00004711"));
    // The invoices take one line each from 24, so the third is on 24 + 2 = 26.
    EXPECT_EQ(linhaDaGrade(g, 26).mid(21, 8), QStringLiteral("00004713"));
    EXPECT_EQ(linhaDaGrade(g, 26).mid(42, 1), QStringLiteral("4"));
    // Cutting the line at the end column and comparing from the right checks the right alignment
    // as well as the text: 20.25 prints as 20,250 and must end exactly at column 58.
    EXPECT_EQ(linhaDaGrade(g, 25).left(58).right(6), QStringLiteral("20,250"));
    EXPECT_EQ(linhaDaGrade(g, 26).left(79).right(9), QStringLiteral("12.345,67"));
    // This rule is line L: 24 plus three invoices is 27. The blocks below are placed relative to
    // L, so one more invoice moves them down by one line.
    EXPECT_EQ(linhaDaGrade(g, 27), QString(37, u' ') + QString(41, u'-'));
    // 12 volumes, 1.234,5 kg, 98.765,40: the bill's, not the rows' 9 / 60,75 / 15.846,17
    EXPECT_EQ(linhaDaGrade(g, 28).mid(42, 2), QStringLiteral("12"));
    // Weights have three decimals and no thousands separator, while amounts have two decimals and
    // a point: 1234,500 beside 98.765,40.
    EXPECT_EQ(linhaDaGrade(g, 28).left(58).right(8), QStringLiteral("1234,500"));
    EXPECT_EQ(linhaDaGrade(g, 28).left(79).right(9), QStringLiteral("98.765,40"));
    // L+7 = 34: the bill block and its first freight component; L+23 = 50 the last rule
    EXPECT_TRUE(linhaDaGrade(g, 34).startsWith(QStringLiteral("  Conhecimento     : 00000123 - 01 - CIF")));
    EXPECT_EQ(linhaDaGrade(g, 34).mid(109, 21), QStringLiteral("Frete Peso         : "));
    EXPECT_TRUE(linhaDaGrade(g, 34).endsWith(QStringLiteral("100,00")));
    // The page has 144 columns, but the freight amounts end at column 142, so the line's length
    // checks their right edge.
    EXPECT_EQ(linhaDaGrade(g, 34).size(), 142);
    EXPECT_EQ(linhaDaGrade(g, 50), QStringLiteral("  ") + QString(139, u'-'));
}

TEST(CopiaDoConhecimento, theNumberShowsAtMostEightCharacters)
{
    const QString linha3 = linhaDaGrade(gradeDaCopia(copiaDoTeste()), 3);
    // The record holds 0000012345, and the first eight characters, 00000123, are what remains. The
    // text starts at column 120.
    EXPECT_EQ(linha3.mid(119), QStringLiteral("CTRC NR: 00000123 - 01"));
    EXPECT_TRUE(linha3.startsWith(QStringLiteral("  IMPRESSAO: 17/12/2026")));
    // the title centred on column 71
    const int inicio = linha3.indexOf(QStringLiteral("COPIA DE CONHECIMENTO"));
    // The title has 21 characters and half of that is 10 in whole numbers. It starts at index 60,
    // column 61, and 61 + 10 = 71.
    EXPECT_EQ(inicio + 1 + 21 / 2, 71);
}

TEST(CopiaDoConhecimento, aBillNotInvoicedPrintsEmptyTextsAndAZeroAmount)
{
    RegistroDeImpressao r = copiaDoTeste();
    // The fields are removed, not set to empty, so the layout has to cope with names that are
    // absent. Liquidacao is not in the test record, and removing an absent name has no effect.
    for (const char *c : {"FatRazaoSocial", "Fatura", "SerieDaFatura", "FatEmissao", "Vencimento", "Liquidacao", "ValorDaFatura"})
        r.campos.remove(QLatin1String(c));
    const QStringList g = gradeDaCopia(r);
    EXPECT_EQ(linhaDaGrade(g, 30), QStringLiteral("  Fatura           :"));
    // The dash between invoice number and series is fixed text and stays in its column even when
    // both sides are empty.
    EXPECT_EQ(linhaDaGrade(g, 31), QString(20, u' ') + QStringLiteral(" -"));
    // A missing amount is printed as a number, so it becomes 0,00, whereas missing texts and dates
    // leave blanks.
    EXPECT_EQ(linhaDaGrade(g, 32), QString(117, u' ') + QStringLiteral("Valor: 0,00"));
}

TEST(CopiaDoConhecimento, aMissingDeliveryDateLeavesItsLineEmptyWithoutMovingTheNext)
{
    RegistroDeImpressao r = copiaDoTeste();
    const QStringList antes = gradeDaCopia(r);
    EXPECT_TRUE(linhaDaGrade(antes, 37).startsWith(QStringLiteral("                     Data de Entrega : 04/12/2026")));
    r.campos.remove(QStringLiteral("DataDeEntrega"));
    const QStringList g = gradeDaCopia(r);
    EXPECT_FALSE(linhaDaGrade(g, 37).contains(QStringLiteral("Data de Entrega")));
    // The line after the delivery date stays on 38. Lines have fixed places, so a missing value
    // leaves a gap and does not pull the rest up.
    EXPECT_TRUE(linhaDaGrade(g, 38).startsWith(QStringLiteral("                     Emitido por     : MASTER")));
    EXPECT_EQ(g.size(), antes.size());
}

TEST(CopiaDoConhecimento, aPartyWithoutCommercialContactPrintsEmptyTexts)
{
    RegistroDeImpressao r = copiaDoTeste();
    r.campos.remove(QStringLiteral("DesPessoa"));
    r.campos.remove(QStringLiteral("DesTelefone"));
    const QStringList g = gradeDaCopia(r);
    EXPECT_EQ(linhaDaGrade(g, 12).mid(84), QStringLiteral("Pessoa  :"));
    EXPECT_EQ(linhaDaGrade(g, 13).mid(84), QStringLiteral("Telefone:"));
    // The sender's contact is still printed, so one party without a contact does not affect
    // another.
    EXPECT_EQ(linhaDaGrade(g, 7).mid(84), QStringLiteral("Pessoa  : JOAO"));
}

// Writes the page as a PDF in a temporary folder, which is deleted on return, and reads the text
// back with the pdftotext program; the last "-" sends its output to standard output. If the
// program cannot run, the text is empty and the ordered search in the test below fails.
QString textoDoPdf(const print::PageDocument &doc)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("copia.pdf"));
    print::exportPdf(doc, pdf);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // The output is complete only when the process has ended, so the wait comes before the read.
    // It gives up after 30 seconds.
    p.waitForFinished(30000);
    const QString t = QString::fromUtf8(p.readAllStandardOutput());
    // Setting this variable prints the extracted text, which helps to see why an expected text was
    // not found.
    if (qEnvironmentVariableIsSet("CV_MOSTRA_PDF"))
        qDebug().noquote() << t;
    return t;
}

TEST(CopiaDoConhecimento, thePageCopyReadsBackInOrderWithAddressesCutTo25)
{
    const print::PageDocument doc = copia::paginaDaCopia(copiaDoTeste());
    ASSERT_EQ(doc.pages.size(), 1);
    EXPECT_EQ(doc.setup.title, QString::fromUtf8("Cópia de Conhecimento"));
    // pdftotext spaces columns its own way: compare with the blanks collapsed
    const QString texto = textoDoPdf(doc).simplified();
    // Only the street name is cut to 25 characters: "DAS INDUSTRIAS METALURGIC" is 3 + 1 + 10 + 1
    // + 10 = 25. The street type before it and the number after it are added whole.
    const QStringList emOrdem = {
        QStringLiteral("COPIA DE CONHECIMENTO"), QStringLiteral("CTRC NR: 00000123 - 01"), QStringLiteral("REMETENTE DE TESTE LTDA"),
        QStringLiteral("AV DAS INDUSTRIAS METALURGIC, 1000"), QStringLiteral("Pessoa  : JOAO"), QStringLiteral("DESTINATARIO DE TESTE SA"),
        QStringLiteral("RUA DOS PAGADORES DE FRETE DE, 77"), QStringLiteral("00004711"), QStringLiteral("00004713"),
        QStringLiteral("98.765,40"), QStringLiteral("00000555 - F01"), QStringLiteral("Emissao: 10/12/2026"),
        QStringLiteral("Venc: 10/01/2027"), QStringLiteral("1.500,25"), QStringLiteral("00000123 - 01 - CIF"),
        QStringLiteral("Frete Peso         :"), QStringLiteral("Total              :"), QStringLiteral("1.234,56")};
    qsizetype de = 0;
    // Each search starts where the last match ended, so a text counts only when it follows the one
    // before it. A missing text leaves the position unchanged, and the rest are still checked.
    for (const QString &t : emOrdem) {
        const qsizetype achado = texto.indexOf(t.simplified(), de);
        EXPECT_GE(achado, 0) << t.toStdString();
        if (achado >= 0)
            de = achado + t.simplified().size();
    }
    EXPECT_FALSE(texto.contains(QStringLiteral("METALURGICAS"))) << "the address is cut to 25 characters";
    EXPECT_FALSE(texto.contains(QStringLiteral("Pagto:"))) << "no payment date, no text";
}

// Starts from the copy's record and adds what the bulletin needs. insert() replaces an existing
// value, so Conhecimento becomes an ordinary eight-digit number here.
RegistroDeImpressao boletimDoTeste(int linhasDeHistorico)
{
    RegistroDeImpressao r = copiaDoTeste();
    r.campos.insert(QStringLiteral("EmpresaRazaoSocial"), QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA"));
    // The blanks at the end of this address and of the city below are deliberate: the bulletin has
    // to drop them before it joins the next text.
    r.campos.insert(QStringLiteral("FilEndereco"), QStringLiteral("DAS OFICINAS   "));
    r.campos.insert(QStringLiteral("FilNumero"), QStringLiteral("100"));
    r.campos.insert(QStringLiteral("FilCidade"), QStringLiteral("SAO PAULO "));
    r.campos.insert(QStringLiteral("SessaoUf"), QStringLiteral("SP"));
    r.campos.insert(QStringLiteral("FilCep"), QStringLiteral("01001-000"));
    r.campos.insert(QStringLiteral("FilCnpj"), QStringLiteral("11.222.333/0001-81"));
    r.campos.insert(QStringLiteral("Conhecimento"), QStringLiteral("00000123"));
    r.campos.insert(QStringLiteral("Lancamento"), QStringLiteral("000000000005"));
    r.campos.insert(QStringLiteral("CodigoDaOcorrencia"), QStringLiteral("0000000001"));
    r.campos.insert(QStringLiteral("Descricao"), QStringLiteral("MERCADORIA AVARIADA NO TRANSPORTE ENTRE AS FILIAIS DE ORIGEM E DESTINO"));
    QList<QVariantMap> historico;
    // Each line carries its own number, so the page shows which history lines were printed and in
    // what order.
    for (int i = 1; i <= linhasDeHistorico; ++i)
        historico << QVariantMap{{QStringLiteral("Historico"), QStringLiteral("linha %1 do historico").arg(i)}};
    r.listas.insert(QStringLiteral("Historico"), historico);
    return r;
}

TEST(BoletimDeOcorrencia, theBulletinMatchesItsPage)
{
    EXPECT_TRUE(test::matchesGolden(print::layout::layoutGrid(copia::boletimDeOcorrencia(), boletimDoTeste(3)),
                                    QStringLiteral("billoflading/tests/golden/BoletimDeOcorrencia.txt")));
}

TEST(BoletimDeOcorrencia, twentyHistoryLinesPrintTheFirstSeventeen)
{
    const QStringList g = print::layout::layoutGrid(copia::boletimDeOcorrencia(), boletimDoTeste(20));
    // Seventeen history lines fill 37 to 37 + 16 = 53. The last three of the twenty are dropped:
    // they neither run on below nor start another page.
    EXPECT_EQ(linhaDaGrade(g, 37), QStringLiteral("  linha 1 do historico"));
    EXPECT_EQ(linhaDaGrade(g, 53), QStringLiteral("  linha 17 do historico"));
    EXPECT_TRUE(linhaDaGrade(g, 54).isEmpty());
    EXPECT_FALSE(g.join(u'\n').contains(QStringLiteral("linha 18")));
    // The description is cut to 50 characters, which here ends exactly after FILIAIS.
    EXPECT_EQ(linhaDaGrade(g, 35), QStringLiteral("  OCORRENCIA 0000000001 - MERCADORIA AVARIADA NO TRANSPORTE ENTRE AS FILIAIS"));
    // the first invoice's line: weight ending at 59, value at 80
    EXPECT_EQ(linhaDaGrade(g, 30).left(59).right(6), QStringLiteral("10,500"));
    EXPECT_TRUE(linhaDaGrade(g, 30).endsWith(QStringLiteral("1.000,00")));
    EXPECT_EQ(linhaDaGrade(g, 30).size(), 80);
    // The city is stored as "SAO PAULO " with a blank at its end; untrimmed, it would leave two
    // blanks before the dash.
    EXPECT_EQ(linhaDaGrade(g, 4), QStringLiteral("  SAO PAULO - SP - 01001-000"));
}

TEST(RegrasDaConsultaDeConhecimento, theBarCodeIsBranchAndControl)
{
    // The code has 14 digits: the first 2 are the branch and the other 12 the control, zeros
    // included.
    const ChaveDoCodigoDeBarras c = chaveDoCodigoDeBarras(QStringLiteral("01000000000123"));
    EXPECT_EQ(c.filialLancamento, QStringLiteral("01"));
    EXPECT_EQ(c.controle, QStringLiteral("000000000123"));
}

TEST(RegrasDaConsultaDeConhecimento, aBillAwaitingPrintingShowsNoNumber)
{
    // Only the waiting status hides the number. The other two lines show that a cancelled bill
    // keeps its number, just as a printed one does.
    EXPECT_EQ(conhecimentoMostrado(QStringLiteral("AGUARDANDO IMPRESSAO"), QStringLiteral("00000123")), QString());
    EXPECT_EQ(conhecimentoMostrado(QStringLiteral("DOCUMENTO IMPRESSO"), QStringLiteral("00000123")), QStringLiteral("00000123"));
    EXPECT_EQ(conhecimentoMostrado(QStringLiteral("CANCELADO"), QStringLiteral("00000124")), QStringLiteral("00000124"));
}

TEST(RegrasDaConsultaDeConhecimento, thePayerBoxes)
{
    // antes stands for what the boxes held before the current bill. Its values differ from both
    // parties, so a kept box cannot be mistaken for a filled one.
    const BoxesDoResponsavel antes{QStringLiteral("99"), QStringLiteral("ANTERIOR")};
    const BoxesDoResponsavel rem{QStringLiteral("11"), QStringLiteral("REM")}, des{QStringLiteral("22"), QStringLiteral("DES")};
    struct Caso {
        const char *nome, *remetente, *destinatario, *responsavel, *esperado;
    };
    const Caso casos[] = {
        {"sender pays", "11", "22", "11", "REM"},
        {"recipient pays", "11", "22", "22", "DES"},
        {"both are the payer: the recipient wins", "11", "11", "11", "DES"},
        {"a third party keeps the boxes", "11", "22", "33", "ANTERIOR"},
    };
    // The three codes decide which boxes come back whole: the recipient's if it is the payer,
    // otherwise the sender's if it is, otherwise antes. With 11, 11 and 11 both match and the
    // result is DES.
    for (const Caso &c : casos)
        EXPECT_EQ(boxesDoResponsavel(antes, QLatin1String(c.remetente), QLatin1String(c.destinatario), QLatin1String(c.responsavel),
                                     rem, des)
                      .razaoSocial,
                  QLatin1String(c.esperado))
            << c.nome;
}

} // namespace
