// Listing of the client freight tables for analysis: the validity typed, the filters and the
// detailed and synthetic reports.
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "freight/telas/ListagemTabela.h"
#include "tests/support/TextoDoPdf.h"
#include "platform/data/DataPacket.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "tests/support/ServerFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using cv::test::textoDoPdf;

using namespace cv;
using namespace cv::freight;

namespace {

// Checks the listing of client tables from its query up to its screen. A filter is turned into SQL
// with parameters, run through a remote broker into a packet, and the packet feeds the report,
// whose PDF is read back as text. The filter tests compare row counts against an unfiltered
// listing, so they depend on the two receivables inserted before each test. The screen test drives
// the same path through the buttons and catches the result with the preview hook.
const QString kDemo = QStringLiteral("61.234.567/0001-17");

// Three different outcomes: digits are trimmed and padded to three places, an empty text is
// accepted as it is, and anything else gives nullopt, so a caller must not confuse empty with
// refused.
TEST(ListagemTabela, validityTypedIsPaddedOrRefused)
{
    EXPECT_EQ(VigenciaDaListagem("7"), std::optional<QString>("007"));
    EXPECT_EQ(VigenciaDaListagem(" 12 "), std::optional<QString>("012"));
    EXPECT_EQ(VigenciaDaListagem(""), std::optional<QString>(""));
    EXPECT_EQ(VigenciaDaListagem("A1"), std::nullopt);
}

class Listagem : public ::testing::Test {
protected:
    void SetUp() override
    {
        // receivables belong to billing; the listing only reads them (the demo's own invoice first
        // out of the way)
        for (const char *t : {"CONTARECEBERCONHECIMENTO", "CONTARECEBERDUPLICATACC", "CONTARECEBERDUPLICATA", "ContaReceberHistorico",
                              "CONTARECEBER"})
            db->exec(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // The client whose tables are listed gets an open invoice in May; another client gets a
        // cancelled one. The period and invoicing filters are judged by the first.
        db->exec("INSERT INTO ContaReceber (Empresa, Fatura, SerieDaFatura, Cnpj, SituacaoDaFatura, Emissao) VALUES "
                 "('01', '00000001', 'F01', '" + kDemo + "', 'ABERTO', '2026-05-10 10:00:00.000'), "
                 "('01', '00000002', 'F01', '45.789.123/0001-91', 'CANCELADO', '2026-05-11 10:00:00.000')");
    }
    // Runs the query as the server receives it, so the tests cover the SQL and its parameters and
    // not just the text built.
    data::DataPacket linhas(const FiltroDaListagem &f)
    {
        const ListagemMontada m = MontaListagemParaAnalise(f);
        return fx.broker(remote::identity::Licenca).open(data::OpenRequest{QStringLiteral("DataSetProvider_Geral"), m.sql, m.params, -1}).packet;
    }
    // The whole of May 2026, with the invoicing filter left on by default; tests that don't want
    // it switch it off.
    static FiltroDaListagem maio()
    {
        FiltroDaListagem f;
        f.inicio = QDate(2026, 5, 1);
        f.fim = QDate(2026, 5, 31);
        return f;
    }
    test::ServerFixture fx;
    db::ConnectionHandle db = fx.connection();
};

TEST_F(Listagem, onlyClientTablesByValidityAndInvoicing)
{
    FiltroDaListagem f = maio();
    f.filtrarFaturas = false;
    // The baseline without the invoicing filter, to which the later counts are compared.
    const data::DataPacket todas = linhas(f);
    ASSERT_GE(todas.rows.size(), 9);
    for (const auto &r : todas.rows)
        EXPECT_EQ(r.value(0).toString().trimmed(), kDemo) << "a general table is never listed";
    f.vigencia = "002";
    EXPECT_EQ(linhas(f).rows.size(), 0);
    // Starts again from a fresh filter, since the validity set above would otherwise keep the
    // result empty.
    f = maio();
    EXPECT_EQ(linhas(f).rows.size(), todas.rows.size()) << "the client has a receivable in May";
    // Turns the question round: tables of clients with no invoice in the period. This client has
    // one in May, so nothing is left.
    f.semFaturas = true;
    EXPECT_EQ(linhas(f).rows.size(), 0);
    f = maio();
    // A single day without invoices. The plain filter now finds nothing, and the reversed one
    // below finds the full list again.
    f.inicio = f.fim = QDate(2026, 6, 1);
    EXPECT_EQ(linhas(f).rows.size(), 0);
    f.semFaturas = true;
    EXPECT_EQ(linhas(f).rows.size(), todas.rows.size());
    f = maio();
    f.vendedor = "999";
    EXPECT_EQ(linhas(f).rows.size(), 0);
}

TEST_F(Listagem, screenListsTheBranchesAndTheSellersOfTheBranchChosen)
{
    // the sellers are the test's own, not the demo's
    db->exec("DELETE FROM VENDEDOR");
    // One seller for each branch, and spaces around one name to prove the trimming.
    db->exec("INSERT INTO VENDEDOR (Vendedor, Filial, Nome) VALUES ('007', '02', ' CARLOS '), ('008', '01', 'ANA')");
    TForm_ListagemTabela t(&fx.broker(remote::identity::Licenca));
    // The screen lives on the stack, so closing it must not delete it.
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    QStringList filiais;
    for (int i = 0; i < t.ComboBox_Filial->count(); ++i)
        filiais << t.ComboBox_Filial->itemText(i);
    EXPECT_EQ(filiais, (QStringList{"TODOS", "01-SPO", "02-CPS"}));
    EXPECT_FALSE(t.ComboBox_Vendedor->isEnabled());
    // Index 2 is branch 02-CPS, after the entry for all branches.
    t.ComboBox_Filial->setCurrentIndex(2);
    EXPECT_TRUE(t.ComboBox_Vendedor->isEnabled());
    // One fixed entry plus the single seller of that branch; 008 belongs to branch 01 and stays
    // out.
    ASSERT_EQ(t.ComboBox_Vendedor->count(), 2);
    EXPECT_EQ(t.ComboBox_Vendedor->itemText(1), "007-CARLOS") << "code and name, trimmed, of the branch's sellers only";
    t.ComboBox_Filial->setCurrentIndex(0);
    // The seller list is emptied back to its fixed entry, so sellers of a branch chosen before
    // don't linger.
    EXPECT_EQ(t.ComboBox_Vendedor->count(), 1);
    EXPECT_FALSE(t.ComboBox_Vendedor->isEnabled());
}

TEST_F(Listagem, detailedAndSyntheticReports)
{
    FiltroDaListagem f = maio();
    f.filtrarFaturas = false;
    const data::DataPacket p = linhas(f);
    QTemporaryDir dir;
    auto texto = [&](bool sintetico) {
        // Each report gets its own row source over the same packet, so the second one does not
        // depend on where the first stopped.
        print::PacketRowSource fonte(p);
        VariaveisDaListagem v{QStringLiteral("Não informado."), QStringLiteral("TODOS"), QStringLiteral("TODOS"), QStringLiteral("TODAS"), sintetico};
        const QString pdf = RelatorioDaListagem(fonte, v, QDateTime(QDate(2026, 6, 1), QTime(9, 0)))->exportPdf(dir.filePath(sintetico ? "s" : "d"));
        return textoDoPdf(pdf);
    };
    const QString detalhado = texto(false);
    EXPECT_TRUE(detalhado.contains("Listagem de Tabelas para Análise"));
    EXPECT_TRUE(detalhado.contains("Período: Não informado."));
    EXPECT_TRUE(detalhado.contains("METALURGICA PAULISTA"));
    EXPECT_TRUE(detalhado.contains("Tarifa:"));
    // The number may follow its label after one space or after a wider gap, depending on how the
    // text is extracted, so both forms are accepted. The total must equal the number of rows.
    EXPECT_TRUE(detalhado.contains(QStringLiteral("Total de Tarifas cadastradas: %1").arg(p.rows.size())) ||
                QRegularExpression(QStringLiteral("Total de Tarifas cadastradas:\\s+%1").arg(p.rows.size())).match(detalhado).hasMatch());
    const QString sintetico = texto(true);
    EXPECT_TRUE(sintetico.contains("METALURGICA PAULISTA"));
    // The colon matters: it marks the line of a single tariff, which the synthetic report leaves
    // out while keeping the client.
    EXPECT_FALSE(sintetico.contains("Tarifa:"));
    EXPECT_FALSE(sintetico.contains("Total de Tarifas"));
}

// The screen as the user works it: the validity typed and left, "Imprimir" with the filters
// on the screen into the preview, the synthetic choice, and Escape.
TEST_F(Listagem, screenPrintsThroughItsButtonsAndClosesOnEscape)
{
    ui::RecordingMessageSink sink;
    TForm_ListagemTabela t(&fx.broker(remote::identity::Licenca));
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    t.show();
    // Focus changes reach the widgets only in an active window, and the validity is checked when
    // its field loses the focus.
    QApplication::setActiveWindow(&t);
    QStringList textos;
    QTemporaryDir dir;
    // Keeps the hook that was there before, to put it back at the end. Each preview is exported
    // under its own number, so no PDF overwrites another.
    const auto antes = print::setPagePreviewHook([&](const print::PageDocument &d) {
        const QString pdf = print::exportPdf(d, dir.filePath(QString::number(textos.size())));
        textos << textoDoPdf(pdf);
        if (!qEnvironmentVariableIsEmpty("CV_SHOTS"))
            QProcess::execute("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", pdf,
                                           qEnvironmentVariable("CV_SHOTS") + "/ListagemTabela" + QString::number(textos.size())});
    });
    auto *imprimir = t.findChild<QPushButton *>("ToolButton_Imprimir");
    t.Edit_Vigencia->setFocus();
    QTest::keyClicks(t.Edit_Vigencia, "A1");
    // Leaving the field with "A1" in it triggers the message expected below.
    imprimir->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Digite apenas Número para este Campo!"));
    t.Edit_Vigencia->setText("1");
    t.DateEdit_Inicial->setDate(QDate(2026, 5, 1));
    t.DateEdit_Final->setDate(QDate(2026, 5, 31));
    // click() does not move the focus, so the padding of 1 to 001 checked next does not rely on
    // leaving the field.
    imprimir->click();
    EXPECT_EQ(t.Edit_Vigencia->text(), "001");
    ASSERT_EQ(textos.size(), 1) << sink.texts().join('|').toStdString();
    EXPECT_TRUE(textos[0].contains(QString::fromUtf8("Período: 01/05/2026 a 31/05/2026")));
    EXPECT_TRUE(textos[0].contains(QString::fromUtf8("Vigência: 001")));
    EXPECT_TRUE(textos[0].contains("Tarifa:"));
    t.CheckBox_Sintetico->click();
    // Unticking the invoicing filter disables the dates, and the report then states that no period
    // was given, although May is still in the fields.
    t.CheckBox_FiltrarFaturas->click();
    EXPECT_FALSE(t.DateEdit_Inicial->isEnabled());
    imprimir->click();
    ASSERT_EQ(textos.size(), 2);
    EXPECT_TRUE(textos[1].contains(QString::fromUtf8("Período: Não informado.")));
    EXPECT_TRUE(textos[1].contains("METALURGICA PAULISTA"));
    EXPECT_FALSE(textos[1].contains("Tarifa:"));
    // No table has this validity, so the user gets a message instead of an empty report.
    t.Edit_Vigencia->setText("9");
    imprimir->click();
    EXPECT_EQ(sink.texts().last(), QString::fromUtf8("Não há dados a serem exibidos!"));
    // The installed function refers to the local list and folder, so it is replaced before they
    // are destroyed.
    print::setPagePreviewHook(antes);
    QTest::keyClick(&t, Qt::Key_Escape);
    EXPECT_FALSE(t.isVisible()) << "Escape closes";
}

} // namespace
