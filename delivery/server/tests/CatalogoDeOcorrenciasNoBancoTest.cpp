// The occurrence catalogue on each engine (SQLite here, PostgreSQL with the test command's
// cluster): series codes from the server's numbering under concurrent sessions, the
// normal-delivery code kept, one per series, codes that posted occurrences kept, keys that never
// move, the columns' values and defaults; the ROC lists of one user by both date kinds; every
// named statement prepared.
#include "appserver/db/Providers.h"
#include "appserver/db/tests/DbFixture.h"
#include "delivery/occurrences/ConsultasDeOcorrencias.h"
#include "delivery/server/ServidorOcorrencias.h"
#include "platform/data/ClientDataSet.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>
#include <mutex>
#include <thread>

using namespace cv;
using cv::db::test::P;
using data::ClientDataSet;
namespace sv = cv::delivery::server;
namespace cs = cv::delivery::consulta;

namespace {

// Exercises the occurrence catalogue through provider sessions: a client dataset is opened on a
// provider, changed locally and applied, and the table is then counted directly to see what was
// really stored. The fixture registers the two catalogue providers and their table rules, which
// every session it makes shares. Refusal messages gather in one list, whether they come from a
// single row or from a whole packet, so a test clears that list before a case whose messages it
// inspects. The concurrent test keeps its own lists under a lock instead, and the last two tests
// run the catalogue's queries straight on the connection.
class CatalogoNoBanco : public db::test::DbTest {
protected:
    // The base set-up may skip the test, but that only returns from the base method. Without the
    // check the rest of this one would run for a test already marked as skipped.
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        registry->add(sv::providerDeOcorrenciaSerie());
        registry->add(sv::providerDeOcorrencia());
        registry->addTableRule(sv::regraDasSeries());
        registry->addTableRule(sv::regraDosCodigos());
    }

    // Each call makes a new session over the caller's connection. The writer is a fixed user, ANA
    // of branch 01, at a fixed time, and its callback answers true to whatever it is asked, so the
    // refusals seen in these tests come from the catalogue's rules.
    std::unique_ptr<db::ProviderSession> sessao(db::Connection &c)
    {
        auto s = std::make_unique<db::ProviderSession>(c, registry);
        s->setWriter({QStringLiteral("ANA"), QStringLiteral("1"), QStringLiteral("01"),
                      [](db::Connection &, const QStringList &) { return true; }, QDateTime(QDate(2026, 12, 18), QTime(10, 30))});
        return s;
    }

    // Closes the dataset first, so one object can serve several cases, each starting from rows
    // read afresh. Provider, command text and parameters are set before open, which is when the
    // query is run.
    void abre(ClientDataSet &ds, db::ProviderSession &s, const char *provider, const QString &sql, const data::Params &p = {})
    {
        ds.close();
        ds.setRemoteServer(&s);
        // Called for a row the server refuses. It keeps the message for the test and cancels the
        // change, so the refused row is not left waiting in the dataset.
        ds.onReconcileError = [this](data::ReconcileEvent &e) {
            recusas.append(e.error.message);
            return data::ReconcileAction::Cancel;
        };
        ds.setProviderName(QLatin1String(provider));
        ds.setCommandText(sql);
        for (const data::Param &x : p)
            ds.setParam(x.name, x.value);
        ds.open();
    }
    void abreCodigos(ClientDataSet &ds, db::ProviderSession &s, const char *serie = "001")
    {
        abre(ds, s, cs::ProviderOcorrencia, QString::fromUtf8(cs::OcorrenciasDaSerie), {P("P0", QLatin1String(serie))});
    }
    // Refusals of a whole packet count as a row's.
    int aplica(ClientDataSet &ds)
    {
        try {
            return ds.applyUpdates(0);
        } catch (const data::RemoteError &e) {
            // The reconcile handler is not what delivers this error, so its message is added here;
            // recusas is then filled by either path and the tests need not know which one a rule
            // takes.
            recusas.append(e.message());
            return 1;
        }
    }
    // Walks the rows from the first and leaves the cursor on the match, which is the row that
    // remove() or edit() then acts on. Codes are compared trimmed, because a fixed-width column
    // may return them padded. On false the cursor is at the end, hence the ASSERT around each
    // call.
    static bool vai(ClientDataSet &ds, const char *codigo)
    {
        ds.first();
        while (!ds.eof()) {
            if (ds.fieldByName("CodigoDaOcorrencia")->asString().trimmed() == QLatin1String(codigo))
                return true;
            ds.next();
        }
        return false;
    }
    // Writes to series 001 and only posts locally; aplica sends the row. The extra fields are set
    // last, so a case can also override the description given here.
    void novoCodigo(ClientDataSet &ds, const char *codigo, std::initializer_list<std::pair<const char *, const char *>> campos = {})
    {
        ds.append();
        ds.fieldByName("SerieDaOcorrencia")->setValue(QStringLiteral("001"));
        ds.fieldByName("CodigoDaOcorrencia")->setValue(QLatin1String(codigo));
        ds.fieldByName("Descricao")->setValue(QStringLiteral("NOVO CODIGO"));
        for (const auto &[campo, valor] : campos)
            ds.fieldByName(campo)->setValue(QLatin1String(valor));
        ds.post();
    }
    // Counts on the fixture's connection rather than in the dataset, so it shows what the table
    // holds even when the client's copy says otherwise.
    int conta(const QString &sql, const data::Params &p = {}) { return conn->scalar(sql, p).toInt(); }

    // Shared by the sessions of a test, so the rules added in SetUp apply to all of them.
    std::shared_ptr<db::ProviderRegistry> registry = std::make_shared<db::ProviderRegistry>();
    // Grows until a test clears it; the checks on its first entry depend on that clearing.
    QStringList recusas;
};

TEST_F(CatalogoNoBanco, sessoesAoMesmoTempoRecebemSeriesDiferentes)
{
    constexpr int sessoes = 8;
    // Guards both lists, since the threads append to them in whatever order they finish.
    std::mutex m;
    QStringList series, erros;
    auto trabalho = [&](int k) {
        // Each thread takes its own connection and session, so the numbering is contested between
        // real database sessions and not serialised by a shared one.
        auto c = db->acquire();
        auto s = sessao(*c);
        ClientDataSet ds;
        ds.setRemoteServer(s.get());
        ds.setProviderName(QLatin1String(cs::ProviderOcorrenciaSerie));
        // The handler is set here instead of through abre, whose handler appends to the fixture's
        // recusas without a lock.
        ds.onReconcileError = [&](data::ReconcileEvent &e) {
            std::lock_guard<std::mutex> l(m);
            erros << e.error.message;
            return data::ReconcileAction::Cancel;
        };
        ds.open();
        ds.append();
        ds.fieldByName("SerieDaOcorrencia")->setValue(QStringLiteral("123"));   // the tick count's three digits
        ds.fieldByName("Descricao")->setValue(QStringLiteral("SERIE %1").arg(k));
        ds.post();
        if (ds.applyUpdates(0) == 0) {
            std::lock_guard<std::mutex> l(m);
            // Read after the apply, when the field holds the number the server gave in place of
            // the "123" that was typed.
            series << ds.fieldByName("SerieDaOcorrencia")->asString();
        }
    };
    std::vector<std::thread> threads;
    for (int k = 0; k < sessoes; ++k)
        threads.emplace_back(trabalho, k);
    // All threads are joined before the lists are read, so the checks below need no lock.
    for (auto &t : threads)
        t.join();
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    // Threads finish in any order, so the numbers are sorted first. With 8 sessions the loop
    // builds "002" to "009": a duplicate, a gap or a number not padded to three digits fails the
    // comparison.
    series.sort();
    QStringList esperadas;   // "001" is the standard series the schema seeds
    for (int i = 2; i <= sessoes + 1; ++i)
        esperadas << QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
    EXPECT_EQ(series, esperadas);
    // The typed code must not have been stored for any of the eight.
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) from OCORRENCIASERIE where SerieDaOcorrencia='123'")), 0);
}

TEST_F(CatalogoNoBanco, entregaNormalNuncaExcluidaEUmaSoPorSerie)
{
    auto s = sessao(*conn);
    ClientDataSet ds;
    abreCodigos(ds, *s);
    ASSERT_TRUE(vai(ds, "0000000001"));
    // Removes the row only in the dataset; the server's rule answers when aplica sends the
    // deletion, and the count afterwards shows the row still in the table.
    ds.remove();
    EXPECT_EQ(aplica(ds), 1);
    EXPECT_EQ(recusas.value(0), QString::fromUtf8("Ocorrência não pode ser Excluida!"));
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) from Ocorrencia where SerieDaOcorrencia='001' and CodigoDaOcorrencia='0000000001'")), 1);

    // a second normal-delivery code, new or made from another, is refused
    recusas.clear();
    abreCodigos(ds, *s);
    // First way to a second normal-delivery code: a new row that carries the reserved Sistema
    // value. The message must name the series.
    novoCodigo(ds, "0000000099", {{"Sistema", "DATA DE ENTREGA"}});
    EXPECT_EQ(aplica(ds), 1);
    ASSERT_EQ(recusas.size(), 1);
    EXPECT_EQ(recusas.first(), QString::fromUtf8("A Série 001 já possui uma Ocorrência de Entrega Normal"));
    recusas.clear();
    abreCodigos(ds, *s);
    ASSERT_TRUE(vai(ds, "20"));
    ds.edit();
    // Second way: an existing ordinary code is changed into one. The count that follows spans all
    // series and must still find a single row.
    ds.fieldByName("Sistema")->setValue(QStringLiteral("DATA DE ENTREGA"));
    ds.post();
    EXPECT_EQ(aplica(ds), 1);
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) from Ocorrencia where Sistema='DATA DE ENTREGA'")), 1);

    // another series may have its own
    conn->exec(QStringLiteral("INSERT INTO OCORRENCIASERIE (SerieDaOcorrencia, Descricao) VALUES ('005', 'EDI')"));
    recusas.clear();
    // Series 005 was inserted by SQL, which gives it a known code without passing through the
    // server's numbering. The row is filled by hand because novoCodigo writes to series 001.
    abreCodigos(ds, *s, "005");
    ds.append();
    ds.fieldByName("SerieDaOcorrencia")->setValue(QStringLiteral("005"));
    ds.fieldByName("CodigoDaOcorrencia")->setValue(QStringLiteral("01"));
    ds.fieldByName("Sistema")->setValue(QStringLiteral("DATA DE ENTREGA"));
    ds.post();
    EXPECT_EQ(aplica(ds), 0) << recusas.join(u'\n').toStdString();
}

// Code 07 is used by a bill's occurrence, 08 by a pickup's and 09 by none, so each of the two
// tables that can hold a code is tested alone, with a free code as the contrast.
TEST_F(CatalogoNoBanco, codigoLancadoNaoExcluiEOutroSim)
{
    conn->exec(QStringLiteral("INSERT INTO Ocorrencia (SerieDaOcorrencia, CodigoDaOcorrencia, Descricao) VALUES ('001', '07', 'AVARIA'), "
                              "('001', '08', 'FALTA'), ('001', '09', 'SOBRA')"));
    conn->exec(QStringLiteral("INSERT INTO ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle, SerieDaOcorrencia, "
                              "CodigoDaOcorrencia, Solucionada) VALUES ('01', '000000000001', '01', '000000000011', '001', '07', 'NAO')"));
    conn->exec(QStringLiteral("INSERT INTO ColetaOcorrencia (Filial, Lancamento, FilialLancamento, Controle, SerieDaOcorrencia, "
                              "CodigoDaOcorrencia, Solucionada) VALUES ('01', '000000000002', '01', '000000000012', '001', '08', 'NAO')"));
    auto s = sessao(*conn);
    ClientDataSet ds;
    // The expected number of refusals also serves as the expected number of rows left: a refused
    // deletion keeps its one row, and an accepted one leaves none.
    struct Caso {
        const char *codigo;
        int recusas;
    } const casos[] = {{"07", 1}, {"08", 1}, {"09", 0}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.codigo);
        recusas.clear();
        abreCodigos(ds, *s);
        ASSERT_TRUE(vai(ds, k.codigo));
        ds.remove();
        EXPECT_EQ(aplica(ds), k.recusas);
        if (k.recusas)
            EXPECT_EQ(recusas.value(0), QString::fromUtf8("Ocorrência %1 já foi lançada e não pode ser Excluida!").arg(QLatin1String(k.codigo)));
        // For 07 the deletion is refused once and one row remains; for 09 there are no refusals
        // and no row remains.
        EXPECT_EQ(conta(QStringLiteral("Select Count(*) from Ocorrencia where CodigoDaOcorrencia=:C"), {P("C", QLatin1String(k.codigo))}),
                  k.recusas);
    }
    // The posted occurrence itself must also survive the attempt to delete its code.
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) from ConhecimentoOcorrencia where CodigoDaOcorrencia='07'")), 1);

    // a series holding codes is not deleted either
    ClientDataSet series;
    recusas.clear();
    abre(series, *s, cs::ProviderOcorrenciaSerie, QString::fromUtf8(cs::SeriesDeOcorrencia));
    ASSERT_FALSE(series.eof());
    // Acts on the first series listed, where open leaves the cursor; the assertion before it makes
    // sure there is a row.
    series.remove();
    EXPECT_EQ(aplica(series), 1);
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) from OCORRENCIASERIE where SerieDaOcorrencia='001'")), 1);
}

TEST_F(CatalogoNoBanco, chaveGravadaNaoMudaEValoresForaDaListaRecusados)
{
    auto s = sessao(*conn);
    ClientDataSet ds;
    abreCodigos(ds, *s);
    ASSERT_TRUE(vai(ds, "20"));
    ds.edit();
    // The key of a stored row is edited, not a new row added. Both codes are counted afterwards,
    // so neither a rename nor a copy under "21" can pass unnoticed.
    ds.fieldByName("CodigoDaOcorrencia")->setValue(QStringLiteral("21"));
    ds.post();
    EXPECT_EQ(aplica(ds), 1);
    EXPECT_EQ(recusas.value(0), QString::fromUtf8("O Código da Ocorrência não pode ser alterado"));
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) from Ocorrencia where CodigoDaOcorrencia='20'")), 1);
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) from Ocorrencia where CodigoDaOcorrencia='21'")), 0);

    // Each case sets one field of an otherwise plain new code, so the outcome depends on that
    // value alone. Accepted and refused values are mixed, which shows that a rule does not simply
    // reject the field.
    struct Caso {
        const char *campo, *valor;
        bool aceito;
    } const casos[] = {
        {"Ambiente", "CTRC", true},          {"Ambiente", "MANIFESTO", false},    {"PagarEntrega", "TALVEZ", false},
        {"RestringirCarregamento", "FIM", true}, {"RestringirCarregamento", "X", false}, {"Responsavel", "REMETENTE", false},
        {"TipoDeOcorrencia", "FISCAL", false}, {"RegistraAgendamento", "SIM", true}, {"Sistema", "OUTRO", false},
    };
    // Incremented before use, so the nine cases get the codes "31" to "39". None meets the "40"
    // used further down, and a refusal cannot be caused by a repeated key.
    int n = 30;
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.campo) + "=" + k.valor);
        recusas.clear();
        abreCodigos(ds, *s);
        const QString codigo = QString::number(++n);
        // The temporary byte array lives until the end of this statement, long enough for the
        // pointer that novoCodigo receives.
        novoCodigo(ds, codigo.toLatin1().constData(), {{k.campo, k.valor}});
        EXPECT_EQ(aplica(ds), k.aceito ? 0 : 1) << recusas.join(u'\n').toStdString();
        // Checks the table as well as the result: an accepted value stores exactly one row, a
        // refused one stores nothing.
        EXPECT_EQ(conta(QStringLiteral("Select Count(*) from Ocorrencia where CodigoDaOcorrencia=:C"), {P("C", codigo)}), k.aceito ? 1 : 0);
    }

    // a new code without the three values takes the defaults
    recusas.clear();
    abreCodigos(ds, *s);
    novoCodigo(ds, "40");
    ASSERT_EQ(aplica(ds), 0) << recusas.join(u'\n').toStdString();
    const data::DataPacket p =
        conn->query(QStringLiteral("Select Ambiente, PagarEntrega, RestringirCarregamento from Ocorrencia where CodigoDaOcorrencia='40'"));
    ASSERT_EQ(p.rows.size(), 1);
    // Joins the three columns into one text, so a failure shows all the defaults at once. They are
    // trimmed first, because padding would break the comparison.
    EXPECT_EQ(p.rows[0].value(0).toString().trimmed() + u'/' + p.rows[0].value(1).toString().trimmed() + u'/' +
                  p.rows[0].value(2).toString().trimmed(),
              QStringLiteral("AMBOS/NAO/NAO"));

    // the same code twice in a series is refused by its key
    recusas.clear();
    abreCodigos(ds, *s);
    novoCodigo(ds, "40");
    EXPECT_EQ(aplica(ds), 1);
}

TEST_F(CatalogoNoBanco, cadaTabelaSoPeloSeuProvider)
{
    auto s = sessao(*conn);
    // a series through the codes' provider would skip the server's numbering
    ClientDataSet ds;
    // Provider and statement are mismatched on purpose: the codes' provider is opened with the
    // query that lists the series.
    abre(ds, *s, cs::ProviderOcorrencia, QString::fromUtf8(cs::SeriesDeOcorrencia));
    ds.append();
    ds.fieldByName("SerieDaOcorrencia")->setValue(QStringLiteral("777"));
    ds.fieldByName("Descricao")->setValue(QStringLiteral("DIGITADA"));
    ds.post();
    EXPECT_EQ(aplica(ds), 1);
    // and a code through the generic provider would skip the catalogue's rules
    ClientDataSet geral;
    abre(geral, *s, db::GenericProvider, QString::fromUtf8(cs::OcorrenciasVazias));
    // The row would also break the rule of one normal-delivery code per series, so storing it
    // would show that the generic provider had gone round the rules.
    novoCodigo(geral, "0000000088", {{"Sistema", "DATA DE ENTREGA"}});
    EXPECT_EQ(aplica(geral), 1);
    // Both refusals must leave the tables untouched, which a refusal count alone would not show.
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) from OCORRENCIASERIE where SerieDaOcorrencia='777'")), 0);
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) from Ocorrencia where CodigoDaOcorrencia='0000000088'")), 0);
}

TEST_F(CatalogoNoBanco, rocsDeUmUsuarioPorTipoDeData)
{
    conn->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, Conhecimento) VALUES ('01', '000000000011', '01', '01', '02', 'UNI', '00000011')"));
    // Three invoices on the one bill, because the query returns a row for each invoice; the row
    // counts below rest on this number.
    for (const char *nf : {"1001", "1002", "1003"})
        conn->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico) "
                                  "VALUES ('01', '000000000011', '1', :N, '1', '01')"),
                   {P("N", QLatin1String(nf))});
    const auto dt = [](int dia, int hora) { return QDateTime(QDate(2026, 12, dia), QTime(hora, 15)); };
    // The occurrence and posting dates are set apart so that the two date kinds select different
    // rows: the first occurred on the 10th and was posted on the 12th, the third occurred on the
    // 12th and was posted on the 13th.
    struct Roc {
        const char *lancamento, *rem, *des;
        QDateTime ocorrencia, lancado;
    } const rocs[] = {
        {"000000000001", "0001", "0004", dt(10, 8), dt(12, 9)},
        {"000000000002", "0004", "0001", dt(12, 17), dt(12, 18)},
        {"000000000003", "0001", "0003", dt(12, 23), dt(13, 7)},
    };
    for (const Roc &r : rocs)
        conn->exec(QStringLiteral("INSERT INTO ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle, DataDaOcorrencia, "
                                  "DataDeLancamento, SerieDaOcorrencia, CodigoDaOcorrencia, UserIdRem, UserIdDes) VALUES ('01', :L, '01', "
                                  "'000000000011', :O, :D, '001', '20', :R, :U)"),
                   {P("L", QLatin1String(r.lancamento)), data::Param{QStringLiteral("O"), r.ocorrencia, data::FieldType::DateTime},
                    data::Param{QStringLiteral("D"), r.lancado, data::FieldType::DateTime}, P("R", QLatin1String(r.rem)),
                    P("U", QLatin1String(r.des))});
    // For user 0001 on the 12th, ENVIADO by LANCAMENTO finds number 1, and by OCORRENCIA number 3,
    // whose time of 23:15 shows that the day is taken to its end. RECEBIDO finds only number 2,
    // where 0001 is the receiver. RECEBIDO by OCORRENCIA on the 13th finds nothing.
    struct Caso {
        const char *lado, *tipo;
        int dia;
        QStringList lancamentos;   // one row per invoice of the bill
    } const casos[] = {
        {"ENVIADO", "LANCAMENTO", 12, {"000000000001"}},
        {"ENVIADO", "OCORRENCIA", 12, {"000000000003"}},
        {"ENVIADO", "OCORRENCIA", 10, {"000000000001"}},
        {"RECEBIDO", "LANCAMENTO", 12, {"000000000002"}},
        {"RECEBIDO", "OCORRENCIA", 13, {}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.lado) + " " + k.tipo + " " + std::to_string(k.dia));
        const sv::ConsultaDeRoc q = sv::consultaDeRoc(QStringLiteral("0001"), QLatin1String(k.lado), QLatin1String(k.tipo), QDate(2026, 12, k.dia));
        const data::DataPacket p = conn->query(q.sql, q.params);
        QStringList vistos;
        // The posting number is read by its position, so a change in the query's column order has
        // to be followed here.
        for (const auto &r : p.rows)
            vistos << r.value(8).toString().trimmed();
        // One occurrence comes back three times, once per invoice, so repeats are dropped before
        // the lists are compared. The total is then checked apart: one occurrence gives 3 rows,
        // and an empty result gives 0.
        vistos.removeDuplicates();
        EXPECT_EQ(vistos, k.lancamentos);
        EXPECT_EQ(p.rows.size(), 3 * k.lancamentos.size());
    }
}

TEST_F(CatalogoNoBanco, TodasAsConsultasPreparam)
{
    CV_REQUIRE_ENGINE();
    // The parameter names must match those inside each statement: the ones the datasets open use
    // P0 and P1, while others use names such as Serie and Codigo.
    const data::Params serie{P("P0", QStringLiteral("001"))};
    const data::Params chave{P("Serie", QStringLiteral("001")), P("Codigo", QStringLiteral("20"))};
    const data::Params roc{P("Filial", QStringLiteral("01")), P("Lancamento", QStringLiteral("1"))};
    struct Consulta {
        const char *nome, *sql;
        data::Params params;
    };
    // A statement added to the catalogue is covered only once it is listed here with its
    // parameters. The name is kept beside the SQL so that a failure tells which one broke.
    const QList<Consulta> consultas{
        {"SeriesDeOcorrencia", cs::SeriesDeOcorrencia, {}},
        {"OcorrenciasVazias", cs::OcorrenciasVazias, {}},
        {"OcorrenciasDaSerie", cs::OcorrenciasDaSerie, serie},
        {"EntregaNormalDaSerie", cs::EntregaNormalDaSerie, serie + data::Params{P("P1", QStringLiteral("DATA DE ENTREGA"))}},
        {"RelatorioDeOcorrencias", cs::RelatorioDeOcorrencias, serie},
        {"OcorrenciasDoLookup", cs::OcorrenciasDoLookup, {}},
        {"PesquisaDoLookup", cs::PesquisaDoLookup,
         {P("SerieDaOcorrencia", QStringLiteral("001")), P("Descricao", QStringLiteral("%A%")), P("CodigoDaOcorrencia", QStringLiteral("1"))}},
        {"OutraEntregaNormalNaSerie", cs::OutraEntregaNormalNaSerie, chave},
        {"SistemaDaOcorrencia", cs::SistemaDaOcorrencia, chave},
        {"OcorrenciasLancadasDoCodigo", cs::OcorrenciasLancadasDoCodigo, chave},
        {"CodigosDaSerie", cs::CodigosDaSerie, {P("Serie", QStringLiteral("001"))}},
        {"SerieExiste", cs::SerieExiste, {P("Serie", QStringLiteral("001"))}},
        {"RocParaImpressao", cs::RocParaImpressao, roc},
        {"HistoricoDoRoc", cs::HistoricoDoRoc, roc},
        {"HistoricoDaLista", cs::HistoricoDaLista, roc},
    };
    // The statements are run, not merely parsed, so a wrong table, column or parameter shows up as
    // an exception. EXPECT lets the loop go on, and one run reports every statement that fails.
    for (const Consulta &k : consultas)
        EXPECT_NO_THROW(conn->query(QString::fromUtf8(k.sql), k.params)) << k.nome;
    // the seeded standard series: its normal-delivery code and the pickup's re-scheduling
    const data::DataPacket p = conn->query(QString::fromUtf8(cs::EntregaNormalDaSerie), serie + data::Params{P("P1", QStringLiteral("DATA DE ENTREGA"))});
    // Asserted before the row is indexed, since reading rows[0] of an empty result would be
    // invalid.
    ASSERT_EQ(p.rows.size(), 1);
    EXPECT_EQ(p.rows[0].value(1).toString().trimmed(), QStringLiteral("0000000001"));
    // Only the end of the description is compared, so the text before it is left open.
    EXPECT_TRUE(p.rows[0].value(2).toString().trimmed().endsWith(QStringLiteral("REALIZADA NORMALMENTE")));
}

} // namespace
