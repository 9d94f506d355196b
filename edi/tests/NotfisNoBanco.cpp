// The parties of a received NOTFIS file checked, corrected and registered, and its recipients'
// bills generated over the wire, on SQLite and on the test command's PostgreSQL.
#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "edi/server/ConhecimentoDoNotfis.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <thread>

using namespace cv;

namespace {

using data::Param;

// A fixed-width line with each text laid at its 1-based position.
struct LinhaNotfis {
    // 240 blanks, so positions that no call to em fills reach the importer as spaces, as in a real
    // fixed-width record.
    QString l = QString(240, u' ');
    LinhaNotfis &em(int inicio, const QString &t)
    {
        // The replacement is as long as what it overwrites, so the columns after it do not move. A
        // 14-digit CNPJ laid at 44 fills 44 to 57 and the next field can start at 58. A text
        // longer than its field runs into the next one, unless a later em overwrites the excess.
        l.replace(inicio - 1, t.size(), t);
        return *this;
    }
};

const QString kRemetente = QStringLiteral("77889900000166");       // the demo's shipper
const QString kRegistrado = QStringLiteral("45789123000191");      // a demo client
const QString kNovo = QStringLiteral("93001234000134");
const QString kTransportadora = QStringLiteral("93005678000148");
const QString kOutro = QStringLiteral("93009300000112");

// Punctuates 14 bare digits: 77889900000166 becomes 77.889.900/0001-66. The file carries the bare
// digits and CLIENTE the punctuated form, so register lookups go through here.
QString fmt(const QString &d) { return d.left(2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12); }

// The 312 recipient record. City, postcode and state are parameters because the tests turn on
// whether the city is known; the rest is the same for each recipient.
QString l312(const QString &nome, const QString &cnpj, const QString &cidade, const QString &uf, const QString &cep)
{
    return LinhaNotfis{}.em(1, "312").em(4, nome).em(44, cnpj).em(58, "ISENTO").em(73, "RUA NOVA 10").em(113, "CENTRO").em(133, cidade)
        .em(168, cep).em(186, uf).l;
}
// The 313 invoice record. Amounts are zero-filled digits with implied decimals: going by the bills
// expected below, volumes 0000300 is 3, weight 0001000 is 10 and value 000000000100000 is 1000.
QString l313(const QString &numero, const QString &volumes, const QString &frete = QStringLiteral("000000000001000"))
{
    return LinhaNotfis{}.em(1, "313").em(29, "C").em(30, "1").em(33, numero).em(41, "14062026").em(49, "CONFECCOES").em(64, "CAIXAS")
        .em(79, volumes).em(86, "000000000100000").em(101, "0001000").em(108, "00250").em(145, "ABC1234").em(198, frete).l;
}
// The 316 redispatch record, which belongs to the 313 above it. Both carriers in the sample share
// name and street, so the tests tell them apart by CNPJ and city.
QString l316(const QString &cnpj, const QString &cidade, const QString &uf)
{
    return LinhaNotfis{}.em(1, "316").em(4, "TRANSPORTES DO VALE LTDA").em(44, cnpj).em(73, "RUA DO PORTO 1").em(133, cidade)
        .em(168, "20000000").em(186, uf).em(199, "2133334444").l;
}

// Ten lines whose order is their hierarchy: a 313 belongs to the last 312 and a 316 to the last
// 313. Tests rely on the indexes: 0 to 2 are the headers and the sender, 3 to 7 the new recipient
// with its invoices and carriers, 8 and 9 the registered recipient. Adding or moving a line breaks
// the tests that cut the list with removeAt(3).
QStringList arquivo()
{
    QStringList l;
    l << LinhaNotfis{}.em(1, "000").em(4, "CEM POR CENTO ALGODAO").l << LinhaNotfis{}.em(1, "310").em(4, "NOTFI150600009").l;
    l << LinhaNotfis{}.em(1, "311").em(4, kRemetente).em(33, "AVENIDA ANDRADE NEVES 45").em(73, "CAMPINAS").em(108, "13013160")
             .em(117, "SP").em(134, "CEM POR CENTO ALGODAO CONFECCOES LTDA").l;
    // a new recipient in a misspelt city, its invoice with two redispatch records
    l << l312(QStringLiteral("LOJAS DO BAIRRO LTDA"), kNovo, QStringLiteral("SAO PAOLO"), QStringLiteral("SP"), QStringLiteral("01310100"));
    l << l313(QStringLiteral("00009301"), QStringLiteral("0000150"));
    l << l316(kTransportadora, QStringLiteral("RIO DE JANEIRO"), QStringLiteral("RJ")) << l316(kOutro, QStringLiteral("NENHUMA"), QStringLiteral("RJ"));
    l << l313(QStringLiteral("9302"), QStringLiteral("0000100"));
    // a registered recipient whose address in the file differs from the register's
    l << l312(QStringLiteral("OUTRO NOME"), kRegistrado, QStringLiteral("CAMPINAS"), QStringLiteral("SP"), QStringLiteral("13010000"));
    l << l313(QStringLiteral("00009303"), QStringLiteral("0000300"));
    return l;
}

// Each test starts from its own server fixture and database, imports a file, validates it and then
// reads the tables directly. Most server calls go by name through the broker, and the results are
// checked on a separate connection handle.
class NotfisNoBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // The clock is fixed so the registration dates of clients and bills can be compared with
        // 15 June 2026 whatever day the tests run.
        f->setClock(QDateTime(QDate(2026, 6, 15), QTime(9, 30, 0)));
        // Campinas is served by branch 02, São Paulo by the session's branch 01 and Rio by none
        db->exec(QStringLiteral("DELETE FROM CidadeAtendidaPelaFilial WHERE CodigoDaCidade IN ('000001', '000002', '000010')"));
        // The three cities were cleared just above, so these inserts alone decide the destination
        // branch. City 000010 gets no row, which is what later gives the first bill the
        // destination FR.
        db->exec(QStringLiteral("INSERT INTO CidadeAtendidaPelaFilial (Filial, CodigoDaCidade) VALUES ('02', '000002')"));
        db->exec(QStringLiteral("INSERT INTO CidadeAtendidaPelaFilial (Filial, CodigoDaCidade) VALUES ('01', '000001')"));
    }
    void TearDown() override
    {
        // The handle came from the fixture, so it is let go before the fixture is destroyed.
        db = {};
        f.reset();
    }
    // The tests call the server under the Edi identity, so the methods named below are looked up
    // on that broker.
    remote::ConnectionBroker &edi() { return f->broker(remote::identity::Edi); }
    // Returns the key under which the file's records were stored; validation, correction and
    // billing all take it. The type and the remark come back through the reference arguments and
    // are dropped. The text ends in a line feed, so the last record is terminated like the others.
    QString importa(const QStringList &linhas)
    {
        QString tipo, obs;
        return edi().appServer()
            .call(QStringLiteral("ImportarArquivoEdi"), {QStringLiteral("TESTE.TXT"), linhas.join(u'\n') + u'\n', remote::Arg::ref(tipo),
                                                         remote::Arg::ref(obs)})
            .toString();
    }
    // Returns how many records still wait for a correction; zero means the file can be billed. The
    // optional pointer receives how many parties this run registered, not a running total. The
    // count of parties already found is received but not passed on.
    qint64 valida(const QString &chave, int *cadastrados = nullptr)
    {
        int encontrados = 0, novos = 0;
        const qint64 pendentes =
            edi().appServer()
                .call(QStringLiteral("ValidarRegistrosNotfis"), {chave, remote::Arg::ref(encontrados), remote::Arg::ref(novos)})
                .toLongLong();
        // A null pointer means the caller has no interest in the count.
        if (cadastrados)
            *cadastrados = novos;
        return pendentes;
    }
    // Reads the status of one record. The sequences go from the 000 record down to the record
    // itself, separated by semicolons: 00001;00001;00001;00002 is the second 312 of the first
    // sender. Give as many parts as the table has sequence columns, three for 311, four for 312
    // and six for 316, and never more than the six names listed.
    QString situacao(const QString &tabela, const QString &chave, const QString &seqs)
    {
        const QStringList s = seqs.split(u';');
        QStringList onde;
        data::Params p{Param{QStringLiteral("Chave"), chave}};
        const char *nomes[] = {"Sequencia000", "Sequencia310", "Sequencia311", "Sequencia312", "Sequencia313", "Sequencia316"};
        for (qsizetype i = 0; i < s.size(); ++i) {
            // The marker is replaced in both places, so the column and its parameter share a name,
            // as in Sequencia312 = :Sequencia312. The parameter added next must therefore use the
            // same name.
            onde << QStringLiteral("%1 = :%1").arg(QLatin1String(nomes[i]));
            p << Param{QLatin1String(nomes[i]), s[i]};
        }
        // The table name goes into the text because it cannot be bound. The result is trimmed so
        // that a blank-padded column compares equal on either database.
        return db->scalar(QStringLiteral("SELECT SituacaoDoRegistro FROM %1 WHERE Chave = :Chave AND %2").arg(tabela, onde.join(" AND ")), p)
            .toString()
            .trimmed();
    }
    // Takes the CNPJ punctuated, as fmt gives it. Trimming hides trailing blanks, so a test that
    // cares about them has to query the column itself. An empty result for the Cnpj column is how
    // the tests show that a party is not registered.
    QString cliente(const QString &coluna, const QString &cnpj)
    {
        return db->scalar(QStringLiteral("SELECT %1 FROM CLIENTE WHERE Cnpj = :C").arg(coluna), {Param{QStringLiteral("C"), cnpj}})
            .toString()
            .trimmed();
    }
    // Bills one recipient of the first sender and returns the bill's Controle. The 000, 310 and
    // 311 sequences are fixed at 00001, so only the 312 sequence picks the recipient. The city is
    // the place of collection, not the recipient's. The flag tells whether the bill existed before
    // the call.
    QString gera(const QString &chave, const QString &seq312, bool *jaGerado = nullptr, const QString &cidade = QStringLiteral("SAO PAULO"))
    {
        bool ja = false;
        const QString n = edi().appServer()
                              .call(QStringLiteral("GerarConhecimentoNotfis"),
                                    {chave, QStringLiteral("00001"), QStringLiteral("00001"), QStringLiteral("00001"), seq312,
                                     QStringLiteral("SP"), cidade, QStringLiteral("NAO"), remote::Arg::ref(ja)})
                              .toString();
        if (jaGerado)
            *jaGerado = ja;
        return n;
    }
    // Turns a refusal into its message and success into an empty text, so tests compare both as
    // strings. Exceptions of other types are not caught and fail the test.
    QString erroDe(const std::function<void()> &fn)
    {
        try {
            fn();
        } catch (const data::RemoteError &e) {
            return e.message();
        }
        return {};
    }
    // Reads one column of a bill. The key is the branch together with Controle, and the branch is
    // fixed at 01, the session's own.
    QString doConhecimento(const QString &coluna, const QString &controle)
    {
        return db->scalar(QStringLiteral("SELECT %1 FROM CONHECIMENTO WHERE FilialLancamento = '01' AND Controle = :C").arg(coluna),
                          {Param{QStringLiteral("C"), controle}})
            .toString()
            .trimmed();
    }

    // Members are destroyed in reverse order: the handle and the fixture go before the database
    // they use, and the home directory goes last. Keep this order when adding members.
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvnotfis_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

// Walks one file through validation, a refused correction, an accepted one and a second
// validation, checking after each step both the record's status and the client register.
TEST_F(NotfisNoBanco, aMisspeltCityWaitsForItsCorrectionAndTheNextValidationRegistersTheParty)
{
    const QString chave = importa(arquivo());
    // Read before validation, to be compared at the end with what the register holds then.
    const QString enderecoAntes = cliente(QStringLiteral("Endereco"), fmt(kRegistrado));
    int cadastrados = 0;
    // The one pending record is the recipient in SAO PAOLO. The second carrier's city, NENHUMA,
    // would have made it two had that record been checked.
    EXPECT_EQ(valida(chave, &cadastrados), 1);
    EXPECT_EQ(cadastrados, 1) << "the redispatch carrier in a known city";
    EXPECT_EQ(situacao("EDINOTFIS30AREG311", chave, "00001;00001;00001"), u"REGISTRO OK");
    // The status goes with the record, not the file: this recipient waits while the next one,
    // already registered, is accepted in the same run.
    EXPECT_EQ(situacao("EDINOTFIS30AREG312", chave, "00001;00001;00001;00001"), u"CADASTRAR CLIENTE");
    EXPECT_EQ(situacao("EDINOTFIS30AREG312", chave, "00001;00001;00001;00002"), u"REGISTRO OK");
    // of the invoice's two redispatch records only the first is checked
    EXPECT_EQ(situacao("EDINOTFIS30AREG316", chave, "00001;00001;00001;00001;00001;00001"), u"REGISTRO OK");
    // An empty status means validation did not reach this record, and the next check confirms that
    // its carrier was not registered either.
    EXPECT_EQ(situacao("EDINOTFIS30AREG316", chave, "00001;00001;00001;00001;00001;00002"), u"");
    EXPECT_TRUE(cliente(QStringLiteral("Cnpj"), fmt(kOutro)).isEmpty());
    EXPECT_EQ(cliente(QStringLiteral("Cidade"), fmt(kTransportadora)), u"RIO DE JANEIRO");
    EXPECT_TRUE(cliente(QStringLiteral("Cnpj"), fmt(kNovo)).isEmpty());

    // an unknown city is refused and the record keeps its city
    const auto corrige = [&](const QString &cidade) {
        // The state is sent in lower case on purpose, so the accepted call below also shows that
        // the match ignores case.
        return erroDe([&] {
            edi().appServer().call(QStringLiteral("CorrigeRegistroNotfis"),
                                   {QStringLiteral("312"), chave, QStringLiteral("00001;00001;00001;00001"), cidade, QStringLiteral("sp")});
        });
    };
    EXPECT_EQ(corrige(QStringLiteral("SAO PAULINHO")), QString::fromUtf8("Cidade não encontrada"));
    // A refused correction must not be half applied: the misspelt city is still in the record.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT C07Cidade FROM EDINOTFIS30AREG312 WHERE Chave = :C AND Sequencia312 = '00001'"),
                         {Param{QStringLiteral("C"), chave}})
                  .toString()
                  .trimmed(),
              u"SAO PAOLO");
    // Blanks around the name and lower case are accepted; an empty text means no refusal.
    EXPECT_EQ(corrige(QStringLiteral(" sao paulo ")), QString());
    EXPECT_EQ(situacao("EDINOTFIS30AREG312", chave, "00001;00001;00001;00001"), u"CADASTRAR CLIENTE") << "until validated again";

    // Only the corrected recipient is new this time. The carrier registered by the first run is
    // now found in the register, so the count is again 1 and not 2.
    EXPECT_EQ(valida(chave, &cadastrados), 0);
    EXPECT_EQ(cadastrados, 1);
    EXPECT_EQ(situacao("EDINOTFIS30AREG312", chave, "00001;00001;00001;00001"), u"REGISTRO OK");
    // The register gets SAO PAULO, not the text as typed with its blanks and lower case. The
    // billing city is filled with the same value.
    EXPECT_EQ(cliente(QStringLiteral("Cidade"), fmt(kNovo)), u"SAO PAULO");
    EXPECT_EQ(cliente(QStringLiteral("CobCidade"), fmt(kNovo)), u"SAO PAULO");
    EXPECT_EQ(cliente(QStringLiteral("Uf"), fmt(kNovo)), u"SP");
    EXPECT_EQ(cliente(QStringLiteral("RazaoSocial"), fmt(kNovo)), u"LOJAS DO BAIRRO LTDA");
    EXPECT_EQ(cliente(QStringLiteral("ClassificacaoFiscal"), fmt(kNovo)), u"353");
    // The registration date follows the fixture's clock.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Cadastro FROM CLIENTE WHERE Cnpj = :C"), {Param{QStringLiteral("C"), fmt(kNovo)}})
                  .toDateTime()
                  .date(),
              QDate(2026, 6, 15));
    // a registered party is never changed from the file
    EXPECT_EQ(cliente(QStringLiteral("Endereco"), fmt(kRegistrado)), enderecoAntes);
    // The file calls this party OUTRO NOME, so a match by CNPJ that also copied the file's data
    // would show here.
    EXPECT_NE(cliente(QStringLiteral("RazaoSocial"), fmt(kRegistrado)), u"OUTRO NOME");
}

// The file holds no party at all, so there is nothing to look up and nothing to wait for.
TEST_F(NotfisNoBanco, aFileWithoutSendersValidatesAtOnceAndAForeignRecordIsNotCorrected)
{
    const QString chave = importa({LinhaNotfis{}.em(1, "000").l, LinhaNotfis{}.em(1, "310").em(4, "NOTFI150600010").l});
    // Starts at -1 so that a 0 afterwards can only have been written by the validation.
    int cadastrados = -1;
    EXPECT_EQ(valida(chave, &cadastrados), 0);
    EXPECT_EQ(cadastrados, 0);
    // 313 is an invoice record, not a party. The test asks for some message and does not fix its
    // wording.
    EXPECT_FALSE(erroDe([&] {
                     edi().appServer().call(QStringLiteral("CorrigeRegistroNotfis"), {QStringLiteral("313"), chave, QStringLiteral("00001"),
                                                                                      QStringLiteral("CAMPINAS"), QStringLiteral("SP")});
                 }).isEmpty());
    // The record type is valid here but the file has no 311 at all, so the key leads to no record
    // and the correction must be refused, not silently change nothing.
    EXPECT_FALSE(erroDe([&] {
                     edi().appServer().call(QStringLiteral("CorrigeRegistroNotfis"),
                                            {QStringLiteral("311"), chave, QStringLiteral("00001;00001;00009"), QStringLiteral("CAMPINAS"),
                                             QStringLiteral("SP")});
                 }).isEmpty());
}

// A 311 lays its fields elsewhere than a 312: the CNPJ starts at 4 instead of 44, the city at 73
// instead of 133 and the name at 134 instead of 4. Reading the sender with the recipient's columns
// would mix the values checked below.
TEST_F(NotfisNoBanco, aNewSenderIsRegisteredFromItsOwnColumnsWithoutTheFilesBlanks)
{
    const QString chave = importa({LinhaNotfis{}.em(1, "000").l, LinhaNotfis{}.em(1, "310").em(4, "NOTFI150600011").l,
                                   LinhaNotfis{}.em(1, "311").em(4, kOutro).em(18, "123456").em(33, "RUA DAS FABRICAS 9").em(73, "CAMPINAS")
                                       .em(108, "13010000").em(117, "SP").em(134, "FABRICA DE TECIDOS DO INTERIOR LTDA").l});
    int cadastrados = 0;
    EXPECT_EQ(valida(chave, &cadastrados), 0);
    EXPECT_EQ(cadastrados, 1);
    // Queried without trimming, unlike the helper: blanks carried over from the fixed-width field
    // would make this comparison fail.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Cidade FROM CLIENTE WHERE Cnpj = :C"), {Param{QStringLiteral("C"), fmt(kOutro)}}).toString(),
              u"CAMPINAS");
    EXPECT_EQ(cliente(QStringLiteral("RazaoSocial"), fmt(kOutro)), u"FABRICA DE TECIDOS DO INTERIOR LTDA");
    // The trade name is the first 20 characters of the company name, even where that cuts a word.
    EXPECT_EQ(cliente(QStringLiteral("Fantasia"), fmt(kOutro)), u"FABRICA DE TECIDOS D");
    EXPECT_EQ(cliente(QStringLiteral("Endereco"), fmt(kOutro)), u"RUA DAS FABRICAS 9");
    // The file has one address, so the billing address is filled with it too.
    EXPECT_EQ(cliente(QStringLiteral("CobEndereco"), fmt(kOutro)), u"RUA DAS FABRICAS 9");
    EXPECT_EQ(cliente(QStringLiteral("Inscricao"), fmt(kOutro)), u"123456");
    EXPECT_EQ(cliente(QStringLiteral("Cep"), fmt(kOutro)), u"13010000");
    EXPECT_EQ(situacao("EDINOTFIS30AREG311", chave, "00001;00001;00001"), u"REGISTRO OK");
}

// Covers the whole path from file to bill for three recipients: one delivered through a redispatch
// carrier, one sent to another branch and one refused for its invoice number.
TEST_F(NotfisNoBanco, eachRecipientMakesOneZonedBillOnceAndARefusalNamesIt)
{
    QStringList linhas = arquivo();
    // a third recipient whose invoice number is not a number
    linhas << l312(QStringLiteral("MERCADO DO PORTO ALIMENTOS LTDA"), QStringLiteral("10203040000194"), QStringLiteral("SANTOS"),
                   QStringLiteral("SP"), QStringLiteral("11010140"))
           << l313(QStringLiteral("12A45678"), QStringLiteral("0000100"));
    const QString chave = importa(linhas);
    // Still only one pending record. The bad invoice number does not hold up validation and comes
    // to light when the bill is generated.
    ASSERT_EQ(valida(chave), 1);
    edi().appServer().call(QStringLiteral("CorrigeRegistroNotfis"), {QStringLiteral("312"), chave, QStringLiteral("00001;00001;00001;00001"),
                                                                    QStringLiteral("SAO PAULO"), QStringLiteral("SP")});
    // corrected but not validated again: its party is not in the register yet
    EXPECT_TRUE(erroDe([&] { gera(chave, QStringLiteral("00001"), nullptr, QStringLiteral("CAMPINAS")); }).contains(u"valide o arquivo novamente"));
    // The second validation registers the corrected recipient; without it the bill is refused, as
    // just seen.
    ASSERT_EQ(valida(chave), 0);

    // The collection city must exist in the city table; a near miss such as CAMPINA is refused.
    EXPECT_EQ(erroDe([&] { gera(chave, QStringLiteral("00001"), nullptr, QStringLiteral("CAMPINA")); }),
              QString::fromUtf8("Cidade de Coleta não encontrada, verifique"));
    // Starts true so that the false checked below must come from the call.
    bool ja = true;
    // The collection city is matched without regard to case and trailing blanks, like the
    // corrected city.
    const QString primeiro = gera(chave, QStringLiteral("00001"), &ja, QStringLiteral("campinas "));
    EXPECT_FALSE(ja);
    ASSERT_EQ(primeiro.size(), 12);
    const QString segundo = gera(chave, QStringLiteral("00002"), &ja, QStringLiteral("CAMPINAS"));
    EXPECT_NE(primeiro, segundo);
    // The message must name both the recipient and the offending number, since a user billing a
    // long file has to find the record.
    const QString recusa = erroDe([&] { gera(chave, QStringLiteral("00003"), nullptr, QStringLiteral("CAMPINAS")); });
    EXPECT_TRUE(recusa.contains(u"MERCADO DO PORTO ALIMENTOS LTDA")) << recusa.toStdString();
    EXPECT_TRUE(recusa.contains(u"12A45678")) << recusa.toStdString();
    // A refusal leaves no bill behind. The date keeps the recipient's bills of other days out of
    // the count.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO WHERE CnpjDestinatario = '10.203.040/0001-94' AND "
                                        "DataDeCadastro = :D"),
                         {Param{QStringLiteral("D"), QDateTime(QDate(2026, 6, 15), QTime(0, 0)), data::FieldType::DateTime}})
                  .toLongLong(),
              0);

    // the first bill: its two invoices summed, the redispatch carrier's city its delivery place
    EXPECT_EQ(doConhecimento(QStringLiteral("Conhecimento"), primeiro), primeiro);
    // The two invoices carry 1.50 and 1.00 volumes. The sum, 2.50, is rounded once and stored as
    // 2; rounding each invoice first would give 2 + 1 = 3.
    EXPECT_EQ(doConhecimento(QStringLiteral("Volumes"), primeiro).toInt(), 2);
    EXPECT_EQ(doConhecimento(QStringLiteral("CnpjDestinatario"), primeiro), fmt(kNovo));
    // 000010 is Rio, the redispatch carrier's city. The recipient's own city, São Paulo, is 000001
    // and would have given branch 01.
    EXPECT_EQ(doConhecimento(QStringLiteral("LocalDeEntrega"), primeiro), u"000010");
    EXPECT_EQ(doConhecimento(QStringLiteral("FilialDestino"), primeiro), u"FR") << "no branch serves Rio";
    // Both invoices carry 00250 at position 108, so each contributes 750 to the 1500.
    EXPECT_DOUBLE_EQ(doConhecimento(QStringLiteral("PesoCubado"), primeiro).toDouble(), 1500);
    EXPECT_EQ(doConhecimento(QStringLiteral("SituacaoDaImpressaoDoCtrc"), primeiro), u"AGUARDANDO IMPRESSAO");
    EXPECT_EQ(doConhecimento(QStringLiteral("Usuario"), primeiro), u"MASTER");
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT DataDeCadastro FROM CONHECIMENTO WHERE FilialLancamento = '01' AND Controle = :C"),
                         {Param{QStringLiteral("C"), primeiro}})
                  .toDateTime()
                  .date(),
              QDate(2026, 6, 15));
    // With no branch to travel to, the bill waits for delivery; the second bill, bound for branch
    // 02, waits for boarding instead.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Situacao FROM ConhecimentoAEmbarcar WHERE FilialLancamento = '01' AND Controle = :C"),
                         {Param{QStringLiteral("C"), primeiro}})
                  .toString(),
              u"AGUARDANDO ENTREGA");
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Cidade FROM ConhecimentoRedespacho WHERE FilialLancamento = '01' AND Controle = :C"),
                         {Param{QStringLiteral("C"), primeiro}})
                  .toString()
                  .trimmed(),
              u"RIO DE JANEIRO");
    // The ORDER BY matters: the rows are compared by index below.
    const data::DataPacket notas = db->query(QStringLiteral("SELECT NotaFiscal, SerieDaNota, Volumes FROM ConhecimentoNotaFiscal WHERE "
                                                            "FilialLancamento = '01' AND Controle = :C ORDER BY NotaFiscal"),
                                             {Param{QStringLiteral("C"), primeiro}});
    ASSERT_EQ(notas.rows.size(), 2);
    EXPECT_EQ(notas.rows[0].value(0).toString().trimmed(), u"00009301");
    // The file has 9302 without leading zeros. The number is stored filled to eight digits, the
    // same form as the first invoice.
    EXPECT_EQ(notas.rows[1].value(0).toString().trimmed(), u"00009302");
    EXPECT_EQ(notas.rows[1].value(1).toString().trimmed(), u"1");
    // 1.50 volumes become 2 on the invoice row. The rows therefore add up to more than the 2 on
    // the bill.
    EXPECT_EQ(notas.rows[0].value(2).toInt(), 2);
    // the second waits for a trip to the branch serving Campinas, zoned with the older columns
    EXPECT_EQ(doConhecimento(QStringLiteral("FilialDestino"), segundo), u"02");
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Situacao FROM ConhecimentoAEmbarcar WHERE FilialLancamento = '01' AND Controle = :C"),
                         {Param{QStringLiteral("C"), segundo}})
                  .toString(),
              u"AGUARDANDO EMBARQUE");
    // Each bill must have a sector, and its type must agree with the sector table. The emptiness
    // check comes first because two empty texts would compare equal.
    for (const QString &controle : {primeiro, segundo}) {
        const QString setor = doConhecimento(QStringLiteral("ChaveDoSetor"), controle);
        ASSERT_FALSE(setor.isEmpty());
        EXPECT_EQ(doConhecimento(QStringLiteral("TipoDeSetor"), controle),
                  db->scalar(QStringLiteral("SELECT TipoDeSetor FROM SETOR WHERE ChaveDoSetor = :S"), {Param{QStringLiteral("S"), setor}})
                      .toString()
                      .trimmed());
    }

    // a second press makes none and answers the bill already made
    const qint64 antes = db->scalar(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO")).toLongLong();
    // The same recipient is billed again: the answer is the first bill's number with the flag set,
    // and the table does not grow.
    EXPECT_EQ(gera(chave, QStringLiteral("00001"), &ja, QStringLiteral("CAMPINAS")), primeiro);
    EXPECT_TRUE(ja);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO")).toLongLong(), antes);
}

// Calls the billing function directly, with one connection and one transaction per thread, so two
// transactions can be open at once while both take a number.
TEST_F(NotfisNoBanco, twoSessionsGeneratingAtOnceGetTheirOwnNumbers)
{
    QStringList linhas = arquivo();
    linhas.removeAt(3);   // only registered recipients
    // The index stays 3 because the list closes up after each removal. The five calls drop the new
    // recipient, its two invoices and the two redispatch records.
    linhas.removeAt(3);
    linhas.removeAt(3);
    linhas.removeAt(3);
    linhas.removeAt(3);
    // This recipient becomes the second 312, so thread 0 bills sequence 00001 and thread 1 bills
    // 00002.
    linhas << l312(QStringLiteral("MERCADO"), QStringLiteral("10203040000194"), QStringLiteral("SANTOS"), QStringLiteral("SP"),
                   QStringLiteral("11010140"))
           << l313(QStringLiteral("00009304"), QStringLiteral("0000100"));
    const QString chave = importa(linhas);
    ASSERT_EQ(valida(chave), 0);
    // Each thread writes only its own element and the main thread reads them after both joins, so
    // no lock is needed.
    QString numeros[2], erros[2];
    const auto gera = [&](int i) {
        // An exception leaving a thread's function would end the whole test program, so it is kept
        // as text and checked in the main thread.
        try {
            // A connection of its own for each thread: a transaction belongs to its connection,
            // and sharing one would make the two sessions a single one.
            auto c = f->database().database().acquire();
            db::Transaction tx(*c);
            numeros[i] = edi::server::geraConhecimentoNotfis(*c, chave,
                                                            {QStringLiteral("00001"), QStringLiteral("00001"), QStringLiteral("00001"),
                                                             QStringLiteral("0000%1").arg(i + 1)},
                                                            {QStringLiteral("SP"), QStringLiteral("CAMPINAS"), {}}, false,
                                                            QStringLiteral("01"), QStringLiteral("MASTER"), QDateTime(QDate(2026, 6, 15), QTime(10, 0)))
                             .controle;
            tx.commit();
        } catch (const std::exception &e) {
            erros[i] = QString::fromUtf8(e.what());
        }
    };
    std::thread a(gera, 0), b(gera, 1);
    a.join();
    b.join();
    ASSERT_TRUE(erros[0].isEmpty()) << erros[0].toStdString();
    ASSERT_TRUE(erros[1].isEmpty()) << erros[1].toStdString();
    EXPECT_NE(numeros[0], numeros[1]);
    // Different numbers are not enough: both bills must also be in the table after the commits.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO WHERE FilialLancamento = '01' AND Controle IN (:A, :B)"),
                         {Param{QStringLiteral("A"), numeros[0]}, Param{QStringLiteral("B"), numeros[1]}})
                  .toLongLong(),
              2);
}

// Adds an invoice by hand to a bill made from the file, then tries the refusals: a repeated
// number, one that is not numeric and a bill whose CT-e has been sent.
TEST_F(NotfisNoBanco, aSecondEntryAddsAnInvoiceToTheBillUntilItsCteIsSent)
{
    QStringList linhas = arquivo();
    for (int i = 0; i < 5; ++i)
        linhas.removeAt(3);   // the registered recipient only
    const QString chave = importa(linhas);
    ASSERT_EQ(valida(chave), 0);
    const QString controle = gera(chave, QStringLiteral("00001"), nullptr, QStringLiteral("CAMPINAS"));
    ASSERT_FALSE(controle.isEmpty());
    // Runs in process, not through the broker, in a transaction committed only if the function
    // returns. The invoice has an empty series, 4 volumes, weight 20.5 and value 300; only its
    // number varies.
    const auto acrescenta = [&](const QString &numero) {
        return erroDe([&] {
            auto c = f->database().database().acquire();
            db::Transaction tx(*c);
            edi::server::acrescentaNotaAoConhecimento(*c, QStringLiteral("01"), controle,
                                                      {fmt(kRemetente), numero, QString(), 4, 20.5, 300}, QStringLiteral("01"),
                                                      QStringLiteral("DISTRIBUIDORA"));
            tx.commit();
        });
    };
    EXPECT_EQ(acrescenta(QStringLiteral("9310")), QString());
    // The totals grow by the new invoice. The first terms come from the file: 0000300 is 3
    // volumes, 0001000 is weight 10 and 000000000100000 is value 1000.
    EXPECT_EQ(doConhecimento(QStringLiteral("Volumes"), controle).toInt(), 3 + 4);
    EXPECT_DOUBLE_EQ(doConhecimento(QStringLiteral("Peso"), controle).toDouble(), 10 + 20.5);
    EXPECT_DOUBLE_EQ(doConhecimento(QStringLiteral("ValorDaNota"), controle).toDouble(), 1000 + 300);
    // 9310 is stored as 00009310, and an empty series becomes UNI.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT SerieDaNota FROM ConhecimentoNotaFiscal WHERE Controle = :C AND NotaFiscal = '00009310'"),
                         {Param{QStringLiteral("C"), controle}})
                  .toString()
                  .trimmed(),
              u"UNI");
    // The second 9310 must be recognised although the table holds 00009310, so the comparison has
    // to use the filled form.
    const struct {
        const char *numero, *recusa;
    } recusas[] = {{"9310", "já está no conhecimento"}, {"93A0", "não é numérico"}};
    for (const auto &r : recusas) {
        // The last argument given to the function, DISTRIBUIDORA, has to appear in the refusal as
        // well.
        const QString m = acrescenta(QLatin1String(r.numero));
        EXPECT_TRUE(m.contains(QString::fromUtf8(r.recusa)) && m.contains(u"DISTRIBUIDORA")) << m.toStdString();
    }
    // once SEFAZ holds the CT-e, the entry's own rule keeps its invoices
    db->exec(QStringLiteral("INSERT INTO SpedErros (CodigoDoErro, Sped, ReEnvia) VALUES ('930', 'CT-e', 'NAO')"));
    // The code given to the bill is the one just registered with ReEnvia at NAO, and that is what
    // makes the bill count as sent.
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET CodigoDoErroCte = '930' WHERE FilialLancamento = '01' AND Controle = :C"),
             {Param{QStringLiteral("C"), controle}});
    // The streamed call runs only when the check fails, so normally the invoice is tried once.
    EXPECT_TRUE(acrescenta(QStringLiteral("9311")).contains(u"CT-e")) << acrescenta(QStringLiteral("9311")).toStdString();
    // The file's invoice and 9310; none of the refused ones was written.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoNotaFiscal WHERE Controle = :C AND FilialLancamento = '01'"),
                         {Param{QStringLiteral("C"), controle}})
                  .toLongLong(),
              2);
}

}  // namespace
