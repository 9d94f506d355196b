// The campaign materials on the server, on each engine: the material codes per branch (also for
// sessions storing at once) and the balance only the methods move; the entries' numbers, item
// rules and their lock once confirmed; the confirmation and the adjustments with their movements,
// all or nothing; and the methods, rights and refusals over the wire on the demo.
#include "appserver/db/Database.h"
#include "appserver/db/tests/DbFixture.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "sales/campaigns/Consultas.h"
#include "sales/server/MateriaisDaCampanha.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <thread>

using namespace cv;
using cv::db::test::DbTest;
using data::ClientDataSet;
using data::Param;
namespace sql = cv::sales::consultas;
namespace sv = cv::sales::server;

namespace {

QString u8(const char *s) { return QString::fromUtf8(s); }
// The moment given to the sessions and methods as now; an entry keeps just its date, with the time
// cut to 00:00.
const QDateTime kAgoraDosMateriais(QDate(2026, 12, 18), QTime(10, 30));

// Materials and entries are stored through a Sessao, so the table rules run as they would for a
// workstation, while confirmations and adjustments call the server functions directly. Both are
// checked through conn, the connection of the base fixture.
class MateriaisNoServidor : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip inside the base SetUp returns from that function alone, so without this test the
        // lines below would go on to use conn.
        if (IsSkipped())
            return;
        auto r = std::make_shared<db::ProviderRegistry>();
        r->add(sv::provedorProdutoVRK());
        r->add(sv::provedorEntradaVRK());
        r->addTableRule(sv::regraDosProdutos());
        r->addTableRule(sv::regraDasEntradas());
        // Filled first and then held as const, so the sessions, also those running in parallel
        // threads, share one registry that none of them changes.
        registro = r;
        // The supplier whose CNPJ novaEntrada writes on its entries.
        conn->exec(u8("Insert into CLIENTE (Cnpj, RazaoSocial, Fantasia) values ('11.222.333/0001-81', 'GRAFICA FORNECEDORA LTDA', 'GRAFICA')"));
    }

    // One workstation of branch "01" (or another): its own connection and provider session.
    struct Sessao {
        Sessao(db::Database &d, std::shared_ptr<const db::ProviderRegistry> r, const char *filial = "01") : c(d.acquire()), s(*c, std::move(r))
        {
            db::ProviderWriter w;
            w.login = u8("MASTER");
            w.level = u8("9");
            w.branch = QLatin1String(filial);
            w.now = kAgoraDosMateriais;
            // Grants any menu right, so the refusals seen with this session come from the rules on
            // the data and not from a missing right.
            w.menuRight = [](db::Connection &, const QStringList &) { return true; };
            s.setWriter(w);
        }
        // The reconcile callback keeps a pointer to this Sessao, so the dataset must not be used
        // after its session is gone; the tests declare the session first and the dataset after it.
        std::unique_ptr<ClientDataSet> abre(const char *provider, const char *texto, const data::Params &params = {})
        {
            auto ds = std::make_unique<ClientDataSet>();
            ds->onReconcileError = [this](data::ReconcileEvent &e) {
                recusas << e.error.message;
                return data::ReconcileAction::Cancel;
            };
            ds->setRemoteServer(&s);
            ds->setProviderName(QLatin1String(provider));
            ds->setCommandText(QLatin1String(texto));
            for (const Param &p : params)
                ds->setParam(p.name, p.value);
            ds->open();
            // Lifts the required mark on the fields of the dataset and of its nested level, so a
            // test can post a row with columns left out and let the server fill them or refuse it.
            for (int i = 0; i < ds->fieldCount(); ++i) {
                ds->field(i)->setRequired(false);
                if (ClientDataSet *n = ds->field(i)->nestedDataSet())
                    for (int j = 0; j < n->fieldCount(); ++j)
                        n->field(j)->setRequired(false);
            }
            return ds;
        }
        // The refusal, empty when every row went through.
        QString aplica(ClientDataSet &ds)
        {
            // Cleared first, so the text returned belongs to this call alone. A refusal can arrive
            // in two ways, as a thrown RemoteError or row by row through the reconcile callback;
            // both end in cancelUpdates() and a non-empty text, so the tests need not tell them
            // apart.
            recusas.clear();
            try {
                ds.applyUpdates(0);
            } catch (const data::RemoteError &e) {
                ds.cancelUpdates();
                return e.message();
            }
            if (!recusas.isEmpty())
                ds.cancelUpdates();
            return recusas.join(u'\n');
        }
        // Declared before s because s is built on *c, and members are initialised in the order of
        // their declaration.
        db::ConnectionHandle c;
        db::ProviderSession s;
        QStringList recusas;
    };
    Sessao sessao(const char *filial = "01") { return Sessao(*db, registro, filial); }

    // A new material as the register sends it: the tick counter's code and a balance typed in.
    static QString novoMaterial(Sessao &s, ClientDataSet &ds, const char *descricao, double valor = 2.5)
    {
        // The code 483920 and the balance 50 are sent for the server to replace: the tests expect
        // the branch's next number and a balance of 0. After a successful store the dataset holds
        // the server's code, which is where they read it.
        ds.append();
        ds.fieldByName(u8("Filial"))->setValue(u8("01"));
        ds.fieldByName(u8("CodigoDoProduto"))->setValue(u8("483920"));
        ds.fieldByName(u8("DescricaoDoProduto"))->setValue(QLatin1String(descricao));
        ds.fieldByName(u8("ValorUnitario"))->setValue(valor);
        ds.fieldByName(u8("Saldo"))->setValue(50.0);
        ds.post();
        return s.aplica(ds);
    }
    void material(const char *filial, const char *codigo, const char *descricao, double saldo)
    {
        // A direct insert that passes by the provider and its rules, so code, branch and balance
        // stay as given. This is how a test gets a material that already has stock.
        conn->exec(u8("Insert into ProdutoVRK (Filial, CodigoDoProduto, DescricaoDoProduto, ValorUnitario, Saldo) values (:F, :C, :D, 1, :S)"),
                   {Param{u8("F"), QLatin1String(filial)}, Param{u8("C"), QLatin1String(codigo)}, Param{u8("D"), QLatin1String(descricao)},
                    Param{u8("S"), saldo, data::FieldType::Float}});
    }
    // An entry of branch "01" with its items, through the provider; the refusal and its Controle.
    std::pair<QString, QString> novaEntrada(Sessao &s, ClientDataSet &ds, std::initializer_list<std::pair<const char *, double>> itens,
                                            const char *situacao = sql::AguardandoConfirmacao)
    {
        // The Controle, the item number 417 and the typed description are placeholders the server
        // must replace; a test that finds one of them stored has found a rule that did not run.
        ds.append();
        ds.fieldByName(u8("FilialLancamento"))->setValue(u8("01"));
        ds.fieldByName(u8("Controle"))->setValue(u8("173492001234"));
        ds.fieldByName(u8("Cnpj"))->setValue(u8("11.222.333/0001-81"));
        ds.fieldByName(u8("NotaFiscal"))->setValue(u8("00004512"));
        ds.fieldByName(u8("Situacao"))->setValue(QLatin1String(situacao));
        // The items are a dataset nested in the entry's row. They are posted while that row is
        // still being inserted and the entry after them, so entry and items leave in one aplica().
        ClientDataSet *i = ds.fieldByName(QLatin1String(sql::NivelDosItens))->nestedDataSet();
        for (const auto &[codigo, quantidade] : itens) {
            i->append();
            i->fieldByName(u8("Item"))->setValue(u8("417"));
            i->fieldByName(u8("CodigoDoProduto"))->setValue(QLatin1String(codigo));
            i->fieldByName(u8("DescricaoDoProduto"))->setValue(u8("DIGITADA NA ESTACAO"));
            i->fieldByName(u8("Quantidade"))->setValue(quantidade);
            i->post();
        }
        ds.post();
        const QString erro = s.aplica(ds);
        // The number is read back from the dataset just on success; after a refusal the second
        // value is empty.
        return {erro, erro.isEmpty() ? ds.fieldByName(u8("Controle"))->asString().trimmed() : QString()};
    }
    std::unique_ptr<ClientDataSet> entradas(Sessao &s)
    {
        return s.abre(sql::ProviderEntradaVRK, sql::EntradasAguardando,
                      {Param{u8("FilialLancamento"), u8("01")}, Param{u8("Situacao"), QLatin1String(sql::AguardandoConfirmacao)}});
    }
    // The entry is looked up in branch 01 whatever filial says; filial is the branch of the user
    // who confirms, so "02" plays a session of another branch.
    bool confirma(const QString &controle, const char *filial = "01")
    {
        auto c = db->acquire();
        // A false result is committed like a true one, so a change made before a refusal would be
        // stored and seen by the tests. When confirmaEntrada throws, commit() is not reached.
        db::Transaction tx(*c);
        const bool ok = sv::confirmaEntrada(*c, u8("01"), controle, {u8("JOAO"), QLatin1String(filial), kAgoraDosMateriais});
        tx.commit();
        return ok;
    }
    QString texto(const QString &s, const data::Params &p = {}) { return conn->scalar(s, p).toString().trimmed(); }
    double saldo(const char *codigo)
    {
        return conn->scalar(u8("Select Saldo from ProdutoVRK where Filial='01' and CodigoDoProduto=:C"), {Param{u8("C"), QLatin1String(codigo)}})
            .toDouble();
    }
    int movimentos() { return conn->scalar(u8("Select Count(*) from MovimentoDeMateriaisVRK")).toInt(); }

    std::shared_ptr<const db::ProviderRegistry> registro;
};

TEST_F(MateriaisNoServidor, aMaterialsCodeIsItsBranchsNextSixDigitNumberAndItsBalanceStartsAtZero)
{
    // another branch's codes are its own
    material("02", "000001", "OUTRA FILIAL", 7);
    // Branch 02 already has a 000001, yet branch 01 starts at 000001 too: the next number is
    // counted per branch.
    Sessao s = sessao();
    auto ds = s.abre(sql::ProviderProdutoVRK, sql::ProdutoNenhum);
    EXPECT_EQ(novoMaterial(s, *ds, "CANETA"), QString());
    EXPECT_EQ(ds->fieldByName(u8("CodigoDoProduto"))->asString().trimmed(), u8("000001"));
    EXPECT_EQ(novoMaterial(s, *ds, "CANECA"), QString());
    EXPECT_EQ(ds->fieldByName(u8("CodigoDoProduto"))->asString().trimmed(), u8("000002"));
    // Both materials were sent with a balance of 50 and both are stored with 0.
    EXPECT_EQ(texto(u8("Select Count(*) from ProdutoVRK where Filial='01' and Saldo=0")), u8("2"));
    EXPECT_EQ(texto(u8("Select Saldo from ProdutoVRK where Filial='02'")), u8("7"));
}

TEST_F(MateriaisNoServidor, aMaterialsBalanceCodeAndBranchStayTheServers)
{
    material("01", "000010", "CARTAZ", 30);
    material("02", "000010", "CARTAZ DA OUTRA", 30);
    Sessao s = sessao();
    struct Caso {
        const char *filial, *campo;
        QVariant valor;
        bool aceito;
    };
    // The third and fourth cases change the same field, accepted in the session's own branch 01
    // and refused in branch 02, so it is the branch of the row that decides there.
    const Caso casos[] = {{"01", "Saldo", 999.0, false},
                          {"01", "CodigoDoProduto", u8("000011"), false},
                          {"01", "DescricaoDoProduto", u8("CARTAZ A3"), true},
                          {"02", "DescricaoDoProduto", u8("DE OUTRA FILIAL"), false}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.filial) + " " + k.campo);
        // Opened anew for each case, so nothing of a refused edit is carried into the next one.
        auto ds = s.abre(sql::ProviderProdutoVRK, sql::ProdutoPorCodigo,
                         {Param{u8("CodigoDoProduto"), u8("000010")}, Param{u8("Filial"), QLatin1String(k.filial)}});
        // The row of the other branch can be read; it is the storing that is refused.
        ASSERT_EQ(ds->recordCount(), 1);
        ds->edit();
        ds->fieldByName(QLatin1String(k.campo))->setValue(k.valor);
        ds->post();
        EXPECT_EQ(s.aplica(*ds).isEmpty(), k.aceito) << s.recusas.join(u'|').toStdString();
    }
    EXPECT_EQ(saldo("000010"), 30);
    EXPECT_EQ(texto(u8("Select DescricaoDoProduto from ProdutoVRK where Filial='01'")), u8("CARTAZ A3"));
    EXPECT_EQ(texto(u8("Select DescricaoDoProduto from ProdutoVRK where Filial='02'")), u8("CARTAZ DA OUTRA"));
}

TEST_F(MateriaisNoServidor, twentySessionsStoringAtOnceNeverShareACode)
{
    // Guards the two lists alone. It is taken after the store, since holding it earlier would put
    // the sessions in a queue and the test would no longer make them compete for a code.
    std::mutex m;
    QStringList codigos, erros;
    std::vector<std::thread> sessoes;
    for (int i = 0; i < 20; ++i)
        sessoes.emplace_back([&] {
            Sessao s = sessao();
            auto ds = s.abre(sql::ProviderProdutoVRK, sql::ProdutoNenhum);
            const QString erro = novoMaterial(s, *ds, "AO MESMO TEMPO");
            std::lock_guard<std::mutex> g(m);
            codigos << ds->fieldByName(u8("CodigoDoProduto"))->asString().trimmed();
            if (!erro.isEmpty())
                erros << erro;
        });
    // The threads write to locals of this test by reference, so they are joined before the lists
    // are read or go out of scope.
    for (std::thread &t : sessoes)
        t.join();
    EXPECT_EQ(erros, QStringList());
    // Twenty distinct codes with 000020 as the highest mean that 1 to 20 were each given once,
    // with no gap. The zero padding is what makes Max() on a text column follow the numeric order.
    EXPECT_EQ(std::set<QString>(codigos.begin(), codigos.end()).size(), 20u) << codigos.join(u',').toStdString();
    EXPECT_EQ(texto(u8("Select Max(CodigoDoProduto) from ProdutoVRK where Filial='01'")), u8("000020"));
    EXPECT_EQ(texto(u8("Select Count(distinct CodigoDoProduto) from ProdutoVRK where DescricaoDoProduto='AO MESMO TEMPO'")), u8("20"));
}

TEST_F(MateriaisNoServidor, anEntryIsNumberedDatedAndWaitsWithItsMaterialsOncePerEntry)
{
    material("01", "000001", "CANETA", 10);
    material("01", "000002", "CANECA", 5);
    Sessao s = sessao();
    struct Caso {
        const char *nome;
        // The list refers to an array that lives as long as casos only because Caso is an
        // aggregate initialised in place; with a constructor, or a list assigned later, it would
        // point to values already gone.
        std::initializer_list<std::pair<const char *, double>> itens;
        const char *recusa;   // a part of the refusal, or null
    };
    // The refused cases come first and the accepted one last, so the number it gets also tells
    // whether a refused entry left something behind.
    const Caso casos[] = {
        {"a negative quantity", {{"000001", -1}}, "Quantidade Válida"},
        {"one material twice", {{"000001", 2}, {"000001", 3}}, "Produto já esta Cadastrado nesta Entrada!"},
        {"a material the branch does not keep", {{"000009", 2}}, "Produto não Cadastrado!"},
        {"quantity 0 and a second material", {{"000001", 0}, {"000002", 4}}, nullptr},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        auto ds = entradas(s);
        // sent as already confirmed: the server's state is the waiting one all the same
        const auto [erro, controle] = novaEntrada(s, *ds, k.itens, sql::EntradaConfirmada);
        if (k.recusa) {
            EXPECT_TRUE(erro.contains(u8(k.recusa))) << erro.toStdString();
            continue;
        }
        EXPECT_EQ(erro, QString());
        // Still the first number after three refusals: they neither stored an entry nor used up a
        // number.
        EXPECT_EQ(controle, u8("000000000001"));
    }
    EXPECT_EQ(texto(u8("Select Count(*) from EntradaVRK")), u8("1"));
    EXPECT_EQ(texto(u8("Select Situacao from EntradaVRK")), QLatin1String(sql::AguardandoConfirmacao));
    // The clock says 10:30, the stored date says 00:00.
    EXPECT_EQ(conn->scalar(u8("Select DataDeEntrada from EntradaVRK")).toDateTime(), QDateTime(kAgoraDosMateriais.date(), QTime(0, 0)));
    const auto itens = conn->query(u8("Select Item, Filial, CodigoDoProduto, DescricaoDoProduto, Quantidade from EntradaVRKItem Order by Item"));
    ASSERT_EQ(itens.rows.size(), 2);
    // Items are renumbered from 001 within the entry, whatever the workstation sent, and the
    // description comes from the material's register.
    EXPECT_EQ(itens.rows[0].value(0).toString(), u8("001"));
    EXPECT_EQ(itens.rows[1].value(0).toString(), u8("002"));
    EXPECT_EQ(itens.rows[0].value(1).toString(), u8("01"));
    EXPECT_EQ(itens.rows[0].value(3).toString().trimmed(), u8("CANETA"));
    // A quantity of 0 is accepted and kept; it is the negative one that is refused.
    EXPECT_EQ(itens.rows[0].value(4).toDouble(), 0);
}

TEST_F(MateriaisNoServidor, theConfirmationRaisesEachBalanceOnceWithItsMovementAndLocksTheEntry)
{
    material("01", "000001", "CANETA", 10);
    material("01", "000002", "CANECA", 5);
    Sessao s = sessao();
    auto ds = entradas(s);
    // The second item has quantity 0, which shows that such an item still gets its movement while
    // its balance stays at 5.
    const auto [erro, controle] = novaEntrada(s, *ds, {{"000001", 100}, {"000002", 0}});
    ASSERT_EQ(erro, QString());
    // The refused branch goes first, so the true that follows also shows that its attempt did not
    // close the entry. The refusals here are a plain false, with no exception.
    EXPECT_FALSE(confirma(controle, "02")) << "another branch's session";
    EXPECT_TRUE(confirma(controle));
    EXPECT_FALSE(confirma(controle)) << "a second confirmation";
    // 10 + 100 once; a second pass would give 210.
    EXPECT_EQ(saldo("000001"), 110);
    EXPECT_EQ(saldo("000002"), 5);
    EXPECT_EQ(texto(u8("Select Situacao from EntradaVRK")), QLatin1String(sql::EntradaConfirmada));
    const auto m = conn->query(u8("Select TipoDeMovimento, CodigoDoProduto, Entrada, Saida, Saldo, FilialControle, ControleControle, Cnpj, "
                                  "Usuario, Controle, Observacao from MovimentoDeMateriaisVRK Order by Controle"));
    ASSERT_EQ(m.rows.size(), 2);
    EXPECT_EQ(m.rows[0].value(0).toString().trimmed(), u8("ENTRADA"));
    EXPECT_EQ(m.rows[0].value(1).toString().trimmed(), u8("000001"));
    EXPECT_EQ(m.rows[0].value(2).toDouble(), 100);
    EXPECT_EQ(m.rows[0].value(3).toDouble(), 0);
    // The balance on the movement is the one after it.
    EXPECT_EQ(m.rows[0].value(4).toDouble(), 110);
    EXPECT_EQ(m.rows[0].value(5).toString().trimmed() + m.rows[0].value(6).toString().trimmed(), u8("01") + controle);
    EXPECT_EQ(m.rows[0].value(7).toString().trimmed(), u8("11.222.333/0001-81"));
    EXPECT_EQ(m.rows[0].value(8).toString().trimmed(), u8("JOAO"));
    // Movements have a number of their own, counted on from 000000000001, apart from the entry's
    // number in ControleControle.
    EXPECT_EQ(m.rows[1].value(9).toString().trimmed(), u8("000000000002"));
    EXPECT_EQ(m.rows[1].value(10).toString().trimmed(), u8("NF 00004512"));

    // what the screen refuses first, refused again by the server with the same two lines
    const QString saldoJa = u8("A Entrada já foi Confirmada e adicionada ao Saldo dos produtos...");
    // Read again by its invoice number, since the entry is confirmed and no longer among the
    // waiting ones that entradas() asks for.
    auto lida = s.abre(sql::ProviderEntradaVRK, sql::EntradasPorNotaFiscal,
                       {Param{u8("FilialLancamento"), u8("01")}, Param{u8("NotaFiscal"), u8("00004512")}});
    ASSERT_EQ(lida->recordCount(), 1);
    ClientDataSet *itens = lida->fieldByName(QLatin1String(sql::NivelDosItens))->nestedDataSet();
    lida->edit();
    itens->first();
    itens->remove();
    lida->post();
    EXPECT_EQ(s.aplica(*lida), u8("Produto não pode ser retirado desta Entrada!\n") + saldoJa);
    // The refused removal of the item was cancelled in aplica(), so the entry is still in lida and
    // can now be deleted as a whole, which has a refusal text of its own.
    lida->remove();
    EXPECT_EQ(s.aplica(*lida), u8("Entrada não pode ser Excluida!\n") + saldoJa);
    EXPECT_EQ(texto(u8("Select Count(*) from EntradaVRKItem")), u8("2"));
    EXPECT_EQ(texto(u8("Select Count(*) from EntradaVRK")), u8("1"));
}

TEST_F(MateriaisNoServidor, aConfirmationThatFailsAfterItsFirstItemLeavesNothing)
{
    material("01", "000001", "CANETA", 10);
    material("01", "000002", "CANECA", 5);
    Sessao s = sessao();
    auto ds = entradas(s);
    // Both materials exist when the entry is stored, so the rule that checks the items lets it
    // pass; the failure has to come later, in the confirmation.
    const auto [erro, controle] = novaEntrada(s, *ds, {{"000001", 100}, {"000002", 3}});
    ASSERT_EQ(erro, QString());
    // the second material is gone since the entry was typed
    conn->exec(u8("Delete from ProdutoVRK where CodigoDoProduto='000002'"));
    // Unlike a second confirmation, a missing material is thrown. The exception leaves confirma()
    // before its commit, which is what takes back the work done on the first item.
    EXPECT_THROW(confirma(controle), data::RemoteError);
    // Not 110: the balance of the material that does exist is unchanged too.
    EXPECT_EQ(saldo("000001"), 10);
    EXPECT_EQ(movimentos(), 0);
    EXPECT_EQ(texto(u8("Select Situacao from EntradaVRK")), QLatin1String(sql::AguardandoConfirmacao));
}

TEST_F(MateriaisNoServidor, adjustmentsMoveTheBalanceOnlyWhenEveryRuleHolds)
{
    material("01", "000001", "CANETA", 10);
    material("02", "000002", "DA OUTRA FILIAL", 10);
    struct Caso {
        const char *codigo, *tipo;
        double quantidade;
        const char *observacao;
        bool ok;
        const char *motivo;   // a part of the reason, when refused
        double saldoDepois;
    };
    // The order matters, as each case starts from the balance the one before it left: 10 + 5 = 15,
    // then six refusals that keep 15, then 15 out, down to 0. Taking out the whole balance is
    // allowed while 16 out of 15 is not, and an observation made of spaces counts as none.
    const Caso casos[] = {
        {"000001", "ENTRADA", 5, "ACHADO NO INVENTARIO", true, "", 15},
        {"000001", "SAÍDA", 16, "QUEBRA", false, "Saldo insuficiente para esta saída! Saldo atual: 15,000", 15},
        {"000001", "SAÍDA", 0, "QUEBRA", false, "valor válido", 15},
        {"000001", "SAÍDA", -2, "QUEBRA", false, "valor válido", 15},
        {"000001", "ENTRADA", 1, "   ", false, "Observação", 15},
        {"000001", "AJUSTE", 1, "QUEBRA", false, "entrada ou saida", 15},
        {"000002", "ENTRADA", 1, "DE OUTRA FILIAL", false, "Produto não Cadastrado!", 15},
        {"000001", "SAÍDA", 15, "QUEBRA NA ARMAZENAGEM", true, "", 0},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.tipo) + " " + std::to_string(k.quantidade));
        auto c = db->acquire();
        db::Transaction tx(*c);
        const sv::ResultadoDoAcerto r =
            sv::acertaSaldo(*c, QLatin1String(k.codigo), u8(k.tipo), u8(k.observacao), k.quantidade, {u8("MARIA"), u8("01"), kAgoraDosMateriais});
        // Committed after a refusal as well, so a balance moved before the rule said no would show
        // in the next check.
        tx.commit();
        EXPECT_EQ(r.ok, k.ok);
        // For the accepted cases motivo is empty, and contains() with an empty text is true, so
        // this line checks the refusals alone.
        EXPECT_TRUE(r.motivo.contains(u8(k.motivo))) << r.motivo.toStdString();
        // The balance compared is that of 000001, also in the case that names 000002.
        EXPECT_EQ(saldo("000001"), k.saldoDepois);
    }
    const auto m = conn->query(u8("Select TipoDeMovimento, Entrada, Saida, Saldo, Observacao, Usuario from MovimentoDeMateriaisVRK Order by Controle"));
    // Eight cases, two of them accepted, two movements.
    ASSERT_EQ(m.rows.size(), 2);
    EXPECT_EQ(m.rows[0].value(0).toString().trimmed(), u8("ACERTO ENTRADA"));
    EXPECT_EQ(m.rows[0].value(1).toDouble(), 5);
    // Asked for as "SAÍDA" with its accent, stored without it.
    EXPECT_EQ(m.rows[1].value(0).toString().trimmed(), u8("ACERTO SAIDA"));
    EXPECT_EQ(m.rows[1].value(2).toDouble(), 15);
    EXPECT_EQ(m.rows[1].value(3).toDouble(), 0);
    EXPECT_EQ(m.rows[1].value(4).toString().trimmed(), u8("QUEBRA NA ARMAZENAGEM"));
    EXPECT_EQ(m.rows[1].value(5).toString().trimmed(), u8("MARIA"));
    EXPECT_EQ(texto(u8("Select Saldo from ProdutoVRK where Filial='02'")), u8("10"));
}

// ---- over the wire, on the demo

class MateriaisPeloFio : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(kAgoraDosMateriais);
        c = f->connection();
    }
    void TearDown() override
    {
        // Released before the fixture that supplied it is destroyed.
        c = {};
        f.reset();
    }
    double saldo(const char *codigo)
    {
        return c->scalar(u8("Select Saldo from ProdutoVRK where Filial='01' and CodigoDoProduto=:C"), {Param{u8("C"), QLatin1String(codigo)}})
            .toDouble();
    }
    // Comes before f, which is built from its opcoes, and so is destroyed after it.
    test::BancoDoTeste banco{"cvmat_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
};

TEST_F(MateriaisPeloFio, theDemoEntryIsConfirmedOnceAndAnAdjustmentSaysWhyItWasRefused)
{
    ClientDataSet itens;
    // The items are read through one identity and the confirmation is called on another, with the
    // item rows sent along as a data packet.
    itens.setRemoteServer(&f->broker(remote::identity::Comercial));
    itens.setProviderName(QLatin1String(db::GenericProvider));
    itens.setCommandText(u8("Select * from EntradaVRKItem where FilialLancamento='01' and Controle='000000009701'"));
    itens.open();
    ASSERT_EQ(itens.recordCount(), 2);
    // Run twice with the same packet and arguments, so the second refusal comes from the state of
    // the entry on the server and not from a difference in the call.
    auto confirma = [&] {
        return f->socket(remote::identity::Logistica)
            .appServer()
            .call(QLatin1String(sql::MetodoConfirmarEntrada),
                  {remote::Arg(QVariant::fromValue(itens.data())), remote::Arg(u8("00009701")), remote::Arg(u8("61.234.567/0001-17")),
                   remote::Arg(QDate(2026, 12, 18)), remote::Arg(u8("OUTRO"))})
            .toBool();
    };
    // Taken before the first call, so the check rests on the rise of 500 and not on the starting
    // balance of the demo.
    const double antes = saldo("009701");
    EXPECT_TRUE(confirma());
    EXPECT_FALSE(confirma());
    EXPECT_EQ(saldo("009701"), antes + 500);
    // the user stamped is the session's, not the one the screen sent
    EXPECT_EQ(c->scalar(u8("Select Usuario from MovimentoDeMateriaisVRK where ControleControle='000000009701' and CodigoDoProduto='009701'"))
                  .toString()
                  .trimmed(),
              u8("MASTER"));

    QString motivo;
    // One unit more than the 60 in stock. The second argument is "02", yet the balance named in
    // the reason is the one saldo() reads in branch 01.
    const bool ok = f->socket(remote::identity::Logistica)
                        .appServer()
                        .call(QLatin1String(sql::MetodoAcertoDeSaldo),
                              {remote::Arg(u8("MASTER")), remote::Arg(u8("02")), remote::Arg(u8("009704")), remote::Arg(u8("SAÍDA")),
                               remote::Arg(u8("QUEBRA")), remote::Arg(61.0), remote::Arg::ref(motivo)})
                        .toBool();
    EXPECT_FALSE(ok);
    EXPECT_EQ(motivo, u8("Saldo insuficiente para esta saída! Saldo atual: 60,000"));
    EXPECT_EQ(saldo("009704"), 60);
}

TEST_F(MateriaisPeloFio, noBalanceMovementBrandOrCampaignIsWrittenThroughTheGenericProvider)
{
    struct Caso {
        const char *sql, *campo;
        QVariant valor;
    };
    // A table, a field and a value its demo rows do not hold, so the counts at the end can look
    // for that value alone.
    const Caso casos[] = {{"Select * from ProdutoVRK where Filial='01'", "Saldo", 99999.0},
                          {"Select * from MovimentoDeMateriaisVRK", "Saida", 1.0},
                          {"Select * from EntradaVRK", "Situacao", u8("ENTRADA CONFIRMADA")},
                          // the brands, a campaign's release and its materials: their own providers and methods only
                          {"Select * from Bandeira", "Descricao", u8("OUTRO NOME")},
                          {"Select * from CampanhaVRK where Filial='01'", "CampanhaLiberada", u8("SIM")},
                          {"Select * from CampanhaProdutos where Filial='01'", "Quantidade", 99999.0}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.sql);
        ClientDataSet ds;
        ds.setRemoteServer(&f->broker(remote::identity::Comercial));
        ds.setProviderName(QLatin1String(db::GenericProvider));
        ds.setCommandText(QLatin1String(k.sql));
        ds.open();
        // Reading through the generic provider is allowed, and a row is needed to edit: on an
        // empty table the case would prove nothing.
        ASSERT_GT(ds.recordCount(), 0);
        ds.edit();
        ds.fieldByName(QLatin1String(k.campo))->setValue(k.valor);
        ds.post();
        // A refusal may come back as a count of refused rows or as an exception for the whole
        // call; the catch turns the second into a count, so one check covers both.
        int recusadas = 0;
        try {
            recusadas = ds.applyUpdates(0);
        } catch (const data::RemoteError &) {
            recusadas = 1;
        }
        EXPECT_GT(recusadas, 0);
    }
    // Read again over the direct connection, so the test rests on what is stored and not just on
    // the refusal reported to the client.
    EXPECT_EQ(c->scalar(u8("Select Count(*) from ProdutoVRK where Saldo=99999")).toInt(), 0);
    EXPECT_EQ(c->scalar(u8("Select Count(*) from EntradaVRK where Situacao='ENTRADA CONFIRMADA'")).toInt(), 0);
    EXPECT_EQ(c->scalar(u8("Select Count(*) from Bandeira where Descricao='OUTRO NOME'")).toInt(), 0);
    EXPECT_EQ(c->scalar(u8("Select Count(*) from CampanhaVRK where CampanhaLiberada='SIM'")).toInt(), 0);
    EXPECT_EQ(c->scalar(u8("Select Count(*) from CampanhaProdutos where Quantidade=99999")).toInt(), 0);
}

} // namespace
