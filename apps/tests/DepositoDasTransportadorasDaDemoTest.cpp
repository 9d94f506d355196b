// The two carriers' depot lists on a fresh demo, each from its menu row (Cabrunel's in the
// operational depot node, ZNQ's in the warehouse module) under its installation's name: the Cabrunel list printed in layout A at branch 01, the ZNQ page report to a PDF and its
// spreadsheet in the installation's folder.
#include "appserver/db/Database.h"
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "delivery/reports/TelasDoDeposito.h"
#include "platform/data/ClientDataSet.h"
#include "platform/office/Spreadsheet.h"
#include "platform/print/PageRender.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/ui/MessageSink.h"
#include "tests/support/PlanilhaLida.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextoDoPdf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QMdiArea>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// The hooks installed here divert what the screens print, preview or open into members, so the
// test can inspect the output without a printer, a dialog or an external program.
class DepositoDasTransportadorasDaDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        f = std::make_unique<test::ServerFixture>();
        test::abreSessaoDoDemo(*f, QDateTime(QDate::currentDate(), QTime(9, 30)));
        // A fatal assertion in SetUp makes gtest skip the test body but still run TearDown.
        ASSERT_TRUE(shell::CarregaSessao(QStringLiteral("MASTER"), QStringLiteral("01"), f->broker(), shell::Config()))
            << mensagens.texts().join(u'\n').toStdString();
        // The setter hands back the hook that was in place, which is kept so TearDown can restore
        // it.
        saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            impresso = d;
            return true;
        });
        print::setTextSetupHook([](print::TextSettings &) { return true; });
        // Each preview overwrites the last one, whereas opened files accumulate in a list that the
        // test counts.
        previa = print::setPagePreviewHook([this](const print::PageDocument &d) { paginas = d; });
        abridor = office::setFileOpener([this](const QString &p) {
            abertos << p;
            return true;
        });
    }
    void TearDown() override
    {
        // The lambdas capture this fixture, so they must be replaced before it is destroyed.
        print::setTextOutputHook(saida);
        print::setTextSetupHook({});
        print::setPagePreviewHook(previa);
        office::setFileOpener(abridor);
        // The area goes before the server, so any window still inside it is destroyed while the
        // server exists.
        area.reset();
        f.reset();
        // The configuration is shared by the whole process; without this reset the installation
        // name set by the test would carry over to the next one.
        shell::Config() = shell::TConfig{};
    }
    // Gives nullptr when no window opened or it is of another type, so callers assert on the
    // result before using it.
    template <typename T> T *abre(const char *form, const char *instalacao)
    {
        // Set before the menu row is opened, and again on each call: the second screen opens under
        // ZNQ, not CABRUNEL.
        shell::Config().NomeFantasia = QLatin1String(instalacao);
        QWidget *aberta = test::abrePeloMenu(*despacho, *f, form);
        auto *tela = qobject_cast<T *>(aberta);
        // Closing a window would otherwise delete it and leave the test's pointer dangling.
        if (tela)
            tela->setAttribute(Qt::WA_DeleteOnClose, false);
        return tela;
    }

    // Declared first, therefore destroyed last: the temporary folder outlasts the server and the
    // windows.
    test::TemporaryHome home;
    std::unique_ptr<test::ServerFixture> f;
    ui::RecordingMessageSink mensagens;
    std::unique_ptr<QMdiArea> area = std::make_unique<QMdiArea>();
    // Must stay below the area, because members are initialised in declaration order and this one
    // takes its pointer.
    std::unique_ptr<shell::Despacho> despacho =
        std::make_unique<shell::Despacho>(area.get(), [this] { return area->viewport()->rect(); }, shell::Config());
    print::TextDocument impresso;
    print::TextOutputHook saida;
    print::PageDocument paginas;
    print::PagePreviewHook previa;
    office::FileOpener abridor;
    QStringList abertos;
};

} // namespace

TEST_F(DepositoDasTransportadorasDaDemo, oAtendenteListaAsMercadoriasNoDepositoDasDuasTransportadoras)
{
    area->resize(1366, 760);
    area->show();
    auto *cabrunel = abre<delivery::TForm_RelacaoDeNotasNoDepositoCabrunel>("Form_RelacaoDeNotasNoDepositoCabrunel", "CABRUNEL");
    ASSERT_NE(cabrunel, nullptr) << mensagens.texts().join(u'\n').toStdString();
    // isVisibleTo asks about the panel relative to its form, so the answer does not depend on the
    // form itself being shown.
    EXPECT_FALSE(cabrunel->Panel_Imprime->isVisibleTo(cabrunel)) << "layout A at branch 01";
    cabrunel->ComboBox_Filial->setCurrentText(QStringLiteral("TODAS"));
    cabrunel->ComboBox_TipoDeEmbarque->setCurrentText(QStringLiteral("ANBOS"));
    cabrunel->Pesquisar();
    cabrunel->Imprimir();
    const QStringList grade = print::documentGrid(impresso);
    ASSERT_FALSE(grade.isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(impresso.settings.columns, 134);
    const QString texto = grade.join(u'\n');
    EXPECT_TRUE(texto.contains(QStringLiteral("RELACAO DE CONHECIMENTO NO DEPOSITO")));
    EXPECT_TRUE(texto.contains(QStringLiteral("FILIAL DESTINO 02-CPS")));
    EXPECT_TRUE(texto.contains(QStringLiteral("SUB-TOTAL DA FILIAL")));
    EXPECT_TRUE(texto.contains(QStringLiteral("TOTAL GERAL")));
    // The captured document is written out and read back, which checks the text in the PDF as well
    // as in the grid.
    const QString pdfTexto = QDir(home.path()).filePath(QStringLiteral("deposito-cabrunel.pdf"));
    ASSERT_TRUE(print::writeTextPdf(impresso, pdfTexto));
    EXPECT_TRUE(test::textoDoPdf(pdfTexto).contains(QStringLiteral("SUB-TOTAL DA FILIAL")));

    auto *znq = abre<delivery::TForm_RelacaoDeNotasNoDepositoZNQ>("Form_RelacaoDeNotasNoDepositoZNQ", "ZNQ");
    ASSERT_NE(znq, nullptr) << mensagens.texts().join(u'\n').toStdString();
    znq->ComboBox_Filial->setCurrentText(QStringLiteral("TODAS"));
    znq->CheckBox_GerarPlanilha->setChecked(true);
    znq->Imprimir();
    // Filled by the preview hook during Imprimir; empty pages mean that no preview was produced.
    ASSERT_FALSE(paginas.pages.isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    const QString pdf = print::exportPdf(paginas, QDir(home.path()).filePath(QStringLiteral("deposito-znq.pdf")));
    ASSERT_FALSE(pdf.isEmpty());
    const QString lido = test::textoDoPdf(pdf);
    EXPECT_TRUE(lido.contains(QStringLiteral("TOTAL GERAL")));
    EXPECT_TRUE(lido.contains(QStringLiteral("000000009924")));
    // One path in total: the Cabrunel printing opened no file and the ZNQ one opened its
    // spreadsheet.
    ASSERT_EQ(abertos.size(), 1);
    const test::PlanilhaLida p = test::lePlanilha(abertos.first());
    // More than one row means there is data below the headings of row 0.
    ASSERT_GT(p.linhas.size(), 1);
    EXPECT_EQ(p.celula(0, 15), QStringLiteral("Frete"));
}
