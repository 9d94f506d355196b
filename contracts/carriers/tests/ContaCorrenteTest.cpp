// The carriers' current account against the in-process server on the demo database (and
// PostgreSQL with the test command's cluster): the movement provider with its nested items and
// their rules, the posting-code register's provider, and the automatic posting.
#include "contracts/carriers/ContaCorrente.h"
#include "contracts/carriers/ConsultasDaContaCorrente.h"
#include "contracts/carriers/server/ServidorContaCorrente.h"
#include "contracts/carriers/ContaCorrenteTela.h"
#include "contracts/carriers/ExtratoAutonomo.h"
#include "contracts/carriers/LacamentoAutomaticoMA.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/DadoDaInstalacao.h"
#include "contracts/carriers/ImpressaoMovimentoAutonomo.h"
#include "contracts/carriers/ExtratosDoAutonomo.h"
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QTableView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "appserver/db/DadoDaInstalacao.h"
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "registers/Comum.h"
#include "tests/support/ServerFixture.h"

#include <gtest/gtest.h>

#include <QSet>
#include <memory>

using namespace cv;
using namespace cv::contracts::carriers;
using data::ClientDataSet;
using data::Param;

namespace {

// Leaves the parameter's type to be taken from the value. A null has no type to take, so the
// statement test further down builds those parameters with an explicit one.
Param p(const char *nome, const QVariant &v) { return Param{QLatin1String(nome), v}; }

// Base of the server and screen tests. It holds an in-process server, a direct connection that
// prepares and inspects rows behind the providers' backs, and the refusal messages its datasets
// collect.
class ContaCorrente : public ::testing::Test {
protected:
    // Both tables are emptied so that the tests can count rows in absolute numbers; the items go
    // before the movements they belong to.
    void SetUp() override
    {
        f = std::make_unique<test::ServerFixture>();
        c = f->connection();
        c->exec(QStringLiteral("DELETE FROM MovimentoDeAutonomoCC"));
        c->exec(QStringLiteral("DELETE FROM MovimentoDeAutonomo"));
    }
    void TearDown() override
    {
        // The handle comes from the fixture, so it is let go before the fixture is destroyed.
        c = {};
        f.reset();
    }

    // Opens the movement search with "%" in each filter, so movements of any holder, state or
    // branch come back. The dataset belongs to dono and lives as long as the test object.
    ClientDataSet *movimentos(remote::ConnectionBroker &b)
    {
        ClientDataSet *ds = registers::novoDataSet(&dono, "ClientDataSet_MovDeAutonomo", &b, QLatin1String(server::ProviderMovDeAutonomo),
                                                   QLatin1String(consulta::MovimentosDeAutonomo));
        ds->params() = {p("Filial", QStringLiteral("%")), p("Situacao", QStringLiteral("%")), p("NomeTitular", QStringLiteral("%")),
                        p("Titular", QStringLiteral("%")), p("RelacaoDeEntrega", QStringLiteral("%")),
                        p("ProprioParticular", QStringLiteral("%"))};
        ds->open();
        // The server issues these keys. Left required, the missing FilialLancamento would stop a
        // new row on the client, before the server had a chance to fill it.
        for (const char *k : {"FilialLancamento", "Lancamento"})
            ds->fieldByName(QLatin1String(k))->setRequired(false);
        // Skip leaves the refused row pending and lets applyUpdates return its error count, while
        // the reason is kept in recusas. Messages pile up over several calls unless a test clears
        // them.
        ds->onReconcileError = [this](data::ReconcileEvent &e) {
            recusas << e.error.message;
            return data::ReconcileAction::Skip;
        };
        return ds;
    }
    // The items are a dataset nested in a field of the movement, so they have no applyUpdates of
    // their own in these tests: applying the movement sends both in one packet.
    static ClientDataSet *itens(ClientDataSet *mov)
    {
        ClientDataSet *i = mov->fieldByName(QLatin1String(server::NestedItens))->nestedDataSet();
        // the keys and links are the server's
        for (const char *k : {"FilialLancamento", "Lancamento", "Sequencia"})
            i->fieldByName(QLatin1String(k))->setRequired(false);
        return i;
    }
    // The default key has 13 digits, like a tick count in milliseconds, while the server's keys
    // have 12. That difference lets a test tell a replaced key from one kept as sent.
    static void novoMovimento(ClientDataSet *ds, const char *lancamento = "1734567890123")
    {
        ds->append();
        ds->fieldByName(QStringLiteral("Lancamento"))->setValue(QLatin1String(lancamento));
        ds->fieldByName(QStringLiteral("Titular"))->setValue(QStringLiteral("123.456.789-09"));
        ds->fieldByName(QStringLiteral("Veiculo"))->setValue(QStringLiteral("BRA2E19"));
        // what the server writes itself, sent otherwise
        ds->fieldByName(QStringLiteral("Situacao"))->setValue(QStringLiteral("CONSTA NO RECIBO 01 00000001"));
        ds->fieldByName(QStringLiteral("RegistroDeSistema"))->setValue(QStringLiteral("SIM"));
        ds->post();
    }
    // Debit and credit are both set, even on the side the code does not use, so a test can send a
    // value on the wrong side. The sequence is a made-up one that the server is expected to
    // replace.
    static void novoItem(ClientDataSet *i, const char *codigo, double debito, double credito, const char *sequencia = "45678")
    {
        i->append();
        i->fieldByName(QStringLiteral("Sequencia"))->setValue(QLatin1String(sequencia));
        i->fieldByName(QStringLiteral("CodigoDoLancamento"))->setValue(QLatin1String(codigo));
        i->fieldByName(QStringLiteral("Debito"))->setValue(debito);
        i->fieldByName(QStringLiteral("Credito"))->setValue(credito);
        i->fieldByName(QStringLiteral("Observacao"))->setValue(QStringLiteral("TESTE"));
        i->post();
    }
    int conta(const char *sql, const data::Params &ps = {}) { return c->scalar(QLatin1String(sql), ps).toInt(); }
    // Writes a movement of branch 01 with one item, code 051 and debit 10, directly into the
    // tables. This reaches states that the provider overwrites on a new movement, such as being on
    // a receipt. Whether it counts as a system record depends on the registro argument, not on the
    // method's name.
    void movimentoDoSistema(const char *lancamento, const char *situacao, const char *registro)
    {
        c->exec(QStringLiteral("Insert into MovimentoDeAutonomo (FilialLancamento, Lancamento, Veiculo, RegistroDeSistema, Situacao, Titular) "
                               "values ('01', :L, 'BRA2E19', :R, :S, '123.456.789-09')"),
                {p("L", QLatin1String(lancamento)), p("R", QLatin1String(registro)), p("S", QLatin1String(situacao))});
        c->exec(QStringLiteral("Insert into MovimentoDeAutonomoCC (FilialLancamento, Lancamento, Sequencia, CodigoDoLancamento, Debito, "
                               "Credito) values ('01', :L, '00001', '051', 10, 0)"),
                {p("L", QLatin1String(lancamento))});
    }

    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
    // Parent of the datasets the helpers create, so tests can drop the pointers without deleting
    // them.
    QObject dono;
    QStringList recusas;
};

// Plain functions, tested without a server. Codes are padded to three digits, and 050 is still a
// system code while 051 is the first one open to users. An empty code counts as a system code, so
// it cannot pass for a user's.
TEST(RegrasDoItem, codigoDigitadoELadoDoValor)
{
    struct Caso { const char *digitado, *codigo; bool sistema; };
    for (const Caso &k : {Caso{"51", "051", false}, Caso{"50", "050", true}, Caso{"1", "001", true}, Caso{"051", "051", false},
                          Caso{"120", "120", false}, Caso{"", "", true}}) {
        EXPECT_EQ(codigoDoLancamento(QLatin1String(k.digitado)), QLatin1String(k.codigo)) << k.digitado;
        EXPECT_EQ(codigoDoSistema(codigoDoLancamento(QLatin1String(k.digitado))), k.sistema) << k.digitado;
    }
    // The side decides which value stays; the other becomes zero. A value that is not positive
    // becomes 1.00: side C with debit 7 and credit -3 ends as debit 0, credit 1.00.
    struct Valor { const char *lado; double debito, credito, debitoFica, creditoFica; };
    for (const Valor &v : {Valor{"D", 0, 0, 1.0, 0}, Valor{"D", 35.5, 12, 35.5, 0}, Valor{"C", 0, 0, 0, 1.0},
                           Valor{"C", 7, -3, 0, 1.0}, Valor{"C", 0, 80.25, 0, 80.25}}) {
        const ValoresDoItem r = valoresDoItem(QLatin1String(v.lado), v.debito, v.credito);
        EXPECT_DOUBLE_EQ(r.debito, v.debitoFica) << v.lado << v.debito << v.credito;
        EXPECT_DOUBLE_EQ(r.credito, v.creditoFica) << v.lado << v.debito << v.credito;
    }
}

// One instalment a month falls on the 1st, two fall on the 1st and the 15th. Three instalments at
// two a month from 09/2026 therefore end on 01/10/2026, and December runs over into January of the
// next year.
TEST(RegrasDoItem, parcelasDoLancamentoAutomatico)
{
    const auto datas = [](const char *mes, int n, int porMes) {
        QStringList out;
        for (const ParcelaAutomatica &x : parcelasAutomaticas(QLatin1String(mes), n, porMes))
            out << x.vencimento.toString(QStringLiteral("dd/MM/yyyy"));
        return out;
    };
    EXPECT_EQ(datas("09/2026", 3, 2), (QStringList{"01/09/2026", "15/09/2026", "01/10/2026"}));
    EXPECT_EQ(datas("12/2026", 2, 1), (QStringList{"01/12/2026", "01/01/2027"}));
    // Bad input gives an empty list instead of an error: month 13, no instalments, three a month,
    // or a month typed without its leading zero.
    EXPECT_TRUE(datas("13/2026", 1, 1).isEmpty());
    EXPECT_TRUE(datas("09/2026", 0, 1).isEmpty());
    EXPECT_TRUE(datas("09/2026", 2, 3).isEmpty());
    EXPECT_TRUE(datas("9/2026", 1, 1).isEmpty());
}

// Follows one new movement through a single apply: the values the client made up go in, and the
// server's keys, state and defaults must come out, both in the tables and in the client's dataset.
TEST_F(ContaCorrente, movimentoComTresItensNumaAplicacaoComChavesDoServidor)
{
    ClientDataSet *mov = movimentos(f->broker(remote::identity::Operacional));
    novoMovimento(mov);
    ClientDataSet *i = itens(mov);
    novoItem(i, "051", 0, 0, "11111");      // a debit typed 0: 1,00
    novoItem(i, "052", 0, 0, "11112");      // a credit left empty: 1,00
    novoItem(i, "051", 45.9, 0, "11113");
    // The argument 0 tolerates no error, and the result is the number of errors, so 0 means the
    // whole packet was stored.
    ASSERT_EQ(mov->applyUpdates(0), 0) << recusas.join(u'|').toStdString();
    const QString lancamento = mov->fieldByName(QStringLiteral("Lancamento"))->asString().trimmed();
    EXPECT_EQ(lancamento.size(), 12);
    // Size alone would not prove a new key, since the 13 digits sent would also have 12 after
    // being cut. The comparison with their first 12 rules that out.
    EXPECT_NE(lancamento, QStringLiteral("1734567890123").left(12));
    const data::DataPacket m = c->query(QStringLiteral("Select FilialLancamento, Situacao, RegistroDeSistema from MovimentoDeAutonomo"));
    ASSERT_EQ(m.rows.size(), 1);
    EXPECT_EQ(m.rows[0].value(0).toString().trimmed(), QStringLiteral("01"));
    // The client sent a receipt state and SIM; a new movement must be stored as open and as not
    // made by the system.
    EXPECT_EQ(m.rows[0].value(1).toString().trimmed(), QStringLiteral("EM ABERTO"));
    EXPECT_EQ(m.rows[0].value(2).toString().trimmed(), QStringLiteral("NAO"));
    const data::DataPacket it = c->query(QStringLiteral("Select Lancamento, Sequencia, Debito, Credito, DataDoLancamento from "
                                                        "MovimentoDeAutonomoCC Order by Sequencia"));
    ASSERT_EQ(it.rows.size(), 3);
    // The sequences sent were 11111 to 11113; the stored ones start at 00001 for this movement and
    // keep the order of typing.
    const QStringList seq{QStringLiteral("00001"), QStringLiteral("00002"), QStringLiteral("00003")};
    // Items one and two were sent with zero on both sides. The code picks the side that gets 1.00:
    // debit for 051, credit for 052. The third keeps its 45.90.
    const double debitos[] = {1.0, 0, 45.9}, creditos[] = {0, 1.0, 0};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(it.rows[k].value(0).toString().trimmed(), lancamento);
        EXPECT_EQ(it.rows[k].value(1).toString().trimmed(), seq[k]);
        EXPECT_DOUBLE_EQ(it.rows[k].value(2).toDouble(), debitos[k]);
        EXPECT_DOUBLE_EQ(it.rows[k].value(3).toDouble(), creditos[k]);
        // The client never set this date, so a valid one was filled in on the server's side.
        EXPECT_TRUE(it.rows[k].value(4).toDateTime().isValid());
    }
    // the keys the client holds are the stored ones
    i->first();
    EXPECT_EQ(i->fieldByName(QStringLiteral("Sequencia"))->asString().trimmed(), QStringLiteral("00001"));
    EXPECT_EQ(i->fieldByName(QStringLiteral("Lancamento"))->asString().trimmed(), lancamento);

    // a fourth item on the stored movement takes the next number
    novoItem(i, "052", 0, 10, "99999");
    ASSERT_EQ(mov->applyUpdates(0), 0) << recusas.join(u'|').toStdString();
    // Numbering goes on from the highest stored sequence rather than from the rows in the packet;
    // counting the packet would have given 00001 again.
    EXPECT_EQ(c->scalar(QStringLiteral("Select Max(Sequencia) from MovimentoDeAutonomoCC")).toString().trimmed(), QStringLiteral("00004"));
}

// Each packet pairs a valid item with a refused one. The valid item goes first, so finding both
// tables empty afterwards shows that it was undone together with the movement.
TEST_F(ContaCorrente, itemRecusadoNaoDeixaNadaDaAplicacao)
{
    struct Caso { const char *codigo; double debito, credito; };
    // a system code sent straight to the provider, an unknown code, a credit on a debit code
    for (const Caso &k : {Caso{"045", 0, 10}, Caso{"050", 5, 0}, Caso{"777", 5, 0}, Caso{"051", 0, 12}}) {
        // Cleared for each case; otherwise a message left by the previous one would satisfy the
        // check that a reason was given.
        recusas.clear();
        ClientDataSet *mov = movimentos(f->broker(remote::identity::Operacional));
        novoMovimento(mov);
        ClientDataSet *i = itens(mov);
        novoItem(i, "051", 10, 0, "11111");
        novoItem(i, k.codigo, k.debito, k.credito, "11112");
        EXPECT_GT(mov->applyUpdates(0), 0) << k.codigo;
        EXPECT_FALSE(recusas.isEmpty()) << k.codigo;
        EXPECT_EQ(conta("Select Count(*) from MovimentoDeAutonomo"), 0) << k.codigo;
        EXPECT_EQ(conta("Select Count(*) from MovimentoDeAutonomoCC"), 0) << k.codigo;
    }
}

// A movement already on a receipt is frozen: changing an item, adding one and deleting the
// movement are tried in turn, each against the server rather than the screen.
TEST_F(ContaCorrente, movimentoNoReciboRecusaMudancaDeItens)
{
    movimentoDoSistema("000000000777", "CONSTA NO RECIBO 01 00000009", "NAO");
    ClientDataSet *mov = movimentos(f->broker(remote::identity::Operacional));
    ASSERT_EQ(mov->recordCount(), 1);
    ClientDataSet *i = itens(mov);
    ASSERT_EQ(i->recordCount(), 1);
    i->edit();
    i->fieldByName(QStringLiteral("Debito"))->setValue(99.0);
    i->post();
    EXPECT_GT(mov->applyUpdates(0), 0);
    // Read from the table, as the client's copy still shows the refused 99.
    EXPECT_DOUBLE_EQ(c->scalar(QStringLiteral("Select Debito from MovimentoDeAutonomoCC")).toDouble(), 10.0);
    // Drops the refused edit. Left pending, it would be sent again and could cause the next
    // refusal in place of the new item. The nested dataset is then fetched afresh from the
    // movement.
    mov->cancelUpdates();
    novoItem(itens(mov), "051", 3, 0);
    EXPECT_GT(mov->applyUpdates(0), 0);
    EXPECT_EQ(conta("Select Count(*) from MovimentoDeAutonomoCC"), 1);
    mov->cancelUpdates();
    mov->remove();
    EXPECT_GT(mov->applyUpdates(0), 0);
    // The messages of all three attempts are in recusas by now, so the test searches the joined
    // text for the one about deletion.
    EXPECT_TRUE(recusas.join(u'|').contains(QString::fromUtf8("Lançamento não pode mais ser Excluido!"))) << recusas.join(u'|').toStdString();
    EXPECT_EQ(conta("Select Count(*) from MovimentoDeAutonomo"), 1);
}

// Two open movements that differ just in RegistroDeSistema: the manual one may be deleted with its
// items, the system's may not.
TEST_F(ContaCorrente, excluirMovimentoManualLevaSeusItensEODoSistemaFica)
{
    movimentoDoSistema("000000000801", "EM ABERTO", "NAO");
    movimentoDoSistema("000000000802", "EM ABERTO", "SIM");
    ClientDataSet *mov = movimentos(f->broker(remote::identity::Operacional));
    ASSERT_EQ(mov->recordCount(), 2);
    mov->first();
    // Guards the cursor position, since the delete below acts on whichever movement is current.
    ASSERT_EQ(mov->fieldByName(QStringLiteral("Lancamento"))->asString().trimmed(), QStringLiteral("000000000801"));
    // an item another session added after this one read the movement goes too
    c->exec(QStringLiteral("Insert into MovimentoDeAutonomoCC (FilialLancamento, Lancamento, Sequencia, CodigoDoLancamento, Debito) "
                           "values ('01', '000000000801', '00002', '052', 0)"));
    mov->remove();
    ASSERT_EQ(mov->applyUpdates(0), 0) << recusas.join(u'|').toStdString();
    EXPECT_EQ(conta("Select Count(*) from MovimentoDeAutonomoCC where Lancamento='000000000801'"), 0);
    EXPECT_EQ(conta("Select Count(*) from MovimentoDeAutonomo where Lancamento='000000000801'"), 0);
    // With 801 gone, the first row is now the system's movement 802.
    mov->first();
    mov->remove();
    EXPECT_GT(mov->applyUpdates(0), 0);
    EXPECT_TRUE(recusas.join(u'|').contains(QString::fromUtf8("A Conta Contém Lançamentos Efetuado pelo Sistema e não pode ser Excluida!")));
    EXPECT_EQ(conta("Select Count(*) from MovimentoDeAutonomoCC where Lancamento='000000000802'"), 1);
    // nor through client SQL
    EXPECT_ANY_THROW(registers::consulta(&f->broker(remote::identity::Operacional),
                                         QStringLiteral("Delete from MovimentoDeAutonomoCC where Lancamento='000000000802'")));
    EXPECT_EQ(conta("Select Count(*) from MovimentoDeAutonomoCC where Lancamento='000000000802'"), 1);
}

// The search lists every branch's movements; only the branch that posted one changes it.
TEST_F(ContaCorrente, movimentoDeOutraFilialNaoMudaNemSaiDestaSessao)
{
    movimentoDoSistema("000000000803", "EM ABERTO", "NAO");
    // The helper always writes branch 01, so the movement and its item are both moved to 02, which
    // keeps them linked. The session itself is in branch 01.
    c->exec(QStringLiteral("Update MovimentoDeAutonomo set FilialLancamento='02' where Lancamento='000000000803'"));
    c->exec(QStringLiteral("Update MovimentoDeAutonomoCC set FilialLancamento='02' where Lancamento='000000000803'"));
    ClientDataSet *mov = movimentos(f->broker(remote::identity::Operacional));
    ASSERT_EQ(mov->recordCount(), 1);
    mov->remove();
    // This refusal arrives as an exception from applyUpdates and not through the reconcile
    // handler. If nothing were thrown, the text would stay empty and the check below would fail.
    QString recusa;
    try {
        mov->applyUpdates(0);
    } catch (const data::RemoteError &e) {
        recusa = e.message();
    }
    EXPECT_TRUE(recusa.contains(QString::fromUtf8("outra filial"))) << recusa.toStdString();
    EXPECT_EQ(conta("Select Count(*) from MovimentoDeAutonomo where Lancamento='000000000803'"), 1);
    EXPECT_EQ(conta("Select Count(*) from MovimentoDeAutonomoCC where Lancamento='000000000803'"), 1);
}

// All twenty movements are prepared before the first is applied, each with the same guessed key
// and item sequences. Storing them without a clash requires the server to issue every key.
TEST_F(ContaCorrente, vinteSessoesComChavesUnicas)
{
    std::vector<ClientDataSet *> sessoes;
    for (int k = 0; k < 20; ++k) {
        ClientDataSet *mov = movimentos(f->broker(remote::identity::Operacional));
        novoMovimento(mov, "1734567890123");   // every workstation guesses the same tick count
        novoItem(itens(mov), "051", 1 + k, 0, "12345");
        novoItem(itens(mov), "052", 0, 2 + k, "12345");
        sessoes.push_back(mov);
    }
    // A set drops duplicates, so 20 entries mean 20 different keys read back by the clients.
    QSet<QString> chaves;
    for (ClientDataSet *mov : sessoes) {
        ASSERT_EQ(mov->applyUpdates(0), 0) << recusas.join(u'|').toStdString();
        chaves.insert(mov->fieldByName(QStringLiteral("Lancamento"))->asString().trimmed());
    }
    EXPECT_EQ(chaves.size(), 20);
    // Two items for each of 20 movements give 40. The distinct count then shows that the items
    // follow their own movement's new key instead of gathering under a shared one.
    EXPECT_EQ(conta("Select Count(*) from MovimentoDeAutonomoCC"), 40);
    EXPECT_EQ(conta("Select Count(Distinct Lancamento) from MovimentoDeAutonomoCC"), 20);
}

// Adds the posting-code register to the base: a dataset for the codes of one type, and a search
// that positions it.
class CodigosDeLancamento : public ContaCorrente {
protected:
    // CodigoDoLancamento is not required, as the server numbers new codes. Refusals are collected
    // in the same recusas list as those of the movements.
    ClientDataSet *codigos(const char *tipo)
    {
        ClientDataSet *ds = registers::novoDataSet(&dono, "ClientDataSet_Codigos", &f->broker(remote::identity::Operacional),
                                                   QLatin1String(server::ProviderContaCorrenteParaFrete),
                                                   QLatin1String(consulta::CodigosDoTipo));
        ds->params() = {p("TipoLancamento", QLatin1String(tipo))};
        ds->open();
        ds->fieldByName(QStringLiteral("CodigoDoLancamento"))->setRequired(false);
        ds->onReconcileError = [this](data::ReconcileEvent &e) {
            recusas << e.error.message;
            return data::ReconcileAction::Skip;
        };
        return ds;
    }
    // Walks the dataset from the start and stops on the code, so the edit or remove that follows
    // acts on that row. When it returns false the cursor is at the end.
    bool vaiPara(ClientDataSet *ds, const char *codigo)
    {
        for (ds->first(); !ds->eof(); ds->next())
            if (ds->fieldByName(QStringLiteral("CodigoDoLancamento"))->asString().trimmed() == QLatin1String(codigo))
                return true;
        return false;
    }
};

// Takes the register through its rules in one sequence, where each step builds on the rows the
// earlier ones left: system codes are fixed, user codes can change, new codes are numbered by the
// server, and a code in use cannot be deleted.
TEST_F(CodigosDeLancamento, sistemaNaoMudaUsuarioSimNovosDoServidor)
{
    // The codes are three-digit texts, so comparing them as text gives numeric order. With all
    // above 050 removed and 051 inserted next, the first free code is known to be 052.
    c->exec(QStringLiteral("Delete from ContaCorrenteParaFrete where CodigoDoLancamento>'050'"));
    c->exec(QStringLiteral("Insert into ContaCorrenteParaFrete (CodigoDoLancamento, Descricao, DebitoCredito, TipoLancamento, Sistema) "
                           "values ('050', 'SISTEMA', 'D', 'CONTRATO DE VIAGEM', 'SIM'), ('051', 'DESCONTO', 'D', 'CONTRATO DE VIAGEM', 'USUARIO')"));
    ClientDataSet *ds = codigos("CONTRATO DE VIAGEM");
    ASSERT_TRUE(vaiPara(ds, "050"));
    ds->edit();
    ds->fieldByName(QStringLiteral("Descricao"))->setValue(QStringLiteral("OUTRA"));
    ds->post();
    EXPECT_GT(ds->applyUpdates(0), 0);
    // The refused edit is dropped so that the delete tried next is the only change in the packet.
    ds->cancelUpdates();
    ASSERT_TRUE(vaiPara(ds, "050"));
    ds->remove();
    EXPECT_GT(ds->applyUpdates(0), 0);
    ds->cancelUpdates();
    // One read settles both attempts: the row is still there and its description is unchanged.
    EXPECT_EQ(c->scalar(QStringLiteral("Select Descricao from ContaCorrenteParaFrete where CodigoDoLancamento='050'")).toString().trimmed(),
              QStringLiteral("SISTEMA"));
    ASSERT_TRUE(vaiPara(ds, "051"));
    ds->edit();
    ds->fieldByName(QStringLiteral("Descricao"))->setValue(QStringLiteral("DESCONTO DE AVARIA"));
    ds->post();
    EXPECT_EQ(ds->applyUpdates(0), 0) << recusas.join(u'|').toStdString();

    // two codes typed at once, each with the tick count's three digits, and one of cash-in-money
    ClientDataSet *outra = codigos("CAIXA DINHEIRO");
    // Both datasets send 173 and claim to be system codes. The server must ignore both claims.
    for (ClientDataSet *x : {ds, outra}) {
        x->append();
        x->fieldByName(QStringLiteral("CodigoDoLancamento"))->setValue(QStringLiteral("173"));
        x->fieldByName(QStringLiteral("DebitoCredito"))->setValue(QStringLiteral("C"));
        x->fieldByName(QStringLiteral("Descricao"))->setValue(QStringLiteral("NOVO"));
        x->fieldByName(QStringLiteral("TipoLancamento"))->setValue(x == ds ? QStringLiteral("CONTRATO DE VIAGEM") : QStringLiteral("CAIXA DINHEIRO"));
        x->fieldByName(QStringLiteral("Sistema"))->setValue(QStringLiteral("SIM"));
        x->post();
    }
    ASSERT_EQ(ds->applyUpdates(0), 0) << recusas.join(u'|').toStdString();
    ASSERT_EQ(outra->applyUpdates(0), 0) << recusas.join(u'|').toStdString();
    // Numbering runs across types: the travel contract code takes 052 and the cash code 053,
    // rather than each type starting its own count.
    EXPECT_EQ(ds->fieldByName(QStringLiteral("CodigoDoLancamento"))->asString().trimmed(), QStringLiteral("052"));
    EXPECT_EQ(outra->fieldByName(QStringLiteral("CodigoDoLancamento"))->asString().trimmed(), QStringLiteral("053"));
    const data::DataPacket caixa = c->query(QStringLiteral("Select Sistema, TipoLancamento from ContaCorrenteParaFrete where CodigoDoLancamento='053'"));
    ASSERT_EQ(caixa.rows.size(), 1);
    // SIM was sent, so USUARIO shows that a client cannot create a protected system code.
    EXPECT_EQ(caixa.rows[0].value(0).toString().trimmed(), QStringLiteral("USUARIO"));
    EXPECT_EQ(caixa.rows[0].value(1).toString().trimmed(), QStringLiteral("CAIXA DINHEIRO"));

    // a code in use stays; an unused user code goes
    c->exec(QStringLiteral("Insert into MovimentoDeAutonomo (FilialLancamento, Lancamento, Situacao, RegistroDeSistema) values "
                           "('01', '000000000001', 'EM ABERTO', 'NAO')"));
    // This item puts code 051 in use, which is what must block its deletion below.
    c->exec(QStringLiteral("Insert into MovimentoDeAutonomoCC (FilialLancamento, Lancamento, Sequencia, CodigoDoLancamento, Debito) "
                           "values ('01', '000000000001', '00001', '051', 5)"));
    ds->refresh();
    ASSERT_TRUE(vaiPara(ds, "051"));
    ds->remove();
    EXPECT_GT(ds->applyUpdates(0), 0);
    // The reason names the code, so the user can see which one is still in use.
    EXPECT_TRUE(recusas.join(u'|').contains(QStringLiteral("051"))) << recusas.join(u'|').toStdString();
    ds->cancelUpdates();
    ASSERT_TRUE(vaiPara(ds, "052"));
    ds->remove();
    EXPECT_EQ(ds->applyUpdates(0), 0) << recusas.join(u'|').toStdString();
    // 051 stays because it is in use and 053 because nobody deleted it; 052 was unused and is the
    // only one to go.
    EXPECT_EQ(conta("Select Count(*) from ContaCorrenteParaFrete where CodigoDoLancamento in ('051', '053')"), 2);
    EXPECT_EQ(conta("Select Count(*) from ContaCorrenteParaFrete where CodigoDoLancamento='052'"), 0);
}

// Calls the automatic posting the way the screen's server call does, through the Faturamento
// identity, whereas the datasets above use Operacional.
class LancamentoAutomatico : public ContaCorrente {
protected:
    // The arguments are positional, so their order here must match what the server reads. The
    // number of instalments a month travels as text, and code 051 on side D is a valid default
    // that the refusal cases replace.
    QVariant lanca(const QString &titular, const char *placa, int parcelas, const char *porMes, double valor, const char *mes,
                   const char *codigo = "051", const char *lado = "D")
    {
        // A fixed date far from the months under test, sent for both date arguments. Instalments
        // dated 2026 therefore prove that the dates come from the month argument.
        const QDateTime fixa(QDate(2008, 8, 15), QTime(0, 0));
        return remote::AppServer(&f->socket(remote::identity::Faturamento))
            .call(QStringLiteral("LanctoAutomaticoMAutonomo"),
                  {titular, QString::fromLatin1(codigo), parcelas, QString::fromLatin1(porMes), fixa, fixa, valor,
                   QString::fromLatin1(placa), QStringLiteral("01"), QString::fromLatin1(lado), QString::fromLatin1(mes)});
    }
};

// The posting must create an open movement for the vehicle's registered holder, and a later
// posting must find that movement again.
TEST_F(LancamentoAutomatico, parcelasNoMovimentoAbertoDoTitularDoRpa)
{
    // BRA2E19 pays its owner; the driver is refused as holder
    EXPECT_ANY_THROW(lanca(QStringLiteral("123.456.789-09"), "BRA2E19", 3, "2", 50.0, "09/2026"));
    EXPECT_TRUE(lanca(QStringLiteral("11.444.777/0001-61"), "BRA2E19", 3, "2", 50.0, "09/2026").toBool());
    const data::DataPacket m = c->query(QStringLiteral("Select Lancamento, Titular, Situacao, RegistroDeSistema from MovimentoDeAutonomo"));
    ASSERT_EQ(m.rows.size(), 1);
    EXPECT_EQ(m.rows[0].value(1).toString().trimmed(), QStringLiteral("11.444.777/0001-61"));
    EXPECT_EQ(m.rows[0].value(2).toString().trimmed(), QStringLiteral("EM ABERTO"));
    // The movement is not marked as a manual one, so a user cannot delete it like a movement typed
    // by hand.
    EXPECT_NE(m.rows[0].value(3).toString().trimmed(), QStringLiteral("NAO"));
    const data::DataPacket it = c->query(QStringLiteral("Select DataDoLancamento, Debito, Credito from MovimentoDeAutonomoCC Order by Sequencia"));
    ASSERT_EQ(it.rows.size(), 3);
    // Three instalments at two a month: the 1st and 15th of September, then 1 October. Each
    // carries the full 50.00; the value is not divided among them.
    const QDate datas[] = {QDate(2026, 9, 1), QDate(2026, 9, 15), QDate(2026, 10, 1)};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(it.rows[k].value(0).toDateTime().date(), datas[k]);
        EXPECT_DOUBLE_EQ(it.rows[k].value(1).toDouble(), 50.0);
        EXPECT_DOUBLE_EQ(it.rows[k].value(2).toDouble(), 0.0);
    }
    EXPECT_EQ(conta("Select Count(*) from LancamentoAutomaticoAutonomo"), 1);
    // a second posting goes into the same open movement
    EXPECT_TRUE(lanca(QStringLiteral("11.444.777/0001-61"), "BRA2E19", 1, "1", 20.0, "11/2026").toBool());
    // The second call adds its single instalment to the three already there, so the items grow to
    // 4 while the movement count stays at 1.
    EXPECT_EQ(conta("Select Count(*) from MovimentoDeAutonomo"), 1);
    EXPECT_EQ(conta("Select Count(*) from MovimentoDeAutonomoCC"), 4);
}

// Each case has one thing wrong and names a piece of the expected reason, so a refusal for another
// cause fails the test.
TEST_F(LancamentoAutomatico, recusasComOMotivoENadaGravado)
{
    // The first case needs an inactive vehicle, so this one is switched off directly in the table.
    c->exec(QStringLiteral("Update Veiculo set VeiculoAtivo='NAO' where Placa='ABC-1234'"));
    struct Caso { const char *titular, *placa; int parcelas; const char *porMes; double valor; const char *mes, *codigo, *lado, *motivo; };
    // Among the less obvious cases, 020 is a system code, 051 is a debit code sent as a credit,
    // and 0.001 is above zero but below one cent.
    const Caso casos[] = {
        {"111.444.777-35", "ABC-1234", 1, "1", 10, "09/2026", "051", "D", "não esta ativo"},
        {"11.444.777/0001-61", "XYZ-0000", 1, "1", 10, "09/2026", "051", "D", "Motorista não Cadastrado"},
        {"11.444.777/0001-61", "BRA2E19", 1, "1", 10, "09/2026", "020", "C", "não Cadastrado"},
        {"11.444.777/0001-61", "BRA2E19", 1, "1", 10, "09/2026", "051", "C", "não Cadastrado"},
        {"11.444.777/0001-61", "BRA2E19", 0, "1", 10, "09/2026", "051", "D", "Parcelas"},
        {"11.444.777/0001-61", "BRA2E19", 1, "1", 0.001, "09/2026", "051", "D", "Valor"},
        {"11.444.777/0001-61", "BRA2E19", 1, "3", 10, "09/2026", "051", "D", "1 ou 2"},
        {"11.444.777/0001-61", "BRA2E19", 1, "1", 10, "13/2026", "051", "D", "Primeiro Vencimento"},
    };
    for (const Caso &k : casos) {
        try {
            lanca(QString::fromUtf8(k.titular), k.placa, k.parcelas, k.porMes, k.valor, k.mes, k.codigo, k.lado);
            // Reached when the call did not throw, meaning that a posting which should have been
            // refused was accepted.
            ADD_FAILURE() << "aceito: " << k.motivo;
        } catch (const data::RemoteError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(k.motivo))) << e.message().toStdString();
        }
    }
    // Counted once after the loop: if any of the cases had left a row behind, in either table, it
    // would show here.
    EXPECT_EQ(conta("Select Count(*) from MovimentoDeAutonomo"), 0);
    EXPECT_EQ(conta("Select Count(*) from LancamentoAutomaticoAutonomo"), 0);
}


// Runs the real screens against the test server. Their messages and printed documents are
// captured, so no dialog waits for a user and nothing reaches a printer.
class TelasDaContaCorrente : public ContaCorrente {
protected:
    void SetUp() override
    {
        // The base comes first, because the sockets assigned below belong to the server it starts.
        // The screens take their connections from the shared dmConexao, so its brokers have to be
        // redirected before a form is created.
        ContaCorrente::SetUp();
        shell::dmConexao().ConnectionBroker_Operacional->setConnection(&f->socket(remote::identity::Operacional));
        shell::dmConexao().ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
        shell::dmConexao().ConnectionBroker_Acesso->setConnection(&f->socket(remote::identity::Acesso));
        shell::dmConexao().ConnectionBroker_Faturamento->setConnection(&f->socket(remote::identity::Faturamento));
        shell::Config().Filial = QStringLiteral("01");
        // Setting a hook returns the previous one, which is kept for TearDown. Each printed
        // document adds one entry to previas and one to grades, so the same index means the same
        // document.
        m_saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            previas << d.settings.preview.enabled;
            grades << print::documentGrid(d);
            return true;
        });
    }
    void TearDown() override
    {
        // The hook captures this test object, so the earlier one is put back before the object
        // goes away.
        print::setTextOutputHook(m_saida);
        ContaCorrente::TearDown();
    }
    QStringList textos() const
    {
        QStringList out;
        for (const ui::Message &m : caixa.messages)
            out << m.text;
        return out;
    }
    ui::RecordingMessageSink caixa;
    QList<bool> previas;
    QList<QStringList> grades;
    print::TextOutputHook m_saida;
};

// Types codes into the item grid as a user would and follows the accepted one up to the stored
// row.
TEST_F(TelasDaContaCorrente, itemDigitadoNaGradeEConfirmadoNumaAplicacao)
{
    TForm_ContaCorrente tela;
    tela.Novo();
    ClientDataSet *mov = tela.ClientDataSet_MovDeAutonomo;
    mov->fieldByName(QStringLiteral("Titular"))->setValue(QStringLiteral("123.456.789-09"));
    mov->fieldByName(QStringLiteral("Veiculo"))->setValue(QStringLiteral("BRA2E19"));
    ClientDataSet *itens = tela.ClientDataSet_MovDeAutonomoCC;
    ASSERT_NE(itens, nullptr);
    struct Caso { const char *digitado, *codigo, *mensagem; };
    for (const Caso &k : {Caso{"50", "", "Reservado para Lançamentos de uso Exclusivo do Sistema!"}, Caso{"777", "", "Lançamento não Cadastrado!"},
                          Caso{"51", "051", ""}}) {
        caixa.messages.clear();
        // After a refused code the item may still be open for editing, and the next code is then
        // typed into that same row. A new item is started just when none is open.
        if (!itens->isEditing())
            tela.NovoItem();
        itens->fieldByName(QStringLiteral("CodigoDoLancamento"))->setValue(QLatin1String(k.digitado));
        tela.CodigoDigitado();
        EXPECT_EQ(textos().join(u'|'), QString::fromUtf8(k.mensagem)) << k.digitado;
        // An empty expected code marks a refusal, for which the message has already been checked.
        if (*k.codigo) {
            EXPECT_EQ(itens->fieldByName(QStringLiteral("CodigoDoLancamento"))->asString(), QLatin1String(k.codigo));
            EXPECT_EQ(itens->fieldByName(QStringLiteral("DebitoCredito"))->asString(), QStringLiteral("D"));
            EXPECT_EQ(tela.DBGrid_Itens->currentIndex().column(), 3);   // to the debit
        }
    }
    // a debit left at zero goes as 1,00 when the item is posted
    itens->post();
    EXPECT_DOUBLE_EQ(itens->fieldByName(QStringLiteral("Debito"))->value().toDouble(), 1.0);
    // The balance is credit minus debit: 0 less the 1.00 just filled in gives -1,00, shown in red
    // because it is negative.
    EXPECT_EQ(tela.Label_Saldo->text(), QStringLiteral("-1,00"));
    EXPECT_TRUE(tela.Label_Saldo->styleSheet().contains(QStringLiteral("red")));
    tela.Confirma();
    EXPECT_EQ(conta("Select Count(*) from MovimentoDeAutonomo"), 1);
    EXPECT_EQ(c->scalar(QStringLiteral("Select Debito from MovimentoDeAutonomoCC")).toDouble(), 1.0);
    // The form's own dataset holds the server's 12-digit key after confirming, without a new
    // search.
    EXPECT_EQ(mov->fieldByName(QStringLiteral("Lancamento"))->asString().trimmed().size(), 12);
    EXPECT_FALSE(tela.ToolButton_Confirmar->isEnabled());
}

// Covers what the form fills in from the holder's number alone, and what it says when the holder
// or the vehicle does not match.
TEST_F(TelasDaContaCorrente, titularDigitadoFormatadoComSeuVeiculoEPerguntas)
{
    TForm_ContaCorrente tela;
    tela.Novo();
    ClientDataSet *mov = tela.ClientDataSet_MovDeAutonomo;
    // Typed without punctuation; the form must store the formatted number and add the holder's
    // name and vehicle.
    tela.DBEdit_Titular->setText(QStringLiteral("12345678909"));
    ASSERT_TRUE(tela.ConfereTitular());
    EXPECT_EQ(mov->fieldByName(QStringLiteral("Titular"))->asString().trimmed(), QStringLiteral("123.456.789-09"));
    EXPECT_EQ(mov->fieldByName(QStringLiteral("NomeTitular"))->asString().trimmed(), QStringLiteral("ANTONIO PEREIRA"));
    EXPECT_EQ(mov->fieldByName(QStringLiteral("Veiculo"))->asString().trimmed(), QStringLiteral("BRA2E19"));
    EXPECT_TRUE(caixa.messages.isEmpty());   // the driver of his own vehicle: no question
    EXPECT_FALSE(tela.Label_DescricaoVeiculo->text().isEmpty());
    // a plate the holder is neither driver nor owner of is asked about; No keeps the field
    mov->fieldByName(QStringLiteral("Veiculo"))->setValue(QStringLiteral("ABC-1234"));
    caixa.answerNo();
    EXPECT_FALSE(tela.ConfereVeiculo());
    EXPECT_EQ(textos().join(u'|'), QString::fromUtf8("Veiculo não Cadastrado"));   // the holder's pattern finds no such vehicle
    // Emptied so that the exact comparison below sees just what the holder check reports.
    caixa.messages.clear();
    tela.DBEdit_Titular->setText(QStringLiteral("99999999999"));
    EXPECT_FALSE(tela.ConfereTitular());
    EXPECT_EQ(textos(), QStringList{QString::fromUtf8("Titular não Encontrado! Deseja Pesquisar por Nome?")});
    // The unknown holder is a question and not a plain notice, so the buttons are checked as well
    // as the text.
    EXPECT_EQ(caixa.messages[0].buttons, ui::MessageButtons::YesNo);
}

// The screen's side of the receipt rule: the grid cannot be edited and the deletion is refused
// with the same words the server uses.
TEST_F(TelasDaContaCorrente, movimentoNoReciboSomenteLeituraEF8Recusado)
{
    movimentoDoSistema("000000000901", "CONSTA NO RECIBO 01 00000003", "NAO");
    TForm_ContaCorrente tela;
    // The filters are opened wide so that a movement already on a receipt is among the results.
    tela.ComboBox_TipoVeiculo->setCurrentText(QStringLiteral("Todos"));
    tela.ComboBox_Situacao->setCurrentText(QStringLiteral("Todas"));
    tela.Pesquisa();
    ASSERT_EQ(tela.ClientDataSet_MovDeAutonomo->recordCount(), 1);
    EXPECT_EQ(tela.DBGrid_Itens->editTriggers(), QAbstractItemView::NoEditTriggers);
    caixa.messages.clear();
    tela.Deleta();
    // Comparing the whole list also shows that no confirmation was asked before the refusal.
    EXPECT_EQ(textos(), QStringList{QString::fromUtf8("Lançamento não pode mais ser Excluido!")});
    EXPECT_EQ(conta("Select Count(*) from MovimentoDeAutonomo"), 1);
    // a search that finds nothing
    caixa.messages.clear();
    // Switches to a search by the holder's name, with a name nobody has, to reach the message for
    // an empty result.
    tela.ComboBox_TipoPesquisa->setCurrentText(QStringLiteral("Nome do Titular"));
    tela.MaskEdit_Pesquisa->setText(QStringLiteral("NINGUEM"));
    tela.Pesquisa();
    EXPECT_EQ(textos(), QStringList{QString::fromUtf8(MsgNenhumRegistro)});
}

// Printing all gives one document for each movement without preview, and printing the marked one
// gives a single document with preview. The closing date limits the items in both.
TEST_F(TelasDaContaCorrente, imprimirTodosUmRelatorioPorMovimentoSemPreviaEMarcadoComPrevia)
{
    for (const char *l : {"000000000911", "000000000912", "000000000913"})
        movimentoDoSistema(l, "EM ABERTO", "SIM");
    // The items are dated 09:00 on 1 December. Choosing that same day as the limit must include
    // them, so the limit covers the whole day and not just its first instant.
    c->exec(QStringLiteral("Update MovimentoDeAutonomoCC set DataDoLancamento=:D"), {p("D", QDateTime(QDate(2026, 12, 1), QTime(9, 0)))});
    TForm_ContaCorrente tela;
    tela.ComboBox_TipoVeiculo->setCurrentText(QStringLiteral("Todos"));
    tela.Pesquisa();
    ASSERT_EQ(tela.ClientDataSet_MovDeAutonomo->recordCount(), 3);
    tela.DateEdit_Ate->setDate(QDate(2026, 12, 1));
    tela.ComboBox_Impressao->setCurrentText(QStringLiteral("Todos"));
    tela.Imprime();
    EXPECT_EQ(previas, (QList<bool>{false, false, false}));
    // The second line of the first document shows the movement's number. value() returns an empty
    // text where an index is missing, so a failed print gives a failed check rather than a crash.
    EXPECT_TRUE(grades.value(0).value(1).contains(QStringLiteral("0000000911")));
    previas.clear();
    tela.ComboBox_Impressao->setCurrentText(QStringLiteral("Marcado"));
    tela.Imprime();
    EXPECT_EQ(previas, QList<bool>{true});
    // every item after the chosen day
    previas.clear();
    // One day earlier leaves no item within the limit: nothing is printed and a message appears
    // instead.
    tela.DateEdit_Ate->setDate(QDate(2026, 11, 30));
    tela.Imprime();
    EXPECT_TRUE(previas.isEmpty());
    EXPECT_EQ(textos().last(), QString::fromUtf8("Movimento não Encontrado para a Data Informada!"));
    EXPECT_EQ(caixa.messages.last().caption, QString::fromUtf8("Atenção!"));
    // an empty list prints nothing
    c->exec(QStringLiteral("Delete from MovimentoDeAutonomo"));
    tela.Pesquisa();
    tela.ComboBox_Impressao->setCurrentText(QStringLiteral("Todos"));
    previas.clear();
    tela.Imprime();
    EXPECT_TRUE(previas.isEmpty());
}

// At the installation that names the company by branch, the statement of branch "02" names the
// company of the installation's data, and the group's logistics company until one is stored.
TEST_F(TelasDaContaCorrente, extratoDaFilial02NomeiaAEmpresaDosDadosDaInstalacao)
{
    movimentoDoSistema("000000000911", "EM ABERTO", "SIM");
    c->exec(QStringLiteral("Update MovimentoDeAutonomoCC set DataDoLancamento=:D"), {p("D", QDateTime(QDate(2026, 12, 1), QTime(9, 0)))});
    // The configuration is shared by the whole process, so a copy is kept and put back at the end.
    const shell::TConfig antes = shell::Config();
    shell::Config().NomeFantasia = QStringLiteral(" VRK TRANSPORTES");
    shell::Config().RazaoSocial = QStringLiteral("VRK TRANSPORTES LTDA");
    // Each case gives the session's branch, the name to store, the company expected on the
    // statement and a name that must not appear. The order matters: the first case needs nothing
    // stored, and the third runs with the second's name still there to show that branch 01 ignores
    // it.
    const struct {
        const char *filial, *guardada, *empresa, *ausente;
    } casos[] = {{"02", nullptr, "VRK TRANSPORTES E LOGISTICA LTDA", "VRK TRANSPORTES LTDA"},
                 {"02", "VRK PROMOCOES LTDA", "VRK PROMOCOES LTDA", "VRK TRANSPORTES"},
                 {"01", "VRK PROMOCOES LTDA", "VRK TRANSPORTES LTDA", "VRK PROMOCOES LTDA"}};
    for (const auto &k : casos) {
        SCOPED_TRACE(std::string(k.filial) + " " + (k.guardada ? k.guardada : "-"));
        // The name is written only where none is stored, so repeating it in the third case changes
        // nothing.
        if (k.guardada)
            db::gravaDadoDaInstalacaoSeVazio(*c, QLatin1String(shell::chave::RazaoSocialDaFilial02NoExtrato), QLatin1String(k.guardada));
        // Installation data is remembered after reading; forgetting it after the write makes the
        // next statement read the current value.
        shell::esqueceDadosDaInstalacao();
        shell::Config().Filial = QLatin1String(k.filial);
        grades.clear();
        // The movement printed is the same one of branch 01 in all cases. Only the session's
        // branch changes, so that is what decides the company's name.
        ASSERT_TRUE(ImprimeMovimentoAutonomo(QStringLiteral("01"), QStringLiteral("000000000911"), false, QDate(2026, 12, 1)));
        ASSERT_EQ(grades.size(), 1);
        const QString texto = grades[0].join(u'\n');
        EXPECT_TRUE(texto.contains(QLatin1String(k.empresa))) << grades[0].mid(0, 3).join(u'|').toStdString();
        EXPECT_FALSE(texto.contains(QLatin1String(k.ausente))) << grades[0].mid(0, 3).join(u'|').toStdString();
    }
    shell::Config() = antes;
    shell::esqueceDadosDaInstalacao();
}

// Takes the posting form through three confirmations: without a code, with an impossible month,
// and with valid data.
TEST_F(TelasDaContaCorrente, lancamentoAutomaticoSemCodigoNaoChamaOServidorERecusaMostraOMotivo)
{
    TForm_LacamentoAutomaticoMA tela;
    // The plate is typed without its hyphen and must still find the vehicle, whose registered
    // holder then fills the field.
    tela.MaskEdit_Placa->setText(QStringLiteral("ABC1234"));
    ASSERT_TRUE(tela.ConfereVeiculo());
    EXPECT_EQ(tela.Edit_TitularRPA->text(), QStringLiteral("111.444.777-35"));   // TitularRPA "MOTORISTA"
    caixa.messages.clear();
    tela.Confirma();
    EXPECT_EQ(textos(), QStringList{QString::fromUtf8("Você precisa escolher um tipo de Lançamento!")});
    // No schedule was stored, which agrees with the form stopping before any posting.
    EXPECT_EQ(conta("Select Count(*) from LancamentoAutomaticoAutonomo"), 0);
    ASSERT_GT(tela.ComboBox_CodigoDoLancamento->count(), 0);
    // The entry's text starts with the code and its side, so the user sees whether it is a debit
    // or a credit.
    EXPECT_TRUE(tela.ComboBox_CodigoDoLancamento->itemText(0).startsWith(QStringLiteral("051-D-")));
    tela.ComboBox_CodigoDoLancamento->setCurrentIndex(0);
    tela.MaskEdit_MesAno->setText(QStringLiteral("13/2026"));
    caixa.messages.clear();
    // Answers the confirmation question. Two messages follow: the question itself and then the
    // reason for the refusal of month 13.
    caixa.answerYes();
    tela.Confirma();
    ASSERT_EQ(caixa.messages.size(), 2);
    EXPECT_TRUE(caixa.messages[1].text.contains(QString::fromUtf8("Primeiro Vencimento"))) << caixa.messages[1].text.toStdString();
    tela.MaskEdit_MesAno->setText(QStringLiteral("09/2026"));
    tela.SpinEdit_Parcelas->setValue(3);
    caixa.messages.clear();
    caixa.answerYes();
    tela.Confirma();
    EXPECT_EQ(textos().last(), QString::fromUtf8("Lançamento Efetuado com Sucesso!"));
    // The items are counted through the holder's movement, so the three instalments must be
    // attached to the right person and not merely exist.
    EXPECT_EQ(conta("Select Count(*) from MovimentoDeAutonomoCC where Lancamento in (Select Lancamento from MovimentoDeAutonomo where "
                    "Titular='111.444.777-35')"),
              3);
    // A successful posting empties the form, so a second click cannot repeat it with the same
    // holder.
    EXPECT_TRUE(tela.Edit_TitularRPA->text().isEmpty());
}

// Runs the statement's query on six movements, each chosen to fall inside or outside one of the
// filters.
TEST_F(TelasDaContaCorrente, consultaDoExtratoPorPrefixoEPeriodo)
{
    // Holder and vehicle may be null here. The explicit type tells the database what kind of null
    // it receives, which the value itself cannot.
    const auto insere = [&](const char *l, const QVariant &titular, const QVariant &veiculo, const QDateTime &quando) {
        c->exec(QStringLiteral("Insert into MovimentoDeAutonomo (FilialLancamento, Lancamento, Veiculo, RegistroDeSistema, Situacao, Titular, "
                               "Filial, Serie, RelacaoDeEntrega) values ('01', :L, :V, 'NAO', 'EM ABERTO', :T, '01', 'REC', '00000077')"),
                {p("L", QLatin1String(l)), Param{QStringLiteral("V"), veiculo, data::FieldType::String},
                 Param{QStringLiteral("T"), titular, data::FieldType::String}});
        c->exec(QStringLiteral("Insert into MovimentoDeAutonomoCC (FilialLancamento, Lancamento, Sequencia, CodigoDoLancamento, DataDoLancamento, "
                               "Debito, Credito) values ('01', :L, '00001', '051', :D, 1, 0)"),
                {p("L", QLatin1String(l)), Param{QStringLiteral("D"), quando, data::FieldType::DateTime}});
    };
    // Late on the last day of the period: a filter ending at midnight as that day begins would
    // lose these rows.
    const QDateTime fimDoDia(QDate(2026, 12, 19), QTime(23, 50));
    insere("000000000001", QStringLiteral("123.456.789-09"), QStringLiteral("BRA2E19"), fimDoDia);
    insere("000000000002", QStringLiteral("123.999.000-01"), QStringLiteral("ABC-1234"), fimDoDia);
    // The holder's number really contains a percent sign, to tell a literal search from a wildcard
    // one.
    insere("000000000003", QStringLiteral("12%.000.000-00"), QStringLiteral("ABC-1234"), fimDoDia);
    // This row has no holder and the next one no vehicle; neither may appear in any of the
    // results.
    insere("000000000004", QVariant(), QStringLiteral("ABC-1234"), fimDoDia);
    insere("000000000005", QStringLiteral("123.456.789-09"), QVariant(), fimDoDia);
    insere("000000000006", QStringLiteral("123.456.789-09"), QStringLiteral("BRA2E19"), QDateTime(QDate(2026, 12, 11), QTime(8, 0)));
    // All six movements point to this delivery list. It is inserted only if absent, because SetUp
    // does not empty its table.
    c->exec(QStringLiteral("Insert into RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Situacao) Select '01', 'REC', '00000077', "
                           ":E, 'BAIXADA' where not exists (Select 1 from RelacaoDeEntrega where Filial='01' and Serie='REC' and "
                           "RelacaoDeEntrega='00000077')"),
            {Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 10), QTime(7, 0)), data::FieldType::DateTime}});
    // Gives the last digit of each movement found, sorted, so the expectations do not depend on
    // the query's order. The filter is taken by value and its period type also selects the
    // statement; inside, its name hides the fixture's f.
    const auto lancamentos = [&](FiltroDoExtrato f) {
        QStringList out;
        const data::DataPacket r = registers::consulta(shell::dmConexao().ConnectionBroker_Operacional,
                                                       QLatin1String(consultaDoExtratoAutonomo(f.tipoDoPeriodo)), parametrosDoExtratoAutonomo(f));
        for (const data::Row &row : r.rows)
            out << row.value(r.indexOf(QStringLiteral("Lancamento"))).toString().trimmed().right(1);
        out.sort();
        return out;
    };
    FiltroDoExtrato f{QStringLiteral("01-SPO"), true, {}, {}, QDate(2026, 12, 12), QDate(2026, 12, 19), QLatin1String(PorDataDoLancamento)};
    // no null holder or vehicle; the last day whole; the 11th outside
    EXPECT_EQ(lancamentos(f), (QStringList{"1", "2", "3"}));
    f.todos = false;
    // The holder is matched by prefix. Movement 6 has the same beginning but is dated the 11th,
    // one day before the period.
    f.titular = QStringLiteral("123");
    EXPECT_EQ(lancamentos(f), (QStringList{"1", "2"}));
    // If the typed percent sign acted as a wildcard, movements 1 and 2 would match as well;
    // finding 3 alone shows that it is taken literally.
    f.titular = QStringLiteral("12%");
    EXPECT_EQ(lancamentos(f), QStringList{"3"});
    f.titular.clear();
    // With the holder empty, the vehicle alone filters. Movement 4 has this plate but no holder,
    // so it stays out.
    f.veiculo = QStringLiteral("ABC-1234");
    EXPECT_EQ(lancamentos(f), (QStringList{"2", "3"}));
    // by the list's emission: the 10th is before the period, then inside another
    f.veiculo.clear();
    f.tipoDoPeriodo = QLatin1String(PorEmissaoDaRelacao);
    EXPECT_TRUE(lancamentos(f).isEmpty());
    // A period of a single day includes the list issued at 07:00 on the 10th. Movement 6 now
    // appears, since its item's date no longer counts, while 4 and 5 are still left out for their
    // nulls.
    f.inicio = QDate(2026, 12, 10);
    f.fim = QDate(2026, 12, 10);
    EXPECT_EQ(lancamentos(f), (QStringList{"1", "2", "3", "6"}));
}

} // namespace
