// The entry-invoice screen against the in-process server on the demo, on each engine: it opens
// from its menu row; a typed invoice with its defaults, the depositor rule, the code modes and
// the item checks is saved and numbered by the server; an older invoice's items go on after its
// highest number; the release and the stock entry say the server's answer, and a booked invoice
// refuses item changes and deletion.
#include "warehouse/entry/NotaFiscalDeEntrada.h"
#include "warehouse/registers/CadastrosDoArmazem.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include "tests/support/PrintQString.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace cv;
using warehouse::TForm_NotaFiscaldeEntrada;

namespace tela_de_entrada {

// In these tests the first CNPJ stands for the addressee and depositor, whose name the screen
// shows as METALURGICA PAULISTA LTDA, and the second for the sender of the typed invoice.
const QString kDepositante = QStringLiteral("61.234.567/0001-17");
const QString kFornecedor = QStringLiteral("33.445.566/0001-86");

// The fixture gives a test its own database, a server on top of it and a broker to that server.
// The session's branch and login are set in the constructor, before abre builds the screen,
// because the defaults and the configuration row tested below are tied to branch 01 and user
// MASTER.
struct TelaDeEntrada : ::testing::Test {
    TelaDeEntrada() : banco("cvtne_")
    {
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().Login = QStringLiteral("MASTER");
        logistica = &f->broker(remote::identity::Logistica);
    }
    // The destructor body runs before the members are destroyed, so the screen goes while the
    // broker it was given, the server and the message sink still exist.
    ~TelaDeEntrada() override { delete t; }
    // The client lookup is replaced by one that returns parte, so no dialog waits for a user. The
    // pointer t is overwritten without a delete, so a test that opens a second screen must delete
    // the first one itself.
    void abre()
    {
        t = new TForm_NotaFiscaldeEntrada(logistica);
        t->escolheCliente = [this] { return parte; };
        t->show();
        QApplication::processEvents();
    }
    std::string textos() const { return sink.texts().join(QStringLiteral(" | ")).toStdString(); }
    // In Qt, setText does not emit textEdited, so the signal is emitted by hand to look like
    // typing. The text then has to be committed through the data control, or the bound field would
    // still hold its old value when the test reads it.
    void digita(QLineEdit *e, const QString &texto)
    {
        e->setFocus();
        e->setText(texto);
        emit e->textEdited(texto);
        if (auto *d = ui::DataControl::of(e))
            d->commitOrReport();
    }
    QString campo(const char *nome) { return t->ClientDataSet_NFDeEntrada->fieldByName(QLatin1String(nome))->asString().trimmed(); }
    // Reads the column row by row through valueAt instead of moving through the dataset, so
    // looking at the numbers leaves the screen's current item where it was.
    QStringList sequencias()
    {
        QStringList out;
        data::ClientDataSet *i = t->ClientDataSet_NFDeEntradaItem;
        for (int r = 0; r < i->recordCount(); ++r)
            out << i->valueAt(r, i->fieldByName(QStringLiteral("Sequencia"))).toString().trimmed();
        return out;
    }
    // Fills the item line as a user would. Setting the text does not count as leaving the box, so
    // codigoSaiu is called directly, and the unit is chosen after it; with a null unidade the
    // screen's own choice stands. The amounts are typed with a decimal comma, and an omitted
    // discount empties its box.
    void item(const char *codigo, const char *quantidade, const char *valor, const char *desconto = "", const char *unidade = nullptr)
    {
        t->Edit_Produto->setText(QLatin1String(codigo));
        t->codigoSaiu();
        if (unidade)
            t->ComboBox_Unidade->setCurrentText(QLatin1String(unidade));
        t->Edit_Quantidade->setText(QLatin1String(quantidade));
        t->Edit_Valor->setText(QLatin1String(valor));
        t->Edit_Desconto->setText(QLatin1String(desconto));
        t->incluirItem();
    }

    // The order of these members matters: the server is built from banco's options, so banco is
    // constructed first and, members being destroyed in reverse, outlives the server.
    test::BancoDoTeste banco;
    std::unique_ptr<test::ServerFixture> f;
    remote::ConnectionBroker *logistica = nullptr;
    TForm_NotaFiscaldeEntrada *t = nullptr;
    ui::RecordingMessageSink sink;
    // The answer the next client lookup gives. The lambda set in abre reads it at call time, so a
    // test changes it between two lookups.
    QString parte;
};

TEST_F(TelaDeEntrada, abrePelaLinhaDoMenuComAsNotasAguardandoRomaneio)
{
    CV_REQUIRE_ENGINE();
    warehouse::registraTelasDoArmazem();
    // The menu row holds the form's name without the leading T while the registry key has it:
    // Form_NotaFiscaldeEntrada is looked up as TForm_NotaFiscaldeEntrada.
    const QString form = f->connection()->scalar(QStringLiteral("Select Form From Menu where Id = '2740'")).toString().trimmed();
    ASSERT_EQ(form, QStringLiteral("Form_NotaFiscaldeEntrada"));
    EXPECT_TRUE(ui::isScreenRegistered(QLatin1Char('T') + form));
    EXPECT_EQ(f->connection()->scalar(QStringLiteral("Select Count(*) From UsuariosAcessos UA join PerfisAcessos PA on (PA.Filial = UA.Filial and "
                                                     "PA.CodigoDoPerfil = UA.CodigoDoPerfil) where UA.UserId = '0002' and PA.Id = '2740'"))
                  .toInt(),
              1);
    abre();
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Entrada de Notas Fiscais "));
    // An ASSERT, since the fields and totals checked next are read from this one row and would
    // mean nothing without it.
    ASSERT_EQ(t->ClientDataSet_NFDeEntrada->recordCount(), 1);
    EXPECT_EQ(campo("NotaFiscal"), QStringLiteral("00009502"));
    EXPECT_EQ(t->ClientDataSet_NFDeEntradaItem->recordCount(), 2);
    EXPECT_EQ(t->Label_TotalDeItens->text(), QStringLiteral("2"));
    EXPECT_EQ(t->Label_TotalDaNota->text(), QStringLiteral("1.076,00"));
    EXPECT_EQ(t->Edit_NomeRemetente->text(), QStringLiteral("TECIDOS CAMPINAS INDUSTRIA LTDA"));
}

TEST_F(TelaDeEntrada, notaDigitadaComItensEModosDoCodigo)
{
    CV_REQUIRE_ENGINE();
    abre();
    // A new invoice moves to the second tab and arrives with its defaults. The entry date follows
    // the clock, so the test checks that it is filled and not its value.
    t->novo();
    EXPECT_EQ(t->PageControl->currentIndex(), 1);
    EXPECT_EQ(campo("SerieDaNotaFiscal"), QStringLiteral("UNI"));
    EXPECT_EQ(campo("Situacao"), QStringLiteral("AGUARDANDO ROMANEIO"));
    EXPECT_EQ(campo("FilialLancamento"), QStringLiteral("01"));
    EXPECT_FALSE(t->ClientDataSet_NFDeEntrada->fieldByName(QStringLiteral("Entrada"))->isNull());
    digita(t->DBEdit_NotaFiscal, QStringLiteral("00004444"));
    parte = kFornecedor;
    t->consultaParte(QStringLiteral("Remetente"));
    parte = kDepositante;
    t->consultaParte(QStringLiteral("Destinatario"));
    EXPECT_EQ(t->Edit_NomeDestinatario->text(), QStringLiteral("METALURGICA PAULISTA LTDA"));
    // an empty depositor is the addressee, the company not being the addressee
    t->parteSaiu(QStringLiteral("Cliente"));
    EXPECT_EQ(campo("Cliente"), kDepositante);

    // the client's code mode: its own code is found, the warehouse's is not
    item("METPAUMP0001", "1", "1");
    // One item call gives two messages, because incluirItem still runs after the code was refused
    // and then finds no product chosen.
    EXPECT_EQ(sink.texts(), (QStringList{QString::fromUtf8("Este produto não está disponível para o cliente selecionado! Verifique o cadastro do "
                                                           "produto ou escolha um outro produto!"),
                                         QStringLiteral("Favor escolher um produto!")}));
    // The messages are compared as whole lists, so the sink is emptied between steps; an older
    // message left in it would fail the next comparison.
    sink.clear();
    item("PAR-10", "0", "5");
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("A quantidade informada é invalida!")});
    sink.clear();
    // The discount is a percentage: 2 x 5,00 = 10,00, less 10 percent, gives 9,00. The second item
    // has price 0 and is accepted, so it adds a row but nothing to the total, which stays 9,00 in
    // the label and in the stored first item.
    item("PAR-10", "2", "5,00", "10", "PC");
    item("KIT-FIX", "3", "0");
    EXPECT_TRUE(sink.texts().isEmpty()) << textos();
    EXPECT_EQ(sequencias(), (QStringList{QStringLiteral("001"), QStringLiteral("002")}));
    EXPECT_EQ(t->Label_TotalDaNota->text(), QStringLiteral("9,00"));
    ASSERT_TRUE(t->salvar()) << textos();
    // Controle is read after the save, as the number comes back from the server; the queries that
    // follow use it to find the stored items.
    const QString controle = campo("Controle");
    EXPECT_EQ(controle.size(), 12);
    EXPECT_EQ(f->connection()->scalar(QStringLiteral("Select Count(*) From NotaFiscalDeEntradaItem where Controle = '%1'").arg(controle)).toInt(), 2);
    EXPECT_DOUBLE_EQ(f->connection()->scalar(QStringLiteral("Select TotalDoItem From NotaFiscalDeEntradaItem where Controle = '%1' and Sequencia = '001'")
                                                 .arg(controle)).toDouble(),
                     9.0);

    // a second new invoice starts again at 001; the warehouse's code mode finds NossoCodigo
    f->connection()->exec(QStringLiteral("Insert into LOGISTICACONFIGURACAO (Filial, Usuario, Configuracao, Valor) values ('01', 'MASTER', 'ENTRADA POR', 'NOSSO')"));
    // The old screen goes before abre replaces the pointer, and t is nulled so that the destructor
    // cannot delete it twice. The new screen is opened with the configuration row already stored,
    // which switches the code mode.
    delete t;
    t = nullptr;
    abre();
    EXPECT_FALSE(t->codigoDoCliente());
    t->novo();
    // parte still holds the depositor from the earlier lookup, so the new invoice gets the same
    // client, and the code refused before is now found.
    t->consultaParte(QStringLiteral("Cliente"));
    item("METPAUMP0001", "1", "1");
    EXPECT_TRUE(sink.texts().isEmpty()) << textos();
    EXPECT_EQ(sequencias(), QStringList{QStringLiteral("001")});
    t->cancelar();
}

TEST_F(TelaDeEntrada, notaAntigaContinuaDoMaiorItemERomaneioEEntradaPeloServidor)
{
    CV_REQUIRE_ENGINE();
    abre();
    ASSERT_EQ(t->ClientDataSet_NFDeEntrada->recordCount(), 1);
    // The invoice loaded on opening has two items, 001 and 002, so the added one must become 003.
    item("KIT-FIX", "1", "19,90");
    EXPECT_EQ(sequencias(), (QStringList{QStringLiteral("001"), QStringLiteral("002"), QStringLiteral("003")}));
    ASSERT_TRUE(t->salvar()) << textos();

    // the release sends nothing pending twice and shows the state the server wrote
    sink.answerYes();
    t->geraRomaneio();
    // The question asked first is in the sink too, so the answer is the last text. The second
    // release is compared as a whole list, which shows that it asks nothing before refusing.
    EXPECT_EQ(sink.texts().last(), QStringLiteral("Romaneio Gerado com sucesso"));
    EXPECT_EQ(campo("Situacao"), QStringLiteral("AGUARDANDO CONFERENCIA"));
    EXPECT_EQ(t->Label_Situacao->text(), QStringLiteral("AGUARDANDO CONFERENCIA"));
    sink.clear();
    t->geraRomaneio();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Nota Adicionada em Outro Romaneio")});
    sink.clear();
    sink.answerYes();
    t->deletar();
    EXPECT_EQ(sink.texts().last(), QString::fromUtf8("Essa nota não pode ser apagada pois ela pertence a um Romaneio!"));

    sink.clear();
    t->entradaNoEstoque();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Entrada Efetuada")});
    EXPECT_EQ(campo("Situacao"), QStringLiteral("ENTRADA EFETUADA"));
    EXPECT_TRUE(t->DBEdit_NotaFiscal->isReadOnly());
    sink.clear();
    t->entradaNoEstoque();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("A entrada desta nota já foi efetuada")});
    sink.clear();
    // Adding and deleting are refused separately, so the same sentence is expected twice, once
    // from incluirItem and once from excluirItem.
    item("KIT-FIX", "1", "1");
    t->excluirItem();
    EXPECT_EQ(sink.texts(), (QStringList{QString::fromUtf8("Essa nota não pode ser alterada pois já foi efetuada a entrada da mesma!"),
                                         QString::fromUtf8("Essa nota não pode ser alterada pois já foi efetuada a entrada da mesma!")}));
    EXPECT_DOUBLE_EQ(f->connection()->scalar(QStringLiteral("Select Saldo From ProdutoSaldo where CodigoDoProduto = '0000000002'")).toDouble(), 41);
}

// An invoice without items can be saved; it is the release that the server turns down. The
// question and the refusal are both expected, in that order, and the state must stay as it was.
TEST_F(TelaDeEntrada, romaneioSemItensMostraARecusaDoServidor)
{
    CV_REQUIRE_ENGINE();
    abre();
    t->novo();
    digita(t->DBEdit_NotaFiscal, QStringLiteral("00004445"));
    for (const char *p : {"Cliente", "Remetente", "Destinatario"}) {
        parte = kDepositante;
        t->consultaParte(QLatin1String(p));
    }
    ASSERT_TRUE(t->salvar()) << textos();
    sink.clear();
    sink.answerYes();
    t->geraRomaneio();
    EXPECT_EQ(sink.texts(), (QStringList{QStringLiteral("Deseja Gerar Romaneio com as notas selecionadas?"),
                                         QString::fromUtf8("A nota não tem itens e não pode ir para um romaneio")}));
    EXPECT_EQ(campo("Situacao"), QStringLiteral("AGUARDANDO ROMANEIO"));
}

} // namespace tela_de_entrada

namespace tela_de_entrada {

// A search straight after the screen opened (its wait window shown and gone twice) finds the
// invoice; one that finds nothing says so.
TEST_F(TelaDeEntrada, aSearchAfterOpeningFindsTheInvoiceOrSaysNoneWasFound)
{
    CV_REQUIRE_ENGINE();
    abre();
    t->ComboBox_PesquisarPor->setCurrentText(QStringLiteral("NOTA FISCAL"));
    t->Edit_NotaPesquisa->setText(QStringLiteral("00009502"));
    t->pesquisar();
    ASSERT_EQ(t->ClientDataSet_NFDeEntrada->recordCount(), 1) << textos();
    EXPECT_EQ(campo("NotaFiscal"), QStringLiteral("00009502"));
    EXPECT_TRUE(sink.texts().isEmpty()) << textos();
    // The second search replaces the result of the first, so no row may be left from the invoice
    // found before.
    t->Edit_NotaPesquisa->setText(QStringLiteral("00000001"));
    t->pesquisar();
    EXPECT_EQ(t->ClientDataSet_NFDeEntrada->recordCount(), 0);
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Nota Fiscal não encontrada.")});
}

} // namespace tela_de_entrada

namespace tela_de_entrada {

// In the main window's area the screen opens 200 pixels above where it was placed, never above
// the top; the party names come from the broker of the operational server.
TEST_F(TelaDeEntrada, abreDuzentosPixelsAcimaENomesPeloServidorOperacional)
{
    CV_REQUIRE_ENGINE();
    QMdiArea area;
    area.resize(1400, 1000);
    area.show();
    // Each case pairs the y the window is placed at with the y expected after showing: 250 - 200 =
    // 50, while 120 - 200 would be -80 and is held at 0.
    struct Caso { int y, esperado; };
    for (const Caso &c : {Caso{250, 50}, Caso{120, 0}}) {
        SCOPED_TRACE(c.y);
        auto *tela = new TForm_NotaFiscaldeEntrada(logistica, nullptr, &f->broker(remote::identity::Operacional));
        QMdiSubWindow *sub = area.addSubWindow(tela);
        // The window is moved before it is shown, since the shift is made from the place it has
        // when it opens.
        sub->move(10, c.y);
        sub->show();
        QApplication::processEvents();
        EXPECT_EQ(sub->y(), c.esperado);
        EXPECT_EQ(tela->Edit_NomeRemetente->text(), QStringLiteral("TECIDOS CAMPINAS INDUSTRIA LTDA"));
        sub->close();
    }
    // a broker with no server behind it: the invoices still open, the names stay empty
    remote::ConnectionBroker semServidor;
    // semServidor is declared after area and so destroyed before it. The screen using it is
    // therefore closed, and the waiting events run, while the broker still exists.
    auto *tela = new TForm_NotaFiscaldeEntrada(logistica, nullptr, &semServidor);
    QMdiSubWindow *sub = area.addSubWindow(tela);
    sub->show();
    QApplication::processEvents();
    EXPECT_EQ(tela->ClientDataSet_NFDeEntrada->recordCount(), 1);
    EXPECT_EQ(tela->Edit_NomeRemetente->text(), QString());
    sub->close();
    QApplication::processEvents();
}

} // namespace tela_de_entrada
