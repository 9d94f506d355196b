// Bulk changes of bills through the in-process server, on SQLite or a fresh database of the test
// command's PostgreSQL cluster: the CNPJ replacement with its restrictions and its single
// transaction, the grouping of waiting bills, the invoice series fix, the courtesy-freight block
// and the product and packaging registers with server-given codes.
#include "appserver/db/Database.h"
#include "billoflading/ConsultasEmLote.h"
#include "billoflading/server/AlteracoesEmLote.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;

namespace {

// Leaves the field type at its default. The emission date and the freight in ctrc() build their
// data::Param with the type written out instead.
data::Param pl(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// The replacement cases turn Antigo into Novo. Terceiro and Outro stand beside them as parties a
// replacement must leave as they are. SetUp registers all four as clients, so a bill may name any
// of them in any role.
constexpr auto Antigo = "11.111.111/0001-11";
constexpr auto Novo = "22.222.222/0001-22";
constexpr auto Terceiro = "33.333.333/0001-33";
constexpr auto Outro = "44.444.444/0001-44";

// One bill to insert, filled by position, so a case that sets a late field must restate the
// defaults before it. The defaults describe a printed, calculated bill of 5 December 2026, which
// falls inside the period substitui() asks for; a case then changes just what should keep the bill
// out.
struct Ctrc {
    const char *controle;
    // A null consignatario is stored as NULL; the other three are turned into text without a check
    // and must be given.
    const char *remetente, *destinatario, *consignatario, *pagador;
    const char *situacao = "DOCUMENTO IMPRESSO";
    const char *calculo = "FRETE CALCULADO";
    // Stored as both FreteTotal and FretePeso.
    double frete = 10.0;
    // Stored as both the emission and the registration date, at midnight.
    QDate data = {2026, 12, 5};
    const char *serie = "UNI";
    const char *servico = "01";
};

// Each test gets its own server fixture and four known clients. Rows are written straight through
// `db`, the operations under test mostly go through the broker as a client's call would, and the
// results are read back with SQL.
class EmLoteNoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // Pins the server's clock to a moment after the date of every bill used here.
        f->setClock(QDateTime(QDate(2026, 12, 17), QTime(10, 30, 0)));
        // The tests count rows over whole tables and by Controle alone, so a bill left from
        // elsewhere would change their totals.
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        db->exec(QStringLiteral("DELETE FROM ConhecimentoAFaturar"));
        db->exec(QStringLiteral("DELETE FROM ContaReceberConhecimento"));
        // Inserted only where missing, so a service already registered keeps its row. "02" is the
        // valid target of the service change and the service that keeps a bill out of the
        // grouping.
        for (const char *s : {"01", "02"})
            db->exec(QStringLiteral("INSERT INTO CONHECIMENTOSERVICO (Servico, Descricao) SELECT :S, 'SERVICO ' || :S "
                                    "WHERE NOT EXISTS (SELECT 1 FROM CONHECIMENTOSERVICO WHERE Servico=:S)"),
                     {pl("S", QLatin1String(s))});
        // The cities matter to the grouping: a bill with no delivery place of its own counts as
        // delivered in its recipient's city, here SANTOS for Terceiro.
        cliente(Antigo, "ANTIGO LTDA", "CAMPINAS");
        cliente(Novo, "NOVO LTDA", "CAMPINAS");
        cliente(Terceiro, "TERCEIRO LTDA", "SANTOS");
        cliente(Outro, "OUTRO LTDA", "SOROCABA");
    }
    void TearDown() override
    {
        // The handle came from the fixture, so it is let go before the fixture is destroyed.
        db = {};
        f.reset();
    }
    // Replaces any row with the same CNPJ, so a test can call it again to change a client set up
    // earlier. The grouping test does this to give Outro DesmembraFaturPorCidade "SIM".
    void cliente(const char *cnpj, const char *razao, const char *cidade, const char *desmembra = "NAO")
    {
        db->exec(QStringLiteral("DELETE FROM CLIENTE WHERE Cnpj=:C"), {pl("C", QLatin1String(cnpj))});
        db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Cidade, Uf, DesmembraFaturPorCidade) "
                                "VALUES (:C, :R, :Ci, 'SP', :D)"),
                 {pl("C", QLatin1String(cnpj)), pl("R", QLatin1String(razao)), pl("Ci", QLatin1String(cidade)),
                  pl("D", QLatin1String(desmembra))});
    }
    // Stores the bill in branch 01 with 2 volumes, weight 10.5 and invoice value 100. The expected
    // volume totals rest on that 2: three grouped bills give 6.
    void ctrc(const Ctrc &c)
    {
        // Some parameters fill several columns: :K is both Controle and Conhecimento, :E both
        // dates, :F both freight values. An absent consignee is bound as a null of string type,
        // not as empty text.
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjConsignatario, "
                                "CnpjResponsavelPeloFrete, CifFob, DataDeEmissao, DataDeCadastro, SituacaoDaImpressaoDoCtrc, "
                                "SituacaoDoCalculoDoFrete, FreteTotal, FretePeso, Volumes, Peso, ValorDaNota) VALUES ('01', :K, :Sv, "
                                "'01', '02', :Se, :K, :R, :D, :Co, :P, 'CIF', :E, :E, :S, :Ca, :F, :F, 2, 10.5, 100)"),
                 {pl("K", QLatin1String(c.controle)), pl("R", QLatin1String(c.remetente)), pl("D", QLatin1String(c.destinatario)),
                  pl("Co", c.consignatario ? QVariant(QLatin1String(c.consignatario)) : QVariant(QMetaType(QMetaType::QString))),
                  pl("P", QLatin1String(c.pagador)), pl("Sv", QLatin1String(c.servico)), pl("Se", QLatin1String(c.serie)),
                  data::Param{QStringLiteral("E"), QDateTime(c.data, QTime(0, 0)), data::FieldType::DateTime},
                  pl("S", QLatin1String(c.situacao)), pl("Ca", QLatin1String(c.calculo)),
                  data::Param{QStringLiteral("F"), c.frete, data::FieldType::Float}});
    }
    // Adds one invoice to a bill of branch 01. Cnpj is the sender's side and CnpjDestinatario the
    // recipient's, which lets a test see which of the two a replacement touched. The bill's own
    // volumes and weight are not adjusted to match.
    void nota(const char *controle, const char *numero, const char *cnpj, const char *destinatario, const char *serie = "1")
    {
        db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, "
                                "Servico, Volumes, Peso, ValorDaNota, CnpjDestinatario) VALUES ('01', :K, :C, :N, :S, '01', 1, 2.5, 50, :D)"),
                 {pl("K", QLatin1String(controle)), pl("C", QLatin1String(cnpj)), pl("N", QLatin1String(numero)),
                  pl("S", QLatin1String(serie)), pl("D", QLatin1String(destinatario))});
    }
    // The column name is spliced into the SQL, so pass only a literal. NULL comes back as empty
    // text, which is why a bill without a consignee is expected as "". Trimming keeps column
    // padding out of the comparison.
    QString coluna(const char *controle, const char *col)
    {
        return db->scalar(QStringLiteral("SELECT %1 FROM CONHECIMENTO WHERE FilialLancamento='01' AND Controle=:K").arg(QLatin1String(col)),
                          {pl("K", QLatin1String(controle))})
            .toString()
            .trimmed();
    }
    // Gives the column for each invoice of the bill in invoice-number order, so a result can be
    // compared with a list position by position.
    QStringList notas(const char *controle, const char *col)
    {
        const auto pk = db->query(QStringLiteral("SELECT %1 FROM ConhecimentoNotaFiscal WHERE FilialLancamento='01' AND Controle=:K "
                                                 "ORDER BY NotaFiscal")
                                      .arg(QLatin1String(col)),
                                  {pl("K", QLatin1String(controle))});
        QStringList out;
        for (const auto &r : pk.rows)
            out << r.value(0).toString().trimmed();
        return out;
    }
    int conta(const QString &sql) { return db->scalar(sql).toInt(); }
    // Calls the method through the broker of the given server identity, so the arguments and any
    // refusal travel the client's road; a refusal surfaces as data::RemoteError.
    QVariant chama(const remote::ServerIdentity &id, const char *metodo, const remote::Args &args)
    {
        return f->broker(id).appServer().call(QLatin1String(metodo), args);
    }
    // Asks for branch 01 and 1 to 10 December 2026. `papeis` lists the roles to replace, separated
    // by semicolons; the answer is the number of bills changed.
    QVariant substitui(const char *papeis)
    {
        return chama(remote::identity::Operacional, "SubstituiCnpjConhecimentos",
                     {"01", QDate(2026, 12, 1), QDate(2026, 12, 10), Antigo, Novo, papeis});
    }
    // The bills of the replacement case: what each one is for is in its comment.
    void ctrcsDaSubstituicao()
    {
        ctrc({"000000000001", Antigo, Terceiro, nullptr, Antigo});        // sender who pays
        ctrc({"000000000002", Antigo, Terceiro, nullptr, Outro});         // third-party payer
        // Cancelled, so it must stay as it is although the sender matches.
        ctrc({"000000000003", Antigo, Terceiro, nullptr, Antigo, "CANCELADO"});
        // Its freight is not calculated yet, which keeps it out.
        ctrc({"000000000004", Antigo, Terceiro, nullptr, Antigo, "DOCUMENTO IMPRESSO", "AGUARDANDO CALCULO"});
        ctrc({"000000000005", Antigo, Terceiro, nullptr, Antigo});        // invoiced below
        ctrc({"000000000006", Outro, Terceiro, Antigo, Outro});           // consignee
        ctrc({"000000000007", Outro, Antigo, nullptr, Antigo});           // recipient who pays
        // Dated one day before the period starts. Situation, calculation and freight are restated
        // only to reach the date by position.
        ctrc({"000000000008", Antigo, Terceiro, nullptr, Antigo, "DOCUMENTO IMPRESSO", "FRETE CALCULADO", 1, {2026, 11, 30}});
        // This row is what makes bill 5 count as invoiced; nothing in the bill itself says so.
        db->exec(QStringLiteral("INSERT INTO ContaReceberConhecimento (FilialLancamento, Controle) VALUES ('01', '000000000005')"));
        // The invoices cover a replaced sender, a cancelled bill, a consignee and a replaced
        // recipient, so both CNPJ columns of an invoice can be checked for change and for no
        // change.
        nota("000000000001", "00000001", Antigo, Terceiro);
        nota("000000000003", "00000003", Antigo, Terceiro);
        nota("000000000006", "00000006", Outro, Terceiro);
        nota("000000000007", "00000007", Outro, Antigo);
    }

    // Declared before the fixture and the handle because members are destroyed in reverse order:
    // the database options must outlive the server that was started on them.
    test::BancoDoTeste banco{"cvemlote_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

TEST_F(EmLoteNoServidor, replacementChangesOnlyActiveCalculatedNotInvoicedBillsOnce)
{
    ctrcsDaSubstituicao();
    // Bills 1, 2, 6 and 7 change. Bill 3 is cancelled, 4 not calculated, 5 invoiced and 8 outside
    // the period.
    EXPECT_EQ(substitui("remetente;destinatario;consignatario").toInt(), 4);

    struct Esperado {
        const char *controle, *remetente, *destinatario, *consignatario, *pagador;
    };
    // The payer changes only where it was the replaced CNPJ: bill 1 (sender pays) and bill 7
    // (recipient pays) get Novo, while bills 2 and 6 keep Outro. An empty consignee must stay
    // empty and not pick up the new CNPJ.
    const Esperado esperados[] = {
        {"000000000001", Novo, Terceiro, "", Novo},
        {"000000000002", Novo, Terceiro, "", Outro},
        {"000000000003", Antigo, Terceiro, "", Antigo},
        {"000000000004", Antigo, Terceiro, "", Antigo},
        {"000000000005", Antigo, Terceiro, "", Antigo},
        {"000000000006", Outro, Terceiro, Novo, Outro},
        {"000000000007", Outro, Novo, "", Novo},
        {"000000000008", Antigo, Terceiro, "", Antigo},
    };
    for (const Esperado &e : esperados) {
        SCOPED_TRACE(e.controle);
        EXPECT_EQ(coluna(e.controle, "CnpjRemetente"), QLatin1String(e.remetente));
        EXPECT_EQ(coluna(e.controle, "CnpjDestinatario"), QLatin1String(e.destinatario));
        EXPECT_EQ(coluna(e.controle, "CnpjConsignatario"), QLatin1String(e.consignatario));
        EXPECT_EQ(coluna(e.controle, "CnpjResponsavelPeloFrete"), QLatin1String(e.pagador));
    }
    // An invoice follows its bill's role: a replaced sender changes Cnpj, a replaced recipient
    // changes CnpjDestinatario, and an invoice of a skipped bill keeps its old value.
    EXPECT_EQ(notas("000000000001", "Cnpj"), QStringList{Novo});
    EXPECT_EQ(notas("000000000003", "Cnpj"), QStringList{Antigo});
    EXPECT_EQ(notas("000000000006", "Cnpj"), QStringList{Outro});           // consignee: invoices untouched
    EXPECT_EQ(notas("000000000006", "CnpjDestinatario"), QStringList{Terceiro});
    EXPECT_EQ(notas("000000000007", "CnpjDestinatario"), QStringList{Novo});
    // One history line for each changed bill, under the session's user. The pattern stops before
    // the end of the word so the test does not depend on the rest of the text.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoHistoricoNova WHERE Usuario='MASTER' AND "
                                   "Historico LIKE 'Substitui%'")),
              4);

    // After the first run no eligible bill still names Antigo, so repeating the call is harmless
    // and adds no count.
    EXPECT_EQ(substitui("remetente;destinatario;consignatario").toInt(), 0) << "a second run finds nothing";
}

TEST_F(EmLoteNoServidor, replacementIsAllOrNothingAndNeedsARole)
{
    ctrcsDaSubstituicao();
    // With no role named the call succeeds, answers zero and leaves even an eligible bill alone.
    EXPECT_EQ(substitui("").toInt(), 0);
    EXPECT_EQ(coluna("000000000001", "CnpjRemetente"), QLatin1String(Antigo));

    billoflading::server::SubstituicaoDeCnpj s{"01", {2026, 12, 1}, {2026, 12, 10}, Antigo, Novo, true, true, true};
    // The hook is told each role as it is finished. Throwing after "remetente" stops the work when
    // the sender's changes are already made, so the checks below can pass only if those changes
    // are rolled back.
    s.depoisDoPapel = [](const QString &papel) {
        if (papel == QLatin1String("remetente"))
            throw db::DbError(QStringLiteral("sql"), QStringLiteral("falha depois do remetente"));
    };
    // The server function is called directly because the hook is a C++ callable and cannot be sent
    // as an argument of the remote call.
    auto c = f->connection();
    EXPECT_THROW(billoflading::server::substituiCnpjConhecimentos(*c, s, {"MASTER", "01", QDateTime::currentDateTime()}),
                 db::DbError);
    // Bill, payer, invoice and history belong to one transaction. Had any been committed apart,
    // bill 1 would show Novo or a history line would remain.
    EXPECT_EQ(coluna("000000000001", "CnpjRemetente"), QLatin1String(Antigo));
    EXPECT_EQ(coluna("000000000001", "CnpjResponsavelPeloFrete"), QLatin1String(Antigo));
    EXPECT_EQ(notas("000000000001", "Cnpj"), QStringList{Antigo});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoHistoricoNova WHERE Historico LIKE 'Substitui%'")), 0);
}

TEST_F(EmLoteNoServidor, groupingMakesOneBillPerPayerSenderRecipientAndCityWhenAsked)
{
    // Three bills alike in payer, sender, recipient and city, which must become a single one.
    for (const char *k : {"000000000011", "000000000012", "000000000013"}) {
        Ctrc c{k, Antigo, Terceiro, nullptr, Antigo, "AGUARDANDO AGRUPAR"};
        c.serie = "NF";
        c.frete = 10.1;   // three of them add up to 30.299999999999997 in floats
        c.data = {2026, 12, 3};
        ctrc(c);
    }
    // Distinct numbers, so all three invoices can sit together on the new bill.
    nota("000000000011", "00000011", Antigo, Terceiro);
    nota("000000000012", "00000012", Antigo, Terceiro);
    nota("000000000013", "00000013", Antigo, Terceiro);
    // Only one of the three has an observation; the new bill must carry exactly that one.
    db->exec(QStringLiteral("INSERT INTO ConhecimentoObservacao (FilialLancamento, Controle, Linha, Observacao) VALUES "
                            "('01', '000000000012', '001', 'FRAGIL')"));
    // a payer that splits by city: same parties, two delivery cities
    cliente(Outro, "OUTRO LTDA", "SOROCABA", "SIM");
    // Bills 21 and 22 are delivered in the recipient's city, SANTOS. Bill 23 gets its own delivery
    // place below, so a payer marked "SIM" ends with two new bills from these three.
    for (const char *k : {"000000000021", "000000000022", "000000000023"}) {
        Ctrc c{k, Outro, Terceiro, nullptr, Outro, "AGUARDANDO AGRUPAR"};
        c.serie = "NF";
        c.data = {2026, 12, 4};
        ctrc(c);
    }
    db->exec(QStringLiteral("INSERT INTO ConhecimentoLocalDeEntrega (FilialLancamento, Controle, Cidade, Uf) VALUES "
                            "('01', '000000000023', 'JUNDIAI', 'SP')"));
    // out of the filter: another service, another day, another series
    Ctrc fora{"000000000031", Antigo, Terceiro, nullptr, Antigo, "AGUARDANDO AGRUPAR"};
    // Its date of 5 December is inside the period asked for, so the service alone has to exclude
    // it.
    fora.serie = "NF";
    fora.servico = "02";
    ctrc(fora);
    Ctrc outraSerie{"000000000032", Antigo, Terceiro, nullptr, Antigo, "AGUARDANDO AGRUPAR"};
    // Matches in service and date; only the series differs from the "NF" asked for.
    outraSerie.serie = "NFST";
    ctrc(outraSerie);

    // The last two arguments are the service and the series that leave bills 31 and 32 out. The
    // first is the plain text "OUTRO", not the CNPJ constant Outro.
    const auto agrupa = [&](QDate ini, QDate fim) {
        return chama(remote::identity::Operacional, "AgruparConhecimento", {"OUTRO", "01", ini, fim, "01", "NF"});
    };
    EXPECT_FALSE(agrupa({2026, 12, 10}, {2026, 12, 11}).toBool()) << "an empty period makes nothing";
    EXPECT_TRUE(agrupa({2026, 12, 3}, {2026, 12, 5}).toBool());

    // The server chooses the new numbers, so the new bills are found through ConhecimentoGrupo,
    // which links each to its old ones. The order makes the rows predictable: payer 11... comes
    // before 44..., and within 44... the bill with 4 volumes comes before the one with 2.
    const auto novos = db->query(QStringLiteral(
        "SELECT Controle, CnpjResponsavelPeloFrete, FreteTotal, Volumes, SituacaoDaImpressaoDoCtrc, Usuario FROM CONHECIMENTO "
        "WHERE Controle IN (SELECT Controle FROM ConhecimentoGrupo) ORDER BY CnpjResponsavelPeloFrete, Volumes DESC"));
    // Must stop the test on failure, since the rows are indexed below.
    ASSERT_EQ(novos.rows.size(), 3);
    const QString grande = novos.rows[0].value(0).toString().trimmed();
    EXPECT_EQ(novos.rows[0].value(1).toString().trimmed(), QLatin1String(Antigo));
    // An exact comparison on purpose: a plain sum of 10.1 three times gives 30.299999999999997 and
    // would fail, so the total has to be rounded to cents.
    EXPECT_EQ(novos.rows[0].value(2).toDouble(), 30.3) << "freight summed to the cent";
    EXPECT_EQ(novos.rows[0].value(3).toInt(), 6);
    EXPECT_EQ(novos.rows[0].value(4).toString().trimmed(), QLatin1String("AGUARDANDO IMPRESSAO"));
    EXPECT_EQ(novos.rows[0].value(5).toString().trimmed(), QLatin1String("MASTER"));
    EXPECT_EQ(novos.rows[1].value(3).toInt(), 4) << "two bills delivered in the recipient's city";
    EXPECT_EQ(novos.rows[2].value(3).toInt(), 2) << "the one delivered in Jundiai";

    // The new bill carries the invoices and observations of all its old bills, and
    // ConhecimentoGrupo keeps one row per old bill.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoNotaFiscal WHERE Controle='%1'").arg(grande)), 3);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoObservacao WHERE Controle='%1'").arg(grande)), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoGrupo WHERE Controle='%1' AND ControleAntigo IN "
                                   "('000000000011', '000000000012', '000000000013')")
                        .arg(grande)),
              3);
    // The old bills are kept and marked, three from each payer: 3 + 3 = 6.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO WHERE SituacaoDaImpressaoDoCtrc='CTRC AGRUPADO'")), 6);
    EXPECT_EQ(coluna("000000000031", "SituacaoDaImpressaoDoCtrc"), QLatin1String("AGUARDANDO AGRUPAR"));
    EXPECT_EQ(coluna("000000000032", "SituacaoDaImpressaoDoCtrc"), QLatin1String("AGUARDANDO AGRUPAR"));
    // The new bill also enters the waiting-to-invoice table, once, with block code 001.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoAFaturar WHERE Controle='%1' AND CodigoDeBloqueio='001'").arg(grande)), 1);
    // The grouped bills are no longer "AGUARDANDO AGRUPAR", so the same period cannot group them
    // twice.
    EXPECT_FALSE(agrupa({2026, 12, 3}, {2026, 12, 5}).toBool()) << "nothing is left waiting";
}

TEST_F(EmLoteNoServidor, serviceChangeAndSeriesFixOfAWaitingBill)
{
    Ctrc c{"000000000041", Antigo, Terceiro, nullptr, Antigo, "AGUARDANDO AGRUPAR"};
    c.serie = "NF";
    ctrc(c);
    // Three invoices on a bill of series "NF": two with another series and one already right, to
    // show that all of them end with the bill's series.
    nota("000000000041", "00000001", Antigo, Terceiro, "UNI");
    nota("000000000041", "00000002", Antigo, Terceiro, "NF");
    nota("000000000041", "00000003", Antigo, Terceiro, "1");

    // Either code is refused with an error and the bill keeps its service, so a refusal leaves no
    // partial change.
    for (const char *invalido : {"99", "77"}) {
        SCOPED_TRACE(invalido);
        EXPECT_THROW(chama(remote::identity::Operacional, "AlteraServico", {"01", "000000000041", invalido}), data::RemoteError);
        EXPECT_EQ(coluna("000000000041", "Servico"), QLatin1String("01"));
    }
    chama(remote::identity::Operacional, "AlteraServico", {"01", "000000000041", "02"});
    EXPECT_EQ(coluna("000000000041", "Servico"), QLatin1String("02"));

    // The answer tells whether anything was changed: true while some invoice differs from the
    // bill's series, false once they all match.
    EXPECT_TRUE(chama(remote::identity::Operacional, "AcertaSerieDaNota", {"01", "000000000041"}).toBool());
    EXPECT_EQ(notas("000000000041", "SerieDaNota"), (QStringList{"NF", "NF", "NF"}));
    EXPECT_FALSE(chama(remote::identity::Operacional, "AcertaSerieDaNota", {"01", "000000000041"}).toBool());
}

TEST_F(EmLoteNoServidor, courtesyFreightBlocksOnlyWaitingActiveBillsUpToNineCents)
{
    // `faturado` adds a receivable row, `naFila` a row in the waiting table, and `bloqueia` is the
    // expected outcome.
    struct Caso {
        const char *controle;
        double frete;
        const char *situacao;
        bool faturado, naFila, bloqueia;
    };
    // The limit lies between bills 52 and 53: 0.09 is blocked and 0.10 is not, while zero freight
    // counts as courtesy too. Each bill after them has a freight low enough but is invoiced,
    // cancelled or not waiting; the last is both cancelled and invoiced.
    const Caso casos[] = {
        {"000000000051", 0.00, "DOCUMENTO IMPRESSO", false, true, true},
        {"000000000052", 0.09, "DOCUMENTO IMPRESSO", false, true, true},
        {"000000000053", 0.10, "DOCUMENTO IMPRESSO", false, true, false},
        {"000000000054", 0.05, "DOCUMENTO IMPRESSO", true, true, false},
        {"000000000055", 0.05, "CANCELADO", false, true, false},
        {"000000000056", 0.05, "DOCUMENTO IMPRESSO", false, false, false},
        {"000000000057", 0.09, "CANCELADO", true, true, false},
    };
    for (const Caso &k : casos) {
        Ctrc c{k.controle, Antigo, Terceiro, nullptr, Antigo, k.situacao};
        c.frete = k.frete;
        ctrc(c);
        if (k.naFila)
            db->exec(QStringLiteral("INSERT INTO ConhecimentoAFaturar (FilialLancamento, Controle, CodigoDeBloqueio) VALUES "
                                    "('01', :K, '001')"),
                     {pl("K", QLatin1String(k.controle))});
        if (k.faturado)
            db->exec(QStringLiteral("INSERT INTO ContaReceberConhecimento (FilialLancamento, Controle) VALUES ('01', :K)"),
                     {pl("K", QLatin1String(k.controle))});
    }
    // The block code has to be registered with its description before any bill can be shown as
    // blocked by it.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Descricao FROM FATURAMENTOBLOQUEIO WHERE CodigoDeBloqueio=:C"),
                         {pl("C", QLatin1String(billoflading::BloqueioFreteCortesia))})
                  .toString()
                  .trimmed(),
              QLatin1String("FRETE CORTESIA"));

    // Runs the call twice with the same expectations, to show that repeating it neither changes
    // another bill nor writes history again.
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_TRUE(chama(remote::identity::Faturamento, "AlteraSituacaoFaturamentoFreteCortesia", {}).toBool());
        for (const Caso &k : casos) {
            SCOPED_TRACE(k.controle);
            const QString codigo = db->scalar(QStringLiteral("SELECT CodigoDeBloqueio FROM ConhecimentoAFaturar WHERE Controle=:K"),
                                              {pl("K", QLatin1String(k.controle))})
                                       .toString()
                                       .trimmed();
            // Three outcomes: the courtesy code, the original 001 for a waiting bill that must not
            // be blocked, and empty text for bill 56, for which no waiting row may be created.
            EXPECT_EQ(codigo, k.bloqueia ? QLatin1String(billoflading::BloqueioFreteCortesia)
                                         : (k.naFila ? QLatin1String("001") : QLatin1String("")));
        }
        // One line each for bills 51 and 52. A second pass that wrote again would make it 4.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoHistoricoNova WHERE Usuario='MASTER' AND Historico LIKE '%CORTESIA'")), 2)
            << "the second run changes nothing";
    }
}

// A register's dataset on the registers' server, opened whole.
struct Catalogo {
    Catalogo(test::ServerFixture &f, const char *provider, const char *sql)
    {
        ds.setRemoteServer(&f.broker(remote::identity::OperacionalCadastro));
        ds.setProviderName(QLatin1String(provider));
        ds.setCommandText(QLatin1String(sql));
        ds.open();
    }
    // Adds a row with only a description and returns the code the server gave it. The code is read
    // after applyUpdates, when the server's value has come back into the dataset's current row. A
    // failed apply is recorded but does not stop the caller.
    QString insere(const char *descricao, const char *coluna)
    {
        ds.append();
        ds.fieldByName(QStringLiteral("Descricao"))->setAsString(QLatin1String(descricao));
        ds.post();
        EXPECT_EQ(ds.applyUpdates(0), 0);
        return ds.fieldByName(QLatin1String(coluna))->asString().trimmed();
    }
    ClientDataSet ds;
};

TEST_F(EmLoteNoServidor, catalogueCodesComeFromTheServerAndTheSystemProductStays)
{
    // Keeps the system's product, whose protection is tested below, and clears the rest so the
    // next codes are predictable.
    db->exec(QStringLiteral("DELETE FROM ConhecimentoProduto WHERE CodigoDoProduto<>'00000'"));
    db->exec(QStringLiteral("INSERT INTO ConhecimentoProduto (CodigoDoProduto, Descricao) VALUES ('00001', 'TYPED EARLIER')"));
    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoProduto WHERE CodigoDoProduto='00000'")), 1);

    // Both datasets are opened before either inserts, so b has not seen a's new row. Codes worked
    // out from a client's own rows would collide here.
    Catalogo a(*f, billoflading::ProviderConhecimentoProduto, billoflading::emlote::Produtos);
    Catalogo b(*f, billoflading::ProviderConhecimentoProduto, billoflading::emlote::Produtos);
    const QString primeiro = a.insere("ALIMENTOS", "CodigoDoProduto");
    const QString segundo = b.insere("MAQUINAS", "CodigoDoProduto");
    // 00001 is taken by the row inserted directly, so the first free code is 00002 and the other
    // client's insert gets 00003.
    EXPECT_EQ(primeiro, QLatin1String("00002")) << "codes already used are skipped";
    EXPECT_EQ(segundo, QLatin1String("00003"));

    // the system's product refuses a delete through its provider and through the generic one
    ASSERT_TRUE(a.ds.locate(QStringLiteral("CodigoDoProduto"), QStringLiteral("00000")));
    // The removal itself is local; the refusal shows only when the change is applied, as an error
    // count above zero.
    a.ds.remove();
    EXPECT_GT(a.ds.applyUpdates(0), 0);
    ClientDataSet geral;
    geral.setRemoteServer(&f->broker(remote::identity::OperacionalCadastro));
    geral.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    geral.setCommandText(QStringLiteral("Select * From ConhecimentoProduto where CodigoDoProduto='00000'"));
    geral.open();
    ASSERT_FALSE(geral.eof());
    geral.remove();
    EXPECT_GT(geral.applyUpdates(0), 0);
    // nor through client SQL, which may only read the catalogues
    ClientDataSet sql;
    sql.setRemoteServer(&f->broker(remote::identity::OperacionalCadastro));
    sql.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    sql.setCommandText(QStringLiteral("Delete From ConhecimentoProduto where CodigoDoProduto='00000'"));
    EXPECT_THROW(sql.open(), data::RemoteError);
    // Still there after all three attempts: its own provider, the generic provider and a direct
    // DELETE.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoProduto WHERE CodigoDoProduto='00000'")), 1);

    // the same code protects nothing among the packagings
    db->exec(QStringLiteral("INSERT INTO ConhecimentoEmbalagem (CodigoDaEmbalagem, Descricao) VALUES ('00000', 'CAIXA')"));
    Catalogo e(*f, billoflading::ProviderConhecimentoEmbalagem, billoflading::emlote::Embalagens);
    ASSERT_TRUE(e.ds.locate(QStringLiteral("CodigoDaEmbalagem"), QStringLiteral("00000")));
    e.ds.remove();
    // For a packaging the same code is an ordinary row, so the delete applies without errors and
    // leaves the table empty.
    EXPECT_EQ(e.ds.applyUpdates(0), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoEmbalagem")), 0);
    // Numbering starts at 00001 even in an empty table; the freed 00000 is not given out.
    EXPECT_EQ(e.insere("PALETE", "CodigoDaEmbalagem"), QLatin1String("00001"));
}

} // namespace

namespace {

// Every statement the screens send, opened on this engine through the providers they name.
TEST_F(EmLoteNoServidor, theScreensStatementsRunOnThisEngine)
{
    ctrcsDaSubstituicao();
    using namespace billoflading::emlote;
    // Opens one statement through the named server and provider and returns its row count. A
    // statement the engine cannot run fails at open, so even a loose expectation on the count
    // tests the SQL.
    const auto abre = [&](const remote::ServerIdentity &id, const char *provider, const QString &sql,
                          const QList<std::pair<const char *, QVariant>> &params) {
        ClientDataSet ds;
        ds.setRemoteServer(&f->broker(id));
        ds.setProviderName(QLatin1String(provider));
        ds.setCommandText(sql);
        for (const auto &[n, v] : params)
            ds.setParam(QLatin1String(n), v);
        ds.open();
        return ds.recordCount();
    };
    // Bills are stored at midnight, so an end at midnight of the 10th still takes in that day.
    const QDateTime ini(QDate(2026, 12, 1), QTime(0, 0)), fim(QDate(2026, 12, 10), QTime(0, 0));
    // ConhecimentosDoCnpj ends inside an open parenthesis. The caller appends the conditions of
    // the chosen roles joined by "or" and closes it, as the final bracket does here.
    const QString lista = QLatin1String(ConhecimentosDoCnpj) +
                          QStringLiteral("(cnh.cnpjremetente=:cnpjanterior) or (cnh.cnpjconsignatario=:cnpjanterior) )");
    // Bills 1 and 2 match as sender and bill 6 as consignee. Bill 7 has the CNPJ only as
    // recipient, a role this condition leaves out.
    EXPECT_EQ(abre(remote::identity::Faturamento, "DataSetProvider_Geral", lista,
                   {{"filial", "01"}, {"dataini", ini}, {"datafim", fim}, {"cnpjanterior", Antigo}}),
              3);
    EXPECT_EQ(abre(remote::identity::Licenca, "DataSetProvider_Geral", QLatin1String(Cliente), {{"cnpj", Antigo}}), 1);
    // The number of branches is not fixed by this test, so the check is only that the statement
    // opens.
    EXPECT_GE(abre(remote::identity::Operacional, "DataSetProvider_Geral", QLatin1String(Filiais), {}), 0);
    EXPECT_EQ(abre(remote::identity::Operacional, "DataSetProvider_Geral", QLatin1String(ServicoValido), {{"P0", "99"}, {"P2", "99"}}),
              0);
    // At least the two services SetUp makes sure of; the database may hold others.
    EXPECT_GE(abre(remote::identity::Operacional, "DataSetProvider_Geral", QLatin1String(Servicos), {{"P0", "99"}}), 2);
    EXPECT_EQ(abre(remote::identity::Operacional, "DataSetProvider_Geral", QLatin1String(NotasDoAgrupamento),
                   {{"P0", "01"}, {"P1", "000000000001"}}),
              1);
    // Turns bill 1 into one waiting to be grouped, since none of the replacement bills has that
    // situation or series. It is then the single row that matches on branch, situation, period,
    // series and service.
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET SerieDoConhecimento='NF', SituacaoDaImpressaoDoCtrc='AGUARDANDO AGRUPAR', "
                            "DataDeCadastro=DataDeEmissao WHERE Controle='000000000001'"));
    EXPECT_EQ(abre(remote::identity::Operacional, billoflading::ProviderAlteraServico, QLatin1String(AAgrupar),
                   {{"P0", "01"}, {"P1", "AGUARDANDO AGRUPAR"}, {"P2", ini}, {"P3", fim}, {"P4", "NF"}, {"P5", "01"}}),
              1);
}

} // namespace
