// The warehouse road on a fresh demo, on each engine, from its menu rows: the dock booking's
// "Importar NF-e" reads the sample file the demo server wrote and the server stores its two
// invoices; they are booked into a dock slot; the entry screen releases one to a receiving list,
// the dock check passes it, its stock entry books pallets, balances, movements and the order's
// received quantity; its mirror is printed and mailed as a PDF to a test mail server.
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/net/tests/FakeSmtpServer.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "warehouse/entry/AgendamentoNotaFiscal.h"
#include "warehouse/entry/ConsultaNFEntrada.h"
#include "warehouse/entry/ImportarNotaFiscalEntrada.h"
#include "warehouse/entry/NotaFiscalDeEntrada.h"
#include "warehouse/products/ProdutoConsulta.h"
#include "warehouse/products/RelatoriosDeEstoque.h"

#include "tests/support/PrintQString.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace cv;

namespace armazem_da_demo {

// One invoice, 000000009503, is carried through every stage, and each stage needs the state left
// by the one before. ASSERT guards the points where the next step would have nothing to work on;
// EXPECT lets the run go on and show later differences too.
TEST(ArmazemDaDemo, importadaAgendadaLiberadaConferidaEntradaNoEstoqueEEspelhoPorEmail)
{
    // Declared first and so destroyed last: the server and its screens are gone before the
    // temporary home is.
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvarmdemo_"};
    CV_REQUIRE_ENGINE();
    test::ServerFixture f(banco.opcoes);
    // The session gets today's date with a fixed hour, so the outcome does not hang on the time of
    // day the suite runs.
    shell::TConfig &c = test::abreSessaoDoDemo(f, QDateTime(QDate::currentDate(), QTime(9, 30)));
    // Modal dialogs return 0 at once instead of waiting for a user who isn't there; the questions
    // asked through the sink are answered yes.
    ui::ScopedModalRunner modal([](QDialog &) { return 0; });
    ui::RecordingMessageSink sink;
    sink.defaultAnswer = ui::MessageResult::Yes;
    QList<QStringList> vistas;
    // Previews go to this hook, which keeps only the texts of the first page. value(0) gives an
    // empty page for a document without pages, so such a document still counts as one preview.
    const print::PagePreviewHook anterior = print::setPagePreviewHook([&](const print::PageDocument &d) { vistas << d.pages.value(0).texts(); });
    auto db = f.connection();
    // Trimmed so that blanks padding a fixed-width column don't upset the exact comparisons below.
    const auto texto = [&](const QString &sql) { return db->scalar(sql).toString().trimmed(); };

    QMdiArea area;
    area.resize(1400, 1000);
    area.show();
    // The area is passed as a function, so the dispatcher reads the viewport's size when it asks
    // for it and not the size at construction.
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);

    // the sample the demo server left in the installation
    const QString amostra = QDir(os::installSubFolder(QStringLiteral("Importacao"))).filePath(QStringLiteral("NotasDeEntrada.txt"));
    ASSERT_TRUE(QFile::exists(amostra)) << amostra.toStdString();

    auto *agenda = qobject_cast<warehouse::TForm_Agendamento_Nota_Fiscal *>(test::abrePeloMenu(despacho, f, "Form_Agendamento_Nota_Fiscal"));
    ASSERT_NE(agenda, nullptr);
    agenda->ToolButton_Importar->click();
    warehouse::TForm_ImportarNotaFiscalEntrada *importacao = agenda->importacao();
    ASSERT_NE(importacao, nullptr);
    // Takes the place of the file dialog and must be set before the click that asks for a file.
    // The path is captured by value.
    importacao->escolheArquivo = [amostra] { return amostra; };
    importacao->Button_Localizar->click();
    // Locating only reads the file into the screen. The rows reach the server with the Enviar
    // button, which then counts those inserted and those rejected.
    ASSERT_EQ(importacao->notas().size(), 2) << sink.texts().join(u'|').toStdString();
    importacao->Button_Enviar->click();
    EXPECT_EQ(importacao->inseridos(), 2) << importacao->log().toStdString();
    EXPECT_EQ(importacao->rejeitados(), 0);
    importacao->Button_Fechar->click();
    QApplication::processEvents();
    // Counts by key in the database, so the result rests on what was stored and not on the
    // screen's own counters.
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) From NotaFiscalDeEntrada where OrigemDaNota = 'ELETRONICA' and Controle in ('000000009503', "
                                   "'000000009504')")),
              QStringLiteral("2"));

    // both imported invoices into one dock slot of their arrival date
    ASSERT_GE(agenda->ComboBox_Fornecedor->count(), 1);
    agenda->ComboBox_Fornecedor->setCurrentIndex(0);
    agenda->Button_Listar->click();
    // The supplier's list also holds the demo's own waiting invoice, 000000009502. Leaving it out
    // by key gives the positions of the two imported ones whatever the order: with 9502 first they
    // would be 1 and 2.
    QList<int> importadas;
    for (int i = 0; i < agenda->linhas().size(); ++i)
        if (agenda->linhas()[i].controleNotaFiscal != QLatin1String("000000009502"))
            importadas << i;
    ASSERT_EQ(importadas.size(), 2);
    // The two invoices join the booking in different ways: the first as the current row, for which
    // the slots are offered, the second by being marked. The slot is chosen between the two steps,
    // and confirming must book both together.
    agenda->linhaAtual(importadas[0]);
    ASSERT_GT(agenda->ComboBox_AgendarPara->count(), 0);
    agenda->escolheHorario(0);
    agenda->marca(importadas[1]);
    // Emptied because the next check compares the whole list: one message and nothing besides.
    sink.clear();
    agenda->confirmar();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Notas Fiscais agendadas com sucesso!")});
    // Counts the different booking codes, not the invoices. Two separate slots would give 2 and no
    // booking at all 0; one shared slot gives 1.
    EXPECT_EQ(texto(QStringLiteral("Select Count(Distinct CodigoAgendamento) From NotaFiscalDeEntrada where Controle in ('000000009503', "
                                   "'000000009504') and CodigoAgendamento is not null")),
              QStringLiteral("1"));

    // the first one released from the entry screen, checked at the dock and booked into stock
    auto *entrada = qobject_cast<warehouse::TForm_NotaFiscaldeEntrada *>(test::abrePeloMenu(despacho, f, "Form_NotaFiscaldeEntrada"));
    ASSERT_NE(entrada, nullptr);
    // The screen's actions work on the dataset's current record, so the invoice is located before
    // the list is generated.
    ASSERT_TRUE(entrada->ClientDataSet_NFDeEntrada->locate(QStringLiteral("Controle"), QStringLiteral("000000009503")));
    sink.clear();
    entrada->geraRomaneio();
    // after its question, which the clerk answers yes
    EXPECT_EQ(sink.texts().value(sink.texts().size() - 1), QStringLiteral("Romaneio Gerado com sucesso"));
    // The dock check is made by a direct call to the logistics server, with branch and invoice
    // key. It moves the invoice to AGUARDANDO ENTRADA, the state between the receiving list and
    // the stock entry.
    f.broker(remote::identity::Logistica).appServer().call(QStringLiteral("ConferenciaNotaDeEntrada"), {"01", "000000009503"});
    EXPECT_EQ(texto(QStringLiteral("Select Situacao From NotaFiscalDeEntrada where Controle = '000000009503'")), QStringLiteral("AGUARDANDO ENTRADA"));
    // The balance is taken beforehand and only the difference is tested, so stock the demo already
    // holds for this product doesn't matter. Coalesce turns the null sum of no rows into 0.
    const double saldoAntes = db->scalar(QStringLiteral("Select Coalesce(Sum(Saldo), 0) From ProdutoSaldo where CodigoDoProduto = '0000000001'")).toDouble();
    sink.clear();
    entrada->entradaNoEstoque();
    // The question comes before the result in the sink, so the last text is the one compared. With
    // no message at all value(-1) gives an empty string, and the check fails without a crash.
    EXPECT_EQ(sink.texts().value(sink.texts().size() - 1), QStringLiteral("Entrada Efetuada"));
    EXPECT_EQ(texto(QStringLiteral("Select Situacao From NotaFiscalDeEntrada where Controle = '000000009503'")), QStringLiteral("ENTRADA EFETUADA"));
    // two boxes of a hundred screws: one pallet, 200 screws in stock, one movement, two boxes received
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) From PRODUTOESTOQUELOTE where EntradaControle = '000000009503'")), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(db->scalar(QStringLiteral("Select Sum(Saldo) From ProdutoSaldo where CodigoDoProduto = '0000000001'")).toDouble() - saldoAntes,
                     200);
    // The movement's document key is the branch followed by the invoice key: 01 and 000000009503
    // give 01000000009503.
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) From ProdutoSaldoMov where ChaveDoDocumento = '01000000009503'")), QStringLiteral("1"));
    // The order counts in boxes where the stock counts in screws, so the same receipt shows as 2
    // here and as 200 in the balance.
    EXPECT_EQ(texto(QStringLiteral("Select QuantidadeRecebida From PedidoItem where Controle = '000000009501' and CodigoDoProduto = '0000000001'")),
              QStringLiteral("2"));

    // its mirror printed and mailed
    net::test::FakeSmtpServer smtp;
    // The demo's mail settings are pointed at the test server's port, which is known only once
    // that server exists. This has to be done before printing, since printing also sends the mail.
    db->exec(QStringLiteral("Update INFORMACAOACLIENTEVIAEMAIL set Porta = :P where CodigoDaInformacao = 9510"), {{QStringLiteral("P"), int(smtp.port())}});
    sink.clear();
    entrada->imprimir(QString());
    // One call must give both results: exactly one preview and exactly one mail session, which
    // carries the invoice number in its subject and in the name of the attached file.
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_TRUE(vistas.first().contains(QStringLiteral("NOTA FISCAL: 009503"))) << vistas.first().join(u'|').toStdString();
    const QList<net::test::SmtpSession> s = smtp.sessions(1);
    ASSERT_EQ(s.size(), 1);
    EXPECT_TRUE(s.first().data.contains("Subject: Nota Fiscal: 009503 Serie: UNI")) << s.first().data.left(600).toStdString();
    EXPECT_TRUE(s.first().data.contains("NF009503.PDF"));
    EXPECT_TRUE(s.first().data.contains("JVBER"));
    // The test's hook writes into a local list, so the earlier one goes back before that list
    // ends.
    print::setPagePreviewHook(anterior);
}

// The detail from its menu row has no key: it says so and closes. Opened for the demo's waiting
// invoice it follows it to the delivery demo's bill with its occurrences and releases it.
TEST(ArmazemDaDemo, detalheDaNotaPeloMenuEPelaNotaDaDemoComOConhecimento)
{
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvarmdet_"};
    CV_REQUIRE_ENGINE();
    test::ServerFixture f(banco.opcoes);
    shell::TConfig &c = test::abreSessaoDoDemo(f, QDateTime(QDate::currentDate(), QTime(9, 30)));
    ui::RecordingMessageSink sink;
    QMdiArea area;
    area.resize(1400, 1000);
    area.show();
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);

    // A guarded pointer, because this screen is expected to delete itself; it turns null then,
    // where a plain pointer would dangle.
    QPointer<QWidget> peloMenu = test::abrePeloMenu(despacho, f, "Form_ConsultaNFEntrada");
    ASSERT_TRUE(qobject_cast<warehouse::TForm_ConsultaNFEntrada *>(peloMenu.data()));
    // processEvents() alone leaves deferred deletions waiting when no event loop is running, so
    // they are sent by hand. Several rounds are made because handling one event can post the next,
    // such as a close that then asks for deletion.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Não foi possível localizar o detalhamento da nota fiscal para consulta.")});
    EXPECT_TRUE(peloMenu.isNull());

    // The same screen opened by its function with origin, branch and key, which the menu row could
    // not supply.
    QPointer<warehouse::TForm_ConsultaNFEntrada> t =
        warehouse::AbreConsultaNFEntrada(QLatin1String(warehouse::OrigemNotaFiscal), QStringLiteral("01"), QStringLiteral("000000009502"));
    ASSERT_FALSE(t.isNull());
    t->PageControl->setCurrentIndex(1);
    ASSERT_EQ(t->ClientDataSet_Ctrc->recordCount(), 1);
    // The link under test: invoice 000000009502 leads to exactly one freight bill, 000000009006,
    // and that bill brings at least two occurrences.
    EXPECT_EQ(t->ClientDataSet_Ctrc->fieldByName(QStringLiteral("Controle"))->asString().trimmed(), QStringLiteral("000000009006"));
    EXPECT_GE(t->ClientDataSet_CtrcOcorrencia->recordCount(), 2);
    t->PageControl_Nota->setCurrentIndex(3);
    // Releases the invoice for delivery; the label on the open screen must show it without
    // reopening.
    t->disponibilizaParaEntrega();
    EXPECT_EQ(t->Label_NFTransporte->text(), QStringLiteral("LIBERADO"));
    // Deleted by hand while the server fixture it works with still stands.
    delete t.data();
}

// The demo's waiting invoice booked into stock on two positions; then, from the menu rows, its
// product is found with both pallets, its label, sheet and card preview, and the five stock
// reports preview pages over that stock.
TEST(ArmazemDaDemo, produtoDaNotaNoEstoqueERelatoriosPeloMenu)
{
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvarmpro_"};
    CV_REQUIRE_ENGINE();
    test::ServerFixture f(banco.opcoes);
    shell::TConfig &c = test::abreSessaoDoDemo(f, QDateTime(QDate::currentDate(), QTime(9, 30)));
    ui::RecordingMessageSink sink;
    sink.defaultAnswer = ui::MessageResult::Yes;
    // Whole documents are kept this time, since the checks below look at them by position and
    // report their titles.
    QList<print::PageDocument> vistas;
    const print::PagePreviewHook anterior = print::setPagePreviewHook([&](const print::PageDocument &d) { vistas << d; });
    auto db = f.connection();
    QMdiArea area;
    area.resize(1400, 1000);
    area.show();
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);

    // each item of the invoice to a position of its own
    const auto posicoes = db->query(QStringLiteral("Select CodigoDeLocalizacao From LOCALIZACAO where Filial = '01' Order by CodigoDeLocalizacao"));
    ASSERT_GE(posicoes.rows.size(), 2);
    // Item numbers have three digits: i = 0 gives 001 with the first position, i = 1 gives 002
    // with the second. This must be in place before the stock entry, which books the items to
    // their positions.
    for (int i = 0; i < 2; ++i)
        db->exec(QStringLiteral("Update NotaFiscalDeEntradaItem set CodigoDeLocalizacao = :P where Controle = '000000009502' and Sequencia = :S"),
                 {data::Param{QStringLiteral("P"), posicoes.rows[i].value(0).toString()},
                  data::Param{QStringLiteral("S"), QStringLiteral("00%1").arg(i + 1)}});
    {
        // The block limits this runner to the stock entry; the product card further down needs one
        // that acts on its dialog.
        ui::ScopedModalRunner modal([](QDialog &) { return 0; });
        auto *entrada = qobject_cast<warehouse::TForm_NotaFiscaldeEntrada *>(test::abrePeloMenu(despacho, f, "Form_NotaFiscaldeEntrada"));
        ASSERT_NE(entrada, nullptr);
        ASSERT_TRUE(entrada->ClientDataSet_NFDeEntrada->locate(QStringLiteral("Controle"), QStringLiteral("000000009502")));
        entrada->geraRomaneio();
        // The same order as in the first test: receiving list, dock check, stock entry. The
        // assertion on the last message stops the test if the goods did not arrive, as everything
        // after it reads this stock.
        f.broker(remote::identity::Logistica).appServer().call(QStringLiteral("ConferenciaNotaDeEntrada"), {"01", "000000009502"});
        entrada->entradaNoEstoque();
        ASSERT_EQ(sink.texts().value(sink.texts().size() - 1), QStringLiteral("Entrada Efetuada")) << sink.texts().join(u'|').toStdString();
        entrada->close();
    }

    auto *produto = qobject_cast<warehouse::TForm_ProdutoConsulta *>(test::abrePeloMenu(despacho, f, "Form_ProdutoConsulta"));
    ASSERT_NE(produto, nullptr);
    produto->ComboBox_Consulta->setCurrentIndex(4);
    produto->Edit_Consulta->setText(QStringLiteral("PARAFUSO"));
    produto->Button_Pesquisar->click();
    ASSERT_EQ(produto->codigoDoProduto(), QStringLiteral("0000000001"));
    EXPECT_EQ(produto->ClientDataSet_Lote->recordCount(), 1);
    // Eight boxes of 100 make 800: the screen shows the balance in pieces, not in boxes.
    EXPECT_EQ(produto->Edit_SaldoDeposito->text(), QStringLiteral("800")) << "eight boxes of a hundred";
    // The order of the clicks fixes the indexes used below: label 0, sheet 1, positions 2, and the
    // card 3.
    produto->Button_Etiqueta->click();
    produto->Button_Identificacao->click();
    produto->Button_ImprimirPosicoes->click();
    {
        // The card prints from inside a modal dialog, so the runner presses its button and then
        // returns. The cast is unchecked and relies on the card being the only dialog opened while
        // this runner is in place.
        ui::ScopedModalRunner ficha([](QDialog &d) {
            static_cast<warehouse::TForm_FichaDoProduto &>(d).Button_Imprimir->click();
            return 0;
        });
        produto->Button_Ficha->click();
    }
    ASSERT_EQ(vistas.size(), 4) << sink.texts().join(u'|').toStdString();
    EXPECT_TRUE(vistas[2].pages.value(0).texts().contains(QStringLiteral("L2026-12"))) << "the pallet under its client batch";
    EXPECT_TRUE(vistas[3].pages.value(0).texts().contains(QStringLiteral("SALDO ANTERIOR:")));
    produto->close();

    // Starts the count afresh, so the five expected below are the reports alone.
    vistas.clear();
    // Uses EXPECT because ASSERT cannot stand in a function that returns a value. A screen that
    // fails to open is named and skipped, and its missing preview is caught by the count at the
    // end.
    const auto abre = [&](const char *form) {
        QWidget *w = test::abrePeloMenu(despacho, f, form);
        EXPECT_NE(w, nullptr) << form;
        return w;
    };
    const QString cliente = QStringLiteral("61.234.567/0001-17");
    if (auto *mapa = qobject_cast<warehouse::TForm_MapaDePosicoes *>(abre("Form_MapaDePosicoes")))
        mapa->BitBtn_Imprimir->click();
    if (auto *porProduto = qobject_cast<warehouse::TForm_PosicaoPorProduto *>(abre("Form_PosicaoPorProduto"))) {
        // The customer is set before printing, as the report covers that customer's stock.
        porProduto->defineCliente(cliente);
        porProduto->BitBtn_Imprimir->click();
    }
    if (auto *local = qobject_cast<warehouse::TForm_ProdutoPorLocalizacao *>(abre("Form_ProdutoPorLocalizacao"))) {
        // The screen searches by the position's description, not its code, so the description is
        // read for the position given to item 001, which is known to hold stock.
        const QString nome = db->scalar(QStringLiteral("Select Descricao From LOCALIZACAO where Filial = '01' and CodigoDeLocalizacao = :C"),
                                        {data::Param{QStringLiteral("C"), posicoes.rows[0].value(0).toString()}})
                                 .toString()
                                 .trimmed();
        local->Edit_Posicao->setText(nome);
        local->Button_Pesquisar->click();
        local->BitBtn_Imprimir->click();
    }
    if (auto *abc = qobject_cast<warehouse::TForm_CurvaAbcVendidos *>(abre("Form_CurvaAbcVendidos"))) {
        abc->defineCliente(cliente);
        // The curve is worked out by the Ok button first; printing then shows its result.
        abc->Button_Ok->click();
        abc->BitBtn_Imprimir->click();
    }
    if (auto *pallets = qobject_cast<warehouse::TForm_QuantiadePallets *>(abre("Form_QuantiadePallets"))) {
        pallets->defineCliente(cliente);
        pallets->BitBtn_Imprimir->click();
    }
    // One preview from each of the five screens. Fewer means one didn't open or printed nothing,
    // and the sink's messages are shown to tell why.
    ASSERT_EQ(vistas.size(), 5) << sink.texts().join(u'|').toStdString();
    for (const print::PageDocument &d : vistas)
        EXPECT_FALSE(d.pages.value(0).texts().isEmpty()) << d.setup.title.toStdString();
    // Put back for the tests that follow, since the hook in place refers to this test's list.
    print::setPagePreviewHook(anterior);
}

} // namespace armazem_da_demo
