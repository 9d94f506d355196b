// Invoices entered by hand through DataSetProvider_CR, on SQLite or the test command's
// PostgreSQL: the server's number, states, dates, fine and interest; the shapes it refuses; the
// numbers of two workstations; changes and deletion only before a receipt or a print.
#include "appserver/db/Database.h"
#include "billing/Consultas.h"
#include "billing/Razao.h"
#include "billing/server/LancamentoManual.h"
#include "billing/server/RazaoNoBanco.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>
#include <functional>

using namespace cv;
using data::ClientDataSet;
using data::Param;
using data::Params;
namespace sql = billing::consultas;

namespace {

// The server's clock is set to this moment, so dates written by the server can be compared exactly
// and not against the real time.
const QDateTime Agora(QDate(2026, 12, 19), QTime(10, 30));
constexpr auto Metalurgica = "61.234.567/0001-17";

// What the screen sends for a new invoice; each test changes what it needs.
struct Entrada {
    // The defaults together make an invoice that the server accepts. A test that changes one field
    // therefore knows that a refusal comes from that field.
    QString serie = QStringLiteral("M01");
    double valor = 1234.56, multa = 2.0, juros = 0;
    // Values 0 and 2 exist to be refused; a hand-entered invoice has exactly one instalment.
    int duplicatas = 1;
    QString ordem = QStringLiteral("001/001");
    double valorDaDuplicata = -1;   // -1: the invoice's value
    double debito = -1;             // -1: the invoice's value
    // When empty, envia adds no ledger entry at all, which differs from sending an entry with a
    // wrong code.
    QString codigo = QStringLiteral("001");
    QString portador = QStringLiteral("051");
    // Names a user other than the session's, so the stored line shows whether the server wrote its
    // own.
    QString historico = billing::server::linhaDaFaturaManual(QStringLiteral("OUTRO"));
    // Value-initialised, so the name is null and envia sets no extra column unless a test fills
    // the pair.
    std::pair<const char *, QVariant> daPreFatura{};   // a column only the pre-invoice's invoicing writes
};

class LancamentoManual : public ::testing::Test {
protected:
    // SetUp calls this after construction is complete, so an override in a derived fixture decides
    // who is logged in.
    virtual appserver::UserIdentity usuario() const { return {QStringLiteral("MASTER"), QStringLiteral("9"), QStringLiteral("01")}; }
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        // The user has to be in the options before the next line, which builds the server from
        // them.
        banco.opcoes.user = usuario();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        f->setClock(Agora);
    }
    void TearDown() override
    {
        // The handle came from the server, so it is let go before the server is destroyed.
        db = {};
        f.reset();
    }
    QVariant scalar(const QString &s, const Params &ps = {}) { return db->scalar(s, ps); }
    QString texto(const QString &s, const Params &ps = {}) { return scalar(s, ps).toString().trimmed(); }
    // rows of hand-entered series (the demo has generated invoices of its own)
    int conta(const char *tabela)
    {
        // The table name goes into the text because a bound parameter cannot stand for an
        // identifier. Callers pass fixed names only.
        return scalar(QStringLiteral("Select count(*) from %1 where SerieDaFatura not like 'F%'").arg(QLatin1String(tabela))).toInt();
    }

    // Prepares a dataset as a screen would and opens it. The default statement serves for entering
    // a new invoice; tests that change or delete pass a select by key with its parameters.
    void abre(ClientDataSet &ds, remote::ConnectionBroker &b, const QString &sqlText = QLatin1String(sql::FaturaVazia), const Params &ps = {})
    {
        // Keeps the text of each refused row and cancels the change. The handler captures the
        // fixture, so the dataset must not outlive the test body.
        ds.onReconcileError = [this](data::ReconcileEvent &e) {
            recusas.append(e.error.message);
            return data::ReconcileAction::Cancel;
        };
        ds.setRemoteServer(&b);
        ds.setProviderName(QLatin1String(sql::ProviderCR));
        ds.setCommandText(sqlText);
        for (const Param &p : ps)
            ds.setParam(p.name, p.value);
        ds.open();
    }
    // Sends one invoice as the register screen builds it; the number of refused rows (a refusal
    // raised for the whole delta counts as one).
    int envia(ClientDataSet &ds, const Entrada &e, const QString &provisorio = QStringLiteral("77665544"))
    {
        // The invoice, its instalment, that instalment's ledger entry and the history line are
        // built as nested datasets and travel in one applyUpdates, so the server judges them as a
        // whole.
        ds.append();
        ds.fieldByName("Empresa")->setValue(QStringLiteral("01"));
        ds.fieldByName("Fatura")->setValue(provisorio);
        ds.fieldByName("SerieDaFatura")->setValue(e.serie);
        ds.fieldByName("Cnpj")->setValue(QLatin1String(Metalurgica));
        ds.fieldByName("ValorDaFatura")->setValue(e.valor);
        ds.fieldByName("MultaPorAtraso")->setValue(e.multa);
        ds.fieldByName("TaxaDeJurosAoDia")->setValue(e.juros);
        // what only the server decides, sent wrong on purpose
        ds.fieldByName("SituacaoDaFatura")->setValue(QStringLiteral("BAIXADA"));
        // The test of a plain invoice expects these two back as ATIVA and the date of Agora.
        ds.fieldByName("Emissao")->setValue(QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
        if (e.daPreFatura.first)
            ds.fieldByName(e.daPreFatura.first)->setValue(e.daPreFatura.second);
        ds.post();
        // Repeats the invoice's key in a child row. The provisional number goes in here as well,
        // so the server has to renumber the children along with the invoice.
        const auto daFatura = [&](ClientDataSet *d) {
            d->fieldByName("Empresa")->setValue(QStringLiteral("01"));
            d->fieldByName("Fatura")->setValue(provisorio);
            d->fieldByName("SerieDaFatura")->setValue(e.serie);
        };
        ClientDataSet *dup = ds.fieldByName("SQLDataSet_CRDuplicata")->nestedDataSet();
        for (int i = 0; i < e.duplicatas; ++i) {
            dup->append();
            daFatura(dup);
            // The first instalment takes the order under test; a second one, sent only to be
            // refused, is always 002/002.
            dup->fieldByName("Ordem")->setValue(i == 0 ? e.ordem : QStringLiteral("002/002"));
            dup->fieldByName("Vencimento")->setValue(Agora.addDays(30));
            // A negative amount means "same as the invoice", so this field cannot be used to send
            // a negative instalment.
            dup->fieldByName("ValorDaDuplicata")->setValue(e.valorDaDuplicata < 0 ? e.valor : e.valorDaDuplicata);
            // The balance and the fine are wrong on purpose as well. With the default invoice the
            // server must store 1234.56 and 24.69 in place of 1.00 and 99.00.
            dup->fieldByName("Saldo")->setValue(1.0);
            dup->fieldByName("ValorDaMulta")->setValue(99.0);
            dup->fieldByName("Portador")->setValue(e.portador);
            dup->fieldByName("SituacaoDaDuplicata")->setValue(QStringLiteral("ABERTA"));
            dup->post();
            if (!e.codigo.isEmpty()) {
                // The ledger entry hangs from the instalment, not from the invoice, so it is
                // reached through dup and copies its order.
                ClientDataSet *cc = dup->fieldByName("SQLDataSet_CRDuplicataCC")->nestedDataSet();
                cc->append();
                daFatura(cc);
                cc->fieldByName("Ordem")->setValue(dup->fieldByName("Ordem")->asString());
                cc->fieldByName("OrdemDeLancamento")->setValue(QStringLiteral("001"));
                cc->fieldByName("CodigoDeLancamento")->setValue(e.codigo);
                cc->fieldByName("DataDoLancamento")->setValue(Agora);
                cc->fieldByName("Debito")->setValue(e.debito < 0 ? e.valor : e.debito);
                cc->post();
            }
        }
        // The history line is sent in every case, even when its text is empty.
        ClientDataSet *hist = ds.fieldByName("SQLDataSet_CRHistorico")->nestedDataSet();
        hist->append();
        daFatura(hist);
        hist->fieldByName("Linha")->setValue(QStringLiteral("001"));
        hist->fieldByName("Observacao")->setValue(e.historico);
        hist->post();
        // A refused row reports through the handler set in abre, while a refusal of the whole
        // delta arrives as an exception. Both leave their text in recusas, so a test looks in one
        // place whichever way the server said no.
        try {
            return ds.applyUpdates(0);
        } catch (const data::RemoteError &err) {
            recusas.append(err.message());
            return 1;
        }
    }
    // The names E, F and S match the condition the tests append to their selects; a statement used
    // with this key must name all three.
    Params chave(const QString &fatura, const QString &serie)
    {
        return {Param{QStringLiteral("E"), QStringLiteral("01")}, Param{QStringLiteral("F"), fatura}, Param{QStringLiteral("S"), serie}};
    }
    remote::ConnectionBroker &financeiro() { return f->broker(remote::identity::Faturamento); }

    test::BancoDoTeste banco{"cvlman_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Grows with every refusal until it is cleared. Tests that loop over cases empty it first, or
    // an old message could satisfy a later check.
    QStringList recusas;
};

TEST_F(LancamentoManual, aManualInvoiceIsNumberedStatedAndWorkedOutByTheServer)
{
    ClientDataSet ds;
    abre(ds, financeiro());
    ASSERT_EQ(envia(ds, Entrada{}), 0) << recusas.join(u'\n').toStdString();
    // Series M01 has no invoice yet, so its first number is 00000001.
    const Params k = chave(QStringLiteral("00000001"), QStringLiteral("M01"));
    const QString onde = QStringLiteral(" where Empresa=:E and Fatura=:F and SerieDaFatura=:S");
    // the server's number, not the workstation's provisional one, and the screen sees it
    EXPECT_EQ(conta("CONTARECEBER"), 1);
    // Exactly one hand-entered invoice exists and it is found under the new number, so nothing
    // remains under the provisional 77665544.
    EXPECT_EQ(texto(QStringLiteral("Select count(*) from CONTARECEBER") + onde, k), QStringLiteral("1"));
    ds.first();
    EXPECT_EQ(ds.fieldByName("Fatura")->asString().trimmed(), QStringLiteral("00000001"));
    EXPECT_EQ(texto(QStringLiteral("Select SituacaoDaFatura from CONTARECEBER") + onde, k), QStringLiteral("ATIVA"));
    EXPECT_EQ(texto(QStringLiteral("Select SituacaoImpressao from CONTARECEBER") + onde, k), QStringLiteral("AGUARDANDO IMPRESSAO"));
    EXPECT_EQ(scalar(QStringLiteral("Select Emissao from CONTARECEBER") + onde, k).toDateTime().date(), Agora.date());
    EXPECT_EQ(texto(QStringLiteral("Select Ordem from CONTARECEBERDUPLICATA") + onde, k), QStringLiteral("001/001"));
    // 2% of 1234.56 is 24.6912, stored as 24.69.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("Select ValorDaMulta from CONTARECEBERDUPLICATA") + onde, k).toDouble(), 24.69);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("Select Saldo from CONTARECEBERDUPLICATA") + onde, k).toDouble(), 1234.56);
    EXPECT_EQ(texto(QStringLiteral("Select SituacaoDaDuplicata from CONTARECEBERDUPLICATA") + onde, k), QStringLiteral("ABERTA"));
    EXPECT_EQ(texto(QStringLiteral("Select CodigoDeLancamento || '/' || OrdemDeLancamento from CONTARECEBERDUPLICATACC") + onde, k),
              QStringLiteral("001/001"));
    // The ledger must add up to the instalment's balance: a debit of 1234.56 with no credit yet.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("Select Sum(Debito - Credito) from CONTARECEBERDUPLICATACC") + onde, k).toDouble(), 1234.56);
    // The whole timestamp is compared, not just the day, which shows that it was taken from the
    // server's clock.
    EXPECT_EQ(scalar(QStringLiteral("Select DataDoProcessamento from CONTARECEBERDUPLICATACC") + onde, k).toDateTime(), Agora);
    // the opening line names the session's user, whatever the workstation wrote
    EXPECT_EQ(texto(QStringLiteral("Select Observacao from ContaReceberHistorico") + onde, k),
              QStringLiteral("DUPLICATA EMITIDA MANUALMENTE PELO USUARIO MASTER (NAO POSSUI CONHECIMENTO RELACIONADO)"));
    EXPECT_EQ(texto(QStringLiteral("Select Sistema from ContaReceberHistorico") + onde, k), QStringLiteral("SIM"));
}

TEST_F(LancamentoManual, fineAndDailyInterestRoundToTheCentHalfToEven)
{
    struct Caso { const char *serie; double valor, multa, juros, valorDaMulta, jurosAoDia; };
    // The rates are percentages: 0.033% of 1000.00 is 0.33 a day. Of the two ties, 0.025 tells
    // this rule from rounding half up, which would give 0.03, and 0.075 tells it from cutting off,
    // which would give 0.07.
    const Caso casos[] = {
        {"P01", 1000.00, 0, 0.033, 0, 0.33},
        {"M01", 1.00, 2.5, 0, 0.02, 0},     // 0.025: the even cent below
        {"M01", 3.00, 2.5, 0, 0.08, 0},     // 0.075: the even cent above
        {"P01", 10.00, 0, 0.125, 0, 0.01},  // 0.0125 rounds down
    };
    int n = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor);
        ClientDataSet ds;
        abre(ds, financeiro());
        Entrada e;
        e.serie = QLatin1String(c.serie);
        e.valor = c.valor;
        e.multa = c.multa;
        e.juros = c.juros;
        // An empty history text is no reason for refusal; the invoice must still be accepted.
        e.historico = QString();
        ASSERT_EQ(envia(ds, e), 0) << recusas.join(u'\n').toStdString();
        ds.first();
        // The number is read back from the dataset because it depends on how many earlier cases
        // used the same series.
        const Params k = chave(ds.fieldByName("Fatura")->asString(), e.serie);
        const QString onde = QStringLiteral(" from CONTARECEBERDUPLICATA where Empresa=:E and Fatura=:F and SerieDaFatura=:S");
        EXPECT_DOUBLE_EQ(scalar(QStringLiteral("Select ValorDaMulta") + onde, k).toDouble(), c.valorDaMulta);
        EXPECT_DOUBLE_EQ(scalar(QStringLiteral("Select ValorJurosAoDia") + onde, k).toDouble(), c.jurosAoDia);
        ++n;
    }
    // each series has its own counter
    EXPECT_EQ(texto(QStringLiteral("Select Max(Fatura) from CONTARECEBER where SerieDaFatura='M01'")), QStringLiteral("00000002"));
    // Two of the four cases go to each series. A counter shared by both would have reached
    // 00000004.
    EXPECT_EQ(texto(QStringLiteral("Select Max(Fatura) from CONTARECEBER where SerieDaFatura='P01'")), QStringLiteral("00000002"));
    EXPECT_EQ(n, 4);
}

TEST_F(LancamentoManual, whatIsNotAHandEnteredInvoiceIsRefusedAndWritesNothing)
{
    // a half invoice is refused naming the part it lacks
    struct Caso { const char *nome; std::function<void(Entrada &)> muda; const char *nomeia = nullptr; };
    // Each case spoils one thing in an otherwise good invoice. Where a third value is given, the
    // message must contain that text; elsewhere any message will do. The texts have accents, so
    // they are read as UTF-8 below.
    const Caso casos[] = {
        {"series F", [](Entrada &e) { e.serie = QStringLiteral("F01"); }},
        {"another branch's series", [](Entrada &e) { e.serie = QStringLiteral("M02"); }},
        {"no instalment", [](Entrada &e) { e.duplicatas = 0; }, "tem uma única duplicata"},
        {"two instalments", [](Entrada &e) { e.duplicatas = 2; }},
        {"instalment value differs", [](Entrada &e) { e.valorDaDuplicata = 1000.00; }},
        {"instalment not 001/001", [](Entrada &e) { e.ordem = QStringLiteral("001/002"); }},
        {"opening debit differs", [](Entrada &e) { e.debito = 10.00; }},
        {"a receipt entry instead of the opening", [](Entrada &e) { e.codigo = QStringLiteral("005"); }},
        {"no entry", [](Entrada &e) { e.codigo = QString(); }, "lançamento de abertura (001)"},
        {"bearer not registered", [](Entrada &e) { e.portador = QStringLiteral("999"); }},
        {"no bearer", [](Entrada &e) { e.portador = QString(); }},
        {"value 0", [](Entrada &e) { e.valor = 0; }},
        {"a pre-invoice number", [](Entrada &e) { e.daPreFatura = {"NumeroDaPreFatura", QStringLiteral("PF123")}; }, "NumeroDaPreFatura"},
        {"a closing period", [](Entrada &e) { e.daPreFatura = {"DataInicioFechamento", QDateTime(QDate(2026, 1, 1), QTime(0, 0))}; },
         "DataInicioFechamento"},
        {"a carrier code", [](Entrada &e) { e.daPreFatura = {"CodigoDaTransportadora", QStringLiteral("77")}; }, "CodigoDaTransportadora"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Without this, the message of an earlier case could pass for the one expected now.
        recusas.clear();
        Entrada e;
        c.muda(e);
        ClientDataSet ds;
        abre(ds, financeiro());
        EXPECT_GT(envia(ds, e), 0);
        EXPECT_FALSE(recusas.isEmpty());
        if (c.nomeia)
            EXPECT_TRUE(recusas.join(u'\n').contains(QString::fromUtf8(c.nomeia))) << recusas.join(u'\n').toStdString();
        // The four tables are all checked because a refusal found in a child row must also undo
        // the invoice row. No case stores anything, so the expected count stays 0 throughout the
        // loop.
        for (const char *t : {"CONTARECEBER", "CONTARECEBERDUPLICATA", "CONTARECEBERDUPLICATACC", "ContaReceberHistorico"})
            EXPECT_EQ(conta(t), 0) << t;
    }
}

TEST_F(LancamentoManual, twoWorkstationsSendingTheSameProvisionalNumberGetTwoNumbers)
{
    // a number stored outside the counter is passed over
    db->exec(QStringLiteral("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, SituacaoDaFatura) values ('01', '00000001', 'M01', 'ATIVA')"));
    // Both datasets are open before either sends, as on two screens, and both then use the same
    // provisional number.
    ClientDataSet a, b;
    abre(a, f->broker(remote::identity::Faturamento));
    abre(b, f->broker(remote::identity::Faturamento));
    ASSERT_EQ(envia(a, Entrada{}, QStringLiteral("12345678")), 0) << recusas.join(u'\n').toStdString();
    ASSERT_EQ(envia(b, Entrada{}, QStringLiteral("12345678")), 0) << recusas.join(u'\n').toStdString();
    a.first();
    b.first();
    // The counter's first number, 00000001, is taken by the row inserted above, so the first
    // sender gets 00000002 and the second 00000003.
    EXPECT_EQ(a.fieldByName("Fatura")->asString().trimmed(), QStringLiteral("00000002"));
    EXPECT_EQ(b.fieldByName("Fatura")->asString().trimmed(), QStringLiteral("00000003"));
    // The instalment must follow its invoice to the new number; left under 12345678, it would
    // belong to no invoice.
    EXPECT_EQ(texto(QStringLiteral("Select count(*) from CONTARECEBERDUPLICATA where Fatura='00000003' and SerieDaFatura='M01'")), QStringLiteral("1"));
    EXPECT_EQ(texto(QStringLiteral("Select count(*) from CONTARECEBER where Fatura='12345678'")), QStringLiteral("0"));
}

TEST_F(LancamentoManual, aHandEnteredInvoiceChangesAndGoesOnlyBeforeAReceiptOrAPrint)
{
    struct Caso { const char *nome; const char *depois; bool aceita; };
    // The second value picks what happens between the entry and the change. Change and deletion
    // share one expected answer, since the same condition governs both.
    const Caso casos[] = {
        {"fresh", "", true},
        {"received", "receipt", false},
        {"printed", "print", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        recusas.clear();
        ClientDataSet nova;
        abre(nova, financeiro());
        ASSERT_EQ(envia(nova, Entrada{}), 0) << recusas.join(u'\n').toStdString();
        nova.first();
        // Read back and not assumed, because the earlier cases have already used numbers of this
        // series.
        const QString numero = nova.fieldByName("Fatura")->asString().trimmed();
        const billing::ChaveDaFatura k{QStringLiteral("01"), numero, QStringLiteral("M01")};
        if (QLatin1String(c.depois) == QLatin1String("receipt")) {
            // The receipt goes through the ledger classes, so that the entry and the balance are
            // written as in real use. It is committed before the dataset below reads the invoice.
            db::Transaction tx(*db);
            billing::server::RazaoNoBanco repositorio(*db, Agora);
            billing::Razao razao(repositorio, QStringLiteral("MASTER"));
            billing::Fatura fat = razao.abre(k);
            // Only 100.00 of the 1234.56 is received: a part payment is already enough to close
            // the invoice to changes.
            razao.lanca(fat, QStringLiteral("001/001"), QLatin1String(billing::lancamento::Recebimento), Agora, 0, 100.00);
            tx.commit();
        } else if (QLatin1String(c.depois) == QLatin1String("print")) {
            // Setting the state directly is enough here, as the refusal depends on the stored
            // print state.
            db->exec(QStringLiteral("Update CONTARECEBER set SituacaoImpressao='FATURA IMPRESSA' where Fatura=:F and SerieDaFatura='M01'"),
                     {Param{QStringLiteral("F"), numero}});
        }
        ClientDataSet ds;
        abre(ds, financeiro(), QStringLiteral("Select * From CONTARECEBER where Empresa=:P0 and Fatura=:P1 and SerieDaFatura=:P2"),
             {Param{QStringLiteral("P0"), QStringLiteral("01")}, Param{QStringLiteral("P1"), numero}, Param{QStringLiteral("P2"), QStringLiteral("M01")}});
        ASSERT_FALSE(ds.isEmpty());
        // Only the due date changes, from 30 to 45 days after Agora. No amount is touched, so a
        // refusal can only come from the receipt or the print.
        ClientDataSet *dup = ds.fieldByName("SQLDataSet_CRDuplicata")->nestedDataSet();
        dup->first();
        dup->edit();
        dup->fieldByName("Vencimento")->setValue(Agora.addDays(45));
        dup->post();
        int erros = 0;
        try {
            erros = ds.applyUpdates(0);
        } catch (const data::RemoteError &e) {
            recusas << e.message();
            erros = 1;
        }
        EXPECT_EQ(erros == 0, c.aceita) << recusas.join(u'\n').toStdString();
        // Compares two truths: the new date is stored exactly when the change was accepted. This
        // covers both an accepted change that was lost and a refused one that was written anyway.
        EXPECT_EQ(scalar(QStringLiteral("Select Vencimento from CONTARECEBERDUPLICATA where Fatura=:F and SerieDaFatura='M01'"),
                         {Param{QStringLiteral("F"), numero}}).toDateTime().date() == Agora.date().addDays(45),
                  c.aceita);
        // deletion: the whole invoice with its rows, or nothing
        recusas.clear();
        // A new dataset reads the invoice again, so the deletion carries nothing of a change that
        // was refused above.
        ClientDataSet del;
        abre(del, financeiro(), QStringLiteral("Select * From CONTARECEBER where Empresa=:P0 and Fatura=:P1 and SerieDaFatura=:P2"),
             {Param{QStringLiteral("P0"), QStringLiteral("01")}, Param{QStringLiteral("P1"), numero}, Param{QStringLiteral("P2"), QStringLiteral("M01")}});
        // Only the invoice row is deleted here; the server has to take the instalment, the entries
        // and the history with it.
        del.remove();
        try {
            erros = del.applyUpdates(0);
        } catch (const data::RemoteError &e) {
            recusas << e.message();
            erros = 1;
        }
        EXPECT_EQ(erros == 0, c.aceita) << recusas.join(u'\n').toStdString();
        const Params pk{Param{QStringLiteral("F"), numero}};
        const int restam = scalar(QStringLiteral("Select count(*) from CONTARECEBER where Fatura=:F and SerieDaFatura='M01'"), pk).toInt()
                           + scalar(QStringLiteral("Select count(*) from CONTARECEBERDUPLICATA where Fatura=:F and SerieDaFatura='M01'"), pk).toInt()
                           + scalar(QStringLiteral("Select count(*) from CONTARECEBERDUPLICATACC where Fatura=:F and SerieDaFatura='M01'"), pk).toInt()
                           + scalar(QStringLiteral("Select count(*) from ContaReceberHistorico where Fatura=:F and SerieDaFatura='M01'"), pk).toInt();
        // An untouched invoice has one row in each of the four tables, which makes 4. The receipt
        // added a second ledger entry, so that case keeps 5.
        EXPECT_EQ(restam, c.aceita ? 0 : (QLatin1String(c.depois) == QLatin1String("receipt") ? 5 : 4));
    }
}

TEST_F(LancamentoManual, aChangedValueMustCarryTheInstalmentTheOpeningDebitAndTheFine)
{
    ClientDataSet nova;
    abre(nova, financeiro());
    ASSERT_EQ(envia(nova, Entrada{}), 0) << recusas.join(u'\n').toStdString();
    nova.first();
    const QString numero = nova.fieldByName("Fatura")->asString().trimmed();
    const Params k{Param{QStringLiteral("P0"), QStringLiteral("01")}, Param{QStringLiteral("P1"), numero}, Param{QStringLiteral("P2"), QStringLiteral("M01")}};
    const QString sqlText = QStringLiteral("Select * From CONTARECEBER where Empresa=:P0 and Fatura=:P1 and SerieDaFatura=:P2");
    // Changes the value to 2000.00 and returns the number of refusals. With completa false only
    // the invoice row is changed; with true the instalment and the opening debit go along.
    const auto altera = [&](bool completa) {
        recusas.clear();
        // Each call starts from what is stored, so the refused first attempt leaves no pending
        // change for the second.
        ClientDataSet ds;
        abre(ds, financeiro(), sqlText, k);
        ds.edit();
        ds.fieldByName("ValorDaFatura")->setValue(2000.00);
        ds.post();
        if (completa) {
            ClientDataSet *dup = ds.fieldByName("SQLDataSet_CRDuplicata")->nestedDataSet();
            dup->first();
            dup->edit();
            dup->fieldByName("ValorDaDuplicata")->setValue(2000.00);
            dup->fieldByName("Saldo")->setValue(2000.00);
            // The fine follows the new value: 2% of 2000.00 is 40.00.
            dup->fieldByName("ValorDaMulta")->setValue(40.00);
            dup->post();
            ClientDataSet *cc = dup->fieldByName("SQLDataSet_CRDuplicataCC")->nestedDataSet();
            cc->first();
            cc->edit();
            cc->fieldByName("Debito")->setValue(2000.00);
            cc->post();
        }
        try {
            return ds.applyUpdates(0);
        } catch (const data::RemoteError &e) {
            recusas << e.message();
            return 1;
        }
    };
    // the invoice's value alone would leave the balance and the entries saying another amount
    EXPECT_GT(altera(false), 0);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("Select ValorDaFatura from CONTARECEBER where Fatura=:F and SerieDaFatura='M01'"),
                            {Param{QStringLiteral("F"), numero}}).toDouble(), 1234.56);
    EXPECT_EQ(altera(true), 0) << recusas.join(u'\n').toStdString();
    // The opening debit is replaced, not joined by a second one; a further entry of 2000.00 would
    // bring the sum to 3234.56.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("Select Sum(Debito - Credito) from CONTARECEBERDUPLICATACC where Fatura=:F and SerieDaFatura='M01'"),
                            {Param{QStringLiteral("F"), numero}}).toDouble(), 2000.00);
}


// A user whose profile has only the maintenance screen writes history lines there, but an
// invoice entered by hand needs the register's own right.
class LancamentoSemOCadastro : public LancamentoManual {
protected:
    // SetUp reads this before building the server, so every call in these tests is made by a user
    // who has only the rights that perfil grants.
    appserver::UserIdentity usuario() const override { return {QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")}; }
    // Adds one screen to profile 0001 of branch 01. The form name fills both the menu description
    // and the form column through a single parameter, and each call needs an id of its own.
    void perfil(const char *id, const char *form)
    {
        db->exec(QStringLiteral("Insert into PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, Form) "
                                "values ('01', '0001', :I, '0000', :F, 'Operacional', :F)"),
                 {Param{QStringLiteral("I"), QLatin1String(id)}, Param{QStringLiteral("F"), QLatin1String(form)}});
    }
};

TEST_F(LancamentoSemOCadastro, theMaintenanceScreensRightEntersNoInvoiceAndTheRegistersDoes)
{
    // The first half has the maintenance screen alone. The refusal must name the register, so the
    // user learns which right is lacking.
    perfil("9416", "Form_ManutencoaDeFatura");
    {
        ClientDataSet ds;
        abre(ds, financeiro());
        EXPECT_NE(envia(ds, Entrada{}), 0);
        EXPECT_EQ(conta("CONTARECEBER"), 0);
        EXPECT_TRUE(recusas.join(u'\n').contains(QStringLiteral("Cadastro de Contas a Receber"))) << recusas.join(u'\n').toStdString();
    }
    recusas.clear();
    // The right is added while the server is running. The next sending is accepted without a
    // restart, so the server cannot rely on rights read once at the start.
    perfil("9415", "Form_CadastroDeContasAReceber");
    ClientDataSet ds;
    abre(ds, financeiro());
    EXPECT_EQ(envia(ds, Entrada{}), 0) << recusas.join(u'\n').toStdString();
    EXPECT_EQ(conta("CONTARECEBER"), 1);
}

} // namespace
