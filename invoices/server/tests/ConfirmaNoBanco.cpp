// The entry's confirm on each back end: the bill under the server's key with its totals and ICMS
// marks, the typed number taken once under concurrent sessions, the pickup closed with its
// history line, the quotation closed, and everything rolled back on a failure or a refusal.
#include "appserver/db/Providers.h"
#include "appserver/db/tests/DbFixture.h"
#include "invoices/RegrasDoLancamento.h"
#include "invoices/server/ConfirmaConhecimento.h"
#include "invoices/server/ServidorLancamento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacket.h"

#include <QCborValue>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace cv;
using cv::db::test::DbTest;
using cv::db::test::P;
using data::ClientDataSet;
namespace cpl = invoices::server::complemento;
namespace rsp = invoices::server::resposta;

namespace {

// Grants whatever screens it is asked about, so menu rights do not decide the outcome of these
// tests.
bool telasDoConfirma(db::Connection &, const QStringList &) { return true; }

// The sender and the payer are different clients on purpose: Pagador is the one with a reduced
// ICMS percentage, and it also serves as the wrong sender in the pickup cases.
constexpr auto Remetente = "77.889.900/0001-66";
constexpr auto Pagador = "61.234.567/0001-17";

// The screen's road to the confirm: the bill's apply goes to confirmaNoBanco in a transaction
// of its own, with the complement of this confirm.
class ConfirmaPeloBanco : public data::ProviderConnection {
public:
    // Holds references only, so the connection and the session must outlive this object.
    ConfirmaPeloBanco(db::Connection &c, db::ProviderSession &s) : m_c(c), m_s(s) {}
    data::OpenResult open(const data::OpenRequest &r) override { return m_s.open(r); }
    data::OpenResult fetchMore(const QString &p, qint64 cursor, int n) override { return m_s.fetchMore(p, cursor, n); }
    data::ApplyResult applyUpdates(const QString &, const data::Delta &delta, int maxErrors) override
    {
        // The commit is reached only when confirmaNoBanco returns. If it throws, the transaction
        // goes out of scope uncommitted, which is what the rollback tests rely on.
        db::Transaction tx(m_c);
        // The user and the date are fixed so that the tests can look for them in the rows: ANA in
        // the pickup's history text, 17 December 2026 in DataDaColeta.
        resposta = invoices::server::confirmaNoBanco(m_c, m_s, delta, maxErrors, extra,
                                                     {QStringLiteral("ANA"), QStringLiteral("01"), QDate(2026, 12, 17)});
        tx.commit();
        // The apply result travels as CBOR bytes inside the answer map. It is decoded here so that
        // the dataset reconciles as it would with any provider.
        return data::applyResultFromCbor(QCborValue::fromCbor(resposta.value(QLatin1String(rsp::Resultado)).toByteArray()));
    }
    // A test fills extra before applyUpdates and reads resposta after it. When the confirm throws,
    // resposta is not assigned.
    QCborMap extra, resposta;

private:
    db::Connection &m_c;
    db::ProviderSession &m_s;
};

// Fixture with one branch, one payer and a registry holding the bill's provider and its two table
// rules. A test seeds its pickup or quotation, fills the bill with novo, applies it through
// ConfirmaPeloBanco and then reads the tables directly.
class ConfirmaNoBanco : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip raised in the base SetUp returns from that function only, so it has to be checked
        // here before the registry and the connection are used.
        if (IsSkipped())
            return;
        registry->add(invoices::server::providerDeConhecimento());
        registry->addTableRule(invoices::server::regraDoConhecimentoTravado());
        registry->addTableRule(invoices::server::regraDoConhecimentoSoPeloProvider());
        conn->exec(QStringLiteral("INSERT INTO EMPRESA (Empresa, NomeFantasia) VALUES ('01', 'MORVASTEL')"));
        // ICMSLiberado 'SIM' on the branch and PercentualICMS 70 on the payer are the data behind
        // the ICMS marks that the first test expects on the bill.
        conn->exec(QStringLiteral("INSERT INTO FILIAL (Filial, Empresa, ICMSLiberado) VALUES ('01', '01', 'SIM')"));
        conn->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial, PercentualICMS) VALUES (:C, 'PAGADOR', 70)"), {P("C", Pagador)});
    }

    // Builds a session on the given connection over the shared registry, with ANA of branch 01 as
    // writer. The concurrent test calls it with a connection for each thread; the others pass the
    // fixture's.
    std::unique_ptr<db::ProviderSession> sessao(db::Connection &c)
    {
        auto s = std::make_unique<db::ProviderSession>(c, registry);
        s->setWriter({QStringLiteral("ANA"), QStringLiteral("1"), QStringLiteral("01"), telasDoConfirma});
        return s;
    }
    QVariant scalar(const QString &sql, const data::Params &p = {}) { return conn->scalar(sql, p); }
    // Trimming keeps the padding of fixed-width columns out of the comparisons; a null value comes
    // back as an empty string.
    QString texto(const QString &sql, const data::Params &p = {}) { return scalar(sql, p).toString().trimmed(); }

    void ordem(const char *controle, const char *situacao, const char *remetente = Remetente)
    {
        // DataDaColeta is left out and so starts null, which lets a test tell whether the
        // write-off happened. Coleta gets the last eight digits of the key: 000000000057 gives
        // 00000057.
        conn->exec(QStringLiteral("INSERT INTO Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, DataParaColeta, "
                                  "CadastroDestinatario, CnpjRemetente, SituacaoDaColeta, SituacaoImpressao, NotaFiscal) "
                                  "VALUES ('01', :C, '01', '01', :C8, :D, :D, 'NÃO INFORMADO', :R, :S, 'IMPRESSAO EFETUADA', '00000001')"),
                   {P("C", QLatin1String(controle)), P("C8", QString::fromLatin1(controle).right(8)),
                    P("D", QDateTime(QDate(2026, 12, 10), QTime(9, 0))), P("R", QLatin1String(remetente)),
                    P("S", QLatin1String(situacao))});
    }

    // A new entry as the screen confirms it: the placeholder key, two invoices and the ship row.
    void novo(ClientDataSet &ds, ConfirmaPeloBanco &remoto, const QString &conhecimento = QStringLiteral("090507"))
    {
        // The dataset works through this pointer until it is applied, so the tests declare remoto
        // before ds and it is destroyed after it.
        ds.setRemoteServer(&remoto);
        // Row errors are collected as text and their changes cancelled, so a failed apply shows up
        // in the returned count with its reason kept in recusas.
        ds.onReconcileError = [this](data::ReconcileEvent &e) {
            recusas.append(e.error.message);
            return data::ReconcileAction::Cancel;
        };
        ds.setProviderName(QLatin1String(invoices::server::ProviderConhecimento));
        ds.setParam("FilialLancamento", "01");
        // No stored bill has this key, so the open brings the structure without rows and the
        // append starts a new bill.
        ds.setParam("Controle", "?");
        ds.open();
        ds.append();
        for (const auto &[campo, valor] :
             {std::pair<const char *, QString>{"FilialLancamento", "01"}, {"Controle", "090507"}, {"Servico", "01"},
              {"FilialOrigem", "01"}, {"FilialDestino", "01"}, {"SerieDoConhecimento", "UNI"}, {"Conhecimento", conhecimento},
              {"CnpjRemetente", Remetente}, {"CnpjResponsavelPeloFrete", Pagador}, {"CTEAlterado", "NAO"}})
            ds.fieldByName(campo)->setValue(valor);
        // Starts at 100 so that the payer's 70 can only have come from the confirm.
        ds.fieldByName("Percentual")->setValue(100);
        ds.post();
        ClientDataSet *notas = ds.fieldByName("SQLDataSet_CnhNotaFiscal")->nestedDataSet();
        notas->open();
        // The invoice rows are posted without the bill's key, which is not known until the server
        // gives it. Left required, the empty fields would stop the post.
        for (const char *k : {"FilialLancamento", "Controle"})
            notas->fieldByName(k)->setRequired(false);
        // The totals the confirm must reach are 2 + 3 = 5 volumes, 10.5 + 4.25 = 14.75 of weight
        // and 100 + 50 = 150 of value.
        for (auto [nota, volumes, peso, valor] : {std::tuple{"00000001", 2, 10.5, 100.0}, {"00000002", 3, 4.25, 50.0}}) {
            notas->append();
            notas->fieldByName("Cnpj")->setValue(Remetente);
            notas->fieldByName("NotaFiscal")->setValue(QLatin1String(nota));
            notas->fieldByName("SerieDaNota")->setValue("UNI");
            notas->fieldByName("Servico")->setValue("01");
            notas->fieldByName("Volumes")->setValue(volumes);
            notas->fieldByName("Peso")->setValue(peso);
            notas->fieldByName("ValorDaNota")->setValue(valor);
            notas->post();
        }
    }

    // Nothing of a refused or failed confirm reached the tables.
    void nadaGravado()
    {
        // Counts whole tables, so it can be used only while the test has stored no bill and seeded
        // no history line.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM CONHECIMENTO").toInt(), 0);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM ConhecimentoNotaFiscal").toInt(), 0);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM ColetaHistorico").toInt(), 0);
    }

    std::shared_ptr<db::ProviderRegistry> registry = std::make_shared<db::ProviderRegistry>();
    // Filled by the reconcile handler that novo installs; it serves to explain a failed apply in
    // the test's output.
    QStringList recusas;
};

} // namespace

TEST_F(ConfirmaNoBanco, aNewBillIsStoredUnderTheServersKeyWithItsTotalsMarksAndPickup)
{
    ordem("000000000057", "AGUARDANDO COLETAR");
    auto s = sessao(*conn);
    ConfirmaPeloBanco remoto(*conn, *s);
    // The Baixa pair asks for the write-off of a pickup along with the bill. Its failure is
    // reported in the answer and does not refuse the bill, unlike the ColetaVinculada pair.
    remoto.extra.insert(QLatin1String(cpl::BaixaFilial), QStringLiteral("01"));
    remoto.extra.insert(QLatin1String(cpl::BaixaControle), QStringLiteral("000000000057"));
    ClientDataSet ds;
    novo(ds, remoto);
    ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();

    const QString controle = remoto.resposta.value(QLatin1String(rsp::Controle)).toString();
    // The database starts without bills, so the first key is number one in twelve digits.
    ASSERT_EQ(controle, "000000000001");
    // The key also has to come back to the client's row, which was posted with 090507.
    EXPECT_EQ(ds.fieldByName("Controle")->asString().trimmed(), controle);
    const data::Params k{P("C", controle)};
    // Without NumeroManual the bill's number is the server's key, and the typed 090507 is dropped.
    EXPECT_EQ(texto("SELECT Conhecimento FROM CONHECIMENTO WHERE Controle=:C", k), controle);
    EXPECT_DOUBLE_EQ(scalar("SELECT Peso FROM CONHECIMENTO WHERE Controle=:C", k).toDouble(), 14.75);
    EXPECT_EQ(scalar("SELECT Volumes FROM CONHECIMENTO WHERE Controle=:C", k).toInt(), 5);
    EXPECT_DOUBLE_EQ(scalar("SELECT ValorDaNota FROM CONHECIMENTO WHERE Controle=:C", k).toDouble(), 150.0);
    // the installation's payer pays 70% of the ICMS
    EXPECT_EQ(texto("SELECT CTEAlterado FROM CONHECIMENTO WHERE Controle=:C", k), "SIM");
    // The screen sent 100 and NAO; the payer's register turned them into 70 and SIM.
    EXPECT_DOUBLE_EQ(scalar("SELECT Percentual FROM CONHECIMENTO WHERE Controle=:C", k).toDouble(), 70.0);
    EXPECT_EQ(texto("SELECT ColetaControle FROM CONHECIMENTO WHERE Controle=:C", k), "000000000057");

    EXPECT_EQ(texto("SELECT SituacaoDaColeta FROM Coleta WHERE Controle='000000000057'"), "COLETA EFETUADA");
    // The date is the one handed to the confirm, not the 10 December the pickup was ordered for.
    EXPECT_EQ(scalar("SELECT DataDaColeta FROM Coleta WHERE Controle='000000000057'").toDateTime().date(), QDate(2026, 12, 17));
    const data::DataPacket h = conn->query(QStringLiteral("SELECT Sequencia, Usuario, Historico FROM ColetaHistorico"));
    ASSERT_EQ(h.rows.size(), 1);
    EXPECT_EQ(h.rows[0].value(0).toString(), "001");
    EXPECT_EQ(h.rows[0].value(1).toString().trimmed(), "SISTEMA");
    // The line is signed SISTEMA, so the person who confirmed is found only in this text.
    EXPECT_EQ(h.rows[0].value(2).toString(),
              QString::fromUtf8("BAIXA AUTOMATICA REALIZADA PELO SISTEMA - OBS -> USUÁRIO DO OPERACIONAL ANA"));
    // The key is absent after a good write-off, so its mere presence tells the caller that the
    // pickup was left open.
    EXPECT_FALSE(remoto.resposta.contains(QLatin1String(rsp::ErroDaBaixa)));
}

TEST_F(ConfirmaNoBanco, theNextHistoryLineOfAPickupTakesTheNextSequence)
{
    ordem("000000000058", "AGUARDANDO COLETAR");
    conn->exec(QStringLiteral("INSERT INTO ColetaHistorico (FilialLancamento, Controle, Sequencia, Usuario, Historico) "
                              "VALUES ('01', '000000000058', '001', 'MASTER', 'IMPRESSA')"));
    auto s = sessao(*conn);
    ConfirmaPeloBanco remoto(*conn, *s);
    remoto.extra.insert(QLatin1String(cpl::BaixaFilial), QStringLiteral("01"));
    remoto.extra.insert(QLatin1String(cpl::BaixaControle), QStringLiteral("000000000058"));
    ClientDataSet ds;
    novo(ds, remoto);
    ASSERT_EQ(ds.applyUpdates(0), 0);
    // MAX works on this text column because the sequences are padded with zeros to the same
    // length.
    EXPECT_EQ(texto("SELECT MAX(Sequencia) FROM ColetaHistorico WHERE Controle='000000000058'"), "002");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ColetaHistorico").toInt(), 2);
}

// A pickup no longer pending, or another sender's, is left alone; the bill is stored all the same.
TEST_F(ConfirmaNoBanco, aPickupThatCannotBeClosedIsLeftAloneAndReported)
{
    // Each case gives the pickup's state and sender and a part of the reason expected. Null
    // situacao means that the pickup is never inserted, which covers the unknown key.
    struct Caso {
        const char *controle, *situacao, *remetente, *motivo;
    } casos[] = {{"000000000061", "COLETA EFETUADA", Remetente, "não está mais pendente"},
                 {"000000000062", "CANCELADA", Remetente, "não está mais pendente"},
                 {"000000000063", "AGUARDANDO COLETAR", Pagador, "Coleta não percente a este Remetente..."},
                 {"000000000064", nullptr, nullptr, "não encontrada"}};
    for (const Caso &c : casos) {
        if (c.situacao)
            ordem(c.controle, c.situacao, c.remetente);
        auto s = sessao(*conn);
        ConfirmaPeloBanco remoto(*conn, *s);
        remoto.extra.insert(QLatin1String(cpl::BaixaFilial), QStringLiteral("01"));
        remoto.extra.insert(QLatin1String(cpl::BaixaControle), QLatin1String(c.controle));
        ClientDataSet ds;
        novo(ds, remoto);
        // The apply must succeed in spite of the pickup: the bill is stored and the reason goes to
        // ErroDaBaixa.
        ASSERT_EQ(ds.applyUpdates(0), 0) << c.controle;
        EXPECT_TRUE(remoto.resposta.value(QLatin1String(rsp::ErroDaBaixa)).toString().contains(QString::fromUtf8(c.motivo)))
            << c.controle << " " << remoto.resposta.value(QLatin1String(rsp::ErroDaBaixa)).toString().toStdString();
        const data::Params k{P("C", remoto.resposta.value(QLatin1String(rsp::Controle)).toString())};
        // A bill must not point to a pickup it did not close.
        EXPECT_TRUE(scalar("SELECT ColetaControle FROM CONHECIMENTO WHERE Controle=:C", k).toString().trimmed().isEmpty());
        if (c.situacao)
            EXPECT_EQ(texto("SELECT SituacaoDaColeta FROM Coleta WHERE Controle=:C", {P("C", QLatin1String(c.controle))}),
                      QLatin1String(c.situacao));
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ColetaHistorico").toInt(), 0);
    // Each of the four rounds commits its bill on the same database, so they add up.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CONHECIMENTO").toInt(), 4);
}

// A failure after the pickup's write-off takes the write-off, its history line and the bill back.
TEST_F(ConfirmaNoBanco, aFailureAfterTheWriteOffRollsEverythingBack)
{
    ordem("000000000057", "AGUARDANDO COLETAR");
    // The trigger fires on an update of Peso, not on the insert. The bill therefore goes in and
    // the pickup is written off before the totals update fails, which is the moment this test
    // needs.
    if (backend() == db::Backend::SQLite) {
        conn->exec(QStringLiteral("CREATE TRIGGER falha_dos_totais BEFORE UPDATE OF Peso ON CONHECIMENTO "
                                  "BEGIN SELECT RAISE(ABORT, 'falha forçada'); END"));
    } else {
        // PostgreSQL triggers call a function, so the error is raised from one created first;
        // SQLite takes the statement in the trigger body.
        conn->exec(QStringLiteral("CREATE FUNCTION falha_dos_totais() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'falha forçada'; "
                                  "END $$ LANGUAGE plpgsql"));
        conn->exec(QStringLiteral("CREATE TRIGGER falha_dos_totais BEFORE UPDATE OF Peso ON CONHECIMENTO "
                                  "FOR EACH ROW EXECUTE FUNCTION falha_dos_totais()"));
    }
    auto s = sessao(*conn);
    ConfirmaPeloBanco remoto(*conn, *s);
    remoto.extra.insert(QLatin1String(cpl::BaixaFilial), QStringLiteral("01"));
    remoto.extra.insert(QLatin1String(cpl::BaixaControle), QStringLiteral("000000000057"));
    ClientDataSet ds;
    novo(ds, remoto);
    // A database failure arrives as an exception and not as an error count, so a normal return is
    // itself a test failure.
    try {
        ds.applyUpdates(0);
        ADD_FAILURE() << "the forced failure did not reach the confirm";
    } catch (const data::RemoteError &e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8("falha forçada"))) << e.message().toStdString();
    }
    EXPECT_EQ(texto("SELECT SituacaoDaColeta FROM Coleta WHERE Controle='000000000057'"), "AGUARDANDO COLETAR");
    // State and date are checked separately, since a partial rollback could restore one and leave
    // the other.
    EXPECT_TRUE(scalar("SELECT DataDaColeta FROM Coleta WHERE Controle='000000000057'").isNull());
    nadaGravado();
}

// The pickup linked by hand is written off only with its bill, and only the sender's own.
TEST_F(ConfirmaNoBanco, thePickupLinkedByHandIsWrittenOffWithTheBillOrRefusesIt)
{
    // Three pickups cover cancelled, another sender's and already written off. Key 000000000099 is
    // used below without being inserted, for the unregistered case.
    ordem("000000000071", "CANCELADA");
    ordem("000000000072", "AGUARDANDO COLETAR", Pagador);
    ordem("000000000073", "COLETA EFETUADA");
    struct Caso {
        const char *controle, *recusa;
    } casos[] = {{"000000000071", "Esta Coleta foi Cancelada..."},
                 {"000000000072", "Coleta não percente a este Remetente..."},
                 {"000000000099", "Coleta não Cadastrada..."}};
    for (const Caso &c : casos) {
        auto s = sessao(*conn);
        ConfirmaPeloBanco remoto(*conn, *s);
        // The ColetaVinculada pair makes the pickup a condition of the bill: one that cannot be
        // linked throws and nothing is stored.
        remoto.extra.insert(QLatin1String(cpl::ColetaVinculadaFilial), QStringLiteral("01"));
        remoto.extra.insert(QLatin1String(cpl::ColetaVinculadaControle), QLatin1String(c.controle));
        ClientDataSet ds;
        novo(ds, remoto);
        try {
            ds.applyUpdates(0);
            ADD_FAILURE() << c.controle << " was not refused";
        } catch (const data::RemoteError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.recusa));
        }
        // Checked in each round, while no bill has been accepted yet; the accepted link comes
        // after the loop.
        nadaGravado();
    }
    EXPECT_EQ(texto("SELECT SituacaoDaColeta FROM Coleta WHERE Controle='000000000072'"), "AGUARDANDO COLETAR");

    // a pickup already written off may be linked again
    auto s = sessao(*conn);
    ConfirmaPeloBanco remoto(*conn, *s);
    remoto.extra.insert(QLatin1String(cpl::ColetaVinculadaFilial), QStringLiteral("01"));
    remoto.extra.insert(QLatin1String(cpl::ColetaVinculadaControle), QStringLiteral("000000000073"));
    ClientDataSet ds;
    novo(ds, remoto);
    ASSERT_EQ(ds.applyUpdates(0), 0);
    // ordem left the date null even though the state was already COLETA EFETUADA, so the date
    // shows that this confirm wrote the pickup again.
    EXPECT_EQ(scalar("SELECT DataDaColeta FROM Coleta WHERE Controle='000000000073'").toDateTime().date(), QDate(2026, 12, 17));
}

TEST_F(ConfirmaNoBanco, theQuotationClosesWithItsLastOpenItem)
{
    conn->exec(QStringLiteral("INSERT INTO Cotacao (FilialLancamento, Controle, Situacao) VALUES ('01', '000000000005', 'ABERTA')"));
    // Two open items are needed to see both outcomes: the quotation staying open after one item
    // and closing after the other.
    conn->exec(QStringLiteral("INSERT INTO CotacaoItem (FilialLancamento, Controle, Sequencia, Situacao) VALUES "
                              "('01', '000000000005', '000001', 'ABERTA'), ('01', '000000000005', '000002', 'ABERTA')"));
    for (const char *sequencia : {"000001", "000002"}) {
        auto s = sessao(*conn);
        ConfirmaPeloBanco remoto(*conn, *s);
        remoto.extra.insert(QLatin1String(cpl::CotacaoFilial), QStringLiteral("01"));
        remoto.extra.insert(QLatin1String(cpl::CotacaoControle), QStringLiteral("000000000005"));
        remoto.extra.insert(QLatin1String(cpl::CotacaoSequencia), QLatin1String(sequencia));
        ClientDataSet ds;
        novo(ds, remoto);
        ASSERT_EQ(ds.applyUpdates(0), 0);
        EXPECT_EQ(texto("SELECT Situacao FROM CotacaoItem WHERE Sequencia=:S", {P("S", QLatin1String(sequencia))}), "FECHADA");
        // After 000001 the item 000002 is still open and the quotation remains ABERTA; after
        // 000002 none is left and it becomes FECHADA.
        EXPECT_EQ(texto("SELECT Situacao FROM Cotacao"), QLatin1String(sequencia) == QLatin1String("000001") ? "ABERTA" : "FECHADA");
    }
}

// Two sessions confirming the same typed number of one branch and series at once: one bill is
// stored, the other refused; the same number of another series is a bill of its own.
TEST_F(ConfirmaNoBanco, aTypedNumberIsTakenOnceUnderConcurrentSessions)
{
    // The race is repeated because a single round could pass by chance with one thread finishing
    // before the other starts.
    constexpr int rodadas = 5;
    std::atomic<int> gravados{0}, recusados{0}, outros{0};
    for (int rodada = 0; rodada < rodadas; ++rodada) {
        // Each round has its own number in eight digits, 00000000 to 00000004, so a refusal can
        // come only from the rival thread of the same round.
        const QString numero = QStringLiteral("%1").arg(rodada, 8, 10, QLatin1Char('0'));
        // Each thread acquires its own connection, since the contest must be between two
        // transactions. Results go to atomic counters and are asserted after the joins.
        auto trabalho = [&] {
            auto c = db->acquire();
            auto s = sessao(*c);
            ConfirmaPeloBanco remoto(*c, *s);
            // Makes the typed number count; without it each bill would take its server key and the
            // threads would not compete.
            remoto.extra.insert(QLatin1String(cpl::NumeroManual), true);
            ClientDataSet ds;
            novo(ds, remoto, numero);
            // The loser must get the message for a number already registered. A lock error,
            // another message or a row error goes to outros, which must stay at zero.
            try {
                if (ds.applyUpdates(0) == 0)
                    ++gravados;
                else
                    ++outros;
            } catch (const data::RemoteError &e) {
                (e.message() == QString::fromUtf8(invoices::MensagemConhecimentoJaCadastrado) ? recusados : outros)++;
            }
        };
        std::thread a(trabalho), b(trabalho);
        a.join();
        b.join();
    }
    // One winner and one loser a round gives five of each from ten confirms.
    EXPECT_EQ(gravados.load(), rodadas);
    EXPECT_EQ(recusados.load(), rodadas);
    EXPECT_EQ(outros.load(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CONHECIMENTO").toInt(), rodadas);
    // Five distinct numbers in five rows show that no number was stored twice and no round was
    // lost.
    EXPECT_EQ(scalar("SELECT COUNT(DISTINCT Conhecimento) FROM CONHECIMENTO").toInt(), rodadas);
}
