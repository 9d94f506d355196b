// The EDI screens on a fresh demo, on SQLite and on PostgreSQL: the clerk opens the reception
// screen from its menu row, imports each of the demo's sample files, sees a NOTFIS invoice on its
// record page, finds the day's imports and deletes one; the client register lists only the
// clients it can join and positions on the consult's row when the page changes.
#include "appserver/db/Database.h"
#include "edi/import/AmostrasEdi.h"
#include "edi/import/CnpjDaRegra.h"
#include "edi/import/Edi.h"
#include "edi/import/OcorrenciaCliente.h"
#include "edi/import/Pendencias.h"
#include "edi/import/RelatorioPreFatura.h"
#include "edi/import/TelasEdi.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/print/TextRender.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Despacho.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace cv;

namespace {

// The tests work the EDI screens through their own widgets, then check both what the screen shows
// and what the database holds. SetUp starts a server, points the shared data module at it and
// fills the session's settings, which the screens read; tests that use the EDI connection set that
// broker themselves before opening the screen. Messages land in sink, so a test clears it before a
// step and compares the texts after it. The report layout and the pending check are tested apart,
// with plain values and no server.
class TelasEdi : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // Import keys and the search by day come from this clock, so the dates expected in the
        // tests depend on it.
        f->setClock(QDateTime(QDate(2026, 6, 15), QTime(9, 30)));
        shell::TdmConexao &m = shell::dmConexao();
        // The data module is shared by the whole process and outlives a test, so it must be
        // pointed at the new server each time.
        m.ConnectionBroker_Operacional->setConnection(&f->socket(remote::identity::Operacional));
        // Each call to Config() reaches the same shared settings. Branch '01' matters later: the
        // place of collection offered on the generation page comes from it.
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Nivel = QStringLiteral("9");
        shell::Config().Filial = QStringLiteral("01");
        // The screens must be registered before the dispatcher can open one by the form name in a
        // menu row.
        edi::registraTelasEdi();
    }
    void TearDown() override
    {
        db = {};
        f.reset();
    }
    // Mostly printed when an assertion fails, to show what the screen told the user.
    QString mensagens() const { return sink.texts().join(u'\n'); }

    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvedit_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink sink;
};

// One screen goes through the whole day, and later steps count on earlier ones: five imports give
// five keys, the search by day lists those five, and the deletion leaves four.
TEST_F(TelasEdi, theClerkImportsEachDemoFileBrowsesItFindsTheDayAndDeletesOne)
{
    // the demo's own file, stored as imported
    const int doDemo = db->scalar(QStringLiteral("SELECT COUNT(*) FROM EDIARQUIVO")).toInt();
    QMdiArea area;
    area.resize(1366, 700);
    area.show();
    // The area is passed as a function, so the dispatcher can ask for the size when it opens a
    // screen rather than keep the size of this moment.
    shell::Despacho despacho(&area, [&] { return area.viewport()->rect(); }, shell::Config());
    shell::LinhaDoMenu linha;
    linha.Id = QStringLiteral("1872");
    // The form name is read from the demo's menu table, so the menu row is tested along with the
    // screen.
    linha.Form = db->scalar(QStringLiteral("SELECT Form FROM Menu WHERE Id='1872'")).toString().trimmed();
    ASSERT_EQ(linha.Form, QStringLiteral("Form_Edi"));
    // the screen opened on its own EDI connection: the test's
    shell::dmConexao().ConnectionBroker_Edi->setConnection(&f->socket(remote::identity::Edi));
    // The cast gives null both when nothing opened and when another form did; the messages printed
    // tell which.
    auto *tela = qobject_cast<edi::TForm_Edi *>(despacho.despacha(linha));
    ASSERT_NE(tela, nullptr) << mensagens().toStdString();
    // The test goes on reading the screen and deletes it itself at the end, so closing must not
    // destroy it.
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    QApplication::processEvents();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(tela->parentWidget()))
        EXPECT_GE(sub->width(), 900) << "opened at a size to work in";

    // no name: told, nothing sent
    tela->Button_Importar->click();
    // value(0) gives an empty text when no message was recorded, so a silent screen fails the
    // check instead of reading past the list.
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Informe qual é o arquivo que voce quer importar"));

    const QDir pasta(os::installSubFolder(QStringLiteral("EDI")));
    const QList<edi::AmostraEdi> amostras = edi::amostrasDaDemo();
    // Samples 0 to 4 go through the general import. Sample 5 is the pre-invoice and has its own
    // field and button further down.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(amostras[i].arquivo.toStdString());
        ASSERT_TRUE(QFile::exists(pasta.filePath(amostras[i].arquivo))) << "the demo's sample file";
        // Cleared for each file, so the exact comparison below covers the messages of this import
        // alone.
        sink.clear();
        tela->Edit_Arquivo->setText(pasta.filePath(amostras[i].arquivo));
        tela->Button_Importar->click();
        EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Gravação do Arquivo txt está Ok")});
        EXPECT_TRUE(tela->Edit_Arquivo->text().isEmpty());
        ASSERT_EQ(tela->ClientDataSet_Arquivo->recordCount(), 1);
        // The test does not move the clock, yet two files cannot share a key: the keys go up one
        // second per import. The third file, i = 2, gets 15/06/2026 09:30:02.
        EXPECT_EQ(tela->ClientDataSet_Arquivo->fieldByName(QStringLiteral("Chave"))->asString().trimmed(),
                  QStringLiteral("15/06/2026 09:30:0%1").arg(i));
        if (i == 0) {
            // the invoices of the NOTFIS 3.1 on " Registro313 "
            tela->PageControl->setCurrentIndex(1);
            // This page is itself a set of tabs, one level down, and its fourth tab has index 3.
            // The tab's title carries a blank on both sides, which the comparison includes.
            auto *sub = qobject_cast<QTabWidget *>(tela->PageControl->currentWidget());
            ASSERT_NE(sub, nullptr);
            sub->setCurrentIndex(3);
            EXPECT_EQ(sub->tabText(3), QStringLiteral(" Registro313 "));
            QApplication::processEvents();
            // Found by object name, spelled as the screen spells it. A control renamed on the
            // screen gives null here, and the assertions below stop the test before it is used.
            auto *numero = tela->findChild<ui::DBEdit *>(QStringLiteral("DBEdit_313_C09NumeoDaNotaFiscal"));
            auto *valor = tela->findChild<ui::DBEdit *>(QStringLiteral("DBEdit_313_C14ValorDaNota"));
            ASSERT_NE(numero, nullptr);
            ASSERT_NE(valor, nullptr);
            EXPECT_TRUE(numero->isVisible());
            EXPECT_EQ(numero->text().trimmed(), QStringLiteral("00012001"));
            // Shown in the Brazilian manner, with a point for thousands and a comma for cents.
            EXPECT_EQ(valor->text().trimmed(), QStringLiteral("2.500,00"));
            // the record's navigator: the second invoice of the recipient
            tela->findChild<QPushButton *>(QStringLiteral("Button_Proximo_NOTFIS_313"))->click();
            // The same control is read again: the navigator moves the data set and the control
            // follows its current row.
            EXPECT_EQ(numero->text().trimmed(), QStringLiteral("00012002"));
            tela->PageControl->setCurrentIndex(0);
        }
    }

    // the DHL pre-invoice, its name typed between double quotes
    EXPECT_FALSE(tela->Button_GerarFatura->isEnabled());
    sink.clear();
    tela->Edit_ArquivoDHL->setText(u'"' + pasta.filePath(amostras[5].arquivo) + u'"');
    tela->Button_ImportarDHL->click();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("A Importação da Pré-Fatura está Ok")});
    // The quotes are taken off and the field is left with the bare path.
    EXPECT_EQ(tela->Edit_ArquivoDHL->text(), pasta.filePath(amostras[5].arquivo));
    EXPECT_EQ(tela->ClientDataSet_DHL->recordCount(), 1);
    EXPECT_EQ(tela->ClientDataSet_DHL003->recordCount(), 1);
    // The button was off before the import; a pre-invoice on the screen turns it on.
    EXPECT_TRUE(tela->Button_GerarFatura->isEnabled());

    // the day's imports, found by the day
    tela->ComboBox_Modo->setCurrentIndex(1);
    sink.clear();
    // A day without imports comes first, to see the message; the next search must then fill the
    // list from nothing.
    tela->DateEdit_Consulta->setDate(QDate(2026, 6, 14));
    tela->Button_Ok->click();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Não tem movimento nesta data")});
    tela->DateEdit_Consulta->setDate(QDate(2026, 6, 15));
    tela->Button_Ok->click();
    // Five and not six: the pre-invoice imported above is not listed with these files.
    ASSERT_EQ(tela->ClientDataSet_Consulta->recordCount(), 5);
    // the RELPEN, deleted with its tree (F8)
    tela->ClientDataSet_Consulta->setRecNo(3);
    // Moving the list to its third row does not by itself prove the file was read; this call loads
    // that row's file into ClientDataSet_Arquivo, which the next lines check.
    tela->LeArquivoAtual();
    EXPECT_EQ(tela->ClientDataSet_Arquivo->fieldByName(QStringLiteral("TipoDeArquivo"))->asString().trimmed(), QStringLiteral("RELPEN"));
    // The key is kept before the deletion, since afterwards the row it is read from is gone.
    const QString relpen = tela->ClientDataSet_Arquivo->fieldByName(QStringLiteral("Chave"))->asString().trimmed();
    tela->Deletar();
    EXPECT_EQ(tela->ClientDataSet_Consulta->recordCount(), 4);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM EDIRELPENREG372 WHERE Chave = :C"), {data::Param{QStringLiteral("C"), relpen}}).toInt(), 0);
    // The files there at the start, plus five imported, less the one deleted.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM EDIARQUIVO")).toInt(), doDemo + 4);
    // Deleted while the area, the dispatcher and the server still exist; deleting a child widget
    // also takes it out of its parent.
    delete tela;
}

// The clerk confers the demo's pre-invoice on the printed report and has it invoiced once: it
// pays the demo shipper's printed bill awaiting its invoice.
TEST_F(TelasEdi, theDemoPreInvoiceIsConferredOnItsReportAndInvoicedOnce)
{
    // The company is set in this test alone; SetUp leaves it out, and the invoice generation takes
    // one.
    shell::Config().Empresa = QStringLiteral("01");
    shell::dmConexao().ConnectionBroker_Edi->setConnection(&f->socket(remote::identity::Edi));
    QList<print::TextDocument> impressos;
    // Printed documents are collected in impressos, where the test can read them as text. The hook
    // in place before is returned, to be put back at the end.
    const print::TextOutputHook antes = print::setTextOutputHook([&](const print::TextDocument &d) {
        impressos.append(d);
        return true;
    });
    // Modal dialogs are answered at once by object name: the printer settings of this report are
    // accepted and any other dialog is rejected, so none waits for a user.
    ui::ScopedModalRunner configuracao([](QDialog &d) {
        return d.objectName() == QLatin1String("ConfiguraImpressora_PreFatura") ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    const QString arquivo = QDir(os::installSubFolder(QStringLiteral("EDI"))).filePath(edi::amostrasDaDemo().at(5).arquivo);
    // Opens the screen straight on the test's EDI broker, without the menu, and imports the same
    // file. It is used twice, because the screen turns its own import off once it has invoiced.
    const auto abreEImporta = [&] {
        auto tela = std::make_unique<edi::TForm_Edi>(&f->broker(remote::identity::Edi));
        tela->Edit_ArquivoDHL->setText(arquivo);
        tela->Button_ImportarDHL->click();
        return tela;
    };
    auto tela = abreEImporta();
    ASSERT_TRUE(tela->Button_GerarFatura->isEnabled()) << mensagens().toStdString();
    sink.clear();
    // The question asked before invoicing gets a yes; without it the test would show only the
    // report.
    sink.answerYes();
    tela->Button_GerarFatura->click();
    // A single click prints the report and then goes on to the invoice, so one document must be
    // there already.
    ASSERT_EQ(impressos.size(), 1) << mensagens().toStdString();
    const QStringList paginas = print::documentGrid(impressos[0]);
    const QString tudo = paginas.join(u'\n');
    EXPECT_TRUE(tudo.contains(QStringLiteral("RELATORIO DE CONFERENCIA DE PRE-FATURA")));
    // The blanks are part of the check, as they hold the report's columns in place. The total of
    // the file and the freight found are both 98,40, which lets the invoicing go on.
    EXPECT_TRUE(tudo.contains(QStringLiteral("VALOR TOTAL DESTA PRE-FATURA                ->         98,40"))) << tudo.toStdString();
    EXPECT_TRUE(tudo.contains(QStringLiteral("VALOR TOTAL DE FRETE APURADO NO Carrovelox  ->         98,40")));
    EXPECT_TRUE(tudo.contains(QStringLiteral("CONHECIMENTOS A FATURAR NO Carrovelox       -> 1")));
    // No key is needed in the query: this is the only pre-invoice imported so far.
    const QString feitas = db->scalar(QStringLiteral("SELECT Faturas FROM EdiDHLReg001")).toString().trimmed();
    ASSERT_FALSE(feitas.isEmpty()) << mensagens().toStdString();
    EXPECT_EQ(sink.texts().last(), QStringLiteral("Ok - Fatura Gerada com Sucesso! ") + feitas);
    EXPECT_FALSE(tela->Button_GerarFatura->isEnabled());
    EXPECT_FALSE(tela->Button_ImportarDHL->isEnabled());
    EXPECT_FALSE(tela->Edit_ArquivoDHL->isEnabled());

    // the same file imported again on a reopened screen: its bill is invoiced now, so the freight
    // to invoice no longer agrees and the button goes off without asking
    f->setClock(QDateTime(QDate(2026, 6, 15), QTime(9, 31)));
    // The new screen is built and has imported before the old one is destroyed by the assignment.
    tela = abreEImporta();
    // The import alone turns the button on. Whether the figures agree is found out only on the
    // click, which is why it goes off below.
    ASSERT_TRUE(tela->Button_GerarFatura->isEnabled());
    sink.clear();
    tela->Button_GerarFatura->click();
    EXPECT_FALSE(tela->Button_GerarFatura->isEnabled());
    // The report is printed even when the figures disagree, so the clerk can see why: the bill now
    // counts as already invoiced.
    ASSERT_EQ(impressos.size(), 2);
    EXPECT_TRUE(print::documentGrid(impressos[1]).join(u'\n').contains(QString::fromUtf8("CONHECIMENTOS JÁ FATURADO NO Carrovelox     -> 1")));
    // Counted for this bill across the whole table, so a second invoice that took it again would
    // give 2.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM CONTARECEBERCONHECIMENTO WHERE FilialLancamento = '02' AND Controle = '000000009420'")).toInt(), 1);
    print::setTextOutputHook(antes);
}

// The report of 50 bills: two pages of detail with the whole head on each, the summary on a page
// of its own, and a negative count of missing invoices next to its remark.
TEST(RelatorioDaPreFatura, moreBillsThanAPageContinueAndTheSummaryStandsAlone)
{
    // The report is filled by hand and needs no database. The print date is fixed as well, or the
    // text would change with the day the test runs.
    edi::RelatorioDaPreFatura r;
    r.razaoSocial = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
    r.impressoEm = QDate(2026, 6, 15);
    r.fornecedor = {QStringLiteral("CEM POR CENTO ALGODAO CONFECCOES LTDA"), QStringLiteral("RUA"), QStringLiteral("DAS FIANDEIRAS"), QStringLiteral("120"),
                    QStringLiteral("BRAS"), QStringLiteral("SAO PAULO"), QStringLiteral("SP"), QStringLiteral("03010-000")};
    // The numbers grow with i, so a line lost or repeated at the page break shows in the text:
    // bill 9000 + i is padded to eight digits, from 00009000 to 00009049. Only the first line has
    // the seventh column filled, which tests a blank one too.
    for (int i = 0; i < 50; ++i)
        r.linhas.append({QStringLiteral("01"), QString::number(7000 + i), QString::number(9000 + i).rightJustified(8, u'0'),
                         QStringLiteral("DISTRIBUIDORA CENTRO OESTE DE TECIDOS E AVIAMENTOS LTDA"), QString::number(12000 + i).rightJustified(8, u'0'),
                         QStringLiteral("0000123"), i == 0 ? QStringLiteral("01") : QString(), QStringLiteral("F01"), QStringLiteral("00000042"),
                         QDate(2026, 6, 10)});
    // Made to give a negative count of missing invoices: 49 in the file less 49 to invoice less 1
    // invoiced is -1. The freight and the pre-invoice's total are equal, so only the counts are
    // odd.
    r.figuras.notasNoArquivo = 49;
    r.figuras.notasAFaturar = 49;
    r.figuras.notasFaturadas = 1;
    r.figuras.conhecimentosAFaturar = 49;
    r.figuras.conhecimentosFaturados = 1;
    r.figuras.valorDaPreFatura = 4321.5;
    r.figuras.freteAFaturar = 4321.5;
    r.faltantes = {{QStringLiteral("00099999"), QStringLiteral("1")}};
    // The job takes the report's own settings, which the checks on 132 columns and on the pitch
    // then read back.
    print::TextJob job(edi::configuracaoDaConferencia());
    job.open();
    edi::imprimeConferenciaDaPreFatura(job, r);
    const print::TextDocument &d = job.document();
    ASSERT_EQ(d.pages.size(), 3) << "49 lines on the first page, one on the second, the summary alone";
    EXPECT_EQ(d.settings.columns, 132);
    EXPECT_EQ(d.settings.pitch, print::Pitch::S17cpp);
    // The whole text is compared with the stored one, so a change of a heading, a width or a blank
    // in the report needs that file changed too.
    EXPECT_TRUE(test::matchesGolden(print::documentGrid(d), QStringLiteral("edi/tests/golden/conferencia-prefatura.txt")));
}

TEST_F(TelasEdi, theRegisterListsOnlyJoinedClientsAndPositionsOnTheConsultRow)
{
    // a client whose CNPJ is no party, and a second registered one
    db->exec(QStringLiteral("INSERT INTO OCORRENCIACLIENTE (Cnpj, SerieDaOcorrencia) VALUES ('99.999.999/0001-91', '001')"));
    // This CNPJ belongs to a party of the demo and so has a name to join, unlike the one inserted
    // before it.
    db->exec(QStringLiteral("INSERT INTO OCORRENCIACLIENTE (Cnpj, SerieDaOcorrencia) VALUES ('45.789.123/0001-91', '001')"));
    edi::TForm_OcorrenciaCliente tela(&f->broker(remote::identity::Operacional));
    tela.setAttribute(Qt::WA_DeleteOnClose, false);
    tela.show();
    QApplication::processEvents();
    ASSERT_TRUE(tela.ClientDataSet_Consulta->active()) << mensagens().toStdString();
    // The demo's own client and the second one inserted. The list needs a party for the name,
    // while the register below reads its table alone and so holds three.
    EXPECT_EQ(tela.ClientDataSet_Consulta->recordCount(), 2) << "the client who is no party is not listed";
    EXPECT_EQ(tela.ClientDataSet_OcorrenciaCliente->recordCount(), 3) << "while the register reaches it";
    // on its row the name is empty; on a party's it is read
    tela.ClientDataSet_OcorrenciaCliente->first();
    // Walks the register from its first row to the client without a party. The test on eof() also
    // ends the walk if the row is not there, and the assertion after it then stops the test.
    while (!tela.ClientDataSet_OcorrenciaCliente->eof()
           && tela.ClientDataSet_OcorrenciaCliente->fieldByName(QStringLiteral("Cnpj"))->asString().trimmed() != QLatin1String("99.999.999/0001-91"))
        tela.ClientDataSet_OcorrenciaCliente->next();
    ASSERT_FALSE(tela.ClientDataSet_OcorrenciaCliente->eof());
    EXPECT_TRUE(tela.Label_RazaoSocial->text().isEmpty());

    // sorted by name, then the last row chosen: the register follows it to the edit page
    tela.ordenaPelaColuna(1);
    // Sorted by name, the last row is the second client. The register still stands on the client
    // without a party, so the check below passes only if the page change moves it.
    tela.ClientDataSet_Consulta->last();
    const QString escolhido = tela.ClientDataSet_Consulta->fieldByName(QStringLiteral("Cnpj"))->asString().trimmed();
    EXPECT_EQ(escolhido, QStringLiteral("45.789.123/0001-91")) << "DISTRIBUIDORA sorts after CEM POR CENTO";
    // Going to the edit page is what places the register on the CNPJ chosen in the list and reads
    // its name.
    tela.pageControl()->setCurrentIndex(1);
    EXPECT_EQ(tela.ClientDataSet_OcorrenciaCliente->fieldByName(QStringLiteral("Cnpj"))->asString().trimmed(), escolhido);
    EXPECT_EQ(tela.Label_RazaoSocial->text(), QStringLiteral("DISTRIBUIDORA CENTRO COMERCIO S/A"));
    tela.ClientDataSet_Consulta->first();
    tela.pageControl()->setCurrentIndex(0);
    EXPECT_EQ(tela.ClientDataSet_Consulta->recordCount(), 2) << "read again on leaving the edit page";
}

TEST_F(TelasEdi, theRuleRegisterKeepsACnpjUnderItsRule)
{
    // The screen is built without a broker of its own, so the shared module must have its EDI
    // connection before the next line.
    shell::dmConexao().ConnectionBroker_Edi->setConnection(&f->socket(remote::identity::Edi));
    edi::TForm_CnpjDaRegra tela;
    tela.setAttribute(Qt::WA_DeleteOnClose, false);
    tela.show();
    QApplication::processEvents();
    ASSERT_TRUE(tela.dataSet()->active()) << mensagens().toStdString();
    // The demo brings 33 rows, and the rule's list offers 33 choices as well.
    EXPECT_EQ(tela.dataSet()->recordCount(), 33);
    tela.novo();
    auto *regra = qobject_cast<QComboBox *>(tela.control(QStringLiteral("Regra")));
    ASSERT_NE(regra, nullptr);
    EXPECT_EQ(regra->count(), 33);
    // The values go in through the data set's fields, as the bound controls would write them.
    tela.dataSet()->fieldByName(QStringLiteral("Regra"))->setValue(QStringLiteral("EXCECOES DA SETORIZACAO"));
    // Only the first eight digits of a CNPJ, the part that a company's branches share. The screen
    // must store it as typed and not ask for a full number.
    tela.dataSet()->fieldByName(QStringLiteral("Cnpj"))->setValue(QStringLiteral("10.203.040"));
    tela.confirmar();
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().toStdString();
    // Read from the database itself, so a row kept only in the screen's memory would not pass.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM CnpjDaRegra WHERE Regra = 'EXCECOES DA SETORIZACAO' AND Cnpj = '10.203.040'")).toInt(), 1);
}

// Follows one sample file through validation, correction, a second validation and generation. The
// order matters: generation stays off until no party awaits correction, and the second generation
// must find the bills of the first.
TEST_F(TelasEdi, theClerkValidatesCorrectsAndGeneratesTheDemoFileOnce)
{
    shell::dmConexao().ConnectionBroker_Edi->setConnection(&f->socket(remote::identity::Edi));
    edi::TForm_Edi tela;
    tela.setAttribute(Qt::WA_DeleteOnClose, false);
    tela.resize(1200, 700);
    tela.show();
    QApplication::processEvents();
    const QDir pasta(os::installSubFolder(QStringLiteral("EDI")));
    tela.Edit_Arquivo->setText(pasta.filePath(edi::amostrasDaDemo().at(0).arquivo));
    tela.Button_Importar->click();
    ASSERT_EQ(tela.ClientDataSet_Arquivo->recordCount(), 1) << mensagens().toStdString();
    const QString chave = tela.ClientDataSet_Arquivo->fieldByName(QStringLiteral("Chave"))->asString().trimmed();
    // Chooses a page by its title, so the test does not depend on the order of the pages. A title
    // that matches none leaves the page as it was, and the steps after it would then fail.
    const auto pagina = [&](const QString &titulo) {
        for (int i = 0; i < tela.PageControl->count(); ++i)
            if (tela.PageControl->tabText(i) == titulo)
                tela.PageControl->setCurrentIndex(i);
        QApplication::processEvents();
    };

    // the new recipient's misspelt city: the recipients' panel in front, no generation
    pagina(QString::fromUtf8("Validação de Registros"));
    sink.clear();
    tela.Button_IniciarValidacao->click();
    // Both messages in this order: what is left to correct, then the end of the validation, which
    // counts as concluded even with a party pending.
    EXPECT_EQ(sink.texts(), (QStringList{QStringLiteral("Corrigir os registros dos Destinatarios"),
                                         QString::fromUtf8("Validação concluída com Sucesso!")}));
    EXPECT_FALSE(tela.Button_GerarConhecimento->isEnabled());
    // The panels are numbered from zero: 0 is the shippers and 1 the recipients, the same numbers
    // that VerificaPendencias gives.
    EXPECT_EQ(tela.PageControl_Correcao->currentIndex(), 1);
    // The four parties of the file: 3 known and 1 to correct. After the correction the same four
    // read 3, 1 and 0.
    EXPECT_EQ(tela.Label_Validacao->text(), QString::fromUtf8("Partes já cadastradas: 3    Cadastradas agora: 0    A corrigir: 1"));

    pagina(QString::fromUtf8("Correção dos Registros"));
    // A reference, so the checks after each click read the live panel and its list.
    edi::TForm_Edi::PainelDeCorrecao &destinatarios = tela.Paineis[1];
    ASSERT_EQ(destinatarios.lista->recordCount(), 1);
    EXPECT_EQ(destinatarios.cidade->text(), QStringLiteral("SAO PAOLO"));
    // a refused correction keeps its row and tells the server's reason
    sink.clear();
    destinatarios.cidade->setText(QStringLiteral("SAO PAULINHO"));
    destinatarios.corrigir->click();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Cidade não encontrada")});
    EXPECT_EQ(destinatarios.lista->recordCount(), 1);
    sink.clear();
    destinatarios.cidade->setText(QStringLiteral("SAO PAULO"));
    destinatarios.corrigir->click();
    EXPECT_TRUE(sink.texts().isEmpty()) << mensagens().toStdString();
    EXPECT_EQ(destinatarios.lista->recordCount(), 0);
    EXPECT_TRUE(tela.Button_GerarConhecimento->isEnabled()) << "the emptied list checked again";

    pagina(QString::fromUtf8("Validação de Registros"));
    sink.clear();
    tela.Button_IniciarValidacao->click();
    // The notice about the recipients is gone; only the end of the validation is told.
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Validação concluída com Sucesso!")});
    EXPECT_EQ(tela.Label_Validacao->text(), QString::fromUtf8("Partes já cadastradas: 3    Cadastradas agora: 1    A corrigir: 0"));
    // The corrected name must reach the client's register, not the misspelt one that came in the
    // file.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Cidade FROM CLIENTE WHERE Cnpj = '93.001.234/0001-34'")).toString().trimmed(),
              QStringLiteral("SAO PAULO"));
    // with the city's code the look-up found, which the CT-e's municipality and the zoning read
    const QString codigo = db->scalar(QStringLiteral("SELECT CodigoDaCidade FROM CIDADE WHERE Uf = 'SP' AND Cidade = 'SAO PAULO'")).toString().trimmed();
    // Without this check two blank codes would compare equal and the next line would pass for
    // nothing.
    ASSERT_FALSE(codigo.isEmpty());
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT CodigoDaCidade FROM CLIENTE WHERE Cnpj = '93.001.234/0001-34'")).toString().trimmed(), codigo);

    // collection place from the session's branch; each recipient once, then none
    sink.clear();
    pagina(QStringLiteral("Gerar Conhecimentos"));
    EXPECT_EQ(tela.Edit_CidadeColeta->text(), QStringLiteral("SAO PAULO"));
    EXPECT_EQ(tela.Edit_UfColeta->text(), QStringLiteral("SP"));
    ASSERT_TRUE(tela.Button_GerarConhecimento->isEnabled()) << mensagens().toStdString();
    // A city that is not found stops the run before it makes a bill. The next run shows it: 3
    // generated and 0 made before.
    tela.Edit_CidadeColeta->setText(QStringLiteral("SAO PAULINHO"));
    tela.Button_GerarConhecimento->click();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Cidade de Coleta não encontrada, verifique")});
    tela.Edit_CidadeColeta->setText(QStringLiteral("CAMPINAS"));
    sink.clear();
    tela.Button_GerarConhecimento->click();
    // The message breaks its lines with \r, so the expected text must too.
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Conhecimentos Gerados com Sucesso!\r\rConhecimentos gerados: 3\r"
                                                          "Já gerados anteriormente: 0\rRecusados: 0")});
    // The bar ends at 3, one step for each recipient of the file.
    EXPECT_EQ(tela.ProgressBar_Geracao->value(), 3);
    sink.clear();
    tela.Button_GerarConhecimento->click();
    // Nothing is made twice: the three recipients now count as made before, and the line of
    // success is left out.
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Conhecimentos gerados: 0\rJá gerados anteriormente: 3\rRecusados: 0")});
    // Finds the bills through the branch and controle that generation wrote back on the
    // recipients' records. One row answers for the three bills: when MIN and MAX of a column are
    // equal, the bills have the same value, and COUNT of a column skips nulls, so 3 means that
    // none lacks its sector.
    const data::DataPacket contas = db->query(
        QStringLiteral("SELECT COUNT(*), MIN(C.SituacaoDaImpressaoDoCtrc), MAX(C.SituacaoDaImpressaoDoCtrc), COUNT(C.ChaveDoSetor), "
                       "MIN(C.Modal), MAX(C.Modal) "
                       "FROM CONHECIMENTO C, EDINOTFIS30AREG312 R WHERE R.Chave = :Chave AND C.FilialLancamento = R.FilialLancamentoGerado "
                       "AND C.Controle = R.ControleGerado"),
        {data::Param{QStringLiteral("Chave"), chave}});
    ASSERT_EQ(contas.rows.size(), 1);
    EXPECT_EQ(contas.rows[0].value(0).toInt(), 3);
    EXPECT_EQ(contas.rows[0].value(1).toString().trimmed(), QStringLiteral("AGUARDANDO IMPRESSAO"));
    EXPECT_EQ(contas.rows[0].value(2).toString().trimmed(), QStringLiteral("AGUARDANDO IMPRESSAO"));
    EXPECT_EQ(contas.rows[0].value(3).toInt(), 3) << "each zoned";
    // a road bill each, as its CT-e must say
    EXPECT_EQ(contas.rows[0].value(4).toString(), QString::fromUtf8("Rodoviário"));
    EXPECT_EQ(contas.rows[0].value(5).toString(), QString::fromUtf8("Rodoviário"));
}

TEST(TelasEdiPendencias, generationStaysOffWhileAPartyAwaitsItsCorrection)
{
    // the pending check alone, as the pages call it
    const struct {
        // How many parties await correction, by panel: shippers, recipients, consignees,
        // redispatches and freight payers.
        std::array<qsizetype, 5> pendentes;
        // The panel to bring to the front, or -1 when nothing is pending.
        int painel;
        const char *mensagem;
    } casos[] = {{{0, 0, 0, 0, 0}, -1, ""},
                 {{2, 1, 0, 0, 0}, 0, "Corrigir os registros dos Embarcadores"},
                 {{0, 0, 1, 0, 3}, 2, "Corrigir os registros dos Consignatários"},
                 {{0, 0, 0, 1, 0}, 3, "Corrigir os registros dos Redespachos"},
                 {{0, 0, 0, 0, 1}, 4, "Corrigir os registros dos Responsaveis pelo Frete"}};
    for (const auto &c : casos) {
        // The first panel with a pending party wins, whatever the later ones hold: {0, 0, 1, 0, 3}
        // gives panel 2 and the consignees' message, though panel 4 has more.
        const edi::Pendencia p = edi::VerificaPendencias(c.pendentes);
        EXPECT_EQ(p.painel, c.painel);
        EXPECT_EQ(p.semPendencia(), c.painel < 0);
        EXPECT_EQ(p.mensagem, QString::fromUtf8(c.mensagem));
    }
}

}  // namespace
