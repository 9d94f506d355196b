// The group register on the demo, on each engine: a top group and a sub-group made, a group
// changed in place, a middle group deleted with its subtree.
#include "warehouse/products/ProdutoGrupo.h"

#include "platform/ui/MessageSink.h"
#include "platform/remote/ConnectionBroker.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include "tests/support/PrintQString.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace cv;

namespace {

struct TelaDeGrupos : ::testing::Test {
    TelaDeGrupos() : banco("cvgru_")
    {
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        shell::Config().Filial = QStringLiteral("01");
        t = new warehouse::TForm_ProdutoGrupo(&f->broker(remote::identity::Logistica));
        t->escolheCliente = [] { return QStringLiteral("61.234.567/0001-17"); };
        t->show();
        QApplication::processEvents();
    }
    ~TelaDeGrupos() override { delete t; }
    int conta(const char *onde)
    {
        return f->connection()->scalar(QStringLiteral("Select Count(*) From PRODUTOGRUPO where Cnpj = '61.234.567/0001-17' ") + QLatin1String(onde)).toInt();
    }
    test::BancoDoTeste banco;
    std::unique_ptr<test::ServerFixture> f;
    warehouse::TForm_ProdutoGrupo *t = nullptr;
    ui::RecordingMessageSink sink;
};

TEST_F(TelaDeGrupos, criaAlteraEExcluiComASubarvore)
{
    CV_REQUIRE_ENGINE();
    t->novo();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Favor escolher um cliente!")});
    t->procurar();
    ASSERT_EQ(t->TreeView_Grupos->topLevelItemCount(), 1);   // FERRAGENS, PARAFUSOS under it
    // a second-level group under FERRAGENS
    t->novo();
    t->ComboBox_Tipo->setCurrentIndex(1);
    t->tipoEscolhido();
    ASSERT_EQ(t->ComboBox_Parente->count(), 1);
    t->Edit_Descricao->setText(QStringLiteral("porcas"));
    t->salvar();
    EXPECT_EQ(conta("and Conteudo = 'PORCAS' and Parente = '000001' and Codigo = '000003'"), 1);
    // changed in place: still one row
    t->TreeView_Grupos->setCurrentItem(t->TreeView_Grupos->findItems(QStringLiteral("PORCAS"), Qt::MatchRecursive).value(0));
    t->PageControl->setCurrentIndex(1);
    t->Edit_Descricao->setText(QStringLiteral("PORCAS SEXTAVADAS"));
    t->salvar();
    EXPECT_EQ(conta("and Conteudo like 'PORCAS%'"), 1);
    EXPECT_EQ(conta(""), 3);
    // the top group goes with everything under it
    t->TreeView_Grupos->setCurrentItem(t->TreeView_Grupos->topLevelItem(0));
    sink.answerYes();
    t->deletar();
    EXPECT_EQ(sink.messages.last().text, QStringLiteral("Deseja Excluir FERRAGENS?"));
    EXPECT_EQ(conta(""), 0);
    EXPECT_EQ(t->TreeView_Grupos->topLevelItemCount(), 0);
}

} // namespace
