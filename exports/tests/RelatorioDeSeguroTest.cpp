// The insurance report of manifests: "Calcular" and "Estornar cálculo" on the rows (twice with
// 10 %, a row without series untouched), premiums rounded half to even, the pages with a subtotal
// per origin branch or none for one branch; and the screen on the demo database on both engines:
// the insured trip's two manifests, own insurance off the base, the route's highest rates, a
// route without rates at zero, "Pesquisar" waiting for a filter change.
#include "exports/tests/LinhasDoArquivo.h"
#include "exports/insurers/RelatorioDeSeguro.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::exports::seguradoras;

namespace {

// Tests the insurance report in two ways: calculation and printing on manifests built in memory,
// and the search screen on the demo database. This builder gives each manifest its original
// amounts and an equal printed copy. Reductions work on the copy, premiums and pages are taken
// from it, and undoing sets it back to the original. The printing tests open a text job, run the
// report into it and look for cells by line and column. The screen test is one sequence in which
// every step starts from the rows and filters the step before left.
ManifestoSeguro manifestoSeguro(const char *filial, const char *numero, double valor)
{
    ManifestoSeguro m;
    m.filial = QLatin1String(filial);
    // The short name derives from the branch, 01 giving F01, so a page heading shows which branch
    // it belongs to.
    m.sigla = QStringLiteral("F") + QLatin1String(filial);
    m.serie = QStringLiteral("VIA");
    m.manifesto = QLatin1String(numero);
    m.cidadeDestino = QStringLiteral("CAMPINAS");
    m.placa = QStringLiteral("DEM-7601");
    m.emissao = QDateTime(QDate(2026, 12, 26), QTime(9, 0));
    // Original and printed amounts start equal, as before any reduction.
    m.valorNota = m.valorNotaImprimir = valor;
    m.baseCalculo = m.baseCalculoImprimir = valor;
    // Rates are percentages, not fractions: 0.1 on a base of 810 is a premium of 0,81.
    m.aliquotaAcidente = 0.05;
    m.aliquotaRoubo = 0.1;
    return m;
}

TEST(RelatorioDeSeguroCalculo, calcularTwiceEstornarAndARowWithoutSeries)
{
    QList<ManifestoSeguro> l{manifestoSeguro("01", "00000001", 1000), manifestoSeguro("01", "00000002", 1000)};
    // An empty series is the mark that keeps a row out of the reduction.
    l[1].serie.clear();
    calculaSeguro(l, 10);
    EXPECT_EQ(l[0].valorNotaImprimir, 900);
    EXPECT_EQ(l[0].baseCalculoImprimir, 900);
    // Reductions compound, since each starts from the printed value: 1000 less 10 % is 900, and
    // 900 less 10 % is 810. Taken from the original, the second would give 900 again.
    calculaSeguro(l, 10);
    EXPECT_EQ(l[0].valorNotaImprimir, 810) << "again on the reduced value";
    EXPECT_EQ(l[0].seguroRoubo(), 0.81);
    EXPECT_EQ(l[1].valorNotaImprimir, 1000) << "a cleared series is left as it is";
    // One undo takes back both reductions, because it returns to the original amounts and not to
    // the previous step.
    estornaSeguro(l);
    EXPECT_EQ(l[0].valorNotaImprimir, 1000);
    EXPECT_EQ(l[0].baseCalculoImprimir, 1000);
    // 0,05 % of 1.010,00 is 0,505: half to the even cent
    ManifestoSeguro meio = manifestoSeguro("01", "00000003", 1010);
    // The two bases tell the rounding rule apart from its neighbours. 0,505 goes down to 0,50,
    // where rounding half up would give 0,51, and 0,515 goes up to 0,52, where cutting would give
    // 0,51.
    EXPECT_EQ(meio.seguroAcidente(), 0.50);
    // Changing the printed base alone is enough to change the premium.
    meio.baseCalculoImprimir = 1030;
    EXPECT_EQ(meio.seguroAcidente(), 0.52);
    meio.aliquotaAcidente = 0;
    EXPECT_EQ(meio.seguroAcidente(), 0) << "no rate, no premium";
}

QStringList textosDaPagina(const print::TextPage &p)
{
    QStringList t;
    // Texts keep the order of the page's cells and their padding, so contains() needs the whole
    // cell as printed, while filter() also finds a part of it.
    for (const print::TextCell &k : p.cells)
        t << k.text;
    return t;
}

TEST(RelatorioDeSeguroImpressao, aSubtotalPerOriginBranchEachOnItsPagesThenTheTotals)
{
    // Rows come grouped by origin branch. The last one has a value of zero, which the report
    // prints as cancelled.
    QList<ManifestoSeguro> l{manifestoSeguro("01", "00000001", 1000), manifestoSeguro("01", "00000002", 500),
                             manifestoSeguro("02", "00000003", 250), manifestoSeguro("02", "00000004", 0)};
    const CabecalhoDoSeguro c{QDate(2026, 12, 31), QDate(2026, 12, 1), QDate(2026, 12, 31)};
    print::TextJob todas(print::previewedReport(print::Pitch::S17cpp, 66, 160, QStringLiteral("x")));
    todas.open();
    int passos = 0;
    // The flag asks for subtotals by origin branch. The callback runs once for each manifest, here
    // four times, and not for subtotals or totals.
    imprimeRelatorioDeSeguro(todas, c, l, true, [&] { ++passos; });
    EXPECT_EQ(passos, 4);
    const auto &pages = todas.document().pages;
    ASSERT_EQ(pages.size(), 2) << "each branch on its own page";
    const QStringList um = textosDaPagina(pages[0]), dois = textosDaPagina(pages[1]);
    EXPECT_TRUE(um.contains(QStringLiteral("Filial Emitente: 01 - F01")));
    EXPECT_TRUE(um.contains(QStringLiteral("Subtotal filial 01 ->")));
    EXPECT_FALSE(um.contains(QStringLiteral("Totais ->")));
    EXPECT_TRUE(dois.contains(QStringLiteral("Filial Emitente: 02 - F02")));
    EXPECT_TRUE(dois.contains(QStringLiteral("Subtotal filial 02 ->")));
    EXPECT_TRUE(dois.contains(QStringLiteral("Totais ->")));
    EXPECT_TRUE(dois.contains(QStringLiteral("Cancelado"))) << "the manifest without goods";
    EXPECT_TRUE(um.contains(QStringLiteral("Pagina: 001")));
    EXPECT_TRUE(um.contains(QStringLiteral("26/12/2026"))) << "the emission's date, within its ten columns";
    EXPECT_TRUE(dois.contains(QStringLiteral("Pagina: 002")));
    // the sums where the subtotals and totals stand: 1.500,00 of branch 01, 1.750,00 in all
    QStringList somas;
    for (const print::TextCell &k : pages[0].cells)
        if (k.column == 65 && k.line >= 7)
            somas << k.text.trimmed();
    EXPECT_EQ(somas, (QStringList{QStringLiteral("1.000,00"), QStringLiteral("500,00"), QStringLiteral("1.500,00")}));
    QStringList totais;
    for (const print::TextCell &k : pages[1].cells)
        if (k.column == 65)
            totais << k.text.trimmed();
    // The grand total is the last cell in that column and carries over both pages: 1.500,00 of the
    // first branch, 250,00 and 0,00 of the second.
    EXPECT_EQ(totais.last(), QStringLiteral("1.750,00"));

    // one origin branch: no subtotal, the rows on one page
    print::TextJob uma(print::previewedReport(print::Pitch::S17cpp, 66, 160, QStringLiteral("x")));
    uma.open();
    imprimeRelatorioDeSeguro(uma, c, l.mid(0, 2), false);
    ASSERT_EQ(uma.document().pages.size(), 1);
    const QStringList t = textosDaPagina(uma.document().pages[0]);
    // A partial match is used here so that a subtotal of whatever branch would be caught.
    EXPECT_TRUE(t.filter(QStringLiteral("Subtotal")).isEmpty());
    EXPECT_TRUE(t.contains(QStringLiteral("Totais ->")));
}

TEST(RelatorioDeSeguroImpressao, pastLineSixtyANewPageWithItsHeader)
{
    QList<ManifestoSeguro> l;
    for (int i = 1; i <= 60; ++i)
        l << manifestoSeguro("01", QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0')).toLatin1().constData(), 10);
    print::TextJob job(print::previewedReport(print::Pitch::S17cpp, 66, 160, QStringLiteral("x")));
    job.open();
    imprimeRelatorioDeSeguro(job, {QDate(2026, 12, 31), QDate(2026, 12, 1), QDate(2026, 12, 31)}, l, false);
    const auto &pages = job.document().pages;
    ASSERT_EQ(pages.size(), 2);
    QString ultimaDaPrimeira, primeiraDaSegunda;
    for (const print::TextCell &k : pages[0].cells)
        if (k.line == 60 && k.column == 1)
            ultimaDaPrimeira = k.text;
    for (const print::TextCell &k : pages[1].cells)
        if (k.line == 7 && k.column == 1)
            primeiraDaSegunda = k.text;
    EXPECT_EQ(ultimaDaPrimeira, QStringLiteral("00000054")) << "lines 7 to 60";
    EXPECT_EQ(primeiraDaSegunda, QStringLiteral("00000055"));
}

TEST(RelatorioDeSeguroNaDemo, theInsuredTripsManifests)
{
    CV_REQUIRE_ENGINE();
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvrelseg_"};
    test::ServerFixture f(banco.opcoes);
    auto db = f.connection();
    const QDate dia = exports::teste::diaDaViagemSegurada(*db);
    ASSERT_TRUE(dia.isValid());
    ui::RecordingMessageSink sink;
    TForm_RelatorioDeSeguro t(&f.broker(remote::identity::Licenca), nullptr, dia);
    // The form lives on the stack, so closing it must not delete it.
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(t.ComboBox_Origem->currentText(), QStringLiteral("TODAS AS ORIGENS"));
    EXPECT_EQ(t.ComboBox_Serie->itemText(0), QString::fromUtf8("TODAS AS SÉRIES"));
    // Index 0 is the entry for all series, so a real series has to be found at 1 or later.
    EXPECT_GE(t.ComboBox_Serie->findText(QStringLiteral("VIA")), 1) << "the manifests' series of the branches' forms";
    EXPECT_EQ(t.Label_TotalDocumentos->text(), QStringLiteral("Total de 0 documentos"));
    t.Button_PesquisarClick();
    ASSERT_EQ(t.linhas().size(), 2) << (sink.messages.empty() ? "" : sink.messages.back().text.toStdString());
    EXPECT_EQ(t.Label_TotalDocumentos->text(), QStringLiteral("Total de 2 documentos"));
    EXPECT_FALSE(t.Button_Pesquisar->isEnabled()) << "until a filter changes";
    const ManifestoSeguro &um = t.linhas()[0], &dois = t.linhas()[1];
    EXPECT_EQ(um.manifesto.trimmed(), QStringLiteral("00007601"));
    EXPECT_EQ(um.valorNota, 293700.5);
    EXPECT_EQ(um.seguroProprio, 293700.5) << "the sender's own insurance";
    // The base is the goods' value less what the sender insures: 293700.5 - 293700.5 = 0, so this
    // manifest adds nothing to the premiums.
    EXPECT_EQ(um.baseCalculo, 0);
    EXPECT_EQ(dois.valorNota, 8000);
    EXPECT_EQ(dois.baseCalculo, 8000);
    EXPECT_EQ(dois.aliquotaRoubo, 0.12) << "SP to RJ";
    // 0.12 % of 8000 is 9.60.
    EXPECT_EQ(dois.seguroRoubo(), 9.6);
    t.RxCalcEdit_Percentual->setValue(10);
    t.Button_CalcularClick();
    EXPECT_EQ(t.linhas()[1].valorNotaImprimir, 7200);
    // The total comes from the second manifest alone: 8000 less 10 % is 7200, and 0.12 % of that
    // is 8.64.
    EXPECT_EQ(t.totais().roubo, 8.64);
    // a series cleared in the grid keeps its row out of the next reduction
    t.defineSerie(1, QString());
    t.Button_CalcularClick();
    // A second reduction would have given 6480.
    EXPECT_EQ(t.linhas()[1].valorNotaImprimir, 7200);
    t.Button_EstornarClick();
    // Undoing reaches the row even though its series is now empty; the mark holds back the
    // reduction and not the undo.
    EXPECT_EQ(t.linhas()[1].valorNotaImprimir, 8000);

    // the route without rates: no premiums
    db->exec(QStringLiteral("Delete from ICMS where UFOrigem='SP' and UFDestino='RJ'"));
    // The period ends as it began. Moving the date away and back is there to count as a filter
    // change, which enables the search button again.
    t.DateTimePicker_Fim->setDate(dia.addDays(1));
    t.DateTimePicker_Fim->setDate(dia);
    ASSERT_TRUE(t.Button_Pesquisar->isEnabled());
    t.Button_PesquisarClick();
    // A route without rates still lists its manifests, and the missing rates count as zero.
    ASSERT_EQ(t.linhas().size(), 2);
    EXPECT_EQ(t.linhas()[1].seguroAcidente() + t.linhas()[1].seguroRoubo(), 0);
    // branch 02 as the origin: none found
    t.ComboBox_Origem->setCurrentIndex(t.ComboBox_Origem->findText(QStringLiteral("02-"), Qt::MatchStartsWith));
    t.Button_PesquisarClick();
    EXPECT_TRUE(t.linhas().isEmpty());
    EXPECT_EQ(sink.messages.back().text, QString::fromUtf8("Não há manifestos com o critério de busca informado"));
    // Emptied so that the first text read below comes from the attempt to print.
    sink.clear();
    t.Imprimir();
    // value(0) gives an empty string when there is no message, so silence fails the comparison
    // without reading past the list.
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Não há nada para ser impresso"));
}

}  // namespace
