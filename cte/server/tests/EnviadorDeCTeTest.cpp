// The application server's own CT-e sender against the fake tax authority, on SQLite or a fresh
// PostgreSQL database, its cycles run synchronously: bills handed over become "100" under the
// proof of authorisation, a rejection keeps SEFAZ's text, "105" is queried again, the pre-send
// checks, failures that leave the bills queued with a growing pause, claims that expire, the
// cancellations ("101", refused, invoiced after the mark), two senders over one database, the
// queue method and the running sender.
#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "cte/server/ConfiguracaoDoCTe.h"
#include "cte/server/EnviadorDeCTe.h"
#include "cte/server/InutilizacaoNoServidor.h"
#include "cte/server/RetornoDoCTe.h"
#include "cte/server/ServidorCTe.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/xml/Signature.h"
#include "platform/xml/XmlDocument.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/SefazDeTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPki.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

using namespace cv;
using cte::server::EnviadorDeCTe;
using cte::server::OpcoesDoEnviador;
using cte::server::ResumoDoCiclo;

namespace {

// The tests take their day from this constant instead of the real calendar, so issue times, pauses
// and claim ages can be worked out exactly. Bills are issued at 9:00 and the server's clock starts
// at 10:00.
const QDate kDiaDoEnviador(2026, 12, 17);

// Values are bound as text unless a type is given, so callers must name DateTime or Float for such
// columns.
data::Param pe(const char *n, const QVariant &v, data::FieldType t = data::FieldType::String)
{
    return data::Param{QLatin1String(n), v, t};
}

// The sender's log lines, for the operator's status line.
std::mutex g_logMutex;
// Shared between the test and the threads the senders run on, so reads and writes go through
// g_logMutex.
QStringList g_log;
QtMessageHandler g_anterior = nullptr;
// Keeps the sender's lines for the tests and passes the rest to the handler that was there before.
// The category pointer may be null, so it is tested before the comparison.
void guardaLog(QtMsgType tipo, const QMessageLogContext &ctx, const QString &texto)
{
    if (ctx.category && QLatin1String(ctx.category) == QLatin1String("cv.cte.enviador")) {
        std::lock_guard lock(g_logMutex);
        g_log << texto;
        // Leaving here keeps the captured lines out of the previous handler's output.
        return;
    }
    if (g_anterior)
        g_anterior(tipo, ctx, texto);
}

// Fixture with a real server over a test database, a fake SEFAZ and a temporary home holding the
// server list and the test authority's certificate. A test usually inserts bills, hands them over
// as JOAO, runs one cycle of a sender and reads the result from the bill's columns, the history,
// the log and the requests the fake received. What a later cycle needs is found again in the
// database and the home, so a new sender can go on where another stopped. Time moves only when a
// test sets the clock.
class EnviadorNoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        // Without this rule the category's info lines could be filtered out before they reach the
        // handler, and the checks on the operator's status line would find nothing.
        QLoggingCategory::setFilterRules(QStringLiteral("cv.cte.enviador.info=true"));
        {
            // The list is global and outlives a test, so it is emptied before the handler goes in.
            // Otherwise a line from an earlier test could satisfy a check here.
            std::lock_guard lock(g_logMutex);
            g_log.clear();
        }
        g_anterior = qInstallMessageHandler(guardaLog);
        const auto &pki = test::testPki();
        QDir casa(home.path());
        casa.mkpath(QStringLiteral("Certificados"));
        QFile::copy(pki.caPem, casa.filePath(QStringLiteral("Certificados/ac-confiaveis.pem")));
        // The list covers SP because the branch row below is placed in that state. It points to
        // the fake, and a later test rewrites this file to move the traffic to another fake.
        sefaz.writeCteServerList(casa.filePath(QStringLiteral("cteServidoresHom.ini")), {QStringLiteral("SP")});
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // The sender is built on this clock, so a pause or the age of a claim stays put until a
        // test moves it.
        f->setClock(QDateTime(kDiaDoEnviador, QTime(10, 0)));
        db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        const QString &d = pki.validCnpj;
        // The plain 14 digits are cut into the punctuated form kept in the tables: 11222333000181
        // would become 11.222.333/0001-81.
        const QString cnpj = d.left(2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.right(2);
        // These are the details of the issuer that go into the CT-e and its checks. A test that
        // expects one particular refusal relies on nothing else being incomplete.
        db->exec(QString::fromUtf8("UPDATE FILIAL SET Cnpj=:C, Uf='SP', Cidade='CAMPINAS', RNTRC='00000012345678', "
                                   "Inscricao='111.222.333.444', TipoDeEndereco='RUA', Endereco='DAS CARGAS', Numero='100', "
                                   "Bairro='CENTRO', Cep='13010-000', Fone='(19)3333-4444', Ambiente='Homologação', "
                                   "VersaoManualCTe='vm200', TipoDeImpressao='Retrato', OptanteSimplesNacional='NAO', "
                                   "RegimeDeApuracao='LUCRO REAL', TipoDeCobertura='Emitente do CT-e', "
                                   "NomeDaSeguradora='SEGURADORA TESTE', NumeroDaApolice='778899' WHERE Filial='01'"),
                 {pe("C", cnpj)});
        db->exec(QStringLiteral("UPDATE EMPRESA SET RazaoSocial='TRANSPORTES TESTE LTDA', NomeFantasia='TESTE' "
                                "WHERE Empresa=(SELECT Empresa FROM FILIAL WHERE Filial='01')"));
        // The service may already be there from the initial data, so it is removed first to keep
        // the insert from colliding with it.
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTOSERVICO WHERE Servico='01'"));
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTOSERVICO (Servico, Descricao) VALUES ('01', 'NORMAL')"));
        // The two cities used by the clients and as places of collection and delivery get their
        // IBGE codes here. The codes 000002 and 000003 are the links between those rows.
        for (const auto &[codigo, ibge] : {std::pair{"000002", "35.095.02"}, {"000003", "35.485.00"}})
            db->exec(QStringLiteral("UPDATE CIDADE SET CodigoIBGE=:I WHERE CodigoDaCidade=:C"),
                     {pe("I", QLatin1String(ibge)), pe("C", QLatin1String(codigo))});
        db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Fantasia, Inscricao, TipoDeEndereco, Endereco, Numero, Bairro, "
                                "Cidade, Uf, Cep, CodigoDaCidade) VALUES ('44.555.666/0001-72', 'INDUSTRIA REMETENTE SA', 'REMETENTE', "
                                "'244555666777', 'AV', 'DA FABRICA', '2000', 'CENTRO', 'CAMPINAS', 'SP', '13010-000', '000002'), "
                                "('55.666.777/0001-53', 'COMERCIO DESTINATARIO LTDA', 'DESTINO', '633444555666', 'RUA', 'DO PORTO', "
                                "'50', 'PONTA DA PRAIA', 'SANTOS', 'SP', '11030-000', '000003')"));
        guardaCertificado(pki.validP12);
    }
    // Also runs after a skipped SetUp. In that case the saved handler may be null, which Qt takes
    // as a request for its default handler. The connection is dropped before the server that gave
    // it.
    void TearDown() override
    {
        qInstallMessageHandler(g_anterior);
        db = {};
        f.reset();
    }
    // Stores the file and its password in one transaction, so a sender cannot find one without the
    // other. A second call replaces the certificate, which is how the expired one gets in; both
    // files open with the same password.
    void guardaCertificado(const QString &p12)
    {
        QFile arquivo(p12);
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        db::Transaction tx(*db);
        cte::server::gravaCertificadoDoCTe(*db, QStringLiteral("01"), QStringLiteral("certificado.pfx"), arquivo.readAll());
        cte::server::gravaSenhasDoCTe(*db, QStringLiteral("01"), test::testPki().password, QString());
        tx.commit();
    }
    // Control numbers are text of twelve digits, padded with zeros on the left: 7 becomes
    // 000000000007.
    QString controleDe(int n) { return QString::number(n).rightJustified(12, u'0'); }
    // Inserts a bill that is complete for sending, at status 000 and without a key. The weight is
    // a parameter because zero is the value the checks before sending refuse.
    void conhecimento(const QString &controle, double peso = 120.5)
    {
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, "
                                "DataDeCadastro, DataDeEmissao, SituacaoDoCalculoDoFrete, SituacaoDaImpressaoDoCtrc, CodigoDoErroCte, "
                                "Modal, ClasseCfop, Cfop, Natureza, Especie, FretePeso, FreteTotal, ValorDaNota, Peso, Volumes, LocalDeColeta, "
                                "LocalDeEntrega) VALUES ('01', :C, '01', '01', '02', 'UNI', :C, '44.555.666/0001-72', "
                                "'55.666.777/0001-53', '44.555.666/0001-72', 'CIF', :D, :D, 'FRETE CALCULADO', 'AGUARDANDO IMPRESSAO', "
                                "'000', :M, '5', '353', 'PECAS', 'CAIXA', 100, 150.25, 5000, :P, 10, '000002', '000003')"),
                 {pe("C", controle), pe("D", QDateTime(kDiaDoEnviador, QTime(9, 0)), data::FieldType::DateTime),
                  pe("M", QString::fromUtf8("Rodoviário")), pe("P", peso, data::FieldType::Float)});
        // The note's number is the last six digits of the control number, so bills of one test do
        // not share a note. Its weight stays at 120.5 even when the bill's is zero, so the check
        // is about the bill's own weight.
        db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, "
                                "Volumes, Peso, ValorDaNota, Conteudo) VALUES ('01', :C, '44.555.666/0001-72', :N, '1', '01', 10, 120.5, "
                                "5000, 'PECAS')"),
                 {pe("C", controle), pe("N", controle.right(6))});
    }
    // The workstation's hand-over, as PreparaCteParaEnvioRemoto does it for JOAO.
    void entrega(const QStringList &controles)
    {
        data::DataPacket p;
        data::FieldDef fl, ct;
        fl.name = QStringLiteral("FilialLancamento");
        ct.name = QStringLiteral("Controle");
        p.fields = {fl, ct};
        for (const QString &c : controles)
            p.rows << data::Row{QStringLiteral("01"), c};
        // The sender is given the database and not this connection, so the hand-over has to be
        // committed before a cycle can be expected to see it.
        db::Transaction tx(*db);
        const auto e = cte::server::preparaCteParaEnvioRemoto(
            *db, p, cte::server::Autor{QStringLiteral("JOAO"), QStringLiteral("01"), f->server().clock().now()});
        tx.commit();
        // An ASSERT in a helper leaves the helper alone: the test goes on, already marked as
        // failed.
        ASSERT_EQ(e.entregues, controles.size());
    }
    // Creates consecutive bills and hands them over in one packet: two bills from 50 are the
    // control numbers ending in 050 and 051. Callers that run several cases in one test pass
    // different starts to keep the numbers apart.
    QStringList entregaNovos(int quantos, int primeiro = 1)
    {
        QStringList out;
        for (int i = 0; i < quantos; ++i) {
            out << controleDe(primeiro + i);
            conhecimento(out.last());
        }
        entrega(out);
        return out;
    }
    // No wait before a query keeps the cycles quick, and three queries per cycle is the limit that
    // the tests on pending batches count with. The owner's name is what a claim is recorded under.
    OpcoesDoEnviador opcoes(const char *dono = "SERVIDOR-A")
    {
        OpcoesDoEnviador o;
        o.dono = QLatin1String(dono);
        o.pausaAntesDaConsultaMs = 0;
        o.consultasPorCiclo = 3;
        return o;
    }
    // Each call makes a new sender. Tests that need the same one across several cycles keep the
    // pointer.
    std::unique_ptr<EnviadorDeCTe> enviador(const char *dono = "SERVIDOR-A")
    {
        return std::make_unique<EnviadorDeCTe>(f->database().database(), f->server().clock(), opcoes(dono));
    }
    // A column name cannot be a bound parameter, so it is put into the text; the callers pass
    // literals. NULL, a missing row and blanks all read as an empty string, so an isEmpty check
    // does not tell them apart.
    QString coluna(const char *nome, const QString &controle)
    {
        return db->scalar(QStringLiteral("SELECT %1 FROM CONHECIMENTO WHERE FilialLancamento='01' AND Controle=:C").arg(QLatin1String(nome)),
                          {pe("C", controle)})
            .toString()
            .trimmed();
    }
    QStringList historico(const QString &controle)
    {
        QStringList out;
        for (const auto &l : db->query(QStringLiteral("SELECT Historico FROM ConhecimentoHistoricoNova WHERE FilialLancamento='01' "
                                                      "AND Controle=:C"),
                                       {pe("C", controle)})
                                 .rows)
            out << l.value(0).toString().trimmed();
        return out;
    }
    // The fake records the requests of its services together, so they are sorted out by path. The
    // order in which they arrived is kept.
    QList<test::FakeSefaz::Request> pedidos(test::FakeSefaz &s, test::FakeSefaz::Service servico)
    {
        QList<test::FakeSefaz::Request> out;
        for (const auto &r : s.requests())
            if (r.path == test::FakeSefaz::pathOf(servico))
                out << r;
        return out;
    }
    // The keys of the CT-e a batch request carried.
    static QStringList chavesDoLote(const test::FakeSefaz::Request &r)
    {
        const xml::Document lote = xml::Document::parse(r.document);
        QStringList out;
        // Matching on local-name() finds the elements without declaring the CT-e namespace. The Id
        // is "CTe" followed by the key, and the first three characters are cut off to leave the
        // key.
        for (const xml::Node &n : lote.select(QStringLiteral("//*[local-name()='infCte']")))
            out << n.attribute(QStringLiteral("Id")).mid(3);
        return out;
    }
    QString logJunto()
    {
        std::lock_guard lock(g_logMutex);
        return g_log.join(u'\n');
    }
    // The handed-over bills authorised through a sender.
    void autoriza(const QStringList &controles)
    {
        // The answer must come at the first query, because a single cycle is run here. The setting
        // stays in force for the rest of the test.
        sefaz.setPendingQueries(0);
        enviador("PREPARO")->cicloAgora();
        for (const QString &c : controles)
            ASSERT_EQ(coluna("CodigoDoErroCte", c), QStringLiteral("100")) << coluna("DescricaoDoErroCte", c).toStdString();
    }
    // MarcarParaCancelamento as JOAO, after the cancellation screen's pre-check.
    void marcaParaCancelar(const QString &controle, bool retiraDoManifesto = false)
    {
        const cte::server::Operador joao{QStringLiteral("JOAO"), QStringLiteral("01"), QStringLiteral("77"),
                                         f->server().clock().now()};
        db::Transaction tx(*db);
        // The pre-check and the mark share a transaction, so the mark is made on the state that
        // was checked. If the mark is refused, the ASSERT leaves before the commit and nothing is
        // stored.
        cte::server::verificaCancelamento(*db, QStringLiteral("01"), controle, retiraDoManifesto, false, true, QString(), joao);
        QString motivo;
        ASSERT_TRUE(cte::server::marcaParaCancelamento(*db, QStringLiteral("01"), controle,
                                                       QStringLiteral("Frete lancado em duplicidade pelo operador"), true, joao, &motivo))
            << motivo.toStdString();
        tx.commit();
    }

    // Members are destroyed in reverse order, so the connection and the server go first, and the
    // temporary home, with the certificates and server list in it, goes last.
    test::TemporaryHome home;
    test::FakeSefaz sefaz;
    test::BancoDoTeste banco{"cvenviador_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

} // namespace

TEST_F(EnviadorNoServidor, billsHandedOverBecomeAuthorisedWithoutAnyWorkstation)
{
    sefaz.setPendingQueries(0);
    const QStringList tres = entregaNovos(3);
    const ResumoDoCiclo r = enviador()->cicloAgora();

    // The first batch number is read several times below, so the test must stop if there is none.
    ASSERT_EQ(r.lotes.size(), 1);
    EXPECT_EQ(r.enviados, 3);
    EXPECT_EQ(r.autorizados, 3);
    const auto envio = pedidos(sefaz, test::FakeSefaz::Service::CteRecepcao);
    ASSERT_EQ(envio.size(), 1);
    // the handing user signs the batch's remarks, the batch number is the branch counter's
    EXPECT_TRUE(envio.first().document.contains(QLatin1String("Usuario emissor - JOAO")));
    EXPECT_TRUE(envio.first().document.contains(QStringLiteral("<idLote>%1</idLote>").arg(r.lotes.first())));
    QSet<QString> numeros;
    for (const QString &c : tres) {
        EXPECT_EQ(coluna("CodigoDoErroCte", c), QStringLiteral("100"));
        EXPECT_FALSE(coluna("NumeroDoProtocolo", c).isEmpty());
        EXPECT_TRUE(coluna("XML_CTe", c).contains(QLatin1String("protCTe")));
        EXPECT_EQ(coluna("NumeroDoLote", c), r.lotes.first());
        EXPECT_FALSE(coluna("NumeroDoRecibo", c).isEmpty());
        // An empty owner means the claim was released once the batch was answered. A claim left
        // behind would hold the bill back from other senders until it expired.
        EXPECT_TRUE(coluna("EnvioReservadoPor", c).isEmpty());
        EXPECT_TRUE(historico(c).join(u'|').contains(QLatin1String("CT-e Autorizado - Protocolo")));
        numeros.insert(coluna("Conhecimento", c));
    }
    EXPECT_EQ(numeros.size(), 3);
    // the operator's status line: the batch, its receipt and the counts
    const QString log = logJunto();
    EXPECT_TRUE(log.contains(QStringLiteral("lote %1 recibo").arg(r.lotes.first()))) << log.toStdString();
    EXPECT_TRUE(log.contains(QLatin1String("3 autorizado(s), 0 rejeitado(s)"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QString::fromUtf8("averbação não feita pelo servidor"))) << log.toStdString();

    // nothing left: a second cycle sends nothing
    EXPECT_TRUE(enviador()->cicloAgora().lotes.isEmpty());
    // The fake's requests were not cleared, so the count staying at one shows that the second
    // cycle did not send the batch again.
    EXPECT_EQ(pedidos(sefaz, test::FakeSefaz::Service::CteRecepcao).size(), 1);
}

TEST_F(EnviadorNoServidor, aRejectedBillKeepsSefazTextAndTheOthersAreAuthorised)
{
    sefaz.setPendingQueries(0);
    // The position counts from zero: 1 is the second CT-e of the batch, and 539 the code it is
    // answered with.
    sefaz.setCteRejection(1, 539);
    const QStringList tres = entregaNovos(3);
    const ResumoDoCiclo r = enviador()->cicloAgora();
    EXPECT_EQ(r.autorizados, 2);
    EXPECT_EQ(r.rejeitados, 1);
    // the batch's second CT-e in document order
    const QStringList chaves = chavesDoLote(pedidos(sefaz, test::FakeSefaz::Service::CteRecepcao).first());
    ASSERT_EQ(chaves.size(), 3);
    for (const QString &c : tres) {
        // The rejected bill is found by its key and not by its control number, since the order
        // inside the batch need not be the order of hand-over. It also shows that a rejected bill
        // keeps its key.
        if (coluna("DACTE", c) == chaves.at(1)) {
            EXPECT_EQ(coluna("CodigoDoErroCte", c), QStringLiteral("539"));
            EXPECT_EQ(coluna("DescricaoDoErroCte", c), QString::fromUtf8("Rejeição: CT-e rejeitado (539)"));
            // No XML is stored for a rejected bill, so the column cannot be mistaken for an
            // authorised document.
            EXPECT_TRUE(coluna("XML_CTe", c).isEmpty());
            EXPECT_TRUE(coluna("NumeroDoProtocolo", c).isEmpty());
        } else {
            EXPECT_EQ(coluna("CodigoDoErroCte", c), QStringLiteral("100"));
        }
    }
}

// A first "105" is queried again in the same cycle; an answer still owed after the cycle's
// queries is taken up by the next cycle from the stored receipt.
TEST_F(EnviadorNoServidor, aBatchInProcessIsQueriedAgain)
{
    struct Caso {
        int pendentes, consultasPorCiclo, ciclosAte100;
    };
    // With one pending answer and three queries a cycle, the first query gets "105" and the second
    // "100", all in one cycle. With two pending and one query a cycle, cycles one and two end at
    // "105" and the third gets "100".
    for (const Caso caso : {Caso{1, 3, 1}, Caso{2, 1, 3}}) {
        SCOPED_TRACE(caso.pendentes);
        sefaz.clearRequests();
        sefaz.setPendingQueries(caso.pendentes);
        db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        const QStringList um = entregaNovos(1, 100 * caso.pendentes);
        OpcoesDoEnviador o = opcoes();
        o.consultasPorCiclo = caso.consultasPorCiclo;
        // One sender serves the whole loop, with the number of queries of this case in place of
        // the fixture's three.
        EnviadorDeCTe e(f->database().database(), f->server().clock(), o);
        int ciclos = 0;
        // The limit of four is one more than the longest case needs, so a bill that is never
        // authorised ends as a failed check and not as an endless loop.
        while (coluna("CodigoDoErroCte", um.first()) != QLatin1String("100") && ciclos < 4) {
            e.cicloAgora();
            ++ciclos;
            if (ciclos < caso.ciclosAte100)
                EXPECT_EQ(coluna("CodigoDoErroCte", um.first()), QStringLiteral("105"));
        }
        EXPECT_EQ(ciclos, caso.ciclosAte100);
        EXPECT_EQ(coluna("CodigoDoErroCte", um.first()), QStringLiteral("100"));
        // However many cycles it took, the batch went out once: later cycles ask by receipt and do
        // not send again.
        EXPECT_EQ(pedidos(sefaz, test::FakeSefaz::Service::CteRecepcao).size(), 1);
        // One query per pending answer and one more for the final result: two in the first case,
        // three in the second.
        EXPECT_EQ(pedidos(sefaz, test::FakeSefaz::Service::CteRetRecepcao).size(), caso.pendentes + 1);
    }
}

// What a workstation reports as authorised only asks the server to ask SEFAZ: the bill waits,
// the sender asks with the branch's certificate (again after SEFAZ was out of reach), and
// SEFAZ's own protocol is stored; a batch SEFAZ never received stores nothing final.
TEST_F(EnviadorNoServidor, anAuthorisationAWorkstationReportsIsStoredOnlyAsSefazConfirmsIt)
{
    // Four pending answers are more than the three queries of a cycle, so the first cycle is bound
    // to end with the bill still in process.
    sefaz.setPendingQueries(4);
    const QString c = entregaNovos(1).first();
    enviador()->cicloAgora();   // three queries, all "in process"
    ASSERT_EQ(coluna("CodigoDoErroCte", c), QStringLiteral("105"));
    const QString chave = coluna("DACTE", c);
    const QString ns = QStringLiteral("http://www.portalfiscal.inf.br/cte");
    // Wraps a CT-e in a made-up authorisation whose protocol is a row of nines, easy to look for
    // later. The three values go into one arg call, which replaces them in a single pass, so a
    // percent sign inside the CT-e's text is left as it is.
    const auto comProtocoloDigitado = [&](const QString &cte, const QString &k) {
        return QStringLiteral("<cteProc xmlns=\"%1\" versao=\"2.00\">%2<protCTe versao=\"2.00\"><infProt><tpAmb>2</tpAmb>"
                              "<verAplic>X</verAplic><chCTe>%3</chCTe><dhRecbto>2026-12-17T10:00:00</dhRecbto>"
                              "<nProt>999999999999999</nProt><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo>"
                              "</infProt></protCTe></cteProc>")
            .arg(ns, cte, k);
    };
    // the CT-e as it went to SEFAZ, signed by the branch
    const QString assinado = xml::Document::parse(pedidos(sefaz, test::FakeSefaz::Service::CteRecepcao).first().document)
                                 .select(QStringLiteral("//*[local-name()='CTe']"))
                                 .first()
                                 .markup();
    // another bill with a receipt SEFAZ never gave
    const QString outro = controleDe(50), outraChave = QStringLiteral("35261211222333000181570010000000501000000501");
    conhecimento(outro);
    // This bill skips the hand-over and is put straight into the state of a batch already
    // received, so the sender will go and ask SEFAZ about its receipt.
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET CodigoDoErroCte='103', DACTE=:K, NumeroDoLote='000000099', "
                            "NumeroDoRecibo='351000000099999' WHERE Controle=:C"),
             {pe("K", outraChave), pe("C", outro)});
    xml::Document doOutro = xml::Document::parse(
        QStringLiteral("<CTe xmlns=\"%1\"><infCte Id=\"CTe%2\" versao=\"2.00\"><ide><dhEmi>2026-12-17T09:00:00</dhEmi></ide>"
                       "<emit><CNPJ>%3</CNPJ></emit></infCte></CTe>")
            .arg(ns, outraChave, test::testPki().validCnpj));
    // Signed with the branch's own certificate and with the branch's CNPJ as issuer, so the
    // document cannot be turned away for its signature. What sets it apart is that SEFAZ knows
    // nothing of it.
    xml::signEnveloped(doOutro, QStringLiteral("CTe") + outraChave,
                       xml::Certificate::openPkcs12(test::testPki().validP12, test::testPki().password));

    data::DataPacket p;
    // The values of the rows below are given by position and must keep this order.
    for (const char *nome : {"FilialLancamento", "Controle", "CodigoDoErroCte", "DescricaoDoErro", "NumeroDoProtocolo", "XML_CTe"}) {
        data::FieldDef d;
        d.name = QLatin1String(nome);
        p.fields << d;
    }
    p.rows << data::Row{QStringLiteral("01"), c, QStringLiteral("100"), QStringLiteral("Autorizado o uso do CT-e"),
                        QStringLiteral("999999999999999"), comProtocoloDigitado(assinado, chave)}
           << data::Row{QStringLiteral("01"), outro, QStringLiteral("100"), QStringLiteral("Autorizado o uso do CT-e"),
                        QStringLiteral("999999999999999"), comProtocoloDigitado(doOutro.root().markup(), outraChave)};
    {
        db::Transaction tx(*db);
        // Both rows count as taken in, but as the checks below show, being taken in means waiting
        // for SEFAZ, not being authorised.
        EXPECT_EQ(cte::server::atualizaRetornoXML(*db, p, cte::server::Autor{QStringLiteral("JOAO"), QStringLiteral("01"),
                                                                             f->server().clock().now()}),
                  2);
        tx.commit();
    }
    const QString aguardando = QString::fromUtf8("aguardando confirmação da SEFAZ");
    for (const QString &k : {c, outro}) {
        EXPECT_EQ(coluna("CodigoDoErroCte", k), QStringLiteral("105"));
        EXPECT_EQ(coluna("DescricaoDoErroCte", k), aguardando);
        // The reported protocol must not show up even for a while, since this column is where
        // readers expect SEFAZ's own number.
        EXPECT_TRUE(coluna("NumeroDoProtocolo", k).isEmpty());
    }

    // SEFAZ out of reach: nothing final, and the rows keep saying what they wait for
    sefaz.setRefuseConnections(true);
    enviador()->cicloAgora();
    for (const QString &k : {c, outro}) {
        EXPECT_EQ(coluna("CodigoDoErroCte", k), QStringLiteral("105"));
        EXPECT_EQ(coluna("DescricaoDoErroCte", k), aguardando);
    }

    // after the sender's pause it asks again and stores what SEFAZ answered; the server holds no
    // file of the batch (as for one a workstation sent): the CT-e kept while waiting serves
    ASSERT_TRUE(QDir(QDir(home.path()).filePath(QStringLiteral("ServidorCTe/XmlTomadorServico"))).removeRecursively());
    sefaz.setRefuseConnections(false);
    // The failed query put the bills on a pause, so the clock is moved two hours on. Without that
    // the next cycle would pass them by.
    f->setClock(QDateTime(kDiaDoEnviador, QTime(12, 0)));
    enviador()->cicloAgora();
    EXPECT_EQ(coluna("CodigoDoErroCte", c), QStringLiteral("100")) << coluna("DescricaoDoErroCte", c).toStdString();
    const QString protocolo = coluna("NumeroDoProtocolo", c);
    EXPECT_FALSE(protocolo.isEmpty());
    // The bill really was authorised, but under another number. A stored row of nines would mean
    // that the workstation's word had been taken.
    EXPECT_NE(protocolo, QStringLiteral("999999999999999"));
    // The column and the XML must carry the same protocol, so the stored document was rebuilt with
    // SEFAZ's answer and is not the one the workstation sent.
    EXPECT_TRUE(coluna("XML_CTe", c).contains(QStringLiteral("<nProt>%1</nProt>").arg(protocolo)));
    EXPECT_FALSE(coluna("XML_CTe", c).contains(QStringLiteral("999999999999999")));
    // SEFAZ does not know the receipt, so the reported "100" comes to nothing and the bill ends
    // with the status of a batch not found.
    EXPECT_EQ(coluna("CodigoDoErroCte", outro), QStringLiteral("106"));
    EXPECT_TRUE(coluna("NumeroDoProtocolo", outro).isEmpty());
}

TEST_F(EnviadorNoServidor, aBillFailingThePreSendChecksIsNotSentAndShowsTheChecksText)
{
    sefaz.setPendingQueries(0);
    conhecimento(controleDe(1));
    conhecimento(controleDe(2), 0);   // no weight
    // Both bills are accepted at the hand-over, which shows that the weight is checked by the
    // sender and not when the bill enters the queue.
    entrega({controleDe(1), controleDe(2)});
    const ResumoDoCiclo r = enviador()->cicloAgora();
    EXPECT_EQ(r.recusadosNaVerificacao, 1);
    EXPECT_EQ(coluna("CodigoDoErroCte", controleDe(2)), QLatin1String(cte::server::StatusRecusadoNaVerificacao));
    EXPECT_EQ(coluna("DescricaoDoErroCte", controleDe(2)), QStringLiteral("PESO DA MERCADORIA CO VALOR (0) ZERO"));
    EXPECT_TRUE(coluna("DACTE", controleDe(2)).isEmpty());   // never numbered
    EXPECT_EQ(coluna("CodigoDoErroCte", controleDe(1)), QStringLiteral("100"));
    const QStringList chaves = chavesDoLote(pedidos(sefaz, test::FakeSefaz::Service::CteRecepcao).first());
    // Comparing the whole list proves two things at once: the good bill was sent, and the refused
    // one did not hold it back or travel with it.
    EXPECT_EQ(chaves, QStringList{coluna("DACTE", controleDe(1))});
    // a rejection the workstation may hand over again
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT ReEnvia FROM SpedErros WHERE CodigoDoErro='996' AND Sped='CT-e'")).toString().trimmed(),
              QStringLiteral("SIM"));
}

// SEFAZ unreachable or answering a SOAP fault: nothing is reported as sent, the bills stay in
// the queue with the error and a pause that doubles, keep the key they were numbered with, and
// go on a later cycle.
TEST_F(EnviadorNoServidor, failuresLeaveTheBillsQueuedAndALaterCycleSendsThem)
{
    for (const bool falhaSoap : {false, true}) {
        SCOPED_TRACE(falhaSoap ? "SOAP fault" : "unreachable");
        db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        // The first round leaves the clock a few minutes past ten. Starting the second a day later
        // keeps time moving forward, so no pause is measured against an earlier clock.
        const QDateTime inicio(kDiaDoEnviador.addDays(falhaSoap ? 1 : 0), QTime(10, 0));
        f->setClock(inicio);
        sefaz.setPendingQueries(0);
        if (falhaSoap)
            sefaz.setFault(QStringLiteral("Servico indisponivel"));
        else
            sefaz.setRefuseConnections(true);
        const QStringList dois = entregaNovos(2, falhaSoap ? 50 : 10);
        auto e = enviador();
        ResumoDoCiclo r = e->cicloAgora();
        // A batch counts in the summary once SEFAZ has received it, so a failed sending leaves the
        // list empty and shows up as two failures, one per bill.
        EXPECT_TRUE(r.lotes.isEmpty());
        EXPECT_EQ(r.falhas, 2);
        // The key exists already, as numbering comes before the sending that failed. It is kept
        // here to be compared after the bill finally goes out.
        const QString chave = coluna("DACTE", dois.first());
        for (const QString &c : dois) {
            EXPECT_EQ(coluna("CodigoDoErroCte", c), QStringLiteral("ENV"));
            EXPECT_FALSE(coluna("DescricaoDoErroCte", c).isEmpty());
            EXPECT_EQ(coluna("EnvioTentativas", c), QStringLiteral("1"));
            EXPECT_TRUE(coluna("EnvioReservadoPor", c).isEmpty());
        }
        // within the pause nothing is tried; a second failure doubles it
        EXPECT_EQ(e->cicloAgora().falhas, 0);
        // The first pause is one minute, so 61 seconds is just past it.
        f->setClock(inicio.addSecs(61));
        EXPECT_EQ(e->cicloAgora().falhas, 2);
        EXPECT_EQ(coluna("EnvioTentativas", dois.first()), QStringLiteral("2"));
        // The second failure came at 61 seconds and doubles the pause to 120, so the next attempt
        // is due 181 seconds after the start.
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT EnvioProximaTentativa FROM CONHECIMENTO WHERE Controle=:C"), {pe("C", dois.first())})
                      .toDateTime(),
                  inicio.addSecs(61 + 120));
        // reachable again
        sefaz.setFault(QString());
        sefaz.setRefuseConnections(false);
        // That is 182 seconds, one past the time due, so the bills are free to go again.
        f->setClock(inicio.addSecs(61 + 121));
        r = e->cicloAgora();
        EXPECT_EQ(r.autorizados, 2);
        for (const QString &c : dois) {
            EXPECT_EQ(coluna("CodigoDoErroCte", c), QStringLiteral("100"));
            // The count is emptied on success, so a later problem with the bill would start from
            // the shortest pause again.
            EXPECT_TRUE(coluna("EnvioTentativas", c).isEmpty());
        }
        // The later sending uses the same key, so no second number is spent on a bill and SEFAZ
        // cannot see it as two documents.
        EXPECT_EQ(coluna("DACTE", dois.first()), chave);
    }
}

TEST_F(EnviadorNoServidor, anExpiredCertificateStopsTheBranchsSendingWithALoggedMessage)
{
    guardaCertificado(test::testPki().expiredP12);
    const QStringList dois = entregaNovos(2);
    const ResumoDoCiclo r = enviador()->cicloAgora();
    EXPECT_EQ(r.falhas, 2);
    // The certificate is looked at before any contact, so the fake must have received nothing at
    // all.
    EXPECT_TRUE(sefaz.requests().isEmpty());
    for (const QString &c : dois) {
        EXPECT_EQ(coluna("CodigoDoErroCte", c), QStringLiteral("ENV"));
        EXPECT_TRUE(coluna("DescricaoDoErroCte", c).contains(QLatin1String("Certificado Digital Venceu"))) << coluna("DescricaoDoErroCte", c).toStdString();
        // Unlike the failures of connection, this one comes before numbering: no CT-e number is
        // used up while the branch cannot sign.
        EXPECT_TRUE(coluna("DACTE", c).isEmpty());
    }
    EXPECT_TRUE(logJunto().contains(QLatin1String("envio parado: Seu Certificado Digital Venceu"))) << logJunto().toStdString();
}

// A claim left by a stopped server is taken once it is older than the limit; a live one is not.
TEST_F(EnviadorNoServidor, aStaleClaimExpiresAndALiveOneIsRespected)
{
    sefaz.setPendingQueries(0);
    const QStringList dois = entregaNovos(2);
    const QDateTime agora = f->server().clock().now();
    // One claim is 16 minutes old and the other, below, one minute. The limit lies between the
    // two, so just the first may be taken over.
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET EnvioReservadoPor='OUTRO', EnvioReservadoEm=:E WHERE Controle=:C"),
             {pe("E", agora.addSecs(-16 * 60), data::FieldType::DateTime), pe("C", dois.at(0))});
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET EnvioReservadoPor='OUTRO', EnvioReservadoEm=:E WHERE Controle=:C"),
             {pe("E", agora.addSecs(-60), data::FieldType::DateTime), pe("C", dois.at(1))});
    enviador()->cicloAgora();
    EXPECT_EQ(coluna("CodigoDoErroCte", dois.at(0)), QStringLiteral("100"));
    // The bill is still queued, and its owner is unchanged, so a sender leaves another's live
    // claim as it found it.
    EXPECT_EQ(coluna("CodigoDoErroCte", dois.at(1)), QStringLiteral("ENV"));
    EXPECT_EQ(coluna("EnvioReservadoPor", dois.at(1)), QStringLiteral("OUTRO"));
}

TEST_F(EnviadorNoServidor, aMarkedBillIsCancelledWithTheUsersJustificationAndLeavesItsManifestThen)
{
    const QStringList um = entregaNovos(1);
    autoriza(um);
    ASSERT_EQ(coluna("CodigoDoErroCte", um.first()), QStringLiteral("100"));
    db->exec(QStringLiteral("INSERT INTO Viagem (Filial, NumeroDaViagem) VALUES ('01', '00000007')"));
    db->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto) VALUES ('01', '00000007', 'UNI', '00000003')"));
    db->exec(QStringLiteral("INSERT INTO ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, Controle) "
                            "VALUES ('01', '00000007', 'UNI', '00000003', '01', :C)"),
             {pe("C", um.first())});
    marcaParaCancelar(um.first(), true);
    const auto noManifesto = [&] {
        return db->scalar(QStringLiteral("SELECT COUNT(*) FROM ViagemManifestoConhecimento WHERE Controle=:C"), {pe("C", um.first())}).toInt();
    };
    ASSERT_EQ(coluna("CodigoDoErroCte", um.first()), QStringLiteral("CAN"));
    // Marking with the request to leave the manifest does not remove the line yet. It has to wait
    // for SEFAZ, because the bill stays valid if the cancellation is refused.
    EXPECT_EQ(noManifesto(), 1);

    // A time with unusual minutes and seconds, so that finding it in the event can come from the
    // server's clock and not from the hour the bill was authorised.
    f->setClock(QDateTime(kDiaDoEnviador, QTime(11, 12, 13)));
    const ResumoDoCiclo r = enviador()->cicloAgora();
    EXPECT_EQ(r.cancelados, 1);
    EXPECT_EQ(coluna("CodigoDoErroCte", um.first()), QStringLiteral("101"));
    // 135 is SEFAZ's status for a registered event, and the answer is kept in its own column. The
    // bill's status is 101.
    EXPECT_TRUE(coluna("XML_CTeCancelada", um.first()).contains(QLatin1String("<cStat>135</cStat>")));
    EXPECT_FALSE(coluna("ProtocoloDeCancelamento", um.first()).isEmpty());
    EXPECT_EQ(noManifesto(), 0);
    const auto evento = pedidos(sefaz, test::FakeSefaz::Service::CteRecepcaoEvento);
    ASSERT_EQ(evento.size(), 1);
    EXPECT_TRUE(evento.first().document.contains(QLatin1String("2026-12-17T11:12:13")));   // the server's clock
    EXPECT_TRUE(evento.first().document.contains(QLatin1String("Frete lancado em duplicidade pelo operador")));
    EXPECT_TRUE(historico(um.first()).join(u'|').contains(QLatin1String("CT-e Cancelado. Protocolo")));
}

// SEFAZ's refusal, and an invoice made after the mark, put the bill back at "100" with the
// reason in its history.
TEST_F(EnviadorNoServidor, aCancellationNotMadeReturnsTheBillToAuthorised)
{
    struct Caso {
        const char *nome;
        bool faturado;
        const char *historicoEsperado;
        int eventos;
    };
    const Caso casos[] = {
        {"refused by SEFAZ", false, "Cancelamento recusado pelo SEFAZ: 217 - ", 1},
        {"invoiced after the mark", true, "Cancelamento não enviado: CT-e não pode ser Cancelado porque já foi Faturado!", 0},
    };
    // One bill for each case, both authorised by the first fake before anything is marked.
    const QStringList dois = entregaNovos(2);
    autoriza(dois);
    test::FakeSefaz outra;   // holds no CT-e of ours: refuses their events
    for (int i = 0; i < 2; ++i) {
        const Caso &caso = casos[i];
        SCOPED_TRACE(caso.nome);
        const QString controle = dois.at(i);
        marcaParaCancelar(controle);
        // The invoice is stored after the mark on purpose: the sender has to look again when it
        // cancels, as the pre-check at marking time could not have seen it.
        if (caso.faturado)
            db->exec(QStringLiteral("INSERT INTO ContaReceberConhecimento (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura) "
                                    "VALUES ('01', :C, '01', '00001234', 'A')"),
                     {pe("C", controle)});
        else
            outra.writeCteServerList(QDir(home.path()).filePath(QStringLiteral("cteServidoresHom.ini")), {QStringLiteral("SP")});
        // Both fakes are emptied so that the events counted at the end belong to this case alone;
        // the authorisations came before.
        outra.clearRequests();
        sefaz.clearRequests();
        enviador()->cicloAgora();
        EXPECT_EQ(coluna("CodigoDoErroCte", controle), QStringLiteral("100"));
        EXPECT_TRUE(coluna("XML_CTeCancelada", controle).isEmpty());
        EXPECT_TRUE(historico(controle).join(u'|').contains(QString::fromUtf8(caso.historicoEsperado))) << historico(controle).join(u'|').toStdString();
        // The server list stays pointed at the second fake after the first case, so the events of
        // both are added up. The refusal costs one event, and the invoiced bill must not cause
        // any.
        EXPECT_EQ(pedidos(outra, test::FakeSefaz::Service::CteRecepcaoEvento).size() +
                      pedidos(sefaz, test::FakeSefaz::Service::CteRecepcaoEvento).size(),
                  caso.eventos);
    }
}

// Two servers in front of one database, each with its own sender, 120 bills: each bill sent
// once, batches of at most fifty, no CT-e number and no batch number used twice.
TEST_F(EnviadorNoServidor, twoSendersOverOneDatabaseNeverSendABillTwice)
{
    sefaz.setPendingQueries(0);
    QStringList todos;
    for (int i = 1; i <= 120; ++i) {
        todos << controleDe(i);
        conhecimento(todos.last());
    }
    // The queue is filled with one update instead of packets from a workstation, leaving the 120
    // bills in the state a hand-over gives.
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET CodigoDoErroCte='ENV', UsuarioEnvioRemotoCte='JOAO', DataEnvioRemotoCte=:D"),
             {pe("D", f->server().clock().now(), data::FieldType::DateTime)});
    // The names must differ, because a claim is recorded under its owner's name and two senders
    // with one name could not be told apart.
    auto a = enviador("SERVIDOR-A"), b = enviador("SERVIDOR-B");
    ResumoDoCiclo ra, rb;
    // Each thread writes to its own summary, and these are read after both joins, so they need no
    // lock.
    std::thread ta([&] { ra = a->cicloAgora(); });
    std::thread tb([&] { rb = b->cicloAgora(); });
    ta.join();
    tb.join();

    // How the work is divided depends on timing, and one sender may even do most of it, so the
    // sums are what can be checked.
    EXPECT_EQ(ra.enviados + rb.enviados, 120);
    EXPECT_EQ(ra.autorizados + rb.autorizados, 120);
    const auto envio = pedidos(sefaz, test::FakeSefaz::Service::CteRecepcao);
    QSet<QString> chaves, lotes;
    int documentos = 0;
    for (const auto &pedido : envio) {
        const QStringList doLote = chavesDoLote(pedido);
        EXPECT_LE(doLote.size(), 50);
        documentos += int(doLote.size());
        for (const QString &k : doLote)
            chaves.insert(k);
        lotes.insert(xml::Document::parse(pedido.document).evaluateString(QStringLiteral("string(//*[local-name()='idLote'])")));
    }
    EXPECT_EQ(documentos, 120);
    // 120 documents sent together with 120 different keys leave no room for a repeat or an
    // omission. Neither number would show that alone.
    EXPECT_EQ(chaves.size(), 120);
    // As many different batch numbers as requests means that no two batches shared one, whichever
    // sender they came from.
    EXPECT_EQ(lotes.size(), envio.size());
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(DISTINCT Conhecimento) FROM CONHECIMENTO WHERE CodigoDoErroCte='100'")).toInt(), 120);
    // The record of generated numbers has exactly one entry per bill, so none was taken and then
    // thrown away when the senders competed.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM CTeNumeroGerado WHERE Filial='01'")).toInt(), 120);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO WHERE EnvioReservadoPor IS NOT NULL")).toInt(), 0);
}

TEST_F(EnviadorNoServidor, theQueueMethodCountsEachBranchsBills)
{
    const QStringList tres = entregaNovos(3);
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET CodigoDoErroCte='CAN' WHERE Controle=:C"), {pe("C", tres.at(2))});
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET EnvioReservadoPor='OUTRO', EnvioReservadoEm=:E WHERE Controle=:C"),
             {pe("E", f->server().clock().now(), data::FieldType::DateTime), pe("C", tres.at(1))});
    remote::ConnectionBroker &operacional = f->broker(remote::identity::Operacional);
    const data::DataPacket p = operacional.appServer().call(QStringLiteral("FilaDoEnvioCTe"), {QStringLiteral("01")}).value<data::DataPacket>();
    ASSERT_EQ(p.rows.size(), 1);
    const data::Row &l = p.rows.first();
    EXPECT_EQ(l.value(0).toString(), QStringLiteral("01"));
    // The three bills are one free, one claimed and one to cancel. The claimed one is counted here
    // and again under in process, so the columns read 2, 1 and 1 and are not meant to add up to
    // the number of bills.
    EXPECT_EQ(l.value(1).toInt(), 2);   // to send, one of them claimed by a server now
    EXPECT_EQ(l.value(2).toInt(), 1);   // to cancel
    EXPECT_EQ(l.value(3).toInt(), 1);   // in process
    // A branch with nothing queued has no row, rather than a row of zeros. The bills name 02 as
    // their destination, so this also shows that the count goes by the branch that issued them.
    EXPECT_TRUE(operacional.appServer().call(QStringLiteral("FilaDoEnvioCTe"), {QStringLiteral("02")}).value<data::DataPacket>().rows.isEmpty());
}

// The sender the server starts runs its cycles on its own thread until it is stopped.
TEST_F(EnviadorNoServidor, theRunningSenderWorksTheQueueUntilStopped)
{
    sefaz.setPendingQueries(0);
    const QStringList um = entregaNovos(1);
    OpcoesDoEnviador o = opcoes();
    // A short interval, so that the test does not have to wait long for the thread's next cycle.
    o.intervaloMs = 50;
    auto e = std::make_shared<EnviadorDeCTe>(f->database().database(), f->server().clock(), o);
    e->start();
    QElapsedTimer relogio;
    relogio.start();
    // The result comes from another thread, so it is polled every 20 ms. The limit of one minute
    // of real time makes a sender that does nothing end in a failed check.
    while (coluna("CodigoDoErroCte", um.first()) != QLatin1String("100") && relogio.elapsed() < 60000)
        QThread::msleep(20);
    // The closing line is looked for right after this call, so stop must not return before it has
    // been logged.
    e->stop();
    EXPECT_EQ(coluna("CodigoDoErroCte", um.first()), QStringLiteral("100"));
    EXPECT_TRUE(logJunto().contains(QLatin1String("envio pelo servidor parado"))) << logJunto().toStdString();
}

// A bill stored without a CT-e status (as the invoice entry stores a new one) awaits sending; a
// status given is kept.
TEST_F(EnviadorNoServidor, aBillStoredWithoutACteStatusAwaitsSending)
{
    struct Caso {
        const char *controle;
        QVariant status;
        const char *esperado;
    };
    for (const Caso &caso : {Caso{"000000000701", QVariant(), "000"}, Caso{"000000000702", QStringLiteral("539"), "539"}}) {
        // The status is named in the insert, and for the first case it is passed as NULL. A column
        // default acts when the column is left out, so the expected "000" has to come from a rule
        // that replaces the NULL. That rule must let the given 539 through.
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CodigoDoErroCte) VALUES ('01', :C, '01', '01', '02', 'UNI', :C, :S)"),
                 {pe("C", QLatin1String(caso.controle)), pe("S", caso.status)});
        EXPECT_EQ(coluna("CodigoDoErroCte", QLatin1String(caso.controle)), QLatin1String(caso.esperado)) << caso.controle;
    }
}
