// The two pickup report screens on the in-process server with the demo database: their rules
// (filters, the CNPJ field, the installations, the client look-up's arguments), the printouts
// they hand to the preview and the spreadsheet they write.
#include "pickups/ColetaRelatorio02Setor.h"
#include "pickups/ColetaRelatorio03.h"
#include "platform/office/Spreadsheet.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using namespace cv;
using namespace cv::pickups;

namespace {

// Puts recorders in place of a report's three ways out: the printer set-up, the text output and
// the program that opens a file. Tests call Imprimir or GerarPlanilha and then look at what ended
// up in `impresso`, `aberto` and `sink`.
class RelatorioTela : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fixes the server's date, which the printout shows as 15/06/2026. The screens' date
        // fields follow the machine's day instead, so the period tests count back from
        // QDate::currentDate().
        f.setClock(QDateTime(QDate(2026, 6, 15), QTime(9, 30)));
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Nivel = QStringLiteral("9");
        c.Filial = QStringLiteral("01");
        c.RazaoSocial = QStringLiteral("TRANSPORTADORA DEMONSTRACAO LTDA");
        // Selects the installation's rules and layouts. Tests that need another installation
        // change it before they build the screen.
        c.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        // Each setter returns the hook it replaces, kept for TearDown. The flag is read when the
        // set-up is asked for, so a test can change the answer between two printouts.
        m_setup = print::setTextSetupHook([this](print::TextSettings &) { return aceitaConfiguracao; });
        m_saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            // Keeps a copy of the document, so its pages can be read after the screen has
            // finished. Returning true reports the output as done.
            impresso = d;
            return true;
        });
        m_abre = office::setFileOpener([this](const QString &p) {
            aberto = p;
            return false;   // no desktop program: ignored
        });
    }
    // The hooks are global and hold this fixture's address, so they must be put back before it is
    // destroyed. The installation name is cleared as well, since a test may have left another one
    // there.
    void TearDown() override
    {
        print::setTextSetupHook(m_setup);
        print::setTextOutputHook(m_saida);
        office::setFileOpener(m_abre);
        shell::Config().NomeFantasia.clear();
    }
    // Turns one printed page into text rows, counted from 0. A page that does not exist gives an
    // empty one, but `impresso` must hold a document, so tests first assert that Imprimir
    // succeeded.
    QStringList pagina(int i) const { return print::textGrid(impresso->pages.value(i), impresso->settings); }

    // Declared before the server so that the temporary home exists when the server starts and is
    // removed after it has gone.
    test::TemporaryHome home;
    test::ServerFixture f;
    remote::ConnectionBroker *coleta = &f.broker(remote::identity::Coleta);
    remote::ConnectionBroker *licenca = &f.broker(remote::identity::Licenca);
    ui::RecordingMessageSink sink;
    bool aceitaConfiguracao = true;
    // Empty until something reaches the output hook, which is how a test tells that nothing was
    // printed.
    std::optional<print::TextDocument> impresso;
    QString aberto;

private:
    print::TextSetupHook m_setup;
    print::TextOutputHook m_saida;
    office::FileOpener m_abre;
};

TEST_F(RelatorioTela, sectorScreenStartsAsTheInstallationWantsAndFilterClicksUncheckTheCity)
{
    struct Caso { const char *instalacao; bool marcada; bool visivel; };
    // The city box has two separate settings, checked and shown. ZANQUESA has it checked but
    // hidden; LONVERDE shows it unchecked.
    const Caso casos[] = {{"DEMONSTRACAO", true, true}, {"LONVERDE", false, true}, {"ZANQUESA", true, false}};
    for (const Caso &c : casos) {
        shell::Config().NomeFantasia = QLatin1String(c.instalacao);
        // A new screen for each row, because the installation's settings are applied while it is
        // being built.
        TForm_ColetaRelatorio02Setor t(coleta, licenca);
        EXPECT_EQ(t.CheckBox_CidadeUf->isChecked(), c.marcada) << c.instalacao;
        // The screen is never shown, so isVisible() would be false for everything on it.
        // isHidden() tells whether the control itself was hidden.
        EXPECT_EQ(!t.CheckBox_CidadeUf->isHidden(), c.visivel) << c.instalacao;
        EXPECT_EQ(!t.Label_Modelo->isHidden(), c.visivel) << c.instalacao;
    }
    shell::Config().NomeFantasia = QStringLiteral("DEMONSTRACAO");
    TForm_ColetaRelatorio02Setor t(coleta, licenca);
    EXPECT_EQ(t.windowTitle(), QString::fromUtf8("Relatório de Coletas não Efetuadas"));
    EXPECT_TRUE(t.ComboBox_FilialOrigem->currentText().startsWith("01-")) << t.ComboBox_FilialOrigem->currentText().toStdString();
    // The choice of all branches is the last item, not the first, so the screen starts on a single
    // branch.
    EXPECT_EQ(t.ComboBox_FilialDestino->itemText(t.ComboBox_FilialDestino->count() - 1), "Todas as Filiais");
    EXPECT_EQ(t.ComboBox_FilialDestino->currentIndex(), 0);
    EXPECT_TRUE(t.Panel_Periodo->isHidden());
    EXPECT_TRUE(t.Panel_Cliente->isHidden());
    // click() emits the clicked signal, which setChecked() does not, so this behaves as a user's
    // click.
    t.RadioButton_Efetuadas->click();
    EXPECT_FALSE(t.Panel_Periodo->isHidden());
    EXPECT_FALSE(t.CheckBox_CidadeUf->isChecked());
    // Checked again by hand; otherwise the next click would find the box already unchecked and
    // prove nothing.
    t.CheckBox_CidadeUf->setChecked(true);
    t.RadioButton_NaoEfetuadas->click();
    EXPECT_TRUE(t.Panel_Periodo->isHidden());
    EXPECT_FALSE(t.CheckBox_CidadeUf->isChecked());
    t.ComboBox_TipoDeMovimento->setCurrentIndex(1);
    EXPECT_FALSE(t.Panel_Cliente->isHidden());
    t.ComboBox_TipoDeMovimento->setCurrentIndex(0);
    EXPECT_TRUE(t.Panel_Cliente->isHidden());
}

TEST_F(RelatorioTela, elevenDigitsInTheCnpjBecomeACpfAndAnUnknownClientIsSaid)
{
    TForm_ColetaRelatorio02Setor t(coleta, licenca);
    t.ComboBox_TipoDeMovimento->setCurrentIndex(1);
    // The exit handler is called directly, as the screen is not shown and no real change of focus
    // takes place.
    t.MaskEdit_CnpjExit();
    EXPECT_EQ(sink.texts(), QStringList{"Informe o Cnpj do Cliente..."});
    sink.clear();
    t.MaskEdit_Cnpj->setFocus();
    // Typing has to begin at the first place of the mask so that the eleven digits fill it from
    // the left.
    t.MaskEdit_Cnpj->setCursorPosition(0);
    QTest::keyClicks(t.MaskEdit_Cnpj, QStringLiteral("12345678901"));
    t.MaskEdit_CnpjExit();
    // Eleven digits are too few for a CNPJ, so the handler puts them in the form of a CPF:
    // 12345678901 becomes 123.456.789-01. The look-up then runs on that value.
    EXPECT_EQ(t.MaskEdit_Cnpj->value(), "123.456.789-01");
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Cliente não Cadastrado")});
    sink.clear();
    // The step before left the field in the CPF form, so the CNPJ mask is put back before a
    // fourteen-digit value is set.
    t.MaskEdit_Cnpj->setEditMask(QLatin1String(ui::masks::Cnpj));
    t.MaskEdit_Cnpj->setValue(QStringLiteral("61.234.567/0001-17"));
    t.MaskEdit_CnpjExit();
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join('/').toStdString();
    EXPECT_EQ(t.Edit_RazaoSocial->text(), "METALURGICA PAULISTA LTDA");
}

TEST_F(RelatorioTela, theLinkAsksThePickupClientLookUpByName)
{
    TForm_ColetaRelatorio02Setor t(coleta, licenca);
    QStringList pedido;
    // Stands in for the look-up window: it records the five arguments and returns a CNPJ as if the
    // user had picked that client.
    t.pesquisaCliente = [&](const QString &campo, const QString &texto, const QString &titulo, const QString &edita, const QString &aguarda) {
        pedido = {campo, texto, titulo, edita, aguarda};
        return QStringLiteral("77.889.900/0001-66");
    };
    t.ComboBox_TipoDeMovimento->setCurrentIndex(2);
    t.Label_PesquisarClick();
    // The field is still empty, but its text is the bare mask, blanks and separators included, and
    // that is what the look-up receives. Movement type 2 gives the title for the sender.
    EXPECT_EQ(pedido, (QStringList{QString::fromUtf8("RAZÃO SOCIAL"), ".   .   /    -", "Consultando Remetente", "SIM", "SIM"}));
    EXPECT_EQ(t.MaskEdit_Cnpj->value(), "77.889.900/0001-66");
    // The name is filled from the returned CNPJ without the exit handler being called by the test.
    EXPECT_EQ(t.Edit_RazaoSocial->text(), "CEM POR CENTO ALGODAO CONFECCOES LTDA");
    EXPECT_TRUE(sink.texts().isEmpty());
}

// Prints twice: open orders with the usual layout, then orders in any state at the installation
// that has the plate layout. The row numbers are part of what is checked.
TEST_F(RelatorioTela, sectorReportPrintsTheDemoOrdersAndPlateLayoutAtItsInstallation)
{
    {
        TForm_ColetaRelatorio02Setor t(coleta, licenca);
        ASSERT_TRUE(t.Imprimir()) << sink.texts().join('/').toStdString();
        ASSERT_TRUE(impresso.has_value());
        EXPECT_EQ(impresso->settings.pitch, print::Pitch::S20cpp);
        EXPECT_EQ(impresso->settings.printer, print::PrinterModel::Grafico);
        EXPECT_TRUE(impresso->settings.preview.enabled);
        const QStringList p = pagina(0);
        EXPECT_TRUE(p.value(1).contains("Impresso em 15/06/2026")) << p.value(1).toStdString();
        EXPECT_TRUE(p.value(6).trimmed().isEmpty()) << "no period line for open orders: " << p.value(6).toStdString();
        // mid(1) skips the first column, so the heading is compared from the second one.
        EXPECT_TRUE(p.value(10).mid(1).startsWith("COLETA   DATA E HORA PEDIDO"));   // layout A
        // the two open demo orders of branch 01, then the count
        EXPECT_TRUE(p.value(12).contains("CEM POR CENTO ALGO "));
        EXPECT_TRUE(p.value(13).contains("CEM POR CENTO ALGO "));
        EXPECT_TRUE(p.value(15).contains("Quantidade de Coleta(s) 2")) << p.value(15).toStdString();
        // The bar ends at the number of orders printed.
        EXPECT_EQ(t.ProgressBar->value(), 2);
    }
    // Without this, the checks below could pass on the first document if the second one never
    // reached the output.
    impresso.reset();
    shell::Config().NomeFantasia = QStringLiteral("ZANQUESA");
    TForm_ColetaRelatorio02Setor t(coleta, licenca);
    t.RadioButton_Todas->click();
    // Going back thirty days brings the demo orders into the period.
    t.DateEdit_Inicio->setDate(QDate::currentDate().addDays(-30));
    ASSERT_TRUE(t.Imprimir());
    const QStringList p = pagina(0);
    EXPECT_TRUE(p.value(10).mid(1).startsWith("COLETA   PLACA")) << p.value(10).toStdString();
    EXPECT_TRUE(p.value(6).contains("Periodo..........: ")) << p.value(6).toStdString();
    EXPECT_TRUE(p.value(8).contains("Situacao.........: TODAS AS SITUACOES"));
    // The count moves down with the orders. Two orders take rows 12 and 13 and the count is on 15;
    // four end on row 15 and put it on 17.
    EXPECT_TRUE(p.value(17).contains("Quantidade de Coleta(s) 4")) << p.value(17).toStdString();
}

// Goes through three outcomes on the same file: written, refused because it is locked, and
// declined by the user.
TEST_F(RelatorioTela, spreadsheetIsWrittenAndALockedOneIsLeftAsItWas)
{
    TForm_ColetaRelatorio02Setor t(coleta, licenca);
    sink.answerYes();
    ASSERT_TRUE(t.GerarPlanilha()) << sink.texts().join('/').toStdString();
    const QString pasta = QDir(home.path()).filePath(QStringLiteral("Planilhas/Coleta"));
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("Coleta.xlsx"));
    EXPECT_EQ(sink.texts(), QStringList{"Deseja gerar uma Planilha Excel destes Dados?"});
    EXPECT_EQ(aberto, arquivo);
    QFile escrito(arquivo);
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    // The bytes are kept so that the refused attempt can be shown to have left the file untouched.
    const QByteArray antes = escrito.readAll();
    escrito.close();
    // An xlsx file is a zip archive, and those begin with PK.
    EXPECT_TRUE(antes.startsWith("PK"));

    // the spreadsheet program has it open
    QFile trava(QDir(pasta).filePath(QStringLiteral(".~lock.Coleta.xlsx#")));
    // An empty lock file beside the spreadsheet is enough; its name, not its content, marks the
    // file as open.
    ASSERT_TRUE(trava.open(QIODevice::WriteOnly));
    trava.close();
    sink.clear();
    aberto.clear();
    sink.answerYes();
    // Another filter selects other orders, so a spreadsheet written by mistake would differ from
    // the first one.
    t.RadioButton_Todas->click();
    EXPECT_FALSE(t.GerarPlanilha());
    // The question comes first and the refusal second. The assertion also protects the at(1)
    // below.
    ASSERT_EQ(sink.texts().size(), 2);
    EXPECT_EQ(sink.texts().at(1), QStringLiteral("A Planilha ") + QDir::toNativeSeparators(QDir(pasta).filePath("Coleta"))
                                      + QString::fromUtf8(".xlsx pode esta aberta!\rVocê precisa primeiro fechar a Planilha para Salvar."));
    EXPECT_TRUE(aberto.isEmpty());
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    EXPECT_EQ(escrito.readAll(), antes);

    // no answer Yes: nothing is written
    QFile::remove(trava.fileName());
    QFile::remove(arquivo);
    sink.clear();
    sink.answerNo();
    EXPECT_FALSE(t.GerarPlanilha());
    EXPECT_FALSE(QFile::exists(arquivo));
}

TEST_F(RelatorioTela, clientReportAsksForTheBranchPrintsAfterTheSetUpAndNeverACancelledOrder)
{
    TForm_ColetaRelatorio03 t(coleta, licenca);
    EXPECT_EQ(t.DateEdit_DataInicial->date(), QDate::currentDate());
    // Checks the look-up's arguments from inside the call and returns the client the rest of the
    // test works with.
    t.consultaCliente = [](const QString &tipo, const QString &texto, const QString &titulo) {
        EXPECT_EQ(tipo, "FANTASIA");
        EXPECT_TRUE(texto.isEmpty());
        EXPECT_EQ(titulo, "Consultar Cliente");
        return QStringLiteral("61.234.567/0001-17");
    };
    t.BitBtn_ClienteClick();
    EXPECT_EQ(t.Label_Cliente->text(), "METALURGICA PAULISTA LTDA");
    // A client has been chosen but no branch yet, so the report stops at the first thing it lacks.
    EXPECT_FALSE(t.Imprimir());
    EXPECT_EQ(sink.texts(), QStringList{"Informe a Filial"});
    sink.clear();
    // level 9 is not level 3: the session's branch only
    ASSERT_EQ(t.DBLookupComboBox_Filial->count(), 1);
    t.DBLookupComboBox_Filial->setCurrentIndex(0);
    // January 2020 has no orders for this client, so the search is made and finds nothing to
    // print.
    t.DateEdit_DataInicial->setDate(QDate(2020, 1, 1));
    t.DateEdit_DataFinal->setDate(QDate(2020, 1, 31));
    EXPECT_FALSE(t.Imprimir());
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não há coletas deste cliente filial neste período")});
    sink.clear();

    t.DateEdit_DataInicial->setDate(QDate::currentDate().addDays(-30));
    t.DateEdit_DataFinal->setDate(QDate::currentDate());
    // The same period is tried twice, first with the set-up cancelled and then accepted, so the
    // set-up is the reason nothing is printed the first time.
    aceitaConfiguracao = false;
    EXPECT_FALSE(t.Imprimir());
    EXPECT_FALSE(impresso.has_value()) << "cancelling the set-up prints nothing";
    aceitaConfiguracao = true;
    // The client now counts as the recipient of the orders, not as the sender.
    t.RadioButton_Destinatario->setChecked(true);
    ASSERT_TRUE(t.Imprimir()) << sink.texts().join('/').toStdString();
    const QStringList p = pagina(0);
    EXPECT_TRUE(p.value(3).contains("CLIENTE 61.234.567/0001-17 - METALURGICA PAULISTA LTDA")) << p.value(3).toStdString();
    // three demo orders name it as recipient; the fourth is cancelled
    EXPECT_EQ(p.value(12).mid(1, 3), "---");
    EXPECT_TRUE(p.value(13).contains("Quantidade de Coleta(s) 3")) << p.value(13).toStdString();
}

} // namespace
