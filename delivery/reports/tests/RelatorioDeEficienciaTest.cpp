// The delivery-efficiency report screens against the real server on the demo database: the
// demo shipper's bills of today as the summary page report, the listing with its summary page,
// the altered-emission twin, the branch run, the series check, the branch defaults of an
// ordinary login, and the report by branch with its selection kept between runs.
#include "delivery/reports/EficienciaPorFilial.h"
#include "delivery/reports/RelatorioDeEficiencia.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery;

namespace {

// The shipper as the client look-up takes it, punctuation included; the demo database has to hold
// it with the six bills counted below.
const QString kRemetente = QStringLiteral("52.468.913/0001-30");

// Drives the real screens while hooks stand in for the print dialogs: text reports end up in
// impressos, page reports in paginas and messages in mensagens. Which of the two lists receives a
// document is itself part of what the tests check.
class RelatorioDeEficiencia : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The bills are dated relative to today, so the server's clock is set to today's date at a
        // fixed hour.
        f.setClock(QDateTime(QDate::currentDate(), QTime(9, 15)));
        // The login decides the branch defaults: another login finds its own branch chosen and
        // locked, as the branch test shows. MASTER leaves the filters free.
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Filial = QStringLiteral("01");
        // Installing a hook returns the previous one, kept for TearDown. The answer is read from
        // confirma at each call, so a test can change it between two prints.
        setup = print::setTextSetupHook([this](print::TextSettings &) {
            ++configuracoes;
            return confirma;
        });
        saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            impressos.append(d);
            return true;
        });
        // With CV_SHOTS set to a directory, each page report is also written there as a PDF named
        // after the test and its position; the append comes first, so numbering starts at 1.
        previa = print::setPagePreviewHook([this](const print::PageDocument &d) {
            paginas.append(d);
            if (!qEnvironmentVariableIsEmpty("CV_SHOTS"))   // to look at the pages
                print::exportPdf(d, qEnvironmentVariable("CV_SHOTS") + QStringLiteral("/%1-%2.pdf")
                                        .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()))
                                        .arg(paginas.size()));
        });
    }
    void TearDown() override
    {
        // The hooks capture this fixture, so they must be put back before it is destroyed.
        print::setTextSetupHook(setup);
        print::setTextOutputHook(saida);
        print::setPagePreviewHook(previa);
        // The configuration is shared by the whole process, so the login must not carry over to
        // later tests.
        shell::Config().Login.clear();
    }
    std::unique_ptr<TForm_RelatorioDeEficienciaDeEntrega> abre(eficiencia::Variante v = eficiencia::Variante::Emissao)
    {
        auto t = std::make_unique<TForm_RelatorioDeEficienciaDeEntrega>(v, &f.broker(remote::identity::Licenca),
                                                                        &f.broker(remote::identity::Operacional));
        // The unique_ptr owns the window; if closing deleted it too, it would be destroyed twice.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        return t;
    }
    // The series is in the first eight characters of the item, padded, hence the trim. If none
    // matches nothing is ticked, and the screen then asks for a series.
    static void marca(QListWidget *l, const QString &serie)
    {
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text().left(8).trimmed() == serie)
                l->item(i)->setCheckState(Qt::Checked);
    }
    // Renders a page of the first text document as rows of characters, so tests can check columns
    // by position. A missing document or page is replaced by an empty one.
    QStringList grade(int pagina) const
    {
        return print::textGrid(impressos.value(0).pages.value(pagina), impressos.value(0).settings);
    }
    // Gives -1 when no row starts with the text; callers check for that before indexing.
    static int linhaQueComeca(const QStringList &g, const QString &s)
    {
        for (int i = 0; i < g.size(); ++i)
            if (g[i].startsWith(s))
                return i;
        return -1;
    }

    test::ServerFixture f;
    ui::RecordingMessageSink mensagens;
    print::TextSetupHook setup;
    print::TextOutputHook saida;
    print::PagePreviewHook previa;
    int configuracoes = 0;
    bool confirma = true;
    QList<print::TextDocument> impressos;
    QList<print::PageDocument> paginas;
};

TEST_F(RelatorioDeEficiencia, ResumoDoClienteEmPagina)
{
    auto t = abre();
    EXPECT_EQ(t->windowTitle(), QString::fromUtf8("Relatório de Eficiência de Entregas"));
    EXPECT_TRUE(t->CheckBox_Sintetico->isChecked());
    ASSERT_GT(t->CheckListBox_Serie->count(), 0);
    // No series is ticked yet, so the screen must refuse with a message before printing anything.
    t->Imprimir();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Favor escolher pelo menos uma serie!")});
    mensagens.clear();
    // Choosing the client reloads the series list, so the tick has to come after it.
    t->escolheCliente(kRemetente);
    EXPECT_EQ(t->DBEdit_RazaoSocial->text(), QStringLiteral("EFICIENCIA DEMONSTRACAO LTDA"));
    ASSERT_EQ(t->CheckListBox_Serie->count(), 1);   // the client's own series replace the register's
    marca(t->CheckListBox_Serie, QStringLiteral("UNI"));
    t->Imprimir();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    ASSERT_EQ(paginas.size(), 1);
    // The summary of a client goes out as a page report, not through the text printer.
    EXPECT_TRUE(impressos.isEmpty());
    const QStringList txt = paginas[0].pages.value(0).texts();
    EXPECT_TRUE(txt.contains(QStringLiteral("EFICIENCIA DEMONSTRACAO LTDA")));
    // five delivered within their two days, one pending within them
    auto comeca = [&](const QString &s) {
        // Returns the first item with the prefix, or an empty text; mid() of that is empty too, so
        // a missing line fails the comparison.
        for (const QString &x : txt)
            if (x.startsWith(s))
                return x;
        return QString();
    };
    EXPECT_EQ(comeca(QStringLiteral("Entregas efetuadas dentro do prazo")).mid(53, 6), QStringLiteral("     5"));
    // 5 of 6 bills is 83,33%.
    EXPECT_EQ(comeca(QStringLiteral("Entregas efetuadas dentro do prazo")).mid(69, 6), QStringLiteral("83,33%"));
    EXPECT_EQ(comeca(QStringLiteral("Entregas não efetuadas, ainda dentro")).mid(94), QStringLiteral("100,00%"));
    // The 5 delivered plus the 1 pending.
    EXPECT_EQ(comeca(QStringLiteral("Totais")).mid(53, 6), QStringLiteral("     6"));
    // The counts by days taken sit in columns eight characters apart: day 0 at 35, day 1 at 43.
    const QString dias = comeca(QStringLiteral("02   01"));
    EXPECT_EQ(dias.mid(35, 6), QStringLiteral("     1"));   // "0 Dia"
    EXPECT_EQ(dias.mid(43, 6), QStringLiteral("     2"));   // "01 Dia"
}

TEST_F(RelatorioDeEficiencia, ListagemEResumoNoRelatorioDeTexto)
{
    auto t = abre();
    t->escolheCliente(kRemetente);
    marca(t->CheckListBox_Serie, QStringLiteral("UNI"));
    // Unticking it switches from the page summary to the text listing, which brings the summary as
    // its last page.
    t->CheckBox_Sintetico->setChecked(false);
    t->Imprimir();
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(impressos[0].settings.columns, 165);
    ASSERT_EQ(impressos[0].pages.size(), 2);
    const QStringList g = grade(0);
    EXPECT_TRUE(g[10].startsWith(QStringLiteral("FILIAL: 01"))) << qPrintable(g[10]);
    EXPECT_EQ(g[3].trimmed(), QStringLiteral("EFICIENCIA DEMONSTRACAO LTDA"));
    EXPECT_GE(linhaQueComeca(g, QStringLiteral("TOTAL")), 0);
    const QStringList r = grade(1);
    EXPECT_NE(r[0].indexOf(QStringLiteral("RESUMO DAS ENTREGAS")), -1);
    // The summary continues the numbering of the listing instead of starting again at 1.
    EXPECT_NE(r[0].indexOf(QStringLiteral("Pagina: 2")), -1);
    // The text report writes "nao" without the accent, while the page report prints "não"; a
    // search has to use the spelling of its own report.
    EXPECT_GE(linhaQueComeca(r, QStringLiteral("Entregas nao efetuadas, ainda dentro do prazo")), 0);

    confirma = false;   // a cancelled set-up prints nothing
    t->Imprimir();
    EXPECT_EQ(impressos.size(), 1);
}

TEST_F(RelatorioDeEficiencia, EmissaoAlteradaContaSoOsDoPeriodo)
{
    TForm_RelatorioDeEficienciaDeEntregaManipulada t(&f.broker(remote::identity::Licenca), &f.broker(remote::identity::Operacional));
    // This window lives on the stack, so closing it must never delete it.
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(t.windowTitle(), QString::fromUtf8("Relatório de Eficiência de Entregas - Manipulada"));
    t.escolheCliente(kRemetente);
    marca(t.CheckListBox_Serie, QStringLiteral("UNI"));
    t.CheckBox_Sintetico->setChecked(false);
    t.Imprimir();
    ASSERT_EQ(impressos.size(), 1);
    // only the two bills whose altered emission is today: the one delivered the same day and the pending one
    const QStringList r = grade(int(impressos[0].pages.size()) - 1);
    const int totais = linhaQueComeca(r, QStringLiteral("Totais"));
    ASSERT_GE(totais, 0);
    // The count starts at column 52 here, against 53 in the page report. The same shipper has six
    // bills in the ordinary report, so 2 shows that the altered emission drives the selection.
    EXPECT_EQ(r[totais].mid(52, 6), QStringLiteral("     2"));
    const QStringList g = grade(0);
    EXPECT_NE(g[8].indexOf(QStringLiteral("CTRC/CONTROLE")), -1);
}

TEST_F(RelatorioDeEficiencia, FilialSinteticoEPadroesDoUsuario)
{
    auto t = abre();
    // By branch, the summary goes out as text even with the summary box left ticked, unlike the
    // client's.
    t->ComboBox_TipoRelatorio->setCurrentText(QStringLiteral("FILIAL"));
    marca(t->CheckListBox_Serie, QStringLiteral("UNI"));
    t->Imprimir();   // both lists on "TODAS": every branch
    ASSERT_EQ(impressos.size(), 1);
    ASSERT_EQ(impressos[0].pages.size(), 1);   // the summary alone, numbered 1
    EXPECT_NE(grade(0)[0].indexOf(QStringLiteral("Pagina: 1")), -1);

    // The new login and branch have to be in place before the second screen is built, since its
    // defaults are expected right after opening.
    shell::Config().Login = QStringLiteral("CARLOS");
    shell::Config().Filial = QStringLiteral("02");
    auto u = abre();
    EXPECT_TRUE(u->ComboBox_FilialOrigem->currentText().startsWith(QStringLiteral("02 ")));
    EXPECT_FALSE(u->ComboBox_FilialOrigem->isEnabled());
    // The lock moves with the choice: the user's branch is first fixed as origin, then as
    // destination, and the origin becomes free.
    u->ComboBox_FilialTipo->setCurrentText(QStringLiteral("OUTRAS FILIAIS"));
    EXPECT_TRUE(u->ComboBox_FilialDestino->currentText().startsWith(QStringLiteral("02 ")));
    EXPECT_FALSE(u->ComboBox_FilialDestino->isEnabled());
    EXPECT_TRUE(u->ComboBox_FilialOrigem->isEnabled());
}

TEST_F(RelatorioDeEficiencia, PorFilialReabreSoQuandoMudaFiltro)
{
    TForm_EficienciaPorFilial t(&f.broker(remote::identity::Licenca));
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    // The screen opens on the user's own branch and on the fifteen days up to today.
    EXPECT_TRUE(t.ComboBox_Filial->currentText().startsWith(QStringLiteral("01 - ")));
    EXPECT_EQ(t.DateEdit_Final->date(), QDate::currentDate());
    EXPECT_EQ(t.DateEdit_Inicial->date(), QDate::currentDate().addDays(-15));
    // A period with no demo data: the screen answers with a message and opens no preview.
    t.DateEdit_Inicial->setDate(QDate(2001, 1, 1));
    t.DateEdit_Final->setDate(QDate(2001, 1, 2));
    t.Imprimir();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Não há movimento no período informado.")});
    EXPECT_TRUE(paginas.isEmpty());
    mensagens.clear();
    // The same window runs again with new filters. Had it kept the selection of the first run, the
    // empty result of 2001 would come back.
    t.ComboBox_Filial->setCurrentIndex(0);   // "TODAS"
    t.DateEdit_Inicial->setDate(QDate::currentDate().addDays(-15));
    t.DateEdit_Final->setDate(QDate::currentDate());
    t.Imprimir();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0].pages.value(0).texts().contains(QStringLiteral("TOTAL GERAL")));
}

} // namespace
