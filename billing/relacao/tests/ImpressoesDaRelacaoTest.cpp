// The delivery list's summary and listing against golden pages: 48 bills a page with the heading
// again on page 2, the carrier's re-deliveries printed negative and out of the freight due, the
// freight columns only with "Imprime Frete", and the listing's totals from the grid's counts.
#include "billing/relacao/ImpressoesDaRelacao.h"
#include "platform/print/TextRender.h"
#include "tests/support/GoldenGrid.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::billing::relacao;

namespace {

FilialDoCabecalho filialDoTeste()
{
    return {QStringLiteral("TRANSPORTADORA DEMO LTDA"), QStringLiteral("01.000.000/0001-01"), QStringLiteral("111.222.333"),
            {QStringLiteral("RUA"), QStringLiteral("DAS FLORES"), QStringLiteral("100"), QStringLiteral("CENTRO"),
             QStringLiteral("SANTOS"), QStringLiteral("SP"), QStringLiteral("11000-000")}};
}
ClienteDaRelacao clienteDoTeste()
{
    return {QStringLiteral("11.111.111/0001-11"), QStringLiteral("CLIENTE REMETENTE LTDA"), QStringLiteral("ISENTO"),
            {QStringLiteral("AV"), QStringLiteral("BRASIL"), QStringLiteral("5"), QStringLiteral("JARDIM"), QStringLiteral("SAO PAULO"),
             QStringLiteral("SP"), QStringLiteral("01000-000")}};
}
RelacaoImpressa relacaoDoTeste()
{
    return {QStringLiteral("00000001"), QStringLiteral("ABC1234X9"), QStringLiteral("123.456.789-00"), QStringLiteral("JOSE MOTORISTA"),
            QDateTime(QDate(2026, 12, 10), QTime(0, 0)),
            {QStringLiteral("RUA"), QStringLiteral("B"), QStringLiteral("7"), QStringLiteral("VILA"), QStringLiteral("SANTOS"),
             QStringLiteral("SP"), QStringLiteral("11100-000")}};
}
// Builds bill n with fixed volumes, weight and note value, so that tests differ by number, freight
// and party at fault. Numbers are zero-padded: bill(1, 10) is "DESTINATARIO NUMERO 01 ..." and
// conhecimento "00000001". The recipient's name is long, so the layouts must also cope with text
// wider than its column.
ConhecimentoDaRelacao bill(int n, double frete, const char *responsavel = nullptr)
{
    ConhecimentoDaRelacao b;
    b.destinatario = QStringLiteral("DESTINATARIO NUMERO %1 COM NOME MUITO LONGO").arg(n, 2, 10, QLatin1Char('0'));
    b.conhecimento = QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'));
    b.emissao = QDateTime(QDate(2026, 12, 9), QTime(0, 0));
    b.volumes = 2;
    b.peso = 10.5;
    b.valorDaNota = 1234.5;
    b.frete = frete;
    // A null responsavel leaves temOcorrencia unset: the bill is a plain delivery. Otherwise the
    // text follows the party, "VEICULO QUEBROU" for "TRANSPORTE" and "CLIENTE AUSENTE" for another
    // value.
    if (responsavel) {
        b.temOcorrencia = true;
        b.responsavel = QLatin1String(responsavel);
        b.ocorrencia = QLatin1String(responsavel) == QLatin1String("TRANSPORTE") ? QStringLiteral("VEICULO QUEBROU")
                                                                                : QStringLiteral("CLIENTE AUSENTE");
    }
    return b;
}
// The freights add up to 100. Bills 1 and 2 were re-delivered through the carrier's fault, 10 + 20
// = 30, which leaves 70 due. Bill 3 is a re-delivery too, but the client's, and stays charged.
QList<ConhecimentoDaRelacao> exemplo()
{
    return {bill(1, 10, "TRANSPORTE"), bill(2, 20, "TRANSPORTE"), bill(3, 30, "CLIENTE"), bill(4, 15), bill(5, 25)};
}

// Flattens the pages into one list for the golden comparison. The marker before each page takes
// index 0 for page 1, so line n of page 1 is found at index n.
QStringList paginas(const print::TextDocument &d)
{
    QStringList out;
    for (int i = 0; i < d.pages.size(); ++i) {
        out << QStringLiteral("=== page %1").arg(i + 1);
        for (const QString &l : print::textGrid(d.pages[i], d.settings))
            out << l;
    }
    // Blank lines are dropped at the end of the whole list, not at the end of each page, so
    // earlier pages keep their full height. The size check in TotalsFromTheGridsCounts relies on
    // this.
    while (!out.isEmpty() && out.last().trimmed().isEmpty())
        out.removeLast();
    return out;
}
// Page and line both count from 1, as on paper. A line past the end gives an empty string, but the
// page must exist, which is why the tests assert the page count first when it matters.
QString linha(const print::TextDocument &d, int pagina, int n)
{
    return print::textGrid(d.pages[pagina - 1], d.settings).value(n - 1);
}

// Prints the summary into a text job and hands back its document. With etapas given, the step
// numbers reported by imprimeResumo are collected in call order; with null they are ignored.
print::TextDocument resumo(const QList<ConhecimentoDaRelacao> &bills, bool frete, QList<int> *etapas = nullptr)
{
    print::TextJob job(folhaDoResumo(true, QStringLiteral("00000001")));
    job.open();
    imprimeResumo(job, filialDoTeste(), clienteDoTeste(), relacaoDoTeste(), bills, 3, frete, [&](int e) {
        if (etapas)
            etapas->append(e);
    });
    // CV_SHOTS=<folder> keeps the summary as a PDF, to look at
    if (const QString shots = qEnvironmentVariable("CV_SHOTS"); !shots.isEmpty())
        if (const auto *t = ::testing::UnitTest::GetInstance()->current_test_info())
            print::writeTextPdf(job.document(), shots + u'/' + QLatin1String(t->name()) + QStringLiteral(".pdf"));
    return job.document();
}

TEST(ResumoDaRelacao, CarriersRedeliveriesAreNotCharged)
{
    QList<int> etapas;
    const print::TextDocument d = resumo(exemplo(), true, &etapas);
    ASSERT_EQ(d.pages.size(), 1);
    EXPECT_EQ(d.settings.columns, 132);
    EXPECT_EQ(d.settings.pitch, print::Pitch::S17cpp);
    EXPECT_TRUE(d.settings.preview.enabled);
    EXPECT_EQ(d.settings.title, QStringLiteral("Relacao de Entrega NR: 00000001"));
    EXPECT_EQ(linha(d, 1, 13).mid(85, 10), QStringLiteral("    -10,00"));
    EXPECT_EQ(linha(d, 1, 14).mid(85, 10), QStringLiteral("    -20,00"));
    EXPECT_EQ(linha(d, 1, 13).mid(97, 15), QStringLiteral("VEICULO QUEBROU"));
    EXPECT_EQ(linha(d, 1, 19).mid(85, 10), QStringLiteral("    100,00"));
    EXPECT_EQ(linha(d, 1, 20).mid(85, 10) + linha(d, 1, 20).mid(97), QStringLiteral("    -30,00RE-ENTREGA NAO COBRADA"));
    EXPECT_EQ(linha(d, 1, 21).mid(85, 10) + linha(d, 1, 21).mid(97), QStringLiteral("     70,00FRETE DEVIDO"));
    // The steps run from 1 to 8 and then come back to 4, so a progress display fed by them must
    // accept a lower number at the end.
    EXPECT_EQ(etapas, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 4}));
    EXPECT_TRUE(test::matchesGolden(paginas(d), QStringLiteral("billing/relacao/tests/golden/resumo-transporte.txt")));
}

TEST(ResumoDaRelacao, FortyEightBillsAPage)
{
    QList<ConhecimentoDaRelacao> bills;
    for (int i = 1; i <= 49; ++i)
        bills << bill(i, 1);
    const print::TextDocument d = resumo(bills, true);
    ASSERT_EQ(d.pages.size(), 2);
    EXPECT_TRUE(linha(d, 1, 60).startsWith(QStringLiteral("DESTINATARIO NUMERO 48")));
    EXPECT_EQ(linha(d, 2, 1).mid(129, 3), QStringLiteral("002"));
    EXPECT_TRUE(linha(d, 2, 13).startsWith(QStringLiteral("DESTINATARIO NUMERO 49")));
    // The count covers both pages, 49, and not just the single bill printed on this one.
    EXPECT_TRUE(linha(d, 2, 15).startsWith(QStringLiteral("TOTAIS DA RE - NF(s):   49")));
    EXPECT_TRUE(test::matchesGolden(paginas(d), QStringLiteral("billing/relacao/tests/golden/resumo-49.txt")));
}

// Uses the same bills as the freight test, so the carrier's re-deliveries are there and would
// print their deduction if the flag were ignored.
TEST(ResumoDaRelacao, WithoutFreight)
{
    const print::TextDocument d = resumo(exemplo(), false);
    const QStringList p = paginas(d);
    EXPECT_FALSE(p.join(u'\n').contains(QStringLiteral("NAO COBRADA")));
    EXPECT_FALSE(p.join(u'\n').contains(QStringLiteral("FRETE DEVIDO")));
    EXPECT_EQ(linha(d, 1, 13).mid(85, 10).trimmed(), QString());
    // The occurrence is still printed, as it does not depend on the freight flag.
    EXPECT_EQ(linha(d, 1, 13).mid(97, 15), QStringLiteral("VEICULO QUEBROU"));
    EXPECT_TRUE(test::matchesGolden(p, QStringLiteral("billing/relacao/tests/golden/resumo-sem-frete.txt")));
}

print::TextDocument listagem(const QList<RelacaoDaListagem> &relacoes)
{
    print::TextJob job(folhaDaListagem(QStringLiteral("CLIENTE REMETENTE LTDA")));
    job.open();
    imprimeListagem(job, filialDoTeste(), QStringLiteral("11.111.111/0001-11"), QStringLiteral("CLIENTE REMETENTE LTDA"), relacoes, true);
    return job.document();
}

// The counts and the bill lists disagree on purpose: the lists hold 2 + 1 = 3 bills, the counts
// give 4 + 3 = 7 notes and 3 + 1 = 4 deliveries. Totals taken from the listed rows would fail
// here.
TEST(ListagemDaRelacao, TotalsFromTheGridsCounts)
{
    // the grid counted 7 bills sent by the client in 4 deliveries; 3 of them are paid by it
    RelacaoDaListagem a{QStringLiteral("00000001"), 4, 3, {bill(3, 30, "CLIENTE"), bill(4, 15)}};
    RelacaoDaListagem b{QStringLiteral("00000002"), 3, 1, {bill(5, 25)}};
    const print::TextDocument d = listagem({a, b});
    EXPECT_EQ(d.settings.lines, 55);
    const QStringList p = paginas(d);
    // Looks for a line made up of exactly 132 hyphens. Starting at index 8 passes over the heading
    // and the first row at index 7, so a rule in the heading is not taken for the one above the
    // totals. A miss gives -1, which the assertion below catches before the offsets are used.
    const int totais = int(p.indexOf(QString(132, u'-'), 8));
    ASSERT_GT(totais, 0);
    EXPECT_TRUE(p.value(totais + 1).startsWith(QStringLiteral("TOTAIS:   NF's: 7   ENTREGAS: 4")));
    // no re-delivery of the carrier: only the totals line after the hyphens
    EXPECT_EQ(p.size(), totais + 2);
    EXPECT_TRUE(test::matchesGolden(p, QStringLiteral("billing/relacao/tests/golden/listagem.txt")));
}

// The same five bills as in the summary, so the sums are again -30 and 70. The listing writes
// REENTREGA without the summary's hyphen, so the two prints cannot share an expected text.
TEST(ListagemDaRelacao, MarksTheCarriersRedeliveries)
{
    RelacaoDaListagem a{QStringLiteral("00000001"), 5, 3, exemplo()};
    const QStringList p = paginas(listagem({a}));
    // Index 7 is the seventh line of page 1, the row of the first bill, which is one of the
    // carrier's re-deliveries.
    EXPECT_EQ(p.value(7).mid(99, 1), QStringLiteral("*"));
    EXPECT_TRUE(p.join(u'\n').contains(QStringLiteral("    -30,00 REENTREGA NAO COBRADA")));
    EXPECT_TRUE(p.join(u'\n').contains(QStringLiteral("     70,00 FRETE DEVIDO")));
}

} // namespace
