#pragma once
// The chart of accounts, the cost centres and the registers that hang on them, on the financial
// identity: their providers, the table rules every delta meets whatever the screen checked, and
// the copy of branch "01"'s automatic-posting rules.

#include "appserver/db/Providers.h"

#include <functional>

namespace cv::finance::server {

// Adds the providers of the trees and their registers.
void registraPlanoDeContas(db::ProviderRegistry &providers);
// Their tables' rules, for every identity: each table written only by its register's provider.
QList<db::TableRule> regrasDoPlanoDeContas();

// Copies the automatic-posting rules of branch "01" to `destino` in the caller's transaction:
// with `substituir` the target's rules are replaced, otherwise only the kinds it lacks are
// added; cost centres are never copied. Refuses "01", "FR" and unknown branches by throwing
// ErroDoFinanceiro. `aposInserir` (tests) runs after each insert. Returns the rules inserted.
int replicaLancamentos(db::Connection &c, const QString &destino, bool substituir,
                       const std::function<void(int inseridas)> &aposInserir = {});

} // namespace cv::finance::server
