// The delivery-list packet on each engine (SQLite here, PostgreSQL with the test command's
// cluster): the server's numbers per branch and series, the vehicle and its limit checked again,
// the state guards, the bills' boarding state, the release of a printed list and the pickup
// weights written all or none.
#include "delivery/server/tests/RelacaoDeEntregaNoBanco.h"
#include "appserver/db/Providers.h"
#include "appserver/db/tests/DbFixture.h"
#include "delivery/lists/Consultas.h"
#include "delivery/server/ServidorRelacaoDeEntrega.h"
#include "pickups/ConsultasDaColetaConsulta.h"
#include "registers/RelatoriosFrota.h"
#include "platform/data/ClientDataSet.h"

#include <QSet>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

using namespace cv;
using cv::db::test::P;
using data::ClientDataSet;
namespace sv = cv::delivery::server;

namespace {

using namespace cv::delivery::test;

// Follows one full packet, with two notes, a bill and a pickup, from the client's placeholder
// values to the stored rows, then checks how the numbers go on.
TEST_F(RelacaoDeEntregaNoBanco, numeroDoServidorPorFilialESerieComDetalhesELinhas)
{
    auto s = sessao(*conn);
    ClientDataSet ds;
    abre(ds, *s);
    EXPECT_TRUE(ds.isEmpty());
    novaLista(ds);
    observacao(ds, "PRIMEIRA");
    observacao(ds, "SEGUNDA");
    poeConhecimento(ds, 1);
    poeColeta(ds, 1);
    ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    // The number given by the server comes back into the client's dataset, replacing the 81234567
    // that was posted.
    EXPECT_EQ(ds.fieldByName("RelacaoDeEntrega")->asString(), QStringLiteral("00000001"));
    // People and login come from the vehicle and the session. ABC-1234 has MOTORISTA as its
    // titular, so TitularRPA is the driver's 111 and not the owner's 222.
    EXPECT_EQ(linha(QStringLiteral("SELECT RelacaoDeEntrega, Usuario, Motorista, Proprietario, TitularRPA, NomeDoMotorista, "
                                   "Situacao FROM RelacaoDeEntrega")),
              QStringLiteral("00000001|ANA|111|222|111|JOSE MOTORISTA|AGUARDANDO IMPRESSAO"));
    // The posted time of 10:31:07 is dropped and only the day is kept, which the period searches
    // on this column rely on.
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT Emissao FROM RelacaoDeEntrega")).toDateTime(),
              QDateTime(QDate(2026, 12, 18), QTime(0, 0)));
    // The nested rows were posted while the list still had its temporary number, so the server has
    // to carry the new one down to them.
    EXPECT_EQ(linha(QStringLiteral("SELECT RelacaoDeEntrega, Controle FROM RelacaoDeEntregaConhecimento")),
              QStringLiteral("00000001|") + controle(1));
    EXPECT_EQ(linha(QStringLiteral("SELECT RelacaoDeEntrega, Controle FROM RelacaoDeEntregaColeta")),
              QStringLiteral("00000001|") + controle(1));
    // The notes were posted without a line number. They must be numbered from 001 in the order
    // they were appended.
    QStringList obs;
    for (const auto &r : conn->query(QStringLiteral("SELECT RelacaoDeEntrega, Linha, Observacao FROM RelacaoDeEntregaObs ORDER BY Linha")).rows)
        obs << r.value(0).toString() + u'/' + r.value(1).toString() + u'/' + r.value(2).toString().trimmed();
    EXPECT_EQ(obs, QStringList({"00000001/001/PRIMEIRA", "00000001/002/SEGUNDA"}));
    // No list may remain under the temporary number, not even beside the right one.
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT Count(*) FROM RelacaoDeEntrega WHERE RelacaoDeEntrega='81234567'")).toInt(), 0);

    // Another series in between shows that each has its own count: REC goes to 2, RE2 starts at 1,
    // and REC goes on to 3.
    EXPECT_EQ(criaLista(*s), QStringLiteral("00000002"));
    EXPECT_EQ(criaLista(*s, {}, "RE2"), QStringLiteral("00000001"));
    EXPECT_EQ(criaLista(*s), QStringLiteral("00000003"));
}

// Every session inserts into the same branch and series at once, so numbers read without
// protection against the others would show up as a duplicate or a refusal.
TEST_F(RelacaoDeEntregaNoBanco, vinteSessoesAoMesmoTempoTemNumerosSemFalhas)
{
    // All twenty lists use the same vehicle, so the fixture's limit of 5 would refuse most of them
    // for a reason this test is not about.
    limite(100);
    constexpr int sessoes = 20;
    // Guards both result lists, which the threads append to. Failures are collected here and
    // asserted later on the main thread.
    std::mutex m;
    QStringList numeros, erros;
    auto trabalho = [&](int) {
        // Each thread takes its own connection and builds its own session on it. The connection is
        // declared first, so it is released after the session and dataset that use it.
        auto c = db->acquire();
        auto s = sessao(*c);
        ClientDataSet ds;
        abreParaNova(ds, *s, [&](const QString &erro) {
            std::lock_guard<std::mutex> l(m);
            erros << erro;
        });
        novaLista(ds);
        if (ds.applyUpdates(0) == 0) {
            std::lock_guard<std::mutex> l(m);
            numeros << ds.fieldByName("RelacaoDeEntrega")->asString();
        }
    };
    std::vector<std::thread> threads;
    for (int k = 0; k < sessoes; ++k)
        threads.emplace_back(trabalho, k);
    // All threads are joined before the results are read, so no lock is needed from here on.
    for (auto &t : threads)
        t.join();
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    // Threads finish in no fixed order. The numbers are zero-padded to eight digits, so sorting
    // them as text also sorts them by value.
    numeros.sort();
    QStringList esperados;
    for (int i = 1; i <= sessoes; ++i)
        esperados << QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'));
    // Comparing with the full run from 00000001 to 00000020 catches a gap, a duplicate and a
    // missing list in one step.
    EXPECT_EQ(numeros, esperados);
}

// Only lists that still wait for their return count against the vehicle. With a limit of 2, one
// printed list beside a BAIXADA and a CANCELADA counts as 1 and leaves room; two open lists reach
// 2 and refuse the next. A limit of 0 refuses even the first list.
TEST_F(RelacaoDeEntregaNoBanco, limiteDeListasDoVeiculoNoServidor)
{
    // The limit is filled in for each case, so the message must show the branch's configured
    // value, not the number of lists found.
    const QString cheio = QString::fromUtf8("Este Veículo já possui o Limite de %1 Relações de Entrega\n"
                                            "sem registro de Baixa, favor Baixar pelo menos uma antes de Continuar...");
    struct Caso {
        int limite;
        std::initializer_list<const char *> gravadas;
        const char *recusa;   // nullptr: stored
    } const casos[] = {
        {0, {}, "0"},
        {2, {"AGUARDANDO IMPRESSAO", "DOCUMENTO IMPRESSO"}, "2"},
        {2, {"DOCUMENTO IMPRESSO", "BAIXADA", "CANCELADA"}, nullptr},
        {3, {"AGUARDANDO IMPRESSAO", "DOCUMENTO IMPRESSO"}, nullptr},
    };
    int k = 0;
    for (const Caso &c : casos) {
        // Lists from the previous case would count against the same vehicle, so the table is
        // emptied each time.
        conn->exec(QStringLiteral("DELETE FROM RelacaoDeEntrega"));
        limite(c.limite);
        int n = 500;
        // Stored lists are numbered 00000501, 00000502 and so on. The temporary byte array lives
        // until the call ends, so passing its pointer is valid.
        for (const char *situacao : c.gravadas)
            listaGravada(QByteArray::number(++n).rightJustified(8, '0').constData(), situacao);
        recusas.clear();
        auto s = sessao(*conn);
        // Each case uses a series of its own, S1 to S4, apart from the REC of the lists stored
        // above.
        const QString numero = criaLista(*s, {}, QByteArray("S").append(QByteArray::number(++k)).constData());
        if (c.recusa) {
            EXPECT_TRUE(numero.isEmpty()) << "limite " << c.limite;
            // Comparing the whole list also proves that the refusal was reported once and that no
            // other message came with it.
            EXPECT_EQ(recusas, QStringList{cheio.arg(QLatin1String(c.recusa))}) << "limite " << c.limite;
        } else {
            EXPECT_FALSE(numero.isEmpty()) << "limite " << c.limite << ": " << recusas.join(u'\n').toStdString();
        }
    }
}

// The server looks the vehicle up again by its plate instead of believing what the client posted,
// and derives the RPA titular from it.
TEST_F(RelacaoDeEntregaNoBanco, veiculoConferidoETitularDoRPA)
{
    // Spaces and lower case are deliberate: the titular word must be recognised regardless of
    // both.
    veiculo("MOT-0001", " motorista ");
    veiculo("PRO-0001", "PROPRIETARIO");
    // An empty titular falls to the owner, so the expected value is 222 just as for PROPRIETARIO.
    veiculo("VAZ-0001", "");
    veiculo("INA-0001", "MOTORISTA", "NAO");
    // Driver 999 is not in the people table, so this vehicle counts as one without a driver
    // although its column is filled.
    veiculo("SEM-0001", "MOTORISTA", "SIM", "999");
    // A case has either an expected titular or an expected refusal; the other pointer is null and
    // decides the branch taken below.
    const struct {
        const char *placa, *titular, *recusa;
    } casos[] = {
        {"MOT-0001", "111", nullptr},
        {"PRO-0001", "222", nullptr},
        {"VAZ-0001", "222", nullptr},
        {"INA-0001", nullptr, "Veiculo INATIVO. Selecione um veículo ativo para Continuar."},
        {"SEM-0001", nullptr, "Veiculo sem Motorista, Você deverá Cadastrar um Motorista para este Veículo para Continuar."},
        {"XYZ-9999", nullptr, "Veículo não Cadastrado"},
    };
    auto s = sessao(*conn);
    for (const auto &c : casos) {
        recusas.clear();
        // Accepted cases each use a different plate, so the vehicle limit does not come into play
        // although the lists pile up.
        const QString numero = criaLista(*s, {}, "REC", c.placa);
        if (c.titular) {
            EXPECT_EQ(linha(QStringLiteral("SELECT TitularRPA FROM RelacaoDeEntrega WHERE RelacaoDeEntrega=:N"), {P("N", numero)}),
                      QLatin1String(c.titular))
                << c.placa;
        } else {
            EXPECT_TRUE(numero.isEmpty()) << c.placa;
            EXPECT_EQ(recusas, QStringList{QString::fromUtf8(c.recusa)}) << c.placa;
        }
    }
}

// The session writes for branch 02 while the posted list says 01. The branch of the session
// decides, and the message names it.
TEST_F(RelacaoDeEntregaNoBanco, listaDeOutraFilialRecusada)
{
    auto s = sessao(*conn, "ANA", "02");
    EXPECT_TRUE(criaLista(*s).isEmpty());
    EXPECT_EQ(recusas, QStringList{QString::fromUtf8("A Relação de Entrega deve ser da Filial 02")});
    // A refusal must leave no row behind, not just report an error.
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT Count(*) FROM RelacaoDeEntrega")).toInt(), 0);
}

// Each case: a stored list in one state, at one installation, with or without a contract, and
// the change the client sends; stored or refused.
TEST_F(RelacaoDeEntregaNoBanco, transicoesPeloProvider)
{
    // This vehicle has the same driver, owner and titular as ABC-1234. A change of plate alone
    // therefore agrees with the people already on the list, and only the list's state can refuse
    // it.
    veiculo("OUT-0001", "MOTORISTA");
    // One value for each kind of change the client can send; the switch below turns it into edits
    // on the open dataset.
    enum class Mudanca { Placa, Imprime, Cancela, Baixa, Exclui, Observacao, IncluiConhecimento, ExcluiConhecimento };
    struct Caso {
        const char *nome, *situacao, *instalacao;
        // With comItem the list is created holding bill 1, which is what the print and removal
        // cases need; without it the list is empty.
        bool contrato, comItem;
        Mudanca mudanca;
        bool grava;
    } const casos[] = {
        {"placa de impressa", "DOCUMENTO IMPRESSO", "TESTE", false, true, Mudanca::Placa, false},
        {"placa aguardando", "AGUARDANDO IMPRESSAO", "TESTE", false, true, Mudanca::Placa, true},
        {"imprime sem itens", "AGUARDANDO IMPRESSAO", "TESTE", false, false, Mudanca::Imprime, false},
        {"imprime com itens", "AGUARDANDO IMPRESSAO", "TESTE", false, true, Mudanca::Imprime, true},
        {"cancela impressa", "DOCUMENTO IMPRESSO", "TESTE", false, true, Mudanca::Cancela, false},
        {"cancela impressa FENDRAL", "DOCUMENTO IMPRESSO", "FENDRAL", false, true, Mudanca::Cancela, true},
        {"cancela aguardando", "AGUARDANDO IMPRESSAO", "TESTE", false, true, Mudanca::Cancela, true},
        {"cancela com contrato", "AGUARDANDO IMPRESSAO", "FENDRAL", true, true, Mudanca::Cancela, false},
        {"baixa pelo cliente", "DOCUMENTO IMPRESSO", "TESTE", false, true, Mudanca::Baixa, false},
        {"exclui a lista", "AGUARDANDO IMPRESSAO", "TESTE", false, true, Mudanca::Exclui, false},
        {"observacao em impressa", "DOCUMENTO IMPRESSO", "FENDRAL", false, true, Mudanca::Observacao, false},
        {"conhecimento em impressa", "DOCUMENTO IMPRESSO", "TESTE", false, true, Mudanca::IncluiConhecimento, false},
        {"conhecimento em impressa FENDRAL", "DOCUMENTO IMPRESSO", "FENDRAL", false, true, Mudanca::IncluiConhecimento, true},
        {"conhecimento em impressa CABRUNEL", "DOCUMENTO IMPRESSO", "CABRUNEL", false, true, Mudanca::IncluiConhecimento, true},
        {"conhecimento em baixada", "BAIXADA", "FENDRAL", false, true, Mudanca::IncluiConhecimento, false},
        {"tira conhecimento de impressa ZEMBA", "DOCUMENTO IMPRESSO", "ZEMBA", false, true, Mudanca::ExcluiConhecimento, true},
        {"tira conhecimento de impressa", "DOCUMENTO IMPRESSO", "TESTE", false, true, Mudanca::ExcluiConhecimento, false},
        {"tira conhecimento de cancelada", "CANCELADA", "ZEMBA", false, true, Mudanca::ExcluiConhecimento, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The list's bills go before the lists themselves, so no bill row is left pointing to a
        // deleted list.
        conn->exec(QStringLiteral("DELETE FROM RelacaoDeEntregaConhecimento"));
        conn->exec(QStringLiteral("DELETE FROM RelacaoDeEntrega"));
        // Bill 1 is used again by nearly every case. If it stayed EM ENTREGA from the last one,
        // the server would refuse to put it on the new list.
        conn->exec(QStringLiteral("UPDATE ConhecimentoAEmbarcar SET Situacao='AGUARDANDO ENTREGA', Filial=NULL, Serie=NULL, Numero=NULL"));
        // The list is always created under the same plain conditions; state, contract and
        // installation are applied afterwards, so creation cannot fail because of the case's own
        // settings.
        instalacao("TESTE");
        limite(5);
        auto s = sessao(*conn);
        const QString numero = criaLista(*s, c.comItem ? std::initializer_list<int>{1} : std::initializer_list<int>{});
        ASSERT_FALSE(numero.isEmpty()) << recusas.join(u'\n').toStdString();
        // The state is written directly because the provider's own guards would refuse several of
        // these transitions. There is just one list at this point, so no WHERE is needed.
        conn->exec(QStringLiteral("UPDATE RelacaoDeEntrega SET Situacao=:S, FilialContrato=:F"),
                   {P("S", QLatin1String(c.situacao)), P("F", c.contrato ? QVariant(QStringLiteral("01")) : QVariant())});
        // The session already exists when the name changes, and the outcome still follows the new
        // name: the same change to a printed list is stored at some installations and refused at
        // others.
        instalacao(c.instalacao);
        recusas.clear();
        ClientDataSet ds;
        // The dataset is loaded after the direct update, so the client starts from the state under
        // test.
        abre(ds, *s, numero);
        ASSERT_FALSE(ds.isEmpty());
        const auto muda = [&](const char *campo, const char *valor) {
            ds.edit();
            ds.fieldByName(campo)->setValue(QLatin1String(valor));
            ds.post();
        };
        // Taken before the change is sent, to compare with what is stored after a refusal.
        QString antes = linha(QStringLiteral("SELECT Placa, Situacao FROM RelacaoDeEntrega"));
        switch (c.mudanca) {
        case Mudanca::Placa:
            ds.edit();
            ds.fieldByName("Placa")->setValue("OUT-0001");
            ds.post();
            break;
        case Mudanca::Imprime: muda("Situacao", "DOCUMENTO IMPRESSO"); break;
        case Mudanca::Cancela: muda("Situacao", "CANCELADA"); break;
        case Mudanca::Baixa: muda("Situacao", "BAIXADA"); break;
        case Mudanca::Exclui: ds.remove(); break;
        case Mudanca::Observacao: observacao(ds, "NOVA"); break;
        case Mudanca::IncluiConhecimento: poeConhecimento(ds, 2); break;
        // Bill 1 is the only bill on the list and so the current row; no search is needed before
        // removing it.
        case Mudanca::ExcluiConhecimento: nivel(ds, Cnh)->remove(); break;
        }
        // Some guards refuse the packet as a whole with an exception; aplica turns that into a
        // count and a message, so both kinds of refusal are checked alike.
        const int erros = aplica(ds);
        if (c.grava) {
            EXPECT_EQ(erros, 0) << recusas.join(u'\n').toStdString();
        } else {
            // A refusal means exactly one message and an unchanged database: same plate and state,
            // same bills, no note. The cases never store a note, so that count is 0 throughout.
            EXPECT_GT(erros, 0);
            EXPECT_EQ(recusas.size(), 1);
            EXPECT_EQ(linha(QStringLiteral("SELECT Placa, Situacao FROM RelacaoDeEntrega")), antes);
            EXPECT_EQ(conn->scalar(QStringLiteral("SELECT Count(*) FROM RelacaoDeEntregaConhecimento")).toInt(), c.comItem ? 1 : 0);
            EXPECT_EQ(conn->scalar(QStringLiteral("SELECT Count(*) FROM RelacaoDeEntregaObs")).toInt(), 0);
        }
    }
}

TEST_F(RelacaoDeEntregaNoBanco, placaTrocadaLevaAsPessoasDoVeiculo)
{
    // Here the titular is PROPRIETARIO, so the right value for this plate is 222.
    veiculo("OUT-0001", "PROPRIETARIO");
    auto s = sessao(*conn);
    const QString numero = criaLista(*s);
    ClientDataSet ds;
    abre(ds, *s, numero);
    ds.edit();
    ds.fieldByName("Placa")->setValue("OUT-0001");
    // Driver and owner are the same for both vehicles; only this value is wrong. One person who
    // differs from the vehicle's is enough to refuse the change.
    ds.fieldByName("TitularRPA")->setValue("111");
    ds.post();
    EXPECT_GT(aplica(ds), 0);
    EXPECT_EQ(recusas, QStringList{QString::fromUtf8("Motorista, Proprietário e Titular do RPA devem ser os do Veículo")});
    // The plate is part of the refused row, so it stays as it was.
    EXPECT_EQ(linha(QStringLiteral("SELECT Placa FROM RelacaoDeEntrega")), QStringLiteral("ABC-1234"));
}

// The list whose plate changes is stored under its old plate: it does not free a place on the
// new vehicle's count.
TEST_F(RelacaoDeEntregaNoBanco, placaTrocadaParaVeiculoNoLimiteRecusada)
{
    veiculo("OUT-0001", "PROPRIETARIO");
    // One list is allowed per vehicle. OUT-0001 reaches that with the printed list below, while
    // ABC-1234 still has none, so the new list can be created there.
    limite(1);
    listaGravada("00000501", "DOCUMENTO IMPRESSO", "OUT-0001");
    auto s = sessao(*conn);
    const QString numero = criaLista(*s);
    ASSERT_FALSE(numero.isEmpty()) << recusas.join(u'\n').toStdString();
    ClientDataSet ds;
    abre(ds, *s, numero);
    ds.edit();
    // All people are set to those of the new vehicle, so the check on people passes and the limit
    // is the only reason left to refuse.
    for (const auto &[campo, valor] : {std::pair{"Placa", "OUT-0001"}, {"Motorista", "111"}, {"Proprietario", "222"},
                                       {"TitularRPA", "222"}})
        ds.fieldByName(campo)->setValue(QLatin1String(valor));
    ds.post();
    recusas.clear();
    // OUT-0001 already has one open list against a limit of 1, so the moved list would be its
    // second.
    EXPECT_GT(aplica(ds), 0);
    EXPECT_EQ(recusas, QStringList{QString::fromUtf8("Este Veículo já possui o Limite de 1 Relações de Entrega\n"
                                                     "sem registro de Baixa, favor Baixar pelo menos uma antes de Continuar...")});
    EXPECT_EQ(linha(QStringLiteral("SELECT Placa FROM RelacaoDeEntrega WHERE RelacaoDeEntrega=:N"), {P("N", numero)}),
              QStringLiteral("ABC-1234"));
}

// Follows the boarding record through a list's life: taken on insertion, kept when a second list
// asks for the bill, given back on removal and on cancellation, then taken again.
TEST_F(RelacaoDeEntregaNoBanco, conhecimentoEmEntregaNaListaEDevolvido)
{
    auto s = sessao(*conn);
    const QString numero = criaLista(*s, {1, 2});
    ASSERT_EQ(numero, QStringLiteral("00000001")) << recusas.join(u'\n').toStdString();
    // Both bills now carry the key of the list. Bill 3 was not on it and must not change.
    EXPECT_EQ(embarque(1), QStringLiteral("EM ENTREGA|01|01|REC|00000001"));
    EXPECT_EQ(embarque(2), QStringLiteral("EM ENTREGA|01|01|REC|00000001"));
    EXPECT_EQ(embarque(3), QStringLiteral("AGUARDANDO ENTREGA|01|||"));

    // the same bill on a second live list: refused, and nothing of that packet stored
    recusas.clear();
    // Bill 3 is free and comes first; bill 1 is taken. The refusal over bill 1 must also undo the
    // list and whatever was done for bill 3.
    EXPECT_TRUE(criaLista(*s, {3, 1}).isEmpty());
    // The message gives the bill's key and the list that holds it, so the user can find it.
    EXPECT_EQ(recusas, QStringList{QString::fromUtf8("Conhecimento 01-%1 já está na Relação de Entrega REC 01-00000001").arg(controle(1))});
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT Count(*) FROM RelacaoDeEntrega")).toInt(), 1);
    EXPECT_EQ(embarque(3), QStringLiteral("AGUARDANDO ENTREGA|01|||"));

    // removed from the list: waiting again at the list's branch
    ClientDataSet ds;
    abre(ds, *s, numero);
    ClientDataSet *c = nivel(ds, Cnh);
    // Moves to bill 2 before the removal, which acts on the current row. An ASSERT is used because
    // going on would remove the wrong bill.
    ASSERT_TRUE(c->locate(QStringLiteral("Controle"), controle(2)));
    c->remove();
    ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    EXPECT_EQ(embarque(2), QStringLiteral("AGUARDANDO ENTREGA|01|||"));
    // Removing one bill must not release the others on the same list.
    EXPECT_EQ(embarque(1), QStringLiteral("EM ENTREGA|01|01|REC|00000001"));

    // the list cancelled: its bills wait again, and another list may take them
    abre(ds, *s, numero);
    ds.edit();
    ds.fieldByName("Situacao")->setValue("CANCELADA");
    ds.post();
    ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    // Only the list's state was edited; releasing the bills is done by the server, without the
    // client touching the nested rows.
    EXPECT_EQ(embarque(1), QStringLiteral("AGUARDANDO ENTREGA|01|||"));
    // The number is 2: the cancelled list keeps number 1, and the refused packet in between used
    // none up.
    EXPECT_EQ(criaLista(*s, {1}), QStringLiteral("00000002")) << recusas.join(u'\n').toStdString();
    EXPECT_EQ(embarque(1), QStringLiteral("EM ENTREGA|01|01|REC|00000002"));
}

// The rule on the table must hold for a write that does not come through the list provider.
// Otherwise a client could set any state by going around the guards.
TEST_F(RelacaoDeEntregaNoBanco, outrosProvidersNaoGravamAsListas)
{
    auto s = sessao(*conn);
    const QString numero = criaLista(*s);
    ClientDataSet ds;
    // The dataset is set up by hand because abre would choose the list provider.
    ds.setRemoteServer(s.get());
    ds.onReconcileError = [this](data::ReconcileEvent &e) {
        recusas.append(e.error.message);
        return data::ReconcileAction::Cancel;
    };
    ds.setProviderName(QLatin1String(db::GenericProvider));
    // The key columns are selected together with the state, so the update can address its row.
    ds.setCommandText(QStringLiteral("Select Filial, Serie, RelacaoDeEntrega, Situacao from RelacaoDeEntrega"));
    ds.open();
    ds.edit();
    ds.fieldByName("Situacao")->setValue("BAIXADA");
    ds.post();
    // The refusal arrives here as a count of errors and not as an exception. What matters is that
    // the stored state does not change.
    EXPECT_GT(ds.applyUpdates(0), 0);
    EXPECT_EQ(linha(QStringLiteral("SELECT Situacao FROM RelacaoDeEntrega")), QStringLiteral("AGUARDANDO IMPRESSAO"));
}

// Only a printed list with neither a freight contract nor an RPA receipt can go back to AGUARDANDO
// IMPRESSAO. Each other case breaks one of these conditions and expects its own message.
TEST_F(RelacaoDeEntregaNoBanco, liberacaoDeListaImpressa)
{
    const struct {
        const char *situacao;
        bool contrato, recibo;
        const char *recusa;   // nullptr: released
    } casos[] = {
        {"DOCUMENTO IMPRESSO", false, false, nullptr},
        {"AGUARDANDO IMPRESSAO", false, false, "Impossível...Relação de Entrega já Liberada!"},
        {"BAIXADA", false, false, "Relação de Entrega BAIXADA não pode ser Liberada"},
        {"CANCELADA", false, false, "Relação de Entrega CANCELADA não pode ser Liberada"},
        {"DOCUMENTO IMPRESSO", true, false, "Relação de Entrega já possui Contrato de Frete!"},
        {"DOCUMENTO IMPRESSO", false, true, "Relação de Entrega já consta em Recibo de RPA!"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + (c.contrato ? " contrato" : "") + (c.recibo ? " recibo" : ""));
        // Every case stores its list under the same number, 00000045, so both tables are emptied
        // first; a receipt row left over would block the next case.
        conn->exec(QStringLiteral("DELETE FROM RelacaoDeEntrega"));
        conn->exec(QStringLiteral("DELETE FROM RPARelacaoDeEntrega"));
        // A filled FilialContrato is what marks a list as having a contract.
        listaGravada("00000045", c.situacao, "ABC-1234", c.contrato ? "01" : nullptr);
        // The receipt row refers to the list by branch, series and number, the same key that is
        // passed to the release.
        if (c.recibo)
            conn->exec(QStringLiteral("INSERT INTO RPARelacaoDeEntrega (Filial, NumeroDoRecibo, FilialRelacaoDeEntrega, "
                                      "SerieRelacaoDeEntrega, RelacaoDeEntrega) VALUES ('01', '00000001', '01', 'REC', '00000045')"));
        // The first branch is that of the user and the second that of the list; the last check of
        // this test makes them differ. An empty result means released.
        const QString recusa = sv::liberaREAlteracao(*conn, QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("REC"),
                                                     QStringLiteral("00000045"));
        EXPECT_EQ(recusa, c.recusa ? QString::fromUtf8(c.recusa) : QString());
        // On a refusal the state must be exactly what the case stored.
        EXPECT_EQ(linha(QStringLiteral("SELECT Situacao FROM RelacaoDeEntrega")),
                  QLatin1String(c.recusa ? c.situacao : "AGUARDANDO IMPRESSAO"));
    }
    // No list has number 99, so the missing list is reported before any state can be judged.
    EXPECT_EQ(sv::liberaREAlteracao(*conn, QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("REC"), QStringLiteral("00000099")),
              QString::fromUtf8("Relação de Entrega não Cadastrtada!"));
    // Puts the list back into a state that could be released, with no contract or receipt, so the
    // next refusal can only come from the user's branch.
    conn->exec(QStringLiteral("UPDATE RelacaoDeEntrega SET Situacao='DOCUMENTO IMPRESSO', FilialContrato=NULL"));
    conn->exec(QStringLiteral("DELETE FROM RPARelacaoDeEntrega"));
    EXPECT_EQ(sv::liberaREAlteracao(*conn, QStringLiteral("02"), QStringLiteral("01"), QStringLiteral("REC"), QStringLiteral("00000045")),
              QString::fromUtf8("Relação de Entrega de outra Filial não pode ser Liberada"));
}

// A released list is still a live one, open for changes, so its bills must stay assigned to it and
// not become free for another list.
TEST_F(RelacaoDeEntregaNoBanco, liberacaoMantemOsConhecimentosEmEntrega)
{
    auto s = sessao(*conn);
    const QString numero = criaLista(*s, {1});
    // Marks the list as printed directly, which is enough for the release to accept it.
    conn->exec(QStringLiteral("UPDATE RelacaoDeEntrega SET Situacao='DOCUMENTO IMPRESSO'"));
    EXPECT_EQ(sv::liberaREAlteracao(*conn, QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("REC"), numero), QString());
    EXPECT_EQ(linha(QStringLiteral("SELECT Situacao FROM RelacaoDeEntrega")), QStringLiteral("AGUARDANDO IMPRESSAO"));
    // The bill keeps the full key of the list, unlike after a cancellation, where that key is
    // cleared.
    EXPECT_EQ(embarque(1), QStringLiteral("EM ENTREGA|01|01|REC|") + numero);
}

// Weights are sent as a group for one list. A single pickup that does not belong to it must stop
// the whole group.
TEST_F(RelacaoDeEntregaNoBanco, pesosDasColetasTodosOuNenhum)
{
    auto s = sessao(*conn);
    ClientDataSet ds;
    abre(ds, *s);
    novaLista(ds);
    // Only pickup 1 goes on the list; pickup 2 exists but stays outside it.
    poeColeta(ds, 1);
    ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    const QString numero = ds.fieldByName("RelacaoDeEntrega")->asString();
    const auto peso = [&](int i) {
        return conn->scalar(QStringLiteral("SELECT Peso FROM Coleta WHERE Controle=:C"), {P("C", controle(i))}).toDouble();
    };
    // the second pickup is on no list: the first keeps its weight
    EXPECT_EQ(sv::gravaPesoDasColetas(*conn, QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("REC"), numero,
                                      {{QStringLiteral("01"), controle(1), 12.5}, {QStringLiteral("01"), controle(2), 3}}),
              QString::fromUtf8("Coleta 01-%1 não está nesta Relação de Entrega").arg(controle(2)));
    EXPECT_DOUBLE_EQ(peso(1), 7);
    EXPECT_DOUBLE_EQ(peso(2), 7);
    // The same valid weight, sent by a user of branch 02 for a list of branch 01, is refused and
    // changes nothing.
    EXPECT_EQ(sv::gravaPesoDasColetas(*conn, QStringLiteral("02"), QStringLiteral("01"), QStringLiteral("REC"), numero,
                                      {{QStringLiteral("01"), controle(1), 12.5}}),
              QString::fromUtf8("Relação de Entrega de outra Filial não pode ser alterada"));
    EXPECT_DOUBLE_EQ(peso(1), 7);
    // With the right branch and only the listed pickup, the value that was held back twice is now
    // stored.
    EXPECT_EQ(sv::gravaPesoDasColetas(*conn, QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("REC"), numero,
                                      {{QStringLiteral("01"), controle(1), 12.5}}),
              QString());
    EXPECT_DOUBLE_EQ(peso(1), 12.5);
}

} // namespace

namespace {

// The three tables made before the delivery lists carry the series at its documented width.
TEST_F(RelacaoDeEntregaNoBanco, serieDeDozeNasTresTabelas)
{
    // The series "SERIE-DOZE12" has exactly twelve characters, so a narrower column would either
    // cut it or refuse the insert.
    for (const char *tabela : {"RelacaoDeEntrega", "RelacaoDeEntregaConhecimento", "RelacaoDeEntregaColeta"}) {
        SCOPED_TRACE(tabela);
        // The two detail tables also need the key of the bill or pickup; the list table has no
        // such columns.
        const QString colunas = QLatin1String(tabela) == QLatin1String("RelacaoDeEntrega")
            ? QStringLiteral("Filial, Serie, RelacaoDeEntrega")
            : QStringLiteral("Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle");
        const QString valores = QLatin1String(tabela) == QLatin1String("RelacaoDeEntrega")
            ? QStringLiteral("'01', 'SERIE-DOZE12', '00000001'")
            : QStringLiteral("'01', 'SERIE-DOZE12', '00000001', '01', '000000000001'");
        conn->exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(QLatin1String(tabela), colunas, valores));
        const auto r = conn->query(QStringLiteral("SELECT Serie FROM %1").arg(QLatin1String(tabela)));
        ASSERT_EQ(r.rows.size(), 1);
        EXPECT_EQ(r.rows.first().value(0).toString(), QStringLiteral("SERIE-DOZE12"));
        // The declared width is checked too, because SQLite stores longer text than a column
        // declares and the value alone would prove nothing there.
        EXPECT_EQ(r.fields.first().size, 12);
    }
}

} // namespace

namespace {

// The pickup query's page "R. Entrega" reads a list as the provider stores it: printed through
// the provider, with the vehicle's driver and owner by name.
TEST_F(RelacaoDeEntregaNoBanco, paginaDaColetaLeALista)
{
    auto s = sessao(*conn);
    ClientDataSet ds;
    abre(ds, *s);
    novaLista(ds);
    poeColeta(ds, 2);
    ASSERT_EQ(aplica(ds), 0) << recusas.join(u'\n').toStdString();
    const QString numero = ds.fieldByName("RelacaoDeEntrega")->asString();
    // The list is loaded again under the number the server gave it, then printed as a second,
    // separate update.
    abre(ds, *s, numero);
    ds.edit();
    ds.fieldByName("Situacao")->setValue("DOCUMENTO IMPRESSO");
    ds.post();
    ASSERT_EQ(aplica(ds), 0) << recusas.join(u'\n').toStdString();
    // The search starts from the pickup's key and must reach the list through the row that the
    // provider stored for it.
    const auto r = conn->query(QString::fromUtf8(pickups::consulta::RelacoesDaColeta),
                               {P("FilialLancamento", QStringLiteral("01")), P("Controle", controle(2))});
    ASSERT_EQ(r.rows.size(), 1);
    QStringList visto;
    // Columns are found by name, so their order in the query does not matter. Both names come from
    // the people table, as the list was posted with "Nada" in their place.
    for (const char *c : {"Filial", "Serie", "RelacaoDeEntrega", "Placa", "NomeMotorista", "NomeProprietario"})
        visto << r.rows.first().value(r.indexOf(QLatin1String(c))).toString().trimmed();
    EXPECT_EQ(visto, QStringList({"01", "REC", "00000001", "ABC-1234", "JOSE MOTORISTA", "MARIA DONA"}));
    EXPECT_EQ(r.rows.first().value(r.indexOf(QStringLiteral("Emissao"))).toDateTime(), QDateTime(QDate(2026, 12, 18), QTime(0, 0)));
    EXPECT_EQ(linha(QStringLiteral("SELECT Situacao FROM RelacaoDeEntrega")), QStringLiteral("DOCUMENTO IMPRESSO"));
}

} // namespace

namespace {

// The vehicle search's status and the departures count read a list printed through the
// provider: its issue day at midnight falls inside a one-day period.
TEST_F(RelacaoDeEntregaNoBanco, pesquisaDeVeiculoERelatorioDeSaidasLeemALista)
{
    auto s = sessao(*conn);
    ClientDataSet ds;
    abre(ds, *s);
    novaLista(ds);
    // The list carries both a bill and a pickup, which matters for the counts below: it is still
    // one departure.
    poeConhecimento(ds, 1);
    poeColeta(ds, 1);
    ASSERT_EQ(aplica(ds), 0) << recusas.join(u'\n').toStdString();
    abre(ds, *s, ds.fieldByName("RelacaoDeEntrega")->asString());
    ds.edit();
    ds.fieldByName("Situacao")->setValue("DOCUMENTO IMPRESSO");
    ds.post();
    ASSERT_EQ(aplica(ds), 0) << recusas.join(u'\n').toStdString();

    const registers::SituacaoDoVeiculo v = registers::CalculaSituacao(s.get(), QStringLiteral("ABC-1234"), QStringLiteral("SIM"),
                                                                      QDate(2026, 12, 1));
    // The issue date is returned as text in day/month/year form, and a printed list that has not
    // been returned shows the vehicle as Carregado.
    EXPECT_EQ(QStringList({v.filial, v.serie, v.relacaoDeEntrega, v.emissao, v.status}),
              QStringList({"01", "REC", "00000001", "18/12/2026", "Carregado"}));
    EXPECT_EQ(v.qtdeSaidas, 1);

    // The same midnight is both start and end of the period. It equals the stored issue date, so
    // the list is found even with no later hour in the range.
    const QDateTime dia(QDate(2026, 12, 18), QTime(0, 0));
    const auto saidas = conn->query(registers::SqlRelatorioSaidas(2, 2, 2),
                                    {data::Param{QStringLiteral("EmissaoInicio"), dia, data::FieldType::DateTime},
                                     data::Param{QStringLiteral("EmissanFim"), dia, data::FieldType::DateTime},
                                     P("Situacao", QStringLiteral("DOCUMENTO IMPRESSO"))});
    // One row for the vehicle with a count of 1 shows that the two kinds of items do not multiply
    // the list.
    ASSERT_EQ(saidas.rows.size(), 1);
    EXPECT_EQ(saidas.rows.first().value(saidas.indexOf(QStringLiteral("Placa"))).toString().trimmed(), QStringLiteral("ABC-1234"));
    EXPECT_EQ(saidas.rows.first().value(saidas.indexOf(QStringLiteral("QtdeSaida"))).toInt(), 1);
}

} // namespace
