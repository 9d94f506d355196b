// The typed orders' road on a fresh demo, through the menu's row: the clerk finds the demo's
// order 8801, types a new order with its sector code and saves it, and finds it by its sector;
// the depositor's entry invoices get a cubage factor and are billed together once.
#include "appserver/db/Database.h"
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "apps/tests/CaminhoNaDemo.h"
#include "loads/orders/DigitarRomaneioPedido.h"
#include "loads/orders/GerarConhecimento.h"
#include "loads/orders/EdiKelpa.h"
#include "edi/import/AmostrasEdi.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "freight/Frete.h"
#include "freight/LeitorRemoto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QMdiArea>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// Adds nothing to its base class. The members the tests use without declaring them, such as area,
// despacho, f, db and mensagens, come from there.
class PedidosDaDemo : public test::CaminhoNaDemo {};

} // namespace

TEST_F(PedidosDaDemo, aClerkFindsTheDemosOrderAndTypesOneWithItsSector)
{
    area->resize(1366, 700);
    area->show();
    despacho = std::make_unique<shell::Despacho>(area.get(), [this] { return area->viewport()->rect(); }, shell::Config());
    // The cast gives null both when the menu opens nothing and when it opens a form of another
    // class. The assertion then prints the recorded messages, which may tell why.
    auto *tela = qobject_cast<loads::orders::TForm_DigitarRomaneioPedido *>(
        test::abrePeloMenu(*despacho, *f, "Form_DigitarRomaneioPedido"));
    ASSERT_NE(tela, nullptr) << mensagens.texts().join(u'\n').toStdString();
    // With delete-on-close off, closing the form only hides it, so tela stays valid for the rest
    // of the test.
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    // Lets events queued while the form opened run first, so a message they raise is caught by the
    // check below.
    QApplication::processEvents();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();

    tela->ComboBox_Pesquisa->setCurrentText(QStringLiteral("PEDIDO"));
    tela->MaskEdit_Pesquisa->setText(QStringLiteral("8801"));
    tela->Button_Pesquisar->click();
    // Fatal on purpose, because the next check reads a field of the current record and needs
    // exactly one order found.
    ASSERT_EQ(tela->ClientDataSet_Pedido->recordCount(), 1);
    EXPECT_EQ(tela->ClientDataSet_Pedido->fieldByName(QStringLiteral("Destinatario"))->asString().trimmed(),
              QStringLiteral("73.444.555/0001-04"));

    // The new-order button also has to bring the form to its second page, index 1, where the order
    // is typed.
    tela->button(QStringLiteral("ToolButton_Novo"))->click();
    ASSERT_EQ(tela->pageControl()->currentIndex(), 1);
    data::ClientDataSet *ds = tela->ClientDataSet_Pedido;
    ds->fieldByName(QStringLiteral("Pedido"))->setValue(QStringLiteral("RM8810"));
    ds->fieldByName(QStringLiteral("Remetente"))->setValue(QStringLiteral("61.234.567/0001-17"));
    ds->fieldByName(QStringLiteral("Destinatario"))->setValue(QStringLiteral("73.444.555/0002-87"));
    // Setting the text moves no focus, so the exit handler is called by hand. The clerk types the
    // short code 102, and the sector it must find is stored as 000102. The tooltip shows that the
    // lookup hit the right one.
    tela->DBEdit_Setor->setText(QStringLiteral("102"));
    ASSERT_TRUE(tela->saiuDoSetor()) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_TRUE(tela->DBEdit_Setor->toolTip().startsWith(QStringLiteral("ZONA LESTE SAO PAULO")));
    tela->button(QStringLiteral("ToolButton_Salvar"))->click();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    // The order keeps the sector's key and not the typed code, so the key is fetched here to
    // compare with the saved row and serves again as the search text below.
    const QString chave = texto(QStringLiteral("Select ChaveDoSetor from SETOR where CodigoDoSetor='000102'"));
    EXPECT_EQ(texto(QStringLiteral("Select ChaveDoSetor from LogisticaPedido where Pedido='RM8810'")), chave);

    tela->pageControl()->setCurrentIndex(0);
    tela->ComboBox_Pesquisa->setCurrentText(QStringLiteral("SETOR"));
    // The search by sector takes the key, unlike the entry field, which takes the code.
    tela->MaskEdit_Pesquisa->setText(chave);
    tela->Button_Pesquisar->click();
    // The count is exact: another demo order put in sector 000102 would break it.
    EXPECT_EQ(tela->ClientDataSet_Pedido->recordCount(), 2) << "the demo's order 8802 and the new one";
}

TEST_F(PedidosDaDemo, aClerkBillsTheDepositorsEntryInvoicesWithTheFactorApplied)
{
    area->resize(1366, 700);
    area->show();
    despacho = std::make_unique<shell::Despacho>(area.get(), [this] { return area->viewport()->rect(); }, shell::Config());
    auto *tela = qobject_cast<loads::orders::TForm_GerarConhecimento *>(test::abrePeloMenu(*despacho, *f, "Form_GerarConhecimento"));
    ASSERT_NE(tela, nullptr) << mensagens.texts().join(u'\n').toStdString();
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    // Taken before any billing, so the later check measures the increase and doesn't depend on how
    // many bills the demo already has.
    const qint64 antes = db->scalar(QStringLiteral("Select Count(*) From CONHECIMENTO")).toLongLong();
    // the program's freight reader is the operational server's, as the running program has it
    freight::LeitorRemoto leitor(f->broker(remote::identity::Operacional));
    // The global setting keeps a pointer to a local object, so it must be cleared before leitor is
    // destroyed.
    freight::setLeitorDoFrete(&leitor);
    // Declared after leitor and therefore destroyed before it. The reader is uninstalled on every
    // way out, including the early return of a failed ASSERT.
    struct Desinstala {
        ~Desinstala() { freight::setLeitorDoFrete(nullptr); }
    } desinstala;

    tela->MaskEdit_Cnpj->setValue(QStringLiteral("61.234.567/0001-17"));
    tela->Button_LocalizarCliente->click();
    data::ClientDataSet *ds = tela->ClientDataSet_NotaFiscal;
    ASSERT_TRUE(ds->active()) << mensagens.texts().join(u'\n').toStdString();
    // Besides proving that invoice 8803 is listed, this leaves the dataset on it, and the tick
    // below has no argument and works on the current row.
    ASSERT_TRUE(ds->locate(QStringLiteral("Controle"), QStringLiteral("000000008803"), {}));
    // The total box must agree with the number of invoices the search brought, whatever that
    // number is.
    EXPECT_EQ(tela->Edit_TotalDeNotas->text(), QString::number(ds->recordCount()));

    // without cubage the first ticked invoice stops the calculation
    tela->alternaAgrupar();
    // The answer is given beforehand, because a question would come up inside the call, when the
    // test can no longer step in.
    mensagens.answerYes();
    tela->Calcular();
    // Earlier messages stay in the record, so only the last one is compared. With an empty record,
    // value(-1) gives an empty string and the check fails without crashing.
    EXPECT_EQ(mensagens.texts().value(mensagens.texts().size() - 1), QString::fromUtf8("Cubagem nao foi lançada"));

    tela->Edit_Fator->setValue(1.5);
    mensagens.answerYes();
    tela->AplicarFator();
    // Read from the table and not from the form's dataset, so it proves that applying the factor
    // 1,5 stored the cubage.
    EXPECT_DOUBLE_EQ(db->scalar(QStringLiteral("Select Cubagem From NotaFiscalDeEntrada where FilialLancamento='01' and "
                                               "Controle='000000008803'"))
                         .toDouble(),
                     1.0);
    // Both invoices are ticked before one calculation, which is what lets them share a bill.
    for (const char *controle : {"000000008803", "000000008804"}) {
        // Each tick needs its own locate first, since it applies to the row the dataset stands on.
        ASSERT_TRUE(ds->locate(QStringLiteral("Controle"), QLatin1String(controle), {}));
        tela->alternaAgrupar();
    }
    mensagens.answerYes();
    tela->Calcular();
    // Fatal, since the database checks that follow mean nothing unless the bill was made.
    ASSERT_EQ(mensagens.texts().value(mensagens.texts().size() - 1), QStringLiteral("Conhecimento incluido com sucesso"))
        << mensagens.texts().join(u'\n').toStdString();
    // Two invoices but one new bill. A bill for each would give antes + 2.
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) From CONHECIMENTO")).toLongLong(), antes + 1);
    // Counts the different bills linked to the two invoices: 2 would mean they were billed apart,
    // 0 that no link was written.
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(Distinct CnhControle) From NotaFiscalEntradaConhecimento where "
                                        "NfeFilialLancamento='01' and NfeControle in ('000000008803', '000000008804')"))
                  .toLongLong(),
              1);
    // A bill is joined by branch and control number together. A missing row or a null total reads
    // as 0 and fails, so this also shows that the freight was priced.
    EXPECT_GT(db->scalar(QStringLiteral("Select FreteTotal From CONHECIMENTO k join NotaFiscalEntradaConhecimento n on "
                                        "n.CnhFilialLancamento=k.FilialLancamento and n.CnhControle=k.Controle where "
                                        "n.NfeControle='000000008803'"))
                  .toDouble(),
              0);
    // billed, the invoices leave the reopened list
    EXPECT_FALSE(ds->locate(QStringLiteral("Controle"), QStringLiteral("000000008803"), {}));
}

// The Kelpa firm's invoice file of the demo, through the menu's row: imported, validated and
// priced with the depositor's freight table; the misspelt city corrected, the unregistered
// recipient printed, registered and validated again; the bills generated once.
TEST_F(PedidosDaDemo, aClerkReceivesTheKelpaInvoiceFileAndGeneratesItsBillsOnce)
{
    area->resize(1366, 700);
    area->show();
    despacho = std::make_unique<shell::Despacho>(area.get(), [this] { return area->viewport()->rect(); }, shell::Config());
    auto *tela = qobject_cast<loads::orders::TForm_EdiKelpa *>(test::abrePeloMenu(*despacho, *f, "Form_EdiKelpa"));
    ASSERT_NE(tela, nullptr) << mensagens.texts().join(u'\n').toStdString();
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    freight::LeitorRemoto leitor(f->broker(remote::identity::Operacional));
    // The same arrangement as in the billing test: the global pointer is cleared by the guard
    // below before leitor goes away.
    freight::setLeitorDoFrete(&leitor);
    struct Desinstala {
        ~Desinstala() { freight::setLeitorDoFrete(nullptr); }
    } desinstala;
    // isVisibleTo tells whether the box would show along with its form, so the result doesn't
    // depend on the form being on screen at this moment.
    EXPECT_FALSE(tela->CheckBox_Acumular->isVisibleTo(tela)) << "offered at branch 18 only";

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("KELPA_NOTAS_DEPOSITO.TXT"));
    // Writes the demo's sample out as a real file. If no sample had this name, nothing would be
    // written and the count of records read would fail below.
    for (const edi::AmostraEdi &a : edi::amostrasDaDemo())
        if (a.arquivo == u"KELPA_NOTAS_DEPOSITO.TXT") {
            // Local to this block, so the file is flushed and closed before the import opens it.
            QFile out(arquivo);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            // Every line, the last included, ends in CR LF, and Latin-1 gives one byte for each
            // character.
            out.write((a.linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        }
    tela->Edit_Arquivo->setText(arquivo);
    mensagens.answerYes();
    tela->Importar();
    ASSERT_EQ(tela->Label_Lidos->text(), QStringLiteral("Registros Lidos: 3")) << mensagens.texts().join(u'\n').toStdString();
    // The key of this import, which together with the sequence number picks out its rows in
    // EdiKelpaQuib.
    const QString chave = tela->chaveAtual();
    ASSERT_FALSE(chave.isEmpty());
    // Queries the table at each call, so the same record can be followed from one step to the
    // next.
    const auto situacao = [&](const char *seq) {
        return texto(QStringLiteral("Select SituacaoDoRegistro From EdiKelpaQuib where Chave='%1' and Sequencia='%2'")
                         .arg(chave, QLatin1String(seq)));
    };
    // The three records cover one outcome each: accepted, city off the routes, recipient not
    // registered.
    EXPECT_EQ(situacao("000001"), QStringLiteral("REGISTRO OK")) << mensagens.texts().join(u"|").toStdString() << tela->Memo_Log->toPlainText().toStdString();
    EXPECT_GT(db->scalar(QStringLiteral("Select FTotal From EdiKelpaQuib where Chave='%1' and Sequencia='000001'").arg(chave)).toDouble(), 0);
    EXPECT_EQ(situacao("000002"), QStringLiteral("FORA DE ROTA"));
    EXPECT_EQ(situacao("000003"), QStringLiteral("CADASTRAR DESTINATARIO"));

    tela->PageControl->setCurrentIndex(1);
    // Only the two refused records, 000002 and 000003, are offered for correction.
    ASSERT_EQ(tela->ClientDataSet_Correcao->recordCount(), 2);
    // The city and state typed next are meant for the current record, so the dataset must stand on
    // 000002.
    ASSERT_TRUE(tela->ClientDataSet_Correcao->locate(QStringLiteral("Sequencia"), QStringLiteral("000002"), {}));
    tela->Edit_Cidade->setText(QStringLiteral("SANTOS"));
    tela->Edit_Uf->setText(QStringLiteral("SP"));
    tela->Processar();
    EXPECT_EQ(situacao("000002"), QStringLiteral("REGISTRO OK")) << mensagens.texts().join(u'\n').toStdString();
    // Once accepted, 000002 leaves the list, which falls from 2 to 1 and keeps 000003.
    EXPECT_EQ(tela->ClientDataSet_Correcao->recordCount(), 1);

    int paginas = 0;
    QString impresso;
    // The hook receives the print job and keeps its page count and text. If it were never called,
    // paginas would stay 0 and the check below would fail.
    tela->aoImprimir = [&](print::TextJob &job) {
        paginas = int(job.document().pages.size());
        impresso = print::documentGrid(job.document()).join(u'\n');
    };
    tela->Imprimir();
    EXPECT_EQ(paginas, 1);
    EXPECT_TRUE(impresso.contains(QStringLiteral("BAZAR DA ESQUINA LTDA"))) << impresso.toStdString();

    tela->PageControl->setCurrentIndex(2);
    tela->Gerar();
    // One record is still refused, and that is enough to hold back the whole file, the two good
    // records included.
    EXPECT_EQ(mensagens.texts().value(mensagens.texts().size() - 1), QStringLiteral("Favor corrigir todos os registros!"));
    // Registers the missing recipient straight in the table. Nothing in the record itself is
    // edited, so the next validation can only pass by finding this row.
    db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Fantasia, Cidade, Uf, Ativo) values ('93.300.790/0001-01', "
                            "'BAZAR DA ESQUINA LTDA', 'BAZAR', 'SAO PAULO', 'SP', 'SIM')"));
    tela->PageControl->setCurrentIndex(1);
    tela->Processar();
    EXPECT_EQ(situacao("000003"), QStringLiteral("REGISTRO OK"));

    // Counted after the refused attempt, so the three bills expected below all come from the next
    // run.
    const qint64 antes = db->scalar(QStringLiteral("Select Count(*) From CONHECIMENTO")).toLongLong();
    tela->PageControl->setCurrentIndex(2);
    tela->Gerar();
    // One bill for each of the three records of the file.
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) From CONHECIMENTO")).toLongLong(), antes + 3)
        << tela->Memo_Resultado->toPlainText().toStdString();
    tela->Gerar();
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) From CONHECIMENTO")).toLongLong(), antes + 3) << "a second run makes none";
    EXPECT_TRUE(tela->Memo_Resultado->toPlainText().contains(QStringLiteral("CONHECIMENTO GERADO")));
    tela->close();
}
