// The client's movement on a fresh demo, from its menu row: the demo payer's movement printed to
// PDF with the first report number, then mailed through branch 01's "RELATORIO" account to the
// payer's two flagged contacts, against a test mail server.
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "invoices/PaineisDoRelatorio.h"
#include "platform/data/ClientDataSet.h"
#include "platform/net/tests/FakeSmtpServer.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/ui/MessageSink.h"
#include "reports/movimento/MovimentoComOcorrencia.h"
#include "reports/movimento/MovimentoDeCliente.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextoDoPdf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv;

namespace movimento_da_demo {

// Drives two report screens, each opened from its menu row in a Despacho over an MDI area, by
// setting their widgets and clicking their buttons. The first test prints through a hooked output,
// then ticks the e-mail box and clicks the same button again, so the list of captured PDFs and the
// fake SMTP session tell the two paths apart. The second turns the preview off and exports the
// model the screen keeps. Both rely on a newly opened demo session, because they expect their
// first report to be 000001, and both reset the global shell::Config() at the end.
TEST(MovimentoDoClienteDaDemo, theDemoPayersMovementIsPrintedWithItsNumberAndMailedToItsFlaggedContacts)
{
    // Declared before the fixture so that it is destroyed after it, as locals go in reverse order.
    test::TemporaryHome home;
    test::ServerFixture f;
    shell::TConfig &c = test::abreSessaoDoDemo(f, QDateTime::currentDateTime());
    ui::RecordingMessageSink mensagens;
    QTemporaryDir pdfs;
    QStringList impressos;
    const print::TextSetupHook setup = print::setTextSetupHook([](print::TextSettings &) { return true; });
    // The file number is the list's size before the append, so the first report is movimento-0.pdf
    // and a second would be movimento-1.pdf. The lambda refers to the locals pdfs and impressos,
    // so the earlier hook has to be back in place before they go out of scope.
    const print::TextOutputHook saida = print::setTextOutputHook([&](const print::TextDocument &d) {
        const QString pdf = QDir(pdfs.path()).filePath(QStringLiteral("movimento-%1.pdf").arg(impressos.size()));
        EXPECT_TRUE(print::writeTextPdf(d, pdf));
        impressos << pdf;
        return true;
    });
    QMdiArea area;
    area.resize(1366, 760);
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);

    auto *tela = qobject_cast<reports::TForm_RelatorioMovimentoDeCliente *>(
        test::abrePeloMenu(despacho, f, "Form_RelatorioMovimentoDeCliente"));
    ASSERT_NE(tela, nullptr);
    // Supplies the customer search's answer, so it must be set before SpeedButton1 is clicked.
    tela->consultaCliente = [] { return QStringLiteral("33.445.566/0001-86"); };
    tela->SpeedButton1->click();
    tela->ComboBox_Tipo->setCurrentText(QStringLiteral("RESPONSAVEL PELO FRETE"));
    // The series is found by its text, so its position in the list does not matter.
    for (int i = 0; i < tela->CheckListBox_Serie->count(); ++i)
        if (tela->CheckListBox_Serie->item(i)->text() == QLatin1String("UNI"))
            tela->CheckListBox_Serie->item(i)->setCheckState(Qt::Checked);
    tela->DateEdit_Inicial->setDate(QDate::currentDate().addDays(-10));
    tela->DateEdit_Final->setDate(QDate::currentDate());
    tela->BitBtn_Imprimir->click();
    ASSERT_EQ(impressos.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(tela->numeroDoRelatorio(), QStringLiteral("000001"));
    const QString texto = test::textoDoPdf(impressos[0]);
    for (const char *trecho : {"RELATORIO DE MOVIMENTO DE CLIENTES", "TECIDOS CAMPINAS INDUSTRIA LTDA", "SUB TOTAL FILIAL:", "FRETE KILO",
                               "LEGENDA COLUNA OC"})
        EXPECT_TRUE(texto.contains(QLatin1String(trecho))) << trecho << " missing from: " << texto.toStdString();

    // the demo's account of branch 01, pointed at the test mail server
    net::test::FakeSmtpServer smtp;
    // The test server's port is known only at run time, hence the parameter. The account must be
    // changed before the second click on BitBtn_Imprimir, which is the one that mails.
    f.connection()->exec(QStringLiteral("Update TipoDeInformacao set ServidorSmtp='127.0.0.1', Porta=:P where Filial='01' and "
                                        "TipoDeInformacao='RELATORIO'"),
                         {data::Param{QStringLiteral("P"), int(smtp.port())}});
    tela->Email->CheckBox_Email->setChecked(true);
    ASSERT_EQ(tela->Email->ClientDataSet_Contato->recordCount(), 2);
    tela->Email->Button_Marcar->click();
    tela->BitBtn_Imprimir->click();
    const auto sessoes = smtp.sessions(1);
    ASSERT_EQ(sessoes.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    QStringList para = sessoes[0].recipients;
    // Sorted so that the comparison does not depend on the order in which the recipients were
    // sent.
    para.sort();
    EXPECT_EQ(para, (QStringList{"financeiro@tecidoscampinas.com.br", "logistica@tecidoscampinas.com.br"}));
    EXPECT_EQ(sessoes[0].mailFrom, QStringLiteral("relatorios@demonstracao.com.br"));
    // The count is still the 1 left by the first click; a printed second report would have made it
    // 2 through the output hook. The report number does advance, from 000001 printed to 000002
    // mailed.
    EXPECT_EQ(impressos.size(), 1) << "a mailed report is not printed";
    EXPECT_EQ(tela->numeroDoRelatorio(), QStringLiteral("000002"));

    print::setTextSetupHook(setup);
    print::setTextOutputHook(saida);
    shell::Config() = shell::TConfig{};
}

// The movement with occurrences from its menu row: the demo payer's bills in the model with the
// occurrences, numbered from the counter, written to PDF.
TEST(MovimentoDoClienteDaDemo, theMovementWithOccurrencesIsPreviewedWithItsNumber)
{
    test::TemporaryHome home;
    test::ServerFixture f;
    shell::TConfig &c = test::abreSessaoDoDemo(f, QDateTime::currentDateTime());
    ui::RecordingMessageSink mensagens;
    QMdiArea area;
    area.resize(1366, 760);
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);

    auto *tela = qobject_cast<reports::TForm_RelatorioMovimentoDeClienteNovo *>(
        test::abrePeloMenu(despacho, f, "Form_RelatorioMovimentoDeClienteNovo"));
    ASSERT_NE(tela, nullptr);
    tela->mostraPreview = false;
    tela->consultaCliente = [] { return QStringLiteral("33.445.566/0001-86"); };
    tela->SpeedButton1->click();
    tela->ComboBox_Movimento->setCurrentText(QStringLiteral("RESPONSAVEL PELO FRETE"));
    ASSERT_GT(tela->CheckListBox_Serie->count(), 0);
    tela->ComboBox_Modelo->setCurrentIndex(1);
    tela->DateTimePicker_Inicial->setDate(QDate::currentDate().addDays(-10));
    tela->DateTimePicker_Final->setDate(QDate::currentDate());
    tela->BitBtn_Imprimir->click();
    // Fatal because the pointer is dereferenced below; the recorded messages tell why the screen
    // produced no model.
    ASSERT_NE(tela->ultimoModelo(), nullptr) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(tela->numeroDoRelatorio(), QStringLiteral("000001"));
    QTemporaryDir pdfs;
    // ultimoModelo() gives a pointer to const while the export is called on a mutable relatorio,
    // hence the cast.
    const QString pdf = const_cast<reports::ModeloDoMovimento *>(tela->ultimoModelo())->relatorio.exportPdf(QDir(pdfs.path()).filePath("modelo1.pdf"));
    const QString texto = test::textoDoPdf(pdf);
    // These literals carry accents, so they are decoded as UTF-8; read as Latin-1, the two bytes
    // of "ê" would become two characters and never match.
    for (const char *trecho : {"Relatório de Movimento do Cliente", "TECIDOS CAMPINAS INDUSTRIA LTDA", "Dt Ocorrência", "Dias Atraso", "000001",
                               "Total Geral:", "1 de 1"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(trecho))) << trecho << " missing from: " << texto.toStdString();
    shell::Config() = shell::TConfig{};
}

} // namespace movimento_da_demo
