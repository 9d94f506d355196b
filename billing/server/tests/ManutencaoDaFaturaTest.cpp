// The maintenance of an issued invoice on the finance identity, through the wire, on SQLite or
// the test command's PostgreSQL: each operation's rows afterwards (entries, balances, states,
// links, queue, history, the bank's marks on an instalment already sent) and each refusal
// writing nothing; who may cancel; unpayable invoices; a pre-invoice turned into an invoice.
#include "appserver/db/Database.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "shell/Cifras.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>
#include <functional>

using namespace cv;
using data::FieldType;
using data::Param;
using data::Params;

namespace {

// SetUp hands this instant to the server as its clock, so every date below is fixed. The seeded
// instalments fall due 10 and 40 days after it, on 29/12/2026 and 28/01/2027, and the history
// texts spell those dates out. Move it and Emissao together, or the expected texts stop matching.
const QDateTime Agora(QDate(2026, 12, 19), QTime(10, 30));
const QDate Emissao(2026, 11, 9);   // Agora less 40 days
// The payer of every invoice that fatura() creates. Outro is also registered as a client, so a
// refusal over Outro's bills comes from the payer not matching, not from a missing client.
constexpr auto Cliente = "61.234.567/0001-17";
constexpr auto Outro = "33.445.566/0001-86";

// The parameter's type is left to the QVariant. Dates go through d() instead, which states the
// DateTime type explicitly.
Param p(const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; }
Param d(const char *n, const QDateTime &v) { return Param{QLatin1String(n), v, FieldType::DateTime}; }
// The calls carry dates as a count of days from 30/12/1899 held in a double, with no time part.
// Emissao, 09/11/2026, becomes 46335.0.
double dia(QDate x) { return double(QDate(1899, 12, 30).daysTo(x)); }
// Decodes as UTF-8 because the expected messages and history lines hold accents, as in "não" or
// "INSTRUÇÃO". A Latin-1 conversion would break each such comparison.
QString s(const char *t) { return QString::fromUtf8(t); }

// Fixture shared by all the tests here. SetUp starts a server and seeds one active invoice with
// its bills and queue. Tests change data mostly through chama() and recusa(), then read it back
// over db with helpers that fold rows into one line of text, so a single comparison covers many
// columns.
class ManutencaoDaFatura : public ::testing::Test {
public:
    // Virtual so that a derived fixture can run the same seed as another user. SetUp reads it, not
    // the constructor, so the override is the one reached.
    virtual appserver::UserIdentity usuario() const { return {s("MASTER"), s("9"), s("01")}; }
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        // The user has to be in the options before the ServerFixture is built from them on the
        // next line.
        banco.opcoes.user = usuario();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // Set before any row is written or any call made, so the server's idea of today agrees
        // with the seeded dates.
        f->setClock(Agora);
        // Inserts a client only when the database lacks it, so a database that already holds one
        // of them gets no second row.
        for (const char *cnpj : {Cliente, Outro})
            if (db->scalar(s("Select 1 from CLIENTE where Cnpj=:C"), {p("C", s(cnpj))}).isNull())
                db->exec(s("Insert into CLIENTE (Cnpj, RazaoSocial) values (:C, :R)"), {p("C", s(cnpj)), p("R", s("CLIENTE ") + s(cnpj))});
        // The freights of the bills linked below add up to 110.00, not to the invoice's 200.00.
        // Expected invoice values therefore follow from the invoice's own rows and not from a sum
        // of its bills.
        fatura("00000777");
        // two bills of the invoice, a third waiting in the queue, a fourth of another payer, a fifth not printed
        conhecimento("000000008801", 40.00, Cliente);
        conhecimento("000000008802", 70.00, Cliente);
        conhecimento("000000008803", 55.55, Cliente);
        conhecimento("000000008804", 10.00, Outro);
        conhecimento("000000008805", 10.00, Cliente, "AGUARDANDO IMPRESSAO");
        // The link rows are what make 8801 and 8802 bills of the invoice. They are left out of the
        // queue, so finding them there later proves that an operation put them back.
        for (const char *k : {"000000008801", "000000008802"})
            db->exec(s("Insert into CONTARECEBERCONHECIMENTO (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura, Situacao) "
                       "values ('01', :K, '01', '00000777', 'F01', 'FATURADO')"),
                     {p("K", s(k))});
        // The queue holds 8803, 8804 and 8805 with block code 001. Tests compare the whole queue,
        // so a bill added here changes the expected text of fila() in several of them.
        for (const char *k : {"000000008803", "000000008804", "000000008805"})
            db->exec(s("Insert into CONHECIMENTOAFATURAR (FilialLancamento, Controle, CodigoDeBloqueio) values ('01', :K, '001')"),
                     {p("K", s(k))});
    }
    void TearDown() override
    {
        // The handle came from the fixture's connection, so it is let go before the fixture is
        // destroyed.
        db = {};
        f.reset();
    }
    // One value as trimmed text, so blank padding in a column does not matter. A null and a
    // missing row both come out as empty text, so use it to prove absence only where that
    // difference is of no interest.
    QString v(const QString &sql, const Params &ps = {}) { return db->scalar(sql, ps).toString().trimmed(); }
    QString v(const char *sql, const Params &ps = {}) { return v(s(sql), ps); }

    // Invoice <numero>/<serie> of 200.00 in instalments 001/002 and 002/002 of 100.00 each,
    // bearer "002" of bank "237", issued 40 days ago.
    void fatura(const char *numero, const char *serie = "F01", const char *situacao = "ATIVA")
    {
        // The key parameters shared by the three inserts. Each insert appends its own to a copy,
        // so k stays the same through the loop.
        const Params k{p("N", s(numero)), p("S", s(serie))};
        db->exec(s("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Cadastro, Emissao, ValorDaFatura, Desconto, "
                   "Refaturado, TaxaDeJurosAoDia, MultaPorAtraso, SituacaoImpressao, SituacaoDaFatura) values ('01', :N, :S, :C, :D, :D, "
                   "200, 0, 0, 0.1, 2, 'FATURA IMPRESSA', :Sit)"),
                 k + Params{p("C", s(Cliente)), d("D", QDateTime(Emissao, QTime(0, 0))), p("Sit", s(situacao))});
        // Tells the two instalments apart: 0 gives a due date of Agora plus 10 days and
        // NossoNumero 00000000120, 1 gives plus 40 days and 00000000121.
        int i = 0;
        for (const char *ordem : {"001/002", "002/002"}) {
            // The instalment starts with its boleto printed and GeraRemessa at SIM but no
            // remittance file, that is, not yet at the bank. naRemessa() moves it past that point.
            db->exec(s("Insert into CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, ValorDaDuplicata, Saldo, "
                       "Desconto, Acrescimo, Portador, Banco, Bloqueto, NossoNumero, SituacaoImpressaoBloqueto, SituacaoDaDuplicata, "
                       "GeraRemessa) values ('01', :N, :S, :O, :V, 100, 100, 0, 0, '002', '237', '001', :NN, 'BOLETO IMPRESSO', "
                       "'ABERTA', 'SIM')"),
                     k + Params{p("O", s(ordem)), d("V", Agora.addDays(10 + 30 * i)), p("NN", QStringLiteral("0000000012%1").arg(i))});
            // The opening entry, number 001 with code 001, debits the same 100 that the instalment
            // carries as Saldo. Entries and balance have to agree from the start, since the tests
            // follow both through each operation.
            db->exec(s("Insert into CONTARECEBERDUPLICATACC (Empresa, Fatura, SerieDaFatura, Ordem, OrdemDeLancamento, "
                       "CodigoDeLancamento, DataDoProcessamento, DataDoLancamento, Debito, Credito, Estornado) values ('01', :N, :S, :O, "
                       "'001', '001', :D, :D, 100, 0, 'NAO')"),
                     k + Params{p("O", s(ordem)), d("D", QDateTime(Emissao, QTime(0, 0)))});
            ++i;
        }
    }
    // Puts an instalment of 00000777 in the state of one already sent: a remittance file is
    // recorded and GeraRemessa drops to NAO. If a later check shows SIM again, the operation under
    // test queued it anew. Call it before that operation.
    void naRemessa(const char *ordem = "001/002")
    {
        db->exec(s("Update CONTARECEBERDUPLICATA set ArquivoRemessa='CB191201.REM', GeraRemessa='NAO' where Fatura='00000777' and "
                   "Ordem=:O"),
                 {p("O", s(ordem))});
    }
    // Creates a bill alone, neither linked to an invoice nor queued; the caller adds that row. The
    // bill's number is the last eight digits of its control, so 000000008801 becomes 00008801, and
    // its issue date is 45 days back, before the invoice's.
    void conhecimento(const char *controle, double frete, const char *pagador, const char *impressao = "DOCUMENTO IMPRESSO",
                      const char *serie = "UNI")
    {
        db->exec(s("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, Empresa, FilialOrigem, FilialDestino, SerieDoConhecimento, Conhecimento, "
                   "DataDeEmissao, CnpjResponsavelPeloFrete, FreteTotal, SituacaoDaImpressaoDoCtrc) values ('01', :K, '01', '01', '01', '02', :Se, "
                   ":N, :D, :P, :F, :I)"),
                 {p("K", s(controle)), p("Se", s(serie)), p("N", s(controle).right(8)), d("D", Agora.addDays(-45)), p("P", s(pagador)),
                  p("F", frete), p("I", s(impressao))});
    }

    // Each call goes through the broker on the finance identity, as a client's would. A refusal
    // comes back as a thrown data::RemoteError, so a call made outside recusa() that is refused
    // ends the test as failed.
    QVariant chama(const char *metodo, const remote::Args &args)
    {
        return f->broker(remote::identity::Faturamento).appServer().call(s(metodo), args);
    }
    // The key of the screen's calls: the invoice and the instalment.
    static remote::Args chave(const char *ordem = "001/002", const char *numero = "00000777", const char *serie = "F01")
    {
        // Arguments are positional: company, invoice, series, instalment. Methods that act on an
        // instalment take these four first, and the tests append the rest with +.
        // AdicionarConhecimentoNaFatura orders its own differently, with the series ahead of the
        // number.
        return {s("01"), s(numero), s(serie), s(ordem)};
    }

    // An instalment as one line of text. Nulls in the occurrence and remittance columns show as
    // "-", which keeps "nothing to tell the bank" visible in the expected text.
    QString duplicata(const char *ordem = "001/002", const char *numero = "00000777")
    {
        // The series is not part of the filter, so a test must not reuse one invoice number under
        // two series. With no matching row the default row yields zeros and blanks, and the
        // comparison fails instead of reading past the end.
        const data::Row r = db->query(s("Select Saldo, Desconto, SituacaoDaDuplicata, ValorDaDuplicata, Portador, "
                                        "Coalesce(IdentificacaoDaOcorrencia, '-'), Coalesce(GeraRemessa, '-') from CONTARECEBERDUPLICATA "
                                        "where Fatura=:N and Ordem=:O"),
                                      {p("N", s(numero)), p("O", s(ordem))})
                                .rows.value(0);
        return QStringLiteral("saldo %1 desconto %2 %3 valor %4 portador %5 ocorrencia %6 remessa %7")
            .arg(QString::number(r.value(0).toDouble(), 'f', 2), QString::number(r.value(1).toDouble(), 'f', 2),
                 r.value(2).toString().trimmed(), QString::number(r.value(3).toDouble(), 'f', 2), r.value(4).toString().trimmed(),
                 r.value(5).toString().trimmed(), r.value(6).toString().trimmed());
    }
    // The instalment's entries in order, each as number, code and debit/credit, with a trailing E
    // once reversed. A discount of 100 that was reversed reads "002 002 0.00/100.00 E".
    QString lancamentos(const char *ordem = "001/002", const char *numero = "00000777")
    {
        QStringList l;
        for (const data::Row &r : db->query(s("Select OrdemDeLancamento, CodigoDeLancamento, Debito, Credito, Estornado from "
                                              "CONTARECEBERDUPLICATACC where Fatura=:N and Ordem=:O Order By OrdemDeLancamento"),
                                            {p("N", s(numero)), p("O", s(ordem))})
                                     .rows)
            l << QStringLiteral("%1 %2 %3/%4%5").arg(r.value(0).toString().trimmed(), r.value(1).toString().trimmed(),
                                                    QString::number(r.value(2).toDouble(), 'f', 2), QString::number(r.value(3).toDouble(), 'f', 2),
                                                    r.value(4).toString().trimmed() == QLatin1String("SIM") ? QStringLiteral(" E") : QString());
        return l.join(QStringLiteral("; "));
    }
    // The invoice's own row without its instalments, again found by number alone. The payer comes
    // last because ReverterSacado changes it.
    QString faturaEmSi(const char *numero = "00000777")
    {
        const data::Row r = db->query(s("Select ValorDaFatura, Desconto, Refaturado, SituacaoDaFatura, Cnpj from CONTARECEBER where Fatura=:N"),
                                      {p("N", s(numero))})
                                .rows.value(0);
        return QStringLiteral("valor %1 desconto %2 refaturado %3 %4 %5")
            .arg(QString::number(r.value(0).toDouble(), 'f', 2), QString::number(r.value(1).toDouble(), 'f', 2),
                 QString::number(r.value(2).toDouble(), 'f', 2), r.value(3).toString().trimmed(), r.value(4).toString().trimmed());
    }
    // Returns just the newest line that the system wrote, by highest Linha. Check it right after
    // the operation in question, since the next one that writes history hides it.
    QString historico(const char *numero = "00000777")
    {
        return v(s("Select Observacao from ContaReceberHistorico where Fatura=:N and Sistema='SIM' Order By Linha Desc LIMIT 1"),
                 {p("N", s(numero))});
    }
    // Covers just the controls that start with 0000000088, shortened to their last four digits.
    // The 7001 and 7002 bills of the pre-invoice test do not show up here and are queried
    // directly.
    QString vinculos()
    {
        QStringList l;
        for (const data::Row &r : db->query(s("Select Controle, Fatura, Situacao from CONTARECEBERCONHECIMENTO where Controle like '0000000088%' Order By Controle, Fatura")).rows)
            l << QStringLiteral("%1@%2 %3").arg(r.value(0).toString().trimmed().right(4), r.value(1).toString().trimmed(),
                                                r.value(2).toString().trimmed());
        return l.join(QStringLiteral(", "));
    }
    // The waiting bills with their block code, such as "8803/001", under the same control prefix
    // as vinculos().
    QString fila()
    {
        QStringList l;
        for (const data::Row &r : db->query(s("Select Controle, CodigoDeBloqueio from CONHECIMENTOAFATURAR where Controle like '0000000088%' "
                                              "Order By Controle")).rows)
            l << r.value(0).toString().trimmed().right(4) + u'/' + r.value(1).toString().trimmed();
        return l.join(u',');
    }
    // Everything an operation may write, to prove that a refusal wrote nothing.
    QString tudo()
    {
        QStringList l;
        // A refusal is proved silent for these tables alone. An operation that starts writing to
        // another table needs that table added here, or recusa() will not notice a stray write.
        for (const char *t : {"CONTARECEBER", "CONTARECEBERDUPLICATA", "CONTARECEBERDUPLICATACC", "ContaReceberHistorico",
                              "CONTARECEBERCONHECIMENTO", "CONHECIMENTOAFATURAR", "Desconto"}) {
            QStringList linhas;
            for (const data::Row &r : db->query(QStringLiteral("Select * from %1").arg(QLatin1String(t))).rows) {
                QStringList cs;
                for (const QVariant &c : r)
                    cs << c.toString().trimmed();
                linhas << cs.join(u'|');
            }
            // The query has no Order By and an engine may return rows in any order, so the lines
            // are sorted to keep two snapshots of the same data equal.
            linhas.sort();
            l << linhas.join(u'\n');
        }
        return l.join(QStringLiteral("\n--\n"));
    }
    // A refused call: its message, and nothing written.
    void recusa(const char *metodo, const remote::Args &args, const char *mensagem)
    {
        // The helper's own checks sit on the same lines for every caller, so the trace names the
        // method that failed.
        SCOPED_TRACE(metodo);
        // Taken afresh for each call, so a refusal can be checked halfway through a test, after
        // other operations have already written.
        const QString antes = tudo();
        try {
            chama(metodo, args);
            // Not fatal, so the snapshots are still compared and the report also shows what the
            // accepted call wrote.
            ADD_FAILURE() << metodo << " passed";
        } catch (const data::RemoteError &e) {
            // Looks for a fragment of the message, since the full text may carry numbers and names
            // around it. Each fragment has to be specific enough to tell one refusal from another.
            EXPECT_TRUE(e.message().contains(s(mensagem))) << e.message().toStdString();
        }
        EXPECT_EQ(tudo().toStdString(), antes.toStdString());
    }

    // Declared before the server fixture, which is built from its options, and so destroyed after
    // it.
    test::BancoDoTeste banco{"cvmanut_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

// The limit is the balance itself: with 100.00 open, 100.01 is refused and 100.00 accepted. The
// refusals come first, while the balance is untouched.
TEST_F(ManutencaoDaFatura, aDiscountUpToTheBalanceSettlesAndAboveOrZeroIsRefused)
{
    recusa("DescontoEmFatura", chave() + remote::Args{100.01, s("999"), s("MASTER"), QString()}, "maior que o saldo");
    recusa("DescontoEmFatura", chave() + remote::Args{0.0, s("999"), s("MASTER"), QString()}, "maior que zero");
    recusa("DescontoEmFatura", chave() + remote::Args{-5.0, s("999"), s("MASTER"), QString()}, "maior que zero");
    EXPECT_TRUE(chama("DescontoEmFatura", chave() + remote::Args{100.0, s("999"), s("JOSE"), QString()}).toBool());
    // The discount becomes a credit entry with code 002, and 100 less 100 leaves the balance at
    // zero.
    EXPECT_EQ(lancamentos().toStdString(), "001 001 100.00/0.00; 002 002 0.00/100.00");
    // Reaching zero turns the instalment to LIQUIDADA. No occurrence is set because this
    // instalment had not been sent to the bank.
    EXPECT_EQ(duplicata().toStdString(), "saldo 0.00 desconto 100.00 LIQUIDADA valor 100.00 portador 002 ocorrencia - remessa SIM");
    // The invoice stays ATIVA because instalment 002/002 is still open, and its value does not
    // shrink: the discount is added up in a column of its own.
    EXPECT_EQ(faturaEmSi().toStdString(), "valor 200.00 desconto 100.00 refaturado 0.00 ATIVA 61.234.567/0001-17");
    // the session's user, never the login sent
    EXPECT_EQ(historico().toStdString(), "DESCONTO DE R$ 100,00 NA DUPLICATA 001/002 PELO USUARIO MASTER");
    // a settled instalment takes no more
    recusa("DescontoEmFatura", chave() + remote::Args{1.0, s("999"), s("MASTER"), QString()}, "Duplicata não esta mais Diponível");

    // an instalment at the bank queues the rebate for the next remittance
    naRemessa("002/002");
    EXPECT_TRUE(chama("DescontoEmFatura", chave("002/002") + remote::Args{30.0, s("999"), s("MASTER"), QString()}).toBool());
    // A partial discount leaves 100 less 30, so 70.00, and the instalment stays open. GeraRemessa
    // went from NAO back to SIM together with occurrence 04, which is how a change reaches a bank
    // that already has the boleto.
    EXPECT_EQ(duplicata("002/002").toStdString(), "saldo 70.00 desconto 30.00 ABERTA valor 100.00 portador 002 ocorrencia 04 remessa SIM");
    // The invoice's discount runs over all its instalments: 100 from the first plus 30 from this
    // one.
    EXPECT_EQ(faturaEmSi().toStdString(), "valor 200.00 desconto 130.00 refaturado 0.00 ATIVA 61.234.567/0001-17");
}

// The lower limit is the issue date, not today: 09/11/2026 is accepted although the server's clock
// stands at 19/12/2026, while 08/11/2026 is refused.
TEST_F(ManutencaoDaFatura, aDueDateOnTheIssueDateIsAcceptedAndBeforeItRefused)
{
    recusa("AlteracaoDeVencimento", chave() + remote::Args{s("999"), dia(Emissao.addDays(-1)), s("MASTER")}, "menor que a Data da Emissão");
    EXPECT_TRUE(chama("AlteracaoDeVencimento", chave() + remote::Args{s("999"), dia(Emissao), s("MASTER")}).toBool());
    EXPECT_EQ(db->scalar(s("Select Vencimento from CONTARECEBERDUPLICATA where Fatura='00000777' and Ordem='001/002'")).toDateTime().date(),
              Emissao);
    EXPECT_EQ(duplicata().toStdString(), "saldo 100.00 desconto 0.00 ABERTA valor 100.00 portador 002 ocorrencia - remessa SIM");
    // The old date, 29/12/2026, is the seeded one, Agora plus 10 days. Only the start of the line
    // is compared.
    EXPECT_TRUE(historico().startsWith(s("VENCIMENTO DA DUPLICATA 001/002 ALTERADO DE 29/12/2026 PARA 09/11/2026"))) << historico().toStdString();
    naRemessa();
    EXPECT_TRUE(chama("AlteracaoDeVencimento", chave() + remote::Args{s("999"), dia(QDate(2027, 1, 15)), s("MASTER")}).toBool());
    // The same change on a sent instalment sets occurrence 06 and queues it again, while the one
    // made before sending left the occurrence empty.
    EXPECT_EQ(duplicata().toStdString(), "saldo 100.00 desconto 0.00 ABERTA valor 100.00 portador 002 ocorrencia 06 remessa SIM");
}

// The instruction code is checked against the instalment's bank, 237 in the seed. Where it is
// stored depends on whether the instalment has been sent.
TEST_F(ManutencaoDaFatura, anInstructionMustBeTheBanksAndWaitsForTheNextRemittance)
{
    recusa("Instrucao", chave() + remote::Args{s("77"), s("MASTER"), s("77-INVENTADA")}, "não cadastrada para o banco 237");
    // Before sending, the code goes into InstrucaoCodificada and the occurrence stays null, as the
    // next two checks show.
    EXPECT_TRUE(chama("Instrucao", chave() + remote::Args{s("04"), s("MASTER"), s("04-CONCESSAO DE ABATIMENTO")}).toBool());
    // not sent yet: it goes with the boleto's first remittance
    EXPECT_EQ(v("Select InstrucaoCodificada from CONTARECEBERDUPLICATA where Fatura='00000777' and Ordem='001/002'"), s("04"));
    EXPECT_EQ(duplicata().toStdString(), "saldo 100.00 desconto 0.00 ABERTA valor 100.00 portador 002 ocorrencia - remessa SIM");
    naRemessa();
    EXPECT_TRUE(chama("Instrucao", chave() + remote::Args{s("02"), s("MASTER"), s("02-PEDIDO DE BAIXA")}).toBool());
    // Once sent, the code lands in the occurrence column instead and GeraRemessa returns to SIM.
    EXPECT_EQ(duplicata().toStdString(), "saldo 100.00 desconto 0.00 ABERTA valor 100.00 portador 002 ocorrencia 02 remessa SIM");
    EXPECT_EQ(historico().toStdString(), "INSTRUÇÃO 02-PEDIDO DE BAIXA NA DUPLICATA 001/002 PELO USUARIO MASTER");
}

TEST_F(ManutencaoDaFatura, aReinvoicedBillGoesBackToTheQueueAndIsInvoicedAgainElsewhere)
{
    // Bill 8803 is waiting in the queue and has no link to this invoice, so it cannot be taken out
    // of it.
    recusa("ReFaturarConhecimento", chave() + remote::Args{s("01"), s("000000008803"), s("999"), s("MASTER")}, "não está faturado nesta Fatura");
    EXPECT_TRUE(chama("ReFaturarConhecimento", chave() + remote::Args{s("01"), s("000000008801"), s("999"), s("MASTER")}).toBool());
    // The bill's freight of 40.00 is credited under code 008, so the balance falls from 100 to 60.
    // That also sets up the refusal further down: bill 8802 costs 70.00, more than what is left.
    EXPECT_EQ(lancamentos().toStdString(), "001 001 100.00/0.00; 002 008 0.00/40.00");
    EXPECT_EQ(duplicata().toStdString(), "saldo 60.00 desconto 0.00 ABERTA valor 100.00 portador 002 ocorrencia - remessa SIM");
    // The invoice keeps its value of 200.00 and gathers the returned freight in Refaturado.
    EXPECT_EQ(faturaEmSi().toStdString(), "valor 200.00 desconto 0.00 refaturado 40.00 ATIVA 61.234.567/0001-17");
    // The link is kept and marked REFATURADO, not deleted, so the invoice still shows that it once
    // held the bill.
    EXPECT_EQ(vinculos().toStdString(), "8801@00000777 REFATURADO, 8802@00000777 FATURADO");
    EXPECT_EQ(fila().toStdString(), "8801/001,8803/001,8804/001,8805/001");
    // a freight above the instalment's balance is refused
    recusa("ReFaturarConhecimento", chave() + remote::Args{s("01"), s("000000008802"), s("999"), s("MASTER")}, "maior que o saldo");

    // the bill returns on another invoice: two link rows
    fatura("00000778");
    // Being marked REFATURADO on 00000777 does not stop the bill from entering another invoice,
    // whereas a FATURADO link does, as the test on added bills shows.
    EXPECT_TRUE(chama("AdicionarConhecimentoNaFatura", {s("01"), s("000000008801"), s("01"), s("F01"), s("00000778"), s("MASTER")}).toBool());
    // A control may now have several link rows. Code that looks for the invoice a bill is on must
    // also look at Situacao, not just at the control.
    EXPECT_EQ(vinculos().toStdString(), "8801@00000777 REFATURADO, 8801@00000778 FATURADO, 8802@00000777 FATURADO");
    EXPECT_EQ(fila().toStdString(), "8803/001,8804/001,8805/001");
}

TEST_F(ManutencaoDaFatura, aReversalListsOnlyReversibleEntriesAndReopensTheInstalment)
{
    EXPECT_TRUE(chama("DescontoEmFatura", chave() + remote::Args{100.0, s("999"), s("MASTER"), QString()}).toBool());
    // Fatal on purpose: the rest of the test reverses this discount and would mean nothing without
    // it.
    ASSERT_EQ(faturaEmSi().toStdString(), "valor 200.00 desconto 100.00 refaturado 0.00 ATIVA 61.234.567/0001-17");
    // the screen's list of entries to reverse
    const auto lista = [&] {
        QStringList l;
        for (const data::Row &r : db->query(s("Select CRD.OrdemDeLancamento, CRD.CodigoDeLancamento from CONTARECEBERDUPLICATACC CRD, "
                                              "CONTARECEBERTIPODELANCAMENTO CRTL where CRD.CodigoDeLancamento=CRTL.CodigoDoLancamento and "
                                              "CRTL.Estorno='SIM' and CRD.Fatura='00000777' and CRD.Ordem='001/002' and CRD.Estornado='NAO'"))
                                     .rows)
            l << r.value(0).toString().trimmed() + u'-' + r.value(1).toString().trimmed();
        return l.join(u',');
    };
    // The opening entry 001 is missing from the list because the table of entry types does not
    // mark its code as reversible.
    EXPECT_EQ(lista().toStdString(), "002-002");
    // After the key, the first argument is the entry's number and the last its code. The server
    // applies the screen's filter itself and refuses the opening entry although no list offered
    // it.
    recusa("EstornoLancamentoFatura", chave() + remote::Args{s("001"), s("MASTER"), s("002"), s("01"), s("CLIENTE"), s("001")}, "não pode ser estornado");
    // Number and code must both match: entry 002 exists, but with code 002 and not 007.
    recusa("EstornoLancamentoFatura", chave() + remote::Args{s("002"), s("MASTER"), s("002"), s("01"), s("CLIENTE"), s("007")}, "não encontrado");
    EXPECT_TRUE(chama("EstornoLancamentoFatura", chave() + remote::Args{s("002"), s("MASTER"), s("002"), s("01"), s("CLIENTE"), s("002")}).toBool());
    // Nothing is deleted. A counter-entry with code 009 debits the 100 back, and both it and the
    // original are marked, so neither can be reversed again.
    EXPECT_EQ(lancamentos().toStdString(), "001 001 100.00/0.00; 002 002 0.00/100.00 E; 003 009 100.00/0.00 E");
    // Balance and discount return to their starting values, and the instalment goes from LIQUIDADA
    // back to ABERTA.
    EXPECT_EQ(duplicata().toStdString(), "saldo 100.00 desconto 0.00 ABERTA valor 100.00 portador 002 ocorrencia - remessa SIM");
    EXPECT_EQ(faturaEmSi().toStdString(), "valor 200.00 desconto 0.00 refaturado 0.00 ATIVA 61.234.567/0001-17");
    EXPECT_EQ(lista().toStdString(), "");
    recusa("EstornoLancamentoFatura", chave() + remote::Args{s("002"), s("MASTER"), s("002"), s("01"), s("CLIENTE"), s("002")}, "já foi estornado");
    // The state is set by SQL because only the state check matters here. Entry 003 is already
    // marked as reversed, yet the refusal speaks of the invoice, so the invoice's state is
    // reported ahead of the entry's.
    db->exec(s("Update CONTARECEBER set SituacaoDaFatura='CANCELADA' where Fatura='00000777'"));
    recusa("EstornoLancamentoFatura", chave() + remote::Args{s("003"), s("MASTER"), s("002"), s("01"), s("CLIENTE"), s("009")}, "não permite estorno");
}

TEST_F(ManutencaoDaFatura, anotherBearerClearsTheBoletoUnlessTheBankHasIt)
{
    // Two separate refusals: a bearer that does not exist, and the one the instalment already has.
    recusa("MudarPortador", chave() + remote::Args{s("777"), s("MASTER")}, "não cadastrado");
    recusa("MudarPortador", chave() + remote::Args{s("002"), s("MASTER")}, "já está no portador");
    EXPECT_TRUE(chama("MudarPortador", chave() + remote::Args{s("051"), s("MASTER")}).toBool());
    const data::Row r = db->query(s("Select Portador, Coalesce(NossoNumero, '-'), SituacaoImpressaoBloqueto, Coalesce(Bloqueto, '-'), GeraRemessa "
                                    "from CONTARECEBERDUPLICATA where Fatura='00000777' and Ordem='001/002'"))
                            .rows.value(0);
    QStringList cs;
    for (const QVariant &c : r)
        cs << c.toString().trimmed();
    // The boleto's number and its Bloqueto are nulled, shown as "-", its printing state goes back
    // to waiting, and it is taken out of the remittance. Keeping any of these would tie a boleto
    // of the old bearer to the new one.
    EXPECT_EQ(cs.join(u'|').toStdString(), "051|-|AGUARDANDO IMPRESSAO|-|NAO");
    EXPECT_EQ(historico().toStdString(), "PORTADOR DA DUPLICATA 001/002 ALTERADO DE 002 PARA 051 PELO USUARIO MASTER");
    naRemessa("002/002");
    // The move to 051 that just worked on 001/002 is refused here, and the remittance mark is what
    // differs between the two instalments.
    recusa("MudarPortador", chave("002/002") + remote::Args{s("051"), s("MASTER")}, "já foi enviada ao banco");
}

// The invoice has to be BAIXADA. An active one, tried first, and a cancelled one, tried last, are
// refused with the same message.
TEST_F(ManutencaoDaFatura, reactivationReversesTheReceiptsOfASettledInvoiceOnly)
{
    recusa("ReAtivarFatura", {s("01"), s("00000777"), s("F01"), 100.0, s("001/002"), s("MASTER"), s("999"), s("002"), s("01"), s("C")},
           "A mesma ainda esta Ativa ou foi Cancelada");
    // Each instalment receives its full 100.00, and paying the second one is what settles the
    // invoice as a whole.
    for (const char *ordem : {"001/002", "002/002"})
        EXPECT_TRUE(chama("BaixaFatura", {s("01"), s("00000777"), s("F01"), s(ordem), s("3"), 100.0, dia(Agora.date()), s("MASTER"),
                                          s("PAGO"), s("002"), s("01"), s("C"), 0, 0, 0, s("M"), QString(), QString(), QDate(), QString(),
                                          QString(), QString()})
                        .toBool());
    // Fatal, because without a settled invoice the reactivation below would be refused for another
    // reason.
    ASSERT_EQ(faturaEmSi().toStdString(), "valor 200.00 desconto 0.00 refaturado 0.00 BAIXADA 61.234.567/0001-17");
    // The value sent is 1.0 while the receipt is of 100.00. The entries checked next show the full
    // receipt reversed, so the amount comes from the entry and not from the caller.
    EXPECT_TRUE(chama("ReAtivarFatura", {s("01"), s("00000777"), s("F01"), 1.0, s("002/002"), s("MASTER"), s("999"), s("002"), s("01"), s("C")})
                    .toBool());
    EXPECT_EQ(lancamentos("002/002").toStdString(), "001 001 100.00/0.00; 002 005 0.00/100.00 E; 003 009 100.00/0.00 E");
    EXPECT_EQ(duplicata("002/002").toStdString(), "saldo 100.00 desconto 0.00 ABERTA valor 100.00 portador 002 ocorrencia - remessa SIM");
    // The other instalment stays settled: just the one named in the call is reopened. The text is
    // cut at 30 characters, in the middle of LIQUIDADA, so the bearer and bank fields are left out
    // of the check.
    EXPECT_EQ(duplicata("001/002").toStdString().substr(0, 30), "saldo 0.00 desconto 0.00 LIQUI");
    // One reopened instalment is enough to bring the invoice from BAIXADA back to ATIVA.
    EXPECT_EQ(faturaEmSi().toStdString(), "valor 200.00 desconto 0.00 refaturado 0.00 ATIVA 61.234.567/0001-17");
    db->exec(s("Update CONTARECEBER set SituacaoDaFatura='CANCELADA' where Fatura='00000777'"));
    recusa("ReAtivarFatura", {s("01"), s("00000777"), s("F01"), 100.0, s("001/002"), s("MASTER"), s("999"), s("002"), s("01"), s("C")},
           "A mesma ainda esta Ativa ou foi Cancelada");
}

TEST_F(ManutencaoDaFatura, ratesAndFinesAreRecomputedFromTheInstalmentsOwnValue)
{
    // the invoice value sent is not trusted
    EXPECT_TRUE(chama("AlterarTaxaDeJurosAoDia", chave() + remote::Args{0.333, 99999.0}).toBool());
    // 0.333% of the instalment's 100.00 is 0.333, stored as 0.33. Taken from the 99999.0 that was
    // sent it would be about 333.00, and from the invoice's 200.00 it would be 0.67.
    EXPECT_EQ(v("Select ValorJurosAoDia from CONTARECEBERDUPLICATA where Fatura='00000777' and Ordem='001/002'"), s("0.33"));
    // The rate itself keeps its three decimals on the invoice; only the amount on the instalment
    // is rounded to cents.
    EXPECT_EQ(v("Select TaxaDeJurosAoDia from CONTARECEBER where Fatura='00000777'"), s("0.333"));
    EXPECT_TRUE(chama("AlteraMulta", chave("002/002") + remote::Args{2.5, 99999.0}).toBool());
    // Three characters are compared so that "2.5" and "2.50" both pass, whichever way the engine
    // writes the number. The fine is 2.5% of 100.00.
    EXPECT_EQ(v("Select ValorDaMulta || '/' || Multa from CONTARECEBERDUPLICATA where Fatura='00000777' and Ordem='002/002'").left(3), s("2.5"));
    EXPECT_EQ(v("Select MultaPorAtraso from CONTARECEBER where Fatura='00000777'"), s("2.5"));
    // Setting a fine also turns on the instalment's Multa flag.
    EXPECT_EQ(v("Select Multa from CONTARECEBERDUPLICATA where Fatura='00000777' and Ordem='002/002'"), s("SIM"));
    EXPECT_EQ(historico().toStdString(), "MULTA POR ATRASO 2,50% (R$ 2,50) NA DUPLICATA 002/002 PELO USUARIO MASTER");
    // Negative rates are refused for interest and fine alike, even with a plausible invoice value
    // beside them.
    recusa("AlterarTaxaDeJurosAoDia", chave() + remote::Args{-0.1, 200.0}, "negativa");
    recusa("AlteraMulta", chave() + remote::Args{-1.0, 200.0}, "negativa");
}

TEST_F(ManutencaoDaFatura, anAddedBillGrowsTheLastOpenInstalmentAndTakesItsWaitingDiscount)
{
    // Builds the arguments in this method's own order: the bill's control comes second, and the
    // series precedes the invoice number.
    const auto adiciona = [&](const char *controle, const char *serie = "F01", const char *numero = "00000777") {
        return remote::Args{s("01"), s(controle), s("01"), s(serie), s(numero), s("MASTER")};
    };
    fatura("00000900", "P01");
    // The bill does not exist either, yet the message is about the pre-invoice, so the invoice's
    // kind is checked before the bill is looked up.
    recusa("AdicionarConhecimentoNaFatura", adiciona("999999999999", "P01", "00000900"), "pré-fatura");
    // From here each bill fails for one reason of its own: not printed, already on this invoice,
    // another payer, unknown control.
    recusa("AdicionarConhecimentoNaFatura", adiciona("000000008805"), "esta AGUARDANDO IMPRESSAO");
    recusa("AdicionarConhecimentoNaFatura", adiciona("000000008802"), "já esta na Fatura nº F01-00000777");
    recusa("AdicionarConhecimentoNaFatura", adiciona("000000008804"), "o pagador deste frete é  33.445.566/0001-86");
    recusa("AdicionarConhecimentoNaFatura", adiciona("999999999999"), "Conhecimento não Cadastrado!");
    // A discount granted to the bill before it was invoiced, waiting with 5.55 still to be used.
    db->exec(s("Insert into Desconto (Filial, Lancamento, FilialLancamento, Controle, DataDoLancamento, ValorDoDesconto, Saldo, Situacao) values "
               "('01', '000000000001', '01', '000000008803', :D, 5.55, 5.55, 'AGUARDANDO FATURAMENTO')"),
             {d("D", Agora.addDays(-2))});
    // The bill's 55.55 goes to 002/002, and the waiting discount is taken from the same instalment
    // within the same call.
    EXPECT_TRUE(chama("AdicionarConhecimentoNaFatura", adiciona("000000008803")).toBool());
    EXPECT_EQ(lancamentos("002/002").toStdString(), "001 001 100.00/0.00; 002 001 55.55/0.00; 003 002 0.00/5.55");
    // 100 plus 55.55 makes the value 155.55, and taking off 5.55 leaves a balance of 150.00. The
    // value grows by the freight alone, and the discount is kept apart.
    EXPECT_EQ(duplicata("002/002").toStdString(), "saldo 150.00 desconto 5.55 ABERTA valor 155.55 portador 002 ocorrencia - remessa SIM");
    // The invoice follows its instalment: 200 plus 55.55 in value, and 5.55 in discount.
    EXPECT_EQ(faturaEmSi().toStdString(), "valor 255.55 desconto 5.55 refaturado 0.00 ATIVA 61.234.567/0001-17");
    EXPECT_EQ(vinculos().toStdString(), "8801@00000777 FATURADO, 8802@00000777 FATURADO, 8803@00000777 FATURADO");
    EXPECT_EQ(fila().toStdString(), "8804/001,8805/001");
    // The waiting discount is marked as used and tied to the invoice, so that it is not found
    // waiting again.
    EXPECT_EQ(v("Select Situacao || ' ' || Fatura from Desconto where Controle='000000008803'"), s("DESCONTO EFETUADO 00000777"));
    db->exec(s("Update CONTARECEBER set SituacaoDaFatura='CANCELADA' where Fatura='00000777'"));
    // Bill 8804 belongs to another payer, but the message is about the invoice's state, which is
    // therefore checked first.
    recusa("AdicionarConhecimentoNaFatura", adiciona("000000008804"), "a mesma não esta mais ATIVA");
}

TEST_F(ManutencaoDaFatura, anotherPayerMustBeARegisteredClient)
{
    recusa("ReverterSacado", {s("01"), s("00000777"), s("F01"), QString()}, "Cliente não Encontrado");
    // A well-formed number is not enough; the client must exist in CLIENTE.
    recusa("ReverterSacado", {s("01"), s("00000777"), s("F01"), s("99.999.999/0001-99")}, "Cliente não Encontrado");
    EXPECT_TRUE(chama("ReverterSacado", {s("01"), s("00000777"), s("F01"), s(Outro)}).toBool());
    // Only the payer changes; the values and the state stay as they were.
    EXPECT_EQ(faturaEmSi().toStdString(), "valor 200.00 desconto 0.00 refaturado 0.00 ATIVA 33.445.566/0001-86");
    EXPECT_EQ(historico().toStdString(), "SACADO ALTERADO DE 61.234.567/0001-17 PARA 33.445.566/0001-86 PELO USUARIO MASTER");
    db->exec(s("Update CONTARECEBER set SituacaoDaFatura='BAIXADA' where Fatura='00000777'"));
    // Cliente is registered and was the payer before, so the state BAIXADA is the reason for this
    // refusal.
    recusa("ReverterSacado", {s("01"), s("00000777"), s("F01"), s(Cliente)}, "não esta mais ATIVA");
}

TEST_F(ManutencaoDaFatura, anUnpayableInvoiceKeepsWhatIsOwedAndRecordsTheServersOpenAmount)
{
    // Makes the open amount differ from the invoice's value, so the history line shows which of
    // the two was recorded.
    EXPECT_TRUE(chama("DescontoEmFatura", chave() + remote::Args{25.0, s("999"), s("MASTER"), QString()}).toBool());
    // the value sent (net from one list, gross from the other) is not used
    EXPECT_TRUE(chama("FaturaImpagavel", {s("01"), s("00000777"), s("F01"), s("MASTER"), 1.0}).toBool());
    EXPECT_EQ(faturaEmSi().toStdString(), "valor 200.00 desconto 25.00 refaturado 0.00 IMPAGAVEL 61.234.567/0001-17");
    // The instalments are left as they are, open and with their balance. Only the invoice's own
    // state says that the debt is not expected to be paid.
    EXPECT_EQ(duplicata().toStdString(), "saldo 75.00 desconto 25.00 ABERTA valor 100.00 portador 002 ocorrencia - remessa SIM");
    // 75.00 left on the first instalment plus 100.00 on the second gives 175,00, although the call
    // sent 1.0.
    EXPECT_EQ(historico().toStdString(), "FATURA IMPAGAVEL EM ABERTO R$ 175,00 PELO USUARIO MASTER");
    recusa("FaturaImpagavel", {s("01"), s("00000777"), s("F01"), s("MASTER"), 1.0}, "Fatura não Encontrada ou já esta Liquidada...");
}

TEST_F(ManutencaoDaFatura, aCancellationPutsTheBillsBackAndAsksTheBankToWriteOff)
{
    // Only the second instalment is marked as sent, so it is the one that must carry a message to
    // the bank after the cancellation.
    naRemessa("002/002");
    EXPECT_TRUE(chama("CancelarFatura", {s("01"), s("00000777"), s("F01"), s("MASTER")}).toBool());
    EXPECT_EQ(faturaEmSi().toStdString(), "valor 200.00 desconto 0.00 refaturado 0.00 CANCELADA 61.234.567/0001-17");
    // Occurrence 02 is queued for the bank. The balance stays at 100.00 on a cancelled instalment,
    // so a sum of what is owed has to look at the state and not just at Saldo.
    EXPECT_EQ(duplicata("002/002").toStdString(), "saldo 100.00 desconto 0.00 CANCELADA valor 100.00 portador 002 ocorrencia 02 remessa SIM");
    EXPECT_EQ(vinculos().toStdString(), "8801@00000777 CANCELADO, 8802@00000777 CANCELADO");
    // Bills 8801 and 8802 rejoin the three that were waiting, with the same block code 001.
    EXPECT_EQ(fila().toStdString(), "8801/001,8802/001,8803/001,8804/001,8805/001");
    recusa("CancelarFatura", {s("01"), s("00000777"), s("F01"), s("MASTER")}, "não esta mais Diponível");
    // a receipt not reversed stands in the way
    fatura("00000778");
    // Receives 10.00 of the 100.00, so the instalment is not settled and the receipt itself is
    // what blocks the cancellation.
    EXPECT_TRUE(chama("BaixaFatura", {s("01"), s("00000778"), s("F01"), s("001/002"), s("1"), 10.0, dia(Agora.date()), s("MASTER"),
                                      s("PAGO"), s("002"), s("01"), s("C"), 0, 0, 0, s("M"), QString(), QString(), QDate(), QString(),
                                      QString(), QString()})
                    .toBool());
    // The message names the instalment holding the receipt, which tells the user where to reverse
    // it first.
    recusa("CancelarFatura", {s("01"), s("00000778"), s("F01"), s("MASTER")}, "RECEBIMENTO NA DUPLICATA 001/002");
}

TEST_F(ManutencaoDaFatura, aPreInvoiceBecomesAnInvoiceOfTheServiceInvoicesFreight)
{
    fatura("00000500", "P01");
    // Gives the second instalment a bearer and a due date of its own, so the checks below can tell
    // whether each instalment's terms are carried over or the first one's are repeated.
    db->exec(s("Update CONTARECEBERDUPLICATA set Portador='051', Vencimento=:V where Fatura='00000500' and Ordem='002/002'"),
             {d("V", QDateTime(QDate(2027, 2, 1), QTime(0, 0)))});
    // 300.01 does not split evenly in two, which brings out where the odd cent goes.
    conhecimento("000000007001", 300.01, Cliente, "DOCUMENTO IMPRESSO", "NFST");
    conhecimento("000000007002", 90.00, Outro, "DOCUMENTO IMPRESSO", "NFST");
    for (const char *k : {"000000007001", "000000007002"})
        db->exec(s("Insert into CONHECIMENTOAFATURAR (FilialLancamento, Controle, CodigoDeBloqueio) values ('01', :K, '001')"), {p("K", s(k))});
    // The bill's payer must be the pre-invoice's payer, and 7002 belongs to Outro.
    recusa("PreFaturaParaFatura", {s("01"), s("01"), s("00000500"), s("MASTER"), s("000000007002")}, "ser diferente!");
    // Invoice 00000777 exists, but under series F01, so it is not found as a pre-invoice.
    recusa("PreFaturaParaFatura", {s("01"), s("01"), s("00000777"), s("MASTER"), s("000000007001")}, "não encontrada");
    // The number is sent as "500" and still finds 00000500, so the server pads it to eight digits.
    const QString r = chama("PreFaturaParaFatura", {s("01"), s("01"), s("500"), s("MASTER"), s("000000007001")}).toString();
    // Fatal, because the new number is cut out of this text below. Twelve characters are "F01-"
    // plus eight digits.
    ASSERT_EQ(r.length(), 12) << r.toStdString();
    EXPECT_TRUE(r.startsWith(s("F01-")));
    // Kept in a named QByteArray because the helpers take a const char pointer, which has to stay
    // valid through the checks below.
    const QByteArray numero = r.mid(4, 8).toLatin1();
    // The value is that of the service bill, 300.01, and not the 200.00 of the pre-invoice.
    EXPECT_EQ(faturaEmSi(numero.constData()).toStdString(), "valor 300.01 desconto 0.00 refaturado 0.00 ATIVA 61.234.567/0001-17");
    // Half of 300.01 is 150.005: this instalment gets 150.00 and the last one takes the remainder,
    // 150.01, so the two add up to the invoice.
    EXPECT_EQ(duplicata("001/002", numero.constData()).toStdString(), "saldo 150.00 desconto 0.00 ABERTA valor 150.00 portador 002 ocorrencia - remessa SIM");
    EXPECT_EQ(duplicata("002/002", numero.constData()).toStdString(), "saldo 150.01 desconto 0.00 ABERTA valor 150.01 portador 051 ocorrencia - remessa SIM");
    // The due date set on the pre-invoice's second instalment is carried over instead of being
    // worked out again from today.
    EXPECT_EQ(db->scalar(s("Select Vencimento from CONTARECEBERDUPLICATA where Fatura=:N and Ordem='002/002'"), {p("N", QString::fromLatin1(numero))})
                  .toDateTime().date(),
              QDate(2027, 2, 1));
    EXPECT_EQ(v("Select SituacaoDaFatura from CONTARECEBER where Fatura='00000500'"), s("CANCELADA"));
    // Both instalments of the pre-invoice are cancelled along with it, so the same freight is not
    // owed twice.
    EXPECT_EQ(v("Select Count(*) from CONTARECEBERDUPLICATA where Fatura='00000500' and SituacaoDaDuplicata='CANCELADA'"), s("2"));
    EXPECT_EQ(historico("00000500").toStdString(), "PRE-FATURA TRANSFORMADA NA FATURA F01-" + numero.toStdString() + " PELO USUARIO MASTER");
    EXPECT_TRUE(historico(numero.constData()).startsWith(s("GERADA DA PRE-FATURA P01-00000500")));
    EXPECT_EQ(v("Select Fatura || ' ' || Situacao from CONTARECEBERCONHECIMENTO where Controle='000000007001'"),
              QString::fromLatin1(numero) + s(" FATURADO"));
    // Once invoiced the bill leaves the queue, and v() returns empty text because no row is left.
    EXPECT_TRUE(v("Select Controle from CONHECIMENTOAFATURAR where Controle='000000007001'").isEmpty());
    // the pre-invoice is spent, and an NFST already billed is refused
    fatura("00000501", "P01");
    // A fresh pre-invoice is used so that the refusal can only come from the bill, which is
    // already on the invoice created above.
    recusa("PreFaturaParaFatura", {s("01"), s("01"), s("00000501"), s("MASTER"), s("000000007001")}, "já esta faturado na Fatura nº " );
}

// A user without the cancel right, with the maintenance screen in his profile.
class CancelamentoSemDireito : public ManutencaoDaFatura {
public:
    // The base SetUp reads this before starting the server, so the whole session runs as JOAO.
    appserver::UserIdentity usuario() const override { return {s("JOAO"), s("1"), s("01")}; }
    void SetUp() override
    {
        ManutencaoDaFatura::SetUp();
        // If the base gave up early there may be no connection, and the statements below would use
        // an empty handle.
        if (HasFatalFailure() || IsSkipped())
            return;
        // An update, so it relies on JOAO's row being there once the server fixture is up.
        db->exec(s("Update USUARIO set Cancela='NAO' where Login='JOAO'"));
        // Gives the profile the maintenance screen. The cancellation right is separate, which is
        // why a discount passes in the test below while a cancellation does not.
        db->exec(s("Insert into PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, Form) values "
                   "('01', '0001', '9416', '0000', 'Manutencao de Fatura', 'Operacional', 'Form_ManutencoaDeFatura')"));
        // A second invoice that could be cancelled, so the test can try again after the consent
        // has been used up.
        fatura("00000778");
    }
};

TEST_F(CancelamentoSemDireito, isRefusedByTheServerAndASupervisorsConsentAllowsOneCancellation)
{
    // The login sent is MASTER, but the right is looked up for the session's user, JOAO.
    recusa("CancelarFatura", {s("01"), s("00000777"), s("F01"), s("MASTER")}, "não possui autorização");
    // The supervisor's consent is asked of the access identity, not the finance one, and names the
    // right it covers, Cancela. The server has to carry it from this call to the cancellation that
    // follows.
    const QVariant ok = f->broker(remote::identity::Acesso).appServer().call(
        s("AutorizaOperacao"), {shell::CredencialEmbaralhada(s("MASTER"), s("MASTER")), s("Cancela"), s("Autorização de Cancelamento de Fatura")});
    EXPECT_EQ(ok.toString().trimmed(), s("OK"));
    EXPECT_TRUE(chama("CancelarFatura", {s("01"), s("00000777"), s("F01"), s("JOAO")}).toBool());
    EXPECT_EQ(faturaEmSi().toStdString(), "valor 200.00 desconto 0.00 refaturado 0.00 CANCELADA 61.234.567/0001-17");
    // The history names JOAO, who cancelled, and not the supervisor who consented.
    EXPECT_EQ(historico().toStdString(), "FATURA CANCELADA PELO USUARIO JOAO");
    // Invoice 00000778 is active and has no receipts, so what is missing is the right: the consent
    // was spent on the first cancellation.
    recusa("CancelarFatura", {s("01"), s("00000778"), s("F01"), s("JOAO")}, "não possui autorização");
    // the other operations need only the screen's right
    EXPECT_TRUE(chama("DescontoEmFatura", chave("001/002", "00000778") + remote::Args{1.0, s("999"), s("JOAO"), QString()}).toBool());
}

} // namespace
