// The deposit screens and the awaiting-delivery reports against the real server on the demo
// database: making the demo bills unavailable, the deposit list of a user kept to his branch,
// the printed lists, the client check, and the page report with its spreadsheet.
#include "delivery/reports/RelatorioDeDataDeEntrega.h"
#include "delivery/reports/RelatorioDeDataDeEntregaGrafico.h"
#include "delivery/reports/TelasDoDeposito.h"
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/office/Spreadsheet.h"
#include "platform/office/Zip.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/PlanilhaLida.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QRegularExpression>
#include <QDateEdit>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery;

namespace {

// Runs the deposit screens with what would leave the program caught by hooks: the set-up step is
// answered by confirma, text reports land in impressos, page previews in paginas and files to be
// opened in abertos. A test builds a screen with tela, moves its dataset to a bill with
// vaiParaConhecimento, sends a key with tecla and compares three things: the messages, the grid
// and the status that situacao reads from the database. Session values in shell::Config decide
// what a screen offers, so they must be set before it is built.
class TelasDoDeposito : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Today's date is kept, because the tests count their periods from QDate::currentDate().
        f.setClock(QDateTime(QDate::currentDate(), QTime(15, 0)));
        shell::TConfig &c = shell::Config();
        c.RazaoSocial = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
        c.Filial = QStringLiteral("01");
        c.Sigla = QStringLiteral("SPO");
        c.Login = QStringLiteral("MASTER");
        c.Nivel = QStringLiteral("9");
        c.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        setup = print::setTextSetupHook([this](print::TextSettings &) { return confirma; });
        saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            impressos.append(d);
            return true;
        });
        // Takes the document that would be shown in a preview, so page reports can be read without
        // a window.
        previa = print::setPagePreviewHook([this](const print::PageDocument &d) { paginas.append(d); });
        // Returns true as if the file had been opened. Nothing is started; the path is only
        // recorded.
        abre = office::setFileOpener([this](const QString &p) {
            abertos.append(p);
            return true;
        });
    }
    // Gives back the four hooks, whose lambdas hold this, and then the login and level, which two
    // of the tests change to those of a branch user.
    void TearDown() override
    {
        print::setTextSetupHook(setup);
        print::setTextOutputHook(saida);
        print::setPagePreviewHook(previa);
        office::setFileOpener(abre);
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Nivel = QStringLiteral("9");
    }
    template <typename T> std::unique_ptr<T> tela()
    {
        auto t = std::make_unique<T>(&f.broker(remote::identity::Licenca), &f.broker(remote::identity::Operacional));
        // The unique_ptr is the owner, so closing the screen must not delete it as well.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        return t;
    }
    QStringList grade(int documento = 0, int pagina = 0) const
    {
        // value() gives an empty document or page for an index out of range, so a report that was
        // not printed shows up as a failed comparison.
        return print::textGrid(impressos.value(documento).pages.value(pagina), impressos.value(documento).settings);
    }
    // sendEvent handles the key before it returns. The event can therefore live on the stack, and
    // the answer to a question the key raises has to be prepared beforehand.
    static void tecla(QWidget *w, int k)
    {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // Searches from the first row and leaves the dataset on the match, so it serves both as a
    // check and as the way to choose the row that Delete acts on. A bill with several invoices has
    // several rows, and the first is taken. When nothing matches, the dataset is left at its end.
    static bool vaiParaConhecimento(data::ClientDataSet &ds, const char *controle)
    {
        for (ds.first(); !ds.eof(); ds.next())
            if (ds.fieldByName(QStringLiteral("Controle"))->asString().trimmed() == QLatin1String(controle))
                return true;
        return false;
    }
    // Reads the status from the database and not from the grid, so a test can tell whether the
    // server really changed it. The tests expect an empty text once a bill has been taken out. The
    // branch is fixed at 01.
    QString situacao(const char *controle)
    {
        return f.connection()
            ->scalar(QStringLiteral("Select Situacao From CONHECIMENTOAEMBARCAR where FilialLancamento='01' and Controle=:c"),
                     {data::Param{QStringLiteral("c"), QLatin1String(controle)}})
            .toString()
            .trimmed();
    }

    // Declared before f, so the temporary home is in place while the server fixture is built and
    // outlasts it.
    test::TemporaryHome casa;
    test::ServerFixture f;
    ui::RecordingMessageSink mensagens;
    print::TextSetupHook setup;
    print::TextOutputHook saida;
    print::PagePreviewHook previa;
    office::FileOpener abre;
    // Read by the set-up hook at the moment of printing, so a test can refuse one print and accept
    // the next on the same screen.
    bool confirma = true;
    QList<print::TextDocument> impressos;
    QList<print::PageDocument> paginas;
    QStringList abertos;
};

TEST_F(TelasDoDeposito, IndisponibilizaUmaNotaEContaDeNovo)
{
    auto t = tela<TForm_ManutencaoNotasAguardandoEntrega>();
    EXPECT_TRUE(t->ComboBox_Filial->isEnabled());
    // Nothing is preselected for a user who may choose among branches; the search needs the
    // selection made below.
    EXPECT_EQ(t->ComboBox_Filial->currentIndex(), -1);
    EXPECT_EQ(t->ComboBox_Filial->findText(QStringLiteral("FR"), Qt::MatchContains), -1);
    t->ComboBox_Filial->setCurrentIndex(t->ComboBox_Filial->findText(QStringLiteral("01-SPO")));
    t->Pesquisar();
    ASSERT_TRUE(t->ClientDataSet_Notas->active());
    // The size before the changes. Later checks are written against it, so they do not depend on
    // how many bills the demo holds.
    const int antes = t->ClientDataSet_Notas->recordCount();
    EXPECT_EQ(t->Edit_Quantidade->text().toInt(), antes);
    // Asserted and not merely expected: the search also places the cursor, and without it Delete
    // would act on some other bill.
    ASSERT_TRUE(vaiParaConhecimento(*t->ClientDataSet_Notas, "000000009923"));
    // a minuta at level 9: the screen says so and asks nothing
    tecla(t->DBGrid_Notas, Qt::Key_Delete);
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Nota não pode ser Excluida, somente a série \"UNI\" pode ser excluida")});
    mensagens.clear();
    ASSERT_TRUE(vaiParaConhecimento(*t->ClientDataSet_Notas, "000000009921"));
    // Prepared before the key, because the question is asked while tecla is still running.
    mensagens.answerYes();
    tecla(t->DBGrid_Notas, Qt::Key_Delete);
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Confirma a Exclusão desta Nota do Relatorio ? ")});
    EXPECT_EQ(situacao("000000009921"), QString());
    // The row goes from the grid without a new search, and the quantity field has to follow it.
    EXPECT_EQ(t->ClientDataSet_Notas->recordCount(), antes - 1);
    EXPECT_EQ(t->Edit_Quantidade->text().toInt(), antes - 1);
    EXPECT_FALSE(vaiParaConhecimento(*t->ClientDataSet_Notas, "000000009921"));
    // a bill that left on a manifest since the search: the server refuses, the row stays
    mensagens.clear();
    // Changes the bill behind the screen's back: the grid still shows it as it was searched, while
    // the server now finds it travelling.
    f.connection()->exec(QStringLiteral("UpDate CONHECIMENTOAEMBARCAR set Situacao='EM VIAGEM' where Controle='000000009922'"));
    ASSERT_TRUE(vaiParaConhecimento(*t->ClientDataSet_Notas, "000000009922"));
    mensagens.answerYes();
    tecla(t->DBGrid_Notas, Qt::Key_Delete);
    // Text 0 is the confirmation and text 1 the failure.
    EXPECT_EQ(mensagens.texts().value(1), QString::fromUtf8("Houve um Erro na Tentativa de Exclusão da Nota Fiscal..."));
    EXPECT_EQ(situacao("000000009922"), QStringLiteral("EM VIAGEM"));
    EXPECT_TRUE(vaiParaConhecimento(*t->ClientDataSet_Notas, "000000009922"));
    // Still one less than at the start: the refused removal must not lower the quantity.
    EXPECT_EQ(t->Edit_Quantidade->text().toInt(), antes - 1);
    // waiting for shipment at the branch: the bill to Campinas
    mensagens.clear();
    t->ComboBox_Situacao->setCurrentIndex(1);
    t->Pesquisar();
    EXPECT_TRUE(vaiParaConhecimento(*t->ClientDataSet_Notas, "000000009924"));

    // a user kept to his branch: only it, and nothing to choose
    shell::Config().Login = QStringLiteral("JOAO");
    // Set before the next screen is built, since the branch list is already settled when tela
    // returns.
    shell::Config().Nivel = QStringLiteral("1");
    auto r = tela<TForm_ManutencaoNotasAguardandoEntrega>();
    EXPECT_FALSE(r->ComboBox_Filial->isEnabled());
    EXPECT_EQ(r->ComboBox_Filial->count(), 1);
    EXPECT_EQ(r->ComboBox_Filial->currentText(), QStringLiteral("01-SPO"));
}

// Goes through the list as a branch user: the origin is shown as fixed text in place of a box, and
// the destination is free. Printing depends on an earlier search, so the first attempt ends in a
// message.
TEST_F(TelasDoDeposito, ListaDoDepositoDeUmUsuarioDaFilial)
{
    // The session has to be changed before tela, because the screen chooses between box and fixed
    // text from it.
    shell::Config().Login = QStringLiteral("JOAO");
    shell::Config().Nivel = QStringLiteral("1");
    auto t = tela<TForm_RelacaoDeNotasNoDeposito>();
    EXPECT_FALSE(t->ComboBox_FilialOrigem->isVisibleTo(t.get()));
    EXPECT_EQ(t->Edit_FilialOrigem->text(), QStringLiteral("01 SPO"));
    EXPECT_EQ(t->ComboBox_Filial->itemText(t->ComboBox_Filial->count() - 1), QStringLiteral("TODAS"));
    t->Imprimir();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Não Dados para ser Impresso!")});
    mensagens.clear();
    t->ComboBox_Filial->setCurrentIndex(t->ComboBox_Filial->count() - 1);
    t->Pesquisar();
    ASSERT_TRUE(t->ClientDataSet_Notas->active());
    // Bill 000000009924 goes to branch 02, so it is found only after the destination is widened to
    // the last entry.
    EXPECT_TRUE(vaiParaConhecimento(*t->ClientDataSet_Notas, "000000009924"));
    t->Imprimir();
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(impressos[0].settings.columns, 138);
    const QStringList g = grade();
    EXPECT_EQ(g.value(2), QStringLiteral("FILIAL ORIGEM 01 SPO"));
    EXPECT_TRUE(g.value(6).startsWith(QStringLiteral("FILIAL DESTINO 02-CPS")));
    // the bill with three invoices leaves the grid whole
    ASSERT_TRUE(vaiParaConhecimento(*t->ClientDataSet_Notas, "000000009924"));
    // Counts rows and not bills: a bill takes one row per invoice, and one Delete has to remove
    // its three rows together.
    const int antes = t->ClientDataSet_Notas->recordCount();
    mensagens.answerYes();
    tecla(t->DBGrid_Notas, Qt::Key_Delete);
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Deseja Retirar este Conhecimento do Relatório?")});
    EXPECT_EQ(situacao("000000009924"), QString());
    EXPECT_EQ(t->ClientDataSet_Notas->recordCount(), antes - 3);
    // refused by the server: its message, and the row stays
    mensagens.clear();
    // The status changes after the search, so the row is still offered and it is left to the
    // server to refuse.
    f.connection()->exec(QStringLiteral("UpDate CONHECIMENTOAEMBARCAR set Situacao='EM VIAGEM' where Controle='000000009605'"));
    ASSERT_TRUE(vaiParaConhecimento(*t->ClientDataSet_Notas, "000000009605"));
    mensagens.answerYes();
    tecla(t->DBGrid_Notas, Qt::Key_Delete);
    EXPECT_TRUE(mensagens.texts().value(1).startsWith(QString::fromUtf8("Conhecimento não está mais no Depósito"))) << mensagens.texts().join(u'|').toStdString();
    EXPECT_TRUE(vaiParaConhecimento(*t->ClientDataSet_Notas, "000000009605"));
    // changing the destination empties the grid
    t->ComboBox_Filial->setCurrentIndex(0);
    // The dataset is closed, so rows found for the former destination cannot remain beside the new
    // choice.
    EXPECT_FALSE(t->ClientDataSet_Notas->active());
}

// Prints three lists one after the other. Their documents pile up in impressos, so the second
// screen's is at index 1 and the third's at index 2.
TEST_F(TelasDoDeposito, ListasImpressasDasOutrasTelas)
{
    auto destino = tela<TForm_RelacaoDeNotasComDestinoAEstaFilial>();
    // The match is by prefix because the entries hold more than the number, and the default
    // findText compares the whole text.
    destino->ComboBox_Filial->setCurrentIndex(destino->ComboBox_Filial->findText(QStringLiteral("02"), Qt::MatchStartsWith));
    destino->ComboBox_FilialOrigem->setCurrentIndex(destino->ComboBox_FilialOrigem->findText(QStringLiteral("01"), Qt::MatchStartsWith));
    // A refused set-up has to end the print without a document. Set back to true, the same screen
    // prints with its choices untouched.
    confirma = false;
    destino->Imprimir();
    EXPECT_TRUE(impressos.isEmpty());
    confirma = true;
    destino->Imprimir();
    ASSERT_EQ(impressos.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(grade().value(2), QStringLiteral("FILIAL ORIGEM 01 SPO - FILIAL DESTINO 02 CPS"));

    auto peso = tela<TForm_RelacaoDePesoPorDestino>();
    peso->Imprimir();
    ASSERT_EQ(impressos.size(), 2);
    EXPECT_EQ(impressos[1].settings.columns, 80);
    EXPECT_TRUE(grade(1).value(7).startsWith(QStringLiteral("01            SPO")));

    auto aguardando = tela<TForm_RelatorioConhecimentoAguardandoEntrega>();
    aguardando->ComboBox_Filial->setCurrentIndex(aguardando->ComboBox_Filial->findText(QStringLiteral("02"), Qt::MatchStartsWith));
    aguardando->Imprimir();
    // Branch 02 has nothing waiting, which gives a message and no document, so the next print is
    // the third.
    EXPECT_EQ(mensagens.texts().value(0), QString::fromUtf8("Não há movimento para esta filial"));
    aguardando->ComboBox_Filial->setCurrentIndex(aguardando->ComboBox_Filial->findText(QStringLiteral("01"), Qt::MatchStartsWith));
    aguardando->Imprimir();
    // Two documents came from the earlier screens; the attempt for branch 02 added none.
    ASSERT_EQ(impressos.size(), 3);
    EXPECT_EQ(impressos[2].settings.columns, 147);
    EXPECT_TRUE(grade(2).join(u'\n').contains(QStringLiteral("00009922")));
}

// Follows the sender filter from an empty field to the printed list, and then the screen for
// delivered bills, which shares the layout but lacks some of the controls.
TEST_F(TelasDoDeposito, AguardandoEntregaPorRemetente)
{
    auto t = tela<TForm_RelatorioDeDataDeEntrega>();
    EXPECT_EQ(t->ComboBox_Filial->itemText(0), QStringLiteral("TODAS"));
    EXPECT_FALSE(t->Panel_Cliente->isVisibleTo(t.get()));
    t->ComboBox_Cliente->setCurrentIndex(1);
    EXPECT_TRUE(t->Panel_Cliente->isVisibleTo(t.get()));
    // One client is asked for but none is given yet, so the screen must stop before it queries.
    t->Imprimir();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8(aguardando::MensagemDoCliente)});
    EXPECT_TRUE(impressos.isEmpty());
    mensagens.clear();
    t->MaskEdit_Cnpj->setValue(QStringLiteral("61.234.567/0001-17"));
    // The exit handler looks up the name. It is called by hand, as no focus moves in the test.
    t->MaskEdit_CnpjExit();
    EXPECT_EQ(t->Edit_RazaoSocial->text(), QStringLiteral("METALURGICA PAULISTA LTDA"));
    t->DateTimePicker_Inicio->setDate(QDate::currentDate().addDays(-10));
    t->Imprimir();
    ASSERT_EQ(impressos.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    // Printing leaves the text of the query on the clipboard. It shows that the client travels as
    // the parameter :Cnpj and not as a value written into the statement.
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("Cnh.CnpjRemetente=:Cnpj")));
    const QStringList g = grade();
    EXPECT_TRUE(g.value(3).contains(QStringLiteral("CLIENTE - METALURGICA PAULISTA LTDA")));
    EXPECT_TRUE(g.value(7).startsWith(QStringLiteral("METALURGICA PAULISTA LTDA")));
    // nothing emitted in a future period
    t->DateTimePicker_Inicio->setDate(QDate::currentDate().addDays(1));
    t->DateTimePicker_Fim->setDate(QDate::currentDate().addDays(2));
    t->Imprimir();
    // The list holds this text alone, so the successful print before it raised no message.
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8(aguardando::MensagemVazia)});

    auto e = tela<TForm_RelatorioCtrcEntregue>();
    // A control that a variant of the screen does not have is a null pointer, so code that shares
    // these screens must test it before use.
    EXPECT_EQ(e->ComboBox_Destino, nullptr);
    EXPECT_EQ(e->ComboBox_Ordem->count(), 2);
    // Without a start date the period is open at its beginning, and the heading says PERIODO ATE
    // instead of naming two dates.
    e->CheckBox_Inicio->setChecked(false);
    e->CheckBox_NaoEntregue->setChecked(true);
    e->Imprimir();
    ASSERT_EQ(impressos.size(), 2);
    EXPECT_TRUE(grade(1).value(2).contains(QStringLiteral("PERIODO ATE ")));
    // the grand total closes the report, on its last page however many bills the demo holds
    EXPECT_TRUE(grade(1, int(impressos[1].pages.size()) - 1).join(u'\n').contains(QStringLiteral("TOTAL GERAL")));
}

// Prints three times: refusing the spreadsheet, accepting it, and accepting it again after a bill
// was delivered. The preview comes in either case; only the file depends on the answer.
TEST_F(TelasDoDeposito, GraficoEAPlanilha)
{
    auto t = tela<TForm_RelatorioDeDataDeEntregaGrafico>();
    EXPECT_EQ(t->CheckBox_Inicio, nullptr);
    t->DateTimePicker_Inicio->setDate(QDate::currentDate().addDays(-10));
    // Made absolute so that it can be compared with the path the opener hook receives.
    const QString arquivo = QFileInfo(os::installFolder() + QStringLiteral("/CT-e_AguardandoEntrega.xlsx")).absoluteFilePath();
    mensagens.answerNo();
    t->Imprimir();
    ASSERT_EQ(paginas.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8(aguardando::PerguntaDaPlanilha)});
    // A refusal must leave neither a file nor a call to the opener.
    EXPECT_FALSE(QFileInfo::exists(arquivo));
    EXPECT_TRUE(abertos.isEmpty());
    mensagens.answerYes();
    t->Imprimir();
    ASSERT_TRUE(QFileInfo::exists(arquivo));
    EXPECT_EQ(abertos, QStringList{arquivo});
    // An xlsx file is a zip archive, and the texts of its cells are kept together in this member,
    // so headings and data can be looked for without a spreadsheet program.
    const QByteArray textos = office::conteudoDoZip(arquivo, QStringLiteral("xl/sharedStrings.xml"));
    for (const char *s : {"Remetente", "Cidade Destino", "Lancto Oco", "D/A", "00009922", "METALURGICA PAULISTA LTDA"})
        EXPECT_TRUE(textos.contains(s)) << s;
    // a second run replaces it: the bill taken out is no longer there
    f.connection()->exec(QStringLiteral("UpDate CONHECIMENTO set DataDeEntrega=:d where FilialLancamento='01' and Controle='000000009922'"),
                         {data::Param{QStringLiteral("d"), QDateTime::currentDateTime(), data::FieldType::DateTime}});
    mensagens.answerYes();
    t->Imprimir();
    EXPECT_FALSE(office::conteudoDoZip(arquivo, QStringLiteral("xl/sharedStrings.xml")).contains("00009922"));
    // The other bill is still there, so the second file was rewritten with data and is not just
    // empty.
    EXPECT_TRUE(office::conteudoDoZip(arquivo, QStringLiteral("xl/sharedStrings.xml")).contains("00009921"));
    EXPECT_EQ(abertos.size(), 2);
}

} // namespace

namespace {

// The carriers' lists on the demo's bills, by installation and session branch.
class DepositoDasTransportadoras : public TelasDoDeposito {
protected:
    // Sets the two values from which the carriers' screens choose their layout. It has to be
    // called before tela.
    void instalacao(const char *nome, const char *filial)
    {
        shell::Config().NomeFantasia = QLatin1String(nome);
        shell::Config().Filial = QLatin1String(filial);
    }
    void TearDown() override
    {
        // Put back here because the base TearDown restores the login and level but not these two.
        instalacao("DEMONSTRACAO", "01");
        TelasDoDeposito::TearDown();
    }
};

} // namespace

// Checks the layout for four pairs of installation and branch, then removes bills: first one the
// server refuses, then one it accepts.
TEST_F(DepositoDasTransportadoras, CabrunelNosDoisLayoutsERetiraSoQuandoOServidorAceita)
{
    // One row of the table: the installation and branch, whether the print panel is visible,
    // whether cubed weight is preselected, and the width of the printed list. In the four rows the
    // hidden panel goes with 134 columns and the visible one with 137.
    struct Caso { const char *instalacao, *filial; bool painel, pesoCubado; int colunas; };
    for (const Caso &k : {Caso{"CABRUNEL", "01", false, false, 134}, Caso{"CABRUNEL", "02", true, true, 137},
                          Caso{"QUENDORA", "01", true, true, 137}, Caso{"DEMONSTRACAO", "01", true, false, 137}}) {
        instalacao(k.instalacao, k.filial);
        // Cleared in each round, as the checks below expect exactly one document and one message
        // from the screen under test.
        impressos.clear();
        mensagens.clear();
        auto t = tela<TForm_RelacaoDeNotasNoDepositoCabrunel>();
        EXPECT_EQ(t->windowTitle(), QString::fromUtf8("Relação de Mercadorias no Depósito"));
        EXPECT_EQ(t->Panel_Imprime->isVisibleTo(t.get()), k.painel) << k.instalacao << k.filial;
        // Not implied by the panel: the last case shows the panel but does not preselect cubed
        // weight.
        EXPECT_EQ(t->RadioButton_PesoCubado->isChecked(), k.pesoCubado) << k.instalacao << k.filial;
        EXPECT_EQ(t->ComboBox_FilialOrigem->itemText(t->ComboBox_FilialOrigem->count() - 1), QStringLiteral("TODAS"));
        t->Imprimir();
        // Printing before a search gives the message, even though every box already holds a value.
        EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Não há Dados para ser Impresso!")});
        t->ComboBox_TipoDeEmbarque->setCurrentText(QStringLiteral("ANBOS"));
        t->ComboBox_Filial->setCurrentText(QStringLiteral("TODAS"));
        t->Pesquisar();
        t->Imprimir();
        ASSERT_EQ(impressos.size(), 1) << mensagens.texts().join(u'|').toStdString();
        EXPECT_EQ(impressos[0].settings.columns, k.colunas);
        const QStringList g = grade();
        EXPECT_TRUE(g.value(0).startsWith(QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA")));
        EXPECT_FALSE(g.filter(QStringLiteral("FILIAL DESTINO 02-CPS")).isEmpty()) << g.join(u'\n').toStdString();
        // the demo's bills carry no authorised CT-e
        EXPECT_TRUE(g.filter(QStringLiteral("00009921")).isEmpty());
        // In place of a CT-e number the list prints this mark, which is why the bill's number is
        // not found above.
        EXPECT_FALSE(g.filter(QStringLiteral("NAO EMIT")).isEmpty());
    }
    // refused by the server (the bill left the depot meanwhile): its message, and the row stays
    auto t = tela<TForm_RelacaoDeNotasNoDepositoCabrunel>();
    // This screen is built under the last installation of the table, whose settings are still in
    // force.
    t->ComboBox_TipoDeEmbarque->setCurrentText(QStringLiteral("ANBOS"));
    t->Pesquisar();
    ASSERT_TRUE(vaiParaConhecimento(*t->ClientDataSet_Notas, "000000009922"));
    const int antes = t->ClientDataSet_Notas->recordCount();
    f.connection()->exec(QStringLiteral("UpDate CONHECIMENTOAEMBARCAR set Situacao='EM VIAGEM' where Controle='000000009922'"));
    mensagens.clear();
    mensagens.answerYes();
    tecla(t->DBGrid_Notas, Qt::Key_Delete);
    EXPECT_EQ(mensagens.texts().value(0), QString::fromUtf8("Deseja Retirar este Conhecimento do Relatório?"));
    EXPECT_TRUE(mensagens.texts().value(1).startsWith(QString::fromUtf8("Conhecimento não está mais no Depósito")));
    // A refusal keeps the full number of rows, so the accepted removal below is again measured
    // against antes.
    EXPECT_EQ(t->ClientDataSet_Notas->recordCount(), antes);
    // accepted: the row leaves the list, the bill the depot
    ASSERT_TRUE(vaiParaConhecimento(*t->ClientDataSet_Notas, "000000009921"));
    mensagens.answerYes();
    tecla(t->DBGrid_Notas, Qt::Key_Delete);
    EXPECT_EQ(t->ClientDataSet_Notas->recordCount(), antes - 1);
    EXPECT_EQ(situacao("000000009921"), QString());
    EXPECT_FALSE(vaiParaConhecimento(*t->ClientDataSet_Notas, "000000009921"));
}

// Follows one search into two outputs, the preview and the spreadsheet, and checks them against
// each other. Then the spreadsheet alone is made to fail.
TEST_F(DepositoDasTransportadoras, ZnqPreviaEPlanilhaNaPastaDaInstalacao)
{
    instalacao("ZNQ", "01");
    auto t = tela<TForm_RelacaoDeNotasNoDepositoZNQ>();
    for (int i = 0; i < t->ComboBox_FilialOrigem->count(); ++i)
        EXPECT_FALSE(t->ComboBox_FilialOrigem->itemText(i).startsWith(QStringLiteral("FR")));
    t->ComboBox_Filial->setCurrentText(QStringLiteral("TODAS"));
    t->CheckBox_GerarPlanilha->setChecked(true);
    t->Imprimir();
    ASSERT_EQ(paginas.size(), 1) << mensagens.texts().join(u'|').toStdString();
    EXPECT_TRUE(paginas[0].setup.landscape);
    // Gathers the texts of all pages, since a total or a bill may fall on a page other than the
    // first.
    QStringList textos;
    for (const print::Page &p : paginas[0].pages)
        textos << p.texts();
    EXPECT_TRUE(textos.contains(QString::fromUtf8("RELATÓRIO DE NOTAS NO DEPÓSITO")));
    EXPECT_TRUE(textos.contains(QStringLiteral("TOTAL GERAL")));
    EXPECT_TRUE(textos.contains(QStringLiteral("000000009924")));
    const QString arquivo = QDir(TForm_RelacaoDeNotasNoDepositoZNQ::pastaDaPlanilha()).filePath(QStringLiteral("NotasNoDeposito.xlsx"));
    ASSERT_EQ(abertos, QStringList{arquivo});
    EXPECT_TRUE(arquivo.startsWith(os::installFolder()));
    const test::PlanilhaLida p = test::lePlanilha(arquivo);
    ASSERT_FALSE(p.linhas.isEmpty());
    EXPECT_EQ(p.linhas[0].mid(0, 5), (QStringList{QStringLiteral("Filial"), QStringLiteral("Controle"), QStringLiteral("CT-e"),
                                                  QStringLiteral("NF-e"), QStringLiteral("Qtde NF-e")}));
    // One heading line plus one line per bill in the preview. The pattern picks out control
    // numbers of twelve digits: in 000000009924 the seven zeros are followed by 09924.
    EXPECT_EQ(p.linhas.size(), 1 + textos.filter(QRegularExpression(QStringLiteral("^0000000\\d{5}$"))).size());

    // a file that cannot be written: the message, and nothing opened
    abertos.clear();
    // The file is removed first because a folder of the same name cannot be made while it exists.
    // With a folder at that path, saving the spreadsheet fails.
    QFile::remove(arquivo);
    QDir().mkpath(arquivo);
    t->Imprimir();
    // The preview is shown again although the file cannot be written: the failure touches the
    // spreadsheet only.
    EXPECT_EQ(paginas.size(), 2);
    EXPECT_TRUE(abertos.isEmpty());
    // The last text is taken, since the sink was not cleared after the first print.
    EXPECT_EQ(mensagens.texts().value(mensagens.texts().size() - 1),
              QString::fromUtf8("A Planilha NotasNoDeposito.xlsx pode esta aberta!\nVocê precisa primeiro fechar a Planilha para Salvar."));
}
