// The correction letters on each engine (SQLite here, PostgreSQL with the test command's
// cluster): the server's numbers of letters and items whatever the workstations send, the
// tables closed to other writers and to the SEFAZ columns, a registered letter kept as it is,
// and the record of SEFAZ's answer only with the signed event as proof.
#include "appserver/db/Providers.h"
#include "appserver/db/tests/DbFixture.h"
#include "cte/ConsultasDaCartaDeCorrecao.h"
#include "cte/server/CCeNoServidor.h"
#include "cte/tests/SefazNoServidor.h"
#include "platform/data/ClientDataSet.h"
#include "platform/xml/Certificate.h"
#include "platform/xml/Signature.h"
#include "platform/xml/XmlDocument.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPki.h"

#include <QDir>
#include <QRegularExpression>

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace cv;
using cv::db::test::DbTest;
using cv::db::test::P;
using data::ClientDataSet;

namespace {

// The 44-digit access key of the one bill SetUp stores. It carries the branch's CNPJ
// 11222333000181 from the seventh digit on and the number 000000401, which agrees with
// Conhecimento '00000401'; the recording tests depend on that match.
const char *const kChaveDaCarta = "35261211222333000181570010000004011000004013";

// The rights check handed to the session: it says yes only when the screens asked about include
// the letter's own, so a write guarded by some other screen would be refused to this user.
bool podeUsarATelaDaCarta(db::Connection &, const QStringList &telas)
{
    return telas.contains(QLatin1String(cte::TelaCartaDeCorrecao));
}
bool semATelaDaCarta(db::Connection &, const QStringList &) { return false; }

// The registered letter's file as the CT-e component writes it: the event signed by the
// branch's certificate and SEFAZ's answer. `mexe` alters the text after signing.
QString arquivoDaCarta(const QString &chave, const QString &sequencia, const QString &cStat, const QString &chaveDaResposta = {},
                       const QString &sequenciaDaResposta = {})
{
    // The event's Id is the event code, the key and the two-digit sequence: for sequence "01" that
    // is 8 + 44 + 2 = 54 characters. The same Id names the element to sign below, so the two must
    // be built from one value.
    const QString id = QStringLiteral("ID110110") + chave + sequencia;
    // The request and the answer each carry a key and a sequence. When the last two arguments are
    // empty the answer repeats the request's values; giving one of them makes an answer that
    // disagrees with its own event.
    const QString texto =
        QStringLiteral("<procEventoCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"><eventoCTe versao=\"2.00\">"
                       "<infEvento Id=\"%1\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ><chCTe>%2</chCTe>"
                       "<dhEvento>2026-12-05T10:20:30</dhEvento><tpEvento>110110</tpEvento><nSeqEvento>%3</nSeqEvento>"
                       "<detEvento versaoEvento=\"2.00\"><evCCeCTe><descEvento>Carta de Correcao</descEvento><infCorrecao>"
                       "<grupoAlterado>ide</grupoAlterado><campoAlterado>natOp</campoAlterado><valorAlterado>NOVA</valorAlterado>"
                       "</infCorrecao><xCondUso>x</xCondUso></evCCeCTe></detEvento></infEvento></eventoCTe>"
                       "<retEventoCTe versao=\"2.00\"><infEvento><tpAmb>2</tpAmb><cOrgao>35</cOrgao><cStat>%4</cStat>"
                       "<xMotivo>Evento registrado e vinculado a CT-e</xMotivo><chCTe>%5</chCTe><tpEvento>110110</tpEvento>"
                       "<xEvento>Carta de Correcao</xEvento><nSeqEvento>%6</nSeqEvento><nProt>135260000000777</nProt></infEvento>"
                       "</retEventoCTe></procEventoCTe>")
            .arg(id, chave, sequencia, cStat, chaveDaResposta.isEmpty() ? chave : chaveDaResposta,
                 sequenciaDaResposta.isEmpty() ? sequencia : sequenciaDaResposta);
    xml::Document d = xml::Document::parse(texto);
    // Signing comes after all the values are in place. The signature refers to the request's
    // infEvento by its Id, so replacing valorAlterado in the returned text leaves a document whose
    // signature no longer matches.
    xml::signEnveloped(d, id, xml::Certificate::openPkcs12(test::testPki().validP12, test::testPki().password));
    return d.toString();
}

// Gives each test an engine with the letter's provider and table rule registered, one branch and
// one bill. Tests write through a ClientDataSet over a ProviderSession and then read the tables
// directly through conn, so what is checked is what was stored and not what the client shows.
class CartaDeCorrecaoNoBanco : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip in the base only returns from the base's SetUp. Without this return the lines
        // below would go on to use a connection for an engine that is not there.
        if (IsSkipped())
            return;
        // The provider serves and numbers the letters, while the table rule belongs to the
        // registry as a whole and so also meets writes that come through another provider, such as
        // GenericProvider.
        registry->add(cte::server::providerDaCartaDeCorrecao());
        registry->addTableRule(cte::server::regraDaCartaDeCorrecao());
        conn->exec(QStringLiteral("INSERT INTO FILIAL (Filial, Empresa, Cnpj) VALUES ('01', '01', '11.222.333/0001-81')"));
        // Status 100 and a filled DACTE make this a bill with an issued CT-e. The key stored here
        // is the one a returned event has to name before it is recorded.
        conn->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                  "SerieDoConhecimento, Conhecimento, CodigoDoErroCte, DACTE) VALUES ('01', '000000000401', '01', "
                                  "'01', '02', 'UNI', '00000401', '100', :K)"),
                   {P("K", QLatin1String(kChaveDaCarta))});
    }

    std::unique_ptr<db::ProviderSession> sessao(db::Connection &c, bool comATela = true)
    {
        auto s = std::make_unique<db::ProviderSession>(c, registry);
        // The user, branch and clock come from the session and not from the rows. The clock of
        // 2026-12-05 15:30 is what the first test finds as DataCadastro, cut to midnight.
        s->setWriter({QStringLiteral("ANA"), QStringLiteral("1"), QStringLiteral("01"), comATela ? podeUsarATelaDaCarta : semATelaDaCarta,
                      QDateTime(QDate(2026, 12, 5), QTime(15, 30))});
        return s;
    }

    void abre(ClientDataSet &ds, db::ProviderSession &s, const char *provider = cte::ProviderCCe)
    {
        ds.setRemoteServer(&s);
        // A row refused while applying reaches this handler, is cancelled and is counted in the
        // result of applyUpdates; its text is kept for the assertions. Other refusals arrive as a
        // RemoteError thrown by applyUpdates, so tests must expect the right one of the two.
        ds.onReconcileError = [this](data::ReconcileEvent &e) {
            recusas.append(e.error.message);
            return data::ReconcileAction::Cancel;
        };
        ds.setProviderName(QLatin1String(provider));
        // The statement is joined from three pieces: the list, the condition on the correction
        // codes and the condition on the access key. The parameters set below belong to these
        // pieces, so changing a piece means changing what is bound.
        ds.setCommandText(QString::fromUtf8(cte::consulta::CartasDeCorrecao) + QString::fromUtf8(cte::consulta::CodigoDaCarta) +
                          QString::fromUtf8(cte::consulta::CartasPorDacte));
        ds.setParam(QStringLiteral("Sped1"), QStringLiteral("CT-e"));
        ds.setParam(QStringLiteral("Sped2"), QStringLiteral("Ambos"));
        ds.setParam(QStringLiteral("Dacte"), QLatin1String(kChaveDaCarta));
        ds.open();
    }

    // A new letter as a workstation makes it: its own MAX+1 number, "001" for every item.
    static void novaCarta(ClientDataSet &ds, const char *loteDaEstacao, int itens)
    {
        ds.append();
        ds.fieldByName("FilialLancamento")->setValue("01");
        ds.fieldByName("Controle")->setValue("000000000401");
        ds.fieldByName("Lote")->setValue(QLatin1String(loteDaEstacao));
        // A date far from the session's clock, so that a stored 2026-12-05 can only have come from
        // the server.
        ds.fieldByName("DataCadastro")->setValue(QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
        ds.fieldByName("CodigoDoErroCCe")->setValue("000");
        // what the letter shows of its CT-e, as the screen copies it
        ds.fieldByName("Conhecimento")->setValue("00000401");
        ds.fieldByName("DACTE")->setValue(QLatin1String(kChaveDaCarta));
        ds.post();
        // With no items the nested dataset is left untouched. The test with the generic provider
        // uses this to send a bare letter.
        if (itens == 0)
            return;
        ClientDataSet *itensDs = ds.fieldByName(QLatin1String(cte::CampoDosItensDaCCe))->nestedDataSet();
        if (!itensDs->active())
            itensDs->open();
        for (int i = 0; i < itens; ++i) {
            itensDs->append();
            itensDs->fieldByName("FilialLancamento")->setValue("01");
            itensDs->fieldByName("Controle")->setValue("000000000401");
            itensDs->fieldByName("Lote")->setValue(QLatin1String(loteDaEstacao));
            // Two items of one letter therefore leave the client with the same order, and could
            // not both be stored under it; they end as 001 and 002 only because the server
            // renumbers them.
            itensDs->fieldByName("OrdemDeAlteracao")->setValue("001");
            itensDs->fieldByName("Codigo")->setValue("0001");
            // The text tells the items apart once their orders have been replaced: "VALOR 1" is
            // the first one sent.
            itensDs->fieldByName("NovoValor")->setValue(QStringLiteral("VALOR %1").arg(i + 1));
            itensDs->post();
        }
    }

    // Reads the first column of each row, in the query's order. Trimming removes any padding of
    // fixed-width columns, so one expected list serves both engines; a null reads as an empty
    // string.
    QStringList coluna(const QString &sql)
    {
        QStringList out;
        for (const auto &r : conn->query(sql).rows)
            out << r.value(0).toString().trimmed();
        return out;
    }
    int conta(const QString &sql) { return conn->scalar(sql).toInt(); }

    // One registry is shared by each session a test opens, including those opened inside threads,
    // so they all work under the same provider and rule.
    std::shared_ptr<db::ProviderRegistry> registry = std::make_shared<db::ProviderRegistry>();
    // Messages of refused rows in the order they came. They are also printed when an applyUpdates
    // expected to succeed does not.
    QStringList recusas;
};

TEST_F(CartaDeCorrecaoNoBanco, lettersAndItemsTakeTheServersNumbersAndComeBackWithThem)
{
    auto s = sessao(*conn);
    for (int carta = 0; carta < 3; ++carta) {
        ClientDataSet ds;
        abre(ds, *s);
        // every workstation sends "001" and "001": the server numbers
        novaCarta(ds, "001", carta == 0 ? 2 : 1);
        // Zero is the number of errors tolerated, and the result is the number of errors met, so 0
        // means that the letter and its items were all stored.
        ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
        if (carta == 2) {
            // Read from the same dataset without reopening it: the number given by the server has
            // to come back into the client's row. The third letter was sent as "001" and now shows
            // "003".
            EXPECT_EQ(ds.fieldByName("Lote")->asString().trimmed(), QStringLiteral("003"));
            EXPECT_EQ(ds.fieldByName("DataCadastro")->asDateTime(), QDateTime(QDate(2026, 12, 5), QTime(0, 0)));
        }
    }
    EXPECT_EQ(coluna(QStringLiteral("SELECT Lote FROM ConhecimentoCartaDeCorrecao ORDER BY Lote")),
              QStringList({"001", "002", "003"}));
    // Item orders restart in each letter: the first letter had two items and the others one, which
    // gives 001-001, 001-002, 002-001 and 003-001.
    EXPECT_EQ(coluna(QStringLiteral("SELECT Lote || '-' || OrdemDeAlteracao FROM ConhecimentoCartaDeCorrecaoItens "
                                    "ORDER BY Lote, OrdemDeAlteracao")),
              QStringList({"001-001", "001-002", "002-001", "003-001"}));
    EXPECT_EQ(coluna(QStringLiteral("SELECT NovoValor FROM ConhecimentoCartaDeCorrecaoItens WHERE Lote='001' ORDER BY OrdemDeAlteracao")),
              QStringList({"VALOR 1", "VALOR 2"}));

    // an item added later to the first letter takes its next order
    ClientDataSet ds;
    abre(ds, *s);
    ASSERT_EQ(ds.recordCount(), 3);
    ds.first();
    ClientDataSet *itens = ds.fieldByName(QLatin1String(cte::CampoDosItensDaCCe))->nestedDataSet();
    itens->append();
    itens->fieldByName("FilialLancamento")->setValue("01");
    itens->fieldByName("Controle")->setValue("000000000401");
    itens->fieldByName("Lote")->setValue("001");
    // Sent as "001", an order the letter already uses. With 001 and 002 stored, the new item has
    // to become 003 and leave the other two as they were. The letter's own row is not edited here.
    itens->fieldByName("OrdemDeAlteracao")->setValue("001");
    itens->fieldByName("Codigo")->setValue("0009");
    itens->fieldByName("NovoValor")->setValue("OBS");
    itens->post();
    ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    EXPECT_EQ(coluna(QStringLiteral("SELECT OrdemDeAlteracao FROM ConhecimentoCartaDeCorrecaoItens WHERE Lote='001' ORDER BY 1")),
              QStringList({"001", "002", "003"}));
}

TEST_F(CartaDeCorrecaoNoBanco, workstationsAddingALetterAtOnceNeverShareANumber)
{
    {
        // The first letter is stored, and its session closed, before the threads start, so each of
        // them meets the same starting point.
        auto s = sessao(*conn);
        ClientDataSet ds;
        abre(ds, *s);
        novaCarta(ds, "001", 1);
        ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    }
    // all saw letter "001" and send "002"
    std::atomic<int> erros{0};
    // Each thread takes its own connection, session and dataset, released in the reverse order. It
    // does not use abre, whose handler appends to the shared list recusas; a QStringList may not
    // be changed from several threads, so an atomic counter takes its place.
    auto trabalho = [&] {
        auto c = db->acquire();
        auto s = sessao(*c);
        ClientDataSet ds;
        ds.setRemoteServer(s.get());
        ds.onReconcileError = [&](data::ReconcileEvent &) {
            ++erros;
            return data::ReconcileAction::Cancel;
        };
        ds.setProviderName(QLatin1String(cte::ProviderCCe));
        ds.setCommandText(QString::fromUtf8(cte::consulta::CartasDeCorrecao) + QString::fromUtf8(cte::consulta::CodigoDaCartaVazio));
        ds.open();
        novaCarta(ds, "002", 2);
        // A refused row is counted by the handler and again in this result. That does no harm
        // because the only value accepted later is zero.
        erros += ds.applyUpdates(0);
    };
    constexpr int estacoes = 8;
    std::vector<std::thread> threads;
    for (int k = 0; k < estacoes; ++k)
        threads.emplace_back(trabalho);
    for (auto &t : threads)
        t.join();
    EXPECT_EQ(erros.load(), 0);
    QStringList esperados;
    // Eight workstations and the letter stored before them make nine, so the list runs from "001"
    // to "009" without gap or repetition, although all eight sent "002".
    for (int k = 1; k <= estacoes + 1; ++k)
        esperados << QStringLiteral("%1").arg(k, 3, 10, QLatin1Char('0'));
    EXPECT_EQ(coluna(QStringLiteral("SELECT Lote FROM ConhecimentoCartaDeCorrecao ORDER BY Lote")), esperados);
    // Each of the eight letters had two items and the first letter one, so exactly eight items
    // carry the order 002.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoCartaDeCorrecaoItens WHERE OrdemDeAlteracao='002'")), estacoes);
}

TEST_F(CartaDeCorrecaoNoBanco, onlyTheProviderWritesAndNeverTheSefazColumns)
{
    // another provider, a user without the screen, a letter born registered
    {
        auto s = sessao(*conn);
        ClientDataSet ds;
        bool recusado = false;
        // The refusal may come when the dataset is opened, as an exception, or when the row is
        // applied, as an error count. Either is accepted; what matters is that the write does not
        // pass.
        try {
            abre(ds, *s, db::GenericProvider);
            novaCarta(ds, "001", 0);
            recusado = ds.applyUpdates(0) != 0;
        } catch (const data::RemoteError &) {
            recusado = true;
        }
        EXPECT_TRUE(recusado);
    }
    {
        auto s = sessao(*conn, false);
        ClientDataSet ds;
        abre(ds, *s);
        novaCarta(ds, "001", 1);
        EXPECT_THROW(ds.applyUpdates(0), data::RemoteError);
    }
    {
        auto s = sessao(*conn);
        ClientDataSet ds;
        abre(ds, *s);
        novaCarta(ds, "001", 1);
        // The letter has not been applied yet, so this edit alters the pending insert: the server
        // receives a new letter already carrying code 135, and must refuse it.
        ds.edit();
        ds.fieldByName("CodigoDoErroCCe")->setValue("135");
        ds.post();
        EXPECT_THROW(ds.applyUpdates(0), data::RemoteError);
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoCartaDeCorrecao")), 0);

    // a stored letter: its code and XML do not move; deleting a new one is allowed
    auto s = sessao(*conn);
    ClientDataSet ds;
    abre(ds, *s);
    novaCarta(ds, "001", 1);
    ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    // Closing and opening again starts from the stored rows, so the next delta holds an edit of an
    // existing letter and nothing of its insertion.
    ds.close();
    abre(ds, *s);
    ds.edit();
    ds.fieldByName("XMLCCe")->setValue("<procEventoCTe/>");
    ds.post();
    EXPECT_THROW(ds.applyUpdates(0), data::RemoteError);
    // The refused edit is still pending in the client. Without dropping it, the deletion below
    // would be sent from a row that also carries the changed XML.
    ds.cancelUpdates();
    ds.remove();
    // a letter leaves only with its items
    data::Delta semItens = ds.delta();
    // The details are cleared in a copy of the delta. The dataset keeps its own pending deletion
    // with the items, which is the one applied successfully a few lines below.
    for (data::DeltaRow &r : semItens.rows)
        r.details.clear();
    EXPECT_THROW(s->applyUpdates(QLatin1String(cte::ProviderCCe), semItens, 0), data::RemoteError);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoCartaDeCorrecao")), 1);
    EXPECT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoCartaDeCorrecao")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoCartaDeCorrecaoItens")), 0);
}

TEST_F(CartaDeCorrecaoNoBanco, aRegisteredLetterAndItsItemsStayAsRegistered)
{
    auto s = sessao(*conn);
    ClientDataSet ds;
    abre(ds, *s);
    novaCarta(ds, "001", 1);
    ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    // Lote "001" corresponds to sequence "01" in the event. The final true marks the answer as one
    // the server itself obtained, so code 135 is recorded at once and the letter becomes
    // registered.
    cte::server::registraRetornoDaCarta(*conn, QStringLiteral("01"), QStringLiteral("000000000401"), QStringLiteral("001"),
                                        arquivoDaCarta(QLatin1String(kChaveDaCarta), QStringLiteral("01"), QStringLiteral("135")), true);
    // The dataset still holds the letter as it was before the recording; reopening loads its
    // registered state.
    ds.close();
    abre(ds, *s);
    ClientDataSet *itens = ds.fieldByName(QLatin1String(cte::CampoDosItensDaCCe))->nestedDataSet();
    itens->edit();
    itens->fieldByName("NovoValor")->setValue("OUTRO");
    itens->post();
    // Here the refusal is a row error, counted as 1, and not an exception. The change of an item
    // is refused just like the deletion of the letter tried next.
    EXPECT_EQ(ds.applyUpdates(0), 1);
    ds.cancelUpdates();
    ds.remove();
    EXPECT_EQ(ds.applyUpdates(0), 1);
    EXPECT_EQ(recusas.value(0), QString::fromUtf8("Carta de Correção já registrada no SEFAZ não pode ser alterada nem excluída."));
    EXPECT_EQ(coluna(QStringLiteral("SELECT NovoValor FROM ConhecimentoCartaDeCorrecaoItens")), QStringList({"VALOR 1"}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoCartaDeCorrecao")), 1);
}

TEST_F(CartaDeCorrecaoNoBanco, theAnswerIsRecordedOnlyForThisCTesKeyAndTheLettersSequence)
{
    auto s = sessao(*conn);
    // Two letters are stored so that the cases can aim at the second: sequence "01" then belongs
    // to a real letter of the same CT-e and is still wrong for Lote "002".
    for (int i = 0; i < 2; ++i) {
        ClientDataSet ds;
        abre(ds, *s);
        novaCarta(ds, "001", 1);
        ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    }
    const QString chave = QLatin1String(kChaveDaCarta);
    const QString outraChave = QStringLiteral("35261211222333000181570010000004021000004029");
    struct Caso {
        const char *nome;
        QString xml;
    };
    QString adulterado = arquivoDaCarta(chave, QStringLiteral("02"), QStringLiteral("135"));
    adulterado.replace(QStringLiteral("<valorAlterado>NOVA</valorAlterado>"), QStringLiteral("<valorAlterado>OUTRA</valorAlterado>"));
    // Each case departs in one respect from a file that would be accepted, so the refusal can be
    // traced to that respect. An empty argument keeps the answer's key equal to the request's.
    const QList<Caso> recusados{
        {"another key", arquivoDaCarta(outraChave, QStringLiteral("02"), QStringLiteral("135"))},
        {"an answer for another key", arquivoDaCarta(chave, QStringLiteral("02"), QStringLiteral("135"), outraChave)},
        {"another sequence", arquivoDaCarta(chave, QStringLiteral("01"), QStringLiteral("135"))},
        {"an answer for another sequence", arquivoDaCarta(chave, QStringLiteral("02"), QStringLiteral("135"), {}, QStringLiteral("03"))},
        {"a rejection", arquivoDaCarta(chave, QStringLiteral("02"), QStringLiteral("594"))},
        {"a text changed after signing", adulterado},
        {"no XML", QStringLiteral("135")},
    };
    for (const Caso &c : recusados) {
        try {
            cte::server::registraRetornoDaCarta(*conn, QStringLiteral("01"), QStringLiteral("000000000401"), QStringLiteral("002"), c.xml, true);
            ADD_FAILURE() << c.nome << " was recorded";
        } catch (const data::RemoteError &e) {
            EXPECT_EQ(e.code(), QStringLiteral("refused")) << c.nome;
        }
    }
    // Checked after all the refused calls: neither letter has moved from its initial code.
    EXPECT_EQ(coluna(QStringLiteral("SELECT CodigoDoErroCCe FROM ConhecimentoCartaDeCorrecao ORDER BY Lote")),
              QStringList({"000", "000"}));

    // reported by a workstation: refused without the branch's certificate on the server, else the
    // letter waits for the server's own query and keeps nothing the workstation sent
    const QString certo = arquivoDaCarta(chave, QStringLiteral("02"), QStringLiteral("135"));
    try {
        // Without the last argument the file counts as reported by a workstation. The same file is
        // sent three times in this test: refused here, then put on hold with CON once the
        // certificate is stored, then recorded as 135.
        cte::server::registraRetornoDaCarta(*conn, QStringLiteral("01"), QStringLiteral("000000000401"), QStringLiteral("002"), certo);
        ADD_FAILURE() << "recorded without the certificate";
    } catch (const data::RemoteError &e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8("grave-o na Configuração do CT-e"))) << e.message().toStdString();
    }
    cte::teste::certificadoNoServidor(*conn);
    EXPECT_EQ(cte::server::registraRetornoDaCarta(*conn, QStringLiteral("01"), QStringLiteral("000000000401"), QStringLiteral("002"), certo)
                  .cStat,
              QStringLiteral("CON"));
    EXPECT_EQ(coluna(QStringLiteral("SELECT CodigoDoErroCCe FROM ConhecimentoCartaDeCorrecao ORDER BY Lote")), QStringList({"000", "CON"}));
    EXPECT_EQ(coluna(QStringLiteral("SELECT XMLCCe FROM ConhecimentoCartaDeCorrecao WHERE Lote='002'")), QStringList({""}));

    // what SEFAZ answered the server itself is stored
    const cte::server::RetornoDaCarta r =
        cte::server::registraRetornoDaCarta(*conn, QStringLiteral("01"), QStringLiteral("000000000401"), QStringLiteral("002"), certo, true);
    EXPECT_EQ(r.cStat, QStringLiteral("135"));
    EXPECT_EQ(r.tipoDoEvento, QStringLiteral("110110"));
    EXPECT_EQ(r.protocolo, QStringLiteral("135260000000777"));
    EXPECT_EQ(coluna(QStringLiteral("SELECT CodigoDoErroCCe FROM ConhecimentoCartaDeCorrecao ORDER BY Lote")),
              QStringList({"000", "135"}));
    // The stored XML is compared whole with the file sent. The expected text is trimmed because
    // coluna trims what it reads.
    EXPECT_EQ(coluna(QStringLiteral("SELECT XMLCCe FROM ConhecimentoCartaDeCorrecao WHERE Lote='002'")), QStringList({certo.trimmed()}));
    // No letter "009" exists for this bill, so there is nothing to record the answer on.
    EXPECT_THROW(cte::server::registraRetornoDaCarta(*conn, QStringLiteral("01"), QStringLiteral("000000000401"), QStringLiteral("009"), certo, true),
                 data::RemoteError);
}

TEST_F(CartaDeCorrecaoNoBanco, everyStatementOfTheLettersRunsOnThisEngine)
{
    using namespace cte::consulta;
    const QString lista = QString::fromUtf8(CartasDeCorrecao);
    // The list is not run alone but completed with its conditions and order, so the combinations
    // are assembled here; the named statements are added to them by the loop.
    QStringList textos{lista + QString::fromUtf8(CodigoDaCartaVazio),
                       lista + QString::fromUtf8(CodigoDaCarta) + QString::fromUtf8(CartasPorCTe) + QString::fromUtf8(OrdemDasCartas),
                       lista + QString::fromUtf8(CodigoDaCarta) + QString::fromUtf8(CartasPorDacte) + QString::fromUtf8(OrdemDasCartas)};
    for (const char *sql : cte::ConsultasDaCartaDeCorrecao)
        textos << QString::fromUtf8(sql);
    // Finds the parameter names in each text so that a statement added later is bound without
    // changing the test. A name used twice is bound once, and '01' serves for all, since only the
    // running of the statement matters and not its rows.
    static const QRegularExpression parametro(QStringLiteral(":([A-Za-z][A-Za-z0-9]*)"));
    for (const QString &sql : textos) {
        data::Params params;
        QStringList nomes;
        for (auto it = parametro.globalMatch(sql); it.hasNext();) {
            const QString nome = it.next().captured(1);
            if (!nomes.contains(nome)) {
                nomes << nome;
                params << P(nome, QStringLiteral("01"));
            }
        }
        EXPECT_NO_THROW(conn->query(sql, params)) << sql.toStdString();
    }
}

// Each correctable field names an element of the CT-e layout inside its group (directly or in
// the group's type), both short enough for the event.
TEST_F(CartaDeCorrecaoNoBanco, everyCorrectableFieldIsAnElementOfItsGroupInTheLayout)
{
    const xml::Document xsd =
        xml::Document::parseFile(QDir(test::schemasDir()).filePath(QStringLiteral("CTe_2.00/cteTiposBasico_v2.00.xsd")));
    const xml::Namespaces ns{{QStringLiteral("xs"), QStringLiteral("http://www.w3.org/2001/XMLSchema")}};
    const data::DataPacket campos = conn->query(
        QStringLiteral("SELECT Codigo, GrupoXMLCTe, CampoAlterado FROM CamposPermitidosCCe WHERE Sped='CT-e' ORDER BY Codigo"));
    // A floor on the number of rows: with an empty table the loop below would check nothing and
    // the test would pass.
    ASSERT_GE(campos.rows.size(), 20);
    for (const data::Row &r : campos.rows) {
        const QString codigo = r.value(0).toString().trimmed(), grupo = r.value(1).toString().trimmed(),
                      campo = r.value(2).toString().trimmed();
        EXPECT_TRUE(grupo.size() <= 20 && campo.size() <= 20 && !grupo.isEmpty() && !campo.isEmpty()) << codigo.toStdString();
        // First way to find the field: declared somewhere inside an element with the group's name.
        // The second, below, is for a group that only names its type, where the field has to be
        // sought in that complexType.
        bool achou = !xsd.select(QStringLiteral("//xs:element[@name='%1']//xs:element[@name='%2']").arg(grupo, campo), ns).isEmpty();
        for (const xml::Node &g : xsd.select(QStringLiteral("//xs:element[@name='%1'][@type]").arg(grupo), ns)) {
            // Drops a namespace prefix from the type: "p:TAbc" gives "TAbc", and a name without a
            // colon stays whole.
            const QString tipo = g.attribute(QStringLiteral("type")).section(u':', -1);
            achou = achou ||
                    !xsd.select(QStringLiteral("//xs:complexType[@name='%1']//xs:element[@name='%2']").arg(tipo, campo), ns).isEmpty();
        }
        EXPECT_TRUE(achou) << codigo.toStdString() << " " << grupo.toStdString() << "/" << campo.toStdString();
    }
}

} // namespace
