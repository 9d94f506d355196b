// The trip packet on each engine (SQLite here, PostgreSQL with the test command's cluster): one
// ApplyUpdates of a new trip with every nested level under the server's numbers, the bills'
// boarding state following the manifests, the guards of contracts and authorised MDF-e, the
// numbering under concurrent sessions, the history and cancel methods (over the wire too) and
// every named statement of the subsystem.
#include "appserver/db/Providers.h"
#include "appserver/db/tests/DbFixture.h"
#include "manifests/Consultas.h"
#include "manifests/ConsultasDaImpressao.h"
#include "manifests/RegrasDaViagem.h"
#include "manifests/server/ServidorViagem.h"
#include "manifests/mdfe/EnvioDeMDFeRegras.h"
#include "manifests/mdfe/RegrasDoMDFe.h"
#include "manifests/server/tests/ServidorDoTeste.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"

#include <QRegularExpression>
#include <QSet>
#include <atomic>
#include <mutex>
#include <gtest/gtest.h>
#include <thread>

using namespace cv;
using cv::db::test::P;
using data::ClientDataSet;

namespace {

// Names of the nested dataset fields served by ProviderViagemNovo. Manifestos and Observacoes hang
// from the trip row, Conhecimentos and Produtos from a manifest row. ProviderViagem exposes the
// same trip under other names, such as "SQLDataSet_ViagemManifesto" and
// "SQLDataSet_ViagemManifestoCTe", which is why manifesto() and carrega() take the nested name as
// a parameter.
constexpr auto Manifestos = "SQLDataSet_ViagemManifestoNovo";
constexpr auto Observacoes = "SQLDataSet_ViagemObsNovo";
constexpr auto Conhecimentos = "SQLDataSet_ViagemManifestoNCnh";
constexpr auto Produtos = "SQLDataSet_ViagemManifestoPrd";

// Returns the dataset nested in the field `nome`, opened on first use. The pointer is borrowed,
// not created here, so callers never delete it. The tests keep it while rows are appended: its
// cursor is shared, and a manifest added later through manifesto() becomes the current row of a
// pointer fetched earlier.
ClientDataSet *nivel(ClientDataSet &ds, const char *nome)
{
    ClientDataSet *n = ds.fieldByName(nome)->nestedDataSet();
    if (!n->active())
        n->open();
    return n;
}

// Fixture for the tests that reach the providers through a session on the test database, without a
// network. The registry, connection, pool, session factory, row counter and list of refusals are
// inherited. What it adds is a known set of bills and the steps of a workstation: open the packet,
// fill the levels, apply.
class ViagemNoBanco : public manifests::test::ProvedoresNoBanco {
protected:
    void SetUp() override
    {
        // The base runs first because everything below uses its registry and connection. A skip
        // raised inside it only returns from the base method, so IsSkipped() has to be asked here
        // before going on; otherwise the inserts would run without a database.
        ProvedoresNoBanco::SetUp();
        if (IsSkipped())
            return;
        registry->add(manifests::server::providerDeViagemNovo());
        registry->add(manifests::server::providerDeViagem());
        registry->addTableRule(manifests::server::regraDaViagem());
        // Six free bills, "000000000001" to "000000000006": the number is padded to 12 digits with
        // zeros. The stored trip of viagemGravada() takes bills 1 to 3, so 4 to 6 remain free for
        // tests that need a bill no manifest holds.
        for (int i = 1; i <= 6; ++i)
            conhecimento(QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0')));
    }

    void conhecimento(const QString &controle, const char *situacao = "AGUARDANDO EMBARQUE")
    {
        // A bill needs two rows: the document itself and its boarding row below. The number is the
        // last 8 digits of the control, so bill 1 is "00000001", and its DACTE is "3526" followed
        // by the control, "3526000000000001", which a test reads back through the MDF-e provider.
        conn->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                  "SerieDoConhecimento, Conhecimento, Peso, PesoCubado, ValorDaNota, FreteTotal, Volumes, DACTE) "
                                  "VALUES ('01', :C, '01', '01', '02', 'UNI', :N, 10.5, 12, 1000, 150, 3, :D)"),
                   {P("C", controle), P("N", controle.right(8)), P("D", QStringLiteral("3526%1").arg(controle))});
        // Filial, Serie and Numero are left out, so they stay NULL. That is how a bill held by no
        // manifest looks, and embarque() shows it as three empty strings between the status and
        // the current branch.
        conn->exec(QStringLiteral("INSERT INTO ConhecimentoAEmbarcar (FilialAtual, FilialLancamento, Controle, FilialOrigem, "
                                  "FilialDestino, Situacao) VALUES ('01', '01', :C, '01', '02', :S)"),
                   {P("C", controle), P("S", QLatin1String(situacao))});
    }

    // The packet as the emission screen opens it: one trip by its key (none for a new one).
    void abre(ClientDataSet &ds, db::ProviderSession &s, const QString &numero = QStringLiteral("?"),
              const char *provider = manifests::server::ProviderViagemNovo)
    {
        // Provider, statement and parameters have to be set before open(), which sends them. The
        // default "?" can match no stored trip, since the numbers are digits, so the dataset opens
        // empty but with its fields and nested levels ready for a new trip.
        ds.setRemoteServer(&s);
        // Refusals met while applying are gathered in `recusas`. The tests use it both to check
        // the server's reason and to print that reason when an apply that should succeed does not.
        manifests::test::anotaRecusas(ds, recusas);
        ds.setProviderName(QLatin1String(provider));
        ds.setCommandText(QString::fromUtf8(manifests::consulta::ViagemPorChave));
        ds.setParam("P0", QStringLiteral("01"));
        ds.setParam("P1", numero);
        ds.open();
    }

    // A new trip as the screen posts it: the tick counter as its number.
    void novaViagem(ClientDataSet &ds, const char *provisorio = "81234567")
    {
        // Post only stores the row in the client's dataset; the server sees nothing until
        // applyUpdates(). The placeholders used in these tests begin with 8, far above counters
        // that start at 1, so a number the server failed to replace is easy to find in the tables.
        ds.append();
        const std::pair<const char *, QVariant> campos[] = {
            {"Filial", "01"}, {"NumeroDaViagem", provisorio}, {"Placa", "ABC-1234"}, {"SegundaPlaca", "   -    "},
            {"Motorista", "123.456.789-00"}, {"Proprietario", "123.456.789-00"},
            {"Emissao", QDateTime(QDate(2026, 12, 17), QTime(0, 0))}, {"Situacao", "AGUARDANDO LIBERACAO"},
            {"HoraSaida", "12:00"}, {"Lacre", "L-1"}};
        for (const auto &[campo, valor] : campos)
            ds.fieldByName(campo)->setValue(valor);
        ds.post();
    }

    // Appends a manifest to the current trip and leaves it as the current row, ready for
    // carrega(). Until the server renumbers the packet, the trip's placeholder is the link between
    // the levels, so the branch and trip number are copied from the trip row and not typed again.
    static void manifesto(ClientDataSet &viagem, const char *serie, const char *destino, const char *provisorio,
                          const char *nested = Manifestos)
    {
        ClientDataSet *m = nivel(viagem, nested);
        m->append();
        m->fieldByName("Filial")->setValue(viagem.fieldByName("Filial")->asString());
        m->fieldByName("NumeroDaViagem")->setValue(viagem.fieldByName("NumeroDaViagem")->asString());
        m->fieldByName("Serie")->setValue(QLatin1String(serie));
        m->fieldByName("Manifesto")->setValue(QLatin1String(provisorio));
        m->fieldByName("FilialDestino")->setValue(QLatin1String(destino));
        m->fieldByName("CargaFracionadaOuCompleta")->setValue("FRACIONADA");
        m->post();
    }

    // A bill loaded on the current manifest of `m`, as the bill entry fills it.
    static void carrega(ClientDataSet *m, int controle, const char *nested = Conhecimentos)
    {
        // The four key columns are copied from the manifest that is current in `m`, so the caller
        // must place the cursor first, with manifesto() or vaiPara(). With a placeholder manifest
        // "81234600" the bill carries "81234600" too, until the server replaces both.
        ClientDataSet *c = nivel(*m, nested);
        c->append();
        for (const char *k : {"Filial", "NumeroDaViagem", "Serie", "Manifesto"})
            c->fieldByName(k)->setValue(m->fieldByName(k)->asString());
        c->fieldByName("FilialLancamento")->setValue("01");
        c->fieldByName("Controle")->setValue(QStringLiteral("%1").arg(controle, 12, 10, QLatin1Char('0')));
        // Same number that conhecimento() stored for the bill: control 4 gives "00000004", the
        // last 8 digits of "000000000004".
        c->fieldByName("Conhecimento")->setValue(QStringLiteral("%1").arg(controle, 8, 10, QLatin1Char('0')));
        c->fieldByName("Peso")->setValue(10.5);
        c->fieldByName("Volumes")->setValue(3);
        // A login that is not the session's, sent on purpose. The server has to replace it with
        // the session's user, which the first test checks by counting the rows stored under "ANA".
        c->fieldByName("Usuario")->setValue("INTRUSO");
        c->post();
    }

    // Adds an observation without a line number. The server numbers the lines, "001", "002" and so
    // on, so Linha stays empty here.
    static void observacao(ClientDataSet &viagem, const char *texto)
    {
        ClientDataSet *o = nivel(viagem, Observacoes);
        // A required field left empty would stop the post below, so the requirement is lifted on
        // the client before the row is appended.
        o->fieldByName("Linha")->setRequired(false);
        o->append();
        o->fieldByName("Filial")->setValue(viagem.fieldByName("Filial")->asString());
        o->fieldByName("NumeroDaViagem")->setValue(viagem.fieldByName("NumeroDaViagem")->asString());
        o->fieldByName("Observacao")->setValue(QLatin1String(texto));
        o->post();
    }

    // A trip "00000001" with manifest 1 ("VIA" to 02: bills 1 and 2) and manifest 2 ("E/C" to 03:
    // bill 3), stored and reopened.
    void viagemGravada(ClientDataSet &ds, db::ProviderSession &s)
    {
        // The trip is opened with no match, filled and applied in one packet. The order matters:
        // carrega() loads on the current manifest, so bills 1 and 2 go on the "VIA" manifest
        // before "E/C" is appended and becomes current for bill 3.
        abre(ds, s);
        novaViagem(ds);
        manifesto(ds, "VIA", "02", "81234600");
        carrega(nivel(ds, Manifestos), 1);
        carrega(nivel(ds, Manifestos), 2);
        manifesto(ds, "E/C", "03", "81234700");
        carrega(nivel(ds, Manifestos), 3);
        // The ASSERT macros return from the function they are in, so this helper must stay void,
        // and a failure here ends the helper and not the test that called it.
        ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
        // Closed and opened again by the final number, so the tests that follow work on rows as
        // the server reads them and not on what the client was left with after the apply.
        ds.close();
        abre(ds, s, QStringLiteral("00000001"));
        ASSERT_EQ(ds.recordCount(), 1);
    }

    // Moves the cursor of `m` to the manifest with this number and leaves it there, so that the
    // bills and products reached through nivel() are those of that manifest. False means no row
    // matched and the cursor is at the end. Values are trimmed because a fixed-width column may
    // come back padded.
    static bool vaiPara(ClientDataSet *m, const char *manifesto)
    {
        for (m->first(); !m->eof(); m->next())
            if (m->fieldByName("Manifesto")->asString().trimmed() == QLatin1String(manifesto))
                return true;
        return false;
    }

    // Situacao, Filial, Serie, Numero and FilialAtual of a bill's boarding row.
    QStringList embarque(int controle)
    {
        // Reads the boarding row directly from the table, past the providers, so that it shows
        // what was stored. The five values keep the order of the SELECT, and the expected lists in
        // the tests follow it: status, holder's branch, series, number, current branch.
        const data::DataPacket pk =
            conn->query(QStringLiteral("SELECT Situacao, Filial, Serie, Numero, FilialAtual FROM ConhecimentoAEmbarcar "
                                       "WHERE FilialLancamento='01' AND Controle=:C"),
                        {P("C", QStringLiteral("%1").arg(controle, 12, 10, QLatin1Char('0')))});
        QStringList out;
        // value() gives a default for an index that does not exist, so a missing row yields five
        // empty strings instead of a crash. A free bill is still told apart from a missing one by
        // its status and its current branch "01".
        for (int i = 0; i < 5; ++i)
            out << pk.rows.value(0).value(i).toString().trimmed();
        return out;
    }
};

TEST_F(ViagemNoBanco, aNewTripComesBackWithTheServersNumbersAtEveryLevel)
{
    auto s = sessao(*conn);
    ClientDataSet ds;
    abre(ds, *s);
    novaViagem(ds);
    manifesto(ds, "VIA", "02", "81234600");
    // Fetched once and used for both manifests. While "VIA" is current, bills 1 and 2 and the
    // product go on it; after the second manifesto() call the same pointer stands on "E/C", and
    // bill 3 goes there.
    ClientDataSet *m = nivel(ds, Manifestos);
    carrega(m, 1);
    carrega(m, 2);
    ClientDataSet *prd = nivel(*m, Produtos);
    // The product line hangs from the manifest like a bill and needs the same four key columns. It
    // gives the test a second kind of child row under a manifest, to show that renumbering reaches
    // it as well.
    prd->append();
    for (const char *k : {"Filial", "NumeroDaViagem", "Serie", "Manifesto"})
        prd->fieldByName(k)->setValue(m->fieldByName(k)->asString());
    prd->fieldByName("CodigoDoProduto")->setValue("000001");
    prd->fieldByName("Quantidade")->setValue(2.0);
    prd->fieldByName("Situacao")->setValue("EM ABERTO");
    prd->post();
    manifesto(ds, "E/C", "03", "81234700");
    carrega(m, 3);
    observacao(ds, "CARGA FRAGIL");
    observacao(ds, "ENTREGAR ATE SEXTA");
    // The whole tree goes in one call: one trip, two manifests, three bills, one product and two
    // observations. The argument 0 tolerates no error, and the result is the number of errors, so
    // 0 means everything was accepted.
    ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();

    // the applied rows carry the final keys back, nested ones included
    EXPECT_EQ(ds.fieldByName("NumeroDaViagem")->asString(), "00000001");
    // Walks the applied rows in the client, without opening the packet again. Each bill is
    // compared with the manifest above it and not with a fixed number, which checks the link
    // between the levels whichever manifest received "00000001".
    QStringList numeros;
    for (m->first(); !m->eof(); m->next()) {
        numeros << m->fieldByName("Manifesto")->asString();
        EXPECT_EQ(m->fieldByName("NumeroDaViagem")->asString(), "00000001");
        ClientDataSet *c = nivel(*m, Conhecimentos);
        for (c->first(); !c->eof(); c->next()) {
            EXPECT_EQ(c->fieldByName("Manifesto")->asString(), m->fieldByName("Manifesto")->asString());
            EXPECT_EQ(c->fieldByName("NumeroDaViagem")->asString(), "00000001");
        }
    }
    // Sorted so that the check is on the set of numbers given, not on the order in which the rows
    // are visited.
    numeros.sort();
    EXPECT_EQ(numeros, QStringList({"00000001", "00000002"}));
    QStringList linhas;
    ClientDataSet *o = nivel(ds, Observacoes);
    for (o->first(); !o->eof(); o->next())
        linhas << o->fieldByName("Linha")->asString();
    linhas.sort();
    EXPECT_EQ(linhas, QStringList({"001", "002"}));

    // nothing stays under the workstation's placeholders; the session's user is stamped
    for (const char *t : {"Viagem", "ViagemManifesto", "ViagemManifestoConhecimento", "ViagemManifestoProduto", "ViagemObservacao"})
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NumeroDaViagem<>'00000001'").arg(QLatin1String(t))), 0) << t;
    // A manifest number that starts with 8 could only be a placeholder such as "81234600" left in
    // a child row. The trip number was checked above; this covers the other key that the server
    // replaces.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ViagemManifestoConhecimento WHERE Manifesto LIKE '8%'")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ViagemManifestoProduto WHERE Manifesto='00000001'")), 1);
    // All three bills were sent with "INTRUSO" by carrega(), so a count of 3 for "ANA" shows that
    // the user stored is the session's and not the one in the packet.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ViagemManifestoConhecimento WHERE Usuario='ANA'")), 3);

    // each bill is on its way on the manifest that holds it
    EXPECT_EQ(embarque(1), QStringList({"EM VIAGEM", "01", "VIA", "00000001", "01"}));
    EXPECT_EQ(embarque(3), QStringList({"EM VIAGEM", "01", "E/C", "00000002", "01"}));
    // Bill 4 was put on no manifest, so its boarding row must still be as the fixture created it.
    // This shows that the update touches only the bills of the packet.
    EXPECT_EQ(embarque(4), QStringList({"AGUARDANDO EMBARQUE", "", "", "", "01"}));

    // the next trip and manifest continue the branch's counters, whatever the series
    ClientDataSet d2;
    // A second trip in the same session, sent with the same trip placeholder as the first. Two
    // manifests already exist, "00000001" and "00000002", so a "PAR" manifest gets "00000003" and
    // does not start again at 1 for its new series.
    abre(d2, *s);
    novaViagem(d2);
    manifesto(d2, "PAR", "01", "81234600");
    ASSERT_EQ(d2.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    EXPECT_EQ(d2.fieldByName("NumeroDaViagem")->asString(), "00000002");
    EXPECT_EQ(nivel(d2, Manifestos)->fieldByName("Manifesto")->asString(), "00000003");

    // the MDF-e screens read the same trip with the bill's own columns, and a new electronic
    // manifest waits to be sent
    auto lic = sessao(*conn);
    ClientDataSet dm;
    // Opened through ProviderViagem in another session. This provider nests the same rows under
    // other field names and adds columns of the bill that the entry packet does not fill.
    abre(dm, *lic, QStringLiteral("00000001"), manifests::server::ProviderViagem);
    ASSERT_EQ(dm.recordCount(), 1);
    ClientDataSet *mm = nivel(dm, "SQLDataSet_ViagemManifesto");
    EXPECT_EQ(mm->recordCount(), 2);
    ASSERT_TRUE(vaiPara(mm, "00000001"));
    ClientDataSet *cte = nivel(*mm, "SQLDataSet_ViagemManifestoCTe");
    ASSERT_EQ(cte->recordCount(), 2);
    // carrega() never set the series, the DACTE or the cubed weight, so these values can only have
    // been read from the bill's own row, where conhecimento() stored 'UNI', "3526" plus the
    // control, and 12.
    EXPECT_EQ(cte->fieldByName("SerieDoConhecimento")->asString().trimmed(), "UNI");
    EXPECT_EQ(cte->fieldByName("DACTE")->asString().trimmed(), "3526000000000001");
    EXPECT_DOUBLE_EQ(cte->fieldByName("PesoCubado")->asFloat(), 12.0);
    EXPECT_EQ(nivel(dm, "SQLDataSet_ViagemOBS")->recordCount(), 2);
    // The new manifest says nothing of its MDF-e status, yet "000" is expected in the table, so
    // the server sets it. It is the fourth manifest of the branch, after the three above, hence
    // "00000004" in place of "81239999".
    manifesto(dm, "MDFe", "02", "81239999", "SQLDataSet_ViagemManifesto");
    ASSERT_EQ(dm.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT CodigoDoErroMDFe FROM ViagemManifesto WHERE Serie='MDFe'")).toString(), "000");
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT Manifesto FROM ViagemManifesto WHERE Serie='MDFe'")).toString(), "00000004");
}

TEST_F(ViagemNoBanco, boardingStateFollowsTheManifests)
{
    auto s = sessao(*conn);
    ClientDataSet ds;
    viagemGravada(ds, *s);
    ClientDataSet *m = nivel(ds, Manifestos);
    // The state a freed bill must return to, equal to what conhecimento() inserted: waiting, with
    // no holder and still at branch "01".
    const QStringList livre{"AGUARDANDO EMBARQUE", "", "", "", "01"};

    // removing a bill frees it alone
    ASSERT_TRUE(vaiPara(m, "00000001"));
    // These are the bills of the manifest that vaiPara() has just made current. The test counts on
    // bill 1 being the first row, as the next checks expect bill 1 free and bill 2 still
    // travelling.
    ClientDataSet *c = nivel(*m, Conhecimentos);
    c->first();
    c->remove();
    ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    EXPECT_EQ(embarque(1), livre);
    EXPECT_EQ(embarque(2), QStringList({"EM VIAGEM", "01", "VIA", "00000001", "01"}));

    // deleting a manifest frees its bills
    ASSERT_TRUE(vaiPara(m, "00000002"));
    // Only the manifest is removed by the test; bill 3 is not taken off first. Its boarding row
    // must be freed all the same, while bill 2, on the other manifest, keeps its status.
    m->remove();
    ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    EXPECT_EQ(embarque(3), livre);
    EXPECT_EQ(embarque(2)[0], "EM VIAGEM");

    // a bill freed can go on another manifest of the trip
    ASSERT_TRUE(vaiPara(m, "00000001"));
    // Bill 1 was released by the first step and is loaded again here. If its boarding row had kept
    // "EM VIAGEM", the server would refuse the load, so this also proves that the release was
    // complete.
    carrega(m, 1);
    ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    EXPECT_EQ(embarque(1)[0], "EM VIAGEM");

    // deleting the trip frees every bill and leaves no row behind
    ds.remove();
    // At this point the trip holds one manifest with bills 1 and 2, and bill 3 is already free.
    // Deleting the trip alone must free the two and remove the rows of all three levels.
    ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    for (int b : {1, 2, 3})
        EXPECT_EQ(embarque(b), livre) << b;
    for (const char *t : {"Viagem", "ViagemManifesto", "ViagemManifestoConhecimento"})
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), 0) << t;
}

TEST_F(ViagemNoBanco, aBillHeldElsewhereIsRefusedAndNothingOfThePacketIsWritten)
{
    // One state of bill 5's boarding row that forbids loading it: the status and the holder
    // written in the row, and `motivo`, a piece of text the refusal must contain. A null status
    // means that no row is inserted at all.
    struct Caso {
        const char *nome, *situacao, *filial, *serie, *numero, *motivo;
    };
    const Caso casos[] = {
        {"on another manifest", "EM VIAGEM", "02", "VIA", "00000077", "EM VIAGEM"},
        {"on a delivery list", "EM ENTREGA", "01", "A", "00000055", "EM ENTREGA"},
        {"without a boarding row", nullptr, nullptr, nullptr, nullptr, "Disponível"},
    };
    auto s = sessao(*conn);
    for (const Caso &k : casos) {
        // Bill 5 starts each case without a boarding row, whether the fixture or the previous case
        // left one. The row is then created only when the case has a status.
        conn->exec(QStringLiteral("DELETE FROM ConhecimentoAEmbarcar WHERE Controle='000000000005'"));
        if (k.situacao)
            conn->exec(QStringLiteral("INSERT INTO ConhecimentoAEmbarcar (FilialAtual, FilialLancamento, Controle, Situacao, "
                                      "Filial, Serie, Numero) VALUES ('01', '01', '000000000005', :S, :F, :Se, :N)"),
                       {P("S", QLatin1String(k.situacao)), P("F", QLatin1String(k.filial)), P("Se", QLatin1String(k.serie)),
                        P("N", QLatin1String(k.numero))});
        recusas.clear();
        ClientDataSet ds;
        abre(ds, *s);
        novaViagem(ds);
        manifesto(ds, "VIA", "02", "81234600");
        // Bill 4 is free and bill 5 is not. Putting both in one packet lets the test see that the
        // good bill is not kept either: after the refusal bill 4 is still waiting and neither trip
        // nor manifest is stored.
        carrega(nivel(ds, Manifestos), 4);
        carrega(nivel(ds, Manifestos), 5);
        EXPECT_EQ(ds.applyUpdates(0), 1) << k.nome;
        ASSERT_EQ(recusas.size(), 1) << k.nome;
        EXPECT_TRUE(recusas.first().contains(QString::fromUtf8(k.motivo))) << k.nome << ": " << recusas.first().toStdString();
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Viagem")), 0) << k.nome;
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ViagemManifesto")), 0) << k.nome;
        EXPECT_EQ(embarque(4)[0], "AGUARDANDO EMBARQUE") << k.nome;
    }
    // The last case left bill 5 without a boarding row, so the query finds nothing and scalar()
    // gives an empty QVariant. Refusing the bill must not create a row for it.
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT Numero FROM ConhecimentoAEmbarcar WHERE Controle='000000000005'")), QVariant());
}

TEST_F(ViagemNoBanco, contractsAndAuthorisedMDFeGuardTheTrip)
{
    auto s = sessao(*conn);
    ClientDataSet ds;
    viagemGravada(ds, *s);

    // a trip with a freight contract is not deleted
    conn->exec(QStringLiteral("UPDATE Viagem SET FilialContrato='01', ControleContrato='000000000007'"));
    // The contract was written straight to the table after the dataset was opened, so the client's
    // copy of the trip does not know of it. The refusal therefore depends on what the server reads
    // at the time of the apply.
    ds.remove();
    EXPECT_EQ(ds.applyUpdates(0), 1);
    ASSERT_EQ(recusas.size(), 1);
    // The text is built by the shared rule with the contract's branch and control, so the test
    // compares the whole message, not a fragment.
    EXPECT_EQ(recusas.first(), manifests::recusaViagemComContrato(QStringLiteral("01"), QStringLiteral("000000000007")));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ViagemManifestoConhecimento")), 3);
    EXPECT_EQ(embarque(1)[0], "EM VIAGEM");
    // The contract is taken off again, so that in the next part only the MDF-e status can stop a
    // change.
    conn->exec(QStringLiteral("UPDATE Viagem SET FilialContrato=NULL, ControleContrato=NULL"));

    // a manifest whose MDF-e SEFAZ holds keeps its bills and is not deleted; a rejected one is
    struct Caso {
        const char *codigo;
        bool travado;
    };
    // Four codes lock the manifest and "200" does not. For each locked code four changes are tried
    // in turn: take a bill off, load bill 6, delete the manifest, delete the trip.
    const Caso casos[] = {{"100", true}, {"105", true}, {"135", true}, {"101", true}, {"200", false}};
    for (const Caso &k : casos) {
        conn->exec(QStringLiteral("UPDATE ViagemManifesto SET CodigoDoErroMDFe=:C WHERE Manifesto='00000001'"),
                   {P("C", QLatin1String(k.codigo))});
        ClientDataSet d;
        abre(d, *s, QStringLiteral("00000001"));
        ClientDataSet *m = nivel(d, Manifestos);
        ASSERT_TRUE(vaiPara(m, "00000001"));
        // Each attempt is a function run just before its own apply, so that every change travels
        // alone. Were they made together, one refusal would hide whether the others are guarded
        // too.
        const auto tentativas = {std::function<void()>([&] { nivel(*m, Conhecimentos)->remove(); }),
                                 std::function<void()>([&] { carrega(m, 6); }), std::function<void()>([&] { m->remove(); }),
                                 std::function<void()>([&] { d.remove(); })};
        for (const auto &tenta : tentativas) {
            recusas.clear();
            tenta();
            const int erros = d.applyUpdates(0);
            if (k.travado) {
                EXPECT_EQ(erros, 1) << k.codigo;
                // Drops the refused change from the client, so that the next attempt starts from
                // the rows as loaded and is not sent along with the previous one.
                d.cancelUpdates();
            } else {
                EXPECT_EQ(erros, 0) << k.codigo << " " << recusas.join(u'\n').toStdString();
                break;   // the first change went through: the rest no longer applies to this packet
            }
        }
        if (k.travado) {
            // After four refusals manifest 1 must still hold its two bills, and bill 6, which the
            // second attempt tried to load, must still be waiting.
            EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ViagemManifestoConhecimento WHERE Manifesto='00000001'")), 2);
            EXPECT_EQ(embarque(6)[0], "AGUARDANDO EMBARQUE");
        }
    }
    // With "200" the first attempt, taking a bill off, was accepted and ended the loop. One of the
    // two bills is therefore left on the manifest.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ViagemManifestoConhecimento WHERE Manifesto='00000001'")), 1);
}

TEST_F(ViagemNoBanco, onlyTheTripProvidersWriteTrips)
{
    auto s = sessao(*conn);
    ClientDataSet ds;
    viagemGravada(ds, *s);
    ClientDataSet g;
    // Opens the bills' table through the generic provider with a plain SELECT. Reading works and
    // gives the three bills, but the deletion below must be refused and leave all three stored:
    // changes to these rows have to pass through the trip providers, which also keep the boarding
    // state.
    manifests::test::abrePeloGenerico(g, s.get(), QStringLiteral("Select * from ViagemManifestoConhecimento"), recusas);
    ASSERT_EQ(g.recordCount(), 3);
    g.remove();
    EXPECT_EQ(g.applyUpdates(0), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ViagemManifestoConhecimento")), 3);
}

TEST_F(ViagemNoBanco, concurrentSessionsNeverShareANumber)
{
    constexpr int sessoes = 20;
    std::atomic<int> erros{0};
    auto trabalho = [&](int) {
        // Each thread takes its own connection from the pool and builds its own session and
        // dataset on it. The one thing the threads change in common is the atomic error counter.
        auto c = db->acquire();
        auto s = sessao(*c);
        ClientDataSet ds;
        ds.setRemoteServer(s.get());
        // abre() is not used here because it records refusals in `recusas`, a plain list of the
        // fixture that several threads must not change at once. Only the count matters, and since
        // it also adds the result of applyUpdates(), one refusal may count twice; the test needs
        // zero.
        ds.onReconcileError = [&](data::ReconcileEvent &) {
            ++erros;
            return data::ReconcileAction::Cancel;
        };
        ds.setProviderName(QLatin1String(manifests::server::ProviderViagemNovo));
        ds.setCommandText(QString::fromUtf8(manifests::consulta::ViagemPorChave));
        ds.setParam("P0", QStringLiteral("01"));
        ds.setParam("P1", QStringLiteral("?"));
        ds.open();
        // every workstation sends the same tick counter
        novaViagem(ds);
        manifesto(ds, "VIA", "02", "81234600");
        manifesto(ds, "E/C", "03", "81234601");
        erros += ds.applyUpdates(0);
    };
    std::vector<std::thread> threads;
    for (int k = 0; k < sessoes; ++k)
        threads.emplace_back(trabalho, k);
    // Every thread must have ended before the tables are read below; otherwise the count could
    // miss a trip not yet committed.
    for (auto &t : threads)
        t.join();
    ASSERT_EQ(erros.load(), 0);
    QSet<QString> viagens, manifestos;
    for (const auto &r : conn->query(QStringLiteral("SELECT NumeroDaViagem FROM Viagem")).rows)
        viagens.insert(r.value(0).toString());
    for (const auto &r : conn->query(QStringLiteral("SELECT Manifesto FROM ViagemManifesto")).rows)
        manifestos.insert(r.value(0).toString());
    // A set keeps one copy of each value, so a repeated number would make it smaller. Twenty trips
    // with two manifests each must give 20 and 40 distinct numbers, and finding "00000020" and
    // "00000040" shows that they come from the counters.
    EXPECT_EQ(viagens.size(), sessoes);
    EXPECT_EQ(manifestos.size(), 2 * sessoes);
    EXPECT_TRUE(viagens.contains(QStringLiteral("00000020")));
    EXPECT_TRUE(manifestos.contains(QStringLiteral("00000040")));
}

TEST_F(ViagemNoBanco, historyGoesToTheBillsItNames)
{
    auto s = sessao(*conn);
    ClientDataSet ds;
    viagemGravada(ds, *s);
    const QDateTime agora(QDate(2026, 12, 17), QTime(10, 0));
    namespace sv = manifests::server;
    // Counts the history lines stored for this user and branch. It is compared at the end with the
    // sum of what the calls returned.
    auto linhas = [&] {
        return conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoHistoricoNova WHERE Usuario='ANA' AND Filial='01'"));
    };
    conn->begin();
    // The arguments are the bill's branch and control, the branch and user to record, the text,
    // then the trip's branch, its number and the manifest, and last the moment. Either the bill or
    // the trip is given, and the result is the number of lines written: one here, none for the
    // unknown control below.
    EXPECT_EQ(sv::gerarHistorico(*conn, "01", "000000000001", "01", "ANA", "retirado", {}, {}, {}, agora), 1);
    EXPECT_EQ(sv::gerarHistorico(*conn, "01", "000000000999", "01", "ANA", "nenhum", {}, {}, {}, agora), 0);
    // a manifest's bills (the series the screen passes is not needed: the number is the branch's)
    EXPECT_EQ(sv::gerarHistorico(*conn, {}, {}, "01", "ANA", "manifesto", "01", "00000001", "00000002", agora), 1);
    // Without a manifest number every bill of the trip gets a line: two on manifest 1 and one on
    // manifest 2, so three. The call above, limited to manifest "00000002", wrote only one.
    EXPECT_EQ(sv::gerarHistorico(*conn, {}, {}, "01", "ANA", "viagem", "01", "00000001", {}, agora), 3);
    // a manifest with no bills names no trip: nothing is written
    EXPECT_EQ(sv::gerarHistorico(*conn, {}, {}, "01", "ANA", "vazio", {}, {}, {}, agora), 0);
    conn->commit();
    // 1 + 0 + 1 + 3 + 0: the returned counts agree with the lines found in the table.
    EXPECT_EQ(linhas(), 5);
}

// The remote methods on the in-process server, over the wire.
class ViagemPeloServidor : public manifests::test::ServidorDoTeste {
protected:
    ViagemPeloServidor() : ServidorDoTeste("cvviagem_") {}
    void SetUp() override
    {
        abreServidor(QDateTime(QDate(2026, 12, 17), QTime(10, 30, 0)));
        if (IsSkipped())
            return;
        // The table is emptied first, so that the two bills inserted below are the only ones the
        // tests can meet.
        c->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        for (const char *ctrl : {"000000000001", "000000000002"}) {
            c->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                   "SerieDoConhecimento, Conhecimento) VALUES ('01', :C, '01', '01', '02', 'UNI', :C)"),
                    {P("C", QLatin1String(ctrl))});
            // The bills start at branch '02' although the trip leaves from '01'. The difference is
            // wanted: after a cancellation they must be back at '01', which a test could not tell
            // if they had been there from the start.
            c->exec(QStringLiteral("INSERT INTO ConhecimentoAEmbarcar (FilialAtual, FilialLancamento, Controle, Situacao, Filial, "
                                   "Serie, Numero) VALUES ('02', '01', :C, 'EM VIAGEM', '01', 'VIA', '00000009')"),
                    {P("C", QLatin1String(ctrl))});
        }
        c->exec(QStringLiteral("INSERT INTO Viagem (Filial, NumeroDaViagem, Situacao) VALUES ('01', '00000005', "
                               "'AGUARDANDO LIBERACAO')"));
        // The trip "00000005" has one manifest, "00000009" of series "VIA", waiting to be printed.
        // The tests below name this key in their calls, and it matches the holder already written
        // in the two boarding rows.
        c->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, Situacao) VALUES "
                               "('01', '00000005', 'VIA', '00000009', 'AGUARDANDO IMPRESSAO')"));
        for (const char *ctrl : {"000000000001", "000000000002"})
            c->exec(QStringLiteral("INSERT INTO ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, "
                                   "FilialLancamento, Controle) VALUES ('01', '00000005', 'VIA', '00000009', '01', :C)"),
                    {P("C", QLatin1String(ctrl))});
    }
    void TearDown() override
    {
        fechaServidor();
    }
    // First value of a query, trimmed, with NULL turned into an empty string. Most callers give no
    // WHERE because the fixture stores a single trip and a single manifest.
    QString texto(const char *sql) { return c->scalar(QLatin1String(sql)).toString().trimmed(); }
};

TEST_F(ViagemPeloServidor, historyIsWrittenForTheSessionsUser)
{
    // the branch and login the workstation sends are not the ones written
    chama("GerarHistoricoCTeNovo", {"", "", "99", "INTRUSO", "Manifesto Excluido", "01", "VIA", "00000005", "00000009"});
    // Manifest "00000009" holds two bills, so one call leaves two lines. They carry the session's
    // login and branch '01', although the call sent "INTRUSO" and "99".
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoHistoricoNova WHERE Usuario='MASTER' AND Filial='01' "
                                       "AND Historico='Manifesto Excluido'"))
                  .toInt(),
              2);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoHistoricoNova WHERE Usuario='INTRUSO'")).toInt(), 0);
}

TEST_F(ViagemPeloServidor, cancellingATripFreesItsBillsUnlessAnMDFeIsInForce)
{
    // an authorised MDF-e stops it, with the reason
    c->exec(QStringLiteral("UPDATE ViagemManifesto SET CodigoDoErroMDFe='100'"));
    try {
        // A refusal crosses the wire as an exception. If the call returns instead, the next line
        // records the failure and the test goes on to show what was changed.
        chama("CancelarViagem", {"01", "00000005", "ANA"});
        ADD_FAILURE() << "cancelled with an authorised MDF-e";
    } catch (const data::RemoteError &e) {
        // The message must name the manifest that stops the cancellation, so that the user knows
        // which MDF-e to deal with.
        EXPECT_TRUE(e.message().contains(QLatin1String("00000009"))) << e.message().toStdString();
    }
    // The refusal must leave no partial work: the trip keeps its status and the bill is still on
    // its way.
    EXPECT_EQ(texto("SELECT Situacao FROM Viagem"), "AGUARDANDO LIBERACAO");
    EXPECT_EQ(texto("SELECT Situacao FROM ConhecimentoAEmbarcar WHERE Controle='000000000001'"), "EM VIAGEM");

    // cancelled at SEFAZ, it no longer does; the two-argument form of the manifest search
    c->exec(QStringLiteral("UPDATE ViagemManifesto SET CodigoDoErroMDFe='101'"));
    // The same call without the login as third argument must be accepted too. The status of the
    // MDF-e is now "101", which no longer holds the trip back.
    EXPECT_TRUE(chama("CancelarViagem", {"01", "00000005"}).toBool());
    EXPECT_EQ(texto("SELECT Situacao FROM Viagem"), "CANCELADO");
    EXPECT_EQ(texto("SELECT Situacao FROM ViagemManifesto"), "CANCELADO");
    // Both bills must be waiting again with no holder. They were inserted at branch '02', so '01'
    // here shows that cancelling also brings them back to the branch the trip left from.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoAEmbarcar WHERE Situacao='AGUARDANDO EMBARQUE' AND "
                                       "FilialAtual='01' AND Filial IS NULL AND Numero IS NULL"))
                  .toInt(),
              2);
    // a second time, or a received trip: false
    EXPECT_FALSE(chama("CancelarViagem", {"01", "00000005", "ANA"}).toBool());
    // The method cancels only from some situations: a trip already cancelled, one received and,
    // below, one that does not exist all answer false. An exception is kept for the case with a
    // reason to tell, the authorised MDF-e.
    c->exec(QStringLiteral("UPDATE Viagem SET Situacao='VIAGEM RECEBIDA'"));
    EXPECT_FALSE(chama("CancelarViagem", {"01", "00000005", "ANA"}).toBool());
    EXPECT_FALSE(chama("CancelarViagem", {"01", "00009999", "ANA"}).toBool());
}

TEST_F(ViagemPeloServidor, aBillWithoutBoardingRowIsMadeAvailableAtTheSessionsBranch)
{
    // Bill 1 loses its boarding row, while bill 2 keeps its own. The test can then compare the two
    // answers: a row is created for the first, and the second is left alone.
    c->exec(QStringLiteral("DELETE FROM ConhecimentoAEmbarcar WHERE Controle='000000000001'"));
    EXPECT_TRUE(chama("DisponibilizaConhecimento", {"01", "000000000001", "03"}).toBool());
    // Read back in the order current branch, origin, destination, status. The bill itself is
    // destined to '02', so a "03" here shows that the destination is taken from the call.
    const data::DataPacket r = c->query(QStringLiteral("SELECT FilialAtual, FilialOrigem, FilialDestino, Situacao FROM "
                                                       "ConhecimentoAEmbarcar WHERE Controle='000000000001'"));
    ASSERT_EQ(r.rows.size(), 1);
    QStringList linha;
    for (int i = 0; i < 4; ++i)
        linha << r.rows.first().value(i).toString().trimmed();
    // the session's branch (the fixture's user is at "01"), not one the workstation names
    EXPECT_EQ(linha, QStringList({"01", "01", "03", "AGUARDANDO EMBARQUE"}));
    // a bill that has a row keeps it as it is
    EXPECT_FALSE(chama("DisponibilizaConhecimento", {"01", "000000000002", "03"}).toBool());
    EXPECT_EQ(texto("SELECT Situacao FROM ConhecimentoAEmbarcar WHERE Controle='000000000002'"), "EM VIAGEM");
    // A control that matches no bill is an error and not a plain false, which is the answer for a
    // bill that already has its row.
    EXPECT_THROW(chama("DisponibilizaConhecimento", {"01", "000000000999", "03"}), data::RemoteError);
}

TEST_F(ViagemPeloServidor, weightCorrectionReportsWhetherTheBillChanged)
{
    EXPECT_TRUE(chama("AlteraPesoDoConhecimento", {"01", "000000000001", 12.5, 14.0}).toBool());
    // The last two arguments are the weight and the cubed weight, in this order: the 14.0 must be
    // the one that reaches PesoCubado.
    EXPECT_DOUBLE_EQ(c->scalar(QStringLiteral("SELECT PesoCubado FROM CONHECIMENTO WHERE Controle='000000000001'")).toDouble(), 14.0);
    // No bill has this control, so no row changes, and the method says so with false instead of
    // raising an error.
    EXPECT_FALSE(chama("AlteraPesoDoConhecimento", {"01", "000000000999", 12.5, 14.0}).toBool());
}

// Only a waiting bill is loaded: the boarding situation as the server reads it, whatever the
// workstation checked.
TEST_F(ViagemPeloServidor, aManifestWaitingForPrintIsMarkedOnce)
{
    // The whole key of the manifest: branch, trip, series and number. The last two calls of the
    // test each change a single part of it, first the series and then the branch, to show that
    // each one counts.
    const remote::Args chave{"01", "00000005", "VIA", "00000009"};
    EXPECT_TRUE(chama("AtualizaSituacaoManifesto", chave).toBool());
    EXPECT_EQ(texto("SELECT Situacao FROM ViagemManifesto"), "DOCUMENTO IMPRESSO");
    // The first call has already moved the status away from 'AGUARDANDO IMPRESSAO', the only one
    // the method changes. The second finds nothing to do, answers false and leaves the status as
    // it is.
    EXPECT_FALSE(chama("AtualizaSituacaoManifesto", chave).toBool());
    EXPECT_EQ(texto("SELECT Situacao FROM ViagemManifesto"), "DOCUMENTO IMPRESSO");
    // any other situation stays as it is; so does the trip
    for (const char *situacao : {"MANIFESTO LIBERADO", "CANCELADO", ""}) {
        // No WHERE is needed, as the fixture has a single manifest. The empty status is among the
        // cases to show that a manifest without a status is not taken for one that is waiting.
        c->exec(QStringLiteral("UPDATE ViagemManifesto SET Situacao=:S"), {P("S", QLatin1String(situacao))});
        EXPECT_FALSE(chama("AtualizaSituacaoManifesto", chave).toBool()) << situacao;
        EXPECT_EQ(texto("SELECT Situacao FROM ViagemManifesto"), QLatin1String(situacao));
    }
    EXPECT_EQ(texto("SELECT Situacao FROM Viagem"), "AGUARDANDO LIBERACAO");
    // another key of the same trip finds nothing
    c->exec(QStringLiteral("UPDATE ViagemManifesto SET Situacao='AGUARDANDO IMPRESSAO'"));
    EXPECT_FALSE(chama("AtualizaSituacaoManifesto", {"01", "00000005", "MDFe", "00000009"}).toBool());
    EXPECT_FALSE(chama("AtualizaSituacaoManifesto", {"02", "00000005", "VIA", "00000009"}).toBool());
    EXPECT_EQ(texto("SELECT Situacao FROM ViagemManifesto"), "AGUARDANDO IMPRESSAO");
}

// The pre-printed form's marks, after it printed: the manifests still waiting, and the trip's
// contract only when it waits too and already has its payable.
TEST_F(ViagemPeloServidor, aPrintedFormMarksItsManifestsAndAContractWithPayable)
{
    // A second manifest on the same form, already printed. It is named in the calls but must not
    // be counted, which is why the answers of the cases begin with 1 and not 2.
    c->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, Situacao) VALUES "
                           "('01', '00000005', 'VIA', '00000010', 'DOCUMENTO IMPRESSO')"));
    // One state of the freight contract: its status, its FilialCF, the trip it belongs to, the
    // status it must have afterwards and the method's answer. FilialCF may be null, empty or
    // filled, and only the filled one counts as having a payable.
    struct Caso {
        const char *nome;
        const char *situacao;
        const char *filialCF;
        const char *viagem;
        const char *esperada;
        const char *resposta;
    };
    const Caso casos[] = {
        {"com conta a pagar", "AGUARDANDO IMPRESSAO", "01", "00000005", "DOCUMENTO IMPRESSO", "1;S"},
        {"sem conta a pagar", "AGUARDANDO IMPRESSAO", nullptr, "00000005", "AGUARDANDO IMPRESSAO", "1;N"},
        {"conta a pagar em branco", "AGUARDANDO IMPRESSAO", "", "00000005", "AGUARDANDO IMPRESSAO", "1;N"},
        {"de outra viagem", "AGUARDANDO IMPRESSAO", "01", "00000006", "AGUARDANDO IMPRESSAO", "1;N"},
        {"cancelado", "CANCELADO", "01", "00000005", "CANCELADO", "1;N"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        // Contract and manifest "00000009" are put back for each case, so that no case depends on
        // the one before. Manifest "00000010" is left printed.
        c->exec(QStringLiteral("DELETE FROM ContratoDeFrete"));
        c->exec(QStringLiteral("UPDATE ViagemManifesto SET Situacao='AGUARDANDO IMPRESSAO' WHERE Manifesto='00000009'"));
        // The contract has its own branch '02' and control '000000000007', the last two arguments
        // of the call, and separately points at a trip of branch '01'. The case with trip
        // "00000006" uses this to show that a contract named in the call but tied to another trip
        // is not marked.
        c->exec(QStringLiteral("INSERT INTO ContratoDeFrete (Filial, Controle, Situacao, FilialViagem, NumeroDaViagem, FilialCF) "
                               "VALUES ('02', '000000000007', :S, '01', :V, :F)"),
                {P("S", QLatin1String(k.situacao)), P("V", QLatin1String(k.viagem)),
                 P("F", k.filialCF ? QVariant(QLatin1String(k.filialCF)) : QVariant())});
        // Series and numbers are two parallel lists separated by semicolons: "VIA;VIA" with
        // "00000009;00000010" means VIA 9 and VIA 10. The answer is the number of manifests marked
        // now, then S or N for the contract, so "1;S" is one manifest and the contract.
        EXPECT_EQ(chama("MarcaFormularioImpresso", {"01", "00000005", "VIA;VIA", "00000009;00000010", "02", "000000000007"})
                      .toString(),
                  QLatin1String(k.resposta));
        EXPECT_EQ(texto("SELECT Situacao FROM ViagemManifesto WHERE Manifesto='00000009'"), "DOCUMENTO IMPRESSO");
        EXPECT_EQ(texto("SELECT Situacao FROM ContratoDeFrete"), QLatin1String(k.esperada));
    }
    // without a contract only the manifests; mismatched lists are refused with nothing marked
    c->exec(QStringLiteral("UPDATE ViagemManifesto SET Situacao='AGUARDANDO IMPRESSAO'"));
    // One series against two numbers cannot be paired. The call must fail before anything is
    // marked, so both manifests are still waiting in the count below.
    EXPECT_THROW(chama("MarcaFormularioImpresso", {"01", "00000005", "VIA", "00000009;00000010", "", ""}), data::RemoteError);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM ViagemManifesto WHERE Situacao='AGUARDANDO IMPRESSAO'")).toInt(), 2);
    // With both manifests waiting the count is 2, and an empty contract key gives N.
    EXPECT_EQ(chama("MarcaFormularioImpresso", {"01", "00000005", "VIA;VIA", "00000009;00000010", "", ""}).toString(), "2;N");
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM ViagemManifesto WHERE Situacao='DOCUMENTO IMPRESSO'")).toInt(), 2);
}

// Only users of the printing screens may mark a manifest printed; a refusal changes nothing.
TEST(AtualizaSituacaoManifesto, aUserWithoutThePrintingScreenIsRefused)
{
    CV_REQUIRE_ENGINE();
    // A plain test and not one of the fixture, because the server has to be started with another
    // user in its options. Both calls below are then made as that user.
    test::BancoDoTeste banco{"cvmarca_"};
    test::ServerFixtureOptions o = banco.opcoes;
    o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(o);
    db::ConnectionHandle c = f.connection();
    // The check at the end reads the status without a WHERE, so the manifest inserted below has to
    // be the only one in the table.
    manifests::test::semViagensDaDemo(*c);
    c->exec(QStringLiteral("INSERT INTO Viagem (Filial, NumeroDaViagem, Situacao) VALUES ('01', '00000005', 'VIAGEM LIBERADA')"));
    c->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, Situacao) VALUES "
                           "('01', '00000005', 'VIA', '00000009', 'AGUARDANDO IMPRESSAO')"));
    try {
        f.broker(remote::identity::Operacional).appServer().call(QStringLiteral("AtualizaSituacaoManifesto"),
                                                                 {"01", "00000005", "VIA", "00000009"});
        ADD_FAILURE() << "not refused";
    } catch (const data::RemoteError &e) {
        // The code, and not just any error, is checked: "denied" tells a missing permission apart
        // from a call that failed for some other reason, such as a wrong argument.
        EXPECT_EQ(e.code(), "denied") << e.message().toStdString();
    }
    try {
        f.broker(remote::identity::Operacional).appServer().call(QStringLiteral("MarcaFormularioImpresso"),
                                                                 {"01", "00000005", "VIA", "00000009", "", ""});
        ADD_FAILURE() << "the form's marks not refused";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.code(), "denied") << e.message().toStdString();
    }
    // Neither of the two refused calls may have marked the manifest.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Situacao FROM ViagemManifesto")).toString().trimmed(), "AGUARDANDO IMPRESSAO");
}

TEST_F(ViagemNoBanco, onlyAWaitingBillIsLoaded)
{
    struct Caso {
        const char *situacao;
        bool aceito;
    };
    // Both waiting statuses are accepted. "AGUARDANDO" by itself is not, which shows that the
    // server compares the whole status and not its beginning; an empty status is refused as well.
    const Caso casos[] = {{"AGUARDANDO EMBARQUE", true}, {"AGUARDANDO ENTREGA", true}, {"BAIXADO", false}, {"", false},
                          {"AGUARDANDO", false}};
    auto s = sessao(*conn);
    for (const Caso &k : casos) {
        // Only the status is set. After an accepted case the row may still name the old holder, so
        // the second accepted case also shows that the status decides, and not the holder's
        // columns.
        conn->exec(QStringLiteral("UPDATE ConhecimentoAEmbarcar SET Situacao=:S WHERE Controle='000000000005'"),
                   {P("S", QLatin1String(k.situacao))});
        recusas.clear();
        ClientDataSet ds;
        abre(ds, *s);
        novaViagem(ds);
        manifesto(ds, "VIA", "02", "81234600");
        carrega(nivel(ds, Manifestos), 5);
        EXPECT_EQ(ds.applyUpdates(0), k.aceito ? 0 : 1) << k.situacao;
        if (k.aceito) {
            EXPECT_EQ(embarque(5)[0], "EM VIAGEM") << k.situacao;
            // The accepted trip is removed straight from the tables, children before parents, so
            // that later cases can expect an empty Viagem table after a refusal.
            conn->exec(QStringLiteral("DELETE FROM ViagemManifestoConhecimento"));
            conn->exec(QStringLiteral("DELETE FROM ViagemManifesto"));
            conn->exec(QStringLiteral("DELETE FROM Viagem"));
        } else {
            ASSERT_EQ(recusas.size(), 1) << k.situacao;
            // The status read by the server closes the message, so the text must end with it. For
            // the empty status the message ends right after the fixed words and their space.
            EXPECT_TRUE(recusas.first().endsWith(QString::fromUtf8("A Situação atual do CTRC é ") + QLatin1String(k.situacao)))
                << recusas.first().toStdString();
            EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Viagem")), 0) << k.situacao;
            EXPECT_EQ(embarque(5)[0], QLatin1String(k.situacao).trimmed()) << k.situacao;
        }
    }
}

// Workstations loading the same bill at the same moment: one manifest gets it, every other is
// refused with the server's reason and stores nothing.
TEST_F(ViagemNoBanco, aBillLoadedByManySessionsAtOnceGoesOnOneManifest)
{
    constexpr int sessoes = 8;
    std::atomic<int> aceitos{0};
    // Each session's error handler runs on its own thread and adds to the same list, so the list
    // is guarded by this mutex. The accepted count needs no lock, being atomic.
    std::mutex trava;
    QStringList motivos;
    auto trabalho = [&](int k) {
        auto c = db->acquire();
        auto s = sessao(*c);
        ClientDataSet ds;
        ds.setRemoteServer(s.get());
        ds.onReconcileError = [&](data::ReconcileEvent &e) {
            std::lock_guard<std::mutex> g(trava);
            motivos.append(e.error.message);
            return data::ReconcileAction::Cancel;
        };
        ds.setProviderName(QLatin1String(manifests::server::ProviderViagemNovo));
        ds.setCommandText(QString::fromUtf8(manifests::consulta::ViagemPorChave));
        ds.setParam("P0", QStringLiteral("01"));
        ds.setParam("P1", QStringLiteral("?"));
        ds.open();
        novaViagem(ds);
        // Here each session sends its own placeholder, 81234600 to 81234607, so the bill is the
        // only thing they compete for. The temporary byte array lives until the call ends, long
        // enough for manifesto() to copy the text.
        manifesto(ds, "VIA", "02", QByteArray::number(81234600 + k).constData());
        carrega(nivel(ds, Manifestos), 1);
        if (ds.applyUpdates(0) == 0)
            ++aceitos;
    };
    std::vector<std::thread> threads;
    for (int k = 0; k < sessoes; ++k)
        threads.emplace_back(trabalho, k);
    for (auto &t : threads)
        t.join();
    // Eight sessions, one bill: one apply succeeds and the other seven each leave exactly one
    // reason.
    EXPECT_EQ(aceitos.load(), 1);
    ASSERT_EQ(motivos.size(), sessoes - 1);
    // Two wordings are accepted, because which of them a losing session receives depends on how
    // far the winner had got when it tried to take the bill.
    for (const QString &m : motivos)
        EXPECT_TRUE(m.contains(QLatin1String("EM VIAGEM")) || m.contains(QLatin1String("outro Manifesto"))) << m.toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ViagemManifestoConhecimento")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Viagem")), 1);
    // Which session wins is not known beforehand, so the manifest's number is read from the stored
    // row. The boarding row must then name that same manifest.
    const QString manifesto =
        conn->scalar(QStringLiteral("SELECT Manifesto FROM ViagemManifestoConhecimento")).toString().trimmed();
    EXPECT_EQ(embarque(1), QStringList({"EM VIAGEM", "01", "VIA", manifesto, "01"}));
}

// The MDF-e status of a manifest guards it on the server as on the screen: a registered MDF-e
// ("100"-"105", "135") is not changed, so no "997" is written over it; one cancelled before
// sending ("997") takes no more bills.
TEST_F(ViagemNoBanco, mdfeStatusFreezesTheManifestOnTheServer)
{
    auto s = sessao(*conn);
    {
        ClientDataSet ds;
        abre(ds, *s, QStringLiteral("?"), manifests::server::ProviderViagem);
        novaViagem(ds);
        manifesto(ds, "MDFe", "02", "81234600", "SQLDataSet_ViagemManifesto");
        ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    }
    // a new electronic manifest waits to be sent
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT CodigoDoErroMDFe FROM ViagemManifesto")).toString(), "000");
    // For each status: `cancela` tells whether "997" may be written over it, `inclui` whether the
    // manifest may take another bill.
    struct Caso {
        const char *codigo;
        bool cancela, inclui;
    };
    // Only "997" separates the two answers: the manifest can be saved with "997" again but takes
    // no new bill. "000" and "215" allow both changes, and the codes from "100" to "135" listed
    // here allow neither.
    const Caso casos[] = {{"000", true, true},  {"100", false, false}, {"101", false, false}, {"104", false, false},
                          {"105", false, false}, {"135", false, false}, {"215", true, true},   {"997", true, false}};
    for (const Caso &k : casos) {
        conn->exec(QStringLiteral("UPDATE ViagemManifesto SET CodigoDoErroMDFe=:C"), {P("C", QLatin1String(k.codigo))});
        ClientDataSet d;
        abre(d, *s, QStringLiteral("00000001"), manifests::server::ProviderViagem);
        ClientDataSet *m = nivel(d, "SQLDataSet_ViagemManifesto");
        ASSERT_EQ(m->recordCount(), 1);
        recusas.clear();
        // the bill's own columns beside the row's, as the MDF-e screen fills them
        nivel(*m, "SQLDataSet_ViagemManifestoCTe")->fieldByName("SerieDoConhecimento")->setRequired(false);
        carrega(m, 6, "SQLDataSet_ViagemManifestoCTe");
        // Tries the load first. The boarding row is checked along with the result, since a refused
        // load must leave bill 6 waiting.
        EXPECT_EQ(d.applyUpdates(0), k.inclui ? 0 : 1) << k.codigo;
        EXPECT_EQ(embarque(6)[0], k.inclui ? "EM VIAGEM" : "AGUARDANDO EMBARQUE") << k.codigo;
        // Undoes the load in the tables, whether it was accepted or not, so that the next status
        // begins with an empty manifest and a free bill 6.
        conn->exec(QStringLiteral("DELETE FROM ViagemManifestoConhecimento"));
        conn->exec(QStringLiteral("UPDATE ConhecimentoAEmbarcar SET Situacao='AGUARDANDO EMBARQUE', Filial=NULL, Serie=NULL, "
                                  "Numero=NULL"));
        // Opened again so that the status change below travels alone, based on the stored manifest
        // and without the bill of the first half.
        d.close();
        abre(d, *s, QStringLiteral("00000001"), manifests::server::ProviderViagem);
        m = nivel(d, "SQLDataSet_ViagemManifesto");
        recusas.clear();
        m->edit();
        m->fieldByName("CodigoDoErroMDFe")->setValue("997");
        m->post();
        EXPECT_EQ(d.applyUpdates(0), k.cancela ? 0 : 1) << k.codigo;
        // When the change is refused, the code set at the start of the case must still be there;
        // when accepted, "997" has replaced it.
        EXPECT_EQ(conn->scalar(QStringLiteral("SELECT CodigoDoErroMDFe FROM ViagemManifesto")).toString().trimmed(),
                  QLatin1String(k.cancela ? "997" : k.codigo))
            << k.codigo;
    }
}

// The MDF-e answer columns are written only by the sending's methods, whatever the manifest's
// status: the trip packet that carries one is refused whole.
TEST_F(ViagemNoBanco, theTripProvidersNeverWriteTheMDFeAnswer)
{
    auto s = sessao(*conn);
    {
        ClientDataSet ds;
        abre(ds, *s, QStringLiteral("?"), manifests::server::ProviderViagem);
        novaViagem(ds);
        manifesto(ds, "MDFe", "02", "81234600", "SQLDataSet_ViagemManifesto");
        ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    }
    // One column changed alone on the manifest, the value sent and whether the server takes it.
    struct Caso {
        const char *campo, *valor;
        bool aceito;
    };
    // The same column CodigoDoErroMDFe appears on both sides: "100", "101" and "135" are answers
    // and are refused, while "997" is accepted because the screen writes it. CidadeDestino, an
    // ordinary column, shows that the packet itself is not what is refused.
    const Caso casos[] = {{"CodigoDoErroMDFe", "100", false}, {"CodigoDoErroMDFe", "101", false},
                          {"CodigoDoErroMDFe", "135", false}, {"DAMDFE", "35261211222333000181580010000000091000000097", false},
                          {"NumeroDoProtocolo", "135260000000077", false}, {"XML_MDFe", "<mdfeProc/>", false},
                          {"XML_MDFeCancelada", "<x/>", false}, {"CodigoDoErroMDFe", "997", true},
                          {"CidadeDestino", "CAMPINAS", true}};
    for (const auto &k : casos) {
        // Every case starts from "000", a status that does not lock the manifest, so a refusal can
        // only be due to the column and value being sent.
        conn->exec(QStringLiteral("UPDATE ViagemManifesto SET CodigoDoErroMDFe='000', DAMDFE=NULL, XML_MDFe=NULL"));
        ClientDataSet d;
        abre(d, *s, QStringLiteral("00000001"), manifests::server::ProviderViagem);
        ClientDataSet *m = nivel(d, "SQLDataSet_ViagemManifesto");
        ASSERT_EQ(m->recordCount(), 1);
        m->edit();
        m->fieldByName(k.campo)->setValue(QLatin1String(k.valor));
        m->post();
        recusas.clear();
        // A refusal can come back as a count of errors from the apply or as an exception from the
        // call. Both mean that the packet was not taken, so either one sets the flag.
        bool recusado = false;
        try {
            recusado = d.applyUpdates(0) != 0;
        } catch (const data::RemoteError &) {
            recusado = true;
        }
        EXPECT_EQ(recusado, !k.aceito) << k.campo << "=" << k.valor;
        // The column's name is put into the text because a bound parameter can only stand for a
        // value. The stored value must equal the one sent exactly when the case is accepted, so a
        // write that happened despite a refusal would be seen.
        const QString gravado =
            conn->scalar(QStringLiteral("SELECT %1 FROM ViagemManifesto").arg(QLatin1String(k.campo))).toString().trimmed();
        EXPECT_EQ(gravado == QLatin1String(k.valor), k.aceito) << k.campo << "=" << k.valor;
    }
}

// The MDF-e search finds a driver whatever the case and accents typed, on each engine, and
// shows the MDF-e status text of the manifest.
TEST_F(ViagemNoBanco, mdfeSearchIgnoresCaseAndAccentsOfTheDriversName)
{
    namespace mdfe = manifests::mdfe;
    // Stored in capitals with accents. The search for "joao da conceicao" has to match it although
    // it differs in both, and "CONCEIÇ" has to match as part of the name.
    conn->exec(QStringLiteral("INSERT INTO MotoristaProprietario (CnpjCpf, Nome) VALUES ('101.202.303-01', 'JOÃO DA CONCEIÇÃO')"));
    conn->exec(QStringLiteral("INSERT INTO Viagem (Filial, NumeroDaViagem, Motorista, Placa, Emissao, Situacao) VALUES ('01', "
                              "'00000001', '101.202.303-01', 'MDF-1001', :E, 'AGUARDANDO LIBERACAO')"),
               {data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 6, 15), QTime(0, 0)), data::FieldType::DateTime}});
    conn->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, CodigoDoErroMDFe) VALUES "
                              "('01', '00000001', 'MDFe', '00000001', '997')"));
    struct Caso {
        mdfe::TipoDePesquisa tipo;
        const char *texto;
        int linhas;
    };
    // The "Joaquim" case shows that a shared beginning is not enough. "1" finds trip "00000001",
    // so the number may be typed without its zeros, and "00000002" is a manifest that does not
    // exist.
    const Caso casos[] = {{mdfe::TipoDePesquisa::Motorista, "joao da conceicao", 1}, {mdfe::TipoDePesquisa::Motorista, "CONCEIÇ", 1},
                          {mdfe::TipoDePesquisa::Motorista, "Joaquim", 0},           {mdfe::TipoDePesquisa::Placa, "MDF-1001", 1},
                          {mdfe::TipoDePesquisa::Viagem, "1", 1},                    {mdfe::TipoDePesquisa::Manifesto, "00000002", 0}};
    for (const Caso &k : casos) {
        const mdfe::PesquisaDeMDFe p =
            mdfe::pesquisaDeMDFe(k.tipo, QStringLiteral("01"), QString::fromUtf8(k.texto), QDate(2026, 6, 1), QDate(2026, 6, 15));
        // The builder answers either with a statement or with a refusal text, so the text must be
        // empty before the SQL is run.
        ASSERT_TRUE(p.recusa.isEmpty()) << k.texto;
        const data::DataPacket r = conn->query(p.sql, p.params);
        ASSERT_EQ(r.rows.size(), k.linhas) << k.texto;
        // The description belongs to code '997', stored above. It is checked only where a row is
        // expected, since first() on an empty result is not allowed.
        if (k.linhas)
            EXPECT_EQ(r.rows.first().value(r.indexOf(QStringLiteral("DescricaoDoErro"))).toString(),
                      "Manifesto Cancelado antes do Envio para o SEFAZ")
                << k.texto;
    }
    // the period bounds the emission day whole
    const auto fora = mdfe::pesquisaDeMDFe(mdfe::TipoDePesquisa::Placa, QStringLiteral("01"), QStringLiteral("MDF-1001"),
                                           QDate(2026, 6, 16), QDate(2026, 6, 30));
    // The trip was issued on 15 June, the last day of the period used above. A period that starts
    // on the 16th must not find it.
    EXPECT_TRUE(conn->query(fora.sql, fora.params).rows.isEmpty());
}

// The MDF-e emission's and sending's searches take the period's last day whole: a trip stamped
// in the day's last second is found, the next day's first moment is not.
TEST_F(ViagemNoBanco, mdfeSearchesTakeTheLastDayWhole)
{
    namespace mdfe = manifests::mdfe;
    conn->exec(QStringLiteral("INSERT INTO MotoristaProprietario (CnpjCpf, Nome) VALUES ('101.202.303-01', 'JOAO')"));
    // the sending's list reads the origin branch's city
    conn->exec(QStringLiteral("INSERT INTO Filial (Filial, Empresa, Sigla) SELECT '01', '01', 'SPO' "
                              "WHERE NOT EXISTS (SELECT 1 FROM Filial WHERE Filial='01')"));
    // An update apart from the insert, because the branch may already exist with another city or
    // none. The city row is in turn added only when the name and state are absent, so the list
    // finds one match and not two.
    conn->exec(QStringLiteral("UPDATE Filial SET Cidade='SAO PAULO', Uf='SP' WHERE Filial='01'"));
    conn->exec(QStringLiteral("INSERT INTO Cidade (CodigoDaCidade, Cidade, Uf, CodigoIBGE) SELECT '999001', 'SAO PAULO', 'SP', '3550308' "
                              "WHERE NOT EXISTS (SELECT 1 FROM Cidade WHERE Cidade='SAO PAULO' AND Uf='SP')"));
    // The first moment is half a second after 23:59:59, so a limit written as "up to 23:59:59"
    // would miss it. The second is midnight of the 16th, which a limit that includes the next
    // day's start would wrongly take.
    const QDateTime emissoes[] = {QDateTime(QDate(2026, 6, 15), QTime(23, 59, 59, 500)), QDateTime(QDate(2026, 6, 16), QTime(0, 0))};
    for (int i = 0; i < 2; ++i) {
        const QString numero = QStringLiteral("0000000%1").arg(i + 1);
        conn->exec(QStringLiteral("INSERT INTO Viagem (Filial, NumeroDaViagem, Motorista, Placa, Emissao, Situacao) VALUES ('01', "
                                  ":N, '101.202.303-01', 'MDF-1001', :E, 'AGUARDANDO LIBERACAO')"),
                   {P("N", numero), data::Param{QStringLiteral("E"), emissoes[i], data::FieldType::DateTime}});
        // Trip and manifest share the number, "00000001" for the first moment and "00000002" for
        // the second, so the trip number in a result tells which moment was found.
        conn->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, CodigoDoErroMDFe) VALUES "
                                  "('01', :N, 'MDFe', :N, '000')"),
                   {P("N", numero)});
    }
    // Runs a search and returns the trip numbers it found. The column is looked up by name because
    // the searches are different statements and need not have it in the same place.
    auto viagens = [this](const QString &sql, const data::Params &params) {
        QStringList achadas;
        const data::DataPacket r = conn->query(sql, params);
        for (const auto &linha : r.rows)
            achadas << linha.value(r.indexOf(QStringLiteral("NumeroDaViagem"))).toString().trimmed();
        return achadas;
    };
    const QStringList soADoDia{QStringLiteral("00000001")};
    const auto emissao = mdfe::pesquisaDeMDFe(mdfe::TipoDePesquisa::Placa, QStringLiteral("01"), QStringLiteral("MDF-1001"),
                                              QDate(2026, 6, 1), QDate(2026, 6, 15));
    EXPECT_EQ(viagens(emissao.sql, emissao.params), soADoDia);
    // The sending's list has its own statement, so the same two trips are tried again in both of
    // its modes. Each must return only the trip of the 15th.
    for (auto modo : {mdfe::ModoDeEnvio::Aguardando, mdfe::ModoDeEnvio::PorEmissao}) {
        const auto envio = mdfe::pesquisaDeEnvio(modo, QStringLiteral("01"), {}, QDate(2026, 6, 1), QDate(2026, 6, 15));
        EXPECT_EQ(viagens(envio.sql, envio.params), soADoDia) << int(modo);
    }
}

TEST_F(ViagemNoBanco, everyNamedStatementRuns)
{
    namespace q = manifests::consulta;
    // The list is kept by hand: a statement added to the subsystem is only tried here once its
    // name is added.
    const char *const consultas[] = {
        q::ViagemVazia, q::ViagemPorChave, q::ManifestosDaViagem, q::ObservacoesDaViagem, q::ConhecimentosDoManifesto,
        q::ProdutosDoManifesto, q::ManifestosDaViagemMDFe, q::ConhecimentosDoManifestoMDFe, q::ViagensAbertas,
        q::CodigoDaCidade, q::LimiteDeEmbarque, q::SeriesDaFilial, q::SeriesDaFilialSemVia, q::FiliaisDestino,
        q::CidadeDaFilial, q::Estados, q::Parceiro, q::TotalDaViagem, q::VeiculoAtivoComMotorista, q::VeiculoComNomes,
        q::SegundoVeiculo, q::VeiculoAtivo, q::ContratoDaViagem, q::ProdutoPorCodigo, q::ProdutoPorDescricao,
        q::NotasDoConhecimento, q::SituacaoDeEmbarque, q::EmbarcaNoManifesto, q::DesembarcaDoManifesto,
        q::DesembarcaOManifesto, q::ManifestosDaViagemChaves, q::CodigoMDFeDoManifesto, q::SituacaoDaViagem, q::CancelaViagem,
        q::CancelaManifestos, q::ConhecimentosDaViagem, q::ConhecimentosDoManifestoChaves, q::ConhecimentoExiste, q::AlteraPeso, q::ConhecimentoPorNumero, q::ConhecimentoPorCodigoDeBarras, q::ConhecimentoPorDacte,
        q::TemLinhaDeEmbarque, q::XMLDoCTe, q::CidadeUfDaFilial, q::EstadosDoMDFe, q::CidadesDoEstado,
        q::FiliaisDoMDFe, q::PlacaDoVeiculo, q::CTePorChave, q::CTePorNumero, q::NotasAguardandoNaFilial, q::NotasAguardando,
        q::NumeroDoConhecimentoDaNota, q::FiliaisDaImpressao, q::FormularioDoManifesto, q::MarcaManifestoImpresso};
    // One common set of sample values for all the statements. Names that differ only in case, such
    // as "filiallancamento" and "FilialLancamento", are both present because the match below is
    // case-sensitive.
    const data::Params valores{P("P0", "01"), P("P1", "X"), P("P2", "VIA"), P("Filial", "01"), P("NumeroDaViagem", "00000001"),
                               P("Serie", "VIA"), P("Manifesto", "00000001"), P("Numero", "00000001"), P("Cidade", "X"),
                               P("Uf", "SP"), P("Chave", "1"), P("Placa", "ABC-1234"), P("Texto", "%A\\%%"),
                               P("filiallancamento", "01"), P("FilialLancamento", "01"), P("controle", "1"), P("Controle", "1"),
                               P("FilialAtual", "01"), P("Peso", 1.0), P("PesoCubado", 1.0), P("DACTE", "1"),
                               P("FilialOrigem", "01"), P("FilialDestino", "02"), P("SerieDoConhecimento", "UNI"),
                               P("Conhecimento", "00000001"), P("P3", "1"), P("Uf1", ""), P("Uf2", "EX"),
                               P("TipoDeFormulario", "MANIFESTO DE VIAGEM")};
    for (const char *sql : consultas) {
        const QString texto = QString::fromUtf8(sql);
        data::Params usados;
        // Binds only the parameters a statement mentions. The word boundary keeps a short name
        // from matching a longer one: ":Uf" is not found in a text that has only ":Uf1".
        for (const data::Param &p : valores)
            if (texto.contains(QRegularExpression(QStringLiteral(":%1\\b").arg(p.name))))
                usados.append(p);
        // Some of these statements change data, such as the ones that cancel a trip, so each runs
        // in its own transaction and is undone. On PostgreSQL the rollback is also what makes the
        // connection usable again after a statement fails.
        conn->begin();
        EXPECT_NO_THROW(conn->query(texto, usados)) << sql;
        conn->rollback();
    }
    // the invoice look-up narrowed by its issuer
    EXPECT_NO_THROW(conn->query(QString::fromUtf8(q::NotasAguardandoNaFilial) + QString::fromUtf8(q::ENotaDoEmitente),
                                {P("P0", "01"), P("P2", "1"), P("P3", "1")}));
    // every search mode runs too
    for (auto modo : {manifests::ModoDePesquisa::NumeroDaViagem, manifests::ModoDePesquisa::AguardandoLiberacao,
                      manifests::ModoDePesquisa::Motorista, manifests::ModoDePesquisa::Placa, manifests::ModoDePesquisa::Periodo}) {
        // The filters are built in code according to the mode, so each mode yields a different
        // statement and has to be run to be checked. Only the execution is tested here, not the
        // rows.
        const auto p = manifests::pesquisaDeViagem(modo, QStringLiteral("01"), QStringLiteral("1"), QDate(2026, 12, 1),
                                                   QDate(2026, 12, 31));
        EXPECT_NO_THROW(conn->query(p.sql, p.params)) << p.sql.toStdString();
    }
    // so does the search screen's every-branch form, and each of the printing screen's searches
    for (auto modo : {manifests::ModoDePesquisa::NumeroDaViagem, manifests::ModoDePesquisa::Periodo}) {
        // With this scope the branch is passed empty, which changes the statement's filter; a
        // search by number and one by period are tried.
        const auto p = manifests::pesquisaDeViagem(modo, QString(), QStringLiteral("1"), QDate(2026, 12, 1), QDate(2026, 12, 31),
                                                   manifests::AlcanceDaPesquisa::TodasAsFiliais);
        EXPECT_NO_THROW(conn->query(p.sql, p.params)) << p.sql.toStdString();
    }
    // The four combinations of origin and destination, each either empty or in the "01-SP" form of
    // branch and state, since an empty side may change the text of the statement.
    for (const auto &[origem, destino] : {std::pair{"", ""}, {"01-SP", ""}, {"", "02-RJ"}, {"01-SP", "02-RJ"}}) {
        const auto p = manifests::pesquisaDeManifestos(QLatin1String(origem), QLatin1String(destino), QDate(2026, 12, 1),
                                                       QDate(2026, 12, 31));
        EXPECT_NO_THROW(conn->query(p.sql, p.params)) << p.sql.toStdString();
    }
    const auto daViagem = manifests::manifestosDaViagem(QStringLiteral("00000001"), QStringLiteral("01"));
    EXPECT_NO_THROW(conn->query(daViagem.sql, daViagem.params));
    // the description search takes the typed "%" literally
    conn->exec(QStringLiteral("INSERT INTO CheckListProduto (CodigoDoProduto, Descricao, Valor) VALUES ('000001', 'LONA 100%', 5), "
                              "('000002', 'LONA 1000', 6)"));
    // "LONA 100%" and "LONA 1000" both contain "100", so a typed "%" taken as a wildcard would
    // find the two. With contemLiteral() only the first matches.
    EXPECT_EQ(conn->query(QString::fromUtf8(q::ProdutoPorDescricao),
                          {P("Filial", "01"), P("Texto", manifests::contemLiteral(QStringLiteral("100%")))})
                  .rows.size(),
              1);
}

} // namespace

namespace {

// The print providers serve the same record on both engines: types and text sizes as promised,
// the observation lines and the bills nested, "%" in series and number matching any manifest.
TEST_F(ViagemNoBanco, printProvidersServeTheirRecord)
{
    // SetUp() registers only the two providers that write trips, so the print ones are added here,
    // before a session asks for them.
    registry->add(manifests::server::providerDeViagemImp());
    registry->add(manifests::server::providerDeViagemManifestoImp());
    conn->exec(QStringLiteral("INSERT INTO MotoristaProprietario (CnpjCpf, Nome, ValidadeDaCnh) VALUES ('123.456.789-00', 'ANA', :V)"),
               {P("V", QDateTime(QDate(2027, 1, 31), QTime()))});
    conn->exec(QStringLiteral("INSERT INTO Viagem (Filial, NumeroDaViagem, Placa, Motorista, Proprietario, Emissao) VALUES "
                              "('01', '00000001', 'ABC-1234', '123.456.789-00', '123.456.789-00', :E)"),
               {P("E", QDateTime(QDate(2026, 12, 17), QTime()))});
    conn->exec(QStringLiteral("INSERT INTO ViagemObservacao (Filial, NumeroDaViagem, Linha, Observacao) VALUES ('01', '00000001', "
                              "'001', 'FRAGIL')"));
    // Two manifests of different series on one trip, which the searches with "%" further down tell
    // apart.
    conn->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino) VALUES "
                              "('01', '00000001', 'VIA', '00000011', '02'), ('01', '00000001', 'MDFe', '00000012', '02')"));
    // Two invoices on bill 1, which the print record must sum up as a count of 2 with "501" as the
    // number shown.
    conn->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico) "
                              "VALUES ('01', '000000000001', '1', '501', '1', '01'), ('01', '000000000001', '1', '502', '1', '01')"));
    // No weight is given in this row, so the 10.5 expected later has to come from the bill that
    // the fixture inserted.
    conn->exec(QStringLiteral("INSERT INTO ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, "
                              "Controle) VALUES ('01', '00000001', 'VIA', '00000011', '01', '000000000001')"));
    auto s = sessao(*conn);

    ClientDataSet viagem;
    viagem.setRemoteServer(s.get());
    viagem.setProviderName(QLatin1String(manifests::server::ProviderViagemImp));
    viagem.setParam(QStringLiteral("Filial"), QStringLiteral("01"));
    viagem.setParam(QStringLiteral("NumeroDaViagem"), QStringLiteral("00000001"));
    viagem.open();
    ASSERT_EQ(viagem.recordCount(), 1);
    // What the print form relies on: the type of each column and the size of its text. A size of 0
    // marks a column whose size is not checked, as with the dates.
    const struct {
        const char *campo;
        data::FieldType tipo;
        int tamanho;
    } campos[] = {{"Filial", data::FieldType::String, 2},      {"NomeDoMotorista", data::FieldType::String, 60},
                  {"Marca", data::FieldType::String, 30},      {"CidadeVeiculo", data::FieldType::String, 30},
                  {"Emissao", data::FieldType::DateTime, 0},   {"ValidadeDaCnh", data::FieldType::DateTime, 0},
                  {"CelularProprietario", data::FieldType::String, 60}};
    for (const auto &c : campos) {
        const data::Field *f = viagem.fieldByName(QLatin1String(c.campo));
        EXPECT_EQ(f->dataType(), c.tipo) << c.campo;
        if (c.tamanho)
            EXPECT_EQ(f->size(), c.tamanho) << c.campo;
    }
    // The trip stores only the driver's document; the name and the licence's expiry come from the
    // row inserted above with the same document.
    EXPECT_EQ(viagem.fieldByName("NomeDoMotorista")->asString().trimmed(), "ANA");
    EXPECT_EQ(viagem.fieldByName("ValidadeDaCnh")->asDateTime().date(), QDate(2027, 1, 31));
    ClientDataSet *obs = nivel(viagem, "SQLDataSet_ViagemObs");
    ASSERT_EQ(obs->recordCount(), 1);
    EXPECT_EQ(obs->fieldByName("Observacao")->asString().trimmed(), "FRAGIL");

    ClientDataSet manifestos;
    manifestos.setRemoteServer(s.get());
    manifestos.setProviderName(QLatin1String(manifests::server::ProviderViagemManifestoImp));
    // Opens the manifests again for another series and number and returns how many came. The close
    // comes first because the parameters take effect when the dataset is opened.
    const auto abre = [&manifestos](const char *serie, const char *numero) {
        manifestos.close();
        manifestos.setParam(QStringLiteral("P0"), QStringLiteral("01"));
        manifestos.setParam(QStringLiteral("P1"), QStringLiteral("00000001"));
        manifestos.setParam(QStringLiteral("P2"), QLatin1String(serie));
        manifestos.setParam(QStringLiteral("P3"), QLatin1String(numero));
        manifestos.open();
        return manifestos.recordCount();
    };
    EXPECT_EQ(abre("%", "%"), 2);
    EXPECT_EQ(abre("VIA", "%"), 1);
    // "00000012" exists but belongs to series "MDFe", so with "VIA" nothing is found: both
    // conditions must hold together.
    EXPECT_EQ(abre("VIA", "00000012"), 0);
    // Besides checking the exact key, this leaves the dataset on the manifest that has the bill,
    // which the checks below read.
    ASSERT_EQ(abre("VIA", "00000011"), 1);
    EXPECT_EQ(manifestos.fieldByName("SiglaDestino")->dataType(), data::FieldType::String);
    EXPECT_EQ(manifestos.fieldByName("SiglaDestino")->size(), 6);
    EXPECT_EQ(manifestos.fieldByName("FoneOrigem")->size(), 40);
    ClientDataSet *cnh = nivel(manifestos, "SQLDataSet_ViagemManifestoCImp");
    ASSERT_EQ(cnh->recordCount(), 1);
    // The types are checked one by one because counts and weights calculated in SQL can come back
    // with a different type on each engine, and the form needs the same one.
    const struct {
        const char *campo;
        data::FieldType tipo;
    } doConhecimento[] = {{"Peso", data::FieldType::Float},         {"PesoCubado", data::FieldType::Float},
                          {"Volumes", data::FieldType::Integer},    {"QtdeNf", data::FieldType::Integer},
                          {"DataDeEmissao", data::FieldType::DateTime}, {"NotaFiscal", data::FieldType::String},
                          {"NomeDoRemente", data::FieldType::String}};
    for (const auto &c : doConhecimento)
        EXPECT_EQ(cnh->fieldByName(QLatin1String(c.campo))->dataType(), c.tipo) << c.campo;
    EXPECT_EQ(cnh->fieldByName("QtdeNf")->asInteger(), 2);
    EXPECT_EQ(cnh->fieldByName("NotaFiscal")->asString().trimmed(), "501");
    EXPECT_DOUBLE_EQ(cnh->fieldByName("Peso")->asFloat(), 10.5);

    // the per-invoice statement: one row per invoice with the manifest's freight for the bill
    conn->exec(QStringLiteral("UPDATE CONHECIMENTO SET CifFob='FOB' WHERE Controle='000000000001'"));
    // A freight of 75 for bill 1 on this manifest, kept in a table of its own and tied to both the
    // bill and the manifest.
    conn->exec(QStringLiteral("INSERT INTO ConhecimentoFrete (FilialLancamento, Controle, Filial, NumeroDaViagem, Serie, Manifesto, "
                              "FilialDestino, ValorDoFrete) VALUES ('01', '000000000001', '01', '00000001', 'VIA', '00000011', '02', 75)"));
    const data::DataPacket notas = conn->query(QString::fromUtf8(manifests::consulta::NotasDosConhecimentosDoManifesto),
                                               {P("filial", "01"), P("viagem", "00000001"), P("manifesto", "00000011"), P("serie", "VIA")});
    ASSERT_EQ(notas.rows.size(), 2);
    // Finds a column without regard to case, since PostgreSQL turns unquoted names to lower case
    // while SQLite keeps them as written. Gives -1 when the column is absent.
    const auto coluna = [&notas](const char *nome) {
        for (int i = 0; i < notas.fields.size(); ++i)
            if (notas.fields[i].name.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    ASSERT_GE(coluna("tipofrete"), 0);
    // The bill was set to 'FOB' above and the statement returns only "F".
    EXPECT_EQ(notas.rows[0].value(coluna("tipofrete")).toString().trimmed(), "F");
    EXPECT_EQ(notas.rows[0].value(coluna("notafiscal")).toString().trimmed(), "501");
    EXPECT_EQ(notas.rows[1].value(coluna("notafiscal")).toString().trimmed(), "502");
    // The second invoice's row carries the full 75 as well: the freight is the bill's and is
    // repeated on each invoice, not divided, so adding up the rows would count it twice.
    EXPECT_DOUBLE_EQ(notas.rows[1].value(coluna("valordofrete")).toDouble(), 75);
    // The bill's number of invoices is likewise repeated, already 2 on the first row.
    EXPECT_EQ(notas.rows[0].value(coluna("NumeroDeNotas")).toInt(), 2);
}

} // namespace
