// A delivery list of 500 invoice rows (250 bills of two invoices) printed through the dispatcher
// in layout "0001" against the in-process operational server on SQLite: the list, its items,
// letterhead and look-ups loaded over the wire and laid out to page grids that the output hook
// takes. Reports milliseconds per list; the goal is under 50.
#include "delivery/printouts/ImpressaoRE.h"
#include "delivery/printouts/ImprimeRelacaoDeEntrega.h"

#include "appserver/db/Database.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <benchmark/benchmark.h>

using namespace cv;

namespace {

// Each bill gets two invoices in the inner loop below, so 250 bills give the 500 rows of the
// benchmark's name; change either bound and the goal no longer describes the same list.
constexpr int Conhecimentos = 250;

void listaDe500Itens(benchmark::State &state)
{
    // Everything up to the state loop is set-up and stays out of the measured time.
    test::ServerFixture f;
    {
        // The inner block ends the transaction and the connection handle before printing starts,
        // so the rows are committed when the dispatcher reads them.
        auto c = f.connection();
        db::Transaction tx(*c);
        c->exec("DELETE FROM RelacaoDeEntregaConhecimento");
        c->exec("Insert Into RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Placa, Motorista, Proprietario, Situacao) "
                "Values ('01', 'REC', '00009999', :E, 'ABC-1234', '111.444.777-35', '11.444.777/0001-61', 'AGUARDANDO IMPRESSAO')",
                {{"E", QDateTime(QDate(2026, 12, 17), QTime(0, 0))}});
        for (const char *cnpj : {"11.111.111/0001-11", "22.222.222/0001-22"})
            c->exec("Insert Into CLIENTE (Cnpj, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep) Values (:C, "
                    "'CLIENTE ' || :C, 'RUA', 'DAS FLORES', '10', 'CENTRO', 'CAMPINAS', 'SP', '13000-000')",
                    {{"C", cnpj}});
        for (int i = 1; i <= Conhecimentos; ++i) {
            // For i = 1 the control is "000000500001", and its last eight digits, "00500001",
            // become the bill number.
            const QString controle = QStringLiteral("%1").arg(500000 + i, 12, 10, QLatin1Char('0'));
            c->exec("Insert Into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                    "Conhecimento, CnpjRemetente, CnpjDestinatario, FreteTotal, PesoCubado) Values ('01', :C, '01', '01', '01', 'UNI', "
                    ":N, '11.111.111/0001-11', '22.222.222/0001-22', 250, 130)",
                    {{"C", controle}, {"N", controle.right(8)}});
            // Invoice numbers are i * 10 + n: bill 1 has 11 and 12, bill 2 has 21 and 22, so none
            // repeats.
            for (int n = 1; n <= 2; ++n)
                c->exec("Insert Into ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, Volumes, "
                        "Peso, ValorDaNota) Values ('01', :C, '11.111.111/0001-11', :N, '1', '01', 2, 60.5, 1200)",
                        {{"C", controle}, {"N", QString::number(i * 10 + n)}});
            c->exec("Insert Into RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) Values "
                    "('01', 'REC', '00009999', '01', :C)",
                    {{"C", controle}});
        }
        tx.commit();
    }
    shell::Config().Filial = QStringLiteral("01");
    shell::Config().Login = QStringLiteral("MASTER");
    delivery::Form_ImpressaoRE(&f.broker(remote::identity::Operacional));
    int paginas = 0, linhas = 0;
    // The hook renders the text grid inside the timed loop, so that cost counts. It captures the
    // two local counters by reference, which is why the former hook goes back before the function
    // returns.
    const print::TextOutputHook antes = print::setTextOutputHook([&](const print::TextDocument &d) {
        for (const print::TextPage &p : d.pages)
            linhas += int(print::textGrid(p, d.settings).size());
        paginas += int(d.pages.size());
        return true;
    });
    // A failed print is counted and the run goes on; the time means something only while "failed"
    // is 0.
    int falhas = 0;
    for (auto _ : state)
        if (!delivery::ImprimeRelacaoDeEntrega("01", "REC", "00009999", false, "0001", true))
            ++falhas;
    print::setTextOutputHook(antes);
    delivery::LiberaForm_ImpressaoRE();
    state.counters["failed"] = falhas;
    // Pages are averaged per list, while grid_lines below is the sum over all iterations, twenty
    // lists' worth.
    state.counters["pages"] = double(paginas) / double(state.iterations());
    state.counters["grid_lines"] = linhas;
}

} // namespace

BENCHMARK(listaDe500Itens)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();
