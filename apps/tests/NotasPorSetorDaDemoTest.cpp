// The clerk's invoices per sector on a fresh demo, from the menu rows: the demo shipper's bills
// of the general series and its own over two sectors of branch 01, printed in both screens'
// bodies, written to a PDF and exported to the movement spreadsheet.
#include "appserver/db/Database.h"
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "loads/reports/RelatorioPorSetor.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/ui/MessageSink.h"
#include "shell/PainelDePesquisa.h"
#include "tests/support/PlanilhaLida.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextoDoPdf.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QListWidget>
#include <QMdiArea>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// Opens a demo session on a server fixture, drives the sector report through two menu rows and
// checks what comes out. A hook set in SetUp catches each printed document in `impresso`, and the
// test reads that as a text grid, writes it to a PDF and compares its row count with the exported
// sheet. `abre` leaves a screen ready to print, with client and series chosen, so it has to run
// before Imprimir. Each print overwrites `impresso`, so the grid of the first screen is taken
// before the second one prints.
class NotasPorSetorDaDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        f = std::make_unique<test::ServerFixture>();
        test::abreSessaoDoDemo(*f, QDateTime(QDate::currentDate(), QTime(9, 30)));
        ASSERT_TRUE(shell::CarregaSessao(QStringLiteral("MASTER"), QStringLiteral("01"), f->broker(), shell::Config()))
            << mensagens.texts().join(u'\n').toStdString();
        // The call hands back the hook that was installed before, kept in `saida` for TearDown to
        // put back. The lambda holds `this`, so it must not stay installed after the fixture is
        // gone.
        saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            impresso = d;
            return true;
        });
        print::setTextSetupHook([](print::TextSettings &) { return true; });
    }
    // The hooks outlive a single test, so they are put back first. The area and its windows then
    // go before the server fixture, and the shared configuration returns to its defaults so that
    // the next test starts clean.
    void TearDown() override
    {
        print::setTextOutputHook(saida);
        print::setTextSetupHook({});
        area.reset();
        f.reset();
        shell::Config() = shell::TConfig{};
    }
    // The screen of `form` from its menu row, the demo shipper added and its series ticked.
    loads::reports::TForm_RelatorioPorSetor *abre(const char *form)
    {
        // The cast gives null when the row opens nothing or a screen of another class, so callers
        // check the result before using it. Both rows must yield this class or one derived from
        // it.
        auto *tela = qobject_cast<loads::reports::TForm_RelatorioPorSetor *>(test::abrePeloMenu(*despacho, *f, form));
        if (!tela)
            return nullptr;
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        tela->painel()->inicio->setDate(QDate::currentDate().addDays(-7));
        // The lookup must be replaced before the client button is clicked, so that the click gets
        // this fixed number.
        tela->consultaCliente = [] { return QStringLiteral("61.234.567/0001-17"); };
        tela->Button_ClienteClick();
        tela->Button_AdicionarClick();
        for (int i = 0; i < tela->CheckListBox_Series->count(); ++i)
            tela->CheckListBox_Series->item(i)->setCheckState(Qt::Checked);
        return tela;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    test::TemporaryHome home;
    std::unique_ptr<test::ServerFixture> f;
    ui::RecordingMessageSink mensagens;
    std::unique_ptr<QMdiArea> area = std::make_unique<QMdiArea>();
    // Must stay below `area`, whose pointer the initializer takes. The rectangle is read from the
    // viewport at each call, so a later resize counts.
    std::unique_ptr<shell::Despacho> despacho =
        std::make_unique<shell::Despacho>(area.get(), [this] { return area->viewport()->rect(); }, shell::Config());
    print::TextDocument impresso;
    print::TextOutputHook saida;
};

// The printed rows: the lines with numbers that are no total.
qsizetype linhasDeNotas(const QStringList &grade)
{
    // Matches a line that ends in a decimal comma and two digits: "1.234,56" counts, a line ending
    // in "2" does not.
    const QRegularExpression numeros(QStringLiteral("\\d,\\d{2}$"));
    return std::count_if(grade.begin(), grade.end(),
                         [&](const QString &l) { return l.contains(numeros) && !l.contains(QLatin1String("TOTAL")); });
}

} // namespace

TEST_F(NotasPorSetorDaDemo, oAtendenteImprimeAsNotasPorSetorEExportaOMovimento)
{
    area->resize(1366, 760);
    area->show();
    auto *tela = abre("Form_RelatorioPorSetor");
    ASSERT_NE(tela, nullptr) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(tela->windowTitle(), QString::fromUtf8("Relatório de Notas Fiscais por Setor"));
    ASSERT_EQ(tela->CheckListBox_Series->count(), 2) << "the general series and the shipper's own";
    tela->Imprimir();
    const QStringList grade = print::documentGrid(impresso);
    ASSERT_FALSE(grade.isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    const QString texto = grade.join(u'\n');
    EXPECT_TRUE(texto.contains(QStringLiteral("METALURGICA PAULISTA LTDA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("007801    BOM RETIRO                ROTA CENTRO         2")));
    EXPECT_TRUE(texto.contains(QStringLiteral("007802    BRAS                      NAO DEFINIDO        1")));
    EXPECT_TRUE(texto.contains(QStringLiteral("TOTAL FILIAL 01")));
    const QString pdf = QDir(home.path()).filePath(QStringLiteral("notas-por-setor.pdf"));
    ASSERT_TRUE(print::writeTextPdf(impresso, pdf));
    EXPECT_TRUE(test::textoDoPdf(pdf).contains(QStringLiteral("RELATORIO DE NOTAS FISCAIS POR SETOR")));

    tela->Button_GerarExcelClick();
    EXPECT_TRUE(mensagens.texts().contains(QString::fromUtf8("Exportação Realizada com Sucesso!")));
    const test::PlanilhaLida p =
        test::lePlanilha(QDir(os::installFolder()).filePath(loads::reports::arquivoDoMovimento(QDate::currentDate())));
    // a line per row printed, the sector's name and group in their columns
    ASSERT_EQ(p.linhas.size(), 1 + linhasDeNotas(grade)) << texto.toStdString();
    // `value` gives an empty string for a column a short row lacks, so such rows are passed over
    // without an index error.
    const auto bomRetiro = std::find_if(p.linhas.begin(), p.linhas.end(), [](const QStringList &l) { return l.value(1) == QLatin1String("BOM RETIRO"); });
    ASSERT_NE(bomRetiro, p.linhas.end());
    // The sheet carries the group's full name, where the printed row shows only "ROTA CENTRO".
    EXPECT_EQ(bomRetiro->value(3), QStringLiteral("ROTA CENTRO DEMONSTRACAO"));
    EXPECT_EQ(bomRetiro->value(4), QStringLiteral("2"));

    auto *novo = abre("Form_RelatorioPorSetorNovo");
    ASSERT_NE(novo, nullptr);
    novo->Imprimir();
    // by branch alone: a line per destination branch, no level total
    const QStringList porFilial = print::documentGrid(impresso);
    EXPECT_EQ(porFilial.filter(QRegularExpression(QStringLiteral("^(SPO|CPS) +\\d+ "))).size(), 2) << porFilial.join(u'\n').toStdString();
    // Holds only when exactly one line contains TOTAL and it is the TOTAL GERAL one. With no total
    // at all, the left side is an empty list and the right side a list of one empty string, so the
    // check fails.
    EXPECT_EQ(porFilial.filter(QStringLiteral("TOTAL")), QStringList{porFilial.filter(QStringLiteral("TOTAL GERAL")).value(0)});
}
