#pragma once
// Putting bills and pickups on a delivery list, on the server: the look-ups the entry screens'
// checks call (ConsultaNota, ConsultaCnh, ConsultaRE, ConsultaCnhAEmb, ConsultaCnhEmbarque,
// ExisteColeta), the removals, the "make it available again" of a bill, the cancellation
// DeletaRE, and what the list's provider does with each bill and pickup it stores.

#include "appserver/db/Providers.h"

#include <QString>

namespace cv::db { class Connection; }

namespace cv::delivery::server {

inline constexpr auto ProviderConsultaNota = "DataSetProvider_ConsultaNota";
inline constexpr auto ProviderConsultaCnh = "DataSetProvider_ConsultaCnh";
inline constexpr auto ProviderConsultaRE = "DataSetProvider_ConsultaRE";
inline constexpr auto ProviderConsultaCnhAEmb = "DataSetProvider_ConsultaCnhAEmb";

db::ProviderDef providerDeConsultaNota();
db::ProviderDef providerDeConsultaCnh();
db::ProviderDef providerDeConsultaRE();
db::ProviderDef providerDeConsultaCnhAEmb();

// The query DataSetProvider_ConsultaNota serves for a mode ("N", "F", "C", "E"); empty text
// for a mode of no meaning.
QString sqlDaConsultaNota(const QString &modo);

// No printed list holds the bill out for delivery any more.
bool conhecimentoLiberadoDoEmbarque(db::Connection &c, const QString &filialLancamento, const QString &controle);

// Each returns empty on success, else the reason it was refused.
QString deletaRE(db::Connection &c, const QString &filialDaSessao, const QString &filial, const QString &serie,
                 const QString &numero);
QString deletaConhecimentoDaRE(db::Connection &c, const QString &filialDaSessao, const QString &filial, const QString &serie,
                               const QString &numero, const QString &filialLancamento, const QString &controle);
QString deletaColetaDaRE(db::Connection &c, const QString &filialDaSessao, const QString &filialLancamento,
                         const QString &controle);
QString disponibilizaConhecimento(db::Connection &c, const QString &filialDaSessao, const QString &filialLancamento,
                                  const QString &controle);
// `tipo` 'C' bill, 'L' pickup: the user agreed to move it from that list awaiting printing.
QString concordaComMudanca(db::Connection &c, const db::ProviderWriter &w, char tipo, const QString &filialLancamento,
                           const QString &controle, const QString &filial, const QString &serie, const QString &numero);

// The list provider's steps for one item it inserts on list (filial, serie, numero): another
// list awaiting printing gives it up when the user agreed, a printed one only when the item is
// no longer out on it; a bill must wait for delivery, neither travelling nor held back by an
// occurrence. Empty when the item may go on, else the reason.
QString recebeConhecimento(db::Connection &c, const db::ProviderWriter &w, const QString &filial, const QString &serie,
                           const QString &numero, const QString &filialLancamento, const QString &controle);
QString recebeColeta(db::Connection &c, const db::ProviderWriter &w, const QString &filial, const QString &serie,
                     const QString &numero, const QString &filialLancamento, const QString &controle);
// The branch's generic pay table ("001", "000", "GENERICO") for a new list naming "001".
void garanteTabelaGenerica(db::Connection &c, const QString &filial, const QString &codigo);
// Writing lists needs a menu row that opens a delivery-list screen editable; throws "denied".
void exigeDireitoDeGravarRE(db::Connection &c, const db::ProviderWriter &w);

// On the demo company's database: bills waiting for delivery at the demo branch (an invoice on
// two of them, one travelling, one out on the printed list), a pickup, a campaign with two stores.
void semeiaInclusaoDeDemonstracao(db::Connection &c);

} // namespace cv::delivery::server
