// A DOCCOB 3.0A run of 2,000 instalments with ten bills each on SQLite against its limit: the
// located list read over the wire with each invoice's accounts, bills and shipper invoices, the
// records, the file through the one writer and the server's confirmation of the counter, within
// 10 s ("doccob_s", goal "doccob_goal_s"), reported as instalments per second.
#include "appserver/db/Database.h"
#include "edi/Consultas.h"
#include "edi/export/Doccob.h"
#include "edi/export/EdiExportar.h"
#include "edi/server/FilaDeOcorrenciasEdi.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/TextFile.h"
#include "tests/support/ServerFixture.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace cv;

namespace {

// Seeds a SQLite database with one client's invoices, then times the whole collection run against
// it: query, conversion of rows, loading of accounts and bills, writing of the file and
// confirmation of its number. faturasDoBench fills the tables once, before the timed loop, and the
// passes of BM_Doccob30ASqlite then share that data. Passes differ in the file number, which rises
// by one and is confirmed to the server at the end of each. Changing the counts here changes both
// the load and the number of lines expected from the file.
constexpr int kFaturasDoBench = 2000;
// Also the step between one invoice's bill numbers and the next one's, so the inner index must
// stay below it for the numbers to be unique.
constexpr int kConhecimentosPorFatura = 10;
constexpr double kMetaDoDoccob = 10.0;
constexpr char kPagadorDoBench[] = "11.444.777/0001-61";

// Everything goes in under one transaction, since with a commit per row SQLite would spend its
// time on the disk. Rows: 2,000 invoices with an instalment each, then 20,000 bills, each with its
// link to the invoice and one shipper invoice.
void faturasDoBench(db::Connection &c)
{
    db::Transaction tx(c);
    const data::Param cliente{QStringLiteral("C"), QLatin1String(kPagadorDoBench)};
    // The counter starts at 0, which agrees with the first pass below: it writes number 00001 and
    // gives 0 as the client's previous one.
    c.exec(QStringLiteral("INSERT INTO OCORRENCIACLIENTE (Cnpj, SerieDaOcorrencia, Doccob) VALUES (:C, '001', '0')"), {cliente});
    c.exec(QStringLiteral("INSERT INTO BANCO (Codigo, Nome) VALUES ('991', 'BANCO DO BENCH')"));
    // The account B01 is the bearer named in each instalment below. Agency, account and digits are
    // numeric because the writer refuses an account that is not.
    c.exec(QStringLiteral("INSERT INTO CONTABANCARIA (CodigoDaConta, Banco, Agencia, DigitoDaAgencia, ContaCorrente, DigitoDaContaCorrente) "
                          "VALUES ('B01', '991', '1234', '5', '54321', '9')"));
    const data::Param emissao{QStringLiteral("D"), QDateTime(QDate(2026, 6, 1), QTime(10, 0)), data::FieldType::DateTime};
    for (int f = 1; f <= kFaturasDoBench; ++f) {
        // Eight digits with leading zeros, the same width as the bounds 00000001 and 99999999 that
        // the query gets.
        const data::Param fatura{QStringLiteral("F"), QString::number(f).rightJustified(8, u'0')};
        c.exec(QStringLiteral("INSERT INTO CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Cadastro, Emissao, ValorDaFatura, Desconto, "
                              "SituacaoDaFatura) VALUES ('01', :F, 'FB9', :C, :D, :D, 1234.56, 0, 'ATIVA')"),
               {fatura, cliente, emissao});
        c.exec(QStringLiteral("INSERT INTO CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, Portador, SituacaoDaDuplicata, "
                              "ValorDaDuplicata, Saldo, Desconto, ValorJurosAoDia) VALUES ('01', :F, 'FB9', '001/001', :D, 'B01', 'ABERTA', "
                              "1234.56, 1234.56, 0, 0.35)"),
               {fatura, emissao});
        for (int k = 0; k < kConhecimentosPorFatura; ++k) {
            // The suffix LL keeps the sum in 64 bits, as it would overflow an int. Invoice 1 gets
            // 710000000010 to 710000000019 and invoice 2 starts at 710000000020, so no two bills
            // collide.
            const data::Param controle{QStringLiteral("K"), QString::number(710000000000LL + f * kConhecimentosPorFatura + k)};
            c.exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                                  "Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, Peso, "
                                  "FreteTotal, FreteAliquotaIcms, FreteIcms, SituacaoDaImpressaoDoCtrc) VALUES ('01', :K, '01', '01', '02', 'UNI', "
                                  ":K, :D, :C, '63.204.118/0001-09', :C, 'CIF', 12.5, 123.45, 12, 14.81, 'DOCUMENTO IMPRESSO')"),
                   {controle, emissao, cliente});
            c.exec(QStringLiteral("INSERT INTO CONTARECEBERCONHECIMENTO (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura, Situacao) "
                                  "VALUES ('01', :K, '01', :F, 'FB9', 'FATURADO')"),
                   {controle, fatura});
            c.exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, Peso, ValorDaNota) "
                                  "VALUES ('01', :K, :C, :N, '1', '01', 12.5, 800)"),
                   {controle, cliente, data::Param{QStringLiteral("N"), QString::number(f * kConhecimentosPorFatura + k)}});
        }
    }
    tx.commit();
}

// Fixture and seeding stand outside the loop and are not measured. What the loop times is the
// exchange with the server as well as the local formatting.
void BM_Doccob30ASqlite(benchmark::State &state)
{
    test::ServerFixtureOptions o;
    o.tcp = true;
    test::ServerFixture f(o);
    f.setClock(QDateTime(QDate(2026, 6, 30), QTime(9, 30)));
    // Must precede the first query: an empty result would end in the error about missing
    // instalments.
    faturasDoBench(*f.connection());
    remote::ConnectionBroker &b = f.broker(remote::identity::Edi);
    QTemporaryDir pasta;
    double segundos = 0;
    int numero = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // Asks for one payer and company over the whole range of invoice numbers, so the result
        // should hold all 2,000 instalments.
        const data::DataPacket p = edi::linhasDaConsulta(&b, QLatin1String(edi::consulta::FaturasDoCliente),
                                                         {{"P0", QStringLiteral("00000001")}, {"P1", QStringLiteral("99999999")},
                                                          {"P2", QString::fromLatin1(kPagadorDoBench)}, {"Empresa", QStringLiteral("01")}});
        QList<edi::exporta::DuplicataDoccob> localizadas;
        // Columns are looked up by name for each row, so their order in the packet does not
        // matter; the lookups are part of the time measured.
        for (const data::Row &r : p.rows) {
            edi::exporta::DuplicataDoccob d;
            d.empresa = r.value(p.indexOf(QStringLiteral("Empresa"))).toString();
            d.fatura = r.value(p.indexOf(QStringLiteral("Fatura"))).toString();
            d.serieDaFatura = r.value(p.indexOf(QStringLiteral("SerieDaFatura"))).toString();
            d.portador = r.value(p.indexOf(QStringLiteral("Portador"))).toString();
            d.emissao = r.value(p.indexOf(QStringLiteral("Emissao"))).toDateTime().date();
            d.vencimento = r.value(p.indexOf(QStringLiteral("Vencimento"))).toDateTime().date();
            d.valorDaFatura = r.value(p.indexOf(QStringLiteral("ValorDaFatura"))).toDouble();
            localizadas.append(d);
        }
        // The rows so far carry only the invoice's own fields. This second read supplies what the
        // records also need, and the file is written from its result, not from the located list.
        const QList<edi::exporta::DuplicataDoccob> duplicatas = edi::leDuplicatasDaCobranca(&b, localizadas, false);
        edi::exporta::ContextoDoccob ctx;
        ctx.instalacao = QStringLiteral("CARROVELOX");
        ctx.agora = b.appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
        // Numbers go 00001, 00002 and so on, five digits wide, while the client keeps the number
        // before: 0 on the first pass, 1 on the second.
        ctx.numero = QString::number(++numero).rightJustified(5, u'0');
        edi::exporta::ClienteEdi cliente;
        cliente.cnpj = QString::fromLatin1(kPagadorDoBench);
        cliente.doccob = QString::number(numero - 1);
        const edi::exporta::ArquivoEdi a =
            edi::exporta::escreveDoccob30(ctx, cliente, edi::exporta::nomePropostoDoccob30(ctx, cliente, duplicatas.value(0).fatura), duplicatas);
        if (const QString erro = text::writeTextFile(pasta.filePath(QStringLiteral("COB.TXT")), a.linhas); !erro.isEmpty())
            state.SkipWithError("the file was not written");
        // Inside the timed stretch on purpose, because a run is complete only once the server has
        // taken the new number.
        b.appServer().call(QLatin1String(edi::server::MetodoConfirmaArquivoEdi),
                           {QStringLiteral("DOCCOB"), QString::fromLatin1(kPagadorDoBench), ctx.numero, QString(), QStringLiteral("NAO")});
        // The time is taken before the check, so counting does not weigh on doccob_s. The check
        // expects 3 + 2000 × (2 + 2 × 10) = 44,003 lines; the bills of an instalment bring two
        // lines each.
        segundos += double(t.nsecsElapsed()) / 1e9;
        // header, carrier, and per instalment: its record, ten bills with an invoice each, the total
        if (duplicatas.size() != kFaturasDoBench || a.linhas.size() != 3 + kFaturasDoBench * (2 + 2 * kConhecimentosPorFatura))
            state.SkipWithError("not every instalment was written with its bills");
    }
    // The mean of the passes, so one slow pass can be hidden by a fast one.
    const double porVez = segundos / double(state.iterations());
    state.counters["doccob_s"] = porVez;
    state.counters["doccob_goal_s"] = kMetaDoDoccob;
    state.counters["instalments_per_s"] = kFaturasDoBench / porVez;
    // A missed goal only shows as 0 in the report; the benchmark itself does not fail for it.
    state.counters["met"] = porVez <= kMetaDoDoccob ? 1 : 0;
}
// Two fixed passes, as the library would otherwise choose the count itself. Wall-clock time is
// reported because waiting for the server would not show in this thread's processor time.
BENCHMARK(BM_Doccob30ASqlite)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace
