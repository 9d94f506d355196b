// The typed orders on the demo database, over the wire and on their screen: the branch's control
// given by the provider to each of two sessions, the refusals per order, the searches over every
// branch and only by the listed kinds, the typed sector padded to a code or a key, the party
// boxes checked against the clients.
#include "loads/orders/Consultas.h"
#include "loads/orders/DigitarRomaneioPedido.h"
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/RecusaDaGravacao.h"
#include "tests/support/ServerFixture.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

#include <memory>

using namespace cv;

namespace {

// Orders typed with this sender and the shop below are accepted in the tests, so a case that swaps
// one of them has a single reason to be refused.
constexpr auto RemetenteDaDemo = "61.234.567/0001-17";
constexpr auto LojaDaDemo = "73.444.555/0001-04";
// The check digits 81 are correct, so a refusal of this number comes from the look-up among the
// clients and not from a malformed CNPJ.
constexpr auto CnpjSemCadastro = "11.222.333/0001-81";

// Each test gets a server, a connection and a message sink of its own. What the tests share is the
// shell's global session, which SetUp fills and TearDown puts back.
class PedidosDigitados : public ::testing::Test {
protected:
    void SetUp() override
    {
        f = std::make_unique<test::ServerFixture>();
        // The clock stands still at 15 June 2026, 09:30; the default period of the screen is
        // checked against this day, so moving it means changing those dates too.
        f->setClock(QDateTime(QDate(2026, 6, 15), QTime(9, 30)));
        c = f->connection();
        shell::TdmConexao &m = shell::dmConexao();
        // The screen tests hand the form no connection of their own, so the shared data module has
        // to be wired to the fixture's socket before a form is made.
        m.ConnectionBroker_OperacionalCadastro->setConnection(&f->socket(remote::identity::OperacionalCadastro));
        shell::TConfig &cfg = shell::Config();
        // Config() returns a reference to the one shared configuration, so these lines change it
        // for the whole process. Branch 01 is the one the session may write to: an order of branch
        // 02 is refused for it.
        cfg.Login = QStringLiteral("MASTER");
        cfg.Nivel = QStringLiteral("9");
        cfg.Filial = QStringLiteral("01");
    }
    void TearDown() override
    {
        // The handle came from the fixture, so it is let go before the fixture is destroyed.
        c = {};
        f.reset();
        // A default configuration replaces the test's one, so that login, level and branch do not
        // leak into the next test.
        shell::Config() = shell::TConfig{};
    }
    // The order provider's empty opening through a session of its own.
    std::unique_ptr<data::ClientDataSet> pedidos(remote::ConnectionBroker &b)
    {
        // Provider, statement and parameters are all set before open(). The dataset comes back
        // open and without rows, ready for append(). It uses the broker without owning it, so it
        // must be gone before the fixture is; as a local of a test it is.
        auto ds = std::make_unique<data::ClientDataSet>();
        ds->setRemoteServer(&b);
        ds->setProviderName(QLatin1String(loads::orders::consulta::ProviderLogisticaPedido));
        ds->setCommandText(QLatin1String(loads::orders::consulta::PedidoNenhum));
        ds->setParam(QStringLiteral("filiallancamento"), QStringLiteral("01"));
        ds->setParam(QStringLiteral("controle"), QString());
        ds->open();
        return ds;
    }
    // Appends and posts one order in the dataset alone. Nothing reaches the server until
    // recusaDaGravacao sends the pending rows.
    static void novoPedido(data::ClientDataSet &ds, const char *pedido, const char *remetente, const char *destinatario = LojaDaDemo)
    {
        ds.append();
        ds.fieldByName(QStringLiteral("FilialLancamento"))->setValue(QStringLiteral("01"));
        // New rows all carry the same placeholder as their control; the server puts the real one
        // in its place when it saves.
        ds.fieldByName(QStringLiteral("Controle"))->setValue(QLatin1String(loads::orders::consulta::ControleDoPedidoNovo));
        ds.fieldByName(QStringLiteral("Pedido"))->setValue(QLatin1String(pedido));
        ds.fieldByName(QStringLiteral("Remetente"))->setValue(QLatin1String(remetente));
        ds.fieldByName(QStringLiteral("Destinatario"))->setValue(QLatin1String(destinatario));
        ds.post();
    }
    // Writes the order straight to the database, past the provider and its refusals. That is how a
    // test can plant an order of another branch or one already on a load.
    void guardaPedido(const char *filial, const char *controle, const char *pedido, const char *carga = nullptr)
    {
        // CargaFilial and Carga go in together: both null without a load, or the order's own
        // branch and the given number with one. Emissao is not among the columns given.
        c->exec(QStringLiteral("Insert into LogisticaPedido (FilialLancamento, Controle, Pedido, Remetente, Destinatario, Situacao, "
                               "CargaFilial, Carga) values (:F, :C, :P, :R, :D, 'PEDIDO DIGITADO', :CF, :CC)"),
                {data::Param{QStringLiteral("F"), QLatin1String(filial)}, data::Param{QStringLiteral("C"), QLatin1String(controle)},
                 data::Param{QStringLiteral("P"), QLatin1String(pedido)}, data::Param{QStringLiteral("R"), QLatin1String(RemetenteDaDemo)},
                 data::Param{QStringLiteral("D"), QLatin1String(LojaDaDemo)},
                 data::Param{QStringLiteral("CF"), carga ? QVariant(QLatin1String(filial)) : QVariant()},
                 data::Param{QStringLiteral("CC"), carga ? QVariant(QLatin1String(carga)) : QVariant()}});
    }
    // Reads one value as text, trimmed so that the padding of a fixed-width column cannot upset a
    // comparison. Counts come back as text as well, hence the quoted numbers in the checks.
    QString texto(const QString &sql) { return c->scalar(sql).toString().trimmed(); }

    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
    // New for each test, so the first text in it is the first message that test caused.
    ui::RecordingMessageSink sink;
};

} // namespace

TEST_F(PedidosDigitados, twoSessionsSavingOrdersGetTheBranchsNextControlsBackInTheirRows)
{
    auto a = pedidos(f->broker(remote::identity::OperacionalCadastro));
    auto b = pedidos(f->broker(remote::identity::OperacionalCadastro));
    // Both rows are pending with the same branch and the same placeholder before either is saved,
    // so distinct controls can come from nowhere but the server.
    novoPedido(*a, "PA1", RemetenteDaDemo);
    novoPedido(*b, "PB1", RemetenteDaDemo);
    // An empty answer means the save was accepted. The later checks read the saved rows, so a
    // refusal stops the test here.
    ASSERT_EQ(test::recusaDaGravacao(*a), QString());
    ASSERT_EQ(test::recusaDaGravacao(*b), QString());
    // The dataset is not reopened: the control read here has travelled back into the very row that
    // was sent.
    const QString ca = a->fieldByName(QStringLiteral("Controle"))->asString().trimmed();
    const QString cb = b->fieldByName(QStringLiteral("Controle"))->asString().trimmed();
    EXPECT_EQ(ca.size(), 12);
    EXPECT_EQ(cb.size(), 12);
    EXPECT_NE(ca, cb);
    EXPECT_GT(texto(QStringLiteral("Select Count(*) from LogisticaPedido")).toInt(), 2) << "beside the demo's orders";
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) from LogisticaPedido where FilialLancamento='01' and Controle in ('%1', '%2')").arg(ca, cb)),
              QStringLiteral("2"));
    // The placeholder must be replaced before the row is stored, not afterwards.
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) from LogisticaPedido where Controle='NOVO PEDIDO!'")), QStringLiteral("0"));
}

TEST_F(PedidosDigitados, eachOrderIsRefusedForAnUnknownPartyAnotherBranchOrItsLoad)
{
    // The session works as branch 01, so the first order belongs to another branch and the second
    // to its own, but on load 000000000555.
    guardaPedido("02", "000000000077", "OUTRA");
    guardaPedido("01", "000000000078", "NACARGA", "000000000555");
    // Each case fills an open, empty dataset through muda and names in recusa a fragment the
    // refusal must contain.
    struct Caso {
        const char *nome;
        std::function<void(data::ClientDataSet &)> muda;
        const char *recusa;
    };
    const Caso casos[] = {
        {"unregistered sender", [](data::ClientDataSet &ds) { novoPedido(ds, "X1", CnpjSemCadastro); }, "não está cadastrado"},
        {"unregistered recipient", [](data::ClientDataSet &ds) { novoPedido(ds, "X2", RemetenteDaDemo, CnpjSemCadastro); },
         "não está cadastrado"},
        {"no sender", [](data::ClientDataSet &ds) { novoPedido(ds, "X3", ""); }, "Remetente"},
        {"a load sent by the client",
         [](data::ClientDataSet &ds) {
             // The row is posted first and edited again while still unsent, because novoPedido
             // does not fill Carga.
             novoPedido(ds, "X4", RemetenteDaDemo);
             ds.edit();
             ds.fieldByName(QStringLiteral("Carga"))->setValue(QStringLiteral("000000000001"));
             ds.post();
         },
         "montagem de carga"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        // A dataset for each case: a refused row stays pending and would otherwise be sent again
        // with the next one.
        auto ds = pedidos(f->broker(remote::identity::OperacionalCadastro));
        k.muda(*ds);
        // An accepted order gives an empty text, which contains no fragment, so the check fails
        // then too. The fragments are UTF-8 because of their accents.
        EXPECT_TRUE(test::recusaDaGravacao(*ds).contains(QString::fromUtf8(k.recusa)));
    }
    // The cases number their orders X1 to X4 and the planted ones do not begin with X, so zero
    // means that no refused order was stored.
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) from LogisticaPedido where Pedido like 'X%'")), QStringLiteral("0"));

    // the search shows every branch's orders; only the session's are changed, and not one on a load
    auto ds = pedidos(f->broker(remote::identity::OperacionalCadastro));
    ds->close();
    ds->setCommandText(QLatin1String(loads::orders::consulta::PedidosPorNumero));
    ds->setParam(QStringLiteral("P0"), QStringLiteral("OUTRA"));
    ds->open();
    ASSERT_EQ(ds->recordCount(), 1);
    ds->edit();
    ds->fieldByName(QStringLiteral("SetorDoCliente"))->setValue(QStringLiteral("X"));
    ds->post();
    EXPECT_TRUE(test::recusaDaGravacao(*ds).contains(QStringLiteral("Filial")));
    // Drops the refused edit, so that the next save carries the removal alone.
    ds->cancelUpdates();
    ds->close();
    ds->setParam(QStringLiteral("P0"), QStringLiteral("NACARGA"));
    ds->open();
    ASSERT_EQ(ds->recordCount(), 1);
    ds->remove();
    const QString recusa = test::recusaDaGravacao(*ds);
    // The refusal has to name the load that holds the order, not merely say no.
    EXPECT_TRUE(recusa.contains(QStringLiteral("000000000555"))) << recusa.toStdString();
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) from LogisticaPedido where Pedido in ('OUTRA', 'NACARGA')")), QStringLiteral("2"));
}

TEST_F(PedidosDigitados, theScreenSearchesEveryBranchByTheListedKindsOnly)
{
    // Number 7001 exists in both branches and 7002 in one. A search kept to the session's branch
    // would find one order instead of two.
    guardaPedido("01", "000000000071", "7001");
    guardaPedido("02", "000000000072", "7001");
    guardaPedido("02", "000000000073", "7002");
    loads::orders::TForm_DigitarRomaneioPedido tela;
    EXPECT_EQ(tela.DateEdit_Inicial->date(), QDate(2026, 6, 14)) << "the server's date minus one";
    EXPECT_EQ(tela.DateEdit_Final->date(), QDate(2026, 6, 15));
    tela.ComboBox_Pesquisa->setCurrentText(QStringLiteral("PEDIDO"));
    EXPECT_TRUE(tela.MaskEdit_Pesquisa->editMask().isNull());
    tela.MaskEdit_Pesquisa->setText(QStringLiteral("7001"));
    tela.Pesquisar();
    EXPECT_EQ(tela.ClientDataSet_Pedido->recordCount(), 2) << "both branches' order 7001";

    tela.ComboBox_Pesquisa->setCurrentText(QStringLiteral("REMETENTE"));
    EXPECT_FALSE(tela.MaskEdit_Pesquisa->editMask().isNull()) << "a party is typed in the CNPJ mask";
    // guardaPedido gives every order this sender, so all three planted orders join the two of the
    // demo.
    tela.MaskEdit_Pesquisa->setValue(QLatin1String(RemetenteDaDemo));
    tela.Pesquisar();
    EXPECT_EQ(tela.ClientDataSet_Pedido->recordCount(), 5) << "the demo's two and these three";

    // a kind typed by hand was spliced as a column name: now it searches nothing
    tela.ComboBox_Pesquisa->setEditText(QStringLiteral("1=1 or PEDIDO"));
    tela.Pesquisar();
    EXPECT_EQ(sink.texts().value(0), QStringLiteral("Escolha um tipo de pesquisa da lista!"));
    EXPECT_EQ(tela.ClientDataSet_Pedido->recordCount(), 5) << "the last search stays";

    tela.ComboBox_Pesquisa->setCurrentText(QStringLiteral("EMISSAO"));
    EXPECT_TRUE(tela.MaskEdit_Pesquisa->isHidden());
    // the demo's orders carry the day the demo was made
    const QDate dia = c->scalar(QStringLiteral("Select Emissao from LogisticaPedido where Pedido='8801'")).toDateTime().date();
    // The day is read from order 8801 instead of the fixed clock. The period ends on that same
    // day, so the search must include its last day.
    tela.DateEdit_Inicial->setDate(dia.addDays(-1));
    tela.DateEdit_Final->setDate(dia);
    tela.Pesquisar();
    EXPECT_EQ(tela.ClientDataSet_Pedido->recordCount(), 2) << "the demo's two orders";
    // From three days before to one day before: the period stops just short of the demo's orders.
    tela.DateEdit_Inicial->setDate(dia.addDays(-3));
    tela.DateEdit_Final->setDate(dia.addDays(-1));
    tela.Pesquisar();
    EXPECT_EQ(tela.ClientDataSet_Pedido->recordCount(), 0);
}

TEST_F(PedidosDigitados, aTypedSectorIsACodePaddedToSixOrAKeyPaddedToTenAndATypedPartyMustBeAClient)
{
    // The first sector is to be found by its code 000123 and the second by its key 0012345678; its
    // code 008888 is different, so neither can be found the other way.
    c->exec(QStringLiteral("Insert Into SETOR (ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Bairro) Values "
                           "('ZP00000123', 'BAI', '000001', '000123', 'SETOR CENTO E VINTE E TRES'), "
                           "('0012345678', 'BAI', '000001', '008888', 'SETOR DA CHAVE')"));
    loads::orders::TForm_DigitarRomaneioPedido tela;
    tela.abre();
    tela.novo();
    ASSERT_EQ(tela.pageControl()->currentIndex(), 1);
    EXPECT_EQ(tela.ClientDataSet_Pedido->fieldByName(QStringLiteral("Controle"))->asString().trimmed(), QStringLiteral("NOVO PEDIDO!"));
    EXPECT_EQ(tela.ClientDataSet_Pedido->fieldByName(QStringLiteral("Situacao"))->asString().trimmed(), QStringLiteral("PEDIDO DIGITADO"));
    struct Caso {
        const char *digitado, *chave;
    };
    // "123" becomes code 000123. "12345678" is too long for a code and becomes key 0012345678.
    // "12A" is no number and "999" becomes 000999, which no sector has; both must end in the same
    // message.
    for (const Caso &k : {Caso{"123", "ZP00000123"}, Caso{"12345678", "0012345678"}, Caso{"12A", nullptr}, Caso{"999", nullptr}}) {
        SCOPED_TRACE(k.digitado);
        sink.clear();
        // Cleared each time, so the key found by one case cannot pass for the result of the next.
        tela.ClientDataSet_Pedido->fieldByName(QStringLiteral("ChaveDoSetor"))->clear();
        tela.DBEdit_Setor->setText(QLatin1String(k.digitado));
        EXPECT_EQ(tela.saiuDoSetor(), k.chave != nullptr);
        EXPECT_EQ(tela.ClientDataSet_Pedido->fieldByName(QStringLiteral("ChaveDoSetor"))->asString().trimmed(),
                  k.chave ? QLatin1String(k.chave) : QLatin1String(""));
        EXPECT_EQ(sink.texts(), k.chave ? QStringList() : QStringList{QStringLiteral("Setor não encontrado!")})
            << "never a conversion error";
    }

    // an unknown CNPJ asks for a registered client and opens the look-up; the empty mask is no party
    int consultas = 0;
    // Stands in for the look-up window: it counts the calls and answers with the demo's shop.
    tela.consultaCliente = [&consultas] {
        ++consultas;
        return QString::fromLatin1(LojaDaDemo);
    };
    sink.clear();
    tela.DBEdit_Destinatario->setValue(QString());
    tela.saiuDoCliente(tela.DBEdit_Destinatario);
    EXPECT_EQ(consultas, 0);
    tela.DBEdit_Destinatario->setValue(QLatin1String(CnpjSemCadastro));
    tela.saiuDoCliente(tela.DBEdit_Destinatario);
    // Exactly one message, so the empty box before it caused none.
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("É necessário informar um cliente cadastrado!")});
    EXPECT_EQ(consultas, 1);
    EXPECT_EQ(tela.ClientDataSet_Pedido->fieldByName(QStringLiteral("Destinatario"))->asString().trimmed(), QLatin1String(LojaDaDemo));
    EXPECT_FALSE(tela.DBEdit_Destinatario->toolTip().isEmpty()) << "the client's trade name";

    // saved: the server's control replaces "NOVO PEDIDO!" in the row
    tela.ClientDataSet_Pedido->fieldByName(QStringLiteral("Pedido"))->setValue(QStringLiteral("R900"));
    tela.ClientDataSet_Pedido->fieldByName(QStringLiteral("Remetente"))->setValue(QLatin1String(RemetenteDaDemo));
    // The last sector tried above was not found and left the field empty, so a key is set again
    // before saving.
    tela.ClientDataSet_Pedido->fieldByName(QStringLiteral("ChaveDoSetor"))->setValue(QStringLiteral("0012345678"));
    tela.confirmar();
    const QString controle = tela.ClientDataSet_Pedido->fieldByName(QStringLiteral("Controle"))->asString().trimmed();
    EXPECT_NE(controle, QStringLiteral("NOVO PEDIDO!"));
    EXPECT_EQ(texto(QStringLiteral("Select ChaveDoSetor || '/' || Situacao from LogisticaPedido where FilialLancamento='01' and "
                                   "Controle='%1'")
                        .arg(controle)),
              QStringLiteral("0012345678/PEDIDO DIGITADO"));
}
