/*
 * Checks the client screen that looks for wrong CNPJ/CPF numbers and state registrations, and the
 * two reports around it. Listar loads the clients chosen by the two combo boxes, Verificar writes
 * the failing ones to CNPJINSCRICAOERRADO and Imprimir previews a report, each step enabling the
 * button of the next. The fixture replaces the clients with four rows whose check digits are
 * known, so expected results can be written out by hand. Two tests skip the screen and give
 * packets built in memory to the report functions, to check page breaks and cell positions.
 * Printed output is caught by hooks that the tests install and put back.
 */
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "registers/Consiste.h"
#include "registers/RelatorioConsiste.h"
#include "registers/RelatorioRemDesCnpjErrado.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "shell/Validacao.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QDir>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::registers;

namespace {

// Member order matters: db is opened from f, and destruction runs in reverse, so the screen goes
// before the server fixture whose broker it was given.
class Consiste : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Whole result lists are compared below, so no other client may remain. The CNPJ digits
        // can be worked out: for 112223330001 the weighted sum is 102, 102 mod 11 is 3 and 11 - 3
        // gives 8; with that 8 added the sum is 120, 120 mod 11 is 10 and 11 - 10 gives 1. So -81
        // is right and -82 is wrong.
        db->exec("DELETE FROM CLIENTE");   // the demo clients
        // wrong CNPJ with a right registration; right CNPJ with a wrong registration; both right; inactive and wrong
        db->exec("INSERT INTO CLIENTE (Cnpj, Filial, RazaoSocial, Inscricao, Uf, Ativo, Cadastro) VALUES "
                 "('11.222.333/0001-82', '01', 'CNPJ ERRADO', '110.042.490.114', 'SP', 'SIM', '2024-05-06 00:00:00'), "
                 "('11.222.333/0001-81', '02', 'IE ERRADA', '110.042.490.115', 'SP', 'SIM', NULL), "
                 "('529.982.247-25', '01', 'TUDO CERTO', '110.042.490.114', 'SP', 'SIM', NULL), "
                 "('529.982.247-26', '02', 'INATIVO ERRADO', '110.042.490.114', 'SP', 'NAO', NULL)");
        tela = std::make_unique<TForm_Consiste>(&f.broker(remote::identity::Comercial));
    }
    QStringList gravados()
    {
        // One text per recorded row, as "cnpj cnpjWrong registrationWrong", for example
        // "11.222.333/0001-82 SIM NAO". Ordering by Cnpj makes the result independent of the order
        // in which Verificar inserts.
        QStringList r;
        for (const auto &row : db->query("SELECT Cnpj, CnpjErrado, InscricaoErrada FROM CNPJINSCRICAOERRADO ORDER BY Cnpj").rows)
            r << row.value(0).toString().trimmed() + " " + row.value(1).toString() + " " + row.value(2).toString();
        return r;
    }
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    ui::RecordingMessageSink sink;
    std::unique_ptr<TForm_Consiste> tela;
};

} // namespace

TEST_F(Consiste, registrationsOfTheFixtureAreWhatTheyClaim)
{
    // 0 means right and 1 wrong. By the SP rule the last digit of 110042490114 comes from the
    // weighted sum 125, and 125 mod 11 is 4, so the ending 115 fails on that digit alone.
    EXPECT_EQ(shell::ConsisteInscricaoEstadual("110042490114", "SP"), 0);
    EXPECT_EQ(shell::ConsisteInscricaoEstadual("110042490115", "SP"), 1);
}

TEST_F(Consiste, whatIsRecordedFollowsTheChoice)
{
    const struct { const char *tipo; const char *ativo; QStringList esperado; } casos[] = {
        {"CNPJ/CPF", "SIM", {"11.222.333/0001-82 SIM NAO"}},
        {"I.E", "SIM", {"11.222.333/0001-81 NAO SIM"}},
        {"AMBOS", "SIM", {"11.222.333/0001-81 NAO SIM", "11.222.333/0001-82 SIM NAO"}},
        {"CNPJ/CPF", "TODOS", {"11.222.333/0001-82 SIM NAO", "529.982.247-26 SIM NAO"}},
    };
    for (const auto &c : casos) {
        // A fresh screen for each case, because a listing leaves Button_Listar disabled and the
        // starting state of Button_Verificar is checked again.
        tela = std::make_unique<TForm_Consiste>(&f.broker(remote::identity::Comercial));
        tela->ComboBox_Tipo->setCurrentText(c.tipo);
        tela->ComboBox_Ativo->setCurrentText(c.ativo);
        EXPECT_FALSE(tela->Button_Verificar->isEnabled());
        tela->Listar();
        EXPECT_TRUE(tela->Button_Verificar->isEnabled());
        EXPECT_FALSE(tela->Button_Listar->isEnabled());
        // Verificar answers how many clients it recorded, which must agree with the rows read back
        // from the table.
        EXPECT_EQ(tela->Verificar(), c.esperado.size()) << c.tipo;
        EXPECT_EQ(gravados().join(" | "), c.esperado.join(" | ")) << c.tipo << " " << c.ativo;   // the previous result is gone
        EXPECT_TRUE(tela->Button_Imprimir->isEnabled());
        EXPECT_FALSE(tela->Button_Verificar->isEnabled());
    }
}

TEST_F(Consiste, emptyListAndInactivation)
{
    tela->ComboBox_Ativo->setCurrentText("NAO");
    // The one client with Ativo = 'NAO' goes, so the choice made above selects nothing and there
    // is nothing to verify.
    db->exec("DELETE FROM CLIENTE WHERE Ativo = 'NAO'");
    tela->Listar();
    EXPECT_EQ(sink.texts(), QStringList{"Não Clientes para ser Verificado - Cadastro esta Vazio!"});
    EXPECT_FALSE(tela->Button_Verificar->isEnabled());

    tela->Inativar();   // only the wrong CNPJ/CPF, whatever the registration
    // The inactive client of the fixture was deleted above, so a name found here was set by
    // Inativar. It did not need a listing first, and IE ERRADA stays active because its CNPJ is
    // right.
    EXPECT_EQ(db->scalar("SELECT group_concat(RazaoSocial) FROM CLIENTE WHERE Ativo='NAO'").toString(), "CNPJ ERRADO");
}

TEST_F(Consiste, reportListsTheChosenBranchOrAll)
{
    tela->ComboBox_Tipo->setCurrentText("AMBOS");
    tela->ComboBox_Ativo->setCurrentText("TODOS");
    tela->Button_Listar->click();
    ASSERT_TRUE(tela->Button_Verificar->isEnabled());
    EXPECT_FALSE(tela->Button_Imprimir->isEnabled());
    tela->Button_Verificar->click();
    // Both checks over active and inactive clients: -82 and -26 fail by number, -81 by
    // registration.
    ASSERT_EQ(db->scalar("SELECT COUNT(*) FROM CNPJINSCRICAOERRADO").toInt(), 3);
    ASSERT_TRUE(tela->Button_Imprimir->isEnabled());

    print::PageDocument visto;
    // The call returns the hook it replaces. That one is put back at the end, since the lambda
    // refers to the local visto.
    const auto antes = print::setPagePreviewHook([&](const print::PageDocument &d) { visto = d; });
    // NENHUMA stands for no branch filter: clients of branches 01 and 02 are both listed, and the
    // word itself goes into the heading.
    tela->ComboBox_Filial->setCurrentText("NENHUMA");
    tela->Button_Imprimir->click();
    ASSERT_EQ(visto.pages.size(), 1);
    QDir().mkpath(test::binDir() + "/shots");
    print::exportPdf(visto, test::binDir() + "/shots/RelatorioConsiste.pdf");
    auto aparados = [](const print::Page &pg) {
        QStringList r;
        for (const QString &t : pg.texts())
            r << t.trimmed();
        return r;
    };
    const QStringList textos = aparados(visto.pages.first());
    EXPECT_TRUE(textos.contains("RELATORIO DE CNPJ, CPF E I.E INCONCISTENTE - CLIENTES DA FILIAL NENHUMA"));
    for (const char *cnpj : {"11.222.333/0001-82", "11.222.333/0001-81", "529.982.247-26"})
        EXPECT_TRUE(textos.contains(cnpj)) << cnpj;
    // The Cadastro of the first client, stored as 2024-05-06, printed day first.
    EXPECT_TRUE(textos.contains("06/05/2024"));
    EXPECT_TRUE(textos.contains("Pág.:1"));

    // Emptied so that the page count below can only come from the second preview.
    visto = {};
    tela->ComboBox_Filial->setCurrentText("02");
    tela->Button_Imprimir->click();
    ASSERT_EQ(visto.pages.size(), 1);
    // The -82 client belongs to branch 01 and drops out; -81 belongs to branch 02 and stays.
    EXPECT_FALSE(aparados(visto.pages.first()).contains("11.222.333/0001-82"));
    EXPECT_TRUE(aparados(visto.pages.first()).contains("11.222.333/0001-81"));
    print::setPagePreviewHook(antes);
}

TEST_F(Consiste, reportPagesHoldSixtyTwoRowsAtTheirLines)
{
    data::DataPacket p;
    for (const char *n : {"Cnpj", "Inscricao", "RazaoSocial", "Uf", "Cadastro", "Ativo", "CnpjErrado", "InscricaoErrada"}) {
        data::FieldDef d;
        d.name = QString::fromLatin1(n);
        p.fields << d;
    }
    // One row more than a page holds: CNPJ 0 to CNPJ 61 fill the first page and CNPJ 62 opens the
    // second. The values follow the order of the field names above, and the registration and name
    // are longer than their columns so that the cuts show.
    for (int i = 0; i < 63; ++i)
        p.rows << data::Row{QStringLiteral("CNPJ %1").arg(i), QStringLiteral("123456789012345678901234"), QString(50, u'R'), "SP", QVariant(),
                            "SIM", "SIM", "NAO"};
    const print::PageDocument doc = RelatorioConsiste(p, "01", QDate(2025, 1, 2));
    ASSERT_EQ(doc.pages.size(), 2);
    EXPECT_TRUE(doc.pages[0].texts().contains("CNPJ 61"));
    EXPECT_FALSE(doc.pages[0].texts().contains("CNPJ 62"));
    EXPECT_TRUE(doc.pages[1].texts().contains("CNPJ 62"));
    EXPECT_TRUE(doc.pages[1].texts().contains("Pág.:2"));
    EXPECT_TRUE(doc.pages[0].texts().contains("12345678901234567890"));   // the registration cut to 20
    EXPECT_TRUE(doc.pages[0].texts().contains(QString(38, u'R')));
    // the first row sits on line 9, one line step under the heading on line 7
    auto y = [&](const QString &t) {
        // Top edge, in millimetres, of the first item on page one with exactly this text, or -1 if
        // there is none.
        for (const auto &it : doc.pages[0].items)
            if (it.text == t) return it.rectMm.top();
        return -1.0;
    };
    EXPECT_NEAR(y("CNPJ 0") - y("CNPJ 1"), y("CNPJ 1") - y("CNPJ 2"), 1e-6);
    EXPECT_GT(y("CNPJ 0"), y("01/01/2025") );
}

TEST_F(Consiste, senderListingMarksWrongCnpjsAndPagesAtFiftyOneRows)
{
    data::DataPacket p;
    for (const char *n : {"Cnpj", "RazaoSocial", "Contato", "Nome"}) {
        data::FieldDef d;
        d.name = QString::fromLatin1(n);
        p.fields << d;
    }
    // The padded texts show that name, contact and phone are trimmed before printing; the second
    // row has a right CNPJ and null contact fields.
    p.rows << data::Row{"11.222.333/0001-82", "  EMPRESA ERRADA  ", "(11) 5555-0000   ", "JOSE   "}
           << data::Row{"11.222.333/0001-81", "EMPRESA CERTA", QVariant(), QVariant()};
    auto celula = [](const print::TextPage &pg, int linha, int coluna) {
        for (const auto &c : pg.cells)
            if (c.line == linha && c.column == coluna) return c;
        return print::TextCell{0, 0, QStringLiteral("<none>"), 0};
    };
    CabecalhoRemDes cab{"TRANSPORTES DEMO", QDate(2025, 2, 3), true, QDate(2025, 1, 1), QDate(2025, 1, 31), false};
    print::TextJob job;
    job.open();
    // Answers the number of rows printed, not of pages: two here, 61 in the second listing.
    EXPECT_EQ(ListagemRemDes(job, p, cab), 2);
    const print::TextPage &pg = job.document().pages.first();
    EXPECT_EQ(celula(pg, 2, 60).text, "RELATÓRIO REMETENTE COM CNPJ ERRADO");
    EXPECT_EQ(celula(pg, 3, 1).text, "PERIODO APURADO DE 01/01/2025 ATÉ 31/01/2025");
    EXPECT_EQ(celula(pg, 1, 135).text, "Impresso em 03/02/2025");
    EXPECT_EQ(celula(pg, 8, 30).text, "<--- Erro");
    EXPECT_EQ(celula(pg, 8, 30).style, int(print::Bold));
    EXPECT_EQ(celula(pg, 8, 34).text, "EMPRESA ERRADA");
    EXPECT_EQ(celula(pg, 8, 92).text, "JOSE (11) 5555-0000");
    EXPECT_EQ(celula(pg, 9, 30).text, "<none>");
    EXPECT_EQ(celula(pg, 10, 1).text, QString(156, u'-'));

    // With only the wrong ones asked, the right row of the packet is skipped, so 1 + 60 of the 62
    // rows are printed.
    cab.somenteErrados = true;
    cab.remetente = false;
    for (int i = 0; i < 60; ++i)
        p.rows << data::Row{"11.222.333/0001-82", QStringLiteral("E%1").arg(i), QVariant(), QVariant()};
    // Opening again must start an empty document, otherwise the page of the first listing would be
    // counted below.
    job.open();
    EXPECT_EQ(ListagemRemDes(job, p, cab), 61);
    ASSERT_EQ(job.document().pages.size(), 2);
    EXPECT_EQ(celula(job.document().pages[0], 2, 60).text, "RELATÓRIO DESTINATARIO COM CNPJ ERRADO");
    EXPECT_EQ(celula(job.document().pages[0], 58, 34).text, "E49");   // 51 rows, lines 8 to 58
    EXPECT_EQ(celula(job.document().pages[1], 8, 34).text, "E50");
}

// The sender report of today's bills, asked for with its "Imprimir" button: the wrong CNPJ is
// marked; a period without bills says so and prints nothing.
TEST_F(Consiste, senderReportPrintedFromItsButton)
{
    // The bills are dated today because the first print leaves the period of the screen as it
    // opens.
    const QString hoje = QDate::currentDate().toString("yyyy-MM-dd") + " 10:00:00";
    db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));   // the demo's bills fall in any recent period
    db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, SerieDoConhecimento, CnpjRemetente, Servico, FilialOrigem, "
                            "FilialDestino, Conhecimento, DataDeEmissao) VALUES "
                            "('01','000000000001','UNI','11.222.333/0001-82','01','01','01','000001','%1'), "
                            "('01','000000000002','UNI','529.982.247-25','01','01','01','000002','%1')").arg(hoje));
    TForm_RelatorioRemDesCnpjErrado rel(&f.broker(remote::identity::Comercial));
    // Stands in for the printer setup; answering true lets the printing go on.
    rel.configuraImpressora = [](print::TextJob &) { return true; };
    print::TextDocument impresso;
    const auto antes = print::setTextOutputHook([&](const print::TextDocument &d) {
        impresso = d;
        return true;
    });
    rel.CheckBox_SomenteErrados->setChecked(true);
    rel.findChild<QPushButton *>("Button_Imprimir")->click();
    ASSERT_EQ(impresso.pages.size(), 1);
    QStringList textos;
    for (const auto &c : impresso.pages.first().cells)
        textos << c.text;
    EXPECT_TRUE(textos.contains("11.222.333/0001-82"));
    EXPECT_TRUE(textos.contains("<--- Erro"));
    EXPECT_FALSE(textos.contains("529.982.247-25"));   // right, and only the wrong ones asked
    QDir().mkpath(test::binDir() + "/shots");
    print::writeTextPdf(impresso, test::binDir() + "/shots/RelatorioRemDesCnpjErrado.pdf");

    // Emptied so that a document left from the first print cannot hide that the second prints
    // nothing.
    impresso = {};
    // A period that ends five days ago leaves out both bills, which are dated today.
    rel.DateEdit_Inicio->setDate(QDate::currentDate().addDays(-10));
    rel.DateEdit_Fim->setDate(QDate::currentDate().addDays(-5));
    rel.findChild<QPushButton *>("Button_Imprimir")->click();
    ASSERT_FALSE(sink.texts().isEmpty());
    EXPECT_EQ(sink.texts().last(), "Não há Movimento para o Período Informado");
    EXPECT_TRUE(impresso.pages.isEmpty());
    print::setTextOutputHook(antes);
}
