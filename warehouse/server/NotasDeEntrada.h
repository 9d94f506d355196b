#pragma once
// The warehouse's entry invoices on the logistics server: their provider with items,
// observations and order links; the release to a receiving list, the dock check and the stock
// entry. Each method works in the caller's transaction and answers a refusal with its reason,
// having written nothing.

#include <QDateTime>
#include <QString>
#include <functional>

namespace cv::db { class Connection; }
namespace cv::appserver { class Server; class DbService; }

namespace cv::warehouse::server {

inline constexpr auto ProviderNFDeEntrada = "DataSetProvider_NFDeEntrada";
inline constexpr auto FormNotaFiscalDeEntrada = "Form_NotaFiscaldeEntrada";

inline constexpr auto AguardandoRomaneio = "AGUARDANDO ROMANEIO";
inline constexpr auto AguardandoConferencia = "AGUARDANDO CONFERENCIA";
inline constexpr auto AguardandoEntrada = "AGUARDANDO ENTRADA";
inline constexpr auto EntradaEfetuada = "ENTRADA EFETUADA";

// What a method answers: done, or the reason it refused (nothing written then).
struct RespostaDoArmazem {
    bool feito = false;
    QString motivo;
    QString numero;   // the receiving list made by a release
};

// Releases an invoice of `filial` waiting for a receiving list, with at least one item, to a new
// receiving list of that branch; the invoice then waits for the dock check.
RespostaDoArmazem EntradaSaldo(db::Connection &c, const QString &filial, const QString &usuario, const QString &controle,
                               const QDateTime &agora);

// The dock check: each item from an order gets its divergence (its quantity in stock units less
// the order's open quantity in stock units); a released invoice then waits for its stock entry.
RespostaDoArmazem ConferenciaNotaDeEntrada(db::Connection &c, const QString &filial, const QString &controle);

struct EntradaNoEstoque {
    QString filial;                // the session's
    QString controle;
    QString entradaSaida;          // only "ENTRADA" is booked here
    QString tipoDeMovimento;
    QString historico;             // what the movement's history starts with
    QString numeroESerie;          // the invoice's number and series, for the history
    QDateTime agora;               // the server's clock
};

// Books every item of the invoice into stock by pallet, balances, movement, responsible person
// and order; the invoice becomes "ENTRADA EFETUADA". `aposItem` runs after each item is
// booked (its ordinal from 1), so a caller can see a failure midway undo the whole entry.
RespostaDoArmazem MovimentacaoDeEntrada(db::Connection &c, const EntradaNoEstoque &e, const std::function<void(int)> &aposItem = {});

void registraNotasDeEntrada(appserver::Server &server, appserver::DbService *database);
// The demo's open order, its invoice waiting for a receiving list; in the caller's transaction.
void semeiaNotasDeEntradaDaDemo(db::Connection &c);

} // namespace cv::warehouse::server
