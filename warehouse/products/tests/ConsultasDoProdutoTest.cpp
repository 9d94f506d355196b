// The product look-ups and views on the demo, on each engine: the kit look-up by code filled to
// ten digits; the basic look-up in its own state at every opening, by each kind, answering code +
// description and leaving the unit value, "Produto não encontrado" and an empty answer; the
// balances per person, the divergent products in both forms with "Sem Movimento" as a plain
// message.
#include "warehouse/products/ConsultasDoProduto.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include "tests/support/PrintQString.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace cv;

namespace {

struct Consultas : ::testing::Test {
    Consultas() : banco("cvcpr_")
    {
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        logistica = &f->broker(remote::identity::Logistica);
        warehouse::DefineBrokerDaConsultaDeProdutos(logistica);
    }
    ~Consultas() override { warehouse::DefineBrokerDaConsultaDeProdutos(nullptr); }
    test::BancoDoTeste banco;
    std::unique_ptr<test::ServerFixture> f;
    remote::ConnectionBroker *logistica = nullptr;
    ui::RecordingMessageSink sink;
};

TEST_F(Consultas, kitRespondeCodigoEDescricao)
{
    CV_REQUIRE_ENGINE();
    // the kit look-up: "1" by product code becomes 0000000001; one row per packaging unit
    ui::ScopedModalRunner kit([](QDialog &d) {
        auto &c = static_cast<warehouse::TForm_ConsultaProdutoKit &>(d);
        c.ComboBox_ConsultarPor->setCurrentIndex(1);
        c.Edit_Consulta->setText(QStringLiteral("1"));
        c.pesquisar();
        EXPECT_EQ(c.Edit_Consulta->text(), QStringLiteral("0000000001"));
        EXPECT_EQ(c.ClientDataSet_Produto->recordCount(), 2);
        return int(QDialog::Accepted);
    });
    QString descricao, codigo;
    warehouse::SelecionaProdutoDoKit(descricao, QString(), codigo, logistica);
    EXPECT_EQ(codigo, QStringLiteral("0000000001"));
    EXPECT_EQ(descricao, QStringLiteral("PARAFUSO SEXTAVADO 10MM"));

}

// The basic look-up as the clerk uses it: every opening in its own state, a search of each kind
// with its text bound, a product listed once per packaging answering the same code, and any close
// but OK answering nothing and 0.
TEST_F(Consultas, aBasicaAbreSempreLimpaEProcuraPorCadaTipo)
{
    CV_REQUIRE_ENGINE();
    struct Passo {
        int tipo;
        QString texto;
        int linhas;
        int linhaEscolhida;
        bool aceita;
    };
    Passo passo;
    QStringList estados;
    ui::ScopedModalRunner dialogo([&](QDialog &d) {
        auto &c = static_cast<warehouse::TForm_ProdutoBasicoConsulta &>(d);
        estados << c.windowTitle() + u'|' + c.ComboBox_ConsultarPor->currentText() + u'|' + c.Edit_Consulta->text() + u'|' +
                       c.Label_Encontrado->text();
        c.ComboBox_ConsultarPor->setCurrentIndex(passo.tipo);
        c.Edit_Consulta->setText(passo.texto);
        c.BitBtn_Pesquisar->click();
        EXPECT_EQ(c.ClientDataSet_Produto->active() ? c.ClientDataSet_Produto->recordCount() : 0, passo.linhas) << passo.texto.toStdString();
        if (passo.linhas > 0) {
            EXPECT_EQ(c.Label_Encontrado->text(), QStringLiteral("Encontrado %1 Produtos").arg(passo.linhas));
            c.ClientDataSet_Produto->setRecNo(passo.linhaEscolhida);
            EXPECT_FALSE(c.DBEdit_Descricao->text().isEmpty());
            EXPECT_GT(c.ClientDataSet_Embalagem->recordCount(), 0) << "the packagings of the current product";
        }
        return passo.aceita ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    const QString parafuso = QStringLiteral("0000000001PARAFUSO SEXTAVADO 10MM");
    const struct {
        Passo passo;
        QString resposta;
        double valor;
    } casos[] = {
        // two packagings: listed twice, either row the same answer
        {{2, QStringLiteral("SEXTAVADO"), 2, 1, true}, parafuso, 0.35},
        {{2, QStringLiteral("SEXTAVADO"), 2, 2, true}, parafuso, 0.35},
        {{1, QStringLiteral("7891234567901"), 1, 1, true}, QStringLiteral("0000000002KIT DE FIXACAO 50 PECAS"), 19.9},
        {{0, QStringLiteral("KIT-FIX"), 1, 1, true}, QStringLiteral("0000000002KIT DE FIXACAO 50 PECAS"), 19.9},
        // the client's code as typed, not a part of it
        {{0, QStringLiteral("KIT"), 0, 0, true}, QString(), 0},
        {{2, QStringLiteral("SEXTAVADO"), 2, 1, false}, QString(), 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.passo.texto.toStdString());
        passo = c.passo;
        sink.clear();
        EXPECT_EQ(warehouse::SelecionaProdutoBasico(QStringLiteral("DESCRICAO"), QStringLiteral("NAO-EXISTE"), QStringLiteral("Outro")), c.resposta);
        EXPECT_DOUBLE_EQ(warehouse::Form_ProdutoBasicoConsulta().ValorUnitario, c.valor);
        EXPECT_EQ(sink.texts(), c.passo.linhas == 0 ? QStringList{QStringLiteral("Produto não encontrado")} : QStringList{});
    }
    for (const QString &e : estados)
        EXPECT_EQ(e, QStringLiteral("Consulta de Produtos|CODIGO DO CLIENTE||Encontrado 0 Produtos")) << "each opening finds its own state";
}

TEST_F(Consultas, saldoPorResponsavelEDivergentesNasDuasFormas)
{
    CV_REQUIRE_ENGINE();
    auto c = f->connection();
    c->exec(QStringLiteral("Insert into PRODUTOESTOQUERESPONSAVEL (Filial, Cnpj, CodigoDoProduto, CodigoDoResponsavel, Saldo, Base) "
                           "values ('01', '61.234.567/0001-17', '0000000001', '000001', 100, 'NAO')"));
    c->exec(QStringLiteral("Insert into ProdutoSaldo (CodigoDoProduto, Saldo, Unidade) values ('0000000001', 100, 'PC')"));
    // one box of 100 pieces on a pallet: 100 in stock units, 1 as counted
    c->exec(QStringLiteral("Insert into PRODUTOESTOQUELOTE (Filial, CodigoDoProduto, Lote, Saldo, Unidade) values ('01', '0000000001', 'P1', 1, 'CX')"));
    warehouse::TForm_ProdutoResponsavel r(logistica);
    r.escolheProduto = [] { return QStringLiteral("0000000001PARAFUSO SEXTAVADO 10MM"); };
    r.consultaProduto();
    ASSERT_EQ(r.ClientDataSet_Saldo->recordCount(), 1);
    EXPECT_EQ(r.ClientDataSet_Saldo->fieldByName(QStringLiteral("Responsavel"))->asString().trimmed(), QStringLiteral("ESTOQUE CENTRAL"));
    EXPECT_EQ(r.ClientDataSet_Saldo->fieldByName(QStringLiteral("Unidade"))->asString().trimmed(), QStringLiteral("PC"));

    warehouse::TForm_ProdutosDivergentes d(logistica);
    d.consultaCliente = [] { return QStringLiteral("61.234.567/0001-17"); };
    d.escolheCliente();
    d.pesquisar();   // by the factor: 100 = 1 x 100, nothing differs
    EXPECT_EQ(d.ClientDataSet_Divergentes->recordCount(), 0);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages.first().text, QStringLiteral("Sem Movimento"));
    EXPECT_EQ(sink.messages.first().icon, ui::MessageIcon::None);
    d.CheckBox_Responsavel->setChecked(true);
    d.pesquisar();   // the plain sum of pallets is 1, not 100
    ASSERT_EQ(d.ClientDataSet_Divergentes->recordCount(), 1);
    EXPECT_DOUBLE_EQ(d.ClientDataSet_Divergentes->fieldByName(QStringLiteral("SaldoDoDeposito"))->asFloat(), 1);
    EXPECT_DOUBLE_EQ(d.ClientDataSet_Divergentes->fieldByName(QStringLiteral("SaldoDoDepositoXfator"))->asFloat(), 100);
}

} // namespace
