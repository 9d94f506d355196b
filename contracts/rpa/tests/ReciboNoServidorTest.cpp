// The RPA receipts through the in-process server's wire, on SQLite and on PostgreSQL: the pay
// road (a written-off list's pay movement, a printed list and a manual movement selected,
// computed, generated, turned into a payable), the refusals, the cancellation and the marks
// other subsystems read.
#include "contracts/rpa/Consultas.h"
#include "contracts/rpa/GeraLancamentos.h"
#include "contracts/rpa/server/ServidorRPA.h"
#include "contracts/rpa/tests/SementeDoRecibo.h"

#include "appserver/db/Database.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::contracts::rpa;
using data::FieldType;
using data::Param;

namespace {

// Fixed time given to the server through setClock, so dates taken from its clock can be asserted
// exactly. The payable generated without a payment date falls due on 18/12/2026 for this reason.
const QDateTime kAgora(QDate(2026, 12, 18), QTime(10, 30));
// Three days before the server's day, so the cut-off and the current date can't be mistaken for
// each other in an assertion.
const QDate kCorte(2026, 12, 15);
using teste::kJose;
using teste::kMaria;


// What the screen holds after "Selecionar": the three working datasets.
struct Selecionado {
    // The first two come from the branch's queries. The third is computed on the client side by
    // seleciona, so a test can alter it before handing all three to the server.
    data::DataPacket cabecalhos, movimentos, lancamentos;
};

// Joins the engine, an in-process server and the seed helpers. Tests seed rows, call seleciona,
// pass its result to gera, then read the tables back through the same connection c.
class Recibo : public ::testing::Test, public teste::SementeDoRecibo {
protected:
    void SetUp() override
    {
        // The database comes first because its opcoes configure the server below. On a skip SetUp
        // returns here, and TearDown still runs with f and c empty.
        banco = std::make_unique<test::BancoDoTeste>("cvrpa_");
        if (test::onPostgres() && test::postgresUrl().isEmpty())
            GTEST_SKIP() << "CARROVELOX_TEST_PG not set";
        f = std::make_unique<test::ServerFixture>(banco->opcoes);
        f->setClock(kAgora);
        c = f->connection();
        // The seed base works through a pointer to this fixture's handle, so it is set before
        // semeia and c must outlive any seeding.
        conexao = &c;
        semeia();
    }
    void TearDown() override
    {
        // Reverse of SetUp: the connection handle is let go before the server it came from, and
        // the database goes last.
        c = {};
        f.reset();
        banco.reset();
    }

    data::Params selecao(QDate corte) const
    {
        // The cut-off day counts whole: 15/12/2026 is sent as 15/12/2026 23:59:59.999, so a row
        // carrying a time of day on that date is still within it.
        return {p("Filial", QStringLiteral("01")), p("DataFinal", QDateTime(corte, QTime(23, 59, 59, 999)), FieldType::DateTime)};
    }
    // The selection and GeraLancamentos as the screen runs them, through the branch's statements.
    Selecionado seleciona(QDate corte, bool somenteBaixadas = false)
    {
        Selecionado s;
        // The flag picks the statement, it isn't a parameter. Headers and movements must be asked
        // with the same flag and the same cut-off, or the header's gross would describe other
        // movements than those sent with it.
        s.cabecalhos = c->query(consulta::cabecalhosDoRecibo(somenteBaixadas), selecao(corte));
        s.movimentos = c->query(consulta::movimentosDoRecibo(somenteBaixadas), selecao(corte));
        // The INSS and IRRF tables are read from the database once and serve every header of this
        // selection.
        const GeraLancamentos g(inssDoPacote(c->query(QLatin1String(consulta::TabelaINSS))),
                                irrfDosPacotes(c->query(QLatin1String(consulta::TabelaIRRF)), c->query(QLatin1String(consulta::FaixasIRRF))),
                                corte, kAgora.date());
        // Column order is a contract with the append below, which fills rows by position.
        // dadosAlteradosRecusamSoAqueleTitular also reads columns 0 and 2 directly, so a
        // reordering must reach all three places.
        for (const char *n : {"Titular", "Sequencia", "CodigoDoLancamento", "Debito", "Credito", "Historico"})
            s.lancamentos.fields.append(data::FieldDef{QLatin1String(n)});
        // cab is a copy: whatever the calculation does to it, s.cabecalhos stays as the query
        // returned it, and that packet is what goes to the server.
        for (CabecalhoRPA cab : cabecalhosDoPacote(s.cabecalhos)) {
            // What the holder already has in the month is fetched per header, since the deductions
            // depend on it. The bounds come from g, which keeps the query and the calculation on
            // the same month.
            const contracts::MesDoTitular mes = mesDoPacote(c->query(
                QLatin1String(consulta::MesDoTitular),
                {p("Titular", titularDoCabecalho(cab)), p("Inicio", QDateTime(g.inicioDoMes(), QTime(0, 0)), FieldType::DateTime),
                 p("Fim", QDateTime(g.fimDoMes(), QTime(0, 0)), FieldType::DateTime)}));
            for (const LancamentoRPA &l : g.doTitular(cab, mes))
                s.lancamentos.rows.append({l.titular, l.sequencia, l.codigo, l.debito, l.credito, l.historico});
        }
        return s;
    }
    // Returns the server's refusals as text, empty when nothing was refused. Empty doesn't prove a
    // receipt was made: see naoInformadoNuncaVaiAoServidor. A selection made with another cut-off
    // must pass that date here too, because the default is kCorte.
    QString gera(const Selecionado &s, QDate corte = kCorte)
    {
        // The call takes the date by reference and needs a variable to point at. Anything written
        // back lands in this local and is dropped.
        QDate ate = corte;
        // The entries go before the movements, unlike the order of the members in Selecionado.
        return op().appServer()
            .call(QStringLiteral("GerarRPA"), {"01", QVariant::fromValue(s.cabecalhos), QVariant::fromValue(s.lancamentos),
                                               QVariant::fromValue(s.movimentos), remote::Arg::ref(ate)})
            .toString();
    }
    // Opened at the first remote call and reused for the rest of the test, so repeated calls come
    // from one session.
    remote::ConnectionBroker &op()
    {
        if (!m_op)
            m_op = &f->broker(remote::identity::Operacional);
        return *m_op;
    }
    // Calls a method on a receipt of branch 01 and returns its answer. A refusal is a plain false
    // here; a missing access right arrives as an exception instead.
    bool chama(const char *metodo, const char *numero)
    {
        return op().appServer().call(QLatin1String(metodo), {"01", numero}).toBool();
    }
    // Trimming keeps blank padding of a stored column from deciding a comparison. A null reads as
    // an empty string, just as it reads as 0 in the two numeric helpers.
    QString texto(const QString &sql, const data::Params &ps = {}) { return c->scalar(sql, ps).toString().trimmed(); }
    int conta(const QString &sql) { return c->scalar(sql).toInt(); }
    double valor(const QString &sql) { return c->scalar(sql).toDouble(); }

    // Declared in order of dependence: should TearDown not run, reverse destruction still drops
    // the handle, then the server, then the database.
    std::unique_ptr<test::BancoDoTeste> banco;
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
    // Not owned: the broker belongs to f. GoogleTest builds a new fixture for each test, so the
    // pointer never carries over to another server.
    remote::ConnectionBroker *m_op = nullptr;
};

// One long scenario whose steps build on each other: receipt 1 is generated and made payable,
// receipt 2 is cancelled, receipt 3 replaces it. Moving a step changes the numbers asserted after
// it.
TEST_F(Recibo, estradaDoPagamentoDoSelecionarAoContasAPagar)
{
    estradaDoPagamento();
    const Selecionado s = seleciona(kCorte);
    ASSERT_EQ(s.cabecalhos.rows.size(), 1);
    const std::vector<CabecalhoRPA> cabs = cabecalhosDoPacote(s.cabecalhos);
    EXPECT_EQ(titularDoCabecalho(cabs[0]), QLatin1String(kJose));
    EXPECT_EQ(cabs[0].nomeTitular, QStringLiteral("JOSE DA SILVA"));
    // 450.00 is 170.00 for the printed list, 200.00 for the written-off list's movement and 80.00
    // for the manual movement's item up to the cut-off. These are the three movement rows checked
    // next.
    EXPECT_DOUBLE_EQ(cabs[0].valorBruto, 450.0);
    EXPECT_EQ(s.movimentos.rows.size(), 3);

    EXPECT_EQ(gera(s), QString());
    EXPECT_EQ(texto(QStringLiteral("SELECT NumeroDoRecibo FROM RPA")), QStringLiteral("00000001"));
    EXPECT_EQ(texto(QStringLiteral("SELECT Situacao FROM RPA")), QStringLiteral("AGUARDANDO IMPRESSAO"));
    EXPECT_EQ(texto(QStringLiteral("SELECT Veiculo FROM RPA")), QStringLiteral("RPA1A11"));
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT ValorBruto FROM RPA")), 450.0);
    // INSS 11 % of 20 %, SEST/SENAT 2.5 % of the INSS base, ISS 5 %; no IRRF at 450.00
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT ValorLiquido FROM RPA")), 450.0 - 9.90 - 2.25 - 22.50);
    // The service credit and three debits. With no IRRF due, no zero entry is written for it.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RPALancamento")), 4);
    EXPECT_EQ(texto(QStringLiteral("SELECT Historico FROM RPALancamento WHERE Sequencia='001'")),
              QStringLiteral("VALOR DO SERVICO PRESTADO (ATE 15/12/2026)"));
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT Credito FROM RPARelacaoDeEntrega WHERE RelacaoDeEntrega='00000001'")), 170.0);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT Credito FROM RPARelacaoDeEntrega WHERE RelacaoDeEntrega='00000002'")), 200.0);
    // The printed list has no movement yet, so it is linked through RPARelacaoDeEntrega alone. The
    // written-off list is linked in both tables, the manual movement just in this one.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RPAMovimentoDeAutonomo")), 2);

    // the written-off list's movement is wholly taken; other subsystems read the receipt by position
    const QString situacao = texto(QStringLiteral("SELECT Situacao FROM MovimentoDeAutonomo WHERE Lancamento='000000000001'"));
    EXPECT_EQ(situacao, QStringLiteral("CONSTA NO RECIBO: 01- 00000001"));
    // The prefix "CONSTA NO RECIBO: " is 18 characters long, so the branch sits at 18 and 19, "- "
    // at 20 and 21, and the number starts at 22. Changing the wording or the spacing would shift
    // what position-based readers pick up.
    EXPECT_EQ(situacao.mid(18, 2), QStringLiteral("01"));
    EXPECT_EQ(situacao.mid(22, 8), QStringLiteral("00000001"));
    // the manual movement gave only its item up to the cut-off and stays open for the rest
    EXPECT_EQ(texto(QStringLiteral("SELECT Situacao FROM MovimentoDeAutonomo WHERE Lancamento='000000000002'")),
              QStringLiteral("EM ABERTO"));
    EXPECT_EQ(texto(QStringLiteral("SELECT NumeroDoRecibo FROM MovimentoDeAutonomoCC WHERE Lancamento='000000000002' AND "
                                   "Sequencia='00001'")),
              QStringLiteral("00000001"));
    // COALESCE lets an item never taken pass whether its receipt number is null or blank.
    EXPECT_EQ(texto(QStringLiteral("SELECT COALESCE(NumeroDoRecibo,'') FROM MovimentoDeAutonomoCC WHERE "
                                   "Lancamento='000000000002' AND Sequencia='00002'")),
              QString());

    // nothing is offered twice; a later cut-off offers only the later item
    EXPECT_EQ(seleciona(kCorte).cabecalhos.rows.size(), 0);
    const Selecionado depois = seleciona(QDate(2026, 12, 31));
    ASSERT_EQ(depois.cabecalhos.rows.size(), 1);
    // What remains is the item after the cut-off, a debit of 30.00. A holder who owes more than he
    // earns is still offered, with a negative gross.
    EXPECT_DOUBLE_EQ(cabecalhosDoPacote(depois.cabecalhos)[0].valorBruto, -30.0);

    // the payable: one instalment of the net due on the server's day; never twice
    EXPECT_TRUE(chama("GeraContaPagarRPA", "00000001"));
    EXPECT_EQ(texto(QStringLiteral("SELECT TipoDeConta FROM ContaPagar")), QStringLiteral("RPA"));
    // The key is the branch, one blank and the receipt number.
    EXPECT_EQ(texto(QStringLiteral("SELECT Chave FROM ContaPagar")), QStringLiteral("01 00000001"));
    EXPECT_EQ(texto(QStringLiteral("SELECT Fornecedor FROM ContaPagar")), QLatin1String(kJose));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ContaPagarDuplicata")), 1);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT Valor FROM ContaPagarDuplicata")), 415.35);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Vencimento FROM ContaPagarDuplicata")).toDateTime().date(), kAgora.date());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RPAContaPagar")), 1);
    // The link is kept on both sides: the receipt stores the payable's control number, and a
    // receipt so linked is refused a second payable and a cancellation.
    EXPECT_EQ(texto(QStringLiteral("SELECT ContaPagarControle FROM RPA")),
              texto(QStringLiteral("SELECT Controle FROM ContaPagar")));
    EXPECT_FALSE(chama("GeraContaPagarRPA", "00000001"));
    // in the payables it cannot be cancelled
    EXPECT_FALSE(chama("ExcluirRPA", "00000001"));
    EXPECT_EQ(texto(QStringLiteral("SELECT Situacao FROM RPA")), QStringLiteral("AGUARDANDO IMPRESSAO"));

    // another receipt, cancelled: number and entries kept, its list offered again
    lista("00000003", "DOCUMENTO IMPRESSO", kMaria, QDate(2026, 12, 12), {"33.333.333/0001-33"});
    // kJose's open item is dated after this cut-off, so kMaria is the one holder selected and her
    // receipt takes number 2.
    EXPECT_EQ(gera(seleciona(kCorte)), QString());
    EXPECT_EQ(texto(QStringLiteral("SELECT Titular FROM RPA WHERE NumeroDoRecibo='00000002'")), QLatin1String(kMaria));
    EXPECT_TRUE(chama("ExcluirRPA", "00000002"));
    EXPECT_EQ(texto(QStringLiteral("SELECT Situacao FROM RPA WHERE NumeroDoRecibo='00000002'")), QStringLiteral("CANCELADO"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RPALancamento WHERE NumeroDoRecibo='00000002'")), 4);
    // The entries stay as a record, but the links to the lists must go: they are what keeps a list
    // out of a new selection.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RPARelacaoDeEntrega WHERE NumeroDoRecibo='00000002'")), 0);
    EXPECT_FALSE(chama("ExcluirRPA", "00000002"));
    EXPECT_FALSE(chama("GeraContaPagarRPA", "00000002"));
    const Selecionado de_novo = seleciona(kCorte);
    ASSERT_EQ(de_novo.cabecalhos.rows.size(), 1);
    EXPECT_EQ(titularDoCabecalho(cabecalhosDoPacote(de_novo.cabecalhos)[0]), QLatin1String(kMaria));
    // a new receipt takes the next number: none repeats
    EXPECT_EQ(gera(de_novo), QString());
    // The cancelled receipt still occupies 00000002, so the same list is now paid under 00000003.
    EXPECT_EQ(texto(QStringLiteral("SELECT Titular FROM RPA WHERE NumeroDoRecibo='00000003'")), QLatin1String(kMaria));
}

// Cancellation of a receipt that took movements as well as a list: the mark on the movement, the
// number on each item and the link rows must all be undone, or the new selection would not reach
// 450.00 again.
TEST_F(Recibo, cancelarReabreOsMovimentos)
{
    estradaDoPagamento();
    ASSERT_EQ(gera(seleciona(kCorte)), QString());
    EXPECT_TRUE(chama("ExcluirRPA", "00000001"));
    EXPECT_EQ(texto(QStringLiteral("SELECT Situacao FROM MovimentoDeAutonomo WHERE Lancamento='000000000001'")),
              QStringLiteral("EM ABERTO"));
    // Counts anything not null, so the cancellation has to put null back in the column; a blank
    // string would fail here.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MovimentoDeAutonomoCC WHERE NumeroDoRecibo IS NOT NULL")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RPAMovimentoDeAutonomo")), 0);
    const Selecionado s = seleciona(kCorte);
    ASSERT_EQ(s.cabecalhos.rows.size(), 1);
    EXPECT_DOUBLE_EQ(cabecalhosDoPacote(s.cabecalhos)[0].valorBruto, 450.0);
    // a cancelled receipt withholds nothing of the month
    EXPECT_DOUBLE_EQ(mesDoPacote(c->query(QLatin1String(consulta::MesDoTitular),
                                          {p("Titular", QLatin1String(kJose)),
                                           p("Inicio", QDateTime(QDate(2026, 12, 1), QTime(0, 0)), FieldType::DateTime),
                                           p("Fim", QDateTime(QDate(2027, 1, 1), QTime(0, 0)), FieldType::DateTime)}))
                         .servico,
                     0.0);
}

// With the flag set the printed list is left out: 200.00 of the written-off list and 80.00 of the
// manual item make 280.00. The 170.00 must then still be selectable without the flag.
TEST_F(Recibo, somenteBaixadasPagaSoMovimentos)
{
    estradaDoPagamento();
    const Selecionado s = seleciona(kCorte, true);
    ASSERT_EQ(s.cabecalhos.rows.size(), 1);
    EXPECT_DOUBLE_EQ(cabecalhosDoPacote(s.cabecalhos)[0].valorBruto, 280.0);
    ASSERT_EQ(gera(s), QString());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RPARelacaoDeEntrega")), 1);
    // the printed list is still owed
    const Selecionado resto = seleciona(kCorte);
    ASSERT_EQ(resto.cabecalhos.rows.size(), 1);
    EXPECT_DOUBLE_EQ(cabecalhosDoPacote(resto.cabecalhos)[0].valorBruto, 170.0);
}

TEST_F(Recibo, cabecalhoDaRelacaoTomaOMaiorValorDeCadaTermo)
{
    // two lists of one holder: the header takes the daily rate and helpers once and one
    // per-delivery value per distinct consignee over both; the rows price each list alone
    lista("00000001", "DOCUMENTO IMPRESSO", kJose, QDate(2026, 12, 10), {"11.111.111/0001-11", "22.222.222/0001-22"});
    lista("00000004", "DOCUMENTO IMPRESSO", kJose, QDate(2026, 12, 11), {"11.111.111/0001-11"});
    lista("00000005", "DOCUMENTO IMPRESSO", kJose, QDate(2026, 12, 16), {"44.444.444/0001-44"});   // after the cut-off
    const Selecionado s = seleciona(kCorte);
    ASSERT_EQ(s.cabecalhos.rows.size(), 1);
    // Daily rate 100, helpers 50 and two distinct consignees at 10 give 170.00. The consignee
    // present in both lists counts once.
    EXPECT_DOUBLE_EQ(cabecalhosDoPacote(s.cabecalhos)[0].valorBruto, 100 + 50 + 2 * 10);
    const std::vector<MovimentoRPA> ms = movimentosDoPacote(s.movimentos);
    ASSERT_EQ(ms.size(), 2u);
    // Priced alone, the first list gives 100 + 50 + 2 * 10 and the second 100 + 50 + 10. The rows
    // add up to 330.00, so the header's gross can't be checked as their sum, and the server must
    // accept the difference.
    EXPECT_DOUBLE_EQ(ms[0].credito, 170.0);
    EXPECT_DOUBLE_EQ(ms[1].credito, 160.0);
    EXPECT_EQ(gera(s), QString());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RPARelacaoDeEntrega")), 2);
}

TEST_F(Recibo, dadosAlteradosRecusamSoAqueleTitular)
{
    lista("00000001", "DOCUMENTO IMPRESSO", kJose, QDate(2026, 12, 10), {"11.111.111/0001-11"});
    lista("00000003", "DOCUMENTO IMPRESSO", kMaria, QDate(2026, 12, 12), {"33.333.333/0001-33"});
    Selecionado s = seleciona(kCorte);
    ASSERT_EQ(s.cabecalhos.rows.size(), 2);
    // José's service credit raised on the workstation
    const int credito = s.lancamentos.indexOf(QStringLiteral("Credito"));
    // Raises just the service entry by 1.00, leaving headers and movements untouched, so the
    // entries sent no longer agree with what the database supports.
    for (data::Row &r : s.lancamentos.rows)
        if (r.value(0).toString() == QLatin1String(kJose) && r.value(2).toString() == QLatin1String(CodigoServico))
            r[credito] = r.value(credito).toDouble() + 1;
    const QString recusas = gera(s);
    EXPECT_TRUE(recusas.contains(QLatin1String(kJose))) << recusas.toStdString();
    EXPECT_TRUE(recusas.contains(QStringLiteral("JOSE DA SILVA")));
    EXPECT_FALSE(recusas.contains(QLatin1String(kMaria)));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RPA")), 1);
    EXPECT_EQ(texto(QStringLiteral("SELECT Titular FROM RPA")), QLatin1String(kMaria));
    // The refused holder uses up no number: kMaria's receipt is 00000001.
    EXPECT_EQ(texto(QStringLiteral("SELECT NumeroDoRecibo FROM RPA")), QStringLiteral("00000001"));
}

// Selecting reserves nothing, so both sessions hold the same lists. The server has to look again
// when generating: the second call must name both holders as refused and add no row.
TEST_F(Recibo, duasSessoesParaUmTitularGeramUmRecibo)
{
    lista("00000001", "DOCUMENTO IMPRESSO", kJose, QDate(2026, 12, 10), {"11.111.111/0001-11"});
    lista("00000003", "DOCUMENTO IMPRESSO", kMaria, QDate(2026, 12, 12), {"33.333.333/0001-33"});
    // both workstations selected before either generated
    const Selecionado primeira = seleciona(kCorte);
    const Selecionado segunda = seleciona(kCorte);
    EXPECT_EQ(gera(primeira), QString());
    const QString recusas = gera(segunda);
    EXPECT_TRUE(recusas.contains(QLatin1String(kJose)));
    EXPECT_TRUE(recusas.contains(QLatin1String(kMaria)));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RPA")), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RPARelacaoDeEntrega")), 2);
    // numbered without gaps, and the schema itself keeps a list out of a second receipt
    EXPECT_EQ(texto(QStringLiteral("SELECT MAX(NumeroDoRecibo) FROM RPA")), QStringLiteral("00000002"));
    EXPECT_ANY_THROW(c->exec(QStringLiteral("INSERT INTO RPARelacaoDeEntrega (Filial, NumeroDoRecibo, FilialRelacaoDeEntrega, "
                                            "SerieRelacaoDeEntrega, RelacaoDeEntrega) VALUES ('01', '00000099', '01', 'REC', "
                                            "'00000001')")));
}

// A holder without a register row still shows up in the selection, so the user can see him.
// Generating passes over him without a refusal text and without a receipt.
TEST_F(Recibo, naoInformadoNuncaVaiAoServidor)
{
    movimento("000000000003", "000.000.000-00", nullptr);   // no register row
    item("000000000003", "00001", "051", QDate(2026, 12, 5), 0, 50);
    const Selecionado s = seleciona(kCorte);
    ASSERT_EQ(s.cabecalhos.rows.size(), 1);
    EXPECT_TRUE(titularNaoInformado(cabecalhosDoPacote(s.cabecalhos)[0]));
    EXPECT_EQ(gera(s), QString());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RPA")), 0);
}

// Built without the Recibo fixture because the user must be in the options before the server
// starts.
TEST(ReciboDireitos, osMetodosExigemATelaDoRecibo)
{
    test::BancoDoTeste banco{"cvrpadir_"};
    CV_REQUIRE_ENGINE();
    banco.opcoes.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(banco.opcoes);
    remote::ConnectionBroker &op = f.broker(remote::identity::Operacional);
    EXPECT_THROW(op.appServer().call(QStringLiteral("ExcluirRPA"), {"01", "00000001"}), data::RemoteError);
    EXPECT_THROW(op.appServer().call(QStringLiteral("GeraContaPagarRPA"), {"01", "00000001"}), data::RemoteError);
    f.connection()->exec(QStringLiteral("INSERT INTO PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, "
                                        "Form) VALUES ('01', '0001', '0480', '1320', 'Recibo', 'OPERACIONAL', "
                                        "'Form_ReciboPagamentoAutonomos')"));
    // The access row takes effect on the broker already open: the same call that threw now gets
    // through, and answers false because no such receipt exists.
    EXPECT_FALSE(op.appServer().call(QStringLiteral("ExcluirRPA"), {"01", "00000001"}).toBool());
    // a receipt of another branch is not the session's to cancel or pay
    f.connection()->exec(QStringLiteral("INSERT INTO RPA (Filial, NumeroDoRecibo, Titular, Situacao, ValorLiquido) VALUES "
                                        "('02', '00000001', 'X', 'AGUARDANDO IMPRESSAO', 10)"));
    // The user has the right to the screen by now, so another branch's receipt gives false, not an
    // exception, and its state must stay untouched.
    EXPECT_FALSE(op.appServer().call(QStringLiteral("ExcluirRPA"), {"02", "00000001"}).toBool());
    EXPECT_FALSE(op.appServer().call(QStringLiteral("GeraContaPagarRPA"), {"02", "00000001"}).toBool());
    EXPECT_EQ(f.connection()->scalar(QStringLiteral("SELECT Situacao FROM RPA")).toString().trimmed(), "AGUARDANDO IMPRESSAO");
}

} // namespace

namespace {

TEST_F(Recibo, contaPagarNaDataDoPagamentoESemLiquidoNenhuma)
{
    lista("00000003", "DOCUMENTO IMPRESSO", kMaria, QDate(2026, 12, 12), {"33.333.333/0001-33"});
    ASSERT_EQ(gera(seleciona(kCorte)), QString());
    // The optional third argument is the payment date and replaces the server's day as the due
    // date: 10/01/2027 instead of 18/12/2026.
    EXPECT_TRUE(op().appServer().call(QStringLiteral("GeraContaPagarRPA"), {"01", "00000001", QDate(2027, 1, 10)}).toBool());
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Vencimento FROM ContaPagarDuplicata")).toDateTime().date(), QDate(2027, 1, 10));

    // a receipt whose debits reach its credits has nothing to pay
    movimento("000000000009", kJose, nullptr);
    item("000000000009", "00001", "052", QDate(2026, 12, 5), 40, 0);
    // A debit of 40.00 with no credit still yields receipt 00000002. The refusal comes later, when
    // a payable is asked for, and the count of 1 below is kMaria's.
    ASSERT_EQ(gera(seleciona(kCorte)), QString());
    EXPECT_FALSE(chama("GeraContaPagarRPA", "00000002"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ContaPagar")), 1);
}

TEST_F(Recibo, cancelarOPrimeiroDeDoisRecibosDeUmMovimentoDevolveSeuItem)
{
    movimento("000000000002", kJose, nullptr);
    item("000000000002", "00001", "051", QDate(2026, 12, 5), 0, 80);
    item("000000000002", "00002", "051", QDate(2026, 12, 20), 0, 30);
    ASSERT_EQ(gera(seleciona(kCorte)), QString());
    // The second receipt takes the item of 20/12, and the later cut-off goes to both selection and
    // generation. With no item left open, the movement is marked with the receipt that completed
    // it, number 2.
    ASSERT_EQ(gera(seleciona(QDate(2026, 12, 31)), QDate(2026, 12, 31)), QString());
    EXPECT_EQ(texto(QStringLiteral("SELECT Situacao FROM MovimentoDeAutonomo")), QStringLiteral("CONSTA NO RECIBO: 01- 00000002"));
    // the first receipt's item comes back, and with it the movement the second one completed
    EXPECT_TRUE(chama("ExcluirRPA", "00000001"));
    // The mark names receipt 2 while receipt 1 is being cancelled, so reopening can't rely on the
    // number in the mark; it has to follow from the item set free.
    EXPECT_EQ(texto(QStringLiteral("SELECT Situacao FROM MovimentoDeAutonomo")), QStringLiteral("EM ABERTO"));
    const Selecionado s = seleciona(QDate(2026, 12, 31));
    ASSERT_EQ(s.cabecalhos.rows.size(), 1);
    // Just the 80.00 returns. The item of 30.00 remains tied to receipt 2, which is still valid.
    EXPECT_DOUBLE_EQ(cabecalhosDoPacote(s.cabecalhos)[0].valorBruto, 80.0);
    EXPECT_EQ(texto(QStringLiteral("SELECT NumeroDoRecibo FROM MovimentoDeAutonomoCC WHERE Sequencia='00002'")), QStringLiteral("00000002"));
}

// Every search of the receipt list runs on the engine, each with its parameter.
TEST_F(Recibo, cadaConsultaDaListaRodaNoBanco)
{
    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RPA")), 0);
    // Inserted directly, with no generation, so one printed receipt numbered 7 is the whole list
    // and each search must find either it or nothing.
    c->exec(QStringLiteral("INSERT INTO RPA (Filial, NumeroDoRecibo, Titular, Situacao) VALUES ('01', '00000007', :T, "
                           "'DOCUMENTO IMPRESSO')"),
            {p("T", QLatin1String(kJose))});
    // achados is the number of receipts expected. "silva" must match the name in lower case and
    // "7" must match 00000007, while the waiting state finds none because the receipt is already
    // printed.
    struct Caso { const char *item, *texto; int achados; };
    for (const Caso &k : {Caso{"Cpf", kJose, 1}, Caso{"Cnpj", "11.111.111/0001-11", 0}, Caso{"Nome", "silva", 1},
                          Caso{"Numero do Recibo", "7", 1}, Caso{"Aguardando Impressão", "", 0}, Caso{"Impressos", "", 1},
                          Caso{"Todos os recibos", "", 1}}) {
        QString sql = QString::fromUtf8(consulta::ListaDeRecibos);
        // The item's condition is appended to the base statement. A name that matches no item
        // would add nothing and the unfiltered list would run.
        for (const consulta::ItemDaConsulta &i : consulta::itensDaConsulta())
            if (QString::fromUtf8(i.item) == QString::fromUtf8(k.item))
                sql += QLatin1String(i.condicao);
        data::Params ps{p("Filial", QStringLiteral("01"))};
        const QVariant v = consulta::parametroDaConsulta(QString::fromUtf8(k.item), QString::fromUtf8(k.texto));
        // A null value means the item's condition takes no parameter, so none is bound.
        if (!v.isNull())
            ps.append(p("Parametro", v));
        const data::DataPacket pk = c->query(sql, ps);
        EXPECT_EQ(pk.rows.size(), k.achados) << k.item;
        // Guarded because first() on an empty list is invalid in Qt. No payable was made for this
        // receipt, so the column reads NAO.
        if (!pk.rows.isEmpty())
            EXPECT_EQ(pk.rows.first().value(pk.indexOf(QStringLiteral("CtasAPagar"))).toString(), QStringLiteral("NAO")) << k.item;
    }
}

} // namespace
