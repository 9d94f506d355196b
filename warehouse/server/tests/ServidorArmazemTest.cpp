// The warehouse server on the demo database, on each engine: the product provider's numbering,
// NossoCodigo, packaging, picking and kit rules and the guarded delete; the group tree's methods;
// the position generation and removal; the web users' codes, grants and password.
#include "warehouse/server/ServidorArmazem.h"

#include "appserver/db/Password.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "warehouse/Consultas.h"
#include "warehouse/RegrasDoArmazem.h"

#include "tests/support/PrintQString.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;

namespace {

// Drives the warehouse server through the client data sets and remote methods its screens use,
// then reads the tables directly to see what was stored. Armazem holds a database and server for
// the test and one broker shared by the calls. Its nested Produto keeps the product data set with
// its details attached and collects the refusal text of the last update. Edits are posted locally
// and reach the server only with applyUpdates, so a refused edit has to be cancelled or reopened
// before the next case. The expected numbers build on the demo's rows and on the steps before
// them, so the order inside a test matters.
const QString kCliente = QStringLiteral("61.234.567/0001-17");
// The second client, for rules that separate clients. The group test uses it too, because its
// first group there is expected to be 000001.
const QString kOutroCliente = QStringLiteral("45.789.123/0001-91");

// Members are declared so that the database is built before the server fixture and outlives it;
// the cached broker pointer refers to something obtained from that fixture.
struct Armazem : ::testing::Test {
    Armazem() : banco("cvarm_")
    {
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
    }
    QVariant scalar(const QString &sql) { return f->connection()->scalar(sql); }
    int conta(const QString &sql) { return scalar(sql).toInt(); }
    // Static so that the nested Produto, which has no Armazem instance, can call it. It changes
    // the local record only; the caller appends or edits before and posts after.
    static void set(ClientDataSet &ds, const char *campo, const QVariant &v) { ds.fieldByName(QString::fromLatin1(campo))->setValue(v); }
    // The broker is fetched on first use and then kept, so data sets and method calls within a
    // test share one broker.
    remote::ConnectionBroker &logistica()
    {
        if (!m_logistica)
            m_logistica = &f->broker(remote::identity::Logistica);
        return *m_logistica;
    }
    // Wraps plain variants as remote arguments. They are matched by position, so callers list them
    // in the order the server method expects. A refusal comes out as RemoteError.
    QVariant chama(const char *metodo, const QVariantList &args)
    {
        remote::Args a;
        for (const QVariant &v : args)
            a.append(remote::Arg(v));
        return logistica().appServer().call(QLatin1String(metodo), a);
    }

    // The product provider with its four details, as the register opens it.
    struct Produto {
        // The four details have no provider of their own: they are fed from fields inside the
        // product's packet and travel back with it in the same applyUpdates.
        ClientDataSet produto, embalagem, kit, foto, resp;
        QString recusa;
        // The links are made before the first open, so the details are filled with it. The
        // reconcile handler captures this, so the object must stay where it was built and not be
        // copied or moved.
        explicit Produto(remote::ConnectionBroker &b)
        {
            produto.setRemoteServer(&b);
            produto.setProviderName(QLatin1String(warehouse::server::ProviderProduto));
            embalagem.setDataSetField(&produto, QStringLiteral("SQLDataSet_ProdutoEmbalagem"));
            kit.setDataSetField(&produto, QStringLiteral("SQLDataSet_ProdutoKit"));
            foto.setDataSetField(&produto, QStringLiteral("SQLDataSet_ProdutoFoto"));
            resp.setDataSetField(&produto, QStringLiteral("SQLDataSet_ClienteResp"));
            produto.onReconcileError = [this](data::ReconcileEvent &e) {
                // Assigned, not appended: when several rows are refused, the last message remains.
                // Callers clear it before an update whose text they compare.
                recusa = e.error.message;
                return data::ReconcileAction::Cancel;
            };
            produto.open();
            livres();
        }
        // what the screen does: the server fills these
        void livres()
        {
            // One list of column names is tried on all five data sets, and findField gives null
            // where a data set has no such column. Without this, post would reject a new row for a
            // key that only the server can number.
            for (ClientDataSet *ds : {&produto, &embalagem, &kit, &foto, &resp})
                for (const char *c : {"CodigoDoProduto", "CodigoDoProdutoKit", "Sequencia", "Filial"})
                    if (data::Field *fd = ds->findField(QLatin1String(c)))
                        fd->setRequired(false);
        }
        void abre(const QString &codigo)
        {
            // The command text is changed while the data set is closed. Reopening starts again
            // from the stored row, and the required flags are relaxed once more for the fields of
            // this opening.
            produto.close();
            produto.setCommandText(QStringLiteral("Select * From PRODUTO where CodigoDoProduto = '%1'").arg(codigo));
            produto.open();
            livres();
        }
        // A new product of `cliente` with one stock-unit packaging row; the applied code or empty.
        QString novo(const QString &cliente, const char *tipo, const char *codigoCliente, const char *movimentacao = "ESTOQUE",
                     const QString &area = {}, double fator = 1)
        {
            // Cleared first so that a text found afterwards belongs to this insert. The product is
            // posted before its packaging row is appended, and a single applyUpdates sends both,
            // so they are accepted or refused together.
            recusa.clear();
            produto.append();
            set(produto, "Filial", QStringLiteral("01"));
            set(produto, "Cliente", cliente);
            set(produto, "TipoDeMaterial", QLatin1String(tipo));
            set(produto, "CodigoDoProdutoCliente", QLatin1String(codigoCliente));
            set(produto, "Descricao", QStringLiteral("PRODUTO ") + QLatin1String(codigoCliente));
            set(produto, "Movimentacao", QLatin1String(movimentacao));
            set(produto, "Estoque", 0.0);
            // An empty area leaves the field untouched instead of storing an empty text. The case
            // of picking without a position relies on this.
            if (!area.isEmpty())
                set(produto, "AreaDeColeta", area);
            produto.post();
            embalagem.append();
            set(embalagem, "Unidade", QStringLiteral("UN"));
            set(embalagem, "UnidadeMinima", QStringLiteral("SIM"));
            set(embalagem, "Fator", fator);
            embalagem.post();
            // A refusal is reported by an empty result, and the pending rows stay in the data
            // sets; the caller must cancel them before using the object again.
            if (produto.applyUpdates(0) != 0)
                return {};
            // Read only after the update succeeded, since the code was not set here and comes back
            // from the server.
            return produto.fieldByName(QStringLiteral("CodigoDoProduto"))->asString().trimmed();
        }
        // Reads the current record, so it answers for the product just inserted or opened.
        QString nossoCodigo() { return produto.fieldByName(QStringLiteral("NossoCodigo"))->asString().trimmed(); }
    };

    test::BancoDoTeste banco;
    std::unique_ptr<test::ServerFixture> f;
    remote::ConnectionBroker *m_logistica = nullptr;
};

TEST_F(Armazem, produtoNovoTemCodigoDeDezDigitosENossoCodigoPorClienteEPrefixo)
{
    CV_REQUIRE_ENGINE();
    Produto p(logistica());
    // the demo holds METPAUMP0001 and METPAUAC0001 already
    struct Caso { const QString &cliente; const char *tipo; const char *esperado; };
    // The suffix runs per client and material type. MP continues from 0001 to 0002 and 0003, AC
    // has its own 0001 and goes to 0002, and the other client has no MP yet and starts at 0001.
    const Caso casos[] = {{kCliente, "MP", "METPAUMP0002"}, {kCliente, "MP", "METPAUMP0003"}, {kCliente, "AC", "METPAUAC0002"},
                          {kOutroCliente, "MP", "DISCENMP0001"}};
    QStringList codigos;
    int i = 0;
    for (const Caso &c : casos) {
        // The client's own code is C1 to C4, different for each product, so it cannot be the cause
        // of a refusal.
        const QString codigo = p.novo(c.cliente, c.tipo, QByteArray("C").append(QByteArray::number(++i)).constData());
        ASSERT_EQ(codigo.size(), 10) << p.recusa.toStdString();
        codigos << codigo;
        EXPECT_EQ(p.nossoCodigo(), QLatin1String(c.esperado));
    }
    codigos.removeDuplicates();
    // Product codes must differ across clients and types too, unlike the NossoCodigo suffixes,
    // which repeat.
    EXPECT_EQ(codigos.size(), 4);
    // the packaging row took the product's code with it
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) From ProdutoEmbalagem where CodigoDoProduto = '%1'").arg(codigos.last())), 1);

    // a product of the client at another branch shares the sequence
    f->connection()->exec(QStringLiteral("Update PRODUTO set Filial = '02' where NossoCodigo = 'METPAUMP0003'"));
    // The comma operator runs the insert before the code is read, and the outer parentheses keep
    // the macro from splitting the expression into two arguments. 0003 now belongs to branch 02,
    // yet the next number is 0004.
    EXPECT_EQ((p.novo(kCliente, "MP", "C9"), p.nossoCodigo()), QStringLiteral("METPAUMP0004"));
    // a stored highest code whose suffix is not digits leaves the code empty, and the product is kept
    f->connection()->exec(QStringLiteral("Update PRODUTO set NossoCodigo = 'METPAUMP00AB' where NossoCodigo = 'METPAUMP0004'"));
    // With 00AB as the highest code there is no number to add one to. The insert must still
    // succeed, so the missing NossoCodigo is not treated as a refusal.
    EXPECT_FALSE(p.novo(kCliente, "MP", "C10").isEmpty()) << p.recusa.toStdString();
    EXPECT_EQ(p.nossoCodigo(), QString());
}

TEST_F(Armazem, produtoRecusaColunasDoServidorEOutraFilial)
{
    CV_REQUIRE_ENGINE();
    Produto p(logistica());
    p.abre(QStringLiteral("0000000001"));
    p.produto.edit();
    set(p.produto, "NossoCodigo", QStringLiteral("OUTRO"));
    p.produto.post();
    // A change to a column kept by the server fails the whole call with an exception. The row
    // rules tested further down arrive through the reconcile handler instead.
    EXPECT_THROW(p.produto.applyUpdates(0), data::RemoteError);
    // Drops the refused NossoCodigo. If it stayed pending, the next exception could come from it
    // and would prove nothing about Estoque.
    p.produto.cancelUpdates();
    p.produto.edit();
    set(p.produto, "Estoque", 99.0);
    p.produto.post();
    EXPECT_THROW(p.produto.applyUpdates(0), data::RemoteError);
    p.produto.cancelUpdates();
    // Read from the table, not from the data set, whose local copy was already restored by the
    // cancel.
    EXPECT_EQ(scalar(QStringLiteral("Select NossoCodigo From PRODUTO where CodigoDoProduto = '0000000001'")).toString().trimmed(),
              QStringLiteral("METPAUMP0001"));
    // the generic provider writes no product row
    ClientDataSet geral;
    geral.setRemoteServer(&logistica());
    geral.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    geral.setCommandText(QStringLiteral("Select * From PRODUTO where CodigoDoProduto = '0000000001'"));
    geral.open();
    geral.edit();
    set(geral, "Descricao", QStringLiteral("X"));
    geral.post();
    // The refusal may come through the handler, the returned error count or an exception. All
    // three add to this counter, and one error may be counted twice, so the test asks for more
    // than zero and not for an exact number.
    int erros = 0;
    geral.onReconcileError = [&](data::ReconcileEvent &) { ++erros; return data::ReconcileAction::Cancel; };
    try {
        erros += geral.applyUpdates(0);
    } catch (const data::RemoteError &) {
        ++erros;
    }
    EXPECT_GT(erros, 0);
}

TEST_F(Armazem, embalagemPickingEKitRecusadosPeloServidor)
{
    CV_REQUIRE_ENGINE();
    Produto p(logistica());
    struct Caso { const char *nome; const char *movimentacao; QString area; double fator; bool aceito; };
    // Positions are looked up by their picking flag, so the cases do not depend on particular demo
    // codes. Min gives null when there is none, which reads as an empty text.
    const QString picking = scalar(QStringLiteral("Select Min(CodigoDeLocalizacao) From LOCALIZACAO where Filial = '01' and AreaDeColeta = 'SIM'")).toString();
    const QString estoque = scalar(QStringLiteral("Select Min(CodigoDeLocalizacao) From LOCALIZACAO where Filial = '01' and AreaDeColeta = 'NAO'")).toString();
    ASSERT_FALSE(picking.isEmpty());
    // Factor 2 on the minimum unit is refused while 1.4 is taken, so the rule is not plain
    // equality with 1. For picking, the area must be present and must be a picking position: the
    // empty one and the storage one both fail.
    const Caso casos[] = {{"fator 2", "ESTOQUE", {}, 2, false},        {"fator 1.4", "ESTOQUE", {}, 1.4, true},
                          {"picking vazio", "PICKING", {}, 1, false},  {"picking que nao e", "PICKING", estoque, 1, false},
                          {"picking", "PICKING", picking, 1, true}};
    int i = 0;
    for (const Caso &c : casos) {
        // An empty code from novo means refused. The codes K1 to K5 keep the cases apart.
        const bool aceito = !p.novo(kCliente, "MP", QByteArray("K").append(QByteArray::number(++i)).constData(), c.movimentacao, c.area, c.fator).isEmpty();
        EXPECT_EQ(aceito, c.aceito) << c.nome << " " << p.recusa.toStdString();
        // The refused product and its packaging row are still pending; without the cancel they
        // would go out again with the next case and could make it fail.
        if (!aceito)
            p.produto.cancelUpdates();
    }

    // the kit: itself, another client's product and a quantity of zero are refused
    const QString kit = p.novo(kCliente, "AC", "KIT1");
    // Created after the kit, so the current record is now this product and the kit has to be
    // opened again before components are added to it.
    const QString doOutro = p.novo(kOutroCliente, "AC", "OUT1");
    ASSERT_FALSE(kit.isEmpty());
    ASSERT_FALSE(doOutro.isEmpty());
    p.abre(kit);
    struct Componente { QString codigo; double quantidade; const char *mensagem; };
    // Each of the first three rows breaks one rule. The last uses the same component as the third
    // with quantity 3 and expects an empty text, meaning accepted.
    const Componente componentes[] = {{kit, 1, warehouse::MsgKitDeSiMesmo},
                                      {doOutro, 1, warehouse::MsgKitDeOutroCliente},
                                      {QStringLiteral("0000000001"), 0, warehouse::MsgQuantidadeInvalida},
                                      {QStringLiteral("0000000001"), 3, ""}};
    for (const Componente &c : componentes) {
        p.recusa.clear();
        // The product is put in edit so that the component is appended under the kit as its
        // parent. The detail is posted before the master, and the update sends them together.
        p.produto.edit();
        p.kit.append();
        set(p.kit, "CodigoDoProdutoUtilizado", c.codigo);
        set(p.kit, "Quantidade", c.quantidade);
        set(p.kit, "Unidade", QStringLiteral("UN"));
        p.kit.post();
        p.produto.post();
        // The count returned is not used: the text left in recusa decides, as it tells which rule
        // refused the row and not merely that one did.
        p.produto.applyUpdates(0);
        EXPECT_EQ(p.recusa, QString::fromUtf8(c.mensagem)) << c.codigo.toStdString();
        // Reopens from the stored kit, so a refused component does not remain pending for the next
        // round.
        p.abre(kit);
    }
    // Four components were tried and only the last was accepted, so one row is expected.
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) From PRODUTOKIT where CodigoDoProdutoKit = '%1'").arg(kit)), 1);
}

TEST_F(Armazem, produtoComPaleteOuMovimentoNaoEExcluidoUmSemHistoricoSim)
{
    CV_REQUIRE_ENGINE();
    Produto p(logistica());
    // Three products made the same way, so the rows inserted below are the only difference between
    // those that stay and the one that goes.
    const QString comPalete = p.novo(kCliente, "MP", "D1");
    const QString comMovimento = p.novo(kCliente, "MP", "D2");
    const QString livre = p.novo(kCliente, "MP", "D3");
    auto c = f->connection();
    // These rows are written directly by SQL: a lot with a balance of 5 for the first product, and
    // for the second a movement without any lot. Each blocks deletion by itself.
    c->exec(QStringLiteral("Insert into PRODUTOESTOQUELOTE (Filial, CodigoDoProduto, Lote, Saldo, Unidade) values ('01', '%1', 'L1', 5, 'UN')").arg(comPalete));
    c->exec(QStringLiteral("Insert into ProdutoSaldoMov (CodigoDoProduto, Sequencia, EntradaSaida) values ('%1', '0000000001', 'ENTRADA')").arg(comMovimento));
    // The flag fica tells whether the product must still be there afterwards; the row count, the
    // refusal text and the packaging count all follow from it.
    for (const auto &[codigo, fica] : {std::pair{comPalete, true}, std::pair{comMovimento, true}, std::pair{livre, false}}) {
        p.abre(codigo);
        p.recusa.clear();
        p.produto.remove();
        p.produto.applyUpdates(0);
        EXPECT_EQ(conta(QStringLiteral("Select Count(*) From PRODUTO where CodigoDoProduto = '%1'").arg(codigo)), fica ? 1 : 0)
            << codigo.toStdString() << " " << p.recusa.toStdString();
        // A product that stays must come with a reason, and one that goes must leave no message.
        EXPECT_EQ(p.recusa.isEmpty(), !fica) << p.recusa.toStdString();
        // a product taken out takes its packaging with it
        EXPECT_EQ(conta(QStringLiteral("Select Count(*) From ProdutoEmbalagem where CodigoDoProduto = '%1'").arg(codigo)), fica ? 1 : 0);
    }
}

TEST_F(Armazem, gruposNumeradosEditadosNoLugarEExcluidosComASubarvore)
{
    CV_REQUIRE_ENGINE();
    const QString filial = QStringLiteral("01");
    // An empty code asks the server for a new number, while a given code edits that group. The
    // code comes back in both cases, so a parent's result can be passed to its children.
    const auto grava = [&](const char *codigo, const char *tipo, const char *nome, const QString &pai) {
        return chama("GravaGrupoDeProduto", {filial, kOutroCliente, QLatin1String(codigo), QLatin1String(tipo), QLatin1String(nome), pai, QString()})
            .toString();
    };
    const QString topo = grava("", "000001", "TOPO", {});
    EXPECT_EQ(topo, QStringLiteral("000001"));
    QString ultimo;
    // Eight more groups bring the count to 000009, so the child created next has to pass from 9 to
    // 10 and shows that the number grows a digit inside its six places.
    for (int i = 0; i < 8; ++i)
        ultimo = grava("", "000001", "OUTRO", {});
    EXPECT_EQ(ultimo, QStringLiteral("000009"));
    const QString filho = grava("", "000002", "FILHO", topo);
    // A child takes the next number of the same sequence, 000010, and does not start its own under
    // the parent.
    EXPECT_EQ(filho, QStringLiteral("000010"));
    // a parent of the wrong kind, and a kind not registered
    EXPECT_THROW(grava("", "000002", "ERRADO", filho), data::RemoteError);
    // Neither refused group may use up a row; the count at the end of the test would show it.
    EXPECT_THROW(grava("", "000077", "SEM TIPO", {}), data::RemoteError);
    // editing updates the one row
    EXPECT_EQ(grava("000010", "000002", "FILHO NOVO", topo), QStringLiteral("000010"));
    // The pattern matches both the old and the new name, so a second row left by the edit would
    // make this 2.
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) From PRODUTOGRUPO where Cnpj = '%1' and Conteudo like 'FILHO%'").arg(kOutroCliente)), 1);

    // the path, three levels deep, top first; a neto hangs under the filho by hand
    auto c = f->connection();
    // Inserted by SQL with the child as its parent, which gives the middle group something below
    // it for the path and for the deletion.
    c->exec(QStringLiteral("Insert into PRODUTOGRUPO (Filial, Cnpj, Codigo, CodigoDoTipo, Conteudo, Parente) values ('01', '%1', '000011', '000003', 'NETO', '000010')").arg(kOutroCliente));
    // The lookup the path function calls for each group: the first two columns of the row found,
    // or nothing when the code has no row. Branch and client are fixed by capture, so a code is
    // searched only among this client's groups.
    const warehouse::LeGrupo le = [&](const QString &codigo) -> std::optional<std::pair<QString, QString>> {
        const data::DataPacket r = c->query(QLatin1String(warehouse::sql::GrupoDoProduto),
                                            {{QStringLiteral("P0"), filial}, {QStringLiteral("P1"), kOutroCliente}, {QStringLiteral("P2"), codigo}});
        if (r.rows.isEmpty())
            return std::nullopt;
        return std::pair{r.rows.first().value(0).toString(), r.rows.first().value(1).toString()};
    };
    // The walk goes upwards, 000011 to 000010 to 000001, while the text is given from the top
    // down. The middle name is the edited one.
    EXPECT_EQ(warehouse::caminhoDoGrupo(QStringLiteral("000011"), le), QStringLiteral("TOPO - FILHO NOVO - NETO"));

    // deleting the middle group takes its whole subtree, and leaves the top
    EXPECT_EQ(chama("ExcluiGrupoDeProduto", {filial, kOutroCliente, filho}).toInt(), 2);
    // 1 top + 8 others + 1 child + 1 below it = 11, less the 2 removed, leaves 9.
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) From PRODUTOGRUPO where Cnpj = '%1'").arg(kOutroCliente)), 9);
}

TEST_F(Armazem, geracaoDePosicoesEExclusao)
{
    CV_REQUIRE_ENGINE();
    // Counts again at each call, so the same name serves before and after a run.
    const auto posicoes = [&] { return conta(QStringLiteral("Select Count(*) From LOCALIZACAO where Filial = '01'")); };
    const int antes = posicoes();
    // a bad value refuses the whole run before anything is written
    EXPECT_THROW(chama("GeraLocalizacoes", {QStringLiteral("000001"), QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("000002"),
                                            QStringLiteral("01"), QStringLiteral("1A")}),
                 data::RemoteError);
    // 1A is the last value of the last range, so checking while writing would already have stored
    // positions by then.
    EXPECT_EQ(posicoes(), antes);
    // The ranges multiply: 07 to 08 gives 2, 01 to 03 gives 3, so 6 positions, described as 0701
    // to 0703 and 0801 to 0803.
    EXPECT_EQ(chama("GeraLocalizacoes", {QStringLiteral("000001"), QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("000002"),
                                         QStringLiteral("01"), QStringLiteral("03")})
                  .toInt(),
              6);
    EXPECT_EQ(posicoes(), antes + 6);
    // Two item rows for each of the 6 new positions.
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) From LOCALIZACAOITEM I join LOCALIZACAO L on (L.Filial = I.Filial and "
                                   "L.CodigoDeLocalizacao = I.CodigoDeLocalizacao) where L.Descricao like '07%' or L.Descricao like '08%'")),
              12);
    // Samples the first and last value of both ranges and checks that new positions are not
    // picking ones, a flag the product rules depend on.
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) From LOCALIZACAO where Descricao in ('0701','0703','0803') and AreaDeColeta = 'NAO'")), 3);
    // codes continue the branch's, six digits
    EXPECT_EQ(scalar(QStringLiteral("Select CodigoDeLocalizacao From LOCALIZACAO where Descricao = '0803'")).toString().trimmed(),
              QStringLiteral("%1").arg(antes + 6, 6, 10, QLatin1Char('0')));

    // the searches' patterns
    auto c = f->connection();
    // Starting with 07 finds 0701, 0702 and 0703; ending in 803 finds 0803 alone; containing 80
    // finds 0801, 0802 and 0803. The demo's own positions must not match these patterns, or the
    // counts would change.
    for (const auto &[filtro, texto, quantas] : {std::tuple{"Inicia", "07", 3}, std::tuple{"Termina", "803", 1}, std::tuple{"Contém", "80", 3}})
        EXPECT_EQ(c->query(QLatin1String(warehouse::sql::PosicoesPorNome),
                           {{QStringLiteral("Filial"), QStringLiteral("01")},
                            {QStringLiteral("Descricao"), warehouse::padraoDaPosicao(QString::fromUtf8(filtro), QLatin1String(texto))}})
                      .rows.size(),
                  quantas)
            << filtro;

    // a duplicate goes with its items; one under a pallet with balance stays
    const QString dup = scalar(QStringLiteral("Select CodigoDeLocalizacao From LOCALIZACAO where Descricao = '0701'")).toString().trimmed();
    // Still empty at this point; the lot inserted next, with a balance of 3, is what makes it
    // occupied.
    const QString ocupada = scalar(QStringLiteral("Select CodigoDeLocalizacao From LOCALIZACAO where Descricao = '0702'")).toString().trimmed();
    c->exec(QStringLiteral("Insert into PRODUTOESTOQUELOTE (Filial, CodigoDoProduto, Lote, Localizacao, Saldo) values ('01', '0000000001', 'P1', '%1', 3)").arg(ocupada));
    EXPECT_EQ(chama("ExcluiLocalizacoes", {dup}).toInt(), 1);
    // Read by the position's code, since the position itself is gone and a join would find nothing
    // even if items were left behind.
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) From LOCALIZACAOITEM where CodigoDeLocalizacao = '%1'").arg(dup)), 0);
    EXPECT_THROW(chama("ExcluiLocalizacoes", {ocupada}), data::RemoteError);
    // Both items are still there, so the refusal leaves the position whole and not stripped of its
    // items.
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) From LOCALIZACAOITEM where CodigoDeLocalizacao = '%1'").arg(ocupada)), 2);
}

TEST_F(Armazem, usuarioWebCodigosAcessosSemRepetirESenhaQueNuncaViaja)
{
    CV_REQUIRE_ENGINE();
    ClientDataSet u, acessos, grupos;
    u.setRemoteServer(&logistica());
    u.setProviderName(QLatin1String(warehouse::server::ProviderUsuario));
    // The provider selects the users of one client, so the parameter is given before the open.
    u.setParam(QStringLiteral("Cnpj"), kCliente);
    acessos.setDataSetField(&u, QStringLiteral("SQLDataSet_UsuarioMenu"));
    grupos.setDataSetField(&u, QStringLiteral("SQLDataSet_UsuarioResponsavel"));
    QString recusa;
    u.onReconcileError = [&](data::ReconcileEvent &e) {
        // Appended, because one update sends several rows here and each refused one should show in
        // the failure output.
        recusa += e.error.message;
        return data::ReconcileAction::Cancel;
    };
    u.open();
    // The password column is absent from the packet itself, not merely blank, so a client cannot
    // read it or send it back with an update.
    EXPECT_EQ(u.findField(QStringLiteral("Senha")), nullptr);
    u.fieldByName(QStringLiteral("CodigoDoUsuario"))->setRequired(false);
    // The details' key columns come from the user they belong to, so they may be empty when a row
    // is posted. Called again after the reopening further down.
    const auto livres = [&] {
        for (ClientDataSet *ds : {&acessos, &grupos})
            for (const char *c : {"Cnpj", "CodigoDoUsuario"})
                if (data::Field *fd = ds->findField(QLatin1String(c)))
                    fd->setRequired(false);
    };
    livres();
    // Both users are posted before a single update, so the server must number two rows of one
    // packet without giving them the same code.
    for (const char *nome : {"JOAO", "MARIA"}) {
        u.append();
        set(u, "Cnpj", kCliente);
        set(u, "Nome", QLatin1String(nome));
        set(u, "Usuario", QLatin1String(nome));
        set(u, "Ativo", QStringLiteral("SIM"));
        u.post();
    }
    ASSERT_EQ(u.applyUpdates(0), 0) << recusa.toStdString();
    // The demo's user and the two new ones make three different codes. Distinct is needed, as two
    // users sharing a code would otherwise still count as three.
    EXPECT_EQ(conta(QStringLiteral("Select Count(Distinct CodigoDoUsuario) From ClienteUsuario where Cnpj = '%1'").arg(kCliente)), 3);
    // The second user sent got 000003, so the numbers follow the order of the packet. A null would
    // mean that no such row exists.
    EXPECT_FALSE(scalar(QStringLiteral("Select CodigoDoUsuario From ClienteUsuario where Usuario = 'MARIA' and CodigoDoUsuario = '000003'")).isNull());

    // the demo user holds 000003; a profile of every item adds the four it lacks
    u.close();
    u.open();
    livres();
    // The access and group rows appended below belong to the current user, so the right one must
    // be found first; the test stops if it is missing.
    ASSERT_TRUE(u.locate(QStringLiteral("CodigoDoUsuario"), QStringLiteral("000001")));
    u.edit();
    // All five items are sent although one is already held. The update must still succeed, with
    // the repeated one skipped instead of failing on its key.
    for (const char *m : {"000001", "000002", "000003", "000004", "000005"}) {
        acessos.append();
        set(acessos, "CodigoDoMenu", QLatin1String(m));
        acessos.post();
    }
    grupos.append();
    set(grupos, "CodigoDoResponsavel", QStringLiteral("000001"));
    grupos.post();
    u.post();
    ASSERT_EQ(u.applyUpdates(0), 0) << recusa.toStdString();
    // 1 held + 4 added = 5; a repeated grant would give 6.
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) From ClienteUsuarioAcesso where Cnpj = '%1' and CodigoDoUsuario = '000001'").arg(kCliente)), 5);

    // the password: only by its method, stored as a hash of the upper-case text; never empty
    EXPECT_FALSE(chama("GravaSenhaDoUsuarioWeb", {kCliente, QStringLiteral("000001"), QStringLiteral("   ")}).toBool());
    // The method answers false for a text of blanks only and true once a password was stored, so
    // here a refusal is a result and not an exception.
    EXPECT_TRUE(chama("GravaSenhaDoUsuarioWeb", {kCliente, QStringLiteral("000001"), QStringLiteral("segredo")}).toBool());
    const QString guardada = scalar(QStringLiteral("Select Senha From ClienteUsuario where CodigoDoUsuario = '000001' and Cnpj = '%1'").arg(kCliente)).toString();
    EXPECT_NE(guardada, QStringLiteral("SEGREDO"));
    // The check is given the upper-case text, although the password was sent in lower case, which
    // shows that the hash was made from the converted one. The user name is part of the check as
    // well.
    EXPECT_TRUE(db::verifyPassword(guardada, QStringLiteral("ANA"), QStringLiteral("SEGREDO")));
    // The server's own check takes the lower-case text and accepts it, so it applies the same
    // conversion before comparing.
    EXPECT_TRUE(warehouse::server::ConfereSenhaDoUsuarioWeb(*f->connection(), kCliente, QStringLiteral("ANA"), QStringLiteral("segredo")));
    EXPECT_FALSE(warehouse::server::ConfereSenhaDoUsuarioWeb(*f->connection(), kCliente, QStringLiteral("ANA"), QStringLiteral("outra")));
    ClientDataSet geral;
    geral.setRemoteServer(&logistica());
    geral.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    geral.setCommandText(QStringLiteral("Select Senha From ClienteUsuario"));
    // The generic provider refuses the statement when it is opened, so no row reaches the client.
    EXPECT_THROW(geral.open(), data::RemoteError);
}

TEST_F(Armazem, everyNamedStatementRuns)
{
    CV_REQUIRE_ENGINE();
    // Finds the parameter names in the statement text: a colon, a letter, then letters or digits.
    // The name without its colon is the first capture.
    static const QRegularExpression parametro(QStringLiteral(":([A-Za-z][A-Za-z0-9]*)"));
    auto c = f->connection();
    // Goes through the whole list, so a statement added to it is tried here without a new test.
    // Only its syntax, names and types are tested, not what it returns.
    for (const auto &[nome, texto] : warehouse::sql::todas) {
        SCOPED_TRACE(nome);
        const QString s = QString::fromUtf8(texto);
        data::Params ps;
        // A name may occur several times in one statement but is bound once, so those already met
        // are remembered.
        QSet<QString> vistos;
        for (const auto &m : parametro.globalMatch(s))
            if (!vistos.contains(m.captured(1))) {
                vistos.insert(m.captured(1));
                // a period's bounds are dates, which PostgreSQL will not read from "0"
                if (m.captured(1).startsWith(QLatin1String("Data")))
                    ps << data::Param{m.captured(1), QDateTime(QDate(2026, 1, 1), QTime(0, 0)), data::FieldType::DateTime};
                else
                    ps << data::Param{m.captured(1), QStringLiteral("0"), data::FieldType::String};
            }
        // never committed: a write leaves nothing behind
        db::Transaction tx(*c);
        // Statements that return rows go through query and the rest through exec, decided by the
        // first word alone; a text beginning with anything but Select, even a blank, counts as a
        // write. The transaction is opened anew for each statement because PostgreSQL rejects
        // further commands in one where a statement has failed, which would make the following
        // ones fail too.
        if (s.startsWith(QLatin1String("Select"), Qt::CaseInsensitive))
            EXPECT_NO_THROW(c->query(s, ps));
        else
            EXPECT_NO_THROW(c->exec(s, ps));
    }
}

} // namespace
