// The interest update of a late instalment on the finance identity, through the wire, on SQLite
// or the test command's PostgreSQL: the interest from the server's own figures posted as an
// entry, the due date moved, the bank told when the instalment went there, and every refusal
// writing nothing.
#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;
using data::FieldType;
using data::Param;
using data::Params;

namespace {

// Seeds one late invoice with plain SQL, calls AtualizaJurosDaDuplicata as a client would, and
// compares the rows it leaves, flattened to one line of text by estado, with an expected string.
// The fixture's clock is pinned to Agora, which makes the days late and the processing time exact.
// fatura must run before atualiza, on tables cleared of the previous case, because the cases share
// one invoice number. Refusals are judged by comparing estado before and after the call.
const QDateTime Agora(QDate(2026, 12, 19), QTime(10, 30));
const QDate Hoje(2026, 12, 19);
constexpr auto Cliente = "61.234.567/0001-17";

Param p(const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; }
// Gives the field type explicitly, where p leaves it at Param's default.
Param d(const char *n, const QDateTime &v) { return Param{QLatin1String(n), v, FieldType::DateTime}; }
// Days counted from 1899-12-30, the day zero of Delphi's TDateTime: 2026-12-19 is sent as 46375.0,
// with no fraction because there is no time of day.
double diaDoArgumento(QDate dia) { return double(QDate(1899, 12, 30).daysTo(dia)); }

// The members are declared in the order they depend on each other: f is built from banco's
// options, and db is a connection taken from f.
class AtualizacaoDeJuros : public ::testing::Test {
public:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        f->setClock(Agora);
        // fatura puts the instalment at bank 771, and code 31 is the occurrence the at-the-bank
        // case expects to find on it afterwards.
        db->exec(QStringLiteral("Insert into BANCOOCORRENCIAREMESSA (Banco, Codigo, Descricao) values ('771', '31', 'ALTERACAO DE VENCIMENTO')"));
    }
    void TearDown() override
    {
        // The connection is let go before the server it came from is destroyed.
        db = {};
        f.reset();
    }
    // Trimmed, so that padding from a fixed-width column does not disturb a comparison.
    QString texto(const QString &s, const Params &ps = {}) { return db->scalar(s, ps).toString().trimmed(); }

    // Invoice 00000555/F01 with instalment 001/001: 1000.00 open, due `vencimento`, 1.25 of
    // interest a day, a fine of 20.00 and a bank fee of 3.50.
    void fatura(QDate vencimento, const char *situacaoDaFatura = "ATIVA", const char *situacaoDaDuplicata = "ABERTA",
                const char *remessa = "")
    {
        // The daily rate of 0.125, read as a percentage of 1000.00, is the same 1.25 a day that
        // the instalment carries.
        db->exec(QStringLiteral("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Cadastro, Emissao, ValorDaFatura, "
                                "Desconto, Refaturado, TaxaDeJurosAoDia, SituacaoImpressao, SituacaoDaFatura) values ('01', '00000555', 'F01', "
                                ":C, :D, :D, 1000, 0, 0, 0.125, 'FATURA IMPRESSA', :Sit)"),
                 {p("C", QLatin1String(Cliente)), d("D", Agora.addDays(-40)), p("Sit", QLatin1String(situacaoDaFatura))});
        // Multa starts as SIM, so the NAO expected after an update is a real change. A remittance
        // file name in ArquivoRemessa is what makes the instalment count as sent to the bank.
        db->exec(QStringLiteral("Insert into CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, ValorDaDuplicata, "
                                "Saldo, Desconto, Acrescimo, ValorJurosAoDia, ValorDaMulta, ValorTaxaBancaria, Multa, Portador, Banco, "
                                "ArquivoRemessa, SituacaoDaDuplicata) values ('01', '00000555', 'F01', '001/001', :V, 1000, 1000, 0, 0, "
                                "1.25, 20, 3.5, 'SIM', '002', '771', :R, :Sit)"),
                 {d("V", QDateTime(vencimento, QTime(0, 0))), p("R", QLatin1String(remessa)), p("Sit", QLatin1String(situacaoDaDuplicata))});
        // The opening debit makes the entries' balance equal to Saldo from the start, so a later
        // difference between the two comes from the update.
        db->exec(QStringLiteral("Insert into CONTARECEBERDUPLICATACC (Empresa, Fatura, SerieDaFatura, Ordem, OrdemDeLancamento, "
                                "CodigoDeLancamento, DataDoProcessamento, DataDoLancamento, Debito, Credito, Estornado) values "
                                "('01', '00000555', 'F01', '001/001', '001', '001', :D, :D, 1000, 0, 'NAO')"),
                 {d("D", Agora.addDays(-40))});
    }

    // The new due date goes out as a day number. A refusal does not come back as a value: it
    // reaches the caller as data::RemoteError.
    QVariant atualiza(QDate ate, double despesas = 0, const char *ordem = "001/001")
    {
        return f->broker(remote::identity::Faturamento)
            .appServer()
            .call(QStringLiteral("AtualizaJurosDaDuplicata"), {QStringLiteral("01"), QStringLiteral("00000555"), QStringLiteral("F01"),
                                                              QString::fromLatin1(ordem), diaDoArgumento(ate), despesas});
    }

    // The instalment's entries, then Saldo, the entries' balance, ValorDoJuros, Multa, the due
    // date and the bank marks.
    QString estado()
    {
        QStringList s;
        double soma = 0;
        for (const data::Row &r : db->query(QStringLiteral("Select OrdemDeLancamento, CodigoDeLancamento, Debito, Credito, DataDoProcessamento "
                                                           "from CONTARECEBERDUPLICATACC where Fatura='00000555' Order By OrdemDeLancamento"))
                                     .rows) {
            // Debits less credits: 1000.00 and 12.50 give 1012.50. Printed beside Saldo, it
            // exposes a balance changed without its entry, or an entry posted without its balance.
            soma += r.value(2).toDouble() - r.value(3).toDouble();
            s << QStringLiteral("%1 %2 %3/%4").arg(r.value(0).toString().trimmed(), r.value(1).toString().trimmed(),
                                                    QString::number(r.value(2).toDouble(), 'f', 2), QString::number(r.value(3).toDouble(), 'f', 2));
        }
        // value(0) yields an empty row when the instalment is missing, instead of reading outside
        // the list.
        const data::Row dup = db->query(QStringLiteral("Select Saldo, ValorDoJuros, Multa, Vencimento, IdentificacaoDaOcorrencia, GeraRemessa, "
                                                       "SituacaoDaDuplicata from CONTARECEBERDUPLICATA where Fatura='00000555'"))
                                  .rows.value(0);
        s << QStringLiteral("saldo %1 entradas %2 juros %3 multa %4 vence %5 banco %6/%7 %8")
                 .arg(QString::number(dup.value(0).toDouble(), 'f', 2), QString::number(soma, 'f', 2),
                      QString::number(dup.value(1).toDouble(), 'f', 2), dup.value(2).toString().trimmed(),
                      dup.value(3).toDateTime().date().toString(Qt::ISODate), dup.value(4).toString().trimmed(),
                      dup.value(5).toString().trimmed(), dup.value(6).toString().trimmed());
        return s.join(QStringLiteral("; "));
    }

    test::BancoDoTeste banco{"cvjuros_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

TEST_F(AtualizacaoDeJuros, theInterestIsPostedAsAnEntryAndTheDueDateMoves)
{
    // The charge is the days late times 1.25, plus the expenses, in one entry of code 003: ten
    // days give 12.50, and four days with 7.25 of expenses give 5.00 + 7.25 = 12.25. The days run
    // up to the new date, not to today: from 12-09 to 12-24 is 15 days, 18.75. The fine of 20.00
    // and the bank fee of 3.50 enter none of the expected balances.
    struct Caso {
        const char *nome;
        QDate vencimento, ate;
        double despesas;
        const char *remessa;
        const char *esperado;
    } casos[] = {
        {"ten days late at 1.25", Hoje.addDays(-10), Hoje, 0, "",
         "001 001 1000.00/0.00; 002 003 12.50/0.00; saldo 1012.50 entradas 1012.50 juros 12.50 multa NAO vence 2026-12-19 banco / ABERTA"},
        {"four days late with expenses", Hoje.addDays(-4), Hoje, 7.25, "",
         "001 001 1000.00/0.00; 002 003 12.25/0.00; saldo 1012.25 entradas 1012.25 juros 12.25 multa NAO vence 2026-12-19 banco / ABERTA"},
        {"not due yet: the due date stays and nothing is charged", Hoje.addDays(10), Hoje, 0, "",
         "001 001 1000.00/0.00; saldo 1000.00 entradas 1000.00 juros 0.00 multa NAO vence 2026-12-29 banco / ABERTA"},
        {"negative expenses count as none", Hoje.addDays(-2), Hoje, -30, "",
         "001 001 1000.00/0.00; 002 003 2.50/0.00; saldo 1002.50 entradas 1002.50 juros 2.50 multa NAO vence 2026-12-19 banco / ABERTA"},
        {"at the bank: the new date is queued for the remittance", Hoje.addDays(-10), Hoje.addDays(5), 0, "CB191201.REM",
         "001 001 1000.00/0.00; 002 003 18.75/0.00; saldo 1018.75 entradas 1018.75 juros 18.75 multa NAO vence 2026-12-24 banco 31/SIM ABERTA"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Cleared at the start of a case and not at its end, so the last case's rows are still
        // there for the check after the loop. The invoice goes last, after the rows that refer to
        // it.
        for (const char *t : {"CONTARECEBERDUPLICATACC", "CONTARECEBERDUPLICATA", "ContaReceberHistorico", "CONTARECEBER"})
            db->exec(QStringLiteral("Delete from %1 where Fatura='00000555'").arg(QLatin1String(t)));
        fatura(c.vencimento, "ATIVA", "ABERTA", c.remessa);
        EXPECT_TRUE(atualiza(c.ate, c.despesas).toBool());
        EXPECT_EQ(estado().toStdString(), c.esperado);
        // One history line is expected in every case, even where the due date stays and nothing is
        // charged.
        EXPECT_EQ(texto(QStringLiteral("Select Count(*) from ContaReceberHistorico where Fatura='00000555' and Sistema='SIM' and "
                                       "Observacao like 'DUPLICATA 001/001 COM VENCIMENTO ALTERADO PARA %USUARIO MASTER'")),
                  QStringLiteral("1"));
    }
    // the entry is processed at the server's time
    EXPECT_EQ(db->scalar(QStringLiteral("Select DataDoProcessamento from CONTARECEBERDUPLICATACC where Fatura='00000555' and "
                                        "OrdemDeLancamento='002'"))
                  .toDateTime(),
              Agora);
}

// The seeded instalment is ten days late with 1000.00 open in each case, so interest would be due
// if the state or the instalment number did not stop the call.
TEST_F(AtualizacaoDeJuros, refusalsWriteNothing)
{
    struct Caso {
        const char *nome, *situacaoDaFatura, *situacaoDaDuplicata, *ordem, *mensagem;
    } casos[] = {
        {"a cancelled invoice", "CANCELADA", "ABERTA", "001/001", "Esta Fatura não esta mais ATIVA..."},
        {"a settled instalment", "ATIVA", "LIQUIDADA", "001/001", "A Duplicata 001/001 não está ABERTA (LIQUIDADA)!"},
        {"an instalment the invoice does not have", "ATIVA", "ABERTA", "002/002", "Duplicata 002/002 não encontrada na fatura 00000555!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        for (const char *t : {"CONTARECEBERDUPLICATACC", "CONTARECEBERDUPLICATA", "ContaReceberHistorico", "CONTARECEBER"})
            db->exec(QStringLiteral("Delete from %1 where Fatura='00000555'").arg(QLatin1String(t)));
        fatura(Hoje.addDays(-10), c.situacaoDaFatura, c.situacaoDaDuplicata);
        const QString antes = estado();
        try {
            // Returning normally is the failure here. An exception other than RemoteError is not
            // caught below and fails the test too.
            atualiza(Hoje, 0, c.ordem);
            ADD_FAILURE() << "accepted";
        } catch (const data::RemoteError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
        EXPECT_EQ(estado(), antes);
        // estado does not read the history, so a line written by a refused call would show only in
        // this count.
        EXPECT_EQ(texto(QStringLiteral("Select Count(*) from ContaReceberHistorico where Fatura='00000555'")), QStringLiteral("0"));
    }
}

} // namespace
