// The demo's cash: the kinds a clerk posts to a branch's box of paper money, and on the bank
// account "002" an opening balance with a few movements, so the statement shows its daily balances.
// Runs after the billing demo, which stores the accounts.

#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "finance/server/ContasAPagar.h"
#include "finance/server/Parametros.h"

#include <QDate>

namespace {

using namespace cv;
using namespace cv::finance::server::parametros;

void semeiaCaixaDaDemo(appserver::Server &, appserver::DbService *database)
{
    if (!database)
        return;
    auto c = database->database().acquire();
    if (!db::isDemoDatabase(*c))
        return;
    db::Transaction tx(*c);
    struct Tipo { const char *codigo, *descricao, *lado; };
    static const Tipo tipos[] = {
        {"201", "SUPRIMENTO DE CAIXA", "C"},
        {"202", "RETIRADA PARA DESPESAS", "D"},
        {"203", "DEPOSITO NO BANCO", "D"},
    };
    for (const Tipo &t : tipos)
        db::insertIfMissing(*c, QStringLiteral("ContaCorrenteParaFrete"), {QStringLiteral("CodigoDoLancamento")},
                            {QStringLiteral("CodigoDoLancamento"), QStringLiteral("Descricao"), QStringLiteral("DebitoCredito"),
                             QStringLiteral("TipoLancamento"), QStringLiteral("Sistema")},
                            {QLatin1String(t.codigo), QLatin1String(t.descricao), QLatin1String(t.lado), QStringLiteral("CAIXA DINHEIRO"),
                             QStringLiteral("USUARIO")});
    // once: an account whose statement was already worked keeps what the clerk did
    const bool semSaldo = c->scalar(QStringLiteral("Select Count(*) from ContaBancaria where CodigoDaConta='002' and SaldoInicial is null")).toInt() == 1;
    const bool semMovimento = c->scalar(QStringLiteral("Select Count(*) from Caixa where ContaCaixa='002'")).toInt() == 0;
    if (semSaldo && semMovimento) {
        const QDate hoje = QDate::currentDate(), inicio = hoje.addDays(-20);
        c->exec(QStringLiteral("Update ContaBancaria set SaldoInicial=:Saldo, DataSaldoInicial=:Data where CodigoDaConta='002'"),
                {dinheiro("Saldo", 5000.0), dia("Data", inicio)});
        // with the demo chart's accounts and the head office's cost centre, so the cash-flow
        // reports have them too
        struct Movimento { int dias; double debito, credito; const char *historico, *conta; };
        static const Movimento movimentos[] = {
            {-15, 0, 1850.0, "RECEBIMENTO DE FRETE", "0012"},
            {-12, 420.5, 0, "PAGAMENTO DE COMBUSTIVEL", "0006"},
            {-8, 0, 3200.0, "RECEBIMENTO DE FATURA", "0012"},
            {-5, 1300.0, 0, "PAGAMENTO DE ALUGUEL", "0004"},
            {-2, 260.0, 0, "MATERIAL DE ESCRITORIO", "0003"},
        };
        for (const Movimento &m : movimentos) {
            finance::server::MovimentoDeCaixa x;
            x.contaCaixa = QStringLiteral("002");
            x.filial = QStringLiteral("01");
            x.data = hoje.addDays(m.dias);
            x.debito = m.debito;
            x.credito = m.credito;
            x.historico = QLatin1String(m.historico);
            x.historico1 = QLatin1String(m.historico);
            x.conta = QLatin1String(m.conta);
            x.centroDeCusto = QStringLiteral("0003");
            x.usuario = QStringLiteral("SISTEMA");
            finance::server::lancaNoCaixa(*c, x);
        }
    }
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(zz_finance_caixa_demo, semeiaCaixaDaDemo)
