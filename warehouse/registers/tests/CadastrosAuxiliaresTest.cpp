// The warehouse's auxiliary registers on the demo rows, on each engine: a campaign refused
// before its client is chosen, the employee search by code padded in its box, an edited
// employee keeping its code, codes handed out once under concurrent inserts, a new carrier
// kept with "NAO", a tariff's items stored under its code, and the employee's password never
// served, stored hashed through its method alone.
#include "warehouse/registers/CadastrosAuxiliares.h"

#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "appserver/db/Providers.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "warehouse/ConsultasDosCadastros.h"
#include "warehouse/server/CadastrosAuxiliares.h"

#include "tests/support/PrintQString.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

using namespace cv;

namespace cadastros_auxiliares_teste {

// Stored exactly in this punctuated form: the campaign check compares the whole string, and the
// carrier check looks up the same number written out as a literal.
const QString kDepositanteDaDemo = QStringLiteral("61.234.567/0001-17");

struct CadastrosAuxiliares : ::testing::Test {
    CadastrosAuxiliares() : banco("cvaux_")
    {
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        // The branch is held in process-wide configuration, so each test sets it again. The stored
        // rows are later checked under branch 01.
        shell::Config().Filial = QStringLiteral("01");
    }
    remote::ConnectionBroker *logistica() { return &f->broker(remote::identity::Logistica); }
    // Reads through the server's own connection, past the screens and their providers, so it shows
    // what was really stored. Only the ends are trimmed; padding between two concatenated columns
    // would remain and fail a comparison.
    QString texto(const char *sql) { return f->connection()->scalar(QString::fromUtf8(sql)).toString().trimmed(); }
    template <class Tela> std::unique_ptr<Tela> abre()
    {
        auto tela = std::make_unique<Tela>(logistica());
        // The unique_ptr owns the screen. If closing also deleted it, the pointer would be left
        // dangling and free it a second time.
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        tela->show();
        // Lets events queued by show() run, so the tests meet the screen in its opened state.
        QApplication::processEvents();
        return tela;
    }
    // Declared before the server fixture because members are destroyed in reverse order: the
    // server goes down while its database still exists.
    test::BancoDoTeste banco;
    std::unique_ptr<test::ServerFixture> f;
    ui::RecordingMessageSink sink;
};

TEST_F(CadastrosAuxiliares, campanhaSoComClienteEControlePorFilial)
{
    CV_REQUIRE_ENGINE();
    auto tela = abre<warehouse::TForm_CampanhaLogistica>();
    tela->novaCampanha();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Favor escolher um cliente inicialmente!")});
    EXPECT_FALSE(tela->dataSet()->isEditing());
    EXPECT_EQ(tela->dataSet()->recordCount(), 0);
    // The sink accumulates messages and the checks compare the full list, so it is emptied before
    // the next step.
    sink.clear();

    // the demo's campaign of the depositor, then one more for it under the next control
    tela->escolheCliente = [] { return kDepositanteDaDemo; };
    tela->escolheClienteDaCampanha();
    ASSERT_EQ(tela->dataSet()->recordCount(), 1);
    EXPECT_FALSE(tela->Edit_Cliente->text().isEmpty());
    tela->novaCampanha();
    ASSERT_TRUE(tela->dataSet()->isEditing());
    tela->dataSet()->fieldByName(QStringLiteral("Campanha"))->setValue(QStringLiteral("NATAL"));
    tela->confirmar();
    EXPECT_EQ(sink.texts(), QStringList{});
    // One value checks both columns: control 008402 followed directly by the client's CNPJ.
    EXPECT_EQ(texto("Select Controle || Cliente From CAMPANHA where Campanha = 'NATAL'"), QStringLiteral("008402") + kDepositanteDaDemo);

    // a delta without the client is refused by the server too
    tela->escolheCliente = [] { return QString(); };
    // An empty choice clears the client box and the list, so the campaign shown before does not
    // linger.
    tela->escolheClienteDaCampanha();
    EXPECT_TRUE(tela->Edit_Cliente->text().isEmpty());
    EXPECT_EQ(tela->dataSet()->recordCount(), 0);
    // novo() opens a row without the client check made by novaCampanha(), which is what lets a row
    // with no client get as far as confirmar().
    tela->novo();
    tela->dataSet()->fieldByName(QStringLiteral("Campanha"))->setValue(QStringLiteral("SEM CLIENTE"));
    tela->confirmar();
    EXPECT_EQ(texto("Select Count(*) From CAMPANHA where Campanha = 'SEM CLIENTE'"), QStringLiteral("0"));
}

TEST_F(CadastrosAuxiliares, funcionarioPorCodigoMantemOCodigoENuncaServeASenha)
{
    CV_REQUIRE_ENGINE();
    auto tela = abre<warehouse::TForm_Funcionario>();
    EXPECT_EQ(tela->ComboBox_PesquisarPor->currentText(), QStringLiteral("NOME"));
    tela->ComboBox_PesquisarPor->setCurrentText(QStringLiteral("CODIGO"));
    tela->Edit_Pesquisa->setText(QStringLiteral("7"));
    tela->procurar();
    // The box itself is rewritten: "7" becomes "0007", four digits like the stored codes, before
    // the search runs and finds nobody.
    EXPECT_EQ(tela->Edit_Pesquisa->text(), QStringLiteral("0007"));
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Funcionario não encontrado!")});
    sink.clear();
    tela->Edit_Pesquisa->setText(QStringLiteral("8401"));
    tela->procurar();
    ASSERT_EQ(tela->dataSet()->recordCount(), 1);
    EXPECT_EQ(tela->dataSet()->findField(QStringLiteral("Senha")), nullptr);

    // an edit keeps the code the employee was given
    tela->pageControl()->setCurrentIndex(1);
    tela->dataSet()->edit();
    tela->dataSet()->fieldByName(QStringLiteral("Funcao"))->setValue(QStringLiteral("LIDER DE TURNO"));
    tela->confirmar();
    EXPECT_EQ(sink.texts(), QStringList{});
    // The row is found by CPF, not by code, so an employee renumbered by the edit would still be
    // read and would fail the comparison.
    EXPECT_EQ(texto("Select Codigo || Funcao From FUNCIONARIO where Cpf = '384.019.275-79'"), QStringLiteral("8401LIDER DE TURNO"));

    // the password goes to its method, is kept hashed and is never readable by client SQL
    tela->Edit_Senha->setText(QStringLiteral("NOVA"));
    tela->gravaSenha();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Senha gravada")});
    EXPECT_TRUE(tela->Edit_Senha->text().isEmpty());
    const QString guardada = texto("Select Senha From FUNCIONARIO where Codigo = '8401'");
    EXPECT_NE(guardada, QStringLiteral("NOVA"));
    auto c = f->connection();
    // The password was typed as "NOVA" and is accepted as "nova", so letter case does not count; a
    // different word is refused below.
    EXPECT_TRUE(warehouse::server::ConfereSenhaDoFuncionario(*c, QStringLiteral("01"), QStringLiteral("8401"), QStringLiteral("nova")));
    EXPECT_FALSE(warehouse::server::ConfereSenhaDoFuncionario(*c, QStringLiteral("01"), QStringLiteral("8401"), QStringLiteral("ARMAZEM")));
    // The same column was read above through the server's connection. Here the query goes through
    // the client's broker, and it must throw rather than return the hash.
    EXPECT_THROW(registers::consulta(logistica(), QStringLiteral("Select Senha From FUNCIONARIO")), data::RemoteError);
}

TEST_F(CadastrosAuxiliares, novosFuncionariosTomamCodigosDistintosAoMesmoTempo)
{
    CV_REQUIRE_ENGINE();
    appserver::DbService &servico = f->database();
    // The registry belongs to the service, while the session wants a shared_ptr. The empty deleter
    // lends it without ownership; the default one would delete an object the service still holds.
    const std::shared_ptr<const db::ProviderRegistry> registro(&servico.providers(QString::fromLatin1(remote::identity::Logistica.progId)),
                                                               [](const db::ProviderRegistry *) {});
    std::mutex m;
    QStringList falhas;
    // Each thread takes its own connection, session and dataset, so the two inserts meet only in
    // the database. The failure list is shared and is written under the mutex.
    auto estacao = [&](const char *nome) {
        auto c = servico.database().acquire();
        db::ProviderSession sessao(*c, registro);
        sessao.setWriter({QStringLiteral("MASTER"), QStringLiteral("9"), QStringLiteral("01"), [](db::Connection &, const QStringList &) { return true; },
                          QDateTime(QDate(2026, 12, 30), QTime(9, 0))});
        data::ClientDataSet ds;
        ds.setRemoteServer(&sessao);
        ds.setProviderName(QLatin1String(warehouse::sql::ProviderFuncionario));
        ds.setCommandText(QLatin1String(warehouse::sql::FuncionariosVazios));
        // Keeps the server's reason for a refused row, so a clash over codes shows its message in
        // the final check and not just a failed count.
        ds.onReconcileError = [&](data::ReconcileEvent &e) {
            std::lock_guard<std::mutex> l(m);
            falhas << e.error.message;
            return data::ReconcileAction::Cancel;
        };
        ds.open();
        // Both columns are left blank for the server to fill. Without this, post() would reject
        // the rows locally before any code could be handed out.
        for (const char *campo : {"Codigo", "Filial"})
            ds.fieldByName(QLatin1String(campo))->setRequired(false);
        for (int i = 0; i < 5; ++i) {
            ds.append();
            ds.fieldByName(QStringLiteral("Nome"))->setValue(QStringLiteral("%1 %2").arg(QLatin1String(nome)).arg(i));
            ds.post();
        }
        // Zero tolerates no failed row. The five inserts travel in one call per thread, which
        // makes the two batches compete for codes.
        if (ds.applyUpdates(0) != 0) {
            std::lock_guard<std::mutex> l(m);
            falhas << QLatin1String(nome);
        }
    };
    std::thread a(estacao, "ANA"), b(estacao, "BIA");
    // Both threads hold references to locals of this test, so they must end before the list is
    // read without the lock and before the test returns.
    a.join();
    b.join();
    EXPECT_EQ(falhas, QStringList{});
    EXPECT_EQ(texto("Select Count(Distinct Codigo) From FUNCIONARIO where Filial = '01' and Codigo > '8401'"), QStringLiteral("10"));
    // Two threads with five rows each make ten codes. Starting after 8401, ten distinct codes with
    // a maximum of 8411 are exactly 8402 to 8411, with no gap or repeat.
    EXPECT_EQ(texto("Select Max(Codigo) From FUNCIONARIO where Filial = '01'"), QStringLiteral("8411"));
}

TEST_F(CadastrosAuxiliares, transportadoraNovaNaoGeraCtrcETarifaGuardaItensSobSeuCodigo)
{
    CV_REQUIRE_ENGINE();
    {
        auto tela = abre<warehouse::TForm_Transportadoras>();
        tela->novo();
        // The default is already in the new row before anything is saved; the query below confirms
        // that it is also stored.
        EXPECT_EQ(tela->dataSet()->fieldByName(QStringLiteral("GerarCtrc"))->asString(), QStringLiteral("NAO"));
        tela->escolheCliente = [] { return kDepositanteDaDemo; };
        tela->escolheTransportadora();
        EXPECT_FALSE(tela->Edit_Transportadora->text().isEmpty());
        tela->confirmar();
        EXPECT_EQ(sink.texts(), QStringList{});
        EXPECT_EQ(texto("Select GerarCtrc From TRANSPORTADORAS where Cnpj = '61.234.567/0001-17'"), QStringLiteral("NAO"));
    }

    auto tela = abre<warehouse::TForm_TabelaArmagenagem>();
    tela->escolheCliente = [] { return kDepositanteDaDemo; };
    tela->consultaCliente();
    ASSERT_EQ(tela->dataSet()->recordCount(), 1);
    EXPECT_FALSE(tela->dataSet()->fieldByName(QStringLiteral("Cliente"))->asString().trimmed().isEmpty());
    EXPECT_EQ(tela->ClientDataSet_Itens->recordCount(), 2);

    tela->novo();
    tela->clienteDaTarifa();
    tela->dataSet()->fieldByName(QStringLiteral("DataInicial"))->setValue(QDateTime(QDate(2027, 1, 1), QTime(0, 0)));
    // The items are given a branch, unit and value but no code. They must receive the tariff's
    // code when the whole is confirmed.
    for (const auto &[filial, unidade, valor] : {std::tuple{"01", "DIA", 3.5}, std::tuple{"02", "MES", 80.0}}) {
        tela->novoItem();
        tela->ClientDataSet_Itens->fieldByName(QStringLiteral("Filial"))->setValue(QLatin1String(filial));
        tela->ClientDataSet_Itens->fieldByName(QStringLiteral("UnidadeDeCobranca"))->setValue(QLatin1String(unidade));
        tela->ClientDataSet_Itens->fieldByName(QStringLiteral("Valor"))->setValue(valor);
        tela->salvaItem();
    }
    tela->confirmar();
    EXPECT_EQ(sink.texts(), QStringList{});
    // Code 00008402 followed by branch 01: the tariff takes the configured branch even though one
    // of its items is for branch 02.
    EXPECT_EQ(texto("Select Codigo || Filial From TABELADEARMAZENAGEM where Codigo <> '00008401'"), QStringLiteral("0000840201"));
    EXPECT_EQ(texto("Select Count(*) From TabelaDeArmazenagemItem where Codigo = '00008402'"), QStringLiteral("2"));
    // The test never sets Cadastro, so a value here shows that it was filled in while the tariff
    // was being saved.
    EXPECT_FALSE(f->connection()->scalar(QStringLiteral("Select Cadastro From TABELADEARMAZENAGEM where Codigo = '00008402'")).isNull());

    // deleting an item takes it from the server at once
    tela->deletaItem();
    // There is no confirmar() between the deletion and this count, so the drop from two to one
    // comes from deletaItem() alone.
    EXPECT_EQ(texto("Select Count(*) From TabelaDeArmazenagemItem where Codigo = '00008402'"), QStringLiteral("1"));
}

} // namespace cadastros_auxiliares_teste
