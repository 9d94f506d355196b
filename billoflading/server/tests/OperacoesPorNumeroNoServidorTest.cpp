// The by-number operations through the in-process server and the real wire, on SQLite or a fresh
// PostgreSQL database: each method re-checks its screen's gate on the stored bill, changes the
// bill in one transaction with its history line, and refuses what the screen would refuse.
#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "billoflading/ConsultasDasOperacoes.h"
#include "billoflading/OperacoesPorNumero.h"
#include "billoflading/server/ServidorOperacoesPorNumero.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>
#include <thread>

using namespace cv;
using namespace cv::billoflading;

namespace {

// The value goes in without a declared field type. Where a value may be null, ctrc() builds
// data::Param itself and names the type, because a null QVariant says nothing about the column it
// is meant for.
data::Param po(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// One hand-made bill. entregue decides whether the delivery date, its entry date and the days
// taken are filled or null; faturado decides which of the two billing tables gets the bill's row.
// Both are expanded in ctrc().
struct CtrcOper {
    const char *controle, *serie, *numero, *situacao;
    bool entregue;
    const char *codigoCte, *dacte;
    bool faturado;
};

// 01/...1 printed, delivered, in the billing queue under block 005, three invoices, two
// observations and a delivery place; the rest one state each.
const CtrcOper ctrcsOper[] = {
    {"000000000001", "A", "00000100", "DOCUMENTO IMPRESSO", true, "", "", false},
    {"000000000002", "A", "00000101", "AGUARDANDO IMPRESSAO", false, "", "", false},
    {"000000000003", "A", "00000102", "CANCELADO", true, "", "", false},
    {"000000000004", "A", "00000103", "DOCUMENTO IMPRESSO", false, "", "", true},
    {"000000000005", "UNI", "00000104", "DOCUMENTO IMPRESSO", false, "100", "35261211111111000111570010000001041000001040", false},
    {"000000000006", "UNI", "00000105", "DOCUMENTO IMPRESSO", false, "225", "", false},
    {"000000000007", "A", "00000106", "CTRC AGRUPADO", false, "", "", false},
    {"000000000008", "A", "00000107", "DOCUMENTO IMPRESSO", false, "", "", false},
    {"000000000009", "A", "00000108", "DOCUMENTO IMPRESSO", false, "", "", false},
};

// The tests change bills through chama() or recusa(), which go over the wire, and read the result
// with campo(), historico() and conta(), which query the database directly. So an expectation
// never rests on what the server says about its own work, apart from the returned value.
class OperacoesNoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        abre(banco.opcoes);
    }
    // Builds the server and the whole seed anew. A test may call it a second time with another
    // user in the options; what the first half of that test did to the seeded bills is then
    // undone.
    void abre(test::ServerFixtureOptions o)
    {
        // The handle came from the server about to be replaced, so it is given back first.
        // TearDown keeps the same order.
        db = {};
        f = std::make_unique<test::ServerFixture>(o);
        db = f->connection();
        // A fixed clock, later than the seeded issue date of 1 December and delivery date of 5
        // December 2026, keeps the outcome independent of the day the tests run.
        f->setClock(QDateTime(QDate(2026, 12, 17), QTime(10, 30, 0)));
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        db->exec(QStringLiteral("DELETE FROM ConhecimentoHistoricoNova"));
        db->exec(QStringLiteral("DELETE FROM ConhecimentoServico"));
        // a second fixture on one PostgreSQL database finds the first one's rows
        db->exec(QStringLiteral("DELETE FROM FATURAMENTOBLOQUEIO"));
        db->exec(QStringLiteral("DELETE FROM ContaReceberConhecimento"));
        // The percentages are the share of the freight a new document takes: with 33.3 a freight
        // of 200.5 becomes 66.77, with 50 it becomes 100.25.
        // aNewDocumentCopiesTheBillWithTheServicesShareOfTheFreight depends on these figures.
        db->exec(QStringLiteral("INSERT INTO ConhecimentoServico (Servico, Descricao, PercentualValorDoServico) VALUES "
                                "('01', 'NORMAL', 100), ('05', 'REENTREGA', 50), ('06', 'DEVOLUCAO', 33.3)"));
        // Code 005 is what ctrc() gives each queued bill, and 003 is the code the tests change to.
        // Code 999 has to stay out of this table, since two tests expect it to be refused as
        // unknown.
        db->exec(QStringLiteral("INSERT INTO FATURAMENTOBLOQUEIO (CodigoDeBloqueio, Descricao) VALUES ('003', 'LIBERADO PARA FATURAR'), "
                                "('005', 'AGUARDANDO COMPROVANTE')"));
        // CLIENTE is not emptied above, so each client is inserted only if its Cnpj is not there
        // yet. These two are the sender and the recipient of the seeded bills; 99.999.999/0001-99
        // must stay absent for the unknown payer case.
        for (const char *cnpj : {"11.111.111/0001-11", "22.222.222/0001-22"})
            db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Cidade, Uf) SELECT :C, :R, 'CAMPINAS', 'SP' "
                                    "WHERE NOT EXISTS (SELECT 1 FROM CLIENTE WHERE Cnpj=:C)"),
                     {po("C", QLatin1String(cnpj)), po("R", QStringLiteral("CLIENTE ") + QLatin1String(cnpj).left(2))});
        for (const CtrcOper &c : ctrcsOper)
            ctrc(c);
        // the branch's control counter goes on past the bills made here by hand
        db::Transaction tx(*db);
        // The seeded controls end at 000000000009, so a control drawn after 100 cannot meet one of
        // them when GerarNovoDocumento makes a bill.
        db::setLastNumber(*db, QStringLiteral("Conhecimento.Controle.01"), 100);
        // Committed before any call is made, because a call running on another connection sees the
        // counter only after the commit.
        tx.commit();
        // Bill 1 gets three invoices, two observations and one delivery place. The counts differ
        // on purpose of the copy test, which compares them table by table with those of the new
        // bill.
        for (const char *nf : {"00004711", "00004712", "00004713"})
            db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, "
                                    "Servico, ValorDaNota) VALUES ('01', '000000000001', '11.111.111/0001-11', :N, '1', '01', 100)"),
                     {po("N", QLatin1String(nf))});
        db->exec(QStringLiteral("INSERT INTO ConhecimentoObservacao (FilialLancamento, Controle, Linha, Observacao) VALUES "
                                "('01', '000000000001', '001', 'primeira'), ('01', '000000000001', '002', 'segunda')"));
        db->exec(QStringLiteral("INSERT INTO ConhecimentoLocalDeEntrega (FilialLancamento, Controle, Endereco, Cidade, Uf) VALUES "
                                "('01', '000000000001', 'RUA DAS FLORES 10', 'JUNDIAI', 'SP')"));
    }
    // The connection handle goes before the server that lent it.
    void TearDown() override
    {
        db = {};
        f.reset();
    }
    // Inserts the bill and its billing row. All bills share the issue date of 1 December 14:00,
    // the sender as payer, and the amounts 80, 200.5 and a rate of 12. A delivered one has 5
    // December in both delivery dates, as :D is used twice, and 4 days taken.
    void ctrc(const CtrcOper &c)
    {
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, "
                                "CifFob, DataDeEmissao, DataDeEntrega, DataLactoDataDeEntrega, DiasGastosNaEntrega, "
                                "SituacaoDaImpressaoDoCtrc, CodigoDoErroCte, DACTE, FretePeso, FreteTotal, FreteAliquotaIcms) "
                                "VALUES ('01', :C, '01', '01', '02', :S, :N, '11.111.111/0001-11', '22.222.222/0001-22', "
                                "'11.111.111/0001-11', 'CIF', :E, :D, :D, :G, :Sit, :Cod, :K, 80, 200.5, 12)"),
                 {po("C", QLatin1String(c.controle)), po("S", QLatin1String(c.serie)), po("N", QLatin1String(c.numero)),
                  data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 1), QTime(14, 0)), data::FieldType::DateTime},
                  data::Param{QStringLiteral("D"), c.entregue ? QVariant(QDateTime(QDate(2026, 12, 5), QTime(0, 0))) : QVariant(),
                              data::FieldType::DateTime},
                  data::Param{QStringLiteral("G"), c.entregue ? QVariant(4) : QVariant(), data::FieldType::Integer},
                  po("Sit", QLatin1String(c.situacao)), po("Cod", QLatin1String(c.codigoCte)), po("K", QLatin1String(c.dacte))});
        // A bill gets a row in one of the two tables, never in both. An invoiced one is tied to
        // invoice 00000077 series A of company 01, from which the refusals build "01-00000077-A".
        // The others wait in the queue under block 005, the cancelled and the unprinted ones
        // included.
        if (c.faturado)
            db->exec(QStringLiteral("INSERT INTO ContaReceberConhecimento (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura) "
                                    "VALUES ('01', :C, '01', '00000077', 'A')"),
                     {po("C", QLatin1String(c.controle))});
        else
            db->exec(QStringLiteral("INSERT INTO ConhecimentoAFaturar (FilialLancamento, Controle, CodigoDeBloqueio) VALUES ('01', :C, '005')"),
                     {po("C", QLatin1String(c.controle))});
    }
    // A refusal leaves here as data::RemoteError. Tests that need the error's code catch it
    // themselves, while those that need the text go through recusa().
    QVariant chama(const remote::ServerIdentity &id, const char *metodo, const remote::Args &args)
    {
        return f->broker(id).appServer().call(QLatin1String(metodo), args);
    }
    // The refusal's text, or empty when the call went through.
    QString recusa(const remote::ServerIdentity &id, const char *metodo, const remote::Args &args)
    {
        try {
            // The returned value is dropped, so a method that answers false without throwing
            // counts as gone through. Such answers have to be checked with chama(), as the
            // cancellation test does for "Re-Imprimir".
            chama(id, metodo, args);
        } catch (const data::RemoteError &e) {
            // An error without text still yields its code, so that it is not taken for an accepted
            // call.
            return e.message().isEmpty() ? e.code() : e.message();
        }
        return {};
    }
    // The column name is put into the text because an identifier cannot be bound as a parameter;
    // the control is bound. Blanks are trimmed, so padded columns compare equal, and a NULL reads
    // as an empty string, which is how the tests check for cleared dates.
    QString campo(const char *controle, const char *coluna)
    {
        return db->scalar(QStringLiteral("SELECT %1 FROM CONHECIMENTO WHERE FilialLancamento='01' AND Controle=:C").arg(QLatin1String(coluna)),
                          {po("C", QLatin1String(controle))})
            .toString()
            .trimmed();
    }
    // Gives each line as "user:text". The order is by text and not by time, so a test with several
    // lines must not read the order of events from it.
    QStringList historico(const QString &controle)
    {
        QStringList out;
        const data::DataPacket p = db->query(QStringLiteral("SELECT Usuario, Historico FROM ConhecimentoHistoricoNova "
                                                            "WHERE FilialLancamento='01' AND Controle=:C ORDER BY Historico"),
                                             {po("C", controle)});
        for (const data::Row &r : p.rows)
            out << r.value(0).toString().trimmed() + u':' + r.value(1).toString().trimmed();
        return out;
    }
    int conta(const QString &sql, const data::Params &p = {}) { return db->scalar(sql, p).toInt(); }

    // Declared before f and db, so it is destroyed after them: members go in reverse order, and
    // the server and its handle are gone before the test's database is.
    test::BancoDoTeste banco{"cvopernum_"};
    std::unique_ptr<test::ServerFixture> f;
    // The member shares its name with the namespace db. Names such as db::Transaction still work
    // inside the class, because the lookup before "::" ignores variables.
    db::ConnectionHandle db;
};

// A reference and not a copy, so &Oper in the tables below is the address of the identity itself.
const auto &Oper = remote::identity::Operacional;

TEST_F(OperacoesNoServidor, eachMethodRefusesWhatItsScreenRefuses)
{
    // resto holds what follows the branch and the control in the call. recusaContem is a fragment
    // of the expected text, not the whole of it.
    struct Caso {
        const char *metodo;
        const remote::ServerIdentity *id;
        const char *controle;
        remote::Args resto;
        const char *recusaContem;   // empty: accepted
    };
    // The cases run in order on one database, and the accepted ones really change their bill. Bill
    // 1 loses its delivery date in the third row, for example, so a later row expecting it to be
    // delivered would fail.
    const Caso casos[] = {
        {"EstornaDataDeEntregaCnh", &Oper, "000000000003", {"01", "X"}, "Cancelado"},
        {"EstornaDataDeEntregaCnh", &Oper, "000000000008", {"01", "X"}, "não possui Data de Entrega"},
        {"EstornaDataDeEntregaCnh", &Oper, "000000000001", {"01", "X"}, ""},
        {"CnhCancelar", &Oper, "000000000003", {"Cancelar", "MOTIVO DO CANCELAMENTO X"}, "já esta Cancelado"},
        {"CnhCancelar", &Oper, "000000000002", {"Cancelar", "MOTIVO DO CANCELAMENTO X"}, "ainda não foi Impresso"},
        {"CnhCancelar", &Oper, "000000000004", {"Cancelar", "MOTIVO DO CANCELAMENTO X"}, "01-00000077-A"},
        {"CnhCancelar", &Oper, "000000000009", {"Cancelar", "MOTIVO DO CANCELAMENTO X"}, ""},
        {"AlterarNumeroDoConhecimento", &Oper, "000000000003", {"555"}, "CANCELADO"},
        {"AlterarNumeroDoConhecimento", &Oper, "000000000007", {"555"}, "CTRC AGRUPADO"},
        {"AlterarNumeroDoConhecimento", &Oper, "000000000004", {"555"}, "Faturado"},
        {"AlterarNumeroDoConhecimento", &Oper, "000000000005", {"555"}, "Chave de Acesso"},
        {"AlterarNumeroDoConhecimento", &Oper, "000000000008", {"abc"}, "Digite Apenas Numero"},
        // a bill awaiting printing may be renumbered: that gate is the by-number screen's only
        {"AlterarNumeroDoConhecimento", &Oper, "000000000002", {"556"}, ""},
        {"AlteraDataDeEmissaoCnh", &Oper, "000000000002", {QDate(2026, 12, 3)}, "ainda não foi Impresso"},
        {"AlteraDataDeEmissaoCnh", &Oper, "000000000003", {QDate(2026, 12, 3)}, ""},
        {"GerarNovoDocumento", &Oper, "000000000002", {"05", "SIM", "", "MASTER"}, "ainda não foi Impresso"},
        {"GerarNovoDocumento", &Oper, "000000000003", {"05", "SIM", "", "MASTER"}, "Cancelado"},
        {"GerarNovoDocumento", &Oper, "000000000008", {"99", "SIM", "", "MASTER"}, "Serviço não Cadastrado"},
        {"AlteraBloqueioDeFaturamento", &remote::identity::Licenca, "000000000002", {"003"}, "DOCUMENTO NÃO IMPRESSO"},
        {"AlteraBloqueioDeFaturamento", &remote::identity::Licenca, "000000000003", {"003"}, "Cancelado"},
        {"AlteraBloqueioDeFaturamento", &remote::identity::Licenca, "000000000004", {"003"}, "JÁ FATURADO - FATURA 01-00000077-A"},
        {"AlteraBloqueioDeFaturamento", &remote::identity::Licenca, "000000000008", {"999"}, "não Cadastrada"},
        {"AlteraResponsavelPeloFrete", &remote::identity::Faturamento, "000000000004", {"22.222.222/0001-22", "X", "MASTER"},
         "JÁ FATURADO"},
        {"AlteraResponsavelPeloFrete", &remote::identity::Faturamento, "000000000008", {"99.999.999/0001-99", "X", "MASTER"},
         "Cliente não Cadastrado!"},
        {"EstornaDataDeEntregaCnh", &Oper, "000000009999", {"01", "X"}, "não Cadastrado"},
    };
    for (const Caso &c : casos) {
        // Three columns joined into one string serve as a before and after mark. Neither the
        // payer, the delivery date nor the block code is part of it, so a change there would have
        // to be checked separately.
        const QString antes = campo(c.controle, "SituacaoDaImpressaoDoCtrc") + campo(c.controle, "Conhecimento") +
                              campo(c.controle, "DataDeEmissao");
        const int historicoAntes = historico(QLatin1String(c.controle)).size();
        // Each by-number method takes the branch and the control first; the case's own arguments
        // are appended.
        remote::Args args{"01", c.controle};
        args += c.resto;
        const QString r = recusa(*c.id, c.metodo, args);
        const std::string onde = std::string(c.metodo) + " " + c.controle;
        // The empty case needs its own branch, because contains() is true for an empty fragment
        // whatever the text is.
        if (*c.recusaContem == 0) {
            EXPECT_TRUE(r.isEmpty()) << onde << ": " << r.toStdString();
            // An accepted operation writes one history line, no more. The count is compared with
            // the one before, as earlier cases may have left lines on the same bill.
            EXPECT_EQ(historico(QLatin1String(c.controle)).size(), historicoAntes + 1) << onde;
        } else {
            EXPECT_TRUE(r.contains(QString::fromUtf8(c.recusaContem))) << onde << ": " << r.toStdString();
            EXPECT_EQ(campo(c.controle, "SituacaoDaImpressaoDoCtrc") + campo(c.controle, "Conhecimento") +
                          campo(c.controle, "DataDeEmissao"),
                      antes)
                << onde;
            // A refusal leaves no trace in the history either.
            EXPECT_EQ(historico(QLatin1String(c.controle)).size(), historicoAntes) << onde;
        }
    }
}

TEST_F(OperacoesNoServidor, reversalClearsTheDeliveryAndWritesTheSessionsUser)
{
    // The call sends OUTRO as its last argument, yet the history line below carries MASTER: the
    // name comes from the session and not from what the client sends.
    EXPECT_TRUE(chama(Oper, "EstornaDataDeEntregaCnh", {"01", "000000000001", "09", "OUTRO"}).toBool());
    // The date, the date it was entered and the days taken go together; leaving one behind would
    // keep half a delivery on the bill.
    EXPECT_EQ(campo("000000000001", "DataDeEntrega"), "");
    EXPECT_EQ(campo("000000000001", "DataLactoDataDeEntrega"), "");
    EXPECT_EQ(campo("000000000001", "DiasGastosNaEntrega"), "");
    EXPECT_EQ(historico(QStringLiteral("000000000001")), QStringList{QStringLiteral("MASTER:Estorno da Data de Entrega")});
    // delivered no more: a second reversal is refused
    EXPECT_TRUE(recusa(Oper, "EstornaDataDeEntregaCnh", {"01", "000000000001", "09", "OUTRO"}).contains(QStringLiteral("Data de Entrega")));
}

TEST_F(OperacoesNoServidor, cancellationStoresTheReasonAndLeavesTheBillingQueue)
{
    // The prefix with its final blank has 23 characters, so of the 200 typed ones 77 are kept and
    // the whole reason is 100 long.
    const QString motivo = motivoDoCancelamento(QString(200, u'x'));
    EXPECT_EQ(motivo, QStringLiteral("MOTIVO DO CANCELAMENTO ") + QString(77, u'x'));
    EXPECT_TRUE(chama(Oper, "CnhCancelar", {"01", "000000000008", "Cancelar", motivo}).toBool());
    EXPECT_EQ(campo("000000000008", "SituacaoDaImpressaoDoCtrc"), "CANCELADO");
    EXPECT_EQ(historico(QStringLiteral("000000000008")), QStringList{QStringLiteral("MASTER:") + motivo});
    // The bill had a row in the queue from ctrc(), so zero here means that the cancellation
    // removed it.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoAFaturar WHERE Controle='000000000008'")), 0);

    // the hidden second choice sends another word: nothing happens
    EXPECT_FALSE(chama(Oper, "CnhCancelar", {"01", "000000000001", "Re-Imprimir", motivo}).toBool());
    // The call above answered false without raising an error, which is why the stored situation is
    // read as well.
    EXPECT_EQ(campo("000000000001", "SituacaoDaImpressaoDoCtrc"), "DOCUMENTO IMPRESSO");
}

TEST_F(OperacoesNoServidor, aCteIsCancelledHereOnlyByMasterAndNeverWhileSefazHoldsIt)
{
    // MASTER: a CT-e SEFAZ rejected may go; an authorised one may not
    EXPECT_TRUE(recusa(Oper, "CnhCancelar", {"01", "000000000005", "Cancelar", "MOTIVO DO CANCELAMENTO X"}).contains(QStringLiteral("SEFAZ")));
    // Bill 5 has code 100 and an access key.
    EXPECT_EQ(campo("000000000005", "SituacaoDaImpressaoDoCtrc"), "DOCUMENTO IMPRESSO");
    // The states come from the server's own list, so one added there is tried here too. Bill 6 can
    // serve for all of them because each refusal leaves it uncancelled.
    for (const QString &s : server::situacoesDoCteValido()) {
        db->exec(QStringLiteral("UPDATE CONHECIMENTO SET CodigoDoErroCte=:S WHERE Controle='000000000006'"), {po("S", s)});
        EXPECT_TRUE(recusa(Oper, "CnhCancelar", {"01", "000000000006", "Cancelar", "MOTIVO DO CANCELAMENTO X"}).contains(QStringLiteral("SEFAZ")))
            << s.toStdString();
    }
    // The same bill with code 225, which is not refused, goes through. That shows the state was
    // the reason for the refusals above, not something else about the bill.
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET CodigoDoErroCte='225' WHERE Controle='000000000006'"));
    EXPECT_EQ(recusa(Oper, "CnhCancelar", {"01", "000000000006", "Cancelar", "MOTIVO DO CANCELAMENTO X"}), QString());
    EXPECT_EQ(campo("000000000006", "SituacaoDaImpressaoDoCtrc"), "CANCELADO");

    // another login of full rights, bypassing the screen
    test::ServerFixtureOptions o = banco.opcoes;
    // The second value is what separates this login from the one in the next test: with "9" it may
    // cancel an ordinary bill, with "1" it is denied.
    o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("9"), QStringLiteral("01")};
    // The seed is written again, so bill 6, cancelled a few lines above, is printed once more and
    // has code 225.
    abre(o);
    // MASTER cancelled a bill in this very state just before, so what is refused here is the
    // login.
    EXPECT_EQ(recusa(Oper, "CnhCancelar", {"01", "000000000006", "Cancelar", "MOTIVO DO CANCELAMENTO X"}), mensagemCteSoPeloMaster());
    EXPECT_EQ(campo("000000000006", "SituacaoDaImpressaoDoCtrc"), "DOCUMENTO IMPRESSO");
    // Bill 8 is not a CT-e, and the same login cancels it. The refusal above is therefore tied to
    // the kind of bill and not to a lack of rights.
    EXPECT_EQ(recusa(Oper, "CnhCancelar", {"01", "000000000008", "Cancelar", "MOTIVO DO CANCELAMENTO X"}), QString());
}

TEST_F(OperacoesNoServidor, aUserWithoutTheScreensMenuRowIsRefused)
{
    test::ServerFixtureOptions o = banco.opcoes;
    o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    abre(o);
    struct Chamada {
        const remote::ServerIdentity *id;
        const char *metodo;
        remote::Args args;
    };
    // The arguments are ones that would otherwise do: bill 1 is delivered, bill 8 is printed and
    // queued, and the codes and the client exist. A denial can then come from the rights alone.
    const Chamada chamadas[] = {
        {&Oper, "EstornaDataDeEntregaCnh", {"01", "000000000001", "01", "JOAO"}},
        {&Oper, "CnhCancelar", {"01", "000000000008", "Cancelar", "MOTIVO DO CANCELAMENTO X"}},
        {&Oper, "AlterarNumeroDoConhecimento", {"01", "000000000008", "555"}},
        {&Oper, "AlteraDataDeEmissaoCnh", {"01", "000000000008", QDate(2026, 12, 3)}},
        {&Oper, "GerarNovoDocumento", {"01", "000000000008", "05", "SIM", "", "JOAO"}},
        {&remote::identity::Licenca, "AlteraBloqueioDeFaturamento", {"01", "000000000008", "003"}},
        {&remote::identity::Faturamento, "AlteraResponsavelPeloFrete", {"01", "000000000008", "22.222.222/0001-22", "X", "JOAO"}},
    };
    // recusa() would return the message, and here the code "denied" is what counts, so the error
    // is caught in place.
    for (const Chamada &c : chamadas) {
        try {
            chama(*c.id, c.metodo, c.args);
            ADD_FAILURE() << c.metodo << " went through";
        } catch (const data::RemoteError &e) {
            EXPECT_EQ(e.code(), "denied") << c.metodo;
        }
    }
    // abre() emptied the history, so any line found would come from a denied call.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoHistoricoNova")), 0);
}

TEST_F(OperacoesNoServidor, renumberingPadsAndRefusesANumberOfTheSameOriginAndSeries)
{
    // The number is stored padded to eight digits: 123 becomes 00000123. The history line gives
    // both numbers in padded form.
    EXPECT_TRUE(chama(Oper, "AlterarNumeroDoConhecimento", {"01", "000000000008", "123"}).toBool());
    EXPECT_EQ(campo("000000000008", "Conhecimento"), "00000123");
    EXPECT_EQ(historico(QStringLiteral("000000000008")),
              QStringList{QString::fromUtf8("MASTER:Número do Conhecimento Alterado de 00000107 para 00000123")});
    // 00000100 is bill 1's, same origin and series
    EXPECT_TRUE(recusa(Oper, "AlterarNumeroDoConhecimento", {"01", "000000000008", "100"}).contains(QStringLiteral("já existe")));
    // The refused call leaves the number of the previous, accepted one.
    EXPECT_EQ(campo("000000000008", "Conhecimento"), "00000123");
    // the same number in another series is free
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET SerieDoConhecimento='B' WHERE Controle='000000000008'"));
    // Bill 1 still has 00000100 in series A. Bill 8 is now in series B, so the same number no
    // longer collides.
    EXPECT_EQ(recusa(Oper, "AlterarNumeroDoConhecimento", {"01", "000000000008", "100"}), QString());
}

// Two sessions take one number for two bills at once: the second waits for the first's lock
// on the series, then finds the number taken.
TEST_F(OperacoesNoServidor, twoRenumberingsToOneNumberAtOnceLetOnlyOneThrough)
{
    // The server function is called directly, without a session, so user, branch and time have to
    // be handed in.
    const server::QuemAltera q{QStringLiteral("MASTER"), QStringLiteral("01"), QDateTime(QDate(2026, 12, 17), QTime(10, 0))};
    // This local name hides the member banco for the rest of the test. It is the pool from which
    // both sessions take a connection.
    db::Database &banco = f->database().database();
    auto a = banco.acquire();
    // Stays open across the start of the second thread, so number 777 is written but not yet
    // visible to others while the second session asks for it.
    db::Transaction txA(*a);
    server::alteraNumeroDoConhecimento(*a, QStringLiteral("01"), QStringLiteral("000000000001"), QStringLiteral("777"), q);

    QString recusaDoSegundo;
    bool segundoPassou = false;
    std::thread segundo([&] {
        // The thread takes a connection of its own. On the first one it would run inside the same
        // transaction and have no lock to wait for.
        auto b = banco.acquire();
        try {
            // Declared inside the try, so on a refusal the transaction ends without a commit
            // before the message is stored.
            db::Transaction txB(*b);
            server::alteraNumeroDoConhecimento(*b, QStringLiteral("01"), QStringLiteral("000000000008"), QStringLiteral("777"), q);
            txB.commit();
            segundoPassou = true;
        } catch (const data::RemoteError &e) {
            recusaDoSegundo = e.message();
        }
    });
    // The pause decides which path is exercised, not the result: a second session that arrives
    // after the commit finds the number taken just the same.
    QThread::msleep(300);   // lets the second session reach the lock before the first commits
    // The commit has to come before the join. The other way round, this thread would wait for one
    // that is itself waiting for the lock held here.
    txA.commit();
    segundo.join();
    a = {};
    // Both variables are written by the second thread and read only after the join, so they need
    // no lock.
    EXPECT_FALSE(segundoPassou);
    EXPECT_TRUE(recusaDoSegundo.contains(QStringLiteral("já existe"))) << recusaDoSegundo.toStdString();
    // The count covers all bills, so it would show a second holder of the number even if the
    // refusal had come with a changed bill.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO WHERE Conhecimento='00000777'")), 1);
    EXPECT_EQ(campo("000000000001", "Conhecimento"), "00000777");
}

TEST_F(OperacoesNoServidor, aNewDocumentCopiesTheBillWithTheServicesShareOfTheFreight)
{
    // Service 06 takes 33.3 percent: 200.5 gives 66.7665, stored as 66.77, and 80 gives 26.64.
    ASSERT_TRUE(chama(Oper, "GerarNovoDocumento", {"01", "000000000001", "06", "SIM", "", "OUTRO"}).toBool());
    // No seeded bill has service 06, so this finds the new one without knowing its control.
    const QString novo = db->scalar(QStringLiteral("SELECT Controle FROM CONHECIMENTO WHERE Servico='06'")).toString().trimmed();
    ASSERT_EQ(novo.size(), 12);
    EXPECT_NE(novo, "000000000001");
    // campo() takes a C string, so the bytes are kept in a variable that outlives the calls below.
    const QByteArray n = novo.toLatin1();
    EXPECT_DOUBLE_EQ(db->scalar(QStringLiteral("SELECT FreteTotal FROM CONHECIMENTO WHERE Controle=:C"), {po("C", novo)}).toDouble(), 66.77);
    EXPECT_DOUBLE_EQ(db->scalar(QStringLiteral("SELECT FretePeso FROM CONHECIMENTO WHERE Controle=:C"), {po("C", novo)}).toDouble(), 26.64);
    // a rate is no amount
    EXPECT_DOUBLE_EQ(db->scalar(QStringLiteral("SELECT FreteAliquotaIcms FROM CONHECIMENTO WHERE Controle=:C"), {po("C", novo)}).toDouble(), 12);
    // The source bill is printed and delivered. The copy starts over: to be printed, and without a
    // delivery date.
    EXPECT_EQ(campo(n.constData(), "SituacaoDaImpressaoDoCtrc"), "AGUARDANDO IMPRESSAO");
    EXPECT_EQ(campo(n.constData(), "CnpjDestinatario"), "22.222.222/0001-22");
    EXPECT_EQ(campo(n.constData(), "DataDeEntrega"), "");
    // As with the history, the user is the session's, although the call sent OUTRO.
    EXPECT_EQ(campo(n.constData(), "Usuario"), "MASTER");
    // The expected counts are read from bill 1 itself, so the check still holds if the seed gets
    // more rows.
    for (const char *tabela : {"ConhecimentoNotaFiscal", "ConhecimentoObservacao", "ConhecimentoLocalDeEntrega"})
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Controle=:C").arg(QLatin1String(tabela)), {po("C", novo)}),
                  conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Controle='000000000001'").arg(QLatin1String(tabela))))
            << tabela;
    // Each of the two bills gets one line that points to the other: the source names the new
    // control, and the copy names the number 00000100 it was made from.
    ASSERT_EQ(historico(QStringLiteral("000000000001")).size(), 1);
    EXPECT_TRUE(historico(QStringLiteral("000000000001")).first().contains(novo));
    ASSERT_EQ(historico(novo).size(), 1);
    EXPECT_TRUE(historico(novo).first().contains(QStringLiteral("00000100")));
    // the original stays as it was
    EXPECT_EQ(campo("000000000001", "SituacaoDaImpressaoDoCtrc"), "DOCUMENTO IMPRESSO");

    // a CT-e's copy waits to be sent, with neither key nor state of the original
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET CodigoDoErroCte='225' WHERE Controle='000000000006'"));
    // Bill 5 has code 100, which blocks its cancellation, but a copy of it is still allowed.
    // Service 05 takes half the freight, so 200.5 becomes 100.25.
    ASSERT_TRUE(chama(Oper, "GerarNovoDocumento", {"01", "000000000005", "05", "NAO", "", "OUTRO"}).toBool());
    const QString cte = db->scalar(QStringLiteral("SELECT Controle FROM CONHECIMENTO WHERE Servico='05'")).toString().trimmed();
    const QByteArray k = cte.toLatin1();
    // The copy gets 000 in place of the source's 100, and an empty DACTE in place of its key,
    // while the series UNI is kept.
    EXPECT_EQ(campo(k.constData(), "CodigoDoErroCte"), "000");
    EXPECT_EQ(campo(k.constData(), "DACTE"), "");
    EXPECT_EQ(campo(k.constData(), "SerieDoConhecimento"), "UNI");
    EXPECT_DOUBLE_EQ(db->scalar(QStringLiteral("SELECT FreteTotal FROM CONHECIMENTO WHERE Controle=:C"), {po("C", cte)}).toDouble(), 100.25);
}

TEST_F(OperacoesNoServidor, theBillingBlockAndThePayerChangeOnlyWhileTheBillWaitsForBilling)
{
    // Answers with the description of the new code, not with a flag.
    EXPECT_EQ(chama(remote::identity::Licenca, "AlteraBloqueioDeFaturamento", {"01", "000000000008", "003"}).toString(),
              "LIBERADO PARA FATURAR");
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoAFaturar WHERE Controle='000000000008' AND CodigoDeBloqueio='003'")), 1);

    // The payer is found by its Cnpj, here the recipient's instead of the sender's from the seed.
    EXPECT_TRUE(chama(remote::identity::Faturamento, "AlteraResponsavelPeloFrete",
                      {"01", "000000000008", "22.222.222/0001-22", "QUALQUER", "OUTRO"})
                    .toBool());
    EXPECT_EQ(campo("000000000008", "CnpjResponsavelPeloFrete"), "22.222.222/0001-22");
    // The queue still has one row for the bill: changing the payer neither drops nor doubles it.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoAFaturar WHERE Controle='000000000008'")), 1);
    // One line for the block and one for the payer.
    EXPECT_EQ(historico(QStringLiteral("000000000008")).size(), 2);

    // once billing took the bill out of the queue it is invoiced for both
    db->exec(QStringLiteral("DELETE FROM ConhecimentoAFaturar WHERE Controle='000000000008'"));
    // Bill 8 has no row in ContaReceberConhecimento. Being absent from the queue is enough for the
    // refusal.
    EXPECT_TRUE(recusa(remote::identity::Faturamento, "AlteraResponsavelPeloFrete", {"01", "000000000008", "11.111.111/0001-11", "X", "M"})
                    .contains(QString::fromUtf8("JÁ FATURADO")));
    EXPECT_EQ(campo("000000000008", "CnpjResponsavelPeloFrete"), "22.222.222/0001-22");
}

TEST(GatesDasOperacoesPorNumero, refuseInTheScreensOrder)
{
    // These cases call recusaDaOperacao() directly, without server or database, and compare the
    // start of each text to see which check speaks first when several would apply.
    struct Caso {
        const char *situacao;
        bool entregue, faturado;
        const char *estorno, *cancela, *renumera, *emissao, *novo;   // start of the refusal; "" passes
    };
    // The order shows where two reasons meet. An unprinted, undelivered bill is refused reversal
    // for the missing date, and once delivered, for not being printed. A cancelled and invoiced
    // bill is refused cancellation as cancelled, not as invoiced. A change of the issue date
    // passes even on a cancelled bill.
    const Caso casos[] = {
        {"AGUARDANDO IMPRESSAO", false, false, "Conhecimento ainda não possui", "Este Conhecimento ainda não foi Impresso, você",
         "Este Conhecimento ainda não foi Impresso, portanto não possui ainda um Número!", "Este Conhecimento ainda não foi Impresso",
         "Este Conhecimento ainda não foi Impresso, e"},
        {"AGUARDANDO IMPRESSAO", true, false, "Este Conhecimento ainda não foi Impresso...", "Este Conhecimento ainda", "Este", "Este",
         "Este"},
        {"CANCELADO", true, true, "Este Conhecimento esta Cancelado", "Este Conhecimento já esta Cancelado",
         "Este Conhecimento esta Cancelado e", "", "Este Conhecimento esta Cancelado e"},
        {"DOCUMENTO IMPRESSO", false, false, "Conhecimento ainda não possui", "", "", "", ""},
        {"DOCUMENTO IMPRESSO", true, true, "", "Conhecimento não pode ser Cancelado porque já foi Faturado!\rFatura-Empresa-Numero-Serie 01-00000077-A",
         "", "", ""},
    };
    for (const Caso &c : casos) {
        // An empty invoice number is what marks the bill as not invoiced; the branch and the
        // series are filled either way.
        EstadoDoCtrc e{QLatin1String(c.situacao), c.entregue, QStringLiteral("01"), c.faturado ? QStringLiteral("00000077") : QString(),
                       QStringLiteral("A")};
        // Ties each operation to its column of the case, so the same state is put to all five.
        const std::pair<OperacaoPorNumero, const char *> ops[] = {{OperacaoPorNumero::Estorno, c.estorno},
                                                                  {OperacaoPorNumero::Cancelamento, c.cancela},
                                                                  {OperacaoPorNumero::Renumeracao, c.renumera},
                                                                  {OperacaoPorNumero::Emissao, c.emissao},
                                                                  {OperacaoPorNumero::NovoDocumento, c.novo}};
        for (const auto &[op, esperado] : ops) {
            // This gate and the server's methods do not agree everywhere. An unprinted bill is
            // refused a new number here and accepted by the server, and an invoiced one passes
            // here while the server refuses it, so changing one side does not change the other.
            const QString r = recusaDaOperacao(op, e);
            const std::string onde = std::string(c.situacao) + (c.entregue ? " entregue" : "") + (c.faturado ? " faturado" : "") +
                                     " op " + std::to_string(int(op));
            // startsWith() is true for an empty text, so "passes" has to be tested as an empty
            // refusal.
            if (*esperado == 0)
                EXPECT_TRUE(r.isEmpty()) << onde << ": " << r.toStdString();
            else
                EXPECT_TRUE(r.startsWith(QString::fromUtf8(esperado))) << onde << ": " << r.toStdString();
        }
    }
}

TEST(GatesDasOperacoesPorNumero, billingSituationPanel)
{
    // The branch is given as "01 " with a trailing blank, and the expected text is
    // "01-00000077-A": the blank must be trimmed before the parts are joined.
    const auto painel = [](const char *situacao, const char *fatura, const char *descricao) {
        return situacaoDeFaturamento(EstadoDoCtrc{QLatin1String(situacao), false, QStringLiteral("01 "), QLatin1String(fatura), QStringLiteral("A")},
                                     QLatin1String(descricao));
    };
    EXPECT_EQ(painel("AGUARDANDO IMPRESSAO", "", "X").painel, QString::fromUtf8("DOCUMENTO NÃO IMPRESSO"));
    EXPECT_FALSE(painel("AGUARDANDO IMPRESSAO", "", "X").abre);
    // A cancelled bill gives an empty panel, so the text alone does not tell that the change is
    // closed; abre does.
    EXPECT_EQ(painel("CANCELADO", "", "X").painel, QString());
    EXPECT_FALSE(painel("CANCELADO", "", "X").abre);
    EXPECT_EQ(painel("DOCUMENTO IMPRESSO", "00000077", "").painel, QString::fromUtf8("JÁ FATURADO - FATURA 01-00000077-A"));
    EXPECT_FALSE(painel("DOCUMENTO IMPRESSO", "00000077", "").abre);
    // With the bill printed and no invoice, the panel shows the description of the current block,
    // and this is the one case of the four in which abre is true.
    EXPECT_EQ(painel("DOCUMENTO IMPRESSO", "", "AGUARDANDO COMPROVANTE").painel, QStringLiteral("AGUARDANDO COMPROVANTE"));
    EXPECT_TRUE(painel("DOCUMENTO IMPRESSO", "", "AGUARDANDO COMPROVANTE").abre);
}

} // namespace

namespace {

TEST_F(OperacoesNoServidor, theSeriesChangesOnlyBeforePrintingAndFollowsTheCteState)
{
    // serieFinal is the series expected after the call, accepted or not. codigoFinal is compared
    // on accepted calls alone.
    struct Caso {
        const char *controle, *serie, *recusaContem, *serieFinal, *codigoFinal;
    };
    // Bill 2 carries its state from row to row: A to UNI, UNI again, then MINUTA. The refused XX
    // in the last row therefore has to leave MINUTA, not the seeded A.
    const Caso casos[] = {
        {"000000000002", "UNI", "", "UNI", "000"},        // awaiting printing: into the CT-e series
        {"000000000002", "UNI", "", "UNI", "000"},        // the series it already has still goes
        {"000000000002", "MINUTA", "", "MINUTA", ""},     // out of it: no CT-e state
        {"000000000003", "NF", "", "NF", ""},             // a cancelled bill is not refused
        {"000000000008", "NF", "Série desta Nota náo pode mais ser Alterada.", "A", ""},
        {"000000000007", "NF", "Série desta Nota náo pode mais ser Alterada.", "A", ""},
        {"000000000002", "XX", "Série inválida", "MINUTA", ""},
    };
    // A row's place matters here, so a new case for bill 2 has to take into account the series
    // left by the one above it.
    for (const Caso &c : casos) {
        const QString r = recusa(Oper, "AlteraSerieDaNota", {"01", c.controle, c.serie});
        const std::string onde = std::string(c.controle) + " " + c.serie;
        if (*c.recusaContem == 0)
            EXPECT_TRUE(r.isEmpty()) << onde << ": " << r.toStdString();
        else
            EXPECT_TRUE(r.contains(QString::fromUtf8(c.recusaContem))) << onde << ": " << r.toStdString();
        EXPECT_EQ(campo(c.controle, "SerieDoConhecimento"), QLatin1String(c.serieFinal)) << onde;
        // Entering UNI sets the code to 000 and leaving it empties the code, so a bill outside
        // that series holds no CT-e state.
        if (*c.recusaContem == 0)
            EXPECT_EQ(campo(c.controle, "CodigoDoErroCte"), QLatin1String(c.codigoFinal)) << onde;
    }
    // Three accepted calls give three lines, the one that set the series it already had included.
    // The refused XX wrote none.
    EXPECT_EQ(historico(QStringLiteral("000000000002")).size(), 3);

    // a CT-e SEFAZ already numbered keeps its series, printed or not
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET SituacaoDaImpressaoDoCtrc='AGUARDANDO IMPRESSAO' "
                            "WHERE Controle IN ('000000000005', '000000000006')"));
    // The update above puts both bills back to awaiting printing, so that the refusal for printed
    // bills does not come first and hide this one.
    EXPECT_TRUE(recusa(Oper, "AlteraSerieDaNota", {"01", "000000000005", "NF"}).contains(QStringLiteral("SEFAZ")));
    // Code 225 allowed cancelling the same bill in an earlier test, but it does not allow changing
    // the series.
    EXPECT_TRUE(recusa(Oper, "AlteraSerieDaNota", {"01", "000000000006", "NF"}).contains(QStringLiteral("SEFAZ")));
    EXPECT_EQ(campo("000000000006", "SerieDoConhecimento"), "UNI");
}

// Adds one bill, control 123, with a row in each table the deletion has to clear and a pickup
// linked to it.
class ExclusaoNoServidor : public OperacoesNoServidor {
protected:
    void SetUp() override
    {
        OperacoesNoServidor::SetUp();
        // f stays null if the base SetUp ended before abre(), and there is then no connection to
        // seed through.
        if (f)
            semeia();
    }
    // Not part of abre(), so a test that opens the server again has to call this again too.
    void semeia()
    {
        // abre() does not empty these two tables, so rows of an earlier run are removed here.
        db->exec(QStringLiteral("DELETE FROM Coleta"));
        db->exec(QStringLiteral("DELETE FROM ConhecimentoOcorrencia"));
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, SituacaoDaImpressaoDoCtrc) VALUES ('01', '000000000123', '01', "
                                "'01', '02', 'A', '00000999', 'DOCUMENTO IMPRESSO')"));
        // One row per table, which makes linhasDoCtrc() six with the bill itself. The pickup has
        // its own control 555 and points to the bill through FilialCte and ControleCte.
        for (const char *sql :
             {"INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico) "
              "VALUES ('01', '000000000123', '11.111.111/0001-11', '00009999', '1', '01')",
              "INSERT INTO ConhecimentoObservacao (FilialLancamento, Controle, Linha, Observacao) VALUES ('01', '000000000123', '001', 'x')",
              "INSERT INTO ConhecimentoAFaturar (FilialLancamento, Controle, CodigoDeBloqueio) VALUES ('01', '000000000123', '005')",
              "INSERT INTO ConhecimentoHistoricoNova (FilialLancamento, Controle, Filial, Usuario, Historico) "
              "VALUES ('01', '000000000123', '01', 'X', 'y')",
              "INSERT INTO ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle) VALUES ('01', '000000000077', '01', "
              "'000000000123')",
              "INSERT INTO Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, DataParaColeta, "
              "CadastroDestinatario, CnpjRemetente, FilialCte, ControleCte) VALUES ('01', '000000000555', '01', '01', '00000555', "
              "'2026-12-01', '2026-12-01', 'X', '11.111.111/0001-11', '01', '000000000123')"})
            db->exec(QLatin1String(sql));
    }
    // Six is the whole bill, zero is a complete deletion, and anything between is a partial one.
    // Coleta is left out because its row is meant to outlive the bill.
    int linhasDoCtrc()
    {
        int n = 0;
        for (const char *t : {"CONHECIMENTO", "ConhecimentoNotaFiscal", "ConhecimentoObservacao", "ConhecimentoAFaturar",
                              "ConhecimentoHistoricoNova", "ConhecimentoOcorrencia"})
            n += conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FilialLancamento='01' AND Controle='000000000123'").arg(QLatin1String(t)));
        return n;
    }
    int coletasLigadas() { return conta(QStringLiteral("SELECT COUNT(*) FROM Coleta WHERE ControleCte='000000000123'")); }
    const remote::ServerIdentity &Acesso = remote::identity::Acesso;
};

TEST_F(ExclusaoNoServidor, aTypedControlDeletesTheBillWithEverythingAndUnlinksItsPickups)
{
    // Checked first, so that the zero after the call proves a deletion and not a missing seed.
    ASSERT_EQ(linhasDoCtrc(), 6);
    // The control is sent as typed, and 123 finds 000000000123.
    EXPECT_TRUE(chama(Acesso, "ExcluiConhecimento", {"01", "123"}).toBool());
    EXPECT_EQ(linhasDoCtrc(), 0);
    EXPECT_EQ(coletasLigadas(), 0);
    // The pickup itself is still there, with its link set to NULL.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Coleta WHERE Controle='000000000555' AND FilialCte IS NULL")), 1);
    // other bills stay
    EXPECT_EQ(campo("000000000001", "Conhecimento"), "00000100");
    // The second call finds no bill and is refused, so deleting twice is not silently accepted.
    EXPECT_TRUE(recusa(Acesso, "ExcluiConhecimento", {"01", "123"}).contains(QString::fromUtf8("não Cadastrado")));
}

TEST_F(ExclusaoNoServidor, refusesAnInvoicedBillACteAtSefazAndOtherLogins)
{
    // The whole text is compared, unlike in most refusals here, where a fragment is enough.
    EXPECT_EQ(recusa(Acesso, "ExcluiConhecimento", {"01", "000000000004"}),
              QString::fromUtf8("Este Conhecimento já esta Faturado e não poderá ser Excluido!"));
    EXPECT_EQ(campo("000000000004", "Conhecimento"), "00000103");
    // Each refusal leaves the bill in place for the next code, and the count of six after the loop
    // confirms it.
    for (const char *codigo : {"100", "101", "102", "135", "103", "105", "ENV", "CAN"}) {
        db->exec(QStringLiteral("UPDATE CONHECIMENTO SET CodigoDoErroCte=:S WHERE Controle='000000000123'"), {po("S", QLatin1String(codigo))});
        EXPECT_TRUE(recusa(Acesso, "ExcluiConhecimento", {"01", "123"}).contains(QStringLiteral("SEFAZ"))) << codigo;
    }
    EXPECT_EQ(linhasDoCtrc(), 6);

    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET CodigoDoErroCte='225' WHERE Controle='000000000123'"));
    test::ServerFixtureOptions o = banco.opcoes;
    // The same login, with "9", may cancel an ordinary bill in an earlier test. Deleting is denied
    // to it.
    o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("9"), QStringLiteral("01")};
    abre(o);
    semeia();   // the bill again, on the fixture of the other login
    try {
        chama(Acesso, "ExcluiConhecimento", {"01", "123"});
        ADD_FAILURE() << "another login deleted the bill";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.code(), "denied");
    }
    // Counted on the rows that semeia() wrote for this login.
    EXPECT_EQ(linhasDoCtrc(), 6);
}

// A statement that fails half-way rolls the whole deletion back.
TEST_F(ExclusaoNoServidor, aFailureHalfWayLeavesTheBillWhole)
{
    // The failure is injected by a trigger, which each engine writes in its own way: SQLite raises
    // inside the trigger body, while PostgreSQL needs a function. Both fire before an observation
    // row is deleted, and the bill has one such row.
    if (db->backend() == db::Backend::SQLite)
        db->execScript(QStringLiteral("CREATE TRIGGER tr_falha_obs BEFORE DELETE ON ConhecimentoObservacao "
                                      "BEGIN SELECT RAISE(ABORT, 'falha injetada'); END;"));
    else
        db->execScript(QStringLiteral("CREATE FUNCTION falha_obs() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'falha injetada'; END $$ "
                                      "LANGUAGE plpgsql; CREATE TRIGGER tr_falha_obs BEFORE DELETE ON ConhecimentoObservacao "
                                      "FOR EACH ROW EXECUTE FUNCTION falha_obs();"));
    // The engine's error reaches the client as a RemoteError, like an ordinary refusal.
    EXPECT_THROW(chama(Acesso, "ExcluiConhecimento", {"01", "123"}), data::RemoteError);
    // ConhecimentoAFaturar and ConhecimentoNotaFiscal come before it in the order
    EXPECT_EQ(linhasDoCtrc(), 6);
    // The pickup is still linked, so unlinking belongs to the same transaction as the deletions.
    EXPECT_EQ(coletasLigadas(), 1);
}

} // namespace

namespace {

// Runs each statement of the list once on the engine in use. It shows that the text is accepted
// with its tables, columns and parameters; the results are not looked at.
TEST_F(OperacoesNoServidor, everyNamedStatementRuns)
{
    // One value for each parameter name the statements use. A statement with a new name needs an
    // entry here, or it runs with that parameter unbound.
    const data::Params valores{po("FilialLancamento", "01"), po("Controle", "000000000001"), po("P0", "01"), po("P1", "A"),
                               po("P2", "00000100"), po("Situacao", "CANCELADO"), po("Nome", "Conhecimento.Numero.01.A"),
                               po("Conhecimento", "00000100"), po("Servico", "05"), po("Codigo", "003"), po("Cnpj", "11.111.111/0001-11"),
                               po("Serie", "UNI"), po("FilialCte", "01"), po("ControleCte", "000000000001"), po("Linha", "009"),
                               po("Observacao", "x"),
                               data::Param{QStringLiteral("DataDeEmissao"), QDateTime(QDate(2026, 12, 5), QTime(0, 0)),
                                           data::FieldType::DateTime}};
    for (const char *sql : operacoes::todasAsConsultasDasOperacoes) {
        const QString texto = QString::fromUtf8(sql);
        // Keeps the parameters that the text names. The word boundary in the pattern matters:
        // without it :Controle would also match inside :ControleCte and be passed to a statement
        // that does not use it.
        data::Params usados;
        for (const data::Param &p : valores)
            if (texto.contains(QRegularExpression(QStringLiteral(":%1\\b").arg(p.name))))
                usados.append(p);
        // Each statement runs in a transaction that is rolled back, so one that deletes or updates
        // bill 1 does not change what the next one finds.
        db->begin();
        EXPECT_NO_THROW(db->query(texto, usados)) << sql;
        db->rollback();
    }
}

} // namespace

namespace {

// Builds the list of bills the way the list form of AlteraBloqueioDeFaturamento receives it: a
// data packet with the two key columns, one row per control, the branch being 01 in each.
QVariant chavesDe(std::initializer_list<const char *> controles)
{
    data::DataPacket p;
    for (const char *nome : {"FilialLancamento", "Controle"}) {
        data::FieldDef d;
        d.name = QLatin1String(nome);
        d.size = 12;
        p.fields << d;
    }
    for (const char *c : controles)
        p.rows << data::Row{QStringLiteral("01"), QLatin1String(c)};
    // The packet travels as one argument of the call, so it is wrapped in a QVariant.
    return QVariant::fromValue(p);
}

// The blocking screen's form: one code for its listed bills, in one transaction.
TEST_F(OperacoesNoServidor, theBlockOfAListChangesOnlyQueuedBillsAndAllOrNothing)
{
    // The seed queues the bills under 005, so this count starts at zero and then grows by the
    // bills that were changed.
    const QString naFila = QStringLiteral("SELECT COUNT(*) FROM ConhecimentoAFaturar WHERE CodigoDeBloqueio='003'");
    // 4 is invoiced, without a queue row: left as it is
    EXPECT_EQ(chama(remote::identity::Licenca, "AlteraBloqueioDeFaturamento",
                    {"003", (chavesDe({"000000000008", "000000000009", "000000000004"}))})
                  .toInt(),
              2);
    // The returned 2 is compared with the table, since the number of bills sent was 3.
    EXPECT_EQ(conta(naFila), 2);
    // The list form writes its history per bill, not one line for the whole list.
    EXPECT_EQ(historico(QStringLiteral("000000000009")).size(), 1);
    EXPECT_TRUE(historico(QStringLiteral("000000000004")).isEmpty());

    // a cancelled bill after a free one: neither changes
    EXPECT_TRUE(recusa(remote::identity::Licenca, "AlteraBloqueioDeFaturamento",
                       {"005", (chavesDe({"000000000008", "000000000003"}))})
                    .contains(QStringLiteral("Cancelado")));
    // Bill 8 comes first in the list and could be changed by itself, yet it keeps 003: the
    // cancelled bill 3 stops the whole list.
    EXPECT_EQ(conta(naFila), 2);
    // The line is from the first call; the refused one left none.
    EXPECT_EQ(historico(QStringLiteral("000000000008")).size(), 1);
    EXPECT_TRUE(recusa(remote::identity::Licenca, "AlteraBloqueioDeFaturamento", {"", (chavesDe({"000000000008"}))})
                    .contains(QString::fromUtf8("Escolha um código de bloqueio")));
    EXPECT_TRUE(recusa(remote::identity::Licenca, "AlteraBloqueioDeFaturamento", {"999", (chavesDe({"000000000008"}))})
                    .contains(QString::fromUtf8("não Cadastrada")));
    // Neither the empty code nor the unknown one touched the queue.
    EXPECT_EQ(conta(naFila), 2);
}

} // namespace
