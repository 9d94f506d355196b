// The promotional suppliers and stores on the demo rows, on each engine: the supplier's branch
// from its CNPJ, the CNPJ exit steps (a CPF typed in the CNPJ mask, a number only the general
// register knows, wrong numbers accepted or not), the modes' options and grids, an empty
// search that searches nothing, and a supplier code another party holds refused with its reason.
#include "warehouse/registers/FornecedorLoja.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "warehouse/RegrasDoPromocional.h"

#include "tests/support/PrintQString.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QTableView>
#include <gtest/gtest.h>

using namespace cv;

namespace fornecedor_loja_teste {

QString u8t(const char *s) { return QString::fromUtf8(s); }

TEST(RegrasDoPromocional, filialDoFornecedorPelosDigitosDaFilial)
{
    struct Caso { const char *cnpj; qint64 codigo; std::optional<int> filial; };
    const Caso casos[] = {{"12.345.678/0002-95", 5, 2}, {"12.345.678/0002-95", 0, 0}, {"12.345.678/0002-95", -1, 0},
                          {"12.345.678/0150-95", 7, 150}, {"573.920.846-74", 5, std::nullopt}, {"", 5, std::nullopt}};
    for (const Caso &k : casos)
        EXPECT_EQ(warehouse::FilialDoFornecedor(QLatin1String(k.cnpj), k.codigo), k.filial) << k.cnpj << " " << k.codigo;
}

struct FornecedorLoja : ::testing::Test {
    FornecedorLoja() : banco("cvprom_")
    {
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        shell::Config().Filial = QStringLiteral("01");
        tela = std::make_unique<warehouse::TForm_FornecedorLoja>(&f->broker(remote::identity::Promocional), &f->broker(remote::identity::Licenca));
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        tela->aceitaCnpjErrado = [this] { return aceita; };
        tela->show();
        QApplication::processEvents();
    }
    data::Field *campo(const char *nome) { return tela->dataSet()->fieldByName(QLatin1String(nome)); }
    QString texto(const char *sql) { return f->connection()->scalar(QString::fromUtf8(sql)).toString().trimmed(); }
    test::BancoDoTeste banco;
    std::unique_ptr<test::ServerFixture> f;
    std::unique_ptr<warehouse::TForm_FornecedorLoja> tela;
    ui::RecordingMessageSink sink;
    bool aceita = false;
};

TEST_F(FornecedorLoja, modosMostramSuasOpcoesGradesEPaineis)
{
    CV_REQUIRE_ENGINE();
    EXPECT_EQ(tela->ComboBox_Pesquisa->count(), 4);
    EXPECT_TRUE(tela->DBGrid_Fornecedor->isHidden());
    EXPECT_TRUE(tela->DBGrid_Loja->isHidden());
    EXPECT_TRUE(tela->Panel_Fornecedor->isHidden());
    EXPECT_TRUE(tela->Panel_Loja->isHidden());
    EXPECT_EQ(tela->dataSet()->recordCount(), 0);

    // an empty trade name searches nothing and says nothing
    tela->pesquisar();
    EXPECT_FALSE(tela->dataSet()->active());
    EXPECT_EQ(sink.texts(), QStringList{});

    tela->setModo(QStringLiteral("FORNECEDOR"));
    EXPECT_EQ(tela->ComboBox_Pesquisa->count(), 6);
    EXPECT_FALSE(tela->DBGrid_Fornecedor->isHidden());
    EXPECT_EQ(tela->dataSet()->recordCount(), 1);
    tela->setModo(QStringLiteral("LOJA"));
    EXPECT_EQ(tela->ComboBox_Pesquisa->itemText(4), QStringLiteral("LOJAS"));
    EXPECT_FALSE(tela->Panel_Loja->isHidden());
    ASSERT_EQ(tela->dataSet()->recordCount(), 1);
    EXPECT_EQ(campo("LojaTulvo")->asString(), QStringLiteral("7891234560012"));
}

TEST_F(FornecedorLoja, passosDaSaidaDoCnpj)
{
    CV_REQUIRE_ENGINE();
    // eleven digits typed into the CNPJ mask are stored and looked up as the CPF
    tela->novo();
    campo("Cnpj")->setValue(QStringLiteral("57.392.084/674 -  "));
    tela->saiDoCnpj();
    EXPECT_EQ(campo("Cnpj")->asString().trimmed(), QStringLiteral("573.920.846-74"));
    campo("Fantasia")->setValue(QStringLiteral("PESSOA FISICA"));
    tela->confirmar();
    EXPECT_EQ(sink.texts(), QStringList{});
    tela->ComboBox_Pesquisa->setCurrentIndex(3);
    tela->MaskEdit_Pesquisa->setText(QStringLiteral("573.920.846-74"));
    tela->pesquisar();
    EXPECT_EQ(tela->dataSet()->recordCount(), 1);

    // a number only the general register knows: the message, the row dropped, an empty list
    tela->novo();
    campo("Cnpj")->setValue(QStringLiteral("61.234.567/0001-17"));
    tela->saiDoCnpj();
    EXPECT_EQ(sink.texts(), QStringList{u8t("Cliente já esta Cadastrado")});
    EXPECT_FALSE(tela->dataSet()->isEditing());
    EXPECT_EQ(tela->dataSet()->recordCount(), 0);
    sink.clear();

    // wrong and empty numbers: refused with their words unless the company accepts them
    struct Caso { bool aceita; const char *cnpj; QStringList mensagens; };
    const Caso casos[] = {{false, "28.401.739/0001-25", {u8t("CNPJ ou CPF Está Incorreto, favor Verificar")}},
                          {false, "  .   .   /    -  ", {u8t("CNPJ ou CPF não pode ser branco, Deseja Coloca-lo somente mais Tarde?")}},
                          {true, "28.401.739/0001-25", {}},
                          {true, "  .   .   /    -  ", {}}};
    for (const Caso &k : casos) {
        aceita = k.aceita;
        tela->novo();
        campo("Cnpj")->setValue(QLatin1String(k.cnpj));
        tela->saiDoCnpj();
        EXPECT_EQ(sink.texts(), k.mensagens) << k.cnpj << " " << k.aceita;
        EXPECT_TRUE(tela->dataSet()->isEditing());
        tela->cancelar();
        sink.clear();
    }
}

TEST_F(FornecedorLoja, fornecedorComFilialDoCnpjECodigoRepetidoRecusado)
{
    CV_REQUIRE_ENGINE();
    tela->setModo(QStringLiteral("FORNECEDOR"));
    tela->novo();
    campo("Cnpj")->setValue(QStringLiteral("28.401.739/0001-24"));
    tela->saiDoCnpj();
    campo("Fantasia")->setValue(QStringLiteral("BRINDES LUZ MATRIZ"));
    campo("RecebePedido")->setValue(QStringLiteral("SIM"));
    for (const auto &[codigo, filial] : {std::pair{5, 1}, std::pair{0, 0}, std::pair{8401, 1}}) {
        campo("Fornecedor")->setValue(codigo);
        tela->saiDoFornecedor();
        EXPECT_EQ(campo("FornecedorFilial")->value().toInt(), filial) << codigo;
    }
    // the demo's supplier holds 8401: the row is stored, the check says why it cannot serve
    tela->confirmar();
    EXPECT_EQ(sink.texts(), QStringList{u8t("O código de fornecedor 8401 já pertence a 28.401.739/0002-05")});
    EXPECT_EQ(texto("Select FornecedorFilial From ClientePromocional where Cnpj = '28.401.739/0001-24'"), QStringLiteral("1"));
    // the general register never saw it
    EXPECT_EQ(texto("Select Count(*) From CLIENTE where Cnpj = '28.401.739/0001-24'"), QStringLiteral("0"));
}

} // namespace fornecedor_loja_teste
