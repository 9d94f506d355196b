#pragma once
// The demo's payables with a history, seeded once: bills of two branches over several accounts
// and cost centres, some instalments paid in cash through the pay routine (so the cash book holds
// their payments) and the others open, for the payables reports to print out of the box.

#include "platform/data/DataPacket.h"

#include <QString>

namespace cv::db { class Connection; }

namespace cv::finance::server {

// The payables the seed writes, by branch, document and supplier.
struct ContaDaDemoPaga { const char *filial, *tipo, *chave, *cnpj; };
inline constexpr ContaDaDemoPaga ContasDaDemoPagas[] = {
    {"01", "NOTA FISCAL", "10231", "45.678.901/0001-75"},
    {"01", "BOLETO", "7788", "56.789.012/0001-00"},
    {"02", "RECIBO", "00000001", "67.890.123/0001-16"},
    {"02", "BOLETO", "5510", "56.789.012/0001-00"},
};
inline constexpr auto FornecedorDaDemoPaga = "67.890.123/0001-16";   // the supplier only the seed registers

// The demo's cheques on billing's bank account, their chequebook, and the payable the first of
// them pays (seeded with the payables above, after billing's demo).
inline constexpr auto ContaDosChequesDaDemo = "002";
inline constexpr int ChequesDaDemo[] = {101, 102, 5001, 103, 104};
inline constexpr auto TalaoDaDemo = "TALAO DA MATRIZ";
inline constexpr ContaDaDemoPaga ContaDoChequeDaDemo{"01", "BOLETO", "4521", "56.789.012/0001-00"};

void semeiaContasPagasDaDemo(db::Connection &c);

// The smallest list the pay routine takes: one instalment marked with its principal.
cv::data::DataPacket listaDeUmaParcela(const QString &filial, const QString &controle, const QString &ordem, double principal);

} // namespace cv::finance::server
