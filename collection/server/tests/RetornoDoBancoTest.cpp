// A Bradesco return file imported through the finance identity, on SQLite or the test command's
// PostgreSQL: credits settled through the receipt by kind (equal, smaller, larger), information
// and unknown codes logged, a detail found by its nosso número, the log in key order; the same
// file (or its details renamed) imported twice writes nothing; a malformed file or a refusal on
// the last detail leaves nothing of the file; file contents never reach the SQL.
#include "appserver/db/Database.h"
#include "collection/RetornoDoBanco.h"
#include "collection/server/RetornoNoServidor.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCryptographicHash>
#include <QFile>
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

using namespace cv;
using data::FieldType;
using data::Param;
using data::Params;

namespace {

// The fixture sets the server's clock to this instant, so expected texts and dates depend on it:
// the repeat message quotes 19/12/2026 10:30:00, a detail dated 181226 lies one day back, and one
// dated 201226 lies in the future and is refused. Moving it means moving those literals too.
const QDateTime Agora(QDate(2026, 12, 19), QTime(10, 30));
constexpr auto Cliente = "61.234.567/0001-17";

// Leaves the field type to Param's own default; d below states DateTime outright for the date
// columns.
Param p(const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; }
Param d(const char *n, const QDateTime &v) { return Param{QLatin1String(n), v, FieldType::DateTime}; }

// One 400-column line with the given texts laid at their 1-based positions.
QByteArray linha(std::initializer_list<std::pair<int, QByteArray>> campos)
{
    // Columns that no field covers stay blank, as a reader of fixed positions expects.
    QByteArray l(400, ' ');
    // Each text replaces exactly as many bytes as it has, so the line keeps its 400 columns while
    // every field ends inside them. Fields are laid in list order, and where two overlap the later
    // one wins.
    for (const auto &[inicio, texto] : campos)
        l.replace(inicio - 1, texto.size(), texto);
    return l;
}

// The three columns from 77 name the bank, and the reader picks its treatment of the details by
// them. Callers pass "341" for an Itaú file or "2'7" to put a quote where the code belongs.
QByteArray cabecalho(const QByteArray &banco = "237")
{
    return linha({{1, "02RETORNO01COBRANCA"}, {77, banco}, {80, "BRADESCO"}, {95, "181226"}});
}

// Amounts travel as whole cents without a separator: 2.5 becomes 0000000000250. Rounding comes
// before the conversion because a product such as 1.15 * 100 falls just under 115 in a double. A
// number wider than largura is not cut and would spill into the next field.
QByteArray cents(double v, int largura = 13) { return QByteArray::number(qRound64(v * 100)).rightJustified(largura, '0'); }

// Tests fill this by position, so the order of the members matters: a case that sets agencia and
// conta must first spell out juros, nosso, empresa, serie and data. Inserting a member in the
// middle would shift the values of those lists.
struct Det {
    QByteArray fatura, ordem, ocorrencia;
    double pago = 0, juros = 0;
    QByteArray nosso = "", empresa = "01", serie = "F01", data = "181226";
    QByteArray agencia = "01234", conta = "0012345";   // the bearer account 002's, as the fixture sets it
};

// With pago 100 and juros 7 the line carries 10700 cents at 254 and 700 at 267. The 2.50 at 176
// comes back as ValorDaDespesa on the occurrence row, and the credit date at 296 is fixed at
// 19/12/2026. The nosso número is padded to 12 columns but not cut, so a longer one would run past
// column 82.
QByteArray detalhe(const Det &x)
{
    // Bradesco pays valor pago with the interest inside: the reader takes it out again
    return linha({{1, "1"}, {25, x.agencia}, {30, x.conta}, {38, x.empresa}, {40, x.fatura}, {48, x.serie}, {51, x.ordem},
                  {71, x.nosso.leftJustified(12, ' ')},
                  {109, x.ocorrencia}, {111, x.data}, {176, cents(2.5)}, {189, cents(0)}, {215, cents(0)},
                  {254, cents(x.pago + x.juros)}, {267, cents(x.juros)}, {296, "191226"}});
}

QByteArray arquivo(const QList<QByteArray> &linhas)
{
    QByteArray a;
    for (const QByteArray &l : linhas)
        a += l + "\r\n";
    return a;
}

QByteArray fixture(const char *nome);

// Prepares a server with known accounts and return codes, then lets the tests create invoices with
// fatura(), send a file with importa() or recusa(), and compare log() and estado() with literal
// texts. Some tests expect absolute row counts, such as RetornoBancoArquivo=1, so they rely on no
// file having been imported before they start.
class RetornoDoBanco : public ::testing::Test {
public:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        f->setClock(Agora);
        // The invoices created below refer to this customer, so it is added when the demo data
        // does not already hold it; an unconditional insert could meet an existing row.
        if (db->scalar(QStringLiteral("Select Cnpj from CLIENTE where Cnpj=:C"), {p("C", QLatin1String(Cliente))}).isNull())
            db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial) values (:C, 'METALURGICA')"), {p("C", QLatin1String(Cliente))});
        // the demo carries the driver's codes of bank 237, liquidations as credits
        EXPECT_EQ(db->scalar(QStringLiteral("Select Descricao || '/' || TipoRetorno from BANCOOCORRENCIARETORNO where Banco='237' and "
                                            "Codigo='06'")).toString(),
                  QStringLiteral("LIQUIDACAO NORMAL/C"));
        // These checks read the demo's own rows and therefore have to run before the rows of bank
        // 237 are deleted and replaced further down.
        EXPECT_EQ(db->scalar(QStringLiteral("Select TipoRetorno from BANCOOCORRENCIARETORNO where Banco='237' and Codigo='02'")).toString(),
                  QStringLiteral("I"));
        // the bearer accounts a return names: 002 on 237 and one of each other bank the tests read
        db->exec(QStringLiteral("Update CONTABANCARIA set Agencia='1234', ContaCorrente='0012345' where CodigoDaConta='002'"));
        // All five accounts share agency 4321 and account 0054321 and differ only in the bank. The
        // same pair in a line thus means 837 in a Bradesco file and 841 in an Itaú file. Account
        // 837 gives bank 237 a second account beside 002, which the tests on foreign accounts and
        // ambiguous numbers need.
        for (const auto &[conta, b] : {std::pair{"841", "341"}, std::pair{"808", "008"}, std::pair{"801", "001"}, std::pair{"848", "748"},
                                       std::pair{"837", "237"}})
            db->exec(QStringLiteral("Insert into CONTABANCARIA (CodigoDaConta, Tipo, Descricao, Banco, Agencia, ContaCorrente, Empresa) "
                                    "values (:C, 'BANCO', 'COBRANCA', :B, '4321', '0054321', '01')"),
                     {p("C", QLatin1String(conta)), p("B", QLatin1String(b))});
        // the fixture's own texts, in place of the demo's
        db->exec(QStringLiteral("Delete from BANCOOCORRENCIARETORNO where Banco='237'"));
        for (const auto &[codigo, descricao, tipo] : {std::tuple{"06", "LIQUIDACAO NORMAL", "C"}, std::tuple{"02", "ENTRADA CONFIRMADA", "I"},
                                                      std::tuple{"03", "ENTRADA REJEITADA", "X"}})
            db->exec(QStringLiteral("Insert into BANCOOCORRENCIARETORNO (Banco, Codigo, Descricao, TipoRetorno) values ('237', :C, :D, :T)"),
                     {p("C", QLatin1String(codigo)), p("D", QLatin1String(descricao)), p("T", QLatin1String(tipo))});
    }
    void TearDown() override
    {
        // The handle came from the server fixture, so it is given back before the fixture is
        // destroyed.
        db = {};
        f.reset();
    }

    // Invoice `fatura`/F01 with one instalment per amount on bearer `conta`, each open with its
    // opening debit and its bloqueto printed: the first with number `nosso` when given, each
    // other with "9" + invoice + instalment.
    void fatura(const char *fatura, QList<double> valores, const char *nosso = nullptr, const char *conta = "002")
    {
        // The invoice's value is the sum of its instalments: three of 100 make a ValorDaFatura of
        // 300.
        double total = 0;
        for (double v : valores)
            total += v;
        db->exec(QStringLiteral("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Cadastro, Emissao, ValorDaFatura, "
                                "Desconto, Refaturado, SituacaoImpressao, SituacaoDaFatura) values ('01', :F, 'F01', :C, :D, :D, :V, 0, 0, "
                                "'FATURA IMPRESSA', 'ATIVA')"),
                 {p("F", QLatin1String(fatura)), p("C", QLatin1String(Cliente)), d("D", Agora.addDays(-40)), p("V", total)});
        for (int i = 0; i < valores.size(); ++i) {
            // Position and count are padded to three digits, so the third of three is "003/003".
            // The details carry the same seven characters at column 51, and the import finds the
            // instalment by them.
            const QString ordem = QStringLiteral("%1/%2").arg(i + 1, 3, 10, QChar(u'0')).arg(valores.size(), 3, 10, QChar(u'0'));
            // ValorDaDuplicata and Saldo are bound to the same amount, so the instalment starts
            // fully open, ten days overdue. Banco is taken from the bearer's account, so conta
            // must already exist or the column ends up null. The default numbers differ per
            // instalment, since a detail may be matched by number: the first instalment of
            // 00000948 gets 9000009481.
            db->exec(QStringLiteral("Insert into CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, "
                                    "ValorDaDuplicata, Saldo, Desconto, Acrescimo, Portador, SituacaoDaDuplicata, NossoNumero, Banco, "
                                    "SituacaoImpressaoBloqueto) values ('01', :F, 'F01', :O, :V, :A, :A, 0, 0, :Conta, 'ABERTA', :N, "
                                    "(Select Banco from CONTABANCARIA where CodigoDaConta=:Conta), 'BLOQUETO IMPRESSO')"),
                     {p("F", QLatin1String(fatura)), p("O", ordem), d("V", Agora.addDays(-10)), p("A", valores[i]),
                      p("Conta", QLatin1String(conta)),
                      p("N", nosso && i == 0 ? QLatin1String(nosso) : QStringLiteral("9%1%2").arg(QLatin1String(fatura)).arg(i + 1))});
            // Every instalment thus starts with one ledger row. The CONTARECEBERDUPLICATACC totals
            // in estado() include these, so five instalments count as 5 before anything is
            // imported.
            db->exec(QStringLiteral("Insert into CONTARECEBERDUPLICATACC (Empresa, Fatura, SerieDaFatura, Ordem, OrdemDeLancamento, "
                                    "CodigoDeLancamento, DataDoProcessamento, DataDoLancamento, Debito, Credito, Estornado) values "
                                    "('01', :F, 'F01', :O, '001', '001', :D, :D, :A, 0, 'NAO')"),
                     {p("F", QLatin1String(fatura)), p("O", ordem), d("D", Agora.addDays(-40)), p("A", valores[i])});
        }
    }

    // Goes through the remote call under the finance identity, as a client would, and returns the
    // log packet. The contents travel as bytes, not as text. A refusal comes out as
    // data::RemoteError and fails the calling test, so tests that expect one use recusa().
    data::DataPacket importa(const QByteArray &conteudo, const QString &nome = QStringLiteral("CB181201.RET"))
    {
        return f->broker(remote::identity::Faturamento)
            .appServer()
            .call(QStringLiteral("ProcessaArquivoRetornoBanco"), {nome, QVariant(conteudo)})
            .value<data::DataPacket>();
    }
    // Runs a real import: when the file is accepted its effects stay in the database and the
    // answer is "aceito". Only RemoteError is turned into text; any other exception still ends the
    // test.
    QString recusa(const QByteArray &conteudo, const QString &nome = QStringLiteral("CB181201.RET"))
    {
        try {
            importa(conteudo, nome);
        } catch (const data::RemoteError &e) {
            return e.message();
        }
        return QStringLiteral("aceito");
    }

    // Empty columns are kept as empty texts between the separators, so their absence can be
    // asserted: a row without company and series reads " 20001  001/001", with a leading blank and
    // a double one.
    static QString log(const data::DataPacket &r)
    {
        QStringList s;
        for (const data::Row &l : r.rows) {
            QStringList c;
            for (const QVariant &v : l)
                c << v.toString().trimmed();
            s << c.join(u' ');
        }
        return s.join(u'\n');
    }
    // Each instalment's balance and state, then the row counts of what an import writes.
    QString estado()
    {
        // Only invoices starting with 000009 are read, which keeps the demo's own rows out of the
        // comparison. New test invoices must keep that prefix or their changes go unnoticed here.
        QStringList s;
        for (const data::Row &r : db->query(QStringLiteral("Select Fatura, Ordem, Saldo, Acrescimo, SituacaoDaDuplicata from "
                                                           "CONTARECEBERDUPLICATA where Fatura like '000009%' Order By Fatura, Ordem"))
                                     .rows)
            s << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(r.value(0).toString().trimmed(), r.value(1).toString().trimmed(), QString::number(r.value(2).toDouble(), 'f', 2),
                          QString::number(r.value(3).toDouble(), 'f', 2), r.value(4).toString().trimmed());
        // Ledger, history and occurrence rows are only counted, so an extra or lost row shows up
        // but a changed one does not; tests that care about the contents query them directly.
        for (const char *t : {"CONTARECEBERDUPLICATACC", "ContaReceberHistorico", "CONTARECEBERDUPLICATAREMRET"})
            s << QStringLiteral("%1=%2").arg(QLatin1String(t)).arg(
                     db->query(QStringLiteral("Select * from %1 where Fatura like '000009%'").arg(QLatin1String(t))).rows.size());
        // This count covers the whole table and stands last on purpose of the comparisons: an
        // accepted file adds a row even when none of its details settles, so tests put the number
        // back or cut off this final line before comparing.
        s << QStringLiteral("RetornoBancoArquivo=%1").arg(db->query(QStringLiteral("Select * from RetornoBancoArquivo")).rows.size());
        return s.join(u'\n');
    }

    // Declared before the server fixture that receives its options, so it is constructed first and
    // destroyed last.
    test::BancoDoTeste banco{"cvretorno_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

TEST_F(RetornoDoBanco, creditsSettleByKindOthersAreLoggedAndTheLogIsInKeyOrder)
{
    // Each instalment of 100 meets a different payment, so the kinds can be told apart by what
    // remains. Invoice 00000930 carries the number 00000000042, by which the detail with the
    // unusable invoice XXXXXXXX has to find it.
    fatura("00000931", {100.0, 100.0, 100.0});
    fatura("00000930", {80.0, 50.0}, "00000000042");
    const QByteArray conteudo = arquivo({cabecalho(),
                                         detalhe({"00000931", "003/003", "06", 120.0, 5.0}),   // larger: kind 4
                                         detalhe({"00000931", "001/003", "06", 100.0}),        // equal: kind 3
                                         detalhe({"00000931", "002/003", "06", 40.0}),         // smaller: kind 1
                                         detalhe({"00000930", "002/002", "02", 0}),            // information
                                         detalhe({"00000930", "002/002", "03", 0}),            // neither C nor I
                                         detalhe({"XXXXXXXX", "001/001", "06", 80.0, 0, "00000000042"}),
                                         detalhe({"00000999", "001/001", "06", 10.0}),
                                         linha({{1, "9"}})});
    // The details are sent with 00000931 before 00000930 and 003/003 before 001/003, so the order
    // expected of the log cannot come from the order of reading.
    const data::DataPacket r = importa(conteudo);
    EXPECT_EQ(log(r), QStringLiteral("01 00000930 F01 001/002 SIM 06 - LIQUIDACAO NORMAL\n"
                                     "01 00000930 F01 002/002 NAO 02 - ENTRADA CONFIRMADA\n"
                                     "01 00000930 F01 002/002 NAO 03 - ENTRADA REJEITADA\n"
                                     "01 00000931 F01 001/003 SIM 06 - LIQUIDACAO NORMAL\n"
                                     "01 00000931 F01 002/003 SIM 06 - LIQUIDACAO NORMAL\n"
                                     "01 00000931 F01 003/003 SIM 06 - LIQUIDACAO NORMAL\n"
                                     "01 00000999 F01 001/001 NAO 06 - LIQUIDACAO NORMAL"));
    // For 003/003 the payment of 120 plus 5 of interest exceeds the open 100 by 25, which becomes
    // Acrescimo; 40 paid on 002/003 leaves 60. The ledger grows from 5 to 10: one row for each of
    // the two equal payments and the smaller one, two for the larger. The occurrence rows are the
    // four credits and the information code 02; code 03 adds none.
    EXPECT_EQ(estado(), QStringLiteral("00000930 001/002 0.00 0.00 LIQUIDADA\n"
                                       "00000930 002/002 50.00 0.00 ABERTA\n"
                                       "00000931 001/003 0.00 0.00 LIQUIDADA\n"
                                       "00000931 002/003 60.00 0.00 ABERTA\n"
                                       "00000931 003/003 0.00 25.00 LIQUIDADA\n"
                                       "CONTARECEBERDUPLICATACC=10\nContaReceberHistorico=4\nCONTARECEBERDUPLICATAREMRET=5\n"
                                       "RetornoBancoArquivo=1"));
    // the bank's own codes and charges on the occurrence rows, the session's user
    const data::DataPacket ret = db->query(QStringLiteral(
        "Select CodigoDaOcorrencia, ValorDaDespesa, Usuario, DataDaOcorrencia, DebitoCreditoEmConta, CodigoDaConta from "
        "CONTARECEBERDUPLICATAREMRET where Fatura='00000931' and Ordem='001/003' and TipoDeOcorrencia='RETORNO'"));
    ASSERT_EQ(ret.rows.size(), 1);
    EXPECT_EQ(ret.rows[0].value(0).toString().trimmed(), QStringLiteral("06"));
    // The charge laid at column 176 of the line.
    EXPECT_DOUBLE_EQ(ret.rows[0].value(1).toDouble(), 2.5);
    EXPECT_EQ(ret.rows[0].value(2).toString().trimmed(), QStringLiteral("MASTER"));
    // Two dates of the line kept apart: 181226 is the occurrence, 191226 the day of the credit.
    EXPECT_EQ(ret.rows[0].value(3).toDateTime().date(), QDate(2026, 12, 18));
    EXPECT_EQ(ret.rows[0].value(4).toDateTime().date(), QDate(2026, 12, 19));
    EXPECT_EQ(ret.rows[0].value(5).toString().trimmed(), QStringLiteral("002"));
    EXPECT_TRUE(db->scalar(QStringLiteral("Select Observacao from ContaReceberHistorico where Fatura='00000931' and Observacao like "
                                          "'%BANCO 237 OCORR 06%'"))
                    .isValid());

    // the same file again, and its details in a renamed, re-dated copy: nothing written
    const QString antes = estado();
    // The repeat is recognised by the file as a whole, before its details are looked at, and the
    // message names the time and user of the first import.
    EXPECT_TRUE(recusa(conteudo).contains(QStringLiteral("já foi importado em 19/12/2026 10:30:00 por %1").arg(QStringLiteral("MASTER"))))
        << recusa(conteudo).toStdString();
    EXPECT_EQ(estado(), antes);
    QByteArray copia = conteudo;
    // One changed letter of the same width leaves every column in place but makes the bytes
    // differ, so the copy passes as a new file. Its details must then be recognised one by one,
    // each logged as NAO with "(JA PROCESSADA)".
    copia.replace("02RETORNO01COBRANCA", "02RETORNO01COBRANCX");
    const data::DataPacket r2 = importa(copia, QStringLiteral("COPIA.RET"));
    EXPECT_TRUE(log(r2).contains(QStringLiteral("01 00000931 F01 001/003 NAO 06 - LIQUIDACAO NORMAL (JA PROCESSADA)"))) << log(r2).toStdString();
    EXPECT_FALSE(log(r2).contains(QStringLiteral("SIM"))) << log(r2).toStdString();
    QString depois = estado();
    // The copy is itself registered as an imported file, so that count rises from 1 to 2. It is
    // put back before the comparison; everything else has to match.
    EXPECT_EQ(depois.replace(QStringLiteral("RetornoBancoArquivo=2"), QStringLiteral("RetornoBancoArquivo=1")), antes);
}

// Two workstations importing one file at once: the second waits on the key the first one's
// import holds and, once that import is in, is answered as a later repeat, not with the key.
TEST_F(RetornoDoBanco, aFileImportedByTwoWorkstationsAtOnceAnswersTheSecondAsARepeat)
{
    fatura("00000951", {100.0});
    const QByteArray conteudo = arquivo({cabecalho(), detalhe({"00000951", "001/001", "06", 100.0}), linha({{1, "9"}})});
    // Must equal the key the import derives for the same bytes, the SHA-256 in lowercase hex. With
    // any other text the two imports would not collide and the second would be accepted.
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(conteudo, QCryptographicHash::Sha256).toHex());
    // Taken before the first import's row exists; the comparison at the end expects exactly one
    // more.
    const int arquivos = db->query(QStringLiteral("Select * from RetornoBancoArquivo")).rows.size();
    const QString antes = estado();
    auto primeira = f->connection();
    // Plays the first workstation by hand: its row is inserted but not committed, so its key stays
    // held until the commit below.
    auto tx = std::make_unique<db::Transaction>(*primeira);
    // User, name and a time one minute before the clock differ from those of the second import.
    // The answer must quote 10:29:00, JOAO and PRIMEIRA.RET, which shows that it was read from
    // this row.
    primeira->exec(QStringLiteral("Insert into RetornoBancoArquivo (Hash, Banco, NomeArquivo, Usuario, DataDeImportacao) values "
                                  "(:H, '237', 'PRIMEIRA.RET', 'JOAO', :D)"),
                   {p("H", hash), d("D", Agora.addSecs(-60))});
    QString resposta;
    // Polled by the main thread while the other one works, hence atomic. The plain resposta is
    // read only after the join.
    std::atomic<bool> respondida = false;
    // Uses a connection and transaction of its own, since the two imports must compete in the
    // database. The file contents and the answer are captured by reference, so the thread has to
    // be joined before they go out of scope.
    std::thread segunda([&] {
        auto c = f->connection();
        try {
            db::Transaction t(*c);
            // Called directly rather than through the broker, so the test decides which connection
            // and transaction the second import runs in. The clock and user are passed explicitly
            // for the same reason.
            collection::server::processaArquivoRetornoBanco(*c, QStringLiteral("CB181201.RET"), conteudo,
                                                            {QStringLiteral("MASTER"), Agora}, QStringLiteral("01"));
            t.commit();
            resposta = QStringLiteral("aceito");
        } catch (const data::RemoteError &e) {
            resposta = e.message();
        }
        respondida = true;
    });
    // on PostgreSQL the second import is seen waiting on the first one's key before that commits
    if (db->backend() == db::Backend::PostgreSQL)
        while (!respondida && db->scalar(QStringLiteral("Select Count(*) from pg_stat_activity where datname=current_database() and "
                                                        "wait_event_type='Lock'")).toInt() == 0)
            std::this_thread::yield();
    // The commit has to come before the join: while the first row is uncommitted the second import
    // may be waiting on it, and joining first would then block forever. The loop above also stops
    // when the second has already answered, so an import that does not wait fails the test instead
    // of hanging it.
    tx->commit();
    segunda.join();
    EXPECT_EQ(resposta, QStringLiteral("Este arquivo de retorno já foi importado em 19/12/2026 10:29:00 por JOAO (PRIMEIRA.RET). "
                                       "Nada foi gravado."));
    QString depois = estado();
    EXPECT_EQ(depois.replace(QStringLiteral("RetornoBancoArquivo=%1").arg(arquivos + 1), QStringLiteral("RetornoBancoArquivo=%1").arg(arquivos)),
              antes);
}

TEST_F(RetornoDoBanco, aMalformedFileOrARefusalOnTheLastDetailWritesNothing)
{
    fatura("00000931", {100.0, 100.0});
    // A correct detail that would settle the first instalment. It comes before the bad line in the
    // files, so a file that was only partly undone would show in estado().
    const QByteArray bom = detalhe({"00000931", "001/002", "06", 100.0});
    QByteArray valorRuim = detalhe({"00000931", "002/002", "06", 100.0});
    // Offset 253 is column 254, and the replacement has the same 13 characters, so only the letter
    // among the digits is wrong and the later fields stay in place.
    valorRuim.replace(253, 13, "00000001X0000");
    // Six digits that form no date: day 32 of month 13.
    QByteArray dataRuim = detalhe({"00000931", "002/002", "06", 100.0, 0, "", "01", "F01", "321326"});
    // A valid date, one day after the clock. The reader has nothing against it, so the refusal
    // comes from the settlement itself and its message names the line but no columns.
    QByteArray futura = detalhe({"00000931", "002/002", "06", 100.0, 0, "", "01", "F01", "201226"});
    QByteArray cabecalhoRuim = cabecalho();
    // Turns "02RETORNO" into "02REMESSA", the same length, so the header is well formed but
    // announces the wrong kind of file.
    cabecalhoRuim.replace(2, 7, "REMESSA");
    // Each message is only part of the expected answer. The CNAB 240 case starts with a line of
    // exactly 240 columns (7 + 233) naming bank 001.
    struct Caso {
        const char *nome;
        QByteArray conteudo;
        QString mensagem;
    } casos[] = {
        {"valor", arquivo({cabecalho(), bom, valorRuim}), QStringLiteral("Linha 3, posições 254-266")},
        {"data", arquivo({cabecalho(), bom, dataRuim}), QStringLiteral("Linha 3, posições 111-116")},
        {"cabecalho", arquivo({cabecalhoRuim, bom}), QString::fromUtf8(collection::RetornoInvalido)},
        {"cnab240 de outro banco", arquivo({QByteArray("0010001") + QByteArray(233, ' '), bom}), QString::fromUtf8(collection::RetornoInvalido)},
        {"baixa recusada na ultima linha", arquivo({cabecalho(), bom, futura}), QStringLiteral("Linha 3: ")},
    };
    const QString antes = estado();
    for (const Caso &c : casos) {
        const QString m = recusa(c.conteudo);
        EXPECT_TRUE(m.contains(c.mensagem)) << c.nome << ": " << m.toStdString();
        // Checked after each case because all of them share one database: a leftover of one file
        // would otherwise distort the next. The count of imported files is part of the text, so a
        // refused file must not be registered either.
        EXPECT_EQ(estado(), antes) << c.nome;
    }
}

TEST_F(RetornoDoBanco, fileContentsNeverReachTheSql)
{
    fatura("00000931", {100.0});
    // the demo's own return rows stay as they were
    const auto ocorrencias = [&] { return db->query(QStringLiteral("Select * from CONTARECEBERDUPLICATAREMRET")).rows; };
    // The whole table is compared, not estado(), because a row written for invoice 0000'931 would
    // not match that method's prefix filter.
    const QList<data::Row> antes = ocorrencias();
    // Quotes stand in the bank code, the invoice, the occurrence code and the nosso número, so
    // each of these values would break a statement it was pasted into.
    const data::DataPacket r = importa(arquivo({cabecalho("2'7"), detalhe({"0000'931", "001/001", "0'", 100.0, 0, "'; drop"})}));
    // The texts come back unchanged, and since no description is found for the code nothing
    // follows the dash.
    EXPECT_EQ(log(r), QStringLiteral("01 0000'931 F01 001/001 NAO 0' -"));
    EXPECT_EQ(ocorrencias(), antes);
}

QByteArray fixture(const char *nome)
{
    // A file that cannot be opened yields empty contents, so a wrong name or source directory
    // shows as a failure in the test that imports it, not here.
    QFile f(test::sourceDir() + QStringLiteral("/collection/tests/retornos/") + QLatin1String(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The layouts of banks 008 (CNAB 240), 001 (two lines) and 748 (found by nosso número or not
// at all) through the same import.
TEST_F(RetornoDoBanco, theOwnLayoutsApplyByKeyOrByNossoNumero)
{
    // the fixture's own texts, in place of the demo's
    db->exec(QStringLiteral("Delete from BANCOOCORRENCIARETORNO where Banco in ('008', '001', '748')"));
    // Bank 748 gets only its credit code and 001 likewise; 008 also gets an information code, as
    // its file holds one detail of each sort.
    for (const auto &[b, codigo, descricao, tipo] : {std::tuple{"008", "06", "LIQUIDACAO", "C"}, std::tuple{"008", "02", "ENTRADA CONFIRMADA", "I"},
                                                     std::tuple{"001", "06", "LIQUIDACAO SIMPLES", "C"}, std::tuple{"748", "06", "LIQUIDACAO", "C"}})
        db->exec(QStringLiteral("Insert into BANCOOCORRENCIARETORNO (Banco, Codigo, Descricao, TipoRetorno) values (:B, :C, :D, :T)"),
                 {p("B", QLatin1String(b)), p("C", QLatin1String(codigo)), p("D", QLatin1String(descricao)), p("T", QLatin1String(tipo))});
    // Each invoice stands on the account of the bank whose file is to settle it: 808 for 008, 801
    // for 001 and 848 for 748. With another bearer the detail would be turned down as belonging to
    // another bank.
    fatura("00000966", {200.0}, "1234", "808");
    fatura("00000967", {80.0}, "1235", "808");
    fatura("00000965", {150.0}, nullptr, "801");
    fatura("00000968", {100.75}, nullptr, "848");

    // 008: T and U pay 200 and 1 of interest on 200 open (kind 4); the second pair is information only, recorded with its IOF and motives
    EXPECT_EQ(log(importa(fixture("retorno008.RET"), QStringLiteral("RET008.RET"))),
              QStringLiteral("01 00000966 F01 001/001 SIM 06 - LIQUIDACAO\n01 00000967 F01 001/001 NAO 02 - ENTRADA CONFIRMADA"));
    const data::DataPacket info = db->query(QStringLiteral(
        "Select Iof, CodigoRejeicao1, CodigoRejeicao2, CodigoRejeicao3, DataDaOcorrencia, DebitoCreditoEmConta, Banco, NomeArquivo from "
        "CONTARECEBERDUPLICATAREMRET where Fatura='00000967'"));
    ASSERT_EQ(info.rows.size(), 1);
    EXPECT_DOUBLE_EQ(info.rows[0].value(0).toDouble(), 0.3);
    // The three motives must land in their own columns, in the order of the file.
    EXPECT_EQ(QStringList({info.rows[0].value(1).toString().trimmed(), info.rows[0].value(2).toString().trimmed(),
                           info.rows[0].value(3).toString().trimmed()}),
              QStringList({QStringLiteral("AA"), QStringLiteral("BB"), QStringLiteral("CC")}));
    EXPECT_EQ(info.rows[0].value(4).toDateTime().date(), QDate(2026, 12, 17));
    EXPECT_TRUE(info.rows[0].value(5).isNull());   // a zero credit date is no date, not the previous detail's
    EXPECT_EQ(info.rows[0].value(6).toString().trimmed(), QStringLiteral("008"));
    EXPECT_EQ(info.rows[0].value(7).toString().trimmed(), QStringLiteral("RET008.RET"));

    // 001: 150 + 2 of interest on 150 open: kind 4, the 2 as interest
    EXPECT_EQ(log(importa(fixture("retorno001.RET"))), QStringLiteral("01 00000965 F01 001/001 SIM 06 - LIQUIDACAO SIMPLES"));

    // 748 gives no company: a number nobody holds is not found, and nothing is written
    const QString antes = estado();
    // The blanks in this row are the empty company and series. The number itself is shown in the
    // invoice's place, as no invoice was found to name.
    EXPECT_EQ(log(importa(fixture("retorno748.RET"))), QStringLiteral(" 20001  001/001 NAO FATURA NAO LOCALIZADA NA BASE DE DADOS"));
    QString depois = estado();
    // The file is still registered, as the third one, although its only detail found nothing.
    EXPECT_EQ(depois.replace(QStringLiteral("RetornoBancoArquivo=3"), QStringLiteral("RetornoBancoArquivo=2")), antes);
    // the same detail with the number of a bank-748 duplicata settles it: 100 + 0.75 of interest
    db->exec(QStringLiteral("Update CONTARECEBERDUPLICATA set NossoNumero='20002' where Fatura='00000968'"));
    QByteArray outro = fixture("retorno748.RET");
    // The same width keeps the layout, and the new bytes keep the file from being refused as a
    // repeat of the one just imported.
    outro.replace("20001", "20002");
    // Once found by number, the row is logged with the company, invoice and series of the
    // duplicata instead of the blanks of the line.
    EXPECT_EQ(log(importa(outro)), QStringLiteral("01 00000968 F01 001/001 SIM 06 - LIQUIDACAO"));

    // 00000965 and 00000966 were overpaid by 2 and 1, hence their Acrescimo. 00000968 was opened
    // at 100.75, so 100 plus 0.75 is an exact payment and adds none. Four opening rows, two for
    // each overpayment and one for the exact payment give 9 in the ledger; three credits and one
    // information row give 4 occurrences.
    EXPECT_EQ(estado(), QStringLiteral("00000965 001/001 0.00 2.00 LIQUIDADA\n"
                                       "00000966 001/001 0.00 1.00 LIQUIDADA\n"
                                       "00000967 001/001 80.00 0.00 ABERTA\n"
                                       "00000968 001/001 0.00 0.00 LIQUIDADA\n"
                                       "CONTARECEBERDUPLICATACC=9\nContaReceberHistorico=3\nCONTARECEBERDUPLICATAREMRET=4\n"
                                       "RetornoBancoArquivo=4"));
}

// ProcessaRetornoBanco over the wire: the 19 arguments in their order, dates by reference, the
// session's user whatever the login says, once per occurrence.
TEST_F(RetornoDoBanco, processaRetornoBancoRecordsTheOccurrenceOnce)
{
    fatura("00000971", {100.0});
    // Sends a login and the account "999", neither of which may end up in the row: the checks
    // below expect the session's MASTER and the duplicata's bearer 002.
    auto chama = [&](const char *fatura, const char *login) {
        // Named variables rather than temporaries, because both dates are passed by reference and
        // must live until the call returns.
        QDateTime ocorrencia(QDate(2026, 12, 18), QTime(0, 0)), credito(QDate(2026, 12, 19), QTime(0, 0));
        return f->broker(remote::identity::Faturamento)
            .appServer()
            .call(QStringLiteral("ProcessaRetornoBanco"),
                  {QStringLiteral("01"), QString::fromLatin1(fatura), QStringLiteral("F01"), QStringLiteral("001/001"), remote::Arg::ref(ocorrencia),
                   QStringLiteral("02"), QStringLiteral("237"), QString::fromLatin1(login), remote::Arg::ref(credito), 0.0, 0.0,
                   QStringLiteral("01"), QStringLiteral("999"), 2.5, 1.25, 0.5, QStringLiteral("AB"), QStringLiteral("CD"), QStringLiteral("EF")})
            .toBool();
    };
    // The same call twice: true means the occurrence was recorded, false that it was already
    // there. A repeat is thus an ordinary answer, while an unknown invoice further down raises an
    // error.
    EXPECT_TRUE(chama("00000971", "OUTRO"));
    EXPECT_FALSE(chama("00000971", "OUTRO"));
    const data::DataPacket r = db->query(QStringLiteral(
        "Select TipoDeOcorrencia, CodigoDaOcorrencia, Banco, Usuario, CodigoDaConta, DataDaOcorrencia, DebitoCreditoEmConta, "
        "ValorDaDespesa, OutrasDespesas, Iof, CodigoRejeicao1 || CodigoRejeicao2 || CodigoRejeicao3, DataDeProcessamento from "
        "CONTARECEBERDUPLICATAREMRET where Fatura='00000971'"));
    ASSERT_EQ(r.rows.size(), 1);
    QStringList c;
    for (int i = 0; i < 5; ++i)
        c << r.rows[0].value(i).toString().trimmed();
    // the bearer is the duplicata's, not the argument's
    EXPECT_EQ(c.join(u' '), QStringLiteral("RETORNO 02 237 MASTER 002"));
    EXPECT_EQ(r.rows[0].value(5).toDateTime().date(), QDate(2026, 12, 18));
    EXPECT_EQ(r.rows[0].value(6).toDateTime().date(), QDate(2026, 12, 19));
    EXPECT_DOUBLE_EQ(r.rows[0].value(7).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(r.rows[0].value(8).toDouble(), 1.25);
    EXPECT_DOUBLE_EQ(r.rows[0].value(9).toDouble(), 0.5);
    EXPECT_EQ(r.rows[0].value(10).toString(), QStringLiteral("ABCDEF"));
    // The processing time comes from the server's clock, not from any argument.
    EXPECT_EQ(r.rows[0].value(11).toDateTime(), Agora);
    EXPECT_THROW(chama("00000999", "MASTER"), data::RemoteError);
    // the import finds the occurrence already recorded and writes nothing again
    const data::DataPacket l = importa(arquivo({cabecalho(), detalhe({"00000971", "001/001", "02", 0})}));
    // The remote call and the file import share one notion of "already processed": the detail
    // carries the same instalment, code 02 and date 18/12/2026 as the call above.
    EXPECT_EQ(log(l), QStringLiteral("01 00000971 F01 001/001 NAO 02 - ENTRADA CONFIRMADA (JA PROCESSADA)"));
    EXPECT_EQ(db->query(QStringLiteral("Select * from CONTARECEBERDUPLICATAREMRET where Fatura='00000971'")).rows.size(), 1);
}

// The demo knows the return codes of every bank whose layout the import reads, as each bank's
// reader names them, payments as credits; an Itaú return settles on them untouched.
TEST_F(RetornoDoBanco, theDemoCarriesEachImportedBanksCodesAndAnItauPaymentSettles)
{
    // Bank 237 is left out because SetUp has replaced its demo rows. The type matters as much as
    // the text: 041's code 08 mentions a payment but is I, so it must not settle anything.
    struct Caso {
        const char *banco, *codigo, *descricao, *tipo;
    } casos[] = {
        {"341", "06", "LIQUIDACAO NORMAL", "C"},
        {"341", "08", "LIQUIDACAO EM CARTORIO", "C"},
        {"341", "02", "ENTRADA CONFIRMADA", "I"},
        {"341", "59", "BAIXA POR CREDITO EM C/C ATRAVES DO SISPAG", "I"},
        {"041", "06", "LIQUIDACAO NORMAL", "C"},
        {"041", "08", "BAIXA POR PAGAMENTO, LIQUIDACAO PELO SALDO", "I"},
        {"041", "30", "COBRANCA A CREDITAR (LIQUIDACAO EM TRANSITO).", "I"},
        {"748", "17", "LIQUIDACAO APOS BAIXA", "C"},
        {"748", "28", "TARIFA", "I"},
        {"389", "16", "LIQUIDADO COM CHEQUE A COMPENSAR", "C"},
        {"389", "31", "BAIXA FRANCO DE PAGAMENTO", "I"},
        {"001", "07", "LIQUIDACAO POR CONTA", "C"},
        {"001", "98", "DEBITO DE CUSTAS ANTECIPADAS", "I"},
        {"008", "17", "LIQUIDADO APOS BAIXA OU LIQUIDACAO TITULO NAO REGISTRADO", "C"},
        {"008", "25", "PROTESTADO E BAIXADO (BAIXA POR TER SIDO PROTESTADO", "I"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(db->scalar(QStringLiteral("Select Descricao || '/' || TipoRetorno from BANCOOCORRENCIARETORNO where Banco=:B and Codigo=:C"),
                             {p("B", QLatin1String(c.banco)), p("C", QLatin1String(c.codigo))})
                      .toString(),
                  QStringLiteral("%1/%2").arg(QLatin1String(c.descricao), QLatin1String(c.tipo)))
            << c.banco << "/" << c.codigo;
    // Itaú's reader has 62 texts; codes the reader lacks are not invented
    EXPECT_EQ(db->scalar(QStringLiteral("Select count(*) from BANCOOCORRENCIARETORNO where Banco='341'")).toInt(), 62);
    // A query without a matching row gives a null value, which is how the absence of all three
    // codes is checked at once.
    EXPECT_TRUE(db->scalar(QStringLiteral("Select Codigo from BANCOOCORRENCIARETORNO where Banco='341' and Codigo in ('01', '22', '99')")).isNull());

    // Itaú pays valor pago less the fee: 97.50 + 2.50 settles 100.00 exactly (kind 3)
    fatura("00000981", {100.0, 60.0}, nullptr, "841");
    // Itaú lines name the account elsewhere: four digits of agency at 18 and five of account at
    // 24. "54321" still has to match the stored 0054321, so leading zeros cannot count. The amount
    // at 254 is written as given, with no interest added.
    const auto itau = [](const char *ordem, const char *ocorrencia, double pago) {
        return linha({{1, "1"}, {18, "4321"}, {24, "54321"}, {38, "01"}, {40, "00000981"}, {48, "F01"}, {51, ordem}, {109, ocorrencia}, {111, "181226"},
                      {176, cents(2.5)}, {189, cents(0)}, {215, cents(0)}, {254, cents(pago)}, {267, cents(0)}, {296, "191226"}});
    };
    const data::DataPacket r = importa(arquivo({cabecalho("341"), itau("001/002", "06", 97.5), itau("002/002", "02", 0), linha({{1, "9"}})}),
                                       QStringLiteral("CN181201.RET"));
    EXPECT_EQ(log(r), QStringLiteral("01 00000981 F01 001/002 SIM 06 - LIQUIDACAO NORMAL\n"
                                     "01 00000981 F01 002/002 NAO 02 - ENTRADA CONFIRMADA"));
    const data::DataPacket dup = db->query(QStringLiteral("Select Ordem, Saldo, SituacaoDaDuplicata from CONTARECEBERDUPLICATA where "
                                                          "Fatura='00000981' Order By Ordem"));
    ASSERT_EQ(dup.rows.size(), 2);
    // Zero shows that the 2.50 fee was added back; taking the 97.50 alone would leave 2.50 open.
    EXPECT_DOUBLE_EQ(dup.rows[0].value(1).toDouble(), 0.0);
    EXPECT_EQ(dup.rows[0].value(2).toString().trimmed(), QStringLiteral("LIQUIDADA"));
    EXPECT_DOUBLE_EQ(dup.rows[1].value(1).toDouble(), 60.0);
    EXPECT_EQ(dup.rows[1].value(2).toString().trimmed(), QStringLiteral("ABERTA"));
    EXPECT_EQ(db->scalar(QStringLiteral("Select Banco from CONTARECEBERDUPLICATAREMRET where Fatura='00000981' and Ordem='002/002' and "
                                        "TipoDeOcorrencia='RETORNO'")).toString().trimmed(),
              QStringLiteral("341"));
}

// A credit settles only a duplicata the file's bank can hold; every other is logged "NAO" with
// the reason and nothing is written for it, neither the receipt nor its occurrence row.
TEST_F(RetornoDoBanco, aReturnSettlesOnlyATitleTheBankHolds)
{
    // The first two cases differ only in the number: 00000941 lacks both number and printing and
    // is logged for the number, so that reason comes first. Case 00000945 changes only Portador
    // and leaves the row's Banco at 237, so the bearer's account decides which bank holds the
    // title.
    struct Caso {
        const char *nome, *fatura, *preparo;   // the duplicata's change before the import (empty: none)
        Det linha;
        const char *log;
    } casos[] = {
        {"never printed, no number", "00000941", "Update CONTARECEBERDUPLICATA set NossoNumero=null, SituacaoImpressaoBloqueto='AGUARDANDO IMPRESSAO' where Fatura='00000941'",
         {"00000941", "001/001", "06", 100.0}, "NAO 06 - LIQUIDACAO NORMAL (duplicata sem nosso número)"},
        {"numbered, never printed nor sent", "00000942", "Update CONTARECEBERDUPLICATA set SituacaoImpressaoBloqueto='AGUARDANDO IMPRESSAO' where Fatura='00000942'",
         {"00000942", "001/001", "06", 100.0}, "NAO 06 - LIQUIDACAO NORMAL (bloqueto não impresso nem remetido)"},
        {"another account of the bank", "00000943", "", {"00000943", "001/001", "06", 100.0, 0, "", "01", "F01", "181226", "04321", "0054321"},
         "NAO 06 - LIQUIDACAO NORMAL (duplicata de outra conta)"},
        {"no account in the line", "00000944", "", {"00000944", "001/001", "06", 100.0, 0, "", "01", "F01", "181226", "", ""},
         "NAO 06 - LIQUIDACAO NORMAL (duplicata de outra conta)"},
        {"another bank's bearer", "00000945", "Update CONTARECEBERDUPLICATA set Portador='841' where Fatura='00000945'",
         {"00000945", "001/001", "06", 100.0}, "NAO 06 - LIQUIDACAO NORMAL (duplicata de outro banco)"},
        {"another nosso número", "00000946", "", {"00000946", "001/001", "06", 100.0, 0, "000000000999"},
         "NAO 06 - LIQUIDACAO NORMAL (nosso número diferente)"},
        {"information on an unprinted one", "00000947", "Update CONTARECEBERDUPLICATA set SituacaoImpressaoBloqueto='AGUARDANDO IMPRESSAO' where Fatura='00000947'",
         {"00000947", "001/001", "02", 0}, "NAO 02 - ENTRADA CONFIRMADA (bloqueto não impresso nem remetido)"},
        // a remitted title the bank holds though its bloqueto was not printed here; its own number with the bank's zeros
        {"remitted", "00000948", "Update CONTARECEBERDUPLICATA set SituacaoImpressaoBloqueto='AGUARDANDO IMPRESSAO', DataDaRemessa=Vencimento where Fatura='00000948'",
         {"00000948", "001/001", "06", 100.0, 0, "009000009481"}, "SIM 06 - LIQUIDACAO NORMAL"},
    };
    // The cases share one database, so each has its own invoice. This also makes every file
    // different; a second identical one would be refused whole as a repeat.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        fatura(c.fatura, {100.0});
        if (*c.preparo)
            db->exec(QLatin1String(c.preparo));
        // Taken after the case's own change, so only the import can account for a difference.
        const QString antes = estado();
        const data::DataPacket r = importa(arquivo({cabecalho(), detalhe(c.linha), linha({{1, "9"}})}));
        EXPECT_EQ(log(r), QStringLiteral("01 %1 F01 001/001 %2").arg(QLatin1String(c.fatura), QString::fromUtf8(c.log)));
        const double saldo = db->scalar(QStringLiteral("Select Saldo from CONTARECEBERDUPLICATA where Fatura=:F"), {p("F", QLatin1String(c.fatura))}).toDouble();
        const int ocorrencias = db->scalar(QStringLiteral("Select Count(*) from CONTARECEBERDUPLICATAREMRET where Fatura=:F"),
                                           {p("F", QLatin1String(c.fatura))}).toInt();
        // The expected log text also decides which outcome is checked: SIM demands a closed
        // balance and one occurrence row, NAO an untouched 100 and none.
        if (QByteArray(c.log).startsWith("SIM")) {
            EXPECT_DOUBLE_EQ(saldo, 0.0);
            EXPECT_EQ(ocorrencias, 1);
        } else {
            EXPECT_DOUBLE_EQ(saldo, 100.0);
            EXPECT_EQ(ocorrencias, 0);
            QString depois = estado();
            // Drops the last line, the count of imported files, which grows even when the only
            // detail is turned down.
            EXPECT_EQ(depois.section(u'\n', 0, -2), antes.section(u'\n', 0, -2));
        }
    }
}

// Each account numbers its own titles: a number two accounts of the bank hold settles the one of
// the account the line names, and where the layout names no account it is ambiguous and refused.
TEST_F(RetornoDoBanco, aNossoNumeroOfTwoAccountsOfTheBankIsFoundByTheLinesAccountOrRefused)
{
    // Both invoices belong to bank 237 and hold the same number, one on account 002 and the other
    // on 837. The line names 4321/0054321, the account of 837, so 00000952 must be settled and
    // 00000951 keep its 100.
    fatura("00000951", {100.0}, "00000000077");
    fatura("00000952", {100.0}, "00000000077", "837");
    EXPECT_EQ(log(importa(arquivo({cabecalho(), detalhe({"XXXXXXXX", "001/001", "06", 100.0, 0, "00000000077", "01", "F01", "181226",
                                                          "04321", "0054321"})}))),
              QStringLiteral("01 00000952 F01 001/001 SIM 06 - LIQUIDACAO NORMAL"));
    EXPECT_DOUBLE_EQ(db->scalar(QStringLiteral("Select Saldo from CONTARECEBERDUPLICATA where Fatura='00000951'")).toDouble(), 100.0);

    // bank 748 names no account: two of its accounts hold 20001
    db->exec(QStringLiteral("Delete from BANCOOCORRENCIARETORNO where Banco='748'"));
    db->exec(QStringLiteral("Insert into BANCOOCORRENCIARETORNO (Banco, Codigo, Descricao, TipoRetorno) values ('748', '06', 'LIQUIDACAO', 'C')"));
    // A second account for bank 748, so that the number 20001 of the stored file can belong to two
    // bearers.
    db->exec(QStringLiteral("Insert into CONTABANCARIA (CodigoDaConta, Tipo, Descricao, Banco, Agencia, ContaCorrente, Empresa) values "
                            "('849', 'BANCO', 'COBRANCA', '748', '9999', '0099999', '01')"));
    fatura("00000953", {100.75}, "20001", "848");
    fatura("00000954", {100.75}, "20001", "849");
    const QString antes = estado();
    const data::DataPacket r = importa(fixture("retorno748.RET"));
    // The row looks like that of an unknown number, and only the added reason tells that there
    // were several candidates. Neither is chosen, so both balances stay open.
    EXPECT_EQ(log(r), QString::fromUtf8(" 20001  001/001 NAO FATURA NAO LOCALIZADA NA BASE DE DADOS (nosso número ambíguo)"));
    QString depois = estado();
    EXPECT_EQ(depois.section(u'\n', 0, -2), antes.section(u'\n', 0, -2));
}

TEST(LeituraDoRetorno, aFileWithoutHeaderIsReadGenericallyAndBradescoAdjustsThePayment)
{
    // The detail comes without a header, so no bank is known and none of the Bradesco treatment
    // applies: the payment stays at 107 with the interest inside, and the nosso número at column
    // 71 is not read.
    const auto a = collection::leRetornoDoBanco(arquivo({detalhe({"00000931", "001/001", "06", 100.0, 7.0, "123"})}));
    ASSERT_EQ(a.detalhes.size(), 1);
    EXPECT_TRUE(a.banco.isEmpty());
    EXPECT_DOUBLE_EQ(a.detalhes[0].valorPago, 107.0);   // no bank: no adjustment
    EXPECT_TRUE(a.detalhes[0].nossoNumero.isEmpty());
    // The same detail behind a header naming 237: now 107 less 7 of interest gives 100, and "123"
    // is read with its padding removed.
    const auto b = collection::leRetornoDoBanco(arquivo({cabecalho(), detalhe({"00000931", "001/001", "06", 100.0, 7.0, "123"})}));
    EXPECT_EQ(b.banco, QStringLiteral("237"));
    EXPECT_DOUBLE_EQ(b.detalhes[0].valorPago, 100.0);
    EXPECT_DOUBLE_EQ(b.detalhes[0].juros, 7.0);
    EXPECT_EQ(b.detalhes[0].nossoNumero, QStringLiteral("123"));
    EXPECT_EQ(b.detalhes[0].dataDoCredito, QDate(2026, 12, 19));
    // Empty input is not an error for the reader; it gives a result without details.
    EXPECT_EQ(collection::leRetornoDoBanco(QByteArray()).detalhes.size(), 0);
}

} // namespace
