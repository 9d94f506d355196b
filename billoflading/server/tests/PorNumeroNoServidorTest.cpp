// Bills of lading by number through the in-process server and the real wire, on SQLite or a fresh
// database of the test command's PostgreSQL cluster: every form of ConsultaCtrcVantorel with
// the columns and nested lists of the picture, the delivery date and the altered emission with
// the server's checks, and the occurrence rows numbered by the server.
#include "appserver/db/Database.h"
#include "billoflading/Consultas.h"
#include "billoflading/server/ServidorPorNumero.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUuid>
#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;

namespace {


// Runs the by-number search, the delivery posting, the altered emission and the occurrence
// provider through server brokers, then compares the results with rows read straight from the
// database. SetUp builds a new server with a fixed clock, clears the seeded bills and occurrences,
// and inserts five bills whose numbers, controls and names overlap on purpose. Searches go in two
// steps, a method call and then an open of the provider on the same broker. The last test builds
// its own server, because its user has to be set before the server starts.
data::Param pn(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// One bill row to insert. The key is filial plus controle, so two bills may share a controle;
// origem is stored apart from filial, though the rows below give both the same value.
struct CtrcDoTeste {
    const char *filial, *controle, *origem, *numero, *remetente, *destinatario, *situacao;
    QDate emissao;
};

// Each test gets its own server and the same starting rows, so a test may post deliveries or
// occurrences without disturbing the next. Expected counts and dates in the tests depend on the
// rows inserted here.
class PorNumeroNoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        // The server comes first because both the connection and the clock are taken from it.
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // Times recorded by the server can be compared exactly because of this fixed clock: a
        // delivery posted in a test is recorded at 17/12/2026 10:30:00.
        f->setClock(QDateTime(QDate(2026, 12, 17), QTime(10, 30, 0)));
        // whatever bills and occurrences the demo seeds stay out of the way
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        // Later tests count these two tables without a filter, so one leftover row would break
        // them. The history lines go before the occurrences they belong to.
        db->exec(QStringLiteral("DELETE FROM ConhecimentoOcorrenciaHst"));
        db->exec(QStringLiteral("DELETE FROM ConhecimentoOcorrencia"));
        cliente("11.111.111/0001-11", "ALFA 100% ALGODAO LTDA");
        cliente("22.222.222/0001-22", "ALFA 100X ALGODAO LTDA");
        cliente("33.333.333/0001-33", "BETA COMERCIO ALFA LTDA");
        // The overlaps separate the search forms: number 00000123 exists in origins 01 and 02, and
        // control 000000000001 in branches 01 and 02. The printing states give one bill still
        // waiting and one cancelled for the refusals, and the emission of 20/11 lies outside the
        // December period.
        const CtrcDoTeste ctrcs[] = {
            {"01", "000000000001", "01", "00000123", "11.111.111/0001-11", "33.333.333/0001-33", "DOCUMENTO IMPRESSO", {2026, 12, 1}},
            {"02", "000000000002", "02", "00000123", "22.222.222/0001-22", "33.333.333/0001-33", "DOCUMENTO IMPRESSO", {2026, 12, 2}},
            {"01", "000000000003", "01", "00000124", "33.333.333/0001-33", "11.111.111/0001-11", "AGUARDANDO IMPRESSAO", {2026, 12, 3}},
            {"01", "000000000004", "01", "00000125", "33.333.333/0001-33", "22.222.222/0001-22", "CANCELADO", {2026, 12, 10}},
            {"02", "000000000001", "02", "00000126", "11.111.111/0001-11", "22.222.222/0001-22", "DOCUMENTO IMPRESSO", {2026, 11, 20}},
        };
        for (const CtrcDoTeste &c : ctrcs)
            ctrc(c);
        // The demo data may already hold this city code, and the guard keeps the insert from
        // adding it twice.
        db->exec(QStringLiteral("INSERT INTO CIDADE (CodigoDaCidade, Uf, Cidade) SELECT '990001', 'SP', 'JUNDIAI' "
                                "WHERE NOT EXISTS (SELECT 1 FROM CIDADE WHERE CodigoDaCidade='990001')"));
        // The branch is part of the condition because branch 02 has a bill with the same control.
        // Only the bill of branch 01 gets the collection city and the calculation origin that the
        // column test reads.
        db->exec(QStringLiteral("UPDATE CONHECIMENTO SET LocalDeColeta='990001', CalculadoDe='990001' WHERE Controle='000000000001' "
                                "AND FilialLancamento='01'"));
        // Three invoices for one bill, so the nested list has a count and a first row to check.
        // The value 100.5 has an exact binary form.
        for (const char *nf : {"00004711", "00004712", "00004713"})
            db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, "
                                    "Servico, ValorDaNota) VALUES ('01', '000000000001', '11.111.111/0001-11', :N, '1', '01', 100.5)"),
                     {pn("N", QLatin1String(nf))});
        db->exec(QStringLiteral("INSERT INTO ConhecimentoObservacao (FilialLancamento, Controle, Linha, Observacao) VALUES "
                                "('01', '000000000001', '002', 'segunda'), ('01', '000000000001', '001', 'primeira')"));
        db->exec(QStringLiteral("INSERT INTO FATURAMENTOBLOQUEIO (CodigoDeBloqueio, Descricao) VALUES ('005', 'AGUARDANDO COMPROVANTE')"));
        db->exec(QStringLiteral("INSERT INTO ConhecimentoAFaturar (FilialLancamento, Controle, CodigoDeBloqueio) "
                                "VALUES ('01', '000000000001', '005')"));
        // The invoice belongs to bill 02/000000000002 only. The column test expects an empty
        // Fatura on 01/000000000001 and 00000077 on this one.
        db->exec(QStringLiteral("INSERT INTO ContaReceberConhecimento (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura) "
                                "VALUES ('02', '000000000002', '01', '00000077', 'A')"));
    }
    void TearDown() override
    {
        // The connection came from the server fixture, so the handle is released before the
        // fixture is destroyed.
        db = {};
        f.reset();
    }
    // The city and state are the same for all clients; the column test expects this CAMPINAS as
    // the recipient's city.
    void cliente(const char *cnpj, const char *razao)
    {
        db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Cidade, Uf) VALUES (:C, :R, 'CAMPINAS', 'SP')"),
                 {pn("C", QLatin1String(cnpj)), pn("R", QLatin1String(razao))});
    }
    // The sender is also bound as the payer of the freight, since :R appears twice in the values.
    // The EDI test depends on it: the sender chosen for a bill decides whether its delivery
    // creates an occurrence.
    void ctrc(const CtrcDoTeste &c)
    {
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, "
                                "CifFob, DataDeEmissao, SituacaoDaImpressaoDoCtrc, FreteTotal) VALUES (:F, :C, '01', :O, '02', 'UNI', "
                                ":N, :R, :D, :R, 'CIF', :E, :S, 99.9)"),
                 {pn("F", QLatin1String(c.filial)), pn("C", QLatin1String(c.controle)), pn("O", QLatin1String(c.origem)),
                  pn("N", QLatin1String(c.numero)), pn("R", QLatin1String(c.remetente)), pn("D", QLatin1String(c.destinatario)),
                  data::Param{QStringLiteral("E"), QDateTime(c.emissao, QTime(14, 0)), data::FieldType::DateTime},
                  pn("S", QLatin1String(c.situacao))});
    }

    // Runs ConsultaCtrcVantorel and opens the provider into `ds`.
    void consulta(ClientDataSet &ds, const remote::Args &args)
    {
        // The method call must come before the open, because it sets the statement that the
        // provider runs. Both go through the same broker. The dataset keeps a pointer to that
        // broker, so it must not outlive the server fixture; datasets local to a test body are
        // gone before TearDown.
        remote::ConnectionBroker &b = f->broker(remote::identity::Licenca);
        b.appServer().call(QStringLiteral("ConsultaCtrcVantorel"), args);
        ds.setRemoteServer(&b);
        ds.setProviderName(QLatin1String(billoflading::ProviderCtrcVantorel));
        ds.open();
    }
    // Returns the found bills as "branch/control" in the order the provider delivers them. The
    // comparison with the expected list therefore checks the order as well as the set, and an
    // empty result gives an empty list.
    QStringList chaves(const remote::Args &args)
    {
        ClientDataSet ds;
        consulta(ds, args);
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.fieldByName(QStringLiteral("FilialLancamento"))->asString().trimmed() + u'/' +
                       ds.fieldByName(QStringLiteral("Controle"))->asString().trimmed();
        return out;
    }
    // Posts a delivery with fixed values for everything the tests do not vary. The CNPJ stays the
    // same even for a bill with another payer, and the login "OUTRO" is not the session's user, so
    // the tests can tell what the server takes from its own data.
    QVariant entrega(const char *filial, const char *controle, QDate data, const char *nota = "")
    {
        return f->broker(remote::identity::Operacional)
            .appServer()
            .call(QStringLiteral("AtualizaDataDeEntregaCnh"),
                  {filial, controle, data, "11.111.111/0001-11", "09", nota, "1", "01", "OUTRO"});
    }
    // Reads past the server methods, so the checks see what was stored and not what a call
    // reported.
    QVariant escalar(const QString &sql) { return db->scalar(sql); }

    // Declared before the fixture that uses its options, so it is destroyed after it.
    test::BancoDoTeste banco{"cvpornum_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

// Checks the five kinds of search, their optional filters and the handling of wildcards and dates.
// The lists with several bills run by control and then by branch: control 000000000001 gives 01
// before 02, although the bill of branch 02 was emitted earlier.
TEST_F(PorNumeroNoServidor, eachFormFindsItsBills)
{
    // These bounds are inclusive: d1 to d10 covers the four December bills, the last one emitted
    // on the 10th, and d2 to d2 covers a single day.
    const QDate d1(2026, 12, 1), d2(2026, 12, 2), d10(2026, 12, 10);
    struct Caso {
        const char *nome;
        remote::Args args;
        QStringList esperados;
    };
    // The meaning of the middle arguments depends on the kind. CTRC takes a number and an optional
    // origin, NF a branch and a control, REM and DES a name and two dates. An unknown kind gives
    // no rows and no error.
    const Caso casos[] = {
        {"number", {"CTRC", "00000123", "", "", false}, {"01/000000000001", "02/000000000002"}},
        {"number of origin 02", {"CTRC", "00000123", "02", "", false}, {"02/000000000002"}},
        {"number of origin 01", {"CTRC", "00000123", "01", "", false}, {"01/000000000001"}},
        {"number of origin 03", {"CTRC", "00000123", "03", "", false}, {}},
        {"unknown number", {"CTRC", "00009999", "", "", false}, {}},
        {"invoice row", {"NF", "01", "000000000003", "", false}, {"01/000000000003"}},
        {"control of two branches", {"CONTROLE", "000000000001", "", "", false}, {"01/000000000001", "02/000000000001"}},
        {"control not there", {"CONTROLE", "000000000000", "", "", false}, {}},
        // prefix: "ALFA 100" starts two names; the special flag also finds it inside the third
        {"sender prefix", {"REM", "ALFA 100", d1, d10, false}, {"01/000000000001", "02/000000000002"}},
        {"sender anywhere", {"REM", "ALFA", d1, d10, true}, {"01/000000000001", "02/000000000002", "01/000000000003", "01/000000000004"}},
        {"sender prefix not inside", {"REM", "COMERCIO", d1, d10, false}, {}},
        {"sender inside", {"REM", "COMERCIO", d1, d10, true}, {"01/000000000003", "01/000000000004"}},
        // the dates bound whole days: a bill emitted at 14:00 of the last day counts
        {"sender period", {"REM", "ALFA", d2, d2, true}, {"02/000000000002"}},
        {"sender before the period", {"REM", "ALFA 100%", QDate(2026, 11, 1), QDate(2026, 11, 30), false}, {"02/000000000001"}},
        // "%" is a character of the name, not a wildcard: "100X" is not matched by "100%"
        {"percent literal", {"REM", "ALFA 100%", d1, d10, false}, {"01/000000000001"}},
        {"underscore literal", {"REM", "ALFA 100_", d1, d10, false}, {}},
        {"recipient", {"DES", "BETA", d1, d10, false}, {"01/000000000001", "02/000000000002"}},
        {"recipient lower case", {"DES", "beta", d1, d10, false}, {"01/000000000001", "02/000000000002"}},
        // the old clients' date-time numbers: 46359 is 03/12/2026
        {"dates as day numbers", {"DES", "ALFA", 46359.0, 46359.75, false}, {"01/000000000003"}},
        {"unknown kind", {"XX", "00000123", "", "", false}, {}},
    };
    // The checks do not stop at the first failure, and the case name tells which search went
    // wrong.
    for (const Caso &c : casos)
        EXPECT_EQ(chaves(c.args), c.esperados) << c.nome;
}

// Follows one bill through its joined columns and both nested lists, then a second bill for the
// invoice columns, and last tries to open the provider with a statement of the client's own.
TEST_F(PorNumeroNoServidor, theBillCarriesThePictureColumnsAndItsLists)
{
    ClientDataSet ds;
    consulta(ds, {"NF", "01", "000000000001", "", false});
    // The field reads below use the current row, so the test stops here unless there is exactly
    // one.
    ASSERT_EQ(ds.recordCount(), 1);
    const std::pair<const char *, const char *> textos[] = {
        {"Conhecimento", "00000123"}, {"RazaoSocialRem", "ALFA 100% ALGODAO LTDA"}, {"RazaoSocialDes", "BETA COMERCIO ALFA LTDA"},
        {"CidadeDes", "CAMPINAS"}, {"CidadeLocalDeColeta", "JUNDIAI"}, {"UfCalculadoDE", "SP"}, {"CifFob", "CIF"},
        {"SituacaoDaImpressaoDoCtrc", "DOCUMENTO IMPRESSO"}, {"CodigoDeBloqueio", "005"},
        {"DescricaoBloqueio", "AGUARDANDO COMPROVANTE"}, {"Fatura", ""}, {"Sigla", "MTZ"},
    };
    // The branch's abbreviation comes from the seeded data, so it is read from the database and
    // replaces the "MTZ" of the table above.
    const QString sigla = escalar(QStringLiteral("SELECT Sigla FROM FILIAL WHERE Filial='01'")).toString().trimmed();
    for (const auto &[campo, valor] : textos) {
        // The view compares the characters of the name; comparing the plain pointer with a literal
        // would compare addresses.
        const QString esperado = QByteArrayView(campo) == "Sigla" ? sigla : QString::fromUtf8(valor);
        EXPECT_EQ(ds.fieldByName(QLatin1String(campo))->asString().trimmed(), esperado) << campo;
    }
    EXPECT_DOUBLE_EQ(ds.fieldByName(QStringLiteral("FreteTotal"))->asFloat(), 99.9);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("DataDeEmissao"))->asDateTime().date(), QDate(2026, 12, 1));
    // Only the presence of these columns is checked here, with a lookup that can return null,
    // since the fixture gives most of them no value.
    for (const char *coluna : {"DataDeCadastro", "Agendamento", "DataLactoDataDeEntrega", "DescricaoServico", "EmpresaRed",
                               "FaxFilial", "FreteAdeme", "Tarifa", "SerieDaFatura", "Volumes"})
        EXPECT_NE(ds.findField(QLatin1String(coluna)), nullptr) << coluna;

    // The nested dataset belongs to the current row of ds, so it is read while ds stays on that
    // bill.
    ClientDataSet *nfs = ds.fieldByName(QStringLiteral("SQLDataSet_CtrcVantorelNf"))->nestedDataSet();
    ASSERT_EQ(nfs->recordCount(), 3);
    nfs->first();
    EXPECT_EQ(nfs->fieldByName(QStringLiteral("NotaFiscal"))->asString().trimmed(), "00004711");
    EXPECT_DOUBLE_EQ(nfs->fieldByName(QStringLiteral("ValorDaNota"))->asFloat(), 100.5);
    ClientDataSet *obs = ds.fieldByName(QStringLiteral("SQLDataSet_CtrcVantorelObs"))->nestedDataSet();
    ASSERT_EQ(obs->recordCount(), 2);
    obs->first();
    EXPECT_EQ(obs->fieldByName(QStringLiteral("Observacao"))->asString().trimmed(), "primeira");

    // the invoice of another bill
    ClientDataSet faturado;
    // Number 00000123 alone would find two bills; origin 02 leaves the one with the invoice.
    consulta(faturado, {"CTRC", "00000123", "02", "", false});
    ASSERT_EQ(faturado.recordCount(), 1);
    EXPECT_EQ(faturado.fieldByName(QStringLiteral("Fatura"))->asString().trimmed(), "00000077");
    EXPECT_EQ(faturado.fieldByName(QStringLiteral("SerieDaFatura"))->asString().trimmed(), "A");

    // the provider runs only what the method set
    ClientDataSet outro;
    // No method call precedes this open for the dataset. It sends its own text, and the provider
    // has to raise an error instead of returning the rows of USUARIO.
    outro.setRemoteServer(&f->broker(remote::identity::Licenca));
    outro.setProviderName(QLatin1String(billoflading::ProviderCtrcVantorel));
    outro.setCommandText(QStringLiteral("Select * from USUARIO"));
    EXPECT_THROW(outro.open(), std::exception);
}

// One accepted delivery is followed through all that it writes, then four refused ones must leave
// both the bills and the history as they were.
TEST_F(PorNumeroNoServidor, theDeliveryIsCheckedAndRecordedOnce)
{
    EXPECT_TRUE(entrega("01", "000000000001", QDate(2026, 12, 5), "00004712").toBool());
    EXPECT_EQ(escalar(QStringLiteral("SELECT DataDeEntrega FROM CONHECIMENTO WHERE FilialLancamento='01' AND Controle='000000000001'"))
                  .toDateTime()
                  .date(),
              QDate(2026, 12, 5));
    EXPECT_EQ(escalar(QStringLiteral("SELECT DataLactoDataDeEntrega FROM CONHECIMENTO WHERE FilialLancamento='01' AND "
                                     "Controle='000000000001'"))
                  .toDateTime(),
              QDateTime(QDate(2026, 12, 17), QTime(10, 30, 0)));
    // The days run from the emission to the delivery: 01/12 to 05/12 gives 4, and the 14:00 of the
    // emission does not shorten it.
    EXPECT_EQ(escalar(QStringLiteral("SELECT DiasGastosNaEntrega FROM CONHECIMENTO WHERE FilialLancamento='01' AND "
                                     "Controle='000000000001'"))
                  .toInt(),
              4);
    // the history line is the session's user, not the login the client sent
    EXPECT_EQ(escalar(QStringLiteral("SELECT Usuario FROM ConhecimentoHistoricoNova WHERE Controle='000000000001'"))
                  .toString()
                  .trimmed(),
              "MASTER");
    // a payer without EDI gets no occurrence
    EXPECT_EQ(escalar(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoOcorrencia")).toInt(), 0);

    struct Recusa {
        const char *filial, *controle, *trecho;
    };
    // The first case repeats the delivery accepted above with the date 12/12, and the message must
    // name the stored date, 05/12/2026. The others are a bill not yet printed, a cancelled one and
    // a control that does not exist.
    const Recusa recusas[] = {
        {"01", "000000000001", "foi entregue em 05/12/2026"},
        {"01", "000000000003", "ainda não foi Impresso"},
        {"01", "000000000004", "esta Cancelado"},
        {"01", "000000000099", "não Cadastrado"},
    };
    for (const Recusa &r : recusas) {
        // A plain throw check could not look at the message. Here a call that returns is recorded
        // as a failure and the loop goes on, while an exception of another type fails the test.
        try {
            entrega(r.filial, r.controle, QDate(2026, 12, 12));
            ADD_FAILURE() << r.controle << " was accepted";
        } catch (const data::RemoteError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(r.trecho))) << e.message().toStdString();
        }
    }
    // nothing of the refused calls was kept
    EXPECT_EQ(escalar(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO WHERE DataDeEntrega IS NOT NULL")).toInt(), 1);
    EXPECT_EQ(escalar(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoHistoricoNova")).toInt(), 1);
}

// The same delivery call creates an occurrence when the bill's payer is linked to an occurrence
// series. The code comes from that series, through the row whose Sistema is "DATA DE ENTREGA".
TEST_F(PorNumeroNoServidor, aPayerWithEdiGetsTheDeliveryOccurrenceOfItsSeries)
{
    db->exec(QStringLiteral("INSERT INTO OCORRENCIASERIE (SerieDaOcorrencia, Descricao) VALUES ('007', 'EDI ALFA')"));
    // Removes any seeded link first, so that this client has series 007 and no other.
    db->exec(QStringLiteral("DELETE FROM OCORRENCIACLIENTE WHERE Cnpj='11.111.111/0001-11'"));
    db->exec(QStringLiteral("INSERT INTO OCORRENCIACLIENTE (Cnpj, SerieDaOcorrencia) VALUES ('11.111.111/0001-11', '007')"));
    // series "001" holds the schema's normal-delivery code
    db->exec(QStringLiteral("INSERT INTO Ocorrencia (SerieDaOcorrencia, CodigoDaOcorrencia, Descricao, Sistema) VALUES "
                            "('007', '0000000042', 'ENTREGA REALIZADA', 'DATA DE ENTREGA')"));
    ASSERT_TRUE(entrega("01", "000000000001", QDate(2026, 12, 6), "00004713").toBool());
    ASSERT_TRUE(entrega("02", "000000000002", QDate(2026, 12, 6)).toBool());   // payer without EDI
    // The table is read whole: a single row proves both that the first delivery created an
    // occurrence and that the second, whose payer is 22.222.222/0001-22, did not.
    const data::DataPacket r = db->query(QStringLiteral(
        "SELECT Filial, Lancamento, SerieDaOcorrencia, CodigoDaOcorrencia, Solucionada, Nfs, DataDaOcorrencia, Controle "
        "FROM ConhecimentoOcorrencia"));
    ASSERT_EQ(r.rows.size(), 1);
    const data::Row &o = r.rows.first();
    EXPECT_EQ(o.value(0).toString().trimmed(), "01");
    // The number is generated by the server, so only its width is checked, and without trimming.
    EXPECT_EQ(o.value(1).toString().size(), 12);
    EXPECT_EQ(o.value(2).toString().trimmed(), "007");
    EXPECT_EQ(o.value(3).toString().trimmed(), "0000000042");
    EXPECT_EQ(o.value(4).toString().trimmed(), "SIM");
    EXPECT_EQ(o.value(5).toString().trimmed(), "00004713");
    EXPECT_EQ(o.value(6).toDateTime().date(), QDate(2026, 12, 6));
    EXPECT_EQ(o.value(7).toString().trimmed(), "000000000001");
}

// The days are counted between the two dates sent, 04/12 to 11/12, which gives 7; from the bill's
// real emission on 03/12 it would be 8. The bill is still waiting for printing, a state in which a
// delivery is refused, yet this call accepts it.
TEST_F(PorNumeroNoServidor, theAlteredEmissionKeepsItsDays)
{
    f->broker(remote::identity::Operacional)
        .appServer()
        .call(QStringLiteral("EmissaoAlterada"), {QStringLiteral("01"), QStringLiteral("000000000003"), QDate(2026, 12, 4), QDate(2026, 12, 11)});
    const data::DataPacket r = db->query(QStringLiteral(
        "SELECT EmissaoAlterada, DiasGastosNaEntregaAlterado, DataDeEntrega FROM CONHECIMENTO WHERE FilialLancamento='01' AND "
        "Controle='000000000003'"));
    ASSERT_EQ(r.rows.size(), 1);
    EXPECT_EQ(r.rows.first().value(0).toDateTime().date(), QDate(2026, 12, 4));
    EXPECT_EQ(r.rows.first().value(1).toInt(), 7);
    EXPECT_TRUE(r.rows.first().value(2).isNull());   // the delivery itself is not recorded by it
    // A control that does not exist has to raise an error, not pass as an update of no rows.
    EXPECT_THROW(f->broker(remote::identity::Operacional)
                     .appServer()
                     .call(QStringLiteral("EmissaoAlterada"), {QStringLiteral("01"), QStringLiteral("000000000099"), QDate(2026, 12, 4),
                                                               QDate(2026, 12, 11)}),
                 std::exception);
}

// Two occurrences with the same provisional number go to the server in one batch, each with a
// history line. The server must number them apart and carry each new number to its own history
// line and back to the client.
TEST_F(PorNumeroNoServidor, occurrenceRowsPostedTogetherGetTheirOwnNumbers)
{
    ClientDataSet ds;
    ds.setRemoteServer(&f->broker(remote::identity::Operacional));
    ds.setProviderName(QLatin1String(billoflading::ProviderCnhOcoNova));
    ds.open();
    ASSERT_TRUE(ds.isEmpty());
    for (const char *nf : {"00004711", "00004712"}) {
        ds.append();
        // Differs on purpose from the session's branch, 01, which is what must be stored.
        ds.fieldByName(QStringLiteral("Filial"))->setAsString(QStringLiteral("09"));
        ds.fieldByName(QStringLiteral("Lancamento"))->setAsString(QStringLiteral("123456"));   // a tick count
        ds.fieldByName(QStringLiteral("FilialLancamento"))->setAsString(QStringLiteral("01"));
        ds.fieldByName(QStringLiteral("Controle"))->setAsString(QStringLiteral("000000000001"));
        ds.fieldByName(QStringLiteral("DataDaOcorrencia"))->setAsDateTime(QDateTime(QDate(2026, 12, 5), QTime(0, 0)));
        ds.fieldByName(QStringLiteral("SerieDaOcorrencia"))->setAsString(QStringLiteral("001"));
        ds.fieldByName(QStringLiteral("CodigoDaOcorrencia"))->setAsString(QStringLiteral("0000000001"));
        ds.fieldByName(QStringLiteral("TodasNfs"))->setAsString(QStringLiteral("SIM"));
        ds.fieldByName(QStringLiteral("Nfs"))->setAsString(QLatin1String(nf));
        // The occurrence is posted before its nested list is used, so the history line is attached
        // to a row that already exists in the dataset.
        ds.post();
        ClientDataSet *hst = ds.fieldByName(QStringLiteral("SQLDataSet_CnhOcoHstNova"))->nestedDataSet();
        hst->open();
        // The client leaves these key fields blank because the server fills them in; while they
        // are required, the post of the history line would be refused.
        for (const char *k : {"Filial", "Lancamento", "Linha"})
            hst->fieldByName(QLatin1String(k))->setRequired(false);
        hst->append();
        hst->fieldByName(QStringLiteral("Historico"))->setAsString(QStringLiteral("entregue"));
        hst->post();
    }
    // Zero means that no error is tolerated, and the returned count of errors must be zero too.
    // Occurrences and history lines travel together in this call.
    ASSERT_EQ(ds.applyUpdates(0), 0);
    // the server's numbers came back to the rows
    ds.first();
    const QString primeiro = ds.fieldByName(QStringLiteral("Lancamento"))->asString().trimmed();
    ds.next();
    const QString segundo = ds.fieldByName(QStringLiteral("Lancamento"))->asString().trimmed();
    EXPECT_NE(primeiro, QStringLiteral("123456"));
    EXPECT_NE(primeiro, segundo);

    // Sorting by number puts the first posted row first, so this also checks that the numbers grow
    // in the order of posting.
    const data::DataPacket r =
        db->query(QStringLiteral("SELECT Filial, Lancamento, Nfs FROM ConhecimentoOcorrencia ORDER BY Lancamento"));
    ASSERT_EQ(r.rows.size(), 2);
    // the branch is the session's, whatever the row said
    EXPECT_EQ(r.rows[0].value(0).toString().trimmed(), "01");
    EXPECT_NE(r.rows[0].value(1).toString(), r.rows[1].value(1).toString());
    EXPECT_EQ(r.rows[0].value(1).toString().trimmed(), primeiro);
    // The history line must carry the new number of its occurrence, and its own line number starts
    // at 001.
    const data::DataPacket h = db->query(QStringLiteral("SELECT Filial, Lancamento, Linha FROM ConhecimentoOcorrenciaHst ORDER BY Lancamento"));
    ASSERT_EQ(h.rows.size(), 2);
    EXPECT_EQ(h.rows[0].value(1).toString().trimmed(), primeiro);
    EXPECT_EQ(h.rows[0].value(2).toString().trimmed(), "001");
}

// Runs all the statements of the list against the real schema to find a wrong table, column or
// parameter. Only the absence of an error is checked, not the rows.
TEST_F(PorNumeroNoServidor, everyNamedStatementRuns)
{
    const QDateTime quando(QDate(2026, 12, 5), QTime(0, 0));
    auto dt = [](const char *n, const QDateTime &d) { return data::Param{QLatin1String(n), d, data::FieldType::DateTime}; };
    // One pool of values serves all the statements. Names are matched with their case, which is
    // why FilialLancamento and Filiallancamento both appear.
    const data::Params valores{
        pn("FilialLancamento", "01"), pn("Filiallancamento", "01"), pn("Controle", "000000000001"), pn("NotaFiscal", "00004711"),
        pn("Empresa", "01"), pn("Empresa01", "01"), pn("Empresa02", "02"), pn("Filial", "01"), pn("P0", "DATA DE ENTREGA"),
        pn("P1", "11.111.111/0001-11"), pn("Solucionada", "NAO"), pn("Lancamento", "000000000777"), pn("SerieDaOcorrencia", "001"),
        pn("CodigoDaOcorrencia", "0000000001"), pn("SituacaoDaOcorrencia", "SOLUCIONADA"), pn("TodasNfs", "SIM"), pn("Nfs", "1"),
        data::Param{QStringLiteral("DiasGastosNaEntrega"), 3, data::FieldType::Integer},
        data::Param{QStringLiteral("DiasGastosNaEntregaAlterado"), 3, data::FieldType::Integer}, dt("DataDeEntrega", quando),
        dt("DataLactoDataDeEntrega", quando), dt("EmissaoAlterada", quando), dt("DataDaOcorrencia", quando),
        dt("DataDeLancamento", quando), dt("Agendamento", quando), dt("PrevisaoDeEntrega", quando), pn("UserIdRem", "0001"),
        pn("UserIdDes", "0004"), pn("UserId", "0004"), pn("FilialRE", "01"), pn("SerieRE", "T01"), pn("RelacaoDeEntregaRE", "00000001"),
        pn("Linha", "001"), pn("Historico", "01-MASTER-> OBS")};
    for (const char *sql : billoflading::todasAsConsultasPorNumero) {
        const QString texto = QString::fromUtf8(sql);
        data::Params usados;
        // Passes only the parameters that the text names. The word boundary keeps a short name
        // from matching a longer one: Filial is not found in ":FilialLancamento", nor UserId in
        // ":UserIdRem".
        for (const data::Param &p : valores)
            if (texto.contains(QRegularExpression(QStringLiteral(":%1\\b").arg(p.name))))
                usados.append(p);
        // The list may write as well as read, so each statement runs in a transaction of its own
        // that is undone. One statement cannot change the data for the next, and on PostgreSQL the
        // rollback also clears a failed transaction.
        db->begin();
        EXPECT_NO_THROW(db->query(texto, usados)) << sql;
        db->rollback();
    }
    // The search statements are built at run time and are not in the list, so they are tried here
    // by kind, with the flag that matches a name anywhere turned on.
    for (const QString &tipo : {QStringLiteral("CTRC"), QStringLiteral("NF"), QStringLiteral("CONTROLE"), QStringLiteral("REM"),
                                QStringLiteral("DES")}) {
        const auto p = billoflading::server::pesquisaPorNumero(tipo, QStringLiteral("1"), QStringLiteral("01"), {}, true);
        EXPECT_NO_THROW(db->query(p.sql, p.params)) << tipo.toStdString();
    }
}

// A user whose profile lists none of the by-number screens can neither search nor write, however
// the workstation calls; granting the delivery screen's menu row lets the same user in.
TEST(PorNumeroDireitos, theMenuRightIsCheckedByTheServer)
{
    test::BancoDoTeste banco{"cvpornum_"};
    CV_REQUIRE_ENGINE();
    // The user goes into the options before the server is built from them, which is why this test
    // does not use the shared fixture with its default user.
    banco.opcoes.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(banco.opcoes);
    auto db = f.connection();
    db->exec(QStringLiteral("DELETE FROM ConhecimentoOcorrenciaHst"));   // the demo's ROCs
    db->exec(QStringLiteral("DELETE FROM ConhecimentoOcorrencia"));
    remote::ConnectionBroker &licenca = f.broker(remote::identity::Licenca);
    remote::ConnectionBroker &operacional = f.broker(remote::identity::Operacional);
    // Posts one occurrence from a new dataset and returns the number of errors. It runs once
    // before and once after the right is granted, so the same request gives both results. A
    // refusal may come at the open or at the apply, and either one leaves as an exception.
    auto posta = [&] {
        ClientDataSet ds;
        ds.setRemoteServer(&operacional);
        ds.setProviderName(QLatin1String(billoflading::ProviderCnhOcoNova));
        ds.open();
        ds.append();
        ds.fieldByName(QStringLiteral("Filial"))->setAsString(QStringLiteral("01"));
        ds.fieldByName(QStringLiteral("Lancamento"))->setAsString(QStringLiteral("1"));
        // a whole occurrence: the server refuses one without its bill or code
        ds.fieldByName(QStringLiteral("FilialLancamento"))->setAsString(QStringLiteral("01"));
        ds.fieldByName(QStringLiteral("Controle"))->setAsString(QStringLiteral("000000009006"));
        ds.fieldByName(QStringLiteral("SerieDaOcorrencia"))->setAsString(QStringLiteral("001"));
        ds.fieldByName(QStringLiteral("CodigoDaOcorrencia"))->setAsString(QStringLiteral("0000000001"));
        ds.post();
        return ds.applyUpdates(0);
    };
    // The search, the delivery and the occurrence provider are tried in turn, since a check on one
    // of them would not cover the others.
    EXPECT_THROW(licenca.appServer().call(QStringLiteral("ConsultaCtrcVantorel"), {"CTRC", "00001001", "", "", false}), data::RemoteError);
    EXPECT_THROW(operacional.appServer().call(QStringLiteral("AtualizaDataDeEntregaCnh"),
                                              {"01", "000000000101", QDate(2026, 12, 17), "", "01", "", "", "", "JOAO"}),
                 data::RemoteError);
    EXPECT_THROW(posta(), std::exception);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoOcorrencia")).toInt(), 0);

    // Copies the delivery screen's row from Menu into the profile, so its Id and Parent agree with
    // the seeded menu and need not be written here. With no such row in Menu nothing would be
    // granted and the checks below would fail.
    db->exec(QStringLiteral("INSERT INTO PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, Form) "
                            "SELECT '01', '0001', M.Id, M.Parent, M.DescricaoDoMenu, M.NomeDoModulo, M.Form FROM Menu M "
                            "WHERE M.Form='Form_BaixaCtrcVantorel'"));
    // The brokers are the ones refused above, so the new right has to take effect without a new
    // session.
    EXPECT_NO_THROW(licenca.appServer().call(QStringLiteral("ConsultaCtrcVantorel"), {"CTRC", "00001001", "", "", false}));
    EXPECT_EQ(posta(), 0);
    // The single row is the one posted after the grant; the refused attempt left none.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoOcorrencia")).toInt(), 1);
}

} // namespace
