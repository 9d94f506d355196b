// The clerk's deliveries in routing order on a fresh demo, from the two menu rows: the older
// screen lists branch 01's waiting bills by the routing sector list's names, the newer one the
// same bills by the branch's groups with its letterhead; both written to a PDF.
#include "appserver/db/Database.h"
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "loads/reports/RelatorioEntregaRoteirizado.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/ui/MessageSink.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextoDoPdf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QMdiArea>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace cv;

// Opens a session as MASTER at branch 01, then drives two report screens from their menu rows
// through one dispatcher. Hooks stand in for the print setup and the printer: what a screen prints
// lands in one shared document, which is read as a grid of text lines and then written to a PDF
// whose text is read back. Both screens reuse that document, so it is emptied between them. The
// hooks and the global session settings outlive the test body and are put back at its end.
TEST(EntregaRoteirizadaDaDemo, oAtendenteImprimeAsEntregasEmOrdemDeRoteiroNasDuasTelas)
{
    test::TemporaryHome home;
    ui::RecordingMessageSink mensagens;
    // Held by pointer so that it can be released by hand at the end, while the temporary home and
    // the message sink still exist.
    auto f = std::make_unique<test::ServerFixture>();
    test::abreSessaoDoDemo(*f, QDateTime(QDate::currentDate(), QTime(9, 30)));
    ASSERT_TRUE(shell::CarregaSessao(QStringLiteral("MASTER"), QStringLiteral("01"), f->broker(), shell::Config()))
        << mensagens.texts().join(u'\n').toStdString();
    print::TextDocument impresso;
    // The setter hands back the hook it replaces, kept here to be restored. Returning true reports
    // the output as done.
    const print::TextOutputHook saida = print::setTextOutputHook([&](const print::TextDocument &d) {
        impresso = d;
        return true;
    });
    // Accepts the print settings unchanged, so no dialog waits for an answer.
    const print::TextSetupHook setup = print::setTextSetupHook([](print::TextSettings &) { return true; });
    {
        // The block destroys the dispatcher and then the area before the fixture is released.
        QMdiArea area;
        area.resize(1366, 760);
        area.show();
        shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, shell::Config());
        auto *antiga = qobject_cast<loads::reports::TForm_RelatorioEntregaRoteirizado *>(
            test::abrePeloMenu(despacho, *f, "Form_RelatorioEntregaRoteirizado"));
        ASSERT_NE(antiga, nullptr) << mensagens.texts().join(u'\n').toStdString();
        EXPECT_EQ(antiga->windowTitle(), QString::fromUtf8("Relatório de Entregas Roteirizado"));
        // findText gives -1 for a label that is not in the list, which would leave the combo with
        // no branch selected.
        antiga->ComboBox_Filial->setCurrentIndex(antiga->ComboBox_Filial->findText(QStringLiteral("01-SPO")));
        antiga->Imprimir();
        QStringList grade = print::documentGrid(impresso);
        ASSERT_FALSE(grade.isEmpty()) << mensagens.texts().join(u'\n').toStdString();
        QString texto = grade.join(u'\n');
        EXPECT_TRUE(texto.contains(QStringLiteral("ROTA CENTRO DEMONSTRACAO"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("007801  CENTRO DEMONSTRACAO")));
        EXPECT_TRUE(texto.contains(QStringLiteral("007802  JARDIM DEMONSTRACAO")));
        // Only a TOTAL after exactly 29 blanks counts, so one at another indent does not disturb
        // the expected single line.
        EXPECT_EQ(grade.filter(QRegularExpression(QStringLiteral("^ {29}TOTAL "))).size(), 1);
        const QString pdf = QDir(home.path()).filePath(QStringLiteral("entrega-roteirizada.pdf"));
        ASSERT_TRUE(print::writeTextPdf(impresso, pdf));
        EXPECT_TRUE(test::textoDoPdf(pdf).contains(QStringLiteral("ROTEIRIZACAO DE ENTREGAS")));

        auto *nova = qobject_cast<loads::reports::TForm_RelatorioRoteirizado *>(test::abrePeloMenu(despacho, *f, "Form_RelatorioRoteirizado"));
        ASSERT_NE(nova, nullptr) << mensagens.texts().join(u'\n').toStdString();
        nova->ComboBox_Filial->setCurrentIndex(nova->ComboBox_Filial->findText(QStringLiteral("01-SPO")));
        // Ticks the entries starting with 02 in both lists and leaves the others as the screen set
        // them.
        for (QListWidget *l : {nova->CheckListBox_OutrasFiliais, nova->CheckListBox_EmViagem})
            for (int i = 0; i < l->count(); ++i)
                if (l->item(i)->text().startsWith(QStringLiteral("02")))
                    l->item(i)->setCheckState(Qt::Checked);
        nova->CheckBox_Pedidos->setChecked(false);
        // Without this, a screen that printed nothing would pass the check below on the older
        // screen's document.
        impresso = {};
        nova->Imprimir();
        grade = print::documentGrid(impresso);
        ASSERT_FALSE(grade.isEmpty()) << mensagens.texts().join(u'\n').toStdString();
        texto = grade.join(u'\n');
        // value(1) is the second line, and an empty string when there is none, so a one-line print
        // fails here instead of indexing past the end.
        EXPECT_TRUE(grade.value(1).contains(QStringLiteral("Relatorio")));
        // branch 01's bills of yesterday, waiting there: their group marked as older than today
        EXPECT_GE(grade.filter(QRegularExpression(QStringLiteral("^\\S.*\\*"))).size(), 1) << texto.toStdString();
        const QString pdfNova = QDir(home.path()).filePath(QStringLiteral("roteirizado.pdf"));
        ASSERT_TRUE(print::writeTextPdf(impresso, pdfNova));
        EXPECT_TRUE(test::textoDoPdf(pdfNova).contains(QStringLiteral("Relatorio")));
    }
    // The output hook refers to a local document, so it must not stay installed after the test
    // returns.
    print::setTextOutputHook(saida);
    print::setTextSetupHook(setup);
    f.reset();
    shell::Config() = shell::TConfig{};
}
