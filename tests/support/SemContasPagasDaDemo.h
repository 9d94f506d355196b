/*
 * Removes the demo's payables, cheques, cheque book and supplier inside one transaction. The rows
 * are found by the constants the demo seeds from, and each group is deleted from the dependent
 * tables towards the main one, because several deletes find their rows through a parent that must
 * still exist.
 */
#pragma once
// The demo holds payables with paid and open instalments and cheques on a bank account
// (finance/server/ContasPagasDaDemo.h). Tests that count or read the payables, cheque and
// cash-book tables as their own take exactly those rows out first, with their payments,
// apportionment and supplier, so they start from the demo without that history.

#include "appserver/db/Database.h"
#include "finance/server/ContasPagasDaDemo.h"

namespace cv::test {

inline void semContasPagasDaDemo(db::Connection &c)
{
    using data::Param;
    const auto p = [](const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; };
    db::Transaction tx(c);
    using finance::server::ContaDaDemoPaga;
    QList<ContaDaDemoPaga> demo(std::begin(finance::server::ContasDaDemoPagas), std::end(finance::server::ContasDaDemoPagas));
    demo.append(finance::server::ContaDoChequeDaDemo);
    for (const ContaDaDemoPaga &d : demo) {
        // The constants carry branch, key and supplier but not Controle, which the dependent
        // tables are keyed by, so it is read first. A payable that is absent gives no rows and the
        // loop below does nothing.
        const data::DataPacket contas = c.query(QStringLiteral("Select Controle from ContaPagar where FilialLancamento=:F and Chave=:C and Fornecedor=:Fo"),
                                                {p("F", QLatin1String(d.filial)), p("C", QLatin1String(d.chave)), p("Fo", QLatin1String(d.cnpj))});
        for (const data::Row &r : contas.rows) {
            const data::Params k{p("F", QLatin1String(d.filial)), p("Ct", r.value(0))};
            // Apportionment rows carry no reference to the payable; they are matched through their
            // Caixa row. Once Caixa is emptied by the next statement the exists would find nothing
            // and they would stay behind.
            c.exec(QStringLiteral("Delete from CaixaCentroDeCusto where exists (Select 1 from Caixa Cx where Cx.ContaCaixa=CaixaCentroDeCusto.ContaCaixa "
                                  "and Cx.Filial=CaixaCentroDeCusto.Filial and Cx.Controle=CaixaCentroDeCusto.Controle and Cx.CPFilial=:F and "
                                  "Cx.CPControle=:Ct)"),
                   k);
            c.exec(QStringLiteral("Delete from Caixa where CPFilial=:F and CPControle=:Ct"), k);
            for (const char *tabela : {"ContaPagarDuplicataCC", "ContaPagarCentroDeCusto", "ContaPagarObservacao", "ContaPagarDuplicata", "ContaPagar"})
                c.exec(QStringLiteral("Delete from %1 where FilialLancamento=:F and Controle=:Ct").arg(QLatin1String(tabela)), k);
        }
    }
    const Param conta = p("K", QLatin1String(finance::server::ContaDosChequesDaDemo));
    for (const int cheque : finance::server::ChequesDaDemo) {
        const data::Params k{conta, p("N", cheque)};
        // IDCheque is looked up through Cheque, so these two tables go before the cheque itself.
        for (const char *tabela : {"ChequeConta", "ChequeObservacao"})
            c.exec(QStringLiteral("Delete from %1 where IDCheque in (Select IDCheque from Cheque where ContaBancaria=:K and Cheque=:N)")
                       .arg(QLatin1String(tabela)),
                   k);
        c.exec(QStringLiteral("Delete from Cheque where ContaBancaria=:K and Cheque=:N"), k);
    }
    c.exec(QStringLiteral("Delete from ChequeTaloes where ContaBancaria=:K and Observacao=:O"),
           {conta, p("O", QLatin1String(finance::server::TalaoDaDemo))});
    // Comes after the payables: the supplier goes only when no payable names it any more, so one
    // used by another payable stays.
    c.exec(QStringLiteral("Delete from CLIENTE where Cnpj=:C and not exists (Select 1 from ContaPagar where Fornecedor=:C)"),
           {p("C", QLatin1String(finance::server::FornecedorDaDemoPaga))});
    tx.commit();
}

} // namespace cv::test
