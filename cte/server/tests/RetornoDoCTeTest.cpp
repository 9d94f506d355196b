// The server part of a CT-e batch's road through the in-process server, on SQLite or a fresh
// PostgreSQL database: batch numbers, the receipt of a sent batch, the answer of the receipt
// query with the proof of authorisation, the schema failures, the hand-over to the server's
// sender and the local XML of one CT-e.
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "cte/server/ProvaDeAutorizacao.h"
#include "cte/server/RetornoDoCTe.h"
#include "cte/server/ServidorCTe.h"
#include "cte/server/ConfiguracaoDoCTe.h"
#include "cte/tests/SefazNoServidor.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/xml/Certificate.h"
#include "platform/xml/Signature.h"
#include "platform/xml/XmlDocument.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPki.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <atomic>
#include <mutex>
#include <thread>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// Shared by the inner CTe, the cteProc envelope and the name given to the outside signature
// checker, so the three cannot drift apart. The signature covers the namespace too, so a different
// value in one place would change what is being verified.
const QString kNsCte = QStringLiteral("http://www.portalfiscal.inf.br/cte");
// The fixture sets the server's clock to this moment, which lets tests compare stored times for
// equality. An equal value also shows that the time came from the server's clock and not from the
// machine running the test.
const QDateTime kAgora(QDate(2026, 12, 17), QTime(10, 30, 0));

data::Param pr(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// Builds a 44-digit key: 25 fixed digits, n padded with zeros to nine, then 10 fixed digits. Keys
// for different n differ in those nine digits only, so a test can name "another bill's key" with
// chaveDoTeste(2). An n of more than nine digits would make the key longer than 44.
QString chaveDoTeste(int n)
{
    return QStringLiteral("3526121122233300018157001%1").arg(n, 9, 10, QLatin1Char('0')) + QStringLiteral("1000000011");
}

// A CT-e signed with the test certificate and its protocol, as the component writes the
// "-cte.xml" file. `mexe` changes the signed text after signing.
struct CTeDoTeste {
    // The tests fill this struct by position, as in {chave, cnpj, cStat, chaveDoProtocolo, assina,
    // mexe, certificado}. The order of the fields is therefore part of its use: moving the QString
    // fields around would still compile and quietly change what the cases mean.
    QString chave, cnpj;
    // Goes into the protocol, which lies outside the signed infCte. A case can set "110" here and
    // still carry a valid signature, so a refusal then comes from the status alone.
    QString cStat = QStringLiteral("100");
    QString chaveDoProtocolo;   // empty: the CT-e's
    bool assina = true;
    std::function<void(QString &)> mexe;
    QString certificado;   // empty: the test CA's e-CNPJ of the branch
};

// Builds the whole file in three steps whose order matters: write the CT-e, sign it, then wrap it
// with the protocol. The signature covers infCte alone, so the protocol can be varied without
// touching it, while a change made by mexe after signing breaks the digest.
QString cteProc(const CTeDoTeste &t)
{
    // The three values go into one arg call, which replaces the placeholders in a single pass. The
    // Id is "CTe" plus the key and must match the reference passed to signEnveloped below.
    const QString cte = QStringLiteral("<CTe xmlns=\"%1\"><infCte Id=\"CTe%2\" versao=\"2.00\"><ide><cUF>35</cUF><nCT>1</nCT></ide>"
                                       "<emit><CNPJ>%3</CNPJ><xNome>TRANSPORTES TESTE LTDA</xNome></emit>"
                                       "<vPrest><vTPrest>150.25</vTPrest></vPrest></infCte></CTe>")
                            .arg(kNsCte, t.chave, t.cnpj);
    QString assinado = cte;
    if (t.assina) {
        xml::Document d = xml::Document::parse(cte);
        // All the test certificates are opened with the same password, so a case changes the
        // signer by giving another file in certificado and nothing else.
        xml::signEnveloped(d, QStringLiteral("CTe") + t.chave,
                           xml::Certificate::openPkcs12(t.certificado.isEmpty() ? test::testPki().validP12 : t.certificado,
                                                        test::testPki().password));
        // Takes the root element and not the whole document: the text is placed inside cteProc,
        // where a second XML declaration would not be well formed.
        assinado = d.root().markup();
    }
    // Runs on the final text of the CT-e, signed or not, and before the envelope is added, so it
    // cannot reach the protocol.
    if (t.mexe)
        t.mexe(assinado);
    // The protocol number is fixed at 135260000000077 whatever the key. Later tests rely on this
    // to tell a number read from the file from one answered by the authority. No white space
    // stands between the end of CTe and protCTe, and the edit test searches for exactly that text.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cteProc xmlns=\"%1\" versao=\"2.00\">%2"
                          "<protCTe versao=\"2.00\"><infProt Id=\"CTe135260000000077\"><tpAmb>2</tpAmb><verAplic>T</verAplic>"
                          "<chCTe>%3</chCTe><dhRecbto>2026-12-17T10:00:00</dhRecbto><nProt>135260000000077</nProt>"
                          "<cStat>%4</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt></protCTe></cteProc>")
        .arg(kNsCte, assinado, t.chaveDoProtocolo.isEmpty() ? t.chave : t.chaveDoProtocolo, t.cStat);
}

} // namespace

// Each refused row departs from the genuine file in one point, so a wrong acceptance names the
// check that did not work. The accepted rows mark the limits on the other side: punctuation in the
// CNPJ does not matter, and one certificate serves more than one branch of the same company.
TEST(ProvaDeAutorizacao, onlyAGenuineSignedAuthorisedCTeOfTheBillAndBranchProvesIt)
{
    const QString chave = chaveDoTeste(1), cnpj = test::testPki().validCnpj;
    // The replacement has the same length and stays well-formed XML with a plausible amount. Only
    // the signature's digest can reveal it.
    const auto umByte = [](QString &s) { s.replace(QStringLiteral("150.25"), QStringLiteral("150.26")); };
    struct Caso {
        const char *nome;
        CTeDoTeste cte;
        // What the bill and its branch expect, kept apart from cte, which holds what the file
        // claims. A row makes the two sides disagree to provoke a refusal.
        QString chaveDoConhecimento, cnpjDaFilial;
        bool valida;
    };
    // The formatted row cuts the 14 digits at 2, 5, 8 and 12: 11222333000181 would become
    // 11.222.333/0001-81. The last row signs for 11222333000262 with the default certificate and
    // is accepted, while a certificate with another CNPJ root is refused. The match is thus on the
    // root and not on the full number.
    const Caso casos[] = {
        {"genuine", {chave, cnpj}, chave, cnpj, true},
        {"the branch's CNPJ formatted", {chave, cnpj}, chave,
         cnpj.left(2) + u'.' + cnpj.mid(2, 3) + u'.' + cnpj.mid(5, 3) + u'/' + cnpj.mid(8, 4) + u'-' + cnpj.right(2), true},
        {"the CT-e of another key", {chaveDoTeste(2), cnpj}, chave, cnpj, false},
        {"one byte of the signed content changed", {chave, cnpj, QStringLiteral("100"), {}, true, umByte}, chave, cnpj, false},
        {"a protocol with code 110", {chave, cnpj, QStringLiteral("110")}, chave, cnpj, false},
        {"the protocol of another key", {chave, cnpj, QStringLiteral("100"), chaveDoTeste(2)}, chave, cnpj, false},
        {"another issuer", {chave, QStringLiteral("99888777000166")}, chave, cnpj, false},
        {"no signature", {chave, cnpj, QStringLiteral("100"), {}, false}, chave, cnpj, false},
        {"a self-signed key claiming the branch's CNPJ", {chave, cnpj, QStringLiteral("100"), {}, true, {}, test::testPki().selfSignedP12},
         chave, cnpj, false},
        {"a certificate of another company's CNPJ root", {chave, cnpj, QStringLiteral("100"), {}, true, {}, test::testPki().otherRootP12},
         chave, cnpj, false},
        {"another branch of the company, signed with its e-CNPJ", {chave, QStringLiteral("11222333000262")}, chave,
         QStringLiteral("11222333000262"), true},
    };
    for (const Caso &c : casos) {
        // The answer has two sides to check: a valid proof must hand back the protocol number
        // found in the file, and a refusal must give a reason, since a bare false would leave the
        // user with nothing to act on.
        const cte::server::ProvaDoCTe p = cte::server::provaDeAutorizacao(cteProc(c.cte), c.chaveDoConhecimento, c.cnpjDaFilial);
        EXPECT_EQ(p.valida, c.valida) << c.nome << ": " << p.motivo.toStdString();
        if (c.valida)
            EXPECT_EQ(p.protocolo, QStringLiteral("135260000000077")) << c.nome;
        else
            EXPECT_FALSE(p.motivo.isEmpty()) << c.nome;
    }
    // An empty text, a tag cut short and a root with no content. The function must answer "not
    // valid" for them; an exception would end the test as a failure.
    for (const char *lixo : {"", "<cteProc", "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\"/>"})
        EXPECT_FALSE(cte::server::provaDeAutorizacao(QLatin1String(lixo), chave, cnpj).valida) << lixo;

    // the independent tool agrees on the genuine file and on the changed byte
    QTemporaryDir pasta;
    // Each call writes the same file again, so Truncate is needed to drop what the previous one
    // left. The file is closed before the check because another program reads it, and text still
    // in the buffer would be missing from the disk.
    const auto verifica = [&](const CTeDoTeste &t) {
        const QString arquivo = pasta.filePath(QStringLiteral("cte.xml"));
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(cteProc(t).toUtf8());
        f.close();
        return test::xmlsecVerifies(arquivo, kNsCte + QStringLiteral(":infCte"), test::testPki().caPem);
    };
    // The files above are signed and checked by the same library, which could be wrong in the same
    // way on both sides. An outside tool that accepts the genuine file and refuses the changed one
    // rules that out.
    EXPECT_TRUE(verifica({chave, cnpj}));
    EXPECT_FALSE(verifica({chave, cnpj, QStringLiteral("100"), {}, true, umByte}));
}

namespace {

// Starts a server and a database for each test, with no bills and with branch 01 holding the test
// certificate's CNPJ. Tests write bills straight into the tables with conhecimento, act through
// chama as a workstation would, and read the result back with colunas and historico.
class RetornoNoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        cte::teste::confiaNaRaizDeTeste(home.path());
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        f->setClock(kAgora);
        // The note rows go before the bills they belong to, so none is left pointing at a deleted
        // bill. Emptying the table also matters to the numbering tests: batch numbers continue
        // from the highest one a bill holds, so a leftover bill would shift the expected values.
        db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        // The proof of authorisation compares the issuer in the XML with the branch's CNPJ.
        // Without this update even a genuine file signed with the test certificate would be
        // refused.
        db->exec(QStringLiteral("UPDATE FILIAL SET Cnpj=:C, Uf='SP' WHERE Filial='01'"), {pr("C", test::testPki().validCnpj)});
    }
    void TearDown() override
    {
        // The connection came from the server fixture, so it is given back before the fixture is
        // destroyed.
        db = {};
        f.reset();
    }
    // A bill with its CT-e columns; a null text leaves the column empty.
    void conhecimento(const char *filial, const char *controle, const char *status, const QString &dacte = {},
                      const char *lote = nullptr, const char *recibo = nullptr)
    {
        // The bill's number is the last eight digits of its control, so 000000000007 gives
        // 00000007. The branch is bound once and used both as the entering and as the origin
        // branch. An empty dacte is stored as NULL, the same as leaving it out.
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CodigoDoErroCte, DACTE, NumeroDoLote, NumeroDoRecibo, "
                                "SituacaoDaImpressaoDoCtrc) VALUES (:F, :C, '01', :F, '02', 'UNI', :N, :S, :K, :L, :R, "
                                "'AGUARDANDO IMPRESSAO')"),
                 {pr("F", QLatin1String(filial)), pr("C", QLatin1String(controle)), pr("N", QLatin1String(controle).right(8)),
                  pr("S", QLatin1String(status)), pr("K", dacte.isEmpty() ? QVariant() : QVariant(dacte)),
                  pr("L", lote ? QVariant(QLatin1String(lote)) : QVariant()),
                  pr("R", recibo ? QVariant(QLatin1String(recibo)) : QVariant())});
    }
    // Calls a method by its remote name through the broker, so the session's checks of user and
    // branch take part. The session is MASTER of branch 01: calls for branch 02 are refused, and
    // histories say MASTER even when the arguments say FULANO.
    QVariant chama(const char *metodo, const remote::Args &args)
    {
        return f->broker(remote::identity::Operacional).appServer().call(QLatin1String(metodo), args);
    }
    // The bill's columns as trimmed texts.
    QStringList colunas(const char *controle, const char *lista, const char *filial = "01")
    {
        // The column list is pasted into the SQL, so it must be a literal from the test; the
        // values are bound. NULL and empty text both come back as an empty string. A bill that
        // does not exist gives an empty list, which no expected row equals, so it is not mistaken
        // for a bill with empty columns.
        const data::DataPacket p =
            db->query(QStringLiteral("SELECT %1 FROM CONHECIMENTO WHERE FilialLancamento=:F AND Controle=:C").arg(QLatin1String(lista)),
                      {pr("F", QLatin1String(filial)), pr("C", QLatin1String(controle))});
        QStringList out;
        if (!p.rows.isEmpty())
            for (const QVariant &v : p.rows.first())
                out << v.toString().trimmed();
        return out;
    }
    // Joins user and text as "MASTER: text". The lines are sorted by their text, not by time,
    // which keeps the result stable when several are written at the same moment of the fixed
    // clock.
    QStringList historico(const char *controle)
    {
        QStringList out;
        for (const auto &r : db->query(QStringLiteral("SELECT Usuario, Historico FROM ConhecimentoHistoricoNova WHERE Controle=:C "
                                                      "ORDER BY Historico"),
                                       {pr("C", QLatin1String(controle))})
                                 .rows)
            out << r.value(0).toString().trimmed() + QStringLiteral(": ") + r.value(1).toString().trimmed();
        return out;
    }

    // C++ destroys members in reverse order of declaration. With db last and f before it, the
    // connection and the server go before the database, the fake SEFAZ and the temporary home they
    // use.
    test::TemporaryHome home;
    test::FakeSefaz sefaz;
    test::BancoDoTeste banco{"cvret_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

// A packet of the given columns, every value a text.
data::DataPacket pacote(const QStringList &colunas, const QList<QStringList> &linhas)
{
    // Each row must have as many values as there are columns, since nothing here checks it. A null
    // QString becomes a null value, while "" stays an empty text; the tests use both, as in a list
    // that sends no receipt against one that sends an empty protocol.
    data::DataPacket p;
    for (const QString &c : colunas) {
        data::FieldDef d;
        d.name = c;
        // Columns whose name starts with "XML" become memos because a whole CT-e is far longer
        // than the 250 characters given to the others.
        d.type = c.startsWith(QLatin1String("XML")) ? data::FieldType::Memo : data::FieldType::String;
        d.size = 250;
        p.fields << d;
    }
    for (const QStringList &l : linhas) {
        data::Row r;
        for (const QString &v : l)
            r << (v.isNull() ? QVariant() : QVariant(v));
        p.rows << r;
    }
    return p;
}

} // namespace

TEST_F(RetornoNoServidor, batchNumbersAreNineDigitsPerBranchContinuingTheStoredOnes)
{
    // There is no counter for the branch yet, so the highest number held by a bill is the starting
    // point: 41 stored gives 42.
    conhecimento("01", "000000000001", "100", chaveDoTeste(1), "000000041");
    EXPECT_EQ(chama("PegaLoteCTe", {"01", "LOTE-CTE"}).toString(), QStringLiteral("000000042"));
    EXPECT_EQ(chama("PegaLoteCTe", {" 01 ", "LOTE-CTE"}).toString(), QStringLiteral("000000043"));
    // another branch than the session's draws nothing
    EXPECT_THROW(chama("PegaLoteCTe", {"02", "LOTE-CTE"}), data::RemoteError);
    // The refused call for branch 02 comes between 43 and this one. Getting 44 shows that it used
    // up no number of branch 01.
    EXPECT_EQ(chama("PegaLoteCTe", {"01", "LOTE-CTE"}).toString(), QStringLiteral("000000044"));
}

// The counter's name a workstation sends never reaches the numbering: the pickup and bill
// counters of the branch stay where they were.
TEST_F(RetornoNoServidor, batchNumbersComeOnlyFromTheBatchCounterWhateverNameIsSent)
{
    conhecimento("01", "000000000001", "100", chaveDoTeste(1), "000000041");
    // Deleting first makes the insert work whether or not the schema already created the counter.
    // The value 500 is far from the batch numbers, so a draw from the wrong counter would show up
    // as 501 instead of a number from 42 to 46.
    for (const char *nome : {"Coleta.Controle.01", "Coleta.Coleta.01", "Conhecimento.NumeroManual.01"}) {
        db->exec(QStringLiteral("DELETE FROM Numeracao WHERE Nome=:N"), {pr("N", QLatin1String(nome))});
        db->exec(QStringLiteral("INSERT INTO Numeracao (Nome, Ultimo) VALUES (:N, 500)"), {pr("N", QLatin1String(nome))});
    }
    const char *nomes[] = {"Coleta.Controle", "Coleta.Coleta", "Conhecimento.NumeroManual", "", "LOTE-CTE"};
    // Five names, the empty one included, must give 42 to 46 in a row. The pattern of seven zeros
    // plus the number makes nine digits only while the number has two.
    int esperado = 42;
    for (const char *nome : nomes) {
        EXPECT_EQ(chama("PegaLoteCTe", {"01", QString::fromLatin1(nome)}).toString(), QStringLiteral("0000000%1").arg(esperado++)) << nome;
    }
    // Looks at both sides: the three other counters are still at 500, and the five draws all
    // landed on the one counter whose name is made of LOTE-CTE and the branch.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM Numeracao WHERE Nome LIKE 'Co%' AND Ultimo=500")).toInt(), 3);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Ultimo FROM Numeracao WHERE Nome='LOTE-CTE.01'")).toLongLong(), 46);
}

// Twenty threads draw ten numbers each with no lock between them, so any two sessions reading the
// same last number would show up as a repeated one.
TEST_F(RetornoNoServidor, twentyConcurrentSessionsNeverShareABatchNumber)
{
    constexpr int sessoes = 20, porSessao = 10;
    std::vector<db::ConnectionHandle> conexoes;
    // The connections are opened here, before any thread starts, and each thread then uses only
    // the one at its own index.
    for (int s = 0; s < sessoes; ++s)
        conexoes.push_back(f->connection());
    std::mutex m;
    QStringList lotes;
    std::atomic<int> falhas{0};
    std::vector<std::thread> threads;
    for (int s = 0; s < sessoes; ++s)
        threads.emplace_back([&, s] {
            for (int i = 0; i < porSessao; ++i) {
                try {
                    // Every draw has its own transaction, so it competes with the other sessions
                    // ten times per thread. The mutex is taken only after the commit and guards
                    // just the list; taking it earlier would put the draws in a queue and hide the
                    // conflict being tested.
                    db::Transaction tx(*conexoes[s]);
                    const QString l = cte::server::pegaLoteCTe(*conexoes[s], QStringLiteral("01"));
                    tx.commit();
                    std::lock_guard<std::mutex> g(m);
                    lotes << l;
                } catch (...) {
                    // An exception leaving a thread's function would end the whole program, so it
                    // is counted here and judged after the join.
                    ++falhas;
                }
            }
        });
    for (auto &t : threads)
        t.join();
    EXPECT_EQ(falhas.load(), 0);
    EXPECT_EQ(lotes.size(), sessoes * porSessao);
    // As many distinct values as draws means no repeats. Together with the first being 1 and the
    // last 200, it also means no gaps. Sorting as text gives the numeric order because the numbers
    // all have nine digits.
    EXPECT_EQ(QSet<QString>(lotes.begin(), lotes.end()).size(), sessoes * porSessao);
    lotes.sort();
    EXPECT_EQ(lotes.first(), QStringLiteral("000000001"));
    EXPECT_EQ(lotes.last(), QStringLiteral("000000200"));
}

// Six bills go in and two may come out changed. The other four each fail for a reason of their
// own: not marked, never numbered, of another branch, or already authorised. The call skips them
// and returns the count of those it stored, so one unsuitable row does not stop the rest.
TEST_F(RetornoNoServidor, theReceiptGoesOnlyToTheMarkedNumberedBillsOfTheBranchWhichBecome103)
{
    // the batch the screen drew for this send
    db->exec(QStringLiteral("INSERT INTO Numeracao (Nome, Ultimo) VALUES ('LOTE-CTE.01', 76)"));
    // The counter was set to 76, so this draw issues 77. It must happen before the receipt is
    // sent, because a receipt is taken only under a batch that was issued.
    ASSERT_EQ(chama("PegaLoteCTe", {"01", "LOTE-CTE"}).toString(), QStringLiteral("000000077"));
    conhecimento("01", "000000000001", "000", chaveDoTeste(1), "000000077");   // numbered by the build
    conhecimento("01", "000000000002", "539", chaveDoTeste(2), "000000070");   // a rejected one sent again
    conhecimento("01", "000000000003", "000", chaveDoTeste(3), "000000077");   // not marked
    conhecimento("01", "000000000004", "000");                                  // never numbered
    conhecimento("02", "000000000005", "000", chaveDoTeste(5), "000000077");   // another branch
    conhecimento("01", "000000000006", "100", chaveDoTeste(6), "000000050", "351000000000050");   // authorised
    const data::DataPacket grade = pacote(
        {QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("Marcada"), QStringLiteral("DACTE")},
        {{"01", "000000000001", "SIM", ""}, {"01", "000000000002", "SIM", chaveDoTeste(2)}, {"01", "000000000003", "NAO", ""},
         {"01", "000000000004", "SIM", ""}, {"02", "000000000005", "SIM", ""}, {"01", "000000000006", "SIM", chaveDoTeste(6)}});
    // The receipt arrives with spaces and is stored without them. The user name FULANO is not
    // believed: the history below says MASTER, the session's user.
    EXPECT_EQ(chama("AtualizaReciboCTe", {QVariant::fromValue(grade), " 351000000000077 ", "FULANO", "vm200", "000000077"}).toInt(), 2);

    const char *campos = "CodigoDoErroCte, NumeroDoRecibo, NumeroDoLote";
    EXPECT_EQ(colunas("000000000001", campos), (QStringList{"103", "351000000000077", "000000077"}));
    // The rejected bill held batch 70 and now holds 77: a bill sent again moves to the batch it
    // went out in.
    EXPECT_EQ(colunas("000000000002", campos), (QStringList{"103", "351000000000077", "000000077"}));
    EXPECT_EQ(colunas("000000000003", campos), (QStringList{"000", "", "000000077"}));
    EXPECT_EQ(colunas("000000000004", campos), (QStringList{"000", "", ""}));
    EXPECT_EQ(colunas("000000000005", campos, "02"), (QStringList{"000", "", "000000077"}));
    // An authorised bill keeps its status, receipt and batch although the grid marks it, so a
    // stale screen cannot send it back to waiting.
    EXPECT_EQ(colunas("000000000006", campos), (QStringList{"100", "351000000000050", "000000050"}));
    EXPECT_EQ(historico("000000000001"), QStringList{QStringLiteral("MASTER: CT-e Enviado ao SEFAZ - Lote 000000077 Recibo 351000000000077")});
    EXPECT_TRUE(historico("000000000003").isEmpty());

    // the short form keeps the batch the bill holds; an empty receipt is refused
    conhecimento("01", "000000000007", "000", chaveDoTeste(7), "000000078");
    const data::DataPacket uma = pacote({QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("Marcada")},
                                        {{"01", "000000000007", "SIM"}});
    // Four arguments instead of five: with no batch given, the bill's own 78 stays and only the
    // receipt and the status change. The grid has no DACTE column either, so that one is optional.
    EXPECT_EQ(chama("AtualizaReciboCTe", {QVariant::fromValue(uma), "351000000000078", "MASTER", "vm200"}).toInt(), 1);
    EXPECT_EQ(colunas("000000000007", campos), (QStringList{"103", "351000000000078", "000000078"}));
    EXPECT_THROW(chama("AtualizaReciboCTe", {QVariant::fromValue(uma), " ", "MASTER", "vm200"}), data::RemoteError);
}

// A receipt is stored only under a batch the server issued to the session's branch: a made-up
// batch, one not drawn yet or one issued to another branch refuses the call, and every bill is
// left as it was.
TEST_F(RetornoNoServidor, aReceiptTakesOnlyABatchTheServerIssuedToTheBranch)
{
    conhecimento("01", "000000000001", "000", chaveDoTeste(1), "000000041");
    conhecimento("01", "000000000002", "539", chaveDoTeste(2), "000000041");   // a rejected one sent again
    const QString nosso = chama("PegaLoteCTe", {"01", "LOTE-CTE"}).toString();
    ASSERT_EQ(nosso, QStringLiteral("000000042"));
    QString daOutraFilial;
    {
        // The remote call refuses a branch other than the session's, so the number for branch 02
        // is drawn directly. The commit makes it visible to the server's own connection.
        db::Transaction tx(*db);
        daOutraFilial = cte::server::pegaLoteCTe(*db, QStringLiteral("02"));
        tx.commit();
    }
    // Each branch counts by itself, so branch 02 starts at 1. This value makes a strong case
    // below: it is smaller than branch 01's current 42, and comparing it with the counter would
    // let it pass. Only a record of the numbers issued to each branch can refuse it.
    ASSERT_EQ(daOutraFilial, QStringLiteral("000000001"));
    const data::DataPacket grade = pacote({QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("Marcada")},
                                          {{"01", "000000000001", "SIM"}, {"01", "000000000002", "SIM"}});
    const char *campos = "CodigoDoErroCte, NumeroDoRecibo, NumeroDoLote";
    // Three ways to be wrong: far above the counter, just one above it, and below it but belonging
    // to another branch.
    const struct {
        const char *caso;
        QString lote;
    } recusados[] = {
        {"made up", QStringLiteral("000000777")},
        {"the next one, not drawn yet", QStringLiteral("000000043")},
        {"issued to another branch", daOutraFilial},
    };
    for (const auto &r : recusados) {
        try {
            chama("AtualizaReciboCTe", {QVariant::fromValue(grade), "351000000000042", "MASTER", "vm200", r.lote});
            ADD_FAILURE() << r.caso << ": stored";
        } catch (const data::RemoteError &e) {
            // The code and the full text are both checked, so an error from some other cause,
            // which would also leave the bills unchanged, does not count as the expected refusal.
            EXPECT_EQ(e.code(), QStringLiteral("refused")) << r.caso;
            EXPECT_EQ(e.message(), QString::fromUtf8("O lote %1 não foi emitido pelo servidor para a filial 01.").arg(r.lote)) << r.caso;
        }
        // Checked after every refusal, so a bill changed by one case is reported under that case's
        // name and not under the next.
        EXPECT_EQ(colunas("000000000001", campos), (QStringList{"000", "", "000000041"})) << r.caso;
        EXPECT_EQ(colunas("000000000002", campos), (QStringList{"539", "", "000000041"})) << r.caso;
        EXPECT_TRUE(historico("000000000001").isEmpty()) << r.caso;
    }
    // the batch the server issued, as the screen sends it
    EXPECT_EQ(chama("AtualizaReciboCTe", {QVariant::fromValue(grade), "351000000000042", "MASTER", "vm200", QStringLiteral(" %1 ").arg(nosso)})
                  .toInt(),
              2);
    EXPECT_EQ(colunas("000000000001", campos), (QStringList{"103", "351000000000042", "000000042"}));
    EXPECT_EQ(colunas("000000000002", campos), (QStringList{"103", "351000000000042", "000000042"}));
    // A scalar query that finds no row gives a null value, so "not null" means that the pair of
    // branch and batch is on record.
    const auto emitido = [&](const char *filial, const QString &lote) {
        return !db->scalar(QStringLiteral("SELECT 1 FROM LoteCTeEmitido WHERE Filial=:F AND NumeroDoLote=:L"),
                           {pr("F", QLatin1String(filial)), pr("L", lote)})
                    .isNull();
    };
    EXPECT_TRUE(emitido("01", nosso));
    EXPECT_TRUE(emitido("02", daOutraFilial));
    EXPECT_FALSE(emitido("01", daOutraFilial));
}

// An installation whose bills were sent before the record existed: the schema counts the batches
// they hold as issued to their branches, so a rejected bill is sent again in its own batch.
TEST_F(RetornoNoServidor, theBatchesTheBillsHeldBeforeTheRecordCountAsIssuedToTheirBranches)
{
    // Dropping the table and deleting its line in SchemaVersao make the script count as not yet
    // applied. The bills are inserted before applySchema runs, because the script fills the new
    // table from the bills it finds at that moment.
    db->exec(QStringLiteral("DROP TABLE LoteCTeEmitido"));
    db->exec(QStringLiteral("DELETE FROM SchemaVersao WHERE Arquivo LIKE '0078%'"));
    conhecimento("01", "000000000001", "539", chaveDoTeste(1), "000000061");
    conhecimento("01", "000000000002", "100", chaveDoTeste(2), "000000061", "351000000000061");
    conhecimento("02", "000000000003", "100", chaveDoTeste(3), "000000062", "351000000000062");
    conhecimento("01", "000000000004", "000");
    // Exactly one script may run; a larger number would mean that the deletion matched other
    // entries or that the fixture's schema was not complete.
    EXPECT_EQ(db::applySchema(*db).size(), 1);
    const auto emitidos = [&] {
        QStringList out;
        for (const auto &r : db->query(QStringLiteral("SELECT Filial, NumeroDoLote FROM LoteCTeEmitido ORDER BY Filial, NumeroDoLote")).rows)
            out << r.value(0).toString().trimmed() + u' ' + r.value(1).toString().trimmed();
        return out;
    };
    // Four bills give two rows: the two bills of branch 01 share batch 61 and count once, batch 62
    // goes to branch 02, and the bill without a batch adds nothing.
    EXPECT_EQ(emitidos(), (QStringList{"01 000000061", "02 000000062"}));

    const data::DataPacket reenvio = pacote({QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("Marcada")},
                                            {{"01", "000000000001", "SIM"}});
    EXPECT_EQ(chama("AtualizaReciboCTe", {QVariant::fromValue(reenvio), "351000000000063", "MASTER", "vm200", "000000061"}).toInt(), 1);
    EXPECT_EQ(colunas("000000000001", "CodigoDoErroCte, NumeroDoRecibo, NumeroDoLote"),
              (QStringList{"103", "351000000000063", "000000061"}));
    // Batch 62 is on record, but for branch 02, so branch 01 may not use it.
    EXPECT_THROW(chama("AtualizaReciboCTe", {QVariant::fromValue(reenvio), "351000000000064", "MASTER", "vm200", "000000062"}),
                 data::RemoteError);
}

TEST_F(RetornoNoServidor, theAnswerStoresBatchStatusesAndAReportedAuthorisationWaitsForTheServersConfirmation)
{
    const QString k1 = chaveDoTeste(1), k2 = chaveDoTeste(2), k3 = chaveDoTeste(3), k4 = chaveDoTeste(4);
    conhecimento("01", "000000000001", "103", k1, "000000077", "351000000000077");
    conhecimento("01", "000000000002", "103", k2, "000000077", "351000000000077");
    conhecimento("01", "000000000003", "103", k3, "000000077", "351000000000077");
    conhecimento("01", "000000000004", "100", k4, "000000060", "351000000000060");   // authorised earlier
    // The file is a valid proof, signed and with status 100. What the test shows is that even this
    // is not enough for the workstation to have the bill stored as authorised.
    const QString genuino = cteProc({k1, test::testPki().validCnpj});
    const QStringList cols{QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("CodigoDoErroCte"),
                           QStringLiteral("DescricaoDoErro"), QStringLiteral("NumeroDoProtocolo"), QStringLiteral("XML_CTe"),
                           QStringLiteral("XMLFisco"), QStringLiteral("NumeroDoRecibo")};
    // One row for each outcome: a reported authorisation, a rejection, a bill the answer left out
    // and a late rejection of a bill already authorised. The receipt is null in all of them, and
    // the bills must keep the one they have.
    const data::DataPacket lista = pacote(
        cols, {{"01", "000000000001", "100", "Autorizado o uso do CT-e", "135260000000077", genuino, genuino, QString()},
               {"01", "000000000002", "539", "Rejeição: Duplicidade de CT-e, com diferença na Chave de Acesso", "", "", "", QString()},
               {"01", "000000000003", "", "", "", "", "", QString()},   // the answer did not name it
               {"01", "000000000004", "204", "Rejeição: Duplicidade de CT-e", "", "", "", QString()}});
    const char *campos = "CodigoDoErroCte, DescricaoDoErroCte, NumeroDoProtocolo, NumeroDoRecibo";

    // without the branch's certificate on the server nobody can confirm: nothing is stored
    try {
        chama("AtualizaRetornoXML", {"FULANO", QVariant::fromValue(lista)});
        ADD_FAILURE() << "a reported authorisation was taken without a certificate on the server";
    } catch (const data::RemoteError &e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8("grave-o na Configuração do CT-e"))) << e.message().toStdString();
    }
    EXPECT_EQ(colunas("000000000001", campos), (QStringList{"103", "", "", "351000000000077"}));
    // The rejection in the second row needs no confirmation, yet it is not stored either: the list
    // is taken as a whole or not at all.
    EXPECT_EQ(colunas("000000000002", "CodigoDoErroCte"), QStringList{"103"});

    {
        QFile p12(test::testPki().validP12);
        ASSERT_TRUE(p12.open(QIODevice::ReadOnly));
        db::Transaction tx(*db);
        // The same certificate that signed the test file is stored for branch 01. The very same
        // list is then sent again, so the certificate is the only thing that changed between the
        // refusal and the acceptance.
        cte::server::gravaCertificadoDoCTe(*db, QStringLiteral("01"), QStringLiteral("certificado.pfx"), p12.readAll());
        tx.commit();
    }
    // The count covers the reported authorisation and the rejection. The bill without a status and
    // the one already authorised are passed over without an error.
    EXPECT_EQ(chama("AtualizaRetornoXML", {"FULANO", QVariant::fromValue(lista)}).toInt(), 2);
    // the typed protocol is not stored: the bill waits for the sender to ask SEFAZ
    EXPECT_EQ(colunas("000000000001", campos),
              (QStringList{"105", QString::fromUtf8("aguardando confirmação da SEFAZ"), "", "351000000000077"}));
    // The user and time of the remote sending are filled in as they are for a bill handed over to
    // the sender, with the session's user and the server's clock, not the name FULANO from the
    // call.
    EXPECT_EQ(colunas("000000000001", "XMLFisco, UsuarioEnvioRemotoCte"), (QStringList{"", "MASTER"}));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT DataEnvioRemotoCte FROM CONHECIMENTO WHERE Controle='000000000001'")).toDateTime(), kAgora);
    // Only the signed CTe element is kept. The comparison is case sensitive, so a text that still
    // began with the envelope or the XML declaration would not pass, and the workstation's
    // protocol must not survive in it.
    const QString guardado = colunas("000000000001", "XML_CTe").value(0);
    EXPECT_TRUE(guardado.startsWith(QStringLiteral("<CTe"))) << guardado.left(80).toStdString();
    EXPECT_FALSE(guardado.contains(QStringLiteral("protCTe")));
    EXPECT_EQ(colunas("000000000002", campos),
              (QStringList{"539", QString::fromUtf8("Rejeição: Duplicidade de CT-e, com diferença na Chave de Acesso"), "",
                           "351000000000077"}));
    EXPECT_EQ(colunas("000000000002", "XML_CTe"), QStringList{QString()});
    EXPECT_EQ(colunas("000000000003", campos), (QStringList{"103", "", "", "351000000000077"}));
    // a late duplicate never takes an authorisation away
    EXPECT_EQ(colunas("000000000004", "CodigoDoErroCte, NumeroDoRecibo"), (QStringList{"100", "351000000000060"}));
    EXPECT_EQ(historico("000000000001"),
              QStringList{QString::fromUtf8("MASTER: Retorno do SEFAZ informado pela estação: 100 - aguardando confirmação do "
                                            "servidor (recibo 351000000000077)")});
}

// Cancelled, voided, an event, the sender's queues: never the answer of a batch.
TEST_F(RetornoNoServidor, statusesThatNoBatchAnswerGivesAreRefusedWholly)
{
    conhecimento("01", "000000000001", "100", chaveDoTeste(1), "000000077", "351000000000077");
    conhecimento("01", "000000000002", "103", chaveDoTeste(2), "000000077", "351000000000077");
    const QStringList cols{QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("CodigoDoErroCte"),
                           QStringLiteral("DescricaoDoErro")};
    for (const char *status : {"101", "102", "135", "ENV", "CAN", "10", "1000", "XYZ"}) {
        // The acceptable rejection is placed before the refused status on purpose. If rows were
        // saved one by one, bill 2 would already be at 539 when bill 1 stops the call; the check
        // on 103 below shows that it is not.
        const data::DataPacket lista = pacote(cols, {{"01", "000000000002", "539", "Rejeição"},
                                                     {"01", "000000000001", QLatin1String(status), "Evento registrado"}});
        EXPECT_THROW(chama("AtualizaRetornoXML", {"FULANO", QVariant::fromValue(lista)}), data::RemoteError) << status;
        EXPECT_EQ(colunas("000000000001", "CodigoDoErroCte"), QStringList{"100"}) << status;
        EXPECT_EQ(colunas("000000000002", "CodigoDoErroCte"), QStringList{"103"}) << status;
    }
}

// A reported 100 needs an XML that proves it for that very bill. The message must name the bill by
// branch and control, because the user sent a whole list and has to find the row at fault.
TEST_F(RetornoNoServidor, anAuthorisationWithoutItsProofIsRefusedNamingTheBillAndNothingOfTheListIsStored)
{
    const QString k1 = chaveDoTeste(1), k2 = chaveDoTeste(2);
    conhecimento("01", "000000000001", "103", k1, "000000077", "351000000000077");
    conhecimento("01", "000000000002", "103", k2, "000000077", "351000000000077");
    const QStringList cols{QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("CodigoDoErroCte"),
                           QStringLiteral("DescricaoDoErro"), QStringLiteral("XML_CTe")};
    struct Caso {
        const char *nome;
        QString xml;
    };
    // The second file is itself a valid proof, only of bill 1, so the check must compare the key
    // with the bill's own. The third has the right key and signature and fails on the status in
    // its protocol.
    const Caso casos[] = {
        {"no XML", QString()},
        {"the XML of the other bill", cteProc({k1, test::testPki().validCnpj})},
        {"a protocol with code 110", cteProc({k2, test::testPki().validCnpj, QStringLiteral("110")})},
    };
    for (const Caso &c : casos) {
        const data::DataPacket lista = pacote(cols, {{"01", "000000000001", "539", "Rejeição", ""},
                                                     {"01", "000000000002", "100", "Autorizado o uso do CT-e", c.xml}});
        try {
            chama("AtualizaRetornoXML", {"MASTER", QVariant::fromValue(lista)});
            ADD_FAILURE() << c.nome << ": accepted";
        } catch (const data::RemoteError &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("01-000000000002"))) << c.nome << ": " << e.message().toStdString();
        }
        EXPECT_EQ(colunas("000000000001", "CodigoDoErroCte"), QStringList{"103"}) << c.nome;
        EXPECT_EQ(colunas("000000000002", "CodigoDoErroCte, NumeroDoProtocolo"), (QStringList{"103", ""})) << c.nome;
    }
}

TEST_F(RetornoNoServidor, aSchemaFailureIsRecordedWithTheNextOrderOfItsBatchAndTheServersTime)
{
    // The batch has spaces around it here and none in the next call, which still gets order 2: the
    // text is trimmed before the failures of a batch are counted.
    EXPECT_EQ(chama("AtualizaFalhaNoSchema", {"01", " 000000077 ", "<enviCTe>1</enviCTe>", "225"}).toInt(), 1);
    // Moving the clock between the two failures gives the second row its own time, so the check
    // below would notice a time copied from the first.
    f->setClock(kAgora.addSecs(60));
    EXPECT_EQ(chama("AtualizaFalhaNoSchema", {"01", "000000077", "<enviCTe>2</enviCTe>", "225"}).toInt(), 2);
    // The order starts again at 1, since it counts within a batch and not across the table.
    EXPECT_EQ(chama("AtualizaFalhaNoSchema", {"01", "000000078", "<enviCTe>3</enviCTe>", "225"}).toInt(), 1);
    EXPECT_THROW(chama("AtualizaFalhaNoSchema", {"02", "000000077", "<enviCTe/>", "225"}), data::RemoteError);
    const data::DataPacket p = db->query(QStringLiteral("SELECT FilialLancamento, NumeroDoLote, Ordem, CodigoDoErroCte, DataHoraDeEnvio, "
                                                        "XMLComFalha FROM LoteComFalhaNoSchemaCTe ORDER BY NumeroDoLote, Ordem"));
    // Stops the test if the count is wrong, because the lines below index the rows. By batch and
    // order, row 1 is the second failure of batch 77.
    ASSERT_EQ(p.rows.size(), 3);
    EXPECT_EQ(p.rows[1].value(0).toString().trimmed(), QStringLiteral("01"));
    EXPECT_EQ(p.rows[1].value(1).toString().trimmed(), QStringLiteral("000000077"));
    EXPECT_EQ(p.rows[1].value(2).toInt(), 2);
    EXPECT_EQ(p.rows[1].value(3).toString().trimmed(), QStringLiteral("225"));
    EXPECT_EQ(p.rows[1].value(4).toDateTime(), kAgora.addSecs(60));
    EXPECT_EQ(p.rows[1].value(5).toString(), QStringLiteral("<enviCTe>2</enviCTe>"));
}

TEST_F(RetornoNoServidor, theHandOverMarksOnlySendableBillsAndRefusesWhenMoreThanFiftyWait)
{
    conhecimento("01", "000000000001", "000");
    conhecimento("01", "000000000002", "225", chaveDoTeste(2), "000000070");   // ReEnvia SIM
    conhecimento("01", "000000000003", "100", chaveDoTeste(3), "000000070");
    conhecimento("01", "000000000004", "105", chaveDoTeste(4), "000000070");
    conhecimento("02", "000000000005", "000");
    const QStringList cols{QStringLiteral("FilialLancamento"), QStringLiteral("Controle")};
    const data::DataPacket todos = pacote(cols, {{"01", "000000000001"}, {"01", "000000000002"}, {"01", "000000000003"},
                                                 {"01", "000000000004"}, {"02", "000000000005"}});
    // Two of the five rows are taken: the bill never sent and the one whose error allows sending
    // again. The authorised bill, the one waiting in 105 and the one of another branch keep their
    // status, and the call still succeeds.
    EXPECT_EQ(chama("PreparaCteParaEnvioRemoto", {QVariant::fromValue(todos)}).toInt(), 2);
    EXPECT_EQ(colunas("000000000001", "CodigoDoErroCte, UsuarioEnvioRemotoCte"), (QStringList{"ENV", "MASTER"}));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT DataEnvioRemotoCte FROM CONHECIMENTO WHERE Controle='000000000001'")).toDateTime(), kAgora);
    EXPECT_EQ(colunas("000000000002", "CodigoDoErroCte"), QStringList{"ENV"});
    EXPECT_EQ(colunas("000000000003", "CodigoDoErroCte"), QStringList{"100"});
    EXPECT_EQ(colunas("000000000004", "CodigoDoErroCte"), QStringList{"105"});
    EXPECT_EQ(colunas("000000000005", "CodigoDoErroCte", "02"), QStringList{"000"});

    // 50 waiting (these two and 48 more) pass; 51 refuse
    for (int i = 0; i < 49; ++i)
        conhecimento("01", QStringLiteral("%1").arg(100 + i, 12, 10, QLatin1Char('0')).toLatin1().constData(), "000");
    // Controls 100 to 148 were just created, 49 bills, and this marks 100 to 147, which is 48.
    // With the two handed over above, 50 are waiting. The comparison is between texts and works
    // because the controls all have twelve digits. Bill 148 is left out, to be the one handed over
    // next.
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET CodigoDoErroCte='ENV' WHERE Controle>='000000000100' AND Controle<'000000000148'"));
    const data::DataPacket uma = pacote(cols, {{"01", "000000000148"}});
    // The limit looks at what is already waiting, not at the total after the call: 50 is not more
    // than 50, so this bill enters and makes 51. The next call then finds 51 and is refused.
    EXPECT_EQ(chama("PreparaCteParaEnvioRemoto", {QVariant::fromValue(uma)}).toInt(), 1);
    EXPECT_THROW(chama("PreparaCteParaEnvioRemoto", {QVariant::fromValue(pacote(cols, {{"01", "000000000001"}}))}), data::RemoteError);
}

// Three refusals come before the accepted call, and they separate the conditions: the XML must be
// of this bill, its certificate must not be self-signed, and the bill must be in 105.
TEST_F(RetornoNoServidor, theLocalXmlOfABillIn105WaitsForTheServersConfirmation)
{
    const QString k1 = chaveDoTeste(1), k2 = chaveDoTeste(2);
    conhecimento("01", "000000000001", "105", k1, "000000077", "351000000000077");
    conhecimento("01", "000000000002", "104", k2, "000000077", "351000000000077");
    {
        QFile p12(test::testPki().validP12);
        ASSERT_TRUE(p12.open(QIODevice::ReadOnly));
        db::Transaction tx(*db);
        cte::server::gravaCertificadoDoCTe(*db, QStringLiteral("01"), QStringLiteral("certificado.pfx"), p12.readAll());
        tx.commit();
    }
    EXPECT_THROW(chama("AutorizaXmlLocalCTe", {"01", "000000000001", cteProc({k2, test::testPki().validCnpj})}), data::RemoteError);
    EXPECT_THROW(chama("AutorizaXmlLocalCTe",
                       {"01", "000000000001", cteProc({k1, test::testPki().validCnpj, QStringLiteral("100"), {}, true, {},
                                                       test::testPki().selfSignedP12})}),
                 data::RemoteError);
    // The description is still empty here. The accepted call at the end fills it while the status
    // stays 105, so this column is what tells the two situations apart.
    EXPECT_EQ(colunas("000000000001", "CodigoDoErroCte, DescricaoDoErroCte"), (QStringList{"105", ""}));
    // Key, signature and protocol are right this time; status 104 alone is the reason for the
    // refusal.
    EXPECT_THROW(chama("AutorizaXmlLocalCTe", {"01", "000000000002", cteProc({k2, test::testPki().validCnpj})}), data::RemoteError);
    EXPECT_EQ(colunas("000000000002", "CodigoDoErroCte"), QStringList{"104"});
    // Success does not mean authorised. The bill stays in 105 and the protocol column stays empty,
    // because the number in the file has yet to be confirmed.
    EXPECT_EQ(chama("AutorizaXmlLocalCTe", {"01", "000000000001", cteProc({k1, test::testPki().validCnpj})}), QVariant(true));
    EXPECT_EQ(colunas("000000000001", "CodigoDoErroCte, DescricaoDoErroCte, NumeroDoProtocolo"),
              (QStringList{"105", QString::fromUtf8("aguardando confirmação da SEFAZ"), ""}));
}

// A document type could swell into gigabytes: refused at once, before the call's transaction,
// and the server's peak memory stays where it was.
TEST_F(RetornoNoServidor, aSwollenXmlIsRefusedAtOnceWithoutAMemorySpike)
{
    conhecimento("01", "000000000001", "105", chaveDoTeste(1), "000000077", "351000000000077");
    // The text itself is small, about 62,000 characters: one entity of 2,000 and 20,000 references
    // of three characters. A limit on size would not stop it, so the document type itself has to
    // be refused.
    QString risos = QStringLiteral("<!DOCTYPE CTe [<!ENTITY a \"%1\">]><CTe xmlns=\"http://www.portalfiscal.inf.br/cte\">")
                        .arg(QString(2000, u'a'));
    for (int i = 0; i < 20000; ++i)
        risos += QStringLiteral("&a;");
    risos += QStringLiteral("</CTe>");
    // Read after the text is built, so the test's own input is not counted. The peak of a process
    // only grows, and the server runs in this process, so the difference is the most the call can
    // have added.
    const qint64 antes = test::picoDeMemoriaKb();
    // A reading of zero would mean the measurement is not working, and the comparison at the end
    // would then prove nothing.
    ASSERT_GT(antes, 0);
    try {
        chama("AutorizaXmlLocalCTe", {"01", "000000000001", risos});
        ADD_FAILURE() << "a document type was accepted";
    } catch (const data::RemoteError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("document type"))) << e.message().toStdString();
    }
    // 20,000 references to 2,000 characters would be 80 MB of text, several times that in memory
    EXPECT_LT(test::picoDeMemoriaKb() - antes, 20 * 1024);
    EXPECT_EQ(colunas("000000000001", "CodigoDoErroCte, DescricaoDoErroCte"), (QStringList{"105", ""}));
}

// MASTER's import stores "100" only for the CT-e the branch signed, and with the protocol the
// authority answered the server's own situation query, never the one in the file.
TEST_F(RetornoNoServidor, theMasterImportAuthorisesABillOnlyWithItsOwnSignedCTeAndTheAuthoritysProtocol)
{
    const QString k1 = chaveDoTeste(1), k2 = chaveDoTeste(2), k3 = chaveDoTeste(3);
    const QString cnpj = test::testPki().validCnpj;
    cte::teste::servidorNaSefaz(home.path(), sefaz, *db);
    // The number differs on purpose from the 135260000000077 that cteProc writes, so the stored
    // value tells where it came from. Only k1 is registered; k3 stays unknown to the fake
    // authority.
    sefaz.addAuthorisedCte(k1, QStringLiteral("135260000000099"));
    // These files fail on their own content: wrong key, broken digest, no signature, wrong issuer.
    // The fake authority holds k1 as authorised the whole time, so its answer cannot make up for a
    // bad file.
    const struct {
        const char *caso;
        CTeDoTeste cte;
    } recusados[] = {
        {"another bill's XML", {k2, cnpj}},
        {"a changed byte", {k1, cnpj, QStringLiteral("100"), {}, true,
                            [](QString &x) { x.replace(QStringLiteral("150.25"), QStringLiteral("150.26")); }}},
        {"unsigned", {k1, cnpj, QStringLiteral("100"), {}, false}},
        {"another issuer's CNPJ", {k1, QStringLiteral("99888777000166")}},
    };
    conhecimento("01", "000000000001", "105", k1);
    conhecimento("01", "000000000002", "000", k2);
    conhecimento("01", "000000000003", "105", k3);
    const QStringList intocado{"105", "", "", ""};
    for (const auto &c : recusados) {
        SCOPED_TRACE(c.caso);
        EXPECT_THROW(chama("ImportaXmlAutorizadoCTe", {"01", "000000000001", cteProc(c.cte)}), data::RemoteError);
        EXPECT_EQ(colunas("000000000001", "CodigoDoErroCte, NumeroDoProtocolo, XML_CTe, XMLFisco"), intocado);
    }
    // a genuine file of a CT-e the authority does not hold, or the authority out of reach: nothing stored
    EXPECT_THROW(chama("ImportaXmlAutorizadoCTe", {"01", "000000000003", cteProc({k3, cnpj})}), data::RemoteError);
    EXPECT_EQ(colunas("000000000003", "CodigoDoErroCte, NumeroDoProtocolo, XML_CTe, XMLFisco"), intocado);
    // Uses the genuine file of the registered bill, so the lost connection is the only obstacle.
    // Connections are allowed again before the import that must succeed.
    sefaz.setRefuseConnections(true);
    try {
        chama("ImportaXmlAutorizadoCTe", {"01", "000000000001", cteProc({k1, cnpj})});
        ADD_FAILURE() << "stored without the authority";
    } catch (const data::RemoteError &e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8("não pôde ser consultado"))) << e.message().toStdString();
    }
    EXPECT_EQ(colunas("000000000001", "CodigoDoErroCte, NumeroDoProtocolo, XML_CTe, XMLFisco"), intocado);
    sefaz.setRefuseConnections(false);

    // the file's own protocol says denied; the authority holds it authorised, and that is stored
    EXPECT_EQ(chama("ImportaXmlAutorizadoCTe", {"01", "000000000001", cteProc({k1, cnpj, QStringLiteral("110")})}), QVariant(true));
    const QStringList gravado = colunas("000000000001", "CodigoDoErroCte, NumeroDoProtocolo, XML_CTe, XMLFisco");
    // Guards the indexing below: if the bill were not found, the list would be empty and at()
    // would stop the program.
    ASSERT_EQ(gravado.size(), 4);
    EXPECT_EQ(gravado.mid(0, 2), (QStringList{"100", "135260000000099"}));
    // The protocol inside the stored XML was replaced too, not just the column. Otherwise the file
    // kept with the bill would contradict its own record.
    EXPECT_TRUE(gravado.at(2).contains(QLatin1String("<nProt>135260000000099</nProt>"))) << gravado.at(2).toStdString();
    EXPECT_FALSE(gravado.at(2).contains(QLatin1String("135260000000077")));
    EXPECT_EQ(gravado.at(3), gravado.at(2));
    EXPECT_EQ(colunas("000000000002", "CodigoDoErroCte"), QStringList{"000"});
}

// The bill is issued when SEFAZ authorises its CT-e: the first authorisation puts it into the
// billing queue in the same transaction; a repeated answer makes no second row, never frees a
// bill blocked since nor brings back one invoiced; an unticked entry is never queued.
TEST_F(RetornoNoServidor, theFirstAuthorisationQueuesTheBillForBillingOnceAndAnUntickedOneNever)
{
    const QString k1 = chaveDoTeste(1), k2 = chaveDoTeste(2);
    const QString cnpj = test::testPki().validCnpj;
    conhecimento("01", "000000000001", "105", k1);
    conhecimento("01", "000000000002", "105", k2);
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET DisponibilizarFaturamento='NAO' WHERE Controle='000000000002'"));
    // Goes straight to the function that stores an authorisation, with no remote call and no query
    // to SEFAZ, so the same answer can be repeated at will between changes to the billing queue.
    const auto autoriza = [&](const char *controle, const QString &chave) {
        db::Transaction tx(*db);
        cte::server::gravaCTeAutorizado(*db, QStringLiteral("01"), QLatin1String(controle), cteProc({chave, cnpj}), {},
                                        QStringLiteral("01"), QStringLiteral("MASTER"), kAgora);
        tx.commit();
    };
    // Gives the blocking code and the number of rows in one text: "001/1" is one row blocked with
    // 001, and "/0" is no row. The aggregates return a line even when nothing matches, so an empty
    // queue is still a definite answer.
    const auto naFila = [&](const char *controle) {
        return db->scalar(QStringLiteral("SELECT Coalesce(Max(CodigoDeBloqueio), '') || '/' || Count(*) FROM ConhecimentoAFaturar "
                                         "WHERE FilialLancamento='01' AND Controle=:C"),
                          {pr("C", QLatin1String(controle))})
            .toString()
            .trimmed();
    };
    autoriza("000000000001", k1);
    EXPECT_EQ(colunas("000000000001", "CodigoDoErroCte"), QStringList{"100"});
    EXPECT_EQ(naFila("000000000001"), QStringLiteral("001/1"));
    // blocked by billing since: the repeated answer leaves the row as it is
    db->exec(QStringLiteral("UPDATE ConhecimentoAFaturar SET CodigoDeBloqueio='002' WHERE Controle='000000000001'"));
    // Both parts of the text matter: 002 shows that the block was not reset to the initial 001,
    // and the 1 shows that no second row was added.
    autoriza("000000000001", k1);
    EXPECT_EQ(naFila("000000000001"), QStringLiteral("002/1"));
    // invoiced since (out of the queue): the repeated answer does not queue it again
    db->exec(QStringLiteral("DELETE FROM ConhecimentoAFaturar WHERE Controle='000000000001'"));
    // The row is gone, so looking for it in the queue would wrongly add it again. What has to
    // decide is that the bill was already authorised before this answer.
    autoriza("000000000001", k1);
    EXPECT_EQ(naFila("000000000001"), QStringLiteral("/0"));

    // The untick affects billing only: the bill reaches status 100 like any other and just has no
    // row in the queue.
    autoriza("000000000002", k2);
    EXPECT_EQ(colunas("000000000002", "CodigoDoErroCte"), QStringList{"100"});
    EXPECT_EQ(naFila("000000000002"), QStringLiteral("/0"));
}

// MASTER's edit keeps the stored XML only while it still proves the bill's authorisation.
TEST_F(RetornoNoServidor, theMasterEditKeepsTheXmlOnlyWhileItStillProvesTheAuthorisation)
{
    const QString k1 = chaveDoTeste(1);
    const QString cnpj = test::testPki().validCnpj;
    conhecimento("01", "000000000001", "105", k1);
    cte::teste::servidorNaSefaz(home.path(), sefaz, *db);
    // Registered with the same number that cteProc writes, so the original file agrees with what
    // the import stores and can be used as the starting point of the edits.
    sefaz.addAuthorisedCte(k1, QStringLiteral("135260000000077"));
    const QString original = cteProc({k1, cnpj});
    ASSERT_EQ(chama("ImportaXmlAutorizadoCTe", {"01", "000000000001", original}), QVariant(true));
    // the stored file carries the authority's protocol; the edit starts from the genuine file
    ASSERT_EQ(chama("AlteraXmlCTe", {"01", "000000000001", original}), QVariant(true));

    // White space is added only around and inside the protocol, never within the CTe element. The
    // signed content stays the same byte for byte, so the file still proves the authorisation
    // although its text is different.
    QString reindentado = original;
    reindentado.replace(QStringLiteral("</CTe><protCTe"), QStringLiteral("</CTe>\n  <protCTe"));
    reindentado.replace(QStringLiteral("<infProt "), QStringLiteral("\n    <infProt "));
    reindentado.replace(QStringLiteral("</protCTe></cteProc>"), QStringLiteral("</protCTe>\n</cteProc>\n"));
    // A replacement that finds nothing changes nothing and gives no error. This stops the test if
    // cteProc ever changes its layout so far that none of the three texts is found.
    ASSERT_NE(reindentado, original);
    EXPECT_EQ(chama("AlteraXmlCTe", {"01", "000000000001", reindentado}), QVariant(true));
    // Compared with the trimmed text because colunas trims what it reads, and the edited file ends
    // in a line break.
    EXPECT_EQ(colunas("000000000001", "CodigoDoErroCte, XML_CTe"), (QStringList{"100", reindentado.trimmed()}));

    // Starts from the version just accepted and changes one signed amount, so the signature is the
    // only thing that can refuse it.
    QString alterado = reindentado;
    alterado.replace(QStringLiteral("<vTPrest>150.25</vTPrest>"), QStringLiteral("<vTPrest>999.99</vTPrest>"));
    ASSERT_NE(alterado, reindentado);
    EXPECT_THROW(chama("AlteraXmlCTe", {"01", "000000000001", alterado}), data::RemoteError);
    EXPECT_THROW(chama("AlteraXmlCTe", {"01", "000000000001", QStringLiteral("<cteProc/>")}), data::RemoteError);
    EXPECT_EQ(colunas("000000000001", "XML_CTe"), QStringList{reindentado.trimmed()});
}

// The same methods in a session of another login are refused before anything is read.
TEST(RetornoNoServidorOutroUsuario, importAndEditAreMastersOnly)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvretjoao_"};
    // The login must be set before the server is built from these options, which is why this test
    // does not use the class above: its SetUp creates the server with the default user.
    banco.opcoes.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("9"), QStringLiteral("01")};
    test::ServerFixture f(banco.opcoes);
    auto db = f.connection();
    db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
    db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
    // With the right CNPJ, a bill in 105 and a genuine XML, the file gives no ground for refusal;
    // what is left is the login.
    db->exec(QStringLiteral("UPDATE FILIAL SET Cnpj=:C WHERE Filial='01'"), {pr("C", test::testPki().validCnpj)});
    const QString k1 = chaveDoTeste(1);
    db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                            "SerieDoConhecimento, Conhecimento, CodigoDoErroCte, DACTE) VALUES ('01', '000000000001', '01', '01', "
                            "'02', 'UNI', '00000001', '105', :K)"),
             {pr("K", k1)});
    const QString xml = cteProc({k1, test::testPki().validCnpj});
    auto servidor = f.broker(remote::identity::Operacional).appServer();
    for (const char *metodo : {"ImportaXmlAutorizadoCTe", "AlteraXmlCTe"}) {
        SCOPED_TRACE(metodo);
        EXPECT_THROW(servidor.call(QLatin1String(metodo), {"01", "000000000001", xml}), data::RemoteError);
    }
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT CodigoDoErroCte FROM CONHECIMENTO")).toString().trimmed(), QStringLiteral("105"));
    EXPECT_TRUE(db->scalar(QStringLiteral("SELECT XML_CTe FROM CONHECIMENTO")).toString().isEmpty());

    // an oversized XML is refused by its size before the right, which the server checks inside
    // the call's transaction: no transaction was opened for it
    const QString grande = xml + QString(2 * 1024 * 1024, u' ');
    try {
        servidor.call(QStringLiteral("ImportaXmlAutorizadoCTe"), {"01", "000000000001", grande});
        ADD_FAILURE() << "an oversized XML was taken";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.code(), QStringLiteral("refused")) << e.message().toStdString();
        // JOAO has no right to this method either, so two refusals are possible. Getting the one
        // about the limit shows which check comes first.
        EXPECT_TRUE(e.message().contains(QStringLiteral("acima do limite"))) << e.message().toStdString();
    }
}
