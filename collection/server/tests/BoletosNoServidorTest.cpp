// The boleto component screen's server methods over the wire, on SQLite or the test command's
// PostgreSQL: the account's counter read and advanced in one step (also by ten sessions at
// once, and beyond 32 bits), the printed state written only on waiting duplicatas with the
// account's instruction columns, a nosso número on one duplicata of the account only, and a
// remittance's marking that either marks every duplicata with the next number or nothing at all.
#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "collection/server/BoletosNoServidor.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

using namespace cv;
using data::Param;

namespace {

// Drives the boleto methods against a fresh server per test and then reads the tables directly to
// see what was really written. Most calls go through the broker, while the two concurrency tests
// call the server functions on their own connections, to control the transactions. Two accounts
// with equal starting counters let the tests tell a rule kept per account from one kept globally.
// A number has to be issued by ProximoNossoNumeroConta before GravaBloquetoImpresso accepts it, so
// those tests advance the counter first. Refusals are checked twice: by the message and by the
// unchanged rows.
const QDateTime AgoraDosBoletos(QDate(2026, 12, 19), QTime(11, 15));

Param pq(const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; }

// GoogleTest builds a new object of this class for each test, so counters and duplicatas changed
// by one test are not carried over through its members.
class BoletosNoServidor : public ::testing::Test {
public:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        f->setClock(AgoraDosBoletos);
        // The client may already be in the database, and a second insert would then duplicate it.
        // The invoices made by duplicata() refer to this Cnpj.
        if (db->scalar(QStringLiteral("Select Cnpj from CLIENTE where Cnpj='61.234.567/0001-17'")).isNull())
            db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial) values ('61.234.567/0001-17', 'METALURGICA')"));
        // Account 801 belongs to bank 237 and 802 to bank 341, whose numbers are stored
        // differently. Both counters start at 007, so the first number issued on either is 8,
        // which the tests on another account's digits rely on.
        for (const auto &[conta, bancoDaConta] : {std::pair{"801", "237"}, std::pair{"802", "341"}}) {
            db->exec(QStringLiteral("Insert into CONTABANCARIA (CodigoDaConta, Tipo, Descricao, Banco, Agencia, ContaCorrente, Empresa) "
                                    "values (:C, 'BANCO', 'COBRANCA', :B, '1234', '12345', '01')"),
                     {pq("C", QLatin1String(conta)), pq("B", QLatin1String(bancoDaConta))});
            db->exec(QStringLiteral("Insert into CONTABANCARIABLOQUETO (CodigoDaConta, Sequencia, Carteira, NossoNumero, "
                                    "InstrucaoCodificada, InstrucaoLivre01) values (:C, '001', '09', '007', '09', 'NAO RECEBER APOS 30 DIAS')"),
                     {pq("C", QLatin1String(conta))});
            db->exec(QStringLiteral("Insert into RemessaBanco (CodigoDaConta, TipoDeOperacao, NumeroDaRemessa) values (:C, 'REMESSA', '')"),
                     {pq("C", QLatin1String(conta))});
        }
        // Only bank 341 gets a complement for instruction 09; its 5 is the value expected later on
        // a printed duplicata of account 802.
        db->exec(QStringLiteral("Insert into BANCOINSTRUCAO (Banco, Codigo, Descricao, Complemento) values ('341', '09', "
                                "'PROTESTAR APOS XX DIAS', 5)"));
    }
    void TearDown() override
    {
        // The handle comes from the fixture, so it is given back before the fixture is destroyed.
        db = {};
        f.reset();
    }
    remote::ConnectionBroker &fat() { return f->broker(remote::identity::Faturamento); }
    // A refusal leaves here as an exception, so a test that expects success fails if the server
    // objects.
    QVariant chama(const char *m, const remote::Args &a) { return fat().appServer().call(QLatin1String(m), a); }
    // Turns a refusal into its message and a success into "aceito", so a test can either compare
    // with that word or look for text in the message. Only RemoteError is caught; another
    // exception still fails the test.
    QString recusa(const char *m, const remote::Args &a)
    {
        try {
            chama(m, a);
        } catch (const data::RemoteError &e) {
            return e.message();
        }
        return QStringLiteral("aceito");
    }
    // NULL and a missing row both come back as an empty string, and trimming removes the padding
    // of fixed-width columns.
    QString v(const QString &sql) { return db->scalar(sql).toString().trimmed(); }
    // The duplicata's print state and number.
    QString estado(const char *fatura)
    {
        // Without Coalesce a NULL number would make the whole concatenation NULL and hide the
        // print state as well.
        return v(QStringLiteral("Select SituacaoImpressaoBloqueto || '|' || Coalesce(NossoNumero, '') from CONTARECEBERDUPLICATA "
                                "where Fatura='%1'").arg(QLatin1String(fatura)));
    }

    // Writes the invoice first and then its only duplicata, 001/001, so the later queries can find
    // it by Fatura alone. The account code goes into Portador, and the number starts empty.
    void duplicata(const char *fatura, const char *conta, const char *situacao, const char *geraRemessa = "SIM")
    {
        db->exec(QStringLiteral("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Emissao, ValorDaFatura, Desconto, "
                                "SituacaoDaFatura) values ('01', :F, 'F01', '61.234.567/0001-17', :D, 100, 0, 'ATIVA')"),
                 {pq("F", QLatin1String(fatura)), Param{QStringLiteral("D"), AgoraDosBoletos, data::FieldType::DateTime}});
        db->exec(QStringLiteral("Insert into CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, Portador, ValorDaDuplicata, Saldo, "
                                "SituacaoDaDuplicata, SituacaoImpressaoBloqueto, GeraRemessa, NossoNumero) values ('01', :F, 'F01', "
                                "'001/001', :C, 100, 100, 'ABERTA', :S, :G, '')"),
                 {pq("F", QLatin1String(fatura)), pq("C", QLatin1String(conta)), pq("S", QLatin1String(situacao)),
                  pq("G", QLatin1String(geraRemessa))});
    }
    // The duplicatas of a call, as a packet of their keys (and numbers).
    static QVariant pacote(std::initializer_list<std::pair<const char *, const char *>> linhas)
    {
        data::DataPacket d;
        // The first entry decides for the whole packet whether the NossoNumero column exists, so
        // entries with and without a number should not be mixed. The list must not be empty,
        // because its first element is read here.
        const bool comNumero = linhas.begin()->second != nullptr;
        for (const char *n : {"Empresa", "Fatura", "SerieDaFatura", "Ordem", "NossoNumero"}) {
            // Leaving the loop works because NossoNumero is the last name; a column added after it
            // would be lost too.
            if (!comNumero && QLatin1String(n) == QLatin1String("NossoNumero"))
                break;
            data::FieldDef f;
            f.name = QLatin1String(n);
            d.fields.append(f);
        }
        for (const auto &[fatura, nosso] : linhas) {
            // Values follow the order of the field names above, since a row holds no names of its
            // own.
            data::Row r{QStringLiteral("01"), QLatin1String(fatura), QStringLiteral("F01"), QStringLiteral("001/001")};
            if (comNumero)
                r.append(QLatin1String(nosso));
            d.rows.append(r);
        }
        return QVariant::fromValue(d);
    }

    // Declared before the fixture so that it is destroyed after it: members go in reverse order,
    // and the server must be gone before its database.
    test::BancoDoTeste banco{"cvbol_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

} // namespace

// The call returns the column as it stood and stores that value plus one, so 007 leaves 8 and the
// next call returns 8. The number recorded as issued is the stored one, which is why the other
// tests write back 8 after the first call.
TEST_F(BoletosNoServidor, theCounterIsReadAndAdvancedInOneStepAsAPlainNumber)
{
    CV_REQUIRE_ENGINE();
    // "007" is handed out as read and stored as 8: the leading zeros go
    EXPECT_EQ(chama("ProximoNossoNumeroConta", {QStringLiteral("801")}).toString(), QStringLiteral("007"));
    EXPECT_EQ(v("Select NossoNumero from CONTABANCARIABLOQUETO where CodigoDaConta='801'"), QStringLiteral("8"));
    EXPECT_EQ(chama("ProximoNossoNumeroConta", {QStringLiteral("801")}).toString(), QStringLiteral("8"));
    // past 32 bits the count goes on
    db->exec(QStringLiteral("Update CONTABANCARIABLOQUETO set NossoNumero='4294967296' where CodigoDaConta='801'"));
    // 4294967296 is one above the largest unsigned 32-bit value, so a narrower counter would wrap
    // or fail here.
    EXPECT_EQ(chama("ProximoNossoNumeroConta", {QStringLiteral("801")}).toString(), QStringLiteral("4294967296"));
    EXPECT_EQ(v("Select NossoNumero from CONTABANCARIABLOQUETO where CodigoDaConta='801'"), QStringLiteral("4294967297"));
    // what is no number, or no account, is refused and nothing moves
    db->exec(QStringLiteral("Update CONTABANCARIABLOQUETO set NossoNumero='12A' where CodigoDaConta='801'"));
    EXPECT_NE(recusa("ProximoNossoNumeroConta", {QStringLiteral("801")}), QStringLiteral("aceito"));
    EXPECT_EQ(v("Select NossoNumero from CONTABANCARIABLOQUETO where CodigoDaConta='801'"), QStringLiteral("12A"));
    EXPECT_NE(recusa("ProximoNossoNumeroConta", {QStringLiteral("999")}), QStringLiteral("aceito"));
}

// Ten threads each read and advance the same counter in a transaction of their own. If two could
// read the same value before either wrote, the list would hold a duplicate and the counter would
// end below 110.
TEST_F(BoletosNoServidor, tenSessionsPrintingAtOnceGetDistinctNumbers)
{
    CV_REQUIRE_ENGINE();
    db->exec(QStringLiteral("Update CONTABANCARIABLOQUETO set NossoNumero='100' where CodigoDaConta='801'"));
    QStringList numeros;
    std::mutex m;
    std::atomic<int> falhas{0};
    std::vector<std::thread> sessoes;
    for (int i = 0; i < 10; ++i)
        sessoes.emplace_back([&] {
            try {
                // Each thread acquires its own connection, as a transaction belongs to one
                // connection and the sessions must really compete.
                auto c = f->database().database().acquire();
                db::Transaction tx(*c);
                const QString n = collection::server::proximoNossoNumeroConta(*c, QStringLiteral("801"));
                tx.commit();
                // The mutex protects only the list. It is taken after the commit, so it does not
                // serialise the database work under test.
                std::lock_guard<std::mutex> g(m);
                numeros << n;
            } catch (const std::exception &) {
                // An exception that escaped a std::thread would end the whole process, so it is
                // counted and checked after the join.
                ++falhas;
            }
        });
    // The list and the failure count are read without a lock below, which is valid only once every
    // thread has ended.
    for (auto &t : sessoes)
        t.join();
    EXPECT_EQ(falhas.load(), 0);
    numeros.sort();
    numeros.removeDuplicates();
    // Sorting only makes the failure message readable; the proof is that ten entries remain once
    // duplicates are removed.
    EXPECT_EQ(numeros.size(), 10) << numeros.join(u' ').toStdString();
    // Starting from 100, ten calls return 100 to 109 and leave 110.
    EXPECT_EQ(v("Select NossoNumero from CONTABANCARIABLOQUETO where CodigoDaConta='801'"), QStringLiteral("110"));
}

TEST_F(BoletosNoServidor, thePrintedStateIsWrittenOnlyOnWaitingDuplicatasOfTheAccount)
{
    // Three cases against account 802: one waiting, one already printed and one waiting but held
    // by 801. Only the first may change.
    CV_REQUIRE_ENGINE();
    duplicata("00009001", "802", "AGUARDANDO IMPRESSAO");
    duplicata("00009002", "802", "BLOQUETO IMPRESSO");
    duplicata("00009003", "801", "AGUARDANDO IMPRESSAO");
    // the numbers the counters issue: 12345678 on 802, 8 and then 9 on 801
    db->exec(QStringLiteral("Update CONTABANCARIABLOQUETO set NossoNumero='12345677' where CodigoDaConta='802'"));
    chama("ProximoNossoNumeroConta", {QStringLiteral("802")});
    chama("ProximoNossoNumeroConta", {QStringLiteral("801")});
    chama("ProximoNossoNumeroConta", {QStringLiteral("801")});
    // The numbers given for 00009002 and 00009003 were not issued on 802, yet the call succeeds: a
    // row that is not waiting on this account is passed over instead of refusing the call.
    const QVariant boletos = pacote({{"00009001", "123456785"}, {"00009002", "999999990"}, {"00009003", "111111111"}});
    // one of the account and waiting: the others (printed, another account's) stay as they were
    EXPECT_EQ(chama("GravaBloquetoImpresso", {QStringLiteral("802"), boletos}).toInt(), 1);
    // For bank 341 the nine characters 123456785 are stored as the eight 12345678. The instruction
    // code and free text come from the account's row, and the complement 5 from the bank's
    // instruction table.
    EXPECT_EQ(v("Select SituacaoImpressaoBloqueto || '|' || NossoNumero || '|' || InstrucaoCodificada || '|' || "
                "ComplementoInstrucaoCodificada || '|' || InstrucaoLivre01 from CONTARECEBERDUPLICATA where Fatura='00009001'"),
              QStringLiteral("BLOQUETO IMPRESSO|12345678|09|5|NAO RECEBER APOS 30 DIAS"));
    EXPECT_EQ(v("Select Coalesce(NossoNumero, '') from CONTARECEBERDUPLICATA where Fatura='00009002'"), QString());
    EXPECT_EQ(v("Select SituacaoImpressaoBloqueto from CONTARECEBERDUPLICATA where Fatura='00009003'"), QStringLiteral("AGUARDANDO IMPRESSAO"));
    // bank 237 keeps the whole number; a second write-back finds nothing waiting
    EXPECT_EQ(chama("GravaBloquetoImpresso", {QStringLiteral("801"), pacote({{"00009003", "000000000085"}})}).toInt(), 1);
    EXPECT_EQ(v("Select NossoNumero from CONTARECEBERDUPLICATA where Fatura='00009003'"), QStringLiteral("000000000085"));
    // The counter did issue 9 and no duplicata uses it, so the 0 comes from the state: 00009003 is
    // printed already. The result counts the rows written, and none is not an error.
    EXPECT_EQ(chama("GravaBloquetoImpresso", {QStringLiteral("801"), pacote({{"00009003", "000000000093"}})}).toInt(), 0);
    EXPECT_EQ(v("Select NossoNumero from CONTARECEBERDUPLICATA where Fatura='00009003'"), QStringLiteral("000000000085"));
}

// For 801 the last digit is set aside when the number is compared with the issued ones:
// 000000000085 stands for 8, 000000000093 for 9 and 000000000101 for 10.
TEST_F(BoletosNoServidor, aNossoNumeroOfTheAccountIsWrittenOnOneDuplicataOnly)
{
    CV_REQUIRE_ENGINE();
    for (const char *fatura : {"00009021", "00009022", "00009023", "00009024"})
        duplicata(fatura, "801", "AGUARDANDO IMPRESSAO");
    duplicata("00009025", "802", "AGUARDANDO IMPRESSAO");
    // 801's counter issues 8, 9 and 10; 802's issues 8
    for (const char *conta : {"801", "801", "801", "802"})
        chama("ProximoNossoNumeroConta", {QString::fromLatin1(conta)});
    EXPECT_EQ(chama("GravaBloquetoImpresso", {QStringLiteral("801"), pacote({{"00009021", "000000000085"}})}).toInt(), 1);
    // another duplicata of the account with that number: refused, nothing of the call written
    const QString dito = recusa("GravaBloquetoImpresso", {QStringLiteral("801"), pacote({{"00009023", "000000000093"}, {"00009022", "000000000085"}})});
    // The message names the duplicata that already holds the number, which tells the user where to
    // look.
    EXPECT_TRUE(dito.contains(QStringLiteral("00009021"))) << dito.toStdString();
    EXPECT_EQ(estado("00009022"), QStringLiteral("AGUARDANDO IMPRESSAO|"));
    EXPECT_EQ(estado("00009023"), QStringLiteral("AGUARDANDO IMPRESSAO|"));
    // one number twice in a call
    EXPECT_NE(recusa("GravaBloquetoImpresso", {QStringLiteral("801"), pacote({{"00009023", "000000000101"}, {"00009024", "000000000101"}})}),
              QStringLiteral("aceito"));
    EXPECT_EQ(estado("00009023"), QStringLiteral("AGUARDANDO IMPRESSAO|"));
    // another account's counter may give the same digits
    EXPECT_EQ(chama("GravaBloquetoImpresso", {QStringLiteral("802"), pacote({{"00009025", "00000008"}})}).toInt(), 1);
    // The refused calls did not use up 9 and 10: both are accepted now, and the order of the rows
    // need not follow the order of issue.
    EXPECT_EQ(chama("GravaBloquetoImpresso", {QStringLiteral("801"), pacote({{"00009023", "000000000101"}, {"00009022", "000000000093"}})}).toInt(), 2);
    EXPECT_EQ(estado("00009022"), QStringLiteral("BLOQUETO IMPRESSO|000000000093"));
    EXPECT_EQ(estado("00009023"), QStringLiteral("BLOQUETO IMPRESSO|000000000101"));
    EXPECT_EQ(estado("00009025"), QStringLiteral("BLOQUETO IMPRESSO|00000008"));
}

TEST_F(BoletosNoServidor, aRemittanceMarksEveryDuplicataWithTheNextNumberOrNothing)
{
    CV_REQUIRE_ENGINE();
    for (const char *fatura : {"00009011", "00009012", "00009013"})
        duplicata(fatura, "801", "BLOQUETO IMPRESSO");
    // Hides the fixture's method of the same name within this test. It joins the count of
    // duplicatas marked as sent with the account's last remittance number, so "1|" means one
    // marked and no number yet.
    const auto estado = [this] {
        return v("Select Count(*) from CONTARECEBERDUPLICATA where GeraRemessa='NAO'") + u'|'
               + v("Select Coalesce(NumeroDaRemessa, '') from RemessaBanco where CodigoDaConta='801'");
    };
    // the third duplicata was sent meanwhile: nothing is marked and the number stays
    db->exec(QStringLiteral("Update CONTARECEBERDUPLICATA set GeraRemessa='NAO' where Fatura='00009013'"));
    // A null number in the first entry makes the packet carry the four key columns only.
    const QVariant tres = pacote({{"00009011", nullptr}, {"00009012", nullptr}, {"00009013", nullptr}});
    // 000001 is the right next number here, so the refusal is due to the third duplicata alone.
    // The count of 1 checked next is the mark the test set itself.
    EXPECT_NE(recusa("GravaRemessaEnviada", {QStringLiteral("801"), QStringLiteral("000001"), QStringLiteral("R1.TXT"), tres}),
              QStringLiteral("aceito"));
    EXPECT_EQ(estado(), QStringLiteral("1|"));
    db->exec(QStringLiteral("Update CONTARECEBERDUPLICATA set GeraRemessa='SIM' where Fatura='00009013'"));
    // an empty column is number 0: the file 000001 marks all three
    EXPECT_TRUE(chama("GravaRemessaEnviada", {QStringLiteral("801"), QStringLiteral("000001"), QStringLiteral("R1.TXT"), tres}).toBool());
    EXPECT_EQ(estado(), QStringLiteral("3|000001"));
    EXPECT_EQ(v("Select ArquivoRemessa from CONTARECEBERDUPLICATA where Fatura='00009012'"), QStringLiteral("R1.TXT"));
    // The date equals the clock set in SetUp, which shows that the server supplies it; the call
    // carries no date.
    EXPECT_EQ(db->scalar(QStringLiteral("Select DataDaRemessa from CONTARECEBERDUPLICATA where Fatura='00009012'")).toDateTime(),
              AgoraDosBoletos);
    // a second workstation that read the same number is refused
    db->exec(QStringLiteral("Update CONTARECEBERDUPLICATA set GeraRemessa='SIM'"));
    EXPECT_TRUE(recusa("GravaRemessaEnviada", {QStringLiteral("801"), QStringLiteral("000001"), QStringLiteral("R2.TXT"), tres})
                    .contains(QStringLiteral("outra estação")));
    EXPECT_EQ(estado(), QStringLiteral("0|000001"));
}

// The stations send different duplicatas under the same remittance number, so they collide only on
// the account's number and not on a shared row.
TEST_F(BoletosNoServidor, twoWorkstationsWritingOneNumberAtOnceOneWins)
{
    CV_REQUIRE_ENGINE();
    duplicata("00009021", "801", "BLOQUETO IMPRESSO");
    duplicata("00009022", "801", "BLOQUETO IMPRESSO");
    std::atomic<int> aceitas{0}, recusadas{0};
    std::vector<std::thread> estacoes;
    for (const char *fatura : {"00009021", "00009022"})
        estacoes.emplace_back([&, fatura] {
            try {
                auto c = f->database().database().acquire();
                db::Transaction tx(*c);
                // Called directly, so the caller owns the transaction and passes the clock; the
                // rows are the four key values in the order pacote uses.
                collection::server::gravaRemessaEnviada(*c, QStringLiteral("801"), QStringLiteral("000001"),
                                                        QStringLiteral("R-%1.TXT").arg(QLatin1String(fatura)), AgoraDosBoletos,
                                                        {{QStringLiteral("01"), QLatin1String(fatura), QStringLiteral("F01"),
                                                          QStringLiteral("001/001")}});
                tx.commit();
                ++aceitas;
            } catch (const data::RemoteError &) {
                ++recusadas;
            }
        });
    for (auto &t : estacoes)
        t.join();
    // Which station wins depends on timing, so only the totals are checked: one accepted, one
    // refused and a single duplicata marked.
    EXPECT_EQ(aceitas.load(), 1);
    EXPECT_EQ(recusadas.load(), 1);
    EXPECT_EQ(v("Select Count(*) from CONTARECEBERDUPLICATA where GeraRemessa='NAO'"), QStringLiteral("1"));
    EXPECT_EQ(v("Select NumeroDaRemessa from RemessaBanco where CodigoDaConta='801'"), QStringLiteral("000001"));
}

// The print's write-back takes only a number the account's counter issued and no duplicata took:
// not one typed, not another account's, not one already used.
TEST_F(BoletosNoServidor, aNumberTheCounterDidNotIssueIsRefused)
{
    CV_REQUIRE_ENGINE();
    duplicata("00009031", "801", "AGUARDANDO IMPRESSAO");
    duplicata("00009032", "801", "AGUARDANDO IMPRESSAO");
    // 802's counter issues 8: on 801 it was never issued
    chama("ProximoNossoNumeroConta", {QStringLiteral("802")});
    // 000000000500 stands for 50, which 801 never reached. 000000000085 stands for 8, which at
    // this point only 802 has issued. The other two cannot be read as a number.
    struct Caso { const char *nome, *numero; } casos[] = {
        {"never issued", "000000000500"}, {"another account's", "000000000085"}, {"no number", "P"}, {"not a number", "0000000X0085"}};
    for (const Caso &c : casos) {
        EXPECT_TRUE(recusa("GravaBloquetoImpresso", {QStringLiteral("801"), pacote({{"00009031", c.numero}})}).contains(QStringLiteral("não foi emitido")))
            << c.nome;
        EXPECT_EQ(estado("00009031"), QStringLiteral("AGUARDANDO IMPRESSAO|")) << c.nome;
    }
    // issued: 8 once, with the user and the server's time; its second use is refused
    EXPECT_EQ(chama("ProximoNossoNumeroConta", {QStringLiteral("801")}).toString(), QStringLiteral("007"));
    EXPECT_EQ(v("Select Usuario || '|' || NossoNumero from NossoNumeroEmitido where CodigoDaConta='801'"), QStringLiteral("MASTER|8"));
    // The same text that was refused above as another account's is accepted once 801 has issued
    // its own 8.
    EXPECT_EQ(chama("GravaBloquetoImpresso", {QStringLiteral("801"), pacote({{"00009031", "000000000085"}})}).toInt(), 1);
    EXPECT_EQ(estado("00009031"), QStringLiteral("BLOQUETO IMPRESSO|000000000085"));
    // Clearing the column removes the trace on the duplicata, so the refusal that follows can only
    // rest on the record of issued numbers, which still ties 8 to 00009031.
    db->exec(QStringLiteral("Update CONTARECEBERDUPLICATA set NossoNumero=null where Fatura='00009031'"));
    EXPECT_TRUE(recusa("GravaBloquetoImpresso", {QStringLiteral("801"), pacote({{"00009032", "000000000085"}})}).contains(QStringLiteral("não foi emitido")));
    EXPECT_EQ(estado("00009032"), QStringLiteral("AGUARDANDO IMPRESSAO|"));
    EXPECT_EQ(v("Select Fatura from NossoNumeroEmitido where CodigoDaConta='801' and NossoNumero='8'"), QStringLiteral("00009031"));
}

// GravarNossoNumero: the bank holds a printed or remitted duplicata by its number, which a
// reprint never replaces; a waiting one takes the number.
TEST_F(BoletosNoServidor, gravarNossoNumeroKeepsTheNumberOfAPrintedOrRemittedDuplicata)
{
    // The three rows separate the conditions: 00009041 is printed, 00009043 is still waiting but
    // has a remittance date, and 00009042 is neither printed nor remitted. Each already holds a
    // number, so having one is not in itself what blocks a change.
    CV_REQUIRE_ENGINE();
    duplicata("00009041", "801", "BLOQUETO IMPRESSO");
    duplicata("00009042", "801", "AGUARDANDO IMPRESSAO");
    duplicata("00009043", "801", "AGUARDANDO IMPRESSAO");
    db->exec(QStringLiteral("Update CONTARECEBERDUPLICATA set NossoNumero='000000090415' where Fatura='00009041'"));
    db->exec(QStringLiteral("Update CONTARECEBERDUPLICATA set NossoNumero='000000090427' where Fatura='00009042'"));
    db->exec(QStringLiteral("Update CONTARECEBERDUPLICATA set NossoNumero='000000090439', DataDaRemessa=:D where Fatura='00009043'"),
             {Param{QStringLiteral("D"), AgoraDosBoletos, data::FieldType::DateTime}});
    // Gives "aceito" or the server's message, so the checks below can expect either outcome.
    const auto grava = [&](const char *fatura, const char *numero) {
        return recusa("GravarNossoNumero", {QStringLiteral("01"), QString::fromLatin1(fatura), QStringLiteral("F01"), QStringLiteral("001/001"),
                                            QStringLiteral("801"), QStringLiteral("001"), QString::fromLatin1(numero)});
    };
    const auto numero = [&](const char *fatura) {
        return v(QStringLiteral("Select NossoNumero from CONTARECEBERDUPLICATA where Fatura='%1'").arg(QLatin1String(fatura)));
    };
    EXPECT_NE(grava("00009041", "000000000777"), QStringLiteral("aceito"));
    EXPECT_EQ(numero("00009041"), QStringLiteral("000000090415"));
    // The remittance date alone is enough to keep the number, even though the print state still
    // says waiting.
    EXPECT_NE(grava("00009043", "000000000778"), QStringLiteral("aceito"));
    EXPECT_EQ(numero("00009043"), QStringLiteral("000000090439"));
    // the reprint's own number again, and a waiting duplicata's new one
    EXPECT_EQ(grava("00009041", "000000090415"), QStringLiteral("aceito"));
    // The waiting row gives up 000000090427 for the new number. No counter was advanced in this
    // test, so this method, unlike GravaBloquetoImpresso, takes a number that was not issued.
    EXPECT_EQ(grava("00009042", "000000000779"), QStringLiteral("aceito"));
    EXPECT_EQ(numero("00009042"), QStringLiteral("000000000779"));
}
