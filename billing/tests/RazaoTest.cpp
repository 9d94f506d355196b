// The receivables ledger over a repository in memory: postings from the billing figures, the
// agreement of the stored balance with both ways the screens and reports add entries up, through
// random sequences of postings and reversals, statuses, rounding, numbering, history, the
// billing queue, the bank marks and the instalment split.
#include "billing/Razao.h"

#include <QMap>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace cv::billing;

namespace {

// What the database would hold: every write lands here, apart from the ledger's own copy.
class RazaoEmMemoria : public RepositorioDoRazao {
public:
    // A clock that stands still until a test moves it, so processing stamps can be compared for
    // equality.
    QDateTime relogio{QDate(2026, 12, 19), QTime(10, 30)};
    QMap<QString, Fatura> faturas;
    QMap<QString, QStringList> historicos;       // by invoice: "linha|texto|usuario"
    QSet<QString> fila;                          // "filial/controle"
    QMap<QString, QString> vinculos;             // "fatura|filial/controle" -> state
    QMap<QString, QString> ocorrencias;          // "banco|descricao" -> code

    // Gives "01|00000042|F01" for the key used by most tests. The link map appends
    // "|branch/control" to it, so one string names both the invoice and the bill.
    static QString k(const ChaveDaFatura &c) { return c.empresa + u'|' + c.fatura + u'|' + c.serie; }
    // Returns a reference into the stored invoice, so writes through it change the store and not a
    // copy a test holds. A missing instalment throws a plain std::logic_error, which a check
    // expecting ErroDoRazao would not accept as a refusal by the ledger.
    Duplicata &guardada(const ChaveDaFatura &c, const QString &ordem)
    {
        for (Duplicata &d : faturas[k(c)].duplicatas)
            if (d.ordem == ordem)
                return d;
        throw std::logic_error("no such instalment");
    }

    QDateTime agora() override { return relogio; }
    bool leFatura(const ChaveDaFatura &c, Fatura &f) override
    {
        // Asked first because operator[] on the map would create an empty invoice for an unknown
        // key and make it look found.
        if (!faturas.contains(k(c)))
            return false;
        // Hands out a copy. What the ledger changes in it reaches the store through the write
        // methods below, so a forgotten write shows up as a difference between the two.
        f = faturas[k(c)];
        return true;
    }
    // Refuses a repeated entry number within an instalment, as a unique key would. Entries are
    // appended, so their position in the list follows the order of posting: index 0 is the opening
    // debit.
    void insereLancamento(const ChaveDaFatura &c, const QString &ordem, const Lancamento &l) override
    {
        for (const Lancamento &x : guardada(c, ordem).lancamentos)
            if (x.ordemDeLancamento == l.ordemDeLancamento)
                throw std::logic_error("duplicate entry number");
        guardada(c, ordem).lancamentos.append(l);
    }
    // Sets the mark alone; amounts and the settled state come by separate writes. A number that
    // matches no entry changes nothing.
    void marcaEstornado(const ChaveDaFatura &c, const QString &ordem, const QString &o) override
    {
        for (Lancamento &l : guardada(c, ordem).lancamentos)
            if (l.ordemDeLancamento == o)
                l.estornado = true;
    }
    // Copies the seven fields listed and nothing more. Entries are left out because they arrive
    // through insereLancamento, and so are the bank and the remittance file, which the instruction
    // test sets on its own copy.
    void gravaDuplicata(const ChaveDaFatura &c, const Duplicata &d) override
    {
        Duplicata &g = guardada(c, d.ordem);
        g.valorDaDuplicata = d.valorDaDuplicata;
        g.saldo = d.saldo;
        g.desconto = d.desconto;
        g.situacao = d.situacao;
        g.liquidacao = d.liquidacao;
        g.identificacaoDaOcorrencia = d.identificacaoDaOcorrencia;
        g.geraRemessa = d.geraRemessa;
    }
    // Takes the totals and the state, not the instalments inside `f`; those are stored one by one
    // by gravaDuplicata.
    void gravaFatura(const Fatura &f) override
    {
        Fatura &g = faturas[k(f.chave)];
        g.desconto = f.desconto;
        g.refaturado = f.refaturado;
        g.situacao = f.situacao;
    }
    // The line number is the part before the first bar: "099|typed|" gives "099". With no history
    // yet it returns an empty string, the case in which numbering starts at 001.
    QString ultimaLinha(const ChaveDaFatura &c) override
    {
        const QStringList &h = historicos[k(c)];
        return h.isEmpty() ? QString() : h.last().section(u'|', 0, 0);
    }
    void insereHistorico(const ChaveDaFatura &c, const QString &linha, const QString &texto, const QString &usuario) override
    {
        historicos[k(c)] << linha + u'|' + texto + u'|' + usuario;
    }
    bool naFila(const QString &f, const QString &c) override { return fila.contains(f + u'/' + c); }
    // Looks through the links of all invoices for this bill. The bar in front of the branch keeps
    // a code from matching the tail of a longer one, and a link in another state, such as
    // REFATURADO, does not count.
    bool faturadoPorOutra(const QString &f, const QString &c) override
    {
        for (auto it = vinculos.cbegin(); it != vinculos.cend(); ++it)
            if (it.key().endsWith(u'|' + f + u'/' + c) && it.value() == QLatin1String("FATURADO"))
                return true;
        return false;
    }
    void tiraDaFila(const QString &f, const QString &c) override { fila.remove(f + u'/' + c); }
    void poeNaFila(const QString &f, const QString &c) override { fila.insert(f + u'/' + c); }
    // Assigning by key keeps one state per pair of invoice and bill: a new state replaces the old
    // one, while links of the same bill to other invoices stay as they are.
    void gravaVinculo(const ChaveDaFatura &ch, const QString &f, const QString &c, const QString &s) override
    {
        vinculos[k(ch) + u'|' + f + u'/' + c] = s;
    }
    // An unknown pair of bank and description gives an empty string, not an error; refusing it is
    // left to the caller.
    QString codigoDaOcorrencia(const QString &banco, const QString &descricao) override
    {
        return ocorrencias.value(banco + u'|' + descricao);
    }
};

const ChaveDaFatura chave{QStringLiteral("01"), QStringLiteral("00000042"), QStringLiteral("F01")};
// Midnight of a day in December 2026, apart from the clock's 10:30, so a posting date cannot be
// mistaken for a processing stamp.
const QDateTime dia(int d) { return QDateTime(QDate(2026, 12, d), QTime(0, 0)); }

// An invoice of `valores.size()` instalments, each opened with its "001" debit by the ledger.
Fatura novaFatura(RazaoEmMemoria &m, Razao &r, const QList<double> &valores)
{
    // The instalments go in without a value or balance; posting the "001" debit is what fills
    // these in, as it would for a real invoice.
    Fatura f;
    f.chave = chave;
    int i = 0;
    for (double v : valores) {
        Duplicata d;
        // Two padded numbers, position and count: the first of two instalments is "001/002".
        d.ordem = QStringLiteral("%1/%2").arg(++i, 3, 10, QLatin1Char('0')).arg(valores.size(), 3, 10, QLatin1Char('0'));
        f.valorDaFatura += v;
        f.duplicatas.append(d);
    }
    // Must be stored before abre, which reads the invoice from the repository and throws when it
    // is not there.
    m.faturas[RazaoEmMemoria::k(chave)] = f;
    Fatura aberta = r.abre(chave);
    // Walks the local `f`, not `aberta`, which lanca is changing meanwhile. The first three digits
    // of the order lead back to the amount: "002/002" gives 2 - 1, index 1 of `valores`.
    for (const Duplicata &d : f.duplicatas)
        r.lanca(aberta, d.ordem, QLatin1String(lancamento::Abertura), dia(1), valores[d.ordem.left(3).toInt() - 1], 0);
    return aberta;
}

// The stored instalment agrees with both ways of adding its entries up, and its state follows.
void confere(RazaoEmMemoria &m, const QString &ordem)
{
    // Reads the stored instalment, not the caller's copy. The screens' sum has the opposite sign:
    // 1000.00 billed and 400.00 received is 600.00 stored and -600.00 there. A balance of zero or
    // below must read LIQUIDADA with a settlement date, one above zero ABERTA without.
    const Duplicata &g = m.guardada(chave, ordem);
    EXPECT_DOUBLE_EQ(g.saldo, emAberto(g)) << ordem.toStdString();
    EXPECT_DOUBLE_EQ(g.saldo, -saldoDasTelas(g)) << ordem.toStdString();
    EXPECT_EQ(g.situacao, QLatin1String(g.saldo <= 0 ? "LIQUIDADA" : "ABERTA")) << ordem.toStdString();
    EXPECT_EQ(g.liquidacao.isValid(), g.saldo <= 0) << ordem.toStdString();
}

} // namespace

TEST(Razao, postingsOfTheBillingFiguresGiveTheirBalancesStatesAndSums)
{
    // Each row holds one posting and what it must leave behind. Codes 002 and 006 also add to the
    // discount and 008 to the re-invoiced sum, while 005 and 007 lower the balance alone. Debits
    // raise it: 1000.00 + 0.4567 is stored as 1000.46.
    struct Caso {
        const char *nome;
        const char *codigo;
        double debito, credito;
        double aberto, desconto, refaturado;
        // The invoice stays ATIVA in all rows, even where the first instalment is settled, because
        // the second one of 500.00 is still open.
        const char *duplicata, *fatura;
    };
    // one instalment of 1,000.00 beside a second one still open; each case posts on the first
    const Caso casos[] = {
        {"discount equal to the balance settles", "006", 0, 1000.00, 0, 1000.00, 0, "LIQUIDADA", "ATIVA"},
        {"invoice discount in part", "002", 0, 150.00, 850.00, 150.00, 0, "ABERTA", "ATIVA"},
        {"receipt in part", "007", 0, 400.00, 600.00, 0, 0, "ABERTA", "ATIVA"},
        {"receipt that settles", "005", 0, 1000.00, 0, 0, 0, "LIQUIDADA", "ATIVA"},
        {"re-invoicing credit", "008", 0, 250.00, 750.00, 0, 250.00, "ABERTA", "ATIVA"},
        {"interest", "003", 12.34, 0, 1012.34, 0, 0, "ABERTA", "ATIVA"},
        {"surcharge with four decimals", "004", 0.4567, 0, 1000.46, 0, 0, "ABERTA", "ATIVA"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A new store and ledger for each case, so discounts and entry numbers do not carry over
        // from the one before.
        RazaoEmMemoria m;
        Razao r(m, QStringLiteral("JOAO"));
        Fatura f = novaFatura(m, r, {1000.00, 500.00});
        const QString ordem = QStringLiteral("001/002");
        // Debit rows have a credit of zero, which the check refuses, so it is run for credits
        // alone.
        if (c.credito > 0)
            EXPECT_TRUE(recusaDoCredito(f.duplicatas[0], c.credito).isEmpty());
        r.lanca(f, ordem, QLatin1String(c.codigo), dia(10), c.debito, c.credito);
        const Duplicata &g = m.guardada(chave, ordem);
        EXPECT_DOUBLE_EQ(g.saldo, c.aberto);
        // The face value stays what the opening debit made it; later postings move the balance and
        // not this field.
        EXPECT_DOUBLE_EQ(g.valorDaDuplicata, 1000.00);
        EXPECT_DOUBLE_EQ(g.desconto, c.desconto);
        EXPECT_EQ(g.situacao, QLatin1String(c.duplicata));
        // The settlement date is the date given with the posting, not the clock's 19 December.
        EXPECT_EQ(g.liquidacao, QLatin1String(c.duplicata) == QLatin1String("LIQUIDADA") ? dia(10) : QDateTime());
        const Fatura &gf = m.faturas[RazaoEmMemoria::k(chave)];
        EXPECT_DOUBLE_EQ(gf.desconto, c.desconto);
        EXPECT_DOUBLE_EQ(gf.refaturado, c.refaturado);
        EXPECT_EQ(gf.situacao, QLatin1String(c.fatura));
        confere(m, ordem);
    }
}

TEST(Razao, aCreditOneCentAboveTheOpenAmountIsRefusedByTheCallersCheck)
{
    RazaoEmMemoria m;
    Razao r(m, QStringLiteral("JOAO"));
    Fatura f = novaFatura(m, r, {1000.00});
    EXPECT_TRUE(recusaDoCredito(f.duplicatas[0], 1000.00).isEmpty());
    EXPECT_TRUE(recusaDoCredito(f.duplicatas[0], 1000.004).isEmpty());   // four decimals, the same cent
    EXPECT_FALSE(recusaDoCredito(f.duplicatas[0], 1000.01).isEmpty());
    EXPECT_FALSE(recusaDoCredito(f.duplicatas[0], 0).isEmpty());
    // Leaves one cent open. The checks after it read the caller's copy, so they also show that
    // lanca brought `f` up to date along with the store.
    r.lanca(f, QStringLiteral("001/001"), QStringLiteral("007"), dia(5), 0, 999.99);
    EXPECT_FALSE(recusaDoCredito(f.duplicatas[0], 0.02).isEmpty());
    EXPECT_TRUE(recusaDoCredito(f.duplicatas[0], 0.01).isEmpty());
}

TEST(Razao, entriesAreNumberedStampedByTheServerClockAndOpenUnreversed)
{
    RazaoEmMemoria m;
    Razao r(m, QStringLiteral("JOAO"));
    Fatura f = novaFatura(m, r, {300.00});
    // Moved after the opening entry, so the stamp on the next one proves the clock is read at each
    // posting. The entry's own date remains the day the caller passed.
    m.relogio = QDateTime(QDate(2026, 12, 20), QTime(8, 15));
    const Lancamento l = r.lanca(f, QStringLiteral("001/001"), QStringLiteral("007"), dia(3), 0, 100.00);
    EXPECT_EQ(l.ordemDeLancamento, QStringLiteral("002"));
    EXPECT_EQ(l.processamento, m.relogio);
    EXPECT_EQ(l.data, dia(3));
    EXPECT_FALSE(l.estornado);
    const QList<Lancamento> &g = m.guardada(chave, QStringLiteral("001/001")).lancamentos;
    ASSERT_EQ(g.size(), 2);
    EXPECT_EQ(g[0].ordemDeLancamento, QStringLiteral("001"));
    EXPECT_EQ(g[0].codigo, QStringLiteral("001"));
    EXPECT_DOUBLE_EQ(g[0].debito, 300.00);
}

TEST(Razao, reversingMarksTheEntryAndWritesItsMirrorSoBothConventionsAgree)
{
    RazaoEmMemoria m;
    Razao r(m, QStringLiteral("JOAO"));
    Fatura f = novaFatura(m, r, {1000.00, 500.00});
    r.lanca(f, QStringLiteral("002/002"), QStringLiteral("005"), dia(8), 0, 500.00);
    r.lanca(f, QStringLiteral("001/002"), QStringLiteral("005"), dia(9), 0, 1000.00);
    // Both instalments are settled by now; the invoice turns BAIXADA with the last of them, not
    // with the first.
    EXPECT_EQ(m.faturas[RazaoEmMemoria::k(chave)].situacao, QStringLiteral("BAIXADA"));

    // Entry 002, a credit of 1000.00, gets a mirror numbered 003 with a debit of 1000.00. Both
    // carry the reversed mark: a sum that skips marked entries drops the pair, one over all
    // entries cancels it out, and either way 1000.00 is open.
    const Lancamento espelho = r.estorna(f, QStringLiteral("001/002"), QStringLiteral("002"), dia(11));
    EXPECT_EQ(espelho.codigo, QStringLiteral("009"));
    EXPECT_EQ(espelho.ordemDeLancamento, QStringLiteral("003"));
    EXPECT_DOUBLE_EQ(espelho.debito, 1000.00);
    EXPECT_DOUBLE_EQ(espelho.credito, 0);
    EXPECT_TRUE(espelho.estornado);
    const Duplicata &g = m.guardada(chave, QStringLiteral("001/002"));
    EXPECT_TRUE(g.lancamentos[1].estornado);
    // the settlement undone reopens the instalment and the invoice
    EXPECT_EQ(g.situacao, QStringLiteral("ABERTA"));
    EXPECT_FALSE(g.liquidacao.isValid());
    EXPECT_DOUBLE_EQ(g.saldo, 1000.00);
    EXPECT_DOUBLE_EQ(saldoDasTelas(g), -1000.00);
    EXPECT_EQ(m.faturas[RazaoEmMemoria::k(chave)].situacao, QStringLiteral("ATIVA"));

    EXPECT_THROW(r.estorna(f, QStringLiteral("001/002"), QStringLiteral("002"), dia(12)), ErroDoRazao);
    EXPECT_THROW(r.estorna(f, QStringLiteral("001/002"), QStringLiteral("003"), dia(12)), ErroDoRazao);   // a mirror
    // 009 is the mirror's code, not an entry number; this instalment has entries 001 to 003, so
    // there is nothing to reverse.
    EXPECT_THROW(r.estorna(f, QStringLiteral("001/002"), QStringLiteral("009"), dia(12)), ErroDoRazao);
    // Counts the entries after the three refusals: none of them wrote a mirror before throwing.
    EXPECT_EQ(m.guardada(chave, QStringLiteral("001/002")).lancamentos.size(), 3);
}

TEST(Razao, cancelledAndUnpayableStatesAreLeftToTheirOwnMethods)
{
    RazaoEmMemoria m;
    Razao r(m, QStringLiteral("JOAO"));
    Fatura f = novaFatura(m, r, {100.00, 200.00});
    // a cancelled instalment does not keep the invoice open
    f.duplicatas[1].situacao = QStringLiteral("CANCELADA");
    // The cancelled state was set on `f` and not in the store, so the ledger works out the
    // invoice's state from the invoice it is handed. With the other instalment cancelled, settling
    // this one is enough for BAIXADA.
    r.lanca(f, QStringLiteral("001/002"), QStringLiteral("005"), dia(4), 0, 100.00);
    EXPECT_EQ(m.faturas[RazaoEmMemoria::k(chave)].situacao, QStringLiteral("BAIXADA"));
    EXPECT_EQ(f.duplicatas[1].situacao, QStringLiteral("CANCELADA"));
    // Reversing the settlement would normally reopen the invoice and settling again would close
    // it. With either of these two states both steps must leave it untouched.
    for (const char *s : {"CANCELADA", "IMPAGAVEL"}) {
        f.situacao = QLatin1String(s);
        QString liquidacao;
        // The number has to be looked up because every pass adds two entries: the live 005 posting
        // is entry 002 in the first pass and 004 in the second, after the mirror took 003.
        for (const Lancamento &l : f.duplicatas[0].lancamentos)
            if (!l.estornado && l.codigo == QLatin1String("005"))
                liquidacao = l.ordemDeLancamento;
        r.estorna(f, QStringLiteral("001/002"), liquidacao, dia(5));
        EXPECT_EQ(m.faturas[RazaoEmMemoria::k(chave)].situacao, QLatin1String(s));
        r.lanca(f, QStringLiteral("001/002"), QStringLiteral("005"), dia(6), 0, 100.00);
        EXPECT_EQ(m.faturas[RazaoEmMemoria::k(chave)].situacao, QLatin1String(s));
    }
}

TEST(Razao, randomPostingsAndReversalsKeepTheStoredBalanceInStepWithTheEntries)
{
    // A fixed seed repeats the same sequence on every run, so a round and step named by a failure
    // can be reached again.
    QRandomGenerator rng(20261219);
    const char *creditos[] = {"002", "005", "006", "007", "008"};
    const char *debitos[] = {"003", "004"};
    for (int rodada = 0; rodada < 200; ++rodada) {
        RazaoEmMemoria m;
        Razao r(m, QStringLiteral("JOAO"));
        // One to three instalments, each between 0.01 and 5000.00, since bounded() excludes its
        // upper limit.
        const int n = 1 + rng.bounded(3);
        QList<double> valores;
        for (int i = 0; i < n; ++i)
            valores << (1 + rng.bounded(500000)) / 100.0;
        Fatura f = novaFatura(m, r, valores);
        for (int passo = 0; passo < 25; ++passo) {
            Duplicata &d = f.duplicatas[rng.bounded(n)];
            // Of ten values, 0 to 2 reverse, 3 and 4 post a debit and 5 to 9 a credit. A step with
            // nothing to reverse or nothing open posts nothing, but the checks below still run.
            const int escolha = rng.bounded(10);
            if (escolha < 3) {
                QStringList reversiveis;
                // Leaves out the opening debit and whatever is already marked, which covers the
                // mirrors too. Reversing a debit after the instalment was paid can push the
                // balance below zero: 100.00 plus 5.00 interest, 105.00 received, interest
                // reversed, leaves -5.00. That still has to read as settled.
                for (const Lancamento &l : d.lancamentos)
                    if (!l.estornado && l.codigo != QLatin1String("001"))
                        reversiveis << l.ordemDeLancamento;
                if (!reversiveis.isEmpty())
                    r.estorna(f, d.ordem, reversiveis[rng.bounded(reversiveis.size())], dia(10));
            } else if (escolha < 5) {
                r.lanca(f, d.ordem, QLatin1String(debitos[rng.bounded(2)]), dia(10), rng.bounded(100000) / 10000.0, 0);
            } else if (emAberto(d) > 0) {
                // the caller's check: a credit never above the open amount (four decimals sent)
                const double aberto = emAberto(d);
                // One draw in four pays the whole open amount, so settlements come up often; the
                // rest run from 0.0001 up to it. Scaling by 10000 stays well within an int, as
                // 5000.00 plus 25 debits under 10.00 is below 5250.00.
                const double valor = rng.bounded(4) == 0 ? aberto : (1 + rng.bounded(int(aberto * 10000))) / 10000.0;
                if (recusaDoCredito(d, valor).isEmpty())
                    r.lanca(f, d.ordem, QLatin1String(creditos[rng.bounded(5)]), dia(10), 0, valor);
            }
            int vivas = 0, liquidadas = 0;
            // Checks every instalment after each step, not just the one posted on, so a write that
            // lands on the wrong one is caught. None is cancelled here, so all of them count
            // towards BAIXADA.
            for (const Duplicata &x : f.duplicatas) {
                confere(m, x.ordem);
                ++vivas;
                liquidadas += x.situacao == QLatin1String("LIQUIDADA");
            }
            EXPECT_EQ(m.faturas[RazaoEmMemoria::k(chave)].situacao, QLatin1String(liquidadas == vivas ? "BAIXADA" : "ATIVA"));
            // EXPECT failures do not end the test by themselves; this stops at the first bad step,
            // before later ones bury it in follow-on failures.
            if (HasFailure())
                FAIL() << "round " << rodada << " step " << passo;
        }
    }
}

TEST(Razao, amountsAndPercentagesRoundToTheCentHalfToEven)
{
    // 2% of 1234.56 is 24.6912, cut to 24.69 by the rounding; the next line has 0.033% of 1000.00,
    // exactly 0.33.
    EXPECT_DOUBLE_EQ(percentual(2, 1234.56), 24.69);
    EXPECT_DOUBLE_EQ(percentual(0.033, 1000.00), 0.33);
    EXPECT_DOUBLE_EQ(percentual(0.5, 2.5), 0.01);    // 0.0125 -> the even cent
    EXPECT_DOUBLE_EQ(percentual(1.5, 2.5), 0.04);    // 0.0375 -> the even cent
    EXPECT_DOUBLE_EQ(centavos(0.125), 0.12);
    EXPECT_DOUBLE_EQ(centavos(0.375), 0.38);
    EXPECT_DOUBLE_EQ(centavos(10.1249), 10.12);
    RazaoEmMemoria m;
    Razao r(m, QStringLiteral("JOAO"));
    // The same rounding reaches the ledger: 0.625 opens the instalment at 0.62, the surcharge of
    // 0.875 counts as 0.88, and the balance is 1.50.
    Fatura f = novaFatura(m, r, {0.625});
    EXPECT_DOUBLE_EQ(m.guardada(chave, QStringLiteral("001/001")).valorDaDuplicata, 0.62);
    r.lanca(f, QStringLiteral("001/001"), QStringLiteral("004"), dia(2), 0.875, 0);
    EXPECT_DOUBLE_EQ(m.guardada(chave, QStringLiteral("001/001")).saldo, 1.50);
}

TEST(Razao, systemHistoryLinesTakeTheNextLineCutTo150)
{
    RazaoEmMemoria m;
    Razao r(m, QStringLiteral("JOAO"));
    // Put straight into the store as the last line, so the next number must come from it: 099 + 1
    // gives 100, still three digits.
    m.historicos[RazaoEmMemoria::k(chave)] << QStringLiteral("099|typed|");
    EXPECT_EQ(r.historico(chave, QString(200, u'A')), QStringLiteral("100"));
    const QString linha = m.historicos[RazaoEmMemoria::k(chave)].last();
    EXPECT_EQ(linha.section(u'|', 1, 1).size(), 150);
    EXPECT_EQ(linha.section(u'|', 2, 2), QStringLiteral("JOAO"));
    // A store with no history for the invoice starts the numbering at 001. The invoice itself was
    // not stored in either case, so writing history does not depend on it.
    RazaoEmMemoria vazia;
    EXPECT_EQ(Razao(vazia, QStringLiteral("JOAO")).historico(chave, QStringLiteral("X")), QStringLiteral("001"));
}

TEST(Razao, aBillIsInvoicedOnlyFromTheQueueAndOnlyOnceAtATime)
{
    RazaoEmMemoria m;
    Razao r(m, QStringLiteral("JOAO"));
    const ChaveDaFatura outra{QStringLiteral("01"), QStringLiteral("00000043"), QStringLiteral("F01")};
    const QString um = QStringLiteral("000000000001");
    EXPECT_THROW(r.fatura(chave, QStringLiteral("01"), um), ErroDoRazao);   // not waiting
    m.fila.insert(QStringLiteral("01/") + um);
    r.fatura(chave, QStringLiteral("01"), um);
    // Invoicing takes the bill out of the queue and writes the link with its state; both have to
    // happen, as the two checks show.
    EXPECT_FALSE(m.fila.contains(QStringLiteral("01/") + um));
    EXPECT_EQ(m.vinculos.value(RazaoEmMemoria::k(chave) + QStringLiteral("|01/") + um), QStringLiteral("FATURADO"));
    // a queue row left behind does not let a second invoice take it
    m.fila.insert(QStringLiteral("01/") + um);
    // The bill is in the queue again at this point, so the refusal can come just from its link to
    // the first invoice, still FATURADO.
    EXPECT_THROW(r.fatura(outra, QStringLiteral("01"), um), ErroDoRazao);
    // Clears the row by hand, so finding it in the queue afterwards proves that devolve put it
    // back.
    m.fila.remove(QStringLiteral("01/") + um);
    // re-invoiced away: back in the queue, the old link kept with its state
    r.devolve(chave, QStringLiteral("01"), um, QStringLiteral("REFATURADO"));
    EXPECT_TRUE(m.fila.contains(QStringLiteral("01/") + um));
    // Accepted now because the first link reads REFATURADO and no longer counts as an invoice
    // holding the bill. The two links then stand side by side, each with its own state.
    r.fatura(outra, QStringLiteral("01"), um);
    EXPECT_EQ(m.vinculos.value(RazaoEmMemoria::k(chave) + QStringLiteral("|01/") + um), QStringLiteral("REFATURADO"));
    EXPECT_EQ(m.vinculos.value(RazaoEmMemoria::k(outra) + QStringLiteral("|01/") + um), QStringLiteral("FATURADO"));
}

TEST(Razao, anInstalmentAtTheBankQueuesTheBanksInstruction)
{
    RazaoEmMemoria m;
    Razao r(m, QStringLiteral("JOAO"));
    Fatura f = novaFatura(m, r, {100.00, 100.00});
    m.ocorrencias[QStringLiteral("999|CONCESSAO DE ABATIMENTO")] = QStringLiteral("04");
    // never sent: nothing to tell the bank
    EXPECT_FALSE(r.instrucao(f, QStringLiteral("001/002"), QStringLiteral("CONCESSAO DE ABATIMENTO")));
    EXPECT_TRUE(m.guardada(chave, QStringLiteral("001/002")).geraRemessa.isEmpty());
    // Set on the caller's copy alone: the ledger decides from the invoice it is handed whether the
    // instalment has been sent, and takes the bank for the code lookup from there too.
    f.duplicatas[0].arquivoRemessa = QStringLiteral("CB191201.REM");
    f.duplicatas[0].banco = QStringLiteral("999");
    EXPECT_TRUE(r.instrucao(f, QStringLiteral("001/002"), QStringLiteral("CONCESSAO DE ABATIMENTO")));
    EXPECT_EQ(m.guardada(chave, QStringLiteral("001/002")).identificacaoDaOcorrencia, QStringLiteral("04"));
    EXPECT_EQ(m.guardada(chave, QStringLiteral("001/002")).geraRemessa, QStringLiteral("SIM"));
    // The bank has no code registered for this description, so the lookup comes back empty and the
    // ledger throws instead of queueing an instruction without a code.
    EXPECT_THROW(r.instrucao(f, QStringLiteral("001/002"), QStringLiteral("PROTESTO")), ErroDoRazao);
}

TEST(Razao, aMissingInvoiceOrInstalmentIsRefused)
{
    RazaoEmMemoria m;
    Razao r(m, QStringLiteral("JOAO"));
    EXPECT_THROW(r.abre(chave), ErroDoRazao);
    Fatura f = novaFatura(m, r, {10.00});
    // The invoice exists but has the single instalment 001/001. The refusal must be the ledger's
    // own error; the store's std::logic_error for an unknown instalment would fail this check.
    EXPECT_THROW(r.lanca(f, QStringLiteral("002/002"), QStringLiteral("007"), dia(2), 0, 1), ErroDoRazao);
}

TEST(Desdobramento, splitsWithTheRemainderOnTheLastInstalment)
{
    const QDate base(2026, 12, 1);
    // A third of 100.00 rounds to 33.33; twice that is 66.66, and the last instalment takes what
    // is left, 33.34. Each due date is the base date plus the term in the same position.
    const QList<Parcela> tres = desdobraDuplicatas(100.00, 3, {30, 60, 90}, base);
    ASSERT_EQ(tres.size(), 3);
    EXPECT_DOUBLE_EQ(tres[0].valor, 33.33);
    EXPECT_DOUBLE_EQ(tres[1].valor, 33.33);
    EXPECT_DOUBLE_EQ(tres[2].valor, 33.34);
    EXPECT_EQ(tres[2].vencimento, base.addDays(90));
    // Half a cent rounds to zero, so the first instalment is worth nothing and the last carries
    // the whole cent.
    const QList<Parcela> dois = desdobraDuplicatas(0.01, 2, {10, 20}, base);
    ASSERT_EQ(dois.size(), 2);
    EXPECT_DOUBLE_EQ(dois[0].valor, 0.00);
    EXPECT_DOUBLE_EQ(dois[1].valor, 0.01);

    QRandomGenerator rng(42);
    for (int i = 0; i < 1000; ++i) {
        // Any amount from 0.00 to 99999.99 over 1 to 12 instalments, zero included.
        const double valor = rng.bounded(10000000) / 100.0;
        const int n = 1 + rng.bounded(12);
        QList<int> prazos;
        for (int p = 1; p <= n; ++p)
            prazos << p * 30;
        double soma = 0;
        for (const Parcela &p : desdobraDuplicatas(valor, n, prazos, base)) {
            // Each instalment must already be a whole number of cents: rounding it again may not
            // change it.
            EXPECT_DOUBLE_EQ(p.valor, centavos(p.valor));
            soma += p.valor;
        }
        // The sum is rounded before comparing because adding up to twelve binary fractions leaves
        // a small error; what matters is that no cent is lost or gained.
        ASSERT_DOUBLE_EQ(centavos(soma), valor) << valor << " in " << n;
    }
}
