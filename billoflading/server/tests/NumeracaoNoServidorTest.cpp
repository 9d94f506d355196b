// Printed numbers of paper bills through the in-process server, on SQLite or a database of the
// test command's PostgreSQL cluster: the proposal, the number stored once, the refusal of a
// number another bill holds (also from two connections at once), a failed print keeping its
// number, the seal counter, and the print confirmation.
#include "appserver/db/Database.h"
#include "billoflading/server/NumeracaoDoConhecimento.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"

#include <gtest/gtest.h>

#include <thread>

using namespace cv;

namespace {

// Shortens the named parameters of the statements below; the name is given without the colon that
// the SQL uses.
data::Param pnum(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// Fixture for the printed numbers. Bills are written straight into the table, the numbering
// methods are called through the broker, and the stored columns are then read back directly, so a
// test sees both the answer and what was really saved.
class NumeracaoNoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // Sets the server's date, so that results do not depend on the day the tests run. The
        // minuta tests rely on this being 17 December, a different day from the one they send.
        f->setClock(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
        // Proposals are computed from the bills stored, so any row left in the table would shift
        // the expected numbers.
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
    }
    void TearDown() override
    {
        // The handle obtained from the server fixture is released before the fixture itself goes.
        db = {};
        f.reset();
    }
    // Stores a bill in the state a test needs, bypassing the server's rules. The branch serves as
    // both FilialLancamento and FilialOrigem, and an empty seal is stored as NULL rather than as
    // an empty string. DataDeCadastro is not set here; tests that depend on it update it
    // afterwards.
    void ctrc(const char *filial, const char *controle, const char *serie, const char *numero, const char *situacao,
              const char *selo = "")
    {
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, SituacaoDaImpressaoDoCtrc, SeloFiscal) "
                                "VALUES (:F, :C, '01', :F, '02', :S, :N, :Si, :Se)"),
                 {pnum("F", QLatin1String(filial)), pnum("C", QLatin1String(controle)), pnum("S", QLatin1String(serie)),
                  pnum("N", QLatin1String(numero)), pnum("Si", QLatin1String(situacao)),
                  pnum("Se", *selo ? QVariant(QLatin1String(selo)) : QVariant())});
    }
    // Reads one column of a bill of branch 01. The column name is spliced into the text because
    // SQL parameters can stand for values but not for identifiers; the control is bound. Trimming
    // removes any padding of fixed-width columns.
    QString coluna(const char *col, const char *controle)
    {
        return db->scalar(QStringLiteral("Select %1 from CONHECIMENTO where FilialLancamento='01' and Controle=:C").arg(QLatin1String(col)),
                          {pnum("C", QLatin1String(controle))})
            .toString()
            .trimmed();
    }
    remote::ConnectionBroker &operacional() { return f->broker(remote::identity::Operacional); }
    // AtualizaNumeroDeCnh over the wire; answers the number that came back.
    QString numera(const QString &numero, const char *controle, const QString &selo = {})
    {
        QString n = numero;
        // The number travels by reference: the server reads the one offered and writes back the
        // one the bill ended up with, which can be another. Comparing the returned value is how
        // the tests tell the two apart.
        operacional().appServer().call(QStringLiteral("AtualizaNumeroDeCnh"),
                                       {remote::Arg::ref(n), QStringLiteral("01"), QString::fromLatin1(controle), selo});
        return n;
    }
    // Only proposes. Asking again without storing a number gives the same answer, so two
    // workstations can be offered the same one.
    QString proposta(const char *serie = "UNI")
    {
        return operacional().appServer().call(QStringLiteral("ProximoNumeroDeCnh"), {QStringLiteral("01"), QString::fromLatin1(serie)}).toString();
    }

    // Has to precede the server fixture: its options configure the server, and reverse destruction
    // keeps the database until the server is gone.
    test::BancoDoTeste banco{"cv_numeracao_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

TEST_F(NumeracaoNoServidor, proposesTheNextNumberOfTheSeriesFromPrintedBillsOnly)
{
    // With no bills in the series the numbering starts at 1, written with eight digits.
    EXPECT_EQ(proposta(), QStringLiteral("00000001"));
    // The highest number decides, not the latest row: 41 is stored before 40, and the next is 42.
    ctrc("01", "000000000001", "UNI", "00000041", "DOCUMENTO IMPRESSO");
    ctrc("01", "000000000002", "UNI", "00000040", "CANCELADO");
    // a waiting bill's 12-digit placeholder and another series do not count
    ctrc("01", "000000000003", "UNI", "000000000003", "AGUARDANDO IMPRESSAO");
    // Each series is counted alone: NF goes from 900 to 901 without disturbing UNI, and MINUTA,
    // which has no bill, starts at 1.
    ctrc("01", "000000000004", "NF", "00000900", "DOCUMENTO IMPRESSO");
    EXPECT_EQ(proposta(), QStringLiteral("00000042"));
    EXPECT_EQ(proposta("NF"), QStringLiteral("00000901"));
    EXPECT_EQ(proposta("MINUTA"), QStringLiteral("00000001"));
}

TEST_F(NumeracaoNoServidor, storesTheNumberOnceRefusesOneAnotherBillHoldsAndKeepsItAfterAFailedPrint)
{
    ctrc("01", "000000000001", "UNI", "00000041", "DOCUMENTO IMPRESSO");
    // A waiting bill holds its own control, 12 digits long, in the number column until it is given
    // an eight-digit number.
    ctrc("01", "000000000002", "UNI", "000000000002", "AGUARDANDO IMPRESSAO");
    ctrc("01", "000000000003", "UNI", "000000000003", "AGUARDANDO IMPRESSAO");

    // The number offered may be short: "42" is padded to 00000042, and this form is both returned
    // and stored.
    EXPECT_EQ(numera(QStringLiteral("42"), "000000000002"), QStringLiteral("00000042"));
    EXPECT_EQ(coluna("Conhecimento", "000000000002"), QStringLiteral("00000042"));
    EXPECT_EQ(proposta(), QStringLiteral("00000043"));
    // the print failed: the bill still waits, and whatever number the next batch offers it keeps its own
    EXPECT_EQ(numera(QStringLiteral("00000043"), "000000000002"), QStringLiteral("00000042"));
    // The refused offer of 00000043 was not used up, so it is still the next one.
    EXPECT_EQ(proposta(), QStringLiteral("00000043"));

    // a number another bill of the series holds, typed or proposed to a workstation that came late
    for (const char *tomado : {"00000041", "00000042"}) {
        // 00000041 belongs to a printed bill and 00000042 to one that is numbered but still
        // waiting; both count as taken. The failure line is reached only if the call does not
        // throw.
        try {
            numera(QLatin1String(tomado), "000000000003");
            ADD_FAILURE() << tomado << " was given twice";
        } catch (const data::RemoteError &e) {
            EXPECT_EQ(e.code(), QStringLiteral("refused"));
            // The message has to carry the next free number, since that is what lets the user go
            // on after a refusal.
            EXPECT_TRUE(e.message().contains(QStringLiteral("00000043"))) << e.message().toStdString();
        }
    }
    // After two refusals the bill still has its 12-digit placeholder, so it remains open for
    // numbering, which the next step relies on.
    EXPECT_EQ(coluna("Conhecimento", "000000000003"), QStringLiteral("000000000003"));

    // a number typed ahead moves the counter past it; one behind it is used when free
    EXPECT_EQ(numera(QStringLiteral("00000050"), "000000000003"), QStringLiteral("00000050"));
    // The numbers 43 to 49 are skipped: the proposal follows the highest one stored, 50, and does
    // not fill the gap.
    EXPECT_EQ(proposta(), QStringLiteral("00000051"));
}

// A series renumbered from 1 in 2013: the bills entered before hold numbers up to 00090000.
TEST_F(NumeracaoNoServidor, aSeriesCountsOnlyTheBillsEnteredSinceItsNumberingStarted)
{
    // Adds a printed bill and then dates its entry. The update selects by control alone, so each
    // control may occur just once in this test, whatever the series.
    auto entrado = [&](const char *controle, const char *serie, const char *numero, QDate dia) {
        ctrc("01", controle, serie, numero, "DOCUMENTO IMPRESSO");
        db->exec(QStringLiteral("UPDATE CONHECIMENTO SET DataDeCadastro=:D WHERE Controle=:C"),
                 {pnum("D", QDateTime(dia, QTime(10, 30))), pnum("C", QLatin1String(controle))});
    };
    // The dates sit on both sides of the start. 31 December 2012 is outside and 1 January 2013 is
    // already inside, so the start day itself counts.
    entrado("000000000001", "UNI", "00090000", QDate(2012, 12, 31));
    entrado("000000000002", "UNI", "00005001", QDate(2012, 6, 1));
    entrado("000000000003", "UNI", "00005000", QDate(2013, 1, 1));
    entrado("000000000004", "UNI", "00004999", QDate(2019, 3, 4));
    ctrc("01", "000000000005", "UNI", "000000000005", "AGUARDANDO IMPRESSAO");
    ctrc("01", "000000000006", "UNI", "000000000006", "AGUARDANDO IMPRESSAO");

    // Of the bills since the start the highest is 5000, so 5001 is proposed, although bills from
    // 2012 hold 5001 and 90000.
    EXPECT_EQ(proposta(), QStringLiteral("00005001"));
    try {
        // 00005000 was entered on the first day of the current numbering and is therefore taken.
        // The whole text is compared here, including the series and the next number.
        numera(QStringLiteral("00005000"), "000000000005");
        ADD_FAILURE() << "00005000 was given twice";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("O número 00005000 da série UNI já pertence a outro Conhecimento. Próximo número: 00005001"));
    }
    // the old bill of 2012 holding 00005001 belongs to the numbering before
    EXPECT_EQ(numera(QStringLiteral("00005001"), "000000000005"), QStringLiteral("00005001"));
    EXPECT_EQ(proposta(), QStringLiteral("00005002"));

    // another series renumbered in 2020: its bills of 2019 no longer count
    entrado("000000000007", "NF", "00000700", QDate(2019, 12, 31));
    // With the start at 1 January 2020 only this bill counts, giving 13. If the one from the day
    // before counted too, the proposal would be 701.
    entrado("000000000008", "NF", "00000012", QDate(2020, 1, 2));
    // The counter's name is built from the branch and the series. Ultimo is 0 while a bill already
    // holds 12, so the proposal has to look at the stored bills as well as at the counter.
    db->exec(QStringLiteral("INSERT INTO Numeracao (Nome, Ultimo, InicioDaNumeracao) VALUES ('ConhecimentoImpresso.01.NF', 0, :D)"),
             {pnum("D", QDateTime(QDate(2020, 1, 1), QTime(0, 0)))});
    EXPECT_EQ(proposta("NF"), QStringLiteral("00000013"));
    // An old bill that holds exactly the proposed number, stored afterwards, changes nothing: its
    // entry date keeps it out of the count.
    entrado("000000000009", "NF", "00000013", QDate(2019, 12, 30));
    EXPECT_EQ(proposta("NF"), QStringLiteral("00000013"));
    // The last waiting bill was created in series UNI, so it is moved to NF to receive a number
    // there.
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET SerieDoConhecimento='NF' WHERE Controle='000000000006'"));
    // 00000013 can be stored although the bill from 2019 has it: the check for duplicates uses the
    // same start date as the proposal.
    EXPECT_EQ(numera(QStringLiteral("00000013"), "000000000006"), QStringLiteral("00000013"));
    EXPECT_EQ(proposta("NF"), QStringLiteral("00000014"));
}

TEST_F(NumeracaoNoServidor, refusesWhatIsNotAWaitingBillOfTheSessionsBranchOrNotANumber)
{
    ctrc("01", "000000000001", "UNI", "00000041", "DOCUMENTO IMPRESSO");
    ctrc("02", "000000000002", "UNI", "000000000002", "AGUARDANDO IMPRESSAO");
    ctrc("01", "000000000003", "UNI", "000000000003", "AGUARDANDO IMPRESSAO");
    struct Caso {
        // The last member is the error code expected, which separates a bill that does not exist
        // from one that may not be numbered.
        const char *filial, *controle, *numero, *codigo;
    };
    // The last three rows use a bill that could be numbered, so the number itself is the cause:
    // zero, a letter, and nine digits where eight is the limit. In the first three the number is
    // fine and the bill is the cause.
    const Caso casos[] = {
        {"01", "000000000001", "00000060", "refused"},     // already printed
        {"02", "000000000002", "00000060", "refused"},     // another branch's bill
        {"01", "000000000099", "00000060", "not-found"},
        {"01", "000000000003", "00000000", "refused"},
        {"01", "000000000003", "12A", "refused"},
        {"01", "000000000003", "123456789", "refused"},
    };
    for (const Caso &c : casos) {
        QString n = QLatin1String(c.numero);
        try {
            // Called directly because the numera helper fixes the branch at 01, while one of the
            // cases needs 02.
            operacional().appServer().call(QStringLiteral("AtualizaNumeroDeCnh"),
                                           {remote::Arg::ref(n), QString::fromLatin1(c.filial), QString::fromLatin1(c.controle), QString()});
            ADD_FAILURE() << c.controle << " " << c.numero;
        } catch (const data::RemoteError &e) {
            EXPECT_EQ(e.code(), QLatin1String(c.codigo)) << c.controle << " " << c.numero;
        }
    }
    // None of the attempts may have changed anything: the waiting bill keeps its placeholder and
    // the printed one its number.
    EXPECT_EQ(coluna("Conhecimento", "000000000003"), QStringLiteral("000000000003"));
    EXPECT_EQ(coluna("Conhecimento", "000000000001"), QStringLiteral("00000041"));
}

TEST_F(NumeracaoNoServidor, twoConnectionsAskingOneNumberAtOnceStoreItOnce)
{
    ctrc("01", "000000000002", "UNI", "000000000002", "AGUARDANDO IMPRESSAO");
    ctrc("01", "000000000003", "UNI", "000000000003", "AGUARDANDO IMPRESSAO");
    auto a = f->connection();
    // The first transaction stores 00000007 and stays open, so the second request arrives while
    // the number is taken but not yet committed.
    a->begin();
    // The server function is called directly on a connection instead of over the wire, because the
    // test has to decide when each transaction begins and commits.
    billoflading::server::atualizaNumeroDeCnh(*a, {QStringLiteral("01"), QStringLiteral("000000000002"), QStringLiteral("00000007"),
                                                   {}, QStringLiteral("01"), {}});
    QString erroDoSegundo;
    // The second request uses a connection and transaction of its own and asks the same number for
    // another bill. A refusal is rolled back and its code kept for the main thread.
    std::thread segundo([&] {
        auto b = f->connection();
        try {
            b->begin();
            billoflading::server::atualizaNumeroDeCnh(*b, {QStringLiteral("01"), QStringLiteral("000000000003"),
                                                           QStringLiteral("00000007"), {}, QStringLiteral("01"), {}});
            b->commit();
        } catch (const data::RemoteError &e) {
            b->rollback();
            erroDoSegundo = e.code();
        }
    });
    // Gives the second request time to reach the store while the first is still uncommitted. If
    // the thread starts late it finds the number already committed, and the refusal is expected
    // just the same.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The commit has to come before join(): the second request may be waiting for this
    // transaction, and joining first would then leave both threads waiting for each other.
    a->commit();
    segundo.join();
    // Read after join(), so the thread's write to the variable is complete.
    EXPECT_EQ(erroDoSegundo, QStringLiteral("refused"));
    EXPECT_EQ(db->scalar(QStringLiteral("Select count(*) from CONHECIMENTO where Conhecimento='00000007'")).toInt(), 1);
}

TEST_F(NumeracaoNoServidor, sealsComeFromTheirOwnCounterAndThePrintIsConfirmedOnce)
{
    // The printed bill carries seal 120, which makes 121 the next one. Seals have ten digits,
    // numbers eight, and the two advance separately.
    ctrc("01", "000000000001", "UNI", "00000041", "DOCUMENTO IMPRESSO", "0000000120");
    ctrc("01", "000000000002", "UNI", "000000000002", "AGUARDANDO IMPRESSAO");
    auto &b = operacional();
    EXPECT_EQ(b.appServer().call(QStringLiteral("ProximoSeloFiscal"), {QStringLiteral("01")}).toString(), QStringLiteral("0000000121"));

    // not numbered yet: nothing to confirm
    EXPECT_THROW(b.appServer().call(QStringLiteral("ConfirmaImpressaoDeCnh"), {QStringLiteral("01"), QStringLiteral("000000000002")}),
                 data::RemoteError);
    // The number and the seal are stored by the same call; the seal "121" is padded to ten digits
    // like the number is to eight.
    EXPECT_EQ(numera(QStringLiteral("00000042"), "000000000002", QStringLiteral("121")), QStringLiteral("00000042"));
    EXPECT_EQ(coluna("SeloFiscal", "000000000002"), QStringLiteral("0000000121"));
    EXPECT_EQ(b.appServer().call(QStringLiteral("ProximoSeloFiscal"), {QStringLiteral("01")}).toString(), QStringLiteral("0000000122"));
    // Being numbered does not make a bill printed: it stays in the waiting state until the
    // confirmation, so a failed print can be repeated.
    EXPECT_EQ(coluna("SituacaoDaImpressaoDoCtrc", "000000000002"), QStringLiteral("AGUARDANDO IMPRESSAO"));

    // Confirming a second time must neither fail nor repeat its effects, which the count of one
    // history line below verifies.
    for (int vez = 0; vez < 2; ++vez)
        b.appServer().call(QStringLiteral("ConfirmaImpressaoDeCnh"), {QStringLiteral("01"), QStringLiteral("000000000002")});
    EXPECT_EQ(coluna("SituacaoDaImpressaoDoCtrc", "000000000002"), QStringLiteral("DOCUMENTO IMPRESSO"));
    EXPECT_EQ(db->scalar(QStringLiteral("Select Historico from ConhecimentoHistoricoNova where Controle='000000000002'")).toString(),
              QStringLiteral("Conhecimento Impresso nº 00000042"));
    EXPECT_EQ(db->scalar(QStringLiteral("Select count(*) from ConhecimentoHistoricoNova where Controle='000000000002'")).toInt(), 1);
    // The history line records the login of the session that confirmed, not anything sent with the
    // call.
    EXPECT_EQ(db->scalar(QStringLiteral("Select Usuario from ConhecimentoHistoricoNova where Controle='000000000002'")).toString().trimmed(),
              QStringLiteral("MASTER"));
}

// The paper bill is issued when its form comes out of the printer: the print puts it into the
// billing queue, once, unless its entry unticked "Disponibilizar para Faturamento".
TEST_F(NumeracaoNoServidor, aPrintedPaperBillGoesToBillingOnceUnlessItsEntryUntickedIt)
{
    // Two bills alike except that the second is marked NAO for billing, so any difference in the
    // queue comes from that mark.
    ctrc("01", "000000000002", "NFST", "000000000002", "AGUARDANDO IMPRESSAO");
    ctrc("01", "000000000003", "NFST", "000000000003", "AGUARDANDO IMPRESSAO");
    db->exec(QStringLiteral("Update CONHECIMENTO set DisponibilizarFaturamento='NAO' where Controle='000000000003'"));
    // Answers the blocking code and the number of queue rows as one text. With no rows Max is NULL
    // and Coalesce makes it empty, giving "/0"; one row with code 001 gives "001/1". An aggregate
    // without grouping returns a row even then, so there is a value to read.
    const auto naFila = [this](const char *controle) {
        return db->scalar(QStringLiteral("Select Coalesce(Max(CodigoDeBloqueio), '') || '/' || Count(*) from ConhecimentoAFaturar "
                                         "where FilialLancamento='01' and Controle=:C"),
                          {pnum("C", QLatin1String(controle))})
            .toString()
            .trimmed();
    };
    auto &b = operacional();
    EXPECT_EQ(numera(QStringLiteral("00000051"), "000000000002"), QStringLiteral("00000051"));
    EXPECT_EQ(numera(QStringLiteral("00000052"), "000000000003"), QStringLiteral("00000052"));
    EXPECT_EQ(naFila("000000000002"), QStringLiteral("/0")) << "numbered is not printed";
    // Both bills are confirmed twice: the first must still have a single queue row, and the second
    // none.
    for (int vez = 0; vez < 2; ++vez) {
        b.appServer().call(QStringLiteral("ConfirmaImpressaoDeCnh"), {QStringLiteral("01"), QStringLiteral("000000000002")});
        b.appServer().call(QStringLiteral("ConfirmaImpressaoDeCnh"), {QStringLiteral("01"), QStringLiteral("000000000003")});
    }
    EXPECT_EQ(naFila("000000000002"), QStringLiteral("001/1"));
    EXPECT_EQ(naFila("000000000003"), QStringLiteral("/0"));
}

// --- minutas ---------------------------------------------------------------------------------------

class MinutasNoServidor : public NumeracaoNoServidor {
protected:
    void SetUp() override
    {
        NumeracaoNoServidor::SetUp();
        // A skip in the base set-up returns from that function only. Without this check the
        // inserts below would run with no connection.
        if (IsSkipped())
            return;
        // bills of two senders with invoices in the warehouse; one minuta already printed as 00000007
        ctrcDe("000000000011", "61.234.567/0001-17", {"00001001", "00001002"});
        // Bills 11 and 12 share a sender, so their invoices can go into one minuta; bill 13
        // belongs to another sender and serves for the refusal.
        ctrcDe("000000000012", "61.234.567/0001-17", {"00001003"});
        ctrcDe("000000000013", "45.789.123/0001-91", {"00002001"});
        // The printed minuta 00000007 makes 00000008 the number expected for the first one a test
        // creates.
        ctrc("01", "000000000050", "MINUTA", "00000007", "DOCUMENTO IMPRESSO");
    }
    // Stores a printed bill, with its control also used as its number, and one row per invoice.
    // Each invoice has 2 volumes, weight 10.5 and value 100.25 and starts with MinutaGerada at
    // NAO, that is, free to be taken.
    void ctrcDe(const char *controle, const char *remetente, std::initializer_list<const char *> notas)
    {
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, "
                                "SituacaoDaImpressaoDoCtrc) VALUES ('01', :C, '01', '01', '02', 'UNI', :C, :R, '33.445.566/0001-86', :R, "
                                "'DOCUMENTO IMPRESSO')"),
                 {pnum("C", QLatin1String(controle)), pnum("R", QLatin1String(remetente))});
        for (const char *n : notas)
            db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, "
                                    "Servico, Volumes, Peso, ValorDaNota, MinutaGerada) VALUES ('01', :C, :R, :N, 'UNI', '01', 2, 10.5, "
                                    "100.25, 'NAO')"),
                     {pnum("C", QLatin1String(controle)), pnum("R", QLatin1String(remetente)), pnum("N", QLatin1String(n))});
    }
    // Builds the list of chosen invoices that the client sends. The values of each row must follow
    // the order in which the four fields are added, as they are matched by position.
    static data::DataPacket lista(std::initializer_list<std::pair<const char *, const char *>> notas)
    {
        data::DataPacket p;
        for (const char *c : {"FilialLancamento", "Controle", "NotaFiscal", "SerieDaNota"})
            p.fields << data::FieldDef{QLatin1String(c), data::FieldType::String, 12};
        for (const auto &[controle, nota] : notas)
            p.rows << data::Row{QStringLiteral("01"), QLatin1String(controle), QLatin1String(nota), QStringLiteral("UNI")};
        return p;
    }
    // One call with two uses, chosen by the last argument: UNI gathers the listed invoices into a
    // minuta, MINUTA makes a bill from an existing one. The recipient is taken by value because it
    // is passed by reference to the server and needs a variable of its own; what comes back in it
    // is dropped.
    QVariant regimeEspecial(const QString &filial, const QString &controle, const data::DataPacket &p, const QString &tipo,
                            QString destinatario = QStringLiteral("33.445.566/0001-86"))
    {
        // Of the three observation texts the middle one is empty, so two observation rows are
        // expected from a call.
        return operacional().appServer().call(
            QStringLiteral("AtualizaCnhRegimeEspecial"),
            {filial, controle, QVariant::fromValue(p), QString(), remote::Arg::ref(destinatario), 0, 0.0, 0.0, QDate(2026, 12, 20),
             QStringLiteral(" primeira "), QString(), QStringLiteral("terceira"), tipo});
    }
    int contagem(const QString &sql) { return db->scalar(sql).toInt(); }
};

TEST_F(MinutasNoServidor, anAssemblyMakesOneNumberedMinutaOfOneSendersFreeInvoices)
{
    // The three invoices come from two bills, 11 and 12, which is allowed because the sender is
    // the same.
    EXPECT_TRUE(regimeEspecial(QStringLiteral("01"), QStringLiteral("000000000011"),
                               lista({{"000000000011", "00001001"}, {"000000000011", "00001002"}, {"000000000012", "00001003"}}),
                               QStringLiteral("UNI"))
                    .toBool());
    // Leaves out the minuta created by the set-up, so the row found is the one this call made.
    const auto m = db->query(QStringLiteral("Select Controle, Conhecimento, CnpjRemetente, CnpjDestinatario, Volumes, Peso, ValorDaNota, "
                                            "PrevisaoDeEntrega, SituacaoDaImpressaoDoCtrc from CONHECIMENTO where SerieDoConhecimento='MINUTA' "
                                            "and Controle<>'000000000050'"));
    ASSERT_EQ(m.rows.size(), 1);
    const auto &r = m.rows.first();
    const QString controle = r.value(0).toString().trimmed();
    EXPECT_EQ(r.value(1).toString().trimmed(), QStringLiteral("00000008"));   // after the printed 00000007
    EXPECT_EQ(r.value(2).toString().trimmed(), QStringLiteral("61.234.567/0001-17"));
    EXPECT_EQ(r.value(3).toString().trimmed(), QStringLiteral("33.445.566/0001-86"));
    // Totals of three equal invoices: 3 x 2 = 6 volumes, 3 x 10.5 = 31.5 and 3 x 100.25 = 300.75.
    // These values are exact in binary, so the sums carry no rounding.
    EXPECT_EQ(r.value(4).toInt(), 6);
    EXPECT_DOUBLE_EQ(r.value(5).toDouble(), 31.5);
    EXPECT_DOUBLE_EQ(r.value(6).toDouble(), 300.75);
    EXPECT_EQ(r.value(7).toDateTime().date(), QDate(2026, 12, 20));
    EXPECT_EQ(r.value(8).toString().trimmed(), QStringLiteral("AGUARDANDO IMPRESSAO"));
    // The minuta gets its own copies of the three invoices, under its own control.
    EXPECT_EQ(contagem(QStringLiteral("Select count(*) from ConhecimentoNotaFiscal where Controle='%1'").arg(controle)), 3);
    // The invoices of the original bills are marked as taken and point to the minuta through
    // ControleMinuta, which is what keeps them out of a second one.
    EXPECT_EQ(contagem(QStringLiteral("Select count(*) from ConhecimentoNotaFiscal where MinutaGerada='SIM' and ControleMinuta='%1'")
                           .arg(controle)),
              3);
    EXPECT_EQ(contagem(QStringLiteral("Select count(*) from ConhecimentoObservacao where Controle='%1'").arg(controle)), 2);
    // the print queue keeps the number the minuta got
    QString n = QStringLiteral("00000099");
    operacional().appServer().call(QStringLiteral("AtualizaNumeroDeCnh"), {remote::Arg::ref(n), QStringLiteral("01"), controle, QString()});
    EXPECT_EQ(n, QStringLiteral("00000008"));
}

TEST_F(MinutasNoServidor, takenInvoicesOtherSendersAndUnknownRecipientsAreRefusedWithNothingStored)
{
    // Takes invoice 00001001 first, so that the first case below has an invoice already in a
    // minuta.
    ASSERT_TRUE(regimeEspecial(QStringLiteral("01"), QStringLiteral("000000000011"), lista({{"000000000011", "00001001"}}),
                               QStringLiteral("UNI"))
                    .toBool());
    struct Caso {
        data::DataPacket notas;
        QString destinatario, mensagem;
    };
    // In the first three cases the acceptable invoice 00001003 comes first and the offending one
    // second, so the refusal happens with part of the list already accepted. In the last one the
    // list is good and the recipient is not registered.
    const Caso casos[] = {
        {lista({{"000000000012", "00001003"}, {"000000000011", "00001001"}}), QStringLiteral("33.445.566/0001-86"),
         QString::fromUtf8("A Nota Fiscal 00001001 já está em outra Minuta!")},
        {lista({{"000000000012", "00001003"}, {"000000000013", "00002001"}}), QStringLiteral("33.445.566/0001-86"),
         QString::fromUtf8("Esta Nota Fiscal não pertence ao mesmo Grupo desta Minuta!")},
        {lista({{"000000000012", "00001003"}, {"000000000012", "00001003"}}), QStringLiteral("33.445.566/0001-86"),
         QString::fromUtf8("Esta Nota Fiscal já esta na Minuta!")},
        {lista({{"000000000012", "00001003"}}), QStringLiteral("99.999.999/0001-99"), QString::fromUtf8("Destinatário não Localizado!")},
    };
    const int antes = contagem(QStringLiteral("Select count(*) from CONHECIMENTO"));
    for (const Caso &c : casos) {
        try {
            regimeEspecial(QStringLiteral("01"), QStringLiteral("000000000012"), c.notas, QStringLiteral("UNI"), c.destinatario);
            ADD_FAILURE() << c.mensagem.toStdString();
        } catch (const data::RemoteError &e) {
            EXPECT_EQ(e.message(), c.mensagem);
        }
    }
    // No bill was added, and 00001003, which was in each of the lists, is still free: a refusal
    // undoes the whole assembly.
    EXPECT_EQ(contagem(QStringLiteral("Select count(*) from CONHECIMENTO")), antes);
    EXPECT_EQ(contagem(QStringLiteral("Select count(*) from ConhecimentoNotaFiscal where Controle='000000000012' and MinutaGerada='SIM'")), 0);
    // the other sender's invoice starts a minuta of its own
    EXPECT_TRUE(regimeEspecial(QStringLiteral("01"), QStringLiteral("000000000013"), lista({{"000000000013", "00002001"}}),
                               QStringLiteral("UNI"))
                    .toBool());
}

TEST_F(MinutasNoServidor, aMinutaMakesItsBillOnceAndOneInstallationConvertsItInstead)
{
    ASSERT_TRUE(regimeEspecial(QStringLiteral("01"), QStringLiteral("000000000011"), lista({{"000000000011", "00001001"}}),
                               QStringLiteral("UNI"))
                    .toBool());
    const QString minuta =
        db->scalar(QStringLiteral("Select Controle from CONHECIMENTO where SerieDoConhecimento='MINUTA' and Conhecimento='00000008'")).toString().trimmed();
    // The packet is empty in this use: the minuta is named by its control and its stored invoices
    // supply the content.
    EXPECT_TRUE(regimeEspecial(QStringLiteral("01"), minuta, {}, QStringLiteral("MINUTA")).toBool());
    // The new bill is found through its Minuta column, which holds the printed number of the
    // minuta and not its control.
    const auto b = db->query(QStringLiteral("Select Controle, Conhecimento, SerieDoConhecimento, SituacaoDaImpressaoDoCtrc, DataDeEmissao "
                                            "from CONHECIMENTO where Minuta='00000008'"));
    ASSERT_EQ(b.rows.size(), 1);
    const QString ctrc = b.rows.first().value(0).toString().trimmed();
    // The bill is not numbered yet, so its number column holds its own control as a placeholder.
    EXPECT_EQ(b.rows.first().value(1).toString().trimmed(), ctrc);
    EXPECT_EQ(b.rows.first().value(2).toString().trimmed(), QStringLiteral("UNI"));
    EXPECT_EQ(b.rows.first().value(3).toString().trimmed(), QStringLiteral("AGUARDANDO IMPRESSAO"));
    // The issue date is the 20th sent in the call, not the 17th set on the server's clock.
    EXPECT_EQ(b.rows.first().value(4).toDateTime().date(), QDate(2026, 12, 20));
    EXPECT_EQ(contagem(QStringLiteral("Select count(*) from ConhecimentoNotaFiscal where Controle='%1'").arg(ctrc)), 1);
    EXPECT_EQ(contagem(QStringLiteral("Select count(*) from ConhecimentoObservacao where Controle='%1'").arg(ctrc)), 2);
    // The minuta stays as a record of its own and is marked as having produced a bill; the second
    // attempt below is refused with a message that says so.
    EXPECT_EQ(coluna("CtrcGerado", minuta.toLatin1().constData()), QStringLiteral("SIM"));
    try {
        regimeEspecial(QStringLiteral("01"), minuta, {}, QStringLiteral("MINUTA"));
        ADD_FAILURE() << "a second bill of one minuta";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("Esta Minuta já foi transformada em Conhecimento!"));
    }
    // Conversion is the other way to turn a minuta into a bill, and it too is refused once a bill
    // was made from it.
    EXPECT_THROW(operacional().appServer().call(QStringLiteral("ConverteMinutaEmConhecimento"), {QStringLiteral("01"), minuta}),
                 data::RemoteError);

    // a fresh minuta converted: a bill of series "UNI" awaiting printing, numbered by its control
    ASSERT_TRUE(regimeEspecial(QStringLiteral("01"), QStringLiteral("000000000012"), lista({{"000000000012", "00001003"}}),
                               QStringLiteral("UNI"))
                    .toBool());
    const QString outra =
        db->scalar(QStringLiteral("Select Controle from CONHECIMENTO where SerieDoConhecimento='MINUTA' and Conhecimento='00000009'")).toString().trimmed();
    // Conversion changes the minuta's own record instead of creating another: the checks that
    // follow read the same control and find the series, state and number replaced.
    operacional().appServer().call(QStringLiteral("ConverteMinutaEmConhecimento"), {QStringLiteral("01"), outra});
    // Kept in a variable so that the pointers taken from it stay valid through the three checks.
    const QByteArray o = outra.toLatin1();
    EXPECT_EQ(coluna("SerieDoConhecimento", o.constData()), QStringLiteral("UNI"));
    EXPECT_EQ(coluna("SituacaoDaImpressaoDoCtrc", o.constData()), QStringLiteral("AGUARDANDO IMPRESSAO"));
    EXPECT_EQ(coluna("Conhecimento", o.constData()), outra);
}

// A user without a screen that prints bills cannot number one; the entry's menu row lets him.
TEST(NumeracaoDireitos, numberingNeedsTheRightOfAScreenThatPrints)
{
    // Declared before the server for the same reason as in the fixture: it supplies the options
    // and has to outlive the server.
    test::BancoDoTeste banco{"cv_numdir_"};
    CV_REQUIRE_ENGINE();
    // A login other than the default one; until the insert further down, this test gives him no
    // menu row.
    banco.opcoes.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(banco.opcoes);
    auto db = f.connection();
    db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
    db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                            "SerieDoConhecimento, Conhecimento, SituacaoDaImpressaoDoCtrc) "
                            "VALUES ('01', '000000000002', '01', '01', '02', 'UNI', '000000000002', 'AGUARDANDO IMPRESSAO')"));
    remote::ConnectionBroker &operacional = f.broker(remote::identity::Operacional);
    auto numera = [&] {
        QString n = QStringLiteral("00000001");
        operacional.appServer().call(QStringLiteral("AtualizaNumeroDeCnh"),
                                     {remote::Arg::ref(n), QStringLiteral("01"), QStringLiteral("000000000002"), QString()});
        return n;
    };
    EXPECT_THROW(numera(), data::RemoteError);
    // The refusal must come before anything is written: the bill still has its placeholder.
    EXPECT_EQ(db->scalar(QStringLiteral("Select Conhecimento from CONHECIMENTO where Controle='000000000002'")).toString().trimmed(),
              QStringLiteral("000000000002"));
    // Copies one menu entry, that of the bill entry screen, into the rows of profile 0001 in
    // branch 01. Taking the fields from Menu keeps the granted row identical to the menu's own.
    db->exec(QStringLiteral("INSERT INTO PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, Form) "
                            "SELECT '01', '0001', M.Id, M.Parent, M.DescricaoDoMenu, M.NomeDoModulo, M.Form FROM Menu M "
                            "WHERE M.Form='Form_NotaFiscalCadastro'"));
    // The same broker is used without a new login, so the right has to take effect for a session
    // that is already open.
    EXPECT_EQ(numera(), QStringLiteral("00000001"));
}

} // namespace
