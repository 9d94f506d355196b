// The product look-ups and views on the demo, on each engine: the kit look-up by code filled to
// ten digits, the basic look-up by bar code answering code + description and leaving the unit
// value, "Produto não encontrado" and an empty answer; the balances per person, the divergent
// products in both forms with "Sem Movimento" as a plain message.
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

TEST_F(Consultas, kitEBasicaRespondemCodigoEDescricao)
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

    ui::ScopedModalRunner aceita([](QDialog &) { return int(QDialog::Accepted); });
    EXPECT_EQ(warehouse::SelecionaProdutoBasico(QStringLiteral("CODIGO DE BARRAS"), QStringLiteral("7891234567901")),
              QStringLiteral("0000000002KIT DE FIXACAO 50 PECAS"));
    EXPECT_DOUBLE_EQ(warehouse::Form_ProdutoBasicoConsulta().ValorUnitario, 19.9);
    EXPECT_EQ(warehouse::SelecionaProdutoBasico(QString(), QStringLiteral("NAO-EXISTE")), QString());
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Produto não encontrado")});
    EXPECT_DOUBLE_EQ(warehouse::Form_ProdutoBasicoConsulta().ValorUnitario, 0);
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
