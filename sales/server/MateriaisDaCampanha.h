#pragma once
// The campaign materials on the sales server:
//   - DataSetProvider_ProdutoVRK (commercial): a new material's code is the branch's next number,
//     six digits; the branch is the session's and no row of another branch is changed or removed;
//     the balance starts at 0 and changes only through the methods below and the campaign release;
//   - DataSetProvider_EntradaVRK (logistics, items nested): Controle per branch, twelve digits, Item
//     per entry, three; the entry is dated by the server's day and waits for confirmation; an item
//     names a material of the branch once, with a quantity not below 0, its description the
//     register's; a confirmed entry and its items are neither changed nor removed;
//   - confirmaEntrada / acertaSaldo: the two methods, each in the caller's transaction.

#include "appserver/db/Providers.h"

#include <QDateTime>
#include <QString>

namespace cv::db { class Connection; }

namespace cv::sales::server {

db::ProviderDef provedorProdutoVRK();
db::ProviderDef provedorEntradaVRK();
// The rules the material rows and the entry and item rows carry whoever writes them.
db::TableRule regraDosProdutos();
db::TableRule regraDasEntradas();

// Refuses a delta that changes any of `colunas` of `tabela` in a stored row: the keys, the numbers
// and what only the server writes.
void guardaColunas(const data::Delta &delta, const char *tabela, std::initializer_list<const char *> colunas);

struct QuemMovimenta {
    QString login, filial;
    QDateTime agora;
};

// ConfirmarEntradaVRK: the entry the item packet belongs to, re-read; true once its stored items
// raised the balances, each with its "ENTRADA" movement, and the entry became confirmed. False
// for an entry of another branch, unknown or not waiting. A material gone since raises, undoing all.
bool confirmaEntrada(db::Connection &c, const QString &filialLancamento, const QString &controle, const QuemMovimenta &quem);

// AcertoDeSaldoVRK: a material of the session's branch, "ENTRADA" or "SAÍDA", a quantity above 0
// and an observation; an exit never takes the balance below 0. False with the reason otherwise.
struct ResultadoDoAcerto {
    bool ok = false;
    QString motivo;
};
ResultadoDoAcerto acertaSaldo(db::Connection &c, const QString &codigoDoProduto, const QString &tipo, const QString &observacao,
                              double quantidade, const QuemMovimenta &quem);

// A movement row of a material whose balance already moved: the next key of the branch, the
// balance after it read back. The campaign release writes its rows through this too.
struct Movimento {
    QString tipo, filial, codigoDoProduto, cnpj, filialControle, controleControle, observacao;
    double entrada = 0, saida = 0;
    QDateTime dataDeEntrada;
};
void gravaMovimento(db::Connection &c, const Movimento &m, const QuemMovimenta &quem);

} // namespace cv::sales::server
