// The clerk's bills awaiting a trip in routing order on a fresh demo, from the menu row: branch
// 01's bills bound for 02 by group and sector, the one zoned only to Campinas on its city line,
// the order exchange's order added with "Pedido", written to a PDF.
#include "appserver/db/Database.h"
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "loads/reports/RelatorioDeViagemRoteirizado.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/ui/MessageSink.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextoDoPdf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QMdiArea>
#include <gtest/gtest.h>

using namespace cv;

TEST(ViagemRoteirizadaDaDemo, oAtendenteImprimeAsNotasAguardandoViagemEmOrdemDeEntrega)
{
    test::TemporaryHome home;
    ui::RecordingMessageSink mensagens;
    auto f = std::make_unique<test::ServerFixture>();
    test::abreSessaoDoDemo(*f, QDateTime(QDate::currentDate(), QTime(9, 30)));
    ASSERT_TRUE(shell::CarregaSessao(QStringLiteral("MASTER"), QStringLiteral("01"), f->broker(), shell::Config()))
        << mensagens.texts().join(u'\n').toStdString();
    print::TextDocument impresso;
    const print::TextOutputHook saida = print::setTextOutputHook([&](const print::TextDocument &d) {
        impresso = d;
        return true;
    });
    const print::TextSetupHook setup = print::setTextSetupHook([](print::TextSettings &) { return true; });
    {
        QMdiArea area;
        area.resize(1366, 760);
        area.show();
        shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, shell::Config());
        auto *tela = qobject_cast<loads::reports::TForm_RelatorioDeViagemRoteirizado *>(
            test::abrePeloMenu(despacho, *f, "Form_RelatorioDeViagemRoteirizado"));
        ASSERT_NE(tela, nullptr) << mensagens.texts().join(u'\n').toStdString();
        EXPECT_EQ(tela->windowTitle(), QString::fromUtf8("Relatório de notas aguardando viagem roteirizado"));
        tela->ComboBox_FilialDestino->setCurrentIndex(tela->ComboBox_FilialDestino->findText(QStringLiteral("02-CPS")));
        tela->CheckBox_Pedido->setChecked(true);
        tela->Imprimir();
        const QStringList grade = print::documentGrid(impresso);
        ASSERT_FALSE(grade.isEmpty()) << mensagens.texts().join(u'\n').toStdString();
        const QString texto = grade.join(u'\n');
        EXPECT_TRUE(texto.contains(QStringLiteral("02  CPS")));
        EXPECT_TRUE(texto.contains(QStringLiteral("GR00007801  ROTA CENTRO D"))) << texto.toStdString();
        // BOM RETIRO with its bill and the order to the same store: two rows, one delivery
        const QString bomRetiro = grade.filter(QStringLiteral("007801  BOM RETIRO")).value(0);
        EXPECT_EQ(bomRetiro.mid(77, 7).trimmed(), QStringLiteral("2")) << texto.toStdString();
        EXPECT_EQ(bomRetiro.mid(87, 7).trimmed(), QStringLiteral("1"));
        EXPECT_TRUE(texto.contains(QStringLiteral("007802  BRAS")));
        EXPECT_EQ(grade.filter(QStringLiteral("CAMPINAS")).size(), 1) << "the bill without sector on its city's line";
        EXPECT_EQ(grade.filter(QStringLiteral("TOTAL GERAL")).value(0).mid(77, 7).trimmed(), QStringLiteral("4"));
        const QString pdf = QDir(home.path()).filePath(QStringLiteral("viagem-roteirizada.pdf"));
        ASSERT_TRUE(print::writeTextPdf(impresso, pdf));
        EXPECT_TRUE(test::textoDoPdf(pdf).contains(QStringLiteral("NOTAS AGUARDANDO EMBARQUE")));
    }
    print::setTextOutputHook(saida);
    print::setTextSetupHook(setup);
    f.reset();
    shell::Config() = shell::TConfig{};
}
