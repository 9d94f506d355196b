// Each branch's box of paper money on SQLite and PostgreSQL: the entry screen's confirm steps and
// the server's running balance, a withdrawal above the balance refused on the screen and on the
// server, two sessions withdrawing the last money at once, stored movements that keep their amount,
// the current balance over the wire and its right, the movement screen and the print's data.
#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "appserver/db/Providers.h"
#include "finance/cash/CaixaExtrato.h"
#include "finance/cash/LancamentoDeCaixaDinheiro.h"
#include "finance/cash/RelatorioDeMovimentoDeCaixa.h"
#include "finance/cash/server/CaixaDinheiro.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataNavigator.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QPushButton>
#include <QToolButton>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <latch>
#include <mutex>
#include <thread>

using namespace cv;
using namespace cv::finance::caixa;
namespace cx = cv::finance::caixa::server;

namespace {

const QDate kHojeDinheiro(2026, 4, 15);

class CaixaDinheiro : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(QDateTime(kHojeDinheiro, QTime(9, 0)));
        db = f->connection();
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Filial = QStringLiteral("01");
        db->exec(QStringLiteral("Insert into ContaCorrenteParaFrete (CodigoDoLancamento, Descricao, DebitoCredito, TipoLancamento, Sistema) "
                                "values ('291', 'ENTRADA DE TESTE', 'C', 'CAIXA DINHEIRO', 'USUARIO'), "
                                "('292', 'SAIDA DE TESTE', 'D', 'CAIXA DINHEIRO', 'USUARIO'), "
                                "('293', 'DO SISTEMA', 'D', 'CAIXA DINHEIRO', 'SIM')"));
    }
    void TearDown() override
    {
        t.reset();
        db = {};
        f.reset();
    }
    TForm_LancamentoDeCaixaDinheiro *tela()
    {
        if (!t) {
            t = std::make_unique<TForm_LancamentoDeCaixaDinheiro>(&f->broker(remote::identity::Comercial), &f->broker(remote::identity::Licenca),
                                                                  &f->broker(remote::identity::Acesso));
            t->show();
            QApplication::processEvents();
            // what the server refused, as the reconcile dialog would show it
            t->ClientDataSet_Lancamentos->onReconcileError = [this](data::ReconcileEvent &ev) {
                recusasDaTela << ev.error.message;
                return data::ReconcileAction::Abort;
            };
        }
        return t.get();
    }
    // A movement through the entry screen: true when the server took it.
    bool lanca(const char *codigo, double valor, const char *observacao = "")
    {
        TForm_LancamentoDeCaixaDinheiro *e = tela();
        if (!e->NovoLancamento(QLatin1String(codigo)))
            return false;
        e->Edit_Valor->setValue(valor);
        e->ClientDataSet_Lancamentos->fieldByName(QStringLiteral("Observacao"))->setValue(QLatin1String(observacao));
        return e->Confirmar();
    }
    int movimentos() { return db->scalar(QStringLiteral("Select Count(*) from ControleDeCaixaDinheiro")).toInt(); }
    double saldoNoServidor(const char *filial = "01")
    {
        return f->socket(remote::identity::Comercial)
            .appServer()
            .call(QLatin1String(cx::MetodoSaldoAtualCaixaDinheiro), {QString::fromLatin1(filial)})
            .toDouble();
    }
    // A session of its own on the rule and provider, as the server applies a delta.
    struct SessaoPropria {
        db::ConnectionHandle conexao;
        std::unique_ptr<db::ProviderSession> sessao;
    };
    SessaoPropria sessaoPropria(const QString &login)
    {
        auto registro = std::make_shared<db::ProviderRegistry>();
        registro->add(cx::provedorDoCaixaDinheiro());
        registro->addTableRule(cx::regraDoCaixaDinheiro());
        SessaoPropria s{f->database().database().acquire(), nullptr};
        s.sessao = std::make_unique<db::ProviderSession>(*s.conexao, registro);
        s.sessao->setWriter(db::ProviderWriter{login, QStringLiteral("9"), QStringLiteral("01"),
                                               [](db::Connection &, const QStringList &) { return true; }, QDateTime(kHojeDinheiro, QTime(9, 0))});
        return s;
    }

    test::BancoDoTeste banco{"cvdinheiro_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    QStringList recusasDaTela;
    std::unique_ptr<TForm_LancamentoDeCaixaDinheiro> t;
};

TEST_F(CaixaDinheiro, OSaldoCorreSobreOsMovimentosEOServidorNumeraEData)
{
    TForm_LancamentoDeCaixaDinheiro *e = tela();
    // only the user kinds of the box, under the tree's root
    ASSERT_EQ(e->TreeView_Tipos->topLevelItemCount(), 1);
    QTreeWidgetItem *raiz = e->TreeView_Tipos->topLevelItem(0);
    EXPECT_EQ(raiz->text(0), QString::fromUtf8("Tipos de Lançamento Disponível"));
    QStringList tipos;
    for (int i = 0; i < raiz->childCount(); ++i)
        tipos << raiz->child(i)->text(0);
    EXPECT_TRUE(tipos.contains(QStringLiteral("ENTRADA DE TESTE")));
    EXPECT_TRUE(tipos.contains(QStringLiteral("SAIDA DE TESTE")));
    EXPECT_FALSE(tipos.contains(QStringLiteral("DO SISTEMA")));
    EXPECT_FALSE(e->Button_Confirmar->isEnabled());

    ASSERT_TRUE(lanca("291", 300.0, "ABERTURA")) << mensagens.texts().join(u'|').toStdString() << recusasDaTela.join(u'|').toStdString();
    ASSERT_TRUE(lanca("292", 100.0)) << mensagens.texts().join(u'|').toStdString();
    ASSERT_TRUE(lanca("291", 50.25)) << mensagens.texts().join(u'|').toStdString();
    const data::DataPacket p = db->query(QStringLiteral("Select Filial, Lancamento, Debito, Credito, Saldo, Usuario, DataDeLancamento, "
                                                        "DataDoMovimento from ControleDeCaixaDinheiro order by Lancamento"));
    ASSERT_EQ(p.rows.size(), 3);
    const double saldos[] = {300.0, 200.0, 250.25}, debitos[] = {0, 100.0, 0}, creditos[] = {300.0, 0, 50.25};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const data::Row &r = p.rows[i];
        EXPECT_EQ(r.value(0).toString().trimmed(), QStringLiteral("01"));
        EXPECT_EQ(r.value(1).toString().trimmed(), QStringLiteral("%1").arg(i + 1, 12, 10, QLatin1Char('0')));
        EXPECT_DOUBLE_EQ(r.value(2).toDouble(), debitos[i]);
        EXPECT_DOUBLE_EQ(r.value(3).toDouble(), creditos[i]);
        EXPECT_DOUBLE_EQ(r.value(4).toDouble(), saldos[i]);
        EXPECT_EQ(r.value(5).toString().trimmed(), QStringLiteral("MASTER"));
        EXPECT_EQ(r.value(6).toDateTime().date(), kHojeDinheiro);
        EXPECT_EQ(r.value(7).toDateTime().date(), kHojeDinheiro);
    }
    EXPECT_DOUBLE_EQ(saldoNoServidor(), 250.25);
    EXPECT_DOUBLE_EQ(saldoNoServidor("02"), 0.0);
    EXPECT_EQ(e->Label_Saldo->text(), QStringLiteral("250,25"));
    // the list of the day, newest first
    EXPECT_EQ(e->ClientDataSet_Lancamentos->recordCount(), 3);
    e->ClientDataSet_Lancamentos->first();
    EXPECT_EQ(e->ClientDataSet_Lancamentos->fieldByName(QStringLiteral("Lancamento"))->asString().trimmed(), QStringLiteral("000000000003"));
    QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
    e->grab().save(test::binDir() + QStringLiteral("/shots/LancamentoDeCaixaDinheiro.png"));
}

TEST_F(CaixaDinheiro, ASaidaAcimaDoSaldoERecusadaEIgualAoSaldoAceita)
{
    ASSERT_TRUE(lanca("291", 200.0));
    mensagens.clear();
    EXPECT_FALSE(lanca("292", 200.01));
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Não há saldo suficiente para este lançamento!")});
    EXPECT_EQ(movimentos(), 1);
    tela()->ClientDataSet_Lancamentos->cancel();
    mensagens.clear();
    ASSERT_TRUE(lanca("292", 200.0)) << mensagens.texts().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(saldoNoServidor(), 0.0);
    EXPECT_EQ(movimentos(), 2);
}

TEST_F(CaixaDinheiro, OsPassosDoValor)
{
    TForm_LancamentoDeCaixaDinheiro *e = tela();
    // zero: the new row is given up
    ASSERT_TRUE(e->NovoLancamento(QStringLiteral("291")));
    EXPECT_TRUE(e->Button_Confirmar->isEnabled());
    e->Edit_Valor->setValue(0);
    EXPECT_FALSE(e->Confirmar());
    EXPECT_FALSE(e->ClientDataSet_Lancamentos->isEditing());
    EXPECT_TRUE(mensagens.texts().isEmpty());
    // below zero: the message, the value back to zero, the row still open
    ASSERT_TRUE(e->NovoLancamento(QStringLiteral("291")));
    e->Edit_Valor->setValue(-5);
    ASSERT_TRUE(e->ClientDataSet_Lancamentos->isEditing());
    e->SaiDoValor();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Digite um valor válido para efetuar o lançamento!")});
    EXPECT_EQ(e->Edit_Valor->value(), 0.0);
    EXPECT_TRUE(e->ClientDataSet_Lancamentos->isEditing());
    EXPECT_EQ(movimentos(), 0);
}

TEST_F(CaixaDinheiro, OServidorRecusaASaidaSemSaldoEOQueNaoEDoUsuario)
{
    ASSERT_TRUE(lanca("291", 100.0));
    // deltas the screen would never send: the server's own checks
    struct Caso { const char *nome, *codigo; double debito, credito; const char *mensagem; };
    const Caso casos[] = {
        {"acima do saldo", "292", 100.5, 0, "Não há saldo suficiente para este lançamento!"},
        {"tipo do sistema", "293", 10, 0, "Tipo de lançamento inválido para o caixa em dinheiro"},
        {"coluna trocada", "292", 0, 10, "Digite um valor válido para efetuar o lançamento!"},
        {"nos dois lados", "291", 5, 10, "Digite um valor válido para efetuar o lançamento!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        data::ClientDataSet ds;
        ds.setRemoteServer(&f->broker(remote::identity::Comercial));
        ds.setProviderName(QLatin1String(cx::ProviderCaixaDinheiro));
        ds.setCommandText(QString::fromUtf8("Select CCD.*, CCF.Descricao, CCF.DebitoCredito, CCF.Sistema from ControleDeCaixaDinheiro CCD left join "
                                            "CONTACORRENTEPARAFRETE CCF on (CCD.CodigoDoLancamento=CCF.CodigoDoLancamento)"));
        QStringList recusas;
        ds.onReconcileError = [&](data::ReconcileEvent &ev) {
            recusas << ev.error.message;
            return data::ReconcileAction::Abort;
        };
        ds.open();
        ds.append();
        ds.fieldByName(QStringLiteral("Filial"))->setValue(QStringLiteral("01"));
        ds.fieldByName(QStringLiteral("Lancamento"))->setValue(QStringLiteral("X"));
        ds.fieldByName(QStringLiteral("CodigoDoLancamento"))->setValue(QLatin1String(c.codigo));
        ds.fieldByName(QStringLiteral("Debito"))->setValue(c.debito);
        ds.fieldByName(QStringLiteral("Credito"))->setValue(c.credito);
        ds.fieldByName(QStringLiteral("Saldo"))->setValue(99999.0);
        ds.post();
        EXPECT_NE(ds.applyUpdates(0), 0);
        ASSERT_EQ(recusas.size(), 1);
        EXPECT_TRUE(recusas[0].contains(QString::fromUtf8(c.mensagem))) << recusas[0].toStdString();
        EXPECT_EQ(movimentos(), 1);
    }
    EXPECT_DOUBLE_EQ(saldoNoServidor(), 100.0);
}

TEST_F(CaixaDinheiro, UmMovimentoGravadoGuardaValorETipoEOSistemaAObservacao)
{
    ASSERT_TRUE(lanca("291", 100.0, "PRIMEIRA"));
    db->exec(QStringLiteral("Insert into ControleDeCaixaDinheiro (Filial, Lancamento, CodigoDoLancamento, Debito, Credito, Saldo, Observacao, "
                            "Usuario, DataDeLancamento) values ('01', '000000000900', '293', 10, 0, 90, 'DO CONTRATO', 'SISTEMA', :D)"),
             {data::Param{QStringLiteral("D"), QDateTime(kHojeDinheiro, QTime(0, 0)), data::FieldType::DateTime}});
    data::ClientDataSet ds;
    ds.setRemoteServer(&f->broker(remote::identity::Comercial));
    ds.setProviderName(QLatin1String(cx::ProviderCaixaDinheiro));
    ds.setCommandText(QStringLiteral("Select * from ControleDeCaixaDinheiro CCD order by CCD.Lancamento"));
    QStringList recusas;
    ds.onReconcileError = [&](data::ReconcileEvent &ev) {
        recusas << ev.error.message;
        return data::ReconcileAction::Abort;
    };
    const auto muda = [&](const char *lancamento, const char *campo, const QVariant &v) {
        ds.close();
        ds.open();
        for (ds.first(); !ds.eof() && ds.fieldByName(QStringLiteral("Lancamento"))->asString().trimmed() != QLatin1String(lancamento); ds.next()) {
        }
        ds.edit();
        ds.fieldByName(QLatin1String(campo))->setValue(v);
        ds.post();
        recusas.clear();
        try {
            return ds.applyUpdates(0) == 0;
        } catch (const data::RemoteError &e) {
            recusas << e.message();
            return false;
        }
    };
    EXPECT_FALSE(muda("000000000001", "Credito", 5000.0));
    EXPECT_FALSE(muda("000000000001", "CodigoDoLancamento", QStringLiteral("292")));
    EXPECT_FALSE(muda("000000000900", "Observacao", QStringLiteral("OUTRA")));
    EXPECT_TRUE(muda("000000000001", "Observacao", QStringLiteral("CORRIGIDA"))) << recusas.join(u'|').toStdString();
    ds.close();
    ds.open();
    ds.first();
    ds.remove();
    EXPECT_NE(ds.applyUpdates(0), 0);
    EXPECT_EQ(db->scalar(QStringLiteral("Select Credito from ControleDeCaixaDinheiro where Lancamento='000000000001'")).toDouble(), 100.0);
    EXPECT_EQ(db->scalar(QStringLiteral("Select Observacao from ControleDeCaixaDinheiro where Lancamento='000000000001'")).toString().trimmed(),
              QStringLiteral("CORRIGIDA"));
    EXPECT_EQ(db->scalar(QStringLiteral("Select Observacao from ControleDeCaixaDinheiro where Lancamento='000000000900'")).toString().trimmed(),
              QStringLiteral("DO CONTRATO"));
    EXPECT_EQ(movimentos(), 2);
}

TEST_F(CaixaDinheiro, DuasSessoesRetirandoOsUltimosCemUmaERecusada)
{
    ASSERT_TRUE(lanca("291", 100.0));
    std::latch juntos(2);
    std::mutex m;
    int feitos = 0;
    QStringList recusas;
    const auto sessao = [&](const QString &login) {
        SessaoPropria s = sessaoPropria(login);
        data::ClientDataSet ds;
        ds.setRemoteServer(s.sessao.get());
        ds.setProviderName(QLatin1String(cx::ProviderCaixaDinheiro));
        ds.setCommandText(QStringLiteral("Select * from ControleDeCaixaDinheiro CCD where CCD.Filial='99'"));
        ds.onReconcileError = [&](data::ReconcileEvent &ev) {
            std::lock_guard<std::mutex> g(m);
            recusas << ev.error.message;
            return data::ReconcileAction::Abort;
        };
        ds.open();
        ds.append();
        ds.fieldByName(QStringLiteral("Filial"))->setValue(QStringLiteral("01"));
        ds.fieldByName(QStringLiteral("Lancamento"))->setValue(login);
        ds.fieldByName(QStringLiteral("CodigoDoLancamento"))->setValue(QStringLiteral("292"));
        ds.fieldByName(QStringLiteral("Debito"))->setValue(100.0);
        ds.fieldByName(QStringLiteral("Credito"))->setValue(0.0);
        ds.post();
        juntos.arrive_and_wait();
        if (ds.applyUpdates(0) == 0) {
            std::lock_guard<std::mutex> g(m);
            ++feitos;
        }
    };
    std::thread a(sessao, QStringLiteral("ANA")), b(sessao, QStringLiteral("BETO"));
    a.join();
    b.join();
    EXPECT_EQ(feitos, 1) << recusas.join(u'|').toStdString();
    ASSERT_EQ(recusas.size(), 1);
    EXPECT_TRUE(recusas[0].contains(QString::fromUtf8("Não há saldo suficiente para este lançamento!"))) << recusas[0].toStdString();
    EXPECT_EQ(movimentos(), 2);
    EXPECT_DOUBLE_EQ(saldoNoServidor(), 0.0);
}

// Closing with a typed movement asks: "No" leaves it unsent, "Yes" sends it; nothing typed, nothing asked.
TEST_F(CaixaDinheiro, FecharComLancamentoDigitadoPergunta)
{
    struct Caso { const char *nome; double valor; bool sim; int perguntas, gravados; };
    const Caso casos[] = {{"nada digitado", 0.0, false, 0, 0}, {"nao", 40.0, false, 1, 0}, {"sim", 40.0, true, 1, 1}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const int antes = movimentos();
        TForm_LancamentoDeCaixaDinheiro *e = tela();
        e->setAttribute(Qt::WA_DeleteOnClose, false);
        ASSERT_TRUE(e->NovoLancamento(QStringLiteral("291")));
        e->Edit_Valor->setValue(c.valor);
        mensagens.clear();
        if (c.sim)
            mensagens.answerYes();
        EXPECT_TRUE(e->close());
        EXPECT_EQ(int(mensagens.messages.size()), c.perguntas) << mensagens.texts().join(u'|').toStdString();
        if (c.perguntas)
            EXPECT_EQ(mensagens.texts().value(0), QString::fromUtf8("Exite dados que não foram salvos! Deseja salva-los agora?"));
        EXPECT_EQ(movimentos(), antes + c.gravados);
        t.reset();
    }
}

TEST(CaixaDinheiroDireito, OSaldoAtualPedeATelaDoCaixaOuDoContrato)
{
    CV_REQUIRE_ENGINE();
    struct Caso { const char *login, *tela; bool pode; };
    const Caso casos[] = {
        {"CONTRATO", "Form_ContratoDeFreteVRK", true},
        {"CAIXINHA", "Form_LancamentoDeCaixaDinheiro", true},
        {"OUTRO", "Form_Caixa", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.login);
        test::BancoDoTeste banco{"cvdinheirodir_"};
        banco.opcoes.user = appserver::UserIdentity{QLatin1String(c.login), QStringLiteral("1"), QStringLiteral("01")};
        test::ServerFixture f(banco.opcoes);
        db::ConnectionHandle k = f.connection();
        const data::Params p{data::Param{QStringLiteral("L"), QLatin1String(c.login)}, data::Param{QStringLiteral("F"), QLatin1String(c.tela)},
                             data::Param{QStringLiteral("D"), QDateTime(kHojeDinheiro, QTime(0, 0)), data::FieldType::DateTime}};
        k->exec(QStringLiteral("Insert into USUARIO (UserId, Filial, Login, Nivel, Ativo) values ('0081', '01', :L, '1', 'SIM')"), p);
        k->exec(QStringLiteral("Insert into UsuariosAcessos (UserId, Filial, CodigoDoPerfil) values ('0081', '01', '0081')"));
        k->exec(QStringLiteral("Insert into PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, Form) values ('01', '0081', '0999', '0400', :F)"), p);
        k->exec(QStringLiteral("Insert into ControleDeCaixaDinheiro (Filial, Lancamento, CodigoDoLancamento, Debito, Credito, Saldo, Usuario, "
                               "DataDeLancamento) values ('01', '000000000001', '201', 0, 75, 75, 'SISTEMA', :D)"),
                p);
        const auto chama = [&](const char *filial = "01") {
            return f.socket(remote::identity::Comercial).appServer().call(QLatin1String(cx::MetodoSaldoAtualCaixaDinheiro), {QString::fromLatin1(filial)});
        };
        if (c.pode)
            EXPECT_DOUBLE_EQ(chama().toDouble(), 75.0);
        else
            EXPECT_THROW(chama(), data::RemoteError);
        // below level 3, another branch's box stays closed whatever the screen
        try {
            chama("02");
            ADD_FAILURE() << "another branch's balance was served";
        } catch (const data::RemoteError &e) {
            if (c.pode)
                EXPECT_EQ(e.message(), QStringLiteral("Somente o caixa da filial 01 pode ser consultado por este usuário.")) << e.message().toStdString();
        }
    }
}

TEST_F(CaixaDinheiro, AListaDeMovimentoEOQueSeImprime)
{
    ASSERT_TRUE(lanca("291", 40.0, "NA FILIAL 01"));
    db->exec(QStringLiteral("Insert into ControleDeCaixaDinheiro (Filial, Lancamento, CodigoDoLancamento, Debito, Credito, Saldo, Usuario, "
                            "DataDeLancamento) values ('02', '000000000001', '291', 0, 15, 15, 'SISTEMA', :D)"),
             {data::Param{QStringLiteral("D"), QDateTime(kHojeDinheiro.addDays(-1), QTime(0, 0)), data::FieldType::DateTime}});
    TForm_RelatorioDeMovimentoDeCaixa m(&f->broker(remote::identity::Comercial), &f->broker(remote::identity::Licenca),
                                       &f->broker(remote::identity::Acesso));
    m.show();
    QApplication::processEvents();
    EXPECT_EQ(m.ClientDataSet_Movimento->recordCount(), 1);   // the session branch's of the server day
    EXPECT_EQ(m.Label_Saldo->text(), QStringLiteral("40,00"));
    m.DateTimePicker_Inicio->setDate(kHojeDinheiro.addDays(-1));
    m.DateTimePicker_Fim->setDate(kHojeDinheiro);
    ASSERT_TRUE(m.Pesquisar());
    EXPECT_EQ(m.ClientDataSet_Movimento->recordCount(), 2);   // every branch
    // the navigator's delete stays in the window
    m.ClientDataSet_Movimento->first();
    m.DBNavigator->button(ui::DataNavigator::Delete)->click();
    QApplication::processEvents();
    EXPECT_EQ(movimentos(), 2);
    // a period without movement
    mensagens.clear();
    m.DateTimePicker_Inicio->setDate(kHojeDinheiro.addDays(-30));
    m.DateTimePicker_Fim->setDate(kHojeDinheiro.addDays(-20));
    EXPECT_FALSE(m.Pesquisar());
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Movimento não Encontrado!")});

    // the print's data: the branch's rows of the period only
    const QList<LinhaDoCaixaDinheiro> l = CarregaCaixaDinheiro(&f->broker(remote::identity::Licenca), QStringLiteral("01"), kHojeDinheiro,
                                                               kHojeDinheiro);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].codigo, QStringLiteral("291"));
    EXPECT_EQ(l[0].descricao, QStringLiteral("ENTRADA DE TESTE"));
    EXPECT_EQ(l[0].observacao, QStringLiteral("NA FILIAL 01"));
    EXPECT_EQ(l[0].dataDeLancamento, QStringLiteral("15/04/2026"));
    EXPECT_DOUBLE_EQ(l[0].saldo, 40.0);
    QList<print::TextDocument> impressos;
    const auto antes = print::setTextOutputHook([&](const print::TextDocument &d) {
        impressos << d;
        return true;
    });
    const auto previa = print::setTextPreviewHook([&](const print::TextDocument &d) { impressos << d; });
    mensagens.clear();
    EXPECT_FALSE(ImprimeCaixaDinheiro(true, QStringLiteral("02"), kHojeDinheiro, kHojeDinheiro, &f->broker(remote::identity::Licenca),
                                      &f->broker(remote::identity::Acesso)));
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Movimento não Encontrado!")});
    EXPECT_TRUE(impressos.isEmpty());
    EXPECT_TRUE(ImprimeCaixaDinheiro(true, QStringLiteral("01"), kHojeDinheiro, kHojeDinheiro, &f->broker(remote::identity::Licenca),
                                     &f->broker(remote::identity::Acesso)));
    print::setTextOutputHook(antes);
    print::setTextPreviewHook(previa);
    ASSERT_FALSE(impressos.isEmpty());
    QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
    print::writeTextPdf(impressos[0], test::binDir() + QStringLiteral("/shots/CaixaDinheiro.pdf"));
    bool achou = false;
    for (const print::TextCell &c : impressos[0].pages.value(0).cells)
        achou = achou || (c.line == 9 && c.column == 81 && c.text == QStringLiteral("NA FILIAL 01"));
    EXPECT_TRUE(achou);
}

// The demo's bank account "002" shows an opening balance and movements with their daily balances.
TEST(CaixaDaDemo, OExtratoDaConta002TemMovimento)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvdinheirodemo_"};
    test::ServerFixture f(banco.opcoes);
    ui::RecordingMessageSink mensagens;
    shell::Config().Login = QStringLiteral("MASTER");
    shell::Config().Filial = QStringLiteral("01");
    TForm_CaixaExtrato e(&f.broker(remote::identity::Licenca), &f.broker(remote::identity::Faturamento));
    e.show();
    QApplication::processEvents();
    e.ComboBox_Conta->setCurrentIndex(e.ComboBox_Conta->findText(QStringLiteral("002"), Qt::MatchStartsWith));
    ASSERT_EQ(e.Conta(), QStringLiteral("002"));
    e.DateEdit_Inicio->setDate(QDate::currentDate().addDays(-20));
    e.DateEdit_Fim->setDate(QDate::currentDate());
    ASSERT_TRUE(e.Pesquisa()) << mensagens.texts().join(u'|').toStdString();
    int movimentos = 0, saldos = 0;
    const data::DataPacket &x = e.Extrato();
    const int ordem = x.indexOf(QStringLiteral("OrdemDeLancamento"));
    ASSERT_GE(ordem, 0);
    for (const data::Row &r : x.rows)
        ++(r.value(ordem).toString().trimmed() == QLatin1String("9999999999") ? saldos : movimentos);
    EXPECT_EQ(movimentos, 5);
    EXPECT_EQ(saldos, 5);   // one closing balance per day with movements
    QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
    e.grab().save(test::binDir() + QStringLiteral("/shots/ExtratoDaDemo.png"));
}

} // namespace
