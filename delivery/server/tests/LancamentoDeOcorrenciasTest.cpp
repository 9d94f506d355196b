// Posting, solving and reversing occurrences on each engine over one branch: a printed list with
// two bills, a list awaiting printing, a delivered bill, a bill of three invoices on no list, and
// pickups on lists. The refusals, the list link, the covered invoices, the boarding states, the
// pickups taken off their lists, the numbers of concurrent postings.
#include "appserver/db/tests/DbFixture.h"
#include "billoflading/server/ServidorPorNumero.h"
#include "billoflading/Consultas.h"
#include "delivery/server/BaixaDaRelacao.h"
#include "delivery/server/InclusaoNaRelacao.h"
#include "delivery/server/LancamentoDeOcorrencias.h"
#include "platform/data/ClientDataSet.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

using namespace cv;
using cv::db::test::P;
namespace sv = cv::delivery::server;

namespace {

// Stands in for the server's clock: sessions and authors are all given this value. Its time of day
// is not midnight, so a stored posting time can be told apart from the occurrence dates, which
// posta sends at 00:00.
const QDateTime AgoraDoLancamento(QDate(2026, 12, 18), QTime(10, 30, 15));
// Left-pads the number with zeros to the twelve digits of a Controle: 5 becomes "000000000005".
// Callers take the last eight, "00000005", as the printed number of a bill or pickup.
QString ctrlDaOcorrencia(int i) { return QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0')); }

// What one test posting sends through posta. It stays an aggregate so that a case can stop after
// the list: {5, "11", ""} posts code 11 on bill 5, on no list, for the whole bill.
struct Lancamento {
    int conhecimento;
    const char *codigo;
    const char *lista;     // empty: on no list
    const char *todas = "SIM";
    // Matters when todas is "NAO", where it names the one invoice covered. Invoice numbers come
    // from conhecimento(): 52 is the second invoice of bill 5.
    const char *nota = "";
};

// Gives the tests the same starting rows and the same registered rules, plus helpers that return a
// refusal as text, with an empty string meaning success. Bills, pickups and lists are tied
// together by the Controle and list numbers used in SetUp, so changing one there changes expected
// values in many tests.
class LancamentoDeOcorrencias : public db::test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be asked
        // for again here, before the connection is used.
        if (IsSkipped())
            return;
        // Providers and table rules go into one registry. The sessions post through it, and the
        // posting by number is handed its tableRules(), so both ways are tested under the same
        // rules.
        registry->add(billoflading::server::providerDeCnhOcoNova());
        registry->addTableRule(billoflading::server::regraDaOcorrenciaPorNumero());
        registry->addTableRule(sv::regraDoLancamentoNoConhecimento());
        registry->add(sv::providerDeColOco());
        registry->addTableRule(sv::regraDaOcorrenciaDeColeta());
        // Three codes for three behaviours: 10 blocks loading until solved, 11 does not block, and
        // 0000000001 is the delivery code, marked by Sistema. The insert skips a code the base
        // already holds, which avoids a duplicate key.
        for (const auto &[codigo, descricao, bloqueia, sistema] :
             {std::tuple{"10", "CLIENTE AUSENTE", "SIM", ""}, std::tuple{"11", "ENDERECO NAO LOCALIZADO", "NAO", ""},
              std::tuple{"0000000001", "ENTREGA REALIZADA NORMALMENTE", "NAO", "DATA DE ENTREGA"}})
            exec("INSERT INTO Ocorrencia (SerieDaOcorrencia, CodigoDaOcorrencia, Descricao, RestringirCarregamento, Sistema, Ambiente) "
                 "SELECT '001', :C, :D, :B, :S, 'AMBOS' WHERE NOT EXISTS (SELECT 1 FROM Ocorrencia WHERE SerieDaOcorrencia='001' "
                 "AND CodigoDaOcorrencia=:C)",
                 {P("C", QLatin1String(codigo)), P("D", QLatin1String(descricao)), P("B", QLatin1String(bloqueia)),
                  P("S", QLatin1String(sistema))});
        // The insert above leaves an existing row as it was, so the two columns the tests rely on
        // are set here for the delivery code in either case.
        exec("UPDATE Ocorrencia SET RestringirCarregamento=:B, Sistema=:S WHERE SerieDaOcorrencia='001' AND CodigoDaOcorrencia=:C",
             {P("B", QStringLiteral("NAO")), P("S", QStringLiteral("DATA DE ENTREGA")), P("C", QStringLiteral("0000000001"))});
        lista("00000001", "DOCUMENTO IMPRESSO");
        lista("00000002", "AGUARDANDO IMPRESSAO");
        // 1, 2: out on the printed list; 3: on the list awaiting printing; 4: delivered; 5: three invoices, no list
        for (int i = 1; i <= 5; ++i)
            conhecimento(i, i == 5 ? 3 : 1);
        // Passing true also moves the boarding row to "EM ENTREGA" with the list's key. Bill 2 is
        // the control: it shares bill 1's list, so a posting on bill 1 can be seen to leave it
        // alone.
        for (int i : {1, 2})
            naLista(i, "00000001", true);
        // The list is not printed yet, so the bill is only listed and its boarding row keeps
        // "AGUARDANDO ENTREGA" from conhecimento().
        naLista(3, "00000002", false);
        // The refusal expected for bill 4 quotes this date as 16/12/2026. Its boarding row is left
        // waiting, which is why later checks on bill 4 still read "AGUARDANDO ENTREGA".
        exec("UPDATE Conhecimento SET DataDeEntrega=:D WHERE Controle=:C", {P("D", QDateTime(QDate(2026, 12, 16), QTime(0, 0))), P("C", ctrlDaOcorrencia(4))});
        coleta(31, "AGUARDANDO COLETAR");
        coleta(32, "COLETADA");
        // Pickup 31 goes on both lists so that a posting can be shown to take it off more than
        // one: the count falls from 2 to 0.
        for (const char *numero : {"00000001", "00000002"})
            exec("INSERT INTO RelacaoDeEntregaColeta (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) VALUES ('01', 'REC', "
                 ":N, '01', :C)",
                 {P("N", QLatin1String(numero)), P("C", ctrlDaOcorrencia(31))});
    }
    void exec(const char *sql, const data::Params &p = {}) { conn->exec(QString::fromUtf8(sql), p); }
    // Trimmed, so that padding in a character column does not spoil a comparison. A null reads as
    // an empty string.
    QString texto(const char *sql, const data::Params &p = {}) { return conn->scalar(QString::fromUtf8(sql), p).toString().trimmed(); }
    int conta(const char *sql, const data::Params &p = {}) { return conn->scalar(QString::fromUtf8(sql), p).toInt(); }
    // Turns each row into one string with its columns joined by "|", so a whole result is compared
    // at once. Nulls and empty strings both show as nothing between the bars. Row order is
    // whatever the query gives, so a query that can return several rows needs its own ORDER BY.
    QStringList linhas(const char *sql, const data::Params &p = {})
    {
        QStringList out;
        for (const auto &r : conn->query(QString::fromUtf8(sql), p).rows) {
            QStringList l;
            for (const auto &v : r)
                l << v.toString().trimmed();
            out << l.join(u'|');
        }
        return out;
    }
    // Makes a list of branch 01, series REC. The situation is the part that varies, since the
    // posting rules decide by it.
    void lista(const char *numero, const char *situacao)
    {
        exec("INSERT INTO RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Placa, Situacao) VALUES ('01', 'REC', :N, :E, "
             "'ABC-1234', :S)",
             {P("N", QLatin1String(numero)), P("E", QDateTime(QDate(2026, 12, 17), QTime(0, 0))), P("S", QLatin1String(situacao))});
    }
    // Makes a printed bill of branch 01 with its invoices and a boarding row waiting at the
    // branch. It must run before naLista(), whose update expects that boarding row to exist.
    void conhecimento(int i, int notas)
    {
        exec("INSERT INTO Conhecimento (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
             "Conhecimento, DataDeEmissao, SituacaoDaImpressaoDoCtrc) VALUES ('01', :C, '01', '01', '01', 'UNI', :N, :E, "
             "'DOCUMENTO IMPRESSO')",
             {P("C", ctrlDaOcorrencia(i)), P("N", ctrlDaOcorrencia(i).right(8)), P("E", QDateTime(QDate(2026, 12, 10), QTime(8, 0)))});
        // Invoices are numbered i * 10 + n, so the number tells its bill: bill 5 with three
        // invoices gets 51, 52 and 53, and bill 1 gets 11. The expected texts and invoice lists
        // below depend on this.
        for (int n = 1; n <= notas; ++n)
            exec("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, Volumes, "
                 "ValorDaNota) VALUES ('01', :C, 'R1', :N, '1', '01', 1, 50)",
                 {P("C", ctrlDaOcorrencia(i)), P("N", QString::number(i * 10 + n))});
        // Filial, Serie and Numero are not given, so a bill on no delivery reads "AGUARDANDO
        // ENTREGA|01|||" in embarque().
        exec("INSERT INTO ConhecimentoAEmbarcar (FilialAtual, FilialLancamento, Controle, FilialOrigem, FilialDestino, Situacao) "
             "VALUES ('01', '01', :C, '01', '01', 'AGUARDANDO ENTREGA')",
             {P("C", ctrlDaOcorrencia(i))});
    }
    // Links the bill to a list of branch 01. With emEntrega the boarding row is also moved onto
    // that list, as it stands for a list that is out; without it the two tables deliberately tell
    // different things, as for a list unprinted, written off or cancelled.
    void naLista(int i, const char *numero, bool emEntrega)
    {
        exec("INSERT INTO RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) VALUES ('01', "
             "'REC', :N, '01', :C)",
             {P("N", QLatin1String(numero)), P("C", ctrlDaOcorrencia(i))});
        if (emEntrega)
            exec("UPDATE ConhecimentoAEmbarcar SET Situacao='EM ENTREGA', Filial='01', Serie='REC', Numero=:N WHERE Controle=:C",
                 {P("N", QLatin1String(numero)), P("C", ctrlDaOcorrencia(i))});
    }
    // The order date and the pickup date share one value, 15/12/2026. An occurrence dated the 14th
    // is therefore too early and one dated the 15th is the first accepted.
    void coleta(int i, const char *situacao)
    {
        exec("INSERT INTO Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, DataParaColeta, "
             "CadastroDestinatario, CnpjRemetente, SituacaoDaColeta, SituacaoImpressao) VALUES ('01', :C, '01', '01', :N, :D, :D, "
             "'X', 'R1', :S, 'IMPRESSAO EFETUADA')",
             {P("C", ctrlDaOcorrencia(i)), P("N", ctrlDaOcorrencia(i).right(8)), P("D", QDateTime(QDate(2026, 12, 15), QTime(0, 0))), P("S", QLatin1String(situacao))});
    }
    // Opens a provider session writing as ANA, with a check that answers true to whatever it is
    // asked and the fixed clock. The connection is a parameter because the concurrent test needs
    // one for each thread.
    std::unique_ptr<db::ProviderSession> sessao(db::Connection &c, const char *filial = "01")
    {
        auto s = std::make_unique<db::ProviderSession>(c, registry);
        s->setWriter({QStringLiteral("ANA"), QStringLiteral("1"), QLatin1String(filial),
                      [](db::Connection &, const QStringList &) { return true; }, AgoraDoLancamento});
        return s;
    }
    // Posts as the screen does: the empty insert set, the row with its extra columns and one
    // history line. The refusal, or empty; `numero` receives the stored Lancamento.
    static QString posta(db::ProviderSession &s, const Lancamento &l, QString *numero = nullptr, QDate dia = QDate(2026, 12, 18))
    {
        data::ClientDataSet ds;
        QString recusa;
        ds.setRemoteServer(&s);
        ds.setProviderName(QLatin1String(billoflading::ProviderCnhOcoNova));
        // A refusal can arrive here, for the row, or as an exception from applyUpdates. Both end
        // up as the returned text, so callers need not know which way a rule refused.
        ds.onReconcileError = [&recusa](data::ReconcileEvent &e) {
            recusa = e.error.message;
            return data::ReconcileAction::Cancel;
        };
        ds.open();
        ds.append();
        // An empty list number also empties the list's branch and series, so the three RE fields
        // are either all filled or all blank.
        const bool naLista = *l.lista != 0;
        // 8123 is only a placeholder for Lancamento. The server numbers the row itself: the first
        // one stored in a test is expected as 000000000001.
        const std::pair<const char *, QVariant> campos[] = {
            {"Filial", "01"}, {"Lancamento", "8123"}, {"FilialLancamento", "01"}, {"Controle", ctrlDaOcorrencia(l.conhecimento)},
            {"DataDaOcorrencia", QDateTime(dia, QTime(0, 0))}, {"SerieDaOcorrencia", "001"}, {"CodigoDaOcorrencia", l.codigo},
            {"TodasNfs", l.todas}, {"Nfs", l.nota}, {"FilialRE", naLista ? "01" : ""}, {"SerieRE", naLista ? "REC" : ""},
            {"RelacaoDeEntregaRE", l.lista}};
        for (const auto &[campo, valor] : campos)
            ds.fieldByName(QLatin1String(campo))->setValue(valor);
        ds.post();
        // The history line hangs from the occurrence row through a nested data set, so it is
        // filled after the master row is posted and both leave in the single applyUpdates below.
        data::ClientDataSet *h = ds.fieldByName(QStringLiteral("SQLDataSet_CnhOcoHstNova"))->nestedDataSet();
        if (!h->active())
            h->open();
        h->append();
        // as the screen fills a new line: the occurrence's placeholder key and a tick count
        h->fieldByName(QStringLiteral("Filial"))->setValue(QStringLiteral("01"));
        h->fieldByName(QStringLiteral("Lancamento"))->setValue(QStringLiteral("8123"));
        // This line number is kept when stored. bloqueioAteASolucao relies on it: the lines added
        // by the solution are expected to go on from it as 778 and 779.
        h->fieldByName(QStringLiteral("Linha"))->setValue(QStringLiteral("777"));
        h->fieldByName(QStringLiteral("Historico"))->setValue(QStringLiteral("CLIENTE NAO ESTAVA"));
        h->post();
        try {
            ds.applyUpdates(0);
        } catch (const data::RemoteError &e) {
            return e.message();
        }
        // Read after applyUpdates, when the field holds the server's number instead of the
        // placeholder. It means something only when the returned refusal is empty.
        if (numero)
            *numero = ds.fieldByName(QStringLiteral("Lancamento"))->asString().trimmed();
        return recusa;
    }
    // The same path as posta for a pickup, without list, invoices or history. The stored number is
    // not handed back, so the tests read it from ColetaOcorrencia while that table holds a single
    // row.
    QString postaColeta(db::ProviderSession &s, int coleta, const char *codigo, QDate dia)
    {
        data::ClientDataSet ds;
        QString recusa;
        ds.setRemoteServer(&s);
        ds.setProviderName(QLatin1String(sv::ProviderColOco));
        ds.onReconcileError = [&recusa](data::ReconcileEvent &e) {
            recusa = e.error.message;
            return data::ReconcileAction::Cancel;
        };
        ds.open();
        ds.append();
        const std::pair<const char *, QVariant> campos[] = {
            {"Filial", "01"}, {"Lancamento", "8123"}, {"FilialLancamento", "01"}, {"Controle", ctrlDaOcorrencia(coleta)},
            {"DataDaOcorrencia", QDateTime(dia, QTime(0, 0))}, {"SerieDaOcorrencia", "001"}, {"CodigoDaOcorrencia", codigo}};
        for (const auto &[campo, valor] : campos)
            ds.fieldByName(QLatin1String(campo))->setValue(valor);
        ds.post();
        try {
            ds.applyUpdates(0);
        } catch (const data::RemoteError &e) {
            return e.message();
        }
        return recusa;
    }
    // The branch given here is the one the person works at, passed apart from the branch of the
    // occurrence. Using "02" on an occurrence of "01" brings out the refusal for another branch.
    sv::AutorDaOcorrencia autor(const char *filial = "01") const { return {QLatin1String(filial), QStringLiteral("ANA"), AgoraDoLancamento}; }
    // Runs f in a transaction of its own and commits only if it returns normally. On a RemoteError
    // the function leaves before commit, so the writes of f are undone and the message comes back.
    // Other exceptions pass through and fail the test.
    QString executa(const std::function<void()> &f)
    {
        db::Transaction tx(*conn);
        try {
            f();
        } catch (const data::RemoteError &e) {
            return e.message();
        }
        tx.commit();
        return {};
    }
    // Several rows would be joined by ";", so an expected value without one also proves that the
    // bill has a single boarding row. An empty result means no row at all, since even a row of
    // blanks would give four bars.
    QString embarque(int i)
    {
        return linhas("SELECT Situacao, FilialAtual, Filial, Serie, Numero FROM ConhecimentoAEmbarcar WHERE Controle=:C", {P("C", ctrlDaOcorrencia(i))})
            .join(u';');
    }
    // Whether a new list of the branch would take the bill now: the adding rule's refusal or empty.
    QString entraEmNovaLista(int i)
    {
        QString r;
        // The answer is carried out through r because the exception thrown at the end makes
        // executa drop all writes, along with its own return value. The question can thus be
        // repeated, as bloqueioAteASolucao does, without putting the bill on list 00000009.
        executa([&] {
            r = sv::recebeConhecimento(*conn, {QStringLiteral("ANA"), QStringLiteral("1"), QStringLiteral("01"), {}, AgoraDoLancamento},
                                       QStringLiteral("01"), QStringLiteral("REC"), QStringLiteral("00000009"), QStringLiteral("01"), ctrlDaOcorrencia(i));
            throw data::RemoteError(QStringLiteral("test"), QStringLiteral("rollback"));   // only the answer counts
        });
        return r;
    }

    // Filled once in SetUp and then shared by the sessions of the test, including those running in
    // parallel threads.
    std::shared_ptr<db::ProviderRegistry> registry = std::make_shared<db::ProviderRegistry>();
};

// Postings through the provider, where the client names the list. It checks the refusals first,
// then everything the three accepted postings left in the tables.
TEST_F(LancamentoDeOcorrencias, lancamentosNoConhecimento)
{
    auto s = sessao(*conn);
    struct Caso {
        const char *nome;
        Lancamento l;
        const char *recusa;        // part of the refusal; nullptr: stored
    };
    // The cases run in order on the same data. The third stores an occurrence of bill 1 on list
    // 00000001, and the fourth is refused because of it, quoting its description and invoice 11.
    // Bill 5 is stored twice, since on no list an open occurrence does not stop another.
    const Caso casos[] = {
        {"lista aguardando impressao", {3, "11", ""}, "Relação de Entrega está (AGUARDANDO IMPRESSAO)"},
        {"conhecimento entregue", {4, "11", ""}, "Esta nota fiscal já foi entregue em 16/12/2026!"},
        {"pela lista impressa", {1, "10", "00000001"}, nullptr},
        {"segunda na mesma lista", {1, "11", "00000001", "NAO", "11"},
         "Já Existe uma a Ocorrência CLIENTE AUSENTE Cadastrada para esta \rNota Fiscal nº 11 com a RE 01-00000001\rem 18/12/2026 00:00:00 "
         "com a Seguinte Situação AGUARDANDO SOLUCAO"},
        {"lista que nao o leva", {5, "11", "00000001"}, "não está na Relação de Entrega 00000001"},
        {"sem lista, todas as notas", {5, "11", ""}, nullptr},
        {"sem lista, a nota nomeada", {5, "11", "", "NAO", "52"}, nullptr},
        {"nota de outro conhecimento", {5, "11", "", "NAO", "11"}, "não pertence ao Conhecimento"},
    };
    QStringList numeros;
    for (const Caso &c : casos) {
        QString numero;
        const QString r = posta(*s, c.l, &numero);
        if (c.recusa) {
            EXPECT_TRUE(r.contains(QString::fromUtf8(c.recusa))) << c.nome << ": " << r.toStdString();
        } else {
            EXPECT_EQ(r, QString()) << c.nome;
            numeros << numero;
        }
    }
    // Has to stop the test on failure, because the checks below index numeros: 0 is bill 1 through
    // the list, 1 is bill 5 with all invoices, 2 is bill 5 with invoice 52.
    ASSERT_EQ(numeros.size(), 3);
    // stored open, dated by the server, numbered by the branch's counter, with its history line
    EXPECT_EQ(linhas("SELECT Filial, Lancamento, SituacaoDaOcorrencia, Solucionada FROM ConhecimentoOcorrencia ORDER BY Lancamento"),
              (QStringList{"01|000000000001|AGUARDANDO SOLUCAO|NAO", "01|000000000002|AGUARDANDO SOLUCAO|NAO",
                           "01|000000000003|AGUARDANDO SOLUCAO|NAO"}));
    // The time comes from the session's clock at 10:30:15, not from the DataDaOcorrencia the
    // client sent at midnight.
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT DataDeLancamento FROM ConhecimentoOcorrencia WHERE Lancamento=:L"), {P("L", numeros[0])})
                  .toDateTime(),
              AgoraDoLancamento);
    // Eight postings each sent a history line and three were stored, so a count of 3 also shows
    // that refused postings leave no history behind.
    EXPECT_EQ(conta("SELECT Count(*) FROM ConhecimentoOcorrenciaHst WHERE Historico='CLIENTE NAO ESTAVA'"), 3);
    // the list link only for the posting through the list; the bill left the list's delivery
    EXPECT_EQ(linhas("SELECT Controle, Filial, Serie, RelacaoDeEntrega, FilialOcorrencia, Lancamento FROM ConhecimentoOcorrenciaRE"),
              QStringList{ctrlDaOcorrencia(1) + "|01|REC|00000001|01|" + numeros[0]});
    // Bill 1 waits at the branch again with its list key cleared, while bill 2, on the same list
    // but without an occurrence, is still out.
    EXPECT_EQ(embarque(1), QStringLiteral("AGUARDANDO ENTREGA|01|||"));
    EXPECT_EQ(embarque(2), QStringLiteral("EM ENTREGA|01|01|REC|00000001"));
    // "SIM" covers the bill's three invoices, "NAO" the one named
    EXPECT_EQ(linhas("SELECT Lancamento, NotaFiscal FROM ConhecimentoOcorrenciaNf ORDER BY Lancamento, NotaFiscal"),
              (QStringList{numeros[0] + "|11", numeros[1] + "|51", numeros[1] + "|52", numeros[1] + "|53", numeros[2] + "|52"}));
}

// The occurrence screen by number posts through its own method, under the same table rules as
// the provider: over the bill's states, what is refused, which list the occurrence is tied to,
// where the bill waits afterwards and which invoices it covers.
TEST_F(LancamentoDeOcorrencias, lancamentoPorNumeroSegueAsRegrasDaTabela)
{
    // 6 waits again after the write-off of list 3, 7 was delivered by it; 8 is on a cancelled list
    // only; 9 is out on a printed list of branch 02; 10 is cancelled
    lista("00000003", "BAIXADA");
    // A cancelled list does not count as the bill's list: the case for bill 8 expects an
    // occurrence tied to none.
    lista("00000004", "CANCELADA");
    exec("INSERT INTO RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Placa, Situacao) VALUES ('02', 'REC', '00000005', "
         ":E, 'ABC-1234', 'DOCUMENTO IMPRESSO')",
         {P("E", QDateTime(QDate(2026, 12, 17), QTime(0, 0)))});
    // One invoice each, numbered 61, 71, 81, 91 and 101.
    for (int i = 6; i <= 10; ++i)
        conhecimento(i, 1);
    naLista(6, "00000003", false);
    naLista(7, "00000003", false);
    naLista(8, "00000004", false);
    exec("INSERT INTO RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) VALUES ('02', 'REC', "
         "'00000005', '01', :C)",
         {P("C", ctrlDaOcorrencia(9))});
    // Bill 9 is moved to branch 02 completely, current branch included, so its posting from branch
    // 01 meets a list that is printed but belongs elsewhere. The case expects no link and the bill
    // left out for delivery.
    exec("UPDATE ConhecimentoAEmbarcar SET Situacao='EM ENTREGA', FilialAtual='02', Filial='02', Serie='REC', Numero='00000005' WHERE "
         "Controle=:C",
         {P("C", ctrlDaOcorrencia(9))});
    exec("UPDATE Conhecimento SET DataDeEntrega=:D WHERE Controle=:C", {P("D", QDateTime(QDate(2026, 12, 17), QTime(0, 0))), P("C", ctrlDaOcorrencia(7))});
    exec("UPDATE Conhecimento SET SituacaoDaImpressaoDoCtrc='CANCELADO' WHERE Controle=:C", {P("C", ctrlDaOcorrencia(10))});

    // The same writer that sessao() sets up, built by hand because this way of posting takes it as
    // an argument instead of going through a session.
    const db::ProviderWriter ana{QStringLiteral("ANA"), QStringLiteral("1"), QStringLiteral("01"),
                                 [](db::Connection &, const QStringList &) { return true; }, AgoraDoLancamento};
    struct Caso {
        const char *nome;
        int conhecimento;
        const char *codigo;
        const char *recusa;     // part of the refusal; nullptr: stored
        const char *ligacao;    // the list it is tied to, "" for none
        const char *embarque;   // where the bill waits afterwards
        const char *notas;      // the invoices covered
    };
    // Order matters for bill 1. The unknown code runs while it is still out, so its row must stay
    // "EM ENTREGA"; the next case takes it off the delivery, and the one after finds it already
    // tied to the list and adds no second link. Unlike the provider test, a second posting and one
    // on a delivered bill are accepted here.
    const Caso casos[] = {
        {"lista aguardando impressao", 3, "11", "Relação de Entrega esta (AGUARDANDO IMPRESSAO)", "", "AGUARDANDO ENTREGA|01|||", ""},
        {"conhecimento cancelado", 10, "11", "Este Conhecimento já esta Cancelado", "", "AGUARDANDO ENTREGA|01|||", ""},
        {"codigo nao cadastrado", 1, "99", "Código de Ocorrencia não Cadastrado", "", "EM ENTREGA|01|01|REC|00000001", ""},
        {"pela lista impressa: sai da entrega", 1, "10", nullptr, "01|REC|00000001", "AGUARDANDO ENTREGA|01|||", "11"},
        {"segunda na mesma lista: sem outra ligacao", 1, "11", nullptr, "", "AGUARDANDO ENTREGA|01|||", "11"},
        {"entregue, sem lista", 4, "11", nullptr, "", "AGUARDANDO ENTREGA|01|||", "41"},
        {"entregue pela lista baixada: sem ligacao", 7, "11", nullptr, "", "AGUARDANDO ENTREGA|01|||", "71"},
        {"lista baixada, nao entregue", 6, "10", nullptr, "01|REC|00000003", "AGUARDANDO ENTREGA|01|||", "61"},
        {"so numa lista cancelada", 8, "10", nullptr, "", "AGUARDANDO ENTREGA|01|||", "81"},
        {"lista impressa de outra filial", 9, "10", nullptr, "", "EM ENTREGA|02|02|REC|00000005", "91"},
        {"sem lista, todas as notas", 5, "11", nullptr, "", "AGUARDANDO ENTREGA|01|||", "51,52,53"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        // Counted for each case, as accepted postings are committed and remain for the next ones.
        // A refusal must leave this number unchanged.
        const int antes = conta("SELECT Count(*) FROM ConhecimentoOcorrencia");
        QString numero;
        const QString r = executa([&] {
            // No list is filled in: the posting has to find the bill's list itself, and the
            // ligacao column of the cases says which one it should find.
            billoflading::server::OcorrenciaDoCtrc o;
            o.filialLancamento = QStringLiteral("01");
            o.controle = ctrlDaOcorrencia(k.conhecimento);
            o.dataDaOcorrencia = QDateTime(QDate(2026, 12, 18), QTime(9, 0));
            o.codigo = QLatin1String(k.codigo);
            // The bill's first invoice, for example 51 for bill 5. It does not narrow the posting:
            // that case expects 51, 52 and 53 to be covered.
            o.notaFiscal = QString::number(k.conhecimento * 10 + 1);
            o.userIdRem = QStringLiteral("0003");
            numero = billoflading::server::lancaOcorrenciaDoCtrc(*conn, o, registry->tableRules(), ana);
        });
        // Checked before the split between refused and stored, so a refused posting is also shown
        // to leave the boarding row where it was.
        EXPECT_EQ(embarque(k.conhecimento), QLatin1String(k.embarque));
        if (k.recusa) {
            EXPECT_TRUE(r.contains(QString::fromUtf8(k.recusa))) << r.toStdString();
            EXPECT_EQ(conta("SELECT Count(*) FROM ConhecimentoOcorrencia"), antes);
            continue;
        }
        ASSERT_EQ(r, QString());
        const data::Params chave{P("L", numero)};
        EXPECT_EQ(linhas("SELECT Filial, Controle, SituacaoDaOcorrencia, Solucionada, UserIdRem FROM ConhecimentoOcorrencia WHERE "
                         "Lancamento=:L",
                         chave),
                  QStringList{QStringLiteral("01|%1|AGUARDANDO SOLUCAO|NAO|0003").arg(ctrlDaOcorrencia(k.conhecimento))});
        EXPECT_EQ(linhas("SELECT Filial, Serie, RelacaoDeEntrega FROM ConhecimentoOcorrenciaRE WHERE Lancamento=:L", chave).join(u';'),
                  QLatin1String(k.ligacao));
        // the row names no list it is not tied to
        EXPECT_EQ(linhas("SELECT FilialRE, SerieRE, RelacaoDeEntregaRE FROM ConhecimentoOcorrencia WHERE Lancamento=:L", chave).join(u';'),
                  *k.ligacao ? QLatin1String(k.ligacao) : QLatin1String("||"));
        EXPECT_EQ(linhas("SELECT NotaFiscal FROM ConhecimentoOcorrenciaNf WHERE Lancamento=:L ORDER BY NotaFiscal", chave).join(u','),
                  QLatin1String(k.notas));
    }
    // Eleven cases less three refusals give eight. Counting distinct numbers shows that none was
    // used twice.
    EXPECT_EQ(conta("SELECT Count(DISTINCT Lancamento) FROM ConhecimentoOcorrencia"), 8);

    // the write-off of the printed list leaves the held bill undelivered at the branch and
    // delivers the other one
    EXPECT_EQ(executa([&] {
                  // Both bills are handed to the write-off as delivered on 18/12, so the different
                  // results below come from the open occurrences of bill 1 and not from the input.
                  sv::baixaRelacaoDeEntrega(*conn, {QStringLiteral("ANA"), QStringLiteral("01"), AgoraDoLancamento},
                                            {QStringLiteral("01"), QStringLiteral("REC"), QStringLiteral("00000001"), QDate(2026, 12, 18),
                                             QStringLiteral("ABC-1234"), {}, {}, {}, {},
                                             {{QStringLiteral("01"), ctrlDaOcorrencia(1), QStringLiteral("11"), QDate(2026, 12, 18)},
                                              {QStringLiteral("01"), ctrlDaOcorrencia(2), QStringLiteral("21"), QDate(2026, 12, 18)}}});
              }),
              QString());
    EXPECT_TRUE(conn->scalar(QStringLiteral("SELECT DataDeEntrega FROM Conhecimento WHERE Controle=:C"), {P("C", ctrlDaOcorrencia(1))}).isNull());
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT DataDeEntrega FROM Conhecimento WHERE Controle=:C"), {P("C", ctrlDaOcorrencia(2))})
                  .toDateTime()
                  .date(),
              QDate(2026, 12, 18));
    EXPECT_EQ(embarque(1), QStringLiteral("AGUARDANDO ENTREGA|01|||"));
}

// Code 11 on this same delivered bill is refused in lancamentosNoConhecimento. The code seeded
// with Sistema "DATA DE ENTREGA" goes through and is stored already solved, so nobody has to solve
// a normal delivery.
TEST_F(LancamentoDeOcorrencias, entregaNormalGravadaSolucionada)
{
    auto s = sessao(*conn);
    // the delivery screen posts it on a bill it delivers: no list and delivery checks
    EXPECT_EQ(posta(*s, {4, "0000000001", ""}), QString());
    EXPECT_EQ(linhas("SELECT SituacaoDaOcorrencia, Solucionada FROM ConhecimentoOcorrencia"), QStringList{"OCORRENCIA SOLUCIONADA|SIM"});
}

// Six postings at once must draw six different numbers from the branch's counter, with none
// refused. Bill 5 suits this because, on no list, repeated postings are accepted.
TEST_F(LancamentoDeOcorrencias, lancamentosAoMesmoTempoTemNumerosDiferentes)
{
    std::mutex m;
    QStringList numeros, erros;
    std::vector<std::thread> threads;
    for (int k = 0; k < 6; ++k)
        threads.emplace_back([&] {
            // Each thread has its own connection and session. The connection is declared first, so
            // the session built on it is destroyed before it.
            auto c = db->acquire();
            auto s = sessao(*c);
            QString numero;
            const QString r = posta(*s, {5, "11", ""}, &numero);
            // The lock covers only the two shared lists. It is taken after posta, because holding
            // it during the posting would make the postings run one after another and the test
            // would prove nothing.
            std::lock_guard<std::mutex> l(m);
            (r.isEmpty() ? numeros : erros) << (r.isEmpty() ? numero : r);
        });
    for (auto &t : threads)
        t.join();
    // The assertions wait until the threads are joined, when the lists can be read without the
    // lock. On failure the collected refusals are printed.
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    numeros.sort();
    numeros.removeDuplicates();
    EXPECT_EQ(numeros.size(), 6);
}

// Follows a blocking occurrence (code 10 on bill 1) and a non-blocking one (code 11 on bill 2)
// from posting to solution, asking after each step whether a new list would take the bill.
TEST_F(LancamentoDeOcorrencias, bloqueioAteASolucao)
{
    auto s = sessao(*conn);
    QString bloqueia, livre;
    ASSERT_EQ(posta(*s, {1, "10", "00000001"}, &bloqueia), QString());
    ASSERT_EQ(posta(*s, {2, "11", "00000001"}, &livre), QString());
    // the solution appends after the posted line (the screen's own number kept)
    // the non-blocking code lets the bill onto a new list at once; the blocking one holds it
    EXPECT_EQ(entraEmNovaLista(2), QString());
    EXPECT_TRUE(entraEmNovaLista(1).contains(QStringLiteral("CLIENTE AUSENTE"))) << entraEmNovaLista(1).toStdString();
    EXPECT_EQ(executa([&] { sv::solucionaOcorrencia(*conn, autor(), "01", bloqueia, "1", {"SOLUCIONADO EM: 18/12/2026 POR: ANA", "REENTREGAR"}); }),
              QString());
    // The same question that was refused before the solution now gets an empty answer, so solving
    // is what lifts the block.
    EXPECT_EQ(entraEmNovaLista(1), QString());
    EXPECT_EQ(linhas("SELECT SituacaoDaOcorrencia, Solucionada FROM ConhecimentoOcorrencia WHERE Lancamento=:L", {P("L", bloqueia)}),
              QStringList{"OCORRENCIA SOLUCIONADA|SIM"});
    // The posted line stays and each text of the solution becomes a line of its own, numbered from
    // the highest one: 777, then 778 and 779.
    EXPECT_EQ(linhas("SELECT Linha, Historico FROM ConhecimentoOcorrenciaHst WHERE Lancamento=:L ORDER BY Linha", {P("L", bloqueia)}),
              (QStringList{"777|CLIENTE NAO ESTAVA", "778|SOLUCIONADO EM: 18/12/2026 POR: ANA", "779|REENTREGAR"}));
}

// The option "1" keeps the bill for delivery and "0" returns it to the sender. Solving twice, from
// another branch or with an unknown number is refused.
TEST_F(LancamentoDeOcorrencias, solucoes)
{
    auto s = sessao(*conn);
    QString a, b, c;
    ASSERT_EQ(posta(*s, {5, "10", ""}, &a), QString());
    ASSERT_EQ(posta(*s, {1, "10", "00000001"}, &b), QString());
    // With the boarding row gone, the solution cannot just update it and has to insert one, which
    // is what the next check looks for.
    exec("DELETE FROM ConhecimentoAEmbarcar WHERE Controle=:C", {P("C", ctrlDaOcorrencia(5))});
    // "1": the row is made again at the session's branch
    EXPECT_EQ(executa([&] { sv::solucionaOcorrencia(*conn, autor(), "01", a, "1", {"", "OK"}); }), QString());
    EXPECT_EQ(embarque(5), QStringLiteral("AGUARDANDO ENTREGA|01|||"));
    // solved once, whatever row of its invoices the screen sent again
    EXPECT_EQ(executa([&] { sv::solucionaOcorrencia(*conn, autor(), "01", a, "1", {"", "DE NOVO"}); }),
              QString::fromUtf8("Ocorrência já foi Solucionada..."));
    // another branch's occurrence
    EXPECT_TRUE(executa([&] { sv::solucionaOcorrencia(*conn, autor("02"), "01", b, "0", {"X"}); }).contains(QStringLiteral("outra Filial")));
    // "0": back to the sender, no longer offered for delivery, written in the bill's history
    EXPECT_EQ(executa([&] { sv::solucionaOcorrencia(*conn, autor(), "01", b, "0", {"", "DEVOLVER"}); }), QString());
    // Empty means the boarding row itself is gone, not merely changed, so the bill can no longer
    // be picked for delivery.
    EXPECT_EQ(embarque(1), QString());
    EXPECT_EQ(conta("SELECT Count(*) FROM ConhecimentoHistoricoNova WHERE Controle=:C AND Historico LIKE 'DEVOLUCAO P/ O REMETENTE%'",
                    {P("C", ctrlDaOcorrencia(1))}),
              1);
    EXPECT_TRUE(executa([&] { sv::solucionaOcorrencia(*conn, autor(), "01", "999", "1", {"X"}); }).contains(QStringLiteral("não Encontrada")));
    (void)c;
}

// Pickup 31 is refused, posted and solved in turn, each step starting from what the previous one
// left.
TEST_F(LancamentoDeOcorrencias, coletas)
{
    auto s = sessao(*conn);
    // refused: not waiting, dated before its order; a failed posting leaves it on its lists
    EXPECT_TRUE(postaColeta(*s, 32, "11", QDate(2026, 12, 18)).contains(QStringLiteral("A Situação Atual da Coleta é COLETADA")));
    EXPECT_EQ(postaColeta(*s, 31, "11", QDate(2026, 12, 14)), QString::fromUtf8("Data de Ocorrência Menor que a Data de Pedido da Coleta!"));
    EXPECT_EQ(conta("SELECT Count(*) FROM RelacaoDeEntregaColeta WHERE Controle=:C", {P("C", ctrlDaOcorrencia(31))}), 2);
    // posted: off every list in the same transaction
    EXPECT_EQ(postaColeta(*s, 31, "11", QDate(2026, 12, 15)), QString());
    // Both links are gone, though the posting named no list.
    EXPECT_EQ(conta("SELECT Count(*) FROM RelacaoDeEntregaColeta WHERE Controle=:C", {P("C", ctrlDaOcorrencia(31))}), 0);
    // The client did not send Usuario; ANA comes from the session's writer.
    EXPECT_EQ(linhas("SELECT SituacaoDaOcorrencia, Solucionada, Usuario FROM ColetaOcorrencia"), QStringList{"AGUARDANDO SOLUCAO|NAO|ANA"});
    // an open occurrence refuses another
    EXPECT_TRUE(postaColeta(*s, 31, "10", QDate(2026, 12, 18)).contains(QStringLiteral("Já Existe uma a Ocorrência ENDERECO NAO LOCALIZADO")));
    const QString lancamento = texto("SELECT Lancamento FROM ColetaOcorrencia");
    // "0" offers it again: solved, the pickup still waiting
    EXPECT_EQ(executa([&] { sv::solucionaOcorrenciaDeColeta(*conn, autor(), "01", lancamento, "0", {"VOLTAR AMANHA"}); }), QString());
    EXPECT_EQ(texto("SELECT SituacaoDaColeta FROM Coleta WHERE Controle=:C", {P("C", ctrlDaOcorrencia(31))}), QStringLiteral("AGUARDANDO COLETAR"));
    // An occurrence is solved once for pickups too. The empty text list shows that the refusal
    // does not depend on what is written.
    EXPECT_EQ(executa([&] { sv::solucionaOcorrenciaDeColeta(*conn, autor(), "01", lancamento, "0", {}); }),
              QString::fromUtf8("Ocorrência já foi Solucionada..."));
}

// Option "1" on a pickup also cancels the pickup. If the cancellation is refused, the occurrence
// must stay open, so the two changes stand or fall together.
TEST_F(LancamentoDeOcorrencias, coletaCanceladaNaSolucao)
{
    auto s = sessao(*conn);
    ASSERT_EQ(postaColeta(*s, 31, "11", QDate(2026, 12, 18)), QString());
    const QString lancamento = texto("SELECT Lancamento FROM ColetaOcorrencia");
    // a bill took the pickup: the cancellation's refusal, nothing solved
    exec("UPDATE Coleta SET FilialCte='01', ControleCte=:B WHERE Controle=:C", {P("B", ctrlDaOcorrencia(1)), P("C", ctrlDaOcorrencia(31))});
    const QString recusa = executa([&] { sv::solucionaOcorrenciaDeColeta(*conn, autor(), "01", lancamento, "1", {"CANCELAR"}); });
    // Only the presence of a refusal is checked, since its wording belongs to the cancellation
    // rule.
    EXPECT_FALSE(recusa.isEmpty());
    EXPECT_EQ(texto("SELECT Solucionada FROM ColetaOcorrencia"), QStringLiteral("NAO"));
    // Without the bill the same call succeeds, which shows that the link to the bill was the
    // reason for the refusal.
    exec("UPDATE Coleta SET FilialCte=NULL, ControleCte=NULL");
    EXPECT_EQ(executa([&] { sv::solucionaOcorrenciaDeColeta(*conn, autor(), "01", lancamento, "1", {"CANCELAR"}); }), QString());
    EXPECT_EQ(texto("SELECT SituacaoDaColeta FROM Coleta WHERE Controle=:C", {P("C", ctrlDaOcorrencia(31))}), QStringLiteral("CANCELADA"));
    EXPECT_EQ(texto("SELECT Solucionada FROM ColetaOcorrencia"), QStringLiteral("SIM"));
}

// Reversing removes an occurrence and puts the bill back where it was. Two are posted: one through
// the printed list, which has a delivery to return to, and one on no list.
TEST_F(LancamentoDeOcorrencias, estornos)
{
    auto s = sessao(*conn);
    QString pelaLista, semLista;
    ASSERT_EQ(posta(*s, {1, "10", "00000001"}, &pelaLista), QString());
    ASSERT_EQ(posta(*s, {5, "11", ""}, &semLista), QString());
    // another branch's
    EXPECT_TRUE(executa([&] { sv::estornaOcorrencia(*conn, autor("02"), "01", pelaLista); }).contains(QStringLiteral("outra Filial")));
    // on no list: removed with its history and invoices
    EXPECT_EQ(executa([&] { sv::estornaOcorrencia(*conn, autor(), "01", semLista); }), QString());
    // The table name is put into the text because a parameter can only stand for a value.
    for (const char *t : {"ConhecimentoOcorrencia", "ConhecimentoOcorrenciaHst", "ConhecimentoOcorrenciaNf"})
        EXPECT_EQ(conn->scalar(QStringLiteral("SELECT Count(*) FROM %1 WHERE Lancamento=:L").arg(QLatin1String(t)), {P("L", semLista)}).toInt(), 0) << t;
    // the bill has since gone onto another live list: refused naming it
    naLista(1, "00000002", false);
    EXPECT_TRUE(executa([&] { sv::estornaOcorrencia(*conn, autor(), "01", pelaLista); }).contains(QStringLiteral("01-00000002")));
    // Taking the bill off the second list removes the obstacle, so the same reversal can now go
    // through.
    exec("DELETE FROM RelacaoDeEntregaConhecimento WHERE RelacaoDeEntrega='00000002' AND Controle=:C", {P("C", ctrlDaOcorrencia(1))});
    // back onto its printed list's delivery
    EXPECT_EQ(executa([&] { sv::estornaOcorrencia(*conn, autor(), "01", pelaLista); }), QString());
    // The list key that the posting had cleared is filled in again, exactly as SetUp left it.
    EXPECT_EQ(embarque(1), QStringLiteral("EM ENTREGA|01|01|REC|00000001"));
    EXPECT_EQ(conta("SELECT Count(*) FROM ConhecimentoOcorrenciaRE"), 0);
    EXPECT_EQ(conta("SELECT Count(*) FROM ConhecimentoOcorrencia"), 0);
}

// The occurrence itself is of branch 01, as is the person reversing it, so the refusal can only
// come from the branch on its list link.
TEST_F(LancamentoDeOcorrencias, estornoDeListaDeOutraFilial)
{
    auto s = sessao(*conn);
    QString numero;
    ASSERT_EQ(posta(*s, {1, "10", "00000001"}, &numero), QString());
    // a list link of another branch, as an older base may hold
    exec("UPDATE ConhecimentoOcorrenciaRE SET Filial='02'");
    EXPECT_EQ(executa([&] { sv::estornaOcorrencia(*conn, autor(), "01", numero); }),
              QString::fromUtf8("Impossível Estornar....Esta Ocorrência esta em uma RE que não pertence a esta Filial"));
    // The refused reversal has deleted nothing.
    EXPECT_EQ(conta("SELECT Count(*) FROM ConhecimentoOcorrencia"), 1);
}

} // namespace
