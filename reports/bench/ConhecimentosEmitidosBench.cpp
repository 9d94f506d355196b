// The bills issued by day over 100,000 authorised bills on SQLite, as a manager prints them: the
// statement prepared on the in-process server, its rows fetched in packets, the pages laid out
// and each page's grid built. Reports seconds a report; the goal is under 10 s.
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextRender.h"
#include "reports/FonteDoRelatorio.h"
#include "reports/conhecimentos/ConhecimentosEmitidos.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <QObject>
#include <benchmark/benchmark.h>

using namespace cv;

namespace {

// The same constant sizes the seeding and sets the least number of rows the report must read, so
// changing it keeps the check after the loop in step.
constexpr int kConhecimentos = 100000;

// Fills the fixture with two clients and kConhecimentos bills inside one transaction, which spares
// a commit per insert.
void semeia(test::ServerFixture &f)
{
    auto c = f.connection();
    db::Transaction tx(*c);
    // A client is inserted where its Cnpj is not yet in the table, so a fixture that already holds
    // one of the two does not get it twice.
    for (const char *cnpj : {"11.111.111/0001-11", "22.222.222/0001-22"})
        c->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Fantasia, Filial) Select :C, 'CLIENTE DE MEDIDA LTDA', 'MEDIDA', '01' "
                               "where not exists (Select 1 from CLIENTE where Cnpj=:C)"),
                {data::Param{QStringLiteral("C"), QLatin1String(cnpj)}});
    // Days advance by i / 400, so the dates run from 1 January 2026 to day 250, 8 September,
    // inside the period asked for below. Bill 1 gets Controle 800000000001 and Conhecimento
    // 70000001; odd bills are CIF and even ones FOB, so both freight columns of the page are
    // filled.
    for (int i = 1; i <= kConhecimentos; ++i)
        c->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                               "Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, CifFob, Peso, PesoCubado, ValorDaNota, "
                               "FreteTotal, Volumes, SituacaoDaImpressaoDoCtrc, CodigoDoErroCte) values ('01', :C, '01', '01', '02', 'UNI', "
                               ":N, :E, '11.111.111/0001-11', '22.222.222/0001-22', :F, 50, 0, 1000, 100, 2, 'DOCUMENTO IMPRESSO', '100')"),
                {data::Param{QStringLiteral("C"), QStringLiteral("8%1").arg(i, 11, 10, QLatin1Char('0'))},
                 data::Param{QStringLiteral("N"), QStringLiteral("7%1").arg(i, 7, 10, QLatin1Char('0'))},
                 data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 1, 1).addDays(i / 400), QTime(8 + i % 12, i % 60)),
                             data::FieldType::DateTime},
                 data::Param{QStringLiteral("F"), i % 2 ? QStringLiteral("CIF") : QStringLiteral("FOB")}});
    tx.commit();
}

// Seeding and setup stay outside the state loop, so the time measured is that of the report alone:
// query, fetch, layout and grids.
void conhecimentosEmitidos(benchmark::State &state)
{
    test::ServerFixture f;
    f.setClock(QDateTime(QDate(2026, 12, 30), QTime(10, 0)));
    semeia(f);
    shell::Config().Login = QStringLiteral("MASTER");
    remote::ConnectionBroker &b = f.broker(remote::identity::Licenca);
    // These options select the rows on the server. The period encloses the seeded dates and UNI is
    // the series given to the seeded bills, so the whole set should come back.
    const QVariantMap opcoes{{QStringLiteral("Filial"), QStringLiteral("01")},
                             {QStringLiteral("Filtro"), QString::fromUtf8("Período")},
                             {QStringLiteral("Inicio"), QDate(2026, 1, 1)},
                             {QStringLiteral("Fim"), QDate(2026, 12, 31)},
                             {QStringLiteral("Series"), QStringList{QStringLiteral("UNI")}}};
    // The layout takes its heading from this struct and not from the options, so the two periods
    // have to be kept equal by hand.
    reports::EscolhasDosEmitidos e;
    e.inicio = QDate(2026, 1, 1);
    e.fim = QDate(2026, 12, 31);
    qsizetype linhas = 0, paginas = 0;
    for (auto _ : state) {
        // A fresh owner and source in each pass keep the rows fetched by one pass from being
        // reused by the next.
        QObject dono;
        reports::FonteDoRelatorio fonte(&dono, &b, "ClientDataSet_Conhecimento");
        const data::DataPacket p = fonte.abre(QStringLiteral("ConhecimentosEmitidos"), opcoes, QStringLiteral("Aguarde")).data();
        print::TextJob job(reports::folhaDosEmitidos());
        job.open();
        // The branch heading is passed empty and the clock is a fixed value, so neither adds a
        // server call to the time.
        reports::imprimeConhecimentosEmitidos(job, p, {}, e, [] { return QDateTime(QDate(2026, 12, 30), QTime(10, 0)); });
        // DoNotOptimize makes the grid count as used; otherwise the compiler could drop work whose
        // result nobody reads.
        for (const print::TextPage &pagina : job.document().pages)
            benchmark::DoNotOptimize(print::textGrid(pagina, job.document().settings));
        linhas = p.rows.size();
        paginas = job.document().pages.size();
    }
    // A query that returned few rows would look fast, so a short result is turned into an error
    // instead of a time.
    if (linhas < kConhecimentos)
        state.SkipWithError(QStringLiteral("the report read %1 bills").arg(linhas).toStdString().c_str());
    state.counters["conhecimentos"] = double(linhas);
    state.counters["paginas"] = double(paginas);
}

} // namespace

// A single iteration is one whole report, so the time shown is seconds per report.
BENCHMARK(conhecimentosEmitidos)->Unit(benchmark::kSecond)->Iterations(1);
