// The freight side on each back end: a stored bill's freight history row signed by the server,
// a new bill's queued rows and pickup-fee link written by its confirm, and a refused link or
// history text leaving nothing behind.
#include "appserver/db/Providers.h"
#include "appserver/db/tests/DbFixture.h"
#include "invoices/FreteDoLancamento.h"
#include "invoices/RegrasDoLancamento.h"
#include "invoices/server/ConfirmaConhecimento.h"
#include "invoices/server/FreteNoConfirma.h"
#include "invoices/server/ServidorLancamento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacket.h"

#include <QCborArray>
#include <QCborValue>
#include <gtest/gtest.h>

using namespace cv;
using cv::db::test::DbTest;
using cv::db::test::P;
using data::ClientDataSet;
namespace cdf = invoices::server::complementoDoFrete;
namespace rspf = invoices::server::resposta;

namespace {

// The permission check handed to the session's writer. It grants whatever it is asked, so no test
// is refused for missing rights.
bool telasDoFrete(db::Connection &, const QStringList &) { return true; }

// Sender of the new bills and, by default, of the pickups, so the two agree unless a case passes
// another one.
constexpr auto RemetenteDoFrete = "77.889.900/0001-66";
// A fixed server time, which lets the date of a history row be compared exactly.
const QDateTime AgoraDoServidor(QDate(2026, 12, 17), QTime(14, 25, 10));

// Lets a ClientDataSet talk to the server code in the same process. Reads go straight to the
// provider session, while an apply runs confirmaNoBanco in a transaction of its own. What the
// screen would send besides the row is put in extra beforehand; afterwards the answer is in
// resposta, or the refusal text in recusa.
class FretePeloBanco : public data::ProviderConnection {
public:
    FretePeloBanco(db::Connection &c, db::ProviderSession &s) : m_c(c), m_s(s) {}
    data::OpenResult open(const data::OpenRequest &r) override { return m_s.open(r); }
    data::OpenResult fetchMore(const QString &p, qint64 cursor, int n) override { return m_s.fetchMore(p, cursor, n); }
    // Commits when the confirm returns. A RemoteError leaves the block before the commit and
    // becomes a result with one error, which the data set reports as a failed apply.
    data::ApplyResult applyUpdates(const QString &, const data::Delta &delta, int maxErrors) override
    {
        try {
            db::Transaction tx(m_c);
            resposta = invoices::server::confirmaNoBanco(m_c, m_s, delta, maxErrors, extra,
                                                         {QStringLiteral("ANA"), QStringLiteral("01"), AgoraDoServidor.date(), AgoraDoServidor});
            tx.commit();
        } catch (const data::RemoteError &e) {
            // Kept aside because the result returned here carries just an error count, and the
            // tests compare the exact message.
            recusa = e.message();
            data::ApplyResult r;
            r.errorCount = 1;
            return r;
        }
        // The confirm answers with a map in which the apply result is itself a packed CBOR byte
        // string, so it has to be decoded separately.
        return data::applyResultFromCbor(QCborValue::fromCbor(resposta.value(QLatin1String(rspf::Resultado)).toByteArray()));
    }
    // Neither map is cleared by an apply: extra is sent again with the next confirm, and after a
    // refusal resposta still holds the earlier answer.
    QCborMap extra, resposta;
    QString recusa;

private:
    // Both are references to objects of the fixture, which have to outlive this connection.
    db::Connection &m_c;
    db::ProviderSession &m_s;
};

// Fixture for the freight part of the confirm. SetUp registers the bill's provider and its table
// rules, stores a company and a branch, and builds a session signed by ANA with FretePeloBanco on
// top. A test stores a pickup, queues the extras, fills a new bill through a ClientDataSet and
// applies it, then reads the tables directly.
class FreteNoConfirma : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        // The provider and the rules go into the registry before the session is created from it.
        registry->add(invoices::server::providerDeConhecimento());
        registry->addTableRule(invoices::server::regraDoConhecimentoTravado());
        registry->addTableRule(invoices::server::regraDoConhecimentoSoPeloProvider());
        conn->exec(QStringLiteral("INSERT INTO EMPRESA (Empresa, NomeFantasia) VALUES ('01', 'MORVASTEL')"));
        conn->exec(QStringLiteral("INSERT INTO FILIAL (Filial, Empresa, ICMSLiberado) VALUES ('01', '01', 'SIM')"));
        sessao = std::make_unique<db::ProviderSession>(*conn, registry);
        sessao->setWriter({QStringLiteral("ANA"), QStringLiteral("1"), QStringLiteral("01"), telasDoFrete});
        remoto = std::make_unique<FretePeloBanco>(*conn, *sessao);
    }

    int conta(const char *sql) { return conn->scalar(QString::fromUtf8(sql)).toInt(); }
    // Trimmed, so that padding in a column doesn't upset a comparison.
    QString texto(const char *sql) { return conn->scalar(QString::fromUtf8(sql)).toString().trimmed(); }

    // The defaults describe a pickup whose fee may be charged: carried out, marked for charging
    // and from the bill's sender. A refusal case changes just what it is about.
    void coletaComTarifa(const char *controle, const char *situacao = "COLETA EFETUADA", const char *cobrar = "SIM",
                         const char *remetente = RemetenteDoFrete)
    {
        // The pickup number is the last eight characters of the control: 000000000071 gives
        // 00000071.
        conn->exec(QStringLiteral("INSERT INTO Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, DataParaColeta, "
                                  "CadastroDestinatario, CnpjRemetente, SituacaoDaColeta, SituacaoImpressao, NotaFiscal, "
                                  "CobrarTarifaDeColeta, TarifaDeColeta) "
                                  "VALUES ('01', :C, '01', '01', :C8, :D, :D, 'NAO INFORMADO', :R, :S, 'IMPRESSAO EFETUADA', '00000001', :T, 35)"),
                   {P("C", QLatin1String(controle)), P("C8", QString::fromLatin1(controle).right(8)),
                    P("D", QDateTime(QDate(2026, 12, 10), QTime(9, 0))), P("R", QLatin1String(remetente)),
                    P("S", QLatin1String(situacao)), P("T", QLatin1String(cobrar))});
    }

    // A new entry as the screen sends it: the placeholder key and the sender.
    void novoConhecimento(ClientDataSet &ds)
    {
        ds.setRemoteServer(remoto.get());
        // A row the server refuses is answered with Cancel, so the tests judge a refusal by the
        // error count and by recusa.
        ds.onReconcileError = [](data::ReconcileEvent &) { return data::ReconcileAction::Cancel; };
        ds.setProviderName(QLatin1String(invoices::server::ProviderConhecimento));
        ds.setParam("FilialLancamento", "01");
        // The placeholder key names no stored bill, so the open brings the columns without a row
        // and append() starts a new one.
        ds.setParam("Controle", "?");
        ds.open();
        ds.append();
        for (const auto &[campo, valor] :
             {std::pair<const char *, QString>{"FilialLancamento", "01"}, {"Controle", "090507"}, {"Servico", "01"},
              {"FilialOrigem", "01"}, {"FilialDestino", "01"}, {"SerieDoConhecimento", "UNI"}, {"Conhecimento", "090507"},
              {"CnpjRemetente", RemetenteDoFrete}, {"CnpjResponsavelPeloFrete", RemetenteDoFrete}, {"CTEAlterado", "NAO"}})
            ds.fieldByName(campo)->setValue(valor);
        ds.fieldByName("Percentual")->setValue(100);
        // Posting only records the row in the data set. Nothing reaches the server until the test
        // calls applyUpdates().
        ds.post();
    }
    // Queues the two halves of the pickup's key for the next confirm, so it must run before
    // applyUpdates().
    void taxaDeColeta(const char *controle)
    {
        remoto->extra.insert(QLatin1String(cdf::TaxaDeColetaFilial), QStringLiteral("01"));
        remoto->extra.insert(QLatin1String(cdf::TaxaDeColetaControle), QLatin1String(controle));
    }

    std::shared_ptr<db::ProviderRegistry> registry = std::make_shared<db::ProviderRegistry>();
    std::unique_ptr<db::ProviderSession> sessao;
    // Declared last and so destroyed first, before the session it refers to.
    std::unique_ptr<FretePeloBanco> remoto;
};

} // namespace

TEST_F(FreteNoConfirma, theConfirmWritesTheQueuedHistoryAndTiesThePickupBothWays)
{
    coletaComTarifa("000000000071");
    taxaDeColeta("000000000071");
    // The texts travel as one array, and their order has to be kept: the rows are read back by
    // Sequencia below.
    remoto->extra.insert(QLatin1String(cdf::Historico),
                         QCborArray{QString::fromUtf8(invoices::HistoricoTabelaDoCliente), QString::fromUtf8(invoices::HistoricoTabelaGeral)});
    ClientDataSet ds;
    novoConhecimento(ds);
    ASSERT_EQ(ds.applyUpdates(0), 0) << remoto->recusa.toStdString();
    // The key given by the server, needed to check the history rows and the pickup against the
    // bill as it was stored.
    const QString controle = remoto->resposta.value(QLatin1String(rspf::Controle)).toString();
    ASSERT_FALSE(controle.isEmpty());

    const data::DataPacket h = conn->query(QStringLiteral("SELECT Controle, Filial, Usuario, Data, Historico FROM ConhecimentoHistoricoNova "
                                                          "ORDER BY Sequencia"));
    ASSERT_EQ(h.rows.size(), 2);
    EXPECT_EQ(h.rows[0].value(0).toString().trimmed(), controle);   // the stored key, not the placeholder
    EXPECT_EQ(h.rows[0].value(1).toString().trimmed(), "01");
    EXPECT_EQ(h.rows[0].value(2).toString().trimmed(), "ANA");
    // The full time is that of the server's context, seconds included.
    EXPECT_EQ(h.rows[0].value(3).toDateTime(), AgoraDoServidor);
    EXPECT_EQ(h.rows[0].value(4).toString(), QString::fromUtf8(invoices::HistoricoTabelaDoCliente));
    EXPECT_EQ(h.rows[1].value(4).toString(), QString::fromUtf8(invoices::HistoricoTabelaGeral));

    EXPECT_EQ(texto("SELECT ColetaFilial FROM CONHECIMENTO"), "01");
    EXPECT_EQ(texto("SELECT ColetaControle FROM CONHECIMENTO"), "000000000071");
    // The link is stored on both sides: the bill names the pickup, and the pickup names the bill
    // by its branch and final control.
    EXPECT_EQ(texto("SELECT FilialCte FROM Coleta WHERE Controle='000000000071'"), "01");
    EXPECT_EQ(texto("SELECT ControleCte FROM Coleta WHERE Controle='000000000071'"), controle);
}

// A pickup the fee may not come from refuses the confirm: no bill, no link, no history row.
TEST_F(FreteNoConfirma, aPickupThatCannotChargeItsFeeRefusesTheWholeConfirm)
{
    // Each case has one reason for refusal and is otherwise chargeable. The null fields of the
    // last mean that its pickup is never stored.
    struct Caso {
        const char *controle, *situacao, *cobrar, *remetente, *mensagem;
    } casos[] = {
        {"000000000081", "CANCELADA", "SIM", RemetenteDoFrete, invoices::MensagemColetaCancelada},
        {"000000000082", "COLETA EFETUADA", "NAO", RemetenteDoFrete, invoices::server::MensagemColetaSemTarifa},
        {"000000000083", "COLETA EFETUADA", "SIM", "11.111.111/0001-11", invoices::MensagemColetaDeOutroRemetente},
        {"000000000084", "COLETA EFETUADA", "SIM", RemetenteDoFrete, invoices::server::MensagemColetaJaVinculada},
        {"000000000085", nullptr, nullptr, nullptr, invoices::MensagemColetaNaoCadastrada},
    };
    for (const Caso &c : casos) {
        if (c.situacao)
            coletaComTarifa(c.controle, c.situacao, c.cobrar, c.remetente);
        // This pickup passes the other checks, so it is given a link to another bill, 999, to make
        // that the one reason to refuse it.
        if (QByteArray(c.controle) == "000000000084")
            conn->exec(QStringLiteral("UPDATE Coleta SET FilialCte='01', ControleCte='000000000999' WHERE Controle='000000000084'"));
        // The connection serves all the cases, so the extras and the message of the previous round
        // are cleared first.
        remoto->extra = {};
        remoto->recusa.clear();
        taxaDeColeta(c.controle);
        // The queued text is one the server accepts. Finding no history row afterwards is
        // therefore due to the refused pickup.
        remoto->extra.insert(QLatin1String(cdf::Historico), QCborArray{QString::fromUtf8(invoices::HistoricoFreteInformado)});
        ClientDataSet ds;
        novoConhecimento(ds);
        EXPECT_GT(ds.applyUpdates(0), 0) << c.controle;
        EXPECT_EQ(remoto->recusa, QString::fromUtf8(c.mensagem)) << c.controle;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM CONHECIMENTO"), 0) << c.controle;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM ConhecimentoHistoricoNova"), 0) << c.controle;
    }
    // Pickup 84 keeps the link it had to bill 999 and is left out of the count. None of the others
    // may have been tied to a refused bill.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Coleta WHERE FilialCte IS NOT NULL AND ControleCte <> '000000000999'"), 0);
}

TEST_F(FreteNoConfirma, aStoredBillTakesOnlyTheFreightTextsAndOnlyWhenItExists)
{
    ClientDataSet ds;
    novoConhecimento(ds);
    // Confirmed without extras, so the bill has no history yet and the single-row reads below see
    // just what is written next.
    ASSERT_EQ(ds.applyUpdates(0), 0);
    const QString controle = remoto->resposta.value(QLatin1String(rspf::Controle)).toString();
    // User and branch both differ from those of the bill, which was confirmed by ANA for branch
    // 01.
    const invoices::server::AutorDoFrete autor{QStringLiteral("BETO"), QStringLiteral("02"), AgoraDoServidor};

    invoices::server::gravaHistoricoDoFrete(*conn, QStringLiteral("01"), controle, QString::fromUtf8(invoices::HistoricoFreteCotacao), autor);
    EXPECT_EQ(texto("SELECT Usuario FROM ConhecimentoHistoricoNova"), "BETO");
    // The row's branch is that of the author, 02, and not the branch where the bill was entered.
    EXPECT_EQ(texto("SELECT Filial FROM ConhecimentoHistoricoNova"), "02");
    EXPECT_EQ(texto("SELECT Historico FROM ConhecimentoHistoricoNova"), QString::fromUtf8("Frete Cotação"));

    // The first pair has an existing bill but a text that isn't one of the freight texts; the
    // second has an accepted text but no such bill. Each therefore fails on one check alone.
    const std::pair<QString, QString> recusados[] = {{controle, QStringLiteral("Conhecimento Cancelado")},
                                                     {QStringLiteral("000000009999"), QString::fromUtf8(invoices::HistoricoFreteInformado)}};
    for (const auto &[c, t] : recusados)
        EXPECT_THROW(invoices::server::gravaHistoricoDoFrete(*conn, QStringLiteral("01"), c, t, autor), data::RemoteError) << t.toStdString();
    // Still just the row written above, so neither refused call left anything behind.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ConhecimentoHistoricoNova"), 1);
}
