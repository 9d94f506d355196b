// The PDF copy of an invoice of 40 bills in layout "0000" (one sheet): laid out and written to
// the installation folder, as the e-mail run and the remittance copies make one per
// instalment. Reports copies per second; the goal is at least 20 on one core.
#include "billing/ImprimeFatura.h"
#include "billing/printouts/FormulariosDaFatura.h"
#include "shell/Config.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace cv;
using namespace cv::billing;

namespace {

DadosDaFatura faturaDe40Conhecimentos()
{
    DadosDaFatura d;
    d.fatura.define("Empresa", "01");
    d.fatura.define("SerieDaFatura", "F01");
    d.fatura.define("Fatura", "00000040");
    d.fatura.define("Emissao", QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
    d.fatura.define("ValorDaFatura", 4000.0);
    d.fatura.define("RazaoSocial", "CLIENTE DA COPIA LTDA");
    RegistroDaFatura dup;
    dup.define("Ordem", "001/001");
    dup.define("Vencimento", QDateTime(QDate(2027, 1, 5), QTime(0, 0)));
    dup.define("ValorDaDuplicata", 4000.0);
    dup.define("Saldo", 4000.0);
    d.duplicatas << dup;
    for (int i = 1; i <= 40; ++i) {
        RegistroDaFatura c;
        c.define("Conhecimento", QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0')));
        c.define("SiglaOrigem", "SPO");
        c.define("SiglaDestino", "CPQ");
        c.define("RazaoSocialRemetente", "REMETENTE DA CARGA LTDA");
        c.define("RazaoSocialDestinatario", "DESTINATARIO DA CARGA SA");
        c.define("Volumes", 4);
        c.define("Peso", 120.5);
        c.define("CifFob", "CIF");
        c.define("ValorDaNota", 12000.0);
        c.define("FreteTotal", 100.0);
        c.define("NotaFiscal", QStringLiteral("%1").arg(1000 + i));
        c.define("QtdeNF", 1);
        d.ctrc << c;
    }
    return d;
}

void copiaEmPdfDe40Conhecimentos(benchmark::State &state)
{
    QTemporaryDir home;
    qputenv("CARROVELOX_HOME", home.path().toUtf8());
    shell::Config().RazaoSocial = QStringLiteral("TRANSPORTES DA COPIA LTDA");
    const DadosDaFatura d = faturaDe40Conhecimentos();
    for (auto _ : state) {
        const ResultadoDaFatura r = FormularioDoCodigo("0000").imprime(d, {true, true, false});
        if (r.situacao != ResultadoDaFatura::Situacao::Exportada)
            state.SkipWithError("a copia nao foi gravada");
        benchmark::DoNotOptimize(r.arquivos);
    }
    state.SetItemsProcessed(state.iterations());
    LiberaFormulariosDaFatura();
}

} // namespace

BENCHMARK(copiaEmPdfDe40Conhecimentos)->Unit(benchmark::kMillisecond);
