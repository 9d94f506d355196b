#pragma once
// The finance server's generation and cancellation of invoices, each inside the caller's
// transaction: GerarLoteFaturamento opens a batch, GerarFatura turns one payer's bills into
// invoices, CancelaLoteFaturamento cancels a batch's invoices through cancelaFatura, which the
// invoice maintenance's cancellation uses too.

#include "billing/Razao.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace cv::db { class Connection; }

namespace cv::billing::server {

// Inserts the batch row; returns the number used (see geracao::loteAUsar).
QString abreLote(db::Connection &c, const QString &proposto, const QDateTime &agora);

struct PedidoDeFatura {
    QString empresa, filial, pagador, lote, portador, bloqueto, modo, produto;
    QDateTime emissao, vencimento;
    double juros = 0, multa = 0, limite = 0, taxa = 0;
    bool consolida = false;
    bool doGrupo = false;   // bills of any establishment of the payer's CNPJ root
    QList<std::pair<QString, QString>> conhecimentos;   // FilialLancamento, Controle
};

struct QuemFatura {
    QString login, filial;
    QDateTime agora;
};

struct FaturasGeradas {
    QString recusa;                 // empty when generated
    QList<ChaveDaFatura> faturas;
    double total = 0;               // the stored freight of the bills
    QDateTime referencia;           // issue date of the reference bill
};

// Validates everything before it writes: a refusal leaves the database as it was. A bill whose
// CT-e SEFAZ has not authorised is refused by name (geracao::recusaDoCTe).
FaturasGeradas geraFaturas(db::Connection &c, const PedidoDeFatura &p, const QuemFatura &quem);

// Why the invoice may not be cancelled, empty when it may: settled, unpayable, or holding a
// receipt that was not reversed.
QString recusaDoCancelamento(const Fatura &f);
// Cancels an active invoice opened by `razao` (refusing as recusaDoCancelamento): its open
// instalments, its links (the bills back in the queue), the discounts it used; an instalment
// already at the bank gets the write-off instruction. Writes `historico` as a system line.
void cancelaFatura(db::Connection &c, Razao &razao, Fatura &f, const QString &historico);

// Cancels every active invoice of the batch, or none: the refusal names the invoices in the way.
void cancelaLote(db::Connection &c, const QString &lote, const QuemFatura &quem);

} // namespace cv::billing::server
