// A client's movement over 20,000 bills of three invoices each on SQLite, as a manager prints it:
// the statement prepared on the in-process server and fetched in packets, the invoices, the pages
// laid out and each page's grid built. The invoices come nested from one second statement; the
// second case reads them one query per bill, as the report once did, to show what that costs.
// Reports seconds a report; the goal is under 5 s.
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "reports/FonteDoRelatorio.h"
#include "reports/movimento/MovimentoDeCliente.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <QObject>
#include <benchmark/benchmark.h>

using namespace cv;

namespace {

// Number of bills seeded; the final check expects at least this many rows and three times as many
// invoices.
constexpr int kBills = 20000;
// The client whose movement is asked for. The seeding writes the same Cnpj as sender and freight
// payer, so a change here must be made in those statements too.
const QString kCliente = QStringLiteral("11.111.111/0001-11");

// Seeds the clients, the bills and three invoices for each bill in one transaction. Bills and
// invoices are tied by FilialLancamento and Controle, the pair that notasUmaAUma queries by.
void semeiaMovimento(test::ServerFixture &f)
{
    auto c = f.connection();
    db::Transaction tx(*c);
    for (const char *cnpj : {"11.111.111/0001-11", "22.222.222/0001-22"})
        c->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Fantasia, Filial, Cidade, Uf) Select :C, 'CLIENTE DE MEDIDA LTDA', "
                               "'MEDIDA', '01', 'CAMPINAS', 'SP' where not exists (Select 1 from CLIENTE where Cnpj=:C)"),
                {data::Param{QStringLiteral("C"), QLatin1String(cnpj)}});
    // Sixty bills share a day, so i / 60 ends at 333 for bill 20,000, which is 30 November 2026
    // and still inside the period. The destination 1 + i % 5 spreads the bills over branches 01 to
    // 05; bill 1 goes to 02.
    for (int i = 1; i <= kBills; ++i) {
        // Built once per bill because the invoices below must carry exactly the same text. Bill 1
        // gives 800000000001.
        const QString controle = QStringLiteral("8%1").arg(i, 11, 10, QLatin1Char('0'));
        c->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                               "Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, Peso, "
                               "PesoCubado, ValorDaNota, FreteTotal, Volumes, SituacaoDaImpressaoDoCtrc) values ('01', :C, '01', '01', :D, "
                               "'UNI', :N, :E, '11.111.111/0001-11', '22.222.222/0001-22', '11.111.111/0001-11', 'CIF', 50, 0, 1000, "
                               "100, 2, 'DOCUMENTO IMPRESSO')"),
                {data::Param{QStringLiteral("C"), controle}, data::Param{QStringLiteral("D"), QStringLiteral("0%1").arg(1 + i % 5)},
                 data::Param{QStringLiteral("N"), QStringLiteral("7%1").arg(i, 7, 10, QLatin1Char('0'))},
                 data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 1, 1).addDays(i / 60), QTime(8, 0)), data::FieldType::DateTime}});
        // The number i * 3 + n never repeats between bills: bill 1 takes 00000003 to 00000005 and
        // bill 2 starts at 00000006.
        for (int n = 0; n < 3; ++n)
            c->exec(QStringLiteral("Insert into ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico) "
                                   "values ('01', :C, '11.111.111/0001-11', :N, '1', '01')"),
                    {data::Param{QStringLiteral("C"), controle}, data::Param{QStringLiteral("N"), QStringLiteral("%1").arg(i * 3 + n, 8, 10, QLatin1Char('0'))}});
    }
    tx.commit();
}

// The same options go to the bills' statement and to the nested invoices' statement, so both work
// on one selection. If the two differed, invoices could arrive for bills that are not on the
// report, or be missing for some that are.
QVariantMap opcoesDoMovimento()
{
    return {{QStringLiteral("Cnpj"), kCliente},
            {QStringLiteral("Movimento"), QStringLiteral("REMETENTE")},
            {QStringLiteral("Referencia"), QString::fromUtf8("Emissão")},
            {QStringLiteral("Inicio"), QDate(2026, 1, 1)},
            {QStringLiteral("Fim"), QDate(2026, 12, 31)},
            {QStringLiteral("Series"), QStringList{QStringLiteral("UNI")}},
            {QStringLiteral("Ordem"), QStringLiteral("CT-e")}};
}

// One bill's invoices through the generic provider, a round trip each.
reports::NotasDoMovimento notasUmaAUma(remote::ConnectionBroker &b, const data::DataPacket &linhas)
{
    // The result is keyed by branch and control joined with a bar, for instance 01|800000000001.
    reports::NotasDoMovimento r;
    // The positions are looked up once, before the loop, instead of by name for 20,000 rows.
    const int f = linhas.indexOf(QLatin1String("FilialLancamento")), c = linhas.indexOf(QLatin1String("Controle"));
    for (const data::Row &row : linhas.rows) {
        // The values go into the query as the row holds them, untrimmed, while the key below is
        // trimmed.
        const data::OpenResult o = b.open(data::OpenRequest{
            QStringLiteral("DataSetProvider_Geral"),
            QStringLiteral("Select NotaFiscal From CONHECIMENTONOTAFISCAL where FilialLancamento=:P0 and Controle=:P1"),
            {data::Param{QStringLiteral("P0"), row.value(f).toString()}, data::Param{QStringLiteral("P1"), row.value(c).toString()}},
            -1});
        // Indexing the map creates the entry, so a bill without invoices still gets an empty list.
        // The reference stays good because nothing else is added to the map before the next bill.
        QStringList &l = r[row.value(f).toString().trimmed() + u'|' + row.value(c).toString().trimmed()];
        for (const data::Row &n : o.packet.rows)
            l << n.value(0).toString().trimmed();
    }
    return r;
}

// Runs the whole report and times it; aninhadas chooses how the invoices are read, and the rest is
// the same for both cases, so the difference between their times comes from that reading.
void movimentoDoCliente(benchmark::State &state, bool aninhadas)
{
    test::ServerFixture f;
    f.setClock(QDateTime(QDate(2026, 12, 30), QTime(10, 0)));
    semeiaMovimento(f);
    shell::Config().Login = QStringLiteral("MASTER");
    remote::ConnectionBroker &b = f.broker(remote::identity::Licenca);
    // Period for the printed heading. It repeats the dates of opcoesDoMovimento, which select the
    // rows, and has to match them.
    reports::EscolhasDoMovimento e;
    e.inicio = QDate(2026, 1, 1);
    e.fim = QDate(2026, 12, 31);
    qsizetype linhas = 0, notas = 0, paginas = 0;
    for (auto _ : state) {
        // The owner and the source live for one pass, so a second iteration would open the report
        // again from nothing.
        QObject dono;
        reports::FonteDoRelatorio fonte(&dono, &b, "ClientDataSet_Mov");
        const data::DataPacket p = fonte.abre(QStringLiteral("MovimentoDoCliente"), opcoesDoMovimento(), QStringLiteral("Aguarde")).data();
        // Both ways yield the same map type and run inside the timed loop. The first makes one
        // request for the auxiliary report and groups its rows; the second needs the bills in p,
        // since it makes a request for each of them.
        const reports::NotasDoMovimento n =
            aninhadas ? reports::agrupaNotasDoMovimento(reports::leRelatorioAuxiliar(&b, QStringLiteral("NotasDoMovimento"), opcoesDoMovimento()))
                      : notasUmaAUma(b, p);
        print::TextJob job(reports::folhaDoMovimentoDeCliente(false));
        job.open();
        reports::imprimeMovimentoDeCliente(job, p, n, {}, e, [] { return QDateTime(QDate(2026, 12, 30), QTime(10, 0)); });
        // Building the grids is part of the measured work, and DoNotOptimize keeps the compiler
        // from discarding them.
        for (const print::TextPage &pagina : job.document().pages)
            benchmark::DoNotOptimize(print::textGrid(pagina, job.document().settings));
        linhas = p.rows.size();
        // The sum starts again in each pass because it is built up with +=, unlike the row and
        // page counts, which are simply assigned.
        notas = 0;
        for (const QStringList &l : n)
            notas += l.size();
        paginas = job.document().pages.size();
    }
    // At least 20,000 bills and 60,000 invoices must have been read. This also catches a grouping
    // that loses invoices, which the time alone would not show.
    if (linhas < kBills || notas < 3 * kBills)
        state.SkipWithError(QStringLiteral("the report read %1 bills and %2 invoices").arg(linhas).arg(notas).toStdString().c_str());
    state.counters["conhecimentos"] = double(linhas);
    state.counters["notas"] = double(notas);
    state.counters["paginas"] = double(paginas);
}

// BENCHMARK registers a function that takes the state alone, so these two wrappers fix the flag,
// and their names tell the cases apart in the results.
void movimentoComNotasAninhadas(benchmark::State &state) { movimentoDoCliente(state, true); }
void movimentoComUmaConsultaPorConhecimento(benchmark::State &state) { movimentoDoCliente(state, false); }

} // namespace

BENCHMARK(movimentoComNotasAninhadas)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(movimentoComUmaConsultaPorConhecimento)->Unit(benchmark::kSecond)->Iterations(1);
