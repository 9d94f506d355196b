// The CucaWin and Folhamatic files on a fresh demo, from their menu rows with no register touched:
// the branch register's "Integrações" page shows branch 01's company code, the CucaWin screen
// writes branch 01's bills under that code's name and prints the file's ICMS check to a PDF that
// totals what the file carries, and the Folhamatic screen writes both files of branch 01 with its
// errors page left hidden.
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "exports/cucawin/TelasCucaWin.h"
#include "exports/sped/TelasSped.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/RegisterScreen.h"
#include "shell/Formatacao.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextoDoPdf.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv;

namespace {

// Reads a written file back as lines without their CRLF. Files are expected to end in CRLF, so the
// split leaves an empty last piece, which is dropped: "A\r\nB\r\n" gives A and B. A file that
// can't be opened and an empty one both give an empty list. Latin-1 maps each byte to one
// character, so positions in a line are byte positions.
QStringList linhasDoArquivo(const QString &caminho)
{
    QFile a(caminho);
    if (!a.open(QIODevice::ReadOnly))
        return {};
    QStringList l = QString::fromLatin1(a.readAll()).split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
}

// The demo's last bill day, the day the files are written for.
QDate diaDosArquivos(test::ServerFixture &f)
{
    // The tests take their periods from this day and not from the system date, so the bills fall
    // inside them whenever the tests run.
    return f.connection()->scalar(QStringLiteral("Select Max(DataDeEmissao) from CONHECIMENTO where Conhecimento like '002050%'")).toDateTime().date();
}

// The branch register from its menu row, its rows read (they are read once the window is on screen).
ui::RegisterScreen *abreFiliais(shell::Despacho &despacho, test::ServerFixture &f)
{
    // The cast gives null when the menu row opens another kind of screen, and the loop below then
    // does not run.
    auto *filiais = qobject_cast<ui::RegisterScreen *>(test::abrePeloMenu(despacho, f, "Form_FilialCadastro"));
    // The read waits for the event loop, so events are pumped until the data set is active, at
    // most 20 times so that a register that never reads can't hang the test.
    for (int i = 0; filiais && i < 20 && !filiais->dataSet()->active(); ++i)
        QCoreApplication::processEvents();
    // A register whose rows were not read is reported as null too, so one check in the caller
    // covers both failures.
    return filiais && filiais->dataSet()->active() ? filiais : nullptr;
}

}  // namespace

TEST(CucaWinDaDemo, aClerkWritesTheFmlFilesAndChecksThemOutOfTheBox)
{
    test::TemporaryHome home;
    test::ServerFixture f;
    shell::TConfig &c = test::abreSessaoDoDemo(f);
    ui::ScopedModalRunner modal([](QDialog &) { return 0; });
    ui::RecordingMessageSink sink;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("icms.pdf"));
    // The setup hook answers in place of the print dialog: it names the PDF and accepts. The
    // preview hook below sends the document straight on to printing, so asking for the report
    // leaves the PDF on disk without a user.
    auto setup = print::setTextSetupHook([&](print::TextSettings &s) {
        s.pdfFile = pdf;
        return true;
    });
    auto previa = print::setTextPreviewHook([&](const print::TextDocument &d) { EXPECT_TRUE(print::sendTextToPrinter(d)); });
    const QDate hoje = diaDosArquivos(f);
    QMdiArea area;
    area.resize(1280, 900);
    area.show();
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);

    auto *filiais = abreFiliais(despacho, f);
    ASSERT_NE(filiais, nullptr);
    // The page is looked up by its caption, so its position among the tabs may change; -1 stays
    // when no tab has it.
    int integracoes = -1;
    for (int i = 0; i < filiais->pageControl()->count(); ++i)
        if (filiais->pageControl()->tabText(i) == QString::fromUtf8("Integrações"))
            integracoes = i;
    ASSERT_GE(integracoes, 0);
    filiais->pageControl()->setCurrentIndex(integracoes);
    auto *codigo = filiais->findChild<QLineEdit *>(QStringLiteral("DBEdit_CodigoEmpresaFolhamatic"));
    ASSERT_NE(codigo, nullptr);
    // The register must stand on branch 01, or the code read from the edit would belong to another
    // branch.
    EXPECT_EQ(filiais->dataSet()->fieldByName(QStringLiteral("Filial"))->asString(), QStringLiteral("01"));
    EXPECT_EQ(codigo->text(), QStringLiteral("0001"));
    filiais->close();

    auto *cuca = qobject_cast<exports::cucawin::TForm_ContabilCucaWin *>(test::abrePeloMenu(despacho, f, "Form_ContabilCucaWin"));
    ASSERT_NE(cuca, nullptr);
    ASSERT_TRUE(cuca->ComboBox_Filial->currentText().startsWith(QStringLiteral("01-")));
    cuca->DateTimePicker_Inicio->setDate(hoje.addDays(-30));
    cuca->Gerar->click();
    // Read after the run. The name must carry the branch and the same company code, 0001, that the
    // register page showed.
    const QString nome = cuca->edit("Edit_ArquivoGerado")->text();
    EXPECT_TRUE(nome.endsWith(QStringLiteral("_FILIAL_01_EMPRESA_0001.FML"))) << nome.toStdString();
    const QStringList linhas = linhasDoArquivo(cuca->caminho("Edit_ArquivoGerado"));
    ASSERT_FALSE(linhas.isEmpty()) << sink.texts().join(u'\n').toStdString();
    EXPECT_EQ(linhas[0], QStringLiteral("E00100011.80"));
    // The freight is added up from the file itself, independently of the report. The amount takes
    // the 14 characters from position 70, counted from zero, and is in cents: 00000000012345 adds
    // 123.45.
    double frete = 0;
    for (const QString &l : linhas)
        if (l.startsWith(QStringLiteral("E200")))
            frete += l.mid(70, 14).toDouble() / 100.0;
    // A zero total would let an empty report agree with an empty file.
    ASSERT_GT(frete, 0);
    cuca->dxBarButton_RelatorioClick();
    const QString texto = test::textoDoPdf(pdf);
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("TOTAL GERAL PERIODO\\s+([0-9.,]+)")).match(texto);
    ASSERT_TRUE(m.hasMatch()) << texto.right(500).toStdString();
    // The comparison is made on text, so the file's sum is formatted the Brazilian way first:
    // 1234.5 becomes 1.234,50.
    EXPECT_EQ(m.captured(1), QLocale(QLocale::Portuguese, QLocale::Brazil).toString(frete, 'f', 2)) << "the check totals the file";
    EXPECT_TRUE(cuca->Gerar->isEnabled());
    cuca->close();

    auto *folha = qobject_cast<exports::cucawin::TForm_ContabilFolhamatic *>(test::abrePeloMenu(despacho, f, "Form_ContabilFolhamatic"));
    ASSERT_NE(folha, nullptr);
    folha->DateTimePicker_Inicio->setDate(hoje.addDays(-30));
    // Both kinds of file come from the same open screen, so a run must leave it ready for the next
    // one.
    for (int tipo : {0, 1}) {
        folha->ComboBox_CtrcOuNf->setCurrentIndex(tipo);
        // Cleared on each turn, so the success message checked below can't be the one of the
        // previous kind.
        sink.clear();
        folha->Gerar->click();
        EXPECT_TRUE(sink.texts().join(u'\n').endsWith(QStringLiteral(" foi Gerado com Sucesso..."))) << sink.texts().join(u'\n').toStdString();
        EXPECT_FALSE(linhasDoArquivo(folha->caminho("Edit_ArquivoGerado")).isEmpty());
        EXPECT_FALSE(folha->PageControl_Central->isTabVisible(1));
        // No text is read back here; the preview hook checks that the report could be sent to
        // printing.
        folha->dxBarButton_RelatorioParaContabilidadeClick();
    }
    // The field still holds the name from the last turn, so index 1 of the combo is the one that
    // writes the NFS file.
    EXPECT_TRUE(folha->edit("Edit_ArquivoGerado")->text().startsWith(QStringLiteral("EXPORTACAO_DE_NFS_")));
    folha->close();
}

// The SPED-structured files on a fresh demo: the branch register shows branch 01's accountant,
// SPED lists branch 01's month and writes its seven lines, G5 writes the month's whole file whose
// last line counts its lines.
TEST(CucaWinDaDemo, theSpedAndG5FilesOfTheDemoMonth)
{
    test::TemporaryHome home;
    test::ServerFixture f;
    shell::TConfig &c = test::abreSessaoDoDemo(f);
    ui::ScopedModalRunner modal([](QDialog &) { return 0; });
    ui::RecordingMessageSink sink;
    const QDate hoje = diaDosArquivos(f);
    QMdiArea area;
    area.resize(1280, 900);
    area.show();
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);

    auto *filiais = abreFiliais(despacho, f);
    ASSERT_NE(filiais, nullptr);
    // The edit is found by its object name, so renaming the control breaks this check though the
    // screen still works.
    auto *contabilista = filiais->findChild<QLineEdit *>(QStringLiteral("DBEdit_NomeDoContabilista"));
    ASSERT_NE(contabilista, nullptr);
    EXPECT_EQ(contabilista->text(), QStringLiteral("ROSANGELA MACHADO CONTABIL"));
    filiais->close();

    auto *sped = qobject_cast<exports::sped::TForm_Sped *>(test::abrePeloMenu(despacho, f, "Form_Sped"));
    ASSERT_NE(sped, nullptr);
    sped->DateTimePicker_Inicio->setDate(hoje.addDays(-30));
    sped->Gerar->click();
    // Generating before searching must be refused. The whole joined text is compared, so this must
    // also be the only message since the sink was created.
    EXPECT_EQ(sink.texts().join(u'\n'), QString::fromUtf8("Não há registros pesquisados para geração de arquivo Sped.")) << "no search yet";
    sped->BitBtn_Pesquisar->click();
    ASSERT_GT(sped->ClientDataSet_CTe->recordCount(), 0) << sink.texts().join(u'\n').toStdString();
    // Drops the refusal above, so that the text shown if the next check fails comes from this run.
    sink.clear();
    sped->Gerar->click();
    const QStringList linhas = linhasDoArquivo(sped->caminho("Edit_Sped"));
    ASSERT_EQ(linhas.size(), 7) << sink.texts().join(u'\n').toStdString();
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("|0000|002|0|||")));
    EXPECT_TRUE(linhas[2].startsWith(QStringLiteral("|0100|ROSANGELA MACHADO CONTABIL|28461357035|")));
    EXPECT_TRUE(linhas[5].startsWith(QStringLiteral("|0140|11222333000181|"))) << linhas[5].toStdString();
    // The memo must show the file exactly. Its lines are parted by a bare line feed and the file's
    // by CRLF, so both are compared as lists of lines.
    EXPECT_EQ(sped->Memo_Arquivo->toPlainText().split(u'\n'), linhas);
    EXPECT_FALSE(sped->Gerar->isEnabled()) << "a second run needs the screen reopened";
    EXPECT_TRUE(sped->BitBtn_Pesquisar->isEnabled());
    sped->close();

    auto *g5 = qobject_cast<exports::sped::TForm_SpedPhoenix *>(test::abrePeloMenu(despacho, f, "Form_SpedPhoenix"));
    ASSERT_NE(g5, nullptr);
    g5->DateTimePicker_Inicio->setDate(hoje.addDays(-30));
    g5->BitBtn_Pesquisar->click();
    ASSERT_GT(g5->ClientDataSet_CTe->recordCount(), 0);
    sink.clear();
    g5->Gerar->click();
    const QStringList todas = linhasDoArquivo(g5->caminho("Edit_Sped"));
    ASSERT_FALSE(todas.isEmpty()) << sink.texts().join(u'\n').toStdString();
    // The closing line counts itself: a file of 120 lines ends in |9999|120|. The helper drops
    // only the empty piece after the last CRLF, so the size of the list is that count.
    EXPECT_EQ(todas.last(), QStringLiteral("|9999|%1|").arg(todas.size()));
    // One D100 line is expected for each bill in the grid, so a bill skipped or written twice
    // shows up here.
    EXPECT_EQ(todas.filter(QRegularExpression(QStringLiteral("^\\|D100\\|"))).size(), g5->ClientDataSet_CTe->recordCount());
    EXPECT_FALSE(todas.filter(QRegularExpression(QStringLiteral("^\\|0150\\|20500100101\\|"))).isEmpty()) << "a party of the period";
    EXPECT_FALSE(todas.filter(QRegularExpression(QStringLiteral("^\\|0150\\|61205004000109\\|"))).isEmpty()) << "the consignee";
    EXPECT_TRUE(sink.texts().join(u'\n').endsWith(QStringLiteral(" foi Gerado com Sucesso...")));
    EXPECT_FALSE(g5->Gerar->isEnabled()) << "a second run needs the screen reopened";
    // the demo's invented state registrations fail their check digits: each party is listed and still written
    const QStringList faltas = g5->Memo_Erros->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    // Without this check an empty error page would pass the loop below untested.
    EXPECT_FALSE(faltas.isEmpty());
    for (const QString &l : faltas)
        EXPECT_TRUE(QRegularExpression(QString::fromUtf8("^ (CNPJ Inválido |Inscrição inválida CNPJ .* IE |Inscrição suspeita CNPJ \\d+ IE ISENTO - UF )"))
                        .match(l)
                        .hasMatch())
            << l.toStdString();
    g5->close();

    // the percentage mode only on its installations; the grid's order is the file's
    auto *ordem = qobject_cast<exports::sped::TForm_SpedPhoenix *>(test::abrePeloMenu(despacho, f, "Form_SpedPhoenix"));
    ASSERT_NE(ordem, nullptr);
    // Sends the key straight to the grid and returns once it is handled, so the effect can be
    // checked on the next line. Each call is one more press, and the mode switches on and off with
    // it.
    const auto ctrlP = [&] {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_P, Qt::ControlModifier, QStringLiteral("\x10"));
        QCoreApplication::sendEvent(ordem->DBGrid1, &e);
    };
    // Under the installation name in force so far the key must do nothing. The same screen is then
    // tried under another name.
    ctrlP();
    EXPECT_FALSE(ordem->CurrencyEdit_FatorG5->isVisibleTo(ordem));
    // The configuration is held by reference, so the open screen sees the new name without being
    // reopened. The demo's name is set again before the file is written.
    c.NomeFantasia = QStringLiteral("CALVENTO");
    ctrlP();
    // Visibility is asked relative to the screen, so the answer depends on the field and the
    // panels between them, not on whether the window itself is showing.
    EXPECT_TRUE(ordem->CurrencyEdit_FatorG5->isVisibleTo(ordem));
    ctrlP();
    EXPECT_FALSE(ordem->CurrencyEdit_FatorG5->isVisibleTo(ordem));
    c.NomeFantasia = QStringLiteral("DEMONSTRACAO");
    ordem->DateTimePicker_Inicio->setDate(hoje.addDays(-30));
    ordem->BitBtn_Pesquisar->click();
    // Emits the signal a click on the header of column 3 would give, which sorts the grid by
    // sender.
    emit ordem->DBGrid1->horizontalHeader()->sectionClicked(3);
    QStringList daGrade;
    // Walks the data set in its present order and brings each number to the form the D100 line
    // carries, so the two lists can be compared as text.
    for (ordem->ClientDataSet_CTe->first(); !ordem->ClientDataSet_CTe->eof(); ordem->ClientDataSet_CTe->next())
        daGrade << shell::IncrementaComZeros(ordem->ClientDataSet_CTe->fieldByName(QStringLiteral("Conhecimento"))->asString().trimmed(), 0, 9);
    // A sorted copy shows that the grid is not already in number order. If it were, a file written
    // by number would pass as one that follows the grid.
    QStringList porNumero = daGrade;
    porNumero.sort();
    ASSERT_NE(daGrade, porNumero) << "the sender's order is not the number's on the demo";
    ordem->Gerar->click();
    QStringList doArquivo;
    // The line begins with a bar, so section 0 is empty and section 1 is D100; section 9 holds the
    // bill's number. The lines are taken in file order, which is what the comparison tests.
    for (const QString &l : linhasDoArquivo(ordem->caminho("Edit_Sped")))
        if (l.startsWith(QStringLiteral("|D100|")))
            doArquivo << l.section(u'|', 9, 9);
    EXPECT_EQ(doArquivo, daGrade);
    ordem->close();
}
