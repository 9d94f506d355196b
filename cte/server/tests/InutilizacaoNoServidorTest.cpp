// CT-e number voiding and cancellation on the server, through the real wire on SQLite or a fresh
// PostgreSQL database: the skipped numbers prepared as "997" rows, the voiding recorded only with
// SEFAZ's answer as proof, a reported cancellation stored only after the server's own situation
// query with the loopback authority, the rejection of a voiding, the cancellation's pre-check with
// the right or a supervisor's consent, the links dropped only with the confirmed cancellation,
// and the mark for the server's sender.
#include "appserver/DbService.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "shell/Cifras.h"
#include "cte/ConsultasDaInutilizacao.h"
#include "cte/RespostaDaSefaz.h"
#include "cte/server/ConfiguracaoDoCTe.h"
#include "cte/server/EnviadorDeCTe.h"
#include "cte/server/InutilizacaoNoServidor.h"
#include "cte/tests/SefazNoServidor.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "cte/tests/ServidorNoBanco.h"
#include "platform/data/ClientDataSet.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/SefazDeTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPki.h"

#include <QDir>
#include <QTemporaryDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace cv;

namespace {

// Drives the server's remote methods through a session's broker and then reads the database
// straight, so an assertion checks the stored row rather than only the returned value.
// Cancellations start at a loopback authority: a helper sends the real event there, the test
// reports the answer to the server, and the requests the authority received show whether the
// server asked it. The answer builders make hand-typed documents for the refusals. The fixture's
// tests share one clock, one branch certificate and one registered key. The last test builds its
// own setup, because it begins with a branch that has no certificate.
data::Param pi(const char *n, const QVariant &v, data::FieldType t = data::FieldType::String)
{
    return data::Param{QLatin1String(n), v, t};
}

// The tests' today. Bills are inserted ten days earlier, on 2026-12-07, so a period that ends
// before today can include them and still leave out something dated today.
const QDate kDia(2026, 12, 17);
// SetUp registers this key as authorised at the loopback authority. A bill inserted with it can
// therefore really be cancelled there, while a made-up answer about it can be found out by asking.
const char *const kChave = "35261211222333000181570010000001001000001004";

// The answers SEFAZ gives, as the component hands them back.
QString respostaInutilizacao(const char *cStat, const char *cnpj, const char *ini, const char *fin, const char *prot)
{
    // The five values go in with one arg() call, which fills the markers in a single pass.
    // Environment, state, year, model and series are fixed, so a test can vary only the code,
    // issuer, number range and protocol.
    return QStringLiteral("<retInutCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"><infInut><tpAmb>2</tpAmb>"
                          "<cStat>%1</cStat><xMotivo>Inutilizacao de numero homologado</xMotivo><cUF>35</cUF><ano>26</ano>"
                          "<CNPJ>%2</CNPJ><mod>57</mod><serie>1</serie><nCTIni>%3</nCTIni><nCTFin>%4</nCTFin>"
                          "<nProt>%5</nProt></infInut></retInutCTe>")
        .arg(QLatin1String(cStat), QLatin1String(cnpj), QLatin1String(ini), QLatin1String(fin), QLatin1String(prot));
}

// Builds the whole event file without sending anything, so the authority knows nothing of it. The
// outcome depends on what the server makes of the typed text.
QString arquivoDeCancelamento(const char *cStat, const char *tpEvento, const char *chave, const char *prot)
{
    // Key and event type are written into both the request half and the answer half, so the file
    // agrees with itself. A refusal must then come from comparing it with the bill or from the
    // code, not from two halves that differ.
    return QStringLiteral("<procEventoCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"><eventoCTe><infEvento>"
                          "<chCTe>%3</chCTe><tpEvento>%2</tpEvento></infEvento></eventoCTe><retEventoCTe versao=\"2.00\"><infEvento>"
                          "<tpAmb>2</tpAmb><cStat>%1</cStat><xMotivo>Evento registrado e vinculado a CT-e</xMotivo>"
                          "<chCTe>%3</chCTe><tpEvento>%2</tpEvento><nSeqEvento>1</nSeqEvento><nProt>%4</nProt></infEvento>"
                          "</retEventoCTe></procEventoCTe>")
        .arg(QLatin1String(cStat), QLatin1String(tpEvento), QLatin1String(chave), QLatin1String(prot));
}

// Each test gets a new object, hence an emptied bill table, a fresh loopback authority and a
// broker that is not yet connected. Calls go through the remote session; inserts and checks go
// straight to the database, past the server's rules.
class InutilizacaoNoServidor : public cte::teste::ServidorNoBanco {
protected:
    InutilizacaoNoServidor() : ServidorNoBanco("cvinut_") {}
    void SetUp() override
    {
        // The base goes first because the lines below use what it sets up. A skip raised in there
        // leaves only the base's function, so it has to be asked for again here before anything is
        // touched.
        ServidorNoBanco::SetUp();
        if (IsSkipped())
            return;
        // A fixed time makes the sender's pause testable: a failure happens at 10:00, and the test
        // moves the clock itself instead of waiting.
        f->setClock(QDateTime(kDia, QTime(10, 0)));
        db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
        // Without the seeded bills the tests can use any control number and count whole tables,
        // such as the eight rows of branch 01 expected in the first test.
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        // JOAO's profile opens both screens; his own right to cancel is set per test
        db->exec(QStringLiteral("INSERT INTO PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, Form) "
                                "SELECT '01', '0001', M.Id, M.Parent, M.DescricaoDoMenu, M.NomeDoModulo, M.Form FROM Menu M "
                                "WHERE M.Form in ('Form_Initulizacao', 'Form_CancelaCTe')"));
        // After this the server can sign and send for branch 01. The tests of a missing
        // certificate therefore have to delete the FilialSegredoCTe rows themselves.
        cte::teste::servidorNaSefaz(home.path(), sefaz, *db);
        // The protocol is the one conhecimento() writes on its bills and canceladoNaSefaz() sends
        // with the event. Change it in one place and the three no longer agree.
        sefaz.addAuthorisedCte(QLatin1String(kChave), QStringLiteral("135260000001111"));
    }
    // The cancellation sent to the loopback authority as the cancellation screen sends it (the
    // branch's certificate, the component): SEFAZ's answer, which the workstation then reports.
    QString canceladoNaSefaz(const char *chave)
    {
        // The event goes from this component straight to the authority, past the server under
        // test. The server learns of it only when a test calls reporta() or InutilizarCTe with the
        // returned answer.
        fiscal::TfdCTe componente;
        // the component works inside the installation folder only
        QDir(home.path()).mkpath(QStringLiteral("Estacao"));
        // QTemporaryDir creates only the last folder of its path, so Estacao has to exist already.
        // The XXXXXX becomes a random suffix, which gives each call a folder of its own, removed
        // on return.
        QTemporaryDir pasta(QDir(home.path()).filePath(QStringLiteral("Estacao/cancelamento-XXXXXX")));
        cte::server::preparaComponenteDoServidor(componente, *db, QStringLiteral("01"), pasta.path());
        QString retorno;
        // The event is dated 09:00, an hour before the fixture's clock, so it does not lie in the
        // future for the server that is told of it afterwards.
        componente.CancelarCTe(QLatin1String(chave), QStringLiteral("135260000001111"), QStringLiteral("Justificativa longa"),
                               QStringLiteral("2026-12-17T09:00:00"), QStringLiteral("1"), retorno);
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function returning
        // void. If the authority refuses, the failure is noted with its answer and the test runs
        // on.
        EXPECT_EQ(cte::respostaDoEvento(retorno).cStat, QStringLiteral("135")) << retorno.toStdString();
        return retorno;
    }
    // Counts the situation queries for one key since the test began. The cancellation event has
    // another path, so canceladoNaSefaz() does not add to the count and a value of 1 means the
    // server asked once.
    int consultas(const char *chave)
    {
        int n = 0;
        for (const auto &r : sefaz.requests())
            if (r.path == test::FakeSefaz::pathOf(test::FakeSefaz::Service::CteConsulta) && r.document.contains(QLatin1String(chave)))
                ++n;
        return n;
    }
    // Reports a cancellation as a workstation does: code 101, the protocol if given, and the
    // authority's answer. The user argument stays empty. A refusal leaves as an exception, so
    // tests that expect one call the method through erroDe() instead.
    QVariant reporta(const char *controle, const QString &resposta, const QString &protocolo = QString())
    {
        return chama("InutilizarCTe", {QStringLiteral("01"), QString::fromLatin1(controle), QStringLiteral("101"), protocolo,
                                       QStringLiteral("CANCELAMENTO"), QStringLiteral("Justificativa longa"), resposta, QString()});
    }
    // Puts a bill directly in the wanted status, skipping the issuing steps. Without a key the
    // DACTE becomes NULL, as for a prepared or unsent number. The same protocol is written
    // whatever the status, so a test that expects a new protocol must compare it with the
    // authority's answer.
    void conhecimento(const char *filial, const char *controle, const char *numero, const char *status, const char *dacte = nullptr)
    {
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, DataDeCadastro, DataDeEmissao, CodigoDoErroCte, DACTE, "
                                "NumeroDoProtocolo, SituacaoDaImpressaoDoCtrc) VALUES (:F, :C, '01', :F, '02', 'UNI', :N, :D, :D, :S, "
                                ":K, '135260000001111', 'DOCUMENTO IMPRESSO')"),
                 {pi("F", QLatin1String(filial)), pi("C", QLatin1String(controle)), pi("N", QLatin1String(numero)),
                  pi("D", QDateTime(kDia.addDays(-10), QTime(9, 0)), data::FieldType::DateTime), pi("S", QLatin1String(status)),
                  pi("K", dacte ? QVariant(QLatin1String(dacte)) : QVariant())});
    }
    // Records a number as handed out, with or without a bill for it. The number is nine digits
    // here but eight on the bills: 5 is '000000005' here and '00000005' there, so the server has
    // to match them across the two widths. The key is the branch plus 42 digits, 44 characters
    // that differ for each branch and number.
    void numeroGerado(const char *filial, int numero, const QDate &data)
    {
        db->exec(QStringLiteral("INSERT INTO CTeNumeroGerado (Filial, Serie, Numero, DACTE, Data) VALUES (:F, 'UNI', :N, :K, :D)"),
                 {pi("F", QLatin1String(filial)), pi("N", QString::number(numero).rightJustified(9, u'0')),
                  pi("K", QLatin1String(filial) + QString::number(numero).rightJustified(42, u'0')),
                  pi("D", QDateTime(data, QTime(8, 30)), data::FieldType::DateTime)});
    }
    // Connects on the first call and then keeps the same broker, so a test's calls belong to one
    // session. That matters for the supervisor's consent, which is given in one call and used up
    // in a later one.
    QVariant chama(const char *metodo, const remote::Args &args)
    {
        if (!m_operacional)
            m_operacional = &f->broker(remote::identity::Operacional);
        return m_operacional->appServer().call(QLatin1String(metodo), args);
    }
    // Turns a refusal into its message; an empty result means the server accepted the call. Only
    // RemoteError is caught, so another kind of exception still fails the test instead of passing
    // as a refusal.
    QString erroDe(const char *metodo, const remote::Args &args)
    {
        try {
            chama(metodo, args);
        } catch (const data::RemoteError &e) {
            return e.message();
        }
        return QString();
    }
    // The column name is put into the text because a name cannot be bound as a parameter. Padding
    // is trimmed, and a NULL reads as an empty string, so comparing with QString() does not tell
    // NULL from blank.
    QString coluna(const char *nome, const char *controle)
    {
        return db->scalar(QStringLiteral("SELECT %1 FROM CONHECIMENTO WHERE FilialLancamento='01' AND Controle=:C").arg(QLatin1String(nome)),
                          {pi("C", QLatin1String(controle))})
            .toString()
            .trimmed();
    }
    int conta(const QString &sql) { return db->scalar(sql).toInt(); }
    // Lists the numbers still waiting to be voided. A row that moves on to 102 or to a rejection
    // code drops out, and the ordering lets the result be compared with a fixed list.
    QStringList preparados()
    {
        QStringList out;
        for (const auto &l : db->query(QStringLiteral("SELECT Conhecimento FROM CONHECIMENTO WHERE CodigoDoErroCte='997' "
                                                      "AND FilialLancamento='01' ORDER BY Conhecimento"))
                                 .rows)
            out << l.value(0).toString().trimmed();
        return out;
    }
    // The supervisor approves through the session under test, which stays JOAO's. The assertion on
    // a failed approval leaves only this helper, so the calling test goes on and fails at its next
    // clearance.
    void consentimentoDoSupervisor()
    {
        ASSERT_EQ(chama("AutorizaOperacao", {shell::CredencialEmbaralhada(QStringLiteral("MASTER"), QStringLiteral("MASTER")),
                                             QStringLiteral("Cancela"), QString::fromUtf8("Autorização de Cancelamento de CTe")})
                      .toString(),
                  QStringLiteral("OK"));
    }
    // Gives the bill one manifest link and one delivery list link, so links() returns 2
    // afterwards. The server is to drop both together when the cancellation is confirmed.
    void noManifestoENaRelacao(const char *controle)
    {
        // The trip and its manifest are shared, so they are inserted only while absent. A second
        // bill put on the same manifest then gets just its own link rows.
        if (conta(QStringLiteral("SELECT COUNT(*) FROM Viagem WHERE Filial='01' AND NumeroDaViagem='00000007'")) == 0) {
            db->exec(QStringLiteral("INSERT INTO Viagem (Filial, NumeroDaViagem) VALUES ('01', '00000007')"));
            db->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto) "
                                    "VALUES ('01', '00000007', 'UNI', '00000003')"));
        }
        db->exec(QStringLiteral("INSERT INTO ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, "
                                "Controle) VALUES ('01', '00000007', 'UNI', '00000003', '01', :C)"),
                 {pi("C", QLatin1String(controle))});
        db->exec(QStringLiteral("INSERT INTO RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) "
                                "VALUES ('01', 'UNI', '00000044', '01', :C)"),
                 {pi("C", QLatin1String(controle))});
    }
    // Adds up both kinds of link: 2 is untouched and 0 is fully released. A result of 1 would
    // reveal that only one of the two tables was cleaned.
    int links(const char *controle)
    {
        return db->scalar(QStringLiteral("SELECT COUNT(*) FROM ViagemManifestoConhecimento WHERE Controle=:C"), {pi("C", QLatin1String(controle))})
                   .toInt() +
               db->scalar(QStringLiteral("SELECT COUNT(*) FROM RelacaoDeEntregaConhecimento WHERE Controle=:C"), {pi("C", QLatin1String(controle))})
                   .toInt();
    }
    // Takes away JOAO's own right to cancel. Tests that do not call this run with the right he
    // has, and so need no consent.
    void semDireito() { db->exec(QStringLiteral("UPDATE USUARIO SET Cancela='NAO' WHERE Login='JOAO'")); }

    test::TemporaryHome home;
    test::FakeSefaz sefaz;
    // Borrowed from the server fixture, not owned. It stays null until the first call, and both
    // chama() and the dataset test fill it when they find it null.
    remote::ConnectionBroker *m_operacional = nullptr;
};

// Nine numbers are handed out and each is given a different fate, so the expected list shows which
// rules let a number be prepared.
TEST_F(InutilizacaoNoServidor, onlyNumbersHandedOutAndNeverAuthorisedCancelledOrVoidedArePrepared)
{
    const QDate antes = kDia.addDays(-10);
    for (int n = 1; n <= 9; ++n)
        numeroGerado("01", n, n == 8 ? kDia : antes);   // 8 handed out after the period
    // The same number as one of branch 01's. If the search ignored the branch, 5 could be prepared
    // twice or for the wrong branch.
    numeroGerado("02", 5, antes);                       // another branch's number
    // A number with a bill in status 100, 101 or 102 is settled and must not be voided; that
    // removes 1, 2, 3 and 6 from the candidates.
    conhecimento("01", "000000000101", "00000001", "100");
    conhecimento("01", "000000000102", "00000002", "101");
    conhecimento("01", "000000000103", "00000003", "102");
    // The bill's own number column holds its control, '000000000104', so nothing on a bill says 4
    // any more. The record of handed-out numbers is what still shows that 4 was taken.
    conhecimento("01", "000000000104", "000000000104", "000");   // took 4, then returned to sending
    conhecimento("01", "000000000106", "00000006", "100");
    // 5 and 7: their bills were deleted; 9 lies above the range
    const QVariant fim = QDate(kDia.addDays(-2));
    // The range is 1 to 8 and the period ends on 2026-12-15. Number 8 is inside the range but
    // dated the 17th, and 9 is dated in time but outside the range. Taking away 1, 2, 3 and 6 as
    // well leaves 4, 5 and 7.
    chama("InutilizarCTeNovo", {QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("00000008"), QStringLiteral("OUTRO"), fim});
    EXPECT_EQ(preparados(), (QStringList{QStringLiteral("00000004"), QStringLiteral("00000005"), QStringLiteral("00000007")}));
    const auto linha = db->query(QStringLiteral("SELECT SerieDoConhecimento, DataDeCadastro, Usuario, Controle FROM CONHECIMENTO "
                                                "WHERE CodigoDoErroCte='997' AND Conhecimento='00000005'"))
                           .rows.first();
    EXPECT_EQ(linha.value(0).toString().trimmed(), QStringLiteral("UNI"));
    // The prepared row carries the moment the number was handed out, 2026-12-07 08:30, and not the
    // time of this call. A period search on the issuing days can then find it.
    EXPECT_EQ(linha.value(1).toDateTime(), QDateTime(antes, QTime(8, 30)));
    EXPECT_EQ(linha.value(2).toString().trimmed(), QStringLiteral("JOAO"));   // the session's, not the argument's
    // Three prepared rows with three different controls: each needs its own, because the later
    // calls address a row by branch and control.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(DISTINCT Controle) FROM CONHECIMENTO WHERE CodigoDoErroCte='997'")), 3);
    // The description of code 997 is present once, although three rows were prepared with it.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SpedErros WHERE CodigoDoErro='997' AND Sped='CT-e'")), 1);

    // a second call adds nothing, even after SEFAZ refused to void one of them
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET CodigoDoErroCte='241' WHERE CodigoDoErroCte='997' AND Conhecimento='00000007'"));
    // Number 7 now stands at 241 and no longer at 997. It must still count as prepared, or the
    // call would insert a second row for it; the list therefore shows only 4 and 5.
    chama("InutilizarCTeNovo", {QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("00000008"), QStringLiteral("JOAO"), fim});
    EXPECT_EQ(preparados(), (QStringList{QStringLiteral("00000004"), QStringLiteral("00000005")}));
    // Five bills inserted by the test plus three prepared rows make eight. A duplicate from the
    // second call would make nine or more.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO WHERE FilialLancamento='01'")), 8);

    // another branch's numbers are not the session's to prepare
    EXPECT_FALSE(erroDe("InutilizarCTeNovo", {QStringLiteral("02"), QStringLiteral("1"), QStringLiteral("9"), QString(), fim}).isEmpty());
    // Branch 02 does have number 5 handed out within the period, so the empty result comes from
    // the refusal and not from a lack of candidates.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO WHERE FilialLancamento='02'")), 0);
}

// Goes from typed answers, which must change nothing, to the server's own sending, which is what
// records the voiding.
TEST_F(InutilizacaoNoServidor, aVoidingIsRecordedOnlyWithSefazsAcceptanceOfThatNumberForTheBranch)
{
    conhecimento("01", "000000000201", "00000012", "997");
    const char *cnpj = "11222333000181";   // the demo branch 01
    // Each entry has one thing wrong against bill number 12 of the demo branch. For "another
    // protocol" the answer itself is in order, but the protocol passed beside it differs. The last
    // one contains 102 and 12 as plain text, so finding the digits must not be enough.
    const struct { const char *caso; QString resposta; const char *protocolo; } recusadas[] = {
        {"a rejection", respostaInutilizacao("241", cnpj, "12", "12", "135260000009999"), "135260000009999"},
        {"another number", respostaInutilizacao("102", cnpj, "13", "13", "135260000009999"), "135260000009999"},
        {"a range", respostaInutilizacao("102", cnpj, "12", "13", "135260000009999"), "135260000009999"},
        {"another issuer", respostaInutilizacao("102", "99888777000166", "12", "12", "135260000009999"), "135260000009999"},
        {"another protocol", respostaInutilizacao("102", cnpj, "12", "12", "135260000009999"), "135260000001234"},
        {"no XML", QStringLiteral("<cStat>102</cStat> 12 12"), "135260000009999"},
    };
    for (const auto &r : recusadas) {
        SCOPED_TRACE(r.caso);
        EXPECT_FALSE(erroDe("InutilizarCTe", {QStringLiteral("01"), QStringLiteral("000000000201"), QStringLiteral("102"),
                                              QString::fromLatin1(r.protocolo), QStringLiteral("INUTILIZACAO"), QStringLiteral("Salto"),
                                              r.resposta, QStringLiteral("JOAO")})
                         .isEmpty());
        // The row has to stay at 997 after each case, also so that the next case meets the same
        // state.
        EXPECT_EQ(coluna("CodigoDoErroCte", "000000000201"), QStringLiteral("997"));
    }
    // even a genuine-looking answer: the authority has no query of a voided number, so only the
    // answer it gives the server itself counts
    const QString aceita = respostaInutilizacao("102", cnpj, "12", "12", "135260000009999");
    // This answer matches in code, issuer, number and protocol. The message is checked here to
    // show that the refusal is about who sends the voiding, not about a detail of the document.
    EXPECT_TRUE(erroDe("InutilizarCTe", {QStringLiteral("01"), QStringLiteral("000000000201"), QStringLiteral("102"),
                                         QStringLiteral("135260000009999"), QStringLiteral("INUTILIZACAO"),
                                         QStringLiteral("Salto de numeracao devido falha na internet"), aceita, QStringLiteral("OUTRO")})
                    .contains(QString::fromUtf8("a inutilização é enviada pelo servidor")));
    EXPECT_EQ(coluna("CodigoDoErroCte", "000000000201"), QStringLiteral("997"));

    // the server sends it with the branch's certificate and stores the loopback authority's answer
    const QString resposta = chama("InutilizaCTeNoServidor", {QStringLiteral("01"), QStringLiteral("000000000201"), QStringLiteral("26"),
                                                              QStringLiteral("Salto de numeracao devido falha na internet")})
                                 .toString();
    const cte::RespostaDaSefaz r = cte::respostaDaInutilizacao(resposta);
    // Fatal, because the checks below compare the row with this answer and would say little if the
    // authority had refused.
    ASSERT_EQ(r.cStat, QStringLiteral("102")) << resposta.toStdString();
    // The bill holds '00000012' while the answer says '12', so the number travels without its
    // leading zeros.
    EXPECT_EQ(r.numeroInicial, QStringLiteral("12"));
    EXPECT_EQ(coluna("CodigoDoErroCte", "000000000201"), QStringLiteral("102"));
    // The stored protocol is the one the authority issued to the server. The following check rules
    // out that the typed protocol from the refused attempts slipped in.
    EXPECT_EQ(coluna("NumeroDoProtocolo", "000000000201"), r.nProt);
    EXPECT_NE(r.nProt, QStringLiteral("135260000009999"));
    EXPECT_EQ(coluna("JustificativaDoCTe", "000000000201"), QStringLiteral("Salto de numeracao devido falha na internet"));
    EXPECT_EQ(coluna("XML_CTeInutilizada", "000000000201"), resposta);
    // Exactly one history entry: the refused attempts left none, and the entry is in the session
    // user's name.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoHistoricoNova WHERE Controle='000000000201' AND Usuario='JOAO'")), 1);
    // voided once: the row is no longer "997"
    EXPECT_FALSE(erroDe("InutilizaCTeNoServidor", {QStringLiteral("01"), QStringLiteral("000000000201"), QStringLiteral("26"),
                                                   QStringLiteral("Salto de numeracao devido falha na internet")})
                     .isEmpty());

    // a rejection is stored as the row's code; without the certificate nothing is sent
    conhecimento("01", "000000000202", "00000013", "997");
    // Makes the authority refuse the voiding with 241. The server's method still returns normally,
    // since a rejection is an answer to store and not an error of the call.
    sefaz.setVoidingScript({241});
    chama("InutilizaCTeNoServidor", {QStringLiteral("01"), QStringLiteral("000000000202"), QStringLiteral("26"),
                                     QStringLiteral("Salto de numeracao devido falha na internet")});
    EXPECT_EQ(coluna("CodigoDoErroCte", "000000000202"), QStringLiteral("241"));
    conhecimento("01", "000000000203", "00000014", "997");
    db->exec(QStringLiteral("DELETE FROM FilialSegredoCTe"));
    EXPECT_TRUE(erroDe("InutilizaCTeNoServidor", {QStringLiteral("01"), QStringLiteral("000000000203"), QStringLiteral("26"),
                                                  QStringLiteral("Salto de numeracao devido falha na internet")})
                    .contains(QString::fromUtf8("grave-o na Configuração do CT-e")));
    // The row keeps 997 when nothing could be sent, so it remains a prepared number and can be
    // voided once the certificate is stored.
    EXPECT_EQ(coluna("CodigoDoErroCte", "000000000203"), QStringLiteral("997"));
}

// The method takes only a code and no proof, so it is limited on two sides: the row must be a
// prepared one, and the code must not be one that means success.
TEST_F(InutilizacaoNoServidor, aRejectionOfAVoidingIsStoredOnItsPreparedRowOnly)
{
    conhecimento("01", "000000000301", "00000021", "997");
    conhecimento("01", "000000000302", "00000022", "100");
    chama("RegistraRejeicaoDaInutilizacao", {QStringLiteral("01"), QStringLiteral("000000000301"), QStringLiteral("241")});
    EXPECT_EQ(coluna("CodigoDoErroCte", "000000000301"), QStringLiteral("241"));
    EXPECT_EQ(coluna("NumeroDoLote", "000000000301"), QStringLiteral("000000000"));
    // an authorised CT-e is not a prepared number; "102" is no rejection
    EXPECT_FALSE(erroDe("RegistraRejeicaoDaInutilizacao", {QStringLiteral("01"), QStringLiteral("000000000302"), QStringLiteral("241")}).isEmpty());
    // A fresh 997 row is needed because 301 has already moved to 241. With the row in order, the
    // refusal can only be caused by the code 102.
    conhecimento("01", "000000000303", "00000023", "997");
    EXPECT_FALSE(erroDe("RegistraRejeicaoDaInutilizacao", {QStringLiteral("01"), QStringLiteral("000000000303"), QStringLiteral("102")}).isEmpty());
    EXPECT_EQ(coluna("CodigoDoErroCte", "000000000302"), QStringLiteral("100"));
    EXPECT_EQ(coluna("CodigoDoErroCte", "000000000303"), QStringLiteral("997"));
}

// Tries the three ways to a cancellation without the right, then follows one consent from approval
// until it is used up.
TEST_F(InutilizacaoNoServidor, aSessionWithoutRightOrConsentCannotClearOrRecordACancellation)
{
    semDireito();
    conhecimento("01", "000000000401", "00000100", "100", kChave);
    // Key, event type and code are what a real cancellation of this bill would show, so the
    // document gives no other obvious reason for the refusal below.
    const QString prova = arquivoDeCancelamento("135", "110111", kChave, "135260000077777");
    EXPECT_EQ(erroDe("VerificaCancelamentoCTe", {QStringLiteral("01"), QStringLiteral("000000000401"), QStringLiteral("NAO"), QStringLiteral("NAO")}),
              QString::fromUtf8("Usuário indicado também não possui autorização para cancelamento de CT-e"));
    // MASTER is only named in the last argument. The right is judged by the session, so naming a
    // supervisor must not lend his.
    EXPECT_FALSE(erroDe("InutilizarCTe", {QStringLiteral("01"), QStringLiteral("000000000401"), QStringLiteral("101"),
                                          QStringLiteral("135260000077777"), QStringLiteral("CANCELAMENTO"), QStringLiteral("Justificativa longa"),
                                          prova, QStringLiteral("MASTER")})
                     .isEmpty());
    // This method says no with a false result, where the two above raise an error; that is why it
    // is called through chama() and not erroDe().
    EXPECT_FALSE(chama("MarcarParaCancelamento", {QStringLiteral("01"), QStringLiteral("000000000401"),
                                                   QStringLiteral("Justificativa longa"), QStringLiteral("MASTER")})
                     .toBool());
    EXPECT_EQ(coluna("CodigoDoErroCte", "000000000401"), QStringLiteral("100"));

    // the supervisor's consent clears one cancellation for this session
    consentimentoDoSupervisor();
    EXPECT_TRUE(chama("VerificaCancelamentoCTe", {QStringLiteral("01"), QStringLiteral("000000000401"), QStringLiteral("NAO"), QStringLiteral("NAO")})
                    .toBool());
    // The clearance is kept as a row that names who consented. It ties the consent to this bill
    // until the cancellation is recorded.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Supervisor FROM CTeCancelamentoPedido WHERE Controle='000000000401'")).toString().trimmed(),
              QStringLiteral("MASTER"));
    const QString resposta = canceladoNaSefaz(kChave);
    const QString protocolo = cte::respostaDoEvento(resposta).nProt;
    // The workstation's half is done by now: the event is registered at the authority. This report
    // makes the server ask for itself before it changes the bill.
    reporta("000000000401", resposta, protocolo);
    EXPECT_EQ(coluna("CodigoDoErroCte", "000000000401"), QStringLiteral("101"));
    EXPECT_EQ(coluna("SituacaoDaImpressaoDoCtrc", "000000000401"), QStringLiteral("CANCELADO"));
    EXPECT_EQ(coluna("ProtocoloDeCancelamento", "000000000401"), protocolo);
    // the event as the authority answered the server's own query, not the file the workstation sent
    const QString guardado = coluna("XML_CTeCancelada", "000000000401");
    EXPECT_TRUE(guardado.startsWith(QLatin1String("<procEventoCTe"))) << guardado.toStdString();
    // The protocol in the stored event equals the one registered for the real event, so the proof
    // kept on the bill and its ProtocoloDeCancelamento column agree.
    EXPECT_EQ(cte::respostaDoEvento(guardado).nProt, protocolo);
    EXPECT_EQ(consultas(kChave), 1);
    // The confirmed cancellation removes its request. A leftover row would remain as a clearance
    // for a bill that is already cancelled.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CTeCancelamentoPedido")), 0);
    // the report and the confirmation, both in the user's name
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoHistoricoNova WHERE Controle='000000000401' AND Usuario='JOAO'")), 2);

    // the consent was spent: the next bill needs another
    conhecimento("01", "000000000402", "00000101", "100", "35261211222333000181570010000001011000001010");
    // JOAO is still without the right, and the one consent went to bill 401. A consent that
    // covered the whole session would let this one through.
    EXPECT_FALSE(erroDe("VerificaCancelamentoCTe", {QStringLiteral("01"), QStringLiteral("000000000402"), QStringLiteral("NAO"), QStringLiteral("NAO")})
                     .isEmpty());
}

TEST_F(InutilizacaoNoServidor, theLinksGoOnlyWithACancellationSefazRegisteredForThatKey)
{
    // The bill is authorised and not invoiced, so the links are the only obstacle to the
    // clearance.
    conhecimento("01", "000000000501", "00000100", "100", kChave);
    noManifestoENaRelacao("000000000501");
    // the user did not agree to drop the manifest
    EXPECT_EQ(erroDe("VerificaCancelamentoCTe", {QStringLiteral("01"), QStringLiteral("000000000501"), QStringLiteral("NAO"), QStringLiteral("SIM")}),
              QString::fromUtf8("CT-e não pode ser Cancelado porque esta no Manifesto !"));
    EXPECT_TRUE(chama("VerificaCancelamentoCTe", {QStringLiteral("01"), QStringLiteral("000000000501"), QStringLiteral("SIM"), QStringLiteral("SIM")})
                    .toBool());
    EXPECT_EQ(links("000000000501"), 2);   // nothing dropped before SEFAZ answers

    // Each proof fails in one point: a refusing code, the event type 110110 in place of 110111,
    // the key of another bill, or no document. The rest matches, so each case tests one
    // comparison.
    const struct { const char *caso; QString prova; } recusadas[] = {
        {"a refusal", arquivoDeCancelamento("218", "110111", kChave, "135260000077777")},
        {"a correction letter", arquivoDeCancelamento("135", "110110", kChave, "135260000077777")},
        {"another key", arquivoDeCancelamento("135", "110111", "35261211222333000181570010000001011000001010", "135260000077777")},
        {"no answer", QString()},
    };
    for (const auto &r : recusadas) {
        SCOPED_TRACE(r.caso);
        EXPECT_FALSE(erroDe("InutilizarCTe", {QStringLiteral("01"), QStringLiteral("000000000501"), QStringLiteral("101"), QString(),
                                              QStringLiteral("CANCELAMENTO"), QStringLiteral("Justificativa longa"), r.prova, QString()})
                         .isEmpty());
        EXPECT_EQ(coluna("CodigoDoErroCte", "000000000501"), QStringLiteral("100"));
        // A refused report must not release the bill either; the agreement given earlier takes
        // effect only with a confirmed cancellation.
        EXPECT_EQ(links("000000000501"), 2);
    }
    EXPECT_EQ(consultas(kChave), 0);   // refused before anything was asked
    // The agreement survived the four refused reports, so no new clearance is asked for. The
    // protocol is left empty, and the report is still accepted on the strength of the answer.
    reporta("000000000501", canceladoNaSefaz(kChave), QString());
    EXPECT_EQ(coluna("CodigoDoErroCte", "000000000501"), QStringLiteral("101"));
    EXPECT_EQ(links("000000000501"), 0);
}

// A cancellation the workstation types (an answer the authority never gave) leaves the CT-e
// authorised and on its manifest: the server asked SEFAZ itself and says what it found.
TEST_F(InutilizacaoNoServidor, aTypedCancellationLeavesTheCTeAuthorisedUntilTheAuthorityConfirmsIt)
{
    conhecimento("01", "000000000901", "00000100", "100", kChave);
    noManifestoENaRelacao("000000000901");
    ASSERT_TRUE(chama("VerificaCancelamentoCTe", {QStringLiteral("01"), QStringLiteral("000000000901"), QStringLiteral("SIM"), QStringLiteral("SIM")})
                    .toBool());
    // The document passes the comparisons, since its key, event and code are right. The call
    // returns true although the bill is not cancelled, so a caller has to read the status and
    // description to learn the outcome.
    EXPECT_TRUE(reporta("000000000901", arquivoDeCancelamento("135", "110111", kChave, "135260000077777"), QStringLiteral("135260000077777"))
                    .toBool());
    EXPECT_EQ(consultas(kChave), 1);
    EXPECT_EQ(coluna("CodigoDoErroCte", "000000000901"), QStringLiteral("100"));
    // The description repeats what the query returned: the authority still holds the CT-e as
    // authorised with code 100, because the typed event was not sent to it.
    EXPECT_EQ(coluna("DescricaoDoErroCte", "000000000901"),
              QString::fromUtf8("Cancelamento informado pela estação não confirmado pelo SEFAZ: 100 - Autorizado o uso do CT-e"));
    EXPECT_EQ(coluna("ProtocoloDeCancelamento", "000000000901"), QString());
    EXPECT_EQ(coluna("XML_CTeCancelada", "000000000901"), QString());
    EXPECT_EQ(links("000000000901"), 2);

    // the authority registers it: the next report is confirmed and the agreed links go with it
    reporta("000000000901", canceladoNaSefaz(kChave));
    // The same clearance serves the second report. An unconfirmed attempt does not use up the
    // agreement about the links.
    EXPECT_EQ(coluna("CodigoDoErroCte", "000000000901"), QStringLiteral("101"));
    EXPECT_EQ(links("000000000901"), 0);
}

// The authority out of reach: the bill waits, saying so, and the server's sender asks again
// after its pause and stores what SEFAZ answers.
TEST_F(InutilizacaoNoServidor, anUnconfirmedCancellationWaitsAndTheSenderConfirmsItLater)
{
    conhecimento("01", "000000001001", "00000100", "100", kChave);
    // The event has to be registered while the authority still answers. The connection is refused
    // only afterwards, so it is the server's query that fails.
    const QString resposta = canceladoNaSefaz(kChave);
    sefaz.setRefuseConnections(true);
    // No clearance is requested first, because JOAO has his own right in this test. The report is
    // accepted even though the query could not be made.
    EXPECT_TRUE(reporta("000000001001", resposta).toBool());
    EXPECT_EQ(coluna("CodigoDoErroCte", "000000001001"), QStringLiteral("100"));
    EXPECT_EQ(coluna("DescricaoDoErroCte", "000000001001"), QString::fromUtf8("aguardando confirmação da SEFAZ"));
    // The failed query counts as one attempt. Together with the waiting text it tells an operator
    // that the bill is pending and not rejected.
    EXPECT_EQ(coluna("EnvioTentativas", "000000001001"), QStringLiteral("1"));
    EXPECT_EQ(coluna("ProtocoloDeCancelamento", "000000001001"), QString());

    cte::server::OpcoesDoEnviador opcoes;
    // This pause is set to zero, but the one after a failure remains in force, as the first cycle
    // below shows.
    opcoes.pausaAntesDaConsultaMs = 0;
    // The sender works on the server's database and reads the server's clock, and the test runs
    // its cycles by hand. Moving the fixture's clock therefore moves the sender's time too.
    cte::server::EnviadorDeCTe enviador(f->database().database(), f->server().clock(), opcoes);
    sefaz.setRefuseConnections(false);
    // still within the pause after the failure: not asked yet
    EXPECT_EQ(enviador.cicloAgora().cancelados, 0);
    EXPECT_EQ(coluna("CodigoDoErroCte", "000000001001"), QStringLiteral("100"));
    // Two minutes later the pause is over. The sender was built before the change, so it has to
    // read the clock anew in each cycle.
    f->setClock(QDateTime(kDia, QTime(10, 2)));
    EXPECT_EQ(enviador.cicloAgora().cancelados, 1);
    EXPECT_EQ(coluna("CodigoDoErroCte", "000000001001"), QStringLiteral("101"));
    EXPECT_EQ(coluna("ProtocoloDeCancelamento", "000000001001"), cte::respostaDoEvento(resposta).nProt);
    // Of the two attempts only the sender's reached the authority; the first found the connection
    // refused, and the early cycle asked nothing.
    EXPECT_EQ(consultas(kChave), 1);
}

// Only the server confirms, with the branch's certificate: without it the report is refused,
// saying where to store it, and nothing changes.
TEST_F(InutilizacaoNoServidor, aBranchWithoutItsCertificateOnTheServerIsRefusedTheCancellation)
{
    conhecimento("01", "000000001101", "00000100", "100", kChave);
    const QString resposta = canceladoNaSefaz(kChave);
    // Deleted only after the event was sent, because canceladoNaSefaz() itself signs with this
    // certificate.
    db->exec(QStringLiteral("DELETE FROM FilialSegredoCTe"));
    const QString erro = erroDe("InutilizarCTe", {QStringLiteral("01"), QStringLiteral("000000001101"), QStringLiteral("101"), QString(),
                                                  QStringLiteral("CANCELAMENTO"), QStringLiteral("Justificativa longa"), resposta, QString()});
    EXPECT_TRUE(erro.contains(QString::fromUtf8("grave-o na Configuração do CT-e"))) << erro.toStdString();
    EXPECT_EQ(coluna("CodigoDoErroCte", "000000001101"), QStringLiteral("100"));
    // The description stays empty, unlike when the authority is out of reach: with no certificate
    // there is nothing to wait for, so the bill is not put in the queue.
    EXPECT_EQ(coluna("DescricaoDoErroCte", "000000001101"), QString());
    EXPECT_EQ(consultas(kChave), 0);
}

TEST_F(InutilizacaoNoServidor, anInvoicedOrUnauthorisedCTeIsRefusedBeforeAnyClearance)
{
    conhecimento("01", "000000000601", "00000100", "100", kChave);
    db->exec(QStringLiteral("INSERT INTO ContaReceberConhecimento (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura) "
                            "VALUES ('01', '000000000601', '01', '00001234', 'A')"));
    // Both agreements are given, so the invoice is the only reason left. The message is built from
    // the inserted row: company 01, invoice 00001234 and series A.
    EXPECT_EQ(erroDe("VerificaCancelamentoCTe", {QStringLiteral("01"), QStringLiteral("000000000601"), QStringLiteral("SIM"), QStringLiteral("SIM")}),
              QString::fromUtf8("CT-e não pode ser Cancelado porque já foi Faturado!\rFatura-Empresa-Numero-Serie 01-00001234-A"));
    // Status 000 has not been authorised, so there is nothing to cancel, and the refusal speaks of
    // the status.
    conhecimento("01", "000000000602", "00000102", "000");
    EXPECT_EQ(erroDe("VerificaCancelamentoCTe", {QStringLiteral("01"), QStringLiteral("000000000602"), QStringLiteral("SIM"), QStringLiteral("SIM")}),
              QString::fromUtf8("Status do CT-e não permite o Cancelamento..."));
    // Neither refusal may leave a request behind, since a later report could take that row for a
    // clearance.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CTeCancelamentoPedido")), 0);
}

TEST_F(InutilizacaoNoServidor, theMarkForTheServersSenderNeedsAJustificationOfFifteenAndTheAgreedLinks)
{
    conhecimento("01", "000000000701", "00000100", "100", kChave);
    // Each call names MASTER as the user, while the stored request is expected to show JOAO, the
    // user of the session.
    const auto marca = [&](const QString &just) {
        return chama("MarcarParaCancelamento", {QStringLiteral("01"), QStringLiteral("000000000701"), just, QStringLiteral("MASTER")}).toBool();
    };
    // The text is 17 characters long with its blanks but only 13 without them. The refusal shows
    // that padding does not help to reach fifteen.
    EXPECT_FALSE(marca(QStringLiteral("  14 caracteres  ")));
    noManifestoENaRelacao("000000000701");
    // Exactly fifteen characters, six and eight with a blank between, so the length is enough and
    // the links are what stops it. The same text is accepted further down, once the links are
    // agreed.
    EXPECT_FALSE(marca(QStringLiteral("quinze caracter")));   // on a manifest nobody agreed to leave
    EXPECT_EQ(coluna("CodigoDoErroCte", "000000000701"), QStringLiteral("100"));
    ASSERT_TRUE(chama("VerificaCancelamentoCTe", {QStringLiteral("01"), QStringLiteral("000000000701"), QStringLiteral("SIM"), QStringLiteral("SIM")})
                    .toBool());
    EXPECT_TRUE(marca(QStringLiteral("quinze caracter")));
    // CAN marks the bill as waiting for the sender; it is not yet cancelled, and the links stay.
    EXPECT_EQ(coluna("CodigoDoErroCte", "000000000701"), QStringLiteral("CAN"));
    const auto pedido = db->query(QStringLiteral("SELECT Login, Justificativa, Marcado, RetiraDoManifesto FROM CTeCancelamentoPedido")).rows;
    // Checked before the row is read, because first() on an empty list is not allowed. It also
    // shows that clearing and then marking use one request row, not two.
    ASSERT_EQ(pedido.size(), 1);
    EXPECT_EQ(pedido.first().value(0).toString().trimmed(), QStringLiteral("JOAO"));
    EXPECT_EQ(pedido.first().value(1).toString().trimmed(), QStringLiteral("quinze caracter"));
    EXPECT_EQ(pedido.first().value(2).toString().trimmed(), QStringLiteral("SIM"));
    EXPECT_EQ(pedido.first().value(3).toString().trimmed(), QStringLiteral("SIM"));
    EXPECT_EQ(links("000000000701"), 2);   // the sender drops them with SEFAZ's answer
}

// The screens' statements through the generic provider, with the parameters the screens pass.
TEST_F(InutilizacaoNoServidor, theScreensStatementsRunThroughTheGenericProviderOnThisEngine)
{
    // Three bills from one day, with the statuses 100, 997 and 000. Each statement below should
    // pick a known part of them.
    conhecimento("01", "000000000901", "00000031", "100", kChave);
    conhecimento("01", "000000000902", "00000033", "997");
    conhecimento("01", "000000000903", "00000035", "000");
    // Covers the whole of 2026-12-07 up to its last millisecond; the bills are dated 09:00 that
    // day.
    const QDateTime inicio(kDia.addDays(-10), QTime(0, 0)), fim(kDia.addDays(-10), QTime(23, 59, 59, 999));
    // Runs one statement in a new dataset, so no parameter of an earlier statement is left over,
    // and returns the first column of each row. Only names and values are handed on, not the field
    // types given to pi().
    const auto linhas = [&](const char *sql, const data::Params &params) {
        data::ClientDataSet ds;
        if (!m_operacional)
            m_operacional = &f->broker(remote::identity::Operacional);
        ds.setRemoteServer(m_operacional);
        ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        ds.setCommandText(QString::fromUtf8(sql));
        for (const auto &p : params)
            ds.setParam(p.name, p.value);
        ds.open();
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.field(0)->asString().trimmed();
        return out;
    };
    const data::Params filial{pi("FilialLancamento", QStringLiteral("01"))};
    EXPECT_EQ(linhas(cte::consulta::UltimaEmissaoAutorizada, filial + data::Params{pi("CodigoDoErroCte", QStringLiteral("100"))}).size(), 1);
    const data::Params periodo{pi("Inicio", inicio, data::FieldType::DateTime), pi("Fim", fim, data::FieldType::DateTime)};
    // One row is expected, and its first column is the lowest of the three numbers in the period.
    // The other columns are not looked at.
    EXPECT_EQ(linhas(cte::consulta::FaixaDoPeriodo, filial + periodo + data::Params{pi("SerieDoConhecimento", QStringLiteral("UNI")),
                                                                                   pi("CodigoDoErroCte", QStringLiteral("000"))}),
              QStringList{QStringLiteral("00000031")});
    const data::Params serie{pi("SerieDoConhecimento", QStringLiteral("UNI")), pi("Sped", QStringLiteral("CT-e"))};
    // Only the bill at 997 qualifies, so the two others prove that the status filter works.
    EXPECT_EQ(linhas(cte::consulta::ListaDaInutilizacao, filial + serie + periodo + data::Params{pi("CodigoDoErroCte", QStringLiteral("997"))}).size(), 1);
    const QString lista = QString::fromUtf8(cte::consulta::ListaDoCancelamento);
    // Each clause comes with its own parameters and the number of rows expected: the period holds
    // the three bills, the number belongs to one, and no bill is in that lot.
    const struct { const char *clausula; data::Params params; int linhas; } buscas[] = {
        {cte::consulta::CancelamentoPorPeriodo, periodo, 3},
        {cte::consulta::CancelamentoPorCTe, {pi("Conhecimento", QStringLiteral("00000031"))}, 1},
        {cte::consulta::CancelamentoPorLote, {pi("NumeroDoLote", QStringLiteral("000000040"))}, 0},
    };
    for (const auto &b : buscas) {
        // The screen's search is put together from list, clause and order, in this sequence. The
        // bytes are kept in a variable because linhas() receives only a pointer to them.
        const QByteArray sql = (lista + QString::fromUtf8(b.clausula) + QString::fromUtf8(cte::consulta::OrdemDoCancelamento)).toUtf8();
        EXPECT_EQ(linhas(sql.constData(), filial + serie + b.params).size(), b.linhas) << b.clausula;
    }
    const data::Params chave{pi("FilialLancamento", QStringLiteral("01")), pi("Controle", QStringLiteral("000000000901"))};
    // The bill has no invoice, manifest or delivery list, so empty is the right answer. What is
    // tested is that the statements run on this engine.
    for (const char *sql : {cte::consulta::FaturaDoCTe, cte::consulta::ManifestoDoCTe, cte::consulta::RelacaoDoCTe})
        EXPECT_TRUE(linhas(sql, chave).isEmpty()) << sql;
    EXPECT_EQ(linhas(cte::consulta::TextoDoCodigo, {pi("CodigoDoErro", QStringLiteral("135"))}).size(), 1);
}

TEST_F(InutilizacaoNoServidor, onlyMasterSendsACancellationByKey)
{
    // The fixture's session belongs to JOAO. He has the right to cancel bills here, which is not
    // enough for an event sent by key alone.
    EXPECT_FALSE(erroDe("CancelamentoAvulsoCTe", {QString::fromLatin1(kChave), QStringLiteral("135260000001111")}).isEmpty());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CTeEventoAvulso")), 0);
}

// MASTER's cancellation by key goes through the server's own component, signed with the
// branch's stored certificate, and is recorded: on the bill holding the key, else for audit.
TEST(CancelamentoAvulso, theServerSendsTheEventWithTheBranchsCertificateAndRecordsTheAnswer)
{
    // Set up by hand and not with the fixture above, which stores the branch's certificate before
    // a test starts and works as JOAO.
    test::BancoDoTeste banco{"cvavulso_"};
    CV_REQUIRE_ENGINE();
    test::TemporaryHome home;
    test::FakeSefaz sefaz;
    const test::TestPki &pki = test::testPki();
    QDir(home.path()).mkpath(QStringLiteral("Certificados"));
    QFile::copy(pki.caPem, QDir(home.path()).filePath(QStringLiteral("Certificados/ac-confiaveis.pem")));
    // The list names a server for SP only, so the branch is given the state SP and the
    // homologation environment further down.
    sefaz.writeCteServerList(QDir(home.path()).filePath(QStringLiteral("cteServidoresHom.ini")), {QStringLiteral("SP")});
    test::ServerFixture f(banco.opcoes);
    // A time with distinct seconds, so that finding it in the sent document proves where the
    // event's date came from.
    f.setClock(QDateTime(kDia, QTime(11, 12, 13)));
    auto db = f.connection();
    db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
    db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
    remote::ConnectionBroker &operacional = f.broker(remote::identity::Operacional);
    const auto avulso = [&](const QString &chave) {
        return operacional.appServer().call(QStringLiteral("CancelamentoAvulsoCTe"), {chave, QStringLiteral("135260000001111")}).toString();
    };
    // no certificate kept for the branch: nothing is sent
    EXPECT_THROW(avulso(QString::fromLatin1(kChave)), data::RemoteError);
    // The error alone would not show when the call stopped; the empty request list shows that it
    // happened before anything was sent.
    EXPECT_TRUE(sefaz.requests().isEmpty());

    QFile p12(pki.validP12);
    ASSERT_TRUE(p12.open(QIODevice::ReadOnly));
    {
        // Certificate, passwords and branch settings become visible together. The block ends the
        // transaction before the server is called.
        db::Transaction tx(*db);
        cte::server::gravaCertificadoDoCTe(*db, QStringLiteral("01"), QStringLiteral("certificado.pfx"), p12.readAll());
        cte::server::gravaSenhasDoCTe(*db, QStringLiteral("01"), pki.password, QString());
        db->exec(QString::fromUtf8("UPDATE FILIAL SET Ambiente='Homologação', Uf='SP' WHERE Filial='01'"));
        tx.commit();
    }
    // a key no bill holds: the answer goes to the audit table
    sefaz.addAuthorisedCte(QString::fromLatin1(kChave), QStringLiteral("135260000001111"));
    const QString resposta = avulso(QString::fromLatin1(kChave));
    EXPECT_TRUE(resposta.contains(QLatin1String("<cStat>135</cStat>"))) << resposta.toStdString();
    // Still only one request in total, which is the event itself; the attempt without a
    // certificate added none.
    ASSERT_EQ(sefaz.requests().size(), 1);
    EXPECT_TRUE(sefaz.requests().first().document.contains(QLatin1String("2026-12-17T11:12:13")));   // the server's clock
    const auto auditoria = db->query(QStringLiteral("SELECT DACTE, CodigoDoErro, Usuario FROM CTeEventoAvulso")).rows;
    // No bill holds the key, so the audit row is the only trace of this event in the database. It
    // keeps the key, the answer's code and the user who sent it.
    ASSERT_EQ(auditoria.size(), 1);
    EXPECT_EQ(auditoria.first().value(0).toString().trimmed(), QString::fromLatin1(kChave));
    EXPECT_EQ(auditoria.first().value(1).toString().trimmed(), QStringLiteral("135"));
    EXPECT_EQ(auditoria.first().value(2).toString().trimmed(), QStringLiteral("MASTER"));

    // the key of an authorised bill: recorded as its cancellation
    const QString outra = QStringLiteral("35261211222333000181570010000001021000001025");
    // This bill holds the second key in status 100, so the answer now has a place to go. The key
    // differs from the first because that CT-e is already cancelled at the authority.
    db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                            "SerieDoConhecimento, Conhecimento, CodigoDoErroCte, DACTE) VALUES ('01', '000000000801', '01', '01', '02', "
                            "'UNI', '00000102', '100', :K)"),
             {pi("K", outra)});
    sefaz.addAuthorisedCte(outra, QStringLiteral("135260000001112"));
    avulso(outra);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT CodigoDoErroCte FROM CONHECIMENTO WHERE Controle='000000000801'")).toString().trimmed(),
              QStringLiteral("101"));
    // Still the one row of the first event: an answer recorded on a bill is not written to the
    // audit table as well.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM CTeEventoAvulso")).toInt(), 1);
}

} // namespace
