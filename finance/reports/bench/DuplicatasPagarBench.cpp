// The payable-instalments report over 10,000 posting rows (2,500 instalments of four postings
// each) on SQLite, over loopback TCP: the screen's statement, its rows and the layout to the last
// page, grouped by due date. Reports the time to the last page; the goal is under 2 s.
#include "appserver/db/Database.h"
#include "finance/reports/DuplicatasPagar.h"
#include "finance/server/ContasAPagar.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ReloadingComboBox.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <benchmark/benchmark.h>

using namespace cv;

namespace {

constexpr int Parcelas = 2500;
constexpr int LancamentosPorParcela = 4;
const QDateTime Agora(QDate(2026, 12, 19), QTime(10, 0));

void prepara(test::ServerFixture &f)
{
    auto c = f.connection();
    db::Transaction tx(*c);
    for (int i = 0; i < Parcelas; ++i) {
        finance::server::NovaContaPagar n;
        n.filialLancamento = n.filial = QStringLiteral("01");
        n.tipoDeConta = QStringLiteral("NOTA FISCAL");
        n.chave = QStringLiteral("NF%1").arg(i);
        n.fornecedor = QStringLiteral("45.678.901/0001-75");
        n.diversos = QStringLiteral("FORNECEDOR %1 LTDA").arg(i % 300);
        n.valor = 100.0 + i % 50;
        n.primeiroVencimento = QDate(2026, 1, 1).addDays(i / 25);
        n.dataDaCompra = QDateTime(QDate(2025, 12, 1), QTime(0, 0));
        n.conta = QStringLiteral("0003");
        n.centroDeCusto = QStringLiteral("0003");
        const QString controle = finance::server::geraContaPagar(*c, n, Agora);
        // interest and discounts posted after the first posting
        for (int s = 2; s <= LancamentosPorParcela; ++s)
            c->exec(QStringLiteral("Insert into ContaPagarDuplicataCC (FilialLancamento, Controle, Ordem, Sequencia, CodigoDeLancamento, "
                                   "Debito, Credito) values ('01', :C, '001/001', :S, '001', :D, :K)"),
                    {{QStringLiteral("C"), controle}, {QStringLiteral("S"), QStringLiteral("%1").arg(s, 3, 10, QLatin1Char('0'))},
                     {QStringLiteral("D"), s % 2 ? 1.25 : 0.0}, {QStringLiteral("K"), s % 2 ? 0.0 : 0.5}});
    }
    tx.commit();
}

void duplicatasAteAUltimaPagina(benchmark::State &state)
{
    ui::RecordingMessageSink mensagens;
    test::ServerFixtureOptions o;
    o.tcp = true;
    test::ServerFixture f(o);
    f.setClock(Agora);
    shell::Config().Login = QStringLiteral("MASTER");
    shell::Config().RazaoSocial = QStringLiteral("TRANSPORTES DEMO LTDA");
    prepara(f);
    finance::relatorios::TForm_DuplicatasPagar t(&f.broker(remote::identity::Faturamento));
    // every instalment of every status, a group per due date
    t.CheckBox_VencimentoFinal->setChecked(false);
    t.ComboBox_Situacao->setCurrentIndex(0);
    t.ComboBox_Quebra->setCurrentIndex(1);
    int paginas = 0;
    for (auto _ : state) {
        const auto doc = t.MontaRelatorio();
        if (!doc) {
            state.SkipWithError("nada a imprimir");
            break;
        }
        paginas = int(doc->pages.size());
    }
    state.counters["paginas"] = paginas;
    state.counters["linhas"] = Parcelas * LancamentosPorParcela;
}

} // namespace

BENCHMARK(duplicatasAteAUltimaPagina)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
