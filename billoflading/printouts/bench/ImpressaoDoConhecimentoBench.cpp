// Printing bills of lading through the dispatcher against the in-process operational server on
// SQLite: each bill prepared (ImpressaoDeCtrcNovo), opened with its nested sets over the wire and
// rendered in layout 0001 to a job that the output hook takes. Reports bills per second; the goal
// is 50 or more.
#include "billoflading/printouts/Cnh.h"
#include "billoflading/printouts/ImprimeConhecimento.h"

#include "appserver/db/Database.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <benchmark/benchmark.h>

using namespace cv;
using namespace cv::billoflading::printouts;

namespace {

// Used for the seeding, the timed loop and the rate alike, so the three stay in step when the
// number changes.
constexpr int Bills = 1000;

// Pads to the 12 characters of Controle, so 7 becomes "000000000007". Seeding and printing both
// take their key from here; a different format in one of them would make the loop ask for bills
// that do not exist.
QString controleDoBench(int i) { return QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0')); }

void billsPerSecond(benchmark::State &state)
{
    test::ServerFixture f;
    {
        auto c = f.connection();
        // One transaction holds all 5,003 inserts: 3 clients, then 5 rows for each of the 1,000
        // bills. It is committed before the timed loop starts.
        db::Transaction tx(*c);
        for (const char *cnpj : {"11.111.111/0001-11", "22.222.222/0001-22", "44.444.444/0001-44"})
            c->exec("Insert Into CLIENTE (Cnpj, Inscricao, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep) "
                    "Values (:C, 'ISENTO', 'CLIENTE ' || :C, 'RUA', 'DAS FLORES', '10', 'CENTRO', 'CAMPINAS', 'SP', '13000-000')",
                    {{"C", cnpj}});
        for (int i = 1; i <= Bills; ++i) {
            const QString controle = controleDoBench(i);
            c->exec("Insert Into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                    "Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, Volumes, Peso, FretePeso, "
                    "FreteTotal, Natureza, Especie) Values ('01', :C, '01', '01', '02', 'UNI', :N, '11.111.111/0001-11', "
                    "'22.222.222/0001-22', '44.444.444/0001-44', 'CIF', 3, 1234.6, 100, 250, 'ALIMENTOS', 'CAIXAS')",
                    {{"C", controle}, {"N", controle.right(6)}});
            // Numbers the invoices i * 10 + n, so bill 12 gets 121, 122 and 123 and no two bills
            // share a number.
            for (int n = 1; n <= 3; ++n)
                c->exec("Insert Into ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico) "
                        "Values ('01', :C, '11.111.111/0001-11', :N, '1', '01')",
                        {{"C", controle}, {"N", QString::number(i * 10 + n)}});
            c->exec("Insert Into ConhecimentoObservacao (FilialLancamento, Controle, Linha, Observacao) Values ('01', :C, '001', "
                    "'ENTREGAR NO PERIODO DA MANHA')",
                    {{"C", controle}});
        }
        tx.commit();
    }
    DefineBrokerDaImpressaoDeConhecimento(&f.broker(remote::identity::Operacional));
    int impressos = 0;
    // The hook counts the documents that reach it, independently of the result each call reports.
    // The earlier hook is kept to be put back later.
    const print::TextOutputHook antes = print::setTextOutputHook([&](const print::TextDocument &) {
        ++impressos;
        return true;
    });
    int falhas = 0;
    for (auto _ : state) {
        for (int i = 1; i <= Bills; ++i)
            if (!ImprimeConhecimento("01", controleDoBench(i), "0001", 100).imprimiu())
                ++falhas;
    }
    // The hook refers to a local counter and the broker belongs to the local fixture, so both must
    // be unset before this function returns.
    print::setTextOutputHook(antes);
    LiberaForm_Cnh();
    DefineBrokerDaImpressaoDeConhecimento(nullptr);
    // A rate counter is divided by the elapsed time: 1,000 bills in 20 seconds report 50.
    state.counters["bills_per_second"] = benchmark::Counter(double(Bills) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["failed"] = falhas;
    state.counters["printed"] = impressos;
}

} // namespace

// One iteration is already a full pass over the bills. Wall-clock time also counts work done
// outside the benchmark's own thread.
BENCHMARK(billsPerSecond)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
