// The manifest printing screen against the in-process server on the demo database with seeded
// trips: the destination list by the user's rights, the searches and their messages, the whole
// final day of a period, and the marking: only a print from the preview marks a manifest that
// waited, on screen and in the table; a direct print, a closed preview or a failed print never
// do, and a manifest already printed is not sent to the server again.
#include "manifests/ManifestoDeViagemImpressaoMaisNovo.h"
#include "manifests/printouts/ImpressaoViagem.h"
#include "manifests/printouts/ImprimeManifesto.h"
#include "manifests/tests/ViagensSemeadas.h"
#include "manifests/tests/SessaoDasTelas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;
using manifests::TForm_ManifestoDeViagemImpressaoMaisNovo;

namespace {

// Runs the screen on seeded trips with the page preview and print replaced by counters, so no
// printer or window is needed. A test sets the filters, searches, places the cursor on a manifest
// and calls a print action. It then compares three views of the outcome: the counters, the row in
// the screen's dataset and the Situacao read straight from the table. The print actions work on
// the dataset's current row, so the cursor is state shared by the helpers and the screen. The
// hooks outlive a single test and are put back at teardown.
class ImpressaoDeManifestos : public manifests::test::SessaoDasTelas {
protected:
    void SetUp() override
    {
        abreSessao(QDateTime(QDate(2026, 6, 15), QTime(9, 30)));
        shell::TConfig &cfg = shell::Config();
        // Set before the screen is built because its constructor takes the freight checkbox's
        // default from this name; the report code follows it too.
        cfg.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        cfg.RazaoSocial = QStringLiteral("TRANSPORTES DEMO LTDA");
        manifests::test::semeiaViagens(*c);
        // The setters return the hook that was in place, kept for TearDown. The new ones capture
        // this fixture, so they must not stay installed after it is gone.
        anteriorPrevia = print::setPagePreviewHook([this](const print::PageDocument &) { ++previas; });
        anteriorImpressao = print::setPagePrintHook([this](const print::PageDocument &, const QString &) {
            ++impressos;
            return true;
        });
        tela = new TForm_ManifestoDeViagemImpressaoMaisNovo;
    }
    void TearDown() override
    {
        // The screen is deleted while the counting hooks are still in place, and the shared
        // printing form is released before the session closes.
        delete tela;
        print::setPagePreviewHook(anteriorPrevia);
        print::setPagePrintHook(anteriorImpressao);
        // Just one test installs a choice hook, and with no earlier value kept it is simply
        // cleared.
        print::setPagePreviewChoiceHook(nullptr);
        manifests::printouts::LiberaForm_ImpressaoViagem();
        fechaSessao();
    }
    // Goes to the table through the server connection and not through the screen's dataset, so a
    // mark made in one place and missed in the other shows up.
    QString situacaoNoBanco(const char *manifesto)
    {
        return c->scalar(QStringLiteral("SELECT Situacao FROM ViagemManifesto WHERE Manifesto=:M"),
                         {data::Param{QStringLiteral("M"), QLatin1String(manifesto)}})
            .toString()
            .trimmed();
    }
    // Reads the current row, so the result depends on the last search, escolhe or listados.
    QString naTela(const char *campo) { return tela->ClientDataSet_Manifesto->fieldByName(QLatin1String(campo))->asString().trimmed(); }
    QStringList itens(QComboBox *cb)
    {
        QStringList l;
        for (int i = 0; i < cb->count(); ++i)
            l << cb->itemText(i);
        return l;
    }
    // Needed before a period search: the screen opens on the real current date, while the seeded
    // trips belong to June 2026.
    void periodo(QDate inicio, QDate fim)
    {
        tela->DateEdit_Inicial->setDate(inicio);
        tela->DateEdit_Final->setDate(fim);
    }
    // Returns a set, so neither row order nor a repeated manifest is noticed. It ends on the first
    // row, which drops any earlier selection.
    QSet<QString> listados()
    {
        QSet<QString> s;
        ClientDataSet *m = tela->ClientDataSet_Manifesto;
        for (m->first(); !m->eof(); m->next())
            s.insert(naTela("Manifesto"));
        m->first();
        return s;
    }
    // Leaves the cursor on the manifest found, ready for a print action. A failed assertion leaves
    // this helper alone, and the test continues on whatever row is current.
    void escolhe(const char *manifesto)
    {
        ASSERT_TRUE(tela->ClientDataSet_Manifesto->locate(QStringLiteral("Manifesto"), QLatin1String(manifesto))) << manifesto;
    }

    print::PagePreviewHook anteriorPrevia;
    print::PagePrintHook anteriorImpressao;
    // A print made from the preview raises both counters, a direct print raises impressos alone.
    int previas = 0, impressos = 0;
    TForm_ManifestoDeViagemImpressaoMaisNovo *tela = nullptr;
};

TEST_F(ImpressaoDeManifestos, anOrdinaryUserGetsOnlyHisBranchAsDestinationOfAnotherOrigin)
{
    EXPECT_EQ(tela->windowTitle(), "Impressao de Manifesto de Viagem");
    const QStringList filiais{QStringLiteral("01-SPO"), QStringLiteral("02-CPS")};
    EXPECT_EQ(itens(tela->ComboBox_Origem), QStringList{QStringLiteral("TODAS AS ORIGENS")} + filiais);
    EXPECT_EQ(itens(tela->ComboBox_Destino), QStringList{QStringLiteral("TODOS OS DESTINOS")} + filiais);
    EXPECT_EQ(tela->ComboBox_Destino->currentIndex(), 0);
    EXPECT_EQ(tela->DateEdit_Inicial->date(), QDate::currentDate());

    // The rights change after the screen was built, so the test also shows that they are read when
    // the origin changes and not just at construction.
    shell::Config().Login = QStringLiteral("ANA");
    shell::Config().Nivel = QStringLiteral("2");
    tela->ComboBox_Destino->setCurrentText(QStringLiteral("01-SPO"));
    tela->ComboBox_Origem->setCurrentText(QStringLiteral("02-CPS"));
    // Changing the origin empties the destination list and leaving the field fills it again. The
    // two handlers are called apart to reach the moment in between, when no destination can be
    // chosen.
    tela->OrigemChange();
    EXPECT_EQ(tela->ComboBox_Destino->count(), 0);
    // with no destination nothing is printed
    tela->Imprimir();
    tela->Visualizar();
    EXPECT_EQ(sink.texts(), (QStringList{QStringLiteral("Escolha o Destino do Manifesto"), QStringLiteral("Escolha o Destino do Manifesto")}));
    // Both counters can only grow, so a sum of zero means that neither a preview nor a print took
    // place.
    EXPECT_EQ(previas + impressos, 0);
    tela->OrigemExit();
    EXPECT_EQ(itens(tela->ComboBox_Destino), QStringList{QStringLiteral("01-SPO")});
    // his own branch as origin: every destination, the one chosen before chosen again
    tela->ComboBox_Origem->setCurrentText(QStringLiteral("01-SPO"));
    tela->OrigemExit();
    EXPECT_EQ(itens(tela->ComboBox_Destino), QStringList{QStringLiteral("TODOS OS DESTINOS")} + filiais);
    EXPECT_EQ(tela->ComboBox_Destino->currentText(), "01-SPO");
    // level 3 sees every destination from any origin
    shell::Config().Nivel = QStringLiteral("3");
    tela->ComboBox_Origem->setCurrentText(QStringLiteral("02-CPS"));
    tela->OrigemExit();
    EXPECT_EQ(itens(tela->ComboBox_Destino), QStringList{QStringLiteral("TODOS OS DESTINOS")} + filiais);
}

TEST_F(ImpressaoDeManifestos, searchesByBranchesAndPeriodTakeTheWholeFinalDay)
{
    // Each row gives the filters and the exact set expected. Manifest 00000032 appears from 10
    // June but not from 14 June, so it tests the start of the period, as 00000041 tests its end: a
    // limit at midnight of 15 June would lose a trip issued at 18:45.
    struct Caso {
        const char *origem, *destino;
        QDate inicio, fim;
        QSet<QString> manifestos;
    };
    const QDate d10(2026, 6, 10), d14(2026, 6, 14), d15(2026, 6, 15);
    const Caso casos[] = {
        // 00000041's trip was issued at 18:45 on the final day
        {"TODAS AS ORIGENS", "TODOS OS DESTINOS", d15, d15, {"00000041", "00000031"}},
        {"TODAS AS ORIGENS", "TODOS OS DESTINOS", d10, d15, {"00000041", "00000042", "00000031", "00000032"}},
        {"01-SPO", "TODOS OS DESTINOS", d10, d15, {"00000041", "00000042"}},
        {"TODAS AS ORIGENS", "01-SPO", d10, d15, {"00000031", "00000032"}},
        {"02-CPS", "01-SPO", d14, d15, {"00000031"}},
        {"01-SPO", "02-CPS", d14, d14, {"00000042"}},
    };
    for (const Caso &k : casos) {
        tela->ComboBox_Origem->setCurrentText(QLatin1String(k.origem));
        // Leaving the origin rebuilds the destination list, so the destination is chosen after it.
        tela->OrigemExit();
        tela->ComboBox_Destino->setCurrentText(QLatin1String(k.destino));
        periodo(k.inicio, k.fim);
        tela->Pesquisar();
        EXPECT_EQ(listados(), k.manifestos) << k.origem << " " << k.destino << " " << k.fim.toString().toStdString();
    }
    EXPECT_TRUE(sink.texts().isEmpty());
    // The three fields below are read from the row this call selects.
    ASSERT_TRUE(tela->ClientDataSet_Manifesto->locate(QStringLiteral("Manifesto"), QStringLiteral("00000042")));
    EXPECT_EQ(naTela("SiglaOrigem"), "SPO");
    EXPECT_EQ(naTela("SiglaDestino"), "CPS");
    EXPECT_EQ(naTela("Placa"), "VGM-1001");
    // A period after every seeded trip leaves the list empty. The search gives one message and the
    // preview of nothing another, with the sink cleared between them because its texts accumulate.
    periodo(QDate(2026, 6, 16), QDate(2026, 6, 30));
    tela->Pesquisar();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Manifesto não Encontrado para Re-Impressão")});
    sink.clear();
    tela->Visualizar();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não há Manifesto para ser Impresso")});
}

TEST_F(ImpressaoDeManifestos, searchByTripOfTheSessionsBranch)
{
    EXPECT_FALSE(tela->Edit_Viagem->isEnabled());
    // The checkbox switches between the two ways of searching: the trip field and its button
    // become available while the branch and period controls are locked, and clearing it reverses
    // this.
    tela->CheckBox_Viagem->setChecked(true);
    EXPECT_TRUE(tela->Edit_Viagem->isEnabled());
    EXPECT_TRUE(tela->BitBtn_PesquisarViagem->isEnabled());
    for (QWidget *w : {static_cast<QWidget *>(tela->ComboBox_Origem), static_cast<QWidget *>(tela->ComboBox_Destino),
                       static_cast<QWidget *>(tela->DateEdit_Inicial), static_cast<QWidget *>(tela->BitBtn_Pesquisar)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    tela->Edit_Viagem->setText(QStringLiteral("1A"));
    tela->ViagemExit();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Utilize apenas números para este item...")});
    sink.clear();
    // Leaving the field pads the number with zeros to eight digits, so "11" becomes "00000011",
    // the form in which the trip is stored.
    tela->Edit_Viagem->setText(QStringLiteral("11"));
    tela->ViagemExit();
    EXPECT_EQ(tela->Edit_Viagem->text(), "00000011");
    tela->PesquisarViagem();
    EXPECT_EQ(listados(), QSet<QString>{QStringLiteral("00000041")});
    // another branch's trip is not found from this branch
    tela->Edit_Viagem->setText(QStringLiteral("00000021"));
    // Trip 00000021 exists, but under branch 02, while the session is in branch 01.
    tela->PesquisarViagem();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Manifesto não Encontrado se você esta logado na Filial correta...")});
    tela->CheckBox_Viagem->setChecked(false);
    EXPECT_TRUE(tela->BitBtn_Pesquisar->isEnabled());
    EXPECT_FALSE(tela->Edit_Viagem->isEnabled());
}

TEST_F(ImpressaoDeManifestos, onlyAPrintFromThePreviewMarksAWaitingManifest)
{
    periodo(QDate(2026, 6, 10), QDate(2026, 6, 15));
    tela->Pesquisar();
    escolhe("00000041");
    // "Imprimir" prints and leaves the situation
    tela->Imprimir();
    EXPECT_EQ(impressos, 1);
    EXPECT_EQ(previas, 0);
    EXPECT_EQ(situacaoNoBanco("00000041"), "AGUARDANDO IMPRESSAO");
    EXPECT_EQ(naTela("Situacao"), "AGUARDANDO IMPRESSAO");
    // a preview closed without printing marks nothing
    print::setPagePreviewChoiceHook([](const print::PageDocument &) { return false; });
    tela->Visualizar();
    EXPECT_EQ(previas, 1);
    EXPECT_EQ(impressos, 1);
    EXPECT_EQ(situacaoNoBanco("00000041"), "AGUARDANDO IMPRESSAO");
    EXPECT_EQ(naTela("Situacao"), "AGUARDANDO IMPRESSAO");
    // printed from the preview (here by a double click on the row): marked in the table and on screen
    print::setPagePreviewChoiceHook([](const print::PageDocument &) { return true; });
    // recNo counts from 1 and model rows from 0, so record 1 is row 0. The signal takes the same
    // path as a user's double click.
    emit tela->DBGrid_Manifesto->doubleClicked(tela->DBGrid_Manifesto->model()->index(tela->ClientDataSet_Manifesto->recNo() - 1, 0));
    EXPECT_EQ(previas, 2);
    EXPECT_EQ(impressos, 2);
    EXPECT_EQ(situacaoNoBanco("00000041"), "DOCUMENTO IMPRESSO");
    EXPECT_EQ(naTela("Manifesto"), "00000041");
    EXPECT_EQ(naTela("Situacao"), "DOCUMENTO IMPRESSO");
    // The new situation shown on screen is not left as a pending edit in the dataset.
    EXPECT_EQ(tela->ClientDataSet_Manifesto->changeCount(), 0);
    // printed on screen now: previewed and printed again with no server call (the table's
    // situation, put back behind the screen's back, stays)
    c->exec(QStringLiteral("UPDATE ViagemManifesto SET Situacao='AGUARDANDO IMPRESSAO' WHERE Manifesto='00000041'"));
    tela->Visualizar();
    EXPECT_EQ(impressos, 3);
    EXPECT_EQ(situacaoNoBanco("00000041"), "AGUARDANDO IMPRESSAO");
    // a manifest listed as printed stays so
    escolhe("00000042");
    // The choice hook still answers true here, so this is a complete print from the preview.
    tela->Visualizar();
    EXPECT_EQ(situacaoNoBanco("00000042"), "DOCUMENTO IMPRESSO");
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();

    if (!qEnvironmentVariableIsEmpty("CV_SHOTS")) {
        tela->resize(1000, 520);
        tela->show();
        QApplication::processEvents();
        tela->grab().save(QDir(qEnvironmentVariable("CV_SHOTS")).filePath(QStringLiteral("ManifestoDeViagemImpressaoMaisNovo.png")));
    }
}

TEST_F(ImpressaoDeManifestos, reportByInstallationAndAFailedPrintMarksNothing)
{
    // Fields follow the parameter order of imprimeManifesto, because the recorder and the expected
    // values both fill them by position. The defaulted comparison lets whole lists of calls be
    // checked at once.
    struct Chamada {
        QString filial, viagem, serie, manifesto;
        bool visualizar;
        QString codigo, contrato;
        bool frete;
        int copias, copiasDoContrato;
        bool operator==(const Chamada &) const = default;
    };
    QList<Chamada> chamadas;
    QString falha;
    // Takes the place of the real printing, so the page hooks are not reached in this test. The
    // call is recorded before any failure is thrown. It captures locals of the test, so it must
    // not be called once the test body has ended.
    tela->imprimeManifesto = [&](const QString &fl, const QString &v, const QString &s, const QString &m, bool vis, const QString &cod,
                                 const QString &con, bool fr, int cop, int copc) {
        chamadas.append({fl, v, s, m, vis, cod, con, fr, cop, copc});
        if (!falha.isEmpty())
            throw std::runtime_error(falha.toStdString());
        return true;
    };
    struct Caso {
        const char *instalacao, *relatorio;
        bool frete;
    };
    const Caso casos[] = {{"DEMONSTRACAO", "9999", false}, {"ZNQ", "9998", false}, {"DOVELMARINO", "9997", true}};
    for (const Caso &k : casos) {
        shell::Config().NomeFantasia = QLatin1String(k.instalacao);
        // A second screen is built just to read the checkbox's default, which is decided at
        // construction; the fixture's screen was built under the first name and has its box set by
        // hand below. The report code, in contrast, follows the name in force when printing.
        auto *t = new TForm_ManifestoDeViagemImpressaoMaisNovo;
        EXPECT_EQ(t->CheckBox_ValorDoFrete->isChecked(), k.frete) << k.instalacao;
        delete t;
        chamadas.clear();
        periodo(QDate(2026, 6, 15), QDate(2026, 6, 15));
        tela->Pesquisar();
        escolhe("00000031");
        tela->CheckBox_ValorDoFrete->setChecked(k.frete);
        tela->BitBtn_Imprimir->click();
        tela->BitBtn_Visualizar->click();
        const QString r = QLatin1String(k.relatorio);
        // One direct print and one preview, in the order of the clicks, differ only in the fifth
        // value.
        EXPECT_EQ(chamadas, (QList<Chamada>{{"02", "00000021", "PAR", "00000031", false, r, "9999", k.frete, 1, 0},
                                            {"02", "00000021", "PAR", "00000031", true, r, "9999", k.frete, 1, 0}}))
            << k.instalacao;
        // The preview just reported success, so the manifest is put back to waiting for the next
        // round and for the failure check after the loop.
        c->exec(QStringLiteral("UPDATE ViagemManifesto SET Situacao='AGUARDANDO IMPRESSAO' WHERE Manifesto='00000031'"));
    }
    // an error while printing is shown with its text and marks nothing
    falha = QStringLiteral("impressora desligada");
    // Reloads the row from the table, so that the screen too shows the manifest as waiting before
    // the failing print.
    tela->Pesquisar();
    escolhe("00000031");
    tela->Visualizar();
    // The text of the exception follows the fixed sentence after a carriage return. The error
    // stops at the screen, and the manifest stays as it was in the table and in the list.
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não foi possível imprimir esse Manifesto\rimpressora desligada")});
    EXPECT_EQ(situacaoNoBanco("00000031"), "AGUARDANDO IMPRESSAO");
    EXPECT_EQ(naTela("Situacao"), "AGUARDANDO IMPRESSAO");
}

} // namespace
