// The clerk's delivery of orders and bills per sector on a fresh demo, from its menu row: the
// branch's bill waiting for delivery and the two typed orders with their sectors, in both
// layouts, the analytic one written to a PDF.
#include "appserver/db/Database.h"
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "loads/reports/EntregaDePedidosPorSetor.h"
#include "platform/print/PageRender.h"
#include "platform/ui/MessageSink.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextoDoPdf.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QMdiArea>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace cv;

namespace {

class EntregaPorSetorDaDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        f = std::make_unique<test::ServerFixture>();
        test::abreSessaoDoDemo(*f, QDateTime(QDate::currentDate(), QTime(9, 30)));
        ASSERT_TRUE(shell::CarregaSessao(QStringLiteral("MASTER"), QStringLiteral("01"), f->broker(), shell::Config()))
            << mensagens.texts().join(u'\n').toStdString();
        previa = print::setPagePreviewHook([this](const print::PageDocument &d) { paginas = d; });
    }
    void TearDown() override
    {
        print::setPagePreviewHook(previa);
        area.reset();
        f.reset();
        shell::Config() = shell::TConfig{};
    }

    test::TemporaryHome home;
    std::unique_ptr<test::ServerFixture> f;
    ui::RecordingMessageSink mensagens;
    std::unique_ptr<QMdiArea> area = std::make_unique<QMdiArea>();
    std::unique_ptr<shell::Despacho> despacho =
        std::make_unique<shell::Despacho>(area.get(), [this] { return area->viewport()->rect(); }, shell::Config());
    print::PageDocument paginas;
    print::PagePreviewHook previa;
};

} // namespace

TEST_F(EntregaPorSetorDaDemo, oAtendenteImprimeOsPedidosENotasPorSetorComSuasCargas)
{
    area->resize(1366, 760);
    area->show();
    auto *tela = qobject_cast<loads::reports::TForm_EntregaDePedidosPorSetor *>(
        test::abrePeloMenu(*despacho, *f, "Form_EntregaDePedidosPorSetor"));
    ASSERT_NE(tela, nullptr) << mensagens.texts().join(u'\n').toStdString();
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(tela->windowTitle(), QString::fromUtf8("Relatório de Entrega de Pedidos/NF's por Setor"));
    tela->DateEdit_Inicial->setDate(QDate::currentDate().addDays(-7));
    tela->ComboBox_Selecionar->setCurrentText(QStringLiteral("AMBOS"));
    tela->Preview();
    ASSERT_FALSE(paginas.pages.isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    QStringList textos;
    for (const print::Page &p : paginas.pages)
        textos << p.texts();
    const QString texto = textos.join(u'\n');
    // the bill waiting in branch 01 and the two orders typed there, a page per sector
    for (const char *documento : {"00009401", "8801", "8802", "TOTAL GERAL"})
        EXPECT_TRUE(texto.contains(QLatin1String(documento))) << documento << "\n" << texto.toStdString();
    EXPECT_GE(paginas.pages.size(), 2);
    const QString pdf = print::exportPdf(paginas, QDir(home.path()).filePath(QStringLiteral("entrega-por-setor.pdf")));
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(test::textoDoPdf(pdf).contains(QStringLiteral("RELATORIO DE ENTREGA DE PEDIDOS/NF'S POR SETOR - ANALITICO")));

    tela->RadioButton_Sintetico->setChecked(true);
    tela->Preview();
    ASSERT_EQ(paginas.pages.size(), 1);
    EXPECT_TRUE(paginas.pages[0].texts().contains(QStringLiteral("TOTAL GERAL")));
}
