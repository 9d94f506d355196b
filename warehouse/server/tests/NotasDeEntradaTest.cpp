// The entry invoices on the warehouse server, on each engine, from the demo's invoice of its open
// order: the provider's numbering, duplicate test, state and server columns; the release, the
// dock check and the stock entry with pallets, balances, movements, responsible persons and the
// order's quantities; a second entry and a failure midway book nothing.
#include "warehouse/server/NotasDeEntrada.h"

#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "appserver/db/Providers.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include "tests/support/PrintQString.h"

#include <mutex>
#include <thread>

#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;

namespace entrada_teste {

// Takes an entry invoice through its life: saved by the provider, released to a receiving list,
// checked at the dock and booked into stock. The inner Nota edits invoices as a client data set
// and gathers the refusals, while small helpers call the server's methods and return "ok" or the
// reason. Results are read directly from the tables. The stored Situacao links the steps, moving
// from AGUARDANDO ROMANEIO to AGUARDANDO CONFERENCIA, AGUARDANDO ENTRADA and ENTRADA EFETUADA, and
// tests set it by SQL when they need a state out of turn.
const QString kDepositante = QStringLiteral("61.234.567/0001-17");
const QString kFornecedor = QStringLiteral("33.445.566/0001-86");
const QString kNotaDaDemo = QStringLiteral("000000009502");

struct NotasDeEntrada : ::testing::Test {
    NotasDeEntrada() : banco("cvnfe_") { f = std::make_unique<test::ServerFixture>(banco.opcoes); }
    QVariant scalar(const QString &sql) { return f->connection()->scalar(sql); }
    double numero(const QString &sql) { return scalar(sql).toDouble(); }
    QString texto(const QString &sql) { return scalar(sql).toString().trimmed(); }
    remote::ConnectionBroker &logistica()
    {
        // The broker is fetched on first use and kept, so the calls of one test share a session.
        // The pointer is not owned; the fixture holds the broker.
        if (!m_logistica)
            m_logistica = &f->broker(remote::identity::Logistica);
        return *m_logistica;
    }
    // The method's answer, or the reason of its refusal.
    QString chama(const char *metodo, const QList<remote::Arg> &args)
    {
        remote::Args a;
        for (const remote::Arg &x : args)
            a.append(x);
        try {
            // An answer of false is kept apart from a refusal, which arrives as an exception and
            // gives its message.
            return logistica().appServer().call(QLatin1String(metodo), a).toBool() ? QStringLiteral("ok") : QStringLiteral("false");
        } catch (const data::RemoteError &e) {
            return e.message();
        }
    }
    // EntradaSaldo is the release to a receiving list: it moves a waiting invoice to AGUARDANDO
    // CONFERENCIA and books no stock.
    QString romaneio(const QString &controle) { return chama("EntradaSaldo", {"01", controle}); }
    QString conferencia(const QString &controle) { return chama("ConferenciaNotaDeEntrada", {"01", controle}); }
    QString entrada(const QString &controle, const char *tipo = "ENTRADA")
    {
        // The document is named by branch and control key joined, as in 01000000009502. The last
        // argument is a tax number that is not the depositor's; the stock test finds the balance
        // under the depositor all the same, so the booking does not follow it.
        return chama("MovimentacaoDeEntradaESaida", {remote::Arg(), tipo, "NOTA FISCAL DE ENTRADA", "NOTA FISCAL DE ENTRADA",
                                                     QStringLiteral("01") + controle, "00009502 UNI", "OUTRO", "00.000.000/0000-00"});
    }
    QString situacao(const QString &controle)
    {
        return texto(QStringLiteral("Select Situacao From NotaFiscalDeEntrada where FilialLancamento = '01' and Controle = '%1'").arg(controle));
    }

    // The provider with its three details, as the screen opens it.
    struct Nota {
        ClientDataSet nota, item, obs, pedido;
        QStringList recusas;
        // The default query matches no row: it brings the columns and leaves the set empty, ready
        // for a new invoice. Other callers pass a query for one stored invoice.
        explicit Nota(remote::ConnectionBroker &b, const QString &sql = QStringLiteral("Select * From NotaFiscalDeEntrada where 1 = 0"))
        {
            nota.setRemoteServer(&b);
            nota.setProviderName(QLatin1String(warehouse::server::ProviderNFDeEntrada));
            nota.setCommandText(sql);
            // The three details are linked before the open, so they arrive inside the invoice and
            // are sent back with it in one update.
            item.setDataSetField(&nota, QStringLiteral("SQLDataSet_NFDeEntradaItem"));
            obs.setDataSetField(&nota, QStringLiteral("SQLDataSet_NFDeEntradaObs"));
            pedido.setDataSetField(&nota, QStringLiteral("SQLDataSet_PDNotaFiscalEntrada"));
            // The handler captures this object, so a Nota must stay where it was built. It keeps
            // the server's message and cancels the refused change.
            nota.onReconcileError = [this](data::ReconcileEvent &e) {
                recusas << e.error.message;
                return data::ReconcileAction::Cancel;
            };
            nota.open();
            // The server fills these key columns, but the client would refuse to post a row while
            // a required one is empty. Not every set has all four, so a missing field is passed
            // over.
            for (ClientDataSet *ds : {&nota, &item, &obs, &pedido})
                for (const char *c : {"FilialLancamento", "Controle", "Filial", "ControleNotaFiscal"})
                    if (data::Field *fd = ds->findField(QLatin1String(c)))
                        fd->setRequired(false);
        }
        static void set(ClientDataSet &ds, const char *campo, const QVariant &v) { ds.fieldByName(QLatin1String(campo))->setValue(v); }
        // A typed invoice with a provisional key and its items (product, quantity, unit).
        void nova(const char *numero, const char *serie, std::initializer_list<std::tuple<const char *, double, const char *>> itens)
        {
            nota.append();
            set(nota, "Controle", QStringLiteral("14:05:33"));
            set(nota, "NotaFiscal", QLatin1String(numero));
            set(nota, "SerieDaNotaFiscal", QLatin1String(serie));
            set(nota, "Cliente", kDepositante);
            set(nota, "Remetente", kFornecedor);
            set(nota, "Destinatario", kDepositante);
            set(nota, "Situacao", QLatin1String(warehouse::server::AguardandoRomaneio));
            // The invoice is posted before its items, which are appended under the current row.
            nota.post();
            int n = 0;
            for (const auto &[produto, quantidade, unidade] : itens) {
                // Items are numbered from 001 in the order given; an empty list saves an invoice
                // without items.
                item.append();
                set(item, "Sequencia", QStringLiteral("%1").arg(++n, 3, 10, QLatin1Char('0')));
                set(item, "CodigoDoProduto", QLatin1String(produto));
                set(item, "Quantidade", quantidade);
                set(item, "Unidade", QLatin1String(unidade));
                set(item, "ValorUnitario", 1.0);
                item.post();
            }
        }
        int aplica()
        {
            recusas.clear();
            // Zero tolerates no error, and the result is the number of errors, so 0 means the
            // whole invoice was stored. Messages of an earlier attempt are cleared first.
            return nota.applyUpdates(0);
        }
        // Read after a successful update this is the key the server gave, which has replaced the
        // provisional one in the client's row.
        QString controle() const { return nota.fieldByName(QStringLiteral("Controle"))->asString().trimmed(); }
    };

    // The database comes before the server, which is built from its options and must be destroyed
    // first.
    test::BancoDoTeste banco;
    std::unique_ptr<test::ServerFixture> f;
    remote::ConnectionBroker *m_logistica = nullptr;
};

TEST_F(NotasDeEntrada, novaNotaNumeradaPeloServidorEDuplicadaRecusadaEmQualquerFilial)
{
    CV_REQUIRE_ENGINE();
    Nota n(logistica());
    n.nova("00001234", "1", {{"0000000001", 2, "CX"}, {"0000000002", 5, "UN"}});
    ASSERT_EQ(n.aplica(), 0) << n.recusas.join(u'\n').toStdString();
    const QString controle = n.controle();
    // the branch's counter continues after the demo's invoice, never the workstation's time of day
    EXPECT_EQ(controle, QStringLiteral("000000009503"));
    EXPECT_EQ(situacao(controle), QStringLiteral("AGUARDANDO ROMANEIO"));
    // nova sets neither column, so both values come from the server.
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) From NotaFiscalDeEntradaItem where Controle = '%1' and PalletGerado = 'NAO' and "
                                   "CodigoDeLocalizacao = '000000'").arg(controle)),
              QStringLiteral("2"));
    // The registration time is also filled by the server, as the client sends none.
    EXPECT_FALSE(scalar(QStringLiteral("Select Cadastro From NotaFiscalDeEntrada where Controle = '%1'").arg(controle)).isNull());

    // the same series and number again, though the stored one is of another branch
    f->connection()->exec(QStringLiteral("Update NotaFiscalDeEntrada set FilialLancamento = '02', Filial = '02' where Controle = '%1'").arg(controle));
    // The items carry the branch in their own key and must move with the invoice, or they would be
    // left without a parent.
    f->connection()->exec(QStringLiteral("Update NotaFiscalDeEntradaItem set FilialLancamento = '02' where Controle = '%1'").arg(controle));
    Nota outra(logistica());
    outra.nova("00001234", "1", {{"0000000001", 1, "PC"}});
    EXPECT_NE(outra.aplica(), 0);
    EXPECT_EQ(outra.recusas, QStringList{QString::fromUtf8("Numero de nota fiscal já existe!")});
    // The refused invoice left no row: the one found is the first, now in branch 02.
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) From NotaFiscalDeEntrada where NotaFiscal = '00001234'")), QStringLiteral("1"));

    // a stored invoice changed to a number in use is not held to the test
    Nota demo(logistica(), QStringLiteral("Select * From NotaFiscalDeEntrada where FilialLancamento = '01' and Controle = '%1'").arg(kNotaDaDemo));
    ASSERT_EQ(demo.nota.recordCount(), 1);
    demo.nota.edit();
    Nota::set(demo.nota, "NotaFiscal", QStringLiteral("00001234"));
    Nota::set(demo.nota, "SerieDaNotaFiscal", QStringLiteral("1"));
    demo.nota.post();
    // The duplicate test belongs to inserting; after this edit two stored invoices have the same
    // series and number.
    EXPECT_EQ(demo.aplica(), 0) << demo.recusas.join(u'\n').toStdString();
}

TEST_F(NotasDeEntrada, colunasDoServidorEProdutoDeOutroClienteRecusados)
{
    CV_REQUIRE_ENGINE();
    struct Caso { const char *nome; const char *campo; QVariant valor; bool doItem; };
    const Caso casos[] = {{"situacao", "Situacao", QStringLiteral("ENTRADA EFETUADA"), false},
                          {"origem", "OrigemDaNota", QStringLiteral("ELETRONICA"), false},
                          {"agendamento", "CodigoAgendamento", 7, false},
                          {"palete", "PalletGerado", QStringLiteral("SIM"), true},
                          {"divergencia", "Divergencia", 3.0, true}};
    for (const Caso &c : casos) {
        // Each case opens a new set, since a refused change would stay with the old one and be
        // sent again.
        Nota n(logistica(), QStringLiteral("Select * From NotaFiscalDeEntrada where FilialLancamento = '01' and Controle = '%1'").arg(kNotaDaDemo));
        // The change goes to the current row, which after opening is the first item or the invoice
        // itself.
        ClientDataSet &ds = c.doItem ? n.item : n.nota;
        ds.edit();
        Nota::set(ds, c.campo, c.valor);
        ds.post();
        // A change to a server column makes the whole call throw. This differs from the refusals
        // further down, which come row by row through the reconcile handler and give a count.
        EXPECT_THROW(n.aplica(), data::RemoteError) << c.nome;
    }
    EXPECT_EQ(situacao(kNotaDaDemo), QStringLiteral("AGUARDANDO ROMANEIO"));
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) From NotaFiscalDeEntradaItem where Controle = '%1' and PalletGerado = 'SIM'").arg(kNotaDaDemo)),
              QStringLiteral("0"));

    // a product of another client, a quantity of 0 and a unit the product does not have
    f->connection()->exec(QStringLiteral("Update PRODUTO set Cliente = '45.789.123/0001-91' where CodigoDoProduto = '0000000002'"));
    struct Item { const char *produto; double quantidade; const char *unidade; const char *recusa; };
    const Item itens[] = {{"0000000002", 1, "UN", "Este produto não está disponível para o cliente selecionado! Verifique o cadastro do produto ou escolha "
                                                  "um outro produto!"},
                          {"0000000001", 0, "PC", "A quantidade informada é invalida!"},
                          {"0000000001", 1, "ZZ", "O produto não tem a embalagem ZZ"}};
    int i = 0;
    for (const Item &it : itens) {
        Nota n(logistica());
        // The digit makes the numbers 00007771 to 00007773, so no case can fail as a duplicate of
        // another. The temporary byte array lives until nova returns, and nova copies the text.
        n.nova(QByteArray("0000777").append(char('0' + ++i)).constData(), "1", {{it.produto, it.quantidade, it.unidade}});
        EXPECT_NE(n.aplica(), 0) << it.produto;
        EXPECT_EQ(n.recusas, QStringList{QString::fromUtf8(it.recusa)});
    }
    // In each case the item is at fault, yet the invoice above it must not be stored either.
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) From NotaFiscalDeEntrada where NotaFiscal like '0000777%'")), QStringLiteral("0"));
}

TEST_F(NotasDeEntrada, duasEstacoesComOMesmoNumeroGuardamUmaSo)
{
    CV_REQUIRE_ENGINE();
    appserver::DbService &servico = f->database();
    // The deleter does nothing because the service owns the registry; the pointer only meets the
    // type the session asks for. The service must therefore outlive both threads.
    const std::shared_ptr<const db::ProviderRegistry> registro(&servico.providers(QString::fromLatin1(remote::identity::Logistica.progId)),
                                                               [](const db::ProviderRegistry *) {});
    std::mutex m;
    int guardadas = 0;
    QStringList recusas;
    auto estacao = [&](const char *login) {
        // Connection, session and data sets belong to the thread; only the count, the messages and
        // their mutex are shared.
        auto c = servico.database().acquire();
        db::ProviderSession sessao(*c, registro);
        // The session is built by hand, so the test supplies what a login would: user, branch, a
        // callback that agrees to whatever it is asked, and a fixed time.
        sessao.setWriter({QLatin1String(login), QStringLiteral("9"), QStringLiteral("01"), [](db::Connection &, const QStringList &) { return true; },
                          QDateTime(QDate(2026, 12, 30), QTime(9, 0))});
        ClientDataSet nota, item;
        nota.setRemoteServer(&sessao);
        nota.setProviderName(QLatin1String(warehouse::server::ProviderNFDeEntrada));
        nota.setCommandText(QStringLiteral("Select * From NotaFiscalDeEntrada where 1 = 0"));
        item.setDataSetField(&nota, QStringLiteral("SQLDataSet_NFDeEntradaItem"));
        nota.onReconcileError = [&](data::ReconcileEvent &e) {
            // The handler runs inside applyUpdates on either thread, so it takes the lock itself.
            // The update below is called without holding it, which would otherwise deadlock here.
            std::lock_guard<std::mutex> l(m);
            recusas << e.error.message;
            return data::ReconcileAction::Cancel;
        };
        nota.open();
        for (const char *campo : {"FilialLancamento", "Controle", "Filial"})
            nota.fieldByName(QLatin1String(campo))->setRequired(false);
        nota.append();
        for (const auto &[campo, valor] : {std::pair{"NotaFiscal", "00005555"}, std::pair{"SerieDaNotaFiscal", "UNI"}, std::pair{"Controle", "1"}})
            nota.fieldByName(QLatin1String(campo))->setValue(QLatin1String(valor));
        for (const char *parte : {"Cliente", "Remetente", "Destinatario"})
            nota.fieldByName(QLatin1String(parte))->setValue(kDepositante);
        nota.post();
        // The update runs outside the lock so that the two saves can overlap; only the tally is
        // guarded.
        if (nota.applyUpdates(0) == 0) {
            std::lock_guard<std::mutex> l(m);
            ++guardadas;
        }
    };
    std::thread a(estacao, "ANA"), b(estacao, "BIA");
    a.join();
    b.join();
    EXPECT_EQ(guardadas, 1);
    // The loser gets the ordinary duplicate message, not an error of the database, even when both
    // stations tested the number before either had stored it.
    EXPECT_EQ(recusas, QStringList{QString::fromUtf8("Numero de nota fiscal já existe!")});
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) From NotaFiscalDeEntrada where NotaFiscal = '00005555'")), QStringLiteral("1"));
}

TEST_F(NotasDeEntrada, exclusaoERomaneioPelaSituacao)
{
    CV_REQUIRE_ENGINE();
    struct Caso { const char *situacao; const char *recusa; };
    const Caso casos[] = {{"AGUARDANDO ROMANEIO", ""},
                          {"AGUARDANDO CONFERENCIA", "Essa nota não pode ser apagada pois ela pertence a um Romaneio!"},
                          {"AGUARDANDO ENTRADA", "Essa nota não pode ser apagada pois ela pertence a um Romaneio!"},
                          {"ENTRADA EFETUADA", "Essa nota não pode ser apagada pois já foi efetuada a entrada da mesma!"},
                          {"ARMAZENADA", ""}};
    // Numbers run from 00008881, one for each state, because a repeated number would be refused
    // before the state was tested.
    int i = 0;
    for (const Caso &c : casos) {
        Nota n(logistica());
        n.nova(QByteArray("0000888").append(char('0' + ++i)).constData(), "1", {{"0000000001", 1, "PC"}});
        ASSERT_EQ(n.aplica(), 0) << n.recusas.join(u'\n').toStdString();
        const QString controle = n.controle();
        // Set by SQL because the provider refuses a client's change to Situacao.
        f->connection()->exec(QStringLiteral("Update NotaFiscalDeEntrada set Situacao = '%1' where Controle = '%2'").arg(QLatin1String(c.situacao), controle));
        // the release answers by the stored state
        const QString liberacao = romaneio(controle);
        if (QLatin1String(c.situacao) == u"AGUARDANDO ROMANEIO") {
            EXPECT_EQ(liberacao, QStringLiteral("ok"));
            // The release has just moved the invoice on, and in the new state it could not be
            // deleted; putting the state back lets the deletion be tested as for a waiting
            // invoice.
            f->connection()->exec(QStringLiteral("Update NotaFiscalDeEntrada set Situacao = 'AGUARDANDO ROMANEIO' where Controle = '%1'").arg(controle));
        } else {
            EXPECT_EQ(liberacao, QStringLiteral("Nota Adicionada em Outro Romaneio")) << c.situacao;
        }
        Nota aberta(logistica(), QStringLiteral("Select * From NotaFiscalDeEntrada where FilialLancamento = '01' and Controle = '%1'").arg(controle));
        // Items go first, then the invoice, and all the deletions travel in one update.
        while (!aberta.item.isEmpty())
            aberta.item.remove();
        aberta.nota.remove();
        aberta.aplica();
        const bool ficou = !scalar(QStringLiteral("Select Controle From NotaFiscalDeEntrada where Controle = '%1'").arg(controle)).isNull();
        // The update's result is not used; what counts is whether the row is still there. It must
        // remain exactly when the case has a refusal text.
        EXPECT_EQ(ficou, *c.recusa != 0) << c.situacao;
        // The expected text need only be among the messages, since item rows may be refused along
        // with the invoice.
        if (*c.recusa)
            EXPECT_TRUE(aberta.recusas.contains(QString::fromUtf8(c.recusa))) << aberta.recusas.join(u'\n').toStdString();
    }
}

TEST_F(NotasDeEntrada, romaneioRecusaNotaSemItensEDeOutraFilial)
{
    CV_REQUIRE_ENGINE();
    Nota n(logistica());
    n.nova("00004321", "1", {});
    // An invoice without items can be saved; it is the release that asks for them.
    ASSERT_EQ(n.aplica(), 0);
    EXPECT_EQ(romaneio(n.controle()), QStringLiteral("A nota não tem itens e não pode ir para um romaneio"));
    EXPECT_EQ(situacao(n.controle()), QStringLiteral("AGUARDANDO ROMANEIO"));
    // The refusal comes with no receiving list left behind, not even an empty one.
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) From RomaneioEntrada")), QStringLiteral("0"));
    // an invoice of branch 02 is not this session's, whatever branch the argument names
    f->connection()->exec(QStringLiteral("Update NotaFiscalDeEntrada set FilialLancamento = '02' where Controle = '%1'").arg(kNotaDaDemo));
    f->connection()->exec(QStringLiteral("Update NotaFiscalDeEntradaItem set FilialLancamento = '02' where Controle = '%1'").arg(kNotaDaDemo));
    // Naming branch 02 matches the stored row, but the lookup goes by the session's branch and
    // finds nothing.
    EXPECT_EQ(chama("EntradaSaldo", {"02", kNotaDaDemo}), QString::fromUtf8("Nota fiscal não encontrada nesta filial"));
    // Here the branch is the start of the document key, 02 before 000000009502, and the refusal
    // names the branch as the reason.
    EXPECT_EQ(chama("MovimentacaoDeEntradaESaida", {remote::Arg(), "ENTRADA", "NOTA FISCAL DE ENTRADA", "NOTA FISCAL DE ENTRADA",
                                                    QStringLiteral("02") + kNotaDaDemo, "x", "MASTER", kDepositante}),
              QString::fromUtf8("A nota não é da filial do usuário"));
}

TEST_F(NotasDeEntrada, romaneioConferenciaEEntradaNoEstoqueDaNotaDaDemo)
{
    CV_REQUIRE_ENGINE();
    // the kits go to a named responsible person, the screws to the client's base stock
    f->connection()->exec(QStringLiteral("Update NotaFiscalDeEntradaItem set Responsavel = '000002' where Controle = '%1' and Sequencia = '002'").arg(kNotaDaDemo));
    ASSERT_EQ(romaneio(kNotaDaDemo), QStringLiteral("ok"));
    EXPECT_EQ(situacao(kNotaDaDemo), QStringLiteral("AGUARDANDO CONFERENCIA"));
    // The list is found through its item, which proves that the release wrote both rows and tied
    // them to this invoice. It is the first list in the database, so its number is 1 in twelve
    // digits.
    EXPECT_EQ(texto(QStringLiteral("Select R.ControleRomaneio From RomaneioEntrada R join RomaneioEntradaItem I on (I.FilialLancamento = R.FilialLancamento "
                                   "and I.ControleRomaneio = R.ControleRomaneio) where I.ControleNotaFiscaldeEntrada = '%1'").arg(kNotaDaDemo)),
              QStringLiteral("000000000001"));
    EXPECT_EQ(romaneio(kNotaDaDemo), QStringLiteral("Nota Adicionada em Outro Romaneio"));

    ASSERT_EQ(conferencia(kNotaDaDemo), QStringLiteral("ok"));
    EXPECT_EQ(situacao(kNotaDaDemo), QStringLiteral("AGUARDANDO ENTRADA"));
    // eight boxes of 100 against ten ordered; forty kits as ordered
    const QString divergencia = QStringLiteral("Select Divergencia From NotaFiscalDeEntradaItem where Controle = '%1' and Sequencia = '%2'");
    // The divergence is received less ordered, in the base unit: 8 x 100 = 800 pieces against 10 x
    // 100 = 1000 gives -200. The kits are 40 against 40, so 0.
    EXPECT_DOUBLE_EQ(numero(divergencia.arg(kNotaDaDemo, QStringLiteral("001"))), -200);
    EXPECT_DOUBLE_EQ(numero(divergencia.arg(kNotaDaDemo, QStringLiteral("002"))), 0);
    // a second check only rewrites the divergences
    ASSERT_EQ(conferencia(kNotaDaDemo), QStringLiteral("ok"));
    EXPECT_EQ(situacao(kNotaDaDemo), QStringLiteral("AGUARDANDO ENTRADA"));

    // Asked while the invoice is ready for entry, so the refusal can only come from the movement
    // type; the entry below still succeeds.
    EXPECT_EQ(entrada(kNotaDaDemo, "SAIDA"), QStringLiteral("Somente a entrada de mercadorias é feita pela nota fiscal de entrada"));
    ASSERT_EQ(entrada(kNotaDaDemo), QStringLiteral("ok"));
    EXPECT_EQ(situacao(kNotaDaDemo), QStringLiteral("ENTRADA EFETUADA"));
    struct Produto { const char *codigo; double estoque; const char *unidade; const char *responsavel; double recebido; const char *lote; };
    // Stock is kept in the base unit and the order in its own: the screws give 800 pieces in stock
    // but 8 boxes received. The kits are counted in one unit, so both figures are 40.
    const Produto produtos[] = {{"0000000001", 800, "PC", "000000", 8, "L2026-12"}, {"0000000002", 40, "UN", "000002", 40, ""}};
    for (const Produto &p : produtos) {
        const QString c = QLatin1String(p.codigo);
        EXPECT_DOUBLE_EQ(numero(QStringLiteral("Select Saldo From ProdutoSaldo where CodigoDoProduto = '%1'").arg(c)), p.estoque) << p.codigo;
        EXPECT_EQ(texto(QStringLiteral("Select Unidade From ProdutoSaldo where CodigoDoProduto = '%1'").arg(c)), QLatin1String(p.unidade));
        EXPECT_DOUBLE_EQ(numero(QStringLiteral("Select Estoque From PRODUTO where CodigoDoProduto = '%1'").arg(c)), p.estoque);
        // The same total must be in three places: the product's balance, the product's own record
        // and this balance of the responsible person under the depositor's tax number.
        EXPECT_DOUBLE_EQ(numero(QStringLiteral("Select Saldo From PRODUTOESTOQUERESPONSAVEL where CodigoDoProduto = '%1' and CodigoDoResponsavel = '%2' "
                                               "and Cnpj = '%3'").arg(c, QLatin1String(p.responsavel), kDepositante)),
                         p.estoque);
        EXPECT_DOUBLE_EQ(numero(QStringLiteral("Select QuantidadeRecebida From PedidoItem where Controle = '000000009501' and CodigoDoProduto = '%1'").arg(c)),
                         p.recebido);
        const data::DataPacket mov = f->connection()->query(
            QStringLiteral("Select Sequencia, EntradaSaida, TipoDeMovimento, QuantidadeMovimentada, Quantidade, Saldo, Historico, ChaveDoDocumento "
                           "From ProdutoSaldoMov where CodigoDoProduto = '%1'").arg(c));
        // One movement for each product; the ASSERT also keeps first() from being called on an
        // empty list.
        ASSERT_EQ(mov.rows.size(), 1);
        const auto &m = mov.rows.first();
        EXPECT_EQ(m.value(0).toString().trimmed(), QStringLiteral("0000000001"));
        EXPECT_EQ(m.value(1).toString().trimmed(), QStringLiteral("ENTRADA"));
        EXPECT_EQ(m.value(2).toString().trimmed(), QStringLiteral("NOTA FISCAL DE ENTRADA"));
        // Column 4 is the quantity in the base unit and column 5 the balance after it. They are
        // equal because the product had no stock before.
        EXPECT_DOUBLE_EQ(m.value(4).toDouble(), p.estoque);
        EXPECT_DOUBLE_EQ(m.value(5).toDouble(), p.estoque);
        // The history line is the document type followed by the number text that entrada passed.
        EXPECT_EQ(m.value(6).toString().trimmed(), QStringLiteral("NOTA FISCAL DE ENTRADA 00009502 UNI"));
        EXPECT_EQ(m.value(7).toString().trimmed(), QStringLiteral("01") + kNotaDaDemo);
        // one pallet per item, in the invoice's unit and quantity
        const data::DataPacket palete = f->connection()->query(
            QStringLiteral("Select Lote, LoteDeOrigem, Saldo, EntradaControle From PRODUTOESTOQUELOTE where CodigoDoProduto = '%1'").arg(c));
        ASSERT_EQ(palete.rows.size(), 1);
        // The pallet's own lot number is generated with twelve characters; the supplier's lot is
        // kept beside it in LoteDeOrigem.
        EXPECT_EQ(palete.rows.first().value(0).toString().trimmed().size(), 12);
        EXPECT_EQ(palete.rows.first().value(1).toString().trimmed(), QLatin1String(p.lote));
        // Compared with the moved quantity in column 3, not with the 800 pieces of column 4: the
        // pallet counts boxes.
        EXPECT_DOUBLE_EQ(palete.rows.first().value(2).toDouble(), m.value(3).toDouble());
        EXPECT_EQ(palete.rows.first().value(3).toString().trimmed(), kNotaDaDemo);
    }
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) From NotaFiscalDeEntradaItem where Controle = '%1' and PalletGerado = 'SIM'").arg(kNotaDaDemo)),
              QStringLiteral("2"));

    // a second click books nothing twice
    EXPECT_EQ(entrada(kNotaDaDemo), QString::fromUtf8("A entrada desta nota já foi efetuada"));
    // The refusal text alone would not show a double booking, so the balance and the two pallets
    // are counted again.
    EXPECT_DOUBLE_EQ(numero(QStringLiteral("Select Saldo From ProdutoSaldo where CodigoDoProduto = '0000000001'")), 800);
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) From PRODUTOESTOQUELOTE where EntradaControle = '%1'").arg(kNotaDaDemo)), QStringLiteral("2"));
    // and the booked invoice is closed to the provider
    Nota n(logistica(), QStringLiteral("Select * From NotaFiscalDeEntrada where FilialLancamento = '01' and Controle = '%1'").arg(kNotaDaDemo));
    // Even an item's removal is refused once the entry is made, with the text for changes and not
    // the one for deleting the invoice.
    n.item.remove();
    EXPECT_NE(n.aplica(), 0);
    EXPECT_EQ(n.recusas, QStringList{QString::fromUtf8("Essa nota não pode ser alterada pois já foi efetuada a entrada da mesma!")});
}

TEST_F(NotasDeEntrada, falhaDepoisDoPrimeiroItemOuUnidadeSemEmbalagemNaoDeixamNada)
{
    CV_REQUIRE_ENGINE();
    auto c = f->connection();
    // The function is called directly because the wire offers no place for a failure hook; the
    // record carries what the remote call would have given, with a fixed time.
    const warehouse::server::EntradaNoEstoque e{QStringLiteral("01"), kNotaDaDemo, QStringLiteral("ENTRADA"), QStringLiteral("NOTA FISCAL DE ENTRADA"),
                                                QStringLiteral("NOTA FISCAL DE ENTRADA"), QStringLiteral("00009502 UNI"),
                                                QDateTime(QDate(2026, 12, 30), QTime(10, 0))};
    const char *const tabelas[] = {"PRODUTOESTOQUELOTE", "ProdutoSaldoMov", "ProdutoSaldo", "PRODUTOESTOQUERESPONSAVEL"};
    // The counts are taken first because the demo may already have rows in these tables.
    QStringList antes;
    for (const char *t : tabelas)
        antes << texto(QStringLiteral("Select Count(*) From %1").arg(QLatin1String(t)));
    try {
        // The transaction lives inside the try block, so the exception destroys it uncommitted
        // before the tables are read.
        db::Transaction tx(*c);
        // The hook is called during the booking and throws at item 1, when the first item's rows
        // have been written but not committed.
        warehouse::server::MovimentacaoDeEntrada(*c, e, [](int item) {
            if (item == 1)
                throw std::runtime_error("queda do servidor");
        });
        tx.commit();
        // Reached only when the hook did not stop the function; without it the test could pass
        // with no failure injected.
        ADD_FAILURE() << "the injected failure did not stop the entry";
    } catch (const std::runtime_error &) {
    }
    // Shared by both failures: the invoice keeps its state, the four tables their row counts, the
    // order has nothing received and no item is marked as palletised.
    const auto nada = [&] {
        EXPECT_EQ(situacao(kNotaDaDemo), QStringLiteral("AGUARDANDO ROMANEIO"));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(texto(QStringLiteral("Select Count(*) From %1").arg(QLatin1String(tabelas[i]))), antes[i]) << tabelas[i];
        EXPECT_DOUBLE_EQ(numero(QStringLiteral("Select Sum(QuantidadeRecebida) From PedidoItem where Controle = '000000009501'")), 0);
        EXPECT_EQ(texto(QStringLiteral("Select Count(*) From NotaFiscalDeEntradaItem where Controle = '%1' and PalletGerado = 'SIM'").arg(kNotaDaDemo)),
                  QStringLiteral("0"));
    };
    nada();
    // the second item's unit has no packaging row: refused before the first is booked
    c->exec(QStringLiteral("Update NotaFiscalDeEntradaItem set Unidade = 'ZZ' where Controle = '%1' and Sequencia = '002'").arg(kNotaDaDemo));
    // The message names the second product, so the first item passed its own test, and nada then
    // shows that it was not booked.
    EXPECT_EQ(entrada(kNotaDaDemo), QStringLiteral("O produto 0000000002 não tem a embalagem ZZ"));
    nada();
}

} // namespace entrada_teste
