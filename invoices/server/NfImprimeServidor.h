#pragma once
// The logistics server's part of the outgoing-invoice printing screen: the providers of its
// list and maintenance tabs, and the methods that number, mark printed, generate the bill of
// lading of, cancel, release and delete an invoice. Each method is one transaction; an invoice
// of another branch than the session's is, for that session, not there.

#include "appserver/db/Providers.h"

#include <QDateTime>

namespace cv::db { class Connection; }

namespace cv::invoices::server {

inline constexpr auto ProviderNotaFiscal = "DataSetProvider_NotaFiscal";
inline constexpr auto ProviderNFSaidaCfop = "DataSetProvider_NFSaidaCfop";
inline constexpr auto ProviderNFSaidaNfEntrada = "DataSetProvider_NFSaidaNfEntrada";
inline constexpr auto ProviderNFSaidaObs = "DataSetProvider_NFSaidaObs";

inline constexpr auto AguardandoImpressao = "AGUARDANDO IMPRESSAO";
inline constexpr auto NotaFiscalImpressa = "NOTA FISCAL IMPRESSA";
inline constexpr auto MensagemNaoPodeSerDeletada = "A Nota Fiscal não pode ser deletada!";

// Who calls, as the server knows it.
struct AutorDaNota {
    QString login;
    QString filial;
    QDateTime agora;
};

// The Controle of a new outgoing invoice of the branch, twelve digits: the one counter every
// server writer of NOTAFISCALDESAIDA takes its keys from; rows stored with their own key (seeds)
// are passed over. Needs the caller's write transaction.
QString proximoControleDaNota(db::Connection &c, const QString &filialLancamento);

// Pages the form "0003" prints for an invoice of `itens` items: 23 items a page, and after a
// full page the closing blocks go on a page of their own. Each page carries its own number.
int paginasDoFormulario0003(int itens);

// Numbers the invoice: an invoice that already holds a number keeps it (a failed print is
// printed again under it). Otherwise the proposed number (digits; anything else counts as no
// proposal) when it is ahead of the series' counter, else the counter's next; the counter is
// per branch and series, starts after the greatest number stored or cancelled, and moves past
// every continuation page, so no other invoice gets a number a page carries. Answers the
// number, eight digits. The status is not touched.
QString atualizaNota(db::Connection &c, const AutorDaNota &autor, const QString &filialLancamento, const QString &controle,
                     const QString &proposto, const QString &serie);

// After the print job was handed over: "NOTA FISCAL IMPRESSA". Refused for an invoice without
// number.
void marcaNotaImpressa(db::Connection &c, const AutorDaNota &autor, const QString &filialLancamento, const QString &controle);

// The bill of lading of a numbered invoice whose carrier's GerarCtrc is "SIM": series "UNI",
// "AGUARDANDO IMPRESSAO", Controle from the bills' counter, the invoice's parties, values,
// weights, volumes and freight, with the invoice as its invoice row; the invoice is linked to
// it. Answers the bill's Controle; empty when nothing was generated (no carrier, the carrier
// does not want it, or the invoice already has its bill).
QString gerarCtrc(db::Connection &c, const AutorDaNota &autor, const QString &filialLancamento, const QString &controle);

// A printed invoice holding `notaFiscal` goes back to "AGUARDANDO IMPRESSAO" without number;
// the number is recorded as cancelled and never handed out again. False for any other invoice.
bool cancelaNF(db::Connection &c, const AutorDaNota &autor, const QString &filialLancamento, const QString &controle,
               const QString &notaFiscal);

// An unprinted invoice is released for loading (LiberadaParaCarregamento "SIM"); false for a
// printed one.
bool atualizaNotaNaoImpressa(db::Connection &c, const AutorDaNota &autor, const QString &filialLancamento,
                             const QString &controle);

// An unprinted invoice is deleted and its order set back to "ABERTO"; a printed one is refused
// with MensagemNaoPodeSerDeletada.
void excluiNotaFiscalDeSaida(db::Connection &c, const AutorDaNota &autor, const QString &filialLancamento,
                             const QString &controle);

// The list with its items nested twice (all columns; with the campaign product's description).
// Writes reach only the invoice rows served; the number and status are the methods' business.
db::ProviderDef providerDeNotaFiscal();
// The outgoing invoice and its rows are written only through the printing screen's providers
// and the server's methods (numbers, status, bill link, release); client SQL only reads them.
db::TableRule regraDasNotasDeSaida();
db::ProviderDef providerDeCfopDaNota();
db::ProviderDef providerDeNotasDeOrigem();
db::ProviderDef providerDeObservacoesDaNota();

// A campaign order with two invoices to the demo's clients, and the screen's
// menu row, on the demo database. Idempotent.
void semeiaNfImprime(db::Connection &c);

} // namespace cv::invoices::server
