// The product register against the in-process server on the demo, on each engine: a new
// product's defaults, the save messages in their order, the client-code warning, a product saved
// with its packaging getting its codes from the server, a responsible person with movement
// kept, the kit page's refusals; and the warehouse screens opening from their menu rows.
#include "warehouse/products/CadastroDeProdutos.h"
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
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace cv;
using warehouse::TForm_CadastroDeProdutos;

namespace {

// Drives the product form through its own methods and controls, against a server fixture over a
// test database, and reads results from three places: the recorded messages, the form's datasets
// and the tables themselves. A Tela is built anew for each test, with the client and
// responsible-person choices answered by hooks instead of dialogs. The tests lean on rows the demo
// already holds, such as PAR-10, product 0000000001 and person 000001, so a change to the demo
// data can break them. Steps inside a test build on one another, and the message sink is cleared
// wherever a new list is about to be checked.
const QString kCliente = QStringLiteral("61.234.567/0001-17");

struct Tela : ::testing::Test {
    Tela() : banco("cvprd_")
    {
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        // The branch lives in shared configuration and is set before the form is built; the first
        // test expects a new product to carry this 01.
        shell::Config().Filial = QStringLiteral("01");
        logistica = &f->broker(remote::identity::Logistica);
        t = new TForm_CadastroDeProdutos(logistica);
        t->escolheCliente = [] { return kCliente; };
        // The lambda reads the member at the time of the call, so a test can change the person
        // after the form has been built.
        t->escolheResponsavel = [this](const QString &, const QString &) { return responsavel; };
        t->show();
        QApplication::processEvents();
    }
    // The form is deleted in the destructor body, while the broker it was given, which belongs to
    // the server fixture, still exists; the members go only afterwards.
    ~Tela() override { delete t; }
    std::string textos() const { return sink.texts().join(QStringLiteral(" | ")).toStdString(); }
    // QLineEdit::setText emits textChanged but not textEdited, so the signal is emitted by hand to
    // make the change count as typing. commitOrReport then pushes the text to the field, which a
    // later salvar or calculation needs.
    void digita(QLineEdit *e, const QString &texto)
    {
        e->setFocus();
        e->setText(texto);
        emit e->textEdited(texto);   // as typed: the control starts the edit
        if (auto *d = ui::DataControl::of(e))
            d->commitOrReport();
    }
    // Trimmed, so blanks that pad a stored value do not affect the comparison.
    QString campo(const char *nome) { return t->ClientDataSet_Produto->fieldByName(QLatin1String(nome))->asString().trimmed(); }

    // Members are destroyed in reverse order, so the server fixture goes before the database whose
    // options it was started with. Keep banco above f.
    test::BancoDoTeste banco;
    std::unique_ptr<test::ServerFixture> f;
    remote::ConnectionBroker *logistica = nullptr;
    TForm_CadastroDeProdutos *t = nullptr;
    ui::RecordingMessageSink sink;
    QString responsavel = QStringLiteral("000001");
};

TEST_F(Tela, novoProdutoTemSeusPadroesEAsMensagensDeSalvarVemNaOrdem)
{
    CV_REQUIRE_ENGINE();
    t->novo();
    EXPECT_EQ(t->PageControl->currentIndex(), 1);
    EXPECT_EQ(campo("Filial"), QStringLiteral("01"));
    EXPECT_EQ(t->ClientDataSet_Produto->fieldByName(QStringLiteral("Estoque"))->asFloat(), 0.0);
    for (const char *c : {"ProdutoPerecivel", "PossuiLoteProprio", "SujeitoAValidade", "ImprimeKitNaNf"})
        EXPECT_EQ(campo(c), QStringLiteral("NAO")) << c;

    // Each save stops at the first thing missing: the client code, then the description, then the
    // packaging. One gap is filled between saves and the sink is not cleared, so the final list
    // proves the order as well as the texts.
    t->salvar();
    digita(t->DBEdit_CodigoDoProdutoCliente, QStringLiteral("NOVO-1"));
    t->salvar();
    t->DBEdit_Descricao->setFocus();
    digita(t->DBEdit_Descricao, QStringLiteral("PRODUTO NOVO"));
    t->salvar();
    // The refusal for the missing packaging also moves the form from tab 1, where novo left it, to
    // tab 2.
    EXPECT_EQ(t->PageControl->currentIndex(), 2);
    ASSERT_EQ(sink.texts(), (QStringList{QStringLiteral("Digite o código do cliente!"), QStringLiteral("Digite a descrição do produto!"),
                                         QStringLiteral("Adicione a embalagem do produto!")}))
        << textos();

    // a packaging row, but no client and PICKING without a position: the box lists both lines
    sink.clear();
    t->novaEmbalagem();
    t->ClientDataSet_ProdutoEmbalagem->fieldByName(QStringLiteral("Unidade"))->setValue(QStringLiteral("UN"));
    t->salvaEmbalagem();
    t->ClientDataSet_Produto->fieldByName(QStringLiteral("Movimentacao"))->setValue(QStringLiteral("PICKING"));
    t->salvar();
    // Unlike the three earlier refusals, these checks are gathered into one message, its lines
    // joined by a carriage return.
    ASSERT_EQ(sink.messages.size(), 1) << textos();
    EXPECT_EQ(sink.messages.first().caption, QStringLiteral("Atenção"));
    EXPECT_EQ(sink.messages.first().text,
              QStringLiteral("Cadastro não efetuado:\r- indique o Cliente\r- informe o picking (área de coleta) do produto"));

    // with the client and a stock product it is stored, numbered by the server
    sink.clear();
    // The client comes from the fixture's escolheCliente hook, which removes the first of the two
    // complaints; changing PICKING to ESTOQUE removes the second.
    t->consultaCliente();
    t->ClientDataSet_Produto->fieldByName(QStringLiteral("Movimentacao"))->setValue(QStringLiteral("ESTOQUE"));
    // The material type shows up in the expected code below: METPAUMP0002 contains this MP.
    t->ClientDataSet_Produto->fieldByName(QStringLiteral("TipoDeMaterial"))->setValue(QStringLiteral("MP"));
    t->salvar();
    EXPECT_TRUE(sink.messages.isEmpty()) << textos();
    EXPECT_EQ(t->ProdutoCorrente.size(), 10);
    EXPECT_EQ(campo("NossoCodigo"), QStringLiteral("METPAUMP0002"));
    // The packaging row was entered before the product had a code, so finding it in the table
    // under ProdutoCorrente proves that the server's code reached the child row too.
    EXPECT_EQ(f->connection()->scalar(QStringLiteral("Select Count(*) From ProdutoEmbalagem where CodigoDoProduto = '%1'").arg(t->ProdutoCorrente)).toInt(), 1);
}

TEST_F(Tela, codigoDoClienteRepetidoAvisaSemImpedirEEmbalagemCalculaACubagem)
{
    CV_REQUIRE_ENGINE();
    t->novo();
    digita(t->DBEdit_CodigoDoProdutoCliente, QStringLiteral("PAR-10"));
    // digita only enters the control, so the handler for leaving it is called directly. The steps
    // that follow on the same new product show that the warning does not block the entry.
    t->codigoClienteSaiu();
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages.first().text, QStringLiteral("Já existe um Produto cadastrado com este Código de Cliente! Filial: 01 Produto: "
                                                         "PAR-10 Cliente: METALURGICA PAULISTA LTDA"));
    t->novaEmbalagem();
    data::ClientDataSet *e = t->ClientDataSet_ProdutoEmbalagem;
    e->fieldByName(QStringLiteral("Unidade"))->setValue(QStringLiteral("CX"));
    // The comma is the decimal separator: 0,5 x 1 x 1 gives a volume of 0.5. The expected weights
    // follow from it, 0.5 x 300 = 150 by road and 0.5 x 165 = 82.5 by air.
    digita(t->DBEdit_Largura, QStringLiteral("0,5"));
    digita(t->DBEdit_Altura, QStringLiteral("1"));
    digita(t->DBEdit_Comprimento, QStringLiteral("1"));
    t->medidaSaiu();
    EXPECT_DOUBLE_EQ(e->fieldByName(QStringLiteral("Cubagem"))->asFloat(), 0.5);
    EXPECT_DOUBLE_EQ(e->fieldByName(QStringLiteral("PesoCubadoRodoviario"))->asFloat(), 150);
    EXPECT_DOUBLE_EQ(e->fieldByName(QStringLiteral("PesoCubadoAereo"))->asFloat(), 82.5);
    // a minimum unit of factor 2 stays in edit with the message
    sink.clear();
    e->fieldByName(QStringLiteral("Fator"))->setValue(2.0);
    t->salvaEmbalagem();
    // The refused row must remain in edit, so the clerk can correct the factor without entering
    // the packaging again.
    EXPECT_TRUE(e->isEditing());
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Essa embalagem foi escolhida como unidade minima. Portanto o fator tem que ser 1!")});
}

TEST_F(Tela, responsavelComMovimentoFicaEKitRecusaOProprioProdutoEOutroCliente)
{
    CV_REQUIRE_ENGINE();
    t->ComboBox_PesquisarPor->setCurrentText(QStringLiteral("CODIGO CLIENTE"));
    t->Edit_Pesquisa->setText(QStringLiteral("PAR-10"));
    t->pesquisar();
    ASSERT_EQ(t->ProdutoCorrente, QStringLiteral("0000000001")) << textos();
    t->PageControl->setCurrentIndex(1);
    EXPECT_EQ(t->Edit_Grupo->text(), QStringLiteral("FERRAGENS - PARAFUSOS"));
    // the demo person 000001 already holds the product
    t->adicionaResponsavel();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Resposavel já atribuido a esse cliente!")});
    sink.clear();
    // The balance is written straight to the table after the product was loaded, so the refusal
    // depends on the deletion seeing current data rather than what the form read earlier.
    f->connection()->exec(QStringLiteral("Insert into PRODUTOESTOQUERESPONSAVEL (Filial, Cnpj, CodigoDoProduto, CodigoDoResponsavel, Saldo) "
                                         "values ('01', '%1', '0000000001', '000001', 4)").arg(kCliente));
    t->excluiResponsavel();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("O Responsável não pode ser excluído pois existe movimento para ele.")});
    EXPECT_EQ(t->ClientDataSet_ClienteResp->recordCount(), 1);

    sink.clear();
    t->PageControl->setCurrentIndex(3);
    EXPECT_EQ(t->Label_Kit->text(), QStringLiteral("Produtos Utilizados para a Fabrição de 1 Pc"));
    // Three refusals in a row: the product as its own component, a code this client does not have,
    // and a quantity of zero. They pile up in the sink and are compared together, in order.
    t->Edit_CodigoKit->setText(QStringLiteral("0000000001"));
    t->codigoDoComponenteMudou();
    t->Edit_CodigoKit->setText(QStringLiteral("9999999999"));
    t->codigoDoComponenteMudou();
    t->Edit_QuantidadeKit->setText(QStringLiteral("0"));
    t->incluiNoKit();
    EXPECT_EQ(sink.texts(), (QStringList{QStringLiteral("O Produto não pode usar ele mesmo para ser Fabricado"),
                                         QStringLiteral("Produto não Encontrado para este Cliente."), QStringLiteral("Quantidade Inválida")}))
        << textos();
}

TEST_F(Tela, telasDoArmazemAbremPelasLinhasDoMenu)
{
    CV_REQUIRE_ENGINE();
    // Registration has to come before the loop, which looks up each menu row's screen under the
    // letter T followed by its Form value.
    warehouse::registraTelasDoArmazem();
    const data::DataPacket menu = f->connection()->query(QStringLiteral("Select Form From Menu where NomeDoModulo = 'Logistica' and Id >= '2200' and Id <= '2299'"));
    int telas = 0;
    for (const auto &r : menu.rows) {
        const QString form = r.value(0).toString().trimmed();
        if (form.isEmpty())
            continue;   // the module's heading row
        ++telas;
        EXPECT_TRUE(ui::isScreenRegistered(QLatin1Char('T') + form)) << form.toStdString();
    }
    // The exact count keeps the test from passing on an empty query, when the loop would check
    // nothing.
    EXPECT_EQ(telas, 10);
    // the demo's administrator sees them through the warehouse profile
    EXPECT_EQ(f->connection()->scalar(QStringLiteral("Select Count(*) From UsuariosAcessos UA join PerfisAcessos PA on (PA.Filial = UA.Filial and "
                                                     "PA.CodigoDoPerfil = UA.CodigoDoPerfil) where UA.UserId = '0002' and PA.NomeDoModulo = 'Logistica' and PA.Id >= '2200' and PA.Id <= '2299'"))
                  .toInt(),
              menu.rows.size());
    warehouse::TForm_TipoDeGrupo tipos(logistica);
    tipos.show();
    QApplication::processEvents();
    EXPECT_GE(tipos.dataSet()->recordCount(), 2);
}

} // namespace
