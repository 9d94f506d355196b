// The sectors road on a fresh demo, through the menu's screens: the clerk asks where the demo
// recipient's postal code falls, re-zones the bills waiting without a sector in "Notas sem
// setor", generates the Geomapas sectors, prints "Relatório de Setores" to a PDF, and a new bill
// to a Campinas recipient takes its sector and the group of its delivering branch.
#include "appserver/db/Database.h"
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "apps/tests/AutoridadeDaDemo.h"
#include "apps/tests/EntradaDoDemo.h"
#include "freight/Frete.h"
#include "freight/LeitorRemoto.h"
#include "invoices/NotaFiscalCadastro.h"
#include "loads/sectors/ConsultaZona.h"
#include "loads/sectors/GeomapasSetor.h"
#include "loads/sectors/NotasSemSetor.h"
#include "loads/sectors/OperacionalRelatorio01.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "tests/support/FechaJanelas.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextoDoPdf.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMdiArea>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace cv;

namespace {

// Runs the sector screens against a demo server and a separate tax authority process, both started
// afresh for the test. SetUp brings up the authority, then the server, then the demo session;
// TearDown takes them down so that the screens go before the server they talk to. The test opens
// its screens through abre() and checks most results by querying the database directly, not by
// what the screen shows. Messages from every step gather in one recorder, which explains a failed
// assertion.
class SetoresDaDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failure here ends SetUp with the server pointer still null. The test body is then
        // skipped but TearDown still runs, so it must cope with members that were never filled.
        ASSERT_TRUE(test::iniciaAutoridadeDaDemo(sefaz));
        f = std::make_unique<test::ServerFixture>();
        db = f->connection();
        test::abreOCaminhoDoDemo(*f, mensagens, leitor);
    }
    void TearDown() override
    {
        // The freight reader is registered globally while its object belongs to this fixture, so
        // it is unregistered before anything is destroyed.
        freight::setLeitorDoFrete(nullptr);
        area.reset();
        telas.clear();
        // The connection handle is let go before the server that gave it.
        db = {};
        f.reset();
        // The configuration is global to the process; resetting it keeps this session's user and
        // branch out of later tests.
        shell::Config() = shell::TConfig{};
        if (sefaz.state() == QProcess::Running) {
            // The process is asked to end and given up to 10 seconds to do so.
            sefaz.terminate();
            sefaz.waitForFinished(10000);
        }
    }
    // Only the outer blanks are removed. Padding inside a joined value such as CENTRO CAMPINAS/02
    // would still make a comparison fail.
    QString texto(const QString &sql) { return db->scalar(sql).toString().trimmed(); }
    // Builds the menu row by hand with just its Id and form, leaving the other fields empty, and
    // returns null when the dispatcher gives no screen. Delete-on-close is turned off so that a
    // closed screen's pointer stays valid, and pending events are run so that queued start-up work
    // is done before the test touches the screen.
    QWidget *abre(const char *id, const char *form)
    {
        shell::LinhaDoMenu linha;
        linha.Id = QLatin1String(id);
        linha.Form = QLatin1String(form);
        QWidget *w = despacho->despacha(linha);
        if (w) {
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            QApplication::processEvents();
        }
        return w;
    }
    QString mensagensDitas() const { return mensagens.texts().join(u'\n'); }

    test::TemporaryHome home;
    QProcess sefaz;
    QTemporaryDir saida;
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    std::unique_ptr<freight::LeitorRemoto> leitor;
    std::unique_ptr<QMdiArea> area = std::make_unique<QMdiArea>();
    std::unique_ptr<shell::Despacho> despacho;
    std::vector<std::unique_ptr<QWidget>> telas;
};

} // namespace

// The steps share one database and their order matters: the waiting bills are zoned before a new
// one is entered.
TEST_F(SetoresDaDemo, aClerkZonesTheWaitingBillsGeneratesTheMapSectorsAndPrintsTheSectors)
{
    area->resize(1366, 700);
    area->show();
    despacho = std::make_unique<shell::Despacho>(area.get(), [this] { return area->viewport()->rect(); }, shell::Config());

    // 1. where the distributor's postal code falls
    auto *zona = qobject_cast<loads::sectors::TForm_ConsultaZona *>(abre("2102", "Form_ConsultaZona"));
    ASSERT_NE(zona, nullptr) << mensagensDitas().toStdString();
    zona->Edit_Pesquisa->setValue(QStringLiteral("01310100"));
    zona->PesquisarClick();
    // Pages count from zero, so the search must have moved the screen to its second page.
    EXPECT_EQ(zona->PageControl->currentIndex(), 1);
    EXPECT_EQ(zona->ClientDataSet_Logradouro->fieldByName(QStringLiteral("Bairro"))->asString().trimmed(), QStringLiteral("CENTRO SAO PAULO"));

    // 2. the bills waiting without a sector, zoned again from the first
    auto *notas = dynamic_cast<loads::sectors::TForm_SetorizarNotas *>(abre("2104", "Form_SetorizarNotas"));
    ASSERT_NE(notas, nullptr);
    // Two bills are checked below after a single press of the button, so at least two must be
    // waiting.
    ASSERT_GE(notas->ClientDataSet_Notas->recordCount(), 2);
    notas->ClientDataSet_Notas->first();
    notas->BitBtn_SetorizarClick();
    // The query joins the bill to its sector, so a bill still without one gives no row and cannot
    // match the expected text.
    for (const char *controle : {"000000009605", "000000009606"})
        EXPECT_EQ(texto(QStringLiteral("Select St.Bairro || '/' || Cnh.FilialGrupo From CONHECIMENTO Cnh, SETOR St where "
                                       "St.ChaveDoSetor=Cnh.ChaveDoSetor and Cnh.FilialLancamento='01' and Cnh.Controle='%1'")
                              .arg(QLatin1String(controle))),
                  QStringLiteral("CENTRO CAMPINAS/02"))
            << controle;

    // 3. the Geomapas sectors
    auto *geo = qobject_cast<loads::sectors::TForm_GeomapasSetor *>(abre("2106", "Form_GeomapasSetor"));
    ASSERT_NE(geo, nullptr);
    geo->show();
    QApplication::processEvents();
    EXPECT_TRUE(geo->Button_GerarSetoresClick()) << mensagensDitas().toStdString();
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) From SETOR where TipoDeSetor='GEO'")), QStringLiteral("3"));

    // 4. the sectors of every branch, printed to a PDF
    QString pdf;
    // Accepts the print setup with its settings unchanged.
    auto setup = print::setTextSetupHook([](print::TextSettings &) { return true; });
    // Writes the PDF in place of printing. The name stays empty until this runs, so the later
    // check on it shows that printing got this far.
    auto saidaAnterior = print::setTextOutputHook([&](const print::TextDocument &d) {
        pdf = QDir(saida.path()).filePath(QStringLiteral("setores.pdf"));
        return print::writeTextPdf(d, pdf);
    });
    auto *relatorio = qobject_cast<loads::sectors::TForm_OperacionalRelatorio01 *>(abre("2107", "Form_OperacionalRelatorio01"));
    ASSERT_NE(relatorio, nullptr);
    // The first entry stands for all branches, as the printed heading confirms.
    relatorio->ComboBox_Filial->setCurrentIndex(0);
    relatorio->Imprimir();
    // Both hooks are put back before the PDF is checked, as the output hook refers to a local
    // string.
    print::setTextSetupHook(setup);
    print::setTextOutputHook(saidaAnterior);
    ASSERT_FALSE(pdf.isEmpty()) << mensagensDitas().toStdString();
    const QString impresso = test::textoDoPdf(pdf);
    EXPECT_TRUE(impresso.contains(QStringLiteral("Relatorio de Setores - Todas Filiais")));
    EXPECT_TRUE(impresso.contains(QStringLiteral("CENTRO CAMPINAS")));

    // 5. a new bill to the Campinas recipient falls in its sector and branch 02's group
    auto *nota = qobject_cast<invoices::TForm_NotaFiscalCadastro *>(abre("0286", "Form_NotaFiscalCadastro"));
    ASSERT_NE(nota, nullptr) << mensagensDitas().toStdString();
    // Returns the new bill's control number, which selects the bill in the query below; an empty
    // one would select nothing useful.
    const QString controle = test::entraConhecimentoDoDemo(*nota, QStringLiteral("00054321"), mensagens);
    ASSERT_FALSE(controle.isEmpty());
    // Type and code are joined without a slash, giving BAI000201, so the bill took a sector that
    // is not one of the GEO ones generated in step 3. Sector and group are both joined, so a bill
    // lacking either gives no row.
    EXPECT_EQ(texto(QStringLiteral("Select St.Bairro || '/' || Cnh.TipoDeSetor || Cnh.CodigoDoSetor || '/' || Cnh.FilialGrupo || '/' || "
                                   "G.NomeDoGrupo From CONHECIMENTO Cnh, SETOR St, Grupo G where St.ChaveDoSetor=Cnh.ChaveDoSetor and "
                                   "G.ChaveDoGrupo=Cnh.Grupo and Cnh.FilialLancamento='01' and Cnh.Controle='%1'")
                          .arg(controle)),
              QStringLiteral("CENTRO CAMPINAS/BAI000201/02/ROTA CAMPINAS"));
}
