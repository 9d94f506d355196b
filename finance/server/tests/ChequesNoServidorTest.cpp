// The cheque methods and the cheque provider through the wire, on each engine: the cancellation
// as one operation (re-issue or reversal of every link), the deletion's refusals, the guards of
// the provider (the constraint's name, the server's states) and the compensation of selected
// cheques without instalments.
#include "appserver/db/Database.h"
#include "appserver/db/tests/DbFixture.h"
#include "finance/cheques/ConsultasDosCheques.h"
#include "finance/server/ContasAPagar.h"
#include "finance/server/tests/ListaDoTeste.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;
using cv::db::test::P;
namespace fs = cv::finance::server;
using data::FieldType;

namespace {

// The fixture's clock is set to this day at 09:15 and the postings are dated from it, so texts
// with a date in them can be compared literally.
const QDate kHoje(2026, 12, 18);
QString s(const char *t) { return QString::fromUtf8(t); }

// What a remote cheque method gives back: its boolean result, and the text the server writes into
// the by-reference argument.
struct Resposta {
    bool ok = false;
    QString motivo;
};

// Each test starts its own server over the test database, prepares rows through the server's
// functions or plain SQL, calls the server over a socket or a broker, and then reads the tables
// directly through `c` to see what was really stored.
class ChequesNoServidor : public ::testing::Test {
public:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(QDateTime(kHoje, QTime(9, 15)));
        c = f->connection();
    }
    void TearDown() override
    {
        // The connection handle came from the fixture, so it is given up before the fixture is
        // destroyed.
        c = {};
        f.reset();
    }

    // A payable of one instalment of `valor`, paid in money today.
    QString contaPaga(double valor)
    {
        const QString controle = contaAberta(valor);
        paga(controle, valor, fs::FormaDinheiro);
        return controle;
    }
    // Creates the payable with the server's own geraContaPagar, dated three days back and due in
    // five, and returns its Controle, the key the other helpers use. The flag update shares the
    // transaction, so the payable is never committed without it.
    QString contaAberta(double valor)
    {
        fs::NovaContaPagar n;
        n.filialLancamento = n.filial = s("01");
        n.tipoDeConta = s("BOLETO");
        // The counter gives each payable of a test its own key: CH1, CH2 and so on.
        n.chave = s("CH") + QString::number(++documentos);
        n.fornecedor = s("45.678.901/0001-75");
        n.diversos = s("PAPELARIA CENTRAL LTDA");
        n.valor = valor;
        n.primeiroVencimento = kHoje.addDays(5);
        n.conta = n.centroDeCusto = s("0003");
        db::Transaction tx(*c);
        const QString controle = fs::geraContaPagar(*c, n, QDateTime(kHoje.addDays(-3), QTime(8, 0)));
        c->exec(s("UPDATE ContaPagar SET LancadoPeloSistema='NAO' WHERE Controle=:C"), {P(s("C"), controle)});
        tx.commit();
        return controle;
    }
    // A payment posting of `valor` today: in money, or to the bank account `conta`.
    void paga(const QString &controle, double valor, const char *forma, const char *conta = "")
    {
        // pagaContas runs on the caller's connection, so the helper opens and commits the
        // transaction around it.
        db::Transaction tx(*c);
        fs::Pagamento p;
        p.forma = QLatin1String(forma);
        p.conta = QLatin1String(conta);
        p.data = p.hoje = kHoje;
        // The list names the single instalment 001/001. A `valor` below the instalment's leaves it
        // partly paid, which the test with a payment of 60 and another of 40 relies on.
        p.lista = fs::teste::listaDePagamento(s("01"), controle, s("001/001"), valor);
        p.filial = s("01");
        p.usuario = s("MASTER");
        fs::pagaContas(*c, p);
        tx.commit();
    }
    // Writes the row by SQL, past the provider and its guards, so a cheque can start in a state
    // the provider would refuse, such as CHEQUE CANCELADO. The id is then looked up by account and
    // number, so a number may be used only once per test on account 002.
    qint64 cheque(int numero, const char *situacao = "CHEQUE IMPRESSO", const char *tipo = "PAGAR", double valor = 300)
    {
        c->exec(s("INSERT INTO Cheque (ContaBancaria, Cheque, DataDeLancamento, Vencimento, Portador, Valor, Situacao, ChequeTipo, Filial, "
                  "Usuario) VALUES ('002', :N, :D, :D, 'PAPELARIA CENTRAL LTDA', :V, :S, :T, '01', 'MASTER')"),
                {P(s("N"), numero), P(s("D"), QDateTime(kHoje.addDays(-2), QTime(0, 0))), P(s("V"), valor), P(s("S"), s(situacao)),
                 P(s("T"), s(tipo))});
        return c->scalar(s("SELECT IDCheque FROM Cheque WHERE ContaBancaria='002' AND Cheque=:N"), {P(s("N"), numero)}).toLongLong();
    }
    // The link names the posting the cheque paid: the instalment's payment, else `sequencia`.
    void vinculo(qint64 id, const QString &controle, const char *sequencia = nullptr)
    {
        // Code 002 marks payment postings and 001 the opening one, so after a single payment
        // Max(Sequencia) picks posting 002. With several payments it would pick the latest; a test
        // that needs a particular posting passes its sequence.
        const QString seq = sequencia ? s(sequencia)
                                      : c->scalar(s("SELECT Max(Sequencia) FROM ContaPagarDuplicataCC WHERE Controle=:C AND CodigoDeLancamento='002'"),
                                                  {P(s("C"), controle)})
                                            .toString();
        c->exec(s("INSERT INTO ChequeConta (IDCheque, FilialLancamento, Controle, Ordem, Sequencia, Documento) VALUES (:I, '01', :C, "
                  "'001/001', :S, 'DOC')"),
                {P(s("I"), id), P(s("C"), controle), P(s("S"), seq)});
    }
    // Calls a server method as a client does. The arguments go in order and the by-reference
    // `motivo` is appended last, so callers list only the ones before it.
    Resposta chama(const char *metodo, QList<QVariant> args)
    {
        Resposta r;
        QList<remote::Arg> a;
        for (const QVariant &v : args)
            a << remote::Arg(v);
        a << remote::Arg::ref(r.motivo);
        r.ok = f->socket(remote::identity::Faturamento).appServer().call(QLatin1String(metodo), a).toBool();
        return r;
    }
    QString v(const char *sql, qint64 id = 0) { return c->scalar(s(sql), {P(s("I"), id)}).toString().trimmed(); }
    // One string per row, its columns trimmed and joined with a bar, as in "002|40". The rows keep
    // the order of the query, so an expectation on several rows needs an ORDER BY.
    QStringList linhas(const char *sql, qint64 id = 0)
    {
        QStringList r;
        for (const data::Row &l : c->query(s(sql), {P(s("I"), id)}).rows) {
            QStringList x;
            for (const QVariant &k : l)
                x << k.toString().trimmed();
            r << x.join(QLatin1Char('|'));
        }
        return r;
    }
    // A picture of the tables a cancellation or deletion may touch. Comparing one taken before a
    // call with one taken after shows that a refusal left no partial write. Cheque comes first in
    // the list, so mid(1) compares everything but the cheques.
    QStringList retrato()
    {
        QStringList r;
        for (const char *t : {"Cheque", "ChequeConta", "ChequeFatura", "ChequeObservacao", "ContaPagarDuplicata", "ContaPagarDuplicataCC", "Caixa",
                              "ContaReceberDuplicata", "ContaReceberDuplicataCC"}) {
            QStringList l = linhas((QByteArray("SELECT * FROM ") + t).constData());
            // The SELECT has no ORDER BY and the engine may return rows in a different order each
            // time; sorting makes two pictures of the same data equal.
            l.sort();
            r << QLatin1String(t) + QLatin1Char(':') + l.join(QLatin1Char(';'));
        }
        return r;
    }

    // Declared before the fixture that is built from its options, and so destroyed after it.
    test::BancoDoTeste banco{"cvchq_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
    int documentos = 0;
};

TEST_F(ChequesNoServidor, cancellationRefusesCompensatedAndCancelledChequesBeforeWriting)
{
    const qint64 compensado = cheque(10, "COMPENSADO");
    const qint64 cancelado = cheque(11, "CHEQUE CANCELADO");
    const QStringList antes = retrato();
    // The third argument chooses the kind of cancellation: ESTORNAR reverses the payments, a
    // number re-issues the cheque under that number. Both kinds are tried here, one on each
    // refused cheque.
    Resposta r = chama("CancelarCheque", {compensado, s("ERRO"), s("ESTORNAR")});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.motivo, s("Esse cheque já foi compensado. \rNão é permitido cancelar."));
    r = chama("CancelarCheque", {cancelado, s("ERRO"), s("12")});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.motivo, s("Esse cheque já foi cancelado. "));
    // A reason made of a space counts as missing. Cheque 13 is inserted only now, after the
    // picture was taken, so the Cheque table differs by that row.
    r = chama("CancelarCheque", {cheque(13), s(" "), s("ESTORNAR")});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.motivo, s("Informe a observação!"));
    // Leaves out the first entry, the Cheque table, because of the cheque added above; links,
    // notes, instalments and cash movements must be as before.
    EXPECT_EQ(retrato().mid(1), antes.mid(1));
}

TEST_F(ChequesNoServidor, reissueMovesTheLinksToTheNewChequeAndCancelsTheOldOneTogether)
{
    // Two payables, 100 and 200, make up the 300 that cheque() writes by default, so the re-issue
    // has more than one link to carry over.
    const QString a = contaPaga(100), b = contaPaga(200);
    const qint64 id = cheque(20);
    vinculo(id, a);
    vinculo(id, b);
    const Resposta r = chama("CancelarCheque", {id, s("RASURADO"), s("21")});
    ASSERT_TRUE(r.ok) << r.motivo.toStdString();
    // The call returns no id, so the new cheque is found by the number asked for.
    const qint64 novo = v("SELECT IDCheque FROM Cheque WHERE Cheque=21").toLongLong();
    ASSERT_GT(novo, 0);
    EXPECT_EQ(v("SELECT Situacao FROM Cheque WHERE IDCheque=:I", id), s("CHEQUE CANCELADO"));
    // The new cheque takes over the holder, value and account of the old one and starts as
    // printed, since the branch has not yet been set to print its own cheques.
    EXPECT_EQ(linhas("SELECT Situacao, Portador, Valor, ContaBancaria, Usuario FROM Cheque WHERE IDCheque=:I", novo),
              QStringList{s("CHEQUE IMPRESSO|PAPELARIA CENTRAL LTDA|300|002|MASTER")});
    // The links are moved and not copied: two on the new cheque, none on the old. A copy would
    // leave the same payment tied to two cheques.
    EXPECT_EQ(v("SELECT Count(*) FROM ChequeConta WHERE IDCheque=:I", novo), s("2"));
    EXPECT_EQ(v("SELECT Count(*) FROM ChequeConta WHERE IDCheque=:I", id), s("0"));
    // the payments stay with the new cheque
    EXPECT_EQ(v("SELECT Count(*) FROM ContaPagarDuplicata WHERE SituacaoDaDuplicata='LIQUIDADA'"), s("2"));
    // The old cheque ends with two notes, the system's line first and then the user's reason; the
    // new one gets a system line only.
    EXPECT_EQ(linhas("SELECT Linha, Tipo FROM ChequeObservacao WHERE IdCheque=:I ORDER BY Linha", id),
              (QStringList{s("001|SISTEMA"), s("002|USUARIO")}));
    // Date and time come from the fixture's clock and the user from the session, which is why the
    // whole text can be compared.
    EXPECT_EQ(v("SELECT Observacao FROM ChequeObservacao WHERE IdCheque=:I AND Linha='002'", id),
              s("CHEQUE CANCELADO EM: 18/12/2026 09:15 PELO USUÁRIO: MASTER MOTIVO: RASURADO"));
    EXPECT_EQ(linhas("SELECT Linha, Tipo FROM ChequeObservacao WHERE IdCheque=:I", novo), QStringList{s("001|SISTEMA")});
    // a branch that prints its cheques gets the new one waiting for the print
    c->exec(s("UPDATE FILIAL SET UsaChequeEmitidoSistema='SIM' WHERE Filial='01'"));
    // NovoCheque takes only the cheque and the new number, with no reason. Cheque 30 has no links,
    // so the call also shows that a re-issue works without them.
    ASSERT_TRUE(chama("NovoCheque", {cheque(30), s("31")}).ok);
    EXPECT_EQ(v("SELECT Situacao FROM Cheque WHERE Cheque=31"), s("AGUARDANDO IMPRESSAO"));
}

TEST_F(ChequesNoServidor, reissueWithANumberAlreadyOnTheAccountChangesNothing)
{
    const qint64 id = cheque(40);
    vinculo(id, contaPaga(100));
    cheque(41);
    const QStringList antes = retrato();
    // One number already taken on the account, one that is not a number, and zero. All three must
    // fail with a reason and leave every table of the picture alone, the old cheque and its link
    // included.
    for (const char *numero : {"41", "x", "0"}) {
        const Resposta r = chama("CancelarCheque", {id, s("RASURADO"), s(numero)});
        EXPECT_FALSE(r.ok) << numero;
        EXPECT_FALSE(r.motivo.isEmpty()) << numero;
        EXPECT_EQ(retrato(), antes) << numero;
    }
    // The same refusal has to hold for the other entry point that re-issues a cheque.
    EXPECT_FALSE(chama("NovoCheque", {id, s("41")}).ok);
    EXPECT_EQ(retrato(), antes);
}

TEST_F(ChequesNoServidor, reversalReopensEveryPaidInstalmentWithItsCounterMovement)
{
    const QString a = contaPaga(100), b = contaPaga(200);
    const qint64 id = cheque(50);
    vinculo(id, a);
    vinculo(id, b);
    // The two payments in money may already have left movements in Caixa, so the count is taken
    // before the cancellation and only the increase is checked.
    const int caixaAntes = v("SELECT Count(*) FROM Caixa").toInt();
    const Resposta r = chama("CancelarCheque", {id, s("EXTRAVIADO"), s("ESTORNAR")});
    ASSERT_TRUE(r.ok) << r.motivo.toStdString();
    // Both instalments must be open again, not just the first link's. The query needs two
    // parameters, which the v helper does not offer.
    EXPECT_EQ(c->scalar(s("SELECT Count(*) FROM ContaPagarDuplicata WHERE SituacaoDaDuplicata='ABERTA' AND (Controle=:A OR Controle=:B)"),
                        {P(s("A"), a), P(s("B"), b)})
                  .toInt(),
              2);
    // One movement per link with its own amount, 100 and 200, and not a single one of 300 for the
    // cheque.
    EXPECT_EQ(linhas("SELECT Credito FROM Caixa WHERE TipoDeTransacao='ESTORNO DE CONTA A PAGAR' ORDER BY Credito"),
              (QStringList{s("100"), s("200")}));
    EXPECT_EQ(v("SELECT Count(*) FROM Caixa").toInt(), caixaAntes + 2);
    EXPECT_EQ(v("SELECT Situacao FROM Cheque WHERE IDCheque=:I", id), s("CHEQUE CANCELADO"));
}

// An instalment paid partly in money and partly by the cheque: the cancellation reverses the
// posting the cheque's link names and no other; a link naming no payment reverses nothing.
TEST_F(ChequesNoServidor, reversalTakesBackOnlyThePostingTheChequePaid)
{
    // `lancamentos` lists the instalment's postings after the call, each as sequence, code,
    // debit/credit and whether it was reversed; `saldo` is the balance then left on the
    // instalment.
    struct Caso {
        const char *nome;
        const char *sequencia;   // the link's
        bool ok;
        const char *lancamentos;
        double saldo;
    };
    // The instalment opens with a debit of 100 and is paid by credits of 60 and 40, leaving 0.
    // Reversing posting 003 marks it SIM and adds posting 004, code 005, with a debit of 40, so
    // the balance returns to 40 while the 60 in money stays paid. A link to posting 001 names the
    // opening, so the call is refused and the balance stays 0.
    const Caso casos[] = {
        {"the cheque's posting", "003", true, "001 001 100/0 NAO|002 002 0/60 NAO|003 002 0/40 SIM|004 005 40/0 NAO", 40},
        {"the opening, not a payment", "001", false, "001 001 100/0 NAO|002 002 0/60 NAO|003 002 0/40 NAO", 0},
    };
    // Incremented before use, so the cases get cheques 81 and 82; a repeated number on the account
    // would clash.
    int numero = 80;
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        const QString conta = contaAberta(100);
        paga(conta, 60, fs::FormaDinheiro);
        paga(conta, 40, "PAGAMENTO EM BANCO", "002");
        const qint64 id = cheque(++numero, "CHEQUE IMPRESSO", "PAGAR", 40);
        vinculo(id, conta, k.sequencia);
        // Taken after the payable, the payments, the cheque and its link exist, so a difference
        // can come only from the cancellation.
        const QStringList antes = retrato();
        const Resposta r = chama("CancelarCheque", {id, s("EXTRAVIADO"), s("ESTORNAR")});
        ASSERT_EQ(r.ok, k.ok) << r.motivo.toStdString();
        QStringList lancamentos;
        // Coalesce reads a posting whose Estornado is null as NAO, so the expected texts need only
        // two values.
        for (const data::Row &l : c->query(s("SELECT Sequencia, CodigoDeLancamento, Debito, Credito, Coalesce(Estornado, 'NAO') FROM "
                                             "ContaPagarDuplicataCC WHERE Controle=:C ORDER BY Sequencia"),
                                           {P(s("C"), conta)})
                                     .rows)
            lancamentos << QStringLiteral("%1 %2 %3/%4 %5").arg(l.value(0).toString().trimmed(), l.value(1).toString().trimmed(),
                                                                 l.value(2).toString(), l.value(3).toString(), l.value(4).toString().trimmed());
        EXPECT_EQ(lancamentos.join(u'|').toStdString(), std::string(k.lancamentos));
        EXPECT_DOUBLE_EQ(c->scalar(s("SELECT Saldo FROM ContaPagarDuplicata WHERE Controle=:C"), {P(s("C"), conta)}).toDouble(), k.saldo);
        if (k.ok) {
            // the money given back is the cheque's only, to the cheque's account
            EXPECT_EQ(linhas("SELECT ContaCaixa, Credito FROM Caixa WHERE TipoDeTransacao='ESTORNO DE CONTA A PAGAR'"),
                      QStringList{s("002|40")});
            EXPECT_EQ(v("SELECT Situacao FROM Cheque WHERE IDCheque=:I", id), s("CHEQUE CANCELADO"));
        } else {
            EXPECT_TRUE(r.motivo.contains(s("001"))) << r.motivo.toStdString();
            EXPECT_EQ(retrato(), antes);   // nothing written
        }
    }
}

TEST_F(ChequesNoServidor, receivedChequeReversesEveryInvoiceLinkAndEndsWithoutLinks)
{
    const QDateTime emissao(kHoje.addDays(-20), QTime(0, 0));
    // The receivable is written by SQL as an invoice of 200 already settled, the state a received
    // cheque leaves to be undone.
    c->exec(s("INSERT INTO CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Cadastro, Emissao, ValorDaFatura, Desconto, Refaturado, "
              "TaxaDeJurosAoDia, MultaPorAtraso, SituacaoImpressao, SituacaoDaFatura) VALUES ('01', '00000777', 'F01', '45.678.901/0001-75', "
              ":D, :D, 200, 0, 0, 0, 0, 'FATURA IMPRESSA', 'BAIXADA')"),
            {P(s("D"), emissao)});
    const qint64 id = cheque(60, "CHEQUE RECEBIDO", "RECEBER", 200);
    // Two instalments of 100, each settled and each linked to the same cheque of 200, so the
    // reversal has to go through both links.
    for (const char *ordem : {"001/002", "002/002"}) {
        c->exec(s("INSERT INTO CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, ValorDaDuplicata, Saldo, Desconto, "
                  "Acrescimo, Portador, SituacaoDaDuplicata) VALUES ('01', '00000777', 'F01', :O, :D, 100, 0, 0, 0, '002', 'LIQUIDADA')"),
                {P(s("O"), s(ordem)), P(s("D"), emissao.addDays(30))});
        // Each instalment gets an opening debit of 100 and a receipt crediting 100, which matches
        // its balance of 0. In these receivable rows the receipt carries code 005, while in the
        // payable case above 005 is the reversal.
        for (const auto &[seq, cod, deb, cred] : {std::tuple{"001", "001", 100.0, 0.0}, std::tuple{"002", "005", 0.0, 100.0}})
            c->exec(s("INSERT INTO CONTARECEBERDUPLICATACC (Empresa, Fatura, SerieDaFatura, Ordem, OrdemDeLancamento, CodigoDeLancamento, "
                      "DataDoProcessamento, DataDoLancamento, Debito, Credito, Estornado) VALUES ('01', '00000777', 'F01', :O, :S, :C, :D, :D, "
                      ":De, :Cr, 'NAO')"),
                    {P(s("O"), s(ordem)), P(s("S"), s(seq)), P(s("C"), s(cod)), P(s("D"), emissao), P(s("De"), deb), P(s("Cr"), cred)});
        c->exec(s("INSERT INTO ChequeFatura (IdCheque, Empresa, Fatura, SerieDaFatura, Ordem, Cliente) VALUES (:I, '01', '00000777', 'F01', :O, "
                  "'PAPELARIA')"),
                {P(s("I"), id), P(s("O"), s(ordem))});
    }
    // a cheque whose invoice has no receipt to reverse changes nothing
    const qint64 outro = cheque(61, "CHEQUE RECEBIDO", "RECEBER", 50);
    // The link points to invoice 00000999, for which the test writes no receivable row, so there
    // is no receipt the server could find.
    c->exec(s("INSERT INTO ChequeFatura (IdCheque, Empresa, Fatura, SerieDaFatura, Ordem) VALUES (:I, '01', '00000999', 'F01', '001/001')"),
            {P(s("I"), outro)});
    // Taken with both cheques in place: the failed call must leave alone the cheque it names as
    // well as the other one, which is cancelled afterwards.
    const QStringList antes = retrato();
    const Resposta falha = chama("CancelarCheque", {outro, s("X"), s("ESTORNAR")});
    EXPECT_FALSE(falha.ok);
    // The message names the invoice that stopped the cancellation. Only its beginning is compared.
    EXPECT_TRUE(falha.motivo.startsWith(s("Erro ao estornar a fatura 00000999"))) << falha.motivo.toStdString();
    EXPECT_EQ(retrato(), antes);

    const Resposta r = chama("CancelarCheque", {id, s("DEVOLVIDO PELO BANCO"), s("ESTORNAR")});
    ASSERT_TRUE(r.ok) << r.motivo.toStdString();
    // Both instalments are open again, which shows that the loop over the links did not stop at
    // the first.
    EXPECT_EQ(v("SELECT Count(*) FROM CONTARECEBERDUPLICATA WHERE SituacaoDaDuplicata='ABERTA' AND Fatura='00000777'"), s("2"));
    // The reversed cheque keeps no invoice links, unlike a re-issue, where they pass to another
    // cheque.
    EXPECT_EQ(v("SELECT Count(*) FROM ChequeFatura WHERE IdCheque=:I", id), s("0"));
    // One movement per instalment, each on account 002 and each carrying the invoice and the
    // instalment it reverses. The order by CROrdem fixes which comes first.
    EXPECT_EQ(linhas("SELECT ContaCaixa, Credito, CRFatura, CROrdem FROM Caixa WHERE CRFatura='00000777' ORDER BY CROrdem"),
              (QStringList{s("002|100|00000777|001/002"), s("002|100|00000777|002/002")}));
    EXPECT_EQ(v("SELECT Situacao FROM Cheque WHERE IDCheque=:I", id), s("CHEQUE CANCELADO"));
}

TEST_F(ChequesNoServidor, deletionRefusesCompensatedAndStillPayingChequesAndDeletesTheRest)
{
    const qint64 compensado = cheque(70, "COMPENSADO");
    const qint64 pagando = cheque(71);
    // The link to a paid instalment is what blocks the deletion: the cheque is still paying
    // something.
    vinculo(pagando, contaPaga(100));
    Resposta r = chama("DeleteCheque", {compensado});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.motivo.contains(s("compensado")));
    r = chama("DeleteCheque", {pagando});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.motivo.contains(s("não foi estornado")));
    // The refused cheque must still exist; a refusal that had already deleted the row would
    // otherwise go unnoticed.
    EXPECT_EQ(v("SELECT Count(*) FROM Cheque WHERE IDCheque IN (:I)", pagando), s("1"));
    // once reversed by the cancellation, the cheque may go
    ASSERT_TRUE(chama("CancelarCheque", {pagando, s("X"), s("ESTORNAR")}).ok);
    EXPECT_TRUE(chama("DeleteCheque", {pagando}).ok);
    const qint64 livre = cheque(72);
    // A note but no payment link: it must not stop the deletion, and it has to go together with
    // the cheque, or it would be left pointing to an id that no longer exists.
    c->exec(s("INSERT INTO ChequeObservacao (IdCheque, Linha, Observacao, Tipo) VALUES (:I, '001', 'X', 'USUARIO')"), {P(s("I"), livre)});
    EXPECT_TRUE(chama("DeleteCheque", {livre}).ok);
    EXPECT_EQ(v("SELECT Count(*) FROM Cheque WHERE IDCheque=:I", livre), s("0"));
    EXPECT_EQ(v("SELECT Count(*) FROM ChequeObservacao WHERE IdCheque=:I", livre), s("0"));
    // The compensated cheque refused at the start must have survived the deletions after it.
    EXPECT_EQ(v("SELECT Count(*) FROM Cheque WHERE IDCheque=:I", compensado), s("1"));
}

TEST_F(ChequesNoServidor, providerAssignsTheIdKeepsTheConstraintNameAndTheServerStates)
{
    remote::ConnectionBroker &broker = f->broker(remote::identity::Faturamento);
    // Opens the provider's dataset filtered by the cheque's id. Stored ids are above 0, so id 0
    // opens it with no rows, ready for an insert; a real id loads that cheque for editing.
    const auto abre = [&](data::ClientDataSet &ds, qint64 id) {
        ds.setRemoteServer(&broker);
        ds.setProviderName(s("DataSetProvider_Cheque"));
        ds.setCommandText(QLatin1String(finance::cheques::consultas::Cheque) + QLatin1String(finance::cheques::consultas::PorIdCheque));
        ds.setParam(s("Cheque"), id);
        ds.open();
    };
    data::ClientDataSet ds;
    abre(ds, 0);
    ds.append();
    ds.fieldByName(s("ContaBancaria"))->setAsString(s("002"));
    ds.fieldByName(s("Cheque"))->setAsInteger(80);
    ds.fieldByName(s("Portador"))->setAsString(s("POSTO RODOVIA"));
    ds.fieldByName(s("Valor"))->setAsFloat(55.5);
    ds.fieldByName(s("ChequeTipo"))->setAsString(s("PAGAR"));
    ds.fieldByName(s("Situacao"))->setAsString(s("CHEQUE IMPRESSO"));
    ds.post();
    // The notes travel as a dataset nested in the cheque's row, so a single applyUpdates saves the
    // cheque and its notes.
    data::ClientDataSet *hist = ds.fieldByName(s("SQLDataSet_ChequeObservacao"))->nestedDataSet();
    hist->append();
    // a new cheque's lines carry a placeholder; the server gives them the cheque's IDCheque
    hist->fieldByName(s("IdCheque"))->setValue(0);
    hist->fieldByName(s("Linha"))->setAsString(s("001"));
    hist->fieldByName(s("Observacao"))->setAsString(s("PRIMEIRA"));
    hist->fieldByName(s("Tipo"))->setAsString(s("SISTEMA"));
    hist->post();
    ASSERT_EQ(ds.applyUpdates(0), 0);
    // The client never set an id. It is read back by number, and the note found under it shows
    // that the 0 it carried was replaced.
    const qint64 id = v("SELECT IDCheque FROM Cheque WHERE Cheque=80").toLongLong();
    ASSERT_GT(id, 0);
    EXPECT_EQ(linhas("SELECT Linha, Tipo, Observacao FROM ChequeObservacao WHERE IdCheque=:I", id), QStringList{s("001|SISTEMA|PRIMEIRA")});
    // Usuario was not filled in by the client, so MASTER can only have come from the server's
    // session.
    EXPECT_EQ(v("SELECT Usuario FROM Cheque WHERE IDCheque=:I", id), s("MASTER"));

    // the same number on the same account: refused with the constraint's name
    data::ClientDataSet dup;
    abre(dup, 0);
    dup.append();
    dup.fieldByName(s("ContaBancaria"))->setAsString(s("002"));
    dup.fieldByName(s("Cheque"))->setAsInteger(80);
    dup.fieldByName(s("Portador"))->setAsString(s("OUTRO"));
    dup.post();
    QString erro;
    // EXPECT_THROW would not give access to the text, and the text is what matters here: it must
    // carry the name UX_Cheque. If nothing is thrown, `erro` stays empty and the check below
    // fails.
    try {
        dup.applyUpdates(0);
    } catch (const data::RemoteError &e) {
        erro = e.message();
    }
    EXPECT_TRUE(erro.contains(s("Violation of UNIQUE KEY constraint 'UX_Cheque'"))) << erro.toStdString();

    // states only the server writes, and a compensation without its date
    struct Caso { const char *campo, *valor; };
    // COMPENSADO is refused here because DataDeCompensacao is left unset; with a date the same
    // state is accepted further down. The last case tries to replace the user the server recorded.
    for (const Caso &k : {Caso{"Situacao", "CHEQUE CANCELADO"}, Caso{"Situacao", "COMPENSADO"}, Caso{"Situacao", "CHEQUE DESVINCULADO"},
                          Caso{"Usuario", "OUTRO"}}) {
        // A fresh dataset per case, so the change refused in one is not still pending in the next.
        data::ClientDataSet e;
        abre(e, id);
        e.edit();
        e.fieldByName(s(k.campo))->setAsString(s(k.valor));
        e.post();
        EXPECT_THROW(e.applyUpdates(0), data::RemoteError) << k.valor;
    }
    EXPECT_EQ(v("SELECT Situacao FROM Cheque WHERE IDCheque=:I", id), s("CHEQUE IMPRESSO"));
    {
        data::ClientDataSet e;
        abre(e, id);
        e.edit();
        e.fieldByName(s("Situacao"))->setAsString(s("COMPENSADO"));
        // The date goes in the same save as the state, which is the difference from the refused
        // case in the loop.
        e.fieldByName(s("DataDeCompensacao"))->setAsDateTime(QDateTime(kHoje, QTime(0, 0)));
        e.post();
        EXPECT_EQ(e.applyUpdates(0), 0);
        EXPECT_EQ(v("SELECT Situacao FROM Cheque WHERE IDCheque=:I", id), s("COMPENSADO"));
        // leaving it only back to printed, without the date
        e.edit();
        e.fieldByName(s("Situacao"))->setAsString(s("SUSTADO"));
        e.post();
        EXPECT_THROW(e.applyUpdates(0), data::RemoteError);
        // Drops the refused SUSTADO, which would otherwise still be pending when the next edit is
        // applied.
        e.cancelUpdates();
        e.edit();
        // The way back takes both changes in one save: the state returns to printed and the
        // compensation date is cleared.
        e.fieldByName(s("Situacao"))->setAsString(s("CHEQUE IMPRESSO"));
        e.fieldByName(s("DataDeCompensacao"))->clear();
        e.post();
        EXPECT_EQ(e.applyUpdates(0), 0);
        EXPECT_EQ(v("SELECT Situacao FROM Cheque WHERE IDCheque=:I", id), s("CHEQUE IMPRESSO"));
        EXPECT_EQ(v("SELECT DataDeCompensacao FROM Cheque WHERE IDCheque=:I", id), QString());
    }
    // a cancelled cheque takes no change
    c->exec(s("UPDATE Cheque SET Situacao='CHEQUE CANCELADO' WHERE IDCheque=:I"), {P(s("I"), id)});
    data::ClientDataSet e;
    abre(e, id);
    e.edit();
    // Portador has nothing to do with the state, so its refusal shows that the whole cheque is
    // closed to changes and not only its Situacao.
    e.fieldByName(s("Portador"))->setAsString(s("MUDADO"));
    e.post();
    EXPECT_THROW(e.applyUpdates(0), data::RemoteError);
}

TEST_F(ChequesNoServidor, compensationWithoutInstalmentsClearsTheSelectedCheques)
{
    const qint64 a = cheque(90), b = cheque(91), naoSelecionado = cheque(92);
    // The list of instalments has its columns but no rows, so the call has cheques to compensate
    // and no instalment to pay.
    data::DataPacket lista;
    for (const char *n : {"FilialLancamento", "Controle", "Ordem", "Marcada", "XValorPrincipal"}) {
        data::FieldDef d;
        d.name = QLatin1String(n);
        lista.fields << d;
    }
    data::DataPacket cheques;
    for (const auto &[n, t] : {std::pair{"IDCheque", FieldType::Integer}, std::pair{"Filial", FieldType::FixedChar},
                               std::pair{"Controle", FieldType::FixedChar}, std::pair{"Ordem", FieldType::FixedChar},
                               std::pair{"Selecionado", FieldType::Boolean}}) {
        data::FieldDef d;
        d.name = QLatin1String(n);
        d.type = t;
        cheques.fields << d;
    }
    // The values follow the order of the fields declared above, so the last one, true, is
    // Selecionado.
    for (qint64 id : {a, b})
        cheques.rows << data::Row{id, s("01"), QString(), QString(), true};
    // Sent in the same packet but not selected: it must come out untouched, which shows that the
    // server looks at the mark and not just at the presence of a row.
    cheques.rows << data::Row{naoSelecionado, s("01"), QString(), QString(), false};
    // The payment date is passed as a number of days since 30/12/1899, the day count of Delphi
    // dates: 18/12/2026 becomes 46374.
    EXPECT_TRUE(f->socket(remote::identity::Faturamento)
                    .appServer()
                    .call(s("ContaPagar"), {s("PAGAMENTO COM CHEQUE"), QString(), double(QDate(1899, 12, 30).daysTo(kHoje)),
                                            QVariant::fromValue(lista), s("01"), QString(), QString(), QString(), 0, QVariant::fromValue(cheques)})
                    .toBool());
    // The two selected cheques are compensated and number 92 remains printed.
    EXPECT_EQ(linhas("SELECT Cheque, Situacao FROM Cheque ORDER BY Cheque"),
              (QStringList{s("90|COMPENSADO"), s("91|COMPENSADO"), s("92|CHEQUE IMPRESSO")}));
    // nothing selected: refused
    EXPECT_THROW(f->socket(remote::identity::Faturamento)
                     .appServer()
                     .call(s("ContaPagar"), {s("PAGAMENTO COM CHEQUE"), QString(), double(QDate(1899, 12, 30).daysTo(kHoje)),
                                             QVariant::fromValue(lista), s("01"), QString(), QString(), QString(), 0, QVariant::fromValue(data::DataPacket{})}),
                 data::RemoteError);
}

} // namespace
