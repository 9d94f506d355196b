// The ICMS reports on a fresh demo database, with no register touched: from their menu rows a
// clerk prints branch 01's month of the seeded bills, the ICMS report by issue date and the
// credit statement, each through the set-up's file choice and the preview's print, and the PDF
// holds grand totals equal to what the seeded bills sum.
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "exports/contmatic/Contmatic.h"
#include "exports/prosoft/ProSoft.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "tax/icms/DemonstrativoDoCredito.h"
#include "tax/icms/RelatorioDeIcmsNovo.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextoDoPdf.h"

#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QDateEdit>
#include <QMdiArea>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv;

namespace {

QString reaisDoIcms(double v) { return text::formatFloat(u"#,##0.00", v); }

}  // namespace

TEST(IcmsDaDemo, aClerkPrintsTheIcmsReportAndTheCreditStatementOfTheMonthToAFile)
{
    test::TemporaryHome home;
    test::ServerFixture f;
    shell::TConfig &c = test::abreSessaoDoDemo(f);
    c.NomeFantasia = QStringLiteral("DEMONSTRACAO");
    ui::RecordingMessageSink sink;
    QTemporaryDir dir;
    auto db = f.connection();
    const QDate hoje = db->scalar(QStringLiteral("Select Max(DataDeEmissao) from CONHECIMENTO where Conhecimento like '002050%'")).toDateTime().date();
    ASSERT_TRUE(hoje.isValid());
    const QDate inicio = hoje.addDays(-31);
    const data::Params periodo{data::Param{QStringLiteral("I"), QDateTime(inicio, QTime(0, 0)), data::FieldType::DateTime},
                               data::Param{QStringLiteral("F"), QDateTime(hoje, QTime(23, 59, 59)), data::FieldType::DateTime}};
    // What the reports must total, summed here from the seeded rows: the branch's "UNI" bills whose
    // cities and payer are registered (the ICMS report), and those whose payer is (the statement).
    const double frete = db->scalar(QStringLiteral("Select Sum(C.FreteTotal) from CONHECIMENTO C where C.FilialOrigem='01' and "
                                                   "C.SerieDoConhecimento='UNI' and C.DataDeEmissao>=:I and C.DataDeEmissao<=:F and "
                                                   "Exists (Select 1 from CIDADE A where A.CodigoDaCidade=C.LocalDeColeta) and "
                                                   "Exists (Select 1 from CIDADE B where B.CodigoDaCidade=C.LocalDeEntrega) and "
                                                   "Exists (Select 1 from CLIENTE P where P.Cnpj=C.CnpjResponsavelPeloFrete)"),
                                    periodo)
                             .toDouble();
    const double doCredito = db->scalar(QStringLiteral("Select Sum(C.FreteTotal) from CONHECIMENTO C where C.FilialOrigem='01' and "
                                                       "C.SerieDoConhecimento='UNI' and C.DataDeEmissao>=:I and C.DataDeEmissao<=:F and "
                                                       "C.Cfop<>'351' and Exists (Select 1 from CLIENTE P where P.Cnpj=C.CnpjResponsavelPeloFrete)"),
                                        periodo)
                                 .toDouble();
    ASSERT_GT(frete, 0);
    ASSERT_GT(doCredito, 0);

    // the set-up chooses a file; the preview's "Imprimir" sends the pages to it
    QString arquivo;
    auto setup = print::setTextSetupHook([&](print::TextSettings &s) {
        s.pdfFile = arquivo;
        return true;
    });
    int previas = 0;
    auto previa = print::setTextPreviewHook([&](const print::TextDocument &d) {
        ++previas;
        EXPECT_TRUE(print::sendTextToPrinter(d));
    });

    QMdiArea area;
    area.resize(1280, 900);
    area.show();
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);
    auto *icms = qobject_cast<tax::icms::TForm_RelatorioDeIcmsNovo *>(test::abrePeloMenu(despacho, f, "Form_RelatorioDeIcmsNovo"));
    ASSERT_NE(icms, nullptr);
    ASSERT_TRUE(icms->ComboBox_Origem->currentText().startsWith(QStringLiteral("01 ")));
    icms->DateEdit_Inicial->setDate(inicio);
    icms->DateEdit_Final->setDate(hoje);
    arquivo = dir.filePath(QStringLiteral("icms.pdf"));
    icms->dxBarButton_ImprimirClick();
    EXPECT_EQ(previas, 1);
    const QString textoIcms = test::textoDoPdf(arquivo);
    EXPECT_TRUE(textoIcms.contains(QStringLiteral("ORDEM DE IMPRESSAO POR DATA DE EMISS"))) << textoIcms.left(400).toStdString();
    EXPECT_TRUE(textoIcms.contains(QRegularExpression(QStringLiteral("TOTAL GERAL\\s+") + QRegularExpression::escape(reaisDoIcms(frete)))))
        << reaisDoIcms(frete).toStdString() << "\n" << textoIcms.right(600).toStdString();
    icms->close();

    auto *credito = qobject_cast<tax::icms::TForm_DemonstrativoDoCredito *>(test::abrePeloMenu(despacho, f, "Form_DemonstrativoDoCredito"));
    ASSERT_NE(credito, nullptr);
    credito->DateEdit_Inicial->setDate(inicio);
    credito->DateEdit_Final->setDate(hoje);
    arquivo = dir.filePath(QStringLiteral("credito.pdf"));
    credito->dxBarButton_ImprimirClick();
    EXPECT_EQ(previas, 2);
    const QString textoCredito = test::textoDoPdf(arquivo);
    EXPECT_TRUE(textoCredito.contains(QRegularExpression(QStringLiteral("Total Geral\\s+") + QRegularExpression::escape(reaisDoIcms(doCredito)))))
        << reaisDoIcms(doCredito).toStdString() << "\n" << textoCredito.right(600).toStdString();
    EXPECT_TRUE(sink.messages.empty());
    credito->close();
    print::setTextSetupHook(setup);
    print::setTextPreviewHook(previa);
}

// The accounting files from their menu rows on a fresh demo: ProSoft writes branch 01's month and
// its ICMS check printout, through the preview's print to a PDF, totals what the movement file
// carries; Contmatic lists the demo's district without a DIPAM code on its second page.
TEST(IcmsDaDemo, theProSoftFilesAndTheirCheckAddUpAndContmaticListsTheCityWithoutDipam)
{
    test::TemporaryHome home;
    test::ServerFixture f;
    shell::TConfig &c = test::abreSessaoDoDemo(f);
    ui::RecordingMessageSink sink;
    QTemporaryDir dir;
    const QDate hoje = f.connection()->scalar(QStringLiteral("Select Max(DataDeEmissao) from CONHECIMENTO where Conhecimento like '002050%'"))
                           .toDateTime()
                           .date();
    QString arquivo = dir.filePath(QStringLiteral("prosoft.pdf"));
    auto setup = print::setTextSetupHook([&](print::TextSettings &s) {
        s.pdfFile = arquivo;
        return true;
    });
    auto previa = print::setTextPreviewHook([&](const print::TextDocument &d) { EXPECT_TRUE(print::sendTextToPrinter(d)); });
    QMdiArea area;
    area.resize(1280, 900);
    area.show();
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);
    auto *prosoft = qobject_cast<exports::prosoft::TForm_ContabilProSoft *>(test::abrePeloMenu(despacho, f, "Form_ContabilProSoft"));
    ASSERT_NE(prosoft, nullptr);
    prosoft->ComboBox_Filial->setCurrentIndex(prosoft->ComboBox_Filial->findText(QStringLiteral("01"), Qt::MatchStartsWith));
    prosoft->DateTimePicker_Inicio->setDate(hoje.addDays(-31));
    prosoft->Gerar->click();
    QFile saidas(prosoft->caminho("Edit_Saidas"));
    ASSERT_TRUE(saidas.open(QIODevice::ReadOnly)) << (sink.messages.empty() ? "" : sink.messages.back().text.toStdString());
    double frete = 0;
    for (const QString &l : QString::fromLatin1(saidas.readAll()).split(QStringLiteral("\r\n")))
        if (l.startsWith(QStringLiteral("CTR")))
            frete += l.mid(33, 14).toDouble();
    ASSERT_GT(frete, 0);
    prosoft->dxBarButton_RelatorioClick();
    const QString texto = test::textoDoPdf(arquivo);
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("TOTAL GERAL PERIODO\\s+([0-9.,]+)")).match(texto);
    ASSERT_TRUE(m.hasMatch()) << texto.right(500).toStdString();
    EXPECT_EQ(m.captured(1), reaisDoIcms(frete));
    EXPECT_TRUE(prosoft->Gerar->isEnabled()) << "the printout lets the screen run again";
    prosoft->close();

    auto *contmatic = qobject_cast<exports::contmatic::TForm_ImportarCTRCLonverde *>(test::abrePeloMenu(despacho, f, "Form_ImportarCTRCLonverde"));
    ASSERT_NE(contmatic, nullptr);
    contmatic->DateTimePicker_Inicio->setDate(hoje.addDays(-31));
    contmatic->Gerar->click();
    EXPECT_TRUE(contmatic->Memo_Erro->toPlainText().contains(QStringLiteral("-MS"))) << contmatic->Memo_Erro->toPlainText().toStdString();
    EXPECT_TRUE(QFile::exists(contmatic->caminho("Edit1")));
    contmatic->close();
    print::setTextSetupHook(setup);
    print::setTextPreviewHook(previa);
}
