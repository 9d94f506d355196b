// The web users' register on the demo, on each engine: a new user refused before a client is
// located, the basic profile granted beside items already held without doubling them, a stock
// group granted once, and the password sent only to its method, never in a packet.
#include "warehouse/registers/Usuario.h"

#include "appserver/db/Password.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "warehouse/RegrasDoArmazem.h"

#include "tests/support/PrintQString.h"

#include <QApplication>
#include <QLineEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace cv;

namespace {

const QString kDepositante = QStringLiteral("61.234.567/0001-17");

struct TelaDeUsuarios : ::testing::Test {
    TelaDeUsuarios() : banco("cvusu_")
    {
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        t = new warehouse::TForm_Usuario(&f->broker(remote::identity::Logistica));
        t->escolheCliente = [this] { return cliente; };
        t->show();
        QApplication::processEvents();
    }
    ~TelaDeUsuarios() override { delete t; }
    int conta(const QString &sql) { return f->connection()->scalar(sql).toInt(); }
    test::BancoDoTeste banco;
    std::unique_ptr<test::ServerFixture> f;
    warehouse::TForm_Usuario *t = nullptr;
    ui::RecordingMessageSink sink;
    QString cliente;
};

TEST_F(TelaDeUsuarios, perfilSemRepetirGrupoUmaVezESenhaSoPeloMetodo)
{
    CV_REQUIRE_ENGINE();
    t->novo();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Localize primeiro o Cliente")});
    sink.clear();
    cliente = kDepositante;
    t->localizaCliente();
    ASSERT_EQ(t->ClientDataSet_Usuario->recordCount(), 1);
    EXPECT_EQ(t->ClientDataSet_Usuario->findField(QStringLiteral("Senha")), nullptr);

    // the demo user holds 000003; two more of the basic profile's items are granted by hand
    const QStringList perfil = warehouse::itensDoPerfilWeb(QStringLiteral("000081"));
    ASSERT_EQ(perfil.size(), 28);
    for (const QString &item : {perfil[0], perfil[1], QStringLiteral("000081")}) {
        ASSERT_TRUE(t->ClientDataSet_Menu->locate(QStringLiteral("CodigoDoMenu"), item)) << item.toStdString();
        t->concedeItem();
    }
    // the same item again is refused on the screen
    ASSERT_TRUE(t->ClientDataSet_Menu->locate(QStringLiteral("CodigoDoMenu"), perfil[0]));
    t->concedeItem();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Item já dacadatrado, verifique !")});
    t->TreeView_Grupos->setCurrentItem(t->TreeView_Grupos->topLevelItem(0));
    t->concedeGrupo();
    t->concedeGrupo();
    EXPECT_EQ(sink.texts().last(), QStringLiteral("Grupo ja cadastrado, verifique !"));
    t->confirmar();
    const QString doUsuario = QStringLiteral(" where Cnpj = '%1' and CodigoDoUsuario = '000001'").arg(kDepositante);
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) From ClienteUsuarioAcesso") + doUsuario), 1 + 28);
    EXPECT_EQ(conta(QStringLiteral("Select Count(Distinct CodigoDoMenu) From ClienteUsuarioAcesso") + doUsuario), 1 + 28);
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) From ClienteUsuarioResponsavel") + doUsuario), 1);

    // the password: masked, sent to its method, stored as a hash, gone from the box
    EXPECT_EQ(t->Edit_Senha->echoMode(), QLineEdit::Password);
    t->Edit_Senha->setText(QStringLiteral("segredo"));
    t->gravaSenha();
    EXPECT_TRUE(t->Edit_Senha->text().isEmpty());
    const QString guardada = f->connection()->scalar(QStringLiteral("Select Senha From ClienteUsuario") + doUsuario).toString();
    EXPECT_TRUE(db::verifyPassword(guardada, QStringLiteral("ANA"), QStringLiteral("SEGREDO")));
    t->localizaCliente();
    EXPECT_EQ(t->ClientDataSet_Usuario->findField(QStringLiteral("Senha")), nullptr);
}

} // namespace
