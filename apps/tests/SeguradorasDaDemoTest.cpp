// The cargo insurers' declarations on a fresh demo, from their menu rows: SulAmérica's file of
// branch 01's insured trip, named with the browse button, leaves out the invoice above the limit;
// Allianz writes the trip's bills once each; Porto Seguro (Novo) names its file by the branch's
// CNPJ, its site link hidden while the installation has none; the AT&M file of the trip's
// manifest range; the insurance report of the trip reduced by 10 % and printed to a PDF; the Itaú
// workbook read back.
#include "exports/tests/LinhasDoArquivo.h"
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "exports/insurers/AverbacaoATM.h"
#include "exports/insurers/ItauSeguros.h"
#include "exports/insurers/RelatorioDeSeguro.h"
#include "exports/insurers/Seguradoras.h"
#include "exports/frame/NomesDosArquivos.h"
#include "platform/office/Spreadsheet.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/RegisterScreen.h"
#include "platform/data/ClientDataSet.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/PlanilhaLida.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextoDoPdf.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QTemporaryDir>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace cv;

// Drives the insurers' screens one after another over a single server, desktop area and
// dispatcher, so rows, files and messages build up as the test goes on. The trip's date, read from
// the demo data, feeds the date fields. An export is checked by pressing its button and reading
// the written file back through the screen's own path lookup. File dialogs, the print preview and
// the file opener are replaced only around the step that needs them. A screen is closed before the
// next is opened, and a failed ASSERT ends the whole walk.
TEST(SeguradorasDaDemo, aClerkDeclaresTheInsuredTripOutOfTheBox)
{
    // Declared first, so it is destroyed last, after the server and the area.
    test::TemporaryHome home;
    test::ServerFixture f;
    shell::TConfig &c = test::abreSessaoDoDemo(f);
    ui::RecordingMessageSink sink;
    const QDate dia = exports::teste::diaDaViagemSegurada(*f.connection());
    ASSERT_TRUE(dia.isValid());
    QMdiArea area;
    area.resize(1280, 900);
    area.show();
    // The rectangle is read anew at each call. The dispatcher keeps a reference to the area, which
    // is declared before it and so outlives it.
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);

    // A null from abrePeloMenu (no row for the form, or several) passes through the cast as null,
    // so the one assertion below covers a missing row and a screen of another type.
    auto *sul = qobject_cast<exports::seguradoras::TForm_SeguroSulamerica *>(test::abrePeloMenu(despacho, f, "Form_SeguroSulamerica"));
    ASSERT_NE(sul, nullptr);
    sul->ComboBox_Filial->setCurrentIndex(sul->ComboBox_Filial->findText(QStringLiteral("01-"), Qt::MatchStartsWith));
    sul->DateTimePicker_Inicio->setDate(dia);
    {
        // Kept to the browse call: the unchecked cast is valid only while the dialog that opens is
        // a file dialog.
        ui::ScopedModalRunner escolhe([&](QDialog &d) {
            static_cast<QFileDialog &>(d).selectFile(home.path() + QStringLiteral("/SULAMERICA"));
            return int(QDialog::Accepted);
        });
        sul->browse("Edit_Arquivo");
    }
    // The name was chosen as SULAMERICA, so the .TXT has been added on its way from the dialog to
    // the field.
    ASSERT_TRUE(sul->edit("Edit_Arquivo")->text().endsWith(QStringLiteral("SULAMERICA.TXT"))) << sul->edit("Edit_Arquivo")->text().toStdString();
    sul->Gerar->click();
    const QStringList l = exports::teste::linhasDoArquivo(sul->caminho("Edit_Arquivo"));
    ASSERT_GT(l.size(), 8) << sink.texts().join(u'\n').toStdString();
    const QString todas = l.join(u'\n');
    // The leading line break ties the number to the start of a line. The two numbers that must be
    // absent are searched for without it, so they may not turn up anywhere in the file.
    EXPECT_TRUE(todas.contains(QStringLiteral("\n00760101  "))) << todas.toStdString();
    EXPECT_FALSE(todas.contains(QStringLiteral("00760102"))) << "150000 is above the limit";
    EXPECT_TRUE(todas.contains(QStringLiteral("\n00760201  "))) << "100000 equals it";
    EXPECT_FALSE(todas.contains(QStringLiteral("00760301"))) << "a sender without its own insurance";
    EXPECT_TRUE(l.last().startsWith(u'-'));
    // On an empty list the index is -1 and value() gives an empty string, so the check fails
    // without reading out of range.
    EXPECT_EQ(sink.texts().value(sink.texts().size() - 1), QStringLiteral("Arquivo Gerado com Sucesso!"));
    sul->close();

    auto *allianz = qobject_cast<exports::seguradoras::TForm_SeguroAllianz *>(test::abrePeloMenu(despacho, f, "Form_SeguroAllianz"));
    ASSERT_NE(allianz, nullptr);
    allianz->DateTimePicker_Inicio->setDate(dia);
    allianz->DateTimePicker_Fim->setDate(dia);
    allianz->Gerar->click();
    const QStringList a = exports::teste::linhasDoArquivo(allianz->caminho("Edit_Arquivo"));
    // Counting the lines, rather than asking whether one exists, catches a bill written twice as
    // well as a missing one.
    for (const char *n : {"UNI  00007601", "UNI  00007602", "UNI  00007603"})
        EXPECT_EQ(a.filter(QLatin1String(n)).size(), 1) << n;
    allianz->close();

    auto *porto = qobject_cast<exports::seguradoras::TForm_PortoSeguroNovo *>(test::abrePeloMenu(despacho, f, "Form_PortoSeguroNovo"));
    ASSERT_NE(porto, nullptr);
    EXPECT_FALSE(porto->LinkLabel_Site->isVisible());
    porto->DateTimePicker_Inicio->setDate(dia);
    porto->DateTimePicker_Fim->setDate(dia);
    porto->ComboBox_Filial->setCurrentIndex(porto->ComboBox_Filial->findText(QStringLiteral("01-"), Qt::MatchStartsWith));
    porto->Gerar->click();
    // The field shows a Windows path, so the file is read through caminho() and not by the field's
    // text.
    EXPECT_TRUE(porto->edit("Edit_Arquivo")->text().startsWith(QStringLiteral("C:\\CARROVELOX 3.0\\PORTOSEGURO_")));
    // Three is the total of lines starting with A that carry one of the three bill numbers.
    EXPECT_EQ(exports::teste::linhasDoArquivo(porto->caminho("Edit_Arquivo")).filter(QRegularExpression(QStringLiteral("^A.*0000760[123]"))).size(), 3)
        << sink.texts().join(u'\n').toStdString();
    porto->close();

    auto *atm = qobject_cast<exports::seguradoras::TForm_AverbacaoATM *>(test::abrePeloMenu(despacho, f, "Form_AverbacaoATM"));
    ASSERT_NE(atm, nullptr);
    atm->ComboBox_TipodeDocumento->setCurrentIndex(0);
    // setText does not emit editingFinished, which Qt sends on Return or when the field loses
    // focus, so it is emitted by hand for each end of the range.
    atm->Edit_ManifestoDe->setText(QStringLiteral("7601"));
    emit atm->Edit_ManifestoDe->editingFinished();
    atm->Edit_ManifestoAte->setText(QStringLiteral("7602"));
    emit atm->Edit_ManifestoAte->editingFinished();
    atm->Gerar->click();
    const QStringList m = exports::teste::linhasDoArquivo(atm->caminho("Edit_Arquivo"));
    ASSERT_EQ(m.size(), 2) << sink.texts().join(u'\n').toStdString();
    // Offset 14 counts from zero, so this takes characters 15 to 20 of each line. Joining 007601
    // and 007602 checks both numbers and their order at once.
    EXPECT_EQ(m[0].mid(14, 6) + m[1].mid(14, 6), QStringLiteral("007601007602"));
    EXPECT_EQ(m[0].size(), 441);
    atm->close();

    auto *relatorio = qobject_cast<exports::seguradoras::TForm_RelatorioDeSeguro *>(test::abrePeloMenu(despacho, f, "Form_RelatorioDeSeguro"));
    ASSERT_NE(relatorio, nullptr);
    relatorio->DateTimePicker_Inicio->setDate(dia);
    relatorio->DateTimePicker_Fim->setDate(dia);
    relatorio->Button_PesquisarClick();
    ASSERT_EQ(relatorio->linhas().size(), 2);
    // The percentage is set and applied after the search and before the preview, so the printed
    // amount is already reduced: 8.000,00 - 800,00 = 7.200,00.
    relatorio->RxCalcEdit_Percentual->setValue(10);
    relatorio->Button_CalcularClick();
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("seguro.pdf"));
    // The document arrives const, so a copy is given the PDF's name and sent to the printer
    // routine. The hook's former value is kept to be put back, because this one refers to locals
    // of the test.
    auto previa = print::setTextPreviewHook([&](const print::TextDocument &d) {
        print::TextDocument noPdf = d;
        noPdf.settings.pdfFile = pdf;
        EXPECT_TRUE(print::sendTextToPrinter(noPdf));
    });
    relatorio->dxBarButton_Preview->click();
    print::setTextPreviewHook(previa);
    const QString texto = test::textoDoPdf(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("Relacao de manifestos emitidos"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("7.200,00"))) << "the second manifest's 8.000,00 less 10 %";
    EXPECT_TRUE(texto.contains(QStringLiteral("Subtotal filial 01")));
    relatorio->close();

    // branch 01's policy on the branch register's page of integrations
    auto *filiais = qobject_cast<ui::RegisterScreen *>(test::abrePeloMenu(despacho, f, "Form_FilialCadastro"));
    ASSERT_NE(filiais, nullptr);
    // The register's data may open only through queued events, so up to 20 rounds are processed,
    // stopping as soon as the data set is active. This is a number of rounds, not a length of
    // time.
    for (int i = 0; i < 20 && !filiais->dataSet()->active(); ++i)
        QCoreApplication::processEvents();
    auto *apolice = filiais->findChild<QLineEdit *>(QStringLiteral("DBEdit_NumeroDaApoliceItau"));
    ASSERT_NE(apolice, nullptr);
    // The edit shows the current record, so the branch is checked before its policy number.
    EXPECT_EQ(filiais->dataSet()->fieldByName(QStringLiteral("Filial"))->asString(), QStringLiteral("01"));
    EXPECT_EQ(apolice->text(), QStringLiteral("7600123"));
    filiais->close();

    QStringList abertos;
    // Records the path instead of starting a spreadsheet program, and answers true as if the file
    // had opened.
    auto abre = office::setFileOpener([&](const QString &p) {
        abertos << p;
        return true;
    });
    auto *itau = qobject_cast<exports::seguradoras::TForm_ItauSeguros *>(test::abrePeloMenu(despacho, f, "Form_ItauSeguros"));
    ASSERT_NE(itau, nullptr);
    itau->DateTimePicker_Inicio->setDate(dia);
    itau->Gerar->click();
    // Put back before the checks below, since a failing ASSERT leaves the test while the hook
    // still refers to the local list.
    office::setFileOpener(abre);
    ASSERT_EQ(abertos.size(), 1) << sink.texts().join(u'\n').toStdString();
    const test::PlanilhaLida p = test::lePlanilha(abertos[0]);
    ASSERT_GT(p.linhas.size(), 3);
    EXPECT_EQ(p.celula(0, 7), QStringLiteral("Valor da Mercadoria"));
    // The second cell of each row is collected, and a shorter row gives an empty string. The
    // numbers are compared as text, with their leading zeros.
    QStringList numeros;
    for (const QStringList &l : p.linhas)
        numeros << l.value(1);
    for (const char *n : {"00007601", "00007602", "00007603"})
        EXPECT_TRUE(numeros.contains(QLatin1String(n))) << n;
    itau->close();
}
